/*
 * Holds a constant table of two modules, each a name with its install and removal functions, and
 * hands it out as a list.
 */
#include "CommunProduits/Affichage/Fiches/ModulesFichesAffichage.h"

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"

namespace
{
const TModule GModules[] = {
  {"FenetreMenuSurgissant", &InstallerAfficheurMenusSurgissants, &RetirerAfficheurMenusSurgissants},
  {"VnFlatBoutonImage", &InstallerEnregistrementCurseurs, &RetirerEnregistrementCurseurs},
};
}  // namespace

TListeModules ModulesFichesAffichage() { return GModules; }
