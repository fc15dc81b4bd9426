// Writing and reading the stream of a database table of 100,000 articles (identifier index,
// a marker and a stored record of three fields per article), against a plain memcpy of the same
// records into a buffer and back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Xi/NetXi.h"
#include "CommunProduits/Xi/Xi.h"

// Fills a table with fixed-size records, writes it through a binary formatter into bytes and loads
// those bytes into an empty table. TNetFluxBench stands between the table and the stream: it
// supplies the serialiser that moves fields to and from the formatter, and the conversions that
// copy a whole record between its two forms. The write and read benchmarks share Ecrire(), and the
// reader uses the same encoding and format as the writer. The block-copy benchmark uses records
// with the same values but no table.
struct TypeArticleFluxBench
{
  uint32_t Ident = 0;
  int32_t Quantite = 0;
  double Montant = 0;
};
VN_RECORD(TypeArticleFluxBench, VN_CHAMP(Ident), VN_CHAMP(Quantite), VN_CHAMP(Montant));

namespace
{
constexpr int32_t KNombre = 100'000;

using TXiFluxBenchBase = TXi<TypeArticleFluxBench, TXiClientServeur_>;
class TXiFluxBench : public TXiFluxBenchBase
{
  VN_CLASSE(TXiFluxBench, TXiFluxBenchBase)
public:
  // The identifier is located by its byte offset in the record, so offsetof keeps this right if
  // the fields are reordered.
  TXiFluxBench() { DefinirIdentifiant(offsetof(TypeArticleFluxBench, Ident), CreerIndex(false, {"Ident"}, "")); }
};

class TSerialiseurFluxBench : public TObjetInterfacable, public ISerialiseurArticle
{
  VN_CLASSE(TSerialiseurFluxBench, TObjetInterfacable, ISerialiseurArticle)
public:
  TSerialiseurFluxBench() : TObjetInterfacable(true) {}
  // The single working record of this serialiser: writing takes its fields from here, and each
  // read overwrites them.
  TypeArticleFluxBench Enregistrement;
  TDescripteurClasseArticle Descripteur;
  // Whatever the class name, the answer is the same member descriptor aimed at Enregistrement, so
  // two calls do not give independent descriptors.
  TDescripteurClasseArticle* DescripteurClasse(const std::string&) override
  {
    Descripteur.Enregistrement = &Enregistrement;
    return &Descripteur;
  }
  // Nothing to free, since the descriptor is a member and lives as long as the serialiser.
  void LibererDescripteur(TDescripteurClasseArticle*) override {}
  void ReinitialiserEnregistrement(void* A) override { *static_cast<TypeArticleFluxBench*>(A) = {}; }
  // Fields go out with no names around them, so LireEnregistrement must read the same types in the
  // same order: cardinal, integer, double.
  void EcrireEnregistrement(TDescripteurClasseArticle*, IFormatter* F, TypeClasseFormatSerialisation) override
  {
    F->EcrireCardinal(Enregistrement.Ident);
    F->EcrireInteger(Enregistrement.Quantite);
    F->EcrireDouble(Enregistrement.Montant);
  }
  void LireEnregistrement(TDescripteurClasseArticle*, IFormatter* F, TypeClasseFormatSerialisation) override
  {
    Enregistrement.Ident = F->LireCardinal();
    Enregistrement.Quantite = F->LireInteger();
    Enregistrement.Montant = F->LireDouble();
  }
};

class TNetFluxBench : public TNetXi
{
  VN_CLASSE(TNetFluxBench, TNetXi)
public:
  // The record size given here must stay that of TypeArticleFluxBench, the type to which the
  // conversions below cast their untyped pointers.
  explicit TNetFluxBench(TXiClientServeur_* AXi)
      : TNetXi(nullptr, nullptr, AXi, "Bench", nullptr, {1}, sizeof(TypeArticleFluxBench), false, nullptr, false, SD_Normale)
  {}
  IPtr<ISerialiseurArticle> CreerSerialiseurArticle(const TypeInfosArticle&) override
  {
    return IPtr<ISerialiseurArticle>(Creer<TSerialiseurFluxBench>());
  }
  // The stored and the working record have the same type, so conversion is a plain assignment from
  // E to A; ConvertirAvantEcriture does the reverse.
  void ConvertirApresLecture(IPtr<IResultat>&, void* E, void* A, bool) override
  {
    *static_cast<TypeArticleFluxBench*>(A) = *static_cast<TypeArticleFluxBench*>(E);
  }
  void ConvertirAvantEcriture(IPtr<IResultat>&, const void* A, void* E, bool, uint32_t) override
  {
    *static_cast<TypeArticleFluxBench*>(E) = *static_cast<const TypeArticleFluxBench*>(A);
  }
  void SurCreationArticle(uint32_t) override {}
  void SurModificationArticle(uint32_t) override {}
  void SurSuppressionArticles(std::span<const uint32_t>) override {}
};

// The order of the members matters: Xi must exist before Garde and Net are initialised from it,
// and since destruction runs in reverse, Net goes before Garde gives up its hold on the table.
struct TTableBench
{
  TXiFluxBench* Xi = Creer<TXiFluxBench>();
  IPtr<IAvecConteneur> Garde{Xi};
  TObjetPossede<TNetFluxBench> Net{Creer<TNetFluxBench>(Xi)};
  explicit TTableBench(bool ARemplir)
  {
    if (!ARemplir)
      return;
    // Identifiers run from 1 to 100,000 and quantities cycle from 0 to 96: article 100 gets
    // quantity 3 and amount 150.
    for (int32_t i = 1; i <= KNombre; ++i)
      Xi->AjouterArticle(TypeArticleFluxBench{static_cast<uint32_t>(i), i % 97, i * 1.5});
    // The articles bring their own identifiers, so the highest one is set explicitly to match the
    // last added.
    Xi->SetIdentMax(KNombre);
  }
};

TBytes Ecrire(TNetFluxBench* ANet)
{
  TBytesStream LFlux;
  TBinaryFormatter F(&TEncoding::UTF8(), &LFlux, false);
  ANet->Serialiser(F.CommeFormatter(), FormatSerialisation<TFSTout>());
  return LFlux.Bytes();
}

void BM_EcritureTable(benchmark::State& AEtat)
{
  TTableBench T(true);
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(Ecrire(T.Net.get()));
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}
BENCHMARK(BM_EcritureTable)->Unit(benchmark::kMillisecond);

void BM_LectureTable(benchmark::State& AEtat)
{
  TTableBench LSource(true);
  TBytes LOctets = Ecrire(LSource.Net.get());
  for (auto _ : AEtat) {
    // Each turn reads into a new, empty table; creating and deleting it happen with the clock
    // stopped, so that only the reading is timed.
    AEtat.PauseTiming();
    auto* T = new TTableBench(false);
    AEtat.ResumeTiming();
    // The stream is rebuilt from the bytes each turn so that reading starts again at the
    // beginning; this setup is timed.
    TBytesStream LFlux(LOctets);
    TBinaryFormatter F(&TEncoding::UTF8(), &LFlux, false);
    T->Net->Deserialiser(F.CommeFormatter(), FormatSerialisation<TFSTout>());
    AEtat.PauseTiming();
    delete T;
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}
BENCHMARK(BM_LectureTable)->Unit(benchmark::kMillisecond);

// The same records copied to a buffer and back as one block each way.
void BM_MemcpyEnregistrements(benchmark::State& AEtat)
{
  std::vector<TypeArticleFluxBench> LSource(KNombre), LCible(KNombre);
  for (int32_t i = 0; i < KNombre; ++i)
    LSource[i] = TypeArticleFluxBench{static_cast<uint32_t>(i + 1), i % 97, i * 1.5};
  std::vector<uint8_t> LTampon(KNombre * sizeof(TypeArticleFluxBench));
  for (auto _ : AEtat) {
    // The length is that of the byte buffer, not the record count: with 16-byte records, 1,600,000
    // bytes go each way.
    std::memcpy(LTampon.data(), LSource.data(), LTampon.size());
    std::memcpy(LCible.data(), LTampon.data(), LTampon.size());
    benchmark::DoNotOptimize(LCible.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombre);
}
BENCHMARK(BM_MemcpyEnregistrements)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
