// The bar and point chart without its painting: its options and their limits, the copies, the
// marking for rendering, then the ordinate range, the graduation, the layout, the mapping and the
// hit test measured on a canvas of fixed metrics.
#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Systeme/Format.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// A missing number in a series. In the table of graduations it also marks the case whose step is
// not checked.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Counts the renderings that really happen, which tells several marks grouped into one rendering
// from several renderings.
class TGrapheEssai : public TVnDrawGraphique
{
public:
  using TVnDrawGraphique::TVnDrawGraphique;
  int Rendus = 0;

protected:
  void Dessiner(int ALargeur, int AHauteur) override
  {
    ++Rendus;
    TVnDrawGraphique::Dessiner(ALargeur, AHauteur);
  }
};

// The three series a form designer shows.
void AjouterExemples(TVnDrawGraphique& AGraphe)
{
  // One series of each kind, with four values each and a negative number in each, so that a copy
  // has bars, dots and backgrounds to carry over.
  struct TExemple
  {
    const char* Nom;
    TColor Couleur;
    TSerieKind Genre;
    double Nombres[4];
  };
  const TExemple LExemples[] = {{"Sample Bars", 0x0000FF, skBars, {15, -5, 30, 5}},
                                {"Sample Dots", 0xFF0000, skDots, {20, 10, 15, -10}},
                                {"Sample Bkgs", 0xC0C0C0, skBkgs, {4, 8, 12, -5}}};
  for (const TExemple& E : LExemples) {
    TSerie* LSerie = AGraphe.CreerSerie(E.Nom, E.Couleur, E.Genre);
    for (int I = 0; I < 4; ++I)
      LSerie->AjouterValeurSimple(Format("DESIGN %d", {I + 1}), E.Nombres[I]);
  }
}

// The outside canvas has fixed metrics, so the layout can be checked to the pixel whatever fonts
// are installed. Tests call the calculations directly or Rendu, without showing the form unless
// they need messages.
class Graphique : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FGraphe = Ajouter<TGrapheEssai>(FFiche, Bounds(0, 0, 400, 300));
    FGraphe->SetCanvasExterieur(&FCanvas);
  }
  TSerie* Serie(std::initializer_list<double> ANombres, TSerieKind AGenre = skBars)
  {
    TSerie* LSerie = FGraphe->CreerSerie("S", clRed, AGenre);
    for (double N : ANombres)
      LSerie->AjouterValeurSimple("v", N);
    return LSerie;
  }
  TCanvasMetriquesFixes FCanvas;
  TGrapheEssai* FGraphe = nullptr;
};

TEST_F(Graphique, LimitesDesOptionsSaufEnChargement)
{
  TGraphAxisOptions& A = FGraphe->GraphAxisOptions();
  struct TCas
  {
    std::function<void(int32_t)> Poser;
    std::function<int32_t()> Lire;
    int32_t Donne;
    int32_t Attendu;
  };
  // Values out of range are brought to the nearest limit: 1 line becomes 2, 80 become 50, a pen of
  // 0 becomes 1 and one of 12 becomes 8. The minimum bar size of 30 reads back as 0.
  const TCas LCas[] = {
    {[&](int32_t V) { A.SetNbMinOrdLines(V); }, [&] { return A.NbMinOrdLines(); }, 1, 2},
    {[&](int32_t V) { A.SetNbMinOrdLines(V); }, [&] { return A.NbMinOrdLines(); }, 80, 50},
    {[&](int32_t V) { A.SetPenWidth(V); }, [&] { return A.PenWidth(); }, 0, 1},
    {[&](int32_t V) { A.SetPenWidth(V); }, [&] { return A.PenWidth(); }, 12, 8},
    {[&](int32_t V) { FGraphe->GraphBarSizes().SetMinSize(V); }, [&] { return FGraphe->GraphBarSizes().MinSize(); }, 30, 0},
  };
  for (bool LChargement : {false, true}) {
    // While loading, the setters store what they are given: 80 lines then stay 80. The same cases
    // run in both states to show that the limits depend on this flag alone.
    FGraphe->SetChargement(LChargement);
    for (const TCas& C : LCas) {
      C.Poser(C.Donne);
      EXPECT_EQ(C.Lire(), LChargement ? C.Donne : C.Attendu) << C.Donne << " chargement " << LChargement;
    }
  }
  FGraphe->SetChargement(false);
  A.SetMaxOrd(5);
  // A minimum above the maximum is brought down to it: 9 becomes 5.
  A.SetMinOrd(9);
  EXPECT_EQ(A.MinOrd(), 5);
}

TEST_F(Graphique, TaillesDeBarresPoseesEnsemble)
{
  TBarSizes& B = FGraphe->GraphBarSizes();
  B.SetMinMaxSize(2, 40);
  // Rendering clears the mark, so a mark found afterwards could only come from the call that
  // follows.
  FGraphe->Rendu(400, 300);
  // A pair in the wrong order is refused as a whole: neither 5 nor 3 is taken, and the chart is
  // not marked.
  B.SetMinMaxSize(5, 3);
  EXPECT_FALSE(FGraphe->AMarquer());
  EXPECT_EQ(B.MinSize(), 2);
  EXPECT_EQ(B.MaxSize(), 40);
  // Set alone, a maximum below the minimum is raised to it: 1 becomes 2.
  B.SetMaxSize(1);
  EXPECT_EQ(B.MaxSize(), 2);
}

TEST_F(Graphique, ChaqueReglageMarqueLeGraphique)
{
  const std::function<void()> LReglages[] = {
    [&] { FGraphe->GraphBarSizes().SetBarSpace(3); },
    [&] { FGraphe->GraphColors().SetCouleur(TGraphColors::AxisColor, clRed); },
    [&] { FGraphe->GraphStrings().SetTitle("Ventes"); },
    [&] { FGraphe->GraphAxisOptions().SetAutoOrds(false); },
    [&] { FGraphe->GraphAxisOptions().SetAbsLabelVAlignment(taAlignTop); },
    [&] { FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false); },
    [&] { FGraphe->GraphDrawOptions().SetDrawBarStyle(TGraphDrawOptions::bsRepartition); },
    [&] { FGraphe->CreerSerie("S", clRed, skDots); },
  };
  for (size_t I = 0; I < std::size(LReglages); ++I) {
    // Each setting starts from a chart just rendered and unmarked. Otherwise the mark of the
    // setting before would hide one that marks nothing.
    FGraphe->Rendu(400, 300);
    ASSERT_FALSE(FGraphe->AMarquer());
    LReglages[I]();
    EXPECT_TRUE(FGraphe->AMarquer()) << I;
  }
}

TEST_F(Graphique, PlusieursReglagesDansUneMiseAJourRendentUneFois)
{
  FFiche->Show();
  // The first display renders by itself. Waiting for it keeps that rendering out of the count
  // below.
  ASSERT_TRUE(AttendreQue([&] { return FGraphe->PremierAffichageFait(); }));
  FGraphe->SetCanvasExterieur(nullptr);
  // The pump then waits for nothing: only the messages count.
  THorlogeEssai LHorloge;
  FGraphe->Rendus = 0;
  // Until FinMiseAJour the changes are only noted. Three settings and a pumping of the messages
  // must leave the counter at 0.
  FGraphe->DebutMiseAJour();
  FGraphe->GraphStrings().SetTitle("A");
  FGraphe->GraphAxisOptions().SetPenWidth(3);
  FGraphe->GraphDrawOptions().SetDotSize(10);
  Pomper(50);
  EXPECT_EQ(FGraphe->Rendus, 0);
  FGraphe->FinMiseAJour();
  EXPECT_TRUE(AttendreQue([&] { return FGraphe->Rendus == 1; }));
  // Reaching 1 does not prove that the rendering was the only one. A second pumping gives a
  // surplus one the time to show up.
  Pomper(50);
  EXPECT_EQ(FGraphe->Rendus, 1);
}

TEST_F(Graphique, CopiesDesOptionsEtDuGraphique)
{
  auto* LSource = Ajouter<TGrapheEssai>(FFiche, Bounds(0, 0, 100, 100));
  AjouterExemples(*LSource);
  LSource->GraphBarSizes().SetMinMaxSize(4, 9);
  LSource->GraphBarSizes().SetBarSpace(6);
  LSource->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::DrawDotLines, false);
  LSource->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false);
  LSource->GraphStrings().SetTitle("Copie");
  LSource->Abscisses()[0].AbsText = "Janvier";
  FGraphe->Assign(LSource);
  EXPECT_EQ(FGraphe->GraphBarSizes().MinSize(), 4);
  EXPECT_EQ(FGraphe->GraphBarSizes().MaxSize(), 9);
  // The copy of the options is partial: the bar sizes come over, but the spacing of 6 does not and
  // stays 0. In the same way ShowLegend is copied and DrawDotLines is not.
  EXPECT_EQ(FGraphe->GraphBarSizes().BarSpace(), 0);
  EXPECT_TRUE(FGraphe->GraphDrawOptions().Drapeau(TGraphDrawOptions::DrawDotLines));
  EXPECT_FALSE(FGraphe->GraphDrawOptions().Drapeau(TGraphDrawOptions::ShowLegend));
  EXPECT_EQ(FGraphe->GraphStrings().Title(), "Copie");
  ASSERT_EQ(FGraphe->Series().Count(), 3);
  EXPECT_EQ(FGraphe->Series()[2]->SerName, "Sample Bkgs");
  // The values of a copy still name the series they were copied from.
  EXPECT_EQ(FGraphe->Series()[0]->Items(1)->Serie(), &LSource->Series()[0][0]);
  EXPECT_EQ(FGraphe->Series()[0]->Items(1)->ValName, "DESIGN 2");
  // The texts of the abscissae stay behind as well: the slot exists in the copy, but without
  // "Janvier".
  EXPECT_EQ(FGraphe->Abscisses()[0].AbsText, "");
  // A source that is not a chart, or a group of options of another type, is refused by an
  // exception. The series copied before are still there afterwards.
  EXPECT_THROW(FGraphe->Assign(FFiche), EInvalidCast);
  EXPECT_THROW(FGraphe->GraphColors().Assign(FGraphe->GraphStrings()), EConvertError);
  EXPECT_EQ(FGraphe->Series().Count(), 3);
}

TEST_F(Graphique, LesMargesSuiventLEchelle)
{
  // The scale is a fraction, here 3/2, applied to whole pixels: an offset of 1 would give 1.5 and
  // is rounded to 2.
  FGraphe->ChangeScale(3, 2);
  EXPECT_EQ(FGraphe->MargeDroite, 30);
  EXPECT_EQ(FGraphe->MargeBas, 15);
  EXPECT_EQ(FGraphe->DecalageDebordement, 12);
  EXPECT_EQ(FGraphe->DecalageAbscisseZero, 2);
  EXPECT_TRUE(FGraphe->GetFont().GetStyle().Contient(fsBold));
}

// A new value takes the colour of its series. The abscissae grow with the longest series but do
// not shrink when it is emptied, so a text set on a slot is kept for the values to come.
TEST_F(Graphique, SerieCreeeEtAbscissesQuiNeFontQueCroitre)
{
  TSerie* LSerie = FGraphe->CreerSerie("Ventes", 0x00FF00, skBars);
  EXPECT_EQ(LSerie->SerPenWidth, 1);
  EXPECT_EQ(LSerie->AjouterValeurSimple("a", 1)->ValColor, TColor(0x00FF00));
  LSerie->AjouterValeurSimple("b", 2);
  FGraphe->Abscisses()[1].AbsText = "Février";
  LSerie->Vider();
  ASSERT_EQ(FGraphe->Abscisses().size(), 2u);
  EXPECT_EQ(FGraphe->Abscisses()[1].AbsText, "Février");
  EXPECT_EQ(FGraphe->Abscisses()[0].AbsBkgBrushColor, clNone);
}

TEST_F(Graphique, GraduationsEtEtendueDesOrdonnees)
{
  struct TCas
  {
    std::vector<double> Nombres;
    double Min;
    double Max;
    double Pas;
  };
  // The range is widened outwards to multiples of the step: 3 to 12 with a step of 2 becomes 2 to
  // 12, and 0.3 to 1.7 with a step of 0.25 becomes 0.25 to 1.75. A single number has no extent and
  // gets half a unit on each side.
  const TCas LCas[] = {
    {{3, 7, 12}, 2, 12, 2},
    {{-3, 7}, -4, 8, 2},
    {{0.3, 1.7}, 0.25, 1.75, 0.25},
    {{5}, 4.5, 5.5, NaN},
  };
  for (const TCas& C : LCas) {
    FGraphe->Series().Vider();
    TSerie* LSerie = FGraphe->CreerSerie("S", clRed, skDots);
    for (double N : C.Nombres)
      LSerie->AjouterValeurSimple("v", N);
    // This puts the range of the values in the axis options. CalculerGraduations then works on the
    // two copies below and widens them in place, so the order of the two calls matters.
    FGraphe->CalculerOrdonnees();
    double LMin = FGraphe->GraphAxisOptions().MinOrd();
    double LMax = FGraphe->GraphAxisOptions().MaxOrd();
    if (std::isnan(C.Pas)) {
      // A single number: the range before graduation.
      EXPECT_DOUBLE_EQ(LMin, C.Min);
      EXPECT_DOUBLE_EQ(LMax, C.Max);
      continue;
    }
    ASSERT_TRUE(FGraphe->CalculerGraduations(LMin, LMax));
    EXPECT_DOUBLE_EQ(LMin, C.Min) << C.Nombres[0];
    EXPECT_DOUBLE_EQ(LMax, C.Max) << C.Nombres[0];
    // One value for each graduation line, from the bottom to the top, with both ends of the
    // widened range included.
    const auto& G = FGraphe->ValeursOrdonnees;
    ASSERT_GE(G.size(), 2u);
    EXPECT_DOUBLE_EQ(G.front(), C.Min);
    EXPECT_DOUBLE_EQ(G.back(), C.Max);
    EXPECT_DOUBLE_EQ(G[1] - G[0], C.Pas);
  }
}

TEST_F(Graphique, RepartitionSommeLesBarresDepuisZero)
{
  FGraphe->GraphDrawOptions().SetDrawBarStyle(TGraphDrawOptions::bsRepartition);
  Serie({3, 1});
  Serie({4, NaN});
  Serie({50}, skDots);
  FGraphe->CalculerOrdonnees();
  ASSERT_EQ(FGraphe->SommesAbscisses.size(), 2u);
  // Bars at the same abscissa add up: 3 + 4 = 7, then 1 plus a missing number, which adds nothing.
  // The dot at 50 is left out of both the sums and the range.
  EXPECT_EQ(FGraphe->SommesAbscisses[0], 7);
  EXPECT_EQ(FGraphe->SommesAbscisses[1], 1);
  EXPECT_EQ(FGraphe->GraphAxisOptions().MinOrd(), 0);
  EXPECT_EQ(FGraphe->GraphAxisOptions().MaxOrd(), 7);
  // Stacked on one another, the two bar series take up a single place in the slot.
  EXPECT_EQ(FGraphe->NbEmplacementsBarres(), 1);
}

TEST_F(Graphique, SansSerieEtendueNulleEtGrapheVide)
{
  // With nothing to show, the range is 0 to 0. The layout and the mappings must cope with it: no
  // graduation, no value under the point, and 0 for any height.
  FGraphe->CalculerDisposition();
  EXPECT_EQ(FGraphe->GraphAxisOptions().MinOrd(), 0);
  EXPECT_EQ(FGraphe->GraphAxisOptions().MaxOrd(), 0);
  EXPECT_TRUE(FGraphe->ValeursOrdonnees.empty());
  EXPECT_EQ(FGraphe->NbAbscisses, 0);
  EXPECT_EQ(FGraphe->ValeurA(100, 100), nullptr);
  EXPECT_EQ(FGraphe->ValeurDeY(100), 0);
}

TEST_F(Graphique, DispositionSurMetriquesFixes)
{
  Serie({3, 7, 12});
  TSerie* LMoyenne = Serie({5, NaN, 6}, skDots);
  // Three slots fit easily, so a first visible abscissa of 2 would leave empty room; the layout
  // brings it back to 0.
  FGraphe->PremiereAbscisseVisible = 2;
  FGraphe->CalculerDisposition();
  const int32_t H = FCanvas.TextHeight("0");
  const TRect& R = FGraphe->RectGraphe;
  EXPECT_EQ(FGraphe->HauteurTexte, H);
  // Above the plot there is one text height plus one and a half more, cut to whole pixels: a
  // height of 13 would give 13 + 19 = 32. Below it there are two text heights.
  EXPECT_EQ(R.Top, H + static_cast<int32_t>(H * 1.5));
  EXPECT_EQ(R.Bottom, 300 - 2 * H);
  EXPECT_EQ(FGraphe->XAxe, FGraphe->LargeurLibellesOrdonnees + 2 * H);
  EXPECT_EQ(R.Right, 400 - FGraphe->MargeDroite - FGraphe->LargeurLegende);
  // The graduated range is 2 to 12 and does not hold zero, so the zero line rests on the bottom of
  // the plot.
  EXPECT_EQ(FGraphe->YZero, R.Bottom);
  EXPECT_EQ(FGraphe->PremiereAbscisseVisible, 0);
  EXPECT_EQ(FGraphe->NbAbscissesVisibles, 3);
  // Dots take no place of their own in the slot: one bar series gives one place, whatever the
  // number of dot series.
  EXPECT_EQ(FGraphe->NbEmplacementsBarres(), 1);
  // Every slot fits in the plot, value i in slot i.
  EXPECT_LE(FGraphe->XAbscisse(3, false), R.Right);
  // The domain of a value starts where its slot does, and a slot ends where the next one begins.
  EXPECT_EQ(LMoyenne->Items(2)->ValDomain.X1, FGraphe->XAbscisse(2, true));
  EXPECT_EQ(FGraphe->Abscisses()[1].AbsDomain.X2, FGraphe->XAbscisse(2, true));
  EXPECT_DOUBLE_EQ(FGraphe->AbscisseDeX(FGraphe->XAbscisse(1, true)), 1.0);
  // The plot's edges map to the range and back.
  EXPECT_EQ(FGraphe->YValeur(12, false), R.Top);
  EXPECT_EQ(FGraphe->YValeur(2, false), R.Bottom);
  // With true as second argument a number outside the range is held at the edge: 40 lands on the
  // top of the plot.
  EXPECT_EQ(FGraphe->YValeur(40, true), R.Top);
  // The height was rounded to a whole pixel, so the way back gives 7 only approximately.
  EXPECT_NEAR(FGraphe->ValeurDeY(FGraphe->YValeur(7, false)), 7, 0.1);

  FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false);
  LMoyenne->SerShowAverage = true;
  FGraphe->CalculerDisposition();
  // Without a legend, a series that shows its average makes the right margin three times as wide.
  EXPECT_EQ(FGraphe->RectGraphe.Right, 400 - 3 * FGraphe->MargeDroite);

  // A plot without height answers the bottom of the range.
  FGraphe->SetBounds(0, 0, 400, H + static_cast<int32_t>(H * 1.5) + 2 * H);
  FGraphe->CalculerDisposition();
  ASSERT_EQ(FGraphe->RectGraphe.Height(), 0);
  EXPECT_DOUBLE_EQ(FGraphe->ValeurDeY(FGraphe->RectGraphe.Top), FGraphe->GraphAxisOptions().MinOrd());
}

// The layout keeps what it computed over all the values while the series stay as they were: each
// change of the series, of their values or of their kinds is seen by the next layout.
TEST_F(Graphique, LEtendueSuitChaqueChangementDesSeries)
{
  TSerie* LPoints = Serie({3, 7, 12}, skDots);
  // Filled by the case that adds a series, then used by two later ones. The cases build on one
  // another and must stay in this order.
  TSerie* LAutre = nullptr;
  struct TCas
  {
    const char* Changement;
    std::function<void()> Changer;
    double Min;
    double Max;
    bool Entieres;
  };
  // In the repartition style only bars count, so with nothing but dots the range is 0 to 0. Once
  // the series of -4 and 1 turns into bars the range is 0 to 1: the negative number does not pull
  // it below zero. Back to the histogram, the dots count again, from 3 to 12.
  const TCas LCas[] = {
    {"rien", [] {}, 3, 12, true},
    {"valeur ajoutee", [&] { LPoints->AjouterValeurSimple("v", 20.5); }, 3, 20.5, false},
    {"valeur changee sur place",
     [&] {
       LPoints->Items(3)->ValDouble = 20;
       // Writing straight into a value goes unnoticed by its series. This call announces the
       // change; without it the layout could keep the range computed before, up to 20.5.
       LPoints->Modifiee();
     },
     3, 20, true},
    {"valeur retiree", [&] { LPoints->Delete(3); }, 3, 12, true},
    {"serie ajoutee",
     [&] {
       LAutre = Serie({-4, 1}, skDots);
     },
     -4, 12, true},
    {"repartition", [&] { FGraphe->GraphDrawOptions().SetDrawBarStyle(TGraphDrawOptions::bsRepartition); }, 0, 0, true},
    {"genre change", [&] { LAutre->SerKind = skBars; }, 0, 1, true},
    {"serie retiree", [&] { FGraphe->Series().Remove(LAutre); }, 0, 0, true},
    {"histogramme", [&] { FGraphe->GraphDrawOptions().SetDrawBarStyle(TGraphDrawOptions::bsHistogram); }, 3, 12, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Changement);
    C.Changer();
    FGraphe->CalculerOrdonnees();
    EXPECT_DOUBLE_EQ(FGraphe->GraphAxisOptions().MinOrd(), C.Min);
    EXPECT_DOUBLE_EQ(FGraphe->GraphAxisOptions().MaxOrd(), C.Max);
    EXPECT_EQ(FGraphe->ValeursToutesEntieres(), C.Entieres);
  }
}

// Scrolled, re-sorted or emptied of its slots, a chart of many values leaves no domain nor
// rectangle on a value it no longer shows.
TEST_F(Graphique, SeulesLesValeursMontreesGardentDomaineEtRectangle)
{
  FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false);
  // The minimum size keeps the slots from shrinking until all fit: 1000 slots of at least 4 pixels
  // cannot stand in 400, so the chart has to scroll.
  FGraphe->GraphBarSizes().SetMinSize(4);
  TSerie* LSerie = FGraphe->CreerSerie("S", clRed, skDots);
  for (int I = 0; I < 1000; ++I)
    LSerie->AjouterValeurSimple("v", 1000 - I);
  // Lists the values that still hold a domain or a rectangle. Either one is enough, so a value
  // cleared by half is caught too.
  auto Montrees = [&] {
    std::vector<int32_t> LIndices;
    for (int32_t I = 0; I < LSerie->Count(); ++I) {
      const TGraphValue* V = LSerie->Items(I);
      if (V->ValDomain.X2 > V->ValDomain.X1 || !V->ValRect.IsEmpty())
        LIndices.push_back(I);
    }
    return LIndices;
  };
  // The layout alone gives domains. Rectangles are set by hand as a painting would, so that the
  // next layout has something to clear.
  auto Dessiner = [&] {  // what the drawing of the dots leaves
    for (int32_t I = FGraphe->PremiereAbscisseVisible; I <= FGraphe->DerniereAbscisseVisible; ++I)
      LSerie->Items(I)->ValRect = {1, 1, 4, 4};
  };
  FGraphe->CalculerDisposition();
  ASSERT_LT(FGraphe->NbAbscissesVisibles, 1000);
  const int32_t N = FGraphe->NbAbscissesVisibles;
  Dessiner();
  auto Intervalle = [](int32_t ADebut, int32_t ANombre) {
    std::vector<int32_t> L(static_cast<size_t>(ANombre));
    std::iota(L.begin(), L.end(), ADebut);
    return L;
  };
  EXPECT_EQ(Montrees(), Intervalle(0, N));

  FGraphe->PremiereAbscisseVisible = 500;
  FGraphe->CalculerDisposition();
  Dessiner();
  EXPECT_EQ(Montrees(), Intervalle(500, N));
  // The slots follow the same rule as the values: the one just before the first visible has lost
  // its domain.
  EXPECT_EQ(FGraphe->Abscisses()[499].AbsDomain.X2, 0);
  EXPECT_GT(FGraphe->Abscisses()[500].AbsDomain.X2, 0);

  // Sorted, the values shown at 500 move to the other end: they lose their places.
  TGraphValue* LMontree = LSerie->Items(500);
  // The value at 500 goes to 999 - 500 = 499, just before the first visible slot. The pointer
  // follows the value and not the index, so its old rectangle must be gone.
  LSerie->Reverse();
  FGraphe->CalculerDisposition();
  EXPECT_EQ(Montrees(), Intervalle(500, N));
  EXPECT_TRUE(LMontree->ValRect.IsEmpty());

  // Slots handed out and given a domain by their holder are cleared by the next layout.
  FGraphe->Abscisses()[10].AbsDomain = {5, 9};
  FGraphe->CalculerDisposition();
  EXPECT_EQ(FGraphe->Abscisses()[10].AbsDomain.X2, 0);
}

TEST_F(Graphique, TestDeClicDansLOrdreInverseDuDessin)
{
  // Dots first: the order of drawing puts them after the bars, and leaves their numbers alone.
  TSerie* LPoints = Serie({NaN, 5}, skDots);
  TSerie* LBarres = Serie({5, 6});
  TSerie* LFond = Serie({5, 5}, skBkgs);
  FGraphe->CalculerDisposition();
  EXPECT_TRUE(LPoints->Items(0)->ValRect.IsEmpty());
  // Every value with a number gets the same rectangle, so the order of the search alone decides
  // which one answers. The missing one keeps its empty rectangle.
  for (TSerie* S : {LBarres, LPoints, LFond})
    for (TGraphValue* V : *S)
      if (!std::isnan(V->ValDouble))
        V->ValRect = {100, 100, 140, 200};
  EXPECT_EQ(FGraphe->ValeurA(120, 150), LPoints->Items(1));
  LPoints->Items(1)->ValRect = {};
  // With the dot out of the way the bars answer. Both hold the same rectangle, and the first of
  // the series is returned.
  EXPECT_EQ(FGraphe->ValeurA(120, 150), LBarres->Items(0));
  // The right edge is not part of the rectangle: it runs from 100 to 139.
  EXPECT_EQ(FGraphe->ValeurA(140, 150), nullptr);
  LBarres->Vider();
  // No value answers any more, although the backgrounds were given the same rectangle.
  EXPECT_EQ(FGraphe->ValeurA(120, 150), nullptr);
  // The numbers follow the order of creation, even though the dots, created first, are drawn after
  // the bars.
  EXPECT_EQ(LPoints->SerId, 0);
  EXPECT_EQ(LBarres->SerId, 1);
  EXPECT_EQ(LFond->SerId, 2);
}
}  // namespace

namespace
{
TEST_F(Graphique, GraduationDEtenduesExtremes)
{
  struct TCas
  {
    double Min;
    double Max;
    bool Gradue;
  };
  // From -1e308 to 1e308 the extent is 2e308, beyond the largest double, so it becomes infinite
  // and is refused like the infinite bound. With 1e300 it stays finite and is graduated. At the
  // other end, 5e-324 is the smallest positive double, where a step can easily round to 0.
  const TCas LCas[] = {{-1e308, 1e308, false},
                       {0, std::numeric_limits<double>::infinity(), false},
                       {1, 1 + 1e-9, true},
                       {0, 5e-324, true},
                       {-1e300, 1e300, true}};
  for (const TCas& C : LCas) {
    double LMin = C.Min;
    double LMax = C.Max;
    EXPECT_EQ(FGraphe->CalculerGraduations(LMin, LMax), C.Gradue) << C.Min << " " << C.Max;
    // The limit holds for refused ranges too: a step too small for its range must not fill the
    // list without end.
    EXPECT_LE(FGraphe->ValeursOrdonnees.size(), 200u);
  }
}
}  // namespace
