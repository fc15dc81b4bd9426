#pragma once
// Rectangle helpers and the anti-aliased primitives that skinned controls use over the canvas
// where smooth edges are wanted: conversions of the canvas's pen and brush, lines, polygons,
// pies, arcs, ellipses, rectangles, pills, rounded rectangles, tabs, and the check box, radio
// button and toggle drawn from one six-flag state. Every primitive reads the canvas's current
// pen and brush and leaves the canvas as it found it.
//
//   std::unique_ptr<TGraphicsGDIPlus> G = CreerGraphicsGDIPlus(ACanvas);
//   ACanvas.Brush().SetColor(CouleurAccent());
//   RemplirEllipseGDIPlus(*G, ACanvas, LDisque, 0, HachureSolide);
//   DessinerCaseACocherGDIPlus(*G, ACanvas, Rect(2, 2, 15, 15), LEtat);
//
// Anti-aliased figures keep the whole-pixel coordinates of the platform: with the default
// pixel offset a coordinate is the centre of a pixel, with the half offset its corner.

#include <memory>
#include <vector>

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "Plateforme/Dessin/Canvas.h"

class TGraphic;

// ---- Rectangle and parity helpers ------------------------------------------------------------

// Horizontal: 0 left, 1 right, 2 centre, other: the container's extent; vertical: 0 top,
// 1 bottom, 2 centre, other: the container's extent. A horizontal centring keeps both margins
// equal, so the width may grow by one pixel.
TRect AlignerRectDansRect(int ALargeur, int AHauteur, const TRect& AConteneur, int AAlignH, int AAlignV);
// The image shrunk (proportions kept) to fit the container, then aligned. False, with the
// zero-width rectangle at the container's left, when it cannot be placed.
bool CalculerRectImageDansRect(const TRect& AConteneur, const TGraphic* AImage, int AAlignH, int AAlignV, TRect& ARect);
// Natural size when the computed rectangle holds it, else stretched into it.
TRect DessinerImageDansRect(TCanvas& ACanvas, const TRect& AConteneur, const TGraphic* AImage, int AAlignH, int AAlignV);

inline bool EstImpair(int N) { return N % 2 != 0; }
inline bool EstPair(int N) { return N % 2 == 0; }
inline int RendreImpair(int N, bool AVersLeHaut) { return EstImpair(N) ? N : (AVersLeHaut ? N + 1 : N - 1); }
inline int RendrePair(int N, bool AVersLeHaut) { return EstPair(N) ? N : (AVersLeHaut ? N + 1 : N - 1); }

// ---- Drawing surface -------------------------------------------------------------------------

inline constexpr int SmoothingModeAntiAlias8x8 = 5;
inline constexpr int CompositingQualityHighQuality = 2;
inline constexpr int PixelOffsetModeDefault = 0;
inline constexpr int PixelOffsetModeHalf = 4;
// One past the last hatch style: a solid brush.
inline constexpr THachure HachureSolide = 53;
inline constexpr THachure HachureDiagonaleMonteeFoncee = 21;

// The anti-aliased surface bound to a canvas: what it draws goes through the canvas's
// fractional paths with smoothing on for that call only, so that the canvas's own (aliased)
// shapes stay aliased between them.
class TGraphicsGDIPlus
{
public:
  explicit TGraphicsGDIPlus(TCanvas& ACanvas) : FCanvas(ACanvas) {}
  TGraphicsGDIPlus(const TGraphicsGDIPlus&) = delete;
  TGraphicsGDIPlus& operator=(const TGraphicsGDIPlus&) = delete;

  TCanvas& Canvas() const { return FCanvas; }
  int GetSmoothingMode() const { return FSmoothingMode; }
  void SetSmoothingMode(int AMode) { FSmoothingMode = AMode; }
  int GetCompositingQuality() const { return FCompositingQuality; }
  void SetCompositingQuality(int AQualite) { FCompositingQuality = AQualite; }
  int GetPixelOffsetMode() const { return FPixelOffsetMode; }
  void SetPixelOffsetMode(int AMode) { FPixelOffsetMode = AMode; }

  void Remplir(const TCheminF& AChemin, TCouleurARGB ACouleur);
  void RemplirHachure(const TCheminF& AChemin, THachure AStyle, TCouleurARGB AAvantPlan, TCouleurARGB AArrierePlan);
  void Tracer(const TCheminF& AChemin, TCouleurARGB ACouleur, double ALargeur, TPenStyle AStyle = psSolid);

private:
  TCheminF Decale(const TCheminF& AChemin) const;
  TCanvas& FCanvas;
  int FSmoothingMode = 0;
  int FCompositingQuality = 0;
  int FPixelOffsetMode = PixelOffsetModeDefault;
};

// Anti-alias 8×8, high compositing quality, half pixel offset. The caller frees it.
std::unique_ptr<TGraphicsGDIPlus> CreerGraphicsGDIPlus(TCanvas& ACanvas);

// ---- Conversions -----------------------------------------------------------------------------

TRectF RectGDIPlus(const TRect& ARect);
TRect RectDepuisRectGDIPlus(const TRectF& ARect);
// Inset by half the pen width rounded up on every side, so that a stroke stays inside.
TRectF RectGDIPlusInterieurAuStylo(const TCanvas& ACanvas, const TRect& ARect);
// Alpha 0 gives an opaque colour; any other alpha is kept.
TCouleurARGB CouleurGDIPlus(TColor ACouleur, uint8_t AAlpha);

struct TStyloGDIPlus
{
  TCouleurARGB Couleur = 0xFF000000;
  double Largeur = 1;
  TPenStyle Style = psSolid;
};
TStyloGDIPlus StyloGDIPlus(const TPen& APen);

struct TPinceauGDIPlus
{
  bool Hachure = false;
  THachure Style = HachureSolide;
  TCouleurARGB AvantPlan = 0;  // the hatch's lines
  TCouleurARGB Couleur = 0;  // the solid colour, or the hatch's background
  void Remplir(TGraphicsGDIPlus& AGraphics, const TCheminF& AChemin) const;
};
TPinceauGDIPlus PinceauGDIPlus(const TCanvas& ACanvas, THachure AHachure, uint8_t AAlpha);

std::vector<TPointF> PointsGDIPlus(const std::vector<TPoint>& APoints, int ADernierIndex);

// ---- Primitives with the caller's surface ----------------------------------------------------
// Fills do nothing with a clear brush, outlines nothing with a clear pen.

void DessinerLignesGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const std::vector<TPoint>& APoints, int ADernierIndex);
void RemplirPolygoneGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const std::vector<TPoint>& APoints, int ADernierIndex,
                            uint8_t AAlpha, THachure AHachure);
void RemplirCamembertGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, double ADebut, double ABalayage,
                             uint8_t AAlpha, THachure AHachure);
void DessinerCamembertGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, double ADebut, double ABalayage);
void DessinerArcGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, double ADebut, double ABalayage);
void RemplirEllipseGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha, THachure AHachure);
void DessinerEllipseGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect);
void DessinerLigneGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, TPoint A, TPoint B);
void DessinerRectangleGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha, THachure AHachure);

// ---- Shapes with their own surface -----------------------------------------------------------

// The stadium path in R (its height is the diameter of both ends).
TCheminF CheminPilule(const TRectF& R);
void DessinerPiluleGDIPlus(TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha);
// ARayon is designed at 96 DPI.
void DessinerRectArrondiGDIPlus(TCanvas& ACanvas, const TRect& ARect, uint8_t AAlpha, int ARayon);
// Side 0: top corners rounded; 1: right ones; 2: bottom ones; 3: left ones (the console's page
// tabs, radius 8).
void RemplirOngletGDIPlus(TCanvas& ACanvas, const TRect& ARect, int ACote, int ARayon, uint8_t AAlpha);

// ---- Check marks -----------------------------------------------------------------------------

// The three points of the tick in the square box A.
std::vector<TPoint> PointsCocheGDIPlus(const TRect& ABoite);
void DessinerCaseACocherGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, TypeEtatDessinCoche AEtat);
// Leaves the canvas pen at the border colour and the ring's width, as the platform's painters
// expect after a radio button.
void DessinerBoutonRadioGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, TypeEtatDessinCoche AEtat);
// The knob's rectangle of a toggle in ARect (at the right end when on).
TRectF RectBoutonInterrupteur(const TCanvas& ACanvas, const TRect& ARect, bool ACoche);
void DessinerInterrupteurGDIPlus(TGraphicsGDIPlus& AGraphics, TCanvas& ACanvas, const TRect& ARect, TypeEtatDessinCoche AEtat,
                                 int ALargeurTrait);
