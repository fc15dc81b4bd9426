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
  // Read into fresh values and kept only once the call answered: a failed reading must not leave
  // an emptied list of blocks that the page's next change would send back to the server.
  TypeParametresAdministrationDistance LParametres = FParametres;
  std::vector<TypeBlocIp> LBlocs;
  std::string LMessage;
  LService->GetParametresAdministration(LParametres, LBlocs, LMessage);
  FParametres = LParametres;
  FBlocsIpAutorisees = std::move(LBlocs);
  FMessage = std::move(LMessage);
}
