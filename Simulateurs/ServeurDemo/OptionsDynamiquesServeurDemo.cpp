#include "Simulateurs/ServeurDemo/OptionsDynamiquesServeurDemo.h"

#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "CommunProduits/Parametres/OptionsApplication.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduitsFichiersInternet.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

std::vector<TOptionsWrapper*> CreerJeuxOptionsServeurDemo()
{
  // The server's own sets, in its order; each on a copy of its own, as a server's process holds
  // them. (The console's managed-server classes, which list the same sets, come with windows.)
  return {Creer<TOptionsWrapperLibrairiesAS>(),
          Creer<TOptionsWrapperCommunProduitsAS>(),
          Creer<TOptionsWrapperCommunProduitsFichiersInternetAS>(),
          Creer<TOptionsWrapperHalvecAS>(),
          Creer<TOptionsWrapperServeurHalvecAS>(),
          Creer<TOptionsWrapperBREVANEAS>()};
}

std::string FluxOptionsDynamiquesServeurDemo()
{
  std::vector<TOptionsWrapper*> LJeux = CreerJeuxOptionsServeurDemo();
  std::string LFlux;
  try {
    // The private copies start at zero: every option takes its declared default.
    for (TOptionsWrapper* LJeu : LJeux) {
      LJeu->Reinitialiser();
      for (int32_t i = 0; i < LJeu->NombreOptions(); ++i)
        LJeu->RemettreValeurParDefaut(i);
    }
    LFlux = ConstruireFluxOptionsDynamiques(LJeux);
  } catch (...) {
    for (TOptionsWrapper* LJeu : LJeux)
      TObject::Detruire(LJeu);
    throw;
  }
  for (TOptionsWrapper* LJeu : LJeux)
    TObject::Detruire(LJeu);
  return LFlux;
}
