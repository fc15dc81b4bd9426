// What the grid does for its panel: the width limits of a column and the width a column would
// take by itself (the panel spreads its width by them), and the cells of the panel's fixed right
// columns and fixed bottom rows in the paint structure.

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

int32_t TVarneListe::LargeurColonneBornee(int32_t ACol, int32_t ALargeur)
{
  AppliquerPoliceZoom();
  TCanvas& LCanvas = GetCanvas();
  const int32_t c = LCanvas.TextWidth("0");
  const int32_t g = EcartElements();
  const int32_t m = MargeTexte();
  TAbstractInfoColonne* LColonne = ACol >= 0 && ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  int32_t LMin = 3 * c, LMax = 100 * c;
  if (LColonne) {
    int32_t LEchantillon = 0;
    if (LColonne->LargeurChaineTypeCol(LEchantillon) && LEchantillon > 0) {
      LMin = LEchantillon;
      LMax = 2 * LEchantillon;
    } else {
      LMin = LColonne->NombreMinChar * c;
      LMax = LColonne->NombreMaxChar * c + 2 * m;
    }
    LMin += 2 * m;
    // The title's buttons and its picture or glyph need their room.
    int32_t e = 0;
    for (TDrawControl* LBouton : {LColonne->BtnTitlePopupMenu(), LColonne->BtnTitleParametre(), LColonne->BtnTitleAction()})
      if (LBouton)
        e += LBouton->GetWidth() + g;
    if (LColonne->GetImage() || LColonne->GetGlyvoFontTitre().FCodeChar != 0 || !LColonne->GetGlyvoFontTitre().FGlyvoString.empty())
      e += c + g;
    if (e > 0) {
      LMin = std::max(LMin, e + g);
      LMax = std::max(LMax, e + g);
    }
  }
  return std::clamp(ALargeur, LMin, std::max(LMin, LMax));
}

int32_t TVarneListe::LargeurNaturelleColonne(int32_t ACol)
{
  if (ACol < 0 || ACol >= FColCount)
    return 0;
  bool LAutorise = true;
  int32_t LLargeur = LargeurDemandee(ACol, LAutorise);
  if (!LAutorise)
    return 0;
  // Cells that show nothing measurable: the width the column has.
  if (LLargeur == 0)
    LLargeur = std::max(0, GetColWidths(ACol) - 2 * MargeTexte());
  if (LLargeur <= 0)
    return 0;
  return std::max(LargeurColonneBornee(ACol, LLargeur) + 2 * MargeTexte(), FDefaultRowHeight);
}

// ---- The panel's fixed right columns and fixed bottom rows in the paint structure ------------------

namespace
{
// A cell of the panel's quadrants, ready to be asked for its record.
void PreparerMeta(TVarneListe::TMetaInfosCell& AMeta, int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat,
                  TAbstractInfoColonne* AColonne, TypeCadran ACadran, int32_t APosition)
{
  AMeta.Invalider();
  AMeta.FInitialized = true;
  AMeta.FPositionCell = TListCoord::Create(ACol, ARow);
  AMeta.FState = AEtat;
  AMeta.FRightCol = ACol;
  AMeta.FPropagateToJ = APosition;
  AMeta.FCellRect = ARect;
  AMeta.FInfosCell.DefaultInfoCell(ARect, TPoint{ACol, ARow});
  AMeta.FInfoCol = AColonne;
  AMeta.FCadran = ACadran;
}
}  // namespace

TVarneListe::TMetaInfosCell* TVarneListe::MetaPosition(int32_t APositionLigne, int32_t APositionColonne)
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

namespace
{
// A record the cell's column gives adds the record's alternation bits to the cell's state.
template <class TDemande>
void DemanderInfosPanneau(TVarneListe::TMetaInfosCell& M, TDemande&& ADemande)
{
  TListKltDrawState LEtat = M.FState;
  M.FResultatGetInfosCell = ADemande(LEtat, M.FInfosCell);
  if (M.FResultatGetInfosCell) {
    M.FState = TVarneListe::AppliquerAlternance(M.FInfosCell, M.FAlternance) + LEtat;
    M.FInfosCell.DefaultsProps(M.FCellRect, TPoint{M.FPositionCell.X, M.FPositionCell.Y});
  }
}
}  // namespace

void TVarneListe::PreparerMetaPanneau(TMetaInfosCell& M, int32_t ACol, int32_t ARow, const TRect& R, TListKltDrawState AEtat,
                                      TAbstractInfoColonne* AColonne, TypeCadran ACadran, int32_t APosition, TKltDrawState AAlternance)
{
  // A cell of the panel's quadrants takes the colours of its state.
  PreparerMeta(M, ACol, ARow, R, AEtat, AColonne, ACadran, APosition);
  M.FAlternance = AAlternance;
  M.FBrushColor = CouleurEtat(M.FState);
  M.FFontColor = CouleurPoliceAdaptee(M.FState, clNone);
}

void TVarneListe::RemplirZonesPanneau(const TListKltDrawInfo& AAxes)
{
  if (!FPanneauGrille)
    return;
  RemplirColonnesDroitePanneau(AAxes);
  RemplirLignesBasPanneau(AAxes);
}

void TVarneListe::RemplirColonnesDroitePanneau(const TListKltDrawInfo& AAxes)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  const std::vector<int32_t>& LLignes = FStructPaint.FListYToRow;
  const int32_t LDroites = FPanneauGrille->NombreColonnesFixesDroite();
  const int32_t LPremiereDroite = C.GetLimite(cmRightFixed, lDebut);
  const bool LVert = FOptions.Contient(goFixedVertLine), LHorz = FOptions.Contient(goFixedHorzLine);
  const TListKltDrawState LFixe{gdFixed, gdNotEditable};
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
      const bool LAvecCumul = LAvecArticle && FInterfaceurListe && FInterfaceurListe->GetInfoCumul(LArticle, LCumulLigne);
      for (int32_t i = 0; i < LDroites; ++i) {
        TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(i);
        if (!LColonne)
          continue;
        const int32_t q = LPremiereDroite + i;
        TMetaInfosCell* LMeta = MetaPosition(p, q);
        if (!LMeta)
          continue;
        const TRect R{LColonne->GetDisplayRect().Left, LLigne.Top, LColonne->GetDisplayRect().Right, LLigne.Bottom};
        PreparerMetaPanneau(*LMeta, FColCount + i, LRow, R, LFixe, LColonne, cRight, q,
                            (LRow - FFixedRows) % 2 == 0 ? gdAlternate1 : gdAlternate2);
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
          if (LAvecCumul && LColonne->CompleterInfosCumul(LArticle, LCumul, LSpecial) && LCumul.FLevel < LCumul.FLevelMax) {
            LCumul.Initialized = true;
            LMeta->FInfosCumul = LCumul;
            LMeta->FState.Exclure(gdFixed);
            // A grouping line runs on across the right columns left: one cell for them all.
            if (LCumul.DessinCumul == dcLigne || LCumul.DessinCumul == dcTitre) {
              for (int32_t k = LDroites - 1; k > i; --k)
                if (TAbstractInfoColonne* LDerniere = FPanneauGrille->ColonneFixeDroite(k)) {
                  LMeta->FCellRect.Right = LDerniere->GetDisplayRect().Right;
                  LMeta->FPropagateToJ = LPremiereDroite + LDroites - 1;
                  break;
                }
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

void TVarneListe::RemplirLignesBasPanneau(const TListKltDrawInfo& AAxes)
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
  int32_t y = AAxes.ListBoundaryY;
  int32_t LRangAffiche = 0;
  for (int32_t p = LDebutBas; p <= LFinBas && p < static_cast<int32_t>(LLignes.size()); ++p) {
    const int32_t i = LLignes[static_cast<size_t>(p)];
    const int32_t h = FPanneauGrille->HauteurLigneFixeBas(i);
    if (h <= 0)
      continue;
    const TKltDrawState LAlternance = LRangAffiche++ % 2 == 0 ? gdAlternate1 : gdAlternate2;
    FStructPaint.FMatricesInfosCells[static_cast<size_t>(p)].FRow = i;
    int32_t q = 0;
    // The title of the bottom row covers the first n columns.
    if (n > 0 && LDerniereColonne >= 0) {
      int32_t LFin = -1;
      for (int32_t k = 0; k <= LDerniereColonne; ++k) {
        const int32_t LCol = k < FFixedCols ? k : k - FFixedCols + LeftCol();
        if (LCol < n)
          LFin = k;
      }
      if (LFin >= 0) {
        const int32_t LCol0 = 0 < FFixedCols ? 0 : LeftCol();
        const int32_t LColFin = LFin < FFixedCols ? LFin : LFin - FFixedCols + LeftCol();
        const TRect LGauche = CellRectAvecAxes(LCol0, 0, AAxes, true), LDroite = CellRectAvecAxes(LColFin, 0, AAxes, true);
        const TRect R{LGauche.Left, y, LDroite.Right, y + h};
        TMetaInfosCell* LMeta = MetaPosition(p, 0);
        TAbstractInfoColonne* LColonne = LCol0 < FColonnesVisibles.Count() ? ColonneAffichee(LCol0) : nullptr;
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
      TListKltDrawState LEtat;
      if (LCol < FFixedCols)
        LEtat = LFixe;
      else if (LColonne && !LColonne->GetEditable())
        LEtat = TListKltDrawState{gdNotEditable};
      TMetaInfosCell* LMeta = MetaPosition(p, q);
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
        if (!LColonne || i >= FPanneauGrille->NombreCellulesPied(d))
          continue;
        const TRect R{LColonne->GetDisplayRect().Left, y, LColonne->GetDisplayRect().Right, y + h};
        TMetaInfosCell* LMeta = MetaPosition(p, LPremiereDroite + d);
        PreparerMetaPanneau(*LMeta, FColCount + d, i, R, LFixe, LColonne, cFooter, LPremiereDroite + d, LAlternance);
        LMeta->FFontColor = FCouleurLignes;
        DemanderInfosPanneau(*LMeta,
                             [&](TListKltDrawState& E, TypeInfosCell& I) { return LColonne->GetFixedInfosCell(0, fckFooter, i, E, I); });
        TracerLignesCellule(*LMeta, AAxes, LVert, LHorz, FCouleurLignesFixes, 0, 0);
      }
    y += h + AAxes.EffectiveVertLineWidth;
  }
  FusionnerTraits(LDebutBas, LFinBas, 0, std::max(LDerniereColonne, C.GetLimite(cmRightFixed, lFin)), false);
}

void TVarneListe::DessinerZonesPanneau(const TListKltDrawInfo& AAxes)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  auto& M = FStructPaint.FMatricesInfosCells;
  const int32_t LDerniere = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
  const int32_t LPremiereDroite = C.GetLimite(cmRightFixed, lDebut), LDerniereDroite = C.GetLimite(cmRightFixed, lFin);
  if (LPremiereDroite >= 0)
    for (int32_t p = 0; p <= LDerniere && p < static_cast<int32_t>(M.size()); ++p)
      for (int32_t q = LPremiereDroite; q <= LDerniereDroite && q < static_cast<int32_t>(M[static_cast<size_t>(p)].FCellules.size()); ++q)
        if (TMetaInfosCell* LMeta = M[static_cast<size_t>(p)].FCellules[static_cast<size_t>(q)].get(); LMeta && LMeta->FInitialized)
          DessinerMetaAvecTraits(AAxes, *LMeta);
  PosterControlesDessin(dckFixedRightCells, 1);
  const int32_t LDebutBas = C.GetLimite(cmBottomFixed, lDebut);
  if (LDebutBas >= 0)
    for (int32_t p = LDebutBas; p <= C.GetLimite(cmBottomFixed, lFin) && p < static_cast<int32_t>(M.size()); ++p) {
      auto& LCellules = M[static_cast<size_t>(p)].FCellules;
      for (int32_t q = 0; q < static_cast<int32_t>(LCellules.size()); ++q) {
        TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
        if (!LMeta || !LMeta->FInitialized)
          continue;
        DessinerMetaAvecTraits(AAxes, *LMeta);
        q = std::max(q, LMeta->FPropagateToJ);
      }
    }
  PosterControlesDessin(dckFixedBottomCells, 2);
}
