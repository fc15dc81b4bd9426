#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurEcranVerrouillage.h"

#include <memory>

#include "CommunProduits/Affichage/Dessin/VnWicImage.h"

bool AjusterImageVerrouillage(const TJPEGImage& ASource, int ALargeur, int AHauteur, TJPEGImage& AAjustee)
{
  AAjustee.Assign(&ASource);
  if (ASource.Empty() || ALargeur <= 0 || AHauteur <= 0)
    return false;
  auto LImage = std::make_unique<TWICImage>();
  LImage->Assign(&ASource);
  LImage->SetImageFormat(wifJpeg);
  // False also when the scaler failed and the picture was stretched instead: that one is kept.
  const bool LEchelonnee = RedimensionnerImageWICDansBoite(LImage.get(), ALargeur, AHauteur, WICBitmapInterpolationModeFant);
  if (!LEchelonnee && LImage->Width() == ASource.Width() && LImage->Height() == ASource.Height())
    return false;
  ReprendreDepuisImageWIC(AAjustee, std::move(LImage));
  return true;
}

void DessinerImageVerrouillage(TCanvas& ACanvas, int ALargeurZone, const TGraphic& AImage)
{
  if (AImage.Empty())
    return;
  int LGauche = GaucheImageVerrouillage(ALargeurZone, AImage.Width());
  AImage.Draw(ACanvas, Rect(LGauche, 0, LGauche + AImage.Width(), AImage.Height()));
}

TColor CouleurFondImageVerrouillage(const TGraphic& AImage, TColor ADefaut)
{
  if (AImage.Empty())
    return ADefaut;
  TBitmap LCoin(1, 1);
  AImage.Draw(LCoin.Canvas(), Rect(0, 0, AImage.Width(), AImage.Height()));
  return LCoin.CouleurPixel(0, 0);
}

void DessinerCadrePilotage(TCanvas& ACanvas, TRect ARect, TColor ACouleur, int AEpaisseur)
{
  ACanvas.Brush().SetColor(ACouleur);
  for (int i = 0; i <= AEpaisseur; ++i) {
    ACanvas.FrameRect(ARect);
    ARect.Inflate(-1, -1);
  }
}
