/*
 * Defines the constant defaults and the modifiable working record.
 */
#include "CommunProduits/Parametres/OptionsApplication.h"

const TypeOptionsApplication OptionsApplicationParDefaut{};
TypeOptionsApplication GOptionsApplication;
