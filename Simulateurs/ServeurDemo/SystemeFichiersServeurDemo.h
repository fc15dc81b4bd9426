#pragma once
// The demonstration server's file system as the console's remote choosers browse it: a folder of
// the data folder (SystemeFichiers) shown as the server's one local disk "C:\", and the shares
// the server remembers, each a folder of its own below it (the first start remembers one). Paths
// travel as the product's servers write them (backslashes, a drive or \\serveur\partage first);
// a path that would leave the served folders (a ".." step, a link, a character no folder name
// may hold) is refused with CheminRefuse, never followed.
//
//   ServirSystemeFichiers(LServeur, LInterlocuteur);   // from TServeurDemo::Servir

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_CheminRefuse_S,
                  "Le chemin « %s » sort des dossiers que le serveur de démonstration met à disposition : il est refusé.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_CheminInconnu_S, "Le chemin « %s » n'existe pas sur le serveur.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_NomDossierInvalide_S, "« %s » n'est pas un nom de dossier valide.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_DossierExistant_S, "Le dossier « %s » existe déjà.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_PartageInvalide_S, "« %s » n'est pas un partage valide (\\\\serveur\\partage).");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_FichierTropGrand_S, "Le fichier « %s » est trop volumineux pour être transmis.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_EchecSysteme_SD, "L'opération sur « %s » a échoué (erreur système %d).");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_EchecInterne_D, "L'opération a échoué sur le serveur (erreur système %d).");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_NomDisque, "Disque local (C:)");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_JournalDossierCree_S, "Le dossier « %s » a été créé.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_JournalDossierRenomme_SS, "Le dossier « %s » a été renommé en « %s ».");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_JournalPartageDeclare_S, "Le partage « %s » a été déclaré.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_JournalPartageRetire_S, "La déclaration du partage « %s » a été retirée.");
VN_RESOURCESTRING(SystemeFichiersServeurDemo_RS_JournalFichierEcrit_S, "Le fichier « %s » a été enregistré.");

inline constexpr const char* DossierSystemeFichiersDemo = "SystemeFichiers";
inline constexpr const char* NomFichierPartagesDemo = "PartagesMemorises.txt";
inline constexpr const char* CategorieJournalFichiers = "FICHIERS";
inline constexpr const char* DisqueDemo = "C:\\";
// The largest file read or written in one call.
inline constexpr int64_t TailleMaxFichierDemo = 64ll * 1024 * 1024;

// A server path taken apart: its root ("C:" or "\\serveur\partage" as remembered) and the folder
// names below it. Refuse is set for a path that must never be followed; Inconnu for a path whose
// root the server does not have (another drive, an undeclared share).
struct TCheminServeurDemo
{
  bool Refuse = false;
  bool Inconnu = false;
  // -1 for the disk, else the index of the share in the list given.
  int32_t Partage = -1;
  std::vector<std::string> Noms;
};

// Whether a folder or file name may be created: not empty, not "." or "..", no longer than
// NAME_MAX bytes, no control character and none of \ / : * ? " < > |.
bool NomValideServeurDemo(const std::string& ANom);
// Whether AChemin is exactly \\serveur\partage, both names valid.
bool PartageValideServeurDemo(const std::string& AChemin);
// Takes AChemin apart against the remembered shares (compared without case). Backslash and slash
// both separate; empty and "." steps are skipped.
TCheminServeurDemo AnalyserCheminServeurDemo(const std::string& AChemin, const std::vector<std::string>& APartages);
// The local path of an accepted path below ARacine (the served folder): the disk is ARacine/C, the
// share i ARacine/Partages/<i's server>/<i's share>. Raises the refusal when a step met on the
// disk is a link, or a name or the path is too long for the system. Never a path outside ARacine.
std::string CheminLocalServeurDemo(const std::string& ARacine, const TCheminServeurDemo& AChemin,
                                   const std::vector<std::string>& APartages);

class TServeurDemo;
// Registers IServiceSystemeFichiersADistance into the interlocutor's registry. Weak: the
// interlocutor must not outlive the server.
void ServirSystemeFichiers(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
