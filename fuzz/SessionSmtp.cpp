// The SMTP server answers as it likes: any bytes, cut anywhere, at any step of the session. The
// bytes of the input, split at each NUL, are the server's answers: the first at once, each next
// one when the client has written again; at the client's next words after the last one, the
// server hangs up.
// The first byte picks the session: bit 0 with a login and password (AUTH), bit 1 discovery mode.
// A session always ends: every mail supplied is reported once, as sent or as failed, a mail is
// sent only after a "354", and nothing is raised but the client's own errors with their message.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
class TServeur
{
public:
  TServeur()
  {
    FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LTaille = sizeof LAdresse;
    if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof LAdresse) != 0 || listen(FSocket, 16) != 0 ||
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille) != 0)
      std::abort();
    FPort = ntohs(LAdresse.sin_port);
    std::thread([this] { Servir(); }).detach();
  }
  uint16_t Port() const { return FPort; }
  void DefinirReponses(std::vector<std::string> AReponses)
  {
    std::lock_guard V(FVerrou);
    FReponses = std::move(AReponses);
  }

private:
  static void Ecrire(int AClient, const std::string& ATexte)
  {
    for (size_t LEcrit = 0; LEcrit < ATexte.size();) {
      const ssize_t n = send(AClient, ATexte.data() + LEcrit, ATexte.size() - LEcrit, MSG_NOSIGNAL);
      if (n <= 0)
        return;
      LEcrit += static_cast<size_t>(n);
    }
  }
  void Servir()
  {
    for (;;) {
      const int LClient = accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
      if (LClient < 0)
        continue;
      std::vector<std::string> LReponses;
      {
        std::lock_guard V(FVerrou);
        LReponses = FReponses;
      }
      size_t LSuivante = 0;
      if (LSuivante < LReponses.size())
        Ecrire(LClient, LReponses[LSuivante++]);
      char LTampon[4096];
      for (;;) {
        pollfd LAttente{LClient, POLLIN, 0};
        // the client's own time-out ends a session that waits on the server
        if (poll(&LAttente, 1, 2000) <= 0)
          break;
        const ssize_t n = read(LClient, LTampon, sizeof LTampon);
        if (n <= 0)
          break;
        // past its last answer the server hangs up at the client's next words
        if (LSuivante >= LReponses.size())
          break;
        Ecrire(LClient, LReponses[LSuivante++]);
      }
      close(LClient);
    }
  }

  int FSocket = -1;
  uint16_t FPort = 0;
  std::mutex FVerrou;
  std::vector<std::string> FReponses;
};

class TCompteRendu : public TObjetInterfacable, public ICallBackClientSmtp
{
  VN_CLASSE(TCompteRendu, TObjetInterfacable, ICallBackClientSmtp)
public:
  TypeCourriersSmtp DemanderApprovisionement() override { return std::exchange(Courriers, {}); }
  void TraiterTrace(const std::string&) override {}
  void TraiterErreur(const std::string&) override {}
  void TraiterEchecCourrierEnvoye(const std::string&, const TypeCourrierSmtp&) override { ++Echecs; }
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override { ++Succes; }
  TypeCourriersSmtp Courriers;
  int Echecs = 0;
  int Succes = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  // Started once and never shut down: the client's classes, described on first use, are destroyed
  // at exit before a function-local static would be, and its shutdown would finalise them.
  alignas(TModulesDemarres) static unsigned char LPlace[sizeof(TModulesDemarres)];
  static const bool LDemarres = (new (LPlace) TModulesDemarres(ModulesPlateformeEtCommunProduits()), true);
  (void)LDemarres;
  static TServeur LServeur;
  if (ATaille < 1)
    return 0;
  const std::string LOctets(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  std::vector<std::string> LReponses;
  for (size_t LDebut = 0;;) {
    const size_t LFin = LOctets.find('\0', LDebut);
    LReponses.push_back(LOctets.substr(LDebut, LFin - LDebut));
    if (LFin == std::string::npos)
      break;
    LDebut = LFin + 1;
  }
  LServeur.DefinirReponses(LReponses);

  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "127.0.0.1";
  LConfig.PortTcpServeur = LServeur.Port();
  LConfig.NomClient = "poste.ecole.fr";
  LConfig.SansChiffrement = true;
  LConfig.TimeOut = 200;
  LConfig.Confirmes = true;
  if (AData[0] & 1) {
    LConfig.AvecAuthentification = true;
    LConfig.GenreAuthentification = gasIdentifiantMotDePasse;
    LConfig.Identifiant.AffecterValeur("secretariat@ecole.fr");
    LConfig.MotDePasse.AffecterValeur("m0t de passe");
  }
  LConfig.CompleterValeursParDefaut();
  const bool LDecouverte = (AData[0] & 2) != 0;
  IPtr<TCompteRendu> LCompteRendu(Creer<TCompteRendu>());
  TypeDestinatairesEMail LDestinataires;
  LDestinataires[gdeDirect].push_back(TypeNomEtAdresseEMail::Create("", "eleve@ecole.fr"));
  LDestinataires[gdeEnCopie].push_back(TypeNomEtAdresseEMail::Create("", "parent@ecole.fr"));
  const size_t LCourriers = LDecouverte ? 0 : 2;
  for (size_t i = 0; i < LCourriers; ++i)
    LCompteRendu->Courriers.push_back(TypeCourrierSmtp::Create("m" + std::to_string(i), TypeNomEtAdresseEMail::Create("", "a@ecole.fr"),
                                                               LDestinataires, "essai", false, "Subject: essai\r\n\r\n.\r\nfin\r\n", ""));
  try {
    TClientSmtp LClient(LConfig, IPtr<ICallBackClientSmtp>(LCompteRendu.get()), LDecouverte);
    LClient.EnvoyerTout();
  } catch (const Exception& E) {
    if (E.Message.empty())
      std::abort();
    return 0;
  }
  if (static_cast<size_t>(LCompteRendu->Succes + LCompteRendu->Echecs) != LCourriers)
    std::abort();
  if (LCompteRendu->Succes > 0 && LOctets.find("354") == std::string::npos)
    std::abort();
  return 0;
}
