/*
 * Skins three class library containers. In the scroll box, moving a child, resizing, scaling,
 * aligning or turning the wheel leads to AjusterBarres, which sets the bars from the content size
 * and reports whether one came or went; BarresChangees then realigns and passes the change on as a
 * resize. Resize also restarts a short timer whose end raises OnPostResize, so a burst of size
 * changes is told once. The tool bar picks a pair of colours from the button's state and paints
 * each button itself, and the page control derives its tab height from the DPI.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "Plateforme/Dessin/Arrondi.h"

// ---- Page control ---------------------------------------------------------------------------

TVnPageControl::TVnPageControl(TComponent* AOwner) : TPageControl(AOwner) { SetTabHeight(FHauteurOnglets); }

void TVnPageControl::ChangeScale(int M, int D)
{
  TPageControl::ChangeScale(M, D);
  // Computed from the 96 DPI constant, not from the previous height, so rounding does not build up
  // over several scale changes: 20 becomes 30 at 144 DPI.
  FHauteurOnglets = MulDiv(HauteurOngletsStandard, GetCurrentPPI(), 96);
  SetTabHeight(FHauteurOnglets);
}

// ---- Scroll box -----------------------------------------------------------------------------

TVnScrollBox::TVnScrollBox(TComponent* AOwner) : TScrollBox(AOwner)
{
  {
    TInitialisationControle LInit(*this, FStyleElements);
    AppliquerStyleElements(&LInit, TStyleElements{});
  }
  TFont LPolice = GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  SetAutoScroll(true);
  SetBorderStyle(bsNone);
  SetColor(CouleurFondPanneau());
}

void TVnScrollBox::BeforeDestruction()
{
  // The timer goes before the base teardown, so no tick can reach a box being destroyed.
  FMinuterie.reset();
  TScrollBox::BeforeDestruction();
}

bool TVnScrollBox::AjusterBarres()
{
  const TSize LContenu = TailleContenu();
  bool h, v;
  BarresPourContenu(LContenu, h, v);
  // Compared before the bars are written; afterwards the old state is lost and callers would not
  // learn that the client area changed.
  const bool LChange = h != HorzScrollBar().Visible || v != VertScrollBar().Visible;
  HorzScrollBar().Visible = h;
  VertScrollBar().Visible = v;
  HorzScrollBar().Range = h ? LContenu.cx : 0;
  VertScrollBar().Range = v ? LContenu.cy : 0;
  // All of the content shows again that way: it comes back to its start.
  if (!h && GetHorzPosition() != 0)
    SetHorzPosition(0);
  if (!v && GetVertPosition() != 0)
    SetVertPosition(0);
  if (LChange)
    Invalidate();
  return LChange;
}

void TVnScrollBox::BarresChangees()
{
  // Realigning moves children, which comes back here through EnfantDeplace; the flag cuts that
  // recursion. The base Resize is called by its qualified name, so this notification does not
  // restart the OnPostResize timer.
  if (FBarresEnCours)
    return;
  FBarresEnCours = true;
  try {
    // The client area changed: the aligned children follow and the owner hears it as a resize,
    // as it does when the platform's bars come and go.
    Realign();
    TScrollBox::Resize();
  } catch (...) {
    FBarresEnCours = false;
    throw;
  }
  FBarresEnCours = false;
}

void TVnScrollBox::AlignControls(TControl* AControl, TRect& ARect)
{
  // A bar that came or went changes the client area, so the rectangle received is out of date and
  // is rebuilt before the children are aligned in it.
  if (AjusterBarres()) {
    ARect = GetClientRect();
    AdjustClientRect(ARect);
  }
  TScrollBox::AlignControls(AControl, ARect);
}

void TVnScrollBox::EnfantDeplace(TControl* AControl)
{
  TScrollBox::EnfantDeplace(AControl);
  // Moves made by a scroll in progress are skipped, so scrolling does not readjust the bars in the
  // middle of its own work.
  if (!DefilementEnCours() && AjusterBarres())
    BarresChangees();
}

void TVnScrollBox::ChangeScale(int M, int D)
{
  TScrollBox::ChangeScale(M, D);
  if (AjusterBarres())
    BarresChangees();
}

bool TVnScrollBox::PostResizeEnAttente() const { return MinuterieEnCours(FMinuterie); }

void TVnScrollBox::Resize()
{
  TScrollBox::Resize();
  if (AjusterBarres())
    BarresChangees();
  if (!GetComponentState().Contient(csLoading) && !EnDestruction())
    RelancerMinuterie(FMinuterie, DelaiPostResize, TNotifyEvent(this, &TVnScrollBox::FinMinuterie));
}

void TVnScrollBox::FinMinuterie(TObject*)
{
  // Stopped before the event, so it fires once and a handler that resizes the box can start a new
  // wait.
  ArreterMinuterie(FMinuterie);
  DoPostResize();
}

void TVnScrollBox::CMVisibleChanged(TMessage& AMessage)
{
  TScrollBox::CMVisibleChanged(AMessage);
  // Shown while a resize is pending: told at once rather than after the first paint.
  if (GetVisible() && PostResizeEnAttente()) {
    ArreterMinuterie(FMinuterie);
    DoPostResize();
  }
}

void TVnScrollBox::DoPostResize()
{
  if (OnPostResize)
    OnPostResize(this);
}

void TVnScrollBox::DefilerParBarre(TScrollBarKind AKind, TScrollCode ACode, int APosition)
{
  // The event comes before the base scrolls, so a position replaced by the handler is the one
  // applied.
  TScrollEvent& LEvenement = AKind == sbHorizontal ? OnHScroll : OnVScroll;
  if (LEvenement)
    LEvenement(this, ACode, APosition);
  TScrollBox::DefilerParBarre(AKind, ACode, APosition);
}

bool TVnScrollBox::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  // The owner's wheel events first.
  if (TControl::DoMouseWheel(AShift, ADelta, APos))
    return true;
  // The sign is reversed because the two axes read it differently: a notch down (-120) becomes
  // +120, which scrolls to the right.
  if (AShift.Contient(ssShift))
    return DoMouseWheelHorz(AShift, -ADelta, APos);
  if (AjusterBarres())
    BarresChangees();
  if (!FDefilementMolette || !VertScrollBar().Visible)
    return false;
  SetVertPosition(GetVertPosition() + (ADelta < 0 ? PasMolette : -PasMolette));
  return true;
}

bool TVnScrollBox::DoMouseWheelHorz(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TControl::DoMouseWheelHorz(AShift, ADelta, APos))
    return true;
  if (AjusterBarres())
    BarresChangees();
  if (!FDefilementMolette || !HorzScrollBar().Visible || ADelta == 0)
    return false;
  // The sign of the delta gives the direction and the step is fixed, so a delta of 30 moves as far
  // as one of 120.
  SetHorzPosition(GetHorzPosition() + (ADelta > 0 ? PasMolette : -PasMolette));
  return true;
}

// ---- Tool bar -------------------------------------------------------------------------------

TVnToolBar::TVnToolBar(TComponent* AOwner) : TToolBar(AOwner)
{
  {
    TInitialisationControle LInit(*this, FStyleElements);
    AppliquerStyleElements(&LInit, TStyleElements{});
  }
  if (Screen)
    SetFont(Screen->MenuFont());
  // Looks up the neutral set by name; if the list has none, FJeuCouleurs keeps its default value.
  const std::vector<TJeuxCouleurs> LJeux = ListeJeuxCouleurs();
  for (const TJeuxCouleurs& j : LJeux)
    if (j.Nom == NomJeuCouleursNeutre)
      FJeuCouleurs = j;
  FCouleurFond = CouleurFondPanneau();
}

// The order of the tests sets the priority: selected wins over hot, and hot over disabled. The
// disabled text colour is used at rest.
void TVnToolBar::CouleursBouton(TCustomDrawState AState, TColor& AFond, TColor& ATexte) const
{
  if (AState.Contient(cdsSelected)) {
    AFond = FJeuCouleurs.CouleurFoncee;
    ATexte = FJeuCouleurs.CouleurClaire;
  } else if (AState.Contient(cdsHot)) {
    AFond = FJeuCouleurs.CouleurFoncee;
    ATexte = FCouleurTexte;
  } else {
    AFond = FCouleurFond;
    ATexte = AState.Contient(cdsDisabled) ? FJeuCouleurs.CouleurMoyen : FCouleurTexte;
  }
}

bool TVnToolBar::CustomDrawButton(TToolButton* AButton, TCanvas& ACanvas, TCustomDrawState AState, TCustomDrawStage,
                                  TTBCustomDrawFlags& AFlags)
{
  AFlags = TTBCustomDrawFlags{tbNoOffset};
  // The bar's full height at the button's place, in the button's coordinates.
  TRect r = Rect(0, -AButton->GetTop(), AButton->GetWidth(), GetHeight() - AButton->GetTop());
  TColor LFond = clNone, LTexte = clNone;
  CouleursBouton(AState, LFond, LTexte);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(LFond);
  ACanvas.FillRect(r);
  ACanvas.Font().Assign(GetFont());
  ACanvas.Font().SetColor(LTexte);
  // A clear brush keeps the text from painting its own background over the face; it is set back to
  // solid for the next drawing.
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.DrawText(AButton->GetCaption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ACanvas.Brush().SetStyle(bsSolid);
  return true;
}
