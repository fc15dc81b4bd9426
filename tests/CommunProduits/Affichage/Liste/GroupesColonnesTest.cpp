/*
 * Checks how a grid keeps its groups of columns and how a group title is merged over adjacent
 * member columns. The fixture mounts a grid with two fixed rows, row 0 for group titles and row 1
 * for column titles. Groups are declared by column name, read back as copies and changed through
 * the Index each copy carries. The rectangle tests start from a cell's own rectangle, which
 * CalculerRectTitre then adjusts in place.
 */
#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

// Five columns C1 to C5 of 80 (C1 fixed) on 500 pixels, a group row of 18 above the title row of
// 30: columns start at 0, 81, 162, 243, 324; the title row spans 19 to 49.
namespace
{
struct GroupesColonnes : ::testing::Test
{
  GroupesColonnes() { M->SetFixedRows(2); }

  // The merged rectangle of the title of grid column ACol (0-based) on ARow.
  std::pair<int32_t, TRect> Titre(int32_t ACol, int32_t ARow, bool AFusionVerticale = true)
  {
    TRect LRect = M->CellRect(ACol, ARow);
    TAbstractInfoColonne* LColonne = M->ColonneAffichee(ACol);
    // LRect goes in as the plain cell and comes back merged, so it must be filled before this
    // call. The column number is counted from 1 here but from 0 in CellRect and ColonneAffichee:
    // C2 is ACol 1 and is passed as 2.
    const int32_t LId = M->CalculerRectTitre(LColonne->Nom, ACol + 1, LRect, ARow, AFusionVerticale, false, LColonne);
    return {LId, LRect};
  }

  TGrilleMontee M{5, 6, 80, 20, 500, 200};
};

TEST_F(GroupesColonnes, DeclarerDeuxFoisNeChangeRien)
{
  // The result is the group's place in the list, and a group is identified by its ID together with
  // its row. ID 7 on row 0 gives 0 each time, ID 8 gives 1, and ID 7 on row 1 is a separate group
  // at 2. Declaring a column that is already a member does not notify the panel again.
  EXPECT_EQ(M->DeclarerGroupeColonnes("C2", 7, 0, "Identité"), 0);
  EXPECT_EQ(M.Panneau.Nombre("LargeursColonnesChangees"), 1);
  EXPECT_EQ(M->DeclarerGroupeColonnes("C2", 7, 0, "Autre"), 0);
  EXPECT_EQ(M.Panneau.Nombre("LargeursColonnesChangees"), 1);
  EXPECT_EQ(M->DeclarerGroupeColonnes("C3", 7, 0, "Autre"), 0);
  EXPECT_EQ(M->DeclarerGroupeColonnes("C3", 8, 0, "Second"), 1);
  EXPECT_EQ(M->DeclarerGroupeColonnes("C3", 7, 1, "Sur la ligne 1"), 2);
  TGroupeColonne G;
  ASSERT_TRUE(M->TrouverGroupe(7, G, 0));
  EXPECT_EQ(G.Titre, "Identité");  // the first title stays
  EXPECT_EQ(G.NomsColonnes, (TypeEnsemble<std::string>{"C2", "C3"}));
  EXPECT_EQ(G.Index, 0);
  EXPECT_FALSE(M->TrouverGroupe(7, G, 2));
  ASSERT_TRUE(M->TrouverGroupeDeColonne("C3", G, 1));
  EXPECT_EQ(G.ID, 7);
  EXPECT_EQ(G.Row, 1);
  EXPECT_FALSE(M->TrouverGroupeDeColonne("C5", G, 0));
}

TEST_F(GroupesColonnes, LesGroupesSontDesValeursReecritesParLeurIndex)
{
  (void)M->DeclarerGroupeColonnes("C2", 7, 0, "Identité");
  TGroupeColonne G;
  ASSERT_TRUE(M->TrouverGroupe(7, G, 0));
  G.Tag = 42;
  TGroupeColonne LAutre;
  ASSERT_TRUE(M->TrouverGroupe(7, LAutre, 0));
  EXPECT_EQ(LAutre.Tag, 0);  // a copy
  M->MettreAJourGroupe(G);
  ASSERT_TRUE(M->TrouverGroupe(7, LAutre, 0));
  EXPECT_EQ(LAutre.Tag, 42);
  G.Index = 5;  // no such place: nothing is written
  G.Tag = 1;
  M->MettreAJourGroupe(G);
  ASSERT_TRUE(M->TrouverGroupe(7, LAutre, 0));
  EXPECT_EQ(LAutre.Tag, 42);
  M->DefinirTitreGroupe(7, "Nouveau", 0);
  // Giving a title to an unknown ID creates the group, here at index 1 and without columns.
  M->DefinirTitreGroupe(9, "Sans colonne", 0);
  ASSERT_TRUE(M->TrouverGroupe(9, LAutre, 0));
  EXPECT_EQ(LAutre.Index, 1);
  EXPECT_EQ(LAutre.NomsColonnes.Count(), 0);
  M->ViderGroupesColonnes(true);
  EXPECT_TRUE(M->AvecGroupes());
  M->ViderGroupesColonnes(false);
  EXPECT_FALSE(M->AvecGroupes());
}

TEST_F(GroupesColonnes, RectanglesFusionnesDesTitres)
{
  struct Cas
  {
    const char* Nom;
    std::vector<std::vector<std::string>> Groupes;  // groups 1, 2... of row 0
    std::vector<std::string> Coupures;  // list breakers
    int32_t FixedCols;
    int32_t Col, Row;
    int32_t Id;
    TRect Attendu;
  };
  // C2 to C4 merge from 81 to 243 + 80 = 323. With C4 as a breaker the title ends at C3, 162 + 80
  // = 242, less 10. C2 and C4 without C3 keep separate rectangles under the same ID, and a merge
  // never crosses the edge of the fixed columns: with two fixed, C1 and C2 end at 161 and C3
  // starts afresh at 162.
  const Cas LCas[] = {
    {"un groupe de trois", {{"C2", "C3", "C4"}}, {}, 1, 2, 0, 1, {81, 0, 323, 18}},
    {"une coupure finit le titre", {{"C2", "C3", "C4"}}, {"C4"}, 1, 1, 0, 1, {81, 0, 242 - 2 * 5, 18}},
    {"membres non adjacents", {{"C2", "C4"}}, {}, 1, 1, 0, 1, {81, 0, 161, 18}},
    {"membres non adjacents, le second", {{"C2", "C4"}}, {}, 1, 3, 0, 1, {243, 0, 323, 18}},
    {"zone fixe à part", {{"C1", "C2", "C3"}}, {}, 2, 1, 0, 1, {0, 0, 161, 18}},
    {"zone défilante à part", {{"C1", "C2", "C3"}}, {}, 2, 2, 0, 1, {162, 0, 242, 18}},
    // A title without a group covers the empty group row above it.
    {"titre sans groupe", {{"C2"}}, {}, 1, 4, 1, 0, {324, 0, 404, 49}},
    {"titre d'un groupé reste sur sa ligne", {{"C2"}}, {}, 1, 1, 1, 0, {81, 19, 161, 49}},
  };
  for (const Cas& c : LCas) {
    // Groups and breakers stay on a grid once set, so each case needs a new one.
    TGrilleMontee G{5, 6, 80, 20, 500, 200};
    G->SetFixedRows(2);
    G->SetFixedCols(c.FixedCols);
    for (size_t i = 0; i < c.Groupes.size(); ++i)
      for (const std::string& LNom : c.Groupes[i])
        (void)G->DeclarerGroupeColonnes(LNom, static_cast<int32_t>(i) + 1, 0, "G");
    for (const std::string& LNom : c.Coupures)
      G->ColonneAfficheeParNom(LNom)->SetIsListBreaker(true);
    TRect LRect = G->CellRect(c.Col, c.Row);
    TAbstractInfoColonne* LColonne = G->ColonneAffichee(c.Col);
    EXPECT_EQ(G->CalculerRectTitre(LColonne->Nom, c.Col + 1, LRect, c.Row, true, false, LColonne), c.Id) << c.Nom;
    EXPECT_EQ(LRect, c.Attendu) << c.Nom;
    if (c.Id != 0) {
      TGroupeColonne LGroupe;
      // The same call also stores the merged rectangle in the group itself; an Id of 0 means that
      // no group covers the cell, so there is nothing to look up.
      ASSERT_TRUE(G->TrouverGroupe(c.Id, LGroupe, c.Row));
      EXPECT_EQ(LGroupe.Rect, c.Attendu) << c.Nom;
    }
  }
}

TEST_F(GroupesColonnes, SansGroupeAucuneFusion)
{
  // Vertical merging is requested here too, but with no group declared the title keeps its own row
  // instead of covering row 0.
  const auto [LId, LRect] = Titre(4, 1);
  EXPECT_EQ(LId, 0);
  EXPECT_EQ(LRect, M->CellRect(4, 1));
}
}  // namespace
