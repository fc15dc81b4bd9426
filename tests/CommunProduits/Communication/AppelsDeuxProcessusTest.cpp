// Remote calls between two processes: the client's interlocutor calls a service of the peer's
// interlocutor (this test program started again) over the real transports, along the routes
// that the declarations of connected interlocutors give each side. The session's key exchange
// is done by hand: the channel's cipher, once each side knows the other.

#include <sys/wait.h>

#include <fstream>

#include <gtest/gtest.h>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "tests/CommunProduits/Communication/CalculEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/CommunProduits/Communication/CotesAppelsEssai.h"
#include "tests/CommunProduits/Communication/PointDAttacheServeurSocketEssai.h"
#include "tests/CommunProduits/Communication/ServicesInterlocuteurEssai.h"

namespace
{

const std::string CNomTubeAppels = "\\\\.\\pipe\\Essai\\Appels";
constexpr const char* CVariablePair = "VN_PAIR_APPELS";
constexpr const char* CMessageDisparition = "disparaître";

void PreparerProcessus()
{
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  DeclarerServicesServicesInterlocuteurEssai();
}

// The peer's service: the test's, except that one message makes the peer go mid-call.
class TCalculPair : public TCalculEssai
{
  VN_CLASSE(TCalculPair, TCalculEssai)
public:
  using TCalculEssai::TCalculEssai;
  void Echouer(const std::string& AMessage) override
  {
    // The peer goes in the middle of the call, without answering.
    if (AMessage == CMessageDisparition)
      _exit(3);
    TCalculEssai::Echouer(AMessage);
  }
};

// The peer: VN_PAIR_APPELS = "tube" or "tcp" and the file where the peer writes its own
// identifier and port.
TEST(PairAppels, Servir)
{
  const char* LValeur = std::getenv(CVariablePair);
  if (!LValeur)
    GTEST_SKIP() << "the peer of the two-process calls";
  PreparerProcessus();
  std::istringstream LLecture(LValeur);
  std::string LMode, LFichier;
  LLecture >> LMode >> LFichier;
  TPointDAttacheServeurSocketEssai* LServeurTcp;
  IPtr<TConnecteurServiceCommunication> LConnecteur = CreerConnecteurServeurEssai(LMode == "tcp", CNomTubeAppels, LServeurTcp);
  TCoteAppels LCote(LConnecteur);
  LCote.Accrocher();
  Creer<TCalculPair>(LCote.Interlocuteur->GetListeProxies());
  LCote.Interlocuteur->SetConnecteurActif(true);
  std::ofstream(LFichier + ".tmp") << LCote.Interlocuteur->GetIdentifiant().Texte() << ' '
                                   << (LServeurTcp ? GetPortIPv4(LServeurTcp->Adresse()) : 0);
  std::rename((LFichier + ".tmp").c_str(), LFichier.c_str());
  PomperJusqua([&] { return LCote.Accroche->Fin; }, 60000);
}

std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "";
}

class AppelsDeuxProcessus : public TTestAvecPair
{
protected:
};

TEST_P(AppelsDeuxProcessus, AppelsExceptionsGrandVolumeEtDisparitionDuPair)
{
  PreparerProcessus();
  const bool LTcp = GetParam();
  IPtr<TConnecteurServiceCommunication> LConnecteur;
  if (LTcp)
    LConnecteur = IPtr<TConnecteurServiceCommunication>(
      Creer<TConnecteurClientSocket>(AttenteConsoleDeTestInterface(), sockaddr_storage{}, nullptr, 17u));
  else
    LConnecteur = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurClientTubeNomme>(
      AttenteConsoleDeTestInterface(), CNomTubeAppels, nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
  TCoteAppels LCote(LConnecteur);
  const std::string LFichier = FDossier.Dossier() + "/pair";
  FPair = LancerPairEssai("PairAppels.Servir", CVariablePair, std::string(LTcp ? "tcp " : "tube ") + LFichier);
  ASSERT_GT(FPair, 0);
  ASSERT_TRUE(AttendreFichier(LFichier));
  std::string LIdPair;
  int LPort = 0;
  std::ifstream(LFichier) >> LIdPair >> LPort;
  const TGUID LIdentifiantPair = TGUID::Lire(LIdPair).value_or(TGUID{});
  if (LTcp)
    static_cast<TConnecteurClientSocket*>(LConnecteur.get())->SetAdresse(TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(LPort)));
  LCote.Accrocher();
  LCote.Interlocuteur->SetConnecteurActif(true);
  // The peer declared itself: its identifier leads to its image, over the channel.
  ASSERT_TRUE(PomperJusqua([&] { return LCote.Accroche->Chiffre; }));
  TypeInfoRoutageInterlocuteur LRoute;
  ASSERT_TRUE(LCote.Interlocuteur->TryGetRoute(LIdentifiantPair, LRoute));
  ASSERT_NE(LCote.Pair(LIdentifiantPair), nullptr);
  EXPECT_EQ(LRoute.Cible, LCote.Pair(LIdentifiantPair));
  EXPECT_NE(LRoute.Intermediaire, nullptr);

  TListeProxiesServicesInvocables LListe;
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
    IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(LCote.Interlocuteur.get())), 128, LIdentifiantPair, AttenteConsoleDeTestInterface(),
    IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatience>()))));
  LListe.AjouterProxy(LProxy);
  IPtr<IServiceCalculEssai> LCalcul = LListe.GetService<IServiceCalculEssai>();
  EXPECT_EQ(LCalcul->Additionner(2, 3), 5);
  EXPECT_EQ(MessageDe([&] { LCalcul->Echouer("refusé"); }), "refusé");
  const std::string LGrand(1 << 20, 'g');
  int32_t LLongueur = 0;
  EXPECT_EQ(LCalcul->Decrire(LGrand, LLongueur), LGrand);
  EXPECT_EQ(LLongueur, 1 << 20);
  // The peer disappears in the middle of a call: the caller gets the closed-channel error.
  EXPECT_EQ(MessageDe([&] { LCalcul->Echouer(CMessageDisparition); }), "Le canal de communication a été fermé.");
  EXPECT_EQ(AttendreFinPair(), 3);
  LListe.Vider();
}

INSTANTIATE_TEST_SUITE_P(Transports, AppelsDeuxProcessus, ::testing::Values(false, true), NomTransport);

}  // namespace
