/*
 * Runs the drawing, layout and input of tabbed pages, a tool bar that can double as a menu bar, a
 * track bar, and a rich edit that finds web addresses in its text. Pages and their control point
 * at each other, and the control's list is kept in step from both ends, including when a page is
 * freed. A tool bar given a menu makes one button per top-level item, hooks the menu's OnChange to
 * follow it, and hands the dropping down to a display function registered from outside. The rich
 * edit rescans for links lazily: edits mark the list stale and the next query rebuilds it.
 */
#include "Plateforme/Vcl/ComCtrls.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "Plateforme/Vcl/Menus.h"

// ---- Pages --------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
  // A page starts hidden; SetActivePage shows it when its turn comes.
  InitialiserVisible(false);
  SetAlign(alClient);
}

// Leaves the old control before changing parent and joins the new one after. InsererPage may
// activate the page at once, and its BringToFront then acts among the new parent's controls.
void TTabSheet::SetPageControl(TPageControl* A)
{
  if (A == FPageControl)
    return;
  if (FPageControl)
    FPageControl->RetirerPage(this);
  SetParent(A);
  if (A)
    A->InsererPage(this);
}

// Counts pages whose tab is hidden too, so the result indexes FPages directly; -1 without a page
// control.
int TTabSheet::GetPageIndex() const
{
  if (!FPageControl)
    return -1;
  auto& v = FPageControl->FPages;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TTabSheet::SetTabVisible(bool A)
{
  if (A == FTabVisible)
    return;
  FTabVisible = A;
  if (FPageControl)
    FPageControl->Invalidate();
}

// Leaves the control while the page is still whole, so that a neighbour can be activated and
// FPages keeps no pointer to a freed page.
void TTabSheet::BeforeDestruction()
{
  if (FPageControl)
    FPageControl->RetirerPage(this);
  TWinControl::BeforeDestruction();
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner)
{
  SetBounds(0, 0, 289, 193);
  SetTabStop(true);
}

// The first page inserted becomes the active one. APage->FPageControl is set before that, because
// SetActivePage ignores a page that belongs to another control.
void TPageControl::InsererPage(TTabSheet* APage)
{
  FPages.push_back(APage);
  APage->FPageControl = this;
  if (!FActivePage)
    SetActivePage(APage);
  Invalidate();
}

// When the active page leaves, the one that slides into its place takes over, or the new last one.
// With A, B, C: removing B (i = 1) activates C, removing C (i = 2, clamped to 1) activates B.
void TPageControl::RetirerPage(TTabSheet* APage)
{
  auto it = std::find(FPages.begin(), FPages.end(), APage);
  if (it == FPages.end())
    return;
  size_t i = static_cast<size_t>(it - FPages.begin());
  FPages.erase(it);
  APage->FPageControl = nullptr;
  if (FActivePage == APage) {
    // Cleared first, so that SetActivePage has no previous page to hide and does not touch the one
    // that is leaving.
    FActivePage = nullptr;
    if (!FPages.empty())
      SetActivePage(FPages[std::min(i, FPages.size() - 1)]);
  }
  Invalidate();
}

// Switches without raising OnChanging or OnChange; ChoisirPage is the route that asks and tells.
// Null is accepted and leaves no page active.
void TPageControl::SetActivePage(TTabSheet* APage)
{
  if (APage && APage->FPageControl != this)
    return;
  if (APage == FActivePage)
    return;
  TTabSheet* LAncienne = FActivePage;
  FActivePage = APage;
  // The new page is shown before the old one is hidden, so the control is not left without a
  // visible page in between.
  if (APage) {
    APage->SetVisible(true);
    APage->BringToFront();
  }
  if (LAncienne)
    LAncienne->SetVisible(false);
  Invalidate();
}

int TPageControl::GetActivePageIndex() const { return FActivePage ? FActivePage->GetPageIndex() : -1; }

// An index out of range deactivates the current page instead of raising.
void TPageControl::SetActivePageIndex(int A) { SetActivePage(A >= 0 && A < PageCount() ? FPages[static_cast<size_t>(A)] : nullptr); }

// The user's way to change page, from a tab click or SelectNextPage. OnChanging can refuse by
// clearing LPermis, and OnChange runs once the new page is active. True means the page did change.
bool TPageControl::ChoisirPage(TTabSheet* APage)
{
  if (!APage || APage == FActivePage || APage->FPageControl != this)
    return false;
  bool LPermis = true;
  if (OnChanging)
    OnChanging(this, LPermis);
  if (!LPermis)
    return false;
  SetActivePage(APage);
  if (OnChange)
    OnChange(this);
  return true;
}

// Goes round the ends and skips pages whose tab is hidden: backwards from page 0 of 3, (0 - 1 + 3)
// % 3 gives 2. The search stops at the first visible tab even if OnChanging then refuses it. If
// the active page is the one visible tab, ChoisirPage does nothing.
void TPageControl::SelectNextPage(bool AEnAvant)
{
  int n = PageCount();
  if (n == 0)
    return;
  int i = GetActivePageIndex();
  for (int k = 0; k < n; ++k) {
    i = AEnAvant ? (i + 1) % n : (i - 1 + n) % n;
    if (FPages[static_cast<size_t>(i)]->GetTabVisible()) {
      ChoisirPage(FPages[static_cast<size_t>(i)]);
      return;
    }
  }
}

// Pages are aligned alClient, so this is the room they get: below the tab strip, two pixels in
// from the sides and the bottom.
void TPageControl::AdjustClientRect(TRect& ARect) const
{
  TWinControl::AdjustClientRect(ARect);
  ARect.Top += FTabHeight;
  ARect.Inflate(-2, 0);
  ARect.Bottom -= 2;
}

// Adds up the widths of the visible tabs before AIndex. Captions 40 and 30 pixels wide give tabs
// at 2..58 and 58..104. A hidden tab or an unknown index gives an empty rectangle, which Paint
// uses to skip it.
TRect TPageControl::TabRect(int AIndex)
{
  int x = 2;
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* p = FPages[static_cast<size_t>(i)];
    if (!p->GetTabVisible()) {
      if (i == AIndex)
        return {};
      continue;
    }
    int w = Canvas().TextWidth(p->GetCaption()) + 16;
    if (i == AIndex)
      return Rect(x, 0, x + w, FTabHeight);
    x += w;
  }
  return {};
}

int TPageControl::IndexOfTabAt(int X, int Y)
{
  for (int i = 0; i < PageCount(); ++i)
    if (TabRect(i).Contains({X, Y}))
      return i;
  return -1;
}

void TPageControl::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  int i = IndexOfTabAt(X, Y);
  if (AButton == mbLeft && i >= 0)
    ChoisirPage(FPages[static_cast<size_t>(i)]);
}

void TPageControl::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(clBtnShadow);
  c.FrameRect(Rect(0, FTabHeight - 1, GetWidth(), GetHeight()));
  for (int i = 0; i < PageCount(); ++i) {
    TRect r = TabRect(i);
    if (r.IsEmpty())
      continue;
    bool LActif = FPages[static_cast<size_t>(i)] == FActivePage;
    // Inactive tabs begin two pixels lower, which makes the active one stand out.
    if (!LActif)
      r.Top += 2;
    c.Brush().SetColor(LActif ? GetColor() : clBtnFace);
    c.FillRect(r);
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(r);
    c.Brush().SetStyle(bsClear);
    c.DrawText(FPages[static_cast<size_t>(i)]->GetCaption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// ---- Tool bar -----------------------------------------------------------------------------

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 23, 22); }

// Separators and dividers become 8 pixels wide, and AlignControls keeps that width where it may
// impose FButtonWidth on other buttons. That is why a change of style realigns the parent.
void TToolButton::SetStyle(TToolButtonStyle A)
{
  if (A == FStyle)
    return;
  FStyle = A;
  if (A == tbsSeparator || A == tbsDivider)
    SetWidth(8);
  if (GetParent())
    GetParent()->Realign();
  Invalidate();
}

// Pressing a grouped button releases the other grouped buttons of the same parent, wherever they
// stand. The recursion ends there, since SetDown(false) does not walk the group.
void TToolButton::SetDown(bool A)
{
  if (A == FDown)
    return;
  FDown = A;
  if (A && FGrouped && GetParent())
    for (int i = 0; i < GetParent()->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TToolButton*>(GetParent()->Controls(i)); b && b != this && b->FGrouped)
        b->SetDown(false);
  Invalidate();
}

// The item is a weak reference: FreeNotification makes Notification clear it when the item is
// freed. Passing null unlinks the item but leaves the caption and states last copied from it.
void TToolButton::SetMenuItem(TMenuItem* A)
{
  if (A == FMenuItem)
    return;
  if (FMenuItem)
    RemoveFreeNotification(FMenuItem);
  FMenuItem = A;
  if (A) {
    FreeNotification(A);
    SuivreMenuItem();
  }
}

// Copies the item's look into the button. It runs when the item is linked, and again from
// TToolBar::MenuChange when the menu reports a change.
void TToolButton::SuivreMenuItem()
{
  if (!FMenuItem)
    return;
  SetCaption(FMenuItem->GetCaption());
  SetEnabled(FMenuItem->GetEnabled());
  SetVisible(FMenuItem->GetVisible());
  if (FMenuItem->GetImageIndex() != FImageIndex)
    SetImageIndex(FMenuItem->GetImageIndex());
}

void TToolButton::SetMenuOuvert(bool A)
{
  if (A == FMenuOuvert)
    return;
  FMenuOuvert = A;
  // The press belongs to the menu from here on; EtatDessin keeps the button selected through
  // FMenuOuvert instead.
  FPresse = false;
  Invalidate();
}

void TToolButton::Notification(TComponent* AComponent, TOperation AOperation)
{
  TGraphicControl::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FMenuItem)
    FMenuItem = nullptr;
}

void TToolButton::ActionModifiee(TBasicAction* AAction)
{
  TGraphicControl::ActionModifiee(AAction);
  // The image and the checked state exist from TCustomAction up; a plain TBasicAction has nothing
  // more to show here.
  if (auto* a = dynamic_cast<TCustomAction*>(AAction)) {
    SetImageIndex(a->GetImageIndex());
    SetDown(a->GetChecked());
  }
}

// The down state changes before any handler runs, so OnClick sees the new one. A grouped check
// button stays down when clicked again; pressing another of its group releases it. An assigned
// OnClick takes precedence over the linked menu item.
void TToolButton::Click()
{
  if (FStyle == tbsSeparator || FStyle == tbsDivider)
    return;
  if (FStyle == tbsCheck)
    SetDown(FGrouped ? true : !FDown);
  if (FMenuItem && !OnClick) {
    // A button of a menu bar drops its item's menu down; an item without sub-items is a command.
    auto* LBarre = dynamic_cast<TToolBar*>(GetParent());
    // IndexBoutonMenu gives -1 for a button that was linked to an item by hand rather than made
    // from the bar's menu; such a button just runs its item.
    if (int i = LBarre ? LBarre->IndexBoutonMenu(this) : -1; i >= 0)
      LBarre->OuvrirMenu(i, false);
    else
      FMenuItem->Click();
    return;
  }
  TGraphicControl::Click();
}

TCustomDrawState TToolButton::EtatDessin() const
{
  TCustomDrawState e;
  // A disabled button is not tracked, as the platform's tool bar does.
  if (FHot && EnabledEffectif())
    e.Inclure(cdsHot);
  if (FPresse || FMenuOuvert)
    e.Inclure(cdsSelected);
  if (FDown)
    e.Inclure(cdsChecked);
  if (!EnabledEffectif())
    e.Inclure(cdsDisabled);
  return e;
}

void TToolButton::CMMouseEnter(TMessage& AMessage)
{
  TGraphicControl::CMMouseEnter(AMessage);
  FHot = true;
  Invalidate();
}

void TToolButton::CMMouseLeave(TMessage& AMessage)
{
  TGraphicControl::CMMouseLeave(AMessage);
  FHot = false;
  // Leaving the button cancels the press, and coming back with the mouse button still held does
  // not restore it.
  FPresse = false;
  Invalidate();
}

void TToolButton::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // A menu of the bar drops down as the button goes down, as the platform's menu bars do; the
  // press and its release then belong to the menu.
  auto* LBarre = dynamic_cast<TToolBar*>(GetParent());
  // Uses the same test as Click, so a button with its own OnClick is pressed like an ordinary one
  // and opens no menu.
  const int LIndex = LBarre && FMenuItem && !OnClick ? LBarre->IndexBoutonMenu(this) : -1;
  if (AButton == mbLeft && LIndex >= 0 && LBarre->BoutonMenuDeroulant(LIndex)) {
    TGraphicControl::MouseDown(AButton, AShift, X, Y);
    LBarre->OuvrirMenu(LIndex, false);
    return;
  }
  if (AButton == mbLeft && EnabledEffectif()) {
    FPresse = true;
    Invalidate();
  }
  TGraphicControl::MouseDown(AButton, AShift, X, Y);
}

void TToolButton::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (AButton == mbLeft && FPresse) {
    FPresse = false;
    Invalidate();
  }
  TGraphicControl::MouseUp(AButton, AShift, X, Y);
}

void TToolButton::Paint()
{
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  auto* LBarreDessin = dynamic_cast<TToolBar*>(GetParent());
  // The bar's custom drawing replaces the standard look. If CustomDrawButton returns false nothing
  // more is drawn; if it returns true just the image is added, with no caption or down state.
  if (LBarreDessin && FStyle != tbsSeparator && FStyle != tbsDivider && LBarreDessin->IsCustomDrawn(dtItem, cdPrePaint)) {
    TTBCustomDrawFlags LDrapeaux;
    if (!LBarreDessin->CustomDrawButton(this, c, EtatDessin(), cdPrePaint, LDrapeaux))
      return;
    TCustomImageList* LImages = LBarreDessin->GetImages();
    if (LImages && FImageIndex >= 0)
      LImages->Draw(c, 4, (r.Height() - LImages->GetHeight()) / 2, FImageIndex, EnabledEffectif());
    return;
  }
  if (FStyle == tbsSeparator || FStyle == tbsDivider) {
    if (FStyle == tbsDivider) {
      c.Pen().SetColor(clBtnShadow);
      c.MoveTo(r.Width() / 2, 2);
      c.LineTo(r.Width() / 2, r.Height() - 2);
    }
    return;
  }
  if (FDown) {
    c.Brush().SetColor(clBtnHighlight);
    c.FillRect(r);
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(r);
  }
  auto* LBarre = dynamic_cast<TToolBar*>(GetParent());
  TCustomImageList* LImages = LBarre ? LBarre->GetImages() : nullptr;
  // Left edge of the caption. It stays 4 when no image is drawn, and the caption is then centred;
  // with a 16-pixel image it becomes 24 and the caption is left-aligned.
  int x = 4;
  if (LImages && FImageIndex >= 0) {
    LImages->Draw(c, x, (r.Height() - LImages->GetHeight()) / 2, FImageIndex, EnabledEffectif());
    x += LImages->GetWidth() + 4;
  }
  // The caption is left out only when the bar has images, this button has one and the bar does not
  // show captions.
  if (!LImages || (LBarre && LBarre->GetShowCaptions()) || FImageIndex < 0) {
    c.Brush().SetStyle(bsClear);
    if (!EnabledEffectif())
      c.Font().SetColor(clGrayText);
    TRect t = Rect(x, 0, r.Right - 4, r.Bottom);
    c.DrawText(GetCaption(), t, DT_SINGLELINE | DT_VCENTER | (x == 4 ? static_cast<uint32_t>(DT_CENTER) : 0u));
  }
}

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner)
{
  SetBounds(0, 0, 150, 29);
  SetAlign(alTop);
}

void TToolBar::Paint()
{
  // The standard painting is skipped when custom drawing is on and CustomDraw returns false. The
  // border comes last, over either result.
  if (!IsCustomDrawn(dtControl, cdPrePaint) || CustomDraw(Canvas(), GetClientRect(), cdPrePaint))
    TCustomControl::Paint();
  if (FBorderColor == clNone)
    return;
  TCanvas& c = Canvas();
  c.Brush().SetColor(FBorderColor);
  c.FrameRect(GetClientRect());
}

void TToolBar::SetBorderColor(TColor A)
{
  if (A == FBorderColor)
    return;
  FBorderColor = A;
  Invalidate();
}

void TToolBar::SetImages(TCustomImageList* A)
{
  // ChangerReference also moves the free notification, on which Notification relies to clear
  // FImages.
  if (!ChangerReference(FImages, A))
    return;
  Invalidate();
}

int TToolBar::ButtonCount() const
{
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    n += dynamic_cast<TToolButton*>(Controls(i)) != nullptr;
  return n;
}

// AIndex counts tool buttons and passes over other controls: with a button, an edit and a button,
// Buttons(1) is the third control. Null when there are not that many.
TToolButton* TToolBar::Buttons(int AIndex) const
{
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TToolButton*>(Controls(i)))
      if (AIndex-- == 0)
        return b;
  return nullptr;
}

namespace
{
// Shared by all tool bars. While it is null, OuvrirMenu drops nothing down.
TToolBar::TAfficheurMenu GAfficheurMenuBarre = nullptr;

// An item whose sub-items are all hidden counts as a command, since its menu would be empty.
bool ASousElementsVisibles(const TMenuItem* AItem)
{
  for (int i = 0; i < AItem->Count(); ++i)
    if (AItem->Items(i)->GetVisible())
      return true;
  return false;
}
}  // namespace

void TToolBar::DefinirAfficheurMenu(TAfficheurMenu A) { GAfficheurMenuBarre = A; }

// Chains onto the menu's OnChange: the handler found there is kept, called first by MenuChange,
// and put back when the bar lets go of the menu.
void TToolBar::SetMenu(TMenu* AMenu)
{
  LibererBoutonsMenu();
  if (FMenu) {
    // Put back only if the bar's handler is still in place; otherwise a handler assigned since
    // would be overwritten.
    if (FMenu->OnChange == TNotifyEvent(this, &TToolBar::MenuChange))
      FMenu->OnChange = FAncienOnChangeMenu;
    FAncienOnChangeMenu = nullptr;
    RemoveFreeNotification(FMenu);
  }
  FMenu = AMenu;
  if (!AMenu)
    return;
  FreeNotification(AMenu);
  FAncienOnChangeMenu = AMenu->OnChange;
  AMenu->OnChange = TNotifyEvent(this, &TToolBar::MenuChange);
  SetShowCaptions(true);
  CreerBoutonsMenu();
}

// Freeing a button makes Notification erase it from FBoutonsMenu. The list is swapped out first so
// that the loop does not run over a vector that is changing.
void TToolBar::LibererBoutonsMenu()
{
  std::vector<TToolButton*> LBoutons;
  LBoutons.swap(FBoutonsMenu);
  for (TToolButton* b : LBoutons)
    b->Free();
}

// Needs FMenu set. Alignment is held off while the buttons are added, so the bar is laid out once
// at the end.
void TToolBar::CreerBoutonsMenu()
{
  DisableAlign();
  for (int i = 0; i < FMenu->Items()->Count(); ++i) {
    TMenuItem* it = FMenu->Items()->Items(i);
    auto* b = Creer<TToolButton>(this);
    b->SetMenuItem(it);
    // Measured without the ampersands that mark accelerators. AlignControls keeps this width, or
    // FButtonWidth if larger, because SetMenu turned captions on.
    b->SetWidth(Canvas().TextWidth(SansEsperluettesMenu(it->GetCaption())) + 16);
    b->SetParent(this);
    FBoutonsMenu.push_back(b);
  }
  EnableAlign();
  Realign();
}

void TToolBar::MenuChange(TObject* ASender)
{
  if (FAncienOnChangeMenu)
    FAncienOnChangeMenu(ASender);
  // Tested after the previous handler has run, since that handler may have detached the menu from
  // this bar.
  if (!FMenu || EnDestruction())
    return;
  // Items added, removed or moved at the top: the buttons are made again; otherwise each one
  // reads its item again.
  bool LMemes = static_cast<int>(FBoutonsMenu.size()) == FMenu->Items()->Count();
  for (size_t i = 0; LMemes && i < FBoutonsMenu.size(); ++i)
    LMemes = FBoutonsMenu[i]->GetMenuItem() == FMenu->Items()->Items(static_cast<int>(i));
  if (!LMemes) {
    LibererBoutonsMenu();
    CreerBoutonsMenu();
    return;
  }
  bool LLargeur = false;
  for (TToolButton* b : FBoutonsMenu) {
    const bool LVisible = b->GetVisible();
    // A copy, because SuivreMenuItem replaces the caption it is compared with.
    const std::string LCaption = b->GetCaption();
    b->SuivreMenuItem();
    if (b->GetCaption() != LCaption) {
      b->SetWidth(Canvas().TextWidth(SansEsperluettesMenu(b->GetCaption())) + 16);
      LLargeur = true;
    }
    // A change of enabled state or image moves nothing, so only captions and visibility lead to a
    // new layout.
    LLargeur = LLargeur || LVisible != b->GetVisible();
  }
  if (LLargeur)
    Realign();
}

// Takes the bar's handler off the menu, which may outlive the bar and would otherwise call a freed
// object.
void TToolBar::BeforeDestruction()
{
  if (FMenu && FMenu->OnChange == TNotifyEvent(this, &TToolBar::MenuChange))
    FMenu->OnChange = FAncienOnChangeMenu;
  TCustomControl::BeforeDestruction();
}

void TToolBar::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomControl::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  if (AComponent == FImages)
    FImages = nullptr;
  // The buttons stay when the menu is freed. Each clears its own item in its Notification, after
  // which BoutonMenuActif reports it as inactive.
  if (AComponent == FMenu) {
    FMenu = nullptr;
    FAncienOnChangeMenu = nullptr;
  }
  // A menu button freed by someone else leaves the list here, so the index methods never meet a
  // dead pointer.
  FBoutonsMenu.erase(std::remove(FBoutonsMenu.begin(), FBoutonsMenu.end(), AComponent), FBoutonsMenu.end());
}

int TToolBar::IndexBoutonMenu(const TToolButton* AButton) const
{
  auto it = std::find(FBoutonsMenu.begin(), FBoutonsMenu.end(), AButton);
  return it == FBoutonsMenu.end() ? -1 : static_cast<int>(it - FBoutonsMenu.begin());
}

// Takes a point in screen coordinates, and returns an index among the menu buttons, not among the
// bar's controls.
int TToolBar::BoutonMenuEn(TPoint AEcran) const
{
  for (size_t i = 0; i < FBoutonsMenu.size(); ++i) {
    TToolButton* b = FBoutonsMenu[i];
    if (!b->GetVisible())
      continue;
    const TPoint o = b->ClientToScreen({0, 0});
    if (Bounds(o.X, o.Y, b->GetWidth(), b->GetHeight()).Contains(AEcran))
      return static_cast<int>(i);
  }
  return -1;
}

// Checks the range as well, so callers can pass an index of -1 straight through.
bool TToolBar::BoutonMenuActif(int AIndex) const
{
  if (AIndex < 0 || AIndex >= MenuButtonCount())
    return false;
  TToolButton* b = FBoutonsMenu[static_cast<size_t>(AIndex)];
  return b->GetMenuItem() && b->GetVisible() && b->EnabledEffectif();
}

bool TToolBar::BoutonMenuDeroulant(int AIndex) const
{
  return BoutonMenuActif(AIndex) && ASousElementsVisibles(FBoutonsMenu[static_cast<size_t>(AIndex)]->GetMenuItem());
}

// Looks in direction ASens (1 or -1) for a button that can drop a menu, going round the ends. From
// 0 backwards among 4, (-1 % 4 + 4) % 4 gives 3; from -1 forwards the search begins at 0. The last
// step returns to AIndex itself, so a lone menu finds itself; -1 when none qualifies.
int TToolBar::BoutonMenuSuivant(int AIndex, int ASens) const
{
  const int n = MenuButtonCount();
  for (int k = 1; k <= n; ++k) {
    const int i = ((AIndex + k * ASens) % n + n) % n;
    if (BoutonMenuDeroulant(i))
      return i;
  }
  return -1;
}

// Two passes, so that a letter marked in a later caption wins over the first letter of an earlier
// unmarked one. Case is folded for ASCII only, as std::toupper is not defined for arbitrary code
// points.
int TToolBar::BoutonMenuAccelerateur(char32_t ALettre) const
{
  const char32_t LCherche = ALettre < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(ALettre))) : ALettre;
  for (int i = 0; i < MenuButtonCount(); ++i)
    if (BoutonMenuActif(i) && static_cast<char32_t>(AccelerateurMenu(FBoutonsMenu[static_cast<size_t>(i)]->GetCaption())) == LCherche)
      return i;
  // A caption that marks no letter answers to its first one, as the platform's menu bars do.
  for (int i = 0; i < MenuButtonCount(); ++i) {
    const std::string& c = FBoutonsMenu[static_cast<size_t>(i)]->GetCaption();
    if (BoutonMenuActif(i) && AccelerateurMenu(c) == 0 && !c.empty() && static_cast<unsigned char>(c[0]) < 0x80 &&
        static_cast<char32_t>(std::toupper(static_cast<unsigned char>(c[0]))) == LCherche)
      return i;
  }
  return -1;
}

// An inactive button does nothing, a command runs its item, and the rest goes to the display
// function. AClavier tells it whether the keyboard asked.
void TToolBar::OuvrirMenu(int AIndex, bool AClavier)
{
  if (!BoutonMenuActif(AIndex))
    return;
  if (!BoutonMenuDeroulant(AIndex)) {
    FBoutonsMenu[static_cast<size_t>(AIndex)]->GetMenuItem()->Click();
    return;
  }
  if (GAfficheurMenuBarre)
    GAfficheurMenuBarre(this, AIndex, AClavier);
}

void TToolBar::WndProc(TMessage& AMessage)
{
  // A non-zero Result means that the message has already been answered. The bar answers in its
  // turn by setting 1, before the menu opens; with no matching button the message goes on to the
  // base class.
  if (FMenu && AMessage.Result == 0 && (AMessage.Msg == CM_DIALOGCHAR || AMessage.Msg == CM_OUVRIRBARREMENUS) && Showing() &&
      EnabledEffectif()) {
    const int i = AMessage.Msg == CM_DIALOGCHAR ? BoutonMenuAccelerateur(static_cast<char32_t>(AMessage.WParam)) : BoutonMenuSuivant(-1, 1);
    if (i >= 0) {
      AMessage.Result = 1;
      OuvrirMenu(i, true);
      return;
    }
  }
  TCustomControl::WndProc(AMessage);
}

// Flows the visible controls from left to right. Separators keep their width, buttons without
// captions get exactly FButtonWidth, and everything else gets at least that. Buttons take the
// bar's button height, while other controls keep their own.
void TToolBar::AlignControls(TControl*, TRect& R)
{
  int x = R.Left, y = R.Top;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->GetVisible())
      continue;
    auto* b = dynamic_cast<TToolButton*>(c);
    int w = b && (b->GetStyle() == tbsSeparator || b->GetStyle() == tbsDivider) ? c->GetWidth()
      : (FShowCaptions || !b)                                                   ? std::max(c->GetWidth(), FButtonWidth)
                                                                                : FButtonWidth;
    // With 40-pixel buttons in a width of 100, the third would end at 120 and starts a new row.
    // The x > R.Left test keeps a control wider than the bar from leaving an empty row before it.
    if (FWrapable && x > R.Left && x + w > R.Right) {
      x = R.Left;
      y += FButtonHeight;
    }
    c->SetBoundsParAlignement(Bounds(x, y, w, b ? FButtonHeight : c->GetHeight()));
    x += w;
  }
}

// ---- Track bar ----------------------------------------------------------------------------

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner)
{
  SetBounds(0, 0, 150, 45);
  SetTabStop(true);
}

// Sets range and position in one step. The maximum is raised to the minimum first, because
// std::clamp needs ordered bounds: (15, 10, 5) becomes position 10 in 10..10. OnChange runs last,
// when the fields agree, and only if the position moved.
void TTrackBar::SetParams(int APosition, int AMin, int AMax)
{
  AMax = std::max(AMax, AMin);
  APosition = std::clamp(APosition, AMin, AMax);
  bool LChange = APosition != FPosition;
  FMin = AMin;
  FMax = AMax;
  FPosition = APosition;
  Invalidate();
  if (LChange && OnChange)
    OnChange(this);
}

// The inverse of Paint's thumb placement, with the same 10-pixel margin at each end. Half the
// length is added to round to the nearest value: 150 wide and 0..10 gives a length of 130, so X =
// 82 yields (72 * 10 + 65) / 130 = 6. Points in the margins clamp to the ends.
int TTrackBar::PositionDepuisPoint(int X, int Y) const
{
  int LLongueur = (FOrientation == trHorizontal ? GetWidth() : GetHeight()) - 20;
  int p = (FOrientation == trHorizontal ? X : Y) - 10;
  if (LLongueur <= 0 || FMax == FMin)
    return FMin;
  int v = FMin + (p * (FMax - FMin) + LLongueur / 2) / LLongueur;
  return std::clamp(v, FMin, FMax);
}

void TTrackBar::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbLeft)
    SetPosition(PositionDepuisPoint(X, Y));
}

void TTrackBar::MouseMove(TShiftState AShift, int X, int Y)
{
  TWinControl::MouseMove(AShift, X, Y);
  // Dragging needs no state of its own: any move with the left button held sets the position.
  if (AShift.Contient(ssLeft))
    SetPosition(PositionDepuisPoint(X, Y));
}

// Lists the same keys as the cases of KeyDown; the two must be changed together.
bool TTrackBar::VeutTouche(WPARAM AKey, TShiftState) const
{
  return AKey == VK_LEFT || AKey == VK_RIGHT || AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT ||
    AKey == VK_HOME || AKey == VK_END;
}

void TTrackBar::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyDown(AKey, AShift);
  switch (AKey) {
    case VK_LEFT:
    case VK_UP: SetPosition(FPosition - FLineSize); break;
    case VK_RIGHT:
    case VK_DOWN: SetPosition(FPosition + FLineSize); break;
    case VK_PRIOR: SetPosition(FPosition - FPageSize); break;
    case VK_NEXT: SetPosition(FPosition + FPageSize); break;
    case VK_HOME: SetPosition(FMin); break;
    case VK_END: SetPosition(FMax); break;
    default: return;
  }
  // Zero marks the key as consumed. Keys not handled return earlier and keep their value.
  AKey = 0;
}

void TTrackBar::Paint()
{
  TCanvas& c = Canvas();
  bool h = FOrientation == trHorizontal;
  int L = (h ? GetWidth() : GetHeight()) - 20;
  c.Brush().SetColor(clBtnShadow);
  c.FillRect(h ? Rect(10, GetHeight() / 2 - 2, 10 + L, GetHeight() / 2 + 2) : Rect(GetWidth() / 2 - 2, 10, GetWidth() / 2 + 2, 10 + L));
  // An empty range puts the thumb at the start and, like the tick loop's condition, avoids
  // dividing by zero.
  int o = 10 + (FMax > FMin ? L * (FPosition - FMin) / (FMax - FMin) : 0);
  c.Pen().SetColor(clBtnShadow);
  for (int v = FMin; FMax > FMin && v <= FMax; v += FFrequency) {
    int t = 10 + L * (v - FMin) / (FMax - FMin);
    if (h) {
      c.MoveTo(t, GetHeight() - 6);
      c.LineTo(t, GetHeight() - 2);
    } else {
      c.MoveTo(GetWidth() - 6, t);
      c.LineTo(GetWidth() - 2, t);
    }
  }
  c.Brush().SetColor(Focused() ? clHighlight : clBtnFace);
  c.Pen().SetColor(clWindowFrame);
  c.Rectangle(h ? Rect(o - 5, GetHeight() / 2 - 9, o + 6, GetHeight() / 2 + 9)
                : Rect(GetWidth() / 2 - 9, o - 5, GetWidth() / 2 + 9, o + 6));
}

// ---- TCustomRichEdit ----------------------------------------------------------------------

namespace
{

bool EstBlanc(char32_t c)
{
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x3000;
}

bool EstLettreAscii(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
char32_t MinusculeAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

// Only the text is lowered, so APrefixe must be in lower case. i must not exceed t.size(), as the
// subtraction is unsigned.
bool CommencePar(std::u32string_view t, size_t i, std::u32string_view APrefixe)
{
  if (t.size() - i < APrefixe.size())
    return false;
  for (size_t k = 0; k < APrefixe.size(); ++k)
    if (MinusculeAscii(t[i + k]) != APrefixe[k])
      return false;
  return true;
}

// Length of the address prefix at i ("scheme://", one of the schemes written without slashes,
// "www."), 0 for none.
size_t LongueurPrefixeLien(std::u32string_view t, size_t i)
{
  if (CommencePar(t, i, U"www."))
    return 4;
  size_t k = i;
  // A scheme starts with a letter, then also takes digits and "+.-". The scan gives up after 32
  // characters, which bounds the work on long words.
  while (k < t.size() && k - i < 32 &&
         (EstLettreAscii(t[k]) || (k > i && ((t[k] >= U'0' && t[k] <= U'9') || t[k] == U'+' || t[k] == U'.' || t[k] == U'-'))))
    ++k;
  if (k == i || k >= t.size() || t[k] != U':')
    return 0;
  if (k + 2 < t.size() && t[k + 1] == U'/' && t[k + 2] == U'/')
    return k + 3 - i;
  // Without slashes, an ordinary word before a colon would look like a scheme, so only these are
  // accepted, and the length test requires the whole word to match. For "mailto:" k - i is 6 and
  // the result 7.
  for (std::u32string_view s : {U"mailto", U"news", U"tel", U"callto", U"notes"})
    if (k - i == s.size() && CommencePar(t, i, s))
      return k + 1 - i;
  return 0;
}

bool FinLien(char32_t c) { return c < 0x20 || EstBlanc(c) || c == U'<' || c == U'>' || c == U'"' || c == 0x7F; }

}  // namespace

// Debut and Longueur count code points, like the edit's own positions, while Adresse is UTF-8.
// Links come out in text order and do not overlap.
std::vector<TLienDetecte> DetecterLiens(std::u32string_view t)
{
  std::vector<TLienDetecte> r;
  size_t i = 0;
  while (i < t.size()) {
    // An address starts a word: "xhttp://" is not one.
    bool LDebutMot = i == 0 || !(EstLettreAscii(t[i - 1]) || (t[i - 1] >= U'0' && t[i - 1] <= U'9') || t[i - 1] >= 0x80);
    size_t p = LDebutMot ? LongueurPrefixeLien(t, i) : 0;
    if (p == 0) {
      ++i;
      continue;
    }
    size_t f = i + p;
    while (f < t.size() && !FinLien(t[f]))
      ++f;
    // Punctuation that closes a sentence is not part of the address.
    while (f > i + p && std::u32string_view(U".,;:!?)]}'").find(t[f - 1]) != std::u32string_view::npos)
      --f;
    // Trimming stops at the end of the prefix, so a prefix followed by nothing but punctuation is
    // no link.
    if (f > i + p)
      r.push_back({static_cast<int>(i), static_cast<int>(f - i), VersUtf8(t.substr(i, f - i))});
    i = std::max(f, i + 1);
  }
  return r;
}

// Finds the nearest word start strictly before or after the position, without leaving its line;
// failing that, the line's start or end. In "un deux" the starts are 0 and 3: from 3, left gives 0
// and right gives 7, the end. If ICU provides no iterator, the line's ends are what remains.
int TCustomRichEdit::ChercherCoupureMot(TSensCoupureMot ASens, int APosition) const
{
  const std::u32string& t = Texte();
  const size_t p = static_cast<size_t>(std::clamp(APosition, 0, static_cast<int>(t.size())));
  size_t LDebutLigne = p;
  while (LDebutLigne > 0 && t[LDebutLigne - 1] != U'\n')
    --LDebutLigne;
  size_t LFinLigne = t.find(U'\n', p);
  if (LFinLigne == std::u32string::npos)
    LFinLigne = t.size();
  // The starts of the line's words: ICU's boundaries not followed by white space.
  std::vector<size_t> LDebuts;
  if (LFinLigne > LDebutLigne) {
    std::u32string_view LLigne = std::u32string_view(t).substr(LDebutLigne, LFinLigne - LDebutLigne);
    icu::UnicodeString u =
      icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(LLigne.data()), static_cast<int32_t>(LLigne.size()));
    UErrorCode LStatut = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> LMots(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), LStatut));
    if (U_SUCCESS(LStatut) && LMots) {
      LMots->setText(u);
      for (int32_t b = LMots->first(); b != icu::BreakIterator::DONE; b = LMots->next()) {
        // ICU counts UTF-16 units and the text code points: after one character outside the basic
        // plane, boundary 2 is position 1.
        size_t c = LDebutLigne + static_cast<size_t>(u.countChar32(0, b));
        if (c < LFinLigne && !EstBlanc(t[c]))
          LDebuts.push_back(c);
      }
    }
  }
  if (ASens == scmMotAGauche) {
    auto it = std::lower_bound(LDebuts.begin(), LDebuts.end(), p);
    return static_cast<int>(it == LDebuts.begin() ? LDebutLigne : *(it - 1));
  }
  auto it = std::upper_bound(LDebuts.begin(), LDebuts.end(), p);
  return static_cast<int>(it == LDebuts.end() ? LFinLigne : *it);
}

void TCustomRichEdit::SetEnableURLs(bool A)
{
  if (A == FEnableURLs)
    return;
  FEnableURLs = A;
  FLiensAJour = false;
  Invalidate();
}

// Rebuilds the list on the first query after a change. References and pointers into it, such as
// the one LienEn returns, hold only until the next rebuild.
const std::vector<TLienDetecte>& TCustomRichEdit::LiensDetectes() const
{
  if (!FLiensAJour) {
    FLiens = FEnableURLs ? DetecterLiens(Texte()) : std::vector<TLienDetecte>{};
    FLiensAJour = true;
  }
  return FLiens;
}

// The end is exclusive: a link at 5 with length 14 covers positions 5 to 18.
const TLienDetecte* TCustomRichEdit::LienEn(int APosition) const
{
  for (const TLienDetecte& l : LiensDetectes())
    if (APosition >= l.Debut && APosition < l.Debut + l.Longueur)
      return &l;
  return nullptr;
}

void TCustomRichEdit::TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux)
{
  TCustomMemo::TexteRemplace(ADebut, AAnciens, ANouveaux);
  FLiensAJour = false;
  // The pressed link is remembered by its position, which means nothing once the text has changed.
  FLienPresse = -1;
}

// Changes a copy used for display, not the text's own attributes. A colour set on the text is
// kept, and the underline is added in any case.
TAttributsTexte TCustomRichEdit::AttributsAffiches(size_t APosition) const
{
  TAttributsTexte a = TCustomMemo::AttributsAffiches(APosition);
  if (FEnableURLs && LienEn(static_cast<int>(APosition))) {
    if (a.Couleur == clDefault)
      a.Couleur = clBlue;
    a.Style.Inclure(fsUnderline);
  }
  return a;
}

// Remembers where the pressed link starts, for MouseUp to compare. A press with Shift or a double
// click is left to the edit, and any earlier press is forgotten.
void TCustomRichEdit::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  FLienPresse = -1;
  if (FEnableURLs && AButton == mbLeft && !AShift.Contient(ssShift) && !AShift.Contient(ssDouble)) {
    const TLienDetecte* l = LienEn(CaractereDepuisPoint({X, Y}));
    if (l)
      FLienPresse = l->Debut;
  }
  TCustomMemo::MouseDown(AButton, AShift, X, Y);
}

void TCustomRichEdit::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TCustomMemo::MouseUp(AButton, AShift, X, Y);
  if (AButton != mbLeft || FLienPresse < 0)
    return;
  const int LPresse = FLienPresse;
  // Forgotten before OnLinkClick runs, so the handler finds no press pending.
  FLienPresse = -1;
  // A press that became a selection is no click.
  if (GetSelLength() != 0)
    return;
  const TLienDetecte* l = LienEn(CaractereDepuisPoint({X, Y}));
  // Press and release must fall on the same link. The handler gets a copy of the address, since it
  // may edit the text and have the list that holds the original rebuilt.
  if (l && l->Debut == LPresse && OnLinkClick)
    OnLinkClick(this, std::string(l->Adresse));
}
