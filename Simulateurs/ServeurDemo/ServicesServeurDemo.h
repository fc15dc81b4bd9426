#pragma once
// The remote services that the demonstration data server offers to the console, over its state
// (EtatServeurDemo). TServeurDemo keeps the state, its operations journal, the login exchanges
// and the sessions of the consoles that have logged in; Servir registers the services into an
// interlocutor's registry, so that the same objects answer over a socket, a local socket or an
// interlocutor of the same process.
//
//   TServeurDemo LServeur(LDossier);
//   LServeur.Servir(LInterlocuteur.get(), TSD_Tcp);
//
// Every service but the login exchange refuses a caller that has not logged in (ESANonAutorise).
// Each console that logs in is a connected user until it logs out or its channel closes; a
// change that the server must keep is written (state document, journal) before it is made, so
// that a call whose writing fails changes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Communication/TypesCommunication.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"
#include "Simulateurs/ServeurDemo/JournalServeurDemo.h"
#include "Simulateurs/ServeurDemo/PannesServeurDemo.h"
#include "Simulateurs/ServeurDemo/SecuriteServeurDemo.h"

VN_RESOURCESTRING(ServeurDemo_RS_EchangeInconnu, "Cet échange d'authentification est inconnu ou a expiré.");
VN_RESOURCESTRING(ServeurDemo_RS_AuthentificationInachevee, "L'authentification n'a pas été menée à son terme.");
VN_RESOURCESTRING(ServeurDemo_RS_SuperAdministrateurExistant, "Un superadministrateur existe déjà sur ce serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_LoginObligatoire, "L'identifiant du superadministrateur est obligatoire.");
VN_RESOURCESTRING(ServeurDemo_RS_NomObligatoire, "Le nom du superadministrateur est obligatoire.");
VN_RESOURCESTRING(ServeurDemo_RS_MotDePasseTropCourt_D, "Le mot de passe doit compter au moins %d caractères.");
VN_RESOURCESTRING(ServeurDemo_RS_MotDePasseNonConforme, "Le mot de passe ne respecte pas les règles de sécurité du serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_ClientNonConnecte, "Ce client n'est plus connecté au serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_PortInvalide_D, "%d n'est pas un numéro de port valide.");
VN_RESOURCESTRING(ServeurDemo_RS_AdresseInvalide, "L'adresse donnée n'est pas une adresse IPv4 ou IPv6.");
VN_RESOURCESTRING(ServeurDemo_RS_BlocIpInvalide, "Un bloc d'adresses IP à mettre sur liste noire est invalide.");
VN_RESOURCESTRING(ServeurDemo_RS_AucuneBase, "Aucune base n'est disponible pour être publiée.");
VN_RESOURCESTRING(ServeurDemo_RS_BaseSurReseau_S,
                  "La base « %s » se trouve sur un disque réseau : un serveur ne doit publier qu'une base de ses propres disques.");
VN_RESOURCESTRING(ServeurDemo_RS_SauvegardesLectureSeule_S, "Le dossier des sauvegardes « %s » est en lecture seule.");
VN_RESOURCESTRING(ServeurDemo_RS_ArchivesLectureSeule_S, "Le dossier des archives « %s » est en lecture seule.");
VN_RESOURCESTRING(ServeurDemo_RS_ModeExclusif,
                  "Le serveur est en mode exclusif : une opération en cours ne doit pas être interrompue. Réessayez une fois le mode "
                  "exclusif terminé.");
VN_RESOURCESTRING(ServeurDemo_RS_TitreArretImpossible, "Arrêt impossible");
VN_RESOURCESTRING(ServeurDemo_RS_OptionsIllisibles_S, "Les options dynamiques reçues sont illisibles : %s");
VN_RESOURCESTRING(ServeurDemo_RS_OptionsSansRacine,
                  "Les options dynamiques reçues ne sont pas un document d'options (élément « root » attendu).");
// The journal's events; the accounts appear by their login, never a digest or a token.
VN_RESOURCESTRING(ServeurDemo_RS_JournalConnexion_SS, "Connexion de « %s » depuis le poste « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalConnexionPremierAdministrateur_S,
                  "Connexion sans mot de passe depuis le poste « %s », pour créer le premier superadministrateur.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalConnexionHebergement_SS, "Connexion en mode hébergement de « %s » depuis le poste « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalDeconnexion_SS, "Déconnexion de « %s » du poste « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalCanalFerme_SS, "Fin de la connexion de « %s » du poste « %s » : son canal a été fermé.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalEchecConnexion_SS, "Échec de la connexion de « %s » depuis le poste « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalDeconnexionAdministrateur_SSS, "Déconnexion par « %s » de « %s » du poste « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalPremierSuperAdministrateur_S, "Création du superadministrateur « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalDemarrage, "Démarrage du serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalArret, "Arrêt du serveur.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalPublication, "Le serveur est publié.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalDepublication, "Le serveur n'est plus publié.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalSuspension_SD,
                  "L'adresse %s est suspendue pendant %d minute(s) après des échecs de connexion répétés.");
VN_RESOURCESTRING(ServeurDemo_RS_JournalSuspensionsLevees_S, "Les adresses suspendues ont été débloquées par « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalNiveauSecurite_DS, "Niveau de sécurité porté à %d par « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalReglesRefus_S, "Règles de refus des adresses modifiées par « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalBlocsIp_S, "Blocs d'adresses IP modifiés par « %s ».");
VN_RESOURCESTRING(ServeurDemo_RS_JournalConnexionTcpRefusee_S, "Connexion TCP refusée depuis l'adresse %s.");
VN_RESOURCESTRING(ServeurDemo_RS_IdentifiantInconnu, "identifiant inconnu");
VN_RESOURCESTRING(ServeurDemo_RS_PremierAdministrateurACreer, "superadministrateur à créer");
VN_RESOURCESTRING(ServeurDemo_RS_ApplicationConsole, "Console");
VN_RESOURCESTRING(ServeurDemo_RS_ApplicationClient, "Client");

// Consecutive failed logins after which logins are refused for a while.
inline constexpr int32_t EchecsAvantBlocage = 3;
// Login exchanges kept at once; the oldest is forgotten beyond it.
inline constexpr size_t EchangesLoginMax = 64;

// The categories of the journal's events: every one is of the history that the journal page
// shows first.
inline constexpr const char* CategorieJournalHistorique = "HIST";
inline constexpr const char* CategorieJournalConnexion = "CONNEXION";
inline constexpr const char* CategorieJournalEtat = "ETAT";
// What the security page's journal tab shows; a failed login or a suspension is also "CONNEXION".
inline constexpr const char* CategorieJournalSecurite = "SECURITE";

// How a caller reaches the server: faults apply to the local socket only when they say so.
enum TypeTransportServeurDemo : uint8_t { TSD_Interne, TSD_Tcp, TSD_SocketLocale };

// A console that logged in: a connected user of the server.
struct TSessionDemo
{
  TGUID IdAppelant;
  // Its session identifier, the token the login gives it.
  TGUID IdSession;
  uint32_t IdentUtilisateur = 0;
  // The account's login, as the journal names it; empty before the first super-administrator.
  std::string Compte;
  std::string NomUtilisateur;
  // The peer's host name, and the address it connects from (loopback for the local socket).
  std::string Poste;
  std::vector<uint8_t> IP;
  TypeGenreApplicationVarne Genre = GAI_AdminServeurDonnees;
  std::string Version;
  std::string Application;
  TDateTime HeureConnexion = 0;
  // An automatic login on a server without account: it may create the first super-administrator.
  bool PremierAdministrateurPermis = false;
  // The console's subscriber, told of each arrival and departure.
  IPtr<INotifInfosClients> Notif;
  TInterlocuteur* Interlocuteur = nullptr;  // weak: the interlocutor that serves it
  // The channel it logged in over; none for a caller of the same process. The caller may be an
  // interlocutor that the console declares behind its image, whose departure nothing reports:
  // the channel's end is what ends the session.
  uint64_t Canal = CanalCommunicationAucun;
};

class TServeurDemo
{
public:
  // Reads the state of the folder, or creates the demonstration state there (AAjuster changes it
  // before it is written: ChargerOuCreerEtat), makes the folder's sub-folders and reads the
  // journal; an unreadable document or journal raises its refusal.
  // With AEcrituresDifferees the first start's writings (the document of a new or changed state,
  // the file of the demonstration base) wait for FinirEcrituresDemarrage; the first modification
  // writes the whole state itself. The program thus listens before it waits for the disk.
  explicit TServeurDemo(std::string ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster = {},
                        bool AEcrituresDifferees = false);
  ~TServeurDemo();
  TServeurDemo(const TServeurDemo&) = delete;
  TServeurDemo& operator=(const TServeurDemo&) = delete;

  // Registers every service of the server into the interlocutor's registry, and follows the
  // departures of its peers. Weak: the interlocutor must not outlive the server.
  void Servir(TInterlocuteur* AInterlocuteur, TypeTransportServeurDemo ATransport = TSD_Interne);

  TEtatServeurDemo& Etat() { return FEtat; }
  const std::string& Dossier() const { return FDossier; }
  // Writes the state document (atomically).
  void Enregistrer();
  // Does the writings that the construction left, the document only if no modification wrote it since.
  void FinirEcrituresDemarrage();
  bool EcrituresDemarrageDifferees() const { return FEcrituresDifferees; }
  // Applies AModification to a copy of the state, writes the journal's event (when given) and
  // the document, and only then keeps the copy: a failed writing raises and changes nothing.
  void Modifier(const std::function<void(TEtatServeurDemo&)>& AModification, const std::string& ACategorie = {},
                const std::string& AMessage = {});
  TJournalServeurDemo& Journal() { return *FJournal; }
  // Writes an event of the history; raises when it cannot be written.
  void Journaliser(const std::string& ACategorie, int32_t AStatut, const std::string& AMessage);
  // "HIST" then the categories, the last one the event's label.
  void Journaliser(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage);
  // The same for the events that no call waits for (start, stop, a lost channel): a failure is
  // only reported, on the error output.
  void JournaliserSiPossible(const std::string& ACategorie, int32_t AStatut, const std::string& AMessage);
  void JournaliserSiPossible(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage);
  void NoterDemarrage() { JournaliserSiPossible(CategorieJournalEtat, StatutJournalInformation, ServeurDemo_RS_JournalDemarrage); }
  void NoterArret() { JournaliserSiPossible(CategorieJournalEtat, StatutJournalInformation, ServeurDemo_RS_JournalArret); }

  // Milliseconds of a monotonic clock; tests replace it.
  std::function<int64_t()> Horloge;
  // Whether the TCP listening started, as the console reads it.
  bool EcouteTCPActive = false;
  std::string ErreurEcouteTCP;
  // The user base answers "not ready" for AMs milliseconds from now (the start).
  void DefinirAttenteUtilisateurs(int32_t AMs) { FFinAttenteUtilisateurs = Horloge() + AMs; }
  // The special-hosting unlock mode: a console may then ask the password-less login of a hosted
  // server.
  bool Hebergement = false;
  // The name of this machine, the workstation of the consoles of the local socket.
  const std::string& NomPosteLocal();

  // The login exchanges.
  struct TEchangeLogin
  {
    int64_t Utilisateur = -1;  // index in the state's users, -1 when none identified
    bool Authentifie = false;
    bool Automatique = false;
    bool Heberge = false;
    uint32_t IdentUtilisateur = 0;
  };
  std::vector<uint8_t> NouvelEchange(const TEchangeLogin& AEchange);
  TEchangeLogin* Echange(const std::vector<uint8_t>& AOpaque);
  void OublierEchange(const std::vector<uint8_t>& AOpaque);
  bool LoginsBloques();
  void NoterEchec();
  void NoterReussite() { FEchecs = 0; }
  void LeverBlocageLogins()
  {
    FEchecs = 0;
    FFinBlocage = 0;
  }
  // The TCP workstations seen, their suspensions and the saturations.
  TSecuriteTcpServeurDemo SecuriteTcp;
  bool BaseUtilisateursPrete() { return Horloge() >= FFinAttenteUtilisateurs; }

  // The sessions. OuvrirSession writes the login's event first (raising when it cannot), then the
  // session replaces any other of the same caller and the other consoles are told.
  void OuvrirSession(TSessionDemo ASession, const std::string& AEvenement);
  // Ends the caller's session; with an event, written first (raising when it cannot).
  void FermerSession(const TGUID& AAppelant, const std::string& AEvenement);
  // A session without event, as a test or a fuzzer makes it (the caller counts as logged in).
  void NoterConnexion(const TGUID& AAppelant, bool APremierAdministrateurPermis);
  void OublierConnexion(const TGUID& AAppelant);
  const TSessionDemo* Session(const TGUID& AAppelant) const;
  TSessionDemo* Session(const TGUID& AAppelant);
  const TSessionDemo* SessionDIdentifiant(const TGUID& AIdSession) const;
  std::vector<const TSessionDemo*> Sessions() const;
  bool EstConnecte(const TGUID& AAppelant) const { return FSessions.count(AAppelant) != 0; }
  bool PeutCreerPremierAdministrateur(const TGUID& AAppelant) const
  {
    const TSessionDemo* S = Session(AAppelant);
    return S && S->PremierAdministrateurPermis;
  }
  // A peer of AInterlocuteur went (its channel closed): its session ends.
  void TraiterDepartPair(TInterlocuteur* AInterlocuteur, const TGUID& AIdPair);
  // After the answer of call ANumero has left on ACanal, that channel is closed (a console that
  // disconnected its own session gets its answer first).
  void FermerCanalApresReponse(uint64_t ACanal, int32_t ANumero, const IPtr<IIntermediaireCommunication>& AIntermediaire);
  // The channel events that the end points report.
  void TraiterEnvoiTermine(uint64_t ACanal, int32_t ANumero);
  // The sessions opened over that channel of AInterlocuteur's end point end with it.
  void TraiterFermetureCanal(uint64_t ACanal, TInterlocuteur* AInterlocuteur = nullptr);
  // AAction runs once the answer of call ANumero has left on ACanal, or its channel closed (at
  // once for a caller of the same process, ACanal 0).
  void ApresReponse(uint64_t ACanal, int32_t ANumero, std::function<void()> AAction);
  // The server is asked to stop, after the answer: ArretDemande becomes true and the program
  // ends as it does on a signal.
  void ArreterApresReponse(uint64_t ACanal, int32_t ANumero)
  {
    ApresReponse(ACanal, ANumero, [this] { ArretDemande = true; });
  }
  bool ArretDemande = false;
  // Another base went into service: the program closes every connection as a restart does.
  bool RedemarrageDemande = false;
  // The TCP listening settings changed: the program moves its listening (after the answer, so
  // that a caller over TCP gets it before its channel goes).
  bool DeplacementEcouteDemande = false;
  // The discovery settings changed: the program starts its UDP answerer again (or stops it).
  bool DeplacementUdpDemande = false;
  // Why the discovery answerer could not start; empty when it runs or is off.
  std::string ErreurEcouteUDP;
  // The remote administration settings changed: the program listens again on its port (or stops).
  bool DeplacementAdministrationDemande = false;
  // Why the remote administration could not listen; empty when it does or is off.
  std::string ErreurAdministrationDistance;

  // The fault of the data folder's document that applies to this call; nil when none.
  const TPanneServeurDemo* PanneDe(const TGUID& AService, int32_t AMethode, bool ASocketLocale);

  // The dynamic options in force: the saved sets at start-up, then what the console last sent.
  // The demonstration's own stream, when nothing was saved, is built at the first call (it takes
  // longer than the rest of the start until the server listens).
  const std::string& OptionsDynamiquesAppliquees();
  void DefinirOptionsDynamiquesAppliquees(std::string AFlux) { FOptionsDynamiquesAppliquees = std::move(AFlux); }

  class TAbonnePairs;

private:
  void PrevenirSessions(const TSessionDemo& ASession, const TGUID& AAppelantExclu);
  // The session of a console whose channel went, with the journal's line.
  void TerminerSessionPerdue(const TGUID& AAppelant);

  std::string FDossier;
  // Before the state: its construction sets it.
  bool FEtatAEcrire = false;
  bool FEcrituresDifferees = false;
  TEtatServeurDemo FEtat;
  std::unique_ptr<TJournalServeurDemo> FJournal;
  std::optional<std::string> FOptionsDynamiquesAppliquees;
  std::map<std::vector<uint8_t>, TEchangeLogin> FEchanges;
  std::vector<std::vector<uint8_t>> FOrdreEchanges;
  int32_t FEchecs = 0;
  int64_t FFinBlocage = 0;
  int64_t FFinAttenteUtilisateurs = 0;
  std::map<TGUID, TSessionDemo> FSessions;
  std::string FNomPosteLocal;
  struct TFermetureDifferee
  {
    int32_t Numero = 0;
    IPtr<IIntermediaireCommunication> Intermediaire;
  };
  std::map<uint64_t, TFermetureDifferee> FFermeturesDifferees;
  struct TActionApresReponse
  {
    uint64_t Canal = 0;
    int32_t Numero = 0;
    std::function<void()> Action;
  };
  std::vector<TActionApresReponse> FActionsApresReponse;
  void ExecuterApresReponse(uint64_t ACanal, const int32_t* ANumero);
  TPannesDossierServeurDemo FPannes;
  std::vector<IPtr<TAbonnePairs>> FAbonnes;
};

// Where a base of the state lies: its file, under the folder's Bases/ when relative.
std::string CheminBaseServeurDemo(const std::string& ADossier, const TBaseDemo& ABase);
// A Windows share ("//host/share", "\\\\host\\share") or a folder of a network file system.
bool CheminSurDisqueReseau(const std::string& AChemin);

// The bytes of a successful authentication's answer before they are enciphered, as the
// console reads them back (LireReponseAuthentification).
std::vector<uint8_t> EcrireReponseAuthentification(const TypeReponseAuthentificationASUtilisateur& AReponse);
// The token that a login gives: the 16 bytes of the session identifier.
TypeJetonLogin JetonDeSession(const TGUID& AIdSession);
// The rows of the connected-users list for the kinds of session asked: the stored rows, then
// the consoles' sessions.
TAffUtilisateurConnecteDynArray LignesUtilisateursConnectes(const TEtatServeurDemo& AEtat,
                                                            const std::vector<const TSessionDemo*>& ASessions,
                                                            TypeFiltresAffSession AFiltres, TDateTime AMaintenant);
TAffUtilisateurConnecteDynArray LignesUtilisateursConnectes(const TEtatServeurDemo& AEtat, TypeFiltresAffSession AFiltres,
                                                            TDateTime AMaintenant);
