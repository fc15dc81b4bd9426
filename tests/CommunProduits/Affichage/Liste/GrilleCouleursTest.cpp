// The grid's colours without a window: from a colour set of three distinct colours.

#include <gtest/gtest.h>

#include <iterator>

#include "CommunProduits/Affichage/Liste/Grille/CouleursGrille.h"

namespace
{
// The four values differ from one another, so an expected colour in the tests below points to a
// single field of the set.
TJeuxCouleurs Jeu()
{
  TJeuxCouleurs j;
  j.CouleurFoncee = 0x102030;
  j.CouleurMoyen = 0x405060;
  j.CouleurClaire = 0x708090;
  j.CouleurSombre = 0x0A0B0C;
  return j;
}

class GrilleCouleurs : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The second argument false selects the light theme. The selection colour is given separately
    // and matches no field of Jeu().
    C.Appliquer(Jeu(), false, 0xFAFAFA);
    C.DefinirSelectionCourante(0x00FF00);
  }
  TCouleursGrille C;
};
}  // namespace

TEST_F(GrilleCouleurs, UnEtatPrendLaSelectionPuisLaDesactivationPuisSonAlternanceEnPlusSombreSiNonEditable)
{
  const auto& e = C.Etats();
  struct Cas
  {
    TListKltDrawState Etats;
    TColor Attendue;
  };
  // Rows that combine flags fix the precedence: selection beats deactivation, which beats
  // alternation, and alternation beats gdFixed, so {gdAlternate2, gdFixed} gives e[5] and not
  // e[6]. Entries 0 to 3 repeat the order of 4 to 7 (first alternate, second alternate, fixed,
  // plain) for cells that are not editable.
  const Cas LCas[] = {
    {{gdSelected, gdDeactivate, gdAlternate1}, 0x00FF00},
    {{gdDeactivate, gdAlternate1}, e[8]},
    {{gdAlternate1}, e[4]},
    {{gdAlternate2, gdFixed}, e[5]},
    {{gdFixed}, e[6]},
    {{}, e[7]},
    {{gdNotEditable, gdAlternate1}, e[0]},
    {{gdNotEditable, gdAlternate2}, e[1]},
    {{gdNotEditable, gdFixed}, e[2]},
    {{gdNotEditable}, e[3]},
  };
  for (size_t i = 0; i < std::size(LCas); ++i)
    EXPECT_EQ(C.CouleurEtat(LCas[i].Etats), LCas[i].Attendue) << "cas " << i;
}

TEST_F(GrilleCouleurs, UnTotalSuitSonStyleEtSonAlternance)
{
  const TJeuxCouleurs j = Jeu();
  struct Cas
  {
    TypeTotalStyle Style;
    TListKltDrawState Etat;
    TColor Fond, Texte;
  };
  // A dark total ignores alternation, while the other two styles change background on
  // gdAlternate2. Only the dark style takes white text.
  const Cas LCas[] = {
    {tsDarkTotal, {}, j.CouleurFoncee, clWhite},
    {tsDarkTotal, {gdAlternate2}, j.CouleurFoncee, clWhite},
    {tsLightTotal, {gdAlternate1}, j.CouleurClaire, clBlack},
    {tsLightTotal, {gdAlternate2}, PaletteGris[2], clBlack},
    {tsAverage, {}, j.CouleurMoyen, clBlack},
    {tsAverage, {gdAlternate2}, j.CouleurClaire, clBlack},
  };
  for (size_t i = 0; i < std::size(LCas); ++i) {
    TColor LFond = 0, LTexte = 0;
    C.CouleursTotal(LCas[i].Etat, LCas[i].Style, LFond, LTexte);
    EXPECT_EQ(LFond, LCas[i].Fond) << "cas " << i;
    EXPECT_EQ(LTexte, LCas[i].Texte) << "cas " << i;
  }
}

TEST_F(GrilleCouleurs, LesNiveauxDeGroupePartagentLaCouleurLaPlusProfonde)
{
  const TJeuxCouleurs j = Jeu();
  struct Cas
  {
    int32_t Niveau, Nombre;
    TColor Attendue;
  };
  // A level beyond the number of colours keeps the last one: with 5 levels there are four colours,
  // so levels 4 and 5 both give PaletteGris[2]; with 7 levels there are five, so level 7 gives the
  // same as level 5. Level 0 is coloured like level 1.
  const Cas LCas[] = {
    // Two levels or fewer: one colour.
    {1, 2, j.CouleurClaire},
    {2, 1, j.CouleurClaire},
    // Three to five: four colours from the middle one.
    {1, 3, j.CouleurMoyen},
    {2, 4, j.CouleurClaire},
    {4, 5, PaletteGris[2]},
    {5, 5, PaletteGris[2]},
    // Six or more: five colours from the dark one.
    {1, 6, j.CouleurFoncee},
    {5, 7, PaletteGris[2]},
    {7, 7, PaletteGris[2]},
    {0, 6, j.CouleurFoncee},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(C.CouleurNiveauCumul(c.Niveau, c.Nombre), c.Attendue) << c.Niveau << " sur " << c.Nombre;
}

TEST_F(GrilleCouleurs, LeThemeSombreChangeLesFondsDuFondDeGrilleEtDesCellulesOmbrees)
{
  EXPECT_EQ(C.Palette()[35], TColor{0xFAFAFA});
  EXPECT_EQ(C.FondOmbre(), PaletteGris[2]);
  EXPECT_EQ(C.TexteOmbre(), PaletteGris[7]);
  EXPECT_EQ(C.Etats(), CouleursEtatsListe(false));
  // Applied again on the same object with the same background argument: in the dark theme entry 35
  // comes from CouleurSombre instead of that argument, and the shaded background and text swap
  // their two greys.
  C.Appliquer(Jeu(), true, 0xFAFAFA);
  EXPECT_EQ(C.Palette()[35], TColor{0x0A0B0C});
  EXPECT_EQ(C.Palette()[36], TColor{0xFFFFFF});
  EXPECT_EQ(C.FondOmbre(), PaletteGris[7]);
  EXPECT_EQ(C.TexteOmbre(), PaletteGris[2]);
  EXPECT_EQ(C.Etats(), CouleursEtatsListe(true));
  // The selection of the paint under way is the grid's, not the colour set's.
  EXPECT_EQ(C.SelectionCourante(), TColor{0x00FF00});
}
