#pragma once
// The network settings of a managed server (TCP port, IPv6, UDP announcement), as its
// communication service last gave them, and their changes. A change of the TCP port or of IPv6
// stops the publication first: when clients are connected the server refuses, the user is asked,
// and on yes the change is sent again without the clients check.
//
//   Creer<TGestionASConfCommunication>(LServeur, LTexteChangementPort);
//   if (LConf->SetPortTCP(49400)) ...   // false: refused, declined or failed (the error was shown)

#include <functional>
#include <string>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

class TGestionASConfCommunication : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TGestionASConfCommunication, TObjetInterfacable, IActualisable)
public:
  // AMessageChangementPort: the HTML text put before the server's refusal in the question.
  TGestionASConfCommunication(TGestionServeurAdministre* AEntite, std::string AMessageChangementPort)
      : TObjetInterfacable(false), FMessageChangementPort(std::move(AMessageChangementPort)), FEntite(AEntite)
  {}
  void AfterConstruction() override;

  void Actualiser() override;

  // Forwarded as they are; the service's absence reaches the caller.
  void SetActiverUDP(bool AActiver);
  void SetPortUDP(uint16_t APort);
  void SetAdresseGroupeMulticast(const std::vector<uint8_t>& AAdresse);
  // True when the server took the change.
  bool SetPortTCP(uint16_t APort);
  bool SetIPv6(bool AIPv6);

  const TypeParametresConfCommunication& GetParametres() const { return FParametres; }
  const TypeEtatActivationCommunication& GetEtatActivation() const { return FEtatActivation; }

private:
  bool AppelerAvecConfirmationArret(const std::function<void(const TypeContexteDepublication&)>& AAppel);

  std::string FMessageChangementPort;
  TGestionServeurAdministre* FEntite;  // weak: the entity owns this adapter
  TypeParametresConfCommunication FParametres;
  TypeEtatActivationCommunication FEtatActivation;
};
