/*
 * Pins down the text form of values and its conversion back. The writing tests run a formatter
 * over a memory stream and compare the exact bytes, including line ends and indentation. The
 * reading tests feed prepared texts through TLecteurTexteEssai, whose LireTexte supplies the typed
 * reads, and check either the value or the error message. Base64, dates and floating-point numbers
 * are also tested directly through their conversion functions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>

#include "CommunProduits/Serialisation/FormateurTexte.h"
#include "OutilsSerialisation.h"

namespace
{
std::string Texte(const TBytesStream& AFlux) { return std::string(AFlux.Bytes().begin(), AFlux.Bytes().end()); }

// A text formatter that reads the texts it is given, one a read, as the XML formatter does.
class TLecteurTexteEssai : public TFormateurTexte
{
  VN_CLASSE(TLecteurTexteEssai, TFormateurTexte)
public:
  // The base receives no stream: the override of LireTexte takes its texts from the queue instead.
  explicit TLecteurTexteEssai(std::deque<std::string> ATextes)
      : TFormateurTexte(&TEncoding::UTF8(), nullptr, true), FTextes(std::move(ATextes))
  {}
  std::string LireTexte() override
  {
    // An exhausted queue gives an empty text, because calling front() on an empty deque is
    // undefined.
    std::string LTexte = FTextes.empty() ? std::string() : FTextes.front();
    if (!FTextes.empty())
      FTextes.pop_front();
    return LTexte;
  }

private:
  std::deque<std::string> FTextes;
};

// Runs with the zone of Paris (one hour ahead of UTC in winter, two in summer).
class TZoneParis
{
public:
  TZoneParis()
  {
    // The value is copied at once, as a later setenv may invalidate the pointer returned by
    // getenv. FAvait keeps apart a variable that was absent and one that was set but empty, so the
    // destructor can restore either state.
    const char* LAncienne = std::getenv("TZ");
    FAncienne = LAncienne ? LAncienne : "";
    FAvait = LAncienne != nullptr;
    setenv("TZ", "Europe/Paris", 1);
    // The C library takes the new zone into account once tzset has run, hence the same call after
    // the restoration.
    tzset();
  }
  ~TZoneParis()
  {
    if (FAvait)
      setenv("TZ", FAncienne.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  std::string FAncienne;
  bool FAvait;
};

// Returns a fixed sentence when nothing is thrown, so a missing exception shows up as a failed
// comparison of messages. Exceptions of types not derived from Exception pass through.
std::string MessageDe(const std::function<void()>& AFonction)
{
  try {
    AFonction();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "pas d'exception";
}

TEST(FormateurTexte, LignesIndenteesEtEnteteUnique)
{
  TBytesStream LFlux;
  {
    // The inner scope ends this formatter before a second one opens on the same stream, which by
    // then holds text.
    TFormateurTexte LTrace(&TEncoding::UTF8(), &LFlux, false, "# Trace\r\n", "  ");
    LTrace.EcrireDebutSection("Nom");
    LTrace.EcrireChaine("abc");
    LTrace.EcrireFinSection();
    LTrace.EcrireDebutSection("Actif");
    LTrace.EcrireBooleen(true);
    LTrace.EcrireFinSection();
    LTrace.EcrireFinSection();  // more closings than openings: the indentation stays empty
    LTrace.EcrireInteger(-3);
  }
  EXPECT_EQ(Texte(LFlux), "# Trace\r\nNom\r\n  abc\r\nActif\r\n  true\r\n-3\r\n");
  // Reopened at its end: no second header.
  TFormateurTexte LSuite(&TEncoding::UTF8(), &LFlux, false, "# Trace\r\n", "  ");
  LSuite.EcrireChaine("x");
  EXPECT_EQ(Texte(LFlux), "# Trace\r\nNom\r\n  abc\r\nActif\r\n  true\r\n-3\r\nx\r\n");
}

TEST(FormateurTexte, TextesDesValeurs)
{
  struct TCas
  {
    std::function<void(TFormateurTexte&)> Ecrire;
    const char* Attendu;
  };
  // The table fixes where the notation changes: 0.00001 stays decimal while 1.5e-7 and 1e20 take
  // an exponent. The sum 0.1 + 0.2 needs all seventeen digits, since a shorter text would read
  // back as another double.
  const TCas LCas[] = {
    {[](auto& F) { F.EcrireDouble(0.1); }, "0.1"},
    {[](auto& F) { F.EcrireDouble(0.5); }, "0.5"},
    {[](auto& F) { F.EcrireDouble(12); }, "12"},
    {[](auto& F) { F.EcrireDouble(-1234.5); }, "-1234.5"},
    {[](auto& F) { F.EcrireDouble(1e20); }, "1E20"},
    {[](auto& F) { F.EcrireDouble(1.5e-7); }, "1.5E-7"},
    {[](auto& F) { F.EcrireDouble(0.00001); }, "0.00001"},
    {[](auto& F) { F.EcrireDouble(0.1 + 0.2); }, "0.30000000000000004"},
    {[](auto& F) { F.EcrireDouble(0); }, "0"},
    {[](auto& F) { F.EcrireSingle(0.5f); }, "0.5"},
    {[](auto& F) { F.EcrireUInt64(UINT64_MAX); }, "18446744073709551615"},
    {[](auto& F) { F.EcrireShortInt(-128); }, "-128"},
    {[](auto& F) { F.EcrireBooleen(false); }, "false"},
    {[](auto& F) { F.EcrireChar(u'é'); }, "é"},
    {[](auto& F) { F.EcrireGuid(TGUID::Depuis("{00112233-4455-6677-8899-aabbccddeeff}")); }, "{00112233-4455-6677-8899-AABBCCDDEEFF}"},
    {[](auto& F) {
       F.EcrireBytes({'M', 'a', 'n'});
     },
     "TWFu"},
    {[](auto& F) {
       uint8_t t[2] = {'M', 'a'};
       // Two bytes fill only three base64 characters, so one = completes the group of four; the
       // three bytes of the case before need none.
       F.EcrireTampon(t, 2);
     },
     "TWE="},
    {[](auto& F) { F.EcrireDateTime(0, false); }, "0"},
    {[](auto& F) { F.EcrireDateTime(45000.5, true); }, "2023-03-15T12:00:00.000Z"},
    {[](auto& F) { F.EcrireClasse(nullptr); }, "NomMetaInfo\r\n  NIL"},
    {[](auto& F) { F.EcrireObjetInterface(nullptr, Tout()); }, "Objet\r\n  NomMetaInfo\r\n    NIL"},
  };
  // The loop variable hides the array, but the range expression is evaluated before that variable
  // exists and so still means the array.
  for (const TCas& LCas : LCas) {
    TBytesStream LFlux;
    TFormateurTexte LFormateur(&TEncoding::UTF8(), &LFlux, false);
    LCas.Ecrire(LFormateur);
    EXPECT_EQ(Texte(LFlux), std::string(LCas.Attendu) + "\r\n");
  }
}

TEST(FormateurTexte, Base64EnLignesDe76)
{
  // 100 bytes make 34 groups of three, the last one padded, hence 136 characters. They split into
  // lines of 76 and 60 with one CR LF between them and none at the end: 138 in all.
  TBytes LOctets(100);
  for (size_t i = 0; i < LOctets.size(); ++i)
    LOctets[i] = static_cast<uint8_t>(i * 37);
  std::string LTexte = EncoderBase64(LOctets.data(), LOctets.size());
  ASSERT_EQ(LTexte.find("\r\n"), 76u);
  EXPECT_EQ(LTexte.size(), 136u + 2);
  EXPECT_EQ(DecoderBase64(LTexte), LOctets);
}

TEST(FormateurTexte, DatesEnHeureLocaleOuUTC)
{
  // Must come before the conversions and stay alive through them, since the expected offsets are
  // those of Paris.
  TZoneParis LParis;
  TDateTime LHiver = 45000.5;  // 2023-03-15 12:00
  TDateTime LEte = 45100.25;  // 2023-06-23 06:00
  EXPECT_EQ(DateTimeEnTexte(LHiver, false), "2023-03-15T12:00:00.000+01:00");
  EXPECT_EQ(DateTimeEnTexte(LEte, false), "2023-06-23T06:00:00.000+02:00");
  // The flag does not shift the clock: the same 12:00 is written, only marked Z instead of +01:00.
  EXPECT_EQ(DateTimeEnTexte(LHiver, true), "2023-03-15T12:00:00.000Z");

  TDateTime LLue = 0;
  ASSERT_TRUE(TexteEnDateTime("2023-03-15T12:00:00.000+01:00", true, LLue));
  // 12:00 at +01:00 is 11:00 UTC, one twenty-fourth of a day earlier.
  EXPECT_NEAR(LLue, 45000.5 - 1.0 / 24, 1e-9);
  ASSERT_TRUE(TexteEnDateTime("2023-03-15T11:00:00.000Z", false, LLue));
  // The opposite direction: 11:00 UTC is 12:00 on a winter clock in Paris.
  EXPECT_NEAR(LLue, 45000.5, 1e-9);
  ASSERT_TRUE(TexteEnDateTime("2023-03-15T12:00:00.250", false, LLue));
  // A text without a zone counts as local time, so nothing is shifted; 250 ms are 0.25 / 86400 of
  // a day.
  EXPECT_NEAR(LLue, 45000.5 + 0.25 / 86400, 1e-9);
  // In turn: a day that February lacks, an hour past the range, no date at all, and an incomplete
  // offset.
  for (const char* LFaux : {"2023-02-30T00:00:00Z", "2023-03-15T25:00:00Z", "hier", "2023-03-15T12:00:00+1"})
    EXPECT_FALSE(TexteEnDateTime(LFaux, true, LLue)) << LFaux;
}

TEST(FormateurTexte, LecturesConverties)
{
  // The texts are in the order of the reads below. A read uses up its text even when the
  // conversion fails, so a read added or removed here needs the same change in the list.
  TLecteurTexteEssai LLecteur({"true", "3000000000", "-129", "abc", "2.5E3", "{00112233-4455-6677-8899-AABBCCDDEEFF}", "é", "TWFu",
                               "2023-03-15T12:00:00.000Z", "NIL"});
  EXPECT_TRUE(LLecteur.LireBooleen());
  // Beyond the signed 32-bit maximum of 2147483647 but within the unsigned range; the same text
  // overflows in LireInteger further down.
  EXPECT_EQ(LLecteur.LireCardinal(), 3000000000u);
  // One below -128, the lowest value of a signed byte.
  EXPECT_EQ(MessageDe([&] { LLecteur.LireShortInt(); }), "Débordement d'entier");
  EXPECT_EQ(MessageDe([&] { LLecteur.LireInteger(); }), "'abc' n'est pas une valeur entière correcte");
  EXPECT_EQ(LLecteur.LireDouble(), 2500.0);
  EXPECT_EQ(LLecteur.LireGuid(), TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
  EXPECT_EQ(LLecteur.LireChar(), u'é');
  EXPECT_EQ(LLecteur.LireBytes(), (TBytes{'M', 'a', 'n'}));
  EXPECT_NEAR(LLecteur.LireDateTime(true), 45000.5, 1e-9);
  EXPECT_EQ(LLecteur.LireClasse(), nullptr);

  TLecteurTexteEssai LFautes({"3000000000", "vrai", "ab", "TWFu", "1.2.3"});
  EXPECT_EQ(MessageDe([&] { LFautes.LireInteger(); }), "Débordement d'entier");
  EXPECT_EQ(MessageDe([&] { LFautes.LireBooleen(); }), "'vrai' n'est pas une valeur booléenne");
  EXPECT_EQ(MessageDe([&] { LFautes.LireChar(); }), "L'expression \"ab\" n'a pas le nombre de caractères attendu.");
  uint8_t LTampon[2];
  // The text decodes to three bytes while two are asked for, and the difference in length is
  // reported as a read error.
  EXPECT_EQ(MessageDe([&] { LFautes.LireTampon(LTampon, 2); }), "Erreur de lecture du flux");
  EXPECT_THROW(LFautes.LireDouble(), EConvertError);

  // The plain text formatter reads empty texts.
  TFormateurTexte LTrace(&TEncoding::UTF8(), nullptr, true);
  EXPECT_EQ(MessageDe([&] { LTrace.LireBooleen(); }), "'' n'est pas une valeur booléenne");
  EXPECT_EQ(LTrace.LireChaine(), "");
}

TEST(FormateurTexte, FlottantsRelusALIdentique)
{
  // Includes the extremes: the smallest normal double, the smallest subnormal one with a minus
  // sign, and the largest finite one. The comparison is exact, with no tolerance.
  for (double v : {0.1, 1.0 / 3, 123456789012345.0, 1e15, 2.2250738585072014e-308, -5e-324, 1.7976931348623157e308}) {
    double LRelu = 0;
    ASSERT_TRUE(TexteEnFlottant(FlottantEnTexte(v), LRelu)) << FlottantEnTexte(v);
    EXPECT_EQ(LRelu, v) << FlottantEnTexte(v);
  }
}
}  // namespace
