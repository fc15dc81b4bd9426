// The dynamic options a managed server sends are outside input: the server decides every byte.
// Read into the six sets of a product server, a flux is taken or refused with an exception; a
// flux that is not XML leaves every set as it was; what was taken builds a flux that reads back
// into the same values.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "Plateforme/Systeme/Modules.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"

namespace
{
struct TJeux
{
  std::vector<TOptionsWrapper*> W = CreerOptionsWrappersServeurBrevane();
  ~TJeux()
  {
    for (TOptionsWrapper* w : W)
      TObject::Detruire(w);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static const std::string LNeuf = ConstruireFluxOptionsDynamiques(TJeux().W);
  const std::string LFlux(reinterpret_cast<const char*>(AData), ATaille);
  TJeux LJeux;
  try {
    LireFluxOptionsDynamiques(LFlux, LJeux.W);
  } catch (const Exception&) {
    // Refused before any set changed when the text is not a document with a root.
    TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
    if ((!LLu || !LLu.Valeur().Racine()) && ConstruireFluxOptionsDynamiques(LJeux.W) != LNeuf)
      std::abort();
    return 0;
  }
  // What was taken is sent as a flux that reads back into the same sets.
  const std::string LEnvoye = ConstruireFluxOptionsDynamiques(LJeux.W);
  TJeux LRelus;
  LireFluxOptionsDynamiques(LEnvoye, LRelus.W);
  if (ConstruireFluxOptionsDynamiques(LRelus.W) != LEnvoye)
    std::abort();
  return 0;
}
