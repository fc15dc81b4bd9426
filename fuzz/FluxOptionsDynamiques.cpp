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

std::vector<std::string> Valeurs(const std::vector<TOptionsWrapper*>& AWrappers)
{
  std::vector<std::string> L;
  for (TOptionsWrapper* w : AWrappers) {
    w->Reinitialiser();
    for (int32_t i = 0; i < w->NombreOptions(); ++i)
      L.push_back(w->ValeurOptionEnTexte(i));
  }
  return L;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static const std::vector<std::string> LNeufs = Valeurs(TJeux().W);
  const std::string LFlux(reinterpret_cast<const char*>(AData), ATaille);
  TJeux LJeux;
  try {
    LireFluxOptionsDynamiques(LFlux, LJeux.W);
  } catch (const Exception&) {
    // Refused before any set changed when the text is not a document with a root.
    TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
    if ((!LLu || !LLu.Valeur().Racine()) && Valeurs(LJeux.W) != LNeufs)
      std::abort();
    return 0;
  }
  const std::vector<std::string> LLues = Valeurs(LJeux.W);
  TJeux LRelus;
  LireFluxOptionsDynamiques(ConstruireFluxOptionsDynamiques(LJeux.W), LRelus.W);
  if (Valeurs(LRelus.W) != LLues)
    std::abort();
  return 0;
}
