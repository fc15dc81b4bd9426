#include "AdminServeur/Serveurs/InstanciateurGestionServeurAdministreServeurBrevane.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

IPtr<TGestionServeurAdministreSignale>
TInstanciateurGestionServeurAdministreServeurBrevane::Creer(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique,
                                                            const std::string& AGUID)
{
  IPtr<IVerrouillageAdministrationAuthentification> LVerrouillage =
    TSingletonDictionnaireExtensions::Get<IVerrouillageAdministrationAuthentification>();
  return IPtr<TGestionServeurAdministreSignale>(::Creer<TGestionServeurAdministreServeurBrevane>(
    AFabrique, AGUID, LVerrouillage, FTraitementsDifferes, FApplicationAdministration, FClientMajSecondaire, FSessionsHttp, FAttente,
    FDescripteurIdentite, FMonsieurFiche, FCacheImages));
}
