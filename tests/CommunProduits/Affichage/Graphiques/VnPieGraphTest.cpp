// The pie and donut chart on a canvas of fixed metrics that records its shapes: the sectors and
// their directions, the grouping in "Autres", the angles, the hit test, the selection and the
// keys, the hints and clicks, the linked legend, then the labels and their overlap avoidance.
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// The plain shapes drawn, with the brush and the arc direction they were drawn with.
class TCanvasFormes : public TCanvasMetriquesFixes
{
public:
  struct TForme
  {
    char Genre;  // 'E' ellipse, 'P' sector, 'A' arc
    TRect Rect;
    TColor Brosse;
    TBrushStyle StyleBrosse;
    TSensArc Sens;
  };
  void Ellipse(const TRect& R) override { Noter('E', R); }
  void Pie(const TRect& R, TPoint, TPoint) override { Noter('P', R); }
  void Arc(const TRect& R, TPoint, TPoint) override { Noter('A', R); }
  // Polygons are swallowed on purpose by the record: they would otherwise not be counted among the
  // shapes, and no test looks at them.
  void Polygon(const std::vector<TPoint>&) override {}
  std::vector<TForme> Formes;
  std::vector<std::pair<TPoint, TPoint>> Lignes;
  // Counts the whole painting, including the shapes of the mode buttons that DuGraphique leaves
  // out.
  int Nombre(char AGenre) const
  {
    int N = 0;
    for (const TForme& F : Formes)
      N += F.Genre == AGenre;
    return N;
  }
  // The shapes of the chart, the mode buttons in the top right corner left aside.
  std::vector<TForme> DuGraphique(const TRect& ABoutons) const
  {
    std::vector<TForme> L;
    for (const TForme& F : Formes)
      if (IntersectionRect(F.Rect, ABoutons).IsEmpty())
        L.push_back(F);
    return L;
  }

protected:
  void TracerLigne(TPoint A, TPoint B) override { Lignes.push_back({A, B}); }

private:
  // The brush and direction are read at the moment of the call, because the chart changes both
  // between one shape and the next.
  void Noter(char AGenre, const TRect& R) { Formes.push_back({AGenre, R, Brush().GetColor(), Brush().GetStyle(), GetArcDirection()}); }
};

// A legend that draws nothing and only keeps what the chart tells it: the link, the text for null
// values and the number of repaints asked for.
class TLegendeEssai : public ILegendeCamembert
{
public:
  void LierGraphique(TVnPieGraph* A) override { Graphique = A; }
  const std::string& NullValuesLegend() const override { return Nulles; }
  void SetNullValuesLegend(const std::string& A) override { Nulles = A; }
  void RepeindreLegende() override { ++Peintures; }
  TVnPieGraph* Graphique = nullptr;
  std::string Nulles;
  int Peintures = 0;
};

// Single and double clicks go to separate lists, with the point they carry. SurTexte rewrites the
// label in place, which shows whether the chart uses the text handed back.
struct TEcouteur
{
  std::vector<std::pair<TGraphValue*, TPoint>> Clics, DoublesClics;
  void SurClic(TObject*, TGraphValue* V, int32_t X, int32_t Y) { Clics.push_back({V, {X, Y}}); }
  void SurDoubleClic(TObject*, TGraphValue* V, int32_t X, int32_t Y) { DoublesClics.push_back({V, {X, Y}}); }
  void SurTexte(TObject*, TGraphValue*, std::string& T) { T = "<" + T + ">"; }
};

class Camembert : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FGraphe = Ajouter<TVnPieGraph>(FFiche, Bounds(0, 0, 400, 300));
    // The chart draws on this canvas through a pointer, so it has to stay alive for every
    // painting. With simple drawing, the sectors arrive as the Ellipse and Pie calls it records.
    FGraphe->SetCanvasExterieur(&FCanvas);
    FGraphe->SetDessinSimple(true);
  }
  // Names start at "V1" in each call, while V() counts from 0: V(0) is the value named "V1".
  void Valeurs(std::initializer_list<double> ANombres)
  {
    int I = 0;
    for (double N : ANombres)
      FGraphe->Serie().AjouterValeurCouleur("V" + std::to_string(++I), N, 0x2080C0);
  }
  // Each painting starts from empty records, so the counts concern one painting only. Vider
  // belongs to the base canvas and does not know the two lists added here.
  void Rendre()
  {
    FCanvas.Formes.clear();
    FCanvas.Lignes.clear();
    FCanvas.Vider();
    FGraphe->Rendu(400, 300);
  }
  TGraphValue* V(int I) { return FGraphe->Serie()[I]; }
  std::vector<TCanvasFormes::TForme> Formes() const
  {
    return FCanvas.DuGraphique(UnionRect(FGraphe->PieButtonRect, FGraphe->DonutButtonRect));
  }
  TCanvasFormes FCanvas;
  TEcouteur FEcouteur;
  TVnPieGraph* FGraphe = nullptr;
};

// ---- The control -----------------------------------------------------------------------------

TEST_F(Camembert, UneValeurFaitLeDisqueUnTotalNulLeContourSeul)
{
  // A single value is a full disc and is drawn as an ellipse, not as a sector. The radius is a
  // quarter of the smaller side, 300 / 4 = 75.
  Valeurs({7});
  Rendre();
  ASSERT_EQ(Formes().size(), 1u);
  EXPECT_EQ(Formes()[0].Genre, 'E');
  EXPECT_EQ(Formes()[0].Rect, FGraphe->PieRect);
  EXPECT_EQ(FGraphe->Radius, 300 / 4);
  EXPECT_EQ(FGraphe->Center, (TPoint{200, 150}));

  // The number is changed directly in the value; the next painting works out the total again and
  // draws a circle with a clear brush.
  V(0)->ValDouble = 0;
  Rendre();
  ASSERT_EQ(Formes().size(), 1u);
  EXPECT_EQ(Formes()[0].StyleBrosse, bsClear);
  FGraphe->Serie().Vider();
  Rendre();
  ASSERT_EQ(Formes().size(), 1u);
  EXPECT_EQ(Formes()[0].Genre, 'E');
}

TEST_F(Camembert, RegroupementSousLeSeuilStrictement)
{
  Valeurs({4.99, 5, 90.01});
  // The threshold is a share of the total in percent, not degrees: 4.99 out of 100 is about 18
  // degrees and is still grouped. The comparison is strict, so 5 stays on its own.
  FGraphe->RegroupAngleLessThan = 5;
  Rendre();
  EXPECT_TRUE(V(0)->ValPieInfo.ValGrouped);
  EXPECT_FALSE(V(1)->ValPieInfo.ValGrouped);
  EXPECT_DOUBLE_EQ(FGraphe->OthersValue().ValDouble, 4.99);
  EXPECT_EQ(FGraphe->OthersValue().ValName, "Autres");
  ASSERT_EQ(Formes().size(), 3u);
  EXPECT_EQ(Formes().back().Brosse, FGraphe->OthersColor);  // drawn last
  // The "Autres" sector answers no value.
  const TPoint M = FGraphe->PointAt(100 - 4.99 / 2, 0.5);
  EXPECT_EQ(FGraphe->ValueAt(M.X, M.Y), nullptr);
  // The grouped value has left its place at the start: V2 covers 0 to 5, and V3 starts at 5.
  const TPoint M1 = FGraphe->PointAt(5 + 90.01 / 2, 0.5);
  EXPECT_EQ(FGraphe->ValueAt(M1.X, M1.Y), V(2));
}

TEST_F(Camembert, AnglesDeDepartEtMolette)
{
  struct TCas
  {
    double Angle, Attendu;
  };
  // A negative angle gets one full turn, then the result is held between 0 and 360: -90 gives 270,
  // -500 gives -140 and so 0, 500 gives 360.
  for (const TCas& C : {TCas{-90, 270}, TCas{500, 360}, TCas{-500, 0}, TCas{45, 45}}) {
    FGraphe->SetStartAtAngle(C.Angle);
    EXPECT_DOUBLE_EQ(FGraphe->StartAtAngle(), C.Attendu) << C.Angle;
  }
  // The wheel: down from 0, then up from 358 past 360 and round again.
  FGraphe->SetStartAtAngle(0);
  FGraphe->RotateByWheel(-120);
  EXPECT_DOUBLE_EQ(FGraphe->StartAtAngle(), 354);
  FGraphe->SetStartAtAngle(358);
  FGraphe->RotateByWheel(120);
  // A notch turns by 6 degrees. 364 is kept as it is, and the next notch starts again from zero
  // and gives 6, not 10.
  EXPECT_DOUBLE_EQ(FGraphe->StartAtAngle(), 364);
  FGraphe->RotateByWheel(120);
  EXPECT_DOUBLE_EQ(FGraphe->StartAtAngle(), 6);
}

TEST_F(Camembert, SensDesSecteursEtRetourDuSensDuCanvas)
{
  Valeurs({1, 2, 3});
  for (auto O : {TVnPieGraph::CounterClockWise, TVnPieGraph::ClockWise}) {
    FGraphe->Orientation = O;
    Rendre();
    ASSERT_EQ(FCanvas.Nombre('P'), 3 + 2);  // the two wedges of the mode buttons
    // The sectors are drawn before the wedges of the mode buttons, so they are the first three
    // shapes recorded.
    for (int I = 0; I < 3; ++I)
      EXPECT_EQ(FCanvas.Formes[I].Sens, O == TVnPieGraph::ClockWise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
    // Whatever the orientation, the canvas gets its counterclockwise direction back after the
    // painting; anything drawn next on it depends on that.
    EXPECT_EQ(FCanvas.GetArcDirection(), AD_COUNTERCLOCKWISE);
    // V2 is 2 out of 6, a third of the turn. The sign carries the direction: positive is
    // clockwise.
    const float LBalayage = V(1)->ValPieInfo.ValSweepAngle;
    EXPECT_FLOAT_EQ(LBalayage, O == TVnPieGraph::ClockWise ? 120.f : -120.f);
    // The same angle finds the same value in either direction.
    const TPoint M = FGraphe->PointAt(1 + 1, 0.5);
    EXPECT_EQ(FGraphe->ValueAt(M.X, M.Y), V(1));
  }
}

TEST_F(Camembert, TrouEtCentreNeDonnentRien)
{
  Valeurs({1, 1});
  FGraphe->SetDonutMode(true);
  Rendre();
  const TPoint C = FGraphe->Center;
  EXPECT_EQ(FGraphe->ValueAt(C.X, C.Y), nullptr);
  // One pixel inside the edge of the hole.
  EXPECT_EQ(FGraphe->ValueAt(C.X + FGraphe->HoleRect.Width() / 2 - 1, C.Y), nullptr);
  EXPECT_NE(FGraphe->ValueAt(C.X + FGraphe->Radius - 2, C.Y + 1), nullptr);
  FGraphe->SetDonutMode(false);
  Rendre();
  // Even without a hole the exact centre belongs to no value, since all the sectors meet there;
  // three pixels to the side is enough to find one.
  EXPECT_EQ(FGraphe->ValueAt(C.X, C.Y), nullptr);
  EXPECT_NE(FGraphe->ValueAt(C.X + 3, C.Y + 1), nullptr);
}

TEST_F(Camembert, ModeBeignetLuEtRemisEnCamembert)
{
  EXPECT_FALSE(FGraphe->GetDonutMode());
  // The donut mode is read from the drawing options: turning off labels and values is enough to be
  // in it. Leaving it through SetDonutMode turns labels, values and lines back on.
  FGraphe->DrawLabels = false;
  FGraphe->DrawValues = false;
  EXPECT_TRUE(FGraphe->GetDonutMode());
  FGraphe->SetDonutMode(false);
  EXPECT_TRUE(FGraphe->DrawLabels && FGraphe->DrawValues && FGraphe->DrawLines);
  EXPECT_FALSE(FGraphe->GetDonutMode());
}

TEST_F(Camembert, FlechesTournentEnBoucleEtAnnoncentLeClic)
{
  Valeurs({1, 2, 3});
  Rendre();
  FGraphe->OnValueClick = TVnPieGraph::TValueClickEvent(&FEcouteur, &TEcouteur::SurClic);
  struct TCas
  {
    WPARAM Touche;
    int Attendue;
  };
  // Left goes forward through the values and right goes back, both wrapping: left from 2 gives 0,
  // right from 0 gives 2. The first key with nothing selected takes value 0.
  for (const TCas& C : {TCas{VK_LEFT, 0}, TCas{VK_LEFT, 1}, TCas{VK_LEFT, 2}, TCas{VK_LEFT, 0}, TCas{VK_RIGHT, 2}}) {
    // KeyDown takes the key by reference and sets it to 0 once used, so it needs a variable of its
    // own.
    WPARAM T = C.Touche;
    FGraphe->KeyDown(T, {});
    EXPECT_EQ(T, 0u);
    EXPECT_EQ(FGraphe->SelectedValue(), V(C.Attendue));
  }
  FGraphe->ClearSelection();
  WPARAM T = VK_RIGHT;
  FGraphe->KeyDown(T, {});
  EXPECT_EQ(FGraphe->SelectedValue(), V(0));
  // Five keys in the loop and one after it, each announced as a click. A key has no mouse
  // position, so the event carries the centre of the chart.
  ASSERT_EQ(FEcouteur.Clics.size(), 6u);
  EXPECT_EQ(FEcouteur.Clics[0].second, FGraphe->Center);
}

TEST_F(Camembert, ValeurRetireeOublieeParLeSurvolEtLaSelection)
{
  Valeurs({1, 2, 3});
  Rendre();
  FGraphe->SetHotValue(V(1));
  FGraphe->SelectValue(V(2), false);
  FGraphe->Serie().Delete(1);
  EXPECT_EQ(FGraphe->HotValue(), nullptr);
  // The selection follows the value, not its position: the third value has moved to index 1 and is
  // still selected.
  EXPECT_EQ(FGraphe->SelectedValue(), V(1));
  FGraphe->Serie().Vider();
  EXPECT_EQ(FGraphe->SelectedValue(), nullptr);
  Rendre();  // nothing freed is read
  EXPECT_DOUBLE_EQ(FGraphe->Total(), 0);
}

TEST_F(Camembert, BulleEtClicsSimplesEtDoubles)
{
  Valeurs({2.5, 7.5});
  Rendre();
  EXPECT_EQ(FGraphe->HintText(V(0)), "V1\r\n2,5/10 (25,0%)");
  FGraphe->OnValueClick = TVnPieGraph::TValueClickEvent(&FEcouteur, &TEcouteur::SurClic);
  FGraphe->OnValueDblClick = TVnPieGraph::TValueClickEvent(&FEcouteur, &TEcouteur::SurDoubleClic);
  // The middle of V1, which covers 0 to 2.5 out of 10.
  const TPoint P = FGraphe->PointAt(1.25, 0.5);
  // Puts time under the test's control, so the delays between clicks are exact and need no
  // waiting.
  THorlogeEssai LHorloge;
  const int LDx = GetSystemMetrics(SM_CXDOUBLECLK);
  // Each release after the first: time since the last single click, where it is released.
  struct TCas
  {
    int64_t Delai;
    int DX;
    bool Double;
  };
  // The second release comes 100 ms after a single click and makes a double. The third does not,
  // because a double click ends the pair and the count starts again. The fourth comes 1 ms too
  // late and the fifth is released one pixel too far.
  const TCas LCas[] = {{0, 0, false}, {100, 0, true}, {100, 0, false}, {int64_t{GetDoubleClickTime()} + 1, 0, false}, {50, LDx + 1, false}};
  for (const TCas& C : LCas) {
    LHorloge.Avancer(C.Delai);
    const size_t LAvant = FEcouteur.DoublesClics.size();
    FGraphe->MouseDown(mbLeft, {ssLeft}, P.X, P.Y);
    FGraphe->MouseUp(mbLeft, {}, P.X + C.DX, P.Y);
    EXPECT_EQ(FEcouteur.DoublesClics.size() - LAvant, C.Double ? 1u : 0u) << C.Delai;
  }
  // Five releases, one of them a double click, give four single clicks: a double does not also
  // raise a single one.
  EXPECT_EQ(FEcouteur.Clics.size(), 4u);
  EXPECT_EQ(FEcouteur.DoublesClics[0].first, V(0));

  THintInfo LInfo;
  LInfo.CursorPos = {FGraphe->DonutButtonRect.Left + 2, FGraphe->DonutButtonRect.Top + 2};
  FGraphe->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
  EXPECT_EQ(LInfo.HintStr, "Mode beignet");
  LInfo.CursorPos = P;
  FGraphe->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
  EXPECT_EQ(LInfo.HintStr, FGraphe->HintText(V(0)));
  EXPECT_EQ(LInfo.ReshowTimeout, 100);
  // The buttons switch the form.
  FGraphe->MouseDown(mbLeft, {ssLeft}, FGraphe->DonutButtonRect.Left + 2, FGraphe->DonutButtonRect.Top + 2);
  EXPECT_TRUE(FGraphe->GetDonutMode());
  FGraphe->MouseDown(mbLeft, {ssLeft}, FGraphe->PieButtonRect.Left + 2, FGraphe->PieButtonRect.Top + 2);
  EXPECT_FALSE(FGraphe->GetDonutMode());
}

TEST_F(Camembert, LegendeLieeRepeinteApresChaquePeinture)
{
  TLegendeEssai LLegende;
  FGraphe->SetLegend(&LLegende);
  EXPECT_EQ(LLegende.Graphique, FGraphe);
  EXPECT_EQ(LLegende.Nulles, "Valeurs nulles");
  // Read after the link is made, so that only the repaint caused by the painting is counted.
  const int LAvant = LLegende.Peintures;
  Rendre();
  EXPECT_EQ(LLegende.Peintures, LAvant + 1);
  // A chart that is freed unlinks itself from its legend, which would otherwise keep a dangling
  // pointer.
  FGraphe->Free();
  FGraphe = nullptr;
  EXPECT_EQ(LLegende.Graphique, nullptr);
}

TEST_F(Camembert, ValeurSurvoleeAgrandieSansElargirUneValeurSeule)
{
  Valeurs({1, 3});
  FGraphe->SetHotValue(V(1));
  Rendre();
  const TRect LAgrandi = [&] {
    TRect R = FGraphe->PieRect;
    // The highlighted sector is 75 / 8 = 9 pixels larger on each side, in whole pixels.
    R.Inflate(FGraphe->Radius / 8, FGraphe->Radius / 8);
    return R;
  }();
  ASSERT_EQ(FCanvas.Nombre('P'), 1 + 1 + 2);  // V1, the enlarged V2, the two wedges
  EXPECT_EQ(FCanvas.Formes[1].Rect, LAgrandi);
  // V2 is 3 out of 4, or 270 degrees, negative because the default direction is counterclockwise.
  EXPECT_FLOAT_EQ(V(1)->ValPieInfo.ValSweepAngle, -270 - 10);  // widened by 5 degrees each side

  FGraphe->Serie().Delete(0);
  FGraphe->SetHotValue(V(0));
  Rendre();
  // A single value already fills the turn: widening it would go past 360 degrees.
  EXPECT_FLOAT_EQ(V(0)->ValPieInfo.ValSweepAngle, -360);
}

// ---- Labels ----------------------------------------------------------------------------------

TEST_F(Camembert, TexteDesEtiquettes)
{
  Valeurs({12.5, 87.5});
  Rendre();
  struct TCas
  {
    bool Libelles, Valeurs;
    const char* Attendu;
  };
  // With both options off the name is still given, so a label is never without text. Percentages
  // here have two decimals, against one in the hint.
  for (const TCas& C :
       {TCas{true, true, "V1 - (12,50%)"}, TCas{false, true, "(12,50%)"}, TCas{true, false, "V1"}, TCas{false, false, "V1"}}) {
    FGraphe->DrawLabels = C.Libelles;
    FGraphe->DrawValues = C.Valeurs;
    EXPECT_EQ(FGraphe->LabelText(V(0)), C.Attendu);
  }
  // The options are still both off from the last case, so the text given to the listener is "V1".
  FGraphe->OnValueDrawTxtEvent = TVnPieGraph::TValueDrawTxtEvent(&FEcouteur, &TEcouteur::SurTexte);
  EXPECT_EQ(FGraphe->LabelText(V(0)), "<V1>");
}

TEST_F(Camembert, PasDEtiquettePourZeroRegroupeOuDegenere)
{
  Valeurs({0, 0.001, 50, 50});
  // Low enough that V2, about 0.001 percent of the total, is not grouped. Its label is then
  // missing only because its sector is too thin: far less than a pixel of arc at a radius of 75.
  FGraphe->RegroupAngleLessThan = 0.0001;
  Rendre();
  std::string LTextes = FCanvas.TexteComplet();
  EXPECT_EQ(LTextes.find("V1"), std::string::npos);  // 0
  EXPECT_EQ(LTextes.find("V2"), std::string::npos);  // a sliver whose ends meet
  EXPECT_NE(LTextes.find("V3"), std::string::npos);
  // At 1 percent V2 does fall into the group, the other way of losing its label.
  FGraphe->RegroupAngleLessThan = 1;
  Rendre();
  EXPECT_TRUE(V(1)->ValPieInfo.ValGrouped);
  EXPECT_EQ(FCanvas.TexteComplet().find("V2"), std::string::npos);
}

TEST_F(Camembert, EtiquetteCentreeAuDessusDuCentre)
{
  // V1 from 180 to 360 degrees clockwise: its middle at 270, straight above the centre.
  Valeurs({1, 1});
  FGraphe->Orientation = TVnPieGraph::ClockWise;
  FGraphe->SetStartAtAngle(180);
  Rendre();
  TGraphValue* A = V(0);
  ASSERT_LT(A->ValPieInfo.ValM1.Y, FGraphe->Center.Y);
  ASSERT_FALSE(A->ValRect.IsEmpty());
  const int W = FCanvas.TextWidth(FGraphe->LabelText(A));
  const int H = FCanvas.TextHeight(FGraphe->LabelText(A));
  EXPECT_NEAR((A->ValRect.Left + A->ValRect.Right) / 2, FGraphe->Center.X, 1);
  EXPECT_LE(A->ValRect.Bottom, FGraphe->PointAt(A->ValPieInfo.ValMedianAngle, 1.1).Y + 1);
  bool LLigne = false;
  for (auto& [De, Vers] : FCanvas.Lignes)
    if (De == A->ValPieInfo.ValM1 && Vers == TPoint{A->ValPieInfo.ValM2.X + W / 2, A->ValPieInfo.ValM2.Y + H + 2})
      LLigne = true;
  EXPECT_TRUE(LLigne);
}

TEST_F(Camembert, PetitsSecteursVoisinsSansChevauchement)
{
  // Each small sector spans 3.6 degrees, so at 1.1 times the radius, 82.5 pixels from the centre,
  // the labels would start about 5 pixels apart and overlap.
  Valeurs({1, 1, 1, 97});
  Rendre();
  // The first stays where it was put; the next ones are moved off the earlier labels.
  const TPoint LAncre = FGraphe->PointAt(0.5, 1.1);
  // The rectangle of a label starts one pixel left of its text.
  EXPECT_EQ(V(0)->ValRect.Left, LAncre.X - 1);
  for (int I = 1; I < 3; ++I)
    for (int J = 0; J < I; ++J)
      EXPECT_TRUE(IntersectionRect(V(I)->ValRect, V(J)->ValRect).IsEmpty()) << I << " " << J;
  // Moving a label to avoid another must not push it back onto the disc.
  for (int I = 0; I < 3; ++I)
    EXPECT_GT(std::hypot(V(I)->ValPieInfo.ValM2.X - FGraphe->Center.X, V(I)->ValPieInfo.ValM2.Y - FGraphe->Center.Y), FGraphe->Radius);
}

TEST_F(Camembert, EtiquetteSelectionneeSurLeFondDeSelection)
{
  Valeurs({1, 3});
  FGraphe->SelectValue(V(0), false);
  Rendre();
  FCanvas.Vider();
  FGraphe->DrawLabelText(5, 5, "x", true);
  // The canvas keeps the brush and font of the last text drawn, so they can be read after the
  // call.
  EXPECT_EQ(FCanvas.Brush().GetStyle(), bsSolid);
  EXPECT_EQ(FCanvas.Font().GetColor(), CouleurTexteContrastee(FGraphe->SelectedColor));
}
}  // namespace

// ---- Legend ----------------------------------------------------------------------------------

namespace
{
// Keeps only the pen colour of each line, which is enough to pick out the silver separators.
class TCanvasLignes : public TCanvasMetriquesFixes
{
public:
  std::vector<TColor> Lignes;

protected:
  void TracerLigne(TPoint, TPoint) override { Lignes.push_back(Pen().GetColor()); }
};

// Chart and legend draw on separate canvases, so that the texts of one never mix with those of the
// other.
class LegendeCamembert : public Camembert
{
protected:
  void SetUp() override
  {
    Camembert::SetUp();
    FLegende = Ajouter<TVnPieLegend>(FFiche, Bounds(0, 0, 200, 200));
    FLegende->SetCanvasExterieur(&FCanvasLegende);
    FGraphe->SetLegend(FLegende);
  }
  // The chart paints first: the legend reads its grouping.
  std::vector<std::string> Lignes()
  {
    Rendre();
    // Starts the record afresh, so that each call returns the rows of one painting.
    FCanvasLegende.Vider();
    FCanvasLegende.Lignes.clear();
    FLegende->Rendu(FLegende->GetWidth(), FLegende->GetHeight());
    std::vector<std::string> L;
    for (const TTexteCapture& T : FCanvasLegende.Textes())
      if (T.Rect.Left < 40)  // the names, left of the columns
        L.push_back(T.Texte);
    return L;
  }
  // Counts the lines of the last painting, so Lignes must have been called first.
  int Separateurs() const { return static_cast<int>(std::count(FCanvasLegende.Lignes.begin(), FCanvasLegende.Lignes.end(), clSilver)); }
  TCanvasLignes FCanvasLegende;
  TVnPieLegend* FLegende = nullptr;
};

using TNoms = std::vector<std::string>;

TEST_F(LegendeCamembert, SectionsDesValeursNulles)
{
  Valeurs({5, 0, 3, std::nan("")});
  struct TCas
  {
    bool Dessiner, EnPlace;
    TNoms Attendus;
  };
  // 0 and NaN both count as null. They go under their own heading after the others, stay in the
  // order of the series, or are left out.
  const TCas LCas[] = {
    {true, false, {"V1", "V3", "Valeurs nulles", "V2", "V4"}},
    {true, true, {"V1", "V2", "V3", "V4"}},
    {false, false, {"V1", "V3"}},
  };
  for (const TCas& C : LCas) {
    FLegende->DrawNullValues = C.Dessiner;
    FLegende->KeepNullValuesPosition = C.EnPlace;
    TNoms L = Lignes();
    // Stops here on an empty list, since back and pop_back need at least one row.
    ASSERT_FALSE(L.empty());
    EXPECT_EQ(L.back(), "Total");
    L.pop_back();
    EXPECT_EQ(L, C.Attendus);
  }
}

TEST_F(LegendeCamembert, AutresEtSesValeursEtLeSurvol)
{
  Valeurs({1, 1, 48, 50});
  // V1 and V2 are 1 percent each, below the threshold, and are listed under "Autres" after the
  // values that stand alone.
  FGraphe->RegroupAngleLessThan = 2;
  TNoms L = Lignes();
  EXPECT_EQ(L, (TNoms{"V3", "V4", "Autres", "V1", "V2", "Total"}));
  // The grouped rows have no symbol: their names start where the symbols stand.
  const auto& T = FCanvasLegende.Textes();
  auto Gauche = [&](const std::string& N) {
    for (const TTexteCapture& X : T)
      if (X.Texte == N)
        return X.Rect.Left;
    // A name not found gives -1, which would pass the first comparison below; the check of the
    // rows above has already shown that the names are there.
    return -1;
  };
  EXPECT_LT(Gauche("V1"), Gauche("V3"));
  EXPECT_EQ(Gauche("Autres"), Gauche("V3"));
  // The row of a value highlights it in the chart; "Autres" is no value.
  const TRect R = FGraphe->Serie()[2]->ValPieInfo.ValLgdRect;
  FLegende->MouseMove({}, R.Left + 1, R.Top + 1);
  EXPECT_EQ(FGraphe->HotValue(), FGraphe->Serie()[2]);
  EXPECT_EQ(FLegende->ValueAtPoint(1, FGraphe->OthersValue().ValPieInfo.ValLgdRect.Top + 1), nullptr);
}

TEST_F(LegendeCamembert, TextesDesColonnes)
{
  Valeurs({2.5, 3, -2.5});
  struct TCas
  {
    double Nombre, PourCent;
    const char *Valeur, *Pct;
  };
  for (const TCas& C : {TCas{2.5, 50, "2,50", "50%"}, TCas{3, 33.333, "3", "33,33%"}, TCas{-2.5, 12.5, "-2,50", "12,50%"}}) {
    TGraphValue* V = FGraphe->Serie()[0];
    V->ValDouble = C.Nombre;
    // Normally worked out when the chart paints; set by hand here because only the text is tested
    // and nothing is rendered.
    V->ValPerCent = C.PourCent;
    EXPECT_EQ(FLegende->ValueText(V), C.Valeur);
    EXPECT_EQ(FLegende->PercentText(V), C.Pct);
  }
}

TEST_F(LegendeCamembert, SeparateursSelonLesColonnesEtLeTotal)
{
  Valeurs({2, 3});
  struct TCas
  {
    TColumns Colonnes;
    int Attendus;
  };
  // The value column brings a separator of its own, and a second one comes with the percent column
  // beside it. The percent column alone brings none.
  for (const TCas& C : {TCas{{colVal, colPercent}, 2}, TCas{{colVal}, 1}, TCas{{colPercent}, 0}}) {
    FLegende->SetColumns(C.Colonnes);
    Lignes();
    EXPECT_EQ(Separateurs(), C.Attendus);
  }
  FLegende->SetColumns({colVal, colPercent});
  // With a total of zero there is no separator left, even with both columns.
  FGraphe->Serie()[0]->ValDouble = 0;
  FGraphe->Serie()[1]->ValDouble = 0;
  Lignes();
  EXPECT_EQ(Separateurs(), 0);
}

TEST_F(LegendeCamembert, TailleAutomatiqueAligneeAGauche)
{
  Valeurs({2, 3, 5});
  FLegende->SetAlign(alLeft);
  const int LHauteur = FLegende->GetHeight();
  // The legend measures its rows from what the chart has worked out, so the chart is rendered
  // first.
  Rendre();
  FLegende->Redessiner();
  const int H0 = FCanvasLegende.TextHeight("0");
  // Aligned left, only the width follows the content; the height stays as it was. One text height
  // is added to the measured width as a margin.
  EXPECT_EQ(FLegende->GetHeight(), LHauteur);
  EXPECT_EQ(FLegende->GetWidth(), H0 + FLegende->Sizes().cx);
  // Three values and the total make four rows, each a little higher than its text.
  EXPECT_GT(FLegende->Sizes().cy, 4 * H0);
  // Free: sized both ways.
  FLegende->SetAlign(alNone);
  FLegende->Redessiner();
  EXPECT_EQ(FLegende->GetHeight(), H0 + FLegende->Sizes().cy);
}

TEST_F(LegendeCamembert, LegendeLibereeAvantLeGraphique)
{
  FLegende->Free();
  FLegende = nullptr;
  // The link is cut from the legend's side as well, and the painting that follows must not call
  // the freed legend.
  EXPECT_EQ(FGraphe->Legend(), nullptr);
  Rendre();
}
}  // namespace
