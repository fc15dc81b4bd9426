/*
 * Turns bytes into digit pairs and back with the header's two digit functions. The strict vector
 * reader hands its work to the fixed-size one; the blank-tolerant reader needs its own loop, as
 * digit positions are not known in advance.
 */
#include "Plateforme/Systeme/Hexadecimal.h"

void AjouterHexadecimal(std::string& ATexte, const void* AOctets, size_t ANombre, bool AMajuscules)
{
  const auto* LOctets = static_cast<const uint8_t*>(AOctets);
  size_t LDebut = ATexte.size();
  // Sized once, then filled in place after the existing text; AOctets must not point into ATexte,
  // whose buffer may move here.
  ATexte.resize(LDebut + 2 * ANombre);
  for (size_t i = 0; i < ANombre; ++i) {
    ATexte[LDebut + 2 * i] = ChiffreHexadecimal(LOctets[i] >> 4, AMajuscules);
    // No mask needed: ChiffreHexadecimal keeps the low four bits, so 0xA7 gives "A7".
    ATexte[LDebut + 2 * i + 1] = ChiffreHexadecimal(LOctets[i], AMajuscules);
  }
}

std::string EnHexadecimal(const void* AOctets, size_t ANombre, bool AMajuscules)
{
  std::string LTexte;
  AjouterHexadecimal(LTexte, AOctets, ANombre, AMajuscules);
  return LTexte;
}

bool DepuisHexadecimal(std::string_view ATexte, void* AOctets, size_t ANombre)
{
  if (ATexte.size() != 2 * ANombre)
    return false;
  auto* LOctets = static_cast<uint8_t*>(AOctets);
  for (size_t i = 0; i < ANombre; ++i) {
    int LFort = ValeurChiffreHexadecimal(ATexte[2 * i]);
    int LFaible = ValeurChiffreHexadecimal(ATexte[2 * i + 1]);
    if (LFort < 0 || LFaible < 0)
      return false;
    LOctets[i] = static_cast<uint8_t>(LFort << 4 | LFaible);
  }
  return true;
}

bool DepuisHexadecimal(std::string_view ATexte, std::vector<uint8_t>& AOctets)
{
  // Five digits make two bytes here, then the parity test refuses them before any is read.
  AOctets.assign(ATexte.size() / 2, 0);
  return ATexte.size() % 2 == 0 && DepuisHexadecimal(ATexte, AOctets.data(), AOctets.size());
}

bool DepuisHexadecimalEspace(std::string_view ATexte, std::vector<uint8_t>& AOctets)
{
  AOctets.clear();
  // -1 means no high digit is waiting; blanks leave it alone, so "A 7" gives 0xA7.
  int LFort = -1;
  for (char C : ATexte) {
    if (C == ' ' || C == '\t' || C == '\r' || C == '\n')
      continue;
    int LValeur = ValeurChiffreHexadecimal(C);
    if (LValeur < 0)
      return false;
    if (LFort < 0)
      LFort = LValeur;
    else {
      AOctets.push_back(static_cast<uint8_t>(LFort << 4 | LValeur));
      LFort = -1;
    }
  }
  // A high digit still waiting means an odd count; blank text succeeds with no bytes.
  return LFort < 0;
}
