/*
 * Pins down the text functions on UTF-8 strings: conversion, repair of bad bytes, case mapping,
 * folding and reduction to ASCII. Counts and positions are in code points while sizes are in bytes
 * or UTF-16 units, so most samples mix characters of different lengths. The functions named after
 * the Windows API return false and set an error code when their flags or locale are refused.
 */
#include "Plateforme/Systeme/Unicode.h"

#include <gtest/gtest.h>

TEST(Unicode, ConversionsUtf16EtPointsDeCode)
{
  const std::string LTexte = "été \U0001F600 Œuvre";
  std::u16string LUtf16 = Utf8VersUtf16(LTexte);
  // Eleven code points, of which ten take one unit each and the emoji two: 10 + 2 = 12.
  EXPECT_EQ(LUtf16.size(), 12u);  // the emoji takes a surrogate pair
  EXPECT_EQ(Utf16VersUtf8(LUtf16), LTexte);
  EXPECT_EQ(NombreCaracteres(LTexte), 11u);
  EXPECT_EQ(Utf32VersUtf8(Utf8VersUtf32(LTexte)), LTexte);
  // Positions count from 0: the first "é" fills bytes 0 and 1, so character 1 starts at byte 2.
  EXPECT_EQ(OctetDuCaractere(LTexte, 1), 2u);
  // A position past the end gives the size of the text, not an error.
  EXPECT_EQ(OctetDuCaractere(LTexte, 100), LTexte.size());
}

TEST(Unicode, OctetsInvalidesRemplaces)
{
  struct
  {
    std::string Entree, Attendu;
    // Counted on the raw input, so a bad byte must count as the one replacement character it
    // becomes: "a", the bad byte and "b" make 3.
    size_t Nombre;
  } LCas[] = {
    {"a\xFF"
     "b",
     "a\uFFFD"
     "b",
     3},
    {"\xC3", "\uFFFD", 1},  // sequence cut short
    {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", 3},  // an encoded surrogate is no character
    {"\uFFFD", "\uFFFD", 1},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(NettoyerUtf8(c.Entree), c.Attendu) << c.Entree;
    EXPECT_EQ(NombreCaracteres(c.Entree), c.Nombre) << c.Entree;
    EXPECT_TRUE(EstUtf8Valide(NettoyerUtf8(c.Entree)));
  }
  EXPECT_FALSE(EstUtf8Valide("a\xFF"));
  // a lone surrogate of UTF-16 cannot be written in UTF-8
  EXPECT_EQ(Utf16VersUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}),
            "a\uFFFD"
            "b");
}

TEST(Unicode, CasseInvariante)
{
  // The dotted capital gives a plain "i" with no combining dot after it, and the dotless "ı" below
  // gives a plain "I".
  EXPECT_EQ(MinusculesInvariantes("ÉLÈVE İ"), "élève i");
  EXPECT_EQ(MajusculesInvariantes("élève ı"), "ÉLÈVE I");
  EXPECT_EQ(MinusculeCaractere(U'Ä'), U'ä');
  // The sample has no "I", whose lower case depends on the language, so the result holds under a
  // Turkish locale too.
  EXPECT_EQ(MinusculesLocaleUtilisateur("ÉCOLE"), "école");
}

TEST(Unicode, FoldStringW)
{
  struct
  {
    uint32_t Options;
    std::string Entree, Attendu;
  } LCas[] = {
    {MAP_COMPOSITE, "é", "e\u0301"},
    {MAP_PRECOMPOSED, "e\u0301", "é"},
    {MAP_EXPAND_LIGATURES, "Œuvre cœur Æ straße ﬁn", "OEuvre coeur AE strasse fin"},
    {MAP_FOLDDIGITS, "١٢٣", "123"},
    {MAP_FOLDCZONE, "ＡＢ", "AB"},
  };
  for (const auto& c : LCas) {
    std::string LRes;
    int LErreur;
    ASSERT_TRUE(FoldStringW(c.Options, c.Entree, LRes, LErreur)) << c.Entree;
    EXPECT_EQ(LRes, c.Attendu);
  }
  std::string LRes;
  int LErreur;
  // Composing and decomposing exclude each other, and so do ligatures with decomposing; no option
  // at all is refused as well.
  EXPECT_FALSE(FoldStringW(MAP_COMPOSITE | MAP_PRECOMPOSED, "a", LRes, LErreur));
  EXPECT_EQ(LErreur, ERROR_INVALID_FLAGS);
  EXPECT_FALSE(FoldStringW(MAP_EXPAND_LIGATURES | MAP_COMPOSITE, "a", LRes, LErreur));
  EXPECT_FALSE(FoldStringW(0, "a", LRes, LErreur));
}

TEST(Unicode, LCMapStringW)
{
  std::string LRes;
  int LErreur;
  ASSERT_TRUE(LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, "ÉCOLE İ", LRes, LErreur));
  EXPECT_EQ(LRes, "école i");
  ASSERT_TRUE(LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, "école", LRes, LErreur));
  EXPECT_EQ(LRes, "ÉCOLE");
  EXPECT_FALSE(LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE | LCMAP_UPPERCASE, "a", LRes, LErreur));
  // The flag alone is accepted above, so it is the locale that is refused here.
  EXPECT_FALSE(LCMapStringW(0x040C, LCMAP_LOWERCASE, "a", LRes, LErreur));
}

// The result is a single character, with 0 when there is none. "ß" therefore gives 0, although
// MAP_EXPAND_LIGATURES turns it into "ss" above.
TEST(Unicode, CaractereAsciiApproche)
{
  struct
  {
    char32_t Entree, Attendu;
  } LCas[] = {
    {U'a', U'a'},   {U'é', U'e'},  {U'Ç', U'C'}, {U'ǖ', U'u'}, {U'ø', U'o'}, {U'Ł', U'L'}, {U'đ', U'd'},
    {0x00A0, U' '}, {U'’', U'\''}, {U'–', U'-'}, {U'€', 0},    {U'中', 0},   {U'ß', 0},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(CaractereAsciiApproche(c.Entree), c.Attendu) << static_cast<uint32_t>(c.Entree);
}
