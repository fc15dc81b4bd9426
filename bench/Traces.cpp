// One dated trace line appended to a file: the journal (kept-open formatter, ISO 8601 date,
// period file name asked each line) and the named trace (file opened, locked and closed for
// each line) against a plain fprintf on a kept-open FILE* and a write(2) per line of the same
// bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "CommunProduits/Fondation/HorodatageTraces.h"
#include "CommunProduits/Serialisation/JournalCommun.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/VnFile.h"

namespace
{
const std::string CTexte = "Ouverture de session de DUPONT Jean depuis 192.168.1.20 (poste SALLE-12)";

// Gives each benchmark its own directory: process 4242 with "journal" ends in
// "bench_traces_4242_journal/". The closing slash lets callers append a file name directly.
std::string Dossier(const char* ANom)
{
  std::string LDossier = DossierTemporaire();
  // The empty test comes first because back() on an empty string is undefined.
  if (!LDossier.empty() && LDossier.back() != '/')
    LDossier += '/';
  LDossier += std::string("bench_traces_") + std::to_string(getpid()) + "_" + ANom + "/";
  (void)SupprimerDossier(LDossier, true);
  (void)CreerDossierSiAbsent(LDossier);
  return LDossier;
}

// The clock is read and the date formatted on every call, so the plain variants pay for a fresh
// date per line too.
std::string LigneDatee() { return DateHeureIso8601Trace(HeureLocaleTrace(HorlogeTraces())) + " : " + CTexte; }
}  // namespace

static void Ligne_Journal(benchmark::State& AEtat)
{
  std::string LDossier = Dossier("journal");
  {
    // The inner block ends the journal's life before its directory is removed. Creation stays
    // outside the timed loop.
    IPtr<IAdministrationJournal> LJournal(
      Creer<TJournalHttpPeriodiqueSimple>("Bench", LDossier + "*.log", 1, true, 2, false, 0, false, ""));
    LJournal->SetNiveau(1);
    for (auto _ : AEtat)
      LJournal->Tracer(CTexte);
  }
  (void)SupprimerDossier(LDossier, true);
}
BENCHMARK(Ligne_Journal);

static void Ligne_TraceSimple(benchmark::State& AEtat)
{
  std::string LDossier = Dossier("simple");
  {
    // Scoped like the journal, so the owner is gone before the directory is removed.
    TObjetPossede<TTraceSimple> LTrace(Creer<TTraceSimple>("Bench", LDossier + "bench.traces", true, 1, false));
    LTrace->Activer(1);
    for (auto _ : AEtat)
      LTrace->Tracer(CTexte, 1);
  }
  (void)SupprimerDossier(LDossier, true);
}
BENCHMARK(Ligne_TraceSimple);

static void Ligne_FprintfFichierOuvert(benchmark::State& AEtat)
{
  std::string LDossier = Dossier("fprintf");
  FILE* LFichier = std::fopen((LDossier + "bench.log").c_str(), "a");
  for (auto _ : AEtat) {
    // The temporary string lives until the call ends, which keeps c_str() valid.
    std::fprintf(LFichier, "%s\r\n", LigneDatee().c_str());
    std::fflush(LFichier);  // each line reaches the file, as the journal's do
  }
  std::fclose(LFichier);
  (void)SupprimerDossier(LDossier, true);
}
BENCHMARK(Ligne_FprintfFichierOuvert);

static void Ligne_WriteFichierOuvert(benchmark::State& AEtat)
{
  std::string LDossier = Dossier("write");
  // Opened once, so the loop times only the date, the string and the write. O_APPEND puts each
  // write at the end of the file.
  int LFichier = ::open((LDossier + "bench.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  for (auto _ : AEtat) {
    // Text and line ending share one buffer, so a single write call carries the whole line.
    std::string LLigne = LigneDatee() + "\r\n";
    benchmark::DoNotOptimize(::write(LFichier, LLigne.data(), LLigne.size()));
  }
  ::close(LFichier);
  (void)SupprimerDossier(LDossier, true);
}
BENCHMARK(Ligne_WriteFichierOuvert);

static void Ligne_OpenWriteClose(benchmark::State& AEtat)
{
  std::string LDossier = Dossier("ouverture");
  std::string LChemin = LDossier + "bench.log";
  for (auto _ : AEtat) {
    std::string LLigne = LigneDatee() + "\r\n";
    // Opening inside the loop is the difference from Ligne_WriteFichierOuvert. The first pass
    // creates the file, later ones find it and append. No lock is taken here.
    int LFichier = ::open(LChemin.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(LFichier, LLigne.data(), LLigne.size()));
    ::close(LFichier);
  }
  (void)SupprimerDossier(LDossier, true);
}
BENCHMARK(Ligne_OpenWriteClose);

BENCHMARK_MAIN();
