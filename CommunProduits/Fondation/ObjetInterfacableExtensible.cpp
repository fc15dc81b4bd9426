#include "CommunProduits/Fondation/ObjetInterfacableExtensible.h"

TAccesseurInterfaceDeleguee::TAccesseurInterfaceDeleguee(IInterface* AInterfaceDeleguee, IAvecConteneur* ADelegue)
    : TObjetInterfacable(true), FInterfaceDeleguee(AInterfaceDeleguee), FDelegue(ADelegue)
{}

TAccesseurInterfaceDeleguee::~TAccesseurInterfaceDeleguee()
{
  // Detaches the delegate: its references leave the container, which is already being
  // destroyed, and the delegate frees itself when nobody else holds it.
  IPtr<IAvecConteneur> LDelegue(FDelegue);
  if (LDelegue)
    LDelegue->SetConteneur(nullptr, false);
}

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() { FInterfacesDeleguees.reset(); }

bool TObjetInterfacableExtensible::AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue)
{
  IPtr<IInterface> LInterface;
  if (!ADelegue || ADelegue->QueryInterface(AIID, LInterface.Sortie()) != S_OK || !LInterface)
    return false;
  if (!FInterfacesDeleguees)
    FInterfacesDeleguees = std::make_unique<TDictionnaire>();
  else if (FInterfacesDeleguees->contains(AIID))
    return false;
  ADelegue->SetConteneur(InterfaceDeBase(this), true);
  IPtr<TAccesseurInterfaceDeleguee> LAccesseur(Creer<TAccesseurInterfaceDeleguee>(LInterface.get(), ADelegue.get()));
  FInterfacesDeleguees->emplace(AIID, LAccesseur);
  return true;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& AIID, void** AObj)
{
  if (TObjetInterfacable::ChercherInterface(AIID, AObj))
    return true;
  if (FInterfacesDeleguees) {
    auto LIt = FInterfacesDeleguees->find(AIID);
    if (LIt != FInterfacesDeleguees->end()) {
      IInterface* LInterface = LIt->second->InterfaceDeleguee();
      LInterface->_AddRef();
      *AObj = LInterface;
      return true;
    }
  }
  return false;
}
