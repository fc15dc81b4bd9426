#pragma once
// A scripted SMTP server on the loopback for the tests: it accepts one connection and plays its
// script, a list of steps: wait for exactly these bytes from the client, send these bytes (a
// reply split over several steps, or several replies in one), pause, start TLS as a server (at
// once for implicit TLS, or after its "220" to STARTTLS), drop the connection, or wait for the
// client to close it. It records every plain byte it received and what went wrong.
//
//   TPairSmtpEssai LPair({Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste\r\n"), ...});
//   ... the client connects to 127.0.0.1:LPair.Port() ...
//   LPair.Terminer();   EXPECT_EQ(LPair.Erreurs(), "");

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/Securite/ContexteSecuriteTLS.h"

namespace pair_smtp
{
enum class TGenreEtape { Attendre, AttendreJusqua, Envoyer, Pause, DebutTls, Couper, AttendreFermeture };

struct TEtape
{
  TGenreEtape Genre;
  std::string Texte;
  int DureeMs = 0;
};

inline TEtape Attendre(std::string ATexte) { return {TGenreEtape::Attendre, std::move(ATexte)}; }
// Whatever comes, up to and including ATexte (a message whose bytes the test does not know).
inline TEtape AttendreJusqua(std::string ATexte) { return {TGenreEtape::AttendreJusqua, std::move(ATexte)}; }
inline TEtape Envoyer(std::string ATexte) { return {TGenreEtape::Envoyer, std::move(ATexte)}; }
inline TEtape Pause(int AMs) { return {TGenreEtape::Pause, {}, AMs}; }
inline TEtape DebutTls() { return {TGenreEtape::DebutTls, {}}; }
inline TEtape Couper() { return {TGenreEtape::Couper, {}}; }
inline TEtape AttendreFermeture() { return {TGenreEtape::AttendreFermeture, {}}; }

class TPairSmtpEssai
{
public:
  // With a certificate the peer can serve TLS (DebutTls steps).
  explicit TPairSmtpEssai(std::vector<TEtape> AScript, IPtr<ICertificat> ACertificat = nullptr)
      : TPairSmtpEssai([LScript = std::move(AScript)](uint16_t) { return LScript; }, std::move(ACertificat))
  {}
  // A script that names the peer's own port (the SASL texts of OAUTHBEARER do).
  explicit TPairSmtpEssai(const std::function<std::vector<TEtape>(uint16_t APort)>& AScript, IPtr<ICertificat> ACertificat = nullptr)
      : FCertificat(std::move(ACertificat))
  {
    FEcoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0 || listen(FEcoute, 4) != 0)
      Erreur("écoute impossible");
    socklen_t LTaille = sizeof(LAdresse);
    getsockname(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
    FPort = ntohs(LAdresse.sin_port);
    FScript = AScript(FPort);
    FThread = std::thread([this] { Jouer(); });
  }
  ~TPairSmtpEssai()
  {
    Terminer();
    close(FEcoute);
  }

  uint16_t Port() const { return FPort; }
  // Waits for the end of the script.
  void Terminer()
  {
    if (FThread.joinable())
      FThread.join();
  }
  std::string Recu()
  {
    std::lock_guard L(FVerrou);
    return FRecu;
  }
  std::string Erreurs()
  {
    std::lock_guard L(FVerrou);
    return FErreurs;
  }
  // Between the last bytes sent and the client's closing, for AttendreFermeture.
  int64_t DureeAvantFermetureMs() const { return FDureeAvantFermetureMs; }
  // The client closed the connection before the script's end.
  bool FermeParLeClient() const { return FFermeParLeClient; }

private:
  static constexpr int AttenteMaxMs = 15000;

  void Erreur(const std::string& ATexte)
  {
    std::lock_guard L(FVerrou);
    FErreurs += ATexte + "\n";
  }

  // False when the client closed or nothing came in time.
  bool Lire()
  {
    pollfd LAttente{FConnexion, POLLIN, 0};
    if (poll(&LAttente, 1, AttenteMaxMs) <= 0)
      return false;
    uint8_t LTampon[16384];
    ssize_t n = recv(FConnexion, LTampon, sizeof(LTampon), 0);
    if (n <= 0) {
      FFermeParLeClient = true;
      return false;
    }
    std::vector<uint8_t> LOctets(LTampon, LTampon + n);
    if (FTls) {
      try {
        (void)FTls->TraiterDonneesRecues(LOctets);
        EnvoyerBrut(FTls->ExtraireDonneesAEnvoyer());
      } catch (const Exception& E) {
        Erreur("TLS : " + E.Message);
        FTls = nullptr;
        return false;
      }
      LOctets = FTls->ExtraireDonneesRecues();
    }
    std::lock_guard L(FVerrou);
    FRecu.append(LOctets.begin(), LOctets.end());
    return true;
  }

  void EnvoyerBrut(const std::vector<uint8_t>& AOctets)
  {
    if (!AOctets.empty())
      (void)send(FConnexion, AOctets.data(), AOctets.size(), MSG_NOSIGNAL);
    FDernierEnvoi = std::chrono::steady_clock::now();
  }

  [[nodiscard]] bool Executer(const TEtape& AEtape)
  {
    switch (AEtape.Genre) {
      case TGenreEtape::Attendre: {
        for (;;) {
          std::string LRecu = Recu();
          if (LRecu.size() >= FLu + AEtape.Texte.size())
            break;
          if (!Lire()) {
            Erreur("attendu \"" + AEtape.Texte + "\", reçu \"" + Recu().substr(FLu) + "\"");
            return false;
          }
        }
        std::string LRecu = Recu().substr(FLu, AEtape.Texte.size());
        FLu += AEtape.Texte.size();
        if (LRecu != AEtape.Texte) {
          Erreur("attendu \"" + AEtape.Texte + "\", reçu \"" + LRecu + "\"");
          return false;
        }
        return true;
      }
      case TGenreEtape::AttendreJusqua:
        for (;;) {
          const size_t LFin = Recu().find(AEtape.Texte, FLu);
          if (LFin != std::string::npos) {
            FLu = LFin + AEtape.Texte.size();
            return true;
          }
          if (!Lire()) {
            Erreur("attendu jusqu'à \"" + AEtape.Texte + "\", reçu \"" + Recu().substr(FLu) + "\"");
            return false;
          }
        }
      case TGenreEtape::Envoyer:
        if (FTls) {
          FTls->ChiffrerDonnees(std::vector<uint8_t>(AEtape.Texte.begin(), AEtape.Texte.end()));
          EnvoyerBrut(FTls->ExtraireDonneesAEnvoyer());
        } else
          EnvoyerBrut(std::vector<uint8_t>(AEtape.Texte.begin(), AEtape.Texte.end()));
        return true;
      case TGenreEtape::Pause:
        // A slow server, on purpose: its answer comes late, or in pieces the client must join.
        std::this_thread::sleep_for(std::chrono::milliseconds(AEtape.DureeMs));
        return true;
      case TGenreEtape::DebutTls:
        FTls = CreerContexteSecuriteTLS(CreerIdentificationTLSServeur(FCertificat, false, CDrapeauxRequeteServeurTLS));
        FTls->Demarrer();
        while (FTls && FTls->Etat() != etlsEtabli)
          if (!Lire()) {
            Erreur("négociation TLS inachevée");
            return false;
          }
        return FTls != nullptr;
      case TGenreEtape::Couper: return false;
      case TGenreEtape::AttendreFermeture:
        while (Lire()) {}
        FDureeAvantFermetureMs =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - FDernierEnvoi).count();
        if (!FFermeParLeClient)
          Erreur("le client n'a pas fermé la connexion");
        return false;
    }
    return false;
  }

  void Jouer()
  {
    pollfd LAttente{FEcoute, POLLIN, 0};
    if (poll(&LAttente, 1, AttenteMaxMs) <= 0) {
      Erreur("aucune connexion");
      return;
    }
    FConnexion = accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    FDernierEnvoi = std::chrono::steady_clock::now();
    for (const TEtape& LEtape : FScript)
      if (!Executer(LEtape))
        break;
    shutdown(FConnexion, SHUT_RDWR);
    close(FConnexion);
  }

  std::vector<TEtape> FScript;
  IPtr<ICertificat> FCertificat;
  int FEcoute = -1;
  int FConnexion = -1;
  uint16_t FPort = 0;
  IPtr<IContexteSecuriteTLS> FTls;
  std::mutex FVerrou;
  std::string FRecu;
  size_t FLu = 0;
  std::string FErreurs;
  std::chrono::steady_clock::time_point FDernierEnvoi;
  int64_t FDureeAvantFermetureMs = -1;
  bool FFermeParLeClient = false;
  std::thread FThread;
};
}  // namespace pair_smtp
