// Files of the demonstration server's data folder that a user edits or another version left:
// the operations journal's files and the faults' document Pannes.json. The first byte picks the
// reader (even: a journal file, odd: the faults), the rest is the file. Any file either reads or
// is refused with the server's own message; one that reads is written out as a file that reads
// again to the same content, so that the server keeps what it read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/ModulesAdminServeur.h"
#include "Plateforme/Systeme/Modules.h"
#include "Simulateurs/ServeurDemo/JournalServeurDemo.h"
#include "Simulateurs/ServeurDemo/PannesServeurDemo.h"

namespace
{
template <class T, class Lire, class Ecrire>
void Verifier(const std::vector<uint8_t>& AOctets, Lire ALire, Ecrire AEcrire)
{
  TResultatLecture<T> LLu = ALire(AOctets);
  if (!LLu) {
    if (LLu.Message().empty())
      std::abort();
    return;
  }
  const std::string LTexte = AEcrire(LLu.Valeur());
  TResultatLecture<T> LRelu = ALire(std::vector<uint8_t>(LTexte.begin(), LTexte.end()));
  if (!LRelu || !(LRelu.Valeur() == LLu.Valeur()) || AEcrire(LRelu.Valeur()) != LTexte)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
  if (ATaille < 1)
    return 0;
  std::vector<uint8_t> LOctets(AData + 1, AData + ATaille);
  if (AData[0] % 2 == 0)
    Verifier<TFichierJournalDemo>(
      LOctets, [](const std::vector<uint8_t>& O) { return LireFichierJournal(O, "JournalOperations.xml"); }, FichierJournalEnTexte);
  else
    Verifier<TPannesServeurDemo>(
      LOctets, [](const std::vector<uint8_t>& O) { return LirePannesServeurDemo(O, "Pannes.json"); }, PannesEnTexte);
  return 0;
}
