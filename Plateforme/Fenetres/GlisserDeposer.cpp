/*
 * Runs one drag at a time by filtering the thread's messages. Starting a drag installs the filter;
 * pointer moves then look for the window underneath, ask its registered target for an effect and
 * set the cursor, while a release or a cancel ends the drag. The drag and the table of targets are
 * shared by all the functions without a lock, so calls belong on the thread that started the drag,
 * the only one whose messages the filter sees. Callbacks may end the drag, which frees its state.
 */
#include "Plateforme/Fenetres/GlisserDeposer.h"

#include <algorithm>
#include <map>
#include <memory>

#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(GlisserDeposer_RS_DejaEnCours, "Erreur interne : un glisser-déposer est déjà en cours.");

namespace
{
struct TGlissement
{
  HWND Source = 0;
  TDonneesGlissees Donnees;
  // A reference of the drag's own, released when it ends or the image changes.
  cairo_surface_t* Image = nullptr;
  TPoint PointChaud;
  std::function<void(TypeEffetDepot)> Fin;
  std::function<HCURSOR(TypeEffetDepot)> Curseur;
  // The window last found under the pointer, whether or not it is a registered target.
  HWND Cible = 0;
  TypeEffetDepot Effet = deAucun;
  HWND FenetreImage = 0;
  int Filtre = 0;
};

std::map<HWND, TCibleGlisser>& Cibles()
{
  static std::map<HWND, TCibleGlisser> LCibles;
  return LCibles;
}

std::unique_ptr<TGlissement>& Courant()
{
  static std::unique_ptr<TGlissement> LCourant;
  return LCourant;
}

// The pointer holds only until that window is unregistered, so callers copy a handler before
// calling it.
const TCibleGlisser* CibleDe(HWND AFenetre)
{
  auto LIt = Cibles().find(AFenetre);
  return LIt == Cibles().end() ? nullptr : &LIt->second;
}

LRESULT ProcedureImage(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  if (AMessage == WM_PAINT && Courant() && Courant()->Image) {
    TPaintStruct LPaint;
    cairo_t* c = BeginPaint(AFenetre, LPaint);
    // SOURCE replaces the pixels, alpha included, instead of blending the image over what the
    // window held.
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(c, Courant()->Image, 0, 0);
    cairo_paint(c);
    EndPaint(AFenetre, LPaint);
    return 0;
  }
  return DefWindowProc(AFenetre, AMessage, AW, AL);
}

void CreerFenetreImage(TGlissement& G)
{
  TPoint p = GetCursorPos();
  TCreationFenetre LCreation;
  LCreation.NomClasse = "TImageGlisser";
  LCreation.Genre = gfPopup;
  LCreation.Proprietaire = G.Source;
  LCreation.AuDessus = true;
  // The hot spot falls under the pointer: pointer (500, 300) and hot spot (10, 20) put the window
  // at (490, 280).
  LCreation.Limites =
    Bounds(p.X - G.PointChaud.X, p.Y - G.PointChaud.Y, cairo_image_surface_get_width(G.Image), cairo_image_surface_get_height(G.Image));
  LCreation.Procedure = &ProcedureImage;
  G.FenetreImage = CreerFenetre(LCreation);
  ShowWindow(G.FenetreImage, SW_SHOWNA);
}

bool& Relache()
{
  static bool LRelache = false;
  return LRelache;
}

void Terminer(TypeEffetDepot AEffet)
{
  // Emptied first: the source's end callback finds no drag under way and may start another, and a
  // nested call returns at once.
  std::unique_ptr<TGlissement> G = std::move(Courant());
  if (!G)
    return;
  RetirerFiltre(G->Filtre);
  if (G->FenetreImage)
    DestroyWindow(G->FenetreImage);
  if (G->Image)
    cairo_surface_destroy(G->Image);
  // A capture that has since passed to another window is left alone.
  if (GetCapture() == G->Source)
    ReleaseCapture();
  if (G->Fin)
    G->Fin(AEffet);
}

void Survoler(TPoint AEcran)
{
  TGlissement& G = *Courant();
  if (G.FenetreImage)
    SetWindowPos(G.FenetreImage, 0, AEcran.X - G.PointChaud.X, AEcran.Y - G.PointChaud.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The image window is transparent to the search of the target.
  HWND LSous = 0;
  // The first visible window in enumeration order that contains the point wins, registered or not.
  for (HWND h : EnumererFenetres()) {
    TRect r;
    if (h != G.FenetreImage && IsWindowVisible(h) && GetWindowRect(h, r) && r.Contains(AEcran)) {
      LSous = h;
      break;
    }
  }
  // The targets' handlers may end the drag or unregister themselves: they are called on copies
  // and the drag is looked for again after them.
  if (LSous != G.Cible) {
    if (const TCibleGlisser* c = CibleDe(G.Cible); c && c->Quitter) {
      const std::function<void()> LQuitter = c->Quitter;
      LQuitter();
      if (!Courant())
        return;
    }
    G.Cible = LSous;
  }
  TypeEffetDepot LEffet = deAucun;
  // Asked again at each move, even within the same window. A disabled window gives no effect but
  // still becomes the current one, so its target is told when the pointer leaves.
  if (const TCibleGlisser* c = CibleDe(LSous); c && c->Survol && IsWindowEnabled(LSous)) {
    const auto LSurvol = c->Survol;
    LEffet = LSurvol(G.Donnees, ScreenToClient(LSous, AEcran));
    if (!Courant())
      return;
  }
  G.Effet = LEffet;
  // The source's cursor may end the drag (a handler that cancels it).
  if (G.Curseur) {
    const std::function<HCURSOR(TypeEffetDepot)> LCurseur = G.Curseur;
    const HCURSOR h = LCurseur(G.Effet);
    if (Courant())
      SetCursor(h);
  } else
    SetCursor(CurseurStandard(G.Effet == deAucun ? csInterdit : csFleche));
}

void Deposer(TPoint AEcran)
{
  // Brings target and effect up to the release point, which may differ from the last move.
  Survoler(AEcran);
  if (!Courant())
    return;
  TGlissement& G = *Courant();
  // Copied out because ending the drag frees the state G refers to.
  TypeEffetDepot LEffet = G.Effet;
  HWND LCible = G.Cible;
  TDonneesGlissees LDonnees = G.Donnees;
  // A copy: the source's end may unregister the target.
  const TCibleGlisser* LInscrite = CibleDe(LCible);
  const TCibleGlisser c = LInscrite ? *LInscrite : TCibleGlisser{};
  // The source learns the end before the target acts, so that a target that opens a dialog
  // does not find a drag under way.
  Relache() = true;
  Terminer(LEffet);
  // A refused drop, or a target without a drop handler, gets the leave call instead.
  if (LEffet != deAucun && c.Deposer)
    c.Deposer(LDonnees, ScreenToClient(LCible, AEcran), LEffet);
  else if (c.Quitter)
    c.Quitter();
}

// Returning true swallows the message: during a drag no window receives these mouse and keyboard
// messages, and keys other than Escape are dropped without effect.
bool Filtrer(TMsg& AMsg)
{
  if (!Courant())
    return false;
  switch (AMsg.message) {
    case WM_MOUSEMOVE: Survoler(AMsg.pt); return true;
    case WM_LBUTTONUP: Deposer(AMsg.pt); return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: AnnulerGlisser(); return true;
    case WM_KEYDOWN:
      if (AMsg.wParam == VK_ESCAPE)
        AnnulerGlisser();
      return true;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_KEYUP:
    case WM_CHAR: return true;
    default: return false;
  }
}
}  // namespace

// Registering a window again replaces its previous handlers.
void InscrireCibleGlisser(HWND AFenetre, TCibleGlisser ACible) { Cibles()[AFenetre] = std::move(ACible); }

void DesinscrireCibleGlisser(HWND AFenetre) { Cibles().erase(AFenetre); }

bool EstCibleGlisser(HWND AFenetre) { return Cibles().count(AFenetre) != 0; }

void CommencerGlisser(HWND ASource, TDonneesGlissees ADonnees, cairo_surface_t* AImage, TPoint APointChaud,
                      std::function<void(TypeEffetDepot)> AFin, std::function<HCURSOR(TypeEffetDepot)> ACurseur)
{
  if (Courant())
    throw Exception(GlisserDeposer_RS_DejaEnCours.Texte());
  auto G = std::make_unique<TGlissement>();
  G->Source = ASource;
  G->Donnees = std::move(ADonnees);
  G->Image = AImage ? cairo_surface_reference(AImage) : nullptr;
  G->PointChaud = APointChaud;
  G->Fin = std::move(AFin);
  G->Curseur = std::move(ACurseur);
  // In place before the image window is created, since that window's painting reads the image from
  // here.
  Courant() = std::move(G);
  TGlissement& C = *Courant();
  if (AImage)
    CreerFenetreImage(C);
  SetCapture(ASource);
  C.Filtre = AjouterFiltre(tfMessages, &Filtrer);
  // Tells a target already under the pointer without waiting for a move; its handler may end the
  // drag before this function returns.
  Survoler(GetCursorPos());
}

bool GlissementEnCours() { return Courant() != nullptr; }

void AnnulerGlisser()
{
  if (!Courant())
    return;
  // Unlike a drop, the target is told before the source. If its handler ends the drag itself, the
  // call below finds nothing to end.
  if (const TCibleGlisser* c = CibleDe(Courant()->Cible); c && c->Quitter) {
    const std::function<void()> LQuitter = c->Quitter;
    LQuitter();
  }
  // Set before the source's end callback, which can thus tell a cancel from a release that had no
  // effect.
  Relache() = false;
  Terminer(deAucun);
}

// Keeps the last drag's answer until another ends; false before the first.
bool DernierGlisserRelache() { return Relache(); }

void ChangerImageGlisser(cairo_surface_t* AImage, TPoint APointChaud)
{
  if (!Courant())
    return;
  TGlissement& G = *Courant();
  G.PointChaud = APointChaud;
  // The same surface passed again keeps its single reference, but the window is still resized and
  // repainted, so a surface redrawn in place shows its new content.
  if (AImage != G.Image) {
    if (AImage)
      cairo_surface_reference(AImage);
    if (G.Image)
      cairo_surface_destroy(G.Image);
    G.Image = AImage;
  }
  // A drag started without an image gets its window with the first one.
  if (!G.FenetreImage) {
    if (G.Image)
      CreerFenetreImage(G);
    return;
  }
  const TPoint p = GetCursorPos();
  const int LLargeur = G.Image ? cairo_image_surface_get_width(G.Image) : 0;
  const int LHauteur = G.Image ? cairo_image_surface_get_height(G.Image) : 0;
  // Without an image the size is 0 by 0, raised to 1 by 1, and the window is hidden but kept for a
  // later image.
  SetWindowPos(G.FenetreImage, 0, p.X - APointChaud.X, p.Y - APointChaud.Y, std::max(LLargeur, 1), std::max(LHauteur, 1),
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(G.FenetreImage, G.Image ? SW_SHOWNA : SW_HIDE);
  InvalidateRect(G.FenetreImage, nullptr);
}

HWND FenetreImageGlisser() { return Courant() ? Courant()->FenetreImage : 0; }
