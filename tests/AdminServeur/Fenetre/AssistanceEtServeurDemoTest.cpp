// The assistance window from the main window over the demonstration server, in a process of its
// own: the product banner hands out its provider, the "Assistance" button shows on the server's
// page and opens the window with its bands (the forum on: two answers, one service); the contact
// button runs the support request, whose wizard (the test's steps) fills it and whose request
// reaches the stand-in assistance service. The server tells its account when it connects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AdminServeur/Assistance/BoutonAssistance.h"
#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Assistance/FicheAssistance.h"
#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"
#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/AdminServeur/Messagerie/StockageParametresInternetEssai.h"
#include "tests/LancementServiceAssistanceDemo.h"

namespace
{
// The account the demonstration server says it is licensed to.
constexpr const char* CNumeroClientDemo = "16335";

class TServeurDemoAssistance : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoAssistance, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    Page = Creer<TOngletAS>(L.get(), "Accueil", this);
    Page->Libelle = "Accueil";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurPageFenetreEssai>(this));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Page = nullptr;  // weak
};

// The sender's answers: the first step only, as a request without the database asks.
class TEtapesDemo : public IEtapesCourrierAssistance
{
public:
  bool PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante) override
  {
    EXPECT_FALSE(AEtapeSuivante);
    ACourrier.SetNomExpediteur("Mme Martin");
    ACourrier.SetTelephone(TypeTelephone::Create("", "0123456789"));
    ACourrier.SetEmailContact("support@editeur.fr");
    ACourrier.SetAdresseExpediteur("martin@lycee.fr");
    ACourrier.SetObjetDemande("Sauvegardes");
    ACourrier.SetDescription({"Les sauvegardes échouent."});
    return true;
  }
  TypeReponseEtape2 SecondeEtape(TCourrierAssistanceUtile&, TypeOptionBaseJointe, const IPtr<IInformationApplication>&) override
  {
    ADD_FAILURE() << "no consent step without the database";
    return {};
  }
};

class TScenarioAssistanceServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoAssistance>
{
public:
  void Jouer();

private:
  void PreparerMachine();
  std::string FDossier;
  std::unique_ptr<pki::TDossiersMagasins> FMagasins;
};

// This process's own machine and user folders, the stand-in trusted and named, the HTTP sessions
// and the wait the providers take from the registry, and the station's mail settings the request
// reads.
void TScenarioAssistanceServeurDemo::PreparerMachine()
{
  char LModele[] = "/tmp/vn_assistance_demo_XXXXXX";
  FDossier = ::mkdtemp(LModele);
  ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
  FMagasins = std::make_unique<pki::TDossiersMagasins>();
  std::filesystem::create_directories(FDossier + "/http/");
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {ISessionsClientsHttp::IID},
    IPtr<IInterface>(static_cast<ISessionsClientsHttp*>(
      Creer<TSessionsClientsHttp>(FDossier + "/http/", "Test/1.0", nullptr, FDossier + "/http/ia.bin", FDossier + "/http/cle.bin"))));
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IStockageParametresInternet::IID},
    IPtr<IInterface>(static_cast<IStockageParametresInternet*>(Creer<TStockageParametresInternetEssai>())));
  TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID},
                                                      IPtr<IInterface>(static_cast<IAttente*>(Creer<TAttenteBloquante>())));
}

void TScenarioAssistanceServeurDemo::Jouer()
{
  PreparerMachine();
  TServiceAssistanceDemoLance LService;
  const std::string LPem = TServiceAssistanceDemoLance::Lire(LService.CheminCertificat());
  OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef), ERROR_SUCCESS);
  ASSERT_EQ(LClef.EcrireChaine(NomCleApiServiceAssistance, LService.Cle()), ERROR_SUCCESS);
  ::setenv(VariableUrlAssistance, LService.Url().c_str(), 1);
  FabriqueEtapesCourrierAssistance() = [] { return std::make_unique<TEtapesDemo>(); };
  GOptionsCommunProduits.DemandeAccesForum.actif = true;

  // The console's product banner, which hands out the provider of the support subsystem.
  TypeServicesBandeauServeurBrevane LServices;
  LServices.CreerFournisseurAssistance = &CreerFournisseurAssistanceServeurBrevane;
  DefinirServicesBandeauServeurBrevane(LServices);
  TypePersonnalisationAffichage LPersonnalisation;
  LPersonnalisation.Init();
  LPersonnalisation.LogoEnteteFicheAssistance = "IconeLogoBvViewerGeogebra";
  Fenetre->InitialiserPersonnalisation(
    false, LPersonnalisation, IPtr<IInstanciateurFrameAdminServeur>(Creer<TInstanciateurFrameBandeauServeurBrevane>(nullptr, nullptr)),
    nullptr);

  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  EXPECT_EQ(Serveur->GetNumeroClient(), CNumeroClientDemo);
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_EQ(Serveur.get(), Fenetre->EntiteCourante());
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
  (void)SeLoguerSansCompte(*Serveur);
  Serveur->DefinirVerrouille(false);
  Fenetre->ChangementPage(nullptr, Serveur->Page);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->FramePage() != nullptr; }, 10000));

  // The server's page offers the assistance.
  ASSERT_NE(dynamic_cast<TFournisseurActionsAssistanceAdminServeurHlvAvecBase*>(Fenetre->FournisseurAssistance().get()), nullptr);
  EXPECT_TRUE(Fenetre->BoutonAssistance()->GetVisible());

  bool LOuverte = false;
  PendantDialogueModal<TFicheAssistance>([&](TFicheAssistance* f) {
    LOuverte = true;
    EXPECT_FALSE(f->FlowQuestions()->GetVisible());
    std::vector<TFlatBoutonAssistance*> LReponses = f->BoutonsBande(f->FlowReponses());
    ASSERT_EQ(LReponses.size(), 2u);
    EXPECT_EQ(LReponses[0]->GetCaption(), "Base de connaissances");
    EXPECT_EQ(LReponses[1]->GetCaption(), "Forum de discussion");
    std::vector<TFlatBoutonAssistance*> LServicesVus = f->BoutonsBande(f->FlowService());
    ASSERT_EQ(LServicesVus.size(), 1u);
    EXPECT_EQ(LServicesVus[0]->GetCaption(), "Contacter le service d'assistance technique");
    LServicesVus[0]->Click();
  });
  Fenetre->BoutonAssistance()->Click();
  EXPECT_TRUE(LOuverte);

  // The request reached the assistance service, with the sender's answers and the user's files
  // (none added); a server outside the product family tells no database, nor its account.
  ASSERT_EQ(LService.Courriers().size(), 1u);
  const nlohmann::ordered_json LRecu = LService.Courriers()[0];
  EXPECT_EQ(LRecu["AdresseExpediteur"], "martin@lycee.fr");
  EXPECT_EQ(LRecu["ClientId"], "");
  EXPECT_FALSE(LRecu.contains("PiecesJointes") && !LRecu["PiecesJointes"].empty());

  FabriqueEtapesCourrierAssistance() = {};
  DefinirServicesBandeauServeurBrevane({});
  ::unsetenv(VariableUrlAssistance);
}

TEST(AssistanceEtServeurDemoDeathTest, LeBoutonOuvreLaFenetreEtLaDemandeArriveAuServiceDAssistance)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioAssistanceServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
