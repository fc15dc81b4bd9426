/*
 * Checks how a column descriptor built by its various constructors finds its grid and its
 * description, and how a table of rules shares free width among columns. The grid may come from a
 * panel passed directly, from a map of objects or from a later call; titles, width and hint come
 * from the arguments or from a column utility. The second half runs TTableElargissementsColonnes
 * on a panel of three columns and compares the widths before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// A screen's column utility: every answer derives from the column's name.
class TUtilitaireColonnesEssai : public TObjetInterfacable, public IUtilitaireAffichageColonneStr
{
  VN_CLASSE(TUtilitaireColonnesEssai, TObjetInterfacable, IUtilitaireAffichageColonneStr)
public:
  std::string GetLibelleCourt(const std::string& ANom) override { return "court " + ANom; }
  std::string GetLibelleLong(const std::string& ANom) override { return "long " + ANom; }
  // The width depends on the length of the name, so a test can tell that the right name was asked
  // for: "Nom" gives 43 and "Classe" gives 46.
  int32_t GetLargeur(const std::string& ANom) override { return 40 + static_cast<int32_t>(ANom.size()); }
  std::string GetHint(const std::string& ANom) override { return "bulle " + ANom; }
  // One name answers true and the others false, here and for editing, so both outcomes can be
  // tested with the same utility.
  bool EstToujoursVisible(const std::string& ANom) override { return ANom == "Nom"; }
  bool EstEditable(const std::string& ANom) override { return ANom == "Nom"; }
  TGraphic* GetImage(const std::string&) override { return nullptr; }
  std::string GetChaineLargeurInitiale(const std::string& ANom) override { return "WWW" + ANom; }
};

// Adds to the mounted panel the two maps a column can be built from: objects found by their class
// and interfaces found by their IID.
class ColonnesClientGraphique : public SkinListePanneauEssai
{
protected:
  TObjetsParClasse Objets() const
  {
    TObjetsParClasse LObjets;
    // The key is the static class of the panel type, under which a column without a direct panel
    // looks it up.
    LObjets.SetItem(&TVnSkinListe::ClasseStatique(), L);
    return LObjets;
  }
  TInterfacesParIID Interfaces() const
  {
    TInterfacesParIID LInterfaces;
    LInterfaces.SetItem(IUtilitaireAffichageColonneStr::IID, IPtr<IInterface>(Utilitaire));
    return LInterfaces;
  }
  // Held by the fixture, so the utility lives through the test and its address can be compared
  // with what a column reports.
  IPtr<IUtilitaireAffichageColonneStr> Utilitaire{Creer<TUtilitaireColonnesEssai>()};
};
}  // namespace

TEST_F(ColonnesClientGraphique, LesConstructeursAjoutentLaColonneALaGrilleDuPanneau)
{
  // Columns that join the grid are made with Creer. The tests below that merely describe a column
  // can keep it on the stack.
  auto* LNom = Creer<TVnInfoColonneClientGraphique>();
  LNom->CreateNom(L, {}, "A", 50, "bulle A");
  auto* LTitre = Creer<TVnInfoColonneClientGraphique>();
  LTitre->CreateTitre(L, {}, "B", "b", "bé", 60, "", true, nullptr);
  auto* LCaracteres = Creer<TVnInfoColonneSuppressionDefinirColonnesAEradiquer>();
  // This form takes a number of characters, 8, where the two others take a width in pixels.
  LCaracteres->CreateNbChr(L, {}, "C", "c", "cé", "", 8, false, nullptr);

  EXPECT_EQ(Grille()->ColonneOrdonneeParNom("A"), LNom);
  EXPECT_EQ(Grille()->ColonneOrdonneeParNom("B"), LTitre);
  EXPECT_EQ(Grille()->ColonneOrdonneeParNom("C"), LCaracteres);
  // All three must point back to the grid itself, not just be found in its list by name.
  for (TAbstractInfoColonne* LColonne : {static_cast<TAbstractInfoColonne*>(LNom), static_cast<TAbstractInfoColonne*>(LTitre),
                                         static_cast<TAbstractInfoColonne*>(LCaracteres)})
    EXPECT_EQ(LColonne->GetKltStringList(), Grille());
  EXPECT_EQ(LNom->Largeur, 50);
  EXPECT_EQ(LNom->HintCelluleTitre(), "bulle A");
  EXPECT_EQ(LTitre->TitreLong, "bé");
  EXPECT_TRUE(LTitre->ToujoursVisible);
  EXPECT_EQ(LCaracteres->GetNombreDefaultChar(), 8);
}

TEST_F(ColonnesClientGraphique, SansPanneauLaGrilleVientDesObjets)
{
  auto* LColonne = Creer<TVnInfoColonneClientGraphique>();
  // The panel is null, so the grid can be reached just through the panel stored in the object map.
  LColonne->CreateNom(nullptr, Objets(), "A", 50, "");
  EXPECT_EQ(Grille()->ColonneOrdonneeParNom("A"), LColonne);

  // A column already in a grid keeps it.
  TVnInfoColonneClientGraphique LAutre;
  // Neither a grid nor an object is supplied, so the column keeps its utility but has no grid
  // until RecupererObjets brings one.
  LAutre.CreateUtil(nullptr, "X", Utilitaire, {});
  EXPECT_EQ(LAutre.GetKltStringList(), nullptr);
  LAutre.RecupererObjets(Objets());
  EXPECT_EQ(LAutre.GetKltStringList(), Grille());
}

TEST_F(ColonnesClientGraphique, LUtilitaireDecritLaColonneSansLAjouter)
{
  TVnInfoColonneClientGraphique LColonne;
  LColonne.CreateUtil(Grille(), "Nom", Utilitaire, {});
  EXPECT_EQ(LColonne.GetKltStringList(), Grille());
  // Knowing a grid is not the same as being in it: the column points to the grid, but the grid
  // cannot find it by name.
  EXPECT_EQ(Grille()->ColonneOrdonneeParNom("Nom"), nullptr);
  EXPECT_EQ(LColonne.TitreCourt, "court Nom");
  EXPECT_EQ(LColonne.TitreLong, "long Nom");
  // 40 plus the three letters of "Nom".
  EXPECT_EQ(LColonne.Largeur, 43);
  EXPECT_EQ(LColonne.HintCelluleTitre(), "bulle Nom");
  EXPECT_TRUE(LColonne.ToujoursVisible);
  EXPECT_EQ(LColonne.ChaineLargeurInitialeUC, "WWWNom");
}

TEST_F(ColonnesClientGraphique, SansGrilleLaColonneSeDecritParLesInterfaces)
{
  struct TCas
  {
    std::string Nom;
    bool Editable;
    bool ToujoursVisible;
  };
  // "Nom" is the name for which the utility answers true twice; "Classe" gets false twice, which
  // shows that the flags are really read and not left at a default.
  for (const TCas& c : {TCas{"Nom", true, true}, TCas{"Classe", false, false}}) {
    SCOPED_TRACE(c.Nom);
    TVnInfoColonneClientGraphique LColonne;
    // The object map is empty, so no grid is found, and the utility comes from the interface map.
    LColonne.CreateIO(c.Nom, {}, Interfaces());
    EXPECT_EQ(LColonne.GetKltStringList(), nullptr);
    EXPECT_EQ(LColonne.UtilitaireColonne().get(), Utilitaire.get());
    EXPECT_EQ(LColonne.Nom, c.Nom);
    EXPECT_EQ(LColonne.TitreCourt, "court " + c.Nom);
    EXPECT_EQ(LColonne.Largeur, 40 + static_cast<int32_t>(c.Nom.size()));
    // The width given by the utility also serves as the default width at 96 DPI.
    EXPECT_EQ(LColonne.GetLargeurDefautDPI96(), LColonne.Largeur);
    EXPECT_TRUE(LColonne.Autorisee);
    EXPECT_EQ(LColonne.GetEditable(), c.Editable);
    EXPECT_EQ(LColonne.ToujoursVisible, c.ToujoursVisible);
    EXPECT_EQ(LColonne.ChaineLargeurInitialeUC, "WWW" + c.Nom);
  }
  // Without a utility: only the name.
  TVnInfoColonneClientGraphique LSeule;
  LSeule.CreateIO("Seule", {}, {});
  EXPECT_EQ(LSeule.Nom, "Seule");
  EXPECT_EQ(LSeule.UtilitaireColonne(), nullptr);
  EXPECT_TRUE(LSeule.TitreCourt.empty());
  // Without a utility the column is not authorised either, whereas the columns described above
  // are.
  EXPECT_FALSE(LSeule.Autorisee);
}

// ---- Widening -------------------------------------------------------------------------------------

namespace
{
// One widening rule: Coeff is the column's weight in the sharing and Maximum the most it may gain,
// 0 meaning no ceiling.
struct TRegleEssai
{
  int32_t Coeff;
  int32_t Maximum;
  bool Visible;
};
struct TCasElargissement
{
  const char* Nom;
  std::vector<TRegleEssai> Regles;  // for C1, C2, C3 in turn
  // The free width offered to the columns, in the same unit as their widths.
  int32_t Espace;
  std::vector<int32_t> Extras;  // extra width of C1, C2, C3
  // What Elargir returns: the width really handed out, which is below Espace when ceilings or
  // hidden columns leave a remainder.
  int32_t Distribue;
};

class ElargissementsColonnes : public SkinListePanneauEssai, public ::testing::WithParamInterface<TCasElargissement>
{};
}  // namespace

TEST_P(ElargissementsColonnes, PartageLaPlaceLibre)
{
  const TCasElargissement& c = GetParam();
  Colonnes(3, 60, 5);
  L->SetFixedCols(0);
  TTableElargissementsColonnes LTable;
  // A case may give fewer than three rules; a column without one must then gain nothing.
  for (size_t i = 0; i < c.Regles.size(); ++i) {
    std::string LNom = "C" + std::to_string(i + 1);
    LTable.DefinirElargissement(LNom, c.Regles[i].Coeff, c.Regles[i].Maximum);
    if (!c.Regles[i].Visible)
      L->SetColonneVisible(LNom, false);
  }
  // Measured after the columns have been hidden, so the differences below come from the widening
  // alone.
  std::vector<int32_t> LAvant;
  for (int i = 1; i <= 3; ++i)
    LAvant.push_back(L->GetLargeurColonneParNom("C" + std::to_string(i)));

  EXPECT_EQ(LTable.Elargir(L, c.Espace), c.Distribue);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(L->GetLargeurColonneParNom("C" + std::to_string(i)) - LAvant[static_cast<size_t>(i - 1)],
              c.Extras[static_cast<size_t>(i - 1)]);
  }
}

// Equal weights split evenly: 1, 1 and 2 on 100 give 25, 25 and 50. A ceiling passes its surplus
// on: C1 would get 50, stops at 10, and C2 takes 90. A hidden column's weight is not counted, so 1
// and 1 share 100 despite the 5 between them. When both columns are capped, 10 + 30 = 40 is handed
// out and 60 stays free. A negative weight takes no part, and with each ruled column hidden the
// result is 0.
INSTANTIATE_TEST_SUITE_P(
  Cas, ElargissementsColonnes,
  ::testing::Values(TCasElargissement{"UnUnDeux", {{1, 0, true}, {1, 0, true}, {2, 0, true}}, 100, {25, 25, 50}, 100},
                    TCasElargissement{"PlafondServiDAbord", {{1, 10, true}, {1, 0, true}}, 100, {10, 90, 0}, 100},
                    TCasElargissement{"ColonneMasqueeIgnoree", {{1, 0, true}, {5, 0, false}, {1, 0, true}}, 100, {50, 0, 50}, 100},
                    TCasElargissement{"DernierePlafonneeLaisseUnReste", {{1, 10, true}, {1, 30, true}}, 100, {10, 30, 0}, 40},
                    TCasElargissement{"CoefficientNegatifNonRetenu", {{1, 0, true}, {1, 0, true}, {-1, 0, true}}, 100, {50, 50, 0}, 100},
                    TCasElargissement{"ToutesMasquees", {{1, 0, false}, {1, 0, false}}, 100, {0, 0, 0}, 0}),
  [](const ::testing::TestParamInfo<TCasElargissement>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(TableElargissementsColonnes, SeulsLesCoefficientsPositifsSontRetenus)
{
  TTableElargissementsColonnes LTable;
  LTable.DefinirElargissement("Zero", 0, 10);
  LTable.DefinirElargissement("Negatif", -1, 0);
  // A rule whose coefficient is zero or negative is not stored at all, whatever its ceiling.
  EXPECT_EQ(LTable.Count(), 0);
  LTable.DefinirElargissement("A", 2, 10);
  LTable.DefinirElargissement("B", 1, 0);
  ASSERT_EQ(LTable.Count(), 2);
  // The priority is the ceiling divided by the coefficient: 10 / 2 gives 5. A rule without ceiling
  // has an infinite one.
  EXPECT_DOUBLE_EQ(LTable.Regle(0).Priorite, 5.0);
  EXPECT_TRUE(std::isinf(LTable.Regle(1).Priorite));
  // A null panel hands out nothing, even with rules in the table.
  EXPECT_EQ(LTable.Elargir(nullptr, 100), 0);
  LTable.Clear();
  EXPECT_EQ(LTable.Count(), 0);
}
