/*
 * Checks the masked form in which logins and passwords are kept: 4 bytes of salt, then the padded
 * text masked by a keystream that depends on the salt. The free functions mask, unmask and compare
 * such forms; the record types add trimming, comparison options and a hexadecimal text for
 * storage. A corrupt form can be stored and read back as text, and is refused when its value is
 * needed, by an exception or, in the Try functions, by false and an emptied output.
 */
#include "CommunProduits/Chiffrement/Offuscation.h"

#include <gtest/gtest.h>

#include "OutilsTestsChiffrement.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
const std::string CErreur = "Erreur de déssoffuscation.";
const std::string CHexaIncorrecte = "Valeur héxadécimale incorrecte";

// A form built by hand: salt, then the given unmasked bytes masked by the keystream.
std::vector<uint8_t> FormeDe(const std::vector<uint8_t>& ANonMasque)
{
  // A fixed salt makes the result repeatable, whereas masking the same text twice with
  // OffusquerTexte gives two different forms.
  std::vector<uint8_t> LRes = {0x11, 0x22, 0x33, 0x44};
  LRes.insert(LRes.end(), ANonMasque.begin(), ANonMasque.end());
  // The mask is applied in place, from byte 4 on. The salt stays readable since unmasking needs
  // it. The pointers are taken after the insertion, which may move the buffer.
  AppliquerFluxOffuscation(LRes.data(), LRes.data() + 4, ANonMasque.size());
  return LRes;
}

template <class F>
std::string MessageDe(F&& AAction)
{
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "(rien)";
}
}  // namespace

TEST(Offuscation, FormLengthsAndRoundTrips)
{
  // Clear length, then form length: 4 bytes of salt plus (L / 16 + 1) * 16. So 15 gives 20, 16
  // gives 4 + 32 = 36 and 100 gives 4 + 112 = 116.
  const std::pair<size_t, size_t> CCas[] = {{0, 20}, {1, 20}, {15, 20}, {16, 36}, {17, 36}, {100, 116}};
  for (auto [L, T] : CCas) {
    std::vector<uint8_t> LClair(L);
    for (size_t i = 0; i < L; ++i)
      LClair[i] = static_cast<uint8_t>(i * 37);
    std::vector<uint8_t> LForme = OffusquerOctets(LClair);
    EXPECT_EQ(LForme.size(), T) << L;
    EXPECT_EQ(DesoffusquerOctets(LForme), LClair) << L;
  }
}

TEST(Offuscation, KeystreamIsFixed)
{
  // Stored settings depend on these bytes: the keystream's constants must never change.
  std::vector<uint8_t> LForme = FormeDe(Octets("abc\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d"));
  // The unmasked bytes are "abc" and its padding written out, thirteen bytes of value 13 to reach
  // 16. The expected form opens with the salt as it stands.
  EXPECT_EQ(EnHexa(LForme), "11223344f78536fe43a70b5013b050408edce1e5");
  EXPECT_EQ(DesoffusquerTexte(LForme), "abc");
}

TEST(Offuscation, SameTextTwiceGivesTwoFormsOfOneValue)
{
  std::vector<uint8_t> A = OffusquerTexte("mot de passe");
  std::vector<uint8_t> B = OffusquerTexte("mot de passe");
  EXPECT_NE(A, B);
  EXPECT_EQ(DesoffusquerTexte(A), DesoffusquerTexte(B));
  // The forms differ, so the comparison has to unmask both and look at the texts.
  EXPECT_EQ(ComparerTextesOffusques(A, B, {}), 0);
  EXPECT_EQ(std::string(A.begin(), A.end()).find("mot"), std::string::npos);
}

TEST(Offuscation, CorruptFormsAreRefused)
{
  std::vector<uint8_t> LPaddingInegal(16, 3);
  // The last byte announces 3 bytes of padding, at 13, 14 and 15. With a 4 at 13 the form is
  // wrong, which a check of the last byte alone would not notice.
  LPaddingInegal[13] = 4;
  // First come wrong sizes: nothing, the salt alone, and one byte below and above the smallest
  // form of 20. Then come forms of the right size whose padding is wrong, the valid lengths being
  // 1 to 16.
  const std::vector<uint8_t> CCas[] = {
    {},
    std::vector<uint8_t>(4),
    std::vector<uint8_t>(19),
    std::vector<uint8_t>(21),
    FormeDe(std::vector<uint8_t>(16, 0)),  // last unmasked byte 0
    FormeDe(std::vector<uint8_t>(16, 17)),  // 17
    FormeDe(LPaddingInegal),
  };
  for (const std::vector<uint8_t>& LForme : CCas) {
    // The outputs start with content, so that finding them empty shows that a failure clears them.
    std::vector<uint8_t> LClair{9};
    EXPECT_FALSE(TryDesoffusquerOctets(LForme, LClair)) << LForme.size();
    EXPECT_TRUE(LClair.empty());
    std::string LTexte = "x";
    EXPECT_FALSE(TryDesoffusquerTexte(LForme, LTexte));
    EXPECT_TRUE(LTexte.empty());
    EXPECT_EQ(MessageDe([&] { DesoffusquerOctets(LForme); }), CErreur);
    EXPECT_EQ(MessageDe([&] { DesoffusquerTexte(LForme); }), CErreur);
  }
  // A full block of padding is valid.
  EXPECT_EQ(DesoffusquerOctets(FormeDe(std::vector<uint8_t>(16, 16))), std::vector<uint8_t>{});
}

TEST(Offuscation, ComparisonUnderOptions)
{
  struct TCas
  {
    const char* A;
    const char* B;
    TCompareOptions Options;
    int Signe;
  };
  // Each option leaves the other difference standing. With accents ignored, the capital of "Élève"
  // still sorts before the small letter (-1); with case ignored, the accent of "élève" still sorts
  // after the plain letter (1).
  const TCas CCas[] = {
    {"Admin", "admin", {coIgnoreCase}, 0},
    {"Admin", "Bob", {}, -1},
    {"abc", "abd", {}, -1},
    {"", "a", {}, -1},
    {"Élève", "eleve", {coIgnoreCase, coIgnoreNonSpace}, 0},
    {"élève", "eleve", {coIgnoreNonSpace}, 0},
    {"Élève", "eleve", {coIgnoreNonSpace}, -1},
    {"élève", "eleve", {coIgnoreCase}, 1},
  };
  for (const TCas& c : CCas) {
    int LRes = ComparerTextesOffusques(OffusquerTexte(c.A), OffusquerTexte(c.B), c.Options);
    // Reduces the result to -1, 0 or 1, as the table states signs, not values: 5 would give 1 - 0
    // = 1.
    EXPECT_EQ((LRes > 0) - (LRes < 0), c.Signe) << c.A << " / " << c.B;
  }
  EXPECT_NE(ComparerTextesOffusques(OffusquerTexte("Admin"), OffusquerTexte("admin"), {}), 0);
}

TEST(Offuscation, SameCorruptFormComparesEqualOtherwiseRaises)
{
  // 19 bytes cannot be unmasked, so a result of 0 can come from nothing but a comparison of the
  // raw bytes.
  std::vector<uint8_t> LCorrompue(19, 1);
  EXPECT_EQ(ComparerTextesOffusques(LCorrompue, LCorrompue, {}), 0);
  // A separate array with the same bytes: equality goes by content, not by address.
  EXPECT_EQ(ComparerTextesOffusques(LCorrompue, std::vector<uint8_t>(19, 1), {}), 0);
  EXPECT_EQ(MessageDe([&] { ComparerTextesOffusques(LCorrompue, OffusquerTexte("a"), {}); }), CErreur);
  EXPECT_EQ(MessageDe([&] { ComparerTextesOffusques(OffusquerTexte("a"), LCorrompue, {}); }), CErreur);
}

TEST(Offuscation, ComparisonCodes)
{
  EXPECT_EQ(CodeModeComparaison({}), 0u);
  EXPECT_EQ(CodeModeComparaison({coIgnoreCase}), 1u);
  EXPECT_EQ(CodeModeComparaison({coIgnoreNonSpace}), 2u);
  // Case counts 1 and accents 2, together 3. coIgnoreWidth has no bit in the code, so it is lost
  // when the options are stored.
  EXPECT_EQ(CodeModeComparaison({coIgnoreCase, coIgnoreNonSpace, coIgnoreWidth}), 3u);
  EXPECT_EQ(ModeComparaisonDeCode(3), (TCompareOptions{coIgnoreCase, coIgnoreNonSpace}));
  // This value has all its bits set except the lowest two, which shows that unknown bits are
  // ignored when a code is read.
  EXPECT_EQ(ModeComparaisonDeCode(0xFFFFFFFC), TCompareOptions{});
}

TEST(Offuscation, LoginsIgnoreCasePasswordsDoNot)
{
  EXPECT_TRUE(TypeLoginOffusque::Create("Admin").MemeValeurQue(TypeLoginOffusque::Create("admin")));
  EXPECT_FALSE(TypeMotDePasseOffusque::Create("Secret").MemeValeurQue(TypeMotDePasseOffusque::Create("secret")));
  EXPECT_TRUE(TypeMotDePasseOffusque::Create("Secret").MemeValeurQue(TypeMotDePasseOffusque::Create("Secret")));
  // A login against a password: the union of both options.
  EXPECT_TRUE(TypeLoginOffusque::Create("Secret").MemeValeurQue(TypeMotDePasseOffusque::Create("secret")));
  // By byte value "B" (0x42) would come before "a" (0x61); ignoring case puts "a" first.
  EXPECT_EQ(TypeLoginOffusque::Create("a").Comparer(TypeLoginOffusque::Create("B")), -1);
  EXPECT_EQ(TypeMotDePasseOffusque::Create("b").Comparer(TypeMotDePasseOffusque::Create("a")), 1);
}

TEST(Offuscation, AssignmentTrimsAndStoredFormRoundTrips)
{
  TypeLoginOffusque LLogin = TypeLoginOffusque::Create(" \t abc \r\n");
  EXPECT_EQ(LLogin.ValeurEnClair(), "abc");
  // Three letters remain after trimming: 3 + 13 bytes of padding + 4 of salt = 20.
  EXPECT_EQ(LLogin.ValeurOffusquee.size(), 20u);
  std::string LHexa = LLogin.ValeurHexa();
  // Two digits per byte: 40 for the 20 masked bytes, then 8 for the 4 bytes of the comparison
  // code.
  EXPECT_EQ(LHexa.size(), 48u);
  // The code 1, ignore case, is stored with its lowest byte first.
  EXPECT_EQ(LHexa.substr(40), "01000000");
  EXPECT_EQ(LHexa.find_first_of("abcdef"), std::string::npos);
  TypeLoginOffusque LRelu = TypeLoginOffusque::CreateHexa(LHexa);
  EXPECT_EQ(LRelu.ValeurEnClair(), "abc");
  EXPECT_EQ(LRelu.ModeComparaison, TCompareOptions{coIgnoreCase});

  TypeMotDePasseOffusque LMotDePasse = TypeMotDePasseOffusque::Create("");
  // An empty text still gets a salt and a full block of padding, so it has a form of its own,
  // unlike a record that was never assigned.
  EXPECT_EQ(LMotDePasse.ValeurOffusquee.size(), 20u);
  EXPECT_EQ(LMotDePasse.ValeurEnClair(), "");
  EXPECT_EQ(LMotDePasse.ValeurHexa().substr(40), "00000000");

  // Lower-case digits are read, and written back in upper case.
  std::string LMinuscules = LHexa;
  for (char& c : LMinuscules)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  TypeMotDePasseOffusque LDepuisMinuscules = TypeMotDePasseOffusque::CreateHexa(LMinuscules);
  // A password record read from a login's text still ends in 01000000, so the comparison options
  // come from the stored text and not from the type that reads it.
  EXPECT_EQ(LDepuisMinuscules.ValeurHexa(), LHexa);
  EXPECT_EQ(LDepuisMinuscules.Dupliquer().ValeurEnClair(), "abc");
}

TEST(Offuscation, BadStoredFormsAreRefused)
{
  // In order: nothing, 7 digits where the code alone needs 8, an odd number of digits, letters
  // that are not digits, and a text of the right 48 characters with a space in place of a digit.
  const char* CCas[] = {"", "0100000", "A01000000", "GG01000000", "00112233445566778899AABBCCDDEEFF0011223301000 00"};
  for (const char* LTexte : CCas) {
    TypeLoginOffusque LLogin;
    try {
      LLogin.AffecterValeurHexa(LTexte);
      FAIL() << LTexte;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, CHexaIncorrecte);
    }
  }
  // The bytes are checked only when the value is read.
  TypeLoginOffusque LCorrompu = TypeLoginOffusque::CreateHexa("0011223301000000");
  EXPECT_EQ(MessageDe([&] { LCorrompu.ValeurEnClair(); }), CErreur);
  // A record that was never assigned holds no bytes, so reading it raises an error instead of
  // giving an empty text.
  EXPECT_EQ(MessageDe([] { TypeLoginOffusque().ValeurEnClair(); }), CErreur);
}

TEST(Offuscation, RecordsDescribeTheirFieldsForTheFormatters)
{
  // Logins and passwords travel in messages: their set of options keeps the platform's 2 bytes.
  const TTypeInfo* LInfo = TypeInfo<TypeLoginOffusque>();
  ASSERT_EQ(LInfo->Champs.size(), 2u);
  // These checks fix both the names and the order of the fields, so renaming or moving a member
  // fails here.
  EXPECT_EQ(LInfo->Champs[0].Nom, "ValeurOffusquee");
  EXPECT_EQ(LInfo->Champs[1].Nom, "ModeComparaison");
  EXPECT_EQ(LInfo->Champs[1].TypeInfo()->Taille, 2u);
  // at throws if no field is described, where the index operator would read past the end.
  EXPECT_EQ(TypeInfo<TypeChaineChiffreeSensible>()->Champs.at(0).Nom, "FValeurChiffree");
}
