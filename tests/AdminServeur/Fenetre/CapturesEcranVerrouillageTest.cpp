// The lock screen's drawing in a real window: the bundle's lock picture fitted to a drawing zone
// wider than its proportions, drawn at the top and centred over the zone's colour.
#include <memory>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurEcranVerrouillage.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
std::unique_ptr<TJPEGImage> GImageAjustee;

void DessinerZone(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts)
{
  if (GImageAjustee)
    DessinerImageVerrouillage(ACanvas, AZone->GetWidth(), *GImageAjustee);
}

HWND FicheEcranVerrouillage()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 520, 300);
  f->SetCaption("Verrouillage");
  auto* LZone = Creer<TVnDrawingZone>(f);
  LZone->SetBounds(10, 10, 500, 280);
  // Another colour than the picture's ground, so that its extent shows.
  LZone->SetColor(clWhite);
  LZone->OnCustomDraw = TVnCustomDrawEvent(&DessinerZone);
  std::unique_ptr<TJPEGImage> LImage = ChargerJpegRessource(NomRessourceEcranVerrouillage);
  GImageAjustee = std::make_unique<TJPEGImage>();
  // 360 x 240 into 500 x 280: the height decides (420 x 280), centred 40 pixels from the left.
  (void)AjusterImageVerrouillage(*LImage, LZone->GetWidth(), LZone->GetHeight(), *GImageAjustee);
  LZone->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesEcranVerrouillageDeathTest, ImageAjusteeEnHautEtCentree)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/EcranVerrouillageImage", []() -> HWND { return FicheEcranVerrouillage(); }, (TToleranceCapture{24, 0.002}));
}
