// Two questions of the interactive update client as the skinned handler shows them: the stop of
// the other processes of the program before an installation, and the offer of the major version
// a server needs.
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "tests/AdminServeur/Machine/ClientSvcMajEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// The last question the decision asks (every box answers yes), shown again by the skinned handler.
HWND Question(const std::function<void(TClientSvcMajGraphiqueSecondaire&, TBasNiveauEssai&)>& ADecision)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  LMessages->Reponse = mrYes;
  {
    TInscriptionMessagesSimplesEssai LInscription(LMessages);
    IPtr<TBasNiveauEssai> LBasNiveau(Creer<TBasNiveauEssai>(TypeVersion{2024, 1, 2}));
    IPtr<TClientSvcMajGraphiqueSecondaire> LClient(Creer<TClientSvcMajGraphiqueSecondaire>(LBasNiveau));
    ADecision(*LClient, *LBasNiveau);
  }
  if (LMessages->Boites.empty())
    return 0;
  const TMessagesSimplesEssai::TBoite& B = LMessages->Boites.back();
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  (void)LSkin->Afficher(true, B.Texte, B.Titre, B.Genre, B.Boutons, nullptr, false, false, emEmpile, {});
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* LBoite = dynamic_cast<TVnCustomMessage*>(Application->Components(i))) {
      LBoite->Show();
      return LBoite->Handle();
    }
  return 0;
}
}  // namespace

TEST(CapturesClientSvcMajGraphiqueDeathTest, ArretDesAutresProcessus)
{
  VN_COMPARER_CAPTURE(
    "Machine/QuestionAutresProcessus",
    []() -> HWND {
      return Question([](TClientSvcMajGraphiqueSecondaire& C, TBasNiveauEssai& B) {
        B.Derniere = {2024, 1, 5};
        B.Disponible = true;
        B.AutresProcessus = 1;
        (void)C.InstallerVersion({2024, 1, 5}, true, false);
      });
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesClientSvcMajGraphiqueDeathTest, VersionMajeureProposee)
{
  VN_COMPARER_CAPTURE(
    "Machine/QuestionVersionMajeure",
    []() -> HWND {
      return Question([](TClientSvcMajGraphiqueSecondaire& C, TBasNiveauEssai&) { (void)C.InstallerVersionMajeure({2025, 1}); });
    },
    (TToleranceCapture{24, 0.002}));
}
