/*
 * Exercises the rules that decide where a cell edit goes next and where a drag lands, without any
 * window. The static functions of TGrilleEdition take plain numbers and predicates, so each rule
 * is checked alone: the step a key gives, the search for the next row or column, the entry
 * rectangle and the order of a split cell's parts. Two later tests keep one object and change its
 * state call by call, so their lines depend on their order. Throughout, -1 stands for "none", both
 * as a search result and as a cell coordinate.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/GrilleEdition.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"

TEST(GrilleEditionRegles, ChaqueToucheDeValidationAvanceDUnPasEtUneSequenceDeCreationNeVaQuEnAvant)
{
  struct TCas
  {
    TypeToucheDeValidation Touche;
    TListCoord Pas, PasCreation;
  };
  // Coordinates read {column, row}. Return goes down one row in normal entry, {0, 1}, but one
  // column to the right while creating, {1, 0}. Forward Tab gives {1, 0} in both, and every other
  // key gives {0, 0} while creating, so the edit stays where it is.
  const TCas LCas[] = {
    {tvRetour, {0, 1}, {1, 0}},          {tvFlecheBas, {0, 1}, {0, 0}},     {tvPageBas, {0, 1}, {0, 0}},
    {tvTabulationAvant, {1, 0}, {1, 0}}, {tvFin, {1, 0}, {0, 0}},           {tvFlecheDroite, {1, 0}, {0, 0}},
    {tvFlecheHaut, {0, -1}, {0, 0}},     {tvPageHaut, {0, -1}, {0, 0}},     {tvTabulationArriere, {-1, 0}, {0, 0}},
    {tvDebut, {-1, 0}, {0, 0}},          {tvFlecheGauche, {-1, 0}, {0, 0}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Touche));
    EXPECT_EQ(TGrilleEdition::Pas(c.Touche, false), c.Pas);
    EXPECT_EQ(TGrilleEdition::Pas(c.Touche, true), c.PasCreation);
  }
}

TEST(GrilleEditionRegles, LaLigneEtLaColonneSuivantesSautentCeQuiNeComptePas)
{
  // Rows 1..9, row 4 and 5 hidden.
  const auto Visible = [](int32_t r) { return r != 4 && r != 5; };
  EXPECT_EQ(TGrilleEdition::LigneApres(3, 1, 1, 9, Visible), 6);
  // The step counts visible rows: two steps from 3 pass 4 and 5 and land on 6, then 7. A plain
  // addition would give 5, which is hidden.
  EXPECT_EQ(TGrilleEdition::LigneApres(3, 2, 1, 9, Visible), 7);
  EXPECT_EQ(TGrilleEdition::LigneApres(6, -1, 1, 9, Visible), 3);
  EXPECT_EQ(TGrilleEdition::LigneApres(9, 1, 1, 9, Visible), -1);
  EXPECT_EQ(TGrilleEdition::LigneApres(2, -1, 1, 9, Visible), 1);
  EXPECT_EQ(TGrilleEdition::LigneApres(1, -1, 1, 9, Visible), -1);
  // Columns 0..5, only 1 and 4 editable.
  const auto Editable = [](int32_t c) { return c == 1 || c == 4; };
  EXPECT_EQ(TGrilleEdition::ColonneEditableApres(1, 1, 6, Editable), 4);
  EXPECT_EQ(TGrilleEdition::ColonneEditableApres(4, 1, 6, Editable), -1);
  EXPECT_EQ(TGrilleEdition::ColonneEditableApres(4, -1, 6, Editable), 1);
  EXPECT_EQ(TGrilleEdition::ColonneEditableApres(1, -1, 6, Editable), -1);
  // The third argument is a column count, not a last index: with 4, the search covers columns 0 to
  // 3 and column 4 is out of reach although the predicate accepts it.
  EXPECT_EQ(TGrilleEdition::ColonneEditableApres(1, 1, 4, Editable), -1);
}

TEST(GrilleEditionRegles, UneSaisieDUneLigneTientDansLaCelluleAvecSesMarges)
{
  const TRect LCellule{10, 20, 110, 60};
  EXPECT_EQ(TGrilleEdition::RectangleSaisie(LCellule, 0, 16), LCellule);
  // Margins of 4 move the left, top and right edges in; the bottom comes from the entry height
  // instead, 24 + 16 = 40, and not from the cell's bottom of 60.
  EXPECT_EQ(TGrilleEdition::RectangleSaisie(LCellule, 4, 16), (TRect{14, 24, 106, 40}));
  // Too low for both margins: the entry is centred.
  EXPECT_EQ(TGrilleEdition::RectangleSaisie(TRect{0, 0, 50, 20}, 4, 16), (TRect{4, 2, 46, 18}));
}

TEST(GrilleEditionRegles, LesElementsDUneCelluleScindeeSontEditesEnProfondeurDAbord)
{
  TypeInfosCell LCellule;
  LCellule.CustomIdEditionSplitted = 0;
  LCellule.FSplittedCells.resize(2);
  LCellule.FSplittedCells[0].CustomIdEditionSplitted = 1;
  LCellule.FSplittedCells[1].CustomIdEditionSplitted = 2;
  // The test marks this part as split itself, which goes with its own nested list; part 3 below
  // must then be found.
  LCellule.FSplittedCells[1].FDrawCell = dwSplittedCell;
  LCellule.FSplittedCells[1].FSplittedCells.resize(1);
  LCellule.FSplittedCells[1].FSplittedCells[0].CustomIdEditionSplitted = 3;
  std::vector<int32_t> LIds;
  for (const TypeInfosCell* E : TGrilleEdition::ElementsScindes(LCellule))
    LIds.push_back(E->CustomIdEditionSplitted);
  // A part that is split comes after its own parts, and the cell itself comes last: 1, then 3
  // before its parent 2, then 0.
  EXPECT_EQ(LIds, (std::vector<int32_t>{1, 3, 2, 0}));
}

TEST(GrilleEditionCadre, LeCadreSuitLElementEditeEtSOublie)
{
  TGrilleEdition E;
  EXPECT_EQ(E.Cellule(), (TListCoord{-1, -1}));
  E.Encadrer({2, 3}, TRect{0, 0, 10, 10}, TRect{100, 100, 110, 110});
  // Following replaces both rectangles, on the grid and on the screen, and leaves the edited cell
  // as Encadrer set it.
  E.Suivre(TRect{0, 0, 5, 10}, TRect{100, 100, 105, 110});
  EXPECT_EQ(E.Cellule(), (TListCoord{2, 3}));
  EXPECT_EQ(E.Rect(), (TRect{0, 0, 5, 10}));
  EXPECT_EQ(E.RectEcran(), (TRect{100, 100, 105, 110}));
  E.Oublier();
  EXPECT_EQ(E.Cellule(), (TListCoord{-1, -1}));
  EXPECT_TRUE(E.Rect().IsEmpty());
}

TEST(GrilleGlisserDestination, UnPointHorsDesCellulesDefilablesVaALaPremiereOuALaDerniere)
{
  TListKltDrawInfo LAxes;
  LAxes.FixedBoundaryX = 20;
  LAxes.FixedBoundaryY = 18;
  LAxes.ListBoundaryX = 300;
  LAxes.ListBoundaryY = 200;
  const TListCoord LDerniere{6, 12};
  struct TCas
  {
    const char* Nom;
    TListCoord Cellule;
    TPoint Point;
    TListCoord Destination;
  };
  // Each axis is settled on its own. In the last case X = 100 lies between 20 and 300 but the
  // column is -1, so it becomes the first scrollable one, 1, while row 4 is valid and stays.
  const TCas LCas[] = {
    {"dans les cellules", {3, 5}, {100, 100}, {3, 5}},
    {"sur les fixes", {0, 0}, {10, 10}, {1, 1}},
    {"à droite et en dessous", {-1, -1}, {350, 250}, {6, 12}},
    {"hors cellule", {-1, 4}, {100, 90}, {1, 4}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TGrilleGlisser::DestinationAuPoint(c.Cellule, c.Point, LAxes, LDerniere, 1, 1), c.Destination);
  }
  // With no scrollable column or row shown, past the end gives the cell as it is.
  EXPECT_EQ(TGrilleGlisser::DestinationAuPoint({4, 4}, {350, 250}, LAxes, {0, 0}, 1, 1), (TListCoord{4, 4}));
}

TEST(GrilleGlisserDestination, SeulUnPassageQuiApporteDuNouveauEstRetenu)
{
  TGrilleGlisser G;
  G.Demarrer({1, 4});
  EXPECT_EQ(G.Origine(), (TListCoord{1, 4}));
  EXPECT_TRUE(G.NouvelleDestination({2, 5}, dsDragMove));
  // Same cell and same state as the call before: nothing new, so the caller can skip the work.
  EXPECT_FALSE(G.NouvelleDestination({2, 5}, dsDragMove));
  // Entering counts as new even on the cell already held.
  EXPECT_TRUE(G.NouvelleDestination({2, 5}, dsDragEnter));
  G.DefinirPassageDiffere(true);
  // While the deferred flag is set, a repeated move over the same cell is retained too.
  EXPECT_TRUE(G.NouvelleDestination({2, 5}, dsDragMove));
  G.DefinirPassageDiffere(false);
  EXPECT_TRUE(G.NouvelleDestination({2, 6}, dsDragMove));
  EXPECT_EQ(G.Destination(), (TListCoord{2, 6}));
  G.Reinitialiser();
  EXPECT_EQ(G.Destination(), (TListCoord{-1, -1}));
  EXPECT_EQ(G.Origine(), (TListCoord{-1, -1}));
}
