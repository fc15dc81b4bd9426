#include "CommunProduits/Fondation/Generics.Commun.h"

#include <cstring>
#include <mutex>

#include <unicode/ucol.h>
#include <unicode/uloc.h>

namespace
{
// The built-in collator of the user's locale, opened on first use. A process that runs without
// a locale (the C or POSIX locale, whose collation is the byte order) sorts as the console's
// French users expect. It stays open: static containers of text may still sort after the
// modules stop.
UCollator* GCollateur = nullptr;
std::once_flag GCollateurOuvert;

UCollator* Collateur()
{
  std::call_once(GCollateurOuvert, [] {
    const char* LLocale = uloc_getDefault();
    if (!LLocale || !*LLocale || std::strncmp(LLocale, "en_US_POSIX", 11) == 0 || std::strcmp(LLocale, "c") == 0)
      LLocale = "fr_FR";
    UErrorCode LStatut = U_ZERO_ERROR;
    GCollateur = ucol_open(LLocale, &LStatut);
    if (U_FAILURE(LStatut))
      GCollateur = nullptr;
  });
  return GCollateur;
}

int32_t Signe(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
}  // namespace

void LeverErreurInitialisation() { throw EListError(Generics_Commun_RS_ErreurInitialisation.Texte()); }

void LeverErreurEtendue() { throw ERangeError(Generics_Commun_RS_ErreurEtendue.Texte()); }

void LeverErreurElementIntrouvable() { throw EListError(Generics_Commun_RS_ElementIntrouvable.Texte()); }

void LeverErreurPileNonEquilibree() { throw EListError(Generics_Commun_RS_OperationPileNonEquilibree.Texte()); }

int32_t CompareStringUtilisateur(std::string_view A, std::string_view B)
{
  if (IPtr<IComparateurChaines> LComparateur = TServiceInscrit<IComparateurChaines>::Courant())
    return Signe(LComparateur->Compare(A, B));
  if (A.empty() || B.empty() || (A.data() == B.data() && A.size() == B.size()))
    return Signe(static_cast<int64_t>(A.size()) - static_cast<int64_t>(B.size()));
  if (UCollator* LCollateur = Collateur()) {
    UErrorCode LStatut = U_ZERO_ERROR;
    UCollationResult LRes =
      ucol_strcollUTF8(LCollateur, A.data(), static_cast<int32_t>(A.size()), B.data(), static_cast<int32_t>(B.size()), &LStatut);
    if (U_SUCCESS(LStatut))
      return LRes == UCOL_LESS ? -1 : LRes == UCOL_GREATER ? 1 : 0;
  }
  return Signe(A.compare(B));
}

int32_t ComparerChainesUtilisateur(const std::string& A, const std::string& B) { return CompareStringUtilisateur(A, B); }
