// The binary formatter against the plain code it stands for: 100,000 small objects written and
// read by class name against a hand-written loop over the same fields and bytes, and a 64 MiB
// byte array against memcpy.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

namespace
{
constexpr int NombreObjets = 100000;
constexpr size_t TailleTableau = size_t(64) << 20;

class TMesureBench : public TObjetSerialisable
{
  VN_CLASSE(TMesureBench, TObjetSerialisable)
public:
  explicit TMesureBench(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    F->EcrireInteger(Numero);
    F->EcrireDouble(Valeur);
    F->EcrireGuid(Guid);
    F->EcrireChaine(Nom);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    Numero = F->LireInteger();
    Valeur = F->LireDouble();
    Guid = F->LireGuid();
    Nom = F->LireChaine();
  }
  int32_t Numero = 0;
  double Valeur = 0;
  TGUID Guid;
  std::string Nom;
};

struct TMesureSimple
{
  int32_t Numero;
  double Valeur;
  TGUID Guid;
  std::string Nom;
};

std::vector<IPtr<IInterface>> Objets()
{
  std::vector<IPtr<IInterface>> LObjets;
  for (int i = 0; i < NombreObjets; ++i) {
    auto* LMesure = Creer<TMesureBench>();
    LMesure->Numero = i;
    LMesure->Valeur = i * 0.5;
    LMesure->Guid.D1 = static_cast<uint32_t>(i);
    LMesure->Nom = "capteur " + std::to_string(i % 100);
    LObjets.emplace_back(InterfaceDeBase(LMesure));
  }
  return LObjets;
}

std::vector<TMesureSimple> Simples()
{
  std::vector<TMesureSimple> LSimples;
  for (int i = 0; i < NombreObjets; ++i)
    LSimples.push_back({i, i * 0.5, TGUID{static_cast<uint32_t>(i)}, "capteur " + std::to_string(i % 100)});
  return LSimples;
}

const std::string& NomClasse()
{
  static const std::string LNom = DeclarerClasse<TMesureBench>()->GetNom();
  return LNom;
}

TBytes EcrireObjets(const std::vector<IPtr<IInterface>>& AObjets)
{
  TBytesStream LFlux;
  TBinaryFormatter F(&TEncoding::UTF8(), &LFlux, false);
  for (const auto& LObjet : AObjets)
    F.EcrireObjetInterface(LObjet.get(), FormatSerialisation<TFSTout>());
  return LFlux.Prendre();
}

// The same bytes, field by field into a growing buffer.
TBytes EcrireAMain(const std::vector<TMesureSimple>& ASimples)
{
  TBytes LOctets;
  auto LAjouter = [&](const void* p, size_t n) {
    size_t t = LOctets.size();
    LOctets.resize(t + n);
    std::memcpy(LOctets.data() + t, p, n);
  };
  auto LChaine = [&](const std::string& s) {
    int32_t n = static_cast<int32_t>(s.size());
    LAjouter(&n, 4);
    LAjouter(s.data(), s.size());
  };
  for (const TMesureSimple& M : ASimples) {
    LChaine(NomClasse());
    LAjouter(&M.Numero, 4);
    LAjouter(&M.Valeur, 8);
    LAjouter(&M.Guid, 16);
    LChaine(M.Nom);
  }
  return LOctets;
}

void BM_EcrireObjets_Formateur(benchmark::State& AEtat)
{
  auto LObjets = Objets();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EcrireObjets(LObjets));
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_EcrireObjets_Formateur)->Unit(benchmark::kMillisecond);

void BM_EcrireObjets_AMain(benchmark::State& AEtat)
{
  auto LSimples = Simples();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EcrireAMain(LSimples));
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_EcrireObjets_AMain)->Unit(benchmark::kMillisecond);

void BM_LireObjets_Formateur(benchmark::State& AEtat)
{
  TBytes LOctets = EcrireObjets(Objets());
  for (auto _ : AEtat) {
    TBytesStream LFlux(LOctets);
    TBinaryFormatter F(&TEncoding::UTF8(), &LFlux, false);
    for (int i = 0; i < NombreObjets; ++i)
      benchmark::DoNotOptimize(F.LireObjetInterface(FormatSerialisation<TFSTout>()));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_LireObjets_Formateur)->Unit(benchmark::kMillisecond);

void BM_LireObjets_AMain(benchmark::State& AEtat)
{
  TBytes LOctets = EcrireAMain(Simples());
  for (auto _ : AEtat) {
    std::vector<TMesureSimple> LLus;
    LLus.reserve(NombreObjets);
    size_t p = 0;
    auto LLire = [&](void* d, size_t n) {
      if (p + n > LOctets.size())
        throw std::runtime_error("tronqué");
      std::memcpy(d, LOctets.data() + p, n);
      p += n;
    };
    auto LChaine = [&] {
      int32_t n;
      LLire(&n, 4);
      if (n < 0 || static_cast<size_t>(n) > LOctets.size() - p)
        throw std::runtime_error("longueur");
      std::string s(reinterpret_cast<const char*>(LOctets.data() + p), static_cast<size_t>(n));
      p += static_cast<size_t>(n);
      return s;
    };
    for (int i = 0; i < NombreObjets; ++i) {
      TMesureSimple M;
      if (LChaine() != NomClasse())
        throw std::runtime_error("classe");
      LLire(&M.Numero, 4);
      LLire(&M.Valeur, 8);
      LLire(&M.Guid, 16);
      M.Nom = LChaine();
      LLus.push_back(std::move(M));
    }
    benchmark::DoNotOptimize(LLus);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_LireObjets_AMain)->Unit(benchmark::kMillisecond);

void BM_Tableau64Mo_Formateur(benchmark::State& AEtat)
{
  TBytes LTableau(TailleTableau, 0x5A);
  for (auto _ : AEtat) {
    TBytesStream LFlux;
    TBinaryFormatter F(&TEncoding::UTF8(), &LFlux, false);
    F.ReserverCapacite(static_cast<int64_t>(TailleTableau) + 4);
    F.EcrireBytes(LTableau);
    LFlux.SetPosition(0);
    benchmark::DoNotOptimize(F.LireBytes());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(TailleTableau) * 2);
}
BENCHMARK(BM_Tableau64Mo_Formateur)->Unit(benchmark::kMillisecond);

void BM_Tableau64Mo_Memcpy(benchmark::State& AEtat)
{
  TBytes LTableau(TailleTableau, 0x5A);
  for (auto _ : AEtat) {
    TBytes LFlux(TailleTableau + 4);
    int32_t n = static_cast<int32_t>(TailleTableau);
    std::memcpy(LFlux.data(), &n, 4);
    std::memcpy(LFlux.data() + 4, LTableau.data(), TailleTableau);
    TBytes LLu(TailleTableau);
    std::memcpy(LLu.data(), LFlux.data() + 4, TailleTableau);
    benchmark::DoNotOptimize(LLu);
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(TailleTableau) * 2);
}
BENCHMARK(BM_Tableau64Mo_Memcpy)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
  // Each iteration grows a buffer of megabytes from nothing and frees it. With glibc's adaptive
  // thresholds, whether the freed heap is handed back to the system (and faulted in again on
  // the next iteration) depends on how close the sum of the buffers comes to twice the
  // largest: a matter of the last doubling, which put one side or the other over the line from
  // one build to the next. Held fixed, both sides measure their own work.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  // The two sides write the same bytes, or the comparison means nothing.
  if (EcrireObjets(Objets()) != EcrireAMain(Simples())) {
    std::fprintf(stderr, "Le formateur et la boucle écrite à la main n'écrivent pas les mêmes octets.\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
