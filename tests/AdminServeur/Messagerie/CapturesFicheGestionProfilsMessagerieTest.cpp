// The look of the mail-profile dialog: three profiles under the creation row, one selected with
// its settings in the frame.
#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"
#include "tests/AdminServeur/Messagerie/ProfilsMessagerieEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
TEST(CapturesFicheGestionProfilsMessagerieDeathTest, TroisProfilsEtLigneDeCreation)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/GestionProfilsMessagerie",
    []() -> HWND {
      auto* f = Creer<TFicheGestionProfilsMessagerie>(Application, nullptr, nullptr, AttenteConsoleDeTestInterface(), false);
      f->ChargerProfils({ProfilEssai("P1", "Rectorat", "smtp.rectorat.fr"), ProfilEssai("P2", "Académie", "smtp.ac-demo.fr"),
                         ProfilEssai("P3", "Lycée Jean Moulin", "smtp.lycee.fr")});
      f->SetModifiable(true);
      f->Show();
      f->SetLeft(20);
      f->SetTop(20);
      // As after a click: the list has the focus.
      TListeProfilsEssai{f}.Selectionner("Académie");
      f->ListeProfils->Grille()->SetFocus();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
