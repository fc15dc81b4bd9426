// The look of the hosting-files dialog, its hosting number typed.
#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Shows the dialog with a fixed caption and hosting number, then compares it with its reference
// picture.
TEST(CapturesGenerationFichiersHebergementDeathTest, Dialogue)
{
  VN_COMPARER_CAPTURE(
    "Application/GenerationFichiersHebergement",
    []() -> HWND {
      auto* f = Creer<TFicheGenerationFichiersHebergement>(Application);
      f->SetCaption("Générer le fichier Lycee.HBVN pour l'hébergement");
      f->EditNumeroHebergement()->SetText("H-4217");
      f->Show();
      // Placed after Show, so that the window ends at (40, 40) wherever showing it had put it.
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
