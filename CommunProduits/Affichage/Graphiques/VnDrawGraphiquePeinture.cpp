/*
 * Paints the chart control on the current canvas, either on screen or into a metafile recording.
 * Dessiner sets the font and measures a line of text, then DessinerGraphique computes the layout
 * and paints the layers from back to front, so a later layer covers an earlier one. The drawing
 * steps also leave results for the steps after them: bars, dots and backgrounds store their
 * rectangle in each value's ValRect, and DessinerValeurs stores the averages and medians that
 * DessinerMoyennes draws. Several steps change the shared canvas font for small, bold or coloured
 * text, and PoliceControle is what puts the control's font back. Slots are numbered from 0, while
 * abscissa lines and their labels are numbered from 1, with 0 for the origin.
 */
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The number of a series' values that the chart shows, counted from the first visible abscissa.
int32_t FinVisible(const TSerie& ASerie, int32_t ADerniere) { return std::min(ASerie.Count(), ADerniere + 1); }

void Ligne(TCanvas& ACanvas, int X1, int Y1, int X2, int Y2)
{
  ACanvas.MoveTo(X1, Y1);
  ACanvas.LineTo(X2, Y2);
}
}  // namespace

void TVnDrawGraphique::PoliceControle()
{
  // The resolution is read before Assign, because Assign may replace it with that of the control's
  // font. It is kept in FParPouceDessin, which Longueur needs later.
  TFont& LPolice = CanvasCourant().Font();
  const int LParPouce = LPolice.GetPixelsPerInch();
  FParPouceDessin = LParPouce;
  LPolice.Assign(GetFont());
  // A recording keeps its own pixels per inch: the control's points are drawn at them.
  if (EstSurMetafile() && LParPouce != GetFont().GetPixelsPerInch()) {
    // The point size is noted before the resolution changes and set again afterwards, so the text
    // keeps its size in points at the recording's resolution.
    const int LTaille = GetFont().GetSize();
    LPolice.SetPixelsPerInch(LParPouce);
    LPolice.SetSize(LTaille);
  }
}

// Scales a length from the control's resolution to the recording's; on screen it comes back
// unchanged. For example, 12 pixels at 96 per inch become 12 * 600 / 96 = 75 at 600 per inch.
// PoliceControle must have run first on this canvas, since it sets FParPouceDessin.
int32_t TVnDrawGraphique::Longueur(int32_t ALongueur) const
{
  if (!EstSurMetafile())
    return ALongueur;
  return MulDiv(ALongueur, FParPouceDessin, GetCurrentPPI());
}

void TVnDrawGraphique::Dessiner(int, int)
{
  // The font has to be in place before the measurement: HauteurTexte sets the height of the label
  // boxes and of the legend rows.
  PoliceControle();
  HauteurTexte = CanvasCourant().TextHeight("0");
  DessinerGraphique();
}

void TVnDrawGraphique::DessinerGraphique()
{
  TCanvas& c = CanvasCourant();
  // The layout comes first because the steps below read the positions and visible range it
  // prepares.
  CalculerDisposition();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(FColors.Couleur(TGraphColors::GraphBkgClr));
  c.FillRect(RectGraphe);
  DessinerBandes();
  DessinerFonds();
  DessinerAbscisses();
  // Full-width ordinate lines go under the values so that bars and dots cover them. Short
  // graduations go on after the values, where they stay visible.
  if (FAxisOptions.DrawOrdsLines())
    DessinerGraduations();
  DessinerValeurs();
  DessinerTextesFonds();
  if (!FAxisOptions.DrawOrdsLines())
    DessinerGraduations();
  // When the last visible slot ends before the right edge, the graph is cut there and the surplus
  // is painted in the control's colour. This also wipes the ends of ordinate lines drawn to the
  // old edge. The axes, legend and averages come after it because they are placed from the new
  // RectGraphe.Right.
  const int32_t LFin = XAbscisse(DerniereAbscisseVisible + 1, true);
  if (NbAbscisses > 0 && LFin < RectGraphe.Right) {
    RectGraphe.Right = LFin;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(GetColor());
    c.FillRect(Rect(LFin + 1, RectGraphe.Top, ZoneGraphique().Right, RectGraphe.Bottom + 1));
  }
  PreparerDefilement();
  DessinerAxes();
  DessinerLegende();
  DessinerMoyennes();
  DessinerTitre();
}

void TVnDrawGraphique::DessinerBandes()
{
  TCanvas& c = CanvasCourant();
  // Only the slots on show have a domain (the layout clears the others).
  const int32_t LFin = std::min(DerniereAbscisseVisible, static_cast<int32_t>(FAbscisses.size()) - 1);
  // The range is clamped at both ends because the visible range can go beyond the slots described
  // in FAbscisses.
  for (int32_t I = std::max(0, PremiereAbscisseVisible); I <= LFin; ++I)
    if (const TAbscisse& A = FAbscisses[I]; A.AbsBkgBrushColor != clNone && A.AbsDomain.X2 > A.AbsDomain.X1) {
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(A.AbsBkgBrushColor);
      c.FillRect(Rect(A.AbsDomain.X1, RectGraphe.Top, A.AbsDomain.X2, RectGraphe.Bottom));
    }
}

// Draws the skBkgs series as columns standing on the zero line, side by side within each slot. It
// also sets the ValRect that DessinerTextesFonds reads later, so it must run before that method.
void TVnDrawGraphique::DessinerFonds()
{
  std::vector<TSerie*> LFonds;
  for (TSerie* S : *FSeries)
    if (S->SerKind == skBkgs)
      LFonds.push_back(S);
  const int32_t M = static_cast<int32_t>(LFonds.size());
  if (M == 0)
    return;
  for (int32_t I = PremiereAbscisseVisible; I <= DerniereAbscisseVisible; ++I) {
    TSerie LAbscisse(std::make_shared<TValueComparer>(), false);
    for (int32_t K = 0; K < M; ++K) {
      // A series that is too short or has a missing value leaves its column empty. The others do
      // not move, because the position depends on K and not on the number of values found.
      if (I >= LFonds[K]->Count())
        continue;
      TGraphValue* V = LFonds[K]->Items(I);
      if (std::isnan(V->ValDouble))
        continue;
      const int32_t W = (V->ValDomain.X2 - V->ValDomain.X1) / M;
      const int32_t X1 = V->ValDomain.X1 + K * W;
      // The last column takes what the integer division leaves over. A slot from 100 to 131 with
      // three series gives W = 10 and the columns 100-110, 110-120 and 120-131.
      const int32_t X2 = K == M - 1 ? V->ValDomain.X2 : X1 + W;
      const int32_t Y = YValeur(V->ValDouble, false);
      // Screen ordinates grow downwards, so a positive value has its top at Y and a negative one
      // its bottom. Choosing the form by sign keeps Top above Bottom.
      V->ValRect = V->ValDouble >= 0 ? Rect(X1, Y, X2, YZero + 1) : Rect(X1, YZero, X2, Y);
      LAbscisse.Add(V);
    }
    LAbscisse.Trier();
    for (int32_t J = LAbscisse.Count() - 1; J >= 0; --J)
      DessinerValeur(LAbscisse[J]);
  }
}

// Finds the label of a line numbered from 1: the slot's own text, or the number itself when that
// text is empty or the slot does not exist. The event handler runs last and may change the text;
// if it empties it, DessinerAbscisses draws no label.
std::string TVnDrawGraphique::TexteAbscisse(int32_t AAbs)
{
  std::string LTexte;
  if (AAbs >= 1 && AAbs <= static_cast<int32_t>(FAbscisses.size()))
    LTexte = FAbscisses[AAbs - 1].AbsText;
  if (LTexte.empty())
    LTexte = std::to_string(AAbs);
  if (OnAbsTxtEvt)
    OnAbsTxtEvt(this, AAbs, LTexte);
  return LTexte;
}

void TVnDrawGraphique::DessinerAbscisses()
{
  TCanvas& c = CanvasCourant();
  const int32_t LStylo = FAxisOptions.PenWidth();
  const bool LValeurs = FDrawOptions.Drapeau(TGraphDrawOptions::DrawAbsValues);
  for (int32_t A = PremiereAbscisseVisible + 1; A <= DerniereAbscisseVisible + 1; ++A) {
    const int32_t X = XAbscisse(A, true);
    c.Pen().SetWidth(LStylo);
    c.Pen().SetStyle(psSolid);
    if (FAxisOptions.DrawAbsLines()) {
      if (X <= RectGraphe.Right) {
        c.Pen().SetColor(FColors.Couleur(TGraphColors::AbsColor));
        Ligne(c, X, YValeur(FAxisOptions.MinOrd(), false), X, YValeur(FAxisOptions.MaxOrd(), false));
      }
    } else if (LValeurs) {
      c.Pen().SetColor(FColors.Couleur(TGraphColors::AxisColor));
      Ligne(c, X, YZero, X, YZero + 5);
    }
    c.Pen().SetWidth(1);
    if (LValeurs)
      if (const std::string LTexte = TexteAbscisse(A); !LTexte.empty())
        DessinerLibelleAbscisse(A, LTexte);
  }
  // The origin has its own label, drawn only when labels sit on the lines and the chart is
  // scrolled to its start.
  if (!FStrings.Abs0String().empty() && LValeurs && FAxisOptions.AbsLabelOnAbsLine() && PremiereAbscisseVisible == 0)
    DessinerLibelleAbscisse(0, FStrings.Abs0String());
}

// Draws a label in a box two text lines high, placed at the zero line, above the graph or below
// it. A label on its line starts at that line and is left-aligned; otherwise it is centred in the
// slot that ends at line AAbs. Only centred labels of slots present in FAbscisses can get a frame
// or a fill.
void TVnDrawGraphique::DessinerLibelleAbscisse(int32_t AAbs, const std::string& ATexte)
{
  TCanvas& c = CanvasCourant();
  int32_t Y0 = YZero;
  if (FAxisOptions.AbsLabelVAlignment() == taAlignTop)
    Y0 = RectGraphe.Top - HauteurTexte;
  else if (FAxisOptions.AbsLabelVAlignment() == taAlignBottom)
    Y0 = RectGraphe.Bottom;
  c.Font().SetColor(FColors.Couleur(TGraphColors::GraphTxtColor));
  c.Brush().SetStyle(bsClear);
  TRect LBoite;
  uint32_t LAlign = DT_LEFT;
  if (AAbs == 0) {
    const int32_t X = RectGraphe.Left + FAxisOptions.PenWidth() + Longueur(DecalageAbscisseZero);
    LBoite = Rect(X, Y0, X + XAbscisse(1, true), Y0 + 2 * HauteurTexte);
  } else if (FAxisOptions.AbsLabelOnAbsLine())
    LBoite = Rect(XAbscisse(AAbs, true), Y0, XAbscisse(AAbs, true) + LargeurAbscisse, Y0 + 2 * HauteurTexte);
  else {
    LBoite = Rect(XAbscisse(AAbs - 1, true), Y0, XAbscisse(AAbs, true), Y0 + 2 * HauteurTexte);
    LAlign = DT_CENTER;
  }
  const uint32_t LDrapeaux = DT_WORDBREAK | DT_NOPREFIX | LAlign;
  TRect LTexte = LBoite;
  // The returned text height sizes the frame below, which is why the text is drawn before it.
  const int32_t LHauteur = c.DrawText(ATexte, LTexte, LDrapeaux);
  if (AAbs == 0 || FAxisOptions.AbsLabelOnAbsLine() || AAbs > static_cast<int32_t>(FAbscisses.size()))
    return;
  const TAbscisse& R = FAbscisses[AAbs - 1];
  if (R.AbsPenClr == clNone && R.AbsLblBrushColor == clNone)
    return;
  // The frame follows the text but stays within the box: a text 16 high in a box of 32 gets a
  // frame 16 high, and one of 48 is held to 32.
  const TRect LCadre = Rect(LBoite.Left, LBoite.Top, LBoite.Right, LBoite.Top + std::min(LHauteur, LBoite.Height()));
  const TColor LStylo = R.AbsPenClr != clNone ? R.AbsPenClr : R.AbsLblBrushColor;
  c.Pen().SetColor(LStylo);
  if (R.AbsLblBrushColor == clNone) {
    c.Pen().SetStyle(R.AbsPenStyle);
    c.Brush().SetStyle(bsClear);
    c.Rectangle(LCadre);
    c.Pen().SetStyle(psSolid);
  } else {
    c.Brush().SetStyle(R.AbsLblBrushStyle);
    RemplirRectTransparent(c, 255, LCadre, LStylo, R.AbsLblBrushColor);
  }
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(FColors.Couleur(TGraphColors::GraphTxtColor));
  // The text is drawn a second time because the fill has just covered it. It starts again from
  // LBoite, as the first call received LTexte and may have altered it.
  LTexte = LBoite;
  c.DrawText(ATexte, LTexte, DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
}

// Draws the ordinate marks with their texts, then the titles of the two axes. The zero mark runs
// the full width in the axis colour whatever the options; the others are full lines or short ticks
// according to DrawOrdsLines.
void TVnDrawGraphique::DessinerGraduations()
{
  TCanvas& c = CanvasCourant();
  const int32_t LStylo = FAxisOptions.PenWidth();
  for (double V : ValeursOrdonnees) {
    const int32_t Y = YValeur(V, false);
    if (Y < RectGraphe.Top || Y > RectGraphe.Bottom)
      continue;
    c.Pen().SetWidth(LStylo);
    c.Pen().SetStyle(psSolid);
    if (V == 0 || FAxisOptions.DrawOrdsLines()) {
      c.Pen().SetColor(FColors.Couleur(V == 0 ? TGraphColors::AxisColor : TGraphColors::OrdsColor));
      Ligne(c, XAxe + LStylo, Y, RectGraphe.Right, Y);
    } else {
      c.Pen().SetColor(FColors.Couleur(TGraphColors::AxisColor));
      Ligne(c, XAxe + LStylo, Y, XAxe + 5, Y);
    }
    c.Pen().SetWidth(1);
    DessinerTexteAligne(XAxe, Y, TexteOrdonnee(V), 1, 2, clNone, clNone);
  }
  if (!FStrings.OrdString().empty()) {
    const TSize LTaille = TailleTexteVertical(FStrings.OrdString());
    // The text is turned, so its length cx is measured along the height of the graph. With a graph
    // 300 high starting at 20 and a text 100 long, B = (300 - 100) / 2 + 20 = 120.
    const int32_t B = (RectGraphe.Height() - LTaille.cx) / 2 + RectGraphe.Top;
    c.Brush().SetStyle(bsClear);
    DessinerTexteVertical(Rect(0, B, LTaille.cy, B + LTaille.cx), 900, FStrings.OrdString(), FColors.Couleur(TGraphColors::GraphTxtColor));
  }
  if (!FStrings.AbsString().empty()) {
    const TSize LTaille = c.TextExtent(FStrings.AbsString());
    const int32_t X = (RectGraphe.Width() - LTaille.cx) / 2 + XAxe;
    // The title moves down by one text height when the abscissa labels are shown, to leave them a
    // line.
    const int32_t Y = FDrawOptions.Drapeau(TGraphDrawOptions::DrawAbsValues) ? RectGraphe.Bottom + LTaille.cy : RectGraphe.Bottom;
    DessinerTexte(X, Y, FStrings.AbsString(), clNone, clNone);
  }
}

// Draws bars, then their texts, then dots, so that dots lie over bars. On the way it computes the
// averages and medians, and it passes the widest bar text from one step to the next to decide
// which texts have room.
void TVnDrawGraphique::DessinerValeurs()
{
  PoliceControle();
  auto LOrdre = SeriesOrdreDessin();
  // The slot loses a margin on each side and the rest is shared between the bar places: a slot of
  // 60 with a space of 5 and two places gives (60 - 10) / 2 = 25.
  const int32_t LLargeurBarre = (LargeurAbscisse - 2 * FBarSpacePeinture) / NbEmplacementsBarres();
  // -1 means that no bar has been measured. DessinerTextesBarres then does nothing, and the test
  // for dot texts below counts it as a width of 0.
  int32_t LLargeurTexte = -1;
  DessinerBarres(LLargeurBarre, *LOrdre, LLargeurTexte);
  int32_t LDecalage = 0;
  DessinerTextesBarres(LLargeurBarre, *LOrdre, LLargeurTexte, LDecalage);
  for (TSerie* S : *LOrdre) {
    // Both results are reset at each drawing. An empty series stops here, which avoids a division
    // by zero and an index of -1 below.
    S->SerAverage = 0;
    S->SerMedian = 0;
    if (S->Count() == 0)
      continue;
    if (S->SerShowAverage) {
      // The average and the median cover the whole series, including values scrolled out of view,
      // so scrolling does not change them.
      double LSomme = 0;
      for (const TGraphValue* V : *S)
        if (!std::isnan(V->ValDouble))
          LSomme += V->ValDouble;
      S->SerAverage = LSomme / S->Count();
    }
    if (S->SerShowMedian) {
      TSerie LTriee(std::make_shared<TValueComparer>(), false);
      for (TGraphValue* V : *S)
        LTriee.Add(V);
      LTriee.Trier();
      const int32_t N = LTriee.Count();
      // An even count takes the mean of the two middle values: 1, 3, 5, 9 gives (3 + 5) / 2 = 4,
      // while 1, 3, 9 gives 3.
      S->SerMedian = N % 2 == 1 ? LTriee[N / 2]->ValDouble : (LTriee[N / 2 - 1]->ValDouble + LTriee[N / 2]->ValDouble) / 2;
    }
  }
  // Vertical texts inside the bars, in a smaller face when the bars are narrower than a line.
  TCanvas& c = CanvasCourant();
  int32_t H = TailleTexteVertical("0").cy;
  if (LLargeurBarre < H) {
    c.Font().SetName("Small Fonts");
    c.Font().SetHeight(std::max(8, LLargeurBarre - 2));
    H = TailleTexteVertical("0").cy;
  }
  // H was measured again if the face changed. When even the small face is too thick for the bar,
  // no vertical text is drawn.
  if (LLargeurBarre >= H)
    for (TSerie* S : *LOrdre)
      if (S->SerKind == skBars)
        for (int32_t J = PremiereAbscisseVisible; J < FinVisible(*S, DerniereAbscisseVisible); ++J)
          DessinerTexteValeurVertical(S->Items(J), LDecalage);
  PoliceControle();
  for (TSerie* S : *LOrdre)
    if (S->SerKind == skDots)
      DessinerPoints(*S);
  if ((FDrawOptions.Drapeau(TGraphDrawOptions::DrawLabels) || FDrawOptions.DrawValueDotStyle() != TGraphDrawOptions::dvsNot) &&
      std::max(0, LLargeurTexte) <= LLargeurBarre + 2)
    for (TSerie* S : *LOrdre)
      if (S->SerKind == skDots)
        for (int32_t J = PremiereAbscisseVisible; J < FinVisible(*S, DerniereAbscisseVisible); ++J)
          DessinerTexteValeur(S->Items(J));
  PoliceControle();
}

// Places and draws the bars slot by slot, either stacked or side by side, and raises ALargeurTexte
// to the width of the widest value text. The measurement uses the control's font, so that font
// must be current on entry.
void TVnDrawGraphique::DessinerBarres(int32_t ALargeurBarre, const TSeries& AOrdre, int32_t& ALargeurTexte)
{
  TCanvas& c = CanvasCourant();
  const int32_t E = FBarSpacePeinture;
  for (int32_t I = PremiereAbscisseVisible; I <= DerniereAbscisseVisible; ++I) {
    double LSomme = 0;
    int32_t P = 0;
    for (TSerie* S : AOrdre) {
      if (S->SerKind != skBars || I >= S->Count())
        continue;
      TGraphValue* V = S->Items(I);
      const TGraphValue::TDomain& D = V->ValDomain;
      if (RepartitionBarres()) {
        if (!std::isnan(V->ValDouble)) {
          // Stacking adds absolute values, so a negative value also rises: 3 then -2 fill 0 to 3
          // and 3 to 5.
          const double LHaut = LSomme + std::fabs(V->ValDouble);
          TRect R = Rect(D.X1 + 1 + E, YValeur(LHaut, false), D.X2 - E, YValeur(LSomme, false) - E);
          // Taking the gap E off a very thin bar could put its bottom above its top; the rectangle
          // is then reduced to zero height.
          R.Bottom = std::max(R.Bottom, R.Top);
          V->ValRect = R;
          LSomme = LHaut;
        }
      } else {
        // With D.X1 = 100, E = 2 and bars 20 wide, the second bar (P = 1) starts at 100 + 1 + 2 +
        // 20 = 123. Its right side is held within the slot's margin.
        const int32_t LGauche = D.X1 + 1 + E + P * ALargeurBarre;
        const int32_t LDroite = std::min(D.X2 - E, LGauche + ALargeurBarre);
        if (std::isnan(V->ValDouble))
          V->ValRect = {};
        else if (V->ValDouble < 0)
          V->ValRect = Rect(LGauche, YZero, LDroite, YValeur(V->ValDouble, false));
        else
          V->ValRect = Rect(LGauche, YValeur(V->ValDouble, false), LDroite, YZero + 1);
        // A missing value still uses up its place, so the bars of the following series stay
        // aligned from slot to slot.
        ++P;
      }
      ALargeurTexte = std::max(ALargeurTexte, c.TextWidth(TexteValeur(V, "%.1f", tpHorizontal)));
      DessinerValeur(V);
    }
  }
}

// Writes the horizontal bar texts in the control's font if the widest fits, otherwise in a small
// face, and not at all if that is still too wide. With bars of 30 and a pen of 1, the normal font
// serves up to 28 and the small one up to 32. ADecalage becomes a text height only in the first
// case; DessinerValeurs hands it to the vertical texts.
void TVnDrawGraphique::DessinerTextesBarres(int32_t ALargeurBarre, const TSeries& AOrdre, int32_t ALargeurTexte, int32_t& ADecalage)
{
  if (ALargeurTexte < 0 || FDrawOptions.DrawValueBarStyle() != TGraphDrawOptions::dvsHorizontal)
    return;
  TCanvas& c = CanvasCourant();
  const int32_t LStylo = FAxisOptions.PenWidth();
  int32_t LLargeur = ALargeurTexte;
  if (LLargeur > ALargeurBarre - 2 * LStylo) {
    // The widest text measured again in the small face.
    int32_t LPetite = 0;
    c.Font().SetName("Small Fonts");
    c.Font().SetSize(6);
    for (TSerie* S : AOrdre)
      if (S->SerKind == skBars)
        for (int32_t J = PremiereAbscisseVisible; J < FinVisible(*S, DerniereAbscisseVisible); ++J)
          LPetite = std::max(LPetite, c.TextWidth(TexteValeur(S->Items(J), "%.1f", tpHorizontal)));
    LLargeur = LPetite;
  } else
    ADecalage = c.TextHeight("0");
  if (LLargeur <= ALargeurBarre + 2 * LStylo) {
    // In a stack only the last bar series in drawing order, the one on top, writes its text.
    TSerie* LDerniere = nullptr;
    for (TSerie* S : AOrdre)
      if (S->SerKind == skBars)
        LDerniere = S;
    for (TSerie* S : AOrdre)
      if (S->SerKind == skBars && (!RepartitionBarres() || S == LDerniere))
        for (int32_t J = PremiereAbscisseVisible; J < FinVisible(*S, DerniereAbscisseVisible); ++J)
          DessinerTexteValeur(S->Items(J));
  }
  PoliceControle();
}

// Closes the running area by dropping to the zero line at X, fills it and empties the polygon so
// that the next run of values starts afresh. An empty polygon is ignored, so several missing
// values in a row draw nothing more.
void TVnDrawGraphique::FermerAire(std::vector<TPoint>& APolygone, int32_t X, const TSerie& ASerie)
{
  if (APolygone.empty())
    return;
  APolygone.push_back({X, YZero});
  TCanvas& c = CanvasCourant();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(ASerie.SerColor);
  DessinerPolygone(APolygone, static_cast<int>(APolygone.size()), 80, HachureSolide);
  APolygone.clear();
}

// Draws a series of dots with its optional joining lines and filled area. A missing value breaks
// the line and closes the area at the left edge of its slot. Without an area, each line is drawn
// before the dot it leaves is painted again, so the dot stays on top.
void TVnDrawGraphique::DessinerPoints(TSerie& ASerie)
{
  TCanvas& c = CanvasCourant();
  const int32_t LFin = FinVisible(ASerie, DerniereAbscisseVisible);
  const bool LAire = ASerie.SerFillArea;
  const bool LLignes = FDrawOptions.Drapeau(TGraphDrawOptions::DrawDotLines);
  std::vector<TPoint> LPolygone;
  if (LAire)
    LPolygone.push_back({XAxe, YZero});
  bool LTrou = ASerie.Count() > 0 && std::isnan(ASerie[0]->ValDouble);
  // Each dot is drawn again over the line that leaves it. When that second drawing covers the
  // first exactly (opaque, aliased, and nobody told of each drawing), the first is left out.
  const bool LUneFois =
    !LAire && !OnValDrawEvt && !OnValAfterDrawEvt && !c.GetLissage() && (ASerie.SerDotShape == dsRectangle || !UtiliserGdiPlus());
  bool LDifferee = false;
  TGraphValue* LPrecedente = nullptr;
  TPoint LPoint;
  const int32_t LStylo = ValeurSelonDPI(ASerie.SerPenWidth);
  for (int32_t J = PremiereAbscisseVisible; J < LFin; ++J) {
    TGraphValue* V = ASerie[J];
    c.Pen().SetColor(ASerie.SerColor);
    c.Pen().SetWidth(LStylo);
    if (std::isnan(V->ValDouble)) {
      V->ValRect = {};
      if (LAire)
        FermerAire(LPolygone, V->ValDomain.X1, ASerie);
      LTrou = true;
      continue;
    }
    const int32_t D = FDrawOptions.DotSize();
    const int32_t LGauche = (LargeurAbscisse - D) / 2 + V->ValDomain.X1;
    const int32_t LHaut = YValeur(V->ValDouble, false) - D / 2;
    // The centre is derived from the rounded corner, so lines meet the dot as drawn. With a slot
    // 50 wide at 100 and D = 7, LGauche = 43 / 2 + 100 = 121 and the centre is at 124.
    const TPoint C{LGauche + D / 2, LHaut + D / 2};
    if (LPrecedente) {
      if (LLignes) {
        DeplacerVers(LPoint.X, LPoint.Y);
        if (!LTrou)
          LigneVers(C.X, C.Y);
      }
      if (!LAire)
        DessinerValeur(LPrecedente);
    }
    if (LAire) {
      if (LPolygone.empty())
        LPolygone.push_back({V->ValDomain.X1, YZero});
      LPolygone.push_back(C);
    }
    V->ValRect = Rect(LGauche, LHaut, LGauche + D, LHaut + D);
    // A dot left out here is drawn in the next pass as LPrecedente, once its outgoing line is
    // there. For A, B, C the order is line AB, A, line BC, B.
    LDifferee = LUneFois && V->ValBrushStyle == bsSolid;
    if (!LAire && !LDifferee)
      DessinerValeur(V);
    LPrecedente = V;
    LPoint = C;
    LTrou = false;
  }
  // The last dot has no following pass to draw it, so it is drawn here.
  if (LDifferee)
    DessinerValeur(LPrecedente);
  if (LAire && LFin > 0) {
    // The area ends at the right edge of the last visible slot. The dots come after the fill,
    // which would otherwise cover them.
    FermerAire(LPolygone, ASerie[LFin - 1]->ValDomain.X2, ASerie);
    for (int32_t J = PremiereAbscisseVisible; J < LFin; ++J)
      DessinerValeur(ASerie[J]);
  }
  c.Pen().SetWidth(1);
}

// Writes the value of each background column and marks its level with a line in the text colour.
// It uses the rectangles set by DessinerFonds and skips the same missing values.
void TVnDrawGraphique::DessinerTextesFonds()
{
  TCanvas& c = CanvasCourant();
  c.Font().SetSize(c.Font().GetSize() - 1);
  const int32_t LStylo = FAxisOptions.PenWidth();
  for (TSerie* S : *FSeries) {
    if (S->SerKind != skBkgs)
      continue;
    for (int32_t J = PremiereAbscisseVisible; J < FinVisible(*S, DerniereAbscisseVisible); ++J) {
      TGraphValue* V = S->Items(J);
      if (std::isnan(V->ValDouble))
        continue;
      const TRect& R = V->ValRect;
      const bool LPositif = V->ValDouble >= 0;
      DessinerTexteAligne(R.Right - LStylo, LPositif ? R.Top + LStylo : R.Bottom, V->ValDoubleToString(), 1, LPositif ? 1 : 0, clNone,
                          clWhite);
      c.Pen().SetColor(CouleurTexte(V->ValTxtColor));
      const int32_t Y = LPositif ? R.Top : R.Bottom;
      Ligne(c, R.Left, Y, R.Right, Y);
    }
  }
  PoliceControle();
}

void TVnDrawGraphique::DessinerAxes()
{
  TCanvas& c = CanvasCourant();
  const int32_t LStylo = FAxisOptions.PenWidth();
  c.Pen().SetColor(FColors.Couleur(TGraphColors::AxisColor));
  c.Pen().SetStyle(psSolid);
  c.Pen().SetWidth(LStylo);
  const int32_t X = XAbscisse(0, false);
  Ligne(c, X, YValeur(FAxisOptions.MinOrd(), false), X, YValeur(FAxisOptions.MaxOrd(), false));
  const int32_t Y = YValeur(0, false);
  Ligne(c, XAxe + LStylo, Y, RectGraphe.Right, Y);
  c.Pen().SetWidth(1);
}

// Lists the series in the right margin, one row each, with a symbol that depends on the kind of
// series. SerLegendRect records the row from the symbol to the right edge of the drawing zone.
void TVnDrawGraphique::DessinerLegende()
{
  if (!FDrawOptions.Drapeau(TGraphDrawOptions::ShowLegend))
    return;
  TCanvas& c = CanvasCourant();
  const int32_t H = HauteurTexte, T = H / 3;
  const int32_t X = RectGraphe.Right + Longueur(MargeDroite) / 2;
  const int32_t LDroite = ZoneGraphique().Right;
  int32_t Y = RectGraphe.Top;
  for (int32_t I = 0; I < FSeries->Count(); ++I) {
    TSerie& S = *FSeries->Items(I);
    if (!S.SerNoLegendSymbol) {
      if (S.SerKind == skDots && FDrawOptions.Drapeau(TGraphDrawOptions::DrawDotLines)) {
        c.Pen().SetColor(S.SerColor);
        c.Pen().SetWidth(ValeurSelonDPI(S.SerPenWidth));
        Ligne(c, X, Y + H / 2, X + H, Y + H / 2);
        c.Pen().SetWidth(1);
      }
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(S.SerColor);
      c.Pen().SetColor(AssombrirCouleur(S.SerColor, 80));
      if (S.SerKind == skDots)
        DessinerPoint(Rect(X + T, Y + T, X + H - T, Y + H - T), S);
      else if (S.SerKind == skBars && !RepartitionBarres())
        for (int K = 0; K < 3; ++K)
          c.Rectangle(Rect(X + K * T, Y + K * T, X + (K + 1) * T + 1, Y + H));
      else
        c.Rectangle(Rect(X + H / 6, Y + 1, X + H - H / 6, Y + H - 1));
    }
    S.SerLegendRect = Rect(X, Y, LDroite, Y + H);
    DessinerTexte(X + H + 1, Y, S.SerName, clNone, clNone);
    Y += H + 1;
    // Stops when the next row would not fit, cuts HauteurLegende to the rows drawn and shows an
    // arrow. With H = 15, a height of 40 and a top at 0, Y is 32 after two rows; 32 + 15 exceeds
    // 40, so the height becomes 32.
    if (I + 1 < FSeries->Count() && RectGraphe.Top + HauteurLegende < Y + H) {
      HauteurLegende = Y - RectGraphe.Top;
      DessinerFleche(c, LDroite - 2 * H, RectGraphe.Bottom - H, H, 3, clWhite, clBlack);
      return;
    }
  }
}

// Draws a horizontal mark for each average or median requested, in the series colour with a black
// line just below, and its value at the right end. DessinerValeurs must have computed the numbers
// first, and the line runs past the graph into the right margin.
void TVnDrawGraphique::DessinerMoyennes()
{
  TCanvas& c = CanvasCourant();
  const int32_t X0 = XAxe + 1;
  const int32_t X1 = RectGraphe.Right + static_cast<int32_t>(Longueur(MargeDroite) * 1.5);
  auto Trait = [&](const TSerie& S, double ANombre) {
    const int32_t Y = YValeur(ANombre, false);
    c.Pen().SetWidth(1);
    c.Pen().SetStyle(psSolid);
    c.Pen().SetColor(S.SerColor);
    Ligne(c, X0, Y, X1, Y);
    c.Pen().SetColor(clBlack);
    Ligne(c, X0, Y + 1, X1, Y + 1);
    DessinerTexteAligne(X1, Y, Format("%.1f", {ANombre}, FormatSettingsParDefaut()), 0, 0, S.SerColor, clNone);
  };
  const auto LOrdre = SeriesOrdreDessin();
  for (const TSerie* S : *LOrdre) {
    if (S->SerShowAverage)
      Trait(*S, S->SerAverage);
    if (S->SerShowMedian)
      Trait(*S, S->SerMedian);
  }
}

void TVnDrawGraphique::DessinerTitre()
{
  const std::string& LTitre = FStrings.Title();
  if (LTitre.empty())
    return;
  TCanvas& c = CanvasCourant();
  TFontStyles LStyle = c.Font().GetStyle();
  // Bold is set before measuring, because it changes the width of the text.
  LStyle.Inclure(fsBold);
  c.Font().SetStyle(LStyle);
  const TSize LTaille = c.TextExtent(LTitre);
  const int32_t W = static_cast<int32_t>(1.5 * LTaille.cx), H = static_cast<int32_t>(1.5 * LTaille.cy);
  const int32_t LLargeur = ZoneGraphique().Width();
  const TColor LFond = FColors.Couleur(TGraphColors::TitleBkgColor);
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(LFond);
  c.Pen().SetColor(LFond);
  // The box is one and a half times the text and both are centred. A text of 100 by 16 in a zone
  // 400 wide gets a box of 150 by 24 at 125, with the text at 150 and 5 from the top.
  c.Rectangle(Bounds((LLargeur - W) / 2, 1, W, H));
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(FColors.Couleur(TGraphColors::TitleTxtColor));
  c.TextOut((LLargeur - LTaille.cx) / 2, (H - LTaille.cy) / 2 + 1, LTitre);
  // Takes the title's bold style off the shared canvas font again.
  PoliceControle();
}
