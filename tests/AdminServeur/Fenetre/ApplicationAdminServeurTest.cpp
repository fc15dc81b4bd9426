// The console level of the application object with a product class of the tests: every level of
// the chain registers its services and removes them in the reverse order; a single server named
// on the command line, or the active remote-servers list, makes remote administration, and only
// then is there an update client, which goes under both its names; one console per mode in a
// session; end to end, the local set finds the demonstration server that announces itself and
// connects to it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "AdminServeur/Application/ApplicationsSecondaires.h"
#include "AdminServeur/Machine/ApplicationInstallationAdmin.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Application/GestionSkin.h"
#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Application/I_FabriqueEntiteListeServeursADistance.h"
#include "AdminServeur/Fenetre/ApplicationAdminServeur.h"
#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Assistance/StrategieMethodeEnvoiCA.h"
#include "AdminServeur/Machine/SessionsClientsHttpAppGraphique.h"
#include "CommunProduits/Delegation/ParametresDelegationEduConnect.h"
#include "CommunProduits/Delegation/ParametresDelegationOidc.h"
#include "CommunProduits/Delegation/ParametresDelegationSaml.h"
#include "CommunProduits/Delegation/ParametresDelegationWsFed.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "AdminServeur/Serveurs/GestionSignalementServeursAdministrables.h"
#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "AdminServeur/Messagerie/EditeurParametresEmails.h"
#include "AdminServeur/Serveurs/I_GestionMessagesEvenementsReseau.h"
#include "AdminServeur/Serveurs/InstanciateurGestionServeurAdministreServeurBrevane.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Affichage/Selections/FicheChoixADistance.h"
#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/FabriqueDictionnaireExtensions.h"
#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/GestionInstancesApplication.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "CommunProduits/Messagerie/StockageParametresInternet.h"
#include "tests/AdminServeur/Serveurs/ServeurDemoEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/CommunProduits/Communication/CommunicationEssai.h"

namespace
{
// ---- the registry spy ----

// What the spy saw: "+Nom" for a registration, "-Nom" for a removal; names registered or
// removed by one call are joined by "&".
std::vector<std::string>& JournalRegistre()
{
  static std::vector<std::string> LJournal;
  return LJournal;
}

std::string NomInterface(const TGUID& AGuid)
{
  static const std::vector<std::pair<TGUID, std::string>> LNoms = {
    {IInformationApplication::IID, "IInformationApplication"},
    {IContexteExecution::IID, "IContexteExecution"},
    {ISurchargeRepertoiresWindows::IID, "ISurchargeRepertoiresWindows"},
    {GUID_IGestionIcu, "IGestionIcu"},
    {GUID_IGestionGlobaleEvenements, "IGestionGlobaleEvenements"},
    {IDossierSpecial::IID, "IDossierSpecial"},
    {IListePersistanceParametresApplicatif::IID, "IListePersistanceParametresApplicatif"},
    {IAttente::IID, "IAttente"},
    {IFabriqueProgression::IID, "IFabriqueProgression"},
    {IPileGestionMessageSimple::IID, "IPileGestionMessageSimple"},
    {IGestionnaireInterlocuteurs::IID, "IGestionnaireInterlocuteurs"},
    {IJournalEvenements::IID, "IJournalEvenements"},
    {IGestionSkin::IID, "IGestionSkin"},
    {IGestionCacheImages::IID, "IGestionCacheImages"},
    {IInstanciateursServicesListe::IID, "IInstanciateursServicesListe"},
    {IDialoguesFichiersLocaux::IID, "IDialoguesFichiersLocaux"},
    {IDialoguesChoixADistance::IID, "IDialoguesChoixADistance"},
    {IFabriqueExplorateurADistance::IID, "IFabriqueExplorateurADistance"},
    {IFabriqueChoixSystemeFichiers::IID, "IFabriqueChoixSystemeFichiers"},
    {IGestionTraitementDiffere::IID, "IGestionTraitementDiffere"},
    {IStockageParametresInternet::IID, "IStockageParametresInternet"},
    {IListeServeursAdministresADistance::IID, "IListeServeursAdministresADistance"},
    {IFabriqueEntiteListeServeursADistance::IID, "IFabriqueEntiteListeServeursADistance"},
    {IMonsieurFiche::IID, "IMonsieurFiche"},
    {IAfficheurJournalAProposBase::IID, "IAfficheurJournalAProposBase"},
    {IClientSvcMaj::IID, "IClientSvcMaj"},
    {IClientSvcMajSecondaire::IID, "IClientSvcMajSecondaire"},
    {IConstructeurPagesServeurAdministre::IID, "IConstructeurPagesServeurAdministre"},
    {IGestionServeursAdministres::IID, "IGestionServeursAdministres"},
    {IGestionInstancesApplication::IID, "IGestionInstancesApplication"},
    {IVerrouillageAdministrationAuthentification::IID, "IVerrouillageAdministrationAuthentification"},
    {IGestionRapportErreur::IID, "IGestionRapportErreur"},
    {IGestionMessagesEvenementsReseau::IID, "IGestionMessagesEvenementsReseau"},
  };
  for (const auto& [LGuid, LNom] : LNoms)
    if (LGuid == AGuid)
      return LNom;
  return AGuid.Texte();
}

class TRegistreEspion : public TDictionnaireExtensions
{
public:
  void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension) override
  {
    const bool LConnu = Connait(AGuid);
    TDictionnaireExtensions::AjouterExtension(AGuid, AExtension);
    if (!LConnu && Connait(AGuid) && !FEnGroupe)
      JournalRegistre().push_back("+" + NomInterface(AGuid));
  }
  void AjouterExtensions(const std::vector<TGUID>& AGuids, const IPtr<IInterface>& AExtension) override
  {
    FEnGroupe = true;
    std::vector<std::string> LNoms;
    for (const TGUID& LGuid : AGuids) {
      const bool LConnu = Connait(LGuid);
      try {
        AjouterExtension(LGuid, AExtension);
      } catch (...) {
        FEnGroupe = false;
        throw;
      }
      if (!LConnu && Connait(LGuid))
        LNoms.push_back(NomInterface(LGuid));
    }
    FEnGroupe = false;
    Noter("+", LNoms);
  }
  void SupprimerExtension(const TGUID& AGuid) override
  {
    Retirer([&] { TDictionnaireExtensions::SupprimerExtension(AGuid); });
  }
  void SupprimerObjetExtension(IInterface* AExtension) override
  {
    Retirer([&] { TDictionnaireExtensions::SupprimerObjetExtension(AExtension); });
  }

private:
  std::vector<TGUID> Cles() const
  {
    std::vector<TGUID> L;
    for (const auto& [LGuid, LExtension] : Extensions())
      L.push_back(LGuid);
    return L;
  }
  // One removal asked for is one entry, whatever the registry calls inside it.
  void Retirer(const std::function<void()>& ARetrait)
  {
    if (FEnRetrait) {
      ARetrait();
      return;
    }
    FEnRetrait = true;
    std::vector<TGUID> LAvant = Cles();
    try {
      ARetrait();
    } catch (...) {
      FEnRetrait = false;
      throw;
    }
    FEnRetrait = false;
    NoterRetraits(LAvant);
  }
  void NoterRetraits(const std::vector<TGUID>& AAvant)
  {
    std::vector<std::string> LNoms;
    for (const TGUID& LGuid : AAvant)
      if (!Connait(LGuid))
        LNoms.push_back(NomInterface(LGuid));
    Noter("-", LNoms);
  }
  static void Noter(const char* ASens, std::vector<std::string> ANoms)
  {
    if (ANoms.empty())
      return;
    std::sort(ANoms.begin(), ANoms.end());
    std::string LTexte = ASens;
    for (size_t I = 0; I < ANoms.size(); ++I)
      LTexte += (I ? "&" : "") + ANoms[I];
    JournalRegistre().push_back(LTexte);
  }
  bool FEnGroupe = false;
  bool FEnRetrait = false;
};

// From now on the process registry is a spy, empty at first.
void InstallerRegistreEspion()
{
  JournalRegistre().clear();
  DefinirFabriqueDictionnaireExtensions([]() -> TDictionnaireExtensions* { return new TRegistreEspion; });
  TSingletonDictionnaireExtensions::Finaliser();
}

// ---- the product class of the tests ----

struct IServiceProduitEssai : IInterface
{
  VN_IID(IServiceProduitEssai, "{5F0C7D21-3B84-4E96-A2D5-8E17C40B9F63}");
};

class TServiceProduitEssai : public TObjetInterfacable, public IServiceProduitEssai
{
  VN_CLASSE(TServiceProduitEssai, TObjetInterfacable, IServiceProduitEssai)
};

class TApplicationConsoleEssai : public TApplicationAdminServeur
{
  VN_CLASSE(TApplicationConsoleEssai, TApplicationAdminServeur)
public:
  explicit TApplicationConsoleEssai(const TypeVersion& AVersion = {2024, 0x300, 5})
      : TApplicationAdminServeur(ApplicationAdministrationEssai(AVersion), nullptr, {80, 443})
  {}

  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
  std::string FDossier = ::testing::TempDir();
  std::string FTube;  // empty: the identity's pipes
  IPtr<IClientSvcMajSecondaire> FClientMaj;  // what the update-service subsystem would make
  // Runs once the window exists, before the loop; the loop ends at once unless it keeps it.
  std::function<void(TApplicationConsoleEssai&)> FAvecFenetre;
  bool FTerminerAussitot = true;
  bool FFenetre = false, FListeActiveVue = false, FPersonnalisee = false;
  std::string FNomInstances;

protected:
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
  uint32_t VersionMajeureWindows() override { return 10; }
  std::string DossierDonnees() override { return FDossier; }
  std::string NomTubeSignalement() override { return FTube.empty() ? TApplicationAdminServeur::NomTubeSignalement() : FTube; }
  IPtr<IClientSvcMajSecondaire> CreerClientSvcMaj(const IPtr<IPersistanceParametresApplicatif>&) override { return FClientMaj; }
  void PersonnaliserAffichage(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente, bool AListeADistanceActive,
                              TypePersonnalisationAffichage& AAffichage,
                              TypePersonnalisationInstanciationServeursAdministres& AInstanciation) override
  {
    FPersonnalisee = true;
    FListeActiveVue = AListeADistanceActive;
    AAffichage.TitreMenuAjoutServeur = "Ajouter un serveur";
    AInstanciation.NombreMaximumServeurs = 1;
    AInstanciation.Instanciateur = IPtr<IInstanciateurGestionServeurAdministre>(Creer<TInstanciateurGestionServeurAdministreServeurBrevane>(
      ASessions, AAttente, nullptr, IPtr<IInterface>(GetExtension<IMonsieurFiche>()), GetExtension<IGestionCacheImages>(true),
      GetExtension<IGestionTraitementDiffere>(), GetExtension<IInformationApplication>(), GetExtension<IClientSvcMajSecondaire>(true)));
  }
  // The product's own service, the top of the chain.
  void Initialiser() override
  {
    TApplicationAdminServeur::Initialiser();
    AjouterExtension(IServiceProduitEssai::IID, IPtr<IServiceProduitEssai>(Creer<TServiceProduitEssai>()));
  }
  void Finaliser() override
  {
    SupprimerExtension(IServiceProduitEssai::IID);
    TApplicationAdminServeur::Finaliser();
  }
  void CreerFenetres() override
  {
    TApplicationAdminServeur::CreerFenetres();
    FFenetre = GetFormePrincipale() != nullptr;
    FNomInstances = GetExtension<IGestionInstancesApplication>()->GetNom();
    if (FFenetre && FAvecFenetre)
      FAvecFenetre(*this);
    if (FTerminerAussitot)
      Application->Terminate();
  }
};

// The pictures of the servers' tabs, which the bundle of the tests lacks: one picture for all.
class TImagesConsoleEssai : public TObjetInterfacable, public ISourceRessourcesImages
{
  VN_CLASSE(TImagesConsoleEssai, TObjetInterfacable, ISourceRessourcesImages)
public:
  bool TrouverRessourceImage(const std::string& ANom, TypeRessourceImage AType, std::vector<uint8_t>& AOctets) override
  {
    if (ANom.rfind("Console", 0) != 0)
      return false;
    AOctets = LireRessourceImage("CocheVerte", AType);
    return true;
  }
};

// The folders of the console (user's, machine's, runtime) in a folder of the test's, and the
// pictures of its tabs.
class TDossiersConsoleEssai
{
public:
  TDossiersConsoleEssai()
  {
    char LModele[] = "/tmp/vn-console-XXXXXX";
    FDossier = ::mkdtemp(LModele);
    Definir(VariableDossierMachine, FDossier + "/machine");
    Definir("XDG_CONFIG_HOME", FDossier + "/config");
    Definir("XDG_DATA_HOME", FDossier + "/donnees");
  }
  ~TDossiersConsoleEssai()
  {
    for (const auto& [LNom, LValeur] : FVariables)
      LValeur ? ::setenv(LNom.c_str(), LValeur->c_str(), 1) : ::unsetenv(LNom.c_str());
    std::error_code LErreur;
    std::filesystem::remove_all(FDossier, LErreur);
  }
  const std::string& Dossier() const { return FDossier; }

private:
  void Definir(const char* ANom, const std::string& AValeur)
  {
    const char* LAvant = ::getenv(ANom);
    FVariables.emplace_back(ANom, LAvant ? std::optional<std::string>(LAvant) : std::nullopt);
    ::setenv(ANom, AValeur.c_str(), 1);
  }
  std::string FDossier;
  std::vector<std::pair<std::string, std::optional<std::string>>> FVariables;
  TDossierTubesEssai FTubes;
  TInscriptionService<ISourceRessourcesImages> FImages{IPtr<ISourceRessourcesImages>(Creer<TImagesConsoleEssai>())};
};

// The remote-servers list of the executable's settings made active, as a standard installation does.
void ActiverListeADistance()
{
  IPtr<IInformationApplication> LInformation = ApplicationAdministrationEssai();
  CrochetInstallationAdmin(GI_Standard, LInformation, IPtr<IDossierSpecial>(Creer<TDossierSpecial>(LInformation, nullptr, nullptr)));
}

class ApplicationAdminServeurTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
  }
  void TearDown() override
  {
    TLigneDeCommande::DefinirParametres({"console"});
    BouclePrincipaleDisponible = false;
    Application->Reinitialiser();
  }
};
}  // namespace

// The single server of the command line: the three switches with a value each; a value that
// reads as a switch is no value, a port that is not one ends start-up.
TEST_F(ApplicationAdminServeurTest, LaLigneDeCommandeNeNommeUnServeurQuAvecSonAdresseEtSonPort)
{
  struct
  {
    const char* Nom;
    std::vector<std::string> Parametres;
    bool Actif;
    std::string Adresse;
    uint16_t Port;
    std::string Refus;
  } LCas[] = {
    {"rien", {"console"}, false, "", 0, ""},
    {"serveur nommé",
     {"console", "-AdminDistance", "-AdresseServeur", "srv.lycee.fr", "-PortServeur", "49300"},
     true,
     "srv.lycee.fr",
     49300,
     ""},
    {"ordre quelconque, barre", {"console", "/PortServeur", "1", "/AdresseServeur", "10.0.0.5", "/AdminDistance"}, true, "10.0.0.5", 1, ""},
    {"sans AdminDistance", {"console", "-AdresseServeur", "srv", "-PortServeur", "49300"}, false, "", 0, ""},
    {"sans PortServeur", {"console", "-AdminDistance", "-AdresseServeur", "srv"}, false, "", 0, ""},
    {"port en tiret", {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "-5"}, false, "", 0, ""},
    {"port en barre", {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "/5"}, false, "", 0, ""},
    {"adresse sans valeur", {"console", "-AdminDistance", "-AdresseServeur", "-PortServeur", "49300"}, false, "", 0, ""},
    {"après --", {"console", "--", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "49300"}, false, "", 0, ""},
    {"port en lettres",
     {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "abc"},
     false,
     "",
     0,
     "'abc' n'est pas une valeur entière correcte"},
    {"port trop grand",
     {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "70000"},
     false,
     "",
     0,
     "Le port '70000' est hors des limites (1 à 65535)."},
    {"port zéro",
     {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "0"},
     false,
     "",
     0,
     "Le port '0' est hors des limites (1 à 65535)."},
    {"port 65535", {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "65535"}, true, "srv", 65535, ""},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TLigneDeCommande::DefinirParametres(C.Parametres);
    if (!C.Refus.empty()) {
      try {
        (void)LireAdministrationADistance();
        ADD_FAILURE() << "accepté";
      } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message, C.Refus);
      }
      continue;
    }
    TypeInfosAdministrationADistance L = LireAdministrationADistance();
    EXPECT_EQ(L.Active_MonoServeur, C.Actif);
    EXPECT_EQ(L.AdresseServeur, C.Adresse);
    EXPECT_EQ(L.PortServeur, C.Port);
  }
}

TEST_F(ApplicationAdminServeurTest, LeTubeDAnnonceSuitLIdentite)
{
  EXPECT_EQ(NomTubeSignalementConsole(IPtr<IInformationApplication>(Creer<TInformationApplication>(
              "BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 0x300, 5, 9}, win64, BELGIQUE, seAucune))),
            "\\\\.\\pipe\\Varneth\\BREVANE\\production\\BE\\2024.768.5");
  EXPECT_EQ(NomTubeSignalementConsole(IPtr<IInformationApplication>(
              Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2025}, win64, FRANCE, seAucune))),
            "\\\\.\\pipe\\Varneth\\BREVANE\\production\\FR\\2025.0.0");
}

// Local mode, a single server of the command line, the active remote-servers list: what each
// start makes, and that every registration is gone at the end, the update client's two names
// included.
TEST_F(ApplicationAdminServeurTest, ChaqueModeFaitSesServicesEtLesRetireTous)
{
  struct
  {
    const char* Nom;
    std::vector<std::string> Parametres;
    bool ListeActive;
    bool ADistance;
    bool ClientMaj;
    const char* Suffixe;
    std::vector<std::string> Boites;
  } LCas[] = {
    {"local", {"console"}, false, false, false, "LOCAL", {}},
    {"serveur de la ligne de commande",
     {"console", "-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", "1"},
     false,
     true,
     true,
     "LOCAL",
     {}},
    {"liste à distance active", {"console"}, true, true, true, "DISTANT", {}},
    {"port illisible",
     {"console", "-AdminDistance", "-AdresseServeur", "srv", "-PortServeur", "4x"},
     false,
     false,
     false,
     "",
     {std::to_string(gmInformation) + "||'4x' n'est pas une valeur entière correcte"}},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // A loop that ran stops the services' triggers for the rest of the process.
    VN_DANS_UN_ENFANT(bfHeadless, [&] {
      TDossiersConsoleEssai LDossiers;
      // The executable's settings are named after the first parameter.
      TLigneDeCommande::DefinirParametres(C.Parametres);
      if (C.ListeActive)
        ActiverListeADistance();
      IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
      bool LDeuxNoms = false, LSecondaireVu = false, LMessagesReseau = false, LPageUtilisateurs = false, LPagesServeur = false;
      IPtr<TMessagesEssai> LMessages;
      // The mail settings store, and whether the window's life saw its sending method.
      IPtr<IStockageParametresInternet> LStockage;
      bool LMethodeRemise = false;
      // The workstation's mail dialog as the store's editor: no connected user, no server, old TLS offered.
      bool LEditeurDuPoste = false;
      std::string LInstances;
      bool LFenetre = false, LADistance = false;
      bool LAfficheurJournal = false;
      // The support requests' strategy: the web service forced while the console runs.
      bool LStrategieForcee = false;
      int LDemarragesAvecFenetre = -1;
      // The console's HTTP sessions under their three names, one object, and the menu command on.
      bool LSessionsGraphiques = false, LCommandeHttp = false;
      {
        TObjetPossede<TApplicationConsoleEssai> LApplication(Creer<TApplicationConsoleEssai>());
        LApplication->FClientMaj = IPtr<IClientSvcMajSecondaire>(LClient.get());
        LApplication->FAvecFenetre = [&](TApplicationConsoleEssai&) {
          LDeuxNoms = TSingletonDictionnaireExtensions::Connait(IClientSvcMaj::IID) &&
            TSingletonDictionnaireExtensions::Connait(IClientSvcMajSecondaire::IID);
          LSecondaireVu = TSingletonDictionnaireExtensions::Get<IClientSvcMajSecondaire>(true) != nullptr;
          LDemarragesAvecFenetre = LClient->Demarrages;
          LMessagesReseau = TSingletonDictionnaireExtensions::Connait(IGestionMessagesEvenementsReseau::IID);
          LAfficheurJournal = TSingletonDictionnaireExtensions::Get<IAfficheurJournalAProposBase>(true) != nullptr;
          LStrategieForcee = CalculateurStrategie() && StrategieEffective(SME_Applicative) == SME_ForcerEnvoiHttp &&
            CalculateurStrategie()->GetStrategie() == SME_ForcerEnvoiHttp;
          {
            IPtr<ISessionsClientsHttp> LSessions = TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true);
            IPtr<IConfigClientsHttp> LConfig = TSingletonDictionnaireExtensions::Get<IConfigClientsHttp>(true);
            IPtr<ISessionsClientsHttpAppGraphique> LGraphiques =
              TSingletonDictionnaireExtensions::Get<ISessionsClientsHttpAppGraphique>(true);
            auto* LObjet = LSessions ? dynamic_cast<TSessionsClientsHttpAppGraphique*>(LSessions.get()) : nullptr;
            LSessionsGraphiques = LObjet && LConfig.get() == static_cast<IConfigClientsHttp*>(LObjet) &&
              LGraphiques.get() == static_cast<ISessionsClientsHttpAppGraphique*>(LObjet);
            TypeParametresGestionMenuConfiguration LParametresMenu;
            LParametresMenu.SessionsClientsHttp = LSessions;
            TObjetPossede<TGestionMenuConfiguration> LMenu(Creer<TGestionMenuConfiguration>(nullptr, LParametresMenu));
            LMenu->ActionsMenuConfiguration()->UpdateActions();
            LCommandeHttp = LMenu->Action_ConfigClientsHttp->GetEnabled();
          }
          LStockage = TSingletonDictionnaireExtensions::Get<IStockageParametresInternet>(true);
          LMethodeRemise = LStockage && LStockage->GetGestionnaireMethodeEnvoiEMail();
          if (LStockage) {
            IPtr<IEditeurParametresEMails> LEditeur = LStockage->GetEditeurParametresEMails();
            auto* LAncien = dynamic_cast<TAncienEditeurParametresEmails*>(LEditeur.get());
            LEditeurDuPoste = LAncien && LAncien->AvecAnciennesVersionsTLS() && !LAncien->AvecUtilisateurConnecte() &&
              !LAncien->AvecServicesServeur() && LEditeur->EditionInteractive();
          }
          // The page builder gives the connected-users tab its page.
          if (IPtr<IConstructeurPagesServeurAdministre> LPages =
                TSingletonDictionnaireExtensions::Get<IConstructeurPagesServeurAdministre>(true)) {
            TypeLignePageServeurAdministre LLigne{"UTILISATEURSCONNECTES", "Utilisateurs connectés", "ConsoleUtilisateurConnecte", {}};
            IPtr<ICollectionAffichage> LCollection = LPages->CreerCollectionAffichage(nullptr, {LLigne});
            auto* LOnglet =
              LCollection && LCollection->Nombre() == 1 ? dynamic_cast<TOngletAS*>(LCollection->GetItemFromIndex(0).get()) : nullptr;
            LPageUtilisateurs = LOnglet && dynamic_cast<TInstanciateurUtilisateurConnectesAS*>(LOnglet->Instanciateur.get());
            // And the server pages their own makers.
            TypeLignePageServeurAdministre LJournal{"JOURNALADMIN", "Journal des opérations", "ConsoleJournal", {}};
            LJournal.Instanciateur.Page = psaJournalDesEvenements;
            LCollection = LPages->CreerCollectionAffichage(nullptr, {LJournal});
            LOnglet =
              LCollection && LCollection->Nombre() == 1 ? dynamic_cast<TOngletAS*>(LCollection->GetItemFromIndex(0).get()) : nullptr;
            LPagesServeur = LOnglet && dynamic_cast<TInstanciateurJournalDesEvenements*>(LOnglet->Instanciateur.get());
            TypeLignePageServeurAdministre LEmails{"EMAILSSERVEUR", "Paramètres d'envoi des e-mails", "ConsoleJournal", {}};
            LEmails.Instanciateur.Page = psaConfigurationEnvoiEmail;
            LCollection = LPages->CreerCollectionAffichage(nullptr, {LEmails});
            LOnglet =
              LCollection && LCollection->Nombre() == 1 ? dynamic_cast<TOngletAS*>(LCollection->GetItemFromIndex(0).get()) : nullptr;
            LPagesServeur =
              LPagesServeur && LOnglet && dynamic_cast<TInstanciateurFrameConfigurationEnvoiEmailServeurHlv*>(LOnglet->Instanciateur.get());
            TypeLignePageServeurAdministre LSauvegardes{"SAUVEGARDEETARCHIVAGE", "Sauvegardes et archives", "ConsoleSauvegardeArchive", {}};
            LSauvegardes.Instanciateur.Page = psaSauvegardeEtArchivage;
            LSauvegardes.Instanciateur.Options = 153;
            LCollection = LPages->CreerCollectionAffichage(nullptr, {LSauvegardes});
            LOnglet =
              LCollection && LCollection->Nombre() == 1 ? dynamic_cast<TOngletAS*>(LCollection->GetItemFromIndex(0).get()) : nullptr;
            auto* LInstSauvegardes =
              LOnglet ? dynamic_cast<TInstanciateurFrameGestionArchivageEtSauvegarde*>(LOnglet->Instanciateur.get()) : nullptr;
            LPagesServeur = LPagesServeur && LInstSauvegardes && LInstSauvegardes->FichiersAnnexes() == FichiersAnnexesDOptions(153);
            TypeLignePageServeurAdministre LMaj{"MISEAJOUR", "Mise à jour", "ConsoleMiseAJour", {}};
            LMaj.Instanciateur.Page = psaConfigurationMiseAJour;
            LCollection = LPages->CreerCollectionAffichage(nullptr, {LMaj});
            LOnglet =
              LCollection && LCollection->Nombre() == 1 ? dynamic_cast<TOngletAS*>(LCollection->GetItemFromIndex(0).get()) : nullptr;
            LPagesServeur = LPagesServeur && LOnglet && dynamic_cast<TInstanciateurConfigMajAS*>(LOnglet->Instanciateur.get());
          }
        };
        LMessages = LApplication->FMessages;
        LApplication->Execute();
        LFenetre = LApplication->FFenetre;
        LADistance = LApplication->GetADistance();
        LInstances = LApplication->FNomInstances;
        EXPECT_EQ(LApplication->GetPortsInterdits(), (std::vector<uint16_t>{80, 443}));
        EXPECT_EQ(LApplication->GetFormePrincipale(), nullptr);
        if (C.Boites.empty()) {
          EXPECT_EQ(LApplication->FListeActiveVue, C.ListeActive);
        }
        // Only the constructor's registrations are left.
        for (const TGUID& LIid :
             {IGestionTraitementDiffere::IID, IStockageParametresInternet::IID, IListeServeursAdministresADistance::IID,
              IFabriqueEntiteListeServeursADistance::IID, IMonsieurFiche::IID, IClientSvcMaj::IID, IClientSvcMajSecondaire::IID,
              IConstructeurPagesServeurAdministre::IID, IGestionServeursAdministres::IID, IGestionInstancesApplication::IID,
              IVerrouillageAdministrationAuthentification::IID, IGestionMessagesEvenementsReseau::IID, IServiceProduitEssai::IID,
              IGestionSkin::IID, IAttente::IID, IAfficheurJournalAProposBase::IID, ISessionsClientsHttp::IID, IConfigClientsHttp::IID,
              ISessionsClientsHttpAppGraphique::IID})
          EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(LIid)) << NomInterface(LIid);
      }
      EXPECT_EQ(LMessages->FBoites, C.Boites);
      EXPECT_EQ(LFenetre, C.Boites.empty());
      EXPECT_EQ(LADistance, C.ADistance);
      EXPECT_EQ(LDeuxNoms, C.ClientMaj);
      EXPECT_EQ(LSecondaireVu, C.ClientMaj);
      if (LFenetre) {
        // Connected before the main window, disconnected after the loop, once each.
        EXPECT_EQ(LDemarragesAvecFenetre, C.ClientMaj ? 1 : 0);
        EXPECT_EQ(LClient->Arrets, C.ClientMaj ? 1 : 0);
      }
      EXPECT_EQ(LAfficheurJournal, LFenetre) << "the journal of the database information dialog";
      EXPECT_EQ(LStrategieForcee, LFenetre);
      EXPECT_FALSE(CalculateurStrategie()) << "kept after the console's end";
      EXPECT_EQ(LSessionsGraphiques, LFenetre);
      EXPECT_EQ(LCommandeHttp, LFenetre);
      EXPECT_EQ(LMessagesReseau, C.Boites.empty());
      EXPECT_EQ(LMethodeRemise, C.Boites.empty());
      EXPECT_EQ(LEditeurDuPoste, C.Boites.empty());
      if (LStockage) {
        // taken back at the end of the loop: the store no longer holds what the windows used
        EXPECT_FALSE(LStockage->GetGestionnaireMethodeEnvoiEMail());
        EXPECT_EQ(LStockage->GetOptions(), OptionStockageEnvoiDepuisLePoste);
      }
      EXPECT_EQ(LPageUtilisateurs, C.Boites.empty());
      EXPECT_EQ(LPagesServeur, C.Boites.empty());
      if (C.Boites.empty()) {
        EXPECT_TRUE(LInstances.ends_with(C.Suffixe)) << LInstances;
      }
      // The client goes with the console: nothing holds it any more.
      EXPECT_EQ(LClient->CompteurReferences(), 1);
    });
  }
}

// Once the console level has started, a reader creates the delegation settings and the servers'
// mail-send results it receives from their class name.
TEST_F(ApplicationAdminServeurTest, LesReglagesDeDelegationSontCreesParLeurNom)
{
  VN_DANS_UN_ENFANT(bfHeadless, [&] {
    TDossiersConsoleEssai LDossiers;
    TLigneDeCommande::DefinirParametres({"console"});
    std::vector<std::string> LRecues;
    {
      TObjetPossede<TApplicationConsoleEssai> LApplication(Creer<TApplicationConsoleEssai>());
      LApplication->FAvecFenetre = [&](TApplicationConsoleEssai&) {
        // Declared by the start-up, before any object of theirs was written.
        for (const char* LClasse :
             {"TResultatEnvoiMailServeur", "TResultatEnvoiCourrier", "TParametresDelegationWsFed", "TParametresDelegationSaml",
              "TParametresDelegationEduConnect", "TParametresDelegationCas", "TParametresDelegationOidc"})
          EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(LClasse))) << LClasse;
        IPtr<IParametresDelegationAuthentificationEduConnect> LEdu(static_cast<IParametresDelegationAuthentificationEduConnect*>(
          Creer<TParametresDelegationEduConnect>(TGUID{}, "EduConnect", TGUID{}, nullptr)));
        IPtr<IParametresDelegationAuthentificationCAS> LCas(
          static_cast<IParametresDelegationAuthentificationCAS*>(Creer<TParametresDelegationCas>(TGUID{}, "CAS", TGUID{}, nullptr)));
        IPtr<IParametresDelegationAuthentificationOidc> LOidc(
          static_cast<IParametresDelegationAuthentificationOidc*>(Creer<TParametresDelegationOidc>(TGUID{}, "OpenID", TGUID{}, nullptr)));
        for (IInterface* LEnvoyee :
             {static_cast<IInterface*>(LEdu.get()), static_cast<IInterface*>(LCas.get()), static_cast<IInterface*>(LOidc.get())}) {
          TMemoryStream LFlux;
          TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
          LEcrivain.EcrireObjetInterface(LEnvoyee, FormatSerialisation<TFSTout>());
          LFlux.SetPosition(0);
          TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LFlux, false);
          IPtr<IInterface> LObjet;
          LLecteur.LireObjetInterface(LObjet, FormatSerialisation<TFSTout>());
          IPtr<IParametresDelegationAuthentification> LDelegation;
          if (Supports(LObjet, LDelegation))
            LRecues.push_back(NomValeurDelegation(LDelegation->GetProtocole()));
        }
      };
      LApplication->FTerminerAussitot = true;
      LApplication->Execute();
    }
    EXPECT_EQ(LRecues, (std::vector<std::string>{"daEduConnect", "daCAS", "daOidc"}));
  });
}

// The whole chain under a registry that records: each level registers after the one below it,
// and the end removes everything in the exact reverse order; nothing is left once the
// application object is gone.
TEST_F(ApplicationAdminServeurTest, LeRegistreVoitToutLeChainageDansLesDeuxSens)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TDossiersConsoleEssai LDossiers;
    TLigneDeCommande::DefinirParametres({"console", "-AdminDistance", "-AdresseServeur", "127.0.0.1", "-PortServeur", "1"});
    InstallerRegistreEspion();
    IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
    std::vector<std::string> LApresFinaliser;
    {
      TObjetPossede<TApplicationConsoleEssai> LApplication(Creer<TApplicationConsoleEssai>());
      LApplication->FClientMaj = IPtr<IClientSvcMajSecondaire>(LClient.get());
      LApplication->Execute();
      EXPECT_TRUE(LApplication->FFenetre);
      LApresFinaliser = JournalRegistre();
    }
    DefinirFabriqueDictionnaireExtensions(nullptr);
    std::vector<std::string> LInscriptions, LRetraits;
    for (const std::string& L : JournalRegistre())
      (L[0] == '+' ? LInscriptions : LRetraits).push_back(L.substr(1));
    const std::vector<std::string> LAttendu = {
      // The base level's constructor.
      "IInformationApplication", "ISurchargeRepertoiresWindows",
      // The graphic level's message stack, before every level below starts.
      "IPileGestionMessageSimple",
      // The base level's start, the window-system level's, the common level's.
      "IGestionIcu", "IGestionGlobaleEvenements", "IDossierSpecial", "IListePersistanceParametresApplicatif", "IAttente",
      "IFabriqueProgression", "IGestionnaireInterlocuteurs",
      // The operations journal, registered by its interface's identifier.
      "{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}", "IJournalEvenements",
      // The rest of the graphic level.
      "IGestionSkin", "IGestionCacheImages", "IInstanciateursServicesListe",
      // The trace windows' factory, registered by its interface's identifier.
      "{A3F8C126-4D59-4E7B-9B10-6C2D8E47F5A3}",
      // The file choosers: their dialogs, then the factory that opens them.
      "IDialoguesFichiersLocaux", "IDialoguesChoixADistance", "IFabriqueExplorateurADistance", "IFabriqueChoixSystemeFichiers",
      // The console level.
      "IGestionTraitementDiffere",
      // The console's HTTP sessions under their three names (ISessionsClientsHttp, IConfigClientsHttp,
      // ISessionsClientsHttpAppGraphique), by their identifiers.
      "{F830481E-3747-4FB2-AA63-615146DAA1E2}", "{7DC48AC8-F37E-4533-8D3D-9B9BC282A250}", "{112C7F90-F6DB-4A5B-B7B4-E38926F86DEF}",
      "IStockageParametresInternet", "IListeServeursAdministresADistance", "IFabriqueEntiteListeServeursADistance", "IMonsieurFiche",
      "IAfficheurJournalAProposBase", "IClientSvcMaj&IClientSvcMajSecondaire", "IConstructeurPagesServeurAdministre",
      // The delegation providers' maker, registered by its interface's identifier.
      "{7C2E4A19-5B3D-4F60-9E18-A4D2C6B7E093}", "IGestionServeursAdministres", "IGestionInstancesApplication",
      "IVerrouillageAdministrationAuthentification", "IGestionRapportErreur",
      // The product class.
      "{5F0C7D21-3B84-4E96-A2D5-8E17C40B9F63}",
      // The console's windows.
      "IGestionMessagesEvenementsReseau"};
    EXPECT_EQ(LInscriptions, LAttendu);
    std::vector<std::string> LALEnvers(LInscriptions.rbegin(), LInscriptions.rend());
    EXPECT_EQ(LRetraits, LALEnvers);
    // Finaliser leaves only what the constructor registered, which the destructor removes.
    const size_t LRetraitsApresFinaliser =
      std::count_if(LApresFinaliser.begin(), LApresFinaliser.end(), [](const std::string& L) { return L[0] == '-'; });
    EXPECT_EQ(LRetraitsApresFinaliser + 2, LRetraits.size());
  });
}

// The peer of the two-console test: one console in the mode its environment gives; its exit
// status says whether it made its window.
TEST_F(ApplicationAdminServeurTest, PairConsole)
{
  const char* LMode = std::getenv("VN_PAIR_CONSOLE");
  if (!LMode)
    GTEST_SKIP() << "the second console of the two-console test";
  // Its own settings: only the slots of the session are shared.
  char LModele[] = "/tmp/vn-pair-console-XXXXXX";
  const std::string LDossier = ::mkdtemp(LModele);
  ::setenv("XDG_CONFIG_HOME", (LDossier + "/config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (LDossier + "/donnees").c_str(), 1);
  ::setenv(VariableDossierMachine, (LDossier + "/machine").c_str(), 1);
  if (std::string(LMode) == "DISTANT")
    ActiverListeADistance();
  bool LFenetre = false;
  {
    TObjetPossede<TApplicationConsoleEssai> LApplication(Creer<TApplicationConsoleEssai>());
    LApplication->Execute();
    LFenetre = LApplication->FFenetre;
  }
  std::filesystem::remove_all(LDossier);
  std::_Exit(LFenetre ? 10 : 20);
}

// A second console of one mode in the session ends without a window; a console of the other mode
// runs beside the first.
TEST_F(ApplicationAdminServeurTest, UneSecondeConsoleDuMemeModeSArreteUneDeLAutreModeTourne)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TDossiersConsoleEssai LDossiers;
    TLigneDeCommande::DefinirParametres({"console"});
    auto LPair = [](const char* AMode) {
      pid_t LPid = LancerPairEssai("ApplicationAdminServeurTest.PairConsole", "VN_PAIR_CONSOLE", AMode);
      int LStatut = 0;
      if (LPid <= 0 || waitpid(LPid, &LStatut, 0) != LPid || !WIFEXITED(LStatut))
        return -1;
      return WEXITSTATUS(LStatut);
    };
    int LLocal = -1, LDistant = -1;
    TObjetPossede<TApplicationConsoleEssai> LApplication(Creer<TApplicationConsoleEssai>());
    LApplication->FAvecFenetre = [&](TApplicationConsoleEssai&) {
      LLocal = LPair("LOCAL");
      LDistant = LPair("DISTANT");
    };
    LApplication->Execute();
    EXPECT_TRUE(LApplication->FFenetre);
    EXPECT_EQ(LLocal, 20);
    EXPECT_EQ(LDistant, 10);
    // Once the first console is gone, another one of its mode starts.
    LApplication.reset();
    EXPECT_EQ(LPair("LOCAL"), 10);
    Application->Reinitialiser();
  });
}

namespace
{
// What the registry still holds by the journal: the names registered and not removed since.
std::vector<std::string> InscriptionsRestantes()
{
  std::vector<std::string> LRestants;
  for (const std::string& L : JournalRegistre()) {
    const std::string LNom = L.substr(1);
    if (L[0] == '+')
      LRestants.push_back(LNom);
    else
      std::erase(LRestants, LNom);
  }
  return LRestants;
}

// The file that the product's servers keep on their machine, listing the demonstration server.
void EcrireServeurDemoSignale(const TServeurDemoLance& ADemo, const TypeVersion& AVersion, const std::string& AExecutable)
{
  IPtr<IInformationApplication> LInformation = TSingletonDictionnaireExtensions::Get<IInformationApplication>();
  TPersistanceInfosServeursAdministres LFichier(LInformation, TSingletonDictionnaireExtensions::Get<IDossierSpecial>(),
                                                LInformation->GetCodeGenre());
  std::filesystem::create_directories(std::filesystem::path(LFichier.GetNomFichier()).parent_path());
  std::string LTube = "\\\\.\\pipe\\" + ADemo.Tube();
  std::replace(LTube.begin() + 9, LTube.end(), '/', '\\');
  // The console takes the servers of its own version.
  std::string LNumeros;
  for (uint32_t LNumero : AVersion.Numeros)
    LNumeros += "<Numero>" + std::to_string(LNumero) + "</Numero>";
  std::ofstream(AExecutable) << "";
  std::ofstream(LFichier.GetNomFichier())
    << "<ROOT><SERVEURS><SERVEUR><NOMTUBENOMME>" << LTube << "</NOMTUBENOMME><NOM>Démonstration</NOM>"
    << "<IDENTIFIANTSERVICEWINDOWS>ServeurDemo</IDENTIFIANTSERVICEWINDOWS><CHEMINCOMPLETEXE>" << AExecutable << "</CHEMINCOMPLETEXE>"
    << "<TypeVersion>" << LNumeros << "</TypeVersion>"
    << "<PLATEFORME>win64</PLATEFORME><PAYSDISTRIBUTION>FRANCE</PAYSDISTRIBUTION><GUID>{DEMO}</GUID></SERVEUR></SERVEURS>"
    << "<EXECUTABLES></EXECUTABLES></ROOT>";
}
}  // namespace

// End to end in local mode: the console owns the announcement pipes; the demonstration server,
// which the file of the machine's servers lists, announces its start on them; the set reloads,
// makes the product's server, which connects. The end leaves the registry empty.
TEST_F(ApplicationAdminServeurTest, EnModeLocalLEnsembleTrouveLeServeurDeDemonstrationAnnonceEtSYConnecte)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TDossiersConsoleEssai LDossiers;
    TLigneDeCommande::DefinirParametres({"console"});
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    const std::string LBase = "\\\\.\\pipe\\Essais\\Console-" + std::to_string(::getpid());
    // Its first start announces itself to nobody: the console is not there yet.
    TServeurDemoLance LDemo({"--signalement", LBase + "\\Declaration"});
    TypeVersion LVersion;
    ASSERT_TRUE(VersionServeurDemo(LDemo, LVersion));
    InstallerRegistreEspion();
    bool LProprietaire = false, LTrouve = false, LConnecte = false, LLocal = true;
    std::vector<std::string> LApresFinaliser;
    std::thread LRelance;
    {
      TObjetPossede<TApplicationConsoleEssai> LApplication(Creer<TApplicationConsoleEssai>(LVersion));
      LApplication->FTube = LBase;
      LApplication->FTerminerAussitot = false;
      LApplication->FAvecFenetre = [&](TApplicationConsoleEssai&) {
        auto* LServeurs =
          dynamic_cast<TGestionServeursAdministres*>(TSingletonDictionnaireExtensions::Get<IGestionServeursAdministres>().get());
        ASSERT_NE(LServeurs, nullptr);
        const auto LFin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A main-loop service of the loop itself drives the scenario; with work left, it keeps the
        // loop from sleeping, and the idle services still run at each step.
        AjouterService(dsiBouclePrincApp, [&, LServeurs, LFin] {
          if (!LProprietaire && LServeurs->GetSignalement() && LServeurs->GetSignalement()->EstProprietaire()) {
            LProprietaire = true;
            EXPECT_TRUE(LServeurs->GetServeurs().empty());
            EcrireServeurDemoSignale(LDemo, LVersion, LDossiers.Dossier() + "/serveur");
            // Started again beside the loop, which must answer its announcement.
            LRelance = std::thread([&] { LDemo.Redemarrer(); });
          } else if (LProprietaire && !LTrouve && LServeurs->GetServeurs().size() == 1) {
            LTrouve = true;
            LLocal = LServeurs->GetServeurs()[0]->GetLocal();
          } else if (LTrouve && LServeurs->GetServeurs().size() == 1 && LServeurs->GetServeurs()[0]->EstConnecteAuServeur()) {
            LConnecte = true;
            Application->Terminate();
          }
          if (std::chrono::steady_clock::now() > LFin)
            Application->Terminate();
          return false;
        });
      };
      LApplication->Execute();
      EXPECT_TRUE(LApplication->FFenetre);
      LApresFinaliser = InscriptionsRestantes();
    }
    if (LRelance.joinable())
      LRelance.join();
    DefinirFabriqueDictionnaireExtensions(nullptr);
    EXPECT_TRUE(LProprietaire);
    EXPECT_TRUE(LTrouve);
    EXPECT_TRUE(LLocal);
    EXPECT_TRUE(LConnecte);
    // Only the constructor's registrations outlive Finaliser; the destructor takes them.
    EXPECT_EQ(LApresFinaliser, (std::vector<std::string>{"IInformationApplication", "ISurchargeRepertoiresWindows"}));
    EXPECT_TRUE(InscriptionsRestantes().empty());
  });
}
