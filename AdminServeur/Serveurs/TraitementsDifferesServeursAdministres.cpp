/*
 * Carries out the deferred jobs on managed servers, each testing again, when it runs, whether
 * there is still something to do. Two jobs reach their server through GetEntite; the other two
 * work from what their constructor stored, a version client in one, a server collection and a key
 * in the other. Every job returns true whether it acted or gave up.
 */
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "Plateforme/Vcl/Forms.h"

bool TTraitementDiffereDeverrouillerGestionServeurAdministre::ExecuterPourEntite()
{
  TEntiteAdministrable* LEntite = GetEntite();
  // The state is read when the job runs: a server unlocked meanwhile, or no longer displayed, must
  // not bring up a login.
  if (!LEntite->Est<TGestionServeurAdministre>() || !LEntite->GetVerrouille() || !LEntite->EstAffiche())
    return true;
  if (ApplicationMinimisee())
    return true;
  (void)LEntite->Deverrouiller();
  return true;
}

bool TTraitementDiffereGestionAuthentificationSpecialHebergement::ExecuterPourEntite()
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(GetEntite());
  if (!LServeur)
    return true;
  TypeModeDeverrouillageSpecialHebergement LMode = MDSH_Aucun;
  // A failed read falls back to MDSH_Aucun instead of leaving the job, so the setter below also
  // runs then and replaces a mode kept from before.
  try {
    LMode = LServeur->GetServiceASAuthentification()->GetModeDeverrouillageSpecialHebergement();
  } catch (const std::exception&) {
    LMode = MDSH_Aucun;
  }
  LServeur->SetModeDeverrouillageSpecialHebergement(LMode);
  return true;
}

bool TTraitementDiffereMiseAJour::Executer()
{
  if (!FClient || (Application && Application->Terminated()))
    return true;
  if (TypeVersion::Comparer(FClient->GetMeilleureVersion(), FVersion) > 0)
    return true;
  // A server of another major version is followed by another installation of the console, which
  // only a service that installs major versions can make; the offer itself asks the user.
  IPtr<IInformationApplication> LApplication = FClient->GetInformationApplication();
  try {
    // Missing application information leads to InstallerVersion, as does a compatible version or
    // an equal major number.
    if (!FCompatible && LApplication && LApplication->GetVersion().VersionMajeure() != FVersion.VersionMajeure())
      (void)FClient->InstallerVersionMajeure(FVersion);
    else
      (void)FClient->InstallerVersion(FVersion, FCompatible, true);
  } catch (const EAbort&) {
    // Without the update service there is nothing to offer; the version check tells the rest.
  }
  return true;
}

// A null server gives an empty key, which Executer takes as nothing to remove.
TTraitementDiffereSupprimerServeur::TTraitementDiffereSupprimerServeur(const IPtr<IGestionServeursAdministres>& AGestionServeurs,
                                                                       TGestionServeurAdministre* AServeur, bool ADemanderConfirmation)
    : FGestionServeurs(AGestionServeurs),
      FIdentifiantServeur(AServeur ? AServeur->GetIdentifiantUnique() : std::string()),
      FDemanderConfirmation(ADemanderConfirmation)
{}

bool TTraitementDiffereSupprimerServeur::Executer()
{
  if (!FGestionServeurs || FIdentifiantServeur.empty())
    return true;
  if (TGestionServeurAdministre* LServeur = FGestionServeurs->GetServeur(FIdentifiantServeur))
    FGestionServeurs->SupprimerServeur(LServeur, FDemanderConfirmation);
  return true;
}
