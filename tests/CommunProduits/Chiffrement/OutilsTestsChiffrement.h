#pragma once
// Small helpers of the security tests: hexadecimal literals of test vectors.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/Hexadecimal.h"

// Spaces may stand between the groups of a vector.
inline std::vector<uint8_t> Hexa(std::string_view ATexte)
{
  std::vector<uint8_t> LRes;
  EXPECT_TRUE(DepuisHexadecimalEspace(ATexte, LRes)) << ATexte;
  return LRes;
}

inline std::string EnHexa(const std::vector<uint8_t>& AOctets) { return EnHexadecimal(AOctets, false); }

inline std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
