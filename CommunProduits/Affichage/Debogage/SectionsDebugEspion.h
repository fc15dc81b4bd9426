#pragma once
// The pieces of the inspector's debug panel that need no window: the efficiency table of the
// controls under a container, the groups of a module's include list as its drop-down shows them,
// and the search of the file that defines a class's constructor.
//
//   (void)LVue->AjouterHTML(TableEfficience(LPanneau));
//   for (const TypeGroupeUses& g : GrouperUses(LUnite.UsesInterfaces)) ...
//   if (DefinitConstructeur(LChemin, "TFicheOptions")) ...

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

class TControl;
class TWinControl;

VN_RESOURCESTRING(SectionsDebug_RS_SansCommentaires, "// Pas de commentaires");
VN_RESOURCESTRING(SectionsDebug_RS_Agrandir, "Agrandir pour voir l'image");

// The instances of one class under the inspected container.
struct TypeInfoCtrl
{
  int32_t Visibles = 0;
  int32_t Invisibles = 0;
};

// "." without instance; else the share of visible ones "E%", in orange under 50 %, red under 30 %.
std::string FormaterEfficience(int32_t AVisibles, int32_t AInvisibles);
// The counts per class name of every descendant (not the container itself), visible when it and
// every parent up to the top are.
std::map<std::string, TypeInfoCtrl> CompterDescendants(const TWinControl* AConteneur);
// The table of those counts with a row of totals; empty when nothing was counted.
std::string TableEfficience(const TWinControl* AConteneur);

// A group of the include drop-down: its "//" comment line and the files after it.
struct TypeGroupeUses
{
  std::string Commentaire;
  std::vector<std::string> Fichiers;
};
// The files before any comment go into a group "// Pas de commentaires" made first.
std::vector<TypeGroupeUses> GrouperUses(const std::vector<std::string>& AEntrees);

// The platform's and the bundled libraries' folders, and the build's: their files are not the
// program's own, so the constructor search passes them by.
bool DansDossierExclu(const std::string& AChemin);
// True when the file exists, lies outside the excluded folders and has a line that defines the
// class's constructor ("TClasse::TClasse(", case-sensitive).
bool DefinitConstructeur(const std::string& AChemin, const std::string& AClasse);
// Where a module's entry may hold the definitions: the file, then for a header its source.
std::vector<std::string> FichiersCandidats(const std::string& AChemin);
