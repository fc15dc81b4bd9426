#include "CommunProduits/Chiffrement/Offuscation.h"

#include <cstring>

#include <openssl/crypto.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Aleatoire.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Hexadecimal.h"

namespace
{
constexpr size_t CTailleSel = 4;
constexpr size_t CTailleBloc = 16;
constexpr uint32_t CCodeIgnorerCasse = 1;
constexpr uint32_t CCodeIgnorerNonEspacement = 2;

// The keystream's constants. Stored settings were obfuscated with them: never change them.
constexpr uint16_t CInitA = 0x6A09;
constexpr uint16_t CInitB = 0xBB67;
constexpr uint16_t CInitC = 0x3C6E;
constexpr uint16_t CInitD = 0xA54F;
constexpr uint16_t CInitMelange = 0x510E;
constexpr uint16_t CInitSelection = 0x9B05;
constexpr size_t CTailleReserve = 64;

// t := x + y + k with its two bytes swapped; k advances, x takes y and y takes t.
uint16_t EtapeFluxOffuscation(uint16_t& x, uint16_t& y, uint16_t& k)
{
  auto t = static_cast<uint16_t>(x + y + k);
  t = static_cast<uint16_t>((t << 8) | (t >> 8));
  ++k;
  x = y;
  y = t;
  return t;
}

void Effacer(std::vector<uint8_t>& AOctets)
{
  if (!AOctets.empty())
    OPENSSL_cleanse(AOctets.data(), AOctets.size());
  AOctets.clear();
}

void Effacer(std::string& ATexte)
{
  if (!ATexte.empty())
    OPENSSL_cleanse(ATexte.data(), ATexte.size());
  ATexte.clear();
}

// UTF-16 of a text, reduced as the comparison options ask: non-spacing marks removed after
// canonical decomposition, case folded.
std::u16string FormeComparable(const std::string& ATexte, TCompareOptions AOptions)
{
  UErrorCode LErreur = U_ZERO_ERROR;
  int32_t LLongueur = 0;
  u_strFromUTF8WithSub(nullptr, 0, &LLongueur, ATexte.data(), static_cast<int32_t>(ATexte.size()), 0xFFFD, nullptr, &LErreur);
  std::u16string LRes(static_cast<size_t>(LLongueur), u'\0');
  LErreur = U_ZERO_ERROR;
  u_strFromUTF8WithSub(LRes.data(), LLongueur, nullptr, ATexte.data(), static_cast<int32_t>(ATexte.size()), 0xFFFD, nullptr, &LErreur);
  if (AOptions.Contient(coIgnoreNonSpace)) {
    LErreur = U_ZERO_ERROR;
    const UNormalizer2* LNfd = unorm2_getNFDInstance(&LErreur);
    std::u16string LDecompose(LRes.size() * 4 + 4, u'\0');
    int32_t n = unorm2_normalize(LNfd, LRes.data(), static_cast<int32_t>(LRes.size()), LDecompose.data(),
                                 static_cast<int32_t>(LDecompose.size()), &LErreur);
    if (U_SUCCESS(LErreur)) {
      LRes.clear();
      for (int32_t i = 0; i < n; ++i)
        if (u_charType(LDecompose[static_cast<size_t>(i)]) != U_NON_SPACING_MARK)
          LRes.push_back(LDecompose[static_cast<size_t>(i)]);
    }
  }
  if (AOptions.Contient(coIgnoreCase)) {
    LErreur = U_ZERO_ERROR;
    std::u16string LPlie(LRes.size() * 3 + 4, u'\0');
    int32_t n = u_strFoldCase(LPlie.data(), static_cast<int32_t>(LPlie.size()), LRes.data(), static_cast<int32_t>(LRes.size()),
                              U_FOLD_CASE_DEFAULT, &LErreur);
    if (U_SUCCESS(LErreur)) {
      LPlie.resize(static_cast<size_t>(n));
      LRes = std::move(LPlie);
    }
  }
  return LRes;
}

[[noreturn]] void LeverHexaIncorrecte() { throw EConvertError(Offuscation_RS_ValeurHexaIncorrecte.Texte()); }

std::vector<uint8_t> HexaEnOctets(std::string_view ATexte)
{
  std::vector<uint8_t> LRes;
  if (!DepuisHexadecimal(ATexte, LRes))
    LeverHexaIncorrecte();
  return LRes;
}

}  // namespace

void AppliquerFluxOffuscation(const uint8_t ASel[4], uint8_t* AOctets, size_t ALongueur)
{
  uint16_t A = CInitA, B = CInitB, C = CInitC, D = CInitD, K = CInitMelange, S = CInitSelection;
  for (size_t i = 0; i < CTailleSel; ++i) {
    uint16_t c = ASel[i];
    A = static_cast<uint16_t>(c + EtapeFluxOffuscation(A, C, K));
    B = static_cast<uint16_t>(c + EtapeFluxOffuscation(A, D, K));
    C = static_cast<uint16_t>(c + EtapeFluxOffuscation(B, C, K));
    D = static_cast<uint16_t>(c + EtapeFluxOffuscation(B, D, K));
  }
  uint16_t LReserve[CTailleReserve];
  for (uint16_t& LMot : LReserve)
    LMot = EtapeFluxOffuscation(A, C, K);
  for (size_t i = 0; i < ALongueur; i += 2) {
    size_t LIndex = EtapeFluxOffuscation(B, D, S) % CTailleReserve;
    uint16_t LMot = LReserve[LIndex];
    LReserve[LIndex] = EtapeFluxOffuscation(A, C, K);
    AOctets[i] ^= static_cast<uint8_t>(LMot);
    if (i + 1 < ALongueur)
      AOctets[i + 1] ^= static_cast<uint8_t>(LMot >> 8);
  }
  OPENSSL_cleanse(LReserve, sizeof(LReserve));
}

std::vector<uint8_t> OffusquerOctets(const std::vector<uint8_t>& AClair)
{
  size_t L = AClair.size();
  size_t P = (L | (CTailleBloc - 1)) + 1;
  std::vector<uint8_t> LRes(CTailleSel + P);
  RemplirAleatoire(LRes.data(), CTailleSel);
  if (L)
    std::memcpy(LRes.data() + CTailleSel, AClair.data(), L);
  std::memset(LRes.data() + CTailleSel + L, static_cast<int>(P - L), P - L);
  AppliquerFluxOffuscation(LRes.data(), LRes.data() + CTailleSel, P);
  return LRes;
}

bool TryDesoffusquerOctets(const std::vector<uint8_t>& AOffusque, std::vector<uint8_t>& AClair)
{
  Effacer(AClair);
  size_t T = AOffusque.size();
  if (T <= CTailleSel || (T - CTailleSel) % CTailleBloc)
    return false;
  std::vector<uint8_t> LClair(AOffusque.begin() + CTailleSel, AOffusque.end());
  AppliquerFluxOffuscation(AOffusque.data(), LClair.data(), LClair.size());
  uint8_t p = LClair.back();
  bool LValide = p >= 1 && p <= CTailleBloc;
  for (size_t i = 0; LValide && i < p; ++i)
    LValide = LClair[LClair.size() - 1 - i] == p;
  if (!LValide) {
    Effacer(LClair);
    return false;
  }
  OPENSSL_cleanse(LClair.data() + LClair.size() - p, p);
  LClair.resize(LClair.size() - p);
  AClair = std::move(LClair);
  return true;
}

std::vector<uint8_t> DesoffusquerOctets(const std::vector<uint8_t>& AOffusque)
{
  std::vector<uint8_t> LRes;
  if (!TryDesoffusquerOctets(AOffusque, LRes))
    throw Exception(Offuscation_RS_ErreurDesoffuscation.Texte());
  return LRes;
}

std::vector<uint8_t> OffusquerTexte(std::string_view ATexte)
{
  std::vector<uint8_t> LClair(ATexte.begin(), ATexte.end());
  std::vector<uint8_t> LRes = OffusquerOctets(LClair);
  Effacer(LClair);
  return LRes;
}

bool TryDesoffusquerTexte(const std::vector<uint8_t>& AOffusque, std::string& ATexte)
{
  Effacer(ATexte);
  std::vector<uint8_t> LClair;
  if (!TryDesoffusquerOctets(AOffusque, LClair))
    return false;
  ATexte.assign(LClair.begin(), LClair.end());
  Effacer(LClair);
  return true;
}

std::string DesoffusquerTexte(const std::vector<uint8_t>& AOffusque)
{
  std::string LRes;
  if (!TryDesoffusquerTexte(AOffusque, LRes))
    throw Exception(Offuscation_RS_ErreurDesoffuscation.Texte());
  return LRes;
}

int ComparerTextesOffusques(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, TCompareOptions AOptions)
{
  if (&A == &B || A == B)
    return 0;
  std::string LA = DesoffusquerTexte(A);
  std::string LB;
  try {
    LB = DesoffusquerTexte(B);
  } catch (...) {
    Effacer(LA);
    throw;
  }
  std::u16string LFormeA = FormeComparable(LA, AOptions);
  std::u16string LFormeB = FormeComparable(LB, AOptions);
  Effacer(LA);
  Effacer(LB);
  int LRes = u_strCompare(LFormeA.data(), static_cast<int32_t>(LFormeA.size()), LFormeB.data(), static_cast<int32_t>(LFormeB.size()), true);
  OPENSSL_cleanse(LFormeA.data(), LFormeA.size() * sizeof(char16_t));
  OPENSSL_cleanse(LFormeB.data(), LFormeB.size() * sizeof(char16_t));
  return LRes;
}

uint32_t CodeModeComparaison(TCompareOptions AOptions)
{
  return (AOptions.Contient(coIgnoreCase) ? CCodeIgnorerCasse : 0) | (AOptions.Contient(coIgnoreNonSpace) ? CCodeIgnorerNonEspacement : 0);
}

TCompareOptions ModeComparaisonDeCode(uint32_t ACode)
{
  TCompareOptions LRes;
  if (ACode & CCodeIgnorerCasse)
    LRes.Inclure(coIgnoreCase);
  if (ACode & CCodeIgnorerNonEspacement)
    LRes.Inclure(coIgnoreNonSpace);
  return LRes;
}

// ---------------------------------------------------------------------------------------------

std::string TypeValeurOffusquee::ValeurEnClair() const { return DesoffusquerTexte(ValeurOffusquee); }

std::string TypeValeurOffusquee::ValeurHexa() const
{
  std::string LRes;
  LRes.reserve(ValeurOffusquee.size() * 2 + 8);
  AjouterHexadecimal(LRes, ValeurOffusquee.data(), ValeurOffusquee.size(), true);
  uint32_t LCode = CodeModeComparaison(ModeComparaison);
  uint8_t LOctets[4] = {static_cast<uint8_t>(LCode), static_cast<uint8_t>(LCode >> 8), static_cast<uint8_t>(LCode >> 16),
                        static_cast<uint8_t>(LCode >> 24)};
  AjouterHexadecimal(LRes, LOctets, sizeof(LOctets), true);
  return LRes;
}

void TypeValeurOffusquee::AffecterValeurHexa(std::string_view ATexte)
{
  if (ATexte.size() < 8)
    LeverHexaIncorrecte();
  std::vector<uint8_t> LOctets = HexaEnOctets(ATexte.substr(0, ATexte.size() - 8));
  std::vector<uint8_t> LCode = HexaEnOctets(ATexte.substr(ATexte.size() - 8));
  ValeurOffusquee = std::move(LOctets);
  ModeComparaison = ModeComparaisonDeCode(LCode[0] | LCode[1] << 8 | LCode[2] << 16 | static_cast<uint32_t>(LCode[3]) << 24);
}

int8_t TypeValeurOffusquee::Comparer(const TypeValeurOffusquee& AAutre) const
{
  int LRes = ComparerTextesOffusques(ValeurOffusquee, AAutre.ValeurOffusquee, ModeComparaison + AAutre.ModeComparaison);
  return static_cast<int8_t>(LRes < 0 ? -1 : (LRes > 0 ? 1 : 0));
}

void TypeValeurOffusquee::Affecter(std::string_view ATexte, TCompareOptions AMode)
{
  ValeurOffusquee = OffusquerTexte(Trim(ATexte));
  ModeComparaison = AMode;
}

namespace
{
template <class T>
T CreerAvec(std::string_view ATexte, void (T::*AAffecter)(std::string_view))
{
  T LRes;
  (LRes.*AAffecter)(ATexte);
  return LRes;
}
}  // namespace

TypeLoginOffusque TypeLoginOffusque::Create(std::string_view ATexte)
{
  return CreerAvec<TypeLoginOffusque>(ATexte, &TypeLoginOffusque::AffecterValeur);
}

TypeLoginOffusque TypeLoginOffusque::CreateHexa(std::string_view ATexte)
{
  return CreerAvec<TypeLoginOffusque>(ATexte, &TypeLoginOffusque::AffecterValeurHexa);
}

TypeMotDePasseOffusque TypeMotDePasseOffusque::Create(std::string_view ATexte)
{
  return CreerAvec<TypeMotDePasseOffusque>(ATexte, &TypeMotDePasseOffusque::AffecterValeur);
}

TypeMotDePasseOffusque TypeMotDePasseOffusque::CreateHexa(std::string_view ATexte)
{
  return CreerAvec<TypeMotDePasseOffusque>(ATexte, &TypeMotDePasseOffusque::AffecterValeurHexa);
}
