// The update settings and the operations journal of the demonstration server: their documents,
// the services in the same process, and the console's calls over TCP.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "CommunProduits/Parametres/XMLUtils.h"
#include "Simulateurs/ServeurDemo/ConfigMajServeurDemo.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServiceMiseAJourDemo/ServiceMiseAJourDemo.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Simulateurs/ServeurDemo/PremierAdministrateurEssai.h"
#include "tests/Simulateurs/ServeurDemo/ServeurDemoInterneEssai.h"

namespace
{
// Builds a settings value in one expression, used both for what is sent to SetParam and for what
// is expected back. AHeure is in minutes after midnight, so 1320 means 22:00. Nothing is checked
// here, which lets a test pass -1 or 1440 on purpose.
TypeParamClientSvcMaj Param(std::initializer_list<TypeOptionSvcMaj> AOptions, int32_t AHeure, bool ADemarrage)
{
  TypeParamClientSvcMaj LParam;
  for (TypeOptionSvcMaj O : AOptions)
    LParam.OptionsMaj.Inclure(O);
  LParam.HeureMaj = AHeure;
  LParam.MajDemarrage = ADemarrage;
  return LParam;
}

// The messages of a journal page, in its order.
std::vector<std::string> MessagesDePage(const std::string& APage)
{
  std::vector<std::string> LMessages;
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(APage.data(), APage.size());
  // An unreadable page becomes a single entry carrying the page's own text, so the caller's
  // comparison fails and prints it. A page that is valid but lists no event gives an empty list
  // instead, and the two cases stay distinct.
  if (!LLu)
    return {"illisible: " + APage};
  for (xmlNode* E : TXMLUtils::SelectionnerNoeuds(LLu.Valeur().Racine(), "EVENTS/EVENT"))
    LMessages.push_back(TXMLUtils::ValeurTexte(E, "MESSAGE", ""));
  return LMessages;
}

// The whole message must be equal; a fragment of a message is not found.
bool Contient(const std::vector<std::string>& AListe, const std::string& ATexte)
{
  return std::find(AListe.begin(), AListe.end(), ATexte) != AListe.end();
}
}  // namespace

// A refused document has to throw EExceptionSerialisable; any other exception type escapes the
// catch and fails the test. An accepted one is compared part by part, then written and read again.
TEST(ConfigMajServeurDemo, DocumentsLusOuRefuses)
{
  struct
  {
    const char* Texte;
    bool Lu;
    // The default initializers from here on let a refused row stop after its text and false.
    TypeParamClientSvcMaj Param{};
    TypeVersion Meilleure{};
    TypeVersion Publiee{};
    // Three states: empty when the document does not mention the service, otherwise the true or
    // false it states. Comparing optionals keeps "not said" apart from "not connected".
    std::optional<bool> ServiceConnecte{};
  } const CCas[] = {
    {R"(<ConfigMaj MeilleureVersion="2024.1" VersionPubliee="2025.0.3"><TypeParamClientSvcMajV1 MajAutomatique="-1" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="0" MajDemarrage="-1"/></ConfigMaj>)",
     true,
     Param({osmMajAutomatique}, 0, true),
     {2024, 1},
     {2025, 0, 3}},
    // Booleans as the update client reads them: any number other than 0, or the names.
    {R"(<ConfigMaj><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="1" MajDerniereVersion="true" HeureMaj="1320" MajDemarrage="false"/></ConfigMaj>)",
     true,
     Param({osmMajHeureFixe, osmDerniereVersion}, 1320, false),
     {},
     {}},
    // The update service's state, when the document says it.
    {R"(<ConfigMaj ServiceConnecte="1"><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="0" MajDemarrage="0"/></ConfigMaj>)",
     true,
     Param({}, 0, false),
     {},
     {},
     true},
    {R"(<ConfigMaj ServiceConnecte="0"><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="0" MajDemarrage="0"/></ConfigMaj>)",
     true,
     Param({}, 0, false),
     {},
     {},
     false},
    {R"(<ConfigMaj ServiceConnecte="oui"><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="0" MajDemarrage="0"/></ConfigMaj>)",
     false},
    {R"(<ConfigMaj><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="vingt" MajDemarrage="0"/></ConfigMaj>)",
     false},
    {R"(<ConfigMaj><TypeParamClientSvcMajV1 MajAutomatique="oui" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="1" MajDemarrage="0"/></ConfigMaj>)",
     false},
    {R"(<ConfigMaj MeilleureVersion="12345678901"><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="1" MajDemarrage="0"/></ConfigMaj>)",
     false},
    {R"(<ConfigMaj/>)", false},
    {R"(<Autre><TypeParamClientSvcMajV1/></Autre>)", false},
    {"pas du XML", false},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Texte);
    if (!C.Lu) {
      try {
        // The document is passed as text, so the path needs no file behind it; it is given to
        // check that the error message names it.
        LireConfigMaj(C.Texte, "/d/MiseAJour.xml");
        // Records a failure without leaving the test, so the remaining rows still run.
        ADD_FAILURE() << "lu";
      } catch (const EExceptionSerialisable& E) {
        // rfind with position 0 can only match at the very start, so a result of 0 means "begins
        // with". The cause that follows the colon is left free.
        EXPECT_EQ(E.Message.rfind("Le document des mises à jour /d/MiseAJour.xml est illisible : ", 0), 0u) << E.Message;
      }
      continue;
    }
    TConfigMajDemo LLu = LireConfigMaj(C.Texte, "m");
    EXPECT_EQ(LLu.Param, C.Param);
    // Versions are compared number by number, length included: {2024, 1} would not equal {2024, 1,
    // 0}. An absent attribute must give an empty list.
    EXPECT_EQ(LLu.MeilleureVersion.Numeros, C.Meilleure.Numeros);
    EXPECT_EQ(LLu.VersionPubliee.Numeros, C.Publiee.Numeros);
    EXPECT_EQ(LLu.ServiceConnecte, C.ServiceConnecte);
    // What is written reads back the same.
    EXPECT_EQ(LireConfigMaj(ConfigMajEnTexte(LLu), "m"), LLu);
  }
}

// The expected answer is the higher of the published version and the server's own. A published
// 2024.0.1 against a server at 2024.0.2 gives 2024.0.2, and an empty published version never wins.
TEST(ConfigMajServeurDemo, UneVersionPlusRecenteSeulementQuandLeDocumentLaNomme)
{
  struct
  {
    TypeVersion Publiee, Serveur, Attendue;
  } const CCas[] = {
    {{}, {2024, 0, 2}, {2024, 0, 2}},
    {{2025, 0, 1}, {2024, 0, 2}, {2025, 0, 1}},
    {{2024, 0, 1}, {2024, 0, 2}, {2024, 0, 2}},
    {{2024, 0, 2}, {2024, 0, 2}, {2024, 0, 2}},
  };
  for (const auto& C : CCas) {
    TConfigMajDemo LConfig;
    LConfig.VersionPubliee = C.Publiee;
    EXPECT_EQ(DerniereVersion(LConfig, C.Serveur).Numeros, C.Attendue.Numeros) << C.Publiee.EnChaine();
  }
}

// An event is kept when its message contains the value of at least one field of the descriptor.
TEST(JournalEvenementsServeurDemo, LExtractionGardeLesEvenementsQuiNommentLArticle)
{
  TFichierJournalDemo LFichier;
  // The four events share category and date and differ only by message, so the selection can come
  // only from the text.
  for (const char* M : {"Connexion de « admin ».", "Note de Durand modifiée.", "Arrêt du serveur.", "Durand absent le 3 mars."})
    LFichier.Evenements.push_back({{"HIST"}, 0, M, "2024-03-05T14:22:07.123Z"});
  struct
  {
    // In the second row "Durand" comes first in the descriptor, yet the event naming "admin" is
    // expected first: the result follows the journal's order, not the descriptor's. An empty
    // descriptor selects nothing rather than everything.
    TypeDescripteurArticle Descripteur;
    std::vector<std::string> Messages;
  } const CCas[] = {
    {{{tjEleve, 4, "Durand", 0}}, {"Note de Durand modifiée.", "Durand absent le 3 mars."}},
    {{{tjEleve, 4, "Durand", 0}, {tjNote, 0, "admin", 0}},
     {"Connexion de « admin ».", "Note de Durand modifiée.", "Durand absent le 3 mars."}},
    // A field without value names nothing.
    {{{tjLaDate, 0, "", 45000}}, {}},
    {{}, {}},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(MessagesDePage(ExtractionJournal(LFichier, C.Descripteur)), C.Messages);
}

namespace
{
// The server's services in this process, its caller taken as logged in.
class ConfigMajJournalServeurDemo : public ::testing::Test, protected TServeurDemoInterneEssai
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    Demarrer();
  }
  // A test that calls Arreter itself calls Demarrer again before it ends, so this runs on a
  // started server.
  void TearDown() override { Arreter(); }
  // The service is asked of the current Console at each call, so calls made after a restart within
  // a test go through the console then in place.
  IPtr<IServiceASConfigMaj> Maj() { return Console->Service<IServiceASConfigMaj>(); }
};
}  // namespace

TEST_F(ConfigMajJournalServeurDemo, LesParametresSontGardesEtJournalises)
{
  TypeParamClientSvcMaj LParam;
  // The outputs start with values other than the expected ones (true here, version 9 below), so a
  // call that left them untouched would fail the checks.
  bool LConnecte = true;
  TypeVersion LVersion{9};
  // A new server updates itself at start-up, automatically, and follows no version yet.
  Maj()->GetInformations(LParam, LConnecte, LVersion);
  EXPECT_EQ(LParam, Param({osmMajAutomatique}, 0, true));
  EXPECT_FALSE(LConnecte);
  EXPECT_TRUE(LVersion.Numeros.empty());

  Maj()->SetParam(Param({osmMajHeureFixe}, 1320, false));
  Maj()->SetMeilleureVersion({2025, 0, 3});
  // The journal's full text is kept, so that one extra event, even with the same message as
  // another, shows as a difference.
  const std::string LAvant = FichierJournalEnTexte(Serveur->Journal().Courant());
  // Settings unchanged: nothing written, nothing journaled.
  Maj()->SetParam(Param({osmMajHeureFixe}, 1320, false));
  EXPECT_EQ(FichierJournalEnTexte(Serveur->Journal().Courant()), LAvant);
  // The two values just outside the accepted range: a day has 1440 minutes, numbered 0 to 1439.
  for (int32_t LHeure : {-1, 1440}) {
    EXPECT_EQ(MessageDe([&] { Maj()->SetParam(Param({}, LHeure, false)); }),
              "EExceptionSerialisable: " + std::to_string(LHeure) + " n'est pas une heure de mise à jour valide (minutes après minuit).");
  }
  // Refused hours leave no event behind either.
  EXPECT_EQ(FichierJournalEnTexte(Serveur->Journal().Courant()), LAvant);

  // Stopping and starting again makes the following checks depend on what was kept on disk, not on
  // the memory of the first run.
  Arreter();
  Demarrer();
  Maj()->GetInformations(LParam, LConnecte, LVersion);
  EXPECT_EQ(LParam, Param({osmMajHeureFixe}, 1320, false));
  EXPECT_EQ(LVersion.Numeros, (std::vector<uint32_t>{2025, 0, 3}));
  IPtr<IServiceFournisseurJournalEvenements> LJournal = Console->Service<IServiceFournisseurJournalEvenements>();
  // Exactly two events although SetParam was called four times: the repeated settings and the two
  // refused hours added none.
  EXPECT_EQ(MessagesDePage(LJournal->GetJournal({"MISEAJOUR"}, 0)),
            (std::vector<std::string>{"Les paramètres de mise à jour ont été modifiés.",
                                      "La version à suivre est désormais la version 2025.0.3."}));
}

TEST_F(ConfigMajJournalServeurDemo, UnEvenementQuiNePeutSEcrireLaisseLesParametres)
{
  // Gives a known state to come back to; the refused change below differs from it in options, hour
  // and start-up flag.
  Maj()->SetParam(Param({osmMajHeureFixe}, 60, false));
  const std::string LCheminJournal = Serveur->Journal().CheminCourant();
  // The journal's folder replaced by a file: no event can be written.
  std::filesystem::path LDossierJournal = std::filesystem::path(LCheminJournal).parent_path();
  // The folder is moved rather than deleted so that it can be put back, with its content, before
  // the server is stopped.
  std::filesystem::rename(LDossierJournal, LDossierJournal.string() + ".vrai");
  // The temporary stream closes at the end of the statement, leaving a plain file under the
  // folder's name. Opening a path below it then fails whatever the user's rights, which a
  // read-only folder would not ensure for root.
  std::ofstream(LDossierJournal.string()) << "x";
  // Only the fact that the call throws is checked, not its wording, which depends on the file
  // error.
  EXPECT_NE(MessageDe([&] { Maj()->SetParam(Param({}, 120, true)); }), "aucune exception");
  std::filesystem::remove(LDossierJournal);
  std::filesystem::rename(LDossierJournal.string() + ".vrai", LDossierJournal);
  // Read from disk, not asked of the server: the hour is still 60 and not 120, so a change that
  // cannot be journaled must not remain in the document.
  EXPECT_EQ(ChargerConfigMaj(Dossier.Chemin).Param, Param({osmMajHeureFixe}, 60, false));
}

TEST_F(ConfigMajJournalServeurDemo, RienNeSInstalleEtLArretDependDesAutresSessions)
{
  for (auto LAppel :
       std::vector<std::function<void()>>{[&] { Maj()->InstallerVersion({2025}); }, [&] { Maj()->TelechargerVersion({2025}); }})
    EXPECT_EQ(
      MessageDe(LAppel),
      "EExceptionSerialisable: Le serveur de démonstration n'installe aucune version : il ne télécharge ni n'installe de mise à jour.");
  EXPECT_FALSE(Maj()->VersionDisponible({2025}));
  EXPECT_FALSE(Maj()->ServiceTelechargementAccessible());
  EXPECT_EQ(Maj()->NombreAutresClientsDeMemeExecutable(), 0);
  EXPECT_EQ(Maj()->GetJournal({}, 0), "");
  TypeProduitVarneth LProduit;
  TypeGenreApplicationVarne LGenre;
  TypeVersion LVersion;
  // Starts at -1 so that the 0 expected below proves that the call wrote it, even while answering
  // that nothing is planned.
  int32_t LSecondes = -1;
  TypeNatureDelaiAvantMaj LNature;
  EXPECT_FALSE(Maj()->MajProgrammee(LProduit, LGenre, LVersion, LSecondes, LNature));
  EXPECT_EQ(LSecondes, 0);

  // The demonstration's connected users count, the caller's own session does not.
  std::string LRaison;
  // The count is taken from the demonstration's state instead of being written here, so its data
  // can change without breaking the expected message.
  const size_t LConnectes = Serveur->Etat().Connectes.size();
  // With nobody connected the refusal checked next would not occur, so the test stops here.
  ASSERT_GT(LConnectes, 0u);
  EXPECT_FALSE(Maj()->ArretPossiblePourDemandeMaj(LRaison));
  EXPECT_EQ(LRaison,
            "Le serveur ne peut pas s'arrêter pour une mise à jour : " + std::to_string(LConnectes) +
              " autre(s) utilisateur(s) y sont connectés.");
  Serveur->Modifier([](TEtatServeurDemo& E) { E.Connectes.clear(); });
  // Filled beforehand to check that a positive answer empties the reason left by an earlier
  // refusal.
  LRaison = "x";
  EXPECT_TRUE(Maj()->ArretPossiblePourDemandeMaj(LRaison));
  EXPECT_EQ(LRaison, "");
  // A new identifier cannot be that of the caller's session, so it counts as another user and
  // brings the total from 0 to 1.
  Serveur->NoterConnexion(TGUID::Nouveau(), false);
  EXPECT_FALSE(Maj()->ArretPossiblePourDemandeMaj(LRaison));
  EXPECT_EQ(LRaison, "Le serveur ne peut pas s'arrêter pour une mise à jour : 1 autre(s) utilisateur(s) y sont connectés.");

  // The version offered is the server's own until the document names a newer one.
  TypeVersion LServeur;
  ASSERT_TRUE(TypeVersion::TryDepuisChaine(Serveur->Etat().Version, LServeur));
  Maj()->ChercherDerniereVersionEx(true, LVersion);
  EXPECT_EQ(LVersion.Numeros, LServeur.Numeros);
  // Loaded, changed and written back whole, so that the other settings of the document stay as
  // they were.
  TConfigMajDemo LConfig = ChargerConfigMaj(Dossier.Chemin);
  // One more than the server's major number is newer whatever version the demonstration bears:
  // 2024.0.2 would give 2025.
  LConfig.VersionPubliee = TypeVersion({LServeur.VersionMajeure() + 1});
  // Written under the running server without telling it; the next call must find the new version,
  // so the document has to be read again and not kept from the first answer.
  EcrireFichierServeurDemo((std::filesystem::path(Dossier.Chemin) / NomFichierConfigMaj).string(), NomFichierConfigMaj,
                           ConfigMajEnTexte(LConfig));
  Maj()->ChercherDerniereVersionEx(false, LVersion);
  EXPECT_EQ(LVersion.Numeros, LConfig.VersionPubliee.Numeros);
}

// The server's update client reaches the machine's update service while one serves its pipe; the
// document's word, when it has one, holds whatever the pipe says.
TEST_F(ConfigMajJournalServeurDemo, ConnecteAuServiceDeMiseAJourQuandIlTourne)
{
  // An unset variable is held as empty text, which the end of the test turns back into unsetenv.
  const std::string LAncien = std::getenv(VariableTubeServiceMiseAJour) ? std::getenv(VariableTubeServiceMiseAJour) : "";
  // The pipe is placed in the test's own folder, so that an update service really running on the
  // machine cannot influence the answers. It is set before the first question about the state.
  setenv(VariableTubeServiceMiseAJour, (Dossier.Chemin + "/run/maj/v1.0").c_str(), 1);
  std::filesystem::create_directories(Dossier.Chemin + "/service-maj");
  // Asks for the state by both routes, GetInformations and ServiceTelechargementAccessible, and
  // requires them to agree at each step.
  auto Etat = [&] {
    TypeParamClientSvcMaj LParam;
    bool LConnecte = false;
    TypeVersion LVersion;
    Maj()->GetInformations(LParam, LConnecte, LVersion);
    EXPECT_EQ(LConnecte, Maj()->ServiceTelechargementAccessible());
    return LConnecte;
  };
  EXPECT_FALSE(Etat());
  {
    // The service lives only in this block: its destruction at the closing brace is what the
    // checks after it rely on.
    TServiceMiseAJourDemo LService(Dossier.Chemin + "/service-maj", AttenteConsoleDeTestInterface());
    LService.Demarrer();
    EXPECT_TRUE(ServiceMiseAJourEnService());
    EXPECT_TRUE(Etat());
    // The pipe answers throughout, so false is the value that shows the document prevailing over
    // it; true then confirms that a second change of the document is followed.
    for (bool LDit : {false, true}) {
      TConfigMajDemo LConfig = ChargerConfigMaj(Dossier.Chemin);
      LConfig.ServiceConnecte = LDit;
      EcrireFichierServeurDemo((std::filesystem::path(Dossier.Chemin) / NomFichierConfigMaj).string(), NomFichierConfigMaj,
                               ConfigMajEnTexte(LConfig));
      EXPECT_EQ(Etat(), LDit);
    }
    TConfigMajDemo LConfig = ChargerConfigMaj(Dossier.Chemin);
    // Without this the true left by the loop would still decide, and the last check would no
    // longer depend on the pipe.
    LConfig.ServiceConnecte.reset();
    EcrireFichierServeurDemo((std::filesystem::path(Dossier.Chemin) / NomFichierConfigMaj).string(), NomFichierConfigMaj,
                             ConfigMajEnTexte(LConfig));
  }
  // The service gone: its socket and its lock with it.
  EXPECT_FALSE(ServiceMiseAJourEnService());
  EXPECT_FALSE(Etat());
  if (LAncien.empty())
    unsetenv(VariableTubeServiceMiseAJour);
  else
    setenv(VariableTubeServiceMiseAJour, LAncien.c_str(), 1);
}

TEST_F(ConfigMajJournalServeurDemo, DroitDEcrireDansLeDossierReel)
{
  const std::string LFichier = (std::filesystem::path(Dossier.Chemin) / "un-fichier").string();
  std::ofstream(LFichier) << "x";
  struct
  {
    // Only an existing folder gives true. A plain file, a missing folder and an empty path each
    // give false, without an exception.
    std::string Chemin;
    bool Attendu;
  } const CCas[] = {{Dossier.Chemin, true}, {LFichier, false}, {Dossier.Chemin + "/absent", false}, {"", false}};
  for (const auto& C : CCas)
    EXPECT_EQ(Maj()->DroitDEcrireDans(C.Chemin), C.Attendu) << C.Chemin;
}

TEST_F(ConfigMajJournalServeurDemo, PagesDuJournalEtServeurAnnexe)
{
  // Two events of different categories, so that each filter below has something to leave out.
  Serveur->Journaliser("ETAT", 0, "Un");
  Serveur->Journaliser("CONNEXION", 0, "Deux");
  IPtr<IServiceFournisseurJournalEvenements> LJournal = Console->Service<IServiceFournisseurJournalEvenements>();
  // An empty category list filters nothing; the events come back oldest first.
  EXPECT_EQ(MessagesDePage(LJournal->GetJournal({}, 0)), (std::vector<std::string>{"Un", "Deux"}));
  EXPECT_EQ(MessagesDePage(LJournal->GetJournal({"CONNEXION"}, 0)), (std::vector<std::string>{"Deux"}));
  // No older journal yet.
  EXPECT_EQ(LJournal->GetJournal({}, 1), "");
  // A number outside the existing journals, even a negative one, gives an empty text and not an
  // error.
  EXPECT_EQ(LJournal->GetJournal({}, -1), "");
  // A fragment is enough for the extraction: "Deu" finds "Deux" and leaves "Un" out.
  EXPECT_EQ(MessagesDePage(LJournal->GetExtractionJournal({{tjObjet, 0, "Deu", 0}})), (std::vector<std::string>{"Deux"}));
  // The annex server has none: an empty page, and nothing older.
  const std::string LAnnexe = LJournal->GetJournalServeurAnnexe(GAI_Relais, {"HIST"}, 0);
  // The page is a real document without events, unlike the empty text returned for a number with
  // no journal.
  EXPECT_NE(LAnnexe.find("<JOURNALSUIVANT>false</JOURNALSUIVANT>"), std::string::npos) << LAnnexe;
  EXPECT_TRUE(MessagesDePage(LAnnexe).empty());
  EXPECT_EQ(LJournal->GetJournalServeurAnnexe(GAI_Relais, {}, 1), "");

  // A caller that has not logged in is refused.
  Serveur->OublierConnexion(Console->Interlocuteur->GetIdentifiant());
  EXPECT_EQ(MessageDe([&] { LJournal->GetJournal({}, 0); }).rfind("ESANonAutorise", 0), 0u);
  EXPECT_EQ(MessageDe([&] { Maj()->SetParam(Param({}, 1, false)); }).rfind("ESANonAutorise", 0), 0u);
}

// The console over TCP: the journal page lists what it just did, and installations are refused.
TEST(ServeurDemoConfigMajJournal, LeJournalListeLesOperationsEtLInstallationEstRefusee)
{
  // The communication keys have to be set in this process before it opens a channel to the server.
  PreparerConsoleEssai();
  TServeurDemoLance LServeur;
  {
    // The block ends this console's channel before the server is restarted below.
    TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
    // Console stays null when the server's image has not appeared on the channel within the 10
    // seconds allowed, so it is tested before being dereferenced.
    ASSERT_TRUE(LDistante.Console);
    TConsoleEssai& LConsole = *LDistante.Console;
    // A fatal assertion in the helper would only leave the helper; this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(LConsole));
    IPtr<IServiceASConfigMaj> LMaj = LConsole.Service<IServiceASConfigMaj>();
    LMaj->SetParam(Param({osmMajAutomatique, osmMajHeureFixe}, 180, true));
    LMaj->SetMeilleureVersion({2025, 1});
    EXPECT_EQ(
      MessageDe([&] {
        LMaj->InstallerVersion({2025, 1});
      }),
      "EExceptionSerialisable: Le serveur de démonstration n'installe aucune version : il ne télécharge ni n'installe de mise à jour.");

    std::vector<std::string> LMessages =
      MessagesDePage(LConsole.Service<IServiceFournisseurJournalEvenements>()->GetJournal({CategorieJournalHistorique}, 0));
    // Protects the end() - 2 below, and counts what is expected at least: the account's creation
    // and the two changes of settings.
    ASSERT_GE(LMessages.size(), 3u);
    // The creation is looked for anywhere, since other operations may be journaled around it,
    // while the two changes must be the last events, in the order of the calls. The refused
    // installation must therefore not follow them.
    EXPECT_TRUE(Contient(LMessages, "Création du superadministrateur « admin »."));
    EXPECT_EQ(std::vector<std::string>(LMessages.end() - 2, LMessages.end()),
              (std::vector<std::string>{"Les paramètres de mise à jour ont été modifiés.",
                                        "La version à suivre est désormais la version 2025.1."}));

    // A refused change shows the server's message and changes nothing, in the settings or the journal.
    LServeur.DefinirPanne("IServiceASConfigMaj", "SetParam", "refus");
    EXPECT_EQ(MessageDe([&] { LMaj->SetParam(Param({}, 0, false)); }),
              "EExceptionSerialisable: Opération refusée par le serveur de démonstration");
    LServeur.RetirerPannes();
    EXPECT_EQ(MessagesDePage(LConsole.Service<IServiceFournisseurJournalEvenements>()->GetJournal({CategorieJournalHistorique}, 0)),
              LMessages);
  }
  LServeur.Redemarrer();
  // The port is asked again after the restart, and a new console is built, as the former one went
  // with its block.
  TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LDistante.Console);
  // Logging in with the account created before the restart also shows that it was kept.
  LDistante.Console->SeLoguer("admin", "secret42x");
  TypeParamClientSvcMaj LParam;
  bool LConnecte = true;
  TypeVersion LVersion;
  LDistante.Console->Service<IServiceASConfigMaj>()->GetInformations(LParam, LConnecte, LVersion);
  EXPECT_EQ(LParam, Param({osmMajAutomatique, osmMajHeureFixe}, 180, true));
  // LConnecte started at true, so false here was written by the call.
  EXPECT_FALSE(LConnecte);
  EXPECT_EQ(LVersion.Numeros, (std::vector<uint32_t>{2025, 1}));
}

TEST_F(ConfigMajJournalServeurDemo, LesJournauxPrecedentsSeLisentParNumero)
{
  // The server is stopped while its files are replaced, so that it reads the prepared journals at
  // its next start and writes nothing over them.
  Arreter();
  const std::filesystem::path LDossier = std::filesystem::path(Dossier.Chemin) / "Journal";
  TFichierJournalDemo LCourant;
  LCourant.IndiceMax = 2;
  // Listed from the newest to the oldest, and a page number follows this order, not the number in
  // the file name: 1 reads JournalOperations_2.xml, 2 reads JournalOperations_1.xml, and 0 is the
  // current journal.
  LCourant.Precedents = {"JournalOperations_2.xml", "JournalOperations_1.xml"};
  LCourant.Evenements.push_back({{"HIST"}, 0, "Courant", "2024-03-06T09:00:00.000Z"});
  TFichierJournalDemo LPrecedent;
  LPrecedent.Courant = false;
  // Two categories on one event: the filter on "ETAT" alone must still find it.
  LPrecedent.Evenements.push_back({{"HIST", "ETAT"}, 1, "Précédent", "2024-03-05T09:00:00.000Z"});
  std::ofstream(LDossier / NomFichierJournal) << FichierJournalEnTexte(LCourant);
  std::ofstream(LDossier / "JournalOperations_2.xml") << FichierJournalEnTexte(LPrecedent);
  // The elements are never closed, so this file is listed and present but cannot be parsed.
  std::ofstream(LDossier / "JournalOperations_1.xml") << "<ROOT><EVENTS>";
  Demarrer();

  IPtr<IServiceFournisseurJournalEvenements> LJournal = Console->Service<IServiceFournisseurJournalEvenements>();
  const std::string LPage = LJournal->GetJournal({"ETAT"}, 1);
  EXPECT_EQ(MessagesDePage(LPage), (std::vector<std::string>{"Précédent"}));
  // A newer journal (the current one) and an older one (listed, on disk) exist.
  EXPECT_NE(LPage.find("<JOURNALPRECEDENT>true</JOURNALPRECEDENT>"), std::string::npos) << LPage;
  EXPECT_NE(LPage.find("<JOURNALSUIVANT>true</JOURNALSUIVANT>"), std::string::npos) << LPage;
  EXPECT_NE(LJournal->GetJournal({}, 0).find("<JOURNALSUIVANT>true</JOURNALSUIVANT>"), std::string::npos);
  // A previous file that is no journal gives no page: the console never shows an error box for a
  // damaged archive.
  EXPECT_EQ(LJournal->GetJournal({}, 2), "");
  // Past the two listed files the answer is the same empty text as for the damaged one.
  EXPECT_EQ(LJournal->GetJournal({}, 3), "");
}

TEST_F(ConfigMajJournalServeurDemo, UnDocumentIllisibleEstSignaleEtGarde)
{
  const std::string LChemin = (std::filesystem::path(Dossier.Chemin) / NomFichierConfigMaj).string();
  // An element left open: the file exists but is not well-formed XML.
  std::ofstream(LChemin) << "<ConfigMaj>";
  const std::string LRefus = "EExceptionSerialisable: Le document des mises à jour " + LChemin + " est illisible : ";
  TypeParamClientSvcMaj LParam;
  bool LConnecte;
  TypeVersion LVersion;
  // The two writing calls are included because they too must read the document first: replacing it
  // without reading would lose what it held. Each must fail with the same message, which names the
  // file.
  for (auto LAppel :
       std::vector<std::function<void()>>{[&] { Maj()->GetInformations(LParam, LConnecte, LVersion); },
                                          [&] { Maj()->SetParam(Param({}, 0, false)); }, [&] { Maj()->SetMeilleureVersion({1}); }})
    EXPECT_EQ(MessageDe(LAppel).rfind(LRefus, 0), 0u) << MessageDe(LAppel);
  // What the server cannot read, it does not overwrite.
  std::ifstream LLu(LChemin);
  // Compared character for character after the three refused calls, so even a partial rewrite
  // would show.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(LLu), {}), "<ConfigMaj>");
}
