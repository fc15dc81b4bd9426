// A resource string's text through the translation dictionary, as every caption and message asks
// for it: ChargerChaineRessource with two thread languages (English first, French second, the
// module translating into both), against a plain std::unordered_map lookup of the same name. And
// the dictionary's build at start for the whole program's strings (the build's name map, its
// French translations and an English copy of them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unordered_map>

#include "CommunProduits/Langues/DictionnaireTraductions.h"
#include "CommunProduits/Langues/DictionnaireTraductionsEssais.h"
#include "Plateforme/Systeme/Flux.h"
#include "bench/MainBanc.h"

namespace
{
std::string LireTout(const std::string& AChemin)
{
  const std::vector<uint8_t> LOctets = LireFichier(AChemin);
  return std::string(LOctets.begin(), LOctets.end());
}

// The build's French translations, and an "English" copy whose texts are marked.
const std::vector<std::pair<uint16_t, std::string>>& Traductions()
{
  static const std::vector<std::pair<uint16_t, std::string>> LTraductions = [] {
    const std::string LFrancais =
      LireTout((std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Langues" / "CHAINES" / "1036").string());
    std::string LAnglais;
    for (size_t p = 0, q; (q = LFrancais.find("\">", p)) != std::string::npos; p = q + 2)
      LAnglais += LFrancais.substr(p, q + 2 - p) + "EN ";
    return std::vector<std::pair<uint16_t, std::string>>{{1033, LAnglais}, {1036, LFrancais}};
  }();
  return LTraductions;
}

class TSourceBanc : public TObjetInterfacable, public ISourceTraductions
{
  VN_CLASSE(TSourceBanc, TObjetInterfacable, ISourceTraductions)
public:
  TSourceBanc() : TObjetInterfacable(true) {}
  bool ModuleAttache() override { return true; }
  std::vector<uint16_t> LanguesChaines() override { return {1033, 1036}; }
  std::optional<std::string> Chaines(uint16_t ALangue) override
  {
    for (const auto& [L, T] : Traductions())
      if (L == ALangue)
        return T;
    return std::nullopt;
  }
  void LanguesTrouvees(const std::vector<uint16_t>&) override {}
};

void BM_ChargerChaineRessourceDeuxLanguesThread(benchmark::State& AEtat)
{
  TInscriptionService<ISourceTraductions> LSource(IPtr<ISourceTraductions>(Creer<TSourceBanc>()));
  OublierDictionnaireTraductionsEssais();
  DefinirLanguesPrefereesThread({0x0C0A, 1036});
  if (!GetDictionnaire() || !GetDictionnaire()->EstCharge()) {
    AEtat.SkipWithError("dictionnaire non construit");
    return;
  }
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(ChargerChaineRessource(DictionnaireTraductions_RS_InstallationIncorrecte));
  OublierDictionnaireTraductionsEssais();
}
BENCHMARK(BM_ChargerChaineRessourceDeuxLanguesThread);

void BM_UnorderedMapMemeCle(benchmark::State& AEtat)
{
  std::unordered_map<std::string, std::string> LTable;
  std::vector<TypeCarteNoms> LCartes = CartesNomsDesModules();
  for (size_t p = 0; !LCartes.empty() && (p = LCartes[0].Octets.find("#define ", p)) != std::string::npos; ++p) {
    const size_t LEspace = LCartes[0].Octets.find(' ', p + 8);
    LTable.emplace(LCartes[0].Octets.substr(p + 8, LEspace - p - 8), "texte");
  }
  LTable[DictionnaireTraductions_RS_InstallationIncorrecte.Nom] = DictionnaireTraductions_RS_InstallationIncorrecte.TexteParDefaut;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(LTable.find(DictionnaireTraductions_RS_InstallationIncorrecte.Nom)->second);
}
BENCHMARK(BM_UnorderedMapMemeCle);

void BM_ConstructionDictionnaireDuProgramme(benchmark::State& AEtat)
{
  const std::vector<TypeCarteNoms> LCartes = CartesNomsDesModules();
  IPtr<ISourceTraductions> LSource(Creer<TSourceBanc>());
  (void)Traductions();
  for (auto _ : AEtat) {
    IPtr<TDictionnaireTraductions> D(Creer<TDictionnaireTraductions>(LSource, LCartes, false));
    benchmark::DoNotOptimize(D.get());
  }
}
BENCHMARK(BM_ConstructionDictionnaireDuProgramme)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN()
