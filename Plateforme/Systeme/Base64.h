#pragma once
// The one Base64 codec (RFC 4648, standard alphabet, "=" padding): the text formatter's bytes,
// the HTTP client's Basic credentials and the pictures that HTML fragments carry go through it.
//
//   std::string LTexte = Base64DepuisOctets(LOctets.data(), LOctets.size());       // one line
//   std::string LLignes = Base64DepuisOctets(LOctets.data(), LOctets.size(), 76);  // CR LF every 76
//   if (std::optional<std::vector<uint8_t>> LLus = LireBase64(LSource)) ...        // outside input
//   if (std::optional<std::vector<uint8_t>> LModule = LireBase64Url(LTexteN)) ...  // "AQAB", no padding

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// With ALongueurLigne above 0, lines of that many characters separated by CR LF.
std::string Base64DepuisOctets(const uint8_t* AOctets, size_t ATaille, size_t ALongueurLigne = 0);
// The URL-safe alphabet ("-" and "_") without padding, one line: OAuth's state, PKCE verifier
// and challenge.
std::string Base64UrlDepuisOctets(const uint8_t* AOctets, size_t ATaille);
// The URL-safe reading of outside input (JSON Web Keys): padding may be left out; any character
// outside that alphabet, blanks included, and the refusals of LireBase64 refuse the text.
[[nodiscard]] std::optional<std::vector<uint8_t>> LireBase64Url(std::string_view ATexte);
// The forgiving reading of the text formatter: characters outside the alphabet are skipped and
// the first "=" ends the data.
std::vector<uint8_t> OctetsDepuisBase64Tolerant(std::string_view ATexte);
// The reading of outside input: blanks (space, tab, CR, LF) are skipped; anything else outside
// the alphabet, a count of digits that is not a whole number of groups, padding that is not at
// the end or bits left over in the last group refuse the text.
[[nodiscard]] std::optional<std::vector<uint8_t>> LireBase64(std::string_view ATexte);
