#pragma once
// The options of the duration entry fields.

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TypeOptionSaisieDuree, SD_EnCentieme, SD_TraitementHeure, SD_AutoriserValeurVide, SD_AutoriserValeurIndefinie,
               SD_EnSequence);
using TypeOptionsSaisieDuree = TEnsemble<TypeOptionSaisieDuree>;
