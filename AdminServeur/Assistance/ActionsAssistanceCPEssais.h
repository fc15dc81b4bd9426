#pragma once
// For tests only: the requests that the forum and customer-area actions make of the maker's
// sites, told to the test instead of posted.
#include <functional>
#include <string>

#include "CommunProduits/Fondation/Version.h"

struct TypeDemandeSiteAssistance
{
  bool Forum = false;  // else the customer area
  std::string NumeroClient, Pays, Produit;
  TypeVersion Version;
  bool EstAdmin = false;
  bool AvecInfosNominatives = false;
  std::string Nom, Prenom, Email;
};
using TEcouteDemandesSiteAssistance = std::function<void(const TypeDemandeSiteAssistance&)>;
// Nil gives the sites back.
void DefinirEcouteDemandesSiteAssistance(TEcouteDemandesSiteAssistance AEcoute);
