/*
 * Gives the toolkit's panels their common look and adds a design-time outline to the flow panel.
 * The constructor applies the defaults once the skin binding of the base class exists, and
 * painting draws the outline after the platform's own painting.
 */
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

void AppliquerDefautsPanneauSkin(TCustomPanel& APanneau)
{
  // The font is changed on a copy, so it must be set back.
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
  // Nothing is drawn at run time.
  if (!APanneau.GetComponentState().Contient(csDesigning))
    return;
  TCanvas& c = APanneau.Canvas();
  c.Pen().SetStyle(psDash);
  c.Pen().SetColor(clGrayText);
  c.Brush().SetStyle(bsClear);
  const TRect r = APanneau.GetClientRect();
  c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  // The canvas is shared with later painting, so the dashed pen does not stay set.
  c.Pen().SetStyle(psSolid);
}

TVnCustomFlowPanel::TVnCustomFlowPanel(TComponent* AOwner) : TPanneauSkinnable<TFlowPanel>(AOwner) { AppliquerDefautsPanneauSkin(*this); }

void TVnCustomFlowPanel::Paint()
{
  TFlowPanel::Paint();
  DessinerContourConception(*this);
}
