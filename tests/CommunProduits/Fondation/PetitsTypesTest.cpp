/*
 * Checks small value types and helpers: weekday names, date intervals and the ordering of interval
 * arrays, stored names of mail settings, 2D lines, and the default grid for a country and product.
 * The tests share no variables, but the collection test depends on an interval comparator
 * installed at start-up, before any test runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CommunProduits/Fondation/Droite2D.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Type_CritereMeilleurePlace.h"
#include "CommunProduits/Fondation/Type_GenreAuthentificationSmtp.h"
#include "CommunProduits/Fondation/Type_IntervalDateTime.h"
#include "CommunProduits/Fondation/Type_IntervalDateTimeEssais.h"
#include "CommunProduits/Fondation/Type_ScenarioOAuth.h"
#include "CommunProduits/Fondation/UtilitaireFormatage.h"

namespace
{
// Dates are counted in days, so one millisecond is 1/86400000.
constexpr double Ms = 1.0 / 86400000;

TypeIntervalDateTime I(double ADebut, double AFin) { return TypeIntervalDateTime::Create(ADebut, AFin); }
}  // namespace

TEST(JourSemaine, NomsDepuisLePremierJour)
{
  // The first argument is the day that opens the week, 1 being Sunday, and the second is an offset
  // from it. From Monday (2), offset 6 gives Sunday; from Saturday (7), offset 1 wraps round to
  // Sunday. The pair 8, 7 gives an empty string rather than an error.
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(2, 0, true), "lundi");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(2, 6, true), "dimanche");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(1, 0, false), "dim.");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(7, 1, false), "dim.");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(8, 7, false), "");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(2, 0, false, FormatSettingsInvariants()), "Mon");
}

TEST(IntervalDateTime, ContenuEtInclusion)
{
  const TypeIntervalDateTime LJour = I(100, 101);
  // Both ends belong to the interval; one millisecond past the end is already outside.
  EXPECT_TRUE(LJour.Contient(101));
  EXPECT_TRUE(LJour.Contient(100));
  EXPECT_FALSE(LJour.Contient(101 + Ms));
  // Rounded to the same millisecond, the ends are equal.
  EXPECT_TRUE(LJour.Inclut(I(100.25, 101 + 0.1 * Ms)));
  EXPECT_FALSE(LJour.Inclut(I(100.25, 101 + 2 * Ms)));
  // With equal starts the end decides, and an interval is not less than itself, as a strict
  // ordering requires.
  EXPECT_TRUE(I(1, 2) < I(1, 3));
  EXPECT_FALSE(I(1, 3) < I(1, 3));
}

TEST(IntervalDateTime, OrdreDesTableaux)
{
  // In the cases below the flag reverses the comparison of differing intervals only: (1,2) against
  // (1,3) gives -1 ascending and 1 descending. An empty array stays last and, after equal
  // beginnings, the longer array stays first in both directions.
  const TCompareIntervalDateTimeDynArray LCroissant(false), LDecroissant(true);
  const TIntervalDatetimeDynArray LVide, LUn{I(1, 2)}, LDeux{I(1, 2), I(3, 4)}, LAutre{I(1, 3)};
  const struct
  {
    const TIntervalDatetimeDynArray& A;
    const TIntervalDatetimeDynArray& B;
    int32_t Croissant, Decroissant;
  } LCas[] = {
    {LUn, LVide, -1, -1},  // non-empty arrays come first
    {LVide, LUn, 1, 1},   {LVide, LVide, 0, 0},
    {LUn, LAutre, -1, 1}, {LDeux, LUn, -1, -1},  // equal beginnings: the longer first, so both stay distinct
    {LDeux, LDeux, 0, 0},
  };
  for (const auto& LUnCas : LCas) {
    EXPECT_EQ(LCroissant.Compare(LUnCas.A, LUnCas.B), LUnCas.Croissant);
    EXPECT_EQ(LDecroissant.Compare(LUnCas.A, LUnCas.B), LUnCas.Decroissant);
  }
  // The order does not depend on how each array is laid out beforehand: permutations differ.
  const TIntervalDatetimeDynArray LMelange{I(2, 3), I(1, 2), I(3, 4)}, LTrie{I(1, 2), I(2, 3), I(3, 4)};
  EXPECT_NE(LCroissant.Compare(LMelange, LTrie), 0);
}

TEST(IntervalDateTime, CollectionsTrieesGardentChaqueTableau)
{
  // Installed by the module's start-up; once only.
  EXPECT_THROW(InstallerComparateurIntervallesDateTime(&ComparerIntervallesDateTimeCroissant), ENotSupportedException);
  // The set relies on the comparator to tell arrays apart: of four insertions, the repeated LDeux
  // is dropped, while the prefix LUn and the permutation LPermute each stay, hence 3.
  TypeEnsemble<TIntervalDatetimeDynArray> LEnsemble;
  const TIntervalDatetimeDynArray LDeux{I(1, 2), I(3, 4)}, LUn{I(1, 2)}, LPermute{I(3, 4), I(1, 2)};
  for (const auto& LTableau : {LDeux, LUn, LPermute, LDeux})
    LEnsemble.Inclure(LTableau);
  EXPECT_EQ(LEnsemble.Count(), 3);
}

TEST(NomsMessagerie, NomsStockes)
{
  TypeScenarioOAuth LScenario = soaCodeGrant;
  EXPECT_TRUE(LireScenarioOAuth("DeviceGrant", LScenario));
  EXPECT_EQ(LScenario, soaDeviceGrant);
  // Names match with exact case, and a failed read leaves the variable as it was, so a caller can
  // preload a default.
  EXPECT_FALSE(LireScenarioOAuth("devicegrant", LScenario));
  EXPECT_EQ(LScenario, soaDeviceGrant);
  EXPECT_STREQ(NomScenarioOAuth(soaCodeGrant), "CodeGrant");

  TypeGenreAuthentificationSmtp LGenre = gasIdentifiantMotDePasse;
  EXPECT_FALSE(LireGenreAuthentificationSmtp("oauth", LGenre));
  EXPECT_EQ(LGenre, gasIdentifiantMotDePasse);
  EXPECT_TRUE(LireGenreAuthentificationSmtp("OAuth", LGenre));
  EXPECT_EQ(LGenre, gasOAuth);
  EXPECT_TRUE(LireGenreAuthentificationSmtp("IdentifiantMotDePasse", LGenre));
  EXPECT_EQ(LGenre, gasIdentifiantMotDePasse);
  EXPECT_STREQ(NomGenreAuthentificationSmtp(gasOAuth), "OAuth");
}

TEST(Geometrie, PointsEtDroites)
{
  TDroite2D LDroite;
  // The direction (2,4) gives the equation 4x - 2y + 0 = 0, so y = 2 gives x = 1 below.
  LDroite.ConstructFrom2Point(TPoint2D(0, 0), TPoint2D(2, 4));
  double A, B, C, X;
  ASSERT_TRUE(LDroite.GetEquationForme(A, B, C));
  EXPECT_EQ(A, 4);
  EXPECT_EQ(B, -2);
  EXPECT_EQ(C, 0);
  ASSERT_TRUE(LDroite.CalcXFromY(2, X));
  EXPECT_EQ(X, 1);

  // Two identical points define no line. The coefficients start at 7 to show that a failed call
  // sets them to zero instead of leaving them untouched.
  LDroite.ConstructFrom2Point(TPoint2D(1, 1), TPoint2D(1, 1));
  A = B = C = 7;
  EXPECT_FALSE(LDroite.GetEquationForme(A, B, C));
  EXPECT_EQ(A + B + C, 0);
  // On a horizontal line every x has y = 1, so there is no single answer and the call fails.
  LDroite.ConstructFrom2Point(TPoint2D(0, 1), TPoint2D(5, 1));
  EXPECT_FALSE(LDroite.CalcXFromY(1, X));

  // A NaN coordinate must not pass for zero.
  EXPECT_FALSE(TPoint2D(std::nan(""), 0).EstVecteurNul());
  EXPECT_TRUE(TPoint2D().EstVecteurNul());
  TPoint2D LVecteur(3, 5);
  LDroite.SetVecteur(&LVecteur);
  LDroite.SetPoint(nullptr);
  EXPECT_EQ(LDroite.Vecteur().Y(), 5);
  EXPECT_EQ(LDroite.Point().X(), 0);
  const auto LDifference = TPoint2D(3, 5).Moins(TPoint2D(1, 1));
  EXPECT_EQ(LDifference->X(), 2);
  EXPECT_EQ(LDifference->Y(), 4);
}

TEST(GrilleNouvelleBase, SelonPaysEtProduit)
{
  const auto Pays = [](uint8_t AValeur) { return static_cast<TypePaysDistribution>(AValeur); };
  const auto Produit = [](uint8_t AValeur) { return static_cast<TypeProduitVarneth>(AValeur); };
  // Four days are set here, yet the rows using it expect a cycle of 5: the cycle length is not the
  // number of set days.
  const TypeJoursOuvres LJunvel{true, true, false, true, true, false, false};
  const TypeJoursOuvres LSixJours{true, true, true, true, true, true, false};
  const struct
  {
    uint8_t Pays, Produit;
    uint32_t Places, Sequences, JoursParCycle;
    TypeJoursOuvres Jours;
  } LCas[] = {
    {0, 11, 12, 8, 5, LJunvel},  // France, first school years
    {0, 3, 2, 10, 6, LSixJours},  // France, the product
    {1, 11, 1, 10, 5, LJunvel},  // Italy
    {5, 3, 4, 8, 6, LSixJours},  // Germany
    {9, 3, 2, 10, 6, LSixJours},  // USA
  };
  for (const auto& LUnCas : LCas) {
    TypeParametresGrilleNouvelleBase LGrille;
    // An arbitrary start value, so that the final expectation of 1 proves InitSelonPays overwrites
    // it.
    LGrille.SeuilFeriesAMasquer = 99;
    LGrille.InitSelonPays(Pays(LUnCas.Pays), Produit(LUnCas.Produit));
    // The country code is printed on failure to identify the row, cast to int because a uint8_t
    // would print as a character.
    EXPECT_EQ(LGrille.PlacesParSequence, LUnCas.Places) << int(LUnCas.Pays);
    EXPECT_EQ(LGrille.SequencesParJour, LUnCas.Sequences) << int(LUnCas.Pays);
    EXPECT_EQ(LGrille.NbJoursOuvresParcycle, LUnCas.JoursParCycle) << int(LUnCas.Pays);
    EXPECT_EQ(LGrille.JoursOuvres, LUnCas.Jours) << int(LUnCas.Pays);
    EXPECT_EQ(LGrille.PremierJourSemaine, 2u);
    EXPECT_EQ(LGrille.GrillesKltEnCycle, TMG_CycleHebdomadaire);
    // One hour, as a fraction of a day.
    EXPECT_DOUBLE_EQ(LGrille.DureeSequence, 1.0 / 24);
    EXPECT_EQ(LGrille.SeuilFeriesAMasquer, 1);
  }
}
