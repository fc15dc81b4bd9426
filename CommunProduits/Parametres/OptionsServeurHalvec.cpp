/*
 * Gives storage to the declared defaults and the working record.
 */
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

const TypeOptionsServeurHalvec OptionsServeurHalvecParDefaut{};
TypeOptionsServeurHalvec GOptionsServeurHalvec;
