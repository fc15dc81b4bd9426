/*
 * Returns the attribute's text form, or nullptr without one; the size is ignored.
 */
#include "CommunProduits/Fondation/BaseStringRepr.h"

TClassStringReprDecl TInfosGlobalesStringRepr::Calculer(const TTypeInfo* ATypeInfo, int32_t)
{
  const auto* LAttribut = ATypeInfo->Attribut<DefaultStringRepr>();
  return LAttribut ? LAttribut->FStringRepr : nullptr;
}
