// The look of a double-buffered control in a real window: its shapes drawn smoothed, a
// translucent polygon over them, a fill of hatch 0, a sector and an arc, and a framed rectangle.
#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Paints a fixed scene in its Dessiner override, so the picture depends only on the base class's
// drawing helpers.
class TFormesEssai : public TVnDoubleBufferedCtrl
{
public:
  using TVnDoubleBufferedCtrl::TVnDoubleBufferedCtrl;

protected:
  void Dessiner(int ALargeur, int AHauteur) override
  {
    // Pen and brush settings stay on this shared canvas from one shape to the next, so each step
    // changes only what differs. Order matters too: later shapes cover earlier ones.
    TCanvas& c = CanvasCourant();
    c.Pen().SetColor(clNavy);
    c.Pen().SetWidth(2);
    c.Brush().SetColor(clSkyBlue);
    DessinerEllipse(Rect(10, 10, 110, 90), 0, HachureSolide);
    c.Brush().SetColor(clYellow);
    DessinerSecteur(Rect(130, 10, 230, 110), {}, {}, -90, 120, 0, HachureSolide);
    c.Pen().SetColor(clMaroon);
    DessinerArc(Rect(130, 10, 230, 110), {}, {}, 60, 180);
    c.Pen().SetColor(clGreen);
    c.Pen().SetWidth(1);
    c.Brush().SetColor(clWhite);
    DessinerPolygone({{250, 10}, {340, 30}, {320, 100}, {260, 90}}, 4, 0, 0);
    // The outline is dropped so that only the translucent fill shows. The triangle runs from (60,
    // 50), inside the ellipse, to (290, 60), inside the white polygon, so both should show through
    // it.
    c.Pen().SetStyle(psClear);
    c.Brush().SetColor(clRed);
    DessinerPolygone({{60, 50}, {290, 60}, {200, 140}}, 3, 80, HachureSolide);
    // The solid style has to come back before the line below, which a clear pen would leave
    // invisible.
    c.Pen().SetStyle(psSolid);
    c.Pen().SetColor(clBlack);
    DeplacerVers(10, 130);
    LigneVers(120, 150);
    // The frame follows the current size, inset by 2: at 350 by 170 it runs from (2, 2) to (348,
    // 168).
    EncadrerRectangle(Rect(2, 2, ALargeur - 2, AHauteur - 2), clGray);
  }
};

HWND FicheDesFormes()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 380, 200);
  f->SetCaption("Formes");
  f->SetColor(clWhite);
  auto* LFormes = Creer<TFormesEssai>(f);
  LFormes->SetBounds(10, 10, 350, 170);
  LFormes->SetColor(clWhite);
  LFormes->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesDoubleTamponDeathTest, FormesOpaciteEtHachure)
{
  VN_COMPARER_CAPTURE(
    "Fiches/DoubleTamponFormes", []() -> HWND { return FicheDesFormes(); }, (TToleranceCapture{24, 0.002}));
}
