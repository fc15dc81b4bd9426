#pragma once
// What the product's servers add to the family's: the option words of two pages and the
// option sets of the dynamic options editor. The product's server class hands them on.
//
//   std::unique_ptr<TGestionOptionsDynamiques, TDestructeurObjet> LOptions(
//     Creer<TGestionOptionsDynamiques>(LServeur, CreerOptionsWrappersServeurBrevane()));

#include <cstdint>
#include <vector>

#include "CommunProduits/Parametres/OptionsParametrables.h"

// Handed unchanged to the backup and archive page and to the security page.
inline constexpr int32_t OptionsPageSauvegardeServeurBrevane = 153;
inline constexpr int32_t OptionsPageSecuriteServeurBrevane = 24;

// The family's sets, then the product's; the caller owns them.
std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurBrevane();
