/*
 * Turns the alignments and options into DrawText flags, then measures, places and draws texts. The
 * DessinerTexte variants pass one cut copy of the text and one set of flags to a measuring
 * DrawText (DT_CALCRECT) and then to DessinerAvecHalo, which makes the visible drawings. The cell
 * writers take raw DrawText flags instead, and send the text to TextOut when the canvas has no
 * device. Measures for another DPI use a temporary bitmap, while ink measures share
 * GBitmapMesureEncre. Several functions leave the canvas's font style, height or brush changed, so
 * a caller that needs the old values must save them.
 */
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
// Indexed by TypeAlignementTexte, so the order must follow that enumeration. atFinAuPoint shares
// DT_RIGHT with atDroite; the two differ in the rectangle, which DessinerTexte ends at x for the
// former.
constexpr uint32_t GFlagsAlignement[] = {DT_LEFT, DT_RIGHT, DT_CENTER, DT_RIGHT};

// The text whose extent gives a line's size.
constexpr std::string_view TexteHauteurLigne = "M";

// Neighbours of a halo or an outline, in the order they are drawn.
constexpr TPoint GVoisins[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Stops the shrinking in AjusterPoliceALaTaille, which would otherwise go on for a text that fits
// at no height.
constexpr int HauteurPoliceMin = 3;

// Shared by the ink measurements; lives from the module's start-up to its shut-down.
std::unique_ptr<TBitmap> GBitmapMesureEncre;

// The byte length of the first ANombre code points (continuation bytes are not counted).
size_t OctetsDesCaracteres(std::string_view ATexte, size_t ANombre)
{
  // The scan stops on the lead byte of the first character too many, so a cut never splits a UTF-8
  // sequence. With "été" and ANombre 1, byte 0 is counted, byte 1 is a continuation, and the "t"
  // at byte 2 ends the scan: the result is 2. A text with no more than ANombre characters keeps
  // its full length.
  size_t LCaracteres = 0;
  for (size_t i = 0; i < ATexte.size(); ++i)
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) != 0x80 && LCaracteres++ == ANombre)
      return i;
  return ATexte.size();
}

// A line's height is the font's, whatever its text: taken from the metrics, it does not lay out
// a text of its own between the measure and the drawings of the caller's text, which the canvas
// lays out once for all of them.
int HauteurLigne(TCanvas& ACanvas) { return ACanvas.GetTextMetrics().tmHeight; }

// The height of each single drawing: one line with odtUneLigne, else the rectangle's (0).
int HauteurUneLigne(TCanvas& ACanvas, TypeOptionsDessinTexte AOptions)
{
  // The 0 is never used as a height: DessinerAvecHalo reads this value only under the same
  // odtUneLigne test.
  return AOptions.Contient(odtUneLigne) ? HauteurLigne(ACanvas) : 0;
}

// The heights are measured before the drawings, so that the canvas lays the text out once for
// its measure and all its drawings.
void DessinerAvecHalo(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags, TypeOptionsDessinTexte AOptions,
                      TColor ACouleurHalo, int AHauteurUneLigne)
{
  // Each drawing starts again from ARect, so the offsets do not add up from one neighbour to the
  // next.
  auto DessinerUneFois = [&](TPoint ADecalage) {
    TRect LRect = ARect;
    LRect.Offset(ADecalage.X, ADecalage.Y);
    if (AOptions.Contient(odtUneLigne))
      LRect.SetHeight(AHauteurUneLigne);
    ACanvas.DrawText(ATexte, LRect, AFlags);
  };
  if (AOptions.Contient(odtHalo)) {
    // With a filled background each drawing would cover the glyphs of the ones before it. The
    // brush stays clear afterwards; only the font colour is put back.
    ACanvas.Brush().SetStyle(bsClear);
    // Kept for two uses: clNone derives the halo colour from it, and the final drawing needs it
    // back.
    TColor LCouleurTexte = ACanvas.Font().GetColor();
    ACanvas.Font().SetColor(ACouleurHalo == clNone ? CouleurTexteContrastee(LCouleurTexte) : ACouleurHalo);
    for (TPoint LDecalage : GVoisins)
      DessinerUneFois(LDecalage);
    ACanvas.Font().SetColor(LCouleurTexte);
  }
  // Comes last so that the text lies over its halo; without odtHalo it is the only drawing.
  DessinerUneFois({0, 0});
}

// Prepares a one-pixel bitmap whose font matches AFont at ADPI, then lets AMesure measure on its
// canvas. The caller's font is not changed, and nothing needs to be visible, so the bitmap's size
// does not matter.
TSize MesurerAuDPI(const TFont* AFont, int ADPI, const std::function<TSize(TCanvas&)>& AMesure)
{
  if (!AFont)
    return {};
  TBitmap LBitmap(1, 1);
  TFont& LPolice = LBitmap.Canvas().Font();
  LPolice.Assign(*AFont);
  LPolice.SetPixelsPerInch(ADPI);
  // Set again after the DPI so that the pixel height follows from the size in points: 9 points are
  // 12 pixels at 96 DPI and 24 at 192.
  LPolice.SetSize(AFont->GetSize());
  return AMesure(LBitmap.Canvas());
}
}  // namespace

uint32_t FlagsDrawText(TypeAlignementTexte AAlignement, TypeOptionsDessinTexte AOptions)
{
  // The bound protects the table from a value outside the enumeration, which is drawn
  // left-aligned.
  uint32_t LFlags = AAlignement <= atFinAuPoint ? GFlagsAlignement[AAlignement] : DT_LEFT;
  if (!AOptions.Contient(odtPrefixe))
    LFlags |= DT_NOPREFIX;
  // odtUneLigne only removes the wrapping and does not add DT_SINGLELINE; the limit to one line
  // comes from the rectangle height set in DessinerAvecHalo.
  if (!AOptions.Contient(odtUneLigne))
    LFlags |= DT_WORDBREAK;
  if (!AOptions.Contient(odtSansEllipse))
    LFlags |= DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
  return LFlags;
}

std::string CouperTexte(std::string_view ATexte, TypeOptionsDessinTexte AOptions)
{
  // Cutting an already cut text with the same options changes nothing, so DessinerTexte can pass
  // its copy on to CalculerRectTexte.
  size_t LMax = AOptions.Contient(odtUneLigne) ? LongueurMaxTexteUneLigne : LongueurMaxTexte;
  return std::string(ATexte.substr(0, OctetsDesCaracteres(ATexte, LMax)));
}

TRect CalculerRectTexte(TCanvas& ACanvas, int X, int Y, int ALargeur, std::string_view ATexte, TypeAlignementTexte AAlignement,
                        TFontStyles AStyle, TypeOptionsDessinTexte AOptions)
{
  // Must precede the measures, since bold or italic changes the extent.
  ACanvas.Font().SetStyle(AStyle);
  std::string LTexte = CouperTexte(ATexte, AOptions);
  if (ALargeur == 0) {
    if (AStyle.Contient(fsItalic))
      LTexte += ' ';  // room for the slant of the last glyph
    ALargeur = ACanvas.TextWidth(LTexte);
  }
  // The one-line height is only a starting value: DT_CALCRECT makes DrawText adjust the rectangle
  // to the text instead of drawing.
  TRect LRes = Rect(X, Y, X + ALargeur, Y + HauteurLigne(ACanvas));
  ACanvas.DrawText(LTexte, LRes, FlagsDrawText(AAlignement, AOptions) | DT_CALCRECT);
  // The halo reaches one pixel beyond each side: a text measured at (10, 5, 50, 18) gives (9, 4,
  // 51, 19).
  if (AOptions.Contient(odtHalo))
    LRes.Inflate(1, 1);
  return LRes;
}

void DessinerTexteAvecHalo(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags, TypeOptionsDessinTexte AOptions,
                           TColor ACouleurHalo)
{
  std::string LTexte = CouperTexte(ATexte, AOptions);
  DessinerAvecHalo(ACanvas, ARect, LTexte, AFlags, AOptions, ACouleurHalo, HauteurUneLigne(ACanvas, AOptions));
}

TRect DessinerTexte(TCanvas& ACanvas, int X, int Y, int ALargeurMax, int AHauteurMax, std::string_view ATexte,
                    TypeAlignementTexte AAlignement, TFontStyles AStyle, TypeOptionsDessinTexte AOptions, TColor ACouleurHalo)
{
  TRect LRes = Rect(X, Y, X, Y);
  if (ATexte.empty() || ALargeurMax < 0)
    return LRes;
  std::string LTexte = CouperTexte(ATexte, AOptions);
  // The line heights below are read from the font's metrics, so the style has to be in place
  // first.
  ACanvas.Font().SetStyle(AStyle);
  int LHauteurUneLigne = HauteurUneLigne(ACanvas, AOptions);
  // Rounds the drawing height further down: lines of 16 in a rectangle of 50 give 50 / 16 * 16 =
  // 48. A height of 0 skips the division.
  int LHauteurLigne = HauteurLigne(ACanvas);
  TRect LTexteRect = CalculerRectTexte(ACanvas, X, Y, ALargeurMax, LTexte, AAlignement, AStyle, AOptions);
  int LLargeurTexte = LTexteRect.Width();
  int LHauteur = AHauteurMax != 0 && AHauteurMax < LTexteRect.Height() ? AHauteurMax : LTexteRect.Height();
  int LBas = Y + LHauteur;

  // LRes is where the text itself lies. For x = 10, a maximum of 100 and a text 40 wide, atDroite
  // gives 70 to 110 and atCentre 40 to 80. Without a maximum, atCentre at x = 50 gives 50 + (0 -
  // 40) / 2 = 30, thus 30 to 70.
  switch (AAlignement) {
    case atDroite:
      if (ALargeurMax > 0)
        LRes = Rect(X + ALargeurMax - LLargeurTexte, Y, X + ALargeurMax, LBas);
      else
        LRes = Rect(X, Y, X + LLargeurTexte, LBas);
      break;
    case atCentre: {
      int LGauche = X + (ALargeurMax - LLargeurTexte) / 2;
      LRes = Rect(LGauche, Y, LGauche + LLargeurTexte, LBas);
      break;
    }
    case atFinAuPoint: LRes = Rect(X - LLargeurTexte, Y, X, LBas); break;
    default: LRes = Rect(X, Y, X + LLargeurTexte, LBas); break;
  }

  // The drawing rectangle is separate from the result. For right and centred texts it takes the
  // whole maximum width, because DT_RIGHT and DT_CENTER place the text inside it; the others need
  // no more than the text's width, limited to the maximum.
  int LLargeurDessin = ALargeurMax != 0 && ALargeurMax < LLargeurTexte ? ALargeurMax : LLargeurTexte;
  if ((AAlignement == atDroite || AAlignement == atCentre) && ALargeurMax != 0)
    LLargeurDessin = ALargeurMax;
  TRect LDessin = AAlignement == atFinAuPoint ? Rect(X - LLargeurDessin, Y, X, LBas) : Rect(X, Y, X + LLargeurDessin, LBas);
  // Centred without a width: the text is drawn where the result says, centred on x.
  if (AAlignement == atCentre && ALargeurMax == 0)
    LDessin = Rect(LRes.Left, Y, LRes.Left + LLargeurDessin, LBas);

  if (!ACanvas.HandleAllocated())
    return LRes;

  // A partly visible last line is not drawn: the rectangle keeps whole lines only.
  if (LHauteurLigne > 0 && LHauteurLigne < LDessin.Height())
    LDessin.SetHeight(LDessin.Height() / LHauteurLigne * LHauteurLigne);

  // Only the drawing rectangle was rounded to whole lines; the returned one keeps the height
  // computed before.
  DessinerAvecHalo(ACanvas, LDessin, LTexte, FlagsDrawText(AAlignement, AOptions), AOptions, ACouleurHalo, LHauteurUneLigne);
  return LRes;
}

TRect DessinerTexteAuPoint(TCanvas& ACanvas, int X, int Y, int ALargeurMax, std::string_view ATexte, TypeAlignementTexte AAlignement,
                           TFontStyles AStyle, TypeOptionsDessinTexte AOptions, TColor ACouleurHalo)
{
  return DessinerTexte(ACanvas, X, Y, ALargeurMax, 0, ATexte, AAlignement, AStyle, AOptions, ACouleurHalo);
}

TRect DessinerTexteDansRect(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, TypeAlignementTexte AAlignement,
                            TFontStyles AStyle, TypeOptionsDessinTexte AOptions, TColor ACouleurHalo)
{
  // A rectangle of width or height 0 counts as having no maximum in that direction, and one of
  // negative width draws nothing.
  return DessinerTexte(ACanvas, ARect.Left, ARect.Top, ARect.Width(), ARect.Height(), ATexte, AAlignement, AStyle, AOptions, ACouleurHalo);
}

void DessinerTexteCentreVerticalement(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, TypeAlignementTexte AAlignement,
                                      TypeOptionsDessinTexte AOptions, TColor ACouleurHalo)
{
  std::string LTexte = CouperTexte(ATexte, AOptions);
  uint32_t LFlags = FlagsDrawText(AAlignement, AOptions);
  int LHauteurUneLigne = HauteurUneLigne(ACanvas, AOptions);
  TRect LDessin = ARect;
  // Measures in a copy of ARect, which becomes the tight box of the text and is then limited to
  // ARect and moved into place.
  ACanvas.DrawText(LTexte, LDessin, LFlags | DT_CALCRECT);
  // Happens when a line or a single word cannot be wrapped to the width. Left alignment keeps the
  // start of the text visible, and the flags must be rebuilt to agree with it.
  if (LDessin.Width() > ARect.Width()) {
    LDessin.SetWidth(ARect.Width());
    AAlignement = atGauche;
    LFlags = FlagsDrawText(atGauche, AOptions);
  }
  if (LDessin.Height() > ARect.Height())
    LDessin.SetHeight(ARect.Height());
  // Never negative, as the height has just been limited: 30 for the rectangle and 13 for the text
  // give 8.
  int DY = (ARect.Height() - LDessin.Height()) / 2;
  // The box is as narrow as the text, so the alignment comes from moving it: in a width of 100, a
  // text of 40 moves by 60 to the right or by 30 to the centre. There is no point here, so
  // atFinAuPoint acts as atDroite.
  switch (AAlignement) {
    case atDroite:
    case atFinAuPoint: LDessin.Offset(ARect.Width() - LDessin.Width(), DY); break;
    case atCentre: LDessin.Offset((ARect.Width() - LDessin.Width()) / 2, DY); break;
    default: LDessin.Offset(0, DY); break;
  }
  DessinerAvecHalo(ACanvas, LDessin, LTexte, LFlags, AOptions, ACouleurHalo, LHauteurUneLigne);
}

void EcrireTexteAvecContour(TCanvas& ACanvas, int X, int Y, std::string_view ATexte, TColor ACouleurTexte, TColor ACouleurContour)
{
  // Keeps the nine overlapping writings from erasing each other; the text's own colour goes last,
  // over the outline.
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Font().SetColor(ACouleurContour);
  for (TPoint LDecalage : GVoisins)
    ACanvas.TextOut(X + LDecalage.X, Y + LDecalage.Y, ATexte);
  ACanvas.Font().SetColor(ACouleurTexte);
  ACanvas.TextOut(X, Y, ATexte);
}

bool AjusterPoliceALaTaille(TCanvas& ACanvas, TSize& ATaille, std::string_view ATexte)
{
  // Saved first, because ATaille is overwritten with each extent obtained.
  int LLargeur = ATaille.cx;
  TFont& LPolice = ACanvas.Font();
  LPolice.SetHeight(ATaille.cy);
  ATaille = ACanvas.TextExtent(ATexte);
  if (LLargeur < ATaille.cx) {
    // A proportional first guess avoids going down pixel by pixel from the start: height 20, text
    // 150 wide, limit 100 give Trunc(13.33) = 13. Glyph widths do not scale exactly with the
    // height, so the loop below finishes the work.
    LPolice.SetHeight(std::max(HauteurPoliceMin, Trunc(static_cast<double>(LPolice.GetHeight()) * LLargeur / ATaille.cx)));
    ATaille = ACanvas.TextExtent(ATexte);
    while (LLargeur < ATaille.cx && LPolice.GetHeight() > HauteurPoliceMin) {
      LPolice.SetHeight(LPolice.GetHeight() - 1);
      ATaille = ACanvas.TextExtent(ATexte);
    }
  }
  return LLargeur >= ATaille.cx;
}

TSize TailleLigneTexte(TCanvas& ACanvas) { return ACanvas.TextExtent(TexteHauteurLigne); }

TSize TailleTexteDPI(const TFont* AFont, std::string_view ATexte, int ADPI)
{
  return MesurerAuDPI(AFont, ADPI, [&](TCanvas& ACanvas) { return ACanvas.TextExtent(ATexte); });
}

TSize TailleTexteMultiligneDPI(const TFont* AFont, std::string_view ATexte, const TRect& ARect, uint32_t AFlags, int ADPI)
{
  return MesurerAuDPI(AFont, ADPI, [&](TCanvas& ACanvas) {
    // The rectangle's width decides where the text wraps when AFlags holds DT_WORDBREAK. The copy
    // receives the measure, and DT_CALCRECT is added here so that callers can pass their drawing
    // flags.
    TRect LRect = ARect;
    ACanvas.DrawText(ATexte, LRect, AFlags | DT_CALCRECT);
    return TSize{LRect.Width(), LRect.Height()};
  });
}

bool CalculerEncreTexte(TCanvas& ACanvas, std::string_view ATexte, TSize& ATaille, TPoint& ADecalage)
{
  ATaille = {};
  ADecalage = {};
  // Covers a first call before the start-up creation, or one after the release.
  if (!GBitmapMesureEncre)
    CreerBitmapMesureEncre();
  TCanvas& LMesure = GBitmapMesureEncre->Canvas();
  LMesure.Font().SetPixelsPerInch(ACanvas.Font().GetPixelsPerInch());
  LMesure.Font().Assign(ACanvas.Font());
  // Between BeginPath and EndPath the text is recorded as outlines rather than painted, so a
  // one-pixel bitmap can measure a text of any size.
  LMesure.BeginPath();
  LMesure.TextOut(0, 0, ATexte);
  LMesure.EndPath();
  TRect LBoite = LMesure.BoiteChemin();
  // The path is dropped only once its box has been read, and leaves nothing behind for the next
  // measure on this shared canvas.
  LMesure.AbortPath();
  ATaille = {LBoite.Width(), LBoite.Height()};
  // Distance from the writing origin to the ink: a box (1, 4, 29, 14) gives the size 28 x 10 and
  // the offset (1, 4).
  ADecalage = LBoite.TopLeft();
  if (ATaille.cy < 1) {
    ATaille = LMesure.TextExtent(ATexte);
    ADecalage = {};
    return false;
  }
  return true;
}

bool EcrireSurCanvasSansHandle(TCanvas& ACanvas, int X, int Y, std::string_view ATexte)
{
  if (ACanvas.HandleAllocated())
    return false;
  ACanvas.TextOut(X, Y, ATexte);
  return true;
}

void CentrerVerticalementTexteMultiligne(TCanvas& ACanvas, TRect& ARect, std::string_view ATexte, uint32_t AFlags, int AMarge)
{
  TRect LMesure = ARect;
  ACanvas.DrawText(ATexte, LMesure, AFlags | DT_CALCRECT);
  int LHauteurTexte = LMesure.Height();
  if (ARect.Height() < LHauteurTexte - 2 * AMarge) {
    int LHauteurLigne = HauteurLigne(ACanvas);
    // Not even one whole line fits, so the rectangle is left as it was; the second test also
    // protects the division below.
    if (ARect.Height() < LHauteurLigne || LHauteurLigne <= 0)
      return;
    // Keeps the whole lines that fit between the margins: height 50, margins of 2 and lines of 16
    // give 46 / 16 * 16 = 32.
    LHauteurTexte = (ARect.Height() - 2 * AMarge) / LHauteurLigne * LHauteurLigne;
  } else {
    // The text fits, so the margin passed in is replaced by half the free space: 50 - 32 leaves 9
    // above.
    AMarge = (ARect.Height() - LHauteurTexte) / 2;
  }
  ARect = Rect(ARect.Left, ARect.Top + AMarge, ARect.Right, ARect.Top + AMarge + LHauteurTexte);
}

void EcrireTexteCellule(TCanvas& ACanvas, TRect ARect, std::string_view ATexte, uint32_t AFlags)
{
  if (ATexte.empty())
    return;
  if (EcrireSurCanvasSansHandle(ACanvas, ARect.Left, ARect.Top, ATexte))
    return;
  // Saved because the caller's canvas must get its own background mode back at the end.
  int LModeFond = ACanvas.GetBkMode();
  ACanvas.SetBkMode(TRANSPARENT);
  // A centred text that does not fit would lose both ends: it starts at the left side
  // instead, unless it wraps; either way it keeps off the cell's borders.
  if ((AFlags & DT_CENTER) && ACanvas.TextWidth(ATexte) + 4 > ARect.Width() + 1) {
    // A text of 48 in a cell of 50 gets here (52 > 51), one of 47 does not. Wrapped lines are
    // broken to the width, so they can stay centred.
    if (!(AFlags & DT_WORDBREAK))
      AFlags &= ~DT_CENTER;
    ARect.Left += 3;
    ARect.Right -= 3;
  }
  if (!(AFlags & DT_WORDBREAK))
    AFlags |= DT_SINGLELINE;
  AFlags |= DT_NOPREFIX;
  // Runs once the flags and the sides are final, since it measures with them. DrawText itself
  // honours DT_VCENTER only for single lines; wrapped texts are centred by this call.
  if (AFlags & DT_VCENTER)
    CentrerVerticalementTexteMultiligne(ACanvas, ARect, ATexte, AFlags, 0);
  ACanvas.TextRect(ARect, ATexte, AFlags);
  ACanvas.SetBkMode(LModeFond);
}

void EcrireTexteCelluleAvecMarges(TCanvas& ACanvas, const TRect& ARect, int AMargeH, int AMargeV, std::string_view ATexte, uint32_t AFlags)
{
  // Tested here so that the text is handed over at the margins. An empty text is passed on too,
  // whereas EcrireTexteCellule returns on one before reaching the canvas.
  if (!ACanvas.HandleAllocated()) {
    ACanvas.TextOut(ARect.Left + AMargeH, ARect.Top + AMargeV, ATexte);
    return;
  }
  // AMargeV lowers the top only; the bottom stays that of the cell.
  EcrireTexteCellule(ACanvas, Rect(ARect.Left + AMargeH, ARect.Top + AMargeV, ARect.Right - AMargeH, ARect.Bottom), ATexte, AFlags);
}

void RemplirEtEcrireTexteCellule(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags, int AMargeH, int AMargeV)
{
  // Must come before the text, which it would otherwise cover; the margins are filled as well.
  ACanvas.FillRect(ARect);
  EcrireTexteCelluleAvecMarges(ACanvas, ARect, AMargeH, AMargeV, ATexte, AFlags);
}

void CreerBitmapMesureEncre()
{
  GBitmapMesureEncre = std::make_unique<TBitmap>(1, 1);
  // With an opaque background the recorded path would include the box behind the text, and
  // CalculerEncreTexte would measure that box instead of the glyphs.
  GBitmapMesureEncre->Canvas().Brush().SetStyle(bsClear);
}

void LibererBitmapMesureEncre() { GBitmapMesureEncre.reset(); }
