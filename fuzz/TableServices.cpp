// The machine's table of services may be damaged or written by hand: reading it must hold on
// any text, and what is read must be written back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Plateforme/Services/GestionnaireServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  std::vector<TypeEntreeService> LEntrees;
  if (LireTableServices(LTexte, LEntrees)) {
    std::string LEcrit = EcrireTableServices(LEntrees);
    std::vector<TypeEntreeService> LRelu;
    if (!LireTableServices(LEcrit, LRelu) || EcrireTableServices(LRelu) != LEcrit)
      std::abort();
  }
  TGestionnaireServices::NomValide(LTexte);
  return 0;
}
