#pragma once
// The maker's web sites that the support subsystem reaches besides its web service: the
// receiver of error reports and the customer-area login on the main site, the forum logins on
// the forum hosts. Their hosts, and the secret that signs the login requests, are settings of
// the machine beside those of the web service (under SOFTWARE\Varneth\Contacts), never
// constants of the program: a deployment names its own.
//
//   const std::string LSite = OrigineSiteEditeur(NomHoteSiteEditeur);   // "https://www.example"
//   if (!LSite.empty()) LUrl = LSite + "/rapport-erreur.php";
//
// The environment variable VN_URL_ASSISTANCE, which replaces the web service's address, also
// replaces the origin of these addresses (its scheme, host and port): one stand-in answers all.

#include <string>
#include <vector>

inline constexpr const char* NomHoteSiteEditeur = "HoteSiteEditeur";
inline constexpr const char* NomHoteForum = "HoteForum";
inline constexpr const char* NomHoteForumItalie = "HoteForumItalie";
// The login requests' shared secret (an integrity check, not an authentication): read only at
// the moment of signing, never traced, shown or copied elsewhere.
inline constexpr const char* NomSecretJetonSiteClient = "SecretJetonSiteClient";
// The platform named in the error reports; absent, that of the identity followed by " Linux".
inline constexpr const char* NomPlateformeRapportErreur = "PlateformeRapportErreur";

// A machine setting of the support subsystem, empty when absent.
std::string ParametreMachineAssistance(const char* ANom);

// "https://<host>" of the setting ANomHote, or the origin of VN_URL_ASSISTANCE when it is set;
// empty when neither gives one.
std::string OrigineSiteEditeur(const char* ANomHote);

// The host (lower case, without port) of an address "https://host[:port][/...]"; false for
// any other scheme, an address with user information, an empty host or a character that has no
// place in an address (blanks, controls, quotes, backslash).
[[nodiscard]] bool HoteAdresseHttps(const std::string& AUrl, std::string& AHote);

// The hosts the maker's answers may send the user to: the three settings' hosts, and those of
// VN_URL_ASSISTANCE and of the active development addresses; lower case, no empty one.
std::vector<std::string> HotesEditeur();
