#pragma once
// The options of a progress indicator, which travel with the calls of a remote progress factory.

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TVnPatienceOption,
               VnPOAvecInterruption,  // the user may interrupt
               VnPOInfinie,  // no bounds, endless gauge
               VnPODecroissant,  // the value counts down
               VnPOInfoSecondaire, VnPOPourcentageProgression, VnPOChiffreProgression, VnPOAfficherRestant, VnPOForcerProcessMessage);
using TVnPatienceOptions = TEnsemble<TVnPatienceOption>;
