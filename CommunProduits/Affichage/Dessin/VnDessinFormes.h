#pragma once
// The small figures with a caption that list cells, tree lists, the HTML renderer and image
// buttons show: a shape with a short text inside, a tag label with one pointed end, a pill
// with a text and an optional image, three dots, and a circle with a plus sign. The icon-font
// renderer also puts its discs and shaped backgrounds behind glyphs with DessinerForme.
//
//   TypeRectsForme LRects = DessinerForme(ACanvas, csCircle, LCellule, TCtrlColors::CreateOne(clWhite, clNavy),
//                                         "3", pFin, false, true);
//   DessinerTroisPoints(ACanvas, LBouton, 3, clNone);

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"

struct TypeRectsForme
{
  TRect RectTexte;  // where the caption is written
  TRect RectForme;
  TColor CouleurBord = 0;
  TColor CouleurFond = 0;
};

// The caption is shortened or its font reduced to fit; with AMesureSeule nothing is drawn and
// the canvas is left as it was. Leaves the pen width at 1.
TypeRectsForme DessinerForme(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect, const TCtrlColors& ACouleurs,
                             const std::string& ATexte, TypePerimetre APerimetre, bool AMesureSeule, bool AAvecGDIPlus);
// Direction 0: the point at APoint, the label to its right; 1: to its left. The caption is
// centred; AMaxLargeur 0 means no maximum.
TRect DessinerEtiquetteFlecheGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, TPoint APoint, int AMaxLargeur,
                                     const std::string& ATexte, int ADirection, TColor ACouleurFond, TColor ACouleurBord);
// Position 0: the image left of the caption; 1: right of it; 2: nothing is drawn.
void DessinerPiluleTexteImage(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, const std::string& ATexte,
                              const TGraphic* AImage, int APosition);
// clNone: the active text colour.
void DessinerTroisPoints(TCanvas& ACanvas, const TRect& ARect, int ATaille, TColor ACouleur);
void DessinerCerclePlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, TColor ACouleur, const TRect& ARect);
// ACoins points on the circle inscribed in the rectangle's width, from AAngle (radians),
// clockwise; the first point is repeated at the end.
std::vector<TPoint> PointsPolygoneRegulier(const TRect& ARect, int ACoins, double AAngle);
