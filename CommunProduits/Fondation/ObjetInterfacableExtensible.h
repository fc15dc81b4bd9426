#pragma once
// An object to which further objects can be attached under interface GUIDs (delegated
// interfaces): a query for such a GUID returns the attached object's interface.

#include <memory>
#include <unordered_map>

#include "CommunProduits/Fondation/InterfaceExtensible.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct IAccesseurInterfaceDeleguee : IInterface
{
  VN_IID(IAccesseurInterfaceDeleguee, "{2C8AF4CB-1AD6-4584-BD02-679AFE2DB6FF}");
  virtual IPtr<IInterface> GetInterfaceDeleguee() = 0;
};

class TAccesseurInterfaceDeleguee : public TObjetInterfacable, public IAccesseurInterfaceDeleguee
{
  VN_CLASSE(TAccesseurInterfaceDeleguee, TObjetInterfacable, IAccesseurInterfaceDeleguee)
public:
  TAccesseurInterfaceDeleguee(IInterface* AInterfaceDeleguee, IAvecConteneur* ADelegue);
  ~TAccesseurInterfaceDeleguee() override;
  IPtr<IInterface> GetInterfaceDeleguee() override { return IPtr<IInterface>(FInterfaceDeleguee); }
  // The delegated interface, not counted.
  IInterface* InterfaceDeleguee() const { return FInterfaceDeleguee; }

private:
  IInterface* FInterfaceDeleguee;  // weak
  IAvecConteneur* FDelegue;  // weak
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible
{
  VN_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable, IInterfaceExtensible)
public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  bool AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue) override;

protected:
  [[nodiscard]] bool ChercherInterface(const TGUID& AIID, void** AObj) override;

private:
  using TDictionnaire = std::unordered_map<TGUID, IPtr<TAccesseurInterfaceDeleguee>>;
  std::unique_ptr<TDictionnaire> FInterfacesDeleguees;
};
