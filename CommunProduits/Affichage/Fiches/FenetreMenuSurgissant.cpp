/*
 * Shows a menu as a stack of windows, one per open level, and blocks the caller in a nested
 * message loop until the stack is closed. A message filter takes the input: keys go to the deepest
 * level, mouse messages to the level under the pointer, and both end in a new selection, a
 * sub-menu opened or closed, or Fermer. Fermer makes the loop stop, and only then does the caller
 * read the choice. That choice travels as a numbered WM_COMMAND to a hidden window, whose
 * procedure clicks the item if its guard still knows it.
 */
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// One number serves all levels, because the timer is set and killed together with the handle of
// its own window.
constexpr uint64_t MinuterieSousMenu = 1;
constexpr TColor CouleurCadreMenu = 0xA0A0A0;
constexpr const char* NomClasseFenetreClics = "TClicsMenusSurgissants";

TMenuSurgissantOuvert* GOuvert = nullptr;  // weak: the object lives in AfficherMenuSurgissant

// A disabled item can be selected too; Activer and OuvrirSousMenu are what refuse it.
bool Selectionnable(const TMenuItem* AItem) { return !AItem->IsLine(); }

// Only visible sub-items count. An item whose sub-items are all hidden has no sub-menu to open,
// yet it is not a command either, since its Count() is not zero.
bool ASousMenu(const TMenuItem* AItem)
{
  for (int i = 0; i < AItem->Count(); ++i)
    if (AItem->Items(i)->GetVisible())
      return true;
  return false;
}

// ---- The clicks posted after the loop --------------------------------------------------------

struct TClicsPostes
{
  HWND Fenetre = 0;
  // Only goes up, even when the window is created again, so a late message cannot match the entry
  // of a newer click.
  WPARAM Prochain = 1;
  // One guard per posted click, kept until its message arrives or the clicks are dropped.
  std::map<WPARAM, TGardeComposantsPossedee> EnAttente;
};

TClicsPostes& Clics()
{
  static TClicsPostes LClics;
  return LClics;
}

// WM_COMMAND carries the click's number in AW and the item's address in AL. The address is not
// dereferenced before the guard has confirmed it.
LRESULT ProcedureClics(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  TClicsPostes& C = Clics();
  if (AMessage == WM_COMMAND) {
    // A number that is no longer in the map belongs to a dropped click, and its message does
    // nothing.
    auto LIt = C.EnAttente.find(AW);
    if (LIt == C.EnAttente.end())
      return 0;
    // The guard leaves the map before the click: Click may run code that posts another click or
    // clears the map, which would invalidate the iterator.
    auto LGarde = std::move(LIt->second);
    C.EnAttente.erase(LIt);
    // The guard forgets the item when it is freed meanwhile.
    auto* LItem = reinterpret_cast<TMenuItem*>(AL);
    if (LGarde->Surveille(LItem))
      LItem->Click();
    return 0;
  }
  // Forgetting the handle makes the next PosterClic create a new window.
  if (AMessage == WM_DESTROY) {
    C.EnAttente.clear();
    C.Fenetre = 0;
  }
  return DefWindowProc(AFenetre, AMessage, AW, AL);
}

// Each click has its own guard and number: two commands chosen before the messages are handled
// wait as 1 and 2, and freeing one item cancels only its own click.
void PosterClic(TMenuItem* AItem)
{
  TClicsPostes& C = Clics();
  // The window layer may have been ended and started again since (tests): a handle of another
  // window must not receive the clicks.
  if (!C.Fenetre || !IsWindow(C.Fenetre) || GetClassName(C.Fenetre) != NomClasseFenetreClics) {
    // These entries were waiting for messages of the former window.
    C.EnAttente.clear();
    TCreationFenetre LCreation;
    LCreation.NomClasse = NomClasseFenetreClics;
    LCreation.Genre = gfPopup;
    LCreation.Procedure = &ProcedureClics;
    C.Fenetre = CreerFenetre(LCreation);
  }
  auto LGarde = NouvelleGardeComposants(nullptr);
  LGarde->Surveiller(AItem);
  WPARAM LNumero = C.Prochain++;
  C.EnAttente.emplace(LNumero, std::move(LGarde));
  PostMessage(C.Fenetre, WM_COMMAND, LNumero, reinterpret_cast<LPARAM>(AItem));
}
}  // namespace

// ---- One level -------------------------------------------------------------------------------

TFenetreMenuSurgissant::TFenetreMenuSurgissant(TMenuSurgissantOuvert& AOuvert, TMenuItem* AParent, HWND AProprietaire)
    : FOuvert(AOuvert), FParent(AParent), FMetriques(MetriquesMenu())
{
  TCreationFenetre LCreation;
  LCreation.NomClasse = NomClasseFenetreMenu;
  LCreation.Genre = gfPopup;
  LCreation.Proprietaire = AProprietaire;
  LCreation.AuDessus = true;
  // The procedure holds this object's address, so the object must neither move nor die before its
  // window: copying is deleted and the destructor destroys the window.
  LCreation.Procedure = [this](HWND h, UINT m, WPARAM w, LPARAM l) { return Procedure(h, m, w, l); };
  // Comes before the creation, which needs the measured size. FHandle is still 0 here, so only the
  // lists and the size are computed.
  Recharger();
  LCreation.Limites = Bounds(0, 0, FTaille.cx, FTaille.cy);
  FHandle = CreerFenetre(LCreation);
}

// The window may already have been destroyed, for instance along with its owner, hence the
// IsWindow test.
TFenetreMenuSurgissant::~TFenetreMenuSurgissant()
{
  if (FHandle && IsWindow(FHandle)) {
    KillTimer(FHandle, MinuterieSousMenu);
    DestroyWindow(FHandle);
  }
}

// The selection follows the item, not its index. With A, B, C and C selected at 2, hiding A leaves
// C selected at 1, and hiding C gives -1.
void TFenetreMenuSurgissant::Recharger()
{
  // Read before the list is cleared, because ElementSelectionne indexes FElements.
  TMenuItem* LSelection = ElementSelectionne();
  FElements.clear();
  for (int i = 0; i < FParent->Count(); ++i)
    if (FParent->Items(i)->GetVisible())
      FElements.push_back(FParent->Items(i));
  auto LIt = std::find(FElements.begin(), FElements.end(), LSelection);
  FSelection = LIt == FElements.end() ? -1 : static_cast<int>(LIt - FElements.begin());
  Mesurer();
  if (FHandle) {
    // The top-left corner stays where it was, unless the new size makes Deplacer push the window
    // back into the work area.
    TRect r = LimitesEcran();
    if (r.Width() != FTaille.cx || r.Height() != FTaille.cy)
      Deplacer(Bounds(r.Left, r.Top, FTaille.cx, FTaille.cy));
    InvalidateRect(FHandle, nullptr);
  }
}

// FHauts gets one entry more than there are items. Supposing a border of 2, items of 20 and
// separators of 6, the list item, separator, item gives 2, 22, 28, 48 and a total height of 50.
void TFenetreMenuSurgissant::Mesurer()
{
  // Nothing is drawn on this bitmap; it only supplies a canvas to measure with.
  TBitmap LMesure(1, 1);
  int LLargeur = AdapterAuDPICourant(100);
  FHauts.clear();
  int y = FMetriques.Bordure;
  for (TMenuItem* i : FElements) {
    FHauts.push_back(y);
    y += i->IsLine() ? FMetriques.HauteurSeparateur : FMetriques.HauteurElement;
    LLargeur = std::max(LLargeur, LargeurElementMenu(LMesure.Canvas(), i, FMetriques));
  }
  FHauts.push_back(y);
  FTaille = {LLargeur + 2 * FMetriques.Bordure, y + FMetriques.Bordure};
}

// An index out of range gives an empty rectangle. The entry after the last item in FHauts lets the
// last one find its bottom like the others.
TRect TFenetreMenuSurgissant::RectElement(int AIndex) const
{
  if (AIndex < 0 || AIndex >= static_cast<int>(FElements.size()))
    return {};
  const auto i = static_cast<size_t>(AIndex);
  return Rect(FMetriques.Bordure, FHauts[i], FTaille.cx - FMetriques.Bordure, FHauts[i + 1]);
}

TRect TFenetreMenuSurgissant::LimitesEcran() const
{
  TRect r;
  if (!GetWindowRect(FHandle, r))
    return {};
  return r;
}

// A separator returns its own index, which Selectionner then turns into -1; the frame belongs to
// no item and gives -1 directly.
int TFenetreMenuSurgissant::ElementEn(TPoint AEcran) const
{
  TPoint p = ScreenToClient(FHandle, AEcran);
  for (int i = 0; i < static_cast<int>(FElements.size()); ++i)
    if (RectElement(i).Contains(p))
      return i;
  return -1;
}

// An index past the end or that of a separator clears the selection, just as -1 does.
void TFenetreMenuSurgissant::Selectionner(int AIndex)
{
  if (AIndex >= 0 && (AIndex >= static_cast<int>(FElements.size()) || !Selectionnable(FElements[static_cast<size_t>(AIndex)])))
    AIndex = -1;
  // Done before the equality test, so that selecting the same item again also cancels a sub-menu
  // waiting to open. A caller that wants the delay must set the timer after this call.
  KillTimer(FHandle, MinuterieSousMenu);
  if (AIndex == FSelection)
    return;
  FSelection = AIndex;
  InvalidateRect(FHandle, nullptr);
}

// Tries at most n steps, the last of which comes back to the selection itself, so a lone
// selectable item returns itself. With four items and a separator at 1, going down from 0 skips to
// 2, and going up from 0 gives ((0 - 1) % 4 + 4) % 4 = 3.
int TFenetreMenuSurgissant::Suivant(int ASens) const
{
  const int n = static_cast<int>(FElements.size());
  if (n == 0)
    return -1;
  // Without a selection the search starts just outside the list, so that the first step lands on 0
  // going down or on n - 1 going up.
  int i = FSelection;
  if (i < 0)
    i = ASens > 0 ? -1 : n;
  for (int k = 0; k < n; ++k) {
    i = ((i + ASens) % n + n) % n;
    if (Selectionnable(FElements[static_cast<size_t>(i)]))
      return i;
  }
  return -1;
}

// Right and bottom are corrected first, left and top last, so a window larger than the work area
// keeps its top-left corner visible. In an area from 0 to 1000, a window from 900 to 1100 moves to
// 800; one 1200 wide placed at 0 goes to -200, then back to 0.
void TFenetreMenuSurgissant::Deplacer(TRect ALimites)
{
  const TRect LTravail = MoniteurDeRect(ALimites).ZoneTravail;
  if (ALimites.Right > LTravail.Right)
    ALimites.Offset(LTravail.Right - ALimites.Right, 0);
  if (ALimites.Left < LTravail.Left)
    ALimites.Offset(LTravail.Left - ALimites.Left, 0);
  if (ALimites.Bottom > LTravail.Bottom)
    ALimites.Offset(0, LTravail.Bottom - ALimites.Bottom);
  if (ALimites.Top < LTravail.Top)
    ALimites.Offset(0, LTravail.Top - ALimites.Top);
  MoveWindow(FHandle, ALimites.Left, ALimites.Top, ALimites.Width(), ALimites.Height());
}

void TFenetreMenuSurgissant::PlacerAuPoint(TPoint AEcran, TPopupAlignment AAlignement)
{
  int x = AAlignement == paRight ? AEcran.X - FTaille.cx : AAlignement == paCenter ? AEcran.X - FTaille.cx / 2 : AEcran.X;
  int y = AEcran.Y;
  const TRect LTravail = MoniteurDeRect(Bounds(AEcran.X, AEcran.Y, 1, 1)).ZoneTravail;
  // Flips above only if the whole window fits there. With a height of 300, a point at 900 and an
  // area from 0 to 1000, 1200 is too low and the top becomes 600. When neither side has room, it
  // stays below and Deplacer slides it up.
  if (y + FTaille.cy > LTravail.Bottom && AEcran.Y - FTaille.cy >= LTravail.Top)
    y = AEcran.Y - FTaille.cy;
  if (x + FTaille.cx > LTravail.Right && AEcran.X - FTaille.cx >= LTravail.Left)
    x = AEcran.X - FTaille.cx;
  Deplacer(Bounds(x, y, FTaille.cx, FTaille.cy));
}

void TFenetreMenuSurgissant::PlacerACote(const TRect& AElementEcran)
{
  const TRect LTravail = MoniteurDeRect(AElementEcran).ZoneTravail;
  int x = AElementEcran.Right;
  // Goes to the left only when the right side lacks room and the left side has enough; otherwise
  // Deplacer slides it back over the level above.
  if (x + FTaille.cx > LTravail.Right && AElementEcran.Left - FTaille.cx >= LTravail.Left)
    x = AElementEcran.Left - FTaille.cx;
  // Raised by the border so that the first item lines up with the item it opens from.
  Deplacer(Bounds(x, AElementEcran.Top - FMetriques.Bordure, FTaille.cx, FTaille.cy));
}

// Shown without being activated, so the active window stays active while the menu is open.
void TFenetreMenuSurgissant::Montrer() { ShowWindow(FHandle, SW_SHOWNA); }

void TFenetreMenuSurgissant::Peindre()
{
  PeindreFenetre(FHandle, [this](TCanvasCairo& ACanvas) {
    // The whole surface takes the frame's colour first; the background then covers all but the
    // border, and what remains visible is the frame.
    ACanvas.Brush().SetStyle(bsSolid);
    ACanvas.Brush().SetColor(CouleurCadreMenu);
    ACanvas.FillRect(Bounds(0, 0, FTaille.cx, FTaille.cy));
    ACanvas.Brush().SetColor(CouleurFondElementMenu);
    ACanvas.FillRect(Rect(FMetriques.Bordure, FMetriques.Bordure, FTaille.cx - FMetriques.Bordure, FTaille.cy - FMetriques.Bordure));
    for (int i = 0; i < static_cast<int>(FElements.size()); ++i)
      DessinerElementMenu(ACanvas, FOuvert.Menu(), FElements[static_cast<size_t>(i)], RectElement(i), i == FSelection, FMetriques);
  });
}

LRESULT TFenetreMenuSurgissant::Procedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  switch (AMessage) {
    case WM_PAINT: Peindre(); return 0;
    case WM_TIMER:
      if (AW == MinuterieSousMenu) {
        // A timer repeats until it is killed; this makes it fire once per hover.
        KillTimer(AFenetre, MinuterieSousMenu);
        FOuvert.SurMinuterieSousMenu(*this);
      }
      return 0;
    // May end in Fermer, which deletes this level, so no member may be used after the call.
    case WM_CAPTURECHANGED: FOuvert.SurCapturePerdue(); return 0;
    default: return DefWindowProc(AFenetre, AMessage, AW, AL);
  }
}

// ---- The open menu ---------------------------------------------------------------------------

TMenuSurgissantOuvert::TMenuSurgissantOuvert(TPopupMenu* AMenu, TPoint AEcran)
    : FMenu(AMenu), FGarde(NouvelleGardeComposants([this](TComponent*) { Fermer(nullptr); }))
{
  Ouvrir(AMenu->Items(), AEcran, AMenu->GetAlignment());
}

TMenuSurgissantOuvert::TMenuSurgissantOuvert(TToolBar* ABarre, int AIndexBouton, bool AClavier)
    : FMenu(ABarre->GetMenu()),
      FBarre(ABarre),
      FIndexBouton(AIndexBouton),
      FGarde(NouvelleGardeComposants([this](TComponent*) { Fermer(nullptr); }))
{
  // The index must designate a button that drops a menu down; AfficherMenuBarre checks this before
  // building the object.
  TToolButton* LBouton = ABarre->MenuButtons(AIndexBouton);
  FGarde->Surveiller(ABarre);
  FGarde->Surveiller(LBouton);
  // The point is the bottom-left corner of the button.
  Ouvrir(LBouton->GetMenuItem(), LBouton->ClientToScreen({0, LBouton->GetHeight()}), paLeft);
  LBouton->SetMenuOuvert(true);
  if (AClavier)
    FNiveaux.front()->Selectionner(FNiveaux.front()->Suivant(1));
}

// The first level must exist before the filter and the capture are set up, since both rely on
// FNiveaux.front(). Fermer undoes these steps.
void TMenuSurgissantOuvert::Ouvrir(TMenuItem* ARacine, TPoint AEcran, TPopupAlignment AAlignement)
{
  FGarde->Surveiller(FMenu);
  FGarde->Surveiller(ARacine);
  HWND LProprietaire = GetActiveWindow();
  FNiveaux.push_back(std::make_unique<TFenetreMenuSurgissant>(*this, ARacine, LProprietaire));
  // Until this is true, Fermer returns without doing anything.
  FOuvert = true;
  // The menu's own handler is kept: MenuChange still calls it, and Fermer puts it back.
  FAncienOnChange = FMenu->OnChange;
  FMenu->OnChange = TNotifyEvent(this, &TMenuSurgissantOuvert::MenuChange);
  TFenetreMenuSurgissant& LRacine = *FNiveaux.front();
  LRacine.PlacerAuPoint(AEcran, AAlignement);
  LRacine.Montrer();
  // With no window taking the keyboard, the menu takes it, so that its keys are not lost.
  if (!GetFocus() && !GetActiveWindow()) {
    // Remembered so that Fermer gives up only a focus taken here.
    FFocusPris = LRacine.Handle();
    SetFocus(FFocusPris);
  }
  FFiltre = AjouterFiltre(tfMessages, [this](TMsg& AMsg) { return Filtrer(AMsg); });
  // The capture goes to the first level because it is the last to be destroyed; opening and
  // closing sub-menus never moves it.
  SetCapture(LRacine.Handle());
  GOuvert = this;
}

// Gives null as soon as the bar has been freed, so callers ask again rather than use FBarre
// directly.
TToolBar* TMenuSurgissantOuvert::Barre() const { return FBarre && FGarde->Surveille(FBarre) ? FBarre : nullptr; }

void TMenuSurgissantOuvert::PasserAuBouton(int AIndexBouton, bool AClavier)
{
  TToolBar* LBarre = Barre();
  if (!LBarre || AIndexBouton == FIndexBouton || !LBarre->BoutonMenuDeroulant(AIndexBouton))
    return;
  // Noted before Fermer, then read by the loop of AfficherMenuBarre, which opens the next menu
  // once this object has gone.
  FBoutonSuivant = AIndexBouton;
  FSuivantAuClavier = AClavier;
  Fermer(nullptr);
}

TMenuSurgissantOuvert::~TMenuSurgissantOuvert()
{
  // Does nothing if the menu is already closed. Otherwise FChoix is still null and the menu closes
  // without choice.
  Fermer(FChoix);
  // Another menu may have been opened while this one was finishing; its registration must stay.
  if (GOuvert == this)
    GOuvert = nullptr;
}

TMenuItem* TMenuSurgissantOuvert::Choix() const { return FChoix && FGarde->Surveille(FChoix) ? FChoix : nullptr; }

// The first call decides the choice; later ones return at once. The handles are compared before
// the levels go, because the tests for the capture need the first level.
void TMenuSurgissantOuvert::Fermer(TMenuItem* AChoix)
{
  if (!FOuvert)
    return;
  // Cleared first, because the steps below can call back into this object: releasing the capture
  // may lead to SurCapturePerdue, which then sees a closed menu.
  FOuvert = false;
  FChoix = AChoix;
  // Watched from now on, so that Choix returns null if the item is freed before the caller reads
  // it.
  if (AChoix)
    FGarde->Surveiller(AChoix);
  RetirerFiltre(FFiltre);
  FFiltre = 0;
  // A handler installed by someone else while the menu was open is left in place.
  if (FGarde->Surveille(FMenu) && FMenu->OnChange == TNotifyEvent(this, &TMenuSurgissantOuvert::MenuChange))
    FMenu->OnChange = FAncienOnChange;
  if (!FNiveaux.empty() && GetCapture() == FNiveaux.front()->Handle())
    ReleaseCapture();
  // The bar may have been freed or have lost buttons meanwhile, so the bar, the index and the
  // button are each checked.
  if (TToolBar* LBarre = Barre();
      LBarre && FIndexBouton < LBarre->MenuButtonCount() && FGarde->Surveille(LBarre->MenuButtons(FIndexBouton)))
    LBarre->MenuButtons(FIndexBouton)->SetMenuOuvert(false);
  if (FFocusPris && GetFocus() == FFocusPris)
    SetFocus(0);
  // From the deepest up: each sub-menu's window is owned by the one above, and an owner must not
  // go before the window it owns.
  while (!FNiveaux.empty())
    FNiveaux.pop_back();
}

void TMenuSurgissantOuvert::FermerApres(size_t ANiveau)
{
  // Levels 0 to ANiveau remain: with three levels open, 0 leaves only the first. The first level
  // is never removed here.
  while (FNiveaux.size() > ANiveau + 1)
    FNiveaux.pop_back();
}

bool TMenuSurgissantOuvert::OuvrirSousMenu(size_t ANiveau, bool ASelectionnerPremier)
{
  if (ANiveau >= FNiveaux.size())
    return false;
  TFenetreMenuSurgissant& LNiveau = *FNiveaux[ANiveau];
  TMenuItem* LItem = LNiveau.ElementSelectionne();
  if (!LItem || !LItem->GetEnabled() || !ASousMenu(LItem))
    return false;
  // This item's sub-menu is already open: it stays, with its selection, and only the levels beyond
  // it close.
  if (FNiveaux.size() > ANiveau + 1 && FNiveaux[ANiveau + 1]->Parent() == LItem) {
    FermerApres(ANiveau + 1);
  } else {
    FermerApres(ANiveau);
    FGarde->Surveiller(LItem);
    // LNiveau remains valid when the vector grows, since the vector holds pointers and the level
    // itself does not move.
    FNiveaux.push_back(std::make_unique<TFenetreMenuSurgissant>(*this, LItem, LNiveau.Handle()));
    TRect r = LNiveau.RectElement(LNiveau.Selection());
    TRect LEcran = LNiveau.LimitesEcran();
    // From client to screen coordinates, then widened to the whole level so that the sub-menu
    // opens beyond the frame. A level from 100 to 300 with a border of 2 has its item from 102 to
    // 298, and the sub-menu starts at 300.
    r.Offset(LEcran.Left, LEcran.Top);
    r.Left = LEcran.Left;
    r.Right = LEcran.Right;
    FNiveaux.back()->PlacerACote(r);
    FNiveaux.back()->Montrer();
  }
  // The keyboard wants a starting point, but a selection already made in an open sub-menu is kept.
  if (ASelectionnerPremier && FNiveaux.back()->Selection() < 0)
    FNiveaux.back()->Selectionner(FNiveaux.back()->Suivant(1));
  return true;
}

// A disabled item, or one with only hidden sub-items, leaves the menu open and unchanged.
void TMenuSurgissantOuvert::Activer(size_t ANiveau)
{
  TMenuItem* LItem = ANiveau < FNiveaux.size() ? FNiveaux[ANiveau]->ElementSelectionne() : nullptr;
  if (!LItem || !LItem->GetEnabled())
    return;
  if (ASousMenu(LItem))
    (void)OuvrirSousMenu(ANiveau, true);
  else if (LItem->Count() == 0)
    Fermer(LItem);
}

void TMenuSurgissantOuvert::SurMinuterieSousMenu(TFenetreMenuSurgissant& ANiveau)
{
  for (size_t i = 0; i < FNiveaux.size(); ++i)
    if (FNiveaux[i].get() == &ANiveau) {
      // Works on the selection at the time the delay ends. If it has no sub-menu to open, the one
      // still open belongs to the item the pointer left, and closes.
      if (!OuvrirSousMenu(i, false))
        FermerApres(i);
      return;
    }
}

void TMenuSurgissantOuvert::SurCapturePerdue()
{
  // Ignored while the first level still holds the capture, and during Fermer, which releases it on
  // purpose.
  if (FOuvert && !FNiveaux.empty() && GetCapture() != FNiveaux.front()->Handle())
    Fermer(nullptr);
}

void TMenuSurgissantOuvert::MenuChange(TObject* ASender)
{
  // The former handler runs first, so that the levels read the items as it leaves them. If it
  // closes the menu, no level is left to reload.
  if (FAncienOnChange)
    FAncienOnChange(ASender);
  for (auto& n : FNiveaux)
    n->Recharger();
}

// Searched from the deepest level, because a sub-menu pushed back into the work area can cover the
// levels above it.
int TMenuSurgissantOuvert::NiveauEn(TPoint AEcran) const
{
  for (size_t i = FNiveaux.size(); i-- > 0;)
    if (FNiveaux[i]->LimitesEcran().Contains(AEcran))
      return static_cast<int>(i);
  return -1;
}

bool TMenuSurgissantOuvert::Filtrer(TMsg& AMsg)
{
  // Touche, Caractere and Souris rely on this test: they use the last level without checking that
  // there is one.
  if (!FOuvert || FNiveaux.empty())
    return false;
  if (EstMessageClavier(AMsg.message)) {
    // The forms keep the state of Shift and Ctrl from the keys they see; the menu sees them now.
    if (AMsg.message != WM_CHAR)
      NoterEtatTouche(AMsg.wParam, AMsg.message == WM_KEYDOWN || AMsg.message == WM_SYSKEYDOWN);
    if (AMsg.message == WM_KEYDOWN || AMsg.message == WM_SYSKEYDOWN)
      Touche(AMsg.wParam);
    else if (AMsg.message == WM_CHAR)
      Caractere(AMsg.wParam);
    return true;
  }
  if (EstMessageSouris(AMsg.message)) {
    Souris(AMsg.message, AMsg.pt);
    return true;
  }
  // Everything else, such as timers and painting, follows its usual path.
  return false;
}

void TMenuSurgissantOuvert::Touche(WPARAM ATouche)
{
  const size_t LDernier = FNiveaux.size() - 1;
  TFenetreMenuSurgissant& LNiveau = *FNiveaux.back();
  switch (ATouche) {
    case VK_DOWN: LNiveau.Selectionner(LNiveau.Suivant(1)); break;
    case VK_UP: LNiveau.Selectionner(LNiveau.Suivant(-1)); break;
    // Clearing the selection makes Suivant start from outside the list, so Home finds the first
    // selectable item and End, with -1, the last.
    case VK_HOME:
      LNiveau.Selectionner(-1);
      LNiveau.Selectionner(LNiveau.Suivant(1));
      break;
    case VK_END:
      LNiveau.Selectionner(-1);
      LNiveau.Selectionner(LNiveau.Suivant(-1));
      break;
    case VK_RIGHT:
      // Moves along the bar only when the selected item has no sub-menu that can open.
      if (!OuvrirSousMenu(LDernier, true) && Barre())
        PasserAuBouton(Barre()->BoutonMenuSuivant(FIndexBouton, 1), true);
      break;
    case VK_LEFT:
      // With two levels, LDernier is 1 and FermerApres(0) leaves just the first.
      if (LDernier > 0)
        FermerApres(LDernier - 1);
      else if (Barre())
        PasserAuBouton(Barre()->BoutonMenuSuivant(FIndexBouton, -1), true);
      break;
    case VK_ESCAPE:
      if (LDernier > 0)
        FermerApres(LDernier - 1);
      else
        Fermer(nullptr);
      break;
    case VK_RETURN: Activer(LDernier); break;
    case VK_MENU:
    case VK_F10: Fermer(nullptr); break;
    default:
      // Alt and a letter of the bar: that menu instead.
      if (TToolBar* LBarre = Barre(); LBarre && EtatTouches().Contient(ssAlt))
        PasserAuBouton(LBarre->BoutonMenuAccelerateur(static_cast<char32_t>(ATouche)), true);
      break;
  }
}

// Only ASCII letters and digits are looked up, in upper case, so f and F find the same item. The
// first item whose accelerator matches wins.
void TMenuSurgissantOuvert::Caractere(WPARAM ACaractere)
{
  // Alt and a letter is a command of the bar, not a letter typed in the menu (some displays
  // type the letter too).
  if (ACaractere >= 0x80 || !std::isalnum(static_cast<int>(ACaractere)) || EtatTouches().Contient(ssAlt))
    return;
  const char c = static_cast<char>(std::toupper(static_cast<int>(ACaractere)));
  TFenetreMenuSurgissant& LNiveau = *FNiveaux.back();
  for (int i = 0; i < static_cast<int>(LNiveau.Elements().size()); ++i)
    if (AccelerateurMenu(LNiveau.Elements()[static_cast<size_t>(i)]->GetCaption()) == c) {
      // Activer works on the selection, so the item is selected first; if it is disabled it stays
      // selected and the menu stays open.
      LNiveau.Selectionner(i);
      Activer(FNiveaux.size() - 1);
      return;
    }
}

void TMenuSurgissantOuvert::Souris(UINT AMessage, TPoint AEcran)
{
  // The bar is consulted only when no level is under the pointer, since a level may cover its
  // buttons.
  const int LNiveauSous = NiveauEn(AEcran);
  TToolBar* LBarre = Barre();
  if (const int LBouton = LBarre && LNiveauSous < 0 ? LBarre->BoutonMenuEn(AEcran) : -1; LBouton >= 0) {
    // Over the bar: moving onto another menu opens it, a press on the open one (or on a command
    // of the bar) closes it, and the release of the press that opened the menu does nothing.
    const bool LAutreMenu = LBouton != FIndexBouton && LBarre->BoutonMenuDeroulant(LBouton);
    if (LAutreMenu && (AMessage == WM_MOUSEMOVE || AMessage == WM_LBUTTONDOWN))
      PasserAuBouton(LBouton, false);
    else if (AMessage == WM_LBUTTONDOWN || AMessage == WM_RBUTTONDOWN)
      Fermer(nullptr);
    return;
  }
  if (LNiveauSous < 0) {
    if (AMessage == WM_LBUTTONDOWN || AMessage == WM_RBUTTONDOWN || AMessage == WM_MBUTTONDOWN)
      Fermer(nullptr);
    else if (AMessage == WM_MOUSEMOVE && FPointeurDansMenu) {
      // Leaving the menu: the deepest level keeps only a selection whose sub-menu is open.
      FPointeurDansMenu = false;
      TFenetreMenuSurgissant& LNiveau = *FNiveaux.back();
      if (LNiveau.ElementSelectionne())
        LNiveau.Selectionner(-1);
    }
    return;
  }
  FPointeurDansMenu = true;
  const auto n = static_cast<size_t>(LNiveauSous);
  TFenetreMenuSurgissant& LNiveau = *FNiveaux[n];
  const int LElement = LNiveau.ElementEn(AEcran);
  switch (AMessage) {
    case WM_MOUSEMOVE: {
      // Back in a deeper level: the levels above keep their sub-menu open.
      for (size_t k = 0; k < n; ++k)
        KillTimer(FNiveaux[k]->Handle(), MinuterieSousMenu);
      // The timer is left running: small moves over the same item do not restart the delay.
      if (LElement == LNiveau.Selection())
        return;
      // Also kills this level's pending timer, so the delay counts from the arrival on the new
      // item.
      LNiveau.Selectionner(LElement);
      // Null over a separator or the frame.
      TMenuItem* LItem = LNiveau.ElementSelectionne();
      const bool LSonSousMenu = FNiveaux.size() > n + 1 && FNiveaux[n + 1]->Parent() == LItem;
      // After the delay the item's sub-menu opens, or the sub-menu of the item left closes.
      if (!LSonSousMenu && (FNiveaux.size() > n + 1 || (LItem && ASousMenu(LItem) && LItem->GetEnabled())))
        SetTimer(LNiveau.Handle(), MinuterieSousMenu, DelaiOuvertureSousMenu);
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // A release on the frame does nothing. On a separator the selection becomes -1, so Activer
      // finds no item and the menu stays open.
      if (LElement >= 0) {
        LNiveau.Selectionner(LElement);
        // A sub-menu already open under this item closes here, and Activer opens it again with its
        // first item selected.
        FermerApres(n);
        Activer(n);
      }
      break;
    default: break;
  }
}

// ---- The displayer ---------------------------------------------------------------------------

TMenuSurgissantOuvert* MenuSurgissantOuvert() { return GOuvert; }

namespace
{
// Steps the application's loop (timers and idle work go on) until the menu closed.
void Boucler(TMenuSurgissantOuvert& AOuvert)
{
  while (AOuvert.Ouvert()) {
    if (Application) {
      Application->HandleMessage();
      if (Application->Terminated())
        AOuvert.Fermer(nullptr);
    } else {
      TMsg LMsg;
      // Sleeps when the queue is empty rather than spinning.
      if (!PeekMessage(LMsg, 0, 0, 0, PM_REMOVE)) {
        WaitMessage();
      } else if (LMsg.message == WM_QUIT) {
        AOuvert.Fermer(nullptr);
        // PM_REMOVE took the quit message out of the queue; it is posted again so that the
        // caller's loop ends too.
        PostQuitMessage(static_cast<int>(LMsg.wParam));
      } else {
        DispatchMessage(LMsg);
      }
    }
  }
}
}  // namespace

void AfficherMenuSurgissant(TPopupMenu* AMenu, TPoint AEcran)
{
  // One menu at a time. The loop of the earlier one ends when control returns to it.
  if (GOuvert)
    GOuvert->Fermer(nullptr);
  // A menu without any visible item opens nothing, though the previous menu has been closed by
  // then.
  if (!AMenu || !ASousMenu(AMenu->Items()))
    return;
  if (Application)
    Application->CancelHint();
  TMenuSurgissantOuvert LOuvert(AMenu, AEcran);
  Boucler(LOuvert);
  // LOuvert must still be alive here: its guard vouches for the choice until PosterClic has its
  // own.
  if (TMenuItem* LChoix = LOuvert.Choix())
    PosterClic(LChoix);
}

void AfficherMenuBarre(TToolBar* ABarre, int AIndexBouton, bool AClavier)
{
  if (GOuvert)
    GOuvert->Fermer(nullptr);
  if (Application)
    Application->CancelHint();
  // Separate from the guard of each open menu, which goes with it: this one watches the bar from
  // one menu to the next.
  auto LGarde = NouvelleGardeComposants(nullptr);
  LGarde->Surveiller(ABarre);
  // Moving across the bar closes one menu and drops the next one down.
  while (AIndexBouton >= 0 && LGarde->Surveille(ABarre) && ABarre->BoutonMenuDeroulant(AIndexBouton)) {
    TMenuSurgissantOuvert LOuvert(ABarre, AIndexBouton, AClavier);
    Boucler(LOuvert);
    if (TMenuItem* LChoix = LOuvert.Choix())
      PosterClic(LChoix);
    // Stays -1 when the menu closed for a choice or was dismissed, which ends the loop. Opened on
    // button 0 and left for button 1, it gives 1 and the loop drops that menu down.
    AIndexBouton = LOuvert.BoutonSuivant();
    AClavier = LOuvert.SuivantAuClavier();
  }
}

void InstallerAfficheurMenusSurgissants()
{
  TPopupMenu::DefinirAfficheur(&AfficherMenuSurgissant);
  TToolBar::DefinirAfficheurMenu(&AfficherMenuBarre);
}

void RetirerAfficheurMenusSurgissants()
{
  TPopupMenu::DefinirAfficheur(nullptr);
  TToolBar::DefinirAfficheurMenu(nullptr);
  TClicsPostes& C = Clics();
  // The class name is checked because the handle may by now designate another window.
  if (C.Fenetre && IsWindow(C.Fenetre) && GetClassName(C.Fenetre) == NomClasseFenetreClics)
    DestroyWindow(C.Fenetre);
  // Repeated here for the case where the window was already gone and its WM_DESTROY did not come
  // from the call above.
  C.EnAttente.clear();
  C.Fenetre = 0;
}
