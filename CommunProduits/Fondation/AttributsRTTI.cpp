/*
 * Orders sets by their first differing byte, wraps a plain comparison function in an interface
 * object, and raises EAbstractError as the base text form.
 */
#include "CommunProduits/Fondation/AttributsRTTI.h"

#include <cstring>

int32_t TComparateurEnsemble::Comparer(const void* AValeur1, const void* AValeur2)
{
  const auto* A = static_cast<const uint8_t*>(AValeur1);
  const auto* B = static_cast<const uint8_t*>(AValeur2);
  for (int32_t i = 0; i < FSize; ++i)
    if (A[i] != B[i])
      return A[i] < B[i] ? -1 : 1;
  // Also reached when FSize is 0 or less.
  return 0;
}

IPtr<IComparateurNonType> CreerComparateur(TFonctionComparaison AFonction)
{
  return IPtr<IComparateurNonType>(Creer<TComparateurNonTypeFoncComparaison>(AFonction));
}

std::string TStringReprDecl::ToStringRepr(const void*)
{
  throw EAbstractError(Systeme_RS_ErreurInterne_S, {"TStringReprDecl.ToStringRepr"});
}
