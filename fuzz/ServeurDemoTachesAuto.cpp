// The demonstration server's document of its automatic import (TachesAuto.json) is outside input:
// a user edits it, another version left it. Any text either reads or is refused with the server's
// own message naming it; one that reads is written out as a document that reads again to the
// same settings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeParametresLectureAutoKlt L;
  try {
    L = LireTachesAuto(LTexte, "TachesAuto.json");
  } catch (const Exception& E) {
    if (E.Message.find("TachesAuto.json") == std::string::npos)
      std::abort();
    return 0;
  }
  if (!(LireTachesAuto(TachesAutoEnTexte(L), "TachesAuto.json") == L))
    std::abort();
  return 0;
}
