#pragma once
// Folder creation and removal, file listing, human-readable sizes, temporary file names, the
// test that a folder can be written to, and the placement store of a few forms.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"

VN_RESOURCESTRING(VnFile_RS_CreationFichierTemporaireImpossible, "Création fichier temporaire impossible");
VN_RESOURCESTRING(VnFile_RS_NiFichierNiDossier, "Le chemin n'est ni un fichier ni un dossier : ");
VN_RESOURCESTRING(VnFile_RS_TailleOctet, "o.");
VN_RESOURCESTRING(VnFile_RS_TailleKiloActet, "Ko");
VN_RESOURCESTRING(VnFile_RS_TailleMegaOctet, "Mo");
VN_RESOURCESTRING(VnFile_RS_TailleGigaOctet, "Go");
VN_RESOURCESTRING(VnFile_RS_TailleTeraOctet, "To");

// False for an empty name; creates the folder and its missing parents; true when afterwards
// something of that name exists. Never raises.
[[nodiscard]] bool CreerDossierSiAbsent(const std::string& ADossier);
// Removes the folder, first everything inside when AAvecContenu (a failure on one entry does
// not stop the others; symbolic links are removed, never followed). True only when the folder
// itself was removed. Raises "Le chemin n'est ni un fichier ni un dossier : " for a device entry.
[[nodiscard]] bool SupprimerDossier(const std::string& ADossier, bool AAvecContenu);
// The names (not paths) of the entries of ADossier matching AMasque ("*" and "?", case
// ignored, "*.*" for every name), in name order; folders only when not AFichiersSeuls, never
// "." and "..".
std::vector<std::string> ListerFichiers(const std::string& ADossier, const std::string& AMasque, bool AFichiersSeuls);
// "0,00o.", "1,50Ko", "121Ko", "1,00To": two decimals below 10, one below 100, none above.
std::string TailleEnChaine(int64_t ATaille);
// Creates, closes and deletes a file of a new GUID name in the folder; true when all of this
// succeeded. Never raises.
bool DossierAccessibleEnEcriture(const std::string& ADossier);
// A free name in ADossier (the user's temporary folder when empty): prefix "_" {GUID} suffix;
// raises "Création fichier temporaire impossible" after five names in a row that exist.
std::string NomFichierTemporaire(const std::string& ADossier, const std::string& APrefixe, const std::string& ASuffixe);
// Same, and creates the empty file (never over an existing one); returns its name.
std::string CreerFichierTemporaire(const std::string& ADossier, const std::string& APrefixe, const std::string& ASuffixe);
// The user's temporary folder, with a trailing "/".
std::string DossierTemporaire();

// The placement of the settings form, the support token list and the print preview: kept only
// when a placement store is installed, and none is in this system, so both return at once.
void SauverPlacementFiche(TObject* AFiche, const std::string& AChemin, const std::string& ASuffixe);
void RestaurerPlacementFiche(TObject* AFiche, const std::string& AChemin, const std::string& ASuffixe, int AMode);
