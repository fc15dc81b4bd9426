#pragma once
// The settings of a WS-Federation delegation: one settings record and what the provider's
// federation metadata told (signing certificates, contact state). Given a cache service, the
// delegation keeps the metadata as a local file, has it fetched when the address changes and reads
// it again when the service reports a new version. It also writes the relying-party role of the
// federation metadata the product publishes.

#include <string>
#include <vector>

#include "CommunProduits/Delegation/AlimentationMetadata.h"
#include "CommunProduits/Delegation/ParamAuthWsFed.h"
#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"

inline constexpr const char* ModeleFichierMetadataWsFed = "federationmetadata_%s.xml";
inline constexpr const char* NomParDefautDelegationWsFed = "ADFS";

struct IParametresDelegationAuthentificationWsFed : IParametresDelegationAuthentification
{
  VN_IID(IParametresDelegationAuthentificationWsFed, "{B2E94F17-6C3A-4D58-8F01-A7D5C39E2B64}");
  virtual TypeParamAuthWsFed GetParamAuthWsFed() = 0;
  virtual void SetParamAuthWsFed(const TypeParamAuthWsFed& AParam) = 0;
  virtual std::vector<IPtr<ICertificat>> GetCertificatsSignature() = 0;
  virtual TypeStatutContactServeur GetServeurContacte() = 0;
  virtual std::string GetNamespaceIdentifiantUnique() = 0;
  virtual void SetNamespaceIdentifiantUnique(const std::string& AUri) = 0;
  // Kept for the order of the interface's methods; does nothing.
  virtual void Reserve() = 0;
};

class TParametresDelegationWsFed : public TParametresDelegationDe<IParametresDelegationAuthentificationWsFed>, public IAlimentationMetadata
{
  VN_CLASSE(TParametresDelegationWsFed, TParametresDelegationAuthentification, IParametresDelegationAuthentificationWsFed,
            IAlimentationMetadata)
public:
  TParametresDelegationWsFed(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                             IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, IPtr<IDossierSpecial> ADossier = nullptr,
                             IPtr<IGestionnaireMiseAjourFichiers> ACache = nullptr, IPtr<IFournisseurUrlSecondaires> ASecondaires = nullptr,
                             bool ALiberer = true);
  ~TParametresDelegationWsFed() override;

  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool GetAccesInvite() override { return FParam.AccesInviteSansWsFed; }
  void SetAccesInvite(bool AAcces) override { FParam.AccesInviteSansWsFed = AAcces; }
  void EcrireXML(xmlNode* AElement, bool AComplet) override;
  bool LireXML(xmlNode* AElement, int32_t AVersion) override;
  bool AutoriseLoginDirect() override { return FParam.LoginDirect && FParam.DirectToutLeTemps; }
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  bool EstMemeServeur(IParametresDelegationAuthentification* AAutre) override;
  void CopierParametres(IParametresDelegationAuthentification* AAutre) override;
  void Supprimer() override;

  TypeParamAuthWsFed GetParamAuthWsFed() override { return FParam; }
  void SetParamAuthWsFed(const TypeParamAuthWsFed& AParam) override;
  std::vector<IPtr<ICertificat>> GetCertificatsSignature() override { return FCertificatsSignature; }
  TypeStatutContactServeur GetServeurContacte() override { return FServeurContacte; }
  std::string GetNamespaceIdentifiantUnique() override { return FParam.NamespacesAttributs[auwfIdentifiantUnique]; }
  void SetNamespaceIdentifiantUnique(const std::string& AUri) override { FParam.NamespacesAttributs[auwfIdentifiantUnique] = AUri; }
  void Reserve() override {}

  void AlimenterMetadata(xmlNode* AParent, ICertificat* ACertificat) override;

private:
  void EnregistrerEntreeCache();
  void LireMetadata();
  void SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour);

  TypeParamAuthWsFed FParam;
  std::vector<IPtr<ICertificat>> FCertificatsSignature;
  std::string FFichierMetadata;
  IPtr<IGestionnaireMiseAjourFichiers> FCache;
  IPtr<IDossierSpecial> FDossier;
  TAbonnementMiseAJour FAbonnement;
  TypeStatutContactServeur FServeurContacte = scs_Inconnu;
  IPtr<IFournisseurUrlSecondaires> FSecondaires;
};

class TInstanciateurParametresDelegationWsFed : public TCustomInstanciateur, public IInstanciateurParametresDelegationAuthentification
{
  VN_CLASSE(TInstanciateurParametresDelegationWsFed, TCustomInstanciateur, IInstanciateurParametresDelegationAuthentification)
public:
  explicit TInstanciateurParametresDelegationWsFed(const TClasse* AClasse, IPtr<IAccesseurEspacesModesDeLogin> AAccesseur = nullptr)
      : TCustomInstanciateur(AClasse), FAccesseur(std::move(AAccesseur))
  {}
  TObject* Instancier() override;
  // An empty name is the protocol's.
  IPtr<IParametresDelegationAuthentification> Instancier(const TGUID& AId, const std::string& ANom, const TGUID& AIdSource) override;
  // The further addresses of the published metadata; none in the console.
  virtual IPtr<IFournisseurUrlSecondaires> UrlSecondaires() { return nullptr; }

private:
  IPtr<IAccesseurEspacesModesDeLogin> FAccesseur;
};
