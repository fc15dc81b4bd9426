#pragma once
// Clipping regions: sets of whole pixels made of rectangles, combined as the platform combines
// them. Ellipses and rounded rectangles become the pixel rows that the platform would cover.
//
//   TRegion LZone = TRegion::Rectangle(Rect(0, 0, 100, 20));
//   LZone.Combiner(TRegion::Ellipse(Rect(80, 0, 120, 40)), RGN_DIFF);
//   ACanvas.SelectClipRgn(&LZone);

#include <vector>

#include "Plateforme/Dessin/Geometrie.h"

typedef struct _cairo_region cairo_region_t;

enum TModeCombinaison : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

class TRegion
{
public:
  TRegion();  // empty
  TRegion(const TRegion& ASource);
  TRegion& operator=(const TRegion& ASource);
  ~TRegion();

  static TRegion Rectangle(const TRect& ARect);
  static TRegion Ellipse(const TRect& ARect);
  static TRegion RectangleArrondi(const TRect& ARect, int ALargeurCoin, int AHauteurCoin);

  // This region becomes (this op AAutre); RGN_COPY takes AAutre.
  void Combiner(const TRegion& AAutre, TModeCombinaison AMode);
  void Decaler(int DX, int DY);

  bool EstVide() const;
  bool Contient(TPoint APoint) const;
  TRect Boite() const;
  std::vector<TRect> Rectangles() const;
  bool operator==(const TRegion& AAutre) const;

  cairo_region_t* Cairo() const { return FRegion; }

private:
  explicit TRegion(cairo_region_t* ARegion) : FRegion(ARegion) {}
  cairo_region_t* FRegion;
};
