#pragma once
// The console's managed server toward the demonstration server started by TServeurDemoLance, over
// TCP or the local socket, and the password-less login of a server without account.

#include <gtest/gtest.h>

#include <cstring>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "ServeurDemoEssai.h"
#include "ServeurSignaleEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"

// A managed server of the console of the program's version, its connector toward the program
// (S: TServeurSignaleEssai or a test's class built as it is).
template <class S = TServeurSignaleEssai>
IPtr<S> CreerServeurSignaleVersDemo(const TServeurDemoLance& ADemo, bool ATcp, const IPtr<TVerrouillageServeursEssai>& AVerrouillage,
                                    const IPtr<TTraitementsDifferesEssai>& ATraitements, const IPtr<TClientMajEssai>& AClient)
{
  TypeVersion LVersion;
  EXPECT_TRUE(VersionServeurDemo(ADemo, LVersion));
  return Creer<S>(
    FabriqueVersServeurDemo(ADemo, ATcp), false, "",
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(AVerrouillage.get())),
    IPtr<IGestionTraitementDiffere>(ATraitements.get()), ApplicationAdministrationEssai(LVersion),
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
