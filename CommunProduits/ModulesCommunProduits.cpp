#include "CommunProduits/ModulesCommunProduits.h"

#include "CommunProduits/Fondation/ModulesFondation.h"

std::vector<TListeModules> ModulesCommunProduits()
{
  return {ModulesFondation()};
}
