// Web addresses come from settings, servers' metadata and redirections: splitting, rebuilding,
// reading query parameters and combining must hold on any text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Securite/UtilitairesUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeUrlDecomposee LUrl;
  if (LUrl.TrySetUrlComplete(LTexte)) {
    std::string LReconstruite;
    if (!LUrl.TryGetUrlComplete(LReconstruite))
      std::abort();
    LUrl.AuthentificationBasique();
  }
  TypeParametresUrl LParametres = TypeParametresUrl::DecoderUrl(LTexte);
  std::string LRequete = LParametres.EnChaine();
  if (TypeParametresUrl::DecoderUrl(LRequete).EnChaine() != LRequete)
    std::abort();
  size_t LMilieu = ATaille / 2;
  CombinerUrl(LTexte.substr(0, LMilieu), LTexte.substr(LMilieu), ATaille % 2, ATaille % 3 == 0);
  EncoderUrl(LTexte);
  EncoderFormulaireUrl(LTexte);
  return 0;
}
