/*
 * Holds the explicit instantiations of the sorted set, which the header's extern declarations for
 * five of these types rely on.
 */
#include "CommunProduits/Fondation/Generics.Ensemble.h"

#include "Plateforme/Systeme/Interface.h"

template struct TypeEnsemble<std::string>;
template struct TypeEnsemble<int32_t>;
template struct TypeEnsemble<uint32_t>;
template struct TypeEnsemble<double>;
template struct TypeEnsemble<TGUID>;
template struct TypeEnsemble<IPtr<IInterface>>;
template struct TypeEnsemble<const TClasse*>;
