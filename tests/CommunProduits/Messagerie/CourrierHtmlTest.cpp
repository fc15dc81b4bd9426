/*
 * Checks the exact text of an HTML mail, from its headers to its attachments, and the helpers that
 * produce dates, media types and recipient lists. The fixture prepares a finalised mail with a
 * fixed separator, identifier and date, so whole messages can be compared character by character.
 * Each test then adds recipients, attachments or headers and has EntetesEtContenu assemble the
 * text for a given sender. The table-driven tests call static helpers of TCourrierHtml and need no
 * mail.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Messagerie/CourrierHtml.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Messagerie/DecodageMimeEssais.h"

namespace
{
// Fixed so that the expected headers never depend on the clock; its 31 characters also serve as
// the reference length for the current date.
constexpr const char* DateEssai = "Tue, 05 Mar 2024 14:03:09 +0100";

// Starts from a copy of the default sender and replaces only the name, address and reply address.
// With AReponse left empty, the mail carries no Reply-To line.
TypeInfoExpediteurSmtp Expediteur(const char* ANom, const char* AAdresse, const char* AReponse = "")
{
  TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
  LInfo.NomEtAdresse = TypeNomEtAdresseEMail::Create(ANom, AAdresse);
  LInfo.AdresseReponse = AReponse;
  return LInfo;
}

struct CourrierHtml : testing::Test
{
  TCourrierHtml FCourrier{"SEP"};

  // Finaliser sets the date here, before any recipient or attachment exists. Additions made later
  // by a test still show up, because the text is assembled when EntetesEtContenu is called.
  void SetUp() override
  {
    FCourrier.SetObjet("Essai");
    FCourrier.SetNomMailer("Brevane");
    FCourrier.SetIdentifiant("id1@poste");
    FCourrier.SetContenuHtml("<html><body>Bonjour</body></html>");
    FCourrier.Finaliser(DateEssai);
  }
};
}  // namespace

TEST_F(CourrierHtml, EntetesSansPieceJointe)
{
  FCourrier.AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "a@ecole.fr"), gdeDirect);
  FCourrier.AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "c@ecole.fr"), gdeEnCopie);
  FCourrier.AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "cache@ecole.fr"), gdeEnCopieCachee);
  FCourrier.SetDeLaPartDe("service@ecole.fr");
  FCourrier.AjouterEntetePersonnalise("X-Essai: 1");
  EXPECT_EQ(FCourrier.EntetesEtContenu(Expediteur("Ecole", "ecole@ecole.fr", "rep@ecole.fr")),
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/html;\r\n"
            "\tcharset=\"us-ascii\"\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "From: \"Ecole\" <ecole@ecole.fr>\r\n"
            "Reply-To: rep@ecole.fr\r\n"
            "Sender: service@ecole.fr\r\n"
            "TO: a@ecole.fr\r\n"
            "CC: c@ecole.fr\r\n"
            "Subject: Essai\r\n"
            "Date: Tue, 05 Mar 2024 14:03:09 +0100\r\n"
            "X-Mailer: Brevane\r\n"
            "Message-ID: <id1@poste>\r\n"
            "X-Essai: 1\r\n"
            "\r\n"
            "<html><body>Bonjour</body></html>\r\n");
  EXPECT_FALSE(FCourrier.GetAvecAttachement());
}

TEST_F(CourrierHtml, AvecPieceJointe)
{
  FCourrier.AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "a@ecole.fr"), gdeDirect);
  // The file name is cleaned before it is written: the blank becomes an underscore and the
  // question mark disappears, giving mon_rapport.pdf. The three bytes ABC become the four base64
  // characters QUJD.
  FCourrier.AjouterPieceJointe({'A', 'B', 'C'}, "mon rapport?.pdf");
  // An empty attachment is kept: it still gets its own part with full headers, followed by an
  // empty body.
  FCourrier.AjouterPieceJointe({}, "vide.txt");
  EXPECT_TRUE(FCourrier.GetAvecAttachement());
  // One attachment is enough to switch the mail to multipart/mixed: the HTML type and encoding
  // move into the first part, each part opens with --SEP, and --SEP-- closes the last one. A
  // sender without a name is written as a bare address, without quotes or angle brackets.
  EXPECT_EQ(FCourrier.EntetesEtContenu(Expediteur("", "ecole@ecole.fr")),
            "MIME-Version: 1.0\r\n"
            "Content-Type: multipart/mixed;\r\n"
            "\tboundary=\"SEP\"\r\n"
            "From: ecole@ecole.fr\r\n"
            "TO: a@ecole.fr\r\n"
            "Subject: Essai\r\n"
            "Date: Tue, 05 Mar 2024 14:03:09 +0100\r\n"
            "X-Mailer: Brevane\r\n"
            "Message-ID: <id1@poste>\r\n"
            "\r\n"
            "This is a multi-part message in MIME format.\r\n"
            "\r\n"
            "--SEP\r\n"
            "Content-Type: text/html;\r\n"
            "\tcharset=\"us-ascii\"\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "\r\n"
            "<html><body>Bonjour</body></html>\r\n"
            "\r\n"
            "--SEP\r\n"
            "Content-Type: application/pdf;\r\n"
            "\tname=\"mon_rapport.pdf\"\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "Content-Description: mon_rapport.pdf\r\n"
            "Content-Disposition: attachment;\r\n"
            "\tfilename=\"mon_rapport.pdf\"\r\n"
            "\r\n"
            "QUJD\r\n"
            "\r\n"
            "--SEP\r\n"
            "Content-Type: text/plain;\r\n"
            "\tname=\"vide.txt\"\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "Content-Description: vide.txt\r\n"
            "Content-Disposition: attachment;\r\n"
            "\tfilename=\"vide.txt\"\r\n"
            "\r\n"
            "\r\n"
            "\r\n"
            "--SEP--\r\n");
}

// An extension missing from the known types, or a name without a dot, falls back to
// application/octet-stream.
TEST(CourrierHtmlPiecesJointes, TypesMedia)
{
  struct TCas
  {
    const char* Nom;
    const char* Extension;
    const char* Type;
  };
  const TCas Cas[] = {
    {"rapport.pdf", "pdf", "application/pdf"},
    {"a.b.pdf", "b.pdf", "application/octet-stream"},  // after the first dot
    {"photo.JPG", "JPG", "application/octet-stream"},  // exact comparison
    {"photo.jpeg", "jpeg", "image/jpeg"},
    {"scan.tif", "tif", "image/tiff"},
    {"table.xls", "xls", "application/excel"},
    {"son.ram", "ram", "audio/x-pn-realaudio"},
    {"LISEZMOI", "", "application/octet-stream"},
  };
  for (const TCas& LCas : Cas) {
    EXPECT_EQ(TCourrierHtml::ExtraireExtension(LCas.Nom), LCas.Extension) << LCas.Nom;
    EXPECT_EQ(TCourrierHtml::TypeMediaDeExtension(TCourrierHtml::ExtraireExtension(LCas.Nom)), LCas.Type) << LCas.Nom;
  }
}

TEST_F(CourrierHtml, ContenuHtmlEnEntites)
{
  FCourrier.SetContenuHtml("<p>Élève à l'été</p>");
  // The section to be sent holds accented letters as entities, which lets the body stay within
  // us-ascii and 7bit; tags and apostrophes are untouched. GetContenuHtml still returns the text
  // as it was given.
  EXPECT_EQ(FCourrier.GetSectionHtml()->GetContenu(), "<p>&Eacute;l&egrave;ve &agrave; l'&eacute;t&eacute;</p>");
  EXPECT_EQ(FCourrier.GetContenuHtml(), "<p>Élève à l'été</p>");
}

TEST_F(CourrierHtml, TroisDestinatairesSurTroisLignes)
{
  FCourrier.AjouterDestinatairesDeGenre({TypeNomEtAdresseEMail::Create("", "a@ecole.fr"),
                                         TypeNomEtAdresseEMail::Create("Zoé", "z@ecole.fr"),
                                         TypeNomEtAdresseEMail::Create("", "c@ecole.fr")},
                                        gdeDirect);
  std::string LTexte = FCourrier.EntetesEtContenu(Expediteur("Élève Durand", "eleve@ecole.fr"));
  // Recipients share a single TO header: a comma ends each line but the last, and the leading tab
  // marks the next line as a continuation. A name with accents becomes a Q encoded word that
  // includes its quotes, =22, and é takes its two UTF-8 bytes, =C3=A9.
  EXPECT_NE(LTexte.find("From: =?utf-8?Q?=22=C3=89l=C3=A8ve=20Durand=22?= <eleve@ecole.fr>\r\n"
                        "TO: a@ecole.fr,\r\n"
                        "\t=?utf-8?Q?=22Zo=C3=A9=22?= <z@ecole.fr>,\r\n"
                        "\tc@ecole.fr\r\n"
                        "Subject: "),
            std::string::npos)
    << LTexte;
}

TEST_F(CourrierHtml, AucuneInjectionDEntete)
{
  FCourrier.SetObjet("Essai\r\nBcc: espion@ailleurs.fr");
  FCourrier.AjouterEntetePersonnalise("X-Ref: 1\r\nBcc: espion@ailleurs.fr");
  FCourrier.SetDeLaPartDe("service@ecole.fr\nBcc: espion@ailleurs.fr");
  FCourrier.AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("Nom\r\nBcc: espion@ailleurs.fr", "a@ecole.fr"), gdeDirect);
  std::string LTexte = FCourrier.EntetesEtContenu(Expediteur("Ecole\r\nBcc: x@y.fr", "ecole@ecole.fr"));
  // Line breaks inside a value are removed and the rest is kept, so the added text stays in the
  // header it was given to: the subject becomes EssaiBcc: followed by the address, on one line.
  for (const std::string& LLigne : LignesCrLf(LTexte))
    EXPECT_FALSE(LLigne.starts_with("Bcc")) << LLigne;
  EXPECT_NE(LTexte.find("\r\nSubject: EssaiBcc: espion@ailleurs.fr\r\n"), std::string::npos);
  EXPECT_NE(LTexte.find("\r\nX-Ref: 1Bcc: espion@ailleurs.fr\r\n"), std::string::npos);

  // an address holding a line break never enters the mail
  TCourrierHtml LAutre("S");
  try {
    // The braces fill the record directly, without Create, so it is AjouterDestinataireDeGenre
    // itself that has to refuse the address. The list must then remain empty.
    LAutre.AjouterDestinataireDeGenre({"", "a@ecole.fr\r\nBcc: espion@ailleurs.fr"}, gdeEnCopie);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "L'adresse e-mail \"a@ecole.fr\r\nBcc: espion@ailleurs.fr\" est mal formée.");
  }
  EXPECT_TRUE(LAutre.GetDestinataires()[gdeEnCopie].empty());
  TypeInfoExpediteurSmtp LExpediteur = Expediteur("", "ecole@ecole.fr");
  // Changing the field after Create skips the check made on entry; EntetesEtContenu must verify
  // the sender's address again when it assembles the mail.
  LExpediteur.NomEtAdresse.Adresse = "ecole@ecole.fr\nX: y";
  EXPECT_THROW((void)LAutre.EntetesEtContenu(LExpediteur), Exception);
}

TEST(CourrierHtmlDates, Rfc822)
{
  struct TCas
  {
    // Seconds east of UTC. The sign applies to hours and minutes together: -12600 is 3 h 30
    // behind, hence -0330, and 19800 gives +0530.
    long Decalage;
    const char* Attendu;
  };
  const TCas Cas[] = {
    {7200, "Sun, 30 Jun 2024 09:05:07 +0200"},   {0, "Sun, 30 Jun 2024 09:05:07 +0000"},     {-18000, "Sun, 30 Jun 2024 09:05:07 -0500"},
    {-12600, "Sun, 30 Jun 2024 09:05:07 -0330"}, {19800, "Sun, 30 Jun 2024 09:05:07 +0530"},
  };
  for (const TCas& LCas : Cas) {
    std::tm LHeure{};
    // std::tm counts years from 1900 and months from 0, so 124 and 5 mean June 2024; weekday 0 is
    // Sunday.
    LHeure.tm_year = 124;
    LHeure.tm_mon = 5;
    LHeure.tm_mday = 30;
    LHeure.tm_wday = 0;
    LHeure.tm_hour = 9;
    LHeure.tm_min = 5;
    LHeure.tm_sec = 7;
    LHeure.tm_gmtoff = LCas.Decalage;
    EXPECT_EQ(TCourrierHtml::DateRfc822(LHeure), LCas.Attendu);
  }
  // The current time cannot be predicted, so only the shape is checked: same length as the fixed
  // date, and a comma after the three-letter day.
  std::string LMaintenant = TCourrierHtml::GetDateRfc822();
  EXPECT_EQ(LMaintenant.size(), std::string(DateEssai).size());
  EXPECT_EQ(LMaintenant[3], ',');
}

TEST(CourrierHtmlAdresses, SaisieDesDestinataires)
{
  struct TCas
  {
    const char* Saisie;
    bool Valide;
    std::vector<std::string> Adresses;
  };
  const TCas Cas[] = {
    {"", true, {}},
    {"a@ecole.fr", true, {"a@ecole.fr"}},
    {" a@ecole.fr ; b@ecole.fr", true, {"a@ecole.fr", "b@ecole.fr"}},
    {"a@ecole.fr,b@ecole.fr/c@ecole.fr;", true, {"a@ecole.fr", "b@ecole.fr", "c@ecole.fr"}},
    {"<a@ecole.fr>", true, {"a@ecole.fr"}},
    {"\"Jean Dupont\"<jd@ecole.fr>", true, {"jd@ecole.fr"}},
    {"\"Dupont; Jean\"<jd@ecole.fr>, b@ecole.fr", true, {"jd@ecole.fr", "b@ecole.fr"}},
    {"\"Jean Dupont\" <jd@ecole.fr>", false, {}},  // the blank stays in the buffer
    {"Jean <jd@ecole.fr>", false, {}},
    {"<jd@ecole.fr", false, {}},
    {"jd@ecole.fr>", false, {}},
    {"<<jd@ecole.fr>>", false, {}},
    {"<jd@ecole.fr;b@ecole.fr>", false, {}},
    {"<jd\"@ecole.fr>", false, {}},
    {"\"Jean", false, {}},
    {"a@ecole", false, {}},
    {"a@ecole.fr;b@", false, {}},
    {"a@ecole.fr\r\nBcc: x@y.fr", false, {}},
    {"a@c\x01?olee.fr/c@ecole.fr;", false, {}},  // a control character the recipient record refuses
  };
  for (const TCas& LCas : Cas) {
    TypeNomsEtAdressesEMail LListe;
    EXPECT_EQ(TCourrierHtml::TryConstruireNomsEtAdressesEMail(" Jean ", "Du\"pont", LCas.Saisie, LListe), LCas.Valide) << LCas.Saisie;
    std::vector<std::string> LAdresses;
    for (const TypeNomEtAdresseEMail& L : LListe) {
      LAdresses.push_back(L.Adresse);
      // The name comes from the first two arguments and not from the typed text: both are trimmed
      // and joined by a blank, and the inner quote becomes an underscore.
      EXPECT_EQ(L.Nom, "Jean Du_pont");
    }
    EXPECT_EQ(LAdresses, LCas.Valide ? LCas.Adresses : std::vector<std::string>{}) << LCas.Saisie;
  }
  TypeNomsEtAdressesEMail LListe;
  ASSERT_TRUE(TCourrierHtml::TryConstruireNomsEtAdressesEMail("", " Durand ", "d@ecole.fr", LListe));
  EXPECT_EQ(LListe[0].Nom, "Durand");
  // LListe still holds Durand from the previous call; finding Zoé at index 0 shows that the list
  // is replaced, not extended. An empty first or last name leaves no stray blank.
  ASSERT_TRUE(TCourrierHtml::TryConstruireNomsEtAdressesEMail("Zoé", "", "d@ecole.fr", LListe));
  EXPECT_EQ(LListe[0].Nom, "Zoé");
  try {
    // This variant throws where the Try form returns false, and its message quotes the entry as
    // typed.
    TCourrierHtml::ConstruireNomsEtAdressesEMail("", "", "Jean <jd@ecole.fr>");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "L'adresse e-mail \"Jean <jd@ecole.fr>\" est mal formée.");
  }
  EXPECT_EQ(TCourrierHtml::ConstruireNomsEtAdressesEMail("", "", "a@b.fr;c@d.fr").size(), 2u);
  EXPECT_EQ(TCourrierHtml::FinHTML(), "  </body>\r\n</html>");
}
