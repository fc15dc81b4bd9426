/*
 * Looks up the registered registry of application services at each call, and raises an internal
 * error rather than return nil.
 */
#include "CommunProduits/Fondation/I_ServiceVarne.h"

#include "Plateforme/Systeme/Exception.h"

IPtr<IRecensementServicesVarne> RecensementServicesVarne()
{
  IPtr<IRecensementServicesVarne> LRecensement = TServiceInscrit<IRecensementServicesVarne>::Courant();
  if (!LRecensement)
    LeverErreurInterne("le registre des services de l'application n'est pas installé");
  return LRecensement;
}
