#include "AdminServeur/Assistance/ModulesAssistance.h"

#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Assistance/ServiceRapportErreur.h"

namespace
{
// The box of an unexpected error offers its report button from now on.
void InstallerRapportErreur()
{
  FabriqueServiceRapportErreur() = [](const IPtr<ISessionsClientsHttp>& ASessions) {
    return IPtr<IServiceRapportErreur>(Creer<TServiceRapportErreur>(ASessions));
  };
}

void RetirerRapportErreur() { FabriqueServiceRapportErreur() = {}; }

const TModule CModulesAssistance[] = {
  {"ServiceRapportErreur", &InstallerRapportErreur, &RetirerRapportErreur},
};
}  // namespace

TListeModules ModulesAssistance() { return CModulesAssistance; }
