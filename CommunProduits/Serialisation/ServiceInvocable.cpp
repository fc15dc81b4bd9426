#include "CommunProduits/Serialisation/ServiceInvocable.h"

void TServiceInvocable::AfterConstruction()
{
  // The proxies are registered only once all of them are declared: a declaration that fails
  // leaves nothing in the registry holding the object, which Creer then frees once.
  std::vector<IPtr<IProxyServiceInvocable>> LProxies;
  FProxiesDeclares = &LProxies;
  try {
    DeclarerProxies();
  } catch (...) {
    FProxiesDeclares = nullptr;
    throw;
  }
  FProxiesDeclares = nullptr;
  TObjetInterfacable::AfterConstruction();
  // Keeps the object alive while the proxies that will hold it are registered.
  IPtr<IInterface> LGarde(static_cast<IInterface*>(static_cast<IAvecConteneur*>(this)));
  for (const IPtr<IProxyServiceInvocable>& LProxy : LProxies) {
    LProxy->SetImplementation(LGarde);
    FListeProxies->AjouterProxy(LProxy);
  }
}

void TServiceInvocable::AjouterProxy(IProxyServiceInvocable* AProxy)
{
  IPtr<IProxyServiceInvocable> LProxy(AProxy);
  if (FProxiesDeclares) {
    FProxiesDeclares->push_back(LProxy);
    return;
  }
  LProxy->SetImplementation(IPtr<IInterface>(static_cast<IInterface*>(static_cast<IAvecConteneur*>(this))));
  FListeProxies->AjouterProxy(LProxy);
}
