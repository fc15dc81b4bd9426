/*
 * Wraps a cairo region as a value type: an object owns its cairo_region_t, copies are deep and the
 * destructor frees it. Plain rectangles go straight to cairo, while ellipses and rounded
 * rectangles share one routine that builds the shape from rows one pixel high. Combining and
 * translating change the region in place; the queries turn cairo's position and size into the
 * platform's rectangles.
 */
#include "Plateforme/Dessin/Region.h"

#include <cairo.h>

#include <cmath>

TRegion::TRegion() : FRegion(cairo_region_create()) {}
TRegion::TRegion(const TRegion& ASource) : FRegion(cairo_region_copy(ASource.FRegion)) {}
TRegion& TRegion::operator=(const TRegion& ASource)
{
  if (this != &ASource) {
    cairo_region_t* LCopie = cairo_region_copy(ASource.FRegion);
    cairo_region_destroy(FRegion);
    FRegion = LCopie;
  }
  return *this;
}
TRegion::~TRegion() { cairo_region_destroy(FRegion); }

TRegion TRegion::Rectangle(const TRect& ARect)
{
  if (ARect.IsEmpty())
    return TRegion();
  cairo_rectangle_int_t LRect{ARect.Left, ARect.Top, ARect.Width(), ARect.Height()};
  return TRegion(cairo_region_create_rectangle(&LRect));
}

namespace
{
// Rows of a rounded shape: corners are quarter ellipses of AW × AH, tested at pixel centres.
TRegion Arrondi(const TRect& ARect, int AW, int AH)
{
  TRegion LRes;
  if (ARect.IsEmpty())
    return LRes;
  // Corner sizes are held between 0 and the rectangle's own size, so that opposite corners cannot
  // overlap: 50 × 50 on a 20 × 10 rectangle becomes 20 × 10, a full ellipse. A zero or negative
  // size gives square corners.
  AW = std::min(std::max(AW, 0), ARect.Width());
  AH = std::min(std::max(AH, 0), ARect.Height());
  double LRx = AW / 2.0, LRy = AH / 2.0;
  std::vector<cairo_rectangle_int_t> LLignes;
  for (int y = ARect.Top; y < ARect.Bottom; ++y) {
    double LCy = y + 0.5;
    double LDx = 0;
    if (LRy > 0) {
      double LDy = 0;
      if (LCy < ARect.Top + LRy)
        LDy = ARect.Top + LRy - LCy;
      else if (LCy > ARect.Bottom - LRy)
        LDy = LCy - (ARect.Bottom - LRy);
      if (LDy > 0) {
        double t = LDy / LRy;
        if (t >= 1)
          continue;
        // Inset of the row on both sides, from the ellipse equation. In a 4 × 4 ellipse both radii
        // are 2: row 0 gives t = 0.75 and an inset of 0.68, rounded to 1, so it covers columns 1
        // and 2; row 1 gives t = 0.25 and 0.06, so it keeps the full width.
        LDx = LRx * (1 - std::sqrt(1 - t * t));
      }
    }
    int LGauche = ARect.Left + static_cast<int>(std::lround(LDx));
    int LDroite = ARect.Right - static_cast<int>(std::lround(LDx));
    if (LDroite > LGauche)
      LLignes.push_back({LGauche, y, LDroite - LGauche, 1});
  }
  LRes.Combiner(TRegion(), RGN_COPY);
  cairo_region_t* LRegion = cairo_region_create_rectangles(LLignes.data(), static_cast<int>(LLignes.size()));
  cairo_region_union(LRes.Cairo(), LRegion);
  cairo_region_destroy(LRegion);
  return LRes;
}
}  // namespace

TRegion TRegion::Ellipse(const TRect& ARect) { return Arrondi(ARect, ARect.Width(), ARect.Height()); }

TRegion TRegion::RectangleArrondi(const TRect& ARect, int ALargeurCoin, int AHauteurCoin)
{
  return Arrondi(ARect, ALargeurCoin, AHauteurCoin);
}

// RGN_COPY goes through operator=, so it takes a deep copy and accepts this same region as AAutre.
// A mode outside the enumeration changes nothing.
void TRegion::Combiner(const TRegion& AAutre, TModeCombinaison AMode)
{
  switch (AMode) {
    case RGN_AND: cairo_region_intersect(FRegion, AAutre.FRegion); break;
    case RGN_OR: cairo_region_union(FRegion, AAutre.FRegion); break;
    case RGN_XOR: cairo_region_xor(FRegion, AAutre.FRegion); break;
    case RGN_DIFF: cairo_region_subtract(FRegion, AAutre.FRegion); break;
    case RGN_COPY: *this = AAutre; break;
  }
}

void TRegion::Decaler(int DX, int DY) { cairo_region_translate(FRegion, DX, DY); }
bool TRegion::EstVide() const { return cairo_region_is_empty(FRegion); }
bool TRegion::Contient(TPoint APoint) const { return cairo_region_contains_point(FRegion, APoint.X, APoint.Y); }

TRect TRegion::Boite() const
{
  if (EstVide())
    return {};
  cairo_rectangle_int_t LBoite;
  cairo_region_get_extents(FRegion, &LBoite);
  return Bounds(LBoite.x, LBoite.y, LBoite.width, LBoite.height);
}

std::vector<TRect> TRegion::Rectangles() const
{
  std::vector<TRect> LRes;
  int n = cairo_region_num_rectangles(FRegion);
  for (int i = 0; i < n; ++i) {
    cairo_rectangle_int_t R;
    cairo_region_get_rectangle(FRegion, i, &R);
    LRes.push_back(Bounds(R.x, R.y, R.width, R.height));
  }
  return LRes;
}

// Compares the pixels covered, not the pointers.
bool TRegion::operator==(const TRegion& AAutre) const { return cairo_region_equal(FRegion, AAutre.FRegion); }
