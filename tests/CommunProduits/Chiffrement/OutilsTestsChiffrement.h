#pragma once
// Small helpers of the security tests: hexadecimal literals of test vectors.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<uint8_t> Hexa(std::string_view ATexte)
{
  std::vector<uint8_t> LRes;
  int LHaut = -1;
  for (char c : ATexte) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (v < 0)
      continue;  // spaces between groups
    if (LHaut < 0)
      LHaut = v;
    else {
      LRes.push_back(static_cast<uint8_t>(LHaut << 4 | v));
      LHaut = -1;
    }
  }
  return LRes;
}

inline std::string EnHexa(const std::vector<uint8_t>& AOctets)
{
  static constexpr char CChiffres[] = "0123456789abcdef";
  std::string LRes;
  for (uint8_t o : AOctets) {
    LRes.push_back(CChiffres[o >> 4]);
    LRes.push_back(CChiffres[o & 15]);
  }
  return LRes;
}

inline std::vector<uint8_t> Octets(std::string_view ATexte)
{
  return {ATexte.begin(), ATexte.end()};
}
