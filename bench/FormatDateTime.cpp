// Date-time texts of list cells: our FormatDateTime against strftime on the same broken-down
// time, and FormatFloat against snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

#include "CommunProduits/Fondation/FormatDateHeure.h"

namespace
{
// Every benchmark here formats one fixed value again and again, so the figures compare formatting
// cost on identical input. The date benchmarks share this instant, 11 March 2024 at 08:30:15,
// built as a day number plus a fraction of a day; the strftime one first turns it into Unix
// seconds.
TDateTime DateBanc()
{
  TDateTime LDate = 0;
  (void)TryEncodeDate(2024, 3, 11, LDate);
  return LDate + EncodeTime(8, 30, 15, 0);
}

void FormatDateTimeCourt(benchmark::State& AEtat)
{
  const TDateTime LDate = DateBanc();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(FormatDateTime("dd/mm/yyyy hh:nn:ss", LDate));
}
BENCHMARK(FormatDateTimeCourt);

void StrftimeCourt(benchmark::State& AEtat)
{
  // Subtracting the offset leaves days since 1970, and 86,400 turns days into seconds; the time
  // 08:30:15 accounts for 30,615 of them.
  const time_t LInstant = static_cast<time_t>((DateBanc() - DecalageDateTimeUnix) * 86400);
  for (auto _ : AEtat) {
    std::tm LDecompose;
    // Splitting the instant into its fields stays inside the loop, so it is part of the measured
    // cost.
    gmtime_r(&LInstant, &LDecompose);
    char LTampon[64];
    const size_t LTaille = std::strftime(LTampon, sizeof LTampon, "%d/%m/%Y %H:%M:%S", &LDecompose);
    benchmark::DoNotOptimize(std::string(LTampon, LTaille));
  }
}
BENCHMARK(StrftimeCourt);

void FormatDateTimeNoms(benchmark::State& AEtat)
{
  const TDateTime LDate = DateBanc();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(FormatDateTime("dddd d mmmm yyyy", LDate));
}
BENCHMARK(FormatDateTimeNoms);

void FormatFloatDeuxDecimales(benchmark::State& AEtat)
{
  double LValeur = 1234.5678;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(FormatFloat("0.00", LValeur));
}
BENCHMARK(FormatFloatDeuxDecimales);

void SnprintfDeuxDecimales(benchmark::State& AEtat)
{
  double LValeur = 1234.5678;
  for (auto _ : AEtat) {
    char LTampon[64];
    // Two decimals round 1234.5678 to 1234.57, so the length returned is 7.
    const int LTaille = std::snprintf(LTampon, sizeof LTampon, "%.2f", LValeur);
    benchmark::DoNotOptimize(std::string(LTampon, static_cast<size_t>(LTaille)));
  }
}
BENCHMARK(SnprintfDeuxDecimales);
}  // namespace
BENCHMARK_MAIN();
