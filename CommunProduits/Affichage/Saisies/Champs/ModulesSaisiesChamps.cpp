#include "CommunProduits/Affichage/Saisies/Champs/ModulesSaisiesChamps.h"

#include <memory>

#include "CommunProduits/Affichage/Saisies/Champs/ListeSmartSearch.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"

namespace
{
class TInstanciateurSmartSearch : public TObjetInterfacable, public IInstanciateurSmartSearch
{
  VN_CLASSE(TInstanciateurSmartSearch, TObjetInterfacable, IInstanciateurSmartSearch)
public:
  IVnSmartSearch* CreerSmartSearch(TComponent* AOwner) override { return Creer<TVnSmartSearch>(AOwner); }
};

std::unique_ptr<TInscriptionService<IInstanciateurSmartSearch>> GInscription;

void InscrireSmartSearch()
{
  GInscription = std::make_unique<TInscriptionService<IInstanciateurSmartSearch>>(Creer<TInstanciateurSmartSearch>());
}
void RetirerSmartSearch() { GInscription.reset(); }

const TModule GModules[] = {
  {"VnSmartSearch", &InscrireSmartSearch, &RetirerSmartSearch},
  {"SaisiesSurPlace", &InscrireSaisiesSurPlace, &RetirerSaisiesSurPlace},
  {"ListeSmartSearch", &InscrireListeSmartSearch, &RetirerListeSmartSearch},
};
}  // namespace

TListeModules ModulesSaisiesChamps() { return GModules; }
