/*
 * Hands a skin data object down a tree of controls and finds one by climbing it.
 * TVnCustomSkinnable keeps the pointer for one control; its setter passes each change to the
 * children through TOutilSkinnable, and Init takes the object of the nearest initialised parent.
 */
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"

TJeuxCouleurs JeuCouleursParDefaut()
{
  for (const TJeuxCouleurs& LJeu : ListeJeuxCouleurs())
    if (LJeu.Nom == NomJeuCouleursNeutre)
      return LJeu;
  return {};
}

TVnSkinData::TVnSkinData(TComponent* AOwner) : TComponent(AOwner)
{
  FJeuCouleurs = JeuCouleursParDefaut();
  FJeuCouleurs2 = FJeuCouleurs;
  FJeuCouleurs3 = FJeuCouleurs;
}

void TVnCustomSkinnable::SetVnSkinData(TVnSkinData* ASkinData)
{
  if (ASkinData == FVnSkinData)
    return;
  FVnSkinData = ASkinData;
  TOutilSkinnable::DiffuserSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData)
    FOnInitialiseSkinData(ASkinData);
}

bool TVnCustomSkinnable::IsInitialized() const
{
  // At design time the answer is true even with no skin data, so true does not guarantee a
  // pointer.
  if (FControl && FControl->GetComponentState().Contient(csDesigning))
    return true;
  return FVnSkinData != nullptr;
}

bool TVnCustomSkinnable::Init()
{
  TVnSkinData* LSkinData = nullptr;
  if (!TOutilSkinnable::TrouverSkinData(FControl, LSkinData))
    return false;
  SetVnSkinData(LSkinData);
  return true;
}

void TVnCustomSkinnable::InitSiNecessaire()
{
  if (!IsInitialized())
    (void)Init();
}

void TVnCustomSkinnable::ResetSkinData(bool ATraiteControleFils)
{
  // Going through the setter clears the children as well; the other branch forgets only this
  // control's pointer.
  if (ATraiteControleFils)
    SetVnSkinData(nullptr);
  else
    FVnSkinData = nullptr;
}

ISkinnable* TOutilSkinnable::Skinnable(TControl* AControl) { return dynamic_cast<ISkinnable*>(AControl); }

bool TOutilSkinnable::TrouverSkinData(const TControl* AControl, TVnSkinData*& ASkinData)
{
  ASkinData = nullptr;
  for (TWinControl* p = AControl ? AControl->GetParent() : nullptr; p; p = p->GetParent()) {
    ISkinnable* s = Skinnable(p);
    if (s && s->IsInitialized()) {
      ASkinData = s->GetVnSkinData();
      return true;
    }
  }
  return false;
}

void TOutilSkinnable::DiffuserSkinData(TControl* AControl, TVnSkinData* ASkinData)
{
  auto* LConteneur = dynamic_cast<TWinControl*>(AControl);
  if (!LConteneur)
    return;
  for (int i = 0; i < LConteneur->ControlCount(); ++i) {
    TControl* c = LConteneur->Controls(i);
    if (ISkinnable* s = Skinnable(c)) {
      if (!c->EnDestruction())
        s->SetVnSkinData(ASkinData);
    } else {
      // A child that is not skinnable is crossed, so that skinnable controls deeper inside it are
      // still reached.
      DiffuserSkinData(c, ASkinData);
    }
  }
}
