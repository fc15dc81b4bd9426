#pragma once
// For tests only: the detection of the automatic-configuration address, played by a test.
#include "CommunProduits/Securite/TraitementAutoProxy.h"

void DefinirDetectionUrlConfigAutomatique(std::function<std::string(uint32_t ACibles)> ADetection);
