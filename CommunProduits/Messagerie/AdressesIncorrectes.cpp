#include "CommunProduits/Messagerie/AdressesIncorrectes.h"

#include "CommunProduits/Serialisation/BinaryFormatter.h"

std::vector<TypeAdresseIncorrecte> LireAdressesIncorrectes(const std::vector<uint8_t>& AOctets)
{
  std::vector<TypeAdresseIncorrecte> LAdresses;
  TBytesStream LFlux(AOctets);
  TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LFlux, false);
  while (LFlux.GetPosition() < LFlux.GetSize()) {
    (void)LLecteur.LireCardinal();
    TypeAdresseIncorrecte LAdresse;
    LAdresse.Adresse = LLecteur.LireChaine();
    LAdresse.Message = LLecteur.LireChaine();
    LAdresses.push_back(std::move(LAdresse));
  }
  return LAdresses;
}

std::vector<uint8_t> EcrireAdressesIncorrectes(const std::vector<TypeAdresseIncorrecte>& AAdresses, uint32_t AValeur)
{
  TBytesStream LFlux;
  {
    TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
    for (const TypeAdresseIncorrecte& LAdresse : AAdresses) {
      LEcrivain.EcrireCardinal(AValeur);
      LEcrivain.EcrireChaine(LAdresse.Adresse);
      LEcrivain.EcrireChaine(LAdresse.Message);
    }
  }
  return LFlux.Bytes();
}
