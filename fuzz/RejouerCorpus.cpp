// Replays a fuzz target's corpus without libFuzzer: every file of the folders (or files) given
// on the command line is handed once to LLVMFuzzerTestOneInput.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille);

static void Rejouer(const std::filesystem::path& AFichier)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  std::vector<uint8_t> LOctets((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(LOctets.data(), LOctets.size());
}

int main(int argc, char** argv)
{
  size_t LNombre = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path LChemin(argv[i]);
    if (std::filesystem::is_directory(LChemin)) {
      for (const auto& LEntree : std::filesystem::recursive_directory_iterator(LChemin))
        if (LEntree.is_regular_file()) {
          Rejouer(LEntree.path());
          ++LNombre;
        }
    } else {
      Rejouer(LChemin);
      ++LNombre;
    }
  }
  std::printf("%zu entrées rejouées\n", LNombre);
  return LNombre == 0 ? 1 : 0;
}
