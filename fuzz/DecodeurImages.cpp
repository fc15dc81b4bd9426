// Pictures read from files and resources: the PNG and JPEG decoders must reject any damaged
// input with their exception and never read or allocate beyond what the input justifies.
#include <cstddef>
#include <cstdint>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CodecsImages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* ADonnees, size_t ATaille)
{
  TBitmap LImage;
  try {
    LImage.LoadFromMemory(ADonnees, ATaille);
  } catch (const EInvalidGraphic&) {}
  return 0;
}
