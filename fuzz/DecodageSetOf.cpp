// The byte-set text of option editors: any text is read without fault, and a set read back
// from its own text is the same set.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CommunProduits/Fondation/EncodageSetOf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeSetOfOctets LSet;
  TEncodageSetOf::DecoderChaineEnSetOf(LTexte, LSet);
  std::string LEcrit;
  TEncodageSetOf::EncoderSetOfEnCHaine(LEcrit, LSet);
  TypeSetOfOctets LRelu;
  if (!TEncodageSetOf::DecoderChaineEnSetOf(LEcrit, LRelu) || LRelu != LSet)
    std::abort();
  // the input taken as the set's bytes
  if (ATaille >= 32) {
    std::copy(AData, AData + 32, LSet.begin());
    TEncodageSetOf::EncoderSetOfEnCHaine(LEcrit, LSet);
    if (!TEncodageSetOf::DecoderChaineEnSetOf(LEcrit, LRelu) || LRelu != LSet)
      std::abort();
  }
  return 0;
}
