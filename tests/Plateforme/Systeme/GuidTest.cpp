/*
 * Checks the reading, writing, memory layout, generation and ordering of TGUID. Letters are read
 * in either case and written as capitals, and reading back a written text gives the same value.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Plateforme/Systeme/Guid.h"

TEST(Guid, TexteStandardEtRelecture)
{
  constexpr TGUID LGuid = TGUID::Depuis("{9f05f894-1d75-4419-9290-49726a62faa8}");
  EXPECT_EQ(LGuid.D1, 0x9F05F894u);
  EXPECT_EQ(LGuid.D2, 0x1D75);
  EXPECT_EQ(LGuid.D3, 0x4419);
  // D4 holds the last two groups of the text together: 92 90, then the six bytes from 49 to A8.
  EXPECT_EQ(LGuid.D4[0], 0x92);
  EXPECT_EQ(LGuid.D4[7], 0xA8);
  EXPECT_EQ(LGuid.Texte(), "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(TGUID::Lire(LGuid.Texte()), LGuid);
  EXPECT_EQ(TGUID{}.Texte(), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, OctetsEnMemoireDansLOrdreDeWindows)
{
  // D1..D3 little-endian, then D4 as it stands: the binary forms of messages depend on it.
  TGUID LGuid = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  const uint8_t LAttendu[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_EQ(std::memcmp(&LGuid, LAttendu, 16), 0);
}

TEST(Guid, TextesRefuses)
{
  // Reading takes the exact form alone: a hyphen moved by one digit or a space after the closing
  // brace is enough for a refusal.
  for (const char* LTexte :
       {"", "{}", "9F05F894-1D75-4419-9290-49726A62FAA8", "{9F05F894-1D75-4419-9290-49726A62FAA8", "{9F05F894-1D75-4419-9290_49726A62FAA8}",
        "{9F05F894-1D75-4419-9290-49726A62FAAG}", "{9F05F8941-D75-4419-9290-49726A62FAA8}", "{9F05F894-1D75-4419-9290-49726A62FAA8} "})
    EXPECT_FALSE(TGUID::Lire(LTexte).has_value()) << LTexte;
}

TEST(Guid, NouveauxGuidsDistinctsDeVersion4)
{
  std::unordered_set<TGUID> LVus;
  for (int i = 0; i < 1000; ++i) {
    TGUID LGuid = TGUID::Nouveau();
    // The top four bits of D3 hold the version, and the top two bits of D4[0] are 10 for the
    // standard variant, hence 0x80 under the mask 0xC0.
    EXPECT_EQ(LGuid.D3 >> 12, 4);
    EXPECT_EQ(LGuid.D4[0] & 0xC0, 0x80);
    EXPECT_TRUE(LVus.insert(LGuid).second);
  }
}

TEST(Guid, OrdreDesOctets)
{
  TGUID A = TGUID::Depuis("{00000001-0000-0000-0000-000000000000}");
  TGUID B = TGUID::Depuis("{00000100-0000-0000-0000-000000000000}");
  // Bytewise order: D1 is little-endian, so 0x00000001 stores 01 first and sorts after 0x100.
  EXPECT_GT(Comparer(A, B), 0);
  EXPECT_EQ(Comparer(A, A), 0);
}
