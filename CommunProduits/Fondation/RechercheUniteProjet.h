#pragma once
// The developer check of the control-tree inspector: reads the source index that the build
// writes beside the programs' data (cmake/IndexSources.cmake) to tell whether a module is part of
// the program's sources, where its file is, which files its header and its source include, and
// in which module a class is declared. An installed program has no index: every lookup fails
// with the first text below.
//
//   TSearchPathUses LUnite;
//   if (ChercherUniteDansDpr(UniteDeClasse("TFicheOptions"), LUnite, true))
//     for (const std::string& LChemin : LUnite.UsesInterfaces) ...

#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(RechercheUniteProjet_RS_ProjetIntrouvable, "Le dpr n'est pas à l'endroit attendu");
VN_RESOURCESTRING(RechercheUniteProjet_RS_UniteNonReferencee, "Cette unité n'est pas référencée dans le dpr de cet exécutable");

// Beside the data folder of the build tree: <base>/share/brevane/IndexSources.txt.
inline constexpr const char* NomIndexSources = "IndexSources.txt";

struct TSearchPathUses
{
  std::string FilePath;  // the module's source file, its header when it has none
  std::vector<std::string> UsesInterfaces;  // the header's includes, each group after its "//" comment line
  std::vector<std::string> UsesImplementation;  // and the source's
  std::string ErrorNotFound;  // empty when found, else the reason
};

// True when the module (its path from the source tree's root, without extension) is in the
// index of this program's build tree. The include lists only with AAvecUses.
[[nodiscard]] bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses);
// The same in a given index file.
[[nodiscard]] bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses,
                                        const std::string& ACheminIndex);

// The module that declares the class, empty when the index does not know it (or is absent).
std::string UniteDeClasse(const std::string& AClasse);
std::string UniteDeClasse(const std::string& AClasse, const std::string& ACheminIndex);

// Where this program's index lies (the file may be absent).
std::string CheminIndexSources();
