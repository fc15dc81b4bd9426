#include "CommunProduits/Fondation/ModulesFondation.h"

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/FragmentSgml.h"

namespace
{
void FinaliserClassesTardives()
{
  TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
}

const TModule GModules[] = {
  // Shut down last: the registry of finalisable classes forgets its lists...
  {"ClasseFinalisable", nullptr, &TClasseFinalisable::ViderListes},
  // ...just after the late finalisation, which runs before it.
  {"FinalisationClasses", nullptr, &FinaliserClassesTardives},
  {"Chemin", nullptr, &FinaliserDossiersBin},
  {"FragmentSgml", nullptr, &TOptimInitRegEx::Finaliser},
};
}  // namespace

TListeModules ModulesFondation()
{
  return GModules;
}
