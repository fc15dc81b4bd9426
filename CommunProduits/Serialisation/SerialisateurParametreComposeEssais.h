#pragma once
// For tests only: the clocks of the relative tick counts, played by a test.
#include "CommunProduits/Serialisation/SerialisateurParametreCompose.h"

// Nil fields give back the real clocks.
void InstallerHorlogesTickCountRel(THorlogesTickCountRel AHorloges);
