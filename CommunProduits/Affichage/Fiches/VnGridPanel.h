#pragma once
// The platform's grid panel with the toolkit's skin defaults (see VnFlowPanel.h), on the panel
// background, and optional borders: a frame in the separator colour around the cells of every
// control, neighbouring frames sharing their line.
//
//   auto* LGrille = Creer<TVnGridPanel>(LFiche);
//   LGrille->SetParent(LFiche);
//   LGrille->SetDrawBorders(true);
//   LGrille->PlacerControle(LTitre, 0, 0, 2);      // over two columns
//   AjusterGridPanelComplet(LGrille);              // sizes from the controls (UtilitaireCP_Affichage.h)
//
// Main thread only.

#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"

class TVnCustomGridPanel : public TPanneauSkinnable<TGridPanel>
{
  VN_CLASSE(TVnCustomGridPanel, TPanneauSkinnable<TGridPanel>, ISkinnable)
public:
  explicit TVnCustomGridPanel(TComponent* AOwner = nullptr);

  bool GetDrawBorders() const { return FDrawBorders; }
  void SetDrawBorders(bool A);
  // The rectangle of the control's cells in the client area, the panel aligned first; empty when
  // its column or its row has a size of 0. It reaches one pixel over a neighbour on the left and
  // above, so that two frames share their line.
  TRect CellRectControle(const TControlItem& AItem);

protected:
  void Paint() override;

private:
  bool FDrawBorders = false;
};

class TVnGridPanel : public TVnCustomGridPanel
{
  VN_CLASSE(TVnGridPanel, TVnCustomGridPanel)
public:
  explicit TVnGridPanel(TComponent* AOwner = nullptr) : TVnCustomGridPanel(AOwner) {}
};
