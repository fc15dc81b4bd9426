// A proxy auto-configuration script is whatever the server named by the network answers, and the
// engine runs it for every address the client asks for: any bytes as the script. The engine
// runs in a process of its own with a time bound, so that a script that fails, loops or brings
// the engine down leaves the program as it was: the evaluation answers or fails, never raises,
// and the answer reads as a list of proxies that names no empty address.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "Plateforme/Systeme/Modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
  // a script that loops is cut off after this; the replay of the corpus stays short
  constexpr int64_t DelaiMs = 500;
  const std::string LScript(reinterpret_cast<const char*>(AData), ATaille);
  std::string LReponse, LErreur;
  if (!EvaluerScriptPac(LScript, "http://www.example.com/page?x=1", "www.example.com", LReponse, LErreur, DelaiMs))
    return 0;
  const std::string LProxies = ProxiesDepuisReponsePac(LReponse);
  if (!LProxies.empty() && (LProxies.front() == ';' || LProxies.back() == ';' || LProxies.find(";;") != std::string::npos))
    std::abort();
  return 0;
}
