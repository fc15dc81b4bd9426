#pragma once
// The whole state of the demonstration data server, kept in one settings document of its data
// folder (ServeurDemo.json). Every change is written at once, atomically, so that a stop at any
// moment leaves the previous or the new document, never half of one. The folder also holds the
// sub-folders of the server's files (journal, bases, backups, archives, options), private to
// their owner.
//
//   TEtatServeurDemo LEtat = ChargerOuCreerEtat(LDossier);   // a fresh folder: demonstration state
//   LEtat.Communication.PortTCP = 49351;
//   EnregistrerEtat(LDossier, LEtat);
//
// The document carries the number of its layout ("disposition"); one without it is read as the
// first servers wrote it, whose automatic-exchange key stays unread: that key is a protected
// setting of the machine now (CleEchangeAutomatiqueOffusquee), never a value of the document.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AdminServeur/Serveurs/Type_SecuriteServeurTCP.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/Types_PublicationServeur.h"
#include "CommunProduits/Securite/UtilitaireMotDePasse.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Guid.h"

VN_RESOURCESTRING(EtatServeurDemo_RS_DocumentIllisible_SS, "Le document de paramètres %s est illisible : %s");
VN_RESOURCESTRING(EtatServeurDemo_RS_EnregistrementImpossible_SS, "Impossible d'enregistrer « %s » : %s.");
VN_RESOURCESTRING(EtatServeurDemo_RS_DossierImpossible_SS, "Impossible de créer le dossier « %s » : %s.");
VN_RESOURCESTRING(EtatServeurDemo_RS_Disqueplein, "le disque est plein");
VN_RESOURCESTRING(EtatServeurDemo_RS_AccesRefuse, "l'accès est refusé");
VN_RESOURCESTRING(EtatServeurDemo_RS_LectureSeule, "le support est protégé en écriture");
VN_RESOURCESTRING(EtatServeurDemo_RS_DossierAbsent, "le dossier n'existe pas");
VN_RESOURCESTRING(EtatServeurDemo_RS_PasUnDossier, "un élément du chemin n'est pas un dossier");
VN_RESOURCESTRING(EtatServeurDemo_RS_ErreurSysteme_DS, "erreur système %d (%s)");

// The port a fresh server listens on: one of the product's ports that the console does not keep
// for its own publication.
inline constexpr uint16_t PortTCPServeurDemoParDefaut = 49350;
inline constexpr uint16_t PortUDPServeurDemoParDefaut = 49351;
// The layout of the document this server writes; 1 is the first servers' (no number written).
inline constexpr int32_t DispositionEtatServeurDemo = 2;
// The sub-folders of the data folder, made on the first start.
inline constexpr const char* DossiersServeurDemo[] = {"Bases", "Sauvegardes", "Archives", "Journal", "Options"};

struct TUtilisateurDemo
{
  uint32_t Ident = 0;
  std::string Login;
  std::string Nom;
  std::string Prenom;
  // The password is kept only as its salted digest (64 hexadecimal digits) with its salt.
  std::string Sel;
  std::string EmpreinteMotDePasse;
  bool SuperAdministrateur = false;
};

struct TBaseDemo
{
  std::string Nom;
  std::string Fichier;
};

struct TConnecteDemo
{
  TGUID IdSession{};
  uint32_t IdentUtilisateur = 0;
  TypeGenreApplicationVarne Genre = GAI_Client;
  std::string Poste;
  std::string NomUtilisateur;
  std::string Base;
  std::string Application;
  std::vector<uint8_t> IP;
  TDateTime HeureConnexion = 0;
};

// The password rules: the first super-administrator dialog shows these, and the server checks
// the same.
struct TReglesMotDePasseDemo
{
  int32_t TailleMin = 8;
  TypeOptionsGenerationMotDePasse Options;
};

struct TEtatServeurDemo
{
  std::string NomServeur;
  // The server's description, beside its name in the console's bar and banner.
  std::string Descriptif;
  // Whether the server sends its error reports by itself.
  bool RapportErreurAuto = false;
  std::string Version;
  uint32_t IdentServeur = 0;
  std::vector<TBaseDemo> Bases;
  std::vector<TUtilisateurDemo> Utilisateurs;
  std::vector<TConnecteDemo> Connectes;
  bool ModeExclusif = false;
  TypeParametresConfCommunication Communication;
  bool Publie = false;
  // The name of the local socket, relative to the runtime folder.
  std::string TubeLocal;
  TReglesMotDePasseDemo ReglesMotDePasse;
  // Minutes during which logins are refused after three failures in a row.
  int32_t MinutesBlocage = 1;
  // The TCP security layer.
  int32_t NiveauSecurite = 1;
  bool PasDeBlackListage = false;
  bool BlackListageMachine = false;
  bool FiltrageDesApplications = false;
  bool GererParInterdiction = false;
  uint32_t InterdictionApplication = 0;
  TypeBlocsIpBlacklistage BlocsBlacklistage;
  // The addresses of the workstations put on the blacklist.
  std::vector<std::vector<uint8_t>> PostesBlacklistes;
  // The option sets that the console asked to save ("root" with one "optionsdyn" per set, by
  // its "nom"); empty: none saved. They are the options applied at start-up.
  std::string OptionsDynamiques;

  const TUtilisateurDemo* UtilisateurDeLogin(const std::string& ALogin) const;
};

std::string CheminDocumentEtat(const std::string& ADossier);
// A new state with one database and a few connected users; no user account: the first
// console to connect creates the super-administrator.
TEtatServeurDemo EtatDemonstration();
// Raises Exception with EtatServeurDemo_RS_DocumentIllisible_SS when the document is unreadable.
TEtatServeurDemo LireEtat(const std::string& AChemin);
// The same from the document's bytes, AChemin naming it in the message.
TEtatServeurDemo LireEtatOctets(const std::vector<uint8_t>& AOctets, const std::string& AChemin);
// The document's text, as it is written.
std::string EtatEnTexte(const TEtatServeurDemo& AEtat);
// Creates the folder when needed; a failure raises EtatServeurDemo_RS_EnregistrementImpossible_SS.
void EnregistrerEtat(const std::string& ADossier, const TEtatServeurDemo& AEtat);
// Reads the folder's document, or makes the demonstration state when it has none; AAjuster then
// changes it (true: it changed something). The document is written, once, when the state is new
// or changed: a server's first start writes its folder once, with its settings in.
TEtatServeurDemo ChargerOuCreerEtat(const std::string& ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster = {});
// The same without writing: AAEcrire tells whether the document is to be written.
TEtatServeurDemo ChargerOuPreparerEtat(const std::string& ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster, bool& AAEcrire);

// The data folder and its sub-folders, mode 0700 when they are made; raises
// EtatServeurDemo_RS_DossierImpossible_SS.
void CreerDossiersServeurDemo(const std::string& ADossier);
// Writes one file of the data folder atomically, readable by its owner only. A failure raises an
// EExceptionSerialisable, as a console reads it: EtatServeurDemo_RS_EnregistrementImpossible_SS
// with ANom and the reason; the file is left as it was.
void EcrireFichierServeurDemo(const std::string& AChemin, const std::string& ANom, std::string_view AOctets);
// The reason of a failed file operation, in French, as the refusals give it.
std::string RaisonErreurFichier(int AErreur);

// Both ends of the same length (IPv4 or IPv6), in order, and a prefix within the address.
bool BlocIpValide(const TypeBlocIp& ABloc);

// Instants of the state, as the connected-users list carries them.
TDateTime MaintenantDateHeure();
