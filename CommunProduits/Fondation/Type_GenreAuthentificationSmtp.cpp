/*
 * Converts the authentication kind to its stored name and back through one table.
 */
#include "CommunProduits/Fondation/Type_GenreAuthentificationSmtp.h"

namespace
{
// Registry values and XML elements of the mail settings hold these.
constexpr const char* NomsStockes[] = {"IdentifiantMotDePasse", "OAuth"};
}  // namespace

// The enumeration value is the index into NomsStockes, so both must keep the same order; a value
// past gasOAuth gives an empty string.
const char* NomGenreAuthentificationSmtp(TypeGenreAuthentificationSmtp AGenre) { return AGenre <= gasOAuth ? NomsStockes[AGenre] : ""; }

bool LireGenreAuthentificationSmtp(const std::string& ANom, TypeGenreAuthentificationSmtp& AGenre)
{
  for (uint8_t I = gasIdentifiantMotDePasse; I <= gasOAuth; ++I)
    if (ANom == NomsStockes[I]) {
      AGenre = static_cast<TypeGenreAuthentificationSmtp>(I);
      return true;
    }
  return false;
}
