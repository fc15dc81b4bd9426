#include "CommunProduits/Fondation/Type_Telephone.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr size_t ChiffresNumeroMax = 12;

// Fills the digit places ("9") of a mask from the right, the places left over blank. A code
// longer than its places is written whole after the mask's leading literals, so that no digit
// is lost.
std::string AppliquerMasqueDepuisLaDroite(std::string_view AMasque, std::string_view AChiffres)
{
  std::string LRes(AMasque);
  size_t LPlaces = 0;
  for (char c : LRes)
    LPlaces += c == '9';
  if (AChiffres.size() > LPlaces)
    return std::string(AMasque.substr(0, AMasque.find('9'))) + std::string(AChiffres);
  size_t LChiffre = AChiffres.size();
  for (size_t i = LRes.size(); i-- > 0;)
    if (LRes[i] == '9')
      LRes[i] = LChiffre > 0 ? AChiffres[--LChiffre] : ' ';
  return LRes;
}
}  // namespace

std::string GarderChiffres(std::string_view ATexte)
{
  std::string LRes;
  for (char c : ATexte)
    if (c >= '0' && c <= '9')
      LRes.push_back(c);
  return LRes;
}

TypeTelephone TypeTelephone::Create(std::string_view AIndicatif, std::string_view ANumero)
{
  TypeTelephone LRes;
  LRes.SetIndicatif(AIndicatif);
  LRes.SetNumero(ANumero);
  return LRes;
}

void TypeTelephone::SetNumero(std::string_view AValeur)
{
  FNumero = GarderChiffres(AValeur);
  if (FNumero.size() > ChiffresNumeroMax)
    FNumero.erase(0, FNumero.size() - ChiffresNumeroMax);
}

std::string TypeTelephone::NumeroFormate() const
{
  return std::string(Trim(AppliquerMasqueDepuisLaDroite("99 99 99 99 99 99", GetNumero())));
}

std::string TypeTelephone::IndicatifFormate() const { return Format("(%s)", {AppliquerMasqueDepuisLaDroite("+ 999", GetIndicatif())}); }

bool TypeTelephone::EstValide() const
{
  int64_t LValeur;
  std::string LNumero = GetNumero();
  return !LNumero.empty() && TryStrToInt64(LNumero, LValeur) && LValeur != 0;
}
