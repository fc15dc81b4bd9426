// The look of the self-closing drop-down list in a real window: its items in the skin's font, the
// chosen one and the one under the mouse framed in the focus blue.
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND ListeAvecSurvol()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 200);
  f->SetCaption("Liste");
  f->Show();
  auto* l = Creer<TAutoCloseListBox>(f, f);
  std::vector<std::string> LElements;
  for (const char* e : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche", "Férié", "Congé", "Pont"})
    LElements.push_back(e);
  l->Deplier({10, 10}, LElements, 140, 20, 1);
  l->MouseMove({}, 10, 3 * l->GetItemHeight() + 4);
  return l->Fenetre()->Handle();
}
}  // namespace

TEST(CapturesListeAutoFermanteDeathTest, ElementSurvole)
{
  VN_COMPARER_CAPTURE(
    "Saisies/ListeAutoFermante", []() -> HWND { return ListeAvecSurvol(); }, (TToleranceCapture{24, 0.002}));
}
