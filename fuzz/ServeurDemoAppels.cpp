// Calls that a console, or anything that reaches the demonstration server's port, sends it: the
// first byte picks one of the offered services, the second the method number, the rest are the
// parameters as the wire carries them. The caller counts as logged in, so that the protected
// operations are reached too. Whatever comes in, the server answers or refuses; it never stops.
// The metadata checks stay off the network: one address gives a provider's document, any other
// is unreachable.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Delegation/ContratsDelegationServeur.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "Simulateurs/ServeurDemo/DelegationsServeurDemo.h"
#include "Simulateurs/ServeurDemo/DelegationsServeurDemoEssais.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{

struct TBanc
{
  TBanc() : Modules(ModulesPlateformeCommunProduitsEtAdminServeur())
  {
    // The password-less login is reached too: with a key of the target's, no key file is written.
    DefinirCleEchangeAutomatique(TBytes(32, 0x3C));
    std::string LModele = (std::filesystem::temp_directory_path() / "fuzz-serveurdemo-XXXXXX").string();
    Dossier = mkdtemp(LModele.data());
    Serveur = std::make_unique<TServeurDemo>(Dossier);
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    Client = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    RelierInterlocuteurs(Client.get(), Interlocuteur.get());
    Serveur->Servir(Interlocuteur.get());
    Serveur->NoterConnexion(Client->GetIdentifiant(), true);
    DefinirTelechargementMetadataDelegation([](const std::string& AUrl) -> std::string {
      if (AUrl != "http://idp.test/metadata")
        throw Exception("hors ligne");
      return "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" entityID=\"https://idp.test\">"
             "<md:IDPSSODescriptor protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\">"
             "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" Location=\"https://idp.test/sso\"/>"
             "</md:IDPSSODescriptor></md:EntityDescriptor>";
    });
  }
  ~TBanc()
  {
    Client->Fermer();
    Interlocuteur->Fermer();
    std::filesystem::remove_all(Dossier);
  }
  TModulesDemarres Modules;
  std::string Dossier;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TInterlocuteur> Interlocuteur, Client;
};

const TGUID CServices[] = {
  IServiceASAuthentification::IID,    IServiceASAuthentificationAsync::IID,    IServiceASGestionUtilisateurs::IID,
  IServiceInfosServeur::IID,          IServiceASConfCommunication::IID,        IServiceASPublicationData::IID,
  IServiceSecuriteServeurTCP::IID,    IServiceASOptionsDynamiquesServeur::IID, IServiceASGestionDelegationsAuthentifications::IID,
  IServiceASModelesDelegations::IID,  IServiceASIntegrationSaml::IID,          IServiceASIntegrationWsFed::IID,
  IServiceASParametresTacheAuto::IID,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  if (ATaille < 2)
    return 0;
  const TGUID& LService = CServices[AData[0] % std::size(CServices)];
  TBytes LParametres(AData + 2, AData + ATaille);
  TBytes LAppel = EmpaqueterAppel(LService, AData[1], LParametres, {});
  try {
    LBanc.Interlocuteur->TransmettreMessage(nullptr, LBanc.Client->GetIdentifiant(), LBanc.Interlocuteur->GetIdentifiant(), 1,
                                            AutorisationAppelRecu, LAppel);
  } catch (const Exception&) {}
  return 0;
}
