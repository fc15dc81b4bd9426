// The toolkit's layout controls: the splitter's thickness and groove, the separator line's
// thickness, the skinned flow and grid panels with their cell borders, and the sizing of a grid
// panel from its controls.
#include <gtest/gtest.h>

#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/UtilitaireCP_Affichage.h"
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"
#include "CommunProduits/Affichage/Fiches/VnGridPanel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnSplitter.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Fixture for the layout controls, with short helpers to build a grid, fill it with sized panels
// and write absolute cell sizes.
class Disposeurs : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // Shown from the start, as the splitter test injects mouse moves at screen positions over its
    // controls.
    FFiche->Show();
  }
  // A grid of absolute cells, without bevel, at the form's top-left.
  TVnGridPanel* Grille(std::vector<TCellItem> AColonnes, std::vector<TCellItem> ALignes, TRect ALimites = Bounds(0, 0, 300, 200))
  {
    auto* g = Ajouter<TVnGridPanel>(FFiche, ALimites);
    // The given lists become the grid's columns and rows, so the indexes used in a test are
    // positions in them.
    g->SetColonnes(std::move(AColonnes));
    g->SetLignes(std::move(ALignes));
    return g;
  }
  // The size given matters: it is what the adjustment functions fit the cells to. A control not
  // passed to PlacerControle afterwards is left to the grid, which puts it in a cell itself.
  TPanel* Controle(TGridPanel* AGrille, int ALargeur, int AHauteur) { return Ajouter<TPanel>(AGrille, Bounds(0, 0, ALargeur, AHauteur)); }
  static TCellItem Abs(double v) { return TCellItem{ssAbsolute, v}; }
};

// Paints the control anew into a bitmap of its own size and reads one pixel, counted from the
// control's top-left corner. Each call sees the current state, such as the hover, and nothing on
// the screen can cover it.
TColor PixelPeint(TControl* AControle, int X, int Y)
{
  TBitmap LImage(AControle->GetWidth(), AControle->GetHeight());
  AControle->PeindreSur(LImage.Canvas());
  return LImage.CouleurPixel(X, Y);
}
}  // namespace

TEST_F(Disposeurs, LeSplitterAHuitPixelsEtSaRainureFonceSousLaSouris)
{
  auto* LGauche = Ajouter<TPanel>(FFiche, Bounds(0, 0, 100, 100));
  LGauche->SetAlign(alLeft);
  auto* s = Ajouter<TVnSplitter>(FFiche);
  s->SetAlign(alLeft);
  EXPECT_EQ(s->GetResizeStyle(), rsUpdate);
  EXPECT_EQ(s->GetCursor(), crHSplit);
  EXPECT_EQ(s->GetWidth(), 8);
  EXPECT_EQ(s->GetLeft(), 100) << "after the panel it resizes";

  // Moves the pointer off the splitter first. The state is asserted, not just expected, because
  // the colours below mean nothing if it is wrong.
  InjecterSouris(WM_MOUSEMOVE, TPoint{0, 0});
  ASSERT_FALSE(s->Survole());
  EXPECT_EQ(PixelPeint(s, 3, 50), CouleurSeparateur()) << "groove at x = 3";
  EXPECT_EQ(PixelPeint(s, 4, 50), clWhite) << "its light side at x = 4";
  // x = 2 lies inside the 8-pixel band but beside the groove: hovering anywhere on the band
  // darkens it.
  InjecterSouris(WM_MOUSEMOVE, s->ClientToScreen(TPoint{2, 40}));
  ASSERT_TRUE(s->Survole());
  EXPECT_EQ(PixelPeint(s, 3, 50), PaletteGris[8]) << "darker under the mouse";
  EXPECT_EQ(PixelPeint(s, 4, 50), clWhite);

  auto* h = Ajouter<TVnSplitter>(FFiche);
  h->SetAlign(alTop);
  EXPECT_EQ(h->GetCursor(), crVSplit);
  EXPECT_EQ(h->GetHeight(), 8);
  // Sent away again so that the second splitter is painted in its resting colour.
  InjecterSouris(WM_MOUSEMOVE, TPoint{0, 0});
  EXPECT_EQ(PixelPeint(h, 20, 3), CouleurSeparateur()) << "a horizontal groove at y = 3";
  EXPECT_EQ(PixelPeint(h, 20, 4), clWhite);
}

TEST_F(Disposeurs, LaLigneDeSeparationGardeDeuxPixels)
{
  auto* l = Ajouter<TVnLineSep>(FFiche, Bounds(10, 10, 120, 40));
  EXPECT_FALSE(l->GetVertical());
  EXPECT_EQ(l->GetShape(), bsTopLine);
  // The 40 pixels of height asked for are reduced to 2, while the length of 120 is kept.
  EXPECT_EQ(l->BoundsRect(), Bounds(10, 10, 120, 2));
  l->SetVertical(true);
  EXPECT_EQ(l->GetShape(), bsLeftLine);
  // The orientation decides which dimension is held: here 30 becomes 2 and the height of 80 stays.
  l->SetBounds(10, 10, 30, 80);
  EXPECT_EQ(l->BoundsRect(), Bounds(10, 10, 2, 80)) << "a vertical line stays 2 px wide when resized";
  EXPECT_EQ(PixelPeint(l, 0, 40), ColorToRGB(clBtnShadow)) << "etched: shadow, then highlight";
  EXPECT_EQ(PixelPeint(l, 1, 40), ColorToRGB(clBtnHighlight));
}

TEST_F(Disposeurs, PanneauxAuxDefautsDuSkin)
{
  auto* f = Ajouter<TVnFlowPanel>(FFiche, Bounds(0, 0, 100, 100));
  auto* g = Grille({Abs(50)}, {Abs(50)}, Bounds(0, 100, 100, 100));
  // Both classes go through the same checks by way of their common base.
  for (TCustomPanel* p : std::vector<TCustomPanel*>{f, g}) {
    EXPECT_EQ(p->GetBevelOuter(), bvNone);
    EXPECT_EQ(p->GetBevelInner(), bvNone);
    EXPECT_EQ(p->GetBorderWidth(), 0);
    EXPECT_FALSE(p->GetShowCaption());
    EXPECT_FALSE(p->GetParentFont());
    EXPECT_TRUE(p->GetParentColor());
    EXPECT_EQ(p->GetFont().GetName(), "Arial");
    EXPECT_EQ(p->GetFont().GetSize(), 8);
  }
  EXPECT_FALSE(g->GetDrawBorders());
  EXPECT_NE(dynamic_cast<ISkinnable*>(g), nullptr);
  EXPECT_NE(dynamic_cast<ISkinnable*>(f), nullptr);
}

TEST_F(Disposeurs, LesPanneauxPrennentLeSkinDeLeurParent)
{
  TVnSkinData LSkin;
  auto* LParent = Ajouter<TVnSkinPanel>(FFiche, Bounds(0, 0, 300, 200));
  LParent->SetVnSkinData(&LSkin);
  // Created without a parent so that the moment of placing them can be observed.
  auto* f = Creer<TVnFlowPanel>(FFiche);
  auto* g = Creer<TVnGridPanel>(FFiche);
  struct TRecu
  {
    int N = 0;
    void Skin(TVnSkinData*) { ++N; }
  } LRecu;
  EXPECT_FALSE(f->IsInitialized());
  f->SetParent(LParent);
  EXPECT_EQ(f->GetVnSkinData(), &LSkin) << "taken when placed";
  g->SetParent(FFiche);
  EXPECT_EQ(g->GetVnSkinData(), nullptr) << "no skinned ancestor";
  // Attached after the first placing, so the count of 1 below belongs to the move under the
  // skinned parent alone.
  g->SetOnInitialiseSkinData(TEventInitSkinData(&LRecu, &TRecu::Skin));
  g->SetParent(LParent);
  EXPECT_EQ(g->GetVnSkinData(), &LSkin);
  EXPECT_EQ(LRecu.N, 1);
  void* LInterface = nullptr;
  EXPECT_EQ(g->QueryInterface(ISkinnable::IID, &LInterface), S_OK) << "found through the class's interface table";
  // The pointer must equal the static cast: with several base classes, the address of the
  // interface part can differ from that of the object.
  EXPECT_EQ(LInterface, static_cast<ISkinnable*>(g));
  LParent->SetVnSkinData(nullptr);
  EXPECT_EQ(g->GetVnSkinData(), nullptr) << "the parent pushes its reset down";
}

TEST_F(Disposeurs, RectanglesDesCellulesDesControles)
{
  // Columns 40, 60, 0 and 50; rows 30 and 20.
  auto* g = Grille({Abs(40), Abs(60), Abs(0), Abs(50)}, {Abs(30), Abs(20)});
  // A cell position with its spans, and the frame expected in grid coordinates.
  struct TCas
  {
    int Colonne, Ligne, Colonnes, Lignes;
    TRect Attendu;
  };
  // Column 1 starts at 40 and its frame at 39, so that neighbouring frames share one line instead
  // of drawing two. The span of 9 from column 1 ends at 40 + 60 + 0 + 50 = 150.
  const std::vector<TCas> LCas = {
    {0, 0, 1, 1, Rect(0, 0, 40, 30)},
    {1, 0, 1, 1, Rect(39, 0, 100, 30)},  // one pixel over the left neighbour
    {0, 1, 1, 1, Rect(0, 29, 40, 50)},  // and over the one above
    {0, 0, 2, 2, Rect(0, 0, 100, 50)},
    {1, 1, 9, 1, Rect(39, 29, 150, 50)},  // a span past the last column stops there
    {2, 0, 1, 1, TRect{}},  // a column of size 0 has no cells to frame
  };
  for (const TCas& c : LCas) {
    // No control is needed: the rectangle is worked out from the cell numbers and spans alone.
    const TControlItem LItem{nullptr, c.Colonne, c.Ligne, c.Colonnes, c.Lignes};
    EXPECT_EQ(g->CellRectControle(LItem), c.Attendu) << c.Colonne << "," << c.Ligne << " over " << c.Colonnes << "×" << c.Lignes;
  }
}

TEST_F(Disposeurs, LesBorduresEncadrentLesCellulesDeChaqueControle)
{
  auto* g = Grille({Abs(40), Abs(60)}, {Abs(30), Abs(20)});
  auto* a = Controle(g, 10, 10);
  auto* b = Controle(g, 10, 10);
  g->PlacerControle(a, 0, 0);
  // The last argument is the column span: this control covers the whole second row, which leaves
  // the cell at column 1, row 0 empty.
  g->PlacerControle(b, 0, 1, 2);
  EXPECT_NE(PixelPeint(g, 20, 0), CouleurSeparateur()) << "no border unless asked";
  g->SetDrawBorders(true);
  EXPECT_EQ(PixelPeint(g, 20, 0), CouleurSeparateur()) << "top of the first control's cell";
  // The cell covers x from 0 up to but not including 40, so its right line is drawn at 39. For the
  // same reason the spanning control's line is at 99.
  EXPECT_EQ(PixelPeint(g, 39, 15), CouleurSeparateur()) << "its right side";
  EXPECT_EQ(PixelPeint(g, 99, 40), CouleurSeparateur()) << "the right of the spanning control";
  EXPECT_NE(PixelPeint(g, 70, 15), CouleurSeparateur()) << "an empty cell is not framed";
}

TEST_F(Disposeurs, UnControleSurPlusieursLignesAgranditLaDerniere)
{
  struct TCas
  {
    int Hauteur;
    double DeuxiemeLigne;
  };
  // Rows of 20 and 10 from single-row controls; a control over both needs the height given.
  for (const TCas& c : std::vector<TCas>{{50, 30}, {25, 10}, {30, 10}}) {
    auto* g = Grille({Abs(0), Abs(0)}, {Abs(0), Abs(0)});
    g->PlacerControle(Controle(g, 30, 20), 0, 0);
    g->PlacerControle(Controle(g, 30, 10), 0, 1);
    g->PlacerControle(Controle(g, 40, c.Hauteur), 1, 0, 1, 2);
    AjusterGridPanel(g);
    EXPECT_EQ(g->RowCollection()[0].Value, 20) << c.Hauteur;
    EXPECT_EQ(g->RowCollection()[1].Value, c.DeuxiemeLigne) << c.Hauteur;
    EXPECT_EQ(g->RowCollection()[1].SizeStyle, ssAbsolute);
    // 20 + 10 from the single-row controls, even where the second row has since grown to 30. The
    // width is 30 + 40.
    EXPECT_EQ(g->ClientHeight(), 30) << "the height is the rows' before the spans";
    EXPECT_EQ(g->ClientWidth(), 70);
    // Freed at once so that the next case starts without another grid on the form.
    g->Free();
  }
}

TEST_F(Disposeurs, UneGrilleAligneeGardeSaDerniereColonne)
{
  auto* g = Grille({Abs(0), {ssPercent, 100}}, {Abs(0)});
  g->SetAlign(alClient);
  // Read before the adjustment: a panel aligned to the client area must come out with the same
  // width.
  const int LLargeur = g->ClientWidth();
  Controle(g, 80, 24);
  // Wider than the first column's control on purpose: its 500 pixels must not turn the stretched
  // column into an absolute one. Its height does count, as the row takes the taller of 24 and 40.
  Controle(g, 500, 40);
  AjusterGridPanel(g);
  EXPECT_EQ(g->ColumnCollection()[0].SizeStyle, ssAbsolute);
  EXPECT_EQ(g->ColumnCollection()[0].Value, 80);
  EXPECT_EQ(g->ColumnCollection()[1].SizeStyle, ssPercent) << "the stretched column keeps its style";
  EXPECT_EQ(g->ColumnCollection()[1].Value, 100);
  EXPECT_EQ(g->ClientWidth(), LLargeur) << "and the panel its width";
  EXPECT_EQ(g->RowCollection()[0].Value, 40);
}

TEST_F(Disposeurs, UnControleSurPlusieursColonnes)
{
  auto* g = Grille({Abs(0), Abs(0), Abs(0)}, {Abs(0), Abs(0)});
  g->PlacerControle(Controle(g, 60, 10), 0, 0);
  g->PlacerControle(Controle(g, 40, 10), 1, 0);
  // Spans columns 0 and 1 of the second row and needs 150. Column 0 gives 60, so column 1 goes
  // from 40 to 90.
  g->PlacerControle(Controle(g, 150, 10), 0, 1, 2);
  AjusterGridPanel(g);
  EXPECT_EQ(g->ColumnCollection()[0].Value, 60);
  EXPECT_EQ(g->ColumnCollection()[1].Value, 90) << "the last column of the span takes what the first lacks";
  EXPECT_EQ(g->ColumnCollection()[2].Value, 0);
  // 60 + 40, the columns before the span was absorbed. The third column holds no control and adds
  // 0.
  EXPECT_EQ(g->ClientWidth(), 100);
}

TEST_F(Disposeurs, LesSpansSontAbsorbesDansLOrdreDesCellules)
{
  // Starting sizes, the span to absorb and the sizes expected afterwards.
  struct TCas
  {
    std::vector<double> Tailles;
    TypeSpanAjust Span;
    std::vector<double> Attendu;
  };
  // A span is given as first cell, last cell and size. Each cell is taken off the size in turn and
  // the last one grows to cover the rest: 45 - 10 - 10 = 25 in the third case. If an earlier cell
  // already covers what remains, nothing grows: 45 - 10 = 35 fits in the 40 of the fourth. In the
  // fifth, 30 - 10.4 = 19.6 becomes 20.
  const std::vector<TCas> LCas = {
    {{20, 10}, TypeSpanAjust::Create(0, 1, 50), {20, 30}},
    {{60, 10}, TypeSpanAjust::Create(0, 1, 50), {60, 10}},  // the first cell alone holds it
    {{10, 10, 10}, TypeSpanAjust::Create(0, 2, 45), {10, 10, 25}},
    {{10, 40, 0}, TypeSpanAjust::Create(0, 2, 45), {10, 40, 0}},  // the second cell holds what is left
    {{10.4, 0}, TypeSpanAjust::Create(0, 1, 30), {10.4, 20}},  // what is left is rounded
    {{10, 10}, TypeSpanAjust::Create(0, 5, 50), {10, 40}},  // past the last cell
  };
  for (const TCas& c : LCas) {
    // Starts with no cells; the rows are then added straight to the collection, without controls,
    // so that just the span is tested.
    auto* g = Grille({}, {});
    for (double v : c.Tailles)
      g->RowCollection().push_back(Abs(v));
    // The second argument selects the direction: false works on the rows, which are the sizes read
    // back below.
    c.Span.AjusterSur(g, false);
    std::vector<double> LObtenu;
    for (const TCellItem& i : g->RowCollection())
      LObtenu.push_back(i.Value);
    EXPECT_EQ(LObtenu, c.Attendu) << c.Span.FDimSpan;
    g->Free();
  }
}

TEST_F(Disposeurs, EnLigneLesControlesSontCentresSurLePlusHaut)
{
  auto* g = Grille({Abs(0), Abs(0), Abs(0)}, {Abs(0)});
  auto* a = Controle(g, 50, 20);
  auto* b = Controle(g, 70, 30);
  auto* c = Controle(g, 40, 21);
  c->SetAlignWithMargins(true);
  // Left 2, top 1, right 2, bottom 1: the centring must add to these margins, not replace them.
  c->Margins().Definir(2, 1, 2, 1);
  // Given another alignment beforehand to show that the function sets alLeft itself.
  b->SetAlign(alClient);
  AjusterGridPanelEnLigne(g);
  EXPECT_EQ(g->ClientHeight(), 30) << "the tallest control times one row";
  for (TControl* x : {static_cast<TControl*>(a), static_cast<TControl*>(b), static_cast<TControl*>(c)}) {
    EXPECT_EQ(x->GetAlign(), alLeft);
    EXPECT_TRUE(x->GetAlignWithMargins());
  }
  EXPECT_EQ(a->Margins().GetTop(), 5) << "(30 - 20) / 2";
  EXPECT_EQ(a->Margins().GetLeft(), 0) << "margins were off: they start at 0";
  // (30 - 21) / 2 = 4.5 becomes 5, and the control's own top margin of 1 makes it 6.
  EXPECT_EQ(c->Margins().GetTop(), 1 + 5) << "(30 - 21) / 2 rounded, added to its own";
  EXPECT_EQ(c->Margins().GetLeft(), 2);
  EXPECT_EQ(g->ColumnCollection()[0].Value, 50);
  EXPECT_EQ(g->ColumnCollection()[1].Value, 70);
  // The width of 40 plus the left and right margins of 2.
  EXPECT_EQ(g->ColumnCollection()[2].Value, 44) << "with its margins";
  EXPECT_EQ(a->GetTop(), 5) << "placed below its top margin";

  // A null grid is accepted and does nothing.
  AjusterGridPanelComplet(nullptr);
  g->Hide();
  AjusterGridPanelComplet(g);
  EXPECT_EQ(a->Margins().GetTop(), 5) << "a hidden panel is left alone";
}

TEST_F(Disposeurs, LeBoutonVaADroiteDuControle)
{
  auto* e = Ajouter<TEdit>(FFiche, Bounds(12, 30, 100, 22));
  auto* b = Ajouter<TButton>(FFiche, Bounds(0, 0, 22, 22));
  PlacerBoutonADroite(e, b);
  // The button's left is the edit's right edge, 12 + 100 = 112, and its top is the edit's top. Its
  // size is untouched.
  EXPECT_EQ(b->BoundsRect(), Bounds(112, 30, 22, 22));
}
