#pragma once
// The canvas routines that buttons, check boxes, radio buttons, list headers and charts share:
// the background of a control in one of its six states (optionally framed with cut corners),
// translucent fills and overlays, check-box and radio-button bodies with their marks, arrows,
// legend symbols, and the saving of a canvas's pen and brush. Colours come from the skin's
// palette and follow the dark theme.
//
//   DessinerFond6Etats(ACanvas, LZone, FBITI_MouseOn, true, false, clNone, clNone, clNone, clNone);
//   ACanvas.TextOut(4, 3, "Valider");                 // in the font colour chosen for the state
//   DessinerFlecheAlignee(ACanvas, LZone, 8, 3, 1, 2, clNone, CouleurPicto());
//
// Every routine but DessinerFond6Etats and RemplirRectTransparent gives the canvas its pen and
// brush back (colours and styles; not the pen width).

#include <vector>

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "Plateforme/Dessin/Canvas.h"

struct TypeEtatCanevas
{
  TColor CouleurStylo = clBlack;
  TColor CouleurBrosse = clWhite;
  TBrushStyle StyleBrosse = bsSolid;
  TPenStyle StyleStylo = psSolid;
};

void SauverEtatCanevas(const TCanvas& ACanvas, TypeEtatCanevas& AEtat);
void RestaurerEtatCanevas(TCanvas& ACanvas, const TypeEtatCanevas& AEtat);

// The shapes of the canvas that the simple figures are drawn with.
enum TypeFormeSimple : uint8_t { tfsRectangle, tfsEllipse };

TColor CouleurFond6Etats(EnumFBITypeImage AEtat);
// clNone: the colour is not given. Leaves the brush and pen of the state and the font in the
// state's text colour.
void DessinerFond6Etats(TCanvas& ACanvas, const TRect& ARect, EnumFBITypeImage AEtat, bool AAvecCadre, bool AGarderCouleursEnfonce,
                        TColor ACouleurFond, TColor ACouleurTexte, TColor ACouleurTexteEnfonce, TColor ACouleurCadre);
// The nine points of the outline with its corners cut.
std::vector<TPoint> PolygoneCoinsCoupes(const TRect& ARect);

// AOpacite 0 to 255; the frame is drawn over the fill when given.
void RemplirRectTransparent(TCanvas& ACanvas, uint8_t AOpacite, const TRect& ARect, TColor ACouleurCadre, TColor ACouleurFond);
// Kind 0 red, 1 green.
void DessinerOverlay(TCanvas& ACanvas, const TRect& ARect, int AGenre);

TRect DessinerFormeSimple(TCanvas& ACanvas, int ALeft, int ATop, int AWidth, int AHeight, TypeFormeSimple AForme, TColor ACouleurStylo,
                          TColor ACouleurBrosse);
void DessinerCorpsCoche(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, TypeFormeSimple AForme, const TypeEtatDessinCoche& AEtat,
                        TColor& ACouleurMarque);
void DessinerCaseOuRond(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int ARetrait, TypeFormeSimple AForme,
                        const TypeEtatDessinCoche& AEtat);
void DessinerRond(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, const TypeEtatDessinCoche& AEtat);
// Leaves the pen width at 1 when it draws the tick.
void DessinerCase(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, const TypeEtatDessinCoche& AEtat);

// Directions: 0 left, 1 right, 2 up, 3 down, 4 corner.
TSize TailleFleche(int ATaille, int ADirection);
// Horizontal: 0 left, 1 right, 2 centre; vertical: 0 top, 1 bottom, 2 centre.
TRect DessinerFlecheAlignee(TCanvas& ACanvas, const TRect& ARect, int ATaille, int ADirection, int AAlignH, int AAlignV,
                            TColor ACouleurStylo, TColor ACouleurBrosse);
TRect DessinerFleche(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int ADirection, TColor ACouleurStylo, TColor ACouleurBrosse);
// The points of the seven-point arrow (empty for an unknown direction, 0 to 3 known).
std::vector<TPoint> PointsFlecheEpaisse(int ALeft, int ATop, int ATaille, int ADirection);
TRect DessinerFlecheEpaisse(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int ADirection, TColor ACouleurStylo,
                            TColor ACouleurBrosse);
// Kinds: 0 square, 1 disc, 2 bar two pixels high, 3 line, 4 thick arrow to the right.
TRect DessinerSymbole(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int AGenre, TColor ACouleurStylo, TColor ACouleurBrosse);
