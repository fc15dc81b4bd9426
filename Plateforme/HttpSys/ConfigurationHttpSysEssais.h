#pragma once
// For tests only: another folder for the configuration file.
#include <string>

#include "Plateforme/HttpSys/ConfigurationHttpSys.h"

// Empty gives "httpsys" in the machine folder back.
void DefinirDossierConfigurationHttpSys(const std::string& ADossier);
