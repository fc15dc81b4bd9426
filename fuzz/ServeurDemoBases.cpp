// The database files and secured archives of the demonstration server, whose paths a console
// names: a base file, a zip, or the plain content of a secured archive. The first byte picks the
// reader (0: a base file, 1: a zip's entries, 2: the rest enciphered as a secured archive of a
// fixed key, then read back), the rest is the file. A file either reads or is refused with the
// server's remote file refusal and its message; a base that reads is written out as a file that
// reads again to the same text, and a secured archive deciphers to the bytes it enciphered.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Plateforme/Systeme/Modules.h"
#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"

namespace
{
template <class F>
void RefusOuLecture(F ALire)
{
  try {
    ALire();
  } catch (const EExceptionGestionFichierADistance& E) {
    if (E.Message.empty() || E.Titre().empty())
      std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
  if (ATaille < 1)
    return 0;
  const std::vector<uint8_t> LOctets(AData + 1, AData + ATaille);
  switch (AData[0] % 3) {
    case 0:
      RefusOuLecture([&] {
        const std::string_view LTexte(reinterpret_cast<const char*>(LOctets.data()), LOctets.size());
        const std::string LEcrit = BaseDemoEnTexte(LireBaseDemo(LTexte, "Base.bvn"));
        if (BaseDemoEnTexte(LireBaseDemo(LEcrit, "Base.bvn")) != LEcrit)
          std::abort();
      });
      break;
    case 1: RefusOuLecture([&] { EntreesArchiveZipDemo(LOctets, "Archive.zip"); }); break;
    default: {
      const std::vector<uint8_t> LCle(32, 0x5A);
      const std::vector<uint8_t> LArchive = ArchiveSecuriseeDemo(LOctets, LCle);
      if (!EstArchiveSecuriseeDemo(LArchive) || ZipDArchiveSecuriseeDemo(LArchive, LCle, "Base.archs") != LOctets)
        std::abort();
      RefusOuLecture([&] { ZipDArchiveSecuriseeDemo(LOctets, LCle, "Base.archs"); });
      RefusOuLecture([&] { EntreesArchiveZipDemo(ZipDArchiveSecuriseeDemo(LArchive, LCle, "Base.archs"), "Base.archs"); });
      break;
    }
  }
  return 0;
}
