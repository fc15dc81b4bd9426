/*
 * Checks the shared configuration menu: which commands appear, in what order, and when they are
 * enabled. Each test builds the module from a set of options, attaches it to a menu item and
 * updates its actions, then compares the visible captions, joined with " / " and with "|" for a
 * separator. What the commands call is replaced by small recording classes, handed over in the
 * options or put in the extension registry. Visibility and enabling are worked out at an update,
 * so a changed provider or registry shows after the next UpdateActions.
 */
#include "AdminServeur/Application/GestionMenuConfiguration.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Application/EssaisMenus.h"
#include "tests/Commun/AdministrateurEssai.h"

using menus_essai::Visibles;

namespace
{

// The languages of the module in force, and the language-choice dialog.
size_t GNombreLangues = 1;
int GChoixLangue = 0;
// A plain function reading the global, so a test can change the number of languages after the
// services have been set.
size_t NombreLanguesEssai() { return GNombreLangues; }
void ChoisirLangueEssai() { ++GChoixLangue; }

// The mail-profile dialog's subsystem: records that it was asked.
class TProfilsMessagerieEssai : public TObjetInterfacable, public IGestionnaireProfilsMessagerie
{
  VN_CLASSE(TProfilsMessagerieEssai, TObjetInterfacable, IGestionnaireProfilsMessagerie)
public:
  void GererProfilsMessagerie(const IPtr<TInterlocuteur>&, const IPtr<IInformationApplication>&, const IPtr<ISessionsClientsHttp>&,
                              const IPtr<IAttente>&) override
  {
    ++Appels;
  }
  int Appels = 0;
};

// One object serves as both the holiday-file provider and the mail configuration source, with a
// separate switch for each.
class TFichierVacancesEssai : public TObjetInterfacable, public IFournisseurFichierVacances, public ISourceConfigurationMessagerie
{
  VN_CLASSE(TFichierVacancesEssai, TObjetInterfacable, IFournisseurFichierVacances, ISourceConfigurationMessagerie)
public:
  bool FichierVacancesModifiable() override { return Modifiable; }
  void MettreAJourFichierVacances() override { ++MisesAJour; }
  bool ProfilsMessagerieAutorises() override { return Profils; }
  // Both start allowed, so that a test first sees the two commands and then withdraws them.
  bool Modifiable = true, Profils = true;
  int MisesAJour = 0;
};

// The subsystems of the HTTP client configuration and of the Windows settings screen: record
// what they were asked.
class TEcransConfigurationEssai : public TObjetInterfacable, public ISessionsClientsHttpAppGraphique, public ILanceurConfigAdminWindows
{
  VN_CLASSE(TEcransConfigurationEssai, TObjetInterfacable, ISessionsClientsHttpAppGraphique, ILanceurConfigAdminWindows)
public:
  void ConfigurerClientsHttp(TWinControl* AProprietaire, const IPtr<IAttente>&, bool ARechercher) override
  {
    ++ConfigurationsHttp;
    Rechercher = ARechercher;
  }
  void LancerConfigAdminWindows(TCustomForm*, const TypeParamConfigAdminWindows& AParametres, const IPtr<IInformationApplication>&,
                                const IPtr<ISessionsClientsHttp>&, const IPtr<IAttente>&) override
  {
    Lancements.push_back(AParametres);
  }
  int ConfigurationsHttp = 0;
  // Starts at true so that the false expected by the test can only come from a call to
  // ConfigurerClientsHttp.
  bool Rechercher = true;
  std::vector<TypeParamConfigAdminWindows> Lancements;
};

// The network diagnostic: shows its action and counts its runs.
struct TDiagnosticEssai
{
  // The sender of an update event is the action being updated, which makes the unchecked cast
  // valid; the handler must not be bound to an object of another type.
  void MiseAJour(TObject* AAction) { static_cast<TAction*>(AAction)->SetVisible(true); }
  void Execution(TObject*) { ++Executions; }
  int Executions = 0;
};

class GestionMenuConfiguration : public testing::Test
{
protected:
  void SetUp() override
  {
    // The language services belong to the class, not to a module, so they are set before a module
    // is built and emptied again in TearDown for the tests that follow.
    TGestionMenuConfiguration::DefinirServicesLangues({&NombreLanguesEssai, &ChoisirLangueEssai});
    GNombreLangues = 1;
    GChoixLangue = 0;
    FMenu = Creer<TPopupMenu>();
    FConfiguration = Creer<TMenuItem>(FMenu);
    FConfiguration->SetCaption("Configuration");
    FMenu->Items()->Add(FConfiguration);
  }
  void TearDown() override
  {
    // A test that has freed its module sets FModule to null, and one that has not leaves it to
    // this line. The module goes before the menu item it is attached to.
    if (FModule)
      FModule->Free();
    FMenu->Free();
    TGestionMenuConfiguration::DefinirServicesLangues({});
  }
  void CreerModule(const TypeParametresGestionMenuConfiguration& AParametres = {})
  {
    FModule = Creer<TGestionMenuConfiguration>(nullptr, AParametres);
    FModule->AffecterMenuConfiguration(FConfiguration);
    // Without this update the actions would not yet reflect the options, the providers and the
    // registry.
    FModule->ActionsMenuConfiguration()->UpdateActions();
  }
  std::string Menu() { return Visibles(FConfiguration); }

  TPopupMenu* FMenu = nullptr;
  TMenuItem* FConfiguration = nullptr;
  TGestionMenuConfiguration* FModule = nullptr;
  // The fixture is built anew for each test, so each starts as an administrator whatever the test
  // before it defined.
  TAdministrateurEssai FUtilisateur{true};
};
}  // namespace

TEST_F(GestionMenuConfiguration, SansFournisseursLeMenuDeBase)
{
  // With two languages "Langues ..." joins the sector of "A propos ..."; with one there is nothing
  // to choose and it disappears.
  for (const auto& [LLangues, LAttendu] : std::vector<std::pair<size_t, std::string>>{
         {2, "Configuration HTTP... / | / Accéder aux fichiers de configuration de l'application ... / | / Langues ... / A propos ..."},
         {1, "Configuration HTTP... / | / Accéder aux fichiers de configuration de l'application ... / | / A propos ..."},
       }) {
    SCOPED_TRACE(LLangues);
    // Must come before CreerModule, whose update decides whether the language command is shown.
    GNombreLangues = LLangues;
    CreerModule();
    EXPECT_EQ(Menu(), LAttendu);
    // The sectors, in their order, and the nine commands of one category.
    const TStructureMenu* s = FModule->StructureMenu();
    std::string LSecteurs;
    // RangSecteurs gives indexes into Secteurs in display order. The menu above has only two
    // separators for these seven sectors, since an empty sector leaves no bar.
    for (int r : s->RangSecteurs())
      LSecteurs += s->Secteurs()[static_cast<size_t>(r)].libelle + " ";
    EXPECT_EQ(LSecteurs,
              "SecteurMenuConfiguration SecteurConfigurationVarne1 SecteurConfigurationVarne2 SecteurConfigurationTuto "
              "SecteurConfigurationConfig SecteurConfigurationAdmin SecteurAPropos ");
    // Hidden commands count too: with two languages the menu shows four of the nine.
    ASSERT_EQ(FModule->ActionsMenuConfiguration()->ActionCount(), 9);
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(FModule->ActionsMenuConfiguration()->Actions(i)->GetCategory(), "Assistance");
    // Without their services, the HTTP configuration is shown disabled, the folder enabled only with its provider.
    EXPECT_FALSE(FModule->Action_ConfigClientsHttp->GetEnabled());
    EXPECT_FALSE(FModule->Action_AccederFichiersConfiguration->GetEnabled());
    // Runs in both turns: with a single language the command is hidden, yet Execute still opens
    // the choice.
    FModule->Action_ChoixLangues->Execute();
    EXPECT_EQ(GChoixLangue, 1);
    GChoixLangue = 0;
    FModule->Free();
    FModule = nullptr;
  }
  // Without the language services, the command stays hidden.
  TGestionMenuConfiguration::DefinirServicesLangues({});
  // Two languages would show the command if the services were there, so its absence below comes
  // from the missing services alone.
  GNombreLangues = 2;
  CreerModule();
  EXPECT_FALSE(FModule->Action_ChoixLangues->GetVisible());
}

TEST_F(GestionMenuConfiguration, FournisseursEtOptionsMontrentLeursCommandes)
{
  IPtr<TFichierVacancesEssai> LFournisseur = Creer<TFichierVacancesEssai>();
  TDiagnosticEssai LDiagnostic;
  TypeParametresGestionMenuConfiguration p;
  p.AvecProfilsMessagerie = true;
  p.AvecInformationsBase = true;
  p.AvecParametresWindows = true;
  p.SourceConfigurationMessagerie = LFournisseur;
  p.FichierVacances = LFournisseur;
  // The events hold the address of a local object, so updates and executions have to stay within
  // this test.
  p.DiagnosticReseau.SurMiseAJour = TNotifyEvent(&LDiagnostic, &TDiagnosticEssai::MiseAJour);
  p.DiagnosticReseau.SurExecution = TNotifyEvent(&LDiagnostic, &TDiagnosticEssai::Execution);
  CreerModule(p);
  EXPECT_EQ(Menu(),
            "Gérer les profils d'envoi d'e-mails / Configuration HTTP... / Diagnostiquer la connexion réseau ... / Mettre à jour le "
            "fichier vacances / | / Administration des paramètres Windows ... / Accéder aux fichiers de configuration de l'application "
            "... / | / A propos ... / A propos de la base ...");
  // Without its launcher, the Windows settings screen cannot open.
  EXPECT_FALSE(FModule->Action_AdministrerParametresWindows->GetEnabled());
  FModule->Action_TesterPerformancesConnexion->Execute();
  FModule->Action_MettreAJourFichierVacances->Execute();
  EXPECT_EQ(LDiagnostic.Executions, 1);
  EXPECT_EQ(LFournisseur->MisesAJour, 1);
  // The providers' answers are asked again at each update.
  LFournisseur->Modifiable = false;
  LFournisseur->Profils = false;
  // Changing the two switches does not touch the menu by itself; this update asks the provider
  // again and drops the mail profiles and the holiday file.
  FModule->ActionsMenuConfiguration()->UpdateActions();
  EXPECT_EQ(Menu(),
            "Configuration HTTP... / Diagnostiquer la connexion réseau ... / | / Administration des paramètres Windows ... / Accéder aux "
            "fichiers de configuration de l'application ... / | / A propos ... / A propos de la base ...");
}

TEST_F(GestionMenuConfiguration, UneActionAjouteeAuDebutGardeLesItems)
{
  CreerModule();
  // The item pointers are kept, not the captions: a menu rebuilt with the same texts would pass a
  // comparison of captions but not this one.
  std::vector<TMenuItem*> LAvant;
  for (int i = 0; i < FConfiguration->Count(); ++i)
    LAvant.push_back(FConfiguration->Items(i));
  auto* LServeurs = Creer<TAction>(FModule);
  LServeurs->SetCaption("Serveurs distants");
  // auDebut means the start of the sector: the new action comes before "Configuration HTTP..."
  // with no bar between them.
  EXPECT_TRUE(FModule->AjouterActionConfiguration(SecteurConfigurationConfig, LServeurs, auDebut));
  EXPECT_EQ(LServeurs->GetActionList(), FModule->ActionsMenuConfiguration());
  EXPECT_EQ(
    Menu(),
    "Serveurs distants / Configuration HTTP... / | / Accéder aux fichiers de configuration de l'application ... / | / A propos ...");
  // IndexOf gives -1 for an item that is no longer in the menu.
  for (TMenuItem* i : LAvant)
    EXPECT_GE(FConfiguration->IndexOf(i), 0);
  // An unknown sector name is refused with false. The action was created with the module as owner
  // and is freed with it.
  EXPECT_FALSE(FModule->AjouterActionConfiguration("SecteurInconnu", Creer<TAction>(FModule), aLaFin));
}

TEST_F(GestionMenuConfiguration, ProfilsMessagerieSansServeurAvertit)
{
  // The warning goes through the window layer, started here without a screen and closed at the end
  // of the test.
  InitialiserFenetres(bfHeadless);
  TMessagesInstalles LMessages;
  IPtr<TProfilsMessagerieEssai> LProfils = Creer<TProfilsMessagerieEssai>();
  // The dialog's subsystem is registered so that a count of zero calls means it was not asked,
  // rather than not found.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireProfilsMessagerie::IID},
                                                      IPtr<IInterface>(static_cast<IGestionnaireProfilsMessagerie*>(LProfils.get())));
  CreerModule();
  // The options did not ask for this command, so it is not in the menu, but Execute still reaches
  // its handler.
  FModule->Action_GestionProfilMessagerie->Execute();
  // Taken out before the checks, because a failed ASSERT leaves the test at once and would keep
  // the entry for the next ones.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireProfilsMessagerie::IID);
  // No server of role 8: nothing is asked of the dialog, the user is warned, and the menu still works.
  EXPECT_EQ(LProfils->Appels, 0);
  ASSERT_EQ(LMessages.Boites().size(), 1u);
  EXPECT_NE(LMessages.Boites()[0].find("Cette action n'est pas réalisable pour le moment."), std::string::npos);
  FModule->MettreAJourMenuConfiguration();
  EXPECT_NE(Menu().find("A propos ..."), std::string::npos);
  FinaliserFenetres();
}

TEST_F(GestionMenuConfiguration, BouclierPourUnNonAdministrateur)
{
  TBitmap LBouclier;
  // Without the icon the image list could not tell the two users apart, so the test is skipped
  // rather than failed.
  if (!ChargerIconeBouclier(LBouclier))
    GTEST_SKIP() << "no shield icon among the resources";
  for (bool LAdministrateur : {true, false}) {
    SCOPED_TRACE(LAdministrateur);
    // Set before the module is built, since its images are read right after; each turn makes a new
    // module for that reason.
    FUtilisateur.Definir(LAdministrateur);
    CreerModule();
    // An administrator gets an empty list and index -1, meaning no image; another user gets one
    // image, the shield, at index 0.
    EXPECT_EQ(FModule->ImagesMenuConfiguration()->Count(), LAdministrateur ? 0 : 1);
    EXPECT_EQ(FModule->Action_AdministrerParametresWindows->GetImageIndex(), LAdministrateur ? -1 : 0);
    // The list is attached to the menu in both cases, even when it is empty.
    EXPECT_EQ(FConfiguration->GetSubMenuImages(), FModule->ImagesMenuConfiguration());
    FModule->Free();
    FModule = nullptr;
  }
}

TEST_F(GestionMenuConfiguration, LesServicesEnregistresActiventLeursCommandes)
{
  IPtr<TEcransConfigurationEssai> LEcrans = Creer<TEcransConfigurationEssai>();
  // One object is registered under two identifiers. Each pointer is first cast to the interface of
  // its identifier, because with several base classes each interface has its own address within
  // the object.
  TSingletonDictionnaireExtensions::AjouterExtensions({ISessionsClientsHttpAppGraphique::IID},
                                                      IPtr<IInterface>(static_cast<ISessionsClientsHttpAppGraphique*>(LEcrans.get())));
  TSingletonDictionnaireExtensions::AjouterExtensions({ILanceurConfigAdminWindows::IID},
                                                      IPtr<IInterface>(static_cast<ILanceurConfigAdminWindows*>(LEcrans.get())));
  TypeParametresGestionMenuConfiguration p;
  // Only the Windows settings need an option to appear; the HTTP configuration is part of the
  // basic menu.
  p.AvecParametresWindows = true;
  CreerModule(p);
  EXPECT_TRUE(FModule->Action_ConfigClientsHttp->GetEnabled());
  EXPECT_TRUE(FModule->Action_AdministrerParametresWindows->GetEnabled());
  FModule->Action_ConfigClientsHttp->Execute();
  FModule->Action_AdministrerParametresWindows->Execute();
  // Both entries go before the checks, so a failed ASSERT leaves nothing registered. LEcrans still
  // holds the object, and its records stay readable.
  TSingletonDictionnaireExtensions::SupprimerExtension(ILanceurConfigAdminWindows::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(ISessionsClientsHttpAppGraphique::IID);
  EXPECT_EQ(LEcrans->ConfigurationsHttp, 1);
  EXPECT_FALSE(LEcrans->Rechercher);
  ASSERT_EQ(LEcrans->Lancements.size(), 1u);
  EXPECT_EQ(LEcrans->Lancements[0].Titre, "Administration des paramètres Windows");
  // No display was chosen on this module, so the launcher receives an empty set.
  EXPECT_EQ(LEcrans->Lancements[0].Affichages, TypeAffichagesConfigAdminWindows{});
  // Gone from the registry: disabled again at the next update, and nothing runs.
  FModule->ActionsMenuConfiguration()->UpdateActions();
  EXPECT_FALSE(FModule->Action_ConfigClientsHttp->GetEnabled());
  EXPECT_FALSE(FModule->Action_AdministrerParametresWindows->GetEnabled());
  // A disabled action returns false from Execute, and the list of launches stays at the one made
  // before.
  EXPECT_FALSE(FModule->Action_AdministrerParametresWindows->Execute());
  EXPECT_EQ(LEcrans->Lancements.size(), 1u);
}
