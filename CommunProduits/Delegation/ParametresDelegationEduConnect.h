#pragma once
// The settings of a delegation to EduConnect, reached through the maker's hub (a CAS server):
// the hub's environment, the pilot flag, the service addresses declared to EduConnect, and the
// inner CAS settings pointed at the hub.

#include <string>
#include <vector>

#include "CommunProduits/Delegation/ParametresDelegationCas.h"
#include "CommunProduits/Parametres/InformationApplication.h"

// The hub's address in each environment (production, pre-production, development).
struct TypeHubsEduConnect
{
  std::string Production;
  std::string PreProduction;
  std::string Developpement;
  const std::string& Adresse(TypeEnvironnementDeploiement AEnvironnement) const;
};
inline const TypeHubsEduConnect HubsEduConnectParDefaut = {
  "https://hub.varneth.fr/EduConnect/cas", "https://hub-preprod.varneth.fr/EduConnect/cas", "https://hub-dev.varneth.fr/EduConnect/cas"};

// Where the inner CAS settings look for the hub: the test address of the common options when
// their tests are on.
struct TypeOptionsHubEduConnect
{
  bool UrlTestsActives = false;
  std::string UrlTestHub;
  TypeHubsEduConnect Hubs = HubsEduConnectParDefaut;
};
std::string AdresseHubEduConnect(TypeEnvironnementDeploiement AEnvironnement, const TypeOptionsHubEduConnect& AOptions);
// Points the CAS settings at the hub, with direct login; the other settings stay. Nothing for nil.
void AppliquerHubEduConnect(IParametresDelegationAuthentificationCAS* ACas, TypeEnvironnementDeploiement AEnvironnement,
                            const TypeOptionsHubEduConnect& AOptions);

struct IParametresDelegationAuthentificationEduConnect : IParametresDelegationAuthentification
{
  VN_IID(IParametresDelegationAuthentificationEduConnect, "{D4A6E2F8-5B13-4C7E-9A02-3F8B1C6D0E95}");
  virtual IPtr<IParametresDelegationAuthentificationCAS> GetParametresCas() = 0;
  virtual std::vector<std::string> GetUrlsServicesDeclarees() = 0;
  virtual bool Reserve() = 0;
  virtual bool GetPilote() = 0;
  virtual void SetPilote(bool APilote) = 0;
  virtual void AjouterUrlServiceDeclaree(const std::string& AUrl) = 0;
  virtual void SetUrlsServicesDeclarees(const std::vector<std::string>& AUrls) = 0;
};

class TParametresDelegationEduConnect : public TParametresDelegationDe<IParametresDelegationAuthentificationEduConnect>
{
  VN_CLASSE(TParametresDelegationEduConnect, TParametresDelegationAuthentification, IParametresDelegationAuthentificationEduConnect)
public:
  TParametresDelegationEduConnect(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                                  IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, bool ALiberer = true,
                                  TypeEnvironnementDeploiement AEnvironnement = ED_Production, TypeOptionsHubEduConnect AOptions = {});

  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void EcrireXML(xmlNode* AElement, bool AComplet) override;
  bool LireXML(xmlNode* AElement, int32_t AVersion) override;
  void Initialiser(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant) override;

  IPtr<IParametresDelegationAuthentificationCAS> GetParametresCas() override { return FCas; }
  std::vector<std::string> GetUrlsServicesDeclarees() override { return FUrlsServices; }
  bool Reserve() override { return false; }
  bool GetPilote() override { return FPilote; }
  void SetPilote(bool APilote) override { FPilote = APilote; }
  void AjouterUrlServiceDeclaree(const std::string& AUrl) override { FUrlsServices.push_back(AUrl); }
  void SetUrlsServicesDeclarees(const std::vector<std::string>& AUrls) override { FUrlsServices = AUrls; }

  TypeEnvironnementDeploiement GetEnvironnement() const { return FEnvironnement; }

private:
  TypeEnvironnementDeploiement FEnvironnement;
  IPtr<IParametresDelegationAuthentificationCAS> FCas;
  bool FPilote = false;
  std::vector<std::string> FUrlsServices;
  TypeOptionsHubEduConnect FOptions;
};

class TInstanciateurParametresDelegationEduConnect : public TInstanciateurParametresDelegationDe<TParametresDelegationEduConnect>
{
  VN_CLASSE(TInstanciateurParametresDelegationEduConnect, TCustomInstanciateur, IInstanciateurParametresDelegationAuthentification)
public:
  using TInstanciateurParametresDelegationDe::TInstanciateurParametresDelegationDe;
};
