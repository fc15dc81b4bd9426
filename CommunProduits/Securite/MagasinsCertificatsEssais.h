#pragma once
// For tests only: the stores' folders and the system's CA bundle, given by a test.
#include <string>

#include "CommunProduits/Securite/MagasinsCertificats.h"

// Empty gives the default folder back.
void DefinirDossiersMagasinsCertificats(const std::string& AOrdinateur, const std::string& AUtilisateur);
// Empty for none.
void DefinirFichierRacinesSysteme(const std::string& AFichier);
