#pragma once
// For tests only: the frame bound of this process, lowered by a test or a fuzz target.
#include <cstdint>

#include "CommunProduits/Communication/FormatsCommunication.h"

// Bytes of framed data; 0 gives the default back.
void DefinirLongueurMaxTrameCommunication(uint32_t ALongueur);
