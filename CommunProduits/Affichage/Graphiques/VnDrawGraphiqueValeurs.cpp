/*
 * Draws the values of a chart's series, as background bands, bars or points, and writes their
 * texts. DessinerValeur picks the shape: bars go through DessinerBarre to the free fill functions,
 * which paint a flat or graded rectangle, and points go to DessinerPoint. The texts take a
 * separate path: TexteValeur or TexteRepartition builds the string, a handler may replace it, and
 * the text helpers place, shorten or rotate it. Everything works on the current canvas and reads
 * ValRect, RectGraphe and YZero, so the layout must be computed before any of these calls. Pen,
 * brush and font are shared between the steps, which is why several of them restore what they
 * change.
 */
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// False for a NaN, since a NaN never equals itself.
bool EstEntier(double A) { return std::trunc(A) == A; }

std::string TexteNombre(double ANombre, const std::string& AFormat)
{
  // Tested before any rounding: with "%.1f", 12 is written without decimals, while 9.96 is not
  // whole and keeps one decimal after rounding up to ten.
  if (EstEntier(ANombre))
    return Format("%.0f", {ANombre}, FormatSettingsParDefaut());
  return Format(AFormat, {ANombre}, FormatSettingsParDefaut());
}

bool CouleurGrisatre(TColor ACouleur)
{
  // The three channels are only there because the call fills them. The saturation test widens the
  // exact grey to near greys.
  uint8_t R, G, B;
  return EstCouleurGrise(ACouleur, R, G, B) || CouleurVersTSL(ACouleur).Saturation < 8;
}

// Clamps before the cast, which would otherwise wrap: -20 gives 0, not 236.
uint8_t Canal(int A) { return static_cast<uint8_t>(std::clamp(A, 0, 255)); }

// The byte length of each code point of a UTF-8 text, in order.
std::vector<size_t> FinsCaracteres(const std::string& ATexte)
{
  std::vector<size_t> LFins;
  // Each entry is the offset just past a character, counted from the start of the text. A
  // character ends where the next byte is not a continuation byte (10xxxxxx) or the text stops:
  // "a" followed by a two-byte letter gives 1 and 3.
  for (size_t I = 0; I < ATexte.size(); ++I)
    if (I + 1 == ATexte.size() || (static_cast<uint8_t>(ATexte[I + 1]) & 0xC0) != 0x80)
      LFins.push_back(I + 1);
  return LFins;
}

// Splits at CR LF pairs only; a lone line feed stays in its line. The result has at least one
// element: an empty text gives one empty line, and a text ending with a break gives a last empty
// one.
std::vector<std::string> Lignes(const std::string& ATexte)
{
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  for (;;) {
    const size_t LFin = ATexte.find("\r\n", LDebut);
    LLignes.push_back(ATexte.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut));
    if (LFin == std::string::npos)
      return LLignes;
    LDebut = LFin + 2;
  }
}

// A pattern brush: the bitmap repeated over the rectangle.
void RemplirMotif(TCanvas& ACanvas, const TRect& ARect, const TBitmap& AMotif)
{
  if (ARect.IsEmpty())
    return;
  // The clip cuts the copies that stick out on the right and at the bottom; the saved state
  // removes it again for the drawings that follow.
  const int LEtat = ACanvas.SaveDC();
  ACanvas.IntersectClipRect(ARect);
  // The bitmap's size is the step of both loops, so it must not be zero. DessinerValeur ensures
  // this by asking AvecBitmap first.
  for (int Y = ARect.Top; Y < ARect.Bottom; Y += AMotif.Height())
    for (int X = ARect.Left; X < ARect.Right; X += AMotif.Width())
      ACanvas.Draw(X, Y, AMotif);
  ACanvas.RestoreDC(LEtat);
  // With a clear brush the rectangle adds its outline without covering the pattern.
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Rectangle(ARect);
}
}  // namespace

TColor TVnDrawGraphique::CouleurTexte(TColor ACouleur) const
{
  return ACouleur == clNone ? FColors.Couleur(TGraphColors::GraphTxtColor) : ACouleur;
}

// ---- Values ----------------------------------------------------------------------------------

void TVnDrawGraphique::DessinerValeur(TGraphValue* AValue)
{
  // A NaN stands for a missing number: nothing is drawn and neither handler is called.
  if (!AValue || std::isnan(AValue->ValDouble))
    return;
  TCanvas& c = CanvasCourant();
  // A handler that sets LDessiner to false replaces the whole drawing, and OnValAfterDrawEvt is
  // then not called either.
  if (OnValDrawEvt) {
    bool LDessiner = true;
    OnValDrawEvt(this, c, AValue, LDessiner);
    if (!LDessiner)
      return;
  }
  TSerie& LSerie = *AValue->Serie();
  // A background is a plain fill without outline or selection colour, and it returns before the
  // handler called after drawing.
  if (LSerie.SerKind == skBkgs) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(AValue->ValColor == clNone ? LSerie.SerColor : AValue->ValColor);
    c.FillRect(AValue->ValRect);
    return;
  }
  const bool LMotif = LSerie.AvecBitmap();
  TColor LBrosse = AValue->ValColor;
  if (AValue->ValSelected)
    LBrosse = FColors.Couleur(TGraphColors::SelectedColor);
  else if (LBrosse == clNone)
    LBrosse = LSerie.SerColor;
  // DessinerPoint sets neither colour nor style, so its rectangle takes the brush and pen prepared
  // here.
  c.Brush().SetColor(LBrosse);
  c.Brush().SetStyle(AValue->ValBrushStyle);
  c.Pen().SetStyle(psSolid);
  c.Pen().SetColor(AssombrirCouleur(LBrosse, 80));
  TRect LRect = AValue->ValRect;
  // Stacked bars skip the overflow marks below; a segment without height is left out.
  if (LSerie.SerKind == skBars && RepartitionBarres()) {
    if (LRect.Height() > 0)
      DessinerBarre(AValue, LRect, LMotif);
  } else if (LSerie.SerKind == skBars) {
    // The right edge alone decides whether the bar is shown. DessinerTexteValeur and
    // DessinerTexteValeurVertical use the same test, so a bar and its texts disappear together.
    if (LRect.Right >= RectGraphe.Left && LRect.Right <= RectGraphe.Right) {
      const int32_t LHauteur = c.TextHeight("0");
      // A bar that rises above the graph is cut at its top and marked with a "+". The cut is made
      // on the local copy, and ValRect keeps the full height.
      if (LRect.Top < RectGraphe.Top) {
        LRect.Top = RectGraphe.Top;
        DessinerBarre(AValue, LRect, LMotif);
        DessinerTexte((LRect.Left + LRect.Right - c.TextWidth("+")) / 2, RectGraphe.Top - Longueur(DecalageDebordement), "+", clNone,
                      clNone);
      } else if (AValue->ValDouble < 0 && (LRect.Bottom > RectGraphe.Bottom || LRect.Bottom == YZero)) {
        // Reached by a negative bar that passes the bottom, or whose bottom still lies on the zero
        // line: it is drawn down to the graph's bottom and marked with a "-".
        LRect.Bottom = RectGraphe.Bottom;
        DessinerBarre(AValue, LRect, LMotif);
        DessinerTexte((LRect.Left + LRect.Right - c.TextWidth("-")) / 2, RectGraphe.Bottom + Longueur(DecalageDebordement) - LHauteur, "-",
                      clNone, clNone);
      } else
        DessinerBarre(AValue, LRect, LMotif);
    }
  } else if (const TRect LZone = ZoneGraphique();
             LZone.Contains(LRect.TopLeft()) && LRect.Right <= LZone.Right && LRect.Bottom <= LZone.Bottom)
    DessinerPoint(LRect, LSerie);
  // Told once the shape is drawn; what the handler writes to LDessiner has no effect here.
  if (OnValAfterDrawEvt) {
    bool LDessiner = true;
    OnValAfterDrawEvt(this, c, AValue, LDessiner);
  }
}

void TVnDrawGraphique::DessinerBarre(TGraphValue* AValue, const TRect& ARect, bool AMotif)
{
  TCanvas& c = CanvasCourant();
  if (AMotif) {
    RemplirMotif(c, ARect, AValue->Serie()->Bitmap());
    return;
  }
  // A temporary value carries the rectangle, possibly cut, and the resolved colour to the shared
  // function, so that the real value's geometry stays untouched for the texts and hit tests.
  TGraphValue LCopie;
  LCopie.ValColor = AValue->ValColor == clNone ? AValue->Serie()->SerColor : AValue->ValColor;
  LCopie.ValRect = ARect;
  const TGraphDrawOptions& O = FDrawOptions;
  DessinerRectValeur(c, LCopie, FBarSizes.BarValueSpace(), 0, O.Drapeau(TGraphDrawOptions::BarGradientColor),
                     O.Drapeau(TGraphDrawOptions::BarVerticalGradient), O.Drapeau(TGraphDrawOptions::BarDarkPerimeterColor));
}

// DessinerValeur calls this only for a rectangle lying wholly in ZoneGraphique, so nothing is
// clipped here.
void TVnDrawGraphique::DessinerPoint(const TRect& ARect, const TSerie& ASerie)
{
  TCanvas& c = CanvasCourant();
  const int LLargeur = ValeurSelonDPI(ASerie.SerPenWidth);
  c.Pen().SetWidth(LLargeur);
  switch (ASerie.SerDotShape) {
    case dsRectangle: c.Rectangle(ARect); break;
    case dsEllipse: DessinerEllipse(ARect, 0, HachureSolide); break;
    case dsTriangle: {
      // An odd pen width moves the left corner out by one pixel: with Left at 10, a width of 1
      // gives 9 and a width of 2 keeps 10.
      const int LGauche = ARect.Left - (LLargeur % 2 == 1 ? 1 : 0);
      DessinerPolygone({{LGauche, ARect.Bottom}, {(ARect.Left + ARect.Right) / 2, ARect.Top}, {ARect.Right, ARect.Bottom}}, 3, 0,
                       HachureSolide);
      break;
    }
  }
  // The pen is shared: a thick one would carry over to later outlines and to the flat bar test of
  // DessinerTexteValeurVertical, which reads its width.
  c.Pen().SetWidth(1);
}

TRect DessinerRectValeur(TCanvas& ACanvas, const TGraphValue& AValue, int AInsetH, int AInsetV, bool ADegrade, bool AVertical,
                         bool AContourSombre)
{
  return DessinerRectBarre(ACanvas, AValue.ValRect, AValue.ValColor, AInsetH, AInsetV, ADegrade, AVertical, AContourSombre);
}

// Returns the rectangle really painted, after the insets; the caller's own is passed by value and
// does not change.
TRect DessinerRectBarre(TCanvas& ACanvas, TRect ARect, TColor ACouleur, int AInsetH, int AInsetV, bool ADegrade, bool AVertical,
                        bool AContourSombre)
{
  // An inset applies only if some width remains: 4 on a width of 10 leaves 2, while 5 would leave
  // nothing and is ignored. The height follows the same rule.
  if (2 * AInsetH < ARect.Width())
    ARect.Inflate(-AInsetH, 0);
  if (2 * AInsetV < ARect.Height())
    ARect.Inflate(0, -AInsetV);
  if (ADegrade) {
    RemplirDegrade(ACanvas, ARect, ACouleur, AVertical, AContourSombre);
    return ARect;
  }
  ACanvas.Brush().SetColor(ACouleur);
  ACanvas.Brush().SetStyle(bsSolid);
  // Rectangle fills with the brush and outlines with the pen, while FillRect leaves the pen out.
  if (AContourSombre) {
    ACanvas.Pen().SetColor(AssombrirCouleur(ACouleur, 120));
    ACanvas.Rectangle(ARect);
  } else
    ACanvas.FillRect(ARect);
  return ARect;
}

void RemplirDegrade(TCanvas& ACanvas, const TRect& ARect, TColor ACouleur, bool AVertical, bool AContourSombre)
{
  if (ARect.IsEmpty())
    return;
  // A system colour has no usable channels until it is resolved.
  ACouleur = ColorToRGB(ACouleur);
  TColor LDebut, LFin, LContour;
  // Greys are darkened channel by channel, because the other branch forces a saturation of at
  // least 80 and would tint them.
  if (CouleurGrisatre(ACouleur)) {
    // The floor of 50 keeps the later subtraction in range: 200 runs to 150 with an outline of
    // 130, and 30 is first raised to 50, then runs to 0.
    const int R = std::max<int>(50, GetRValue(ACouleur)), G = std::max<int>(50, GetGValue(ACouleur)),
              B = std::max<int>(50, GetBValue(ACouleur));
    LDebut = RGB(Canal(R), Canal(G), Canal(B));
    LFin = RGB(Canal(R - 50), Canal(G - 50), Canal(B - 50));
    LContour = RGB(Canal(R - 70), Canal(G - 70), Canal(B - 70));
  } else {
    TypeTSL L = CouleurVersTSL(ACouleur);
    // The floor of 80 leaves just enough for the 50 and 30 taken off below: 100 starts at 120,
    // ends at 70 and is outlined at 40. Each colour must be read before the next reduction.
    L.Luminance = static_cast<uint16_t>(std::clamp(L.Luminance + 20, 80, 200));
    L.Saturation = static_cast<uint16_t>(std::clamp(L.Saturation + 20, 80, 200));
    LDebut = TSLVersCouleur(L);
    L.Luminance = static_cast<uint16_t>(std::max(0, L.Luminance - 50));
    LFin = TSLVersCouleur(L);
    L.Luminance = static_cast<uint16_t>(std::max(0, L.Luminance - 30));
    LContour = TSLVersCouleur(L);
  }
  const int N = AVertical ? ARect.Height() : ARect.Width();
  // N is at least 1, as empty rectangles have already returned. From 200 to 150 over 10 strips,
  // the first is 200 and the last 200 - 9 * 50 / 10 = 155, so the end colour is approached but not
  // reached.
  auto Etape = [N](uint8_t ADebut, uint8_t AFin, int R) { return Canal(ADebut - R * (ADebut - AFin) / N); };
  ACanvas.Brush().SetStyle(bsSolid);
  for (int R = 0; R < N; ++R) {
    ACanvas.Brush().SetColor(RGB(Etape(GetRValue(LDebut), GetRValue(LFin), R), Etape(GetGValue(LDebut), GetGValue(LFin), R),
                                 Etape(GetBValue(LDebut), GetBValue(LFin), R)));
    if (AVertical)
      ACanvas.FillRect(Rect(ARect.Left, ARect.Top + R, ARect.Right, ARect.Top + R + 1));
    else
      ACanvas.FillRect(Rect(ARect.Left + R, ARect.Top, ARect.Left + R + 1, ARect.Bottom));
  }
  if (AContourSombre) {
    ACanvas.Pen().SetColor(LContour);
    // A solid brush would cover the gradient just painted.
    ACanvas.Brush().SetStyle(bsClear);
    ACanvas.Rectangle(ARect);
    ACanvas.Brush().SetStyle(bsSolid);
  }
}

// ---- Texts of values -------------------------------------------------------------------------

std::string TVnDrawGraphique::TexteValeur(TGraphValue* AValue, const std::string& AFormat, TypeTextPosition APosition)
{
  std::string LTexte;
  if (!std::isnan(AValue->ValDouble)) {
    const TSerieKind LGenre = AValue->Serie()->SerKind;
    // Says whether the number is part of the text: for bars it depends on the style or on the
    // position asked for, for points on the style alone.
    const bool LNombre =
      (LGenre == skBars && (FDrawOptions.DrawValueBarStyle() == TGraphDrawOptions::dvsVertical || APosition == tpHorizontal)) ||
      (LGenre == skDots && FDrawOptions.DrawValueDotStyle() != TGraphDrawOptions::dvsNot);
    if (LNombre)
      LTexte = TexteNombre(AValue->ValDouble, AFormat);
    // A name joins the number where both apply: "A" with 12 gives "A - [12]", or two lines for
    // stacked bars, which DessinerTexteValeurVertical splits again with Lignes.
    if (FDrawOptions.Drapeau(TGraphDrawOptions::DrawLabels) && !AValue->ValName.empty() && (LGenre == skDots || APosition == tpVertical)) {
      if (!LNombre)
        LTexte = AValue->ValName;
      else if (RepartitionBarres())
        LTexte = AValue->ValName + "\r\n" + LTexte;
      else
        LTexte = Format("%s - [%s]", {AValue->ValName, LTexte});
    }
  }
  // Also called with an empty text, for a NaN for instance, so a handler can supply one where
  // there is none.
  if (OnValTxtEvt)
    OnValTxtEvt(this, AValue, APosition, LTexte);
  return LTexte;
}

std::string TVnDrawGraphique::TexteRepartition(TGraphValue* AValue, const std::string& AFormat)
{
  // The sums are matched by the value's current place in its series, not by its ValId. A value
  // without series, or beyond the last sum, starts with an empty text.
  const int32_t LPosition = AValue->Serie() ? AValue->Serie()->IndexOf(AValue) : -1;
  std::string LTexte;
  if (LPosition >= 0 && LPosition < static_cast<int32_t>(SommesAbscisses.size()))
    LTexte = TexteNombre(SommesAbscisses[LPosition], AFormat);
  if (OnValTxtEvt)
    OnValTxtEvt(this, AValue, tpHorizontal, LTexte);
  return LTexte;
}

void TVnDrawGraphique::DessinerTexteValeur(TGraphValue* AValue)
{
  const TRect& R = AValue->ValRect;
  if (std::isnan(AValue->ValDouble) || R.Right < RectGraphe.Left || R.Right > RectGraphe.Right)
    return;
  TCanvas& c = CanvasCourant();
  const bool LBarre = AValue->Serie()->SerKind == skBars;
  const std::string LTexte = LBarre && RepartitionBarres() ? TexteRepartition(AValue, "%.1f") : TexteValeur(AValue, "%.1f", tpHorizontal);
  TColor LCouleur = AValue->ValTxtColor;
  if (LCouleur == clNone)
    LCouleur = LBarre ? CouleurTexteContrastee(AValue->ValColor == clNone ? AValue->Serie()->SerColor : AValue->ValColor)
                      : FColors.Couleur(TGraphColors::GraphTxtColor);
  const TSize LTaille = c.TextExtent(LTexte);
  const bool LAbsValues = FDrawOptions.Drapeau(TGraphDrawOptions::DrawAbsValues);
  const TVerticalAlignment LAlign = FAxisOptions.AbsLabelVAlignment();
  int Y;
  if (AValue->ValDouble < 0 && !RepartitionBarres()) {
    Y = LBarre ? R.Bottom - LTaille.cy - 2 : R.Bottom + 2;
    // Keeps the text between the zero line and the graph's bottom. With a bottom of 300 and a text
    // 15 high, a start at 297 moves up to 285.
    Y = std::min(std::max(Y, YZero), RectGraphe.Bottom - LTaille.cy);
    if (LAbsValues && ((LAlign == taAlignBottom && Y > RectGraphe.Bottom) || (LAlign == taVerticalCenter && Y < YZero + LTaille.cy)))
      return;
  } else {
    Y = !LBarre || RepartitionBarres() ? R.Top - LTaille.cy - 2 : R.Top + 2;
    // The limit at the zero line is applied last and wins over the top: with YZero at 200 and a
    // text 15 high, a bar starting at 195 gets its text at 185, above itself.
    Y = std::min(std::max(Y, RectGraphe.Top), YZero - LTaille.cy);
    if (LAbsValues && LAlign == taAlignTop && R.Top < RectGraphe.Top)
      return;
  }
  DessinerTexte((R.Left + R.Right - LTaille.cx) / 2, Y, LTexte, LCouleur, AValue->ValTxtBrushColor);
}

void TVnDrawGraphique::DessinerTexteValeurVertical(TGraphValue* AValue, int32_t ADecalage)
{
  const TRect& R = AValue->ValRect;
  if (R.Right < RectGraphe.Left || R.Right > RectGraphe.Right)
    return;
  if (!FDrawOptions.Drapeau(TGraphDrawOptions::DrawLabels) && FDrawOptions.DrawValueBarStyle() != TGraphDrawOptions::dvsVertical)
    return;
  const std::string LTexte = TexteValeur(AValue, "%.2f", tpVertical);
  if (LTexte.empty())
    return;
  TCanvas& c = CanvasCourant();
  c.Brush().SetStyle(bsClear);
  const TColor LFond = AValue->ValColor == clNone ? AValue->Serie()->SerColor : AValue->ValColor;
  TColor LCouleur;
  if (AValue->ValSelected)
    LCouleur = FColors.Couleur(FDrawOptions.Drapeau(TGraphDrawOptions::ContrastedTxt) ? TGraphColors::SelectedColor
                                                                                      : TGraphColors::SelectedTxtColor);
  else
    LCouleur = AValue->ValTxtColor == clNone ? CouleurTexteContrastee(LFond) : AValue->ValTxtColor;
  // Serves as line pitch for stacked texts and as column width for rotated ones.
  const int32_t LLigne = c.TextHeight("0");
  if (RepartitionBarres()) {
    if (R.Height() < LLigne)
      return;
    const std::vector<std::string> LLignes = Lignes(LTexte);
    int32_t LLargeur = 0;
    for (const std::string& L : LLignes)
      LLargeur = std::max(LLargeur, c.TextWidth(L));
    int32_t LHauteur = static_cast<int32_t>(LLignes.size()) * LLigne;
    // Rounds down to whole lines: three lines of 15 in a height of 40 give 30, so two are written,
    // centred with 5 pixels above.
    if (LHauteur > R.Height())
      LHauteur = R.Height() / LLigne * LLigne;
    TRect LBoite = R;
    LBoite.Top = R.Top + (R.Height() - LHauteur) / 2;
    LBoite.Bottom = LBoite.Top + LHauteur;
    // A text wider than the bar starts at its left edge and is shortened on the right by
    // DessinerTexteTronque.
    const int X = std::max(LBoite.Left, (R.Left + R.Right) / 2 - LLargeur / 2);
    DessinerLignesEmpilees(LLignes, LBoite, X, LCouleur);
    return;
  }
  TRect LBoite = R;
  // A zero goes to the side where the axis reaches further: on an axis from -100 to 20 it is
  // treated as negative.
  const bool LNegatif =
    AValue->ValDouble < 0 || (AValue->ValDouble == 0 && std::fabs(FAxisOptions.MinOrd()) > std::fabs(FAxisOptions.MaxOrd()));
  // The text may use the whole height from the zero line to the end of the axis, instead of the
  // bar's own.
  if (FAxisOptions.ForceFullLabels()) {
    if (LNegatif) {
      LBoite.Top = YZero;
      LBoite.Bottom = YValeur(FAxisOptions.MinOrd(), false);
    } else {
      LBoite.Top = YValeur(FAxisOptions.MaxOrd(), false);
      LBoite.Bottom = YZero + 1;
    }
    // On a nearly flat bar the text lies mostly outside it, so it takes the bar's colour rather
    // than one contrasting with it.
    if (!AValue->ValSelected && R.Height() <= c.Pen().GetWidth() + 3)
      LCouleur = LFond;
  }
  LBoite.Inflate(0, -4);
  const int LCentre = (R.Left + R.Right) / 2;
  LBoite.Left = LCentre - LLigne / 2;
  LBoite.Right = LBoite.Left + LLigne;
  // Positive texts read upwards from the bottom of the box and negative ones downwards from the
  // top; ADecalage shortens the far end in both cases.
  if (!LNegatif) {
    LBoite.Top += ADecalage;
    DessinerTexteVertical(LBoite, 900, LTexte, LCouleur);
  } else {
    if (FAxisOptions.AbsLabelVAlignment() == taVerticalCenter)
      LBoite.Top += LLigne;
    LBoite.Bottom -= ADecalage;
    DessinerTexteVertical(LBoite, -900, LTexte, LCouleur);
  }
}

// The lines of a stacked bar's text, one under the other, as many as the box holds.
void TVnDrawGraphique::DessinerLignesEmpilees(const std::vector<std::string>& ALignes, const TRect& ABoite, int X, TColor ACouleur)
{
  const int32_t LLigne = CanvasCourant().TextHeight("0");
  int Y = ABoite.Top;
  for (const std::string& L : ALignes) {
    // A line that would not fit whole is dropped, with all those after it.
    if (Y + LLigne > ABoite.Bottom)
      return;
    DessinerTexteTronque(X, Y, ABoite.Right - X, L, ACouleur);
    Y += LLigne;
  }
}

// ---- Text helpers ----------------------------------------------------------------------------

void TVnDrawGraphique::DessinerTexte(int X, int Y, const std::string& ATexte, TColor ACouleurTexte, TColor ACouleurFond)
{
  TCanvas& c = CanvasCourant();
  // The style alone is put back at the end; the brush colour stays that of the background when one
  // was painted.
  const TBrushStyle LStyle = c.Brush().GetStyle();
  const TColor LCouleur = CouleurTexte(ACouleurTexte);
  if (ACouleurFond != clNone) {
    const TSize LTaille = c.TextExtent(ATexte);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(ACouleurFond);
    c.FillRect(Bounds(X, Y, LTaille.cx, LTaille.cy));
  }
  c.Brush().SetStyle(bsClear);
  if (FDrawOptions.Drapeau(TGraphDrawOptions::ContrastedTxt))
    EcrireTexteAvecContour(c, X, Y, ATexte, LCouleur, CouleurTexteContrastee(LCouleur));
  else {
    c.Font().SetColor(LCouleur);
    c.TextOut(X, Y, ATexte);
  }
  c.Brush().SetStyle(LStyle);
}

// Horizontally, 0 starts at X, 1 ends 2 pixels before it and any other value centres: for X at 100
// and a width of 30, 100, 68 or 85. Vertically, 0 is above Y, 1 below, and any other value
// centres.
void TVnDrawGraphique::DessinerTexteAligne(int X, int Y, const std::string& ATexte, int AAlignH, int AAlignV, TColor ACouleurTexte,
                                           TColor ACouleurFond)
{
  const TSize LTaille = CanvasCourant().TextExtent(ATexte);
  const int LX = AAlignH == 0 ? X : AAlignH == 1 ? X - LTaille.cx - 2 : X - LTaille.cx / 2;
  const int LY = AAlignV == 0 ? Y - LTaille.cy - 1 : AAlignV == 1 ? Y + 1 : Y - LTaille.cy / 2;
  DessinerTexte(LX, LY, ATexte, ACouleurTexte, ACouleurFond);
}

void TVnDrawGraphique::DessinerTexteTronque(int X, int Y, int ALargeur, const std::string& ATexte, TColor ACouleur)
{
  TCanvas& c = CanvasCourant();
  // Where even the dots leave no room, nothing is written, not even a text short enough to fit.
  const int LPoints = c.TextWidth("...");
  if (ATexte.empty() || LPoints >= ALargeur)
    return;
  c.Font().SetColor(CouleurTexte(ACouleur));
  if (c.TextWidth(ATexte) <= ALargeur) {
    c.TextOut(X, Y, ATexte);
    return;
  }
  const std::vector<size_t> LFins = FinsCaracteres(ATexte);
  // The widths of the characters one by one, added: the longest prefix that fits alone.
  size_t N = 0;
  int LSomme = 0;
  while (N < LFins.size()) {
    const size_t LDebut = N == 0 ? 0 : LFins[N - 1];
    LSomme += c.TextWidth(std::string_view(ATexte).substr(LDebut, LFins[N] - LDebut));
    if (LSomme > ALargeur)
      break;
    ++N;
  }
  // Drops characters until the dots fit too. With characters 10 wide, dots 6 wide and a room of
  // 35, three fit alone but make 36 with the dots, so two are kept. Cutting at these offsets never
  // splits a UTF-8 character; if not even one fits, nothing is written.
  for (; N >= 1; --N) {
    const std::string LTexte = ATexte.substr(0, LFins[N - 1]) + "...";
    if (c.TextWidth(LTexte) <= ALargeur) {
      c.TextOut(X, Y, LTexte);
      return;
    }
  }
}

void TVnDrawGraphique::DessinerTexteVertical(const TRect& ARect, int AAngle, const std::string& ATexte, TColor ACouleur)
{
  TCanvas& c = CanvasCourant();
  // A copy, not a reference, so that the orientation and colour changed below can be undone.
  const TFont LAvant = c.Font();
  c.Font().SetOrientation(AAngle);
  // At 900 tenths of a degree the text climbs from the bottom left corner; otherwise it descends
  // from the top right one. The height of the box is the length available.
  if (AAngle == 900)
    DessinerTexteTronque(ARect.Left, ARect.Bottom, ARect.Height(), ATexte, ACouleur);
  else
    DessinerTexteTronque(ARect.Right, ARect.Top, ARect.Height(), ATexte, ACouleur);
  c.Font().Assign(LAvant);
}

TSize TVnDrawGraphique::TailleTexteVertical(const std::string& ATexte)
{
  TCanvas& c = CanvasCourant();
  const TFont LAvant = c.Font();
  // Measured with the orientation of descending texts, then undone so that later texts stay
  // horizontal.
  c.Font().SetOrientation(-900);
  const TSize LTaille = c.TextExtent(ATexte);
  c.Font().Assign(LAvant);
  return LTaille;
}
