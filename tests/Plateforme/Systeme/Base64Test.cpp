#include <gtest/gtest.h>

#include "Plateforme/Systeme/Base64.h"

namespace
{
std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }

TEST(Base64, EcritureDesVecteursDeLaNorme)
{
  struct
  {
    const char* Clair;
    const char* Code;
  } LCas[] = {
    {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : LCas) {
    std::vector<uint8_t> LOctets = Octets(c.Clair);
    EXPECT_EQ(Base64DepuisOctets(LOctets.data(), LOctets.size()), c.Code) << c.Clair;
    EXPECT_EQ(LireBase64(c.Code), LOctets) << c.Code;
    EXPECT_EQ(OctetsDepuisBase64Tolerant(c.Code), LOctets) << c.Code;
  }
}

TEST(Base64, AlphabetDUrlSansRemplissage)
{
  const uint8_t LOctets[] = {0xFB, 0xFF, 0xBF, 0x01};
  struct
  {
    size_t Taille;
    const char* Code;
  } LCas[] = {{0, ""}, {1, "-w"}, {3, "-_-_"}, {4, "-_-_AQ"}};
  for (const auto& c : LCas)
    EXPECT_EQ(Base64UrlDepuisOctets(LOctets, c.Taille), c.Code) << c.Taille;
}

TEST(Base64, LignesDeLongueurDonnee)
{
  std::vector<uint8_t> LOctets(100, 0xAB);
  std::string LTexte = Base64DepuisOctets(LOctets.data(), LOctets.size(), 76);
  EXPECT_EQ(LTexte.find("\r\n"), 76u);
  EXPECT_EQ(LTexte.size(), 136u + 2);
  EXPECT_EQ(LireBase64(LTexte), LOctets);
}

TEST(Base64, LaLectureStricteRefuseCeQuiNEstPasDuBase64)
{
  struct
  {
    const char* Texte;
    bool Lu;
  } LCas[] = {
    {"Zm9v YmFy\r\n", true},  // blanks between digits are skipped
    {"Zm9v!mFy", false},  // a character outside the alphabet
    {"Zm9vY", false},  // not a whole number of groups
    {"Zg=", false},  // a group cut by the end
    {"Z===", false},  // three padding signs
    {"Zg==Zm8=", false},  // data after a padded group
    {"Zg=a", false},  // a digit after padding
    {"Zh==", false},  // bits left over in the last group
    {"Zm9=", false},         {"Zm8=", true}, {"-_==", false},  // the URL alphabet is not this one
  };
  for (const auto& c : LCas)
    EXPECT_EQ(LireBase64(c.Texte).has_value(), c.Lu) << c.Texte;
  // the forgiving reading of the text formatter skips what it does not know
  EXPECT_EQ(OctetsDepuisBase64Tolerant("Zm9v!mFy"), OctetsDepuisBase64Tolerant("Zm9vmFy"));
}
TEST(Base64, LectureDeLAlphabetDUrl)
{
  struct
  {
    const char* Texte;
    std::optional<std::vector<uint8_t>> Octets;
  } LCas[] = {
    {"AQAB", std::vector<uint8_t>{0x01, 0x00, 0x01}},  // the usual RSA exponent
    {"-_-_AQ", std::vector<uint8_t>{0xFB, 0xFF, 0xBF, 0x01}},  // padding left out
    {"-_-_AQ==", std::vector<uint8_t>{0xFB, 0xFF, 0xBF, 0x01}},  // or given
    {"", std::vector<uint8_t>{}},
    {"-_-_A", std::nullopt},  // one digit cannot hold a byte
    {"+/+/", std::nullopt},  // the standard alphabet is not this one
    {"AQ AB", std::nullopt},  // nor are blanks
    {"AQ=", std::nullopt},  // padding, when given, completes the group
    {"AR", std::nullopt},  // bits left over
    {"AQ!B", std::nullopt},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(LireBase64Url(c.Texte), c.Octets) << c.Texte;
}
}  // namespace
