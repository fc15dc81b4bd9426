/*
 * Combines a numeric edit with an up and a down button and passes their events on to the host's
 * handlers. A click changes the edit's value by its increment and is reported only if the limits
 * let the whole step through. Steps made in the edit itself arrive through its own value events.
 * The outer control keeps the standard height, lays out its three children whenever its size
 * changes and hands the focus to the edit, the only tab stop.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnSpinEdit.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"

// ---- The edit -------------------------------------------------------------------------------

TVnSpinEdit* TVnSpinNumericEdit::SpinProprietaire() const { return dynamic_cast<TVnSpinEdit*>(GetOwner()); }

// Claiming Tab is what brings it to KeyDown below. With Ctrl or Alt held, the decision is left to
// the base class.
bool TVnSpinNumericEdit::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  // Tab is told to the owner before it moves the focus on.
  if (AKey == VK_TAB && SpinProprietaire() && !AShift.Contient(ssCtrl) && !AShift.Contient(ssAlt))
    return true;
  return TVnNumericEdit::VeutTouche(AKey, AShift);
}

void TVnSpinNumericEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TVnSpinEdit* LSpin = SpinProprietaire();
  // The owner is told of all three keys, but only Tab ends here. Escape and Return go on to the
  // base class.
  if (LSpin && (AKey == VK_ESCAPE || AKey == VK_RETURN || AKey == VK_TAB))
    LSpin->ToucheValidation(static_cast<uint16_t>(AKey));
  if (LSpin && AKey == VK_TAB) {
    if (TCustomForm* f = ParentForm())
      f->SelectNext(this, !AShift.Contient(ssShift), true);
    // Zero marks the key as handled, so that the focus is not moved a second time.
    AKey = 0;
    return;
  }
  TVnNumericEdit::KeyDown(AKey, AShift);
}

// ---- The spin edit --------------------------------------------------------------------------

TVnSpinEdit::TVnSpinEdit(TComponent* AOwner) : TCustomControl(AOwner)
{
  {
    // The block ends LInit's life before the children are created.
    TInitialisationControle LInit(*this, FStyleElements);
    InitialiserControleSaisie(&LInit, TStyleElements{seClient, seBorder});
  }
  SetTabStop(false);
  FEdit = Creer<TVnSpinNumericEdit>(this);
  FEdit->SetParent(this);
  FEdit->OnChange = TNotifyEvent(this, &TVnSpinEdit::SurChangeEdit);
  FEdit->OnEnter = TNotifyEvent(this, &TVnSpinEdit::SurEntreeEdit);
  FEdit->OnExit = TNotifyEvent(this, &TVnSpinEdit::SurSortieEdit);
  FEdit->OnKeyDown = TKeyEvent(this, &TVnSpinEdit::SurToucheBasEdit);
  FEdit->OnKeyPress = TKeyPressEvent(this, &TVnSpinEdit::SurTouchePresseeEdit);
  FEdit->OnKeyUp = TKeyEvent(this, &TVnSpinEdit::SurToucheHautEdit);
  FEdit->OnValueUp = TNotifyEvent(this, &TVnSpinEdit::SurValeurMonte);
  FEdit->OnValueDown = TNotifyEvent(this, &TVnSpinEdit::SurValeurDescend);
  FEdit->OnValidate = TValidateEvent(this, &TVnSpinEdit::SurValidationEdit);
  FEdit->SetTabStop(true);
  FEdit->SetTabOrder(0);
  auto LBouton = [this](TypeCodeChar AGlyphe) {
    auto* b = Creer<TFlatHelper>(this);
    b->SetParent(this);
    b->SetAutosize(false);
    b->AffecterGlyphe(AGlyphe, clNone);
    b->OnClick = TNotifyEvent(this, &TVnSpinEdit::SurPas);
    // The second of two quick clicks arrives as a double click; without this handler it would make
    // no step.
    b->OnDblClick = TNotifyEvent(this, &TVnSpinEdit::SurPas);
    b->SetTabStop(false);
    b->SetGlyvoFontRatio(rGrand);
    b->SetAutoRepeat(true);
    b->SetDrawButtonFace(false);
    return b;
  };
  FBoutonBas = LBouton(GlypheSpinBas);
  FBoutonHaut = LBouton(GlypheSpinHaut);
  // All three children exist only now; DisposerControles does nothing before that.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TVnSpinEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // The requested height is ignored in favour of the standard one.
  TCustomControl::SetBounds(ALeft, ATop, AWidth, HauteurStandard(this));
  DisposerControles();
}

void TVnSpinEdit::ChangeScale(int M, int D)
{
  TCustomControl::ChangeScale(M, D);
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TVnSpinEdit::Resize()
{
  TCustomControl::Resize();
  DisposerControles();
}

void TVnSpinEdit::DisposerControles()
{
  if (!FEdit || !FBoutonHaut || !FBoutonBas)
    return;
  // For a control of 100 by 24, b is 18: the buttons start at x = 82, are 17 wide and 11 high, at
  // y = 1 and y = 12, and the edit takes the first 82 pixels. The pixel left free at the top,
  // right and bottom keeps the buttons off the frame drawn by Paint.
  const int h = GetHeight(), b = (3 * h) / 4;
  FBoutonHaut->SetBounds(GetWidth() - b, 1, b - 1, h / 2 - 1);
  FBoutonBas->SetBounds(GetWidth() - b, h - h / 2, b - 1, h / 2 - 1);
  FEdit->SetBounds(0, 0, GetWidth() - b, FEdit->GetHeight());
}

void TVnSpinEdit::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(PaletteGris[8]);
  c.FrameRect(GetClientRect());
}

void TVnSpinEdit::FocusRecu()
{
  TCustomControl::FocusRecu();
  (void)PrendreFocus();
}

void TVnSpinEdit::CMEnabledChanged(TMessage& AMessage)
{
  TCustomControl::CMEnabledChanged(AMessage);
  // The children may not exist yet when this message arrives, hence the null test.
  for (TControl* c : {static_cast<TControl*>(FBoutonHaut), static_cast<TControl*>(FBoutonBas), static_cast<TControl*>(FEdit)})
    if (c)
      c->SetEnabled(GetEnabled());
}

void TVnSpinEdit::CMFontChanged(TMessage& AMessage)
{
  TCustomControl::CMFontChanged(AMessage);
  if (FEdit)
    FEdit->SetFont(GetFont());
}

void TVnSpinEdit::SurPas(TObject* ASender)
{
  const bool LHaut = ASender == FBoutonHaut;
  const double w = FEdit->GetValue() + (LHaut ? FEdit->GetIncrement() : -FEdit->GetIncrement());
  // The caret is saved because setting the value rewrites the text. With a value of 9, a step of 2
  // and a maximum of 10, w is 11 but the edit holds 10, so no click is reported.
  const int LCaret = FEdit->GetSelStart();
  FEdit->SetValue(w);
  FEdit->SetSelStart(LCaret);
  // A step the limits clamped is no click.
  if (FEdit->GetValue() != w)
    return;
  TNotifyEvent& LEvenement = LHaut ? OnUpButtonClick : OnDownButtonClick;
  if (LEvenement)
    LEvenement(ASender);
}

void TVnSpinEdit::SurChangeEdit(TObject*)
{
  if (OnChange)
    OnChange(FEdit);
}
void TVnSpinEdit::SurEntreeEdit(TObject*)
{
  if (OnEditEnter)
    OnEditEnter(FEdit);
}
void TVnSpinEdit::SurSortieEdit(TObject*)
{
  if (OnEditExit)
    OnEditExit(FEdit);
}
// The key is passed by reference, so a host handler that changes it changes what the edit goes on
// to process.
void TVnSpinEdit::SurToucheBasEdit(TObject*, WPARAM& AKey, TShiftState AShift)
{
  if (OnEditKeyDown)
    OnEditKeyDown(FEdit, AKey, AShift);
}
void TVnSpinEdit::SurTouchePresseeEdit(TObject*, char16_t& AKey)
{
  if (OnEditKeyPress)
    OnEditKeyPress(FEdit, AKey);
}
void TVnSpinEdit::SurToucheHautEdit(TObject*, WPARAM& AKey, TShiftState AShift)
{
  if (OnEditKeyUp)
    OnEditKeyUp(FEdit, AKey, AShift);
}
// The sender is this control here, whereas SurPas gives the button clicked: a host handler must
// not rely on one sender type.
void TVnSpinEdit::SurValeurMonte(TObject*)
{
  if (OnUpButtonClick)
    OnUpButtonClick(this);
}
void TVnSpinEdit::SurValeurDescend(TObject*)
{
  if (OnDownButtonClick)
    OnDownButtonClick(this);
}
void TVnSpinEdit::SurValidationEdit(TObject*, bool& AValide, std::string& AMessage)
{
  if (OnEditValidate)
    OnEditValidate(FEdit, AValide, AMessage);
}
