#pragma once
// The OAuth scenario of the mail settings and its stored names.

#include <cstdint>
#include <string>

#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeScenarioOAuth, soaCodeGrant, soaDeviceGrant);

const char* NomScenarioOAuth(TypeScenarioOAuth AScenario);
// Case-sensitive; false, AScenario unchanged, for a name that is not stored.
[[nodiscard]] bool LireScenarioOAuth(const std::string& ANom, TypeScenarioOAuth& AScenario);
