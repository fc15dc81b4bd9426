/*
 * Checks the rules of the outgoing mail settings: when they are complete, which defaults are
 * filled in, when OAuth tokens need renewing, what equality compares, how sender accounts are
 * found and whether a sender's domain is accepted. Local builders make a usable starting record,
 * and the cases then change a few settings to see which answers move. The last case fixes the
 * order of the record fields, on which serialized records depend.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
// Settings that pass Verifier without authentication. The port stays at the default 587 and
// CompleterValeursParDefaut supplies the client name.
TypeConfigSmtp ConfigConfirmee()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "smtp.ecole.fr";
  LConfig.Confirmes = true;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

// Complete for soaDeviceGrant but not for soaCodeGrant, because PointTermAutorisation is left
// unset; a test that wants a complete code grant must add it. The client secret and the expiry are
// left unset too, and tests below rely on both.
TypeConfigSmtp ConfigOAuth(TypeScenarioOAuth AScenario)
{
  TypeConfigSmtp LConfig = ConfigConfirmee();
  LConfig.AvecAuthentification = true;
  LConfig.GenreAuthentification = gasOAuth;
  LConfig.Identifiant.AffecterValeur("moi@ecole.fr");
  TypeConfigOAuthSmtp& LOAuth = LConfig.ConfigOAuth;
  LOAuth.Scenario = AScenario;
  LOAuth.IdClient.AffecterValeur("client");
  LOAuth.PointTermJeton = "https://auth/jeton";
  LOAuth.PointTermPeripherique = "https://auth/peripherique";
  LOAuth.Etendue = "smtp";
  LOAuth.AvecJetons = true;
  LOAuth.JetonActualisation.AffecterValeur("actualisation");
  return LConfig;
}

// A confirmed sender whose other fields keep their defaults. The address comes first here, while
// TypeNomEtAdresseEMail::Create takes the name first.
TypeInfoExpediteurSmtp Compte(const char* AAdresse, const char* ANom)
{
  TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
  LInfo.NomEtAdresse = TypeNomEtAdresseEMail::Create(ANom, AAdresse);
  LInfo.Confirmes = true;
  return LInfo;
}
}  // namespace

TEST(ParametresInternet, CompletudeDesReglagesSmtp)
{
  struct TCas
  {
    const char* Nom;
    TypeConfigSmtp Config;
    bool Incomplets;
  };
  TypeConfigSmtp LParDefaut = ConfigSmtpParDefaut;
  TypeConfigSmtp LSansPort = ConfigConfirmee();
  LSansPort.PortTcpServeur = 0;
  TypeConfigSmtp LMotDePasseVide = ConfigConfirmee();
  LMotDePasseVide.AvecAuthentification = true;
  LMotDePasseVide.Identifiant.AffecterValeur("moi");
  // Copied after the login was set, so this record differs from the incomplete one by its password
  // alone.
  TypeConfigSmtp LMotDePasse = LMotDePasseVide;
  LMotDePasse.MotDePasse.AffecterValeur("secret");
  // Expected to be complete: an empty client secret is accepted.
  TypeConfigSmtp LSecretVide = ConfigOAuth(soaDeviceGrant);
  TypeConfigSmtp LSansJeton = ConfigOAuth(soaDeviceGrant);
  // The refresh token's text is still in the record; clearing the flag alone makes the settings
  // incomplete.
  LSansJeton.ConfigOAuth.AvecJetons = false;
  TypeConfigSmtp LCodeSansAutorisation = ConfigOAuth(soaCodeGrant);
  TypeConfigSmtp LCode = ConfigOAuth(soaCodeGrant);
  LCode.ConfigOAuth.PointTermAutorisation = "https://auth/autorisation";
  TypeConfigSmtp LPeripheriqueSansPoint = ConfigOAuth(soaDeviceGrant);
  LPeripheriqueSansPoint.ConfigOAuth.PointTermPeripherique.clear();
  TypeConfigSmtp LNonConfirmee = ConfigConfirmee();
  LNonConfirmee.Confirmes = false;
  const TCas Cas[] = {
    {"par défaut", LParDefaut, true},
    {"confirmée, serveur, 587", ConfigConfirmee(), false},
    {"non confirmée", LNonConfirmee, true},
    {"port 0", LSansPort, true},
    {"mot de passe vide", LMotDePasseVide, true},
    {"mot de passe", LMotDePasse, false},
    {"OAuth sans secret", LSecretVide, false},
    {"OAuth sans jeton d'actualisation", LSansJeton, true},
    {"code sans point d'autorisation", LCodeSansAutorisation, true},
    {"code complet", LCode, false},
    {"périphérique sans son point", LPeripheriqueSansPoint, true},
  };
  // ParametresIncomplets and Verifier must agree: the second throws exactly for the rows where the
  // first answers true.
  for (const TCas& LCas : Cas) {
    EXPECT_EQ(LCas.Config.ParametresIncomplets(), LCas.Incomplets) << LCas.Nom;
    if (LCas.Incomplets)
      EXPECT_THROW(LCas.Config.Verifier(), Exception) << LCas.Nom;
    else
      EXPECT_NO_THROW(LCas.Config.Verifier()) << LCas.Nom;
  }
  EXPECT_EQ(ConfigSmtpParDefaut.PortTcpServeur, 587);
  EXPECT_EQ(ConfigSmtpParDefaut.TimeOut, 10000);
  // This block looks at the message only; that Verifier throws for these same settings is checked
  // by the first row of the table.
  try {
    LParDefaut.Verifier();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Les paramètres d'envoi des e-mails sont incomplets.");
  }
}

TEST(ParametresInternet, ValeursParDefautCompletees)
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.CompleterValeursParDefaut();
  // An empty client name becomes the machine's full name in lower case.
  EXPECT_EQ(LConfig.NomClient, MinusculesInvariantes(NomCompletMachine()));
  EXPECT_EQ(LConfig.Identifiant.ValeurEnClair(), "");
  EXPECT_EQ(LConfig.ConfigOAuth.IdClient.ValeurEnClair(), "");
  // the client identifier compares with case once completed
  EXPECT_TRUE(LConfig.ConfigOAuth.IdClient.ModeComparaison.EstVide());
  // Completing the values must not make an unused OAuth part look filled in.
  EXPECT_TRUE(LConfig.ConfigOAuth.EstVide());
  // A name already given is kept as it is; its capital shows that it is not put in lower case
  // either.
  LConfig.NomClient = "Poste";
  LConfig.CompleterValeursParDefaut();
  EXPECT_EQ(LConfig.NomClient, "Poste");
}

TEST(ParametresInternet, ExpirationDesJetons)
{
  TypeConfigSmtp LConfig = ConfigOAuth(soaDeviceGrant);
  EXPECT_TRUE(LConfig.JetonsOAuthAMettreAJour());  // never had an expiry
  // The expiry is an instant in the ticks of TickMonotoneMs, in milliseconds: here one minute
  // ahead, then one millisecond past.
  LConfig.ConfigOAuth.ExpirationJetonAcces = TickMonotoneMs() + 60000;
  EXPECT_FALSE(LConfig.JetonsOAuthAMettreAJour());
  LConfig.ConfigOAuth.ExpirationJetonAcces = TickMonotoneMs() - 1;
  EXPECT_TRUE(LConfig.JetonsOAuthAMettreAJour());
  // With a login and password the same expired token no longer matters.
  LConfig.GenreAuthentification = gasIdentifiantMotDePasse;
  EXPECT_FALSE(LConfig.JetonsOAuthAMettreAJour());

  TypeParametresSmtp LParametres = ParametresSmtpParDefaut;
  LParametres.ConfigSmtp = ConfigOAuth(soaDeviceGrant);
  EXPECT_TRUE(LParametres.JetonsOAuthAMettreAJour());
  // When the server does the sending, the answer is false although the SMTP settings still hold
  // tokens due for renewal.
  LParametres.ComptesExpediteur.EnvoyerSurLeServeur = true;
  EXPECT_FALSE(LParametres.JetonsOAuthAMettreAJour());
}

TEST(ParametresInternet, EgaliteSansConfirmation)
{
  TypeConfigSmtp LA = ConfigOAuth(soaCodeGrant);
  TypeConfigSmtp LB = LA.Dupliquer();
  // Confirmes is flipped first, so the equality below proves that it is left out of the
  // comparison.
  LB.Confirmes = !LA.Confirmes;
  EXPECT_TRUE(LA.Equals(LB));
  // The password counts even though these settings authenticate with OAuth.
  LB.MotDePasse.AffecterValeur("autre");
  EXPECT_FALSE(LA.Equals(LB));
  LB = LA.Dupliquer();
  // Unlike the login below, the server name is compared with case.
  LB.NomServeur = "SMTP.ecole.fr";
  EXPECT_FALSE(LA.Equals(LB));
  LB = LA.Dupliquer();
  LB.Identifiant.AffecterValeur("MOI@ECOLE.FR");  // logins ignore case
  EXPECT_TRUE(LA.Equals(LB));
  LB.ConfigOAuth.JetonAcces.AffecterValeur("neuf");  // tokens held: compared
  EXPECT_FALSE(LA.Equals(LB));
  // The flag is cleared on both sides while the access tokens still differ, so the flag alone
  // decides whether they count.
  LB.ConfigOAuth.AvecJetons = LA.ConfigOAuth.AvecJetons = false;  // no tokens: not compared
  EXPECT_TRUE(LA.Equals(LB));
  EXPECT_EQ(LA.Adresse(), "smtp.ecole.fr:587");

  // Filled by position, so the values follow the field order listed in the last test of this file.
  // Inserting or moving a field would shift them.
  TypeInfosEnvoiMailServeur LInfos{true, false, "Serveur", "api@ecole.fr", "smtp@ecole.fr", "ecole.fr", "a.fr;b.fr", false};
  TypeInfosEnvoiMailServeur LAutres = LInfos;
  EXPECT_TRUE(LInfos.Equals(LAutres));
  // The list is compared as text, with case, although DomaineExpediteurAutorise ignores case when
  // it looks up a domain in it.
  LAutres.ListeDomainesAutorises = "A.fr;b.fr";
  EXPECT_FALSE(LInfos.Equals(LAutres));
}

TEST(ParametresInternet, ComptesExpediteur)
{
  TypeComptesExpediteur LComptes = ComptesExpediteurParDefaut;
  EXPECT_TRUE(LComptes.ParametresIncomplets());
  LComptes.AjouterInfoExpediteur(Compte("a@ecole.fr", "A"));
  LComptes.AjouterInfoExpediteur(Compte("b@ecole.fr", "B"));
  LComptes.AjouterInfoExpediteur(Compte("c@ecole.fr", "C"));
  // Adding an account also makes it the one in use.
  EXPECT_EQ(LComptes.CompteUtilise, "c@ecole.fr");
  // An address already present is replaced in its place: the count stays at 3, "B2" takes index 1,
  // and the account in use moves back from c to b.
  LComptes.AjouterInfoExpediteur(Compte("b@ecole.fr", "B2"));
  ASSERT_EQ(LComptes.InfoExpediteurs.size(), 3u);
  EXPECT_EQ(LComptes.InfoExpediteurs[0].NomEtAdresse.Nom, "A");
  EXPECT_EQ(LComptes.InfoExpediteurs[1].NomEtAdresse.Nom, "B2");
  EXPECT_EQ(LComptes.InfoExpediteurs[2].NomEtAdresse.Nom, "C");
  EXPECT_EQ(LComptes.CompteUtilise, "b@ecole.fr");
  EXPECT_FALSE(LComptes.ParametresIncomplets());
  EXPECT_EQ(LComptes.GetInfoExpediteur().NomEtAdresse.Nom, "B2");

  LComptes.InfoExpediteurs[1].ConserverUneCopie = true;
  EXPECT_TRUE(LComptes.ParametresIncomplets());  // copies asked, no address for them

  LComptes.CompteUtilise = "inconnu@ecole.fr";
  EXPECT_TRUE(LComptes.ParametresIncomplets());
  // An unknown account in use is not an error here. The result is a stand-by record that carries
  // the address asked for, an empty name and no confirmation, so ParametresIncomplets has to be
  // asked separately.
  TypeInfoExpediteurSmtp LRepli = LComptes.GetInfoExpediteur();
  EXPECT_EQ(LRepli.NomEtAdresse.Adresse, "inconnu@ecole.fr");
  EXPECT_EQ(LRepli.NomEtAdresse.Nom, "");
  EXPECT_TRUE(LRepli.TousEnCopieCachee);
  EXPECT_TRUE(LRepli.EnvoyerSurLeServeur);
  EXPECT_TRUE(LRepli.UtiliserIdentiteConnecte);
  EXPECT_FALSE(LRepli.Confirmes);
}

TEST(ParametresInternet, ParametresSmtpParLeServeur)
{
  // The two defaults differ: accounts taken alone send through the server, while those inside
  // ParametresSmtpParDefaut send from here.
  EXPECT_TRUE(ComptesExpediteurParDefaut.EnvoyerSurLeServeur);
  EXPECT_FALSE(ParametresSmtpParDefaut.ComptesExpediteur.EnvoyerSurLeServeur);
  TypeParametresSmtp LParametres = ParametresSmtpParDefaut;
  LParametres.ComptesExpediteur.AjouterInfoExpediteur(Compte("a@ecole.fr", "A"));
  EXPECT_TRUE(LParametres.ParametresIncomplets());  // sent from here without SMTP settings
  EXPECT_THROW(LParametres.Verifier(), Exception);
  // Sending through the server lifts the need for SMTP settings. Turning it off again brings the
  // need back, which ConfigConfirmee then meets.
  LParametres.ComptesExpediteur.EnvoyerSurLeServeur = true;
  EXPECT_FALSE(LParametres.ParametresIncomplets());
  LParametres.ComptesExpediteur.EnvoyerSurLeServeur = false;
  LParametres.ConfigSmtp = ConfigConfirmee();
  EXPECT_FALSE(LParametres.ParametresIncomplets());
  EXPECT_EQ(LParametres.GetInfoExpediteur().NomEtAdresse.Adresse, "a@ecole.fr");
}

TEST(ParametresInternet, DomaineExpediteurAutorise)
{
  struct TCas
  {
    const char* Adresse;
    const char* Serveur;
    const char* Liste;
    bool Autorise;
  };
  // A domain passes if the server name ends with it after a dot, so "smtpecole.fr" does not match
  // "ecole.fr", or if it equals an item of the list. Items ignore case but are not trimmed: "
  // ecole.fr" with its blank fails. The empty item in "a.fr;;b.fr" matches only an empty domain,
  // so it does not let ecole.fr through.
  const TCas Cas[] = {
    {"moi@ecole.fr", "smtp.ecole.fr", "", true},
    {"moi@ecole.fr", "smtp.ECOLE.fr", "", false},  // the server's name is compared with case
    {"moi@ecole.fr", "smtp.autre.fr", "a.fr;ECOLE.FR", true},
    {"moi@ecole.fr", "smtp.autre.fr", "a.fr; ecole.fr", false},
    {"moi@ecole.fr", "smtp.autre.fr", "a.fr;;b.fr", false},
    {"moi@ecole.fr", "smtpecole.fr", "", false},
    {"ecole.fr", "smtp.ecole.fr", "", true},  // no at sign: the whole text is the domain
    {"moi@", "smtp.ecole.fr", "a.fr", false},
    {"moi@", "smtp.ecole.fr", "a.fr;", true},  // an empty item matches an empty domain
    {"moi@", "smtp.ecole.fr", "", true},
  };
  for (const TCas& LCas : Cas)
    EXPECT_EQ(DomaineExpediteurAutorise(LCas.Adresse, LCas.Serveur, LCas.Liste), LCas.Autorise)
      << LCas.Adresse << " / " << LCas.Serveur << " / " << LCas.Liste;
}

TEST(ParametresInternet, OrdreDesChampsSurLeFil)
{
  // The binary formatter writes records in this order: it is the remote calls' contract.
  auto Noms = [](const TTypeInfo* AInfo) {
    // Joins the names in the order of Champs, with a comma after each, so an added, removed,
    // renamed or moved field changes the text.
    std::string LRes;
    for (const TChampRecord& LChamp : AInfo->Champs)
      LRes += std::string(LChamp.Nom) + ",";
    return LRes;
  };
  // When one of these fails after a change to a record, the expected text should change only
  // together with the programs at the other end of the calls.
  EXPECT_EQ(Noms(TypeInfo<TypeConfigSmtp>()),
            "NomServeur,PortTcpServeur,NomClient,AvecAuthentification,Identifiant,GenreAuthentification,MotDePasse,ConfigOAuth,"
            "TLSImplicite,SansChiffrement,AccepterAnciennesVersionsTLS,TimeOut,Confirmes,");
  EXPECT_EQ(Noms(TypeInfo<TypeConfigOAuthSmtp>()),
            "Scenario,IdClient,SecretClient,PointTermAutorisation,PointTermJeton,PointTermPeripherique,Etendue,Pkce,AvecJetons,"
            "JetonAcces,JetonActualisation,ExpirationJetonAcces,");
  EXPECT_EQ(Noms(TypeInfo<TypeInfoExpediteurSmtp>()),
            "NomEtAdresse,AdresseReponse,ConserverUneCopie,AdresseDesCopies,TousEnCopieCachee,EnvoyerSurLeServeur,"
            "UtiliserIdentiteConnecte,EstPartage,CleRecuperation,Confirmes,");
  EXPECT_EQ(Noms(TypeInfo<TypeInfosEnvoiMailServeur>()),
            "EnvoiMailParApiPossible,EnvoiMailParApi,NomExpediteurServeur,AdresseExpediteurServeurApi,AdresseExpediteurServeurSmtp,"
            "DomaineServeurSmtp,ListeDomainesAutorises,DesactivationProtectionDomaineNonAutorise,");
}
