#include "CommunProduits/Fondation/ComparaisonsTypees.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <memory>

#include "CommunProduits/Fondation/BaseComparer.h"

namespace
{
template <class T>
bool TroisVoies(T A, T B, int32_t& AResultat)
{
  AResultat = A < B ? -1 : (B < A ? 1 : 0);
  return AResultat != 0;
}

struct TFermetureCollateur
{
  void operator()(UCollator* ACollateur) const { ucol_close(ACollateur); }
};
using TCollateur = std::unique_ptr<UCollator, TFermetureCollateur>;

TCollateur OuvrirCollateur(UColAttributeValue AForce)
{
  UErrorCode LErreur = U_ZERO_ERROR;
  // ICU's default locale comes from the process's locale settings. Without any (the C or POSIX
  // locale, en_US_POSIX for ICU) its collation orders capitals apart from small letters at the
  // first level, which no user expects: the root collation stands for it.
  std::string_view LLocale = uloc_getDefault();
  const char* LOuvrir = LLocale == "en_US_POSIX" || LLocale.empty() ? "" : nullptr;
  UCollator* LCollateur = ucol_open(LOuvrir, &LErreur);
  if (U_FAILURE(LErreur)) {
    LErreur = U_ZERO_ERROR;
    LCollateur = ucol_open("", &LErreur);
  }
  if (U_FAILURE(LErreur) || !LCollateur)
    LeverErreurBibliotheque("ucol_open", LErreur, u_errorName(LErreur));
  ucol_setStrength(LCollateur, static_cast<UCollationStrength>(AForce));
  return TCollateur(LCollateur);
}

// A collator may be used by several threads at once for comparisons; each strength is opened once.
UCollator* Collateur(TypeForceCollation AForce)
{
  static const TCollateur LCollateurs[] = {OuvrirCollateur(UCOL_PRIMARY), OuvrirCollateur(UCOL_SECONDARY), OuvrirCollateur(UCOL_TERTIARY)};
  return LCollateurs[AForce].get();
}
}  // namespace

int32_t ComparerTextesCollation(std::string_view A, std::string_view B, TypeForceCollation AForce)
{
  UErrorCode LErreur = U_ZERO_ERROR;
  UCollationResult LRes =
    ucol_strcollUTF8(Collateur(AForce), A.data(), static_cast<int32_t>(A.size()), B.data(), static_cast<int32_t>(B.size()), &LErreur);
  if (U_FAILURE(LErreur)) {
    // not UTF-8: byte order, so that sorting still terminates with a consistent order
    int32_t LResultat;
    if (ComparerOctets(A.data(), B.data(), std::min(A.size(), B.size()), LResultat))
      return LResultat < 0 ? -1 : 1;
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
  }
  return LRes == UCOL_LESS ? -1 : (LRes == UCOL_GREATER ? 1 : 0);
}

bool ComparerEntier(int32_t A, int32_t B, int32_t& AResultat) { return TroisVoies(A, B, AResultat); }
bool ComparerCardinal(uint32_t A, uint32_t B, int32_t& AResultat) { return TroisVoies(A, B, AResultat); }
bool ComparerInt64(int64_t A, int64_t B, int32_t& AResultat) { return TroisVoies(A, B, AResultat); }
bool ComparerCaractere(char16_t A, char16_t B, int32_t& AResultat) { return TroisVoies(A, B, AResultat); }

bool ComparerOctet(uint8_t A, uint8_t B, int32_t& AResultat)
{
  AResultat = static_cast<int32_t>(A) - static_cast<int32_t>(B);
  return AResultat != 0;
}

bool ComparerCaractereAnsi(char A, char B, int32_t& AResultat)
{
  return TroisVoies(static_cast<uint8_t>(A), static_cast<uint8_t>(B), AResultat);
}

bool ComparerOctets(const void* A, const void* B, size_t ALongueur, int32_t& AResultat)
{
  const auto* LA = static_cast<const uint8_t*>(A);
  const auto* LB = static_cast<const uint8_t*>(B);
  AResultat = 0;
  for (size_t i = 0; i < ALongueur; ++i)
    if (LA[i] != LB[i]) {
      AResultat = static_cast<int32_t>(LA[i]) - static_cast<int32_t>(LB[i]);
      return true;
    }
  return false;
}

bool ComparerTexteSansCasse(std::string_view A, std::string_view B, int32_t& AResultat)
{
  AResultat = ComparerTextesCollation(A, B, fcSansCasse);
  return AResultat != 0;
}

bool ComparerTexte(std::string_view A, std::string_view B, int32_t& AResultat)
{
  AResultat = ComparerTextesCollation(A, B, fcComplete);
  return AResultat != 0;
}

bool ComparerTexteSansCasseNiAccents(std::string_view A, std::string_view B, int32_t& AResultat)
{
  AResultat = ComparerTextesCollation(A, B, fcSansCasseNiAccents);
  return AResultat != 0;
}

bool ComparerDouble(double A, double B, int32_t& AResultat)
{
  AResultat = A == B ? 0 : (A < B ? -1 : 1);
  return AResultat != 0;
}

bool ComparerDoubleTotal(double A, double B, int32_t& AResultat)
{
  AResultat = ComparerDoublesTotal(&A, &B);
  return AResultat != 0;
}

bool ComparerTableauCardinaux(const std::vector<uint32_t>& A, const std::vector<uint32_t>& B, int32_t& AResultat)
{
  size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i)
    if (ComparerCardinal(A[i], B[i], AResultat))
      return true;
  return ComparerEntier(static_cast<int32_t>(A.size()), static_cast<int32_t>(B.size()), AResultat);
}

bool ComparerTableauOctets(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, int32_t& AResultat)
{
  AResultat = 0;
  if (&A == &B)
    return false;
  if (A.size() != B.size()) {
    AResultat = static_cast<int32_t>(A.size()) - static_cast<int32_t>(B.size());
    return true;
  }
  return ComparerOctets(A.data(), B.data(), A.size(), AResultat);
}

void VerifierBornesTri(int64_t ALongueur, int64_t ADebut, int64_t AFin)
{
  if (ADebut > AFin)
    throw Exception(ComparaisonsTypees_RS_DebutApresFin);
  if (ADebut < 0)
    throw Exception(ComparaisonsTypees_RS_DebutNegatif);
  if (AFin > ALongueur)
    throw Exception(ComparaisonsTypees_RS_FinApresLongueur);
}

int32_t LongueurMinRun(int32_t n)
{
  int32_t r = 0;
  while (n >= 32) {
    r |= n & 1;
    n >>= 1;
  }
  return n + r;
}

void ErreurContratComparaison() { throw Exception(ComparaisonsTypees_RS_ContratComparaison); }
