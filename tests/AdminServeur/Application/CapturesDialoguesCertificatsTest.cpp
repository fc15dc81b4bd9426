// The look of the certificate dialogs in a real window: the import wizard with a file and a
// password typed, and the view of a certificate whose every line is fixed.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/DialoguesCertificats.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Application/CertificatsEssai.h"

namespace
{
TEST(CapturesDialoguesCertificatsDeathTest, AssistantImport)
{
  VN_COMPARER_CAPTURE(
    "Application/AssistantImportCertificat",
    []() -> HWND {
      auto* f = Creer<TFicheAssistantImportCertificat>(Application, "Import de certificats", CreerMagasinMemoire({}), "MY", true);
      f->EditFichier()->SetText("/home/admin/certificats/serveur-lycee.pfx");
      f->EditMotDePasse()->SetText("motdepasse");
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesDialoguesCertificatsDeathTest, VueCertificat)
{
  VN_COMPARER_CAPTURE(
    "Application/VueCertificat",
    []() -> HWND {
      auto* f = Creer<TFicheVueCertificat>(Application, certificats_essai::CertificatFixe());
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
