#pragma once
// The user's configuration folder moved aside for a test, so that the per-user key file is not
// made in the real configuration folder of the machine's user.

#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"

// The user's configuration folder (where the per-user key lives) moved into a temporary folder,
// for this process and the servers it starts.
class TConfigurationUtilisateurEssai
{
public:
  TConfigurationUtilisateurEssai()
  {
    if (const char* L = getenv("XDG_CONFIG_HOME"))
      FAncien = L;
    setenv("XDG_CONFIG_HOME", FDossier.Chemin.c_str(), 1);
  }
  ~TConfigurationUtilisateurEssai()
  {
    if (FAncien)
      setenv("XDG_CONFIG_HOME", FAncien->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

private:
  TDossierEssai FDossier;
  std::optional<std::string> FAncien;
};
