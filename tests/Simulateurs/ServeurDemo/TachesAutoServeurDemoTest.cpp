// The automated tasks of the demonstration server: the import's document read or refused, and the
// service in the test's process: the settings kept with their event, the server's own fields left
// as they were, the confirmation while a timetable client works, the folders it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <cstring>
#include <fstream>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/Simulateurs/ServeurDemo/ServeurDemoInterneEssai.h"

namespace fs = std::filesystem;

TEST(TachesAutoServeurDemo, DocumentsLusOuRefuses)
{
  TypeParametresLectureAutoKlt P;
  P.FrequenceDActivation = FA_NHeure;
  P.IntervalleDImport = 4;
  P.RepertoireDeLecture = "/srv/klt";
  P.DateGenerationKlt[3] = 45537.5;
  P.MessagesDAlerte = {MAIK_Alerte1, MAIK_Alerte15};
  P.ImportAutomatiqueDe = TI_QX;
  P.MisEnPause = true;
  EXPECT_EQ(P, LireTachesAuto(TachesAutoEnTexte(P), "t.json"));
  const std::string LValide = TachesAutoEnTexte(P);
  const std::pair<const char*, const char*> CRemplacements[] = {
    {"\"frequence\": 2", "\"frequence\": 4"},     {"\"intervalle\": 4", "\"intervalle\": 13"},
    {"\"source\": 1", "\"source\": 2"},           {"\"enPause\": true", "\"enPause\": 1"},
    {"\"alertes\": 32770", "\"alertes\": 65536"}, {"\"repertoire\": \"/srv/klt\"", "\"repertoire\": 3"},
  };
  for (const auto& [LAvant, LApres] : CRemplacements) {
    std::string T = LValide;
    const size_t p = T.find(LAvant);
    ASSERT_NE(std::string::npos, p) << LAvant << "\n" << T;
    T.replace(p, std::strlen(LAvant), LApres);
    try {
      (void)LireTachesAuto(T, "t.json");
      ADD_FAILURE() << "read: " << LApres;
    } catch (const EExceptionSerialisable& E) {
      EXPECT_EQ(0u, std::string(E.what()).rfind("Le document de l'import automatique t.json est illisible", 0)) << E.what();
    }
  }
  EXPECT_THROW((void)LireTachesAuto("[]", "t.json"), EExceptionSerialisable);
}

namespace
{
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
  bool LConfirmation = true;
  Service()->GetParametresLectureAutoKlt(P, LConfirmation);
  EXPECT_EQ(FA_Aucune, P.FrequenceDActivation);
  EXPECT_FALSE(LConfirmation);
  const std::string LDossier = (fs::path(Dossier.Chemin) / "Klt").string();
  fs::create_directories(LDossier);
  P.FrequenceDActivation = FA_Jour;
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
  EXPECT_FALSE(LRelus.MisEnPause);
  EXPECT_TRUE(LRelus.MessagesDAlerte.EstVide());
  std::ifstream f(fs::path(Dossier.Chemin) / "Journal" / "JournalOperations.xml");
  const std::string LJournal{std::istreambuf_iterator<char>(f), {}};
  EXPECT_NE(std::string::npos,
            LJournal.find("L'import automatique des emplois du temps est activé (tous les jours à 06h30, dossier « " + LDossier + " »)."));
  // Switched off, the folder is not looked at.
  LRelus.FrequenceDActivation = FA_Aucune;
  LRelus.RepertoireDeLecture.clear();
  EXPECT_EQ("", Refus(LRelus));
}

TEST_F(TachesAutoServeurDemoInterne, LesDossiersIllisiblesSontRefusesAvecLaRaison)
{
  TypeParametresLectureAutoKlt P;
  P.FrequenceDActivation = FA_Permanente;
  EXPECT_NE(std::string::npos, Refus(P).find("Aucun dossier de lecture n'est indiqué"));
  P.RepertoireDeLecture = (fs::path(Dossier.Chemin) / "Absent").string();
  EXPECT_NE(std::string::npos, Refus(P).find("ne peut pas être lu"));
  P.RepertoireDeLecture = "/etc";
  EXPECT_FALSE(Refus(P).empty()) << "outside the data folder";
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
  Serveur->Etat().Connectes.push_back({TGUID::Nouveau(), 7, GAI_Client, "POSTE-EDT", "Martin Claire", "Base", "Client Klt", {}, 0});
  TypeParametresLectureAutoKlt P;
  bool LConfirmation = false;
  Service()->GetParametresLectureAutoKlt(P, LConfirmation);
  EXPECT_TRUE(LConfirmation);
  EXPECT_EQ("Aucun", Service()->RechercherSocleENTActif(ETA_Automatique));
  EXPECT_FALSE(Service()->EstUneBaseClient());
}
