/*
 * Draws shapes, images, gradients and text on a cairo surface, using the pen, brush, clip and
 * origin held by the base canvas. A typical shape calls Preparer to set the matrix and
 * anti-aliasing, adds its outline to the cairo path, then hands over to Peindre, which fills,
 * strokes and clears it. Between BeginPath and EndPath, FEnChemin makes Peindre return early, so
 * outlines pile up in the cairo path until EndPath copies them to FChemin. Text goes through one
 * cached Pango layout, refreshed when the font's version changes, and a second layout that holds
 * "...". Clip regions and the saved path are in device coordinates; drawing arguments are logical
 * and are shifted by Origine.
 */
#include "Plateforme/Dessin/CanvasCairo.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(Dessin_RS_HachureInconnue_D, "Motif de hachure non pris en charge : %d.");

namespace
{
constexpr double Pi = 3.14159265358979323846;

// 8 × 8 patterns of the hatch styles, one byte per row, bit 7 = leftmost pixel.
bool MotifHachure(THachure AStyle, uint8_t (&ALignes)[8])
{
  auto Lignes = [&](std::initializer_list<uint8_t> L) {
    int i = 0;
    for (uint8_t o : L)
      ALignes[i++] = o;
  };
  // Rotates the 8-bit row by d places, so bits pushed out on the right come back on the left and
  // neighbouring tiles join without a seam. With 0xE0 and d = 6, 0xE0 >> 6 gives 0x03, 0xE0 << 2
  // keeps 0x80 in the low byte, and the row is 0x83.
  auto Diagonale = [&](uint8_t AMotif, bool AMontante) {
    for (int y = 0; y < 8; ++y) {
      int d = AMontante ? (7 - y) : y;
      ALignes[y] = static_cast<uint8_t>((AMotif >> d) | (AMotif << (8 - d)));
    }
  };
  // Ordered thresholds holding each value from 0 to 63 once, so lighting the cells below n lights
  // exactly n pixels, spread evenly over the tile.
  static const int Bayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
                                  {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
                                  {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21}};
  // Number of foreground pixels out of 64 for styles 6 to 17, indexed by style minus 6. Style 12
  // reads entry 6, which is 32, and so lights half of the tile.
  static const int Pourcents[] = {3, 6, 13, 16, 19, 26, 32, 38, 45, 48, 51, 58};
  switch (AStyle) {
    case 0: Lignes({0xFF, 0, 0, 0, 0, 0, 0, 0}); return true;
    case 1: Lignes({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}); return true;
    case 2: Diagonale(0x80, false); return true;
    case 3: Diagonale(0x80, true); return true;
    case 4: Lignes({0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}); return true;
    case 5:
      // Each row lights one pixel of the falling diagonal and one of the rising one: row 0 gives
      // 0x81, row 3 gives 0x18.
      for (int y = 0; y < 8; ++y)
        ALignes[y] = static_cast<uint8_t>((0x80 >> y) | (0x01 << y));
      return true;
    case 18: Diagonale(0x88, false); return true;
    case 19: Diagonale(0x88, true); return true;
    case 20: Diagonale(0xCC, false); return true;
    case 21: Diagonale(0xCC, true); return true;
    case 22: Diagonale(0xE0, false); return true;
    case 23: Diagonale(0xE0, true); return true;
    case 24: Lignes({0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}); return true;
    case 25: Lignes({0xFF, 0, 0, 0, 0xFF, 0, 0, 0}); return true;
    case 26: Lignes({0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}); return true;
    case 27: Lignes({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}); return true;
    case 28: Lignes({0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}); return true;
    case 29: Lignes({0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}); return true;
    case 48: Lignes({0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}); return true;
    case 49: Lignes({0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33}); return true;
    case 50: Lignes({0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}); return true;
    // Styles 6 to 17 are built from the threshold table. What remains, such as 30 to 47 or 51 and
    // above, returns false, which PatronHachure turns into an exception.
    default:
      if (AStyle >= 6 && AStyle <= 17) {
        int n = Pourcents[AStyle - 6];
        for (int y = 0; y < 8; ++y) {
          ALignes[y] = 0;
          for (int x = 0; x < 8; ++x)
            if (Bayer[y][x] < n)
              ALignes[y] = static_cast<uint8_t>(ALignes[y] | (0x80 >> x));
        }
        return true;
      }
      return false;
  }
}

// Cairo's ARGB32 pixels store colour channels already multiplied by alpha. Adding 127 before
// dividing rounds to the nearest value: alpha 128 and channel 3 give (384 + 127) / 255 = 2, where
// plain truncation would give 1.
uint32_t Premultiplier(TCouleurARGB C)
{
  uint32_t a = C >> 24;
  auto p = [a](uint32_t v) { return (v * a + 127) / 255; };
  return (a << 24) | (p((C >> 16) & 0xFF) << 16) | (p((C >> 8) & 0xFF) << 8) | p(C & 0xFF);
}

// Builds an 8 × 8 tile with the foreground where the pattern bit is set and the background
// elsewhere. The caller owns the returned pattern and must destroy it. An unsupported style throws
// before any cairo object is created, so nothing is left to free.
cairo_pattern_t* PatronHachure(THachure AStyle, TCouleurARGB AAvant, TCouleurARGB AArriere)
{
  uint8_t LLignes[8];
  if (!MotifHachure(AStyle, LLignes))
    throw ENotSupportedException(Dessin_RS_HachureInconnue_D, {AStyle});
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  // Direct access to the pixels has to sit between a flush and cairo_surface_mark_dirty; otherwise
  // cairo may work from stale contents. Rows are reached through the stride, which cairo chooses.
  cairo_surface_flush(LImage);
  unsigned char* LDonnees = cairo_image_surface_get_data(LImage);
  int LPas = cairo_image_surface_get_stride(LImage);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      reinterpret_cast<uint32_t*>(LDonnees + y * LPas)[x] = Premultiplier((LLignes[y] & (0x80 >> x)) ? AAvant : AArriere);
  cairo_surface_mark_dirty(LImage);
  cairo_pattern_t* LPatron = cairo_pattern_create_for_surface(LImage);
  // The pattern holds its own reference to the image, so dropping this one leaves the pattern as
  // sole owner.
  cairo_surface_destroy(LImage);
  // Repeating the tile covers any area, and nearest filtering keeps the hatch pixels sharp instead
  // of blending neighbours.
  cairo_pattern_set_extend(LPatron, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(LPatron, CAIRO_FILTER_NEAREST);
  return LPatron;
}

// The brush hatches of the platform canvas, as GDI+ styles.
THachure HachureBrosse(TBrushStyle AStyle)
{
  // The default case serves bsDiagCross. Solid brushes never get here, because RemplirAvecBrosse
  // paints them before asking for a hatch.
  switch (AStyle) {
    case bsHorizontal: return 0;
    case bsVertical: return 1;
    case bsFDiagonal: return 2;  // downwards from left to right
    case bsBDiagonal: return 3;  // upwards from left to right
    case bsCross: return 4;
    default: return 5;
  }
}
}  // namespace

TCanvasCairo::TCanvasCairo(cairo_surface_t* ASurface)
{
  FCairo = cairo_create(ASurface);
  FLayout = pango_layout_new(ContextePango());
  pango_layout_set_single_paragraph_mode(FLayout, TRUE);
  FLayoutEllipse = pango_layout_new(ContextePango());
  pango_layout_set_text(FLayoutEllipse, "...", 3);
}

TCanvasCairo::~TCanvasCairo()
{
  if (FChemin)
    cairo_path_destroy(FChemin);
  g_object_unref(FLayout);
  g_object_unref(FLayoutEllipse);
  cairo_destroy(FCairo);
}

// A new cairo context starts without a clip, so ClipChange has to put the canvas's clip back on
// it. The layouts, the font cache and a path saved in FChemin are kept.
void TCanvasCairo::ChangerSurface(cairo_surface_t* ASurface)
{
  cairo_destroy(FCairo);
  FCairo = cairo_create(ASurface);
  ClipChange();
}

cairo_surface_t* TCanvasCairo::Surface() const { return cairo_get_target(FCairo); }

// Only image surfaces have a pixel size to report; for other kinds, such as recording or PDF
// surfaces, the result is empty.
TRect TCanvasCairo::LimitesDevice() const
{
  cairo_surface_t* LSurface = Surface();
  if (cairo_surface_get_type(LSurface) != CAIRO_SURFACE_TYPE_IMAGE)
    return {};
  return Rect(0, 0, cairo_image_surface_get_width(LSurface), cairo_image_surface_get_height(LSurface));
}

// Cairo can only narrow a clip, so the old one is reset before the region is applied. The identity
// matrix is needed because the region is in device coordinates and must not be shifted by Origine.
void TCanvasCairo::ClipChange()
{
  cairo_reset_clip(FCairo);
  if (!Etat().Clip)
    return;
  cairo_new_path(FCairo);
  cairo_identity_matrix(FCairo);
  for (const TRect& R : Etat().Clip->Rectangles())
    cairo_rectangle(FCairo, R.Left, R.Top, R.Width(), R.Height());
  // An empty region supplies no rectangle. The zero-sized one makes the clip empty, so nothing is
  // painted, which differs from having no clip at all.
  if (Etat().Clip->EstVide())
    cairo_rectangle(FCairo, 0, 0, 0, 0);
  cairo_clip(FCairo);
}

// Must run before an outline is added: cairo converts points with the matrix in force when they
// are added. The current path is dropped unless a path is being recorded, in which case the new
// outline joins those already there.
void TCanvasCairo::Preparer(bool ALisse)
{
  cairo_identity_matrix(FCairo);
  cairo_translate(FCairo, Etat().Origine.X, Etat().Origine.Y);
  cairo_set_antialias(FCairo, ALisse ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  if (!FEnChemin)
    cairo_new_path(FCairo);
}

void TCanvasCairo::Couleur(TColor ACouleur)
{
  TColor C = ColorToRGB(ACouleur);
  cairo_set_source_rgb(FCairo, GetRValue(C) / 255.0, GetGValue(C) / 255.0, GetBValue(C) / 255.0);
}

void TCanvasCairo::CouleurARGB(TCouleurARGB C)
{
  cairo_set_source_rgba(FCairo, ((C >> 16) & 0xFF) / 255.0, ((C >> 8) & 0xFF) / 255.0, (C & 0xFF) / 255.0, (C >> 24) / 255.0);
}

// Sets the width, cap, join, dash and colour in full each time, so nothing left by an earlier
// stroke shows through. Dash lengths follow the pen's width: psDash at width 2 gives 36 on, 12
// off. Styles without a table, such as psInsideFrame or psAlternate, are stroked solid.
void TCanvasCairo::AppliquerStylo()
{
  int w = Pen().GetWidth();
  cairo_set_line_width(FCairo, w);
  cairo_set_line_cap(FCairo, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(FCairo, CAIRO_LINE_JOIN_MITER);
  // The dash lengths of the platform's cosmetic pens, scaled by the width.
  static const double Tiret[] = {18, 6}, Point[] = {3, 3}, TiretPoint[] = {9, 6, 3, 6}, TiretPointPoint[] = {9, 3, 3, 3, 3, 3};
  auto Motif = [&](const double* M, int n) {
    double L[6];
    for (int i = 0; i < n; ++i)
      L[i] = M[i] * w;
    cairo_set_dash(FCairo, L, n, 0);
  };
  switch (Pen().GetStyle()) {
    case psDash: Motif(Tiret, 2); break;
    case psDot: Motif(Point, 2); break;
    case psDashDot: Motif(TiretPoint, 4); break;
    case psDashDotDot: Motif(TiretPointPoint, 6); break;
    default: cairo_set_dash(FCairo, nullptr, 0, 0); break;
  }
  Couleur(Pen().GetColor());
}

// Fills but keeps the path, so that the caller can stroke the same outline afterwards.
void TCanvasCairo::RemplirAvecBrosse()
{
  if (Brush().GetStyle() == bsSolid) {
    Couleur(Brush().GetColor());
    cairo_fill_preserve(FCairo);
    return;
  }
  // In opaque mode the gaps of the hatch take the background colour; otherwise they get ARGB 0,
  // fully transparent, and what lies below shows. The :: prefix is required because the member
  // CouleurARGB hides the free function.
  TCouleurARGB LFond = GetBkMode() == OPAQUE ? ::CouleurARGB(GetBkColor()) : 0;
  cairo_pattern_t* LPatron = PatronHachure(HachureBrosse(Brush().GetStyle()), ::CouleurARGB(Brush().GetColor()), LFond);
  // The tile is anchored at the user-space origin in force here: the canvas's origin for ordinary
  // shapes, device (0, 0) when PeindreChemin has set the identity matrix. The context takes its
  // own reference, hence the destroy below.
  cairo_set_source(FCairo, LPatron);
  cairo_fill_preserve(FCairo);
  cairo_pattern_destroy(LPatron);
}

// Last step of most shapes. While a path is recorded it returns without clearing, which is what
// leaves the outline in the path. Otherwise it fills first, so that the pen lies over the brush,
// and ends with an empty path.
void TCanvasCairo::Peindre(bool ARemplir, bool ATracer, bool AFermeAvantTrace)
{
  if (FEnChemin)
    return;
  if (ARemplir && BrosseVisible())
    RemplirAvecBrosse();
  if (ATracer && StyloVisible()) {
    AppliquerStylo();
    cairo_stroke_preserve(FCairo);
  }
  cairo_new_path(FCairo);
}

void TCanvasCairo::FillRect(const TRect& ARect)
{
  if (ARect.IsEmpty() || !BrosseVisible())
    return;
  Preparer(false);
  cairo_rectangle(FCairo, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  Peindre(true, false);
}

void TCanvasCairo::RemplirCouleur(const TRect& ARect, TColor ACouleur)
{
  if (ARect.IsEmpty() || FEnChemin)
    return;
  Preparer(false);
  cairo_rectangle(FCairo, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  Couleur(ACouleur);
  cairo_fill(FCairo);
}

void TCanvasCairo::FrameRect(const TRect& ARect)
{
  if (ARect.IsEmpty() || !BrosseVisible())
    return;
  Preparer(false);
  // With the even-odd rule the inner rectangle becomes a hole and a 1-pixel ring in the brush's
  // colour remains: a 10 × 6 rectangle loses 8 × 4 and keeps 28 pixels. A rectangle at most 2
  // pixels wide or high is all border and is filled whole. The winding rule is restored afterwards
  // because the other fills count on it.
  cairo_set_fill_rule(FCairo, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(FCairo, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  if (ARect.Width() > 2 && ARect.Height() > 2)
    cairo_rectangle(FCairo, ARect.Left + 1, ARect.Top + 1, ARect.Width() - 2, ARect.Height() - 2);
  Peindre(true, false);
  cairo_set_fill_rule(FCairo, CAIRO_FILL_RULE_WINDING);
}

// Radii are limited to half of each side, so opposite corners meet but never overlap. A radius of
// zero or less gives a plain rectangle; RoundRect reaches that when half the pen's width uses up
// the radius. The early exit also avoids a zero scale, which would put the cairo context in a
// lasting error state.
void TCanvasCairo::CheminArrondi(double X, double Y, double W, double H, double ARx, double ARy)
{
  ARx = std::min(ARx, W / 2);
  ARy = std::min(ARy, H / 2);
  if (ARx <= 0 || ARy <= 0) {
    cairo_rectangle(FCairo, X, Y, W, H);
    return;
  }
  // Draws a quarter of the unit circle, scaled to the radii. cairo_arc links each corner to the
  // previous one with a line, which makes the straight sides. Restoring the matrix before any
  // stroke keeps the pen's width even.
  auto Coin = [&](double cx, double cy, double a1, double a2) {
    cairo_save(FCairo);
    cairo_translate(FCairo, cx, cy);
    cairo_scale(FCairo, ARx, ARy);
    cairo_arc(FCairo, 0, 0, 1, a1, a2);
    cairo_restore(FCairo);
  };
  cairo_new_sub_path(FCairo);
  Coin(X + W - ARx, Y + ARy, -Pi / 2, 0);
  Coin(X + W - ARx, Y + H - ARy, 0, Pi / 2);
  Coin(X + ARx, Y + H - ARy, Pi / 2, Pi);
  Coin(X + ARx, Y + ARy, Pi, 3 * Pi / 2);
  cairo_close_path(FCairo);
}

// The outline stays inside the rectangle (the pen's width goes inward), so that a 1-pixel pen
// covers exactly the border pixels, as on the platform.
void TCanvasCairo::Rectangle(const TRect& ARect)
{
  if (ARect.IsEmpty())
    return;
  Preparer(Etat().Lissage);
  // The brush fills the full rectangle, then the pen follows a second outline moved in by half its
  // width. For 10 to 20 with a 1-pixel pen the line runs from 10.5 to 19.5 and covers pixels 10
  // and 19. While a path is recorded w is 0, and the exact rectangle is added once.
  double w = StyloVisible() && !FEnChemin ? Pen().GetWidth() : 0;
  if (BrosseVisible() && !FEnChemin) {
    cairo_rectangle(FCairo, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    Peindre(true, false);
  }
  if (FEnChemin || w > 0) {
    cairo_rectangle(FCairo, ARect.Left + w / 2, ARect.Top + w / 2, ARect.Width() - w, ARect.Height() - w);
    Peindre(false, true);
  }
}

void TCanvasCairo::RoundRect(const TRect& ARect, int ALargeurCoin, int AHauteurCoin)
{
  if (ARect.IsEmpty())
    return;
  Preparer(Etat().Lissage);
  double w = StyloVisible() && !FEnChemin ? Pen().GetWidth() : 0;
  double rx = ALargeurCoin / 2.0, ry = AHauteurCoin / 2.0;
  if (BrosseVisible() && !FEnChemin) {
    CheminArrondi(ARect.Left, ARect.Top, ARect.Width(), ARect.Height(), rx, ry);
    Peindre(true, false);
  }
  if (FEnChemin || w > 0) {
    // The radius shrinks with the inset so that the outer edge of the stroke keeps the requested
    // curve: a corner width of 10 with a pen of 4 gives 5 - 2 = 3.
    CheminArrondi(ARect.Left + w / 2, ARect.Top + w / 2, ARect.Width() - w, ARect.Height() - w, rx - w / 2, ry - w / 2);
    Peindre(false, true);
  }
}

void TCanvasCairo::Ellipse(const TRect& ARect)
{
  if (ARect.IsEmpty())
    return;
  Preparer(Etat().Lissage);
  double w = StyloVisible() && !FEnChemin ? Pen().GetWidth() : 0;
  auto Chemin = [&](double X, double Y, double W, double H) {
    // A pen as wide as the ellipse leaves no room for an inset outline; returning here avoids a
    // zero scale, and only the fill is seen.
    if (W <= 0 || H <= 0)
      return;
    cairo_save(FCairo);
    cairo_translate(FCairo, X + W / 2, Y + H / 2);
    cairo_scale(FCairo, W / 2, H / 2);
    cairo_new_sub_path(FCairo);
    cairo_arc(FCairo, 0, 0, 1, 0, 2 * Pi);
    cairo_close_path(FCairo);
    cairo_restore(FCairo);
  };
  if (BrosseVisible() && !FEnChemin) {
    Chemin(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    Peindre(true, false);
  }
  if (FEnChemin || w > 0) {
    Chemin(ARect.Left + w / 2, ARect.Top + w / 2, ARect.Width() - w, ARect.Height() - w);
    Peindre(false, true);
  }
}

// Finds both angles on the unit circle by dividing by the radii, so the points need not lie on the
// ellipse: only their direction from the centre counts. In a 100 × 50 box at (0, 0) without a pen,
// start (100, 25) gives 0 and end (50, 0) gives -π/2: counter-clockwise draws the upper right
// quarter, clockwise the other three.
void TCanvasCairo::ArcGdi(const TRect& ARect, TPoint AStart, TPoint AEnd, bool APie)
{
  if (ARect.IsEmpty())
    return;
  Preparer(Etat().Lissage);
  double w = StyloVisible() && !FEnChemin ? Pen().GetWidth() : 0;
  double cx = (ARect.Left + ARect.Right) / 2.0, cy = (ARect.Top + ARect.Bottom) / 2.0;
  // The floor of 0.5 keeps the radii above zero for the divisions and the scale below, even when
  // the pen is wider than the box.
  double rx = std::max(0.5, (ARect.Width() - w) / 2), ry = std::max(0.5, (ARect.Height() - w) / 2);
  double a1 = std::atan2((AStart.Y - cy) / ry, (AStart.X - cx) / rx);
  double a2 = std::atan2((AEnd.Y - cy) / ry, (AEnd.X - cx) / rx);
  // Counter-clockwise on the screen: decreasing angles with y downwards; clockwise increasing.
  const bool LHoraire = Etat().SensArc == AD_CLOCKWISE;
  // Moves the end angle by a full turn when it lies on the wrong side of the start for the chosen
  // direction. Equal angles therefore give the whole ellipse, not an empty arc.
  if (LHoraire && a2 <= a1)
    a2 += 2 * Pi;
  else if (!LHoraire && a2 >= a1)
    a2 -= 2 * Pi;
  // Starting at the centre makes the arc's joining line the first radial; closing the path adds
  // the second. RemplirAvecBrosse keeps the path, so the pen then strokes the same slice.
  if (APie)
    cairo_move_to(FCairo, cx, cy);
  cairo_save(FCairo);
  cairo_translate(FCairo, cx, cy);
  cairo_scale(FCairo, rx, ry);
  if (LHoraire)
    cairo_arc(FCairo, 0, 0, 1, a1, a2);
  else
    cairo_arc_negative(FCairo, 0, 0, 1, a1, a2);
  cairo_restore(FCairo);
  if (APie) {
    cairo_close_path(FCairo);
    if (!FEnChemin && BrosseVisible())
      RemplirAvecBrosse();
  }
  Peindre(false, true);
}

void TCanvasCairo::Arc(const TRect& ARect, TPoint AStart, TPoint AEnd) { ArcGdi(ARect, AStart, AEnd, false); }
void TCanvasCairo::Pie(const TRect& ARect, TPoint AStart, TPoint AEnd) { ArcGdi(ARect, AStart, AEnd, true); }

void TCanvasCairo::Polygon(const std::vector<TPoint>& APoints)
{
  if (APoints.size() < 2)
    return;
  Preparer(Etat().Lissage);
  // An aliased pen of odd width is centred on pixel centres: at x = 10, a 1-pixel line runs along
  // 10.5 and covers column 10 instead of straddling two. The fill uses the same shift so that it
  // stays aligned with the outline.
  double d = (Etat().Lissage || Pen().GetWidth() % 2 == 0) ? 0 : 0.5;
  cairo_set_fill_rule(FCairo, CAIRO_FILL_RULE_EVEN_ODD);
  // Peindre clears the path after the fill, so the outline is built again for the pen. While a
  // path is recorded this pass is skipped; otherwise the polygon would be added twice.
  if (BrosseVisible() && !FEnChemin) {
    cairo_move_to(FCairo, APoints[0].X + d, APoints[0].Y + d);
    for (size_t i = 1; i < APoints.size(); ++i)
      cairo_line_to(FCairo, APoints[i].X + d, APoints[i].Y + d);
    cairo_close_path(FCairo);
    Peindre(true, false);
  }
  cairo_move_to(FCairo, APoints[0].X + d, APoints[0].Y + d);
  for (size_t i = 1; i < APoints.size(); ++i)
    cairo_line_to(FCairo, APoints[i].X + d, APoints[i].Y + d);
  cairo_close_path(FCairo);
  Peindre(false, true);
  cairo_set_fill_rule(FCairo, CAIRO_FILL_RULE_WINDING);
}

void TCanvasCairo::Polyline(const std::vector<TPoint>& APoints)
{
  if (APoints.size() < 2)
    return;
  Preparer(Etat().Lissage);
  double d = (Etat().Lissage || Pen().GetWidth() % 2 == 0) ? 0 : 0.5;
  cairo_move_to(FCairo, APoints[0].X + d, APoints[0].Y + d);
  for (size_t i = 1; i < APoints.size(); ++i)
    cairo_line_to(FCairo, APoints[i].X + d, APoints[i].Y + d);
  Peindre(false, true);
}

// The last point is not drawn, as on the platform.
void TCanvasCairo::TracerLigne(TPoint ADe, TPoint AA) { Polyline({ADe, AA}); }

void TCanvasCairo::FillRgn(const TRegion& ARegion)
{
  if (!BrosseVisible())
    return;
  // The region is taken in logical coordinates here and moves with Origine, unlike clip regions.
  Preparer(false);
  for (const TRect& R : ARegion.Rectangles())
    cairo_rectangle(FCairo, R.Left, R.Top, R.Width(), R.Height());
  Peindre(true, false);
}

void TCanvasCairo::GradientFill(const TRect& ARect, TColor ADebut, TColor AFin, bool AVertical)
{
  if (ARect.IsEmpty() || FEnChemin)
    return;
  Preparer(false);
  cairo_pattern_t* LPatron =
    AVertical ? cairo_pattern_create_linear(0, ARect.Top, 0, ARect.Bottom) : cairo_pattern_create_linear(ARect.Left, 0, ARect.Right, 0);
  auto Arret = [&](double APos, TColor C) {
    C = ColorToRGB(C);
    cairo_pattern_add_color_stop_rgb(LPatron, APos, GetRValue(C) / 255.0, GetGValue(C) / 255.0, GetBValue(C) / 255.0);
  };
  Arret(0, ADebut);
  Arret(1, AFin);
  cairo_rectangle(FCairo, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  cairo_set_source(FCairo, LPatron);
  cairo_fill(FCairo);
  cairo_pattern_destroy(LPatron);
}

// The explicit cairo_new_path matters when a path is already being recorded, since Preparer then
// keeps what is there. FEnChemin is raised last, once the path is empty.
void TCanvasCairo::BeginPath()
{
  Preparer(Etat().Lissage);
  cairo_new_path(FCairo);
  FEnChemin = true;
}

// The path is copied under the identity matrix, so it holds device coordinates and a later change
// of origin does not move it. It replaces any path saved earlier; without an open path the call
// does nothing.
void TCanvasCairo::EndPath()
{
  if (!FEnChemin)
    return;
  FEnChemin = false;
  if (FChemin)
    cairo_path_destroy(FChemin);
  cairo_identity_matrix(FCairo);
  FChemin = cairo_copy_path(FCairo);  // device coordinates
  cairo_new_path(FCairo);
}

void TCanvasCairo::AbortPath()
{
  FEnChemin = false;
  cairo_new_path(FCairo);
  if (FChemin)
    cairo_path_destroy(FChemin);
  FChemin = nullptr;
}

// Paints the path closed by EndPath, then forgets it, as the platform does.
void TCanvasCairo::PeindreChemin(bool ARemplir, bool ATracer)
{
  if (!FChemin)
    return;
  // The origin is already part of the saved points, so Preparer, which would add it again, is not
  // used. Brush, pen and anti-aliasing are those in force now, not those at BeginPath.
  cairo_identity_matrix(FCairo);
  cairo_set_antialias(FCairo, Etat().Lissage ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_new_path(FCairo);
  cairo_append_path(FCairo, FChemin);
  Peindre(ARemplir, ATracer);
  AbortPath();
}

void TCanvasCairo::FillPath() { PeindreChemin(true, false); }
void TCanvasCairo::StrokePath() { PeindreChemin(false, true); }
void TCanvasCairo::StrokeAndFillPath() { PeindreChemin(true, true); }

// Measures the outline without the pen's width. The box is rounded outwards, then brought back to
// logical coordinates: extents of 10.3 to 20.2 become 10 to 21, and with an origin of 5 the result
// is 5 to 16.
TRect TCanvasCairo::BoiteChemin() const
{
  if (!FChemin || FChemin->num_data == 0)
    return {};
  cairo_save(FCairo);
  cairo_identity_matrix(FCairo);
  cairo_new_path(FCairo);
  cairo_append_path(FCairo, FChemin);
  double x1, y1, x2, y2;
  cairo_path_extents(FCairo, &x1, &y1, &x2, &y2);
  // The current path is not part of what cairo_restore brings back, so it has to be emptied by
  // hand.
  cairo_new_path(FCairo);
  cairo_restore(FCairo);
  TRect R{static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)), static_cast<int>(std::ceil(x2)),
          static_cast<int>(std::ceil(y2))};
  R.Offset(-Etat().Origine.X, -Etat().Origine.Y);
  return R;
}

void TCanvasCairo::CheminF(const TCheminF& AChemin)
{
  for (const TCheminF::TElement& E : AChemin.Elements()) {
    const double* v = E.Valeurs;
    switch (E.Genre) {
      case TCheminF::cfDebut:
        cairo_new_sub_path(FCairo);
        cairo_move_to(FCairo, v[0], v[1]);
        break;
      case TCheminF::cfLigne: cairo_line_to(FCairo, v[0], v[1]); break;
      case TCheminF::cfBezier: cairo_curve_to(FCairo, v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case TCheminF::cfFermer: cairo_close_path(FCairo); break;
      case TCheminF::cfArc: {
        // A flat ellipse adds nothing; it would otherwise need a zero scale.
        if (v[2] <= 0 || v[3] <= 0)
          break;
        double a1 = v[4] * Pi / 180, a2 = (v[4] + v[5]) * Pi / 180;
        cairo_save(FCairo);
        cairo_translate(FCairo, v[0] + v[2] / 2, v[1] + v[3] / 2);
        cairo_scale(FCairo, v[2] / 2, v[3] / 2);
        // The sign of the sweep picks the direction. With y pointing down, cairo_arc turns
        // clockwise on the screen: a start of 270 and a sweep of 90 go from the top of the ellipse
        // to its right side.
        if (v[5] >= 0)
          cairo_arc(FCairo, 0, 0, 1, a1, a2);
        else
          cairo_arc_negative(FCairo, 0, 0, 1, a1, a2);
        cairo_restore(FCairo);
        break;
      }
    }
  }
}

void TCanvasCairo::RemplirChemin(const TCheminF& AChemin, TCouleurARGB ACouleur)
{
  Preparer(Etat().Lissage);
  CheminF(AChemin);
  CouleurARGB(ACouleur);
  cairo_fill(FCairo);
}

void TCanvasCairo::RemplirCheminHachure(const TCheminF& AChemin, THachure AStyle, TCouleurARGB AAvantPlan, TCouleurARGB AArrierePlan)
{
  // Created first, so that an unsupported style throws before the context or its path has been
  // touched.
  cairo_pattern_t* LPatron = PatronHachure(AStyle, AAvantPlan, AArrierePlan);
  Preparer(Etat().Lissage);
  CheminF(AChemin);
  cairo_set_source(FCairo, LPatron);
  cairo_fill(FCairo);
  cairo_pattern_destroy(LPatron);
}

// Dashes here are multiples of the stroke's own width: psDash at 2.5 gives 7.5 on, 2.5 off. A
// dashed style needs a width above 0, because cairo rejects a dash list made only of zeros. The
// dash is cleared at the end since it would otherwise stay on the context.
void TCanvasCairo::TracerChemin(const TCheminF& AChemin, TCouleurARGB ACouleur, double ALargeur, TPenStyle AStyle)
{
  if (AStyle == psClear)
    return;
  Preparer(Etat().Lissage);
  CheminF(AChemin);
  cairo_set_line_width(FCairo, ALargeur);
  static const double Tiret[] = {3, 1}, Point[] = {1, 1}, TiretPoint[] = {3, 1, 1, 1}, TiretPointPoint[] = {3, 1, 1, 1, 1, 1};
  auto Motif = [&](const double* M, int n) {
    double L[6];
    for (int i = 0; i < n; ++i)
      L[i] = M[i] * ALargeur;
    cairo_set_dash(FCairo, L, n, 0);
  };
  switch (AStyle) {
    case psDash: Motif(Tiret, 2); break;
    case psDot: Motif(Point, 2); break;
    case psDashDot: Motif(TiretPoint, 4); break;
    case psDashDotDot: Motif(TiretPointPoint, 6); break;
    default: cairo_set_dash(FCairo, nullptr, 0, 0); break;
  }
  CouleurARGB(ACouleur);
  cairo_stroke(FCairo);
  cairo_set_dash(FCairo, nullptr, 0, 0);
}

// Common path of the picture methods. It clips to the destination, scales so that one user unit is
// one source pixel, then shifts the image so that ASource's corner falls on ADest's. Nothing is
// drawn for an empty rectangle or while a path is recorded.
void TCanvasCairo::PeindreImage(cairo_surface_t* AImage, const TRect& ADest, const TRect& ASource, double AOpacite, int AFiltre)
{
  if (ADest.IsEmpty() || ASource.IsEmpty() || FEnChemin)
    return;
  Preparer(false);
  cairo_save(FCairo);
  cairo_rectangle(FCairo, ADest.Left, ADest.Top, ADest.Width(), ADest.Height());
  cairo_clip(FCairo);
  cairo_translate(FCairo, ADest.Left, ADest.Top);
  cairo_scale(FCairo, static_cast<double>(ADest.Width()) / ASource.Width(), static_cast<double>(ADest.Height()) / ASource.Height());
  cairo_set_source_surface(FCairo, AImage, -ASource.Left, -ASource.Top);
  cairo_pattern_set_filter(cairo_get_source(FCairo), static_cast<cairo_filter_t>(AFiltre));
  // Padding repeats the edge pixels, so a smoothing filter does not fade the borders into
  // transparency. The padded image has no limits, which is why the clip above is needed.
  cairo_pattern_set_extend(cairo_get_source(FCairo), CAIRO_EXTEND_PAD);
  if (AOpacite >= 1)
    cairo_paint(FCairo);
  else
    cairo_paint_with_alpha(FCairo, AOpacite);
  cairo_restore(FCairo);
}

void TCanvasCairo::Draw(int X, int Y, const TBitmap& ABitmap)
{
  TRect LTout = Rect(0, 0, ABitmap.Width(), ABitmap.Height());
  PeindreImage(ABitmap.Surface(), Bounds(X, Y, ABitmap.Width(), ABitmap.Height()), LTout, 1, CAIRO_FILTER_NEAREST);
}

void TCanvasCairo::Draw(int X, int Y, const TBitmap& ABitmap, uint8_t AOpacite)
{
  TRect LTout = Rect(0, 0, ABitmap.Width(), ABitmap.Height());
  PeindreImage(ABitmap.Surface(), Bounds(X, Y, ABitmap.Width(), ABitmap.Height()), LTout, AOpacite / 255.0, CAIRO_FILTER_NEAREST);
}

void TCanvasCairo::StretchDraw(const TRect& ARect, const TBitmap& ABitmap)
{
  PeindreImage(ABitmap.Surface(), ARect, Rect(0, 0, ABitmap.Width(), ABitmap.Height()), 1, CAIRO_FILTER_GOOD);
}

// Copies pixels as they are: the SOURCE operator replaces the destination, alpha included, rather
// than blending over it. A source that is not a cairo canvas is ignored.
void TCanvasCairo::CopyRect(const TRect& ADest, TCanvas& ASource, const TRect& ASourceRect)
{
  auto* LSource = dynamic_cast<TCanvasCairo*>(&ASource);
  if (!LSource)
    return;
  TRect LSrc = ASourceRect;
  // The source surface is read in device pixels, so the source canvas's own origin is added: with
  // an origin of 10, logical 0 to 5 reads 10 to 15.
  LSrc.Offset(LSource->GetOrigine().X, LSource->GetOrigine().Y);
  cairo_surface_t* LSurface = LSource->Surface();
  if (LSource == this) {
    // Copying within one surface reads a snapshot, so that overlapping areas come out whole.
    cairo_surface_t* LCopie = cairo_surface_create_similar_image(LSurface, CAIRO_FORMAT_ARGB32, LSrc.Width(), LSrc.Height());
    cairo_t* c = cairo_create(LCopie);
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(c, LSurface, -LSrc.Left, -LSrc.Top);
    cairo_paint(c);
    cairo_destroy(c);
    cairo_save(FCairo);
    cairo_set_operator(FCairo, CAIRO_OPERATOR_SOURCE);
    PeindreImage(LCopie, ADest, Rect(0, 0, LSrc.Width(), LSrc.Height()), 1, CAIRO_FILTER_NEAREST);
    cairo_restore(FCairo);
    cairo_surface_destroy(LCopie);
    return;
  }
  cairo_save(FCairo);
  cairo_set_operator(FCairo, CAIRO_OPERATOR_SOURCE);
  PeindreImage(LSurface, ADest, LSrc, 1, CAIRO_FILTER_NEAREST);
  cairo_restore(FCairo);
}

void TCanvasCairo::AlphaBlend(const TRect& ADest, const TBitmap& ABitmap, const TRect& ASourceRect, uint8_t AOpacite)
{
  PeindreImage(ABitmap.Surface(), ADest, ASourceRect, AOpacite / 255.0, CAIRO_FILTER_GOOD);
}

void TCanvasCairo::TransparentBlt(const TRect& ADest, const TBitmap& ABitmap, const TRect& ASourceRect, TColor ATransparente)
{
  // The colour is removed on a copy, which leaves ABitmap unchanged. Nearest filtering keeps hard
  // edges, without mixing kept pixels with transparent ones when the picture is stretched.
  TBitmap LMasque;
  LMasque.Assign(ABitmap);
  LMasque.RendreTransparente(ATransparente);
  PeindreImage(LMasque.Surface(), ADest, ASourceRect, 1, CAIRO_FILTER_NEAREST);
}

void TCanvasCairo::DessinerSurface(cairo_surface_t* ASurface, int X, int Y)
{
  Preparer(false);
  cairo_set_source_surface(FCairo, ASurface, X, Y);
  cairo_paint(FCairo);
}

void TCanvasCairo::MettreAJourPolice()
{
  // The font's version tells whether the layouts are out of date. Both receive the same font,
  // underline and strike-out, so that "..." matches the text it follows.
  if (FVersionPolice != Font().Version()) {
    FVersionPolice = Font().Version();
    FMetriquesValides = false;
    PangoFontDescription* LDesc = CreerDescriptionPango(Font());
    pango_layout_set_font_description(FLayout, LDesc);
    pango_layout_set_font_description(FLayoutEllipse, LDesc);
    pango_font_description_free(LDesc);
    PangoAttrList* LAttributs = pango_attr_list_new();
    if (Font().GetStyle().Contient(fsUnderline))
      pango_attr_list_insert(LAttributs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (Font().GetStyle().Contient(fsStrikeOut))
      pango_attr_list_insert(LAttributs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(FLayout, LAttributs);
    pango_layout_set_attributes(FLayoutEllipse, LAttributs);
    pango_attr_list_unref(LAttributs);
    // FTexteCourant must always equal the text held by FLayout, so both are emptied together;
    // Disposition relies on this to skip a layout.
    FTexteCourant.clear();
    pango_layout_set_text(FLayout, "", 0);
    PangoRectangle LLogique;
    pango_layout_get_pixel_extents(FLayoutEllipse, nullptr, &LLogique);
    FLargeurEllipse = LLogique.width;
  }
}

// The returned layout belongs to the canvas and is shared: the next call with another text, or
// after a font change, replaces its contents.
PangoLayout* TCanvasCairo::Disposition(std::string_view ATexte)
{
  MettreAJourPolice();
  // Measuring then painting the same text lays it out once.
  if (ATexte != FTexteCourant) {
    FTexteCourant.assign(ATexte);
    pango_layout_set_text(FLayout, ATexte.data(), static_cast<int>(ATexte.size()));
  }
  return FLayout;
}

TSize TCanvasCairo::TextExtent(std::string_view ATexte)
{
  // Asking for the metrics first also refreshes the font, which makes FLargeurEllipse valid for
  // the test below. The height is the font's cell height whatever the characters, even for an
  // empty text. Measuring "..." leaves the text cached in FLayout alone.
  int LHauteur = GetTextMetrics().tmHeight;
  if (ATexte.empty())
    return {0, LHauteur};
  if (ATexte == "...")
    return {FLargeurEllipse, LHauteur};
  PangoRectangle LLogique;
  pango_layout_get_pixel_extents(Disposition(ATexte), nullptr, &LLogique);
  return {LLogique.width, LHauteur};
}

TTextMetric TCanvasCairo::GetTextMetrics()
{
  // MettreAJourPolice clears FMetriquesValides on a font change, so the flag is set again only
  // after the new metrics are read.
  if (!FMetriquesValides || FVersionPolice != Font().Version()) {
    MettreAJourPolice();
    FMetriques = MetriquesPolice(Font());
    FMetriquesValides = true;
  }
  return FMetriques;
}

void TCanvasCairo::LargeursPrefixes(std::string_view ATexte, std::vector<int>& AFins)
{
  AFins.clear();
  if (ATexte.empty())
    return;
  // Logical widths of every character, run by run, from the one layout.
  PangoLayout* LLayout = Disposition(ATexte);
  // Widths are stored at the byte offset of each character's first byte. Runs come in visual
  // order, which differs from text order for right-to-left scripts; the array lets the second loop
  // add them in text order.
  std::vector<int> LLargeurs(ATexte.size(), 0);
  PangoLayoutLine* LLigne = pango_layout_get_line_readonly(LLayout, 0);
  for (GSList* LRun = LLigne ? LLigne->runs : nullptr; LRun; LRun = LRun->next) {
    auto* LItem = static_cast<PangoGlyphItem*>(LRun->data);
    int LNombre = LItem->item->num_chars;
    std::vector<int> LParCar(static_cast<size_t>(LNombre));
    pango_glyph_item_get_logical_widths(LItem, FTexteCourant.c_str(), LParCar.data());
    const char* LDebut = FTexteCourant.c_str() + LItem->item->offset;
    const char* p = LDebut;
    for (int k = 0; k < LNombre; ++k) {
      LLargeurs[static_cast<size_t>(p - FTexteCourant.c_str())] = LParCar[static_cast<size_t>(k)];
      p = g_utf8_next_char(p);
    }
  }
  int LSomme = 0;
  for (size_t i = 0; i < ATexte.size();) {
    unsigned char c = static_cast<unsigned char>(ATexte[i]);
    LSomme += LLargeurs[i];
    // The lead byte gives the length of the UTF-8 sequence: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4
    // is 14, so 3. The minimum stops a truncated sequence at the end of the text.
    i += std::min<size_t>(ATexte.size() - i, c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4);
    // The sum stays in Pango units and only the result is rounded, so errors do not add up: three
    // characters of 5.4 pixels end at 5, 11 and 16, not 5, 10 and 15.
    AFins.push_back(PANGO_PIXELS(LSomme));
  }
}

// Draws a layout, or adds its glyph outlines to the path being recorded. Both clips are applied
// before the translation and rotation, so they stay upright rectangles in logical coordinates;
// they are left out while recording. Text is anti-aliased whatever Lissage says.
void TCanvasCairo::MontrerDisposition(PangoLayout* ALayout, int X, int Y, const TRect* AClip, const TRect* AClipTexte)
{
  int LAscent = GetTextMetrics().tmAscent;
  Preparer(true);
  cairo_save(FCairo);
  if (AClip && !FEnChemin) {
    cairo_rectangle(FCairo, AClip->Left, AClip->Top, AClip->Width(), AClip->Height());
    cairo_clip(FCairo);
  }
  if (AClipTexte && !FEnChemin) {
    cairo_rectangle(FCairo, AClipTexte->Left, AClipTexte->Top, AClipTexte->Width(), AClipTexte->Height());
    cairo_clip(FCairo);
  }
  cairo_translate(FCairo, X, Y);
  // The orientation is in tenths of a degree, counter-clockwise, while cairo turns clockwise with
  // y pointing down, hence the minus sign: 900 gives -π/2 and the text reads upwards.
  if (Font().GetOrientation() != 0)
    cairo_rotate(FCairo, -Font().GetOrientation() * Pi / 1800.0);
  // Pango places the first baseline at its own ascent; the cell's top must sit at (X, Y).
  int LBaseline = PANGO_PIXELS(pango_layout_get_baseline(ALayout));
  // With a tmAscent of 13 and a Pango baseline at 15, the layout starts 2 pixels higher and its
  // baseline falls 13 below Y.
  cairo_move_to(FCairo, 0, LAscent - LBaseline);
  if (FEnChemin)
    pango_cairo_layout_path(FCairo, ALayout);
  else {
    Couleur(Font().GetColor());
    pango_cairo_show_layout(FCairo, ALayout);
  }
  cairo_restore(FCairo);
}

void TCanvasCairo::PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip)
{
  if (ATexte.empty())
    return;
  MontrerDisposition(Disposition(ATexte), X, Y, AClip, nullptr);
}

// The whole text clipped where the kept part ends, then "...": no second layout of the text.
void TCanvasCairo::PeindreTexteAbrege(int X, int Y, std::string_view ATexte, size_t AOctets, int ALargeur, const TRect* AClip)
{
  // The shortcut depends on an upright clip, which a recorded path ignores and a turned text would
  // not follow; both cases go to the base class.
  if (FEnChemin || Font().GetOrientation() != 0) {
    TCanvas::PeindreTexteAbrege(X, Y, ATexte, AOctets, ALargeur, AClip);
    return;
  }
  int LHauteur = GetTextMetrics().tmHeight;
  if (AOctets > 0) {
    // The clip is there to cut the text at X + ALargeur, so it leaves a full text height above and
    // below for tall accents and descenders: with a height of 16 and Y = 100 it spans 84 to 132.
    // When no byte is kept, only "..." is drawn.
    TRect LGarde = Rect(X, Y - LHauteur, X + ALargeur, Y + 2 * LHauteur);
    MontrerDisposition(Disposition(ATexte), X, Y, AClip, &LGarde);
  }
  MontrerDisposition(FLayoutEllipse, X + ALargeur, Y, AClip, nullptr);
}
