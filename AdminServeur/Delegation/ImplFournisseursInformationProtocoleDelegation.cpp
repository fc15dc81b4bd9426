#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"

#include "AdminServeur/Delegation/FrameParametresClientCas.h"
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
  switch (AProtocole) {
    case daCAS: {
      IPtr<IFournisseurFrameConfigurationDelegation> LFormes(static_cast<IFournisseurFrameConfigurationDelegation*>(
        Creer<TFournisseurFrameParametresDelegationCasHlv>(AServeur, AMonsieurFiche)));
      return IPtr<I>(Creer<TInstanciateurFournisseurInformationsCasBV>(AServeur, LFormes));
    }
    case daWsFed: return IPtr<I>(Creer<TInstanciateurFournisseurInformationsWsFed>(AServeur, nullptr));
    case daSAML: return IPtr<I>(Creer<TInstanciateurFournisseurInformationsSaml>(AServeur, nullptr));
    case daOidc: return IPtr<I>(Creer<TInstanciateurFournisseurInformationsOidc>(AServeur, nullptr));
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
