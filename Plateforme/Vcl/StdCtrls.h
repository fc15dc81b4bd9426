#pragma once
// The standard controls that the skinned toolkit wraps: labels, buttons, check boxes and
// radio buttons, the single-line edit and the multi-line edit (caret, selection, undo,
// clipboard, password character, maximum length, read-only; the multi-line edit also keeps
// character attributes such as the marks of the spelling checker), scroll bars, list box and
// combo box bases, group boxes.
//
// Texts are UTF-8; positions and lengths (SelStart, SelLength, MaxLength) count code points,
// and the multi-line edit ends its lines with a single line feed.

#include <string>
#include <vector>

#include "Plateforme/Vcl/Controls.h"

enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl
{
  VN_CLASSE(TCustomLabel, TGraphicControl)
public:
  explicit TCustomLabel(TComponent* AOwner = nullptr);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment A);
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout A);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool A);
  bool GetAutoSize() const override { return FAutoSize; }
  void SetAutoSize(bool A) override;
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool A);
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool A);
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* A);
  // The DrawText flags the label paints with.
  uint32_t FormatTexte() const;
  // Fits the label to its text (AutoSize).
  void AdjustBounds();

protected:
  void Paint() override;
  void CMTextChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false, FAutoSize = true, FTransparent = true, FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;  // weak, free-notified
};

class TLabel : public TCustomLabel
{
  VN_CLASSE(TLabel, TCustomLabel)
public:
  explicit TLabel(TComponent* AOwner = nullptr) : TCustomLabel(AOwner) {}
};

class TButtonControl : public TWinControl
{
  VN_CLASSE(TButtonControl, TWinControl)
public:
  explicit TButtonControl(TComponent* AOwner = nullptr);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool A)
  {
    FWordWrap = A;
    Invalidate();
  }

protected:
  bool FEnfonce = false;  // pressed by the mouse or the space bar
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyUp(WPARAM& AKey, TShiftState AShift) override;

private:
  bool FWordWrap = false;
};

class TPopupMenu;
enum TButtonStyle : uint8_t { bsPushButton, bsCommandLink, bsSplitButton };

class TButton : public TButtonControl
{
  VN_CLASSE(TButton, TButtonControl)
public:
  explicit TButton(TComponent* AOwner = nullptr);
  // Enter (Default) or Escape (Cancel) anywhere in the form clicks the button.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool A)
  {
    FDefault = A;
    Invalidate();
  }
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool A) { FCancel = A; }
  // Given to the form when clicked: a modal form then closes with it.
  int GetModalResult() const { return FModalResult; }
  void SetModalResult(int A) { FModalResult = A; }
  TButtonStyle GetStyle() const { return FStyle; }
  void SetStyle(TButtonStyle A)
  {
    FStyle = A;
    Invalidate();
  }
  // The menu of a split button's arrow (weak, free-notified).
  TPopupMenu* GetDropDownMenu() const { return FDropDownMenu; }
  void SetDropDownMenu(TPopupMenu* A);
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* A);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int A)
  {
    FImageIndex = A;
    Invalidate();
  }
  TNotifyEvent OnDropDownClick;
  void Click() override;

protected:
  void Paint() override;
  void WndProc(TMessage& AMessage) override;

private:
  void Notification(TComponent* AComponent, TOperation AOperation) override;
  bool FDefault = false, FCancel = false;
  int FModalResult = 0;
  TButtonStyle FStyle = bsPushButton;
  TPopupMenu* FDropDownMenu = nullptr;
  TCustomImageList* FImages = nullptr;
  int FImageIndex = -1;
};

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl
{
  VN_CLASSE(TCustomCheckBox, TButtonControl)
public:
  explicit TCustomCheckBox(TComponent* AOwner = nullptr);
  bool GetChecked() const { return FState == cbChecked; }
  void SetChecked(bool A) { SetState(A ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return FState; }
  void SetState(TCheckBoxState A);
  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool A) { FAllowGrayed = A; }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment A)
  {
    FAlignment = A;
    Invalidate();
  }
  // Unchecked, checked, then grayed when allowed.
  void Toggle();
  void Click() override;

protected:
  void Paint() override;

private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
  TAlignment FAlignment = taRightJustify;
};

class TCheckBox : public TCustomCheckBox
{
  VN_CLASSE(TCheckBox, TCustomCheckBox)
public:
  explicit TCheckBox(TComponent* AOwner = nullptr) : TCustomCheckBox(AOwner) {}
};

class TRadioButton : public TButtonControl
{
  VN_CLASSE(TRadioButton, TButtonControl)
public:
  explicit TRadioButton(TComponent* AOwner = nullptr);
  bool GetChecked() const { return FChecked; }
  // Checking one unchecks the radio buttons of the same parent.
  void SetChecked(bool A);
  void Click() override;

protected:
  void Paint() override;

private:
  bool FChecked = false;
};

// ---- Edits --------------------------------------------------------------------------------

enum TEditCharCase : uint8_t { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomEdit : public TWinControl
{
  VN_CLASSE(TCustomEdit, TWinControl)
public:
  explicit TCustomEdit(TComponent* AOwner = nullptr);

  int GetMaxLength() const { return FMaxLength; }
  // 0: no limit. A shorter limit leaves the text as it is (as on the platform).
  void SetMaxLength(int A) { FMaxLength = std::max(0, A); }
  char16_t GetPasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char16_t A);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool A);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle A);
  bool GetAutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool A) { FAutoSelect = A; }
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool A)
  {
    FHideSelection = A;
    Invalidate();
  }
  TEditCharCase GetCharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase A);
  TAlignment GetAlignment() const { return FAlignment; }
  // Of a single line narrower than the field.
  void SetAlignment(TAlignment A);
  const std::string& GetTextHint() const { return FTextHint; }
  void SetTextHint(const std::string& A)
  {
    FTextHint = A;
    Invalidate();
  }
  bool GetModified() const { return FModified; }
  void SetModified(bool A) { FModified = A; }
  int GetTextLength() const { return static_cast<int>(FTexte.size()); }

  int GetSelStart() const { return static_cast<int>(std::min(FAncre, FCaret)); }
  void SetSelStart(int A);
  int GetSelLength() const { return static_cast<int>(FAncre > FCaret ? FAncre - FCaret : FCaret - FAncre); }
  void SetSelLength(int A);
  // The caret position (the moving end of the selection).
  int GetCaret() const { return static_cast<int>(FCaret); }
  std::string GetSelText() const;
  // Replaces the selection as if typed (the maximum length applies, an undo step is kept).
  void SetSelText(const std::string& A);
  void SelectAll();
  void ClearSelection();
  void Clear();

  bool CanUndo() const { return !FAnnulations.empty(); }
  void Undo();
  void ClearUndo() { FAnnulations.clear(); }
  // While suspended, changes keep no undo step of their own (a pass that rewrites the text for
  // the program, not for the user); the calls nest.
  void SuspendreAnnulation() { ++FAnnulationSuspendue; }
  void ReprendreAnnulation()
  {
    if (FAnnulationSuspendue > 0)
      --FAnnulationSuspendue;
  }
  bool AnnulationSuspendue() const { return FAnnulationSuspendue > 0; }
  // The changes between the two calls are undone together; the calls nest.
  void DebuterGroupeAnnulation();
  void TerminerGroupeAnnulation();
  void CutToClipboard();
  void CopyToClipboard();
  // The clipboard's plain text replaces the selection, once CollageAccepte agreed.
  void PasteFromClipboard();

  // The character nearest to a point of the client area, and where a character is drawn.
  int CaractereDepuisPoint(TPoint APoint) { return static_cast<int>(PositionDepuisPoint(APoint.X, APoint.Y)); }
  TPoint PointDepuisCaractere(int APosition) { return PointDepuisPosition(static_cast<size_t>(std::max(0, APosition))); }

  TNotifyEvent OnChange;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void DblClick() override;

protected:
  virtual bool MultiLigne() const { return false; }
  // Told after characters [ADebut, ADebut + AAnciens) became ANouveaux ones.
  virtual void TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux) {}
  virtual void Change();
  // Told the plain text about to be pasted (line feeds as single line ends): a descendant may
  // change it, or insert it itself and answer false so that the edit pastes nothing.
  virtual bool CollageAccepte(std::string& ATexte) { return true; }
  void Paint() override;
  void FocusRecu() override;
  void FocusPerdu() override;
  void CMTextChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;

  // The text as code points, and the positions of the caret and of the selection's anchor.
  const std::u32string& Texte() const { return FTexte; }
  size_t Caret() const { return FCaret; }
  // Replaces [ADebut, AFin) by ATexte, with an undo step; false when nothing changed.
  bool Remplacer(size_t ADebut, size_t AFin, std::u32string ATexte, bool AFusionner = false);
  void DeplacerCaret(size_t APosition, bool AEtendre);
  // Lines: start of each (code points) — one for a single-line edit.
  // Visual lines: a multi-line edit that wraps breaks its long lines.
  virtual std::vector<size_t> DebutsLignes() const;
  std::vector<size_t> DebutsLignesLogiques() const;
  // End of a line: before its line feed, or at the next line's start for a wrapped line.
  size_t FinLigne(const std::vector<size_t>& ADebuts, size_t ALigne) const;
  int HauteurLigne();
  // The code point nearest to a point of the client area.
  size_t PositionDepuisPoint(int X, int Y);
  TPoint PointDepuisPosition(size_t APosition);
  // Where the text goes: inside the border; a skinned edit carves its button zone out of it.
  virtual TRect ZoneTexte() const;
  // Left of the text's first character (alignment and horizontal scroll).
  int DebutTexteX(const TRect& AZone);
  // What is shown for a run of the text (the password character hides it).
  std::string Affiche(size_t ADebut, size_t AFin) const;
  void RendreCaretVisible();
  void SynchroniserTexte();
  // The looks the single-line and the multi-line edits share.
  virtual void PeindreFondSaisie(TCanvas& ACanvas);
  void PeindreSelection(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte);
  void PeindreCaret(TCanvas& ACanvas, int X, int Y, int AHauteur);
  int FDecalageX = 0;  // horizontal scroll, pixels
  int FPremiereLigne = 0;  // vertical scroll, lines

private:
  struct TEtat
  {
    std::u32string Texte;
    size_t Ancre, Caret;
  };
  bool Modifiable() const { return !FReadOnly; }
  std::u32string Preparer(std::u32string ATexte) const;
  std::u32string FTexte;
  size_t FAncre = 0, FCaret = 0;
  std::vector<TEtat> FAnnulations;
  int FAnnulationSuspendue = 0;
  int FGroupeAnnulation = 0;
  bool FGroupeEntame = false;  // the open group already kept its undo step
  bool FDerniereSaisieFusionnable = false;
  bool FSynchronisation = false;
  int FMaxLength = 0;
  char16_t FPasswordChar = 0;
  char16_t FDemiCaractere = 0;
  bool FReadOnly = false, FAutoSelect = true, FHideSelection = true, FModified = false;
  TBorderStyle FBorderStyle = bsSingle;
  TEditCharCase FCharCase = ecNormal;
  TAlignment FAlignment = taLeftJustify;
  std::string FTextHint;
};

class TEdit : public TCustomEdit
{
  VN_CLASSE(TEdit, TCustomEdit)
public:
  explicit TEdit(TComponent* AOwner = nullptr) : TCustomEdit(AOwner) {}
};

// The line a run of characters may carry under it (the spelling checker's marks).
enum TTypeMarque : uint8_t { tmAucune, tmVague, tmPointillee };

// What a run of characters of a multi-line edit looks like (clDefault: the control's colour).
struct TAttributsTexte
{
  TColor Couleur = clDefault;
  TColor Fond = clNone;
  TFontStyles Style;
  bool MarqueOrthographe = false;  // the wavy red line of a misspelt word
  TTypeMarque Marque = tmAucune;  // when set, drawn instead of MarqueOrthographe's wave
  TColor CouleurMarque = clDefault;  // of Marque; clDefault: red
  // The line drawn under the run and its colour.
  TTypeMarque MarqueDessinee() const { return Marque != tmAucune ? Marque : (MarqueOrthographe ? tmVague : tmAucune); }
  TColor CouleurMarqueDessinee() const { return Marque != tmAucune && CouleurMarque != clDefault ? CouleurMarque : clRed; }
  friend bool operator==(const TAttributsTexte&, const TAttributsTexte&) = default;
};

class TCustomMemo : public TCustomEdit
{
  VN_CLASSE(TCustomMemo, TCustomEdit)
public:
  explicit TCustomMemo(TComponent* AOwner = nullptr);

  std::vector<std::string> GetLines() const;
  void SetLines(const std::vector<std::string>& ALignes);
  // Lines of the text (a wrapped line counts once).
  int LineCount() const;
  std::string Line(int AIndex) const;
  // Caret as (column, line).
  TPoint GetCaretPos() const;
  void SetCaretPos(TPoint A);
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool A) { FWantReturns = A; }
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool A) { FWantTabs = A; }
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool A)
  {
    FWordWrap = A;
    FDecalageX = 0;
    Invalidate();
  }
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle A) { FScrollBars = A; }
  int GetTopLine() const { return FPremiereLigne; }
  void SetTopLine(int A);

  // Character attributes: they move with the text as it is edited.
  void DefinirAttributs(int ADebut, int ALongueur, const TAttributsTexte& AAttributs);
  TAttributsTexte Attributs(int APosition) const;
  void MarquerOrthographe(int ADebut, int ALongueur, bool AMarque);
  // Sets the mark of the characters only (their colours and styles stay).
  void DefinirMarque(int ADebut, int ALongueur, TTypeMarque AMarque, TColor ACouleur = clDefault);
  // Removes every mark (MarqueOrthographe included), keeping colours and styles.
  void EffacerMarques();
  void EffacerAttributs();

  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

protected:
  bool MultiLigne() const override { return true; }
  std::vector<size_t> DebutsLignes() const override;
  void TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux) override;
  void Paint() override;
  // The attributes a character is painted with: its own, which a descendant may dress (links).
  virtual TAttributsTexte AttributsAffiches(size_t APosition) const { return Attributs(static_cast<int>(APosition)); }

private:
  std::vector<TAttributsTexte> FAttributs;  // one per code point
  bool FWantReturns = true, FWantTabs = false, FWordWrap = true;
  TScrollStyle FScrollBars = ssNone;
};

class TMemo : public TCustomMemo
{
  VN_CLASSE(TMemo, TCustomMemo)
public:
  explicit TMemo(TComponent* AOwner = nullptr) : TCustomMemo(AOwner) {}
};

// ---- Scroll bar, lists, group box -------------------------------------------------------

class TScrollBar : public TWinControl
{
  VN_CLASSE(TScrollBar, TWinControl)
public:
  explicit TScrollBar(TComponent* AOwner = nullptr);
  TScrollBarKind GetKind() const { return FKind; }
  void SetKind(TScrollBarKind A);
  int GetMin() const { return FMin; }
  int GetMax() const { return FMax; }
  int GetPosition() const { return FPosition; }
  int GetPageSize() const { return FPageSize; }
  void SetParams(int APosition, int AMin, int AMax);
  void SetMin(int A) { SetParams(FPosition, A, FMax); }
  void SetMax(int A) { SetParams(FPosition, FMin, A); }
  // Kept within Min .. Max - PageSize + 1; OnChange when it moves.
  void SetPosition(int A) { SetParams(A, FMin, FMax); }
  void SetPageSize(int A);
  int GetSmallChange() const { return FSmallChange; }
  void SetSmallChange(int A) { FSmallChange = A; }
  int GetLargeChange() const { return FLargeChange; }
  void SetLargeChange(int A) { FLargeChange = A; }
  // A scroll as the user makes it: OnScroll may change the position it leads to.
  void Scroll(TScrollCode ACode, int APosition = 0);

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseMove(TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  // The thumb's rectangle (client coordinates).
  TRect RectCurseur() const;

protected:
  void Paint() override;
  // The position moved: OnChange.
  virtual void Change();

private:
  int Longueur() const { return FKind == sbHorizontal ? GetWidth() : GetHeight(); }
  int Epaisseur() const { return FKind == sbHorizontal ? GetHeight() : GetWidth(); }
  TScrollBarKind FKind = sbHorizontal;
  int FMin = 0, FMax = 100, FPosition = 0, FPageSize = 0, FSmallChange = 1, FLargeChange = 1;
  int FGlisse = -1;  // offset of the mouse in the thumb while dragging, -1 when not
};

using TDrawItemEvent = TDelegue<void(TWinControl*, int, TRect, uint32_t)>;
enum TListBoxStyle : uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual };
// States of an item being drawn.
enum : uint32_t { odSelected = 0x0001, odDisabled = 0x0004, odFocused = 0x0010 };

class TCustomListBox : public TWinControl
{
  VN_CLASSE(TCustomListBox, TWinControl)
public:
  explicit TCustomListBox(TComponent* AOwner = nullptr);
  const std::vector<std::string>& GetItems() const { return FItems; }
  void SetItems(std::vector<std::string> A);
  int AddItem(const std::string& A);
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  int GetItemIndex() const { return FItemIndex; }
  // -1 for none; out of range is none.
  void SetItemIndex(int A);
  int GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(int A);
  int GetTopIndex() const { return FTopIndex; }
  void SetTopIndex(int A);
  TListBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TListBoxStyle A)
  {
    FStyle = A;
    Invalidate();
  }
  int ItemAtPos(TPoint APoint, bool AExistant) const;
  TRect ItemRect(int AIndex) const;
  TDrawItemEvent OnDrawItem;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

protected:
  void Paint() override;
  virtual void DrawItem(int AIndex, TRect ARect, uint32_t AEtat);

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1, FItemHeight = 16, FTopIndex = 0;
  TListBoxStyle FStyle = lbStandard;
};

class TListBox : public TCustomListBox
{
  VN_CLASSE(TListBox, TCustomListBox)
public:
  explicit TListBox(TComponent* AOwner = nullptr) : TCustomListBox(AOwner) {}
};

enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// The combo box as data and keyboard: the skinned toolkit shows its drop-down list.
class TCustomComboBox : public TWinControl
{
  VN_CLASSE(TCustomComboBox, TWinControl)
public:
  explicit TCustomComboBox(TComponent* AOwner = nullptr);
  const std::vector<std::string>& GetItems() const { return FItems; }
  void SetItems(std::vector<std::string> A);
  int AddItem(const std::string& A);
  int Count() const { return static_cast<int>(FItems.size()); }
  int GetItemIndex() const { return FItemIndex; }
  // Sets the text to the item (empty for -1); no OnChange, as on the platform.
  void SetItemIndex(int A);
  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle A)
  {
    FStyle = A;
    Invalidate();
  }
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int A) { FDropDownCount = A; }
  bool GetDroppedDown() const { return FDroppedDown; }
  virtual void SetDroppedDown(bool A);
  // The user picks an item: the text follows, then OnChange and OnSelect.
  void Choisir(int AIndex);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

protected:
  void Paint() override;

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1, FDropDownCount = 8;
  TComboBoxStyle FStyle = csDropDown;
  bool FDroppedDown = false;
};

class TComboBox : public TCustomComboBox
{
  VN_CLASSE(TComboBox, TCustomComboBox)
public:
  explicit TComboBox(TComponent* AOwner = nullptr) : TCustomComboBox(AOwner) {}
};

class TCustomGroupBox : public TCustomControl
{
  VN_CLASSE(TCustomGroupBox, TCustomControl)
public:
  explicit TCustomGroupBox(TComponent* AOwner = nullptr);
  // Below the caption and inside the frame.
  void AdjustClientRect(TRect& ARect) const override;

protected:
  void Paint() override;
};

class TGroupBox : public TCustomGroupBox
{
  VN_CLASSE(TGroupBox, TCustomGroupBox)
public:
  explicit TGroupBox(TComponent* AOwner = nullptr) : TCustomGroupBox(AOwner) {}
};

// The keys that move in a list (arrows, Home, End, pages), and where they lead from ACourant
// among ANombre items with APage items on a page; false for another key.
bool EstToucheDeListe(WPARAM AKey);
bool IndiceSelonTouche(WPARAM AKey, int ACourant, int ANombre, int APage, int& AIndice);

// UTF-8 and code points, for the controls that count characters.
std::u32string VersPointsCode(std::string_view ATexte);
std::string VersUtf8(std::u32string_view ATexte);
