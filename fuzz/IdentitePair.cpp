// A peer tells who it is when a connection opens: a JSON object of texts (product, module,
// version, platform, country, command line), any of which may be missing, of another type or
// naming no known value. The console's reader never fails on it, and the identity it reads
// writes a descriptor that reads again to the same identity.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "Plateforme/Systeme/Modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
  const nlohmann::ordered_json LRecu =
    nlohmann::ordered_json::parse(reinterpret_cast<const char*>(AData), reinterpret_cast<const char*>(AData) + ATaille, nullptr, false);
  TypeOptionsLancementExecutable LOptions;
  const IPtr<IInformationApplication> LPair = TUtilitaireInfoProtection::LireInfoApp(LRecu.is_discarded() ? nullptr : &LRecu, LOptions);
  if (!LPair)
    std::abort();
  nlohmann::ordered_json LEcrit = nlohmann::ordered_json::object();
  TUtilitaireInfoProtection::EcrireInfoApp(LPair, LEcrit);
  TypeOptionsLancementExecutable LOptionsRelues;
  const IPtr<IInformationApplication> LRelu = TUtilitaireInfoProtection::LireInfoApp(&LEcrit, LOptionsRelues);
  nlohmann::ordered_json LReecrit = nlohmann::ordered_json::object();
  TUtilitaireInfoProtection::EcrireInfoApp(LRelu, LReecrit);
  if (LReecrit != LEcrit)
    std::abort();
  return 0;
}
