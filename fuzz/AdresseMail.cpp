// E-mail addresses typed by users or read from settings: any text is checked without fault,
// and an address said well formed holds no blank, no line break and a single "@".
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  if (TOutilsAdresseMail::EstCorrectementFormee(LTexte)) {
    if (LTexte.find_first_of(" \t\r\n") != std::string_view::npos || LTexte.find('@') != LTexte.rfind('@'))
      std::abort();
  }
  TOutilsAdresseMail::SontCorrectementFormees(LTexte);
  std::string LNom = TypeNomEtAdresseEMail::RemplacerCaracteresIndesirables(LTexte);
  if (LNom.find_first_of("\"<>") != std::string::npos)
    std::abort();
  return 0;
}
