// The data-server banner over the demonstration server in a process of its own: it shows the
// server's database name and state, its recent-databases menus list the bases that the server
// opened last, and a base chosen there is opened on the server. Run in a child process: the
// services loop that carries the connection is stopped for the rest of a process by the
// application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// The managed server with the family's put-into-service state, read from its adapters.
class TServeurBandeauDemo : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurBandeauDemo, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  TypeEtatMiseEnService GetEtatMiseEnService() override
  {
    TGestionASFichierBase* LBase = Get_<TGestionASFichierBase>();
    return EtatMiseEnServiceServeurHalvec(*this, LBase && LBase->BaseChargee());
  }
};

class TScenarioBandeauServeurDemo
{
public:
  TScenarioBandeauServeurDemo()
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    TypeVersion LVersion;
    EXPECT_TRUE(VersionServeurDemo(*Demo, LVersion));
    Serveur = Creer<TServeurBandeauDemo>(
      FabriqueVersServeurDemo(*Demo, true), false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(Verrouillage.get())),
      IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(LVersion),
      IPtr<IClientSvcMajSecondaire>(Client.get()), false, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(0, 0, 800, 600);
    FMenu = Creer<TMainMenu>(FFiche);
    FFichier = Creer<TMenuItem>(FMenu);
    FFichier->SetCaption("Fichier");
    FMenu->Items()->Add(FFichier);
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  ~TScenarioBandeauServeurDemo()
  {
    Application->SetMainForm(nullptr);
    FFiche->Free();
    Application->ProcessMessages();
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  std::string Base(const std::string& ANom) const { return (std::filesystem::path(Demo->Dossier()) / "Bases" / ANom).string(); }
  std::string CopieBaseDemo(const std::string& ANom)
  {
    std::filesystem::copy_file(Base("Demonstration.vnb"), Base(ANom), std::filesystem::copy_options::overwrite_existing);
    return Base(ANom);
  }
  void Jouer();

  THorlogeEssai Horloge;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurBandeauDemo> Serveur;
  TForm* FFiche = nullptr;
  TMainMenu* FMenu = nullptr;
  TMenuItem* FFichier = nullptr;
};

void TScenarioBandeauServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*Serveur);
  // The adapters the family server makes, owned by the entity.
  auto* LFichiers =
    Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  auto* LConf = Creer<TGestionASConfCommunication>(Serveur.get(), "Changement de port");
  auto* LPublication = Creer<TGestionASPublicationData>(Serveur.get());
  LFichiers->Actualiser();
  LConf->Actualiser();
  LPublication->Actualiser();

  // The server's recent bases: two copies opened, then its own base again.
  const std::string LDemonstration = Base("Demonstration.vnb");
  const std::string LPremiere = CopieBaseDemo("Premiere.bvn");
  const std::string LSeconde = CopieBaseDemo("Seconde.bvn");
  for (const std::string& LNom : {LPremiere, LSeconde, LDemonstration}) {
    LFichiers->FermerBase();
    ASSERT_TRUE(LFichiers->OuvrirFichierBase(LNom, false)) << LNom;
  }

  // The banner bound as the main window binds it, its reopen command under "Fichier".
  auto* LBandeau = Creer<TFrameBandeauServeurDonneesHlv>(FFiche);
  auto* LReouvrir = Creer<TMenuItem>(FMenu);
  LReouvrir->SetAction(LBandeau->ActionReouvrirBase);
  FFichier->Add(LReouvrir);
  LBandeau->LierServeur(Serveur.get());
  LBandeau->LierMenuPrincipal(FMenu);
  LBandeau->SetParent(FFiche);
  ASSERT_EQ(LBandeau->MenuReouvrir(), LReouvrir);
  ASSERT_NE(LBandeau->GestionMenuDernieresBases(), nullptr);
  LBandeau->ActualiserEtat();

  // Its database name and state: the demonstration's communication is active, its base loaded
  // and published, hence in service.
  const TypeEtatBandeauServeur LEtatBandeau = LBandeau->EtatServeur();
  EXPECT_TRUE(LEtatBandeau.Connecte);
  EXPECT_TRUE(LEtatBandeau.CommunicationActive);
  EXPECT_TRUE(LEtatBandeau.BaseChargee);
  EXPECT_TRUE(LEtatBandeau.Publie);
  EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), LDemonstration);
  EXPECT_TRUE(LBandeau->LabelEtat()->GetVisible());
  EXPECT_FALSE(LBandeau->LabelEtatEcoute()->GetVisible());
  EXPECT_EQ(LBandeau->LabelEtat()->GetCaption(), "Serveur en service");
  // Out of service on the server (its base closed there), the banner says it is stopped.
  LFichiers->FermerBase();
  LBandeau->ActualiserEtat();
  EXPECT_EQ(LBandeau->LabelEtat()->GetCaption(), "Serveur arrêté");
  EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), "");

  // Its recent-databases menus: the server's list, most recent first, dated by the files.
  const std::vector<std::string> LAttendues{LDemonstration, LSeconde, LPremiere};
  for (TMenuItem* LMenu : {LReouvrir, LBandeau->PopupReouvrir()->Items()}) {
    ASSERT_EQ(LMenu->Count(), 5);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(LMenu->Items(i)->GetCaption(), DateCourteFichier(LAttendues[i]) + ": " + LAttendues[i]);
      EXPECT_TRUE(LMenu->Items(i)->GetVisible());
    }
    EXPECT_TRUE(LMenu->Items(3)->IsLine());
    EXPECT_EQ(LMenu->Items(4)->GetCaption(), "Paramétrage...");
  }

  // The last of them chosen from the banner's pop-up: the server closes its base and opens it,
  // and the banner and its menus follow.
  LBandeau->PopupReouvrir()->Items()->Items(2)->Click();
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LPremiere);
  const nlohmann::json LRecentes = nlohmann::json::parse(std::ifstream(Demo->Dossier() + "/BasesRecentes.json"));
  EXPECT_EQ(LRecentes.at("bases"), nlohmann::json::array({LPremiere, LDemonstration, LSeconde}));
  LBandeau->ActualiserEtat();
  EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), LPremiere);
  ASSERT_EQ(LReouvrir->Count(), 5);
  EXPECT_EQ(LReouvrir->Items(0)->GetCaption(), DateCourteFichier(LPremiere) + ": " + LPremiere);

  // Refused unlock: the chosen base is not opened.
  Serveur->FDeverrouillage = false;
  LBandeau->PopupReouvrir()->Items()->Items(1)->Click();
  LFichiers->Actualiser();
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LPremiere);
  LBandeau->Free();
}

TEST(BandeauEtServeurDemoDeathTest, LeBandeauMontreLaBaseDuServeurEtEnRouvreUneRecente)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioBandeauServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
