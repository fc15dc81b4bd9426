// ISO-8601 UTC texts received from servers and settings: any text gives an instant or raises
// the system's exception, and an instant read back from its own text is the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "Plateforme/Systeme/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  try {
    int64_t LMs = ChaineIso8601EnUtcMs(LTexte);
    if (ChaineIso8601EnUtcMs(UtcMsEnChaineIso8601(LMs)) != LMs)
      std::abort();
  } catch (const Exception&) {}
  return 0;
}
