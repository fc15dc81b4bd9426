#include "CommunProduits/Fondation/Hexa.h"

#include "Plateforme/Systeme/Exception.h"

std::string OctetsEnHexa(const void* AOctets, size_t ANombre, bool AMajuscules)
{
  const char* LChiffres = AMajuscules ? "0123456789ABCDEF" : "0123456789abcdef";
  const auto* LOctets = static_cast<const uint8_t*>(AOctets);
  std::string LRes(2 * ANombre, '0');
  for (size_t i = 0; i < ANombre; ++i) {
    LRes[2 * i] = LChiffres[LOctets[i] >> 4];
    LRes[2 * i + 1] = LChiffres[LOctets[i] & 0x0F];
  }
  return LRes;
}

std::string TableauOctetsEnHexa(const std::vector<uint8_t>& AOctets, bool AMajuscules)
{
  return OctetsEnHexa(AOctets.data(), AOctets.size(), AMajuscules);
}

bool ValeurChiffreHexa(char ACaractere, uint8_t& AValeur)
{
  if (ACaractere >= '0' && ACaractere <= '9')
    AValeur = static_cast<uint8_t>(ACaractere - '0');
  else if (ACaractere >= 'A' && ACaractere <= 'F')
    AValeur = static_cast<uint8_t>(ACaractere - 'A' + 10);
  else if (ACaractere >= 'a' && ACaractere <= 'f')
    AValeur = static_cast<uint8_t>(ACaractere - 'a' + 10);
  else
    return false;
  return true;
}

bool TryHexaEnOctets(std::string_view ATexte, void* AOctets, size_t ANombre)
{
  if (ATexte.size() != 2 * ANombre || ATexte.empty())
    return ATexte.size() == 2 * ANombre;
  auto* LOctets = static_cast<uint8_t*>(AOctets);
  for (size_t i = 0; i < ANombre; ++i) {
    uint8_t LFort, LFaible;
    if (!ValeurChiffreHexa(ATexte[2 * i], LFort) || !ValeurChiffreHexa(ATexte[2 * i + 1], LFaible))
      return false;
    LOctets[i] = static_cast<uint8_t>(LFort << 4 | LFaible);
  }
  return true;
}

void HexaEnOctets(std::string_view ATexte, void* AOctets, size_t ANombre)
{
  if (!TryHexaEnOctets(ATexte, AOctets, ANombre))
    throw EConvertError(Hexa_RS_ValeurHexaIncorrecte.Texte());
}

bool TryHexaEnTableauOctets(std::string_view ATexte, std::vector<uint8_t>& AOctets)
{
  AOctets.assign(ATexte.size() / 2, 0);
  return TryHexaEnOctets(ATexte, AOctets.data(), AOctets.size());
}
