#pragma once
// The platform's flow panel with the toolkit's skin defaults: no bevel nor border, the default
// skin font, the parent's colour, no platform caption, and the skin of the nearest skinned
// ancestor taken before its first painting or when it is placed.
//
//   auto* LFlux = Creer<TVnFlowPanel>(LFiche);
//   LFlux->SetParent(LFiche);
//   LFlux->SetFlowStyle(fsLeftRightTopBottom);
//
// Main thread only.

#include <memory>

#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "Plateforme/Vcl/ExtCtrls.h"

// The defaults that the toolkit's flow and grid panels share (the grid panel then takes the
// panel background instead of its parent's colour).
void AppliquerDefautsPanneauSkin(TCustomPanel& APanneau);
// The dashed outline around the client area that shows an empty panel at design time.
void DessinerContourConception(TCustomPanel& APanneau);

class TVnCustomFlowPanel : public TFlowPanel, public ISkinnable
{
  VN_CLASSE(TVnCustomFlowPanel, TFlowPanel, ISkinnable)
public:
  explicit TVnCustomFlowPanel(TComponent* AOwner = nullptr);
  ~TVnCustomFlowPanel() override;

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
};

class TVnFlowPanel : public TVnCustomFlowPanel
{
  VN_CLASSE(TVnFlowPanel, TVnCustomFlowPanel)
public:
  explicit TVnFlowPanel(TComponent* AOwner = nullptr) : TVnCustomFlowPanel(AOwner) {}
};
