#pragma once
// The layout of one table block: the grid of its rows and cells with their spans, the column
// widths found from the contents and the declared widths, fitted into the table's width, the
// row heights, the cells' places, and the drawing of the cells and of the table and cell frames.
// The document's table routine drives it; the cells' contents are laid out by the document.
// Coordinates inside the manager are relative to the table's content rectangle.

#include <vector>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"

class TTableManager
{
public:
  using TypeTableLayout = ::TypeTableLayout;

  struct TypeCellSizes
  {
    TSize OrigSize{};  // natural size
    TSize FinalSize{};  // size used for drawing
    THtmlBlock* Block = nullptr;  // weak: the cell, nil for a position covered by a span or left empty
  };

  explicit TTableManager(THtmlBlock* ATable);
  ~TTableManager();

  bool CalcLayout(const TRect& AArea, TRect& APosition);
  bool DrawLayout(const TRect& AArea, TRect& APosition);
  // The area's width differs from the last calculation's.
  bool ContextChanged(const TRect& AArea) const { return AArea.Width() != FLastContextArea.Width(); }
  int32_t AfterTable(TRect& APosition);
  TSize MeasureCell(int32_t AAvailable, int ARow, int ACol, bool AFinal);
  int32_t ComputeColWidths(bool AFinal);
  void ComputeRowHeights();
  void CollapseColumns();
  void ExpandColumns();
  void ClearSpanWidths();
  // Cell spacing: separates columns and rows and frames the grid.
  int32_t Spacing() const;

  TRect FLastContextArea{};
  std::vector<std::vector<TypeCellSizes>> Cells;
  int MaxCols = 0, MaxRows = 0;
  std::vector<int32_t> ColFixedWidth, ColPerCentWidth, CellWPaddings;
  TypeTableLayout Layout = tlFixed;
  int SizePxColCnt = 0, SizePerCentColCnt = 0, NoSizeDefinedColCnt = 0;
  int32_t ReservedWidth = 0;
  THtmlBlock* Table = nullptr;  // weak: the owner
  TCanvas* Canvas = nullptr;  // weak: the document's, set before each pass
  TSize TableSize{};
  int32_t WidthOrigine = 0, WidthFinal = 0;
  TRect CaptionCalcRect{};
  std::vector<int32_t> CacheColWidths, CacheRowHeights, CacheTops, CacheLefts;

private:
  // The grid's construction, in its order: rows read, column then row spans widened, empty
  // columns removed, declared widths read.
  void ConstruireGrille();
  void LireLignes();
  int PlusLongueLigne() const;
  void EtendreColSpans();
  void EtendreRowSpans();
  void RetirerColonnesVides();
  void LireLargeursDeclarees();
  THtmlDocument& Document() const { return *Table->FDocument; }
  bool CoupeDePage(int32_t ATop, int32_t AHauteur, const TRect& AArea, bool& AArret);
};
