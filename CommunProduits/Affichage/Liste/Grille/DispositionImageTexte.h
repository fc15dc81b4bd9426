#pragma once
// Where a cell's picture and its text go side by side: the picture at the left, at the right,
// or centred with the text as one group, the text taking the rest of the cell inside its
// margins. A text too long for the cell leaves the picture two thirds of it at most.

#include <cstdint>

#include "Plateforme/Vcl/Controls.h"

struct TDispositionImageTexte
{
  TRect RectTexte;
  TRect ZoneImage;
  // A centred group aligns its text against the picture.
  TAlignment AlignTexte = taLeftJustify;
  int32_t LargeurImage = 0;
  bool TexteTropLong = false;
};

// ARect the cell, ABandeImage the band the picture is drawn in (its height), AMarge the text's
// margin on each side, AEspace the gap between picture and text.
TDispositionImageTexte DisposerImageEtTexte(const TRect& ARect, const TRect& ABandeImage, int32_t ALargeurImage, int32_t ALargeurTexte,
                                            int32_t AMarge, int32_t AEspace, TAlignment AAlignImage, TAlignment AAlignTexte);
