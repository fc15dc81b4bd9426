/*
 * Backs the debug-option commands: one edits the console's own sets, one runs the edit round on a
 * server's sets, and one opens the folder derived from the server's executable path. In the server
 * edit, a missing connection or missing sets raise an exception, whereas a refused unlock ends the
 * command silently.
 */
#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"

void CommandeOptionsDebugAdminServeur()
{
  (void)AfficherOptionsDebug(
    {Creer<TOptionsWrapperAdminServeur>(), Creer<TOptionsWrapperCommunProduits>(), Creer<TOptionsWrapperLibrairies>()},
    EditionOptions_RS_TitreDebug.Texte(), true);
}

void CommandeOptionsDebugServeur(TGestionServeurAdministre* AServeur)
{
  // The nil test comes first because EstConnecte is called through the pointer.
  if (!AServeur || !AServeur->EstConnecte())
    throw Exception(GestionOptionsDynamiques_RS_SansServeur.Texte());
  if (!AServeur->Deverrouiller())
    return;
  // Owned here, so the sets are destroyed also when ChargerOptionsServeur raises.
  std::unique_ptr<TGestionOptionsDynamiques, TDestructeurObjet> LOptions(AServeur->CreerGestionOptionsDynamiques());
  if (!LOptions)
    throw Exception(GestionOptionsDynamiques_RS_SansOptions.Texte());
  LOptions->ChargerOptionsServeur();
}

std::string DossierOptionsDebugServeur(const TGestionServeurAdministre& AServeur)
{
  return RepertoireInterneApplication(AServeur.GetCheminExecutable());
}

void CommandeExplorerOptionsDebugServeur(const TGestionServeurAdministre& AServeur)
{
  // The desktop's file manager, started without a shell.
  (void)LancerViaShell(DossierOptionsDebugServeur(AServeur), {}, "", "explore", false, 1, true);
}
