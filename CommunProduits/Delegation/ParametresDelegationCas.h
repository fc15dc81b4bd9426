#pragma once
// The settings of a delegation to a CAS server: where the server is, how the user's identifier
// is taken from its answer, the direct-login and guest options, the errors reported by mail, and
// the first-connection recognition.
//
//   TypeParamAuthCas LCas;
//   LCas.Initialiser();
//   LCas.UrlServeurCas = "https://cas.exemple.fr/cas";
//   std::string LLogin = LCas.GetUrlAuthServeurCas("https://brevane.exemple.fr/", "/");

#include <string>

#include "CommunProduits/Delegation/ParametresDelegationAuthentification.h"
#include "CommunProduits/Delegation/ReconnaissancePremiereConnexion.h"
#include "CommunProduits/Serialisation/I_CustomJournal.h"

VN_RESOURCESTRING(ParametresCas_RS_ErreurValeurTypeErreurCAS_S, "TypeParamAuthCas : Erreur déserialisation valeur TypeErreurCAS : %s");

// The XML namespace of the CAS protocol's answers; attribute names follow it directly.
inline constexpr const char* EspaceNomsCas = "http://www.yale.edu/tp/cas/";
inline constexpr const char* NomParDefautDelegationCas = "CAS";

struct TypeParamAuthCas
{
  uint32_t IDModeleConfig = 0;
  bool ModelePersonnalisee = false;
  bool LoginDirect = false;
  bool AccesInviteSansCAS = false;
  bool DirectToutLeTemps = false;
  bool DirectPasDeReponse = false;
  bool ConfigStandard = false;
  std::string UrlServeurCas;
  std::string UrlLoginCas;
  std::string UrlValidationCas;
  bool UtiliserAttributLogin = false;
  std::string AttributLogin;
  bool ActiverEMail = false;
  std::string AdresseEMail;
  TypeListeErreursAuthentification ErreursAEnvoyer;

  bool operator==(const TypeParamAuthCas&) const = default;

  void Initialiser();
  // Before saving; true when it had to choose a direct-login mode.
  bool Corriger();
  bool UrlCasEstRenseignee() const;
  std::string GetUrlAuthServeurCas(const std::string& AUrlPubliqueNET, const std::string& AParamUrl) const;
  // The ticket is encoded: it comes from the browser's request.
  std::string GetUrlValidServeurCas(const std::string& AUrlPubliqueNET, const std::string& AParamUrl, const std::string& AReqValidation,
                                    const std::string& ATicketCas) const;
  std::string GetUrlValidationCasSansMethode(std::string& AReqValidation) const;
  void SerialiserDansXml(xmlNode* ANoeud) const;
  // AJournal (may be nil) receives the names that name no error.
  void DeserialiserDepuisXml(xmlNode* ANoeud, ICustomJournal* AJournal);
};
VN_RECORD(TypeParamAuthCas, VN_CHAMP(IDModeleConfig), VN_CHAMP(ModelePersonnalisee), VN_CHAMP(LoginDirect), VN_CHAMP(AccesInviteSansCAS),
          VN_CHAMP(DirectToutLeTemps), VN_CHAMP(DirectPasDeReponse), VN_CHAMP(ConfigStandard), VN_CHAMP(UrlServeurCas),
          VN_CHAMP(UrlLoginCas), VN_CHAMP(UrlValidationCas), VN_CHAMP(UtiliserAttributLogin), VN_CHAMP(AttributLogin),
          VN_CHAMP(ActiverEMail), VN_CHAMP(AdresseEMail), VN_CHAMP(ErreursAEnvoyer));

struct IParametresDelegationAuthentificationCAS : IParametresDelegationAuthentification
{
  VN_IID(IParametresDelegationAuthentificationCAS, "{8E3F5A14-C27B-4D90-A6E8-2B1D9F7C0A53}");
  virtual std::string GetAttributLoginQualifie() = 0;
  virtual TypeParamAuthCas GetParamAuthCas() = 0;
  virtual void SetParamAuthCas(const TypeParamAuthCas& AParam) = 0;
  virtual std::string GetNomAttributQualifie(TypeAttributUtilisateur AAttribut) = 0;
  virtual IPtr<IReconnaissancePremiereConnexion> GetReconnaissancePremiereConnexion() = 0;
  virtual void SetReconnaissancePremiereConnexion(const IPtr<IReconnaissancePremiereConnexion>& AReconnaissance) = 0;
};

class TParametresDelegationCas : public TParametresDelegationDe<IParametresDelegationAuthentificationCAS>
{
  VN_CLASSE(TParametresDelegationCas, TParametresDelegationAuthentification, IParametresDelegationAuthentificationCAS)
public:
  TParametresDelegationCas(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                           IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, bool ALiberer = true);

  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool GetAccesInvite() override { return FParam.AccesInviteSansCAS; }
  void SetAccesInvite(bool AAcces) override { FParam.AccesInviteSansCAS = AAcces; }
  void EcrireXML(xmlNode* AElement, bool AComplet) override;
  bool LireXML(xmlNode* AElement, int32_t AVersion) override;
  bool AutoriseLoginDirect() override { return FParam.LoginDirect; }
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  bool EstMemeServeur(IParametresDelegationAuthentification* AAutre) override;
  void CopierParametres(IParametresDelegationAuthentification* AAutre) override;

  std::string GetAttributLoginQualifie() override;
  TypeParamAuthCas GetParamAuthCas() override { return FParam; }
  void SetParamAuthCas(const TypeParamAuthCas& AParam) override { FParam = AParam; }
  std::string GetNomAttributQualifie(TypeAttributUtilisateur AAttribut) override;
  IPtr<IReconnaissancePremiereConnexion> GetReconnaissancePremiereConnexion() override { return FReconnaissance; }
  void SetReconnaissancePremiereConnexion(const IPtr<IReconnaissancePremiereConnexion>& AReconnaissance) override;

private:
  TypeParamAuthCas FParam;
  IPtr<IReconnaissancePremiereConnexion> FReconnaissance;
};

class TInstanciateurParametresDelegationCas : public TInstanciateurParametresDelegationDe<TParametresDelegationCas>
{
  VN_CLASSE(TInstanciateurParametresDelegationCas, TCustomInstanciateur, IInstanciateurParametresDelegationAuthentification)
public:
  using TInstanciateurParametresDelegationDe::TInstanciateurParametresDelegationDe;
  // An empty name is the protocol's.
  IPtr<IParametresDelegationAuthentification> Instancier(const TGUID& AId, const std::string& ANom, const TGUID& AIdSource) override;
  using TInstanciateurParametresDelegationDe::Instancier;
};
