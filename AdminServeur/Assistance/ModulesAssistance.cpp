#include "AdminServeur/Assistance/ModulesAssistance.h"

#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Assistance/ServiceRapportErreur.h"
#include "AdminServeur/Assistance/StrategieMethodeEnvoiCA.h"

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

// The program's sending strategy lasts until the module stops.
void OublierCalculateurStrategie() { DefinirCalculateurStrategie(nullptr); }

const TModule CModulesAssistance[] = {
  {"ServiceRapportErreur", &InstallerRapportErreur, &RetirerRapportErreur},
  {"StrategieMethodeEnvoiCA", nullptr, &OublierCalculateurStrategie},
};
}  // namespace

TListeModules ModulesAssistance() { return CModulesAssistance; }
