// A proxy auto-configuration script is fetched from an address that the network gives (DHCP,
// DNS, a setting), and whoever answers there decides the bytes, up to the moment the script
// reaches the engine. First byte even: the rest is the whole answer of a server on the loopback
// (status line, headers, body, any framing). First byte odd: the rest is the script of a local
// file. A fetch either gives a script within the size bound, taken from the answer's bytes (or
// the file's, byte for byte), or fails with the platform's code and a detail, and no script.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Modules.h"
#include "fuzz/ServeurHttpFuzz.h"

namespace
{

// The local script's file, removed at the end of the run.
struct TFichierScript
{
  ~TFichierScript() { std::filesystem::remove(Chemin); }
  const std::string Chemin = (std::filesystem::temp_directory_path() / ("fuzz-script-pac-" + std::to_string(getpid()))).string();
};

bool Contient(std::string ATexte, const std::string& AMinuscules)
{
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ATexte.find(AMinuscules) != std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static TServeurHttpFuzz LServeur;
  static const TFichierScript LFichier;
  if (ATaille < 1)
    return 0;
  const std::string LOctets(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  const bool LLocal = AData[0] & 1;
  std::string LUrl;
  if (LLocal) {
    EcrireFichierAtomique(LFichier.Chemin, LOctets.data(), LOctets.size());
    LUrl = "file://" + LFichier.Chemin;
  } else {
    // A redirection would lead the fetch away from the loopback, to names and servers of the
    // network: such answers are left out.
    if (Contient(LOctets, "location"))
      return 0;
    LServeur.DefinirReponse(LOctets);
    LUrl = "http://127.0.0.1:" + std::to_string(LServeur.Port()) + "/wpad.dat";
  }
  std::string LScript = "reste d'un appel précédent", LErreur;
  uint32_t LCode = 0;
  const bool LOk = TelechargerScriptPac(LUrl, nullptr, LScript, LCode, LErreur);
  if (LOk) {
    if (LScript.size() > CTailleMaxScriptPac || !LErreur.empty() || LCode != 0)
      std::abort();
    if (LLocal ? LScript != LOctets : (!Contient(LOctets, "chunked") && LOctets.find(LScript) == std::string::npos))
      std::abort();
  } else if (!LScript.empty() || LErreur.empty() ||
             (LCode != CErreurWinhttpTelechargementScriptImpossible && LCode != CErreurMemoireInsuffisante) || LLocal) {
    std::abort();
  }
  return 0;
}
