#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "AdminServeur/Serveurs/GestionSignalementServeursAdministrables.h"
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/SignalementServeursLocaux.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "MessagesConsoleEnregistres.h"
#include "Plateforme/Registre/Registre.h"
#include "ServeurEssai.h"
#include "Plateforme/Vcl/Forms.h"
#include "ServeurSignaleEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/LancementServeurDemo.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// A factory that only remembers where its connector would go.
class TFabriqueEnsembleEssai : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueEnsembleEssai, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  explicit TFabriqueEnsembleEssai(std::string ADestination, bool ALocal) : FDestination(std::move(ADestination)), FLocal(ALocal) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>&,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) override
  {
    return IPtr<IConnecteurServiceCommunication>(Creer<TConnecteurMuetEssai>(AFabrique, CProtocoleServeursAdministres));
  }
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>&) override {}
  bool EstLocal() override { return FLocal; }
  std::string FDestination;
  bool FLocal;
};

class TFabriquesEssai : public TObjetInterfacable, public IFabriquesConnecteursServeursAdministres
{
  VN_CLASSE(TFabriquesEssai, TObjetInterfacable, IFabriquesConnecteursServeursAdministres)
public:
  IPtr<IFabriqueConnecteursServicesCommunication> CreerFabriqueSocket(const sockaddr_storage& AAdresse) override
  {
    FDestinations.push_back(AAdresse.ss_family ? SockAddrVersTexte(AAdresse) : "aucune");
    return IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueEnsembleEssai>(FDestinations.back(), false));
  }
  IPtr<IFabriqueConnecteursServicesCommunication> CreerFabriqueTubeNomme(const std::string& ANomTube) override
  {
    FDestinations.push_back("tube " + ANomTube);
    return IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueEnsembleEssai>(FDestinations.back(), true));
  }
  std::vector<std::string> FDestinations;
};

class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurGestionServeurAdministre
{
  VN_CLASSE(TInstanciateurEssai, TObjetInterfacable, IInstanciateurGestionServeurAdministre)
public:
  explicit TInstanciateurEssai(IPtr<TTraitementsDifferesEssai> ATraitements) : FTraitements(std::move(ATraitements)) {}
  IPtr<TGestionServeurAdministreSignale> Creer(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique,
                                               const std::string& AGUID) override
  {
    return IPtr<TGestionServeurAdministreSignale>(::Creer<TServeurSignaleEssai>(
      AFabrique, false, AGUID, nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), nullptr,
      false, "IconeServeur", "IconeServeur64", GAI_ServeurDonnees, IPtr<IAttente>(FAttente.get()), nullptr));
  }
  IPtr<TTraitementsDifferesEssai> FTraitements;
  IPtr<TAttenteEssai> FAttente{::Creer<TAttenteEssai>()};
};

class TAbonneEnsembleEssai : public TObjetInterfacable, public IAbonneGestionServeursAdministres
{
  VN_CLASSE(TAbonneEnsembleEssai, TObjetInterfacable, IAbonneGestionServeursAdministres)
public:
  void SurAjoutServeur(const IPtr<IGestionServeurAdministre>& A) override { FEvenements.push_back("ajout " + Cle(A)); }
  void SurSuppressionServeur(const IPtr<IGestionServeurAdministre>& A) override { FEvenements.push_back("suppression " + Cle(A)); }
  void SurChangementServeurActif(const IPtr<IInterface>&, const IPtr<IInterface>&, bool) override {}
  static std::string Cle(const IPtr<IGestionServeurAdministre>& A)
  {
    return dynamic_cast<TGestionServeurAdministre*>(A.get())->GetIdentifiantUnique();
  }
  std::vector<std::string> FEvenements;
};

class GestionServeursAdministresTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_ensemble_serveurs_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
    // The folders are read when the object is made: made before the variables, it would point
    // every test process at the same list file.
    FDossiers = Creer<TDossierSpecial>(FInfo, nullptr, nullptr);
    FListe = Creer<TListeServeursAdministresADistance>(
      IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(FDossier + "/console.xcfg", "1")),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), std::vector<uint16_t>{});
  }
  void TearDown() override
  {
    if (FServeurs)
      FServeurs->Finaliser();
    FServeurs = nullptr;
    FTraitements->Vider();
    FListe = nullptr;
    std::filesystem::remove_all(FDossier);
  }
  void Construire(TypeInfosAdministrationADistance AMono = {})
  {
    TypeParametresGestionServeursAdministres P;
    P.Instanciateur = IPtr<IInstanciateurGestionServeurAdministre>(Creer<TInstanciateurEssai>(FTraitements));
    P.Fabriques = IPtr<IFabriquesConnecteursServeursAdministres>(FFabriques.get());
    P.NombreMaximumServeurs = 0;
    P.TitreMenuAjoutServeur = "Ajouter un serveur ...";
    P.AdministrationADistance = AMono;
    P.ListeServeursADistance = IPtr<IListeServeursAdministresADistance>(FListe.get());
    P.TraitementsDifferes = IPtr<IGestionTraitementDiffere>(FTraitements.get());
    P.InformationApplication = FInfo;
    P.DossierSpecial = FDossiers;
    P.NombreMaximumServeurs = 1;
    P.BaseTubesSignalement = FBaseTubes;
    P.Attente = AttenteConsoleDeTestInterface();
    FServeurs = Creer<TGestionServeursAdministres>(std::move(P));
    FServeurs->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(FAbonne.get())), false);
  }
  static TypeServeurAdministreADistance Entree(std::string AAdresse, uint16_t APort, std::string ANom)
  {
    TypeServeurAdministreADistance S;
    S.AdresseServeur = std::move(AAdresse);
    S.PortServeur = APort;
    S.Nom = std::move(ANom);
    return S;
  }

  // The administered-servers file the product's servers keep, with the given entries.
  std::string EcrireServeursSignales(const std::vector<std::pair<std::string, std::string>>& AServeurs,
                                     const std::vector<std::pair<std::string, std::string>>& AExecutables = {})
  {
    TPersistanceInfosServeursAdministres LFichier(FInfo, FDossiers, FInfo->GetCodeGenre());
    auto Version = [](const std::string& V) {
      return "<TypeVersion><Numero>2024</Numero><Numero>768</Numero><Numero>" + V + "</Numero></TypeVersion>";
    };
    std::string LXml = "<ROOT><SERVEURS>";
    for (const auto& [LId, LVersion] : AServeurs) {
      const std::string LExe = FDossier + "/" + LId + ".exe";
      std::ofstream(LExe) << "";
      LXml += "<SERVEUR><NOMTUBENOMME>tube-" + LId + "</NOMTUBENOMME><NOM>Serveur " + LId + "</NOM><IDENTIFIANTSERVICEWINDOWS>" + LId +
        "</IDENTIFIANTSERVICEWINDOWS><CHEMINCOMPLETEXE>" + LExe + "</CHEMINCOMPLETEXE>" + Version(LVersion) +
        "<PLATEFORME>win64</PLATEFORME><PAYSDISTRIBUTION>FRANCE</PAYSDISTRIBUTION><GUID>{" + LId + "}</GUID></SERVEUR>";
    }
    LXml += "</SERVEURS><EXECUTABLES>";
    for (const auto& [LExe, LPlateforme] : AExecutables) {
      std::filesystem::create_directories(std::filesystem::path(LExe).parent_path());
      std::ofstream(LExe) << "";
      LXml += "<EXECUTABLE><CHEMINCOMPLETEXE>" + LExe + "</CHEMINCOMPLETEXE>" + Version("5") + "<PLATEFORME>" + LPlateforme +
        "</PLATEFORME></EXECUTABLE>";
    }
    LXml += "</EXECUTABLES></ROOT>";
    std::filesystem::create_directories(std::filesystem::path(LFichier.GetNomFichier()).parent_path());
    std::ofstream(LFichier.GetNomFichier()) << LXml;
    return LFichier.GetNomFichier();
  }

  // The idle queue as well as the main-loop one, with the communication's idle steps between.
  bool Pomper(const std::function<bool()>& ACondition, int ADelaiMs = 20000)
  {
    return AttendreQue(ACondition, ADelaiMs, [this] {
      for (IPtr<TTraitementDiffere>& T : FTraitements->FIdle)
        FTraitements->FBouclePrincipale.push_back(std::move(T));
      FTraitements->FIdle.clear();
      FTraitements->Traiter();
      TServicesApplication::Invoquer(dsiIdle);
    });
  }

  TMessagesConsoleInstalles FMessages;
  std::string FBaseTubes;
  std::string FDossier;
  IPtr<IInformationApplication> FInfo{ApplicationAdministrationEssai()};
  IPtr<IDossierSpecial> FDossiers;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TFabriquesEssai> FFabriques{Creer<TFabriquesEssai>()};
  IPtr<TAbonneEnsembleEssai> FAbonne{Creer<TAbonneEnsembleEssai>()};
  IPtr<TListeServeursAdministresADistance> FListe;
  IPtr<TGestionServeursAdministres> FServeurs;
};
}  // namespace

TEST(GestionServeursAdministres, LExecutableCompatibleEstCeluiQuiPartageLePlusLongDossier)
{
  struct TCas
  {
    std::vector<std::string> Candidats;
    std::string Attendu;
  };
  const std::string LConsole = "/opt/varneth/2024/console/adminserveur";
  const TCas LCas[] = {
    {{"/srv/autre/serveur", "/opt/varneth/2024/serveur/serveur"}, "/opt/varneth/2024/serveur/serveur"},
    {{"/opt/varneth/2024/serveur/serveur", "/srv/autre/serveur"}, "/opt/varneth/2024/serveur/serveur"},
    // Equal common folders: the earlier one.
    {{"/opt/varneth/2024/a/serveur", "/opt/varneth/2024/b/serveur"}, "/opt/varneth/2024/a/serveur"},
    // A common prefix that stops inside a folder name counts up to the last whole folder.
    {{"/opt/varneth/2023/serveur", "/opt/varneth/2024/console2/serveur"}, "/opt/varneth/2024/console2/serveur"},
    {{"relatif/serveur"}, ""},
    {{}, ""},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(ChoisirExecutablePlusProche(LConsole, C.Candidats), C.Attendu);
}

TEST_F(GestionServeursAdministresTest, ModeDistantSuitLaListe)
{
  FListe->SetActive(true);
  const std::string A = FListe->AjouterServeur(Entree("127.0.0.1", 49300, "Alpha"));
  const std::string B = FListe->AjouterServeur(Entree("serveur.invalid", 49400, "Introuvable"));
  FTraitements->Vider();
  Construire();
  EXPECT_FALSE(FServeurs->AjoutServeurPossible());
  FServeurs->Initialiser(nullptr);

  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"ajout " + A, "ajout " + B}));
  ASSERT_EQ(FServeurs->GetServeurs().size(), 2u);
  EXPECT_EQ(FFabriques->FDestinations, (std::vector<std::string>{"127.0.0.1:49300", "aucune"}));
  TGestionServeurAdministre* LAlpha = FServeurs->GetServeur(A);
  ASSERT_NE(LAlpha, nullptr);
  EXPECT_EQ(LAlpha->GetNom(), "Alpha");
  EXPECT_TRUE(LAlpha->GetDerniereErreur().empty());
  // An unresolved name is added all the same, with the resolver's message as its last error.
  EXPECT_EQ(FServeurs->GetServeur(B)->GetDerniereErreur().rfind("Échec de la résolution DNS du nom", 0), 0u);
  EXPECT_EQ(FServeurs->GetServeur(A.substr(0, 3)), nullptr);
  EXPECT_FALSE(FServeurs->GetEtatServeur("inconnu").Connecte);

  // An entry added to the list arrives through a deferred job.
  const std::string C = FListe->AjouterServeur(Entree("::1", 49500, "Gamma"));
  EXPECT_FALSE(FServeurs->ServeurExiste(C));
  FTraitements->Traiter();
  EXPECT_TRUE(FServeurs->ServeurExiste(C));
  EXPECT_EQ(FFabriques->FDestinations.back(), "[::1]:49500");

  // A new name reaches the server; an unknown identifier changes nothing.
  TypeServeurAdministreADistance LModifie = FListe->GetServeur(A);
  LModifie.Nom = "Alpha bis";
  FListe->ModifierServeur(A, LModifie);
  EXPECT_EQ(FServeurs->GetServeur(A)->GetNom(), "Alpha bis");
  FServeurs->SurModificationServeurAdministreADistance("inconnu");

  // Removal: refused, then confirmed; the server leaves when the list tells it has gone.
  FAbonne->FEvenements.clear();
  FMessages->FReponse = CResultatModalNon;
  FServeurs->SupprimerServeur(FServeurs->GetServeur(A), true);
  EXPECT_TRUE(FServeurs->ServeurExiste(A));
  EXPECT_EQ(FListe->GetServeurs().size(), 3u);
  FMessages->FReponse = CResultatModalOui;
  FServeurs->SupprimerServeur(FServeurs->GetServeur(A), true);
  EXPECT_FALSE(FServeurs->ServeurExiste(A));
  EXPECT_EQ(FListe->GetServeurs().size(), 2u);
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"suppression " + A}));

  // Once finalised, the list's notifications no longer reach the set.
  FServeurs->Finaliser();
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
  FListe->SupprimerServeur(B);
}

// A running server given by its address and TCP port, as the remote-server screen adds it: the
// set takes it, the address reaches it, the console's file keeps it until it is removed.
// Nobody to ask: the question answers No, and the server stays (it used to go, unasked).
TEST_F(GestionServeursAdministresTest, SansGestionnaireDeMessagesUneSuppressionDemandeeNeSupprimeRien)
{
  FListe->SetActive(true);
  const std::string A = FListe->AjouterServeur(Entree("127.0.0.1", 49300, "Alpha"));
  FTraitements->Vider();
  Construire();
  FServeurs->Initialiser(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  FServeurs->SupprimerServeur(FServeurs->GetServeur(A), true);
  EXPECT_TRUE(FServeurs->ServeurExiste(A));
  EXPECT_EQ(FListe->GetServeurs().size(), 1u);
  // Without the question it goes.
  FServeurs->SupprimerServeur(FServeurs->GetServeur(A), false);
  EXPECT_FALSE(FServeurs->ServeurExiste(A));
  EXPECT_TRUE(FMessages.Boites().empty());
  FServeurs->Finaliser();
}

TEST_F(GestionServeursAdministresTest, UnServeurDeDemonstrationAjouteParSonAdresseEtSonPort)
{
  DefinirClePartageeCommunication(CleCommunicationEssai());
  TServeurDemoLance LDemo;
  FListe->SetActive(true);
  Construire();
  FServeurs->Initialiser(nullptr);
  const std::string LId = FListe->AjouterServeur(Entree("127.0.0.1", LDemo.PortTCP(), "Démonstration"));
  FTraitements->Traiter();
  ASSERT_TRUE(FServeurs->ServeurExiste(LId));
  EXPECT_EQ(FServeurs->GetServeur(LId)->GetNom(), "Démonstration");
  const std::string LDestination = "127.0.0.1:" + std::to_string(LDemo.PortTCP());
  EXPECT_EQ(FFabriques->FDestinations.back(), LDestination);

  // The set's own socket factory reaches the server at that address.
  {
    sockaddr_storage LAdresse{};
    auto* L4 = reinterpret_cast<sockaddr_in*>(&LAdresse);
    L4->sin_family = AF_INET;
    L4->sin_port = htons(LDemo.PortTCP());
    L4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    IPtr<IFabriqueConnecteursServicesCommunication> LFabrique =
      IPtr<TFabriquesConnecteursServeursAdministres>(Creer<TFabriquesConnecteursServeursAdministres>())->CreerFabriqueSocket(LAdresse);
    IPtr<IConnecteurServiceCommunication> LConnecteur = LFabrique->CreerConnecteur(
      AttenteConsoleDeTestInterface(),
      IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr)));
    IPtr<TInterlocuteurServiceCommunication> LConsole(
      Creer<TInterlocuteurServiceCommunication>(1024u, LConnecteur, nullptr, false, nullptr, TypeClasseFormatSerialisation{}));
    LConsole->SetConnecteurActif(true);
    EXPECT_TRUE(Pomper([&] { return !LConsole->GetInterlocuteursConnectes().empty(); }));
    if (LConsole->GetActif())
      LConsole->Fermer();
    LConnecteur->Detacher();
  }

  // Another console run reads the entry back from the file, under an identifier of its own.
  auto Relire = [&] {
    return IPtr<TListeServeursAdministresADistance>(
             Creer<TListeServeursAdministresADistance>(
               IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(FDossier + "/console.xcfg", "1")),
               IPtr<IGestionTraitementDiffere>(FTraitements.get()), std::vector<uint16_t>{}))
      ->GetServeurs();
  };
  std::vector<TypeServeurAdministreADistance> LRelus = Relire();
  ASSERT_EQ(LRelus.size(), 1u);
  EXPECT_EQ(LRelus[0].AdresseServeur, "127.0.0.1");
  EXPECT_EQ(LRelus[0].PortServeur, LDemo.PortTCP());
  EXPECT_EQ(LRelus[0].Nom, "Démonstration");

  FMessages->FReponse = CResultatModalOui;
  FServeurs->SupprimerServeur(FServeurs->GetServeur(LId), true);
  EXPECT_FALSE(FServeurs->ServeurExiste(LId));
  EXPECT_TRUE(FListe->GetServeurs().empty());
  EXPECT_TRUE(Relire().empty());
}

TEST_F(GestionServeursAdministresTest, ModeMonoServeur)
{
  Construire({true, "127.0.0.1", 49300});
  FServeurs->Initialiser(nullptr);
  ASSERT_TRUE(FServeurs->ServeurExiste(CleServeurMonoServeur));
  EXPECT_FALSE(FServeurs->ServeurExiste("TCP"));
  EXPECT_EQ(FFabriques->FDestinations, (std::vector<std::string>{"127.0.0.1:49300"}));
  EXPECT_FALSE(FServeurs->AjoutServeurPossible());
}

TEST_F(GestionServeursAdministresTest, ModeMonoServeurAvecUnNomIntrouvable)
{
  // The start fails with the resolution's message; the application's start-up shows it.
  Construire({true, "serveur.invalid", 49300});
  try {
    FServeurs->Initialiser(nullptr);
    ADD_FAILURE() << "le nom introuvable est accepté";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message.find("serveur.invalid"), std::string::npos) << E.Message;
  }
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
  EXPECT_TRUE(FMessages.Boites().empty());
  EXPECT_TRUE(FFabriques->FDestinations.empty());
}

TEST_F(GestionServeursAdministresTest, ModeLocalSelonLeFichierDesServeursSignales)
{
  EcrireServeursSignales({{"S1", "5"}, {"S2", "4"}});
  Construire();
  EXPECT_TRUE(FServeurs->AjoutServeurPossible());
  FServeurs->Initialiser(nullptr);
  // The initial pass tells nobody; a server of another version is left out.
  EXPECT_TRUE(FAbonne->FEvenements.empty());
  ASSERT_EQ(FServeurs->GetServeurs().size(), 1u);
  auto* LS1 = dynamic_cast<TGestionServeurAdministreSignale*>(FServeurs->GetServeur("S1"));
  ASSERT_NE(LS1, nullptr);
  EXPECT_EQ(LS1->GetNom(), "Serveur S1");
  EXPECT_EQ(LS1->GetIdentifiantServiceWindows(), "S1");
  EXPECT_EQ(LS1->GetNomContexte(), "{S1}");
  EXPECT_EQ(FFabriques->FDestinations, (std::vector<std::string>{"tube tube-S1"}));
  EXPECT_FALSE(FServeurs->ServeurExiste("s1"));
  // The maximum of one local server is reached.
  EXPECT_FALSE(FServeurs->AjoutServeurPossible());

  // After an update S1 comes back with another version and S3 appears.
  EcrireServeursSignales({{"S1", "6"}, {"S3", "5"}});
  FServeurs->ChargerServeursSignales(false);
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"suppression S1", "ajout S3"}));
  EXPECT_FALSE(FServeurs->ServeurExiste("S1"));
  EXPECT_TRUE(FServeurs->ServeurExiste("S3"));
}

TEST_F(GestionServeursAdministresTest, ExecutableCompatibleDuFichier)
{
  const std::string LLoin = FDossier + "/ailleurs/serveur";
  EcrireServeursSignales({}, {{LLoin, "win64"}, {FDossier + "/win32/serveur", "win32"}});
  Construire();
  EXPECT_EQ(FServeurs->GetCheminExecutableCompatible(), LLoin);
  // Only a file of the console's platform qualifies.
  EcrireServeursSignales({}, {{FDossier + "/win32/serveur", "win32"}});
  EXPECT_EQ(FServeurs->GetCheminExecutableCompatible(), "");
}

TEST_F(GestionServeursAdministresTest, AjoutSansExecutableCompatibleAvertitSansRienDemarrer)
{
  EcrireServeursSignales({}, {{FDossier + "/win32/serveur", "win32"}});
  Construire();
  FServeurs->AjouterServeur("");
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "avertissement");
  EXPECT_EQ(FMessages.Boites()[0].Texte, ImplGestionServeursAdministres_RS_AucunServeurCompatible.Texte());
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
}

namespace
{
constexpr const char* CVariablePairSignalement = "VN_PAIR_SIGNALEMENT";

std::string BaseTubesEssai() { return NomTubeSignalementServeurs("AdminServeur", "CON", "FR", TypeVersion::Create({2024, 0x300, 5})); }
}  // namespace

TEST_F(GestionServeursAdministresTest, UneAnnonceDeDemarrageRechargeLEnsembleHorsDeLAppel)
{
  TDossierTubesEssai LTubes;
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  FBaseTubes = BaseTubesEssai();
  Construire();
  TGestionSignalementServeursAdministrables* LSignalement = FServeurs->GetSignalement();
  ASSERT_NE(LSignalement, nullptr);
  EXPECT_EQ(LSignalement->GetNomTubeDeclaration(), FBaseTubes + "\\Declaration");
  EXPECT_EQ(LSignalement->GetNomTubeDiffusion(), FBaseTubes + "\\Diffusion");
  // Nothing is opened before the queue runs.
  EXPECT_FALSE(LSignalement->EstProprietaire());
  FServeurs->Initialiser(nullptr);
  ASSERT_TRUE(Pomper([&] { return LSignalement->EstProprietaire(); }));
  EXPECT_FALSE(LSignalement->EstClient());

  EcrireServeursSignales({{"S1", "5"}});
  IPtr<IServiceSignalerServeurAdministrable> LService =
    LSignalement->GetInterlocuteurDeclaration()->GetListeProxies()->GetService<IServiceSignalerServeurAdministrable>();
  ASSERT_NE(LService, nullptr);
  LService->SignalerDemarrageServeur();
  // The server's call returns before the reload.
  EXPECT_TRUE(FAbonne->FEvenements.empty());
  ASSERT_TRUE(Pomper([&] { return FServeurs->ServeurExiste("S1"); }));
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"ajout S1"}));

  // Passed on by the owner, the same news reloads a client's set; nothing changed, nobody told.
  LSignalement->SignalerDemarrageServeur();
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"ajout S1"}));
}

// Every local server opens its own connection to the declaration pipe and closes it once it has
// announced itself: the pipe must keep listening for the next ones. The demonstration server is
// such a server; the file the product's servers keep says which ones the set holds.
TEST_F(GestionServeursAdministresTest, LeTubeDeDeclarationEcouteEncoreApresLeDepartDUnServeur)
{
  TDossierTubesEssai LTubes;
  DefinirClePartageeCommunication(CleCommunicationEssai());
  FBaseTubes = BaseTubesEssai();
  Construire();
  FServeurs->Initialiser(nullptr);
  TGestionSignalementServeursAdministrables* LSignalement = FServeurs->GetSignalement();
  ASSERT_TRUE(Pomper([&] { return LSignalement->EstProprietaire(); }));
  TConnecteurServiceCommunication* LConnecteur =
    dynamic_cast<TConnecteurServiceCommunication*>(LSignalement->GetInterlocuteurDeclaration()->GetConnecteur().get());
  ASSERT_NE(LConnecteur, nullptr);
  ASSERT_TRUE(Pomper([&] { return LConnecteur->GetActif(); }));

  std::vector<std::pair<std::string, std::string>> LSignales;
  std::vector<std::unique_ptr<TServeurDemoLance>> LLances;
  for (const std::string LId : {"S1", "S2", "S3"}) {
    SCOPED_TRACE(LId);
    LSignales.emplace_back(LId, "5");
    EcrireServeursSignales(LSignales);
    LLances.push_back(
      std::make_unique<TServeurDemoLance>(std::vector<std::string>{"--signalement", LSignalement->GetNomTubeDeclaration()}));
    ASSERT_TRUE(Pomper([&] { return FServeurs->ServeurExiste(LId); }));
    // The server's image went with its connection; the pipe's own connector stays on.
    ASSERT_TRUE(Pomper([&] { return LSignalement->GetInterlocuteurDeclaration()->GetInterlocuteursConnectes().empty(); }));
    EXPECT_TRUE(LConnecteur->GetActif());
    EXPECT_TRUE(LSignalement->EstProprietaire());
  }
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"ajout S1", "ajout S2", "ajout S3"}));
}

TEST_F(GestionServeursAdministresTest, UneApplicationQuiSeTermineNeChangePlusDeRole)
{
  ASSERT_NE(Application, nullptr);
  TDossierTubesEssai LTubes;
  FBaseTubes = BaseTubesEssai();
  Construire();
  Application->Terminate();
  Application->ProcessMessages();
  ASSERT_TRUE(Application->Terminated());
  Pomper([] { return false; }, 50);
  Application->Reinitialiser();
  EXPECT_FALSE(FServeurs->GetSignalement()->EstProprietaire());
  EXPECT_FALSE(FServeurs->GetSignalement()->EstClient());
  EXPECT_TRUE(FTraitements->FIdle.empty());
}

TEST_F(GestionServeursAdministresTest, SansBaseNiModeLocalPasDeTubes)
{
  Construire();
  EXPECT_EQ(FServeurs->GetSignalement(), nullptr);
  FServeurs->Finaliser();
  FListe->SetActive(true);
  FTraitements->Vider();
  FBaseTubes = BaseTubesEssai();
  Construire();
  // Remote mode: no announcement pipes.
  EXPECT_EQ(FServeurs->GetSignalement(), nullptr);
  EXPECT_TRUE(FTraitements->FIdle.empty());
}

// The first console of the machine: owns the pipes until the other console is connected to its
// diffusion pipe, then goes at once, as a process that ends.
TEST_F(GestionServeursAdministresTest, PairSignalementProprietaire)
{
  const char* LFichier = std::getenv(CVariablePairSignalement);
  if (!LFichier)
    GTEST_SKIP() << "the first console of the two-console announcement test";
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  FBaseTubes = BaseTubesEssai();
  Construire();
  FServeurs->Initialiser(nullptr);
  TGestionSignalementServeursAdministrables* LSignalement = FServeurs->GetSignalement();
  if (!Pomper([&] { return LSignalement->EstProprietaire(); }))
    _exit(2);
  std::ofstream(std::string(LFichier) + ".tmp") << "proprietaire";
  std::rename((std::string(LFichier) + ".tmp").c_str(), LFichier);
  // The other console is there once its declaration has given it an image on the diffusion
  // side, the only place the broadcast goes to. Neither an open channel whose peer has sent
  // nothing yet (a state that may pass unseen: the opening and the declaration often come in one
  // batch of the communication thread's events) nor the other console's readiness (it sees this
  // one's declaration, maybe before this one has read its own) says so.
  const bool LClientVu = Pomper([&] { return !LSignalement->GetInterlocuteurDiffusion()->GetInterlocuteursConnectes().empty(); });
  // A local server starts: the other console hears of it from this one.
  const bool LClientPret = LClientVu && Pomper([&] { return std::filesystem::exists(std::string(LFichier) + ".pret"); });
  if (LClientPret)
    LSignalement->GetInterlocuteurDeclaration()
      ->GetListeProxies()
      ->GetService<IServiceSignalerServeurAdministrable>()
      ->SignalerDemarrageServeur();
  const bool LRecu = LClientPret && Pomper([&] { return std::filesystem::exists(std::string(LFichier) + ".recu"); });
  std::filesystem::remove_all(FDossier);
  _exit(!LClientVu ? 3 : !LRecu ? 4 : 0);
}

TEST_F(GestionServeursAdministresTest, DeuxConsolesSePartagentLesTubesDAnnonce)
{
  TDossierTubesEssai LTubes;
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  const std::string LFichier = LTubes.Dossier() + "/proprietaire";
  pid_t LPair = LancerPairEssai("GestionServeursAdministresTest.PairSignalementProprietaire", CVariablePairSignalement, LFichier);
  ASSERT_GT(LPair, 0);
  struct TGarde
  {
    pid_t& Pair;
    ~TGarde()
    {
      if (Pair > 0) {
        kill(Pair, SIGKILL);
        waitpid(Pair, nullptr, 0);
      }
    }
  } LGarde{LPair};
  ASSERT_TRUE(AttendreFichier(LFichier, 20000));

  FBaseTubes = BaseTubesEssai();
  Construire();
  FServeurs->Initialiser(nullptr);
  TGestionSignalementServeursAdministrables* LSignalement = FServeurs->GetSignalement();
  // The pipes belong to the first console: this one becomes its client, silently.
  ASSERT_TRUE(Pomper([&] { return LSignalement->EstClient(); }));
  EXPECT_FALSE(LSignalement->EstProprietaire());
  // The owner's news of a started server reaches this console over the diffusion pipe, and this
  // console reloads its own set.
  ASSERT_TRUE(Pomper([&] { return !LSignalement->GetInterlocuteurClient()->GetInterlocuteursConnectes().empty(); }));
  EXPECT_FALSE(FServeurs->ServeurExiste("S1"));
  EcrireServeursSignales({{"S1", "5"}});
  std::ofstream(LFichier + ".pret") << "";
  EXPECT_TRUE(Pomper([&] { return FServeurs->ServeurExiste("S1"); }));
  if (FServeurs->ServeurExiste("S1"))
    std::ofstream(LFichier + ".recu") << "";
  // The first console goes once it has seen this one connected; this one then owns the pipes.
  ASSERT_TRUE(Pomper(
    [&] {
      int LStatut = 0;
      if (LPair > 0 && waitpid(LPair, &LStatut, WNOHANG) == LPair) {
        EXPECT_EQ(WEXITSTATUS(LStatut), 0);
        LPair = -1;
      }
      return LPair < 0 && LSignalement->EstProprietaire();
    },
    30000));
  EXPECT_FALSE(LSignalement->EstClient());
  EXPECT_TRUE(FMessages.Boites().empty());
}

TEST(FabriquesConnecteursServeursAdministres, UnTubePourUnServeurLocalUneAdressePourUnDistant)
{
  IPtr<IFabriquesConnecteursServeursAdministres> LFabriques(Creer<TFabriquesConnecteursServeursAdministres>());
  IPtr<IFabriqueConnecteursServicesCommunication> LTube = LFabriques->CreerFabriqueTubeNomme("tube-S1");
  ASSERT_NE(dynamic_cast<TFabriqueConnecteursClientsTubesNommes*>(LTube.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TFabriqueConnecteursClientsTubesNommes*>(LTube.get())->GetNomTube(), "tube-S1");
  EXPECT_TRUE(LTube->EstLocal());
  const sockaddr_storage LAdresse = TexteVersSockAddr(AF_INET, "127.0.0.1:49300");
  IPtr<IFabriqueConnecteursServicesCommunication> LSocket = LFabriques->CreerFabriqueSocket(LAdresse);
  auto* LClient = dynamic_cast<TFabriqueConnecteursClientsSockets*>(LSocket.get());
  ASSERT_NE(LClient, nullptr);
  EXPECT_EQ(SockAddrVersTexte(LClient->GetAdresse()), "127.0.0.1:49300");
  EXPECT_FALSE(LSocket->EstLocal());
}
