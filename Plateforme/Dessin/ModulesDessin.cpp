#include "Plateforme/Dessin/ModulesDessin.h"

#include "Plateforme/Dessin/Polices.h"

namespace
{
const TModule Modules[] = {
  {"Polices", &PreparerPolices, &LibererPolices},
};
}

TListeModules ModulesDessin() { return Modules; }
