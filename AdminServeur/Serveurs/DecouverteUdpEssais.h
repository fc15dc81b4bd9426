#pragma once
// For tests only: other answer seed and key, to check that answers follow them.
#include "AdminServeur/Serveurs/DecouverteUdp.h"

void DefinirParametresDecouverteUDP(const TypeParametresDecouverteUDP& AParametres);
