#pragma once
// The drawing surface of every control: the platform's canvas with its pen, brush, font, text
// colour and background mode, clip, origin and saved states, the shapes and texts of GDI,
// the text layout of DrawText, and the anti-aliased figures of GDI+ (fractional paths, alpha
// colours, hatches). TCanvas holds the state and the layout; what reaches pixels is done by
// the subclass: TCanvasCairo (bitmaps, recording, PDF and PostScript surfaces), TCanvasCapture
// (records texts, draws nothing), TCanvasMetriquesFixes (fixed metrics for layout tests).
//
//   ACanvas.Brush().SetColor(clWhite);
//   ACanvas.FillRect(ARect);
//   TRect LRect = ARect;
//   ACanvas.DrawText("Nom du serveur", LRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Dessin/Region.h"

class TBitmap;
class TCanvas;

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate };
enum TBrushStyle : uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TPen
{
public:
  TColor GetColor() const { return FColor; }
  void SetColor(TColor AColor) { FColor = AColor; }
  int GetWidth() const { return FWidth; }
  void SetWidth(int AWidth) { FWidth = AWidth < 1 ? 1 : AWidth; }
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle AStyle) { FStyle = AStyle; }
  void Assign(const TPen& ASource) { *this = ASource; }

private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
};

class TBrush
{
public:
  TColor GetColor() const { return FColor; }
  void SetColor(TColor AColor);
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle AStyle);
  void Assign(const TBrush& ASource);

private:
  friend class TCanvas;
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  TCanvas* FCanvas = nullptr;  // weak: the owning canvas, told of changes
};

// Background modes, text alignments, ExtTextOut options and DrawText flags of the platform.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : uint32_t {
  TA_LEFT = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_TOP = 0,
  TA_BOTTOM = 8,
  TA_BASELINE = 24,
  ETO_OPAQUE = 2,
  ETO_CLIPPED = 4,
};
enum : uint32_t {
  DT_TOP = 0,
  DT_LEFT = 0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_TABSTOP = 0x80,
  DT_NOCLIP = 0x100,
  DT_EXTERNALLEADING = 0x200,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
  DT_INTERNAL = 0x1000,
  DT_EDITCONTROL = 0x2000,
  DT_PATH_ELLIPSIS = 0x4000,
  DT_END_ELLIPSIS = 0x8000,
  DT_MODIFYSTRING = 0x10000,
  DT_RTLREADING = 0x20000,
  DT_WORD_ELLIPSIS = 0x40000,
  DT_NOFULLWIDTHCHARBREAK = 0x80000,
  DT_HIDEPREFIX = 0x100000,
  DT_PREFIXONLY = 0x200000,
};

// Directions of the arcs of Arc and Pie, the platform's values.
enum TSensArc : int { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };

// An ARGB colour of the anti-aliased drawing (alpha in the high byte).
using TCouleurARGB = uint32_t;
// ARGB of a TColor, system colours resolved; an alpha of 0 means opaque, as GDI+ callers use it.
TCouleurARGB CouleurARGB(TColor ACouleur, uint8_t AAlpha = 255);

// A figure in fractional coordinates for the anti-aliased drawing. Angles are in degrees,
// clockwise from the x axis, as GDI+ gives them.
class TCheminF
{
public:
  enum TGenre : uint8_t { cfDebut, cfLigne, cfArc, cfBezier, cfFermer };
  struct TElement
  {
    TGenre Genre;
    double Valeurs[6];
  };
  void DebutFigure(double X, double Y) { FElements.push_back({cfDebut, {X, Y}}); }
  void Ligne(double X, double Y) { FElements.push_back({cfLigne, {X, Y}}); }
  // The arc of the ellipse inscribed in (X, Y, W, H), from ADebut sweeping ABalayage degrees;
  // joined to the figure by a line, as GDI+ joins it.
  void Arc(double X, double Y, double W, double H, double ADebut, double ABalayage)
  {
    FElements.push_back({cfArc, {X, Y, W, H, ADebut, ABalayage}});
  }
  void Bezier(double X1, double Y1, double X2, double Y2, double X3, double Y3)
  {
    FElements.push_back({cfBezier, {X1, Y1, X2, Y2, X3, Y3}});
  }
  void Fermer() { FElements.push_back({cfFermer, {}}); }
  void Rectangle(const TRectF& R);
  void Ellipse(const TRectF& R);
  void Polygone(const std::vector<TPointF>& APoints);
  const std::vector<TElement>& Elements() const { return FElements; }

private:
  std::vector<TElement> FElements;
};

// GDI+ hatch styles (HatchStyleHorizontal = 0 … HatchStyleSolidDiamond = 52).
using THachure = int;

class TCanvas
{
public:
  TCanvas();
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // False for a canvas with no device behind it (the capture canvas); callers that only
  // record texts test it.
  virtual bool HandleAllocated() const { return true; }

  TPen& Pen() { return FEtat.Pen; }
  TBrush& Brush() { return FEtat.Brush; }
  TFont& Font() { return FEtat.Font; }
  const TPen& Pen() const { return FEtat.Pen; }
  const TBrush& Brush() const { return FEtat.Brush; }
  const TFont& Font() const { return FEtat.Font; }

  // The brush sets them as the platform's canvas does (solid brush: opaque with its colour);
  // SetBkMode overrides until the brush changes again.
  int GetBkMode() const { return FEtat.ModeFond; }
  void SetBkMode(int AMode) { FEtat.ModeFond = AMode; }
  TColor GetBkColor() const { return FEtat.CouleurFond; }
  void SetBkColor(TColor AColor) { FEtat.CouleurFond = AColor; }
  uint32_t GetTextAlign() const { return FEtat.AlignementTexte; }
  void SetTextAlign(uint32_t AAlign) { FEtat.AlignementTexte = AAlign; }

  // The way Arc and Pie turn from their start point to their end point, on the screen;
  // counter-clockwise by default, as on the platform. Part of the saved state.
  TSensArc GetArcDirection() const { return FEtat.SensArc; }
  void SetArcDirection(TSensArc ASens) { FEtat.SensArc = ASens; }

  // Anti-aliased shapes (GDI+) or aliased ones (GDI, the default).
  bool GetLissage() const { return FEtat.Lissage; }
  void SetLissage(bool ALissage) { FEtat.Lissage = ALissage; }

  // Device = logical + origin.
  TPoint GetOrigine() const { return FEtat.Origine; }
  void SetOrigine(TPoint AOrigine) { FEtat.Origine = AOrigine; }
  void DeplacerOrigine(int DX, int DY)
  {
    FEtat.Origine.X += DX;
    FEtat.Origine.Y += DY;
  }

  // Clipping, in logical coordinates; the region of SelectClipRgn is in device coordinates,
  // as on the platform. A null region removes the clip.
  void IntersectClipRect(const TRect& ARect);
  void ExcludeClipRect(const TRect& ARect);
  void SelectClipRgn(const TRegion* ARegion) { ExtSelectClipRgn(ARegion, RGN_COPY); }
  void ExtSelectClipRgn(const TRegion* ARegion, TModeCombinaison AMode);
  // The smallest rectangle holding the visible area, in logical coordinates (the device's
  // bounds when nothing clips).
  TRect GetClipBox() const;
  // The device's pixels, in device coordinates; empty for a canvas with no bounded device.
  virtual TRect LimitesDevice() const { return {}; }
  bool AvecClip() const { return FEtat.Clip.has_value(); }

  // Saved states: pen, brush, font, modes, clip, origin, pen position. RestoreDC(-1) takes
  // the last saved; a positive number goes back to that SaveDC.
  int SaveDC();
  bool RestoreDC(int ANumero);

  TPoint GetPenPos() const { return FEtat.PositionStylo; }
  void MoveTo(int X, int Y) { FEtat.PositionStylo = {X, Y}; }
  void LineTo(int X, int Y);

  // Shapes, with the platform's conventions: right and bottom excluded, the pen outlines and
  // the brush fills.
  virtual void FillRect(const TRect& ARect) {}
  virtual void FrameRect(const TRect& ARect) {}
  virtual void Rectangle(const TRect& ARect) {}
  void Rectangle(int X1, int Y1, int X2, int Y2) { Rectangle(Rect(X1, Y1, X2, Y2)); }
  virtual void RoundRect(const TRect& ARect, int ALargeurCoin, int AHauteurCoin) {}
  virtual void Ellipse(const TRect& ARect) {}
  // Counter-clockwise from the radial through AStart to the radial through AEnd.
  virtual void Arc(const TRect& ARect, TPoint AStart, TPoint AEnd) {}
  virtual void Pie(const TRect& ARect, TPoint AStart, TPoint AEnd) {}
  virtual void Polygon(const std::vector<TPoint>& APoints) {}
  virtual void Polyline(const std::vector<TPoint>& APoints) {}
  virtual void FillRgn(const TRegion& ARegion) {}
  // GradientFill with one rectangle: left to right, or top to bottom when AVertical.
  virtual void GradientFill(const TRect& ARect, TColor ADebut, TColor AFin, bool AVertical) {}

  // Paths: between BeginPath and EndPath the shapes and texts add to the path instead of
  // drawing. The ink box of the path serves text ink measurement.
  virtual void BeginPath() {}
  virtual void EndPath() {}
  virtual void AbortPath() {}
  virtual void FillPath() {}
  virtual void StrokePath() {}
  virtual void StrokeAndFillPath() {}
  // The bounding box of the closed path; empty when it has no point.
  virtual TRect BoiteChemin() const { return {}; }

  // Anti-aliased figures (GDI+): fill with a colour or a hatch, stroke with a pen.
  virtual void RemplirChemin(const TCheminF& AChemin, TCouleurARGB ACouleur) {}
  virtual void RemplirCheminHachure(const TCheminF& AChemin, THachure AStyle, TCouleurARGB AAvantPlan, TCouleurARGB AArrierePlan) {}
  virtual void TracerChemin(const TCheminF& AChemin, TCouleurARGB ACouleur, double ALargeur, TPenStyle AStyle = psSolid) {}

  // Pictures: at natural size, stretched (high-quality scaling), copied from another canvas,
  // blended with a constant opacity, or with one colour made transparent.
  virtual void Draw(int X, int Y, const TBitmap& ABitmap) {}
  virtual void Draw(int X, int Y, const TBitmap& ABitmap, uint8_t AOpacite) { Draw(X, Y, ABitmap); }
  virtual void StretchDraw(const TRect& ARect, const TBitmap& ABitmap) {}
  virtual void CopyRect(const TRect& ADest, TCanvas& ASource, const TRect& ASourceRect) {}
  virtual void AlphaBlend(const TRect& ADest, const TBitmap& ABitmap, const TRect& ASourceRect, uint8_t AOpacite) {}
  virtual void TransparentBlt(const TRect& ADest, const TBitmap& ABitmap, const TRect& ASourceRect, TColor ATransparente) {}

  // Texts. The reference point follows SetTextAlign (top-left by default, or the baseline);
  // the font's orientation turns the text around it.
  virtual void TextOut(int X, int Y, std::string_view ATexte);
  virtual void ExtTextOut(int X, int Y, uint32_t AOptions, const TRect* ARect, std::string_view ATexte);
  // The platform canvas's TextRect: clipped to the rectangle, background filled unless the
  // brush is clear.
  virtual void TextRect(const TRect& ARect, int X, int Y, std::string_view ATexte);
  // TextRect with a text format: DrawText with those flags.
  virtual void TextRect(TRect& ARect, std::string_view ATexte, uint32_t AFlags) { DrawText(ATexte, ARect, AFlags); }

  virtual TSize TextExtent(std::string_view ATexte) = 0;
  // AFins[i] = the width of the first i + 1 code points of the text (tabs as plain
  // characters), from one measurement where the device allows it.
  virtual void LargeursPrefixes(std::string_view ATexte, std::vector<int>& AFins);
  int TextWidth(std::string_view ATexte) { return TextExtent(ATexte).cx; }
  int TextHeight(std::string_view ATexte) { return TextExtent(ATexte).cy; }
  virtual TTextMetric GetTextMetrics() = 0;

  // The platform's DrawText: the height of the text (from the top of the rectangle to the
  // bottom of the text with DT_VCENTER or DT_BOTTOM); with DT_CALCRECT the rectangle is
  // fitted to the text and nothing is drawn. Ellipses are not applied when measuring.
  int DrawText(std::string_view ATexte, TRect& ARect, uint32_t AFlags);

  // Called by TBrush.
  void BrosseChangee();

protected:
  // Paints one run of text with its cell's top-left at (X, Y), in the text colour, turned by
  // the font's orientation, clipped to AClip when given. The background is already painted.
  virtual void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) {}
  // Paints the first AOctets bytes of the text (ALargeur pixels wide) followed by "...": the
  // shortened line of an ellipsis. A device may paint the whole text clipped at ALargeur
  // rather than lay the shortened text out again.
  virtual void PeindreTexteAbrege(int X, int Y, std::string_view ATexte, size_t AOctets, int ALargeur, const TRect* AClip);
  // Fills with a plain colour whatever the brush (backgrounds of texts).
  virtual void RemplirCouleur(const TRect& ARect, TColor ACouleur) {}
  // Told after the clip, or the whole state, changed.
  virtual void ClipChange() {}
  virtual void EtatRestaure() { ClipChange(); }
  virtual void TracerLigne(TPoint ADe, TPoint AA) {}

  struct TEtat
  {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    int ModeFond = OPAQUE;
    TColor CouleurFond = clWhite;
    uint32_t AlignementTexte = TA_LEFT | TA_TOP;
    bool Lissage = false;
    TSensArc SensArc = AD_COUNTERCLOCKWISE;
    TPoint Origine;
    TPoint PositionStylo;
    std::optional<TRegion> Clip;  // device coordinates
  };
  const TEtat& Etat() const { return FEtat; }

private:
  void CopierEtat(const TEtat& ASource);
  TEtat FEtat;
  std::vector<TEtat> FEtatsSauves;
};
