#pragma once
// Canvases that draw nothing. TCanvasCapture has no device (HandleAllocated is false): it
// records every text written to it with the rectangle it occupies, and the rectangles of the
// pictures drawn on it, for the list's export and for measuring without a device; it measures
// with a reference canvas when it has one, else with the fixed metrics below.
// TCanvasMetriquesFixes behaves as a canvas with a device whose font has fixed metrics
// (every character as wide as the average width), so that layout tests give the same
// numbers everywhere; it records what it would draw the same way.
//
// Fixed metrics of a font whose character height is e pixels (Height = -e): internal leading
// e div 4, cell height h = e + e div 4, descent h div 5, ascent h - descent, every character
// e div 2 wide (at least 1, one more in bold). A positive Height is the cell height h, with
// internal leading h div 5.

#include <string>
#include <vector>

#include "Plateforme/Dessin/Canvas.h"

struct TTexteCapture
{
  std::string Texte;
  TRect Rect;  // where the text's cell lies, at the font's extent
  friend bool operator==(const TTexteCapture&, const TTexteCapture&) = default;
};

TTextMetric MetriquesFixes(const TFont& AFont);
TSize EtendueFixe(const TFont& AFont, std::string_view ATexte);

class TCanvasCapture : public TCanvas
{
public:
  // AReference (weak) measures the texts; nullptr for the fixed metrics.
  explicit TCanvasCapture(TCanvas* AReference = nullptr) : FReference(AReference) {}

  using TCanvas::Draw;
  using TCanvas::Rectangle;
  using TCanvas::TextRect;
  bool HandleAllocated() const override { return false; }
  TSize TextExtent(std::string_view ATexte) override;
  TTextMetric GetTextMetrics() override;

  void Draw(int X, int Y, const TBitmap& ABitmap) override;
  void StretchDraw(const TRect& ARect, const TBitmap& ABitmap) override;

  const std::vector<TTexteCapture>& Textes() const { return FTextes; }
  const std::vector<TRect>& Images() const { return FImages; }
  // The texts joined by single spaces, in the order written.
  std::string TexteComplet() const;
  void Vider();

protected:
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override;

private:
  void PreparerReference();
  TCanvas* FReference;  // weak
  uint64_t FVersionCopiee = 0;
  uint64_t FVersionReference = 0;
  std::vector<TTexteCapture> FTextes;
  std::vector<TRect> FImages;
};

class TCanvasMetriquesFixes : public TCanvasCapture
{
public:
  TCanvasMetriquesFixes() : TCanvasCapture(nullptr) {}
  bool HandleAllocated() const override { return true; }
};
