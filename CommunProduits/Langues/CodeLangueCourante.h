#pragma once
// The ISO 639-1 code of the interface language: a text that each language module translates
// ("en" in the English one), so that the documentation opens in the language of the texts. Its
// name keeps it out of the number mode of the translations: an address never gets a prefix.

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(CodeLangueCourante_RS_SP_CodeLangue, "fr");
// The same language as an IETF tag, which the maker's sites read.
VN_RESOURCESTRING(CodeLangueCourante_RS_SP_CodeLangueIetf, "fr-FR");
