// The platform's splitter (its cursor, the drag that resizes its neighbour within the minimum
// sizes), the size a control keeps through its parent's layout, and the grid panel's placed
// controls, spans and alignment inside cells.
#include <gtest/gtest.h>

#include <vector>

#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The base SetUp runs first, since showing the form already uses FFiche.
class SeparateursGrille : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
  }
};
}  // namespace

TEST_F(SeparateursGrille, LeSplitterRedimensionneSonVoisinDansLesMinima)
{
  auto* LGauche = Ajouter<TPanel>(FFiche, Bounds(0, 0, 100, 100));
  LGauche->SetAlign(alLeft);
  auto* s = Ajouter<TSplitter>(FFiche);
  EXPECT_EQ(s->GetAlign(), alLeft);
  EXPECT_EQ(s->GetCursor(), crHSplit);
  EXPECT_EQ(s->GetWidth(), 3);
  // The target comes from the alignment: a left-aligned splitter resizes the left-aligned panel
  // before it. After the switch to alTop further down, no control qualifies and the answer is
  // null.
  EXPECT_EQ(s->ControleRedimensionne(), LGauche);
  struct TCas
  {
    int Deplacement, Largeur;
  };
  // The form's client is 400 wide: the panel stays between 30 and 400 - 3 - 30.
  for (const TCas& c : std::vector<TCas>{{50, 150}, {-40, 60}, {-200, 30}, {500, 367}}) {
    // Back to 100 before a new drag, otherwise the moves would add up: -40 after the first case
    // would give 150 - 40 = 110 instead of 60.
    LGauche->SetWidth(100);
    // The press at x = 1 is the origin of the drag, so the pointer goes to 1 + Deplacement. With
    // -200 the width would be 100 - 200 = -100 and is held at 30; with 500 it would be 600 and is
    // held at 367.
    s->MouseDown(mbLeft, {}, 1, 10);
    s->MouseMove({ssLeft}, 1 + c.Deplacement, 10);
    s->MouseUp(mbLeft, {}, 1 + c.Deplacement, 10);
    EXPECT_EQ(LGauche->GetWidth(), c.Largeur) << c.Deplacement;
    EXPECT_EQ(s->GetLeft(), c.Largeur) << "the splitter follows its neighbour";
  }
  s->SetAlign(alTop);
  EXPECT_EQ(s->GetCursor(), crVSplit);
  EXPECT_EQ(s->ControleRedimensionne(), nullptr) << "nothing is aligned at the top before it";
}

TEST_F(SeparateursGrille, LaTailleExpliciteResteCelleDuProgramme)
{
  auto* p = Ajouter<TPanel>(FFiche, Bounds(0, 0, 80, 30));
  EXPECT_EQ(p->GetExplicitWidth(), 80);
  p->SetAlign(alClient);
  EXPECT_EQ(p->GetWidth(), FFiche->ClientWidth());
  EXPECT_EQ(p->GetExplicitWidth(), 80) << "the layout does not change it";
  EXPECT_EQ(p->GetExplicitHeight(), 30);
  // The alignment is dropped first, so that the new bounds are the program's own and become the
  // explicit size.
  p->SetAlign(alNone);
  p->SetBounds(0, 0, 50, 20);
  EXPECT_EQ(p->GetExplicitWidth(), 50);
}

TEST_F(SeparateursGrille, ControlesPlacesSurPlusieursCellules)
{
  auto* g = Ajouter<TGridPanel>(FFiche, Bounds(0, 0, 300, 100));
  // Without the bevel the cells start at (0, 0), and the expected rectangles are plain sums of
  // column widths and row heights.
  g->SetBevelOuter(bvNone);
  g->SetColonnes({{ssAbsolute, 100}, {ssAbsolute, 100}, {ssAbsolute, 100}});
  g->SetLignes({{ssAbsolute, 50}, {ssAbsolute, 50}});
  auto* a = Ajouter<TPanel>(g, Bounds(0, 0, 10, 10));
  auto* b = Ajouter<TPanel>(g, Bounds(0, 0, 10, 10));
  auto* c = Ajouter<TPanel>(g, Bounds(0, 0, 10, 10));
  // b covers columns 0 and 1 on both rows, which leaves only (2, 0) and (2, 1) for a and c.
  g->PlacerControle(b, 0, 0, 2, 2);
  for (TPanel* x : {a, b, c})
    x->SetAlign(alClient);
  EXPECT_EQ(b->BoundsRect(), Rect(0, 0, 200, 100)) << "over two columns and two rows";
  EXPECT_EQ(g->CelluleDe(a), (TPoint{2, 0})) << "the others take the free cells in order";
  EXPECT_EQ(g->CelluleDe(c), (TPoint{2, 1}));
  EXPECT_EQ(g->ControlItemA(0, 0).Control, b);
  EXPECT_EQ(g->ControlItemA(1, 1).Control, nullptr) << "a covered cell is nobody's top-left";
  EXPECT_EQ(g->CellRect(2, 1), Rect(200, 50, 300, 100));

  struct TCas
  {
    TAlign Alignement;
    TRect Attendu;
  };
  // A 10 × 10 control in the cell (2, 0), with margins of 2 when it aligns with them.
  const std::vector<TCas> LCas = {
    {alClient, Rect(202, 2, 298, 48)}, {alLeft, Rect(202, 2, 212, 48)},    {alRight, Rect(288, 2, 298, 48)},
    {alTop, Rect(202, 2, 298, 12)},    {alBottom, Rect(202, 38, 298, 48)}, {alNone, Rect(245, 20, 255, 30)},
  };
  a->SetAlignWithMargins(true);
  a->Margins().Definir(2, 2, 2, 2);
  // The cell is (200, 0, 300, 50). Aligned right, the control ends at 300 - 2 = 298 and starts at
  // 298 - 10 = 288. With alNone it is centred and the margins do not count: 200 + (100 - 10) / 2 =
  // 245 across, (50 - 10) / 2 = 20 down.
  for (const TCas& k : LCas) {
    // The previous case may have stretched the control, so its 10 × 10 size is set again while no
    // alignment can override it.
    a->SetAlign(alNone);
    a->SetBounds(0, 0, 10, 10);
    a->SetAlign(k.Alignement);
    g->Realign();
    EXPECT_EQ(a->BoundsRect(), k.Attendu) << static_cast<int>(k.Alignement);
  }
  b->Free();
  EXPECT_EQ(g->CelluleDe(a), (TPoint{0, 0})) << "a freed control gives its cells back";
}
