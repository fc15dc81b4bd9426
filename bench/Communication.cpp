// Round trip of a small framed message through the whole client stack (connector, service
// communication, communication thread, completion port, and back to the main thread by the
// idle step), over a local socket and over TCP loopback, against a bare blocking ping-pong of
// the same bytes with the same echo thread (also done from a worker thread, which costs the
// same two thread hops as the stack); a small remote call between two interlocutors of this
// process against the bare ping-pong of its request; the calls that one server serves to
// several calling processes against one echo thread serving as many bare callers; and the
// throughput of 1 MiB payloads. Every round trip also reports the context switches of the
// whole process (both ends) per round trip.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/un.h>
#include <unistd.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <barrier>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"
#include "CommunProduits/Serialisation/ImplServiceGestionProxies.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/CommunProduits/Communication/CotesAppelsEssai.h"
#include "tests/CommunProduits/Communication/PointDAttacheServeurSocketEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "bench/MainBanc.h"

namespace
{

const std::string CNomTube = "\\\\.\\pipe\\Banc\\Echo";

// Context switches of the whole process (every thread of both ends), voluntary or not.
int64_t ChangementsContexte()
{
  rusage LUsage{};
  getrusage(RUSAGE_SELF, &LUsage);
  return int64_t(LUsage.ru_nvcsw) + int64_t(LUsage.ru_nivcsw);
}

// Counts the context switches of the measured loop, reported per iteration.
class TCompteChangementsContexte
{
public:
  // AParIteration: the round trips of one iteration.
  explicit TCompteChangementsContexte(benchmark::State& AEtat, int64_t AParIteration = 1)
      : FEtat(AEtat), FParIteration(AParIteration), FDebut(ChangementsContexte())
  {}
  ~TCompteChangementsContexte()
  {
    if (FEtat.iterations() > 0)
      FEtat.counters["commutations"] = double(ChangementsContexte() - FDebut) / double(FEtat.iterations() * FParIteration);
  }

private:
  benchmark::State& FEtat;
  int64_t FParIteration;
  int64_t FDebut;
};

void Demarrer()
{
  static bool LDossier = [] {
    char LModele[] = "/tmp/vn-banc-XXXXXX";
    setenv("XDG_RUNTIME_DIR", mkdtemp(LModele), 1);
    return true;
  }();
  (void)LDossier;
}

bool ToutEcrire(int AFd, const uint8_t* ADonnees, size_t ALongueur)
{
  for (size_t LFait = 0; LFait < ALongueur;) {
    ssize_t LEcrits = send(AFd, ADonnees + LFait, ALongueur - LFait, MSG_NOSIGNAL);
    if (LEcrits <= 0)
      return false;
    LFait += size_t(LEcrits);
  }
  return true;
}

// Writes and reads at once, as the echo answers while it is still being written to (a blocking
// write of a whole megabyte first would wait for a reader that waits for us).
bool Echanger(int AFd, const TBytes& ASortie, TBytes& AEntree)
{
  size_t LEcrits = 0, LLus = 0;
  while (LLus < AEntree.size()) {
    pollfd LAttente{AFd, short(POLLIN | (LEcrits < ASortie.size() ? POLLOUT : 0)), 0};
    if (poll(&LAttente, 1, -1) <= 0)
      return false;
    if ((LAttente.revents & POLLOUT) && LEcrits < ASortie.size()) {
      ssize_t LNb = send(AFd, ASortie.data() + LEcrits, ASortie.size() - LEcrits, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (LNb > 0)
        LEcrits += size_t(LNb);
    }
    if (LAttente.revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t LNb = recv(AFd, AEntree.data() + LLus, AEntree.size() - LLus, MSG_DONTWAIT);
      if (LNb == 0)
        return false;
      if (LNb > 0)
        LLus += size_t(LNb);
    }
  }
  return true;
}

// Serves connections one after the other, sending back every byte it reads.
class TEcho
{
public:
  // APlusieurs: one thread serves every connection at once, as a server's main thread does;
  // otherwise the connections one after the other.
  explicit TEcho(bool ATcp, bool APlusieurs = false)
  {
    if (ATcp) {
      FEcoute = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in LAdresse{};
      LAdresse.sin_family = AF_INET;
      LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      bind(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
      socklen_t LLongueur = sizeof(LAdresse);
      getsockname(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur);
      Port = ntohs(LAdresse.sin_port);
    } else {
      CheminTubeNomme(CNomTube, Chemin);
      unlink(Chemin.c_str());
      mkdir((Chemin.substr(0, Chemin.rfind('/'))).c_str(), 0700);
      FEcoute = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un LAdresse{};
      LAdresse.sun_family = AF_UNIX;
      Chemin.copy(LAdresse.sun_path, sizeof(LAdresse.sun_path) - 1);
      bind(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
    }
    listen(FEcoute, 8);
    if (APlusieurs) {
      FThread = std::thread([this, ATcp] { ServirEnsemble(ATcp); });
      return;
    }
    FThread = std::thread([this, ATcp] {
      for (;;) {
        int LFd = Accepter(ATcp);
        if (LFd < 0)
          return;
        uint8_t LTampon[65536];
        for (;;) {
          ssize_t LLus = read(LFd, LTampon, sizeof(LTampon));
          if (LLus <= 0 || !ToutEcrire(LFd, LTampon, size_t(LLus)))
            break;
        }
        close(LFd);
      }
    });
  }
  ~TEcho()
  {
    shutdown(FEcoute, SHUT_RDWR);
    close(FEcoute);
    FThread.join();
    if (!Chemin.empty())
      unlink(Chemin.c_str());
  }

  int Connecter(bool ATcp)
  {
    int LFd;
    if (ATcp) {
      LFd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in LAdresse{};
      LAdresse.sin_family = AF_INET;
      LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      LAdresse.sin_port = htons(Port);
      connect(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
      int LOui = 1;
      setsockopt(LFd, IPPROTO_TCP, TCP_NODELAY, &LOui, sizeof(LOui));
    } else {
      LFd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un LAdresse{};
      LAdresse.sun_family = AF_UNIX;
      Chemin.copy(LAdresse.sun_path, sizeof(LAdresse.sun_path) - 1);
      connect(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
    }
    return LFd;
  }

  std::string Chemin;
  uint16_t Port = 0;

private:
  int Accepter(bool ATcp)
  {
    int LFd = accept(FEcoute, nullptr, nullptr);
    if (LFd >= 0 && ATcp) {
      int LOui = 1;
      setsockopt(LFd, IPPROTO_TCP, TCP_NODELAY, &LOui, sizeof(LOui));
    }
    return LFd;
  }

  void ServirEnsemble(bool ATcp)
  {
    std::vector<pollfd> LAttentes{{FEcoute, POLLIN, 0}};
    uint8_t LTampon[65536];
    for (;;) {
      if (poll(LAttentes.data(), LAttentes.size(), -1) < 0)
        break;
      for (size_t I = LAttentes.size(); I-- > 1;) {
        if (!LAttentes[I].revents)
          continue;
        ssize_t LLus = read(LAttentes[I].fd, LTampon, sizeof(LTampon));
        if (LLus <= 0 || !ToutEcrire(LAttentes[I].fd, LTampon, size_t(LLus))) {
          close(LAttentes[I].fd);
          LAttentes.erase(LAttentes.begin() + std::ptrdiff_t(I));
        }
      }
      if (LAttentes[0].revents) {
        int LFd = Accepter(ATcp);
        if (LFd < 0)
          break;
        LAttentes.push_back({LFd, POLLIN, 0});
      }
    }
    for (size_t I = 1; I < LAttentes.size(); ++I)
      close(LAttentes[I].fd);
  }

  int FEcoute = -1;
  std::thread FThread;
};

// Counts the frames that come back.
class TCompteur : public TObjetInterfacable, public IAbonneCommunication, public IConditionFinDAttente
{
  VN_CLASSE(TCompteur, TObjetInterfacable, IAbonneCommunication, IConditionFinDAttente)
public:
  uint64_t Canal = CanalCommunicationAucun;
  int64_t Recus = 0;
  int64_t Attendus = 0;
  bool Fin = false;

  void TraiterActivation() override {}
  void TraiterDesactivation() override { Fin = true; }
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string&) override { Canal = ACanal; }
  void TraiterFermetureCanal(uint64_t) override { Fin = true; }
  void TraiterEnvoiDonnees(uint64_t, int32_t) override {}
  void TraiterReceptionDonnees(uint64_t, TBytes& ADonnees) override
  {
    ++Recus;
    ADonnees.clear();
  }
  void TraiterErreur(uint64_t, const std::string&, TypeGraviteErreurCommunication) override { Fin = true; }
  void TraiterTrace(const std::string&) override {}
  bool EstFinie(bool AArret, bool) override { return AArret || Fin || (Canal != CanalCommunicationAucun && Recus >= Attendus); }
};

void AllerRetourPile(benchmark::State& AEtat, bool ATcp, size_t ATaille)
{
  Demarrer();
  TEcho LEcho(ATcp);
  IPtr<TConnecteurServiceCommunication> LClient;
  if (ATcp)
    LClient = IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurClientSocket>(
      AttenteConsoleDeTestInterface(), TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(LEcho.Port)), nullptr, 17u));
  else
    LClient = IPtr<TConnecteurServiceCommunication>(
      Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTube, nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
  IPtr<TCompteur> LCompteur(Creer<TCompteur>());
  LClient->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(LCompteur.get())), false);
  LClient->SetActif(true);
  IPtr<IConditionFinDAttente> LCondition(static_cast<IConditionFinDAttente*>(LCompteur.get()));
  AttenteConsoleDeTest().Attendre(LCondition, 0);
  const TBytes LMessage(ATaille, 0x42);
  {
    TCompteChangementsContexte LCompte(AEtat);
    for (auto _ : AEtat) {
      TBytes LCopie = LMessage;
      ++LCompteur->Attendus;
      LClient->DemanderEnvoiDonnees(LCompteur->Canal, LCopie, 0);
      AttenteConsoleDeTest().Attendre(LCondition, 0);
      if (LCompteur->Fin) {
        AEtat.SkipWithError("canal fermé");
        break;
      }
    }
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(ATaille) * 2);
  LClient->Detacher();
}

void AllerRetourNu(benchmark::State& AEtat, bool ATcp, size_t ATaille)
{
  Demarrer();
  TEcho LEcho(ATcp);
  int LFd = LEcho.Connecter(ATcp);
  // The same bytes as the stack puts on the channel: header and frame.
  const TBytes LTrame = EncapsulerTrame(TBytes(ATaille, 0x42));
  TBytes LRetour(LTrame.size());
  {
    TCompteChangementsContexte LCompte(AEtat);
    for (auto _ : AEtat)
      if (!Echanger(LFd, LTrame, LRetour)) {
        AEtat.SkipWithError("échange interrompu");
        break;
      }
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(ATaille) * 2);
  close(LFd);
}

// The bare ping-pong done by a worker thread that the main thread hands each message to and
// waits for: the same two extra thread hops as the stack, without the stack.
void AllerRetourNuParThread(benchmark::State& AEtat, bool ATcp, size_t ATaille)
{
  Demarrer();
  TEcho LEcho(ATcp);
  int LFd = LEcho.Connecter(ATcp);
  const TBytes LTrame = EncapsulerTrame(TBytes(ATaille, 0x42));
  TBytes LRetour(LTrame.size());
  std::mutex LVerrou;
  std::condition_variable LSignal;
  int64_t LDemandes = 0, LFaits = 0;
  bool LFin = false, LEchec = false;
  std::thread LOuvrier([&] {
    std::unique_lock LAttente(LVerrou);
    for (;;) {
      LSignal.wait(LAttente, [&] { return LFin || LDemandes > LFaits; });
      if (LFin)
        return;
      LAttente.unlock();
      const bool LReussi = Echanger(LFd, LTrame, LRetour);
      LAttente.lock();
      LEchec = LEchec || !LReussi;
      ++LFaits;
      LSignal.notify_all();
    }
  });
  for (auto _ : AEtat) {
    std::unique_lock LAttente(LVerrou);
    ++LDemandes;
    LSignal.notify_all();
    LSignal.wait(LAttente, [&] { return LFaits == LDemandes; });
    if (LEchec) {
      AEtat.SkipWithError("échange interrompu");
      break;
    }
  }
  {
    std::lock_guard LAttente(LVerrou);
    LFin = true;
  }
  LSignal.notify_all();
  LOuvrier.join();
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(ATaille) * 2);
  close(LFd);
}

// Counts the bytes of the first frame a side receives: the size of a call's request.
class TTailleRequete : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TTailleRequete, TObjetInterfacable, IAbonneCommunication)
public:
  size_t Taille = 0;
  void TraiterActivation() override {}
  void TraiterDesactivation() override {}
  void TraiterOuvertureCanal(uint64_t, const std::string&) override {}
  void TraiterFermetureCanal(uint64_t) override {}
  void TraiterEnvoiDonnees(uint64_t, int32_t) override {}
  void TraiterReceptionDonnees(uint64_t, TBytes& ADonnees) override
  {
    if (Taille == 0)
      Taille = ADonnees.size();
  }
  void TraiterErreur(uint64_t, const std::string&, TypeGraviteErreurCommunication) override {}
  void TraiterTrace(const std::string&) override {}
};

size_t GTailleRequete[2] = {0, 0};

IPtr<TConnecteurServiceCommunication> CreerConnecteurClient(bool ATcp, const sockaddr_storage& AAdresse)
{
  if (ATcp)
    return IPtr<TConnecteurServiceCommunication>(Creer<TConnecteurClientSocket>(AttenteConsoleDeTestInterface(), AAdresse, nullptr, 17u));
  return IPtr<TConnecteurServiceCommunication>(
    Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTube, nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
}

// The proxies-management service of AServeur (every interlocutor serves it), called through AClient.
IPtr<IServiceGestionProxies> ServiceGestionProxiesDistant(TListeProxiesServicesInvocables& AListe, TInterlocuteur* AClient,
                                                          const TGUID& AServeur)
{
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
    DecrireService<IServiceGestionProxies>(AutorisationsServiceGestionProxies), OptionsProxyGestionProxies, false, nullptr));
  LProxy->SetInvocateur(IPtr<IInvocateurService>(
    Creer<TInvocateurServiceInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(AClient)), 128, AServeur,
                                           AttenteConsoleDeTestInterface(), IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatience>()))));
  AListe.AjouterProxy(LProxy);
  return AListe.GetService<IServiceGestionProxies>();
}

void AppelerGestionProxies(IServiceGestionProxies& AService)
{
  TypeTableauProxies LProxies, LNotifications;
  IPtr<IGestionDonneesAnnexes> LGestion;
  AService.RecupererProxies(0, LProxies, LGestion, LNotifications);
  benchmark::DoNotOptimize(LProxies.data());
}

// A wait's condition given as a function (of the application's stop).
class TConditionFonction : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionFonction, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TConditionFonction(std::function<bool(bool)> AFonction) : FFonction(std::move(AFonction)) {}
  bool EstFinie(bool AArretApplication, bool) override { return FFonction(AArretApplication); }

private:
  std::function<bool(bool)> FFonction;
};

// Through the console wait, checking at least every millisecond.
void AttendreQue(const std::function<bool(bool)>& ACondition)
{
  AttenteConsoleDeTest().Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionFonction>(ACondition)), 1);
}

// A small remote call (the proxies-management service that every interlocutor serves) from a
// client interlocutor to a server interlocutor of the same process, through both connectors,
// both communication threads and the real channel.
void AppelDistant(benchmark::State& AEtat, bool ATcp)
{
  Demarrer();
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  TPointDAttacheServeurSocketEssai* LServeurTcp;
  IPtr<TConnecteurServiceCommunication> LConnecteurServeur = CreerConnecteurServeurEssai(ATcp, CNomTube, LServeurTcp);
  IPtr<TConnecteurServiceCommunication> LConnecteurClient = CreerConnecteurClient(ATcp, sockaddr_storage{});
  {
    TCoteAppels LServeur(LConnecteurServeur), LClient(LConnecteurClient);
    LServeur.Accrocher();
    LClient.Accrocher();
    IPtr<TTailleRequete> LTaille(Creer<TTailleRequete>());
    LConnecteurServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneCommunication*>(LTaille.get())), false);
    LServeur.Interlocuteur->SetConnecteurActif(true);
    if (ATcp)
      static_cast<TConnecteurClientSocket*>(LConnecteurClient.get())->SetAdresse(LServeurTcp->Adresse());
    LClient.Interlocuteur->SetConnecteurActif(true);
    while (!LClient.Accroche->Chiffre || !LServeur.Accroche->Chiffre)
      TServicesApplication::Invoquer(dsiIdle);
    TListeProxiesServicesInvocables LListe;
    IPtr<IServiceGestionProxies> LService =
      ServiceGestionProxiesDistant(LListe, LClient.Interlocuteur.get(), LServeur.Interlocuteur->GetIdentifiant());
    {
      TCompteChangementsContexte LCompte(AEtat);
      for (auto _ : AEtat)
        AppelerGestionProxies(*LService);
    }
    GTailleRequete[ATcp] = LTaille->Taille;
    AEtat.counters["octets_requete"] = double(LTaille->Taille);
    LService = nullptr;
    LListe.Vider();
  }
}

// The bare ping-pong of a call's request bytes (as measured by the call's benchmark).
void AllerRetourNuRequete(benchmark::State& AEtat, bool ATcp)
{
  AllerRetourNu(AEtat, ATcp, GTailleRequete[ATcp] ? GTailleRequete[ATcp] : 256);
}

// Several callers at once: each makes a round of CAppelsParTour calls (or bare ping-pongs of the
// request's bytes) per iteration, all rounds together.
constexpr int CNbAppelants = 4;
constexpr int CAppelsParTour = 200;
constexpr const char* CVariableAppelant = "VN_BANC_APPELANT";

// This program started again as a caller: VN_BANC_APPELANT = "tcp <port> <server>" or
// "tube 0 <server>". Descriptor 3 gives it one byte per round to make; on descriptor 4 it writes
// one byte once ready and one at the end of each round.
bool ServirCommeAppelant(int& ACode)
{
  const char* LValeur = std::getenv(CVariableAppelant);
  if (!LValeur)
    return false;
  ACode = 1;
  std::istringstream LLecture(LValeur);
  std::string LMode, LServeur;
  int LPort = 0;
  LLecture >> LMode >> LPort >> LServeur;
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  IPtr<TConnecteurServiceCommunication> LConnecteur =
    CreerConnecteurClient(LMode == "tcp", TexteVersSockAddr(AF_INET, "127.0.0.1:" + std::to_string(LPort)));
  {
    TCoteAppels LClient(LConnecteur);
    LClient.Accrocher();
    LClient.Interlocuteur->SetConnecteurActif(true);
    AttendreQue([&](bool AArret) { return AArret || LClient.Accroche->Chiffre || LClient.Accroche->Fin; });
    if (!LClient.Accroche->Chiffre)
      return true;
    TListeProxiesServicesInvocables LListe;
    IPtr<IServiceGestionProxies> LService =
      ServiceGestionProxiesDistant(LListe, LClient.Interlocuteur.get(), TGUID::Lire(LServeur).value_or(TGUID{}));
    char LOctet = 'p';
    if (write(4, &LOctet, 1) != 1)
      return true;
    while (read(3, &LOctet, 1) == 1) {
      for (int I = 0; I < CAppelsParTour; ++I)
        AppelerGestionProxies(*LService);
      if (write(4, &LOctet, 1) != 1)
        return true;
    }
    LService = nullptr;
    LListe.Vider();
  }
  ACode = 0;
  return true;
}

extern "C" char** environ;

// The callers and the two pipes through which they are driven.
class TAppelants
{
public:
  TAppelants(const std::string& AValeur, int ANombre)
  {
    if (pipe2(FDepart, O_CLOEXEC) != 0 || pipe2(FRetour, O_CLOEXEC) != 0)
      return;
    fcntl(FRetour[0], F_SETFL, O_NONBLOCK);
    setenv(CVariableAppelant, AValeur.c_str(), 1);
    std::string LProgramme = "/proc/self/exe";
    char* LArguments[] = {LProgramme.data(), nullptr};
    posix_spawn_file_actions_t LActions;
    posix_spawn_file_actions_init(&LActions);
    posix_spawn_file_actions_adddup2(&LActions, FDepart[0], 3);
    posix_spawn_file_actions_adddup2(&LActions, FRetour[1], 4);
    for (int I = 0; I < ANombre; ++I) {
      pid_t LPid;
      if (posix_spawn(&LPid, LProgramme.c_str(), &LActions, nullptr, LArguments, environ) == 0)
        FPids.push_back(LPid);
    }
    posix_spawn_file_actions_destroy(&LActions);
    unsetenv(CVariableAppelant);
    close(FDepart[0]);
    close(FRetour[1]);
  }
  ~TAppelants()
  {
    close(FDepart[1]);
    // The callers leave once their pipe closes; one that hangs is killed.
    AttendreQue([&](bool AArret) {
      std::erase_if(FPids, [](pid_t P) { return waitpid(P, nullptr, WNOHANG) == P; });
      return AArret || FPids.empty() || std::chrono::steady_clock::now() > FFin;
    });
    for (pid_t P : FPids) {
      kill(P, SIGKILL);
      waitpid(P, nullptr, 0);
    }
    close(FRetour[0]);
  }
  int Nombre() const { return int(FPids.size()); }
  // Waits (serving what comes meanwhile) for one byte of each caller; false when one is missing.
  bool AttendreChacun()
  {
    int LRecus = 0;
    bool LFerme = false;
    AttendreQue([&](bool AArret) {
      char LOctets[64];
      for (ssize_t LLus; (LLus = read(FRetour[0], LOctets, sizeof(LOctets))) != 0;) {
        if (LLus < 0)
          return AArret || LRecus >= Nombre();
        LRecus += int(LLus);
      }
      LFerme = true;
      return true;
    });
    FFin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    return !LFerme && LRecus >= Nombre();
  }
  void Lancer()
  {
    const std::string LOctets(size_t(Nombre()), 'g');
    if (write(FDepart[1], LOctets.data(), LOctets.size()) != ssize_t(LOctets.size()))
      FPids.clear();
  }

private:
  int FDepart[2] = {-1, -1};
  int FRetour[2] = {-1, -1};
  std::vector<pid_t> FPids;
  std::chrono::steady_clock::time_point FFin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
};

// CNbAppelants processes call the server interlocutor of this one at once, each on its own
// channel: what the server's main thread serves per second.
void AppelsSimultanes(benchmark::State& AEtat, bool ATcp)
{
  Demarrer();
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  TPointDAttacheServeurSocketEssai* LServeurTcp;
  IPtr<TConnecteurServiceCommunication> LConnecteurServeur = CreerConnecteurServeurEssai(ATcp, CNomTube, LServeurTcp);
  TCoteAppels LServeur(LConnecteurServeur);
  LServeur.Accrocher();
  LServeur.Interlocuteur->SetConnecteurActif(true);
  {
    TAppelants LAppelants(std::string(ATcp ? "tcp " : "tube ") + std::to_string(LServeurTcp ? GetPortIPv4(LServeurTcp->Adresse()) : 0) +
                            " " + LServeur.Interlocuteur->GetIdentifiant().Texte(),
                          CNbAppelants);
    if (LAppelants.Nombre() != CNbAppelants || !LAppelants.AttendreChacun()) {
      AEtat.SkipWithError("appelants non prêts");
      return;
    }
    TCompteChangementsContexte LCompte(AEtat, CNbAppelants * CAppelsParTour);
    for (auto _ : AEtat) {
      LAppelants.Lancer();
      if (!LAppelants.AttendreChacun()) {
        AEtat.SkipWithError("appelant perdu");
        break;
      }
    }
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * CNbAppelants * CAppelsParTour);
}

// As many bare callers (threads) of the request's bytes, against one echo thread for all.
void AllerRetourNuSimultanes(benchmark::State& AEtat, bool ATcp)
{
  Demarrer();
  TEcho LEcho(ATcp, true);
  const TBytes LTrame = EncapsulerTrame(TBytes(GTailleRequete[ATcp] ? GTailleRequete[ATcp] : 256, 0x42));
  std::barrier LDebut(CNbAppelants + 1), LFin(CNbAppelants + 1);
  std::atomic<bool> LArret{false}, LEchec{false};
  std::vector<std::thread> LAppelants;
  for (int I = 0; I < CNbAppelants; ++I)
    LAppelants.emplace_back([&] {
      int LFd = LEcho.Connecter(ATcp);
      TBytes LRetour(LTrame.size());
      for (;;) {
        LDebut.arrive_and_wait();
        if (LArret)
          break;
        for (int J = 0; J < CAppelsParTour; ++J)
          if (!Echanger(LFd, LTrame, LRetour))
            LEchec = true;
        LFin.arrive_and_wait();
      }
      close(LFd);
    });
  {
    TCompteChangementsContexte LCompte(AEtat, CNbAppelants * CAppelsParTour);
    for (auto _ : AEtat) {
      LDebut.arrive_and_wait();
      LFin.arrive_and_wait();
      if (LEchec) {
        AEtat.SkipWithError("échange interrompu");
        break;
      }
    }
  }
  LArret = true;
  LDebut.arrive_and_wait();
  for (std::thread& T : LAppelants)
    T.join();
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * CNbAppelants * CAppelsParTour);
}

constexpr size_t CPetit = 64;
constexpr size_t CGrand = 1 << 20;

BENCHMARK_CAPTURE(AllerRetourPile, TubeLocal_64o, false, CPetit)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNu, TubeLocal_64o, false, CPetit)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNuParThread, TubeLocal_64o, false, CPetit)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourPile, Tcp_64o, true, CPetit)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNu, Tcp_64o, true, CPetit)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNuParThread, Tcp_64o, true, CPetit)->UseRealTime();
BENCHMARK_CAPTURE(AppelDistant, TubeLocal, false)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNuRequete, TubeLocal, false)->UseRealTime();
BENCHMARK_CAPTURE(AppelDistant, Tcp, true)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNuRequete, Tcp, true)->UseRealTime();
BENCHMARK_CAPTURE(AppelsSimultanes, TubeLocal, false)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNuSimultanes, TubeLocal, false)->UseRealTime();
BENCHMARK_CAPTURE(AppelsSimultanes, Tcp, true)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNuSimultanes, Tcp, true)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourPile, TubeLocal_1Mio, false, CGrand)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNu, TubeLocal_1Mio, false, CGrand)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourPile, Tcp_1Mio, true, CGrand)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNu, Tcp_1Mio, true, CGrand)->UseRealTime();

}  // namespace

VN_BANC_MAIN_AVEC_PAIR(ServirCommeAppelant)
