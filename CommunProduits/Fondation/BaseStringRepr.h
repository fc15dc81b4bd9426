#pragma once
// The registry of text forms: a type has one when it declares a DefaultStringRepr attribute.

#include "CommunProduits/Fondation/AttributsRTTI.h"

class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>
{
public:
  static TClassStringReprDecl Calculer(const TTypeInfo* ATypeInfo, int32_t ASize);
};
