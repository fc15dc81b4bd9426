/*
 * Keeps a pictogram record with its frame, size and alignment, and paints them through
 * DessinerInfoChar. The setters store a value and ask for a repaint; nothing is computed until
 * Dessiner runs. CarreGlyphe then works out the square from the control's current size, so
 * resizing needs no stored layout.
 */
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontImage.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "Plateforme/Dessin/Arrondi.h"

TVnGlyvoFontImage::TVnGlyvoFontImage(TComponent* AOwner) : TVnCustomDrawingZone(AOwner)
{
  // Shown until a real glyph is set.
  FInfoChar = TypeInfoChar::CreateBasic(C_icon_bug, clNone, efsNormal, rNormal);
  FVerticalAlignment = taVerticalCenter;
}

void TVnGlyvoFontImage::SetInfoChar(const TypeInfoChar& AInfo)
{
  FInfoChar = AInfo;
  Invalidate();
}

void TVnGlyvoFontImage::AffecterGlyphe(TypeCodeChar ACode, TColor ACouleur)
{
  FInfoChar = TypeInfoChar::CreateBasic(ACode, ACouleur, efsNormal, rNormal);
  Invalidate();
}

void TVnGlyvoFontImage::SetEncadre(bool A)
{
  FEncadre = A;
  Invalidate();
}

void TVnGlyvoFontImage::SetGlyphSize(uint16_t A)
{
  FGlyphSize = A;
  Invalidate();
}

void TVnGlyvoFontImage::SetVerticalAlignment(TVerticalAlignment A)
{
  FVerticalAlignment = A;
  Invalidate();
}

TRect TVnGlyvoFontImage::CarreGlyphe() const
{
  TRect R = Rect(0, 0, GetWidth(), GetHeight());
  // In a control of 40 by 24 with no size set, d is 24 and the square starts at x = 8. A size that
  // is set is used as it is, even beyond the control.
  int d = FGlyphSize != 0 ? FGlyphSize : std::min(GetWidth(), GetHeight());
  // AlignerRectDansRect takes the vertical alignment as top 0, bottom 1, centre 2.
  return AlignerRectDansRect(d, d, R, taCenter, FVerticalAlignment);
}

void TVnGlyvoFontImage::ChangeScale(int M, int D)
{
  TVnCustomDrawingZone::ChangeScale(M, D);
  // A size of 0 follows the control, which the base class has handled. A size of 16 scaled by
  // 144/96 becomes 24; D = 0 is left out because MulDiv cannot divide by it.
  if (FGlyphSize != 0 && D != 0)
    FGlyphSize = static_cast<uint16_t>(MulDiv(FGlyphSize, M, D));
}

void TVnGlyvoFontImage::Dessiner()
{
  TVnCustomDrawingZone::Dessiner();
  TCanvas& C = CanvasDessin();
  TRect R = Rect(0, 0, GetWidth(), GetHeight());
  if (FEncadre) {
    C.Brush().SetColor(CouleurFondPanneau());
    C.Pen().SetColor(CouleurSeparateur());
    C.Rectangle(R);
  }
  // Works on a copy, so the disabled look never reaches the stored record and the glyph's own
  // colour returns when the control is enabled.
  TypeInfoChar LInfo = FInfoChar;
  if (!GetEnabled()) {
    LInfo.PictoState = efsDisabled;
    // The state alone would only grey the sign: the glyph takes the canvas or record colour.
    LInfo.FontColor = CouleurGlyvo(fcNone, efsDisabled);
  }
  // With clNone, the sign's backing falls back on the record's background colour, then on the
  // canvas brush, which holds the panel colour when the frame is drawn.
  DessinerInfoChar(C, CarreGlyphe(), LInfo, taCenter, taVerticalCenter, clNone);
}
