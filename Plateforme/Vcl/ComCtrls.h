#pragma once
// Page control and its pages, tool bar and its buttons, track bar, and the rich edit (the
// multi-line edit with character attributes).

#include <vector>

#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/StdCtrls.h"

class TPageControl;
class TMenuItem;
class TMenu;

class TTabSheet : public TWinControl
{
  VN_CLASSE(TTabSheet, TWinControl)
public:
  explicit TTabSheet(TComponent* AOwner = nullptr);
  TPageControl* GetPageControl() const { return FPageControl; }
  void SetPageControl(TPageControl* A);
  int GetPageIndex() const;
  bool GetTabVisible() const { return FTabVisible; }
  void SetTabVisible(bool A);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int A) { FImageIndex = A; }
  void BeforeDestruction() override;

private:
  friend class TPageControl;
  TPageControl* FPageControl = nullptr;  // weak
  bool FTabVisible = true;
  int FImageIndex = -1;
};

using TTabChangingEvent = TDelegue<void(TObject*, bool&)>;

class TPageControl : public TWinControl
{
  VN_CLASSE(TPageControl, TWinControl)
public:
  explicit TPageControl(TComponent* AOwner = nullptr);
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* Pages(int AIndex) const { return FPages.at(static_cast<size_t>(AIndex)); }
  TTabSheet* GetActivePage() const { return FActivePage; }
  // Changes the page without OnChanging / OnChange (as the program does).
  void SetActivePage(TTabSheet* APage);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int A);
  // The next visible page, as Ctrl+Tab does: OnChanging may refuse, OnChange follows.
  void SelectNextPage(bool AEnAvant);
  // A click on a tab: the same, for one page.
  bool ChoisirPage(TTabSheet* APage);
  int GetTabHeight() const { return FTabHeight; }
  void SetTabHeight(int A)
  {
    FTabHeight = A;
    Realign();
    Invalidate();
  }
  TRect TabRect(int AIndex);
  int IndexOfTabAt(int X, int Y);
  void AdjustClientRect(TRect& ARect) const override;

  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

protected:
  void Paint() override;

private:
  friend class TTabSheet;
  void InsererPage(TTabSheet* APage);
  void RetirerPage(TTabSheet* APage);
  std::vector<TTabSheet*> FPages;  // weak
  TTabSheet* FActivePage = nullptr;  // weak
  int FTabHeight = 22;
};

enum TToolButtonStyle : uint8_t { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// Custom drawing of a tool bar: what is drawn, when, in which state, and what the default drawing
// then leaves out.
enum TCustomDrawTarget : uint8_t { dtControl, dtItem, dtSubItem };
enum TCustomDrawStage : uint8_t { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
VN_ENUMERATION(TCustomDrawStateElement, cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault, cdsHot, cdsMarked,
               cdsIndeterminate);
using TCustomDrawState = TEnsemble<TCustomDrawStateElement>;
VN_ENUMERATION(TTBCustomDrawFlag, tbNoEdges, tbHiliteHotTrack, tbNoOffset, tbNoMark, tbNoEtchedEffect);
using TTBCustomDrawFlags = TEnsemble<TTBCustomDrawFlag>;

class TToolButton : public TGraphicControl
{
  VN_CLASSE(TToolButton, TGraphicControl)
public:
  explicit TToolButton(TComponent* AOwner = nullptr);
  TToolButtonStyle GetStyle() const { return FStyle; }
  void SetStyle(TToolButtonStyle A);
  bool GetDown() const { return FDown; }
  void SetDown(bool A);
  bool GetGrouped() const { return FGrouped; }
  void SetGrouped(bool A) { FGrouped = A; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int A)
  {
    FImageIndex = A;
    Invalidate();
  }
  TMenuItem* GetMenuItem() const { return FMenuItem; }
  void SetMenuItem(TMenuItem* A);
  // Reads the caption, enabling, visibility and picture of its menu item again.
  void SuivreMenuItem();
  // Under the mouse; pressed by the left button, or its menu dropped down.
  bool GetHot() const { return FHot; }
  bool GetPresse() const { return FPresse || FMenuOuvert; }
  // Its menu item's sub-items are dropped down (the bar's displayer sets it).
  bool GetMenuOuvert() const { return FMenuOuvert; }
  void SetMenuOuvert(bool A);
  // The state the custom drawing of its bar is told.
  TCustomDrawState EtatDessin() const;
  void Click() override;
  void ActionModifiee(TBasicAction* AAction) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;

private:
  TToolButtonStyle FStyle = tbsButton;
  bool FDown = false, FGrouped = false;
  bool FHot = false, FPresse = false, FMenuOuvert = false;
  int FImageIndex = -1;
  TMenuItem* FMenuItem = nullptr;  // weak, free-notified
};

// Lays its buttons out from the left, wrapping when asked; also a menu bar when given a menu.
class TToolBar : public TCustomControl
{
  VN_CLASSE(TToolBar, TCustomControl)
public:
  explicit TToolBar(TComponent* AOwner = nullptr);
  int GetButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int A)
  {
    FButtonWidth = A;
    Realign();
  }
  int GetButtonHeight() const { return FButtonHeight; }
  void SetButtonHeight(int A)
  {
    FButtonHeight = A;
    Realign();
  }
  bool GetWrapable() const { return FWrapable; }
  void SetWrapable(bool A)
  {
    FWrapable = A;
    Realign();
  }
  bool GetShowCaptions() const { return FShowCaptions; }
  void SetShowCaptions(bool A)
  {
    FShowCaptions = A;
    Invalidate();
  }
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* A);
  // A one-pixel frame around the bar, clNone for none (the default); redraws only on a change.
  TColor GetBorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor A);
  int ButtonCount() const;
  TToolButton* Buttons(int AIndex) const;
  // One button per top-level item of the menu (a menu bar); nil removes them. The buttons
  // follow the menu's changes: items added or removed, captions, enabling, visibility.
  void SetMenu(TMenu* AMenu);
  TMenu* GetMenu() const { return FMenu; }

  // The menu bar: the buttons of the top-level items, in the menu's order.
  int MenuButtonCount() const { return static_cast<int>(FBoutonsMenu.size()); }
  TToolButton* MenuButtons(int AIndex) const { return FBoutonsMenu.at(static_cast<size_t>(AIndex)); }
  int IndexBoutonMenu(const TToolButton* AButton) const;
  // The menu button under a screen point, -1 when none.
  int BoutonMenuEn(TPoint AEcran) const;
  // Whether the button's item can be chosen from the bar: shown and enabled.
  bool BoutonMenuActif(int AIndex) const;
  // Active, and its item has shown sub-items: a menu drops down from it.
  bool BoutonMenuDeroulant(int AIndex) const;
  // The next menu button after AIndex in ASens (+1, -1) that drops a menu down, wrapping; -1
  // when none (the arrows of an open menu and F10 move among these).
  int BoutonMenuSuivant(int AIndex, int ASens) const;
  // The active menu button whose caption marks that letter with "&", else whose caption marking
  // none begins with it; -1 when none.
  int BoutonMenuAccelerateur(char32_t ALettre) const;
  // The button's menu dropped down (its item's sub-items, by the displayer; AClavier: opened
  // from the keyboard, its first item selected), or its item clicked when it has no sub-item.
  // Returns once the menu closed.
  void OuvrirMenu(int AIndex, bool AClavier);
  // Who drops a bar's menu down (set by the skinned toolkit); nil: the item is clicked.
  using TAfficheurMenu = void (*)(TToolBar* ABarre, int AIndex, bool AClavier);
  static void DefinirAfficheurMenu(TAfficheurMenu A);

  // Custom drawing: when IsCustomDrawn answers true for a target and stage, CustomDraw paints
  // the bar (its answer: whether the default painting follows) and CustomDrawButton each button
  // on the button's canvas (its answer: whether the image is then drawn; the face and caption
  // are the custom drawing's). Nothing is custom drawn here.
  virtual bool IsCustomDrawn(TCustomDrawTarget ATarget, TCustomDrawStage AStage) { return false; }
  virtual bool CustomDraw(TCanvas& ACanvas, const TRect& ARect, TCustomDrawStage AStage) { return true; }
  virtual bool CustomDrawButton(TToolButton* AButton, TCanvas& ACanvas, TCustomDrawState AState, TCustomDrawStage AStage,
                                TTBCustomDrawFlags& AFlags)
  {
    return true;
  }

  // Alt and a letter (CM_DIALOGCHAR) and F10 (CM_OUVRIRBARREMENUS) drop a menu of the bar down.
  void WndProc(TMessage& AMessage) override;
  void BeforeDestruction() override;

protected:
  void Paint() override;
  void AlignControls(TControl* AControl, TRect& ARect) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void CreerBoutonsMenu();
  void LibererBoutonsMenu();
  void MenuChange(TObject* ASender);
  int FButtonWidth = 23, FButtonHeight = 22;
  bool FWrapable = true, FShowCaptions = false;
  TCustomImageList* FImages = nullptr;  // weak
  TMenu* FMenu = nullptr;  // weak
  TNotifyEvent FAncienOnChangeMenu;  // the menu's handler before the bar chained its own
  std::vector<TToolButton*> FBoutonsMenu;
  TColor FBorderColor = clNone;
};

enum TTrackBarOrientation : uint8_t { trHorizontal, trVertical };

class TTrackBar : public TWinControl
{
  VN_CLASSE(TTrackBar, TWinControl)
public:
  explicit TTrackBar(TComponent* AOwner = nullptr);
  int GetMin() const { return FMin; }
  int GetMax() const { return FMax; }
  int GetPosition() const { return FPosition; }
  void SetMin(int A) { SetParams(FPosition, A, std::max(A, FMax)); }
  void SetMax(int A) { SetParams(FPosition, std::min(FMin, A), A); }
  // Kept within Min .. Max; OnChange when it moves.
  void SetPosition(int A) { SetParams(A, FMin, FMax); }
  void SetParams(int APosition, int AMin, int AMax);
  int GetFrequency() const { return FFrequency; }
  void SetFrequency(int A)
  {
    FFrequency = std::max(1, A);
    Invalidate();
  }
  int GetLineSize() const { return FLineSize; }
  void SetLineSize(int A) { FLineSize = A; }
  int GetPageSize() const { return FPageSize; }
  void SetPageSize(int A) { FPageSize = A; }
  TTrackBarOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation A)
  {
    FOrientation = A;
    Invalidate();
  }
  int PositionDepuisPoint(int X, int Y) const;
  TNotifyEvent OnChange;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;

protected:
  void Paint() override;

private:
  int FMin = 0, FMax = 10, FPosition = 0, FFrequency = 1, FLineSize = 1, FPageSize = 2;
  TTrackBarOrientation FOrientation = trHorizontal;
};

// The two word-break queries of the rich edit.
enum TSensCoupureMot : uint8_t {
  scmMotAGauche,  // start of the word before the position (of the word it is in)
  scmMotADroite  // start of the next word, or the end of the line
};

// An address the rich edit detected in its text: [Debut, Debut + Longueur) in code points.
struct TLienDetecte
{
  int Debut = 0, Longueur = 0;
  std::string Adresse;
  friend bool operator==(const TLienDetecte&, const TLienDetecte&) = default;
};
using TLinkClickEvent = TDelegue<void(TObject*, const std::string&)>;

class TCustomRichEdit : public TCustomMemo
{
  VN_CLASSE(TCustomRichEdit, TCustomMemo)
public:
  explicit TCustomRichEdit(TComponent* AOwner = nullptr) : TCustomMemo(AOwner) {}
  // The attributes of the selection (those of its first character).
  TAttributsTexte GetSelAttributes() const { return Attributs(GetSelStart()); }
  void SetSelAttributes(const TAttributsTexte& A) { DefinirAttributs(GetSelStart(), GetSelLength(), A); }

  // Word breaks as ICU's word break iterator finds them (the root locale's rules); a line feed
  // always ends a word. Positions in code points.
  int ChercherCoupureMot(TSensCoupureMot ASens, int APosition) const;

  // Addresses in the text ("scheme://...", "mailto:", "www.") are shown as links, and a click
  // on one (left button, nothing selected) fires OnLinkClick with the address as typed.
  bool GetEnableURLs() const { return FEnableURLs; }
  void SetEnableURLs(bool A);
  const std::vector<TLienDetecte>& LiensDetectes() const;
  // The link covering a position; nil for none.
  const TLienDetecte* LienEn(int APosition) const;
  TLinkClickEvent OnLinkClick;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

protected:
  void TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux) override;
  TAttributsTexte AttributsAffiches(size_t APosition) const override;

private:
  bool FEnableURLs = false;
  mutable bool FLiensAJour = false;
  mutable std::vector<TLienDetecte> FLiens;
  int FLienPresse = -1;  // start of the link the left button went down on
};

// The links of a text (code points), as the rich edit detects them.
std::vector<TLienDetecte> DetecterLiens(std::u32string_view ATexte);

class TRichEdit : public TCustomRichEdit
{
  VN_CLASSE(TRichEdit, TCustomRichEdit)
public:
  explicit TRichEdit(TComponent* AOwner = nullptr) : TCustomRichEdit(AOwner) {}
};
