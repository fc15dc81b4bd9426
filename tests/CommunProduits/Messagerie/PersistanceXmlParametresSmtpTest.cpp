/*
 * Checks that SMTP settings and sender records survive being written to XML and read back, and how
 * incomplete or malformed sections are read. Reading fills a record passed in by the caller, so
 * the cases look both at what the section sets and at what keeps the caller's value. Secrets are
 * stored encrypted, and the access token's expiry travels as a UTC time that is converted from and
 * to ticks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Messagerie/PersistanceXmlParametresSmtp.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
// A device grant with both tokens and every secret filled in, so that a round trip exercises the
// optional elements too. Confirmes is left at its default.
TypeConfigSmtp ConfigOAuthAvecJetons()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "smtp.ecole.fr";
  LConfig.NomClient = "poste.ecole.fr";
  LConfig.AvecAuthentification = true;
  LConfig.GenreAuthentification = gasOAuth;
  LConfig.Identifiant.AffecterValeur("moi@ecole.fr");
  LConfig.MotDePasse.AffecterValeur("");
  TypeConfigOAuthSmtp& LOAuth = LConfig.ConfigOAuth;
  LOAuth.Scenario = soaDeviceGrant;
  LOAuth.IdClient.AffecterValeur("client");
  LOAuth.SecretClient.AffecterValeur("secret");
  LOAuth.PointTermJeton = "https://auth/jeton";
  LOAuth.PointTermPeripherique = "https://auth/peripherique";
  LOAuth.Etendue = "smtp";
  LOAuth.Pkce = true;
  LOAuth.AvecJetons = true;
  LOAuth.JetonAcces.AffecterValeur("acces");
  LOAuth.JetonActualisation.AffecterValeur("actualisation");
  // One hour ahead, in milliseconds of the tick counter; the writer turns it into a UTC time.
  LOAuth.ExpirationJetonAcces = TickCountMs() + 3600000;
  return LConfig;
}

// Holds the document that a test writes into. The node returned by Racine belongs to Doc, so the
// section must outlive its use.
struct TSection
{
  TDocumentXml Doc = TXMLUtils::NouveauDocumentAvecRacine("ConfigSMTP");
  xmlNode* Racine() const { return Doc.Racine(); }
  // The path selects the text node inside the element, so the element is named without any XPath.
  std::string Texte(const char* AElement) const { return TXMLUtils::ValeurTexte(Racine(), std::string(AElement) + "/text()", "?"); }
};

// Writes the settings and reads them into a fresh default record, so nothing of AConfig can reach
// the result except through the XML.
TypeConfigSmtp Relue(const TypeConfigSmtp& AConfig)
{
  TSection LSection;
  EcrireConfigSmtpXml(LSection.Racine(), AConfig);
  TypeConfigSmtp LLue = ConfigSmtpParDefaut;
  LireConfigSmtpXml(LSection.Racine(), LLue);
  return LLue;
}

TDocumentXml Lire(const std::string& ATexte) { return LireXmlTexte(ATexte); }
}  // namespace

TEST(PersistanceXmlParametresSmtp, SectionSmtpAllerRetour)
{
  TypeConfigSmtp LConfig = ConfigOAuthAvecJetons();
  TSection LSection;
  EcrireConfigSmtpXml(LSection.Racine(), LConfig);
  // the file never holds a secret in clear
  std::string LTexte = TXMLUtils::DocumentEnChaine(LSection.Doc.Get(), false);
  // The marks around the value look for an element whose whole text is the clear secret. A bare
  // search for a short word such as "client" could also match other text of the document.
  for (const char* LSecret : {"moi@ecole.fr", "client", "secret", "acces", "actualisation"})
    EXPECT_EQ(LTexte.find(std::string(">") + LSecret + "<"), std::string::npos) << LSecret;
  // The login is stored as the hexadecimal form of its encrypted value, while the enumerations
  // below are stored as readable words.
  EXPECT_EQ(LSection.Texte("IdentifiantChiffre"), LConfig.Identifiant.ValeurHexa());
  EXPECT_EQ(LSection.Texte("GenreAuthentification"), "OAuth");
  EXPECT_EQ(LSection.Texte("Scenario"), "DeviceGrant");
  std::string LExpiration = TXMLUtils::ValeurTexte(LSection.Racine(), "JetonAcces/@Expiration", "");
  // A UTC time with milliseconds, such as yyyy-mm-ddThh:mm:ss.mmmZ, has 10 + 1 + 12 + 1 = 24
  // characters. The assertion stops the test before back() could be called on an empty text.
  ASSERT_EQ(LExpiration.size(), 24u);
  EXPECT_EQ(LExpiration.back(), 'Z');

  TypeConfigSmtp LLue = ConfigSmtpParDefaut;
  LireConfigSmtpXml(LSection.Racine(), LLue);
  EXPECT_EQ(LLue.Identifiant.ValeurEnClair(), "moi@ecole.fr");
  EXPECT_EQ(LLue.ConfigOAuth.SecretClient.ValeurEnClair(), "secret");
  EXPECT_EQ(LLue.ConfigOAuth.JetonActualisation.ValeurEnClair(), "actualisation");
  EXPECT_TRUE(LLue.ConfigOAuth.AvecJetons);
  EXPECT_TRUE(LLue.ConfigOAuth.Pkce);
  EXPECT_EQ(LLue.ConfigOAuth.Scenario, soaDeviceGrant);
  // the expiry is a UTC instant: read again it gives the same instant of this process's ticks
  EXPECT_NEAR(static_cast<double>(LLue.ConfigOAuth.ExpirationJetonAcces), static_cast<double>(LConfig.ConfigOAuth.ExpirationJetonAcces),
              2.0);
  // The conversion through UTC may move the expiry by a tick or two. Copying the exact value lets
  // Equals judge the other fields without tripping on that difference.
  LLue.ConfigOAuth.ExpirationJetonAcces = LConfig.ConfigOAuth.ExpirationJetonAcces;
  EXPECT_TRUE(LLue.Equals(LConfig));
}

// Another program reads the file: the expiry is the same instant in the ticks of the reader.
TEST(PersistanceXmlParametresSmtpDeathTest, ExpirationLueParUnAutreProcessus)
{
  // In this style the child process starts the test binary anew and runs this test from its top,
  // instead of going on from a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TypeConfigSmtp LConfig = ConfigOAuthAvecJetons();
  TSection LSection;
  EcrireConfigSmtpXml(LSection.Racine(), LConfig);
  std::string LTexte = TXMLUtils::DocumentEnChaine(LSection.Doc.Get(), false);
  int64_t LAttendue = LConfig.ConfigOAuth.ExpirationJetonAcces;
  // An expectation failing in the child would not reach the parent's results, so the verdict
  // travels as the exit code: 0 when the tokens were read and the expiry is within 2 ms, 1
  // otherwise.
  EXPECT_EXIT(
    {
      TDocumentXml LDoc = LireXmlTexte(LTexte);
      TypeConfigSmtp LLue = ConfigSmtpParDefaut;
      LireConfigSmtpXml(LDoc.Racine(), LLue);
      int64_t LEcart = LLue.ConfigOAuth.ExpirationJetonAcces - LAttendue;
      _exit(LLue.ConfigOAuth.AvecJetons && LEcart >= -2 && LEcart <= 2 ? 0 : 1);
    },
    testing::ExitedWithCode(0), "");
}

TEST(PersistanceXmlParametresSmtp, ChiffrementEtTlsImplicite)
{
  struct TCas
  {
    bool TLSImplicite, SansChiffrement;
    const char *TexteTls, *TexteIgnorer;
    bool TlsRelu;
  };
  // SansChiffrement wins over TLSImplicite. With both set, the section says "false" for
  // TLSImplicite and "true" for IgnorerStartTls, so TLSImplicite does not come back; the other
  // three pairs are read as they were written.
  for (const TCas& LCas : {TCas{true, false, "true", "false", true}, TCas{true, true, "false", "true", false},
                           TCas{false, true, "false", "true", false}, TCas{false, false, "false", "false", false}}) {
    TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
    LConfig.TLSImplicite = LCas.TLSImplicite;
    LConfig.SansChiffrement = LCas.SansChiffrement;
    TSection LSection;
    EcrireConfigSmtpXml(LSection.Racine(), LConfig);
    EXPECT_EQ(LSection.Texte("TLSImplicite"), LCas.TexteTls);
    EXPECT_EQ(LSection.Texte("IgnorerStartTls"), LCas.TexteIgnorer);
    TypeConfigSmtp LLue = Relue(LConfig);
    EXPECT_EQ(LLue.TLSImplicite, LCas.TlsRelu);
    EXPECT_EQ(LLue.SansChiffrement, LCas.SansChiffrement);
  }
}

TEST(PersistanceXmlParametresSmtp, SansJetons)
{
  TypeConfigSmtp LConfig = ConfigOAuthAvecJetons();
  // The token values stay in the record; the flag alone keeps both elements out of the section.
  LConfig.ConfigOAuth.AvecJetons = false;
  TSection LSection;
  EcrireConfigSmtpXml(LSection.Racine(), LConfig);
  EXPECT_FALSE(TXMLUtils::NoeudExiste(LSection.Racine(), "JetonAcces"));
  EXPECT_FALSE(TXMLUtils::NoeudExiste(LSection.Racine(), "JetonActualisation"));
  EXPECT_FALSE(Relue(LConfig).ConfigOAuth.AvecJetons);
}

TEST(PersistanceXmlParametresSmtp, SectionsIncompletes)
{
  // what older programs of the maker wrote: elements missing
  TypeConfigSmtp LAppelant = ConfigSmtpParDefaut;
  // These values differ from those in the section below, so the checks can tell which side won.
  LAppelant.ConfigOAuth.PointTermJeton = "https://appelant/jeton";
  LAppelant.ConfigOAuth.Etendue = "appelant";
  TDocumentXml LDoc = Lire("<ConfigSMTP><NomServeur>smtp</NomServeur><PortIpServeur>25</PortIpServeur>"
                           "<PointTermJeton>https://autre/jeton</PointTermJeton><Etendue>autre</Etendue>"
                           "<Scenario>DeviceGrant</Scenario></ConfigSMTP>");
  TypeConfigSmtp LLue = LAppelant;
  LireConfigSmtpXml(LDoc.Racine(), LLue);
  EXPECT_EQ(LLue.NomServeur, "smtp");
  EXPECT_EQ(LLue.PortTcpServeur, 25);
  // The section names no kind of authentication, so its OAuth elements are ignored: the caller's
  // part stays whole, and the scenario remains soaCodeGrant although the text says DeviceGrant.
  EXPECT_EQ(LLue.GenreAuthentification, gasIdentifiantMotDePasse);
  EXPECT_TRUE(LLue.ConfigOAuth.MemeValeurQue(LAppelant.ConfigOAuth));
  EXPECT_EQ(LLue.ConfigOAuth.Scenario, soaCodeGrant);
  // a missing or zero time-out would time out every reply slower than a tick
  EXPECT_EQ(LLue.TimeOut, TimeOutSmtpParDefaut);
  // A missing encrypted element reads as an empty value, not as an error.
  EXPECT_EQ(LLue.Identifiant.ValeurEnClair(), "");
  EXPECT_EQ(LLue.MotDePasse.ValeurEnClair(), "");

  struct TCas
  {
    const char* Section;
    int64_t TimeOut;
  };
  // A missing time-out and a zero one both become 10000. The last value is 2 to the power 32,
  // which would be cut to 0 if it passed through 32 bits.
  for (const TCas& LCas : {TCas{"<C/>", 10000}, TCas{"<C><TimeOut>0</TimeOut></C>", 10000}, TCas{"<C><TimeOut>30000</TimeOut></C>", 30000},
                           TCas{"<C><TimeOut>4294967296</TimeOut></C>", 4294967296}}) {
    TDocumentXml LSection = Lire(LCas.Section);
    TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
    LireConfigSmtpXml(LSection.Racine(), LConfig);
    EXPECT_EQ(LConfig.TimeOut, LCas.TimeOut) << LCas.Section;
    // A missing port reads as 0, not as the default 587, and ParametresIncomplets reports port 0
    // as incomplete.
    EXPECT_EQ(LConfig.PortTcpServeur, 0) << LCas.Section;
  }

  // an unknown kind keeps the caller's kind and OAuth part too
  TDocumentXml LInconnu = Lire("<C><GenreAuthentification>Kerberos</GenreAuthentification><Etendue>x</Etendue></C>");
  TypeConfigSmtp LConfig = LAppelant;
  // Set to something other than the default, so that keeping the caller's kind can be told from
  // falling back to gasIdentifiantMotDePasse.
  LConfig.GenreAuthentification = gasOAuth;
  LireConfigSmtpXml(LInconnu.Racine(), LConfig);
  EXPECT_EQ(LConfig.GenreAuthentification, gasOAuth);
  EXPECT_EQ(LConfig.ConfigOAuth.Etendue, "appelant");
}

TEST(PersistanceXmlParametresSmtp, SectionsMalFormees)
{
  // Three ways to be refused: text that is not hexadecimal, an expiry that is not a date, and
  // valid hexadecimal that is not an acceptable encrypted value. The second section names OAuth
  // because the token is not looked at otherwise.
  for (const char* LSection : {"<C><IdentifiantChiffre>XYZ</IdentifiantChiffre></C>",
                               "<C><GenreAuthentification>OAuth</GenreAuthentification><JetonAcces Expiration=\"demain\"/></C>",
                               "<C><MotDePasseChiffre>0102</MotDePasseChiffre></C>"}) {
    TDocumentXml LDoc = Lire(LSection);
    TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
    EXPECT_ANY_THROW(LireConfigSmtpXml(LDoc.Racine(), LConfig)) << LSection;
  }
}

TEST(PersistanceXmlParametresSmtp, SectionExpediteur)
{
  TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
  // The angle brackets and quotes would upset a mail address header. Each of the four is expected
  // back as an underscore, giving "Secrétariat __A__".
  LInfo.NomEtAdresse = {"Secrétariat <\"A\">", "secretariat@ecole.fr"};
  LInfo.AdresseReponse = "reponse@ecole.fr";
  LInfo.ConserverUneCopie = true;
  LInfo.AdresseDesCopies = "copies@ecole.fr";
  LInfo.TousEnCopieCachee = false;
  LInfo.UtiliserIdentiteConnecte = false;
  // This value and Confirmes below are set against what the reading record holds, so the checks at
  // the end can show that neither travels through the XML.
  LInfo.EnvoyerSurLeServeur = false;
  LInfo.Confirmes = true;
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("InfoExpediteur");
  EcrireInfoExpediteurXml(LDoc.Racine(), LInfo);
  std::vector<std::string> LNoms;
  // "*" selects child elements only, so text between them would not count.
  for (xmlNode* LFils : TXMLUtils::SelectionnerNoeuds(LDoc.Racine(), "*"))
    LNoms.push_back(reinterpret_cast<const char*>(LFils->name));
  // Fixes both the set and the order of the elements. EnvoyerSurLeServeur, EstPartage,
  // CleRecuperation and Confirmes are absent on purpose of this check.
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{"NomExpediteur", "AdresseExpediteur", "AdresseReponse", "ConserverUneCopie", "AdresseDesCopies",
                                      "TousEnCopieCachee", "UtiliserIdentiteConnectee"}));

  // the fields that are not stored keep the caller's values
  TypeInfoExpediteurSmtp LLue = InfoExpediteurSmtpParDefaut;
  // Set before reading, to show that the reader leaves it alone.
  LLue.EstPartage = true;
  LireInfoExpediteurXml(LDoc.Racine(), LLue);
  EXPECT_EQ(LLue.NomEtAdresse.Nom, "Secrétariat __A__");
  EXPECT_EQ(LLue.NomEtAdresse.Adresse, "secretariat@ecole.fr");
  EXPECT_EQ(LLue.AdresseReponse, "reponse@ecole.fr");
  EXPECT_TRUE(LLue.ConserverUneCopie);
  EXPECT_FALSE(LLue.TousEnCopieCachee);
  EXPECT_FALSE(LLue.UtiliserIdentiteConnecte);
  EXPECT_TRUE(LLue.EnvoyerSurLeServeur);
  EXPECT_TRUE(LLue.EstPartage);
  EXPECT_FALSE(LLue.Confirmes);

  // missing Booleans read false, not the record's defaults
  TDocumentXml LVide = Lire("<InfoExpediteur/>");
  // Absence has two meanings here: a Boolean that belongs to the section is set to false when its
  // element is missing, while a field that is not stored, such as EnvoyerSurLeServeur above, is
  // not touched.
  TypeInfoExpediteurSmtp LDefaut = InfoExpediteurSmtpParDefaut;
  LireInfoExpediteurXml(LVide.Racine(), LDefaut);
  EXPECT_FALSE(LDefaut.TousEnCopieCachee);
  EXPECT_FALSE(LDefaut.UtiliserIdentiteConnecte);
}
