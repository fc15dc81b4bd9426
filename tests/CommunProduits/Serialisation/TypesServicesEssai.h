#pragma once
// Types of the parameters of the test services.

#include <array>
#include <string>

#include "CommunProduits/Serialisation/FSTout.h"
#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeGenreEssai, geRond, geCarre, geTriangle);
using TypeGenresEssai = TEnsemble<TypeGenreEssai>;

struct TypePointEssai
{
  int32_t X = 0;
  double Y = 0;
  std::string Nom;
};
VN_RECORD(TypePointEssai, VN_CHAMP(X), VN_CHAMP(Y), VN_CHAMP(Nom));
