/*
 * Defines the declared defaults and the working record, assigned from them at start-up and reset
 * at shut-down.
 */
#include "CommunProduits/Parametres/OptionsLibrairies.h"

const TypeOptionsLibrairies OptionsLibrairiesParDefaut{};
TypeOptionsLibrairies GOptionsLibrairies;

void InitialiserOptionsLibrairies() { GOptionsLibrairies = OptionsLibrairiesParDefaut; }

void FinaliserOptionsLibrairies() { GOptionsLibrairies = TypeOptionsLibrairies{}; }
