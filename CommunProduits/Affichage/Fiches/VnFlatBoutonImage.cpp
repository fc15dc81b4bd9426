/*
 * Draws and runs a flat button showing a PNG, a font glyph, a text glyph or three dots, with an
 * optional caption. Input handlers change the flags in FEtats through ChangerEtats; ActualiserEtat
 * reduces them to the single picture state FEtatDessin and repaints; Paint builds face, picture,
 * caption and focus outline from it. AjusterTaille and RectImage share the same measures and
 * margins, so size and layout must change together. Buttons with the same parent and group index
 * release one another by a broadcast message. The last part registers numbered cursors from a
 * procedure chained into the application's initialisation.
 */
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// A caption change keeps the platform caption empty: the button draws its own.
constexpr int HauteurBaseGlyphe = 20;
// The palette grey of a PNG button's face in the dark theme.
constexpr TColor GrisFacePngSombre = 0xE2E2E2;

bool PtInRectBouton(const TRect& R, TPoint P) { return R.Contains(P); }

// Where the drawing state's picture comes from for a state set.
EnumFBITypeImage EtatSelonEnsemble(uint8_t AEtats, bool AActif)
{
  // The order of the tests is the priority: disabled, then clicked, then hovered, then down.
  // Hovered and down together give FBITI_DownMouseOn, but adding beClique gives FBITI_Click.
  if (!AActif)
    return FBITI_Disabled;
  if (AEtats & TVnFlatBoutonImage::beClique)
    return FBITI_Click;
  const bool LEnfonce = AEtats & TVnFlatBoutonImage::beEnfonce;
  if (AEtats & TVnFlatBoutonImage::beSurvol)
    return LEnfonce ? FBITI_DownMouseOn : FBITI_MouseOn;
  return LEnfonce ? FBITI_Down : FBITI_Normal;
}
}  // namespace

TVnFlatBoutonImage::TVnFlatBoutonImage(TComponent* AOwner) : TCustomControl(AOwner)
{
  SetTabStop(true);
  SetCursor(crCurseurClic);
  // LPolice is a copy, so the defaults reach the control only through SetFont.
  TFont LPolice = GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  SetFont(LPolice);
  SetBounds(GetLeft(), GetTop(), 20, 20);
}

TVnFlatBoutonImage::~TVnFlatBoutonImage() = default;

void TVnFlatBoutonImage::BeforeDestruction()
{
  // The listener is told while the button is still whole, and the timer goes before the base class
  // starts its own teardown, so no tick can reach a half-destroyed button.
  if (!EnDestruction()) {
    if (FNotificationDestruction)
      FNotificationDestruction(this);
    ArreterRepetition();
    FMinuterieRepetition.reset();
  }
  TCustomControl::BeforeDestruction();
}

void TVnFlatBoutonImage::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomControl::Notification(AComponent, AOperation);
  // The menu belongs to someone else and may die first; without this, Click would open a menu that
  // no longer exists.
  if (AOperation == TOperation::opRemove && AComponent == FMenuDeroulant)
    FMenuDeroulant = nullptr;
}

// ---- Properties -----------------------------------------------------------------------------

void TVnFlatBoutonImage::SetCaption(const std::string& A)
{
  if (A == FCaptionBouton)
    return;
  FCaptionBouton = A;
  if (TailleAutoApplicable())
    AjusterTaille();
  Invalidate();
}

void TVnFlatBoutonImage::SetCaptionLayout(TypeFlatTextLayout A)
{
  FCaptionLayout = A;
  Invalidate();
}

void TVnFlatBoutonImage::SetCaptionLineCount(int A)
{
  FCaptionLineCount = A;
  Invalidate();
}

void TVnFlatBoutonImage::SetButtonStates(TypeButtonStates A)
{
  if (A == FButtonStates)
    return;
  // The state count decides how the source is cut, so pictures cut the old way are dropped and
  // ImageEtat makes them again on demand.
  FButtonStates = A;
  for (auto& i : FImagesEtats)
    i.reset();
  Invalidate();
}

void TVnFlatBoutonImage::SetAutosize(bool A)
{
  FAutosize = A;
  if (A)
    AjusterTaille();
}

void TVnFlatBoutonImage::SetFaceColor(TColor A)
{
  // Both colours are compared because the control's own colour can differ from the face colour.
  // clNone is kept in FFaceColor only and leaves the control's colour as it was.
  if (FFaceColor == A && GetColor() == A)
    return;
  FFaceColor = A;
  if (A != clNone)
    SetColor(A);
  Invalidate();
}

void TVnFlatBoutonImage::SetGroupIndex(int A)
{
  FGroupIndex = A;
  Invalidate();
}

void TVnFlatBoutonImage::SetAllowAllUp(bool A)
{
  if (A == FAllowAllUp)
    return;
  FAllowAllUp = A;
  // The broadcast carries the new setting to the rest of the group, where BoutonPresse copies it.
  NotifierGroupe();
}

void TVnFlatBoutonImage::SetDrawButtonFace(bool A)
{
  FDrawButtonFace = A;
  Invalidate();
}

void TVnFlatBoutonImage::SetFaceStyle(TypeFaceStyle A)
{
  FFaceStyle = A;
  Invalidate();
}

void TVnFlatBoutonImage::SetAutoRepeat(bool A)
{
  FAutoRepeat = A;
  if (!A)
    ArreterRepetition();
}

void TVnFlatBoutonImage::SetGlyvoFontRatio(TypeGlyvoFontRatio A)
{
  FGlyvoFontRatio = A;
  Invalidate();
}

// ---- Content --------------------------------------------------------------------------------

void TVnFlatBoutonImage::AffecterImageRessource(const std::string& ANom)
{
  FGlyphe = TypeInfoChar::Empty();
  FGlypheEnfonce = TypeInfoChar::Empty();
  // Set before the name test, so that a button that went over to a glyph can come back to the same
  // resource without loading it again.
  FGenreImage = tibPng;
  if (ANom == FNomRessource)
    return;
  FNomRessource = ANom;
  FSource = std::make_unique<TVnPngImage>();
  for (auto& i : FImagesEtats)
    i.reset();
  FSource->LoadFromResourceNameNoDPI(ANom);
  AjusterTaille();
  AffecterImage(nullptr, false);
}

void TVnFlatBoutonImage::AffecterImage(const TVnPngImage* APng, bool AClone)
{
  // The cached pictures were cut from the source as it was; they must go before ImageEtat cuts the
  // normal one again.
  for (auto& i : FImagesEtats)
    i.reset();
  if (APng) {
    if (AClone) {
      FSource = APng->CloneNoDPI();
      AjusterTaille();
    }
  }
  ImageEtat(FBITI_Normal);
  ActualiserEtat();
}

void TVnFlatBoutonImage::AffecterGlyphes(TypeCodeChar ACode1, TypeCodeChar ACode2, TColor ACouleur1, TColor ACouleur2)
{
  FGlyphe = TypeInfoChar::CreateBasic(ACode1, ACouleur1, efsNormal, rNormal);
  FGlypheEnfonce = TypeInfoChar::CreateBasic(ACode2, ACouleur2, efsNormal, rNormal);
  FGenreImage = tibGlyphe;
  AjusterTaille();
  Invalidate();
}

void TVnFlatBoutonImage::AffecterGlyphe(TypeCodeChar ACode, TColor ACouleur) { AffecterGlyphes(ACode, 0, ACouleur, clNone); }

void TVnFlatBoutonImage::AffecterInfoChars(const TypeInfoChar& APrincipal, const TypeInfoChar& AEnfonce)
{
  FGenreImage = tibGlyphe;
  const bool LEnfonce = EstEnfonce() && FGlypheEnfonce.Initialized();
  // Compared before the fields are overwritten, and only for the glyph on show: a button that is
  // down with a second glyph looks at that one, any other at the main one. Replacing the hidden
  // glyph alone causes no repaint from here.
  const bool LChange = LEnfonce ? !(FGlypheEnfonce == AEnfonce) : !(FGlyphe == APrincipal);
  FGlyphe = APrincipal;
  FGlypheEnfonce = AEnfonce;
  AjusterTaille();
  if (LChange)
    Invalidate();
}

void TVnFlatBoutonImage::AffecterInfoChar(const TypeInfoChar& APrincipal) { AffecterInfoChars(APrincipal, TypeInfoChar::Empty()); }

void TVnFlatBoutonImage::UpdateSuperposition(TypeGlyvoFontSuperposition ASuperposition, TypeGlyvoFontColor ACouleur,
                                             TVerticalAlignment AVAlign)
{
  // The glyph reports whether anything changed, which spares a repaint when the same overlay is
  // set again. Only the main glyph carries the overlay, not the one for the down state.
  if (FGlyphe.UpdateSuperposition(ASuperposition, ACouleur, AVAlign))
    Invalidate();
}

void TVnFlatBoutonImage::UpdateSuperpositionText(const std::string& ATexte, TypeGlyvoFontColor ACouleur, TVerticalAlignment AVAlign)
{
  if (FGlyphe.UpdateSuperpositionText(ATexte, ACouleur, AVAlign))
    Invalidate();
}

void TVnFlatBoutonImage::AffecterGlypheTexte(const std::string& ATexte)
{
  FGenreImage = tibGlypheTexte;
  FGlyphe = TypeInfoChar::CreateBaseString(ATexte, clNone, efsNormal);
  AjusterTaille();
  Invalidate();
}

void TVnFlatBoutonImage::AffecterPointsSuspension()
{
  FGenreImage = tibTroisPoints;
  FDrawButtonFace = true;
  FFaceStyle = fsRect;
  AjusterTaille();
  Invalidate();
}

void TVnFlatBoutonImage::AffecterSansImage()
{
  FGlyphe = TypeInfoChar::Empty();
  FGlypheEnfonce = TypeInfoChar::Empty();
  FGenreImage = tibGlyphe;
  // Forgetting the name makes the next AffecterImageRessource load its picture even if it is the
  // same one as before.
  FNomRessource.clear();
  FDrawButtonFace = true;
  FFaceStyle = fsRect;
  AjusterTaille();
  Invalidate();
}

void TVnFlatBoutonImage::AffecterMenuDeroulant(TVnPopupMenu* AMenu)
{
  // Notification resets this reference when the menu is destroyed.
  ChangerReference(FMenuDeroulant, AMenu);
  // A button without a glyph takes the chevron, and AffecterInfoChar switches it to the glyph kind
  // at the same time.
  if (!FGlyphe.Initialized())
    AffecterInfoChar(TypeInfoChar::CreateBasic(GlypheChevronMenu, clNone, efsNormal, rNormal));
}

const TVnPngImage* TVnFlatBoutonImage::ImageSource()
{
  // Created on first need, so callers get a source even if no image was ever assigned.
  if (!FSource) {
    // Before any image: the crossed six-colour strip, one square a state.
    FSource = std::make_unique<TVnPngImage>();
    TGestionPngImage::GenericPngLoadFromRessError(FSource.get(), CoteSubstitutImage);
  }
  return FSource.get();
}

TVnPngImage* TVnFlatBoutonImage::ImageEtat(EnumFBITypeImage AEtat)
{
  // The source is treated as a strip of six states or as one picture for all. The pointer returned
  // belongs to FImagesEtats and dies when the cache is reset, so callers use it at once and do not
  // keep it.
  TGestionPngImage::AddOrUpdateState(FImagesEtats, ImageSource(), AEtat, FButtonStates == bs6Etats ? 6 : 1);
  return FImagesEtats[AEtat].get();
}

// ---- State ----------------------------------------------------------------------------------

void TVnFlatBoutonImage::ChangerEtats(uint8_t AEtats)
{
  // Only the flags change here. FEtatDessin follows in ActualiserEtat, which is why most callers
  // run both, in this order.
  if (AEtats == FEtats)
    return;
  FEtats = AEtats;
  EtatModifie();
}

void TVnFlatBoutonImage::ActualiserEtat()
{
  // The enabled property is read directly, so a disabled button gets the disabled picture whatever
  // flags remain.
  FEtatDessin = EtatSelonEnsemble(FEtats, GetEnabled());
  Invalidate();
}

void TVnFlatBoutonImage::ActualiserSurvol()
{
  // The real cursor position is asked for because the flag cannot be relied on after a press:
  // MouseDown removes beSurvol, and the pointer may have left the button before the release.
  TPoint p = ScreenToClient(GetCursorPos());
  const bool LDedans = PtInRectBouton(GetClientRect(), p);
  ChangerEtats(LDedans ? (FEtats | beSurvol) : (FEtats & ~beSurvol));
  ActualiserEtat();
}

void TVnFlatBoutonImage::SetEnfonce(bool AValeur)
{
  // Only a button in a group can be put down this way. With group 0, a true value falls through to
  // the release below. Releasing sends no message to the group and does not consult FAllowAllUp.
  if (AValeur && FGroupIndex != 0) {
    if (!EstEnfonce()) {
      ChangerEtats(FEtats | beEnfonce);
      ActualiserEtat();
      NotifierGroupe();
    }
    return;
  }
  if (EstEnfonce()) {
    ChangerEtats(FEtats & ~beEnfonce);
    ActualiserEtat();
  }
}

void TVnFlatBoutonImage::SetEnfonceSansClic(bool AValeur)
{
  // OnClick is taken away for the duration of the change and put back on both ways out; an
  // exception would otherwise leave the button without its handler.
  TNotifyEvent LClic = OnClick;
  OnClick = {};
  try {
    SetEnfonce(AValeur);
  } catch (...) {
    OnClick = LClic;
    throw;
  }
  OnClick = LClic;
}

void TVnFlatBoutonImage::NotifierGroupe()
{
  if (FGroupIndex == 0 || !GetParent())
    return;
  // The message goes to the parent's controls, this one included, with the group number and the
  // sender's address; BoutonPresse sorts out who must react.
  TMessage m{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), reinterpret_cast<LPARAM>(this), 0};
  GetParent()->Broadcast(m);
}

void TVnFlatBoutonImage::BoutonPresse(TMessage& AMessage)
{
  // LParam must hold a button of this class, as NotifierGroupe sends it. The group number is
  // compared before the pointer is used, and the sender skips its own message.
  auto* LAutre = reinterpret_cast<TVnFlatBoutonImage*>(AMessage.LParam);
  if (GetComponentState().Contient(csDesigning) || static_cast<int>(AMessage.WParam) != FGroupIndex || !LAutre || LAutre == this)
    return;
  // A neighbour gives way only to a sender that is down. When button A of group 3 goes down, B
  // comes up; when A comes up, B is left as it is.
  if (LAutre->EstEnfonce() && EstEnfonce()) {
    ChangerEtats(FEtats & ~beEnfonce);
    ActualiserEtat();
  }
  FAllowAllUp = LAutre->FAllowAllUp;
}

void TVnFlatBoutonImage::Click()
{
  // Without a group the button never stays down. In a group, the first click puts it down; a
  // second one raises it if FAllowAllUp is set and otherwise leaves it down, so that one button
  // stays chosen.
  if (FGroupIndex == 0)
    ChangerEtats(FEtats & ~beEnfonce);
  else if (!EstEnfonce())
    ChangerEtats(FEtats | beEnfonce);
  else if (FAllowAllUp)
    ChangerEtats(FEtats & ~beEnfonce);
  ActualiserEtat();
  // Sent before the click event, so a handler that reads the group finds the other buttons already
  // up.
  NotifierGroupe();
  // Set by MouseDown while the pressed look was forced. The state has already changed by now; only
  // the click event, the image click and the menu are dropped, and only once.
  if (FAvalerClic) {
    FAvalerClic = false;
    return;
  }
  TCustomControl::Click();
  // A click over the image does both things: the ordinary event above, then the image's own
  // action, with the menu opening at the button's lower left corner.
  if (FEtats & beSurvolImage) {
    if (OnImageClick)
      OnImageClick(this);
    if (FMenuDeroulant) {
      TPoint p = PointSousBouton();
      FMenuDeroulant->Popup(p.X, p.Y);
    }
  }
}

void TVnFlatBoutonImage::DonnerFocus()
{
  TCustomForm* LFiche = ParentForm();
  // The form's window is tested as well as its properties, since Windows can hold it disabled
  // while the properties still say enabled.
  if (!LFiche || !LFiche->GetVisible() || !LFiche->EnabledEffectif() || (LFiche->HandleAllocated() && !IsWindowEnabled(LFiche->Handle())))
    return;
  if (!CanFocus())
    return;
  // Focus can still be refused after these tests; the refusal ends here and the caller goes on.
  try {
    SetFocus();
  } catch (const EInvalidOperation&) {}
}

TPoint TVnFlatBoutonImage::PointSousBouton() { return ClientToScreen({0, GetHeight()}); }

TRect TVnFlatBoutonImage::RectangleEcran()
{
  TPoint p = ClientToScreen({0, 0});
  return Bounds(p.X, p.Y, GetWidth(), GetHeight());
}

void TVnFlatBoutonImage::ActiverAspectEnfonce()
{
  FAspectEnfonce = true;
  Invalidate();
}

void TVnFlatBoutonImage::DesactiverAspectEnfonce()
{
  FAspectEnfonce = false;
  Invalidate();
}

// ---- Mouse, keys, notifications ----------------------------------------------------------------

bool TVnFlatBoutonImage::EstSurImage(int X, int Y) { return PtInRectBouton(RectImage(), TPoint{X, Y}); }

void TVnFlatBoutonImage::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Taking the focus makes the previous control leave, and its exit code may keep the focus or
  // move it elsewhere. If the button did not get it, the press is abandoned before any state
  // changes.
  if (AButton == mbLeft && !GetComponentState().Contient(csDesigning) && !Focused() && CanFocus()) {
    SetFocus();
    if (!Focused())
      return;
  }
  // Noted now because the look may be switched off again before Click runs.
  if (FAspectEnfonce)
    FAvalerClic = true;
  // A PNG button that is already down does not take the clicked state and keeps its down picture.
  // Hover is removed during the press and worked out again on release.
  if (AButton == mbLeft && GetEnabled() && (!EstEnfonce() || FGenreImage != tibPng)) {
    ChangerEtats((FEtats | beClique) & ~beSurvol);
    ActualiserEtat();
  }
  TCustomControl::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbLeft) {
    // Each press counts its ticks from zero, so the delay before the first repeated click starts
    // afresh.
    FTicks = 0;
    DemarrerRepetition();
  }
}

void TVnFlatBoutonImage::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Tested without regard to the mouse button, so whichever release comes first ends the clicked
  // state.
  if (FEtats & beClique) {
    ChangerEtats(FEtats & ~beClique);
    ActualiserEtat();
  }
  TCustomControl::MouseUp(AButton, AShift, X, Y);
  if (AButton == mbLeft) {
    // Comes after the base class has handled the release, so the hover picture reflects where the
    // pointer is once that is over.
    ActualiserSurvol();
    ArreterRepetition();
    FTicks = 0;
  }
}

void TVnFlatBoutonImage::MouseMove(TShiftState AShift, int X, int Y)
{
  const uint8_t LAvant = FEtats;
  ChangerEtats(EstSurImage(X, Y) ? (FEtats | beSurvolImage) : (FEtats & ~beSurvolImage));
  // With an image click or a menu, Paint shows the resting PNG until the pointer is over the
  // image, so crossing the image's edge has to repaint. Other buttons follow the pointer without
  // one.
  if ((OnImageClick || FMenuDeroulant) && LAvant != FEtats)
    ActualiserEtat();
  TCustomControl::MouseMove(AShift, X, Y);
}

void TVnFlatBoutonImage::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if ((AKey == VK_RETURN || AKey == VK_SPACE) && GetEnabled()) {
    // Zero marks the key as consumed. Return and space click on the key going down, without
    // passing through beClique.
    AKey = 0;
    Click();
    return;
  }
  TCustomControl::KeyDown(AKey, AShift);
}

void TVnFlatBoutonImage::CMEnabledChanged(TMessage& AMessage)
{
  ChangerEtats(GetEnabled() ? beNormal : beDesactive);
  TCustomControl::CMEnabledChanged(AMessage);
  ActualiserEtat();
}

void TVnFlatBoutonImage::CMVisibleChanged(TMessage& AMessage)
{
  TCustomControl::CMVisibleChanged(AMessage);
  // AjusterTaille does nothing on a hidden button, so changes of text or picture made meanwhile
  // are caught up here.
  if (GetVisible())
    AjusterTaille();
}

void TVnFlatBoutonImage::CMFontChanged(TMessage& AMessage)
{
  TCustomControl::CMFontChanged(AMessage);
  AjusterTaille();
}

void TVnFlatBoutonImage::CMMouseEnter(TMessage& AMessage)
{
  TCustomControl::CMMouseEnter(AMessage);
  if (GetComponentState().Contient(csDesigning))
    return;
  ChangerEtats(FEtats | beSurvol);
  ActualiserEtat();
}

void TVnFlatBoutonImage::CMMouseLeave(TMessage& AMessage)
{
  TCustomControl::CMMouseLeave(AMessage);
  // Both hover flags go together: no MouseMove will arrive outside the button to clear the one for
  // the image.
  ChangerEtats(FEtats & ~(beSurvol | beSurvolImage));
  ActualiserEtat();
}

void TVnFlatBoutonImage::CMHintShow(TMessage& AMessage)
{
  // While the pressed look is forced, the hint is left untouched and the base class is not called.
  if (FAspectEnfonce)
    return;
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  if (!LInfo)
    return;
  // A button that is down but has no hint of its own for that state uses the other one; with both
  // empty, the text already in the message stays.
  if (EstEnfonce() && !HintEnfonce.empty())
    LInfo->HintStr = HintEnfonce;
  else if (!HintNonEnfonce.empty())
    LInfo->HintStr = HintNonEnfonce;
  // Called after the choice above, so the handler has the last word over the text.
  if (OnHint)
    OnHint(*LInfo);
  TCustomControl::CMHintShow(AMessage);
}

void TVnFlatBoutonImage::FocusRecu()
{
  // The focus only shows as the outline, so nothing needs repainting when the outline is not
  // drawn.
  if (!GetComponentState().Contient(csDesigning) && !EnDestruction() && CadreFocusVisible())
    Invalidate();
}

void TVnFlatBoutonImage::FocusPerdu()
{
  if (!GetComponentState().Contient(csDesigning) && !EnDestruction() && CadreFocusVisible())
    Invalidate();
}

void TVnFlatBoutonImage::WndProc(TMessage& AMessage)
{
  switch (AMessage.Msg) {
    // Free destroys this object, so the method must return at once without touching a member or
    // calling the base class.
    case MessageLibererBouton: Free(); return;
    case CM_BUTTONPRESSED: BoutonPresse(AMessage); return;
    default: break;
  }
  TCustomControl::WndProc(AMessage);
}

void TVnFlatBoutonImage::ChangeScale(int M, int D)
{
  TCustomControl::ChangeScale(M, D);
  // Pictures are kept at the size of the former scale. They are dropped once the base class has
  // applied the new one, and the current state is rebuilt before the button is measured against
  // it.
  for (auto& i : FImagesEtats)
    i.reset();
  ImageEtat(FEtatDessin);
  AjusterTaille();
}

// ---- Auto-repeat ----------------------------------------------------------------------------

void TVnFlatBoutonImage::DemarrerRepetition()
{
  // A timer already running is left alone, so a second call does not restart its interval.
  if (!FAutoRepeat || EnDestruction() || GetComponentState().Contient(csDesigning) || GetComponentState().Contient(csReading) ||
      RepetitionEnCours())
    return;
  if (!FMinuterieRepetition) {
    FMinuterieRepetition.reset(Creer<TTimer>());
    // Kept off until interval and handler are set, then switched on below. The timer is created at
    // the first repeat and reused afterwards.
    FMinuterieRepetition->SetEnabled(false);
    FMinuterieRepetition->SetInterval(IntervalleRepetitionBouton);
    FMinuterieRepetition->SetOnTimer(TNotifyEvent(this, &TVnFlatBoutonImage::SurTickRepetition));
  }
  FMinuterieRepetition->SetEnabled(true);
}

void TVnFlatBoutonImage::ArreterRepetition()
{
  if (FMinuterieRepetition)
    FMinuterieRepetition->SetEnabled(false);
}

void TVnFlatBoutonImage::TickRepetition()
{
  // Each tick stops the timer and restarts it only after the work, so a click handler slower than
  // the interval does not pile up ticks.
  ArreterRepetition();
  // Controls own no window: the left button is held while the press the button took lasts.
  const bool LTenu = FEtats & beClique;
  const bool LDedans = PtInRectBouton(GetClientRect(), ScreenToClient(GetCursorPos()));
  if (LTenu && LDedans) {
    // The first two ticks only raise FTicks to 1 and then 2; the third and the following ones
    // click. This is the pause between the press and the start of the repetition.
    if (FTicks > 1)
      Click();
    else
      ++FTicks;
    // Tested after Click, whose handler may have turned the repetition off or begun to destroy the
    // button.
    if (FMinuterieRepetition && FAutoRepeat && !EnDestruction())
      FMinuterieRepetition->SetEnabled(true);
    return;
  }
  if (!LTenu)
    ChangerEtats(FEtats & ~beClique);
  ActualiserSurvol();
}

// ---- Geometry -------------------------------------------------------------------------------

void TVnFlatBoutonImage::Mesurer()
{
  TCanvas& c = Canvas();
  c.Font().Assign(GetFont());
  // Never below 1, because Marge takes 0 to mean that nothing has been measured yet.
  FHauteurZero = std::max(1, c.TextHeight("0"));
  const int h = FHauteurZero;
  int s = h;
  if (FGenreImage != tibPng) {
    // For a text height of 16 the box is 32 for rGrand, 16 for rNormal, 24 for rMoyen and 12 for
    // the rest, 12.8 being cut. The digit's height stands for a line of text throughout the
    // layout.
    switch (FGlyvoFontRatio) {
      case rGrand: s = 2 * h; break;
      case rNormal: s = h; break;
      case rMoyen: s = static_cast<int>(1.5 * h); break;
      default: s = static_cast<int>(0.8 * h); break;
    }
  }
  FBoiteGlyphe = {s, s};
}

TSize TVnFlatBoutonImage::BoiteGlyphe()
{
  Mesurer();
  return FBoiteGlyphe;
}

int TVnFlatBoutonImage::Marge()
{
  if (FHauteurZero == 0)
    Mesurer();
  // A PNG, or a caption below the picture, gets a fixed margin scaled to the screen. A caption
  // beside a glyph gets a tenth of the text height: 1 pixel for 16, and 0 below 10.
  if (FGenreImage == tibPng || (AvecCaption() && FCaptionLayout == ftlBottom))
    return ::AdapterAuDPI(3, GetCurrentPPI());
  if (AvecCaption())
    return static_cast<int>(0.1 * FHauteurZero);
  return ::AdapterAuDPI(1, GetCurrentPPI());
}

std::pair<int, int> TVnFlatBoutonImage::MargesLaterales(int AMarge) const
{
  int L = AMarge, R = AMarge;
  if (FFaceStyle == fsRounded) {
    // The half-round ends of the pill leave less room, so the side at the picture's outer edge is
    // widened to a quarter of the height. At 40 high with ftlRight, the left margin is 10 and the
    // right one stays AMarge; ftlLeft mirrors this, and other layouts widen both.
    const int q = GetHeight() / 4;
    if (FCaptionLayout == ftlRight)
      L = q;
    else if (FCaptionLayout == ftlLeft)
      R = q;
    else
      L = R = q;
  }
  return {L, R};
}

bool TVnFlatBoutonImage::TailleAutoApplicable() const
{
  // While the form is being read, the properties are not all there yet and a size computed now
  // would come from half of them.
  if (!FAutosize || GetComponentState().Contient(csReading))
    return false;
  if (!AvecCaption())
    return true;
  // The automatic width is that of the caption on a single line, so wrapped or multi-line captions
  // keep the size they were given.
  return FCaptionLayout != ftlBottom && FCaptionBouton.find('\n') == std::string::npos;
}

void TVnFlatBoutonImage::AjusterTaille()
{
  // With alClient the parent decides both sides, so there is nothing left to compute.
  if (!GetVisible() || GetAlign() == alClient || !TailleAutoApplicable())
    return;
  Mesurer();
  int w, h;
  const TVnPngImage* LImage = nullptr;
  if (FGenreImage == tibPng) {
    LImage = ImageEtat(FEtatDessin);
    w = LImage ? LImage->Width() : CoteSubstitutImage;
    h = LImage ? LImage->Height() : CoteSubstitutImage;
  } else {
    w = h = ::AdapterAuDPI(HauteurBaseGlyphe, GetCurrentPPI());
    if (AvecCaption())
      w *= 2;
  }
  if (AvecCaption()) {
    const int m = Marge();
    auto [L, R] = MargesLaterales(m);
    TCanvas& c = Canvas();
    c.Font().Assign(GetFont());
    TSize t = c.TextExtent(FCaptionBouton);
    // A glyph with a caption starts at twice its base side. With 20 unscaled, a 16-pixel text
    // height and rectangular face, the margins are 1 each, and a caption 50 wide gives 40 + 1 + 1
    // + 50 + 1 = 93.
    w = w + L + m + t.cx + R;
    if (FGenreImage == tibPng)
      h = std::max(2 * m + t.cy, h + 2 * m);
  } else if (FDrawButtonFace) {
    w = h;
  }
  // An aligned button has one side set by its parent; only the other is changed here. Top and
  // bottom keep the width, left and right the height.
  switch (GetAlign()) {
    case alTop:
    case alBottom: SetBounds(GetLeft(), GetTop(), GetWidth(), h); break;
    case alLeft:
    case alRight: SetBounds(GetLeft(), GetTop(), w, GetHeight()); break;
    default: SetBounds(GetLeft(), GetTop(), w, h); break;
  }
}

TRect TVnFlatBoutonImage::RectFace()
{
  TRect r = GetClientRect();
  // A lone glyph on a face that sizes itself stays square even if the control was stretched: at 30
  // by 20, the face is the 20 by 20 square at the top left.
  if (FGenreImage != tibPng && TailleAutoApplicable() && FDrawButtonFace && !AvecCaption() && r.Width() != r.Height()) {
    const int s = std::min(r.Width(), r.Height());
    r = Bounds(0, 0, s, s);
  }
  return r;
}

TRect TVnFlatBoutonImage::RectImage()
{
  Mesurer();
  const TRect f = RectFace();
  const int W = GetWidth(), H = GetHeight();
  const TVnPngImage* LImage = FGenreImage == tibPng ? ImageEtat(FEtatDessin) : nullptr;
  const int pw = LImage ? LImage->Width() : 0, ph = LImage ? LImage->Height() : 0;
  if (!AvecCaption()) {
    if (FGenreImage == tibPng)
      return f;
    int d;
    // Centres the glyph box in the height: a face 20 high and a box of 16 give an inset of 2,
    // applied on all four sides.
    if (FCaptionLayout != ftlBottom)
      d = (f.Height() - FBoiteGlyphe.cy) / 2;
    else if (!FDrawButtonFace && FGlyvoFontRatio == rNormal)
      d = Marge();
    else if (FGenreImage == tibGlypheTexte || FGenreImage == tibTroisPoints)
      d = ::AdapterAuDPI(2, GetCurrentPPI());
    else
      d = ::AdapterAuDPI(FGlyvoFontRatio == rGrand      ? 1
                           : FGlyvoFontRatio == rNormal ? 3
                           : FGlyvoFontRatio == rMoyen  ? 4
                                                        : 5,
                         GetCurrentPPI());
    return Rect(f.Left + d, f.Top + d, f.Right - d, f.Bottom - d);
  }
  const int m = Marge();
  if (FCaptionLayout == ftlBottom) {
    // The caption's height is reserved from the line count and not from the text, so the picture
    // does not move when the caption changes length.
    const int a = FHauteurZero * FCaptionLineCount;
    if (FGenreImage == tibPng) {
      // Picture, margin and caption are centred as one block: with H 100, 32 of text, a 32-pixel
      // picture and margin 3, the picture starts at 16.
      const int t = (H - a - ph - m) / 2;
      return Bounds((W - pw) / 2, t, pw, ph);
    }
    const int e = H - 3 * m;
    // When the text needs more than half of the height left by three margins, the glyph gets the
    // remainder. With H 60, margin 3 and 32 of text, e is 51 and the glyph is 19 high; the floor
    // of 0 avoids an inverted rectangle.
    if (e / 2 < a)
      return Rect(m, m, W - m, m + std::max(0, e - a));
    int hf = a;
    if (static_cast<int>(1.2 * a) > e - a)
      hf = static_cast<int>(1.2 * a);
    const int t = std::max(m, (H - 3 * m - a - hf) / 2);
    return Rect(m, t, W - m, t + hf);
  }
  auto [L, R] = MargesLaterales(m);
  TRect r;
  int s = 0;
  if (FGenreImage == tibPng) {
    // The right margin is counted into the picture's rectangle because Paint starts the caption at
    // its right edge; here it becomes the gap between the two.
    r = Bounds(L, (H - ph) / 2, pw + R, ph);
  } else {
    s = std::min(FBoiteGlyphe.cy, H - 2 * m);
    r = Bounds(L, (H - s) / 2, 2 * s + R, s);
  }
  if (FCaptionLayout == ftlLeft) {
    // Mirrors the rectangle about the button's middle: in a width of 100, one running from 2 to 36
    // moves to 64 to 98.
    r = Bounds(W - r.Right, r.Top, r.Width(), r.Height());
  } else if (FCaptionLayout == ftlCenter) {
    TCanvas& c = Canvas();
    c.Font().Assign(GetFont());
    const int wt = c.TextWidth(FCaptionBouton);
    // Centres picture and text together, but never starts further left than the margin, so a
    // caption that is too long overflows on the right.
    const int x = std::max(r.Left, (W - (FGenreImage == tibPng ? 0 : s / 2) - r.Width() - wt) / 2);
    r = Bounds(x, r.Top, r.Width(), r.Height());
  }
  return r;
}

// ---- Painting -------------------------------------------------------------------------------

bool TVnFlatBoutonImage::CadreFocusVisible() { return !(FEtats & beClique) && !(FDrawButtonFace && FFaceStyle != fsRect) && GetTabStop(); }

// The result tells Paint that a handler has drawn the background and that the standard face must
// not cover it.
bool TVnFlatBoutonImage::DessinerFondPersonnalise(EnumFBITypeImage AEtat)
{
  if (!OnCustomBkg)
    return false;
  OnCustomBkg(this, Canvas(), AEtat);
  return true;
}

void TVnFlatBoutonImage::Paint()
{
  TCanvas& c = Canvas();
  c.Font().Assign(GetFont());
  Mesurer();
  const TRect f = RectFace();
  // The forced pressed look wins over the real state, disabled included, without altering it: once
  // switched off, FEtatDessin applies again.
  const EnumFBITypeImage LEtat = FAspectEnfonce ? FBITI_Down : FEtatDessin;
  // Decides between a plain rounded face and an outlined one, and whether a white-at-rest glyph is
  // white.
  const bool LAuRepos = LEtat == FBITI_Normal || LEtat == FBITI_Disabled;

  // 1. The face.
  if (DessinerFondPersonnalise(LEtat) || !FDrawButtonFace) {
    // Two cases lead here: a handler has just painted, and nothing may be added, or the button has
    // no face and only its background is needed.
    if (!OnCustomBkg) {
      if (FGenreImage != tibPng) {
        DessinerFond6Etats(c, f, LEtat, false, false, FFaceColor, clNone, clNone, clNone);
      } else if (ModeSombreActif()) {
        c.Brush().SetColor(GrisFacePngSombre);
        c.FillRect(f);
      } else if (FFaceColor != clNone) {
        c.Brush().SetColor(FFaceColor);
        c.FillRect(f);
      }
    }
  } else if (FFaceStyle == fsRect) {
    DessinerFond6Etats(c, f, LEtat, true, false, FFaceColor, clNone, clNone, clNone);
  } else if (GetParent()) {
    // A rounded face leaves the corners bare, so the whole client area first takes the parent's
    // colour to make them blend in.
    c.Brush().SetColor(GetParent()->GetColor());
    c.FillRect(GetClientRect());
    TColor LFace = FFaceColor == clNone ? CouleurFond6Etats(FBITI_Normal) : FFaceColor;
    c.Brush().SetColor(GetEnabled() ? LFace : EclaircirCouleur(LFace, 80));
    c.Brush().SetStyle(bsSolid);
    TRect r = f;
    if (LAuRepos) {
      c.Pen().SetStyle(psClear);
    } else {
      c.Pen().SetStyle(psSolid);
      c.Pen().SetWidth(1);
      // The outline must stand out from the face: lighter on a dark one, where the readable text
      // colour is white, darker on a light one.
      c.Pen().SetColor(CouleurTexteContrastee(LFace) == clWhite ? EclaircirCouleur(LFace, 80) : AssombrirCouleur(LFace, 80));
      // One pixel is given up on each side so that the outline stays inside the face: 0 to 20
      // becomes 1 to 19.
      r = Rect(f.Left + 1, f.Top + 1, f.Right - 1, f.Bottom - 1);
    }
    if (FFaceStyle == fsRoundRect)
      DessinerRectArrondiGDIPlus(c, r, 255, ::AdapterAuDPI(10, GetCurrentPPI()));
    else
      DessinerPiluleGDIPlus(c, r, 255);
    // The canvas is shared by the steps that follow. The focus outline sets colour and width but
    // not style, so a pen left at psClear would make it vanish.
    c.Pen().SetStyle(psSolid);
  }

  // 2. The picture.
  const TRect LImage = RectImage();
  // RectImage has to come before any colour is put on the canvas font, because Mesurer assigns the
  // control's font to it again. A PNG button keeps this colour for its caption; the glyph branch
  // replaces it.
  TColor LCouleurTexte = GetFont().GetColor();
  if (FGenreImage == tibPng) {
    EnumFBITypeImage LEtatImage = LEtat;
    // A button with an image action reacts in two zones: its picture only shows the hover or
    // pressed state while the pointer is over the image itself.
    if ((OnImageClick || FMenuDeroulant) && !(FEtats & beSurvolImage))
      LEtatImage = FBITI_Normal;
    if (TVnPngImage* LPng = ImageEtat(LEtatImage)) {
      const int LAlignH = FCaptionLayout == ftlBottom || !AvecCaption() ? 2 : FCaptionLayout == ftlLeft ? 1 : 0;
      DessinerImageDansRect(c, LImage, LPng, LAlignH, 2);
    }
  } else {
    TColor LGlyphe;
    // White at rest wins over the glyph's own colour, which wins over the control's font. Outside
    // rest, that glyph takes the face colour instead.
    if (GlypheBlancAuRepos)
      LGlyphe = LAuRepos ? clWhite : FFaceColor;
    else if (FGenreImage == tibGlyphe && FGlyphe.FontColor != clNone)
      LGlyphe = FGlyphe.FontColor;
    else
      LGlyphe = GetFont().GetColor();
    if (FFaceStyle == fsRect) {
      DessinerFond6Etats(c, f, LEtat, FDrawButtonFace, false, FFaceColor, LGlyphe,
                         FGlypheEnfonce.Initialized() ? FGlypheEnfonce.FontColor : clNone, clNone);
      // Without a face the six-state painter only chose the colours: the face painted above stays.
    } else {
      c.Font().SetColor(LGlyphe);
    }
    // Over the image, the second glyph's colour replaces the one just chosen, which announces that
    // a click there does something of its own.
    if (GetEnabled() && (FEtats & beSurvolImage) && (FDrawButtonFace || AvecCaption() || FMenuDeroulant) && FGlypheEnfonce.Initialized())
      c.Font().SetColor(FGlypheEnfonce.FontColor);
    // Read back from the canvas, since the painter or the line above may have changed it; glyph
    // and caption then share one colour.
    LCouleurTexte = c.Font().GetColor();
    if (FGenreImage == tibTroisPoints) {
      DessinerTroisPoints(c, LImage, ::AdapterAuDPI(4, GetCurrentPPI()), LCouleurTexte);
    } else {
      if (FGenreImage == tibGlypheTexte) {
        TFontStyles LStyle = c.Font().GetStyle();
        LStyle.Inclure(fsBold);
        c.Font().SetStyle(LStyle);
      }
      const TypeGlyvoFontState LEtatGlyphe = !GetEnabled()                            ? efsDisabled
        : (LEtat == FBITI_Click || LEtat == FBITI_Down || LEtat == FBITI_DownMouseOn) ? efsDown
                                                                                      : efsNormal;
      TypeInfoChar LInfo;
      // The second glyph keeps its own colour, while the main one takes the computed colour.
      // Working on a copy keeps this paint's state, ratio and colour out of the stored glyphs.
      if (EstEnfonce() && FGlypheEnfonce.Initialized()) {
        LInfo = FGlypheEnfonce;
      } else {
        LInfo = FGlyphe;
        LInfo.FontColor = LCouleurTexte;
      }
      LInfo.PictoState = LEtatGlyphe;
      LInfo.FRatio = FGlyvoFontRatio;
      DessinerInfoChar(c, LImage, LInfo, taCenter, taVerticalCenter, clNone);
      // Takes back the bold set above for the text glyph.
      if (FGenreImage == tibGlypheTexte)
        c.Font().SetStyle(GetFont().GetStyle());
    }
  }

  // 3. The caption.
  if (AvecCaption()) {
    // Drawing the glyph may have left another font on the canvas; the caption starts again from
    // the control's own.
    c.Font().Assign(GetFont());
    c.Font().SetColor(GetEnabled() ? LCouleurTexte : CouleurPolice(false));
    c.Brush().SetStyle(bsClear);
    const int m = Marge();
    auto [L, R] = MargesLaterales(m);
    const int t = FHauteurZero;
    const int LBloc = t * FCaptionLineCount;
    const int W = GetWidth(), H = GetHeight();
    TRect r;
    // DT_NOPREFIX keeps an ampersand in the caption as a character instead of underlining the next
    // one.
    uint32_t LDrapeaux = DT_WORDBREAK | DT_NOPREFIX;
    switch (FCaptionLayout) {
      case ftlBottom:
        r = Rect(L, LImage.Bottom + m, W - R - L + L, H - m);
        LDrapeaux |= DT_CENTER;
        break;
      case ftlRight:
        r = Rect(LImage.Right, 0, W - R, H);
        LDrapeaux |= DT_LEFT;
        break;
      case ftlLeft:
        r = Rect(L, 0, LImage.Left, H);
        LDrapeaux |= DT_RIGHT;
        break;
      default:
        r = Rect(LImage.Right, 0, W, H);
        LDrapeaux |= DT_LEFT;
        break;
    }
    if (FCaptionLayout != ftlBottom) {
      // Measured for word wrap, cut to the lines reserved, centred vertically.
      std::string LMesure = FCaptionBouton;
      // DT_CALCRECT draws nothing and writes the needed size into the rectangle, hence the copy.
      // With H 40, one reserved line of 16 and a text needing 32, the height is held to 16 and the
      // text runs from 12 to 28.
      TRect LCalcul = r;
      c.DrawText(LMesure, LCalcul, LDrapeaux | DT_CALCRECT);
      const int LHauteur = std::min(LCalcul.Height(), LBloc);
      r.Top = (H - LHauteur) / 2;
      r.Bottom = r.Top + LHauteur;
    }
    std::string LTexte = FCaptionBouton;
    c.DrawText(LTexte, r, LDrapeaux);
    c.Brush().SetStyle(bsSolid);
  }

  // 4. The focus outline.
  if (!GetComponentState().Contient(csDesigning) && CadreFocusVisible() && Focused()) {
    c.Pen().SetColor(CouleurFocus());
    c.Pen().SetWidth(1);
    c.Brush().SetStyle(bsClear);
    // The right and bottom edges of a rectangle lie just outside it, whereas a polygon's line is
    // drawn on its points, so one pixel is taken off.
    c.Polygon(PolygoneCoinsCoupes(Rect(f.Left, f.Top, f.Right - 1, f.Bottom - 1)));
    c.Brush().SetStyle(bsSolid);
  }
  // Comes last, so whatever the handler draws lies over the finished button.
  if (OnPaintBouton)
    OnPaintBouton(this);
}

// ---- Cursors --------------------------------------------------------------------------------

const std::array<const char*, 42>& NomsRessourcesCurseurs()
{
  // Position is meaning here: the name at index n - 1 is registered as cursor number n. Inserting
  // or moving a name would renumber the cursors after it.
  static const std::array<const char*, 42> LNoms = {
    "CurseurDoubleClic",
    "CurseurClicDroit",
    "CurseurFlecheAvecPoigneeVersLeBas",
    "CurseurFlecheAvecPoigneeVersLeHaut",
    "CurseurFlecheAvecPoigneeDoubleVerticale",
    "CurseurFlecheAvecPoigneeVersLaDroite",
    "CurseurFlecheAvecPoigneeVersLaGauche",
    "CurseurFlecheAvecPoigneeDoubleHorizontale",
    "CurseurAbsence",
    "CurseurRetard",
    "CurseurEclusion",
    "CurseurSensInterdit",
    "CurseurPinceau",
    "CurseurPinceauBleu",
    "CurseurPinceauMagenta",
    "CurseurPinceauViolet",
    "CurseurPinceauBleuClair",
    "CurseurPinceauOrange",
    "CurseurPinceauRouge",
    "CurseurPinceauVert",
    "CurseurCliclong",
    "CurseurMainOuverte",
    "CurseurCreationCours",
    "CurseurInfirmerie",
    "CurseurClic",
    "CurseurPinceauGris",
    "CurseurAssistantActive",
    "CurseurPeriodeCloturee",
    "CurseurPinceauBlanc",
    "CurseurCtrl+Clic",
    "CurseurInclureDans",
    "CurseurDeplacerIci",
    "CurseurCalcul2",
    "CurseurDevoirCloture",
    "CurseurSilhouetteEleve",
    "CurseurAppelVerrouille",
    "CurseurSeuil",
    "CurseurActionImpossible",
    "CurseurChangerGroupe",
    "CurseurChangerListe",
    "CurseurChangerOrdre",
    "CurseurSuppression",
  };
  return LNoms;
}

namespace
{
// The procedure to run before ours; it is cleared once it has run or when ours is withdrawn.
TApplication::TProcedureInitialisation GInitialisationPrecedente = nullptr;
bool GInstalle = false;

// The hot spots of the bundle's cursors (Curseurs.txt beside the index: name, x, y).
std::vector<std::tuple<std::string, int, int>> LirePointsChauds()
{
  std::vector<std::tuple<std::string, int, int>> LPoints;
  // If the file cannot be opened, the loop ends at once and the empty list leaves every hot spot
  // at 0, 0.
  std::ifstream f(DossierRessourcesImages() + "/Curseurs.txt");
  std::string LLigne;
  while (std::getline(f, LLigne)) {
    if (LLigne.empty() || LLigne[0] == '#')
      continue;
    std::istringstream s(LLigne);
    std::string LNom;
    int x = 0, y = 0;
    // The name runs up to the first tab and may contain spaces; two integers must follow, or the
    // line is dropped.
    if (std::getline(s, LNom, '\t') && (s >> x >> y))
      LPoints.emplace_back(LNom, x, y);
  }
  return LPoints;
}

void InitialisationAvecCurseurs()
{
  // The initialisation installed before ours runs first, once.
  if (TApplication::TProcedureInitialisation LPrecedente = GInitialisationPrecedente) {
    // Cleared before the call, so that being entered again from within it does not run it a second
    // time.
    GInitialisationPrecedente = nullptr;
    LPrecedente();
  }
  EnregistrerCurseurs();
}
}  // namespace

void EnregistrerCurseurs()
{
  // Cursors are stored in Screen; before it exists there is nowhere to put them.
  if (!Screen)
    return;
  const auto LPoints = LirePointsChauds();
  const auto& LNoms = NomsRessourcesCurseurs();
  // In the order of the numbers, 17 before 15 and 16.
  std::vector<int> LOrdre;
  // At 15 all three numbers are added at once; 16 and 17 then match neither branch. The result is
  // 1 to 14, 17, 15, 16, then 18 to 42.
  for (int n = 1; n <= 42; ++n)
    if (n != 15 && n != 16 && n != 17)
      LOrdre.push_back(n);
    else if (n == 15)
      LOrdre.insert(LOrdre.end(), {17, 15, 16});
  for (int n : LOrdre) {
    const std::string LNom = LNoms[static_cast<size_t>(n - 1)];
    std::vector<uint8_t> LOctets;
    // A missing picture skips its number only; the other cursors are still registered.
    if (!TrouverRessourceImage(LNom, triPng, LOctets))
      continue;
    try {
      TPngImage LImage;
      LImage.LoadFromBytes(LOctets);
      // A cursor that is not listed points with its top left pixel. If a name is listed twice, the
      // last line counts.
      int x = 0, y = 0;
      for (const auto& [LNomPoint, px, py] : LPoints)
        if (LNomPoint == LNom) {
          x = px;
          y = py;
        }
      const TBitmap& b = LImage.Bitmap();
      // Rows are copied one by one into a single block without gaps, from top to bottom: in a
      // bitmap 32 wide, row 2 starts at index 64.
      std::vector<uint32_t> LPixels(static_cast<size_t>(b.Width()) * static_cast<size_t>(b.Height()));
      for (int j = 0; j < b.Height(); ++j)
        std::copy_n(b.ScanLine(j), b.Width(), LPixels.begin() + static_cast<ptrdiff_t>(j) * b.Width());
      Screen->DefinirCurseur(static_cast<TCursor>(n), CreerCurseur(LPixels.data(), b.Width(), b.Height(), x, y));
    } catch (const std::exception&) {
      // An unreadable picture leaves the default cursor for its number.
    }
  }
}

void InstallerEnregistrementCurseurs()
{
  // A second installation would save our own procedure as the previous one and lose the real one.
  if (GInstalle)
    return;
  GInstalle = true;
  GInitialisationPrecedente = TApplication::Initialisation();
  TApplication::DefinirInitialisation(&InitialisationAvecCurseurs);
}

void RetirerEnregistrementCurseurs()
{
  if (!GInstalle)
    return;
  GInstalle = false;
  // If another procedure was installed over ours in the meantime, it stays in place; only our own
  // is replaced by the one saved.
  if (TApplication::Initialisation() == &InitialisationAvecCurseurs)
    TApplication::DefinirInitialisation(GInitialisationPrecedente);
  GInitialisationPrecedente = nullptr;
}
