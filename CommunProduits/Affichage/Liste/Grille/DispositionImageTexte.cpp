/*
 * Splits a cell's width between an image and its text, returning both rectangles and the alignment
 * to draw the text with. Only horizontal edges are computed: the image keeps the vertical extent
 * of its band, the text that of the cell.
 */
#include "CommunProduits/Affichage/Liste/Grille/DispositionImageTexte.h"

#include <algorithm>

TDispositionImageTexte DisposerImageEtTexte(const TRect& ARect, const TRect& ABandeImage, int32_t ALargeurImage, int32_t ALargeurTexte,
                                            int32_t AMarge, int32_t AEspace, TAlignment AAlignImage, TAlignment AAlignTexte)
{
  TDispositionImageTexte d;
  const int32_t m = AMarge, s = AEspace;
  const int32_t LLargeurCellule = ARect.Width();
  int32_t w = ALargeurImage;
  const int32_t LPad = 2 * m + s;
  d.TexteTropLong = LLargeurCellule < ALargeurTexte + w + LPad;
  // The image gives way only when both do not fit, and then takes at most two thirds of the cell:
  // 16 becomes 14 in a cell 21 wide.
  if (d.TexteTropLong)
    w = std::min(w, 2 * LLargeurCellule / 3);
  d.LargeurImage = w;
  d.RectTexte = ARect;
  d.ZoneImage = ABandeImage;
  d.AlignTexte = AAlignTexte;
  if (AAlignImage == taLeftJustify) {
    d.ZoneImage.Left = ARect.Left + m;
    d.ZoneImage.Right = d.ZoneImage.Left + w;
    d.RectTexte.Left = d.ZoneImage.Right + s;
    d.RectTexte.Right = ARect.Right - m;
  } else if (AAlignImage == taRightJustify) {
    d.ZoneImage.Right = ARect.Right - m;
    d.ZoneImage.Left = d.ZoneImage.Right - w;
    d.RectTexte.Left = ARect.Left + m;
    d.RectTexte.Right = d.ZoneImage.Left - s;
  } else {
    // Image and text are centred as one block: cell 0 to 100, image 16, text 40, margin 2 and gap
    // 4 give x = 20.
    const int32_t tw = std::min(ALargeurTexte, LLargeurCellule - w - LPad);
    const int32_t x = ARect.Left + (LLargeurCellule - tw - w - s) / 2;
    if (AAlignTexte == taRightJustify) {
      d.ZoneImage.Left = x;
      d.ZoneImage.Right = x + w;
      d.RectTexte.Left = x + w + s;
      d.RectTexte.Right = ARect.Right - m;
      // Aligning the text towards the image keeps the pair together, although its rectangle runs
      // on to the cell's margin.
      d.AlignTexte = taLeftJustify;
    } else {
      d.RectTexte.Left = ARect.Left + m;
      d.RectTexte.Right = x + tw;
      d.ZoneImage.Left = x + tw + s;
      d.ZoneImage.Right = d.ZoneImage.Left + w;
      d.AlignTexte = taRightJustify;
    }
  }
  return d;
}
