/*
 * Checks how the console's configuration menu depends on the entity selected in the server bar.
 * The fixture hangs the module on a menu item, runs the visibility pass and then the action
 * updates, and the tests read the state of the actions or the visible captions. One test goes
 * through the kinds of entity, the other follows an action added to the console's own sector until
 * the visibility pass hides it.
 */
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "tests/AdminServeur/Application/EssaisMenus.h"

using menus_essai::Visibles;

namespace
{
// An entity of the server bar of a given kind (1 remote-servers list, 2 remote server, 3 local server).
class TEntiteGenreEssai : public TEntiteAdministrable
{
  VN_CLASSE(TEntiteGenreEssai, TEntiteAdministrable)
public:
  // The kind and the local flag are given separately, so a test can pair them as it likes.
  TEntiteGenreEssai(uint8_t AGenre, bool ALocal) : TEntiteAdministrable(nullptr, nullptr, "Serveur", "Serveur64"), FGenre(AGenre)
  {
    SetLocal(ALocal);
  }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override { return nullptr; }
  void SetVerrouille(bool A) override { SetVerrouilleChamp(A); }
  uint8_t GetGenre() override { return FGenre; }
  bool EstConnecte() override { return true; }
  std::string GetMessageHTML() override { return {}; }
  bool Deverrouiller() override { return true; }

private:
  uint8_t FGenre;
};

class GestionMenuConfigurationAdminServeur : public testing::Test
{
protected:
  void SetUp() override
  {
    FMenu = Creer<TPopupMenu>();
    FConfiguration = Creer<TMenuItem>(FMenu);
    FMenu->Items()->Add(FConfiguration);
  }
  void TearDown() override
  {
    // The module goes before the menu it was attached to; FConfiguration has FMenu as its owner
    // and is freed with it.
    if (FModule)
      FModule->Free();
    FMenu->Free();
  }
  void CreerModule(TEntiteAdministrable* AEntite)
  {
    if (FModule)
      FModule->Free();
    FModule = Creer<TGestionMenuConfigurationAdminServeur>(nullptr, AEntite, nullptr, nullptr);
    FModule->AffecterMenuConfiguration(FConfiguration);
    // The order matters: the update handlers run after the visibility pass and have the last word
    // on what the entity offers.
    FModule->MettreAJourVisibiliteActions();
    FModule->ActionsMenuConfiguration()->UpdateActions();
  }

  TPopupMenu* FMenu = nullptr;
  TMenuItem* FConfiguration = nullptr;
  TGestionMenuConfigurationAdminServeur* FModule = nullptr;
};
}  // namespace

TEST_F(GestionMenuConfigurationAdminServeur, VisibiliteSelonLEntite)
{
  struct Cas
  {
    const char* Nom;
    uint8_t Genre;  // 0: no entity
    bool Local;
    bool Commandes;  // HTTP clients, Windows settings, configuration files
    TypeAffichagesConfigAdminWindows Affichages;
  };
  // Commandes follows Local in these rows, but Affichages does not: kinds 3 and 1 are both local,
  // yet only 3 has cawServices besides cawServeurHttp.
  const Cas LCas[] = {
    {"sans entité", 0, false, false, {}},
    {"serveur distant", 2, false, false, {cawServices}},
    {"serveur local", 3, true, true, {cawServeurHttp, cawServices}},
    {"liste des serveurs distants", 1, true, true, {cawServeurHttp}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Kind 0 gives a null pointer, so the module is also built with no entity at all.
    IPtr<TEntiteGenreEssai> LEntite = c.Genre ? Creer<TEntiteGenreEssai>(c.Genre, c.Local) : nullptr;
    CreerModule(LEntite.get());
    EXPECT_EQ(FModule->GetEntite(), LEntite.get());
    EXPECT_EQ(AffichagesConfigAdminWindowsEntite(LEntite.get()), c.Affichages);
    EXPECT_EQ(FModule->Action_ConfigClientsHttp->GetVisible(), c.Commandes);
    EXPECT_EQ(FModule->Action_AdministrerParametresWindows->GetVisible(), c.Commandes);
    EXPECT_EQ(FModule->Action_AccederFichiersConfiguration->GetVisible(), c.Commandes);
    // Never in the console: the mail profiles, the diagnostic, the holiday file, the database.
    EXPECT_FALSE(FModule->Action_GestionProfilMessagerie->GetVisible());
    EXPECT_FALSE(FModule->Action_TesterPerformancesConnexion->GetVisible());
    EXPECT_FALSE(FModule->Action_MettreAJourFichierVacances->GetVisible());
    EXPECT_FALSE(FModule->Action_AProposDeLaBase->GetVisible());
    EXPECT_TRUE(FModule->Action_APropos->GetVisible());
    // Freed inside the loop because LEntite is released at the end of the turn and the module was
    // given its bare pointer. The null then keeps CreerModule and TearDown from freeing it twice.
    FModule->Free();
    FModule = nullptr;
  }
}

TEST_F(GestionMenuConfigurationAdminServeur, SecteurDeLaConsoleApresLePremierSecteur)
{
  CreerModule(nullptr);
  auto* LServeurs = Creer<TAction>(FModule);
  LServeurs->SetCaption("Serveurs");
  auto* LTuto = Creer<TAction>(FModule);
  LTuto->SetCaption("Tutoriel");
  auto* LVarne = Creer<TAction>(FModule);
  LVarne->SetCaption("Varne");
  // Added in another order than the one expected below: the sector sets the place, so Varne comes
  // out first although it is added second.
  FModule->AjouterActionConfiguration(SecteurConfigurationTuto, LTuto, aLaFin);
  FModule->AjouterActionConfiguration(SecteurConfigurationVarne1, LVarne, aLaFin);
  FModule->AjouterActionConfiguration(SecteurConfigurationComplement, LServeurs, aLaFin);
  EXPECT_EQ(Visibles(FConfiguration), "Varne / | / Serveurs / | / Tutoriel / | / A propos ...");
  // The main window's visibility pass empties the console's sector; the update handlers then
  // hide again what the entity does not offer.
  FModule->MettreAJourVisibiliteActions();
  FModule->MettreAJourMenuConfiguration();
  FModule->ActionsMenuConfiguration()->UpdateActions();
  // Serveurs goes together with its separator, so no double bar is left between Varne and
  // Tutoriel.
  EXPECT_EQ(Visibles(FConfiguration), "Varne / | / Tutoriel / | / A propos ...");
  // The displays can also be set directly, here on a module built without an entity.
  FModule->SetAffichagesConfigAdminWindows({cawServices});
  EXPECT_EQ(FModule->GetAffichagesConfigAdminWindows(), TypeAffichagesConfigAdminWindows{cawServices});
}
