#include "Plateforme/Systeme/Base64.h"

namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int ValeurChiffre(char c)
{
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

constexpr bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64DepuisOctets(const uint8_t* AOctets, size_t ATaille, size_t ALongueurLigne)
{
  std::string LRes;
  size_t LChiffres = (ATaille + 2) / 3 * 4;
  LRes.reserve(LChiffres + (ALongueurLigne ? LChiffres / ALongueurLigne * 2 : 0));
  size_t LColonne = 0;
  auto LAjouter = [&](char c) {
    if (ALongueurLigne && LColonne == ALongueurLigne) {
      LRes += "\r\n";
      LColonne = 0;
    }
    LRes += c;
    ++LColonne;
  };
  for (size_t i = 0; i < ATaille; i += 3) {
    uint32_t v = uint32_t(AOctets[i]) << 16;
    if (i + 1 < ATaille)
      v |= uint32_t(AOctets[i + 1]) << 8;
    if (i + 2 < ATaille)
      v |= AOctets[i + 2];
    LAjouter(Alphabet[(v >> 18) & 63]);
    LAjouter(Alphabet[(v >> 12) & 63]);
    LAjouter(i + 1 < ATaille ? Alphabet[(v >> 6) & 63] : '=');
    LAjouter(i + 2 < ATaille ? Alphabet[v & 63] : '=');
  }
  return LRes;
}

std::string Base64UrlDepuisOctets(const uint8_t* AOctets, size_t ATaille)
{
  std::string LRes = Base64DepuisOctets(AOctets, ATaille);
  while (!LRes.empty() && LRes.back() == '=')
    LRes.pop_back();
  for (char& c : LRes)
    c = c == '+' ? '-' : c == '/' ? '_' : c;
  return LRes;
}

std::vector<uint8_t> OctetsDepuisBase64Tolerant(std::string_view ATexte)
{
  std::vector<uint8_t> LRes;
  LRes.reserve(ATexte.size() / 4 * 3);
  uint32_t LBits = 0;
  int LNombre = 0;
  for (char c : ATexte) {
    if (c == '=')
      break;
    int LValeur = ValeurChiffre(c);
    if (LValeur < 0)
      continue;
    LBits = (LBits << 6) | static_cast<uint32_t>(LValeur);
    LNombre += 6;
    if (LNombre >= 8) {
      LNombre -= 8;
      LRes.push_back(static_cast<uint8_t>((LBits >> LNombre) & 0xFF));
    }
  }
  return LRes;
}

std::optional<std::vector<uint8_t>> LireBase64(std::string_view ATexte)
{
  std::vector<uint8_t> LRes;
  LRes.reserve(ATexte.size() / 4 * 3);
  uint32_t LGroupe = 0;
  int LDansGroupe = 0;  // digits and padding signs of the current group
  int LRemplissage = 0;
  for (char c : ATexte) {
    if (EstBlanc(c))
      continue;
    if (c == '=') {
      // one or two padding signs, in the last two places of a group
      if (LDansGroupe < 2)
        return std::nullopt;
      ++LRemplissage;
      ++LDansGroupe;
    } else {
      int LValeur = ValeurChiffre(c);
      if (LValeur < 0 || LRemplissage > 0)
        return std::nullopt;
      LGroupe = (LGroupe << 6) | static_cast<uint32_t>(LValeur);
      ++LDansGroupe;
    }
    if (LDansGroupe == 4) {
      if (LRemplissage == 0) {
        LRes.push_back(static_cast<uint8_t>(LGroupe >> 16));
        LRes.push_back(static_cast<uint8_t>(LGroupe >> 8));
        LRes.push_back(static_cast<uint8_t>(LGroupe));
      } else {
        // the digits before the padding: 2 give one byte, 3 give two; unused bits are zero
        int LChiffres = 4 - LRemplissage;
        uint32_t LBits = LGroupe;
        if (LChiffres == 2) {
          if (LBits & 0xF)
            return std::nullopt;
          LRes.push_back(static_cast<uint8_t>(LBits >> 4));
        } else {
          if (LBits & 0x3)
            return std::nullopt;
          LRes.push_back(static_cast<uint8_t>(LBits >> 10));
          LRes.push_back(static_cast<uint8_t>(LBits >> 2));
        }
      }
      LGroupe = 0;
      LDansGroupe = 0;
      if (LRemplissage > 0)
        LRemplissage = -1;  // nothing may follow a padded group
    } else if (LRemplissage < 0) {
      return std::nullopt;
    }
  }
  if (LDansGroupe != 0)
    return std::nullopt;
  return LRes;
}

std::optional<std::vector<uint8_t>> LireBase64Url(std::string_view ATexte)
{
  // Mapped onto the standard alphabet and padded, the text goes through the one strict reader.
  std::string LStandard;
  LStandard.reserve(ATexte.size() + 2);
  for (char c : ATexte) {
    if (c == '-')
      c = '+';
    else if (c == '_')
      c = '/';
    else if (c == '+' || c == '/' || (c != '=' && ValeurChiffre(c) < 0))
      return std::nullopt;
    LStandard += c;
  }
  if (LStandard.find('=') == std::string::npos)
    LStandard.append((4 - LStandard.size() % 4) % 4, '=');
  return LireBase64(LStandard);
}
