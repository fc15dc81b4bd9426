/*
 * Gives the standard controls the skin's fonts, colours and sizes, plus behaviour of their own. A
 * button measures its caption whenever text, font or scale changes, then moves the neighbours of
 * its group, found among the parent's children, so that the gaps stay even. The scroll bar takes
 * the platform's scroll event, turns the stream of scroll codes into begin and end notifications
 * with one flag and one timer, and passes each code on. The entry panel paints itself at a fixed
 * height, and the list view and track bar differ from their bases only in construction.
 */
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"

namespace
{
constexpr int MargeBouton = 15;  // px at 96 DPI, each side of the caption
// Counted once for top and bottom together, unlike MargeBouton, which AjusterTaille doubles.
constexpr int MargeVerticaleBouton = 8;
constexpr int LargeurMinBouton = 69;
constexpr int HauteurMinBouton = 22;
constexpr int EcartGroupe = 6;
constexpr uint32_t DelaiFinDefilement = 250;  // ms after the last line or page code

const TStyleElements ElementsClientBordure{seClient, seBorder};

void PoliceParDefaut(TControl& AControle)
{
  TFont LPolice;
  LPolice.Assign(AControle.GetFont());
  InitialiserPoliceParDefaut(&LPolice);
  AControle.SetFont(LPolice);
}

// Runs AAction with AEvenement detached, and puts it back whatever happens.
template <class E, class F>
void SansEvenement(E& AEvenement, F AAction)
{
  // The handler is copied before being emptied, so calls can be nested on different events and
  // each one restores its own.
  E LGarde = AEvenement;
  AEvenement = E();
  try {
    AAction();
  } catch (...) {
    AEvenement = LGarde;
    throw;
  }
  AEvenement = LGarde;
}
}  // namespace

// ---- Button ---------------------------------------------------------------------------------

TVnButton::TVnButton(TComponent* AOwner) : TButton(AOwner)
{
  {
    TInitialisationControle LInit(*this, FStyleElements);
    InitialiserBouton(&LInit);
  }
  PoliceParDefaut(*this);
  // The face is the platform's (no style engine paints it dark): so is the text colour.
  TFont LPolice;
  LPolice.Assign(GetFont());
  LPolice.SetColor(clBtnText);
  SetFont(LPolice);
}

void TVnButton::AfterConstruction()
{
  TButton::AfterConstruction();
  // Until this is set AjusterTaille returns at once, so font changes made by the constructor
  // cannot size a half-built button.
  FConstruit = true;
  AjusterTaille();
}

void TVnButton::SetAutoSize(bool A)
{
  if (A == FAutoSize)
    return;
  FAutoSize = A;
  if (A)
    AjusterTaille();
}

void TVnButton::AjusterTaille()
{
  if (!FConstruit || GetComponentState().Contient(csLoading))
    return;
  if (FAutoSize) {
    const int LDPI = GetCurrentPPI();
    const TRect LZone = Rect(0, 0, GetWidth(), GetHeight());
    const uint32_t LFlags = DT_CALCRECT | DT_NOPREFIX | (GetWordWrap() ? DT_WORDBREAK : DT_SINGLELINE);
    FTailleMesuree = TailleTexteMultiligneDPI(&GetFont(), GetCaption(), LZone, LFlags, LDPI);
    // At 96 DPI a caption of 50 x 13 gives max(2 * 15 + 50, 69) = 80 by max(8 + 13, 22) = 22. A
    // caption 20 wide would give 50, so the minimum of 69 applies.
    const int w = std::max(2 * ::AdapterAuDPI(MargeBouton, LDPI) + FTailleMesuree.cx, ::AdapterAuDPI(LargeurMinBouton, LDPI));
    const int h = std::max(::AdapterAuDPI(MargeVerticaleBouton, LDPI) + FTailleMesuree.cy, ::AdapterAuDPI(HauteurMinBouton, LDPI));
    // A right-justified button keeps its right edge: at left 100, growing from 80 to 100 wide, it
    // moves to left 80. Otherwise the left edge stays.
    const int x = FGroupeAlignement == taRightJustify ? GetLeft() + GetWidth() - w : GetLeft();
    SetBounds(x, GetTop(), w, h);
  }
  if (FGroupeAlignementIndex != -1)
    EmballerGroupe();
}

std::vector<TVnButton*> TVnButton::Groupe() const
{
  std::vector<TVnButton*> LGroupe;
  if (!GetParent() || FGroupeAlignementIndex == -1)
    return LGroupe;
  for (int i = 0; i < GetParent()->ControlCount(); ++i) {
    auto* b = dynamic_cast<TVnButton*>(GetParent()->Controls(i));
    if (!b || b->FGroupeAlignementIndex != FGroupeAlignementIndex)
      continue;
    // Inserting before the first button strictly further right sorts by left edge and keeps
    // buttons with equal edges in the parent's child order. This button is in the list too.
    auto p = std::find_if(LGroupe.begin(), LGroupe.end(), [b](TVnButton* x) { return x->GetLeft() > b->GetLeft(); });
    LGroupe.insert(p, b);
  }
  return LGroupe;
}

void TVnButton::EmballerGroupe()
{
  std::vector<TVnButton*> g = Groupe();
  if (g.size() < 2)
    return;
  const int LEcart = AdapterAuDPI(EcartGroupe);
  if (FGroupeAlignement == taRightJustify) {
    // The rightmost button stays put and the walk goes leftwards, each button placed from the one
    // just set on its right. With three buttons 80 wide and the last at 300, a change to that last
    // one puts the others at 214 and 128 at 96 DPI. Buttons on the fixed side of this one are left
    // alone.
    for (size_t i = g.size() - 1; i-- > 0;)
      if (g[i] == this || g[i]->GetLeft() < GetLeft())
        g[i]->SetLeft(g[i + 1]->GetLeft() - g[i]->GetWidth() - LEcart);
  } else {
    for (size_t i = 1; i < g.size(); ++i)
      if (g[i] == this || g[i]->GetLeft() > GetLeft())
        g[i]->SetLeft(g[i - 1]->GetLeft() + g[i - 1]->GetWidth() + LEcart);
  }
}

void TVnButton::SetGroupeAlignement(TLeftRight A)
{
  if (A == FGroupeAlignement)
    return;
  FGroupeAlignement = A;
  // The siblings' field is written directly, not through their setter, which would walk the group
  // again for each of them. The assignment above also covers a button without parent or group, for
  // which the list is empty.
  for (TVnButton* b : Groupe())
    b->FGroupeAlignement = A;
}

void TVnButton::SetGroupeAlignementIndex(int A)
{
  if (A == FGroupeAlignementIndex)
    return;
  FGroupeAlignementIndex = A;
  if (A != -1)
    EmballerGroupe();
}

void TVnButton::Click()
{
  if (!FDesactiverPendantClic || !GetAction()) {
    TButton::Click();
    return;
  }
  SetEnabled(false);
  // Drawn now, because the action runs before control returns to the message loop and the greyed
  // face would otherwise not show in time.
  Repaint();
  try {
    TButton::Click();
  } catch (...) {
    // A failing action must not leave the button disabled, so the state is restored before the
    // exception goes on.
    SetEnabled(true);
    Repaint();
    throw;
  }
  SetEnabled(true);
  Repaint();
}

void TVnButton::CMTextChanged(TMessage& AMessage)
{
  TButton::CMTextChanged(AMessage);
  AjusterTaille();
}

void TVnButton::CMFontChanged(TMessage& AMessage)
{
  TButton::CMFontChanged(AMessage);
  AjusterTaille();
}

void TVnButton::ChangeScale(int M, int D)
{
  TButton::ChangeScale(M, D);
  // Without AutoSize the bounds scaled by the base class are kept and the group is not packed
  // again.
  if (FAutoSize)
    AjusterTaille();
}

// ---- Scroll bar -----------------------------------------------------------------------------

TVnScrollBar::TVnScrollBar(TComponent* AOwner) : TScrollBar(AOwner)
{
  TInitialisationControle LInit(*this, FStyleElements);
  InitialiserControleSaisie(&LInit, ElementsClientBordure);
  // The qualified name is needed: this class declares its own OnScroll, which hides the
  // platform's.
  TScrollBar::OnScroll = TScrollEvent(this, &TVnScrollBar::SurScroll);
}

void TVnScrollBar::BeforeDestruction()
{
  // The timer calls back into this object, so it goes before the destruction starts.
  FMinuterieFin.reset();
  TScrollBar::BeforeDestruction();
}

bool TVnScrollBar::MinuterieFinEnCours() const { return MinuterieEnCours(FMinuterieFin); }

void TVnScrollBar::SurScroll(TObject* ASender, TScrollCode ACode, int& APosition)
{
  switch (ACode) {
    case scLineUp:
    case scLineDown:
    case scPageUp:
    case scPageDown:
      // The wheel sends these without an end: the scroll ends a while after the last one.
      if (FDefilement)
        RelancerMinuterie(FMinuterieFin, DelaiFinDefilement, TNotifyEvent(this, &TVnScrollBar::FinMinuterie));
      else
        DebutDefilement();
      break;
    case scTrack:
      // A drag sends scTrack repeatedly; only the first of a run opens a scroll.
      if (!(FDernierCodeConnu && FDernierCode == scTrack))
        DebutDefilement();
      break;
    default:
      // Any other code closes an open scroll. The flag is then down, so a second closing code in a
      // row raises no second OnEndScroll.
      if (FDefilement)
        FinDefilement();
      break;
  }
  // Recorded after the switch, since the scTrack case compares with the code before this one.
  FDernierCode = ACode;
  FDernierCodeConnu = true;
  if (OnScroll)
    OnScroll(ASender, ACode, APosition);
}

void TVnScrollBar::FinMinuterie(TObject*) { FinDefilement(); }

void TVnScrollBar::DebutDefilement()
{
  FDefilement = true;
  if (OnBeginScroll)
    OnBeginScroll(this);
}

void TVnScrollBar::FinDefilement()
{
  FDefilement = false;
  // Reached from a closing code or from the timer: stopping the timer keeps a pending tick from
  // ending the same scroll twice.
  ArreterMinuterie(FMinuterieFin);
  if (OnEndScroll)
    OnEndScroll(this);
}

void TVnScrollBar::Change()
{
  // Accepted unless a handler says otherwise; a refusal skips the inherited Change and what it
  // would notify.
  bool LAccepte = true;
  if (OnBeforeChange)
    OnBeforeChange(this, LAccepte);
  if (LAccepte)
    TScrollBar::Change();
}

void TVnScrollBar::SetPositionSansEvenement(int APosition)
{
  // Both events are detached and restored even if SetPosition throws. OnBeforeChange stays
  // attached.
  SansEvenement(OnChange, [&] { SansEvenement(OnScroll, [&] { SetPosition(APosition); }); });
}

void TVnScrollBar::DefinirParametres(int AMin, int AMax, int APosition, int APageSize)
{
  // The page size must not exceed the maximum at any step. Going from a page of 20 to a maximum of
  // 10 first drops the page to 0, then sets the range, then applies the new page if it fits: 5 is
  // taken, 15 is ignored.
  if (AMax < GetPageSize())
    SetPageSize(0);
  SetParams(APosition, AMin, AMax);
  if (GetMax() >= APageSize)
    SetPageSize(APageSize);
  // With a platform style the range alone would need a redraw of its own; there is none here.
}

bool TVnScrollBar::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TScrollBar::DoMouseWheel(AShift, ADelta, APos))
    return true;
  // One notch is 120: a delta of 360 scrolls three lines, and a small one such as 40 still scrolls
  // one.
  const int LCrans = std::max(1, std::abs(ADelta) / 120);
  for (int i = 0; i < LCrans; ++i)
    Scroll(ADelta > 0 ? scLineUp : scLineDown);
  return true;
}

// ---- Panel edit -----------------------------------------------------------------------------

TVnPanelEdit::TVnPanelEdit(TComponent* AOwner) : TCustomPanel(AOwner)
{
  {
    TInitialisationControle LInit(*this, FStyleElements);
    InitialiserControleSaisie(&LInit, ElementsClientBordure);
  }
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetAlignment(taLeftJustify);
  SetColor(clWhite);
  SetTabStop(false);
  TFont LPolice;
  LPolice.Assign(GetFont());
  InitialiserPoliceGras(&LPolice, clWindowText);
  SetFont(LPolice);
  SetParentFont(false);
}

void TVnPanelEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // The height of a one-line entry, whatever is asked.
  TCustomPanel::SetBounds(ALeft, ATop, AWidth, HauteurSaisieStandard());
}

TRect TVnPanelEdit::RectTexte()
{
  // The height of a digit stands for the line height, so the rectangle is valid for an empty
  // caption. With a client height of 21 and a text height of 13, the top is at 4.
  const int h = Canvas().TextHeight("0");
  const int y = (ClientHeight() - h) / 2;
  return Rect(3, y, ClientWidth() - 3, y + h);
}

void TVnPanelEdit::Paint()
{
  TCustomPanel::Paint();
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  TRect f = r;
  // The outermost pixel is left to the frame, drawn last.
  f.Inflate(-1, -1);
  c.Brush().SetColor(CouleurFondSaisie(!EnabledEffectif()));
  c.FillRect(f);
  TRect t = r;
  t.Inflate(-2, -1);
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(EnabledEffectif() ? GetFont().GetColor() : clInactiveCaptionText);
  const TAlignment a = GetAlignment();
  c.DrawText(GetCaption(), t,
             DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX |
               (a == taCenter           ? DT_CENTER
                  : a == taRightJustify ? DT_RIGHT
                                        : DT_LEFT));
  // FrameRect paints with the brush, which was cleared so that the text would have no background
  // box.
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(CouleurCadreSaisie());
  c.FrameRect(r);
}

void TVnPanelEdit::CMEnabledChanged(TMessage& AMessage)
{
  TCustomPanel::CMEnabledChanged(AMessage);
  // Background and text colours depend on the enabled state.
  Invalidate();
}

// ---- List view, track bar -------------------------------------------------------------------

TVnListView::TVnListView(TComponent* AOwner) : TCustomListView(AOwner)
{
  FStyleElements = ElementsClientBordure;
  PoliceParDefaut(*this);
  // The background the skin's text colour is written on (no style engine darkens the list).
  SetColor(CouleurFondBlanc());
  // Only the default size is set; the position is kept.
  SetBounds(GetLeft(), GetTop(), 100, 60);
}

TVnTrackBar::TVnTrackBar(TComponent* AOwner) : TTrackBar(AOwner)
{
  {
    TInitialisationControle LInit(*this, FStyleElements);
    InitialiserControleSaisie(&LInit, ElementsClientBordure);
  }
  PoliceParDefaut(*this);
}
