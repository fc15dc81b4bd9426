#pragma once
// Where the list grid's columns and rows lie for drawing axes already computed, and which cell
// a point falls in. The geometry owns nothing: it reads the counts, the scroll position and the
// sizes the grid lays out with from a source of dimensions, which the grid gives as a small
// view of itself and the tests as a table.
//
// A position walks the sizes from the edge of its part (0 for the fixed columns and rows, the
// fixed boundary for the scrolling ones from the top-left); each item takes its size plus the
// line after it, and a row of height 0 takes nothing.
//
//   TGeometrieGrille LGeometrie(LDimensions);
//   const TRect r = LGeometrie.RectBoite(c, l, c, l, LAxes, false);   // one cell
//   const TListCoord p = LGeometrie.CelluleAuPoint(x, y, LAxes);      // (-1, -1) outside

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

// The dimensions a geometry reads: called in the walks, so a source answers inline.
template <class D>
concept SourceDimensionsGrille = requires(D& d, int32_t i)
{
  {
    d.ColCount()
    } -> std::convertible_to<int32_t>;
  {
    d.RowCount()
    } -> std::convertible_to<int32_t>;
  {
    d.FixedCols()
    } -> std::convertible_to<int32_t>;
  {
    d.FixedRows()
    } -> std::convertible_to<int32_t>;
  {
    d.LeftCol()
    } -> std::convertible_to<int32_t>;
  {
    d.TopRow()
    } -> std::convertible_to<int32_t>;
  // The width of a column, the height of any row, the height of a data row.
  {
    d.LargeurColonne(i)
    } -> std::convertible_to<int32_t>;
  {
    d.HauteurLigne(i)
    } -> std::convertible_to<int32_t>;
  {
    d.HauteurLigneDonnees(i)
    } -> std::convertible_to<int32_t>;
};

template <SourceDimensionsGrille D>
class TGeometrieGrille
{
public:
  explicit TGeometrieGrille(D& ADimensions) : FD(ADimensions) {}

  // The left of column ACol; 0 for a scrolling column left of the top-left, and with
  // AVisibleSeulement for one past the list's edge.
  int32_t PositionColonne(int32_t ACol, const TListKltDrawInfo& AInfo, bool AVisibleSeulement) const;
  int32_t PositionLigne(int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement) const;
  // The rectangle from cell (ALeft, ATop) to cell (ARight, ABottom). With AVisibleSeulement the
  // box is cut to what shows: empty when none of it does.
  TRect RectBoite(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, const TListKltDrawInfo& AInfo,
                  bool AVisibleSeulement) const;
  // The column whose band (the line right of it included) holds AX, -1 when none.
  int32_t ColonneEnX(int32_t AX, const TListKltDrawInfo& AInfo) const;
  // The row whose band holds AY, -1 when none.
  int32_t LigneEnY(int32_t AY, const TListKltDrawInfo& AInfo) const;
  // (-1, -1) outside the cells.
  TListCoord CelluleAuPoint(int32_t AX, int32_t AY, const TListKltDrawInfo& AInfo) const;
  // The furthest top-left that still shows the cell ACoord at the right or bottom edge.
  TListCoord MaxTopLeft(const TListCoord& ACoord, const TListKltDrawInfo& AInfo) const;

private:
  D& FD;
};

template <SourceDimensionsGrille D>
int32_t TGeometrieGrille<D>::PositionColonne(int32_t ACol, const TListKltDrawInfo& AInfo, bool AVisibleSeulement) const
{
  const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
  int32_t x = 0;
  if (ACol < FD.FixedCols()) {
    for (int32_t c = 0; c < ACol; ++c)
      x += FD.LargeurColonne(c) + LLigne;
  } else if (ACol < FD.LeftCol())
    return 0;
  else {
    x = AInfo.FixedBoundaryX;
    for (int32_t c = FD.LeftCol(); c < ACol; ++c)
      x += FD.LargeurColonne(c) + LLigne;
  }
  return (AVisibleSeulement && x > AInfo.ListBoundaryX) ? 0 : x;
}

template <SourceDimensionsGrille D>
int32_t TGeometrieGrille<D>::PositionLigne(int32_t ARow, const TListKltDrawInfo& AInfo, bool AVisibleSeulement) const
{
  const int32_t LLigne = AInfo.EffectiveVertLineWidth;
  const int32_t LFixes = FD.FixedRows();
  int32_t y = 0;
  if (ARow < LFixes) {
    for (int32_t r = 0; r < ARow; ++r)
      if (const int32_t h = FD.HauteurLigne(r); h > 0)
        y += h + LLigne;
  } else if (ARow < FD.TopRow())
    return 0;
  else {
    y = AInfo.FixedBoundaryY;
    for (int32_t r = FD.TopRow(); r < ARow; ++r)
      if (const int32_t h = r < LFixes ? FD.HauteurLigne(r) : FD.HauteurLigneDonnees(r); h > 0)
        y += h + LLigne;
  }
  return (AVisibleSeulement && y > AInfo.ListBoundaryY) ? 0 : y;
}

template <SourceDimensionsGrille D>
TRect TGeometrieGrille<D>::RectBoite(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, const TListKltDrawInfo& AInfo,
                                     bool AVisibleSeulement) const
{
  if (ARight < ALeft || ABottom < ATop)
    return TRect{};
  if (AVisibleSeulement) {
    const int32_t LDerniereColonne = AInfo.GetIndexCol(pcLeftCenter, vComplete);
    const int32_t LDerniereLigne = AInfo.GetIndexRow(plTopFixedCenter, vComplete);
    if (ALeft > LDerniereColonne + 1 || ATop > LDerniereLigne + 1)
      return TRect{};
    if (ALeft >= FD.FixedCols() && ALeft < FD.LeftCol()) {
      if (ARight < FD.LeftCol())
        return TRect{};
      ALeft = FD.LeftCol();
    }
    if (ATop >= FD.FixedRows() && ATop < FD.TopRow()) {
      if (ABottom < FD.TopRow())
        return TRect{};
      ATop = FD.TopRow();
    }
    if (ARight > LDerniereColonne && ARight >= FD.FixedCols()) {
      const int32_t LSuivante = LDerniereColonne + 1;
      ARight =
        (LSuivante < FD.ColCount() && PositionColonne(LSuivante, AInfo, false) <= AInfo.ListBoundaryX) ? LSuivante : LDerniereColonne;
    }
    if (ABottom > LDerniereLigne && ABottom >= FD.FixedRows()) {
      const int32_t LSuivante = LDerniereLigne + 1;
      ABottom = (LSuivante < FD.RowCount() && PositionLigne(LSuivante, AInfo, false) <= AInfo.ListBoundaryY) ? LSuivante : LDerniereLigne;
    }
  }
  // A single cell walks its column and its row once.
  const int32_t LGauche = PositionColonne(ALeft, AInfo, AVisibleSeulement);
  const int32_t LHaut = PositionLigne(ATop, AInfo, AVisibleSeulement);
  const int32_t LDroite = ARight == ALeft ? LGauche : PositionColonne(ARight, AInfo, AVisibleSeulement);
  const int32_t LBas = ABottom == ATop ? LHaut : PositionLigne(ABottom, AInfo, AVisibleSeulement);
  TRect LRect{LGauche, LHaut, LDroite + FD.LargeurColonne(ARight), LBas + FD.HauteurLigne(ABottom)};
  if (AVisibleSeulement) {
    LRect.Right = std::min(LRect.Right, AInfo.ListWidth);
    LRect.Bottom = std::min(LRect.Bottom, AInfo.ListHeight);
  }
  return LRect;
}

template <SourceDimensionsGrille D>
int32_t TGeometrieGrille<D>::ColonneEnX(int32_t AX, const TListKltDrawInfo& AInfo) const
{
  if (AX < 0 || AX > AInfo.ListBoundaryX)
    return -1;
  const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
  const bool LFixe = AX < AInfo.FixedBoundaryX;
  int32_t x = LFixe ? 0 : AInfo.FixedBoundaryX;
  const int32_t LFin = LFixe ? FD.FixedCols() : FD.ColCount();
  for (int32_t c = LFixe ? 0 : FD.LeftCol(); c < LFin; ++c)
    if ((x += FD.LargeurColonne(c) + LLigne) > AX)
      return c;
  return -1;
}

template <SourceDimensionsGrille D>
int32_t TGeometrieGrille<D>::LigneEnY(int32_t AY, const TListKltDrawInfo& AInfo) const
{
  if (AY < 0 || AY > AInfo.ListHeight)
    return -1;
  const int32_t LLigne = AInfo.EffectiveVertLineWidth;
  if (AY < AInfo.FixedBoundaryY) {
    int32_t y = 0;
    for (int32_t r = 0; r < FD.FixedRows(); ++r) {
      const int32_t h = FD.HauteurLigne(r);
      if (h == 0)
        continue;
      y += h + LLigne;
      if (AY < y)
        return r;
    }
    return -1;
  }
  int32_t y = AInfo.FixedBoundaryY;
  for (int32_t r = FD.TopRow(); r < FD.RowCount(); ++r) {
    const int32_t h = FD.HauteurLigne(r);
    if (h == 0)
      continue;
    y += h + LLigne;
    if (AY < y)
      return r;
    if (y > AInfo.ListHeight)
      break;
  }
  return -1;
}

template <SourceDimensionsGrille D>
TListCoord TGeometrieGrille<D>::CelluleAuPoint(int32_t AX, int32_t AY, const TListKltDrawInfo& AInfo) const
{
  const int32_t LCol = ColonneEnX(AX, AInfo);
  const int32_t LRow = AY <= AInfo.ListBoundaryY ? LigneEnY(AY, AInfo) : -1;
  if (LCol < 0 || LRow < 0)
    return TListCoord{-1, -1};
  return TListCoord{LCol, LRow};
}

template <SourceDimensionsGrille D>
TListCoord TGeometrieGrille<D>::MaxTopLeft(const TListCoord& ACoord, const TListKltDrawInfo& AInfo) const
{
  TListCoord LResultat = ACoord;
  if (ACoord.X >= FD.FixedCols()) {
    const int32_t LLigne = AInfo.EffectiveHorzLineWidth;
    int32_t LPlace = AInfo.ListWidth - AInfo.FSumFixedRight + LLigne;
    for (int32_t c = ACoord.X; c >= FD.FixedCols(); --c) {
      LPlace -= FD.LargeurColonne(c) + LLigne;
      if (LPlace < AInfo.FixedBoundaryX)
        break;
      LResultat.X = c;
    }
  }
  if (ACoord.Y >= FD.FixedRows()) {
    const int32_t LLigne = AInfo.EffectiveVertLineWidth;
    int32_t LPlace = AInfo.ListHeight - AInfo.FSumFixedBottom + LLigne;
    for (int32_t r = ACoord.Y; r >= FD.FixedRows(); --r) {
      const int32_t h = FD.HauteurLigne(r);
      if (h == 0)
        continue;
      LPlace -= h + LLigne;
      if (LPlace < AInfo.FixedBoundaryY)
        break;
      LResultat.Y = r;
    }
  }
  return LResultat;
}
