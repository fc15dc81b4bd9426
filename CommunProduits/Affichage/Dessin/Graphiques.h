#pragma once
// The platform's picture classes that the toolkit's images derive from: a graphic over a
// 32-bit bitmap that knows its encoded form, the PNG image (which keeps the colour type of the
// file it came from), the JPEG image and the imaging-component image (which keeps the format
// it was made from and is what the high-quality scaler works on).
//
//   TPngImage LPng;
//   LPng.LoadFromMemory(LOctets.data(), LOctets.size());   // EInvalidGraphic when damaged
//   if (LPng.ColorType() == PNG_COLOR_TYPE_RGB_ALPHA) ...

#include <cstdint>
#include <memory>
#include <vector>

#include "Plateforme/Dessin/Bitmap.h"

// Colour types of the PNG header.
enum : uint8_t {
  PNG_COLOR_TYPE_GRAY = 0,
  PNG_COLOR_TYPE_RGB = 2,
  PNG_COLOR_TYPE_PALETTE = 3,
  PNG_COLOR_TYPE_GRAY_ALPHA = 4,
  PNG_COLOR_TYPE_RGB_ALPHA = 6
};

class TGraphic
{
public:
  TGraphic() = default;
  TGraphic(const TGraphic&) = delete;
  TGraphic& operator=(const TGraphic&) = delete;
  virtual ~TGraphic() = default;

  int Width() const { return FBitmap.Width(); }
  int Height() const { return FBitmap.Height(); }
  bool Empty() const { return FBitmap.Empty(); }
  const TBitmap& Bitmap() const { return FBitmap; }

  // The picture of another graphic; an empty picture from nil.
  virtual void Assign(const TGraphic* ASource);
  // The picture of a bitmap.
  virtual void AssignBitmap(const TBitmap& ABitmap);
  // Stretched into the rectangle when its size differs.
  virtual void Draw(TCanvas& ACanvas, const TRect& ARect) const;

  // The picture in the graphic's own file format, and back (EInvalidGraphic when damaged).
  virtual std::vector<uint8_t> Octets() const;
  virtual void LoadFromMemory(const uint8_t* ADonnees, size_t ATaille);
  // The picture of the scaler's output, as if read back from its encoded form (which keeps
  // the alpha: a PNG takes the RGB-with-alpha type).
  virtual void ReprendreImage(const TBitmap& ABitmap) { FBitmap.Assign(ABitmap); }
  void LoadFromBytes(const std::vector<uint8_t>& AOctets) { LoadFromMemory(AOctets.data(), AOctets.size()); }

protected:
  TBitmap& BitmapModifiable() { return FBitmap; }

private:
  TBitmap FBitmap;
};

class TPngImage : public TGraphic
{
public:
  using TGraphic::Assign;
  void Assign(const TGraphic* ASource) override;
  void AssignBitmap(const TBitmap& ABitmap) override;
  void LoadFromMemory(const uint8_t* ADonnees, size_t ATaille) override;
  void ReprendreImage(const TBitmap& ABitmap) override;

  // The colour type of the header the picture was read from; RGB once assigned an opaque
  // bitmap, RGB with alpha once given an alpha channel.
  uint8_t ColorType() const { return FColorType; }
  bool AvecAlpha() const { return FColorType == PNG_COLOR_TYPE_RGB_ALPHA || FColorType == PNG_COLOR_TYPE_GRAY_ALPHA; }
  // Gives the picture an alpha channel, every pixel opaque at first.
  void CreateAlpha();
  // The alpha of one pixel; the colour keeps its value (premultiplied again).
  void SetAlpha(int X, int Y, uint8_t AAlpha);
  uint8_t Alpha(int X, int Y) const { return Bitmap().AlphaPixel(X, Y); }
  // The colour of a pixel without its alpha (0x00BBGGRR).
  TColor Pixel(int X, int Y) const { return Bitmap().CouleurPixel(X, Y); }
  // Resizes the picture with the high-quality filter; the colour type is kept.
  void Redimensionner(int AWidth, int AHeight) { BitmapModifiable().Redimensionner(AWidth, AHeight); }
  // The picture's own canvas (treatments draw on it).
  TCanvas& Canvas() { return BitmapModifiable().Canvas(); }

private:
  uint8_t FColorType = PNG_COLOR_TYPE_RGB_ALPHA;
};

class TJPEGImage : public TGraphic
{
public:
  std::vector<uint8_t> Octets() const override;
};

enum TWICImageFormat : uint8_t { wifBmp, wifPng, wifJpeg, wifGif, wifTiff, wifWMPhoto, wifOther };

class TWICImage : public TGraphic
{
public:
  using TGraphic::Assign;
  void Assign(const TGraphic* ASource) override;
  void LoadFromMemory(const uint8_t* ADonnees, size_t ATaille) override;
  std::vector<uint8_t> Octets() const override;

  TWICImageFormat ImageFormat() const { return FImageFormat; }
  void SetImageFormat(TWICImageFormat AFormat) { FImageFormat = AFormat; }
  // The scaled picture replaces the image's own (the scaler's output bitmap).
  void PrendreBitmap(const TBitmap& ABitmap) { BitmapModifiable().Assign(ABitmap); }
  TBitmap& BitmapDeTravail() { return BitmapModifiable(); }

private:
  TWICImageFormat FImageFormat = wifPng;
};

// The colour type of a PNG file's header; nothing when the bytes are not a PNG header.
[[nodiscard]] bool LireTypeCouleurPng(const uint8_t* ADonnees, size_t ATaille, uint8_t& ATypeCouleur);
