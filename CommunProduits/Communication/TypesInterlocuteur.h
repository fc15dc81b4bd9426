#pragma once
// Value types that the subscribers of an interlocutor receive.

#include <cstdint>

#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

// The third name is the peers' own spelling.
VN_ENUMERATION(TypeGenreErreurInterlocuteur, gei_ReconnexionInutile, gei_ConnecteAServeurVarneProtocoleObsolete,
               gei_ConnecteAServeurVarneProcoleNonEncoreSupporte);
using TypeGenresErreurInterlocuteur = TEnsemble<TypeGenreErreurInterlocuteur>;
