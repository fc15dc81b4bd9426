#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"

#include "AdminServeur/Delegation/FicheAS_ParametresClientOidc.h"
#include "AdminServeur/Delegation/FrameParametresClientCas.h"
#include "AdminServeur/Delegation/FrameParametresClientSaml.h"
#include "AdminServeur/Delegation/FrameParametresClientWsFed.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

IPtr<IFournisseurInformationDelegation>
TCustomInstanciateurFournisseurInformationsProtocole::InstancierNouveau(const IPtr<IDelegationAuthentificationAS>& ADescription)
{
  return ADescription ? Instancier(ADescription, TypeParametresASDelegation{}) : nullptr;
}

IPtr<IInstanciateurFournisseurInformationDelegation>
TFabriqueInstanciateursDelegation::CreerInstanciateur(TypeDelegationAuthentification AProtocole, TGestionServeurAdministre* AServeur,
                                                      const IPtr<IInterface>& AMonsieurFiche)
{
  using I = IInstanciateurFournisseurInformationDelegation;
  using F = IFournisseurFrameConfigurationDelegation;
  switch (AProtocole) {
    case daCAS: {
      IPtr<F> LFormes(static_cast<F*>(Creer<TFournisseurFrameParametresDelegationCasHlv>(AServeur, AMonsieurFiche)));
      return IPtr<I>(Creer<TInstanciateurFournisseurInformationsCasBV>(AServeur, LFormes));
    }
    case daWsFed: {
      IPtr<F> LFormes(static_cast<F*>(Creer<TFournisseurFrameParametresDelegationWsFedHlv>(AServeur, AMonsieurFiche)));
      return IPtr<I>(Creer<TInstanciateurFournisseurInformationsWsFed>(AServeur, LFormes));
    }
    case daSAML: {
      IPtr<F> LFormes(static_cast<F*>(Creer<TFournisseurFrameParametresDelegationSamlHlv>(AServeur, AMonsieurFiche)));
      return IPtr<I>(Creer<TInstanciateurFournisseurInformationsSaml>(AServeur, LFormes));
    }
    case daOidc: {
      IPtr<IInformationApplication> LApplication = AServeur ? AServeur->GetApplicationServeurAttendue() : nullptr;
      IPtr<F> LFormes(static_cast<F*>(Creer<TFournisseurFrameConfigOidcHlv>(AMonsieurFiche, LApplication)));
      return IPtr<I>(Creer<TInstanciateurFournisseurInformationsOidc>(AServeur, LFormes));
    }
    default: return nullptr;
  }
}

void InscrireFabriqueInstanciateursDelegation()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueInstanciateursDelegation::IID},
    IPtr<IInterface>(static_cast<IFabriqueInstanciateursDelegation*>(Creer<TFabriqueInstanciateursDelegation>())));
}

void DesinscrireFabriqueInstanciateursDelegation()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueInstanciateursDelegation::IID);
}
