#pragma once
// How the program's HTTP clients reach the Internet: User-Agent, TLS choices, which proxy settings
// apply, the proxies, exceptions and script addresses met, the test addresses and the credentials
// of authenticating proxies. The live record belongs to the HTTP-clients configuration thread;
// other threads work on copies and notice changes by the revision counter.
//
// The settings go to "ConfigClientsHttp.xcfg", shared by every program of the maker on the
// machine. Proxy credentials never go there: they are kept in a file of the user's own, readable
// by the user alone and enciphered under the user's key (EcrireInfoAuthUtilisateur).
//
//   TypeConfigClientsHttp LConfig;
//   LConfig.SetProxyHttpVarne(" proxy:3128 ");      // trimmed, added to the known proxies
//   LConfig.EcrireXml(LDocument->GetNodeRoot());    // replaces the "Version1" element

#include <libxml/tree.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/ProtectionUtilisateur.h"
#include "CommunProduits/Securite/Type_PropositionModifConfigClientsHttp.h"
#include "CommunProduits/Securite/Type_ProxiesHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ConfigClientsHttp_RS_ValeurIgnoree_SS, "Valeur incorrecte ignorée dans la configuration des clients HTTP (%0:s) : %1:s");
VN_RESOURCESTRING(ConfigClientsHttp_RS_FichierInfoAuthIllisible_S,
                  "Le fichier des identifiants de proxy « %s » est illisible ; il est ignoré.");

inline constexpr const char* CNomFichierConfigClientsHttp = "ConfigClientsHttp.xcfg";
inline constexpr const char* CVersionFichierConfigClientsHttp = "1";
inline constexpr const char* CNoeudConfigClientsHttp = "Version1";
// The name of the traces of the configuration.
inline constexpr const char* CNomTraceConfigClientsHttp = "ConfigClientsHttp";

// Addresses the program tests the connection with: the program's own, which tests replace
// (ConfigClientsHttpEssais.h).
std::string UrlTestIntegree();
std::vector<std::string> UrlsTestParDefaut();

struct TypeConfigClientsHttp
{
  int32_t FRevision = 0;
  std::string FUserAgent;
  bool FUtiliserVersionsTLSDuSysteme = false;
  bool FSansSupportTls1_3 = false;
  bool FAnciennesVersionsTLS = false;
  TypeGenreConfigProxyClientsHttp FGenreConfigProxy = gcpConfigSysteme;
  std::string FProxyHttpSysteme, FProxyHttpsSysteme;
  std::vector<std::string> FTabExceptionsProxiesSysteme;
  std::string FProxyHttpVarne, FProxyHttpsVarne;
  std::vector<std::string> FTabExceptionsProxiesVarne;
  std::string FUrlConfigProxies;
  std::vector<std::string> FTabProxiesConnus;
  std::vector<std::string> FTabExceptionsProxiesConnues;
  std::vector<std::string> FTabUrlConfigProxiesConnues;
  std::vector<std::string> FTabUrlTest;
  std::vector<std::string> FTabProxiesAvecInfoAuth;
  std::vector<TypeInfoAuthHttp> FTabInfoAuth;

  void IncRevision() { ++FRevision; }

  void SetUtiliserVersionsTLSDuSysteme(bool AValeur);
  void SetSansSupportTls1_3(bool AValeur);
  void SetAnciennesVersionsTLS(bool AValeur);
  void SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AValeur);
  void SetUserAgent(const std::string& AValeur);
  void SetUrlConfigProxies(const std::string& AValeur);
  void SetProxyHttpSysteme(const std::string& AValeur);
  void SetProxyHttpsSysteme(const std::string& AValeur);
  void SetProxyHttpVarne(const std::string& AValeur);
  void SetProxyHttpsVarne(const std::string& AValeur);
  void SetTabExceptionsProxiesSysteme(const std::vector<std::string>& AValeur);
  void SetTabExceptionsProxiesVarne(const std::vector<std::string>& AValeur);
  void SetTabProxiesConnus(const std::vector<std::string>& AValeur);
  void SetTabExceptionsProxiesConnues(const std::vector<std::string>& AValeur);
  void SetTabUrlConfigProxiesConnues(const std::vector<std::string>& AValeur);
  void SetTabUrlTest(const std::vector<std::string>& AValeur);

  bool AjouterProxyConnu(const std::string& AProxy);
  bool AjouterExceptionProxiesConnue(const std::string& AException);
  bool AjouterUrlConfigProxiesConnue(const std::string& AUrl);
  bool AjouterUrlTest(const std::string& AUrl);
  bool ProxyConnuModifiable(const std::string& AProxy) const;
  void SupprimerProxyConnu(const std::string& AProxy);
  bool ExceptionProxiesConnueModifiable(const std::string& AException) const;
  void SupprimerExceptionProxiesConnue(const std::string& AException);
  void SupprimerUrlConfigProxiesConnue(const std::string& AUrl);
  bool UrlTestModifiable(const std::string& AUrl) const;
  void SupprimerUrlTest(const std::string& AUrl);
  std::vector<std::string> GetTabUrlTestPlusBuiltIn() const;
  // Sorted insertion unless present (case ignored); no trimming, no revision.
  static void InsererDansTabExceptions(const std::string& ATexte, std::vector<std::string>& ATab);

  void SetInfoAuthProxy(const std::string& AProxy, const TypeInfoAuthHttp& AInfoAuth);
  std::vector<std::string> GetTabProxiesAvecInfoAuth() const { return FTabProxiesAvecInfoAuth; }
  void SupprimerInfoAuthDeProxy(const std::string& AProxy);
  [[nodiscard]] bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema, uint32_t& ASchemaRetenu,
                                         TypeInfoAuthHttp& AInfoAuth);

  TypeInfoProxyHttp ConstruireInfoProxyDeGenre(TypeGenreConfigProxyClientsHttp AGenre) const;
  TypeInfoProxyHttp ConstruireInfoProxy() const { return ConstruireInfoProxyDeGenre(FGenreConfigProxy); }
  void ConstruireInfoCreation(TypeInfoCreationSessionClientsHttp& AInfo, bool AAnciennesVersionsTLS) const;
  [[nodiscard]] bool TryGetProxyEffectif(const std::string& AHote, bool AHttps, std::string& AProxy, std::string& AUrlConfig) const;
  std::string GetProxyEffectifConfigSysteme(const std::string& AHote, bool AHttps) const;
  void AffecterInfoProxySysteme(const TypeInfoProxyHttp& AInfo);
  void AppliquerPropositionModif(const TypePropositionModifConfigClientsHttp& AProposition);

  // Every field but the credentials.
  TypeConfigClientsHttp Dupliquer() const;
  void EcrireXml(xmlNode* ANoeud) const;
  // A value that cannot be read is traced and left as it was.
  void LireXml(const xmlNode* ANoeud);

  // The credentials in the user's own file, enciphered under the user's key (both created when
  // missing, readable by the user alone). Reading replaces the stored credentials; a file that
  // cannot be deciphered is traced and ignored.
  void EcrireInfoAuthUtilisateur(const std::string& AFichier, const std::string& AFichierCle) const;
  void LireInfoAuthUtilisateur(const std::string& AFichier, const std::string& AFichierCle);
  // The deciphered text of that file; raises for a text that is no XML document, and leaves the
  // stored credentials as they were.
  void LireInfoAuthClair(const std::string& AClair);
};

// The user's file of the credentials, in the user's configuration folder, enciphered under the
// user's key (ProtectionUtilisateur.h).
std::string FichierInfoAuthUtilisateur();
