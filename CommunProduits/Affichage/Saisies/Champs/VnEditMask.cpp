/*
 * Gives the class library's masked edit the skinned look, with a fixed height, a bold font, a
 * focus frame, a clickable right zone and a tip, and builds a password edit on the plain skinned
 * edit. A left press in the zone becomes a message that WndProc turns into BoutonZoneEnfonce, and
 * the release follows the same road to BoutonZoneRelache. Enter and loss of focus both end in
 * DoExit, where OnValidate fires. The password edit hooks into the zone methods: a press on the
 * eye swaps the mask character for 0, and the release or the exit puts it back.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "Plateforme/Fenetres/Fenetres.h"

// ---- TVnCustomMaskEdit ----------------------------------------------------------------------

TVnCustomMaskEdit::TVnCustomMaskEdit(TComponent* AOwner)
    : TCustomMaskEdit(AOwner),
      // The masked edit ends its tip when the form moved, whether it shows or not.
      TSkinSaisie(
        *this, [this] { BoutonZoneRelache(); }, false)
{
  TInitialisationControle LInit(*this, FStyleElements);
  InitialiserControleSaisie(&LInit, TStyleElements{seClient, seBorder});
  AppliquerPolice();
  // Looks like a no-op, but the override of SetBounds replaces the height, so passing the current
  // bounds brings the new control to the standard height.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TVnCustomMaskEdit::~TVnCustomMaskEdit()
{
  FImageZone.reset();
  FGlyphesZone.clear();
}

void TVnCustomMaskEdit::BeforeDestruction()
{
  // The skin states go before the base begins its own teardown, while the control they call back
  // into is still complete.
  FEtatsSaisie.Liberer();
  TCustomMaskEdit::BeforeDestruction();
}

void TVnCustomMaskEdit::AppliquerPolice()
{
  TFont LPolice = GetFont();
  InitialiserPoliceGras(&LPolice, CouleurPolice(true));
  SetFont(LPolice);
}

bool TVnCustomMaskEdit::PrendreFocus() { return DonnerFocusSiPossible(this); }

bool TVnCustomMaskEdit::AvecZoneDroite() const
{
  // A control being destroyed reports no zone, so RectZone and ZoneTexte stop using the image and
  // the glyphs.
  if (EnDestruction())
    return false;
  return ZoneDroiteRemplie();
}

TRect TVnCustomMaskEdit::RectZone() const
{
  if (!AvecZoneDroite())
    return {};
  return RectZoneDroite(this, FImageZone.get(), FGlyphesZone, GetBorderStyle());
}

void TVnCustomMaskEdit::DefinirZoneDroite(const std::string& AGlyphes, TColor ACouleur)
{
  // Glyphs and image exclude each other here: defining glyphs drops the image, and empty glyphs,
  // as EffacerZoneDroite passes them, leave the zone with neither.
  FImageZone.reset();
  FGlyphesZone = AGlyphes;
  FCouleurGlyphesZone = ACouleur;
  if (!GetComponentState().Contient(csReading) && !EnDestruction())
    Invalidate();
}

void TVnCustomMaskEdit::EffacerZoneDroite() { DefinirZoneDroite({}, FCouleurGlyphesZone); }

void TVnCustomMaskEdit::ValidateEdit()
{
  if (!OnValidateEdit) {
    TCustomMaskEdit::ValidateEdit();
    return;
  }
  bool LValide = false;
  OnValidateEdit(this, LValide);
  if (!LValide)
    ValidateError();
}

// ---- Size and painting ----------------------------------------------------------------------

void TVnCustomMaskEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // AHeight is ignored on purpose. Whatever a form or a layout asks for, the field keeps the
  // height given by HauteurStandard.
  TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, HauteurStandard(this));
}

void TVnCustomMaskEdit::ChangeScale(int M, int D)
{
  TCustomMaskEdit::ChangeScale(M, D);
  // The font is set again after the base has scaled the control, then SetBounds recomputes the
  // standard height for the new scale.
  AppliquerPolice();
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TVnCustomMaskEdit::Resize()
{
  TCustomMaskEdit::Resize();
  if (AvecZoneDroite())
    RedessinerCadre();
}

TRect TVnCustomMaskEdit::ZoneTexte() const
{
  const bool z = AvecZoneDroite();
  return ZoneTexteSaisie(this, z ? FImageZone.get() : nullptr, z ? FGlyphesZone : std::string(), GetBorderStyle());
}

void TVnCustomMaskEdit::Paint()
{
  TCustomMaskEdit::Paint();
  // The frame shows only while focused, 2 pixels wide, in the focus blue.
  DessinerCadreEtZone(Canvas(), this, GetBorderStyle(), RectZone(), false, true, AvecZoneDroite() && ContenuZoneVisible(), FImageZone.get(),
                      FGlyphesZone, CouleurFocus(), FCouleurGlyphesZone, !EnabledEffectif() || GetReadOnly());
}

// ---- Focus and leaving ----------------------------------------------------------------------

void TVnCustomMaskEdit::DoEnter()
{
  // Raised before the base call, so that code run by the base on entry already finds the field
  // marked as focused.
  FEnFocus = true;
  TCustomMaskEdit::DoEnter();
}

void TVnCustomMaskEdit::DoExit()
{
  TCustomMaskEdit::DoExit();
  // Also reached from KeyDown on Enter, so OnValidate can fire while the field keeps the focus,
  // and again when it is really left.
  if (OnValidate) {
    bool LValide = true;
    std::string LMessage;
    OnValidate(this, LValide, LMessage);
  }
}

void TVnCustomMaskEdit::WndProc(TMessage& AMessage)
{
  if (FEtatsSaisie.TraiterMessageZone(AMessage, [this] { BoutonZoneEnfonce(); }))
    return;
  if (AMessage.Msg == CM_EXIT) {
    // The states end and the focus flag falls before the base handles the exit: whatever the base
    // triggers then sees a field that is no longer focused.
    FEtatsSaisie.Terminer(0);
    FEtatsSaisie.Terminer(1);
    FEnFocus = false;
    TCustomMaskEdit::WndProc(AMessage);
    AMessage.Result = 0;
    return;
  }
  TCustomMaskEdit::WndProc(AMessage);
}

// ---- Right zone, mouse and keys -------------------------------------------------------------

void TVnCustomMaskEdit::BoutonZoneEnfonce()
{
  if (OnButtonDown)
    OnButtonDown(this);
}

void TVnCustomMaskEdit::BoutonZoneRelache()
{
  // Cleared before OnButtonUp, so the handler finds no press pending. The constructor also hands
  // this method to the skin as its release callback.
  FEtatsSaisie.PointPression = {};
  if (OnButtonUp)
    OnButtonUp(this);
}

void TVnCustomMaskEdit::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (AButton == mbLeft && AvecZoneDroite() && RectZone().Contains(TPoint{X, Y})) {
    // The point is stored before the message is sent, because Perform runs the handling at once.
    // The base does not see this press.
    FEtatsSaisie.PointPression = {X, Y};
    Perform(TVnCustomEdit::WM_ZONEENFONCEE);
    return;
  }
  TCustomMaskEdit::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft || AShift.Contient(ssDouble))
    return;
  // A triple click selects the whole text. DblClick stores the time and the next plain press
  // compares with it: with a double-click time of 500 ms, a double click at 10000 and a press at
  // 10400 select all, a press at 10600 does not. The stamp is then cleared, so one double click
  // serves for one press.
  if (FDernierDoubleClic != 0 && GetTickCount64() - FDernierDoubleClic <= GetDoubleClickTime())
    SelectAll();
  FDernierDoubleClic = 0;
}

// The release is recognised by the zone being pressed, not by the pointer's position, so a drag
// out of the zone still ends the press.
void TVnCustomMaskEdit::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Unlike the plain skinned edit, releasing the zone leaves the focus where it is.
  if (AButton == mbLeft && ZoneEnfoncee()) {
    Perform(TVnCustomEdit::WM_ZONERELACHEE);
    return;
  }
  TCustomMaskEdit::MouseUp(AButton, AShift, X, Y);
}

void TVnCustomMaskEdit::DblClick()
{
  TCustomMaskEdit::DblClick();
  FDernierDoubleClic = GetTickCount64();
}

void TVnCustomMaskEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_RETURN && AShift.EstVide()) {
    // Without a handler the result stays mrOk and Enter validates like an exit. A handler
    // answering mrNone swallows the key; another result lets the key through without validation.
    TModalResult LResultat = mrOk;
    if (OnModalResult)
      OnModalResult(this, LResultat);
    if (LResultat == mrNone) {
      AKey = 0;
      return;
    }
    if (LResultat == mrOk)
      DoExit();
  }
  TCustomMaskEdit::KeyDown(AKey, AShift);
}

void TVnCustomMaskEdit::AfficherInfoBulle(const std::string& AText)
{
  if (!Focused())
    return;
  if (TexteBulleVide(AText)) {
    FEtatsSaisie.Terminer(0);
    return;
  }
  TCustomForm* LFiche = ParentForm();
  if (!LFiche || !LFiche->HandleAllocated() || !LFiche->Showing())
    return;
  const TPoint o = ClientOrigin();
  // The tip starts 20 pixels right of a bordered field, or 2 pixels past the measured width of
  // AText without a border. With the origin at 100, a width of 150 and a text of 60 pixels, that
  // gives 270 or 162.
  const int x = GetBorderStyle() == bsSingle ? o.X + GetWidth() + 20 : o.X + TailleTexteDPI(&GetFont(), AText, GetCurrentPPI()).cx + 2;
  FEtatsSaisie.AfficherBulle(AText, TPoint{x, o.Y - LargeurBordure(GetBorderStyle())});
}

// ---- TVnEditPassword ------------------------------------------------------------------------

TVnEditPassword::TVnEditPassword(TComponent* AOwner) : TVnEdit(AOwner)
{
  SetPasswordChar(u'*');
  DefinirZoneDroite(GlypheOeil, clNone);
}

void TVnEditPassword::DefinirCaractereMasque(char16_t AChar)
{
  if (AChar == FCaractereMasque)
    return;
  // While the text shows in clear the new character is just stored; Remasquer applies it when the
  // eye is let go.
  FCaractereMasque = AChar;
  if (!FRevele)
    SetPasswordChar(AChar ? AChar : u'*');
}

bool TVnEditPassword::ContenuZoneVisible() const { return !GetText().empty() && EnFocus() && !FReveleSiFocus; }

void TVnEditPassword::Change()
{
  // The eye depends on the text being empty or not, so a change of text in the focused field needs
  // a repaint.
  TVnEdit::Change();
  if (Focused())
    RedessinerCadre();
}

void TVnEditPassword::BoutonZoneEnfonce()
{
  TVnEdit::BoutonZoneEnfonce();
  if (!ContenuZoneVisible() || FModeGlyphe != 0)
    return;
  if (GetPasswordChar() != 0) {
    // The character really in use is kept before 0 replaces it, so that Remasquer restores what
    // the field showed.
    FCaractereMasque = GetPasswordChar();
    SetPasswordChar(0);
    FRevele = true;
  }
  SetSelStart(GetTextLength());
}

void TVnEditPassword::Remasquer()
{
  FRevele = false;
  // 0 must not reach SetPasswordChar here, since 0 is the value that shows the text; a stored 0
  // becomes '*'.
  SetPasswordChar(FCaractereMasque ? FCaractereMasque : u'*');
}

void TVnEditPassword::BoutonZoneRelache()
{
  TVnEdit::BoutonZoneRelache();
  // A text shown in clear is hidden again whatever became of the eye meanwhile (the field
  // emptied, the focus gone).
  if (FRevele)
    Remasquer();
  if (ContenuZoneVisible() && FModeGlyphe == 0)
    SetSelStart(GetTextLength());
}

void TVnEditPassword::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  const bool LCtrl = AShift.Contient(ssCtrl), LShift = AShift.Contient(ssShift);
  // Ctrl+Insert and Shift+Delete are the older Windows shortcuts for copy and cut, hence their
  // place beside Ctrl+C and Ctrl+X.
  const bool LCopie = (LCtrl && (AKey == 'C' || AKey == 'X' || AKey == VK_INSERT)) || (LShift && AKey == VK_DELETE);
  if (FRevele && LCopie) {
    AKey = 0;
    return;
  }
  TVnEdit::KeyDown(AKey, AShift);
}

void TVnEditPassword::DoExit()
{
  // The text is masked again before the base runs its exit handling, for the case where the focus
  // goes while the eye is held.
  if (FRevele)
    Remasquer();
  TVnEdit::DoExit();
}
