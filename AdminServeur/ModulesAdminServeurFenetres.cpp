// The lists of the programs with windows (ModulesAdminServeur.h).
#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/ModulesCommunProduits.h"

std::vector<TListeModules> ModulesPlateformeCommunProduitsEtAdminServeur()
{
  std::vector<TListeModules> LListes = ModulesPlateformeEtCommunProduits();
  for (TListeModules LListe : ModulesAdminServeur())
    LListes.push_back(LListe);
  return LListes;
}
