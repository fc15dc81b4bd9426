// The demonstration server's documents of its automatic import (TachesAuto.json) and of its
// automated exports (ExportsAuto.json) are outside input: a user edits them, another version left
// them. Any text either reads or is refused with the server's own message naming it; one that
// reads is written out as a document that reads again to the same settings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"

namespace
{
void Import(const std::string& ATexte)
{
  TypeParametresLectureAutoKlt L;
  try {
    L = LireTachesAuto(ATexte, "TachesAuto.json");
  } catch (const Exception& E) {
    if (E.Message.find("TachesAuto.json") == std::string::npos)
      std::abort();
    return;
  }
  if (!(LireTachesAuto(TachesAutoEnTexte(L), "TachesAuto.json") == L))
    std::abort();
}

void Exports(const std::string& ATexte)
{
  TExportsAutoDemo L;
  try {
    L = LireExportsAuto(ATexte, "ExportsAuto.json");
  } catch (const Exception& E) {
    if (E.Message.find("ExportsAuto.json") == std::string::npos)
      std::abort();
    return;
  }
  const std::string LEcrit = ExportsAutoEnTexte(L);
  if (ExportsAutoEnTexte(LireExportsAuto(LEcrit, "ExportsAuto.json")) != LEcrit)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  Import(LTexte);
  Exports(LTexte);
  return 0;
}
