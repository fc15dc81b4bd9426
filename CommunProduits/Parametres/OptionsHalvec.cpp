/*
 * Defines the constant defaults and the mutable working record, identical at start.
 */
#include "CommunProduits/Parametres/OptionsHalvec.h"

const TypeOptionsHalvec OptionsHalvecParDefaut{};
TypeOptionsHalvec GOptionsHalvec;
