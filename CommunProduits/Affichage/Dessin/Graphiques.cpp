/*
 * Holds pictures as 32-bit bitmaps and converts them to and from encoded bytes, with a PNG colour
 * type or an image format kept beside the pixels. TGraphic does the decoding, copying and drawing;
 * the derived classes call it first and then update their own field, so a failed load leaves
 * picture and field as they were. Octets encodes from the current pixels, not from the bytes once
 * read.
 */
#include "CommunProduits/Affichage/Dessin/Graphiques.h"

#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Signature (8), IHDR length (4) and type (4), width (4), height (4), bit depth (1).
constexpr size_t PositionTypeCouleurPng = 25;
constexpr uint8_t TypeIhdr[4] = {'I', 'H', 'D', 'R'};

// True at the first pixel whose top byte, the alpha, is below 255. An empty bitmap has none and
// counts as opaque.
bool AAlpha(const TBitmap& ABitmap)
{
  for (int y = 0; y < ABitmap.Height(); ++y) {
    const uint32_t* LLigne = ABitmap.ScanLine(y);
    for (int x = 0; x < ABitmap.Width(); ++x)
      if ((LLigne[x] >> 24) != 0xFF)
        return true;
  }
  return false;
}
}  // namespace

bool LireTypeCouleurPng(const uint8_t* ADonnees, size_t ATaille, uint8_t& ATypeCouleur)
{
  // The size test also covers the IHDR bytes 12 to 15 read below, as at least 26 bytes are
  // present.
  if (!EstPng(ADonnees, ATaille) || ATaille <= PositionTypeCouleurPng)
    return false;
  for (int i = 0; i < 4; ++i)
    if (ADonnees[12 + i] != TypeIhdr[i])
      return false;
  ATypeCouleur = ADonnees[PositionTypeCouleurPng];
  return true;
}

void TGraphic::Assign(const TGraphic* ASource)
{
  if (ASource)
    FBitmap.Assign(ASource->FBitmap);
  else
    FBitmap.SetSize(0, 0);
}

void TGraphic::AssignBitmap(const TBitmap& ABitmap) { FBitmap.Assign(ABitmap); }

void TGraphic::Draw(TCanvas& ACanvas, const TRect& ARect) const
{
  if (Empty())
    return;
  // At equal size the pixels are copied without scaling.
  if (ARect.Width() == Width() && ARect.Height() == Height())
    ACanvas.Draw(ARect.Left, ARect.Top, FBitmap);
  else
    ACanvas.StretchDraw(ARect, FBitmap);
}

std::vector<uint8_t> TGraphic::Octets() const { return EncoderPng(FBitmap); }

void TGraphic::LoadFromMemory(const uint8_t* ADonnees, size_t ATaille)
{
  // Decoded aside and then exchanged, so that an exception leaves the present picture intact.
  TBitmap LLue;
  LLue.LoadFromMemory(ADonnees, ATaille);
  FBitmap.Echanger(LLue);
}

void TPngImage::Assign(const TGraphic* ASource)
{
  TGraphic::Assign(ASource);
  // Only another PNG image has a colour type to copy; for other sources it is deduced from the
  // pixels.
  if (auto LPng = dynamic_cast<const TPngImage*>(ASource))
    FColorType = LPng->FColorType;
  else
    FColorType = ASource && AAlpha(ASource->Bitmap()) ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
}

void TPngImage::AssignBitmap(const TBitmap& ABitmap)
{
  TGraphic::AssignBitmap(ABitmap);
  FColorType = AAlpha(ABitmap) ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
}

void TPngImage::LoadFromMemory(const uint8_t* ADonnees, size_t ATaille)
{
  if (!EstPng(ADonnees, ATaille))
    throw EInvalidGraphic(Format(CodecsImages_RS_PngIllisible_S, {"signature absente"}));
  // Kept when the signature is right but the header cannot be read as expected.
  uint8_t LType = PNG_COLOR_TYPE_RGB_ALPHA;
  (void)LireTypeCouleurPng(ADonnees, ATaille, LType);
  TGraphic::LoadFromMemory(ADonnees, ATaille);
  FColorType = LType;
}

void TPngImage::ReprendreImage(const TBitmap& ABitmap)
{
  TGraphic::ReprendreImage(ABitmap);
  FColorType = PNG_COLOR_TYPE_RGB_ALPHA;
}

void TPngImage::CreateAlpha() { FColorType = FColorType == PNG_COLOR_TYPE_GRAY ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGB_ALPHA; }

void TPngImage::SetAlpha(int X, int Y, uint8_t AAlpha)
{
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
    return;
  TBitmap& B = BitmapModifiable();
  uint32_t& P = B.ScanLine(Y)[X];
  uint32_t a = P >> 24;
  // Channels are stored premultiplied, so each is divided by the old alpha and multiplied by the
  // new. With 64 at alpha 128, the straight value is (16320 + 64) / 128 = 128; alpha 64 then
  // stores (8192 + 127) / 255 = 32. At alpha 0 the colour is already lost and stays black.
  auto Canal = [&](int ADecalage) {
    uint32_t c = (P >> ADecalage) & 0xFF;
    uint32_t LBrut = a == 0 ? 0 : (c * 255 + a / 2) / a;  // back to the straight colour
    if (LBrut > 255)
      LBrut = 255;
    return ((LBrut * AAlpha + 127) / 255) << ADecalage;
  };
  P = (static_cast<uint32_t>(AAlpha) << 24) | Canal(16) | Canal(8) | Canal(0);
  B.Modifie();
}

std::vector<uint8_t> TJPEGImage::Octets() const { return EncoderJpeg(Bitmap()); }

void TWICImage::Assign(const TGraphic* ASource)
{
  TGraphic::Assign(ASource);
  if (auto LWic = dynamic_cast<const TWICImage*>(ASource))
    FImageFormat = LWic->FImageFormat;
  else if (dynamic_cast<const TJPEGImage*>(ASource))
    FImageFormat = wifJpeg;
  else
    FImageFormat = wifPng;
}

void TWICImage::LoadFromMemory(const uint8_t* ADonnees, size_t ATaille)
{
  TGraphic::LoadFromMemory(ADonnees, ATaille);
  // Anything that is not JPEG is marked PNG, whatever format was decoded.
  FImageFormat = EstJpeg(ADonnees, ATaille) ? wifJpeg : wifPng;
}

// Only wifJpeg gives JPEG bytes; the other formats, even those set through SetImageFormat, are
// written as PNG.
std::vector<uint8_t> TWICImage::Octets() const { return FImageFormat == wifJpeg ? EncoderJpeg(Bitmap()) : EncoderPng(Bitmap()); }
