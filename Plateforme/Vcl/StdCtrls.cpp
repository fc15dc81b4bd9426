/*
 * Implements the standard controls, which paint themselves on their canvas: labels, buttons, check
 * and radio buttons, edit fields, scroll bars, lists, combo boxes and group boxes. Edit fields
 * keep their text as code points in FTexte, so that one index is one character, and mirror it as
 * UTF-8 in the control's text. User edits go through Remplacer, which handles length limit, undo,
 * caret and notification, while text set by the program comes in through CMTextChanged and starts
 * afresh. TCustomMemo adds wrapped lines and a list of attributes that must stay as long as the
 * text. Key handlers set the key to 0 once it is used, and callers rely on that to stop.
 */
#include "Plateforme/Vcl/StdCtrls.h"

#include <algorithm>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/Menus.h"

// Decodes UTF-8 and never fails: what cannot be decoded becomes U+FFFD. The top bits of the lead
// byte give the length: for C3 A9, C3 announces two bytes and leaves 3, then (3 << 6) | 0x29 gives
// U+00E9.
std::u32string VersPointsCode(std::string_view s)
{
  std::u32string r;
  r.reserve(s.size());
  size_t i = 0, n = s.size();
  auto o = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < n) {
    unsigned char c = o(i);
    char32_t v;
    size_t l;
    if (c < 0x80) {
      v = c;
      l = 1;
    } else if ((c >> 5) == 6) {
      v = c & 0x1F;
      l = 2;
    } else if ((c >> 4) == 14) {
      v = c & 0x0F;
      l = 3;
    } else if ((c >> 3) == 30) {
      v = c & 0x07;
      l = 4;
    } else {
      r.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives a single U+FFFD for all its bytes, and
    // decoding stops there.
    if (i + l > n) {
      r.push_back(0xFFFD);
      break;
    }
    bool ok = true;
    for (size_t k = 1; k < l; ++k) {
      if ((o(i + k) >> 6) != 2) {
        ok = false;
        break;
      }
      v = (v << 6) | (o(i + k) & 0x3F);
    }
    // Only the lead byte is skipped, so the bytes after it are decoded again in their own right:
    // C3 41 gives U+FFFD and then "A".
    if (!ok) {
      r.push_back(0xFFFD);
      ++i;
      continue;
    }
    r.push_back(v);
    i += l;
  }
  return r;
}

// The reverse of VersPointsCode for well-formed text. Each range takes one byte more than the one
// before: U+20AC lies below 0x10000 and becomes E2 82 AC.
std::string VersUtf8(std::u32string_view t)
{
  std::string r;
  r.reserve(t.size());
  for (char32_t c : t) {
    if (c < 0x80)
      r += static_cast<char>(c);
    else if (c < 0x800) {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      r += static_cast<char>(0xE0 | (c >> 12));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      r += static_cast<char>(0xF0 | (c >> 18));
      r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

namespace
{
// Width in pixels of the first n characters. LargeursPrefixes gives running totals, one per
// character: with 7, 15, 20, n = 2 gives 15, and an n past the end gives the full 20.
int LargeurPrefixe(TCanvas& c, const std::string& ALigne, size_t n)
{
  if (n == 0 || ALigne.empty())
    return 0;
  std::vector<int> e;
  c.LargeursPrefixes(ALigne, e);
  return e.empty() ? 0 : e[std::min(n, e.size()) - 1];
}

// Decides where words end for Ctrl with the arrows and for the double click. Everything from
// U+00C0 up counts as a letter, so accented words stay whole, while a no-break space (U+00A0)
// separates.
bool EstMot(char32_t c) { return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0; }

}  // namespace

// ---- TCustomLabel -------------------------------------------------------------------------

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
  SetParentColor(true);
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment A)
{
  if (A != FAlignment) {
    FAlignment = A;
    Invalidate();
  }
}
void TCustomLabel::SetLayout(TTextLayout A)
{
  if (A != FLayout) {
    FLayout = A;
    Invalidate();
  }
}
void TCustomLabel::SetWordWrap(bool A)
{
  if (A != FWordWrap) {
    FWordWrap = A;
    AdjustBounds();
    Invalidate();
  }
}
void TCustomLabel::SetAutoSize(bool A)
{
  if (A != FAutoSize) {
    FAutoSize = A;
    AdjustBounds();
  }
}
void TCustomLabel::SetTransparent(bool A)
{
  if (A != FTransparent) {
    FTransparent = A;
    Invalidate();
  }
}
void TCustomLabel::SetShowAccelChar(bool A)
{
  if (A != FShowAccelChar) {
    FShowAccelChar = A;
    AdjustBounds();
    Invalidate();
  }
}

void TCustomLabel::SetFocusControl(TWinControl* A) { ChangerReference(FFocusControl, A); }

// The pointer does not own the control, so it must be dropped when that control goes, or it would
// dangle.
void TCustomLabel::Notification(TComponent* AComponent, TOperation AOperation)
{
  TGraphicControl::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FFocusControl)
    FFocusControl = nullptr;
}

// Shared by AdjustBounds and Paint, so that the text is measured with the same flags it is drawn
// with. DrawText honours vertical centring and bottom alignment only together with DT_SINGLELINE,
// hence the pair; a wrapped label gets neither.
uint32_t TCustomLabel::FormatTexte() const
{
  uint32_t f = DT_EXPANDTABS;
  f |= FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  if (FWordWrap)
    f |= DT_WORDBREAK;
  else if (FLayout != tlTop)
    f |= DT_SINGLELINE | (FLayout == tlCenter ? DT_VCENTER : DT_BOTTOM);
  if (!FShowAccelChar)
    f |= DT_NOPREFIX;
  return f;
}

void TCustomLabel::AdjustBounds()
{
  if (!FAutoSize)
    return;
  TCanvas& c = Canvas();
  TRect r = Rect(0, 0, FWordWrap ? GetWidth() : 0, 0);
  // An empty caption is measured as one space, so the label keeps the height of a line instead of
  // shrinking to nothing.
  std::string t = GetCaption().empty() ? std::string(" ") : GetCaption();
  c.DrawText(t, r, FormatTexte() | DT_CALCRECT);
  // Right-aligned text keeps its right edge: a label at left 100 and 65 wide whose text measures
  // 40 moves to left 125, and still ends at 165. With word wrap the width is given and only the
  // height follows the text.
  int x = GetLeft();
  if (FAlignment == taRightJustify && !FWordWrap)
    x = GetLeft() + GetWidth() - r.Width();
  SetBounds(x, GetTop(), FWordWrap ? GetWidth() : r.Width(), r.Height());
}

void TCustomLabel::CMTextChanged(TMessage& AMessage)
{
  TGraphicControl::CMTextChanged(AMessage);
  AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& AMessage)
{
  TGraphicControl::CMFontChanged(AMessage);
  AdjustBounds();
}

void TCustomLabel::Paint()
{
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  if (!FTransparent) {
    c.Brush().SetColor(GetColor());
    c.FillRect(r);
  }
  // The text is drawn without a background of its own, so that a transparent label shows what lies
  // beneath.
  c.Brush().SetStyle(bsClear);
  if (!EnabledEffectif())
    c.Font().SetColor(clGrayText);
  c.DrawText(GetCaption(), r, FormatTexte());
}

// ---- Buttons ------------------------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TButtonControl::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbLeft) {
    FEnfonce = true;
    Invalidate();
  }
}

void TButtonControl::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (AButton == mbLeft && FEnfonce) {
    FEnfonce = false;
    Invalidate();
  }
  TWinControl::MouseUp(AButton, AShift, X, Y);
}

// Space only presses the button down; the click comes with the release in KeyUp. Return clicks at
// once, and only on a TButton, not on check boxes or radio buttons. The key is cleared before
// Click because a handler may free the form and this button with it.
void TButtonControl::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyDown(AKey, AShift);
  if (AKey == VK_SPACE) {
    FEnfonce = true;
    Invalidate();
    AKey = 0;
  } else if (AKey == VK_RETURN && dynamic_cast<TButton*>(this)) {
    AKey = 0;
    Click();
  }
}

void TButtonControl::KeyUp(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyUp(AKey, AShift);
  // FEnfonce is required so that a Space pressed in another control and released here does not
  // click.
  if (AKey == VK_SPACE && FEnfonce) {
    FEnfonce = false;
    Invalidate();
    AKey = 0;
    Click();
  }
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDropDownMenu(TPopupMenu* A) { ChangerReference(FDropDownMenu, A); }

void TButton::SetImages(TCustomImageList* A)
{
  if (ChangerReference(FImages, A))
    Invalidate();
}

void TButton::Notification(TComponent* AComponent, TOperation AOperation)
{
  TButtonControl::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  if (AComponent == static_cast<TComponent*>(FDropDownMenu))
    FDropDownMenu = nullptr;
  if (AComponent == FImages)
    FImages = nullptr;
}

void TButton::Click()
{
  // The form may be freed by the handler: its result is given first.
  if (FModalResult != mrNone)
    if (TCustomForm* f = ParentForm())
      f->SetModalResult(FModalResult);
  TButtonControl::Click();
}

void TButton::WndProc(TMessage& AMessage)
{
  // A form offers Return and Escape to its controls through CM_DIALOGKEY, so the default and
  // cancel buttons answer without having the focus. Result is set before Click, since the click
  // may end the life of the form.
  if (AMessage.Msg == CM_DIALOGKEY && ((AMessage.WParam == VK_RETURN && FDefault) || (AMessage.WParam == VK_ESCAPE && FCancel)) &&
      EnabledEffectif() && Showing()) {
    AMessage.Result = 1;
    Click();
    return;
  }
  TButtonControl::WndProc(AMessage);
}

void TButton::Paint()
{
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  c.Brush().SetColor(clBtnFace);
  c.FillRect(r);
  // The extra frame takes one pixel on each side, and the 3D edge is then drawn inside it.
  if (FDefault || Focused()) {
    c.Brush().SetColor(clWindowFrame);
    c.FrameRect(r);
    r.Inflate(-1, -1);
  }
  // Swapping the light and dark edges makes the button look sunken; the caption moves by one pixel
  // with it.
  if (FEnfonce)
    DessinerCadre3D(c, r, clBtnShadow, clBtnHighlight);
  else
    DessinerCadre3D(c, r, clBtnHighlight, cl3DDkShadow);
  c.Brush().SetStyle(bsClear);
  if (!EnabledEffectif())
    c.Font().SetColor(clGrayText);
  TRect t = r;
  if (FEnfonce)
    t.Offset(1, 1);
  c.DrawText(GetCaption(), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
  SetBounds(0, 0, 97, 17);
  SetParentColor(true);
}

// A change made by the program fires OnClick as well. TControl::Click is called by name because
// the check box's own Click toggles the state and would come back here.
void TCustomCheckBox::SetState(TCheckBoxState A)
{
  if (A == FState)
    return;
  FState = A;
  Invalidate();
  TControl::Click();
}

// Goes from unchecked to checked to grayed and back to unchecked; without FAllowGrayed the grayed
// step is left out. A box that is grayed by the program still leaves that state at the next click.
void TCustomCheckBox::Toggle()
{
  switch (FState) {
    case cbUnchecked: SetState(cbChecked); break;
    case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
    default: SetState(cbUnchecked); break;
  }
}

// The state change itself fires OnClick, as on the platform.
void TCustomCheckBox::Click() { Toggle(); }

void TCustomCheckBox::Paint()
{
  TCanvas& c = Canvas();
  // The box is 13 pixels, scaled to the screen's DPI. In a control 17 high it starts at (17 - 13)
  // / 2 = 2. taRightJustify puts the text to the right, which means the box on the left.
  int t = AdapterAuDPI(13);
  int y = (GetHeight() - t) / 2;
  TRect b = FAlignment == taRightJustify ? Bounds(0, y, t, t) : Bounds(GetWidth() - t, y, t, t);
  c.Brush().SetColor(EnabledEffectif() ? clWindow : clBtnFace);
  c.FillRect(b);
  DessinerCadre3D(c, b, clBtnShadow, clBtnHighlight);
  if (FState != cbUnchecked) {
    c.Pen().SetColor(FState == cbGrayed ? clGrayText : clWindowText);
    c.MoveTo(b.Left + 3, b.Top + t / 2);
    c.LineTo(b.Left + t / 2 - 1, b.Bottom - 4);
    c.LineTo(b.Right - 3, b.Top + 2);
  }
  c.Brush().SetStyle(bsClear);
  if (!EnabledEffectif())
    c.Font().SetColor(clGrayText);
  TRect r = FAlignment == taRightJustify ? Rect(t + 4, 0, GetWidth(), GetHeight()) : Rect(0, 0, GetWidth() - t - 4, GetHeight());
  c.DrawText(GetCaption(), r, DT_VCENTER | DT_SINGLELINE);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner)
{
  SetBounds(0, 0, 113, 17);
  SetParentColor(true);
}

// The group is made of the radio buttons with the same parent, so two independent groups need two
// parents. FChecked is stored first, and the siblings are unchecked before OnClick fires, so the
// handler finds one button checked. Being unchecked fires no click.
void TRadioButton::SetChecked(bool A)
{
  if (A == FChecked)
    return;
  FChecked = A;
  Invalidate();
  if (A) {
    if (TWinControl* p = GetParent())
      for (int i = 0; i < p->ControlCount(); ++i)
        if (auto* r = dynamic_cast<TRadioButton*>(p->Controls(i)); r && r != this)
          r->SetChecked(false);
    TControl::Click();
  }
}

void TRadioButton::Click() { SetChecked(true); }

void TRadioButton::Paint()
{
  TCanvas& c = Canvas();
  int t = AdapterAuDPI(13);
  int y = (GetHeight() - t) / 2;
  TRect b = Bounds(0, y, t, t);
  c.SetLissage(true);
  c.Brush().SetColor(clWindow);
  c.Pen().SetColor(clBtnShadow);
  c.Ellipse(b);
  if (FChecked) {
    c.Brush().SetColor(clWindowText);
    TRect p = b;
    // A quarter of the size is taken off each side: from 13 pixels, 3 on each side leave a dot of
    // 7.
    p.Inflate(-t / 4, -t / 4);
    c.Ellipse(p);
  }
  c.SetLissage(false);
  c.Brush().SetStyle(bsClear);
  TRect r = Rect(t + 4, 0, GetWidth(), GetHeight());
  c.DrawText(GetCaption(), r, DT_VCENTER | DT_SINGLELINE);
}

// ---- TCustomEdit --------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner)
{
  SetTabStop(true);
  SetColor(clWindow);
  SetCursor(crIBeam);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::SetPasswordChar(char16_t A)
{
  if (A != FPasswordChar) {
    FPasswordChar = A;
    Invalidate();
  }
}
void TCustomEdit::SetReadOnly(bool A)
{
  if (A != FReadOnly) {
    FReadOnly = A;
    Invalidate();
  }
}
void TCustomEdit::SetBorderStyle(TBorderStyle A)
{
  if (A != FBorderStyle) {
    FBorderStyle = A;
    Invalidate();
  }
}

void TCustomEdit::SetCharCase(TEditCharCase A)
{
  if (A == FCharCase)
    return;
  FCharCase = A;
  // The text already present is converted as if the program had set it. Going back to ecNormal
  // leaves the letters as they are, since their former case is not kept.
  if (A != ecNormal)
    SetText(VersUtf8(Preparer(FTexte)));
}

// Brings incoming text to the form kept in FTexte. In a multi-line field both "\r\n" and a lone
// "\r" become "\n", so line searches look for one character only. The case conversion works on
// UTF-8, hence the way there and back.
std::u32string TCustomEdit::Preparer(std::u32string t) const
{
  if (MultiLigne()) {
    std::u32string r;
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] == U'\r') {
        r += U'\n';
        if (i + 1 < t.size() && t[i + 1] == U'\n')
          ++i;
      } else {
        r += t[i];
      }
    }
    t.swap(r);
  }
  if (FCharCase != ecNormal) {
    std::string u = VersUtf8(t);
    t = VersPointsCode(FCharCase == ecUpperCase ? MajusculesInvariantes(u) : MinusculesInvariantes(u));
  }
  return t;
}

// Copies FTexte into the control's text after an edit. The flag tells CMTextChanged that the
// change comes from here; without it each keystroke would reset the caret and empty the undo list.
// It is lowered on an exception too, or later program changes would be ignored.
void TCustomEdit::SynchroniserTexte()
{
  FSynchronisation = true;
  try {
    SetText(VersUtf8(FTexte));
  } catch (...) {
    FSynchronisation = false;
    throw;
  }
  FSynchronisation = false;
}

void TCustomEdit::CMTextChanged(TMessage& AMessage)
{
  TWinControl::CMTextChanged(AMessage);
  if (FSynchronisation)
    return;
  // Set by the program: the whole text is new, the caret goes to the start.
  size_t LAncien = FTexte.size();
  FTexte = Preparer(VersPointsCode(GetText()));
  // Called once FTexte holds the new text, because the memo works out the length of its attributes
  // from it.
  TexteRemplace(0, LAncien, FTexte.size());
  FAncre = FCaret = 0;
  FDecalageX = 0;
  FPremiereLigne = 0;
  FAnnulations.clear();
  FDerniereSaisieFusionnable = false;
  FModified = false;
  // Preparer may have changed line ends or case, or bad bytes may have become U+FFFD; the
  // control's text is then rewritten to match FTexte.
  if (VersUtf8(FTexte) != GetText())
    SynchroniserTexte();
  Change();
}

void TCustomEdit::CMFontChanged(TMessage& AMessage)
{
  // Widths and line height depend on the font, so the scroll offsets are worked out again.
  TWinControl::CMFontChanged(AMessage);
  RendreCaretVisible();
}

void TCustomEdit::Change()
{
  if (OnChange)
    OnChange(this);
}

// Replaces the characters from ADebut up to but not including AFin, and places the caret after the
// new text. Out-of-range bounds are clamped. It does not ask whether the field may be modified:
// callers acting for the user check Modifiable first. False means that nothing was left to do.
// AFusionner lets this edit join the undo step of the previous one.
bool TCustomEdit::Remplacer(size_t ADebut, size_t AFin, std::u32string ATexte, bool AFusionner)
{
  ADebut = std::min(ADebut, FTexte.size());
  AFin = std::clamp(AFin, ADebut, FTexte.size());
  // Only the characters that remain count: with a text of 10, 3 of them replaced and a limit of
  // 12, 7 remain and 5 may come in. A text already over the limit takes nothing new but can still
  // be shortened.
  if (FMaxLength > 0) {
    size_t LReste = FTexte.size() - (AFin - ADebut);
    size_t LPermis = LReste >= static_cast<size_t>(FMaxLength) ? 0 : static_cast<size_t>(FMaxLength) - LReste;
    if (ATexte.size() > LPermis)
      ATexte.resize(LPermis);
  }
  if (AFin == ADebut && ATexte.empty())
    return false;
  // In an undo group the first edit takes the snapshot and the following ones rely on it, so one
  // Undo takes back the whole group.
  bool LGroupeEntame = FGroupeAnnulation > 0 && FGroupeEntame;
  // Characters typed in a row share the snapshot taken before the first. A selection breaks the
  // run, since replacing it is a step of its own.
  if (FAnnulationSuspendue == 0 && !LGroupeEntame && !(AFusionner && FDerniereSaisieFusionnable && FAncre == FCaret)) {
    FAnnulations.push_back({FTexte, FAncre, FCaret});
    // Each step holds a full copy of the text, so the list is limited to 100 and the oldest goes
    // first.
    if (FAnnulations.size() > 100)
      FAnnulations.erase(FAnnulations.begin());
  }
  if (FGroupeAnnulation > 0 && FAnnulationSuspendue == 0) {
    FGroupeEntame = true;
    // Keeps typing that follows the group from joining its undo step.
    AFusionner = false;
  }
  size_t n = ATexte.size();
  FTexte.replace(ADebut, AFin - ADebut, ATexte);
  // The order matters: FTexte first, then the attributes that depend on its length, then caret and
  // flags, and Change last, so that the handler sees a finished edit.
  TexteRemplace(ADebut, AFin - ADebut, n);
  FAncre = FCaret = ADebut + n;
  FDerniereSaisieFusionnable = AFusionner;
  FModified = true;
  SynchroniserTexte();
  RendreCaretVisible();
  Invalidate();
  Change();
  return true;
}

// Without AEtendre the anchor follows and the selection closes; with it the anchor stays and the
// selection grows or shrinks. The position is clamped to the end of the text, so callers may pass
// FCaret + 1. Any move ends the current run of typing, and the next character opens a new undo
// step.
void TCustomEdit::DeplacerCaret(size_t APosition, bool AEtendre)
{
  APosition = std::min(APosition, FTexte.size());
  FCaret = APosition;
  if (!AEtendre)
    FAncre = APosition;
  FDerniereSaisieFusionnable = false;
  RendreCaretVisible();
  Invalidate();
}

// Closes the selection, so a program sets the start first and then the length.
void TCustomEdit::SetSelStart(int A)
{
  size_t p = static_cast<size_t>(std::clamp(A, 0, GetTextLength()));
  DeplacerCaret(p, false);
}

void TCustomEdit::SetSelLength(int A)
{
  size_t d = std::min(FAncre, FCaret);
  FAncre = d;
  // Worked out in signed numbers, so that a negative length moves the caret back instead of
  // wrapping round to a huge position.
  long LFin = static_cast<long>(d) + A;
  FCaret = static_cast<size_t>(std::clamp(LFin, 0L, static_cast<long>(FTexte.size())));
  RendreCaretVisible();
  Invalidate();
}

std::string TCustomEdit::GetSelText() const
{
  size_t d = std::min(FAncre, FCaret), f = std::max(FAncre, FCaret);
  return VersUtf8(std::u32string_view(FTexte).substr(d, f - d));
}

// Writes even into a read-only field, since this is the program's way in. It passes through
// Remplacer, so the length limit and undo apply.
void TCustomEdit::SetSelText(const std::string& A)
{
  Remplacer(std::min(FAncre, FCaret), std::max(FAncre, FCaret), Preparer(VersPointsCode(A)));
}

// The caret goes to the end but the view is not scrolled to it, so the start of a long text stays
// in sight.
void TCustomEdit::SelectAll()
{
  FAncre = 0;
  FCaret = FTexte.size();
  Invalidate();
}

void TCustomEdit::ClearSelection()
{
  if (FAncre != FCaret)
    Remplacer(std::min(FAncre, FCaret), std::max(FAncre, FCaret), {});
}

void TCustomEdit::Clear() { SetText(""); }

// Puts back the last snapshot, which is then gone: nothing is kept to redo. The whole text counts
// as replaced for TexteRemplace, and the control still counts as modified.
void TCustomEdit::Undo()
{
  if (FAnnulations.empty())
    return;
  TEtat e = std::move(FAnnulations.back());
  FAnnulations.pop_back();
  size_t LAncien = FTexte.size();
  FTexte = std::move(e.Texte);
  TexteRemplace(0, LAncien, FTexte.size());
  FAncre = std::min(e.Ancre, FTexte.size());
  FCaret = std::min(e.Caret, FTexte.size());
  FDerniereSaisieFusionnable = false;
  FModified = true;
  SynchroniserTexte();
  RendreCaretVisible();
  Invalidate();
  Change();
}

// Groups may be nested: only the outermost call opens one, and only the matching last call to
// TerminerGroupeAnnulation closes it. The current run of typing is cut, so the group starts with
// its own snapshot.
void TCustomEdit::DebuterGroupeAnnulation()
{
  if (FGroupeAnnulation++ == 0) {
    FGroupeEntame = false;
    FDerniereSaisieFusionnable = false;
  }
}

void TCustomEdit::TerminerGroupeAnnulation()
{
  // An end without a beginning is ignored, so the counter never goes below zero.
  if (FGroupeAnnulation > 0 && --FGroupeAnnulation == 0)
    FGroupeEntame = false;
}

void TCustomEdit::CopyToClipboard()
{
  // A hidden text never leaves the control.
  if (FPasswordChar != 0 || FAncre == FCaret)
    return;
  (void)EcrireTextePressePapiers(GetSelText());
}

void TCustomEdit::CutToClipboard()
{
  // Tested before the copy, so that a read-only field does not touch the clipboard on Ctrl+X.
  if (FPasswordChar != 0 || FAncre == FCaret || !Modifiable())
    return;
  CopyToClipboard();
  ClearSelection();
}

void TCustomEdit::PasteFromClipboard()
{
  if (!Modifiable())
    return;
  std::u32string t = VersPointsCode(LireTextePressePapiers());
  if (!MultiLigne()) {
    // A single line takes the first line of what is pasted.
    size_t p = t.find_first_of(U"\r\n");
    if (p != std::u32string::npos)
      t.resize(p);
  }
  std::string LTexte = VersUtf8(Preparer(std::move(t)));
  // The control can refuse the text here, while nothing has been changed yet.
  if (!CollageAccepte(LTexte))
    return;
  Remplacer(std::min(FAncre, FCaret), std::max(FAncre, FCaret), Preparer(VersPointsCode(LTexte)));
}

bool TCustomEdit::VeutTouche(WPARAM AKey, TShiftState) const
{
  return AKey == VK_LEFT || AKey == VK_RIGHT || AKey == VK_HOME || AKey == VK_END;
}

// The base class comes first and may use up the key by setting it to 0. A "return" in the switch
// leaves the key for others, while a "break" leads to the end, where it is marked as used. So
// Delete in a read-only field is swallowed without effect.
void TCustomEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyDown(AKey, AShift);
  if (AKey == 0)
    return;
  bool LEtendre = AShift.Contient(ssShift), LCtrl = AShift.Contient(ssCtrl);
  size_t d = std::min(FAncre, FCaret), f = std::max(FAncre, FCaret);
  // Ctrl+Left: skips the separators before the caret, then the word. In "un deux" the end, 7,
  // leads to 3.
  auto LMotAvant = [&](size_t p) {
    while (p > 0 && !EstMot(FTexte[p - 1]))
      --p;
    while (p > 0 && EstMot(FTexte[p - 1]))
      --p;
    return p;
  };
  // Ctrl+Right goes the other way round, first the word and then the separators, and so stops
  // where the next word starts: in "un deux" 0 leads to 3.
  auto LMotApres = [&](size_t p) {
    while (p < FTexte.size() && EstMot(FTexte[p]))
      ++p;
    while (p < FTexte.size() && !EstMot(FTexte[p]))
      ++p;
    return p;
  };
  std::vector<size_t> LDebuts = DebutsLignes();
  auto LLigneDe = [&](size_t p) { return static_cast<size_t>(std::upper_bound(LDebuts.begin(), LDebuts.end(), p) - LDebuts.begin() - 1); };
  auto LFinLigne = [&](size_t l) { return FinLigne(LDebuts, l); };
  switch (AKey) {
    case VK_LEFT:
      // A plain arrow with a selection closes it on that side, without moving one character
      // further.
      if (!LEtendre && d != f && !LCtrl)
        DeplacerCaret(d, false);
      else
        DeplacerCaret(LCtrl ? LMotAvant(FCaret) : (FCaret > 0 ? FCaret - 1 : 0), LEtendre);
      break;
    case VK_RIGHT:
      if (!LEtendre && d != f && !LCtrl)
        DeplacerCaret(f, false);
      else
        DeplacerCaret(LCtrl ? LMotApres(FCaret) : FCaret + 1, LEtendre);
      break;
    case VK_HOME: DeplacerCaret(LCtrl ? 0 : LDebuts[LLigneDe(FCaret)], LEtendre); break;
    case VK_END: DeplacerCaret(LCtrl ? FTexte.size() : LFinLigne(LLigneDe(FCaret)), LEtendre); break;
    // Shift+Delete cuts, and Ctrl+Delete erases up to the start of the next word. The cut makes
    // its own checks, so it comes before the Modifiable test.
    case VK_DELETE:
      if (LEtendre)
        CutToClipboard();
      else if (!Modifiable())
        break;
      else if (d != f)
        Remplacer(d, f, {});
      else if (FCaret < FTexte.size())
        Remplacer(FCaret, LCtrl ? LMotApres(FCaret) : FCaret + 1, {});
      break;
    // The older clipboard keys: Ctrl+Insert copies, Shift+Insert pastes, and Insert alone is left
    // to others.
    case VK_INSERT:
      if (LCtrl)
        CopyToClipboard();
      else if (LEtendre)
        PasteFromClipboard();
      else
        return;
      break;
    default:
      if (!LCtrl)
        return;
      switch (AKey) {
        case 'A': SelectAll(); break;
        case 'C': CopyToClipboard(); break;
        case 'X': CutToClipboard(); break;
        case 'V': PasteFromClipboard(); break;
        case 'Z':
          if (Modifiable())
            Undo();
          break;
        default: return;
      }
  }
  AKey = 0;
}

void TCustomEdit::KeyPress(char16_t& AKey)
{
  TWinControl::KeyPress(AKey);
  if (AKey == 0)
    return;
  char16_t c = AKey;
  // From here on the character is used up, even when it is refused below.
  AKey = 0;
  if (c == VK_BACK) {
    if (!Modifiable())
      return;
    size_t d = std::min(FAncre, FCaret), f = std::max(FAncre, FCaret);
    if (d != f)
      Remplacer(d, f, {});
    else if (FCaret > 0)
      Remplacer(FCaret - 1, FCaret, {});
    return;
  }
  char32_t v;
  // Characters above U+FFFF arrive as two UTF-16 halves in two calls. The first is kept in
  // FDemiCaractere, and a second half with no first is dropped. D83D then DE00 give 0x10000 +
  // (0x3D << 10) + 0x200 = 0x1F600.
  if (c >= 0xD800 && c < 0xDC00) {
    FDemiCaractere = c;
    return;
  }
  if (c >= 0xDC00 && c < 0xE000) {
    if (!FDemiCaractere)
      return;
    v = 0x10000 + ((static_cast<char32_t>(FDemiCaractere) - 0xD800) << 10) + (c - 0xDC00);
    FDemiCaractere = 0;
  } else {
    FDemiCaractere = 0;
    v = c;
  }
  bool LLigne = MultiLigne() && c == u'\r';
  // Control characters are not text: only a multi-line field takes Return and Tab. Ctrl+C, for
  // instance, may also arrive here as a character and must not be inserted.
  if ((v < 0x20 && !LLigne && !(MultiLigne() && c == u'\t')) || v == 0x7F || !Modifiable())
    return;
  std::u32string t = LLigne ? std::u32string(1, U'\n') : Preparer(std::u32string(1, v));
  // A line break does not merge, neither with what was typed before nor with what follows, so Undo
  // goes back line by line at most.
  Remplacer(std::min(FAncre, FCaret), std::max(FAncre, FCaret), t, !LLigne);
}

size_t TCustomEdit::FinLigne(const std::vector<size_t>& ADebuts, size_t ALigne) const
{
  if (ALigne + 1 >= ADebuts.size())
    return FTexte.size();
  size_t LSuivante = ADebuts[ALigne + 1];
  // A line ended by a line feed stops before it; a wrapped one runs up to the next.
  return LSuivante > 0 && FTexte[LSuivante - 1] == U'\n' ? LSuivante - 1 : LSuivante;
}

// Here a line is what lies between line feeds; TCustomMemo has its own version, which adds the
// lines made by wrapping.
std::vector<size_t> TCustomEdit::DebutsLignes() const { return DebutsLignesLogiques(); }

// Holds at least the start 0, even for an empty text, so callers can use the first entry without a
// test. A final line feed opens one more, empty line: "ab\n" gives 0 and 3, and the caret can go
// there.
std::vector<size_t> TCustomEdit::DebutsLignesLogiques() const
{
  std::vector<size_t> r{0};
  if (MultiLigne())
    for (size_t i = 0; i < FTexte.size(); ++i)
      if (FTexte[i] == U'\n')
        r.push_back(i + 1);
  return r;
}

// At least 1, because callers divide by it.
int TCustomEdit::HauteurLigne() { return std::max(1, Canvas().GetTextMetrics().tmHeight); }

// The x coordinate where the text starts. Alignment counts only while a single line fits; a longer
// text scrolls from the left by FDecalageX. For a text of 40 in a zone of 100, centring adds 30,
// and right alignment starts 41 before the right edge, one pixel being left for the caret.
int TCustomEdit::DebutTexteX(const TRect& z)
{
  if (MultiLigne() || FAlignment == taLeftJustify)
    return z.Left - FDecalageX;
  int w = LargeurPrefixe(Canvas(), Affiche(0, FTexte.size()), FTexte.size());
  if (w >= z.Width())
    return z.Left - FDecalageX;
  return FAlignment == taRightJustify ? z.Right - w - 1 : z.Left + (z.Width() - w) / 2;
}

void TCustomEdit::SetAlignment(TAlignment A)
{
  if (A == FAlignment)
    return;
  FAlignment = A;
  Invalidate();
}

// The border takes one pixel when there is one, then a margin of 2 at the sides and 1 above and
// below. Drawing, hit testing and scrolling all use this rectangle and must agree on it.
TRect TCustomEdit::ZoneTexte() const
{
  TRect r = GetClientRect();
  int b = FBorderStyle == bsNone ? 0 : 1;
  r.Inflate(-(b + 2), -(b + 1));
  return r;
}

std::string TCustomEdit::Affiche(size_t ADebut, size_t AFin) const
{
  AFin = std::min(AFin, FTexte.size());
  if (ADebut >= AFin)
    return {};
  // One mask character for each hidden one, so that positions and measured widths still match
  // FTexte.
  if (FPasswordChar)
    return VersUtf8(std::u32string(AFin - ADebut, FPasswordChar));
  return VersUtf8(std::u32string_view(FTexte).substr(ADebut, AFin - ADebut));
}

// Gives the top left corner of the caret at a position, scrolling included, so the point may lie
// outside the visible zone. The position must not be past the end of the text.
TPoint TCustomEdit::PointDepuisPosition(size_t APosition)
{
  std::vector<size_t> LDebuts = DebutsLignes();
  size_t l = static_cast<size_t>(std::upper_bound(LDebuts.begin(), LDebuts.end(), APosition) - LDebuts.begin() - 1);
  TRect z = ZoneTexte();
  int h = HauteurLigne();
  int x = DebutTexteX(z) + LargeurPrefixe(Canvas(), Affiche(LDebuts[l], APosition), APosition - LDebuts[l]);
  int y = MultiLigne() ? z.Top + (static_cast<int>(l) - FPremiereLigne) * h : z.Top + (z.Height() - h) / 2;
  return {x, y};
}

size_t TCustomEdit::PositionDepuisPoint(int X, int Y)
{
  std::vector<size_t> LDebuts = DebutsLignes();
  TRect z = ZoneTexte();
  size_t l = 0;
  if (MultiLigne()) {
    int k = FPremiereLigne + (Y - z.Top) / HauteurLigne();
    // Division rounds towards zero, so a point just above the zone would fall on the first visible
    // line. Choosing the line before it lets a drag upwards scroll the text.
    if (Y < z.Top)
      k = FPremiereLigne - 1;
    l = static_cast<size_t>(std::clamp(k, 0, static_cast<int>(LDebuts.size()) - 1));
  }
  size_t LDebut = LDebuts[l];
  size_t LFin = FinLigne(LDebuts, l);
  std::string t = Affiche(LDebut, LFin);
  std::vector<int> e;
  if (!t.empty())
    Canvas().LargeursPrefixes(t, e);
  int x = X - DebutTexteX(z);
  int LAvant = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    // A click goes to the nearer edge of a character, so the middle is the limit: with running
    // widths 8 and 16, x = 3 gives position 0 and x = 5 gives position 1. Beyond the last middle,
    // the end of the line is returned.
    if (x < (LAvant + e[i] + 1) / 2)
      return LDebut + i;
    LAvant = e[i];
  }
  return LDebut + e.size();
}

// Adjusts the scroll offsets just enough to bring the caret into view; repainting is left to the
// caller.
void TCustomEdit::RendreCaretVisible()
{
  if (GetWidth() <= 0)
    return;
  std::vector<size_t> LDebuts = DebutsLignes();
  size_t l = static_cast<size_t>(std::upper_bound(LDebuts.begin(), LDebuts.end(), FCaret) - LDebuts.begin() - 1);
  TRect z = ZoneTexte();
  int px = LargeurPrefixe(Canvas(), Affiche(LDebuts[l], FCaret), FCaret - LDebuts[l]);
  int w = std::max(1, z.Width());
  // Going right, the caret ends up on the last pixel: at 150 in a zone of 100 the offset becomes
  // 51. Going left, the view jumps back by a further third, so that some text before the caret
  // shows: from 51, a caret at 40 gives 40 - 33 = 7.
  if (px - FDecalageX > w - 1)
    FDecalageX = px - w + 1;
  if (px < FDecalageX)
    FDecalageX = std::max(0, px - w / 3);
  if (MultiLigne()) {
    int LVisibles = std::max(1, z.Height() / HauteurLigne());
    int k = static_cast<int>(l);
    if (k < FPremiereLigne)
      FPremiereLigne = k;
    else if (k >= FPremiereLigne + LVisibles)
      FPremiereLigne = k - LVisibles + 1;
  }
}

void TCustomEdit::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  // The second press of a double click is left to DblClick, as moving the caret here would work
  // against the word it selects.
  if (AButton != mbLeft || AShift.Contient(ssDouble))
    return;
  DeplacerCaret(PositionDepuisPoint(X, Y), AShift.Contient(ssShift));
}

void TCustomEdit::MouseMove(TShiftState AShift, int X, int Y)
{
  TWinControl::MouseMove(AShift, X, Y);
  if (AShift.Contient(ssLeft))
    DeplacerCaret(PositionDepuisPoint(X, Y), true);
}

// Grows the selection both ways from the caret that the first press has placed. Between two
// separators it stays empty.
void TCustomEdit::DblClick()
{
  TWinControl::DblClick();
  size_t d = FCaret, f = FCaret;
  while (d > 0 && EstMot(FTexte[d - 1]))
    --d;
  while (f < FTexte.size() && EstMot(FTexte[f]))
    ++f;
  FAncre = d;
  FCaret = f;
  Invalidate();
}

void TCustomEdit::FocusRecu()
{
  if (FAutoSelect && !MultiLigne())
    SelectAll();
  TWinControl::FocusRecu();
}

void TCustomEdit::FocusPerdu()
{
  // A half character must not be joined to one typed after the focus returns.
  FDemiCaractere = 0;
  TWinControl::FocusPerdu();
}

void TCustomEdit::PeindreFondSaisie(TCanvas& c)
{
  TRect r = GetClientRect();
  c.Brush().SetColor(EnabledEffectif() && !FReadOnly ? GetColor() : clBtnFace);
  c.FillRect(r);
  if (FBorderStyle != bsNone) {
    c.Brush().SetColor(Focused() ? clHighlight : clBtnShadow);
    c.FrameRect(r);
  }
}

// Paints over the text already drawn, so it comes after it. Without the focus the selection stays
// visible in muted colours.
void TCustomEdit::PeindreSelection(TCanvas& c, const TRect& ARect, const std::string& ATexte)
{
  c.Brush().SetColor(Focused() ? clHighlight : clBtnFace);
  c.FillRect(ARect);
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(Focused() ? clHighlightText : clWindowText);
  c.TextOut(ARect.Left, ARect.Top, ATexte);
}

void TCustomEdit::PeindreCaret(TCanvas& c, int X, int Y, int AHauteur)
{
  c.Pen().SetColor(clWindowText);
  c.MoveTo(X, Y);
  c.LineTo(X, Y + AHauteur);
}

void TCustomEdit::Paint()
{
  TCanvas& c = Canvas();
  PeindreFondSaisie(c);
  TRect z = ZoneTexte();
  // The clip keeps scrolled text off the border; the saved state must be restored on the way out,
  // or the clip would apply to later drawing.
  int LEtat = c.SaveDC();
  c.IntersectClipRect(z);
  int h = HauteurLigne();
  int y = z.Top + (z.Height() - h) / 2;
  std::string t = Affiche(0, FTexte.size());
  c.Brush().SetStyle(bsClear);
  // The hint shows only in an empty field without the focus, and goes as soon as the user enters
  // it.
  if (t.empty() && !Focused() && !FTextHint.empty()) {
    c.Font().SetColor(clGrayText);
    c.TextOut(z.Left, y, FTextHint);
  } else {
    c.Font().SetColor(EnabledEffectif() ? GetFont().GetColor() : clGrayText);
    c.TextOut(DebutTexteX(z), y, t);
  }
  size_t d = std::min(FAncre, FCaret), f = std::max(FAncre, FCaret);
  if (d != f && (Focused() || !FHideSelection)) {
    int x1 = DebutTexteX(z) + LargeurPrefixe(c, t, d);
    int x2 = DebutTexteX(z) + LargeurPrefixe(c, t, f);
    PeindreSelection(c, Rect(x1, y, x2, y + h), Affiche(d, f));
  }
  if (Focused())
    PeindreCaret(c, DebutTexteX(z) + LargeurPrefixe(c, t, FCaret), y, h);
  c.RestoreDC(LEtat);
}

// ---- TCustomMemo --------------------------------------------------------------------------

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner)
{
  SetBounds(0, 0, 185, 89);
  SetAutoSelect(false);
}

// Starts of the lines as displayed, in code points. The list is worked out and measured again at
// each call, so keep the result when several lines are needed. Without wrapping, or before the
// control has a width, the logical lines are returned.
std::vector<size_t> TCustomMemo::DebutsLignes() const
{
  std::vector<size_t> LLogiques = DebutsLignesLogiques();
  int W = ZoneTexte().Width();
  if (!FWordWrap || W <= 0)
    return LLogiques;
  auto& LCanvas = const_cast<TCustomMemo*>(this)->Canvas();
  std::vector<size_t> r;
  for (size_t l = 0; l < LLogiques.size(); ++l) {
    size_t d = LLogiques[l], f = FinLigne(LLogiques, l);
    r.push_back(d);
    std::string t = Affiche(d, f);
    if (t.empty())
      continue;
    std::vector<int> e;
    LCanvas.LargeursPrefixes(t, e);
    // Greedy: each visual line takes the words that fit; a word wider than the line is cut.
    size_t LDebut = 0;
    int LBase = 0;
    // The widths run from the start of the logical line, so LBase, the width before the current
    // piece, is subtracted. With 10 pixels a character and W = 45, "un deux" lets 4 characters
    // fit; the cut goes back to just after the space, at 3, and the remaining 40 fit.
    while (LDebut < e.size() && e.back() - LBase > W) {
      size_t k = LDebut;
      while (k < e.size() && e[k] - LBase <= W)
        ++k;
      size_t LCoupe = k;
      for (size_t b = k; b > LDebut; --b)
        if (Texte()[d + b - 1] == U' ' || Texte()[d + b - 1] == U'\t') {
          LCoupe = b;
          break;
        }
      // Reached when not even one character fits. One is taken all the same, or the loop would
      // never advance.
      if (LCoupe <= LDebut)
        LCoupe = std::max(k, LDebut + 1);
      LDebut = LCoupe;
      LBase = e[LDebut - 1];
      if (LDebut < e.size())
        r.push_back(d + LDebut);
    }
  }
  return r;
}

// Counts the lines between line feeds, not those made by wrapping; an empty text counts as one.
int TCustomMemo::LineCount() const { return static_cast<int>(DebutsLignesLogiques().size()); }

std::vector<std::string> TCustomMemo::GetLines() const
{
  std::vector<std::string> r;
  if (Texte().empty())
    return r;
  std::vector<size_t> LDebuts = DebutsLignesLogiques();
  for (size_t l = 0; l < LDebuts.size(); ++l) {
    size_t f = FinLigne(LDebuts, l);
    // A final line feed opens no line, as on the platform.
    if (l + 1 == LDebuts.size() && LDebuts[l] == Texte().size())
      break;
    r.push_back(VersUtf8(std::u32string_view(Texte()).substr(LDebuts[l], f - LDebuts[l])));
  }
  return r;
}

void TCustomMemo::SetLines(const std::vector<std::string>& ALignes)
{
  std::string t;
  for (size_t i = 0; i < ALignes.size(); ++i)
    t += (i ? "\n" : "") + ALignes[i];
  SetText(t);
}

// Builds the whole list of lines for one of them, so a loop over the lines should call GetLines
// once instead. An index outside that list raises EListError.
std::string TCustomMemo::Line(int AIndex) const
{
  std::vector<std::string> l = GetLines();
  if (AIndex < 0 || AIndex >= static_cast<int>(l.size()))
    throw EListError(Controls_RS_IndiceHorsLimites_D, {AIndex});
  return l[static_cast<size_t>(AIndex)];
}

// Y is a line as displayed, wrapping included, and X a count of characters from its start. At a
// wrap the position belongs to the line that begins there.
TPoint TCustomMemo::GetCaretPos() const
{
  std::vector<size_t> LDebuts = DebutsLignes();
  size_t l = static_cast<size_t>(std::upper_bound(LDebuts.begin(), LDebuts.end(), Caret()) - LDebuts.begin() - 1);
  return {static_cast<int>(Caret() - LDebuts[l]), static_cast<int>(l)};
}

void TCustomMemo::SetCaretPos(TPoint A)
{
  std::vector<size_t> LDebuts = DebutsLignes();
  size_t l = static_cast<size_t>(std::clamp(A.Y, 0, static_cast<int>(LDebuts.size()) - 1));
  size_t f = FinLigne(LDebuts, l);
  DeplacerCaret(std::min(LDebuts[l] + static_cast<size_t>(std::max(0, A.X)), f), false);
}

// Even the last line may be brought to the top, unlike in TCustomListBox, which keeps its last
// page full.
void TCustomMemo::SetTopLine(int A)
{
  A = std::clamp(A, 0, std::max(0, static_cast<int>(DebutsLignes().size()) - 1));
  if (A == FPremiereLigne)
    return;
  FPremiereLigne = A;
  Invalidate();
}

// Keeps FAttributs in step with the text, one entry per character. It must be called after the
// text has changed, with the range that went and the number of characters that came.
void TCustomMemo::TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux)
{
  // Brings the list to the length of the old text first, in case it was behind: 3 characters now,
  // with 1 put in for 2, means 4 before. The erase below then stays within bounds.
  FAttributs.resize(Texte().size() - ANouveaux + AAnciens);
  // New characters take the attributes of the one before them (typing inside a coloured
  // run continues it) but never a spelling mark.
  TAttributsTexte LHerite = ADebut > 0 && ADebut <= FAttributs.size() ? FAttributs[ADebut - 1] : TAttributsTexte{};
  LHerite.MarqueOrthographe = false;
  LHerite.Marque = tmAucune;
  LHerite.CouleurMarque = clDefault;
  // When the whole text is replaced there is nothing to continue, so the new one starts plain.
  if (AAnciens == FAttributs.size() && ADebut == 0)
    LHerite = {};
  FAttributs.erase(FAttributs.begin() + static_cast<long>(ADebut), FAttributs.begin() + static_cast<long>(ADebut + AAnciens));
  FAttributs.insert(FAttributs.begin() + static_cast<long>(ADebut), ANouveaux, LHerite);
}

// Positions and length are in code points and are cut to the text. The whole attribute is
// overwritten, marks included.
void TCustomMemo::DefinirAttributs(int ADebut, int ALongueur, const TAttributsTexte& AAttributs)
{
  FAttributs.resize(Texte().size());
  int n = static_cast<int>(FAttributs.size());
  for (int i = std::max(0, ADebut); i < std::min(n, ADebut + ALongueur); ++i)
    FAttributs[static_cast<size_t>(i)] = AAttributs;
  Invalidate();
}

TAttributsTexte TCustomMemo::Attributs(int APosition) const
{
  if (APosition < 0 || APosition >= static_cast<int>(FAttributs.size()))
    return {};
  return FAttributs[static_cast<size_t>(APosition)];
}

// Touches only the spelling mark, so colours and styles set by the program survive a new spelling
// pass.
void TCustomMemo::MarquerOrthographe(int ADebut, int ALongueur, bool AMarque)
{
  FAttributs.resize(Texte().size());
  int n = static_cast<int>(FAttributs.size());
  for (int i = std::max(0, ADebut); i < std::min(n, ADebut + ALongueur); ++i)
    FAttributs[static_cast<size_t>(i)].MarqueOrthographe = AMarque;
  Invalidate();
}

void TCustomMemo::DefinirMarque(int ADebut, int ALongueur, TTypeMarque AMarque, TColor ACouleur)
{
  FAttributs.resize(Texte().size());
  int n = static_cast<int>(FAttributs.size());
  for (int i = std::max(0, ADebut); i < std::min(n, ADebut + ALongueur); ++i) {
    TAttributsTexte& a = FAttributs[static_cast<size_t>(i)];
    a.Marque = AMarque;
    // Removing a mark also removes its colour, so that no old colour remains on unmarked text.
    a.CouleurMarque = AMarque == tmAucune ? clDefault : ACouleur;
    // The wave of MarqueOrthographe is a mark too: setting another replaces it.
    a.MarqueOrthographe = false;
  }
  Invalidate();
}

void TCustomMemo::EffacerMarques()
{
  FAttributs.resize(Texte().size());
  for (TAttributsTexte& a : FAttributs) {
    a.MarqueOrthographe = false;
    a.Marque = tmAucune;
    a.CouleurMarque = clDefault;
  }
  Invalidate();
}

// Unlike EffacerMarques, this drops colours and styles as well as marks.
void TCustomMemo::EffacerAttributs()
{
  FAttributs.assign(Texte().size(), {});
  Invalidate();
}

bool TCustomMemo::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  if (AKey == VK_RETURN)
    return FWantReturns;
  // Ctrl+Tab is not claimed even when tabs are wanted, so it stays available for moving on.
  if (AKey == VK_TAB)
    return FWantTabs && !AShift.Contient(ssCtrl);
  return AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT || TCustomEdit::VeutTouche(AKey, AShift);
}

void TCustomMemo::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // Keys that move by lines are handled here, and TWinControl::KeyDown is called directly; the
  // others go to TCustomEdit, which makes that call itself. So the key handler runs once for each
  // key.
  if (AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT) {
    TWinControl::KeyDown(AKey, AShift);
    if (AKey == 0)
      return;
    // The move goes through pixels: the caret's x is kept and the nearest character on the target
    // line is found, which suits letters of unequal width.
    TPoint p = PointDepuisPosition(Caret());
    int h = HauteurLigne();
    int LPas = (AKey == VK_PRIOR || AKey == VK_NEXT) ? std::max(1, ZoneTexte().Height() / h) : 1;
    int dy = (AKey == VK_UP || AKey == VK_PRIOR ? -LPas : LPas) * h;
    TPoint LCaret = GetCaretPos();
    int LLigne = LCaret.Y + dy / h;
    // Moving past the first or last line goes to the very start or end of the text instead of
    // stopping.
    if (LLigne < 0 || LLigne >= static_cast<int>(DebutsLignes().size())) {
      DeplacerCaret(LLigne < 0 ? 0 : Texte().size(), AShift.Contient(ssShift));
    } else {
      int LAvant = FPremiereLigne;
      size_t LPos = PositionDepuisPoint(p.X, p.Y + dy + h / 2 + (FPremiereLigne - LAvant) * h);
      DeplacerCaret(LPos, AShift.Contient(ssShift));
    }
    AKey = 0;
    return;
  }
  TCustomEdit::KeyDown(AKey, AShift);
}

void TCustomMemo::KeyPress(char16_t& AKey)
{
  if ((AKey == u'\r' && !FWantReturns) || (AKey == u'\t' && !FWantTabs)) {
    AKey = 0;
    return;
  }
  TCustomEdit::KeyPress(AKey);
}

bool TCustomMemo::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TCustomEdit::DoMouseWheel(AShift, ADelta, APos))
    return true;
  // One wheel notch is 120 and moves three lines; turning away from the user is positive and goes
  // up. SetTopLine clamps the result.
  SetTopLine(FPremiereLigne - ADelta / 120 * 3);
  return true;
}

void TCustomMemo::Paint()
{
  TCanvas& c = Canvas();
  PeindreFondSaisie(c);
  TRect z = ZoneTexte();
  int LEtat = c.SaveDC();
  c.IntersectClipRect(z);
  int h = HauteurLigne();
  std::vector<size_t> LDebuts = DebutsLignes();
  size_t d = std::min(static_cast<size_t>(GetSelStart()), Texte().size());
  size_t f = d + static_cast<size_t>(GetSelLength());
  bool LSelection = d != f && (Focused() || !GetHideSelection());
  TColor LCouleurTexte = EnabledEffectif() ? GetFont().GetColor() : clGrayText;
  for (size_t l = static_cast<size_t>(std::max(0, FPremiereLigne)); l < LDebuts.size(); ++l) {
    int y = z.Top + (static_cast<int>(l) - FPremiereLigne) * h;
    if (y >= z.Bottom)
      break;
    size_t LDebut = LDebuts[l];
    size_t LFin = FinLigne(LDebuts, l);
    std::string t = Affiche(LDebut, LFin);
    std::vector<int> e;
    if (!t.empty())
      c.LargeursPrefixes(t, e);
    // The x of a position by the plain font's widths. The line start is treated apart because an
    // empty line has no widths to read.
    auto X = [&](size_t p) { return z.Left - FDecalageX + (p <= LDebut ? 0 : e[std::min(p - LDebut, e.size()) - 1]); };
    // Runs of equal attributes, each placed after the ink of the one before it (a bold run
    // is wider than the plain measure).
    size_t i = LDebut;
    // How far the runs drawn so far exceed the plain measure: a run planned for 40 pixels that
    // takes 44 in bold pushes the next one by 4.
    int LDecalage = 0;
    while (i < LFin) {
      TAttributsTexte a = AttributsAffiches(i);
      size_t k = i + 1;
      while (k < LFin && AttributsAffiches(k) == a)
        ++k;
      int x1 = X(i) + LDecalage;
      // The style must be set before TextWidth, or the run would be measured in the wrong face.
      c.Font().SetStyle(a.Style + GetFont().GetStyle());
      int x2 = x1 + c.TextWidth(Affiche(i, k));
      LDecalage = x2 - X(k);
      if (a.Fond != clNone) {
        c.Brush().SetColor(a.Fond);
        c.FillRect(Rect(x1, y, x2, y + h));
      }
      c.Brush().SetStyle(bsClear);
      c.Font().SetStyle(a.Style + GetFont().GetStyle());
      c.Font().SetColor(a.Couleur == clDefault ? LCouleurTexte : a.Couleur);
      c.TextOut(x1, y, Affiche(i, k));
      c.Font().SetStyle(GetFont().GetStyle());
      const TTypeMarque LMarque = a.MarqueDessinee();
      if (LMarque == tmVague) {
        std::vector<TPoint> LVague;
        // The wave steps two pixels at a time and swings between 3 and 1 pixels above the bottom
        // of the line.
        for (int x = x1; x <= x2; x += 2)
          LVague.push_back({x, y + h - ((x - x1) / 2 % 2 ? 1 : 3)});
        c.Pen().SetColor(a.CouleurMarqueDessinee());
        c.Polyline(LVague);
      } else if (LMarque == tmPointillee) {
        // Dots of one pixel every other pixel, on the wave's lower line.
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(a.CouleurMarqueDessinee());
        for (int x = x1; x < x2; x += 2)
          c.FillRect(Rect(x, y + h - 2, x + 1, y + h - 1));
        c.Brush().SetStyle(bsClear);
      }
      i = k;
    }
    if (LSelection && f > LDebut && d <= LFin) {
      size_t sd = std::max(d, LDebut), sf = std::min(f, LFin);
      // Four more pixels show that the selection goes on past the end of the line; this also makes
      // a selected empty line visible.
      int x1 = X(sd), x2 = X(sf) + (f > LFin ? 4 : 0);
      PeindreSelection(c, Rect(x1, y, x2, y + h), Affiche(sd, sf));
    }
    if (Focused() && Caret() >= LDebut && Caret() <= LFin)
      PeindreCaret(c, X(Caret()), y, h);
  }
  c.RestoreDC(LEtat);
}

// ---- TScrollBar ---------------------------------------------------------------------------

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner)
{
  SetBounds(0, 0, 121, 17);
  SetTabStop(true);
}

void TScrollBar::SetKind(TScrollBarKind A)
{
  if (A == FKind)
    return;
  FKind = A;
  // Width and height change places, so a bar that was lying down stands up with the same length
  // and thickness.
  SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
}

// The one place where range and position are fitted together. With a page size the last position
// leaves a full page: for 0 to 99 and a page of 10 it is 90. Values are stored before Change,
// which fires only if the position moved, not when only the range did.
void TScrollBar::SetParams(int APosition, int AMin, int AMax)
{
  AMax = std::max(AMax, AMin);
  int LHaut = FPageSize > 0 ? std::max(AMin, AMax - FPageSize + 1) : AMax;
  APosition = std::clamp(APosition, AMin, LHaut);
  bool LChange = APosition != FPosition;
  bool LRange = AMin != FMin || AMax != FMax;
  FMin = AMin;
  FMax = AMax;
  FPosition = APosition;
  if (LChange || LRange)
    Invalidate();
  if (LChange)
    Change();
}

void TScrollBar::Change()
{
  if (OnChange)
    OnChange(this);
}

void TScrollBar::SetPageSize(int A)
{
  A = std::clamp(A, 0, FMax - FMin + 1);
  if (A == FPageSize)
    return;
  FPageSize = A;
  // A larger page lowers the highest position, so the current one is clamped again.
  SetParams(FPosition, FMin, FMax);
  Invalidate();
}

// OnScroll hears of every request, with the position asked for before it is fitted to the range;
// the position itself changes afterwards. Codes without a move, such as scEndScroll, pass the
// current position.
void TScrollBar::Scroll(TScrollCode ACode, int APosition)
{
  int p = FPosition;
  switch (ACode) {
    case scLineUp: p -= FSmallChange; break;
    case scLineDown: p += FSmallChange; break;
    case scPageUp: p -= std::max(FLargeChange, FPageSize); break;
    case scPageDown: p += std::max(FLargeChange, FPageSize); break;
    case scPosition:
    case scTrack: p = APosition; break;
    case scTop: p = FMin; break;
    case scBottom: p = FMax; break;
    default: break;
  }
  if (OnScroll)
    OnScroll(this, ACode, p);
  SetPosition(p);
}

// The thumb's size follows the page's share of the range, with 8 pixels as a minimum. For arrows
// of 17 and a bar 121 long, l is 87; with 0 to 99 and a page of 10 the thumb is 8, and position 45
// puts it at 17 + 79 * 45 / 90 = 56. When the range leaves no travel it stays at the start.
TRect TScrollBar::RectCurseur() const
{
  int e = Epaisseur(), l = Longueur() - 2 * e;
  int LEtendue = FMax - FMin + 1;
  int t = FPageSize > 0 ? std::max(8, l * FPageSize / std::max(1, LEtendue)) : std::max(8, e);
  t = std::min(t, std::max(0, l));
  int LCourse = FPageSize > 0 ? LEtendue - FPageSize : LEtendue - 1;
  int o = e + (LCourse > 0 ? (l - t) * (FPosition - FMin) / LCourse : 0);
  return FKind == sbHorizontal ? Rect(o, 0, o + t, GetHeight()) : Rect(0, o, GetWidth(), o + t);
}

void TScrollBar::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  int p = FKind == sbHorizontal ? X : Y, e = Epaisseur();
  TRect c = RectCurseur();
  int LDebut = FKind == sbHorizontal ? c.Left : c.Top, LFin = FKind == sbHorizontal ? c.Right : c.Bottom;
  if (p < e)
    Scroll(scLineUp);
  else if (p >= Longueur() - e)
    Scroll(scLineDown);
  else if (p < LDebut)
    Scroll(scPageUp);
  else if (p >= LFin)
    Scroll(scPageDown);
  else
    FGlisse = p - LDebut;
}

void TScrollBar::MouseMove(TShiftState AShift, int X, int Y)
{
  TWinControl::MouseMove(AShift, X, Y);
  if (FGlisse < 0)
    return;
  TRect c = RectCurseur();
  int t = FKind == sbHorizontal ? c.Width() : c.Height();
  // The reverse of RectCurseur: l is the free way of the thumb, and subtracting FGlisse keeps it
  // under the pointer at the spot where it was caught. With no free way the position stays at
  // FMin.
  int e = Epaisseur(), l = Longueur() - 2 * e - t;
  int p = (FKind == sbHorizontal ? X : Y) - FGlisse - e;
  int LCourse = FPageSize > 0 ? FMax - FMin + 1 - FPageSize : FMax - FMin;
  Scroll(scTrack, FMin + (l > 0 ? p * LCourse / l : 0));
}

void TScrollBar::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseUp(AButton, AShift, X, Y);
  if (FGlisse >= 0) {
    // The drag is over before the handlers run. They hear scPosition only after a drag, but
    // scEndScroll after every release.
    FGlisse = -1;
    Scroll(scPosition, FPosition);
  }
  Scroll(scEndScroll, FPosition);
}

void TScrollBar::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(clScrollBar);
  c.FillRect(GetClientRect());
  int e = Epaisseur();
  TRect a = FKind == sbHorizontal ? Rect(0, 0, e, GetHeight()) : Rect(0, 0, GetWidth(), e);
  TRect b = FKind == sbHorizontal ? Rect(GetWidth() - e, 0, GetWidth(), GetHeight()) : Rect(0, GetHeight() - e, GetWidth(), GetHeight());
  for (TRect r : {a, b, RectCurseur()}) {
    c.Brush().SetColor(clBtnFace);
    c.FillRect(r);
    DessinerCadre3D(c, r, clBtnHighlight, clBtnShadow);
  }
}

// ---- TCustomListBox -----------------------------------------------------------------------

TCustomListBox::TCustomListBox(TComponent* AOwner) : TWinControl(AOwner)
{
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
}

// The selected index is kept if it still exists, whatever text now stands there, and falls to -1
// otherwise. No click is fired.
void TCustomListBox::SetItems(std::vector<std::string> A)
{
  FItems = std::move(A);
  if (FItemIndex >= Count())
    FItemIndex = -1;
  SetTopIndex(FTopIndex);
  Invalidate();
}

int TCustomListBox::AddItem(const std::string& A)
{
  FItems.push_back(A);
  Invalidate();
  return Count() - 1;
}

void TCustomListBox::Clear()
{
  FItems.clear();
  FItemIndex = -1;
  FTopIndex = 0;
  Invalidate();
}

// An index out of range means no selection. The list scrolls just enough: with 6 visible rows from
// 0, choosing 8 makes 3 the top. No click is fired here; callers acting for the user do that.
void TCustomListBox::SetItemIndex(int A)
{
  if (A < -1 || A >= Count())
    A = -1;
  if (A == FItemIndex)
    return;
  FItemIndex = A;
  if (A >= 0) {
    int LVisibles = std::max(1, GetHeight() / FItemHeight);
    if (A < FTopIndex)
      FTopIndex = A;
    else if (A >= FTopIndex + LVisibles)
      FTopIndex = A - LVisibles + 1;
  }
  Invalidate();
}

void TCustomListBox::SetItemHeight(int A)
{
  // The height divides in several places, so zero and negative values are refused.
  if (A > 0 && A != FItemHeight) {
    FItemHeight = A;
    Invalidate();
  }
}

void TCustomListBox::SetTopIndex(int A)
{
  int LVisibles = std::max(1, GetHeight() / FItemHeight);
  // Stops when the last page is full: 20 items with 6 visible give at most 14.
  A = std::clamp(A, 0, std::max(0, Count() - LVisibles));
  if (A == FTopIndex)
    return;
  FTopIndex = A;
  Invalidate();
}

int TCustomListBox::ItemAtPos(TPoint APoint, bool AExistant) const
{
  int i = FTopIndex + APoint.Y / FItemHeight;
  // The sign of Y is tested because division rounds towards zero, and a point just above the list
  // would otherwise hit the top item. Without AExistant the answer is Count(), the place after the
  // last item.
  if (APoint.Y < 0 || i >= Count())
    return AExistant ? -1 : Count();
  return i;
}

TRect TCustomListBox::ItemRect(int AIndex) const
{
  return Rect(0, (AIndex - FTopIndex) * FItemHeight, GetWidth(), (AIndex - FTopIndex + 1) * FItemHeight);
}

void TCustomListBox::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbLeft) {
    int i = ItemAtPos({X, Y}, true);
    if (i >= 0)
      SetItemIndex(i);
  }
}

bool EstToucheDeListe(WPARAM AKey)
{
  return AKey == VK_UP || AKey == VK_DOWN || AKey == VK_HOME || AKey == VK_END || AKey == VK_PRIOR || AKey == VK_NEXT;
}

// Works out where a list key leads, without moving anything; AIndice is written only for a key it
// knows. With nothing selected (-1), Down leads to the first item.
bool IndiceSelonTouche(WPARAM AKey, int ACourant, int ANombre, int APage, int& AIndice)
{
  switch (AKey) {
    case VK_UP: AIndice = std::max(0, ACourant - 1); break;
    case VK_DOWN: AIndice = std::min(ANombre - 1, ACourant + 1); break;
    case VK_HOME: AIndice = 0; break;
    case VK_END: AIndice = ANombre - 1; break;
    case VK_PRIOR: AIndice = std::max(0, ACourant - APage); break;
    case VK_NEXT: AIndice = std::min(ANombre - 1, ACourant + APage); break;
    default: return false;
  }
  return true;
}

bool TCustomListBox::VeutTouche(WPARAM AKey, TShiftState) const { return EstToucheDeListe(AKey); }

void TCustomListBox::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyDown(AKey, AShift);
  int i = FItemIndex;
  if (!IndiceSelonTouche(AKey, FItemIndex, Count(), std::max(1, GetHeight() / FItemHeight), i))
    return;
  AKey = 0;
  // Click fires only when the selection moves, so holding Down at the last item does not repeat
  // it.
  if (i != FItemIndex) {
    SetItemIndex(i);
    TControl::Click();
  }
}

bool TCustomListBox::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TWinControl::DoMouseWheel(AShift, ADelta, APos))
    return true;
  SetTopIndex(FTopIndex - ADelta / 120 * 3);
  return true;
}

// The program draws the item only when the style is not standard and a handler is set; otherwise
// the usual drawing applies. DT_NOPREFIX shows "&" as it stands, since item texts have no
// accelerators.
void TCustomListBox::DrawItem(int AIndex, TRect ARect, uint32_t AEtat)
{
  if (FStyle != lbStandard && OnDrawItem) {
    OnDrawItem(this, AIndex, ARect, AEtat);
    return;
  }
  TCanvas& c = Canvas();
  c.Brush().SetColor(AEtat & odSelected ? clHighlight : GetColor());
  c.FillRect(ARect);
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(AEtat & odSelected ? clHighlightText : AEtat & odDisabled ? clGrayText : GetFont().GetColor());
  TRect t = ARect;
  t.Left += 2;
  c.DrawText(FItems[static_cast<size_t>(AIndex)], t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void TCustomListBox::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(GetColor());
  c.FillRect(GetClientRect());
  for (int i = FTopIndex; i < Count(); ++i) {
    TRect r = ItemRect(i);
    if (r.Top >= GetHeight())
      break;
    // The factor 1u turns each flag into an unsigned number, so the two branches of the choice
    // have one type and the flags can be combined.
    uint32_t e = (i == FItemIndex ? 1u * odSelected : 0u) | (!EnabledEffectif() ? 1u * odDisabled : 0u) |
      (i == FItemIndex && Focused() ? 1u * odFocused : 0u);
    DrawItem(i, r, e);
  }
  // The frame comes last because the items are painted over the full width.
  c.Brush().SetColor(clBtnShadow);
  c.FrameRect(GetClientRect());
}

// ---- TCustomComboBox ----------------------------------------------------------------------

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner)
{
  SetBounds(0, 0, 145, 23);
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomComboBox::SetItems(std::vector<std::string> A)
{
  FItems = std::move(A);
  if (FItemIndex >= Count())
    SetItemIndex(-1);
  Invalidate();
}

int TCustomComboBox::AddItem(const std::string& A)
{
  FItems.push_back(A);
  return Count() - 1;
}

// Sets the text even when the index stays the same, so it also puts back the item's text; -1
// empties it. Neither OnChange nor OnSelect fires, as those belong to Choisir.
void TCustomComboBox::SetItemIndex(int A)
{
  if (A < -1 || A >= Count())
    A = -1;
  FItemIndex = A;
  SetText(A >= 0 ? FItems[static_cast<size_t>(A)] : std::string());
  Invalidate();
}

// The user's way of choosing: OnChange fires when the index differs, OnSelect even when the same
// item is chosen again. The index and text are set before both. An index outside the list does
// nothing, which covers the arrow keys in an empty list.
void TCustomComboBox::Choisir(int AIndex)
{
  if (AIndex < 0 || AIndex >= Count())
    return;
  bool LChange = AIndex != FItemIndex;
  SetItemIndex(AIndex);
  if (LChange && OnChange)
    OnChange(this);
  if (OnSelect)
    OnSelect(this);
}

void TCustomComboBox::SetDroppedDown(bool A)
{
  if (A == FDroppedDown)
    return;
  // Stored before the events, so a handler that asks for the same state again returns at once.
  FDroppedDown = A;
  if (A && OnDropDown)
    OnDropDown(this);
  if (!A && OnCloseUp)
    OnCloseUp(this);
  Invalidate();
}

bool TCustomComboBox::VeutTouche(WPARAM AKey, TShiftState) const { return AKey == VK_UP || AKey == VK_DOWN; }

void TCustomComboBox::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyDown(AKey, AShift);
  // Alt+Down opens or closes the list and must be tested before plain Down, which chooses the next
  // item.
  if (AKey == VK_DOWN && AShift.Contient(ssAlt))
    SetDroppedDown(!FDroppedDown);
  else if (AKey == VK_UP)
    Choisir(std::max(0, FItemIndex - 1));
  else if (AKey == VK_DOWN)
    Choisir(std::min(Count() - 1, FItemIndex + 1));
  else if (AKey == VK_ESCAPE && FDroppedDown)
    SetDroppedDown(false);
  else
    return;
  AKey = 0;
}

void TCustomComboBox::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbLeft)
    SetDroppedDown(!FDroppedDown);
}

void TCustomComboBox::Paint()
{
  TCanvas& c = Canvas();
  TRect r = GetClientRect();
  c.Brush().SetColor(EnabledEffectif() ? GetColor() : clBtnFace);
  c.FillRect(r);
  c.Brush().SetColor(Focused() ? clHighlight : clBtnShadow);
  c.FrameRect(r);
  // The arrow's area is a square as wide as the control is high; the text stops before it.
  int b = GetHeight();
  TRect t = Rect(3, 0, GetWidth() - b, GetHeight());
  c.Brush().SetStyle(bsClear);
  c.DrawText(GetText(), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  int cx = GetWidth() - b / 2, cy = GetHeight() / 2;
  c.Brush().SetColor(clWindowText);
  c.Pen().SetColor(clWindowText);
  c.Polygon({{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}});
}

// ---- TCustomGroupBox ----------------------------------------------------------------------

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) { SetBounds(0, 0, 185, 105); }

void TCustomGroupBox::AdjustClientRect(TRect& ARect) const
{
  TCustomControl::AdjustClientRect(ARect);
  // A negative font height is the height of the characters, so -11 gives 11 + 4 = 15 pixels kept
  // for the caption. Child controls are laid out below it and inside the frame.
  int h = -GetFont().GetHeight() + 4;
  ARect.Top += h;
  ARect.Inflate(-2, 0);
  ARect.Bottom -= 2;
}

void TCustomGroupBox::Paint()
{
  TCanvas& c = Canvas();
  int h = c.TextHeight("0");
  // The frame starts at half the height of the text, so its top line runs through the middle of
  // the caption.
  TRect r = Rect(0, h / 2, GetWidth(), GetHeight());
  c.Brush().SetColor(clBtnShadow);
  c.FrameRect(r);
  if (!GetCaption().empty()) {
    c.Brush().SetColor(GetColor());
    TRect t = Rect(8, 0, GetWidth() - 8, h);
    // Measures first, then clears a strip two pixels wider on each side to open a gap in the
    // frame, and returns to the measured rectangle to draw the text.
    c.DrawText(GetCaption(), t, DT_SINGLELINE | DT_CALCRECT);
    t.Inflate(2, 0);
    c.FillRect(t);
    t.Inflate(-2, 0);
    c.Brush().SetStyle(bsClear);
    if (!EnabledEffectif())
      c.Font().SetColor(clGrayText);
    c.DrawText(GetCaption(), t, DT_SINGLELINE);
  }
  TCustomControl::Paint();
}
