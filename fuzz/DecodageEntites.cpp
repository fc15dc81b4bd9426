// Entity decoding of outside HTML and XML texts: any text either decodes to valid UTF-8 or
// raises the system's exception, and the non-ASCII decoding never brings back markup.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Systeme/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static const TEntitesHtml* LHtml = new TEntitesHtml;
  static const TEntitesXml* LXml = new TEntitesXml;
  std::string LTexte = NettoyerUtf8(std::string_view(reinterpret_cast<const char*>(AData), ATaille));
  for (bool LNonAscii : {false, true}) {
    for (const TEntitesSgml* LTable : {static_cast<const TEntitesSgml*>(LHtml), static_cast<const TEntitesSgml*>(LXml)}) {
      try {
        std::string LRes = DecoderEntites(LTexte, *LTable, LNonAscii);
        if (!EstUtf8Valide(LRes))
          std::abort();
        if (LNonAscii && LRes.find('<') != std::string::npos && LTexte.find('<') == std::string::npos)
          std::abort();
      } catch (const Exception&) {}
    }
  }
  std::string LEchappe = EchapperXml(LTexte, true);
  if (DesechapperXmlSimple(LEchappe, true) != LTexte || DecoderEntites(LEchappe, *LXml, false) != LTexte)
    std::abort();
  SupprimerBalises(LTexte, true);
  return 0;
}
