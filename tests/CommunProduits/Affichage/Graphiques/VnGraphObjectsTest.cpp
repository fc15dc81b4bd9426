/*
 * Checks the value objects behind the charts without creating any chart control: single values,
 * series of values, lists of series, the comparer that sorts them and a point-in-polygon function.
 * Most tests run a local table of cases through one loop, so a new case is one more row. Values go
 * into a series built with an ownership flag, and that flag decides whether they get a number and
 * a link back to the series. The tests of copying, notification and sorting all work on owning
 * series.
 */
#include "CommunProduits/Affichage/Graphiques/VnGraphObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The second value is the one examined because its expected number, 1, is a position that the
// first value could not have. In a series that does not own its values the number is -1 and the
// link to the series is not set.
TEST(ValeursGraphe, AdoptionSelonPossession)
{
  struct TCas
  {
    bool Possede;
    int32_t IdAttendu;
    bool SerieAttendue;
  };
  for (const TCas& LCas : {TCas{true, 1, true}, TCas{false, -1, false}}) {
    SCOPED_TRACE(LCas.Possede);
    TSerie LSerie(LCas.Possede);
    TGraphValue LPremiere;
    TGraphValue LSeconde;
    LSerie.Add(&LPremiere);
    LSerie.Add(&LSeconde);
    EXPECT_EQ(LSeconde.Id(), LCas.IdAttendu);
    EXPECT_EQ(LSeconde.Serie() == &LSerie, LCas.SerieAttendue);
    // The values live on the stack: the list gives them back before it ends.
    LSerie.Extract(&LPremiere);
    LSerie.Extract(&LSeconde);
  }
}

TEST(ValeursGraphe, UneCopieGardeSaSerieEtLaNotificationSuitChaqueChangement)
{
  TSerie LSource(true);
  LSource.SerName = "Ventes";
  LSource.AjouterValeurSimple("a", 1);
  LSource.AjouterValeurSimple("b", NaN);
  TSerie LCopie(true);
  int32_t LAjouts = 0;
  int32_t LRetraits = 0;
  // Holds pointers to the test's counters; every action other than cnAdded counts as a removal.
  struct TCompteur
  {
    int32_t* Ajouts;
    int32_t* Retraits;
    void Compter(TGraphValue* AValeur, TCollectionNotification AAction)
    {
      // The value still lives when its removal is told.
      EXPECT_FALSE(AValeur->ValName.empty());
      ++*(AAction == cnAdded ? Ajouts : Retraits);
    }
  } LCompteur{&LAjouts, &LRetraits};
  LCopie.SerOnNotify = TSerie::TNotifyEvent(&LCompteur, &TCompteur::Compter);
  LCopie.AjouterValeurSimple("x", 3);
  LCopie.Assign(LSource);
  // Three additions: "x", then the copies of "a" and "b". The one removal is "x", which Assign
  // drops before it fills the list.
  EXPECT_EQ(LAjouts, 3);
  EXPECT_EQ(LRetraits, 1);
  ASSERT_EQ(LCopie.Count(), 2);
  EXPECT_EQ(LCopie.SerName, "Ventes");
  // A copied value goes on naming the series it came from, not the list that now holds it. LSource
  // is declared first and so is destroyed after LCopie.
  EXPECT_EQ(LCopie[1]->Serie(), &LSource);
  EXPECT_EQ(LCopie[1]->Id(), 1);
  EXPECT_TRUE(std::isnan(LCopie[1]->ValDouble));
  EXPECT_THROW(LCopie.Items(2), EArgumentOutOfRangeException);
  // LCompteur is declared after LCopie and goes first, so the event is unhooked before the series
  // is destroyed.
  LCopie.SerOnNotify = nullptr;
}

TEST(ValeursGraphe, AssignCopieLesChampsListesSeulement)
{
  TGraphValue LSource;
  LSource.ValName = "n";
  LSource.ValHint = "h";
  LSource.ValDouble = 4;
  LSource.ValTag = 7;
  LSource.ValBrushAlpha = 9;
  LSource.ValPieInfo.ValSweepAngle = 30;
  LSource.AssignValuesVector(1.5, -2);
  // From here to ValDomain the source gets values that differ from the defaults; finding the
  // defaults in the copy proves that Assign leaves these fields alone.
  LSource.ValDoubleBackup = 8;
  LSource.ValPerCent = 0.5;
  LSource.ValRect = {1, 2, 3, 4};
  LSource.ValDomain = {5, 6};
  TGraphValue LCopie;
  LCopie.Assign(LSource);
  EXPECT_EQ(LCopie.ValName, "n");
  EXPECT_EQ(LCopie.ValHint, "h");
  EXPECT_EQ(LCopie.ValDouble, 4);
  EXPECT_EQ(LCopie.ValTag, 7);
  EXPECT_EQ(LCopie.ValBrushAlpha, 9);
  EXPECT_EQ(LCopie.ValPieInfo.ValSweepAngle, 30);
  EXPECT_EQ(LCopie.VecCenter().X(), 1.5);
  EXPECT_EQ(LCopie.VecCenter().Y(), -2);
  EXPECT_EQ(LCopie.ValDoubleBackup, 0);
  EXPECT_EQ(LCopie.ValPerCent, 0);
  EXPECT_TRUE(LCopie.ValRect.IsEmpty());
  EXPECT_EQ(LCopie.ValDomain.X2, 0);
  EXPECT_EQ(LCopie.ValColor, clNone);
}

TEST(ValeursGraphe, ComparateurPlaceNaNCommeZeroPuisDepartageParNom)
{
  struct TCas
  {
    double Gauche;
    const char* NomGauche;
    double Droite;
    const char* NomDroite;
    int32_t Attendu;
  };
  // NaN ranks as 0: against 0 the names decide, against 1 it comes first. 1 and 1 + 1e-13 count as
  // equal, so "b" after "a" gives 1. Names ignore case for ASCII letters only: the last pair
  // differs by one byte, a9 against 89, and still gives 1.
  const TCas LCas[] = {
    {NaN, "z", 0, "a", 1},   {NaN, "a", 1, "a", -1},      {-1, "a", NaN, "a", -1},           {2, "abc", 2, "ABD", -1},
    {2, "Abc", 2, "aBC", 0}, {1, "b", 1 + 1e-13, "a", 1}, {2, "\xc3\xa9", 2, "\xc3\x89", 1},
  };
  TValueComparer LComparateur;
  for (const TCas& C : LCas) {
    TGraphValue LG;
    LG.ValDouble = C.Gauche;
    LG.ValName = C.NomGauche;
    TGraphValue LD;
    LD.ValDouble = C.Droite;
    LD.ValName = C.NomDroite;
    EXPECT_EQ(LComparateur.Compare(&LG, &LD), C.Attendu) << C.NomGauche << " / " << C.NomDroite;
  }
}

// Counts the comparisons made, to see when a sort runs.
class TComparateurCompte : public TValueComparer
{
public:
  int32_t Compare(const TGraphValue* A, const TGraphValue* B) const override
  {
    ++Appels;
    return TValueComparer::Compare(A, B);
  }
  // Mutable because Compare is const.
  mutable int32_t Appels = 0;
};

TEST(ValeursGraphe, TrierNeTrieDeNouveauQuApresUnChangement)
{
  // Shared with the series, so the test can still read the count after each sort.
  auto LComparateur = std::make_shared<TComparateurCompte>();
  TSerie LSerie(LComparateur, true);
  LSerie.AjouterValeurSimple("c", 3);
  LSerie.AjouterValeurSimple("a", NaN);
  LSerie.AjouterValeurSimple("b", -1);
  EXPECT_FALSE(LSerie.EstTrie());
  LSerie.Trier();
  EXPECT_TRUE(LSerie.EstTrie());
  // NaN sorts as 0, which puts "a" between -1 and 3.
  EXPECT_EQ(LSerie[0]->ValName, "b");
  EXPECT_EQ(LSerie[1]->ValName, "a");
  EXPECT_EQ(LSerie[2]->ValName, "c");
  const int32_t LApresPremierTri = LComparateur->Appels;
  LSerie.Trier();
  EXPECT_EQ(LComparateur->Appels, LApresPremierTri);
  // Removing the first value leaves the others in order, yet the series still counts as unsorted
  // and the next Trier compares again.
  LSerie.Delete(0);
  EXPECT_FALSE(LSerie.EstTrie());
  LSerie.Trier();
  EXPECT_GT(LComparateur->Appels, LApresPremierTri);
}

TEST(ValeursGraphe, TexteDuNombre)
{
  struct TCas
  {
    double Nombre;
    double Secours;
    const char* Attendu;
  };
  // Whole numbers are written without decimals, others with two. A backup other than 0 replaces
  // the number, as 7.25 does for 1, except when the number itself is 0.
  const TCas LCas[] = {{2.5, 0, "2,50"}, {3, 0, "3"}, {NaN, 0, ""}, {0, 5, "0"}, {1, 7.25, "7,25"}, {NaN, 4, "4"}};
  for (const TCas& C : LCas) {
    TGraphValue LValeur;
    LValeur.ValDouble = C.Nombre;
    LValeur.ValDoubleBackup = C.Secours;
    EXPECT_EQ(LValeur.ValDoubleToString(), C.Attendu) << C.Nombre << " " << C.Secours;
  }
}

TEST(ValeursGraphe, RectangleDeClicEtenduLoinDuZero)
{
  const int H = GetSystemMetrics(SM_CYDOUBLECLK);
  // The first two bars are 2 pixels high and must be shorter than the double-click height for the
  // extension to show.
  ASSERT_GT(H, 2);
  struct TCas
  {
    double Nombre;
    TRect Barre;
    TRect Attendu;
  };
  // A short bar grows by H on the side away from zero: up for 5, down for -5. With H at 4, the top
  // would go from 50 to 46. The last bar is H + 1 high and stays as it is.
  const TCas LCas[] = {
    {5, {10, 50, 20, 52}, {10, 50 - H, 20, 52}},
    {-5, {10, 50, 20, 52}, {10, 50, 20, 52 + H}},
    {5, {10, 0, 20, H + 1}, {10, 0, 20, H + 1}},
  };
  for (const TCas& C : LCas) {
    TGraphValue LValeur;
    LValeur.ValDouble = C.Nombre;
    LValeur.ValRect = C.Barre;
    const TRect R = LValeur.ValRectMin();
    EXPECT_EQ(R.Top, C.Attendu.Top);
    EXPECT_EQ(R.Bottom, C.Attendu.Bottom);
  }
}

TEST(ValeursGraphe, SeriesNumeroteesEtCopiees)
{
  TSeries LSeries(true);
  auto* LA = new TSerie(true);
  auto* LB = new TSerie(true);
  LSeries.Add(LA);
  LSeries.Add(LB);
  EXPECT_EQ(LB->SerId, 1);
  // Asking for the bitmap does not make the series report that it has one.
  LB->Bitmap();
  EXPECT_FALSE(LB->AvecBitmap());
  LB->AjouterValeurCouleur("v", 2, 0x123456);
  LB->SerKind = skBars;
  TSeries LCopie(true);
  LCopie.Assign(LSeries);
  ASSERT_EQ(LCopie.Count(), 2);
  EXPECT_EQ(LCopie[1]->SerKind, skBars);
  EXPECT_EQ(LCopie[1]->Items(0)->ValColor, TColor(0x123456));
  EXPECT_EQ(LCopie[1]->Items(0)->Serie(), LB);
}

TEST(ValeursGraphe, PointDansPolygone)
{
  // A diamond: its left and right vertices stand at height 10 with one edge above, one below.
  const std::vector<TPoint> LLosange = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
  // A V: both edges meeting at the bottom vertex (10, 20) lie above its height.
  const std::vector<TPoint> LTriangle = {{0, 0}, {20, 0}, {10, 20}};
  struct TCas
  {
    const std::vector<TPoint>* Polygone;
    int X;
    int Y;
    bool Dedans;
  };
  // Heights 10 and 20 pass exactly through vertices. Counting the diamond's right vertex twice
  // would put its centre outside; counting the bottom of the V once would put (5, 20) inside.
  const TCas LCas[] = {
    {&LLosange, 10, 10, true}, {&LLosange, -5, 10, false}, {&LLosange, 25, 10, false}, {&LTriangle, 5, 20, false},
    {&LTriangle, 10, 5, true}, {&LTriangle, 30, 5, false}, {&LLosange, 10, 25, false},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(PointDansPolygone(C.X, C.Y, *C.Polygone), C.Dedans) << C.X << "," << C.Y;
}
}  // namespace
