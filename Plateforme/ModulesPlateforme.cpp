#include "Plateforme/ModulesPlateforme.h"

std::vector<TListeModules> ModulesPlateforme()
{
  return {};
}
