#pragma once
// The developer check of the control-tree inspector: finds the project file of the running
// executable in the source tree (beside it or in a parent folder), tells whether a source unit
// is part of the project and where, and which project units its two import lists name.
//
//   TSearchPathUses LUnite;
//   if (ChercherUniteDansDpr("FicheOptions", LUnite, true))
//     for (const std::string& LChemin : LUnite.UsesInterfaces) ...

#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(RechercheUniteProjet_RS_ProjetIntrouvable, "Le dpr n'est pas à l'endroit attendu");
VN_RESOURCESTRING(RechercheUniteProjet_RS_UniteNonReferencee, "Cette unité n'est pas référencée dans le dpr de cet exécutable");

// The forms of the source tree that the check reads.
inline constexpr const char* ExtensionFichierProjet = ".dpr";
inline constexpr const char* ExtensionFichierSource = ".pas";
inline constexpr const char* MotCleListeImports = "uses";

struct TSearchPathUses
{
  std::string FilePath;  // as written in the project file
  std::vector<std::string> UsesInterfaces;  // paths of the first import list's units
  std::vector<std::string> UsesImplementation;  // and of the second's
  std::string ErrorNotFound;  // empty when found, else the reason
};

// True when the unit is named in the project file of the running executable. With
// AAvecUses, a unit whose path could not be read raises the file error (EFOpenError).
[[nodiscard]] bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses);
// The same for a given executable.
[[nodiscard]] bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses,
                                        const std::string& ACheminExecutable);

// One line matches when the pattern (upper case) is in it after its second character, just
// after an apostrophe or a folder separator; APath is then the line's path from its drive or
// root to the end of its first source extension (empty when either is missing).
[[nodiscard]] bool ChercherUniteDansListe(const std::vector<std::string>& ALignes, const std::string& AMotif, std::string& AChemin);
