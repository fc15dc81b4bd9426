/*
 * Maps a sheet kind to the message box that carries its body, and holds the registration of that
 * maker. The registration sits in one module-level pointer, empty until the install call and again
 * after the removal call.
 */
#include "CommunProduits/Affichage/Controles/FabriqueBoitesFiches.h"

#include <memory>

#include "CommunProduits/Affichage/Controles/VnMessage.h"

TVnCustomBoiteDeDialogue* TFabriqueBoitesMessages::CreerBoiteFiche(TComponent* AOwner, int32_t AType, TVnBDBoutons ABoutons,
                                                                   const std::string& ATitre, TControl* ACorps)
{
  switch (AType) {
    case tfInformation: return Creer<TVnInformation>(AOwner, ACorps);
    case tfConfirmation: return Creer<TVnConfirmation>(AOwner, ABoutons, ACorps);
    case tfMonsieurFiche: return Creer<TVnMrFiche>(AOwner, ATitre, ACorps);
    default: return nullptr;
  }
}

namespace
{
std::unique_ptr<TInscriptionService<IFabriqueBoitesFiches>> GInscription;
}  // namespace

void InstallerFabriqueBoitesFiches()
{
  // A repeated install builds the new registration before the assignment destroys the previous
  // one.
  GInscription =
    std::make_unique<TInscriptionService<IFabriqueBoitesFiches>>(IPtr<IFabriqueBoitesFiches>(Creer<TFabriqueBoitesMessages>()));
}

void RetirerFabriqueBoitesFiches() { GInscription.reset(); }
