// What the list grid paints with and what its last paint left: colours, the paint structure and
// its quadrants, the panel's fixed zones laid into it, the grouping rows' layout.

#include "CommunProduits/Affichage/Liste/Grille/EtatPeintureGrille.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

namespace
{
// A cell of the panel's quadrants, ready to be asked for its record.
void PreparerMeta(TEtatPeintureGrille::TMetaInfosCell& AMeta, int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat,
                  TAbstractInfoColonne* AColonne, TypeCadran ACadran, int32_t APosition)
{
  // The matrix cells are reused between paints, so the old article, grouping record and column
  // must go before the new values are written.
  AMeta.Invalider();
  AMeta.FInitialized = true;
  AMeta.FPositionCell = TListCoord::Create(ACol, ARow);
  AMeta.FState = AEtat;
  AMeta.FRightCol = ACol;
  // Last matrix position the cell covers. It equals the cell's own position unless the cell is
  // merged; FusionnerTraits reads it to find the right neighbour.
  AMeta.FPropagateToJ = APosition;
  AMeta.FCellRect = ARect;
  AMeta.FInfosCell.DefaultInfoCell(ARect, TPoint{ACol, ARow});
  AMeta.FInfoCol = AColonne;
  AMeta.FCadran = ACadran;
}
}  // namespace

namespace
{
// A record the cell's column gives adds the record's alternation bits to the cell's state.
template <class TDemande>
void DemanderInfosPanneau(TEtatPeintureGrille::TMetaInfosCell& M, TDemande&& ADemande)
{
  // The column works on a copy of the state. If it gives no record, the copy is dropped and the
  // cell keeps the state it was prepared with.
  TListKltDrawState LEtat = M.FState;
  M.FResultatGetInfosCell = ADemande(LEtat, M.FInfosCell);
  if (M.FResultatGetInfosCell) {
    // The alternation bits are read from the record just received, so this has to follow the
    // column's answer; the sum is the union of both sets.
    M.FState = TEtatPeintureGrille::AppliquerAlternance(M.FInfosCell, M.FAlternance) + LEtat;
    M.FInfosCell.DefaultsProps(M.FCellRect, TPoint{M.FPositionCell.X, M.FPositionCell.Y});
  }
}
}  // namespace

// Empties the identity and the records but leaves the state, colours and line data as they were. A
// reader must therefore test FInitialized before using a cell, and whoever fills it sets those
// fields again.
void TEtatPeintureGrille::TMetaInfosCell::Invalider()
{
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

void TEtatPeintureGrille::TMetaInfosCell::AssignPosCellRect(int32_t ACol, int32_t ARow, const TRect& ACellRect)
{
  FPositionCell = TListCoord::Create(ACol, ARow);
  FCellRect = ACellRect;
}

TListKltDrawState TEtatPeintureGrille::AppliquerAlternance(const TypeInfosCell& AInfo, TKltDrawState AAlternance)
{
  // Starts from an empty set: the result holds at most AAlternance and gdNotEditable, and the
  // caller adds it to the cell's state.
  TListKltDrawState LEtat;
  if (AInfo.Alterne)
    LEtat.Inclure(AAlternance);
  if (AInfo.NonEditable)
    LEtat.Inclure(gdNotEditable);
  return LEtat;
}

void TEtatPeintureGrille::MarquerAlternance(const TypeInfosCell& AInfo, TListKltDrawState& AState)
{
  // Adds gdNotEditable alone; unlike AppliquerAlternance, no alternation bit is set here.
  if (AInfo.NonEditable)
    AState.Inclure(gdNotEditable);
}

void TEtatPeintureGrille::AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu) { FCouleurs.Appliquer(AJeu, ModeSombreActif(), FCouleurFond); }

TColor TEtatPeintureGrille::CouleurEtat(TListKltDrawState AEtats) const { return FCouleurs.CouleurEtat(AEtats); }

TColor TEtatPeintureGrille::CouleurPoliceAdaptee(TListKltDrawState AEtats, TColor ACouleur) const
{
  // On a light ground the selection's text colour wins over a colour asked for by the cell. On a
  // dark ground a colour outside the cases below is kept, even in a selected cell.
  const bool LSelection = AEtats.Contient(gdSelected);
  if (!ModeSombreActif()) {
    if (LSelection)
      return CouleurTexteSelection();
    return ACouleur == clNone ? CouleurPolice() : ACouleur;
  }
  // Dark: the plain text colours and the three pure accents would not read on a dark ground.
  if (ACouleur == 0 || ACouleur == clNone || ACouleur == clWindowText)
    return LSelection ? CouleurTexteSelection() : CouleurPolice();
  // A TColor holds its bytes as blue, green, red, so 0x0000FF is pure red and 0xFF0000 pure blue.
  if (ACouleur == 0x0000FF)
    return CouleurRouge(LSelection);
  if (ACouleur == 0x008000)
    return CouleurVerte(LSelection);
  if (ACouleur == 0xFF0000)
    return CouleurBleue(LSelection);
  return ACouleur;
}

// With FFixedCols at 2 and LeftCol at 10, column 1 stays at position 1 and column 12 goes to 4. A
// column scrolled out on the left also gets a number (column 8 gives 0), so callers must rule that
// case out themselves.
int32_t TEtatPeintureGrille::PositionColonnePeinte(int32_t ACol) const { return ACol < FFixedCols ? ACol : ACol + FFixedCols - LeftCol(); }

int32_t TEtatPeintureGrille::PositionColonneDroite(int32_t AIndex) const
{
  const TListKltDrawInfo& LAxes = FStructPaint.FDrawInfo;
  const int32_t LCentre = LAxes.GetIndexCol(pcLeftCenter, vPartielle);
  // The right columns follow the last scrollable column drawn, or the last left one when there is
  // none. With 2 fixed columns, LeftCol at 10 and column 14 last, that column is at position 6 and
  // the first right column at 7, as PreparerCadrans lays them out.
  const int32_t LDerniere = LCentre >= FFixedCols ? PositionColonnePeinte(LCentre) : LAxes.GetIndexCol(pcLeft, vPartielle);
  return LDerniere + AIndex + 1;
}

int32_t TEtatPeintureGrille::PositionLignePeinte(int32_t ARow) const
{
  const TypeDelimiteurCadranMatrix& LCadrans = FStructPaint.FCadranMatrice;
  // The search stops before the bottom quadrant, whose entries are bottom-row indexes starting
  // again from 0 and would be taken for grid rows. A search is needed because hidden rows are left
  // out of the list, so position and row don't differ by a constant.
  const int32_t LFin = std::max(LCadrans.GetLimite(cmTopFixed, lFin), LCadrans.GetLimite(cmVertNormal, lFin));
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  for (int32_t p = 0; p <= LFin && p < static_cast<int32_t>(LLignes.size()); ++p)
    if (LLignes[static_cast<size_t>(p)] == ARow)
      return p;
  return -1;
}

int32_t TEtatPeintureGrille::PositionLigneBas(int32_t AIndex) const
{
  const TypeDelimiteurCadranMatrix& LCadrans = FStructPaint.FCadranMatrice;
  // Counterpart of PositionLignePeinte for the bottom rows: AIndex is compared only with the
  // entries of the bottom quadrant.
  const int32_t LDebut = LCadrans.GetLimite(cmBottomFixed, lDebut);
  if (LDebut < 0)
    return -1;
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  for (int32_t p = LDebut; p <= LCadrans.GetLimite(cmBottomFixed, lFin) && p < static_cast<int32_t>(LLignes.size()); ++p)
    if (LLignes[static_cast<size_t>(p)] == AIndex)
      return p;
  return -1;
}

// Turns the axes into matrix positions: columns run left, centre, right without gaps, and rows
// top, centre, bottom. The methods that fill or search the matrix read these limits, so this must
// come before them in a paint.
void TEtatPeintureGrille::PreparerCadrans(TypeStructPaint& AStruct, const TListKltDrawInfo& AAxes)
{
  AStruct.FDrawInfo = AAxes;
  TypeDelimiteurCadranMatrix& LCadrans = AStruct.FCadranMatrice;
  LCadrans.Reinitialiser();
  const int32_t LGauche = AAxes.GetIndexCol(pcLeft, vPartielle);
  const int32_t LCentre = AAxes.GetIndexCol(pcLeftCenter, vPartielle);
  const int32_t LDroite = AAxes.GetIndexCol(pcRight, vPartielle);
  const int32_t LHaut = AAxes.GetIndexRow(plTopFixed, vPartielle);
  const int32_t LCentreLignes = AAxes.GetIndexRow(plTopFixedCenter, vPartielle);
  const int32_t LBas = AAxes.GetIndexRow(plBottomFixed, vPartielle);
  const int32_t LDroitesPanneau = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0;

  // LeftCol and LCentre can be trusted as a range only when a scrollable column exists and is
  // drawn; otherwise the centre counts for no position.
  const bool LAvecCentre = FColCount > FFixedCols && LeftCol() >= 0 && LGauche < LCentre;
  // With LGauche at 1, LeftCol at 10, LCentre at 14 and LDroite at 0, the sum is 2 + 5 + 1 = 8
  // positions: 0 to 1 on the left, 2 to 6 in the centre and 7 on the right.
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

  // Gives the row shown at each painted position. With LHaut at 1, TopRow at 5, LCentreLignes at
  // 8, row 6 of zero height and LBas at 0, the list is 0, 1, 5, 7, 8, 0: the centre takes
  // positions 2 to 4 and the bottom position 5.
  std::vector<int32_t>& LLignes = AStruct.FListYToRow;
  LLignes.clear();
  for (int32_t r = 0; r <= LHaut; ++r)
    LLignes.push_back(r);
  if (!LLignes.empty())
    LCadrans.SetLimites(cmTopFixed, 0, static_cast<int32_t>(LLignes.size()) - 1);
  const int32_t LDebutCentre = static_cast<int32_t>(LLignes.size());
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
  // The cells are allocated one by one, so a pointer to a cell stays valid when its row or the
  // matrix grows.
  for (TLigneMetaInfosCells& LLigne : LMatrice)
    while (static_cast<int32_t>(LLigne.FCellules.size()) < AStruct.FNBColsVisible)
      LLigne.FCellules.push_back(std::make_unique<TMetaInfosCell>());
  if (AStruct.FNBColsVisible > 0)
    for (int32_t p = 0; p < AStruct.FNbRowsVisible; ++p)
      LMatrice[static_cast<size_t>(p)].FRow = LLignes[static_cast<size_t>(p)];
}

// Works out the lines from the cell's rectangle, which must be final by now. On a list breaker the
// rectangle is narrowed in place, so a second call on the same cell would narrow it again.
void TEtatPeintureGrille::TracerLignesCellule(TMetaInfosCell& AMeta, const TListKltDrawInfo& AAxes, bool ALigneVerticale,
                                              bool ALigneHorizontale, TColor ACouleur, int32_t ADecalageDroite, int32_t ADecalageBas) const
{
  // A list breaker leaves a gap before the next column.
  if (AMeta.FInfoCol && AMeta.FInfoCol->GetIsListBreaker())
    AMeta.FCellRect.Right -= 2 * FMargeSeparation;
  const TRect& r = AMeta.FCellRect;
  if (ALigneVerticale) {
    // The widths are named after the axis they separate: the gap along the horizontal axis,
    // between two columns, is the thickness of the vertical line.
    AMeta.FWidthVert = AAxes.EffectiveHorzLineWidth;
    AMeta.FColorVert = ACouleur;
    // The line runs past the bottom of the cell by its own width, and the horizontal one likewise
    // past the right side, so that the corner where they meet is covered.
    AMeta.FTabRightVertPoints = {TPoint{r.Right + ADecalageDroite, r.Top}, TPoint{r.Right + ADecalageDroite, r.Bottom + AMeta.FWidthVert}};
  }
  if (ALigneHorizontale) {
    AMeta.FWidthHorz = AAxes.EffectiveVertLineWidth;
    AMeta.FColorHorz = ACouleur;
    AMeta.FTabHorzPoints = {TPoint{r.Left, r.Bottom + ADecalageBas}, TPoint{r.Right + AMeta.FWidthHorz, r.Bottom + ADecalageBas}};
  }
}

bool TEtatPeintureGrille::HauteurSuffisante(const TRect& ARect, int32_t AMarge, int32_t AHauteur) const
{
  return ARect.Height() >= AHauteur + 2 * AMarge;
}

TListKltDrawState TEtatPeintureGrille::EtatAlternance(int32_t ARow, TListKltDrawState AEtat) const
{
  // Counted from the first data row, so that row has gdAlternate1 however many fixed rows stand
  // above it.
  return AEtat.Inclure((ARow - FFixedRows) % 2 == 0 ? gdAlternate1 : gdAlternate2);
}

TColor TEtatPeintureGrille::CouleurTexteTitre() const { return CouleurPolice(); }

TColor TEtatPeintureGrille::CouleurFondTitre() const { return CouleurEtat({gdFixed, gdNotEditable}); }

TColor TEtatPeintureGrille::CouleurTraitsTitre() const { return FCouleurLignesFixes; }

void TEtatPeintureGrille::CouleursTotal(TListKltDrawState AEtat, TypeTotalStyle AStyle, TColor& AFond, TColor& ATexte) const
{
  // Selection overrides the total's style, so a selected total looks the same whatever AStyle is.
  if (AEtat.Contient(gdSelected)) {
    AFond = CouleurEtat({gdSelected});
    ATexte = CouleurTexteSelection();
    return;
  }
  FCouleurs.CouleursTotal(AEtat, AStyle, AFond, ATexte);
}

TypeInfoChar TEtatPeintureGrille::GlypheAdapteAuFond(const TypeInfoChar& AGlyphe, TColor AFond) const
{
  TypeInfoChar LGlyphe = AGlyphe;
  // A dark ground gets a white outline and a white disc under the glyph; a near-white glyph a
  // grey outline, or it would vanish on a white cell.
  if (CouleurTexteContrastee(AFond) == clWhite) {
    LGlyphe.DetourageColor = 0xFFFFFF;
    LGlyphe.DetourageForce = true;
    LGlyphe.AvecRondBlancDessous = true;
  }
  // Comes second on purpose of order: for a near-white glyph on a dark ground the grey outline
  // replaces the white one just set, while the white disc stays.
  if (LGlyphe.FontColor != clNone) {
    const TypeTSL LTsl = CouleurVersTSL(LGlyphe.FontColor);
    if (LTsl.Luminance > 220 && LTsl.Saturation < 40 && CouleurTexteContrastee(LGlyphe.FontColor) == clBlack) {
      LGlyphe.DetourageColor = Palette()[20];
      LGlyphe.DetourageForce = true;
    }
  }
  return LGlyphe;
}

// Returns 1 when the row is not painted, 0 when the column has no cell, 2 when the cell is filled
// and 3 when it exists but is not filled. AMeta is null for 0 and 1, and set for 2 and 3.
int32_t TEtatPeintureGrille::MetaInfosCellDeCoord(const TListCoord& ACellule, TMetaInfosCell*& AMeta)
{
  AMeta = nullptr;
  const int32_t p = PositionLignePeinte(ACellule.Y);
  std::vector<TLigneMetaInfosCells>& M = FStructPaint.FMatricesInfosCells;
  if (p < 0 || p >= static_cast<int32_t>(M.size()))
    return 1;
  const int32_t q = PositionColonnePeinte(ACellule.X);
  // The test against LeftCol is needed although q looks valid: with 2 fixed columns and LeftCol at
  // 10, hidden column 8 gives position 0, which belongs to column 0.
  auto& LCellules = M[static_cast<size_t>(p)].FCellules;
  if (ACellule.X < 0 || (ACellule.X >= FFixedCols && ACellule.X < LeftCol()) || q < 0 || q >= FStructPaint.FNBColsVisible ||
      q >= static_cast<int32_t>(LCellules.size()) || !LCellules[static_cast<size_t>(q)])
    return 0;
  AMeta = LCellules[static_cast<size_t>(q)].get();
  return AMeta->FInitialized ? 2 : 3;
}

TEtatPeintureGrille::TMetaInfosCell* TEtatPeintureGrille::MetaInfosCellAuPoint(const TPoint& APoint, TypeCadran ACadran)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  int32_t LDebutColonnes = -1, LFinColonnes = -1;
  // The left and centre columns follow each other in the matrix and are searched as one range,
  // beginning with the centre when no column is fixed. The remaining quadrants look at the right
  // columns.
  if (ACadran == cCentral || ACadran == cBottom) {
    LDebutColonnes = C.GetLimite(cmLeftFixed, lDebut) >= 0 ? C.GetLimite(cmLeftFixed, lDebut) : C.GetLimite(cmHorzNormal, lDebut);
    LFinColonnes = std::max(C.GetLimite(cmLeftFixed, lFin), C.GetLimite(cmHorzNormal, lFin));
  } else {
    LDebutColonnes = C.GetLimite(cmRightFixed, lDebut);
    LFinColonnes = C.GetLimite(cmRightFixed, lFin);
  }
  // Top and scrollable rows are joined in the same way; the bottom and footer quadrants then
  // replace this range with the bottom rows.
  int32_t LDebutLignes = C.GetLimite(cmTopFixed, lDebut) >= 0 ? C.GetLimite(cmTopFixed, lDebut) : C.GetLimite(cmVertNormal, lDebut);
  int32_t LFinLignes = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
  if (ACadran == cBottom || ACadran == cFooter) {
    LDebutLignes = C.GetLimite(cmBottomFixed, lDebut);
    LFinLignes = C.GetLimite(cmBottomFixed, lFin);
  }
  if (LDebutColonnes < 0 || LDebutLignes < 0)
    return nullptr;
  std::vector<TLigneMetaInfosCells>& M = FStructPaint.FMatricesInfosCells;
  for (int32_t p = LDebutLignes; p <= LFinLignes && p < static_cast<int32_t>(M.size()); ++p) {
    auto& LCellules = M[static_cast<size_t>(p)].FCellules;
    // The row is the first whose painted cells span the point's y.
    bool LLigneTrouvee = false;
    for (int32_t q = LDebutColonnes; q <= LFinColonnes && q < static_cast<int32_t>(LCellules.size()); ++q) {
      TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
      if (!LMeta || !LMeta->FInitialized)
        continue;
      // Top and left edges belong to the cell, bottom and right edges do not, so a point where two
      // cells touch is given to one of them.
      if (APoint.Y < LMeta->FCellRect.Top || APoint.Y >= LMeta->FCellRect.Bottom)
        continue;
      LLigneTrouvee = true;
      if (APoint.X >= LMeta->FCellRect.Left && APoint.X < LMeta->FCellRect.Right)
        return LMeta;
    }
    // The row holding the point's y has been found without a cell at its x: the point is in a gap
    // or on a line, and going on to other rows would be useless.
    if (LLigneTrouvee)
      return nullptr;
  }
  return nullptr;
}

void TEtatPeintureGrille::DimensionnerMatrice(std::vector<TLigneMetaInfosCells>& AMatrice, int32_t ALignes, int32_t AColonnes)
{
  while (static_cast<int32_t>(AMatrice.size()) < ALignes)
    AMatrice.emplace_back();
  // Rows beyond ALignes are widened as well, so that a matrix left larger by an earlier paint has
  // AColonnes cells in each row.
  for (TLigneMetaInfosCells& LLigne : AMatrice)
    while (static_cast<int32_t>(LLigne.FCellules.size()) < AColonnes)
      LLigne.FCellules.push_back(std::make_unique<TMetaInfosCell>());
}

void TEtatPeintureGrille::CalculerConsignesBordures()
{
  const int32_t n = FColonnesVisibles.Count();
  // A column that doesn't exist keeps the full set of borders, so the table can be read by column
  // index without a test.
  FStructPaint.FTabConsignes.assign(static_cast<size_t>(std::max(0, n)), TypeCellBorders::Tout());
  for (int32_t c = 0; c < n; ++c) {
    TAbstractInfoColonne* LColonne = ColonneAffichee(c);
    TypeCellBorders LBords = LColonne ? LColonne->Borders : TypeCellBorders::Tout();
    const bool LLignesVerticales = FOptions.Contient(c < FFixedCols ? goFixedVertLine : goVertLine);
    // Neighbours are consulted only for a column that lacks its left or right border. If column 0
    // has no right border and column 1 has a left one but no right one, column 1 loses its left
    // border too. A column with both borders keeps them whatever its neighbours say.
    if (LLignesVerticales && !(LBords.Contient(cbLeft) && LBords.Contient(cbRight))) {
      TAbstractInfoColonne* LPrecedente = c > 0 ? ColonneAffichee(c - 1) : nullptr;
      TAbstractInfoColonne* LSuivante = c + 1 < n ? ColonneAffichee(c + 1) : nullptr;
      if (!LBords.Contient(cbLeft) || (LPrecedente && !LPrecedente->Borders.Contient(cbRight)))
        LBords.Exclure(cbLeft);
      if (LSuivante && (!LBords.Contient(cbRight) || !LSuivante->Borders.Contient(cbLeft)))
        LBords.Exclure(cbRight);
    }
    FStructPaint.FTabConsignes[static_cast<size_t>(c)] = LBords;
  }
}

// Removes the line between two cells when either of them refuses the border on that side, by
// stretching the first cell over the gap. The neighbours' records are read, so the whole range
// must be filled before the call. A negative first row or column means an absent quadrant.
void TEtatPeintureGrille::FusionnerTraits(int32_t APremiereLigne, int32_t ADerniereLigne, int32_t APremiereColonne,
                                          int32_t ADerniereColonne, bool ADonnees)
{
  if (APremiereLigne < 0 || APremiereColonne < 0)
    return;
  auto& M = FStructPaint.FMatricesInfosCells;
  const TListKltDrawInfo& A = FStructPaint.FDrawInfo;
  // Gives null outside the matrix and for an unfilled cell, so the last row and the last column
  // need no special case when their neighbours are sought.
  const auto Cellule = [&](int32_t p, int32_t q) -> TMetaInfosCell* {
    if (p < 0 || p >= static_cast<int32_t>(M.size()) || q < 0 || q >= static_cast<int32_t>(M[static_cast<size_t>(p)].FCellules.size()))
      return nullptr;
    TMetaInfosCell* LCellule = M[static_cast<size_t>(p)].FCellules[static_cast<size_t>(q)].get();
    return LCellule && LCellule->FInitialized ? LCellule : nullptr;
  };
  for (int32_t p = APremiereLigne; p <= ADerniereLigne; ++p)
    for (int32_t q = APremiereColonne; q <= ADerniereColonne; ++q) {
      TMetaInfosCell* LCellule = Cellule(p, q);
      if (!LCellule)
        continue;
      const TypeCellBorders& B = LCellule->FInfosCell.Borders;
      // The neighbour is sought after the last position the cell covers: a merged cell on
      // positions 0 to 2 is compared with position 3.
      TMetaInfosCell* LDroite = Cellule(p, LCellule->FPropagateToJ + 1);
      TMetaInfosCell* LDessous = Cellule(p + 1, q);
      bool LChange = false;
      if (LDroite && (!B.Contient(cbRight) || !LDroite->FInfosCell.Borders.Contient(cbLeft))) {
        LCellule->FCellRect.Right += A.EffectiveHorzLineWidth;
        LCellule->FWidthVert = 0;
        LChange = true;
      }
      if (LDessous && (!B.Contient(cbBottom) || !LDessous->FInfosCell.Borders.Contient(cbTop))) {
        LCellule->FCellRect.Bottom += A.EffectiveVertLineWidth;
        LCellule->FWidthHorz = 0;
        LChange = true;
      }
      // Selection colours are applied to data cells only; the bottom rows are passed with ADonnees
      // false and keep theirs.
      if (ADonnees && LCellule->FState.Contient(gdSelected)) {
        LCellule->FFontColor = CouleurTexteSelection();
        LCellule->FBrushColor = FCouleurs.SelectionCourante();
      }
      // The record was prepared for the smaller rectangle, so its defaults are set again for the
      // enlarged one.
      if (LChange)
        LCellule->FInfosCell.DefaultsProps(LCellule->FCellRect, LCellule->FInfosCell.FCellPos);
      // Jumps over the positions a merged cell covers. The maximum keeps q from going back, which
      // would repeat the loop forever if FPropagateToJ were smaller than q.
      q = std::max(q, LCellule->FPropagateToJ);
    }
}

TRect TEtatPeintureGrille::RectTexteCumul(TAbstractInfoColonne* AColonne, const TRect& ARect, const TypeInfoCumul& ACumul)
{
  (void)AColonne;
  TRect R = ARect;
  // An explicit indent counts in steps of 16 units scaled to the screen and zoom: 2 gives 32
  // before scaling, plus the text margin, added to the cell's left edge.
  if (ACumul.CustomLastLevelOrRepetitionIndent > 0)
    R.Left += ACumul.CustomLastLevelOrRepetitionIndent * ValeurAuDPIZoomee(16) + MargeTexte();
  else {
    // Without an explicit indent, the text lines up with that of a level 1 group. Left is
    // assigned, not increased, because this overload of DecalageTexteCumul already includes
    // ARect.Left.
    TypeInfoCumul LNiveau1;
    LNiveau1.CreateLevel(false, 1, std::max(2, ACumul.FLevelMax), dcCellule);
    R.Left = DecalageTexteCumul(LNiveau1, ARect);
  }
  return R;
}

TEtatPeintureGrille::TMetaInfosCell* TEtatPeintureGrille::MetaInfosCellule(const TListCoord& ACellule)
{
  const int32_t p = PositionLignePeinte(ACellule.Y);
  if (p < 0 || p >= static_cast<int32_t>(FStructPaint.FMatricesInfosCells.size()))
    return nullptr;
  auto& LCellules = FStructPaint.FMatricesInfosCells[static_cast<size_t>(p)].FCellules;
  // A merged cell is stored at its first position, so the search goes left until a cell covers the
  // column. For a cell over columns 3 to 6, a request for column 5 ends at the position of column
  // 3.
  for (int32_t q = PositionColonnePeinte(ACellule.X); q >= 0; --q) {
    if (q >= static_cast<int32_t>(LCellules.size()))
      return nullptr;
    TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
    if (LMeta && LMeta->FInitialized && LMeta->FPositionCell.X <= ACellule.X && LMeta->FRightCol >= ACellule.X)
      return LMeta;
    if (LMeta && LMeta->FInitialized && LMeta->FPositionCell.X == ACellule.X)
      return LMeta;
  }
  return nullptr;
}

// Unlike the lookups above, this one adds the missing cells of a row up to the requested position,
// so a filler can write there. Rows are not added: a row outside the matrix gives null, as does a
// negative column.
TEtatPeintureGrille::TMetaInfosCell* TEtatPeintureGrille::MetaPosition(int32_t APositionLigne, int32_t APositionColonne)
{
  auto& M = FStructPaint.FMatricesInfosCells;
  if (APositionLigne < 0 || APositionLigne >= static_cast<int32_t>(M.size()))
    return nullptr;
  auto& LCellules = M[static_cast<size_t>(APositionLigne)].FCellules;
  while (static_cast<int32_t>(LCellules.size()) <= APositionColonne)
    LCellules.push_back(std::make_unique<TMetaInfosCell>());
  if (APositionColonne < 0)
    return nullptr;
  return LCellules[static_cast<size_t>(APositionColonne)].get();
}

void TEtatPeintureGrille::PreparerMetaPanneau(TMetaInfosCell& M, int32_t ACol, int32_t ARow, const TRect& R, TListKltDrawState AEtat,
                                              TAbstractInfoColonne* AColonne, TypeCadran ACadran, int32_t APosition,
                                              TKltDrawState AAlternance)
{
  // A cell of the panel's quadrants takes the colours of its state.
  PreparerMeta(M, ACol, ARow, R, AEtat, AColonne, ACadran, APosition);
  M.FAlternance = AAlternance;
  // The colours come from the state as prepared, before the column has answered. Passing clNone
  // means that no text colour was requested, so the state's usual one is taken.
  M.FBrushColor = CouleurEtat(M.FState);
  M.FFontColor = CouleurPoliceAdaptee(M.FState, clNone);
}

void TEtatPeintureGrille::RemplirZonesPanneau(const TListKltDrawInfo& AAxes)
{
  if (!FPanneauGrille)
    return;
  // Both parts rely on the quadrant limits and the row list left by PreparerCadrans. The right
  // columns are filled beside the top and scrollable rows here; their footer belongs to the bottom
  // rows.
  RemplirColonnesDroitePanneau(AAxes);
  RemplirLignesBasPanneau(AAxes);
}

void TEtatPeintureGrille::RemplirColonnesDroitePanneau(const TListKltDrawInfo& AAxes)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  const int32_t LDroites = FPanneauGrille->NombreColonnesFixesDroite();
  const int32_t LPremiereDroite = C.GetLimite(cmRightFixed, lDebut);
  const bool LVert = FOptions.Contient(goFixedVertLine), LHorz = FOptions.Contient(goFixedHorzLine);
  const TListKltDrawState LFixe{gdFixed, gdNotEditable};
  // A column used only to obtain the top and bottom of each row: the first fixed one, or the first
  // scrolled into view when none is fixed.
  const int32_t LColonneRangees = FFixedCols > 0 ? 0 : LeftCol();
  // Right columns, across the top and the scrollable rows.
  if (LDroites > 0 && LPremiereDroite >= 0) {
    const int32_t LDerniere = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
    for (int32_t p = 0; p <= LDerniere && p < static_cast<int32_t>(LLignes.size()); ++p) {
      const int32_t LRow = LLignes[static_cast<size_t>(p)];
      const TRect LLigne = CellRectAvecAxes(LColonneRangees, LRow, AAxes, true);
      uint32_t LArticle = 0;
      const bool LAvecArticle = LRow >= FFixedRows && ArticleDeLigne(LRow, LArticle, false);
      TypeInfoCumul LCumulLigne;
      // The table is asked once per row. Each right column then completes its own copy of the
      // record, so that one column's changes don't reach the next.
      const bool LAvecCumul = LAvecArticle && FInterfaceurListe && FInterfaceurListe->GetInfoCumul(LArticle, LCumulLigne);
      for (int32_t i = 0; i < LDroites; ++i) {
        TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(i);
        if (!LColonne)
          continue;
        const int32_t q = LPremiereDroite + i;
        TMetaInfosCell* LMeta = MetaPosition(p, q);
        if (!LMeta)
          continue;
        // The sides come from the right column's own display rectangle and the heights from the
        // row, since right columns are outside the ordinary column numbering.
        const TRect R{LColonne->GetDisplayRect().Left, LLigne.Top, LColonne->GetDisplayRect().Right, LLigne.Bottom};
        // Right columns are numbered after the ordinary ones: with FColCount at 10, the first is
        // column 10. Their cells therefore can't be mistaken for those of a data column.
        PreparerMetaPanneau(*LMeta, FColCount + i, LRow, R, LFixe, LColonne, cRight, q,
                            (LRow - FFixedRows) % 2 == 0 ? gdAlternate1 : gdAlternate2);
        // In the title rows, the creation row just takes its colour and the column is not asked
        // for a title there.
        if (LRow < FFixedRows) {
          if (FKltOptions.Contient(AvecCreation) && LRow == FFixedRows - 1)
            LMeta->FBrushColor = FCouleurCreation;
          else if (LColonne->GetTitleInfosCellAtypique(LRow, LMeta->FState, LMeta->FInfosCell)) {
            MarquerAlternance(LMeta->FInfosCell, LMeta->FState);
            LMeta->FInfosCell.DefaultsProps(R, TPoint{FColCount + i, LRow});
          }
        } else if (LAvecArticle) {
          LMeta->FNumeroArticle = LArticle;
          TypeInfoCumul LCumul = LCumulLigne;
          TypeInfosCell LSpecial;
          // A record at the deepest level is treated as a plain article: with FLevelMax at 3,
          // levels 1 and 2 are drawn as groups and level 3 goes to GetFixedInfosCell.
          if (LAvecCumul && LColonne->CompleterInfosCumul(LArticle, LCumul, LSpecial) && LCumul.FLevel < LCumul.FLevelMax) {
            LCumul.Initialized = true;
            LMeta->FInfosCumul = LCumul;
            LMeta->FState.Exclure(gdFixed);
            // A grouping line runs on across the right columns left: one cell for them all.
            if (LCumul.DessinCumul == dcLigne || LCumul.DessinCumul == dcTitre) {
              // Searches back from the last right column for one that exists, to find the right
              // edge of the merged cell. When the current column is the last, the loop doesn't run
              // and the cell keeps its own width.
              for (int32_t k = LDroites - 1; k > i; --k)
                if (TAbstractInfoColonne* LDerniere = FPanneauGrille->ColonneFixeDroite(k)) {
                  LMeta->FCellRect.Right = LDerniere->GetDisplayRect().Right;
                  LMeta->FPropagateToJ = LPremiereDroite + LDroites - 1;
                  break;
                }
              // The lines are set here because the break leaves the loop over the right columns
              // and skips the common call below. The columns after this one are covered by the
              // merged cell and are not filled.
              TracerLignesCellule(*LMeta, AAxes, LVert, LHorz, FCouleurLignesFixes, 0, 0);
              break;
            }
          } else
            DemanderInfosPanneau(*LMeta, [&](TListKltDrawState& E, TypeInfosCell& I) {
              return LColonne->GetFixedInfosCell(LArticle, fckFixedRightCol, LRow, E, I);
            });
        }
        TracerLignesCellule(*LMeta, AAxes, LVert, LHorz, FCouleurLignesFixes, 0, 0);
      }
    }
  }
}

void TEtatPeintureGrille::RemplirLignesBasPanneau(const TListKltDrawInfo& AAxes)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  const int32_t LDroites = FPanneauGrille->NombreColonnesFixesDroite();
  const int32_t LPremiereDroite = C.GetLimite(cmRightFixed, lDebut);
  const bool LVert = FOptions.Contient(goFixedVertLine), LHorz = FOptions.Contient(goFixedHorzLine);
  const TListKltDrawState LFixe{gdFixed, gdNotEditable};
  // Bottom rows, across every shown column, then the footer of the right columns.
  const int32_t LDebutBas = C.GetLimite(cmBottomFixed, lDebut), LFinBas = C.GetLimite(cmBottomFixed, lFin);
  if (LDebutBas < 0)
    return;
  const int32_t LDerniereColonne = std::max(C.GetLimite(cmLeftFixed, lFin), C.GetLimite(cmHorzNormal, lFin));
  const int32_t n = std::max(0, FPanneauGrille->NombreColonnesTitreBas());
  // Bottom rows are stacked under the list from this height; y moves down by the row's height and
  // the line after it.
  int32_t y = AAxes.ListBoundaryY;
  int32_t LRangAffiche = 0;
  for (int32_t p = LDebutBas; p <= LFinBas && p < static_cast<int32_t>(LLignes.size()); ++p) {
    const int32_t i = LLignes[static_cast<size_t>(p)];
    // A row without height is skipped before the alternation rank advances: heights 20, 0, 20 give
    // gdAlternate1, nothing, then gdAlternate2. It takes no vertical space either.
    const int32_t h = FPanneauGrille->HauteurLigneFixeBas(i);
    if (h <= 0)
      continue;
    const TKltDrawState LAlternance = LRangAffiche++ % 2 == 0 ? gdAlternate1 : gdAlternate2;
    FStructPaint.FMatricesInfosCells[static_cast<size_t>(p)].FRow = i;
    int32_t q = 0;
    // The title of the bottom row covers the first n columns.
    if (n > 0 && LDerniereColonne >= 0) {
      int32_t LFin = -1;
      // Finds the last shown position whose column number is below n. With n at 4, one fixed
      // column and LeftCol at 2, positions 0 to 3 show columns 0, 2, 3 and 4, so the title ends at
      // position 2. If scrolling has hidden all of the first n columns, no title cell is made.
      for (int32_t k = 0; k <= LDerniereColonne; ++k) {
        const int32_t LCol = k < FFixedCols ? k : k - FFixedCols + LeftCol();
        if (LCol < n)
          LFin = k;
      }
      if (LFin >= 0) {
        const int32_t LCol0 = 0 < FFixedCols ? 0 : LeftCol();
        const int32_t LColFin = LFin < FFixedCols ? LFin : LFin - FFixedCols + LeftCol();
        // Row 0 serves only to give the left and right edges; the vertical place comes from y and
        // h.
        const TRect LGauche = CellRectAvecAxes(LCol0, 0, AAxes, true), LDroite = CellRectAvecAxes(LColFin, 0, AAxes, true);
        const TRect R{LGauche.Left, y, LDroite.Right, y + h};
        TMetaInfosCell* LMeta = MetaPosition(p, 0);
        TAbstractInfoColonne* LColonne = LCol0 < FColonnesVisibles.Count() ? ColonneAffichee(LCol0) : nullptr;
        // Passing LFin as the covered position makes the title one merged cell, and the loop below
        // resumes just after it.
        PreparerMetaPanneau(*LMeta, 0, i, R, LFixe, LColonne, cBottom, LFin, LAlternance);
        if (LColonne)
          DemanderInfosPanneau(*LMeta,
                               [&](TListKltDrawState& E, TypeInfosCell& I) { return LColonne->GetFixedBottomTitleInfosCell(i, E, I); });
        TracerLignesCellule(*LMeta, AAxes, LVert, LHorz, FCouleurLignesFixes, 0, 0);
        q = LFin + 1;
      }
    }
    for (; q <= LDerniereColonne; ++q) {
      const int32_t LCol = q < FFixedCols ? q : q - FFixedCols + LeftCol();
      if (LCol >= FColCount)
        break;
      TAbstractInfoColonne* LColonne = LCol < FColonnesVisibles.Count() ? ColonneAffichee(LCol) : nullptr;
      const TRect LColonneRect = CellRectAvecAxes(LCol, 0, AAxes, true);
      const TRect R{LColonneRect.Left, y, LColonneRect.Right, y + h};
      // Starts with an empty state: a scrollable column that can be edited gets neither the fixed
      // nor the read-only mark.
      TListKltDrawState LEtat;
      if (LCol < FFixedCols)
        LEtat = LFixe;
      else if (LColonne && !LColonne->GetEditable())
        LEtat = TListKltDrawState{gdNotEditable};
      TMetaInfosCell* LMeta = MetaPosition(p, q);
      // Cells after the title are numbered from the first column it leaves free: with n at 2,
      // column 5 is recorded as column 3. The column asked for its data remains the one actually
      // shown.
      PreparerMetaPanneau(*LMeta, LCol - n, i, R, LEtat, LColonne, cBottom, q, LAlternance);
      if (LColonne)
        DemanderInfosPanneau(
          *LMeta, [&](TListKltDrawState& E, TypeInfosCell& I) { return LColonne->GetFixedInfosCell(0, fckFixedBottomRow, i, E, I); });
      TracerLignesCellule(*LMeta, AAxes, LVert, LHorz, FCouleurLignesFixes, 0, 0);
    }
    // The footer: the first bottom rows under a right column that asks for them.
    if (LPremiereDroite >= 0)
      for (int32_t d = 0; d < LDroites; ++d) {
        TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(d);
        // A count of 2 gives the column a footer on bottom rows 0 and 1; from row 2 on it has no
        // cell.
        if (!LColonne || i >= FPanneauGrille->NombreCellulesPied(d))
          continue;
        const TRect R{LColonne->GetDisplayRect().Left, y, LColonne->GetDisplayRect().Right, y + h};
        TMetaInfosCell* LMeta = MetaPosition(p, LPremiereDroite + d);
        PreparerMetaPanneau(*LMeta, FColCount + d, i, R, LFixe, LColonne, cFooter, LPremiereDroite + d, LAlternance);
        // Placed after PreparerMetaPanneau, which would otherwise put back the text colour of the
        // state.
        LMeta->FFontColor = FCouleurLignes;
        DemanderInfosPanneau(*LMeta,
                             [&](TListKltDrawState& E, TypeInfosCell& I) { return LColonne->GetFixedInfosCell(0, fckFooter, i, E, I); });
        TracerLignesCellule(*LMeta, AAxes, LVert, LHorz, FCouleurLignesFixes, 0, 0);
      }
    y += h + AAxes.EffectiveVertLineWidth;
  }
  // Runs once the bottom rows are complete, since merging looks at the cell below as well as the
  // one on the right. The range extends to the right columns so that the footer is included.
  FusionnerTraits(LDebutBas, LFinBas, 0, std::max(LDerniereColonne, C.GetLimite(cmRightFixed, lFin)), false);
}

// Gives the distance from the row's left edge to the start of the group's drawing. AAvecMarge adds
// the margin and the level indent; column widths are counted in either case.
int32_t TEtatPeintureGrille::IndentationCumul(const TypeInfoCumul& ACumul, bool AAvecMarge)
{
  const int32_t r = AAvecMarge ? ValeurAuDPIZoomee(MargeCumul) : 0;
  const int32_t w = FTailleCaractere.cx;
  const int32_t LLigne = FListLineWidth;
  // A column counts when the current layout draws it: fixed, or scrolled into view.
  auto LargeurColonneDessinee = [&](int32_t i) {
    // With no visible column recorded, no layout has been prepared and the visibility test is
    // skipped; columns scrolled out on the left are still left out.
    if (i >= FFixedCols && (i < LeftCol() || (FStructPaint.FNBColsVisible > 0 && !EstColonneVisible(FStructPaint.FDrawInfo, i))))
      return 0;
    // A hidden column adds nothing, not even the line that would follow it.
    const int32_t l = GetColWidths(i);
    return l > 0 ? l + LLigne : 0;
  };
  if (ACumul.CustomColIndex < 0) {
    switch (ACumul.DessinCumul) {
      case dcLigne:
      case dcLigneCustom:
      // Two character widths per level below the first: with characters 7 wide, level 3 is
      // indented by 28 plus the margin.
      case dcTitre: return AAvecMarge ? r + 2 * w * std::max(ACumul.FLevel - 1, 0) : 0;
      case dcCellule:
      case dcCustom: {
        int32_t LResultat = r;
        // A group of level n begins at column n - 1: level 3 skips columns 0 and 1, and level 1
        // skips none.
        for (int32_t i = 0; i + 1 < ACumul.FLevel && i < FColCount; ++i)
          LResultat += LargeurColonneDessinee(i);
        return LResultat;
      }
    }
    return r;
  }
  // CustomIndentNegatif takes levels back from the indent: level 4 with 2 taken back leaves one
  // step of two characters. The maximum keeps the result from going left of the margin.
  int32_t LResultat = AAvecMarge ? r + 2 * w * std::max(ACumul.FLevel - ACumul.CustomIndentNegatif - 1, 0) : 0;
  for (int32_t i = 0; i < ACumul.CustomColIndex && i < FColCount; ++i)
    LResultat += LargeurColonneDessinee(i);
  return LResultat;
}

int32_t TEtatPeintureGrille::DecalageTexteCumul(const TypeInfoCumul& ACumul)
{
  const int32_t LIndentation = IndentationCumul(ACumul, true);
  // A title has no arrow, so its text begins at the indent; in the other drawings the arrow and a
  // margin come first.
  if (ACumul.DessinCumul == dcTitre)
    return LIndentation;
  return LIndentation + TailleFlecheCumul(false) + ValeurAuDPIZoomee(MargeCumul);
}

int32_t TEtatPeintureGrille::DecalageTexteCumul(const TypeInfoCumul& ACumul, const TRect& ARect)
{
  return ARect.Left + DecalageTexteCumul(ACumul);
}

int32_t TEtatPeintureGrille::TailleFlecheCumul(bool APetite)
{
  // Two thirds of the character height, rounded down: a height of 16 gives an arrow of 10, or 9
  // for the small one.
  const int32_t LTaille = 2 * FTailleCaractere.cy / 3;
  return APetite ? LTaille - 1 : LTaille;
}

bool TEtatPeintureGrille::EstSurFlecheCumul(const TypeInfoCumul& ACumul, int32_t AX)
{
  // AX is measured from the same left edge as the indent. The margin between arrow and text counts
  // as part of the arrow, and both ends are included.
  return IndentationCumul(ACumul, true) <= AX && AX <= DecalageTexteCumul(ACumul);
}

int32_t TEtatPeintureGrille::TailleBoutonCumul() { return TailleStandardDrawControl(2); }

int32_t TEtatPeintureGrille::GaucheBoutonCumul(const TypeInfoCumul& ACumul, TypeBoutonCumul AGenre)
{
  int32_t LGauche = DecalageTexteCumul(ACumul);
  const int32_t LPas = TailleBoutonCumul() + ValeurAuDPIZoomee(EspacementBoutonsCumul);
  // Buttons follow the order of BoutonsCumul. With the text offset at 50, buttons 16 wide and gaps
  // of 4, the third begins at 90. A kind that is not in the list gives the place just after the
  // last gap, so callers should ask for a button the record holds.
  for (TypeBoutonCumul LBouton : ACumul.BoutonsCumul) {
    if (LBouton == AGenre)
      break;
    LGauche += LPas;
  }
  return LGauche;
}

int32_t TEtatPeintureGrille::DroiteBoutonCumul(const TypeInfoCumul& ACumul, TypeBoutonCumul AGenre)
{
  return GaucheBoutonCumul(ACumul, AGenre) + TailleBoutonCumul();
}

int32_t TEtatPeintureGrille::FinBoutonsCumul(const TypeInfoCumul& ACumul)
{
  if (ACumul.BoutonsCumul.empty())
    return DecalageTexteCumul(ACumul);
  const int32_t n = static_cast<int32_t>(ACumul.BoutonsCumul.size());
  // No gap is counted after the last button: three buttons of 16 with gaps of 4 from offset 50 end
  // at 106. Without buttons the end is the text offset itself.
  return DecalageTexteCumul(ACumul) + (n - 1) * (TailleBoutonCumul() + ValeurAuDPIZoomee(EspacementBoutonsCumul)) + TailleBoutonCumul();
}

int32_t TEtatPeintureGrille::BoutonCumulEn(const TypeInfoCumul& ACumul, int32_t AX, TypeBoutonCumul& AGenre)
{
  const int32_t LTaille = TailleBoutonCumul();
  const int32_t LPas = LTaille + ValeurAuDPIZoomee(EspacementBoutonsCumul);
  int32_t LGauche = DecalageTexteCumul(ACumul);
  // Uses the same start and step as GaucheBoutonCumul, and the two must stay in agreement for
  // clicks to match the drawing. From offset 50 with size 16 and gap 4, the first button takes 50
  // to 66 inclusive and the second starts at 70; 68 gives -1 and leaves AGenre unchanged.
  for (size_t i = 0; i < ACumul.BoutonsCumul.size(); ++i, LGauche += LPas)
    if (LGauche <= AX && AX <= LGauche + LTaille) {
      AGenre = ACumul.BoutonsCumul[i];
      return static_cast<int32_t>(i);
    }
  return -1;
}
