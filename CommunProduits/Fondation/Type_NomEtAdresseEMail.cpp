/*
 * Builds name and address pairs, checks them and writes them as header text. Create validates the
 * address and cleans the name, but both fields are public, so an element filled in directly has
 * passed neither step; VerifierAdresses checks the addresses of such a list. The conversion to
 * text does no check of its own, and both list functions go through it for each element.
 */
#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"

#include "Plateforme/Systeme/Exception.h"

TypeNomEtAdresseEMail TypeNomEtAdresseEMail::Create(std::string_view ANom, std::string_view AAdresse)
{
  VerifierAdresse(AAdresse);
  return {RemplacerCaracteresIndesirables(ANom), std::string(AAdresse)};
}

bool TypeNomEtAdresseEMail::EstAdresseAdmissible(std::string_view AAdresse)
{
  // Past the closing quotation mark of a quoted local part ("a<b>"@ecole.fr), or 0.
  size_t LFinCitation = 0;
  if (AAdresse.starts_with('"'))
    for (size_t I = 1; I < AAdresse.size(); ++I) {
      // A backslash escapes the character after it: in "a\"<b"@x the second quotation mark does
      // not close the quoted part, so the bracket stays admissible. A quotation that is never
      // closed leaves LFinCitation at 0, and brackets are then refused everywhere.
      if (AAdresse[I] == '\\')
        ++I;
      else if (AAdresse[I] == '"') {
        LFinCitation = I + 1;
        break;
      }
    }
  for (size_t I = 0; I < AAdresse.size(); ++I) {
    // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass for
    // control characters without this cast.
    const unsigned char c = static_cast<unsigned char>(AAdresse[I]);
    if (c < 0x20 || c == 0x7F)
      return false;
    if ((c == '<' || c == '>') && I >= LFinCitation)
      return false;
  }
  return true;
}

void TypeNomEtAdresseEMail::VerifierAdresse(std::string_view AAdresse)
{
  if (!EstAdresseAdmissible(AAdresse))
    throw Exception(Type_NomEtAdresseEMail_RS_AdresseMalFormee_S, {std::string(AAdresse)});
}

void TypeNomEtAdresseEMail::VerifierAdresses(const TypeNomsEtAdressesEMail& AListe)
{
  // The exception stops the loop at the first refused address, so the later ones are not examined.
  for (const TypeNomEtAdresseEMail& L : AListe)
    VerifierAdresse(L.Adresse);
}

std::string TypeNomEtAdresseEMail::RemplacerCaracteresIndesirables(std::string_view ANom)
{
  std::string LRes(ANom);
  for (char& c : LRes)
    if (c == '"' || c == '<' || c == '>')
      c = '_';
  return LRes;
}

TypeNomEtAdresseEMail::operator std::string() const
{
  if (Nom.empty())
    return Adresse;
  return "\"" + Nom + "\" <" + Adresse + ">";
}

std::vector<std::string> EnTableauChaines(const TypeNomsEtAdressesEMail& AListe)
{
  std::vector<std::string> LRes;
  LRes.reserve(AListe.size());
  for (const TypeNomEtAdresseEMail& LElement : AListe)
    LRes.push_back(static_cast<std::string>(LElement));
  return LRes;
}

std::vector<std::string> ConcatenerListesAdressesEMail(const TypeDestinatairesEMail& ADestinataires)
{
  std::vector<std::string> LRes;
  for (TypeGenreDestinataireEMail LGenre : {gdeDirect, gdeEnCopie, gdeEnCopieCachee})
    for (const TypeNomEtAdresseEMail& LElement : ADestinataires[LGenre])
      LRes.push_back(static_cast<std::string>(LElement));
  return LRes;
}
