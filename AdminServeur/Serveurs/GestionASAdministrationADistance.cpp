#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"

void TGestionASAdministrationADistance::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FEntite->EnregistrerObjet(&TGestionASAdministrationADistance::ClasseStatique(), this, true, true, true);
}

void TGestionASAdministrationADistance::Actualiser()
{
  IPtr<IServiceASAdministrationDistance> LService;
  if (!FEntite->TryGetServiceType(LService))
    return;
  FBlocsIpAutorisees.clear();
  FMessage.clear();
  LService->GetParametresAdministration(FParametres, FBlocsIpAutorisees, FMessage);
}
