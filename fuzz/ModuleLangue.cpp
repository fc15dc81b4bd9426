// A language module can be downloaded: its archive, its manifest and its entries are outside
// input. An archive that opens gives its languages and entries within the module's bounds, or
// refuses with an error; it never trusts a size it declares.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Langues/ModuleDeRessources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  IPtr<IModuleRessources> LModule;
  try {
    LModule = OuvrirModuleRessourcesDepuisOctets("fuzz", std::vector<uint8_t>(AData, AData + ATaille));
  } catch (const std::exception&) {
    return 0;
  }
  if (LModule->Version().Numeros.empty())
    std::abort();
  for (uint16_t LLangue : LModule->LanguesChaines()) {
    std::string LTexte;
    if (LModule->TrouverChaines(LLangue, LTexte) && LTexte.size() > TailleMaxEntreeModule)
      std::abort();
  }
  std::vector<uint8_t> LOctets;
  for (const char* LGenre : {GenreRessourcePng, GenreRessourceHtml})
    if (LModule->TrouverRessource(LGenre, "CurseurClic", LOctets) && LOctets.size() > TailleMaxEntreeModule)
      std::abort();
  return 0;
}
