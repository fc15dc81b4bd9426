#pragma once
// The 16-byte GUID of interfaces, classes and peers, laid out as the wire formats expect
// (D1, D2, D3 little-endian on x86-64, then the 8 bytes of D4).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Plateforme/Systeme/Hexadecimal.h"

struct TGUID
{
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  uint8_t D4[8] = {};

  // Reads the braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (either case);
  // nothing when the text is not exactly that form.
  static constexpr std::optional<TGUID> Lire(std::string_view ATexte);
  // Same, for literals known at compile time: a malformed literal fails to compile.
  static consteval TGUID Depuis(std::string_view ATexte)
  {
    auto LGuid = Lire(ATexte);
    if (!LGuid)
      throw "GUID mal formé";  // not a constant expression: compile-time error
    return *LGuid;
  }
  // A new random GUID (version 4) drawn from the system's random source.
  static TGUID Nouveau();

  // The standard text form: braces, upper-case hexadecimal digits, groups of 8-4-4-4-12.
  std::string Texte() const;
  constexpr bool EstNul() const { return *this == TGUID{}; }

  friend constexpr bool operator==(const TGUID& A, const TGUID& B)
  {
    if (A.D1 != B.D1 || A.D2 != B.D2 || A.D3 != B.D3)
      return false;
    for (int i = 0; i < 8; ++i)
      if (A.D4[i] != B.D4[i])
        return false;
    return true;
  }
  // Order of the 16 bytes as stored in memory.
  friend int Comparer(const TGUID& A, const TGUID& B) { return std::memcmp(&A, &B, sizeof(TGUID)); }
  friend bool operator<(const TGUID& A, const TGUID& B) { return Comparer(A, B) < 0; }
};
static_assert(sizeof(TGUID) == 16);

struct THachageGuid
{
  size_t operator()(const TGUID& AGuid) const noexcept
  {
    uint64_t LA, LB;
    std::memcpy(&LA, &AGuid, 8);
    std::memcpy(&LB, reinterpret_cast<const char*>(&AGuid) + 8, 8);
    return static_cast<size_t>(LA * 0x9E3779B97F4A7C15ull ^ (LB + 0x632BE59BD9B4E019ull + (LA << 6) + (LA >> 2)));
  }
};

template <>
struct std::hash<TGUID> : THachageGuid
{};

constexpr std::optional<TGUID> TGUID::Lire(std::string_view ATexte)
{
  if (ATexte.size() != 38 || ATexte[0] != '{' || ATexte[37] != '}' || ATexte[9] != '-' || ATexte[14] != '-' || ATexte[19] != '-' ||
      ATexte[24] != '-')
    return std::nullopt;
  // Positions of the 32 digits in the text.
  uint8_t LOctets[16] = {};
  int LRang = 0;
  for (size_t i = 1; i < 37; ++i) {
    if (i == 9 || i == 14 || i == 19 || i == 24)
      continue;
    int v = ValeurChiffreHexadecimal(ATexte[i]);
    if (v < 0)
      return std::nullopt;
    LOctets[LRang / 2] = static_cast<uint8_t>(LOctets[LRang / 2] * 16 + v);
    ++LRang;
  }
  TGUID LGuid;
  LGuid.D1 = (uint32_t(LOctets[0]) << 24) | (uint32_t(LOctets[1]) << 16) | (uint32_t(LOctets[2]) << 8) | LOctets[3];
  LGuid.D2 = static_cast<uint16_t>((LOctets[4] << 8) | LOctets[5]);
  LGuid.D3 = static_cast<uint16_t>((LOctets[6] << 8) | LOctets[7]);
  for (int i = 0; i < 8; ++i)
    LGuid.D4[i] = LOctets[8 + i];
  return LGuid;
}
