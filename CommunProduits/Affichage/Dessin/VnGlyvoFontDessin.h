#pragma once
// The one routine that draws a pictogram: it fits the glyph (or a short text) to a rectangle,
// aligns it, draws an optional white disc under it and a halo around it, the superposed sign
// with its backing, and the full-frame overlays; it can also only measure.
//
//   DessinerInfoChar(ACanvas, LCellule, LInfo, taCenter, taVerticalCenter, clNone);
//   TRect LPlace = MesurerInfoChar(ACanvas, LCellule, LInfo);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Vcl/Controls.h"

// The placement of one text during a drawing.
struct TypeDrawInfo
{
  TRect ZoneRect{};
  TPoint Origin{};  // offset of the ink inside the text's cell
  TSize Size{};
  int FontHeight = 0;
  std::string FontName;
  TFontStyles FontStyles;
  std::string Texte;
  bool Detoure = false;
  int TexteWidth = 0;

  void VAlign(TVerticalAlignment AAlignement);
  void HAlign(TAlignment AAlignement, TypeGlyvoFontHorsCadre AHorsCadre);
};

// A text with a code unit above U+E000 is drawn with the icon font.
bool ContientCaracterePrive(std::string_view ATexte);

TRect DessinerInfoChar(TCanvas& ACanvas, const TRect& ARect, const TypeInfoChar& AInfo, TAlignment AAlignH, TVerticalAlignment AAlignV,
                       TColor ACouleurFondSigne);
TRect DessinerTexteGlyvo(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignH, TVerticalAlignment AAlignV,
                         TColor ACouleurFondSigne, TColor ACouleurFond);
// Where the glyph would go at the rectangle's top-left; nothing drawn, the canvas unchanged.
TRect MesurerInfoChar(TCanvas& ACanvas, const TRect& ARect, const TypeInfoChar& AInfo);
TRect DessinerPictoGlyvo(TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte, TAlignment AAlignH, TVerticalAlignment AAlignV,
                         const TypeInfoSuperpositionInternalReserved& ASigne,
                         const std::vector<TypeFullFrameSuperpositionInfoChar>& ASuperpositions, TColor ACouleurFondSigne,
                         TColor ACouleurFond, TColor ACouleurContour, bool ARondBlanc, bool AMesureSeule);
// Fits the font to ATaille for the text (icon font for glyphs, bold otherwise); the font's name
// and height are put back, the style stays. True when the text fits the width.
bool AjusterPoliceGlyvoALargeur(TCanvas& ACanvas, TSize& ATaille, const std::string& ATexte);
// A bitmap of that size in the colour, the glyph centred, transparent in that colour; the
// caller owns it.
std::unique_ptr<TBitmap> BitmapInfoChar(const TypeInfoChar& AInfo, TSize ATaille, TColor ACouleurFond);
TypeRectsForme DessinerFormeInfoChar(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect, const TypeInfoChar& AInfo,
                                     const TCtrlColors& ACouleurs, TypePerimetre APerimetre, bool AMesureSeule, bool AAvecGDIPlus);
