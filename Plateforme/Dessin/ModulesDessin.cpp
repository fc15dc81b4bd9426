#include "Plateforme/Dessin/ModulesDessin.h"

#include "Plateforme/Dessin/Polices.h"

namespace
{
const TModule Modules[] = {
  // The substitutions are installed with the first font (a program that draws no text never
  // opens the font library); the shut-down releases what was opened.
  {"Polices", nullptr, &LibererPolices},
};
}

TListeModules ModulesDessin() { return Modules; }
