#pragma once
// The remote-administration settings of a local server, as its remote-administration service
// last gave them: whether consoles may administer it over TCP, the port, the allowed addresses.
//
//   Creer<TGestionASAdministrationADistance>(LServeur);   // registers itself, refreshed with the entity
//   LServeur->Get_<TGestionASAdministrationADistance>()->GetParametres().PortTCP;

#include <string>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/ServiceASAdministrationDistance.h"
#include "CommunProduits/Fondation/I_Actualisable.h"

class TGestionASAdministrationADistance : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TGestionASAdministrationADistance, TObjetInterfacable, IActualisable)
public:
  explicit TGestionASAdministrationADistance(TGestionServeurAdministre* AEntite) : TObjetInterfacable(false), FEntite(AEntite) {}
  void AfterConstruction() override;

  // Leaves the last values when the server does not offer the service.
  void Actualiser() override;

  const TypeParametresAdministrationDistance& GetParametres() const { return FParametres; }
  const TypeBlocsIp& GetBlocsIpAutorisees() const { return FBlocsIpAutorisees; }
  const std::string& GetMessage() const { return FMessage; }

private:
  TGestionServeurAdministre* FEntite;  // weak: the entity owns this adapter
  TypeParametresAdministrationDistance FParametres;
  TypeBlocsIp FBlocsIpAutorisees;
  std::string FMessage;
};
