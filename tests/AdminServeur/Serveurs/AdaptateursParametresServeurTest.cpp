/*
 * Drives server settings adapters against scripted service doubles and checks what reaches the
 * service, the user and the page host. Each test creates its adapters on the fixture's server,
 * which finds a service by interface identifier in FServices. A double records a call, then plays
 * the next answer of its queue, so a refusal can be followed by a retry within one adapter call.
 * Message boxes, page addresses and deferred treatments are recorded as well, and a test empties
 * these records before counting again. The last test stands apart and compares lists of option
 * wrapper classes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurEssai.h"

namespace
{
// A server's answers in turn: a refusal to raise, or nothing for success.
using TReponses = std::deque<std::function<void()>>;

// Plays the next answer of a double. An empty queue and a null function both mean success, so a
// test that scripts nothing gets calls that succeed.
void Repondre(TReponses& AReponses)
{
  if (AReponses.empty())
    return;
  // The answer is copied and removed before it runs, because it may throw: left at the front, the
  // same refusal would meet every retry.
  std::function<void()> LReponse = AReponses.front();
  AReponses.pop_front();
  if (LReponse)
    LReponse();
}

// Builds an answer that throws a copy of the given exception. E is deduced from the argument, so
// the exception leaves with its own class and a handler for that class can catch it; passing it as
// a base type would slice it.
template <class E>
std::function<void()> Refus(E AException)
{
  return [AException] { throw AException; };
}

// Communication service that records attempts. The port and IPv6 setters log the call and its
// context before answering, so a refused attempt counts too. The UDP and multicast setters log but
// never refuse, and the listening address leaves no trace.
class TConfCommunicationEssai : public TObjetInterfacable, public IServiceASConfCommunication
{
  VN_CLASSE(TConfCommunicationEssai, TObjetInterfacable, IServiceASConfCommunication)
public:
  void GetInfos(TypeParametresConfCommunication& AParametres, TypeEtatActivationCommunication& AEtat) override
  {
    AParametres = FParametres;
    AEtat.ActifTcp = true;
  }
  void SetActiverUDP(bool A) override { FAppels.push_back(std::string("udp ") + (A ? "oui" : "non")); }
  void SetPortUDP(uint16_t A) override { FAppels.push_back("port udp " + std::to_string(A)); }
  void SetAdresseGroupeMulticast(std::vector<uint8_t>) override { FAppels.push_back("groupe"); }
  void SetPortTCP(uint16_t APort, const TypeContexteDepublication& C) override
  {
    FContextes.push_back(C);
    FAppels.push_back("port tcp " + std::to_string(APort));
    Repondre(FReponses);
  }
  void SetIPv6(bool A, const TypeContexteDepublication& C) override
  {
    FContextes.push_back(C);
    FAppels.push_back(std::string("ipv6 ") + (A ? "oui" : "non"));
    Repondre(FReponses);
  }
  void SetAdresseEcoute(std::vector<uint8_t>, const TypeContexteDepublication&) override {}
  TypeParametresConfCommunication FParametres;
  std::vector<std::string> FAppels;
  // One context per SetPortTCP or SetIPv6 attempt, in call order: index 0 is the first try, later
  // ones are retries.
  std::vector<TypeContexteDepublication> FContextes;
  TReponses FReponses;
};

// Publication service whose state follows the outcome: FPublie changes after the answer has
// returned normally, so a refusal is recorded in the context lists but leaves the state as it was.
class TPublicationEssai : public TObjetInterfacable, public IServiceASPublicationData
{
  VN_CLASSE(TPublicationEssai, TObjetInterfacable, IServiceASPublicationData)
public:
  bool GetEstPublie() override { return FPublie; }
  void Publier(TypeContextePublication C) override
  {
    FPublications.push_back(C);
    Repondre(FReponses);
    FPublie = true;
  }
  void Depublier(TypeContexteDepublication C) override
  {
    FDepublications.push_back(C);
    Repondre(FReponses);
    FPublie = false;
  }
  bool FPublie = false;
  std::vector<TypeContextePublication> FPublications;
  std::vector<TypeContexteDepublication> FDepublications;
  TReponses FReponses;
};

// Remote administration service that adds to what it is given: a block is pushed and the message
// is appended. Two readings into the same uncleared variables would give two blocks and a doubled
// text, which is how a missing reset in the caller would show.
class TAdministrationDistanceEssai : public TObjetInterfacable, public IServiceASAdministrationDistance
{
  VN_CLASSE(TAdministrationDistanceEssai, TObjetInterfacable, IServiceASAdministrationDistance)
public:
  void InitialiserParametres() override {}
  void GetParametresAdministration(TypeParametresAdministrationDistance& AParametres, std::vector<TypeBlocIp>& ABlocs,
                                   std::string& AMessage) override
  {
    if (FEchoue) {
      // Half-answered, as a connection lost in the middle of the reply leaves it.
      ABlocs.clear();
      AMessage.clear();
      throw Exception("Le canal de communication a été fermé.");
    }
    AParametres = {true, 49350};
    ABlocs.push_back(TypeBlocIp::Create({192, 168, 0, 0}, 16));
    AMessage += "accès ouvert";
  }
  bool FEchoue = false;
  void SetParametresAdministration(bool, uint16_t) override {}
  void AffecterBlocsIpAutorisees(std::vector<TypeBlocIp>) override {}
};

// Server with three pages, a page host and two registered services. The remote administration
// service is left out on purpose of the map, so a test that needs it adds it itself.
class AdaptateursParametresServeurTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    for (const char* LId : {IdPageUtilisateursConnectes, IdPageParametresConnexion, IdPageSauvegardeEtArchivage})
      FServeur->FCollection->FPages.push_back(IPtr<TPageEssai>(Creer<TPageEssai>(LId, true)));
    FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(FHote.get()));
    // The cast picks the interface base of the double before it is wrapped; the key must be the
    // identifier of that same interface. FConf keeps its own reference, so tests can script the
    // double and read its records.
    FServeur->FServices[IServiceASConfCommunication::IID] = IPtr<IInterface>(static_cast<IServiceASConfCommunication*>(FConf.get()));
    FServeur->FServices[IServiceASPublicationData::IID] = IPtr<IInterface>(static_cast<IServiceASPublicationData*>(FPublication.get()));
  }
  void TearDown() override
  {
    // The host is detached while the server still exists. The queue is emptied last, so treatments
    // queued up to and during the server's release go as well.
    FServeur->SetHotePages(nullptr);
    FServeur = nullptr;
    FTraitements->Vider();
  }
  // Counts the forced refreshes waiting in the main loop queue, telling them from other treatments
  // by their dynamic type. It does not run or remove them, so counts add up until Vider is called.
  int ActualisationsForcees() const
  {
    int n = 0;
    for (const auto& T : FTraitements->FBouclePrincipale)
      n += dynamic_cast<TTraitementDiffereForcerActualisation*>(T.get()) != nullptr;
    return n;
  }

  TMessagesConsoleInstalles FMessages;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<THotePagesEssai> FHote{Creer<THotePagesEssai>()};
  IPtr<TConfCommunicationEssai> FConf{Creer<TConfCommunicationEssai>()};
  IPtr<TPublicationEssai> FPublication{Creer<TPublicationEssai>()};
  IPtr<TServeurEssai> FServeur;
};

// The usual refusal while users are connected. Its first text ends up as the second line of the
// question put to the user.
EErreurArretMiseEnServiceClientsConnectes ClientsConnectes()
{
  return EErreurArretMiseEnServiceClientsConnectes("2 utilisateurs sont connectés.", "Arrêt", "S", {2});
}
}  // namespace

TEST_F(AdaptateursParametresServeurTest, LesAdaptateursSInscriventDansLEntiteEtLisentLeurService)
{
  auto* LConf = Creer<TGestionASConfCommunication>(FServeur.get(), "Changement de port");
  auto* LPublication = Creer<TGestionASPublicationData>(FServeur.get());
  auto* LAdministration = Creer<TGestionASAdministrationADistance>(FServeur.get());
  EXPECT_EQ(FServeur->Get_<TGestionASConfCommunication>(), LConf);
  EXPECT_EQ(FServeur->Get_<TGestionASPublicationData>(), LPublication);
  EXPECT_EQ(FServeur->Get_<TGestionASAdministrationADistance>(), LAdministration);

  // Set after the adapters exist, so the values expected below can come only from Actualiser.
  FConf->FParametres.PortTCP = 49300;
  FConf->FParametres.NbLicencesReserveesAdmins = 2;
  FPublication->FPublie = true;
  LConf->Actualiser();
  LPublication->Actualiser();
  // Without its service the adapter keeps what it had.
  LAdministration->Actualiser();
  EXPECT_FALSE(LAdministration->GetParametres().Activer);
  EXPECT_EQ(LConf->GetParametres().PortTCP, 49300);
  EXPECT_EQ(LConf->GetParametres().NbLicencesReserveesAdmins, 2);
  EXPECT_TRUE(LConf->GetEtatActivation().ActifTcp);
  EXPECT_TRUE(LPublication->GetPublie());

  IPtr<TAdministrationDistanceEssai> LService(Creer<TAdministrationDistanceEssai>());
  // Registered after the adapter was created: the adapter has to look the service up at each
  // reading, not once at construction.
  FServeur->FServices[IServiceASAdministrationDistance::IID] =
    IPtr<IInterface>(static_cast<IServiceASAdministrationDistance*>(LService.get()));
  LAdministration->Actualiser();
  LAdministration->Actualiser();  // the array and the message are emptied before each reading
  EXPECT_TRUE(LAdministration->GetParametres().Activer);
  EXPECT_EQ(LAdministration->GetParametres().PortTCP, 49350);
  EXPECT_EQ(LAdministration->GetBlocsIpAutorisees().size(), 1u);
  EXPECT_EQ(LAdministration->GetMessage(), "accès ouvert");
  // A failed reading reaches the caller and leaves the last values, the blocks included.
  LService->FEchoue = true;
  // The double empties the block list and message it receives before throwing. The old values
  // survive only if the adapter reads into temporaries and assigns them once the call has
  // succeeded.
  EXPECT_THROW(LAdministration->Actualiser(), Exception);
  EXPECT_EQ(LAdministration->GetBlocsIpAutorisees().size(), 1u);
  EXPECT_EQ(LAdministration->GetMessage(), "accès ouvert");
  EXPECT_EQ(LAdministration->GetParametres().PortTCP, 49350);

  // With no service, reading and writing differ. Actualiser keeps the old port, 49300 although the
  // double now says 1, while the setters raise, since a change that was not sent must not pass
  // unnoticed.
  FServeur->FServices.clear();
  FConf->FParametres.PortTCP = 1;
  LConf->Actualiser();
  EXPECT_EQ(LConf->GetParametres().PortTCP, 49300);
  EXPECT_THROW(LConf->SetActiverUDP(true), EProxyNonRecense_GraveNePasIgnorer);
  EXPECT_THROW(LConf->SetPortTCP(1), EProxyNonRecense_GraveNePasIgnorer);
}

TEST_F(AdaptateursParametresServeurTest, ChangementDePortAvecClientsConnectes)
{
  auto* LConf = Creer<TGestionASConfCommunication>(FServeur.get(), "Le port va changer.");
  // One scripted exchange: the service's answers, the user's replies, then the expected result and
  // the counts of calls, questions and warnings.
  struct TCas
  {
    std::string Nom;
    std::vector<std::function<void()>> Reponses;
    std::deque<int32_t> ReponsesUtilisateur;
    bool Resultat;
    size_t Appels;
    size_t Questions;
    size_t Avertissements;
  };
  // In the third case two refusals are each answered yes and the third call succeeds: 3 calls, 2
  // questions, result true. A refusal that offers no choice, or any other failure, stops after 1
  // call with a warning instead of a question.
  const TCas LCas[] = {
    {"non", {Refus(ClientsConnectes())}, {CResultatModalNon}, false, 1, 1, 0},
    {"oui puis succès", {Refus(ClientsConnectes()), nullptr}, {CResultatModalOui}, true, 2, 1, 0},
    {"oui, oui, succès",
     {Refus(ClientsConnectes()), Refus(ClientsConnectes()), nullptr},
     {CResultatModalOui, CResultatModalOui},
     true,
     3,
     2,
     0},
    {"refus sans question", {Refus(EErreurArretMiseEnServiceClientEnModeExclusif("Mode exclusif", "Arrêt"))}, {}, false, 1, 0, 1},
    {"autre échec", {Refus(Exception("Port déjà utilisé"))}, {}, false, 1, 0, 1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FConf->FAppels.clear();
    FConf->FContextes.clear();
    // Assigning replaces the whole queue, so an answer left unused by one case cannot leak into
    // the next.
    FConf->FReponses.assign(C.Reponses.begin(), C.Reponses.end());
    FMessages->FBoites.clear();
    FMessages->FReponses = C.ReponsesUtilisateur;

    EXPECT_EQ(LConf->SetPortTCP(49400), C.Resultat);
    EXPECT_EQ(FConf->FAppels.size(), C.Appels);
    size_t LQuestions = 0, LAvertissements = 0;
    for (const TBoiteEnregistree& B : FMessages.Boites()) {
      LQuestions += B.Genre == "simple";
      LAvertissements += B.Genre == "avertissement";
      if (B.Genre == "simple") {
        // The question joins the text given to the adapter's constructor and the message of the
        // refusal, separated by a line break.
        EXPECT_EQ(B.Texte, "Le port va changer.\r\n2 utilisateurs sont connectés.");
      }
    }
    EXPECT_EQ(LQuestions, C.Questions);
    EXPECT_EQ(LAvertissements, C.Avertissements);
    // Fatal on failure, because the next lines read index 0.
    ASSERT_FALSE(FConf->FContextes.empty());
    EXPECT_EQ(FConf->FContextes[0].Motif, MDA_ArretFonctionServeur);
    EXPECT_TRUE(FConf->FContextes[0].VerifierClients);
    // The first attempt asks the service to check for connected clients. Once the user has agreed,
    // each retry must drop that check, or the service would have reason to refuse again.
    for (size_t i = 1; i < FConf->FContextes.size(); ++i)
      EXPECT_FALSE(FConf->FContextes[i].VerifierClients);
  }

  // IPv6 goes through the same loop.
  FConf->FAppels.clear();
  FConf->FReponses = {Refus(ClientsConnectes()), nullptr};
  FMessages->FReponses = {CResultatModalOui};
  EXPECT_TRUE(LConf->SetIPv6(true));
  // Comparing the texts also shows that the retry sends the same value again.
  EXPECT_EQ(FConf->FAppels, (std::vector<std::string>{"ipv6 oui", "ipv6 oui"}));
}

TEST_F(AdaptateursParametresServeurTest, PublicationEtSaPageDArrivee)
{
  auto* LPublication = Creer<TGestionASPublicationData>(FServeur.get());
  // One publication attempt: the service's answers, the expected result and number of calls, and
  // the page shown at the end.
  struct TCas
  {
    std::string Nom;
    std::vector<std::function<void()>> Reponses;
    bool Resultat;
    size_t Appels;
    std::string Page;
  };
  // The page depends on the outcome: connected users after a success, backup page for a read-only
  // backup location, connection settings for other failures. The network disk refusal is retried,
  // so its 2 calls still end on the success page.
  const TCas LCas[] = {
    {"succès", {nullptr}, true, 1, IdPageUtilisateursConnectes},
    {"base sur disque réseau",
     {Refus(EErreurMiseEnServiceEmplacementBaseInaproprie("Réseau", "T", "b", true)), nullptr},
     true,
     2,
     IdPageUtilisateursConnectes},
    {"sauvegarde en lecture seule",
     {Refus(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule("Lecture seule", "T"))},
     false,
     1,
     IdPageSauvegardeEtArchivage},
    {"autre échec", {Refus(Exception("Échec"))}, false, 1, IdPageParametresConnexion},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FPublication->FPublications.clear();
    FPublication->FReponses.assign(C.Reponses.begin(), C.Reponses.end());
    FHote->FAdresses.clear();
    // Emptied for each case, otherwise the single refresh expected below would be added to those
    // of earlier cases.
    FTraitements->Vider();

    EXPECT_EQ(LPublication->Publier(), C.Resultat);
    EXPECT_EQ(FPublication->FPublications.size(), C.Appels);
    EXPECT_TRUE(FPublication->FPublications[0].VerifierEmplacementBase);
    // Exactly one address is expected, on failure as on success: the network disk case must not
    // pass through another page before its retry.
    EXPECT_EQ(FHote->FAdresses, (std::vector<std::string>{"adresse:" + C.Page}));
    EXPECT_EQ(ActualisationsForcees(), 1);
  }
}

TEST_F(AdaptateursParametresServeurTest, ArretDeLaPublication)
{
  auto* LPublication = Creer<TGestionASPublicationData>(FServeur.get());
  FMessages->FReponses = {CResultatModalOui};
  // Refused, accepted by the user, then granted. The double starts unpublished and the adapter has
  // read nothing, yet both calls reach the service: Depublier does not rely on the last known
  // state.
  FPublication->FReponses = {Refus(ClientsConnectes()), nullptr};
  EXPECT_TRUE(LPublication->Depublier());
  ASSERT_EQ(FPublication->FDepublications.size(), 2u);
  EXPECT_FALSE(FPublication->FDepublications[1].VerifierClients);
  EXPECT_EQ(ActualisationsForcees(), 1);

  // A refusal that asks for no retry still ends with the forced refresh.
  FTraitements->Vider();
  FMessages->FBoites.clear();
  FMessages->FReponses = {CResultatModalNon};
  FPublication->FReponses = {Refus(ClientsConnectes())};
  EXPECT_FALSE(LPublication->Depublier());
  EXPECT_EQ(ActualisationsForcees(), 1);

  // Without the service the stop did not happen, and the user is told.
  FTraitements->Vider();
  FMessages->FBoites.clear();
  FServeur->FServices.clear();
  // Unlike SetPortTCP, which lets the missing service exception out, Depublier returns false with
  // one warning, and no refresh is queued.
  EXPECT_FALSE(LPublication->Depublier());
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "avertissement");
  EXPECT_EQ(ActualisationsForcees(), 0);
}

TEST_F(AdaptateursParametresServeurTest, CommandeDeMiseEnService)
{
  struct TCas
  {
    TypeEtatMiseEnService Etat;
    bool Active;
    std::string Libelle;
  };
  // The three flags are active communication, loaded database and published state. The stop label
  // needs all three; if either of the first two is missing, the action is disabled and goes back
  // to the start label.
  const TCas LCas[] = {
    {{true, true, false}, true, "Mettre en service"},
    {{true, true, true}, true, "Arrêter la mise en service"},
    // No database loaded: disabled, whatever the publication.
    {{true, false, true}, false, "Mettre en service"},
    {{false, true, true}, false, "Mettre en service"},
  };
  // One action serves all the cases, so the update must set both the enabled state and the caption
  // each time; a value left from the previous case would fail.
  TAction LAction(nullptr);
  for (const TCas& C : LCas) {
    ActualiserActionMiseEnService(LAction, C.Etat);
    EXPECT_EQ(LAction.GetEnabled(), C.Active);
    EXPECT_EQ(LAction.GetCaption(), C.Libelle);
  }

  // Without a publication adapter nothing happens, not even the unlock.
  BasculerMiseEnService(*FServeur);
  EXPECT_EQ(FServeur->FDeverrouillages, 0);
  auto* LPublication = Creer<TGestionASPublicationData>(FServeur.get());
  // The user does not unlock: nothing is sent.
  FServeur->FDeverrouillageAccepte = false;
  BasculerMiseEnService(*FServeur);
  EXPECT_TRUE(FPublication->FPublications.empty());
  FServeur->FDeverrouillageAccepte = true;
  BasculerMiseEnService(*FServeur);
  EXPECT_EQ(FPublication->FPublications.size(), 1u);
  // Brings the published state into the adapter, so that the next toggle stops the publication
  // instead of starting it again.
  LPublication->Actualiser();
  BasculerMiseEnService(*FServeur);
  EXPECT_EQ(FPublication->FDepublications.size(), 1u);

  EXPECT_EQ(LibelleActionServiceWindowsServeurHalvec(1), "Démarrer le service Windows du serveur");
  // A state with no matching action gives an empty label.
  EXPECT_EQ(LibelleActionServiceWindowsServeurHalvec(3), "");
}

TEST_F(AdaptateursParametresServeurTest, EtatEtActionDeMiseEnServiceDepuisLesAdaptateurs)
{
  // No adapter yet: nothing is active.
  TypeEtatMiseEnService LEtat = EtatMiseEnServiceServeurHalvec(*FServeur, true);
  EXPECT_FALSE(LEtat.CommunicationActive);
  EXPECT_TRUE(LEtat.BaseChargee);
  EXPECT_FALSE(LEtat.Publie);

  auto* LConf = Creer<TGestionASConfCommunication>(FServeur.get(), "Changement de port");
  auto* LPublication = Creer<TGestionASPublicationData>(FServeur.get());
  FConf->FParametres.PortTCP = 49300;
  FPublication->FPublie = true;
  LConf->Actualiser();
  LPublication->Actualiser();
  // Captured by reference and read again at each OnUpdate, so changing it is enough to change the
  // action. Declared before LAction, it also outlives the function that refers to it.
  bool LBaseChargee = false;
  TObjetPossede<TActionMiseEnServiceServeurHalvec> LAction(
    Creer<TActionMiseEnServiceServeurHalvec>(FServeur.get(), [&] { return EtatMiseEnServiceServeurHalvec(*FServeur, LBaseChargee); }));
  LAction->OnUpdate(LAction.get());
  EXPECT_FALSE(LAction->GetEnabled());
  // Both adapters report an active, published server, but no database is loaded, so the start
  // label is shown and disabled.
  EXPECT_EQ(LAction->GetCaption(), "Mettre en service");
  LBaseChargee = true;
  LAction->OnUpdate(LAction.get());
  EXPECT_TRUE(LAction->GetEnabled());
  EXPECT_EQ(LAction->GetCaption(), "Arrêter la mise en service");
  // The state is published, so executing the action must reach Depublier.
  LAction->OnExecute(LAction.get());
  EXPECT_EQ(FPublication->FDepublications.size(), 1u);
}

TEST(OptionsServeursFamilleEtProduit, LesJeuxDuProduitSuiventCeuxDeLaFamille)
{
  // Consumes the wrappers: each name is read before its object is freed, and the pointers in the
  // list must not be used afterwards.
  auto Classes = [](const std::vector<TOptionsWrapper*>& AWrappers) {
    std::vector<std::string> LNoms;
    for (TOptionsWrapper* W : AWrappers) {
      LNoms.push_back(W->ClassName());
      W->Free();
    }
    return LNoms;
  };
  const std::vector<std::string> LFamille = {"TOptionsWrapperLibrairiesAS", "TOptionsWrapperCommunProduitsAS",
                                             "TOptionsWrapperCommunProduitsFichiersInternetAS", "TOptionsWrapperHalvecAS",
                                             "TOptionsWrapperServeurHalvecAS"};
  EXPECT_EQ(Classes(CreerOptionsWrappersServeurHalvec()), LFamille);
  // The product list is the family list with one class added at the end. Vectors are compared
  // element by element, so a change of order fails as much as a missing class.
  std::vector<std::string> LProduit = LFamille;
  LProduit.push_back("TOptionsWrapperBREVANEAS");
  EXPECT_EQ(Classes(CreerOptionsWrappersServeurBrevane()), LProduit);
}
