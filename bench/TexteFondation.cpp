// The foundation's text routines against the plain ICU, iconv and PCRE2 calls they stand on.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <unicode/normalizer2.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

// Must come before pcre2.h: it maps the generic names such as pcre2_compile to the 8-bit library,
// which takes the UTF-8 bytes of a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The letters used, œ and ° included, all exist in code page 1252, so the encoding benchmarks meet
// no character they cannot convert.
std::string TexteFrancais()
{
  std::string LRes;
  for (int i = 0; i < 200; ++i)
    LRes += "Élève n°" + std::to_string(i) + " : l'été à l'école, cœur et âme. ";
  return LRes;
}
const std::string GTexte = TexteFrancais();
}  // namespace

static void BM_Minuscules_Vn(benchmark::State& AEtat)
{
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(MinusculesInvariantes(GTexte));
}
BENCHMARK(BM_Minuscules_Vn);

static void BM_Minuscules_Icu(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    std::string LRes;
    // The conversions to UTF-16 and back are part of the measure, as the text comes and goes in
    // UTF-8. The root locale keeps the machine's language out of the case rules.
    icu::UnicodeString::fromUTF8(GTexte).toLower(icu::Locale::getRoot()).toUTF8String(LRes);
    benchmark::DoNotOptimize(LRes);
  }
}
BENCHMARK(BM_Minuscules_Icu);

static void BM_SupprimerAccents_Vn(benchmark::State& AEtat)
{
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(SupprimerAccents(GTexte));
}
BENCHMARK(BM_SupprimerAccents_Vn);

static void BM_DecompositionNfd_Icu(benchmark::State& AEtat)
{
  UErrorCode LStatut = U_ZERO_ERROR;
  // ICU owns this shared instance; it must not be deleted.
  const icu::Normalizer2* LNfd = icu::Normalizer2::getNFDInstance(LStatut);
  for (auto _ : AEtat) {
    std::string LRes;
    // This only decomposes: é becomes e and a combining accent, which stays in the result, and œ
    // is left whole.
    LNfd->normalize(icu::UnicodeString::fromUTF8(GTexte), LStatut).toUTF8String(LRes);
    benchmark::DoNotOptimize(LRes);
  }
}
BENCHMARK(BM_DecompositionNfd_Icu);

static void BM_Encoder1252_Vn(benchmark::State& AEtat)
{
  std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(L1252->GetBytes(GTexte));
}
BENCHMARK(BM_Encoder1252_Vn);

static void BM_Encoder1252_Iconv(benchmark::State& AEtat)
{
  iconv_t LDescripteur = iconv_open("CP1252", "UTF-8");
  // The input's size is enough: a character takes one byte in 1252 and at least one in UTF-8 (é
  // goes from two to one).
  std::vector<char> LSortie(GTexte.size());
  for (auto _ : AEtat) {
    // iconv advances both pointers and lowers both counts, so all four are set again for each
    // pass; otherwise the second would find nothing left to convert.
    char* LEntree = const_cast<char*>(GTexte.data());
    size_t LReste = GTexte.size();
    char* LEcrit = LSortie.data();
    size_t LPlace = LSortie.size();
    iconv(LDescripteur, &LEntree, &LReste, &LEcrit, &LPlace);
    benchmark::DoNotOptimize(LSortie.data());
  }
  iconv_close(LDescripteur);
}
BENCHMARK(BM_Encoder1252_Iconv);

static void BM_DecoderEntites_Vn(benchmark::State& AEtat)
{
  TEntitesHtml LTable;
  // Prepared once outside the loop, so that only DecoderEntites is timed, with the table used for
  // encoding.
  std::string LHtml = EncoderCaracteresNonRepresentables(EchapperXml(GTexte, true), TEncoding::ASCII(), LTable);
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(DecoderEntites(LHtml, LTable, false));
}
BENCHMARK(BM_DecoderEntites_Vn);

static void BM_AdresseMail_Vn(benchmark::State& AEtat)
{
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(TOutilsAdresseMail::EstCorrectementFormee("prenom.nom@ecole.academie.fr"));
}
BENCHMARK(BM_AdresseMail_Vn);

static void BM_AdresseMail_Pcre2(benchmark::State& AEtat)
{
  // Dot-separated parts, none empty, around a single @, with at least one dot after it: "ecole."
  // and "academie." repeat the group, "fr" ends it, while a@b would fail.
  const char* LMotif = "^([^\\s@\\.]+\\.)*[^\\s@\\.]+@([^\\s@\\.]+\\.)+[^\\s@\\.]+$";
  int LErreur;
  PCRE2_SIZE LPosition;
  pcre2_code* LCode =
    pcre2_compile(reinterpret_cast<PCRE2_SPTR>(LMotif), PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP, &LErreur, &LPosition, nullptr);
  // Sized from the pattern's groups and reused, each match overwriting the last.
  pcre2_match_data* LDonnees = pcre2_match_data_create_from_pattern(LCode, nullptr);
  const std::string LAdresse = "prenom.nom@ecole.academie.fr";
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
      pcre2_match(LCode, reinterpret_cast<PCRE2_SPTR>(LAdresse.data()), LAdresse.size(), 0, PCRE2_NOTEMPTY, LDonnees, nullptr));
  pcre2_match_data_free(LDonnees);
  pcre2_code_free(LCode);
}
BENCHMARK(BM_AdresseMail_Pcre2);

static void BM_CouperLignes_Vn(benchmark::State& AEtat)
{
  // GTexte has no line break, so the routine receives one line of over 8,000 characters.
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(CouperLignesDefaut(GTexte, 72));
}
BENCHMARK(BM_CouperLignes_Vn);

BENCHMARK_MAIN();
