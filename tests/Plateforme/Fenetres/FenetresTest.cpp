#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"

// Last: the X library's header defines short macros (None, Bool, Status...).
#include <SDL2/SDL_syswm.h>

namespace
{
// Records what each window receives, as "window:message" entries.
struct TJournal
{
  std::vector<std::string> Entrees;
  std::string Texte() const
  {
    std::string s;
    for (const auto& e : Entrees)
      s += (s.empty() ? "" : " ") + e;
    return s;
  }
};

const char* NomMessage(UINT m)
{
  switch (m) {
    case WM_CREATE: return "create";
    case WM_DESTROY: return "destroy";
    case WM_PAINT: return "paint";
    case WM_LBUTTONDOWN: return "ldown";
    case WM_LBUTTONUP: return "lup";
    case WM_KEYDOWN: return "keydown";
    case WM_CHAR: return "char";
    case WM_ACTIVATE: return "activate";
    case WM_SETFOCUS: return "setfocus";
    case WM_KILLFOCUS: return "killfocus";
    case WM_TIMER: return "timer";
    case WM_ENABLE: return "enable";
    case WM_USER: return "user";
    case WM_CAPTURECHANGED: return "capturechanged";
    default: return nullptr;
  }
}

class Fenetres : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserFenetres(bfHeadless); }
  void TearDown() override { FinaliserFenetres(); }

  HWND Creer(const char* ANom, TRect ALimites, TypeGenreFenetre AGenre = gfPrincipale, HWND AProprietaire = 0)
  {
    TCreationFenetre c;
    c.NomClasse = "TTest";
    c.Titre = ANom;
    c.Genre = AGenre;
    c.Proprietaire = AProprietaire;
    c.Limites = ALimites;
    std::string LNom = ANom;
    c.Procedure = [this, LNom](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (const char* n = NomMessage(m)) {
        std::string e = LNom + ":" + n;
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP)
          e += "(" + std::to_string(GetXLParam(l)) + "," + std::to_string(GetYLParam(l)) + ")";
        if (m == WM_CHAR || m == WM_KEYDOWN || m == WM_TIMER)
          e += "(" + std::to_string(w) + ")";
        FJournal.Entrees.push_back(e);
      }
      if (m == WM_PAINT) {
        TPaintStruct p;
        cairo_t* c = BeginPaint(h, p);
        cairo_set_source_rgb(c, 0.0, 0.5, 1.0);
        cairo_paint(c);
        EndPaint(h, p);
        return 0;
      }
      return DefWindowProc(h, m, w, l);
    };
    return CreerFenetre(c);
  }

  // Handles every waiting message, as one turn of the main loop would.
  void Pomper()
  {
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
  }

  TJournal FJournal;
};
}  // namespace

TEST_F(Fenetres, PeintureSourisClavierDansLOrdre)
{
  HWND A = Creer("A", Bounds(100, 100, 200, 100));
  HWND B = Creer("B", Bounds(150, 120, 100, 50), gfPossedee, A);
  ShowWindow(A, SW_SHOW);
  ShowWindow(B, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), B);
  FJournal.Entrees.clear();

  // B lies over A: a click at (160, 130) reaches B in its own coordinates.
  InjecterSouris(WM_LBUTTONDOWN, {160, 130});
  InjecterSouris(WM_LBUTTONUP, {160, 130});
  InjecterTouche(WM_KEYDOWN, VK_RETURN);
  InjecterTexte("é");
  PostMessage(A, WM_USER);
  Pomper();
  // Posted before input; paint of the windows last, topmost first.
  EXPECT_EQ(FJournal.Texte(), "A:user B:ldown(10,10) B:lup(10,10) B:keydown(13) B:char(233) B:paint A:paint");

  // A click on A outside B activates A; focus follows.
  FJournal.Entrees.clear();
  InjecterSouris(WM_LBUTTONDOWN, {110, 110});
  Pomper();
  EXPECT_EQ(FJournal.Texte(), "B:activate A:activate B:killfocus A:setfocus A:ldown(10,10)");
  // An owned window stays above its owner.
  EXPECT_EQ(EnumererFenetres().front(), B);
}

TEST_F(Fenetres, BoucleModaleDesactiveLeProprietaire)
{
  HWND LPrincipale = Creer("P", Bounds(0, 0, 400, 300));
  ShowWindow(LPrincipale, SW_SHOW);
  HWND LDialogue = Creer("D", Bounds(50, 50, 100, 100), gfPossedee, LPrincipale);
  EnableWindow(LPrincipale, false);
  ShowWindow(LDialogue, SW_SHOW);
  Pomper();
  FJournal.Entrees.clear();

  // The nested loop runs until the dialog ends; clicks on the disabled owner go nowhere.
  InjecterSouris(WM_LBUTTONDOWN, {300, 250});
  PostMessage(LDialogue, WM_CLOSE);
  bool LFin = false;
  while (!LFin) {
    TMsg m;
    if (PeekMessage(m, 0, 0, 0, PM_REMOVE)) {
      if (m.hwnd == LDialogue && m.message == WM_CLOSE) {
        // The end of a modal loop: the owner is enabled again before the dialog goes, so
        // that activation returns to it.
        EnableWindow(LPrincipale, true);
        DestroyWindow(LDialogue);
        LFin = true;
      } else {
        DispatchMessage(m);
      }
    } else {
      WaitMessage();
    }
  }
  EXPECT_EQ(FJournal.Texte(), "P:enable P:activate P:setfocus D:destroy");
  EXPECT_EQ(GetActiveWindow(), LPrincipale);
}

TEST_F(Fenetres, TimersRemplacesEtTues)
{
  THorlogeEssai LHorloge;
  HWND A = Creer("A", Bounds(0, 0, 10, 10));
  SetTimer(A, 1, 1000);
  SetTimer(A, 1, 20);  // kill then set: the same key, a new interval
  SetTimer(A, 2, 60000);
  auto LTimer = [] {
    TMsg m;
    return PeekMessage(m, 0, WM_TIMER, WM_TIMER, PM_REMOVE) ? static_cast<int>(m.wParam) : 0;
  };
  LHorloge.Avancer(20);
  EXPECT_EQ(LTimer(), 0);  // a timer never ticks before its interval
  for (int LTic = 0; LTic < 3; ++LTic) {
    LHorloge.Avancer(21);
    EXPECT_EQ(LTimer(), 1) << LTic;
    EXPECT_EQ(LTimer(), 0) << LTic;  // one tick per interval, however late it is taken
  }
  EXPECT_TRUE(KillTimer(A, 1));
  EXPECT_FALSE(KillTimer(A, 1));
  LHorloge.Avancer(60000 - 4 * 21);
  EXPECT_EQ(LTimer(), 0);  // timer 2 is not due yet, and the killed one is gone
  LHorloge.Avancer(2);
  EXPECT_EQ(LTimer(), 2);
}

TEST_F(Fenetres, UneAttenteBorneeSuitLHorlogeQuUnAutreThreadAvance)
{
  Pomper();
  (void)AttendreMessage(0);  // a wake-up left by an earlier test of the program
  THorlogeEssai LHorloge;
  const int64_t LDepart = LHorloge.Maintenant();
  std::atomic<bool> LFini = false;
  // Moved on until the wait is over, so that it ends whenever it began.
  std::thread LAutre([&] {
    EXPECT_TRUE(AttendreQue([&] {
      LHorloge.Avancer(10);
      return LFini.load();
    }));
  });
  EXPECT_FALSE(AttendreMessage(500));  // nothing comes: the clock ends the wait
  LFini = true;
  LAutre.join();
  EXPECT_GE(LHorloge.Maintenant() - LDepart, 500);
}

TEST_F(Fenetres, FiltreConsommeUnClic)
{
  HWND A = Creer("A", Bounds(0, 0, 100, 100));
  ShowWindow(A, SW_SHOW);
  Pomper();
  FJournal.Entrees.clear();
  int LVus = 0;
  int LFiltre = AjouterFiltre(tfSouris, [&](TMsg& m) {
    ++LVus;
    return m.message == WM_LBUTTONDOWN;
  });
  InjecterSouris(WM_LBUTTONDOWN, {5, 5});
  InjecterSouris(WM_LBUTTONUP, {5, 5});
  InjecterTouche(WM_KEYDOWN, 'A');  // not a mouse message: the mouse filter does not see it
  Pomper();
  EXPECT_EQ(LVus, 2);
  EXPECT_EQ(FJournal.Texte(), "A:lup(5,5) A:keydown(65)");
  RetirerFiltre(LFiltre);
  InjecterSouris(WM_LBUTTONDOWN, {5, 5});
  Pomper();
  EXPECT_EQ(FJournal.Entrees.back(), "A:ldown(5,5)");
}

TEST_F(Fenetres, MessagesDUnAutreThreadReveillentLaBoucle)
{
  HWND A = Creer("A", Bounds(0, 0, 10, 10));
  std::atomic<bool> LSynchronise = false;
  std::thread LAutre([&, LPrincipal = ThreadCourant()] {
    EXPECT_TRUE(AttendreQue([&] { return ThreadEndormi(LPrincipal); }));
    // SendMessage from another thread waits until the window's thread has handled it.
    EXPECT_EQ(SendMessage(A, WM_USER + 1), 0);
    Synchroniser([&] { LSynchronise = EstThreadPrincipal(); });
    PostMessage(A, WM_USER);
  });
  bool LRecu = false;
  while (!LRecu) {
    TMsg m;
    if (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      LRecu = m.message == WM_USER;
    else if (!ExecuterSynchronisations())
      WaitMessage();  // blocks: only the other thread can wake it
  }
  LAutre.join();
  EXPECT_TRUE(LSynchronise);
}

TEST_F(Fenetres, QuitterEtDestruction)
{
  HWND A = Creer("A", Bounds(0, 0, 10, 10));
  HWND B = Creer("B", Bounds(0, 0, 10, 10), gfPossedee, A);
  FJournal.Entrees.clear();
  PostMessage(A, WM_USER);
  PostQuitMessage(3);
  TMsg m;
  ASSERT_TRUE(GetMessage(m, 0, 0, 0));
  EXPECT_EQ(m.message, UINT(WM_USER));
  EXPECT_FALSE(GetMessage(m, 0, 0, 0));
  EXPECT_EQ(m.wParam, 3u);
  // Owned windows go first.
  DestroyWindow(A);
  EXPECT_EQ(FJournal.Texte(), "B:destroy A:destroy");
  EXPECT_FALSE(IsWindow(B));
  EXPECT_FALSE(PostMessage(A, WM_USER));
  EXPECT_THROW(Creer("C", {}, gfPossedee, A), Exception);
}

TEST_F(Fenetres, CaptureMaximisationPressePapiers)
{
  HWND A = Creer("A", Bounds(10, 10, 50, 50));
  HWND B = Creer("B", Bounds(200, 200, 50, 50));
  ShowWindow(A, SW_SHOW);
  ShowWindow(B, SW_SHOW);
  Pomper();
  FJournal.Entrees.clear();
  SetCapture(A);
  InjecterSouris(WM_LBUTTONUP, {210, 210});  // over B, captured by A
  Pomper();
  EXPECT_EQ(FJournal.Entrees.back(), "A:lup(200,200)");
  SetCapture(B);
  EXPECT_EQ(FJournal.Entrees.back(), "A:capturechanged");
  ReleaseCapture();

  ShowWindow(A, SW_SHOWMAXIMIZED);
  TRect r;
  GetWindowRect(A, r);
  EXPECT_EQ(r, MoniteurDeRect(r).ZoneTravail);
  ShowWindow(A, SW_RESTORE);
  GetWindowRect(A, r);
  EXPECT_EQ(r, Bounds(10, 10, 50, 50));

  (void)EcrireTextePressePapiers("copié");
  EXPECT_EQ(LireTextePressePapiers(), "copié");
}

TEST_F(Fenetres, PNGDUneFenetrePeinte)
{
  HWND A = Creer("A", Bounds(0, 0, 32, 16));
  ShowWindow(A, SW_SHOW);
  Pomper();
  cairo_surface_t* s = TamponFenetre(A);
  ASSERT_NE(s, nullptr);
  uint32_t LPixel = *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  EXPECT_EQ(LPixel, 0xFF0080FFu);  // opaque, the blue the window painted
  auto LChemin = std::filesystem::temp_directory_path() / ("vn_fenetre_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(EnregistrerFenetrePNG(A, LChemin.string()));
  EXPECT_GT(std::filesystem::file_size(LChemin), 0u);
  std::filesystem::remove(LChemin);
}

// A question about a window that no longer exists (as SDL asks about the frame of a pop-up the
// window manager has just destroyed) is answered BadWindow; the program goes on.
TEST(FenetresSDLDeathTest, UneFenetreXDisparueNArreteRien)
{
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  auto LEnfant = [] {
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    void* LX11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!LX11)
      _exit(3);
    auto LOuvrir = reinterpret_cast<Display* (*)(const char*)>(dlsym(LX11, "XOpenDisplay"));
    auto LTraduire =
      reinterpret_cast<Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*)>(dlsym(LX11, "XTranslateCoordinates"));
    auto LSynchroniser = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(LX11, "XSync"));
    auto LRacine = reinterpret_cast<Window (*)(Display*, int)>(dlsym(LX11, "XRootWindow"));
    Display* LAffichage = LOuvrir ? LOuvrir(nullptr) : nullptr;
    if (!LAffichage || !LTraduire || !LSynchroniser || !LRacine)
      _exit(4);
    int x = 0, y = 0;
    Window LEnfantX = 0;
    // An identifier of no window of this connection's.
    (void)LTraduire(LAffichage, 0x1FFFFF, LRacine(LAffichage, 0), 0, 0, &x, &y, &LEnfantX);
    (void)LSynchroniser(LAffichage, False);
    _exit(0);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST(FenetresSDLDeathTest, FenetreReellePeinteEtRelue)
{
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  // In a child that leaves by _exit: the display drivers that SDL loads keep allocations
  // that the leak check at exit would blame on the test.
  auto LEnfant = [] {
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    TCreationFenetre c;
    c.Titre = "Essai";
    c.Limites = Bounds(40, 40, 120, 80);
    c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_PAINT) {
        TPaintStruct p;
        cairo_t* ctx = BeginPaint(h, p);
        cairo_set_source_rgb(ctx, 1, 0, 0);
        cairo_paint(ctx);
        EndPaint(h, p);
        return 0;
      }
      return DefWindowProc(h, m, w, l);
    };
    HWND h = CreerFenetre(c);
    ShowWindow(h, SW_SHOW);
    UpdateWindow(h);
    TMsg m;
    for (int i = 0; i < 20 && AttendreMessage(20);)
      while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
        DispatchMessage(m), ++i;
    uint32_t LPixel = *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(TamponFenetre(h)));
    if (const char* LCapture = getenv("VN_CAPTURE_FENETRE"))
      (void)EnregistrerFenetrePNG(h, LCapture);
    _exit(LPixel == 0xFFFF0000u ? 0 : 1);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Fenetres, DeplacementALaSourisEtOpacite)
{
  HWND A = Creer("A", Bounds(100, 100, 200, 100));
  HWND B = Creer("B", Bounds(500, 100, 100, 100));
  ShowWindow(A, SW_SHOW);
  ShowWindow(B, SW_SHOW);
  Pomper();
  InjecterSouris(WM_MOUSEMOVE, {120, 110});
  Pomper();
  // The system command of a click in the window: the window follows the pointer, and the
  // mouse messages of the move reach no window.
  SendMessage(A, WM_SYSCOMMAND, SC_MOVE | 2, 0);
  EXPECT_EQ(FenetreEnDeplacement(), A);
  FJournal.Entrees.clear();
  InjecterSouris(WM_MOUSEMOVE, {150, 160}, MK_LBUTTON);
  InjecterSouris(WM_MOUSEMOVE, {170, 180}, MK_LBUTTON);
  TRect r;
  GetWindowRect(A, r);
  EXPECT_EQ(r, Bounds(150, 170, 200, 100));
  InjecterSouris(WM_LBUTTONUP, {170, 180});
  Pomper();
  EXPECT_EQ(FenetreEnDeplacement(), 0u);
  EXPECT_EQ(FJournal.Texte().find("lup"), std::string::npos) << "the release ends the move";
  // A move without the button held ends it too and goes on as a plain move.
  CommencerDeplacementFenetre(B);
  InjecterSouris(WM_MOUSEMOVE, {520, 130});
  EXPECT_EQ(FenetreEnDeplacement(), 0u);
  GetWindowRect(B, r);
  EXPECT_EQ(r, Bounds(500, 100, 100, 100));
  // A destroyed window ends its move.
  CommencerDeplacementFenetre(B);
  DestroyWindow(B);
  EXPECT_EQ(FenetreEnDeplacement(), 0u);

  EXPECT_EQ(OpaciteFenetre(A), 255);
  EXPECT_TRUE(DefinirOpaciteFenetre(A, 80));
  EXPECT_EQ(OpaciteFenetre(A), 80);
  EXPECT_FALSE(DefinirOpaciteFenetre(B, 80)) << "no window";
}

namespace
{
// Runs a command and returns what it printed.
std::string Sortie(const std::string& ACommande)
{
  std::string LRes;
  if (FILE* f = popen(ACommande.c_str(), "r")) {
    char LTampon[512];
    while (size_t n = fread(LTampon, 1, sizeof LTampon, f))
      LRes.append(LTampon, n);
    pclose(f);
  }
  return LRes;
}

SDL_Window* FenetreSDLTitree(const std::string& ATitre)
{
  for (Uint32 i = 1; i < 64; ++i)
    if (SDL_Window* w = SDL_GetWindowFromID(i); w && ATitre == SDL_GetWindowTitle(w))
      return w;
  return nullptr;
}

unsigned long IdentifiantX(SDL_Window* AFenetre)
{
  SDL_SysWMinfo LInfo;
  SDL_VERSION(&LInfo.version);
  return SDL_GetWindowWMInfo(AFenetre, &LInfo) && LInfo.subsystem == SDL_SYSWM_X11 ? LInfo.info.x11.window : 0;
}

// Pumps the loop until the window has the size, at most about a second.
bool AttendreTaille(HWND AFenetre, int ALargeur, int AHauteur)
{
  TMsg m;
  for (int i = 0; i < 100; ++i) {
    TRect r;
    GetWindowRect(AFenetre, r);
    if (r.Width() == ALargeur && r.Height() == AHauteur)
      return true;
    (void)AttendreMessage(10);
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
  }
  return false;
}
}  // namespace

// A real window with a frame: drawn by the window manager (not borderless), resizable, with its
// minimum size and no maximum in the hints the window manager reads; its dialog transient for it
// (not for the root window), framed and of fixed size. A size forced from outside (xdotool, as a
// window manager would give it) re-makes the back buffer at that size, and one below the minimum
// is set back to the minimum.
TEST(FenetresSDLDeathTest, CadreRedimensionnementEtDialogue)
{
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  if (Sortie("command -v xprop; command -v xdotool").find("xdotool") == std::string::npos)
    GTEST_SKIP() << "xprop et xdotool sont nécessaires";
  // In a child: see FenetreReellePeinteEtRelue. Each failure exits with its own code.
  auto LEnfant = [] {
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    TCreationFenetre c;
    c.Titre = "Principale";
    c.Limites = Bounds(40, 40, 400, 300);
    c.Cadre = true;
    c.Redimensionnable = true;
    c.TailleMin = {320, 240};
    HWND h = CreerFenetre(c);
    TCreationFenetre d;
    d.Titre = "Dialogue";
    d.Genre = gfPossedee;
    d.Proprietaire = h;
    d.Limites = Bounds(80, 80, 200, 100);
    d.Cadre = true;
    HWND hd = CreerFenetre(d);
    ShowWindow(h, SW_SHOW);
    ShowWindow(hd, SW_SHOW);
    SDL_Window* w = FenetreSDLTitree("Principale");
    SDL_Window* wd = FenetreSDLTitree("Dialogue");
    if (!w || !wd)
      _exit(3);
    const Uint32 f = SDL_GetWindowFlags(w), fd = SDL_GetWindowFlags(wd);
    if ((f & SDL_WINDOW_BORDERLESS) || !(f & SDL_WINDOW_RESIZABLE) || (fd & SDL_WINDOW_BORDERLESS) || (fd & SDL_WINDOW_RESIZABLE))
      _exit(4);
    const unsigned long x = IdentifiantX(w), xd = IdentifiantX(wd);
    const std::string LIndices = Sortie("xprop -id " + std::to_string(x) + " WM_NORMAL_HINTS");
    if (LIndices.find("minimum size: 320 by 240") == std::string::npos || LIndices.find("maximum size") != std::string::npos)
      _exit(5);
    char LProprietaire[32];
    std::snprintf(LProprietaire, sizeof LProprietaire, "0x%lx", x);
    if (Sortie("xprop -id " + std::to_string(xd) + " WM_TRANSIENT_FOR").find(LProprietaire) == std::string::npos)
      _exit(6);
    if (system(("xdotool windowsize " + std::to_string(x) + " 700 500").c_str()) != 0 || !AttendreTaille(h, 700, 500))
      _exit(7);
    if (cairo_image_surface_get_width(TamponFenetre(h)) != 700 || cairo_image_surface_get_height(TamponFenetre(h)) != 500)
      _exit(8);
    int LLargeur = 0, LHauteur = 0;
    if (system(("xdotool windowsize " + std::to_string(x) + " 100 100").c_str()) != 0 || !AttendreTaille(h, 320, 240))
      _exit(9);
    for (int i = 0; i < 50 && LLargeur != 320; ++i) {
      SDL_PumpEvents();
      SDL_GetWindowSize(w, &LLargeur, &LHauteur);
      SDL_Delay(10);
    }
    _exit(LLargeur == 320 && LHauteur == 240 ? 0 : 10);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

// A click on a window that does not have the focus gives it the focus and reaches it: the press
// comes with the focus (xdotool gives both in one go, as a window manager does on a click).
// Starts an X server for the calling process alone and points DISPLAY at it; the server ends
// with the process. False when it cannot be started.
bool AffichagePropre()
{
  int LTube[2];
  if (pipe(LTube) != 0)
    return false;
  const pid_t LServeur = fork();
  if (LServeur == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(LTube[0]);
    const std::string LFd = std::to_string(LTube[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", LFd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(LTube[1]);
  char LNumero[32] = {};
  const ssize_t LLus = LServeur > 0 ? read(LTube[0], LNumero, sizeof(LNumero) - 1) : -1;
  close(LTube[0]);
  if (LLus <= 0)
    return false;
  LNumero[std::strcspn(LNumero, "\n")] = 0;
  setenv("DISPLAY", (std::string(":") + LNumero).c_str(), 1);
  return true;
}

TEST(FenetresSDLDeathTest, LeClicQuiDonneLeFocusArrive)
{
  if (Sortie("command -v xdotool").find("xdotool") == std::string::npos || Sortie("command -v Xvfb").find("Xvfb") == std::string::npos)
    GTEST_SKIP() << "xdotool et Xvfb sont nécessaires";
  // In a child: see FenetreReellePeinteEtRelue. The child moves the focus with xdotool: on a
  // display of its own, so that the windows of the other programs of the suite keep theirs.
  static int GAppuis = 0;
  auto LEnfant = [] {
    if (!AffichagePropre())
      _exit(6);
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    auto LCreer = [](const char* ATitre, int AGauche) {
      TCreationFenetre c;
      c.Titre = ATitre;
      c.Limites = Bounds(AGauche, 40, 120, 80);
      c.Cadre = true;
      c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_LBUTTONDOWN)
          ++GAppuis;
        return DefWindowProc(h, m, w, l);
      };
      HWND h = CreerFenetre(c);
      ShowWindow(h, SW_SHOW);
      return h;
    };
    HWND a = LCreer("Cliquee", 40);
    (void)LCreer("Autre", 300);
    const unsigned long xa = IdentifiantX(FenetreSDLTitree("Cliquee")), xb = IdentifiantX(FenetreSDLTitree("Autre"));
    if (!xa || !xb)
      _exit(3);
    auto LPomper = [](int AFois) {
      TMsg m;
      for (int i = 0; i < AFois; ++i) {
        (void)AttendreMessage(10);
        while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
          DispatchMessage(m);
      }
    };
    LPomper(20);
    if (system(("xdotool windowfocus --sync " + std::to_string(xb)).c_str()) != 0)
      _exit(4);
    LPomper(20);
    GAppuis = 0;
    // Both reach the program before it reads either.
    if (system(("xdotool windowfocus " + std::to_string(xa) + " mousemove --window " + std::to_string(xa) + " 30 30 click 1").c_str()) != 0)
      _exit(5);
    // On a loaded machine the X server may hand the click over late: a deadline, not a count.
    (void)AttendreQue([] { return GAppuis != 0; }, 20000, [&] { LPomper(1); });
    (void)a;
    _exit(GAppuis == 1 ? 0 : 1);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST(FenetresSDLDeathTest, UneFrappeRapideArriveEntiere)
{
  if (Sortie("command -v xdotool").find("xdotool") == std::string::npos || Sortie("command -v Xvfb").find("Xvfb") == std::string::npos)
    GTEST_SKIP() << "xdotool et Xvfb sont nécessaires";
  // In a child, on a display of its own (see LeClicQuiDonneLeFocusArrive): text typed faster
  // than the loop turns reaches the focused window whole and in order, one WM_CHAR a character.
  static std::string GTexte;
  auto LEnfant = [] {
    if (!AffichagePropre())
      _exit(6);
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    TCreationFenetre c;
    c.Titre = "Frappe";
    c.Limites = Bounds(40, 40, 200, 80);
    c.Cadre = true;
    c.Procedure = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_CHAR && w >= 0x20)
        GTexte += static_cast<char>(w);
      return DefWindowProc(h, m, w, l);
    };
    HWND h = CreerFenetre(c);
    ShowWindow(h, SW_SHOW);
    const unsigned long x = IdentifiantX(FenetreSDLTitree("Frappe"));
    if (!x)
      _exit(3);
    auto LPomper = [](int AFois) {
      TMsg m;
      for (int i = 0; i < AFois; ++i) {
        (void)AttendreMessage(10);
        while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
          DispatchMessage(m);
      }
    };
    LPomper(20);
    if (system(("xdotool windowfocus --sync " + std::to_string(x)).c_str()) != 0)
      _exit(4);
    LPomper(20);
    SetFocus(h);
    const std::string LPhrase = "le journal des operations";
    if (system(("xdotool type --delay 5 '" + LPhrase + "'").c_str()) != 0)
      _exit(5);
    (void)AttendreQue([&] { return GTexte.size() >= LPhrase.size(); }, 20000, [&] { LPomper(1); });
    LPomper(20);
    _exit(GTexte == LPhrase ? 0 : 1);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}
