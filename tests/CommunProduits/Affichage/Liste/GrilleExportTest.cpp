/*
 * Checks what an export covers, how its text is cut and joined, and how nested exports share the
 * grid's axes. The perimeter is computed from a selection into column and row bounds plus a set of
 * retained rows, then asked row by row and cell by cell. An empty set of rows means no
 * restriction, not an empty export. The session test relies on C++ scopes: a session begins at its
 * declaration and ends with its block, so the innermost one ends first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/GrilleExport.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
using TPerimetre = TGrilleExport::TPerimetre;

// A grid of 4 columns, 1 fixed row and 10 rows in all (data rows 1 to 9).
TPerimetre PerimetreDe(bool ASelectionSeule, bool AModeCellule, std::initializer_list<uint32_t> ALignes,
                       std::vector<TListCoord> ACellules = {})
{
  return TGrilleExport::Perimetre(4, 1, 10, ASelectionSeule, AModeCellule, TypeEnsemble<uint32_t>::CreateDepuisTableau(ALignes), ACellules);
}
}  // namespace

TEST(GrilleExportPerimetre, UneSelectionRestreintLesLignesEtEnModeCelluleLesColonnesQuiLaBornent)
{
  struct TCas
  {
    const char* Nom;
    TPerimetre P;
    int32_t ColDebut, ColFin, LigneDebut, LigneFin;
    size_t Lignes;
  };
  // The bounds are the extremes, and the set keeps what lies between them exact: rows 2 and 5 give
  // 2 to 5 with 2 rows, so 3 and 4 are left out. Cells {2, 4}, {1, 7} and {2, 7} give columns 1 to
  // 2 and rows 4 to 7, row 7 counting once. Cells outside the data (column 4 or -1, fixed row 0)
  // are dropped; when none is left, the whole list is taken as for an empty selection.
  const TCas LCas[] = {
    {"toute la liste", PerimetreDe(false, false, {2, 5}), 0, 3, 1, 9, 0},
    {"sélection vide", PerimetreDe(true, false, {}), 0, 3, 1, 9, 0},
    {"lignes", PerimetreDe(true, false, {2, 5}), 0, 3, 2, 5, 2},
    // Data row 10 would be grid row 10, beyond the grid.
    {"ligne hors grille", PerimetreDe(true, false, {3, 10}), 0, 3, 3, 3, 1},
    {"cellules", PerimetreDe(true, true, {}, {{2, 4}, {1, 7}, {2, 7}}), 1, 2, 4, 7, 2},
    {"cellules hors grille", PerimetreDe(true, true, {}, {{4, 3}, {0, 0}, {-1, 5}}), 0, 3, 1, 9, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.P.ColDebut, c.ColDebut);
    EXPECT_EQ(c.P.ColFin, c.ColFin);
    EXPECT_EQ(c.P.LigneDebut, c.LigneDebut);
    EXPECT_EQ(c.P.LigneFin, c.LigneFin);
    EXPECT_EQ(c.P.Lignes.size(), c.Lignes);
  }
}

TEST(GrilleExportPerimetre, UneLigneEtUneColonneSontRetenuesSelonLaSelection)
{
  const TPerimetre LCellules = PerimetreDe(true, true, {}, {{2, 4}, {1, 7}});
  EXPECT_TRUE(LCellules.LigneRetenue(4));
  EXPECT_FALSE(LCellules.LigneRetenue(5));
  EXPECT_TRUE(LCellules.ColonneChoisie(4, 2, true));
  // Column 1 lies within the bounds, thanks to cell {1, 7}, but {1, 4} is not selected: in cell
  // mode the bounds alone don't choose a cell.
  EXPECT_FALSE(LCellules.ColonneChoisie(4, 1, true));
  EXPECT_FALSE(LCellules.ColonneChoisie(5, 2, true));
  // In row mode a retained row gives every column.
  EXPECT_TRUE(LCellules.ColonneChoisie(4, 1, false));
  const TPerimetre LTout = PerimetreDe(false, true, {});
  EXPECT_TRUE(LTout.LigneRetenue(5));
  EXPECT_TRUE(LTout.ColonneChoisie(5, 3, true));
}

TEST(GrilleExportTextes, LesLignesDUnTexteEtLeTexteDuPressePapiers)
{
  using TLignes = std::vector<std::string>;
  // An empty text still gives one empty line, so a cell without text keeps a line.
  EXPECT_EQ(TGrilleExport::LignesDeTexte(""), TLignes{""});
  EXPECT_EQ(TGrilleExport::LignesDeTexte("a\r\nb\rc\nd"), (TLignes{"a", "b", "c", "d"}));
  // The blank line in the middle is kept, but the final break closes "b" and opens no further
  // line.
  EXPECT_EQ(TGrilleExport::LignesDeTexte("a\n\nb\r\n"), (TLignes{"a", "", "b"}));
  // Every line ends with a break, the last one included; no lines give an empty text rather than a
  // lone break.
  EXPECT_EQ(TGrilleExport::TextePressePapiers({"a\tb", "c"}), "a\tb\r\nc\r\n");
  EXPECT_EQ(TGrilleExport::TextePressePapiers({}), "");
  EXPECT_EQ(TGrilleExport::NoticePressePapiers(true, 2).Texte(), VnSkinListe_RS_ClipboardCountOk.Texte());
  // With false, the number chooses between two notices: -1 gives one and 1 the other.
  EXPECT_EQ(TGrilleExport::NoticePressePapiers(false, -1).Texte(), VnSkinListe_RS_ClipboardList.Texte());
  EXPECT_EQ(TGrilleExport::NoticePressePapiers(false, 1).Texte(), VnSkinListe_RS_ClipboardCumul.Texte());
}

namespace
{
// A panel that counts the collections of texts it is told of.
class TPanneauCollecteEssai : public TPanneauGrilleEssai
{
public:
  void DebutCollecteTextes() override { ++Debuts; }
  void FinCollecteTextes() override { ++Fins; }
  int Debuts = 0, Fins = 0;
};
}  // namespace

TEST(GrilleExportSession, UnExportDansUnAutreRendLesAxesDuPremierEtSeulLePremierMontreSaProgression)
{
  TGrilleExport LExport;
  TPanneauCollecteEssai LPanneau;
  TListKltDrawInfo LPeinture, LExterne, LInterne;
  LExterne.ListBoundaryX = 100;
  LInterne.ListBoundaryX = 200;
  // The addresses are compared: with no export under way, the painting axes come back as the very
  // same object, not a copy.
  EXPECT_EQ(&LExport.Axes(LPeinture), &LPeinture);
  {
    const TGrilleExport::TSession LPremiere(LExport, LExterne, &LPanneau);
    EXPECT_EQ(LPremiere.Progression(), &LPanneau);
    EXPECT_EQ(LExport.Axes(LPeinture).ListBoundaryX, 100);
    {
      const TGrilleExport::TSession LSeconde(LExport, LInterne, &LPanneau);
      // The nested session gets no panel although it was given one, so the outer export's progress
      // is not disturbed.
      EXPECT_EQ(LSeconde.Progression(), nullptr);
      EXPECT_EQ(LExport.ExportsEnCours(), 2);
      EXPECT_EQ(LExport.Axes(LPeinture).ListBoundaryX, 200);
    }
    // The end of the inner session must bring back the outer axes, 100, and not the painting ones,
    // since the first export is still running.
    EXPECT_EQ(LExport.Axes(LPeinture).ListBoundaryX, 100);
    EXPECT_EQ(LPanneau.Fins, 0);
  }
  EXPECT_EQ(LExport.ExportsEnCours(), 0);
  EXPECT_EQ(&LExport.Axes(LPeinture), &LPeinture);
  // One begin and one end for two sessions: the nested one calls neither, which keeps the panel's
  // calls paired.
  EXPECT_EQ(LPanneau.Debuts, 1);
  EXPECT_EQ(LPanneau.Fins, 1);
}
