#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"

TVnSkinPanel* CreerPanneauNu(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, TAlign AAlign)
{
  auto* p = Creer<TVnSkinPanel>(AOwner);
  p->SetName(ANom);
  p->SetCaption("");
  p->SetBevelOuter(bvNone);
  p->SetAlign(AAlign);
  p->SetParent(AParent);
  return p;
}

TVnSkinPanel* CreerPanneauBoutons(TComponent* AOwner, TWinControl* AParent, int AHauteur, int AMarge)
{
  TVnSkinPanel* p = CreerPanneauNu(AOwner, nullptr, "PanelBoutons", alBottom);
  p->SetHeight(AHauteur);
  p->SetAlignWithMargins(true);
  p->Margins().Definir(AMarge, 0, AMarge, AMarge);
  p->SetParent(AParent);
  return p;
}
