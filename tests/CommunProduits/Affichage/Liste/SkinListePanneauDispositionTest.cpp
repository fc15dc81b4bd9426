/*
 * Checks how the list panel places its grid, its two bars, its fixed right columns, its fixed
 * bottom rows and its free zone, and how it finds a painted cell from a point. The tests share the
 * panel L of their fixture: they fill it with Colonnes, change a setting, and compare the
 * resulting positions with the axes held in the grid's StructPaint. Tests that read cells or
 * pixels call PeindreImage first, because they look at the matrices and the off-screen image of
 * that painting. The row count given to Colonnes includes the title row. Expected sizes are built
 * from the panel's own getters and the system's metrics, so they do not depend on one skin or one
 * machine.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "Plateforme/Dessin/Arrondi.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

using SkinListePanneauDisposition = SkinListePanneauEssai;

namespace
{
// Adds the bare widths of the grid's ColCount columns. The lines between them and the fixed right
// columns are not in the total; the panel counts those in LargeurHorsColonnes and
// SommeLargeursFixedRightCols. A grid without columns gives 0.
int32_t SommeLargeurs(TVarneListe* AGrille)
{
  int32_t LTotal = 0;
  for (int32_t c = 0; c < AGrille->ColCount(); ++c)
    LTotal += AGrille->GetColWidths(c);
  return LTotal;
}
}  // namespace

TEST_F(SkinListePanneauDisposition, LaBarreVerticaleSuitLaDerniereColonneTantQueToutTient)
{
  Colonnes(3, 60, 4);  // 3 x 60 + 2 lines, well within 400
  EXPECT_FALSE(L->AscenseurH()->ScrollBar()->GetEnabled());
  EXPECT_FALSE(L->VDroite());
  EXPECT_EQ(Grille()->GetLeft(), 1);
  EXPECT_EQ(Grille()->GetTop(), 1);
  // The axes are measured from the grid's own left edge, while the bars are placed in the panel.
  // The grid starts at 1, behind the frame, hence the + 1 when ListBoundaryX is compared with the
  // width of the horizontal bar.
  const TListKltDrawInfo& LAxes = Grille()->StructPaint().FDrawInfo;
  EXPECT_EQ(Grille()->GetWidth(), LAxes.CoinFixeDroitX);
  EXPECT_EQ(L->AscenseurV()->GetLeft(), Grille()->GetLeft() + Grille()->GetWidth());
  EXPECT_EQ(L->AscenseurV()->GetWidth(), L->LargeurAscenseurV());
  // The horizontal bar stops under the last column.
  EXPECT_EQ(L->AscenseurH()->GetWidth(), LAxes.ListBoundaryX + 1);
  EXPECT_EQ(L->AscenseurH()->GetTop(), L->GetHeight() - L->HauteurAscenseurH());
}

TEST_F(SkinListePanneauDisposition, UneBarreHorizontaleActiveEpingleLaBarreVerticaleAuBordDroit)
{
  Colonnes(10, 80, 4);  // 800 pixels of columns in 400
  // The rest only makes sense when the columns overflow, so the test stops here if the bar is not
  // enabled.
  ASSERT_TRUE(L->AscenseurH()->ScrollBar()->GetEnabled());
  EXPECT_TRUE(L->VDroite());
  EXPECT_EQ(L->AscenseurV()->GetLeft(), L->GetWidth() - L->LargeurAscenseurV());
  // The horizontal bar gives up the corner: it ends exactly where the pinned vertical bar begins.
  EXPECT_EQ(L->AscenseurH()->GetWidth(), L->AscenseurV()->GetLeft());
  EXPECT_TRUE(L->AscenseurH()->GetMargeDroite());
  // A fixed right column keeps the bar after the last column.
  L->SetNombreFixedRightCols(1);
  L->FixedRightCol(0)->SetInfoColonne(Grille()->InfoColonne(10));
  // The columns still overflow, yet the vertical bar is no longer pinned: one occupied right
  // column is enough to change the answer.
  EXPECT_FALSE(L->VDroite());
}

TEST_F(SkinListePanneauDisposition, ADroiteToutAuBoutLaGrilleGardeLesColonnesCacheesQuiTiennent)
{
  Colonnes(10, 80, 4);
  // Index 9 is the last of the ten columns, as far right as the grid can be asked to go.
  Grille()->SetLeftCol(9);
  L->Reorganiser();
  // The bar pulls the grid back to its last full page.
  const int32_t LGauche = Grille()->LeftCol();
  // A LeftCol above 2 means that at least two columns are hidden on the left, the two the wider
  // panel has to bring back.
  ASSERT_GT(LGauche, 2);
  const int32_t LLargeurAvant = Grille()->GetWidth();
  // Room to spare at the right end: the grid keeps the hidden columns on the left that fit and
  // scrolls back to show them.
  L->SetBounds(0, 0, 600, 300);
  // The frame's left pixel and the vertical bar are taken off the 600. Going from 400 to 600 frees
  // 200 pixels, and a column takes 81 with its line, so two more fit (162) and a third does not
  // have to.
  const int32_t LDisponible = 600 - 1 - L->LargeurAscenseurV();
  EXPECT_GT(Grille()->GetWidth(), LLargeurAvant + 2 * 80);
  EXPECT_LE(Grille()->GetWidth(), LDisponible);
  EXPECT_GT(Grille()->GetWidth() + 81, LDisponible);  // no further column would fit
  EXPECT_LT(Grille()->LeftCol(), LGauche);
}

TEST_F(SkinListePanneauDisposition, UneZoneLibreDUneLigneTientAuMoinsUneLigneEtDemie)
{
  Colonnes(3, 60, 30);
  // With 30 rows the grid fills the height it is given, so what the free zone takes can be read
  // directly as a loss of grid height.
  const int32_t LSans = Grille()->GetHeight();
  // The outer spaces are dropped by the caption itself, before any height is computed.
  L->ZoneLibre()->SetCaption("  Trois élèves sans classe  ");
  EXPECT_EQ(L->ZoneLibre()->GetCaption(), "Trois élèves sans classe");
  EXPECT_EQ(L->HauteurZoneLibre(), 0);  // hidden
  L->ZoneLibre()->SetVisible(true);
  // The product is cut, not rounded: a row of 21 gives 31.
  EXPECT_EQ(L->HauteurZoneLibre(), static_cast<int32_t>(L->DefaultRowHeight() * 1.5));
  EXPECT_EQ(Grille()->GetHeight(), LSans - L->HauteurZoneLibre());
  // A text of several lines takes its own height.
  L->ZoneLibre()->SetCaption(std::string(400, 'x') + " " + std::string(400, 'y') + " " + std::string(400, 'z'));
  // Three words of 400 characters can only break at the two spaces, so the text needs several
  // lines and goes beyond the minimum of one and a half rows.
  EXPECT_GT(L->HauteurZoneLibre(), static_cast<int32_t>(L->DefaultRowHeight() * 1.5));
  // An empty text takes no height even though the zone is still visible: both the text and the
  // visibility are needed.
  L->ZoneLibre()->SetCaption("");
  EXPECT_EQ(L->HauteurZoneLibre(), 0);
}

TEST_F(SkinListePanneauDisposition, AvecDesLignesBasLaBarreHorizontaleSuitLaDerniereLigne)
{
  Colonnes(3, 60, 3);  // two data rows: the grid has room to spare
  L->SetNombreFixedBottomRows(1);
  const TListKltDrawInfo& LAxes = Grille()->StructPaint().FDrawInfo;
  // The grid shrinks to its rows: the bottom row follows the last data row, the bar follows it.
  EXPECT_EQ(Grille()->GetHeight(), LAxes.ListBoundaryY + L->SommeHauteursFixedBottomRows());
  EXPECT_EQ(L->AscenseurH()->GetTop(), Grille()->GetTop() + Grille()->GetHeight());
  EXPECT_LT(L->AscenseurH()->GetTop(), L->GetHeight() - L->HauteurAscenseurH());
  // A grid taller than its rows (the paint's axes) pins the bottom rows to its bottom edge.
  TListKltDrawInfo LHaute;
  // The axes are computed into a separate record, for a height of 250 that two data rows cannot
  // fill; the grid's own axes stay as the layout left them.
  Grille()->CalcDrawInfo(LHaute, Grille()->GetWidth(), 250, 2);
  EXPECT_EQ(LHaute.ListBoundaryY, 250 - L->SommeHauteursFixedBottomRows());
  EXPECT_EQ(LHaute.CoinFixeDroitY, 250);
  // Heights are asked by index from 0. With one bottom row, index 1 is past the end and answers 0
  // instead of failing.
  EXPECT_EQ(L->GetFixedBottomRowHeight(0), L->DefaultRowHeight());
  EXPECT_EQ(L->GetFixedBottomRowHeight(1), 0);
  // Removing the last bottom row lays the panel out again without further calls: the bar returns
  // to the bottom of the panel.
  L->SetNombreFixedBottomRows(0);
  EXPECT_EQ(L->AscenseurH()->GetTop(), L->GetHeight() - L->HauteurAscenseurH());
}

TEST_F(SkinListePanneauDisposition, UneColonneDontLeMinimumDepasseSaPartLePrendEtLesAutresPartagentLeReste)
{
  Colonnes(3, 60, 4);
  auto* LLarge = static_cast<TColonneDonneesEssai*>(Grille()->InfoColonne(1));
  // Forty characters need more than an equal third of the panel's 400 pixels, so this column
  // cannot be served by a plain sharing.
  LLarge->NombreMinChar = 40;
  L->AjusterLargeursColonnes();
  // Asking for a width of 0 returns the lower bound of column 0, the least the spreading may give
  // it.
  const int32_t LMinimum = Grille()->LargeurColonneBornee(0, 0);
  EXPECT_EQ(Grille()->GetColWidths(0), std::max(LMinimum, Grille()->GetColWidths(0)));
  EXPECT_GE(Grille()->GetColWidths(0), LMinimum);
  EXPECT_EQ(Grille()->GetColWidths(1), Grille()->GetColWidths(2));  // equal natural widths
  EXPECT_LT(Grille()->GetColWidths(1), Grille()->GetColWidths(0));
  // The widths must add up to the pixel: whatever the divisions leave over has to be given to some
  // column.
  EXPECT_EQ(SommeLargeurs(Grille()), L->GetWidth() - L->LargeurHorsColonnes());

  // Without bounds in the way the widths follow the natural ones.
  LLarge->NombreMinChar = 3;
  Grille()->SetColWidths(0, 60);
  Grille()->SetColWidths(1, 120);
  Grille()->SetColWidths(2, 60);
  L->Grille()->SetColCount(3);
  (void)L->LargeurIdealeColonnes();
  // The natural widths just measured are 60, 120 and 60, and the spreading keeps their
  // proportions: with 380 pixels to share, for example, they become 95, 190 and 95. The check
  // below allows 3 pixels for rounding and for the remainder.
  L->AjusterLargeursColonnes();
  EXPECT_EQ(SommeLargeurs(Grille()), L->GetWidth() - L->LargeurHorsColonnes());
  EXPECT_NEAR(Grille()->GetColWidths(1), 2 * Grille()->GetColWidths(2), 3);
}

TEST_F(SkinListePanneauDisposition, LesTaillesDemandeesComptentLesLignesLesBarresEtLesLignesFixes)
{
  Colonnes(3, 60, 5);
  const int32_t LLigne = Grille()->StructPaint().FDrawInfo.EffectiveVertLineWidth;
  // Four rows have three lines between them, then come the frame's pixel and the horizontal bar,
  // or a single pixel when the bar is hidden. With rows of 20 and lines of 1 this is 3 + 80 + 1
  // before the bar.
  EXPECT_EQ(L->HauteurPourLignes(4),
            3 * LLigne + 4 * L->DefaultRowHeight() + 1 + (L->AscenseurH()->GetVisible() ? L->HauteurAscenseurH() : 1));
  int32_t LLignes = 0;
  for (int32_t r = 0; r < L->RowCount(); ++r)
    LLignes += Grille()->GetRowHeights(r);
  // The ideal height never goes below the minimum one, so a short list is still tall enough for
  // its bars.
  EXPECT_EQ(L->HauteurIdeale(), std::max(L->HauteurHorsLignes() + LLignes, L->HauteurMinimale()));
  L->SetNombreFixedBottomRows(2);
  EXPECT_EQ(L->SommeHauteursFixedBottomRows(), 2 * L->DefaultRowHeight());
  // HauteurHorsLignes is read again here because it changes with the bottom rows: it takes in
  // their lines, while their heights are added separately.
  EXPECT_EQ(L->HauteurIdeale(), std::max(L->HauteurHorsLignes() + LLignes + 2 * L->DefaultRowHeight(), L->HauteurMinimale()));
  // The 180 are the three columns of 60.
  EXPECT_EQ(L->LargeurIdeale(), L->LargeurHorsColonnes() + 180);
  L->SetNombreFixedRightCols(2);
  EXPECT_EQ(L->SommeLargeursFixedRightCols(), 0);  // empty slots count nothing
  L->FixedRightCol(1)->SetInfoColonne(Grille()->InfoColonne(3));
  L->FixedRightCol(1)->SetColWidth(50);
  // Two slots exist but only the second has a descriptor, so the sum is its 50 and nothing for the
  // first.
  EXPECT_EQ(L->SommeLargeursFixedRightCols(), 50);
}

TEST_F(SkinListePanneauDisposition, UnChangementDEchelleGardeLesValeursParDefaut)
{
  Colonnes(3, 60, 5);
  L->SetNombreFixedBottomRows(2);
  L->SetNombreFixedRightCols(2);
  // One row and one column receive sizes of their own while those at index 0 keep the default, so
  // both kinds go through the same change of scale.
  L->FixedBottomRow(1)->SetRowHeight(30);
  L->FixedRightCol(1)->SetColWidth(50);
  L->ScaleForPPI(144);
  EXPECT_EQ(L->GetCurrentPPI(), 144);
  EXPECT_TRUE(L->FixedBottomRow(0)->GetDefaultRowHeight());
  EXPECT_TRUE(L->FixedRightCol(0)->GetDefaultColWidth());
  // A default size is not frozen by the scaling: it keeps following the row height or the column
  // width of the grid.
  EXPECT_EQ(L->GetFixedBottomRowHeight(0), L->DefaultRowHeight());
  EXPECT_EQ(L->FixedRightCol(0)->GetColWidth(), Grille()->DefaultColWidth());
  EXPECT_FALSE(L->FixedBottomRow(1)->GetDefaultRowHeight());
  // From 96 to 144 DPI the factor is 1.5: the 50 become 75, and the row's 30 become 45. A second
  // scaling would give 112 or 67.
  EXPECT_EQ(L->FixedRightCol(1)->GetColWidth(), 75);
  // Kept at 96 DPI and scaled once, by the getter.
  EXPECT_EQ(L->GetFixedBottomRowHeight(1), 45);
  // The bar is two pixels wider than the system's scroll bar, and those two pixels are not scaled.
  EXPECT_EQ(L->LargeurAscenseurV(), GetSystemMetricsForDpi(SM_CXVSCROLL, 144) + 2);
  EXPECT_EQ(L->AscenseurV()->GetWidth(), L->LargeurAscenseurV());
}

TEST_F(SkinListePanneauDisposition, LesColonnesDroiteSontDisposeesEtSommeesALaMemeLargeurAChaquePPI)
{
  for (const int LPPI : {96, 144}) {
    SCOPED_TRACE(LPPI);
    // A panel of its own for each resolution (the form owns the previous one).
    L = Creer<TPanneauListeEssai>(FFiche);
    L->SetBounds(0, 0, 400, 300);
    L->SetParent(FFiche);
    Colonnes(5, 60, 5);
    Lier();
    TAbstractInfoColonne* A = Grille()->InfoColonne(4);
    TAbstractInfoColonne* B = Grille()->InfoColonne(5);
    L->SetNombreFixedRightCols(2);
    L->FixedRightCol(0)->SetInfoColonne(A);
    L->FixedRightCol(0)->SetColWidth(70);  // its own width, not its descriptor's 60
    L->FixedRightCol(1)->SetInfoColonne(B);  // the grid's default width
    // Three columns stay in the grid, so the fourth and the fifth appear only as right columns and
    // are not counted twice.
    Grille()->SetColCount(3);
    L->ScaleForPPI(LPPI);
    // The display rectangles are compared after a layout and a painting at the new scale; those of
    // an earlier painting would still carry the old widths.
    L->Reorganiser();
    Grille()->PeindreImage();
    const TListKltDrawInfo& LAxes = Grille()->StructPaint().FDrawInfo;
    // The two right columns have one line between them. The grid includes it in FSumFixedRight
    // while the panel's sum holds the bare widths, hence the single LLigne added in the
    // comparison.
    const int32_t LLigne = LAxes.EffectiveHorzLineWidth;
    EXPECT_EQ(A->GetDisplayRect().Width(), L->FixedRightCol(0)->GetColWidth());
    EXPECT_EQ(B->GetDisplayRect().Width(), L->FixedRightCol(1)->GetColWidth());
    // The width set by hand goes from 70 to 105 at 144 DPI and stays 70 at 96.
    EXPECT_EQ(L->FixedRightCol(0)->GetColWidth(), MulDiv(70, LPPI, 96));
    // The sum the grid leaves them is the one the panel counts, and they fill it exactly.
    EXPECT_EQ(LAxes.FSumFixedRight, L->SommeLargeursFixedRightCols() + LLigne);
    EXPECT_EQ(A->GetDisplayRect().Left, LAxes.ListBoundaryX);
    EXPECT_EQ(B->GetDisplayRect().Right, LAxes.CoinFixeDroitX);
    // Taking the surroundings and the grid's own columns off the ideal width must leave only the
    // right columns, whose separating line already belongs to the surroundings.
    EXPECT_EQ(L->LargeurIdeale() - L->LargeurHorsColonnes() - SommeLargeurs(Grille()), L->SommeLargeursFixedRightCols());
  }
}

TEST_F(SkinListePanneauDisposition, RedimensionnerLePanneauLeDisposeDeNouveau)
{
  Colonnes(10, 80, 40);
  // The counter tells whether a layout took place. Only an increase is required, since one resize
  // may lay the panel out more than once.
  const int LAvant = L->Dispositions;
  L->SetBounds(0, 0, 300, 200);
  EXPECT_GT(L->Dispositions, LAvant);
  // The 1 is the frame's left pixel: frame, grid and vertical bar together have to fit in the new
  // 300.
  EXPECT_LE(Grille()->GetWidth() + L->LargeurAscenseurV() + 1, 300);
  EXPECT_EQ(L->AscenseurH()->GetTop(), 200 - L->HauteurAscenseurH());
  EXPECT_EQ(L->AscenseurV()->GetLeft(), 300 - L->LargeurAscenseurV());
}

TEST_F(SkinListePanneauDisposition, DeuxColonnesDroiteDonnentLaMemeColonneParRectangleParPointEtParPosition)
{
  Colonnes(4, 60, 5);
  Lier();
  L->SetNombreFixedRightCols(2);
  TAbstractInfoColonne* A = Grille()->InfoColonne(3);
  TAbstractInfoColonne* B = Grille()->InfoColonne(4);
  L->FixedRightCol(0)->SetInfoColonne(A);
  L->FixedRightCol(1)->SetInfoColonne(B);
  // Columns 3 and 4 leave the scrollable part here, so a point on them can only belong to a right
  // column.
  Grille()->SetColCount(2);
  L->Reorganiser();
  Grille()->PeindreImage();
  // The first right column is painted leftmost, beside the scrollable part.
  ASSERT_LT(A->GetDisplayRect().Left, B->GetDisplayRect().Left);
  for (int32_t i = 0; i < 2; ++i) {
    TAbstractInfoColonne* LColonne = i == 0 ? A : B;
    const TRect R = LColonne->GetDisplayRect();
    // The point is in the middle of the column and two pixels under the top of row 2. CellRect is
    // asked for column 0 because only the row's height on screen matters.
    const TPoint LPoint{(R.Left + R.Right) / 2, Grille()->CellRect(0, 2).Top + 2};
    TListCoord LCellule;
    TVarneListe::TMetaInfosCell* LMeta = L->CelluleColonneDroiteAuPoint(LPoint, LCellule);
    ASSERT_NE(LMeta, nullptr) << i;
    EXPECT_EQ(LMeta->FInfoCol, LColonne) << i;
    EXPECT_EQ(LMeta->FCadran, cRight);
    // The two coordinates are places in the painted matrices, not grid numbers: X is the position
    // the grid gives to right column i, and Y is the index of the painted row. The row's own FRow
    // then says that it is grid row 2.
    EXPECT_EQ(LCellule.X, Grille()->PositionColonneDroite(i)) << i;
    EXPECT_EQ(Grille()->StructPaint().FMatricesInfosCells[static_cast<size_t>(LCellule.Y)].FRow, 2);
    // Painted, not covered by the background beyond the scrollable cells.
    EXPECT_EQ(Grille()->ImageHorsEcran().CouleurPixel(LMeta->FCellRect.Left + 2, LMeta->FCellRect.Bottom - 2), LMeta->FBrushColor) << i;
  }
  TListCoord LCellule;
  EXPECT_EQ(L->CelluleColonneDroiteAuPoint(TPoint{2, 40}, LCellule), nullptr);  // a scrollable cell
  // A miss answers null and the coordinate reads (-1, -1), so the cell found by the loop's last
  // point cannot be mistaken for this one.
  EXPECT_EQ(LCellule, TListCoord::Create(-1, -1));
}

TEST_F(SkinListePanneauDisposition, UneLigneBasPeinteSeRetrouveAuPointAvecSaPositionPropre)
{
  Colonnes(3, 60, 3);
  Lier();
  L->SetNombreFixedBottomRows(2);
  // The title takes the first column of the bottom rows, which moves the numbering of the cells
  // after it by one.
  L->SetNombreColonnesTitreBas(1);
  Grille()->PeindreImage();
  const TListKltDrawInfo& LAxes = Grille()->StructPaint().FDrawInfo;
  TListCoord LCellule;
  // In the second bottom row, the second column.
  const TRect LColonne = Grille()->CellRect(1, 0);
  // The bottom rows line up with the columns above them, so the title cell of column 1 gives the
  // horizontal position. One row height plus 3 pixels below the boundary falls inside the second
  // bottom row.
  const TPoint LPoint{(LColonne.Left + LColonne.Right) / 2, LAxes.ListBoundaryY + L->DefaultRowHeight() + 3};
  TVarneListe::TMetaInfosCell* LMeta = L->CelluleLigneBasAuPoint(LPoint, LCellule);
  ASSERT_NE(LMeta, nullptr);
  EXPECT_EQ(LMeta->FCadran, cBottom);
  EXPECT_EQ(LCellule, TListCoord::Create(0, 1));  // column 1 less the title's column, bottom row 1
  EXPECT_EQ(Grille()->ImageHorsEcran().CouleurPixel(LMeta->FCellRect.Left + 2, LMeta->FCellRect.Top + 2), LMeta->FBrushColor);
  // The title covers the first column.
  LMeta = L->CelluleLigneBasAuPoint(TPoint{3, LAxes.ListBoundaryY + 3}, LCellule);
  ASSERT_NE(LMeta, nullptr);
  // The title also answers X = 0, like the first cell that follows it: the coordinate alone does
  // not tell them apart.
  EXPECT_EQ(LCellule, TListCoord::Create(0, 0));
  EXPECT_EQ(L->CelluleLigneBasAuPoint(TPoint{3, 3}, LCellule), nullptr);
  L->SetNombreFixedBottomRows(0);
  // The same point was found before. Once the bottom rows are gone it must answer null, even
  // though the grid has not been asked to paint again.
  EXPECT_EQ(L->CelluleLigneBasAuPoint(LPoint, LCellule), nullptr);
}

namespace
{
// A column that answers its bottom cells, its bottom-row title and its footer.
class TColonnePied : public TColonneDonneesEssai
{
  VN_CLASSE(TColonnePied, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetFixedInfosCell(uint32_t ANumero, TypeFixedCellKind ACellKind, int32_t AIndex, TListKltDrawState& AState,
                         TypeInfosCell& AInfosCell) override
  {
    // Each request is noted as its kind and its index, for instance "droite 2", so a test can
    // check that the grid really asked the column and did not find the text elsewhere.
    Demandes.push_back(std::string(ACellKind == fckFooter            ? "pied "
                                     : ACellKind == fckFixedRightCol ? "droite "
                                                                     : "bas ") +
                       std::to_string(AIndex));
    // The text carries the column's name and the index asked for, so a cell filled by the wrong
    // column or for the wrong row shows at once: "P2 total 1" is column P2 in bottom row 1.
    AInfosCell.CreateStd(Nom + " total " + std::to_string(AIndex), taLeftJustify, "");
    return true;
  }
  bool GetFixedBottomTitleInfosCell(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    AInfosCell.CreateStd("Titre " + std::to_string(AIndex), taLeftJustify, "");
    return true;
  }
  std::vector<std::string> Demandes;
};
}  // namespace

TEST_F(SkinListePanneauDisposition, LesLignesBasEtLePiedDemandentLeursCellulesAuxColonnes)
{
  for (int32_t i = 1; i <= 4; ++i)
    (void)L->AjouterColonne(Creer<TColonnePied>("P" + std::to_string(i), 70));
  L->SetFixedCols(1);
  L->SetRowCount(4);
  Lier();
  // The cast holds because the loop above created the four columns with this type.
  auto* LDroite = static_cast<TColonnePied*>(Grille()->InfoColonne(4));
  Grille()->SetColCount(3);  // the fourth descriptor shows in a right column
  L->SetNombreFixedRightCols(1);
  L->FixedRightCol(0)->SetInfoColonne(LDroite);
  // One footer cell against two bottom rows: the second row must then stay empty under the right
  // column.
  L->FixedRightCol(0)->SetFooterCellCnt(1);
  L->SetNombreFixedBottomRows(2);
  L->SetNombreColonnesTitreBas(1);
  Grille()->PeindreImage();

  const auto& S = Grille()->StructPaint();
  // The limits give the first and the last painted position of the bottom rows, both included: two
  // rows end at the start plus one. A negative start is stopped here, before it is converted to an
  // unsigned index below.
  const int32_t LDebut = S.FCadranMatrice.GetLimite(cmBottomFixed, lDebut);
  ASSERT_GE(LDebut, 0);
  ASSERT_EQ(S.FCadranMatrice.GetLimite(cmBottomFixed, lFin), LDebut + 1);
  for (int32_t i = 0; i < 2; ++i) {
    const auto& LCellules = S.FMatricesInfosCells[static_cast<size_t>(LDebut + i)].FCellules;
    // The title over the first column, then one cell per column from the second.
    EXPECT_EQ(LCellules[0]->FInfosCell.FTexte, "Titre " + std::to_string(i));
    EXPECT_EQ(LCellules[0]->FCadran, cBottom);
    EXPECT_EQ(LCellules[1]->FInfosCell.FTexte, "P2 total " + std::to_string(i));
    // The cell at matrix index 1 has position 0, because positions are counted after the title's
    // column.
    EXPECT_EQ(LCellules[1]->FPositionCell, TListCoord::Create(0, i));
    EXPECT_EQ(LCellules[2]->FInfosCell.FTexte, "P3 total " + std::to_string(i));
  }
  // The footer under the right column: only its first bottom row.
  const int32_t q = Grille()->PositionColonneDroite(0);
  const auto& LPremiere = S.FMatricesInfosCells[static_cast<size_t>(LDebut)].FCellules;
  // The size is checked before the index is used, since a row of the matrix may be shorter than
  // the right column's position.
  ASSERT_GT(static_cast<int32_t>(LPremiere.size()), q);
  EXPECT_TRUE(LPremiere[static_cast<size_t>(q)]->FInitialized);
  EXPECT_EQ(LPremiere[static_cast<size_t>(q)]->FCadran, cFooter);
  EXPECT_EQ(LPremiere[static_cast<size_t>(q)]->FInfosCell.FTexte, "P4 total 0");
  const auto& LSeconde = S.FMatricesInfosCells[static_cast<size_t>(LDebut + 1)].FCellules;
  // Two results mean "no footer here": the row ends before that position, or the cell exists but
  // was not filled.
  EXPECT_TRUE(static_cast<int32_t>(LSeconde.size()) <= q || !LSeconde[static_cast<size_t>(q)]->FInitialized);
  // The right column's data cells come from its fixed records.
  const int32_t p = Grille()->PositionLignePeinte(2);
  ASSERT_GE(p, 0);
  EXPECT_EQ(S.FMatricesInfosCells[static_cast<size_t>(p)].FCellules[static_cast<size_t>(q)]->FInfosCell.FTexte, "P4 total 2");
  // The index passed for a right column's data cell is the grid row, 2 here, and the request must
  // have reached the column itself.
  EXPECT_NE(std::find(LDroite->Demandes.begin(), LDroite->Demandes.end(), "droite 2"), LDroite->Demandes.end());
}

TEST_F(SkinListePanneauDisposition, LaHauteurMinimaleSArreteAuMinimumDesBarres)
{
  Colonnes(3, 60, 200);
  L->SetAvecBouton(bCle, true);
  // The vertical bar with its button sets the floor, plus the horizontal bar when it is shown. The
  // 200 rows do not raise this minimum.
  const int32_t m = L->HauteurMinimaleAscenseurV() + (L->AscenseurH()->GetVisible() ? L->HauteurAscenseurH() : 0);
  EXPECT_EQ(L->HauteurMinimale(), m);
  EXPECT_GT(L->HauteurIdeale(), m);
  L->SetRowCount(1);
  // With a single row left, the minimum is that row with its surroundings, unless the bars need
  // more.
  EXPECT_EQ(L->HauteurMinimale(), std::max(L->HauteurHorsLignes() + Grille()->GetRowHeights(0), m));
}

TEST_F(SkinListePanneauDisposition, UnChangementDuNombreDeLignesOublieLesLargeursNaturelles)
{
  Colonnes(3, 60, 5);
  (void)L->LargeurIdealeColonnes();
  Grille()->SetColWidths(1, 150);  // the cache keeps 60
  L->SetRowCount(8);  // the cache is forgotten: the spreading measures again
  L->AjusterLargeursColonnes();
  // Measured again, the natural widths are 60, 150 and 60 and column 1 comes out wider. With the
  // old measures of 60 each, the two columns would share equally and the test would fail.
  EXPECT_GT(Grille()->GetColWidths(1), Grille()->GetColWidths(2));
}

TEST_F(SkinListePanneauDisposition, LePanneauPeintSonCadreSaZoneLibreEtLeCoinDesBarres)
{
  Colonnes(3, 60, 30);
  L->ZoneLibre()->SetCaption("Trois élèves sans classe");
  L->ZoneLibre()->SetVisible(true);
  ASSERT_GT(L->HauteurZoneLibre(), 0);
  TBitmap LImage(L->GetWidth(), L->GetHeight());
  // The bitmap is filled with white first, so the pixels the panel does not paint have a known
  // colour.
  LImage.Canvas().Brush().SetColor(clWhite);
  LImage.Canvas().FillRect(Rect(0, 0, L->GetWidth(), L->GetHeight()));
  L->PeindreSur(LImage.Canvas());
  const TColor LCadre = Grille()->GetCouleurLignesFixes();
  // The frame's left edge, and the line under the grid above the free zone.
  EXPECT_EQ(LImage.CouleurPixel(0, L->GetHeight() / 2), LCadre);
  const int32_t LBasGrille = Grille()->GetTop() + Grille()->GetHeight();
  // The line lies on the first pixel under the grid, hence Top + Height without any offset.
  EXPECT_EQ(LImage.CouleurPixel(Grille()->GetWidth() / 2, LBasGrille), LCadre);
  // Some text in the free zone.
  int LEncre = 0;
  // A pixel counts as ink when it differs from the one at the zone's left edge, taken as
  // background. The scan stays two pixels away from the sides and leaves out the top and bottom
  // lines, so the frame is not counted as text.
  for (int y = LBasGrille + 2; y < LBasGrille + L->HauteurZoneLibre() - 1; ++y)
    for (int x = 2; x < Grille()->GetWidth() - 2; ++x)
      LEncre += LImage.CouleurPixel(x, y) != LImage.CouleurPixel(1, LBasGrille + 2);
  EXPECT_GT(LEncre, 20);
}

TEST_F(SkinListePanneauDisposition, LesLignesHorsCellulesComptentLesLignesFixesDesDeuxBords)
{
  Colonnes(4, 60, 6);
  // The two names cross over: EffectiveVertLineWidth is the thickness added to heights, between
  // rows, and EffectiveHorzLineWidth the one added to widths, between columns.
  const int32_t LH = Grille()->StructPaint().FDrawInfo.EffectiveVertLineWidth;
  const int32_t LV = Grille()->StructPaint().FDrawInfo.EffectiveHorzLineWidth;
  // A hidden bar still leaves one pixel for the frame on its side. Both values are read once, so
  // the cases must not change which bars are shown.
  const int32_t LBarreH = L->AscenseurH()->GetVisible() ? L->HauteurAscenseurH() : 1;
  const int32_t LBarreV = L->AscenseurV()->GetVisible() ? L->LargeurAscenseurV() : 1;
  struct Cas
  {
    int32_t Bas, Droite;
  };
  // With lines of one pixel, the case {2, 2} gives a height of 1 + 6 + bar + 1 for the six rows
  // and the line between the two bottom rows, and a width of 1 + 3 + bar + 1 for the four columns
  // and the line between the two right ones. A single bottom row or right column adds no line of
  // this last kind.
  const Cas LCas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
  for (const Cas& c : LCas) {
    L->SetNombreFixedBottomRows(c.Bas);
    L->SetNombreFixedRightCols(c.Droite);
    // Without bottom rows the last row draws no line below it; with them every row does.
    EXPECT_EQ(L->HauteurHorsLignes(), 1 + LH * (c.Bas > 0 ? 6 : 5) + LBarreH + (c.Bas >= 2 ? LH * (c.Bas - 1) : 0)) << c.Bas;
    EXPECT_EQ(L->LargeurHorsColonnes(), 1 + LV * 3 + LBarreV + (c.Droite >= 2 ? LV * (c.Droite - 1) : 0)) << c.Droite;
  }
}

TEST_F(SkinListePanneauDisposition, UneLigneDeGroupementCouvreToutesLesColonnesDroite)
{
  Colonnes(4, 60, 5);
  const std::vector<uint32_t> LNumeros = Lier();
  TypeInfoCumul LGroupement;
  LGroupement.CreateLevel(true, 1, 2, dcLigne);
  // The grouping is attached to the number of the first data row, which is grid row 1 under the
  // title.
  Interfaceur->Cumuls[LNumeros[0]] = LGroupement;
  L->SetNombreFixedRightCols(2);
  TAbstractInfoColonne* A = Grille()->InfoColonne(3);
  TAbstractInfoColonne* B = Grille()->InfoColonne(4);
  L->FixedRightCol(0)->SetInfoColonne(A);
  L->FixedRightCol(1)->SetInfoColonne(B);
  Grille()->SetColCount(2);
  L->Reorganiser();
  Grille()->PeindreImage();
  const auto& S = Grille()->StructPaint();
  const int32_t q = Grille()->PositionColonneDroite(0);
  const auto& LGroupe = S.FMatricesInfosCells[static_cast<size_t>(Grille()->PositionLignePeinte(1))].FCellules;
  EXPECT_TRUE(LGroupe[static_cast<size_t>(q)]->FInfosCumul.Initialized);
  // The first right cell of the grouping row stretches to the right edge of the last right column,
  // and the cell it covers stays unfilled. Painting both would put the second over the grouping's
  // text.
  EXPECT_EQ(LGroupe[static_cast<size_t>(q)]->FCellRect.Right, B->GetDisplayRect().Right);
  EXPECT_FALSE(LGroupe[static_cast<size_t>(q + 1)]->FInitialized);
  // A plain row keeps one cell per right column.
  const auto& LSimple = S.FMatricesInfosCells[static_cast<size_t>(Grille()->PositionLignePeinte(2))].FCellules;
  // The next row has no grouping, so its first right cell stops at the edge of its own column: the
  // stretching of the row above does not carry over.
  EXPECT_EQ(LSimple[static_cast<size_t>(q)]->FCellRect.Right, A->GetDisplayRect().Right);
  EXPECT_TRUE(LSimple[static_cast<size_t>(q + 1)]->FInitialized);
}
