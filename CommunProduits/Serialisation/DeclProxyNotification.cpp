#include "CommunProduits/Serialisation/DeclProxyNotification.h"

void TDeclProxyNotification::DeclarerProxy(const IPtr<IProxyServiceInvocable>& AProxy)
{
  AProxy->SetInvocateur(FInvocateurService);
  FGestInvocateursCS->AjouterProxy(AProxy, apiInvocateurDelencheProxy);
}
