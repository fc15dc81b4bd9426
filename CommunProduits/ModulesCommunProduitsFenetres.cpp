// The lists of the programs with windows (ModulesCommunProduits.h).
#include "CommunProduits/Affichage/Controles/ModulesControlesAffichage.h"
#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"
#include "CommunProduits/Affichage/Fiches/ModulesFichesAffichage.h"
#include "CommunProduits/Affichage/Langues/ModulesAffichageLangues.h"
#include "CommunProduits/Affichage/Options/ModulesOptionsAffichage.h"
#include "CommunProduits/Affichage/Saisies/Champs/ModulesSaisiesChamps.h"
#include "CommunProduits/Fondation/BoiteMessageBureau.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "Plateforme/ModulesPlateforme.h"

// Extends the windowless lists instead of repeating them, so a subsystem added there reaches the
// programs with windows too.
std::vector<TListeModules> ModulesCommunProduits()
{
  std::vector<TListeModules> LListes = ModulesCommunProduitsSansFenetres();
  // Index 1 falls between the foundation and the encryption lists: Fondation, BoiteMessageBureau,
  // Chiffrement and so on. The insertion needs a base vector that is not empty.
  LListes.insert(LListes.begin() + 1, ModulesBoiteMessageBureau());
  LListes.push_back(ModulesDessinAffichage());
  LListes.push_back(ModulesFichesAffichage());
  LListes.push_back(ModulesControlesAffichage());
  LListes.push_back(ModulesSaisiesChamps());
  LListes.push_back(ModulesAffichageLangues());
  LListes.push_back(ModulesOptionsAffichage());
  return LListes;
}

std::vector<TListeModules> ModulesPlateformeEtCommunProduits()
{
  std::vector<TListeModules> LListes = ModulesPlateforme();
  // The platform's lists stay in front and the shared ones follow in their own order, 20 of them:
  // 13 windowless, the message box and the six appended above.
  for (TListeModules LListe : ModulesCommunProduits())
    LListes.push_back(LListe);
  return LListes;
}
