// The SDL2 back end: real windows, framed by the window manager when the form has a border
// (borderless otherwise: the toolkit draws those frames), resizable within their limits, owned
// windows transient for their owner, pop-ups as pop-up-menu windows, the back buffer streamed
// into a texture of its own size.

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>

#include "Plateforme/Fenetres/BackendFenetres.h"
#include "Plateforme/Systeme/TraceDemarrage.h"

// Last: the X library's header defines short macros (None, Bool, Status...).
#include <SDL2/SDL_syswm.h>

namespace
{
struct TNative
{
  SDL_Window* Fenetre = nullptr;
  SDL_Renderer* Rendu = nullptr;
  SDL_Texture* Texture = nullptr;
  int Largeur = 0;
  int Hauteur = 0;
  bool Maximum = false;  // a maximum size was given
};

constexpr int TailleMaxX = 32767;

Uint32 Drapeaux(const TCreationFenetre& ACreation)
{
  Uint32 LDrapeaux = SDL_WINDOW_HIDDEN;
  if (ACreation.Genre == gfPopup)
    LDrapeaux |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_BORDERLESS;
  else {
    if (!ACreation.Cadre)
      LDrapeaux |= SDL_WINDOW_BORDERLESS;
    if (ACreation.Redimensionnable)
      LDrapeaux |= SDL_WINDOW_RESIZABLE;
  }
  if (ACreation.AuDessus)
    LDrapeaux |= SDL_WINDOW_ALWAYS_ON_TOP;
  return LDrapeaux;
}

WPARAM CodeVirtuel(SDL_Keycode ACode)
{
  if (ACode >= SDLK_a && ACode <= SDLK_z)
    return static_cast<WPARAM>('A' + (ACode - SDLK_a));
  if (ACode >= SDLK_0 && ACode <= SDLK_9)
    return static_cast<WPARAM>('0' + (ACode - SDLK_0));
  if (ACode >= SDLK_F1 && ACode <= SDLK_F12)
    return VK_F1 + static_cast<WPARAM>(ACode - SDLK_F1);
  if (ACode >= SDLK_KP_1 && ACode <= SDLK_KP_9)
    return VK_NUMPAD0 + 1 + static_cast<WPARAM>(ACode - SDLK_KP_1);
  switch (ACode) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    default: return 0;
  }
}

WPARAM ToucheModificatrices()
{
  SDL_Keymod m = SDL_GetModState();
  WPARAM w = 0;
  if (m & KMOD_SHIFT)
    w |= MK_SHIFT;
  if (m & KMOD_CTRL)
    w |= MK_CONTROL;
  Uint32 b = SDL_GetMouseState(nullptr, nullptr);
  if (b & SDL_BUTTON_LMASK)
    w |= MK_LBUTTON;
  if (b & SDL_BUTTON_RMASK)
    w |= MK_RBUTTON;
  if (b & SDL_BUTTON_MMASK)
    w |= MK_MBUTTON;
  return w;
}

// The process's first window and first frame, for the start-up trace.
bool GPremiereCreee = false;
bool GPremierePresentee = false;

class TBackendSDL : public TBackendNatif
{
public:
  TBackendSDL() = default;
  ~TBackendSDL() override
  {
    if (FReveil >= 0)
      close(FReveil);
    for (auto& [h, n] : FNatifs)
      Liberer(n);
    for (auto& [c, s] : FCurseurs)
      SDL_FreeCursor(s);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Creer(HWND AFenetre, const TCreationFenetre& ACreation) override
  {
    if (!GPremiereCreee) {
      GPremiereCreee = true;
      TracerDemarrage("création première fenêtre");
    }
    TNative n;
    n.Fenetre = SDL_CreateWindow(ACreation.Titre.c_str(), ACreation.Limites.Left, ACreation.Limites.Top,
                                 std::max(1, ACreation.Limites.Width()), std::max(1, ACreation.Limites.Height()), Drapeaux(ACreation));
    if (!n.Fenetre)
      return;
    n.Rendu = SDL_CreateRenderer(n.Fenetre, -1, SDL_RENDERER_SOFTWARE);
    FNatifs[AFenetre] = n;
    FParId[SDL_GetWindowID(n.Fenetre)] = AFenetre;
    Limiter(AFenetre, ACreation.TailleMin, ACreation.TailleMax);
    // A dialog stays above the window that owns it, and the window manager knows it as its
    // dialog (transient for it), not as a window of the whole screen.
    if (ACreation.Genre == gfPossedee)
      if (TNative* p = Natif(ACreation.Proprietaire))
        SDL_SetWindowModalFor(n.Fenetre, p->Fenetre);
  }
  void Limiter(HWND AFenetre, TSize AMin, TSize AMax) override
  {
    TNative* n = Natif(AFenetre);
    if (!n)
      return;
    // SDL takes no zero: no minimum is one pixel, no maximum the largest size X accepts.
    SDL_SetWindowMinimumSize(n->Fenetre, std::max(1, AMin.cx), std::max(1, AMin.cy));
    if (AMax.cx > 0 || AMax.cy > 0 || n->Maximum)
      SDL_SetWindowMaximumSize(n->Fenetre, AMax.cx > 0 ? AMax.cx : TailleMaxX, AMax.cy > 0 ? AMax.cy : TailleMaxX);
    n->Maximum = AMax.cx > 0 || AMax.cy > 0;
  }
  void Detruire(HWND AFenetre) override
  {
    auto LIt = FNatifs.find(AFenetre);
    if (LIt == FNatifs.end())
      return;
    FParId.erase(SDL_GetWindowID(LIt->second.Fenetre));
    Liberer(LIt->second);
    FNatifs.erase(LIt);
  }
  void Montrer(HWND AFenetre, bool AVisible, bool AActiver) override
  {
    if (TNative* n = Natif(AFenetre)) {
      if (AVisible) {
        SDL_ShowWindow(n->Fenetre);
        if (AActiver)
          SDL_RaiseWindow(n->Fenetre);
      } else {
        SDL_HideWindow(n->Fenetre);
      }
    }
  }
  void Placer(HWND AFenetre, const TRect& ALimites) override
  {
    if (TNative* n = Natif(AFenetre)) {
      SDL_SetWindowPosition(n->Fenetre, ALimites.Left, ALimites.Top);
      SDL_SetWindowSize(n->Fenetre, std::max(1, ALimites.Width()), std::max(1, ALimites.Height()));
    }
  }
  void DefinirOpacite(HWND AFenetre, uint8_t AOpacite) override
  {
    // Refused by window managers without compositing: the window then stays opaque.
    if (TNative* n = Natif(AFenetre))
      SDL_SetWindowOpacity(n->Fenetre, AOpacite / 255.0f);
  }
  void Titrer(HWND AFenetre, const std::string& ATitre) override
  {
    if (TNative* n = Natif(AFenetre))
      SDL_SetWindowTitle(n->Fenetre, ATitre.c_str());
  }
  void Presenter(HWND AFenetre, cairo_surface_t* ATampon, const TRect&) override
  {
    TNative* n = Natif(AFenetre);
    if (!n || !n->Rendu)
      return;
    int w = cairo_image_surface_get_width(ATampon), h = cairo_image_surface_get_height(ATampon);
    if (!n->Texture || n->Largeur != w || n->Hauteur != h) {
      if (n->Texture)
        SDL_DestroyTexture(n->Texture);
      // Cairo's ARGB32 is SDL's ARGB8888 in native order, alpha premultiplied.
      n->Texture = SDL_CreateTexture(n->Rendu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      n->Largeur = w;
      n->Hauteur = h;
    }
    cairo_surface_flush(ATampon);
    SDL_UpdateTexture(n->Texture, nullptr, cairo_image_surface_get_data(ATampon), cairo_image_surface_get_stride(ATampon));
    SDL_RenderClear(n->Rendu);
    SDL_RenderCopy(n->Rendu, n->Texture, nullptr, nullptr);
    SDL_RenderPresent(n->Rendu);
    if (!GPremierePresentee) {
      GPremierePresentee = true;
      TracerDemarrage("première présentation");
    }
  }
  void AttendreEvenements(int64_t ADelai, std::span<pollfd> ADescripteurs) override { AttendreAvecDescripteurs(ADelai, ADescripteurs); }
  // Never through SDL's own wake-up: SDL wakes its wait by sending an X event to one of the
  // program's windows over a connection of its own, and a window the main thread destroys
  // meanwhile (a menu that closes) makes that request fail, on which the X library ends the
  // program.
  void Reveiller() override
  {
    const uint64_t LUn = 1;
    // A full counter already wakes the wait.
    [[maybe_unused]] ssize_t r = write(FReveil, &LUn, sizeof LUn);
  }
  void DefinirCurseur(HCURSOR ACurseur, TypeCurseurStandard AStandard, const std::vector<uint32_t>* APixels, int ALargeur, int AHauteur,
                      int AXChaud, int AYChaud) override
  {
    SDL_Cursor*& LCurseur = FCurseurs[ACurseur];
    if (!LCurseur) {
      if (APixels) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(APixels->data()), ALargeur, AHauteur, 32, ALargeur * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (s) {
          LCurseur = SDL_CreateColorCursor(s, AXChaud, AYChaud);
          SDL_FreeSurface(s);
        }
      } else {
        static const SDL_SystemCursor LSysteme[] = {SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_WAIT,
                                                    SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_HAND,     SDL_SYSTEM_CURSOR_SIZENS,
                                                    SDL_SYSTEM_CURSOR_SIZEWE,    SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENESW,
                                                    SDL_SYSTEM_CURSOR_SIZEALL,   SDL_SYSTEM_CURSOR_NO,       SDL_SYSTEM_CURSOR_WAITARROW};
        LCurseur = SDL_CreateSystemCursor(LSysteme[AStandard]);
      }
    }
    if (LCurseur)
      SDL_SetCursor(LCurseur);
  }
  bool EcrirePressePapiers(const std::string& ATexte) override { return SDL_SetClipboardText(ATexte.c_str()) == 0; }
  std::string LirePressePapiers() override
  {
    char* t = SDL_GetClipboardText();
    std::string LRes = t ? t : "";
    SDL_free(t);
    return LRes;
  }
  std::vector<TMoniteur> Moniteurs() override
  {
    std::vector<TMoniteur> LRes;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
      SDL_Rect b, u;
      if (SDL_GetDisplayBounds(i, &b) != 0)
        continue;
      if (SDL_GetDisplayUsableBounds(i, &u) != 0)
        u = b;
      float LDpi = 96;
      if (SDL_GetDisplayDPI(i, nullptr, &LDpi, nullptr) != 0 || LDpi < 48)
        LDpi = 96;
      LRes.push_back({Bounds(b.x, b.y, b.w, b.h), Bounds(u.x, u.y, u.w, u.h), static_cast<int>(std::lround(LDpi)), i == 0});
    }
    return LRes;
  }

private:
  // The display connection is polled with the watched descriptors and this back end's wake-up.
  // SDL_PumpEvents empties the X library's queue and reads what the connection holds, so that
  // when SDL's queue is empty right after it, nothing of the display is pending outside the
  // connection. Without a connection to poll (no window yet, a display that is not X11) or
  // without a wake-up, the wait goes by steps of 10 ms, with the display pumped between them.
  void AttendreAvecDescripteurs(int64_t ADelai, std::span<pollfd> ADescripteurs)
  {
    std::vector<pollfd> LAttente(ADescripteurs.begin(), ADescripteurs.end());
    LAttente.push_back({FReveil, POLLIN, 0});
    const int LAffichage = DescripteurAffichage();
    if (LAffichage >= 0)
      LAttente.push_back({LAffichage, POLLIN, 0});
    const uint64_t LFin = ADelai < 0 ? UINT64_MAX : SDL_GetTicks64() + static_cast<uint64_t>(ADelai);
    for (;;) {
      SDL_PumpEvents();
      const bool LEvenements = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      const uint64_t LMaintenant = SDL_GetTicks64();
      int LDelai = 0;
      if (!LEvenements && LFin > LMaintenant)
        LDelai = LFin == UINT64_MAX ? -1 : static_cast<int>(std::min<uint64_t>(LFin - LMaintenant, INT32_MAX));
      if ((LAffichage < 0 || FReveil < 0) && (LDelai < 0 || LDelai > 10))
        LDelai = 10;
      for (pollfd& p : LAttente)
        p.revents = 0;
      const int LPrets = poll(LAttente.data(), LAttente.size(), LDelai);
      if (LAttente[ADescripteurs.size()].revents) {
        uint64_t LCompte;
        while (read(FReveil, &LCompte, sizeof LCompte) > 0) {}
      }
      if (LEvenements || LPrets != 0 || SDL_GetTicks64() >= LFin)
        break;
    }
    std::copy_n(LAttente.begin(), ADescripteurs.size(), ADescripteurs.begin());
    SDL_Event e;
    while (SDL_PollEvent(&e))
      Traiter(e);
  }
  // The connection to the X server, which every window of SDL's X11 driver shares; -1 without one.
  int DescripteurAffichage() const
  {
#if defined(SDL_VIDEO_DRIVER_X11)
    for (const auto& [h, n] : FNatifs) {
      SDL_SysWMinfo LInfo;
      SDL_VERSION(&LInfo.version);
      if (SDL_GetWindowWMInfo(n.Fenetre, &LInfo) && LInfo.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(LInfo.info.x11.display);
      break;
    }
#endif
    return -1;
  }

  TNative* Natif(HWND AFenetre)
  {
    auto LIt = FNatifs.find(AFenetre);
    return LIt == FNatifs.end() ? nullptr : &LIt->second;
  }
  static void Liberer(TNative& n)
  {
    if (n.Texture)
      SDL_DestroyTexture(n.Texture);
    if (n.Rendu)
      SDL_DestroyRenderer(n.Rendu);
    if (n.Fenetre)
      SDL_DestroyWindow(n.Fenetre);
    n = {};
  }
  HWND DeLaFenetre(Uint32 AId) const
  {
    auto LIt = FParId.find(AId);
    return LIt == FParId.end() ? 0 : LIt->second;
  }
  TPoint Ecran(Uint32 AId, int AX, int AY) const
  {
    TRect r;
    if (HWND h = DeLaFenetre(AId); h && GetWindowRect(h, r))
      return {r.Left + AX, r.Top + AY};
    return {AX, AY};
  }

  void Traiter(const SDL_Event& e)
  {
    switch (e.type) {
      case SDL_MOUSEMOTION: InjecterSouris(WM_MOUSEMOVE, Ecran(e.motion.windowID, e.motion.x, e.motion.y), ToucheModificatrices()); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool LBas = e.type == SDL_MOUSEBUTTONDOWN;
        bool LDouble = LBas && e.button.clicks == 2;
        UINT m;
        switch (e.button.button) {
          case SDL_BUTTON_LEFT: m = LDouble ? WM_LBUTTONDBLCLK : LBas ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
          case SDL_BUTTON_RIGHT: m = LDouble ? WM_RBUTTONDBLCLK : LBas ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
          case SDL_BUTTON_MIDDLE: m = LDouble ? WM_MBUTTONDBLCLK : LBas ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
          default: return;
        }
        InjecterSouris(m, Ecran(e.button.windowID, e.button.x, e.button.y), ToucheModificatrices());
        break;
      }
      case SDL_MOUSEWHEEL:
        if (e.wheel.y)
          InjecterSouris(WM_MOUSEWHEEL, GetCursorPos(), ToucheModificatrices(), 120 * e.wheel.y);
        if (e.wheel.x)
          InjecterSouris(WM_MOUSEHWHEEL, GetCursorPos(), ToucheModificatrices(), 120 * e.wheel.x);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool LAlt = e.key.keysym.mod & KMOD_ALT;
        UINT m = e.type == SDL_KEYDOWN ? (LAlt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (LAlt ? WM_SYSKEYUP : WM_KEYUP);
        if (WPARAM vk = CodeVirtuel(e.key.keysym.sym))
          InjecterTouche(m, vk);
        if (m == WM_KEYDOWN &&
            (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
             e.key.keysym.sym == SDLK_TAB))
          InjecterTouche(WM_CHAR, CodeVirtuel(e.key.keysym.sym));
        break;
      }
      case SDL_TEXTINPUT: InjecterTexte(e.text.text); break;
      case SDL_DROPFILE: {
        if (HWND h = DeLaFenetre(e.drop.windowID))
          InjecterFichiersDeposes(h, {e.drop.file}, GetCursorPos());
        SDL_free(e.drop.file);
        break;
      }
      case SDL_WINDOWEVENT: {
        HWND h = DeLaFenetre(e.window.windowID);
        if (!h)
          break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: InjecterFermeture(h); break;
          case SDL_WINDOWEVENT_EXPOSED: InvalidateRect(h, nullptr); break;
          // By the window manager or the user: the window's size and place follow the native
          // window's (the inside of its frame); what the program set comes back unchanged.
          case SDL_WINDOWEVENT_SIZE_CHANGED: InjecterRedimensionnement(h, e.window.data1, e.window.data2); break;
          case SDL_WINDOWEVENT_MOVED: InjecterDeplacement(h, {e.window.data1, e.window.data2}); break;
          case SDL_WINDOWEVENT_MAXIMIZED: InjecterEtatFenetre(h, SIZE_MAXIMIZED); break;
          case SDL_WINDOWEVENT_MINIMIZED: InjecterEtatFenetre(h, SIZE_MINIMIZED); break;
          case SDL_WINDOWEVENT_RESTORED: InjecterEtatFenetre(h, SIZE_RESTORED); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (GenreFenetre(h) != gfPopup)
              SetActiveWindow(h);
            break;
          default: break;
        }
        break;
      }
      case SDL_QUIT: break;
      default: break;
    }
  }

  int FReveil = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  std::map<HWND, TNative> FNatifs;
  std::map<Uint32, HWND> FParId;
  std::map<HCURSOR, SDL_Cursor*> FCurseurs;
};
}  // namespace

namespace
{
// Further attempts at a named display, after pauses of 0.1 s, 0.2 s, ... (6.3 s in all).
constexpr int cEssaisAffichageNomme = 6;

// SDL falls back on drivers that show nothing when no display answers: "offscreen" draws into
// memory, and a program on it waits unseen for a user who cannot reach it. "dummy" is taken only
// when asked for by name (tests that need SDL without a display).
#if defined(SDL_VIDEO_DRIVER_X11)
// SDL's X11 driver asks about windows that the window manager may have destroyed a moment before
// (on a configure event it translates the window's position through its parent, the frame of a
// pop-up that has just closed): the X library's default handler ends the program on the BadWindow
// that answers. Those answers are dropped; any other error goes to the handler that was there.
using TypeGestionnaireErreursX = int (*)(Display*, XErrorEvent*);
TypeGestionnaireErreursX GGestionnaireErreursXPrecedent = nullptr;

int GererErreurX(Display* AAffichage, XErrorEvent* AErreur)
{
  if (AErreur->error_code == BadWindow)
    return 0;
  return GGestionnaireErreursXPrecedent ? GGestionnaireErreursXPrecedent(AAffichage, AErreur) : 0;
}

// The X library is SDL's, already loaded by its driver.
void InstallerGestionnaireErreursX()
{
  void* LBibliotheque = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!LBibliotheque)
    return;
  using TypeInstaller = TypeGestionnaireErreursX (*)(TypeGestionnaireErreursX);
  if (auto LInstaller = reinterpret_cast<TypeInstaller>(dlsym(LBibliotheque, "XSetErrorHandler"))) {
    const TypeGestionnaireErreursX LPrecedent = LInstaller(&GererErreurX);
    if (LPrecedent != &GererErreurX)
      GGestionnaireErreursXPrecedent = LPrecedent;
  }
  dlclose(LBibliotheque);
}
#endif

bool PiloteQuiAffiche(const char* APilote)
{
  const std::string LPilote = APilote ? APilote : "";
  if (LPilote == "dummy") {
    const char* LDemande = SDL_getenv("SDL_VIDEODRIVER");
    return LDemande && std::string(LDemande) == "dummy";
  }
  return !LPilote.empty() && LPilote != "offscreen";
}
}  // namespace

TBackendNatif* CreerBackendSDL()
{
  TracerDemarrage("début vidéo SDL");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL would turn SIGINT into an SDL_QUIT event that no window reads: the window layer takes
  // the end-of-session signals itself (FinDeSession.cpp).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The windows present a software renderer's frame: SDL would otherwise put an OpenGL texture
  // behind each window's surface, and loading the GL driver (software rasteriser included, under
  // a display without a GPU) costs the first frame about half a second. The surface is then the
  // X server's shared-memory image. The environment variable of the hint still decides.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that brings a window to the front is also the click the user meant (a menu of the
  // bar, a button), as on the platform the toolkit was made for; SDL would drop it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A display that is named but refuses the connection for a moment (an X server at its
  // maximum of clients, under load) is asked again for a few seconds: SDL would otherwise go on
  // without it, on a driver that shows nothing.
  const bool LAffichageNomme = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  for (int LEssai = 0, LPause = 100;; ++LEssai, LPause *= 2) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      if (PiloteQuiAffiche(SDL_GetCurrentVideoDriver())) {
#if defined(SDL_VIDEO_DRIVER_X11)
        if (std::string(SDL_GetCurrentVideoDriver()) == "x11")
          InstallerGestionnaireErreursX();
#endif
        SDL_StartTextInput();
        TracerDemarrage("fin vidéo SDL");
        return new TBackendSDL;
      }
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!LAffichageNomme || LEssai == cEssaisAffichageNomme)
      return nullptr;
    SDL_Delay(LPause);
  }
}
