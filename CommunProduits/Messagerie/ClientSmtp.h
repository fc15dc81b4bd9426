#pragma once
// The SMTP client: one TCP connection to one mail server, through which a series of mails is
// sent. The protocol is a list of small tasks that the communication sequencer's loop drives on
// the calling thread: received bytes are cut into reply lines, each line goes to the task at
// the head of the list, and after each event the head task (with PIPELINING, the tasks after it
// as well) gives the next command text. TLS (implicit, or after STARTTLS), four AUTH mechanisms,
// SMTPUTF8, a per-reply time-out and mails supplied while the session is open are handled here;
// a mail reaches it with its whole MIME text already made.
//
//   TClientSmtp LClient(LConfig, LCallBack, false);   // raises on incomplete settings
//   LClient.EnvoyerTout();                             // every outcome goes to LCallBack
//
// Discovery mode sends no mail: it records in ConfigSmtp what the server offers (TLS on ports
// 465 and 587, the AUTH kinds, whether only an old TLS version could be agreed).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Communication/SequenceurCommunication.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Messagerie/Type_CourrierSmtp.h"
#include "CommunProduits/Securite/ContexteSecuriteTLS.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(ClientSmtp_RS_EchecEchange, "Echec de l'échange avec le serveur de messagerie. Message du serveur :");
VN_RESOURCESTRING(ClientSmtp_RS_MethodeAuthNonSupportee, "Le serveur SMTP ne supporte pas la méthode d'authentification choisie.");
VN_RESOURCESTRING(ClientSmtp_RS_AuthentificationSansTLS,
                  "Le serveur SMTP ne propose pas de connexion chiffrée (TLS) : l'identification n'a pas été envoyée.");
VN_RESOURCESTRING(ClientSmtp_RS_AdresseIncorrecte_S, "Adresse e-mail incorrecte \"%s\"");
VN_RESOURCESTRING(ClientSmtp_RS_DelaiDepasse, "Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
VN_RESOURCESTRING(ClientSmtp_RS_Interruption_S, "L'envoi de courriers électroniques a été interrompu (%s)");

VN_ENUMERATION(TypeMethodeAuthSmtp, masPlain, masLogin, masOauthBearer, masXOAuth2);
// One byte, bit n for value n.
using TypeMethodesAuthSmtp = TEnsemble<TypeMethodeAuthSmtp>;

// {PLAIN, LOGIN} for a login and password, {OAUTHBEARER, XOAUTH2} for OAuth.
TypeMethodesAuthSmtp MethodesAuthDeGenre(TypeGenreAuthentificationSmtp AGenre);

// What the client reports to, on the session's thread.
struct ICallBackClientSmtp : IInterface
{
  VN_IID(ICallBackClientSmtp, "{5D0B6C1E-93A7-4F2B-8E61-0C4A7B29D3F5}");
  // More mails; empty when there are none, which leads the session to QUIT.
  virtual TypeCourriersSmtp DemanderApprovisionement() = 0;
  virtual void TraiterTrace(const std::string& ATrace) = 0;
  // A session error: exchange failure, time-out, transport error, interruption.
  virtual void TraiterErreur(const std::string& AErreur) = 0;
  // AErreur is empty for a mail abandoned because the session stopped.
  virtual void TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp& ACourrier) = 0;
  virtual void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) = 0;
};

// ---- Reply lines and capabilities, on their own so that they can be fuzzed ---------------

// What the EHLO replies announced; flags are only ever set.
struct TypeCapacitesSmtp
{
  bool PipeLining = false;
  bool StartTLS = false;
  bool SmtpUtf8 = false;
  TypeMethodesAuthSmtp MethodesAuth;
};

// The first line of ADonnees up to its CR LF included, removed from it; false, ADonnees
// untouched, when no CR LF is there yet. AUtf8 decodes UTF-8, else ASCII.
[[nodiscard]] bool ExtraireLigneSmtp(TBytes& ADonnees, bool AUtf8, std::string& ALigne);
// One capability of an EHLO reply, the text after "250-" or "250 ", CR LF included. AUTH
// announcements are read only when some mechanism is accepted.
void LireCapaciteEhlo(const std::string& ATexte, bool AAuthAcceptee, TypeCapacitesSmtp& ACapacites);
// Position from 1 of the first "-" when only digits come before it (a continuation line), else 0.
int PositionTiretReponse(std::string_view ALigne);
// CR as "<cr>", LF as "<lf>" and a line break, without the last line break.
std::string TexteVisibleSmtp(std::string_view ATexte);

class TTacheClientSmtp;
class TListeTachesClientSmtp;
class TAbonneCommunicationClientSmtp;

class TClientSmtp
{
public:
  // Raises ParametresInternet_RS_ParametresIncomplets (not in discovery mode) and the resolution
  // error of the server's name.
  TClientSmtp(const TypeConfigSmtp& AConfigSmtp, const IPtr<ICallBackClientSmtp>& ACallBack, bool AModeDecouverte);
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;
  ~TClientSmtp();

  // The whole session on the calling thread; returns when it is over.
  void EnvoyerTout();
  // From any thread: the session stops at its next step, reporting the mails left as failed,
  // and still says QUIT.
  void DemanderInterruption(std::string_view ARaison);
  // After the session, in discovery mode: what the server offers.
  const TypeConfigSmtp& GetConfigSmtp() const { return FConfigSmtp; }

  // The envelope form of an address (brackets; " SMTPUTF8" after MAIL FROM's when used; the
  // domain in its IDNA form without SMTPUTF8). Raises ClientSmtp_RS_AdresseIncorrecte_S, also
  // for a control character: the addresses are checked where they enter, and this is the last
  // step before the wire.
  static std::string AdresseEnveloppe(std::string_view AAdresse, bool AMailFrom, bool ASmtpUtf8);
  // The envelope of a mail: its "MAIL FROM: " line, then one "RCPT TO: " line per address of
  // AdressesDestinataires, each ending in CR LF. Raises as AdresseEnveloppe and for a mail
  // without recipient.
  static std::vector<std::string> CommandesEnveloppe(const TypeCourrierSmtp& ACourrier, bool ASmtpUtf8);

private:
  friend class TAbonneCommunicationClientSmtp;
  friend class TParamCommandeClientSmtp;
  friend class TTacheSimpleClientSmtp;
  friend class TTacheQuit;
  friend class TTacheStartTls;
  friend class TTacheDebutTLS;
  friend class TTacheAnnonceServeur;
  friend class TTacheEhlo;
  friend class TTacheAuth;
  friend class TTacheMailFromRcptTo;
  friend class TTacheEnvoiCourriers;
  friend class TTacheFinTLS;
  friend class TListeTachesClientSmtp;

  // The sequencer's events.
  void EtapeEnvoi(uint64_t ACanal);
  void EtapeReception(uint64_t ACanal, TBytes& ADonnees);
  void TraiterDonneesRecues(TBytes& ADonnees);
  void EmettreDonnees(uint64_t ACanal);
  void EnvoyerTexte(const std::string& ATexte);
  std::string ExtraireLigne();
  void VerifierDelaiReponse();
  void Tracer(const std::string& ATexte);
  void SignalerErreur(const std::string& AMessage, bool AFatale);
  void SignalerEchecCourrier(const std::string& AMessage, const TypeCourrierSmtp& ACourrier);
  void SignalerSuccesCourrier(const TypeCourrierSmtp& ACourrier);
  void DemarrerTLS();
  bool TLSEtabli();
  void TerminerTLS();
  void TraiterLigneEhlo(const std::string& ATexte);
  TypeMethodeAuthSmtp ChoisirMethodeAuth() const;
  bool ConclureDecouverteAuth();
  [[nodiscard]] bool CourrierSuivant(TypeCourrierSmtp& ACourrier);
  // A credential that traces show masked.
  void AjouterSecret(const std::string& ASecret) { FSecrets.push_back(ASecret); }
  TListeTachesClientSmtp& ListeTaches();

  TypeConfigSmtp FConfigSmtp;
  IPtr<ICallBackClientSmtp> FCallBack;
  IPtr<TAbonneCommunicationClientSmtp> FAbonne;
  std::unique_ptr<TSequenceurCommunication> FSequenceur;
  IPtr<IContexteSecuriteTLS> FContexteSecurite;
  TypeCourriersSmtp FCourriers;
  size_t FIndiceProchainCourrier = 0;
  // Tick (ms) at which the wait for a reply began; 0: not waiting.
  int64_t FDebutAttenteReponse = 0;
  bool FDernierEchangeTLSComplet = false;
  bool FESmtp = false;
  TypeCapacitesSmtp FCapacites;
  bool FApresQuit = false;
  bool FFermetureCanalDemandee = false;
  bool FModeDecouverte;
  TypeMethodesAuthSmtp FMethodesAuthAcceptees;
  bool FUtf8 = false;
  // Written by another thread: the message first, under its lock, then the flag.
  std::atomic<bool> FInterruptionDemandee{false};
  std::mutex FVerrouInterruption;
  std::string FMessageInterruption;
  TBytes FDonneesRecues;
  TBytes FDonneesAEnvoyer;
  std::vector<std::string> FSecrets;
};
