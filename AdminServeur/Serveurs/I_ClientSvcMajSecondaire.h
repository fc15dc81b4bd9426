#pragma once
// The client of the maker's update service that a remote server uses to offer the console
// version compatible with it; the update-service subsystem implements it.

#include "CommunProduits/Fondation/ObjetInterfacable.h"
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

// What the update service tells its subscribers.
struct IAbonneClientSvcMaj : IInterface
{
  VN_IID(IAbonneClientSvcMaj, "{3C8F1E74-9A25-4D6B-B0E3-72D5A41C86F9}");
  // The service stops the programs it updates.
  virtual void SurArretPourMaj() = 0;
  virtual void SurMajProgrammee() = 0;
  virtual void SurMajAnnulee() = 0;
};

// Offered by an update client that takes subscribers.
struct IAbonnementsClientSvcMaj : IInterface
{
  VN_IID(IAbonnementsClientSvcMaj, "{9E27B4D1-6F83-4A5C-8D19-C0B3E5F72A46}");
  virtual void AbonnerClientSvcMaj(const IPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
  virtual void DesabonnerClientSvcMaj(const IPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
};

// The console's subscriber: a stop for an update ends the console, the rest is shown elsewhere.
class TAbonneClientSvcMajServeurAdministre : public TObjetInterfacable, public IAbonneClientSvcMaj
{
  VN_CLASSE(TAbonneClientSvcMajServeurAdministre, TObjetInterfacable, IAbonneClientSvcMaj)
public:
  TAbonneClientSvcMajServeurAdministre() : TObjetInterfacable(true) {}
  void SurArretPourMaj() override;
  void SurMajProgrammee() override {}
  void SurMajAnnulee() override {}
};
