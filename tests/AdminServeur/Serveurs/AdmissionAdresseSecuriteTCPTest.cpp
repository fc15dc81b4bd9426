// Whether a server's TCP security settings admit an address (the rule the security page checks
// the console's own address against), and the address a remote server sees this console from.
#include "AdminServeur/Serveurs/AdmissionAdresseSecuriteTCP.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"

namespace
{
TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

TEST(AdmissionAdresseSecuriteTCP, TableDesCas)
{
  const std::vector<uint8_t> LConsole = TexteVersAdresseIP("192.168.1.50");
  struct TCas
  {
    const char* Nom;
    int32_t Niveau;
    bool Filtrage;
    // Chooses the default. When false, an address is refused unless a list lets it in; when true,
    // it is admitted unless the forbidden list holds it, and the privileged list then overrides
    // the forbidden one. At level 1 neither default matters: the console is admitted even when
    // forbidden.
    bool ParInterdiction;
    // A vector of pairs, not a map, so a row reads as the lists it fills; one row puts the same
    // network in two lists to fix which of them wins.
    std::vector<std::pair<TypeParametreSecuriteClientServeur, const char*>> Blocs;  // blocks /24
    bool Admise;
  };
  const TCas LCas[] = {
    {"level 1: no list applies", 1, false, false, {{ParametreSecurite_AdressePrivilegiee, "10.9.9.0"}}, true},
    {"level 1 with the console forbidden", 1, false, true, {{ParametreSecurite_AdresseInterdite, "192.168.1.0"}}, true},
    {"all forbidden, only another network privileged", 3, false, false, {{ParametreSecurite_AdressePrivilegiee, "10.9.9.0"}}, false},
    {"all forbidden, the console privileged", 3, false, false, {{ParametreSecurite_AdressePrivilegiee, "192.168.1.0"}}, true},
    {"all forbidden, the console controlled", 2, false, false, {{ParametreSecurite_AdresseControlee, "192.168.1.0"}}, true},
    {"all forbidden, the console forbidden too: the controlled list decides",
     4,
     false,
     false,
     {{ParametreSecurite_AdresseInterdite, "192.168.1.0"}},
     false},
    {"all forbidden, the console in an application list without filtering",
     3,
     false,
     false,
     {{ParametreSecurite_AdresseServeur, "192.168.1.0"}},
     false},
    {"all forbidden, the console in an application list with filtering",
     3,
     true,
     false,
     {{ParametreSecurite_AdresseServiceWeb, "192.168.1.0"}},
     true},
    {"all controlled, nothing forbidden", 4, false, true, {}, true},
    {"all controlled, the console forbidden", 2, false, true, {{ParametreSecurite_AdresseInterdite, "192.168.1.0"}}, false},
    {"all controlled, the console forbidden and privileged",
     2,
     false,
     true,
     {{ParametreSecurite_AdresseInterdite, "192.168.1.0"}, {ParametreSecurite_AdressePrivilegiee, "192.168.1.0"}},
     true},
    {"all controlled, another network forbidden", 3, false, true, {{ParametreSecurite_AdresseInterdite, "10.0.66.0"}}, true},
  };
  for (const TCas& C : LCas) {
    // Declared inside the loop so that no list carries over from one row to the next. A list the
    // row does not name is absent from the map, not present and empty.
    TypeBlocsIpBlacklistage LBlocs;
    for (const auto& [LListe, LAdresse] : C.Blocs)
      LBlocs[LListe].push_back(Bloc(LAdresse, 24));
    EXPECT_EQ(C.Admise, AdresseAdmiseParParametresSecurite(C.Niveau, C.Filtrage, C.ParInterdiction, LBlocs, LConsole)) << C.Nom;
  }
}

// Over loopback the route leaves from the loopback address; an address that did not resolve
// gives nothing to check.
TEST(AdmissionAdresseSecuriteTCP, AdresseDeLaConsoleVueParLeServeur)
{
  // Filled beforehand, so the comparison below also proves that the call replaces the content
  // instead of appending to it.
  std::vector<uint8_t> LAdresse{1, 2, 3};
  IPtr<TFabriqueConnecteursClientsSockets> LBoucle(Creer<TFabriqueConnecteursClientsSockets>(TexteVersSockAddr(AF_INET, "127.0.0.1:9")));
  ASSERT_TRUE(LBoucle->AdresseLocaleVersServeur(LAdresse));
  EXPECT_EQ(std::vector<uint8_t>({127, 0, 0, 1}), LAdresse);
  IPtr<TFabriqueConnecteursClientsSockets> LNonResolue(Creer<TFabriqueConnecteursClientsSockets>(sockaddr_storage{}));
  EXPECT_FALSE(LNonResolue->AdresseLocaleVersServeur(LAdresse));
  EXPECT_TRUE(LAdresse.empty());
}
}  // namespace
