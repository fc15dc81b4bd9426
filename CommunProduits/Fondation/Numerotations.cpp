/*
 * Writes an item number as decimal digits, letters or roman numerals; the roman form joins three
 * figures, each built by the same helper from its own trio of letters.
 */
#include "CommunProduits/Fondation/Numerotations.h"

namespace
{
// AUn, ACinq and ADix are the letters for one, five and ten units of the figure's rank: 4 among
// the tens gives XL.
std::string ChiffreRomain(int32_t AChiffre, char AUn, char ACinq, char ADix)
{
  switch (AChiffre) {
    case 1:
    case 2:
    case 3: return std::string(AChiffre, AUn);
    case 4: return {AUn, ACinq};
    case 5: return {ACinq};
    case 6:
    case 7:
    case 8: return ACinq + std::string(AChiffre - 5, AUn);
    case 9: return {AUn, ADix};
    default: return {};
  }
}
}  // namespace

std::string TNumerotation::IntToTypeNumerotation(int32_t AValue, TypeNumerotation AFormat)
{
  switch (AFormat) {
    case n123: return std::to_string(AValue);
    case nABC: {
      std::string LTexte;
      uint32_t LValeur = static_cast<uint16_t>(AValue);
      while (LValeur != 0) {
        // There is no zero digit, so a remainder of 0 is written Z and borrows 26 from the next
        // rank: 52 gives Z, then 26 / 26 = 1 gives A, hence AZ.
        const uint32_t LReste = LValeur % 26;
        if (LReste != 0) {
          LTexte.insert(LTexte.begin(), static_cast<char>('A' + LReste - 1));
          LValeur -= LReste;
        } else {
          LTexte.insert(LTexte.begin(), 'Z');
          LValeur -= 26;
        }
        LValeur /= 26;
      }
      return LTexte;
    }
    case NRoman: {
      if (AValue == 0)
        return {};
      // Thousands and signs have no letters here: a hundreds figure beyond 9 writes nothing,
      // and a negative value's figures are negative, which write nothing either.
      return ChiffreRomain(AValue / 100, 'C', 'D', 'M') + ChiffreRomain(AValue % 100 / 10, 'X', 'L', 'C') +
        ChiffreRomain(AValue % 10, 'I', 'V', 'X');
    }
  }
  return {};
}
