/*
 * Checks the conversions between bytes and hexadecimal text in both directions. One table drives
 * two readers, a strict one that takes digits alone and one that also allows blanks, and each
 * entry says which of them accepts it.
 */
#include "Plateforme/Systeme/Hexadecimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Hexadecimal, LecturesStrictesEtAvecBlancs)
{
  struct TCas
  {
    const char* Texte;
    bool Strict;  // accepted by DepuisHexadecimal
    bool AvecBlancs;  // accepted by DepuisHexadecimalEspace
    std::vector<uint8_t> Octets;
  };
  const TCas LCas[] = {
    {"", true, true, {}},
    {"00aBFf", true, true, {0x00, 0xAB, 0xFF}},
    {"00 ab\tff\r\n", false, true, {0x00, 0xAB, 0xFF}},
    {"0 0", false, true, {0x00}},  // a byte's two digits may be apart
    {"abc", false, false, {}},  // odd count of digits
    {"ab c", false, false, {}},
    {"0x12", false, false, {}},
    {"+1", false, false, {}},
    {"1g", false, false, {}},
  };
  for (const TCas& C : LCas) {
    std::vector<uint8_t> LStrict, LBlancs;
    EXPECT_EQ(DepuisHexadecimal(C.Texte, LStrict), C.Strict) << C.Texte;
    EXPECT_EQ(DepuisHexadecimalEspace(C.Texte, LBlancs), C.AvecBlancs) << C.Texte;
    // Bytes are compared only after an accepted reading; what a refused one leaves in the vector
    // is not laid down here.
    if (C.Strict) {
      EXPECT_EQ(LStrict, C.Octets) << C.Texte;
    }
    if (C.AvecBlancs) {
      EXPECT_EQ(LBlancs, C.Octets) << C.Texte;
    }
  }
}

TEST(Hexadecimal, EcrituresSelonLaCasse)
{
  const std::vector<uint8_t> LOctets{0x0A, 0xBC, 0xDE, 0xF0};
  EXPECT_EQ(EnHexadecimal(LOctets, true), "0ABCDEF0");
  EXPECT_EQ(EnHexadecimal(LOctets, false), "0abcdef0");
  std::string LTexte = "%";
  // Appends to the text already there: one byte from offset 1, 0xBC, follows the percent sign.
  AjouterHexadecimal(LTexte, LOctets.data() + 1, 1, true);
  EXPECT_EQ(LTexte, "%BC");
  // Checked at compile time, so these functions must stay constexpr; a character that is no digit
  // gives -1.
  static_assert(ValeurChiffreHexadecimal('f') == 15 && ValeurChiffreHexadecimal('G') == -1);
  static_assert(ChiffreHexadecimal(11, false) == 'b' && ChiffreHexadecimal(11, true) == 'B');
}
