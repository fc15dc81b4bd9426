#pragma once
// Path helpers and the folder of the program. Paths of this machine use "/"; a path that names
// a Windows drive or share ("C:\..." or "\\server\share\...") is a folder of a server and
// keeps its own form: absolute, "\" between names, names compared without regard to case.
//
//   CheminAbsolu(GetDossierBin(1), "Journaux/j.xml", false);
//   DossierBinPlateforme("icu", 1);

#include <string>
#include <string_view>

// APath unchanged when ABase is empty or when APath is absolute; else ABase + "/" + APath (one
// separator). With ADevelopper the result is made absolute from the current folder and its
// "." and ".." segments are resolved, the way the platform does it, without touching the disk.
std::string CheminAbsolu(std::string_view ABase, std::string_view AChemin, bool ADevelopper);
bool EstCheminAbsolu(std::string_view AChemin);
// The deepest folder that holds both paths, with its final "/"; empty when they share none.
std::string DossierCommun(std::string_view AA, std::string_view AB);
// Replaces every %NAME% of a defined environment variable by its value; the others stay.
std::string DevelopperVariablesEnvironnement(std::string_view ATexte);

// The folder of the program, and the platform and configuration parts of a development layout
// (".../bin/<configuration>/win64/").
struct TypeNomEtPlateformeDossierBin
{
  std::string Nom;  // with its final "/"
  std::string Plateforme;  // "win64" or empty
  std::string Configuration;  // e.g. "Release", or empty

  // Fills the record once (while Nom is empty): kind 1 the main program, kind 0 the module
  // that holds this code (the same program here).
  static void Init(TypeNomEtPlateformeDossierBin& ARecord, int AGenre);
  // ANom is the program's folder: the development layout is recognised from it.
  static void InitDepuisDossier(TypeNomEtPlateformeDossierBin& ARecord, std::string_view ADossier);
};

TypeNomEtPlateformeDossierBin GetNomEtPlateformeDossierBin(int AGenre);
std::string GetDossierBin(int AGenre);
// The program folder, then ASousDossier + "/" and the platform + "/" when not empty.
std::string DossierBinPlateforme(std::string_view ASousDossier, int AGenre);
// Module shut-down: forgets the cached records.
void FinaliserDossiersBin();
