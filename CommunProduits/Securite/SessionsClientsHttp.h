#pragma once
// The process-wide HTTP-client service: it owns the HTTP-clients configuration thread, keeps its
// own copy of the configuration, gives out three sessions that follow it (recent TLS versions
// only, old versions allowed, as the configuration says), answers their proxy questions (running
// automatic discovery when the configuration asks for it) and credential questions (asking the
// user through the proxy-login screen when one is given), exposes every read and change of the
// configuration (IConfigClientsHttp), runs the configuration tests and the search for working
// configurations, and tells subscribers when the configuration changed.
//
//   IPtr<TSessionsClientsHttp> LService(Creer<TSessionsClientsHttp>(LIdentite, LDossiers, false));
//   IPtr<TClientHttp> LClient(Creer<TClientHttp>(LService->GetSessionSelonConfig(), "serveur", 443));
//   LService->SetProxyHttpVarne("proxy:3128");   // sessions reconfigured, subscribers told
//   IPtr<ISessionsClientsHttp> LPourThread = LService->CreerPourAutreThread();   // then hand it over
//
// An instance is used by one thread; a secondary thread uses its own (CreerPourAutreThread), which
// shares the configuration thread.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/ThreadConfigClientsHttp.h"
#include "CommunProduits/Securite/Type_DemandeAuthProxy.h"
#include "CommunProduits/Securite/Type_PropositionModifConfigClientsHttp.h"
#include "CommunProduits/Securite/Type_ResultatTestConfigClientsHttp.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

VN_RESOURCESTRING(SessionsClientsHttp_RS_AuthentificationNecessaire, "Demande d'authentification");
VN_RESOURCESTRING(SessionsClientsHttp_RS_AuthentificationNecessaire_S, "Veuillez vous authentifier auprès du serveur proxy %s");

// The suffix of the folder shared by the maker's programs of the machine.
inline constexpr const char* CSuffixeDossierConfigClientsHttp = "Commun";

struct IAbonneChangementConfigClientsHttp : IInterface
{
  VN_IID(IAbonneChangementConfigClientsHttp, "{C740EB52-E3F2-4582-A9ED-19E341617AA7}");
  virtual void SurChangementConfig() = 0;
};

// The login screen of an authenticating proxy: the graphical toolkit provides it. True when the
// user gave a login and a password (filled into AInfoAuth), false when cancelled.
struct IEcranAuthentificationProxy : IInterface
{
  VN_IID(IEcranAuthentificationProxy, "{3C1F2B9E-7A64-4E1D-9B53-0F6C8D2A41E7}");
  virtual bool DemanderIdentifiants(const std::string& ATitre, const std::string& ATexte, TypeInfoAuthHttp& AInfoAuth) = 0;
};

struct IConfigClientsHttp : IInterface
{
  VN_IID(IConfigClientsHttp, "{7DC48AC8-F37E-4533-8D3D-9B9BC282A250}");
  virtual bool GetUtiliserVersionsTLSDuSysteme() = 0;
  virtual bool GetSansSupportTls1_3() = 0;
  virtual bool GetAnciennesVersionsTLS() = 0;
  virtual void SetAnciennesVersionsTLS(bool AValeur) = 0;
  virtual TypeGenreConfigProxyClientsHttp GetGenreConfigProxy() = 0;
  virtual void SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre) = 0;
  virtual std::string GetProxyHttpSysteme() = 0;
  virtual std::string GetProxyHttpsSysteme() = 0;
  virtual std::vector<std::string> GetTabExceptionsProxiesSysteme() = 0;
  virtual std::string GetProxyHttpVarne() = 0;
  virtual void SetProxyHttpVarne(const std::string& AProxy) = 0;
  virtual std::string GetProxyHttpsVarne() = 0;
  virtual void SetProxyHttpsVarne(const std::string& AProxy) = 0;
  virtual std::vector<std::string> GetTabExceptionsProxiesVarne() = 0;
  virtual void SetTabExceptionsProxiesVarne(const std::vector<std::string>& ATab) = 0;
  virtual std::string GetUrlConfigProxies() = 0;
  virtual void SetUrlConfigProxies(const std::string& AUrl) = 0;
  virtual std::vector<std::string> GetTabProxiesConnus() = 0;
  virtual std::vector<std::string> GetTabExceptionsProxiesConnues() = 0;
  virtual std::vector<std::string> GetTabUrlConfigProxiesConnues() = 0;
  virtual std::vector<std::string> GetTabUrlTest() = 0;
  virtual void AjouterProxyConnu(const std::string& AProxy) = 0;
  virtual void RenommerProxyConnu(const std::string& AAvant, const std::string& AApres) = 0;
  virtual bool ProxyConnuModifiable(const std::string& AProxy) = 0;
  virtual void SupprimerTabProxiesConnus(const std::vector<std::string>& ATab) = 0;
  virtual void AjouterExceptionProxiesConnue(const std::string& AException) = 0;
  virtual void RenommerExceptionProxiesConnue(const std::string& AAvant, const std::string& AApres) = 0;
  virtual bool ExceptionProxiesConnueModifiable(const std::string& AException) = 0;
  virtual void SupprimerTabExceptionsProxiesConnues(const std::vector<std::string>& ATab) = 0;
  virtual void AjouterUrlConfigProxiesConnue(const std::string& AUrl) = 0;
  virtual void RenommerUrlConfigProxiesConnue(const std::string& AAvant, const std::string& AApres) = 0;
  virtual void SupprimerTabUrlConfigProxiesConnues(const std::vector<std::string>& ATab) = 0;
  virtual void AjouterUrlTest(const std::string& AUrl) = 0;
  virtual void RenommerUrlTest(const std::string& AAvant, const std::string& AApres) = 0;
  virtual bool UrlTestModifiable(const std::string& AUrl) = 0;
  virtual void SupprimerTabUrlTest(const std::vector<std::string>& ATab) = 0;
  virtual std::vector<std::string> GetTabProxiesAvecInfoAuth() = 0;
  virtual void SupprimerInfoAuthDeProxies(const std::vector<std::string>& ATab) = 0;
  virtual void CopierConfigVarneVersConfigSysteme() = 0;
  virtual TypeTabResultatsTestsConfigClientsHttp TesterProxy(const std::string& AProxy, const IPtr<IAttente>& AAttente) = 0;
  virtual TypeTabResultatsTestsConfigClientsHttp TesterUrlConfig(const std::string& AUrl, const IPtr<IAttente>& AAttente) = 0;
  virtual TypeTabResultatsTestsConfigClientsHttp TesterConfig(const IPtr<IAttente>& AAttente) = 0;
  virtual TypeTabPropositionsModifConfigClientsHttp RechercherAutresConfigs(const IPtr<IAttente>& AAttente) = 0;
  virtual void AppliquerPropositionModifConfig(const TypePropositionModifConfigClientsHttp& AProposition) = 0;
  virtual void VerifierChangementConfig(bool AVerifierConfigSysteme) = 0;
  virtual void Abonner(const IPtr<IAbonneChangementConfigClientsHttp>& AAbonne) = 0;
  virtual void Desabonner(const IPtr<IAbonneChangementConfigClientsHttp>& AAbonne) = 0;
};

class TSessionsClientsHttp : public TObjetInterfacable, public ISessionsClientsHttp, public IConfigClientsHttp
{
  VN_CLASSE(TSessionsClientsHttp, TObjetInterfacable, ISessionsClientsHttp, IConfigClientsHttp)
public:
  // AEcranAuth nil: proxy credentials are never asked for. AFichierInfoAuth, AFichierCle: the
  // user's credentials files (empty: the defaults).
  TSessionsClientsHttp(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IDossierSpecial>& ADossierSpecial,
                       bool AAvecNomMachine, IPtr<IEcranAuthentificationProxy> AEcranAuth = nullptr,
                       const std::string& AFichierInfoAuth = "", const std::string& AFichierCle = "");
  // An instance over the folder of the configuration file (for the programs without identity).
  TSessionsClientsHttp(const std::string& ADossierConfig, const std::string& AUserAgent,
                       IPtr<IEcranAuthentificationProxy> AEcranAuth = nullptr, const std::string& AFichierInfoAuth = "",
                       const std::string& AFichierCle = "");
  ~TSessionsClientsHttp() override;

  // "Identifiant_Genre/1.2.3 (64bit; FR; Windows <os>; <type>; <architecture>[; Wine...][; machine])"
  static std::string ConstruireUserAgent(IInformationApplication& AInformationApplication, const TypeInfoOS& AInfoOS,
                                         const std::string& ANomMachine);

  IPtr<TSessionClientsHttp> GetSessionTLSRecent();
  IPtr<TSessionClientsHttp> GetSessionAnciennesVersionsTLS();
  IPtr<TSessionClientsHttp> GetSessionSelonConfig();
  IPtr<ISessionsClientsHttp> CreerPourAutreThread();
  const TypeConfigClientsHttp& Config() const { return FConfig; }
  TThreadConfigClientsHttp& ThreadConfig() { return *FThreadConfig; }

  // Starts, without waiting, the collection of the browsers' settings and the two WPAD
  // detections (DHCP, DNS): done before the configuration screen opens.
  void LancerDetectionsParametresProxy();

  // ISessionsClientsHttp
  IPtr<ISessionsClientsHttp> CreerSessionsClientsPrivees() override { return CreerPourAutreThread(); }
  IPtr<ISessionClientsHttp> GetSessionAvecProxy() override { return IPtr<ISessionClientsHttp>(GetSessionSelonConfig().get()); }
  TypeUrlRequeteHttp DecomposerUrl(const std::string& AUrl) override;

  // The hooks of the sessions.
  void DebutUtilisation();
  void FinUtilisation() { --FNbUtilisations; }
  [[nodiscard]] bool TryGetProxyPourServeur(CURLSH* AHandleSession, const std::string& ANomServeur, uint16_t APortTcp, bool AHttps,
                                            const IPtr<IAttente>& AAttente, std::string& AProxy);
  [[nodiscard]] bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                         TypeInfoAuthHttp& AInfoAuth);

  // IConfigClientsHttp
  bool GetUtiliserVersionsTLSDuSysteme() override { return FConfig.FUtiliserVersionsTLSDuSysteme; }
  bool GetSansSupportTls1_3() override { return FConfig.FSansSupportTls1_3; }
  bool GetAnciennesVersionsTLS() override { return FConfig.FAnciennesVersionsTLS; }
  void SetAnciennesVersionsTLS(bool AValeur) override;
  TypeGenreConfigProxyClientsHttp GetGenreConfigProxy() override { return FConfig.FGenreConfigProxy; }
  void SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre) override;
  std::string GetProxyHttpSysteme() override { return FConfig.FProxyHttpSysteme; }
  std::string GetProxyHttpsSysteme() override { return FConfig.FProxyHttpsSysteme; }
  std::vector<std::string> GetTabExceptionsProxiesSysteme() override { return FConfig.FTabExceptionsProxiesSysteme; }
  std::string GetProxyHttpVarne() override { return FConfig.FProxyHttpVarne; }
  void SetProxyHttpVarne(const std::string& AProxy) override;
  std::string GetProxyHttpsVarne() override { return FConfig.FProxyHttpsVarne; }
  void SetProxyHttpsVarne(const std::string& AProxy) override;
  std::vector<std::string> GetTabExceptionsProxiesVarne() override { return FConfig.FTabExceptionsProxiesVarne; }
  void SetTabExceptionsProxiesVarne(const std::vector<std::string>& ATab) override;
  std::string GetUrlConfigProxies() override { return FConfig.FUrlConfigProxies; }
  void SetUrlConfigProxies(const std::string& AUrl) override;
  std::vector<std::string> GetTabProxiesConnus() override { return FConfig.FTabProxiesConnus; }
  std::vector<std::string> GetTabExceptionsProxiesConnues() override { return FConfig.FTabExceptionsProxiesConnues; }
  std::vector<std::string> GetTabUrlConfigProxiesConnues() override { return FConfig.FTabUrlConfigProxiesConnues; }
  std::vector<std::string> GetTabUrlTest() override { return FConfig.GetTabUrlTestPlusBuiltIn(); }
  void AjouterProxyConnu(const std::string& AProxy) override;
  void RenommerProxyConnu(const std::string& AAvant, const std::string& AApres) override;
  bool ProxyConnuModifiable(const std::string& AProxy) override { return FConfig.ProxyConnuModifiable(AProxy); }
  void SupprimerTabProxiesConnus(const std::vector<std::string>& ATab) override;
  void AjouterExceptionProxiesConnue(const std::string& AException) override;
  void RenommerExceptionProxiesConnue(const std::string& AAvant, const std::string& AApres) override;
  bool ExceptionProxiesConnueModifiable(const std::string& AException) override
  {
    return FConfig.ExceptionProxiesConnueModifiable(AException);
  }
  void SupprimerTabExceptionsProxiesConnues(const std::vector<std::string>& ATab) override;
  void AjouterUrlConfigProxiesConnue(const std::string& AUrl) override;
  void RenommerUrlConfigProxiesConnue(const std::string& AAvant, const std::string& AApres) override;
  void SupprimerTabUrlConfigProxiesConnues(const std::vector<std::string>& ATab) override;
  void AjouterUrlTest(const std::string& AUrl) override;
  void RenommerUrlTest(const std::string& AAvant, const std::string& AApres) override;
  bool UrlTestModifiable(const std::string& AUrl) override { return FConfig.UrlTestModifiable(AUrl); }
  void SupprimerTabUrlTest(const std::vector<std::string>& ATab) override;
  std::vector<std::string> GetTabProxiesAvecInfoAuth() override { return FThreadConfig->GetTabProxiesAvecInfoAuth(); }
  void SupprimerInfoAuthDeProxies(const std::vector<std::string>& ATab) override { FThreadConfig->SupprimerInfoAuthDeProxies(ATab); }
  void CopierConfigVarneVersConfigSysteme() override;
  TypeTabResultatsTestsConfigClientsHttp TesterProxy(const std::string& AProxy, const IPtr<IAttente>& AAttente) override;
  TypeTabResultatsTestsConfigClientsHttp TesterUrlConfig(const std::string& AUrl, const IPtr<IAttente>& AAttente) override;
  TypeTabResultatsTestsConfigClientsHttp TesterConfig(const IPtr<IAttente>& AAttente) override;
  TypeTabPropositionsModifConfigClientsHttp RechercherAutresConfigs(const IPtr<IAttente>& AAttente) override;
  void AppliquerPropositionModifConfig(const TypePropositionModifConfigClientsHttp& AProposition) override;
  void VerifierChangementConfig(bool AVerifierConfigSysteme) override;
  void Abonner(const IPtr<IAbonneChangementConfigClientsHttp>& AAbonne) override;
  void Desabonner(const IPtr<IAbonneChangementConfigClientsHttp>& AAbonne) override;

protected:
  // An instance for another thread, over the same configuration thread.
  explicit TSessionsClientsHttp(TThreadConfigClientsHttp* AThreadConfig);
  // Asks the user for the credentials of AProxy; false when there is no screen or the user
  // cancelled.
  virtual bool DemanderInfoAuthProxy(const std::string& AProxy, TypeInfoAuthHttp& AInfoAuth);

private:
  void Demarrer(const std::string& ADossierConfig, const std::string& AUserAgent, const std::string& AFichierInfoAuth,
                const std::string& AFichierCle);
  void AppliquerConfig();
  // Applies a writer of the configuration thread; reconfigures when it reports a change.
  template <class F>
  void Ecrire(F AOperation)
  {
    if (AOperation(FConfig))
      AppliquerConfig();
  }
  IPtr<TSessionClientsHttp> CreerSession(bool AAnciennesVersionsTLS);
  TypeConfigClientsHttp ConfigTest() const;
  TypeTabResultatsTestsConfigClientsHttp Tester(const TypeConfigClientsHttp& AConfig, const IPtr<IAttente>& AAttente);
  bool DemanderInfoAuthProxies(const TypeTabDemandesAuthProxy& ADemandes);

  TThreadConfigClientsHttp* FThreadConfig = nullptr;  // owned when FProprietaireThreadConfig
  bool FProprietaireThreadConfig = false;
  TypeConfigClientsHttp FConfig;
  int32_t FNbUtilisations = 0;
  std::vector<IPtr<IAbonneChangementConfigClientsHttp>> FAbonnes;
  IPtr<TSessionClientsHttp> FSessionTLSRecent;
  IPtr<TSessionClientsHttp> FSessionAnciennesVersionsTLS;
  IPtr<TSessionClientsHttp> FSessionSelonConfig;
  IPtr<IEcranAuthentificationProxy> FEcranAuth;
};
