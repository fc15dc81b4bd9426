/*
 * Tests IP addresses held as lists of octets, four for IPv4 and sixteen for IPv6: reading and
 * writing their text, comparing and incrementing them, and building blocks and ranges from them.
 * The later tests rest on the earlier operations, as ranges are merged and cut into blocks, and
 * blocks are compared through their text. Most tests run a table of cases and print the input on
 * failure. The edges covered are the last address of a family, the mixing of families, empty input
 * and suffixes out of bounds.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/AdresseIp.h"

namespace
{
// Throws EConvertError on a malformed text and gives an empty list for an empty one, which the
// multicast test uses to pass an address without octets.
TOctetsIp Ip(const char* ATexte) { return TexteVersAdresseIP(ATexte); }

std::vector<std::string> Textes(const std::vector<TypeBlocIp>& ABlocs)
{
  std::vector<std::string> LTextes;
  for (const TypeBlocIp& LBloc : ABlocs)
    LTextes.push_back(BlocIpVersTexte(LBloc));
  return LTextes;
}

// Create brings each address back to the start of its block and throws if the suffix does not suit
// the family.
std::vector<TypeBlocIp> Blocs(std::initializer_list<std::pair<const char*, int>> ABlocs)
{
  std::vector<TypeBlocIp> LBlocs;
  for (auto [LAdresse, LBits] : ABlocs)
    LBlocs.push_back(TypeBlocIp::Create(Ip(LAdresse), LBits));
  return LBlocs;
}
}  // namespace

TEST(AdresseIp, TextesAcceptesEtRefuses)
{
  // An empty text is valid and gives no octets. IPv4 groups accept leading blanks, a plus sign and
  // leading zeros, with 010 read as ten and not as octal, but nothing may follow the last digit.
  // In IPv6, "::" must stand for at least two groups: "1:2:3:4::7:8" writes six and leaves two,
  // whereas "1:2:3:4:5::7:8" writes seven and is refused. Neither the mixed IPv4 form nor a zone
  // suffix is read.
  struct
  {
    const char* Texte;
    bool Valide;
    TOctetsIp Octets;
  } LCas[] = {
    {"1.2.3.4", true, {1, 2, 3, 4}},
    {"255.255.255.255", true, {255, 255, 255, 255}},
    // The integer reading of each group: blanks, sign and hexadecimal prefixes.
    {" 1.+2.0x10.$ff", true, {1, 2, 16, 255}},
    {"010.001.000.255", true, {10, 1, 0, 255}},
    {"", true, {}},
    {"256.1.1.1", false, {}},
    {"1.2.3", false, {}},
    {"1.2.3.4.", false, {}},
    {"1.2.3.4 ", false, {}},
    {"-1.2.3.4", false, {}},
    {"::1", true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"::", true, TOctetsIp(16, 0)},
    {"1::", true, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"FE80::aB:1", true, {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xab, 0, 1}},
    {"1:2:3:4:5:6:7:8", true, {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}},
    {"1:2:3:4:5:6:7::8", false, {}},
    {"1:2:3:4:5:6::7:8", false, {}},
    {"1:2:3:4:5::7:8", false, {}},
    {"1:2:3:4::7:8", true, {0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 0, 0, 7, 0, 8}},
    {"1::2::3", false, {}},
    {"1:2:3:4:5:6:7", false, {}},
    {"1:2:3:4:5:6:7:8:9", false, {}},
    {"12345::", false, {}},
    {"::1:", false, {}},
    {":1::", false, {}},
    {"::g", false, {}},
    {"::ffff:1.2.3.4", false, {}},
    {"fe80::1%2", false, {}},
  };
  for (const auto& C : LCas) {
    // Starts with a stray octet so that a success which failed to replace the output would show,
    // above all for the empty text. After a refusal the content is not checked.
    TOctetsIp LOctets{9};
    EXPECT_EQ(EssayerTexteVersAdresseIP(C.Texte, LOctets), C.Valide) << C.Texte;
    if (C.Valide) {
      EXPECT_EQ(LOctets, C.Octets) << C.Texte;
    }
  }
  try {
    TexteVersAdresseIP("1.2.3");
    // Reached if no exception came; without it the test would pass silently.
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message, "\"1.2.3\" n'est pas une adresse IP valide.");
  }
}

TEST(AdresseIp, TextesEcrits)
{
  // Format 0 pads groups to four digits, 1 drops the leading zeros, and 2 also shortens a run of
  // zero groups; 7 behaves like 2. The longest run is shortened, and the first one on a tie:
  // "2001:db8:0:0:1:0:0:1" has two runs of two and loses the first, while "2001:db8:0:1:0:0:0:1"
  // loses its run of three.
  struct
  {
    const char* Source;
    int Format;
    const char* Texte;
  } LCas[] = {
    {"10.0.0.1", 2, "10.0.0.1"},
    {"::1", 2, "::1"},
    {"::", 2, "::"},
    {"::1", 1, "0:0:0:0:0:0:0:1"},
    {"::1", 0, "0000:0000:0000:0000:0000:0000:0000:0001"},
    {"2001:db8:0:0:1:0:0:1", 2, "2001:db8::1:0:0:1"},
    {"2001:db8:0:1:0:0:0:1", 2, "2001:db8:0:1::1"},
    // A single zero group is never written "::".
    {"1:0:2:3:4:5:6:7", 2, "1:0:2:3:4:5:6:7"},
    {"1:2:3:4:5:6:0:0", 2, "1:2:3:4:5:6::"},
    {"FE80::AB", 7, "fe80::ab"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(AdresseIPVersTexte(Ip(C.Source), C.Format), C.Texte) << C.Source << " " << C.Format;
  // Mirrors the reading of an empty text. A length other than 0, 4 or 16, such as the three octets
  // below, has no written form and throws.
  EXPECT_EQ(AdresseIPVersTexte({}), "");
  EXPECT_THROW(AdresseIPVersTexte({1, 2, 3}), Exception);
  EXPECT_THROW(VerifierOctetsIPv4(TOctetsIp(16)), Exception);
  EXPECT_THROW(VerifierOctetsIPv6(TOctetsIp(4)), Exception);
  EXPECT_NO_THROW(VerifierOctetsIPv6(TOctetsIp(16)));
}

TEST(AdresseIp, ComparaisonEtIncrement)
{
  EXPECT_EQ(ComparerAdresses(Ip("1.2.3.4"), Ip("1.2.3.4")), 0);
  EXPECT_EQ(ComparerAdresses(Ip("1.2.3.4"), Ip("1.2.3.5")), -1);
  // Octets compare as unsigned values; as signed bytes, 200 would be -56 and come before 10.
  EXPECT_EQ(ComparerAdresses(Ip("200.0.0.0"), Ip("10.0.0.0")), 1);
  // With different lengths the result is the difference in length, 4 - 16 = -12, whatever the
  // octets. Callers should therefore test the sign and not look for -1.
  EXPECT_EQ(ComparerAdresses(Ip("255.0.0.0"), Ip("::")), -12);
  TOctetsIp LSuivante;
  ASSERT_TRUE(Incrementer(Ip("10.0.0.255"), LSuivante));
  EXPECT_EQ(LSuivante, Ip("10.0.1.0"));
  // The last address has no successor. The call then returns false and must leave the output as it
  // was, hence the marker value 7.
  LSuivante = {7};
  EXPECT_FALSE(Incrementer(Ip("255.255.255.255"), LSuivante));
  EXPECT_EQ(LSuivante, TOctetsIp{7});
}

TEST(AdresseIp, EntiersLusCommeLeSysteme)
{
  // Leading blanks and one sign are accepted, trailing characters are not. Decimal text must fit a
  // signed 32-bit integer, but hexadecimal text is taken as a 32-bit pattern: $FFFFFFFF gives -1,
  // and $100000000 needs a 33rd bit and is refused.
  struct
  {
    const char* Texte;
    bool Valide;
    int32_t Valeur;
  } LCas[] = {
    {"12", true, 12},
    {"  -7", true, -7},
    {"+0", true, 0},
    {"$1F", true, 31},
    {"0x1f", true, 31},
    {"X10", true, 16},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, INT32_MIN},
    {"2147483648", false, 0},
    {"$FFFFFFFF", true, -1},
    {"$100000000", false, 0},
    {"", false, 0},
    {" ", false, 0},
    {"0x", false, 0},
    {"1 ", false, 0},
    {"1a", false, 0},
    {"--1", false, 0},
  };
  for (const auto& C : LCas) {
    int32_t LValeur = 0;
    EXPECT_EQ(TryStrToInt(C.Texte, LValeur), C.Valide) << C.Texte;
    if (C.Valide) {
      EXPECT_EQ(LValeur, C.Valeur) << C.Texte;
    }
  }
}

TEST(AdresseIp, Blocs)
{
  // Create clears the bits after the suffix for the start and sets them for the end, so the 77
  // given here disappears from the block.
  TypeBlocIp LBloc = TypeBlocIp::Create(Ip("192.168.1.77"), 24);
  EXPECT_EQ(LBloc.Plage.Debut, Ip("192.168.1.0"));
  EXPECT_EQ(LBloc.Plage.Fin, Ip("192.168.1.255"));
  EXPECT_EQ(BlocIpVersTexte(LBloc), "192.168.1.0/24");
  EXPECT_TRUE(LBloc.Contient(Ip("192.168.1.1")));
  EXPECT_FALSE(LBloc.Contient(Ip("192.168.2.1")));
  // An address of the other family is simply outside the block; no exception is raised.
  EXPECT_FALSE(LBloc.Contient(Ip("::1")));

  // The suffix falls inside the second octet: 12 bits keep 10 and the upper four bits of 1, which
  // are zero. The lower four bits then run from 0 to 15.
  TypeBlocIp LMilieu = TypeBlocIp::Create(Ip("10.1.2.3"), 12);
  EXPECT_EQ(LMilieu.Plage.Debut, Ip("10.0.0.0"));
  EXPECT_EQ(LMilieu.Plage.Fin, Ip("10.15.255.255"));
  // The two extremes: no fixed bit covers the whole family, and 32 fixed bits leave a single
  // address.
  EXPECT_TRUE(TypeBlocIp::Create(Ip("1.2.3.4"), 0).Contient(Ip("200.1.1.1")));
  EXPECT_EQ(TypeBlocIp::Create(Ip("1.2.3.4"), 32).Plage, TypePlageIp::Create(Ip("1.2.3.4"), Ip("1.2.3.4")));
  EXPECT_EQ(BlocIpVersTexte(TypeBlocIp::Create(Ip("fe80::1"), 10)), "fe80::/10");
  EXPECT_TRUE(TypeBlocIp::Create(Ip("ff00::"), 8).Contient(Ip("ff02::1")));

  try {
    TypeBlocIp::Create(Ip("192.168.1.77"), 33);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Le suffixe /33 est hors bornes, sa valeur doit être comprise entre 0 et 32.");
  }
  // The upper bound follows the length of the address: 33 is too much for four octets, while 128
  // is accepted for sixteen.
  EXPECT_THROW(TypeBlocIp::Create(Ip("::1"), -1), Exception);
  EXPECT_NO_THROW(TypeBlocIp::Create(Ip("::1"), 128));
}

TEST(AdresseIp, NombreBitsMasque)
{
  struct
  {
    const char* Masque;
    int Bits;
  } LCas[] = {
    {"0.0.0.0", 0},  {"255.0.0.0", 8}, {"255.255.255.0", 24}, {"255.255.255.255", 32}, {"255.255.240.0", 20}, {"ffff:ffff:ffff:ffff::", 64},
    {"0.0.0.1", 32},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(NombreBitsMasque(Ip(C.Masque)), C.Bits) << C.Masque;
}

TEST(AdresseIp, FusionDePlages)
{
  struct
  {
    const char* Debut;
    const char* Fin;
    const char* AutreDebut;
    const char* AutreFin;
    bool Resultat;
    const char* NouvelleFin;
  } LCas[] = {
    {"10.0.0.0", "10.0.0.9", "10.0.0.2", "10.0.0.5", true, "10.0.0.9"},  // inside
    {"10.0.0.0", "10.0.0.9", "10.0.0.5", "10.0.0.20", true, "10.0.0.20"},  // overlapping
    {"10.0.0.0", "10.0.0.9", "10.0.0.10", "10.0.0.20", true, "10.0.0.20"},  // touching
    {"10.0.0.0", "10.0.0.9", "10.0.0.11", "10.0.0.20", false, "10.0.0.9"},  // apart
    {"10.0.0.0", "255.255.255.255", "255.255.255.255", "255.255.255.255", true, "255.255.255.255"},
    {"10.0.0.0", "10.0.0.9", "::", "::1", false, "10.0.0.9"},
  };
  for (const auto& C : LCas) {
    TypePlageIp LPlage = TypePlageIp::Create(Ip(C.Debut), Ip(C.Fin));
    // Fusionner widens the range in place and reports whether it did. On false both ends must be
    // unchanged, which the next two checks verify.
    EXPECT_EQ(LPlage.Fusionner(TypePlageIp::Create(Ip(C.AutreDebut), Ip(C.AutreFin))), C.Resultat) << C.AutreDebut;
    EXPECT_EQ(LPlage.Debut, Ip(C.Debut));
    EXPECT_EQ(LPlage.Fin, Ip(C.NouvelleFin)) << C.AutreDebut;
  }
  // A range starting earlier keeps its first addresses in the union.
  TypePlageIp LPlage = TypePlageIp::Create(Ip("10.0.0.5"), Ip("10.0.0.9"));
  EXPECT_TRUE(LPlage.Fusionner(TypePlageIp::Create(Ip("10.0.0.1"), Ip("10.0.0.6"))));
  EXPECT_EQ(LPlage, TypePlageIp::Create(Ip("10.0.0.1"), Ip("10.0.0.9")));
  EXPECT_FALSE(LPlage.Fusionner(TypePlageIp::Create(Ip("9.0.0.0"), Ip("9.0.0.1"))));
}

TEST(AdresseIp, PlageVersBlocs)
{
  using TListe = std::vector<std::string>;
  struct
  {
    const char* Debut;
    const char* Fin;
    TListe Blocs;
  } LCas[] = {
    {"10.0.0.1", "10.0.0.6", {"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/31", "10.0.0.6/32"}},
    {"0.0.0.0", "255.255.255.255", {"0.0.0.0/0"}},
    {"10.0.0.0", "10.0.0.255", {"10.0.0.0/24"}},
    {"10.0.0.7", "10.0.0.7", {"10.0.0.7/32"}},
    {"192.168.0.0", "192.168.3.255", {"192.168.0.0/22"}},
    {"192.168.0.255", "192.168.2.0", {"192.168.0.255/32", "192.168.1.0/24", "192.168.2.0/32"}},
    {"255.255.255.254", "255.255.255.255", {"255.255.255.254/31"}},
    {"128.0.0.0", "255.255.255.255", {"128.0.0.0/1"}},
    {"0.0.0.1",
     "255.255.255.255",
     {"0.0.0.1/32", "0.0.0.2/31", "0.0.0.4/30", "0.0.0.8/29", "0.0.0.16/28", "0.0.0.32/27", "0.0.0.64/26", "0.0.0.128/25",
      "0.0.1.0/24", "0.0.2.0/23", "0.0.4.0/22", "0.0.8.0/21", "0.0.16.0/20", "0.0.32.0/19", "0.0.64.0/18", "0.0.128.0/17",
      "0.1.0.0/16", "0.2.0.0/15", "0.4.0.0/14", "0.8.0.0/13", "0.16.0.0/12", "0.32.0.0/11", "0.64.0.0/10", "0.128.0.0/9",
      "1.0.0.0/8",  "2.0.0.0/7",  "4.0.0.0/6",  "8.0.0.0/5",  "16.0.0.0/4",  "32.0.0.0/3",  "64.0.0.0/2",  "128.0.0.0/1"}},
    {"2001:db8::", "2001:db8::ffff", {"2001:db8::/112"}},
    {"::1", "::3", {"::1/128", "::2/127"}},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(Textes(PlageVersBlocs(TypePlageIp::Create(Ip(C.Debut), Ip(C.Fin)))), C.Blocs) << C.Debut;

  try {
    // A range whose end comes before its start is refused rather than giving an empty list; ends
    // of different families also throw.
    PlageVersBlocs(TypePlageIp::Create(Ip("10.0.0.6"), Ip("10.0.0.1")));
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Plage d'adresses IP vide.");
  }
  EXPECT_THROW(PlageVersBlocs(TypePlageIp::Create(Ip("10.0.0.6"), Ip("::1"))), Exception);
}

TEST(AdresseIp, PlageVersBlocsCouvreExactement)
{
  // Every range of a small window: the blocks are aligned, contiguous, and cover the range.
  for (int LDebut = 0; LDebut < 40; ++LDebut)
    for (int LFin = LDebut; LFin < 40; ++LFin) {
      // Holds the address where the next block must begin, so a gap or an overlap fails at once.
      TOctetsIp LAttendu{10, 0, 0, static_cast<uint8_t>(LDebut)};
      for (const TypeBlocIp& LBloc : PlageVersBlocs(TypePlageIp::Create(LAttendu, {10, 0, 0, static_cast<uint8_t>(LFin)}))) {
        ASSERT_EQ(LBloc.Plage.Debut, LAttendu);
        // Rebuilding the block from its own start gives back the same block only if that start is
        // aligned on its suffix.
        ASSERT_EQ(TypeBlocIp::Create(LBloc.Plage.Debut, LBloc.NombreBits), LBloc);
        Incrementer(LBloc.Plage.Fin, LAttendu);
      }
      // After the last block the expected start is one past the range: for 1 to 6 it must be 7.
      // The window stays far below 255, so the last octet does not carry.
      ASSERT_EQ(LAttendu[3], LFin + 1);
    }
}

TEST(AdresseIp, FusionnerBlocs)
{
  using TListe = std::vector<std::string>;
  struct
  {
    std::vector<TypeBlocIp> Liste1, Liste2;
    TListe Resultat;
  } LCas[] = {
    {Blocs({{"10.0.0.0", 25}}), Blocs({{"10.0.0.128", 25}}), {"10.0.0.0/24"}},
    {Blocs({{"10.0.0.128", 25}}), Blocs({{"10.0.0.0", 25}}), {"10.0.0.0/24"}},
    {Blocs({{"10.0.0.0", 24}}), Blocs({{"10.0.0.64", 26}}), {"10.0.0.0/24"}},
    {Blocs({{"10.0.0.0", 24}}), Blocs({{"10.0.2.0", 24}}), {"10.0.0.0/24", "10.0.2.0/24"}},
    {Blocs({{"10.0.0.0", 24}, {"10.0.2.0", 24}}), Blocs({{"10.0.1.0", 24}}), {"10.0.0.0/23", "10.0.2.0/24"}},
    {Blocs({{"10.0.0.0", 24}, {"10.0.2.0", 23}}), Blocs({{"10.0.1.0", 24}}), {"10.0.0.0/22"}},
    {Blocs({{"10.0.0.0", 32}}), Blocs({{"10.0.0.0", 32}}), {"10.0.0.0/32"}},
    // A block touching the run from before, in the same list, joins it.
    {Blocs({{"10.0.0.0", 24}, {"10.0.1.0", 24}}), Blocs({{"10.0.2.0", 24}}), {"10.0.0.0/23", "10.0.2.0/24"}},
    {Blocs({{"10.0.0.0", 24}, {"10.0.1.0", 24}}), Blocs({{"10.0.2.0", 23}}), {"10.0.0.0/22"}},
    {Blocs({}), Blocs({{"1.2.3.4", 32}}), {"1.2.3.4/32"}},
    {Blocs({{"1.0.0.0", 8}, {"3.0.0.0", 8}}), Blocs({}), {"1.0.0.0/8", "3.0.0.0/8"}},
    {Blocs({{"10.0.0.1", 32}}), Blocs({{"10.0.0.2", 31}, {"10.0.0.4", 31}}), {"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/31"}},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(Textes(FusionnerBlocs(C.Liste1, C.Liste2)), C.Resultat) << (C.Resultat.empty() ? "" : C.Resultat[0]);
}

TEST(AdresseIp, GroupesMulticast)
{
  // An address of the wrong family, or one without octets, gets this same range message and not an
  // error about its length.
  const std::string LHorsIPv4 = "L'adresse du groupe multicast doit être dans la plage d'adresses IP 224.0.0.0 - 239.255.255.255.";
  const std::string LHorsIPv6 =
    "L'adresse du groupe multicast doit être dans la plage d'adresses IP ff00:: - ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff.";
  struct
  {
    const char* Adresse;
    bool IPv6;
    std::string Message;  // empty: accepted
  } LCas[] = {
    {"224.0.0.1", false, ""},
    {"239.255.255.250", false, ""},
    {"224.0.0.0", false, ""},
    {"223.255.255.255", false, LHorsIPv4},
    {"240.0.0.0", false, LHorsIPv4},
    {"ff02::1", false, LHorsIPv4},  // 16 bytes to the IPv4 check
    {"", false, LHorsIPv4},
    {"ff0e:0000:0000:0000:0000:0000:0000:0001", true, ""},
    {"ff00::", true, ""},
    {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true, ""},
    {"fe80::1", true, LHorsIPv6},
    {"239.1.2.3", true, LHorsIPv6},
    {"", true, LHorsIPv6},
  };
  for (const auto& C : LCas) {
    // Stays empty when nothing is thrown, so one comparison covers both accepted and refused
    // addresses.
    std::string LMessage;
    try {
      if (C.IPv6)
        VerifierAdresseMulticastIPv6(Ip(C.Adresse));
      else
        VerifierAdresseMulticastIPv4(Ip(C.Adresse));
    } catch (const Exception& E) {
      LMessage = E.Message;
    }
    EXPECT_EQ(LMessage, C.Message) << C.Adresse << (C.IPv6 ? " (IPv6)" : " (IPv4)");
  }
}
