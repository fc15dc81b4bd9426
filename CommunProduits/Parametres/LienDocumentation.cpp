/*
 * Builds documentation links and contact details from values read in the machine's registry at
 * each call. The link functions end in LienDocumentation, and each outer one adds an identity, a
 * fixed page or a suffix. An empty string means that no link can be made, and it passes unchanged
 * through the whole chain.
 */
#include "CommunProduits/Parametres/LienDocumentation.h"

#include "Plateforme/Registre/Registre.h"

namespace
{
// Reads one string under HKEY_LOCAL_MACHINE. A key that can't be opened and a value that can't be
// read both give an empty string, so callers can't tell them from a value set to empty.
std::string Parametre(const std::string& AChemin, const std::string& ANom)
{
  TClefRegistre LClef;
  std::string LValeur;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, AChemin, false, LClef) != ERROR_SUCCESS || LClef.LireChaine(ANom, LValeur) != ERROR_SUCCESS)
    return {};
  return LValeur;
}

std::string SansSlashFinal(std::string AAdresse)
{
  // A loop, so several final slashes go too: "/aide//" becomes "/aide", and "/" alone becomes
  // empty.
  while (!AAdresse.empty() && AAdresse.back() == '/')
    AAdresse.pop_back();
  return AAdresse;
}
}  // namespace

std::string CodeProduitDocumentation(TypeProduitVarneth AProduit)
{
  switch (AProduit) {
    case PVN_KLT: return "klt";
    case PVN_BREVANE: return "bv";
    case PVN_QX: return "qx";
    // Two products share one code here, so the code can't be turned back into a product.
    case PVN_CONSOLEQX:
    case PVN_CONSOLEEDITION: return "consoleqx";
    case PVN_CONSOLEBREVANE: return "consolebv";
    case PVN_BREVANEJNV: return "brvjun";
    case PVN_CONSOLEKLT: return "consoleklt";
    default: return "inconnu";
  }
}

std::string LienDocumentation(TypeProduitVarneth AProduit, const TypeVersion& AVersion, TypePaysDistribution APays,
                              const std::string& APage, const std::string& ALangue, const std::string& AFlag)
{
  std::string LPointFinal = SansSlashFinal(Parametre(ClefContactsVarneth, NomAdresseDocumentation));
  // A setting made of slashes alone is empty by now and also counts as not configured.
  if (LPointFinal.empty())
    return {};
  std::string LLien = LPointFinal + "/redirect.php" +
    Format("?produit=%0:s&page=%1:s&version=%2:s&distrib=%3:s&lg=%4:s",
           {CodeProduitDocumentation(AProduit), APage, AVersion.EnChaine(".", 0), CodePays(APays), ALangue});
  // The flag is left out when empty. The format asks for argument 5, so five empty strings fill
  // positions 0 to 4.
  if (!AFlag.empty())
    LLien += Format("&flag=%5:s", {"", "", "", "", "", AFlag});
  return LLien;
}

std::string LienDocumentationApplication(const IPtr<IInformationApplication>& AInformation, const std::string& APage,
                                         const std::string& ALangue, const std::string& AFlag)
{
  if (!AInformation)
    return {};
  return LienDocumentation(AInformation->GetProduit(), TypeVersion(AInformation->GetVersion(), 4, true),
                           AInformation->GetPaysDistribution(), APage, ALangue, AFlag);
}

std::string LienDocProduit(const IPtr<IInformationApplication>& AInformation, const std::string& APage, const std::string& ALangue,
                           const std::string& AFlag)
{
  std::string LLien = LienDocumentationApplication(AInformation, APage, ALangue, AFlag);
  // The suffix is added to a real link only, otherwise callers testing for empty would receive
  // "&type=LienDocProduit".
  return LLien.empty() ? LLien : LLien + "&type=" + "LienDocProduit";
}

std::string LienDocProduit(const std::string& APage, const std::string& ALangue, const std::string& AFlag)
{
  IPtr<IInformationApplication> LInformation;
  if (!TryGetInformationApplication(LInformation))
    return {};
  return LienDocProduit(LInformation, APage, ALangue, AFlag);
}

std::string LienRenforcerSecurite(const IPtr<IInformationApplication>& AInformation, const std::string& ALangue, const std::string& AFlag)
{
  return LienDocProduit(AInformation, "comment-renforcer-securite", ALangue, AFlag);
}

std::string LienTelechargementMiseAJour(const IPtr<IInformationApplication>& AInformation, const std::string& AFlag)
{
  // The caller can't choose the language: it comes from the resource text, "fr" as declared.
  return LienDocumentationApplication(AInformation, "TelechMAJ", LienDocumentation_RS_LangueTelechargement.Texte(), AFlag);
}

TypeInfosVarneth InfosVarneth(const IPtr<IInformationApplication>& AInformation)
{
  TypeInfosVarneth LInfos;
  // Without an identity the contacts of FRANCE are read, whereas the link functions return an
  // empty string in that case.
  TypePaysDistribution LPays = AInformation ? AInformation->GetPaysDistribution() : FRANCE;
  std::string LClef = std::string(ClefContactsVarneth) + "\\" + CodePays(LPays);
  LInfos.Nom = Parametre(LClef, "Nom");
  LInfos.Adresse1 = Parametre(LClef, "Adresse1");
  LInfos.Adresse2 = Parametre(LClef, "Adresse2");
  LInfos.SiteWEB = Parametre(LClef, "SiteWEB");
  LInfos.Telephone = Parametre(LClef, "Telephone");
  LInfos.Fax = Parametre(LClef, "Fax");
  LInfos.SiteWEBML = Parametre(LClef, "SiteWEBML");
  LInfos.UrlAssistance = Parametre(LClef, "UrlAssistance");
  // The upper bound is included: AdresseMailSAV has PVN_CONSOLEEDITION + 1 places, indexed
  // directly by product value.
  for (int p = PVN_NONASSIGNE; p <= PVN_CONSOLEEDITION; ++p)
    LInfos.AdresseMailSAV[p] = Parametre(LClef, "AdresseMailSAV." + TypeInfo<TypeProduitVarneth>()->NomValeur(p));
  // The service has a French and an Italian endpoint; three countries have none.
  std::string LService = SansSlashFinal(Parametre(ClefContactsVarneth, NomAdresseServiceWebRGPD));
  // A setting ending in "/svc/" gives "/svc/IT/InterventionSAVClient.asmx" for ITALIE; any country
  // not excluded here, other than ITALIE, takes "/FR/".
  if (!LService.empty() && LPays != BELGIQUE && LPays != PAYSBAS && LPays != CANADA)
    LInfos.UrlServiceWebRGPD = LService + (LPays == ITALIE ? "/IT/" : "/FR/") + "InterventionSAVClient.asmx";
  return LInfos;
}
