#include "DoublesServeursAdministres.h"

#include "Plateforme/Systeme/Unicode.h"

IPtr<IObjetAffichage> TCollectionEssai::GetItemFromID(const std::string& AId)
{
  for (auto& P : FPages)
    if (MajusculesInvariantes(P->FId) == MajusculesInvariantes(AId))
      return IPtr<IObjetAffichage>(P.get());
  return nullptr;
}

void TVerrouillageEssai::VerrouillerServeur(TEntiteAdministrable*, bool AVerrouille) { FServeursVerrouilles.push_back(AVerrouille); }
