// The look of the colour picker with an orange hexagon chosen (outlined in white): narrow, as it
// opens, and widened with its field, gradient, entries and two custom swatches.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/VnColorDialog.h"

namespace
{
HWND Picker(bool AEtendu)
{
  auto* f = Creer<TVnPickColorDialog>(Application);
  f->Initialiser(RGB(0xF4, 0x97, 0x37));
  if (AEtendu) {
    f->SetCouleurPerso(0, RGB(0x21, 0x28, 0x53));
    f->SetCouleurPerso(1, RGB(0xF4, 0x97, 0x37));
    f->BtnOpenPersoClick(nullptr);
  }
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  return f->Handle();
}
}  // namespace

TEST(CapturesColorDialogDeathTest, ChoixEtroitAvecUnHexagoneChoisi)
{
  VN_COMPARER_CAPTURE(
    "Saisies/ChoixCouleurEtroit", []() -> HWND { return Picker(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesColorDialogDeathTest, ChoixEtenduAvecUnHexagoneChoisi)
{
  VN_COMPARER_CAPTURE(
    "Saisies/ChoixCouleurEtendu", []() -> HWND { return Picker(true); }, (TToleranceCapture{24, 0.002}));
}
