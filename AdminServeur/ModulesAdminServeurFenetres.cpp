// The lists of the programs with windows (ModulesAdminServeur.h).
#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Affichage/Langues/FicheChoixLangue.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/ModulesCommunProduits.h"

namespace
{
size_t NombreLangues() { return DefinitionsLangues().size(); }

// The languages of the Configuration menu come from a library beside the application frame's.
void InstallerLanguesMenuConfiguration() { TGestionMenuConfiguration::DefinirServicesLangues({&NombreLangues, &ChoisirLangue}); }

void RetirerLanguesMenuConfiguration() { TGestionMenuConfiguration::DefinirServicesLangues({}); }

const TModule GModulesFenetres[] = {
  {"LanguesMenuConfiguration", &InstallerLanguesMenuConfiguration, &RetirerLanguesMenuConfiguration},
};
}  // namespace

std::vector<TListeModules> ModulesPlateformeCommunProduitsEtAdminServeur()
{
  std::vector<TListeModules> LListes = ModulesPlateformeEtCommunProduits();
  for (TListeModules LListe : ModulesAdminServeur())
    LListes.push_back(LListe);
  LListes.push_back(GModulesFenetres);
  return LListes;
}
