// The remote administration of the demonstration server: its document, the addresses its
// blocks admit, and the console's calls over TCP with the administration port itself.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "AdminServeur/Serveurs/ServiceASAdministrationDistance.h"
#include "Simulateurs/ServeurDemo/AdministrationDistanceServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Simulateurs/ServeurDemo/PremierAdministrateurEssai.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
struct TVueAdministration
{
  TypeParametresAdministrationDistance Parametres;
  std::vector<TypeBlocIp> Blocs;
  std::string Message;
};
TVueAdministration Vue(IServiceASAdministrationDistance& AService)
{
  TVueAdministration L;
  AService.GetParametresAdministration(L.Parametres, L.Blocs, L.Message);
  return L;
}

// A console that logs in over the administration port and reads its settings there.
bool ConsoleAdmiseSur(const TServeurDemoLance& AServeur, uint16_t APort)
{
  TConsoleDistante LDistante(true, AServeur, APort);
  if (!LDistante.Console)
    return false;
  LDistante.Console->SeLoguer("admin", "secret42x");
  TVueAdministration L = Vue(*LDistante.Console->Service<IServiceASAdministrationDistance>());
  return L.Parametres.Activer && L.Parametres.PortTCP == APort;
}
}  // namespace

TEST(AdministrationDistanceServeurDemo, DocumentsLusOuRefuses)
{
  const TAdministrationDistanceDemo LDefaut = AdministrationDistanceParDefaut();
  EXPECT_FALSE(LDefaut.Parametres.Activer);
  const TAdministrationDistanceDemo LRelu = LireAdministrationDistance(AdministrationDistanceEnTexte(LDefaut), "a.json");
  EXPECT_EQ(LRelu.Parametres.PortTCP, PortAdministrationDistanceParDefaut);
  EXPECT_EQ(LRelu.Blocs, LDefaut.Blocs);
  const char* const CRefuses[] = {
    "",
    "[]",
    R"({"activer": true, "port": 70000, "blocs": []})",
    R"({"activer": 1, "port": 80, "blocs": []})",
    R"({"activer": true, "port": 80})",
    R"({"activer": true, "port": 80, "blocs": [{"debut": "0a000000", "fin": "0a", "bits": 8}]})",
    R"({"activer": true, "port": 80, "blocs": [{"debut": "zz", "fin": "0a0000ff", "bits": 8}]})",
  };
  for (const char* T : CRefuses)
    EXPECT_EQ(MessageDe([&] { LireAdministrationDistance(T, "a.json"); })
                .rfind("EExceptionSerialisable: Le document de l'administration à "
                       "distance a.json est illisible",
                       0),
              0u)
      << T;
}

TEST(AdministrationDistanceServeurDemo, LesBlocsAdmettentLeursAdressesSeulement)
{
  const TAdministrationDistanceDemo L = AdministrationDistanceParDefaut();
  std::vector<uint8_t> LMappee(16, 0);
  LMappee[10] = LMappee[11] = 0xFF;
  LMappee[12] = 192, LMappee[13] = 168, LMappee[14] = 3, LMappee[15] = 4;
  const struct
  {
    std::vector<uint8_t> IP;
    bool Admise;
  } CCas[] = {
    {{127, 0, 0, 1}, true},
    {{192, 168, 10, 20}, true},
    {{172, 31, 255, 255}, true},
    {{172, 32, 0, 1}, false},
    {{8, 8, 8, 8}, false},
    {LMappee, true},
    {std::vector<uint8_t>(16, 0), false},
    {{}, false},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(AdresseAdministrationAdmise(L, C.IP), C.Admise) << C.IP.size() << "/" << (C.IP.empty() ? 0 : int(C.IP[0]));
  EXPECT_FALSE(AdresseAdministrationAdmise(TAdministrationDistanceDemo{}, {127, 0, 0, 1}));
}

TEST(ServeurDemoAdministrationDistance, UnPortPrisEstSignaleEtLesBlocsFiltrentLesConsoles)
{
  PreparerConsoleEssai();
  TServeurDemoLance LServeur;
  uint16_t LPortAdministration = 0;
  {
    TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
    ASSERT_TRUE(LDistante.Console);
    ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(*LDistante.Console));
    IPtr<IServiceASAdministrationDistance> LService = LDistante.Console->Service<IServiceASAdministrationDistance>();
    TVueAdministration L = Vue(*LService);
    EXPECT_FALSE(L.Parametres.Activer);
    EXPECT_EQ(L.Parametres.PortTCP, PortAdministrationDistanceParDefaut);
    EXPECT_EQ(L.Blocs.size(), 4u);
    EXPECT_EQ(L.Message, "");

    // A port that another program holds: refused with the reason, which the page reads next.
    TPortTcpOccupeEssai LOccupant;
    ASSERT_NE(LOccupant.Port(), 0);
    const uint16_t LPris = LOccupant.Port();
    const std::string LRaison = "Le port TCP " + std::to_string(LPris) + " est déjà utilisé par un autre programme.";
    EXPECT_EQ(MessageDe([&] { LService->SetParametresAdministration(true, LPris); }), "EExceptionSerialisable: " + LRaison);
    LOccupant.Liberer();
    L = Vue(*LService);
    EXPECT_FALSE(L.Parametres.Activer);
    EXPECT_EQ(L.Parametres.PortTCP, LPris);
    EXPECT_EQ(L.Message, LRaison);
    EXPECT_EQ(MessageDe([&] { LService->SetParametresAdministration(true, LServeur.PortTCP()); }),
              "EExceptionSerialisable: Le port TCP " + std::to_string(LServeur.PortTCP()) +
                " est déjà celui de la publication du serveur : choisissez-en un autre pour l'administration à distance.");

    // A free port: a console of the loopback logs in there, the message is gone. The port is
    // picked again when a test running beside this one takes it first.
    const auto ActiverSurUnPortLibre = [&] {
      for (int i = 0; i < 5; ++i) {
        const uint16_t LCandidat = TServeurDemoLance::PortLibre(SOCK_STREAM);
        if (MessageDe([&] { LService->SetParametresAdministration(true, LCandidat); }) == "aucune exception")
          return LCandidat;
      }
      return uint16_t{0};
    };
    LPortAdministration = ActiverSurUnPortLibre();
    ASSERT_NE(LPortAdministration, 0);
    EXPECT_EQ(Vue(*LService).Message, "");
    // The server moves its listening once its answer has left: the port opens a little later.
    EXPECT_TRUE(AttendreQue([&] { return !ConnexionTcpFermeeParLeServeur(LPortAdministration, 300); }, 5000))
      << "the administration port stays shut";
    EXPECT_TRUE(ConsoleAdmiseSur(LServeur, LPortAdministration));

    // Blocks without the loopback: its consoles are shut on that port, not on the publication's.
    LService->AffecterBlocsIpAutorisees({TypeBlocIp::Create({10, 0, 0, 0}, 8)});
    EXPECT_TRUE(ConnexionTcpFermeeParLeServeur(LPortAdministration, 5000));
    EXPECT_FALSE(ConnexionTcpFermeeParLeServeur(LServeur.PortTCP(), 300));
    EXPECT_TRUE(LDistante.Connectee());
    EXPECT_EQ(Vue(*LService).Blocs, (std::vector<TypeBlocIp>{TypeBlocIp::Create({10, 0, 0, 0}, 8)}));
    EXPECT_EQ(MessageDe([&] {
                LService->AffecterBlocsIpAutorisees({TypeBlocIp{TypePlageIp::Create({10, 0, 0, 9}, {10, 0, 0, 1}), 8}});
              }),
              "EExceptionSerialisable: Un bloc d'adresses IP autorisées est invalide.");
    LService->InitialiserParametres();
    L = Vue(*LService);
    EXPECT_FALSE(L.Parametres.Activer);
    EXPECT_EQ(L.Blocs.size(), 4u);
    // Released by the reset, the port may have gone to a test beside this one.
    LPortAdministration = ActiverSurUnPortLibre();
    ASSERT_NE(LPortAdministration, 0);
  }
  // The administration listens again after a restart.
  LServeur.Redemarrer();
  EXPECT_TRUE(ConsoleAdmiseSur(LServeur, LPortAdministration));
}
