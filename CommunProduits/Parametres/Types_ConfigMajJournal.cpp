#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr const char* CElement = "TypeParamClientSvcMajV1";

struct TAttributOption
{
  const char* Nom;
  TypeOptionSvcMaj Option;
};
constexpr TAttributOption CAttributsOptions[] = {
  {"MajAutomatique", osmMajAutomatique},
  {"MajHeureFixe", osmMajHeureFixe},
  {"MajDerniereVersion", osmDerniereVersion},
};

std::string EnBooleen(bool AValeur) { return AValeur ? "-1" : "0"; }

std::string Attribut(const xmlNode* ANoeud, const char* ANom)
{
  std::string LValeur;
  if (!LireAttribut(ANoeud, ANom, LValeur))
    throw EConvertError(std::string("L'attribut ") + ANom + " de " + CElement + " est absent");
  return LValeur;
}

bool LireBooleen(const xmlNode* ANoeud, const char* ANom)
{
  const std::string LTexte = Attribut(ANoeud, ANom);
  const std::string LMinuscules = MinusculesInvariantes(LTexte);
  if (LMinuscules == "true")
    return true;
  if (LMinuscules == "false")
    return false;
  int32_t LNombre = 0;
  if (!TryStrToInt(LTexte, LNombre))
    throw EConvertError("'" + LTexte + "' n'est pas une valeur booléenne correcte");
  return LNombre != 0;
}
}  // namespace

void TypeParamClientSvcMaj::SerialiserDansXml(xmlNode* ANoeud) const
{
  xmlNode* LElement = PremierElementFils(ANoeud, CElement);
  if (!LElement)
    LElement = TXMLUtils::AjouterNoeudFils(ANoeud, CElement);
  for (const TAttributOption& A : CAttributsOptions)
    TXMLUtils::AffecterAttribut(LElement, A.Nom, EnBooleen(OptionsMaj.Contient(A.Option)));
  TXMLUtils::AffecterAttribut(LElement, "HeureMaj", std::to_string(HeureMaj));
  TXMLUtils::AffecterAttribut(LElement, "MajDemarrage", EnBooleen(MajDemarrage));
}

bool TypeParamClientSvcMaj::DeserialiserDepuisXml(const xmlNode* ANoeud)
{
  const xmlNode* LElement = PremierElementFils(ANoeud, CElement);
  if (!LElement)
    return false;
  TypeParamClientSvcMaj LLu;
  for (const TAttributOption& A : CAttributsOptions)
    if (LireBooleen(LElement, A.Nom))
      LLu.OptionsMaj.Inclure(A.Option);
  LLu.HeureMaj = StrToInt(Attribut(LElement, "HeureMaj"));
  LLu.MajDemarrage = LireBooleen(LElement, "MajDemarrage");
  *this = LLu;
  return true;
}
