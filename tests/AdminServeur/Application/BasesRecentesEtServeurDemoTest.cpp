// The recent-databases menu over the demonstration server in a process of its own: the menu lists
// the bases that the server opened last (dated by their files, a base gone since hidden), and a
// base chosen there is closed-then-opened on the server as the banner's reopen handler does, then
// heads the server's list. Run in a child process: the services loop that carries the connection
// is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
class TScenarioBasesRecentesServeurDemo : public TObject
{
public:
  TScenarioBasesRecentesServeurDemo()
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    FMenu = Creer<TMainMenu>(nullptr);
    FFichier = Creer<TMenuItem>(FMenu);
    FFichier->SetCaption("Fichier");
    FMenu->Items()->Add(FFichier);
    FReouvrir = Creer<TMenuItem>(FMenu);
    FReouvrir->SetCaption("Rouvrir une base");
    FFichier->Add(FReouvrir);
    FPopup = Creer<TPopupMenu>(nullptr);
  }
  ~TScenarioBasesRecentesServeurDemo() override
  {
    FGestionMenu.reset();
    FPopup->Free();
    FMenu->Free();
    FFichiers = nullptr;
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
  // What the banner does with a chosen entry: its refreshing held, the current base closed and
  // the chosen one opened.
  void ReouvrirClick(TObject* ASender)
  {
    FGestionMenu->BloquerActualisation(true);
    const std::string LChemin = FGestionMenu->GetBaseDuMenuReouvrir(ASender);
    Choisies.push_back(LChemin);
    FFichiers->FermerBase();
    (void)FFichiers->OuvrirFichierBase(LChemin, false);
    FGestionMenu->BloquerActualisation(false);
  }
  void Jouer();

  THorlogeEssai Horloge;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  IPtr<TGestionASFichierBase> FFichiers;
  TMainMenu* FMenu = nullptr;
  TMenuItem* FFichier = nullptr;
  TMenuItem* FReouvrir = nullptr;
  TPopupMenu* FPopup = nullptr;
  TObjetPossede<TGestionMenuDernieresBasesOuvertes> FGestionMenu;
  std::vector<std::string> Choisies;
};

void TScenarioBasesRecentesServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*Serveur);
  FFichiers = Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  FFichiers->Actualiser();
  ASSERT_TRUE(FFichiers->BaseChargee());

  // Three bases opened on the server in turn; the last one's file goes afterwards.
  const std::string LPremiere = CopieBaseDemo("Premiere.bvn");
  const std::string LSeconde = CopieBaseDemo("Seconde.bvn");
  const std::string LTroisieme = CopieBaseDemo("Troisieme.bvn");
  for (const std::string& LNom : {LPremiere, LSeconde, LTroisieme}) {
    FFichiers->FermerBase();
    ASSERT_TRUE(FFichiers->OuvrirFichierBase(LNom, false)) << LNom;
  }
  FFichiers->FermerBase();
  std::filesystem::remove(LTroisieme);

  FGestionMenu.reset(::Creer<TGestionMenuDernieresBasesOuvertes>(CreerListeDernieresBasesOuvertes(FFichiers.get()),
                                                                 std::vector<TMenuItem*>{FReouvrir}, std::vector<TPopupMenu*>{FPopup}, 0,
                                                                 TNotifyEvent(this, &TScenarioBasesRecentesServeurDemo::ReouvrirClick)));
  FGestionMenu->ActualiserMenus();
  for (TMenuItem* LMenu : {FReouvrir, FPopup->Items()}) {
    ASSERT_EQ(LMenu->Count(), 5);
    EXPECT_EQ(LMenu->Items(0)->GetCaption(), LTroisieme);
    EXPECT_FALSE(LMenu->Items(0)->GetVisible());
    EXPECT_EQ(LMenu->Items(1)->GetCaption(), DateCourteFichier(LSeconde) + ": " + LSeconde);
    EXPECT_TRUE(LMenu->Items(1)->GetVisible());
    EXPECT_EQ(LMenu->Items(2)->GetCaption(), DateCourteFichier(LPremiere) + ": " + LPremiere);
    EXPECT_FALSE(DateCourteFichier(LPremiere).empty());
    EXPECT_TRUE(LMenu->Items(3)->IsLine());
    EXPECT_TRUE(LMenu->Items(3)->GetVisible());
    EXPECT_EQ(LMenu->Items(4)->GetCaption(), "Paramétrage...");
  }

  // The first base chosen from the context menu: it is the server's base in service, and heads
  // the server's list and the menus rebuilt.
  FPopup->Items()->Items(2)->Click();
  EXPECT_EQ(Choisies, std::vector<std::string>{LPremiere});
  FFichiers->Actualiser();
  ASSERT_TRUE(FFichiers->BaseChargee());
  EXPECT_EQ(FFichiers->GetInfosBaseChargee().NomFichier, LPremiere);
  const nlohmann::json LRecentes = nlohmann::json::parse(std::ifstream(Demo->Dossier() + "/BasesRecentes.json"));
  EXPECT_EQ(LRecentes.at("bases"), nlohmann::json::array({LPremiere, LTroisieme, LSeconde}));
  FGestionMenu->ActualiserMenus();
  ASSERT_EQ(FReouvrir->Count(), 5);
  EXPECT_EQ(FReouvrir->Items(0)->GetCaption(), DateCourteFichier(LPremiere) + ": " + LPremiere);
  EXPECT_EQ(FReouvrir->Items(2)->GetCaption(), DateCourteFichier(LSeconde) + ": " + LSeconde);

  // The count shown, set through the menu's list, is the server's.
  FGestionMenu->GetListe()->SetNombreBasesVisibles(1);
  FFichiers->Actualiser();
  FGestionMenu->ActualiserMenus();
  ASSERT_EQ(FReouvrir->Count(), 3);
  EXPECT_EQ(FReouvrir->Items(0)->GetCaption(), DateCourteFichier(LPremiere) + ": " + LPremiere);
}

TEST(BasesRecentesEtServeurDemoDeathTest, LeMenuListeLesBasesDuServeurEtEnRouvreUne)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioBasesRecentesServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
