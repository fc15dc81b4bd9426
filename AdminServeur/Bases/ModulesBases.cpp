#include "AdminServeur/Bases/ModulesBases.h"

#include "AdminServeur/Bases/CarteIdentite.h"

namespace
{
// The cards are written as objects named by their class.
void DeclarerCartesIdentite()
{
  DeclarerClasse<TCarteIdentiteCP>();
  DeclarerClasse<TCarteIdentiteHlv>();
}

const TModule GModules[] = {
  {"CartesIdentite", &DeclarerCartesIdentite, nullptr},
};
}  // namespace

TListeModules ModulesBases() { return GModules; }
