/*
 * Builds panels and dialog buttons, and restyles fonts. The creation functions set every property
 * first and the parent last, so that the parent receives a control already sized and aligned.
 */
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"

TVnSkinPanel* CreerPanneauNu(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, TAlign AAlign)
{
  auto* p = Creer<TVnSkinPanel>(AOwner);
  p->SetName(ANom);
  // Must follow SetName: in the VCL, naming a control can also make the name its caption.
  p->SetCaption("");
  p->SetBevelOuter(bvNone);
  p->SetAlign(AAlign);
  p->SetParent(AParent);
  return p;
}

TVnSkinPanel* CreerPanneauBoutons(TComponent* AOwner, TWinControl* AParent, int AHauteur, int AMarge)
{
  // Created without a parent, which is given only once height and margins are set.
  TVnSkinPanel* p = CreerPanneauNu(AOwner, nullptr, "PanelBoutons", alBottom);
  p->SetHeight(AHauteur);
  p->SetAlignWithMargins(true);
  p->Margins().Definir(AMarge, 0, AMarge, AMarge);
  p->SetParent(AParent);
  return p;
}

TVnButton* AjouterBoutonDialogue(TComponent* AOwner, TVnSkinPanel* APanneau, const std::string& ANom, const std::string& ACaption,
                                 int ALargeur, int AEcart)
{
  auto* b = Creer<TVnButton>(AOwner);
  b->SetName(ANom);
  b->SetCaption(ACaption);
  b->SetWidth(ALargeur);
  b->SetAlignWithMargins(true);
  b->Margins().Definir(AEcart, 0, 0, 0);
  b->SetAlign(alRight);
  b->SetParent(APanneau);
  return b;
}

void DefinirStylePolice(TControl* AControle, TFontStyles AStyle, TColor ACouleur)
{
  TFont LPolice;
  // Starting from a copy keeps the font's name and size.
  LPolice.Assign(AControle->GetFont());
  LPolice.SetStyle(AStyle);
  LPolice.SetColor(ACouleur);
  AControle->SetFont(LPolice);
}
