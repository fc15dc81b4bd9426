#pragma once
// The settings of an OpenID Connect delegation: the address of the provider's discovery
// document, the configuration model chosen for it, the direct-login options and the
// first-connection recognition, and what was learnt from the provider (issuer, key-set, logout
// and user-information addresses, claims, signing keys, contact state). Given a cache service,
// the delegation keeps the discovery document and the key set as local files, has them fetched
// when the address changes and reads them again when the service reports new versions.
//
//   IPtr<IParametresDelegationAuthentificationOidc> LOidc = ...;
//   LOidc->SetURLWellKnown("https://idp.example.org/.well-known/openid-configuration");
//   // later, once the cache fetched both documents:
//   for (const IPtr<IJwk>& LCle : LOidc->GetCles()) ...

#include <string>
#include <vector>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Delegation/AlimentationMetadata.h"
#include "CommunProduits/Delegation/InterpreteurOidc.h"
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"
#include "CommunProduits/Delegation/ReconnaissancePremiereConnexion.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"

inline constexpr const char* ModeleFichierDecouverteOidc = "oidc_%s.json";
inline constexpr const char* ModeleFichierJwksOidc = "oidc_jwks_%s.json";
// The claim that names the user.
inline constexpr const char* ClaimIdentifiantOidc = "sub";

struct IParametresDelegationAuthentificationOidc : IParametresDelegationAuthentification
{
  VN_IID(IParametresDelegationAuthentificationOidc, "{C4A81F36-2B9D-4E70-8A15-6D3F0E92B7C8}");
  virtual std::vector<TypeClaim> GetClaims() = 0;
  virtual std::string GetClaimIdentifiant() = 0;
  virtual std::string GetIssuer() = 0;
  virtual std::vector<IPtr<IJwk>> GetCles() = 0;
  virtual TypeStatutContactServeur GetServeurContacte() = 0;
  virtual std::string GetJwksUri() = 0;
  virtual std::string GetUrlLogout() = 0;
  virtual std::string GetURLWellKnown() = 0;
  // A new address has the cache fetch the discovery document (scs_EnCours until it answers); an
  // empty one forgets what was learnt.
  virtual void SetURLWellKnown(const std::string& AUrl) = 0;
  virtual std::string GetUserInfoEndPoint() = 0;
  virtual uint32_t GetIDModeleConfig() = 0;
  virtual void SetIDModeleConfig(uint32_t AId) = 0;
  virtual IPtr<IReconnaissancePremiereConnexion> GetReconnaissancePremiereConnexion() = 0;
  virtual void SetReconnaissancePremiereConnexion(const IPtr<IReconnaissancePremiereConnexion>& AReconnaissance) = 0;
  virtual bool GetLoginDirect() = 0;
  virtual void SetLoginDirect(bool AValeur) = 0;
  virtual bool GetLoginDirectToutLeTemps() = 0;
  virtual void SetLoginDirectToutLeTemps(bool AValeur) = 0;
  virtual bool GetLoginDirectPasDeReponse() = 0;
  virtual void SetLoginDirectPasDeReponse(bool AValeur) = 0;
};

// The authorisation server as the product's OpenID Connect client sees it. A delegation answers
// with what discovery gave; the client's own values are the server's, never the console's.
struct IConfigurationServeurAutorisationsOIDC : IInterface
{
  VN_IID(IConfigurationServeurAutorisationsOIDC, "{7F2E5B90-C13A-4D68-B4E7-29A0D8C615F3}");
  virtual std::string GetIssuer() = 0;
  virtual std::string GetUrlWellKnown() = 0;
  virtual bool GetParDecouverte() = 0;
  virtual std::string GetUrlAutorisation() = 0;
  virtual std::string GetUrlJeton() = 0;
  virtual TypeMotDePasseOffusque GetSecretClient() = 0;
  virtual std::string GetIdClient() = 0;
  virtual std::string GetJwksUri() = 0;
  virtual bool GetVerifierSignatures() = 0;
  virtual std::string GetIdentifiant() = 0;
  virtual void Actualiser() = 0;
  virtual void Enregistrer() = 0;
};

class TParametresDelegationOidc : public TParametresDelegationDe<IParametresDelegationAuthentificationOidc>,
                                  public IConfigurationServeurAutorisationsOIDC
{
  VN_CLASSE(TParametresDelegationOidc, TParametresDelegationAuthentification, IParametresDelegationAuthentificationOidc,
            IConfigurationServeurAutorisationsOIDC)
public:
  TParametresDelegationOidc(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                            IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, IPtr<IGestionnaireMiseAjourFichiers> ACache = nullptr,
                            IPtr<IDossierSpecial> ADossier = nullptr, bool ALiberer = true);
  ~TParametresDelegationOidc() override;

  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void EcrireXML(xmlNode* AElement, bool AComplet) override;
  bool LireXML(xmlNode* AElement, int32_t AVersion) override;
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  void CopierParametres(IParametresDelegationAuthentification* AAutre) override;

  std::vector<TypeClaim> GetClaims() override { return FClaims; }
  std::string GetClaimIdentifiant() override { return ClaimIdentifiantOidc; }
  std::string GetIssuer() override { return FIssuer; }
  std::vector<IPtr<IJwk>> GetCles() override { return FCles; }
  TypeStatutContactServeur GetServeurContacte() override { return FServeurContacte; }
  std::string GetJwksUri() override { return FJwksUri; }
  std::string GetUrlLogout() override { return FUrlLogout; }
  std::string GetURLWellKnown() override { return FURLWellKnown; }
  void SetURLWellKnown(const std::string& AUrl) override;
  std::string GetUserInfoEndPoint() override { return FUserInfoEndPoint; }
  uint32_t GetIDModeleConfig() override { return FIDModeleConfig; }
  void SetIDModeleConfig(uint32_t AId) override { FIDModeleConfig = AId; }
  IPtr<IReconnaissancePremiereConnexion> GetReconnaissancePremiereConnexion() override { return FReconnaissance; }
  void SetReconnaissancePremiereConnexion(const IPtr<IReconnaissancePremiereConnexion>& AReconnaissance) override;
  bool GetLoginDirect() override { return FLoginDirect; }
  void SetLoginDirect(bool AValeur) override { FLoginDirect = AValeur; }
  bool GetLoginDirectToutLeTemps() override { return FLoginDirectToutLeTemps; }
  void SetLoginDirectToutLeTemps(bool AValeur) override { FLoginDirectToutLeTemps = AValeur; }
  bool GetLoginDirectPasDeReponse() override { return FLoginDirectPasDeReponse; }
  void SetLoginDirectPasDeReponse(bool AValeur) override { FLoginDirectPasDeReponse = AValeur; }

  std::string GetUrlWellKnown() override { return FURLWellKnown; }
  bool GetParDecouverte() override { return true; }
  std::string GetUrlAutorisation() override { return std::string(); }
  std::string GetUrlJeton() override { return std::string(); }
  TypeMotDePasseOffusque GetSecretClient() override { return TypeMotDePasseOffusque(); }
  std::string GetIdClient() override { return std::string(); }
  bool GetVerifierSignatures() override { return true; }
  std::string GetIdentifiant() override { return B::GetIdSourceIdentifiant().Texte(); }
  void Actualiser() override {}
  void Enregistrer() override {}

  // The cache entry of the key set (that of the discovery document is the delegation's Id).
  const TGUID& IdEntreeJwks() const { return FIdEntreeJwks; }
  // The cached files' paths; empty while none is known.
  const std::string& FichierDecouverte() const { return FFichierDecouverte; }
  const std::string& FichierJwks() const { return FFichierJwks; }

private:
  void EnregistrerEntreesCache();
  void LireDecouverte();
  void LireCles();
  void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour);

  std::string FIssuer;
  std::string FJwksUri;
  std::string FUrlLogout;
  std::string FFichierDecouverte;
  std::string FURLWellKnown;
  std::string FFichierJwks;
  std::string FUserInfoEndPoint;
  IPtr<IGestionnaireMiseAjourFichiers> FCache;
  TypeStatutContactServeur FServeurContacte = scs_Inconnu;
  std::vector<TypeClaim> FClaims;
  std::vector<IPtr<IJwk>> FCles;
  TAbonnementMiseAJour FAbonnement;
  IPtr<IDossierSpecial> FDossier;
  TGUID FIdEntreeJwks;
  uint32_t FIDModeleConfig = 0;
  IPtr<IReconnaissancePremiereConnexion> FReconnaissance;
  bool FLoginDirect = false;
  bool FLoginDirectToutLeTemps = false;
  bool FLoginDirectPasDeReponse = false;
};

class TInstanciateurParametresDelegationOidc : public TCustomInstanciateur, public IInstanciateurParametresDelegationAuthentification
{
  VN_CLASSE(TInstanciateurParametresDelegationOidc, TCustomInstanciateur, IInstanciateurParametresDelegationAuthentification)
public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override;
  IPtr<IParametresDelegationAuthentification> Instancier(const TGUID& AId, const std::string& ANom, const TGUID& AIdSource) override;
};
