#pragma once
// How every skinned control writes its texts on a canvas: the toolkit's alignments and
// options turned into DrawText flags, over-long texts cut, a text placed at a point or in a
// rectangle with an optional halo, centred vertically, outlined, a font shrunk until a text
// fits, texts measured at a given DPI, and the ink of a text measured. The cell writers know
// the canvases without a device (the list's delimited-text export), which only collect the
// texts handed to TextOut.
//
//   TRect LUtilise = DessinerTexteDansRect(ACanvas, LZone, "Serveur arrêté", atCentre, {fsBold},
//                                          {odtUneLigne, odtHalo}, clNone);
//   EcrireTexteCelluleAvecMarges(ACanvas, LCellule, 3, 1, LTexte, DT_LEFT | DT_VCENTER);
//
// Main thread only (the ink measurement shares one scratch bitmap).

#include <cstdint>
#include <string>
#include <string_view>

#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

// Where a text goes horizontally. The first three values are those of the platform's
// TAlignment (left, right, centre), so that a TAlignment is passed unchanged.
enum TypeAlignementTexte : uint8_t {
  atGauche = 0,  // starts at x
  atDroite = 1,  // ends at x + the maximum width
  atCentre = 2,  // centred in the maximum width (on x without one)
  atFinAuPoint = 3,  // ends at x: drawn to the left of the point
};

VN_ENUMERATION(TypeOptionDessinTexte,
               odtUneLigne,  // no word wrapping; texts cut at 2000 characters
               odtSansEllipse,  // never shortened with "..."
               odtHalo,  // a one-pixel halo around the glyphs
               odtPrefixe);  // "&" marks an accelerator instead of being drawn
using TypeOptionsDessinTexte = TEnsemble<TypeOptionDessinTexte>;

// Longest texts measured or drawn, in characters (code points).
inline constexpr size_t LongueurMaxTexteUneLigne = 2000;
inline constexpr size_t LongueurMaxTexte = 43679;

uint32_t FlagsDrawText(TypeAlignementTexte AAlignement, TypeOptionsDessinTexte AOptions);
std::string CouperTexte(std::string_view ATexte, TypeOptionsDessinTexte AOptions);

// The rectangle the text occupies when drawn at (X, Y) within ALargeur (0: on one line as wide
// as the text). Sets the canvas font style; draws nothing.
TRect CalculerRectTexte(TCanvas& ACanvas, int X, int Y, int ALargeur, std::string_view ATexte, TypeAlignementTexte AAlignement,
                        TFontStyles AStyle, TypeOptionsDessinTexte AOptions);

// Draws the text in the rectangle with the flags; with odtHalo first in the halo colour at the
// eight neighbouring offsets (clNone: white or black, whichever stands out of the font colour).
void DessinerTexteAvecHalo(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags, TypeOptionsDessinTexte AOptions,
                           TColor ACouleurHalo);

// Draws the text at (X, Y) within the maxima (0: none) and returns the rectangle it uses;
// (X, Y, X, Y) for an empty text or a negative width. A canvas without device gets the
// rectangle and no drawing. The text is cut to whole lines of the drawing height.
TRect DessinerTexte(TCanvas& ACanvas, int X, int Y, int ALargeurMax, int AHauteurMax, std::string_view ATexte,
                    TypeAlignementTexte AAlignement, TFontStyles AStyle, TypeOptionsDessinTexte AOptions, TColor ACouleurHalo);
TRect DessinerTexteAuPoint(TCanvas& ACanvas, int X, int Y, int ALargeurMax, std::string_view ATexte, TypeAlignementTexte AAlignement,
                           TFontStyles AStyle, TypeOptionsDessinTexte AOptions, TColor ACouleurHalo);
TRect DessinerTexteDansRect(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, TypeAlignementTexte AAlignement,
                            TFontStyles AStyle, TypeOptionsDessinTexte AOptions, TColor ACouleurHalo);

// Centred vertically in the rectangle; a text wider than the rectangle is drawn from its left
// side (shortened with "..." unless odtSansEllipse).
void DessinerTexteCentreVerticalement(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, TypeAlignementTexte AAlignement,
                                      TypeOptionsDessinTexte AOptions, TColor ACouleurHalo);

// The text with a one-pixel outline; the font colour is left at the text colour.
void EcrireTexteAvecContour(TCanvas& ACanvas, int X, int Y, std::string_view ATexte, TColor ACouleurTexte, TColor ACouleurContour);

// Sets the font height to ATaille.cy and lowers it (never below 3) until the text fits
// ATaille.cx; ATaille becomes the extent obtained. True when the text fits.
bool AjusterPoliceALaTaille(TCanvas& ACanvas, TSize& ATaille, std::string_view ATexte);

// The extent of "M": its height is the line height of the cell writers.
TSize TailleLigneTexte(TCanvas& ACanvas);
// Extents of a text in a font at a DPI (the font's size in points kept); (0, 0) without font.
TSize TailleTexteDPI(const TFont* AFont, std::string_view ATexte, int ADPI);
TSize TailleTexteMultiligneDPI(const TFont* AFont, std::string_view ATexte, const TRect& ARect, uint32_t AFlags, int ADPI);

// The box of the ink of the text written at (0, 0) in the canvas's font. Without ink (blanks)
// the plain extent, offset (0, 0) and false.
bool CalculerEncreTexte(TCanvas& ACanvas, std::string_view ATexte, TSize& ATaille, TPoint& ADecalage);

// A canvas without device gets the text through its TextOut (true); any other canvas nothing
// (false).
[[nodiscard]] bool EcrireSurCanvasSansHandle(TCanvas& ACanvas, int X, int Y, std::string_view ATexte);

// Narrows the rectangle vertically to the text block, centred, with AMarge at least above
// and below when the text is taller than the rectangle (cut to whole lines).
void CentrerVerticalementTexteMultiligne(TCanvas& ACanvas, TRect& ARect, std::string_view ATexte, uint32_t AFlags, int AMarge);

// The text of a list cell, on a transparent background.
void EcrireTexteCellule(TCanvas& ACanvas, TRect ARect, std::string_view ATexte, uint32_t AFlags);
void EcrireTexteCelluleAvecMarges(TCanvas& ACanvas, const TRect& ARect, int AMargeH, int AMargeV, std::string_view ATexte, uint32_t AFlags);
// Fills the cell with the current brush, then writes its text inside the margins.
void RemplirEtEcrireTexteCellule(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte, uint32_t AFlags, int AMargeH, int AMargeV);

// The scratch bitmap of the ink measurement (module start-up and shut-down).
void CreerBitmapMesureEncre();
void LibererBitmapMesureEncre();
