// The look of the smart search's drop-down in a real window: the chosen row plain in the
// selection colours, the other rows with their matched letters on the light blue.
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND ListeDeRecherche()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 320, 200);
  f->SetCaption("Recherche");
  f->Show();
  auto* e = Creer<TVnSmartSearch>(f);
  e->SetBounds(10, 10, 240, 20);
  e->SetParent(f);
  for (const char* c : {"École Jules Ferry", "Collège Jean Moulin", "Lycée Dupont Jean", "Jean Dupont", "Dupont Jean", "Dupont Jeanne"})
    e->AjouterElement(c, nullptr);
  e->SetText("dupont jean");
  e->FinPause();
  return e->DropDown()->Handle();
}
}  // namespace

TEST(CapturesSmartSearchDeathTest, ListeEtSurlignage)
{
  VN_COMPARER_CAPTURE(
    "Saisies/RechercheIntelligente", []() -> HWND { return ListeDeRecherche(); }, (TToleranceCapture{24, 0.002}));
}
