#pragma once
// The client of the local update service that the graphical modes hold while they run: it is
// connected when the windows are made and disconnected after the loop. The update-service
// subsystem implements it.

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/Interface.h"

struct IClientSvcMaj : IInterface
{
  VN_IID(IClientSvcMaj, "{58DA1C67-183D-4814-A268-A8C518F3A919}");
  virtual void Connecter() = 0;
  virtual void Deconnecter() = 0;
};
