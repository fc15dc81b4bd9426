#pragma once
// The one hexadecimal codec: bytes as two digits each, high nibble first, and back. Writers
// choose the case; readers take either case. Fondation's Hexa module and every file form that
// stores bytes as digits go through it.
//
//   std::string LTexte = EnHexadecimal(LOctets, true);          // "00AB..."
//   std::vector<uint8_t> LOctets;
//   if (!DepuisHexadecimal(LTexte, LOctets)) ...                // odd length or a bad digit
//   DepuisHexadecimalEspace("0011 2233\n4455", LOctets);        // blanks between digits skipped

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The value of a digit of either case, -1 for anything else.
constexpr int ValeurChiffreHexadecimal(char AChiffre)
{
  if (AChiffre >= '0' && AChiffre <= '9')
    return AChiffre - '0';
  if (AChiffre >= 'A' && AChiffre <= 'F')
    return AChiffre - 'A' + 10;
  if (AChiffre >= 'a' && AChiffre <= 'f')
    return AChiffre - 'a' + 10;
  return -1;
}

// The digit of a value of 0 to 15.
constexpr char ChiffreHexadecimal(unsigned AValeur, bool AMajuscules)
{
  return (AMajuscules ? "0123456789ABCDEF" : "0123456789abcdef")[AValeur & 15];
}

// Appends the digits of the bytes to the text.
void AjouterHexadecimal(std::string& ATexte, const void* AOctets, size_t ANombre, bool AMajuscules);
std::string EnHexadecimal(const void* AOctets, size_t ANombre, bool AMajuscules);
inline std::string EnHexadecimal(std::span<const uint8_t> AOctets, bool AMajuscules)
{
  return EnHexadecimal(AOctets.data(), AOctets.size(), AMajuscules);
}

// Exactly 2 × ANombre digits into ANombre bytes; false otherwise, the bytes before a bad digit
// already written.
[[nodiscard]] bool DepuisHexadecimal(std::string_view ATexte, void* AOctets, size_t ANombre);
// An even number of digits and nothing else; AOctets holds the bytes (false: unspecified).
[[nodiscard]] bool DepuisHexadecimal(std::string_view ATexte, std::vector<uint8_t>& AOctets);
// Same, with blanks (spaces, tabs, line ends) allowed anywhere between the digits.
[[nodiscard]] bool DepuisHexadecimalEspace(std::string_view ATexte, std::vector<uint8_t>& AOctets);
