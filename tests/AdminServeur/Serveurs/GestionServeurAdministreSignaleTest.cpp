#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/GestionASMessages.h"
#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"
#include "AdminServeur/Serveurs/I_ConfigurationServicesWindows.h"
#include "AdminServeur/Serveurs/I_SaisieLibellesServeurAdministre.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "Plateforme/Services/GestionnaireServices.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "ServeurEssai.h"
#include "ServeurSignaleEssai.h"

namespace
{
class TConnecteurEssai : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurEssai, TConnecteurServiceCommunication)
public:
  using TConnecteurServiceCommunication::TConnecteurServiceCommunication;
  void Demarrer() override { ++FDemarrages; }
  int FDemarrages = 0;
};

class TFabriqueEssai : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueEssai, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  explicit TFabriqueEssai(bool ALocal) : FLocal(ALocal) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>&, const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) override
  {
    FConnecteur = Creer<TConnecteurEssai>(AFabrique, CProtocoleServeursAdministres);
    return IPtr<IConnecteurServiceCommunication>(FConnecteur.get());
  }
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>&) override {}
  bool EstLocal() override { return FLocal; }
  bool FLocal;
  IPtr<TConnecteurEssai> FConnecteur;
};

class TVerrouillageServeursEssai : public TVerrouillageEssai
{
  VN_CLASSE(TVerrouillageServeursEssai, TVerrouillageEssai)
public:
  void VerrouillerServeur(TGestionServeurAdministre* AServeur, bool AVerrouille) override
  {
    TVerrouillageEssai::VerrouillerServeur(AServeur, AVerrouille);
    AServeur->SetVerrouille(AVerrouille);
  }
};

class TMessagesConsoleEssai : public TObjetInterfacable, public IServiceMessagesConsole
{
  VN_CLASSE(TMessagesConsoleEssai, TObjetInterfacable, IServiceMessagesConsole)
public:
  int32_t AfficherMessageAvecDelai(const std::string& ATexte, const std::string&, int32_t, uint8_t, int32_t, bool, bool, bool) override
  {
    FMessages.push_back(ATexte);
    return 1;
  }
  void AfficherInformation(const std::string& ATexte, const std::string&) override { FInformations.push_back(ATexte); }
  void AfficherAvertissement(const std::string& ATexte, const std::string&) override { FAvertissements.push_back(ATexte); }
  int32_t DemanderConfirmation(const std::string&, const std::string&) override { return CResultatModalOui; }
  bool ApplicationMinimisee() override { return false; }
  std::vector<std::string> FMessages, FInformations, FAvertissements;
};

// Published by the peer: the server takes it from the peer's registry as it would a proxy.
class TSaisieLibellesEssai : public TObjetInterfacable, public ISaisieLibellesServeurAdministre
{
  VN_CLASSE(TSaisieLibellesEssai, TObjetInterfacable, ISaisieLibellesServeurAdministre)
public:
  bool Saisir(const std::string& ATitre, std::string& ANom, std::string& ADescriptif) override
  {
    FTitre = ATitre;
    FProposes = ANom + "|" + ADescriptif;
    ANom = "Nouveau";
    ADescriptif = "Salle 2";
    return FConfirmer;
  }
  std::string FTitre, FProposes;
  bool FConfirmer = true;
};

class TServiceAdministrationEssai : public TServiceInvocable, public IServiceAdministrationApplicatifServeur
{
  VN_CLASSE(TServiceAdministrationEssai, TServiceInvocable, IServiceAdministrationApplicatifServeur)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceAdministrationApplicatifServeur>(), 128, false, nullptr));
  }
  void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) override
  {
    if (FRefus)
      throw Exception("Libellés refusés");
    FLibelles.push_back(ANom + "|" + ADescriptif);
  }
  std::vector<std::string> FLibelles;
  void StopperApplication() override
  {
    ++FArrets;
    if (FRefus)
      throw Exception("Arrêt refusé par le serveur");
  }
  int FArrets = 0;
  bool FRefus = false;
};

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
  TypeModeDeverrouillageSpecialHebergement GetModeDeverrouillageSpecialHebergement() override { return MDSH_Academie; }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return {}; }
};

class TConfigurationServicesEssai : public TObjetInterfacable, public IConfigurationServicesWindows
{
  VN_CLASSE(TConfigurationServicesEssai, TObjetInterfacable, IConfigurationServicesWindows)
public:
  void ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction, const std::string& AId) override
  {
    FActions.push_back(std::to_string(AAction) + " " + AId);
  }
  std::vector<std::string> FActions;
};

class TClientMajEssai : public TObjetInterfacable, public IClientSvcMajSecondaire
{
  VN_CLASSE(TClientMajEssai, TObjetInterfacable, IClientSvcMajSecondaire)
public:
  TypeVersion GetVersionConnue() override { return FConnue; }
  void SetVersionConnue(const TypeVersion& AVersion) override { FConnue = AVersion; }
  void ProposerVersionCompatible(const TypeVersion&, bool, bool) override {}
  TypeVersion FConnue;
};

class GestionServeurAdministreSignaleTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IServiceMessagesConsole::IID},
                                                        IPtr<IInterface>(static_cast<IServiceMessagesConsole*>(FMessages.get())));
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
    // A local interlocutor's own services hold it until it is closed.
    for (auto& P : FPairs)
      P->Fermer();
    FPairs.clear();
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceMessagesConsole::IID);
  }
  void Construire(bool ALocal, bool AAvecFabrique = true)
  {
    FFabrique = AAvecFabrique ? IPtr<TFabriqueEssai>(Creer<TFabriqueEssai>(ALocal)) : nullptr;
    FServeur = Creer<TServeurSignaleEssai>(
      IPtr<IFabriqueConnecteursServicesCommunication>(FFabrique.get()), false, "", IPtr<IVerrouillageAdministrationAuthentification>(
                                                                                   static_cast<IVerrouillageAdministrationAuthentification*>(FVerrouillage.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), IPtr<IClientSvcMajSecondaire>(FClient.get()),
      false, "Icone", "Icone64", GAI_ServeurDonnees, IPtr<IAttente>(FAttente.get()), nullptr);
  }
  // A peer of the given roles, announcing the given identity.
  IPtr<TInterlocuteur> Pair(uint32_t ARoles, const TypeVersion& AVersion = {2024, 0x300, 5}, TypePaysDistribution APays = FRANCE,
                            TypeGenreApplicationVarne AGenre = GAI_ServeurDonnees)
  {
    IPtr<IInformationApplication> LInfo(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, AGenre, AVersion, win64, APays, seAucune));
    auto* LJson = new TJsonObject(TUtilitaireInfoProtection::ConstruireInfoStd(LInfo));
    IPtr<IRefJsonObject> LDescripteur(Creer<TRefJsonObject>(LJson, true));
    FPairs.push_back(IPtr<TInterlocuteur>(Creer<TInterlocuteur>(ARoles, nullptr, LDescripteur)));
    return FPairs.back();
  }
  IAbonneInterlocuteur* Abonnes() { return FServeur->GetInterlocuteur()->GetInvocateurAbonnes()->Invocateur<IAbonneInterlocuteur>().get(); }
  static IPtr<IInterlocuteur> I(const IPtr<TInterlocuteur>& A) { return IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(A.get())); }
  int NombreTraitements(const TClasse* AClasse)
  {
    int n = 0;
    for (auto& T : FTraitements->FBouclePrincipale)
      n += T->ClassType() == AClasse;
    return n;
  }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> FVerrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TMessagesConsoleEssai> FMessages{Creer<TMessagesConsoleEssai>()};
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
  IPtr<TClientMajEssai> FClient{Creer<TClientMajEssai>()};
  IPtr<TFabriqueEssai> FFabrique;
  IPtr<TServeurSignaleEssai> FServeur;
  std::vector<IPtr<TInterlocuteur>> FPairs;
};

TEST_F(GestionServeurAdministreSignaleTest, ConnectsAtOnceThenRetriesEvery4000Ms)
{
  Construire(true);
  ASSERT_TRUE(FFabrique->FConnecteur);
  EXPECT_EQ(FFabrique->FConnecteur->FDemarrages, 1);
  EXPECT_TRUE(FServeur->GetLocal());
  EXPECT_EQ(FServeur->GetGenre(), 3);
  IPtr<IServiceVarne> LReconnexion = FServeur->GetServiceReconnexion();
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

TEST_F(GestionServeurAdministreSignaleTest, WithoutFactoryItConnectsNowhereAndKeepsTrying)
{
  Construire(false, false);
  EXPECT_FALSE(FServeur->GetConnecteur());
  EXPECT_FALSE(FServeur->GetLocal());
  FHorloge.Avancer(4000);
  EXPECT_TRUE(FServeur->GetServiceReconnexion()->Executer());
  EXPECT_TRUE(FServeur->EstDeconnecte());
}

TEST_F(GestionServeurAdministreSignaleTest, ConnectionAndDisconnectionOfTheServer)
{
  Construire(true);
  IPtr<TAbonneServeurEssai> LAbonne(Creer<TAbonneServeurEssai>());
  FServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(LAbonne.get())), false);
  FServeur->GetInvocateurAbonnesLogin()->Abonner(IPtr<IInterface>(static_cast<IAbonneEvenementLoginServeurAdministre*>(LAbonne.get())), false);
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
  EXPECT_EQ(FVerrouillage->FServeursVerrouilles, (std::vector<bool>{true}));
  EXPECT_GE(LAbonne->FChangementsEtat, 1);
  EXPECT_EQ(NombreTraitements(&TTraitementDiffereForcerActualisation::ClasseStatique()), 1);
  EXPECT_EQ(FServeur->GetInterlocuteurDeRole(CRoleServeurAdministre).get(), static_cast<IInterface*>(static_cast<IInterlocuteur*>(LPair.get())));
  EXPECT_FALSE(FServeur->GetInterlocuteurDeRole(CRoleBaseUtilisateurs));

  int LChangements = LAbonne->FChangementsEtat;
  Abonnes()->SurDeconnexion(I(LPair));
  EXPECT_FALSE(FServeur->EstConnecteAuServeur());
  EXPECT_TRUE(FServeur->EstDeconnecte());
  EXPECT_FALSE(FServeur->GetActualisationActive());
  EXPECT_FALSE(FServeur->GetVerrouille());
  EXPECT_EQ(FVerrouillage->FServeursVerrouilles, (std::vector<bool>{true, false}));
  EXPECT_GT(LAbonne->FChangementsEtat, LChangements);

  // The users base: the login subscribers hear of it.
  Abonnes()->SurConnexion(I(Pair(CRoleBaseUtilisateurs)));
  EXPECT_EQ(LAbonne->FBasesPretes, 1);
}

TEST_F(GestionServeurAdministreSignaleTest, TheSpecialHostingModeIsReadAfterTheConnection)
{
  Construire(true);
  IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre);
  Abonnes()->SurConnexion(I(LPair));
  ASSERT_EQ(NombreTraitements(&TTraitementDiffereGestionAuthentificationSpecialHebergement::ClasseStatique()), 1);
  // Without the service: none.
  FServeur->SetModeDeverrouillageSpecialHebergement(MDSH_Varne);
  FTraitements->Traiter();
  EXPECT_EQ(FServeur->GetModeDeverrouillageSpecialHebergement(), MDSH_Aucun);
  Creer<TServiceAuthentificationEssai>(LPair->GetListeProxies());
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
  Abonnes()->SurErreur(nullptr, "Connexion refusée", {});
  EXPECT_EQ(FServeur->GetDerniereErreur(), "Connexion refusée");
}

TEST_F(GestionServeurAdministreSignaleTest, VersionCheckOfARemoteServer)
{
  struct Cas
  {
    TypeVersion Version;
    TypePaysDistribution Pays;
    bool Connecte;
    bool ReconnexionActive;
    int TraitementsMiseAJour;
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
    FTraitements->Vider();
    ASSERT_TRUE(FServeur->GetServiceReconnexion()->GetActif());
    IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre | CRoleServeurAdministreDistant, C.Version, C.Pays);
    if (C.Connecte)
      FServeur->TraiterConnexion(I(LPair));
    else
      EXPECT_THROW(FServeur->TraiterConnexion(I(LPair)), EAbort) << C.Version.EnChaine();
    EXPECT_EQ(FServeur->EstConnecteAuServeur(), C.Connecte) << C.Version.EnChaine();
    EXPECT_EQ(FServeur->GetServiceReconnexion()->GetActif(), C.ReconnexionActive) << C.Version.EnChaine();
    EXPECT_EQ(NombreTraitements(&TTraitementDiffereMiseAJour::ClasseStatique()), C.TraitementsMiseAJour) << C.Version.EnChaine();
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
      EXPECT_EQ(FServeur->GetInformationApplication()->GetVersion().Numeros, C.Version.Numeros);
    }
    FServeur = nullptr;
  }
  EXPECT_EQ(FClient->FConnue.Numeros, (std::vector<uint32_t>{2025, 0x100, 0}));
}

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
  EXPECT_FALSE(FServeur->GetActualisationActive());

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
  EXPECT_EQ(LService->FArrets, 2);
  EXPECT_EQ(FMessages->FAvertissements.size(), 2u);
  EXPECT_TRUE(FVerrouillage->FVerrouille);

  // Without the right to stop (no session): "Droits insuffisants", and the server is not asked.
  FServeur->GetActionArret()->OnExecute(nullptr);
  EXPECT_EQ(FMessages->FInformations, (std::vector<std::string>{"Droits insuffisants"}));
  EXPECT_EQ(LService->FArrets, 2);
}

TEST_F(GestionServeurAdministreSignaleTest, StopWaitEndsAtTheFirstQueuedJobOrAfter2000Ms)
{
  IPtr<IConditionFinDAttente> LCondition(Creer<TConditionAttenteTraitementDiffere>(IPtr<IGestionTraitementDiffere>(FTraitements.get())));
  EXPECT_FALSE(LCondition->EstFinie(false, false));
  FHorloge.Avancer(2000);
  EXPECT_FALSE(LCondition->EstFinie(false, false));
  FHorloge.Avancer(1);
  EXPECT_TRUE(LCondition->EstFinie(false, false));
  IPtr<IConditionFinDAttente> LAutre(Creer<TConditionAttenteTraitementDiffere>(IPtr<IGestionTraitementDiffere>(FTraitements.get())));
  FTraitements->AjouterMethode([] {}, true);
  EXPECT_TRUE(LAutre->EstFinie(false, false));
  FTraitements->Vider();
  EXPECT_TRUE(LAutre->EstFinie(false, false));  // stays ended
  IPtr<IConditionFinDAttente> LArret(Creer<TConditionAttenteTraitementDiffere>(IPtr<IGestionTraitementDiffere>(FTraitements.get())));
  EXPECT_TRUE(LArret->EstFinie(true, false));
}

TEST_F(GestionServeurAdministreSignaleTest, ServerMessagesReachTheStore)
{
  Construire(true);
  auto* LStore = FServeur->Get_<TGestionASMessages>();
  ASSERT_TRUE(LStore);
  ASSERT_TRUE(FServeur->Get_<TAfficheurMessagesServeurAS>());
  FServeur->GetInvocateurNotificationsMessages()->Invocateur<INotificationMessagesServeur>()->SurAjoutMessage("Bonjour", "Serveur", false);
  EXPECT_EQ(LStore->NombreMessages(), 1u);
}

TEST_F(GestionServeurAdministreSignaleTest, HintAndLabels)
{
  Construire(false);
  FServeur->SetNom("Serveur");
  EXPECT_EQ(FServeur->GetHint(), "Serveur");
  FServeur->SetIdentifiantServiceWindows("ServeurKIRO");
  EXPECT_EQ(FServeur->GetHint(), "Serveur\r\nService Windows associé : ServeurKIRO");
  EXPECT_EQ(FServeur->GetGenre(), 2);
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 0);
  EXPECT_EQ(FServeur->GetActionArret()->GetGroupIndex(), 40);
  EXPECT_EQ(FServeur->GetActionArret()->GetCaption().rfind("Arrêter l'application ", 0), 0u);
  FServeur->SetAdresseTexte("10.0.0.1:49300");
  EXPECT_NE(FServeur->GetLibelle().find(" / 10.0.0.1:49300 - "), std::string::npos);
}
}  // namespace

namespace
{
TEST_F(GestionServeurAdministreSignaleTest, WindowsServiceActionFollowsTheMachinesService)
{
  char LModele[] = "/tmp/vn_services_serveurXXXXXX";
  std::string LDossier = mkdtemp(LModele);
  TGestionnaireServices::DefinirDossier(LDossier);
  IPtr<TConfigurationServicesEssai> LConfiguration(Creer<TConfigurationServicesEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IConfigurationServicesWindows::IID},
                                                      IPtr<IInterface>(static_cast<IConfigurationServicesWindows*>(LConfiguration.get())));
  Construire(true);
  TAction* LAction = FServeur->GetActionServiceWindows();
  EXPECT_EQ(LAction->GetGroupIndex(), 41);

  // No service of that name on the machine: the action offers to install it.
  FServeur->SetIdentifiantServiceWindows("ServeurKIRO");
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 1);
  LAction->OnUpdate(nullptr);
  EXPECT_EQ(LAction->GetCaption(), "service 0");

  ASSERT_EQ(TGestionnaireServices::Creer({"ServeurKIRO", "Serveur KIRO", "", "/bin/sleep", {"30"}}), CServicesSucces);
  EXPECT_EQ(FServeur->GetGenreServiceWindows(), 2);
  LAction->OnUpdate(nullptr);
  EXPECT_EQ(LAction->GetCaption(), "service 1");
  EXPECT_TRUE(LAction->GetEnabled());
  LAction->OnExecute(nullptr);
  EXPECT_EQ(LConfiguration->FActions, (std::vector<std::string>{std::to_string(GASW_Demarrage) + " ServeurKIRO"}));

  ASSERT_EQ(TGestionnaireServices::Demarrer("ServeurKIRO"), CServicesSucces);
  EXPECT_TRUE(FServeur->ServiceWindowsDemarre());
  LAction->OnUpdate(nullptr);
  EXPECT_EQ(LAction->GetCaption(), "service 2");
  EXPECT_EQ(FServeur->GetEtat().GenreServiceWindows, 2);
  // Stopping needs the right to stop the server: no session, no right.
  LAction->OnExecute(nullptr);
  EXPECT_EQ(FMessages->FInformations, (std::vector<std::string>{"Droits insuffisants"}));
  EXPECT_EQ(LConfiguration->FActions.size(), 1u);
  // The stop action is for a server run as an application.
  FServeur->GetActionArret()->OnUpdate(nullptr);
  EXPECT_FALSE(FServeur->GetActionArret()->GetVisible());

  TGestionnaireServices::Supprimer("ServeurKIRO");
  TSingletonDictionnaireExtensions::SupprimerExtension(IConfigurationServicesWindows::IID);
  TGestionnaireServices::DefinirDossier("");
  std::filesystem::remove_all(LDossier);
}
}  // namespace

namespace
{
TEST_F(GestionServeurAdministreSignaleTest, LabelsEditedAreSentToTheServer)
{
  IPtr<TSaisieLibellesEssai> LSaisie(Creer<TSaisieLibellesEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({ISaisieLibellesServeurAdministre::IID},
                                                      IPtr<IInterface>(static_cast<ISaisieLibellesServeurAdministre*>(LSaisie.get())));
  Construire(true);
  FServeur->AppliquerLibelles("Ancien", "Salle 1");
  IPtr<TInterlocuteur> LPair = Pair(CRoleServeurAdministre);
  Abonnes()->SurConnexion(I(LPair));
  auto* LService = Creer<TServiceAdministrationEssai>(LPair->GetListeProxies());

  FServeur->ModifierLibelles();
  EXPECT_EQ(LSaisie->FTitre, "Saisie des libellés du serveur");
  EXPECT_EQ(LSaisie->FProposes, "Ancien|Salle 1");
  EXPECT_EQ(LService->FLibelles, (std::vector<std::string>{"Nouveau|Salle 2"}));
  // The server's notification changes them, not the dialog.
  EXPECT_EQ(FServeur->GetNom(), "Ancien");
  FServeur->GetInterlocuteur()
    ->GetGestionnaireInvocateursCS()
    .GetInvocateur<INotifieurCSAdministrationApplicatifServeur>()
    ->Invocateur<INotifieurCSAdministrationApplicatifServeur>()
    ->SurChangementsLibelles("Nouveau", "Salle 2");
  EXPECT_EQ(FServeur->GetNom(), "Nouveau");
  EXPECT_EQ(FServeur->GetDescriptif(), "Salle 2");

  LService->FRefus = true;
  FServeur->ModifierLibelles();
  EXPECT_EQ(FMessages->FAvertissements, (std::vector<std::string>{"Libellés refusés"}));
  // Not logged in: nothing asked.
  FServeur->FDeverrouillage = false;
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
class TConnecteurImageEssai : public TObjetInterfacable, public IConnecteurInterlocuteur
{
  VN_CLASSE(TConnecteurImageEssai, TObjetInterfacable, IConnecteurInterlocuteur)
public:
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override
  {
    return IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
  }
  bool FActif = true;
};

TEST_F(GestionServeurAdministreSignaleTest, RemoteCallsGoThroughTheProxiesOfTheConnectedServer)
{
  AttenteConsoleDeTest();
  Construire(true);
  // The server process's interlocutor, publishing its administration service.
  IPtr<TInterlocuteur> LDistant(Creer<TInterlocuteur>(CRoleServeurAdministre, nullptr));
  FPairs.push_back(LDistant);
  auto* LService = Creer<TServiceAdministrationEssai>(LDistant->GetListeProxies());
  TGUID LOrigine = LDistant->GetIdentifiant();
  IPtr<TConnecteurImageEssai> LConnecteur(Creer<TConnecteurImageEssai>());
  IPtr<TInterlocuteur> LImage(Creer<TInterlocuteur>(CRoleServeurAdministre, IPtr<IConnecteurInterlocuteur>(LConnecteur.get()), nullptr, false,
                                                    nullptr, nullptr, true, &LOrigine));
  FPairs.push_back(LImage);
  RelierInterlocuteurs(LImage.get(), LDistant.get());

  Abonnes()->SurConnexion(I(LImage));
  ASSERT_TRUE(FServeur->EstConnecteAuServeur());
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
  EXPECT_NE(FMessages->FAvertissements[0].find("Arrêt refusé par le serveur"), std::string::npos);

  // Disconnected: the proxies go with the server's interlocutor.
  Abonnes()->SurDeconnexion(I(LImage));
  EXPECT_FALSE(FServeur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
  EXPECT_FALSE(LImage->ProxiesInitialises());
}
}  // namespace
