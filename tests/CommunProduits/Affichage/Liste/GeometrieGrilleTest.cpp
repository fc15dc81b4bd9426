#include <gtest/gtest.h>

#include <cmath>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

// The grid of these tests: a fixed column and two scrollable ones of 80, a title row of 30 and
// five rows of 20, lines of 1: columns end at 80, 161, 242 (lines at 80, 161, 242), rows at 30,
// 51, 72, 93, 114, 135.
namespace
{
struct GeometrieGrille : ::testing::Test
{
  TGrilleMontee M{3, 6};

  TListKltDrawInfo Axes(int32_t W = 400, int32_t H = 200, int32_t AMode = 0)
  {
    TListKltDrawInfo LInfo;
    M->CalcDrawInfo(LInfo, W, H, AMode);
    return LInfo;
  }
};

TEST_F(GeometrieGrille, LargeursDeLignesSelonLesOptions)
{
  struct Cas
  {
    TListOptions Options;
    int32_t Largeur, Verticale, Horizontale;
  };
  const Cas LCas[] = {
    {OptionsListeParDefaut, 1, 1, 1},
    {{goVertLine}, 2, 2, 0},
    {{goFixedVertLine}, 3, 3, 0},
    {{goHorzLine}, 2, 0, 2},
    {{goFixedHorzLine, goRangeSelect}, 4, 0, 4},
    // Without either vertical option the vertical line is 0 whatever the width.
    {{goRowSizing, goColSizing}, 5, 0, 0},
  };
  for (const Cas& c : LCas) {
    M->SetOptions(c.Options);
    M->SetListLineWidth(c.Largeur);
    const TListKltDrawInfo LInfo = Axes();
    EXPECT_EQ(LInfo.EffectiveHorzLineWidth, c.Verticale) << c.Largeur;
    EXPECT_EQ(LInfo.EffectiveVertLineWidth, c.Horizontale) << c.Largeur;
  }
}

TEST_F(GeometrieGrille, AucuneLigneSousLaDerniereLigne)
{
  const TListKltDrawInfo LInfo = Axes();
  EXPECT_EQ(LInfo.FixedBoundaryY, 31);
  EXPECT_EQ(LInfo.ListBoundaryY, 31 + 4 * 21 + 20);
  EXPECT_EQ(LInfo.FullVisBoundaryY, LInfo.ListBoundaryY);
  EXPECT_EQ(LInfo.GetIndexRow(plTopFixedCenter, vComplete), 5);
  // With fixed bottom rows the last row keeps its line.
  M.Panneau.LignesBas = {20};
  EXPECT_EQ(Axes().FullVisBoundaryY, 31 + 5 * 21);
}

TEST_F(GeometrieGrille, ColonnesEnPartieVisibles)
{
  struct Cas
  {
    int32_t W;
    int32_t GaucheComplete, GauchePartielle, Complete, Partielle, ListBoundaryX;
  };
  const Cas LCas[] = {
    {400, 0, 0, 2, 2, 243},
    {243, 0, 0, 2, 2, 243},
    {242, 0, 0, 1, 2, 242},
    // One line's width left of the last column: not shown.
    {163, 0, 0, 1, 1, 163},
    {164, 0, 0, 1, 2, 164},
    // The fixed column is cut: nothing scrolls.
    {50, -1, 0, 1, 0, 50},
  };
  for (const Cas& c : LCas) {
    const TListKltDrawInfo LInfo = Axes(c.W, 200, 1);
    EXPECT_EQ(LInfo.GetIndexCol(pcLeft, vComplete), c.GaucheComplete) << c.W;
    EXPECT_EQ(LInfo.GetIndexCol(pcLeft, vPartielle), c.GauchePartielle) << c.W;
    EXPECT_EQ(LInfo.GetIndexCol(pcLeftCenter, vComplete), c.Complete) << c.W;
    EXPECT_EQ(LInfo.GetIndexCol(pcLeftCenter, vPartielle), c.Partielle) << c.W;
    EXPECT_EQ(LInfo.ListBoundaryX, c.ListBoundaryX) << c.W;
  }
  // Mode 1 lays out the columns in view; the one cut at the edge ends there.
  (void)Axes(200, 200, 1);
  EXPECT_EQ(M->Colonne(1)->GetDisplayRect(), (TRect{0, 0, 80, 200}));
  EXPECT_EQ(M->Colonne(3)->GetDisplayRect(), (TRect{162, 0, 200, 200}));
  EXPECT_EQ(M->ColonneSousX(161), M->Colonne(2));
  EXPECT_EQ(M->ColonneSousX(199), M->Colonne(3));
  EXPECT_EQ(M->ColonneSousX(201), nullptr);
}

TEST_F(GeometrieGrille, LaCelluleSousUnPoint)
{
  struct Cas
  {
    int32_t X, Y;
    TListCoord Attendu;
  };
  const Cas LCas[] = {
    {0, 0, {0, 0}},      {79, 29, {0, 0}},  {80, 30, {0, 0}},  // the lines right of and below a cell are its own
    {81, 31, {1, 1}},    {161, 51, {1, 1}}, {162, 52, {2, 2}}, {242, 135, {2, 5}}, {244, 40, {-1, -1}},  // right of the cells
    {40, 136, {-1, -1}},  // below them
    {-1, 10, {-1, -1}},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(M->MouseCoord(c.X, c.Y), c.Attendu) << c.X << "," << c.Y;
  EXPECT_EQ(M->ZonePoint({100, 100}), 0);
  EXPECT_EQ(M->ZonePoint({300, 100}), 1);
  EXPECT_EQ(M->ZonePoint({100, 150}), 2);
  EXPECT_EQ(M->ZonePoint({300, 150}), 3);
}

TEST_F(GeometrieGrille, LesLignesCacheesNOntNiPlaceNiBande)
{
  M->SetRowHeights(2, 0);
  M.Panneau.LignesMasquees = {3};  // data row 3 is grid row 3
  EXPECT_EQ(M->GetRowHeights(3), 0);
  const TListKltDrawInfo LInfo = Axes();
  EXPECT_EQ(LInfo.ListBoundaryY, 31 + 2 * 21 + 20);
  EXPECT_EQ(M->LigneEnY(52, LInfo), 4);
  EXPECT_EQ(M->CellRect(1, 4), (TRect{81, 52, 161, 72}));
  EXPECT_EQ(M->CellRect(1, 5), (TRect{81, 73, 161, 93}));
  EXPECT_EQ(M->CellRectAvecAxes(-1, 4, LInfo), TRect{});
  EXPECT_EQ(M->BoxRect(1, 1, 2, 4), (TRect{81, 31, 242, 72}));
  EXPECT_EQ(M->BoxRect(2, 1, 1, 4), TRect{});
}

TEST_F(GeometrieGrille, RectanglesDesCellulesVisiblesSeulement)
{
  M->SetBounds(0, 0, 200, 100);
  // Rows 1 to 3 fit (31..93), row 4 is cut at 100.
  struct Cas
  {
    int32_t Col, Row;
    TRect Attendu;
  };
  const Cas LCas[] = {
    {1, 1, {81, 31, 161, 51}},
    {2, 1, {162, 31, 200, 51}},  // clipped to the width
    {1, 3, {81, 73, 161, 93}},
    {1, 4, {81, 94, 161, 100}},  // the row cut by the edge
    {1, 5, {}},  // beyond it
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(M->CellRect(c.Col, c.Row, true), c.Attendu) << c.Col << "," << c.Row;
  const TListKltDrawInfo LInfo = Axes(200, 100);
  EXPECT_EQ(M->NombresVisibles(LInfo), (TPoint{1, 3}));
  EXPECT_EQ(M->CalcMaxTopLeft({2, 5}, LInfo), TListCoord::Create(2, 3));
  M->AfficherCellule({2, 5});
  EXPECT_EQ(M->GetTopLeft(), TListCoord::Create(2, 3));
  M->AfficherCellule({1, 1});
  EXPECT_EQ(M->GetTopLeft(), TListCoord::Create(1, 1));
}

TEST_F(GeometrieGrille, ZonesDeRedimensionnement)
{
  M->SetOptions(OptionsListeParDefaut + TListOptions{goColSizing, goRowSizing});
  struct Cas
  {
    int32_t X, Y;
    int Impose;
    uint8_t Etat;
    int32_t Numero, Position;
  };
  // The edge of column 1 is at 161: its zone runs from 157 to 167.
  const Cas LCas[] = {
    {156, 10, -1, TVarneListe::RedimAucun, -1, -1},
    {157, 10, -1, TVarneListe::RedimColonne, 1, 161},
    {161, 10, -1, TVarneListe::RedimColonne, 1, 161},
    {167, 10, -1, TVarneListe::RedimColonne, 1, 161},
    {168, 10, -1, TVarneListe::RedimAucun, -1, -1},
    {239, 10, -1, TVarneListe::RedimColonne, 2, 242},
    {161, 40, -1, TVarneListe::RedimAucun, -1, -1},  // not in the title rows
    {161, 10, 0, TVarneListe::RedimAucun, -1, -1},  // refused by the panel
    // The fixed column: refused unless the panel allows it.
    {78, 10, -1, TVarneListe::RedimAucun, -1, -1},
    {78, 10, 1, TVarneListe::RedimColonne, 0, 80},
    // Rows: the bottom of row 1 is at 51, its zone from 48 to 55, left of the fixed boundary.
    {40, 48, -1, TVarneListe::RedimLigne, 1, 51},
    {40, 55, -1, TVarneListe::RedimLigne, 1, 51},
    {40, 56, -1, TVarneListe::RedimAucun, -1, -1},
    {100, 51, -1, TVarneListe::RedimAucun, -1, -1},
  };
  for (const Cas& c : LCas) {
    M.Panneau.RedimensionnementImpose = c.Impose;
    uint8_t LEtat = 99;
    int32_t LNumero = -1, LPosition = -1;
    M->EtatRedimensionnement(c.X, c.Y, LEtat, LNumero, LPosition);
    EXPECT_EQ(LEtat, c.Etat) << c.X << "," << c.Y;
    EXPECT_EQ(LNumero, c.Numero) << c.X << "," << c.Y;
    EXPECT_EQ(LPosition, c.Position) << c.X << "," << c.Y;
  }
  M->SetOptions(OptionsListeParDefaut);
  uint8_t LEtat = 99;
  int32_t LNumero = -1, LPosition = -1;
  M->EtatRedimensionnement(161, 10, LEtat, LNumero, LPosition);
  EXPECT_EQ(LEtat, TVarneListe::RedimAucun);
}

TEST_F(GeometrieGrille, LeZoomResteEntreUnEtSix)
{
  struct Cas
  {
    int32_t Depart, Pas, Attendu;
    bool Arriere, Avant;
  };
  const Cas LCas[] = {
    {4, 5, 6, true, false}, {1, -3, 1, false, true}, {2, 1, 3, true, true}, {6, 1, 6, true, false}, {3, -2, 1, false, true},
  };
  for (const Cas& c : LCas) {
    M->ReinitialiserZoom(false);
    if (c.Depart > 1)
      M->ChangerZoom(c.Depart - 1);
    ASSERT_EQ(M->GetZoom(), c.Depart);
    M->ChangerZoom(c.Pas);
    EXPECT_EQ(M->GetZoom(), c.Attendu) << c.Depart << " " << c.Pas;
    EXPECT_EQ(M.Panneau.BoutonZoomArriere, c.Arriere) << c.Depart << " " << c.Pas;
    EXPECT_EQ(M.Panneau.BoutonZoomAvant, c.Avant) << c.Depart << " " << c.Pas;
  }
}

TEST_F(GeometrieGrille, LeRapportHorizontalPorteLeRapportVertical)
{
  TFont LPolice = M->GetCanvas().Font();
  LPolice.SetStyle({});
  LPolice.SetSize(M->GetFont().GetSize());
  const TSize LBase = TailleTexteDPI(&LPolice, "0", M->GetCurrentPPI());
  LPolice.SetSize(M->GetFont().GetSize() + 3);
  const TSize LZoom = TailleTexteDPI(&LPolice, "0", M->GetCurrentPPI());
  ASSERT_GT(LBase.cy, 0);
  M->ChangerZoom(3);
  const double LY = static_cast<double>(LZoom.cy) / LBase.cy;
  EXPECT_DOUBLE_EQ(M->GetRatioZoomY(), LY);
  EXPECT_DOUBLE_EQ(M->GetRatioZoomX(), LY * LZoom.cx / LBase.cx);
  EXPECT_GT(M->GetRatioZoomY(), 1.0);
  // Heights follow the vertical ratio.
  EXPECT_EQ(M->GetRowHeights(2), static_cast<int32_t>(std::lround(20 * LY)));
  EXPECT_EQ(M.Panneau.Nombre("Reorganiser"), 1);
  M->ReinitialiserZoom(true);
  EXPECT_EQ(M->GetRatioZoomX(), 1.0);
  EXPECT_EQ(M->GetRowHeights(2), 20);
}

TEST_F(GeometrieGrille, LaMoletteDefileOuZoomeAvecCtrl)
{
  M->SetBounds(0, 0, 400, 100);
  EXPECT_TRUE(M->DoMouseWheel({}, -120, {0, 0}));
  EXPECT_EQ(M->TopRow(), 2);
  EXPECT_TRUE(M->DoMouseWheel({}, -120, {0, 0}));
  EXPECT_TRUE(M->DoMouseWheel({}, -120, {0, 0}));
  // Row 5 is fully shown from row 3 on: no further.
  EXPECT_EQ(M->TopRow(), 3);
  EXPECT_TRUE(M->DoMouseWheel({}, 120, {0, 0}));
  EXPECT_EQ(M->TopRow(), 2);
  EXPECT_TRUE(M->DoMouseWheel({ssCtrl}, 120, {0, 0}));
  EXPECT_EQ(M->GetZoom(), 2);
  // Nothing while an in-place edition is shown.
  M->SetEditionEnCours(true);
  EXPECT_FALSE(M->DoMouseWheel({}, 120, {0, 0}));
  EXPECT_EQ(M->TopRow(), 2);
}

TEST_F(GeometrieGrille, UnChangementDePPIMetLesTaillesALEchelleEnUneFois)
{
  M->SetRowHeights(2, 40);
  M.Panneau.Journal.clear();
  M->ChangeScale(144, 96);
  EXPECT_EQ(M->DefaultRowHeight(), 30);
  EXPECT_EQ(M->GetHauteurTitre(), 45);
  EXPECT_EQ(M->GetRowHeights(2), 60);
  EXPECT_EQ(M->GetRowHeights(3), 30);
  EXPECT_EQ(M->DefaultColWidth(), 96);
  EXPECT_EQ(M->Colonne(2)->Largeur, 120);
  EXPECT_EQ(M.Panneau.Nombre("HauteursLignesChangees"), 1);
  EXPECT_EQ(M.Panneau.Nombre("LargeursColonnesChangees"), 1);
  EXPECT_FALSE(M->MiseAJourGrilleOuverte());

  // Sizing by the user keeps the heights; column widths come back to their defaults at the DPI.
  TGrilleMontee M2{2, 4};
  M2->SetOptions(OptionsListeParDefaut + TListOptions{goRowSizing, goColSizing});
  M2->ChangeScale(144, 96);
  EXPECT_EQ(M2->DefaultRowHeight(), 20);
  EXPECT_EQ(M2->Colonne(1)->Largeur, M2->Colonne(1)->GetLargeurDefaultAuDPI());
  EXPECT_EQ(M2->GetColWidths(1), M2->Colonne(2)->Largeur);
}

TEST_F(GeometrieGrille, LesTextesSontPeintsALaTailleMesureeAuPPIDeLaGrille)
{
  struct Cas
  {
    int PPI;
    int32_t Zoom;
  };
  for (const Cas& c : {Cas{96, 1}, Cas{120, 1}, Cas{144, 1}, Cas{144, 3}}) {
    TGrilleMontee G{3, 6};
    G->ScaleForPPI(c.PPI);
    if (c.Zoom > 1)
      G->ChangerZoom(c.Zoom - 1);
    ASSERT_EQ(G->GetZoom(), c.Zoom);
    G->MesurerCaractere();
    TCanvas& LCanvas = G->GetCanvas();
    // What the cells paint is as tall as what the widths and row heights were measured with.
    EXPECT_EQ(LCanvas.Font().GetHeight(), -MulDiv(G->TaillePoliceZoom(), c.PPI, 72)) << c.PPI;
    EXPECT_EQ(LCanvas.TextExtent("0"), G->GetTailleCaractere()) << c.PPI << " zoom " << c.Zoom;
    G->AppliquerPoliceTitreZoom();
    TFont LGras = G->GetFont();
    LGras.SetStyle({fsBold});
    LGras.SetSize(G->TaillePoliceZoom());
    EXPECT_EQ(LCanvas.TextExtent("Titre"), TailleTexteDPI(&LGras, "Titre", c.PPI)) << c.PPI;
  }
}

TEST_F(GeometrieGrille, CellulesFusionnees)
{
  const std::vector<uint32_t> LNumeros = M.Lier();
  M->Colonne(2)->Fusions[LNumeros[1]] = 2;  // row 2: column 1 spans columns 1 and 2
  M->Colonne(1)->Fusions[LNumeros[2]] = 3;  // row 3: the fixed column's span stops at the fixed part
  struct Cas
  {
    TListCoord Cellule;
    bool Fusion;
    int32_t Debut, Fin;
  };
  const Cas LCas[] = {
    {{2, 2}, true, 1, 2}, {{1, 2}, true, 1, 2}, {{2, 1}, false, -1, -1}, {{0, 3}, true, 0, 0}, {{1, 3}, false, -1, -1},
  };
  for (const Cas& c : LCas) {
    TVarneListe::TPlageFusion LPlage;
    EXPECT_EQ(M->PlageFusionnee(c.Cellule, LPlage, true), c.Fusion) << c.Cellule.X << "," << c.Cellule.Y;
    EXPECT_EQ(LPlage.Debut, c.Debut);
    EXPECT_EQ(LPlage.Fin, c.Fin);
  }
  EXPECT_EQ(M->DebutFusion({2, 2}), TListCoord::Create(1, 2));
  EXPECT_EQ(M->ColSpanCellule({1, 2}), 2);
  TListCoord LCellule{2, 2};
  TRect LRect;
  EXPECT_FALSE(M->RectFusion(false, LCellule, LRect));  // spans are off
  M->SetFusionCellules(true);
  EXPECT_TRUE(M->RectFusion(false, LCellule, LRect));
  EXPECT_EQ(LCellule, TListCoord::Create(1, 2));
  EXPECT_EQ(LRect, (TRect{81, 52, 242, 72}));
}

TEST_F(GeometrieGrille, LesCellulesScindeesSePartagentLaPlace)
{
  TypeInfosCell LInfo;
  LInfo.FSens = sHorizontal;
  LInfo.FSplittedCells.resize(4);
  M->DisposerCellulesScindees(TRect{0, 0, 103, 20}, LInfo);
  // Without descriptions: equal parts, the last one to the edge.
  EXPECT_EQ(LInfo.FSplittedCells[0].FCellRect, (TRect{0, 0, 25, 20}));
  EXPECT_EQ(LInfo.FSplittedCells[3].FCellRect, (TRect{75, 0, 103, 20}));

  LInfo.FSplittedCells.resize(2);
  LInfo.FInfosSplit = {TypeInfoSplit{"", 25}, TypeInfoSplit{"", 75}};
  LInfo.FSens = sVertical;
  M->DisposerCellulesScindees(TRect{0, 0, 50, 40}, LInfo);
  EXPECT_EQ(LInfo.FSplittedCells[0].FCellRect, (TRect{0, 0, 50, 10}));
  EXPECT_EQ(LInfo.FSplittedCells[1].FCellRect, (TRect{0, 10, 50, 40}));
}

TEST_F(GeometrieGrille, LargeurDuContenuDUneCellule)
{
  TypeInfosCell LInfo;
  EXPECT_EQ(M->LargeurContenuCellule(LInfo), 0);
  LInfo.FSingleElementInfo.FKind = pkGlyvo;
  LInfo.FSingleElementInfo.FInfoChar.FRatio = rGrand;
  LInfo.FRightElementInfos.push_back(TElementInfo{});  // empty, but counted
  // Row size 0 at 96 DPI: a box of 16, no gap for class 0.
  EXPECT_EQ(M->TailleStandardDrawControl(0), 16);
  EXPECT_EQ(M->LargeurContenuCellule(LInfo), 16 + 2 * 3 + 4);
  M->SetTailleLignes(1);
  EXPECT_EQ(M->TailleStandardDrawControl(0), 20 - 2);
  EXPECT_EQ(M->TailleStandardDrawControl(3), 20 - 8);
}
}  // namespace
