/*
 * Checks how the console obtains and renews OAuth tokens, with real HTTP requests to a loopback
 * peer and a scripted form in place of the browser window. The fixture builds a retriever whose
 * relay, device and token end points lie on that peer. RappelAvec prepares the sign-in, the
 * retriever shows the form, the form polls once, and the tests then compare the requests the peer
 * recorded and the values left in FJetons. The last test needs no peer: it gives answers directly
 * to the static InterpreterReponse.
 */
#include "AdminServeur/Messagerie/RecuperateurJetonOAuth2ClientGraphique.h"

#include <gtest/gtest.h>

#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Fondation/RelaisOAuth.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "PairOAuthEssai.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Exception.h"

using namespace essais_oauth;

namespace
{
// Receives the retriever's output arguments. The starting values are recognisable, so a test can
// tell a token left alone ("ancien") from one that was written, and Ok starts true so that a
// refusal has to clear it.
struct TJetons
{
  bool Ok = true;
  bool AvecJetons = false;
  TypeMotDePasseOffusque Acces = TypeMotDePasseOffusque::Create("ancien");
  TypeMotDePasseOffusque Actualisation = TypeMotDePasseOffusque::Create("R-ancien");
  int64_t Expiration = 0;
};

// Returns the value still encoded, as it travels, and an empty string when the name is absent, so
// an absent parameter and an empty one look alike.
std::string Parametre(const std::string& ATexte, const std::string& ANom)
{
  // A match counts only at the start or after "&" or "?". In "user_code=U&code=C-1", "code=" is
  // first found at 5, after "_", and skipped; the next one follows "&" and gives "C-1".
  size_t LPos = ATexte.find(ANom + "=");
  while (LPos != std::string::npos && LPos > 0 && ATexte[LPos - 1] != '&' && ATexte[LPos - 1] != '?')
    LPos = ATexte.find(ANom + "=", LPos + 1);
  if (LPos == std::string::npos)
    return "";
  LPos += ANom.size() + 1;
  // For the last parameter find returns npos; the count is then huge and substr stops at the end
  // of the text.
  return ATexte.substr(LPos, ATexte.find('&', LPos) - LPos);
}

class RecuperateurOAuth : public testing::Test
{
protected:
  void SetUp() override
  {
    // A writable array is required, because mkdtemp replaces the six X in place with the name it
    // creates.
    char LModele[] = "/tmp/vn_oauth_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    FSessions = essais_jetons::SessionsEssai(FDossier + "/http/");
    FAttente = IPtr<essais_jetons::TAttenteEssai>(Creer<essais_jetons::TAttenteEssai>());
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  // The default values need encoding on purpose: a space in the client identifier, "&" in the
  // secret and "@" in the hint. An empty ASecret or AHint means that the parameter should not be
  // sent at all.
  std::unique_ptr<TRecuperateurJetonsOAuth2ClientGraphique> Recuperateur(const std::string& AAutorisation, bool APkce,
                                                                         const std::string& ASecret = "s&cret",
                                                                         const std::string& AHint = "moi@ecole.fr", bool ABasic = false)
  {
    auto LRes = std::make_unique<TRecuperateurJetonsOAuth2ClientGraphique>(
      IPtr<IAttente>(FAttente.get()), FSessions, soaCodeGrant, FPair.Url("/relais"), AAutorisation, FPair.Url("/peripherique"),
      FPair.Url("/jeton"), TypeLoginOffusque::Create("client id"), TypeMotDePasseOffusque::Create(ASecret), "smtp offline", AHint, APkce,
      "<p>Connectez-vous</p>", ABasic);
    // Puts the scripted form in place of the real one, so no window or browser opens.
    LRes->DefinirAfficheur(FFormulaire.Afficheur());
    return LRes;
  }
  // The provider sends the browser back with this query; "%s" stands for the state sent.
  void RappelAvec(const std::string& AModele)
  {
    // Runs when the form is shown, not now. By then the retriever must have posted to
    // "/relais/init", because the state is read from the latest such request; each sign-in
    // therefore gets its own state.
    FFormulaire.SeConnecter = [this, AModele](const TypeDemandeAuthNavigateur&) {
      std::unique_ptr<TJsonObject> LInit = TJSONUtilitaire::Parse(FPair.Vers("/relais/init").back().Corps);
      std::string LEtat;
      // A failure here leaves this lambda and not the test, which goes on to poll the relay.
      ASSERT_TRUE(TJSONUtilitaire::GetStringNative(LInit.get(), "paramcallback", LEtat));
      std::string LRappel = AModele;
      // The paramcallback text goes in as it stands, and the models using "%s" add no "state="
      // themselves. A model without "%s" is sent unchanged, which gives a callback with a missing
      // or foreign state.
      if (size_t p = LRappel.find("%s"); p != std::string::npos)
        LRappel.replace(p, 2, LEtat);
      // Until this call has given a non-empty query, the peer answers "/relais/pull" with 428. The
      // form signs in before it polls, so its one request finds the callback.
      FPair.Connecter(LRappel);
    };
  }
  void CodeGrant(TRecuperateurJetonsOAuth2ClientGraphique& ARecuperateur)
  {
    // The fields are passed as output arguments, so each call writes over what the previous one
    // left in FJetons.
    ARecuperateur.DemanderJetonsCodeGrant(nullptr, nullptr, FJetons.Ok, FJetons.AvecJetons, FJetons.Acces, FJetons.Actualisation,
                                          FJetons.Expiration);
  }
  // Reads the provider's address from the latest init request: it is handed to the relay, while
  // the form receives the relay's own address.
  std::string Adresse()
  {
    std::unique_ptr<TJsonObject> LInit = TJSONUtilitaire::Parse(FPair.Vers("/relais/init").back().Corps);
    std::string LAdresse;
    EXPECT_TRUE(TJSONUtilitaire::GetStringNative(LInit.get(), "urlredirect", LAdresse));
    return LAdresse;
  }

  std::string FDossier;
  TPairOAuth FPair;
  // Kept as a member because Afficheur returns a lambda holding its address: it must outlive the
  // use of the retriever, and changes to Accepter or SeConnecter take effect even after the
  // retriever is built.
  TFormulaireEssai FFormulaire;
  TJetons FJetons;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<essais_jetons::TAttenteEssai> FAttente;
};

TEST_F(RecuperateurOAuth, CodeGrantAdresseEtRelais)
{
  // The second address already has a query, so the parameters must be joined with "&" instead of a
  // second "?".
  struct TCas
  {
    std::string Autorisation, Attendu;
  } Cas[] = {{"https://login/autoriser", "https://login/autoriser?response_type=code&client_id=client+id"},
             {"https://login/autoriser?tenant=ecole", "https://login/autoriser?tenant=ecole&response_type=code&client_id=client+id"}};
  for (const TCas& c : Cas) {
    RappelAvec("%s&code=C-9");
    auto LRecuperateur = Recuperateur(c.Autorisation, false);
    CodeGrant(*LRecuperateur);
    ASSERT_TRUE(FJetons.Ok) << c.Autorisation;
    const std::string LAdresse = Adresse();
    EXPECT_TRUE(LAdresse.starts_with(c.Attendu)) << LAdresse;
    // The address passes through the browser, so the secret must not appear in it; it is expected
    // in the body of the token request further down.
    EXPECT_EQ(LAdresse.find("client_secret"), std::string::npos);
    EXPECT_EQ(LAdresse.find("code_challenge"), std::string::npos);
    // Compared in encoded form, since Parametre does not decode.
    EXPECT_EQ(Parametre(LAdresse, "redirect_uri"), EncoderFormulaireUrl(FPair.Url("/relais/callback")));
    EXPECT_EQ(Parametre(LAdresse, "login_hint"), "moi%40ecole.fr");
    EXPECT_EQ(Parametre(LAdresse, "state").size(), 14u);

    std::unique_ptr<TJsonObject> LInit = TJSONUtilitaire::Parse(FPair.Vers("/relais/init").back().Corps);
    std::string LEtat, LControle;
    ASSERT_TRUE(TJSONUtilitaire::GetStringNative(LInit.get(), "paramcallback", LEtat));
    ASSERT_TRUE(TJSONUtilitaire::GetStringNative(LInit.get(), "control", LControle));
    // The control value covers both the address and the state. It is recomputed here from what was
    // sent, then expected again in the body used for polling.
    EXPECT_EQ(LControle, ControleRelaisOAuth(LAdresse, LEtat));
    EXPECT_EQ(FPair.Vers("/relais/init").back().Entete("content-type"), "application/json; charset=utf-8");

    // One form per sign-in; this holds in the second pass because Demandes is emptied at the end
    // of each.
    ASSERT_EQ(FFormulaire.Demandes.size(), 1u);
    const TypeDemandeAuthNavigateur& LDemande = FFormulaire.Demandes.back();
    EXPECT_EQ(LDemande.Code, "R-CODE");
    // The browser is sent to the relay with the code it issued ("R-CODE" from the peer), not
    // straight to the provider.
    EXPECT_EQ(LDemande.Adresse, FPair.Url("/relais") + "?code=R-CODE");
    EXPECT_EQ(LDemande.Chemin, "/relais/pull");
    EXPECT_EQ(LDemande.IntervalleMs, 5000);
    EXPECT_EQ(LDemande.HtmlExplications, "<p>Connectez-vous</p>");
    EXPECT_EQ(std::string(LDemande.Corps.begin(), LDemande.Corps.end()), "{\"code\":\"R-CODE\",\"control\":\"" + LControle + "\"}");

    const std::string LJeton = FPair.Vers("/jeton").back().Corps;
    // Whole-body comparison, so order and encoding count: "client id" becomes "client+id" and
    // "s&cret" becomes "s%26cret". OAuth requires redirect_uri to repeat the one given in the
    // authorization request.
    EXPECT_EQ(LJeton,
              "grant_type=authorization_code&client_id=client+id&client_secret=s%26cret&redirect_uri=" +
                EncoderFormulaireUrl(FPair.Url("/relais/callback")) + "&code=C-9");
    EXPECT_EQ(FJetons.Acces.ValeurEnClair(), "A-1");
    EXPECT_EQ(FJetons.Actualisation.ValeurEnClair(), "R-1");
    EXPECT_TRUE(FJetons.AvecJetons);
    FFormulaire.Demandes.clear();
  }
}

// First sign-in: PKCE with neither secret nor hint. Second: no PKCE, with the client authenticated
// by a Basic header.
TEST_F(RecuperateurOAuth, CodeGrantPkceSecretVideEtBasic)
{
  RappelAvec("%s&code=C-9");
  auto LRecuperateur = Recuperateur("https://login/autoriser", true, "", "");
  CodeGrant(*LRecuperateur);
  ASSERT_TRUE(FJetons.Ok);
  const std::string LAdresse = Adresse();
  const std::string LJeton = FPair.Vers("/jeton").back().Corps;
  const std::string LVerificateur = Parametre(LJeton, "code_verifier");
  // 43 is the shortest verifier PKCE allows, and the length that 32 bytes take in base64url
  // without padding.
  ASSERT_EQ(LVerificateur.size(), 43u);
  // The S256 challenge hashes the verifier's characters as sent, not the bytes they might decode
  // to.
  const std::vector<uint8_t> LDefi = HacheSha256Chaine(LVerificateur);
  EXPECT_EQ(Parametre(LAdresse, "code_challenge"), Base64UrlDepuisOctets(LDefi.data(), LDefi.size()));
  EXPECT_EQ(Parametre(LAdresse, "code_challenge_method"), "S256");
  EXPECT_EQ(LAdresse.find("login_hint"), std::string::npos);
  EXPECT_EQ(LJeton.find("client_secret"), std::string::npos);

  RappelAvec("%s&code=C-9");
  auto LBasic = Recuperateur("https://login/autoriser", false, "s:c", "", true);
  CodeGrant(*LBasic);
  ASSERT_TRUE(FJetons.Ok);
  const httptest::TRequeteRecue LRequete = FPair.Vers("/jeton").back();
  // With Basic authentication neither client_id nor client_secret is repeated in the body.
  EXPECT_EQ(LRequete.Corps,
            "grant_type=authorization_code&redirect_uri=" + EncoderFormulaireUrl(FPair.Url("/relais/callback")) + "&code=C-9");
  // 13 counts the bytes of "client id:s:c": 9 for the identifier, 1 for the separator, 3 for the
  // secret. The pair is encoded raw, and the secret may hold a colon because the reader splits at
  // the first one.
  EXPECT_EQ(LRequete.Entete("authorization"), "Basic " + Base64DepuisOctets(reinterpret_cast<const uint8_t*>("client id:s:c"), 13));
}

TEST_F(RecuperateurOAuth, CodeGrantRappelDuRelais)
{
  // Rules for the callback: parameter order is free, other parameters are ignored, "code" is
  // case-sensitive and the first of two wins (C-2, not C-3). A code without the state that was
  // sent is refused, whether the state is missing, different or empty; the state ties the answer
  // to this sign-in.
  struct TCas
  {
    std::string Rappel, Code;  // empty: refused
  } Cas[] = {{"%s&code=C-1", "C-1"}, {"session=x&CODE=maj&%s&code=C-2&code=C-3", "C-2"},
             {"code=C-4&%s", "C-4"}, {"%s&CODE=C-5", ""},
             {"code=C-6", ""},       {"state=autre&code=C-7", ""},
             {"state=&code=C-8", ""}};
  for (const TCas& c : Cas) {
    RappelAvec(c.Rappel);
    auto LRecuperateur = Recuperateur("https://login/autoriser", false);
    // Requests pile up in the peer over the passes, so a refusal is checked by an unchanged count
    // and not by an empty list.
    const size_t LAvant = FPair.Vers("/jeton").size();
    if (c.Code.empty()) {
      try {
        CodeGrant(*LRecuperateur);
        ADD_FAILURE() << c.Rappel;
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Réponse incorrecte du serveur, le code d'autorisation n'est pas spécifié.");
      }
      EXPECT_EQ(FPair.Vers("/jeton").size(), LAvant) << c.Rappel;
      // FJetons is not reset between passes, so the first refusal has to clear Ok itself.
      EXPECT_FALSE(FJetons.Ok);
    } else {
      CodeGrant(*LRecuperateur);
      EXPECT_EQ(Parametre(FPair.Vers("/jeton").back().Corps, "code"), c.Code) << c.Rappel;
    }
  }
}

TEST_F(RecuperateurOAuth, CodeGrantAnnuleOuRejete)
{
  // The form now returns its default result without polling, as when the user closes it.
  FFormulaire.Accepter = false;
  auto LRecuperateur = Recuperateur("https://login/autoriser", false);
  CodeGrant(*LRecuperateur);
  EXPECT_FALSE(FJetons.Ok);
  ASSERT_EQ(FPair.Vers("/relais/cancel").size(), 1u);
  // The cancellation repeats the polling body, that is the relay's code and its control value.
  EXPECT_EQ(FPair.Vers("/relais/cancel").back().Corps,
            std::string(FFormulaire.Demandes.back().Corps.begin(), FFormulaire.Demandes.back().Corps.end()));
  EXPECT_TRUE(FPair.Vers("/jeton").empty());
  // Giving up must leave the previously stored token as it was.
  EXPECT_EQ(FJetons.Acces.ValeurEnClair(), "ancien");

  // The refusal now comes at the first step, before a form is shown. The message is expected to
  // carry the status code, its text and, on a new line, the body.
  FPair.Reponses["/relais/init"] = httptest::Reponse(403, "refus", "", "Forbidden");
  try {
    CodeGrant(*LRecuperateur);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Rejet de la demande de jeton (code 403, Forbidden). Message du serveur :\r\nrefus");
  }
}

TEST_F(RecuperateurOAuth, DeviceGrant)
{
  // The address may be named verification_uri or verification_url, and verification_uri_complete
  // is preferred when present. The interval is given in seconds: 7 becomes 7000 ms, while a
  // missing or non-numeric one becomes 5000. Without an address or a user code the answer is
  // rejected.
  struct TCas
  {
    std::string Reponse, Adresse;
    int32_t Intervalle;
    std::string Erreur;
  } Cas[] = {
    {"{\"device_code\":\"D\",\"user_code\":\"U\",\"verification_uri\":\"https://a\",\"expires_in\":900}", "https://a", 5000, ""},
    {"{\"device_code\":\"D\",\"user_code\":\"U\",\"verification_url\":\"https://b\",\"expires_in\":900,\"interval\":7}", "https://b", 7000,
     ""},
    {"{\"device_code\":\"D\",\"user_code\":\"U\",\"verification_uri\":\"https://a\",\"verification_uri_complete\":\"https://c?u=U\","
     "\"expires_in\":900,\"interval\":\"x\"}",
     "https://c?u=U", 5000, ""},
    {"{\"device_code\":\"D\",\"user_code\":\"U\",\"expires_in\":900}", "", 0,
     "La réponse du serveur ne contient pas le paramètre \"verification_uri\" :"},
    {"{\"device_code\":\"D\",\"verification_uri\":\"https://a\",\"expires_in\":900}", "", 0,
     "La réponse du serveur ne contient pas le paramètre \"user_code\" :"},
  };
  for (const TCas& c : Cas) {
    FPair.Reponses["/peripherique"] = httptest::Reponse(200, c.Reponse, EnteteJson);
    FFormulaire.Demandes.clear();
    auto LRecuperateur = Recuperateur("https://login/autoriser", false);
    try {
      LRecuperateur->DemanderJetonsDeviceGrant(nullptr, nullptr, FJetons.Ok, FJetons.AvecJetons, FJetons.Acces, FJetons.Actualisation,
                                               FJetons.Expiration);
      // Reached when nothing was thrown, which is right only for the rows without an expected
      // error.
      ASSERT_TRUE(c.Erreur.empty()) << c.Reponse;
      ASSERT_EQ(FFormulaire.Demandes.size(), 1u);
      EXPECT_EQ(FFormulaire.Demandes[0].Adresse, c.Adresse);
      EXPECT_EQ(FFormulaire.Demandes[0].Code, "U");
      EXPECT_EQ(FFormulaire.Demandes[0].IntervalleMs, c.Intervalle);
      // Polling goes to the token end point itself: this grant does not pass through the relay.
      EXPECT_EQ(FFormulaire.Demandes[0].Chemin, "/jeton");
      EXPECT_TRUE(FJetons.Ok);
    } catch (const Exception& e) {
      // Only the start is compared, because the message continues after the colon. An empty
      // expected text would match any message, hence the second check.
      EXPECT_TRUE(e.Message.starts_with(c.Erreur)) << e.Message;
      EXPECT_FALSE(c.Erreur.empty()) << e.Message;
    }
  }
  EXPECT_EQ(FPair.Vers("/peripherique").back().Corps, "client_id=client+id&scope=smtp+offline&login_hint=moi%40ecole.fr");
  // Left by the third row, the last one to reach polling. The colons of the grant type are encoded
  // as "%3A".
  EXPECT_EQ(FPair.Vers("/jeton").back().Corps,
            "client_id=client+id&client_secret=s%26cret&device_code=D&grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Adevice_code");

  // cancelled: nothing more is sent
  FPair.Reponses["/peripherique"] = httptest::Reponse(200, Cas[0].Reponse, EnteteJson);
  FFormulaire.Accepter = false;
  const size_t LAvant = FPair.Requetes.size();
  auto LRecuperateur = Recuperateur("https://login/autoriser", false);
  LRecuperateur->DemanderJetonsDeviceGrant(nullptr, nullptr, FJetons.Ok, FJetons.AvecJetons, FJetons.Acces, FJetons.Actualisation,
                                           FJetons.Expiration);
  EXPECT_FALSE(FJetons.Ok);
  // The one extra request is the one asking for the device code: neither polling nor a relay
  // cancellation follows.
  EXPECT_EQ(FPair.Requetes.size(), LAvant + 1);
}

TEST_F(RecuperateurOAuth, Actualisation)
{
  // A provider may omit the refresh token or send it empty when renewing; the old one is then
  // kept. It is replaced only by a non-empty value.
  struct TCas
  {
    std::string Reponse, Actualisation;
  } Cas[] = {{"{\"access_token\":\"A-2\",\"expires_in\":60}", "R-ancien"},
             {"{\"access_token\":\"A-2\",\"expires_in\":60,\"refresh_token\":\"\"}", "R-ancien"},
             {"{\"access_token\":\"A-2\",\"expires_in\":60,\"refresh_token\":\"R-2\"}", "R-2"}};
  for (const TCas& c : Cas) {
    FPair.Reponses["/jeton"] = httptest::Reponse(200, c.Reponse, EnteteJson);
    // Without this reset, "A-2" from the previous pass would satisfy the check even if nothing had
    // been written.
    FJetons = TJetons();
    auto LRecuperateur = Recuperateur("https://login/autoriser", false);
    LRecuperateur->ActualiserJetons(FJetons.Ok, FJetons.AvecJetons, FJetons.Acces, FJetons.Actualisation, FJetons.Expiration);
    EXPECT_TRUE(FJetons.Ok);
    EXPECT_FALSE(FJetons.AvecJetons);
    EXPECT_EQ(FJetons.Acces.ValeurEnClair(), "A-2");
    EXPECT_EQ(FJetons.Actualisation.ValeurEnClair(), c.Actualisation) << c.Reponse;
  }
  // The last row returned "R-2", but the request that obtained it still had to present the old
  // token.
  EXPECT_EQ(FPair.Vers("/jeton").back().Corps,
            "grant_type=refresh_token&client_id=client+id&client_secret=s%26cret&refresh_token=R-ancien");
}

TEST(InterpreterReponse, ReglesEtJetonsMasques)
{
  // A charset after the media type is accepted, but the type itself is compared with its case.
  // expires_in may be a number or digits in a string, and 1.5 is refused. Obligatoire makes a
  // missing refresh token an error. Error texts quote the answer with token values replaced by
  // "***", even with spaces around the colon or an escaped quote inside the value.
  struct TCas
  {
    std::string Statut, Type, Corps;
    bool Obligatoire;
    std::string Erreur;  // empty: accepted
  } Cas[] = {
    {"200", "application/json; charset=utf-8", "{\"access_token\":\"A\",\"expires_in\":10,\"refresh_token\":\"R\"}", true, ""},
    {"200", "application/json", "{\"access_token\":\"A\",\"expires_in\":\"10\"}", false, ""},
    {"200", "text/json", "{}", false, "Le serveur a répondu avec le type média text/json et non application/json."},
    {"200", "Application/json", "{}", false, "Le serveur a répondu avec le type média Application/json et non application/json."},
    {"400", "application/json", "{\"error\":\"invalid_grant\",\"access_token\":\"SECRET\"}", false,
     "Rejet de la demande de jeton (code 400, Mauvais). Message du serveur :\r\n{\"error\":\"invalid_grant\",\"access_token\":\"***\"}"},
    {"200", "application/json", "{\"access_token\" : \"SECRET\",\"expires_in\":10}", true,
     "La réponse du serveur ne contient pas le paramètre \"refresh_token\" :\r\n{\"access_token\" : \"***\",\"expires_in\":10}"},
    {"200", "application/json", "{\"refresh_token\":\"SECRET\",\"expires_in\":10}", true,
     "La réponse du serveur ne contient pas le paramètre \"access_token\" :\r\n{\"refresh_token\":\"***\",\"expires_in\":10}"},
    {"200", "application/json", "{\"access_token\":\"SE\\\"CRET\",\"expires_in\":1.5}", false,
     "La réponse du serveur ne contient pas le paramètre \"expires_in\" :\r\n{\"access_token\":\"***\",\"expires_in\":1.5}"},
    {"200", "application/json", "pas du json", false,
     "La réponse du serveur ne contient pas le paramètre \"access_token\" :\r\npas du json"},
  };
  for (const TCas& c : Cas) {
    TJetons LJetons;
    try {
      // The final 1000 is the current time in milliseconds: a lifetime of 10 seconds must give
      // 1000 + 10 × 1000 = 11000.
      TRecuperateurJetonsOAuth2ClientGraphique::InterpreterReponse(
        c.Statut, "Mauvais", c.Type, std::vector<uint8_t>(c.Corps.begin(), c.Corps.end()), c.Obligatoire, LJetons.Ok, LJetons.AvecJetons,
        LJetons.Acces, LJetons.Actualisation, LJetons.Expiration, 1000);
      EXPECT_TRUE(c.Erreur.empty()) << c.Corps;
      EXPECT_TRUE(LJetons.Ok);
      EXPECT_EQ(LJetons.Acces.ValeurEnClair(), "A");
      EXPECT_EQ(LJetons.Expiration, 11000);
      EXPECT_EQ(LJetons.AvecJetons, c.Obligatoire);
    } catch (const Exception& e) {
      // Also catches an unexpected exception: its message would differ from the empty text of an
      // accepted row.
      EXPECT_EQ(e.Message, c.Erreur);
      EXPECT_FALSE(LJetons.Ok);
      // A rejected answer must not disturb the token already held, even when it contains one.
      EXPECT_EQ(LJetons.Acces.ValeurEnClair(), "ancien");
      // A second guard on masking. For the value with an escaped quote, the exact comparison above
      // is the one that counts, since its raw text does not contain "SECRET" in one piece.
      EXPECT_EQ(e.Message.find("SECRET"), std::string::npos);
    }
  }
}
}  // namespace
