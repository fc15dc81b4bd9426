/*
 * Drives an options editing session without any window: wrappers go into a TEditionOptions
 * together with an entry provider, save or delete is called as the buttons would call it, and the
 * outcome is read back. In server mode the clicks just mark the sets, and ResultatServeur turns
 * the marks into two lists; in meoTest mode the clicks write or remove files at once and return a
 * message for a failure. Ownership depends on the mode: a debug session frees its wrappers, while
 * Alpha and Beta stay members of the fixture.
 */
#include "CommunProduits/Affichage/Options/EditionOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "tests/CommunProduits/Affichage/Options/WrappersEssai.h"
#include "tests/CommunProduits/Parametres/OutilsTestsParametres.h"

namespace
{
class EditionOptions : public TestParametres
{
protected:
  void SetUp() override
  {
    TestParametres::SetUp();
    OublierRepertoireOptions();
    FSaisies = IPtr<TSaisiesEssai>(Creer<TSaisiesEssai>());
  }
  void TearDown() override
  {
    OublierRepertoireOptions();
    TestParametres::TearDown();
  }
  IPtr<IOptionSaisiesDiverses> Saisies() { return IPtr<IOptionSaisiesDiverses>(FSaisies.get()); }

  // The wrappers hold the addresses of these records, so the records are declared first: members
  // are destroyed in reverse order and the records go last.
  TypeOptionsEssai FRecordAlpha, FRecordBeta;
  TWrapperEssai Alpha{"Alpha", &FRecordAlpha};
  TWrapperEssai Beta{"Beta", &FRecordBeta};
  IPtr<TSaisiesEssai> FSaisies;
};
}  // namespace

TEST_F(EditionOptions, EnModeServeurLeDernierClicGagneEtAnnulerNeRendRien)
{
  struct
  {
    const char* Clics;  // S: "Sauvegarder", D: "Supprimer sauvegarde"
    // 1 confirms, 2 cancels; a cancelled session answers false and gives two empty lists even
    // after a click on save.
    int32_t Resultat;
    bool Attendu;
    std::vector<std::string> ASauver, ASupprimer;
  } LCas[] = {
    {"S", 1, true, {"Alpha", "Beta"}, {}},
    {"SD", 1, true, {}, {"Alpha", "Beta"}},
    {"DSS", 1, true, {"Alpha", "Beta"}, {}},
    {"S", 2, false, {}, {}},  // "Annuler" after "Sauvegarder"
    {"", 1, true, {}, {}},
  };
  for (const auto& c : LCas) {
    TEditionOptions LEdition(meoServeur);
    // Given Beta first: the lists come back sorted.
    LEdition.AjouterWrapper(&Beta, Saisies());
    LEdition.AjouterWrapper(&Alpha, Saisies());
    for (const char* p = c.Clics; *p; ++p)
      EXPECT_TRUE((*p == 'S' ? LEdition.Sauvegarder() : LEdition.SupprimerSauvegarde()).empty());
    // A stray entry in both lists proves that the call replaces their content, also when it
    // cancels, and does not append to it.
    std::vector<std::string> LASauver{"reste"}, LASupprimer{"reste"};
    EXPECT_EQ(LEdition.ResultatServeur(c.Resultat, LASauver, LASupprimer), c.Attendu) << c.Clics;
    EXPECT_EQ(LASauver, c.ASauver) << c.Clics;
    EXPECT_EQ(LASupprimer, c.ASupprimer) << c.Clics;
  }
  EXPECT_FALSE(std::filesystem::exists(Alpha.CheminFichier())) << "server mode writes no file here";
}

TEST_F(EditionOptions, HorsModeServeurLesFichiersSontEcritsEtLesEchecsRapportes)
{
  TEditionOptions LEdition(meoTest);
  LEdition.AjouterWrapper(&Alpha, Saisies());
  LEdition.AjouterWrapper(&Beta, Saisies());
  LEdition.Remplir();
  EXPECT_TRUE(LEdition.SupprimerSauvegarde().empty()) << "removing missing files is not an error";
  EXPECT_TRUE(LEdition.Sauvegarder().empty());
  EXPECT_TRUE(std::filesystem::exists(Alpha.CheminFichier()));
  EXPECT_TRUE(std::filesystem::exists(Beta.CheminFichier()));
  EXPECT_TRUE(LEdition.SupprimerSauvegarde().empty());
  EXPECT_FALSE(std::filesystem::exists(Alpha.CheminFichier()));
  // A folder in the place of Alpha's file: its save fails and says so, Beta's goes on.
  std::filesystem::create_directories(Alpha.CheminFichier() + "/occupe");
  std::vector<std::string> LMessages = LEdition.Sauvegarder();
  ASSERT_EQ(LMessages.size(), 1u);
  EXPECT_NE(LMessages[0].find(Alpha.CheminFichier()), std::string::npos) << LMessages[0];
  EXPECT_TRUE(std::filesystem::exists(Beta.CheminFichier()));
  // Beta's file was written again by the save above and can be removed, so the single message is
  // Alpha's.
  LMessages = LEdition.SupprimerSauvegarde();
  ASSERT_EQ(LMessages.size(), 1u) << "a folder that is not empty cannot be removed";
  std::vector<std::string> LASauver, LASupprimer;
  // Outside server mode confirming still answers true, but the lists stay empty: the clicks have
  // already acted on the files.
  EXPECT_TRUE(LEdition.ResultatServeur(1, LASauver, LASupprimer));
  EXPECT_TRUE(LASauver.empty() && LASupprimer.empty());
}

TEST_F(EditionOptions, LaFinDeLEditionRetireLEditeurDeValeursDesWrappers)
{
  {
    // The inner scope ends the session while Alpha lives on, so what the session leaves in the
    // wrapper can be observed afterwards.
    TEditionOptions LEdition(meoServeur);
    LEdition.AjouterWrapper(&Alpha, Saisies());
    LEdition.Remplir();
  }
  Alpha.Reinitialiser();
  int32_t LNiveau = -1;
  // The index is looked up by path; -1 means not found and stops the test before it reaches
  // ModifierOption.
  for (int32_t i = 0; i < Alpha.NombreOptions(); ++i)
    if (Alpha.NomOption(i) == "Debug.Niveau")
      LNiveau = i;
  ASSERT_GE(LNiveau, 0);
  EXPECT_THROW((void)Alpha.ModifierOption(LNiveau, nullptr), EExceptionOptions) << "no editor left behind";
}

TEST_F(EditionOptions, LeModeDebugLibereSesWrappers)
{
  // Leaks would show under the sanitizer: the edition owns what it was handed.
  TypeOptionsEssai LRecord;
  // Declared after LRecord so that it is destroyed first: it frees the wrapper, which points to
  // the record.
  TEditionOptions LEdition(meoDebug);
  LEdition.AjouterWrapper(Creer<TWrapperEssai>("Gamma", &LRecord), Saisies());
  LEdition.Remplir();
  EXPECT_TRUE(LEdition.EstDebug());
  EXPECT_EQ(LEdition.Table().NombreLignesOptions(), 3);
}
