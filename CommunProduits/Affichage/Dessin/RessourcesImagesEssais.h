#pragma once
// For tests only: the folder of the picture bundle, pointed at a test's own.
#include <string>

#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"

// Empty: found again from the program's place.
void DefinirDossierRessourcesImages(const std::string& ADossier);
