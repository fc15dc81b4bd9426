#pragma once
// The client of the maker's update service that a remote server uses to offer the console
// version compatible with it; the update-service subsystem implements it.

#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Systeme/Interface.h"

struct IClientSvcMajSecondaire : IInterface
{
  VN_IID(IClientSvcMajSecondaire, "{E6FC4520-5E23-4359-BF22-FC4E5D8FEF09}");
  // The highest server version it has been told of.
  virtual TypeVersion GetVersionConnue() = 0;
  virtual void SetVersionConnue(const TypeVersion& AVersion) = 0;
  // Offers to install and launch the console compatible with AVersion, and terminates this one
  // when that is done.
  virtual void ProposerVersionCompatible(const TypeVersion& AVersion, bool ACompatible, bool ADemanderConfirmation) = 0;
};
