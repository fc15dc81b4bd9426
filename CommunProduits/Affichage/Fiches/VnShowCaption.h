#pragma once
// The text that skinned forms, frames and panels show inside their client area, apart from
// the platform caption (which they leave empty). The containers call DessinerTexteShowCaption
// from their painting and keep the rectangle the text took.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Vcl/Controls.h"

// pcfDefault: the skin's font; pcfMainInformation: bold, in the text colour; pcfCustomized:
// the font the container was given (changing a container's font switches it to this).
VN_ENUMERATION(TypePCaptionFormat, pcfDefault, pcfMainInformation, pcfCustomized);

void AppliquerFormatCaption(TCanvas& ACanvas, TypePCaptionFormat AFormat);

// Nothing is drawn for an empty text, not even the background, and the text rectangle comes
// back empty; otherwise the rectangle is filled with the background and the text placed in it,
// 2 pixels (at the current DPI) from each side.
void DessinerTexteShowCaption(TCanvas& ACanvas, TColor AFond, const TRect& ARect, const std::string& ATexte, TAlignment AAlignH,
                              TVerticalAlignment AAlignV, TypePCaptionFormat AFormat, TRect& ARectTexte);
