/*
 * Holds a picture in a Cairo ARGB32 image surface and covers sizing, pixel access, copying, and
 * loading and saving through the codecs. Creer makes every new surface of a bitmap; the
 * constructors, SetSize, Redimensionner and Assign go through it, and the two resizing methods
 * hold an extra reference to the old surface while they still need its pixels. The canvas is made
 * on first use and must be told when the surface changes. Direct pixel writes belong between
 * ScanLine, which flushes pending drawing, and Modifie, which tells Cairo that the memory changed.
 */
#include "Plateforme/Dessin/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Dessin/CompteurSurfaces.h"
#include "Plateforme/Systeme/EcritureAtomique.h"

namespace
{
std::atomic<int> GNombreBitmaps{0};
}

int NombreSurfacesDessin() { return GNombreBitmaps.load(std::memory_order_relaxed); }

TBitmap::TBitmap()
{
  Creer(0, 0);
  // Counted only once Creer has succeeded: when it throws here, the destructor that would take the
  // count back does not run.
  ++GNombreBitmaps;
}
TBitmap::TBitmap(int AWidth, int AHeight)
{
  Creer(AWidth, AHeight);
  ++GNombreBitmaps;
}
TBitmap::TBitmap(const TBitmap& ASource)
{
  Creer(0, 0);
  ++GNombreBitmaps;
  Assign(ASource);
}
TBitmap& TBitmap::operator=(const TBitmap& ASource)
{
  Assign(ASource);
  return *this;
}
TBitmap::~TBitmap()
{
  --GNombreBitmaps;
  // The canvas draws on FSurface, so it goes before the bitmap gives up its reference to that
  // surface.
  FCanvas.reset();
  cairo_surface_destroy(FSurface);
}

namespace
{
cairo_surface_t* NouvelleSurface(int AWidth, int AHeight)
{
  cairo_surface_t* LSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, AWidth, AHeight);
  // Cairo reports a failed creation through the status of the surface it returns, not through a
  // null pointer.
  if (cairo_surface_status(LSurface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(LSurface);
    throw EInvalidGraphic(CodecsImages_RS_ImageTropGrande_DD, {AWidth, AHeight});
  }
  return LSurface;
}
}  // namespace

// Takes the new surface first, so that a size refused for memory leaves the bitmap as it was.
void TBitmap::Creer(int AWidth, int AHeight)
{
  // A negative size becomes 0, which gives a valid empty surface, so FSurface is never null after
  // construction.
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  cairo_surface_t* LNouvelle = NouvelleSurface(AWidth, AHeight);
  cairo_surface_t* LAncienne = FSurface;
  FSurface = LNouvelle;
  FWidth = AWidth;
  FHeight = AHeight;
  if (FCanvas)
    FCanvas->ChangerSurface(FSurface);
  if (LAncienne)
    cairo_surface_destroy(LAncienne);
}

void TBitmap::SetSize(int AWidth, int AHeight)
{
  if (AWidth == FWidth && AHeight == FHeight)
    return;
  // This reference keeps the old pixels alive when Creer drops the bitmap's own; both the normal
  // path and the catch must release it.
  cairo_surface_t* LAncienne = cairo_surface_reference(FSurface);
  try {
    Creer(AWidth, AHeight);
  } catch (...) {
    cairo_surface_destroy(LAncienne);
    throw;
  }
  cairo_t* c = cairo_create(FSurface);
  cairo_set_source_surface(c, LAncienne, 0, 0);
  cairo_paint(c);
  cairo_destroy(c);
  cairo_surface_destroy(LAncienne);
}

TCanvasCairo& TBitmap::Canvas()
{
  if (!FCanvas)
    FCanvas = std::make_unique<TCanvasCairo>(FSurface);
  return *FCanvas;
}

uint32_t* TBitmap::ScanLine(int Y)
{
  cairo_surface_flush(FSurface);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(FSurface) +
                                     static_cast<ptrdiff_t>(Y) * cairo_image_surface_get_stride(FSurface));
}

const uint32_t* TBitmap::ScanLine(int Y) const
{
  cairo_surface_flush(FSurface);
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(FSurface) +
                                           static_cast<ptrdiff_t>(Y) * cairo_image_surface_get_stride(FSurface));
}

void TBitmap::Modifie() { cairo_surface_mark_dirty(FSurface); }

TColor TBitmap::CouleurPixel(int X, int Y) const
{
  // Undoes the premultiplication with rounding: alpha 128 and stored red 64 give (64 * 255 + 64) /
  // 128 = 128. The limit of 255 covers a channel stored larger than its alpha.
  uint32_t p = ScanLine(Y)[X];
  uint32_t a = p >> 24;
  if (a == 0)
    return 0;
  auto c = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
  return RGB(c((p >> 16) & 0xFF), c((p >> 8) & 0xFF), c(p & 0xFF));
}

uint8_t TBitmap::AlphaPixel(int X, int Y) const { return static_cast<uint8_t>(ScanLine(Y)[X] >> 24); }

void TBitmap::Assign(const TBitmap& ASource)
{
  // Without this test Creer would replace the pixels by blank ones before they were copied.
  if (&ASource == this)
    return;
  Creer(ASource.FWidth, ASource.FHeight);
  for (int y = 0; y < FHeight; ++y)
    std::memcpy(ScanLine(y), ASource.ScanLine(y), static_cast<size_t>(FWidth) * 4);
  Modifie();
  FTransparent = ASource.FTransparent;
  FTransparentColor = ASource.FTransparentColor;
}

void TBitmap::Echanger(TBitmap& AAutre)
{
  std::swap(FWidth, AAutre.FWidth);
  std::swap(FHeight, AAutre.FHeight);
  std::swap(FSurface, AAutre.FSurface);
  std::swap(FTransparent, AAutre.FTransparent);
  std::swap(FTransparentColor, AAutre.FTransparentColor);
  // Each canvas still points at the surface its bitmap had before the swap.
  if (FCanvas)
    FCanvas->ChangerSurface(FSurface);
  if (AAutre.FCanvas)
    AAutre.FCanvas->ChangerSurface(AAutre.FSurface);
}

void TBitmap::RendreTransparente(TColor ACouleur)
{
  TColor C = ColorToRGB(ACouleur);
  // The target has alpha 255, so translucent pixels of the same colour stay. Red, 0x0000FF as a
  // TColor, is sought as 0xFFFF0000.
  uint32_t LCible = 0xFF000000u | (static_cast<uint32_t>(GetRValue(C)) << 16) | (static_cast<uint32_t>(GetGValue(C)) << 8) | GetBValue(C);
  for (int y = 0; y < FHeight; ++y) {
    uint32_t* L = ScanLine(y);
    for (int x = 0; x < FWidth; ++x)
      if (L[x] == LCible)
        L[x] = 0;
  }
  Modifie();
}

void TBitmap::Redimensionner(int AWidth, int AHeight)
{
  if (AWidth <= 0 || AHeight <= 0 || (AWidth == FWidth && AHeight == FHeight) || Empty())
    return;
  cairo_surface_t* LAncienne = cairo_surface_reference(FSurface);
  // Creer overwrites the size, and the scale needs the old one; the Empty() test above keeps these
  // divisors from being 0.
  int LW = FWidth, LH = FHeight;
  try {
    Creer(AWidth, AHeight);
  } catch (...) {
    cairo_surface_destroy(LAncienne);
    throw;
  }
  cairo_t* c = cairo_create(FSurface);
  cairo_scale(c, static_cast<double>(AWidth) / LW, static_cast<double>(AHeight) / LH);
  cairo_set_source_surface(c, LAncienne, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_BEST);
  // Repeats the border pixels outwards, so that the filter does not mix transparency into the
  // edges of the picture.
  cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
  cairo_paint(c);
  cairo_destroy(c);
  cairo_surface_destroy(LAncienne);
}

void TBitmap::LoadFromMemory(const uint8_t* ADonnees, size_t ATaille)
{
  if (EstPng(ADonnees, ATaille))
    DecoderPng(ADonnees, ATaille, *this);
  else if (EstJpeg(ADonnees, ATaille))
    DecoderJpeg(ADonnees, ATaille, *this);
  else
    throw EInvalidGraphic(std::string(CodecsImages_RS_FormatInconnu.Texte()));
}

void TBitmap::LoadFromFile(const std::string& AChemin)
{
  std::ifstream LFichier(AChemin, std::ios::binary);
  if (!LFichier)
    throw EInvalidGraphic(CodecsImages_RS_LectureImpossible_S, {AChemin});
  std::vector<uint8_t> LDonnees((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  LoadFromMemory(LDonnees.data(), LDonnees.size());
}

void TBitmap::SaveToFile(const std::string& AChemin, int AQualiteJpeg) const
{
  // Only this copy is lowered for the test of the extension; the file is written under the name as
  // given.
  std::string LMin = AChemin;
  std::transform(LMin.begin(), LMin.end(), LMin.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  bool LJpeg = LMin.ends_with(".jpg") || LMin.ends_with(".jpeg");
  // The whole picture is encoded in memory first, so a codec that throws leaves the target
  // untouched.
  std::vector<uint8_t> LDonnees = LJpeg ? EncoderJpeg(*this, AQualiteJpeg) : EncoderPng(*this);
  if (EssayerEcrireFichierAtomique(AChemin, LDonnees, ModeSousMasque(0666)))
    throw EInvalidGraphic(CodecsImages_RS_EcritureImpossible_S, {AChemin});
}
