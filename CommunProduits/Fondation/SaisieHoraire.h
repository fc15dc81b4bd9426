#pragma once
// The check of a duration or time typed in an entry field, against bounds.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/Duree.h"
#include "CommunProduits/Fondation/Type_OptionSaisieDuree.h"

class TSaisieHoraire
{
public:
  enum TypeErreurSaisieHoraire : uint8_t { esAucune, esFormatInvalide, esDureeHorsLimite };

  // "8" is 8 h, "830" and "0830" 8 h 30, "8:30" 8 h 30; with SD_EnCentieme a decimal number of
  // hours, with SD_EnSequence a decimal number of sequences of ADureeSequence. The maximum is
  // excluded, the minimum included. Never raises.
  static TypeErreurSaisieHoraire ValiderSaisie(const std::string& AChaine, TypeOptionsSaisieDuree AOptionSaisieDuree, TypeDuree ADureeMin,
                                               TypeDuree ADureeMax, TypeDuree ADureeSequence, TypeDuree& ADureeSaisie);
};
