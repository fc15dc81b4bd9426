#pragma once
// The request of a machine configuration change that needs administrator rights (HTTP URL
// reservations and certificate bindings, Windows services of the managed servers). The console
// describes the change in a record, turns it into one line of text, and starts itself again,
// elevated, in the Windows-configuration mode with that line as its argument.
//
//   TypeParamConfigAdminWindows LParam;
//   LParam.Affichages = {cawServeurHttp};
//   LParam.UrlAReserver = "https://+:443/";
//   std::string LArgument = static_cast<std::string>(LParam);            // "CAW3;0;0;01;..."
//   auto LRelu = TypeParamConfigAdminWindows::DepuisTexte(LArgument);     // raises on a bad text

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ParamConfigAdminWindows_RS_ParametreIncorrect, "Paramètre incorrect");
VN_RESOURCESTRING(ParamConfigAdminWindows_RS_BooleenIncorrect_S, "'%s' n'est pas une valeur booléenne correcte");
VN_RESOURCESTRING(ParamConfigAdminWindows_RS_HexadecimalIncorrect_S, "'%s' n'est pas une valeur hexadécimale correcte");

VN_DECLARER_EXCEPTION(EParamConfigAdminWindows, Exception);

VN_ENUMERATION(TypeAffichageConfigAdminWindows, cawServeurHttp, cawServices);
using TypeAffichagesConfigAdminWindows = TEnsemble<TypeAffichageConfigAdminWindows>;

VN_ENUMERATION(TypeGenreActionServiceWindows, GASW_Aucune, GASW_Creation, GASW_CreationDemarrage, GASW_Suppression,
               GASW_SuppressionServicesWindowsVarne, GASW_Demarrage, GASW_Arret);

struct TypeParamGestionServiceWindows
{
  TypeGenreActionServiceWindows Action = GASW_Aucune;
  std::string NomApplication;
  std::string Identifiant;
  std::string Titre;
  std::string Description;
  std::string Executable;
  std::string LigneDeCommande;
  std::string CritereTitre;
  // Services the new service depends on.
  std::vector<std::string> Dependances;

  bool operator==(const TypeParamGestionServiceWindows&) const = default;
};

struct TypeParamConfigAdminWindows
{
  bool ModeSilencieux = false;
  bool SansMessageReussite = false;
  TypeAffichagesConfigAdminWindows Affichages;
  std::string Titre;
  bool SignalementSvcMiseAJour = false;
  std::string DossierConfig;
  bool ChangerConfigHttpSysteme = false;
  std::string UrlAReserver;
  std::string FiltreReservations;
  std::string HotePourLiaisonSni;
  TypeParamGestionServiceWindows ServiceWindows;

  bool operator==(const TypeParamConfigAdminWindows& AAutre) const;

  // The command-line text, whose first item is "CAW3".
  explicit operator std::string() const;
  // Raises EParamConfigAdminWindows on a text of another form, EConvertError on an item that
  // is no Boolean or no hexadecimal number.
  static TypeParamConfigAdminWindows DepuisTexte(std::string_view ATexte);
};

// The enumeration value's name, as the text carries it.
std::string NomActionServiceWindows(TypeGenreActionServiceWindows AAction);
