#pragma once
// The connection-entry dialog of a remote server (address, TCP port, description), as the main
// window opens it to change the address of a server it cannot reach. The module that builds the
// dialog registers it (TInscriptionService<ISaisieConnexionClient>); without it the link of the
// unreachable-server page does nothing.
//
//   if (IPtr<ISaisieConnexionClient> LSaisie = TServiceInscrit<ISaisieConnexionClient>::Courant())
//     if (LSaisie->Saisir(LTitre, LInformation, LServeur, LListe->GetPortsInterdits())) ...

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "Plateforme/Systeme/Interface.h"

struct IInformationApplication;

struct ISaisieConnexionClient : IInterface
{
  VN_IID(ISaisieConnexionClient, "{5E0C7A43-2B9D-4F61-8C3E-A17D9B40E6F2}");
  // Modal, without the UDP search (empty search settings); AServeur is edited in place and keeps
  // its key. True when the user validated: AServeur then holds what was typed. A port of
  // APortsInterdits is refused by the dialog.
  virtual bool Saisir(const std::string& ATitre, const IPtr<IInformationApplication>& AInformation,
                      TypeServeurAdministreADistance& AServeur, const std::vector<uint16_t>& APortsInterdits) = 0;
};
