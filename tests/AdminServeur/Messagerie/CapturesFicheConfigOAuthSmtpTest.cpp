// The look of the OAuth dialog: the maker's predefined registration with tokens and their expiry,
// and, for an expert, the school's own registration under the device grant without tokens.
#include "AdminServeur/Messagerie/FicheConfigOAuthSmtp.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// Builds either dialog from one set of SMTP settings. The flag chooses the server, the source of
// the registration and whether tokens exist, and its inverse is passed to the dialog as the expert
// flag.
HWND Fiche(bool APredefinie)
{
  TypeEnregistrementsOAuthPredefinis R;
  R.IdClientEditeur = TypeLoginOffusque::Create("8d1c0b3e-7a52-4f0e-9a61-2c4b7e9d1f05").ValeurHexa();
  R.HotePlateformeIdentite = "login.example.com";
  R.HoteSmtpMicrosoft365 = "smtp.office365.com";
  // These registrations are global to the process. They are set before the dialog is created and
  // emptied before it is shown, so the dialog must take what it needs from them in its
  // constructor.
  DefinirEnregistrementsOAuthPredefinis(R);
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  TypeInfoExpediteurSmtp LCompte;
  LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("Secrétariat", "secretariat@ecole.fr");
  LCompte.Confirmes = true;
  P.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  // This and o below are references into P, so every assignment reaches the settings handed to the
  // dialog.
  TypeConfigSmtp& c = P.ConfigSmtp;
  c.NomServeur = APredefinie ? "smtp.office365.com" : "smtp.ecole.fr";
  c.AvecAuthentification = true;
  c.GenreAuthentification = gasOAuth;
  c.Identifiant.AffecterValeur("secretariat@ecole.fr");
  TypeConfigOAuthSmtp& o = c.ConfigOAuth;
  if (APredefinie) {
    o.AvecJetons = true;
    // a fixed moment, half a second past, so that the shown second never flips
    TDateTime LJour = 0;
    EXPECT_TRUE(TryEncodeDate(2027, 1, 15, LJour));
    // A TDateTime counts days: 10.5 * 3600 + 0.5 is 37800.5 seconds, and divided by 86400 it adds
    // 10:30:00.5 to the date. The expiry is kept on the tick clock, hence the second conversion.
    o.ExpirationJetonAcces = UtcMsEnTick(DateTimeEnUtcMs(LJour + (10.5 * 3600 + 0.5) / 86400, false));
  } else {
    // The device grant needs two addresses, one that issues the user's code and one that is polled
    // for the token. The scope offline_access asks for a refresh token as well.
    o.Scenario = soaDeviceGrant;
    o.IdClient.AffecterValeur("0b7e4c2a-91d3-4f65-a8e0-3c5d9f1b2e47");
    o.SecretClient.AffecterValeur("secret");
    o.PointTermPeripherique = "https://idp.ecole.fr/oauth2/devicecode";
    o.PointTermJeton = "https://idp.ecole.fr/oauth2/token";
    o.Etendue = "smtp offline_access";
  }
  auto* f = Creer<TFicheConfigOAuthSmtp>(Application, nullptr, nullptr, AttenteConsoleDeTestInterface(), P, "", !APredefinie, nullptr);
  DefinirEnregistrementsOAuthPredefinis({});
  f->Show();
  f->SetLeft(20);
  f->SetTop(20);
  return f->Handle();
}

TEST(CapturesFicheConfigOAuthSmtpDeathTest, PredefinieAvecJetons)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/ConfigurationOAuthJetons", []() -> HWND { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheConfigOAuthSmtpDeathTest, ExpertAvecSaPropreApplication)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/ConfigurationOAuthExpert", []() -> HWND { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
