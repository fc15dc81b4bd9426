/*
 * Turns drawing calls into a list that a test can read back. The shape and fill overrides draw
 * nothing; through Noter they append a trace holding the pen, brush and font as they stand at that
 * moment. Text and hatched fills then complete the trace just appended, and text is also passed on
 * to the base canvas. Traces stay in call order.
 */
#pragma once
// A canvas with fixed metrics that notes each shape, fill and text it is asked to draw, with
// the colours and font in force, for the tests of the figures.

#include <string>
#include <vector>

#include "Plateforme/Dessin/CanvasCapture.h"

class TCanvasEspion : public TCanvasMetriquesFixes
{
public:
  struct TTrace
  {
    std::string Genre;
    TRect Rect;
    std::vector<TPoint> Points;
    TColor Stylo;
    TColor Brosse;
    int LargeurStylo;
    std::string Texte;
    std::string Police;
    int HauteurPolice;
    // Noter leaves this member out of its initializer, so -1 stays on traces that are not hatched
    // fills.
    THachure Hachure = -1;
  };
  std::vector<TTrace> Traces;
  bool EnChemin = false;

  using TCanvasMetriquesFixes::Rectangle;
  void FillRect(const TRect& R) override { Noter("FillRect", R); }
  void FrameRect(const TRect& R) override { Noter("FrameRect", R); }
  // This override would hide the inherited overloads of the same name; the using declaration above
  // keeps them callable.
  void Rectangle(const TRect& R) override { Noter("Rectangle", R); }
  void RoundRect(const TRect& R, int, int) override { Noter("RoundRect", R); }
  void Ellipse(const TRect& R) override { Noter("Ellipse", R); }
  void Polygon(const std::vector<TPoint>& P) override { Noter("Polygon", {}, P); }
  void Polyline(const std::vector<TPoint>& P) override { Noter("Polyline", {}, P); }
  void AlphaBlend(const TRect& R, const TBitmap&, const TRect&, uint8_t) override { Noter("AlphaBlend", R); }
  void RemplirChemin(const TCheminF&, TCouleurARGB) override { Noter("RemplirChemin", {}); }
  void RemplirCheminHachure(const TCheminF&, THachure AStyle, TCouleurARGB, TCouleurARGB) override
  {
    Noter("RemplirCheminHachure", {});
    // Noter has to run first, since back() is the trace it has just appended.
    Traces.back().Hachure = AStyle;
  }
  void TracerChemin(const TCheminF&, TCouleurARGB, double, TPenStyle) override { Noter("TracerChemin", {}); }
  void BeginPath() override { EnChemin = true; }
  void EndPath() override { EnChemin = false; }
  void TextOut(int X, int Y, std::string_view ATexte) override
  {
    if (!EnChemin) {
      // The rectangle is a bare point: Right equals Left and says nothing of the text's width.
      Noter("TextOut", Rect(X, Y, X, Y));
      Traces.back().Texte = ATexte;
    }
    TCanvasMetriquesFixes::TextOut(X, Y, ATexte);
  }
  void LineTo(int X, int Y) { TCanvasMetriquesFixes::LineTo(X, Y); }

  std::vector<TTrace> DuGenre(const std::string& AGenre) const
  {
    std::vector<TTrace> LRes;
    for (const TTrace& T : Traces)
      if (T.Genre == AGenre)
        LRes.push_back(T);
    return LRes;
  }

private:
  void Noter(const std::string& AGenre, const TRect& R, const std::vector<TPoint>& P = {})
  {
    Traces.push_back({AGenre, R, P, Pen().GetColor(), Brush().GetColor(), Pen().GetWidth(), "", Font().GetName(), Font().GetHeight()});
  }
};
