#pragma once
// Multicast invokers joined to the proxies of connected peers: a notification that a peer sends
// for a service is multicast to the local subscribers of its interface
// (apiProxyDelencheInvocateur), and a local multicast also goes out through a proxy to the peers
// (apiInvocateurDelencheProxy).

#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

enum TypeAssocProxyInvocateurMultiple : uint8_t { apiProxyDelencheInvocateur, apiInvocateurDelencheProxy };

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples
{
public:
  TGestionnaireInvocateursMultiplesCS() : TGestionnaireInvocateursMultiples(geiAbandonner) {}
  ~TGestionnaireInvocateursMultiplesCS() { ViderListeProxies(); }

  void AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const { return FListeProxies.TableauProxies(ATypeDeClient); }
  TBytes InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes,
                         const IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes, const IPtr<IContexteSerialisation>& AContexte,
                         int32_t AAutorisations)
  {
    return FListeProxies.InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AGestionDonneesAnnexes, AContexte,
                                         AAutorisations);
  }
  void ViderListeProxies();
  // Associates here every proxy of the other manager (those whose options are not 0).
  void AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre, TypeAssocProxyInvocateurMultiple AAssoc);
  void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre);

private:
  void Associer(const IPtr<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
  void Dissocier(const IPtr<IProxyServiceInvocable>& AProxy);
  IPtr<TObjInvocateurMultipleInterface> InvocateurDe(const IPtr<IProxyServiceInvocable>& AProxy);

  TListeProxiesServicesInvocables FListeProxies;
};
