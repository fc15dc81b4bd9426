#include "CommunProduits/Affichage/Saisies/Champs/ListeSmartSearch.h"

#include <memory>

void TListeSmartSearch::BoutonZoneRelache()
{
  // Skips the smart search's own reset: emptying the text would filter the rows again just
  // before the panel closes the search.
  TVnEdit::BoutonZoneRelache();
}

namespace
{
class TInstanciateurListeSmartSearch : public TObjetInterfacable, public IInstanciateurListeSmartSearch
{
  VN_CLASSE(TInstanciateurListeSmartSearch, TObjetInterfacable, IInstanciateurListeSmartSearch)
public:
  IListeSmartSearch* CreerListeSmartSearch(TComponent* AOwner) override { return Creer<TListeSmartSearch>(AOwner); }
};

std::unique_ptr<TInscriptionService<IInstanciateurListeSmartSearch>> GInscription;
}  // namespace

void InscrireListeSmartSearch()
{
  GInscription = std::make_unique<TInscriptionService<IInstanciateurListeSmartSearch>>(Creer<TInstanciateurListeSmartSearch>());
}

void RetirerListeSmartSearch() { GInscription.reset(); }
