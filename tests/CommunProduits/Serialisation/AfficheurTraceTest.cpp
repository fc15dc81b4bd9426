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

// ---- The project-file check ---------------------------------------------------------------

class RechercheUniteProjet : public TDossierTraces
{
protected:
  void EcrireTexte(const std::string& AChemin, const std::string& ATexte)
  {
    (void)CreerDossierSiAbsent(DossierDuChemin(AChemin));
    std::ofstream(AChemin, std::ios::binary) << ATexte;
  }
  std::string DossierDuChemin(const std::string& AChemin) { return AChemin.substr(0, AChemin.find_last_of('/') + 1); }
};

TEST_F(RechercheUniteProjet, ProjetTrouveDansUnDossierParentEtListesDImports)
{
  std::string LSource = FDossier + "src/FicheOptions.pas";
  EcrireTexte(FDossier + "Console.dpr",
              "program Console;\r\nuses\r\n"
              "  FicheOptions in '" +
                LSource +
                "',\r\n"
                "  AutreFicheOptions in '" +
                FDossier +
                "src/AutreFicheOptions.pas',\r\n"
                "  Outils in 'C:\\Sources\\Outils.pas',\r\n"
                "  Types in '" +
                FDossier + "src/Types.pas';\r\n");
  EcrireTexte(LSource,
              "unit FicheOptions;\r\ninterface\r\nUses\r\n"
              "  Outils,\r\n"
              "  // Commentaire,\r\n"
              "  Inconnue,\r\n"
              "  Types;\r\n"
              "implementation\r\n  uses\r\n  ,outils\r\n  types;\r\nuses Rien;\r\n  Outils;\r\n");

  TSearchPathUses LResultat;
  ASSERT_TRUE(ChercherUniteDansDpr("ficheoptions", LResultat, true, FDossier + "bin/Debug/Console"));
  EXPECT_EQ(LResultat.ErrorNotFound, "");
  EXPECT_EQ(LResultat.FilePath, LSource);
  EXPECT_EQ(LResultat.UsesInterfaces, (std::vector<std::string>{"C:\\Sources\\Outils.pas", "// commentaire,", FDossier + "src/Types.pas"}));
  EXPECT_EQ(LResultat.UsesImplementation, (std::vector<std::string>{"C:\\Sources\\Outils.pas", FDossier + "src/Types.pas"}));

  // A longer name that merely ends like the unit does not count; neither does an absent one.
  ASSERT_TRUE(ChercherUniteDansDpr("AutreFicheOptions", LResultat, false, FDossier + "Console"));
  EXPECT_TRUE(LResultat.UsesInterfaces.empty());
  EXPECT_FALSE(ChercherUniteDansDpr("Absente", LResultat, false, FDossier + "Console"));
  EXPECT_EQ(LResultat.ErrorNotFound, "Cette unité n'est pas référencée dans le dpr de cet exécutable");
  EXPECT_EQ(LResultat.FilePath, "");
}

TEST_F(RechercheUniteProjet, ProjetAbsent)
{
  TSearchPathUses LResultat;
  EXPECT_FALSE(ChercherUniteDansDpr("Unite", LResultat, true, FDossier + "bin/Inexistant"));
  EXPECT_EQ(LResultat.ErrorNotFound, "Le dpr n'est pas à l'endroit attendu");
}

TEST_F(RechercheUniteProjet, RegleDuCaractereQuiPrecedeLeNom)
{
  struct
  {
    const char* Ligne;
    bool Trouve;
    const char* Chemin;
  } CCas[] = {
    {"  Unite in 'C:\\Src\\Unite.pas',", true, "C:\\Src\\Unite.pas"},
    {"  'Unite.pas'", true, ""},  // quoted, no path
    {"'Unite.pas'", false, ""},  // not after the second character
    {"  MaUnite in 'C:\\Src\\MaUnite.pas',", false, ""},  // a longer name
    {"  Unite in '/src/Unite.pas',", true, "/src/Unite.pas"},
  };
  for (const auto& c : CCas) {
    std::string LChemin = "?";
    EXPECT_EQ(ChercherUniteDansListe({c.Ligne}, "UNITE.PAS", LChemin), c.Trouve) << c.Ligne;
    EXPECT_EQ(LChemin, c.Chemin) << c.Ligne;
  }
}

TEST_F(RechercheUniteProjet, UniteSansCheminNePeutEtreLue)
{
  EcrireTexte(FDossier + "Console.dpr", "uses\r\n  Unite in 'Unite.pas';\r\n");
  TSearchPathUses LResultat;
  EXPECT_THROW((void)ChercherUniteDansDpr("Unite", LResultat, true, FDossier + "Console"), EFOpenError);
}
}  // namespace
