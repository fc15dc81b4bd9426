/*
 * Describes the one module that adds the dynamic options editor to the extension dictionary when
 * it starts and removes it when it stops; both steps use the same interface identifier, so they
 * must be changed together.
 */
#include "CommunProduits/Affichage/Options/ModulesOptionsAffichage.h"

#include "CommunProduits/Affichage/Options/EditeurOptionsDynamiques.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
void EnregistrerEditeurOptionsDynamiques()
{
  TSingletonDictionnaireExtensions::AjouterExtensions({IEditeurOptionsDynamiques::IID},
                                                      IPtr<IInterface>(CreerEditeurOptionsDynamiques().get()));
}
void RetirerEditeurOptionsDynamiques() { TSingletonDictionnaireExtensions::SupprimerExtension(IEditeurOptionsDynamiques::IID); }

const TModule GModules[] = {
  {"EditeurOptionsDynamiques", &EnregistrerEditeurOptionsDynamiques, &RetirerEditeurOptionsDynamiques},
};
}  // namespace

TListeModules ModulesOptionsAffichage() { return GModules; }
