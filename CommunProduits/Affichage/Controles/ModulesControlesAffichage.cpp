/*
 * Gives the program a static table of modules, each a name with its install and remove functions,
 * the hint displayer coming first.
 */
#include "CommunProduits/Affichage/Controles/ModulesControlesAffichage.h"

#include "CommunProduits/Affichage/Controles/FabriqueBoitesFiches.h"
#include "CommunProduits/Affichage/Controles/VnHintCommun.h"

namespace
{
const TModule GModules[] = {
  {"VnHintCommun", &InstallerAfficheurBulles, &RetirerAfficheurBulles},
  {"FabriqueBoitesFiches", &InstallerFabriqueBoitesFiches, &RetirerFabriqueBoitesFiches},
};
}  // namespace

TListeModules ModulesControlesAffichage() { return GModules; }
