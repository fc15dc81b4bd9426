#pragma once
// The pictures of the lock screen and the frame of the page area, drawn by the main window:
// the lock picture scaled to its drawing zone, drawn at the top and centred, and the border
// that runs around the page area right of the navigation strip.
//
//   TJPEGImage LAjustee;
//   if (AjusterImageVerrouillage(*LImage, LZone->GetWidth(), LZone->GetHeight(), LAjustee)) ...
//   DessinerImageVerrouillage(LCanvas, LZone->GetWidth(), LAjustee);

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"

// The console's own lock picture in the resource bundle.
inline constexpr const char* NomRessourceEcranVerrouillage = "EcranVerrouillage";
// The thickness of the page area's border beyond its first pixel, at 96 DPI.
inline constexpr int EpaisseurCadrePilotage = 2;

// AAjustee takes ASource scaled to fit inside ALargeur x AHauteur with its proportions kept (the
// scaler's interpolation mode 3); false, AAjustee then holding the source as it is, when there is
// nothing to scale to (an empty picture or zone, or already that size).
bool AjusterImageVerrouillage(const TJPEGImage& ASource, int ALargeur, int AHauteur, TJPEGImage& AAjustee);
// The left of the picture in a zone of ALargeurZone: centred, rounded toward zero.
inline int GaucheImageVerrouillage(int ALargeurZone, int ALargeurImage) { return (ALargeurZone - ALargeurImage) / 2; }
// At the top of the zone, centred, at its own size.
void DessinerImageVerrouillage(TCanvas& ACanvas, int ALargeurZone, const TGraphic& AImage);
// The colour of the picture's top left pixel, ADefaut for an empty picture: the zone is filled
// with it, so that the room the scaled picture leaves continues its background.
TColor CouleurFondImageVerrouillage(const TGraphic& AImage, TColor ADefaut);
// The outline of ARect drawn AEpaisseur + 1 times in ACouleur, the rectangle shrinking by one
// pixel on every side after each.
void DessinerCadrePilotage(TCanvas& ACanvas, TRect ARect, TColor ACouleur, int AEpaisseur);
