#pragma once
// Syntax check of e-mail addresses: dot-separated labels without blanks, a single "@", at
// least two labels after it.
//
//   TOutilsAdresseMail::SontCorrectementFormees("a@ecole.fr ; b@ecole.fr");   // true

#include <string_view>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"

class TOutilsAdresseMail : public TClasseNonInstanciable
{
  VN_CLASSE(TOutilsAdresseMail, TClasseNonInstanciable)
public:
  // Not trimmed: a blank at either end fails.
  static bool EstCorrectementFormee(std::string_view AAdresseMail);
  // Addresses separated by ";", each trimmed; an empty text is true, an empty part false.
  static bool SontCorrectementFormees(std::string_view AAdressesMail);
};
