/*
 * Cuts one state's picture out of a strip of equal-width pictures and scales it to the current
 * DPI, and paints a stand-alone substitute when a strip could not be loaded. AddOrUpdateState
 * drives the cutting: it creates the picture in the caller's array on first use, has
 * CopierGraphicEtatDepuisGraphicComplet fill it at the strip's own scale, then enlarges it. The
 * set of image keys at the end is independent of this and is shared by the two methods that query
 * and mark it.
 */
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"

#include <set>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnWicImage.h"

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(TVnPngImage* AGraphicEtat, const TPngImage* AGraphicComplet, int AIndexImage,
                                                             int ANombreEtats)
{
  if (!AGraphicEtat || !AGraphicComplet || ANombreEtats <= 0)
    return;
  uint8_t LType = AGraphicComplet->ColorType();
  if (LType == PNG_COLOR_TYPE_GRAY || LType == PNG_COLOR_TYPE_PALETTE || LType == PNG_COLOR_TYPE_GRAY_ALPHA)
    return;
  // A one-picture strip is copied whole, and AIndexImage is not looked at.
  if (ANombreEtats == 1) {
    AGraphicEtat->Assign(AGraphicComplet);
    return;
  }
  // The division drops the remainder: a strip 100 pixels wide with 6 states gives 16 each, and the
  // last 4 columns are not read.
  int w = AGraphicComplet->Width() / ANombreEtats;
  int h = AGraphicComplet->Height();
  // A state past the strip's end would read beyond its rows.
  if (w == 0 || AIndexImage < 0 || AIndexImage >= ANombreEtats)
    return;
  int x0 = AIndexImage * w;
  TBitmap LCoupe(w, h);
  for (int y = 0; y < h; ++y) {
    uint32_t* LLigne = LCoupe.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      TColor C = AGraphicComplet->Pixel(x0 + x, y);
      // TColor keeps red in its low byte while the row wants it in bits 16 to 23, so 0x0000FF
      // becomes 0xFFFF0000. Pixels are written opaque; real transparency is copied further down.
      LLigne[x] = 0xFF000000u | (static_cast<uint32_t>(GetRValue(C)) << 16) | (static_cast<uint32_t>(GetGValue(C)) << 8) | GetBValue(C);
    }
  }
  LCoupe.Modifie();
  AGraphicEtat->AssignBitmap(LCoupe);
  if (LType == PNG_COLOR_TYPE_RGB_ALPHA) {
    if (auto LBande = dynamic_cast<const TVnPngImage*>(AGraphicComplet))
      AGraphicEtat->SetNomRessource(LBande->GetNomRessource());
    AGraphicEtat->CreateAlpha();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        AGraphicEtat->SetAlpha(x, y, AGraphicComplet->Alpha(x0 + x, y));
  }
}

void TGestionPngImage::GenericPngLoadFromRessError(TPngImage* APng, int AHeight)
{
  if (!APng || AHeight <= 0)
    return;
  int h = AHeight;
  // One square per state, so the substitute has a strip's layout: a height of 16 gives 96 by 16
  // for six states.
  TBitmap LSubstitut(NombreEtatsFBI * h, h);
  TCanvas& C = LSubstitut.Canvas();
  C.Brush().SetColor(clRed);
  C.FillRect(Rect(0, 0, NombreEtatsFBI * h, h));
  C.Pen().SetColor(clBlack);
  for (int i = 0; i < NombreEtatsFBI; ++i) {
    int x = i * h;
    C.Brush().SetColor(CouleursSubstitutEtats[i]);
    C.FillRect(Rect(x, 0, x + h, h));
    C.MoveTo(x, 0);
    C.LineTo(x + h, h);
    C.MoveTo(x, h - 1);
    C.LineTo(x + h, -1);
  }
  APng->AssignBitmap(LSubstitut);
}

void TGestionPngImage::AddOrUpdateState(TGraphicsEtats& AGraphicEtats, const TPngImage* AGraphicComplet, EnumFBITypeImage AType,
                                        int ANombreEtats)
{
  if (!AGraphicComplet || AGraphicComplet->Width() <= 0 || AType >= NombreEtatsFBI)
    return;
  std::unique_ptr<TVnPngImage>& LEtat = AGraphicEtats[AType];
  if (!LEtat)
    LEtat = std::make_unique<TVnPngImage>();
  int LHauteur = AdapterAuDPICourant(AGraphicComplet->Height());
  // The height alone decides: a state already at the target height is kept, even if another strip
  // is passed.
  if (LEtat->Height() == LHauteur)
    return;
  CopierGraphicEtatDepuisGraphicComplet(LEtat.get(), AGraphicComplet, AType, ANombreEtats);
  // The width is read after the copy, when it is again that of the unscaled cut, so successive DPI
  // changes do not multiply.
  RedimensionnerPngHauteQualite(*LEtat, AdapterAuDPICourant(LEtat->Width()), LHauteur);
}

namespace
{
std::set<std::string>& ImagesARecharger()
{
  static std::set<std::string> LCles;
  return LCles;
}
}  // namespace

bool TGestionPngImage::EstImageARecharger(const std::string& ACle) { return ImagesARecharger().count(ACle) != 0; }

void TGestionPngImage::MarquerImageARecharger(const std::string& ACle, bool AARecharger)
{
  if (AARecharger)
    ImagesARecharger().insert(ACle);
  else
    ImagesARecharger().erase(ACle);
}
