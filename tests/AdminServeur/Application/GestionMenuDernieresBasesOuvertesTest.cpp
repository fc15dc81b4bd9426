/*
 * Checks the manager that fills a submenu and a popup with the recently opened databases, on real
 * menu objects but with a list double and a replaced file-date function. Preparer builds a manager
 * over a new TListeEssai; a test then calls ActualiserMenus and reads captions, tags, visibility
 * and item counts from the two menus. The menus belong to the fixture and the list is handed over
 * to the manager, so the tests keep only a plain pointer to it. The later tests cover the real
 * count dialog, the list adapter over a server's base service, and the short date read from real
 * files.
 */
#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "CommunProduits/Affichage/Saisies/Champs/FicheNombreBases.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/AdminServeur/Application/EssaisMenus.h"

namespace fs = std::filesystem;

namespace
{
// A list of paths "/bases/B<n>.bvn"; the files named in Existantes exist.
class TListeEssai : public TListeDernieresBasesOuvertes
{
public:
  int32_t GetNombreBasesVisibles() override { return Visibles; }
  // Only records the request and leaves Visibles alone, so a test that changes the setting twice
  // is offered the same current number both times.
  void SetNombreBasesVisibles(int32_t ANombre) override { Reglages.push_back(ANombre); }
  int32_t GetNombreMaxBasesMemorisees() override { return Maximum; }
  int32_t NombreBases() override { return static_cast<int32_t>(Chemins.size()); }
  std::string CheminBase(int32_t AIndice) override
  {
    // The signed index is checked on both sides before the cast, so -1 or one past the end answers
    // an empty path instead of reading outside the vector.
    return AIndice >= 0 && AIndice < NombreBases() ? Chemins[static_cast<size_t>(AIndice)] : std::string();
  }
  int32_t Visibles = 5;
  int32_t Maximum = 20;
  std::vector<std::string> Chemins;
  std::vector<int32_t> Reglages;
};

// Click target that keeps the senders in order; the pointers are compared for identity and never
// followed.
class TClics : public TObject
{
public:
  void Clic(TObject* ASender) { Emetteurs.push_back(ASender); }
  std::vector<TObject*> Emetteurs;
};

class GestionMenuDernieresBasesOuvertesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The two items get FMenu as owner and go with it, while the popup is created without an owner
    // and needs its own Free in TearDown.
    FMenu = Creer<TMainMenu>(nullptr);
    FFichier = Creer<TMenuItem>(FMenu);
    FFichier->SetCaption("Fichier");
    FMenu->Items()->Add(FFichier);
    FReouvrir = Creer<TMenuItem>(FMenu);
    FReouvrir->SetCaption("Rouvrir une base");
    FFichier->Add(FReouvrir);
    FPopup = Creer<TPopupMenu>(nullptr);
  }
  void TearDown() override
  {
    // The manager goes first, while the menus it was given still exist.
    FGestion.reset();
    // A test that frees the popup itself sets FPopup to nullptr, which keeps this from freeing it
    // a second time.
    if (FPopup != nullptr)
      FPopup->Free();
    FMenu->Free();
  }
  // Ten databases, the even ones present.
  TListeEssai* Preparer(int32_t AOptions, int32_t ANombre = 10, int32_t AVisibles = 5)
  {
    auto LListe = std::make_unique<TListeEssai>();
    for (int32_t i = 0; i < ANombre; ++i)
      LListe->Chemins.push_back("/bases/B" + std::to_string(i) + ".bvn");
    LListe->Visibles = AVisibles;
    // Taken before the list is moved into the manager, because the unique_ptr is empty afterwards.
    // The pointer is good only while that manager lives: do not use it after another call to
    // Preparer.
    TListeEssai* LRetour = LListe.get();
    // The argument is evaluated before reset runs, so on a second call the new manager is created
    // while the previous one still exists, both holding the same FReouvrir and FPopup. The old one
    // is gone by the time the test refreshes the menus.
    FGestion.reset(::Creer<TGestionMenuDernieresBasesOuvertes>(std::move(LListe), std::vector<TMenuItem*>{FReouvrir},
                                                               std::vector<TPopupMenu*>{FPopup}, AOptions,
                                                               TNotifyEvent(&FClics, &TClics::Clic)));
    // Stands for the disk: a path in Absentes has an empty date, which means a missing file, and
    // the others share one fixed date. Absentes is read at each call through the captured fixture,
    // not copied here.
    FGestion->SetDateFichier([this](const std::string& AChemin) { return Absentes.count(AChemin) ? std::string() : "01/02/2026"; });
    return LRetour;
  }
  // The namespace must be written out: the bare name would find this method and call it without
  // end.
  std::string Visibles(TMenuItem* AMenu) { return menus_essai::Visibles(AMenu); }

  TMainMenu* FMenu = nullptr;
  TMenuItem* FFichier = nullptr;
  TMenuItem* FReouvrir = nullptr;
  TPopupMenu* FPopup = nullptr;
  TClics FClics;
  std::set<std::string> Absentes;
  TObjetPossede<TGestionMenuDernieresBasesOuvertes> FGestion;
};

TEST_F(GestionMenuDernieresBasesOuvertesTest, TenDatabasesWithFiveShownGiveFiveEntriesASeparatorAndTheSetting)
{
  Preparer(0);
  FGestion->ActualiserMenus();
  for (TMenuItem* LMenu : {FReouvrir, FPopup->Items()}) {
    // Seven is five entries, the separator at index 5 and the setting at index 6. The assertion
    // stops the test before the indexed reads below if items are missing.
    ASSERT_EQ(LMenu->Count(), 7);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(LMenu->Items(i)->GetCaption(), "01/02/2026: /bases/B" + std::to_string(i) + ".bvn");
      // The tag is the position of the database in the list, counted from 0.
      EXPECT_EQ(LMenu->Items(i)->GetTag(), i);
      EXPECT_TRUE(LMenu->Items(i)->GetVisible());
    }
    EXPECT_TRUE(LMenu->Items(5)->IsLine());
    EXPECT_TRUE(LMenu->Items(5)->GetVisible());
    // The separator carries the same tag as the first entry, so a tag of 0 does not by itself
    // identify a database item.
    EXPECT_EQ(LMenu->Items(5)->GetTag(), 0);
    EXPECT_FALSE(LMenu->Items(5)->OnClick);
    EXPECT_EQ(LMenu->Items(6)->GetCaption(), "Paramétrage...");
    EXPECT_TRUE(LMenu->Items(6)->GetVisible());
  }
  // Rebuilt, not added to.
  FGestion->ActualiserMenus();
  EXPECT_EQ(FReouvrir->Count(), 7);
  EXPECT_EQ(FPopup->Items()->Count(), 7);
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, TheEntriesAreTheSmallerOfTheListAndTheNumberShown)
{
  struct Cas
  {
    int32_t Nombre, AAfficher, Entrees;
  };
  // The entries are the smaller of the two numbers and never below zero: 10 and 5 give 5, 3 and 5
  // give 3, 4 and -2 give 0.
  for (const Cas& c : {Cas{10, 5, 5}, Cas{3, 5, 3}, Cas{0, 5, 0}, Cas{4, 0, 0}, Cas{4, -2, 0}}) {
    Preparer(0, c.Nombre, c.AAfficher);
    FGestion->ActualiserMenus();
    // The added 2 is the separator and the setting, which are created even when there is no entry:
    // 3 databases with 5 to show make 5 items, an empty list makes 2.
    EXPECT_EQ(FReouvrir->Count(), c.Entrees + 2) << c.Nombre << " " << c.AAfficher;
  }
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, MissingFilesAreListedByTheirPathAndHiddenUnlessAsked)
{
  Absentes = {"/bases/B1.bvn", "/bases/B3.bvn"};
  Preparer(0);
  FGestion->ActualiserMenus();
  // Without a date the caption is the bare path, with no "date: " prefix. The item keeps its place
  // at index 1 and is merely hidden, so positions in the menu still match positions in the list.
  EXPECT_EQ(FReouvrir->Items(1)->GetCaption(), "/bases/B1.bvn");
  EXPECT_FALSE(FReouvrir->Items(1)->GetVisible());
  EXPECT_EQ(Visibles(FReouvrir), "01/02/2026: /bases/B0.bvn / 01/02/2026: /bases/B2.bvn / 01/02/2026: /bases/B4.bvn / | / Paramétrage...");
  // The same files are missing, but the option now keeps B1 and B3 in view, in list order and
  // still without a date.
  Preparer(ODBO_AfficherBasesAbsentes);
  FGestion->ActualiserMenus();
  EXPECT_EQ(Visibles(FPopup->Items()),
            "01/02/2026: /bases/B0.bvn / /bases/B1.bvn / 01/02/2026: /bases/B2.bvn / /bases/B3.bvn / 01/02/2026: /bases/B4.bvn / | / "
            "Paramétrage...");
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, WhenEveryListedFileIsMissingTheSeparatorIsHidden)
{
  for (int i = 0; i < 5; ++i)
    Absentes.insert("/bases/B" + std::to_string(i) + ".bvn");  // B5 exists but is not shown
  // Without the option the five entries are hidden; with it they are visible. The separator has to
  // be hidden in both cases, since it depends on a present file among those shown and not on a
  // visible entry.
  for (int32_t LOptions : {0, ODBO_AfficherBasesAbsentes}) {
    Preparer(LOptions);
    FGestion->ActualiserMenus();
    ASSERT_EQ(FReouvrir->Count(), 7);
    EXPECT_FALSE(FReouvrir->Items(5)->GetVisible()) << LOptions;
    EXPECT_FALSE(FPopup->Items()->Items(5)->GetVisible()) << LOptions;
  }
  // As the manager leaves them (a shown menu re-thinks its lines itself).
  std::string LVisibles;
  // These are the items from the last pass of the loop, made with the option on, which is why the
  // five missing files appear in the text while the separator does not.
  for (int i = 0; i < FReouvrir->Count(); ++i)
    if (FReouvrir->Items(i)->GetVisible())
      LVisibles +=
        (LVisibles.empty() ? "" : " / ") + (FReouvrir->Items(i)->IsLine() ? std::string("|") : FReouvrir->Items(i)->GetCaption());
  EXPECT_EQ(LVisibles, "/bases/B0.bvn / /bases/B1.bvn / /bases/B2.bvn / /bases/B3.bvn / /bases/B4.bvn / Paramétrage...");
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, AnEntryNamesItsDatabaseAndItsClickGoesToTheHandler)
{
  TListeEssai* LListe = Preparer(0);
  FGestion->ActualiserMenus();
  // The same lookup serves both menus, from the clicked item alone.
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(FReouvrir->Items(2)), "/bases/B2.bvn");
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(FPopup->Items()->Items(4)), "/bases/B4.bvn");
  // Neither the separator, the setting, another item nor nothing names a database.
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(FReouvrir->Items(5)), "");
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(FReouvrir->Items(6)), "");
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(FFichier), "");
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(nullptr), "");
  // The list moved since the menus were made: the entry still opens the database it shows.
  LListe->Chemins.erase(LListe->Chemins.begin());
  // With B0 erased, position 2 of the list is now B3. The answer is still B2, so the path has to
  // be fixed when the item is made and not looked up again through its tag.
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(FReouvrir->Items(2)), "/bases/B2.bvn");
  EXPECT_EQ(FReouvrir->Items(2)->GetCaption(), "01/02/2026: /bases/B2.bvn");
  FReouvrir->Items(3)->Click();
  FReouvrir->Items(5)->Click();
  // Two items were clicked but one event is expected: the separator has no handler. The size is
  // asserted first because the next line reads element 0.
  ASSERT_EQ(FClics.Emetteurs.size(), 1u);
  // The sender is the menu item itself, which is what a handler needs in order to ask
  // GetBaseDuMenuReouvrir for the path.
  EXPECT_EQ(FClics.Emetteurs[0], FReouvrir->Items(3));
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, ABlockedManagerLeavesItsMenusUntouched)
{
  TListeEssai* LListe = Preparer(0);
  FGestion->ActualiserMenus();
  TMenuItem* LPremiere = FReouvrir->Items(0);
  FGestion->BloquerActualisation(true);
  EXPECT_TRUE(FGestion->GetActualisationBloquee());
  // The list shrinks to two while the manager is blocked, so a refresh that got through would show
  // up as a count of 4.
  LListe->Chemins.resize(2);
  FGestion->ActualiserMenus();
  EXPECT_EQ(FReouvrir->Count(), 7);
  // Comparing the pointer is stricter than comparing the count: it also fails if the items were
  // destroyed and made again with the same contents.
  EXPECT_EQ(FReouvrir->Items(0), LPremiere);
  EXPECT_EQ(FGestion->GetBaseDuMenuReouvrir(LPremiere), "/bases/B0.bvn");
  FGestion->BloquerActualisation(false);
  FGestion->ActualiserMenus();
  // Two entries, the separator and the setting: the refresh after unblocking takes in the change
  // made during the block.
  EXPECT_EQ(FReouvrir->Count(), 4);
  EXPECT_EQ(FPopup->Items()->Count(), 4);
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, TheSettingAsksTheNumberAndHandsANewOneToTheList)
{
  TListeEssai* LListe = Preparer(0, 10, 4);
  FGestion->ActualiserMenus();
  struct Cas
  {
    bool Valide;
    int32_t Reponse;
    std::vector<int32_t> Reglages;
  };
  // The handler writes 8 in both cases. Only the one that returns true may pass it on to the list;
  // a refused answer leaves Reglages empty.
  for (const Cas& c : {Cas{true, 8, {8}}, Cas{false, 8, {}}}) {
    // One list serves both cases, so the request recorded by the first has to be removed before
    // the second.
    LListe->Reglages.clear();
    // Starting at -1 makes the checks on 4 and 20 fail if the click never reaches the handler.
    int32_t LCourant = -1, LMaximum = -1;
    // The first parameter works both ways: it brings the number currently shown and takes the
    // answer away. The return value tells whether that answer was accepted.
    FGestion->SetSaisieNombre([&](int32_t& ANombre, int32_t AMaximum) {
      LCourant = ANombre;
      LMaximum = AMaximum;
      ANombre = c.Reponse;
      return c.Valide;
    });
    // The setting is the last item of the menu, here index 5 after four entries and the separator.
    FPopup->Items()->Items(FPopup->Items()->Count() - 1)->Click();
    EXPECT_EQ(LCourant, 4);
    EXPECT_EQ(LMaximum, 20);
    EXPECT_EQ(LListe->Reglages, c.Reglages);
  }
  // A click on the setting must not reach the handler meant for the databases.
  EXPECT_TRUE(FClics.Emetteurs.empty());
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, AMenuFreedFirstIsForgotten)
{
  Preparer(0);
  FGestion->ActualiserMenus();
  FPopup->Free();
  FPopup = nullptr;
  // The popup no longer exists: the manager must have dropped it and go on filling the submenu
  // alone.
  FGestion->ActualiserMenus();
  EXPECT_EQ(FReouvrir->Count(), 7);
  // The item is taken out of its parent before it is freed, so that the "Fichier" menu does not
  // keep it.
  FFichier->Remove(FReouvrir);
  FReouvrir->Free();
  // Neither menu is left. There is nothing to compare; the call only has to return without
  // touching the freed items.
  FGestion->ActualiserMenus();
}

TEST_F(GestionMenuDernieresBasesOuvertesTest, WithoutAListOnlyTheSettingRemains)
{
  // Covers three absences at once: no list, a null item beside a real one, and a null popup.
  FGestion.reset(::Creer<TGestionMenuDernieresBasesOuvertes>(std::unique_ptr<TListeDernieresBasesOuvertes>(),
                                                             std::vector<TMenuItem*>{FReouvrir, nullptr}, std::vector<TPopupMenu*>{nullptr},
                                                             0, TNotifyEvent()));
  FGestion->ActualiserMenus();
  EXPECT_EQ(Visibles(FReouvrir), "Paramétrage...");
  // There is no list to take the numbers from, and the call only has to return.
  FGestion->ParametrerNombreBases();
}

class DialogueNombreBasesTest : public FicheEssai
{};

TEST_F(DialogueNombreBasesTest, TheSettingOpensTheCountDialogOnTheListsNumbers)
{
  auto LListe = std::make_unique<TListeEssai>();
  LListe->Visibles = 3;
  LListe->Maximum = 6;
  TListeEssai* LVue = LListe.get();
  TObjetPossede<TGestionMenuDernieresBasesOuvertes> LGestion(::Creer<TGestionMenuDernieresBasesOuvertes>(
    std::move(LListe), std::vector<TMenuItem*>{}, std::vector<TPopupMenu*>{}, 0, TNotifyEvent()));
  // The answer is prepared before ParametrerNombreBases is called, because that call does not
  // return until the dialog is closed.
  PendantDialogueModal<TFicheNombreBases>([&](TFicheNombreBases* d) {
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "6"}), d->ComboNombreBases()->GetItems());
    // Row i stands for the number i + 1: the 3 currently shown selects row 2, and choosing row 4
    // below hands 5 to the list.
    EXPECT_EQ(2, d->ComboNombreBases()->GetItemIndex());
    d->ComboNombreBases()->ChoisirDepuisListe(4);
    d->BtnValider()->Click();
  });
  LGestion->ParametrerNombreBases();
  EXPECT_EQ(LVue->Reglages, std::vector<int32_t>{5});
  PendantDialogueModal<TFicheNombreBases>([&](TFicheNombreBases* d) {
    d->ComboNombreBases()->ChoisirDepuisListe(0);
    d->BtnAnnuler()->Click();
  });
  LGestion->ParametrerNombreBases();
  // Cancelling after choosing row 0 adds nothing: the single 5 from the first dialog is still the
  // only request.
  EXPECT_EQ(LVue->Reglages, std::vector<int32_t>{5});
}

// The server's base service as the adapter reads it: three recent bases, four shown, ten kept.
class TServiceBasesEssai : public TObjetInterfacable, public IServiceASFichierBase
{
  VN_CLASSE(TServiceBasesEssai, TObjetInterfacable, IServiceASFichierBase)
public:
  void GetInfos(TypeInfosBaseChargee&, TypeInfosDernieresBasesOuvertesAS& ADernieres) override
  {
    // The numbers 4, 10 and 3 all differ, so an adapter that mixed up two of them would fail the
    // test.
    ADernieres.MaxBasesOuvertesVisibles = 4;
    ADernieres.MaxBasesOuvertesMemorisees = 10;
    ADernieres.DernieresBasesOuvertes = {"/srv/A.bvn", "/srv/B.bvn", "/srv/C.bvn"};
  }
  void ChargerBase(const std::string&, const std::string&, bool, bool, std::string&) override {}
  void FermerBase() override {}
  void EnregistrerBase() override {}
  void EnregistrerBaseSous(const std::string&) override {}
  std::vector<uint8_t> CreerCopieDeLaBase() override { return {}; }
  void SetMaxDernieresBasesOuvertesVisibles(int32_t ANombre) override { Reglages.push_back(ANombre); }
  void DechiffrerArchiveBase(const std::string&, const std::string&) override {}
  std::vector<int32_t> Reglages;
};

class TFournisseurBasesEssai : public TObjetInterfacable, public IFournisseurInfosFichier
{
  VN_CLASSE(TFournisseurBasesEssai, TObjetInterfacable, IFournisseurInfosFichier)
public:
  std::string GetExtension() override { return ".bvn"; }
  TypeDefinitionsFiltre GetDefinitionsFiltre(bool) override { return {}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchives() override { return {}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchivesLocales() override { return {}; }
};

TEST(ListeDernieresBasesOuvertesASTest, TheListOfTheServersAdapterGivesItsBasesAndPassesTheNumberShownToTheServer)
{
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TServiceBasesEssai> LService(Creer<TServiceBasesEssai>());
  IPtr<TServeurEssai> LServeur(Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                    ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
                                                    nullptr));
  // The service is registered under its interface identifier, and the cast selects that interface
  // among the bases of the double.
  LServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(LService.get()));
  // The created object is not kept here; it is fetched back from the server on the next line.
  Creer<TGestionASFichierBase>(LServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurBasesEssai>()));
  TGestionASFichierBase* LBase = LServeur->Get_<TGestionASFichierBase>();
  ASSERT_NE(LBase, nullptr);
  LBase->Actualiser();
  EXPECT_EQ(CreerListeDernieresBasesOuvertes(nullptr), nullptr);
  std::unique_ptr<TListeDernieresBasesOuvertes> LListe = CreerListeDernieresBasesOuvertes(LBase);
  EXPECT_EQ(LListe->GetNombreBasesVisibles(), 4);
  EXPECT_EQ(LListe->GetNombreMaxBasesMemorisees(), 10);
  EXPECT_EQ(LListe->NombreBases(), 3);
  EXPECT_EQ(LListe->CheminBase(1), "/srv/B.bvn");
  // Index 3 is one past the last of the three paths and answers an empty string, as the list
  // double does.
  EXPECT_EQ(LListe->CheminBase(3), "");
  LListe->SetNombreBasesVisibles(7);
  EXPECT_EQ(LService->Reglages, std::vector<int32_t>{7});
  // The list was made on LBase, which is reached through the server, so it is released before the
  // server; the deferred work is emptied last.
  LListe.reset();
  LServeur = nullptr;
  LTraitements->Vider();
}

TEST(DateCourteFichierTest, AnExistingFileGivesItsShortDateAMissingOneNothing)
{
  // mkdtemp overwrites the six X in place with the name it chose, so the string must be
  // modifiable, and afterwards it holds the real folder.
  std::string LModele = (fs::temp_directory_path() / "datebaseXXXXXX").string();
  ASSERT_NE(mkdtemp(LModele.data()), nullptr);
  const fs::path LFichier = fs::path(LModele) / "B.bvn";
  // The unnamed stream is closed at the end of the statement, so the file is complete before its
  // date is read.
  std::ofstream(LFichier) << "base";
  // dd/mm/yyyy, digit for digit.
  const std::string LDate = DateCourteFichier(LFichier.string());
  // A 0 stands for one digit and a slash for itself: "14/03/2026" fits, "14-03-2026" fails at
  // index 2. The form is checked and not the value, which depends on the day of the run.
  constexpr std::string_view LForme = "00/00/0000";
  // The length is compared first and the loop stops at the first mismatch, so LDate is never read
  // past its end. The cast to unsigned char below is needed because isdigit is undefined for
  // negative values.
  bool LConforme = LDate.size() == LForme.size();
  for (size_t I = 0; LConforme && I < LForme.size(); ++I)
    LConforme = LForme[I] == '/' ? LDate[I] == '/' : std::isdigit(static_cast<unsigned char>(LDate[I])) != 0;
  EXPECT_TRUE(LConforme) << LDate;
  EXPECT_EQ(DateCourteFichier((fs::path(LModele) / "absent.bvn").string()), "");
  EXPECT_EQ(DateCourteFichier(LModele), "");  // a folder is no database
  EXPECT_EQ(DateCourteFichier(""), "");
  fs::remove_all(LModele);
}
}  // namespace
