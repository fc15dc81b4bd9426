// A help sheet or JSON-described message, as a language module (which can be downloaded) gives
// it: any bytes give a sheet description or none, never an exception, and the description stays
// within its bounds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeFicheJson LFiche;
  const bool LLue = LireFicheJson(LTexte, LFiche);
  if (LLue != (TJSONUtilitaire::Parse(LTexte) != nullptr))
    std::abort();
  if (LFiche.Largeur < LargeurMinFiche || LFiche.Largeur > LargeurMaxFiche)
    std::abort();
  // What the reader wrote back is text again.
  if (std::unique_ptr<TJsonObject> LJson = TJSONUtilitaire::Parse(LTexte))
    (void)TJSONUtilitaire::ToStr(LJson.get());
  return 0;
}
