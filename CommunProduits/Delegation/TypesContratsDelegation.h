#pragma once
// The records that a managed server's delegation services carry: one protocol's settings as the
// server keeps them, the assignment of a protocol to connection modes and user spaces, and the
// configuration models of digital workspaces. The fields travel in their declared order.
//
//   TypeParametresSaml LSaml;
//   if (LService->RecupererParametresSaml(LId, LSaml)) Afficher(LSaml.URLMetadataServeur);

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Delegation/ParamAuthWsFed.h"
#include "CommunProduits/Delegation/ParametresDelegationCas.h"
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"
#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "Plateforme/Systeme/DateHeure.h"

VN_RECORD(TypeParamAuthWsFed, VN_CHAMP(FEmpreinteSHA1Chiffrement), VN_CHAMP(FEntityId), VN_CHAMP(RechercheParIdentite),
          VN_CHAMP(LoginDirect), VN_CHAMP(DirectToutLeTemps), VN_CHAMP(DirectPasDeReponse), VN_CHAMP(AccesInviteSansWsFed),
          VN_CHAMP(NamespacesAttributs), VN_CHAMP(Claims), VN_CHAMP(FiltresGroupes), VN_CHAMP(URLMetadataServeur), VN_CHAMP(UrlLogin));

// The first-connection rules of a configuration.
struct TypePremiereReconnaissance
{
  TypeModePremiereConnexion ModePremiereConnexion = mpcChercherParIdentite;
  TypeNomsAttributs NomsAttributs;
  TypeFiltresCategories FiltresCategories;
  bool operator==(const TypePremiereReconnaissance&) const = default;
};
VN_RECORD(TypePremiereReconnaissance, VN_CHAMP(ModePremiereConnexion), VN_CHAMP(NomsAttributs), VN_CHAMP(FiltresCategories));

struct TypeParametresCas
{
  TypePremiereReconnaissance PremierReconnaissance;
  TypeParamAuthCas ParamAuthCas;
  std::string Nom;
  std::string UrlDeService;
  TGUID IdParametres;
  bool operator==(const TypeParametresCas&) const = default;
};
VN_RECORD(TypeParametresCas, VN_CHAMP(PremierReconnaissance), VN_CHAMP(ParamAuthCas), VN_CHAMP(Nom), VN_CHAMP(UrlDeService),
          VN_CHAMP(IdParametres));

struct TypeParametresWsFed
{
  TypeParamAuthWsFed ParamAuthWsFed;
  std::string Nom;
  std::string UrlDeService;
  bool EstEntityIdForce = false;
  TGUID IdParametres;
  TypeStatutContactServeur ServeurContacte = scs_Inconnu;
  bool operator==(const TypeParametresWsFed&) const = default;
};
VN_RECORD(TypeParametresWsFed, VN_CHAMP(ParamAuthWsFed), VN_CHAMP(Nom), VN_CHAMP(UrlDeService), VN_CHAMP(EstEntityIdForce),
          VN_CHAMP(IdParametres), VN_CHAMP(ServeurContacte));

struct TypeParametresSaml
{
  std::string Nom;
  TGUID IdParametres;
  std::string UrlDeService;
  TypeStatutContactServeur ServeurContacte = scs_Inconnu;
  bool LoginDirect = false;
  bool DirectToutLeTemps = false;
  bool DirectPasDeReponse = false;
  std::string URLMetadataServeur;
  std::string IdentifiantUnique;
  std::vector<TypeClaim> Claims;
  bool operator==(const TypeParametresSaml&) const = default;
};
VN_RECORD(TypeParametresSaml, VN_CHAMP(Nom), VN_CHAMP(IdParametres), VN_CHAMP(UrlDeService), VN_CHAMP(ServeurContacte),
          VN_CHAMP(LoginDirect), VN_CHAMP(DirectToutLeTemps), VN_CHAMP(DirectPasDeReponse), VN_CHAMP(URLMetadataServeur),
          VN_CHAMP(IdentifiantUnique), VN_CHAMP(Claims));

struct TypeParametresEduconnect
{
  TGUID IdParametres;
  std::string Nom;
  bool EstPilote = false;
  bool UrlDeServiceDeclaree = false;
  std::vector<std::string> UrlsDeServicesDeclarees;
  bool operator==(const TypeParametresEduconnect&) const = default;
};
VN_RECORD(TypeParametresEduconnect, VN_CHAMP(IdParametres), VN_CHAMP(Nom), VN_CHAMP(EstPilote), VN_CHAMP(UrlDeServiceDeclaree),
          VN_CHAMP(UrlsDeServicesDeclarees));

struct TypeParametresOidc
{
  TGUID IdParametres;
  std::string Nom;
  std::string UrlDeService;
  TypePremiereReconnaissance PremierReconnaissance;
  uint32_t IDModeleConfig = 0;
  std::string UrlWellKnown;
  bool LoginDirect = false;
  bool DirectToutLeTemps = false;
  bool DirectPasDeReponse = false;
  bool operator==(const TypeParametresOidc&) const = default;
};
VN_RECORD(TypeParametresOidc, VN_CHAMP(IdParametres), VN_CHAMP(Nom), VN_CHAMP(UrlDeService), VN_CHAMP(PremierReconnaissance),
          VN_CHAMP(IDModeleConfig), VN_CHAMP(UrlWellKnown), VN_CHAMP(LoginDirect), VN_CHAMP(DirectToutLeTemps),
          VN_CHAMP(DirectPasDeReponse));

struct TypeAffectationsProtocole
{
  TypeDelegationAuthentification Protocole = daAucune;
  TypeModesDeLogin ModesDeLogin;
  TypeOrdinauxEspaces Espaces;
  bool operator==(const TypeAffectationsProtocole&) const = default;
};
VN_RECORD(TypeAffectationsProtocole, VN_CHAMP(Protocole), VN_CHAMP(ModesDeLogin), VN_CHAMP(Espaces));
using TArrayAffectationProtocole = std::vector<TypeAffectationsProtocole>;

struct TypeModeleConfigENT
{
  uint32_t IDModeleConfig = 0;
  std::string Libelle;
  std::string Description;
  std::string URLDocumentation;
  std::string DomaineENT;
  bool operator==(const TypeModeleConfigENT&) const = default;
};
VN_RECORD(TypeModeleConfigENT, VN_CHAMP(IDModeleConfig), VN_CHAMP(Libelle), VN_CHAMP(Description), VN_CHAMP(URLDocumentation),
          VN_CHAMP(DomaineENT));

struct TypeInfosModelesConfiguration
{
  std::vector<TypeModeleConfigENT> Modeles;
  bool EstAJour = false;
  TDateTime Date = 0;
  bool operator==(const TypeInfosModelesConfiguration&) const = default;
};
VN_RECORD(TypeInfosModelesConfiguration, VN_CHAMP(Modeles), VN_CHAMP(EstAJour), VN_CHAMP(Date));

using TArrayDelegationAuthentification = std::vector<IPtr<IDelegationAuthentificationAS>>;

// The arrays inside these records, declared before a record is walked: the contracts, their
// proxies and the servers' own documents call it.
void DeclarerTableauxContratsDelegation();
