#pragma once
// Bytes as hexadecimal text and back, two characters a byte, high nibble first, no separator:
// the system's names over the platform's codec (Plateforme/Systeme/Hexadecimal.h).
//
//   OctetsEnHexa(LCle.data(), LCle.size(), true);       // "00AB..."
//   std::vector<uint8_t> LOctets;
//   if (!TryHexaEnTableauOctets(LTexte, LOctets)) ...

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Hexa_RS_ValeurHexaIncorrecte, "Valeur héxadécimale incorrecte");

std::string OctetsEnHexa(const void* AOctets, size_t ANombre, bool AMajuscules);
std::string TableauOctetsEnHexa(const std::vector<uint8_t>& AOctets, bool AMajuscules);
bool ValeurChiffreHexa(char ACaractere, uint8_t& AValeur);
// The text must hold exactly 2 × ANombre digits; on a bad digit the bytes before it are
// already written.
[[nodiscard]] bool TryHexaEnOctets(std::string_view ATexte, void* AOctets, size_t ANombre);
// Raises EConvertError "Valeur héxadécimale incorrecte".
void HexaEnOctets(std::string_view ATexte, void* AOctets, size_t ANombre);
// False for an odd length or a bad digit.
[[nodiscard]] bool TryHexaEnTableauOctets(std::string_view ATexte, std::vector<uint8_t>& AOctets);
