// Round trip of a small framed message through the whole client stack (connector, service
// communication, communication thread, completion port, and back to the main thread by the
// idle step), over a local socket and over TCP loopback, against a bare blocking ping-pong of
// the same bytes with the same echo thread (also done from a worker thread, which costs the
// same two thread hops as the stack); and the throughput of 1 MiB payloads.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <string>
#include <thread>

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
  explicit TCompteChangementsContexte(benchmark::State& AEtat) : FEtat(AEtat), FDebut(ChangementsContexte()) {}
  ~TCompteChangementsContexte()
  {
    if (FEtat.iterations() > 0)
      FEtat.counters["commutations"] = double(ChangementsContexte() - FDebut) / double(FEtat.iterations());
  }

private:
  benchmark::State& FEtat;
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
  explicit TEcho(bool ATcp)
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
    FThread = std::thread([this, ATcp] {
      for (;;) {
        int LFd = accept(FEcoute, nullptr, nullptr);
        if (LFd < 0)
          return;
        if (ATcp) {
          int LOui = 1;
          setsockopt(LFd, IPPROTO_TCP, TCP_NODELAY, &LOui, sizeof(LOui));
        }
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

// A small remote call (the proxies-management service that every interlocutor serves) from a
// client interlocutor to a server interlocutor of the same process, through both connectors,
// both communication threads and the real channel.
void AppelDistant(benchmark::State& AEtat, bool ATcp)
{
  Demarrer();
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  TPointDAttacheServeurSocketEssai* LServeurTcp;
  IPtr<TConnecteurServiceCommunication> LConnecteurServeur = CreerConnecteurServeurEssai(ATcp, CNomTube, LServeurTcp);
  IPtr<TConnecteurServiceCommunication> LConnecteurClient;
  if (ATcp)
    LConnecteurClient = IPtr<TConnecteurServiceCommunication>(
      Creer<TConnecteurClientSocket>(AttenteConsoleDeTestInterface(), sockaddr_storage{}, nullptr, 17u));
  else
    LConnecteurClient = IPtr<TConnecteurServiceCommunication>(
      Creer<TConnecteurClientTubeNomme>(AttenteConsoleDeTestInterface(), CNomTube, nullptr, 17u, AccesTubeClient, ModeTubeClientFlux));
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
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
      DecrireService<IServiceGestionProxies>(AutorisationsServiceGestionProxies), OptionsProxyGestionProxies, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
      IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(LClient.Interlocuteur.get())), 128, LServeur.Interlocuteur->GetIdentifiant(),
      AttenteConsoleDeTestInterface(), IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatience>()))));
    LListe.AjouterProxy(LProxy);
    IPtr<IServiceGestionProxies> LService = LListe.GetService<IServiceGestionProxies>();
    {
      TCompteChangementsContexte LCompte(AEtat);
      for (auto _ : AEtat) {
        TypeTableauProxies LProxies, LNotifications;
        IPtr<IGestionDonneesAnnexes> LGestion;
        LService->RecupererProxies(0, LProxies, LGestion, LNotifications);
        benchmark::DoNotOptimize(LProxies.data());
      }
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
BENCHMARK_CAPTURE(AllerRetourPile, TubeLocal_1Mio, false, CGrand)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNu, TubeLocal_1Mio, false, CGrand)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourPile, Tcp_1Mio, true, CGrand)->UseRealTime();
BENCHMARK_CAPTURE(AllerRetourNu, Tcp_1Mio, true, CGrand)->UseRealTime();

}  // namespace

VN_BANC_MAIN()
