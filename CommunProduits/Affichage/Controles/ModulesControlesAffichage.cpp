#include "CommunProduits/Affichage/Controles/ModulesControlesAffichage.h"

#include "CommunProduits/Affichage/Controles/VnHintCommun.h"

namespace
{
const TModule GModules[] = {
  {"VnHintCommun", &InstallerAfficheurBulles, &RetirerAfficheurBulles},
};
}  // namespace

TListeModules ModulesControlesAffichage() { return GModules; }
