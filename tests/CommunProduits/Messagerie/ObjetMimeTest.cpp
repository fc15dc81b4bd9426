/*
 * Checks how mail headers become encoded words and how a MIME object prints itself as text. The
 * header cases compare the encoder's output, then decode it with a test helper, so a header must
 * both take the expected form and come back unchanged. The MIME object cases build small parts in
 * memory and check the printed text, covering folding, reduction to one section and base64 lines.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Messagerie/EncodageEnteteMime.h"
#include "CommunProduits/Messagerie/ObjetMime.h"
#include "tests/CommunProduits/Messagerie/DecodageMimeEssais.h"

TEST(EncodageEnteteMime, ChoixDesMotsEncodes)
{
  struct TCas
  {
    const char* Entete;
    // Second argument of EncoderEntete. When true, the encoded word runs on to the closing quote;
    // when false it ends at the last accented word.
    bool Aparies;
    const char* Attendu;
  };
  // Each choice goes to the shorter form. Leaving a word plain costs 12 characters to close and
  // reopen ("?=" and "=?utf-8?Q?"), and a blank inside costs 3. For "et" that is 8 inside against
  // 16 outside; for the long word, with its five underscores escaped, 42 against 40.
  const TCas Cas[] = {
    {"Subject: Hello world; (\"quoted\")", false, "Subject: Hello world; (\"quoted\")"},
    {"Subject: été", false, "Subject: =?utf-8?Q?=C3=A9t=C3=A9?="},
    // one blank between two accented words: one encoded word, the blank escaped
    {"Subject: Réunion élèves", false, "Subject: =?utf-8?Q?R=C3=A9union=20=C3=A9l=C3=A8ves?="},
    // a short plain word between them is cheaper inside
    {"Subject: été et été", false, "Subject: =?utf-8?Q?=C3=A9t=C3=A9=20et=20=C3=A9t=C3=A9?="},
    // a plain word that would cost more escaped than a second encoded word
    {"Subject: été et_encore_un_mot_bien_long été", false,
     "Subject: =?utf-8?Q?=C3=A9t=C3=A9?= et_encore_un_mot_bien_long =?utf-8?Q?=C3=A9t=C3=A9?="},
    {"From: \"Élève Durand\" <eleve@ecole.fr>", true, "From: =?utf-8?Q?=22=C3=89l=C3=A8ve=20Durand=22?= <eleve@ecole.fr>"},
    // without pairing the closing quote would stay plain
    {"From: \"Élève Durand\" <eleve@ecole.fr>", false, "From: =?utf-8?Q?=22=C3=89l=C3=A8ve?= Durand\" <eleve@ecole.fr>"},
    {"To: \"Zoé (CPE)\" <cpe@ecole.fr>", true, "To: =?utf-8?Q?=22Zo=C3=A9=20=28CPE=29=22?= <cpe@ecole.fr>"},
    {"\t\"Noël\" <n@ecole.fr>,", true, "\t=?utf-8?Q?=22No=C3=ABl=22?= <n@ecole.fr>,"},
  };
  for (const TCas& LCas : Cas) {
    std::string LEncode = TEncodageEnteteMime::EncoderEntete(LCas.Entete, LCas.Aparies);
    EXPECT_EQ(LEncode, LCas.Attendu) << LCas.Entete;
    EXPECT_EQ(DecoderEnteteMimeEssai(LEncode), LCas.Entete) << LCas.Entete;
  }
}

TEST(EncodageEnteteMime, MotsEncodesLongsCoupesEtPlies)
{
  std::string LObjet = "Subject: ";
  // 9 is the length of "Subject: ", so at least 200 bytes of text follow it. The text ends with a
  // blank, which must survive the round trip too.
  while (LObjet.size() < 9 + 200)
    LObjet += "Réunion des élèves délégués à l'amphithéâtre ";
  std::string LEncode = TEncodageEnteteMime::EncoderEntete(LObjet, false);
  EXPECT_EQ(DecoderEnteteMimeEssai(LEncode), LObjet);
  std::vector<std::string> LLignes = LignesCrLf(LEncode);
  EXPECT_GT(LLignes.size(), 3u);
  for (const std::string& LLigne : LLignes) {
    EXPECT_LE(LLigne.size(), 9 + LongueurMaxMotEncode);
    for (char c : LLigne)
      EXPECT_LT(static_cast<uint8_t>(c), 128);
    for (size_t LDebut = LLigne.find("=?"); LDebut != std::string::npos; LDebut = LLigne.find("=?", LDebut + 1)) {
      // Skips the 10 characters of "=?utf-8?Q?". Without this, the search would stop at the "?="
      // formed by "Q?" and a first escape such as "=C3".
      size_t LFin = LLigne.find("?=", LDebut + 10);
      ASSERT_NE(LFin, std::string::npos);
      EXPECT_LE(LFin + 2 - LDebut, LongueurMaxMotEncode);
      LDebut = LFin;
    }
  }
  // continuation lines start with the fold's TAB; no character is cut (the decoding above is exact)
  for (size_t I = 1; I < LLignes.size(); ++I)
    EXPECT_EQ(LLignes[I][0], '\t');
}

TEST(ObjetMime, FormeTexte)
{
  // The boundary stands both in the content type and in SetSeparateur; the two must agree for a
  // reader to find the parts.
  TObjetMime LMail("multipart/mixed; boundary=\"B\"", "");
  LMail.SetSeparateur("B");
  // The blanks and line ends around the text are trimmed: only "Bonjour" is printed.
  LMail.AjouterSection("text/plain; charset=\"us-ascii\"", "7bit")->SetContenu("\r\n  Bonjour \r\n\r\n");
  TObjetMime* LSeconde = LMail.AjouterSection("application/pdf", "base64");
  LSeconde->SetContenu("QUJD");
  EXPECT_EQ(LMail.EnChaine({"Subject: Réunion; élèves", "X-A: 1"}, true),
            "MIME-Version: 1.0\r\n"
            "Content-Type: multipart/mixed;\r\n"
            "\tboundary=\"B\"\r\n"
            "Subject: =?utf-8?Q?R=C3=A9union=3B?=\r\n"
            "\t=?utf-8?Q?=C3=A9l=C3=A8ves?=\r\n"
            "X-A: 1\r\n"
            "\r\n"
            "This is a multi-part message in MIME format.\r\n"
            "\r\n"
            "--B\r\n"
            "Content-Type: text/plain;\r\n"
            "\tcharset=\"us-ascii\"\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "\r\n"
            "Bonjour\r\n"
            "\r\n"
            "--B\r\n"
            "Content-Type: application/pdf\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "\r\n"
            "QUJD\r\n"
            "\r\n"
            "--B--\r\n");
  EXPECT_EQ(LMail.GetNombreSections(), 2);
  LMail.Vider();
  EXPECT_EQ(LMail.GetNombreSections(), 0);
  EXPECT_EQ(LMail.GetEntetes().size(), 1u);
}

TEST(ObjetMime, PliageAuxSeparateursDeParametres)
{
  // The empty encoding prints no Content-Transfer-Encoding line, and the empty content still gets
  // its own line end after the blank line.
  TObjetMime LPartie("a; b ; c;d; e", "");
  // a "; " after a blank does not fold; ";d" has no blank after it
  EXPECT_EQ(LPartie.EnChaine({}, false), "Content-Type: a;\r\n\tb ; c;d;\r\n\te\r\n\r\n\r\n");
}

TEST(ObjetMime, ReductionAUneSeuleSection)
{
  TObjetMime LParent("multipart/related; boundary=\"R\"", "");
  LParent.SetSeparateur("R");
  TObjetMime* LEnfant = LParent.AjouterSection("text/html", "7bit");
  LEnfant->SetContenu("<p>x</p>");
  LParent.SetReduireSiUneSeuleSection(true);
  // With one section the parent prints exactly as its child would, so its own content type and
  // boundary disappear. The second section added below brings the multipart form back.
  EXPECT_EQ(LParent.EnChaine({"Subject: s"}, true), LEnfant->EnChaine({"Subject: s"}, true));
  LParent.AjouterSection("text/plain", "");
  EXPECT_NE(LParent.EnChaine({}, false).find("--R--"), std::string::npos);
}

TEST(ObjetMime, Base64EnLignesDe76)
{
  // 100 bytes make 34 groups of 3, the last one padded, so 136 characters: one line of 76 and one
  // of 60.
  std::vector<uint8_t> LOctets(100);
  for (size_t I = 0; I < LOctets.size(); ++I)
    LOctets[I] = static_cast<uint8_t>(I * 7);
  std::vector<std::string> LLignes = LignesCrLf(TObjetMime::EncoderEnBase64(LOctets));
  ASSERT_EQ(LLignes.size(), 2u);
  EXPECT_EQ(LLignes[0].size(), 76u);
  EXPECT_EQ(LLignes[1].size(), 60u);
  EXPECT_FALSE(TObjetMime::EncoderEnBase64(LOctets).ends_with("\r\n"));
  EXPECT_EQ(TObjetMime::EncoderEnBase64({}), "");
}
