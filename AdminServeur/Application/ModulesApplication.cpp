#include "AdminServeur/Application/ModulesApplication.h"

#include <memory>

#include "AdminServeur/Application/FabriquesServicesApplication.h"
#include "AdminServeur/Application/FermetureApplication.h"
#include "AdminServeur/Application/JeuCouleursFenetre.h"

namespace
{
std::unique_ptr<TInscriptionService<IFabriquesServicesApplication>> GFabriques;

void InscrireFabriques()
{
  GFabriques = std::make_unique<TInscriptionService<IFabriquesServicesApplication>>(Creer<TFabriquesServicesApplicationVarne>());
}

void DesinscrireFabriques() { GFabriques.reset(); }

const TModule GModules[] = {
  // Before any application object starts: its base level makes these services through them.
  {"FabriquesServicesApplication", &InscrireFabriques, &DesinscrireFabriques},
  // The window colour-set event that the skin service follows in the global events registry.
  {"JeuCouleursFenetre", &DeclarerServicesJeuCouleursFenetre, nullptr},
  // The end of the application object, told to the registry's subscribers.
  {"FermetureApplication", &DeclarerServicesFermetureApplication, nullptr},
};
}  // namespace

TListeModules ModulesApplication() { return GModules; }
