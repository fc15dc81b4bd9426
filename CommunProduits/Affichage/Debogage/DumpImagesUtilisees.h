#pragma once
// Which pictures a part of a window draws: the control and its windowed descendants are painted
// again at once while the usage recorder listens, and what it heard (icon-font characters, image
// resources, plain texts) comes back as an HTML table, the inspector's "Images" section. The
// recorder hears only while the developer option EspionStructureVarne is on, as it is whenever
// the inspector can be opened.
//
//   LVue->ChargerHTML(DumpHTMLImagesUtilisees(LPanneau, 1));     // pictures embedded as PNG
//   DescriptionCaractereGlyvo(C_icon_lock);                      // "#F023: C_icon_lock"

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"

class TControl;

// One entry per character of ATexte: its code "#%.4X", and a space followed by its glyph name, or
// nothing when the icon font names no glyph with that code. False for an empty text.
bool DecrireCaracteresGlyvo(const std::string& ATexte, std::vector<std::string>& ACodes, std::vector<std::string>& ANoms);
// "#F023: C_icon_lock", "#F023:" without a name; empty for the character 0.
std::string DescriptionCaractereGlyvo(TypeCodeChar ACaractere);
// A code cell and a name cell per character; one empty cell for an empty text.
std::string CellulesCaracteresGlyvo(const std::string& ATexte);

// The table of what the control and its windowed descendants draw, empty when they draw nothing
// the recorder hears. AModeImage 0: glyphs as icon-font tags and images as the cache's tags;
// 1: both embedded as PNG pictures. The names and texts are escaped, the table's own tags not.
std::string DumpHTMLImagesUtilisees(TControl* AControle, int AModeImage);
