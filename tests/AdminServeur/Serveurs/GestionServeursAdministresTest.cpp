#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "CommunProduits/Communication/UtilitairesWinsock.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "MessagesConsoleEnregistres.h"
#include "Plateforme/Registre/Registre.h"
#include "ServeurEssai.h"

namespace
{
class TConnecteurEnsembleEssai : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurEnsembleEssai, TConnecteurServiceCommunication)
public:
  using TConnecteurServiceCommunication::TConnecteurServiceCommunication;
  void Demarrer() override {}
};

// A factory that only remembers where its connector would go.
class TFabriqueEnsembleEssai : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueEnsembleEssai, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  explicit TFabriqueEnsembleEssai(std::string ADestination, bool ALocal) : FDestination(std::move(ADestination)), FLocal(ALocal) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>&, const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) override
  {
    return IPtr<IConnecteurServiceCommunication>(Creer<TConnecteurEnsembleEssai>(AFabrique, CProtocoleServeursAdministres));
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

class TServeurEnsembleEssai : public TGestionServeurAdministreSignale
{
  VN_CLASSE(TServeurEnsembleEssai, TGestionServeurAdministreSignale)
public:
  using TGestionServeurAdministreSignale::TGestionServeurAdministreSignale;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return IPtr<ICollectionAffichage>(Creer<TCollectionEssai>()); }
  bool Deverrouiller() override { return true; }
  TGestionOptionsDynamiques* CreerGestionOptionsDynamiques() override { return nullptr; }
  void InitialiserGestionSessions() override {}
  void ActionServeurUpdate(TObject*) override {}
  void ActionServeurExecute(TObject*) override {}
  TypeEtatMiseEnService GetEtatMiseEnService() override { return {}; }
  uint8_t GetGenreErreur() override { return 0; }
  uint8_t GetEtatComplementaire() override { return 0; }
  std::string GetMessageHTMLErreur() override { return {}; }
  std::string GetMessageHTMLServeurLocal() override { return {}; }
  std::string GetLibelleActionServiceWindows(uint8_t) override { return {}; }
};

class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurGestionServeurAdministre
{
  VN_CLASSE(TInstanciateurEssai, TObjetInterfacable, IInstanciateurGestionServeurAdministre)
public:
  explicit TInstanciateurEssai(IPtr<TTraitementsDifferesEssai> ATraitements) : FTraitements(std::move(ATraitements)) {}
  IPtr<TGestionServeurAdministreSignale> Creer(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique,
                                               const std::string& AGUID) override
  {
    return IPtr<TGestionServeurAdministreSignale>(::Creer<TServeurEnsembleEssai>(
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
    P.InformationApplication = ApplicationAdministrationEssai();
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

  TMessagesConsoleInstalles FMessages;
  std::string FDossier;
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
  Construire({true, "serveur.invalid", 49300});
  FServeurs->Initialiser(nullptr);
  EXPECT_TRUE(FServeurs->GetServeurs().empty());
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "information");
  EXPECT_TRUE(FFabriques->FDestinations.empty());
}
