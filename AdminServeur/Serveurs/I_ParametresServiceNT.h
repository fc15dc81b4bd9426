#pragma once
// A service of the machine to install or control, as the console describes it before it asks
// for the change: its name, title, description, program, arguments, dependencies and account.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Systeme/Interface.h"

// Told by a service description what became of its service (the console's configuration
// screen, which gives itself as the owner of the descriptions it builds).
struct IProprietaireParametresServicesNT : IInterface
{
  VN_IID(IProprietaireParametresServicesNT, "{3E0B8C52-61A4-4D7F-9B25-7C1F48A0D6E3}");
  virtual void NotifierServiceNT(const std::string& AIdentifiant, uint32_t AEtat, int32_t ACodeSortie) = 0;
};

struct IParametresServicesNT : IInterface
{
  VN_IID(IParametresServicesNT, "{9A4F2D17-C3E8-4B60-A5D1-2E7B90F3C84A}");
  virtual std::string GetIdentifiant() = 0;
  // Without the maker's prefix.
  virtual std::string GetTitre() = 0;
  virtual std::string GetDescription() = 0;
  virtual std::string GetExecutable() = 0;
  // What follows the quoted program on the service's command line.
  virtual std::string GetLigneDeCommande() = 0;
  virtual std::vector<std::string> GetDependances() = 0;
  // Empty: the machine's own account.
  virtual TypeLoginOffusque GetLogin() = 0;
  virtual TypeMotDePasseOffusque GetMotDePasse() = 0;
  // Passed on to the owner given at construction; nothing without one.
  virtual void Notifier(const std::string& AIdentifiant, uint32_t AEtat, int32_t ACodeSortie) = 0;
};

// Describes the service of one product server of this machine. The machine-configuration
// subsystem registers it in the extension registry; the managed servers ask it.
struct IFabriqueParametresServicesNT : IInterface
{
  VN_IID(IFabriqueParametresServicesNT, "{5D2A7E91-0B4C-4F83-9E16-A3C85B2F07D4}");
  // AVersion: the server application's; ACheminParametres: its settings file.
  virtual IPtr<IParametresServicesNT> CreerParametresServiceServeur(const TypeVersion& AVersion, const std::string& ACheminParametres,
                                                                    const std::string& AExecutable) = 0;
};
