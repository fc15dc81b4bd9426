#include "AdminServeur/Delegation/FournisseurInformationsDelegation.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

TFournisseurInformationsDelegation::TFournisseurInformationsDelegation(
  const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
  const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame, TypeDelegationAuthentification AProtocole)
    : TObjetInterfacable(true),
      FParametres(AParametres),
      FEntityIdForcePossible(ADescription && ADescription->GetIndicateur2()),
      FProtocole(AProtocole),
      FFournisseurFrame(AFournisseurFrame)
{}

TComponent* TFournisseurInformationsDelegation::CreerFrameConfiguration()
{
  if (!FFournisseurFrame)
    return nullptr;
  return FFournisseurFrame->CreerFrame(IPtr<IFournisseurInformationDelegation>(static_cast<IFournisseurInformationDelegation*>(this)));
}

bool AfficherEchecServiceDelegation(const std::function<void()>& AAppel)
{
  try {
    AAppel();
    return true;
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
    return false;
  }
}
