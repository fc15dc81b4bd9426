/*
 * Emits the single instantiation that the header's extern template declaration relies on.
 */
#include "CommunProduits/Fondation/MappingCardinalString.h"

template struct TEMPLATE_MAPPING<uint32_t, std::string>;
