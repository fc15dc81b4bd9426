#include "CommunProduits/Affichage/Impression/Destinataire.h"

#include "CommunProduits/Fondation/Type_Telephone.h"

bool TDestinataire::EstNumeroDeTelephoneValide(const std::string& ATelIndicatif, const std::string& ATelNumero)
{
  const std::string LNumero = TypeTelephone::Create(ATelIndicatif, ATelNumero).GetNumero();
  // At most 12 digits: the value fits in 64 bits, so "not zero" is "not all zeros".
  return LNumero.find_first_not_of('0') != std::string::npos;
}
