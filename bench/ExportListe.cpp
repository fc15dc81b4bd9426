// The grid's delimited-text export of 10,000 rows of 10 columns (five text columns, five number
// columns) bound to a display table, every cell painted into the capture canvas, against joining
// the same cell texts into the same TAB and CR LF text directly, and against a loop that asks the
// columns for their records and joins their texts without painting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "bench/MainBanc.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
constexpr int32_t Lignes = 10000;
constexpr int32_t ColonnesTexte = 5, ColonnesNombre = 5;

// A number column: the article's number over 7, two decimals, thousands separated.
class TColonneNombreBanc : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneNombreBanc, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    AInfosCell.CreateNombre(ANumero * 1000.0 / 7.0, 2, azDefaut, true);
    return true;
  }
};

struct TFenetresBanc
{
  TFenetresBanc()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
  }
  ~TFenetresBanc()
  {
    Application->ProcessMessages();
    FinaliserFenetres();
  }
};

struct TExportBanc : TFenetresBanc
{
  TExportBanc() : M(ColonnesTexte, Lignes + 1, 80, 20, 900, 600)
  {
    for (int32_t i = 1; i <= ColonnesNombre; ++i)
      (void)M->AjouterColonne(Creer<TColonneNombreBanc>("N" + std::to_string(i), 80));
    (void)M.Lier();
  }
  TGrilleMontee M;
};

void ExporterTexteDelimite(benchmark::State& AEtat)
{
  TExportBanc B;
  size_t LTaille = 0;
  for (auto _ : AEtat) {
    const std::vector<std::string> L = B.M->ExporterTexteDelimite({});
    LTaille = L.size();
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.counters["lignes"] = static_cast<double>(LTaille);
}

// The lines the export gives, split back into their fields once, then joined again each turn.
void JointureDirecte(benchmark::State& AEtat)
{
  TExportBanc B;
  std::vector<std::vector<std::string>> LChamps;
  for (const std::string& l : B.M->ExporterTexteDelimite({})) {
    std::vector<std::string> LLigne(1);
    for (const char c : l)
      if (c == '\t')
        LLigne.emplace_back();
      else
        LLigne.back() += c;
    LChamps.push_back(std::move(LLigne));
  }
  for (auto _ : AEtat) {
    std::string LTexte;
    for (const auto& LLigne : LChamps) {
      for (size_t i = 0; i < LLigne.size(); ++i) {
        if (i > 0)
          LTexte += '\t';
        LTexte += LLigne[i];
      }
      LTexte += "\r\n";
    }
    benchmark::DoNotOptimize(LTexte.data());
  }
}

// The records asked of the columns row by row and their texts joined, without painting.
void BoucleEnregistrements(benchmark::State& AEtat)
{
  TExportBanc B;
  TVarneListe& G = *B.M;
  TIndexComparaison_* LOrdre = G.GetInterfaceurListe()->GetClassementTri();
  for (auto _ : AEtat) {
    std::string LTexte;
    for (int32_t r = 1; r <= Lignes; ++r) {
      const uint32_t n = LOrdre->NumeroAuRang(r);
      for (int32_t c = 0; c < G.ColCount(); ++c) {
        TypeInfosCell LInfo;
        TListKltDrawState LEtat;
        if (c > 0)
          LTexte += '\t';
        if (G.ColonneAffichee(c)->GetInfosCell(n, LEtat, LInfo))
          LTexte += LInfo.ToString(iceCsv);
      }
      LTexte += "\r\n";
    }
    benchmark::DoNotOptimize(LTexte.data());
  }
}
}  // namespace

BENCHMARK(ExporterTexteDelimite)->Unit(benchmark::kMillisecond);
BENCHMARK(JointureDirecte)->Unit(benchmark::kMillisecond);
BENCHMARK(BoucleEnregistrements)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
