// The automated tasks of the demonstration server: the import's document read or refused, and the
// service in the test's process: the settings kept with their event, the server's own fields left
// as they were, the confirmation while a timetable client works, the folders it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <cmath>
#include <cstring>
#include <fstream>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/Simulateurs/ServeurDemo/ServeurDemoInterneEssai.h"

namespace fs = std::filesystem;

// A document is first written and read back unchanged, then spoiled one value at a time. A single
// bad value must have the whole document refused, not replaced by a default.
TEST(TachesAutoServeurDemo, DocumentsLusOuRefuses)
{
  TypeParametresLectureAutoKlt P;
  P.FrequenceDActivation = FA_NHeure;
  P.IntervalleDImport = 4;
  P.RepertoireDeLecture = "/srv/klt";
  P.DateGenerationKlt[3] = 45537.5;
  // The alerts are stored as a bit mask: Alerte1 is bit 1 and Alerte15 is bit 15, so the text
  // holds 2 + 32768 = 32770. The 65536 tried below is bit 16, past the last one accepted.
  P.MessagesDAlerte = {MAIK_Alerte1, MAIK_Alerte15};
  P.ImportAutomatiqueDe = TI_QX;
  P.MisEnPause = true;
  EXPECT_EQ(P, LireTachesAuto(TachesAutoEnTexte(P), "t.json"));
  const std::string LValide = TachesAutoEnTexte(P);
  // Each pair replaces a valid value with one out of range or of the wrong type. An interval of 13
  // exceeds the 12 hours allowed, and "enPause": 1 is a number where a boolean is required.
  const std::pair<const char*, const char*> CRemplacements[] = {
    {"\"frequence\": 2", "\"frequence\": 4"},     {"\"intervalle\": 4", "\"intervalle\": 13"},
    {"\"source\": 1", "\"source\": 2"},           {"\"enPause\": true", "\"enPause\": 1"},
    {"\"alertes\": 32770", "\"alertes\": 65536"}, {"\"repertoire\": \"/srv/klt\"", "\"repertoire\": 3"},
  };
  for (const auto& [LAvant, LApres] : CRemplacements) {
    std::string T = LValide;
    const size_t p = T.find(LAvant);
    // The fragments depend on the writer's exact layout, down to the space after the colon. If one
    // were not found, the document would stay valid and the case would test nothing.
    ASSERT_NE(std::string::npos, p) << LAvant << "\n" << T;
    T.replace(p, std::strlen(LAvant), LApres);
    try {
      (void)LireTachesAuto(T, "t.json");
      ADD_FAILURE() << "read: " << LApres;
    } catch (const EExceptionSerialisable& E) {
      // rfind with position 0 looks only at the start of the text, so the result 0 means that the
      // message begins with this sentence. The detail after it is free to vary.
      EXPECT_EQ(0u, std::string(E.what()).rfind("Le document de l'import automatique t.json est illisible", 0)) << E.what();
    }
  }
  // Valid JSON, but an array where the document must be an object.
  EXPECT_THROW((void)LireTachesAuto("[]", "t.json"), EExceptionSerialisable);
}

namespace
{
// Runs the server and its console in the test's process. Tests can therefore reach the server's
// state and its data folder directly as well as through the service.
class TachesAutoServeurDemoInterne : public ::testing::Test, protected TServeurDemoInterneEssai
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    Demarrer();
  }
  void TearDown() override { Arreter(); }
  IPtr<IServiceASParametresTacheAuto> Service() { return Console->Service<IServiceASParametresTacheAuto>(); }
  // Returns the message of the refusal, or an empty string when the settings are accepted. Tests
  // can then expect either outcome with one comparison.
  std::string Refus(const TypeParametresLectureAutoKlt& P)
  {
    try {
      Service()->ModifierParametresLectureAutoKlt(P, TI_Klt);
    } catch (const std::exception& E) {
      return E.what();
    }
    return {};
  }
};
}  // namespace

TEST_F(TachesAutoServeurDemoInterne, LesReglagesSontGardesAvecLeurEvenement)
{
  TypeParametresLectureAutoKlt P;
  // Starts at the opposite of the expected answer, so that the check below proves the call sets
  // it.
  bool LConfirmation = true;
  Service()->GetParametresLectureAutoKlt(P, LConfirmation);
  EXPECT_EQ(FA_Aucune, P.FrequenceDActivation);
  EXPECT_FALSE(LConfirmation);
  // The folder lies inside the server's data folder and is created before the settings are sent: a
  // folder outside it, or one that is absent, is refused.
  const std::string LDossier = (fs::path(Dossier.Chemin) / "Klt").string();
  fs::create_directories(LDossier);
  P.FrequenceDActivation = FA_Jour;
  // Times are fractions of a day: 6.5 / 24 is half past six, which the journal writes as 06h30.
  P.HeureImport = 6.5 / 24;
  P.RepertoireDeLecture = LDossier;
  P.ForcerAffectationRessources = true;
  // What the server keeps is its own: the console's copy of it is not taken.
  P.MisEnPause = true;
  P.MessagesDAlerte = {MAIK_Alerte2};
  Service()->ModifierParametresLectureAutoKlt(P, TI_Klt);
  TypeParametresLectureAutoKlt LRelus;
  Service()->GetParametresLectureAutoKlt(LRelus, LConfirmation);
  EXPECT_EQ(FA_Jour, LRelus.FrequenceDActivation);
  EXPECT_EQ(LDossier, LRelus.RepertoireDeLecture);
  EXPECT_TRUE(LRelus.ForcerAffectationRessources);
  // The console sent true and one alert, yet the server returns false and no alert. A client
  // cannot pause the import or forge its alerts by saving the settings.
  EXPECT_FALSE(LRelus.MisEnPause);
  EXPECT_TRUE(LRelus.MessagesDAlerte.EstVide());
  std::ifstream f(fs::path(Dossier.Chemin) / "Journal" / "JournalOperations.xml");
  const std::string LJournal{std::istreambuf_iterator<char>(f), {}};
  EXPECT_NE(std::string::npos,
            LJournal.find("L'import automatique des emplois du temps est activé (tous les jours à 06h30, dossier « " + LDossier + " »)."));
  // Switched off, the folder is not looked at.
  LRelus.FrequenceDActivation = FA_Aucune;
  // With the import switched off an empty folder is accepted. The same empty folder is refused in
  // the next test, where the frequency is FA_Permanente.
  LRelus.RepertoireDeLecture.clear();
  EXPECT_EQ("", Refus(LRelus));
}

// Each step corrects or changes one setting, so each refusal has its own cause: no folder, an
// absent one, one outside the data folder, then a bad interval.
TEST_F(TachesAutoServeurDemoInterne, LesDossiersIllisiblesSontRefusesAvecLaRaison)
{
  TypeParametresLectureAutoKlt P;
  P.FrequenceDActivation = FA_Permanente;
  EXPECT_NE(std::string::npos, Refus(P).find("Aucun dossier de lecture n'est indiqué"));
  P.RepertoireDeLecture = (fs::path(Dossier.Chemin) / "Absent").string();
  EXPECT_NE(std::string::npos, Refus(P).find("ne peut pas être lu"));
  // This folder exists, so the refusal comes from its place outside the data folder. Only the
  // presence of a message is checked here, not its wording.
  P.RepertoireDeLecture = "/etc";
  EXPECT_FALSE(Refus(P).empty()) << "outside the data folder";
  // From here on the folder is acceptable, which leaves the interval of 0 as the reason for the
  // last refusal.
  P.RepertoireDeLecture = (fs::path(Dossier.Chemin) / "Klt").string();
  fs::create_directories(P.RepertoireDeLecture);
  P.FrequenceDActivation = FA_NHeure;
  P.IntervalleDImport = 0;
  EXPECT_NE(std::string::npos, Refus(P).find("entre 1 et 12 heures"));
  // Nothing was written.
  EXPECT_FALSE(fs::exists(fs::path(Dossier.Chemin) / NomFichierTachesAuto));
}

TEST_F(TachesAutoServeurDemoInterne, UnClientKltConnecteDemandeConfirmation)
{
  // The client is put straight into the server's list of connected users, which is possible
  // because the server runs in this process. The fields are positional, so their order must follow
  // the record.
  Serveur->Etat().Connectes.push_back({TGUID::Nouveau(), 7, GAI_Client, "POSTE-EDT", "Martin Claire", "Base", "Client Klt", {}, 0});
  TypeParametresLectureAutoKlt P;
  bool LConfirmation = false;
  Service()->GetParametresLectureAutoKlt(P, LConfirmation);
  EXPECT_TRUE(LConfirmation);
  EXPECT_EQ("Aucun", Service()->RechercherSocleENTActif(ETA_Automatique));
  EXPECT_FALSE(Service()->EstUneBaseClient());
}

// Field by field, for the export records (only the server's reading of them is compared here).
static bool operator==(const TypeDeclencheurTacheAuto& a, const TypeDeclencheurTacheAuto& b)
{
  // Dates are compared exactly because a value must come back unchanged after being written and
  // read. A field added to the record must be added here too, or its loss would go unnoticed.
  return a.Actif == b.Actif && a.Frequence == b.Frequence && a.DateOuHeure == b.DateOuHeure && a.Intervalle == b.Intervalle &&
    a.IDServiceExecution == b.IDServiceExecution && a.DeclenchementForce == b.DeclenchementForce;
}
static bool operator==(const TypeExportationNewPourENT& a, const TypeExportationNewPourENT& b)
{
  return a.Automatique == b.Automatique && a.NumeroEtablissement == b.NumeroEtablissement && a.Partenaire == b.Partenaire &&
    a.ExportActif == b.ExportActif && a.TousEtabsEnsembles == b.TousEtabsEnsembles && a.Destination == b.Destination &&
    a.Chemin == b.Chemin && a.URL == b.URL && a.GenreFiltres == b.GenreFiltres && a.FiltreSurDateModif == b.FiltreSurDateModif &&
    a.FiltreSurPeriodeDebut == b.FiltreSurPeriodeDebut && a.FiltreSurPeriodeFin == b.FiltreSurPeriodeFin;
}
static bool operator==(const TypeInfoEtablissementPourExportAuto& a, const TypeInfoEtablissementPourExportAuto& b)
{
  // SocleENT is compared with the operator defined just above, which therefore has to be declared
  // first.
  return a.Numero == b.Numero && a.NomEtRNE == b.NomEtRNE && a.Hebergement == b.Hebergement && a.PathExport == b.PathExport &&
    a.SocleENT == b.SocleENT;
}

namespace
{
TExportsAutoDemo DeuxEtablissements()
{
  TExportsAutoDemo X;
  // The principal establishment is number 2, so these tests do not depend on numbers starting at
  // 1. Numbers 3 and 9 are absent, and serve as unknown ones further down.
  X.Principal = 2;
  // The second establishment has no RNE on purpose: it causes the EEE_RNENonRenseigne answer when
  // both are asked for together.
  X.Etablissements = {{2, "Lycée Pasteur", "0750002B", "", ""}, {5, "Collège Curie", "", "", ""}};
  return X;
}

void EcrireExports(const std::string& ADossier, const TExportsAutoDemo& X)
{
  // The stream is a temporary, closed at the end of the statement, so the document is complete on
  // disk before the next call to the server. The server takes it into account without being
  // restarted.
  std::ofstream(fs::path(ADossier) / NomFichierExportsAuto) << ExportsAutoEnTexte(X);
}

// A journal that cannot be opened gives an empty string, so searches for an expected entry then
// fail as they should.
std::string JournalDe(const std::string& ADossier)
{
  std::ifstream f(fs::path(ADossier) / "Journal" / "JournalOperations.xml");
  return std::string{std::istreambuf_iterator<char>(f), {}};
}
}  // namespace

TEST(TachesAutoServeurDemo, DocumentDesExportsLuOuRefuse)
{
  TExportsAutoDemo X = DeuxEtablissements();
  X.ReponseSocle = RSD_NonAutorise;
  TDeclencheurExportDemo d{2, EG_ExportENT, "ClientServeur", {}};
  d.Declencheur = {true, FE_IntervalleRegulier, 0.375, 90, "", false};
  X.Declencheurs.push_back(d);
  TExportDemo e{5, EG_Brevane, {}};
  e.Export.NumeroEtablissement = 5;
  e.Export.Partenaire = "ClientServeur";
  // The highest member is included because a set of 64 does not fit in a number read as a double,
  // which is exact only up to 53 bits.
  e.Export.GenreFiltres = {Std_KltAnnuel, tfie_Reserve63};
  X.Exports.push_back(e);
  const std::string LTexte = ExportsAutoEnTexte(X);
  const TExportsAutoDemo LRelu = LireExportsAuto(LTexte, "e.json");
  // Comparing the two texts covers every field that is written. A field left out of both would not
  // show, hence the direct comparison of the export record on the next line.
  EXPECT_EQ(LTexte, ExportsAutoEnTexte(LRelu));
  EXPECT_EQ(e.Export, LRelu.Exports.at(0).Export) << "the filter set's 64 bits";
  const std::pair<const char*, const char*> CRemplacements[] = {
    {"\"reponseSocle\": \"nonAutorise\"", "\"reponseSocle\": \"peutEtre\""},
    {"\"genre\": 2", "\"genre\": 16"},
    {"\"frequence\": 3", "\"frequence\": 4"},
    {"\"destination\": 0", "\"destination\": 3"},
    {"\"numero\": 2", "\"numero\": -2"},
    {"\"heberge\": false", "\"heberge\": 0"},
  };
  for (const auto& [LAvant, LApres] : CRemplacements) {
    std::string T = LTexte;
    const size_t p = T.find(LAvant);
    ASSERT_NE(std::string::npos, p) << LAvant << "\n" << T;
    // Only the first occurrence is replaced. That is enough, since one bad value must have the
    // whole document refused.
    T.replace(p, std::strlen(LAvant), LApres);
    try {
      (void)LireExportsAuto(T, "e.json");
      ADD_FAILURE() << "read: " << LApres;
    } catch (const EExceptionSerialisable& E) {
      EXPECT_EQ(0u, std::string(E.what()).rfind("Le document des exports automatiques e.json est illisible", 0)) << E.what();
    }
  }
  TExportsAutoDemo LSans = X;
  LSans.Etablissements.clear();
  EXPECT_THROW((void)LireExportsAuto(ExportsAutoEnTexte(LSans), "e.json"), EExceptionSerialisable) << "a base has an establishment";
}

// No document is written in this test, so the server answers with its built-in establishment,
// number 1.
TEST_F(TachesAutoServeurDemoInterne, SansDocumentLEtablissementDeDemonstration)
{
  const TypeInfosBasePourExportAuto LBase = Service()->LireInfosBasePourExportAuto();
  EXPECT_EQ(1u, LBase.NumeroEtablissementPrincipal);
  EXPECT_EQ("0750001A", LBase.RNEEtablissementPrincipal);
  EXPECT_EQ(std::vector<uint32_t>{1}, Service()->LireListeNumeroEtablissementsBase());
  EXPECT_EQ("Lycée de démonstration (0750001A)", Service()->LireInfosEtablissementBaseNumero(1, EG_ExportENT, "Aucun").NomEtRNE);
  // A trigger that has not been set reads as a default record, not as an error.
  EXPECT_EQ(TypeDeclencheurTacheAuto{}, Service()->LireDeclencheurAuto(1, EG_ExportENT, "ClientServeur"));
}

TEST_F(TachesAutoServeurDemoInterne, DeclencheursEtExportsGardesParEtablissementGenreEtSujet)
{
  EcrireExports(Dossier.Chemin, DeuxEtablissements());
  // Sent with DeclenchementForce set to true, which asks for a run now. The record expected back
  // is the same with that flag cleared.
  const TypeDeclencheurTacheAuto LDeclencheur{true, FE_IntervalleRegulier, 0.375, 90, "", true};
  Service()->ModifierDeclencheurAuto(5, EG_ExportENT, "", LDeclencheur);
  TypeDeclencheurTacheAuto LGarde = LDeclencheur;
  LGarde.DeclenchementForce = false;
  EXPECT_EQ(LGarde, Service()->LireDeclencheurAuto(5, EG_ExportENT, "")) << "a forced run is not kept";
  // The same establishment and genre with another subject, then another establishment with the
  // same subject: neither sees the trigger just saved, so all three parts identify it.
  EXPECT_EQ(TypeDeclencheurTacheAuto{}, Service()->LireDeclencheurAuto(5, EG_ExportENT, "ClientServeur"));
  EXPECT_EQ(TypeDeclencheurTacheAuto{}, Service()->LireDeclencheurAuto(2, EG_ExportENT, ""));

  TypeInfoEtablissementPourExportAuto LInfo = Service()->LireInfosEtablissementBaseNumero(2, EG_ExportENT, "Monent");
  EXPECT_EQ("Lycée Pasteur (0750002B)", LInfo.NomEtRNE);
  // The record is read first, then changed and sent back, so the fields not touched here keep the
  // server's values and the whole record can be compared afterwards.
  LInfo.Hebergement = "H-42";
  LInfo.SocleENT.ExportActif = true;
  LInfo.SocleENT.Automatique = true;
  LInfo.SocleENT.GenreFiltres = {Std_KltAnnuel, ExpStd_KltOperationnel};
  EXPECT_TRUE(Service()->ModifierInfosEtablissementBaseNumero(2, EG_ExportENT, LInfo));
  EXPECT_EQ(LInfo, Service()->LireInfosEtablissementBaseNumero(2, EG_ExportENT, "Monent"));
  EXPECT_EQ("H-42", Service()->LireInfosEtablissementBaseNumero(2, EG_Brevane, "Aucun").Hebergement) << "kept per establishment";
  EXPECT_EQ("Monent", Service()->RechercherSocleENTActif(ETA_Automatique));
  // The export was saved as automatic, so a search for manual ones does not find it.
  EXPECT_EQ("Aucun", Service()->RechercherSocleENTActif(ETA_Manuel));

  TypeInfoEtablissementPourExportAuto LPartenaire = Service()->LireInfosEtablissementBaseNumero(5, EG_ExportAscii, "Index");
  // ExportActif stays false. The partner is therefore found when inactive exports are included and
  // missing when the second argument restricts the search to active ones.
  LPartenaire.SocleENT.Automatique = true;
  EXPECT_TRUE(Service()->ModifierInfosEtablissementBaseNumero(5, EG_ExportAscii, LPartenaire));
  EXPECT_EQ(std::vector<std::string>{"Index"}, Service()->RechercherAutresPartenaires(ETA_Automatique, false));
  EXPECT_TRUE(Service()->RechercherAutresPartenaires(ETA_Automatique, true).empty()) << "not active";

  const std::string LJournal = JournalDe(Dossier.Chemin);
  // The empty subject appears as empty quotes, and the genre as its number, 2 for EG_ExportENT.
  EXPECT_NE(std::string::npos, LJournal.find("Déclenchement de l'export automatique modifié (établissement 5, genre 2, sujet «  »)."));
  EXPECT_NE(std::string::npos, LJournal.find("Export automatique modifié (établissement 2, genre 2, partenaire « Monent »)."));
}

TEST_F(TachesAutoServeurDemoInterne, LesEcrituresInvalidesSontRefuseesSansRienEcrire)
{
  EcrireExports(Dossier.Chemin, DeuxEtablissements());
  // A copy of the document as text, compared again after all the refusals to show that none of
  // them changed the file.
  const std::string LAvant = ExportsAutoEnTexte(ChargerExportsAuto(Dossier.Chemin));
  // Hides the fixture's method of the same name. It catches only the server's own exception type,
  // so any other exception still fails the test.
  const auto Refus = [](const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const EExceptionSerialisable& E) {
      return std::string(E.what());
    }
    return std::string();
  };
  EXPECT_EQ("L'établissement n° 3 n'existe pas dans la base.", Refus([&] { Service()->ModifierDeclencheurAuto(3, EG_ExportENT, "", {}); }));
  EXPECT_EQ("L'établissement n° 3 n'existe pas dans la base.", Refus([&] { (void)Service()->LireDeclencheurAuto(3, EG_ExportENT, ""); }));
  // An interval of 0 would give no time between two runs. It is refused for a regular interval,
  // where the value counts.
  EXPECT_EQ("L'intervalle entre deux exports automatiques doit être d'au moins une minute.", Refus([&] {
              Service()->ModifierDeclencheurAuto(2, EG_ExportENT, "", {true, FE_IntervalleRegulier, 0, 0, "", false});
            }));
  // The interval of 60 is valid, so the date is the cause. NaN makes every ordering comparison
  // false, so a plain "below the minimum or above the maximum" check would let it through.
  EXPECT_EQ("Le déclenchement de l'export automatique est invalide.", Refus([&] {
              Service()->ModifierDeclencheurAuto(2, EG_ExportENT, "", {true, FE_HeureFixe, std::nan(""), 60, "", false});
            }));
  EXPECT_EQ("L'établissement n° 9 n'existe pas dans la base.",
            Refus([&] { (void)Service()->ModifierInfosEtablissementBaseNumero(9, EG_Brevane, {}); }));
  TypeInfoEtablissementPourExportAuto LDates;
  LDates.SocleENT.Partenaire = "Monent";
  // Infinity, which unlike NaN compares normally but is still no date.
  LDates.SocleENT.FiltreSurPeriodeFin = HUGE_VAL;
  EXPECT_EQ("Les dates de filtrage de l'export automatique sont invalides.",
            Refus([&] { (void)Service()->ModifierInfosEtablissementBaseNumero(2, EG_ExportENT, LDates); }));
  EXPECT_EQ(LAvant, ExportsAutoEnTexte(ChargerExportsAuto(Dossier.Chemin)));
  // A partner's name that is not UTF-8 is written as a readable document.
  LDates.SocleENT.FiltreSurPeriodeFin = 0;
  // The literal is cut in two because a hexadecimal escape takes every hex digit after it: written
  // in one piece, the "e" of "ent" would become part of the escape.
  LDates.SocleENT.Partenaire = "Mon\xFF"
                               "ent";
  EXPECT_TRUE(Service()->ModifierInfosEtablissementBaseNumero(2, EG_ExportENT, LDates));
  // Loading the document again proves that it can still be read, with one export in it.
  EXPECT_EQ(1u, ChargerExportsAuto(Dossier.Chemin).Exports.size());
}

TEST_F(TachesAutoServeurDemoInterne, LaReponseDeLaPlateformeSuitLEtat)
{
  struct TCas
  {
    TypeReponseSocleDemo Reponse;
    std::vector<uint32_t> Etablissements;
    const char* Socle;
    TypeErreurExportENT Attendu;
    bool Autorisation;
    bool AvecMessage;
  };
  // A platform that does not authorise the export has still answered, so that case is EEE_OK with
  // Autorisation false. Only the communication failure brings a message. Asking for {2, 5} fails
  // as a whole because 5 has no RNE.
  const TCas LCas[] = {
    {RSD_Autorise, {2}, "Monent", EEE_OK, true, false},
    {RSD_NonAutorise, {2}, "Monent", EEE_OK, false, false},
    {RSD_EchecCommunication, {2}, "Monent", EEE_EchecCommunicationSweb, false, true},
    {RSD_Autorise, {2, 5}, "Monent", EEE_RNENonRenseigne, false, false},
    {RSD_Autorise, {2}, "Aucun", EEE_ENTAucun, false, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(static_cast<int>(C.Attendu));
    TExportsAutoDemo X = DeuxEtablissements();
    X.ReponseSocle = C.Reponse;
    EcrireExports(Dossier.Chemin, X);
    // Declared inside the loop so that an authorisation or a message from one case cannot be taken
    // for the answer of the next.
    TypeInformationsSocleENT LInfos;
    std::string LMessage;
    EXPECT_EQ(C.Attendu, Service()->LireInformationSoclePourEtablissements(C.Socle, C.Etablissements, LInfos, LMessage));
    EXPECT_EQ(C.Autorisation, LInfos.Autorisation);
    EXPECT_EQ(C.AvecMessage, !LMessage.empty());
  }
}

TEST_F(TachesAutoServeurDemoInterne, LesDestinationsSontVerifieesParLeServeur)
{
  const fs::path LExports = fs::path(Dossier.Chemin) / "Exports";
  fs::create_directories(LExports);
  // Returns the refusal's text, or an empty string when accepted. An accepted change must also
  // return true, which is checked inside.
  const auto Refus = [&](TypeExportGenre AGenre, const TypeInfoEtablissementPourExportAuto& AInfo) {
    try {
      EXPECT_TRUE(Service()->ModifierInfosEtablissementBaseNumero(2, AGenre, AInfo));
    } catch (const std::exception& E) {
      return std::string(E.what());
    }
    return std::string();
  };
  // Builds the record of a copy, identified by a hosting number or by a folder in PathExport. The
  // number is repeated in Chemin, and a number such as "H-42" must not be checked as if it were a
  // folder.
  const auto Copie = [](const std::string& AHebergement, const std::string& ADossier) {
    TypeInfoEtablissementPourExportAuto L;
    L.Hebergement = AHebergement;
    L.PathExport = ADossier;
    L.SocleENT.Partenaire = "ClientServeur";
    L.SocleENT.ExportActif = true;
    // The copy's record carries its hosting number where a folder would be.
    L.SocleENT.Chemin = AHebergement;
    return L;
  };
  // Builds a platform export whose Destination is ED_Chemin: here Chemin really is a folder, and
  // the server must check it.
  const auto Socle = [](const std::string& ADossier) {
    TypeInfoEtablissementPourExportAuto L;
    L.SocleENT.Partenaire = "KOSMOS";
    L.SocleENT.ExportActif = true;
    L.SocleENT.Destination = ED_Chemin;
    L.SocleENT.Chemin = ADossier;
    return L;
  };
  struct TCas
  {
    const char* Nom;
    bool Heberge;
    TypeExportGenre Genre;
    TypeInfoEtablissementPourExportAuto Info;
    // Empty means that the change is accepted. Otherwise the text must appear in the server's
    // message, which may continue after it.
    std::string Refus;  // its beginning
  };
  const std::string LAbsent = (LExports / "Absent").string();
  // The same existing folder is accepted for a platform export and refused once the server is
  // hosted, while a hosting number is accepted in both situations.
  const TCas LCas[] = {
    {"n° d'hébergement", false, EG_Brevane, Copie("H-42", ""), ""},
    {"n° d'hébergement invalide", false, EG_Brevane, Copie("H 42!", ""),
     "Le n° d'hébergement « H 42! » est invalide : il s'écrit en lettres, chiffres et tirets (32 au plus)."},
    {"dossier de copie", false, EG_Brevane, Copie("", LExports.string()), ""},
    {"dossier de copie absent", false, EG_Brevane, Copie("", LAbsent), "Le dossier d'export « " + LAbsent + " » ne peut pas recevoir"},
    {"dossier hors du dossier de données", false, EG_Brevane, Copie("", "/tmp"), "/tmp"},
    {"dossier de plateforme", false, EG_ExportENT, Socle(LExports.string()), ""},
    {"dossier de plateforme absent", false, EG_ExportENT, Socle(LAbsent), "Le dossier d'export « " + LAbsent},
    {"hébergé, n° d'hébergement", true, EG_Brevane, Copie("H-43", ""), ""},
    {"hébergé, dossier", true, EG_ExportENT, Socle(LExports.string()), "Un serveur hébergé n'exporte dans aucun dossier"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TExportsAutoDemo X = DeuxEtablissements();
    X.Heberge = C.Heberge;
    // Each case starts from a newly written document, so nothing saved by an accepted case reaches
    // the next.
    EcrireExports(Dossier.Chemin, X);
    const std::string LAvant = ExportsAutoEnTexte(ChargerExportsAuto(Dossier.Chemin));
    const std::string LRefus = Refus(C.Genre, C.Info);
    if (C.Refus.empty()) {
      EXPECT_EQ("", LRefus);
    } else {
      EXPECT_NE(std::string::npos, LRefus.find(C.Refus)) << LRefus;
      EXPECT_EQ(LAvant, ExportsAutoEnTexte(ChargerExportsAuto(Dossier.Chemin))) << "nothing written";
    }
  }
  // Letters, digits and hyphens are allowed, but not a hyphen at the start. The last value has 33
  // characters, one more than the maximum of 32.
  EXPECT_TRUE(EstNumeroHebergementValide("0123-abc"));
  EXPECT_FALSE(EstNumeroHebergementValide("-12"));
  EXPECT_FALSE(EstNumeroHebergementValide(std::string(33, '7')));
}
