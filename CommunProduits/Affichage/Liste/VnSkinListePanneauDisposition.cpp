// The list panel's layout: where the grid and the bars go, the free zone, the frame, the sizes
// screens ask for, the spreading of the width over the columns, the row sizes and the DPI.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Fenetres/Fenetres.h"

// Computes the list panel's geometry and draws what surrounds the grid. Reorganiser is the hub: it
// derives the grid's width and height from the panel, the visible bars, the spreadsheet headers
// and the free zone, then places the controls and stores the final axes for painting. Paint draws
// from the bounds placed there, so layout has to come first. The size methods answer how big the
// panel would be for its content, using the same bar thicknesses and line widths.
// AjusterLargeursColonnes works the other way, fitting the columns to the panel's present width
// through the natural widths cached by LargeurIdealeColonnes.
TListKltDrawInfo TVnCustomSkinListe::AxesPour(int32_t ALargeur, int32_t AHauteur)
{
  // The bottom rows follow the last row here, so that the grid shrinks to its content; the
  // paint pins them to the bottom of whatever height the grid gets.
  TListKltDrawInfo LAxes;
  FListe->CalcDrawInfo(LAxes, std::max(0, ALargeur), std::max(0, AHauteur), 1);
  return LAxes;
}

TColor TVnCustomSkinListe::CouleurCadre() const { return FListe->GetCouleurLignesFixes(); }

// ---- Placement ------------------------------------------------------------------------------------

void TVnCustomSkinListe::Reorganiser()
{
  // During a batch update the request is only recorded as a flag, so repeated calls add no work
  // and nothing is measured on a half-changed list.
  if (FMiseAJourEnCours) {
    FTravauxDifferes |= TravailReorganiser;
    return;
  }
  if (!FListe || !FAscenseurV || !FAscenseurH)
    return;
  // The toast is hidden before anything moves. During destruction the hover and focus steps are
  // skipped, since the grid should no longer receive them.
  if (ToastVisible()) {
    MasquerToast();
    if (!FEnDestruction) {
      EffacerSurvolGrille();
      DonnerFocusSiPossible(FListe);
    }
  }
  FListe->MasquerListeDeroulante();

  // Headers of the spreadsheet mode.
  if (EstModeTableur()) {
    // The row count stands for the widest row number: with 1500 rows the column is as wide as "
    // 1500", the two spaces serving as margin.
    FLargeurEnTeteLignes = FListe->GetCanvas().TextWidth("  " + std::to_string(FListe->RowCount()));
    FHauteurEnTeteColonnes = static_cast<int32_t>(FListe->GetHauteurTitre() * 1.2);
  } else {
    FLargeurEnTeteLignes = 0;
    FHauteurEnTeteColonnes = 0;
  }

  const bool LVVisible = FAscenseurV->GetVisible();
  const bool LHVisible = FAscenseurH->GetVisible();
  // One pixel is kept for the frame on the left, and one on the right only when there is no
  // vertical bar. A 300-pixel panel with a 19-pixel bar gives w = 280: the grid covers 1 to 281
  // and the bar 281 to 300.
  int32_t w = GetWidth() - FLargeurEnTeteLignes - (LVVisible ? 1 + FLargeurAscenseurV : 2);
  int32_t h = GetHeight() - FHauteurEnTeteColonnes - (LHVisible ? 1 + FHauteurAscenseurH : 2);
  TListKltDrawInfo LAxes = AxesPour(w, h);

  // Without right columns, an active horizontal bar pins the vertical bar to the right edge;
  // otherwise it follows the last column.
  FVDroite = NombreFixedRightCols() == 0 && LHVisible && FAscenseurH->ScrollBar() && FAscenseurH->ScrollBar()->GetEnabled();

  // The grid shrinks to its content, the hidden columns left of LeftCol that fit included: the
  // grid scrolls back to show them.
  if (LVVisible) {
    // Walks left from LeftCol and stops at the first hidden column that does not fit. With w =
    // 400, a start of 250, lines of 1 and hidden widths 80, 60 and 50, the total goes to 330, then
    // 391; the third would make 442, so w becomes 391.
    int32_t LTotal = LAxes.CoinFixeDroitX;
    const int32_t LLigne = LAxes.EffectiveHorzLineWidth;
    if (FListe->LeftCol() > FListe->FixedCols())
      for (int32_t c = FListe->LeftCol() - 1; c >= FListe->FixedCols(); --c) {
        const int32_t LAjout = FListe->GetColWidths(c) + (c == FListe->LeftCol() - 1 ? 0 : LLigne);
        if (LTotal + LAjout > w)
          break;
        LTotal += LAjout;
      }
    w = std::min(w, LTotal);
  }

  // The free zone's text is measured in the grid's width, so this has to wait until w is final.
  // The axes are then computed again because h has shrunk.
  FHauteurZoneLibre = CalculerHauteurZoneLibre(w);
  h -= FHauteurZoneLibre;
  LAxes = AxesPour(w, h);

  int32_t LHauteurV = 0, LHautH = 0;
  // Without bottom rows the horizontal bar stays at the bottom of the panel, and the free zone
  // lies between the grid and it.
  if (NombreFixedBottomRows() == 0) {
    LHauteurV = h + 2;
    LHautH = GetHeight() - FHauteurAscenseurH;
  } else {
    // The grid shrinks to its rows too, so that the bottom rows and the bar follow the last row.
    int32_t LTotal = LAxes.CoinFixeDroitY;
    // The budget counts row heights alone while LTotal also counts the lines, and either can end
    // the walk. With h = 200, a start of 150, rows of 22 and lines of 1, two rows bring LTotal to
    // 196; the third overdraws the budget, so h becomes 196. Rows of zero height take neither
    // height nor line.
    int32_t LBudget = h - LAxes.CoinFixeDroitY;
    for (int32_t r = FListe->TopRow() - 1; r >= FListe->FixedRows(); --r) {
      const int32_t LHauteur = FListe->GetRowHeights(r);
      if (LHauteur <= 0)
        continue;
      LBudget -= LHauteur;
      if (LBudget < 0)
        break;
      LTotal += LHauteur + LAxes.EffectiveVertLineWidth;
      if (LTotal > h)
        break;
    }
    // The vertical bar's minimum wins over the content, so a list of very few rows still leaves
    // room for its buttons. The minimum is 0 when that bar is hidden.
    h = std::max(std::min(LTotal, h), HauteurMinimaleAscenseurV());
    LHautH = FHauteurEnTeteColonnes + h + 1;
    LHauteurV = std::max(HauteurMinimaleAscenseurV(), LAxes.ListBoundaryY + 2);
  }

  const int32_t LGaucheV = FVDroite ? GetWidth() - FLargeurAscenseurV : FLargeurEnTeteLignes + w + 1;
  FAscenseurV->SetBounds(LGaucheV, 0, FLargeurAscenseurV, LHauteurV);

  if (LHVisible) {
    // The horizontal bar starts after the fixed columns, which do not scroll. The cell is located
    // with the local axes, as the ones held by StructPaint are replaced only further down.
    int32_t LFixe = 0;
    if (FListe->FixedCols() > 0)
      LFixe = FListe->CellRectAvecAxes(FListe->FixedCols() - 1, 0, LAxes).Right + LAxes.EffectiveHorzLineWidth + 1;
    FAscenseurH->SetDebutMinimumScrollBar(LFixe);
    FAscenseurH->SetMargeDroite(FVDroite);
    const int32_t LLargeurH = FVDroite ? LGaucheV : LAxes.ListBoundaryX + 1;
    FAscenseurH->SetBounds(FLargeurEnTeteLignes, LHautH, LLargeurH, FHauteurAscenseurH);
    FAscenseurH->PositionnerControles();
  }

  // In spreadsheet mode the headers fill the space above and to the left; otherwise the offset of
  // 1 leaves the frame its pixel.
  if (EstModeTableur())
    FListe->SetBounds(FLargeurEnTeteLignes, FHauteurEnTeteColonnes, w, h);
  else
    FListe->SetBounds(1, 1, w, h);

  // w and h may have changed since the last computation, so the axes are redone for the size
  // actually given. Painting, the bars and the quadrants must all receive this same version.
  LAxes = AxesPour(w, h);
  FListe->StructPaint().FDrawInfo = LAxes;
  for (TVnAscenseurListe* LBarre : {static_cast<TVnAscenseurListe*>(FAscenseurV), static_cast<TVnAscenseurListe*>(FAscenseurH)})
    if (LBarre->GetVisible()) {
      // The range comes before the position, which only has meaning within it.
      LBarre->MettreAJourPlage(LAxes);
      LBarre->SynchroniserPosition();
    }
  FListe->PreparerCadrans(FListe->StructPaint(), LAxes);
  if (EstRechercheActive())
    PlacerRecherche();
  Invalidate();
}

// ---- Free zone and frame --------------------------------------------------------------------------

int32_t TVnCustomSkinListe::CalculerHauteurZoneLibre(int32_t ALargeur)
{
  // A height of 0 means no free zone: Paint tests it before drawing, and Reorganiser then takes
  // nothing from the grid.
  if (!FZoneLibre || FZoneLibre->GetCaption().empty() || !FZoneLibre->GetVisible())
    return 0;
  const int32_t t =
    CalculerRectTexte(FListe->GetCanvas(), 0, 0, std::max(1, ALargeur), FZoneLibre->GetCaption(), atGauche, {}, {}).Height();
  // One and a half default rows is the floor. With rows of 22, a text 20 high gives max(24, 33) =
  // 33, and one 40 high gives max(48, 33) = 48.
  return std::max(static_cast<int32_t>(t * 1.2), static_cast<int32_t>(FListe->DefaultRowHeight() * 1.5));
}

void TVnCustomSkinListe::DessinerZoneLibre()
{
  TCanvas& LCanvas = Canvas();
  InitialiserPoliceSelonNiveau(&LCanvas.Font());
  // The zone's height was measured with the grid's canvas, so its font size is taken over here to
  // keep the drawn text in step with that height.
  LCanvas.Font().SetSize(FListe->GetCanvas().Font().GetSize());
  LCanvas.Brush().SetStyle(bsClear);
  // With bottom rows the horizontal bar sits directly under the grid, so the zone starts below the
  // bar; otherwise it starts right under the grid.
  int32_t LHaut = FListe->GetTop() + FListe->GetHeight();
  if (NombreFixedBottomRows() > 0 && FAscenseurH->GetVisible())
    LHaut += FHauteurAscenseurH;
  const int32_t m = FListe->MargeTexte();
  const TRect LRect{m, LHaut, FListe->GetWidth() - m, LHaut + FHauteurZoneLibre};
  const std::string& LTexte = FZoneLibre->GetCaption();
  // One line is centred; several lines start at the left.
  const bool LUneLigne =
    CalculerRectTexte(LCanvas, 0, 0, std::max(1, LRect.Width()), LTexte, atGauche, {}, {}).Height() <= LCanvas.TextHeight("0");
  DessinerTexteCentreVerticalement(LCanvas, LRect, LTexte, LUneLigne ? atCentre : atGauche, {}, clNone);
  const int32_t LBasGrille = FListe->GetTop() + FListe->GetHeight();
  LCanvas.Pen().SetColor(CouleurCadre());
  LCanvas.Pen().SetWidth(1);
  LCanvas.MoveTo(0, LBasGrille);
  LCanvas.LineTo(FListe->GetLeft() + FListe->GetWidth(), LBasGrille);
}

void TVnCustomSkinListe::Paint()
{
  // The order matters: background first, then the free zone, then the frame over both, and last
  // the breaks that erase parts of the frame.
  TVnCustomSkinPanel::Paint();
  if (!FListe || !FAscenseurV || !FAscenseurH)
    return;
  if (FHauteurZoneLibre > 0)
    DessinerZoneLibre();
  TCanvas& LCanvas = Canvas();
  const bool LVVisible = FAscenseurV->GetVisible(), LHVisible = FAscenseurH->GetVisible();
  const int32_t LBasGrille = FListe->GetTop() + FListe->GetHeight();
  const int32_t LDroite = LVVisible ? FAscenseurV->GetLeft() + FAscenseurV->GetWidth() : FListe->GetLeft() + FListe->GetWidth() + 1;
  // FrameRect leaves out the rectangle's right and bottom edges, hence the + 1: a grid ending at
  // 199 gets its bottom line on row 199.
  int32_t LBas = LBasGrille + 1;
  if (LHVisible)
    LBas = FAscenseurH->GetTop() + FAscenseurH->GetHeight();
  else if (NombreFixedBottomRows() > 0)
    LBas = LBasGrille + SommeHauteursFixedBottomRows();

  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(CouleurCadre());
  // The frame starts after the check column, which therefore stays outside it.
  LCanvas.FrameRect(TRect{FListe->LargeurColonneCoche(), 0, LDroite, LBas});

  // A column may ask for a break in the top line of the frame.
  LCanvas.Pen().SetColor(FListe->GetCouleurFond());
  LCanvas.Pen().SetWidth(1);
  for (int32_t c = 0; c < FListe->ColCount(); ++c) {
    TAbstractInfoColonne* LColonne = FListe->ColonneAffichee(c);
    if (!LColonne || !LColonne->GetIsListBreaker())
      continue;
    const TRect LCellule = FListe->CellRect(c, 0, true);
    if (LCellule.Width() <= 0)
      continue;
    const int32_t LBord = FListe->GetLeft() + LCellule.Right;
    // Repaints part of the top line in the background colour. LineTo omits its end point: with an
    // edge at 120, a margin of 4 and lines of 1, pixels 113 to 120 are erased.
    LCanvas.MoveTo(LBord - 2 * FListe->GetMargeSeparation() + FListe->ListLineWidth(), 0);
    LCanvas.LineTo(LBord + FListe->ListLineWidth(), 0);
  }

  // With both bars shown, two rectangles fill the joint between them. They overlap the bars by one
  // pixel so that the borders merge instead of doubling.
  if (LVVisible && LHVisible) {
    const TRect H = FAscenseurH->BoundsRect();
    const TRect V = FAscenseurV->BoundsRect();
    LCanvas.Pen().SetColor(CouleurCadre());
    LCanvas.Brush().SetColor(FAscenseurH->GetColor());
    LCanvas.Rectangle(H.Right - 1, H.Top, V.Left + 1, H.Bottom);
    LCanvas.Brush().SetColor(FAscenseurV->GetColor());
    LCanvas.Rectangle(V.Left, V.Bottom - 1, V.Right, H.Top + 1);
  }
  DessinerEnTetesTableur();
}

// ---- Sizes ----------------------------------------------------------------------------------------

int32_t TVnCustomSkinListe::HauteurMinimaleAscenseurV()
{
  if (!FAscenseurV || !FAscenseurV->GetVisible())
    return 0;
  const int32_t LBarre = FAscenseurV->ScrollBar() ? FAscenseurV->ScrollBar()->GetWidth() : 0;
  return 2 * LBarre + FAscenseurV->HauteurBoutons();
}

// Adds up all the height that is not rows: top edge, separators, and the horizontal bar or the
// closing frame line. Ten rows with two bottom rows count 10 + 1 = 11 lines, one between each pair
// of neighbours.
int32_t TVnCustomSkinListe::HauteurHorsLignes()
{
  const TListKltDrawInfo LAxes = AxesPour(FListe->GetWidth(), FListe->GetHeight());
  const int32_t LLigne = LAxes.EffectiveVertLineWidth;
  const int32_t LBas = NombreFixedBottomRows();
  int32_t LTotal = EstModeTableur() ? FListe->GetTop() : 1;
  LTotal += LLigne * (LBas > 0 ? FListe->RowCount() : FListe->RowCount() - 1);
  LTotal += FAscenseurH->GetVisible() ? FHauteurAscenseurH : 1;
  if (LBas >= 2)
    LTotal += LLigne * (LBas - 1);
  return LTotal;
}

int32_t TVnCustomSkinListe::LargeurHorsColonnes()
{
  const TListKltDrawInfo LAxes = AxesPour(FListe->GetWidth(), FListe->GetHeight());
  const int32_t LLigne = LAxes.EffectiveHorzLineWidth;
  // In spreadsheet mode the grid's left is the width of the row headers, as set by Reorganiser, so
  // the result depends on the last layout.
  int32_t LTotal = EstModeTableur() ? FListe->GetLeft() : 1;
  LTotal += LLigne * (FListe->ColCount() - 1);
  LTotal += FAscenseurV->GetVisible() ? FLargeurAscenseurV : 1;
  if (NombreFixedRightCols() >= 2)
    LTotal += LLigne * (NombreFixedRightCols() - 1);
  return LTotal;
}

// Uses the columns' present widths, whereas LargeurIdealeColonnes uses their natural ones.
int32_t TVnCustomSkinListe::LargeurIdeale()
{
  int32_t LTotal = LargeurHorsColonnes() + SommeLargeursFixedRightCols();
  for (int32_t c = 0; c < FListe->ColCount(); ++c)
    LTotal += FListe->GetColWidths(c);
  return LTotal;
}

int32_t TVnCustomSkinListe::HauteurMinimale()
{
  const int32_t m = HauteurMinimaleAscenseurV() + (FAscenseurH->GetVisible() ? FHauteurAscenseurH : 0);
  // A long list stops as soon as it passes the bars' minimum.
  int32_t LTotal = HauteurHorsLignes();
  // With m = 80, 10 outside the rows and rows of 22, the sum runs 32, 54, 76, 98 and the loop
  // returns 80 at the fourth row without reading the rest. Only a list that stays within m reaches
  // the final max.
  for (int32_t r = 0; r < FListe->RowCount(); ++r) {
    LTotal += FListe->GetRowHeights(r);
    if (LTotal > m)
      return m;
  }
  return std::max(LTotal + SommeHauteursFixedBottomRows(), m);
}

int32_t TVnCustomSkinListe::HauteurIdeale()
{
  int32_t LTotal = HauteurHorsLignes() + SommeHauteursFixedBottomRows();
  for (int32_t r = 0; r < FListe->RowCount(); ++r)
    LTotal += FListe->GetRowHeights(r);
  return std::max(LTotal, HauteurMinimale());
}

// Counts default heights, not the real ones: 5 rows of 22 with lines of 1 and no horizontal bar
// give 4 + 110 + 1 + 1 = 116.
int32_t TVnCustomSkinListe::HauteurPourLignes(int32_t ANombre)
{
  const TListKltDrawInfo LAxes = AxesPour(FListe->GetWidth(), FListe->GetHeight());
  return (ANombre - 1) * LAxes.EffectiveVertLineWidth + ANombre * FListe->DefaultRowHeight() + 1 +
    (FAscenseurH->GetVisible() ? FHauteurAscenseurH : 1);
}

// Besides returning a width, this refills FLargeursNaturelles, the weights AjusterLargeursColonnes
// shares by. The result never falls below what the horizontal bar needs: two thumb widths, its
// left offset and the vertical bar.
int32_t TVnCustomSkinListe::LargeurIdealeColonnes()
{
  FLargeursNaturelles.assign(static_cast<size_t>(std::max(0, FListe->ColCount())), 0);
  for (int32_t c = 0; c < FListe->ColCount(); ++c)
    FLargeursNaturelles[static_cast<size_t>(c)] = FListe->LargeurNaturelleColonne(c);
  const int32_t LSomme = std::accumulate(FLargeursNaturelles.begin(), FLargeursNaturelles.end(), 0);
  const int32_t LGaucheBarre = FAscenseurH->ScrollBar() ? FAscenseurH->ScrollBar()->GetLeft() : 0;
  return std::max(LargeurHorsColonnes() + LSomme,
                  2 * GetSystemMetricsForDpi(SM_CXHTHUMB, GetCurrentPPI()) + LGaucheBarre + FLargeurAscenseurV);
}

void TVnCustomSkinListe::AjusterLargeursColonnes()
{
  const int32_t n = FListe->ColCount();
  if (n <= 0)
    return;
  // Only the number of columns is compared, so the cached widths serve again while it is
  // unchanged; calling LargeurIdealeColonnes measures them anew.
  if (static_cast<int32_t>(FLargeursNaturelles.size()) != n)
    (void)LargeurIdealeColonnes();
  std::vector<int32_t> LPoids = FLargeursNaturelles;
  // Summed in 64 bits, as the products of weight and width below could overflow 32. A zero total
  // leaves before the division, and before DebutMiseAJour, so that no update stays open.
  int64_t LTotal = std::accumulate(LPoids.begin(), LPoids.end(), int64_t{0});
  if (LTotal == 0)
    return;
  const int32_t LDisponible = GetWidth() - LargeurHorsColonnes();
  int64_t LDispo = LDisponible;
  (void)DebutMiseAJour();
  auto Bornee = [this](int32_t c, int32_t w) { return FListe->LargeurColonneBornee(c, w); };
  int32_t LUtilise = 0;
  bool LBornees = false;
  for (int32_t c = 0; c < n; ++c) {
    const int32_t w = static_cast<int32_t>(LPoids[static_cast<size_t>(c)] * LDispo / LTotal);
    const int32_t b = Bornee(c, w);
    if (b > w) {
      // Its minimum is above its share: it takes it, and the others share what is left.
      FListe->SetColWidths(c, b);
      // The -1 takes the column out of the second pass. For weights 100, 100, 200 over 200 pixels
      // the shares are 50, 50, 100; if the first column's minimum is 80, the remaining 120 is
      // shared over 300, giving 40 and 80.
      LPoids[static_cast<size_t>(c)] = -1;
      LUtilise += b;
      LBornees = true;
    }
  }
  if (LBornees) {
    LDispo -= LUtilise;
    LTotal = 0;
    for (int32_t p : LPoids)
      if (p > 0)
        LTotal += p;
    if (LTotal > 0)
      for (int32_t c = 0; c < n; ++c)
        if (LPoids[static_cast<size_t>(c)] > 0) {
          const int32_t b = Bornee(c, static_cast<int32_t>(LPoids[static_cast<size_t>(c)] * LDispo / LTotal));
          FListe->SetColWidths(c, b);
          LUtilise += b;
        }
  } else {
    for (int32_t c = 0; c < n; ++c) {
      const int32_t b = Bornee(c, static_cast<int32_t>(LPoids[static_cast<size_t>(c)] * LDispo / LTotal));
      FListe->SetColWidths(c, b);
      LUtilise += b;
    }
  }
  // What the truncations left goes to the first columns that take it.
  int32_t LReste = LDisponible - LUtilise;
  // Three equal weights over 100 pixels get 33 each, and the first column takes the last pixel. A
  // column held at its maximum absorbs only part, so LReste drops by what was really gained and
  // the next column is tried.
  for (int32_t c = 0; c < n && LReste > 0; ++c) {
    const int32_t LActuelle = FListe->GetColWidths(c);
    const int32_t b = Bornee(c, LActuelle + LReste);
    FListe->SetColWidths(c, b);
    LReste -= b - LActuelle;
  }
  FinMiseAJour();
}

void TVnCustomSkinListe::SetTailleLignes(uint8_t ATaille)
{
  static constexpr std::array<int32_t, 3> LHauteurs{18, 22, 26};
  // Values above 2 are brought back to the largest size, which also keeps the index inside the
  // table.
  const uint8_t LTaille = std::min<uint8_t>(ATaille, 2);
  FListe->SetTailleLignes(LTaille);
  FListe->SetDefaultRowHeight(AdapterAuDPI(LHauteurs[LTaille]));
  FListe->SetHauteurTitre(AdapterAuDPI(30));
  FListe->SetHauteurGroupe(AdapterAuDPI(18));
  TFont LPolice = GetFont();
  InitialiserPoliceSelonNiveau(&LPolice);
  SetFont(LPolice);
  // The grid's canvas needs the font right away, because the row header width and the free zone's
  // height are measured on it outside painting.
  InitialiserPoliceSelonNiveau(&FListe->GetCanvas().Font());
}

// ---- Overrides --------------------------------------------------------------------------------------

void TVnCustomSkinListe::Resize()
{
  TVnCustomSkinPanel::Resize();
  // A resize can arrive before the grid and the bars exist.
  if (!FListe || !FAscenseurV || !FAscenseurH)
    return;
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  // Both bars are updated here, hidden or not, whereas Reorganiser refreshes only the visible
  // ones.
  FAscenseurV->MettreAJourPlage(LAxes);
  FAscenseurH->MettreAJourPlage(LAxes);
  Reorganiser();
}

void TVnCustomSkinListe::SetParent(TWinControl* AParent)
{
  TVnCustomSkinPanel::SetParent(AParent);
  // Removing the parent passes null, and no layout is attempted then.
  if (AParent)
    Reorganiser();
}

// The grid is repainted along with the panel, so the frame and the cells do not show different
// states.
void TVnCustomSkinListe::Invalidate()
{
  if (FEnDestruction)
    return;
  TVnCustomSkinPanel::Invalidate();
  if (FListe)
    FListe->Invalidate();
}

void TVnCustomSkinListe::ChangeScale(int M, int D)
{
  TVnCustomSkinPanel::ChangeScale(M, D);
  // D divides the scale ratio M / D, so zero stops here, after the inherited scaling.
  if (!FListe || D == 0)
    return;
  // The bars keep the system's thickness at the new DPI.
  FLargeurAscenseurV = GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI()) + 2;
  FHauteurAscenseurH = GetSystemMetricsForDpi(SM_CYHSCROLL, GetCurrentPPI()) + 2;
  MettreAEchelleColonnesDroite(M, D);
  // A bottom row's height is kept at 96 DPI and scaled by its getter: scaling it here too would
  // count the DPI twice.
  FAscenseurV->PositionnerControles();
  // Reorganiser repositions the horizontal bar's inner controls only when that bar is visible, so
  // both bars are handled here with their new thickness before the layout.
  FAscenseurH->PositionnerControles();
  Reorganiser();
}
