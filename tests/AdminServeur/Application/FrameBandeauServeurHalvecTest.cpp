// The banner of a data server of the product family: its state texts and publication link, the
// update rules of its database commands, the unlock before every command, its menus and the
// recent databases under the main menu's reopen item.
#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/AdminServeur/Application/BandeauServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Wires a banner to a test server whose database service, page host and deferred work are test
// doubles. A test sets the server's state through Etat and reads the outcome off the banner's
// controls and actions. SetUp leaves the banner unbound: a test calls Lier itself, because some of
// them check what the banner shows or accepts without a server, or before one is given.
class BandeauServeurHalvec : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FServeur = Creer<TServeurBandeauEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(),
                                           false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // The cast goes through IServiceASFichierBase first, so the pointer stored under that
    // interface's id is the one belonging to it, whatever other interfaces the double has.
    FServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(FService.get()));
    FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(FHote.get()));
    FBase = Creer<TGestionASFichierBase>(FServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()));
    FMiseEnService = Creer<TAction>(FFiche);
    FMiseEnService->SetCaption("Mettre en service");
    FBandeau = Creer<TBandeauEssai>(FFiche);
    // The test about the action button expects this very pointer on the button while the server is
    // connected.
    FBandeau->FMiseEnService = FMiseEnService;
  }
  void TearDown() override
  {
    // The banner goes before the server it may be bound to. It is null here when a test has freed
    // it itself, as the two tests on the configuration menu do.
    if (FBandeau)
      FBandeau->Free();
    FBandeau = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
    FicheEssai::TearDown();
  }
  // The server's state; ABase: the name of the open database, empty for none.
  void Etat(bool AConnecte, bool ALocal, bool AEnService, const std::string& ABase = {}, bool AModifiee = false)
  {
    FServeur->FConnecte = AConnecte;
    FServeur->SetLocal(ALocal);
    // Filled by position: the first and third members take the service state, the second tells
    // whether a database is open. A stopped server with an open database gives {false, true,
    // false}.
    FServeur->FMiseEnService = {AEnService, !ABase.empty(), AEnService};
    // The whole record is reset first, so nothing from an earlier Etat call in the same test
    // survives into the new state.
    FService->FInfos = {};
    FService->FInfos.BaseChargee = !ABase.empty();
    FService->FInfos.NomFichier = ABase;
    FService->FInfos.SessionModifiee = AModifiee;
    // Comes last, once the server and the service both hold the new state. The labels and buttons
    // are not refreshed here: a test that reads them calls ActualiserEtat or SurSignalement on the
    // banner afterwards.
    FBase->Actualiser();
  }
  void Lier()
  {
    FBandeau->LierServeur(FServeur.get());
    FBandeau->SetParent(FFiche);
  }
  // Runs the action's update before reading the flag, which otherwise would still show the state
  // of the previous update. What Update returns does not matter here, hence the cast to void.
  static bool Active(TAction* AAction)
  {
    (void)AAction->Update();
    return AAction->GetEnabled();
  }
  static bool Visible(TAction* AAction)
  {
    (void)AAction->Update();
    return AAction->GetVisible();
  }

  // The doubles are created with the fixture object itself, before SetUp runs, so SetUp can hand
  // them to the server while building it.
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServiceBaseEssai> FService{Creer<TServiceBaseEssai>()};
  IPtr<THoteEssai> FHote{Creer<THoteEssai>()};
  IPtr<TServeurBandeauEssai> FServeur;
  TGestionASFichierBase* FBase = nullptr;
  TAction* FMiseEnService = nullptr;
  TBandeauEssai* FBandeau = nullptr;
};
}  // namespace

// Neither Lier nor Etat is called, so the sizes, captions, hints and groups checked here must be
// in place as soon as the banner is constructed.
TEST_F(BandeauServeurHalvec, LaDispositionEtLesCommandes)
{
  EXPECT_EQ(120, FBandeau->GetHeight());
  EXPECT_EQ(35, FBandeau->PanelEtat()->GetHeight());
  EXPECT_EQ(33, FBandeau->PanelBase()->GetHeight());
  EXPECT_EQ("Problème de publication", FBandeau->LabelEtatEcoute()->GetCaption());
  EXPECT_FALSE(FBandeau->LabelEtatEcoute()->GetVisible());
  EXPECT_TRUE(FBandeau->BtnAction()->GetDesactiverPendantClic());
  EXPECT_EQ("Créer une nouvelle base vide", FBandeau->BtnCreerBase()->GetHint());
  EXPECT_EQ("Ouvrir une base", FBandeau->BtnOuvrirBase()->GetHint());
  EXPECT_EQ("Rouvrir une base", FBandeau->ReouvreBtn()->GetHint());
  // The group numbers are not unique across the list: 1 belongs to ActionOuvrirBase,
  // ActionRecupererBaseCompactee and ActionRechercherBase alike. A command is therefore told by
  // its pointer, never by its number alone.
  const std::vector<std::tuple<TAction*, std::string, int>> CCas{
    {FBandeau->ActionOuvrirBase, "Ouvrir une base ...", 1},
    {FBandeau->ActionReouvrirBase, "Rouvrir une base", 2},
    {FBandeau->ActionNouvelleBase, "Nouvelle base ...", 5},
    {FBandeau->ActionOuvrirBaseExemple, "Ouvrir la base exemple ...", 6},
    {FBandeau->ActionFermerBase, "Fermer la base", 12},
    {FBandeau->ActionEnregistrer, "Enregistrer", 7},
    {FBandeau->ActionEnregistrerSous, "Enregistrer sous ...", 8},
    {FBandeau->ActionCreerUneCopieDeLaBase, "Créer une copie de la base ...", 10},
    {FBandeau->ActionRecupererBaseCompactee, "compressée (*.zip) ...", 1},
    {FBandeau->ActionRecupererBaseChiffree, "chiffrée (*.archs, *.sauvs) ...", 2},
    {FBandeau->ActionDechiffrerSeulement, "en la déchiffrant seulement ...", 4},
    {FBandeau->ActionFabriquerArchiveBaseCompressee, "compressée (*.zip) ...", 9},
    {FBandeau->ActionFabriquerArchiveBaseChiffree, "chiffrée (*.archs) ...", 10},
    {FBandeau->ActionRechercherBase, "Rechercher une base ...", 1},
    {FBandeau->ActionExportAutoSocleENT, "Export automatisé ...", 0},
  };
  // Equals the number of rows in the table above. A command added to the list without a row here
  // fails on this line, even when the known ones still pass.
  EXPECT_EQ(15, FBandeau->ActionListServeurDonnees()->ActionCount());
  for (const auto& [LAction, LCaption, LGroupe] : CCas) {
    EXPECT_EQ(LCaption, LAction->GetCaption());
    EXPECT_EQ(LGroupe, LAction->GetGroupIndex()) << LCaption;
  }
  EXPECT_EQ(7u, CExtensionsRechercheBase.size());
}

TEST_F(BandeauServeurHalvec, LesTextesDEtat)
{
  struct TCas
  {
    bool Connecte, Local, EnService, Probleme;
    const char* Base;
    const char* Texte;
    bool LienVisible;
    const char* NomBase;
  };
  // The same path is open in every row, yet NomBase is empty in the first two: without a
  // connection the banner shows no database name, even though the service double still reports
  // one. The local flag only separates the two unconnected texts.
  const TCas CCas[] = {
    {false, false, false, false, "/d/Lycee.bvn", "Serveur inaccessible", false, ""},
    {false, true, false, false, "/d/Lycee.bvn", "Serveur éteint", false, ""},
    {true, true, false, false, "/d/Lycee.bvn", "Serveur arrêté", false, "/d/Lycee.bvn"},
    {true, false, true, false, "/d/Lycee.bvn", "Serveur en service", false, "/d/Lycee.bvn"},
    {true, false, true, true, "/d/Lycee.bvn", "Serveur en service", true, "/d/Lycee.bvn"},
  };
  Lier();
  for (const TCas& c : CCas) {
    Etat(c.Connecte, c.Local, c.EnService, c.Base);
    // Written for each row because one banner serves them all, and set before ActualiserEtat,
    // which turns it into the visibility of the link and of the state text.
    FBandeau->FProblemePublication = c.Probleme;
    FBandeau->ActualiserEtat();
    EXPECT_EQ(c.Texte, FBandeau->LabelEtat()->GetCaption()) << c.Texte;
    EXPECT_EQ(c.LienVisible, FBandeau->LabelEtatEcoute()->GetVisible()) << c.Texte;
    // The link stands in place of the state text.
    EXPECT_EQ(!c.LienVisible, FBandeau->LabelEtat()->GetVisible()) << c.Texte;
    EXPECT_EQ(c.NomBase, FBandeau->LabelNomBase()->GetCaption()) << c.Texte;
  }
}

TEST_F(BandeauServeurHalvec, LeLienDePublicationMeneALaPageDePublication)
{
  Lier();
  Etat(true, true, true, "/d/Lycee.bvn");
  FBandeau->FProblemePublication = true;
  FBandeau->ActualiserEtat();
  // Stops the test when the link is hidden, since calling its handler would then say nothing about
  // what a user can reach.
  ASSERT_TRUE(FBandeau->LabelEtatEcoute()->GetVisible());
  // Calls the handler as a click would, with the label as sender. The request ends in FHote, the
  // page host SetUp gave to the server, and the comparison with a one-element vector also requires
  // that a single page be asked for.
  FBandeau->LabelEtatEcoute()->OnClick(FBandeau->LabelEtatEcoute());
  EXPECT_EQ(std::vector<std::string>{"PARAMETRESCONNEXION"}, FHote->FAdresses);
}

TEST_F(BandeauServeurHalvec, LeBoutonDActionSuitLaConnexion)
{
  // The state is set before the binding here, so Lier alone has to put the right action on the
  // button. The later loss of connection is then announced through SurSignalement instead of
  // ActualiserEtat.
  Etat(true, true, false, "/d/Lycee.bvn");
  Lier();
  EXPECT_EQ(FMiseEnService, FBandeau->BtnAction()->GetAction());
  Etat(false, true, false);
  FBandeau->SurSignalement(nullptr);
  // The test's server has no Windows-service command.
  EXPECT_EQ(nullptr, FBandeau->BtnAction()->GetAction());
}

TEST_F(BandeauServeurHalvec, UnServeurEnServiceDesactiveLesCommandesDeFichier)
{
  Lier();
  TAction* const CFichiers[] = {FBandeau->ActionOuvrirBase, FBandeau->ActionNouvelleBase, FBandeau->ActionOuvrirBaseExemple,
                                FBandeau->ActionRecupererBaseCompactee, FBandeau->ActionRecupererBaseChiffree};
  Etat(true, true, false, "/d/Lycee.bvn");
  FBandeau->ActualiserEtat();
  for (TAction* a : CFichiers)
    EXPECT_TRUE(Active(a)) << a->GetCaption();
  // The buttons are read directly, as ActualiserEtat has just set them, whereas the actions go
  // through their own update in Active.
  EXPECT_TRUE(FBandeau->BtnOuvrirBase()->GetEnabled());
  EXPECT_TRUE(Active(FBandeau->ActionFermerBase));

  // Only the third argument differs from the state above: same connection, same database. The
  // commands that turn from enabled to disabled therefore do so because of the service state
  // alone.
  Etat(true, true, true, "/d/Lycee.bvn");
  FBandeau->ActualiserEtat();
  for (TAction* a : CFichiers)
    EXPECT_FALSE(Active(a)) << a->GetCaption();
  EXPECT_FALSE(Active(FBandeau->ActionReouvrirBase));
  EXPECT_FALSE(Active(FBandeau->ActionFermerBase));
  EXPECT_FALSE(Active(FBandeau->ActionEnregistrer));
  EXPECT_FALSE(FBandeau->BtnOuvrirBase()->GetEnabled());
  EXPECT_FALSE(FBandeau->BtnCreerBase()->GetEnabled());
  EXPECT_FALSE(FBandeau->ReouvreBtn()->GetEnabled());
  // Copying and deciphering stay open to a server in service.
  EXPECT_TRUE(Active(FBandeau->ActionCreerUneCopieDeLaBase));
  EXPECT_TRUE(Active(FBandeau->ActionDechiffrerSeulement));
}

TEST_F(BandeauServeurHalvec, LesReglesDesCommandesDeLaBase)
{
  Lier();
  // Saving needs a modified session: the two calls differ only in the last argument, false then
  // true, and ActionEnregistrer follows it.
  Etat(true, true, false, "/d/Lycee.bvn", false);
  EXPECT_FALSE(Active(FBandeau->ActionEnregistrer));
  Etat(true, true, false, "/d/Lycee.bvn", true);
  EXPECT_TRUE(Active(FBandeau->ActionEnregistrer));
  EXPECT_TRUE(Visible(FBandeau->ActionFabriquerArchiveBaseChiffree));
  EXPECT_TRUE(Visible(FBandeau->ActionExportAutoSocleENT));
  // Their forms are not there yet.
  EXPECT_FALSE(Active(FBandeau->ActionExportAutoSocleENT));
  EXPECT_FALSE(Active(FBandeau->ActionRechercherBase));
  EXPECT_TRUE(Visible(FBandeau->ActionRechercherBase));
  // The export's settings once the databases' screens register them, for the banner's server.
  TypeServicesBandeauServeurHlv LServices = ServicesBandeauServeurHlv();
  std::vector<TGestionServeurAdministre*> LOuverts;
  // LServices is a copy, so this has no effect until DefinirServicesBandeauServeurHlv is called.
  // The lambda refers to LOuverts, a local of this test, and must not stay registered once the
  // test ends.
  LServices.ParametrerExportAuto = [&](TGestionServeurAdministre& AServeur) { LOuverts.push_back(&AServeur); };
  DefinirServicesBandeauServeurHlv(LServices);
  EXPECT_TRUE(Active(FBandeau->ActionExportAutoSocleENT));
  EXPECT_TRUE(FBandeau->ActionExportAutoSocleENT->Execute());
  // One execution makes one call, and the server passed on is the one the banner is bound to.
  EXPECT_EQ(LOuverts, std::vector<TGestionServeurAdministre*>{FServeur.get()});
  // Takes the lambda out again before LOuverts disappears, and shows at the same time that the
  // command is disabled as soon as nobody provides the settings.
  LServices.ParametrerExportAuto = nullptr;
  DefinirServicesBandeauServeurHlv(LServices);
  EXPECT_FALSE(Active(FBandeau->ActionExportAutoSocleENT));

  // Connected, remote and without a database. Closing and saving under another name are disabled,
  // while the archive and export commands disappear altogether, so the two groups are checked with
  // Active and Visible respectively.
  Etat(true, false, false);
  EXPECT_FALSE(Active(FBandeau->ActionFermerBase));
  EXPECT_FALSE(Active(FBandeau->ActionEnregistrerSous));
  EXPECT_FALSE(Visible(FBandeau->ActionFabriquerArchiveBaseCompressee));
  EXPECT_FALSE(Visible(FBandeau->ActionExportAutoSocleENT));
  // A remote server has no file search.
  EXPECT_FALSE(Visible(FBandeau->ActionRechercherBase));
}

TEST_F(BandeauServeurHalvec, UneCommandeAttendLeDeverrouillage)
{
  Lier();
  // The session must be marked as modified, otherwise ActionEnregistrer would be disabled and the
  // refusal below would prove nothing about the unlock.
  Etat(true, true, false, "/d/Lycee.bvn", true);
  FServeur->FDeverrouillageAccepte = false;
  // Execute returns true even when the unlock is refused, so its result does not tell whether the
  // command ran. Only the calls recorded by the service do.
  EXPECT_TRUE(FBandeau->ActionEnregistrer->Execute());
  EXPECT_TRUE(FService->FAppels.empty());
  FServeur->FDeverrouillageAccepte = true;
  EXPECT_TRUE(FBandeau->ActionEnregistrer->Execute());
  EXPECT_EQ(std::vector<std::string>{"enregistrer"}, FService->FAppels);
}

TEST_F(BandeauServeurHalvec, AProposDeLaBaseDonneLeNomDuFichier)
{
  Lier();
  auto* LModule = Creer<TGestionMenuConfiguration>(FFiche, TypeParametresGestionMenuConfiguration{});
  TGestionMenuConfiguration& LMenu = *LModule;
  ASSERT_NE(nullptr, LMenu.Action_AProposDeLaBase);
  FBandeau->ConfigurerMenuConfiguration(&LMenu);
  Etat(true, true, false, "/donnees/Lycee.bvn");
  // Visible runs the update that also writes the caption, so it has to come before the caption is
  // read. The folder is dropped: "/donnees/Lycee.bvn" gives "Lycee.bvn".
  EXPECT_TRUE(Visible(LMenu.Action_AProposDeLaBase));
  EXPECT_EQ("A propos de Lycee.bvn", LMenu.Action_AProposDeLaBase->GetCaption());
  Etat(true, true, false);
  EXPECT_FALSE(Visible(LMenu.Action_AProposDeLaBase));

  // The banner goes first (the entity changed): the menu's entry gets its own update back, and
  // the menu going later touches no freed banner.
  FBandeau->Free();
  // Keeps TearDown from freeing the banner a second time.
  FBandeau = nullptr;
  (void)LMenu.Action_AProposDeLaBase->Update();
  EXPECT_FALSE(LMenu.Action_AProposDeLaBase->GetVisible());
}

// The opposite order to the previous test: the menu dies first, and the banner freed after it must
// not reach back into it. There is nothing to compare; the test passes when both calls return
// normally.
TEST_F(BandeauServeurHalvec, LeMenuConfigurationLibereAvantLeBandeau)
{
  auto* LModule = Creer<TGestionMenuConfiguration>(FFiche, TypeParametresGestionMenuConfiguration{});
  FBandeau->ConfigurerMenuConfiguration(LModule);
  LModule->Free();
  FBandeau->Free();
  FBandeau = nullptr;
}

TEST_F(BandeauServeurHalvec, LesSixGroupesDeMenusSousFichier)
{
  std::vector<TypeInfosMenus> LMenus;
  FBandeau->GetInfosMenus(LMenus);
  ASSERT_EQ(6u, LMenus.size());
  std::vector<std::string> LParents;
  for (const TypeInfosMenus& m : LMenus) {
    EXPECT_EQ("Fichier", m.MenusPeres.at(0).Caption);
    // Flattens the path of parent menus into one text, each as its caption, "!" when it has a
    // break, "/" and its group. "Fichier/0 Utilitaires!/50 " is Utilitaires in group 50 with a
    // break, under Fichier in group 0.
    std::string L;
    for (const TypeInfosMenuPere& p : m.MenusPeres)
      L += p.Caption + (p.BREAK ? "!" : "") + "/" + std::to_string(p.GroupIndex) + " ";
    LParents.push_back(L);
  }
  EXPECT_EQ((std::vector<std::string>{"Fichier/0 ", "Fichier/0 Récupérer une archive/3 ", "Fichier/0 Fabriquer une archive/3 ",
                                      "Fichier/0 ", "Fichier/0 Utilitaires!/50 ", "Fichier/0 Vers socle ENT/30 "}),
            LParents);
  // Fatal on a mismatch, because Actions[5] is indexed without a bounds check just below.
  ASSERT_EQ(8u, LMenus[0].Actions.size());
  EXPECT_EQ(FBandeau->ActionEnregistrer, LMenus[0].Actions[5].Action);
  EXPECT_TRUE(LMenus[0].Actions[5].Options.Contient(OFM_Break));
  EXPECT_EQ(FBandeau->ActionRecupererBaseChiffree, LMenus[1].Actions[0].Action);
  EXPECT_EQ(FBandeau->ActionRechercherBase, LMenus[4].Actions.at(0).Action);
  EXPECT_EQ(FBandeau->ActionExportAutoSocleENT, LMenus[5].Actions.at(0).Action);
}

TEST_F(BandeauServeurHalvec, LesBasesRecentesSousLeMenuRouvrirDuMenuPrincipal)
{
  auto* LMenu = Creer<TMainMenu>(FFiche);
  auto* LFichier = Creer<TMenuItem>(FFiche);
  LFichier->SetCaption("Fichier");
  LMenu->Items()->Add(LFichier);
  auto* LRouvrir = Creer<TMenuItem>(FFiche);
  // The action is the link to the banner: after binding, MenuReouvrir must return this very item.
  LRouvrir->SetAction(FBandeau->ActionReouvrirBase);
  LFichier->Add(LRouvrir);
  FService->FDernieres.MaxBasesOuvertesVisibles = 4;
  FService->FDernieres.MaxBasesOuvertesMemorisees = 10;
  FService->FDernieres.DernieresBasesOuvertes = {"/d/absente1.bvn", "/d/absente2.bvn"};
  Etat(true, true, false, "/d/Lycee.bvn");
  // The menu is given before the server. The manager of recent databases appears only once both
  // are known, hence null here and an object after Lier.
  FBandeau->LierMenuPrincipal(LMenu);
  EXPECT_EQ(nullptr, FBandeau->GestionMenuDernieresBases());
  Lier();
  EXPECT_EQ(LRouvrir, FBandeau->MenuReouvrir());
  ASSERT_NE(nullptr, FBandeau->GestionMenuDernieresBases());
  // The files are gone: only the setting entry is left, and the command has children.
  EXPECT_GT(LRouvrir->Count(), 0);
  EXPECT_TRUE(Active(FBandeau->ActionReouvrirBase));
}
