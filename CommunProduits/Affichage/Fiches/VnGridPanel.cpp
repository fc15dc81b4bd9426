/*
 * Draws, when asked, a separator-coloured frame around the cells of each placed control before the
 * platform's own grid painting. Paint takes each rectangle from CellRectControle, which realigns
 * the panel before reading cell sizes, and skips the empty ones.
 */
#include "CommunProduits/Affichage/Fiches/VnGridPanel.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

TVnCustomGridPanel::TVnCustomGridPanel(TComponent* AOwner) : TPanneauSkinnable<TGridPanel>(AOwner)
{
  SetColor(CouleurFondPanneau());
  AppliquerDefautsPanneauSkin(*this);
}

void TVnCustomGridPanel::SetDrawBorders(bool A)
{
  FDrawBorders = A;
  Invalidate();
}

TRect TVnCustomGridPanel::CellRectControle(const TControlItem& AItem)
{
  const auto& LColonnes = ColumnCollection();
  const auto& LLignes = RowCollection();
  // Must come before the collections are indexed below: a negative or too large position gives an
  // empty rectangle.
  if (AItem.Column < 0 || AItem.Row < 0 || static_cast<size_t>(AItem.Column) >= LColonnes.size() ||
      static_cast<size_t>(AItem.Row) >= LLignes.size())
    return {};
  if (LColonnes[static_cast<size_t>(AItem.Column)].Value == 0 || LLignes[static_cast<size_t>(AItem.Row)].Value == 0)
    return {};
  Realign();
  TRect r = CellRect(AItem.Column, AItem.Row);
  // The span is cut at the grid's edge: with 3 columns, Column 1 and ColumnSpan 5 end at 3, so
  // only column 2 is added. A span of 0 counts as 1.
  const int LFinColonne = std::min(static_cast<int>(LColonnes.size()), AItem.Column + std::max(1, AItem.ColumnSpan));
  const int LFinLigne = std::min(static_cast<int>(LLignes.size()), AItem.Row + std::max(1, AItem.RowSpan));
  for (int i = AItem.Column + 1; i < LFinColonne; ++i)
    r.Right += CellRect(i, AItem.Row).Width();
  for (int j = AItem.Row + 1; j < LFinLigne; ++j)
    r.Bottom += CellRect(AItem.Column, j).Height();
  if (AItem.Column > 0)
    --r.Left;
  if (AItem.Row > 0)
    --r.Top;
  return r;
}

void TVnCustomGridPanel::Paint()
{
  if (FDrawBorders) {
    TCanvas& c = Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(CouleurSeparateur());
    for (const TControlItem& i : ControlCollection()) {
      const TRect r = CellRectControle(i);
      if (!r.IsEmpty())
        c.FrameRect(r);
    }
  }
  TGridPanel::Paint();
  DessinerContourConception(*this);
}
