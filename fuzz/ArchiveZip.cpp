// Archives come from users (support attachments) and from servers: any bytes are opened as an
// archive, every entry is extracted to a private folder and read to a stream, and nothing may
// land outside that folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CommunProduits/Fondation/VnZipFile.h"
#include "CommunProduits/ModulesCommunProduits.h"

namespace
{
void Demarrer() { static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits()); }

const std::string& Racine()
{
  static const std::string LRacine = [] {
    std::string L = std::filesystem::temp_directory_path().string() + "/fuzz_zip_" + std::to_string(getpid());
    std::filesystem::create_directories(L + "/cible");
    return L;
  }();
  return LRacine;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  Demarrer();
  const std::string LCible = Racine() + "/cible";
  TBytesStream LFlux(TBytes(AData, AData + ATaille));
  TVnZipFile LZip;
  try {
    LZip.Open(&LFlux, zmRead);
  } catch (const Exception&) {
    return 0;
  }
  for (int32_t I = 0; I < LZip.FileCount() && I < 64; ++I) {
    for (bool LSousDossiers : {true, false}) {
      try {
        LZip.Extract(I, LCible, LSousDossiers, "");
      } catch (const Exception&) {}
    }
    try {
      std::unique_ptr<TStream> LDonnees;
      TZipHeader LLocal;
      LZip.Read(I, LDonnees, LLocal, true);
      char LTampon[65536];
      int64_t LTotal = 0;
      for (int64_t N; (N = LDonnees->Read(LTampon, sizeof LTampon)) > 0 && LTotal < (int64_t{64} << 20);)
        LTotal += N;
    } catch (const Exception&) {}
  }
  // Only the target folder may have been written to.
  for (const auto& LEntree : std::filesystem::directory_iterator(Racine()))
    if (LEntree.path().filename() != "cible")
      std::abort();
  std::filesystem::remove_all(LCible);
  std::filesystem::create_directories(LCible);
  return 0;
}
