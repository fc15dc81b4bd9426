/*
 * Gathers the start and stop functions of the entry modules into one table for the program's
 * start-up. Each function pair defined here fills or empties a file-level pointer whose object is
 * the registration of a factory, so the service lasts as long as that pointer is set. The other
 * pairs come from the included headers.
 */
#include "CommunProduits/Affichage/Saisies/Champs/ModulesSaisiesChamps.h"

#include <memory>

#include "CommunProduits/Affichage/Saisies/Champs/InstanciateurRichEditDialog.h"
#include "CommunProduits/Affichage/Saisies/Champs/ListeSmartSearch.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"
#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"
#include "CommunProduits/Parametres/CorrecteurOrthographique.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
class TInstanciateurSmartSearch : public TObjetInterfacable, public IInstanciateurSmartSearch
{
  VN_CLASSE(TInstanciateurSmartSearch, TObjetInterfacable, IInstanciateurSmartSearch)
public:
  IVnSmartSearch* CreerSmartSearch(TComponent* AOwner) override { return Creer<TVnSmartSearch>(AOwner); }
};

// Owns the registration: RetirerSmartSearch withdraws the factory by destroying it.
std::unique_ptr<TInscriptionService<IInstanciateurSmartSearch>> GInscription;

void InscrireSmartSearch()
{
  GInscription = std::make_unique<TInscriptionService<IInstanciateurSmartSearch>>(Creer<TInstanciateurSmartSearch>());
}
void RetirerSmartSearch() { GInscription.reset(); }

// What the settings' start-up probe asks: the platform checker can be made when Hunspell has a
// dictionary.
class TRecensementHunspell : public TObjetInterfacable, public IRecensementCorrecteurs
{
  VN_CLASSE(TRecensementHunspell, TObjetInterfacable, IRecensementCorrecteurs)
public:
  // Answers by exception only: a normal return means that a dictionary was found, and the message
  // of the exception names the folder that was searched.
  void VerifierFabrique() override
  {
    if (!DictionnairesHunspellPresents())
      throw Exception(Format("Aucun dictionnaire Hunspell dans %s.", {std::string(DossierDictionnairesHunspell)}));
  }
};

std::unique_ptr<TInscriptionService<IRecensementCorrecteurs>> GRecensement;

void InscrireRecensementCorrecteurs()
{
  GRecensement = std::make_unique<TInscriptionService<IRecensementCorrecteurs>>(Creer<TRecensementHunspell>());
}
void RetirerRecensementCorrecteurs() { GRecensement.reset(); }

// Each row needs both functions of the same module, since the second one releases what the first
// one stored. A factory of this library that has no row is not registered through this list.
const TModule GModules[] = {
  {"RecensementCorrecteurs", &InscrireRecensementCorrecteurs, &RetirerRecensementCorrecteurs},
  {"VnSmartSearch", &InscrireSmartSearch, &RetirerSmartSearch},
  {"SaisiesSurPlace", &InscrireSaisiesSurPlace, &RetirerSaisiesSurPlace},
  {"ListeSmartSearch", &InscrireListeSmartSearch, &RetirerListeSmartSearch},
  // The correction dialog of the spelling edit.
  {"InstanciateurRichEditDialog", &InscrireInstanciateurRichEditDialog, &RetirerInstanciateurRichEditDialog},
};
}  // namespace

TListeModules ModulesSaisiesChamps() { return GModules; }
