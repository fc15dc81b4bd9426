// The descriptor watch of the window layer: a UDP socket on loopback told to a message-only
// window, on both back ends, and the message-only window itself.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
constexpr UINT CNotification = WM_USER + 1;

using TSablier = std::chrono::steady_clock;

// A UDP socket bound on loopback and a socket that sends to it.
class TPaireUDP
{
public:
  TPaireUDP()
  {
    FReception = Ouvrir();
    FEnvoi = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    socklen_t l = sizeof(a);
    getsockname(FReception, reinterpret_cast<sockaddr*>(&a), &l);
    FAdresse = a;
  }
  ~TPaireUDP()
  {
    if (FReception >= 0)
      close(FReception);
    close(FEnvoi);
  }
  static int Ouvrir()
  {
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    return s;
  }
  int Reception() const { return FReception; }
  void Fermer()
  {
    close(FReception);
    FReception = -1;
  }
  void Envoyer(const std::string& ATexte = "Bonjour") const
  {
    sendto(FEnvoi, ATexte.data(), ATexte.size(), 0, reinterpret_cast<const sockaddr*>(&FAdresse), sizeof(FAdresse));
  }
  // Datagrams read until none is left.
  int Vider() const
  {
    char t[2048];
    int n = 0;
    while (recv(FReception, t, sizeof(t), 0) >= 0)
      ++n;
    return n;
  }

private:
  int FReception = -1;
  int FEnvoi = -1;
  sockaddr_in FAdresse{};
};

// A message-only window that counts the notifications it gets; Traiter says what it does with
// one (nil: nothing, the data stays).
struct TFenetreEcoute
{
  TFenetreEcoute()
  {
    Fenetre = AllouerFenetreMessages([this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m != CNotification)
        return DefWindowProc(h, m, w, l);
      ++Recues;
      DernierW = w;
      DernierL = l;
      if (Traiter)
        Traiter();
      return 0;
    });
  }
  ~TFenetreEcoute()
  {
    if (IsWindow(Fenetre))
      DestroyWindow(Fenetre);
  }
  HWND Fenetre = 0;
  int Recues = 0;
  WPARAM DernierW = 0;
  LPARAM DernierL = 0;
  std::function<void()> Traiter;
};

// Pumps the calling thread's messages for ARondes rounds, each ending on a look at the watched
// descriptors that does not sleep: a loopback datagram is there as soon as it is sent, so what may
// come is seen, and what must not come is not waited for.
void Pomper(int ARondes)
{
  TMsg m;
  for (int i = 0; i < ARondes; ++i) {
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
    (void)AttendreMessage(0);
  }
  while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
    DispatchMessage(m);
}

// The X server is a peer of its own: a real window's events come in its time, so this pumps for a
// while of the real clock.
void PomperPendant(int AMillisecondes)
{
  (void)AttendreQue([] { return false; }, AMillisecondes, [] { Pomper(1); });
}


bool NotificationEnFile(HWND AFenetre)
{
  TMsg m;
  return PeekMessage(m, AFenetre, CNotification, CNotification, PM_NOREMOVE);
}

#define VERIFIER(Condition)                                                         \
  do {                                                                              \
    if (!(Condition))                                                               \
      return std::string(#Condition) + " (ligne " + std::to_string(__LINE__) + ")"; \
  } while (false)

// Each case returns what went wrong, empty when all is well: the same cases run headless in this
// process and on SDL in a child.
struct TCas
{
  const char* Nom;
  std::function<std::string()> Executer;
};

std::string DatagrammeReveilleLAttente()
{
  TPaireUDP p;
  TFenetreEcoute f;
  f.Traiter = [&] { p.Vider(); };
  VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
  // Should the datagram not wake the wait, the thread wakes it after 3 s: the case fails on the
  // time rather than hanging.
  std::atomic<bool> LReveille = false;
  const int64_t LPrincipal = ThreadCourant();
  std::thread LAutre([&] {
    // Sent while the main thread sleeps in its wait, so that the datagram is what wakes it.
    (void)AttendreQue([&] { return ThreadEndormi(LPrincipal); }, 3000);
    p.Envoyer();
    if (!AttendreQue([&] { return LReveille.load(); }, 3000))
      ReveillerThread(LPrincipal);
  });
  // A wake-up left by an earlier test may end the first wait early.
  const auto LDebut = TSablier::now();
  TMsg m;
  bool LRecue = false;
  while (!LRecue && TSablier::now() - LDebut < std::chrono::seconds(3)) {
    WaitMessage();
    LRecue = PeekMessage(m, f.Fenetre, CNotification, CNotification, PM_REMOVE);
  }
  const auto LDuree = TSablier::now() - LDebut;
  LReveille = true;
  LAutre.join();
  VERIFIER(LRecue);
  VERIFIER(LDuree < std::chrono::seconds(3));
  VERIFIER(m.wParam == static_cast<WPARAM>(p.Reception()));
  VERIFIER(WSAGETSELECTEVENT(m.lParam) == FD_READ && WSAGETSELECTERROR(m.lParam) == 0);
  DispatchMessage(m);
  VERIFIER(f.Recues == 1);
  VERIFIER(CesserSurveillance(p.Reception()));
  return {};
}

std::string UnSeulMessageTantQuIlNEstPasTraite()
{
  TPaireUDP p;
  TFenetreEcoute f;
  int LPendantTraitement = -1;
  bool LDansTraitement = false;
  // The handler runs a loop of its own (a message box would) before it reads: the data waiting
  // brings no second notification meanwhile.
  f.Traiter = [&] {
    if (LDansTraitement || LPendantTraitement >= 0)
      return;
    LDansTraitement = true;
    const int LAvant = f.Recues;
    Pomper(15);
    LPendantTraitement = f.Recues - LAvant;
    LDansTraitement = false;
  };
  VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
  p.Envoyer();
  p.Envoyer();
  // Waiting again and again with the notification queued posts no other.
  for (int i = 0; i < 5; ++i)
    (void)AttendreMessage(10);
  TMsg m;
  int LEnFile = 0;
  while (PeekMessage(m, f.Fenetre, CNotification, CNotification, PM_REMOVE)) {
    ++LEnFile;
    DispatchMessage(m);
  }
  VERIFIER(LEnFile == 1);
  VERIFIER(LPendantTraitement == 0);
  // Handled without reading: the next wait tells it again, once per handling.
  Pomper(10);
  VERIFIER(f.Recues >= 3);
  VERIFIER(p.Vider() == 2);
  const int LApresLecture = f.Recues;
  Pomper(10);
  VERIFIER(f.Recues <= LApresLecture + 1);  // at most the one already queued
  const int LFin = f.Recues;
  Pomper(10);
  VERIFIER(f.Recues == LFin);
  CesserSurveillance(p.Reception());
  return {};
}

std::string LecteurQuiVideNEstPasInonde()
{
  TPaireUDP p;
  TFenetreEcoute f;
  int LLus = 0;
  f.Traiter = [&] { LLus += p.Vider(); };
  VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
  for (int i = 0; i < 3; ++i)
    p.Envoyer(std::to_string(i));
  Pomper(15);
  VERIFIER(f.Recues == 1);
  VERIFIER(LLus == 3);
  p.Envoyer();
  Pomper(15);
  VERIFIER(f.Recues == 2);
  VERIFIER(LLus == 4);
  CesserSurveillance(p.Reception());
  return {};
}

std::string FinDeSurveillanceEtDestruction()
{
  TPaireUDP p;
  {
    // Ending the watch takes the queued notification away and stops the others.
    TFenetreEcoute f;
    VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
    p.Envoyer();
    (void)AttendreMessage(100);
    VERIFIER(NotificationEnFile(f.Fenetre));
    VERIFIER(CesserSurveillance(p.Reception()));
    VERIFIER(!CesserSurveillance(p.Reception()));
    VERIFIER(!NotificationEnFile(f.Fenetre));
    Pomper(8);
    VERIFIER(f.Recues == 0);
  }
  {
    // A destroyed window takes its watches with it: the data waiting wakes no one.
    TFenetreEcoute f;
    VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
    VERIFIER(DestroyWindow(f.Fenetre));
    VERIFIER(!CesserSurveillance(p.Reception()));
    VERIFIER(!AttendreMessage(80));
  }
  {
    // A new watch of the same descriptor replaces the old one, queued notification included.
    TFenetreEcoute f, g;
    VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
    (void)AttendreMessage(50);
    VERIFIER(NotificationEnFile(f.Fenetre));
    VERIFIER(SurveillerDescripteur(g.Fenetre, p.Reception(), CNotification) == 0);
    VERIFIER(!NotificationEnFile(f.Fenetre));
    g.Traiter = [&] { p.Vider(); };
    Pomper(8);
    VERIFIER(f.Recues == 0 && g.Recues == 1);
    CesserSurveillance(p.Reception());
  }
  return {};
}

std::string DescripteurFermeOuReutilise()
{
  TPaireUDP p;
  TFenetreEcoute f;
  const int LNumero = p.Reception();
  VERIFIER(SurveillerDescripteur(f.Fenetre, LNumero, CNotification) == 0);
  // Closed without ending the watch, its number given to a new socket with data: the new socket
  // is not the one the window watches.
  p.Fermer();
  const int LNouveau = TPaireUDP::Ouvrir();
  const bool LMemeNumero = LNouveau == LNumero;
  sockaddr_in a{};
  socklen_t l = sizeof(a);
  getsockname(LNouveau, reinterpret_cast<sockaddr*>(&a), &l);
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  sendto(s, "x", 1, 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
  close(s);
  Pomper(8);
  close(LNouveau);
  VERIFIER(f.Recues == 0);
  VERIFIER(!CesserSurveillance(LNumero));
  VERIFIER(LMemeNumero);  // else the case did not test reuse
  return {};
}

std::string ErreurDuSocketDansLeMotHaut()
{
  // A UDP socket connected to a port where no one listens: the refusal comes back as the
  // socket's error, told once.
  TFenetreEcoute f;
  int LFerme = TPaireUDP::Ouvrir();
  sockaddr_in a{};
  socklen_t l = sizeof(a);
  getsockname(LFerme, reinterpret_cast<sockaddr*>(&a), &l);
  close(LFerme);
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
  VERIFIER(SurveillerDescripteur(f.Fenetre, s, CNotification) == 0);
  send(s, "x", 1, 0);
  Pomper(15);
  CesserSurveillance(s);
  close(s);
  VERIFIER(f.Recues == 1);
  VERIFIER(WSAGETSELECTEVENT(f.DernierL) == FD_READ);
  VERIFIER(WSAGETSELECTERROR(f.DernierL) == ECONNREFUSED);
  return {};
}

std::string ReveilDUnAutreThreadAvecDescripteurs()
{
  TPaireUDP p;
  TFenetreEcoute f;
  VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
  const int64_t LPrincipal = ThreadCourant();
  const std::function<void()> LReveils[] = {
    [&] { PostMessage(f.Fenetre, WM_APP + 7); },
    [&] { PostThreadMessage(LPrincipal, WM_APP + 7); },
    [&] { ReveillerThread(LPrincipal); },
  };
  for (const auto& LReveil : LReveils) {
    (void)AttendreMessage(0);  // takes a wake-up left from before
    std::thread LAutre([&] {
      (void)AttendreQue([&] { return ThreadEndormi(LPrincipal); }, 3000);
      LReveil();
    });
    const auto LDebut = TSablier::now();
    const bool LVenu = AttendreMessage(5000);
    const auto LDuree = TSablier::now() - LDebut;
    LAutre.join();
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
    VERIFIER(LVenu);
    VERIFIER(LDuree < std::chrono::seconds(3));
  }
  VERIFIER(f.Recues == 0);
  CesserSurveillance(p.Reception());
  return {};
}

std::string RefusDeLEnregistrement()
{
  TPaireUDP p;
  TFenetreEcoute f;
  VERIFIER(SurveillerDescripteur(f.Fenetre, -1, CNotification) == EBADF);
  int LFerme = TPaireUDP::Ouvrir();
  close(LFerme);
  VERIFIER(SurveillerDescripteur(f.Fenetre, LFerme, CNotification) == EBADF);
  VERIFIER(SurveillerDescripteur(0x7FFFFFFF, p.Reception(), CNotification) == EINVAL);
  int LAutreThread = 0;
  std::thread([&] { LAutreThread = SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification); }).join();
  VERIFIER(LAutreThread == EINVAL);
  VERIFIER(!CesserSurveillance(p.Reception()));
  return {};
}

// Data waiting while the queue already holds a message: the wait returns at once and still
// tells the descriptor (the notification goes to the same queue, outside its lock).
std::string DonneesAvecMessageDejaEnFile()
{
  TPaireUDP p;
  TFenetreEcoute f;
  f.Traiter = [&] { p.Vider(); };
  VERIFIER(SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) == 0);
  p.Envoyer();  // on loopback, readable as soon as sent
  VERIFIER(PostMessage(f.Fenetre, WM_USER + 2, 0, 0));
  VERIFIER(AttendreMessage(1000));
  VERIFIER(NotificationEnFile(f.Fenetre));
  Pomper(5);
  VERIFIER(f.Recues == 1);
  VERIFIER(CesserSurveillance(p.Reception()));
  return {};
}

const TCas GCas[] = {
  {"un datagramme réveille l'attente", DatagrammeReveilleLAttente},
  {"un seul message tant qu'il n'est pas traité", UnSeulMessageTantQuIlNEstPasTraite},
  {"un lecteur qui vide n'est pas inondé", LecteurQuiVideNEstPasInonde},
  {"fin de surveillance et destruction", FinDeSurveillanceEtDestruction},
  {"descripteur fermé ou réutilisé", DescripteurFermeOuReutilise},
  {"erreur du socket dans le mot haut", ErreurDuSocketDansLeMotHaut},
  {"réveil d'un autre thread", ReveilDUnAutreThreadAvecDescripteurs},
  {"refus de l'enregistrement", RefusDeLEnregistrement},
  {"données avec un message déjà en file", DonneesAvecMessageDejaEnFile},
};

class SurveillanceDescripteurs : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
  }
  void TearDown() override { FinaliserFenetres(); }
};
}  // namespace

TEST_F(SurveillanceDescripteurs, Headless)
{
  for (const TCas& c : GCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Executer(), "");
  }
}

TEST(SurveillanceDescripteursSDLDeathTest, AvecEtSansFenetreReelle)
{
  if (!getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  // In a child that leaves by _exit, as the other real-window tests. The cases run first with no
  // real window (the display connection is not known yet), then with one shown, whose display
  // connection is waited on with the descriptors; that window must still get the display's
  // events (a pointer moved over it) while a descriptor is watched.
  auto LEnfant = [] {
    if (InitialiserFenetres(bfSDL) != bfSDL)
      _exit(2);
    auto LCas = [](const char* ATour) {
      for (const TCas& c : GCas)
        if (std::string r = c.Executer(); !r.empty()) {
          fprintf(stderr, "%s, %s : %s\n", ATour, c.Nom, r.c_str());
          _exit(1);
        }
    };
    LCas("sans fenêtre réelle");
    int LMouvements = 0;
    TCreationFenetre c;
    c.Titre = "Essai";
    // In the screen's corner, and the pointer moved there only: the display is shared with the
    // windows of the tests running beside this one, which a pointer moving over them would
    // highlight in their pictures.
    SDL_Rect LEcran{0, 0, 640, 480};
    (void)SDL_GetDisplayBounds(0, &LEcran);
    const int LCoinX = LEcran.x + LEcran.w - 200, LCoinY = LEcran.y + LEcran.h - 120;
    c.Limites = Bounds(LCoinX, LCoinY, 120, 80);
    c.Procedure = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_MOUSEMOVE)
        ++LMouvements;
      return DefWindowProc(h, m, w, l);
    };
    HWND h = CreerFenetre(c);
    ShowWindow(h, SW_SHOW);
    PomperPendant(200);
    LCas("avec une fenêtre réelle");
    TPaireUDP p;
    TFenetreEcoute f;
    if (SurveillerDescripteur(f.Fenetre, p.Reception(), CNotification) != 0)
      _exit(3);
    LMouvements = 0;
    for (int i = 0; i < 20 && LMouvements == 0; ++i) {
      SDL_WarpMouseGlobal(LCoinX + 20 + i, LCoinY + 20 + i);
      PomperPendant(100);
    }
    if (LMouvements == 0) {
      fprintf(stderr, "la fenêtre réelle n'a reçu aucun mouvement du pointeur\n");
      _exit(1);
    }
    CesserSurveillance(p.Reception());
    FinaliserFenetres();
    _exit(0);
  };
  EXPECT_EXIT(LEnfant(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SurveillanceDescripteurs, FenetreDeMessagesSeulement)
{
  int LRecus = 0;
  HWND h = AllouerFenetreMessages([&](HWND AF, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_APP + 1 || m == WM_TIMER)
      ++LRecus;
    return DefWindowProc(AF, m, w, l);
  });
  ASSERT_TRUE(IsWindow(h));
  EXPECT_EQ(GenreFenetre(h), gfMessages);
  // Not on the screen: never listed, shown, activated nor focused.
  EXPECT_EQ(EnumererFenetres(), std::vector<HWND>{});
  EXPECT_FALSE(ShowWindow(h, SW_SHOW));
  EXPECT_FALSE(IsWindowVisible(h));
  SetActiveWindow(h);
  EXPECT_NE(GetActiveWindow(), h);
  SetFocus(h);
  EXPECT_NE(GetFocus(), h);
  // Yet it gets its messages and timers.
  THorlogeEssai LHorloge;
  EXPECT_TRUE(PostMessage(h, WM_APP + 1));
  SetTimer(h, 1, 10);
  LHorloge.Avancer(11);
  Pomper(1);
  KillTimer(h, 1);
  EXPECT_GE(LRecus, 2);
  // The end of the layer frees it with the others.
  FinaliserFenetres();
  EXPECT_FALSE(IsWindow(h));
  InitialiserFenetres(bfHeadless);
}
