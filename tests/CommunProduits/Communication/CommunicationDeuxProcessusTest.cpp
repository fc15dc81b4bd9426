// Two processes: this test program started again as the peer (a server connector that answers
// every request, sends a notification to every new client, and disappears on demand), and the
// test itself as the client, over a local socket and over TCP on the loopback.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/CommunProduits/Communication/PointDAttacheServeurSocketEssai.h"

namespace
{

const std::string CNomTubePair = "\\\\.\\pipe\\Essai\\Pair";
constexpr const char* CVariablePair = "VN_PAIR_COMMUNICATION";

// The peer's protocol, first byte of each frame: R request (answered A + the rest), N
// notification, X disappear at once, F finish.
class TPairEcho : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TPairEcho, TObjetInterfacable, IAbonneCommunication)
public:
  explicit TPairEcho(TConnecteurServiceCommunication* AConnecteur) : FConnecteur(AConnecteur) {}
  bool Fin = false;

  void TraiterActivation() override {}
  void TraiterDesactivation() override { Fin = true; }
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string&) override
  {
    TBytes LNotification{'N', 'b', 'o', 'n', 'j', 'o', 'u', 'r'};
    FConnecteur->DemanderEnvoiDonnees(ACanal, LNotification, 0);
  }
  void TraiterFermetureCanal(uint64_t) override {}
  void TraiterEnvoiDonnees(uint64_t, int32_t) override {}
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override
  {
    if (ADonnees.empty())
      return;
    switch (ADonnees[0]) {
      case 'X': _exit(3);
      case 'F': Fin = true; return;
      default: ADonnees[0] = 'A'; FConnecteur->DemanderEnvoiDonnees(ACanal, ADonnees, 0);
    }
  }
  void TraiterErreur(uint64_t, const std::string&, TypeGraviteErreurCommunication) override {}
  void TraiterTrace(const std::string&) override {}

private:
  TConnecteurServiceCommunication* FConnecteur;  // weak: the peer's main owns both
};

TEST(PairCommunication, Servir)
{
  const char* LMode = std::getenv(CVariablePair);
  if (!LMode)
    GTEST_SKIP() << "the peer of the two-process tests";
  const std::string LTexte = LMode;
  TPointDAttacheServeurSocketEssai* LServeurTcp;
  IPtr<TConnecteurServiceCommunication> LConnecteur = CreerConnecteurServeurEssai(LTexte.rfind("tcp:", 0) == 0, CNomTubePair, LServeurTcp);
  IPtr<TPairEcho> LEcho(Creer<TPairEcho>(LConnecteur.get()));
  LConnecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(LEcho.get())), false);
  LConnecteur->SetActif(true);
  if (LServeurTcp) {
    // The port, for the client: written beside and renamed, so that it is never read half-written.
    const std::string LFichier = LTexte.substr(4);
    std::ofstream(LFichier + ".tmp") << GetPortIPv4(LServeurTcp->Adresse());
    std::rename((LFichier + ".tmp").c_str(), LFichier.c_str());
  }
  PomperJusqua([&] { return LEcho->Fin; }, 60000);
  LConnecteur->Detacher();
}

class CommunicationDeuxProcessus : public TTestAvecPair
{
protected:
  // Started once the peer serves: the pipe's socket exists, or its port file.
  IPtr<TConnecteurServiceCommunication> ConnecterAuPair(bool ATcp)
  {
    const std::string LPortFichier = FDossier.Dossier() + "/port";
    FPair = LancerPairEssai("PairCommunication.Servir", CVariablePair, ATcp ? "tcp:" + LPortFichier : "tube");
    std::string LChemin;
    CheminTubeNomme(CNomTubePair, LChemin);
    if (FPair < 0 || !AttendreFichier(ATcp ? LPortFichier : LChemin))
      return nullptr;
    IPtr<TConnecteurServiceCommunication> LClient;
    if (ATcp) {
      int LPort = 0;
      std::ifstream(LPortFichier) >> LPort;
      LClient = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurClientSocket>(
        AttenteConsoleDeTestInterface(), TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(LPort)), nullptr, 17u));
    } else
      LClient = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTubePair,
                                                                                        nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
    LClient->GetInvocateurAbonnes()->Abonner(CommeAbonne(FAbonne.get()), false);
    LClient->SetActif(true);
    return LClient;
  }

  IPtr<TAbonneCommunicationEssai> FAbonne{Creer<TAbonneCommunicationEssai>()};
};

TEST_P(CommunicationDeuxProcessus, AppelsNotificationsGrandsVolumesEtDisparitionDuPair)
{
  IPtr<TConnecteurServiceCommunication> LClient = ConnecterAuPair(GetParam());
  ASSERT_TRUE(LClient);
  ASSERT_TRUE(PomperJusqua([&] { return FAbonne->Donnees.size() == 1; }));
  const uint64_t LCanal = CanalOuvert(FAbonne->Evenements);
  EXPECT_EQ(FAbonne->Donnees[0], (TBytes{'N', 'b', 'o', 'n', 'j', 'o', 'u', 'r'}));
  // A small call and a large one, answered in order.
  TBytes LPetit{'R', 1, 2, 3};
  TBytes LGrand(1 << 20);
  for (size_t I = 0; I < LGrand.size(); ++I)
    LGrand[I] = uint8_t(I * 13);
  LGrand[0] = 'R';
  TBytes LCopie = LPetit;
  LClient->DemanderEnvoiDonnees(LCanal, LCopie, 1);
  LCopie = LGrand;
  LClient->DemanderEnvoiDonnees(LCanal, LCopie, 2);
  ASSERT_TRUE(PomperJusqua([&] { return FAbonne->Donnees.size() == 3; }));
  EXPECT_EQ(FAbonne->Donnees[1], (TBytes{'A', 1, 2, 3}));
  LGrand[0] = 'A';
  EXPECT_EQ(FAbonne->Donnees[2], LGrand);
  // The peer disappears in the middle of a call: the channel closes, the thread ends, nothing hangs.
  TBytes LDisparition{'X'};
  LClient->DemanderEnvoiDonnees(LCanal, LDisparition, 3);
  ASSERT_TRUE(PomperJusqua([&] { return Contient(FAbonne->Evenements, "desactivation"); }, 5000));
  EXPECT_TRUE(Contient(FAbonne->Evenements, "fermeture " + std::to_string(LCanal)));
  EXPECT_EQ(AttendreFinPair(), 3);
  // A request after the end is dropped without a thread to take it.
  TBytes LTard{'R'};
  LClient->DemanderEnvoiDonnees(LCanal, LTard, 4);
  EXPECT_TRUE(LTard.empty());
  EXPECT_FALSE(LClient->GetActif());
  LClient->Detacher();
}

INSTANTIATE_TEST_SUITE_P(Transports, CommunicationDeuxProcessus, ::testing::Values(false, true), NomTransport);

}  // namespace
