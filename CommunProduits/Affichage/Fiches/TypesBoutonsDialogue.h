#pragma once
// The button kinds of every skinned dialog of the toolkit, their captions and the modal result
// each answers. A set of kinds is held in 32 bits, bit n for kind n; kind 0 is never a button.

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

// VnBInfo runs its handler but neither closes the dialog nor becomes the pressed button.
VN_ENUMERATION(TVnBDBouton, VnBAucun, VnBYes, VnBYesToAll, VnBNo, VnBNoToAll, VnBCancel, VnBOK, VnBRetry, VnBVoirDonnees,
               VnBExtraireDonnees, VnBFermer, VnBCreer, VnBInterrompre, VnBExporter, VnBRappErr, VnBSuppression, VnBInfo);
using TVnBDBoutons = TEnsemble<TVnBDBouton>;
static_assert(TVnBDBoutons::TailleStockage == 4, "a set of button kinds is held in 32 bits");
inline constexpr int NombreGenresBoutons = VnBInfo + 1;

VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Oui, "&Oui");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_OuiPourTous, "Oui pour tous");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Non, "&Non");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_NonPourTous, "Non pour tous");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Annuler, "&Annuler");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Valider, "&Valider");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Reessayer, "&Réessayer");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_VoirDonnees, "Voir les données concernées");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_ExtraireDonnees, "Extraire les données concernées");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Fermer, "&Fermer");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Creer, "&Créer");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Interrompre, "&Interrompre");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Exporter, "&Exporter");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_RappErr, "&Envoyer le rapport");
VN_RESOURCESTRING(VnBoiteDeDialogue_RS_Suppression, "&Confirmer la suppression");
