#include "CommunProduits/Parametres/OptionsApplication.h"

const TypeOptionsApplication OptionsApplicationParDefaut{};
TypeOptionsApplication GOptionsApplication;

void InitialiserOptionsApplication() { GOptionsApplication = OptionsApplicationParDefaut; }
void FinaliserOptionsApplication() { GOptionsApplication = TypeOptionsApplication{}; }
