#include "CommunProduits/Securite/TraitementTestElemConfigClientsHttp.h"

#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Systeme/Format.h"

bool TThreadTestElemConfigClientsHttp::TryGetProxyPourServeur(CURLSH* AHandleSession, const std::string& ANomServeur, uint16_t APortTcp,
                                                              bool AHttps, const IPtr<IAttente>& AAttente, std::string& AProxy)
{
  std::string LUrlConfig;
  if (FConfig.TryGetProxyEffectif(ANomServeur, AHttps, AProxy, LUrlConfig)) {
    FResultat.Proxy = AProxy;
    return false;
  }
  IPtr<ITraitementAutoProxy> LTraitement(TTraitementAutoProxy::CreateCompUrl(IPtr<IReveilThread>(AAttente.get()), FThreadConfig,
                                                                             AHandleSession, LUrlConfig, ANomServeur, APortTcp, AHttps));
  AttendreTraitement(*FThreadConfig, IPtr<ITraitementConfigClientsHttp>(LTraitement.get()), AAttente);
  AProxy = LTraitement->GetProxy();
  FResultat.TracesAutoProxy = LTraitement->GetTraces();
  FResultat.Proxy = AProxy;
  return !AProxy.empty();
}

bool TThreadTestElemConfigClientsHttp::TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                                           TypeInfoAuthHttp& AInfoAuth)
{
  uint32_t LSchemaRetenu = 0;
  bool LRes = FThreadConfig->TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, LSchemaRetenu, AInfoAuth);
  // Without credentials the request would only meet the same refusal: the user is asked later.
  if (!LRes && LSchemaRetenu != 0) {
    FResultat.Etat = etcAuthProxyNecessaire;
    FTabDemandesAuthProxy = {TypeDemandeAuthProxy::Create(AProxy, LSchemaRetenu)};
  }
  return LRes;
}

void TThreadTestElemConfigClientsHttp::Travailler()
{
  FResultat.UrlTest = FUrlTest;
  try {
    TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create(FUrlTest);
    IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
    TypeInfoCreationSessionClientsHttp LInfo;
    FConfig.ConstruireInfoCreation(LInfo, FConfig.FAnciennesVersionsTLS);
    IPtr<TSessionClientsHttp> LSession(Creer<TSessionClientsHttpTest>(LInfo, this));
    IPtr<TClientHttp> LClient(Creer<TClientHttp>(LSession, LUrl.NomServeur, LUrl.PortTcp));
    IPtr<TRequeteHttp> LRequete(
      Creer<TRequeteHttp>(LClient, LAttente, "GET", LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false, "HTTP/1.1"));
    LRequete->Executer({}, "Accept: text/html\r\nAccept-Language: fr-FR", true, 0, nullptr);
    std::string LStatut = LRequete->StatutReponse();
    if (LStatut == "200")
      FResultat.Etat = etcSucces;
    else if (FResultat.Etat != etcAuthProxyNecessaire)
      FResultat.Etat = LStatut == "407" ? etcErreurComm : etcErreurServeur;
    FResultat.InfoCompl = Format(Type_ResultatTestConfigClientsHttp_RS_CodeHttp_SS, {LStatut, LRequete->StrStatutReponse()});
  } catch (const std::exception& E) {
    FResultat.Etat = etcErreurComm;
    FResultat.InfoCompl = E.what();
  }
}

TTraitementTestElemConfigClientsHttp::TTraitementTestElemConfigClientsHttp(IPtr<IReveilThread> AReveilThread,
                                                                           TThreadConfigClientsHttp* AThreadConfig,
                                                                           const TypeConfigClientsHttp& AConfig,
                                                                           const std::string& AUrlTest)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)), FUrlTest(AUrlTest)
{
  FThread = CreerPossede<TThreadTestElemConfigClientsHttp>(AThreadConfig, AConfig, AUrlTest);
  FThread->Start();
}

TTraitementTestElemConfigClientsHttp::~TTraitementTestElemConfigClientsHttp()
{
  if (FThread)
    FThread->WaitFor();
}

void TTraitementTestElemConfigClientsHttp::Avancer(TypeConfigClientsHttp& /*AConfig*/)
{
  if (Acheve() || !FThread->Termine())
    return;
  FResultat = FThread->Resultat().Dupliquer();
  FTabDemandesAuthProxy = DupliquerTabDemandesAuthProxy(FThread->TabDemandesAuthProxy());
  Terminer();
}
