#pragma once
// The folders where the programs keep their files, derived in this one place: the machine's
// data folder, the user's configuration and data folders (the XDG rules), and the user's
// runtime folder, where the sockets and locks of a session live.
//
//   std::string LRuche = DossierMachine() + "/Registre/HKEY_LOCAL_MACHINE.xml";
//   std::string LTubes = DossierExecutionUtilisateur();   // private to the user, or refused
//
// Tests and users without root rights point VN_DOSSIER_MACHINE at a folder of their own (and
// XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR for the user's side).

#include <sys/types.h>

#include <string>

#include "Plateforme/Systeme/Exception.h"

// Environment variable naming the machine folder.
inline constexpr const char* VariableDossierMachine = "VN_DOSSIER_MACHINE";

VN_DECLARER_EXCEPTION(EDossierPriveRefuse, Exception);

VN_RESOURCESTRING(DossiersSysteme_RS_PasUnDossier_S, "Le dossier d'exécution « %s » n'est pas un dossier.");
VN_RESOURCESTRING(DossiersSysteme_RS_AutreProprietaire_S, "Le dossier d'exécution « %s » n'appartient pas à l'utilisateur courant.");
VN_RESOURCESTRING(DossiersSysteme_RS_AccessibleAutres_S,
                  "Le dossier d'exécution « %s » est accessible à d'autres utilisateurs que son propriétaire.");
VN_RESOURCESTRING(DossiersSysteme_RS_CreationImpossible_SS, "Impossible de créer le dossier d'exécution « %s » : %s");

// The running program's full path (/proc/self/exe); raises the system error when it cannot be read.
std::string CheminProgrammeCourant();

// The machine folder: VN_DOSSIER_MACHINE when set, else /var/lib/varneth; without final "/".
std::string DossierMachine();
// The user's configuration folder of the maker: $XDG_CONFIG_HOME (else ~/.config) + "/varneth".
std::string DossierConfigurationUtilisateur();
// The user's data folder: $XDG_DATA_HOME, else ~/.local/share; without final "/".
std::string DossierDonneesUtilisateur();
// The user's runtime folder, without final "/": $XDG_RUNTIME_DIR (made 0700 when missing) when
// it is a folder of the user that nobody else may enter, else <temporary folder>/varneth-<uid>,
// made 0700 when missing. That one raises EDossierPriveRefuse when it is a link or not a folder,
// belongs to someone else or lets others in, and EOSError when it cannot be made.
std::string DossierExecutionUtilisateur();

// Makes a folder and the parents it lacks, each new one with AMode; 0 or the errno of the
// failure (an existing folder is no failure, an existing file is ENOTDIR).
[[nodiscard]] int CreerDossiers(const std::string& ADossier, mode_t AMode);
