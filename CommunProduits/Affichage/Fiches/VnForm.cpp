/*
 * Runs the life of the toolkit's forms: set-up after construction, placement and fitting when
 * shown, own scroll bars, fades, toasts, a waiting message, help and closing. Showing a form goes
 * through CMVisibleChanged, which prepares the owner form and the wanted point, fits the form to
 * the work area, lets the platform show it, then places and fits it again. FPointEnregistre,
 * FEnregistre and FPlacee carry the placement between these steps, and a point of (0, 0) means
 * that none is recorded. Work that must wait goes through posted messages or timers. The skinned
 * form adds its skin binding during the same set-up.
 */
#include "CommunProduits/Affichage/Fiches/VnForm.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// A form created with the application as owner is given to the main form instead. Before a main
// form exists, the application stays the owner, as for the first form created.
TComponent* ProprietaireDeFiche(TComponent* AOwner)
{
  if (Application && AOwner == Application && Application->GetMainForm())
    return Application->GetMainForm();
  return AOwner;
}

// The pointer's distance from the point where a placement without record opens.
constexpr int LargeurCurseurSysteme = 32;
// The number of timer steps of a fade. The opacity is computed from the step, so step 20 lands
// exactly on 255 or 0.
constexpr int PasFondu = 20;
}  // namespace

// GetOwner is read rather than AOwner, because the base may have received the main form in its
// place. The popup parent later decides the monitor in ZoneDeTravail.
TVnCustomForm::TVnCustomForm(TComponent* AOwner) : TCustomForm(ProprietaireDeFiche(AOwner))
{
  if (auto* LFiche = dynamic_cast<TCustomForm*>(GetOwner()))
    SetPopupParent(LFiche);
}

// The flag is set after the delegated constructor and is read in AfterConstruction, which then
// skips ConstruireFiche.
TVnCustomForm::TVnCustomForm(TComponent* AOwner, TSansRessource) : TVnCustomForm(AOwner) { FSansRessource = true; }

TVnCustomForm::~TVnCustomForm() = default;

// The set-up runs here and not in the constructor, so that the virtual InitialiserFiche,
// ConstruireFiche and ApresCreation reach the derived classes.
void TVnCustomForm::AfterConstruction()
{
  InitialiserFiche();
  if (!FSansRessource && ClassType() != &TVnCustomForm::ClasseStatique())
    ConstruireFiche();
  // From here on WndProc lets WM_SIZE start the post-resize timer; the size changes of the
  // building itself do not.
  FChargement = false;
  // DoCreate: the minimum size, then OnCreate, then the hook of the derived forms.
  const int LMin = ::AdapterAuDPI(100, GetCurrentPPI());
  TSizeConstraints LContraintes = GetConstraints();
  LContraintes.MinHeight = LMin;
  LContraintes.MinWidth = LMin;
  SetConstraints(LContraintes);
  // The placement starts afresh after the building, so a position set by ConstruireFiche does not
  // count as a recorded point.
  FPlacee = false;
  FPointEnregistre = {0, 0};
  FRoueDefile = false;
  TCustomForm::AfterConstruction();
  ApresCreation();
}

// The base has nothing to build from: a derived class overrides this or is constructed with
// TSansRessource, otherwise its creation ends in this exception.
void TVnCustomForm::ConstruireFiche() { throw EResNotFound(Format(VnForm_RS_RessourceNonTrouvee_S.Texte(), {ClassName()})); }

void TVnCustomForm::BeforeDestruction()
{
  // The timers go first, so that no tick calls a form being taken apart. The test keeps this
  // release from running again when destruction is already under way.
  if (!EnDestruction()) {
    FMinuteriePostResize.reset();
    FMinuterieFondu.reset();
    FMinuterieToast.reset();
    FToast.Liberer();
    ChangerReference(FFicheProprietaire, static_cast<TCustomForm*>(nullptr));
  }
  TCustomForm::BeforeDestruction();
}

// FFicheProprietaire and FMessageAttente are plain pointers to components that can be freed before
// the form; clearing them here keeps later tests for null valid.
void TVnCustomForm::Notification(TComponent* AComponent, TOperation AOperation)
{
  TCustomForm::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FFicheProprietaire)
    FFicheProprietaire = nullptr;
  if (AOperation == TOperation::opRemove && AComponent == FMessageAttente)
    FMessageAttente = nullptr;
  FToast.Notifier(AComponent, AOperation);
}

void TVnCustomForm::InitialiserFiche()
{
  TStyleElements LElements;
  {
    // The inner block ends LInit before the form's own settings below are made.
    TInitialisationControle LInit(*this, LElements);
    InitialiserSkinFiche(&LInit);
  }
  // Key preview brings the keys to the form before the focused control, which lets KeyDown catch
  // Escape from anywhere in it.
  SetKeyPreview(true);
  SetFormStyle(fsNormal);
  SetPosition(poDesigned);
  FIdentifiantAide.clear();
  FResizeable = false;
  FSansBordure = false;
  FEnregistre = false;
  SetBorderWidth(1);
  SetAutoScroll(false);
  // Comes last because it derives the border style and icons from the flags reset above.
  AppliquerModes();
}

// ---- Position -------------------------------------------------------------------------------

void TVnCustomForm::SetPosition(TPosition A)
{
  // The platform's default placements become poDesigned, since the form computes its own place,
  // and the desktop centre becomes the screen centre. Other values leave the position unchanged.
  switch (A) {
    case poDesigned:
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly: TCustomForm::SetPosition(poDesigned); break;
    case poDesktopCenter: TCustomForm::SetPosition(poScreenCenter); break;
    case poScreenCenter:
    case poMainFormCenter:
    case poOwnerFormCenter: TCustomForm::SetPosition(A); break;
    default: break;
  }
}

// Keeps the top left corner of ARect and not its size, so a caller sizes the form separately.
// Before the first placement the corner is only recorded for Positionner; afterwards the form
// moves at once. A maximised form ignores the call.
void TVnCustomForm::DefinirRectangle(const TRect& ARect)
{
  if (GetWindowState() == wsMaximized)
    return;
  FPointEnregistre = ARect.TopLeft();
  FEnregistre = true;
  if (FPlacee)
    PlacerAuPoint(FPointEnregistre);
  else
    SetDefaultMonitor(dmDesktop);
}

// Opens the form beside a rectangle such as a button: to its left if there is room, else to its
// right, and below it, else above. With a zone from 0 to 1920, a form 400 wide and a rectangle
// from 200 to 300, the left would give -200, so x becomes 300.
void TVnCustomForm::PlacerAutourDe(const TRect& ARect)
{
  const TRect z = MoniteurDeRect(Bounds(ARect.Left, ARect.Top, 1, 1)).ZoneTravail;
  const int W = GetWidth(), H = GetHeight();
  auto LDistance = [](TPoint a, TPoint b) { return std::hypot(double(a.X - b.X), double(a.Y - b.Y)); };
  // When neither side has room, the form goes against the end of the zone that lies farther from
  // the rectangle: true means the right or bottom edge.
  const bool LVersFin = LDistance(z.BottomRight(), ARect.BottomRight()) > LDistance(z.TopLeft(), ARect.TopLeft());
  int x;
  if (ARect.Left - W >= z.Left)
    x = ARect.Left - W;
  else if (ARect.Right + W <= z.Right)
    x = ARect.Right;
  else
    x = LVersFin ? z.Right - W : z.Left;
  int y;
  if (ARect.Bottom + H <= z.Bottom)
    y = ARect.Bottom;
  else if (ARect.Top - H >= z.Top)
    y = ARect.Top - H;
  else
    y = LVersFin ? z.Bottom - H : z.Top;
  DefinirRectangle(Bounds(x, y, W, H));
}

// Returns false and moves nothing for (0, 0), the mark of a point not recorded.
bool TVnCustomForm::PlacerAuPoint(TPoint APoint)
{
  if (APoint.X == 0 && APoint.Y == 0)
    return false;
  PlacerDansZone(APoint.X, APoint.Y);
  return true;
}

void TVnCustomForm::PlacerDansZone(int X, int Y)
{
  // The monitor is that of the owner form, else of the main form, and not the one under the point.
  // A point on another screen is therefore brought back beside the owner.
  TRect z;
  if (FFicheProprietaire)
    z = MoniteurDeRect(FFicheProprietaire->BoundsRect()).ZoneTravail;
  else if (Application && Application->GetMainForm())
    z = MoniteurDeRect(Application->GetMainForm()->BoundsRect()).ZoneTravail;
  else
    z = MoniteurDeRect(BoundsRect()).ZoneTravail;
  const int W = GetWidth(), H = GetHeight();
  // The point is kept if the form fits there: with a right edge at 1920, a form 400 wide asked for
  // at 1700 opens at 1520.
  const int x = X < z.Left ? z.Left : X + W > z.Right ? z.Right - W : X;
  const int y = Y < z.Top ? z.Top : Y + H > z.Bottom ? z.Bottom - H : Y;
  SetBounds(x, y, W, H);
}

// Centres on AFiche, or on the main form when it is null. If that form is missing or hidden, the
// centre of the work area under this form is taken. An embedded form is left to its parent.
void TVnCustomForm::CentrerSur(TCustomForm* AFiche)
{
  if (GetParent())
    return;
  if (!AFiche && Application)
    AFiche = Application->GetMainForm();
  if (!AFiche || !AFiche->GetVisible()) {
    const TRect z = MoniteurDeRect(BoundsRect()).ZoneTravail;
    PlacerDansZone((z.Width() - GetWidth()) / 2 + z.Left, (z.Height() - GetHeight()) / 2 + z.Top);
    return;
  }
  // Passing through DefinirRectangle also records the point. A form 400 wide over one at 100 and
  // 800 wide gets 100 + (800 - 400) / 2 = 300.
  DefinirRectangle(Bounds(AFiche->GetLeft() + (AFiche->GetWidth() - GetWidth()) / 2,
                          AFiche->GetTop() + (AFiche->GetHeight() - GetHeight()) / 2, GetWidth(), GetHeight()));
}

// The work area of the monitor where the form belongs: that of the popup parent if it has a
// window, else of the foreground form, else of the form itself.
TRect TVnCustomForm::ZoneDeTravail()
{
  TCustomForm* LReference = GetPopupParent();
  if (!LReference || !LReference->HandleAllocated())
    LReference = FichePremierPlan(nullptr);
  if (LReference && LReference != this && LReference->HandleAllocated())
    return MoniteurDeRect(LReference->BoundsRect()).ZoneTravail;
  return MoniteurDeRect(BoundsRect()).ZoneTravail;
}

bool TVnCustomForm::ProprietaireModal()
{
  if (!FFicheProprietaire)
    return false;
  // A toolkit form answers through its interface; the platform's test serves for the other forms.
  if (auto* LVn = dynamic_cast<IVnForm*>(FFicheProprietaire))
    return LVn->EstModaleFiche();
  return FFicheProprietaire->EstModale();
}

bool TVnCustomForm::EstModale() { return TCustomForm::EstModale(); }

// Expects PreparerAffichage to have set the owner form and FPositionSauvee, and FPlacee to be true
// already, since CentrerSur moves the form through DefinirRectangle.
void TVnCustomForm::Positionner()
{
  if (!FFicheProprietaire) {
    CentrerSur(nullptr);
    return;
  }
  // A rectangle set explicitly comes before the centring rules.
  if (FEnregistre) {
    PlacerAuPoint(FPointEnregistre);
    return;
  }
  const bool LCentrer = FPositionSauvee == poScreenCenter || FPositionSauvee == poMainFormCenter || FPositionSauvee == poOwnerFormCenter;
  // Over a modal owner, poScreenCenter falls through both tests, so the platform's screen centring
  // stands.
  if (ProprietaireModal()) {
    if (FPositionSauvee == poMainFormCenter || FPositionSauvee == poOwnerFormCenter)
      CentrerSur(FFicheProprietaire);
    else if (FPositionSauvee != poScreenCenter)
      PlacerAuPoint(FPointEnregistre);
    return;
  }
  if (!EstModale())
    return;
  if (LCentrer)
    CentrerSur(FFicheProprietaire);
  else
    PlacerAuPoint(FPointEnregistre);
}

// Chooses what Positionner will use. With no recorded point, the form's Position is saved and the
// point is set just right of the pointer; with one, the saved position is poDesigned, so no
// centring rule applies.
void TVnCustomForm::PreparerAffichage()
{
  if (FPointEnregistre.X == 0 && FPointEnregistre.Y == 0) {
    FPositionSauvee = GetPosition();
    TPoint p = GetCursorPos();
    FPointEnregistre = {p.X + LargeurCurseurSysteme, p.Y};
  } else {
    FPositionSauvee = poDesigned;
  }
  TCustomForm* LProprietaire = FichePremierPlan(this);
  // The form itself can be the foreground form; it must not become its own owner, or it would be
  // centred on itself.
  ChangerReference(FFicheProprietaire, LProprietaire == this ? nullptr : LProprietaire);
}

void TVnCustomForm::DoShow()
{
  // The top-level form was prepared as it became visible, before the fit (CMVisibleChanged).
  TCustomForm::DoShow();
}

void TVnCustomForm::CMVisibleChanged(TMessage& AMessage)
{
  // Taken before the platform's handling, which may run handlers that change the visibility; hence
  // the second test of GetVisible afterwards.
  const bool LDevientVisible = GetVisible() && !GetParent();
  if (LDevientVisible) {
    // The show: the placement asked for and the owner form; then VisibleChanging: the derived
    // form sizes itself, then the fit.
    PreparerAffichage();
    // A forced closing applies to one showing, so the next one asks CloseQuery again.
    FFermetureForcee = false;
    // If the hook moves the form, its new corner is recorded as an explicit placement, which
    // Positionner then respects. A change of size alone records nothing.
    const TPoint LAvant = {GetLeft(), GetTop()};
    AvantAffichage();
    if (!FPlacee && (GetLeft() != LAvant.X || GetTop() != LAvant.Y))
      DefinirRectangle(BoundsRect());
    AjusterAZoneDeTravail();
  }
  // The platform centres the form by its Position first (on the screen, the main form or the
  // owner form); Positionner then places it where the toolkit's rules say, and where they say
  // nothing (a form that is not modal over an owner that is not: a message box) the platform's
  // centring stands.
  TCustomForm::CMVisibleChanged(AMessage);
  if (LDevientVisible && GetVisible()) {
    if (!FPlacee) {
      // Set before Positionner, because DefinirRectangle moves the form only once this is true. It
      // stays true, so a form hidden and shown again keeps its place.
      FPlacee = true;
      Positionner();
    }
    // Posted, so the last check on the work area runs after the handling of this message has
    // finished.
    if (HandleAllocated())
      PostMessage(Handle(), MessageRamenerDansZoneTravail, 0, 0);
    if (PostResizeEnAttente()) {
      // The waiting notification is given now rather than on the next timer tick, so its handlers
      // have run before the second fit.
      FMinuteriePostResize->SetEnabled(false);
      DoPostResize();
    }
    // The placement and the handlers above may have changed the size or the monitor since the
    // first fit.
    AjusterAZoneDeTravail();
  }
}

void TVnCustomForm::RamenerDansZoneTravail()
{
  if (GetWindowState() == wsMaximized || GetParent())
    return;
  const TRect z = MoniteurDeRect(BoundsRect()).ZoneTravail;
  // The size is cut first. As the form is then no larger than the zone, pulling its right or
  // bottom edge in cannot push it past the left or top.
  const int w = std::min(GetWidth(), z.Width()), h = std::min(GetHeight(), z.Height());
  int x = std::max(GetLeft(), z.Left), y = std::max(GetTop(), z.Top);
  if (x + w > z.Right)
    x = z.Right - w;
  if (y + h > z.Bottom)
    y = z.Bottom - h;
  SetBounds(x, y, w, h);
}

// ---- Work area and scroll bars -----------------------------------------------------------------

int TVnCustomForm::Epaisseur() const { return ::AdapterAuDPI(EpaisseurBarreDefilement, GetCurrentPPI()); }

// Decides whether the fit may add scroll bars; a maximised form gets none.
void TVnCustomForm::PeutDefiler(bool& APeutDefiler)
{
  if (GetWindowState() == wsMaximized)
    APeutDefiler = false;
}

void TVnCustomForm::SupprimerStyleBordure()
{
  // No style engine: the border element is never there; the wheel scrolls the form.
  FRoueDefile = true;
}

// Cuts the form to the work area, with scroll bars for what no longer fits, and moves it inside.
// The flags returned tell which of left, top, width and height were changed; 0 means that the form
// already fitted. Does nothing to an embedded form.
uint8_t TVnCustomForm::AjusterAZoneDeTravail()
{
  if (GetParent())
    return 0;
  bool LDefiler = true;
  PeutDefiler(LDefiler);
  TRect LLimites = BoundsRect();
  // Before the first placement the test is made where the form will open, not where it stands now.
  if (!FPlacee && FEnregistre)
    LLimites = Bounds(FPointEnregistre.X, FPointEnregistre.Y, LLimites.Width(), LLimites.Height());
  TRect LCible = LLimites;
  const TRect z = ZoneDeTravail();
  uint8_t LDrapeaux = 0;
  TControlScrollBar& h = HorzScrollBar();
  TControlScrollBar& v = VertScrollBar();
  if (LCible.Width() > z.Width()) {
    if (LDefiler) {
      SupprimerStyleBordure();
      // A new bar takes room from the content, so the form grows by its thickness on the other
      // axis, up to the zone. A bar already shown had its room added earlier.
      if (!h.Visible)
        LCible.Bottom = LCible.Top + std::min(z.Height(), LCible.Height() + Epaisseur());
      h.Visible = true;
      // The range is read before SetBounds below cuts the form, so it keeps the full width of the
      // content: a client 1400 wide cut to 1000 still scrolls over 1400.
      h.Range = ClientWidth();
      SetHorzPosition(0);
    }
    LCible = Bounds(z.Left, LCible.Top, z.Width(), LCible.Height());
    LDrapeaux = azGaucheChangee | azLargeurCoupee;
  } else if (h.Visible && h.Range <= ClientWidth()) {
    SupprimerBarreHorizontale();
  }
  // Taller than the zone as it was asked for: the horizontal bar's room must not hide that.
  if (LCible.Height() > z.Height() || LLimites.Height() > z.Height()) {
    if (LDefiler) {
      SupprimerStyleBordure();
      if (!v.Visible)
        LCible.Right = LCible.Left + std::min(z.Width(), LCible.Width() + Epaisseur());
      v.Visible = true;
      // Read before the cut, for the same reason as the horizontal range.
      v.Range = ClientHeight();
      SetVertPosition(0);
    }
    LCible = Bounds(LCible.Left, z.Top, LCible.Width(), z.Height());
    LDrapeaux |= azHautChange | azHauteurCoupee;
  } else if (v.Visible && v.Range <= ClientHeight()) {
    SupprimerBarreVerticale();
  }
  const TPosition LPosition = GetPosition();
  const bool LCentree = LPosition == poScreenCenter || LPosition == poMainFormCenter || LPosition == poOwnerFormCenter;
  // A centred form is placed by the centring, so its right and bottom edges are not pulled in
  // here.
  if (!LCentree) {
    if (LCible.Right > z.Right) {
      LCible = Bounds(z.Right - LCible.Width(), LCible.Top, LCible.Width(), LCible.Height());
      LDrapeaux |= azGaucheChangee;
    }
    if (LCible.Bottom > z.Bottom) {
      LCible = Bounds(LCible.Left, z.Bottom - LCible.Height(), LCible.Width(), LCible.Height());
      LDrapeaux |= azHautChange;
    }
  }
  // Nothing changed: leaving now avoids a useless realignment. The second test matters when a
  // recorded point was used, as the form may still stand elsewhere.
  if (LCible == LLimites && LCible == BoundsRect())
    return LDrapeaux;
  // The corrected corner replaces the recorded one, or Positionner would move the form back. For
  // screen and main form centring no point is recorded, so the centring still applies.
  if (LCible.TopLeft() != LLimites.TopLeft() && LPosition != poScreenCenter && LPosition != poMainFormCenter)
    DefinirRectangle(LCible);
  SetBounds(LCible.Left, LCible.Top, LCible.Width(), LCible.Height());
  Realign();
  AjusterBarres();
  Invalidate();
  return LDrapeaux;
}

// Posted so that the fit happens once the current changes are over; WndProc receives it. Without a
// window the request is dropped, and showing the form makes the fit anyway.
void TVnCustomForm::DemanderAjustement()
{
  if (HandleAllocated())
    PostMessage(Handle(), MessageReajusterFiche, 0, 0);
}

// Undoes what the fit added: the height given to the bar is taken back and the content returns to
// its origin. The test on Visible keeps the height from being taken twice.
void TVnCustomForm::SupprimerBarreHorizontale()
{
  TControlScrollBar& h = HorzScrollBar();
  if (!h.Visible)
    return;
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight() - Epaisseur());
  SetHorzPosition(0);
  h.Range = 0;
  h.Visible = false;
  Realign();
  Invalidate();
}

// The counterpart for the width that was added beside the content.
void TVnCustomForm::SupprimerBarreVerticale()
{
  TControlScrollBar& v = VertScrollBar();
  if (!v.Visible)
    return;
  SetBounds(GetLeft(), GetTop(), GetWidth() - Epaisseur(), GetHeight());
  SetVertPosition(0);
  v.Range = 0;
  v.Visible = false;
  Realign();
  Invalidate();
}

// Shows a bar only while the client area is smaller than its range: a range of 900 shows the bar
// at 700 and hides it at 900. A range of 0 means that the fit set no bar, and the bar is left
// alone.
void TVnCustomForm::AjusterBarres()
{
  if (GetComponentState().Contient(csDesigning))
    return;
  TControlScrollBar& h = HorzScrollBar();
  TControlScrollBar& v = VertScrollBar();
  if (h.Range > 0)
    h.Visible = ClientWidth() < h.Range;
  if (v.Range > 0)
    v.Visible = ClientHeight() < v.Range;
}

void TVnCustomForm::AlignControls(TControl* AControl, TRect& ARect)
{
  TCustomForm::AlignControls(AControl, ARect);
  // The alignment follows each change of size, so the bars are checked again here.
  AjusterBarres();
}

void TVnCustomForm::ChangeScale(int M, int D)
{
  TCustomForm::ChangeScale(M, D);
  AjusterBarres();
}

bool TVnCustomForm::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  // The form's own bar first: the class library would scroll by the children's extent alone.
  if (!FRoueDefile || !VertScrollBar().Visible)
    return TCustomForm::DoMouseWheel(AShift, ADelta, APos);
  // The last position at which the content still fills the client area. With a range of 1000 and
  // 600 visible it is 400; one notch down from 350 asks for 470 and stops at 400.
  const int LMax = std::max(0, VertScrollBar().Range - ClientHeight());
  const int LCrans = ADelta / 120;
  SetVertPosition(std::clamp(GetVertPosition() - 120 * LCrans, 0, LMax));
  Invalidate();
  // The wheel counts as handled even at the end of the range, so the platform does not scroll as
  // well.
  return true;
}

// ---- Modes --------------------------------------------------------------------------------------

void TVnCustomForm::AppliquerModes()
{
  if (FSansBordure) {
    SetBorderStyle(bsNone);
    return;
  }
  SetBorderIcons({biSystemMenu});
  if (FResizeable) {
    SetBorderStyle(bsSizeable);
    if (FMaximiser)
      SetBorderIcons({biSystemMenu, biMaximize});
  } else {
    SetBorderStyle(bsSingle);
  }
}

void TVnCustomForm::SetResizeable(bool A)
{
  FResizeable = A;
  AppliquerModes();
}

void TVnCustomForm::SetSansBordure(bool A)
{
  FSansBordure = A;
  AppliquerModes();
}

void TVnCustomForm::SetMaximiser(bool A)
{
  FMaximiser = A;
  AppliquerModes();
}

// Keeps at least 2 pixels of padding so that aligned controls do not cover the frame: 0 becomes 2
// and 5 stays 5. Paint draws the frame only when the form also has no border.
void TVnCustomForm::Encadrer(bool AValeur)
{
  FEncadree = AValeur;
  if (AValeur) {
    TMarges& p = Padding();
    p.Definir(std::max(p.GetLeft(), 2), std::max(p.GetTop(), 2), std::max(p.GetRight(), 2), std::max(p.GetBottom(), 2));
  }
  Invalidate();
}

void TVnCustomForm::DeplacerFiche(TMouseButton ABouton)
{
  if (ABouton != mbLeft || !HandleAllocated())
    return;
  // The pressed button has captured the mouse; it must be released for the system's own move to
  // take over.
  ReleaseCapture();
  SendMessage(Handle(), WM_SYSCOMMAND, SC_DEPLACER_SOURIS, 0);
}

// One step of the fade. At step 5 of 20 the opacity is 255 * 5 / 20 = 63 when appearing and 255 -
// 63 = 192 when disappearing.
void TVnCustomForm::SurPasFondu(TObject*)
{
  ++FPasFondu;
  const int LPas = std::min(FPasFondu, PasFondu);
  const int LOpacite = FFonduVersVisible ? 255 * LPas / PasFondu : 255 - 255 * LPas / PasFondu;
  if (HandleAllocated())
    DefinirOpaciteFenetre(Handle(), static_cast<uint8_t>(LOpacite));
  if (LPas < PasFondu)
    return;
  FMinuterieFondu->SetEnabled(false);
  if (FFonduVersVisible) {
    Invalidate();
  } else {
    Hide();
    // The window is made opaque again once hidden, otherwise a plain Show would later display it
    // invisible.
    if (HandleAllocated())
      DefinirOpaciteFenetre(Handle(), 255);
  }
}

void TVnCustomForm::AfficherEnFondu()
{
  if (GetVisible())
    return;
  // The opacity belongs to the window, which must exist before Show; set afterwards, the form
  // would flash at full opacity.
  HandleNeeded();
  // Immediate where the windows are not shown on a screen.
  if (BackendFenetres() == bfHeadless) {
    Show();
    Invalidate();
    return;
  }
  DefinirOpaciteFenetre(Handle(), 0);
  Show();
  LancerFondu(true);
}

void TVnCustomForm::MasquerEnFondu()
{
  if (!GetVisible())
    return;
  if (BackendFenetres() == bfHeadless || !HandleAllocated()) {
    Hide();
    return;
  }
  LancerFondu(false);
}

// Starts from step 0 in the given direction. The timer is created at the first fade and then
// reused.
void TVnCustomForm::LancerFondu(bool AVersVisible)
{
  FFonduVersVisible = AVersVisible;
  FPasFondu = 0;
  if (!FMinuterieFondu) {
    FMinuterieFondu.reset(Creer<TTimer>());
    FMinuterieFondu->SetEnabled(false);
    FMinuterieFondu->SetOnTimer(TNotifyEvent(this, &TVnCustomForm::SurPasFondu));
  }
  FMinuterieFondu->SetInterval(DureeFondu / PasFondu);
  FMinuterieFondu->SetEnabled(true);
}

// The identifier is kept even without a button; with one, its click handler and its glyph are
// replaced.
void TVnCustomForm::AffecterAide(const std::string& AIdentifiant, TVnFlatBoutonImage* ABouton)
{
  FIdentifiantAide = AIdentifiant;
  if (!ABouton)
    return;
  ABouton->OnClick = TNotifyEvent(this, &TVnCustomForm::SurAideClick);
  ABouton->AffecterGlyphe(GlypheAideTitre, clNone);
}

// The help page comes first. The event serves when there is no identifier or when no
// IMonsieurFiche is found.
void TVnCustomForm::SurAideClick(TObject*)
{
  if (GetComponentState().Contient(csDesigning))
    return;
  if (!FIdentifiantAide.empty())
    if (IPtr<IMonsieurFiche> LFiches = TSingletonDictionnaireExtensions::Get<IMonsieurFiche>(true)) {
      LFiches->AfficherFiche(FIdentifiantAide);
      return;
    }
  if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(this);
}

// ---- Toasts -----------------------------------------------------------------------------------------

void TVnCustomForm::AfficherToast(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement)
{
  // Without a toast object the call shows nothing.
  if (IToast* t = FToast.Obtenir(this))
    t->Afficher(AGenre, ATexte, APlacement);
}

void TVnCustomForm::AfficherToastPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai)
{
  AfficherToast(AGenre, ATexte, APlacement);
  // The delay starts only if a toast was obtained and the form has a window; calling again
  // restarts it with the new delay.
  if (FToast.Toast() && HandleAllocated())
    RelancerMinuterie(FMinuterieToast, ADelai, TNotifyEvent(this, &TVnCustomForm::SurDelaiToast));
}

void TVnCustomForm::SurDelaiToast(TObject*)
{
  // Stopped even when a click hid the toast first: the timer repeats.
  ArreterMinuterie(FMinuterieToast);
  MasquerToast();
}

// Does nothing without a visible toast; otherwise it also stops the delay, so that an old timer
// does not hide a later toast.
void TVnCustomForm::MasquerToast()
{
  if (!ToastVisible())
    return;
  FToast.Toast()->Masquer();
  if (HandleAllocated() && !EnDestruction())
    ArreterMinuterie(FMinuterieToast);
}

bool TVnCustomForm::ToastVisible() { return FToast.Visible(); }

// ---- Waiting message ----------------------------------------------------------------------------

TVnMessageAttenteFiche::TVnMessageAttenteFiche(TComponent* AOwner) : TCustomControl(AOwner)
{
  SetName("VnMessageAttente");
  // Hidden from the start: AfficherMessageAttente shows it once it has its text and place.
  SetVisible(false);
}

void TVnMessageAttenteFiche::SetTexte(const std::string& A)
{
  if (A == FTexte)
    return;
  FTexte = A;
  Invalidate();
}

// The text plus a margin on both sides, scaled to the form's resolution. PlacerMessageAttente may
// grant less, and Paint then ends the text with an ellipsis.
TSize TVnMessageAttenteFiche::TailleVoulue()
{
  const TSize LTexte = Canvas().TextExtent(FTexte);
  const int LPpp = GetCurrentPPI();
  return TSize{LTexte.cx + 2 * ::AdapterAuDPI(MargeHorizontale, LPpp), LTexte.cy + 2 * ::AdapterAuDPI(MargeVerticale, LPpp)};
}

void TVnMessageAttenteFiche::Paint()
{
  TCanvas& c = Canvas();
  const TRect r = GetClientRect();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(CouleurFondMessage());
  c.Pen().SetColor(CouleurAccent());
  c.Rectangle(r);
  c.Font().SetColor(CouleurPolice());
  // The clear brush keeps the text from painting its own background over the frame's fill.
  c.Brush().SetStyle(bsClear);
  TRect t = r;
  c.DrawText(FTexte, t, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
}

void TVnCustomForm::AfficherMessageAttente(bool AShow, const std::string& AText, bool)
{
  if (!AShow) {
    MasquerMessageAttente();
    return;
  }
  if (EnDestruction())
    return;
  // Created at the first use and kept for the next ones. The form owns it, and Notification clears
  // the pointer if it is freed earlier.
  if (!FMessageAttente) {
    FMessageAttente = Creer<TVnMessageAttenteFiche>(this);
    FMessageAttente->FreeNotification(this);
    FMessageAttente->SetParent(this);
  }
  // The text comes before the placement, which measures it, and the control is shown only when
  // both are done.
  FMessageAttente->SetTexte(AText);
  PlacerMessageAttente();
  FMessageAttente->SetVisible(true);
  // Above the pages and panels that fill the client area.
  FMessageAttente->BringToFront();
}

void TVnCustomForm::MasquerMessageAttente()
{
  if (FMessageAttente && FMessageAttente->GetVisible())
    FMessageAttente->SetVisible(false);
}

bool TVnCustomForm::MessageAttenteVisible() const { return FMessageAttente && FMessageAttente->GetVisible(); }

std::string TVnCustomForm::TexteMessageAttente() const { return MessageAttenteVisible() ? FMessageAttente->Texte() : std::string(); }

void TVnCustomForm::PlacerMessageAttente()
{
  if (!FMessageAttente)
    return;
  const TRect c = GetClientRect();
  const TSize LVoulue = FMessageAttente->TailleVoulue();
  // A narrow form cuts the text rather than push the frame out of the client area.
  const int W = std::min<int>(LVoulue.cx, c.Width());
  const int H = std::min<int>(LVoulue.cy, c.Height());
  // In a client area 600 wide, a message of 200 starts at 200.
  FMessageAttente->SetBounds(c.Left + (c.Width() - W) / 2, c.Top + (c.Height() - H) / 2, W, H);
}

void TVnCustomForm::Resize()
{
  TCustomForm::Resize();
  // The message is not aligned by the platform, so it is centred again at each change of size.
  if (MessageAttenteVisible())
    PlacerMessageAttente();
}

// ---- Own caption and painting --------------------------------------------------------------------

void TVnCustomForm::SetShowCaptionFormat(TypePCaptionFormat A)
{
  FShowCaptionFormat = A;
  Invalidate();
}

// This text is drawn by Paint inside the client area, apart from the window's title; an empty one
// draws nothing.
void TVnCustomForm::SetShowCaption(const std::string& A)
{
  FShowCaption = A;
  Invalidate();
}

void TVnCustomForm::SetShowCaptionHAlign(TAlignment A)
{
  FShowCaptionHAlign = A;
  Invalidate();
}

void TVnCustomForm::SetShowCaptionVAlign(TVerticalAlignment A)
{
  FShowCaptionVAlign = A;
  Invalidate();
}

// Draws both bars by hand from Visible, Range and the scroll position. When both are shown, each
// track stops short of the corner they share.
void TVnCustomForm::PeindreBarres(TCanvas& ACanvas)
{
  const int e = Epaisseur();
  const TControlScrollBar& h = HorzScrollBar();
  const TControlScrollBar& v = VertScrollBar();
  const int W = ClientWidth(), H = ClientHeight();
  ACanvas.Pen().SetColor(CouleurSeparateur());
  if (v.Visible && v.Range > 0) {
    const TRect LPiste = Rect(W - e, 0, W, H - (h.Visible ? e : 0));
    ACanvas.Brush().SetColor(CouleurFondPanneau());
    ACanvas.FillRect(LPiste);
    // The thumb is to the track what the visible part is to the range, but never shorter than the
    // bar is thick. With 600 visible of 1000 on a track of 600, it measures 360.
    const int LLong = std::max(e, LPiste.Height() * H / std::max(H, v.Range));
    // The thumb travels over what the track has left: at position 200 of 400 it starts at (600 -
    // 360) * 200 / 400 = 120. The floor of 1 avoids a division by zero when everything is visible.
    const int LHaut = LPiste.Top + (LPiste.Height() - LLong) * GetVertPosition() / std::max(1, v.Range - H);
    ACanvas.Brush().SetColor(CouleurSeparateur());
    ACanvas.FillRect(Rect(LPiste.Left + 3, LHaut + 2, LPiste.Right - 3, LHaut + LLong - 2));
  }
  if (h.Visible && h.Range > 0) {
    const TRect LPiste = Rect(0, H - e, W - (v.Visible ? e : 0), H);
    ACanvas.Brush().SetColor(CouleurFondPanneau());
    ACanvas.FillRect(LPiste);
    const int LLong = std::max(e, LPiste.Width() * W / std::max(W, h.Range));
    const int LGauche = LPiste.Left + (LPiste.Width() - LLong) * GetHorzPosition() / std::max(1, h.Range - W);
    ACanvas.Brush().SetColor(CouleurSeparateur());
    ACanvas.FillRect(Rect(LGauche + 2, LPiste.Top + 3, LGauche + LLong - 2, LPiste.Bottom - 3));
  }
}

void TVnCustomForm::Paint()
{
  TCustomForm::Paint();
  TCanvas& c = Canvas();
  if (FEncadree && FSansBordure) {
    c.Pen().SetColor(CouleurSeparateur());
    c.Brush().SetColor(GetColor());
    c.Rectangle(0, 0, GetWidth() - 1, GetHeight() - 1);
  }
  if (!FShowCaption.empty()) {
    TRect r = GetClientRect();
    // The padding is taken off so that the text stays clear of the frame kept by Encadrer.
    r = Rect(r.Left + Padding().GetLeft(), r.Top + Padding().GetTop(), r.Right - Padding().GetRight(), r.Bottom - Padding().GetBottom());
    DessinerTexteShowCaption(c, GetColor(), r, FShowCaption, FShowCaptionHAlign, FShowCaptionVAlign, FShowCaptionFormat, FRectShowCaption);
  } else {
    // No text is drawn, so the rectangle of an earlier one must not remain.
    FRectShowCaption = {};
  }
}

void TVnCustomForm::PeindreSur(TCanvas& ACanvas)
{
  TCustomForm::PeindreSur(ACanvas);
  // Over the controls, as the platform's bars lie outside the client area.
  PeindreBarres(ACanvas);
}

// ---- Messages, keys, closing ---------------------------------------------------------------------

void TVnCustomForm::RelancerPostResize()
{
  if (!FMinuteriePostResize) {
    FMinuteriePostResize.reset(Creer<TTimer>());
    FMinuteriePostResize->SetEnabled(false);
    FMinuteriePostResize->SetInterval(1);
    FMinuteriePostResize->SetOnTimer(TNotifyEvent(this, &TVnCustomForm::SurPostResize));
  }
  FMinuteriePostResize->SetEnabled(false);
  FMinuteriePostResize->SetEnabled(true);
}

void TVnCustomForm::SurPostResize(TObject*)
{
  // Stopped before the handlers run: one that resizes the form can then start the timer again for
  // another turn.
  FMinuteriePostResize->SetEnabled(false);
  DoPostResize();
}

void TVnCustomForm::DoPostResize()
{
  if (OnPostResize)
    OnPostResize(this);
  // The text is laid out within the whole client area, so a new size moves it.
  if (!FShowCaption.empty())
    Invalidate();
}

void TVnCustomForm::WndProc(TMessage& AMessage)
{
  switch (AMessage.Msg) {
    case MessageRamenerDansZoneTravail:
      RamenerDansZoneTravail();
      AMessage.Result = 0;
      return;
    case MessageReajusterFiche:
      // A bar whose range no longer matches the client height is removed first, so that the fit
      // starts again from the form's present size.
      if (VertScrollBar().Visible && VertScrollBar().Range != ClientHeight())
        SupprimerBarreVerticale();
      AjusterAZoneDeTravail();
      AMessage.Result = 0;
      return;
    case WM_SIZE:
      // The platform handles the size first, so the later notification finds the new dimensions.
      TCustomForm::WndProc(AMessage);
      if (!FChargement && !EnDestruction() && HandleAllocated())
        RelancerPostResize();
      return;
    default: break;
  }
  TCustomForm::WndProc(AMessage);
}

void TVnCustomForm::SetParent(TWinControl* AParent)
{
  // Embedding a form turns it into a plain child: no border, no minimum size and the origin of its
  // parent. This is done while it still has no parent; moving it to another parent does not repeat
  // it.
  if (AParent && !GetParent()) {
    SetBorderWidth(0);
    SetPosition(poDesigned);
    SetBorderStyle(bsNone);
    SetDefaultMonitor(dmDesktop);
    // Lifts the minimum size set in AfterConstruction, which would keep a small parent from sizing
    // the form.
    SetConstraints({});
    SetBounds(0, 0, GetWidth(), GetHeight());
  }
  TCustomForm::SetParent(AParent);
}

void TVnCustomForm::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_ESCAPE && !GetParent()) {
    // The key is consumed so that nothing else reacts to it. The system's close command then takes
    // the same path as the title bar's button, CloseQuery included. An embedded form leaves Escape
    // to the normal handling.
    AKey = 0;
    if (HandleAllocated())
      SendMessage(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  TCustomForm::KeyDown(AKey, AShift);
}

bool TVnCustomForm::CloseQuery()
{
  // A forced closing asks no question, neither of the form nor of its OnCloseQuery handler.
  if (FFermetureForcee)
    return true;
  return TCustomForm::CloseQuery();
}

// ---- Skinned form ---------------------------------------------------------------------------------

TVnSkinForm::TVnSkinForm(TComponent* AOwner, int32_t AGenre) : TVnCustomForm(AOwner), FGenre(AGenre) {}

// The caption is only stored here; AfterConstruction sets it, after the base set-up and OnCreate,
// so it replaces a caption given there.
TVnSkinForm::TVnSkinForm(TComponent* AOwner, TSansRessource, const std::string& ACaption, int32_t AGenre)
    : TVnCustomForm(AOwner, TSansRessource{}), FGenre(AGenre), FCaptionInitiale(ACaption)
{}

TVnSkinForm::~TVnSkinForm() = default;

// Called from the base AfterConstruction, so FSkinnable does not exist yet in the constructors.
void TVnSkinForm::InitialiserFiche()
{
  TVnCustomForm::InitialiserFiche();
  FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
  FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TVnSkinForm::SkinDataInitialisee));
}

void TVnSkinForm::SkinDataInitialisee(TVnSkinData*)
{
  if (OnPostInitSkinData)
    OnPostInitSkinData(this);
}

void TVnSkinForm::AfterConstruction()
{
  // Must come first: it creates FSkinnable, used below.
  TVnCustomForm::AfterConstruction();
  if (!FCaptionInitiale.empty())
    SetCaption(FCaptionInitiale);
  // Without a skin manager or skin data for FGenre, the form is left without this assignment.
  if (IPtr<IGestionSkin> LSkins = TSingletonDictionnaireExtensions::Get<IGestionSkin>(true))
    if (TVnSkinData* LSkinData = LSkins->GetSkinData(FGenre))
      FSkinnable->SetVnSkinData(LSkinData);
}

// ---- Module functions -------------------------------------------------------------------------------

void AppliquerTailleFiche(const TRect& ARect, TControl* AFiche)
{
  if (ARect.Width() == 0 && ARect.Height() == 0)
    return;
  auto* LVn = dynamic_cast<IVnForm*>(AFiche);
  if (!LVn)
    return;
  // The size is set here because DefinirRectangle keeps only the corner; the origin given is
  // provisional.
  LVn->SetBoundsFiche(0, 0, ARect.Width(), ARect.Height());
  LVn->DefinirRectangle(ARect);
}

// Finds a top-level form by name without regard to case; embedded forms are passed over. The first
// match in the screen's order is returned, or null.
TCustomForm* TrouverFicheGlobale(const std::string& ANom)
{
  if (!Screen)
    return nullptr;
  auto LMinuscules = [](std::string s) {
    // The unsigned parameter matters: std::tolower is undefined for negative values, which
    // accented bytes would give in a signed char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const std::string LNom = LMinuscules(ANom);
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TCustomForm* f = Screen->Forms(i); f && !f->GetParent() && LMinuscules(f->GetName()) == LNom)
      return f;
  return nullptr;
}
