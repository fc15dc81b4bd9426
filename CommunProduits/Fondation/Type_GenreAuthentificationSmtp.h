#pragma once
// The kind of SMTP authentication of the mail settings and its stored names.

#include <cstdint>
#include <string>

#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeGenreAuthentificationSmtp, gasIdentifiantMotDePasse, gasOAuth);

const char* NomGenreAuthentificationSmtp(TypeGenreAuthentificationSmtp AGenre);
// Case-sensitive; false, AGenre unchanged, for a name that is not stored.
[[nodiscard]] bool LireGenreAuthentificationSmtp(const std::string& ANom, TypeGenreAuthentificationSmtp& AGenre);
