/*
 * Compares text for the containers, first through the comparer registered as a service and
 * otherwise through ICU collators cached by locale and flags. Calls without a registered comparer
 * end in CompareStringNatif, which falls back to byte order when no collator can be used. Results
 * from the different sources are brought to one sign convention on the way out. The small throwing
 * functions give the container templates their common errors.
 */
#include "CommunProduits/Fondation/Generics.Commun.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace
{
// The built-in collators, opened on first use, one per locale and strength. They stay open:
// static containers of text may still sort after the modules stop.
struct TCleCollateur
{
  std::string Locale;
  uint32_t Options;
  bool operator<(const TCleCollateur& A) const { return std::tie(Locale, Options) < std::tie(A.Locale, A.Options); }
};
std::mutex GVerrouCollateurs;
std::map<TCleCollateur, UCollator*>* GCollateurs = nullptr;  // never freed, see above

// Without flags the collator keeps the strength its locale opens with. With NORM_IGNORENONSPACE
// alone, "e" equals "é" but differs from "E", thanks to the case level.
UCollator* OuvrirCollateur(const std::string& ALocale, uint32_t AOptions)
{
  UErrorCode LStatut = U_ZERO_ERROR;
  UCollator* LCollateur = ucol_open(ALocale.c_str(), &LStatut);
  if (U_FAILURE(LStatut))
    return nullptr;
  if (AOptions & NORM_IGNORENONSPACE) {
    ucol_setStrength(LCollateur, UCOL_PRIMARY);
    // Accents ignored, case still told apart unless it is ignored too.
    if (!(AOptions & NORM_IGNORECASE))
      ucol_setAttribute(LCollateur, UCOL_CASE_LEVEL, UCOL_ON, &LStatut);
  } else if (AOptions & NORM_IGNORECASE)
    ucol_setStrength(LCollateur, UCOL_SECONDARY);
  // One test is enough for the attribute call, since LStatut was still a success before it. The
  // collator is closed here because the caller gets nothing to own.
  if (U_FAILURE(LStatut)) {
    ucol_close(LCollateur);
    return nullptr;
  }
  return LCollateur;
}

UCollator* Collateur(const char* ALocale, uint32_t AOptions)
{
  // Read once per process: a later change of the default locale does not alter comparisons that
  // pass a null locale.
  static const std::string LUtilisateur = NomLocaleUtilisateur();
  // Other flags are masked out so that they cannot create duplicate collators.
  TCleCollateur LCle{ALocale ? std::string(ALocale) : LUtilisateur, AOptions & (NORM_IGNORECASE | NORM_IGNORENONSPACE)};
  std::lock_guard LVerrou(GVerrouCollateurs);
  if (!GCollateurs)
    GCollateurs = new std::map<TCleCollateur, UCollator*>();
  auto It = GCollateurs->find(LCle);
  // A failed opening is stored as null as well, so it is not retried at each comparison.
  if (It == GCollateurs->end())
    It = GCollateurs->emplace(LCle, OuvrirCollateur(LCle.Locale, LCle.Options)).first;
  return It->second;
}

int32_t Signe(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
}  // namespace

void LeverErreurInitialisation() { throw EListError(Generics_Commun_RS_ErreurInitialisation.Texte()); }

void LeverErreurEtendue() { throw ERangeError(Generics_Commun_RS_ErreurEtendue.Texte()); }

void LeverErreurElementIntrouvable() { throw EListError(Generics_Commun_RS_ElementIntrouvable.Texte()); }

void LeverErreurPileNonEquilibree() { throw EListError(Generics_Commun_RS_OperationPileNonEquilibree.Texte()); }

std::string NomLocaleUtilisateur()
{
  const char* LLocale = uloc_getDefault();
  // The prefix test also catches "en_US_POSIX" followed by a variant or keywords; plain "en_US" is
  // kept.
  if (!LLocale || !*LLocale || std::strncmp(LLocale, "en_US_POSIX", 11) == 0 || std::strcmp(LLocale, "c") == 0)
    return "fr-FR";
  char LEtiquette[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode LStatut = U_ZERO_ERROR;
  // Turns ICU's "fr_FR" into "fr-FR". A tag too long for the buffer is reported as a failure and
  // gives the French default.
  const int32_t LLongueur = uloc_toLanguageTag(LLocale, LEtiquette, sizeof(LEtiquette) - 1, false, &LStatut);
  if (U_FAILURE(LStatut) || LLongueur <= 0)
    return "fr-FR";
  return std::string(LEtiquette, static_cast<size_t>(LLongueur));
}

int32_t CompareStringUtilisateur(std::string_view A, std::string_view B)
{
  if (IPtr<IComparateurChaines> LComparateur = TServiceInscrit<IComparateurChaines>::Courant())
    return Signe(LComparateur->Compare(A, B));
  return CompareStringNatif(nullptr, A, B, 0);
}

int32_t CompareStringUtilisateur(std::string_view A, std::string_view B, uint32_t AOptions)
{
  if (IPtr<IComparateurChaines> LComparateur = TServiceInscrit<IComparateurChaines>::Courant()) {
    IPtr<IIntercepteurCompareString> LIntercepteur;
    // Subtracting CSTR_EQUAL maps the results 1, 2 and 3 to -1, 0 and 1.
    if (Supports<IIntercepteurCompareString>(LComparateur, LIntercepteur))
      return LIntercepteur->CompareStringEx(nullptr, AOptions, A.data(), static_cast<int32_t>(A.size()), B.data(),
                                            static_cast<int32_t>(B.size())) -
        CSTR_EQUAL;
    return Signe(LComparateur->Compare(A, B));
  }
  return CompareStringNatif(nullptr, A, B, AOptions);
}

int32_t CompareStringNatif(const char* ALocale, std::string_view A, std::string_view B, uint32_t AOptions)
{
  // Empty text sorts before any other without a collator: "" against "abc" gives -1, two empty
  // texts 0. The same buffer at the same length gives 0 too.
  if (A.empty() || B.empty() || (A.data() == B.data() && A.size() == B.size()))
    return Signe(static_cast<int64_t>(A.size()) - static_cast<int64_t>(B.size()));
  if (UCollator* LCollateur = Collateur(ALocale, AOptions)) {
    UErrorCode LStatut = U_ZERO_ERROR;
    UCollationResult LRes =
      ucol_strcollUTF8(LCollateur, A.data(), static_cast<int32_t>(A.size()), B.data(), static_cast<int32_t>(B.size()), &LStatut);
    if (U_SUCCESS(LStatut))
      return LRes == UCOL_LESS ? -1 : LRes == UCOL_GREATER ? 1 : 0;
  }
  // Reached when the collator could not be opened or the comparison failed.
  return Signe(A.compare(B));
}

// Looks up the registered comparer at each call, so the pointer stored in TComparateurDeClasse
// stays valid when the service changes.
int32_t ComparerChainesUtilisateur(const std::string& A, const std::string& B) { return CompareStringUtilisateur(A, B); }
