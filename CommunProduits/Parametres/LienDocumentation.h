#pragma once
// Links to the maker's online documentation and the maker's contact details for the country
// where the product is distributed. The addresses and contacts are settings of the machine, in
// the key SOFTWARE\Varneth\Contacts: "AdresseDocumentation" (the documentation redirect
// endpoint, e.g. https://aide.example.org), "AdresseServiceWebRGPD" (the support-intervention web
// service, before its country segment), and one subkey per country code (FR, IT, ...) holding
// Nom, Adresse1, Adresse2, SiteWEB, Telephone, Fax, SiteWEBML, UrlAssistance and one
// "AdresseMailSAV.<product value>" per product. Without the endpoint setting no link is made.
//
//   LienDocumentation(PVN_BREVANE, {2024, 1}, FRANCE, "sauvegardes", "fr", "")
//   // https://aide.example.org/redirect.php?produit=bv&page=sauvegardes&version=2024.1&distrib=FR&lg=fr

#include <array>
#include <string>

#include "CommunProduits/Parametres/InformationApplication.h"

inline constexpr const char* ClefContactsVarneth = "SOFTWARE\\Varneth\\Contacts";
inline constexpr const char* NomAdresseDocumentation = "AdresseDocumentation";
inline constexpr const char* NomAdresseServiceWebRGPD = "AdresseServiceWebRGPD";

VN_RESOURCESTRING(LienDocumentation_RS_LangueTelechargement, "fr");

struct TypeInfosVarneth
{
  std::string Nom, Adresse1, Adresse2;
  std::string SiteWEB;
  std::string Telephone, Fax;
  std::array<std::string, PVN_CONSOLEEDITION + 1> AdresseMailSAV;  // by product, empty where none
  std::string SiteWEBML;
  std::string UrlAssistance;
  std::string UrlServiceWebRGPD;
};

std::string CodeProduitDocumentation(TypeProduitVarneth AProduit);
// The redirect address; empty when the endpoint is not configured.
std::string LienDocumentation(TypeProduitVarneth AProduit, const TypeVersion& AVersion, TypePaysDistribution APays,
                              const std::string& APage, const std::string& ALangue, const std::string& AFlag);
// The same for an identity, its version cut or padded to four numbers.
std::string LienDocumentationApplication(const IPtr<IInformationApplication>& AInformation, const std::string& APage,
                                         const std::string& ALangue, const std::string& AFlag);
// For the process-wide identity (empty when none is registered), with "&type=LienDocProduit".
std::string LienDocProduit(const std::string& APage, const std::string& ALangue, const std::string& AFlag);
std::string LienDocProduit(const IPtr<IInformationApplication>& AInformation, const std::string& APage, const std::string& ALangue,
                           const std::string& AFlag);
std::string LienRenforcerSecurite(const IPtr<IInformationApplication>& AInformation, const std::string& ALangue, const std::string& AFlag);
std::string LienTelechargementMiseAJour(const IPtr<IInformationApplication>& AInformation, const std::string& AFlag);
// The contacts of the identity's country, from the settings.
TypeInfosVarneth InfosVarneth(const IPtr<IInformationApplication>& AInformation);
