/*
 * Marks a control of a running form by laying a borderless, disabled pop-up window over it.
 * DessinerSurimpression drives the work: it attaches the pop-up to the control's form, computes
 * the zone to cover in screen coordinates, moves the window there, then draws into FImage, which
 * Paint copies to the window. Window and image share corner and size, so helpers that subtract the
 * form's Left and Top from screen positions must run after that move. Modes 0 to 2 show one
 * control with its children, margins or client area; modes 3 and 4 search FArbre for controls of
 * the same class.
 */
#include "CommunProduits/Affichage/Debogage/WCtrlFrameRect.h"

#include <algorithm>

#include "CommunProduits/Affichage/Debogage/InspectionControles.h"
#include "CommunProduits/Affichage/Debogage/PoigneeControle.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
TRect RectangleClientEcran(const TControl* AControle)
{
  TRect R = AControle->GetClientRect();
  const TPoint O = AControle->ClientOrigin();
  R.Offset(O.X, O.Y);
  return R;
}

// The control's place on the screen: a windowed one's window narrowed to its client area along
// each side where they differ, at least one pixel each way.
TRect RectangleEcran(TControl* AControle)
{
  TRect R;
  auto* LFenetre = dynamic_cast<TWinControl*>(AControle);
  if (!LFenetre || !RectangleFenetreControle(LFenetre, R))
    R = RectangleClientEcran(AControle);
  else {
    // With a window 200 wide at x = 100 and a client area 184 wide starting at x = 108, R runs
    // from 108 to 292. A side pair without difference keeps the window's own edges.
    const TPoint O = AControle->ClientOrigin();
    if (AControle->ClientWidth() != AControle->GetWidth()) {
      R.Left = O.X;
      R.Right = R.Left + AControle->ClientWidth();
    }
    if (AControle->ClientHeight() != AControle->GetHeight()) {
      R.Top = O.Y;
      R.Bottom = R.Top + AControle->ClientHeight();
    }
  }
  R.Right = std::max(R.Right, R.Left + 1);
  R.Bottom = std::max(R.Bottom, R.Top + 1);
  return R;
}

// The nodes below ANumero, in display order: a branch's nodes come before its next sibling.
void AjouterDescendants(const TVnTreeviewListe& AArbre, uint32_t ANumero, std::vector<uint32_t>& ANumeros)
{
  const TTableauCardinaux LFils = AArbre.GetNoeudsDescendants(ANumero);
  for (int32_t i = 0; i < LFils.Length(); ++i)
    if (LFils[i] != 0) {
      // Adding the node before descending gives the display order: children 2 and 3, with 4 under
      // 2, come out as 2, 4, 3.
      ANumeros.push_back(LFils[i]);
      AjouterDescendants(AArbre, LFils[i], ANumeros);
    }
}

TControl* ControleDuNoeud(const TVnTreeviewListe& AArbre, uint32_t ANumero)
{
  TypeTreeNode LNoeud;
  return AArbre.TrouverNoeud(ANumero, LNoeud) ? ControleDeDonnee(LNoeud.Data) : nullptr;
}

// The inspector's nodes hold handles of their controls, a plain tree the controls themselves.
uint32_t NoeudDuControle(const TVnTreeviewListe& AArbre, TControl* AControle)
{
  // The direct search succeeds when the node's data is the control pointer itself. Otherwise each
  // node is resolved to its control and compared, and 0 means that no node matches.
  if (uint32_t LNoeud = AArbre.TrouverNoeudParData(AControle))
    return LNoeud;
  const TTableauCardinaux LNumeros = AArbre.GetTousLesNoeuds();
  for (int32_t i = 0; i < LNumeros.Length(); ++i)
    if (ControleDuNoeud(AArbre, LNumeros[i]) == AControle)
      return LNumeros[i];
  return 0;
}

// Leaves the brush solid and the font white, so whoever draws an outline next must clear the brush
// first.
void EcrireSurBordeaux(TCanvas& ACanvas, int X, int Y, const std::string& ATexte)
{
  ACanvas.Font().SetColor(clWhite);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(clMaroon);
  ACanvas.TextOut(X, Y, ATexte);
}
}  // namespace

TWCtrlFrameRect::TWCtrlFrameRect(TComponent* AOwner) : TForm(AOwner)
{
  SetTypeFenetre(tfPopup);
  SetBorderStyle(bsNone);
  SetPosition(poDefault);
  SetEnabled(false);
}

void TWCtrlFrameRect::DoShow()
{
  // The window is made when the overlay is first shown, and again for another inspected form.
  if (HandleAllocated()) {
    DefinirOpaciteFenetre(Handle(), OpaciteSurimpression);
    EnableWindow(Handle(), false);
  }
  TForm::DoShow();
}

void TWCtrlFrameRect::Notification(TComponent* AComponent, TOperation AOperation)
{
  TForm::Notification(AComponent, AOperation);
  // Once the tree is gone, RectanglesIdentiques returns false and modes 3 and 4 draw nothing.
  if (AOperation == TOperation::opRemove && AComponent == FArbre)
    FArbre = nullptr;
}

void TWCtrlFrameRect::Paint() { Canvas().Draw(0, 0, FImage); }

// A pop-up stays above the window that owns it, and its owner is fixed when its window is made.
void TWCtrlFrameRect::PlacerAuDessusDe(TCustomForm* AFiche)
{
  if (!AFiche || AFiche == this || AFiche == GetPopupParent())
    return;
  SetPopupParent(AFiche);
  if (!HandleAllocated() || ::GetOwner(Handle()) == AFiche->Handle())
    return;
  // Hide changes the visibility, so it is read first. Show then makes a window with the new owner,
  // and DoShow gives it its opacity and disabled state again.
  const bool LVisible = GetVisible();
  Hide();
  DetruireFenetre();
  if (LVisible)
    Show();
}

void TWCtrlFrameRect::DessinerCadre(TColor ACouleur, const TRect& ARect)
{
  TCanvas& C = FImage.Canvas();
  // With a solid brush, Rectangle would fill the inside and cover what is already drawn there.
  C.Brush().SetStyle(bsClear);
  C.Pen().SetStyle(psSolid);
  C.Pen().SetColor(ACouleur);
  C.Rectangle(ARect);
  // The white dots go over the solid line just drawn, whose colour shows through the gaps, so the
  // frame alternates between both.
  C.Pen().SetStyle(psDot);
  C.Pen().SetColor(clWhite);
  C.Rectangle(ARect);
  C.Pen().SetStyle(psSolid);
}

bool TWCtrlFrameRect::RectanglesIdentiques(TControl* AControle, int AMode, TRect& AZone, std::vector<TRect>& ARects) const
{
  if (!FArbre)
    return false;
  uint32_t LNoeud = AMode == 4 ? FArbre->GetPremierNoeud() : NoeudDuControle(*FArbre, AControle);
  TControl* LConteneur = nullptr;
  // Climbs from the starting node, itself included, to the first scrolling container. Mode 4
  // starts at the tree's first node, mode 3 at the control's. A node without a control gives null,
  // fails the cast and is passed over.
  while (LNoeud != 0 && !dynamic_cast<TScrollingWinControl*>(LConteneur = ControleDuNoeud(*FArbre, LNoeud)))
    LNoeud = FArbre->GetNumeroPere(LNoeud);
  if (LNoeud == 0 || !RectangleFenetreControle(static_cast<TScrollingWinControl*>(LConteneur), AZone))
    return false;
  std::vector<uint32_t> LDescendants;
  AjouterDescendants(*FArbre, LNoeud, LDescendants);
  for (uint32_t LNumero : LDescendants) {
    TControl* LAutre = ControleDuNoeud(*FArbre, LNumero);
    // The class name must be equal: a derived class does not count. The inspected control itself
    // is found too when it lies below the container.
    if (!LAutre || LAutre->ClassName() != AControle->ClassName())
      continue;
    TRect R = RectangleClientEcran(LAutre);
    AZone = UnionRect(AZone, R);
    R.Offset(-AZone.Left, -AZone.Top);
    ARects.push_back(R);
  }
  return true;
}

void TWCtrlFrameRect::DessinerSurimpression(TControl* AControle, int AMode)
{
  // AControle is not read on this path, whereas all the valid modes dereference it.
  if (AMode < 0 || AMode > 4) {
    Hide();
    return;
  }
  PlacerAuDessusDe(AControle->ParentForm());
  // R stays the control's own place, while O grows to the zone the overlay must cover.
  const TRect R = RectangleEcran(AControle);
  TRect O = R;
  std::vector<TRect> LRects;
  auto* LFenetre = dynamic_cast<TWinControl*>(AControle);
  if (AMode == 0 && LFenetre)
    for (int i = 0; i < LFenetre->ControlCount(); ++i) {
      // Children's bounds are relative to their parent. With R at (100, 200), a child whose left
      // is -10 lands at 90 and widens O to the left.
      TRect LFils = LFenetre->Controls(i)->BoundsRect();
      LFils.Offset(R.Left, R.Top);
      O = UnionRect(O, LFils);
    }
  else if (AMode == 1 && AControle->GetAlignWithMargins() && AControle->GetParent()) {
    TMarges& m = AControle->Margins();
    O = Rect(O.Left - m.GetLeft(), O.Top - m.GetTop(), O.Right + m.GetRight(), O.Bottom + m.GetBottom());
  } else if (AMode >= 3 && !RectanglesIdentiques(AControle, AMode, O, LRects))
    return;

  FLegende.clear();
  const TColor LCouleur = EstReellementVisible(AControle) || AMode >= 3 ? clSkyBlue : CouleurNonVisible;
  SetBoundsRect(O);
  FImage.SetSize(O.Width(), O.Height());
  TCanvas& C = FImage.Canvas();
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(LCouleur);
  C.FillRect(Rect(0, 0, FImage.Width(), FImage.Height()));
  if (AMode >= 3)
    DessinerIdentiques(AControle, LRects);
  else
    DessinerControle(AControle, AMode, R, O);
  Invalidate();
}

void TWCtrlFrameRect::DessinerIdentiques(TControl* AControle, std::vector<TRect>& ARects)
{
  TCanvas& C = FImage.Canvas();
  // No match can occur when the control is itself the container, since only nodes below it are
  // searched; the whole zone is then framed.
  if (ARects.empty())
    ARects.push_back(Rect(0, 0, FImage.Width(), FImage.Height()));
  C.Brush().SetStyle(bsClear);
  for (TRect R : ARects) {
    C.Pen().SetColor(clBlack);
    C.Rectangle(R);
    R.Inflate(-1, -1);
    C.Pen().SetColor(clWhite);
    C.Rectangle(R);
  }
  C.Font().SetSize(10);
  C.Font().SetStyle({});
  FLegende = Format(WCtrlFrameRect_RS_Trouves_DS.Texte(), {static_cast<int>(ARects.size()), AControle->ClassName()});
  EcrireSurBordeaux(C, 0, 0, FLegende);
}

void TWCtrlFrameRect::DessinerControle(TControl* AControle, int AMode, const TRect& AEcran, const TRect& AZone)
{
  TCanvas& C = FImage.Canvas();
  // The control's offset inside the image: with the control at 100 and the zone starting at 90, DX
  // is 10, and a child at -10 is drawn at 0.
  const int DX = AEcran.Left - AZone.Left, DY = AEcran.Top - AZone.Top;
  TRect B = Rect(0, 0, AControle->GetWidth(), AControle->GetHeight());
  B.Offset(DX, DY);
  C.Brush().SetStyle(bsClear);
  C.Pen().SetStyle(psSolid);
  C.Pen().SetColor(clBlack);
  C.Rectangle(B);
  C.Font().SetSize(8);
  C.Font().SetStyle({fsBold});
  // Measured after the font is set, since the width depends on it. It spaces the tab order from
  // the right edge and sizes the overflow arrows.
  const int W = C.TextWidth("0");
  auto* LFenetre = dynamic_cast<TWinControl*>(AControle);
  if (AMode == 0 && LFenetre)
    for (int i = 0; i < LFenetre->ControlCount(); ++i) {
      TControl* LFils = LFenetre->Controls(i);
      TRect R = LFils->BoundsRect();
      R.Offset(DX, DY);
      DessinerCadre(EstReellementVisible(LFils) ? clGreen : CouleurRouge(), R);
      if (auto* LFilsFenetre = dynamic_cast<TWinControl*>(LFils)) {
        const std::string LOrdre = std::to_string(LFilsFenetre->GetTabOrder());
        EcrireSurBordeaux(C, R.Right - W - C.TextWidth(LOrdre), R.Top, LOrdre);
      }
    }
  else if (AMode == 1) {
    TMarges& m = AControle->Margins();
    if (AControle->GetAlignWithMargins() && AControle->GetParent() && (m.GetLeft() + m.GetRight() != 0 || m.GetTop() + m.GetBottom() != 0))
      DessinerCadre(CouleurRouge(), Rect(0, 0, GetWidth(), GetHeight()));
    if (LFenetre) {
      TMarges& p = LFenetre->Padding();
      if (p.GetLeft() != 0 || p.GetTop() != 0 || p.GetRight() != 0 || p.GetBottom() != 0)
        DessinerCadre(clGreen, Rect(B.Left + p.GetLeft(), B.Top + p.GetTop(), B.Right - p.GetRight(), B.Bottom - p.GetBottom()));
    }
  } else if (AMode == 2 && LFenetre) {
    TRect R = LFenetre->GetClientRect();
    const TPoint O = LFenetre->ClientOrigin();
    R.Offset(O.X - GetLeft(), O.Y - GetTop());
    DessinerCadre(clGreen, R);
  }
  DessinerDebordement(AControle, W);
}

// Arrows toward each side where the control leaves its parent's client area, just inside that
// edge, and the area framed, where they lie on the overlay.
void TWCtrlFrameRect::DessinerDebordement(TControl* AControle, int ALargeurZero)
{
  const TWinControl* LParent = AControle->GetParent();
  if (!LParent)
    return;
  const TRect Ctl = AControle->BoundsRect();
  TRect P = LParent->GetClientRect();
  // Both rectangles are still in the parent's client coordinates here. Edges that merely touch
  // count as inside.
  if (Ctl.Left >= P.Left && Ctl.Top >= P.Top && Ctl.Right <= P.Right && Ctl.Bottom <= P.Bottom)
    return;
  const TPoint LOrigine = LParent->ClientOrigin();
  P.Offset(LOrigine.X - GetLeft(), LOrigine.Y - GetTop());
  // Arrows are centred on the part of the parent's area that the overlay covers, because the area
  // itself may extend far beyond it.
  const TRect LVue = IntersectionRect(P, Rect(0, 0, FImage.Width(), FImage.Height()));
  TCanvas& C = FImage.Canvas();
  const int S = static_cast<int>(ALargeurZero * 1.5);
  const int X = LVue.Left + (LVue.Width() - S) / 2;
  const int Y = LVue.Top + (LVue.Height() - S) / 2;
  const TColor LRouge = CouleurRouge();
  // P has been moved to overlay coordinates, so the comparisons with Ctl need a fresh client
  // rectangle.
  const TRect LInterieur = LParent->GetClientRect();
  if (Ctl.Left < LInterieur.Left)
    DessinerFleche(C, P.Left, Y, S, 0, LRouge, LRouge);
  if (Ctl.Right > LInterieur.Right)
    DessinerFleche(C, P.Right - S, Y, S, 1, LRouge, LRouge);
  if (Ctl.Bottom > LInterieur.Bottom)
    DessinerFleche(C, X, P.Bottom - S, S, 3, LRouge, LRouge);
  if (Ctl.Top < LInterieur.Top)
    DessinerFleche(C, X, P.Top, S, 2, LRouge, LRouge);
  // FrameRect paints its border with the brush, not the pen.
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(LRouge);
  C.FrameRect(P);
}
