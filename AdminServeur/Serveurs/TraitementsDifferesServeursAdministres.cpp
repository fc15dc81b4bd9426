#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "Plateforme/Vcl/Forms.h"

bool TTraitementDiffereDeverrouillerGestionServeurAdministre::ExecuterPourEntite()
{
  TEntiteAdministrable* LEntite = GetEntite();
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
  if (TypeVersion::Comparer(FClient->GetVersionConnue(), FVersion) > 0)
    return true;
  FClient->ProposerVersionCompatible(FVersion, FCompatible, true);
  return true;
}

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
