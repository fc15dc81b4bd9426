#pragma once
// The settings of a SAML 2 delegation: the address of the identity provider's metadata, the
// claim that names the user, the direct-login options, and what was learnt from the metadata.
// Given a cache service, the delegation keeps the metadata as a local file, has it fetched when
// the address changes and reads it again when the service reports a new version. It also writes
// the service-provider part of the metadata the product publishes.
//
//   IPtr<IParametresDelegationAuthentificationSaml> LSaml = ...;
//   LSaml->SetURLMetadataServeur("https://idp.example.org/metadata");  // fetched by the cache

#include <string>
#include <vector>

#include "CommunProduits/Delegation/AlimentationMetadata.h"
#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"

inline constexpr const char* ModeleFichierMetadataSaml = "saml_%s.xml";

struct IParametresDelegationAuthentificationSaml : IParametresDelegationAuthentification
{
  VN_IID(IParametresDelegationAuthentificationSaml, "{61C8E3A5-0B97-4D2F-A4E6-9F13B75D2C80}");
  virtual std::vector<IPtr<ICertificat>> GetCertificatsSignature() = 0;
  virtual TypeStatutContactServeur GetServeurContacte() = 0;
  virtual std::string GetUrlLogin() = 0;
  virtual std::vector<TypeClaim> GetClaims() = 0;
  virtual bool GetLoginDirect() = 0;
  virtual void SetLoginDirect(bool AValeur) = 0;
  virtual bool GetLoginDirectToutLeTemps() = 0;
  virtual void SetLoginDirectToutLeTemps(bool AValeur) = 0;
  virtual bool GetLoginDirectPasDeReponse() = 0;
  virtual void SetLoginDirectPasDeReponse(bool AValeur) = 0;
  virtual std::string GetIdentifiantUnique() = 0;
  virtual void SetIdentifiantUnique(const std::string& AValeur) = 0;
  virtual std::string GetURLMetadataServeur() = 0;
  virtual void SetURLMetadataServeur(const std::string& AUrl) = 0;
};

class TParametresDelegationSaml : public TParametresDelegationDe<IParametresDelegationAuthentificationSaml>, public IAlimentationMetadata
{
  VN_CLASSE(TParametresDelegationSaml, TParametresDelegationAuthentification, IParametresDelegationAuthentificationSaml,
            IAlimentationMetadata)
public:
  TParametresDelegationSaml(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                            IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, IPtr<IDossierSpecial> ADossier = nullptr,
                            IPtr<IGestionnaireMiseAjourFichiers> ACache = nullptr, IPtr<IFournisseurUrlSecondaires> ASecondaires = nullptr,
                            bool ALiberer = true);
  ~TParametresDelegationSaml() override;

  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool GetAccesInvite() override { return FAccesInvite; }
  void SetAccesInvite(bool AAcces) override { FAccesInvite = AAcces; }
  void EcrireXML(xmlNode* AElement, bool AComplet) override;
  bool LireXML(xmlNode* AElement, int32_t AVersion) override;
  void CopierParametres(IParametresDelegationAuthentification* AAutre) override;

  std::vector<IPtr<ICertificat>> GetCertificatsSignature() override { return FCertificatsSignature; }
  TypeStatutContactServeur GetServeurContacte() override { return FServeurContacte; }
  std::string GetUrlLogin() override { return FUrlLogin; }
  std::vector<TypeClaim> GetClaims() override { return FClaims; }
  bool GetLoginDirect() override { return FLoginDirect; }
  void SetLoginDirect(bool AValeur) override { FLoginDirect = AValeur; }
  bool GetLoginDirectToutLeTemps() override { return FLoginDirectToutLeTemps; }
  void SetLoginDirectToutLeTemps(bool AValeur) override { FLoginDirectToutLeTemps = AValeur; }
  bool GetLoginDirectPasDeReponse() override { return FLoginDirectPasDeReponse; }
  void SetLoginDirectPasDeReponse(bool AValeur) override { FLoginDirectPasDeReponse = AValeur; }
  std::string GetIdentifiantUnique() override { return FIdentifiantUnique; }
  void SetIdentifiantUnique(const std::string& AValeur) override { FIdentifiantUnique = AValeur; }
  std::string GetURLMetadataServeur() override { return FURLMetadataServeur; }
  void SetURLMetadataServeur(const std::string& AUrl) override;

  void AlimenterMetadata(xmlNode* AParent, ICertificat* ACertificat) override;

private:
  void EnregistrerEntreeCache();
  void LireMetadata();
  void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour);

  std::string FUrlLogin;
  std::string FFichierMetadata;
  std::string FIdentifiantUnique;
  std::string FURLMetadataServeur;
  TypeStatutContactServeur FServeurContacte = scs_Inconnu;
  std::vector<TypeClaim> FClaims;
  std::vector<IPtr<ICertificat>> FCertificatsSignature;
  bool FLoginDirect = false;
  bool FLoginDirectToutLeTemps = false;
  bool FLoginDirectPasDeReponse = false;
  bool FAccesInvite = false;
  IPtr<IGestionnaireMiseAjourFichiers> FCache;
  IPtr<IDossierSpecial> FDossier;
  TAbonnementMiseAJour FAbonnement;
  IPtr<IFournisseurUrlSecondaires> FSecondaires;
};

class TInstanciateurParametresDelegationSaml : public TCustomInstanciateur, public IInstanciateurParametresDelegationAuthentification
{
  VN_CLASSE(TInstanciateurParametresDelegationSaml, TCustomInstanciateur, IInstanciateurParametresDelegationAuthentification)
public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override;
  IPtr<IParametresDelegationAuthentification> Instancier(const TGUID& AId, const std::string& ANom, const TGUID& AIdSource) override;
  // The further addresses of the published metadata; none in the console.
  virtual IPtr<IFournisseurUrlSecondaires> UrlSecondaires() { return nullptr; }
};

// The folder of the delegations' cached files.
std::string DossierCacheDelegation(IDossierSpecial* ADossier);
