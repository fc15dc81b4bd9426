#include "Plateforme/ModulesPlateforme.h"

#include "Plateforme/Dessin/ModulesDessin.h"

std::vector<TListeModules> ModulesPlateforme()
{
  return {ModulesDessin()};
}
