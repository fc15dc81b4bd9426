#pragma once
// Text-only access to the registry that never raises: each call records whether it failed and
// why, and the caller looks at the error afterwards. Reads the machine's or the user's values,
// writes the user's.
//
//   TRegistre LRegistre;
//   std::string LExpediteur = LRegistre.LireUserClef("Software\\Varneth\\Assistance", "Expediteur");
//   if (LRegistre.WasError()) ...   // not set

#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(UtilitairesRegistre_RS_OpenKeyFailed_S, "OpenKey failed for path \"%s\"");
VN_RESOURCESTRING(UtilitairesRegistre_RS_KeyNotFound_SS, "Key \"%s\" not found in path \"%s\"");
VN_RESOURCESTRING(UtilitairesRegistre_RS_CreateKeyFailed_S, "CreateKey failed for path \"%s\"");
VN_RESOURCESTRING(UtilitairesRegistre_RS_SetValueFailed_SS, "RegSetValueEx failed for path \"%s\" key \"%s\"");

class TRegistre
{
public:
  // The longest path, value name or text handled, in characters, and the largest value data read.
  static constexpr size_t LongueurMaxTexte = 16384;
  static constexpr size_t TailleMaxDonnees = 16383;

  // The value Key under the machine's root \ Path; empty with WasError on failure.
  std::string LireClef(const std::string& Path, const std::string& Key);
  // The same under the user's root.
  std::string LireUserClef(const std::string& Path, const std::string& Key);
  // Writes a string value under the user's root, creating the path.
  void EcrireUserClef(const std::string& Path, const std::string& Key, const std::string& Value);

  bool WasError() const { return fWasError; }
  // The text of the last failure, kept until the next failure.
  const std::string& ErrorMessage() const { return fErrorMessage; }

private:
  std::string Lire(bool AMachine, const std::string& Path, const std::string& Key);

  bool fWasError = false;
  std::string fErrorMessage;
};
