#pragma once
// Bitmaps of 32 bits per pixel with premultiplied alpha (Cairo's ARGB32: one uint32_t per
// pixel, alpha in the high byte), each with its canvas. A new bitmap is transparent black.
// PNG and JPEG files are read and written through the codecs; files are written beside the
// target and renamed, so that a failure never leaves half a file.
//
//   TBitmap LImage(16, 16);
//   LImage.Canvas().Brush().SetColor(clRed);
//   LImage.Canvas().FillRect(Rect(0, 0, 16, 16));
//   LImage.SaveToFile("/tmp/rouge.png");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Dessin/CanvasCairo.h"

typedef struct _cairo_surface cairo_surface_t;

class TBitmap
{
public:
  TBitmap();
  TBitmap(int AWidth, int AHeight);
  TBitmap(const TBitmap& ASource);
  TBitmap& operator=(const TBitmap& ASource);
  ~TBitmap();

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  // Keeps the pixels that stay inside; new pixels are transparent.
  void SetSize(int AWidth, int AHeight);
  TCanvasCairo& Canvas();
  cairo_surface_t* Surface() const { return FSurface; }

  // Premultiplied ARGB pixels of one row. Call Modifie() after writing through it.
  uint32_t* ScanLine(int Y);
  const uint32_t* ScanLine(int Y) const;
  void Modifie();
  // The colour of a pixel without alpha (0x00BBGGRR) and its alpha.
  TColor CouleurPixel(int X, int Y) const;
  uint8_t AlphaPixel(int X, int Y) const;

  void Assign(const TBitmap& ASource);
  // Exchanges the pictures (and their sizes and transparency); the canvases stay with their
  // bitmaps and follow the new surfaces.
  void Echanger(TBitmap& AAutre);
  // Pixels of the colour (opaque ones) become fully transparent.
  void RendreTransparente(TColor ACouleur);
  // Resizes the picture itself with the high-quality filter (pictures enlarged for the DPI).
  void Redimensionner(int AWidth, int AHeight);

  // The transparent colour of the platform's bitmaps (used when the bitmap is drawn with it).
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool ATransparent) { FTransparent = ATransparent; }
  TColor GetTransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor ACouleur) { FTransparentColor = ACouleur; }

  // PNG or JPEG by content.
  void LoadFromMemory(const uint8_t* ADonnees, size_t ATaille);
  void LoadFromFile(const std::string& AChemin);
  // JPEG when the name ends in .jpg or .jpeg, else PNG.
  void SaveToFile(const std::string& AChemin, int AQualiteJpeg = 90) const;

private:
  void Creer(int AWidth, int AHeight);
  int FWidth = 0;
  int FHeight = 0;
  cairo_surface_t* FSurface = nullptr;
  std::unique_ptr<TCanvasCairo> FCanvas;
  bool FTransparent = false;
  TColor FTransparentColor = clNone;
};
