#include "CommunProduits/Parametres/OptionsHalvec.h"

const TypeOptionsHalvec OptionsHalvecParDefaut{};
TypeOptionsHalvec GOptionsHalvec;

void InitialiserOptionsHalvec() { GOptionsHalvec = OptionsHalvecParDefaut; }
void FinaliserOptionsHalvec() { GOptionsHalvec = TypeOptionsHalvec{}; }
