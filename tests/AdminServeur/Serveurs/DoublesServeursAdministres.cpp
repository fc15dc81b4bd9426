#include "DoublesServeursAdministres.h"

#include <mutex>

#include "Plateforme/Systeme/Unicode.h"

void DemarrerModulesServeurs()
{
  static std::once_flag LUneFois;
  std::call_once(LUneFois, [] { InitialiserModules({ModulesServeurs()}); });
}

IPtr<IObjetAffichage> TCollectionEssai::GetItemFromID(const std::string& AId)
{
  for (auto& P : FPages)
    if (MajusculesInvariantes(P->FId) == MajusculesInvariantes(AId))
      return IPtr<IObjetAffichage>(P.get());
  return nullptr;
}

void TVerrouillageEssai::VerrouillerServeur(TGestionServeurAdministre*, bool AVerrouille)
{
  FServeursVerrouilles.push_back(AVerrouille);
}
