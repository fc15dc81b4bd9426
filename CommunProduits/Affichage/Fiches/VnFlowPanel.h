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

// The skin binding of the flow and grid panels: the binding object with ISkinnable delegated to it,
// the skin taken before the first paint and when the panel is placed outside loading.
template <class TPanneau>
class TPanneauSkinnable : public TPanneau, public TSkinnableDelegue
{
public:
  explicit TPanneauSkinnable(TComponent* AOwner) : TPanneau(AOwner)
  {
    FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TPanneauSkinnable::InitialiserSkinData));
  }

  TVnCustomSkinnable* VnSkinInformations() const { return FSkinnable.get(); }
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return TPanneau::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TPanneau::_AddRef(); }
  int32_t _Release() override { return TPanneau::_Release(); }

  void SetParent(TWinControl* AParent) override
  {
    TPanneau::SetParent(AParent);
    const TComponentState e = this->GetComponentState();
    if (AParent && !e.Contient(csLoading) && !e.Contient(csReading) && !e.Contient(csDestroying))
      FSkinnable->InitSiNecessaire();
  }

protected:
  // Told when the skin data arrives; nothing here.
  virtual void InitialiserSkinData(TVnSkinData* ASkinData) {}
  void PeindreFond(TCanvas& ACanvas) override
  {
    FSkinnable->InitSiNecessaire();
    TPanneau::PeindreFond(ACanvas);
  }
};

class TVnCustomFlowPanel : public TPanneauSkinnable<TFlowPanel>
{
  VN_CLASSE(TVnCustomFlowPanel, TPanneauSkinnable<TFlowPanel>, ISkinnable)
public:
  explicit TVnCustomFlowPanel(TComponent* AOwner = nullptr);

protected:
  void Paint() override;
};

class TVnFlowPanel : public TVnCustomFlowPanel
{
  VN_CLASSE(TVnFlowPanel, TVnCustomFlowPanel)
public:
  explicit TVnFlowPanel(TComponent* AOwner = nullptr) : TVnCustomFlowPanel(AOwner) {}
};
