// The painting of the bar and point chart on canvases that record what is drawn: the values and
// their texts, the text helpers, then the order of the painting (background bars, dot lines and
// areas, means and medians, the legend).
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "CommunProduits/Affichage/Graphiques/VnDrawGraphique.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Stands for a missing number in a series. It compares unequal to everything, itself included, so
// code that meets it has to test with std::isnan.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Fixed metrics, and the lines and polygons of the plain drawing.
class TCanvasTraces : public TCanvasMetriquesFixes
{
public:
  // Keeps the points and draws nothing, so a test can count the areas and arrows and look at their
  // corners.
  void Polygon(const std::vector<TPoint>& APoints) override { Polygones.push_back(APoints); }
  std::vector<std::pair<TPoint, TPoint>> Lignes;
  std::vector<std::vector<TPoint>> Polygones;
  // Gives the first recorded text that matches exactly, or nullptr when nothing does. The pointer
  // leads into the canvas's own record, so use it before the next rendering clears that record.
  const TTexteCapture* Texte(const std::string& ATexte) const
  {
    for (const TTexteCapture& T : Textes())
      if (T.Texte == ATexte)
        return &T;
    return nullptr;
  }

protected:
  // The two ends are kept in the order they were drawn, and the test of the gap compares them in
  // that order.
  void TracerLigne(TPoint ADe, TPoint AA) override { Lignes.push_back({ADe, AA}); }
};

// The chart's events, answered by the test's own functions.
struct TEcouteur
{
  // An empty std::function throws when it is called, so a function must be set here before the
  // matching event is attached to the chart.
  std::function<void(TGraphValue*, bool&)> Dessin, Apres;
  std::function<void(TGraphValue*, std::string&)> Texte;
  std::function<void(int32_t, std::string&)> Abscisse;
  // The Sur... methods have the signatures the chart's events expect. They drop the sender and the
  // canvas and pass on the references, so a test's function can change the flag or the text the
  // chart goes on with.
  void SurDessin(TObject*, TCanvas&, TGraphValue* V, bool& D) { Dessin(V, D); }
  void SurApres(TObject*, TCanvas&, TGraphValue* V, bool& D) { Apres(V, D); }
  void SurTexte(TObject*, TGraphValue* V, TVnDrawGraphique::TypeTextPosition, std::string& T) { Texte(V, T); }
  void SurAbscisse(TObject*, int32_t A, std::string& T) { Abscisse(A, T); }
};

class TGrapheDessine : public TVnDrawGraphique
{
public:
  using TVnDrawGraphique::DessinerGraphique;
  using TVnDrawGraphique::TVnDrawGraphique;
};

// The chart holds the address of FCanvas and its events hold that of FEcouteur. Both are members
// of the fixture so that they outlive every rendering made in a test.
class PeintureGraphique : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FGraphe = Ajouter<TGrapheDessine>(FFiche, Bounds(0, 0, 400, 300));
    // From here on the chart measures and draws on the recording canvas, which makes positions
    // independent of the fonts installed.
    FGraphe->SetCanvasExterieur(&FCanvas);
    FGraphe->SetDessinSimple(true);
    // Plain texts: an outline writes each text nine times.
    FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ContrastedTxt, false);
  }
  // Adds a series whose values are all named "v", one abscissa per number in the order given. A
  // NaN leaves a gap at its abscissa. The chart keeps the series; the pointer is for reading and
  // adjusting it.
  TSerie* Serie(std::initializer_list<double> ANombres, TSerieKind AGenre = skBars, const char* ANom = "S")
  {
    TSerie* LSerie = FGraphe->CreerSerie(ANom, clRed, AGenre);
    for (double N : ANombres)
      LSerie->AjouterValeurSimple("v", N);
    return LSerie;
  }
  void Rendre()
  {
    // The records pile up from one rendering to the next, so texts, lines and polygons are emptied
    // first. What a test then finds comes from this rendering alone.
    FCanvas.Vider();
    FCanvas.Lignes.clear();
    FCanvas.Polygones.clear();
    FGraphe->Rendu(400, 300);
  }
  void Dessin(std::function<void(TGraphValue*, bool&)> A)
  {
    // The function is stored before the event is attached, so the event never reaches an empty
    // one.
    FEcouteur.Dessin = std::move(A);
    FGraphe->OnValDrawEvt = TVnDrawGraphique::TValueDrawEvent(&FEcouteur, &TEcouteur::SurDessin);
  }
  void Apres(std::function<void(TGraphValue*, bool&)> A)
  {
    FEcouteur.Apres = std::move(A);
    FGraphe->OnValAfterDrawEvt = TVnDrawGraphique::TValueDrawEvent(&FEcouteur, &TEcouteur::SurApres);
  }
  TCanvasTraces FCanvas;
  TEcouteur FEcouteur;
  TGrapheDessine* FGraphe = nullptr;
};

// ---- Values and their texts ------------------------------------------------------------------

TEST_F(PeintureGraphique, HistogrammeCoupeAuCadreAvecPlusEtMoins)
{
  // With the range fixed at 0 to 10, the 20 passes the top of the plot and the -5 its bottom,
  // while the 4 fits. An automatic range would stretch to hold all three.
  TGraphAxisOptions& A = FGraphe->GraphAxisOptions();
  A.SetAutoOrds(false);
  A.SetMaxOrd(10);
  A.SetMinOrd(0);
  FGraphe->GraphDrawOptions().SetDrawValueBarStyle(TGraphDrawOptions::dvsNot);
  TSerie* S = Serie({20, -5, 4});
  std::vector<TRect> LDessines;
  Apres([&](TGraphValue* V, bool&) { LDessines.push_back(V->ValRect); });
  Rendre();
  const TRect& R = FGraphe->RectGraphe;
  // A bar that is cut still counts as drawn: the event after drawing comes for all three values.
  ASSERT_EQ(LDessines.size(), 3u);
  const TTexteCapture* LPlus = FCanvas.Texte("+");
  const TTexteCapture* LMoins = FCanvas.Texte("-");
  ASSERT_TRUE(LPlus && LMoins);
  // The "+" starts DecalageDebordement above the plot. The "-" is placed by its lower edge, the
  // same distance below the plot, hence the text height taken off its top.
  EXPECT_EQ(LPlus->Rect.Top, R.Top - FGraphe->DecalageDebordement);
  EXPECT_EQ(LMoins->Rect.Top, R.Bottom + FGraphe->DecalageDebordement - FCanvas.TextHeight("0"));
  const TRect& LHaute = S->Items(0)->ValRect;
  // Halving whole pixels can shift either centre, so one pixel of difference is allowed.
  EXPECT_NEAR((LPlus->Rect.Left + LPlus->Rect.Right) / 2, (LHaute.Left + LHaute.Right) / 2, 1);
  EXPECT_LT(LHaute.Top, R.Top);  // the value keeps its place; only the drawing is cut
}

// The text depends on the kind of series, the style, the position, the labels flag and the bar
// value style. Each row sets them all, because the options keep their state from one row to the
// next.
TEST_F(PeintureGraphique, FormesDuTexteDUneValeur)
{
  TSerie* LBarres = Serie({2.5}, skBars);
  TSerie* LPoints = Serie({2.5, 3, NaN}, skDots);
  LBarres->Items(0)->ValName = "A";
  LPoints->Items(0)->ValName = "A";
  LPoints->Items(1)->ValName.clear();
  TGraphDrawOptions& O = FGraphe->GraphDrawOptions();
  struct TCas
  {
    TGraphValue* Valeur;
    TGraphDrawOptions::TDrawBarStyle Style;
    TVnDrawGraphique::TypeTextPosition Position;
    bool Libelles;
    TGraphDrawOptions::TDrawValueStyle Barres;
    const char* Attendu;
  };
  const auto H = TGraphDrawOptions::bsHistogram, R = TGraphDrawOptions::bsRepartition;
  const auto Ho = TVnDrawGraphique::tpHorizontal, Ve = TVnDrawGraphique::tpVertical;
  // A named dot gives "A - [2,5]", or two lines in the repartition style. Without labels or
  // without a name the number stands alone, and a missing number gives no text even though the
  // value is named. A bar gives its number when horizontal. When vertical it gives its name, with
  // the number added under dvsVertical. The 3 comes out as "3" although the format asks for one
  // decimal.
  const TCas LCas[] = {
    {LPoints->Items(0), H, Ho, true, TGraphDrawOptions::dvsVertical, "A - [2,5]"},
    {LPoints->Items(0), R, Ho, true, TGraphDrawOptions::dvsVertical, "A\r\n2,5"},
    {LPoints->Items(0), H, Ho, false, TGraphDrawOptions::dvsVertical, "2,5"},
    {LPoints->Items(1), H, Ho, true, TGraphDrawOptions::dvsVertical, "3"},
    {LPoints->Items(2), H, Ho, true, TGraphDrawOptions::dvsVertical, ""},
    {LBarres->Items(0), H, Ho, true, TGraphDrawOptions::dvsNot, "2,5"},
    {LBarres->Items(0), H, Ve, true, TGraphDrawOptions::dvsNot, "A"},
    {LBarres->Items(0), H, Ve, true, TGraphDrawOptions::dvsVertical, "A - [2,5]"},
    {LBarres->Items(0), H, Ve, false, TGraphDrawOptions::dvsNot, ""},
  };
  for (const TCas& C : LCas) {
    O.SetDrawBarStyle(C.Style);
    O.SetDrapeau(TGraphDrawOptions::DrawLabels, C.Libelles);
    O.SetDrawValueBarStyle(C.Barres);
    EXPECT_EQ(FGraphe->TexteValeur(C.Valeur, "%.1f", C.Position), C.Attendu) << C.Attendu;
  }
  int LAppels = 0;
  // The event has the last word on the text and is called once even when that text is empty, so
  // the missing number ends up as "<>".
  FEcouteur.Texte = [&](TGraphValue*, std::string& T) {
    ++LAppels;
    T = "<" + T + ">";
  };
  FGraphe->OnValTxtEvt = TVnDrawGraphique::TValueTextEvent(&FEcouteur, &TEcouteur::SurTexte);
  EXPECT_EQ(FGraphe->TexteValeur(LPoints->Items(2), "%.1f", Ho), "<>");
  EXPECT_EQ(LAppels, 1);
}

TEST_F(PeintureGraphique, TexteTronqueAuxPointsDeSuspension)
{
  // Widths matter here, so this capture canvas is built over that of a real bitmap instead of
  // using the fixed metrics.
  TBitmap LReference(10, 10);
  TCanvasCapture LCanvas(&LReference.Canvas());
  FGraphe->SetCanvasExterieur(&LCanvas);
  // The widths below must be measured in the font the chart writes with, or the limits of the
  // cases would miss by a few pixels.
  LCanvas.Font().Assign(FGraphe->GetFont());
  const int LLargeur = LCanvas.TextWidth("MMM...");
  struct TCas
  {
    int Largeur;
    const char* Attendu;
  };
  // A width that fits exactly is enough, both for the shortened text and for the whole one. At
  // least one letter must remain before the dots: a pixel less than "M..." draws nothing, and so
  // does the room for "..." alone.
  const TCas LCas[] = {
    {LLargeur, "MMM..."},
    {LCanvas.TextWidth("MMMMMM"), "MMMMMM"},
    {LCanvas.TextWidth("M...") - 1, nullptr},
    {LCanvas.TextWidth("..."), nullptr},
  };
  for (const TCas& C : LCas) {
    LCanvas.Vider();
    FGraphe->DessinerTexteTronque(5, 7, C.Largeur, "MMMMMM", clBlack);
    if (!C.Attendu)
      EXPECT_TRUE(LCanvas.Textes().empty()) << C.Largeur;
    else {
      ASSERT_EQ(LCanvas.Textes().size(), 1u);
      EXPECT_EQ(LCanvas.Textes()[0].Texte, C.Attendu);
      EXPECT_EQ(LCanvas.Textes()[0].Rect.TopLeft(), (TPoint{5, 7}));
    }
  }
}

TEST_F(PeintureGraphique, EvenementDeDessinQuiRefuseSupprimeLApres)
{
  Serie({3, 5});
  int LApres = 0;
  // Clearing the flag refuses the value 3. Its event after drawing must then not come, which
  // leaves one call, for the 5.
  Dessin([](TGraphValue* V, bool& ADessiner) { ADessiner = V->ValDouble != 3; });
  Apres([&](TGraphValue* V, bool&) {
    ++LApres;
    EXPECT_EQ(V->ValDouble, 5);
  });
  Rendre();
  EXPECT_EQ(LApres, 1);
}

TEST_F(PeintureGraphique, CouleurDesTextesSansCouleurPropre)
{
  FGraphe->GraphDrawOptions().SetDrawValueBarStyle(TGraphDrawOptions::dvsHorizontal);
  TSerie* LBarres = Serie({6}, skBars);
  LBarres->Items(0)->ValColor = clNavy;
  TSerie* LPoints = Serie({4}, skDots);
  std::vector<TColor> LCouleurs;
  // The values get their places from a rendering; the two direct calls that follow rely on them.
  // The record is then emptied so that the count of two texts covers those calls alone.
  Rendre();
  FCanvas.Vider();
  FGraphe->DessinerTexteValeur(LBarres->Items(0));
  // The colour is read from the canvas font right after each call, since the next text replaces
  // it.
  LCouleurs.push_back(FCanvas.Font().GetColor());
  FGraphe->DessinerTexteValeur(LPoints->Items(0));
  LCouleurs.push_back(FCanvas.Font().GetColor());
  EXPECT_EQ(FCanvas.Textes().size(), 2u);
  // The text of the navy bar is white, while the dot's text takes the chart's general text colour.
  EXPECT_EQ(LCouleurs, (std::vector<TColor>{clWhite, FGraphe->GraphColors().Couleur(TGraphColors::GraphTxtColor)}));
}

// ---- The painting ----------------------------------------------------------------------------

TEST_F(PeintureGraphique, FondsSeParTagentLeCreneauLePlusGrandDessineDAbord)
{
  FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false);
  // Equal minimum and maximum pin the bar size at 99, which gives the slot of 100 pixels checked
  // below.
  FGraphe->GraphBarSizes().SetMinMaxSize(99, 99);
  FGraphe->GraphAxisOptions().SetPenWidth(1);
  Serie({2, 1}, skBkgs);
  Serie({6, 1}, skBkgs);
  Serie({4, 1}, skBkgs);
  std::vector<double> LOrdre;
  Dessin([&](TGraphValue* V, bool&) {
    // The second values are all 1 and would say nothing of the order, so only the first abscissa
    // is noted.
    if (V->Serie()->IndexOf(V) == 0)
      LOrdre.push_back(V->ValDouble);
  });
  Rendre();
  ASSERT_EQ(FGraphe->LargeurAbscisse, 100);
  std::vector<int> LLargeurs;
  for (TSerie* S : FGraphe->Series())
    LLargeurs.push_back(S->Items(0)->ValRect.Width());
  // 100 pixels shared by three give 33 each, and the last background takes the remaining pixel.
  // They touch without a gap.
  EXPECT_EQ(LLargeurs, (std::vector<int>{33, 33, 34}));
  EXPECT_EQ(FGraphe->Series()[1]->Items(0)->ValRect.Left, FGraphe->Series()[0]->Items(0)->ValRect.Right);
  // The order follows the values, largest first, and not the creation of the series, which was 2,
  // 6, 4.
  EXPECT_EQ(LOrdre, (std::vector<double>{6, 4, 2}));
}

TEST_F(PeintureGraphique, UnTrouCoupeLaLigneEtLAire)
{
  FGraphe->GraphDrawOptions().SetDrapeau(TGraphDrawOptions::ShowLegend, false);
  TSerie* S = Serie({2, 4, NaN, 3, 5}, skDots);
  // Segments between dot centres: the dots' own outlines are rectangles, not lines.
  auto Segments = [&] {
    // The axis and the graduations may be among the recorded lines too. A line counts only when it
    // runs from the centre of one dot to the centre of the next.
    int N = 0;
    for (auto& [A, B] : FCanvas.Lignes)
      for (int J = 0; J + 1 < S->Count(); ++J) {
        const TRect &R1 = S->Items(J)->ValRect, &R2 = S->Items(J + 1)->ValRect;
        if (A == TPoint{(R1.Left + R1.Right) / 2, (R1.Top + R1.Bottom) / 2} &&
            B == TPoint{(R2.Left + R2.Right) / 2, (R2.Top + R2.Bottom) / 2})
          ++N;
      }
    return N;
  };
  Rendre();
  EXPECT_TRUE(S->Items(2)->ValRect.IsEmpty());
  EXPECT_EQ(Segments(), 2);  // 2-4 and 3-5, nothing across the gap
  EXPECT_TRUE(FCanvas.Polygones.empty());

  S->SerFillArea = true;
  Rendre();
  ASSERT_EQ(FCanvas.Polygones.size(), 2u);
  // The areas rest on the zero line, so each polygon must start and end at this height.
  const int32_t Y0 = FGraphe->YZero;
  for (const auto& P : FCanvas.Polygones) {
    EXPECT_EQ(P.front().Y, Y0);
    EXPECT_EQ(P.back().Y, Y0);
  }
  // Each area covers whole slots instead of stopping at the dot centres. The first runs from the
  // axis to the start of the missing value's slot, the second from the start of slot 3 to the end
  // of slot 4.
  EXPECT_EQ(FCanvas.Polygones[0].front().X, FGraphe->XAxe);
  EXPECT_EQ(FCanvas.Polygones[0].back().X, S->Items(2)->ValDomain.X1);
  EXPECT_EQ(FCanvas.Polygones[1].front().X, S->Items(3)->ValDomain.X1);
  EXPECT_EQ(FCanvas.Polygones[1].back().X, S->Items(4)->ValDomain.X2);
  // Two dots and two feet on the zero line make four points for each of the two areas.
  EXPECT_EQ(FCanvas.Polygones[0].size() + FCanvas.Polygones[1].size(), 8u);
}

TEST_F(PeintureGraphique, MoyenneEtMedianeDesSeries)
{
  struct TCas
  {
    std::initializer_list<double> Nombres;
    double Moyenne, Mediane;
  };
  // 1, 9, 4, 6 add up to 20, so the mean is 5, and the median is halfway between 4 and 6. In the
  // last case the mean is 6 / 3 = 2 and the sorted middle is 2; leaving the gap out would give 3
  // for both.
  const TCas LCas[] = {
    {{1, 9, 4, 6}, 5, 5}, {{7, 1, 3}, 11.0 / 3, 3}, {{2, NaN, 4}, 2, 2},  // the missing number counts as a value, stands where a 0 does
  };
  for (const TCas& C : LCas) {
    TSerie* S = Serie(C.Nombres, skDots);
    S->SerShowAverage = true;
    S->SerShowMedian = true;
    Rendre();
    EXPECT_DOUBLE_EQ(S->SerAverage, C.Moyenne);
    EXPECT_DOUBLE_EQ(S->SerMedian, C.Mediane);
    EXPECT_TRUE(FCanvas.Texte(Format("%.1f", {C.Mediane}, FormatSettingsParDefaut())));
    // Without this the next case would be drawn beside the series of this one, and its median text
    // could come from the wrong series.
    FGraphe->Series().Vider();
  }
}

TEST_F(PeintureGraphique, LegendeTropHauteSArreteAvecUneFleche)
{
  for (int I = 0; I < 6; ++I)
    Serie({1, 2}, skBars, "Serie");
  Rendre();
  // At full height the six lines fit: no arrow is drawn and the last series has its legend
  // rectangle.
  EXPECT_TRUE(FCanvas.Polygones.empty());
  EXPECT_FALSE(FGraphe->Series()[5]->SerLegendRect.IsEmpty());

  FGraphe->SetBounds(0, 0, 400, 110);
  // Rectangles left by the tall rendering would be counted as lines of the short one, so they are
  // emptied by hand.
  for (TSerie* S : FGraphe->Series())
    S->SerLegendRect = {};
  FCanvas.Vider();
  FGraphe->Rendu(400, 110);
  const int32_t H = FGraphe->HauteurTexte;
  int LLignes = 0;
  for (TSerie* S : FGraphe->Series())
    LLignes += S->SerLegendRect.IsEmpty() ? 0 : 1;
  ASSERT_GT(LLignes, 0);
  ASSERT_LT(LLignes, 6);
  // A legend line takes the text height plus one pixel, and the legend's height counts just the
  // lines that were placed.
  EXPECT_EQ(FGraphe->HauteurLegende, LLignes * (H + 1));
  EXPECT_LE(FGraphe->RectGraphe.Top + FGraphe->HauteurLegende, FGraphe->RectGraphe.Bottom);
  // The arrow, drawn plain as a polygon at the bottom right.
  ASSERT_FALSE(FCanvas.Polygones.empty());
  // The arrow is the last polygon painted. Its points stay within two text heights of the right
  // edge and one of the plot's bottom.
  const auto& LFleche = FCanvas.Polygones.back();
  for (const TPoint& P : LFleche) {
    EXPECT_GE(P.X, 400 - 2 * H);
    EXPECT_GE(P.Y, FGraphe->RectGraphe.Bottom - H);
  }
}

TEST_F(PeintureGraphique, LibellesDesAbscissesEtDesGraduations)
{
  FGraphe->GraphAxisOptions().SetAutoOrds(false);
  FGraphe->GraphAxisOptions().SetMinOrd(0);
  FGraphe->GraphAxisOptions().SetMaxOrd(10);
  Serie({1, 2, 3});
  // Index 1 is the second slot, and its own text replaces the default "2".
  FGraphe->Abscisses()[1].AbsText = "Mars";
  // The event receives abscissae numbered from 1, with the text already made: the third slot
  // arrives as 3 with "3" and leaves as "T3".
  FEcouteur.Abscisse = [](int32_t A, std::string& T) {
    if (A == 3)
      T = "T" + T;
  };
  FGraphe->OnAbsTxtEvt = TVnDrawGraphique::TAbsTextEvent(&FEcouteur, &TEcouteur::SurAbscisse);
  Rendre();
  EXPECT_TRUE(FCanvas.Texte("1"));
  EXPECT_TRUE(FCanvas.Texte("Mars"));
  EXPECT_TRUE(FCanvas.Texte("T3"));
  // Graduations right-aligned against the axis, centred on their line.
  const TTexteCapture* LDix = FCanvas.Texte("10");
  ASSERT_TRUE(LDix);
  EXPECT_EQ(LDix->Rect.Right, FGraphe->XAxe - 2);
  EXPECT_EQ((LDix->Rect.Top + LDix->Rect.Bottom) / 2, FGraphe->YValeur(10, false));
  EXPECT_TRUE(FCanvas.Texte("TITRE"));
  EXPECT_TRUE(FCanvas.Texte("ABSCISSES"));
  EXPECT_TRUE(FCanvas.Texte("ORDONNEES"));
}
}  // namespace

namespace
{
// No canvas is set in advance, so that the first rendering is the screen's own and serves as the
// reference.
class PeintureGraphiqueEnregistree : public FicheEssai
{};

// Printing draws the chart on a recording at the printer's pixels per inch, in the size the
// rendering is given: the layout is the screen's, scaled.
TEST_F(PeintureGraphiqueEnregistree, A600PPCommeA96Agrandi)
{
  auto* g = Ajouter<TGrapheDessine>(FFiche, Bounds(0, 0, 400, 300));
  g->CreerSerie("Barres", clRed, skBars);
  TSerie* S = g->CreerSerie("Points", clBlue, skDots);
  for (double N : {4.0, -2.0, 7.5, 3.0, 9.0}) {
    g->Series()[0]->AjouterValeurSimple("b", N);
    S->AjouterValeurSimple("p", N / 2);
  }
  g->Rendu(400, 300);
  // These are copies, because the second rendering overwrites the same fields of the chart.
  const TRect LEcran = g->RectGraphe;
  const int32_t LAxe = g->XAxe, LZero = g->YZero, LCreneau = g->LargeurAbscisse;
  ASSERT_EQ(g->NbAbscissesVisibles, 5);

  // Without extents the recording surface is unbounded, so the size comes from the arguments of
  // Rendu alone.
  cairo_surface_t* LSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  {
    // The canvas lives in an inner block so that it is gone before the surface it draws on is
    // destroyed.
    TCanvasCairo LCanvas(LSurface);
    LCanvas.Font().SetPixelsPerInch(600);
    g->SetCanvasExterieur(&LCanvas);
    ASSERT_TRUE(g->EstSurMetafile());
    // The factor is 6.25, so 400 by 300 becomes 2500 by 1875.
    const double K = 600.0 / 96;
    g->Rendu(static_cast<int>(400 * K), static_cast<int>(300 * K));
    // The chart lets go of the canvas before the block ends. The layout fields keep the values of
    // the last rendering and can still be read.
    g->SetCanvasExterieur(nullptr);
    const TRect& R = g->RectGraphe;
    // Within the rounding of the text metrics and the unscaled pen widths: 3 % of the surface.
    const double LEcartX = 0.03 * 400 * K, LEcartY = 0.03 * 300 * K;
    EXPECT_NEAR(R.Left, LEcran.Left * K, LEcartX);
    EXPECT_NEAR(R.Right, LEcran.Right * K, LEcartX);
    EXPECT_NEAR(R.Top, LEcran.Top * K, LEcartY);
    EXPECT_NEAR(R.Bottom, LEcran.Bottom * K, LEcartY);
    EXPECT_NEAR(g->XAxe, LAxe * K, LEcartX);
    EXPECT_NEAR(g->YZero, LZero * K, LEcartY);
    EXPECT_NEAR(g->LargeurAbscisse, LCreneau * K, LEcartX);
    // A dot of 8 pixels on the screen becomes 8 * 6.25 = 50 here, give or take one for rounding.
    EXPECT_NEAR(S->Items(4)->ValRect.Width(), 8 * K, 1);
  }
  cairo_surface_destroy(LSurface);
}
}  // namespace
