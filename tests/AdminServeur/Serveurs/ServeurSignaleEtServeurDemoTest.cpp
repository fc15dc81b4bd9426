// The console's own managed server against the demonstration server in a process of its own,
// over TCP and over the local socket: the console's session is a connected user that the console
// recognises by its token, and a disconnection of it closes the console's channel; the console
// connects again on its 4000 ms cycle, locked, and nothing but the login goes until it logs in.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"

namespace
{
class ServeurSignaleEtServeurDemo : public ::testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, GetParam(), Verrouillage, Traitements, Client);
  }
  void TearDown() override
  {
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  template <class I>
  IPtr<I> Service()
  {
    IPtr<IInterface> LService;
    EXPECT_TRUE(Serveur->TryGetService(I::IID, LService));
    return Interroger<I>(LService);
  }
  TGUID SeLoguer() { return SeLoguerSansCompte(*Serveur); }

  THorlogeEssai Horloge;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
};
}  // namespace

TEST_P(ServeurSignaleEtServeurDemo, LaConsoleDeconnecteeRevientEn4000MsVerrouillee)
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  EXPECT_TRUE(Serveur->GetVerrouille());
  const TGUID LSession = SeLoguer();

  // The console's own row, by the session identifier of its token.
  IPtr<IServiceInfosServeur> LInfos = Service<IServiceInfosServeur>();
  bool LExclusif = true;
  TAffUtilisateurConnecteDynArray LLignes;
  LInfos->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
  auto LPropre = std::find_if(LLignes.begin(), LLignes.end(), [&](const TypeAffUtilisateurConnecte& L) { return L.IdSession == LSession; });
  ASSERT_NE(LPropre, LLignes.end());
  EXPECT_EQ(LPropre->StrVersion, Serveur->GetApplicationAdministration()->GetVersion().EnChaine(".", 0));
  EXPECT_FALSE(LPropre->Poste.empty());

  // Disconnected, it gets its answer, then loses its channel.
  LInfos->DeconnecterClientConnecte(LSession, MDA_DeconnexionParAdministrateur);
  LInfos = nullptr;
  // Its connector's thread ends with the channel: the interlocutor lets go of the server.
  ASSERT_TRUE(PomperJusqua([&] { return !Serveur->EstConnecteAuServeur(); }, 10000))
    << "connecteur actif : " << Serveur->GetConnecteur()->GetActif();
  ASSERT_TRUE(PomperJusqua([&] { return !Serveur->GetInterlocuteur()->GetActif(); }, 10000))
    << "connecteur actif : " << Serveur->GetConnecteur()->GetActif();
  EXPECT_FALSE(Serveur->EstConnecteAuServeur());
  EXPECT_TRUE(Serveur->EstDeconnecte());

  // Back at the next try, 4000 ms after the last, locked.
  IPtr<IServiceVarne> LReconnexion = Serveur->GetServiceReconnexion();
  Horloge.Avancer(CDelaiReconnexionServeurAdministre - 1);
  LReconnexion->Executer();
  EXPECT_FALSE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 300));
  Horloge.Avancer(1);
  LReconnexion->Executer();
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 10000)) << Serveur->GetDerniereErreur();
  EXPECT_TRUE(Serveur->GetVerrouille());
  int32_t LClients = 0, LRelais = 0;
  std::string LRefus;
  try {
    Service<IServiceInfosServeur>()->NombreClientsConnectes(LClients, LRelais);
  } catch (const Exception& E) {
    LRefus = E.Message;
  }
  EXPECT_NE(LRefus.find("Clé de chiffrement non définie."), std::string::npos) << LRefus;

  // Logged in again, a new session: the old one is gone.
  const TGUID LNouvelle = SeLoguer();
  EXPECT_NE(LNouvelle, LSession);
  Service<IServiceInfosServeur>()->GetInfosClientsConnectes({FAS_ClientExecutable}, LExclusif, LLignes);
  EXPECT_EQ(std::count_if(LLignes.begin(), LLignes.end(), [&](const TypeAffUtilisateurConnecte& L) { return L.IdSession == LSession; }), 0);
  EXPECT_EQ(std::count_if(LLignes.begin(), LLignes.end(), [&](const TypeAffUtilisateurConnecte& L) { return L.IdSession == LNouvelle; }),
            1);
}

INSTANTIATE_TEST_SUITE_P(Transports, ServeurSignaleEtServeurDemo, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& A) {
                           return A.param ? std::string("Tcp") : std::string("SocketLocale");
                         });
