/*
 * Exercises a menu described as a tree of sectors that hold actions, and the hiding of needless
 * separator lines. Sectors are declared first, actions are added to them, and a generation then
 * writes items and lines under the top item; Plan reads the result back as one string. Tests
 * change the structure, generate again and compare, which shows what is kept, moved or removed.
 * The last tests leave the fixture aside and check the lines alone, through a form's idle update
 * and by direct calls.
 */
#include "AdminServeur/Application/StructureMenu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
class StructureMenu : public testing::Test
{
protected:
  void SetUp() override
  {
    FMenu = Creer<TPopupMenu>();
    // The top item is made with the menu as its owner and goes with it, so TearDown frees the menu
    // alone.
    FHaut = Creer<TMenuItem>(FMenu);
    FHaut->SetCaption("Configuration");
    FMenu->Items()->Add(FHaut);
    FActions = Creer<TActionList>();
    FStructure = Creer<TStructureMenu>();
  }
  void TearDown() override
  {
    FStructure->Free();
    FMenu->Free();
    FActions->Free();
  }
  // The action belongs to FActions, which frees it. Its rank there is the order of creation, which
  // one test relies on to find an action again.
  TAction* Action(const std::string& ACaption)
  {
    auto* a = Creer<TAction>(FActions);
    a->SetCaption(ACaption);
    a->SetActionList(FActions);
    return a;
  }
  // Returns the rank of the new element, or -1 when the sector is unknown; the action is created
  // even then.
  int Ajouter(const std::string& ASecteur, const std::string& ACaption, TypePositionDansSecteur APosition = aLaSuite)
  {
    return FStructure->AjouterActionMenu(ASecteur, Action(ACaption), APosition);
  }
  // The captions under the top item, "|" for a separator, hidden items in parentheses.
  std::string Plan() const
  {
    // A hidden line reads "(|)": "b1 (|) (c1)" is a visible command followed by a hidden line and
    // a hidden command.
    std::string s;
    for (int i = 0; i < FHaut->Count(); ++i) {
      const TMenuItem* e = FHaut->Items(i);
      std::string c = e->IsLine() ? "|" : e->GetCaption();
      s += (s.empty() ? "" : " ") + (e->GetVisible() ? c : "(" + c + ")");
    }
    return s;
  }
  // RangSecteurs gives indexes into Secteurs in the order of the walk, which is not the order of
  // declaration.
  std::string OrdreSecteurs() const
  {
    std::string s;
    for (int r : FStructure->RangSecteurs())
      s += (s.empty() ? "" : " ") + FStructure->Secteurs()[static_cast<size_t>(r)].libelle;
    return s;
  }
  void Generer(const std::string& ASecteur = "") { FStructure->MettreAJourMenu(FHaut, ASecteur); }
  // Sectors A > {B > {D}, C}, declared B and C first.
  void DeclarerABDC()
  {
    // Declared as A, B, C, D but walked as A, B, D, C: D comes last in the declarations and still
    // goes under B, ahead of C.
    FStructure->AjouterSecteurs("A", {"B", "C"});
    FStructure->AjouterSecteurs("B", {"D"});
  }

public:
  // Public because the tests are classes derived from the fixture, and C++ does not let them take
  // the address of a protected member through the fixture's name. An action absent from the map
  // keeps its visibility.
  void MiseAJourVisibilite(TBasicAction* AAction, bool& ATraite)
  {
    if (auto it = FVisibilites.find(AAction); it != FVisibilites.end())
      static_cast<TAction*>(AAction)->SetVisible(it->second);
    ATraite = true;
  }


protected:
  std::map<TBasicAction*, bool> FVisibilites;
  TPopupMenu* FMenu = nullptr;
  TMenuItem* FHaut = nullptr;
  TActionList* FActions = nullptr;
  TStructureMenu* FStructure = nullptr;
};

TEST_F(StructureMenu, UnSousSecteurDeclareEnSuiteSeRangeSousSonPere)
{
  DeclarerABDC();
  EXPECT_EQ(OrdreSecteurs(), "A B D C");
  // The parent is stored as an index into Secteurs, hence the comparison of two indexes.
  EXPECT_EQ(FStructure->Secteurs()[static_cast<size_t>(FStructure->IndiceSecteur("D"))].pere, FStructure->IndiceSecteur("B"));
  // Names compare without case; C's element, added first, still comes last.
  Ajouter("c", "c1");
  Ajouter("b", "b1");
  Ajouter("D", "d1");
  Generer();
  EXPECT_EQ(Plan(), "b1 | d1 | c1");
  // An element of a sub-sector added earlier stays before the later ones of its parent, with
  // no line between them: the parent encloses it.
  Ajouter("B", "b2", aLaFin);
  Generer();
  EXPECT_EQ(Plan(), "b1 | d1 b2 | c1");
  // A sector already placed keeps its place and its parent.
  FStructure->AjouterSecteurs("C", {"B"});
  EXPECT_EQ(OrdreSecteurs(), "A B D C");
  EXPECT_EQ(FStructure->Secteurs()[static_cast<size_t>(FStructure->IndiceSecteur("B"))].pere, FStructure->IndiceSecteur("A"));
}

TEST_F(StructureMenu, PositionsDansLeSecteur)
{
  struct Cas
  {
    std::vector<std::pair<TypePositionDansSecteur, std::string>> Ajouts;
    std::string Attendu;
  };
  // In the first case, f1 and f2 form the end group, s goes before that group, and a goes before
  // everything: "a s f1 f2". Repeated additions at the start come out reversed, as "y x" shows.
  const std::vector<Cas> LCas = {
    {{{aLaFin, "f1"}, {aLaFin, "f2"}, {aLaSuite, "s"}, {auDebut, "a"}}, "a s f1 f2"},
    {{{aLaSuite, "x"}, {aLaSuite, "y"}, {aLaFin, "z"}}, "x y z"},
    {{{auDebut, "x"}, {auDebut, "y"}}, "y x"},
    {{{aLaFin, "f"}, {aLaSuite, "s"}, {aLaSuite, "t"}, {aLaFin, "g"}}, "s t f g"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Attendu);
    FStructure->Free();
    // Each case has a new structure but the same top item, so the items of the previous case must
    // be gone after the generation.
    FStructure = Creer<TStructureMenu>();
    FStructure->AjouterSecteurs("Racine", {"S", "Suivant"});
    // The neighbouring sector is filled first; additions at the end of S must still stay before
    // its line.
    Ajouter("Suivant", "n");
    for (const auto& [LPosition, LCaption] : c.Ajouts)
      Ajouter("S", LCaption, LPosition);
    Generer();
    EXPECT_EQ(Plan(), c.Attendu + " | n");
  }
}

TEST_F(StructureMenu, LesItemsSurviventAuxRegenerations)
{
  DeclarerABDC();
  Ajouter("B", "b1");
  Ajouter("C", "c1");
  Generer();
  // Keeps the addresses of b1, the line and c1, to tell items that were moved from items that were
  // made again.
  std::vector<TMenuItem*> LAvant{FHaut->Items(0), FHaut->Items(1), FHaut->Items(2)};
  // Inserted first after creation: the former items are the same objects.
  Ajouter("B", "b0", auDebut);
  Generer();
  ASSERT_EQ(Plan(), "b0 b1 | c1");
  // With b0 inserted in front, each former item is found one place further on, the line included.
  EXPECT_EQ(FHaut->Items(1), LAvant[0]);
  EXPECT_EQ(FHaut->Items(2), LAvant[1]);
  EXPECT_EQ(FHaut->Items(3), LAvant[2]);
  Generer();
  EXPECT_EQ(Plan(), "b0 b1 | c1");
  EXPECT_EQ(FHaut->Items(3), LAvant[2]);
  // The items follow their actions.
  static_cast<TAction*>(FActions->Actions(1))->SetCaption("c1 bis");
  // Read without a new generation: the caption reaches the item through its action.
  EXPECT_EQ(Plan(), "b0 b1 | c1 bis");
}

TEST_F(StructureMenu, SecteurSansSeparateur)
{
  DeclarerABDC();
  Ajouter("B", "b1");
  Ajouter("D", "d1");
  Ajouter("C", "c1");
  Generer();
  ASSERT_EQ(Plan(), "b1 | d1 | c1");
  // In "b1 | d1 | c1" the items are numbered from 0, so 3 is the line before c1.
  TMenuItem* LSeparateurDeC = FHaut->Items(3);
  FStructure->SetSeparateur("c", false);
  // An unknown sector is ignored and leaves the others as they are.
  FStructure->SetSeparateur("Inconnu", false);
  Generer();
  EXPECT_EQ(Plan(), "b1 | d1 c1");
  // Only the address is searched for; the item itself is not read, as it may no longer exist.
  EXPECT_EQ(FHaut->IndexOf(LSeparateurDeC), -1);
  FStructure->SetSeparateur("C", true);
  Generer();
  EXPECT_EQ(Plan(), "b1 | d1 | c1");
  EXPECT_EQ(FHaut->GetAutoLineReduction(), maAutomatic);
}

TEST_F(StructureMenu, SecteurInconnu)
{
  DeclarerABDC();
  Ajouter("B", "b1");
  EXPECT_EQ(Ajouter("Inconnu", "x"), -1);
  EXPECT_EQ(Ajouter("", "x"), -1);
  // The two refused additions left no element behind, so the next accepted one gets rank 1.
  EXPECT_EQ(FStructure->Elements().size(), 1u);
  EXPECT_EQ(Ajouter("C", "c1"), 1);
  // An unknown or empty name generates the whole structure.
  Generer("Inconnu");
  EXPECT_EQ(Plan(), "b1 | c1");
}

TEST_F(StructureMenu, GenerationDUnSecteurEtDeSesSousSecteurs)
{
  DeclarerABDC();
  FStructure->AjouterSecteurs("Autre", {"E"});
  Ajouter("B", "b1");
  Ajouter("D", "d1");
  Ajouter("C", "c1");
  Ajouter("E", "e1");
  // Takes B with its sub-sector D and leaves out its sibling C and the other root.
  Generer("B");
  EXPECT_EQ(Plan(), "b1 | d1");
  // A sector declared after B but placed elsewhere: its elements come first in no walk.
  Generer("E");
  // No line opens the menu, even though other sectors come before E in the structure.
  EXPECT_EQ(Plan(), "e1");
  Generer("A");
  EXPECT_EQ(Plan(), "b1 | d1 | c1");
}

TEST_F(StructureMenu, ViderUnConteneurVideSesSousSecteurs)
{
  DeclarerABDC();
  Ajouter("B", "b1");
  Ajouter("D", "d1");
  Ajouter("C", "c1");
  Generer();
  FStructure->ViderContenu("b");
  // Emptying B also removed d1, from its sub-sector; c1 is what remains.
  EXPECT_EQ(FStructure->Elements().size(), 1u);
  EXPECT_EQ(Plan(), "| | c1");  // the items went with their elements
  Generer();
  EXPECT_EQ(Plan(), "c1");
  // The sectors stay declared.
  EXPECT_EQ(OrdreSecteurs(), "A B D C");
  // The rank follows the additions and not the sectors: c1 now has rank 0 and d2 has rank 1,
  // although d2 is shown first.
  EXPECT_EQ(Ajouter("D", "d2"), 1);
  Generer();
  EXPECT_EQ(Plan(), "d2 | c1");
}

TEST_F(StructureMenu, GenerationSansElementVideLeMenu)
{
  // An item the structure did not create. A generation owns the whole content of the top item and
  // removes it too.
  auto* LEtranger = Creer<TMenuItem>(FMenu);
  LEtranger->SetCaption("étranger");
  FHaut->Add(LEtranger);
  Generer();
  EXPECT_EQ(FHaut->Count(), 0);
  DeclarerABDC();
  Ajouter("C", "c1");
  Generer();
  // B is known but holds nothing, so the menu is emptied; an unknown name would have generated
  // everything.
  Generer("B");
  EXPECT_EQ(FHaut->Count(), 0);
}

TEST_F(StructureMenu, LesSeparateursSuiventLaVisibiliteDesCommandes)
{
  DeclarerABDC();
  TAction* b1 = Action("b1");
  TAction* d1 = Action("d1");
  TAction* c1 = Action("c1");
  FStructure->AjouterActionMenu("B", b1, aLaSuite);
  FStructure->AjouterActionMenu("D", d1, aLaSuite);
  FStructure->AjouterActionMenu("C", c1, aLaSuite);
  Generer();
  // The generation gives the top item an action that recomputes the lines, without touching the
  // caption, and a second generation keeps the same object.
  auto* LRethink = dynamic_cast<TAction_RethinkLines*>(FHaut->GetAction());
  ASSERT_NE(LRethink, nullptr);
  EXPECT_EQ(FHaut->GetCaption(), "Configuration");
  Generer();
  EXPECT_EQ(FHaut->GetAction(), LRethink);
  struct Cas
  {
    bool B, D, C;
    std::string Attendu;
  };
  // One line is enough between two visible commands: with d1 hidden, the line after b1 stays and
  // the one before c1 is hidden. A line with no visible command before it, or none after it, is
  // hidden as well.
  const std::vector<Cas> LCas = {
    {true, true, true, "b1 | d1 | c1"},      {true, false, true, "b1 | (d1) (|) c1"},      {false, true, true, "(b1) (|) d1 | c1"},
    {true, true, false, "b1 | d1 (|) (c1)"}, {false, false, true, "(b1) (|) (d1) (|) c1"},
  };
  // The commands' own update decides their visibility; the update of the menu runs them first.
  FActions->OnUpdate = TActionEvent(static_cast<StructureMenu*>(this), &StructureMenu::MiseAJourVisibilite);
  for (const Cas& c : LCas) {
    FVisibilites = {{b1, c.B}, {d1, c.D}, {c1, c.C}};
    // Updating the top item is enough: it refreshes the commands from the map, then the lines from
    // the commands.
    FHaut->InitiateAction();
    EXPECT_EQ(Plan(), c.Attendu);
  }
}

TEST_F(StructureMenu, ActionOuMenuLiberes)
{
  DeclarerABDC();
  TAction* b1 = Action("b1");
  FStructure->AjouterActionMenu("B", b1, aLaSuite);
  Ajouter("C", "c1");
  Generer();
  // The action is freed while the structure still refers to it; its element must leave with it,
  // and the separator too.
  b1->Free();
  Generer();
  EXPECT_EQ(Plan(), "c1");
  // Items freed with their menu are generated again in the next one.
  FMenu->Free();
  // TearDown frees FMenu, so the member must hold the new menu. The root of that menu now serves
  // as the top item.
  FMenu = Creer<TPopupMenu>();
  FHaut = FMenu->Items();
  Generer();
  EXPECT_EQ(Plan(), "c1");
}

// The idle update of a form reaches the actions of its menus that sit in no list.
TEST(RethinkLines, MiseAJourDesActionsDUneFiche)
{
  InitialiserFenetres(bfHeadless);
  {
    TObjetPossede<TForm> LFiche(Creer<TForm>(Application));
    auto* LMenu = Creer<TMainMenu>(LFiche.get());
    auto* LHaut = Creer<TMenuItem>(LMenu);
    LMenu->Items()->Add(LHaut);
    TObjetPossede<TStructureMenu> LStructure(Creer<TStructureMenu>());
    LStructure->AjouterSecteurs("Racine", {"Un", "Deux"});
    TAction* LActions[2];
    // These actions belong to the form and to no action list, so an update that went through the
    // lists alone would miss them.
    for (TAction*& a : LActions) {
      a = Creer<TAction>(LFiche.get());
      a->SetCaption("commande");
    }
    LStructure->AjouterActionMenu("Un", LActions[0], aLaSuite);
    LStructure->AjouterActionMenu("Deux", LActions[1], aLaSuite);
    LStructure->MettreAJourMenu(LHaut, "");
    // Two commands with one line between them; the line is item 1 in the checks below.
    ASSERT_EQ(LHaut->Count(), 3);
    LActions[1]->SetVisible(false);
    // Hiding the command changes nothing for the line at once; it is hidden by the form's update
    // that follows.
    EXPECT_TRUE(LHaut->Items(1)->GetVisible());
    LFiche->UpdateActions();
    EXPECT_FALSE(LHaut->Items(1)->GetVisible());
  }
  // Called outside the block, once the form and the structure have been destroyed.
  FinaliserFenetres();
}

TEST(RethinkLines, LignesEnTeteEnFinEtDoublees)
{
  // In Attendu, "v" is a line still visible, "x" a visible command and "h" anything hidden. Both
  // strings have one character per item, so they can be compared by position.
  struct Cas
  {
    std::string Items, Attendu;  // "-" a line, "x" a visible command, "h" a hidden one
  };
  // Of two lines in a row the first stays: "x--x" gives "xvhx". A hidden command separates
  // nothing, so "x-h-x" also keeps one line and gives "xvhhx".
  const std::vector<Cas> LCas = {
    {"-x-x-", "hxvxh"}, {"x--x", "xvhx"}, {"xh-x", "xhvx"}, {"x-h-x", "xvhhx"}, {"--", "hh"}, {"x-h", "xhh"}, {"h-x", "hhx"}, {"", ""},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Items);
    // Made without an owner, so the loop frees it itself, along with the items created under it.
    TMenuItem* LHaut = Creer<TMenuItem>();
    for (char k : c.Items) {
      TMenuItem* i = Creer<TMenuItem>(LHaut);
      i->SetCaption(k == '-' ? "-" : "commande");
      i->SetVisible(k != 'h');
      LHaut->Add(i);
    }
    // The expected return value, true when at least one line had to be hidden: false for "xh-x",
    // whose line stays.
    bool LLigneCachee = false;
    for (size_t i = 0; i < c.Items.size(); ++i)
      LLigneCachee |= c.Items[i] == '-' && c.Attendu[i] == 'h';
    EXPECT_EQ(LHaut->RethinkLines(), LLigneCachee);
    std::string LVu;
    for (int i = 0; i < LHaut->Count(); ++i) {
      const TMenuItem* e = LHaut->Items(i);
      LVu += e->IsLine() ? (e->GetVisible() ? 'v' : 'h') : (e->GetVisible() ? 'x' : 'h');
    }
    EXPECT_EQ(LVu, c.Attendu);
    // A second call finds nothing left to change, and says so.
    EXPECT_FALSE(LHaut->RethinkLines());
    LHaut->Free();
  }
}
}  // namespace
