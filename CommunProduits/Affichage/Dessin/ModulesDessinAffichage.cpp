#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"

namespace
{
const TModule GModules[] = {
  {"DessinTexte", &CreerBitmapMesureEncre, &LibererBitmapMesureEncre},
};
}  // namespace

TListeModules ModulesDessinAffichage()
{
  return GModules;
}
