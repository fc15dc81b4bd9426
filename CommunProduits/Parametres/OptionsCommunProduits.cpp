#include "CommunProduits/Parametres/OptionsCommunProduits.h"

const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut{};
TypeOptionsCommunProduits GOptionsCommunProduits;

void InitialiserOptionsCommunProduits() { GOptionsCommunProduits = OptionsCommunProduitsParDefaut; }
void FinaliserOptionsCommunProduits() { GOptionsCommunProduits = TypeOptionsCommunProduits{}; }
