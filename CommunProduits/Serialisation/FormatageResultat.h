#pragma once
// A result and its sub-results as one text for messages and traces:
//
//   Import incomplet
//
//   Détail :
//
//   Ligne 3 : date incorrecte
//   Ligne 9 : classe inconnue

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/I_Resultat.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(FormatageResultat_RS_Detail, "Détail :");

// AOptions is kept for the callers' forms; every caller passes 0. A nil result gives an empty text.
std::string TexteResultatAvecDetails(const IPtr<IResultat>& AResultat, uint8_t AOptions);
