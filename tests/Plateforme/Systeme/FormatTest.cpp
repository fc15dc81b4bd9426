/*
 * Checks Format, which fills Delphi-style format strings, against tables of a format, its
 * arguments and the expected text. The default settings write a decimal comma, no-break spaces
 * between thousands and the euro sign, while the invariant ones write a decimal point. A format
 * that does not fit its arguments raises EConvertError.
 */
#include <gtest/gtest.h>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
struct TCasFormat
{
  const char* Format;
  std::vector<TArgFormat> Arguments;
  // Null in the error table, where no text is expected.
  const char* Attendu;
};

std::string Appliquer(const char* AFormat, const std::vector<TArgFormat>& AArgs)
{
  // Format takes an initializer list, as Delphi's open arrays; the table holds up to three.
  switch (AArgs.size()) {
    case 0: return Format(AFormat, {});
    case 1: return Format(AFormat, {AArgs[0]});
    case 2: return Format(AFormat, {AArgs[0], AArgs[1]});
    default: return Format(AFormat, {AArgs[0], AArgs[1], AArgs[2]});
  }
}
}  // namespace

TEST(Format, FormesDesTextesDuSysteme)
{
  // An index also moves the place where the next conversion reads: "%1:s %s" gives b, then c. A
  // precision on %s counts characters and not bytes, so %.3s keeps éèà, six bytes in UTF-8. A star
  // takes the width from the arguments, here 4 before the value 7.
  const std::vector<TCasFormat> LCas = {
    {"Extension non recensée %s", {"{X}"}, "Extension non recensée {X}"},
    {"%d éléments", {42}, "42 éléments"},
    {"%d", {-7}, "-7"},
    {"%.3d", {-7}, "-007"},
    {"%5d|", {42}, "   42|"},
    {"%-5d|", {42}, "42   |"},
    {"%0:s-%1:d-%0:s", {"a", 3}, "a-3-a"},
    {"%1:s %s", {"a", "b", "c"}, "b c"},
    {"Erreur interne (%2:s, 0x%0:.8x) : %1:s", {5, "Accès refusé", "open"}, "Erreur interne (open, 0x00000005) : Accès refusé"},
    {"0x%0:.8x", {-1}, "0xFFFFFFFF"},
    {"%x", {int64_t(-1)}, "FFFFFFFFFFFFFFFF"},
    {"%x", {255u}, "FF"},
    {"%u", {-1}, "4294967295"},
    {"%.2f", {3.14159}, "3,14"},
    {"%.0f", {2.5}, "2"},
    {"%f", {-0.004}, "0,00"},
    {"%n", {1234567.891}, "1\u00A0234\u00A0567,89"},
    {"%m", {-1234.5}, "-1\u00A0234,50 €"},
    {"%e", {12345.678}, "1,23456780000000E+004"},
    {"%g", {0.5}, "0,5"},
    {"%g", {1e20}, "1E20"},
    {"%g", {1e-7}, "1E-7"},
    {"%g", {100.0}, "100"},
    {"%.3s|%5s|%-5s|", {"éèàù", "ab", "cd"}, "éèà|   ab|cd   |"},
    {"100%%", {}, "100%"},
    {"%*d|", {4, 7}, "   7|"},
    {"%s", {'c'}, "c"},
  };
  for (const TCasFormat& c : LCas)
    EXPECT_EQ(Appliquer(c.Format, c.Arguments), c.Attendu) << c.Format;
}

TEST(Format, ErreursDeConversion)
{
  // Nothing is converted between kinds: %s refuses a number and %f an integer. %5:s points past
  // the last argument.
  const std::vector<TCasFormat> LCas = {
    {"%d", {"texte"}, nullptr}, {"%s", {12}, nullptr}, {"%f", {12}, nullptr},    {"%d %d", {1}, nullptr},
    {"%", {1}, nullptr},        {"%q", {1}, nullptr},  {"%5:s", {"a"}, nullptr},
  };
  for (const TCasFormat& c : LCas)
    EXPECT_THROW(Appliquer(c.Format, c.Arguments), EConvertError) << c.Format;
}

TEST(Format, ReglagesInvariants) { EXPECT_EQ(Format("%.2f", {1234.5}, FormatSettingsInvariants()), "1234.50"); }
