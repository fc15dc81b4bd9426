#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

void AppliquerDefautsPanneauSkin(TCustomPanel& APanneau)
{
  TFont LPolice = APanneau.GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  APanneau.SetFont(LPolice);
  APanneau.SetBevelOuter(bvNone);
  APanneau.SetBevelInner(bvNone);
  APanneau.SetBevelWidth(1);
  APanneau.SetBorderWidth(0);
  APanneau.SetParentFont(false);
  APanneau.SetShowCaption(false);
  APanneau.SetParentColor(true);
}

void DessinerContourConception(TCustomPanel& APanneau)
{
  if (!APanneau.GetComponentState().Contient(csDesigning))
    return;
  TCanvas& c = APanneau.Canvas();
  c.Pen().SetStyle(psDash);
  c.Pen().SetColor(clGrayText);
  c.Brush().SetStyle(bsClear);
  const TRect r = APanneau.GetClientRect();
  c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  c.Pen().SetStyle(psSolid);
}

namespace
{
bool EnChargement(const TComponent& AComposant)
{
  const TComponentState e = AComposant.GetComponentState();
  return e.Contient(csLoading) || e.Contient(csReading) || e.Contient(csDestroying);
}
}  // namespace

TVnCustomFlowPanel::TVnCustomFlowPanel(TComponent* AOwner) : TFlowPanel(AOwner)
{
  FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
  FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TVnCustomFlowPanel::InitialiserSkinData));
  AppliquerDefautsPanneauSkin(*this);
}

TVnCustomFlowPanel::~TVnCustomFlowPanel() = default;

void TVnCustomFlowPanel::SetParent(TWinControl* AParent)
{
  TFlowPanel::SetParent(AParent);
  if (AParent && !EnChargement(*this))
    FSkinnable->InitSiNecessaire();
}

void TVnCustomFlowPanel::PeindreFond(TCanvas& ACanvas)
{
  FSkinnable->InitSiNecessaire();
  TFlowPanel::PeindreFond(ACanvas);
}

void TVnCustomFlowPanel::Paint()
{
  TFlowPanel::Paint();
  DessinerContourConception(*this);
}
