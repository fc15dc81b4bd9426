#include "CommunProduits/ModulesCommunProduits.h"

#include "CommunProduits/Fondation/ModulesFondation.h"
#include "CommunProduits/Securite/ModulesSecurite.h"
#include "CommunProduits/Xi/ModulesXi.h"

std::vector<TListeModules> ModulesCommunProduits()
{
  return {ModulesFondation(), ModulesSecurite(), ModulesXi()};
}
