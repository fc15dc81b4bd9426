#include "CommunProduits/Serialisation/AfficheurTrace.h"

#include <gtest/gtest.h>

#include <fstream>

#include "CommunProduits/Serialisation/FormatageResultat.h"
#include "CommunProduits/Fondation/RechercheUniteProjet.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "tests/CommunProduits/Fondation/OutilsTestsTraces.h"

namespace
{
struct TypeAffichage
{
  std::string Titre, Texte, Precedent;
  uint8_t Mode;
};

class TAfficheurEssai : public TAfficheurTrace
{
  VN_CLASSE(TAfficheurEssai, TAfficheurTrace)
public:
  std::vector<TypeAffichage> Affichages;

protected:
  void Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& APrecedent, uint8_t AMode) override
  {
    Affichages.push_back({ATitre, ATexte, APrecedent, AMode});
  }
};

IPtr<IResultat> Erreur(const std::string& AMessage)
{
  return IPtr<IResultat>(static_cast<IResultat*>(static_cast<IErreur*>(Creer<TErreur>(AMessage))));
}

TEST(AfficheurTrace, SeulementSiChangeOubliEtSuspension)
{
  TAfficheurEssai* LObjet = Creer<TAfficheurEssai>();
  IPtr<IAfficheurTrace> LAfficheur(static_cast<IAfficheurTrace*>(LObjet));
  auto& A = LObjet->Affichages;

  LAfficheur->AfficherTrace("T", "un", "k", true, 1);
  LAfficheur->AfficherTrace("T", "un", "k", true, 1);
  ASSERT_EQ(A.size(), 1u);
  EXPECT_EQ(A[0].Precedent, "");
  LAfficheur->AfficherTrace("T", "deux", "k", true, 2);
  ASSERT_EQ(A.size(), 2u);
  EXPECT_EQ(A[1].Texte, "deux");
  EXPECT_EQ(A[1].Precedent, "un");
  EXPECT_EQ(A[1].Mode, 2);

  // Without the check the same text is shown again, with no previous text.
  LAfficheur->AfficherTrace("T", "deux", "k", false, 1);
  ASSERT_EQ(A.size(), 3u);
  EXPECT_EQ(A[2].Precedent, "");

  LAfficheur->OublierTrace("k");
  LAfficheur->OublierTrace("absente");
  LAfficheur->AfficherTrace("T", "deux", "k", true, 1);
  ASSERT_EQ(A.size(), 4u);
  EXPECT_EQ(A[3].Precedent, "");

  LAfficheur->Suspendre();
  LAfficheur->Suspendre();
  LAfficheur->Reprendre();
  LAfficheur->AfficherTrace("T", "trois", "k", true, 1);
  EXPECT_EQ(A.size(), 4u);
  LAfficheur->Reprendre();
  LAfficheur->AfficherResultat("R", Erreur("échec"), "r", true, 1);
  ASSERT_EQ(A.size(), 5u);
  EXPECT_EQ(A[4].Texte, "échec");
}

TEST(FormatageResultat, TexteAvecSesDetails)
{
  IPtr<IResultat> LResultat = Erreur("Import incomplet");
  EXPECT_EQ(TexteResultatAvecDetails(LResultat, 0), "Import incomplet");
  LResultat->AjouterSousResultat(Erreur("Ligne 3"));
  LResultat->AjouterSousResultat(Erreur("Ligne 9"));
  EXPECT_EQ(TexteResultatAvecDetails(LResultat, 0), "Import incomplet\r\n\r\nDétail :\r\n\r\nLigne 3\r\nLigne 9");
  EXPECT_EQ(TexteResultatAvecDetails(nullptr, 0), "");
}

// ---- The source index ----------------------------------------------------------------------

class RechercheUniteProjet : public TDossierTraces
{
protected:
  void SetUp() override
  {
    TDossierTraces::SetUp();
    FIndex = FDossier + "IndexSources.txt";
    std::ofstream(FIndex, std::ios::binary) << "unite\tAdmin/FicheOptions\t/src/Admin/FicheOptions.cpp\n"
                                               "interface\tAdmin/FicheOptions\t/src/Outils.h\n"
                                               "interface\tAdmin/FicheOptions\t// Les fiches\n"
                                               "interface\tAdmin/FicheOptions\t/src/Fiche.h\n"
                                               "classe\tTFicheOptions\tAdmin/FicheOptions\n"
                                               "implementation\tAdmin/FicheOptions\t/src/Admin/FicheOptions.h\r\n"
                                               "unite\tAdmin/Types\t/src/Admin/Types.h\n"
                                               "classe\tTypeOption\tAdmin/Types\n"
                                               "ligne sans champs\n";
  }
  std::string FIndex;
};

TEST_F(RechercheUniteProjet, ModuleEtListesDInclusions)
{
  TSearchPathUses LResultat;
  ASSERT_TRUE(ChercherUniteDansDpr("Admin/FicheOptions", LResultat, true, FIndex));
  EXPECT_EQ(LResultat.ErrorNotFound, "");
  EXPECT_EQ(LResultat.FilePath, "/src/Admin/FicheOptions.cpp");
  EXPECT_EQ(LResultat.UsesInterfaces, (std::vector<std::string>{"/src/Outils.h", "// Les fiches", "/src/Fiche.h"}));
  EXPECT_EQ(LResultat.UsesImplementation, (std::vector<std::string>{"/src/Admin/FicheOptions.h"}));

  // without the lists, a header-only module; the name is matched whole, case included
  ASSERT_TRUE(ChercherUniteDansDpr("Admin/FicheOptions", LResultat, false, FIndex));
  EXPECT_TRUE(LResultat.UsesInterfaces.empty());
  ASSERT_TRUE(ChercherUniteDansDpr("Admin/Types", LResultat, true, FIndex));
  EXPECT_EQ(LResultat.FilePath, "/src/Admin/Types.h");
  for (const char* LAbsent : {"FicheOptions", "admin/ficheoptions", "Admin/FicheOption", ""}) {
    EXPECT_FALSE(ChercherUniteDansDpr(LAbsent, LResultat, true, FIndex)) << LAbsent;
    EXPECT_EQ(LResultat.ErrorNotFound, "Cette unité n'est pas référencée dans le dpr de cet exécutable");
    EXPECT_EQ(LResultat.FilePath, "");
    EXPECT_TRUE(LResultat.UsesInterfaces.empty());
  }
}

TEST_F(RechercheUniteProjet, IndexAbsent)
{
  TSearchPathUses LResultat;
  EXPECT_FALSE(ChercherUniteDansDpr("Admin/FicheOptions", LResultat, true, FDossier + "absent/IndexSources.txt"));
  EXPECT_EQ(LResultat.ErrorNotFound, "Le dpr n'est pas à l'endroit attendu");
  EXPECT_EQ(UniteDeClasse("TFicheOptions", FDossier + "absent/IndexSources.txt"), "");
}

TEST_F(RechercheUniteProjet, ModuleDUneClasse)
{
  EXPECT_EQ(UniteDeClasse("TFicheOptions", FIndex), "Admin/FicheOptions");
  EXPECT_EQ(UniteDeClasse("TypeOption", FIndex), "Admin/Types");
  EXPECT_EQ(UniteDeClasse("TFicheOption", FIndex), "");
  // the index of the build tree, beside its data
  EXPECT_TRUE(CheminIndexSources().ends_with("share/brevane/IndexSources.txt")) << CheminIndexSources();
}
}  // namespace
