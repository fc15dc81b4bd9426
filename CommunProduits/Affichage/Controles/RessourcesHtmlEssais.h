#pragma once
// For tests only: another folder for the HTML bundle.
#include <string>

#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"

// Empty gives the program's folder back.
void DefinirDossierRessourcesHtml(const std::string& ADossier);
