// What checking a 10,000-word French text costs through the process checker (CheckText: line
// breaks, ICU's word cutting, code-point positions, the words of the errors) against bare
// Hunspell spelling the same words, already cut: one word in fifty is misspelt.
#include <benchmark/benchmark.h>

#include <hunspell/hunspell.hxx>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"
#include "MainBanc.h"

namespace
{
std::vector<std::string> Mots()
{
  const char* LFrancais[] = {"le",      "professeur", "élève",   "école",    "classe",     "devoir",    "matin",      "semaine",
                             "cahier",  "leçon",      "examen",  "réussite", "parents",    "réunion",   "année",      "trimestre",
                             "emploi",  "temps",      "salle",   "cantine",  "récréation", "histoire",  "géographie", "français",
                             "lecture", "écriture",   "calcul",  "sciences", "musique",    "dessin",    "sport",      "bulletin",
                             "note",    "moyenne",    "absence", "retard",   "conseil",    "directeur", "rentrée",    "vacances",
                             "et",      "dans",       "pour",    "avec",     "très",       "bien",      "souvent",    "toujours"};
  const char* LFautes[] = {"profeseur", "écolle", "clase", "réusite", "moyene"};
  std::vector<std::string> LMots;
  for (int i = 0; i < 10000; ++i)
    LMots.push_back(i % 50 == 49 ? LFautes[(i / 50) % 5] : LFrancais[(i * 7) % 48]);
  return LMots;
}

std::string Texte(const std::vector<std::string>& AMots)
{
  std::string LTexte;
  for (size_t i = 0; i < AMots.size(); ++i) {
    LTexte += AMots[i];
    LTexte += i % 12 == 11 ? ".\r\n" : " ";
  }
  return LTexte;
}

void CheckTextDuCorrecteur(benchmark::State& AEtat)
{
  const std::string LDossier = (std::filesystem::temp_directory_path() / "vn_banc_orthographe/").string();
  std::filesystem::create_directories(LDossier + "fr-FR");
  IPtr<IVarneSpellChecker> LChecker(Creer<TMSVarneSpellChecker>(
    nullptr, [] { return std::string("fr-FR"); }, LDossier));
  const std::string LTexte = Texte(Mots());
  TSpellingErrors LErreurs;
  for (auto _ : AEtat) {
    if (!LChecker->CheckText(LTexte, LErreurs) || LErreurs.size() != 200)
      AEtat.SkipWithError("CheckText");
    benchmark::DoNotOptimize(LErreurs.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * 10000);
  std::filesystem::remove_all(LDossier);
}
BENCHMARK(CheckTextDuCorrecteur)->Unit(benchmark::kMillisecond);

void HunspellSeul(benchmark::State& AEtat)
{
  const std::string LPaire = DictionnaireHunspell("fr-FR");
  Hunspell LHunspell((LPaire + ".aff").c_str(), (LPaire + ".dic").c_str());
  const std::vector<std::string> LMots = Mots();
  for (auto _ : AEtat) {
    int LFautes = 0;
    for (const std::string& LMot : LMots)
      LFautes += LHunspell.spell(LMot) ? 0 : 1;
    if (LFautes != 200)
      AEtat.SkipWithError("spell");
    benchmark::DoNotOptimize(LFautes);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * 10000);
}
BENCHMARK(HunspellSeul)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN();
