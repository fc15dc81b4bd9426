#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

const TypeOptionsServeurHalvec OptionsServeurHalvecParDefaut{};
TypeOptionsServeurHalvec GOptionsServeurHalvec;

void InitialiserOptionsServeurHalvec() { GOptionsServeurHalvec = OptionsServeurHalvecParDefaut; }
void FinaliserOptionsServeurHalvec() { GOptionsServeurHalvec = TypeOptionsServeurHalvec{}; }
