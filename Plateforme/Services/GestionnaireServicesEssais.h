#pragma once
// For tests only: another folder for the table and the pid files.
#include <string>

#include "Plateforme/Services/GestionnaireServices.h"

// Empty gives "services" in the machine folder back.
void DefinirDossierGestionnaireServices(const std::string& ADossier);
