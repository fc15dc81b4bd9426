#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"

TypeNomEtAdresseEMail TypeNomEtAdresseEMail::Create(std::string_view ANom, std::string_view AAdresse)
{
  return {RemplacerCaracteresIndesirables(ANom), std::string(AAdresse)};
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
