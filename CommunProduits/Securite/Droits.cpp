/*
 * Stores a given set of rights in an object that hands it out by value.
 */
#include "CommunProduits/Securite/Droits.h"

TDroitsApi::TDroitsApi(const TypeEnsemble<std::string>& ADroits) : FDroits(ADroits) {}

TypeEnsemble<std::string> TDroitsApi::GetDroits() { return FDroits; }

IPtr<IDroitsApi> CreerDroitsApi(const TypeEnsemble<std::string>& ADroits) { return IPtr<IDroitsApi>(Creer<TDroitsApi>(ADroits)); }
