/*
 * Checks how text typed in a list finds a row in a sorted column. Columns are built in memory,
 * ChercherValeurDansColonne is called with the typed text and the kind of cell, and the result
 * tells the row, counted from 1, the method that found it and, for numbers, the distance. The
 * method shows how good the find is, from a prefix or an equal value down to apPire. The last test
 * works directly on TListeMatchs, which keeps the best candidate per method.
 */
#include "CommunProduits/Affichage/DonneesListe/ParseurListe.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A column whose cells lie on the rows from 1, in display order.
std::vector<TypeInfosCell> Colonne(size_t ANombre, const std::function<void(TypeInfosCell&, size_t)>& ARemplir)
{
  std::vector<TypeInfosCell> LCellules(ANombre);
  for (size_t I = 0; I < ANombre; ++I) {
    LCellules[I].DefaultInfoCell({}, TPoint{0, static_cast<int>(I) + 1});
    ARemplir(LCellules[I], I);
    // The position is set again because the fill function may rebuild the whole cell; the row has
    // to be right whatever it wrote.
    LCellules[I].FCellPos = TPoint{0, static_cast<int>(I) + 1};
  }
  return LCellules;
}

std::vector<TypeInfosCell> ColonneTextes(const std::vector<std::string>& ATextes)
{
  return Colonne(ATextes.size(), [&](TypeInfosCell& C, size_t I) { C.CreateStd(ATextes[I], taLeftJustify, ""); });
}

std::vector<TypeInfosCell> ColonneNombres(const std::vector<double>& AValeurs)
{
  return Colonne(AValeurs.size(), [&](TypeInfosCell& C, size_t I) { C.CreateNombre(AValeurs[I], 0, azVide, false); });
}

// With nothing to search, the index is -1 and the method the weakest one, for the four kinds
// tried.
TEST(RechercheColonne, UneColonneVideNeDonneAucuneLigne)
{
  for (TypeDrawCell LGenre : {dwTexte, dwNombre, dwDate, dwValTexte}) {
    const TMatchParse LMatch = ChercherValeurDansColonne("abc", {}, LGenre);
    EXPECT_EQ(LMatch.Methode, apPire);
    EXPECT_EQ(LMatch.Index, -1);
  }
}

// Texts: prefixes whatever the case and the accents, else the alphabetical neighbour.
TEST(RechercheColonne, LesTextes)
{
  // The column must be in alphabetical order. When several cells start with the typed text, the
  // first one wins: ber fits rows 2 and 3 and gives 2, while BERT fits row 3 alone.
  const std::vector<TypeInfosCell> LColonne = ColonneTextes({"Arnaud", "Bérénice", "Bertrand", "Céline", "Zoé"});
  struct TCas
  {
    std::string Tape;
    TypeMethodeParseur Methode;
    int32_t Ligne;
  };
  const TCas LCas[] = {
    {"ber", apStartsWith, 2},
    {"BER", apStartsWith, 2},
    {"bére", apStartsWith, 2},
    {"BERT", apStartsWith, 3},
    {"celine", apStartsWith, 4},
    {"ÇÉL", apStartsWith, 4},
    {"zoe", apStartsWith, 5},
    // Nothing starts with it: the cell with the deeper common prefix wins.
    {"bex", apOrd, 3},
    {"arz", apOrd, 1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Tape);
    // bex shares two letters with rows 2 and 3; the answer is row 3, next to the place where bex
    // itself would sort.
    const TMatchParse LMatch = ChercherValeurDansColonne(C.Tape, LColonne, dwTexte);
    EXPECT_EQ(LMatch.Methode, C.Methode);
    EXPECT_EQ(LMatch.Index, C.Ligne);
  }
}

TEST(RechercheColonne, LeTexteTapeEstComparéSurVingtCaracteres)
{
  const std::string LVingt = "abcdefghijklmnopqrst";
  const std::vector<TypeInfosCell> LColonne = ColonneTextes({"aaa", LVingt + "-fin differente"});
  // Twenty-five characters are typed and the cell departs from them at the twenty-first. As the
  // comparison stops after twenty, this still counts as a prefix.
  const TMatchParse LMatch = ChercherValeurDansColonne(LVingt + "XXXXX", LColonne, dwTexte);
  EXPECT_EQ(LMatch.Methode, apStartsWith);
  EXPECT_EQ(LMatch.Index, 2);
  // Twenty characters, not twenty bytes.
  const std::string LAccents = "éééééééééééééééééééé";
  const std::vector<TypeInfosCell> LAutre = ColonneTextes({"eeeeeeeeeeeeeeeeeeee"});
  // The twenty-first é has to be left out: otherwise the typed text would be longer than the cell
  // and could not be its beginning.
  EXPECT_EQ(ChercherValeurDansColonne(LAccents + "é", LAutre, dwTexte).Methode, apStartsWith);
}

// Numbers sorted ascending: the same value, else the next greater one.
TEST(RechercheColonne, LesNombres)
{
  // The values must rise. 7 falls between 5 and 10 and lands on row 3 at distance 3; 6,5 is read
  // with a decimal comma and gives 3.5.
  const std::vector<TypeInfosCell> LColonne = ColonneNombres({1, 5, 10, 20});
  struct TCas
  {
    std::string Tape;
    TypeMethodeParseur Methode;
    int32_t Ligne;
    double Distance;
  };
  const TCas LCas[] = {
    {"10", apValeur, 3, 0},
    {"1", apValeur, 1, 0},
    {"7", apValeurPresque, 3, 3},
    {"6,5", apValeurPresque, 3, 3.5},
    // Beyond the last value: the last row of the same kind below the typed value.
    {"99", apPire, 4, 4},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Tape);
    const TMatchParse LMatch = ChercherValeurDansColonne(C.Tape, LColonne, dwNombre);
    EXPECT_EQ(LMatch.Methode, C.Methode);
    EXPECT_EQ(LMatch.Index, C.Ligne);
    // The distance is the gap between values for the first four cases. Past the end it is not: 99
    // is 79 above the last value, and the distance expected is 4.
    EXPECT_DOUBLE_EQ(LMatch.Distance, C.Distance);
  }
}

TEST(RechercheColonne, LesValeursAvecUnite)
{
  // Rows are 1 kg, 2 g, 2 kg, 3 kg. The value 2 occurs with two units, so the unit has to decide
  // between rows 2 and 3.
  const std::vector<TypeInfosCell> LColonne = Colonne(4, [](TypeInfosCell& C, size_t I) {
    const double LValeurs[] = {1, 2, 2, 3};
    const char* LUnites[] = {"kg", "g", "kg", "kg"};
    C.CreateValTexte(LValeurs[I], LUnites[I], "", 0, azVide);
  });
  struct TCas
  {
    std::string Tape;
    TypeMethodeParseur Methode;
    int32_t Ligne;
  };
  const TCas LCas[] = {
    {"2 kg", apStartsWith, 3}, {"2 g", apStartsWith, 2}, {"2,5 kg", apValeurTextePresque, 4}, {"1/2", apValeurTextePresque, 1}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Tape);
    // 2,5 kg lies between rows 3 and 4 and takes the greater, 3 kg; 1/2 lands on row 1, the first
    // value not below one half.
    const TMatchParse LMatch = ChercherValeurDansColonne(C.Tape, LColonne, dwValTexte);
    EXPECT_EQ(LMatch.Methode, C.Methode);
    EXPECT_EQ(LMatch.Index, C.Ligne);
  }
}

// Partial dates in the order of the French short date; missing parts from the first date.
TEST(RechercheColonne, LesDatesPartielles)
{
  TDateTime L10Mars2024 = 0, L15Mars2024 = 0, L2Avril2024 = 0;
  ASSERT_TRUE(TryEncodeDate(2024, 3, 10, L10Mars2024));
  ASSERT_TRUE(TryEncodeDate(2024, 3, 15, L15Mars2024));
  ASSERT_TRUE(TryEncodeDate(2024, 4, 2, L2Avril2024));
  const TDateTime LDates[] = {L10Mars2024, L15Mars2024, L2Avril2024};
  // The rows are 10 March, 15 March and 2 April 2024, in rising order; the first one supplies the
  // month and year that are not typed.
  const std::vector<TypeInfosCell> LColonne = Colonne(3, [&](TypeInfosCell& C, size_t I) { C.CreateDate(LDates[I], {dfAnnee4Digits}, 0); });
  struct TCas
  {
    std::string Tape;
    TypeMethodeParseur Methode;
    int32_t Ligne;
  };
  const TCas LCas[] = {
    {"15", apValeur, 2},     {"15/03", apValeur, 2},     {"2/4/2024", apValeur, 3},
    {"2/4/24", apValeur, 3}, {"12", apValeurPresque, 2}, {"1/4", apValeurPresque, 3},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Tape);
    // 12 becomes 12 March 2024, which is absent, so the next date, 15 March, is returned as a near
    // value. In the same way 1/4 leads to 2 April. A year typed as 24 is read as 2024.
    const TMatchParse LMatch = ChercherValeurDansColonne(C.Tape, LColonne, dwDate);
    EXPECT_EQ(LMatch.Methode, C.Methode);
    EXPECT_EQ(LMatch.Index, C.Ligne);
  }
}

// The candidates: one per method, the deeper common prefix first, then the nearer.
TEST(RechercheColonne, LesCandidatsParMethode)
{
  // The arguments are the method, the weight, the row, the kind, the distance, the depth of the
  // common prefix and whether the cell sorts after the typed text.
  TListeMatchs LMatchs;
  LMatchs.AjouterMatch(apOrd, 4, 1, dwTexte, -5, 1, true);
  // Depth 2 beats depth 1, so row 2 replaces row 1 although its weight is lower.
  LMatchs.AjouterMatch(apOrd, 2, 2, dwTexte, 3, 2, false);
  ASSERT_EQ(LMatchs.Matchs().size(), 1u);
  EXPECT_EQ(LMatchs.Matchs()[0].Index, 2);
  EXPECT_EQ(LMatchs.Matchs()[0].Ponderation, 4);  // the weight of the first stays
  EXPECT_EQ(LMatchs.Matchs()[0].Distance, 3);
  // Same depth as the candidate held, but distance 1 against 3: row 3 takes over.
  LMatchs.AjouterMatch(apOrd, 4, 3, dwTexte, 1, 2, true);
  EXPECT_EQ(LMatchs.Matchs()[0].Index, 3);
  LMatchs.AjouterMatch(apOrd, 4, 4, dwTexte, 1, 2, true);
  EXPECT_EQ(LMatchs.Matchs()[0].Index, 3);  // as deep, as near, and the one there sorts after
  // The depth is compared before the distance: at depth 1 this candidate loses to one at depth 2.
  LMatchs.AjouterMatch(apOrd, 4, 5, dwTexte, 9, 1, true);
  EXPECT_EQ(LMatchs.Matchs()[0].Index, 3);
  // Another method gets its own entry and leaves the apOrd candidate alone.
  LMatchs.AjouterMatch(apStartsWith, 4, 6, dwTexte, 0, 0, false);
  EXPECT_EQ(LMatchs.Matchs().size(), 2u);

  TListeMatchs LTextes;
  // The cell text comes before the typed text. If either is empty, nothing is compared and no
  // candidate is added.
  EXPECT_FALSE(LTextes.ComparerTexteMatch(1, dwTexte, "", "a", 4, true));
  EXPECT_FALSE(LTextes.ComparerTexteMatch(1, dwTexte, "a", "", 4, true));
  EXPECT_TRUE(LTextes.Matchs().empty());
  // The last argument decides whether a text that is no prefix may still be kept as an
  // alphabetical neighbour; here it may not.
  EXPECT_FALSE(LTextes.ComparerTexteMatch(1, dwTexte, "abd", "abc", 4, false));
  EXPECT_TRUE(LTextes.Matchs().empty());
  EXPECT_FALSE(LTextes.ComparerTexteMatch(1, dwTexte, "abd", "abc", 4, true));
  ASSERT_EQ(LTextes.Matchs().size(), 1u);
  // abd and abc share ab, hence depth 2; then d and c are one apart, hence distance 1, and the
  // cell sorts after the typed text.
  EXPECT_EQ(LTextes.Matchs()[0].Profondeur, 2);
  EXPECT_TRUE(LTextes.Matchs()[0].Avant);
  EXPECT_EQ(LTextes.Matchs()[0].Distance, 1);
  // The typed text longer than the cell: positions past the cell are not compared.
  EXPECT_FALSE(LTextes.ComparerTexteMatch(2, dwTexte, "ab", "abc", 4, true));
  EXPECT_EQ(LTextes.Matchs()[0].Index, 1);
  // The cell starts with the typed text: the call returns true and adds an entry of its own beside
  // the neighbour of row 1.
  EXPECT_TRUE(LTextes.ComparerTexteMatch(3, dwTexte, "abcd", "abc", 4, true));
  EXPECT_EQ(LTextes.Matchs().size(), 2u);
}
}  // namespace
