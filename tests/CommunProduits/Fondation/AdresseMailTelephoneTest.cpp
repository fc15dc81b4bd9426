/*
 * Tests e-mail recipients, the two levels of checking applied to an address, and telephone
 * numbers. Admissibility bars the characters that would upset a header, while the well-formed
 * check also demands a proper shape. Telephone values are reduced to digits when set, and their
 * spacing is put back by the formatting methods.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"
#include "CommunProduits/Fondation/Type_Telephone.h"
#include "Plateforme/Systeme/Exception.h"

TEST(NomEtAdresseEMail, FormeDEnTete)
{
  // The name is repaired, the address is not: angle brackets and quotation marks in the name
  // become underscores, as they would break the quoted form built below, whereas an address with
  // brackets makes Create throw.
  TypeNomEtAdresseEMail LDest = TypeNomEtAdresseEMail::Create("Le <chef> \"X\"", "chef@ecole.fr");
  EXPECT_EQ(LDest.Nom, "Le _chef_ _X_");
  EXPECT_EQ(static_cast<std::string>(LDest), "\"Le _chef_ _X_\" <chef@ecole.fr>");
  EXPECT_EQ(static_cast<std::string>(TypeNomEtAdresseEMail::Create("", "a@b.fr")), "a@b.fr");
  EXPECT_EQ(TypeNomEtAdresseEMail::Create("n", " A.b@X.fr").Adresse, " A.b@X.fr");  // the address is kept as given
  EXPECT_THROW(TypeNomEtAdresseEMail::Create("n", "<a>"), Exception);
  TypeNomEtAdresseEMail LCopie = LDest.Dupliquer();
  LCopie.Nom[0] = 'l';
  EXPECT_EQ(LDest.Nom[0], 'L');

  TypeDestinatairesEMail LDestinataires;
  // The groups are filled out of order on purpose. The joined list must follow direct, copy, then
  // hidden copy.
  LDestinataires[gdeEnCopieCachee] = {TypeNomEtAdresseEMail::Create("", "c@x.fr")};
  LDestinataires[gdeDirect] = {TypeNomEtAdresseEMail::Create("A", "a@x.fr"), TypeNomEtAdresseEMail::Create("", "b@x.fr")};
  LDestinataires[gdeEnCopie] = {TypeNomEtAdresseEMail::Create("", "d@x.fr")};
  EXPECT_EQ(ConcatenerListesAdressesEMail(LDestinataires), (std::vector<std::string>{"\"A\" <a@x.fr>", "b@x.fr", "d@x.fr", "c@x.fr"}));
  EXPECT_EQ(EnTableauChaines(LDestinataires[gdeEnCopie]), std::vector<std::string>{"d@x.fr"});
}

TEST(NomEtAdresseEMail, AdresseAdmissible)
{
  // Angle brackets are admitted inside a closed quoted part; control characters are refused even
  // there. The row with a zero byte gives its length, 12, because a plain literal would stop after
  // the "a". An empty address is admissible.
  struct TCas
  {
    std::string Adresse;
    bool Admise;
  };
  // an escaped quotation mark does not end the quoted part; one never closed quotes nothing
  const TCas Cas[] = {
    {"a@ecole.fr", true},          {"", true},
    {"élève@école.fr", true},      {"\"a<b>\"@ecole.fr", true},
    {"\"a\\\"<\"@ecole.fr", true}, {"\"a<b@ecole.fr", false},
    {"\"a\"<b>@ecole.fr", false},  {"a@ecole.fr>", false},
    {"<a@ecole.fr", false},        {"\"a\r\"@ecole.fr", false},
    {"a@ecole.fr\n", false},       {std::string("a\0b@ecole.fr", 12), false},
    {"a\x01@ecole.fr", false},     {"a\x1f@ecole.fr", false},
    {"a\x7f@ecole.fr", false},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(TypeNomEtAdresseEMail::EstAdresseAdmissible(C.Adresse), C.Admise) << C.Adresse;
}

TEST(OutilsAdresseMail, EstCorrectementFormee)
{
  // Asks for one @, a dot in the domain, no empty part between dots and no blank, the non-breaking
  // space included. Accented letters pass, but a byte that is not valid UTF-8 does not. Unlike the
  // admissible check, this one refuses an empty address.
  struct
  {
    std::string Adresse;
    bool Valide;
  } LCas[] = {
    {"prenom.nom@ecole.fr", true},
    {"a@b.c.d", true},
    {"élève@école.fr", true},
    {"a@b", false},
    {"a@b..fr", false},
    {"a..b@c.fr", false},
    {"a b@c.fr", false},
    {"a@b.fr\u00A0", false},
    {"@c.fr", false},
    {"a@c.fr.", false},
    {".a@c.fr", false},
    {"a@@c.fr", false},
    {"a@b@c.fr", false},
    {" a@c.fr", false},
    {"a@c.fr ", false},
    {"a@c.fr\n", false},
    {"a@c.fr\r\nRCPT TO:<x@y.fr>", false},
    {"a\xFF@c.fr", false},
    {"", false},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TOutilsAdresseMail::EstCorrectementFormee(c.Adresse), c.Valide) << c.Adresse;
}

TEST(OutilsAdresseMail, SontCorrectementFormees)
{
  // An empty list is valid but an empty entry is not, so a trailing semicolon is refused. Blanks
  // around a separator are ignored.
  struct
  {
    std::string Adresses;
    bool Valides;
  } LCas[] = {
    {"", true}, {"a@b.fr ; c@d.fr", true}, {"a@b.fr", true}, {"a@b.fr;", false}, {"a@b.fr;;c@d.fr", false}, {"a@b.fr; x", false},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TOutilsAdresseMail::SontCorrectementFormees(c.Adresses), c.Valides) << c.Adresses;
}

TEST(Telephone, ChiffresEtFormes)
{
  TypeTelephone LTel = TypeTelephone::Create("+262", "+33 (0)6 92-12.34.56");
  EXPECT_EQ(LTel.GetIndicatif(), "262");
  // The second text holds exactly twelve digits and is kept whole. With thirteen, the last twelve
  // are kept and the leading 1 is dropped.
  EXPECT_EQ(LTel.GetNumero(), "330692123456");
  LTel.SetNumero("1234567890123");
  EXPECT_EQ(LTel.GetNumero(), "234567890123");

  // Pairs are formed from the right, so an odd count leaves the single digit in front: nine digits
  // give "1 23 45 67 89".
  struct
  {
    std::string Numero, Forme;
  } LNumeros[] = {
    {"0123456789", "01 23 45 67 89"}, {"123456789", "1 23 45 67 89"}, {"", ""}, {"7", "7"}, {"123456789012", "12 34 56 78 90 12"},
  };
  for (const auto& c : LNumeros)
    EXPECT_EQ(TypeTelephone::Create("", c.Numero).NumeroFormate(), c.Forme) << c.Numero;

  // One space, then the code set to the right in three places: "33" takes one more space, and an
  // empty code leaves four. A longer code such as 1684 is not cut.
  struct
  {
    std::string Indicatif, Forme;
  } LIndicatifs[] = {
    {"262", "(+ 262)"}, {"33", "(+  33)"}, {"", "(+    )"}, {"1", "(+   1)"}, {"1684", "(+ 1684)"},
  };
  for (const auto& c : LIndicatifs)
    EXPECT_EQ(TypeTelephone::Create(c.Indicatif, "").IndicatifFormate(), c.Forme) << c.Indicatif;
  EXPECT_STREQ(MasqueNumeroTelephone, "!99 99 99 99 99 99;0;–");
}

TEST(Telephone, EstValide)
{
  // At least one digit other than zero is needed, so "0001" passes and "0000" does not. The last
  // row exceeds what a 32-bit integer can hold.
  struct
  {
    std::string Numero;
    bool Valide;
  } LCas[] = {
    {"0000", false}, {"", false}, {"abc", false}, {"0001", true}, {"06 12", true}, {"999999999999", true},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TypeTelephone::Create("33", c.Numero).EstValide(), c.Valide) << c.Numero;
}
