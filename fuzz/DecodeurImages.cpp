// Pictures read from files and resources: the PNG and JPEG decoders (chosen by content) and the
// GIF, TIFF and BMP decoders (each by the file's kind, so each is given every input) must reject
// any damaged input with their exception, never read or allocate beyond what the input
// justifies, and give only pictures within the size bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CodecsImages.h"

namespace
{
void Verifier(const TBitmap& AImage)
{
  if (AImage.Width() > CoteMaxImage || AImage.Height() > CoteMaxImage ||
      static_cast<int64_t>(AImage.Width()) * AImage.Height() > PixelsMaxImage)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* ADonnees, size_t ATaille)
{
  TBitmap LImage;
  try {
    LImage.LoadFromMemory(ADonnees, ATaille);
    Verifier(LImage);
  } catch (const EInvalidGraphic&) {}
  for (void (*LDecodeur)(const uint8_t*, size_t, TBitmap&) : {DecoderGif, DecoderTiff, DecoderBmp}) {
    TBitmap LAutre;
    try {
      LDecodeur(ADonnees, ATaille, LAutre);
      if (LAutre.Empty())
        std::abort();
      Verifier(LAutre);
    } catch (const EInvalidGraphic&) {}
  }
  return 0;
}
