#pragma once
// The canvas that reaches pixels: every operation of TCanvas over a Cairo context, texts laid
// out by Pango. Shapes are aliased unless the canvas is in anti-aliased mode (SetLissage),
// texts are always smoothed. Bitmaps, recording surfaces and the PDF and PostScript surfaces
// each hand out one.

#include <memory>

#include "Plateforme/Dessin/Canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct cairo_path cairo_path_t;
typedef struct _PangoLayout PangoLayout;

class TCanvasCairo : public TCanvas
{
public:
  // Draws on ASurface (a reference is taken for the canvas's life).
  explicit TCanvasCairo(cairo_surface_t* ASurface);
  ~TCanvasCairo() override;

  // Moves the canvas, with its state, onto another surface (a bitmap that changed size).
  void ChangerSurface(cairo_surface_t* ASurface);
  cairo_t* Cairo() const { return FCairo; }
  cairo_surface_t* Surface() const;

  using TCanvas::Draw;
  using TCanvas::Rectangle;
  using TCanvas::TextRect;
  TRect LimitesDevice() const override;
  void FillRect(const TRect& ARect) override;
  void FrameRect(const TRect& ARect) override;
  void Rectangle(const TRect& ARect) override;
  void RoundRect(const TRect& ARect, int ALargeurCoin, int AHauteurCoin) override;
  void Ellipse(const TRect& ARect) override;
  void Arc(const TRect& ARect, TPoint AStart, TPoint AEnd) override;
  void Pie(const TRect& ARect, TPoint AStart, TPoint AEnd) override;
  void Polygon(const std::vector<TPoint>& APoints) override;
  void Polyline(const std::vector<TPoint>& APoints) override;
  void FillRgn(const TRegion& ARegion) override;
  void GradientFill(const TRect& ARect, TColor ADebut, TColor AFin, bool AVertical) override;

  void BeginPath() override;
  void EndPath() override;
  void AbortPath() override;
  void FillPath() override;
  void StrokePath() override;
  void StrokeAndFillPath() override;
  TRect BoiteChemin() const override;

  void RemplirChemin(const TCheminF& AChemin, TCouleurARGB ACouleur) override;
  void RemplirCheminHachure(const TCheminF& AChemin, THachure AStyle, TCouleurARGB AAvantPlan, TCouleurARGB AArrierePlan) override;
  void TracerChemin(const TCheminF& AChemin, TCouleurARGB ACouleur, double ALargeur, TPenStyle AStyle = psSolid) override;

  void Draw(int X, int Y, const TBitmap& ABitmap) override;
  void Draw(int X, int Y, const TBitmap& ABitmap, uint8_t AOpacite) override;
  void StretchDraw(const TRect& ARect, const TBitmap& ABitmap) override;
  void CopyRect(const TRect& ADest, TCanvas& ASource, const TRect& ASourceRect) override;
  void AlphaBlend(const TRect& ADest, const TBitmap& ABitmap, const TRect& ASourceRect, uint8_t AOpacite) override;
  void TransparentBlt(const TRect& ADest, const TBitmap& ABitmap, const TRect& ASourceRect, TColor ATransparente) override;
  // Paints a whole surface (a recording) with its origin at (X, Y).
  void DessinerSurface(cairo_surface_t* ASurface, int X, int Y);

  TSize TextExtent(std::string_view ATexte) override;
  void LargeursPrefixes(std::string_view ATexte, std::vector<int>& AFins) override;
  TTextMetric GetTextMetrics() override;

protected:
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override;
  void PeindreTexteAbrege(int X, int Y, std::string_view ATexte, size_t AOctets, int ALargeur, const TRect* AClip) override;
  void RemplirCouleur(const TRect& ARect, TColor ACouleur) override;
  void ClipChange() override;
  void TracerLigne(TPoint ADe, TPoint AA) override;

private:
  void Preparer(bool ALisse);
  void Couleur(TColor ACouleur);
  void CouleurARGB(TCouleurARGB ACouleur);
  bool StyloVisible() const { return Pen().GetStyle() != psClear; }
  bool BrosseVisible() const { return Brush().GetStyle() != bsClear; }
  void AppliquerStylo();
  void RemplirAvecBrosse();
  // Fills the current path with the brush (unless clear) and strokes it with the pen
  // (unless clear); in a path bracket, keeps it in the path instead.
  void Peindre(bool ARemplir, bool ATracer, bool AFermeAvantTrace = false);
  void CheminArrondi(double X, double Y, double W, double H, double ARx, double ARy);
  void CheminF(const TCheminF& AChemin);
  void PeindreChemin(bool ARemplir, bool ATracer);
  void ArcGdi(const TRect& ARect, TPoint AStart, TPoint AEnd, bool APie);
  void PeindreImage(cairo_surface_t* AImage, const TRect& ADest, const TRect& ASource, double AOpacite, int AFiltre);
  PangoLayout* Disposition(std::string_view ATexte);
  void MettreAJourPolice();

  cairo_t* FCairo = nullptr;
  void MontrerDisposition(PangoLayout* ALayout, int X, int Y, const TRect* AClip, const TRect* AClipTexte);
  PangoLayout* FLayout = nullptr;
  PangoLayout* FLayoutEllipse = nullptr;  // "..." in the current font
  std::string FTexteCourant;  // what FLayout holds
  int FLargeurEllipse = 0;
  uint64_t FVersionPolice = 0;
  bool FMetriquesValides = false;
  TTextMetric FMetriques;
  bool FEnChemin = false;
  cairo_path_t* FChemin = nullptr;
};
