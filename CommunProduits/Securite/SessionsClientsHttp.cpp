#include "CommunProduits/Securite/SessionsClientsHttp.h"

#include <algorithm>

#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateurs.h"
#include "CommunProduits/Securite/TraitementTestConfigClientsHttp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// A session of the service: its hooks are the service's.
class TSessionClientsHttpAvecGestionProxy : public TSessionClientsHttp
{
  VN_CLASSE(TSessionClientsHttpAvecGestionProxy, TSessionClientsHttp)
public:
  TSessionClientsHttpAvecGestionProxy(const TypeInfoCreationSessionClientsHttp& AInfo, TSessionsClientsHttp* ASessions)
      : TSessionClientsHttp(AInfo), FSessions(ASessions)
  {}

  // The service is going: a connection that still holds the session keeps its own setting.
  void Detacher() { FSessions = nullptr; }

  void DebutUtilisation() override
  {
    if (FSessions)
      FSessions->DebutUtilisation();
  }
  void FinUtilisation() override
  {
    if (FSessions)
      FSessions->FinUtilisation();
  }
  bool TryGetProxyPourServeur(const std::string& ANomServeur, uint16_t APortTcp, bool AHttps, const IPtr<IAttente>& AAttente,
                              std::string& AProxy) override
  {
    return FSessions && FSessions->TryGetProxyPourServeur(Handle(), ANomServeur, APortTcp, AHttps, AAttente, AProxy);
  }
  bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema, TypeInfoAuthHttp& AInfoAuth) override
  {
    return FSessions && FSessions->TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, AInfoAuth);
  }

private:
  TSessionsClientsHttp* FSessions;  // weak: detached by the service when it goes
};

void Detacher(IPtr<TSessionClientsHttp>& ASession)
{
  if (ASession)
    static_cast<TSessionClientsHttpAvecGestionProxy*>(ASession.get())->Detacher();
  ASession = nullptr;
}
}  // namespace

std::string TSessionsClientsHttp::ConstruireUserAgent(IInformationApplication& AInformationApplication, const TypeInfoOS& AInfoOS,
                                                      const std::string& ANomMachine)
{
  std::string LGenre = AInformationApplication.GetCodeGenre();
  std::string LCompatibilite;
  if (!AInfoOS.VersionWine.empty())
    LCompatibilite += "; VersionWine=" + AInfoOS.VersionWine;
  if (!AInfoOS.SystemeHoteWine.empty())
    LCompatibilite += "; SystemeHoteWine=" + AInfoOS.SystemeHoteWine;
  if (!AInfoOS.VersionSystemeHoteWine.empty())
    LCompatibilite += "; VersionSystemeHoteWine=" + AInfoOS.VersionSystemeHoteWine;
  return Format("%0:s%1:s/%2:s (%3:s; %4:s; Windows %5:s%6:s; %7:s; %8:s%9:s%10:s)",
                {AInformationApplication.GetIdentifiant(), LGenre.empty() ? "" : "_" + LGenre,
                 AInformationApplication.GetVersion().EnChaine("."), TextePlateforme(AInformationApplication.GetPlateforme()),
                 CodePays(AInformationApplication.GetPaysDistribution()), AInfoOS.Version,
                 AInfoOS.ServicePack.empty() ? "" : " " + AInfoOS.ServicePack, AInfoOS.ProductType, AInfoOS.ProcesseurArchitecture,
                 LCompatibilite, ANomMachine.empty() ? "" : "; " + ANomMachine});
}

TSessionsClientsHttp::TSessionsClientsHttp(const IPtr<IInformationApplication>& AInformationApplication,
                                           const IPtr<IDossierSpecial>& ADossierSpecial, bool AAvecNomMachine,
                                           IPtr<IEcranAuthentificationProxy> AEcranAuth, const std::string& AFichierInfoAuth,
                                           const std::string& AFichierCle)
    : FEcranAuth(std::move(AEcranAuth))
{
  std::string LDossier = ADossierSpecial->Dossier(bdsDonneesCommunes, NDS_Societe, odsCreer, CSuffixeDossierConfigClientsHttp);
  std::string LNomMachine;
  if (AAvecNomMachine)
    LNomMachine = NomCompletMachine();
  Demarrer(LDossier, ConstruireUserAgent(*AInformationApplication, InfoOS(), LNomMachine), AFichierInfoAuth, AFichierCle);
}

TSessionsClientsHttp::TSessionsClientsHttp(const std::string& ADossierConfig, const std::string& AUserAgent,
                                           IPtr<IEcranAuthentificationProxy> AEcranAuth, const std::string& AFichierInfoAuth,
                                           const std::string& AFichierCle)
    : FEcranAuth(std::move(AEcranAuth))
{
  Demarrer(ADossierConfig, AUserAgent, AFichierInfoAuth, AFichierCle);
}

TSessionsClientsHttp::TSessionsClientsHttp(TThreadConfigClientsHttp* AThreadConfig) : FThreadConfig(AThreadConfig)
{
  VerifierChangementConfig(false);
}

void TSessionsClientsHttp::Demarrer(const std::string& ADossierConfig, const std::string& AUserAgent, const std::string& AFichierInfoAuth,
                                    const std::string& AFichierCle)
{
  FThreadConfig = Creer<TThreadConfigClientsHttp>(ADossierConfig, AUserAgent, AFichierInfoAuth, AFichierCle);
  FProprietaireThreadConfig = true;
  try {
    FThreadConfig->Start();
    FThreadConfig->AttendreFinInitialisation();
  } catch (...) {
    FThreadConfig->Free();
    FThreadConfig = nullptr;
    throw;
  }
  VerifierChangementConfig(false);
}

TSessionsClientsHttp::~TSessionsClientsHttp()
{
  Detacher(FSessionTLSRecent);
  Detacher(FSessionAnciennesVersionsTLS);
  Detacher(FSessionSelonConfig);
  if (FProprietaireThreadConfig && FThreadConfig) {
    FThreadConfig->DemanderArret();
    FThreadConfig->WaitFor();
    FThreadConfig->Free();
  }
}

namespace
{
// An instance of another thread keeps its creator (and so the configuration thread) alive.
class TSessionsClientsHttpAutreThread : public TSessionsClientsHttp
{
  VN_CLASSE(TSessionsClientsHttpAutreThread, TSessionsClientsHttp)
public:
  TSessionsClientsHttpAutreThread(TSessionsClientsHttp* AProprietaire, TThreadConfigClientsHttp* AThreadConfig)
      : TSessionsClientsHttp(AThreadConfig), FProprietaire(static_cast<ISessionsClientsHttp*>(AProprietaire))
  {}

private:
  IPtr<ISessionsClientsHttp> FProprietaire;
};
}  // namespace

IPtr<ISessionsClientsHttp> TSessionsClientsHttp::CreerPourAutreThread()
{
  return IPtr<ISessionsClientsHttp>(static_cast<ISessionsClientsHttp*>(Creer<TSessionsClientsHttpAutreThread>(this, FThreadConfig)));
}

IPtr<TSessionClientsHttp> TSessionsClientsHttp::CreerSession(bool AAnciennesVersionsTLS)
{
  VerifierChangementConfig(false);
  TypeInfoCreationSessionClientsHttp LInfo;
  FConfig.ConstruireInfoCreation(LInfo, AAnciennesVersionsTLS);
  return IPtr<TSessionClientsHttp>(Creer<TSessionClientsHttpAvecGestionProxy>(LInfo, this));
}

IPtr<TSessionClientsHttp> TSessionsClientsHttp::GetSessionTLSRecent()
{
  if (!FSessionTLSRecent)
    FSessionTLSRecent = CreerSession(false);
  return FSessionTLSRecent;
}

IPtr<TSessionClientsHttp> TSessionsClientsHttp::GetSessionAnciennesVersionsTLS()
{
  if (!FSessionAnciennesVersionsTLS)
    FSessionAnciennesVersionsTLS = CreerSession(true);
  return FSessionAnciennesVersionsTLS;
}

IPtr<TSessionClientsHttp> TSessionsClientsHttp::GetSessionSelonConfig()
{
  if (!FSessionSelonConfig)
    FSessionSelonConfig = CreerSession(FConfig.FAnciennesVersionsTLS);
  return FSessionSelonConfig;
}

TypeUrlRequeteHttp TSessionsClientsHttp::DecomposerUrl(const std::string& AUrl)
{
  TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create(AUrl);
  TypeUrlRequeteHttp LRes;
  LRes.Https = LUrl.Https;
  LRes.NomServeur = LUrl.NomServeur;
  LRes.PortTcp = LUrl.PortTcp;
  LRes.ParamUrl = LUrl.ParamUrl;
  LRes.ExtraInfo = LUrl.ExtraInfo;
  LRes.AuthentificationBasique = LUrl.AuthentificationBasique();
  return LRes;
}

void TSessionsClientsHttp::LancerDetectionsParametresProxy()
{
  FThreadConfig->AjouterTraitement(IPtr<ITraitementConfigClientsHttp>(Creer<TTraitementRechercheParamProxyNavigateurs>()));
  FThreadConfig->AjouterTraitement(
    IPtr<ITraitementConfigClientsHttp>(Creer<TTraitementWpad>(nullptr, FThreadConfig, WINHTTP_AUTO_DETECT_TYPE_DHCP)));
  FThreadConfig->AjouterTraitement(
    IPtr<ITraitementConfigClientsHttp>(Creer<TTraitementWpad>(nullptr, FThreadConfig, WINHTTP_AUTO_DETECT_TYPE_DNS_A)));
}

// Hooks -----------------------------------------------------------------------------------------

void TSessionsClientsHttp::DebutUtilisation()
{
  if (FNbUtilisations == 0)
    VerifierChangementConfig(false);
  ++FNbUtilisations;
}

bool TSessionsClientsHttp::TryGetProxyPourServeur(CURLSH* AHandleSession, const std::string& ANomServeur, uint16_t APortTcp, bool AHttps,
                                                  const IPtr<IAttente>& AAttente, std::string& AProxy)
{
  std::string LUrlConfig;
  if (FConfig.TryGetProxyEffectif(ANomServeur, AHttps, AProxy, LUrlConfig))
    return false;
  IPtr<ITraitementAutoProxy> LTraitement(TTraitementAutoProxy::CreateCompUrl(IPtr<IReveilThread>(AAttente.get()), FThreadConfig,
                                                                             AHandleSession, LUrlConfig, ANomServeur, APortTcp, AHttps));
  AttendreTraitement(*FThreadConfig, IPtr<ITraitementConfigClientsHttp>(LTraitement.get()), AAttente);
  AProxy = LTraitement->GetProxy();
  return !AProxy.empty();
}

bool TSessionsClientsHttp::TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                               TypeInfoAuthHttp& AInfoAuth)
{
  uint32_t LSchemaRetenu = 0;
  if (FThreadConfig->TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, LSchemaRetenu, AInfoAuth))
    return true;
  if (LSchemaRetenu == 0)
    return false;
  TypeInfoAuthHttp LInfoAuth;
  if (!DemanderInfoAuthProxy(AProxy, LInfoAuth))
    return false;
  LInfoAuth.Schema = LSchemaRetenu;
  FThreadConfig->SetInfoAuthProxy(AProxy, LInfoAuth);
  AInfoAuth = LInfoAuth.Dupliquer();
  return true;
}

bool TSessionsClientsHttp::DemanderInfoAuthProxy(const std::string& AProxy, TypeInfoAuthHttp& AInfoAuth)
{
  if (!FEcranAuth)
    return false;
  return FEcranAuth->DemanderIdentifiants(SessionsClientsHttp_RS_AuthentificationNecessaire.Texte(),
                                          Format(SessionsClientsHttp_RS_AuthentificationNecessaire_S, {AProxy}), AInfoAuth);
}

// Configuration ---------------------------------------------------------------------------------

void TSessionsClientsHttp::AppliquerConfig()
{
  TypeInfoProxyHttp LInfoProxy = FConfig.ConstruireInfoProxy();
  if (FSessionTLSRecent)
    FSessionTLSRecent->Reconfigurer(LInfoProxy, false);
  if (FSessionAnciennesVersionsTLS)
    FSessionAnciennesVersionsTLS->Reconfigurer(LInfoProxy, true);
  if (FSessionSelonConfig)
    FSessionSelonConfig->Reconfigurer(LInfoProxy, FConfig.FAnciennesVersionsTLS);
  // A subscriber may unsubscribe while it is told.
  std::vector<IPtr<IAbonneChangementConfigClientsHttp>> LAbonnes = FAbonnes;
  for (const IPtr<IAbonneChangementConfigClientsHttp>& A : LAbonnes) {
    try {
      A->SurChangementConfig();
    } catch (const Exception&) {
      // One failing subscriber does not keep the others from being told.
    }
  }
}

void TSessionsClientsHttp::VerifierChangementConfig(bool AVerifierConfigSysteme)
{
  if (FNbUtilisations == 0 && FThreadConfig->VerifierChangementConfig(FConfig, AVerifierConfigSysteme))
    AppliquerConfig();
}

void TSessionsClientsHttp::Abonner(const IPtr<IAbonneChangementConfigClientsHttp>& AAbonne)
{
  if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
    FAbonnes.push_back(AAbonne);
}

void TSessionsClientsHttp::Desabonner(const IPtr<IAbonneChangementConfigClientsHttp>& AAbonne) { std::erase(FAbonnes, AAbonne); }

#define VN_ECRIVAIN(Nom, TypeArg)                                                     \
  void TSessionsClientsHttp::Nom(TypeArg AValeur)                                     \
  {                                                                                   \
    Ecrire([&](TypeConfigClientsHttp& C) { return FThreadConfig->Nom(AValeur, C); }); \
  }
VN_ECRIVAIN(SetAnciennesVersionsTLS, bool)
VN_ECRIVAIN(SetGenreConfigProxy, TypeGenreConfigProxyClientsHttp)
VN_ECRIVAIN(SetProxyHttpVarne, const std::string&)
VN_ECRIVAIN(SetProxyHttpsVarne, const std::string&)
VN_ECRIVAIN(SetTabExceptionsProxiesVarne, const std::vector<std::string>&)
VN_ECRIVAIN(SetUrlConfigProxies, const std::string&)
VN_ECRIVAIN(AjouterProxyConnu, const std::string&)
VN_ECRIVAIN(AjouterExceptionProxiesConnue, const std::string&)
VN_ECRIVAIN(AjouterUrlConfigProxiesConnue, const std::string&)
VN_ECRIVAIN(AjouterUrlTest, const std::string&)
VN_ECRIVAIN(AppliquerPropositionModifConfig, const TypePropositionModifConfigClientsHttp&)
#undef VN_ECRIVAIN

#define VN_RENOMMEUR(Nom)                                                                      \
  void TSessionsClientsHttp::Nom(const std::string& AAvant, const std::string& AApres)         \
  {                                                                                            \
    if (AAvant != AApres)                                                                      \
      Ecrire([&](TypeConfigClientsHttp& C) { return FThreadConfig->Nom(AAvant, AApres, C); }); \
  }
VN_RENOMMEUR(RenommerProxyConnu)
VN_RENOMMEUR(RenommerExceptionProxiesConnue)
VN_RENOMMEUR(RenommerUrlConfigProxiesConnue)
VN_RENOMMEUR(RenommerUrlTest)
#undef VN_RENOMMEUR

#define VN_SUPPRESSEUR(Nom)                                                          \
  void TSessionsClientsHttp::Nom(const std::vector<std::string>& ATab)               \
  {                                                                                  \
    if (!ATab.empty())                                                               \
      Ecrire([&](TypeConfigClientsHttp& C) { return FThreadConfig->Nom(ATab, C); }); \
  }
VN_SUPPRESSEUR(SupprimerTabProxiesConnus)
VN_SUPPRESSEUR(SupprimerTabExceptionsProxiesConnues)
VN_SUPPRESSEUR(SupprimerTabUrlConfigProxiesConnues)
VN_SUPPRESSEUR(SupprimerTabUrlTest)
#undef VN_SUPPRESSEUR

void TSessionsClientsHttp::CopierConfigVarneVersConfigSysteme()
{
  Ecrire([&](TypeConfigClientsHttp& C) { return FThreadConfig->CopierConfigVarneVersConfigSysteme(C); });
}

// Tests -----------------------------------------------------------------------------------------

TypeConfigClientsHttp TSessionsClientsHttp::ConfigTest() const
{
  TypeConfigClientsHttp LConfig;
  LConfig.SetUserAgent(FConfig.FUserAgent);
  LConfig.SetUtiliserVersionsTLSDuSysteme(FConfig.FUtiliserVersionsTLSDuSysteme);
  LConfig.SetSansSupportTls1_3(FConfig.FSansSupportTls1_3);
  LConfig.SetAnciennesVersionsTLS(FConfig.FAnciennesVersionsTLS);
  return LConfig;
}

bool TSessionsClientsHttp::DemanderInfoAuthProxies(const TypeTabDemandesAuthProxy& ADemandes)
{
  bool LRes = false;
  for (const TypeDemandeAuthProxy& D : ADemandes) {
    TypeInfoAuthHttp LInfoAuth;
    if (!DemanderInfoAuthProxy(D.Proxy, LInfoAuth))
      break;
    LInfoAuth.Schema = D.SchemaRetenu;
    FThreadConfig->SetInfoAuthProxy(D.Proxy, LInfoAuth);
    LRes = true;
  }
  return LRes;
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::Tester(const TypeConfigClientsHttp& AConfig, const IPtr<IAttente>& AAttente)
{
  for (;;) {
    IPtr<ITraitementTestConfigClientsHttp> LTraitement(
      Creer<TTraitementTestConfigClientsHttp>(IPtr<IReveilThread>(AAttente.get()), FThreadConfig, AConfig));
    AttendreTraitement(*FThreadConfig, IPtr<ITraitementConfigClientsHttp>(LTraitement.get()), AAttente);
    if (!DemanderInfoAuthProxies(LTraitement->GetTabDemandesAuthProxy()))
      return LTraitement->GetTabResultats();
  }
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::TesterProxy(const std::string& AProxy, const IPtr<IAttente>& AAttente)
{
  TypeConfigClientsHttp LConfig = ConfigTest();
  LConfig.SetGenreConfigProxy(gcpConfigVarne);
  LConfig.SetProxyHttpVarne(AProxy);
  LConfig.SetProxyHttpsVarne(AProxy);
  return Tester(LConfig, AAttente);
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::TesterUrlConfig(const std::string& AUrl, const IPtr<IAttente>& AAttente)
{
  TypeConfigClientsHttp LConfig = ConfigTest();
  LConfig.SetGenreConfigProxy(gcpUrlConfig);
  LConfig.SetUrlConfigProxies(AUrl);
  return Tester(LConfig, AAttente);
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::TesterConfig(const IPtr<IAttente>& AAttente)
{
  return Tester(FConfig, AAttente);
}

TypeTabPropositionsModifConfigClientsHttp TSessionsClientsHttp::RechercherAutresConfigs(const IPtr<IAttente>& AAttente)
{
  for (;;) {
    IPtr<ITraitementRechercheAutresConfigClientsHttp> LTraitement(Creer<TTraitementRechercheAutresConfigClientsHttp>(
      IPtr<IReveilThread>(AAttente.get()), FThreadConfig, GetSessionSelonConfig()->Handle(), FConfig.Dupliquer()));
    AttendreTraitement(*FThreadConfig, IPtr<ITraitementConfigClientsHttp>(LTraitement.get()), AAttente);
    if (!DemanderInfoAuthProxies(LTraitement->GetTabDemandesAuthProxy()))
      return LTraitement->GetTabPropositions();
  }
}
