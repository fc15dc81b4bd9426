#include "CommunProduits/Fondation/ModulesFondation.h"

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/Generics.Commun.h"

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
  // The text comparer that the collation service installed goes before the service itself.
  {"Generics.Commun", nullptr, &FinaliserComparaisonChaines},
};
}  // namespace

TListeModules ModulesFondation()
{
  return GModules;
}
