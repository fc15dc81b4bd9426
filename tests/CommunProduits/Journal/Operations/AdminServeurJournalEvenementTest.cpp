/*
 * Exercises the operations journal against real files in a temporary folder, reading the XML back
 * from disk to see what was written. Most tests open a journal through the fixture, add events,
 * then compare the current file, its numbered archives or the pages the journal returns. Some
 * write the current file before opening the journal, since its content decides the starting state.
 * A low event limit makes rotation happen after two events instead of a thousand. A fixed clock
 * makes the dates predictable, and two small registered classes serve to test how event objects
 * are rebuilt from XML.
 */
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "CommunProduits/Fondation/VnFile.h"

namespace
{
namespace fs = std::filesystem;

// 2026-12-18 10:20:30.456 UTC.
constexpr int64_t CInstant = 13442062830456;
// The value counts milliseconds from 1601-01-01: less 11644473600000 it is 1797589230456 in Unix
// milliseconds, the instant given above.
int64_t Horloge() { return CInstant; }

// Its only state is Version, and the message is computed from it. A rebuilt object that gives the
// same message therefore proves that the attribute made the trip through the XML.
class TEvenementEssai : public TObjetInterfacable, public IEvenementJournal
{
  VN_CLASSE(TEvenementEssai, TObjetInterfacable, IEvenementJournal, IFSSerialisableXml, IAvecMetaInfoClasse)
public:
  TEvenementEssai() = default;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseStatique()); }
  // The attribute name here must stay the same as the one read below, or a rebuilt event loses its
  // version.
  void SerialiserDansXml(xmlNode* AElement) override { PoserAttribut(AElement, "version", Version); }
  void DeserialiserDepuisXml(const xmlNode* AElement) override { Version = ValeurAttribut(AElement, "version"); }
  std::string GetMessage() override { return "Mise à jour " + Version; }
  std::string Version;
};

// Registered and readable from XML, but no journal event.
class TAutreObjet : public TObjetInterfacable, public IFSSerialisableXml
{
  VN_CLASSE(TAutreObjet, TObjetInterfacable, IFSSerialisableXml, IAvecMetaInfoClasse)
public:
  // Counts constructions, so a test can prove that no object was made at all, not merely that none
  // was returned.
  TAutreObjet() { ++GCrees; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseStatique()); }
  void SerialiserDansXml(xmlNode*) override {}
  void DeserialiserDepuisXml(const xmlNode*) override {}
  static inline int GCrees = 0;
};

class TInstanciateurEssai : public TCustomInstanciateur
{
  VN_CLASSE(TInstanciateurEssai, TCustomInstanciateur)
public:
  using TCustomInstanciateur::TCustomInstanciateur;
  // Creates the class that was passed to the constructor, so this one type serves every class
  // given to Declarer.
  TObject* Instancier() override { return Classe()->Creer(); }
};

// Makes a class creatable from its meta information: it fetches the record of C and attaches an
// instantiator to it under the IInstanciateur identifier. It has to run before an event of that
// class is rebuilt from XML.
template <class C>
void Declarer()
{
  IPtr<IMetaInfoClasse> LRecord = TSingletonMetaInfo::GetMetaInfoClasse(&C::ClasseStatique());
  IPtr<IInstanciateur> LInstanciateur(Creer<TInstanciateurEssai>(&C::ClasseStatique()));
  LRecord->AjouterInterfaceDeleguee(IInstanciateur::IID, Comme<IAvecConteneur>(LInstanciateur));
}

class JournalOperations : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Process number and test name keep runs and tests out of each other's folders. The final
    // slash is needed because the paths below are built by plain concatenation.
    FRacine = testing::TempDir() + "journalop_" + std::to_string(getpid()) + "_" +
      testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    (void)SupprimerDossier(FRacine, true);
    FDossier = FRacine + "JournalOperations/";
    // The clock is installed before a test body can open a journal, because opening one may
    // already write a dated event.
    InstallerHorlogeTraces(&Horloge);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override
  {
    InstallerHorlogeTraces(nullptr);
    (void)SupprimerDossier(FRacine, true);
  }

  // Opens a journal on whatever the folder already holds. The limit is the number of events moved
  // to an archive, which happens when twice that many are present: 1000 for the default 500, 2 for
  // a limit of 1.
  IPtr<TAdminServeurJournalEvenement> Journal(int32_t AMaxEvenements = 500)
  {
    TParametresJournalOperations LParametres = ParametresJournalOperations(FRacine);
    LParametres.NombreMaxEvenements = AMaxEvenements;
    return IPtr<TAdminServeurJournalEvenement>(Creer<TAdminServeurJournalEvenement>(LParametres));
  }
  static std::string Lire(const std::string& AChemin)
  {
    std::ifstream LFichier(AChemin, std::ios::binary);
    std::stringstream LTexte;
    LTexte << LFichier.rdbuf();
    return LTexte.str();
  }
  static void Ecrire(const std::string& AChemin, const std::string& ATexte)
  {
    fs::create_directories(fs::path(AChemin).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a journal opens the file.
    std::ofstream(AChemin, std::ios::binary) << ATexte;
  }
  static TDocumentXml Document(const std::string& AChemin) { return LireXmlFichier(AChemin); }
  // Returns copies of the texts, which stay valid after the document they came from is gone; an
  // expression that matches nothing gives an empty vector.
  static std::vector<std::string> Textes(const xmlNode* ANoeud, const std::string& AXPath)
  {
    std::vector<std::string> LTextes;
    for (xmlNode* N : SelectionnerXPath(ANoeud, AXPath))
      LTextes.push_back(ContenuTexte(N));
    return LTextes;
  }
  static size_t NombreEvenements(const std::string& AChemin)
  {
    // The temporary document lives until the end of the full expression, so the selected nodes are
    // counted while it still exists. Keeping the nodes in a variable would leave them dangling.
    return SelectionnerXPath(Document(AChemin).Racine(), "/ROOT/EVENTS/EVENT").size();
  }
  std::string Archive(int i) const { return FDossier + "JournalOperations_" + std::to_string(i) + ".xml"; }
  std::string Courant() const { return FDossier + "JournalOperations.xml"; }

  std::string FRacine;
  std::string FDossier;
};
}  // namespace

// --- The files: layout, rotation, pruning ---------------------------------------------------

TEST_F(JournalOperations, UnJournalNeufCreeSesDossiersEtUnFichierVide)
{
  auto LJournal = Journal();
  // No event has been added yet: opening the journal is enough to create the folders and write the
  // file.
  EXPECT_EQ(LJournal->GetCheminFichier(), Courant());
  TDocumentXml LDoc = Document(Courant());
  EXPECT_EQ(SerialiserXml(LDoc.Get()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS/></ROOT>\n");
}

TEST_F(JournalOperations, UnEvenementEcritSesCategoriesSonStatutSonMessageEtSaDateEnUtc)
{
  auto LJournal = Journal();
  // The control character sits just before a space and is itself replaced by a space, which is why
  // the expected message has two in a row.
  LJournal->AjouterEvenement({"HIST", "SECURITE"}, StatutEvenementAvertissement, "Connexion\x01 refusée");
  TDocumentXml LDoc = Document(Courant());
  xmlNode* E = SelectionnerPremierXPath(LDoc.Racine(), "/ROOT/EVENTS/EVENT");
  ASSERT_NE(E, nullptr);
  std::vector<std::string> LNoms;
  for (xmlNode* F : ElementsFils(E))
    LNoms.push_back(NomNoeud(F));
  // The element order is part of the format, with one CATEGORIE element per category, in the order
  // given, ahead of the rest.
  EXPECT_EQ(LNoms, (std::vector<std::string>{"CATEGORIE", "CATEGORIE", "STATUT", "MESSAGE", "DATE"}));
  EXPECT_EQ(Textes(E, "CATEGORIE"), (std::vector<std::string>{"HIST", "SECURITE"}));
  EXPECT_EQ(TexteElementFils(E, "STATUT"), "1");
  // A control character would make the file unreadable at the next start.
  EXPECT_EQ(TexteElementFils(E, "MESSAGE"), "Connexion  refusée");
  EXPECT_EQ(TexteElementFils(E, "DATE"), "2026-12-18T10:20:30.456Z");
}

TEST_F(JournalOperations, LeMilliemeEvenementArchiveLesCinqCentsPlusAnciens)
{
  auto LJournal = Journal();
  // Stops one event short of twice the limit, to show that passing 500 alone does not rotate.
  for (int i = 1; i <= 999; ++i)
    LJournal->AjouterEvenement({"HIST"}, 0, std::to_string(i));
  EXPECT_FALSE(fs::exists(Archive(1)));
  LJournal->AjouterEvenement({"HIST"}, 0, "1000");
  TDocumentXml LArchive = Document(Archive(1));
  std::vector<std::string> LMessages = Textes(LArchive.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE");
  ASSERT_EQ(LMessages.size(), 500u);
  EXPECT_EQ(LMessages.front(), "1");
  EXPECT_EQ(LMessages.back(), "500");
  // Only the current file carries the list of earlier journals; an archive is written without it.
  EXPECT_EQ(SelectionnerPremierXPath(LArchive.Racine(), "/ROOT/JOURNAUXPRECEDENTS"), nullptr);
  TDocumentXml LCourant = Document(Courant());
  EXPECT_EQ(Textes(LCourant.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE").front(), "501");
  EXPECT_EQ(NombreEvenements(Courant()), 500u);
  EXPECT_EQ(ValeurAttribut(PremierElementFils(LCourant.Racine(), "JOURNAUXPRECEDENTS"), "INDICEMAX"), "1");
  EXPECT_EQ(Textes(LCourant.Racine(), "/ROOT/JOURNAUXPRECEDENTS/JOURNAL"), (std::vector<std::string>{"JournalOperations_1.xml"}));
}

TEST_F(JournalOperations, UnFichierDeLaTailleMaxArchiveLaMoitieDesEvenements)
{
  auto LJournal = Journal();
  const std::string LLong(80000, 'x');
  // Six texts make 480000 characters and seven make 560000, so the file passes 512000 bytes with
  // the seventh event. That write does not rotate; the eighth does, and the eight events are split
  // four and four.
  for (int i = 1; i <= 7; ++i)
    LJournal->AjouterEvenement({"HIST"}, 0, LLong);
  ASSERT_FALSE(fs::exists(Archive(1)));
  ASSERT_GE(fs::file_size(Courant()), 512000u);
  LJournal->AjouterEvenement({"HIST"}, 0, "8");
  EXPECT_EQ(NombreEvenements(Archive(1)), 4u);
  EXPECT_EQ(NombreEvenements(Courant()), 4u);
}

TEST_F(JournalOperations, LeNomDArchiveSauteUnFichierQuiNeSeSupprimePas)
{
  struct TCas
  {
    const char* Nom;
    bool Supprimable;
    const char* Attendu;
  };
  for (const TCas& C : {TCas{"supprimable", true, "JournalOperations_3.xml"}, TCas{"dossier plein", false, "JournalOperations_4.xml"}}) {
    SCOPED_TRACE(C.Nom);
    (void)SupprimerDossier(FRacine, true);
    // The stored maximum is 2, so the next archive number to try is 3. A plain file of that name
    // is deleted and the name reused; one that cannot be deleted makes the journal move on to 4.
    Ecrire(Courant(), "<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\"2\"/><EVENTS/></ROOT>");
    if (C.Supprimable)
      Ecrire(Archive(3), "ancien");
    else
      // A folder that holds a file: even root cannot delete it as a file.
      Ecrire(Archive(3) + "/dedans", "x");
    auto LJournal = Journal(1);
    LJournal->AjouterEvenement({}, 0, "a");
    LJournal->AjouterEvenement({}, 0, "b");
    TDocumentXml LCourant = Document(Courant());
    EXPECT_EQ(Textes(LCourant.Racine(), "/ROOT/JOURNAUXPRECEDENTS/JOURNAL"), (std::vector<std::string>{C.Attendu}));
    // One event in the archive also shows that the text "ancien" did not survive under the reused
    // name.
    EXPECT_EQ(NombreEvenements(FDossier + C.Attendu), 1u);
  }
}

TEST_F(JournalOperations, UnIndiceMaxAbsentEstRecalculeDApresLaListe)
{
  // With the attribute missing or not a number, the maximum comes from the listed names: 7 and 12
  // give 12, so the next archive is 13. The name without a number is ignored.
  for (const char* LAttribut : {"", " INDICEMAX=\"x\""}) {
    SCOPED_TRACE(LAttribut);
    Ecrire(Courant(),
           std::string("<ROOT><JOURNAUXPRECEDENTS") + LAttribut +
             "><JOURNAL>JournalOperations_7.xml</JOURNAL><JOURNAL>JournalOperations_12.xml</JOURNAL>"
             "<JOURNAL>sans_numero.xml</JOURNAL></JOURNAUXPRECEDENTS><EVENTS/></ROOT>");
    auto LJournal = Journal(1);
    LJournal->AjouterEvenement({}, 0, "a");
    LJournal->AjouterEvenement({}, 0, "b");
    EXPECT_TRUE(fs::exists(Archive(13)));
  }
}

TEST_F(JournalOperations, SoixanteBasculementsLaissentQuaranteNeufArchives)
{
  auto LJournal = Journal(1);
  // The loop adds 61 events. The first has nothing to push out, and each of the other 60 archives
  // its predecessor.
  for (int i = 0; i <= 60; ++i)
    LJournal->AjouterEvenement({}, 0, std::to_string(i));
  size_t LArchives = 0;
  for (const auto& F : fs::directory_iterator(FDossier))
    LArchives += F.path().filename() != "JournalOperations.xml";
  EXPECT_EQ(LArchives, 49u);
  std::vector<std::string> LListe = Textes(Document(Courant()).Racine(), "/ROOT/JOURNAUXPRECEDENTS/JOURNAL");
  ASSERT_EQ(LListe.size(), 49u);
  // The list runs from newest to oldest. Numbers 60 down to 12 make the 49 that are kept, and the
  // files of 1 to 11 are deleted along with their entries.
  EXPECT_EQ(LListe.front(), "JournalOperations_60.xml");
  EXPECT_EQ(LListe.back(), "JournalOperations_12.xml");
  EXPECT_FALSE(fs::exists(Archive(11)));
}

TEST_F(JournalOperations, UnFichierCourantInvalideEstRemplaceParUnJournalVide)
{
  // The three texts fail at different stages: not XML, wrong root element, and a right root
  // without EVENTS. The missing EVENTS is fatal, whereas a missing JOURNAUXPRECEDENTS is repaired,
  // as the next test shows.
  for (const char* LTexte : {"pas du XML", "<AUTRE><EVENTS/></AUTRE>", "<ROOT><JOURNAUXPRECEDENTS/></ROOT>"}) {
    SCOPED_TRACE(LTexte);
    Ecrire(Courant(), LTexte);
    auto LJournal = Journal();
    EXPECT_EQ(SerialiserXml(Document(Courant()).Get()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><JOURNAUXPRECEDENTS INDICEMAX=\"0\"/><EVENTS/></ROOT>\n");
  }
}

TEST_F(JournalOperations, UnFichierSansListeDesPrecedentsLaRecoit)
{
  Ecrire(Courant(), "<ROOT><EVENTS><EVENT><STATUT>0</STATUT><MESSAGE>m</MESSAGE><DATE>d</DATE></EVENT></EVENTS></ROOT>");
  auto LJournal = Journal();
  EXPECT_NE(LJournal->GetJournal({}, 0), "");
  LJournal->AjouterEvenement({}, 0, "n");
  TDocumentXml LDoc = Document(Courant());
  // The list is inserted ahead of EVENTS, not appended, and the event already in the file is kept
  // beside the new one.
  EXPECT_EQ(NomNoeud(PremierElementFils(LDoc.Racine())), "JOURNAUXPRECEDENTS");
  EXPECT_EQ(NombreEvenements(Courant()), 2u);
}

TEST_F(JournalOperations, UneEcritureImpossibleNeRemontePasEtLEvenementResteEnMemoire)
{
  // A regular file stands where a parent folder is needed, so creating the journal folder fails
  // whatever rights the process has.
  Ecrire(FRacine + "fichier", "x");
  TParametresJournalOperations LParametres = ParametresJournalOperations(FRacine + "fichier/sous");
  IPtr<TAdminServeurJournalEvenement> LJournal;
  ASSERT_NO_THROW(LJournal = IPtr<TAdminServeurJournalEvenement>(Creer<TAdminServeurJournalEvenement>(LParametres)));
  ASSERT_NO_THROW(LJournal->AjouterEvenement({"HIST"}, 0, "gardé"));
  // Page 0 is served from memory, so the event can be read although no file could be written.
  EXPECT_NE(LJournal->GetJournal({}, 0).find("gardé"), std::string::npos);
}

TEST_F(JournalOperations, LeMessageDeCreationEstUnEvenementHist)
{
  TParametresJournalOperations LParametres = ParametresJournalOperations(FRacine);
  // The creation message is set before construction because the constructor itself adds the event;
  // nothing is added by hand here.
  LParametres.MessageCreation = "Création";
  IPtr<TAdminServeurJournalEvenement> LJournal(Creer<TAdminServeurJournalEvenement>(LParametres));
  TDocumentXml LDoc = Document(Courant());
  EXPECT_EQ(Textes(LDoc.Racine(), "/ROOT/EVENTS/EVENT/CATEGORIE"), (std::vector<std::string>{"HIST"}));
  EXPECT_EQ(Textes(LDoc.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE"), (std::vector<std::string>{"Création"}));
}

// --- The pages ----------------------------------------------------------------------------------

TEST_F(JournalOperations, LesDrapeauxDesPagesSelonLeNumero)
{
  auto LJournal = Journal(1);
  LJournal->AjouterEvenement({}, 0, "a");
  LJournal->AjouterEvenement({}, 0, "b");  // one archive
  struct TCas
  {
    int32_t Indice;
    bool Existe;
    const char* Precedent;
    const char* Suivant;
  };
  // Page 0 is the current journal and higher numbers are archives, so JOURNALSUIVANT leads towards
  // older events. With one archive, 0 and 1 exist; -1 and 2 give an empty document and an empty
  // text, not an exception.
  for (const TCas& C : {TCas{0, true, "false", "true"}, TCas{1, true, "true", "false"}, TCas{-1, false, "", ""}, TCas{2, false, "", ""}}) {
    SCOPED_TRACE(C.Indice);
    TDocumentXml LPage = LJournal->GetDocumentJournal({}, C.Indice);
    ASSERT_EQ(bool(LPage), C.Existe);
    EXPECT_EQ(LJournal->GetJournal({}, C.Indice).empty(), !C.Existe);
    if (!C.Existe)
      continue;
    EXPECT_EQ(TexteElementFils(LPage.Racine(), "JOURNALPRECEDENT"), C.Precedent);
    EXPECT_EQ(TexteElementFils(LPage.Racine(), "JOURNALSUIVANT"), C.Suivant);
    EXPECT_EQ(Textes(LPage.Racine(), "EVENTS/EVENT/MESSAGE"), (std::vector<std::string>{C.Indice == 0 ? "b" : "a"}));
  }
}

TEST_F(JournalOperations, LesCategoriesFiltrentLesEvenementsUneFoisChacun)
{
  auto LJournal = Journal();
  LJournal->AjouterEvenement({"HIST"}, 0, "1");
  LJournal->AjouterEvenement({"abc", "HIST"}, 0, "2");
  LJournal->AjouterEvenement({"SECURITE"}, 0, "3");
  LJournal->AjouterEvenement({}, 0, "4");
  struct TCas
  {
    std::vector<std::string> Categories;
    std::vector<std::string> Messages;
  };
  // An empty filter keeps everything, even the event without a category. Otherwise one shared
  // category is enough, and event 2, which matches both "HIST" and "abc", appears once. Characters
  // such as the slash and the dot are dropped, so "a/b.c" finds "abc". A filter that contains
  // XPath syntax must match nothing instead of widening the selection.
  for (const TCas& C : {TCas{{}, {"1", "2", "3", "4"}}, TCas{{"HIST", "abc"}, {"1", "2"}}, TCas{{"a/b.c"}, {"2"}},
                        TCas{{"\"] | /ROOT/EVENTS/EVENT[\""}, {}}, TCas{{"SECURITE", "AUTRE"}, {"3"}}}) {
    TDocumentXml LPage = LJournal->GetDocumentJournal(C.Categories, 0);
    ASSERT_TRUE(LPage);
    EXPECT_EQ(Textes(LPage.Racine(), "EVENTS/EVENT/MESSAGE"), C.Messages);
  }
}

TEST_F(JournalOperations, LeTexteDUnePageEstSonElementSansDeclaration)
{
  auto LJournal = Journal();
  LJournal->AjouterEvenement({"HIST"}, 2, "m");
  // Unlike the file on disk, the page text has no XML declaration and no final line break, and
  // carries the two navigation flags in place of the list of archives. Both are false as there is
  // no archive.
  EXPECT_EQ(LJournal->GetJournal({"HIST"}, 0),
            "<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS><EVENT><CATEGORIE>HIST</"
            "CATEGORIE><STATUT>2</STATUT><MESSAGE>m</MESSAGE><DATE>2026-12-18T10:20:30.456Z</DATE></EVENT></EVENTS></ROOT>");
  EXPECT_EQ(LJournal->MarquerParametre("abc"), "<*abc*>");
  EXPECT_FALSE(LJournal->GetDocumentExtraction({}).Racine());
}

// --- Event objects ------------------------------------------------------------------------------

TEST_F(JournalOperations, SeulUneClasseDEvenementEstRecreeeDepuisUnePage)
{
  // Both classes are registered, so when TAutreObjet is refused below the cause is its missing
  // event interface, not a missing instantiator.
  Declarer<TEvenementEssai>();
  Declarer<TAutreObjet>();
  auto LJournal = Journal();
  IPtr<TEvenementEssai> LEvenement(Creer<TEvenementEssai>());
  LEvenement->Version = "2026.2";
  LJournal->AjouterEvenementJournal({"MAJ"}, 0, IPtr<IEvenementJournal>(LEvenement));
  TDocumentXml LPage = LJournal->GetDocumentJournal({"MAJ"}, 0);
  xmlNode* E = SelectionnerPremierXPath(LPage.Racine(), "EVENTS/EVENT");
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(TexteElementFils(E, "MESSAGE"), "Mise à jour 2026.2");
  // The object is rebuilt from an element of a filtered page, so the class name and the version
  // attribute must both survive the copy from journal to page.
  IPtr<IEvenementJournal> LRelu = RecreerEvenementJournal(E);
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(LRelu->GetMessage(), "Mise à jour 2026.2");

  const std::string LAutre = TSingletonMetaInfo::GetMetaInfoClasse(&TAutreObjet::ClasseStatique())->GetNom();
  // Three ways to fail: a registered class that is no event, a name nobody registered, and no
  // class attribute at all, which is what the empty name stands for. Each gives a null result.
  for (const std::string& LNom : {LAutre, std::string("TClasseInconnue"), std::string()}) {
    SCOPED_TRACE(LNom);
    TDocumentXml LDoc = TDocumentXml::Nouveau();
    xmlNode* LEvenementRecu = PoserRacine(LDoc.Get(), "EVENT");
    if (!LNom.empty())
      PoserAttribut(LEvenementRecu, AttributMetaInfo, LNom);
    TAutreObjet::GCrees = 0;
    EXPECT_FALSE(RecreerEvenementJournal(LEvenementRecu));
    // The class has to be checked before it is instantiated. Creating the object and then
    // discarding it would also return null, but the counter would show 1.
    EXPECT_EQ(TAutreObjet::GCrees, 0);
  }
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}
