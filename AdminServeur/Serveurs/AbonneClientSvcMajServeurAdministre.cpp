#include "AdminServeur/Serveurs/AbonneClientSvcMajServeurAdministre.h"

#include "Plateforme/Vcl/Forms.h"

void TAbonneClientSvcMajServeurAdministre::SurArretPourMaj()
{
  if (Application)
    Application->Terminate();
}
