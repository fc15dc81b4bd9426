/*
 * Table-driven checks on the functions that resize, edit and reorder an array of grid sizes, then
 * on the lookups over a cell selection and on the hint structure. In the array, element 0 holds
 * the count and the items start at index 1; an empty array stands for a count of zero. The array
 * tests change a local copy and compare the whole of it, count included. Refusals are expected as
 * EInvalidListOperation with the array left as it was.
 */
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

#include <gtest/gtest.h>

namespace
{
TEST(DimensionsGrille, AjusterDonneLeNombreVouluSansToucherAuxTaillesGardees)
{
  struct TCas
  {
    TTableauDimensions Avant;
    int32_t Nombre, Defaut;
    TTableauDimensions Apres;
  };
  // Growing {2, 10, 20} to 4 with default 7 gives {4, 10, 20, 7, 7}: kept sizes stay and only the
  // new places take the default. A count of 0 gives an empty array, not {0}.
  const TCas LCas[] = {
    {{}, 5, 64, {5, 64, 64, 64, 64, 64}}, {{5, 10, 20, 30, 40, 50}, 3, 64, {3, 10, 20, 30}},
    {{5, 10, 20, 30, 40, 50}, 0, 64, {}}, {{2, 10, 20}, 4, 7, {4, 10, 20, 7, 7}},
    {{2, 10, 20}, 2, 7, {2, 10, 20}},     {{}, 0, 64, {}},
  };
  for (const TCas& c : LCas) {
    TTableauDimensions LTableau = c.Avant;
    AjusterDimensions(LTableau, c.Nombre, c.Defaut);
    EXPECT_EQ(LTableau, c.Apres) << c.Nombre;
  }
}

TEST(DimensionsGrille, ModifierAjouteOuRetireEnFinEtDonneLeDefautDepuisLaPosition)
{
  struct TCas
  {
    TTableauDimensions Avant;
    int32_t Position, Delta, Defaut;
    TTableauDimensions Apres;
  };
  // Position counts the items kept ahead of the change, so it runs from 0 to the count. A negative
  // delta drops items from the end: with -1, {2, 10, 20} becomes {1, 10}. A zero delta leaves the
  // sizes alone even at position 0, where a real change would give them all the default.
  const TCas LCas[] = {
    {{2, 10, 20}, 2, 2, 5, {4, 10, 20, 5, 5}},
    {{2, 10, 20}, 2, -1, 5, {1, 10}},
    {{2, 10, 20}, 2, -2, 5, {}},
    {{2, 10, 20}, 0, 0, 5, {2, 10, 20}},
    // From a position below the count, the items from there on take the default too.
    {{3, 10, 20, 30}, 1, 1, 5, {4, 10, 5, 5, 5}},
    {{}, 0, 3, 9, {3, 9, 9, 9}},
  };
  for (const TCas& c : LCas) {
    TTableauDimensions LTableau = c.Avant;
    ModifierDimensions(LTableau, c.Position, c.Delta, c.Defaut);
    EXPECT_EQ(LTableau, c.Apres) << c.Position << " " << c.Delta;
  }
}

TEST(DimensionsGrille, LesRefusLaissentLeTableauIntact)
{
  struct TCas
  {
    TTableauDimensions Avant;
    int32_t Position, Delta;
    const char* Message;
  };
  // With a count of 2, position 3 is already out of range, while position 2, just after the last
  // item, is accepted. Adding NombreMaxDimensions - 1 to 2 items asks for one more than the
  // maximum.
  const TCas LCas[] = {
    {{2, 10, 20}, -1, 1, "Index de grille hors limites"},
    {{2, 10, 20}, 3, 1, "Index de grille hors limites"},
    {{}, 1, 1, "Index de grille hors limites"},
    {{2, 10, 20}, 2, -3, "Trop de lignes ou colonnes supprimées"},
    {{}, 0, -1, "Trop de lignes ou colonnes supprimées"},
    {{2, 10, 20}, 2, NombreMaxDimensions - 1, "Grille trop grande pour l'opération"},
    // A delta near the 32-bit bound does not wrap round to an acceptable count.
    {{2, 10, 20}, 2, INT32_MAX, "Grille trop grande pour l'opération"},
  };
  for (const TCas& c : LCas) {
    TTableauDimensions LTableau = c.Avant;
    try {
      // A call that returns reaches ADD_FAILURE. An exception of another type is not caught here
      // and fails the test by itself.
      ModifierDimensions(LTableau, c.Position, c.Delta, 64);
      ADD_FAILURE() << "accepté : " << c.Position << " " << c.Delta;
    } catch (const EInvalidListOperation& E) {
      EXPECT_EQ(E.Message, c.Message);
    }
    // Compared after the catch, so a refusal that came after a partial write would show.
    EXPECT_EQ(LTableau, c.Avant);
  }
  TTableauDimensions LTableau{5, 10, 20, 30, 40, 50};
  EXPECT_THROW(AjusterDimensions(LTableau, -1, 0), EInvalidListOperation);
  EXPECT_EQ(LTableau, (TTableauDimensions{5, 10, 20, 30, 40, 50}));
}

TEST(DimensionsGrille, DeplacerDecaleLesElementsEntreLesDeuxPlaces)
{
  struct TCas
  {
    int32_t De, Vers;
    TTableauDimensions Apres;
  };
  // Places are counted from 1, since index 0 is the count. Moving 2 to 4 takes out 20, slides 30
  // and 40 one place left and puts 20 last.
  const TCas LCas[] = {
    {2, 4, {4, 10, 30, 40, 20}}, {4, 2, {4, 10, 40, 20, 30}}, {1, 4, {4, 20, 30, 40, 10}},
    {4, 1, {4, 40, 10, 20, 30}}, {3, 3, {4, 10, 20, 30, 40}},
  };
  for (const TCas& c : LCas) {
    TTableauDimensions LTableau{4, 10, 20, 30, 40};
    DeplacerDimension(LTableau, c.De, c.Vers);
    EXPECT_EQ(LTableau, c.Apres) << c.De << " -> " << c.Vers;
  }
  // An empty array accepts the move and does nothing, although places 2 and 4 do not exist in it.
  TTableauDimensions LVide;
  DeplacerDimension(LVide, 2, 4);
  EXPECT_TRUE(LVide.empty());
  // The count and the places past the last item are refused, the array untouched.
  for (auto [LDe, LVers] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{5, 1}, std::pair{1, 5}}) {
    TTableauDimensions LTableau{4, 10, 20, 30, 40};
    EXPECT_THROW(DeplacerDimension(LTableau, LDe, LVers), EInvalidListOperation);
    EXPECT_EQ(LTableau, (TTableauDimensions{4, 10, 20, 30, 40}));
  }
}

TEST(DimensionsGrille, LesCoordonneesDUneSelectionDeCellules)
{
  const std::vector<TListCoord> LSelection{TListCoord::Create(1, 3), TListCoord::Create(2, 5), TListCoord::Create(4, 3)};
  struct TCas
  {
    int32_t Ligne;
    bool Attendu;
  };
  // Only the Y of the selected cells counts: 4 occurs in the selection as an X, so row 4 is not
  // found.
  for (const TCas& c : {TCas{3, true}, TCas{5, true}, TCas{4, false}, TCas{-1, false}})
    EXPECT_EQ(LigneDansCoordonnees(LSelection, c.Ligne), c.Attendu) << c.Ligne;
  struct TCasCellule
  {
    TListCoord Cellule;
    bool Attendu;
  };
  // Both coordinates must match in the same cell. (5, 2) is (2, 5) reversed, and (1, 5) joins the
  // X of one selected cell to the Y of another.
  for (const TCasCellule& c : {TCasCellule{TListCoord::Create(2, 5), true}, TCasCellule{TListCoord::Create(5, 2), false},
                               TCasCellule{TListCoord::Create(1, 5), false}, TCasCellule{TListCoord::Create(4, 3), true}})
    EXPECT_EQ(CelluleDansCoordonnees(LSelection, c.Cellule), c.Attendu) << c.Cellule.X << "," << c.Cellule.Y;
  EXPECT_FALSE(CelluleDansCoordonnees({}, TListCoord::Create(0, 0)));
  EXPECT_FALSE(LigneDansCoordonnees({}, 0));
}

TEST(DimensionsGrille, UneZoneDeBulleRepartDeRien)
{
  TVarneListe::TypeDrawHint LHint = TVarneListe::TypeDrawHint::CreateHint("Absent", Rect(1, 2, 3, 4), true);
  EXPECT_EQ(LHint.FTexte, "Absent");
  EXPECT_EQ(LHint.FRect, Rect(1, 2, 3, 4));
  EXPECT_TRUE(LHint.FPicto);
  // Assigned over the first hint, so a text or flag surviving from it would show.
  LHint = TVarneListe::TypeDrawHint::CreateHint("", TRect{}, false);
  EXPECT_TRUE(LHint.FTexte.empty());
  EXPECT_FALSE(LHint.FPicto);
}
}  // namespace
