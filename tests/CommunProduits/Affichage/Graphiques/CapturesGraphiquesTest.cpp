// The look of the bar and point chart in a real window: bars with their texts, a histogram over
// background bars with an overflow, stacked bars, and dots with lines, areas and their mean.
#include <cmath>
#include <functional>
#include <limits>

#include "CommunProduits/Affichage/Graphiques/VnGraphique.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
#include "Plateforme/Systeme/Format.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Used as a value in a series of dots, so that the picture covers a point that has no number.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Returns the new series so that the caller can go on to set its shape, area or selection.
TSerie* Serie(TVnDrawGraphique& AGraphe, const char* ANom, TColor ACouleur, TSerieKind AGenre, std::initializer_list<double> ANombres)
{
  TSerie* S = AGraphe.CreerSerie(ANom, ACouleur, AGenre);
  int I = 0;
  for (double N : ANombres)
    S->AjouterValeurSimple(Format("%s %d", {ANom, ++I}), N);
  return S;
}

// APreparer fills the chart between the two update calls, before the chart has a parent and the
// form is shown, so the window first appears with its content complete. The form belongs to
// Application and is not freed here, which keeps the returned handle valid for the capture.
HWND FicheGraphique(const char* ATitre, const std::function<void(TVnDrawGraphique&)>& APreparer)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 520, 340);
  f->SetCaption(ATitre);
  f->SetColor(clWhite);
  auto* g = Creer<TVnDrawGraphique>(f);
  g->SetBounds(10, 10, 500, 320);
  g->DebutMiseAJour();
  APreparer(*g);
  g->FinMiseAJour();
  g->SetParent(f);
  f->Show();
  return f->Handle();
}

// Shared by all the captures below, so a change here loosens or tightens every comparison at once.
const TToleranceCapture Tolerance{24, 0.004};
}  // namespace

// Google Test runs suites whose name ends in DeathTest before the others.
TEST(CapturesGraphiquesDeathTest, BarresAvecTextesVerticaux)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/Barres",
    []() -> HWND {
      return FicheGraphique("Barres", [](TVnDrawGraphique& g) {
        g.GraphStrings().SetTitle("Ventes par mois");
        g.GraphStrings().SetAbsString("Mois");
        g.GraphStrings().SetOrdString("Montant");
        g.GraphDrawOptions().SetDrapeau(TGraphDrawOptions::DrawLabels, true);
        TSerie* S = Serie(g, "Ventes", 0x2B7BD9, skBars, {12, 7.5, 15, 9, 4});
        // Indexes start at 0: the selected bar is the third, 15, which is also the tallest, and
        // the bar with its own colour is the last, 4.
        S->Items(2)->ValSelected = true;
        S->Items(4)->ValColor = 0x3CB44B;
        const char* Mois[] = {"Janvier", "Février", "Mars", "Avril", "Mai"};
        // Runs after Serie has added its five values, and replaces the labels "Ventes 1" to
        // "Ventes 5" with the months.
        for (int I = 0; I < 5; ++I)
          g.Abscisses()[I].AbsText = Mois[I];
        // Only the second abscissa, "Février", gets a background, so its neighbours show the
        // contrast.
        g.Abscisses()[1].AbsBkgBrushColor = 0xD8F0FF;
      });
    },
    Tolerance);
}

TEST(CapturesGraphiquesDeathTest, HistogrammeSurFondsAvecDebordement)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/Histogramme",
    []() -> HWND {
      return FicheGraphique("Histogramme", [](TVnDrawGraphique& g) {
        g.GraphStrings().SetTitle("");
        // With automatic ordinates the axis could stretch to fit the data. The fixed range from
        // -10 to 20 is what makes the value 30 of "Nord" overflow, while -5 and -4 stay inside it,
        // below zero.
        g.GraphAxisOptions().SetAutoOrds(false);
        g.GraphAxisOptions().SetMinOrd(-10);
        g.GraphAxisOptions().SetMaxOrd(20);
        g.GraphDrawOptions().SetDrawValueBarStyle(TGraphDrawOptions::dvsHorizontal);
        g.GraphDrawOptions().SetDrapeau(TGraphDrawOptions::BarDarkPerimeterColor, false);
        // The background series has four values, as do both bar series, so each group of bars has
        // its own background.
        Serie(g, "Objectif", 0xC0C0C0, skBkgs, {10, 12, 14, 16});
        Serie(g, "Nord", 0x0000D0, skBars, {15, -5, 30, 5});
        Serie(g, "Sud", 0xD06000, skBars, {8, 11, -4, 17});
      });
    },
    Tolerance);
}

TEST(CapturesGraphiquesDeathTest, BarresEmpilees)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/Repartition",
    []() -> HWND {
      return FicheGraphique("Répartition", [](TVnDrawGraphique& g) {
        g.GraphStrings().SetTitle("Répartition");
        g.GraphDrawOptions().SetDrawBarStyle(TGraphDrawOptions::bsRepartition);
        g.GraphDrawOptions().SetDrawValueBarStyle(TGraphDrawOptions::dvsHorizontal);
        g.GraphDrawOptions().SetDrapeau(TGraphDrawOptions::DrawLabels, true);
        g.GraphBarSizes().SetBarSpace(6);
        // The three series add up to 11, 15 and 16 at the successive abscissas, so the stacks have
        // different totals as well as different parts.
        Serie(g, "Lecture", 0x4BB43C, skBars, {5, 8, 3});
        Serie(g, "Écriture", 0x30A0F0, skBars, {4, 2, 6});
        Serie(g, "Réseau", 0xB04080, skBars, {2, 5, 7});
      });
    },
    Tolerance);
}

TEST(CapturesGraphiquesDeathTest, PointsLignesAiresEtMoyenne)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/PointsAires",
    []() -> HWND {
      return FicheGraphique("Points", [](TVnDrawGraphique& g) {
        g.GraphStrings().SetTitle("Charge");
        g.GraphDrawOptions().SetDrawValueDotStyle(TGraphDrawOptions::dvsNot);
        // The gap is the fourth of seven values, with numbers on both sides, so the line and the
        // filled area both meet it midway.
        TSerie* A = Serie(g, "Processeur", 0xD07020, skDots, {20, 35, 30, NaN, 45, 40, 55});
        A->SerFillArea = true;
        A->SerDotShape = dsEllipse;
        TSerie* B = Serie(g, "Mémoire", 0x2020C0, skDots, {60, 58, 62, 65, 61, 70, 66});
        B->SerDotShape = dsTriangle;
        B->SerPenWidth = 2;
        // The seven values sum to 442, so the mean lies near 63.1, among the dots themselves.
        B->SerShowAverage = true;
      });
    },
    Tolerance);
}

namespace
{
// What the user's mouse leaves over the picture, set again after each rendering (a rendering
// drops the highlight).
class TGraphiqueVitrine : public TVnGraphique
{
public:
  using TVnGraphique::TVnGraphique;
  // Chooses between the two pictures: the target alone, or the selected abscissa with the
  // highlighted series. It must be set before the form is shown.
  bool AvecCible = false;

protected:
  void Dessiner(int ALargeur, int AHauteur) override
  {
    // The base rendering comes first: it would drop a highlight set earlier, and the target has to
    // lie over the finished picture.
    TVnGraphique::Dessiner(ALargeur, AHauteur);
    if (AvecCible) {
      // At abscissa 2 the bar is worth 6 and the dot 9, so 7.5 puts the target halfway between
      // them, 4 to the right of the abscissa.
      DessinerCible(XAbscisse(2, true) + 4, YValeur(7.5, false));
      return;
    }
    SelectionnerAbscisse(2);
    // Relies on FicheInteractive creating the dots second: index 1 is "Délai", while index 0 would
    // highlight the bars.
    SurlignerSerie(Series()[1]);
  }
};

HWND FicheInteractive(bool ACible)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 520, 340);
  f->SetCaption("Graphique");
  f->SetColor(clWhite);
  auto* g = Creer<TGraphiqueVitrine>(f);
  g->AvecCible = ACible;
  g->SetBounds(10, 10, 500, 320);
  g->GraphStrings().SetTitle("Temps de réponse");
  // Equal minimum and maximum leave the size no room to adapt to the width of the chart.
  g->GraphBarSizes().SetMinMaxSize(40, 40);
  Serie(*g, "Requêtes", 0x30A0F0, skBars, {8, 12, 6, 14, 9, 11, 7, 13, 10, 5, 12, 9});
  TSerie* S = Serie(*g, "Délai", 0x2020C0, skDots, {10, 14, 9, 16, 12, 13, 8, 15, 12, 7, 14, 11});
  S->SerDotShape = dsEllipse;
  g->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesGraphiquesDeathTest, InteractifSelectionEtSerieSurvolee)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/InteractifSelection", []() -> HWND { return FicheInteractive(false); }, Tolerance);
}

TEST(CapturesGraphiquesDeathTest, InteractifCible)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/InteractifCible", []() -> HWND { return FicheInteractive(true); }, Tolerance);
}

namespace
{
// The seven values sum to 89.5 and not to 100, so the shares must be computed: 34 is about 38 % of
// the pie.
HWND FicheCamembert(const char* ATitre, const std::function<void(TVnPieGraph&)>& APreparer)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 520, 340);
  f->SetCaption(ATitre);
  f->SetColor(clWhite);
  auto* p = Creer<TVnPieGraph>(f);
  p->SetBounds(10, 10, 500, 320);
  p->SetCaption("Systèmes des serveurs");
  const struct
  {
    const char* Nom;
    double Nombre;
    TColor Couleur;
  } LValeurs[] = {{"Debian", 34, 0x3C3CD0}, {"Ubuntu", 22, 0x2090F0}, {"Windows", 18, 0xC07820}, {"FreeBSD", 9, 0x40A040},
                  {"Alpine", 3, 0x9040B0},  {"Arch", 2, 0x808000},    {"Autre", 1.5, 0x6060A0}};
  for (const auto& V : LValeurs)
    p->Serie().AjouterValeurCouleur(V.Nom, V.Nombre, V.Couleur);
  // Called once the values are in, because the callbacks reach them by index, such as Serie()[1]
  // for "Ubuntu".
  APreparer(*p);
  p->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesGraphiquesDeathTest, CamembertEtiquettesDroites)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/CamembertDroit",
    []() -> HWND {
      return FicheCamembert("Camembert", [](TVnPieGraph& p) {
        p.RegroupAngleLessThan = 2.5;
        p.Serie()[1]->ValSelected = true;
      });
    },
    Tolerance);
}

TEST(CapturesGraphiquesDeathTest, CamembertEtiquettesTournees)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/CamembertTourne",
    []() -> HWND {
      return FicheCamembert("Camembert", [](TVnPieGraph& p) {
        p.TextStyle = TVnPieGraph::tsAngular;
        p.DrawLabels = false;
        p.Orientation = TVnPieGraph::ClockWise;
        p.SetStartAtAngle(-90);
      });
    },
    Tolerance);
}

TEST(CapturesGraphiquesDeathTest, BeignetSurvoleEtBoutons)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/Beignet",
    []() -> HWND {
      return FicheCamembert("Beignet", [](TVnPieGraph& p) {
        p.SetDonutMode(true);
        // Sets the hovered slice, "Windows", directly, so the picture does not depend on where the
        // real mouse is.
        p.SetHotValue(p.Serie()[2]);
      });
    },
    Tolerance);
}

namespace
{
// The form is wider than the others, 680, to hold the legend beside the pie: the pie ends at x =
// 450 and the legend begins at 460.
HWND FicheLegende()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 680, 340);
  f->SetCaption("Légende");
  f->SetColor(clWhite);
  auto* p = Creer<TVnPieGraph>(f);
  p->SetBounds(10, 10, 440, 320);
  p->RegroupAngleLessThan = 4;
  const struct
  {
    const char* Nom;
    double Nombre;
    TColor Couleur;
  } LValeurs[] = {{"Debian", 34, 0x3C3CD0}, {"Ubuntu", 22.5, 0x2090F0}, {"Windows", 18, 0xC07820}, {"Alpine", 3, 0x9040B0},
                  {"Arch", 2, 0x808000},    {"Solaris", 0, 0x606060},   {"AIX", 0, 0x404080}};
  // "Solaris" and "AIX" are worth 0: they add nothing to the total of 79.5 and have no angle in
  // the pie, but they remain values of its series.
  for (const auto& V : LValeurs)
    p->Serie().AjouterValeurCouleur(V.Nom, V.Nombre, V.Couleur);
  p->Serie()[1]->ValSelected = true;
  auto* l = Creer<TVnPieLegend>(f);
  l->SetBounds(460, 20, 200, 200);
  l->SetCaption("Systèmes");
  l->SetEdges({beLeft, beTop, beRight, beBottom});
  // Linked before either control has a parent, so both are first displayed already connected. The
  // form owns the two of them.
  p->SetLegend(l);
  p->SetParent(f);
  l->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesGraphiquesDeathTest, LegendeDuCamembertEnSections)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/LegendeCamembert", []() -> HWND { return FicheLegende(); }, Tolerance);
}
