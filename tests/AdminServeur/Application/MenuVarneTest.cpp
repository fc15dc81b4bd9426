/*
 * Checks when the internal menu is shown and in what order it is filled, by running TMenuVarne
 * against a registry value that the tests write. The fixture starts from a forgotten visibility,
 * the registry option switched on and an empty menu item, and puts the option back at the end. The
 * switch has to be written before the first visibility query, because the answer is kept until
 * OublierVisibiliteMenuVarne is called. The filled menu is compared as one line of captions, and a
 * watching component counts the actions that are freed.
 */
#include "AdminServeur/Application/MenuVarne.h"
#include "AdminServeur/Application/MenuVarneEssais.h"

#include <gtest/gtest.h>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/CommunProduits/Parametres/OutilsTestsParametres.h"

namespace
{
// Counts the freeing of the actions it watches.
class TTemoinLiberation : public TComponent
{
  VN_CLASSE(TTemoinLiberation, TComponent)
public:
  // The watched component is not owned: FreeNotification only asks it to announce its destruction
  // to this object through Notification.
  void Surveiller(TComponent* AComponent) { AComponent->FreeNotification(this); }
  int Liberations = 0;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override
  {
    TComponent::Notification(AComponent, AOperation);
    // The witness owns no component in these tests, so an opRemove comes from a watched action.
    if (AOperation == TOperation::opRemove)
      ++Liberations;
  }
};

class MenuVarne : public TestParametres
{
protected:
  void SetUp() override
  {
    TestParametres::SetUp();
    // The option is global to the process; without this copy, a test that clears it would change
    // the tests that run after it.
    FOption = GOptionsCommunProduits.VerifRegistreMenuVarne;
    GOptionsCommunProduits.VerifRegistreMenuVarne = true;
    OublierVisibiliteMenuVarne();
    FMenu = Creer<TPopupMenu>();
    FInterne = Creer<TMenuItem>(FMenu);
    FMenu->Items()->Add(FInterne);
  }
  void TearDown() override
  {
    // FMenu is null when a test has already freed it. FInterne is owned by the menu and goes with
    // it.
    if (FMenu)
      FMenu->Free();
    GOptionsCommunProduits.VerifRegistreMenuVarne = FOption;
    OublierVisibiliteMenuVarne();
    TestParametres::TearDown();
  }
  // A failed ASSERT_EQ returns from this helper only: the test is marked as failed but its caller
  // goes on.
  static void EcrireInterrupteur(const std::vector<uint8_t>& AValeur)
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefUsageInterne, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireValeur(ValeurConfigMenuVarne, REG_BINARY, AValeur), ERROR_SUCCESS);
  }
  static std::vector<uint8_t> Clair(const std::string& ATexte) { return std::vector<uint8_t>(ATexte.begin(), ATexte.end()); }
  // Joins the captions in menu order, so that one comparison checks presence, order and
  // separators; a separator appears as its caption "-".
  std::string Plan() const
  {
    std::string s;
    for (int i = 0; i < FInterne->Count(); ++i)
      s += (s.empty() ? "" : " / ") + FInterne->Items(i)->GetCaption();
    return s;
  }
  // AModifiable chooses the source of the environment; the tests expect the three environment
  // entries only with seVariableEnvironnement.
  static IPtr<IInformationApplication> Information(bool AModifiable)
  {
    return Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE,
                                                      AModifiable ? seVariableEnvironnement : seAucune);
  }

  bool FOption = true;
  TPopupMenu* FMenu = nullptr;
  TMenuItem* FInterne = nullptr;
};
}  // namespace

TEST_F(MenuVarne, InterrupteurDuRegistre)
{
  struct Cas
  {
    const char* Nom;
    bool Ecrire;
    std::vector<uint8_t> Valeur;
    bool Visible;
  };
  const std::vector<Cas> LCas = {
    {"sans valeur", false, {}, false},
    {"marqueur et contenu", true, OffusquerOctets(Clair("VN1")), true},
    {"marqueur seul", true, OffusquerOctets(Clair("VN")), false},
    {"autre marqueur", true, OffusquerOctets(Clair("XY1")), false},
    {"en clair", true, Clair("VN1"), false},
    {"tronquée", true, {1, 2, 3}, false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    if (c.Ecrire)
      EcrireInterrupteur(c.Valeur);
    // Without this, each row would get the answer kept from the row before.
    OublierVisibiliteMenuVarne();
    EXPECT_EQ(TMenuVarne::EstVisible(), c.Visible);
  }
  // Read once per process: a later change of the value is not seen.
  EcrireInterrupteur(OffusquerOctets(Clair("VN1")));
  // The last row left false as the kept answer, although the value just written would give true.
  EXPECT_FALSE(TMenuVarne::EstVisible());
}

TEST_F(MenuVarne, SansOptionLeMenuEstRempliPartout)
{
  GOptionsCommunProduits.VerifRegistreMenuVarne = false;
  EXPECT_TRUE(TMenuVarne::Configurer(FInterne, Information(true), {}));
  EXPECT_EQ(Plan(), "Environnement Développement / Environnement PréProduction / Environnement Production");
}

TEST_F(MenuVarne, AvecOptionSansValeurRienNEstAjoute)
{
  TTemoinLiberation LTemoin;
  // No owner is given, so it is up to Configurer to free the action when it adds nothing.
  auto* LAction = Creer<TActionMenuVarne>("Vider le cache");
  LTemoin.Surveiller(LAction);
  EXPECT_FALSE(TMenuVarne::Configurer(FInterne, Information(true), {LAction}));
  EXPECT_EQ(FInterne->Count(), 0);
  // The handed actions do not leak.
  EXPECT_EQ(LTemoin.Liberations, 1);
}

TEST_F(MenuVarne, OrdreDesInsertions)
{
  EcrireInterrupteur(OffusquerOctets(Clair("VN1")));
  struct Cas
  {
    bool Existants, Modifiable;
    int Actions;
    std::string Attendu;
  };
  // A separator precedes the actions when there are some, and another precedes the existing
  // entries when there are some, even at the top of the menu: with no environment and no action,
  // "Ancien" still gives "- / Ancien".
  const std::vector<Cas> LCas = {
    {true, true, 2, "Environnement Développement / Environnement PréProduction / Environnement Production / - / a1 / a2 / - / Ancien"},
    {true, false, 2, "- / a1 / a2 / - / Ancien"},
    {false, false, 1, "- / a1"},
    {false, true, 0, "Environnement Développement / Environnement PréProduction / Environnement Production"},
    {true, false, 0, "- / Ancien"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Attendu);
    FInterne->Clear();
    if (c.Existants) {
      auto* LAncien = Creer<TMenuItem>(FInterne);
      LAncien->SetCaption("Ancien");
      FInterne->Add(LAncien);
    }
    std::vector<TActionMenuVarne*> LActions;
    for (int i = 1; i <= c.Actions; ++i)
      LActions.push_back(Creer<TActionMenuVarne>("a" + std::to_string(i)));
    EXPECT_TRUE(TMenuVarne::Configurer(FInterne, Information(c.Modifiable), LActions));
    EXPECT_EQ(Plan(), c.Attendu);
  }
}

TEST_F(MenuVarne, LiberationDuMenuLibereSesActions)
{
  EcrireInterrupteur(OffusquerOctets(Clair("VN1")));
  TTemoinLiberation LTemoin;
  auto* LA = Creer<TActionMenuVarne>("a");
  auto* LB = Creer<TActionMenuVarne>("b");
  LTemoin.Surveiller(LA);
  LTemoin.Surveiller(LB);
  ASSERT_TRUE(TMenuVarne::Configurer(FInterne, Information(true), {LA, LB}));
  // The environments take positions 0 to 2 and the separator position 3, so the first handed
  // action is at 4.
  EXPECT_EQ(dynamic_cast<TMenuItemVarne*>(FInterne->Items(4))->GetAction(), LA);
  // The environment entries carry actions that Configurer made itself; these three and the two
  // handed ones make the five expected frees.
  for (int i = 0; i < 3; ++i)
    LTemoin.Surveiller(FInterne->Items(i)->GetAction());
  FMenu->Free();
  // Keeps TearDown from freeing the menu a second time.
  FMenu = nullptr;
  EXPECT_EQ(LTemoin.Liberations, 5);
}

TEST_F(MenuVarne, LEnvironnementCourantEstCoche)
{
  IPtr<IInformationApplication> LInfo = Information(true);
  LInfo->SetEnvironnement(ED_PreProduction);
  GOptionsCommunProduits.VerifRegistreMenuVarne = false;
  ASSERT_TRUE(TMenuVarne::Configurer(FInterne, LInfo, {}));
  // Gives one character per entry, x when checked. Each action is updated first, because its check
  // follows the environment only at an update.
  auto Coches = [this] {
    std::string s;
    for (int i = 0; i < FInterne->Count(); ++i) {
      auto* a = static_cast<TCustomAction*>(FInterne->Items(i)->GetAction());
      (void)a->Update();
      s += a->GetChecked() ? "x" : ".";
    }
    return s;
  };
  EXPECT_EQ(Coches(), ".x.");
  // Choosing the development environment moves the check at the next update.
  (void)FInterne->Items(0)->GetAction()->Execute();
  EXPECT_EQ(LInfo->GetEnvironnement(), ED_Developpement);
  EXPECT_EQ(Coches(), "x..");
}
