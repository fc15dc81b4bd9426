#include "AdminServeur/Assistance/ModulesAssistance.h"

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Application/GestionRapportErreur.h"
#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"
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

// The product server's pages offer the assistance window: only that member of the banner's
// services is ours.
void InscrireFournisseurAssistanceServeurBrevane()
{
  TypeServicesBandeauServeurBrevane LServices = ServicesBandeauServeurBrevane();
  LServices.CreerFournisseurAssistance = &CreerFournisseurAssistanceServeurBrevane;
  DefinirServicesBandeauServeurBrevane(LServices);
}

void RetirerFournisseurAssistanceServeurBrevane()
{
  TypeServicesBandeauServeurBrevane LServices = ServicesBandeauServeurBrevane();
  LServices.CreerFournisseurAssistance = nullptr;
  DefinirServicesBandeauServeurBrevane(LServices);
}

const TModule CModulesAssistance[] = {
  {"ServiceRapportErreur", &InstallerRapportErreur, &RetirerRapportErreur},
  {"StrategieMethodeEnvoiCA", nullptr, &OublierCalculateurStrategie},
  {"Utilitaire_EnvoiCourrierAssistance", &InstallerCourrierAssistance, &RetirerCourrierAssistance},
  {"FournisseurActionsAssistanceAdminServeurHlvAvecBase", &InscrireFournisseurAssistanceServeurBrevane,
   &RetirerFournisseurAssistanceServeurBrevane},
};
}  // namespace

TListeModules ModulesAssistance() { return CModulesAssistance; }
