#pragma once
// The stand-in of the maker's assistance web service, for the tests and the demonstration: it
// takes the chunked uploads of the attachments and the posted requests as the service does, and
// keeps them in its data folder:
//
//   Etat.json        its state: the API key it expects ("cle", made at the first start), and how
//                    it answers, read again at each request (below)
//   certificat.pem   its TLS certificate (cle.pem its key), made at the first start
//   televersements/  the files received, "<identifier>_<name>"; a file being received is
//                    "<identifier>.partiel"
//   courriers/       each request posted, "<number>.json"
//   requetes.jsonl   one line per request received: method, path, headers (the key shown only
//                    as "correcte" or "incorrecte"), body size
//
// It also stands for the maker's sites: the error-report receiver ("/rapport-erreur.php") and
// the logins of the customer area ("/spr-connect.php") and of the forum ("/token/"), which take
// no API key but check the X-Token of the body with its copy of the shared secret
// ("secretJeton", made at the first start):
//
//   rapports/        each error report received, "<number>.xml"
//   connexions/      each login request received, "<number>.xml"
//
// A login is answered "login" with an https address on the service's own host, or "erreur":
// a code 403 for a wrong X-Token, else the "codeErreur" and "messageErreur" of Etat.json when
// "acces" is "erreur"; "rapport" and "acces" also take "erreur500", "proxy" and "silence".
//
// What Etat.json can ask: "courrier": "refus" (with "statut", "exception", "adresse"),
// "erreur500", "indisponible" (503), "proxy" (a proxy's HTML page with status 200) or "silence"
// (no answer at all);
// "televersement": the same words for the uploads; "sansCookiePour": a file name whose chunks
// are answered 206 without Set-Cookie. A file holding the EICAR test text is refused as
// infected.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct TRequeteAssistanceDemo
{
  std::string Methode;
  std::string Chemin;
  // Names in lower case.
  std::map<std::string, std::string> Entetes;
  std::string Corps;

  std::string Entete(const std::string& ANom) const;
};

struct TReponseAssistanceDemo
{
  int Code = 200;
  std::string Raison = "OK";
  std::string Entetes;  // header lines, each ending with CR LF
  std::string Corps;
  // No answer: the connection is held open until the service stops.
  bool Silence = false;
};

class TServiceAssistanceDemo
{
public:
  // Makes the folder's key and sub-folders when missing.
  explicit TServiceAssistanceDemo(std::string ADossier);

  const std::string& Dossier() const { return FDossier; }
  // Any thread.
  TReponseAssistanceDemo Traiter(const TRequeteAssistanceDemo& ARequete);

private:
  struct TTeleversement
  {
    std::string Identifiant;
    std::string Nom;
    int64_t Recu = 0;
  };

  nlohmann::json LireEtat() const;
  TReponseAssistanceDemo Televerser(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat);
  TReponseAssistanceDemo RecevoirCourrier(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat);
  TReponseAssistanceDemo Terminer(TTeleversement& ATeleversement);
  TReponseAssistanceDemo RecevoirRapport(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat);
  TReponseAssistanceDemo RecevoirConnexion(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat);
  // Keeps ACorps as the next "<number>.xml" of the sub-folder.
  void Garder(const std::string& ASousDossier, const std::string& ACorps);
  void Journaliser(const TRequeteAssistanceDemo& ARequete, bool ACleCorrecte, bool AJetonCorrect = false);
  std::string NouvelIdentifiant();

  std::string FDossier;
  std::mutex FVerrou;
  std::map<std::string, TTeleversement> FEnCours;  // by identifier
  uint64_t FCompteur = 0;
};

// The support address the demonstration gives every product (the maker's own is not known here).
inline constexpr const char* AdresseAssistanceDemo = "assistance@service-demo.test";

// Makes the consoles of this machine folder (VN_DOSSIER_MACHINE) reach the service in ADossier:
// its key as the machine's API key of the assistance service, its secret as the machine's
// secret of the login requests, the support address of every product where the machine has
// none (AdresseAssistanceDemo, French contacts), its certificate among the
// machine's trusted roots. For a machine folder of the demonstration's own: the certificate is
// trusted for every address it names.
void InscrireServiceAssistanceDemoSurMachine(const std::string& ADossier);

// A refusal or a failure that Etat.json asks for, for the word given; false for "normal".
bool ReponseDemandee(const std::string& AMode, const nlohmann::json& AEtat, TReponseAssistanceDemo& AReponse);

// The loopback HTTPS end point of the service: one thread per connection.
class TEcouteServiceAssistanceDemo
{
public:
  // Port 0: a free one. Raises when the port cannot be taken or the certificate not made.
  TEcouteServiceAssistanceDemo(TServiceAssistanceDemo& AService, uint16_t APort);
  ~TEcouteServiceAssistanceDemo();

  uint16_t Port() const { return FPort; }
  // Until AArret is set.
  void Servir(const std::atomic<bool>& AArret);

private:
  void Connexion(int ASocket, const std::atomic<bool>& AArret);

  TServiceAssistanceDemo& FService;
  int FEcoute = -1;
  uint16_t FPort = 0;
  void* FContexteTls = nullptr;
  std::atomic<int> FConnexions{0};
};

// Reads the request at the start of ATampon; false while it is not whole. ARefus is set (and
// true answered) for a request that cannot be served (too large, malformed).
bool LireRequeteAssistanceDemo(std::string& ATampon, TRequeteAssistanceDemo& ARequete, bool& ARefus);
