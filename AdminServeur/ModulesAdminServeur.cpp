#include "AdminServeur/ModulesAdminServeur.h"

#include "AdminServeur/Application/ModulesApplication.h"
#include "AdminServeur/Machine/ModulesMachine.h"
#include "AdminServeur/Serveurs/ModulesServeurs.h"
#include "CommunProduits/ModulesCommunProduits.h"

std::vector<TListeModules> ModulesAdminServeur()
{
  // In the order of the subsystems, one list a line.
  return {
    ModulesServeurs(),
    ModulesApplication(),
    ModulesMachine(),
  };
}

std::vector<TListeModules> ModulesCommunProduitsEtAdminServeurSansFenetres()
{
  std::vector<TListeModules> LListes = ModulesCommunProduitsSansFenetres();
  for (TListeModules LListe : ModulesAdminServeur())
    LListes.push_back(LListe);
  return LListes;
}
