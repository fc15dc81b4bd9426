// The grid's palette, derived from the skin's colour set and the theme, the colours of draw
// states, and the quadrants of a paint: which painted rows and columns belong to the fixed
// left columns, the title rows, the panel's fixed right columns and bottom rows, and the centre.

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// ---- The meta information of a painted cell ----------------------------------------------------

void TVarneListe::TMetaInfosCell::Invalider()
{
  // Puts the cell back to a blank state, which matters because PreparerCadrans keeps the same cell
  // objects from one paint to the next. The position (-1, -1) matches no cell of the grid.
  FInitialized = false;
  FCadran = cCentral;
  FPositionCell = TListCoord::Create(-1, -1);
  FNumeroArticle = 0;
  FResultatGetInfosCell = false;
  FInfoCol = nullptr;
  FInfosCumul = TypeInfoCumul{};
  FInfosCell.Reinitialiser();
  FCellRect = TRect{};
}

// Sets only the place and the rectangle; the other fields, FInitialized included, keep what they
// held.
void TVarneListe::TMetaInfosCell::AssignPosCellRect(int32_t ACol, int32_t ARow, const TRect& ACellRect)
{
  FPositionCell = TListCoord::Create(ACol, ARow);
  FCellRect = ACellRect;
}

// ---- Palette and state colours -----------------------------------------------------------------

void TVarneListe::AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu) { FCouleurs.Appliquer(AJeu, ModeSombreActif(), FCouleurFond); }

TColor TVarneListe::CouleurEtat(TListKltDrawState AEtats) const { return FCouleurs.CouleurEtat(AEtats); }

// In the light theme a selected cell takes the selection text colour whatever ACouleur is. In the
// dark theme only the default colours and the three accents are replaced.
TColor TVarneListe::CouleurPoliceAdaptee(TListKltDrawState AEtats, TColor ACouleur) const
{
  const bool LSelection = AEtats.Contient(gdSelected);
  if (!ModeSombreActif()) {
    if (LSelection)
      return CouleurTexteSelection();
    return ACouleur == clNone ? CouleurPolice() : ACouleur;
  }
  // Dark: the plain text colours and the three pure accents would not read on a dark ground.
  if (ACouleur == 0 || ACouleur == clNone || ACouleur == clWindowText)
    return LSelection ? CouleurTexteSelection() : CouleurPolice();
  // TColor stores blue, green, red from high byte to low, so 0x0000FF is red and 0xFF0000 below is
  // blue.
  if (ACouleur == 0x0000FF)
    return CouleurRouge(LSelection);
  if (ACouleur == 0x008000)
    return CouleurVerte(LSelection);
  if (ACouleur == 0xFF0000)
    return CouleurBleue(LSelection);
  // In the dark theme an explicit colour outside those cases is kept even on a selected cell,
  // unlike in the light theme.
  return ACouleur;
}

// ---- Painted positions -------------------------------------------------------------------------

int32_t TVarneListe::PositionColonnePeinte(int32_t ACol) const { return ACol < FFixedCols ? ACol : ACol + FFixedCols - LeftCol(); }

// Must agree with the cmRightFixed limits of PreparerCadrans. With 2 fixed columns, LeftCol 5 and
// a last centre column 9, that column is painted at 6 and right column 0 at 7. Without a centre,
// counting starts after the last left column.
int32_t TVarneListe::PositionColonneDroite(int32_t AIndex) const
{
  const TListKltDrawInfo& LAxes = FStructPaint.FDrawInfo;
  const int32_t LCentre = LAxes.GetIndexCol(pcLeftCenter, vPartielle);
  const int32_t LDerniere = LCentre >= FFixedCols ? PositionColonnePeinte(LCentre) : LAxes.GetIndexCol(pcLeft, vPartielle);
  return LDerniere + AIndex + 1;
}

// Rows need a search because those of zero height are left out of FListYToRow. It ends before the
// bottom rows, whose entries restart from 0 and would be mistaken for title rows. Returns -1 for a
// row not painted.
int32_t TVarneListe::PositionLignePeinte(int32_t ARow) const
{
  const TypeDelimiteurCadranMatrix& LCadrans = FStructPaint.FCadranMatrice;
  // The larger end covers a paint that has title rows but no centre rows.
  const int32_t LFin = std::max(LCadrans.GetLimite(cmTopFixed, lFin), LCadrans.GetLimite(cmVertNormal, lFin));
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  for (int32_t p = 0; p <= LFin && p < static_cast<int32_t>(LLignes.size()); ++p)
    if (LLignes[static_cast<size_t>(p)] == ARow)
      return p;
  return -1;
}

// Searches the bottom quadrant only, AIndex being the index among the bottom rows and not a grid
// row.
int32_t TVarneListe::PositionLigneBas(int32_t AIndex) const
{
  const TypeDelimiteurCadranMatrix& LCadrans = FStructPaint.FCadranMatrice;
  const int32_t LDebut = LCadrans.GetLimite(cmBottomFixed, lDebut);
  if (LDebut < 0)
    return -1;
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  for (int32_t p = LDebut; p <= LCadrans.GetLimite(cmBottomFixed, lFin) && p < static_cast<int32_t>(LLignes.size()); ++p)
    if (LLignes[static_cast<size_t>(p)] == AIndex)
      return p;
  return -1;
}

// ---- Quadrants ---------------------------------------------------------------------------------

void TVarneListe::PreparerCadrans(TypeStructPaint& AStruct, const TListKltDrawInfo& AAxes)
{
  AStruct.FDrawInfo = AAxes;
  TypeDelimiteurCadranMatrix& LCadrans = AStruct.FCadranMatrice;
  LCadrans.Reinitialiser();
  // A negative index stands for an empty quadrant in the tests below; vPartielle is asked for
  // throughout, so both axes are measured alike.
  const int32_t LGauche = AAxes.GetIndexCol(pcLeft, vPartielle);
  const int32_t LCentre = AAxes.GetIndexCol(pcLeftCenter, vPartielle);
  const int32_t LDroite = AAxes.GetIndexCol(pcRight, vPartielle);
  const int32_t LHaut = AAxes.GetIndexRow(plTopFixed, vPartielle);
  const int32_t LCentreLignes = AAxes.GetIndexRow(plTopFixedCenter, vPartielle);
  const int32_t LBas = AAxes.GetIndexRow(plBottomFixed, vPartielle);
  const int32_t LDroitesPanneau = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0;

  // The centre exists only if there are columns beyond the fixed ones and the last one painted
  // lies past the last left column.
  const bool LAvecCentre = FColCount > FFixedCols && LeftCol() >= 0 && LGauche < LCentre;
  // With LGauche 1, LeftCol 5, LCentre 9 and LDroite 0 this gives 2 + 5 + 1 = 8 painted columns:
  // left at 0 to 1, centre at 2 to 6, right at 7.
  int32_t LColonnes = (LGauche >= 0 ? LGauche + 1 : 0) + (LAvecCentre ? LCentre - LeftCol() + 1 : 0) + (LDroite >= 0 ? LDroite + 1 : 0);
  AStruct.FNBColsVisible = std::clamp(LColonnes, 0, FColCount + LDroitesPanneau);

  if (LGauche >= 0)
    LCadrans.SetLimites(cmLeftFixed, 0, LGauche);
  const int32_t LPositionCentre = LCentre + FFixedCols - LeftCol();
  if (LAvecCentre)
    LCadrans.SetLimites(cmHorzNormal, FFixedCols, LPositionCentre);
  if (LDroite >= 0) {
    const int32_t LPremiere = (LAvecCentre ? LPositionCentre : LGauche) + 1;
    LCadrans.SetLimites(cmRightFixed, LPremiere, LPremiere + LDroite);
  }

  std::vector<int32_t>& LLignes = AStruct.FListYToRow;
  LLignes.clear();
  for (int32_t r = 0; r <= LHaut; ++r)
    LLignes.push_back(r);
  if (!LLignes.empty())
    LCadrans.SetLimites(cmTopFixed, 0, static_cast<int32_t>(LLignes.size()) - 1);
  const int32_t LDebutCentre = static_cast<int32_t>(LLignes.size());
  // Rows of zero height take no painted position. With one title row, TopRow 3, last row 6, row 4
  // at zero height and two bottom rows, the list becomes {0, 3, 5, 6, 0, 1}: centre at 1 to 3,
  // bottom at 4 to 5.
  for (int32_t r = TopRow(); r <= LCentreLignes && r < FRowCount; ++r)
    if (r >= FFixedRows && GetRowHeights(r) != 0)
      LLignes.push_back(r);
  if (static_cast<int32_t>(LLignes.size()) > LDebutCentre)
    LCadrans.SetLimites(cmVertNormal, LDebutCentre, static_cast<int32_t>(LLignes.size()) - 1);
  const int32_t LDebutBas = static_cast<int32_t>(LLignes.size());
  for (int32_t i = 0; i <= LBas; ++i)
    LLignes.push_back(i);
  if (static_cast<int32_t>(LLignes.size()) > LDebutBas)
    LCadrans.SetLimites(cmBottomFixed, LDebutBas, static_cast<int32_t>(LLignes.size()) - 1);
  AStruct.FNbRowsVisible = static_cast<int32_t>(LLignes.size());

  // The matrix only grows: its cells are reused from one paint to the next.
  std::vector<TLigneMetaInfosCells>& LMatrice = AStruct.FMatricesInfosCells;
  if (static_cast<int32_t>(LMatrice.size()) < AStruct.FNbRowsVisible)
    LMatrice.resize(static_cast<size_t>(AStruct.FNbRowsVisible));
  // Rows left over from a taller paint are widened too, so any row of the matrix has at least
  // FNBColsVisible cells. Cells are held by pointer and keep their address when the vectors grow.
  for (TLigneMetaInfosCells& LLigne : LMatrice)
    while (static_cast<int32_t>(LLigne.FCellules.size()) < AStruct.FNBColsVisible)
      LLigne.FCellules.push_back(std::make_unique<TMetaInfosCell>());
  // Rows past FNbRowsVisible keep an old FRow, so readers must stop at that count.
  if (AStruct.FNBColsVisible > 0)
    for (int32_t p = 0; p < AStruct.FNbRowsVisible; ++p)
      LMatrice[static_cast<size_t>(p)].FRow = LLignes[static_cast<size_t>(p)];
}

// Draws nothing: it records width, colour and end points in AMeta. For a list breaker it also
// shortens FCellRect, so a second call on the same rectangle would shorten it again.
void TVarneListe::TracerLignesCellule(TMetaInfosCell& AMeta, const TListKltDrawInfo& AAxes, bool ALigneVerticale, bool ALigneHorizontale,
                                      TColor ACouleur, int32_t ADecalageDroite, int32_t ADecalageBas) const
{
  // A list breaker leaves a gap before the next column.
  if (AMeta.FInfoCol && AMeta.FInfoCol->GetIsListBreaker())
    AMeta.FCellRect.Right -= 2 * FMargeSeparation;
  // Taken after the shortening, so both lines follow the reduced edge: Right 100 with a margin of
  // 3 becomes 94.
  const TRect& r = AMeta.FCellRect;
  if (ALigneVerticale) {
    AMeta.FWidthVert = AAxes.EffectiveHorzLineWidth;
    AMeta.FColorVert = ACouleur;
    // Runs past the bottom by its own width to fill the corner where it meets the horizontal line:
    // Bottom 20 with width 1 ends at 21.
    AMeta.FTabRightVertPoints = {TPoint{r.Right + ADecalageDroite, r.Top}, TPoint{r.Right + ADecalageDroite, r.Bottom + AMeta.FWidthVert}};
  }
  if (ALigneHorizontale) {
    AMeta.FWidthHorz = AAxes.EffectiveVertLineWidth;
    AMeta.FColorHorz = ACouleur;
    AMeta.FTabHorzPoints = {TPoint{r.Left, r.Bottom + ADecalageBas}, TPoint{r.Right + AMeta.FWidthHorz, r.Bottom + ADecalageBas}};
  }
}
