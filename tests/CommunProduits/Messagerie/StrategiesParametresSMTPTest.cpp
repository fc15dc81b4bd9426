/*
 * Checks the strategies that keep the mail settings and the sender accounts, one pair in the
 * user's registry key and one in the settings file. Most tests write with one strategy object and
 * read with a new one, so the values really pass through the storage; others damage or prepare the
 * storage by hand to see what a read makes of it. Confirmes runs through all of them: a read
 * always gives usable values, and this flag says whether they come from complete stored settings
 * or must be asked for again.
 */
#include "CommunProduits/Messagerie/StrategiesParametresSMTP.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "StockageMessagerieEssais.h"

namespace
{
// Settings with password authentication and a TimeOut of 20000, different from the default of
// 10000, so a lost value shows up in the comparison.
TypeConfigSmtp ConfigComplete()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "smtp.ecole.fr";
  LConfig.AvecAuthentification = true;
  LConfig.Identifiant.AffecterValeur("moi");
  LConfig.MotDePasse.AffecterValeur("secret");
  LConfig.TimeOut = 20000;
  LConfig.Confirmes = true;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

// Adds the OAuth part to the complete settings, with tokens that expire in an hour. AvecJetons
// must be set for the tokens to count as present.
TypeConfigSmtp ConfigOAuth()
{
  TypeConfigSmtp LConfig = ConfigComplete();
  LConfig.GenreAuthentification = gasOAuth;
  LConfig.ConfigOAuth.IdClient.AffecterValeur("client");
  LConfig.ConfigOAuth.PointTermJeton = "https://auth/jeton";
  LConfig.ConfigOAuth.AvecJetons = true;
  LConfig.ConfigOAuth.JetonAcces.AffecterValeur("acces");
  LConfig.ConfigOAuth.JetonActualisation.AffecterValeur("actualisation");
  LConfig.ConfigOAuth.ExpirationJetonAcces = TickCountMs() + 3600000;
  return LConfig;
}

TypeInfoExpediteurSmtp Compte(const char* AAdresse)
{
  TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
  LInfo.NomEtAdresse = TypeNomEtAdresseEMail::Create("Nom", AAdresse);
  LInfo.EnvoyerSurLeServeur = false;
  return LInfo;
}

// A source of the machine's other mail programs that finds what it is given.
class TSourceEssai : public TObjetInterfacable, public ISourceComptesMessagerieSysteme
{
  VN_CLASSE(TSourceEssai, TObjetInterfacable, ISourceComptesMessagerieSysteme)
public:
  // Finds a server in every case, so the name read tells whether the strategy used its own key or
  // turned to this source.
  bool LireConfigSmtp(TypeConfigSmtp& AConfig) override
  {
    AConfig.NomServeur = "smtp.autre-programme.fr";
    return true;
  }
  bool LireInfoExpediteur(TypeInfoExpediteurSmtp& AInfo) override { return false; }
};

// Opens the key as it stands, or creates it, so the values of an earlier write are kept and can be
// altered one by one. The ASSERT returns from this function only; the test that called it goes on
// with a failure recorded.
void EcrireClef(const std::function<void(TClefRegistre&)>& AEcriture)
{
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_CURRENT_USER, ClefParametresSmtp, LClef), ERROR_SUCCESS);
  AEcriture(LClef);
}

class StrategiesRegistre : public TestStockageMessagerie
{
protected:
  // Without a source there is nowhere to turn to when the key cannot be used, and the read gives
  // the default values.
  IPtr<IStrategieConfigSmtp> Config(IPtr<ISourceComptesMessagerieSysteme> ASource = nullptr)
  {
    return IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigSmtpRegistre>(std::move(ASource)));
  }
  IPtr<IStrategieComptesExpediteur> Comptes() { return IPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesExpediteurRegistre>()); }
};
using StrategiesXcfg = TestStockageMessagerie;
using StrategiesXcfgDeathTest = TestStockageMessagerie;
}  // namespace

TEST_F(StrategiesRegistre, SansDonneesLesValeursParDefaut)
{
  TypeConfigSmtp LConfig = Config()->Lire();
  EXPECT_EQ(LConfig.PortTcpServeur, 587);
  EXPECT_EQ(LConfig.TimeOut, 10000);
  EXPECT_EQ(LConfig.NomClient, NomCompletMachine());
  EXPECT_FALSE(LConfig.Confirmes);
  TypeComptesExpediteur LComptes = Comptes()->Lire();
  // The list holds one unconfirmed account rather than none, so a caller can look at the first
  // element without testing for an empty list.
  ASSERT_EQ(LComptes.InfoExpediteurs.size(), 1u);
  EXPECT_FALSE(LComptes.InfoExpediteurs[0].Confirmes);
}

TEST_F(StrategiesRegistre, AllerRetour)
{
  TypeConfigSmtp LConfig = ConfigOAuth();
  Config()->Ecrire(LConfig);
  TypeConfigSmtp LLue = Config()->Lire();
  EXPECT_TRUE(LLue.Confirmes);
  EXPECT_EQ(LLue.Identifiant.ValeurEnClair(), "moi");
  EXPECT_EQ(LLue.MotDePasse.ValeurEnClair(), "secret");
  EXPECT_EQ(LLue.ConfigOAuth.JetonActualisation.ValeurEnClair(), "actualisation");
  // The expiry comes back within 2 ms and not always to the exact value, so it is checked apart
  // and then set equal before the whole is compared.
  EXPECT_NEAR(static_cast<double>(LLue.ConfigOAuth.ExpirationJetonAcces), static_cast<double>(LConfig.ConfigOAuth.ExpirationJetonAcces),
              2.0);
  LLue.ConfigOAuth.ExpirationJetonAcces = LConfig.ConfigOAuth.ExpirationJetonAcces;
  EXPECT_TRUE(LLue.Equals(LConfig));

  // written without tokens, the token values of the earlier write go
  LConfig.ConfigOAuth.AvecJetons = false;
  // Written over the same key, without deleting it first: the strategy has to remove the token
  // values itself.
  Config()->Ecrire(LConfig);
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Ouvrir(HKEY_CURRENT_USER, ClefParametresSmtp, false, LClef), ERROR_SUCCESS);
  for (const char* LNom : {"ExpirationJetonAcces", "JetonAcces", "JetonActualisation"})
    EXPECT_FALSE(LClef.ValeurExiste(LNom)) << LNom;
  EXPECT_FALSE(Config()->Lire().ConfigOAuth.AvecJetons);
}

// Tells apart two degrees of damage. A key lacking a value it cannot do without, such as the port,
// or Pkce under OAuth, is set aside for the other source; a key lacking the identifier or naming
// an unknown authentication is still used, but its settings are not confirmed.
TEST_F(StrategiesRegistre, ClefPropreIncomplete)
{
  struct TCas
  {
    const char* Nom;
    std::function<void(TClefRegistre&)> Retouche;
    bool Utilisee, Confirmee;
  };
  const TCas LCas[] = {
    {"complète", [](TClefRegistre&) {}, true, true},
    {"sans port", [](TClefRegistre& AClef) { (void)AClef.SupprimerValeur("PortIpServeur"); }, false, false},
    {"OAuth sans Pkce",
     [](TClefRegistre& AClef) {
       (void)AClef.EcrireChaine("GenreAuthentification", "OAuth");
       (void)AClef.SupprimerValeur("Pkce");
     },
     false, false},
    {"sans identifiant", [](TClefRegistre& AClef) { (void)AClef.SupprimerValeur("IdentifiantChiffre"); }, true, false},
    {"genre inconnu", [](TClefRegistre& AClef) { (void)AClef.EcrireChaine("GenreAuthentification", "Kerberos"); }, true, false},
  };
  for (const TCas& LUnCas : LCas) {
    // Each case starts without the key, so the damage done by the case before cannot mix with its
    // own.
    TClefRegistre::Supprimer(HKEY_CURRENT_USER, ClefParametresSmtp);
    Config()->Ecrire(ConfigComplete());
    EcrireClef(LUnCas.Retouche);
    TypeConfigSmtp LLue = Config(IPtr<ISourceComptesMessagerieSysteme>(Creer<TSourceEssai>()))->Lire();
    EXPECT_EQ(LLue.NomServeur, LUnCas.Utilisee ? "smtp.ecole.fr" : "smtp.autre-programme.fr") << LUnCas.Nom;
    EXPECT_EQ(LLue.Confirmes, LUnCas.Confirmee) << LUnCas.Nom;
    // settings not confirmed count as incomplete
    EXPECT_EQ(LLue.ParametresIncomplets(), !LUnCas.Confirmee) << LUnCas.Nom;
  }
}

TEST_F(StrategiesRegistre, PremierCompteEcrit)
{
  TypeComptesExpediteur LComptes = ComptesExpediteurParDefaut;
  LComptes.InfoExpediteurs = {Compte("premier@ecole.fr"), Compte("second@ecole.fr")};
  LComptes.CompteUtilise = "second@ecole.fr";
  Comptes()->Ecrire(LComptes);
  TypeComptesExpediteur LLus = Comptes()->Lire();
  ASSERT_EQ(LLus.InfoExpediteurs.size(), 1u);
  EXPECT_EQ(LLus.InfoExpediteurs[0].NomEtAdresse.Adresse, "premier@ecole.fr");
  EXPECT_EQ(LLus.CompteUtilise, "premier@ecole.fr");
  EXPECT_TRUE(LLus.InfoExpediteurs[0].Confirmes);
  // not stored: the account sends as the default says
  EXPECT_TRUE(LLus.EnvoyerSurLeServeur);
}

TEST_F(StrategiesXcfg, SansFichierLesValeursParDefaut)
{
  TypeConfigSmtp LConfig = ConfigXcfg()->Lire();
  EXPECT_FALSE(LConfig.Confirmes);
  EXPECT_EQ(LConfig.PortTcpServeur, 587);
  EXPECT_EQ(LConfig.Identifiant.ValeurEnClair(), "");
  EXPECT_FALSE(ComptesXcfg()->Lire().InfoExpediteurs[0].Confirmes);
}

TEST_F(StrategiesXcfg, AllerRetourEtSections)
{
  ConfigXcfg()->Ecrire(ConfigOAuth());
  TypeComptesExpediteur LComptes = ComptesExpediteurParDefaut;
  LComptes.InfoExpediteurs = {Compte("premier@ecole.fr"), Compte("second@ecole.fr")};
  ComptesXcfg()->Ecrire(LComptes);
  // Parses the file itself rather than asking the strategies, to fix the section names and
  // versions on disk. Finding both sections also shows that the second write kept the first one's.
  TDocumentXml LDoc = LireXmlTexte(LireConfig());
  EXPECT_EQ(TXMLUtils::ValeurTexte(LDoc.Racine(), "ConfigSMTP/@VERSION", ""), "1");
  EXPECT_EQ(TXMLUtils::ValeurTexte(LDoc.Racine(), "InfoExpediteur/@VERSION", ""), "1");
  EXPECT_EQ(TXMLUtils::ValeurTexte(LDoc.Racine(), "InfoExpediteur/AdresseExpediteur/text()", ""), "premier@ecole.fr");
  TypeConfigSmtp LLue = ConfigXcfg()->Lire();
  EXPECT_TRUE(LLue.Confirmes);
  EXPECT_EQ(LLue.ConfigOAuth.JetonAcces.ValeurEnClair(), "acces");
  EXPECT_TRUE(ComptesXcfg()->Lire().InfoExpediteurs[0].Confirmes);
}

// The older section holds the server and the sender together, so both strategies read from it, and
// a value it lacks, such as the time-out, takes its default. Writing adds the two newer sections
// beside it and leaves it in place.
TEST_F(StrategiesXcfg, AncienneSectionLueEtConservee)
{
  EcrireConfig("<ROOT><ParametresSMTP VERSION=\"1\"><NomServeur>smtp.ancien.fr</NomServeur><PortIpServeur>25</PortIpServeur>"
               "<NomExpediteur>Ancien</NomExpediteur><AdresseExpediteur>ancien@ecole.fr</AdresseExpediteur></ParametresSMTP></ROOT>");
  TypeConfigSmtp LConfig = ConfigXcfg()->Lire();
  EXPECT_EQ(LConfig.NomServeur, "smtp.ancien.fr");
  EXPECT_EQ(LConfig.PortTcpServeur, 25);
  EXPECT_EQ(LConfig.TimeOut, TimeOutSmtpParDefaut);
  EXPECT_TRUE(LConfig.Confirmes);
  TypeComptesExpediteur LComptes = ComptesXcfg()->Lire();
  EXPECT_EQ(LComptes.CompteUtilise, "ancien@ecole.fr");
  EXPECT_TRUE(LComptes.InfoExpediteurs[0].Confirmes);

  ConfigXcfg()->Ecrire(LConfig);
  ComptesXcfg()->Ecrire(LComptes);
  TDocumentXml LDoc = LireXmlTexte(LireConfig());
  for (const char* LSection : {"ParametresSMTP", "ConfigSMTP", "InfoExpediteur"})
    EXPECT_TRUE(TXMLUtils::NoeudExiste(LDoc.Racine(), LSection)) << LSection;
}

// What can be read is kept, here the server name, while the unreadable identifier becomes empty.
// The read does not throw; the missing confirmation is the only sign.
TEST_F(StrategiesXcfg, SectionIllisibleNonConfirmee)
{
  EcrireConfig("<ROOT><ConfigSMTP><NomServeur>smtp.x.fr</NomServeur><IdentifiantChiffre>zz</IdentifiantChiffre></ConfigSMTP></ROOT>");
  TypeConfigSmtp LConfig = ConfigXcfg()->Lire();
  EXPECT_EQ(LConfig.NomServeur, "smtp.x.fr");
  EXPECT_FALSE(LConfig.Confirmes);
  EXPECT_EQ(LConfig.Identifiant.ValeurEnClair(), "");
}

// The folder is made read-only for a user who is not root (root writes everywhere), in a process
// of its own.
TEST_F(StrategiesXcfgDeathTest, ErreurEcritureDossierEnLectureSeule)
{
  // In this style the child process starts the program again and replays the test up to
  // EXPECT_EXIT, so SetUp, the first write and LAttendu are all done there too, with a folder name
  // of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ConfigXcfg()->Ecrire(ConfigComplete());
  std::string LAttendu = "Erreur lors de l'écriture du fichier stockant les paramètres SMTP.\r\n\r\nVeuillez vérifier que vous avez les "
                         "droits nécessaires sur le répertoire :\r\n" +
    DossierSociete();
  // The exit code says what happened: 0 for the expected message, 2 if the rights of root could
  // not be dropped, 3 for another message, 4 if the write threw nothing.
  EXPECT_EXIT(
    {
      if (::geteuid() == 0) {
        // The files are handed over while the process is still root: the new user must own the
        // folder to change its permissions afterwards.
        for (const auto& LEntree : std::filesystem::recursive_directory_iterator(FDossier))
          (void)::chown(LEntree.path().c_str(), 65534, 65534);
        (void)::chown(FDossier.c_str(), 65534, 65534);
        // The group goes first, because a process that has given up root by setuid can no longer
        // change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
          _exit(2);
      }
      std::filesystem::permissions(DossierSociete() + "Commun", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      try {
        // Only the folder has lost its write permission, not the file in it, so the refusal
        // expected here comes from the folder, which is the one the message names.
        ConfigXcfg()->Ecrire(ConfigOAuth());
      } catch (const Exception& E) {
        _exit(E.Message == LAttendu ? 0 : 3);
      }
      _exit(4);
    },
    testing::ExitedWithCode(0), "");
  // nothing of the earlier write was lost
  TypeConfigSmtp LLue = ConfigXcfg()->Lire();
  EXPECT_TRUE(LLue.Confirmes);
  EXPECT_FALSE(LLue.ConfigOAuth.AvecJetons);
}
