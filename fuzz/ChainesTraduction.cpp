// The translations of a language module and the name map are read from files that anyone who can
// write beside the program decides. The first byte chooses which reader takes the rest: a
// "CHAINES" text of language 1033 beside a fixed name map, or a name map beside fixed
// translations. A reading either builds a dictionary whose texts are valid UTF-8 and whose
// languages end with 12, or raises the system's exception: never anything else.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Langues/DictionnaireTraductions.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
class TSourceFuzz : public TObjetInterfacable, public ISourceTraductions
{
  VN_CLASSE(TSourceFuzz, TObjetInterfacable, ISourceTraductions)
public:
  explicit TSourceFuzz(std::string AChaines) : TObjetInterfacable(true), FChaines(std::move(AChaines)) {}
  bool ModuleAttache() override { return true; }
  std::vector<uint16_t> LanguesChaines() override { return {1033, 1036}; }
  std::optional<std::string> Chaines(uint16_t ALangue) override
  {
    if (ALangue == 1033)
      return FChaines;
    return "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">Fermer</chaine>";
  }
  void LanguesTrouvees(const std::vector<uint16_t>&) override {}

private:
  std::string FChaines;
};

const char* const CarteFixe = "#define Fiche_RS_Fermer 65535\r\n#define Fiche_RS_SP_Code 65534\r\n\r\nSTRINGTABLE\r\nBEGIN\r\n"
                              "\tFiche_RS_Fermer,\tL\"Fermer\"\r\n\tFiche_RS_SP_Code,\tL\"fr\"\r\nEND\r\n";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille == 0)
    return 0;
  const std::string LReste(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  const bool LCarte = (AData[0] & 1) != 0;
  DefinirLanguesPrefereesThread({1033, 9});
  try {
    IPtr<TDictionnaireTraductions> D(Creer<TDictionnaireTraductions>(
      IPtr<ISourceTraductions>(
        Creer<TSourceFuzz>(LCarte ? std::string("<chaine numero=\"2\" cle=\"Fiche_RS_Fermer\">Close</chaine>") : LReste)),
      std::vector<TypeCarteNoms>{{InstanceProgramme, LCarte ? LReste : std::string(CarteFixe)}}, (AData[0] & 2) != 0));
    if (D->Langues() != TypeLangues{1033, 1036, LangueFrancaisNeutre})
      std::abort();
    for (uint16_t LId : {65535, 65534, 0, 1})
      if (!EstUtf8Valide(D->TraductionParRessource(InstanceProgramme, LId)))
        std::abort();
    if (!EstUtf8Valide(D->TraductionParCle("Fiche_RS_Fermer")))
      std::abort();
    (void)D->LanguesEvaluees();
    (void)D->EstCharge();
  } catch (const Exception&) {}
  return 0;
}
