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

#include <memory>

#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "Plateforme/Vcl/ExtCtrls.h"

class TVnCustomGridPanel : public TGridPanel, public ISkinnable
{
  VN_CLASSE(TVnCustomGridPanel, TGridPanel, ISkinnable)
public:
  explicit TVnCustomGridPanel(TComponent* AOwner = nullptr);
  ~TVnCustomGridPanel() override;

  bool GetDrawBorders() const { return FDrawBorders; }
  void SetDrawBorders(bool A);
  // The rectangle of the control's cells in the client area, the panel aligned first; empty when
  // its column or its row has a size of 0. It reaches one pixel over a neighbour on the left and
  // above, so that two frames share their line.
  TRect CellRectControle(const TControlItem& AItem);

  TVnCustomSkinnable* VnSkinInformations() const { return FSkinnable.get(); }
  // ISkinnable
  TVnSkinData* GetVnSkinData() override { return FSkinnable->GetVnSkinData(); }
  void SetVnSkinData(TVnSkinData* ASkinData) override { FSkinnable->SetVnSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable->IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable->GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData A) override { FSkinnable->SetOnInitialiseSkinData(A); }
  bool GetUseSkinFont() override { return FSkinnable->GetUseSkinFont(); }
  void SetUseSkinFont(bool A) override { FSkinnable->SetUseSkinFont(A); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable->ResetSkinData(ATraiteControleFils); }

  void SetParent(TWinControl* AParent) override;

protected:
  // Told when the skin data arrives; nothing here.
  virtual void InitialiserSkinData(TVnSkinData* ASkinData) {}
  void PeindreFond(TCanvas& ACanvas) override;
  void Paint() override;

private:
  std::unique_ptr<TVnCustomSkinnable> FSkinnable;
  bool FDrawBorders = false;
};

class TVnGridPanel : public TVnCustomGridPanel
{
  VN_CLASSE(TVnGridPanel, TVnCustomGridPanel)
public:
  explicit TVnGridPanel(TComponent* AOwner = nullptr) : TVnCustomGridPanel(AOwner) {}
};
