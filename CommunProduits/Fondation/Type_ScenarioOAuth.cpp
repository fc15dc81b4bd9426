#include "CommunProduits/Fondation/Type_ScenarioOAuth.h"

namespace
{
// Registry values and XML elements of the mail settings hold these.
constexpr const char* NomsStockes[] = {"CodeGrant", "DeviceGrant"};
}  // namespace

const char* NomScenarioOAuth(TypeScenarioOAuth AScenario) { return AScenario <= soaDeviceGrant ? NomsStockes[AScenario] : ""; }

bool LireScenarioOAuth(const std::string& ANom, TypeScenarioOAuth& AScenario)
{
  for (uint8_t I = soaCodeGrant; I <= soaDeviceGrant; ++I)
    if (ANom == NomsStockes[I]) {
      AScenario = static_cast<TypeScenarioOAuth>(I);
      return true;
    }
  return false;
}
