#include "CommunProduits/ModulesCommunProduits.h"

#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"
#include "CommunProduits/Fondation/ModulesFondation.h"
#include "CommunProduits/Securite/ModulesSecurite.h"

std::vector<TListeModules> ModulesCommunProduits()
{
  return {ModulesFondation(), ModulesSecurite(), ModulesDessinAffichage()};
}
