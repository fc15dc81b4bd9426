#pragma once
// The captures a grid paints into instead of its image: a stack, since a capture may run inside
// another (a handler asks for a cell's text while a column is measured). While one is under
// way, every paint of a cell records its text, width and picture in the innermost; freeing it
// gives back the capture slot it replaced. The grid inherits this part of its surface and makes
// the capture canvases, which measure with its font.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"

class TCapturesGrille
{
public:
  // The innermost capture, nil when none runs.
  TCanvasExportCSV* CanvasExport() const { return FCapturesExport.empty() ? nullptr : FCapturesExport.back().first.get(); }
  void LibererCanvasExport();
  // A cell starts in the innermost capture; its rectangle grows.
  void PreparerCelluleExport(const TRect& ARect);
  void EtendreRectExport(const TRect& ARect);
  // What the innermost capture recorded: 0, nil and empty without one.
  int32_t LargeurExport() const;
  const TBitmap* ImageExport() const;
  std::string TexteExport() const;

protected:
  TCapturesGrille() = default;
  ~TCapturesGrille() = default;
  // The capture becomes the innermost one and takes the capture slot.
  TCanvasExportCSV& EmpilerCapture(std::unique_ptr<TCanvasExportCSV> ACapture);

  // The slot every paint of a cell draws into when set: the innermost capture, or a canvas a
  // single cell's capture set for its run.
  TCanvas* FCanvasExport = nullptr;  // weak

private:
  // The captures under way, the innermost last, each with the slot it replaced (weak).
  std::vector<std::pair<std::unique_ptr<TCanvasExportCSV>, TCanvas*>> FCapturesExport;
};
