#include "CommunProduits/Affichage/Fiches/ModulesFichesAffichage.h"

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"

namespace
{
const TModule GModules[] = {
  {"FenetreMenuSurgissant", &InstallerAfficheurMenusSurgissants, &RetirerAfficheurMenusSurgissants},
};
}  // namespace

TListeModules ModulesFichesAffichage() { return GModules; }
