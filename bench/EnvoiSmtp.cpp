// Our SMTP client (the task list driven by the communication sequencer on the calling thread)
// against a bare blocking socket that writes the same command and data bytes and reads the same
// replies, both to one local responder that answers each command at once: 1,000 small mails
// through one session, without PIPELINING, so that both wait for every reply. Then the same
// 1,000 mails as one batch: HTML mails made into MIME text, sent by the worker thread while this
// thread waits and executes its reports.
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "CommunProduits/Messagerie/EnvoiCourriersHtml.h"
#include "CommunProduits/Messagerie/I_ResultatEnvoiCourriersHtml.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int CNombreCourriers = 1000;
const std::string CDonnees = "From: a@ecole.fr\r\nTO: b@ecole.fr\r\nSubject: essai\r\n\r\nBonjour\r\n";

// Greeting, then one reply per command line; DATA's text is taken up to its final dot.
class TRepondeurSmtp
{
public:
  TRepondeurSmtp()
  {
    FEcoute = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
    listen(FEcoute, 8);
    socklen_t LTaille = sizeof(LAdresse);
    getsockname(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
    FPort = ntohs(LAdresse.sin_port);
    FThread = std::thread([this] {
      for (;;) {
        int LConnexion = accept(FEcoute, nullptr, nullptr);
        if (LConnexion < 0 || FArret)
          break;
        Servir(LConnexion);
        close(LConnexion);
      }
    });
  }
  ~TRepondeurSmtp()
  {
    FArret = true;
    shutdown(FEcoute, SHUT_RDWR);
    close(FEcoute);
    FThread.join();
  }
  uint16_t Port() const { return FPort; }

private:
  static void Ecrire(int ASocket, const char* ATexte) { (void)send(ASocket, ATexte, strlen(ATexte), MSG_NOSIGNAL); }
  void Servir(int ASocket)
  {
    Ecrire(ASocket, "220 banc ESMTP\r\n");
    std::string LRecu;
    bool LDonnees = false;
    char LTampon[65536];
    for (;;) {
      ssize_t n = recv(ASocket, LTampon, sizeof(LTampon), 0);
      if (n <= 0)
        return;
      LRecu.append(LTampon, static_cast<size_t>(n));
      for (;;) {
        if (LDonnees) {
          size_t LFin = LRecu.find("\r\n.\r\n");
          if (LFin == std::string::npos)
            break;
          LRecu.erase(0, LFin + 5);
          LDonnees = false;
          Ecrire(ASocket, "250 ok\r\n");
          continue;
        }
        size_t LFin = LRecu.find("\r\n");
        if (LFin == std::string::npos)
          break;
        std::string LLigne = LRecu.substr(0, LFin);
        LRecu.erase(0, LFin + 2);
        if (LLigne == "DATA") {
          LDonnees = true;
          Ecrire(ASocket, "354 go\r\n");
        } else if (LLigne == "QUIT") {
          Ecrire(ASocket, "221 bye\r\n");
          return;
        } else
          Ecrire(ASocket, "250 ok\r\n");
      }
    }
  }

  int FEcoute;
  uint16_t FPort;
  std::atomic<bool> FArret{false};
  std::thread FThread;
};

TRepondeurSmtp& Repondeur()
{
  static TRepondeurSmtp LRepondeur;
  return LRepondeur;
}

class TCallBackBanc : public TObjetInterfacable, public ICallBackClientSmtp
{
  VN_CLASSE(TCallBackBanc, TObjetInterfacable, ICallBackClientSmtp)
public:
  TypeCourriersSmtp DemanderApprovisionement() override { return std::exchange(FCourriers, {}); }
  void TraiterTrace(const std::string&) override {}
  void TraiterErreur(const std::string& AErreur) override { FErreurs += AErreur; }
  void TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp&) override { FErreurs += AErreur; }
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override { ++FSucces; }
  TypeCourriersSmtp FCourriers;
  std::string FErreurs;
  int FSucces = 0;
};

TypeCourriersSmtp Courriers()
{
  TypeDestinatairesEMail LDestinataires;
  LDestinataires[gdeDirect].push_back(TypeNomEtAdresseEMail::Create("", "b@ecole.fr"));
  TypeCourriersSmtp LCourriers;
  for (int I = 0; I < CNombreCourriers; ++I)
    LCourriers.push_back(TypeCourrierSmtp::Create(std::to_string(I), TypeNomEtAdresseEMail::Create("", "a@ecole.fr"), LDestinataires,
                                                  "essai", false, CDonnees, ""));
  return LCourriers;
}

TypeConfigSmtp ConfigBanc()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "127.0.0.1";
  LConfig.PortTcpServeur = Repondeur().Port();
  LConfig.NomClient = "banc";
  LConfig.SansChiffrement = true;
  LConfig.Confirmes = true;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

void BM_ClientSmtp(benchmark::State& AEtat)
{
  TypeConfigSmtp LConfig = ConfigBanc();
  for (auto _ : AEtat) {
    IPtr<TCallBackBanc> LCallBack(Creer<TCallBackBanc>());
    LCallBack->FCourriers = Courriers();
    TClientSmtp LClient(LConfig, IPtr<ICallBackClientSmtp>(LCallBack.get()), false);
    LClient.EnvoyerTout();
    if (LCallBack->FSucces != CNombreCourriers || !LCallBack->FErreurs.empty())
      AEtat.SkipWithError(("session incomplète : " + LCallBack->FErreurs).c_str());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombreCourriers);
}
BENCHMARK(BM_ClientSmtp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes, one command after another, each reply read before the next command.
void BM_SocketNue(benchmark::State& AEtat)
{
  auto Commande = [](int ASocket, const std::string& ATexte, std::string& ALu) {
    if (!ATexte.empty())
      (void)send(ASocket, ATexte.data(), ATexte.size(), MSG_NOSIGNAL);
    char LTampon[4096];
    while (ALu.find("\r\n") == std::string::npos) {
      ssize_t n = recv(ASocket, LTampon, sizeof(LTampon), 0);
      if (n <= 0)
        return false;
      ALu.append(LTampon, static_cast<size_t>(n));
    }
    ALu.erase(0, ALu.find("\r\n") + 2);
    return true;
  };
  std::string LTexte = CDonnees + ".\r\n";
  for (auto _ : AEtat) {
    int LSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    LAdresse.sin_port = htons(Repondeur().Port());
    connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
    std::string LLu;
    bool LOk = Commande(LSocket, "", LLu) && Commande(LSocket, "EHLO banc\r\n", LLu);
    for (int I = 0; LOk && I < CNombreCourriers; ++I)
      LOk = Commande(LSocket, "MAIL FROM: <a@ecole.fr>\r\n", LLu) && Commande(LSocket, "RCPT TO: <b@ecole.fr>\r\n", LLu) &&
        Commande(LSocket, "DATA\r\n", LLu) && Commande(LSocket, LTexte, LLu);
    LOk = LOk && Commande(LSocket, "QUIT\r\n", LLu);
    close(LSocket);
    if (!LOk)
      AEtat.SkipWithError("session incomplète");
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombreCourriers);
}
BENCHMARK(BM_SocketNue)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_LotAsynchrone(benchmark::State& AEtat)
{
  TypeParametresSmtp LParametres = ParametresSmtpParDefaut;
  TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
  LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("Banc", "a@ecole.fr");
  LParametres.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  LParametres.ConfigSmtp = ConfigBanc();
  IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  for (auto _ : AEtat) {
    TEnvoiCourriersHtml LEnvoi("Brevane", "", false, "banc");
    for (int I = 0; I < CNombreCourriers; ++I) {
      TCourrierHtml* LCourrier = LEnvoi.NouveauCourrierHtml();
      LCourrier->AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "b@ecole.fr"), gdeDirect);
      LCourrier->SetObjet("essai");
      LCourrier->SetContenuHtml("<p>Bonjour</p>");
    }
    TypeParametresEmail LServices{IPtr<IMethodeEnvoiEMail>(Creer<TMethodeSmtpAsync>(LParametres, LAttente)),
                                  IPtr<IConvertisseurEMail>(Creer<TConvertisseurEMail>(LParametres)), nullptr};
    IPtr<IResultat> R = LEnvoi.EnvoyerTout(LServices, false, nullptr, false, nullptr);
    IPtr<IResultatEnvoiCourriersHtml> LCompte;
    if (!Supports(R, LCompte) || LCompte->GetNbSucces() != CNombreCourriers)
      AEtat.SkipWithError(("lot incomplet : " + R->GetMessage()).c_str());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * CNombreCourriers);
}
BENCHMARK(BM_LotAsynchrone)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

VN_BANC_MAIN()
