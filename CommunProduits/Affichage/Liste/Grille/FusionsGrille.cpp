/*
 * Cuts a split cell's rectangle into consecutive bands along one axis, one per part. Sizes are
 * settled first, then the bands are handed out from the left or top edge, each starting where the
 * previous one ends. A part that is itself split is laid out again inside its own band.
 */
#include "CommunProduits/Affichage/Liste/Grille/FusionsGrille.h"

#include <algorithm>
#include <cmath>
#include <vector>

void TFusionsGrille::DisposerScindees(IMesureScissionGrille& AMesure, const TRect& ARect, TypeInfosCell& AInfo)
{
  std::vector<TypeInfosCell>& LParties = AInfo.FSplittedCells;
  const size_t n = LParties.size();
  if (n == 0)
    return;
  const bool LHorizontal = AInfo.FSens == sHorizontal;
  const int32_t LTaille = LHorizontal ? ARect.Width() : ARect.Height();
  const int32_t LDebut = LHorizontal ? ARect.Left : ARect.Top;
  const int32_t LFinCellule = LHorizontal ? ARect.Right : ARect.Bottom;
  std::vector<int32_t> LTailles(n, 0);
  bool LDerniereAuBord = true;
  if (AInfo.FInfosSplit.size() == n) {
    const TFontStyles LStyle = AMesure.Style();
    int32_t LEtiquettes = 0, LPourcents = 0;
    for (size_t i = 0; i < n; ++i) {
      const TypeInfoSplit& LSplit = AInfo.FInfosSplit[i];
      if (LSplit.FChaineRef.empty()) {
        LPourcents += LSplit.FRatioPerCent >= 1 ? LSplit.FRatioPerCent : 0;
        continue;
      }
      AMesure.DefinirStyle(LParties[i].FFontStyle);
      const TSize LMesure = AMesure.Mesure(LSplit.FChaineRef);
      LTailles[i] = (LHorizontal ? LMesure.cx : LMesure.cy) + 2 * AMesure.MargeTexte();
      LEtiquettes += LTailles[i];
    }
    // Measuring switched the source to each part's style, so the caller's style is put back here.
    AMesure.DefinirStyle(LStyle);
    // Percentages apply to what the reference texts leave: in 200 with a 50 label, parts of 30 and
    // 70 take 45 and 105.
    const int32_t LReste = std::max(0, LTaille - LEtiquettes);
    for (size_t i = 0; i < n; ++i) {
      const TypeInfoSplit& LSplit = AInfo.FInfosSplit[i];
      if (!LSplit.FChaineRef.empty())
        continue;
      if (LSplit.FRatioPerCent >= 1)
        LTailles[i] = static_cast<int32_t>(std::lround(LReste * LSplit.FRatioPerCent / 100.0));
      else {
        const TSize LMesure = AMesure.Mesure(LParties[i].FTexte);
        LTailles[i] = (LHorizontal ? LMesure.cx : LMesure.cy) + 2 * AMesure.MargeTexte();
      }
    }
    // Below 100 percent in total, the last part keeps its own size and may stop short of the edge.
    LDerniereAuBord = LPourcents >= 100;
  } else
    std::fill(LTailles.begin(), LTailles.end(), LTaille / static_cast<int32_t>(n));

  int32_t p = LDebut;
  for (size_t i = 0; i < n; ++i) {
    // The last part absorbs rounding: 100 in three gives 33, 33, 34. Elsewhere the clamp leaves
    // overflowing parts empty at the edge.
    const int32_t LFin = (i + 1 == n && LDerniereAuBord) ? LFinCellule : std::min(p + LTailles[i], LFinCellule);
    const TRect LRect = LHorizontal ? TRect{p, ARect.Top, LFin, ARect.Bottom} : TRect{ARect.Left, p, ARect.Right, LFin};
    LParties[i].DefaultsProps(LRect, AInfo.FCellPos);
    if (!LParties[i].FSplittedCells.empty())
      DisposerScindees(AMesure, LRect, LParties[i]);
    p = LFin;
  }
}
