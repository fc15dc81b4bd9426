/*
 * Checks the connector, the communication service and the queue of subscriber actions, with the
 * test playing the part of the communication thread. What is reported through Service->Thread is
 * queued, and reaches the subscriber when the service runs a step: through PomperEtapesInactivite,
 * through a direct Executer, or while the connector starts or stops the service. The recording
 * subscriber turns its calls into short strings, so one comparison covers both their content and
 * their order.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"

namespace
{
using TEvenements = std::vector<std::string>;

// A connector with its service attached and one subscriber registered twice, for communication
// events and for deferred requests. Members are built in declaration order, so the three objects
// exist before the constructor body links them.
struct TMontage
{
  IPtr<TConnecteurServiceCommunication> Connecteur{Creer<TConnecteurServiceCommunication>(nullptr, 17u)};
  IPtr<TServiceCommunicationEssai> Service;
  IPtr<TAbonneCommunicationEssai> Abonne{Creer<TAbonneCommunicationEssai>()};

  explicit TMontage(bool AReveil = false) : Service(Creer<TServiceCommunicationEssai>(AReveil))
  {
    Connecteur->AttacherServiceCommunication(IPtr<IServiceCommunication>(Service));
    // The subscriber implements two interfaces; the cast picks the one through which it is handed
    // over as an IInterface.
    Connecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(Abonne.get())), false);
    Connecteur->GetInvocateurAbonnesDemandesDifferees()->Abonner(
      IPtr<IInterface>(static_cast<IAbonneServiceAvecDemandesDifferees*>(Abonne.get())), false);
  }
  // Detaching takes the service out of the application's services, so that the idle steps pumped
  // by a later test do not meet it.
  ~TMontage() { Connecteur->Detacher(); }
};

// Fails on traces alone; other events are still recorded by the base class.
class TAbonneQuiEchoue : public TAbonneCommunicationEssai
{
  VN_CLASSE(TAbonneQuiEchoue, TAbonneCommunicationEssai)
public:
  void TraiterTrace(const std::string&) override { throw Exception("échec de l'abonné"); }
};

}  // namespace

TEST(PileActionsAbonneCommunication, LesEvenementsDuThreadArriventDansLOrdreAvecDesCopiesPrivees)
{
  TMontage M;
  TBytes LTampon{1, 2, 3};
  std::string LNom(100, 'n');
  M.Service->Thread->TraiterActivation();
  M.Service->Thread->TraiterOuvertureCanal(7, LNom);
  M.Service->Thread->TraiterReceptionDonnees(7, LTampon);
  // The proxy takes the bytes away and leaves the caller's buffer empty.
  EXPECT_TRUE(LTampon.empty());
  LTampon.assign({9, 9, 9, 9});  // the thread reuses its buffer: the queued data must not change
  // Overwritten at the same length: a queued action that merely referred to the name would deliver
  // 'x' characters instead of 'n'.
  LNom.assign(100, 'x');
  M.Service->Thread->TraiterEnvoiDonnees(7, 12);
  M.Service->Thread->TraiterErreur(7, "panne", gecFatale);
  M.Service->Thread->TraiterTrace("t");
  M.Service->Thread->TraiterFermetureCanal(7);
  M.Service->Thread->TraiterDesactivation();
  EXPECT_TRUE(M.Abonne->Evenements.empty());  // nothing runs on the reporting thread
  PomperEtapesInactivite();
  // Strings hold the arguments in order: "reception 7 3" is channel 7 with 3 bytes, "envoi 7 12"
  // is channel 7 with exchange 12, and the 1 after "erreur panne" is the numeric value of
  // gecFatale.
  EXPECT_EQ(M.Abonne->Evenements,
            (TEvenements{"activation", "ouverture 7 " + std::string(100, 'n'), "reception 7 3", "envoi 7 12", "erreur panne 1", "trace t",
                         "fermeture 7", "desactivation"}));
  EXPECT_EQ(M.Abonne->Donnees, (std::vector<TBytes>{{1, 2, 3}}));
}

TEST(PileActionsAbonneCommunication, UneActionQuiEchoueEstLibereeEtLAbonneSuivantEstAppele)
{
  TMontage M;
  IPtr<TAbonneQuiEchoue> LPremier(Creer<TAbonneQuiEchoue>());
  M.Connecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(LPremier.get())), true);
  M.Service->Thread->TraiterTrace("a");
  PomperEtapesInactivite();
  // The first subscriber's exception stays inside the dispatch: the second one still gets the
  // trace, and pumping does not raise.
  EXPECT_EQ(M.Abonne->Evenements, (TEvenements{"trace a"}));

  // Executed straight on a failing subscriber, the action raises and is freed all the same (the
  // leak checker of the test build would see it otherwise).
  TActionAbonneCommunicationPossedee LAction(Creer<TActionTraiterTrace>("b"));
  // Called without the invoker in between, the action lets the subscriber's exception through to
  // the caller.
  EXPECT_THROW(LAction->Executer(IPtr<IAbonneCommunication>(LPremier)), Exception);
}

TEST(ConnecteurServiceCommunication, SansServiceToutEstSansEffet)
{
  IPtr<TConnecteurServiceCommunication> LConnecteur(Creer<TConnecteurServiceCommunication>(nullptr, 3u));
  EXPECT_EQ(LConnecteur->GetProtocole(), 3u);
  EXPECT_FALSE(LConnecteur->GetActif());
  TBytes LDonnees{1};
  // With nothing attached, activation is ignored without raising, and GetActif still answers false
  // at the end.
  LConnecteur->SetActif(true);
  LConnecteur->Demarrer();
  LConnecteur->DemanderEnvoiDonnees(1, LDonnees, 0);
  LConnecteur->DemanderExecutionDemandesDifferees(oedExecuterAvantTraitements);
  LConnecteur->DemanderFermetureCanal(1, "", gecPonctuelle);
  LConnecteur->Detacher();
  EXPECT_FALSE(LConnecteur->GetActif());
}

TEST(ConnecteurServiceCommunication, AttacherEtDetacher)
{
  TMontage M;
  // A separate reference under the service interface, kept to ask the application's list about the
  // service after the detachment.
  IPtr<IServiceVarne> LCommeService(M.Service);
  // Attaching the same one again neither stops nor unregisters it.
  M.Connecteur->SetActif(true);
  M.Connecteur->AttacherServiceCommunication(IPtr<IServiceCommunication>(M.Service));
  EXPECT_TRUE(M.Connecteur->GetActif());
  EXPECT_TRUE(M.Service->Arrets.empty());
  EXPECT_EQ(M.Service->GetInvocateurAbonnes(), M.Connecteur->GetInvocateurAbonnes());

  // Detaching a running one stops it first, then gives back the loans and unregisters it.
  M.Connecteur->Detacher();
  // One stop request, not forced, since this service obeys the first one.
  EXPECT_EQ(M.Service->Arrets, std::vector<bool>{false});
  EXPECT_FALSE(M.Service->GetActifCommunication());
  EXPECT_EQ(M.Abonne->Evenements, (TEvenements{"activation", "desactivation"}));
  EXPECT_EQ(M.Service->GetInvocateurAbonnes(), nullptr);
  EXPECT_EQ(M.Service->GetPileInvocations(), nullptr);
  // Enlever answers false because Detacher has already removed the service.
  EXPECT_FALSE(TServicesApplication::Enlever(LCommeService));
  EXPECT_FALSE(M.Connecteur->GetActif());
}

TEST(ServiceCommunication, ActivationEtArretGracieux)
{
  TMontage M;
  M.Connecteur->SetActif(true);
  // Activating an active service is a no-op: NombreDemarrages stays at 1.
  M.Connecteur->SetActif(true);
  EXPECT_EQ(M.Service->NombreDemarrages, 1);
  EXPECT_TRUE(M.Service->GetActifCommunication());
  M.Connecteur->SetActif(false);
  EXPECT_EQ(M.Service->Arrets, std::vector<bool>{false});  // never forced
  EXPECT_FALSE(M.Service->GetActifCommunication());
  EXPECT_EQ(M.Abonne->Evenements, (TEvenements{"activation", "desactivation"}));
}

TEST(ServiceCommunication, UnThreadQuiNeSArretePasEstForceApresLeDelai)
{
  TMontage M;
  // The service now ignores a graceful stop, so the deactivation event can come only from the
  // forced request.
  M.Service->ArretForceSeulement = true;
  M.Connecteur->SetActif(true);
  int64_t LTemps = 0;  // each reading is a second later: the delay passes without sleeping it
  // Readings give 1000, 2000, 3000 ms and so on, so a wait measured with this clock expires after
  // a few readings. The lambda refers to the local LTemps and must be uninstalled before that
  // variable goes out of scope.
  InstallerHorlogeTickCount([&] { return LTemps += 1000; });
  M.Connecteur->SetActif(false);
  InstallerHorlogeTickCount(nullptr);
  // The graceful request comes first and the forced one follows once the delay has run out.
  EXPECT_EQ(M.Service->Arrets, (std::vector<bool>{false, true}));
  EXPECT_FALSE(M.Service->GetActifCommunication());
}

TEST(ServiceCommunication, EchecsDOuverture)
{
  struct TCas
  {
    std::vector<std::string> Erreurs;
    std::string Attendu;
  };
  // One error becomes the message as it is, several are joined with CRLF in the order reported,
  // and a deactivation without any error gives the default text.
  const TCas LCas[] = {
    {{"Connexion refusée."}, "Connexion refusée."},
    {{"Première.", "Seconde."}, "Première.\r\nSeconde."},
    {{}, "Échec de l'ouverture du canal de communication."},
  };
  for (const TCas& C : LCas) {
    TMontage M;
    M.Service->ErreursDemarrage = C.Erreurs;
    // Needed by the case without errors, where Demarrer would otherwise report an activation; with
    // errors it changes nothing.
    M.Service->DesactivationAuDemarrage = true;
    EXPECT_EQ(MessageDe([&] { M.Connecteur->SetActif(true); }), C.Attendu);
    EXPECT_FALSE(M.Service->GetActifCommunication());
  }
}

TEST(ServiceCommunication, NumerosDEchange)
{
  IPtr<TServiceCommunicationEssai> LService(Creer<TServiceCommunicationEssai>());
  EXPECT_EQ(LService->NouvelIdEchange(), 1);
  EXPECT_EQ(LService->NouvelIdEchange(), 2);
  // Set just below the largest signed 32-bit value: the next number is 2147483647, and the one
  // after wraps to 1, skipping the negative numbers and 0. The trial service reports no end of
  // sending for an exchange numbered 0.
  LService->SetDernierIdEchange(2147483646);
  EXPECT_EQ(LService->NouvelIdEchange(), 2147483647);
  EXPECT_EQ(LService->NouvelIdEchange(), 1);
}

TEST(ServiceCommunication, OrdreDUneEtape)
{
  TMontage M(true);
  // A flush asked with no event of the thread: done, and nothing left afterwards.
  M.Service->DemanderExecutionDemandesDifferees(oedExecuterAvantTraitements);
  // A pending deferred request is enough to make the service active, even with an empty event
  // queue.
  EXPECT_TRUE(M.Service->GetActif());
  EXPECT_TRUE(M.Service->Executer());
  EXPECT_EQ(M.Abonne->Evenements, (TEvenements{"avant", "inactivite"}));
  EXPECT_FALSE(M.Service->GetActif());

  M.Abonne->Evenements.clear();
  // Asked for in the reverse order on purpose of the check: the option, not the order of the
  // requests, places "avant" ahead of the queued trace and "apres" behind it.
  M.Service->DemanderExecutionDemandesDifferees(oedExecuterApresTraitements);
  M.Service->DemanderExecutionDemandesDifferees(oedExecuterAvantTraitements);
  M.Service->Thread->TraiterTrace("x");
  EXPECT_TRUE(M.Service->Executer());
  EXPECT_EQ(M.Abonne->Evenements, (TEvenements{"avant", "trace x", "apres", "inactivite"}));
}
