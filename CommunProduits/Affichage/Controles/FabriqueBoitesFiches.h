#pragma once
// The maker of the message boxes that help sheets of the information, confirmation and Monsieur
// Fiche kinds are shown in, registered by the folder's module list so that a sheet builds its real
// box. A test registers its own maker over it, or nil to see a sheet that builds no box.

#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"

class TFabriqueBoitesMessages : public TObjetInterfacable, public IFabriqueBoitesFiches
{
  VN_CLASSE(TFabriqueBoitesMessages, TObjetInterfacable, IFabriqueBoitesFiches)
public:
  // The information box keeps its one close button; the confirmation takes the sheet's buttons and
  // the Monsieur Fiche box the sheet's title. Nil for any other kind.
  TVnCustomBoiteDeDialogue* CreerBoiteFiche(TComponent* AOwner, int32_t AType, TVnBDBoutons ABoutons, const std::string& ATitre,
                                            TControl* ACorps) override;
};

void InstallerFabriqueBoitesFiches();
void RetirerFabriqueBoitesFiches();
