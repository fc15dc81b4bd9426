#pragma once
// The list grid's counts and sizes as the source of dimensions of its geometry.

#include "CommunProduits/Affichage/Liste/Grille/GeometrieGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/TaillesGrille.h"

class TDimensionsVarne
{
public:
  explicit TDimensionsVarne(TTaillesGrille& AGrille) : G(AGrille) {}
  int32_t ColCount() const { return G.ColCount(); }
  int32_t RowCount() const { return G.RowCount(); }
  int32_t FixedCols() const { return G.FixedCols(); }
  int32_t FixedRows() const { return G.FixedRows(); }
  int32_t LeftCol() const { return G.LeftCol(); }
  int32_t TopRow() const { return G.TopRow(); }
  int32_t LargeurColonne(int32_t ACol) const { return G.GetColWidths(ACol); }
  int32_t HauteurLigne(int32_t ARow) { return G.GetRowHeights(ARow); }
  int32_t HauteurLigneDonnees(int32_t ARow) { return G.HauteurLigneDonnees(ARow); }

private:
  TTaillesGrille& G;
};

// The geometry of the grid as it stands.
class TGeometrieVarne : private TDimensionsVarne, public TGeometrieGrille<TDimensionsVarne>
{
public:
  explicit TGeometrieVarne(TTaillesGrille& AGrille)
      : TDimensionsVarne(AGrille), TGeometrieGrille<TDimensionsVarne>(static_cast<TDimensionsVarne&>(*this))
  {}
};
