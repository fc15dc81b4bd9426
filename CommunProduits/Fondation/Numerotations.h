#pragma once
// Numbering styles of ordered lists: the HTML renderer numbers the items of <ol> with them.

#include <cstdint>
#include <string>

#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeNumerotation, n123, nABC, NRoman);

class TNumerotation
{
public:
  // Letters count in bijective base 26 (A..Z, AA...) over the value modulo 65536; roman
  // numerals write hundreds, tens and units only. Both give an empty text for 0.
  static std::string IntToTypeNumerotation(int32_t AValue, TypeNumerotation AFormat);
};
