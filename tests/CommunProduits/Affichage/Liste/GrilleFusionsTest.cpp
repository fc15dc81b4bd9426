#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CommunProduits/Affichage/Liste/Grille/FusionsGrille.h"

namespace
{
// Spans of row 0 in a grid of 8 columns, 2 of them fixed: column 1 spans 3 (cut at the fixed
// boundary), 2 spans 3, 6 spans 5 (cut at the last column).
int32_t Span(const TListCoord& c)
{
  static const std::map<int32_t, int32_t> LSpans{{1, 3}, {2, 3}, {6, 5}};
  const auto i = LSpans.find(c.X);
  return c.Y == 0 && i != LSpans.end() ? i->second : 0;
}

// 6 pixels a character, 7 in bold; records the style left behind.
class TMesureEssai final : public IMesureScissionGrille
{
public:
  TFontStyles Courant;
  int Changements = 0;
  TFontStyles Style() override { return Courant; }
  void DefinirStyle(TFontStyles AStyle) override
  {
    Courant = AStyle;
    ++Changements;
  }
  TSize Mesure(const std::string& ATexte) override
  {
    const int32_t n = static_cast<int32_t>(ATexte.size()) * (Courant.Contient(fsBold) ? 7 : 6);
    return TSize{n, n / 2};
  }
  int32_t MargeTexte() override { return 2; }
};
}  // namespace

TEST(GrilleFusions, LaPlageDUneColonneSeCherchePartieParPartieSansPasserLesBornes)
{
  struct TCas
  {
    TListCoord Cellule;
    bool ChercherDebut, Fusion;
    int32_t Debut, Fin;
  };
  const TCas LCas[] = {
    {{1, 0}, true, true, 1, 1},  // cut at the fixed boundary
    {{0, 0}, true, false, -1, -1},  // before the fixed run
    {{3, 0}, true, true, 2, 4},     {{4, 0}, true, true, 2, 4},    {{5, 0}, true, false, -1, -1},
    {{7, 0}, true, true, 6, 7},  // cut at the last column
    {{3, 0}, false, false, -1, -1},  // from its own column: 3 starts nothing
    {{2, 0}, false, true, 2, 4},    {{3, 1}, true, false, -1, -1}, {{-1, 0}, true, false, -1, -1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Cellule.X << "," << c.Cellule.Y << (c.ChercherDebut ? " début" : ""));
    TFusionsGrille::TPlage p;
    EXPECT_EQ(TFusionsGrille::Plage(c.Cellule, c.ChercherDebut, 8, 2, Span, p), c.Fusion);
    EXPECT_EQ(p.Debut, c.Debut);
    EXPECT_EQ(p.Fin, c.Fin);
  }
}

TEST(GrilleFusions, LeSpanDUnGroupeNeCompteQuAuDessusDuDernierNiveauOuEnTitre)
{
  TypeInfoCumul c;
  c.FLevel = 1;
  c.FLevelMax = 2;
  EXPECT_TRUE(TFusionsGrille::SpanDuCumul(c));
  c.FLevel = 2;
  EXPECT_FALSE(TFusionsGrille::SpanDuCumul(c));
  c.DessinCumul = dcTitre;
  EXPECT_TRUE(TFusionsGrille::SpanDuCumul(c));
}

TEST(GrilleFusions, LesPartiesDUneCelluleScindeeMesurentLeurTexteDeReferenceEtSePartagentLeReste)
{
  TMesureEssai m;
  TypeInfosCell LInfo;
  LInfo.FSens = sHorizontal;
  LInfo.FSplittedCells.resize(3);
  LInfo.FSplittedCells[0].FFontStyle = TFontStyles{fsBold};
  LInfo.FSplittedCells[2].FTexte = "abc";
  // A bold reference of 4 characters (28 + 2 margins), 50 % of the rest, the last its own text.
  LInfo.FInfosSplit = {TypeInfoSplit{"Refe", 0}, TypeInfoSplit{"", 50}, TypeInfoSplit{"", 0}};
  TFusionsGrille::DisposerScindees(m, TRect{10, 0, 142, 20}, LInfo);
  // The rest is 132 - 32 = 100, its half 50.
  EXPECT_EQ(LInfo.FSplittedCells[0].FCellRect, (TRect{10, 0, 42, 20}));
  EXPECT_EQ(LInfo.FSplittedCells[1].FCellRect, (TRect{42, 0, 92, 20}));
  // Under 100 %, the last part ends with its own text's measure (18 + 4) in the grid's style,
  // not at the edge.
  EXPECT_EQ(LInfo.FSplittedCells[2].FCellRect, (TRect{92, 0, 114, 20}));
  EXPECT_TRUE(m.Courant.EstVide()) << "the style is given back";

  // Without descriptions, equal shares and the last to the edge; parts nest.
  TypeInfosCell LVertical;
  LVertical.FSens = sVertical;
  LVertical.FSplittedCells.resize(2);
  LVertical.FSplittedCells[1].FSens = sHorizontal;
  LVertical.FSplittedCells[1].FSplittedCells.resize(2);
  m.Changements = 0;
  TFusionsGrille::DisposerScindees(m, TRect{0, 0, 50, 41}, LVertical);
  EXPECT_EQ(LVertical.FSplittedCells[0].FCellRect, (TRect{0, 0, 50, 20}));
  EXPECT_EQ(LVertical.FSplittedCells[1].FCellRect, (TRect{0, 20, 50, 41}));
  EXPECT_EQ(LVertical.FSplittedCells[1].FSplittedCells[1].FCellRect, (TRect{25, 20, 50, 41}));
  EXPECT_EQ(m.Changements, 0) << "nothing measured";
}
