#pragma once
// The descriptions of a machine's services. A multi-server description names the service of one
// server among several of the same product on the machine: its name, arguments and title come
// from the server's version and the path of its settings file alone, so that the same server
// always maps to the same service.
//
//   IPtr<IParametresServicesNT> LService = CreerParametresServiceNTServeurKIRO({2024, 0}, "/srv/kiro.xml", "/opt/brevane/serveur");
//   LService->GetIdentifiant();   // "ServeurKIRO20240Service" and the checksum of the path

#include "AdminServeur/Serveurs/I_ParametresServiceNT.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Version.h"

VN_RESOURCESTRING(InstanciateursCommunsApplicationsServeurBrevane_RS_DescriptionServiceNTServeur, "Service du Serveur BREVANE");

class TParametresServiceNT : public TObjetInterfacable, public IParametresServicesNT
{
  VN_CLASSE(TParametresServiceNT, TObjetInterfacable, IParametresServicesNT)
public:
  TParametresServiceNT(IPtr<IProprietaireParametresServicesNT> AProprietaire, std::string AIdentifiant, std::string ADescription,
                       std::string AExecutable, std::string ALigneDeCommande, std::vector<std::string> ADependances,
                       TypeLoginOffusque ALogin, TypeMotDePasseOffusque AMotDePasse);

  std::string GetIdentifiant() override { return FIdentifiant; }
  std::string GetTitre() override = 0;
  std::string GetDescription() override { return FDescription; }
  std::string GetExecutable() override { return FExecutable; }
  std::string GetLigneDeCommande() override { return FLigneDeCommande; }
  std::vector<std::string> GetDependances() override { return FDependances; }
  TypeLoginOffusque GetLogin() override { return FLogin; }
  TypeMotDePasseOffusque GetMotDePasse() override { return FMotDePasse; }
  void Notifier(const std::string& AIdentifiant, uint32_t AEtat, int32_t ACodeSortie) override;

protected:
  IPtr<IProprietaireParametresServicesNT> FProprietaire;
  std::string FIdentifiant;
  std::string FDescription;
  std::string FExecutable;
  std::string FLigneDeCommande;
  std::vector<std::string> FDependances;
  TypeLoginOffusque FLogin;
  TypeMotDePasseOffusque FMotDePasse;
};

// A service named by its identifier and title alone: enough to start, stop or remove it.
class TParametresServiceNTStd : public TParametresServiceNT
{
  VN_CLASSE(TParametresServiceNTStd, TParametresServiceNT)
public:
  TParametresServiceNTStd(IPtr<IProprietaireParametresServicesNT> AProprietaire, std::string AIdentifiant, std::string ATitre,
                          std::string ADescription = {}, std::string AExecutable = {}, std::string ALigneDeCommande = {},
                          std::vector<std::string> ADependances = {}, TypeLoginOffusque ALogin = TypeLoginOffusque::Create(""),
                          TypeMotDePasseOffusque AMotDePasse = TypeMotDePasseOffusque::Create(""));
  std::string GetTitre() override { return FTitre; }

private:
  std::string FTitre;
};

class TParametresServicesNTMultiServeur : public TParametresServiceNT
{
  VN_CLASSE(TParametresServicesNTMultiServeur, TParametresServiceNT)
public:
  // AVersion: the server application's; its first two numbers are kept, the second divided by 256.
  TParametresServicesNTMultiServeur(const TypeVersion& AVersion, IPtr<IProprietaireParametresServicesNT> AProprietaire,
                                    const std::string& ACheminParametres, const std::string& APrefixeIdentifiant, std::string APrefixeTitre,
                                    std::string ADescription, std::string AExecutable, std::vector<std::string> ADependances,
                                    TypeLoginOffusque ALogin, TypeMotDePasseOffusque AMotDePasse);
  // "%s %d%d %s (%x)": title prefix, the two numbers, GetInfos, the checksum.
  std::string GetTitre() override;
  uint32_t GetNumero1() const { return FNumero1; }
  uint32_t GetNumero2() const { return FNumero2; }
  uint32_t GetSommeControle() const { return FSommeControle; }
  const std::string& GetCheminParametres() const { return FCheminParametres; }

protected:
  virtual std::string GetInfos() = 0;
  std::string FPrefixeTitre;

private:
  uint32_t FNumero1;
  uint32_t FNumero2;
  uint32_t FSommeControle;
  std::string FCheminParametres;
};

class TParametresServicesNTMultiServeurInfosXFCG : public TParametresServicesNTMultiServeur
{
  VN_CLASSE(TParametresServicesNTMultiServeurInfosXFCG, TParametresServicesNTMultiServeur)
public:
  TParametresServicesNTMultiServeurInfosXFCG(const TypeVersion& AVersion, IPtr<IProprietaireParametresServicesNT> AProprietaire,
                                             const std::string& ACheminParametres, const std::string& APrefixeIdentifiant,
                                             std::string APrefixeTitre, std::string AInfos, std::string ADescription,
                                             std::string AExecutable, std::vector<std::string> ADependances, TypeLoginOffusque ALogin,
                                             TypeMotDePasseOffusque AMotDePasse);
  // "%s %d%d %s": title prefix, the two numbers, the information text.
  std::string GetTitre() override;

protected:
  std::string GetInfos() override { return FInfos; }

private:
  std::string FInfos;
};

// The product's data-server service: "ServeurKIRO" / "Serveur KIRO", the checksum as its
// information text, no dependency, no owner, the machine's own account.
IPtr<IParametresServicesNT> CreerParametresServiceNTServeurKIRO(const TypeVersion& AVersion, const std::string& ACheminParametres,
                                                                const std::string& AExecutable);

// What the managed servers ask for a local server's service: the data-server description.
class TFabriqueParametresServicesNTServeurKIRO : public TObjetInterfacable, public IFabriqueParametresServicesNT
{
  VN_CLASSE(TFabriqueParametresServicesNTServeurKIRO, TObjetInterfacable, IFabriqueParametresServicesNT)
public:
  IPtr<IParametresServicesNT> CreerParametresServiceServeur(const TypeVersion& AVersion, const std::string& ACheminParametres,
                                                            const std::string& AExecutable) override
  {
    return CreerParametresServiceNTServeurKIRO(AVersion, ACheminParametres, AExecutable);
  }
};

void DeclarerFabriqueParametresServicesNT();
void RetirerFabriqueParametresServicesNT();
