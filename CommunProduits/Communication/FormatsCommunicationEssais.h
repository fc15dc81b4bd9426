#pragma once
// For tests only: the frame bound of this process, lowered by a test or a fuzz target, and the
// automatic-exchange key forgotten, so that the next use reads the machine's file again.
#include <cstdint>

#include "CommunProduits/Communication/FormatsCommunication.h"

// Bytes of framed data; 0 gives the default back.
void DefinirLongueurMaxTrameCommunication(uint32_t ALongueur);
// The next CleEchangeAutomatiqueOffusquee reads the key's file again.
void OublierCleEchangeAutomatique();
