/*
 * Gathers the start-up lists of the subsystems that need no window into one vector, which the
 * programs with windows take as their base and extend.
 */
#include "CommunProduits/ModulesCommunProduits.h"

#include "CommunProduits/Chiffrement/ModulesChiffrement.h"
#include "CommunProduits/Communication/ModulesCommunication.h"
#include "CommunProduits/Delegation/ModulesDelegation.h"
#include "CommunProduits/Fondation/ModulesFondation.h"
#include "CommunProduits/Journal/ModulesJournal.h"
#include "CommunProduits/Langues/ModulesChangementLangue.h"
#include "CommunProduits/Langues/ModulesLangues.h"
#include "CommunProduits/Messagerie/ModulesMessagerie.h"
#include "CommunProduits/Parametres/ModulesParametres.h"
#include "CommunProduits/Securite/ModulesSecurite.h"
#include "CommunProduits/Serialisation/ModulesSerialisation.h"
#include "CommunProduits/Serialisation/ModulesServicesApplication.h"
#include "CommunProduits/Xi/ModulesXi.h"

// ModulesFondation() has to stay at index 0: ModulesCommunProduits() inserts the message box's
// list at index 1, counting on the foundation being just before it. A list added further down
// moves nothing that other code relies on.
std::vector<TListeModules> ModulesCommunProduitsSansFenetres()
{
  // In the order of the subsystems, one list a line.
  return {
    ModulesFondation(), ModulesChiffrement(),      ModulesSerialisation(),       ModulesCommunication(),
    ModulesSecurite(),  ModulesParametres(),       ModulesServicesApplication(), ModulesXi(),
    ModulesLangues(),   ModulesChangementLangue(), ModulesMessagerie(),          ModulesDelegation(),
    ModulesJournal(),
  };
}
