#include "Plateforme/Systeme/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace
{
template <UChar32 (*Convertir)(UChar32)>
std::string ConvertirCasse(std::string_view ATexte)
{
  std::string LRes;
  LRes.reserve(ATexte.size());
  const auto* s = reinterpret_cast<const uint8_t*>(ATexte.data());
  int32_t LLongueur = static_cast<int32_t>(ATexte.size());
  int32_t i = 0;
  while (i < LLongueur) {
    UChar32 c;
    int32_t LDebut = i;
    U8_NEXT(s, i, LLongueur, c);
    if (c < 0) {
      // not UTF-8: the byte stays as it is
      LRes.append(ATexte.substr(static_cast<size_t>(LDebut), static_cast<size_t>(i - LDebut)));
      continue;
    }
    c = Convertir(c);
    uint8_t LTampon[4];
    int32_t n = 0;
    [[maybe_unused]] UBool LErreur = false;
    U8_APPEND(LTampon, n, 4, c, LErreur);
    LRes.append(reinterpret_cast<const char*>(LTampon), static_cast<size_t>(n));
  }
  return LRes;
}
}  // namespace

std::string MajusculesInvariantes(std::string_view ATexte)
{
  return ConvertirCasse<u_toupper>(ATexte);
}

std::string MinusculesInvariantes(std::string_view ATexte)
{
  return ConvertirCasse<u_tolower>(ATexte);
}
