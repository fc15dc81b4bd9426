#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"

namespace
{

IPtr<IInterface> InterfaceDuService(const IPtr<IProxyServiceInvocable>& AProxy)
{
  IPtr<IInterface> LInterface;
  AProxy->QueryInterface(AProxy->GetGuidService(), LInterface.Sortie());
  return LInterface;
}

}  // namespace

IPtr<TObjInvocateurMultipleInterface> TGestionnaireInvocateursMultiplesCS::InvocateurDe(const IPtr<IProxyServiceInvocable>& AProxy)
{
  IPtr<IAvecInfoServiceInvocable> LAvecInfo = Comme<IAvecInfoServiceInvocable>(IPtr<IInterface>(AProxy.get()));
  return GetInvocateurParInfo(LAvecInfo->GetInfoServiceInvocable());
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc)
{
  FListeProxies.AjouterProxy(AProxy);
  Associer(AProxy, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::Associer(const IPtr<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssoc)
{
  IPtr<TObjInvocateurMultipleInterface> LInvocateur = InvocateurDe(AProxy);
  if (AAssoc == apiProxyDelencheInvocateur)
    AProxy->SetImplementation(LInvocateur->GetInvocateurMultiple());
  else
    LInvocateur->Abonner(InterfaceDuService(AProxy), false);
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(const IPtr<IProxyServiceInvocable>& AProxy)
{
  if (AProxy->GetImplementation())
    AProxy->SetImplementation(nullptr);
  else
    InvocateurDe(AProxy)->Desabonner(InterfaceDuService(AProxy));
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies()
{
  for (const auto& LProxy : FListeProxies.TableauProxies(-1))
    Dissocier(LProxy);
  FListeProxies.Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre,
                                                         TypeAssocProxyInvocateurMultiple AAssoc)
{
  for (const auto& LProxy : AAutre.TableauProxies(-1))
    Associer(LProxy, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AAutre)
{
  for (const auto& LProxy : AAutre.TableauProxies(-1))
    Dissocier(LProxy);
}
