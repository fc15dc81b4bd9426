#include "CommunProduits/ModulesCommunProduits.h"

#include "CommunProduits/Fondation/ModulesFondation.h"
#include "CommunProduits/Securite/ModulesSecurite.h"
#include "CommunProduits/Serialisation/ModulesSerialisation.h"
#include "CommunProduits/Serialisation/ModulesServicesApplication.h"

std::vector<TListeModules> ModulesCommunProduits()
{
  return {ModulesFondation(), ModulesSerialisation(), ModulesSecurite(), ModulesServicesApplication()};
}
