/*
 * Pins the skin's colours, palettes and font settings to literal values, mostly through tables of
 * cases run in a loop. Colours are written 0xBBGGRR, so 0x0000FF is red. The theme is switched
 * through a TThemeEssai object, and the colour functions are called again after the switch to
 * compare their dark answers. System colours and the font level outlive a single call, so the
 * tests that change them put them back before ending.
 */
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"

namespace
{
TEST(CouleursSkin, JeuxIntegres)
{
  // The shades run from light to dark: Claire, Moyen, Foncee, Sombre, then the name, which is
  // empty for most sets. The order of the sets counts too, since they are compared by index.
  const TJeuxCouleurs Attendus[] = {
    {0xC7C7C7, 0xB3B3B3, 0x737373, 0x555555, "GRIS"}, {0xE2E2E2, 0xDCDBD9, 0x776E6B, 0x4B4B4B, "NEUTRE"},
    {0xDBD5ED, 0xCDC2F8, 0x5F33B9, 0x421C91, ""},     {0xD9D7F1, 0xB9B5FF, 0x443BC2, 0x282097, ""},
    {0xCCD7EE, 0x9DB9FA, 0x2257D0, 0x1140AC, ""},     {0xBDDBF1, 0x80CAFF, 0x0084E1, 0x0361B9, ""},
    {0xE3D7EA, 0xD8C1E4, 0x7F449D, 0x4E176B, ""},     {0xEEDFE9, 0xF7C5DC, 0xA35588, 0x88326A, ""},
    {0xEDD9DC, 0xF6BAC8, 0xB15C70, 0x8C3549, ""},     {0xF2E5DA, 0xF9D6B5, 0xB57332, 0x884B11, ""},
    {0xF2E5DA, 0xF0E0AA, 0xA68102, 0x795F04, ""},     {0xE9E9D4, 0xDCDE9E, 0x868715, 0x656609, ""},
    {0xDAE9D1, 0xC6E5A1, 0x6A9B0A, 0x547C05, ""},     {0xC8E4DB, 0x93E8CD, 0x009A69, 0x047A54, ""},
    {0xDDDAE4, 0xC2BECC, 0x797387, 0x60596F, ""},     {0xCDDCE2, 0x95CBDE, 0x337A93, 0x21637A, ""},
    {0x279FD3, 0x338EB5, 0x0D5C7A, 0x0D5C7A, ""},
  };
  std::vector<TJeuxCouleurs> LJeux = ListeJeuxCouleurs();
  // Stops the test on a different size, because the loop below uses the same index in both arrays
  // and could read past the end of Attendus.
  ASSERT_EQ(LJeux.size(), std::size(Attendus));
  for (size_t i = 0; i < LJeux.size(); ++i)
    EXPECT_EQ(LJeux[i], Attendus[i]) << "jeu " << i + 1;

  // A new array each time: a caller may change its copy.
  LJeux[1].Nom = "change";
  EXPECT_EQ(ListeJeuxCouleurs()[1].Nom, "NEUTRE");

  const TJeuxCouleurs& LNeutre = Attendus[1];
  EXPECT_EQ(LNeutre.GetCouleur(fcClaire), 0xE2E2E2);
  EXPECT_EQ(LNeutre.GetCouleur(fcMoyen), 0xDCDBD9);
  EXPECT_EQ(LNeutre.GetCouleur(fcFoncee), 0x776E6B);

  // The neutral set takes its four shades from this palette: G3, G4, G7 and G8. A change to one of
  // these greys therefore concerns the table above as well.
  const TColor Gris[] = {0xF8F8F8, 0xF6F6F6, 0xEDEDED, 0xE2E2E2, 0xDCDBD9, 0xC5C5C5, 0x949494, 0x776E6B, 0x4B4B4B};
  for (size_t i = 0; i < std::size(Gris); ++i)
    EXPECT_EQ(PaletteGris[i], Gris[i]) << "G" << i;
}

TEST(CouleursSkin, ResolutionDesCouleursSysteme)
{
  EXPECT_EQ(ResoudreCouleurSysteme(clWindowText), GetSysColor(COLOR_WINDOWTEXT));
  // Changing the colour after a first lookup shows that the new value is picked up at the next
  // call.
  DefinirCouleurSysteme(COLOR_WINDOWTEXT, 0x202020);
  EXPECT_EQ(ResoudreCouleurSysteme(clWindowText), 0x202020);
  // The override would otherwise stay in force for the tests that follow.
  ReinitialiserCouleursSysteme();
  // A plain colour, and clNone below, are not system colours and come back unchanged.
  EXPECT_EQ(ResoudreCouleurSysteme(0x123456), 0x123456);
  EXPECT_EQ(ResoudreCouleurSysteme(clNone), clNone);
}

TEST(CouleursSkin, CouleursClairesEtSombres)
{
  struct TCas
  {
    const char* Nom;
    // The lambdas capture nothing, so they convert to this pointer type. They give functions with
    // and without a parameter one common signature.
    TColor (*Couleur)();
    TColor Clair;
    TColor Sombre;
  };
  // Some entries expect a symbolic colour such as clWindowText: the function returns it as it is,
  // without resolving it to the desktop's value. Focus, selected text and menu background are the
  // same in both themes.
  const TCas Cas[] = {
    {"fond panneau", [] { return CouleurFondPanneau(); }, 0xF8F8F8, clBlack},
    {"fond saisie inactive", [] { return CouleurFondSaisie(true); }, 0xEDEDED, 0x776E6B},
    {"fond saisie active", [] { return CouleurFondSaisie(false); }, clWhite, clBlack},
    {"police active", [] { return CouleurPolice(true); }, clWindowText, clWhite},
    {"police inactive", [] { return CouleurPolice(false); }, 0x776E6B, 0x808080},
    {"picto actif", [] { return CouleurPicto(true); }, 0x4B4B4B, clWhite},
    {"picto inactif", [] { return CouleurPicto(false); }, 0xC5C5C5, 0x776E6B},
    {"accent", [] { return CouleurAccent(); }, 0xD25214, 0xEF8958},
    {"cadre saisie", [] { return CouleurCadreSaisie(); }, 0x776E6B, 0xF6F6F6},
    {"séparateur", [] { return CouleurSeparateur(); }, 0xC5C5C5, clWhite},
    {"texte noir", [] { return CouleurTexteNoir(); }, clBlack, clWhite},
    {"fond blanc", [] { return CouleurFondBlanc(); }, clWhite, clBlack},
    {"fond message", [] { return CouleurFondMessage(); }, clWhite, 0x776E6B},
    {"fond gris", [] { return CouleurFondGris(); }, 0xE2E2E2, 0x4B4B4B},
    {"focus", [] { return CouleurFocus(); }, 0xE47501, 0xE47501},
    {"texte sélection", [] { return CouleurTexteSelection(); }, clHighlightText, clHighlightText},
    {"fond menu", [] { return CouleurFondMenu(); }, 0xF9F9F9, 0xF9F9F9},
  };
  TThemeEssai LTheme;
  EXPECT_FALSE(ModeSombreActif());
  for (const TCas& C : Cas)
    EXPECT_EQ(C.Couleur(), C.Clair) << C.Nom;
  // Read at every call: switching the option changes every answer at once.
  LTheme.Sombre(true);
  EXPECT_TRUE(ModeSombreActif());
  for (const TCas& C : Cas)
    EXPECT_EQ(C.Couleur(), C.Sombre) << C.Nom;
}

TEST(CouleursSkin, SansLecteurDOptionLeThemeEstClair)
{
  // Registers a null reader for the life of the object, so there is no option to ask and the light
  // colours must be the answer.
  TInscriptionService<ILecteurModeSombre> LAucun(nullptr);
  EXPECT_FALSE(ModeSombreActif());
  EXPECT_EQ(CouleurFondPanneau(), 0xF8F8F8);
}

TEST(CouleursSkin, PaletteDesPictogrammes)
{
  struct TCas
  {
    const char* Nom;
    // These functions share one signature, so their addresses are stored directly. The argument
    // asks for the pale shade.
    TColor (*Couleur)(bool);
    TColor Normale;
    TColor Pale;
  };
  const TCas Cas[] = {
    {"orange", &CouleurOrange, 0x00A5FF, 0x507FFF},        {"rouge", &CouleurRouge, 0x1E00DC, 0x918BF5},
    {"verte", &CouleurVerte, 0x008000, 0xC0DCC0},          {"bleue", &CouleurBleue, 0xFF0000, 0xFACE87},
    {"bleu clair", &CouleurBleuClair, 0xD5780E, 0xE6D8AD}, {"grise", &CouleurGrise, 0x776E6B, 0xDCDBD9},
  };
  TThemeEssai LTheme;
  for (const TCas& C : Cas) {
    EXPECT_EQ(C.Couleur(false), C.Normale) << C.Nom;
    EXPECT_EQ(C.Couleur(true), C.Pale) << C.Nom;
  }
  LTheme.Sombre(true);
  for (const TCas& C : Cas) {
    // In the dark theme the argument no longer matters: the pale shade comes back even when the
    // normal one is requested.
    EXPECT_EQ(C.Couleur(false), C.Pale) << C.Nom;
    EXPECT_EQ(C.Couleur(true), C.Pale) << C.Nom;
  }
}

TEST(CouleursSkin, CouleurSelonEtat)
{
  // These are markers rather than real colours: nine distinct values, so that the result tells
  // which member was chosen.
  const TypeCouleursSelonEtat LCouleurs{10, 11, 12, 13, 14, 15, 16, 17, 18};
  // Builds the state mask from bit numbers, for example {4, 1} gives BitEtatCouleur(4) |
  // BitEtatCouleur(1).
  auto Bits = [](std::initializer_list<int> ABits) {
    uint8_t LRes = 0;
    for (int b : ABits)
      LRes |= BitEtatCouleur(b);
    return LRes;
  };
  struct TCas
  {
    uint8_t Etats;
    TColor Attendue;
  };
  // The rows spell out the priority. Bit 5 wins over the other bits and gives 18. Next, bit 4
  // chooses between two groups, 10 to 13 when set and 14 to 17 when not. Within a group bit 2 is
  // looked at first, then 3, then 1, then none: {4, 3, 1} skips 10 for want of bit 2 and gives 11.
  const TCas Cas[] = {
    {Bits({5, 4}), 18},
    {Bits({5}), 18},
    {Bits({5, 1, 2, 3}), 18},
    {Bits({4, 2, 3, 1}), 10},
    {Bits({4, 3, 1}), 11},
    {Bits({4, 1}), 12},
    {Bits({4}), 13},
    {Bits({2, 3, 1}), 14},
    {Bits({3, 1}), 15},
    {Bits({1}), 16},
    {0, 17},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(CouleurSelonEtat(C.Etats, LCouleurs), C.Attendue) << "états 0x" << std::hex << int(C.Etats);
}

TEST(CouleursSkin, DescriptionCouleur)
{
  struct TCas
  {
    TColor Couleur;
    const char* Attendue;
  };
  // The text is the value on eight hexadecimal digits, then the set in brackets and the shade.
  // JCNEUTRE in capitals comes from the colour sets, JCNeutre from the grey palette. 0x776E6B
  // belongs to both and is described by the set.
  const TCas Cas[] = {
    {0xDCDBD9, "$00DCDBD9 [JCNEUTRE] Moyen"},  // the sets come before the greys
    {0xF8F8F8, "$00F8F8F8 [JCNeutre] Light"},
    {0xF6F6F6, "$00F6F6F6 [JCNeutre] Legere"},
    {0xEDEDED, "$00EDEDED [JCNeutre] Legere2"},
    {0xC5C5C5, "$00C5C5C5 [JCNeutre] Moyen2"},
    {0x776E6B, "$00776E6B [JCNEUTRE] Fonce"},
    {0x555555, "$00555555 [JCGRIS] Sombre"},
    {0xC7C7C7, "$00C7C7C7 [JCGRIS] Claire"},
    {0x0D5C7A, "$000D5C7A [JC] Fonce"},  // the dark set's darkest repeats its dark shade
    {0x949494, "$00949494 "},  // G6 is not named
    {clRed, "clRed "},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(DescriptionCouleur(C.Couleur), C.Attendue);
}

TEST(CouleursSkin, TaillesEtNiveauxDePolice)
{
  struct TCas
  {
    uint8_t Niveau;
    TypeFontName Genre;
    int Taille;
  };
  // The size is a base plus the level: 8 for the default and fixed-width fonts, 7 for the small
  // one, so level 2 in fixed width gives 10. Level 9 gives 11, the same as level 3.
  const TCas Cas[] = {{0, fontDefault, 8},    {3, fontDefault, 11},    {0, fontSmall, 7},   {3, fontSmall, 10},
                      {1, fontChasseFixe, 9}, {2, fontChasseFixe, 10}, {9, fontDefault, 11}};
  for (const TCas& C : Cas) {
    EXPECT_EQ(TaillePolice(C.Niveau, C.Genre), C.Taille) << int(C.Niveau) << " " << int(C.Genre);
    // Level 9 cannot make the round trip, as its size of 11 leads back to level 3.
    if (C.Niveau <= 3) {
      EXPECT_EQ(NiveauSelonTaillePolice(C.Taille, C.Genre), C.Niveau);
    }
  }
  EXPECT_EQ(NiveauSelonTaillePolice(12, fontDefault), 0);  // no level gives 12
  // 7 is a size of the small font, but for the default font, which starts at 8, it matches no
  // level and falls back to 0.
  EXPECT_EQ(NiveauSelonTaillePolice(7, fontDefault), 0);
}

TEST(CouleursSkin, InitialisationDesPolices)
{
  TThemeEssai LTheme;
  TFont LPolice;
  // Italic is set beforehand to show that the default initialisation clears the existing style.
  LPolice.SetStyle({fsItalic});
  InitialiserPoliceParDefaut(&LPolice);
  EXPECT_EQ(LPolice.GetName(), "Arial");
  EXPECT_EQ(LPolice.GetSize(), 8);
  EXPECT_TRUE(LPolice.GetStyle().EstVide());
  EXPECT_EQ(LPolice.GetColor(), clWindowText);

  InitialiserPoliceGras(&LPolice, clRed);
  EXPECT_EQ(LPolice.GetStyle(), TFontStyles{fsBold});
  EXPECT_EQ(LPolice.GetSize(), 8);
  EXPECT_EQ(LPolice.GetColor(), clRed);

  InitialiserPoliceMoyenne(&LPolice);
  EXPECT_EQ(LPolice.GetSize(), 9);
  EXPECT_EQ(LPolice.GetColor(), clWindowText);

  // The level is kept outside the font and read by the next call: 8 + 2 = 10.
  SetNiveauTaillePolice(2);
  EXPECT_EQ(GetNiveauTaillePolice(), 2);
  InitialiserPoliceSelonNiveau(&LPolice);
  EXPECT_EQ(LPolice.GetSize(), 10);
  // Puts the shared level back to 0, so that later checks start from the usual sizes.
  SetNiveauTaillePolice(0);

  InitialiserPolice(&LPolice, {fsUnderline}, 12, clBlue);
  EXPECT_EQ(LPolice.GetSize(), 12);
  EXPECT_EQ(LPolice.GetStyle(), TFontStyles{fsUnderline});
  EXPECT_EQ(LPolice.GetColor(), clBlue);

  // The window-text colour means the skin's text colour, which is white in the dark theme.
  LTheme.Sombre(true);
  InitialiserPoliceGras(&LPolice, clWindowText);
  EXPECT_EQ(LPolice.GetColor(), clWhite);
  InitialiserPoliceParDefaut(&LPolice);
  EXPECT_EQ(LPolice.GetColor(), clWhite);

  // A null font must be accepted by these five functions; the calls pass simply by returning.
  InitialiserPolice(nullptr, {}, 8, clRed);
  InitialiserPoliceParDefaut(nullptr);
  InitialiserPoliceGras(nullptr, clRed);
  InitialiserPoliceMoyenne(nullptr);
  InitialiserPoliceSelonNiveau(nullptr);
}
}  // namespace
