#include "CommunProduits/Messagerie/EncodageEnteteMime.h"

#include <map>
#include <optional>

namespace
{
constexpr std::string_view DebutMotEncode = "=?utf-8?Q?";
constexpr std::string_view FinMotEncode = "?=";
constexpr std::string_view PliEntete = "\r\n\t";
// Beyond this many gaps between encoded runs the exhaustive search would take too long; real
// headers have a handful, and past it each gap is judged on its own (the same choice, but for
// ties and quotes).
constexpr size_t NombreMaxIntervallesRecherche = 10;

using TypeChoix = std::vector<bool>;

bool EstBlanc(uint8_t AOctet) { return AOctet == ' ' || AOctet == '\t'; }

// Bytes that a phrase may hold inside an encoded word (RFC 2047 section 5 rule 3).
bool EstOctetSur(uint8_t AOctet)
{
  return (AOctet >= '0' && AOctet <= '9') || (AOctet >= 'A' && AOctet <= 'Z') || (AOctet >= 'a' && AOctet <= 'z') || AOctet == '!' ||
    AOctet == '*' || AOctet == '+' || AOctet == '-' || AOctet == '/';
}

void AjouterOctetEncode(std::vector<uint8_t>& ADest, uint8_t AOctet)
{
  static constexpr char Hexa[] = "0123456789ABCDEF";
  if (EstOctetSur(AOctet)) {
    ADest.push_back(AOctet);
    return;
  }
  ADest.push_back('=');
  ADest.push_back(static_cast<uint8_t>(Hexa[AOctet >> 4]));
  ADest.push_back(static_cast<uint8_t>(Hexa[AOctet & 15]));
}

class TRechercheChoix
{
public:
  explicit TRechercheChoix(const TypeMorceauxEnteteMime& AMorceaux) : FMorceaux(AMorceaux) {}

  size_t Cout(const TypeChoix& AChoix) const
  {
    size_t LCout = 0;
    for (size_t I = 0; I < FMorceaux.size(); ++I) {
      if (!AChoix[I]) {
        LCout += FMorceaux[I].Valeur.size();
        continue;
      }
      LCout += FMorceaux[I].ValeurEncodee.size();
      if (I == 0 || !AChoix[I - 1])
        LCout += DebutMotEncode.size();
      if (I + 1 == FMorceaux.size() || !AChoix[I + 1])
        LCout += FinMotEncode.size();
    }
    return LCout;
  }

  // Runs of plain pieces with a chosen piece on each side, as [début, fin).
  std::vector<std::pair<size_t, size_t>> Intervalles(const TypeChoix& AChoix) const
  {
    std::vector<std::pair<size_t, size_t>> LRes;
    size_t I = 0;
    while (I < AChoix.size() && !AChoix[I])
      ++I;
    while (I < AChoix.size()) {
      while (I < AChoix.size() && AChoix[I])
        ++I;
      size_t LDebut = I;
      while (I < AChoix.size() && !AChoix[I])
        ++I;
      if (I < AChoix.size())
        LRes.emplace_back(LDebut, I);
    }
    return LRes;
  }

  void ChoisirGuillemetsEtParentheses(TypeChoix& AChoix) const
  {
    for (size_t I = 0; I < FMorceaux.size(); ++I)
      if (FMorceaux[I].ContientUnGuillemet || FMorceaux[I].ContientUneParenthese)
        AChoix[I] = true;
  }

  TypeChoix Remplir(const TypeChoix& AChoix, std::pair<size_t, size_t> AIntervalle) const
  {
    TypeChoix LRes = AChoix;
    if (ChoisirIntervalle(LRes, AIntervalle))
      ChoisirGuillemetsEtParentheses(LRes);
    return LRes;
  }

  // Each gap filled in turn, the search applied again to what that gives: the cheapest choice
  // found, the first one on ties, the current one unless something is strictly cheaper.
  const TypeChoix& Rechercher(const TypeChoix& AChoix)
  {
    auto LConnu = FDejaVus.find(AChoix);
    if (LConnu != FDejaVus.end())
      return LConnu->second;
    std::vector<std::pair<size_t, size_t>> LIntervalles = Intervalles(AChoix);
    // Quotes taken in can open many gaps at once
    if (LIntervalles.size() > NombreMaxIntervallesRecherche)
      return FDejaVus.emplace(AChoix, RemplirIntervallesRentables(AChoix)).first->second;
    std::optional<TypeChoix> LMeilleur;
    size_t LCoutMeilleur = Cout(AChoix);
    for (std::pair<size_t, size_t> LIntervalle : LIntervalles) {
      TypeChoix LFinal = Rechercher(Remplir(AChoix, LIntervalle));
      size_t LCoutFinal = Cout(LFinal);
      if (LCoutFinal < LCoutMeilleur) {
        LMeilleur = std::move(LFinal);
        LCoutMeilleur = LCoutFinal;
      }
    }
    return FDejaVus.emplace(AChoix, LMeilleur ? *LMeilleur : AChoix).first->second;
  }

  // Past the search's bound: a gap is filled when that alone makes the line shorter.
  TypeChoix RemplirIntervallesRentables(const TypeChoix& AChoix) const
  {
    TypeChoix LRes = AChoix;
    bool LGuillemet = false;
    for (std::pair<size_t, size_t> LIntervalle : Intervalles(AChoix)) {
      size_t LPlain = 0, LEncode = 0;
      for (size_t I = LIntervalle.first; I < LIntervalle.second; ++I) {
        LPlain += FMorceaux[I].Valeur.size();
        LEncode += FMorceaux[I].ValeurEncodee.size();
      }
      if (LEncode < LPlain + DebutMotEncode.size() + FinMotEncode.size())
        LGuillemet = ChoisirIntervalle(LRes, LIntervalle) || LGuillemet;
    }
    if (LGuillemet)
      ChoisirGuillemetsEtParentheses(LRes);
    return LRes;
  }

private:
  // True when a piece of the gap holds a double quote.
  bool ChoisirIntervalle(TypeChoix& AChoix, std::pair<size_t, size_t> AIntervalle) const
  {
    bool LGuillemet = false;
    for (size_t I = AIntervalle.first; I < AIntervalle.second; ++I) {
      AChoix[I] = true;
      LGuillemet = LGuillemet || FMorceaux[I].ContientUnGuillemet;
    }
    return LGuillemet;
  }

  const TypeMorceauxEnteteMime& FMorceaux;
  std::map<TypeChoix, TypeChoix> FDejaVus;
};

// Writes one run of chosen pieces as encoded words of at most LongueurMaxMotEncode characters,
// cut between whole characters (a lead byte and its continuation bytes, at most four bytes, so
// that bytes that are not UTF-8 still end up in words of bounded length).
void EcrireMotsEncodes(std::string& ARes, const TypeMorceauxEnteteMime& AMorceaux, size_t ADebut, size_t AFin)
{
  constexpr size_t LongueurMaxContenu = LongueurMaxMotEncode - DebutMotEncode.size() - FinMotEncode.size();
  std::vector<uint8_t> LOctets;
  for (size_t I = ADebut; I < AFin; ++I)
    LOctets.insert(LOctets.end(), AMorceaux[I].Valeur.begin(), AMorceaux[I].Valeur.end());
  std::string LMot;
  bool LPremier = true;
  auto Terminer = [&]() {
    if (!LPremier)
      ARes += PliEntete;
    ARes += DebutMotEncode;
    ARes += LMot;
    ARes += FinMotEncode;
    LMot.clear();
    LPremier = false;
  };
  size_t I = 0;
  while (I < LOctets.size()) {
    size_t LFinCaractere = I + 1;
    while (LFinCaractere < LOctets.size() && LFinCaractere - I < 4 && (LOctets[LFinCaractere] & 0xC0) == 0x80)
      ++LFinCaractere;
    std::vector<uint8_t> LEncode;
    for (size_t J = I; J < LFinCaractere; ++J)
      AjouterOctetEncode(LEncode, LOctets[J]);
    if (!LMot.empty() && LMot.size() + LEncode.size() > LongueurMaxContenu)
      Terminer();
    LMot.append(LEncode.begin(), LEncode.end());
    I = LFinCaractere;
  }
  if (!LMot.empty() || LPremier)
    Terminer();
}
}  // namespace

TypeMorceauEnteteMime TypeMorceauEnteteMime::Create(std::vector<uint8_t> AValeur, bool AGuillemetsAparies)
{
  TypeMorceauEnteteMime LRes;
  for (uint8_t LOctet : AValeur) {
    AjouterOctetEncode(LRes.ValeurEncodee, LOctet);
    if (LOctet >= 128)
      LRes.ContientUnCaractereEtendu = true;
    if (AGuillemetsAparies) {
      LRes.ContientUnGuillemet = LRes.ContientUnGuillemet || LOctet == '"';
      LRes.ContientUneParenthese = LRes.ContientUneParenthese || LOctet == '(' || LOctet == ')';
    }
  }
  LRes.Valeur = std::move(AValeur);
  LRes.TailleValeur = static_cast<int32_t>(LRes.Valeur.size());
  LRes.TailleValeurEncodee = static_cast<int32_t>(LRes.ValeurEncodee.size());
  return LRes;
}

std::string TEncodageEnteteMime::EncoderEntete(std::string_view AEntete, bool AGuillemetsAparies)
{
  bool LEtendu = false;
  for (char c : AEntete)
    LEtendu = LEtendu || static_cast<uint8_t>(c) >= 128;
  if (!LEtendu)
    return std::string(AEntete);

  TypeMorceauxEnteteMime LMorceaux;
  size_t LDebut = 0;
  for (size_t I = 1; I <= AEntete.size(); ++I)
    if (I == AEntete.size() || EstBlanc(static_cast<uint8_t>(AEntete[I])) != EstBlanc(static_cast<uint8_t>(AEntete[I - 1]))) {
      std::string_view LPiece = AEntete.substr(LDebut, I - LDebut);
      LMorceaux.push_back(TypeMorceauEnteteMime::Create(std::vector<uint8_t>(LPiece.begin(), LPiece.end()), AGuillemetsAparies));
      LDebut = I;
    }

  TRechercheChoix LRecherche(LMorceaux);
  TypeChoix LChoix(LMorceaux.size());
  bool LGuillemet = false;
  for (size_t I = 0; I < LMorceaux.size(); ++I)
    if (LMorceaux[I].ContientUnCaractereEtendu) {
      LChoix[I] = true;
      LGuillemet = LGuillemet || LMorceaux[I].ContientUnGuillemet;
    }
  if (LGuillemet)
    LRecherche.ChoisirGuillemetsEtParentheses(LChoix);
  LChoix = LRecherche.Rechercher(LChoix);

  std::string LRes;
  size_t I = 0;
  while (I < LMorceaux.size()) {
    if (!LChoix[I]) {
      LRes.append(LMorceaux[I].Valeur.begin(), LMorceaux[I].Valeur.end());
      ++I;
      continue;
    }
    size_t LFin = I;
    while (LFin < LMorceaux.size() && LChoix[LFin])
      ++LFin;
    EcrireMotsEncodes(LRes, LMorceaux, I, LFin);
    I = LFin;
  }
  return LRes;
}
