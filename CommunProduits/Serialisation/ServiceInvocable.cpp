#include "CommunProduits/Serialisation/ServiceInvocable.h"

void TServiceInvocable::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  // Keeps the object alive while it registers the proxies that will hold it.
  IPtr<IInterface> LGarde(static_cast<IInterface*>(static_cast<IAvecConteneur*>(this)));
  DeclarerProxies();
}

void TServiceInvocable::AjouterProxy(IProxyServiceInvocable* AProxy)
{
  IPtr<IProxyServiceInvocable> LProxy(AProxy);
  LProxy->SetImplementation(IPtr<IInterface>(static_cast<IInterface*>(static_cast<IAvecConteneur*>(this))));
  FListeProxies->AjouterProxy(LProxy);
}
