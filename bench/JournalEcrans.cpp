// The journal list's rows against the plain libxml2 code beneath them: a journal of 50 files of
// 500 events loaded whole into the display table (each page read by the journal from its file,
// filtered, copied, then each event read into a row), against libxml2 parsing the same 50 files
// and walking their EVENT elements.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "CommunProduits/Journal/Ecrans/FrameJournalEvenements.h"
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "bench/MainBanc.h"

namespace
{
constexpr int NombreFichiers = 50;
constexpr int EvenementsParFichier = 500;

// The journal's folder, written once in the journal's format: the current file lists the 49
// others, newest first.
class TJournalBanc
{
public:
  TJournalBanc()
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "banc-journal-ecrans-XXXXXX").string();
    FRacine = mkdtemp(LModele.data());
    std::filesystem::create_directories(FRacine + "/JournalOperations");
    for (int f = 0; f < NombreFichiers; ++f)
      Ecrire(f);
  }
  ~TJournalBanc() { std::filesystem::remove_all(FRacine); }
  const std::string& Racine() const { return FRacine; }
  std::string Fichier(int f) const
  {
    return FRacine + "/JournalOperations/" +
      (f == 0 ? std::string("JournalOperations.xml") : "JournalOperations_" + std::to_string(f) + ".xml");
  }

private:
  void Ecrire(int f) const
  {
    std::string LTexte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>";
    if (f == 0) {
      LTexte += "<JOURNAUXPRECEDENTS INDICEMAX=\"" + std::to_string(NombreFichiers - 1) + "\">";
      for (int i = NombreFichiers - 1; i >= 1; --i)
        LTexte += "<JOURNAL>JournalOperations_" + std::to_string(i) + ".xml</JOURNAL>";
      LTexte += "</JOURNAUXPRECEDENTS>";
    }
    LTexte += "<EVENTS>";
    // File 0 is the newest: its events are the latest.
    const int LPremier = (NombreFichiers - 1 - f) * EvenementsParFichier;
    for (int e = 0; e < EvenementsParFichier; ++e) {
      const int n = LPremier + e;
      char LDate[64];
      std::snprintf(LDate, sizeof(LDate), "2026-%02d-%02dT%02d:%02d:%02d.000+01:00", 1 + n / 2500, 1 + (n / 100) % 25, (n / 60) % 24,
                    n % 60, (n * 7) % 60);
      LTexte += std::string("<EVENT><CATEGORIE>HIST</CATEGORIE>") + (n % 3 == 0 ? "<CATEGORIE>SECURITE</CATEGORIE>" : "") + "<STATUT>" +
        std::to_string(n % 3) + "</STATUT><MESSAGE>Connexion de « admin » depuis le poste 10.0.0." + std::to_string(n % 250) +
        "</MESSAGE><DATE>" + LDate + "</DATE></EVENT>";
    }
    LTexte += "</EVENTS></ROOT>\n";
    FILE* LFichier = std::fopen(Fichier(f).c_str(), "wb");
    std::fwrite(LTexte.data(), 1, LTexte.size(), LFichier);
    std::fclose(LFichier);
  }
  std::string FRacine;
};

TJournalBanc& Journal()
{
  static TJournalBanc LJournal;
  return LJournal;
}

void BM_TableJournalEntier(benchmark::State& AEtat)
{
  IPtr<TAdminServeurJournalEvenement> LJournal(Creer<TAdminServeurJournalEvenement>(Journal().Racine()));
  size_t LLignes = 0;
  for (auto _ : AEtat) {
    IPtr<TTableAffEvenement> LTable(Creer<TTableAffEvenement>(IPtr<ISourceJournalEvenements>(LJournal.get()), std::vector<std::string>{},
                                                              TypeDescripteurArticle{}, nullptr));
    LTable->SetAvecCumul(false);
    LTable->AfficherLesPremiersEvenements();
    LTable->AfficherLesEvements(1, LTable->IntervalleAffiche().DateFin);
    LLignes = static_cast<size_t>(LTable->NombreEvenementsAffiches());
  }
  AEtat.counters["evenements"] = static_cast<double>(LLignes);
}
BENCHMARK(BM_TableJournalEntier)->Unit(benchmark::kMillisecond);

// The pages alone, as the journal gives them: what the table adds is the rest.
void BM_PagesDuJournal(benchmark::State& AEtat)
{
  IPtr<TAdminServeurJournalEvenement> LJournal(Creer<TAdminServeurJournalEvenement>(Journal().Racine()));
  for (auto _ : AEtat)
    for (int f = 0; f < NombreFichiers; ++f)
      benchmark::DoNotOptimize(LJournal->GetDocumentJournal({}, f));
}
BENCHMARK(BM_PagesDuJournal)->Unit(benchmark::kMillisecond);

void BM_Libxml2JournalEntier(benchmark::State& AEtat)
{
  size_t LLignes = 0;
  for (auto _ : AEtat) {
    LLignes = 0;
    for (int f = 0; f < NombreFichiers; ++f) {
      xmlDoc* LDocument = xmlReadFile(Journal().Fichier(f).c_str(), nullptr, 0);
      for (xmlNode* LListe = xmlDocGetRootElement(LDocument)->children; LListe; LListe = LListe->next)
        if (LListe->type == XML_ELEMENT_NODE && xmlStrEqual(LListe->name, reinterpret_cast<const xmlChar*>("EVENTS")))
          for (xmlNode* E = LListe->children; E; E = E->next)
            if (E->type == XML_ELEMENT_NODE && xmlStrEqual(E->name, reinterpret_cast<const xmlChar*>("EVENT"))) {
              ++LLignes;
              benchmark::DoNotOptimize(E->children);
            }
      xmlFreeDoc(LDocument);
    }
  }
  AEtat.counters["evenements"] = static_cast<double>(LLignes);
}
BENCHMARK(BM_Libxml2JournalEntier)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN()
