#include "CommunProduits/Fondation/Generics.Liste.h"

// The lists most of the system uses are compiled once here.
template struct TypeListe<std::string>;
template struct TypeListe<int32_t>;
template struct TypeListe<uint32_t>;
