/*
 * Works out which hosts and origins the support code uses, from the environment variable, the
 * machine's settings and the development options. OrigineSiteEditeur builds the start of an
 * address, the variable winning over the setting. HotesEditeur gathers the hosts from all three
 * sources, passing full addresses through HoteAdresseHttps, which reduces them to a bare host or
 * refuses them. Nothing is cached: each call reads its sources again.
 */
#include "AdminServeur/Assistance/SitesEditeur.h"

#include <algorithm>
#include <cstdlib>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
// Changes only A to Z, whatever the locale; bytes of 0x80 and above pass unchanged.
std::string Minuscules(std::string ATexte)
{
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(),
                 [](unsigned char C) { return static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C); });
  return ATexte;
}

// "scheme://authority" of an address, empty when it has no "://".
std::string Origine(const std::string& AUrl)
{
  const size_t LSchema = AUrl.find("://");
  if (LSchema == std::string::npos || LSchema == 0)
    return {};
  const size_t LFin = AUrl.find_first_of("/?#", LSchema + 3);
  return AUrl.substr(0, LFin);
}

std::string UrlAssistanceEnvironnement()
{
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  const char* LEnv = std::getenv(VariableUrlAssistance);
  return LEnv ? std::string(LEnv) : std::string();
}
}  // namespace

std::string ParametreMachineAssistance(const char* ANom)
{
  TClefRegistre LClef;
  std::string LValeur;
  // The value is read only if the key opened. Either failure gives an empty text, so callers
  // cannot tell an absent setting from an empty one.
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefServiceAssistance, false, LClef) != ERROR_SUCCESS ||
      LClef.LireChaine(ANom, LValeur) != ERROR_SUCCESS)
    return {};
  return LValeur;
}

std::string OrigineSiteEditeur(const char* ANomHote)
{
  // A variable without "://" yields no origin and falls through to the setting.
  if (const std::string LOrigine = Origine(UrlAssistanceEnvironnement()); !LOrigine.empty())
    return LOrigine;
  const std::string LHote = ParametreMachineAssistance(ANomHote);
  return LHote.empty() ? std::string() : "https://" + LHote;
}

bool HoteAdresseHttps(const std::string& AUrl, std::string& AHote)
{
  // Cleared first, so that a refusal never leaves an earlier host in AHote.
  AHote.clear();
  constexpr std::string_view LSchema = "https://";
  if (AUrl.size() <= LSchema.size() || Minuscules(AUrl.substr(0, LSchema.size())) != LSchema)
    return false;
  // Read as unsigned: with a signed char, the bytes of UTF-8 letters would be negative and refused
  // as controls.
  for (unsigned char C : AUrl)
    if (C <= ' ' || C == 0x7F || C == '"' || C == '\'' || C == '\\' || C == '<' || C == '>' || C == '`')
      return false;
  const size_t LFin = AUrl.find_first_of("/?#", LSchema.size());
  std::string LAutorite = AUrl.substr(LSchema.size(), LFin == std::string::npos ? std::string::npos : LFin - LSchema.size());
  // "https://maker@elsewhere/" goes elsewhere.
  if (LAutorite.empty() || LAutorite.find('@') != std::string::npos)
    return false;
  // The port: after the bracketed address of IPv6, else after the last colon.
  const size_t LFinHote = LAutorite.front() == '[' ? LAutorite.find(']') : 0;
  if (LFinHote == std::string::npos)
    return false;
  // Starting at the closing bracket skips the colons inside: "[::1]:8443" gives "[::1]". Without
  // brackets the first colon counts, so a second one falls among the digits and refuses the
  // address.
  if (const size_t LPort = LAutorite.find(':', LFinHote); LPort != std::string::npos) {
    const std::string LChiffres = LAutorite.substr(LPort + 1);
    if (LChiffres.empty() || !std::all_of(LChiffres.begin(), LChiffres.end(), [](char C) { return C >= '0' && C <= '9'; }))
      return false;
    LAutorite.resize(LPort);
  }
  // An authority such as ":443" is empty once its port is cut off.
  if (LAutorite.empty())
    return false;
  AHote = Minuscules(LAutorite);
  return true;
}

std::vector<std::string> HotesEditeur()
{
  std::vector<std::string> LHotes;
  for (const char* LNom : {NomHoteSiteEditeur, NomHoteForum, NomHoteForumItalie})
    if (std::string LHote = Minuscules(ParametreMachineAssistance(LNom)); !LHote.empty())
      LHotes.push_back(LHote);
  // The addresses that replace the settings' send to their own hosts.
  std::vector<std::string> LAdresses = {Origine(UrlAssistanceEnvironnement())};
  if (GOptionsCommunProduits.EspaceClientTest.urlactive)
    LAdresses.push_back(GOptionsCommunProduits.EspaceClientTest.url);
  if (GOptionsCommunProduits.DemandeAccesForum.urlactive)
    LAdresses.push_back(GOptionsCommunProduits.DemandeAccesForum.url);
  // An unset variable arrives as an empty text and is dropped here, as is any address that is not
  // https. Duplicates are kept.
  for (const std::string& LAdresse : LAdresses)
    if (std::string LHote; HoteAdresseHttps(LAdresse, LHote))
      LHotes.push_back(LHote);
  return LHotes;
}
