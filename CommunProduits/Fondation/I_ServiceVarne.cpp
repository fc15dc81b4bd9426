#include "CommunProduits/Fondation/I_ServiceVarne.h"

#include "Plateforme/Systeme/Exception.h"

namespace
{
TRecensementServicesVarne GRecensement;
}

void InstallerRecensementServicesVarne(const TRecensementServicesVarne& ARecensement)
{
  GRecensement = ARecensement;
}

const TRecensementServicesVarne& RecensementServicesVarne()
{
  if (!GRecensement.Ajouter || !GRecensement.Enlever)
    LeverErreurInterne("le registre des services de l'application n'est pas installé");
  return GRecensement;
}
