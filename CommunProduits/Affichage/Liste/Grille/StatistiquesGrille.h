#pragma once
// The grid's side of the column statistics: a column's cells captured once for the statistics
// pages, and the selected cells handed to the open sheet. The grid inherits this part of its
// surface; it answers through ISourceStatistiquesGrille, which its constructor binds.

#include <cstdint>
#include <span>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

class TAbstractInfoColonneBase;

// What the statistics ask of the grid.
class ISourceStatistiquesGrille
{
public:
  // The grid index of the shown column, -1 when the column is not shown.
  virtual int32_t PositionColonne(const TAbstractInfoColonneBase* AColonne) = 0;
  // The record of every row of column ACol, fixed rows first (empty ones), their texts captured.
  virtual const std::vector<TypeInfosCell>& CollecterColonne(int32_t ACol) = 0;
  virtual int32_t LignesFixes() = 0;
  virtual int32_t NombreColonnes() = 0;
  // The grid rows of the selected data rows, ascending; the selected cells in reading order.
  virtual std::vector<int32_t> LignesSelectionnees() = 0;
  virtual std::vector<TListCoord> CellulesSelectionnees() = 0;
  // The records of these cells, their texts captured.
  virtual std::vector<TypeInfosCell> InfosCellules(std::span<const TListCoord> ACellules) = 0;
  // The panel shows the sheet, and takes its cells.
  virtual bool ModeTableur() = 0;
  virtual void TransmettreCellules(std::vector<TypeInfosCell>&& ACellules) = 0;

protected:
  ~ISourceStatistiquesGrille() = default;
};

class TStatistiquesGrille
{
public:
  // The kind most cells show; empty texts and unfilled records do not count, dwDefault when
  // nothing is left.
  static TypeDrawCell TypeCelluleDominant(std::span<const TypeInfosCell> ACellules);
  // The column's data cells kept in the column for the statistics pages, captured only when it
  // holds none yet; false for a column the grid does not show.
  bool PreparerStatistiquesColonne(TAbstractInfoColonneBase* AColonne);
  // In the sheet, the selected rows' cells, then the selected cells, go to the panel.
  void TransmettreSelectionStatistiques();
  // Those cells' positions: every column of each selected row, then the selected cells.
  static std::vector<TListCoord> PositionsSelection(int32_t AColonnes, std::span<const int32_t> ALignes,
                                                    std::span<const TListCoord> ACellules);

protected:
  explicit TStatistiquesGrille(ISourceStatistiquesGrille& ASource) : FSourceStatistiques(ASource) {}
  ~TStatistiquesGrille() = default;

private:
  ISourceStatistiquesGrille& FSourceStatistiques;
};
