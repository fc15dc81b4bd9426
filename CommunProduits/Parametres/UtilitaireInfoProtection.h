#pragma once
// The descriptor by which the console and its peers tell each other who they are when a
// connection opens: a JSON object of string members built from the identity.
//
//   nlohmann::ordered_json LInfo = TUtilitaireInfoProtection::ConstruireInfoStd(InformationApplication());
//   TypeOptionsLancementExecutable LOptions;
//   IPtr<IInformationApplication> LPair = TUtilitaireInfoProtection::LireInfoApp(&LRecu, LOptions);
//   if (!LPair->ApplicationsIdentiques(LAttendue, 2)) ...   // "Serveur incompatible"

#include <nlohmann/json.hpp>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TypeOptionLancementExecutable, OLE_MiseAJour, OLE_AccesParTokenSAV);
using TypeOptionsLancementExecutable = TEnsemble<TypeOptionLancementExecutable>;

// The member by which a product server tells the customer's account number it is licensed to.
inline constexpr const char* MembreNumeroClientInfoProtection = "NumeroClient";

class TUtilitaireInfoProtection
{
public:
  TUtilitaireInfoProtection() = delete;

  // The application members, then "InformationsOS".
  static nlohmann::ordered_json ConstruireInfoStd(const IPtr<IInformationApplication>& AInformation);
  // "IDProduit", "Produit", "Module", "Version", "Plateforme", "Pays".
  static void EcrireInfoApp(const IPtr<IInformationApplication>& AInformation, nlohmann::ordered_json& AInfo);
  static void EcrireInfoOS(nlohmann::ordered_json& AInfo);
  // The identity a peer's descriptor tells (nil: the default identity, which matches no one);
  // members missing, not text, or naming no value keep their defaults.
  static IPtr<IInformationApplication> LireInfoApp(const nlohmann::ordered_json* AInfo, TypeOptionsLancementExecutable& AOptions);
  // The account number a peer's descriptor tells, trimmed; empty when it tells none.
  static std::string LireNumeroClient(const nlohmann::ordered_json* AInfo);
};
