/*
 * Fetches the list services from the extension registry again at each call, holding no reference
 * here.
 */
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

IPtr<IInstanciateursServicesListe> InstanciateursServicesListe()
{
  return TSingletonDictionnaireExtensions::Get<IInstanciateursServicesListe>(true);
}
