/*
 * Drives the state behind a column-choice dialog without opening a window. A test prepares column
 * descriptors, passes them to Initialiser, then acts through Transferer, Deplacer or
 * AppliquerNombreCumuls and reads the lists back. The lists hang together: OrdreColonnes holds
 * shown and hidden columns in one order, Affichees and Cachees split it, and ColonnesCumulees is
 * worked out from the shown ones. In the fixture a change to FColonnes counts from the next Ouvrir
 * on, and settings such as CumulsParMarquage or the over-columns are given before Initialiser. The
 * last tests add and remove the columns of a family object and check the row images.
 */
#include "CommunProduits/Affichage/DonneesListe/FicheCPChoixColonneEtat.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace
{
using TNoms = std::vector<std::string>;

// The name also serves as the short label, and the long label puts the same prefix before it, so
// by default sorting on long labels gives the same order as sorting on names.
TypeDescriptifColonne Colonne(const std::string& ANom, bool AVisible, bool ACumulable = false)
{
  TypeDescriptifColonne R = TypeDescriptifColonne::Create(ANom, ANom, "Libellé " + ANom, "", AVisible, false, false, 0, 0);
  R.Cumulable = ACumulable;
  return R;
}

// A shown column attached to an over-column by index; columns given the same index end up behind a
// single row of the dialog.
TypeDescriptifColonne Membre(const std::string& ANom, int32_t ASurcolonne, bool ACumulable = false)
{
  TypeDescriptifColonne R = Colonne(ANom, true, ACumulable);
  R.IndexSurcolonne = ASurcolonne;
  return R;
}

// Columns a (cumulable), b (cumulable), c, d (cumulable) shown, e hidden and cumulable.
class EtatChoixColonneTest : public ::testing::Test
{
protected:
  TEtatChoixColonne FEtat;
  std::vector<TypeDescriptifColonne> FColonnes{Colonne("a", true, true), Colonne("b", true, true), Colonne("c", true),
                                               Colonne("d", true, true), Colonne("e", false, true)};

  // Reads FColonnes afresh, so a test that edits them must call this again to see the effect. The
  // 0 passed after the columns is the maximum choice and sets no limit here: the levels alone
  // bound the combo.
  void Ouvrir(int32_t ANombreCumuls, bool AAvecZero = true, int32_t ANiveaux = 3)
  {
    FEtat.Initialiser(FColonnes, 0, AAvecZero, ANombreCumuls, ANiveaux, false);
  }
};

// With no level offered, the two levels asked for are dropped: the count goes back to 0 and the
// combo has no entry, not even zero.
TEST_F(EtatChoixColonneTest, SansNiveauxLaDefinitionDesCumulsDisparait)
{
  Ouvrir(2, true, 0);
  EXPECT_FALSE(FEtat.AvecDefinitionCumul());
  EXPECT_EQ(FEtat.NombreCumuls, 0);
  EXPECT_TRUE(FEtat.EntreesCombo().empty());
  EXPECT_TRUE(FEtat.ColonnesCumulees.empty());
}

// A request for 0 levels is raised to 1 when zero is not offered, and the first shown cumulable
// column takes that level. The combo then starts at 1, so index 0 stands for one level.
TEST_F(EtatChoixColonneTest, SansZeroLeDialogueOuvreSurUnNiveau)
{
  Ouvrir(0, false);
  EXPECT_EQ(FEtat.NombreCumuls, 1);
  EXPECT_EQ(FEtat.ColonnesCumulees, TNoms{"a"});
  EXPECT_EQ(FEtat.EntreesCombo(), (TNoms{"1", "2", "3"}));
  EXPECT_EQ(FEtat.IndexCombo(), 0);
}

// The last entry is the smallest of three bounds: the maximum choice when it is not 0, the number
// of levels, and 8. A maximum of 12 with 20 levels thus stops at 8, and a maximum of 5 with one
// level stops at 1.
TEST(EtatChoixColonneCombo, EntreesSelonLeMaximumLeZeroEtLesNiveaux)
{
  struct TCas
  {
    int32_t MaxChoix;
    bool AvecZero;
    int32_t Niveaux;
    TNoms Entrees;
  };
  const TCas LCas[] = {
    {0, true, 3, {"0", "1", "2", "3"}},
    {2, true, 9, {"0", "1", "2"}},
    {2, false, 9, {"1", "2"}},
    {12, false, 20, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {8, true, 20, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    {5, false, 1, {"1"}},
  };
  for (const TCas& C : LCas) {
    TEtatChoixColonne LEtat;
    LEtat.Initialiser({Colonne("a", true, true)}, C.MaxChoix, C.AvecZero, 0, C.Niveaux, false);
    EXPECT_EQ(LEtat.EntreesCombo(), C.Entrees) << C.MaxChoix << " " << C.AvecZero << " " << C.Niveaux;
    // The index is shifted by one when zero is missing, so index and count must be converted
    // through the state and not taken for each other.
    EXPECT_EQ(LEtat.NombreDeLIndex(0), C.AvecZero ? 0 : 1);
  }
}

// ToutesColonnes is sorted on the long label without regard to case: Abricot, banane, cerise gives
// y, z, x. OrdreColonnes keeps the order in which the columns were given, and the shown and hidden
// lists follow that one.
TEST_F(EtatChoixColonneTest, ColonnesTrieesParLibelleEtCotesSelonLaVisibilite)
{
  FColonnes = {Colonne("z", true), Colonne("y", false), Colonne("x", true)};
  FColonnes[0].LibelleLong = "banane";
  FColonnes[1].LibelleLong = "Abricot";
  FColonnes[2].LibelleLong = "cerise";
  // A column without a name is left out of the lists below, although it is marked visible.
  FColonnes.push_back(Colonne("", true));
  Ouvrir(0);
  EXPECT_EQ(FEtat.ToutesColonnes, (TNoms{"y", "z", "x"}));
  EXPECT_EQ(FEtat.OrdreColonnes, (TNoms{"z", "y", "x"}));
  EXPECT_EQ(FEtat.Affichees, (TNoms{"z", "x"}));
  EXPECT_EQ(FEtat.Cachees, TNoms{"y"});
  // Element numbers count from 1, while the rows asked for in the next lines count from 0.
  EXPECT_EQ(FEtat.NumeroElement("x"), 3);
  EXPECT_EQ(FEtat.GetNomColonneLigne(TypeListeSelection::Origine, 0), "y");
  // Two columns are shown, so row 2 is past the end and yields an empty name instead of failing.
  EXPECT_EQ(FEtat.GetNomColonneLigne(TypeListeSelection::Destination, 2), "");
  EXPECT_STREQ(FEtat.FicheAide(), "MFichePersonnaliserLaListe");
}

TEST_F(EtatChoixColonneTest, UneColonneToujoursVisibleResisteAAucune)
{
  FColonnes[2].ToujoursVisible = true;
  Ouvrir(0);
  // Origine is the hidden side and names where the columns go. The call is asked to hide
  // everything shown; c stays behind, and the returned names are those that really moved.
  TNoms LPasses = FEtat.Transferer(TypeListeSelection::Origine, FEtat.Affichees, {});
  EXPECT_EQ(LPasses, (TNoms{"a", "b", "d"}));
  EXPECT_EQ(FEtat.Affichees, TNoms{"c"});
  // The descriptors follow the move, so a reader of Descripteurs sees the same visibility as in
  // the two lists.
  EXPECT_FALSE(FEtat.Descripteurs.GetItem("a").Visible);
  EXPECT_TRUE(FEtat.Descripteurs.GetItem("c").Visible);
}

TEST_F(EtatChoixColonneTest, UneColonneQuiRevientReprendSaPlace)
{
  Ouvrir(0);
  (void)FEtat.Transferer(TypeListeSelection::Origine, {"b"}, {});
  EXPECT_EQ(FEtat.Affichees, (TNoms{"a", "c", "d"}));
  // The returned names keep the order of the request, e then b, while the shown list puts b back
  // between a and c because it follows OrdreColonnes.
  EXPECT_EQ(FEtat.Transferer(TypeListeSelection::Destination, {"e", "b"}, {}), (TNoms{"e", "b"}));
  EXPECT_EQ(FEtat.Affichees, (TNoms{"a", "b", "c", "d", "e"}));
  EXPECT_TRUE(FEtat.Cachees.empty());
}

// When no column may move, the help topic without the ordering part is chosen, and a refused move
// must leave both the shown list and the full order as they were.
TEST_F(EtatChoixColonneTest, ToutesFixesChoisitLAideSansOrdreEtNeDeplaceRien)
{
  for (TypeDescriptifColonne& C : FColonnes)
    C.Fixe = true;
  Ouvrir(0);
  EXPECT_TRUE(FEtat.ToutesFixes);
  EXPECT_STREQ(FEtat.FicheAide(), "MFichePersoListeSaufOrdre");
  EXPECT_FALSE(FEtat.Deplacer(0, 1, {0}));
  EXPECT_EQ(FEtat.Affichees, (TNoms{"a", "b", "c", "d"}));
  EXPECT_EQ(FEtat.OrdreColonnes, (TNoms{"a", "b", "c", "d", "e"}));
}

// A count is accepted when that many shown columns, taken from the top, are cumulable. Three would
// include c, so the call returns false and both the count and the combo index stay at 1.
TEST_F(EtatChoixColonneTest, ValiditeDuNombreDeCumuls)
{
  Ouvrir(1);
  EXPECT_EQ(FEtat.NombreCumuls, 1);
  // Only a and b lead the shown columns as cumulable ones.
  EXPECT_FALSE(FEtat.AppliquerNombreCumuls(3));
  EXPECT_EQ(FEtat.NombreCumuls, 1);
  EXPECT_EQ(FEtat.IndexCombo(), 1);
  EXPECT_TRUE(FEtat.AppliquerNombreCumuls(2));
  EXPECT_EQ(FEtat.ColonnesCumulees, (TNoms{"a", "b"}));
  EXPECT_FALSE(FEtat.AppliquerNombreCumuls(5));
  EXPECT_EQ(std::string(FicheCP_ChoixColonne_RS_ProblemeCumul.Texte()), "Seules les colonnes marquées de (Σ) peuvent être cumulables");
  EXPECT_EQ(std::string(FicheCP_ChoixColonne_RS_ModificationImpossible.Texte()), "Modification impossible");
}

TEST_F(EtatChoixColonneTest, UneColonneNonCumulableEnTeteAbaisseLeCompte)
{
  // c hidden first: d comes right after b and three levels hold.
  FColonnes[2].Visible = false;
  // Shown are a, b, d, all cumulable, so three levels fit. This must come after c is hidden, since
  // the descriptors are read here.
  Ouvrir(3);
  EXPECT_EQ(FEtat.NombreCumuls, 3);
  EXPECT_EQ(FEtat.ColonnesCumulees, (TNoms{"a", "b", "d"}));
  // c shown again sits among the three leading columns and lowers the count to two.
  (void)FEtat.Transferer(TypeListeSelection::Destination, {"c"}, {});
  // The shown list is now a, b, c, d: the run of cumulable columns stops at c, and the count falls
  // from 3 to 2 without a call to AppliquerNombreCumuls.
  EXPECT_EQ(FEtat.NombreCumuls, 2);
  EXPECT_EQ(FEtat.ColonnesCumulees, (TNoms{"a", "b"}));
}

// PassageAutorise gets the column and the selected shown rows, here a 0, b 1, c 2, d 3. A column
// that holds no level may go freely; one that does may go if enough cumulable columns stay shown
// to fill the levels.
TEST_F(EtatChoixColonneTest, RegleDePassageDUnNiveauDeCumul)
{
  Ouvrir(2);
  ASSERT_EQ(FEtat.ColonnesCumulees, (TNoms{"a", "b"}));
  EXPECT_TRUE(FEtat.PassageAutorise("c", {2}));
  // d replaces a, unless d leaves with it.
  EXPECT_TRUE(FEtat.PassageAutorise("a", {0}));
  // Rows 0 and 3 leaving would keep b and c, which makes one cumulable column for two levels.
  EXPECT_FALSE(FEtat.PassageAutorise("a", {0, 3}));
  // Two levels leaving need two replacements; only d is there.
  EXPECT_FALSE(FEtat.PassageAutorise("a", {0, 1}));
  FColonnes[4].Visible = true;
  Ouvrir(2);
  // With e shown, d and e can replace a and b. The replacements are counted wherever they stand:
  // c, which is not cumulable, comes before them and does not prevent it.
  EXPECT_TRUE(FEtat.PassageAutorise("a", {0, 1}));
  FColonnes[1].FixedRight = true;
  // No level is in use now, so the refusal below comes from b being fixed on the right and not
  // from the cumul rule.
  Ouvrir(0);
  EXPECT_FALSE(FEtat.PassageAutorise("b", {1}));
}

// Each case gives the old row, the new row and the selected rows, with the state opened on two
// levels. A move is judged on its bounds, on fixed columns at either end, and on what it does to
// the levels.
TEST_F(EtatChoixColonneTest, RegleDeDeplacement)
{
  FColonnes.push_back(Colonne("f", true));
  FColonnes.back().Fixe = true;
  struct TCas
  {
    int32_t Ancienne, Nouvelle;
    std::vector<int32_t> Choisies;
    bool AvecZero;
    bool Accepte;
  };
  // Shown: a b c d f, levels a b (f fixed).
  const TCas LCas[] = {
    {2, 0, {2}, true, true},  // c over the levels, zero offered
    {2, 0, {2}, false, false},  // without zero a non-cumulable column cannot take a level's place
    {3, 0, {3}, false, true},  // d is cumulable
    {3, 4, {3}, true, false},  // onto the fixed column
    {4, 3, {4}, true, false},  // the fixed column itself
    {0, -1, {0}, true, false},  // above the first line
    {3, 5, {3}, true, false},  // below the last line
    {1, 2, {1}, true, false},  // b leaves the levels and c would climb into them
    {1, 1, {1}, true, true},  // onto itself
    {0, 1, {0}, true, true},  // a and b swap inside the levels
  };
  for (const TCas& C : LCas) {
    // A new state for each case, so that nothing from the previous opening can influence the
    // answer.
    FEtat = TEtatChoixColonne();
    Ouvrir(2, C.AvecZero);
    ASSERT_EQ(FEtat.NombreCumuls, 2);
    EXPECT_EQ(FEtat.PeutDeplacer(C.Ancienne, C.Nouvelle, C.Choisies), C.Accepte) << C.Ancienne << "->" << C.Nouvelle;
  }
  // The up and down buttons ask the same rule from the first selected row.
  EXPECT_FALSE(FEtat.PeutMonter({}));
  EXPECT_FALSE(FEtat.PeutDescendre({}));
  EXPECT_FALSE(FEtat.PeutMonter({0}));
  // Going down from row 0 swaps a and b, which both hold a level. From row 1, b would trade places
  // with c, and c cannot carry a level.
  EXPECT_TRUE(FEtat.PeutDescendre({0}));
  EXPECT_FALSE(FEtat.PeutDescendre({1}));
  EXPECT_TRUE(FEtat.PeutMonter({3}));
  EXPECT_FALSE(FEtat.PeutDescendre({3}));
  FEtat = TEtatChoixColonne();
  // Set before Ouvrir because it changes how the levels are found: by mark and not by position, so
  // b may go below c, the move refused in the table above.
  FEtat.CumulsParMarquage = true;
  Ouvrir(2);
  EXPECT_TRUE(FEtat.PeutDeplacer(1, 2, {1}));
}

// d goes to the top and the two levels are worked out again from the new order: d and a replace a
// and b. The hidden e keeps its place at the end of OrdreColonnes.
TEST_F(EtatChoixColonneTest, DeplacerSuitLOrdreDesColonnes)
{
  Ouvrir(2);
  EXPECT_TRUE(FEtat.Deplacer(3, 0, {3}));
  EXPECT_EQ(FEtat.Affichees, (TNoms{"d", "a", "b", "c"}));
  EXPECT_EQ(FEtat.OrdreColonnes, (TNoms{"d", "a", "b", "c", "e"}));
  EXPECT_EQ(FEtat.ColonnesCumulees, (TNoms{"d", "a"}));
  TListePairesColonnes LResultat;
  // The return value counts the shown columns, 4, while the list filled also holds the hidden e,
  // marked false.
  EXPECT_EQ(FEtat.GetResultat(LResultat), 4);
  EXPECT_EQ(LResultat, (TListePairesColonnes{{"d", true}, {"a", true}, {"b", true}, {"c", true}, {"e", false}}));
  // NiveauCumul counts from 1 for rows that hold a level; 0 means that the row holds none.
  EXPECT_EQ(FEtat.StyleLigne(TypeListeSelection::Destination, 0).NiveauCumul, 1);
  EXPECT_TRUE(FEtat.StyleLigne(TypeListeSelection::Destination, 1).Gras);
  EXPECT_EQ(FEtat.StyleLigne(TypeListeSelection::Destination, 2).NiveauCumul, 0);
}

TEST_F(EtatChoixColonneTest, CumulsParMarquage)
{
  FColonnes[3].Cumulee = true;
  FEtat.CumulsParMarquage = true;
  Ouvrir(2);
  // The marked column first, then the first cumulable shown one.
  EXPECT_EQ(FEtat.ColonnesCumulees, (TNoms{"d", "a"}));
  // d stands in row 3 yet has level 1: the level comes from its place in ColonnesCumulees, not
  // from its row.
  EXPECT_EQ(FEtat.StyleLigne(TypeListeSelection::Destination, 3).NiveauCumul, 1);
  // Three cumulable columns are shown, wherever they stand.
  EXPECT_TRUE(FEtat.AppliquerNombreCumuls(3));
  EXPECT_FALSE(FEtat.AppliquerNombreCumuls(4));
  std::vector<TypeDescriptifColonne> LDescripteurs = FEtat.GetDescripteurs();
  ASSERT_EQ(LDescripteurs.size(), 5u);
  // The chosen levels are written back as marks: d keeps its own, and c, which is not cumulable,
  // gets none.
  EXPECT_TRUE(LDescripteurs[3].Cumulee);
  EXPECT_FALSE(LDescripteurs[2].Cumulee);
}

// One column per special style: a cannot be hidden, e is marked Cachee, c is fixed on the right, b
// has a palette image. d has none of these and serves as the plain case. Ouvrir(0) keeps the
// levels from making rows bold.
TEST_F(EtatChoixColonneTest, StyleDesLignes)
{
  FColonnes[0].ToujoursVisible = true;
  FColonnes[4].Cachee = true;
  FColonnes[2].FixedRight = true;
  FColonnes[1].AvecImgPaletteCouleur = true;
  Ouvrir(0);
  EXPECT_EQ(FEtat.StyleLigne(TypeListeSelection::Destination, 0).Couleur, clRed);
  EXPECT_EQ(FEtat.StyleLigne(TypeListeSelection::Origine, 0).Couleur, RGB(128, 128, 128));
  EXPECT_TRUE(FEtat.StyleLigne(TypeListeSelection::Destination, 2).CommeTotal);
  EXPECT_TRUE(FEtat.StyleLigne(TypeListeSelection::Destination, 1).SansTexte);
  EXPECT_EQ(FEtat.StyleLigne(TypeListeSelection::Destination, 3).Couleur, clBlack);
  EXPECT_FALSE(FEtat.StyleLigne(TypeListeSelection::Destination, 3).Gras);
}

// The dragged text takes the first label that is not empty: the long one, then the short one, then
// the hint. It is HTML, so the ampersand of a label has to come out escaped.
TEST_F(EtatChoixColonneTest, TexteDeGlisser)
{
  FColonnes[0].LibelleLong = "Nom & prénom";
  FColonnes[1].LibelleLong = "";
  FColonnes[2].LibelleLong = "";
  FColonnes[2].LibelleCourt = "";
  FColonnes[2].Hint = "Aide";
  FColonnes[3].InfoGlyvoFont = TypeInfoChar::CreateBasic(0xE001, clBlack, efsNormal, rNormal);
  Ouvrir(0);
  const TypeListeSelection LDroite = TypeListeSelection::Destination;
  EXPECT_TRUE(EstTexteHTML(FEtat.TexteDrag(LDroite, 0)));
  EXPECT_NE(FEtat.TexteDrag(LDroite, 0).find("Nom &amp; prénom"), std::string::npos);
  EXPECT_NE(FEtat.TexteDrag(LDroite, 1).find("b"), std::string::npos);
  EXPECT_NE(FEtat.TexteDrag(LDroite, 2).find("Aide"), std::string::npos);
  std::string LGlyphe = FEtat.TexteDrag(LDroite, 3);
  // The glyph's tag comes before the label, separated by a space; the expected tag is built with
  // the same helper, so the check does not depend on its markup.
  EXPECT_NE(LGlyphe.find(BaliseGlyvoFont(FColonnes[3].InfoGlyvoFont, "", 0, "", "") + " Libellé d"), std::string::npos);
  // Row 4 is past the four shown columns and -1 is before the first; both give an empty text.
  EXPECT_EQ(FEtat.TexteDrag(LDroite, 4), "");
  EXPECT_EQ(FEtat.TexteDrag(TypeListeSelection::Origine, -1), "");
}

// The members n1, n2 and n3 share index 7 though b stands between them. They are gathered in one
// row at the place of the first member, under a name built from the index because no over-column
// was given.
TEST(EtatChoixColonneSurcolonnes, DeployeesAvecDesRangsConsecutifs)
{
  TEtatChoixColonne LEtat;
  LEtat.SetSurcolonnes({}, true);
  LEtat.Initialiser({Colonne("a", true), Membre("n1", 7), Membre("n2", 7, true), Colonne("b", false), Membre("n3", 7, true)}, 0, true, 0, 3,
                    false);
  const std::string LSur = "Surcol_7";
  EXPECT_EQ(LEtat.OrdreColonnes, (TNoms{"a", LSur, "b"}));
  // The members are kept inside the over-column's descriptor, from where GetDescripteurs unfolds
  // them.
  EXPECT_EQ(LEtat.Descripteurs.GetItem(LSur).Souscolonnes.size(), 3u);
  (void)LEtat.Deplacer(1, 0, {1});
  // The over-column has to come first before a level is asked for, since a is not cumulable and
  // would stop the count at 0.
  ASSERT_EQ(LEtat.OrdreColonnes.front(), LSur);
  EXPECT_TRUE(LEtat.AppliquerNombreCumuls(1));
  // Unfolding puts the three members side by side and numbers the result again from 1 to 5: the
  // over-column moved as a block ahead of a.
  std::vector<TypeDescriptifColonne> LDescripteurs = LEtat.GetDescripteurs();
  ASSERT_EQ(LDescripteurs.size(), 5u);
  const char* LNoms[] = {"n1", "n2", "n3", "a", "b"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(LDescripteurs[i].Nom, LNoms[i]);
    EXPECT_EQ(LDescripteurs[i].Rang, i + 1);
  }
  // Only the first cumulable sub-column carries the level.
  EXPECT_FALSE(LDescripteurs[0].Cumulee);
  EXPECT_TRUE(LDescripteurs[1].Cumulee);
  EXPECT_FALSE(LDescripteurs[2].Cumulee);
  EXPECT_TRUE(LDescripteurs[2].Visible);
  EXPECT_FALSE(LDescripteurs[4].Visible);
}

// A descriptor supplied for index 2 brings its own name, used in place of a generated one. It is a
// row of the dialog and not a column of the result: GetDescripteurs returns a, nom and prenom.
TEST(EtatChoixColonneSurcolonnes, UneSurcolonneDonneeEntreASonPremierMembre)
{
  TEtatChoixColonne LEtat;
  THashMap<int32_t, TypeDescriptifColonne> LSurcolonnes;
  TypeDescriptifColonne LDonnee = Colonne("identite", true);
  LSurcolonnes.SetItem(2, LDonnee);
  LEtat.SetSurcolonnes(LSurcolonnes, true);
  LEtat.Initialiser({Colonne("a", true), Membre("nom", 2), Membre("prenom", 2)}, 0, true, 0, 0, false);
  EXPECT_EQ(LEtat.OrdreColonnes, (TNoms{"a", "identite"}));
  EXPECT_EQ(LEtat.GetDescripteurs().size(), 3u);
}

// A family "t1".."tN" whose odd columns are shown.
class TFamilleEssai : public TObjetInterfacable, public IUtilitaireAffichageColonneDynamique
{
  VN_CLASSE(TFamilleEssai, TObjetInterfacable, IUtilitaireAffichageColonneDynamique)
public:
  int32_t FNombre = 0;
  int32_t FPreparations = 0;
  std::string GetLibelle() override { return "Téléphones"; }
  int32_t GetNombreMax() override { return 4; }
  int32_t GetNombre() override { return FNombre; }
  // Returns the names between the old and the new count, whether they appear or go: from 0 to 3
  // gives t1, t2, t3, and from 3 to 1 gives t2, t3. FNombre must change after the loop, which
  // still needs the old count.
  std::vector<std::string> SetNombre(int32_t ANombre) override
  {
    std::vector<std::string> LNoms;
    for (int32_t i = std::min(ANombre, FNombre) + 1; i <= std::max(ANombre, FNombre); ++i)
      LNoms.push_back("t" + std::to_string(i));
    FNombre = ANombre;
    return LNoms;
  }
  void Preparer() override { ++FPreparations; }
  void Annuler() override { FNombre = 0; }
  std::string GetLibelleCourt(const std::string& ANom) override { return ANom; }
  std::string GetLibelleLong(const std::string& ANom) override { return "Téléphone " + ANom; }
  std::string GetHint(const std::string&) override { return ""; }
  // Reads the last digit alone, which is enough while the family stops at four columns.
  bool EstVisible(const std::string& ANom) override { return (ANom.back() - '0') % 2 == 1; }
};

TEST_F(EtatChoixColonneTest, UneFamilleAjouteEtRetireSesColonnes)
{
  Ouvrir(0);
  // The counted pointer keeps the family alive for the whole test; the reference below is a
  // shortcut and owns nothing.
  IPtr<TFamilleEssai> LFamilleObjet{Creer<TFamilleEssai>()};
  TFamilleEssai& LFamille = *LFamilleObjet;
  FEtat.ChangerNombreFamille(LFamille, 3);
  EXPECT_EQ(FEtat.Affichees, (TNoms{"a", "b", "c", "d", "t1", "t3"}));
  EXPECT_EQ(FEtat.Cachees, (TNoms{"e", "t2"}));
  // Five columns were there, so t1 to t3 take numbers 6 to 8, and the rank matches the number.
  EXPECT_EQ(FEtat.NumeroElement("t3"), 8);
  EXPECT_EQ(FEtat.Descripteurs.GetItem("t3").Rang, 8);
  EXPECT_EQ(FEtat.Descripteurs.GetItem("t3").LibelleLong, "Téléphone t3");
  FEtat.ChangerNombreFamille(LFamille, 1);
  EXPECT_EQ(FEtat.Affichees, (TNoms{"a", "b", "c", "d", "t1"}));
  EXPECT_EQ(FEtat.Cachees, TNoms{"e"});
  TListePairesColonnes LResultat;
  EXPECT_EQ(FEtat.GetResultat(LResultat), 5);
  // Five shown columns plus the hidden e: t2 and t3 are gone from the result.
  EXPECT_EQ(LResultat.size(), 6u);
  // Back again: known names keep their element number and their place in the column order.
  FEtat.ChangerNombreFamille(LFamille, 3);
  EXPECT_EQ(FEtat.NumeroElement("t3"), 8);
  EXPECT_EQ(FEtat.ToutesColonnes.size(), 8u);
  EXPECT_EQ(FEtat.Affichees, (TNoms{"a", "b", "c", "d", "t1", "t3"}));
  // A name already known is refused, so a column cannot be entered twice.
  EXPECT_FALSE(FEtat.AjouterColonne(Colonne("a", true)));
}
TEST(EtatChoixColonneImages, ImagesDesLignesDansLesRessources)
{
  // Images exist for levels 1 to 10; outside that range the name is empty.
  EXPECT_EQ(NomImageNiveauCumul(0), "");
  EXPECT_EQ(NomImageNiveauCumul(11), "");
  EXPECT_EQ(NomImageNiveauCumul(10), "CumulSans");
  std::vector<std::pair<std::string, int>> LImages = {{CImagePaletteDesCouleurs, 16}, {CImageSigma, 16}, {CImageSigmaInactif, 16}};
  for (int32_t LNiveau = 1; LNiveau <= 10; ++LNiveau)
    LImages.emplace_back(NomImageNiveauCumul(LNiveau), 16 * CEtatsImageNiveau);
  // Three plain images come first in the list, so level n sits at index n + 2: index 3 is level 1
  // and index 11 is level 9.
  EXPECT_EQ(LImages[3].first, "DeployerPourListe1");
  EXPECT_EQ(LImages[11].first, "DeployerPourListe9");
  for (const auto& [LNom, LLargeur] : LImages) {
    std::unique_ptr<TVnPngImage> LImage = ChargerPngRessource(LNom);
    // Stops the test on a missing resource, because the next lines read through the pointer.
    ASSERT_NE(LImage, nullptr) << LNom;
    EXPECT_EQ(LImage->Width(), LLargeur) << LNom;
    EXPECT_EQ(LImage->Height(), 16) << LNom;
    EXPECT_TRUE(LImage->AvecAlpha()) << LNom;
  }
}
}  // namespace
