#pragma once
// The machine's services: programs registered under a name that run detached from any
// session and are started, stopped and asked about by name. The table of services is one text
// file of the machine, read and written under a lock file, written beside itself and renamed;
// a started service has a pid file beside the table holding its process identifier and its
// start time, so that a recycled process identifier is never taken for the service.
//
// Every call answers the platform's codes: 0, 2 (executable missing), 5 (the table cannot be
// read or written by this process), 13 (the table is damaged: it is never rewritten then),
// 87 (invalid argument), 123 (invalid service name), 1056 (already running), 1058 (disabled),
// 1060 (no such service), 1061 (the service cannot take a control now), 1062 (not running),
// 1073 (already exists).
//
//   TypeEntreeService LEntree{"ServeurKIRO", "Serveur KIRO", "", "/opt/brevane/serveur", {"-service"}};
//   if (uint32_t LCode = TGestionnaireServices::Creer(LEntree)) ...
//   TGestionnaireServices::Demarrer("ServeurKIRO");
//   if (TGestionnaireServices::Etat("ServeurKIRO") == CEtatServiceDemarre) ...

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/ResultatLecture.h"

inline constexpr uint32_t CServicesSucces = 0;
inline constexpr uint32_t CServicesExecutableIntrouvable = 2;
inline constexpr uint32_t CServicesAccesRefuse = 5;
inline constexpr uint32_t CServicesDonneesInvalides = 13;
inline constexpr uint32_t CServicesParametreIncorrect = 87;
inline constexpr uint32_t CServicesNomInvalide = 123;
inline constexpr uint32_t CServicesDejaDemarre = 1056;
inline constexpr uint32_t CServicesDesactive = 1058;
inline constexpr uint32_t CServicesIntrouvable = 1060;
inline constexpr uint32_t CServicesControleImpossible = 1061;
inline constexpr uint32_t CServicesNonDemarre = 1062;
inline constexpr uint32_t CServicesDejaExistant = 1073;

// States as the platform numbers them; 0 when the service cannot be opened (not installed).
inline constexpr uint32_t CEtatServiceInconnu = 0;
inline constexpr uint32_t CEtatServiceArrete = 1;
inline constexpr uint32_t CEtatServiceDemarrageEnCours = 2;
inline constexpr uint32_t CEtatServiceArretEnCours = 3;
inline constexpr uint32_t CEtatServiceDemarre = 4;

// Start kinds as the platform numbers them.
inline constexpr uint32_t CDemarrageServiceAutomatique = 2;
inline constexpr uint32_t CDemarrageServiceManuel = 3;
inline constexpr uint32_t CDemarrageServiceDesactive = 4;

struct TypeEntreeService
{
  // Letters, digits, "_", "-" and "." only: it names the pid file.
  std::string Nom;
  std::string Libelle;
  std::string Description;
  // Absolute path of the program; it is run with Arguments, never through a shell.
  std::string Executable;
  std::vector<std::string> Arguments;
  uint32_t TypeDemarrage = CDemarrageServiceManuel;
  // Names of the services this one needs (valid names, as Nom).
  std::vector<std::string> Dependances{};
  // The account it runs under; empty: the machine's own. Its password is never stored here.
  std::string Compte{};
  bool DebutDiffere = false;
  // Restarts after a failure: delays in ms, the count of failures cleared after
  // DelaiRemiseAZero seconds without one.
  uint32_t DelaiRemiseAZero = 0;
  std::vector<uint32_t> DelaisRedemarrage{};
  // The command line as it was registered (the program quoted, then its arguments); empty:
  // made from Executable and Arguments.
  std::string LigneDeCommande{};
};

// What a started service says of itself, in the file that the variable CVariableFichierStatutService
// names in its environment (beside its pid file, removed at each start): its state, the exit code
// of its own when it ends (1000 being updated, 1001 too many instances, 1002 the same command
// line already served: no exit status of the machine holds these), and while pending its check
// point and wait hint. One line of four decimal numbers.
inline constexpr const char* CVariableFichierStatutService = "VN_FICHIER_STATUT_SERVICE";
struct TypeStatutEcritService
{
  uint32_t Etat = 0;
  uint32_t CodeSortieSpecifique = 0;
  uint32_t PointControle = 0;
  uint32_t IndicationAttente = 0;
};
std::string TexteStatutEcritService(const TypeStatutEcritService& AStatut);
// False for anything but the one line.
bool LireStatutEcritService(std::string_view ATexte, TypeStatutEcritService& AStatut);

// The registered command line of an entry: LigneDeCommande, or the quoted program and its arguments.
std::string LigneDeCommandeService(const TypeEntreeService& AEntree);
// The words of a command line: blanks separate them, double quotes hold blanks.
std::vector<std::string> MotsLigneDeCommande(std::string_view ALigne);
// What went wrong, for a code of the calls below.
std::string TexteCodeServices(uint32_t ACode);

class TGestionnaireServices
{
public:
  // The folder of the table and the pid files: "services" in the machine folder unless a test gives another
  // (GestionnaireServicesEssais.h).
  static std::string Dossier();

  static uint32_t Creer(const TypeEntreeService& AEntree);
  // Replaces the entry of the same name (1060 when there is none).
  static uint32_t Modifier(const TypeEntreeService& AEntree);
  // A running service is stopped first, so that no program is left running unnamed.
  static uint32_t Supprimer(std::string_view ANom);
  static uint32_t Lire(std::string_view ANom, TypeEntreeService& AEntree);
  // The services in the order they were created.
  static uint32_t Enumerer(std::vector<TypeEntreeService>& AEntrees);

  // Starts the program in a session of its own and writes its pid file; the program finds in
  // its environment where to write its status.
  static uint32_t Demarrer(std::string_view ANom);
  // Asks the program to end (SIGTERM); the service then reports "stop pending" until it has.
  static uint32_t Arreter(std::string_view ANom);
  // CEtatServiceInconnu for a service that is not installed.
  static uint32_t Etat(std::string_view ANom);
  // The process identifier of a running service, 0 otherwise.
  static int32_t Pid(std::string_view ANom);
  // What the service last wrote of itself since it was started; false when nothing readable.
  static bool StatutEcrit(std::string_view ANom, TypeStatutEcritService& AStatut);

  static bool NomValide(std::string_view ANom);
};

// A table of services that cannot be read: its message names the line at fault.
VN_DECLARER_EXCEPTION(ETableServicesInvalide, Exception);

VN_RESOURCESTRING(Services_RS_EnteteInconnu,
                  "Le fichier des services n'est pas une table de services : son en-tête est absent ou inconnu.");
VN_RESOURCESTRING(Services_RS_FichierTronque_D, "Le fichier des services est tronqué (ligne %d).");
VN_RESOURCESTRING(Services_RS_LigneMalFormee_D, "Le fichier des services est mal formé (ligne %d).");
VN_RESOURCESTRING(Services_RS_EntreeInvalide_DS, "Le fichier des services est mal formé (ligne %d) : le service « %s » n'est pas valide.");
VN_RESOURCESTRING(Services_RS_CodeInconnu_D, "Erreur %d du gestionnaire des services.");
VN_RESOURCESTRING(Services_RS_CodeExecutableIntrouvable, "Le programme du service est introuvable.");
VN_RESOURCESTRING(Services_RS_CodeAccesRefuse, "Accès refusé.");
VN_RESOURCESTRING(Services_RS_CodeDonneesInvalides, "Le fichier des services est endommagé.");
VN_RESOURCESTRING(Services_RS_CodeParametreIncorrect, "Paramètre incorrect.");
VN_RESOURCESTRING(Services_RS_CodeNomInvalide, "Le nom du service n'est pas valide.");
VN_RESOURCESTRING(Services_RS_CodeDejaDemarre, "Le service est déjà démarré.");
VN_RESOURCESTRING(Services_RS_CodeDesactive, "Le service est désactivé.");
VN_RESOURCESTRING(Services_RS_CodeIntrouvable, "Le service n'existe pas.");
VN_RESOURCESTRING(Services_RS_CodeControleImpossible, "Le service ne peut pas recevoir de commande maintenant.");
VN_RESOURCESTRING(Services_RS_CodeNonDemarre, "Le service n'est pas démarré.");
VN_RESOURCESTRING(Services_RS_CodeDejaExistant, "Le service existe déjà.");
VN_RESOURCESTRING(Services_RS_EntreeEnDouble_DS, "Le fichier des services est mal formé (ligne %d) : le service « %s » y figure déjà.");

// The table's text form (exposed for its fuzz target and tests).
std::string EcrireTableServices(const std::vector<TypeEntreeService>& AEntrees);
TResultatLecture<std::vector<TypeEntreeService>> LireTableServices(std::string_view ATexte);
