/*
 * Compiles the uint32_t set once here, matching the header's extern template declaration.
 */
#include "CommunProduits/Fondation/Generics.HashSet.h"

template struct TypeHashSet<uint32_t>;
