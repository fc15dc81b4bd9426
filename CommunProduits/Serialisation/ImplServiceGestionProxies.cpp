#include "CommunProduits/Serialisation/ImplServiceGestionProxies.h"

void TServiceGestionProxies::DeclarerProxies()
{
  AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceGestionProxies>(AutorisationsServiceGestionProxies),
                                                      OptionsProxyGestionProxies, false, FFormat));
}

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              IPtr<IGestionDonneesAnnexes>& AGestion, TypeTableauProxies& ATableauProxiesNotif)
{
  ATableauProxies = ListeProxies()->TableauProxies(static_cast<int32_t>(ATypeDeClient));
  AGestion = FFournisseurAnnexes ? FFournisseurAnnexes->GetGestionDonneesAnnexes() : nullptr;
  ATableauProxiesNotif = FGestionnaireCS ? FGestionnaireCS->TableauProxies(static_cast<int32_t>(ATypeDeClient)) : TypeTableauProxies{};
}

void RecupererProxiesDistants(TListeProxiesServicesInvocables& AListe, const IPtr<IInvocateurService>& AInvocateur,
                              TypeClasseFormatSerialisation AFormat, IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes,
                              TGestionnaireInvocateursMultiplesCS* AGestionnaireCS)
{
  AGestionDonneesAnnexes = nullptr;
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
    DecrireService<IServiceGestionProxies>(AutorisationsServiceGestionProxies), OptionsProxyGestionProxies, false, AFormat));
  LProxy->SetInvocateur(AInvocateur);
  IPtr<IInterface> LInterface;
  LProxy->QueryInterface(IServiceGestionProxies::IID, LInterface.Sortie());
  auto* LService = static_cast<IServiceGestionProxies*>(LInterface.get());
  TypeTableauProxies LProxies, LNotifications;
  LService->RecupererProxies(static_cast<uint32_t>(AInvocateur->GetTypeDeClient()), LProxies, AGestionDonneesAnnexes, LNotifications);
  for (const auto& LRecu : LProxies) {
    if (!LRecu)
      continue;
    if (AListe.ProxyRecense(LRecu->GetGuidService()) && AListe.GetProxy(LRecu->GetGuidService())->GetImplementation())
      continue;
    LRecu->SetInvocateur(AInvocateur);
    AListe.AjouterProxy(LRecu);
  }
  if (!AGestionnaireCS)
    return;
  // They carry no invoker: they only receive what the peer sends.
  for (const auto& LNotification : LNotifications)
    if (LNotification)
      AGestionnaireCS->AjouterProxy(LNotification, apiProxyDelencheInvocateur);
}
