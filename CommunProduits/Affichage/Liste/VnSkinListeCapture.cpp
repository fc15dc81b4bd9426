// The grid measures and reads its cells by painting them into a capture canvas: the automatic
// width of a column, the width limits of the bottom rows, and the collection of every record of
// one column (typing search, column statistics).

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

namespace
{
// The axes of the whole grid, as if every row and column were shown.
constexpr int32_t EtendueCapture = 65535;
}  // namespace

// ---- The capture canvas --------------------------------------------------------------------------

TCanvasExportCSV& TVarneListe::CreerCanvasExport(TModeExport AMode)
{
  // Must come before the copy below: the capture takes its font from the bitmap's canvas, so a
  // zoom applied later would not reach it.
  AppliquerPoliceZoom();
  auto LCapture = std::make_unique<TCanvasExportCSV>(FBitmap->Canvas(), MargeTexte(), EspacementImage(), AMode);
  LCapture->Font().Assign(FBitmap->Canvas().Font());
  return EmpilerCapture(std::move(LCapture));
}

bool TVarneListe::PlageHorsCapture(const TListCoord& ACellule, TPlageFusion& APlage)
{
  // Spans are looked up on the cells as shown, which a capture does not answer for.
  TCanvas* LCapture = std::exchange(FCanvasExport, nullptr);
  // The pointer is put back on return and on a throw alike, because the callers are in the middle
  // of a capture and go on painting into it.
  try {
    const bool r = PlageFusionnee(ACellule, APlage, true);
    FCanvasExport = LCapture;
    return r;
  } catch (...) {
    FCanvasExport = LCapture;
    throw;
  }
}

// ---- The row walk --------------------------------------------------------------------------------

void TVarneListe::ParcourirLignesColonne(int32_t ACol, const TListKltDrawInfo& AAxes,
                                         const std::function<void(int32_t, const TRect&)>& AVisiter)
{
  // Only the top and bottom move from row to row; left and right stay those of row 0. With a top
  // of 0, a height of 20 and a line width of 1, row 0 spans 0 to 20 and row 1 starts at 21.
  TRect R = CellRectAvecAxes(ACol, 0, AAxes, false);
  bool LDonneesVisitees = false;
  // The screen's data cursor is given back on every path, a failing cell included.
  const auto Restaurer = [&] {
    // A grid with fixed rows alone has saved no position, so there is nothing to give back.
    if (LDonneesVisitees && FPanneauGrille)
      FPanneauGrille->DoRestaurerPointeurs();
  };
  try {
    for (int32_t r = 0; r < FRowCount; ++r) {
      if (r >= FFixedRows && FPanneauGrille) {
        const TListCoord LCellule = TListCoord::Create(ACol, r);
        // The first data row saves the position and goes to the first record, and later rows
        // advance from there. The rows must therefore be walked in order.
        if (!LDonneesVisitees) {
          FPanneauGrille->DoSauverPointeurs();
          FPanneauGrille->DoAccederAuPremier(LCellule);
        } else
          FPanneauGrille->DoAvancerSur(LCellule);
      }
      if (r >= FFixedRows)
        LDonneesVisitees = true;
      const int32_t h = GetRowHeights(r);
      R.Bottom = R.Top + h;
      // The data cursor is already on the row here, so a visitor may return early without
      // upsetting the rows that follow.
      AVisiter(r, R);
      R.Top = R.Bottom + AAxes.EffectiveHorzLineWidth;
    }
  } catch (...) {
    Restaurer();
    throw;
  }
  Restaurer();
}

// ---- Automatic width -----------------------------------------------------------------------------

int32_t TVarneListe::MesurerCellulesColonne(int32_t ACol)
{
  TAbstractInfoColonne* LColonne = ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  int32_t LLargeur = 0;
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, EtendueCapture, EtendueCapture, 2);
  // Measures with the control's own font, in place of the bitmap's font that CreerCanvasExport has
  // just copied.
  CreerCanvasExport(meCalcSize).Font().Assign(GetFont());
  try {
    ParcourirLignesColonne(ACol, LAxes, [&](int32_t ARow, const TRect& ARect) {
      TMetaInfosCell LMeta;
      LMeta.FInitialized = true;
      LMeta.FInfoCol = LColonne;
      TRect R{ARect.Left, ARect.Top, ARect.Left + GetColWidths(ACol), ARect.Bottom};
      if (FFusionCellules && ARow >= FFixedRows) {
        TPlageFusion LPlage;
        if (PlageHorsCapture(TListCoord::Create(ACol, ARow), LPlage)) {
          // Only the span's first column measures it, over the span's whole width.
          if (LPlage.Debut != ACol)
            return;
          R = BoxRectAvecAxes(LPlage.Debut, ARow, LPlage.Fin, ARow, LAxes, false);
        }
      }
      LMeta.AssignPosCellRect(ACol, ARow, R);
      // Defaults go in first, so a fixed row, or a row for which no article is found, can still be
      // painted and measured.
      LMeta.FInfosCell.DefaultInfoCell(R, TPoint{ACol, ARow});
      if (ARow < FFixedRows)
        LMeta.FState = TListKltDrawState{gdFixed};
      uint32_t LArticle = 0;
      if (ARow >= FFixedRows && LColonne && ArticleDeLigne(ARow, LArticle, false)) {
        LMeta.FNumeroArticle = LArticle;
        TypeInfoCumul LCumul;
        LCumul.NumeroArticle = LArticle;
        TypeInfosCell LSpecial;
        if (FInterfaceurListe->GetInfoCumul(LArticle, LCumul)) {
          LCumul.Initialized = true;
          // The grouping record is kept only when this succeeds; otherwise it stays uninitialized
          // and the row is read as an ordinary data cell below.
          if (CompleterCumulCellule(LColonne, ACol, LCumul, LSpecial))
            LMeta.FInfosCumul = LCumul;
        }
        // A grouping row above the deepest level does not ask the column for its content: with
        // FLevelMax at 3, level 1 is skipped and level 3 is read.
        if (!LMeta.FInfosCumul.Initialized || LMeta.FInfosCumul.FLevel >= LMeta.FInfosCumul.FLevelMax) {
          TListKltDrawState LEtat = LMeta.FState;
          LMeta.FResultatGetInfosCell = LColonne->GetInfosCell(LArticle, LEtat, LMeta.FInfosCell);
          if (LMeta.FResultatGetInfosCell) {
            LMeta.FState = LEtat;
            LMeta.FInfosCell.DefaultsProps(R, TPoint{ACol, ARow});
          }
        }
      }
      // Order matters: prepare the capture for this cell, paint, then read the width the painting
      // produced.
      PreparerCelluleExport(R);
      DessinerCelluleMeta(LAxes, LMeta);
      LLargeur = std::max(LLargeur, LargeurExport());
    });
    int32_t LMaximum = 0;
    // Paints into the same capture, so it has to run before the release; it can only widen the
    // result.
    LargeurLignesFixesBas(LColonne, ACol, LLargeur, LMaximum);
  } catch (...) {
    LibererCanvasExport();
    throw;
  }
  LibererCanvasExport();
  return LLargeur;
}

// Takes the first non-zero width from the panel, then the column's type, then the measure of the
// cells, which paints every row and so comes last. A refusal by the panel gives 0. A negative
// width from the panel skips the other sources and goes back as it is.
int32_t TVarneListe::LargeurDemandee(int32_t ACol, bool& AAutorise)
{
  int32_t LLargeur = 0;
  AAutorise = true;
  if (FPanneauGrille)
    FPanneauGrille->DoCalcColWidth(ACol, LLargeur, AAutorise);
  if (!AAutorise)
    return 0;
  TAbstractInfoColonne* LColonne = ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  if (LLargeur == 0 && LColonne && !LColonne->LargeurChaineTypeCol(LLargeur))
    LLargeur = 0;
  if (LLargeur == 0)
    LLargeur = MesurerCellulesColonne(ACol);
  return LLargeur;
}

int32_t TVarneListe::CalculerLargeurColonne(int32_t ACol, bool AAppliquer)
{
  if (ACol < 0 || ACol >= FColCount)
    return 0;
  bool LAutorise = true;
  int32_t LLargeur = LargeurDemandee(ACol, LAutorise);
  // Zero or less is handed back before margins and minimum are added, and the column is left
  // untouched.
  if (LLargeur <= 0)
    return LLargeur;
  // The margins come after the bounding: a bounded width of 80 with a margin of 3 gives 86.
  LLargeur = LargeurColonneBornee(ACol, LLargeur) + 2 * MargeTexte();
  if (!AAppliquer)
    return std::max(LLargeur, FDefaultRowHeight);
  // The inner maximum keeps the upper limit from falling under the lower one, which std::clamp
  // requires. With a row height of 20, a control 500 wide limits the column to 480, and one 30
  // wide gives 20 instead of 10.
  LLargeur = std::clamp(LLargeur, FDefaultRowHeight, std::max(FDefaultRowHeight, GetWidth() - FDefaultRowHeight));
  if (LLargeur == GetColWidths(ACol))
    Invalidate();
  else
    SetColWidths(ACol, LLargeur);
  return LLargeur;
}

// Needs a capture already open, since the cells are painted only to read their width. ALargeur is
// raised, never reset, so the caller must initialize it.
void TVarneListe::LargeurLignesFixesBas(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t& ALargeur, int32_t& AMaximum)
{
  // Set before the early return, so the caller gets it even without bottom rows.
  AMaximum = FPanneauGrille ? FPanneauGrille->LargeurDisponibleColonnes() : 0;
  const int32_t LBas = FPanneauGrille ? FPanneauGrille->NombreLignesFixesBas() : 0;
  if (!AColonne || LBas <= 0)
    return;
  const int32_t LTitreBas = FPanneauGrille->NombreColonnesTitreBas();
  for (int32_t i = 0; i < LBas; ++i) {
    if (FFusionCellules) {
      TPlageFusion LPlage;
      // Bottom rows are numbered after the last row: with FRowCount at 10, the first one is row
      // 10.
      if (PlageHorsCapture(TListCoord::Create(ACol, FRowCount + i), LPlage) && LPlage.Debut != ACol)
        continue;
    }
    TMetaInfosCell LMeta;
    const TRect R{0, 0, GetColWidths(ACol), FPanneauGrille->HauteurLigneFixeBas(i)};
    LMeta.FInitialized = true;
    LMeta.FInfoCol = AColonne;
    LMeta.FCellRect = R;
    PreparerCelluleExport(R);
    // The column is counted from the end of the bottom title columns: column 5 with 2 title
    // columns gives 3, and a title column gives a negative number.
    LMeta.FInfosCell.DefaultInfoCell(R, TPoint{ACol - LTitreBas, i});
    TListKltDrawState LEtat{gdFixed};
    if (AColonne->GetFixedInfosCell(0, fckFixedBottomRow, i, LEtat, LMeta.FInfosCell)) {
      LMeta.FState = LEtat;
      LMeta.FInfosCell.DefaultsProps(R, TPoint{ACol - LTitreBas, i});
      LMeta.FResultatGetInfosCell = true;
    }
    LMeta.FCadran = cBottom;
    LMeta.FPositionCell = TListCoord::Create(ACol, FRowCount + i);
    DessinerCelluleMeta(FStructPaint.FDrawInfo, LMeta);
    ALargeur = std::max(ALargeur, LargeurExport());
  }
}

// ---- Collection of a column's records ------------------------------------------------------------

void TVarneListe::CollecterInfosCellsColonne(int32_t ACol, TypeInfoCellExport AMode)
{
  if (ACol < 0 || ACol >= FColCount)
    return;
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, EtendueCapture, EtendueCapture, 2);
  // Comes after the range check, so an invalid column leaves the previous collection in place.
  FCellulesColonne.clear();
  // A collection inside a text capture reuses it rather than nesting a second one.
  const auto* LEnCours = dynamic_cast<const TCanvasExportCSV*>(FCanvasExport);
  // Remembers who opened the capture: a reused one belongs to the outer caller, who still needs it
  // afterwards, so it is not released here.
  const bool LCreee = !(LEnCours && LEnCours->GetModeExport() == meCalcInfoCell);
  if (LCreee)
    CreerCanvasExport(AMode == iceStat ? meCalcInfoCell : meInfosCell);
  try {
    ParcourirLignesColonne(ACol, LAxes, [&](int32_t ARow, const TRect& ARect) {
      PreparerCelluleExport(ARect);
      TypeInfosCell LInfo;
      if (ARow >= FFixedRows)
        InfosCellulePourExport(LInfo, LAxes, TListCoord::Create(ACol, ARow), AMode);
      // Fixed rows add an empty entry too, so that an index in the collection is the row number:
      // with 2 fixed rows, the first record is at index 2. If a cell throws, the rows already
      // gathered remain.
      FCellulesColonne.push_back(std::move(LInfo));
    });
  } catch (...) {
    if (LCreee)
      LibererCanvasExport();
    throw;
  }
  if (LCreee)
    LibererCanvasExport();
}
