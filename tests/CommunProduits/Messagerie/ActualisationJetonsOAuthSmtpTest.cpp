/*
 * Checks how OAuth tokens for SMTP are refreshed, from the request body up to the settings store.
 * The first two tests call the body builder and the answer reader directly, with no network. The
 * others use a fixture whose store reads settings from memory, takes its time from a test clock
 * and posts to a loopback end point. A refresh started through the store ends while the idle
 * services run, so a test starts it, pumps those services, then looks at the settings, the state
 * and the number of requests received.
 */
#include "CommunProduits/Messagerie/ActualisationJetonsOAuthSmtp.h"

#include <gtest/gtest.h>

#include "ActualisationJetonsOAuthEssais.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Fondation/TempsUtc.h"

using namespace essais_jetons;

namespace
{
// The client id, secret and refresh token hold a space, "&", "=" and "+" on purpose, so a body
// that is not form-encoded shows up. AExpiration is an absolute time in milliseconds, not a delay.
TypeConfigSmtp ConfigOAuth(const std::string& APointTerm, int64_t AExpiration)
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "smtp.ecole.fr";
  LConfig.AvecAuthentification = true;
  LConfig.GenreAuthentification = gasOAuth;
  LConfig.Identifiant.AffecterValeur("moi@ecole.fr");
  LConfig.MotDePasse.AffecterValeur("");
  TypeConfigOAuthSmtp& LOAuth = LConfig.ConfigOAuth;
  LOAuth.IdClient.AffecterValeur("client id");
  LOAuth.SecretClient.AffecterValeur("s&cret=");
  LOAuth.PointTermAutorisation = "https://auth/autoriser";
  LOAuth.PointTermJeton = APointTerm;
  LOAuth.PointTermPeripherique = "https://auth/peripherique";
  LOAuth.Etendue = "smtp";
  LOAuth.AvecJetons = true;
  LOAuth.JetonAcces.AffecterValeur("ancien acces");
  LOAuth.JetonActualisation.AffecterValeur("actualisation+1");
  LOAuth.ExpirationJetonAcces = AExpiration;
  LConfig.Confirmes = true;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

std::vector<uint8_t> Octets(const std::string& ATexte) { return std::vector<uint8_t>(ATexte.begin(), ATexte.end()); }

// Wires a store to the in-memory settings, the test clock and the loopback end point. Tests change
// FReglages directly, and the store sees it through strategies that hold a reference to it.
class ActualisationJetons : public testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char LModele[] = "/tmp/vn_jetons_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    // The final slash matters: SessionsEssai appends its file names straight to this string.
    FSessions = SessionsEssai(FDossier + "/http/");
    FAttente = IPtr<TAttenteEssai>(Creer<TAttenteEssai>());
    // The fixture keeps its own FAttente so that a test can read how many waits the store asked
    // for.
    FStockage = IPtr<TStockageParametresInternet>(Creer<TStockageParametresInternet>(2, OptionStockageEnvoiDepuisLePoste, nullptr, nullptr,
                                                                                     FSessions, IPtr<IAttente>(FAttente.get()), nullptr,
                                                                                     nullptr, FHorloge.Fonction()));
    FStockage->SetStrategieConfigSmtp(IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigMemoire>(FReglages)));
    FStockage->SetStrategieComptesExpediteur(IPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesMemoire>(FReglages)));
    TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
    LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("Moi", "moi@ecole.fr");
    LCompte.Confirmes = true;
    FReglages.Comptes.AjouterInfoExpediteur(LCompte);
  }
  void TearDown() override
  {
    // Must come first: a test that stopped early may have left a request held, and releasing the
    // store during a refresh waits for that request to end.
    FPointTerm.Relacher();
    FStockage = nullptr;
    std::filesystem::remove_all(FDossier);
  }
  // The token expires this long after now on the test clock.
  void Expiration(int64_t ADelaiMs) { FReglages.Config = ConfigOAuth(FPointTerm.Url(), FHorloge.Maintenant + ADelaiMs); }
  // With false the call does not wait: it gives the state at once, possibly with a request just
  // started.
  uint8_t Actualiser() { return FStockage->MettreAJourJetonsOAuth(false); }
  // Runs the idle services until the request has been handled.
  void FinirRequete()
  {
    // Bounded at 5000 turns of 2 ms, so at least ten seconds, to make a stuck refresh fail instead
    // of hanging the run.
    for (int I = 0; I < 5000 && FStockage->GetServiceActualisation()->GetActif(); ++I) {
      TServicesApplication::Invoquer(dsiIdle);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion in a helper leaves only the helper; the calling test goes on with its own
    // checks.
    ASSERT_FALSE(FStockage->GetServiceActualisation()->GetActif());
  }

  std::string FDossier;
  // The clock and the settings are declared before the store, which refers to both, so they are
  // destroyed after it.
  THorlogeEssai FHorloge;
  TReglagesMemoire FReglages;
  TPointTermJeton FPointTerm;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<TAttenteEssai> FAttente;
  IPtr<TStockageParametresInternet> FStockage;
};
}  // namespace

TEST(JetonsOAuth, CorpsDeLaRequete)
{
  TypeConfigOAuthSmtp LConfig = ConfigOAuth("https://auth/jeton", 0).ConfigOAuth;
  std::vector<uint8_t> LCorps = CorpsRequeteActualisation(LConfig);
  // Traced from ConfigOAuth: "client id" gives client+id, "s&cret=" gives s%26cret%3D and
  // "actualisation+1" gives actualisation%2B1.
  EXPECT_EQ(std::string(LCorps.begin(), LCorps.end()),
            "grant_type=refresh_token&client_id=client+id&client_secret=s%26cret%3D&refresh_token=actualisation%2B1");
  // a public client sends an empty secret
  LConfig.SecretClient.AffecterValeur("");
  LCorps = CorpsRequeteActualisation(LConfig);
  EXPECT_NE(std::string(LCorps.begin(), LCorps.end()).find("&client_secret=&refresh_token="), std::string::npos);
}

TEST(JetonsOAuth, LectureDeLaReponse)
{
  struct TCas
  {
    const char *Statut, *Type, *Corps;
    bool Resultat;
    // The refresh token expected after the call: "r2" when the answer brings a new one, otherwise
    // the one set by ConfigOAuth.
    const char* JetonActualisation;
  };
  // Two answers are accepted, one of them with a charset after the media type. The others each
  // fail for one reason: media type, status, a missing field, expires_in as text or as a fraction,
  // a root that is not an object, cut JSON, an empty body.
  const TCas LCas[] = {
    {"200", "application/json", R"({"access_token":"neuf","expires_in":3600,"refresh_token":"r2"})", true, "r2"},
    {"200", "application/json; charset=utf-8", R"({"access_token":"neuf","expires_in":3600})", true, "actualisation+1"},
    {"200", "text/json", R"({"access_token":"neuf","expires_in":3600})", false, "actualisation+1"},
    {"201", "application/json", R"({"access_token":"neuf","expires_in":3600})", false, "actualisation+1"},
    {"400", "application/json", R"({"error":"invalid_grant"})", false, "actualisation+1"},
    {"200", "application/json", R"({"expires_in":3600})", false, "actualisation+1"},
    {"200", "application/json", R"({"access_token":"neuf"})", false, "actualisation+1"},
    {"200", "application/json", R"({"access_token":"neuf","expires_in":"3600"})", false, "actualisation+1"},
    {"200", "application/json", R"({"access_token":"neuf","expires_in":1.5})", false, "actualisation+1"},
    {"200", "application/json", R"(["access_token"])", false, "actualisation+1"},
    {"200", "application/json", "{\"access_token\":", false, "actualisation+1"},
    {"200", "application/json", "", false, "actualisation+1"},
  };
  for (const TCas& LUnCas : LCas) {
    // Built anew for each case, so tokens accepted in one cannot hide a failure in the next.
    TypeConfigOAuthSmtp LConfig = ConfigOAuth("https://auth/jeton", 0).ConfigOAuth;
    EXPECT_EQ(TraiterReponseJetons(Octets(LUnCas.Corps), LUnCas.Statut, LUnCas.Type, LConfig, 5000), LUnCas.Resultat) << LUnCas.Corps;
    EXPECT_EQ(LConfig.JetonActualisation.ValeurEnClair(), LUnCas.JetonActualisation) << LUnCas.Corps;
    if (LUnCas.Resultat) {
      EXPECT_EQ(LConfig.JetonAcces.ValeurEnClair(), "neuf");
      // 5000 is the current time passed in; 3600 seconds become 3600000 ms, giving 3605000.
      EXPECT_EQ(LConfig.ExpirationJetonAcces, 5000 + 3600000);
    }
  }
}

TEST_F(ActualisationJetons, ActualisationSynchrone)
{
  FPointTerm.RepondreJetons(R"({"access_token":"neuf","expires_in":60,"token_type":"Bearer"})");
  TypeConfigOAuthSmtp LConfig = ConfigOAuth(FPointTerm.Url(), 0).ConfigOAuth;
  // Read before the call, so it is a sure lower bound: the expiry is 60 seconds after a later or
  // equal tick. This path uses the real tick count, not the test clock.
  int64_t LAvant = TickCountMs();
  ASSERT_TRUE(ActualiserJetonsOAuth(FSessions, IPtr<IAttente>(Creer<TAttenteBloquante>()), LConfig));
  EXPECT_EQ(LConfig.JetonAcces.ValeurEnClair(), "neuf");
  EXPECT_GE(LConfig.ExpirationJetonAcces, LAvant + 60000);
  httptest::TRequeteRecue LRequete = FPointTerm.Derniere();
  EXPECT_EQ(LRequete.Methode, "POST");
  EXPECT_EQ(LRequete.Cible, "/oauth2/token?tenant=ecole");
  EXPECT_EQ(LRequete.Entete("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(Octets(LRequete.Corps), CorpsRequeteActualisation(ConfigOAuth(FPointTerm.Url(), 0).ConfigOAuth));

  // a refusal, or no end point at all, gives false
  FPointTerm.Repondre(httptest::Reponse(401, "{}", "Content-Type: application/json\r\n", "Unauthorized"));
  EXPECT_FALSE(ActualiserJetonsOAuth(FSessions, IPtr<IAttente>(Creer<TAttenteBloquante>()), LConfig));
  LConfig.PointTermJeton = "pas une url";
  EXPECT_FALSE(ActualiserJetonsOAuth(FSessions, IPtr<IAttente>(Creer<TAttenteBloquante>()), LConfig));
}

TEST_F(ActualisationJetons, SelonLeTempsRestant)
{
  struct TCas
  {
    const char* Nom;
    int64_t Reste;
    uint8_t Etat;
    size_t Requetes;
  };
  // At ten minutes left nothing is sent. At four the old token still serves while a refresh runs
  // behind it. Once expired, the caller is told to wait for the refresh.
  for (const TCas& LCas : {TCas{"dix minutes", 600000, EtatJetonsUtilisables, 0}, TCas{"quatre minutes", 240000, EtatJetonsUtilisables, 1},
                           TCas{"expiré", -1, EtatJetonsActualisationEnCours, 1}}) {
    // The three cases share one end point, so requests are counted as a difference.
    size_t LAvant = FPointTerm.NombreRequetes();
    FPointTerm.RepondreJetons(R"({"access_token":"neuf","expires_in":3600})");
    Expiration(LCas.Reste);
    EXPECT_EQ(Actualiser(), LCas.Etat) << LCas.Nom;
    FinirRequete();
    EXPECT_EQ(FPointTerm.NombreRequetes() - LAvant, LCas.Requetes) << LCas.Nom;
    // after a refresh the new token is used
    EXPECT_EQ(FReglages.Config.ConfigOAuth.JetonAcces.ValeurEnClair(), LCas.Requetes ? "neuf" : "ancien acces") << LCas.Nom;
    EXPECT_EQ(Actualiser(), EtatJetonsUtilisables) << LCas.Nom;
  }
}

TEST_F(ActualisationJetons, UneSeuleRequeteALaFois)
{
  FPointTerm.Retenir();
  Expiration(-1);
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  FPointTerm.Relacher();
  FinirRequete();
  // Counted after the refresh has ended, so a second request queued by the second call would show.
  EXPECT_EQ(FPointTerm.NombreRequetes(), 1u);
}

TEST_F(ActualisationJetons, RefusJamaisRepete)
{
  // No answer is set here: the end point's default one is a 400 with invalid_grant.
  Expiration(-1);
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  FinirRequete();
  // A whole day passes and the same refresh token is still not sent again, unlike after a
  // transport error.
  FHorloge.Maintenant += 24 * 3600000LL;
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationImpossible);
  EXPECT_EQ(FPointTerm.NombreRequetes(), 1u);
  EXPECT_EQ(FReglages.EcrituresConfig, 0);
  // a new refresh token may be tried at once
  FReglages.Config.ConfigOAuth.JetonActualisation.AffecterValeur("nouveau");
  FPointTerm.RepondreJetons(R"({"access_token":"neuf","expires_in":3600})");
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  FinirRequete();
  EXPECT_EQ(FPointTerm.NombreRequetes(), 2u);
  // The answer held no refresh_token, so the one in the settings stays.
  EXPECT_EQ(FReglages.Config.ConfigOAuth.JetonActualisation.ValeurEnClair(), "nouveau");
  EXPECT_EQ(Actualiser(), EtatJetonsUtilisables);
}

TEST_F(ActualisationJetons, ErreurDeTransportRepriseApresDixMinutes)
{
  httptest::TReponse LCoupure;
  LCoupure.Couper = true;
  FPointTerm.Repondre(LCoupure);
  Expiration(-1);
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  FinirRequete();
  // Reading the state does not update it: it still says in progress though the service is idle.
  // The next call to MettreAJourJetonsOAuth changes it.
  EXPECT_EQ(FStockage->GetEtatMajJetonsOAuth(), EtatJetonsActualisationEnCours);
  // One millisecond short of the delay the retry is refused; the 1 added below reaches it exactly
  // and a request goes out.
  FHorloge.Maintenant += DelaiNouvelEssaiJetonOAuthMs - 1;
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationImpossible);
  // Taken here rather than assumed to be 1, so the check does not depend on how many requests the
  // failed attempt made.
  size_t LRequetes = FPointTerm.NombreRequetes();
  FHorloge.Maintenant += 1;
  FPointTerm.RepondreJetons(R"({"access_token":"neuf","expires_in":3600})");
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  FinirRequete();
  EXPECT_EQ(FPointTerm.NombreRequetes(), LRequetes + 1);
  EXPECT_EQ(FReglages.Config.ConfigOAuth.JetonAcces.ValeurEnClair(), "neuf");
}

TEST_F(ActualisationJetons, ReglagesChangesPendantLaRequete)
{
  FPointTerm.RepondreJetons(R"({"access_token":"neuf","expires_in":3600})");
  FPointTerm.Retenir();
  Expiration(-1);
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  // Changed while the request is held, so the answer belongs to settings that no longer apply: it
  // must be dropped, with nothing written.
  FReglages.Config.ConfigOAuth.PointTermJeton = "http://127.0.0.1:1/autre";
  FPointTerm.Relacher();
  FinirRequete();
  EXPECT_EQ(FReglages.EcrituresConfig, 0);
  EXPECT_EQ(FReglages.Config.ConfigOAuth.JetonAcces.ValeurEnClair(), "ancien acces");
}

TEST_F(ActualisationJetons, AttenteDuResultat)
{
  struct TCas
  {
    httptest::TReponse Reponse;
    uint8_t Etat;
  };
  for (const TCas& LCas :
       {TCas{httptest::Reponse(200, R"({"access_token":"neuf","expires_in":3600})", "Content-Type: application/json\r\n"),
             EtatJetonsUtilisables},
        TCas{httptest::Reponse(400, "{}", "Content-Type: application/json\r\n", "Bad Request"), EtatJetonsActualisationImpossible}}) {
    FPointTerm.Repondre(LCas.Reponse);
    FReglages.Config = ConfigOAuth(FPointTerm.Url(), FHorloge.Maintenant - 1);
    // A different refresh token for each case, since a refused one is not tried again and could
    // affect another case.
    FReglages.Config.ConfigOAuth.JetonActualisation.AffecterValeur("r" + std::to_string(LCas.Etat));
    FPointTerm.Retenir();
    EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
    // Has to precede the waiting call: TAttenteEssai ignores its time limit and would loop for
    // ever on a held request.
    FPointTerm.Relacher();
    // waiting while the refresh runs gives the state reached afterwards
    EXPECT_EQ(FStockage->MettreAJourJetonsOAuth(true), LCas.Etat);
    EXPECT_EQ(FStockage->GetEtatMajJetonsOAuth(), LCas.Etat);
    EXPECT_FALSE(FStockage->GetServiceActualisation()->GetActif());
  }
}

TEST_F(ActualisationJetons, DestructionPendantUneActualisation)
{
  FPointTerm.RepondreJetons(R"({"access_token":"neuf","expires_in":3600})");
  FPointTerm.Retenir();
  Expiration(-1);
  EXPECT_EQ(Actualiser(), EtatJetonsActualisationEnCours);
  // Kept so that the service can still be questioned once the store is gone.
  IPtr<IServiceVarneActualisationJetonsOAuthSmtp> LService = FStockage->GetServiceActualisation();
  // The release needs its own thread because this one is blocked in the destruction below. It
  // waits until the request has reached the end point.
  std::thread LRelache([this] {
    while (FPointTerm.NombreRequetes() == 0)
      std::this_thread::yield();
    FPointTerm.Relacher();
  });
  FStockage = nullptr;
  LRelache.join();
  // the store went only once the request had ended, and asked for no other
  EXPECT_FALSE(LService->GetActif());
  // The destruction waited once, through the wait object given to the store in SetUp.
  EXPECT_EQ(FAttente->Attentes, 1);
  EXPECT_EQ(FPointTerm.NombreRequetes(), 1u);
}
