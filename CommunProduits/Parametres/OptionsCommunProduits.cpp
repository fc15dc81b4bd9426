/*
 * Defines the defaults record and the working record, which start equal.
 */
#include "CommunProduits/Parametres/OptionsCommunProduits.h"

const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut{};
TypeOptionsCommunProduits GOptionsCommunProduits;
