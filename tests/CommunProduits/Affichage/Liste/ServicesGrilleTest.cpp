/*
 * Checks the services a list grid offers around its cells: the frame shown with Ctrl, selection
 * marks and veil, the developer hint, the lists of cell controls, the matrix of painted cells,
 * column visibility and focus. The fixture shows the form, sets up and binds the list, then paints
 * once, so each test starts from a grid that has already been drawn. Tests call the grid directly
 * and read its state back, repainting where a result depends on a paint. Selection events go to a
 * recorder local to the test, which is detached from the panel before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
class ServicesGrille : public SkinListePanneauEssai
{
protected:
  // The order matters: the base fixture comes first because the form and grid are used right after
  // it, and the paint comes last so that it draws the bound rows. The test on painted cells looks
  // them up without painting again, so it relies on this paint.
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    FFiche->Show();
    Colonnes(4, 60, 8);
    (void)Lier();
    Grille()->PeindreImage();
  }
  // The mouse over the centre of a cell, then Ctrl pressed in the grid.
  void CtrlSur(int32_t ACol, int32_t ARow)
  {
    const TRect R = Grille()->CellRect(ACol, ARow);
    // CellRect gives client coordinates of the grid while the injected mouse move takes screen
    // ones, hence the conversion.
    InjecterSouris(WM_MOUSEMOVE, Grille()->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}));
    // 17 is the Windows virtual key code VK_CONTROL.
    WPARAM LTouche = 17;
    Grille()->KeyDown(LTouche, {});
  }
};

// A real control with the host callbacks of the base class.
class TControleHeberge : public TDrawControl
{
public:
  using TDrawControl::TDrawControl;
  void Dessiner() override {}
  int CalculerLargeur() override { return 10; }
};

struct TAppelRect
{
  int32_t Col, Row;
  TypeCellSelectKind Genre;
  TypeSelectRectDrawing Etape;
};

// Records each request for a selection rectangle, in call order. It can also refuse one row by
// emptying the rectangle through the reference it receives, which is how a handler tells the grid
// to stop.
class TEcouteRects : public TObject
{
public:
  std::vector<TAppelRect> Appels;
  // Row to refuse; -1 matches no grid row, so by default the rectangles are left as they are.
  int32_t LigneVidee = -1;
  void Sur(TVnCustomSkinListe*, int32_t ACol, int32_t ARow, TypeCellSelectKind AGenre, TypeSelectRectDrawing AEtape, TRect& ARect)
  {
    Appels.push_back({ACol, ARow, AGenre, AEtape});
    if (ARow == LigneVidee)
      ARect = TRect{};
  }
};
}  // namespace

TEST_F(ServicesGrille, CtrlEncadreUneCelluleDeDonneesHorsColonneZeroEtToucheRelacheeLEfface)
{
  struct TCas
  {
    int32_t Col, Row;
    bool Cadre;
  };
  // Row 0 and column 0 get no frame even with Ctrl down; the two cells outside them do.
  const TCas LCas[] = {{2, 0, false}, {0, 3, false}, {2, 3, true}, {3, 1, true}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(testing::Message() << "cellule " << C.Col << "," << C.Row);
    // A frame already shown does not follow the mouse, so one left from the previous case would
    // falsify this one.
    Grille()->ReinitialiserSurvol();
    CtrlSur(C.Col, C.Row);
    EXPECT_EQ(Grille()->CadreSurvolAffiche(), C.Cadre);
    if (!C.Cadre)
      continue;
    EXPECT_EQ(Grille()->CelluleSurvolee(), TListCoord::Create(C.Col, C.Row));
    EXPECT_EQ(Grille()->RectSurvol(), Grille()->CellRect(C.Col, C.Row, true));
    // Any key released, not only Ctrl.
    WPARAM LTouche = 'A';
    Grille()->KeyUp(LTouche, {});
    EXPECT_FALSE(Grille()->CadreSurvolAffiche());
  }
}

TEST_F(ServicesGrille, UnCadreDejaAfficheNeSuitPasLaSourisEtLaPeintureLeRetire)
{
  CtrlSur(2, 3);
  // The frame is still on (2, 3) when Ctrl is pressed over (3, 4), and it must stay there.
  CtrlSur(3, 4);
  EXPECT_EQ(Grille()->CelluleSurvolee(), TListCoord::Create(2, 3));
  Grille()->PeindreImage();
  EXPECT_FALSE(Grille()->CadreSurvolAffiche());
  // (-1, -1) stands for no cell: the paint forgets the position as well as hiding the frame.
  EXPECT_EQ(Grille()->CelluleSurvolee(), TListCoord::Create(-1, -1));
}

// Of the selected rows 1, 3 and 5, the handler empties the rectangle of 3. Row 1 is marked, row 3
// is asked for and refused, and row 5 is never asked for, which makes two calls. This must hold
// for whole-row and for cell selection alike.
TEST_F(ServicesGrille, UnRectangleVideParLEcranArreteLesMarquesDeCetteLigneEtDesSuivantes)
{
  struct TCas
  {
    bool ModeCellules;
    TypeCellSelectKind Genre;
  };
  for (const TCas& C : {TCas{false, ctkRow}, TCas{true, ctkCell}}) {
    SCOPED_TRACE(C.ModeCellules ? "cellules" : "lignes");
    TListOptions LOptions = Grille()->GetOptions();
    if (C.ModeCellules)
      LOptions.Inclure(goCellSelect);
    else
      LOptions.Exclure(goCellSelect);
    Grille()->SetOptions(LOptions);
    L->G()->SelectionnerLignes({1, 3, 5});
    TEcouteRects LEcoute;
    // Selected rows count from 1 and grid rows include the fixed ones, so row n is at n +
    // FixedRows() - 1. With two fixed rows, row 3 would be grid row 4.
    LEcoute.LigneVidee = 3 + L->FixedRows() - 1;
    L->OnSelectCustomRect = TEvenementRectSelection(&LEcoute, &TEcouteRects::Sur);
    Grille()->PeindreImage();
    ASSERT_EQ(LEcoute.Appels.size(), 2u);
    EXPECT_EQ(LEcoute.Appels[0].Row, 1 + L->FixedRows() - 1);
    EXPECT_EQ(LEcoute.Appels[1].Row, LEcoute.LigneVidee);
    for (const TAppelRect& A : LEcoute.Appels) {
      EXPECT_EQ(A.Col, 0);
      EXPECT_EQ(A.Genre, C.Genre);
      EXPECT_EQ(A.Etape, srdLeftColFixedDraw);
    }
    EXPECT_EQ(Grille()->RectMarqueLigne(1 + L->FixedRows() - 1).Left, 0);
    // The recorder dies at the end of this iteration while the panel lives on, so the event must
    // not keep pointing to it.
    L->OnSelectCustomRect = nullptr;
  }
}

TEST_F(ServicesGrille, LeVoileDeSelectionTeinteSansCouvrirEtPrendLeGrisSansSelection)
{
  const TRect R = Rect(10, 10, 30, 30);
  // Repaints the area white before each veil so that two calls do not add up, then samples (20,
  // 20), the middle of the 10 to 30 square, away from its edges.
  auto Voile = [&] {
    TCanvas& C = Grille()->GetCanvas();
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(clWhite);
    C.FillRect(R);
    Grille()->DessinerVoileSelection(R);
    return Grille()->ImageHorsEcran().CouleurPixel(20, 20);
  };
  const TColor LAvecSelection = Voile();
  // Different from white proves that a tint was laid; different from the frame colour proves that
  // the background still shows through.
  EXPECT_NE(LAvecSelection, clWhite);
  EXPECT_NE(LAvecSelection, Grille()->CouleurCadreSelection());
  TKltOptions LOptions = Grille()->GetKltOptions();
  LOptions.Inclure(SansSelection);
  Grille()->SetKltOptions(LOptions);
  const TColor LSansSelection = Voile();
  EXPECT_NE(LSansSelection, clWhite);
  EXPECT_NE(LSansSelection, LAvecSelection);
}

TEST_F(ServicesGrille, SansSelectionAucuneMarqueNEstDemandee)
{
  TKltOptions LOptions = Grille()->GetKltOptions();
  LOptions.Inclure(SansSelection);
  Grille()->SetKltOptions(LOptions);
  L->G()->SelectionnerLignes({1, 2});
  TEcouteRects LEcoute;
  L->OnSelectCustomRect = TEvenementRectSelection(&LEcoute, &TEcouteRects::Sur);
  Grille()->PeindreImage();
  EXPECT_TRUE(LEcoute.Appels.empty());
  L->OnSelectCustomRect = nullptr;
}

TEST_F(ServicesGrille, LeHintDeveloppeurSansColonneNeGardeQueLeTexteDeBaseEtUneTableVide)
{
  const std::string LTable = "<table style=\"border: 1px black solid; font-family: courier new; margin-top: 12px;\"></table>";
  // Right of every column: no descriptor there.
  const int32_t x = Grille()->CellRect(Grille()->ColCount() - 1, 2).Right + 20;
  const int32_t y = Grille()->CellRect(1, 2).Top + 2;
  // An empty base text is replaced by a default one and plain text is kept. Text already formatted
  // is unwrapped first, so the result is wrapped once around text and table together.
  const std::tuple<std::string, std::string> LCas[] = {
    {"", "<i>Pas de hint sur place suffisante</i>"},
    {"Un hint", "Un hint"},
    {FormaterTexteHTML("<b>Gras</b>", 0), "<b>Gras</b>"},
  };
  for (const auto& [LBase, LAttendu] : LCas) {
    SCOPED_TRACE(LBase);
    EXPECT_EQ(Grille()->InfoCelluleDeveloppeur(LBase, x, y), FormaterTexteHTML(LAttendu + LTable, 0));
  }
}

TEST_F(ServicesGrille, LeHintDeveloppeurDecritLaColonneEtLaPositionDeLaCellule)
{
  const TRect R = Grille()->CellRect(2, 3);
  const std::string H = Grille()->InfoCelluleDeveloppeur("x", R.Left + 2, R.Top + 2);
  EXPECT_NE(H.find(">Info colonne</th>"), std::string::npos);
  EXPECT_NE(H.find("<td>Nom</td><td>C3</td>"), std::string::npos);
  EXPECT_NE(H.find("<td>Coord</td><td>Col 2, Row 3</td>"), std::string::npos);
  // The rank leaves out the fixed rows: with one fixed row, grid row 3 has rank 3.
  EXPECT_NE(H.find("<td>Rang</td><td>" + std::to_string(3 - L->FixedRows() + 1) + "</td>"), std::string::npos);
  uint32_t LArticle = 0;
  ASSERT_TRUE(Grille()->ArticleDeLigne(3, LArticle, false));
  EXPECT_NE(H.find("<td>Numero</td><td>" + std::to_string(LArticle) + "</td>"), std::string::npos);
  EXPECT_NE(H.find("<td>GestionParente</td><td>"), std::string::npos);

  // Without a display order the hint shows a red SansIndexAffichage entry and drops the Numero
  // line.
  Interfaceur->SansOrdre = true;
  const std::string LSansOrdre = Grille()->InfoCelluleDeveloppeur("x", R.Left + 2, R.Top + 2);
  EXPECT_NE(LSansOrdre.find("<td><span style=\"color: red;\">SansIndexAffichage</td><td></td>"), std::string::npos);
  EXPECT_EQ(LSansOrdre.find("<td>Numero</td>"), std::string::npos);
  Interfaceur->SansOrdre = false;
}

TEST_F(ServicesGrille, LesControlesDeCelluleVontDansLaListeDeLeurGenreEtDeLeurCadran)
{
  struct TCas
  {
    TypeDrawCtrlKind Genre;
    int32_t Liste;
  };
  for (const TCas& C : {TCas{dckInnerCells, 0}, TCas{dckInnerCellsOverlay, 0}, TCas{dckFixedRightCells, 1}, TCas{dckFixedBottomCells, 2},
                        TCas{dckFixedCellsOverlay, 2}})
    EXPECT_EQ(TVarneListe::NumeroListeDrawControls(C.Genre), C.Liste);

  struct TCasCadran
  {
    TypeCadran Cadran;
    int32_t Mode;
    int32_t Liste;
    TEnsemble<TypeDrawCtrlKind> Genres;
  };
  // The quadrant alone picks the list, while the mode only changes which kinds are drawn from it:
  // cFooter stays on list 1 in modes 1 and 3, but takes the overlay kind only in mode 1.
  const TCasCadran LCadrans[] = {
    {cCentral, 0, 0, {dckInnerCells}},
    {cCentral, 2, 0, {dckInnerCells, dckInnerCellsOverlay}},
    {cBottom, 1, 2, {dckFixedBottomCells, dckFixedCellsOverlay}},
    {cRight, 0, 1, {dckFixedRightCells}},
    {cFooter, 1, 1, {dckFixedRightCells, dckFixedCellsOverlay}},
    {cFooter, 3, 1, {dckFixedRightCells}},
  };
  for (const TCasCadran& C : LCadrans) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Cadran) << " mode " << C.Mode);
    TEnsemble<TypeDrawCtrlKind> LGenres;
    // Comparing addresses proves that the grid's own list is returned, not a copy.
    EXPECT_EQ(Grille()->DrawControlsDuCadran(C.Cadran, C.Mode, LGenres), &Grille()->DrawControls(C.Liste));
    EXPECT_EQ(LGenres, C.Genres);
  }
}

TEST_F(ServicesGrille, LaMatriceGranditEnLignesPuisChaqueLigneEnCellules)
{
  std::vector<TVarneListe::TLigneMetaInfosCells> M(1);
  M[0].FCellules.push_back(std::make_unique<TVarneListe::TMetaInfosCell>());
  // Raw pointer to the one existing cell, to check below that growing keeps the same object
  // instead of recreating it.
  TVarneListe::TMetaInfosCell* LGardee = M[0].FCellules[0].get();
  TVarneListe::DimensionnerMatrice(M, 3, 4);
  ASSERT_EQ(M.size(), 3u);
  for (const auto& LLigne : M)
    EXPECT_EQ(LLigne.FCellules.size(), 4u);
  EXPECT_EQ(M[0].FCellules[0].get(), LGardee);
  // A smaller request must not shrink anything: the matrix stays at 3 rows of 4 cells.
  TVarneListe::DimensionnerMatrice(M, 2, 2);
  EXPECT_EQ(M.size(), 3u);
  EXPECT_EQ(M[2].FCellules.size(), 4u);
}

TEST_F(ServicesGrille, LesCellulesPeintesSeRetrouventParCoordonneesEtParPoint)
{
  TVarneListe::TMetaInfosCell* LMeta = nullptr;
  // The result tells how far the search got: 2 when the cell is found, 1 when row 500 has no
  // painted cell, 0 when column 40 is unknown.
  EXPECT_EQ(Grille()->MetaInfosCellDeCoord(TListCoord::Create(2, 3), LMeta), 2);
  ASSERT_NE(LMeta, nullptr);
  EXPECT_EQ(LMeta->FPositionCell, TListCoord::Create(2, 3));
  EXPECT_EQ(Grille()->MetaInfosCellDeCoord(TListCoord::Create(2, 500), LMeta), 1);
  // LMeta still held the cell found before, so null here proves that a failed search clears it.
  EXPECT_EQ(LMeta, nullptr);
  EXPECT_EQ(Grille()->MetaInfosCellDeCoord(TListCoord::Create(40, 3), LMeta), 0);

  const TRect R = Grille()->CellRect(2, 3);
  TVarneListe::TMetaInfosCell* LAuPoint = Grille()->MetaInfosCellAuPoint(TPoint{R.Left + 2, R.Top + 2}, cCentral);
  ASSERT_NE(LAuPoint, nullptr);
  EXPECT_EQ(LAuPoint->FPositionCell, TListCoord::Create(2, 3));
  // No right columns on this panel, and nothing right of the cells.
  EXPECT_EQ(Grille()->MetaInfosCellAuPoint(TPoint{R.Left + 2, R.Top + 2}, cRight), nullptr);
  EXPECT_EQ(Grille()->MetaInfosCellAuPoint(TPoint{Grille()->CellRect(3, 3).Right + 30, R.Top + 2}, cCentral), nullptr);
}

TEST_F(ServicesGrille, ColonnesVisiblesEtCelluleFocus)
{
  for (int32_t c = 1; c < Grille()->ColCount(); ++c)
    Grille()->SetColWidths(c, 200);
  TListKltDrawInfo LAxes;
  Grille()->CalculerAxes(LAxes);
  EXPECT_TRUE(Grille()->EstColonneVisible(LAxes, 0));
  EXPECT_TRUE(Grille()->EstColonneVisible(LAxes, 2));
  Grille()->SetLeftCol(2);
  // Stops here if the grid did not scroll, since the checks below need column 1 to be hidden.
  ASSERT_EQ(Grille()->LeftCol(), 2);
  // The axes are a snapshot and must be computed again after scrolling.
  Grille()->CalculerAxes(LAxes);
  EXPECT_FALSE(Grille()->EstColonneVisible(LAxes, 1));
  EXPECT_TRUE(Grille()->EstColonneVisible(LAxes, 0));
  // A cell in the hidden column 1 is moved to column 2, the first one shown after scrolling;
  // column 0 stays visible and keeps its coordinates.
  EXPECT_EQ(Grille()->CoordAffichee(TListCoord::Create(1, 3)).X, 2);
  EXPECT_EQ(Grille()->CoordAffichee(TListCoord::Create(0, 3)), TListCoord::Create(0, 3));

  const TListCoord C = Grille()->GetCurrent();
  Grille()->SetFocus();
  // Compared with Focused() rather than true, so the check holds whether or not the window really
  // obtained the focus.
  EXPECT_EQ(Grille()->EstCelluleFocus(C.X, C.Y), Grille()->Focused());
  EXPECT_FALSE(Grille()->EstCelluleFocus(C.X + 1, C.Y));
}

TEST_F(ServicesGrille, UnControleDeclareDessineEtSeDeplaceSeulementChezLaGrilleOuSonPanneau)
{
  TCanvas* LCanvas = &Grille()->GetCanvas();
  struct TCas
  {
    const char* Hote;
    TWinControl* Fenetre;
    bool Dessine, Heberge;
  };
  // A control hosted by the form is still added to the list, but may neither draw nor move.
  const TCas LCas[] = {{"grille", Grille(), true, true}, {"panneau", L, true, true}, {"fiche", FFiche, false, false}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Hote);
    auto* LControle = new TControleHeberge(C.Fenetre, LCanvas, nullptr, false, crDefault);
    Grille()->DeclarerDrawControl(LControle, 1);
    EXPECT_EQ(Grille()->DrawControls(1).back(), LControle);
    EXPECT_EQ(LControle->PeutDessiner(), C.Dessine);
    EXPECT_EQ(LControle->PeutDeplacer(), C.Heberge);
    EXPECT_EQ(LControle->AppliquerZoom(10), 10);
  }
}
