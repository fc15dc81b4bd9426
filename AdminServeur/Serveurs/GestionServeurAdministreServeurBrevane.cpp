#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"

#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsApplication.h"

std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurBrevane()
{
  std::vector<TOptionsWrapper*> LWrappers = CreerOptionsWrappersServeurHalvec();
  LWrappers.push_back(Creer<TOptionsWrapperBREVANEAS>());
  return LWrappers;
}

IPtr<IFournisseurInfosFichier> TGestionServeurAdministreServeurBrevane::CreerFournisseurInfosFichier()
{
  return IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>());
}

TypeInstanciateurPageServeurAdministre TGestionServeurAdministreServeurBrevane::CreerInstanciateurFrameDelegation()
{
  TypeInstanciateurPageServeurAdministre L;
  L.Page = psaDelegationAuthentification;
  L.ModesLogin = {ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire};
  L.Explication = Glossaire_CP_DelegationAuthentification_RS_ExplicationsDelegationBV;
  L.Consigne = Glossaire_CP_DelegationAuthentification_RS_ExplicationActivationDelegationServeurBV;
  return L;
}

IPtr<IInstanciateurFournisseurInformationDelegation>
TGestionServeurAdministreServeurBrevane::GetInstanciateurFournisseurInformation(TypeDelegationAuthentification AProtocole)
{
  if (AProtocole == daEduConnect || AProtocole == daAucune)
    return nullptr;
  IPtr<IFabriqueInstanciateursDelegation> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueInstanciateursDelegation>(true);
  return LFabrique ? LFabrique->CreerInstanciateur(AProtocole, this, GetMonsieurFiche()) : nullptr;
}
