#pragma once
// The merged and split cells of a grid, as rules that need no window. A merged cell is a run of
// columns of one row that a cell's span covers: the run holding a column is found by walking
// the spans from the start of its part (the fixed columns or the scrolling ones), a run never
// crossing from the fixed columns into the others nor past the last column. A split cell shares
// its rectangle among its parts: a part with a reference text takes that text's measure, the
// others a percentage of what remains or their own text's measure, else all take equal shares.
// The grid answers the spans and the measures; these rules keep no state.

#include <algorithm>
#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

// The text measures a split cell's layout asks, in the font the grid paints with.
class IMesureScissionGrille
{
public:
  virtual TFontStyles Style() = 0;
  virtual void DefinirStyle(TFontStyles AStyle) = 0;
  virtual TSize Mesure(const std::string& ATexte) = 0;
  // The margin on each side of a measured text.
  virtual int32_t MargeTexte() = 0;

protected:
  ~IMesureScissionGrille() = default;
};

class TFusionsGrille
{
public:
  struct TPlage
  {
    int32_t Debut = -1, Fin = -1;
  };
  // The run of merged columns holding ACellule, walked from the start of its part (AChercherDebut)
  // or from its own column; ASpan(cell) is the span a cell starts (0 or 1: itself alone).
  template <class FSpan>
  static bool Plage(const TListCoord& ACellule, bool AChercherDebut, int32_t AColCount, int32_t AFixedCols, FSpan&& ASpan, TPlage& APlage);

  // A grouping row's own span counts above the last level or drawn as a title; otherwise the
  // cell's as the data give it.
  static bool SpanDuCumul(const TypeInfoCumul& ACumul) { return ACumul.FLevel != ACumul.FLevelMax || ACumul.DessinCumul == dcTitre; }

  // Lays the parts of a split cell (and theirs, in turn) out in ARect.
  static void DisposerScindees(IMesureScissionGrille& AMesure, const TRect& ARect, TypeInfosCell& AInfo);
};

template <class FSpan>
bool TFusionsGrille::Plage(const TListCoord& ACellule, bool AChercherDebut, int32_t AColCount, int32_t AFixedCols, FSpan&& ASpan,
                           TPlage& APlage)
{
  APlage = TPlage{};
  if (ACellule.X < 0)
    return false;
  int32_t b = AChercherDebut ? (ACellule.X < AFixedCols ? 0 : AFixedCols) : ACellule.X;
  while (b <= ACellule.X) {
    const int32_t e = ASpan(TListCoord::Create(b, ACellule.Y));
    if (e > 0 && b + e - 1 >= ACellule.X) {
      int32_t LFin = std::min(b + e - 1, AColCount - 1);
      if (b < AFixedCols)
        LFin = std::min(LFin, AFixedCols - 1);
      if (LFin >= ACellule.X) {
        APlage.Debut = b;
        APlage.Fin = LFin;
        return true;
      }
    }
    b += std::max(1, e);
  }
  return false;
}
