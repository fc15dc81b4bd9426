#include "CommunProduits/Fondation/Hexa.h"

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Hexadecimal.h"

std::string OctetsEnHexa(const void* AOctets, size_t ANombre, bool AMajuscules) { return EnHexadecimal(AOctets, ANombre, AMajuscules); }

std::string TableauOctetsEnHexa(const std::vector<uint8_t>& AOctets, bool AMajuscules) { return EnHexadecimal(AOctets, AMajuscules); }

bool ValeurChiffreHexa(char ACaractere, uint8_t& AValeur)
{
  int LValeur = ValeurChiffreHexadecimal(ACaractere);
  if (LValeur < 0)
    return false;
  AValeur = static_cast<uint8_t>(LValeur);
  return true;
}

bool TryHexaEnOctets(std::string_view ATexte, void* AOctets, size_t ANombre) { return DepuisHexadecimal(ATexte, AOctets, ANombre); }

void HexaEnOctets(std::string_view ATexte, void* AOctets, size_t ANombre)
{
  if (!TryHexaEnOctets(ATexte, AOctets, ANombre))
    throw EConvertError(Hexa_RS_ValeurHexaIncorrecte.Texte());
}

bool TryHexaEnTableauOctets(std::string_view ATexte, std::vector<uint8_t>& AOctets) { return DepuisHexadecimal(ATexte, AOctets); }
