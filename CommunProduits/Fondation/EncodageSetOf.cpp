/*
 * Writes a 256-bit set as a bracketed list of numbers and ranges, and reads such a list back.
 * Encoding scans the bits in ascending order and closes a run at the first number missing.
 * Decoding empties the set, splits on commas, then splits each item on ".." and fills the range
 * bit by bit.
 */
#include "CommunProduits/Fondation/EncodageSetOf.h"

#include "CommunProduits/Fondation/Chaine.h"

namespace
{
bool Contient(const TypeSetOfOctets& ASet, int n) { return (ASet[static_cast<size_t>(n / 8)] >> (n % 8)) & 1; }

void Inclure(TypeSetOfOctets& ASet, int n)
{
  ASet[static_cast<size_t>(n / 8)] = static_cast<uint8_t>(ASet[static_cast<size_t>(n / 8)] | (1u << (n % 8)));
}

// Splits as the set text is read: trim, take the part before the first separator untrimmed,
// split the rest the same way.
std::vector<std::string_view> Decouper(std::string_view ATexte, std::string_view ASeparateur)
{
  std::vector<std::string_view> LRes;
  // "3.. 5" gives "3" and "5". A blank text gives no piece, and a separator at the very end adds
  // none.
  for (ATexte = Trim(ATexte); !ATexte.empty(); ATexte = Trim(ATexte)) {
    size_t p = ATexte.find(ASeparateur);
    LRes.push_back(ATexte.substr(0, p));
    if (p == std::string_view::npos)
      break;
    ATexte.remove_prefix(p + ASeparateur.size());
  }
  return LRes;
}

bool LireOctet(std::string_view ATexte, int& AValeur)
{
  int32_t LValeur;
  if (!TryStrToInt(ATexte, LValeur))
    return false;
  // Only the low byte is kept: 257 becomes 1 and -1 becomes 255, so Inclure stays within the 32
  // bytes.
  AValeur = static_cast<int>(static_cast<uint32_t>(LValeur) & 0xFF);
  return true;
}
}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(std::string& AChaine, const TypeSetOfOctets& ASetOf)
{
  AChaine.clear();
  int LDebutSerie = -1;
  // Writes the run from LDebutSerie to ADerniere, then sets -1 to mark that no run is open. For
  // {3, 4, 5} it is called at n = 6 with 5 and adds "3..5".
  auto LFermer = [&](int ADerniere) {
    if (!AChaine.empty())
      AChaine += ',';
    AChaine += std::to_string(LDebutSerie);
    if (ADerniere > LDebutSerie)
      AChaine += ".." + std::to_string(ADerniere);
    LDebutSerie = -1;
  };
  for (int n = 0; n < 256; ++n) {
    if (Contient(ASetOf, n)) {
      if (LDebutSerie < 0)
        LDebutSerie = n;
    } else if (LDebutSerie >= 0) {
      LFermer(n - 1);
    }
  }
  // A run that reaches 255 meets no missing number in the loop, so it is closed here.
  if (LDebutSerie >= 0)
    LFermer(255);
  AChaine = "[" + AChaine + "]";
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(std::string_view AChaine, TypeSetOfOctets& ASetOf)
{
  ASetOf.fill(0);
  std::string_view LTexte = Trim(AChaine);
  if (LTexte.size() <= 1 || LTexte.front() != '[' || LTexte.back() != ']')
    return false;
  for (std::string_view LItem : Decouper(LTexte.substr(1, LTexte.size() - 2), ",")) {
    std::vector<std::string_view> LBornes = Decouper(Trim(LItem), "..");
    int LPremier, LDernier;
    if (LBornes.size() == 1) {
      if (!LireOctet(LBornes[0], LPremier))
        return false;
      LDernier = LPremier;
    } else if (LBornes.size() == 2) {
      if (!LireOctet(LBornes[0], LPremier) || !LireOctet(LBornes[1], LDernier))
        return false;
    } else {
      // An empty item ("1,,2") or more than two bounds ("1..2..3") ends the reading.
      return false;
    }
    // A reversed range such as 5..3 adds nothing yet counts as valid.
    for (int n = LPremier; n <= LDernier; ++n)
      Inclure(ASetOf, n);
  }
  return true;
}
