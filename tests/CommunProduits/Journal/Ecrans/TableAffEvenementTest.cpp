/*
 * Checks the table behind the journal display: which pages it reads and where it stops, how events
 * become numbered rows, and how these are sorted, grouped and filtered. Events come from a
 * TSourceJournalEssai, fed either by a real journal in a temporary folder or by fixed XML pages,
 * and go into a TTableAffEvenement that the tests read back by rank or by article number. The
 * source also records the page indexes asked, which shows how far a loading went. Journal or pages
 * must be in place before the first fill, since Table creates the table without loading it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalEvenements.h"
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"

namespace
{
// 2026-12-01 10:00:00 UTC, and one event a day from there.
constexpr int64_t CDebut = 13440592800000;
// Current time for the code under test, read through Horloge. SetUp puts it back to CDebut,
// EcrireJournal moves it from event to event, and some tests set it directly.
int64_t GInstant = CDebut;
int64_t Horloge() { return GInstant; }

// A progress indicator without a window. Interrompre is the answer given when the loading asks
// whether the user stopped it, and Visible follows Afficher and Masquer, so a test can see whether
// the indicator was hidden at the end.
class TProgressionEssai : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionEssai, TObjetInterfacable, IProgression)
public:
  bool Interruption() override { return Interrompre; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string&) override {}
  int32_t GetValeur() override { return 0; }
  void SetValeur(int32_t) override {}
  int32_t GetValeurMin() override { return 0; }
  void SetValeurMin(int32_t) override {}
  int32_t GetValeurMax() override { return 0; }
  void SetValeurMax(int32_t) override {}
  void Avancer(int32_t) override {}
  TVnPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TVnPatienceOptions) override {}
  bool GetVisible() override { return Visible; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override { Visible = true; }
  void Masquer() override { Visible = false; }
  bool Interrompre = false;
  bool Visible = false;
};

// Hands out the same indicator at each call, so a test can ask for an interruption before the
// loading starts and look at the indicator after it ends. Options holds the last request and
// Titres one title per request.
class TFabriquePatienceEssai : public TObjetInterfacable, public IFabriqueProgression
{
  VN_CLASSE(TFabriquePatienceEssai, TObjetInterfacable, IFabriqueProgression)
public:
  IPtr<IFabriqueProgressionAsync> GetFabriqueAsync() override { return nullptr; }
  IPtr<IProgression> Creer(TVnPatienceOptions AOptions, const std::string& ACaption) override
  {
    Options = AOptions;
    Titres.push_back(ACaption);
    return IPtr<IProgression>(static_cast<IProgression*>(Progression.get()));
  }
  // The leading :: is needed because the member function Creer hides the global one inside this
  // class.
  IPtr<TProgressionEssai> Progression{::Creer<TProgressionEssai>()};
  TVnPatienceOptions Options;
  std::vector<std::string> Titres;
};

// An event object: its message is its own, whatever the page's MESSAGE says.
class TEvenementMajEssai : public TObjetInterfacable, public IEvenementJournal
{
  VN_CLASSE(TEvenementMajEssai, TObjetInterfacable, IEvenementJournal, IFSSerialisableXml, IAvecMetaInfoClasse)
public:
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseStatique()); }
  void SerialiserDansXml(xmlNode* AElement) override { PoserAttribut(AElement, "version", Version); }
  void DeserialiserDepuisXml(const xmlNode* AElement) override { Version = ValeurAttribut(AElement, "version"); }
  // Without a version the object has no message of its own, the case in which the table falls back
  // on the page's MESSAGE.
  std::string GetMessage() override { return Version.empty() ? std::string() : "Mise à jour " + Version; }
  std::string Version;
};

// Creates an object of the class it was built with; registered on that class's meta information,
// it lets the table turn a named EVENT into an object.
class TInstanciateurEssai : public TCustomInstanciateur
{
  VN_CLASSE(TInstanciateurEssai, TCustomInstanciateur)
public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override { return Classe()->Creer(); }
};

// Each test has its own folder, source and clock start. EcrireJournal or FSource->Pages supplies
// the data, Table builds the table, and Lignes reads what it displays.
class TableAffEvenement : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The process number and the test name keep runs and tests from sharing a folder.
    FRacine = testing::TempDir() + "tableaffevt_" + std::to_string(getpid()) + "_" +
      testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    (void)SupprimerDossier(FRacine, true);
    GInstant = CDebut;
    InstallerHorlogeTraces(&Horloge);
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
  }
  void TearDown() override
  {
    // The table is released before the clock is taken away and the folder deleted.
    FTable = nullptr;
    InstallerHorlogeTraces(nullptr);
    (void)SupprimerDossier(FRacine, true);
  }
  // A journal keeping two events per file: each pair after the first four goes to an archive.
  void EcrireJournal(int ANombre, const std::vector<std::string>& ACategories = {"HIST"})
  {
    // The journal is created at the first call and later calls append to it. Once it exists the
    // source ignores its fixed pages, so a test that uses Pages must not call this.
    if (!FSource->Journal) {
      TParametresJournalOperations LParametres = ParametresJournalOperations(FRacine);
      LParametres.NombreMaxEvenements = 2;
      FSource->Journal = IPtr<TAdminServeurJournalEvenement>(Creer<TAdminServeurJournalEvenement>(LParametres));
    }
    for (int i = 0; i < ANombre; ++i) {
      FSource->Journal->AjouterEvenement(ACategories, StatutEvenementInformation, "Événement " + std::to_string(++FNumero));
      // Each event is followed by a step of one day, and the last step is taken back after the
      // loop, so the clock ends on the newest event. A second call would start at that same
      // instant unless the test moves the clock first. ANombre must be at least 1, or the clock
      // would go back a day.
      GInstant += MsParJour;
    }
    GInstant -= MsParJour;
  }
  TTableAffEvenement& Table(const std::vector<std::string>& ACategories = {})
  {
    // Replaces the table of an earlier call, so a reference returned before is no longer valid.
    FTable = IPtr<TTableAffEvenement>(Creer<TTableAffEvenement>(IPtr<ISourceJournalEvenements>(FSource.get()), ACategories,
                                                                TypeDescripteurArticle{}, IPtr<IFabriqueProgression>(FPatience.get())));
    // Flat, as the journal frame starts.
    FTable->SetAvecCumul(false);
    return *FTable;
  }
  // The displayed rows, top to bottom: the messages of event rows, "[label]" for group rows.
  std::vector<std::string> Lignes()
  {
    std::vector<std::string> LLignes;
    for (int32_t i = 1; i <= FTable->GetNombreLignes(); ++i) {
      TypeAffEvenement L;
      // Ranks start at 1 and follow the display, while article numbers identify the rows whatever
      // their order; hence the conversion before reading.
      EXPECT_TRUE(FTable->Lire(FTable->GetNumeroArticleAuRang(i), L));
      LLignes.push_back(L.FEstUnCumul ? "[" + L.Categorie + "]" : L.Msg);
    }
    return LLignes;
  }
  // Midnight of the day of an event: Jour(4) is the day of event 5, as event 1 falls on day 0.
  static TDateTime Jour(int ADecalage) { return std::floor(UtcMsEnDateTime(CDebut + ADecalage * MsParJour, false)); }

  std::string FRacine;
  IPtr<TSourceJournalEssai> FSource{Creer<TSourceJournalEssai>()};
  IPtr<TFabriquePatienceEssai> FPatience{Creer<TFabriquePatienceEssai>()};
  IPtr<TTableAffEvenement> FTable;
  int FNumero = 0;
};

using Strings = std::vector<std::string>;
}  // namespace

// --- Loading the pages ----------------------------------------------------------------------

// Eight events: the current file holds 7 and 8, the archives 5-6, 3-4 and 1-2.
TEST_F(TableAffEvenement, LePremierRemplissageLitDeuxJournauxEtUneDateAnterieureLesAutres)
{
  EcrireJournal(8);
  TTableAffEvenement& T = Table();
  // The first fill reads pages 0 and 1 and stops there, although older journals remain.
  T.AfficherLesPremiersEvenements();
  EXPECT_EQ(FSource->Demandes, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Lignes(), (Strings{"Événement 8", "Événement 7", "Événement 6", "Événement 5"}));
  EXPECT_EQ(T.IntervalleAffiche().DateDebut, Jour(4));
  EXPECT_EQ(T.IntervalleAffiche().DateFin, Jour(7));
  EXPECT_FALSE(T.ToutCharge());
  // A single title: one indicator served the whole loading, not one per page.
  EXPECT_EQ(FPatience->Titres, (Strings{"Chargement en cours ..."}));
  EXPECT_TRUE(FPatience->Options.Contient(VnPOAvecInterruption) && FPatience->Options.Contient(VnPOInfinie));
  EXPECT_FALSE(FPatience->Progression->Visible);

  // A start before the oldest event read: the older journals up to the last one.
  T.AfficherLesEvements(Jour(-3), Jour(7));
  // Pages 0 and 1 are not read again; the earlier start adds 2 and 3.
  EXPECT_EQ(FSource->Demandes, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(T.ToutCharge());
  EXPECT_EQ(T.NombreEvenementsAffiches(), 8);
  EXPECT_EQ(T.IntervalleAffiche().DateDebut, Jour(0)) << "the displayed start is the loaded one";

  // A shorter interval only filters.
  T.AfficherLesEvements(Jour(2), Jour(3));
  EXPECT_EQ(FSource->Demandes.size(), 4u);
  // Both ends are included: days 2 and 3 are those of events 3 and 4.
  EXPECT_EQ(Lignes(), (Strings{"Événement 4", "Événement 3"}));
}

TEST_F(TableAffEvenement, UnRafraichissementNeLitQueLesNouveauxEvenements)
{
  EcrireJournal(6);
  TTableAffEvenement& T = Table();
  T.AfficherLesPremiersEvenements();
  // Six events make three files, 5-6, 3-4 and 1-2, of which the first fill reads two.
  ASSERT_EQ(T.NombreEvenementsAffiches(), 4);
  // EcrireJournal left the clock on event 6, so without this step event 7 would get the same date.
  GInstant += MsParJour;
  EcrireJournal(2);
  FSource->Demandes.clear();
  T.Raffraichir();
  // The two new events moved 5 and 6 to an archive: the reading stops there, at the first
  // known event.
  EXPECT_EQ(FSource->Demandes, (std::vector<int32_t>{0, 1}));
  // The six events read plus the group row of their category, which has an article number even
  // while the rows are shown flat.
  EXPECT_EQ(T.NombreArticles(), 1u + 6u);
  EXPECT_EQ(T.IndiceMaxCharge(), 1) << "the loaded journals are those before the refresh";
}

TEST_F(TableAffEvenement, LaFinDuChargementSelonLesPages)
{
  const std::string LDate = "2026-12-01T10:00:00.000+01:00";
  struct TCas
  {
    const char* Nom;
    // Pages by index, then the indexes that must be asked, in order, and the number of events
    // kept.
    std::map<int32_t, std::string> Pages;
    std::vector<int32_t> Demandes;
    size_t Evenements;
  };
  const TCas LCas[] = {
    // The same date at the same position of another page is an event already read.
    {"date et position connues",
     {{0, Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "a", LDate), true)},
      {1, Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "b", LDate), true)}},
     {0, 1},
     1},
    // A page without events of the asked categories goes on to the older journals.
    {"page sans evenement", {{0, Page("", true)}, {1, Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "a", LDate), false)}}, {0, 1}, 1},
    {"fin des journaux", {{0, Page(Evenement("", "0", "a", LDate), false)}}, {0}, 1},
    {"page illisible", {{0, "pas du XML"}}, {0}, 0},
    {"autre racine", {{0, "<AUTRE><EVENTS/></AUTRE>"}}, {0}, 0},
    {"pas de page", {}, {0}, 0},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Replaces all the pages of the case before. The journal is not set in this test, so the
    // source answers from this map and gives an empty document for an index it lacks.
    FSource->Pages = C.Pages;
    FSource->Demandes.clear();
    TTableAffEvenement& T = Table();
    T.AfficherLesPremiersEvenements();
    EXPECT_EQ(FSource->Demandes, C.Demandes);
    EXPECT_EQ(static_cast<size_t>(T.NombreEvenementsAffiches()), C.Evenements);
    // A refresh stops at once on a known event.
    FSource->Demandes.clear();
    T.Raffraichir();
    EXPECT_EQ(FSource->Demandes.front(), 0);
    // The same pages are read a second time, so the count must not change: a known event is not
    // added again.
    EXPECT_EQ(static_cast<size_t>(T.NombreEvenementsAffiches()), C.Evenements);
  }
}

TEST_F(TableAffEvenement, UneDateIllisibleArreteLeChargementEtGardeLaTable)
{
  // Page 0 is sound. Page 1 starts with a readable event and ends with the date "hier", which
  // cannot be converted.
  FSource->Pages = {{0, Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "a", "2026-12-02T10:00:00Z"), true)},
                    {1,
                     Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "ancien", "2026-12-01T10:00:00Z") +
                            Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "b", "hier"),
                          true)}};
  TTableAffEvenement& T = Table();
  // Caught by hand, not with EXPECT_THROW, because the text of the message is checked too.
  try {
    T.AfficherLesPremiersEvenements();
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message, "'hier' ne correspond pas à une date et une heure correctes");
  }
  EXPECT_FALSE(FPatience->Progression->Visible) << "the indicator stops";
  TypeAffEvenement L;
  size_t LEvenements = 0;
  TTableauCardinaux LNumeros = T.ListeNumeros();
  // Counts through the article numbers and leaves the group rows out.
  for (uint32_t n : LNumeros.Elements())
    if (T.Lire(n, L) && !L.FEstUnCumul)
      ++LEvenements;
  // Just the event of page 0 remains: "ancien" is readable but shares a page with the bad date, so
  // a page enters the table whole or not at all.
  EXPECT_EQ(LEvenements, 1u);
  // Page 1 announces an older journal, yet the error keeps page 2 from being asked.
  EXPECT_EQ(FSource->Demandes, (std::vector<int32_t>{0, 1}));
}

TEST_F(TableAffEvenement, LUtilisateurInterromptLeChargement)
{
  EcrireJournal(8);
  // Set before the loading starts, yet page 0 is still read in full and its two events are kept;
  // the interruption prevents the next page.
  FPatience->Progression->Interrompre = true;
  TTableAffEvenement& T = Table();
  T.AfficherLesPremiersEvenements();
  EXPECT_EQ(FSource->Demandes, (std::vector<int32_t>{0}));
  EXPECT_EQ(T.NombreEvenementsAffiches(), 2);
}

// --- The rows -------------------------------------------------------------------------------

TEST_F(TableAffEvenement, LesLignesDUnEvenement)
{
  FSource->Pages = {
    {0,
     Page(
       Evenement("<CATEGORIE>HIST</CATEGORIE><CATEGORIE>SECURITE</CATEGORIE>", "2", "deux&#13;\nlignes", "2026-12-01T10:00:00.000+01:00") +
         Evenement("<CATEGORIE>X</CATEGORIE>", "1", "x", "2026-12-01T11:00:00Z") +
         Evenement("<CATEGORIE>hist</CATEGORIE>", "7", "h", "2026-12-01T12:00:00Z") + Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "", ""),
       false)}};
  TTableAffEvenement& T = Table();
  T.AfficherLesPremiersEvenements();
  // Indexed by message and by label, so the checks do not depend on the order of the article
  // numbers.
  std::map<std::string, TypeAffEvenement> LParMessage;
  std::map<std::string, uint32_t> LGroupes;
  TTableauCardinaux LNumeros = T.ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeAffEvenement L;
    ASSERT_TRUE(T.Lire(n, L));
    if (L.FEstUnCumul) {
      EXPECT_TRUE(L.FEstDeploye);
      LGroupes[L.Categorie] = n;
    } else {
      LParMessage[L.Msg] = L;
      // Each group row comes before its events.
      EXPECT_LT(L.FNumeroPere, n);
    }
  }
  // The groups are Sécurité, X, hist and Historique. An event with two categories goes into one
  // group, not two.
  EXPECT_EQ(LGroupes.size(), 4u);
  // The carriage return and line feed of the message have become a single space.
  const TypeAffEvenement& LSecurite = LParMessage.at("deux lignes");
  EXPECT_EQ(LSecurite.Categorie, "Sécurité") << "the last category";
  EXPECT_EQ(LSecurite.Niveau, neErreur);
  EXPECT_EQ(LSecurite.FNumeroPere, LGroupes.at("Sécurité"));
  // The page gives 10:00 at +01:00, which is 09:00 UTC.
  EXPECT_EQ(DateTimeEnUtcMs(LSecurite.Date, false), ChaineIso8601EnUtcMs("2026-12-01T09:00:00.000Z"));
  EXPECT_EQ(LSecurite.Position, 0);
  EXPECT_EQ(LParMessage.at("x").Categorie, "X");
  EXPECT_EQ(LParMessage.at("x").Niveau, neAvertissement);
  EXPECT_EQ(LParMessage.at("h").Categorie, "hist") << "codes compare exactly";
  // Status 7 has no level of its own and gives neAucun, whereas 1 and 2 give a warning and an
  // error.
  EXPECT_EQ(LParMessage.at("h").Niveau, neAucun);
  // An empty date is read as 0 and raises no error, unlike a text that is not a date.
  EXPECT_EQ(LParMessage.at("").Date, 0);
  // The position counts from 0 inside the page, so the fourth event has 3.
  EXPECT_EQ(LParMessage.at("").Position, 3);
}

TEST_F(TableAffEvenement, LesLibellesDesCategories)
{
  const std::pair<const char*, const char*> LCas[] = {
    {"HIST", "Historique"},
    {"TRACE", "Trace"},
    {"RlBC", "Remplacement base courante"},
    {"ANTIVIRUS", "Antivirus"},
    {"APPLICATION", "Application"},
    {"ARCHIVAGE", "Archivage"},
    {"BASE", "Base"},
    {"EXPORT", "Export"},
    {"IMPORT", "Import"},
    {"SAUVEGARDE", "Sauvegarde"},
    {"SECURITE", "Sécurité"},
    {"SNAPSHOT", "Snapshot"},
    {"RLBC", "RLBC"},
    {"Securite", "Securite"},
    {"", ""},
  };
  // A code without a label is returned as it is. Comparison is exact: RlBC, with a small l, has a
  // label and RLBC does not.
  for (const auto& [LCode, LLibelle] : LCas)
    EXPECT_EQ(LibelleCategorieJournal(LCode), LLibelle) << LCode;
}

TEST_F(TableAffEvenement, LesTrisEtLeRegroupement)
{
  const std::string E1 = Evenement("<CATEGORIE>B</CATEGORIE>", "1", "b1", "2026-12-01T10:00:00Z");
  const std::string E2 = Evenement("<CATEGORIE>A</CATEGORIE>", "0", "a2", "2026-12-02T10:00:00Z");
  const std::string E3 = Evenement("<CATEGORIE>B</CATEGORIE>", "1", "b3", "2026-12-03T10:00:00Z");
  const std::string E4 = Evenement("<CATEGORIE>A</CATEGORIE>", "0", "a4", "2026-12-04T10:00:00Z");
  FSource->Pages = {{0, Page(E1 + E2 + E3 + E4, false)}};
  GInstant = ChaineIso8601EnUtcMs("2026-12-05T10:00:00.000Z");
  TTableAffEvenement& T = Table();
  T.AfficherLesPremiersEvenements();
  // The page lists the events oldest first, and the table shows them newest first by default.
  EXPECT_EQ(Lignes(), (Strings{"a4", "b3", "a2", "b1"}));

  T.SetColonneTri(colNiveau);
  // Level 0 comes before level 1, and inside a level the newest event comes first.
  EXPECT_EQ(Lignes(), (Strings{"a4", "a2", "b3", "b1"}));
  // The first direction turns the level round and the second leaves the date order alone. Retrier
  // then applies the change.
  T.Interfaceur()->SetSensTri({-1, 1});
  T.Retrier();
  EXPECT_EQ(Lignes(), (Strings{"b3", "b1", "a4", "a2"})) << "equal levels stay newest first";
  // Asking for the message column is ignored: the table keeps the level as its sort column.
  T.SetColonneTri(colMessage);
  EXPECT_EQ(T.GetColonneTri(), colNiveau) << "the message does not sort";
  T.Interfaceur()->SetSensTri({1, 1});

  T.SetColonneTri(colDate);
  T.SetAvecCumul(true);
  // Groups follow the order of their labels, and the date sort applies inside each one.
  EXPECT_EQ(Lignes(), (Strings{"[A]", "a4", "a2", "[B]", "b3", "b1"}));
  TypeInfoCumul LInfo;
  ASSERT_TRUE(T.GetInfoCumul(T.GetNumeroArticleAuRang(1), LInfo));
  EXPECT_EQ(LInfo.Texte, "A");
  EXPECT_TRUE(LInfo.FEstDeploye);
  EXPECT_TRUE(LInfo.OptionsCumul.Contient(ocDeployable));
  // Group rows are not counted: six rows are displayed for four events.
  EXPECT_EQ(T.NombreEvenementsAffiches(), 4);
  T.SetAvecCumul(false);
  EXPECT_EQ(Lignes(), (Strings{"a4", "b3", "a2", "b1"}));
}

// A category of a later page is shown while the user has chosen none; after a choice it stays
// hidden until chosen.
TEST_F(TableAffEvenement, LesCategoriesAfficheesSuiventLeChoixDeLUtilisateur)
{
  struct TCas
  {
    bool Choix;
    Strings Affichees;
  };
  // Both rounds read the same three pages, one category each; the choice made between the two
  // loadings is the one difference.
  for (const TCas& C : {TCas{false, {"A", "B", "C"}}, TCas{true, {"A"}}}) {
    SCOPED_TRACE(C.Choix);
    FSource->Pages = {{0, Page(Evenement("<CATEGORIE>A</CATEGORIE>", "0", "a", "2026-12-04T10:00:00Z"), true)},
                      {1, Page(Evenement("<CATEGORIE>B</CATEGORIE>", "0", "b", "2026-12-03T10:00:00Z"), true)},
                      {2, Page(Evenement("<CATEGORIE>C</CATEGORIE>", "0", "c", "2026-12-02T10:00:00Z"), false)}};
    GInstant = ChaineIso8601EnUtcMs("2026-12-05T10:00:00.000Z");
    TTableAffEvenement& T = Table();
    T.AfficherLesPremiersEvenements();
    // The first fill stops after two pages, so category C is not known yet.
    EXPECT_EQ(T.GetCategoriesAffichees(), (Strings{"A", "B"}));
    if (C.Choix)
      T.SetCategoriesAffichees({"A"});
    // The new start is before the oldest event loaded, that of 3 December, which makes the table
    // read page 2 and discover C.
    T.AfficherLesEvements(UtcMsEnDateTime(ChaineIso8601EnUtcMs("2026-12-01T00:00:00.000Z"), false), T.IntervalleAffiche().DateFin);
    // The categories present include C in both cases; the user's choice limits the displayed ones
    // alone.
    EXPECT_EQ(T.GetCategoriesPresentes(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(T.GetCategoriesAffichees(), C.Affichees);
    // Each category has one event, so the number of events equals the number of displayed
    // categories.
    EXPECT_EQ(static_cast<size_t>(T.NombreEvenementsAffiches()), C.Affichees.size());
  }
}

// The message of an event object that the page names, else the page's MESSAGE.
TEST_F(TableAffEvenement, LeMessageDUnObjetEvenement)
{
  IPtr<IMetaInfoClasse> LClasse = TSingletonMetaInfo::GetMetaInfoClasse(&TEvenementMajEssai::ClasseStatique());
  IPtr<IInstanciateur> LInstanciateur(Creer<TInstanciateurEssai>(&TEvenementMajEssai::ClasseStatique()));
  // Attaches the factory to the class description, so that a class name found in a page can lead
  // to an object.
  LClasse->AjouterInterfaceDeleguee(IInstanciateur::IID, Comme<IAvecConteneur>(LInstanciateur));
  // Builds an EVENT that names its class and carries a version. APosition is the digit of the
  // hour: "2" gives 02:00, which sets the order of the rows.
  auto Objet = [](const std::string& AClasse, const std::string& AVersion, const std::string& APosition) {
    return "<EVENT " + std::string(AttributMetaInfo) + "=\"" + AClasse + "\" version=\"" + AVersion +
      "\"><CATEGORIE>MAJ</CATEGORIE><STATUT>0</STATUT><MESSAGE>texte de la page</MESSAGE><DATE>2026-12-01T0" + APosition +
      ":00:00Z</DATE></EVENT>";
  };
  FSource->Pages = {
    {0,
     Page(Objet(LClasse->GetNom(), "2026.2", "1") + Objet("TClasseInconnue", "2026.3", "2") + Objet(LClasse->GetNom(), "", "3"), false)}};
  Table().AfficherLesPremiersEvenements();
  // Newest first: the known class with an empty version, then the unknown class, both falling back
  // on the page's text, and last the object that builds its message from version 2026.2.
  EXPECT_EQ(Lignes(), (Strings{"texte de la page", "texte de la page", "Mise à jour 2026.2"}));
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}
