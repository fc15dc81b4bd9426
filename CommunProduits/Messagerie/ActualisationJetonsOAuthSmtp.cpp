#include "CommunProduits/Messagerie/ActualisationJetonsOAuthSmtp.h"

#include <limits>

#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"

std::vector<uint8_t> CorpsRequeteActualisation(const TypeConfigOAuthSmtp& AConfig)
{
  std::string LCorps = "grant_type=refresh_token&client_id=" + EncoderFormulaireUrl(AConfig.IdClient.ValeurEnClair()) +
    "&client_secret=" + EncoderFormulaireUrl(AConfig.SecretClient.ValeurEnClair()) +
    "&refresh_token=" + EncoderFormulaireUrl(AConfig.JetonActualisation.ValeurEnClair());
  return std::vector<uint8_t>(LCorps.begin(), LCorps.end());
}

bool TraiterReponseJetons(const std::vector<uint8_t>& AReponse, const std::string& AStatut, const std::string& ATypeContenu,
                          TypeConfigOAuthSmtp& AConfig, int64_t AMaintenant)
{
  try {
    if (AStatut != "200" || !ATypeContenu.starts_with("application/json"))
      return false;
    std::unique_ptr<TJsonObject> LObjet =
      TJSONUtilitaire::Parse(std::string_view(reinterpret_cast<const char*>(AReponse.data()), AReponse.size()));
    if (!LObjet)
      return false;
    std::string LJetonAcces;
    if (!TJSONUtilitaire::GetStringNative(LObjet.get(), "access_token", LJetonAcces))
      return false;
    AConfig.JetonAcces.AffecterValeur(LJetonAcces);
    int32_t LDureeS = 0;
    if (!TJSONUtilitaire::GetInteger(LObjet.get(), "expires_in", LDureeS))
      return false;
    AConfig.ExpirationJetonAcces = AMaintenant + int64_t(LDureeS) * 1000;
    std::string LJetonActualisation;
    if (TJSONUtilitaire::GetStringNative(LObjet.get(), "refresh_token", LJetonActualisation))
      AConfig.JetonActualisation.AffecterValeur(LJetonActualisation);
    AConfig.AvecJetons = true;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TraiterReponseJetons(const std::vector<uint8_t>& AReponse, const std::string& AStatut, const std::string& ATypeContenu,
                          TypeConfigOAuthSmtp& AConfig)
{
  return TraiterReponseJetons(AReponse, AStatut, ATypeContenu, AConfig, TickCountMs());
}

bool ActualiserJetonsOAuth(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente, TypeConfigOAuthSmtp& AConfig)
{
  try {
    std::vector<uint8_t> LCorps = CorpsRequeteActualisation(AConfig);
    const TypeUrlRequeteHttp LUrl = ASessions->DecomposerUrl(AConfig.PointTermJeton);
    IPtr<IClientHttp> LClient = ASessions->GetSessionAvecProxy()->CreerClient(LUrl.NomServeur, LUrl.PortTcp);
    IPtr<IRequeteHttp> LRequete = LClient->CreerRequete(AAttente, "POST", LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false, "HTTP/1.1");
    LRequete->Executer(LCorps, EnteteCorpsFormulaire, true, 0);
    return TraiterReponseJetons(LRequete->GetReponse(), LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE),
                                LRequete->GetEnteteHttp(WINHTTP_QUERY_CONTENT_TYPE), AConfig);
  } catch (const std::exception&) {
    return false;
  }
}

IPtr<IServiceVarneActualisationJetonsOAuthSmtp> CreerServiceActualisationJetonsOAuthSmtp(THorlogeJetonsOAuth AHorloge)
{
  return IPtr<IServiceVarneActualisationJetonsOAuthSmtp>(Creer<TServiceVarneActualisationJetonsOAuthSmtp>(std::move(AHorloge)));
}

TServiceVarneActualisationJetonsOAuthSmtp::TServiceVarneActualisationJetonsOAuthSmtp(THorlogeJetonsOAuth AHorloge)
    : FHorloge(AHorloge ? std::move(AHorloge) : THorlogeJetonsOAuth(&TickCountMs))
{}

uint8_t TServiceVarneActualisationJetonsOAuthSmtp::Actualiser(const IPtr<IStockageParametresInternet>& AStockage,
                                                              const IPtr<ISessionsClientsHttp>& ASessions)
{
  if (AStockage->LireComptesExpediteur().EnvoyerSurLeServeur)
    return EtatJetonsEnvoiParServeur;
  TypeConfigSmtp LConfig = AStockage->LireConfigSmtp();
  if (LConfig.ParametresIncomplets())
    return EtatJetonsParametresIncomplets;
  if (!LConfig.AvecAuthentification || LConfig.GenreAuthentification != gasOAuth)
    return EtatJetonsSansOAuth;
  int64_t LMaintenant = FHorloge();
  const int64_t LExpiration = LConfig.ConfigOAuth.ExpirationJetonAcces;
  if (LMaintenant + MargeActualisationJetonOAuthMs < LExpiration)
    return EtatJetonsUtilisables;
  uint8_t LEtat = EtatJetonsActualisationEnCours;
  if (!GetActif()) {
    // without HTTP sessions (a program that has none) no request can run either
    if (FArretDemande || !ASessions)
      LEtat = EtatJetonsActualisationImpossible;
    else {
      FStockage = AStockage.get();
      FSessions = ASessions;
      LEtat = DemarrerSiPermis(LConfig.ConfigOAuth, LMaintenant);
      if (LEtat != EtatJetonsActualisationEnCours) {
        FStockage = nullptr;
        FSessions = nullptr;
      }
    }
  }
  // during its last minutes the token is used while the refresh runs
  return LMaintenant < LExpiration ? EtatJetonsUtilisables : LEtat;
}

uint8_t TServiceVarneActualisationJetonsOAuthSmtp::DemarrerSiPermis(const TypeConfigOAuthSmtp& AConfig, int64_t AMaintenant)
{
  std::vector<uint8_t> LCorps = CorpsRequeteActualisation(AConfig);
  std::vector<uint8_t> LEmpreinte = HacheSha256(LCorps);
  if (AMaintenant < FProchainEssai && AConfig.PointTermJeton == FPointTermJeton && LEmpreinte == FEmpreinteRequete)
    return EtatJetonsActualisationImpossible;
  FPointTermJeton = AConfig.PointTermJeton;
  FEmpreinteRequete = std::move(LEmpreinte);
  Lancer(CreerPossede<TThreadRequeteHttp>(FSessions, AConfig.PointTermJeton, "POST", EnteteCorpsFormulaire, LCorps,
                                          std::vector<std::string>{}, TimeOutResolutionJetonOAuthMs, TimeOutConnexionJetonOAuthMs,
                                          TimeOutEnvoiJetonOAuthMs, TimeOutReceptionJetonOAuthMs));
  return EtatJetonsActualisationEnCours;
}

void TServiceVarneActualisationJetonsOAuthSmtp::TraiterReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& AStatut,
                                                                   const std::string& /*AStrStatut*/, const std::string& ATypeMime,
                                                                   const std::vector<TypeEnteteReponse>& /*AEntetes*/,
                                                                   std::exception_ptr& AException)
{
  if (!FStockage)
    return;
  // the settings changed meanwhile on the main thread win
  TypeConfigSmtp LConfig = FStockage->LireConfigSmtp();
  if (LConfig.ConfigOAuth.PointTermJeton != FPointTermJeton ||
      HacheSha256(CorpsRequeteActualisation(LConfig.ConfigOAuth)) != FEmpreinteRequete)
    return;
  int64_t LMaintenant = FHorloge();
  if (AException)
    FProchainEssai = LMaintenant + DelaiNouvelEssaiJetonOAuthMs;
  else if (TraiterReponseJetons(AReponse, AStatut, ATypeMime, LConfig.ConfigOAuth, LMaintenant)) {
    FProchainEssai = 0;
    try {
      FStockage->EcrireConfigSmtp(LConfig);
    } catch (...) {
      // the after-hook does not run: nothing of the store may be kept
      FStockage = nullptr;
      FSessions = nullptr;
      throw;
    }
  } else
    // a refusal is not repeated until the refresh token, the client or the end point changes
    FProchainEssai = std::numeric_limits<int64_t>::max();
  AException = nullptr;
}

void TServiceVarneActualisationJetonsOAuthSmtp::ApresTraitementFinThread()
{
  IStockageParametresInternet* LStockage = std::exchange(FStockage, nullptr);
  IPtr<ISessionsClientsHttp> LSessions = std::move(FSessions);
  FSessions = nullptr;
  if (FArretDemande || !LStockage)
    return;
  (void)Actualiser(IPtr<IStockageParametresInternet>(LStockage), LSessions);
}
