// Text files and resources read whole, the encoding chosen by their byte-order mark: any bytes
// give valid UTF-8, under every default encoding.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "CommunProduits/Fondation/FluxTexte.h"
#include "Plateforme/Systeme/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static const std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  static const std::unique_ptr<TEncoding> L932 = TEncoding::GetEncoding(932);
  std::vector<uint8_t> LOctets(AData, AData + ATaille);
  for (const TEncoding* LDefaut : {static_cast<const TEncoding*>(nullptr), &TEncoding::Unicode(), &TEncoding::ASCII(),
                                   static_cast<const TEncoding*>(L1252.get()), static_cast<const TEncoding*>(L932.get())}) {
    TFluxMemoireTexte LFlux(LOctets);
    std::string LTexte;
    if (LireTexteDepuisFlux(LFlux, LDefaut, LTexte) != static_cast<int32_t>(ATaille) || !EstUtf8Valide(LTexte))
      std::abort();
    if (LDefaut)
      LDefaut->GetBytes(LTexte);
  }
  return 0;
}
