/*
 * Writing a text stores a copy of it with its rectangle, and drawing a picture stores only its
 * rectangle. Both lists grow in call order until Vider empties them. Sizes come from the reference
 * canvas if there is one, after PreparerReference has given it the current font, else from
 * arithmetic on the font's height and style.
 */
#include "Plateforme/Dessin/CanvasCapture.h"

#include "Plateforme/Dessin/Bitmap.h"

TTextMetric MetriquesFixes(const TFont& AFont)
{
  TTextMetric LRes;
  // Height 0 counts as -11: em 11, leading 2, cell height 13, descent 2, ascent 11, width 5, or 6
  // in bold.
  int H = AFont.GetHeight() == 0 ? -11 : AFont.GetHeight();
  int LEm;
  if (H < 0) {
    LEm = -H;
    LRes.tmInternalLeading = LEm / 4;
    LRes.tmHeight = LEm + LRes.tmInternalLeading;
  } else {
    LRes.tmHeight = H;
    LRes.tmInternalLeading = H / 5;
    LEm = H - LRes.tmInternalLeading;
  }
  LRes.tmDescent = LRes.tmHeight / 5;
  LRes.tmAscent = LRes.tmHeight - LRes.tmDescent;
  LRes.tmAveCharWidth = std::max(1, LEm / 2) + (AFont.GetStyle().Contient(fsBold) ? 1 : 0);
  LRes.tmWeight = AFont.GetWeight();
  LRes.tmItalic = AFont.GetStyle().Contient(fsItalic);
  LRes.tmUnderlined = AFont.GetStyle().Contient(fsUnderline);
  LRes.tmStruckOut = AFont.GetStyle().Contient(fsStrikeOut);
  return LRes;
}

TSize EtendueFixe(const TFont& AFont, std::string_view ATexte)
{
  TTextMetric LTm = MetriquesFixes(AFont);
  int LCars = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as one character.
  for (char c : ATexte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++LCars;
  return {LCars * LTm.tmAveCharWidth, LTm.tmHeight};
}

// The reference measures in this canvas's font; it is given the font again only when one of
// the two changed, so that its font objects are kept between measures.
void TCanvasCapture::PreparerReference()
{
  // Both versions are compared because the reference's font can also be changed from outside this
  // canvas.
  if (Font().Version() == FVersionCopiee && FReference->Font().Version() == FVersionReference)
    return;
  FReference->Font().Assign(Font());
  FVersionCopiee = Font().Version();
  // Read after Assign, which may itself change the reference's version.
  FVersionReference = FReference->Font().Version();
}

TSize TCanvasCapture::TextExtent(std::string_view ATexte)
{
  if (!FReference)
    return EtendueFixe(Font(), ATexte);
  PreparerReference();
  return FReference->TextExtent(ATexte);
}

TTextMetric TCanvasCapture::GetTextMetrics()
{
  if (!FReference)
    return MetriquesFixes(Font());
  PreparerReference();
  return FReference->GetTextMetrics();
}

void TCanvasCapture::Draw(int X, int Y, const TBitmap& ABitmap) { FImages.push_back(Bounds(X, Y, ABitmap.Width(), ABitmap.Height())); }

void TCanvasCapture::StretchDraw(const TRect& ARect, const TBitmap& ABitmap) { FImages.push_back(ARect); }

void TCanvasCapture::PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip)
{
  // The rectangle is the full extent, whatever AClip says.
  TSize LTaille = TextExtent(ATexte);
  FTextes.push_back({std::string(ATexte), Bounds(X, Y, LTaille.cx, LTaille.cy)});
}

std::string TCanvasCapture::TexteComplet() const
{
  std::string LRes;
  for (const TTexteCapture& T : FTextes) {
    if (!LRes.empty())
      LRes += ' ';
    LRes += T.Texte;
  }
  return LRes;
}

void TCanvasCapture::Vider()
{
  FTextes.clear();
  FImages.clear();
}
