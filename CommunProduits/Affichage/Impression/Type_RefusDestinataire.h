#pragma once
// Why a recipient cannot receive a document, as the preview lists it for each recipient refused by
// the chosen output.

#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Rtti/Rtti.h"

// TCRC_Refus: the recipient refuses this channel; TCRC_Metier: a rule of the client's trade.
VN_ENUMERATION(TypeCategorieRefusDestinataire, TCRC_Refus, TCRC_Invalide, TCRC_NonRenseigne, TCRC_DroitInsuffisant, TCRC_Metier);

struct TypeRefusDestinataire
{
  TypeCategorieRefusDestinataire FTypeCategorieRefus = TCRC_Refus;
  TypeInfoChar FIconeRefus;
  std::string FChaineRefus;
  // Where the user can correct the data.
  std::string FChaineEmplacementCorrection;
};
