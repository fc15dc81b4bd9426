#pragma once

#include <vector>
// Base of the local implementations of invocable services: once constructed, the object
// publishes the proxies of the services it implements in a registry (DeclarerProxies), each
// with the object as its implementation.
//
//   class TServiceCalcul : public TServiceInvocable, public IServiceCalcul {
//     VN_CLASSE(TServiceCalcul, TServiceInvocable, IServiceCalcul)
//   public:
//     using TServiceInvocable::TServiceInvocable;
//     void DeclarerProxies() override {
//       AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalcul>(), 128, false, nullptr));
//     }
//     int32_t Additionner(int32_t A, int32_t B) override { return A + B; }
//   };
//   Creer<TServiceCalcul>(&LListe);   // lives as long as its proxy stays registered

#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"

class TServiceInvocable : public TObjetInterfacable
{
  VN_CLASSE(TServiceInvocable, TObjetInterfacable)
public:
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies) : TObjetInterfacable(true), FListeProxies(AListeProxies) {}
  void AfterConstruction() override;

protected:
  virtual void DeclarerProxies() = 0;
  void AjouterProxy(IProxyServiceInvocable* AProxy);
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

private:
  TListeProxiesServicesInvocables* FListeProxies;  // weak: the registry outlives its services
  std::vector<IPtr<IProxyServiceInvocable>>* FProxiesDeclares = nullptr;  // while DeclarerProxies runs
};
