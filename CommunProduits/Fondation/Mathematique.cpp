/*
 * Rounds doubles to 32-bit integers, computes CRC-16 and CRC-32 checksums and counts set bits. The
 * CRC-16 reads a table built at compile time, while the CRC-32 functions rely on zlib. The text
 * checksum first turns its UTF-8 input into UTF-16LE bytes. No function here keeps state between
 * calls.
 */
#include "CommunProduits/Fondation/Mathematique.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include <zlib.h>

namespace
{
constexpr double Tolerance = 1e-12;

constexpr std::array<uint16_t, 256> TableCrc16()
{
  std::array<uint16_t, 256> LTable{};
  for (uint32_t I = 0; I < 256; ++I) {
    uint16_t LCrc = static_cast<uint16_t>(I);
    for (int J = 0; J < 8; ++J)
      LCrc = (LCrc & 1) ? static_cast<uint16_t>((LCrc >> 1) ^ 0xA001) : static_cast<uint16_t>(LCrc >> 1);
    LTable[I] = LCrc;
  }
  return LTable;
}
constexpr std::array<uint16_t, 256> GTableCrc16 = TableCrc16();

// zlib takes a null buffer as a request for its initial value and answers 0 whatever the CRC
// given; an empty vector's data() is null, so an empty run must leave the CRC as it is here.
uint32_t ContinuerCrc32(uint32_t ACrc, const std::vector<uint8_t>& AOctets)
{
  if (AOctets.empty())
    return ACrc;
  return static_cast<uint32_t>(crc32_z(ACrc, AOctets.data(), AOctets.size()));
}

// UTF-16LE bytes of a UTF-8 text; invalid sequences give U+FFFD.
std::vector<uint8_t> OctetsUtf16(const std::string& ATexte)
{
  std::vector<uint8_t> LOctets;
  // Two bytes per input byte are enough: four UTF-8 bytes give at most two units, and a rejected
  // byte gives one.
  LOctets.reserve(ATexte.size() * 2);
  const auto Ajouter = [&](uint32_t AUnite) {
    LOctets.push_back(static_cast<uint8_t>(AUnite));
    LOctets.push_back(static_cast<uint8_t>(AUnite >> 8));
  };
  size_t I = 0;
  while (I < ATexte.size()) {
    const uint8_t C = static_cast<uint8_t>(ATexte[I]);
    uint32_t LPoint = 0xFFFD;
    size_t LLongueur = 1;
    if (C < 0x80)
      LPoint = C;
    else if ((C & 0xE0) == 0xC0) {
      LLongueur = 2;
      LPoint = C & 0x1F;
    } else if ((C & 0xF0) == 0xE0) {
      LLongueur = 3;
      LPoint = C & 0x0F;
    } else if ((C & 0xF8) == 0xF0) {
      LLongueur = 4;
      LPoint = C & 0x07;
    } else
      LLongueur = 0;
    // The length is checked before any continuation byte is read, so a sequence cut off by the end
    // of the text is rejected.
    bool LValide = LLongueur > 0 && I + LLongueur <= ATexte.size();
    // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
    for (size_t J = 1; LValide && J < LLongueur; ++J) {
      const uint8_t S = static_cast<uint8_t>(ATexte[I + J]);
      if ((S & 0xC0) != 0x80)
        LValide = false;
      else
        LPoint = (LPoint << 6) | (S & 0x3F);
    }
    // Only the lead byte is skipped, and decoding resumes at the next one: a final E2 82 gives two
    // U+FFFD.
    if (!LValide) {
      LPoint = 0xFFFD;
      LLongueur = 1;
    }
    // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, hence D83D then DE00.
    if (LPoint >= 0x10000) {
      LPoint -= 0x10000;
      Ajouter(0xD800 + (LPoint >> 10));
      Ajouter(0xDC00 + (LPoint & 0x3FF));
    } else
      Ajouter(LPoint);
    I += LLongueur;
  }
  return LOctets;
}
}  // namespace

int32_t TMethodesMathematique::DoubleEnEntier(double AValeur, TRoundingMode AMode)
{
  // Infinities stop at these two tests; NaN fails both comparisons and reaches its own test.
  if (AValeur > 2147483647.0)
    return 2147483647;
  if (AValeur < -2147483647.0)
    return -2147483647;
  if (std::isnan(AValeur))
    return 0;
  double LValeur;
  // The tolerance absorbs binary noise near an integer: 2.9999999999999 gives 3 with rmDown, and
  // 3.0000000000001 gives 3 with rmUp.
  switch (AMode) {
    case rmDown: LValeur = std::floor(AValeur + Tolerance); break;
    case rmUp: LValeur = std::ceil(AValeur - Tolerance); break;
    case rmTruncate: LValeur = std::trunc(AValeur + (AValeur > 0 ? Tolerance : AValeur < 0 ? -Tolerance : 0)); break;
    default: LValeur = std::floor(AValeur + 0.5 + Tolerance); break;
  }
  return static_cast<int32_t>(std::clamp(LValeur, -2147483647.0, 2147483647.0));
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, uint32_t ATaille)
{
  const auto* LOctets = static_cast<const uint8_t*>(ABuffer);
  uint16_t LCrc = 0;
  for (uint32_t I = 0; I < ATaille; ++I)
    LCrc = static_cast<uint16_t>((LCrc >> 8) ^ GTableCrc16[(LCrc ^ LOctets[I]) & 0xFF]);
  return LCrc;
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, int32_t ATaille, uint32_t ACrcInitial)
{
  // A negative size would become a huge unsigned length in the cast below.
  if (ATaille <= 0)
    return ACrcInitial;
  return static_cast<uint32_t>(crc32(ACrcInitial, static_cast<const Bytef*>(ABuffer), static_cast<uInt>(ATaille)));
}

uint32_t TMethodesMathematique::Crc32(const std::vector<uint8_t>& ADonnees, uint32_t ACrcInitial)
{
  return ContinuerCrc32(ACrcInitial, ADonnees);
}

uint32_t TMethodesMathematique::Crc32_Old(const std::string& AChaine)
{
  const std::vector<uint8_t> LOctets = OctetsUtf16(AChaine);
  // zlib inverts the CRC on entry and on exit, so all ones starts its register at 0 and the
  // complement undoes the final inversion. An empty text gives 0.
  return ~ContinuerCrc32(0xFFFFFFFFu, LOctets);
}

// Adds up the bits set in each byte: 0x05 and 0x80 give 3.
int32_t TMethodesMathematique::CompterElements(const void* AEnsemble, int32_t ATaille)
{
  const auto* LOctets = static_cast<const uint8_t*>(AEnsemble);
  int32_t LCompte = 0;
  for (int32_t I = 0; I < ATaille; ++I)
    LCompte += std::popcount(LOctets[I]);
  return LCompte;
}
