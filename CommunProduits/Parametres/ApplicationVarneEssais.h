#pragma once
// For tests only: what a test of the application's start-up puts back between two runs.

#include "CommunProduits/Parametres/ApplicationVarne.h"

// Replaces the whole start-up hook chain (nil empties it).
void DefinirCrochetInitialisation(TCrochetInitialisation ACrochet);
