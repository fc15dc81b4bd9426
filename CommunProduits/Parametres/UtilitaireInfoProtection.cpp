#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

namespace
{
template <class E>
std::string NomValeur(E AValeur)
{
  return TypeInfo<E>()->NomValeur(AValeur);
}

// The member's text, or false when it is missing or is not a text.
bool Texte(const nlohmann::ordered_json& AInfo, const char* ANom, std::string& ATexte)
{
  auto It = AInfo.find(ANom);
  if (It == AInfo.end() || !It->is_string())
    return false;
  ATexte = It->get<std::string>();
  return true;
}

// The value of that name (case ignored, as the platform reads names), or false.
template <class E>
bool ValeurDeNom(const std::string& ANom, E& AValeur)
{
  const TTypeInfo* LInfo = TypeInfo<E>();
  int64_t LValeur = LInfo->ValeurDeNom(ANom);
  if (LValeur < 0)
    return false;
  AValeur = static_cast<E>(LValeur);
  return true;
}
}  // namespace

nlohmann::ordered_json TUtilitaireInfoProtection::ConstruireInfoStd(const IPtr<IInformationApplication>& AInformation)
{
  nlohmann::ordered_json LInfo = nlohmann::ordered_json::object();
  EcrireInfoApp(AInformation, LInfo);
  EcrireInfoOS(LInfo);
  return LInfo;
}

void TUtilitaireInfoProtection::EcrireInfoApp(const IPtr<IInformationApplication>& AInformation, nlohmann::ordered_json& AInfo)
{
  AInfo["IDProduit"] = AInformation->GetIdentifiant();
  AInfo["Produit"] = NomValeur(AInformation->GetProduit());
  AInfo["Module"] = NomValeur(AInformation->GetGenre());
  AInfo["Version"] = AInformation->GetVersion().EnChaine(".", 0);
  AInfo["Plateforme"] = NomValeur(AInformation->GetPlateforme());
  AInfo["Pays"] = NomValeur(AInformation->GetPaysDistribution());
}

void TUtilitaireInfoProtection::EcrireInfoOS(nlohmann::ordered_json& AInfo) { AInfo["InformationsOS"] = InfoOSEnChaine(); }

IPtr<IInformationApplication> TUtilitaireInfoProtection::LireInfoApp(const nlohmann::ordered_json* AInfo,
                                                                     TypeOptionsLancementExecutable& AOptions)
{
  std::string LIdentifiant;
  TypeProduitVarneth LProduit = PVN_NONASSIGNE;
  TypeGenreApplicationVarne LGenre = GAI_Indefini;
  TypeVersion LVersion;
  TypePlateforme LPlateforme = win32;
  TypePaysDistribution LPays = FRANCE;
  AOptions = {};
  if (AInfo && AInfo->is_object()) {
    std::string LTexte;
    Texte(*AInfo, "IDProduit", LIdentifiant);
    if (Texte(*AInfo, "Produit", LTexte))
      ValeurDeNom(LTexte, LProduit);
    if (Texte(*AInfo, "Module", LTexte))
      ValeurDeNom(LTexte, LGenre);
    if (Texte(*AInfo, "Version", LTexte) && !TypeVersion::TryDepuisChaine(LTexte, LVersion))
      LVersion = {};
    if (Texte(*AInfo, "Plateforme", LTexte))
      ValeurDeNom(LTexte, LPlateforme);
    if (Texte(*AInfo, "Pays", LTexte))
      ValeurDeNom(LTexte, LPays);
    if (Texte(*AInfo, "LigneDeCommande", LTexte)) {
      if (LTexte.find("-SAV") != std::string::npos)
        AOptions = {OLE_AccesParTokenSAV};
      if (LTexte.find("/maj") != std::string::npos)
        AOptions.Inclure(OLE_MiseAJour);
    }
  }
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>(LIdentifiant, LProduit, LGenre, LVersion, LPlateforme, LPays, seAucune));
}

std::string TUtilitaireInfoProtection::LireNumeroClient(const nlohmann::ordered_json* AInfo)
{
  std::string LTexte;
  if (AInfo && AInfo->is_object() && Texte(*AInfo, MembreNumeroClientInfoProtection, LTexte))
    return std::string(Trim(LTexte));
  return {};
}
