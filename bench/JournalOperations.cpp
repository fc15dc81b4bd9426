// The operations journal against the plain libxml2 code it stands for: 2,000 events appended, each
// written atomically with the rotations they cause, against a program appending the same elements
// and writing the document to a temporary, fsync, rename (and the folder forced, as the journal
// does); and a two-category page of a 999-event file against xmlXPathEval and a copy of each hit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "bench/MainBanc.h"

namespace
{
// With the settings below, the bare program archives at the 1,000th, 1,500th and 2,000th event,
// three times in a run.
constexpr int NombreAjouts = 2000;
// One short of the 1,000 that starts an archive, so the current file still holds every event when
// the page benchmarks read it.
constexpr int NombreEvenementsPage = 999;
// The console's settings: 500 events kept, the 500 oldest archived at the 1,000th.
constexpr int MaxEvenements = 500;

// The sets repeat every four events: event 5 gives 5 % 4 = 1, that is HIST and SECURITE. The table
// is static, so the returned reference stays valid.
const std::vector<std::string>& Categories(int i)
{
  static const std::vector<std::vector<std::string>> LCategories = {{"HIST"}, {"HIST", "SECURITE"}, {"CONNEXION"}, {"MESSAGERIE"}};
  return LCategories[static_cast<size_t>(i) % LCategories.size()];
}

std::string Message(int i) { return "Connexion de « admin » depuis le poste 10.0.0." + std::to_string(i % 250); }

// A temporary folder that lives as long as the object; whatever writes in it has to be released
// first.
class TDossierBanc
{
public:
  TDossierBanc()
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "banc-journal-XXXXXX").string();
    // mkdtemp replaces the final X's in place, hence the writable local string, and creates the
    // folder under that unique name.
    FChemin = mkdtemp(LModele.data());
  }
  ~TDossierBanc() { std::filesystem::remove_all(FChemin); }
  const std::string& Chemin() const { return FChemin; }

private:
  std::string FChemin;
};

void BM_JournalAjouts(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto LDossier = std::make_unique<TDossierBanc>();
    IPtr<TAdminServeurJournalEvenement> LJournal(Creer<TAdminServeurJournalEvenement>(LDossier->Chemin()));
    AEtat.ResumeTiming();
    for (int i = 0; i < NombreAjouts; ++i)
      LJournal->AjouterEvenement(Categories(i), i % 3, Message(i));
    AEtat.PauseTiming();
    // The journal goes before its folder is removed, and both happen with the clock stopped, like
    // their creation.
    LJournal = nullptr;
    LDossier.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreAjouts);
}
BENCHMARK(BM_JournalAjouts)->Unit(benchmark::kMillisecond);

// xmlNewTextChild escapes characters such as & and < in the text, which xmlNewChild would read as
// markup for entities. The new node belongs to the parent's document.
xmlNode* Element(xmlNode* AParent, const char* ANom, const std::string& ATexte)
{
  return xmlNewTextChild(AParent, nullptr, reinterpret_cast<const xmlChar*>(ANom), reinterpret_cast<const xmlChar*>(ATexte.c_str()));
}

std::string DateLocale()
{
  timespec LMaintenant{};
  clock_gettime(CLOCK_REALTIME, &LMaintenant);
  tm LLocal{};
  localtime_r(&LMaintenant.tv_sec, &LLocal);
  char LTexte[64];
  // The offset in minutes is split after its sign is taken off: 19800 seconds give 330, written
  // +05:30, and -12600 give -210, written -03:30.
  const long LDecalage = LLocal.tm_gmtoff / 60;
  std::snprintf(LTexte, sizeof(LTexte), "%04d-%02d-%02dT%02d:%02d:%02d.%03ld%c%02ld:%02ld", LLocal.tm_year + 1900, LLocal.tm_mon + 1,
                LLocal.tm_mday, LLocal.tm_hour, LLocal.tm_min, LLocal.tm_sec, LMaintenant.tv_nsec / 1000000, LDecalage < 0 ? '-' : '+',
                std::labs(LDecalage) / 60, std::labs(LDecalage) % 60);
  return LTexte;
}

// A rename changes the folder's entries, which an fsync of the file alone does not force to disk.
// A folder that cannot be opened is passed over.
void SynchroniserDossier(const std::string& ADossier)
{
  int LFd = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY);
  if (LFd >= 0) {
    (void)::fsync(LFd);
    ::close(LFd);
  }
}

// The plain form of the atomic write: a temporary, fsync, rename, the folder forced.
void SauverAtomique(xmlDoc* ADocument, const std::string& ADossier, const std::string& ANom)
{
  // libxml2 allocates this buffer with the whole document in it, and xmlFree below gives it back.
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  xmlDocDumpMemoryEnc(ADocument, &LTexte, &LTaille, "UTF-8");
  // The temporary stays in the target's folder because rename replaces a file atomically only
  // within one file system. Its content is forced to disk before the rename, so the final name
  // does not come to point at data still waiting to be written.
  const std::string LTemporaire = ADossier + "/" + ANom + ".tmp";
  int LFd = ::open(LTemporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (LFd >= 0) {
    if (::write(LFd, LTexte, static_cast<size_t>(LTaille)) != LTaille)
      std::abort();
    (void)::fsync(LFd);
    ::close(LFd);
    (void)std::rename(LTemporaire.c_str(), (ADossier + "/" + ANom).c_str());
    SynchroniserDossier(ADossier);
  }
  xmlFree(LTexte);
}

// The bare program keeps the same number of events as the journal: at 1,000 the 500 oldest go to
// an archive of their own, listed in the current file.
void ArchiverPlusAnciens(xmlNode* APrecedents, xmlNode* AEvenements, const std::string& ADossier, int& AIndice)
{
  xmlDoc* LArchive = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNode* LRacine = xmlNewDocNode(LArchive, nullptr, reinterpret_cast<const xmlChar*>("ROOT"), nullptr);
  xmlDocSetRootElement(LArchive, LRacine);
  xmlNode* LEvenements = xmlNewChild(LRacine, nullptr, reinterpret_cast<const xmlChar*>("EVENTS"), nullptr);
  // Events are added at the end, so the first element is the oldest. Each is copied into the
  // archive's document, then the original is freed. The caller must have at least MaxEvenements
  // events in the list.
  for (int i = 0; i < MaxEvenements; ++i) {
    xmlNode* LPremier = xmlFirstElementChild(AEvenements);
    xmlUnlinkNode(LPremier);
    xmlAddChild(LEvenements, xmlDocCopyNode(LPremier, LArchive, 1));
    xmlFreeNode(LPremier);
  }
  const std::string LNom = "JournalOperations_" + std::to_string(++AIndice) + ".xml";
  // The archive is written before the caller saves the shortened current file: a stop between the
  // two leaves the events in both files instead of in neither.
  SauverAtomique(LArchive, ADossier, LNom);
  xmlFreeDoc(LArchive);
  // Newest first, as the journal lists them.
  xmlNode* LEntree =
    xmlNewDocNode(APrecedents->doc, nullptr, reinterpret_cast<const xmlChar*>("JOURNAL"), reinterpret_cast<const xmlChar*>(LNom.c_str()));
  // After three archives the list reads 3, 2, 1, and INDICEMAX is 3.
  if (xmlNode* LPremiere = xmlFirstElementChild(APrecedents))
    xmlAddPrevSibling(LPremiere, LEntree);
  else
    xmlAddChild(APrecedents, LEntree);
  xmlSetProp(APrecedents, reinterpret_cast<const xmlChar*>("INDICEMAX"), reinterpret_cast<const xmlChar*>(std::to_string(AIndice).c_str()));
}

void BM_Libxml2Ajouts(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto LDossier = std::make_unique<TDossierBanc>();
    const std::string LChemin = LDossier->Chemin() + "/JournalOperations";
    std::filesystem::create_directories(LChemin);
    AEtat.ResumeTiming();
    xmlDoc* LDocument = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNode* LRacine = xmlNewDocNode(LDocument, nullptr, reinterpret_cast<const xmlChar*>("ROOT"), nullptr);
    xmlDocSetRootElement(LDocument, LRacine);
    xmlNode* LPrecedents = xmlNewChild(LRacine, nullptr, reinterpret_cast<const xmlChar*>("JOURNAUXPRECEDENTS"), nullptr);
    xmlSetProp(LPrecedents, reinterpret_cast<const xmlChar*>("INDICEMAX"), reinterpret_cast<const xmlChar*>("0"));
    xmlNode* LEvenements = xmlNewChild(LRacine, nullptr, reinterpret_cast<const xmlChar*>("EVENTS"), nullptr);
    int LIndice = 0;
    // Counted by hand, which spares a walk over the children at each addition.
    int LNombre = 0;
    for (int i = 0; i < NombreAjouts; ++i) {
      xmlNode* LEvenement = xmlNewChild(LEvenements, nullptr, reinterpret_cast<const xmlChar*>("EVENT"), nullptr);
      for (const std::string& C : Categories(i))
        Element(LEvenement, "CATEGORIE", C);
      Element(LEvenement, "STATUT", std::to_string(i % 3));
      Element(LEvenement, "MESSAGE", Message(i));
      Element(LEvenement, "DATE", DateLocale());
      // At 1,000 events 500 leave for the archive and 500 stay, so the next archive comes 500
      // additions later.
      if (++LNombre >= 2 * MaxEvenements) {
        ArchiverPlusAnciens(LPrecedents, LEvenements, LChemin, LIndice);
        LNombre -= MaxEvenements;
      }
      // The whole document is written again for each event, so the cost of an addition grows with
      // the events kept, up to 999 of them.
      SauverAtomique(LDocument, LChemin, "JournalOperations.xml");
    }
    xmlFreeDoc(LDocument);
    AEtat.PauseTiming();
    LDossier.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreAjouts);
}
BENCHMARK(BM_Libxml2Ajouts)->Unit(benchmark::kMillisecond);

// A journal of 999 events in a folder of its own, for both page benchmarks.
class TJournalPage
{
public:
  TJournalPage()
  {
    FJournal = IPtr<TAdminServeurJournalEvenement>(Creer<TAdminServeurJournalEvenement>(FDossier.Chemin()));
    for (int i = 0; i < NombreEvenementsPage; ++i)
      FJournal->AjouterEvenement(Categories(i), i % 3, Message(i));
  }
  TAdminServeurJournalEvenement& Journal() { return *FJournal; }
  std::string Fichier() const { return FJournal->GetCheminFichier(); }

private:
  // Declared before the journal, so destroyed after it: the folder is removed once the journal has
  // been released.
  TDossierBanc FDossier;
  IPtr<TAdminServeurJournalEvenement> FJournal;
};

TJournalPage& JournalPage()
{
  // Built on the first call, which both page benchmarks make before their timed loop, then shared
  // by them.
  static TJournalPage LJournal;
  return LJournal;
}

void BM_JournalPageDeuxCategories(benchmark::State& AEtat)
{
  TAdminServeurJournalEvenement& LJournal = JournalPage().Journal();
  size_t LNombre = 0;
  for (auto _ : AEtat) {
    TDocumentXml LPage = LJournal.GetNoeudJournal({"SECURITE", "CONNEXION"}, 0);
    // Counts the events of the page's first EVENTS element, which must exist since front() is
    // called on the list.
    LNombre = ElementsFils(ElementsFils(LPage.Racine(), "EVENTS").front()).size();
    benchmark::DoNotOptimize(LPage);
  }
  AEtat.counters["evenements"] = static_cast<double>(LNombre);
}
BENCHMARK(BM_JournalPageDeuxCategories)->Unit(benchmark::kMicrosecond);

void BM_Libxml2PageDeuxCategories(benchmark::State& AEtat)
{
  // Parsed once before the loop: the timing covers the query and the copies, not the reading of
  // the file.
  xmlDoc* LSource = xmlReadFile(JournalPage().Fichier().c_str(), nullptr, 0);
  size_t LNombre = 0;
  for (auto _ : AEtat) {
    xmlDoc* LPage = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNode* LRacine = xmlNewDocNode(LPage, nullptr, reinterpret_cast<const xmlChar*>("ROOT"), nullptr);
    xmlDocSetRootElement(LPage, LRacine);
    // Both are false because 999 events have caused no archive, so the page has no neighbour.
    Element(LRacine, "JOURNALPRECEDENT", "false");
    Element(LRacine, "JOURNALSUIVANT", "false");
    xmlNode* LEvenements = xmlNewChild(LRacine, nullptr, reinterpret_cast<const xmlChar*>("EVENTS"), nullptr);
    xmlXPathContext* LContexte = xmlXPathNewContext(LSource);
    // The predicate tests the categories and /.. climbs back to their event; a node set holds an
    // event once even if several categories match. Categories gives SECURITE at i % 4 = 1 and
    // CONNEXION at 2, so 250 + 250 = 500 events are found.
    xmlXPathObject* LResultat =
      xmlXPathEval(reinterpret_cast<const xmlChar*>("/ROOT/EVENTS/EVENT/CATEGORIE[.=\"SECURITE\" or .=\"CONNEXION\"]/.."), LContexte);
    // The node set may be null when nothing matches, which counts as 0.
    LNombre = LResultat && LResultat->nodesetval ? static_cast<size_t>(LResultat->nodesetval->nodeNr) : 0;
    // Copies are added because a node has only one parent: moving the hits would empty the source
    // for the next iteration.
    for (size_t i = 0; i < LNombre; ++i)
      xmlAddChild(LEvenements, xmlDocCopyNode(LResultat->nodesetval->nodeTab[i], LPage, 1));
    // Frees the list of hits but not the nodes, which belong to LSource until it is freed after
    // the loop.
    xmlXPathFreeObject(LResultat);
    xmlXPathFreeContext(LContexte);
    benchmark::DoNotOptimize(LPage);
    xmlFreeDoc(LPage);
  }
  xmlFreeDoc(LSource);
  AEtat.counters["evenements"] = static_cast<double>(LNombre);
}
BENCHMARK(BM_Libxml2PageDeuxCategories)->Unit(benchmark::kMicrosecond);
}  // namespace

VN_BANC_MAIN()
