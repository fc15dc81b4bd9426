#include "CommunProduits/Fondation/OutilsAdresseMail.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/RegEx.h"

bool TOutilsAdresseMail::EstCorrectementFormee(std::string_view AAdresseMail)
{
  static const TRegEx LAdresse("^([^\\s@\\.]+\\.)*[^\\s@\\.]+@([^\\s@\\.]+\\.)+[^\\s@\\.]+$", roNotEmpty);
  // "$" would accept a final line feed
  if (AAdresseMail.ends_with('\n'))
    return false;
  return LAdresse.IsMatch(AAdresseMail);
}

bool TOutilsAdresseMail::SontCorrectementFormees(std::string_view AAdressesMail)
{
  if (AAdressesMail.empty())
    return true;
  for (const std::string& LPartie : DecouperChaine(AAdressesMail, ";"))
    if (!EstCorrectementFormee(Trim(LPartie)))
      return false;
  return true;
}
