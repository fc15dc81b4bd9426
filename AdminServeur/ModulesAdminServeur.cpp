#include "AdminServeur/ModulesAdminServeur.h"

#include "AdminServeur/Application/ModulesApplication.h"
#include "AdminServeur/Serveurs/ModulesServeurs.h"
#include "CommunProduits/ModulesCommunProduits.h"

std::vector<TListeModules> ModulesAdminServeur()
{
  // In the order of the subsystems, one list a line.
  return {
    ModulesServeurs(),
    ModulesApplication(),
  };
}

std::vector<TListeModules> ModulesPlateformeCommunProduitsEtAdminServeur()
{
  std::vector<TListeModules> LListes = ModulesPlateformeEtCommunProduits();
  for (TListeModules LListe : ModulesAdminServeur())
    LListes.push_back(LListe);
  return LListes;
}
