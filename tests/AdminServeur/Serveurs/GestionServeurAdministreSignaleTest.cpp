#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/AbonneClientSvcMajServeurAdministre.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

#include "AdminServeur/Serveurs/GestionASMessages.h"
#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"
#include "AdminServeur/Serveurs/I_ConfigurationServicesWindows.h"
#include "AdminServeur/Serveurs/I_SaisieLibellesServeurAdministre.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "MessagesConsoleEnregistres.h"
#include "Plateforme/Services/GestionnaireServices.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "Plateforme/Systeme/Format.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "ServeurEssai.h"
#include "ServeurSignaleEssai.h"
#include "tests/AdminServeur/Serveurs/ParametresServiceEssai.h"

namespace
{
// Starting it opens nothing and only counts, so no connection ever comes of it: tests built on it
// announce peers themselves through Abonnes(). FDemarrages is then the exact number of tries the
// server made.
class TConnecteurEssai : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurEssai, TConnecteurServiceCommunication)
public:
  using TConnecteurServiceCommunication::TConnecteurServiceCommunication;
  void Demarrer() override { ++FDemarrages; }
  int FDemarrages = 0;
};

// Keeps the last connector it made under its concrete type, so that a test can read its start
// count. The flag given at construction is what the server reports through GetLocal.
class TFabriqueEssai : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueEssai, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  explicit TFabriqueEssai(bool ALocal) : FLocal(ALocal) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>&,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) override
  {
    // FConnecteur and the returned pointer share one object: the starts counted are those of the
    // connector the server really uses. A second call replaces the reference kept here.
    FConnecteur = Creer<TConnecteurEssai>(AFabrique, CProtocoleServeursAdministres);
    return IPtr<IConnecteurServiceCommunication>(FConnecteur.get());
  }
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>&) override {}
  bool EstLocal() override { return FLocal; }
  bool FLocal;
  IPtr<TConnecteurEssai> FConnecteur;
};

// Carries out the lock as well as recording it, so a test can check both the request, in the
// base's lists, and the resulting state through the server's GetVerrouille.
class TVerrouillageServeursEssai : public TVerrouillageEssai
{
  VN_CLASSE(TVerrouillageServeursEssai, TVerrouillageEssai)
public:
  void VerrouillerServeur(TEntiteAdministrable* AServeur, bool AVerrouille) override
  {
    TVerrouillageEssai::VerrouillerServeur(AServeur, AVerrouille);
    // Without this the server would keep its former state, and the tests that read GetVerrouille
    // after a connection or a disconnection would see no change.
    AServeur->SetVerrouille(AVerrouille);
  }
};

// Takes the place of the message boxes, so a warning raised deep in the code under test becomes a
// line in a vector instead of a window waiting for an answer.
class TMessagesConsoleEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesConsoleEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool,
                            TypeEmpilement, TypeOptionsMessage) override
  {
    // The delay is not waited for: the text is recorded and the call returns at once.
    FMessages.push_back(ATexte);
    return 1;
  }
  int32_t Afficher(bool, const std::string& ATexte, const std::string&, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    // Texts of the other kinds are answered but recorded nowhere, so a test that expects one has
    // to add its own list first.
    if (AGenre == gmInformation)
      FInformations.push_back(ATexte);
    else if (AGenre == gmAvertissement)
      FAvertissements.push_back(ATexte);
    // A confirmation asked on the way to an action is therefore accepted, and cannot hold up the
    // test.
    return CResultatModalOui;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> FMessages, FInformations, FAvertissements;
};

// Published by the peer: the server takes it from the peer's registry as it would a proxy.
class TSaisieLibellesEssai : public TObjetInterfacable, public ISaisieLibellesServeurAdministre
{
  VN_CLASSE(TSaisieLibellesEssai, TObjetInterfacable, ISaisieLibellesServeurAdministre)
public:
  // Plays a user who replaces both labels. What was proposed must be noted before the references
  // are overwritten: called with "Ancien" and "Salle 1", it leaves FProposes at "Ancien|Salle 1"
  // and hands back "Nouveau" and "Salle 2".
  bool Saisir(const std::string& ATitre, std::string& ANom, std::string& ADescriptif) override
  {
    FTitre = ATitre;
    FProposes = ANom + "|" + ADescriptif;
    ANom = "Nouveau";
    ADescriptif = "Salle 2";
    // The two texts have already been changed at this point, even when FConfirmer is false: the
    // caller has to rely on the result, not on the texts.
    return FConfirmer;
  }
  std::string FTitre, FProposes;
  bool FConfirmer = true;
};

// Stands for the server's own administration service. Creating it with a peer's proxy list
// publishes it there, and the list then owns it, which is why tests keep only a plain pointer.
// FRefus makes both the label change and the stop fail with an exception, as a refusal by the
// server would.
class TServiceAdministrationEssai : public TServiceInvocable, public IServiceAdministrationApplicatifServeur
{
  VN_CLASSE(TServiceAdministrationEssai, TServiceInvocable, IServiceAdministrationApplicatifServeur)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    // The description comes from the interface itself, so callers find this service under the
    // identifier of IServiceAdministrationApplicatifServeur.
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceAdministrationApplicatifServeur>(), 128, false, nullptr));
  }
  // The refusal is thrown before anything is recorded: FLibelles holds accepted labels only.
  void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) override
  {
    if (FRefus)
      throw Exception("Libellés refusés");
    FLibelles.push_back(ANom + "|" + ADescriptif);
  }
  std::vector<std::string> FLibelles;
  // The silent end uses _exit, which runs no destructor and flushes nothing: the channel is cut by
  // the end of the process, with no orderly close. The exit status is still 0, so status alone
  // does not tell it from a normal stop.
  void StopperApplication() override
  {
    // A server process that ends in the middle of the call, without answering.
    if (FQuitterSansRepondre)
      _exit(0);
    // Counted before the refusal is looked at, so FArrets is the number of requests received, not
    // of stops granted. One refused call followed by one accepted call gives 2.
    ++FArrets;
    if (FRefus)
      throw Exception("Arrêt refusé par le serveur");
  }
  int FArrets = 0;
  bool FRefus = false;
  bool GetConfigRapportErreur() override { return FRapportAuto; }
  void SetConfigRapportErreur(bool AActiveAuto) override { FRapportAuto = AActiveAuto; }
  void GenererException() override { throw Exception("Exception d'essai"); }
  bool FRapportAuto = false;
  bool FQuitterSansRepondre = false;
};

// Only the special hosting mode carries a meaningful answer; the other methods return empty or
// false values so that the interface is complete.
class TServiceAuthentificationEssai : public TServiceInvocable, public IServiceASAuthentification
{
  VN_CLASSE(TServiceAuthentificationEssai, TServiceInvocable, IServiceASAuthentification)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASAuthentification>(), 128, false, nullptr));
  }
  std::vector<uint8_t> AuthentificationNecessaire(bool, std::vector<uint8_t>&) override { return {}; }
  std::vector<uint8_t> InitialiserLogin() override { return {}; }
  TypeReponseIdentificationASUtilisateur IdentifierUtilisateur(std::vector<uint8_t>&, std::vector<uint8_t>) override { return {}; }
  std::vector<uint8_t> AuthentifierUtilisateur(std::vector<uint8_t>&, std::vector<uint8_t>) override { return {}; }
  bool SeLoguer(std::vector<uint8_t>, TypeJetonLogin&, std::string&) override { return false; }
  // Differs both from the MDSH_Varne a test sets beforehand and from MDSH_Aucun, the value read
  // without the service, so reading it back proves that the service was asked.
  TypeModeDeverrouillageSpecialHebergement GetModeDeverrouillageSpecialHebergement() override { return MDSH_Academie; }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return {}; }
};

class TConfigurationServicesEssai : public TObjetInterfacable, public IConfigurationServicesWindows
{
  VN_CLASSE(TConfigurationServicesEssai, TObjetInterfacable, IConfigurationServicesWindows)
public:
  void ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction, const std::string& AId) override
  {
    // The action is written as its enumeration number, then a space and the service name, so
    // expected values are built with std::to_string on the same enumerator.
    FActions.push_back(std::to_string(AAction) + " " + AId);
  }
  std::vector<std::string> FActions;
};

// A test calls Construire, makes a peer with Pair, then announces it through
// Abonnes()->SurConnexion. The deferred jobs that result stay in FTraitements until the test runs
// or empties them, so both the queue and its effects can be checked.
class GestionServeurAdministreSignaleTest : public ::testing::Test
{
protected:
  void TearDown() override
  {
    // The server goes first, while the queue, the lock and the update client it was given still
    // exist.
    FServeur = nullptr;
    // Emptied after the server is gone, so that anything queued during its end is dropped too.
    FTraitements->Vider();
    // A local interlocutor's own services hold it until it is closed.
    for (auto& P : FPairs)
      P->Fermer();
    FPairs.clear();
  }
  // ALocal reaches the server only through the factory: with AAvecFabrique false it has no effect,
  // and the server gets a null factory.
  void Construire(bool ALocal, bool AAvecFabrique = true)
  {
    FFabrique = AAvecFabrique ? IPtr<TFabriqueEssai>(Creer<TFabriqueEssai>(ALocal)) : nullptr;
    // The new server is completely built before the assignment releases the one FServeur held. A
    // test that builds twice therefore sets FServeur to null first, or two servers would share the
    // update client and the queue for a moment.
    FServeur = Creer<TServeurSignaleEssai>(
      IPtr<IFabriqueConnecteursServicesCommunication>(FFabrique.get()), false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrouillage.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), IPtr<IClientSvcMajSecondaire>(FClient.get()),
      false, "Icone", "Icone64", GAI_ServeurDonnees, IPtr<IAttente>(FAttente.get()), nullptr);
  }
  // A peer of the given roles, announcing the given identity.
  IPtr<TInterlocuteur> Pair(uint32_t ARoles, const TypeVersion& AVersion = {2024, 0x300, 5}, TypePaysDistribution APays = FRANCE,
                            TypeGenreApplicationVarne AGenre = GAI_ServeurDonnees)
  {
    // The identity the version check will read. Only version, country and kind vary; the defaults
    // describe a French data server numbered 2024, 0x300, 5.
    IPtr<IInformationApplication> LInfo(Creer<TInformationApplication>("BREVANE", PVN_BREVANE, AGenre, AVersion, win64, APays, seAucune));
    auto* LJson = new TJsonObject(TUtilitaireInfoProtection::ConstruireInfoStd(LInfo));
    IPtr<IRefJsonObject> LDescripteur(Creer<TRefJsonObject>(LJson, true));
    // Made with no connector, so nothing travels: the peer exists only to be announced. The
    // reference in FPairs lets TearDown close it whatever the test did with its own.
    FPairs.push_back(IPtr<TInterlocuteur>(Creer<TInterlocuteur>(ARoles, nullptr, LDescripteur)));
    return FPairs.back();
  }
  // What the server's progress notifications reach on the console's side.
  IPtr<IFabriqueProgressionAsync> NotificationsProgression()
  {
    // Calls on the object returned follow the same route as notifications received from the
    // server, down to the displays the console makes for them.
    return FServeur->GetInterlocuteur()
      ->GetGestionnaireInvocateursCS()
      .GetInvocateur<IFabriqueProgressionAsync>()
      ->Invocateur<IFabriqueProgressionAsync>();
  }
  // A call on this object goes out to the subscribers of the server's interlocutor, the server
  // itself among them, as if the channel had raised the event. It is a plain pointer: fetch it
  // again after FServeur has been rebuilt.
  IAbonneInterlocuteur* Abonnes() { return FServeur->GetInterlocuteur()->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>().get(); }
  static IPtr<IInterlocuteur> I(const IPtr<TInterlocuteur>& A) { return IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(A.get())); }
  // Counts by exact class: a job of a derived class is not counted, so each test must name the
  // very class it expects. Jobs already run are no longer the queue's concern, so count before
  // processing it.
  int NombreTraitements(const TClasse* AClasse)
  {
    int n = 0;
    for (auto& T : FTraitements->FBouclePrincipale)
      n += T->ClassType() == AClasse;
    return n;
  }

  // First member, hence built before the objects below and destroyed after them. Delays of the
  // server pass only when a test calls Avancer, so a 4000 ms wait costs no real time.
  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> FVerrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TMessagesConsoleEssai> FMessages{Creer<TMessagesConsoleEssai>()};
  // Must stay below FMessages: members are initialised in declaration order, and this one receives
  // that object in its initialiser.
  TGestionMessagesInstallee FInstallation{IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()))};
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
  IPtr<TClientMajEssai> FClient{Creer<TClientMajEssai>()};
  IPtr<TFabriqueEssai> FFabrique;
  // Declared after the services it is given, so that even without TearDown it would be destroyed
  // before them.
  IPtr<TServeurSignaleEssai> FServeur;
  std::vector<IPtr<TInterlocuteur>> FPairs;
};

// The delay runs from the last try, not from construction: two rounds of 3999 ms then 1 ms each
// produce exactly one more start, at 4000 and 8000 ms.
TEST_F(GestionServeurAdministreSignaleTest, ConnectsAtOnceThenRetriesEvery4000Ms)
{
  Construire(true);
  ASSERT_TRUE(FFabrique->FConnecteur);
  // This first start comes from the construction itself, before the reconnection service has run
  // at all.
  EXPECT_EQ(FFabrique->FConnecteur->FDemarrages, 1);
  EXPECT_TRUE(FServeur->GetLocal());
  // A local server has kind 3; the remote one of HintAndLabels has kind 2.
  EXPECT_EQ(FServeur->GetGenre(), 3);
  IPtr<IServiceVarne> LReconnexion = FServeur->GetServiceReconnexion();
  // One millisecond short of the limit: running the service now must do nothing, and must not
  // restart the count either, or the next millisecond would not be enough.
  FHorloge.Avancer(3999);
  LReconnexion->Executer();
  EXPECT_EQ(FFabrique->FConnecteur->FDemarrages, 1);
  FHorloge.Avancer(1);
  LReconnexion->Executer();
  EXPECT_EQ(FFabrique->FConnecteur->FDemarrages, 2);
  FHorloge.Avancer(3999);
  LReconnexion->Executer();
  EXPECT_EQ(FFabrique->FConnecteur->FDemarrages, 2);
  FHorloge.Avancer(1);
  EXPECT_TRUE(LReconnexion->Executer());
  EXPECT_EQ(FFabrique->FConnecteur->FDemarrages, 3);
}

// The subscription has to end with the server: a subscriber left behind would let the update
// client call into a server that no longer exists.
TEST_F(GestionServeurAdministreSignaleTest, ARemoteServerSubscribesToTheUpdateClientForItsLife)
{
  Construire(false);
  ASSERT_EQ(FClient->FAbonnes.size(), 1u);
  EXPECT_NE(dynamic_cast<TAbonneClientSvcMajServeurAdministre*>(FClient->FAbonnes[0].get()), nullptr);
  // Also checks that the subscription does not keep the server alive: the list could not empty on
  // this line if it did.
  FServeur = nullptr;
  EXPECT_TRUE(FClient->FAbonnes.empty());
  // A local server has no update client of its own.
  Construire(true);
  EXPECT_TRUE(FClient->FAbonnes.empty());
}

// A null factory is a legal state. Construction must leave the connector null, the server must
// count as remote, and later tries must not fail.
TEST_F(GestionServeurAdministreSignaleTest, WithoutFactoryItConnectsNowhereAndKeepsTrying)
{
  Construire(false, false);
  EXPECT_FALSE(FServeur->GetConnecteur());
  EXPECT_FALSE(FServeur->GetLocal());
  // The full delay has to pass, otherwise the service would return before it reached the missing
  // connector.
  FHorloge.Avancer(4000);
  EXPECT_TRUE(FServeur->GetServiceReconnexion()->Executer());
  EXPECT_TRUE(FServeur->EstDeconnecte());
}

// Follows one peer through connection and disconnection, comparing the server's state with what
// its subscribers, the lock and the job queue were told.
TEST_F(GestionServeurAdministreSignaleTest, ConnectionAndDisconnectionOfTheServer)
{
  Construire(true);
  IPtr<TAbonneServeurEssai> LAbonne(Creer<TAbonneServeurEssai>());
  FServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(LAbonne.get())), false);
  FServeur->GetInvocateurAbonnesLogin()->Abonner(IPtr<IInterface>(static_cast<IAbonneEvenementLoginServeurAdministre*>(LAbonne.get())),
                                                 false);
  // Set directly on the server, not through FVerrouillage, so the recorded list stays empty and
  // the lock seen later can only come from the connection.
  FServeur->SetVerrouille(false);
  IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre);

  Abonnes()->SurConnexion(I(LPair));
  EXPECT_TRUE(FServeur->EstConnecteAuServeur());
  EXPECT_TRUE(FServeur->EstConnecte());
  EXPECT_TRUE(FServeur->GetActualisationActive());
  // The server's calls carry this server's sessions.
  EXPECT_TRUE(dynamic_cast<TContexteSerialisationSessionUtilisateur*>(LPair->GetContexteSerialisationParent().get()));
  // A new connection always needs a new login.
  EXPECT_TRUE(FServeur->GetVerrouille());
  // Exactly one request: locking twice for one connection would also fail here.
  EXPECT_EQ(FVerrouillage->FServeursVerrouilles, (std::vector<bool>{true}));
  // At least one, not an exact number, because a connection may report several changes of state.
  EXPECT_GE(LAbonne->FChangementsEtat, 1);
  EXPECT_EQ(NombreTraitements(&TTraitementDiffereForcerActualisation::ClasseStatique()), 1);
  // The objects have several interface bases, hence several addresses. Going through
  // IInterlocuteur down to IInterface picks the same base on both sides, so that comparing the
  // pointers compares the objects.
  EXPECT_EQ(FServeur->GetInterlocuteurDeRole(CRoleServeurAdministre).get(),
            static_cast<IInterface*>(static_cast<IInterlocuteur*>(LPair.get())));
  EXPECT_FALSE(FServeur->GetInterlocuteurDeRole(CRoleBaseUtilisateurs));

  // Noted now because the connection already raised the counter: only growth beyond this value
  // belongs to the disconnection.
  int LChangements = LAbonne->FChangementsEtat;
  Abonnes()->SurDeconnexion(I(LPair));
  EXPECT_FALSE(FServeur->EstConnecteAuServeur());
  EXPECT_TRUE(FServeur->EstDeconnecte());
  EXPECT_FALSE(FServeur->GetActualisationActive());
  EXPECT_FALSE(FServeur->GetVerrouille());
  // The list keeps its history: the true of the connection, then the false that releases the lock
  // now that there is no server left to log in to.
  EXPECT_EQ(FVerrouillage->FServeursVerrouilles, (std::vector<bool>{true, false}));
  EXPECT_GT(LAbonne->FChangementsEtat, LChangements);

  // The users base: the login subscribers hear of it.
  Abonnes()->SurConnexion(I(Pair(CRoleBaseUtilisateurs)));
  // A peer with the users base role is reported to the login subscribers, through another
  // subscriber list than the one for changes of state.
  EXPECT_EQ(LAbonne->FBasesPretes, 1);
}

// The mode is read by a deferred job rather than during the connection, so its value is right only
// once the queue has been processed.
TEST_F(GestionServeurAdministreSignaleTest, TheSpecialHostingModeIsReadAfterTheConnection)
{
  Construire(true);
  IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre);
  Abonnes()->SurConnexion(I(LPair));
  ASSERT_EQ(NombreTraitements(&TTraitementDiffereGestionAuthentificationSpecialHebergement::ClasseStatique()), 1);
  // Without the service: none.
  FServeur->SetModeDeverrouillageSpecialHebergement(MDSH_Varne);
  // The mode was set to another value just before, so the MDSH_Aucun read next proves that the job
  // wrote it and did not merely leave a default.
  FTraitements->Traiter();
  EXPECT_EQ(FServeur->GetModeDeverrouillageSpecialHebergement(), MDSH_Aucun);
  Creer<TServiceAuthentificationEssai>(LPair->GetListeProxies());
  // Built and run directly, without the queue: the job queued by the connection ran before the
  // service was published.
  IPtr<TTraitementDiffere> LJob(Creer<TTraitementDiffereGestionAuthentificationSpecialHebergement>(FServeur.get()));
  EXPECT_TRUE(LJob->Executer());
  EXPECT_EQ(FServeur->GetModeDeverrouillageSpecialHebergement(), MDSH_Academie);
  // Forgotten at the disconnection.
  Abonnes()->SurDeconnexion(I(LPair));
  EXPECT_EQ(FServeur->GetModeDeverrouillageSpecialHebergement(), MDSH_Aucun);
}

TEST_F(GestionServeurAdministreSignaleTest, ErrorsOfTheInterlocutorBecomeTheLastError)
{
  Construire(false);
  // The interlocutor may be null: an error can arise before any peer is known, and its text must
  // still be kept.
  Abonnes()->SurErreur(nullptr, "Connexion refusée", {});
  EXPECT_EQ(FServeur->GetDerniereErreur(), "Connexion refusée");
}

TEST_F(GestionServeurAdministreSignaleTest, VersionCheckOfARemoteServer)
{
  // Each row gives a peer's version and country, then what must follow: connected or not,
  // reconnection still active or not, and the number of update jobs queued.
  struct Cas
  {
    TypeVersion Version;
    TypePaysDistribution Pays;
    bool Connecte;
    bool ReconnexionActive;
    int TraitementsMiseAJour;
    // Looked for anywhere in the error, not just at its start. An empty text means that no error
    // may be recorded.
    const char* DebutErreur;
  } LCas[] = {
    // Same two numbers, another third: compatible, the update job queued all the same.
    {{2024, 0x300, 9}, FRANCE, true, true, 1, ""},
    // The console is newer.
    {{2024, 0x200, 5}, FRANCE, false, true, 0, "ne peut pas administrer à distance"},
    // The server is newer: no more tries until the console is updated.
    {{2025, 0x100, 0}, FRANCE, false, false, 1, "ne peut pas administrer à distance"},
    {{2024, 0x300, 5}, ITALIE, false, true, 0, "ne peut pas administrer à distance"},
  };
  for (const Cas& C : LCas) {
    Construire(false);
    // What construction may have queued is thrown away, so that the update jobs counted below come
    // from this row's peer alone.
    FTraitements->Vider();
    ASSERT_TRUE(FServeur->GetServiceReconnexion()->GetActif());
    // The version rule applies to a peer that also bears the remote role. Without it the refusals
    // expected here would rest on a role the peer does not have.
    IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre | CRoleServeurAdministreDistant, C.Version, C.Pays);
    // Called on the server itself, so that the EAbort of a refusal reaches the test. For 2024,
    // 0x200 the call throws, the server stays disconnected, and reconnection goes on, since the
    // peer may be updated and come back.
    if (C.Connecte)
      FServeur->TraiterConnexion(I(LPair));
    else
      EXPECT_THROW(FServeur->TraiterConnexion(I(LPair)), EAbort) << C.Version.EnChaine();
    EXPECT_EQ(FServeur->EstConnecteAuServeur(), C.Connecte) << C.Version.EnChaine();
    EXPECT_EQ(FServeur->GetServiceReconnexion()->GetActif(), C.ReconnexionActive) << C.Version.EnChaine();
    EXPECT_EQ(NombreTraitements(&TTraitementDiffereMiseAJour::ClasseStatique()), C.TraitementsMiseAJour) << C.Version.EnChaine();
    // Even a refused peer must leave a readable reason, and an accepted one must leave none: a
    // stale text would mislead the user.
    if (*C.DebutErreur) {
      EXPECT_NE(FServeur->GetDerniereErreur().find(C.DebutErreur), std::string::npos) << C.Version.EnChaine();
    } else {
      EXPECT_EQ(FServeur->GetDerniereErreur(), "");
    }
    if (C.Pays != FRANCE) {
      EXPECT_NE(FServeur->GetDerniereErreur().find("Les deux applications ne sont pas du même pays de distribution (France - Italie)."),
                std::string::npos);
    }
    if (C.Connecte) {
      // The peer's full identity is kept, third number included: 9 in the first row, although only
      // the first two numbers decide compatibility.
      EXPECT_EQ(FServeur->GetInformationApplication()->GetVersion().Numeros, C.Version.Numeros);
    }
    // Released before the next row builds its own server, so that the two are never subscribed to
    // the update client together.
    FServeur = nullptr;
  }
  // Still the version of the third row after the fourth has run: the Italian peer, no newer than
  // the console, did not replace it.
  EXPECT_EQ(FClient->FConnue.Numeros, (std::vector<uint32_t>{2025, 0x100, 0}));
}

// Runs the stop command through its three outcomes: service absent, refused, done. The lock flag
// is cleared before each one, so a true read afterwards belongs to that stop and not to the
// connection or to the previous step.
TEST_F(GestionServeurAdministreSignaleTest, StopCommandShowsItsFailureAndLocksInEveryCase)
{
  Construire(true);
  IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre);
  Abonnes()->SurConnexion(I(LPair));

  // The server does not publish the service: told, and locked.
  FVerrouillage->FVerrouille = false;
  FServeur->ArreterApplication();
  ASSERT_EQ(FMessages->FAvertissements.size(), 1u);
  EXPECT_NE(FMessages->FAvertissements[0].find("Service non recensé"), std::string::npos);
  EXPECT_TRUE(FVerrouillage->FVerrouille);
  // The connection had switched the refresh on; the stop switches it off even though the server
  // was never reached.
  EXPECT_FALSE(FServeur->GetActualisationActive());

  // Publishing it in the peer's list is enough for the server to find it: services are looked up
  // at each call, not fixed at connection.
  auto* LService = Creer<TServiceAdministrationEssai>(LPair->GetListeProxies());
  EXPECT_TRUE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  // Refused by the server: told, and locked.
  FVerrouillage->FVerrouille = false;
  LService->FRefus = true;
  FServeur->ArreterApplication();
  ASSERT_EQ(FMessages->FAvertissements.size(), 2u);
  EXPECT_EQ(FMessages->FAvertissements[1], "L'application n'a pas pu être arrêtée : Arrêt refusé par le serveur");
  EXPECT_TRUE(FVerrouillage->FVerrouille);

  // Done: locked, nothing to tell.
  FVerrouillage->FVerrouille = false;
  LService->FRefus = false;
  FServeur->ArreterApplication();
  // Two requests reached the service, the refused one and this one. The first stop of the test
  // found no service, so it is not counted.
  EXPECT_EQ(LService->FArrets, 2);
  EXPECT_EQ(FMessages->FAvertissements.size(), 2u);
  EXPECT_TRUE(FVerrouillage->FVerrouille);

  // Without the right to stop (no session): "Droits insuffisants", and the server is not asked.
  FServeur->GetActionArret()->OnExecute(nullptr);
  EXPECT_EQ(FMessages->FInformations, (std::vector<std::string>{"Droits insuffisants"}));
  // The right is checked in the action, not in ArreterApplication, which succeeded above with no
  // session. Code that calls the method directly does its own checking.
  EXPECT_EQ(LService->FArrets, 2);
}

// The condition ends a wait for any of three reasons: a queued job, more than 2000 ms elapsed, or
// a first argument set to true.
TEST_F(GestionServeurAdministreSignaleTest, StopWaitEndsAtTheFirstQueuedJobOrAfter2000Ms)
{
  IPtr<IConditionFinDAttente> LCondition(Creer<TConditionAttenteTraitementDiffere>(IPtr<IGestionTraitementDiffere>(FTraitements.get())));
  EXPECT_FALSE(LCondition->EstFinie(false, false));
  FHorloge.Avancer(2000);
  // The limit is exclusive: exactly 2000 ms is still waiting, 2001 ms is over.
  EXPECT_FALSE(LCondition->EstFinie(false, false));
  FHorloge.Avancer(1);
  EXPECT_TRUE(LCondition->EstFinie(false, false));
  // A new condition counts from its own creation, so the 2001 ms already elapsed do not end it;
  // only the queued job does.
  IPtr<IConditionFinDAttente> LAutre(Creer<TConditionAttenteTraitementDiffere>(IPtr<IGestionTraitementDiffere>(FTraitements.get())));
  FTraitements->AjouterCallback([] {}, true);
  EXPECT_TRUE(LAutre->EstFinie(false, false));
  // The reason to end disappears here, which is what makes the next check show that the result is
  // latched.
  FTraitements->Vider();
  EXPECT_TRUE(LAutre->EstFinie(false, false));  // stays ended
  IPtr<IConditionFinDAttente> LArret(Creer<TConditionAttenteTraitementDiffere>(IPtr<IGestionTraitementDiffere>(FTraitements.get())));
  // The queue is empty and no time has passed for this condition, so the first argument alone ends
  // it.
  EXPECT_TRUE(LArret->EstFinie(true, false));
}

TEST_F(GestionServeurAdministreSignaleTest, ServerMessagesReachTheStore)
{
  Construire(true);
  auto* LStore = FServeur->Get_<TGestionASMessages>();
  ASSERT_TRUE(LStore);
  ASSERT_TRUE(FServeur->Get_<TAfficheurMessagesServeurAS>());
  // Goes through the invoker a notification from the server would use, so it also checks that the
  // store was subscribed during construction.
  FServeur->GetInvocateurNotificationsMessages()->Invocateur<INotificationMessagesServeur>()->SurAjoutMessage("Bonjour", "Serveur", false);
  // Exactly one, although a message display is attached to the server as well: one notification
  // must not be stored twice.
  EXPECT_EQ(LStore->NombreMessages(), 1u);
}

// The hint grows with what is known: the name alone, then a second line once a service name is
// recorded.
TEST_F(GestionServeurAdministreSignaleTest, HintAndLabels)
{
  Construire(false);
  FServeur->SetNom("Serveur");
  EXPECT_EQ(FServeur->GetHint(), "Serveur");
  FServeur->SetIdentifiantServiceWindows("ServeurKIRO");
  EXPECT_EQ(FServeur->GetHint(), "Serveur\r\nService Windows associé : ServeurKIRO");
  EXPECT_EQ(FServeur->GetGenre(), 2);
  // A service name is recorded, yet the kind is 0: the server is remote, and services of this
  // machine are not its own.
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 0);
  EXPECT_EQ(FServeur->GetActionArret()->GetGroupIndex(), 40);
  // rfind with a start position of 0 can match only at the beginning, so this is a "starts with"
  // test.
  EXPECT_EQ(FServeur->GetActionArret()->GetCaption().rfind("Arrêter l'application ", 0), 0u);
  FServeur->SetAdresseTexte("10.0.0.1:49300");
  EXPECT_NE(FServeur->GetLibelle().find(" / 10.0.0.1:49300 - "), std::string::npos);
}
}  // namespace

namespace
{
// Follows one action through three states of the service: absent, installed but stopped, running.
// Its caption goes through "service 0", "service 1" and "service 2", and what a click does changes
// with it.
TEST_F(GestionServeurAdministreSignaleTest, WindowsServiceActionFollowsTheMachinesService)
{
  // mkdtemp writes the final name over the six X characters, so the template has to be a writable
  // array and not a literal's pointer.
  char LModele[] = "/tmp/vn_services_serveurXXXXXX";
  std::string LDossier = mkdtemp(LModele);
  DefinirDossierGestionnaireServices(LDossier);
  IPtr<TConfigurationServicesEssai> LConfiguration(Creer<TConfigurationServicesEssai>());
  // The dictionary is shared by the whole program, so whatever is registered here must be removed
  // at the end, or later tests would find an extension whose purpose is over.
  TSingletonDictionnaireExtensions::AjouterExtensions({IConfigurationServicesWindows::IID},
                                                      IPtr<IInterface>(static_cast<IConfigurationServicesWindows*>(LConfiguration.get())));
  Construire(true);
  TAction* LAction = FServeur->GetActionServiceWindows();
  EXPECT_EQ(LAction->GetGroupIndex(), 41);

  // No service of that name on the machine: the action offers to install it.
  FServeur->SetIdentifiantServiceWindows("ServeurKIRO");
  // 1 means that no service of that name exists and 2 that one does; running or stopped makes no
  // difference to this number.
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 1);
  LAction->OnUpdate(nullptr);
  EXPECT_EQ(LAction->GetCaption(), "service 0");

  // A command that really lasts: it must still be alive when the test reads the service as
  // started.
  ASSERT_EQ(TGestionnaireServices::Creer({"ServeurKIRO", "Serveur KIRO", "", "/bin/sleep", {"30"}}), CServicesSucces);
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 2);
  LAction->OnUpdate(nullptr);
  EXPECT_EQ(LAction->GetCaption(), "service 1");
  EXPECT_TRUE(LAction->GetEnabled());
  LAction->OnExecute(nullptr);
  // The start is handed to the configuration extension, which here only records it. The service is
  // therefore still stopped, and the test starts it itself below.
  EXPECT_EQ(LConfiguration->FActions, (std::vector<std::string>{std::to_string(GASW_Demarrage) + " ServeurKIRO"}));

  ASSERT_EQ(TGestionnaireServices::Demarrer("ServeurKIRO"), CServicesSucces);
  EXPECT_TRUE(FServeur->ServiceWindowsDemarre());
  LAction->OnUpdate(nullptr);
  EXPECT_EQ(LAction->GetCaption(), "service 2");
  EXPECT_EQ(FServeur->GetEtat().GenreServiceWindows, 2);
  // Stopping needs the right to stop the server: no session, no right.
  LAction->OnExecute(nullptr);
  EXPECT_EQ(FMessages->FInformations, (std::vector<std::string>{"Droits insuffisants"}));
  // Still the single start recorded earlier: the refusal came before the extension was called.
  EXPECT_EQ(LConfiguration->FActions.size(), 1u);
  // The stop action is for a server run as an application.
  FServeur->GetActionArret()->OnUpdate(nullptr);
  EXPECT_FALSE(FServeur->GetActionArret()->GetVisible());

  // Removed while the manager still points at the temporary folder; the folder is reset next and
  // deleted last, since the service's record lives under it.
  TGestionnaireServices::Supprimer("ServeurKIRO");
  TSingletonDictionnaireExtensions::SupprimerExtension(IConfigurationServicesWindows::IID);
  DefinirDossierGestionnaireServices("");
  std::filesystem::remove_all(LDossier);
}
}  // namespace

namespace
{
// Follows an edit from the dialog to the service, then back as a notification. The console never
// changes its own copy of the labels on confirmation; the server's answer does.
TEST_F(GestionServeurAdministreSignaleTest, LabelsEditedAreSentToTheServer)
{
  IPtr<TSaisieLibellesEssai> LSaisie(Creer<TSaisieLibellesEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({ISaisieLibellesServeurAdministre::IID},
                                                      IPtr<IInterface>(static_cast<ISaisieLibellesServeurAdministre*>(LSaisie.get())));
  Construire(true);
  // Gives the labels a known starting point, which the dialog must then propose.
  FServeur->AppliquerLibelles("Ancien", "Salle 1");
  IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre);
  Abonnes()->SurConnexion(I(LPair));
  auto* LService = Creer<TServiceAdministrationEssai>(LPair->GetListeProxies());

  FServeur->ModifierLibelles();
  EXPECT_EQ(LSaisie->FTitre, "Saisie des libellés du serveur");
  EXPECT_EQ(LSaisie->FProposes, "Ancien|Salle 1");
  // One entry: the confirmed texts went out once, in the order name then description.
  EXPECT_EQ(LService->FLibelles, (std::vector<std::string>{"Nouveau|Salle 2"}));
  // The server's notification changes them, not the dialog.
  EXPECT_EQ(FServeur->GetNom(), "Ancien");
  FServeur->GetInterlocuteur()
    ->GetGestionnaireInvocateursCS()
    .GetInvocateur<INotifieurCSAdministrationApplicatifServeur>()
    ->Invocateur<INotifieurCSAdministrationApplicatifServeur>()
    ->SurChangementsLibelles("Nouveau", "Salle 2");
  // The name changes only now. Had the dialog's texts been applied at once, a refusal by the
  // server would leave the console showing labels the server does not have.
  EXPECT_EQ(FServeur->GetNom(), "Nouveau");
  EXPECT_EQ(FServeur->GetDescriptif(), "Salle 2");

  LService->FRefus = true;
  FServeur->ModifierLibelles();
  // The server's text is shown as it is, with no introduction, unlike the failure of the stop
  // command.
  EXPECT_EQ(FMessages->FAvertissements, (std::vector<std::string>{"Libellés refusés"}));
  // Not logged in: nothing asked.
  FServeur->FDeverrouillage = false;
  // Emptied so that it can serve as a witness: Saisir writes its title first, so a title still
  // empty means that the dialog was not opened.
  LSaisie->FTitre.clear();
  FServeur->ModifierLibelles();
  EXPECT_EQ(LSaisie->FTitre, "");
  TSingletonDictionnaireExtensions::SupprimerExtension(ISaisieLibellesServeurAdministre::IID);
}
}  // namespace

#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// The console side of a connection: the image of the server's interlocutor, as the channel
// declares it, whose proxies are loaded from the server.
// Progress displays made by the console's factory, recording what the server drives.
class TProgressionServeurEssai : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionServeurEssai, TObjetInterfacable, IProgression)
public:
  explicit TProgressionServeurEssai(std::string ATitre) : FTitre(std::move(ATitre)) {}
  bool Interruption() override { return false; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string& ATexte) override { FTitre = ATexte; }
  void SetTexteInfo(const std::string&) override {}
  int32_t GetValeur() override { return FValeur; }
  // Replaces the value, whereas Avancer adds to it; the tests read the outcome in FValeur.
  void SetValeur(int32_t AValeur) override { FValeur = AValeur; }
  int32_t GetValeurMin() override { return 0; }
  void SetValeurMin(int32_t) override {}
  int32_t GetValeurMax() override { return 100; }
  void SetValeurMax(int32_t) override {}
  void Avancer(int32_t ADelta) override { FValeur += ADelta; }
  TVnPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TVnPatienceOptions) override {}
  bool GetVisible() override { return false; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  std::string FTitre;
  int32_t FValeur = 0;
};

class TFabriqueProgressionEssai : public TObjetInterfacable, public IFabriqueProgression
{
  VN_CLASSE(TFabriqueProgressionEssai, TObjetInterfacable, IFabriqueProgression)
public:
  // With no asynchronous factory to offer, the displays are obtained through Creer below, which is
  // what FDerniere relies on.
  IPtr<IFabriqueProgressionAsync> GetFabriqueAsync() override { return nullptr; }
  IPtr<IProgression> Creer(TVnPatienceOptions, const std::string& ACaption) override
  {
    // The leading :: is needed: inside this class the method Creer hides the global function of
    // the same name.
    FDerniere = IPtr<TProgressionServeurEssai>(::Creer<TProgressionServeurEssai>(ACaption));
    return IPtr<IProgression>(static_cast<IProgression*>(FDerniere.get()));
  }
  // Holds a reference of its own, so the display can still be read after the server has released
  // it. That is how the test sees that a late value was ignored.
  IPtr<TProgressionServeurEssai> FDerniere;
};

// The server's progress notifications reach the console's displays through the interlocutor;
// a request for a display never made, or already released, changes nothing.
TEST_F(GestionServeurAdministreSignaleTest, ProgressNotificationsOfTheServerDriveTheDisplays)
{
  IPtr<TFabriqueProgressionEssai> LFabrique(Creer<TFabriqueProgressionEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueProgression::IID},
                                                      IPtr<IInterface>(static_cast<IFabriqueProgression*>(LFabrique.get())));
  Construire(true);
  IPtr<IFabriqueProgressionAsync> LNotif = NotificationsProgression();
  // The identifier is chosen by the sender and names the display in every later call; the console
  // keeps the link between the two.
  const TGUID LId = TGUID::Nouveau();
  // Sent before Instancier: the identifier is unknown, so the call is dropped and no display is
  // made for it.
  LNotif->SetValeur(LId, 7);
  EXPECT_FALSE(LFabrique->FDerniere);
  LNotif->Instancier(LId, {}, "Sauvegarde");
  ASSERT_TRUE(LFabrique->FDerniere);
  LNotif->SetChangeTitre(LId, "Sauvegarde de la base");
  LNotif->SetValeur(LId, 40);
  EXPECT_EQ(LFabrique->FDerniere->FTitre, "Sauvegarde de la base");
  EXPECT_EQ(LFabrique->FDerniere->FValeur, 40);
  LNotif->Liberer(LId);
  // The identifier was forgotten at the release, so the value stays at 40 and does not become 90.
  LNotif->SetValeur(LId, 90);
  EXPECT_EQ(LFabrique->FDerniere->FValeur, 40);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProgression::IID);
}

// The same notifications with the console's own factory: each display is a wait form, shown
// only while the server's refresh is active, freed when the server releases it.
TEST_F(GestionServeurAdministreSignaleTest, ProgressNotificationsOfTheServerShowWaitForms)
{
  InitialiserFenetres(bfHeadless);
  Application->Reinitialiser();
  // A visible main form is needed so that there is a window to disable while a wait form is shown.
  TForm* LPrincipale = Application->CreateForm<TForm>();
  LPrincipale->SetBounds(100, 100, 600, 400);
  LPrincipale->Show();
  IPtr<IFabriqueProgression> LFabrique = CreerFabriqueMerePatience(false);
  auto* LFormes = dynamic_cast<TFabriqueMerePatience*>(LFabrique->GetFabriqueAsync().get());
  // The forms are looked up through this concrete class, so the test cannot go on if the factory
  // is of another type.
  ASSERT_TRUE(LFormes);
  TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueProgression::IID}, IPtr<IInterface>(LFabrique.get()));
  Construire(true);
  IPtr<IFabriqueProgressionAsync> LNotif = NotificationsProgression();
  const TGUID LId = TGUID::Nouveau();
  LNotif->Instancier(LId, {VnPOChiffreProgression}, "Sauvegarde");
  IPtr<IProgression> LProgression;
  ASSERT_TRUE(FServeur->TryGetProgression(LId, LProgression) && LProgression);
  // Two identifiers are in play: LId, by which the server names the display, and LIdForme, by
  // which the console's factory names the form. Looking up the form with LId would search under
  // the wrong key.
  const TGUID LIdForme = static_cast<TProgressionFabriqueAsync*>(LProgression.get())->Identifiant();
  TVnMerePatience* LForme = LFormes->MerePatience(LIdForme);
  ASSERT_TRUE(LForme);
  LNotif->SetChangeTitre(LId, "Sauvegarde de la base");
  LNotif->SetValeurMax(LId, 200);
  LNotif->SetValeur(LId, 50);
  EXPECT_EQ(LForme->GetTitre(), "Sauvegarde de la base");
  EXPECT_EQ(LForme->Jauge()->GetMax(), 200);
  EXPECT_EQ(LForme->Jauge()->GetValeur(), 50);
  // Not while the server's refresh is off.
  LNotif->Afficher(LId);
  EXPECT_FALSE(LForme->GetVisible());
  // Switched on by hand because no peer is connected here; in normal use the connection does it.
  FServeur->ActiverActualisation(true);
  LNotif->Afficher(LId);
  EXPECT_TRUE(LForme->GetVisible());
  // The wait form behaves as a modal one: the main window is disabled while it is shown, and
  // Masquer must enable it again or the console would stay blocked.
  EXPECT_FALSE(IsWindowEnabled(LPrincipale->Handle()));
  LNotif->Masquer(LId);
  EXPECT_FALSE(LForme->GetVisible());
  EXPECT_TRUE(IsWindowEnabled(LPrincipale->Handle()));
  FServeur->ActiverActualisation(false);
  LNotif->Liberer(LId);
  // The test's own reference is given up as well, so that nothing of the test keeps the display
  // alive when the form is looked for.
  LProgression = nullptr;
  EXPECT_EQ(LFormes->MerePatience(LIdForme), nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProgression::IID);
  LPrincipale->Free();
  Application->ProcessMessages();
  FinaliserFenetres();
}

// Joins two interlocutors inside one process: the server's, which owns the service, and its image
// on the console's side, which starts with no proxies. The console only ever sees the image, so a
// call that reaches LService has crossed the link.
TEST_F(GestionServeurAdministreSignaleTest, RemoteCallsGoThroughTheProxiesOfTheConnectedServer)
{
  AttenteConsoleDeTest();
  Construire(true);
  // The server process's interlocutor, publishing its administration service.
  IPtr<TInterlocuteur> LDistant(Creer<TInterlocuteur>(CRoleServeurAdministre, nullptr));
  FPairs.push_back(LDistant);
  auto* LService = Creer<TServiceAdministrationEssai>(LDistant->GetListeProxies());
  // The image is created with the identifier of the remote interlocutor, as one side of a
  // connection refers to the other.
  TGUID LOrigine = LDistant->GetIdentifiant();
  IPtr<TConnecteurImageEssai> LConnecteur(Creer<TConnecteurImageEssai>());
  IPtr<TInterlocuteur> LImage(Creer<TInterlocuteur>(CRoleServeurAdministre, IPtr<IConnecteurInterlocuteur>(LConnecteur.get()), nullptr,
                                                    false, nullptr, nullptr, true, &LOrigine));
  FPairs.push_back(LImage);
  // Has to come before the connection is announced, because loading the proxies already needs the
  // link.
  RelierInterlocuteurs(LImage.get(), LDistant.get());

  Abonnes()->SurConnexion(I(LImage));
  ASSERT_TRUE(FServeur->EstConnecteAuServeur());
  // The proxies were fetched during SurConnexion; nothing in the test asked for them.
  EXPECT_TRUE(LImage->ProxiesInitialises());
  ASSERT_TRUE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));

  // The stop goes to the server; its refusal comes back and is shown.
  FServeur->ArreterApplication();
  EXPECT_EQ(LService->FArrets, 1);
  EXPECT_TRUE(FMessages->FAvertissements.empty());
  LService->FRefus = true;
  FServeur->ArreterApplication();
  EXPECT_EQ(LService->FArrets, 2);
  ASSERT_EQ(FMessages->FAvertissements.size(), 1u);
  // Searched for inside the text, since only the server's own reason matters here and not the
  // wording around it.
  EXPECT_NE(FMessages->FAvertissements[0].find("Arrêt refusé par le serveur"), std::string::npos);

  // Disconnected: the proxies go with the server's interlocutor.
  Abonnes()->SurDeconnexion(I(LImage));
  EXPECT_FALSE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  EXPECT_FALSE(LImage->ProxiesInitialises());
}
}  // namespace

// --- Against a test peer over the real transports

#include "CommunProduits/Serialisation/DeclProxyNotification.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/CommunProduits/Communication/CotesAppelsEssai.h"
#include "tests/CommunProduits/Communication/PointDAttacheServeurSocketEssai.h"

namespace
{
// Shared by the test's two ends and, because the child process is this same program, by the peer
// started there too.
const std::string CNomTubeServeurEssai = "\\\\.\\pipe\\Essai\\ServeurAdministre";

// Lets the peer send message notifications: once the proxy is declared, Signaler finds an invoker
// for the interface among the peer's notifications.
class TDeclNotificationMessagesEssai : public TDeclProxyNotification
{
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override
  {
    DeclarerProxy(IPtr<IProxyServiceInvocable>(
      Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotificationMessagesServeur>(), -1, true, nullptr)));
  }
};

// The server process: its interlocutor (role 256, announcing its identity) on a server end
// point, its administration service, and the notifications of its messages.
struct TPairServeurEssai
{
  TPointDAttacheServeurSocketEssai* Tcp = nullptr;  // owned by the connector
  std::unique_ptr<TCoteAppels> Cote;
  TServiceAdministrationEssai* Service = nullptr;  // owned by the proxies registry

  // Builds the peer in the order a console needs it: identity, side of the channel, service,
  // notifications, and activation at the end. The call that makes the connector also fills Tcp,
  // which stays null for a pipe.
  TPairServeurEssai(bool ATcp, const TypeVersion& AVersion)
  {
    IPtr<IInformationApplication> LInfo(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, AVersion, win64, FRANCE, seAucune));
    IPtr<IRefJsonObject> LDescripteur(Creer<TRefJsonObject>(new TJsonObject(TUtilitaireInfoProtection::ConstruireInfoStd(LInfo)), true));
    Cote =
      std::make_unique<TCoteAppels>(CreerConnecteurServeurEssai(ATcp, CNomTubeServeurEssai, Tcp), CRoleServeurAdministre, LDescripteur);
    Cote->Accrocher();
    Service = Creer<TServiceAdministrationEssai>(Cote->Interlocuteur->GetListeProxies());
    TDeclProxyNotification::Declarer<TDeclNotificationMessagesEssai>(
      &Cote->Interlocuteur->GetGestionnaireInvocateursCS(),
      IPtr<IInvocateurService>(
        Creer<TInvocateurNotificationInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Cote->Interlocuteur.get())), -1)));
    // Last on purpose: a console may connect at once, and it must find the service and the
    // notifications already published.
    Cote->Interlocuteur->SetConnecteurActif(true);
  }
  // Sends one message from the peer to whatever consoles are connected; it arrives later, so the
  // receiving test has to pump until the store has it.
  void Signaler(const std::string& AMessage)
  {
    Cote->Interlocuteur->GetGestionnaireInvocateursCS()
      .GetInvocateur<INotificationMessagesServeur>()
      ->Invocateur<INotificationMessagesServeur>()
      ->SurAjoutMessage(AMessage, "Serveur", false);
  }
};

// Runs each test twice, the parameter being false for the pipe and true for TCP. On TCP the order
// is fixed: start the peer, copy its address to FAdresse, then build the console.
class ServeurSignaleSurLeReseau : public GestionServeurAdministreSignaleTest, public ::testing::WithParamInterface<bool>
{
protected:
  void SetUp() override
  {
    GestionServeurAdministreSignaleTest::SetUp();
    // Both ends have to hold the same key. The child process sets the same 32 bytes in its own
    // test, so change the two together.
    DefinirClePartageeCommunication(TBytes(32, 0x5A));
    AttenteConsoleDeTest();
  }
  // The console goes first, then the peer in this process, then the child. waitpid after the kill
  // collects the ended child, which would otherwise remain as a zombie for the rest of the run.
  void TearDown() override
  {
    FServeur = nullptr;
    FPair.reset();
    if (FProcessus > 0) {
      kill(FProcessus, SIGKILL);
      waitpid(FProcessus, nullptr, 0);
    }
    GestionServeurAdministreSignaleTest::TearDown();
  }
  // Virtual because a derived suite uses the parameter for something else and fixes the transport
  // itself.
  virtual bool Tcp() const { return GetParam(); }
  // The new peer is built before the old one is destroyed by the assignment, and both would want
  // the same pipe: reset FPair first when replacing a peer.
  void LancerPair(const TypeVersion& AVersion = {2024, 0x300, 5}) { FPair = std::make_unique<TPairServeurEssai>(Tcp(), AVersion); }
  // The console's server over the factory of its transport, keyed as the login would key it.
  void ConstruireConsole()
  {
    IPtr<IFabriqueConnecteursServicesCommunication> LFabrique;
    if (Tcp())
      LFabrique = IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsSockets>(FAdresse));
    else
      LFabrique = IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsTubesNommes>(CNomTubeServeurEssai));
    FServeur = Creer<TServeurSignaleEssai>(
      LFabrique, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrouillage.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), IPtr<IClientSvcMajSecondaire>(FClient.get()),
      false, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
    // A second subscriber beside the server, used to know when the channel itself is ready and not
    // just announced.
    FAccroche = IPtr<TAccrocheCanal>(Creer<TAccrocheCanal>(FServeur->GetInterlocuteur().get(), false));
    FServeur->GetInterlocuteur()->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(FAccroche.get())),
                                                                  false);
  }
  // Waits for both conditions while pumping messages. Chiffre stays true from an earlier
  // connection, so it has to be cleared before waiting for a new one.
  bool AttendreConnexion()
  {
    return PomperJusqua([&] { return FServeur->EstConnecteAuServeur() && FAccroche->Chiffre; });
  }
  bool AttendreFinCommunication()
  {
    // The interlocutor is inactive after a lost connection and after one that never succeeded, so
    // the same wait serves both cases.
    return PomperJusqua([&] { return !FServeur->GetInterlocuteur()->GetActif(); });
  }

  TDossierTubesEssai FDossier;
  std::unique_ptr<TPairServeurEssai> FPair;
  sockaddr_storage FAdresse{};
  IPtr<TAccrocheCanal> FAccroche;
  pid_t FProcessus = -1;
  // Numbers the files through which children report their port: a second child must not be taken
  // as ready because of the first one's file.
  int FLancements = 0;
};

// One console object lives through the whole test while the server behind it comes, goes and
// returns, so what was left by the first connection would show in the second.
TEST_P(ServeurSignaleSurLeReseau, ConnexionDeconnexionEtReconnexionToutesLes4000Ms)
{
  LancerPair();
  if (Tcp())
    FAdresse = FPair->Tcp->Adresse();
  ConstruireConsole();
  // Only the pipe counts as local, so exactly one of the two transports gives true.
  EXPECT_EQ(FServeur->GetLocal(), !Tcp());
  ASSERT_TRUE(AttendreConnexion());
  EXPECT_TRUE(FServeur->EstConnecte());
  EXPECT_TRUE(FServeur->EstCommunicationActive());
  EXPECT_TRUE(FServeur->GetVerrouille());
  ASSERT_TRUE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  // A call to the server over the channel.
  FServeur->ArreterApplication();
  EXPECT_EQ(FPair->Service->FArrets, 1);
  EXPECT_TRUE(FMessages->FAvertissements.empty());

  // The server goes: disconnected, its proxies gone, the console's interlocutor let go.
  FPair.reset();
  // The loss is noticed through the channel, hence the wait; the states below are final only after
  // it.
  ASSERT_TRUE(AttendreFinCommunication());
  EXPECT_FALSE(FServeur->EstConnecteAuServeur());
  EXPECT_TRUE(FServeur->EstDeconnecte());
  EXPECT_FALSE(FServeur->EstCommunicationActive());
  EXPECT_FALSE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  EXPECT_FALSE(FServeur->GetVerrouille());

  // Back: nothing before the next try, connected again at it.
  LancerPair();
  if (Tcp()) {
    FAdresse = FPair->Tcp->Adresse();  // a new port: the server was declared again there
    TFabriqueConnecteursClientsSockets LFabrique(FAdresse);
    // Only the connector receives the new address. The server object is kept, so its subscriptions
    // and its reconnection service stay as they were.
    LFabrique.ReconfigurerConnecteur(FServeur->GetConnecteur());
  }
  FAccroche->Chiffre = false;
  IPtr<IServiceVarne> LReconnexion = FServeur->GetServiceReconnexion();
  FHorloge.Avancer(CDelaiReconnexionServeurAdministre - 1);
  LReconnexion->Executer();
  // False is the wanted result: 300 ms of real pumping would show a connection begun too early.
  EXPECT_FALSE(PomperJusqua([&] { return FServeur->EstConnecteAuServeur(); }, 300));
  FHorloge.Avancer(1);
  LReconnexion->Executer();
  ASSERT_TRUE(AttendreConnexion());
  EXPECT_TRUE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  // Connected, the next tries leave it alone.
  FHorloge.Avancer(CDelaiReconnexionServeurAdministre);
  LReconnexion->Executer();
  // Pumps for 100 ms with a condition that is never met, to give a needless second connection the
  // time to show itself.
  PomperJusqua([] { return false; }, 100);
  EXPECT_TRUE(FServeur->EstConnecteAuServeur());
  FServeur->ArreterApplication();
  // The peer is a new one and its service counts from 0, so 1 is this stop alone; the earlier stop
  // was counted by the peer that has gone.
  EXPECT_EQ(FPair->Service->FArrets, 1);
}

TEST_P(ServeurSignaleSurLeReseau, LesMessagesDuServeurArriventAuMagasin)
{
  LancerPair();
  if (Tcp())
    FAdresse = FPair->Tcp->Adresse();
  ConstruireConsole();
  ASSERT_TRUE(AttendreConnexion());
  auto* LStore = FServeur->Get_<TGestionASMessages>();
  ASSERT_TRUE(LStore);
  // The messages are sent one at a time, each awaited before the next: a count of 1 and then 2
  // shows that none was lost or doubled.
  FPair->Signaler("Sauvegarde terminée");
  ASSERT_TRUE(PomperJusqua([&] { return LStore->NombreMessages() == 1; }));
  FPair->Signaler("Base fermée");
  ASSERT_TRUE(PomperJusqua([&] { return LStore->NombreMessages() == 2; }));
}

TEST_P(ServeurSignaleSurLeReseau, ConnexionImpossibleTantQueLeServeurNEcoutePas)
{
  // A pipe needs no such preparation, since no server has been created under its name in this
  // test. A port number has to come from somewhere, and one just released is very likely unused.
  if (Tcp()) {
    // A port that nobody serves: taken from a peer that is then gone.
    LancerPair();
    FAdresse = FPair->Tcp->Adresse();
    FPair.reset();
  }
  ConstruireConsole();
  ASSERT_TRUE(AttendreFinCommunication());
  EXPECT_FALSE(FServeur->EstConnecteAuServeur());
  // The failure must leave a text: the server stays listed, and this is what tells the user why it
  // is not reached.
  EXPECT_FALSE(FServeur->GetDerniereErreur().empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, ServeurSignaleSurLeReseau, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& A) { return A.param ? std::string("Tcp") : std::string("TubeLocal"); });

// The server in a process of its own (this test program started again): it serves until it is
// asked to stop, answers, and leaves. VN_PAIR_SERVEUR_ADMINISTRE = "tube" or "tcp", the file
// where it writes its port, and "muet" when it must leave in the middle of the stop call.
constexpr const char* CVariablePairServeur = "VN_PAIR_SERVEUR_ADMINISTRE";

// Without the variable this is an ordinary skipped test; with it, the process becomes the server.
// The parent chooses this test and sets the variable when it starts the child.
TEST(PairServeurAdministre, Servir)
{
  const char* LValeur = std::getenv(CVariablePairServeur);
  if (!LValeur)
    GTEST_SKIP() << "the server process of the managed-server tests";
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  AttenteConsoleDeTest();
  std::istringstream LLecture(LValeur);
  std::string LMode, LFichier, LMuet;
  // Words are separated by blanks, so the file's path may not contain one. The third word may be
  // missing: "tcp /x/pair0" leaves LMuet empty and the peer answers normally.
  LLecture >> LMode >> LFichier >> LMuet;
  TPairServeurEssai LPair(LMode == "tcp", {2024, 0x300, 5});
  LPair.Service->FQuitterSansRepondre = LMuet == "muet";
  // The temporary stream is closed at the end of this statement, so the content is complete before
  // the rename. Under its final name the file appears in one step, and the parent cannot read half
  // a port. A pipe peer writes 0.
  std::ofstream(LFichier + ".tmp") << (LPair.Tcp ? GetPortIPv4(LPair.Tcp->Adresse()) : 0);
  std::rename((LFichier + ".tmp").c_str(), LFichier.c_str());
  // Bounded to 60 seconds so that a child whose parent has disappeared ends by itself.
  PomperJusqua([&] { return LPair.Service->FArrets > 0; }, 60000);
  PomperJusqua([] { return false; }, 200);  // the answer leaves
}

// The same stop command meets two endings: a server that answers and leaves, then one that dies
// during the call. The console must be usable after the first and locked after the second.
TEST_P(ServeurSignaleSurLeReseau, UnServeurDUnAutreProcessusSArreteALaDemandeEtRevient)
{
  auto Lancer = [&](bool AMuet) {
    // The name changes with each launch: "pair0", then "pair1".
    const std::string LFichier = FDossier.Dossier() + "/pair" + std::to_string(FLancements++);
    FProcessus = LancerPairEssai("PairServeurAdministre.Servir", CVariablePairServeur,
                                 std::string(Tcp() ? "tcp " : "tube ") + LFichier + (AMuet ? " muet" : ""));
    // The file appears once the peer is listening, so waiting for it replaces any guess at how
    // long the child takes to start.
    if (FProcessus <= 0 || !AttendreFichier(LFichier))
      return false;
    int LPort = 0;
    std::ifstream(LFichier) >> LPort;
    // For a pipe the port read is 0 and this address is not used.
    FAdresse = TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(LPort));
    return true;
  };
  ASSERT_TRUE(Lancer(false));
  ConstruireConsole();
  ASSERT_TRUE(AttendreConnexion());
  // Asked to stop, the server answers and leaves: the console sees it go.
  FServeur->ArreterApplication();
  EXPECT_TRUE(FMessages->FAvertissements.empty());
  // The answer to the stop and the end of the channel are two events: the child pumps a little
  // longer after answering, so the end has to be awaited.
  ASSERT_TRUE(AttendreFinCommunication());
  EXPECT_TRUE(FServeur->EstDeconnecte());
  int LStatut = 0;
  ASSERT_EQ(waitpid(FProcessus, &LStatut, 0), FProcessus);
  // The child has been collected, so its number may be given to another process: TearDown must not
  // kill it.
  FProcessus = -1;
  // The child is a test run of its own, so 0 also says that its checks passed.
  EXPECT_EQ(WEXITSTATUS(LStatut), 0);
  // Started again, it is reached at the next try.
  auto Reconnecter = [&] {
    if (Tcp())
      TFabriqueConnecteursClientsSockets(FAdresse).ReconfigurerConnecteur(FServeur->GetConnecteur());
    // Cleared before the try, or the true left by the first connection would end the wait too
    // early.
    FAccroche->Chiffre = false;
    FHorloge.Avancer(CDelaiReconnexionServeurAdministre);
    FServeur->GetServiceReconnexion()->Executer();
    return AttendreConnexion();
  };
  // Launched before Reconnecter, which passes on the address that this launch has just stored in
  // FAdresse.
  ASSERT_TRUE(Lancer(true));
  ASSERT_TRUE(Reconnecter());
  EXPECT_TRUE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  // This time it leaves in the middle of the call: the call ends, its failure is shown and the
  // console is locked all the same.
  FVerrouillage->FVerrouille = false;
  FServeur->ArreterApplication();
  // One warning in all: the orderly stop of the first child had produced none.
  ASSERT_EQ(FMessages->FAvertissements.size(), 1u);
  EXPECT_NE(FMessages->FAvertissements[0].find("Le canal de communication a été fermé."), std::string::npos)
    << FMessages->FAvertissements[0];
  // The flag was cleared just before the stop, so the lock was set after the call had failed and
  // not by the new connection.
  EXPECT_TRUE(FVerrouillage->FVerrouille);
  ASSERT_TRUE(AttendreFinCommunication());
  EXPECT_TRUE(FServeur->EstDeconnecte());
}

// The version check is made of remote servers only: over TCP.
class ServeurDistantIncompatible : public ServeurSignaleSurLeReseau
{
protected:
  // The transport no longer depends on the parameter, which is thus free to say whether the server
  // is newer or older than the console.
  bool Tcp() const override { return true; }
};

TEST_P(ServeurDistantIncompatible, LaConnexionEstRefuseeEtFermee)
{
  const bool LServeurPlusRecent = GetParam();
  // The console's compatible numbers are 2024, 0x300. 2025 is above them whatever follows; 2023 is
  // below.
  LancerPair(LServeurPlusRecent ? TypeVersion{2025, 0x100, 1} : TypeVersion{2023, 0x100, 1});
  FAdresse = FPair->Tcp->Adresse();
  ConstruireConsole();
  ASSERT_FALSE(FServeur->GetLocal());
  // The link itself can be made, so the end awaited here is the refusal by the version check,
  // which closes the channel.
  ASSERT_TRUE(AttendreFinCommunication());
  EXPECT_FALSE(FServeur->EstConnecteAuServeur());
  EXPECT_NE(FServeur->GetDerniereErreur().find("Les deux applications sont incompatibles."), std::string::npos)
    << FServeur->GetDerniereErreur();
  // No proxies may remain from a refused peer, or commands could still be sent to it.
  EXPECT_FALSE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  // Retrying is useless against a newer server until the console is updated.
  EXPECT_EQ(FServeur->GetServiceReconnexion()->GetActif(), !LServeurPlusRecent);
}

INSTANTIATE_TEST_SUITE_P(Versions, ServeurDistantIncompatible, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool>& A) {
  return A.param ? std::string("ServeurPlusRecent") : std::string("ServeurPlusAncien");
});
}  // namespace

namespace
{
// Checks the two real factories without connecting anything: no peer listens on these ports, and
// the connectors are only made, read and detached.
TEST(FabriquesConnecteursServeursAdministres, UnServeurLocalParSonTubeUnServeurDistantParTcp)
{
  IPtr<IFabriqueInvocateursInterlocuteurs> LInvocateurs(
    Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
  IPtr<IFabriqueConnecteursServicesCommunication> LTube(Creer<TFabriqueConnecteursClientsTubesNommes>(CNomTubeServeurEssai));
  EXPECT_TRUE(LTube->EstLocal());
  IPtr<IConnecteurServiceCommunication> LConnecteurTube = LTube->CreerConnecteur(AttenteConsoleDeTestInterface(), LInvocateurs);
  ASSERT_TRUE(dynamic_cast<TConnecteurClientTubeNomme*>(LConnecteurTube.get()));
  EXPECT_EQ(LConnecteurTube->GetProtocole(), CProtocoleServeursAdministres);
  // The connector must work with the invoker factory it was given, the same object and not another
  // one made for it.
  EXPECT_EQ(LConnecteurTube->GetFabriqueInvocateurs(), LInvocateurs);
  LTube->ReconfigurerConnecteur(LConnecteurTube);  // nothing to give a pipe client

  const sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET, "127.0.0.1:49301");
  IPtr<TFabriqueConnecteursClientsSockets> LSockets(Creer<TFabriqueConnecteursClientsSockets>(LAdresse));
  EXPECT_FALSE(LSockets->EstLocal());
  IPtr<IConnecteurServiceCommunication> LConnecteurSocket = LSockets->CreerConnecteur(AttenteConsoleDeTestInterface(), LInvocateurs);
  // The socket connector's address is not part of the common interface, so it is reached by asking
  // the object for IConnecteurSockets.
  IPtr<IConnecteurSockets> LSocket = Interroger<IConnecteurSockets>(IPtr<IInterface>(LConnecteurSocket));
  ASSERT_TRUE(LSocket);
  EXPECT_EQ(LConnecteurSocket->GetProtocole(), CProtocoleServeursAdministres);
  EXPECT_EQ(GetPortIPv4(LSocket->GetAdresse()), 49301);
  // The address found again elsewhere reaches the connector already made.
  LSockets->SetAdresse(TexteVersSockAddr(AF_INET, "127.0.0.1:49302"));
  LSockets->ReconfigurerConnecteur(LConnecteurSocket);
  // The same connector object now reads 49302, so a server that has moved can be followed without
  // being built again.
  EXPECT_EQ(GetPortIPv4(LSocket->GetAdresse()), 49302);
  // Another kind of connector is left as it is.
  LSockets->ReconfigurerConnecteur(LConnecteurTube);
  LConnecteurTube->Detacher();
  LConnecteurSocket->Detacher();
}
}  // namespace

namespace
{
// Adds a private folder for the service manager, so that the services these tests create are not
// mixed with others.
class ParametresServiceServeurTest : public GestionServeurAdministreSignaleTest
{
protected:
  void SetUp() override
  {
    GestionServeurAdministreSignaleTest::SetUp();
    char LModele[] = "/tmp/vn_parametres_serveurXXXXXX";
    FDossier = mkdtemp(LModele);
    DefinirDossierGestionnaireServices(FDossier);
  }
  // Undoes SetUp in reverse order. The extension is removed even for a test that never called
  // Enregistrer, so the removal has to accept one that is not there.
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueParametresServicesNT::IID);
    DefinirDossierGestionnaireServices("");
    std::filesystem::remove_all(FDossier);
    GestionServeurAdministreSignaleTest::TearDown();
  }
  // Call it before the server needs its parameters. The factory is returned so that a test can
  // fill Sommes beforehand and read in FDemandes what it was asked.
  IPtr<TFabriqueDescriptionsEssai> Enregistrer()
  {
    IPtr<TFabriqueDescriptionsEssai> LFabrique(Creer<TFabriqueDescriptionsEssai>());
    TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueParametresServicesNT::IID},
                                                        IPtr<IInterface>(static_cast<IFabriqueParametresServicesNT*>(LFabrique.get())));
    return LFabrique;
  }
  std::string FDossier;
};

TEST_F(ParametresServiceServeurTest, WithoutTheMachinesFactoryTheDescriptionIsRefusedAndTheRecordedNameServes)
{
  Construire(true);
  FServeur->SetCheminExecutable("/opt/brevane/serveur");
  FServeur->SetIdentifiantServiceWindows("ServiceEnregistre");
  // Written out instead of EXPECT_THROW because the text is checked as well; reaching ADD_FAILURE
  // means that nothing was thrown.
  try {
    (void)FServeur->GetParametresServiceNT();
    ADD_FAILURE() << "no error";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message,
              "Les paramètres du service du serveur ne sont pas disponibles : la configuration de la machine n'est pas "
              "chargée.");
  }
  // The same lack of a factory that makes the description fail is tolerated here: the name falls
  // back on the one recorded.
  EXPECT_EQ(FServeur->GetIdentifiantServiceNT(), "ServiceEnregistre");
  ASSERT_EQ(TGestionnaireServices::Creer({"ServiceEnregistre", "S", "", "/bin/true", {}}), CServicesSucces);
  // The state is looked up under that recorded name, so the service just created under it is
  // found.
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 2);
}

// The name joins the version's numbers and the number the factory holds for the settings file. For
// 2024, 0 and 0x1A2B3C4D this gives "20240", then "Service", then "1A2B3C4D".
TEST_F(ParametresServiceServeurTest, TheServiceIsNamedFromTheServersVersionAndSettingsFileAndItsStateReadUnderThatName)
{
  IPtr<TFabriqueDescriptionsEssai> LFabrique = Enregistrer();
  LFabrique->Sommes = {{"/opt/brevane/serveur.xcfg", 0x1A2B3C4D}, {"/srv/kiro.xml", 0x42}};
  Construire(true);
  FServeur->SetNom("Serveur");
  FServeur->SetIdentifiantServiceWindows("ServiceEnregistre");
  FServeur->MettreAJourInformationApplication({2024, 0}, win64, FRANCE);
  FServeur->SetCheminExecutable("/opt/brevane/serveur");
  // The settings file beside the executable, unless the server names its own.
  EXPECT_EQ(FServeur->GetParametresServiceNT()->GetIdentifiant(), "ServeurKIRO20240Service1A2B3C4D");
  // The request shows version, settings file and executable in that order; the settings path is
  // the executable's with ".xcfg" added.
  EXPECT_EQ(LFabrique->FDemandes.back(), "2024.0 /opt/brevane/serveur.xcfg /opt/brevane/serveur");
  FServeur->SetCheminParametres("/srv/kiro.xml");
  // The number is written in hexadecimal without leading zeros, so 0x42 gives just "42".
  EXPECT_EQ(FServeur->GetIdentifiantServiceNT(), "ServeurKIRO20240Service42");
  // An empty path brings back the file beside the executable, and with it the first name, which
  // the rest of the test uses.
  FServeur->SetCheminParametres("");

  // The recorded name is not the service's: only the described one counts.
  ASSERT_EQ(TGestionnaireServices::Creer({"ServiceEnregistre", "S", "", "/bin/sleep", {"30"}}), CServicesSucces);
  // A service does exist under the recorded name, yet the answer is 1, none: a described name,
  // when there is one, is the only one looked up.
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 1);
  ASSERT_EQ(TGestionnaireServices::Creer({"ServeurKIRO20240Service1A2B3C4D", "S", "", "/bin/sleep", {"30"}}), CServicesSucces);
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 2);
  EXPECT_FALSE(FServeur->ServiceWindowsDemarre());
  ASSERT_EQ(TGestionnaireServices::Demarrer("ServeurKIRO20240Service1A2B3C4D"), CServicesSucces);
  EXPECT_TRUE(FServeur->ServiceWindowsDemarre());
  // The hint follows the described name too, not the recorded "ServiceEnregistre".
  EXPECT_EQ(FServeur->GetHint(), "Serveur\r\nService Windows associé : ServeurKIRO20240Service1A2B3C4D");
  (void)TGestionnaireServices::Supprimer("ServeurKIRO20240Service1A2B3C4D");
  (void)TGestionnaireServices::Supprimer("ServiceEnregistre");
}

// Registers the factory and gives an executable on purpose: everything needed to describe a
// service is there, and being remote is the only reason left for not doing so.
TEST_F(ParametresServiceServeurTest, ARemoteServerKeepsItsRecordedNameAndHasNoServiceHere)
{
  Enregistrer();
  Construire(false);
  FServeur->SetCheminExecutable("/opt/brevane/serveur");
  FServeur->SetIdentifiantServiceWindows("ServiceEnregistre");
  EXPECT_EQ(FServeur->GetIdentifiantServiceNT(), "ServiceEnregistre");
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 0);
}
}  // namespace
