// The demonstration server keeps its whole state in one document of its data folder, which a
// user edits by hand or another version left. Any document either reads or is refused with the
// server's own message; one that reads is written out as a document that reads again to the same
// text, so that a server that started once starts again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/ModulesAdminServeur.h"
#include "Plateforme/Systeme/Modules.h"
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
  TEtatServeurDemo LEtat;
  try {
    LEtat = LireEtatOctets(std::vector<uint8_t>(AData, AData + ATaille), "ServeurDemo.json");
  } catch (const Exception& E) {
    if (E.Message.empty())
      std::abort();
    return 0;
  }
  const std::string LTexte = EtatEnTexte(LEtat);
  const TEtatServeurDemo LRelu = LireEtatOctets(std::vector<uint8_t>(LTexte.begin(), LTexte.end()), "ServeurDemo.json");
  if (EtatEnTexte(LRelu) != LTexte)
    std::abort();
  return 0;
}
