#pragma once
// The proxies-management service: one side asks the other for the proxies of the services it
// publishes for a kind of client (their descriptions travel with them) and for the annex-data
// manager of later calls, then installs the proxies in its own registry.

#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"
#include "CommunProduits/Serialisation/ServiceGestionProxies.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"

// No annex data is read for this service, and its messages use the channel's second cipher.
inline constexpr int32_t AutorisationsServiceGestionProxies = 33024;
// Only the clients with bit 31 are given the proxy of this service itself.
inline constexpr int32_t OptionsProxyGestionProxies = static_cast<int32_t>(0x80000000u);

struct IAvecGestionDonneesAnnexes : IInterface
{
  VN_IID(IAvecGestionDonneesAnnexes, "{0E7EF08D-1473-495A-B618-CFEE88611C80}");
  virtual IPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
};

class TServiceGestionProxies : public TServiceInvocable, public IServiceGestionProxies
{
  VN_CLASSE(TServiceGestionProxies, TServiceInvocable, IServiceGestionProxies)
public:
  // AFormat nil: the whole form. AGestionnaireCS (weak, may be nil) holds the proxies of the
  // notifications that this side sends, which the peer connects to its own subscribers.
  TServiceGestionProxies(TListeProxiesServicesInvocables* AListeProxies, const IPtr<IAvecGestionDonneesAnnexes>& AFournisseurAnnexes,
                         TypeClasseFormatSerialisation AFormat, TGestionnaireInvocateursMultiplesCS* AGestionnaireCS = nullptr)
      : TServiceInvocable(AListeProxies), FGestionnaireCS(AGestionnaireCS), FFournisseurAnnexes(AFournisseurAnnexes), FFormat(AFormat)
  {}

  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies, IPtr<IGestionDonneesAnnexes>& AGestion,
                        TypeTableauProxies& ATableauProxiesNotif) override;

protected:
  void DeclarerProxies() override;

private:
  TGestionnaireInvocateursMultiplesCS* FGestionnaireCS;  // weak
  IPtr<IAvecGestionDonneesAnnexes> FFournisseurAnnexes;
  TypeClasseFormatSerialisation FFormat;
};

// Asks the peer behind AInvocateur for its proxies and registers them in AListe with that
// invoker. A received proxy never replaces one whose service is implemented here: a peer must
// not take over a local service. The peer's notification proxies go to AGestionnaireCS, so that
// its notifications reach the local subscribers of their interfaces; without one they are
// ignored.
void RecupererProxiesDistants(TListeProxiesServicesInvocables& AListe, const IPtr<IInvocateurService>& AInvocateur,
                              TypeClasseFormatSerialisation AFormat, IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes,
                              TGestionnaireInvocateursMultiplesCS* AGestionnaireCS = nullptr);
