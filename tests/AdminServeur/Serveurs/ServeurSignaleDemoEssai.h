#pragma once
// The console's managed server toward the demonstration server started by TServeurDemoLance, over
// TCP or the local socket, and the password-less login of a server without account.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "ServeurSignaleEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/LancementServeurDemo.h"

// The version that the program's state document gives: a console of it takes the server.
inline TypeVersion VersionServeurDemoLance(const TServeurDemoLance& ADemo)
{
  nlohmann::json LEtat = nlohmann::json::parse(std::ifstream(ADemo.Dossier() + "/ServeurDemo.json"));
  TypeVersion LVersion;
  EXPECT_TRUE(TypeVersion::TryDepuisChaine(LEtat.at("serveur").at("version").get<std::string>(), LVersion));
  return LVersion;
}

// A managed server of the console of the program's version, its connector toward the program.
inline IPtr<TServeurSignaleEssai> CreerServeurSignaleVersDemo(const TServeurDemoLance& ADemo, bool ATcp,
                                                              const IPtr<TVerrouillageServeursEssai>& AVerrouillage,
                                                              const IPtr<TTraitementsDifferesEssai>& ATraitements,
                                                              const IPtr<TClientMajEssai>& AClient)
{
  IPtr<IFabriqueConnecteursServicesCommunication> LFabrique;
  if (ATcp) {
    sockaddr_storage LAdresse{};
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    L4->sin_port = htons(ADemo.PortTCP());
    L4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    LFabrique = IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsSockets>(LAdresse));
  } else {
    std::string LTube = "\\\\.\\pipe\\" + ADemo.Tube();
    std::replace(LTube.begin() + 9, LTube.end(), '/', '\\');
    LFabrique = IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsTubesNommes>(LTube));
  }
  return Creer<TServeurSignaleEssai>(
    LFabrique, false, "",
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(AVerrouillage.get())),
    IPtr<IGestionTraitementDiffere>(ATraitements.get()), ApplicationAdministrationEssai(VersionServeurDemoLance(ADemo)),
    IPtr<IClientSvcMajSecondaire>(AClient.get()), false, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
}

// The password-less login of a server without account, keyed with the automatic-exchange key,
// the session's secret installed on the console's channel; the session's identifier comes back.
inline TGUID SeLoguerSansCompte(TGestionServeurAdministreSignale& AServeur)
{
  IPtr<IInterface> LService;
  EXPECT_TRUE(AServeur.TryGetService(IServiceASAuthentification::IID, LService));
  IPtr<IServiceASAuthentification> LAuth = Interroger<IServiceASAuthentification>(LService);
  std::vector<uint8_t> LOpaque;
  std::vector<uint8_t> LReponse = LAuth->AuthentificationNecessaire(false, LOpaque);
  std::vector<uint8_t> LClair;
  TypeReponseAuthentificationASUtilisateur LLue;
  EXPECT_TRUE(CreerChiffreurAesCbc(DesoffusquerOctets(CleEchangeAutomatiqueOffusquee()), {})->TryDechiffrer(LReponse, LClair) &&
              LireReponseAuthentification(LClair, LLue));
  ActiverChiffrementCanal(AServeur.GetInterlocuteurServeur().get(), LLue.SecretChiffrement);
  TypeJetonLogin LJeton;
  std::string LRefus;
  EXPECT_TRUE(LAuth->SeLoguer(LOpaque, LJeton, LRefus)) << LRefus;
  TGUID LSession;
  EXPECT_EQ(LJeton.Octets.size(), sizeof(TGUID));
  if (LJeton.Octets.size() == sizeof(TGUID))
    std::memcpy(&LSession, LJeton.Octets.data(), sizeof(TGUID));
  return LSession;
}
