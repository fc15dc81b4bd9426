/*
 * Joins two start-up lists, placing the drawing modules before the VCL's.
 */
#include "Plateforme/ModulesPlateforme.h"

#include "Plateforme/Dessin/ModulesDessin.h"
#include "Plateforme/Vcl/ModulesVcl.h"

std::vector<TListeModules> ModulesPlateforme() { return {ModulesDessin(), ModulesVcl()}; }
