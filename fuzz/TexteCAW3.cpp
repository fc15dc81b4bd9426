// The request the elevated configuration mode reads from its command line, which a process of
// the user wrote. A text is refused with a message of its own, or read into a record whose text
// reads back to the same record and is written again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeParamConfigAdminWindows LParam;
  try {
    LParam = TypeParamConfigAdminWindows::DepuisTexte(LTexte);
  } catch (const Exception& e) {
    // The form, a Boolean, a number or an escape that ends the text: each says what is wrong.
    if (std::string_view(e.what()).empty())
      std::abort();
    return 0;
  }
  const std::string LEcrit = static_cast<std::string>(LParam);
  const TypeParamConfigAdminWindows LRelu = TypeParamConfigAdminWindows::DepuisTexte(LEcrit);
  if (!(LRelu == LParam) || static_cast<std::string>(LRelu) != LEcrit)
    std::abort();
  return 0;
}
