#pragma once
// Unicode case mapping of UTF-8 texts, locale-independent (the invariant culture's simple
// mappings), over ICU.

#include <string>
#include <string_view>

std::string MajusculesInvariantes(std::string_view ATexte);
std::string MinusculesInvariantes(std::string_view ATexte);
