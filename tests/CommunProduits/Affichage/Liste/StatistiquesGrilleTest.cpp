/*
 * Checks how statistics are gathered from a grid column and how a selection is handed on, with a
 * fake source standing for the grid. The fake counts its calls and keeps what it was asked for, so
 * a test can tell cells that were reused from cells read again. One test prepares columns and
 * follows the cells and the type stored in them; the other sends rows and cells and compares the
 * order in which they were read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/StatistiquesGrille.h"
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"

namespace
{
TypeInfosCell Cellule(TypeDrawCell AGenre, const std::string& ATexte, int32_t ARow = 0)
{
  TypeInfosCell C;
  C.FDrawCell = AGenre;
  C.FTexte = ATexte;
  C.FCellPos = TPoint{0, ARow};
  return C;
}

// A grid of 3 columns and one fixed row; column "a" is shown at index 1, "b" is not shown.
class TSourceEssai : public ISourceStatistiquesGrille
{
public:
  TAbstractInfoColonneBase A, B;
  // Without the row 0 title, two texts and one number remain, which is why dwTexte is the type
  // expected for the column.
  std::vector<TypeInfosCell> Colonne{Cellule(dwTexte, "Titre", 0), Cellule(dwTexte, "1", 1), Cellule(dwNombre, "2", 2),
                                     Cellule(dwTexte, "3", 3)};
  std::vector<int32_t> Lignes;
  std::vector<TListCoord> Cellules;
  bool Tableur = true;
  int Collectes = 0;
  std::vector<TListCoord> Lues;
  std::vector<TypeInfosCell> Transmises;
  int Transmissions = 0;

  // Compares addresses, so B and nullptr both give -1, the answer for a column that is not shown.
  int32_t PositionColonne(const TAbstractInfoColonneBase* AColonne) override { return AColonne == &A ? 1 : -1; }
  const std::vector<TypeInfosCell>& CollecterColonne(int32_t ACol) override
  {
    ++Collectes;
    return Colonne;
  }
  int32_t LignesFixes() override { return 1; }
  int32_t NombreColonnes() override { return 3; }
  std::vector<int32_t> LignesSelectionnees() override { return Lignes; }
  std::vector<TListCoord> CellulesSelectionnees() override { return Cellules; }
  std::vector<TypeInfosCell> InfosCellules(std::span<const TListCoord> ACellules) override
  {
    Lues.assign(ACellules.begin(), ACellules.end());
    std::vector<TypeInfosCell> r;
    // The text holds the coordinates, so a record tells which cell it came from: X 2 and Y 5 give
    // "2,5".
    for (const TListCoord& C : ACellules)
      r.push_back(Cellule(dwTexte, std::to_string(C.X) + "," + std::to_string(C.Y), C.Y));
    return r;
  }
  bool ModeTableur() override { return Tableur; }
  void TransmettreCellules(std::vector<TypeInfosCell>&& ACellules) override
  {
    ++Transmissions;
    Transmises = std::move(ACellules);
  }
};

class TStatistiquesEssai : public TStatistiquesGrille
{
public:
  explicit TStatistiquesEssai(ISourceStatistiquesGrille& ASource) : TStatistiquesGrille(ASource) {}
};
}  // namespace

TEST(StatistiquesGrille, UneColonneAfficheeGardeSesCellulesDeDonneesCaptureesUneFois)
{
  TSourceEssai S;
  TStatistiquesEssai LStats(S);
  EXPECT_FALSE(LStats.PreparerStatistiquesColonne(&S.B));
  EXPECT_FALSE(LStats.PreparerStatistiquesColonne(nullptr));
  // The position alone decides a refusal: no cells may be collected for it.
  EXPECT_EQ(S.Collectes, 0);
  EXPECT_EQ(S.B.FStatInfosCell, nullptr);

  ASSERT_TRUE(LStats.PreparerStatistiquesColonne(&S.A));
  ASSERT_NE(S.A.FStatInfosCell, nullptr);
  // The title is not one of the column's values; the texts outnumber the numbers.
  ASSERT_EQ(S.A.FStatInfosCell->size(), 3u);
  EXPECT_EQ(S.A.FStatInfosCell->front().FTexte, "1");
  EXPECT_EQ(S.A.FStatTypeCell, dwTexte);
  EXPECT_TRUE(LStats.PreparerStatistiquesColonne(&S.A));
  // Still 1 after the second call, so the cells stored in the column were reused.
  EXPECT_EQ(S.Collectes, 1);
  // Emptied by the panel, the cells are captured again.
  S.A.FStatInfosCell->clear();
  // With nothing but a title the new capture is empty, and the type must fall back to dwDefault
  // instead of keeping the dwTexte of the first capture.
  S.Colonne = {Cellule(dwTexte, "Titre")};
  EXPECT_TRUE(LStats.PreparerStatistiquesColonne(&S.A));
  EXPECT_EQ(S.Collectes, 2);
  EXPECT_TRUE(S.A.FStatInfosCell->empty());
  EXPECT_EQ(S.A.FStatTypeCell, dwDefault);
}

TEST(StatistiquesGrille, LaSelectionVaAuTableurLignesEntieresPuisCellules)
{
  TSourceEssai S;
  S.Lignes = {2, 4};
  S.Cellules = {TListCoord::Create(1, 1), TListCoord::Create(2, 5)};
  TStatistiquesEssai LStats(S);
  LStats.TransmettreSelectionStatistiques();
  // Each selected row is spread over the 3 columns from column 0: rows 2 and 4 give 6 coordinates,
  // then the 2 single cells follow, 8 in all.
  const std::vector<TListCoord> LAttendues{TListCoord::Create(0, 2), TListCoord::Create(1, 2), TListCoord::Create(2, 2),
                                           TListCoord::Create(0, 4), TListCoord::Create(1, 4), TListCoord::Create(2, 4),
                                           TListCoord::Create(1, 1), TListCoord::Create(2, 5)};
  EXPECT_EQ(S.Lues, LAttendues);
  ASSERT_EQ(S.Transmises.size(), LAttendues.size());
  EXPECT_EQ(S.Transmises.back().FTexte, "2,5");

  // Outside the sheet nothing is read nor sent.
  TSourceEssai H;
  H.Tableur = false;
  H.Lignes = {2};
  TStatistiquesEssai LHors(H);
  LHors.TransmettreSelectionStatistiques();
  EXPECT_EQ(H.Transmissions, 0);
  EXPECT_TRUE(H.Lues.empty());
}
