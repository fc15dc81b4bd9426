#pragma once
// The Windows configuration of the machine as the managed servers ask it to start or stop the
// Windows service of a local server: it runs the action, elevated when the console lacks the
// rights, and reports its own failures. The machine-configuration subsystem implements it and
// registers it in the extension registry.

#include <string>

#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "Plateforme/Systeme/Interface.h"

struct IConfigurationServicesWindows : IInterface
{
  VN_IID(IConfigurationServicesWindows, "{67758238-67E3-495C-B42A-165CDF1934F8}");
  virtual void ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction, const std::string& AIdentifiantService) = 0;
};
