#include "AdminServeur/Serveurs/I_ClientSvcMajSecondaire.h"

#include "Plateforme/Vcl/Forms.h"

void TAbonneClientSvcMajServeurAdministre::SurArretPourMaj()
{
  if (Application)
    Application->Terminate();
}
