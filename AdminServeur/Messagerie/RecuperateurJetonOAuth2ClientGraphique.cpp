#include "AdminServeur/Messagerie/RecuperateurJetonOAuth2ClientGraphique.h"

#include "AdminServeur/Messagerie/FicheLancementAuthNavigateur.h"

#include <charconv>
#include <memory>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Fondation/RelaisOAuth.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Messagerie/ActualisationJetonsOAuthSmtp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
const char* const TexteRejet = "Rejet de la demande de jeton (code %0:s, %1:s). Message du serveur :";
const char* const TexteTypeMedia = "Le serveur a répondu avec le type média %0:s et non %1:s.";
const char* const TexteMembreAbsent = "La réponse du serveur ne contient pas le paramètre \"%s\" :";
const char* const TexteCodeAbsent = "Réponse incorrecte du serveur, le code d'autorisation n'est pas spécifié.";
const char* const TypeJson = "application/json";

std::string Texte(const std::vector<uint8_t>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

// Only a value that is not empty is sent: an empty secret or hint leaves its parameter out.
std::string Parametre(const char* APrefixe, const std::string& AValeur)
{
  return AValeur.empty() ? std::string() : APrefixe + EncoderFormulaireUrl(AValeur);
}

std::string Aleatoire64Url(size_t ATaille)
{
  std::vector<uint8_t> LOctets(ATaille);
  GenererOctetsAleatoires(LOctets.data(), LOctets.size());
  return Base64UrlDepuisOctets(LOctets.data(), LOctets.size());
}

[[noreturn]] void LeverRejet(const std::string& AStatut, const std::string& ATexteStatut, const std::vector<uint8_t>& ACorps)
{
  throw Exception(Format(TexteRejet, {AStatut, ATexteStatut}) + "\r\n" + MasquerJetonsReponse(Texte(ACorps)));
}

[[noreturn]] void LeverMembreAbsent(const char* ANom, const std::vector<uint8_t>& ACorps)
{
  throw Exception(Format(TexteMembreAbsent, {ANom}) + "\r\n" + MasquerJetonsReponse(Texte(ACorps)));
}

void VerifierReponseJson(const std::string& AStatut, const std::string& ATexteStatut, const std::string& ATypeContenu,
                         const std::vector<uint8_t>& ACorps)
{
  if (AStatut != "200")
    LeverRejet(AStatut, ATexteStatut, ACorps);
  if (!ATypeContenu.starts_with(TypeJson))
    throw Exception(Format(TexteTypeMedia, {ATypeContenu, TypeJson}));
}

std::unique_ptr<TJsonObject> LireObjet(const std::vector<uint8_t>& ACorps)
{
  return TJSONUtilitaire::Parse(std::string_view(reinterpret_cast<const char*>(ACorps.data()), ACorps.size()));
}

// A member's text: a JSON string, or the digits of a whole number.
bool LireMembre(const TJsonObject* AObjet, const char* ANom, std::string& ATexte)
{
  if (!AObjet)
    return false;
  if (TJSONUtilitaire::GetStringNative(AObjet, ANom, ATexte))
    return true;
  int32_t LNombre = 0;
  if (!TJSONUtilitaire::GetInteger(AObjet, ANom, LNombre))
    return false;
  ATexte = std::to_string(LNombre);
  return true;
}

std::string Requis(const TJsonObject* AObjet, const char* ANom, const std::vector<uint8_t>& ACorps)
{
  std::string LTexte;
  if (!LireMembre(AObjet, ANom, LTexte))
    LeverMembreAbsent(ANom, ACorps);
  return LTexte;
}

// The end of the JSON string that opens at AOuverture, or npos when it does not close.
size_t FinChaineJson(std::string_view ATexte, size_t AOuverture)
{
  for (size_t i = AOuverture + 1; i < ATexte.size(); ++i) {
    if (ATexte[i] == '\\')
      ++i;
    else if (ATexte[i] == '"')
      return i;
  }
  return std::string_view::npos;
}
}  // namespace

std::string MasquerJetonsReponse(std::string_view ACorps)
{
  std::string LTexte(ACorps);
  for (const char* LNom : {"\"access_token\"", "\"refresh_token\""}) {
    size_t LPos = 0;
    while ((LPos = LTexte.find(LNom, LPos)) != std::string::npos) {
      size_t i = LPos + std::string_view(LNom).size();
      while (i < LTexte.size() && (LTexte[i] == ' ' || LTexte[i] == '\t' || LTexte[i] == '\r' || LTexte[i] == '\n' || LTexte[i] == ':'))
        ++i;
      size_t LFin = i;
      if (i < LTexte.size() && LTexte[i] == '"') {
        LFin = FinChaineJson(LTexte, i);
        // an unclosed value is hidden to the end
        LFin = LFin == std::string::npos ? LTexte.size() : LFin;
        ++i;
      } else
        while (LFin < LTexte.size() && LTexte[LFin] != ',' && LTexte[LFin] != '}' && LTexte[LFin] != ' ')
          ++LFin;
      LTexte.replace(i, LFin - i, "***");
      LPos = i + 3;
    }
  }
  return LTexte;
}

TypeAutorisationPeripherique LireAutorisationPeripherique(const std::vector<uint8_t>& ACorps)
{
  std::unique_ptr<TJsonObject> LObjet = LireObjet(ACorps);
  TypeAutorisationPeripherique LRes;
  LRes.CodePeripherique = Requis(LObjet.get(), "device_code", ACorps);
  LRes.CodeUtilisateur = Requis(LObjet.get(), "user_code", ACorps);
  if (!LireMembre(LObjet.get(), "verification_uri_complete", LRes.AdresseVerification) &&
      !LireMembre(LObjet.get(), "verification_url_complete", LRes.AdresseVerification) &&
      !LireMembre(LObjet.get(), "verification_url", LRes.AdresseVerification))
    LRes.AdresseVerification = Requis(LObjet.get(), "verification_uri", ACorps);
  Requis(LObjet.get(), "expires_in", ACorps);
  int32_t LIntervalle = 0;
  // the standard's minimum when the answer gives none, or a value that cannot be a delay
  if (LObjet && TJSONUtilitaire::GetInteger(LObjet.get(), "interval", LIntervalle) && LIntervalle > 0 && LIntervalle <= 3600)
    LRes.IntervalleMs = LIntervalle * 1000;
  return LRes;
}

std::optional<std::string> PartieCodeRappel(std::string_view ARappel, std::string_view AParamCallback)
{
  std::optional<std::string> LCode;
  bool LEtatVu = false;
  size_t LDebut = 0;
  while (LDebut <= ARappel.size()) {
    size_t LFin = ARappel.find('&', LDebut);
    if (LFin == std::string_view::npos)
      LFin = ARappel.size();
    std::string_view LPartie = ARappel.substr(LDebut, LFin - LDebut);
    if (!LCode && LPartie.starts_with("code="))
      LCode = "&" + std::string(LPartie);
    // a callback that carries another request's state is not this one's
    if (LPartie.starts_with("state="))
      LEtatVu = LEtatVu || LPartie == AParamCallback;
    LDebut = LFin + 1;
  }
  if (!LEtatVu)
    return std::nullopt;
  return LCode;
}

TRecuperateurJetonsOAuth2ClientGraphique::TRecuperateurJetonsOAuth2ClientGraphique(
  IPtr<IAttente> AAttente, IPtr<ISessionsClientsHttp> ASessionHttp, TypeScenarioOAuth AScenario, std::string AUrlPasserelle,
  std::string APointTermAutorisation, std::string APointTermPeripherique, std::string APointTermJeton, TypeLoginOffusque AIdClient,
  TypeMotDePasseOffusque ASecretClient, std::string AEtendue, std::string ALoginHint, bool AAvecPkce, std::string AHtmlExplications,
  bool AUtiliserBasicAuth)
    : FAttente(std::move(AAttente)),
      FSessionHttp(std::move(ASessionHttp)),
      FScenario(AScenario),
      FUrlPasserelle(std::move(AUrlPasserelle)),
      FPointTermAutorisation(std::move(APointTermAutorisation)),
      FPointTermPeripherique(std::move(APointTermPeripherique)),
      FPointTermJeton(std::move(APointTermJeton)),
      FIdClient(std::move(AIdClient)),
      FSecretClient(std::move(ASecretClient)),
      FEtendue(std::move(AEtendue)),
      FLoginHint(std::move(ALoginHint)),
      FAvecPKCE(AAvecPkce),
      FHtmlExplications(std::move(AHtmlExplications)),
      FUtiliserBasicAuth(AUtiliserBasicAuth),
      FAfficheur(AfficherFicheLancementAuthNavigateur)
{}

IPtr<IClientHttp> TRecuperateurJetonsOAuth2ClientGraphique::CreerClient(const TypeUrlRequeteHttp& AUrl)
{
  return FSessionHttp->GetSessionAvecProxy()->CreerClient(AUrl.NomServeur, AUrl.PortTcp);
}

TRecuperateurJetonsOAuth2ClientGraphique::TypeReponse
TRecuperateurJetonsOAuth2ClientGraphique::Envoyer(const IPtr<IClientHttp>& AClient, const TypeUrlRequeteHttp& AUrl,
                                                  const std::string& AChemin, const std::string& ACorps, const std::string& AEntetes)
{
  IPtr<IRequeteHttp> LRequete = AClient->CreerRequete(FAttente, "POST", AChemin, AUrl.Https, false, "HTTP/1.1");
  LRequete->Executer(std::vector<uint8_t>(ACorps.begin(), ACorps.end()), AEntetes, true, 0);
  return {LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE), LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_TEXT),
          LRequete->GetEnteteHttp(WINHTTP_QUERY_CONTENT_TYPE), LRequete->GetReponse()};
}

TypeFinAuthNavigateur TRecuperateurJetonsOAuth2ClientGraphique::Afficher(TForm* AOwnerForm, const TypeDemandeAuthNavigateur& ADemande)
{
  if (!FAfficheur)
    throw Exception(std::string("Le formulaire de demande d'autorisation n'est pas disponible."));
  return FAfficheur(AOwnerForm, ADemande);
}

void TRecuperateurJetonsOAuth2ClientGraphique::DemanderJetonsCodeGrant(TForm* AOwnerForm, TCustomTraceur* ATraceur, bool& ARecuperationOk,
                                                                       bool& AAvecJetons, TypeMotDePasseOffusque& AJetonAcces,
                                                                       TypeMotDePasseOffusque& AJetonActualisation,
                                                                       int64_t& AExpirationJetonAcces)
{
  ARecuperationOk = false;
  const TypeUrlRequeteHttp LUrlRelais = FSessionHttp->DecomposerUrl(FUrlPasserelle);
  const TypeUrlRequeteHttp LUrlJeton = FSessionHttp->DecomposerUrl(FPointTermJeton);
  const std::string LIdClient = FIdClient.ValeurEnClair();
  const std::string LSecret = FSecretClient.ValeurEnClair();
  const std::string LRedirection = Parametre("&redirect_uri=", FUrlPasserelle + "/callback");
  const std::string LParamCallback = "state=" + Aleatoire64Url(10);
  std::string LVerificateur, LPartieDefi, LPartieVerificateur;
  if (FAvecPKCE) {
    LVerificateur = Aleatoire64Url(32);
    const std::vector<uint8_t> LDefi = HacheSha256Chaine(LVerificateur);
    LPartieDefi = "&code_challenge_method=S256&code_challenge=" + Base64UrlDepuisOctets(LDefi.data(), LDefi.size());
    LPartieVerificateur = "&code_verifier=" + LVerificateur;
  }
  const std::string LAdresse = FPointTermAutorisation + (FPointTermAutorisation.find('?') != std::string::npos ? "&" : "?") +
    "response_type=code" + Parametre("&client_id=", LIdClient) + LRedirection + Parametre("&scope=", FEtendue) + "&" + LParamCallback +
    LPartieDefi + Parametre("&login_hint=", FLoginHint);
  const std::string LControle = ControleRelaisOAuth(LAdresse, LParamCallback);

  std::unique_ptr<TJsonObject> LInit = std::make_unique<TJsonObject>(TJsonObject::object());
  TJSONUtilitaire::SetString(LInit.get(), "urlredirect", LAdresse);
  TJSONUtilitaire::SetString(LInit.get(), "paramcallback", LParamCallback);
  TJSONUtilitaire::SetString(LInit.get(), "control", LControle);
  IPtr<IClientHttp> LClientRelais = CreerClient(LUrlRelais);
  const TypeReponse LReponseInit =
    Envoyer(LClientRelais, LUrlRelais, LUrlRelais.ParamUrl + "/init", TJSONUtilitaire::ToStr(LInit.get()), EnteteCorpsJson);
  if (LReponseInit.Statut != "200")
    LeverRejet(LReponseInit.Statut, LReponseInit.TexteStatut, LReponseInit.Corps);
  const std::string LCodeRelais = Texte(LReponseInit.Corps);

  std::unique_ptr<TJsonObject> LPull = std::make_unique<TJsonObject>(TJsonObject::object());
  TJSONUtilitaire::SetString(LPull.get(), "code", LCodeRelais);
  TJSONUtilitaire::SetString(LPull.get(), "control", LControle);
  const std::string LCorpsPull = TJSONUtilitaire::ToStr(LPull.get());

  TypeDemandeAuthNavigateur LDemande;
  LDemande.Code = LCodeRelais;
  LDemande.Adresse = FUrlPasserelle + "?code=" + LCodeRelais;
  LDemande.Client = LClientRelais;
  LDemande.Attente = FAttente;
  LDemande.Chemin = LUrlRelais.ParamUrl + "/pull";
  LDemande.Https = LUrlRelais.Https;
  LDemande.Entetes = EnteteCorpsJson;
  LDemande.Corps.assign(LCorpsPull.begin(), LCorpsPull.end());
  LDemande.IntervalleMs = 5000;
  LDemande.Traceur = ATraceur;
  LDemande.HtmlExplications = FHtmlExplications;
  const TypeFinAuthNavigateur LFin = Afficher(AOwnerForm, LDemande);
  if (!LFin.Ok) {
    // the relay forgets the request; its answer changes nothing
    try {
      Envoyer(LClientRelais, LUrlRelais, LUrlRelais.ParamUrl + "/cancel", LCorpsPull, EnteteCorpsJson);
    } catch (const std::exception&) {}
    return;
  }
  const std::optional<std::string> LPartieCode = PartieCodeRappel(Texte(LFin.Corps), LParamCallback);
  if (!LPartieCode)
    throw Exception(std::string(TexteCodeAbsent));

  std::string LCorps = "grant_type=authorization_code";
  std::string LEntetes = std::string(EnteteCorpsFormulaire);
  if (FUtiliserBasicAuth) {
    LCorps += LRedirection + *LPartieCode + LPartieVerificateur;
    const std::string LIdentite = LIdClient + ":" + LSecret;
    LEntetes += "\r\nAuthorization: Basic " + Base64DepuisOctets(reinterpret_cast<const uint8_t*>(LIdentite.data()), LIdentite.size());
  } else
    LCorps +=
      Parametre("&client_id=", LIdClient) + Parametre("&client_secret=", LSecret) + LRedirection + *LPartieCode + LPartieVerificateur;
  IPtr<IClientHttp> LClientJeton = CreerClient(LUrlJeton);
  const TypeReponse LReponse = Envoyer(LClientJeton, LUrlJeton, LUrlJeton.ParamUrl + LUrlJeton.ExtraInfo, LCorps, LEntetes);
  InterpreterReponse(LReponse.Statut, LReponse.TexteStatut, LReponse.TypeContenu, LReponse.Corps, true, ARecuperationOk, AAvecJetons,
                     AJetonAcces, AJetonActualisation, AExpirationJetonAcces, TickCountMs());
}

void TRecuperateurJetonsOAuth2ClientGraphique::DemanderJetonsDeviceGrant(TForm* AOwnerForm, TCustomTraceur* ATraceur, bool& ARecuperationOk,
                                                                         bool& AAvecJetons, TypeMotDePasseOffusque& AJetonAcces,
                                                                         TypeMotDePasseOffusque& AJetonActualisation,
                                                                         int64_t& AExpirationJetonAcces)
{
  ARecuperationOk = false;
  const TypeUrlRequeteHttp LUrlPeripherique = FSessionHttp->DecomposerUrl(FPointTermPeripherique);
  const TypeUrlRequeteHttp LUrlJeton = FSessionHttp->DecomposerUrl(FPointTermJeton);
  const std::string LIdClient = FIdClient.ValeurEnClair();
  const std::string LCorpsDemande =
    Parametre("client_id=", LIdClient) + Parametre("&scope=", FEtendue) + Parametre("&login_hint=", FLoginHint);
  IPtr<IClientHttp> LClientPeripherique = CreerClient(LUrlPeripherique);
  const TypeReponse LReponse = Envoyer(LClientPeripherique, LUrlPeripherique, LUrlPeripherique.ParamUrl + LUrlPeripherique.ExtraInfo,
                                       LCorpsDemande, std::string(EnteteCorpsFormulaire));
  VerifierReponseJson(LReponse.Statut, LReponse.TexteStatut, LReponse.TypeContenu, LReponse.Corps);
  const TypeAutorisationPeripherique LAutorisation = LireAutorisationPeripherique(LReponse.Corps);

  const std::string LCorpsPoll = Parametre("client_id=", LIdClient) + Parametre("&client_secret=", FSecretClient.ValeurEnClair()) +
    Parametre("&device_code=", LAutorisation.CodePeripherique) + Parametre("&grant_type=", "urn:ietf:params:oauth:grant-type:device_code");
  const bool LMemeServeur = LUrlJeton.NomServeur == LUrlPeripherique.NomServeur && LUrlJeton.PortTcp == LUrlPeripherique.PortTcp;
  TypeDemandeAuthNavigateur LDemande;
  LDemande.Code = LAutorisation.CodeUtilisateur;
  LDemande.Adresse = LAutorisation.AdresseVerification;
  LDemande.Client = LMemeServeur ? LClientPeripherique : CreerClient(LUrlJeton);
  LDemande.Attente = FAttente;
  LDemande.Chemin = LUrlJeton.ParamUrl + LUrlJeton.ExtraInfo;
  LDemande.Https = LUrlJeton.Https;
  LDemande.Entetes = std::string(EnteteCorpsFormulaire);
  LDemande.Corps.assign(LCorpsPoll.begin(), LCorpsPoll.end());
  LDemande.IntervalleMs = LAutorisation.IntervalleMs;
  LDemande.Traceur = ATraceur;
  LDemande.HtmlExplications = FHtmlExplications;
  const TypeFinAuthNavigateur LFin = Afficher(AOwnerForm, LDemande);
  if (LFin.Ok)
    InterpreterReponse(LFin.Statut, LFin.TexteStatut, LFin.TypeContenu, LFin.Corps, true, ARecuperationOk, AAvecJetons, AJetonAcces,
                       AJetonActualisation, AExpirationJetonAcces, TickCountMs());
}

void TRecuperateurJetonsOAuth2ClientGraphique::ActualiserJetons(bool& ARecuperationOk, bool& AAvecJetons,
                                                                TypeMotDePasseOffusque& AJetonAcces,
                                                                TypeMotDePasseOffusque& AJetonActualisation, int64_t& AExpirationJetonAcces)
{
  ARecuperationOk = false;
  const TypeUrlRequeteHttp LUrlJeton = FSessionHttp->DecomposerUrl(FPointTermJeton);
  const std::string LCorps = "grant_type=refresh_token" + Parametre("&client_id=", FIdClient.ValeurEnClair()) +
    Parametre("&client_secret=", FSecretClient.ValeurEnClair()) + Parametre("&refresh_token=", AJetonActualisation.ValeurEnClair());
  const TypeReponse LReponse =
    Envoyer(CreerClient(LUrlJeton), LUrlJeton, LUrlJeton.ParamUrl + LUrlJeton.ExtraInfo, LCorps, std::string(EnteteCorpsFormulaire));
  InterpreterReponse(LReponse.Statut, LReponse.TexteStatut, LReponse.TypeContenu, LReponse.Corps, false, ARecuperationOk, AAvecJetons,
                     AJetonAcces, AJetonActualisation, AExpirationJetonAcces, TickCountMs());
}

void TRecuperateurJetonsOAuth2ClientGraphique::InterpreterReponse(const std::string& AStatut, const std::string& ATexteStatut,
                                                                  const std::string& ATypeContenu, const std::vector<uint8_t>& ACorps,
                                                                  bool AJetonActualisationObligatoire, bool& ARecuperationOk,
                                                                  bool& AAvecJetons, TypeMotDePasseOffusque& AJetonAcces,
                                                                  TypeMotDePasseOffusque& AJetonActualisation,
                                                                  int64_t& AExpirationJetonAcces, int64_t AMaintenant)
{
  ARecuperationOk = false;
  VerifierReponseJson(AStatut, ATexteStatut, ATypeContenu, ACorps);
  std::unique_ptr<TJsonObject> LObjet = LireObjet(ACorps);
  const std::string LAcces = Requis(LObjet.get(), "access_token", ACorps);
  // a delay that is no whole number of seconds counts as missing
  const std::string LDuree = Requis(LObjet.get(), "expires_in", ACorps);
  int32_t LDureeS = 0;
  const auto [LFinDuree, LErreur] = std::from_chars(LDuree.data(), LDuree.data() + LDuree.size(), LDureeS);
  if (LErreur != std::errc() || LFinDuree != LDuree.data() + LDuree.size() || LDureeS < 0)
    LeverMembreAbsent("expires_in", ACorps);
  std::string LActualisation;
  if (AJetonActualisationObligatoire)
    LActualisation = Requis(LObjet.get(), "refresh_token", ACorps);
  else if (!LireMembre(LObjet.get(), "refresh_token", LActualisation))
    LActualisation.clear();
  // nothing is written until the whole answer has been read
  AJetonAcces.AffecterValeur(LAcces);
  AExpirationJetonAcces = AMaintenant + int64_t(LDureeS) * 1000;
  if (AJetonActualisationObligatoire) {
    AJetonActualisation.AffecterValeur(LActualisation);
    AAvecJetons = true;
  } else if (!LActualisation.empty())
    AJetonActualisation.AffecterValeur(LActualisation);
  ARecuperationOk = true;
}
