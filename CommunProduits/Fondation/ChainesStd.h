#pragma once
// Standard texts shared by the screens.

#include "Plateforme/Systeme/ChaineRessource.h"

// A caption followed by its colon, with the space of French typography.
VN_RESOURCESTRING(ChainesStd_RS_Libelle_S, "%s :");
// The title of a box that refuses a creation.
VN_RESOURCESTRING(ChainesStd_RS_CreationImpossible, "Création impossible !");
