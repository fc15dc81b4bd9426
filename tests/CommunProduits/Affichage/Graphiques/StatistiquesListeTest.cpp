/*
 * Feeds cells to the statistics object and checks the three things it derives from them: the
 * groups with their weights and colours, the sorted numeric rows, and the five functions computed
 * on those rows. Cells go in through IDataSourceListe and results come out through IDataAccess,
 * both on one object wrapped by TSourceEssai. The main tests run tables of cases, each on a new
 * source, so that no result carries over from one case to the next.
 */
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "CommunProduits/Fondation/FormatDateHeure.h"

namespace
{
// The engine alone: the list's side answers nothing.
class TStatsEssai : public TGenStatsObject
{
  VN_CLASSE(TStatsEssai, TGenStatsObject)
protected:
  // With no column, name or text on offer, every result can come only from the cells given to
  // SetCells.
  bool PreparerColonne(TAbstractInfoColonneBase*) override { return false; }
  std::vector<TAbstractInfoColonneBase*> GetColonnes(std::string&, std::string&) override { return {}; }
  std::vector<std::string> GetNomsNiveaux() override { return {}; }
  TAbstractInfoColonneBase* GetColonne(int32_t) override { return nullptr; }
  std::string GetTexteCellule(const TPoint&) override { return {}; }
  void MettreEnEvidenceColonnes(TAbstractInfoColonneBase*, TAbstractInfoColonneBase*) override {}
  void MettreEnEvidenceCellules(const std::vector<TPoint>&) override {}
};

TypeInfosCell Nombre(double AValeur, int32_t AColonne = 0, int32_t ANiveau = 0)
{
  TypeInfosCell L;
  // Two decimals, which a later test finds again in the format of the sum.
  L.CreateNombre(AValeur, 2, azDefaut, false);
  L.FCellPos = TPoint{AColonne, 0};
  L.Level = ANiveau;
  return L;
}

TypeInfosCell Texte(const std::string& ATexte)
{
  TypeInfosCell L;
  L.CreateStd(ATexte, taLeftJustify, "");
  return L;
}

TypeInfosCell Date(int32_t AAnnee, int32_t AMois, int32_t AJour)
{
  TDateTime LDate = 0;
  // A year of 0 leaves the date at 0, which makes the null date. The check inside is an EXPECT
  // because an ASSERT cannot be used in a function that returns a value.
  if (AAnnee > 0) {
    EXPECT_TRUE(TryEncodeDate(AAnnee, AMois, AJour, LDate));
  }
  TypeInfosCell L;
  L.CreateDate(LDate, {}, 0);
  return L;
}

TypeInfosCell Coche(TypeCocheSelec AMarque)
{
  TypeInfosCell L;
  L.CreateCoche(AMarque, false);
  return L;
}

TypeInfosCell Duree(int32_t AHeures, int32_t AMinutes, int32_t ASecondes)
{
  TypeInfosCell L;
  // A duration is a fraction of a day: 30 seconds are 30/86400.
  L.CreateDuree(EncodeTime(AHeures, AMinutes, ASecondes, 0), nullptr, azDefaut);
  return L;
}

// Holds one statistics object through its two interfaces. Resultats is obtained from Source, so
// Source must stay declared first.
struct TSourceEssai
{
  IPtr<IDataSourceListe> Source{Creer<TStatsEssai>()};
  IPtr<IDataAccess> Resultats{Interroger<IDataAccess>(Source)};

  void Donner(const std::vector<TypeInfosCell>& ACellules, int32_t ANiveau = -1) { Source->SetCells(ANiveau, &ACellules); }
  const std::vector<TGroupedValues>& Groupes() { return *Resultats->GetGroupedValues(); }
  // Returns null when no group has this caption. The pointer leads into the results of the source,
  // so it should be read before other cells are given.
  const TGroupedValues* Groupe(const std::string& ALibelle)
  {
    for (const TGroupedValues& G : Groupes())
      if (G.FCaption == ALibelle)
        return &G;
    return nullptr;
  }
  // Gives the indexes of the group's cells in the vector passed to Donner, or an empty list for an
  // unknown caption.
  std::vector<int32_t> CellulesDe(const std::string& ALibelle)
  {
    auto it = Resultats->GetGroupCells()->find(ALibelle);
    if (it == Resultats->GetGroupCells()->end())
      return {};
    return {it->second.begin(), it->second.end()};
  }
};

// 0, 100/30, ..., 100: ACount distinct values spread from AMin to AMax, then repeats of AMin up
// to ATotal cells.
std::vector<TypeInfosCell> Etales(int32_t ADistincts, int32_t ATotal, double AMin, double AMax)
{
  // Dividing by ADistincts - 1 makes the last distinct value exactly AMax, so at least two are
  // needed. Etales(31, 40, 0, 100) puts 100 at index 30 and 0 at indexes 31 to 39.
  std::vector<TypeInfosCell> L;
  for (int32_t i = 0; i < ATotal; ++i)
    L.push_back(Nombre(i < ADistincts ? AMin + (AMax - AMin) * i / (ADistincts - 1) : AMin));
  return L;
}

std::vector<TypeInfosCell> Textes(int32_t ADistincts)
{
  // Two names share the initial M; the others are a small letter and their index, such as c2, so
  // that none repeats. Asking for fewer than two still gives both names.
  std::vector<TypeInfosCell> L{Texte("Martin"), Texte("Moreau")};
  for (int32_t i = 2; i < ADistincts; ++i)
    L.push_back(Texte(std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i)));
  return L;
}

// Each case: the cells, then what their groups must show.
struct TCasGroupes
{
  const char* Nom;
  std::function<std::vector<TypeInfosCell>()> Cellules;
  std::function<void(TSourceEssai&, const std::vector<TypeInfosCell>&)> Verifier;
};

TEST(StatistiquesListe, LesCellulesSeGroupentSelonLeurGenreEtLeurEtendue)
{
  const TCasGroupes LCas[] = {
    {"intervalles de 10, 100 a part", [] { return Etales(31, 40, 0, 100); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       ASSERT_NE(S.Groupe("0,0 < X < 10,0"), nullptr);
       ASSERT_NE(S.Groupe("90,0 < X < 100,0"), nullptr);
       // The value 100 sits at index 30 and opens an interval of its own. With the ten intervals
       // from 0 to 100, that makes eleven groups.
       EXPECT_EQ(S.CellulesDe("100,0 < X < 110,0"), std::vector<int32_t>{30});
       EXPECT_EQ(S.Groupes().size(), 11u);
     }},
    {"30 valeurs distinctes: pas d'intervalles", [] { return Etales(30, 40, 0, 100); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>& C) {
       // One distinct value fewer than in the case before, for the same 40 cells, and each value
       // keeps its own group.
       EXPECT_EQ(S.Groupes().size(), 30u);
       ASSERT_NE(S.Groupe(C[1].ToString(iceStat)), nullptr);
       EXPECT_DOUBLE_EQ(S.Groupe(C[1].ToString(iceStat))->FValue, C[1].GetStatDouble());
     }},
    {"ratio 0,4: pas d'intervalles", [] { return Etales(40, 100, 1, 40); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>& C) {
       // There are more than 30 distinct values, but only 40 for 100 cells: the share of distinct
       // values also has to be high enough for intervals.
       EXPECT_EQ(S.Groupes().size(), 40u);
       // 61 cells of 1 weigh the sum of their numbers.
       EXPECT_DOUBLE_EQ(S.Groupe(C[0].ToString(iceStat))->FValue, 61);
     }},
    {"negatifs tronques vers zero", [] { return Etales(31, 31, -0.5, 9.5); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       // The first value is -0.5. Truncated towards zero it falls in the interval from 0 to 1,
       // where rounding down would have opened one from -1 to 0.
       EXPECT_EQ(S.CellulesDe("0,0 < X < 1,0").front(), 0);
       EXPECT_EQ(S.Groupe("-0,0 < X < 1,0"), nullptr);
       EXPECT_EQ(S.Groupe("-1,0 < X < 0,0"), nullptr);
     }},
    {"dates par annee",
     [] {
       return std::vector{Date(2021, 1, 15), Date(2022, 6, 1), Date(2023, 6, 1), Date(2024, 3, 2)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       for (const char* LAnnee : {"2021", "2022", "2023", "2024"})
         EXPECT_NE(S.Groupe(LAnnee), nullptr) << LAnnee;
     }},
    {"dates par mois",
     [] {
       return std::vector{Date(2024, 1, 15), Date(2023, 1, 20), Date(2024, 5, 2)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       // From January 2023: more than two years would group by year; here January gathers both.
       EXPECT_EQ(S.Groupes().size(), 2u);
       EXPECT_EQ(S.CellulesDe("janv."), (std::vector<int32_t>{0, 1}));
       EXPECT_NE(S.Groupe("mai"), nullptr);
     }},
    {"dates par mois sur quatre mois",
     [] {
       // These dates are 108 days apart and go by month, while the 96 days of the next case go by
       // day.
       return std::vector{Date(2024, 1, 15), Date(2024, 5, 2)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       EXPECT_NE(S.Groupe("janv."), nullptr);
       EXPECT_NE(S.Groupe("mai"), nullptr);
     }},
    {"dates par jour",
     [] {
       return std::vector{Date(2024, 1, 15), Date(2024, 2, 15), Date(2024, 4, 20)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       // The group is the day of the month alone, so 15 January and 15 February fall together.
       EXPECT_EQ(S.CellulesDe("15"), (std::vector<int32_t>{0, 1}));
       EXPECT_NE(S.Groupe("20"), nullptr);
     }},
    {"date nulle",
     [] {
       return std::vector{Date(0, 0, 0), Date(2024, 1, 15)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) { EXPECT_EQ(S.CellulesDe("<vide>"), std::vector<int32_t>{0}); }},
    {"30 textes: par initiale", [] { return Textes(30); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       // Thirty distinct texts are enough to group by initial. Case counts: the text m12, at index
       // 12, is not in the group M.
       EXPECT_EQ(S.CellulesDe("M"), (std::vector<int32_t>{0, 1}));
       EXPECT_EQ(S.Groupe("Martin"), nullptr);
     }},
    {"29 textes: entiers", [] { return Textes(29); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       EXPECT_EQ(S.Groupes().size(), 29u);
       EXPECT_NE(S.Groupe("Martin"), nullptr);
       EXPECT_NE(S.Groupe("Moreau"), nullptr);
     }},
    {"coches",
     [] {
       return std::vector{Coche(csCocheVerteAvecCadre), Coche(csCocheVideAvecCadre), Coche(csCocheGriseInactiveAvecCadre),
                          Coche(csPasDeCoche)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       // A ticked box and a greyed one both count as marked; an empty box and no box at all share
       // the other group.
       EXPECT_EQ(S.CellulesDe("X"), (std::vector<int32_t>{0, 2}));
       EXPECT_EQ(S.CellulesDe("<vide>"), (std::vector<int32_t>{1, 3}));
     }},
    {"onzieme couleur", [] { return Textes(11); },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>&) {
       ASSERT_EQ(S.Groupes().size(), 11u);
       for (size_t j = 0; j < 11; ++j)
         EXPECT_EQ(S.Groupes()[j].FColor, StatsColors[j % 10]);
       // The eleventh group starts the ten colours again, so this is also the colour of the first.
       EXPECT_EQ(S.Groupes()[10].FColor, 0xC0DCC0u);
     }},
    {"poids decroissants",
     [] {
       return std::vector{Nombre(2.5), Nombre(5), Nombre(2.5), Nombre(9)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>& C) {
       // The two cells of 2.5 add up to 5 and tie with the single 5, behind 9. Only the weights of
       // the tied groups are checked, not which comes first.
       ASSERT_EQ(S.Groupes().size(), 3u);
       EXPECT_EQ(S.Groupes()[0].FCaption, C[3].ToString(iceStat));
       EXPECT_DOUBLE_EQ(S.Groupes()[1].FValue, 5);
       EXPECT_DOUBLE_EQ(S.Groupes()[2].FValue, 5);
     }},
    {"nombre NaN: groupe par son texte, sans poids",
     [] {
       return std::vector{Nombre(std::numeric_limits<double>::quiet_NaN()), Nombre(3)};
     },
     [](TSourceEssai& S, const std::vector<TypeInfosCell>& C) {
       // The text of a NaN is not assumed: the caption is taken from the cell itself, or is the
       // one for empty cells if that text is empty.
       const TGroupedValues* G = S.Groupe(C[0].ToString(iceStat).empty() ? "<vide>" : C[0].ToString(iceStat));
       ASSERT_NE(G, nullptr);
       EXPECT_EQ(G->FValue, 0);
       // Weighing nothing, the NaN goes behind the 3 and does not upset the sort.
       EXPECT_EQ(S.Groupes()[0].FValue, 3);
     }},
  };
  for (const TCasGroupes& LCas : LCas) {
    SCOPED_TRACE(LCas.Nom);
    TSourceEssai S;
    const std::vector<TypeInfosCell> LCellules = LCas.Cellules();
    S.Donner(LCellules);
    // Every group has its cells, and every cell (none is HTML here) one group.
    size_t LTotal = 0;
    for (const TGroupedValues& G : S.Groupes())
      LTotal += S.CellulesDe(G.FCaption).size();
    EXPECT_EQ(LTotal, LCellules.size());
    // An ASSERT that fails in here leaves only this function, and the loop goes on to the next
    // case.
    LCas.Verifier(S, LCellules);
  }
}

TEST(StatistiquesListe, LesLignesNumeriquesSontRangeesEtComptees)
{
  TSourceEssai S;
  // The arguments of Nombre are value, column and level. The order given differs from the sorted
  // one on purpose.
  std::vector<TypeInfosCell> LCellules{Nombre(1, 2, 1), Texte("a"), Nombre(2, 1, 1), Nombre(3, 1, 0), Coche(csCocheVerteAvecCadre)};
  S.Donner(LCellules);
  TXiStatsData* LDonnees = S.Resultats->GetStatsData();
  EXPECT_EQ(LDonnees->FTypeCounts[dwNombre], 3);
  EXPECT_EQ(LDonnees->FTypeCounts[dwCoche], 1);
  EXPECT_EQ(LDonnees->FTypeCounts[dwTexte], 0);
  // Kind, then column, then level.
  std::vector<double> LOrdre;
  // Ranks count from 1. A rank gives a row number, and that number gives the row.
  for (int32_t i = 1; i <= LDonnees->GetNombreLignes(); ++i) {
    TLigneData* L = nullptr;
    ASSERT_TRUE(LDonnees->TrouverArticle(LDonnees->GetNumeroArticleAuRang(i), L));
    LOrdre.push_back(L->FValue.GetStatDouble());
  }
  // Five cells give four rows, as the text has none. Column 1 comes first with level 0 (3) then
  // level 1 (2), next column 2 (1), and last the ticked box, which is worth 1.
  EXPECT_EQ(LOrdre, (std::vector<double>{3, 2, 1, 1}));

  // The level taken groups only its cells; the rows keep every level.
  S.Donner(LCellules, 0);
  // The text, the 3 and the box remain; the 1 and the 2 are on level 1 and no longer form groups.
  EXPECT_EQ(S.Groupes().size(), 3u);
  EXPECT_EQ(S.Groupe(LCellules[0].ToString(iceStat)), nullptr);
  EXPECT_EQ(LDonnees->FTypeCounts[dwNombre], 3);

  // Nil cells change only the level; clearing keeps the results.
  S.Source->SetCells(4, nullptr);
  EXPECT_EQ(static_cast<TGenStatsObject*>(S.Source.get())->Niveau(), 4);
  EXPECT_EQ(S.Resultats->GetCells()->size(), LCellules.size());
  S.Source->ClearCells();
  EXPECT_TRUE(S.Resultats->GetCells()->empty());
  EXPECT_TRUE(S.Resultats->GetGroupCells()->empty());
  // Clearing removes the cells and the lists of cells by group, but the groups and the rows can
  // still be read.
  EXPECT_EQ(S.Groupes().size(), 3u);
  EXPECT_EQ(LDonnees, S.Resultats->GetStatsData());

  // An empty vector is not a null pointer: everything is computed again and comes out empty.
  // LDonnees is still the same object, emptied in place.
  S.Donner({});
  EXPECT_TRUE(S.Groupes().empty());
  EXPECT_EQ(LDonnees->FTypeCounts[dwNombre], 0);
  EXPECT_EQ(LDonnees->GetNombreLignes(), 0);
}

struct TCasFonctions
{
  const char* Nom;
  std::vector<TypeInfosCell> Cellules;
  TypeDrawCell Genre;
  // A column of -1 takes all of them, and a level of -1 does the same for levels.
  int32_t Colonne;
  int32_t Niveau;
  // What ComputeFuncResult must return: false when no value of this kind could be used.
  bool Resultat;
  double Min, Max, Somme, Moyenne, Nombre;
};

TEST(StatistiquesListe, LesFonctionsCalculentParGenreColonneEtNiveau)
{
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  // Durations are counted in days, so the expected values are written as fractions of a day.
  const double Heure = 1.0 / 24, Minute = 1.0 / 1440, Seconde = 1.0 / 86400;
  // Durations are cut to whole minutes one by one before they are added: 30 s and 45 s sum to 0,
  // not to one minute, while the minimum and maximum keep their seconds. 1:30 and 2:45 give 4:15.
  // For boxes the sum is the number of cells, ticked or not, and the average stays 0.
  const TCasFonctions LCas[] = {
    {"negatifs", {Nombre(-5), Nombre(-2), Nombre(-9)}, dwNombre, -1, -1, true, -9, -2, -16, -16.0 / 3, 3},
    {"NaN ignore", {Nombre(4), Nombre(NaN), Nombre(2)}, dwNombre, -1, -1, true, 2, 4, 6, 3, 2},
    {"seul NaN", {Nombre(NaN)}, dwNombre, -1, -1, false, 0, 0, 0, 0, 0},
    {"colonne 0", {Nombre(1, 0), Nombre(10, 1), Nombre(3, 0)}, dwNombre, 0, -1, true, 1, 3, 4, 2, 2},
    {"toutes colonnes", {Nombre(1, 0), Nombre(10, 1), Nombre(3, 0)}, dwNombre, -1, -1, true, 1, 10, 14, 14.0 / 3, 3},
    {"niveau 0", {Nombre(1, 0, 0), Nombre(10, 0, 1), Nombre(3, 0, 0)}, dwNombre, -1, 0, true, 1, 3, 4, 2, 2},
    {"genre absent", {Nombre(1)}, dwCurrency, -1, -1, false, 0, 0, 0, 0, 0},
    {"genre non statistique", {Texte("a")}, dwTexte, -1, -1, false, 0, 0, 0, 0, 0},
    {"secondes perdues", {Duree(0, 0, 30), Duree(0, 0, 45)}, dwDuree, -1, -1, true, 30 * Seconde, 45 * Seconde, 0, 0, 2},
    {"heures et minutes",
     {Duree(1, 30, 0), Duree(2, 45, 0)},
     dwDuree,
     -1,
     -1,
     true,
     90 * Minute,
     165 * Minute,
     4 * Heure + 15 * Minute,
     (4 * Heure + 15 * Minute) / 2,
     2},
    {"coches comptees", {Coche(csCocheVerteAvecCadre), Coche(csPasDeCoche)}, dwCoche, -1, -1, true, 0, 1, 2, 0, 2},
  };
  for (const TCasFonctions& LCas : LCas) {
    SCOPED_TRACE(LCas.Nom);
    TSourceEssai S;
    S.Donner(LCas.Cellules);
    TFuncResult R;
    EXPECT_EQ(ComputeFuncResult(S.Resultats->GetStatsData(), LCas.Genre, LCas.Colonne, LCas.Niveau, R), LCas.Resultat);
    const double LAttendus[] = {LCas.Min, LCas.Max, LCas.Somme, LCas.Moyenne, LCas.Nombre};
    // LAttendus follows the order of the function constants from ftMin to ftCnt, since the
    // constant serves as the index in both arrays.
    for (int32_t f = ftMin; f <= ftCnt; ++f)
      EXPECT_NEAR(R[static_cast<size_t>(f)].GetStatDouble(), LAttendus[f], 1e-9) << "fonction " << f;
    // A failed computation still fills the five results, with plain numbers equal to 0 whatever
    // kind was asked for.
    if (!LCas.Resultat) {
      for (const TypeInfosCell& LCellule : R)
        EXPECT_EQ(LCellule.FDrawCell, dwNombre);
    }
  }
}

TEST(StatistiquesListe, LesEgalitesGardentLaPremiereCelluleEtLeFormatDeLaDerniere)
{
  TSourceEssai S;
  // Equal values with different suffixes, so that the suffix of a result shows which cell it came
  // from.
  TypeInfosCell A = Nombre(7, 0), B = Nombre(7, 1);
  A.FSuffix = "a";
  B.FSuffix = "b";
  TypeInfosCell C, D;
  C.CreateValTexte(1, "kg", "", 0, azDefaut);
  D.CreateValTexte(2, "g", "", 0, azDefaut);
  S.Donner({A, B, C, D});
  TFuncResult R;
  ASSERT_TRUE(ComputeFuncResult(S.Resultats->GetStatsData(), dwNombre, -1, -1, R));
  // The second 7 does not replace the first, either as minimum or as maximum.
  EXPECT_EQ(R[ftMin].FSuffix, "a");
  EXPECT_EQ(R[ftMax].FSuffix, "a");
  EXPECT_EQ(R[ftSum].FDigit, 2);
  ASSERT_TRUE(ComputeFuncResult(S.Resultats->GetStatsData(), dwValTexte, -1, -1, R));
  EXPECT_EQ(R[ftSum].FDrawCell, dwValTexte);
  // The sum takes the unit of the last cell, and the values are added as they stand: 1 and 2 make
  // 3, hence an average of 1.5.
  EXPECT_EQ(R[ftSum].FSuffix, "g");
  EXPECT_DOUBLE_EQ(R[ftAvg].GetStatDouble(), 1.5);
}

TEST(StatistiquesListe, LesResultatsSeLisentParIDataAccessSurLeMemeObjet)
{
  EXPECT_EQ(IDataAccess::IID, TGUID::Depuis("{3A2BB027-14CC-46B1-BC3B-3711F0AA1AEE}"));
  TSourceEssai S;
  ASSERT_TRUE(S.Resultats);
  // Asking for the first interface back must give the same reference, as TSourceEssai writes
  // through one and reads through the other.
  EXPECT_EQ(Interroger<IDataSourceListe>(S.Resultats), S.Source);
}

TEST(StatistiquesListe, LeComparateurPlaceLeGroupeLePlusLourdEnTete)
{
  TDoubleComparer::TypeDico LDico;
  LDico["a"].FValue = 5;
  LDico["b"].FValue = 9;
  // So close to 5 that the comparer must treat the two as equal, not order them by a rounding
  // difference.
  LDico["c"].FValue = 5 + 1e-14;
  TDoubleComparer* LComparateur = TDoubleComparer::CreateDico(&LDico);
  // Holds the comparer until the end of the test. LDico is declared earlier and so destroyed
  // later, which keeps the pointer given to the comparer valid.
  IPtr<IAvecConteneur> LGarde(LComparateur);
  // A positive result places the first key after the second: a weighs 5 and b weighs 9, so b comes
  // first.
  EXPECT_GT(LComparateur->Compare("a", "b"), 0);
  EXPECT_LT(LComparateur->Compare("b", "a"), 0);
  EXPECT_EQ(LComparateur->Compare("a", "c"), 0);
}
}  // namespace
