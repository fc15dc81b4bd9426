// The cost of the object model's everyday operations, beside the plain C++ they stand on:
// copying and releasing a counted interface (against std::shared_ptr), and looking a service up
// in the extension registry (against a plain std::unordered_map lookup of the same GUID).
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>

#include "CommunProduits/Fondation/DictionnaireExtensions.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace
{
struct IServiceBanc : IInterface
{
  VN_IID(IServiceBanc, "{66666666-0000-0000-0000-000000000001}");
  virtual int Valeur() = 0;
};

class TServiceBanc : public TObjetInterfacable, public IServiceBanc
{
  VN_CLASSE(TServiceBanc, TObjetInterfacable, IServiceBanc)
public:
  int Valeur() override { return 1; }
};

TGUID GuidNumero(int n)
{
  TGUID LGuid = TGUID::Depuis("{66666666-0000-0000-0000-000000000000}");
  LGuid.D1 = static_cast<uint32_t>(n * 2654435761u);
  return LGuid;
}

void IPtrCopieEtLiberation(benchmark::State& AEtat)
{
  IPtr<IServiceBanc> LSource(Creer<TServiceBanc>());
  for (auto _ : AEtat) {
    IPtr<IServiceBanc> LCopie = LSource;
    benchmark::DoNotOptimize(LCopie.get());
  }
}
BENCHMARK(IPtrCopieEtLiberation);

void SharedPtrCopieEtLiberation(benchmark::State& AEtat)
{
  auto LSource = std::make_shared<int>(1);
  for (auto _ : AEtat) {
    std::shared_ptr<int> LCopie = LSource;
    benchmark::DoNotOptimize(LCopie.get());
  }
}
BENCHMARK(SharedPtrCopieEtLiberation);

// A registry of the size the console fills at start-up (about sixty services).
constexpr int CNombreServices = 64;

void RegistreExtensionsRecherche(benchmark::State& AEtat)
{
  TDictionnaireExtensions LRegistre;
  IPtr<IInterface> LService(InterfaceDeBase(Creer<TServiceBanc>()));
  for (int i = 0; i < CNombreServices; ++i)
    LRegistre.AjouterExtension(GuidNumero(i), LService);
  LRegistre.AjouterExtension(IServiceBanc::IID, LService);
  for (auto _ : AEtat) {
    IPtr<IServiceBanc> LTrouve = LRegistre.Get<IServiceBanc>();
    benchmark::DoNotOptimize(LTrouve.get());
  }
}
BENCHMARK(RegistreExtensionsRecherche);

void UnorderedMapRecherche(benchmark::State& AEtat)
{
  std::unordered_map<TGUID, void*> LTable;
  int LValeur = 0;
  for (int i = 0; i < CNombreServices; ++i)
    LTable.emplace(GuidNumero(i), &LValeur);
  LTable.emplace(IServiceBanc::IID, &LValeur);
  for (auto _ : AEtat) {
    auto LIt = LTable.find(IServiceBanc::IID);
    benchmark::DoNotOptimize(LIt->second);
  }
}
BENCHMARK(UnorderedMapRecherche);
}  // namespace

BENCHMARK_MAIN();
