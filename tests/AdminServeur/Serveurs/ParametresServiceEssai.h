/*
 * Stands in for the factory that describes a server's service, reached through the extension
 * registry. While the registration object lives, a request for the factory's interface finds the
 * test one, which logs the request and answers with a description holding nothing but a computed
 * name. A test fills the checksums through Fabrique before the code runs and reads the logged
 * requests afterwards.
 */
#pragma once
// The machine's description of a server's service, standing for the machine subsystem in the
// tests of the layers below it.

#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ParametresServiceNT.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Format.h"

// Records what it was given and names the service as the data-server description does, the
// checksum of each settings path taken from Sommes (0 for another path).
class TDescriptionServiceEssai : public TObjetInterfacable, public IParametresServicesNT
{
  VN_CLASSE(TDescriptionServiceEssai, TObjetInterfacable, IParametresServicesNT)
public:
  explicit TDescriptionServiceEssai(std::string AIdentifiant) : FIdentifiant(std::move(AIdentifiant)) {}
  std::string GetIdentifiant() override { return FIdentifiant; }
  std::string GetTitre() override { return FIdentifiant; }
  std::string GetDescription() override { return {}; }
  std::string GetExecutable() override { return {}; }
  std::string GetLigneDeCommande() override { return {}; }
  std::vector<std::string> GetDependances() override { return {}; }
  TypeLoginOffusque GetLogin() override { return TypeLoginOffusque::Create(""); }
  TypeMotDePasseOffusque GetMotDePasse() override { return TypeMotDePasseOffusque::Create(""); }
  // Notifications are dropped without a trace, so a test cannot observe them here.
  void Notifier(const std::string&, uint32_t, int32_t) override {}

private:
  std::string FIdentifiant;
};

class TFabriqueDescriptionsEssai : public TObjetInterfacable, public IFabriqueParametresServicesNT
{
  VN_CLASSE(TFabriqueDescriptionsEssai, TObjetInterfacable, IFabriqueParametresServicesNT)
public:
  // The name joins the first version number, the second one shifted right by 8 bits, and the
  // path's checksum in hexadecimal. Numbers 7 and 512 with checksum 0x1A2B give 512 >> 8 = 2,
  // hence "ServeurKIRO72Service1A2B". A version with a single number counts 0 for the second; one
  // with none makes at(0) throw, after the request has been logged.
  IPtr<IParametresServicesNT> CreerParametresServiceServeur(const TypeVersion& AVersion, const std::string& ACheminParametres,
                                                            const std::string& AExecutable) override
  {
    FDemandes.push_back(AVersion.EnChaine(".") + " " + ACheminParametres + " " + AExecutable);
    const uint32_t N2 = AVersion.Numeros.size() > 1 ? AVersion.Numeros[1] >> 8 : 0;
    // The count before at keeps an unknown path from throwing, and from being added to the map as
    // operator[] would do.
    return IPtr<IParametresServicesNT>(Creer<TDescriptionServiceEssai>(
      Format("ServeurKIRO%d%dService%X",
             {int64_t(AVersion.Numeros.at(0)), int64_t(N2), int64_t(Sommes.count(ACheminParametres) ? Sommes.at(ACheminParametres) : 0)})));
  }
  // Read at each request: a checksum changed later does not alter descriptions already handed out.
  std::map<std::string, uint32_t> Sommes;
  std::vector<std::string> FDemandes;
};

// Registered for the life of the object.
class TEnregistrementFabriqueDescriptionsEssai
{
public:
  TEnregistrementFabriqueDescriptionsEssai() : Fabrique(Creer<TFabriqueDescriptionsEssai>())
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueParametresServicesNT::IID},
                                                        IPtr<IInterface>(static_cast<IFabriqueParametresServicesNT*>(Fabrique.get())));
  }
  // Removal goes by interface identifier, not by object, so two of these should not overlap in
  // time.
  ~TEnregistrementFabriqueDescriptionsEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueParametresServicesNT::IID); }
  // A copy's destructor would remove the entry while the first object still relied on it.
  TEnregistrementFabriqueDescriptionsEssai(const TEnregistrementFabriqueDescriptionsEssai&) = delete;
  TEnregistrementFabriqueDescriptionsEssai& operator=(const TEnregistrementFabriqueDescriptionsEssai&) = delete;
  IPtr<TFabriqueDescriptionsEssai> Fabrique;
};
