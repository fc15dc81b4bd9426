/*
 * Moves the grid's drawing slot from one capture canvas to the next and back. EmpilerCapture and
 * LibererCanvasExport must pair like brackets, innermost first; the other methods pass through to
 * the innermost capture.
 */
#include "CommunProduits/Affichage/Liste/Grille/CapturesGrille.h"

TCanvasExportCSV& TCapturesGrille::EmpilerCapture(std::unique_ptr<TCanvasExportCSV> ACapture)
{
  // Taken before the move empties ACapture; the canvas stays at its address when the vector grows.
  TCanvasExportCSV& LRes = *ACapture;
  FCapturesExport.emplace_back(std::move(ACapture), FCanvasExport);
  FCanvasExport = &LRes;
  return LRes;
}

void TCapturesGrille::LibererCanvasExport()
{
  if (FCapturesExport.empty())
    return;
  // Read before the pop destroys the pair holding it.
  FCanvasExport = FCapturesExport.back().second;
  FCapturesExport.pop_back();
}

void TCapturesGrille::PreparerCelluleExport(const TRect& ARect)
{
  if (TCanvasExportCSV* LCapture = CanvasExport())
    LCapture->PrepareNextCellExportCSV(ARect);
}

void TCapturesGrille::EtendreRectExport(const TRect& ARect)
{
  if (TCanvasExportCSV* LCapture = CanvasExport())
    LCapture->UpdateRect(ARect);
}

int32_t TCapturesGrille::LargeurExport() const { return CanvasExport() ? CanvasExport()->GetWidth() : 0; }

const TBitmap* TCapturesGrille::ImageExport() const { return CanvasExport() ? CanvasExport()->GetGraphic() : nullptr; }

std::string TCapturesGrille::TexteExport() const { return CanvasExport() ? CanvasExport()->GetTexte() : std::string(); }
