/*
 * Checks where a key leads in the grid, using the keyboard collaborator alone, without a window.
 * The collaborator receives a snapshot of the grid's shape and asks a source about rows, merged
 * cells and the tree; the fake source answers from plain sets and notes the requests made to it.
 * Each call takes the current cell and changes it in place, while its return value tells whether
 * the key goes on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/ClavierGrille.h"

namespace
{
// A grid of 4 columns, one fixed row and rows 1 to 9, 3 rows a page, the top row 4. Each row
// shows article r; articles 2 and 3 are the children of 1, article 5 of 4.
class TSourceEssai : public ISourceClavierGrille
{
public:
  std::set<int32_t> NonSelectionnables, Masquees;
  bool Arbre = true;
  std::map<int32_t, bool> Deployables;  // row -> expanded
  std::vector<std::pair<int32_t, bool>> Deploiements;
  int Suppressions = 0, Annulations = 0;

  bool Selectionnable(const TListCoord& C) override { return !NonSelectionnables.contains(C.Y); }
  // A height of 0 is how a hidden row is reported.
  int32_t HauteurLigne(int32_t ARow) override { return Masquees.contains(ARow) ? 0 : 18; }
  // Columns 1 and 2 form one merged cell on each row: this gives its first column, and
  // ColonneDroite its last.
  TListCoord DebutFusion(const TListCoord& C) override { return C.X == 2 ? TListCoord::Create(1, C.Y) : C; }
  bool ColonneDroite(const TListCoord& C, int32_t& ACol) override
  {
    ACol = C.X == 1 ? 2 : C.X;
    return true;
  }
  bool ArticleArbre(int32_t ARow, uint32_t& AArticle) override
  {
    // The article number equals the row number, so expected articles can be read directly as rows.
    AArticle = static_cast<uint32_t>(ARow);
    return Arbre && ARow > 0;
  }
  bool CumulDeployable(int32_t ARow, TypeInfoCumul& ACumul) override
  {
    const auto i = Deployables.find(ARow);
    // A row missing from the map has nothing to expand, and ACumul is left as it was.
    if (i == Deployables.end())
      return false;
    ACumul.FEstDeploye = i->second;
    ACumul.NumeroArticle = static_cast<uint32_t>(ARow);
    return true;
  }
  void Deployer(const TypeInfoCumul& ACumul, bool ADeployer) override
  {
    Deploiements.emplace_back(static_cast<int32_t>(ACumul.NumeroArticle), ADeployer);
  }
  // 0 stands for no parent, and likewise for no child in PremierFils.
  uint32_t Pere(uint32_t A) override { return A == 2 || A == 3 ? 1 : A == 5 ? 4 : 0; }
  uint32_t PremierFils(uint32_t A) override { return A == 1 ? 2 : A == 4 ? 5 : 0; }
  int32_t LigneDeArticle(uint32_t A) override { return static_cast<int32_t>(A); }
  void DemanderSuppression() override { ++Suppressions; }
  void AnnulerCreation() override { ++Annulations; }
};

TClavierGrille::TForme Forme(const TListCoord& ACourante, bool AModeCellule = false)
{
  TClavierGrille::TForme F;
  F.ColCount = 4;
  F.RowCount = 10;
  F.FixedCols = 1;
  F.FixedRows = 1;
  F.TopRow = 4;
  F.Courante = ACourante;
  // Two columns and three rows are visible; with the top row at 4, the page covers rows 4 to 6.
  F.Visibles = TPoint{2, 3};
  F.ModeCellule = AModeCellule;
  F.ColonnesAffichees = true;
  return F;
}

TListCoord Touche(TSourceEssai& S, WPARAM AKey, TShiftState AShift, const TListCoord& ACourante, bool AModeCellule = false)
{
  TClavierGrille LClavier(S, Forme(ACourante, AModeCellule));
  // Starts from the current cell, so a key that moves nothing gives back the starting cell.
  TListCoord LNouvelle = ACourante;
  (void)LClavier.CelluleDeTouche(AKey, AShift, LNouvelle);
  return LNouvelle;
}
}  // namespace

TEST(ClavierGrilleCollaborateur, LesTouchesDePageEtDExtremiteMenentALaCelluleAttendue)
{
  struct TCas
  {
    const char* Nom;
    WPARAM Touche;
    TShiftState Etats;
    TListCoord Depart;
    bool ModeCellule;
    TListCoord Attendue;
  };
  const TShiftState Ctrl{ssCtrl}, Rien{};
  // A page is three rows, kept within rows 1 to 9: 7 goes up to 4, 3 would reach 0 and stops at 1,
  // 7 would go down to 10 and stops at 9. With Ctrl the page itself decides: its top is 4 and its
  // bottom 4 + 3 - 1 = 6. Left from the merged cell starts at column 1 and gives 0, the fixed
  // column; Right starts at column 2 and gives 3.
  const TCas LCas[] = {
    {"page haut", VK_PRIOR, Rien, {2, 7}, false, {2, 4}},
    {"page haut au début", VK_PRIOR, Rien, {2, 3}, false, {2, 1}},
    {"Ctrl page haut: la ligne du haut", VK_PRIOR, Ctrl, {2, 8}, false, {2, 4}},
    {"page bas", VK_NEXT, Rien, {2, 2}, false, {2, 5}},
    {"page bas à la fin", VK_NEXT, Rien, {2, 7}, false, {2, 9}},
    {"Ctrl page bas: le bas de la page", VK_NEXT, Ctrl, {2, 4}, false, {2, 6}},
    {"fin en lignes", VK_END, Rien, {2, 3}, false, {2, 9}},
    {"fin en cellules", VK_END, Rien, {2, 3}, true, {3, 3}},
    {"Ctrl fin", VK_END, Ctrl, {2, 3}, true, {3, 9}},
    {"début en lignes", VK_HOME, Rien, {2, 3}, false, {2, 1}},
    {"début en cellules", VK_HOME, Rien, {2, 3}, true, {1, 3}},
    {"Ctrl début", VK_HOME, Ctrl, {2, 3}, false, {1, 1}},
    // Cell mode: Left leaves the merged cell by its first column, Right by its last.
    {"gauche d'une fusion", VK_LEFT, Rien, {2, 3}, true, {0, 3}},
    {"droite d'une fusion", VK_RIGHT, Rien, {1, 3}, true, {3, 3}},
    {"droite au bord", VK_RIGHT, Rien, {3, 3}, true, {3, 3}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TSourceEssai S;
    const TListCoord LNouvelle = Touche(S, c.Touche, c.Etats, c.Depart, c.ModeCellule);
    EXPECT_EQ(LNouvelle.X, c.Attendue.X);
    EXPECT_EQ(LNouvelle.Y, c.Attendue.Y);
  }
}

TEST(ClavierGrilleCollaborateur, LesFlechesSautentLesLignesNonSelectionnablesEtSArretentAvantUneLigneMasquee)
{
  TSourceEssai S;
  // Going down from 2 passes over 3 and 4 and stops at 5; going up from 5 passes over them to 2.
  S.NonSelectionnables = {3, 4};
  EXPECT_EQ(Touche(S, VK_DOWN, {}, {1, 2}).Y, 5);
  EXPECT_EQ(Touche(S, VK_UP, {}, {1, 5}).Y, 2);
  // Ctrl moves nothing: the row computed from the top row is not followed.
  EXPECT_EQ(Touche(S, VK_DOWN, TShiftState{ssCtrl}, {1, 2}).Y, 2);
  // The search from 2 now meets the hidden row 5 after the two skipped ones and gives up, so the
  // row stays at 2.
  S.Masquees = {5};
  EXPECT_EQ(Touche(S, VK_DOWN, {}, {1, 2}).Y, 2);
  // At the ends the row stays.
  EXPECT_EQ(Touche(S, VK_DOWN, {}, {1, 9}).Y, 9);
  EXPECT_EQ(Touche(S, VK_UP, {}, {1, 1}).Y, 1);
  TClavierGrille LClavier(S, Forme({1, 1}));
  // Row 8 differs from the current row 1 in the shape: LigneSuivante moves the cell it is given.
  // At the last row it returns false and leaves the cell unchanged.
  TListCoord c = TListCoord::Create(1, 8);
  EXPECT_TRUE(LClavier.LigneSuivante(c));
  EXPECT_EQ(c.Y, 9);
  EXPECT_FALSE(LClavier.LigneSuivante(c));
  EXPECT_EQ(c.Y, 9);
}

TEST(ClavierGrilleCollaborateur, GaucheEtDroiteEnLignesReplientDeplientOuParcourentLArbre)
{
  struct TCas
  {
    const char* Nom;
    WPARAM Touche;
    int32_t Ligne;
    std::map<int32_t, bool> Deployables;
    int32_t Attendue;
    std::vector<std::pair<int32_t, bool>> Deploiements;
  };
  // An arrow first acts on the row's own expansion and stays there: Left collapses the expanded
  // row 1, Right expands the collapsed row 4. With nothing left to collapse or expand, it follows
  // the tree: Left from 3 goes to its parent 1, Right from the expanded 4 goes to its first child
  // 5. Rows 6 and 7 have neither and stay.
  const TCas LCas[] = {
    {"gauche replie", VK_LEFT, 1, {{1, true}}, 1, {{1, false}}},
    {"gauche va au parent", VK_LEFT, 3, {}, 1, {}},
    {"gauche sans parent", VK_LEFT, 6, {}, 6, {}},
    {"droite déplie", VK_RIGHT, 4, {{4, false}}, 4, {{4, true}}},
    {"droite va au premier enfant", VK_RIGHT, 4, {{4, true}}, 5, {}},
    {"droite sans enfant", VK_RIGHT, 7, {}, 7, {}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TSourceEssai S;
    S.Deployables = c.Deployables;
    TClavierGrille LClavier(S, Forme({1, c.Ligne}));
    TListCoord LNouvelle = TListCoord::Create(1, c.Ligne);
    EXPECT_TRUE(LClavier.CelluleDeTouche(c.Touche, {}, LNouvelle));
    EXPECT_EQ(LNouvelle.Y, c.Attendue);
    EXPECT_EQ(S.Deploiements, c.Deploiements);
    // Holds even where the row did not move: in a tree the arrow counts as handled.
    EXPECT_TRUE(LClavier.FlecheCumulTraitee());
  }
  // Without a tree the arrows do nothing and say so.
  TSourceEssai S;
  S.Arbre = false;
  TClavierGrille LClavier(S, Forme({1, 3}));
  TListCoord LNouvelle = TListCoord::Create(1, 3);
  EXPECT_TRUE(LClavier.CelluleDeTouche(VK_LEFT, {}, LNouvelle));
  EXPECT_EQ(LNouvelle.Y, 3);
  EXPECT_FALSE(LClavier.FlecheCumulTraitee());
}

TEST(ClavierGrilleCollaborateur, SupprimerDemandeLaSuppressionEtArreteLaToucheEchapAnnuleLaCreation)
{
  TSourceEssai S;
  TClavierGrille LClavier(S, Forme({1, 3}));
  TListCoord LNouvelle = TListCoord::Create(1, 3);
  // False stops the key at the grid, whereas Escape below returns true and goes on. Both requests
  // reach the source, and neither moves the cell.
  EXPECT_FALSE(LClavier.CelluleDeTouche(VK_DELETE, {}, LNouvelle));
  EXPECT_TRUE(LClavier.CelluleDeTouche(VK_ESCAPE, {}, LNouvelle));
  EXPECT_EQ(S.Suppressions, 1);
  EXPECT_EQ(S.Annulations, 1);
  EXPECT_EQ(LNouvelle.Y, 3);
}
