// Where the list grid's columns and rows lie on its window, and what lies under a point.

#include "CommunProduits/Affichage/Liste/Grille/PositionsGrille.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Liste/Grille/DimensionsVarne.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// Measures the grid's columns and rows into drawing axes, then answers from them where a cell lies
// and what is under a point. CalcDrawInfo drives the layout: CalcFixedInfo resets the axes and
// places the fixed part, DisposerColonnes continues with the scrollable columns, and the rows
// follow. Rectangles and cell lookups pass the axes to a temporary TGeometrieVarne; BoxRect and
// MouseCoord first measure afresh. A run in a mode other than 0 also stores display rectangles in
// the shared column objects, and ColonneSousX depends on such a run having come before.
int32_t TPositionsGrille::DisposerColonnes(TListKltDrawInfo& AInfo, TypePartieColonne APartie, int32_t ADebut, int32_t AFin, int32_t AX,
                                           int32_t ADisponible, bool AAvecRects)
{
  const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
  const int32_t LHauteurClient = HauteurClientGrille();
  int32_t x = AX;
  for (int32_t c = ADebut; c <= AFin; ++c) {
    TAbstractInfoColonne* LColonne = AAvecRects ? ColonneAffichee(c) : nullptr;
    const int32_t w = GetColWidths(c);
    const int32_t LDroite = x + w + LLigne;
    // The separator line counts as part of the column. With 250 pixels, a line of 1 and widths of
    // 100, columns end at 101 and 202; the third would reach 303, so it becomes partial with the
    // rectangle 202 to 250.
    if (LDroite > ADisponible) {
      // Cut by the edge: shown only when more than a line of it is left.
      if (LLigne < ADisponible - x) {
        if (LColonne)
          LColonne->SetDisplayRect(TRect{x, 0, ADisponible, LHauteurClient});
        AInfo.FTabIndexCol[APartie][vPartielle] = c;
      }
      // Returning the limit rather than x makes the part end exactly at the edge, even when the
      // sliver left was too thin to show.
      return ADisponible;
    }
    if (LColonne)
      LColonne->SetDisplayRect(TRect{x, 0, x + w, LHauteurClient});
    x = LDroite;
    // A complete column is recorded as the partial one too, so vPartielle gives the last column
    // shown whether or not it is cut.
    AInfo.FTabIndexCol[APartie][vComplete] = c;
    AInfo.FTabIndexCol[APartie][vPartielle] = c;
    AInfo.FullVisBoundaryX = LDroite;
  }
  return x;
}

void TPositionsGrille::CalcFixedInfo(TListKltDrawInfo& AInfo, int32_t ALargeur, bool AAvecRectsColonnes)
{
  const int32_t W = ALargeur == 0 ? LargeurFenetreGrille() : ALargeur;
  // The names follow the direction in which the space is used: vertical lines take horizontal
  // width, so the vertical line options set EffectiveHorzLineWidth. Either option, fixed or not,
  // gives the width to the whole grid.
  AInfo.EffectiveHorzLineWidth = (FOptions.Contient(goFixedVertLine) || FOptions.Contient(goVertLine)) ? FListLineWidth : 0;
  AInfo.EffectiveVertLineWidth = (FOptions.Contient(goFixedHorzLine) || FOptions.Contient(goHorzLine)) ? FListLineWidth : 0;
  AInfo.FSumFixedRight = SommeColonnesFixesDroite(AInfo.EffectiveHorzLineWidth);
  // The reset must come before DisposerColonnes, which writes indices only for the columns it
  // reaches; otherwise a reused AInfo would keep those of an earlier layout.
  AInfo.ReinitialiserColonnes();
  AInfo.ReinitialiserRows();
  const int32_t LDisponible = W - AInfo.FSumFixedRight;
  AInfo.FixedBoundaryX = DisposerColonnes(AInfo, pcLeft, 0, FFixedCols - 1, 0, LDisponible, AAvecRectsColonnes);
  // Gives the scrollable part a starting value, which stands when no scrollable column gets laid
  // out.
  AInfo.FTabIndexCol[pcLeftCenter][vPartielle] = AInfo.FTabIndexCol[pcLeft][vPartielle];

  int32_t y = 0;
  // A fixed row of height 0 takes no separator either: heights 20, 0 and 20 with a line of 1 put
  // the boundary at 42.
  for (int32_t r = 0; r < FFixedRows; ++r)
    if (const int32_t h = GetRowHeights(r); h > 0)
      y += h + AInfo.EffectiveVertLineWidth;
  AInfo.FixedBoundaryY = y;
  // Unlike the fixed columns, the fixed rows are not checked against the room available and count
  // as complete.
  AInfo.FTabIndexRow[plTopFixed][vComplete] = FFixedRows - 1;
  AInfo.FTabIndexRow[plTopFixed][vPartielle] = FFixedRows - 1;
}

void TPositionsGrille::CalcDrawInfo(TListKltDrawInfo& AInfo, int32_t ALargeur, int32_t AHauteur, int32_t AMode)
{
  const bool LAvecRects = AMode != 0;
  // Columns that this layout does not reach must end up with an empty rectangle, since
  // ColonneSousX would otherwise still find them at their former place.
  if (LAvecRects)
    for (TAbstractInfoColonne* LColonne : FColonnesVisibles)
      LColonne->SetDisplayRect(TRect{});
  CalcFixedInfo(AInfo, ALargeur, LAvecRects);
  const int32_t W = ALargeur, H = AHauteur;
  const int32_t LHauteurClient = HauteurClientGrille();
  const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
  AInfo.ListHeight = H;
  AInfo.ListWidth = W;
  AInfo.ListBoundaryX = AInfo.FixedBoundaryX;
  AInfo.FullVisBoundaryX = 0;
  AInfo.FullVisBoundaryY = 0;
  // Starts at LeftCol, so the index names the first scrollable column even when that column is cut
  // or not laid out.
  AInfo.FTabIndexCol[pcLeftCenter][vComplete] = LeftCol();

  // Scrollable columns, only when no fixed column was cut.
  if (AInfo.GetIndexCol(pcLeft, vComplete) == FFixedCols - 1) {
    // Carries on from where the fixed columns ended and stops short of the width kept for the
    // right columns.
    AInfo.ListBoundaryX =
      DisposerColonnes(AInfo, pcLeftCenter, LeftCol(), FColCount - 1, AInfo.ListBoundaryX, W - AInfo.FSumFixedRight, LAvecRects);
  }

  // The panel's fixed right columns, in the order they are painted: the first one leftmost,
  // beside the scrollable part, so that a click, a hint or a sort acts on the column shown.
  AInfo.CoinFixeDroitX = AInfo.ListBoundaryX + AInfo.FSumFixedRight;
  if (const int32_t LDroites = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0; LDroites > 0) {
    // The right columns start where the scrollable part ends, so with few columns they follow the
    // last one instead of sticking to the window's edge.
    int32_t d = AInfo.ListBoundaryX;
    for (int32_t i = 0; i < LDroites; ++i) {
      TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(i);
      if (!LColonne)
        continue;
      const int32_t w = FPanneauGrille->LargeurColonneFixeDroite(i);
      if (LAvecRects)
        LColonne->SetDisplayRect(TRect{d, 0, d + w, LHauteurClient});
      // No line follows the last right column: widths 50 and 60 with a line of 1 span d to d + 50
      // and d + 51 to d + 111.
      d += w + (i < LDroites - 1 ? LLigne : 0);
    }
    AInfo.FTabIndexCol[pcRight][vComplete] = LDroites - 1;
    AInfo.FTabIndexCol[pcRight][vPartielle] = LDroites - 1;
  }

  // Rows.
  const int32_t LLigneH = AInfo.EffectiveVertLineWidth;
  const int32_t LBas = FPanneauGrille ? FPanneauGrille->NombreLignesFixesBas() : 0;
  AInfo.ListBoundaryY = AInfo.FixedBoundaryY;
  AInfo.FTabIndexRow[plTopFixedCenter][vComplete] = TopRow();
  AInfo.FTabIndexRow[plTopFixedCenter][vPartielle] = AInfo.FTabIndexRow[plTopFixed][vPartielle];
  AInfo.FSumFixedBottom = 0;
  int32_t LDisponible = H;
  if (LBas > 0) {
    AInfo.FSumFixedBottom = SommeLignesFixesBas(LLigneH);
    // Held at 0 when the fixed bottom rows alone are taller than the window.
    LDisponible = std::max(0, H - AInfo.FSumFixedBottom);
  }
  // The walk may cover every row of a long list: it keeps its state in locals.
  int32_t y = AInfo.ListBoundaryY, LComplete = AInfo.FTabIndexRow[plTopFixedCenter][vComplete];
  int32_t LPartielle = AInfo.FTabIndexRow[plTopFixedCenter][vPartielle], LPleine = AInfo.FullVisBoundaryY;
  for (int32_t r = TopRow(); r < FRowCount; ++r) {
    const int32_t h = r < FFixedRows ? GetRowHeights(r) : HauteurLigneDonnees(r);
    int32_t LBasLigne = y;
    // A hidden row leaves y unchanged yet counts as complete. The last row drops its line only
    // when no bottom row follows to be separated from it.
    if (h > 0)
      LBasLigne = y + h + ((r == FRowCount - 1 && LBas == 0) ? 0 : LLigneH);
    // With a height of 100, rows of 30, a line of 1 and no bottom rows, three rows end at 31, 62
    // and 93. The fourth would end at 124, so it is partial, the list boundary becomes 100 and the
    // full boundary stays at 93.
    if (LDisponible < LBasLigne) {
      if (LLigneH < H - y)
        LPartielle = r;
      y = LDisponible;
      break;
    }
    y = LBasLigne;
    LComplete = LPartielle = r;
    LPleine = LBasLigne;
  }
  AInfo.FTabIndexRow[plTopFixedCenter][vComplete] = LComplete;
  AInfo.FTabIndexRow[plTopFixedCenter][vPartielle] = LPartielle;
  AInfo.FullVisBoundaryY = LPleine;
  AInfo.ListBoundaryY = y;

  if (LBas == 0) {
    AInfo.CoinFixeDroitY = AInfo.ListBoundaryY;
    return;
  }
  // Mode 2 moves the boundary down to the bottom rows: with H at 300, 40 pixels of bottom rows and
  // data ending at 120, it becomes 260. In the other modes the bottom rows directly follow the
  // data.
  if (AMode == 2)
    AInfo.ListBoundaryY = std::max(AInfo.ListBoundaryY, H - AInfo.FSumFixedBottom);
  const int32_t LLimite = std::min(AInfo.ListBoundaryY + AInfo.FSumFixedBottom, H);
  int32_t yb = AInfo.ListBoundaryY;
  for (int32_t i = 0; i < LBas; ++i) {
    const int32_t h = FPanneauGrille->HauteurLigneFixeBas(i);
    if (h <= 0)
      continue;
    const int32_t LFin = yb + h;
    // The first bottom row to pass the limit ends the walk, and is recorded as partial only if at
    // least one pixel of it shows.
    if (LFin > LLimite) {
      if (yb < LLimite)
        AInfo.FTabIndexRow[plBottomFixed][vPartielle] = i;
      break;
    }
    AInfo.FTabIndexRow[plBottomFixed][vComplete] = i;
    AInfo.FTabIndexRow[plBottomFixed][vPartielle] = i;
    yb = LFin + (i < LBas - 1 ? LLigneH : 0);
  }
  AInfo.CoinFixeDroitY = LLimite;
}

int32_t TPositionsGrille::PositionColonneAxes(int32_t ACol, const TListKltDrawInfo& AInfo, bool AVisibleSeulement)
{
  return TGeometrieVarne(*this).PositionColonne(ACol, AInfo, AVisibleSeulement);
}

int32_t TPositionsGrille::PositionLigneAxes(int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement)
{
  return TGeometrieVarne(*this).PositionLigne(ARow, AInfo, AVisibleSeulement);
}

TRect TPositionsGrille::BoxRectAvecAxes(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, const TListKltDrawInfo& AInfo,
                                        bool AVisibleSeulement)
{
  return TGeometrieVarne(*this).RectBoite(ALeft, ATop, ARight, ABottom, AInfo, AVisibleSeulement);
}

TRect TPositionsGrille::BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, bool AVisibleSeulement)
{
  // Each call runs a whole layout, so a loop over many cells should compute the axes once and use
  // CellRectAvecAxes. Mode 0 leaves the columns' display rectangles alone.
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, LargeurFenetreGrille(), HauteurFenetreGrille(), 0);
  return BoxRectAvecAxes(ALeft, ATop, ARight, ABottom, LInfo, AVisibleSeulement);
}

TRect TPositionsGrille::CellRect(int32_t ACol, int32_t ARow, bool AVisibleSeulement)
{
  return BoxRect(ACol, ARow, ACol, ARow, AVisibleSeulement);
}

TRect TPositionsGrille::CellRectAvecAxes(int32_t ACol, int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement)
{
  // An index of -1, as CoordDepuisPoint gives outside the cells, yields an empty rectangle.
  if (ACol == -1 || ARow == -1)
    return TRect{};
  return BoxRectAvecAxes(ACol, ARow, ACol, ARow, AInfo, AVisibleSeulement);
}

TRect TPositionsGrille::CellRectEcran(int32_t ACol, int32_t ARow, bool AVisibleSeulement)
{
  const TRect LRect = CellRect(ACol, ARow, AVisibleSeulement);
  const TPoint LHautGauche = PointEcranGrille(LRect.TopLeft());
  return Bounds(LHautGauche.X, LHautGauche.Y, LRect.Width(), LRect.Height());
}

TListCoord TPositionsGrille::MouseCoord(int32_t AX, int32_t AY)
{
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, LargeurFenetreGrille(), HauteurFenetreGrille(), 0);
  return CoordDepuisPoint(AX, AY, LInfo);
}

TListCoord TPositionsGrille::CoordDepuisPoint(int32_t AX, int32_t AY, const TListKltDrawInfo& AInfo)
{
  return TGeometrieVarne(*this).CelluleAuPoint(AX, AY, AInfo);
}

TAbstractInfoColonne* TPositionsGrille::ColonneSousX(int32_t AX) const
{
  for (TAbstractInfoColonne* LColonne : FColonnesVisibles) {
    const TRect& LRect = LColonne->GetDisplayRect();
    // Both edges are included, so a one-pixel separator right of a column belongs to that column.
    // Where two rectangles share an edge, the first in FColonnesVisibles wins.
    if (LRect.Right > LRect.Left && LRect.Left <= AX && AX <= LRect.Right)
      return LColonne;
  }
  return nullptr;
}

int32_t TPositionsGrille::ZonePoint(const TPoint& APoint)
{
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, LargeurFenetreGrille(), HauteurFenetreGrille(), 0);
  // A point exactly on a boundary still counts as on the cells.
  return (APoint.X > LInfo.ListBoundaryX ? 1 : 0) + (APoint.Y > LInfo.ListBoundaryY ? 2 : 0);
}

TListCoord TPositionsGrille::CalcMaxTopLeft(const TListCoord& ACoord, const TListKltDrawInfo& AInfo)
{
  return TGeometrieVarne(*this).MaxTopLeft(ACoord, AInfo);
}

TPoint TPositionsGrille::NombresVisibles(const TListKltDrawInfo& AInfo) const
{
  const int32_t LColonnes = AInfo.GetIndexCol(pcLeftCenter, vComplete) - LeftCol();
  const int32_t LLignes = AInfo.GetIndexRow(plTopFixedCenter, vComplete) - TopRow() + 1;
  // Never less than 1, so that paging by this amount still moves when no whole row or column fits.
  return TPoint{LColonnes > 0 ? LColonnes : 1, LLignes > 0 ? LLignes : 1};
}

void TPositionsGrille::EtatRedimensionnement(int32_t AX, int32_t AY, uint8_t& AEtat, int32_t& ANumero, int32_t& APosition)
{
  // AEtat is set on every call, but ANumero and APosition are written only when a sizing zone is
  // found; callers must test AEtat first.
  AEtat = RedimAucun;
  if (!FOptions.Contient(goRowSizing) && !FOptions.Contient(goColSizing))
    return;
  TListKltDrawInfo LInfo;
  CalcDrawInfo(LInfo, LargeurFenetreGrille(), HauteurFenetreGrille(), 0);

  if (FOptions.Contient(goColSizing)) {
    const int32_t LLigne = LInfo.EffectiveHorzLineWidth;
    int32_t LLimiteY = LInfo.FixedBoundaryY;
    // With AvecCreation, the height of the last fixed row is taken off the area where columns can
    // be sized.
    if (FKltOptions.Contient(AvecCreation) && FFixedRows > 0)
      LLimiteY -= GetRowHeights(FFixedRows - 1);
    if (AX > 0 && AX < LInfo.ListBoundaryX + LLigne && AY < LLimiteY) {
      // The zone around a thin line is widened to be easy to grab: for a line of 1, w is 10 and o
      // is 4, so it runs from e - 4 to e + 6.
      const int32_t w = LLigne < 10 ? 10 : LLigne;
      const int32_t o = LLigne < 10 ? (10 - LLigne) / 2 : 0;
      const bool LDefilante = AX > LInfo.FixedBoundaryX;
      int32_t e = LDefilante ? LInfo.FixedBoundaryX : 0;
      const int32_t LDebut = LDefilante ? LeftCol() : 0;
      const int32_t LFin = LDefilante ? FColCount - 1 : LeftCol() - 1;
      for (int32_t c = LDebut; c <= LFin; ++c) {
        e += GetColWidths(c);
        bool LDansZone;
        int32_t LBord = e;
        if (LDefilante && e > LInfo.ListBoundaryX) {
          // The last column, cut by the edge: its zone ends at the edge.
          LBord = LInfo.ListBoundaryX;
          LDansZone = AX >= LBord - o && AX <= LBord;
        } else
          LDansZone = AX >= e - o && AX <= e + w - o;
        if (LDansZone) {
          // Scrollable columns may be sized by default and fixed ones may not; the panel is then
          // asked and can alter the answer.
          bool LAutorise = LDefilante;
          if (FPanneauGrille)
            FPanneauGrille->AutoriserChangerTailleColonne(c, LAutorise);
          if (LAutorise) {
            AEtat = RedimColonne;
            ANumero = c;
            APosition = LBord;
          }
          // Leaves even when sizing is refused, so neither a neighbouring column nor a row is
          // offered at that point.
          return;
        }
        // The column was cut by the edge, so those after it are not on screen.
        if (LBord != e)
          break;
        e += LLigne;
      }
    }
  }

  if (FOptions.Contient(goRowSizing) && AY > LInfo.FixedBoundaryY && AX < LInfo.FixedBoundaryX) {
    const int32_t LLigne = LInfo.EffectiveVertLineWidth;
    // Same widening as for columns, with a minimum of 7: a line of 1 gives b - 3 to b + 4.
    const int32_t h = LLigne < 7 ? 7 : LLigne;
    const int32_t o = LLigne < 7 ? (7 - LLigne) / 2 : 0;
    int32_t b = LInfo.FixedBoundaryY;
    for (int32_t r = TopRow(); r < FRowCount; ++r) {
      const int32_t LHauteur = GetRowHeights(r);
      if (LHauteur == 0)
        continue;
      b += LHauteur;
      // A row whose bottom edge is below the window has no edge to grab, and neither do those
      // after it.
      if (b > LInfo.ListHeight)
        break;
      if (AY >= b - o && AY <= b + h - o) {
        AEtat = RedimLigne;
        ANumero = r;
        APosition = b;
        return;
      }
      b += LLigne;
    }
  }
}

int32_t TPositionsGrille::TailleStandardDrawControl(int32_t AClasse) const
{
  // The row size in pixels at 96 DPI: 18, 22 or 26.
  const int32_t R = 18 + 4 * std::clamp<int32_t>(FTailleLignes, 0, 2);
  const int32_t LDPI = DPIGrille();
  const int32_t LBoite = ValeurAuDPIZoomee(std::min(22, R) - 2);
  // The row size is capped at 22, so sizes 22 and 26 give the same square. At 96 DPI and zoom 1,
  // class 0 gives 16 for rows of 18 and 20 - 2 = 18 for the others. The inset follows the DPI but
  // not the zoom.
  return LBoite - 2 * ::AdapterAuDPI(AClasse + (R != 18 ? 1 : 0), LDPI);
}

int32_t TPositionsGrille::ValeurAuDPIZoomee(int32_t AValeur) const
{
  // The DPI is applied before the zoom, and the product is rounded to the nearest pixel: 5 at a
  // zoom of 1.5 gives 8.
  return static_cast<int32_t>(std::lround(::AdapterAuDPI(AValeur, DPIGrille()) * FRatioZoomY));
}

void TPositionsGrille::MouseToCell(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow)
{
  const TListCoord LCellule = MouseCoord(AX, AY);
  ACol = LCellule.X;
  ARow = LCellule.Y;
}

int32_t TPositionsGrille::LigneEnY(int32_t AY, const TListKltDrawInfo& AInfo) { return TGeometrieVarne(*this).LigneEnY(AY, AInfo); }

TListCoord TPositionsGrille::CoordAffichee(const TListCoord& ACellule)
{
  TListKltDrawInfo LAxes;
  // Runs in mode 2, so this query also rewrites the columns' display rectangles.
  CalculerAxes(LAxes);
  TListCoord LResultat = ACellule;
  // Fixed columns and rows keep their index. The inner max keeps the upper bound from falling
  // below LeftCol, as std::clamp requires.
  if (ACellule.X >= FFixedCols)
    LResultat.X = std::clamp(ACellule.X, LeftCol(), std::max(LeftCol(), LAxes.GetIndexCol(pcLeftCenter, vPartielle)));
  if (ACellule.Y >= FFixedRows) {
    const int32_t LDerniere = std::max(TopRow(), LAxes.GetIndexRow(plTopFixedCenter, vPartielle));
    int32_t r = std::clamp(ACellule.Y, TopRow(), LDerniere);
    // A hidden row gives way to the next shown one, else to the one before.
    int32_t s = r;
    while (s <= LDerniere && s < FRowCount && GetRowHeights(s) == 0)
      ++s;
    // With rows 5 to 9 shown, a request for row 12 is first brought to 9; if 9 is hidden, the
    // search goes back to 8. It stops at TopRow, which is returned even if hidden.
    if (s > LDerniere || s >= FRowCount) {
      s = r;
      while (s > TopRow() && GetRowHeights(s) == 0)
        --s;
    }
    LResultat.Y = s;
  }
  return LResultat;
}

TypeCadran TPositionsGrille::CadranAuPoint(int32_t AX, int32_t AY)
{
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  // The bottom is tested first, so the corner shared with the right columns counts as cBottom.
  // Empty space between the last data row and the pinned bottom rows lies above the boundary and
  // is not part of the bottom.
  if (AY >= LAxes.ListBoundaryY)
    return cBottom;
  if (AX >= LAxes.ListBoundaryX)
    return cRight;
  return cCentral;
}
