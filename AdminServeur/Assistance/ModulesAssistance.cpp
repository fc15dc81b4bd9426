#include "AdminServeur/Assistance/ModulesAssistance.h"

#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Assistance/FicheCourrierAssistance.h"
#include "AdminServeur/Assistance/LanceurCourrierAssistance.h"
#include "AdminServeur/Assistance/ServiceRapportErreur.h"
#include "AdminServeur/Assistance/StrategieMethodeEnvoiCA.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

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

// The support request runs its wizard's forms; the journal frame's support button shows.
void InstallerCourrierAssistance()
{
  FabriqueEtapesCourrierAssistance() = [] { return std::make_unique<TEtapesCourrierAssistanceFiches>(); };
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {ILanceurCourrierAssistance::IID}, IPtr<IInterface>(static_cast<ILanceurCourrierAssistance*>(Creer<TLanceurCourrierAssistance>())));
}

void RetirerCourrierAssistance()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(ILanceurCourrierAssistance::IID);
  FabriqueEtapesCourrierAssistance() = {};
}

const TModule CModulesAssistance[] = {
  {"ServiceRapportErreur", &InstallerRapportErreur, &RetirerRapportErreur},
  {"StrategieMethodeEnvoiCA", nullptr, &OublierCalculateurStrategie},
  {"Utilitaire_EnvoiCourrierAssistance", &InstallerCourrierAssistance, &RetirerCourrierAssistance},
};
}  // namespace

TListeModules ModulesAssistance() { return CModulesAssistance; }
