#pragma once
// The outcome of testing one address through a proxy configuration, and the texts that the
// configuration screen and the internet-access test show with it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_ErreurComm, "Échec");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_AuthProxyNecessaire, "Authentification nécessaire");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_ErreurServeur, "Avertissement");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_Succes, "Succès");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescUrlTestConfigClientsHttp, "Adresse de test");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescEtatTestConfigClientsHttp, "Résultat");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescInfoComplTestConfigClientsHttp, "Détail");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_DescProxyTestConfigClientsHttp, "Serveur proxy utilisé");
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_AccesAInternet_S, "%s parvient à accéder à internet.");
// %0:s the application's name, %1:s its executable's name; the link "ConfHtml" opens the HTTP
// configuration.
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_AVerifier_S,
                  "<p><b>%0:s ne parvient pas à accéder à internet.</b></p>"
                  "<p>Veuillez vérifier les points suivants :</p>"
                  "<ul>"
                  "<li>Testez la configuration HTTP par le menu <a href=\"ConfHtml\">Configuration &gt; Configuration HTTP...</a> "
                  ": dans les établissements scolaires, une configuration de serveur proxy est souvent nécessaire.</li>"
                  "<li>Appliquez toutes les mises à jour du système, y compris la mise à jour facultative des certificats racines.</li>"
                  "<li>Vérifiez que l'anti-virus ne bloque pas le processus %1:s.</li>"
                  "<li>Vérifiez que le pare-feu de l'ordinateur autorise le processus %1:s à utiliser les ports http (80) et "
                  "https (443).</li>"
                  "<li>Vérifiez que le pare-feu du réseau ne filtre pas ces ports.</li>"
                  "</ul>");
// "Code HTTP 404 (Not Found)"
VN_RESOURCESTRING(Type_ResultatTestConfigClientsHttp_RS_CodeHttp_SS, "Code HTTP %0:s (%1:s)");

VN_ENUMERATION(TypeEtatTestConfigClientsHttp,
               etcErreurComm,  // no answer: network or proxy error
               etcAuthProxyNecessaire,  // a proxy asked for credentials that are not stored
               etcErreurServeur,  // a server answered with another status than 200
               etcSucces);  // status 200

using TypeTabStrEtatsTestsConfigClientsHttp = std::array<std::string, etcSucces + 1>;

struct TypeResultatTestConfigClientsHttp
{
  std::string UrlTest;
  TypeEtatTestConfigClientsHttp Etat = etcErreurComm;
  // The status code and text, or the error message.
  std::string InfoCompl;
  // The proxy the request went through; empty for a direct request.
  std::string Proxy;
  // Lines of the automatic proxy discovery, each followed by CR LF.
  std::string TracesAutoProxy;

  // A copy owning its own texts, to hand to another thread.
  TypeResultatTestConfigClientsHttp Dupliquer() const;
  bool operator==(const TypeResultatTestConfigClientsHttp&) const = default;
};

using TypeTabResultatsTestsConfigClientsHttp = std::vector<TypeResultatTestConfigClientsHttp>;

TypeTabResultatsTestsConfigClientsHttp DupliquerTabResultatsTests(const TypeTabResultatsTestsConfigClientsHttp& AResultats);
void LibellesEtatsTestsConfigClientsHttp(TypeTabStrEtatsTestsConfigClientsHttp& ALibelles);
// The first result for AUrl (case ignored); false with an empty result when there is none.
[[nodiscard]] bool TryGetResultatDeUrlTest(const TypeTabResultatsTestsConfigClientsHttp& AResultats, std::string_view AUrl,
                                           TypeResultatTestConfigClientsHttp& AResultat);
// Some address could not be reached at all, or only with credentials.
bool ContientEchec(const TypeTabResultatsTestsConfigClientsHttp& AResultats);
// Some HTTPS server answered, whatever its status.
bool ContientAccesHttpsReussi(const TypeTabResultatsTestsConfigClientsHttp& AResultats);
