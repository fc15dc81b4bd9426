// Recipient lists typed by users and header lines built from any text: the address parser never
// fails on any input and gives only well-formed addresses; the header encoder's output is 7-bit,
// its encoded words hold at most 75 characters, and a line without a non-ASCII byte comes out as
// it went in.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Messagerie/CourrierHtml.h"
#include "CommunProduits/Messagerie/EncodageEnteteMime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeNomsEtAdressesEMail LListe;
  if (TCourrierHtml::TryConstruireNomsEtAdressesEMail(LTexte.substr(0, ATaille / 4), "", LTexte, LListe))
    for (const TypeNomEtAdresseEMail& LAdresse : LListe)
      if (!TOutilsAdresseMail::EstCorrectementFormee(LAdresse.Adresse) || LAdresse.Nom.find_first_of("\"<>\r\n") != std::string::npos)
        std::abort();

  bool LAscii = true;
  for (char c : LTexte)
    LAscii = LAscii && static_cast<uint8_t>(c) < 128;
  for (bool LAparies : {false, true}) {
    std::string LEncode = TEncodageEnteteMime::EncoderEntete(LTexte, LAparies);
    if (LAscii && LEncode != LTexte)
      std::abort();
    for (char c : LEncode)
      if (static_cast<uint8_t>(c) >= 128)
        std::abort();
    if (LAscii || LTexte.find("=?utf-8?Q?") != std::string::npos)
      continue;
    // every encoded word is closed within the bound (unless the input itself holds look-alikes)
    size_t LDebut = 0;
    while ((LDebut = LEncode.find("=?utf-8?Q?", LDebut)) != std::string::npos) {
      size_t LFin = LEncode.find("?=", LDebut + 10);
      if (LFin == std::string::npos)
        std::abort();
      if (LFin + 2 - LDebut > LongueurMaxMotEncode)
        std::abort();
      LDebut = LFin + 2;
    }
  }
  return 0;
}
