/*
 * Builds, wires, fills and purges the tables of one base. AfterConstruction runs the overridable
 * steps, then lends the shared data to tables and companions; the tables are reachable by position
 * and by exact class, and FGardesTables keeps them alive. Loading goes through the provider
 * registered for a class, and comparing article counts tells which tables it fed. Destruction
 * follows a set order, because the shared data must outlive those it was lent to.
 */
#include "CommunProduits/Xi/BaseXi.h"

#include "CommunProduits/Fondation/Generics.Commun.h"

TBaseXi::TBaseXi(bool APermissif)
    : FExtensions(std::make_unique<TDictionnaireExtensions>()), FObjetsParClasse(std::make_unique<TDictionnaireObjetParClasse>(APermissif))
{}

TBaseXi::~TBaseXi()
{
  // The order is explicit: left to the members' own destruction, the shared data, declared last,
  // would go first, while companions and tables still point to it.
  FExtensions->Vider();
  FExtensions.reset();
  FFournisseurs.Clear();
  FCompagnons.clear();
  // The last tables first: the earlier ones were there when they were made.
  FTablesParClasse.Clear();
  FTables.clear();
  // Popped one by one, since clear() does not promise to destroy from the end.
  while (!FGardesTables.empty())
    FGardesTables.pop_back();
  FObjetsParClasse.reset();
  FDonneesPartagees.reset();
}

// The steps are virtual, so they run here rather than in the constructor, where the overrides
// would not be reached.
void TBaseXi::AfterConstruction()
{
  TObject::AfterConstruction();
  CreerDonneesPartagees();
  CreerTables();
  CreerCompagnons();
  CreerFournisseurs();
  TerminerConstruction();
  for (TXiClientServeur_* LTable : FTables)
    LTable->SetDonneesPartagees(FDonneesPartagees.get());
  for (size_t i = 0; i < FTables.size(); ++i)
    FTables[i]->SetRangDansBase(static_cast<int32_t>(i));
  for (auto& LCompagnon : FCompagnons)
    LCompagnon->SetDonneesPartagees(FDonneesPartagees.get());
}

TXiClientServeur_* TBaseXi::Table(int32_t APosition) const
{
  if (APosition < 0 || APosition >= NombreTables())
    LeverErreurEtendue();
  return FTables[static_cast<size_t>(APosition)];
}

TXiClientServeur_* TBaseXi::TableDeClasse(const TClasse* AClasse) const
{
  TXiClientServeur_* LTable = nullptr;
  (void)FTablesParClasse.TryGetValue(AClasse, LTable);
  return LTable;
}

TGestionArticlesInitiauxEtCommandes* TBaseXi::GestionArticlesInitiaux() const
{
  return FObjetsParClasse->Get_<TGestionArticlesInitiauxEtCommandes>();
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable)
{
  FGardesTables.emplace_back(ATable);
  FTables.push_back(ATable);
  FTablesParClasse.SetItem(ATable->ClassType(), ATable);
  ATable->SetBase(this);
}

void TBaseXi::AjouterCompagnon(TCompagnonBaseXi* ACompagnon) { FCompagnons.emplace_back(ACompagnon); }

void TBaseXi::AjouterFournisseur(const TClasse* AClasseTable, const IPtr<IFournisseurArticlesInitiaux>& AFournisseur)
{
  FFournisseurs.SetItem(AClasseTable, AFournisseur);
}

void TBaseXi::ChargerArticlesInitiaux(const TClasse* AClasse, bool APartiel)
{
  if (!AClasse) {
    // A copy: a table added while a provider works would invalidate the loop.
    for (TXiClientServeur_* LTable : std::vector<TXiClientServeur_*>(FTables))
      ChargerArticlesInitiaux(LTable->ClassType(), APartiel);
    return;
  }
  IPtr<IFournisseurArticlesInitiaux> LFournisseur;
  TXiClientServeur_* LTable = nullptr;
  if (!FFournisseurs.TryGetValue(AClasse, LFournisseur) || !FTablesParClasse.TryGetValue(AClasse, LTable))
    return;
  int32_t LNombreAvant = LTable->NombreArticles();
  TGestionArticlesInitiauxEtCommandes* LGestion = GestionArticlesInitiaux();
  std::vector<int32_t> LNombres;
  // Every table is counted, not only the one asked for, since a provider may feed others too. With
  // counts of 0 and 0 before, 3 and 20 after, both classes are noted.
  if (LGestion)
    for (TXiClientServeur_* t : FTables)
      LNombres.push_back(t->NombreArticles());
  try {
    LFournisseur->PreparerArticlesInitiaux(APartiel);
    LFournisseur->ChargerArticlesInitiaux(APartiel);
    if (!APartiel)
      LFournisseur->TerminerArticlesInitiaux(LNombreAvant);
  } catch (const std::exception&) {
    // One table's initial articles must not keep the others from loading.
  }
  // Reached after a swallowed failure too, so articles added before it are noted.
  if (LGestion)
    for (size_t i = 0; i < LNombres.size() && i < FTables.size(); ++i)
      if (FTables[i]->NombreArticles() > LNombres[i])
        LGestion->NoterTable(FTables[i]->ClassType());
}

std::vector<const TClasse*> TBaseXi::ClassesAPurger(int32_t, bool) { return {}; }

void TBaseXi::SupprimerNonReferences(int32_t AContexte, bool AOption)
{
  for (const TClasse* LClasse : ClassesAPurger(AContexte, AOption)) {
    TXiClientServeur_* LTable = TableDeClasse(LClasse);
    if (!LTable)
      continue;
    // One pass only: an article that loses its last reference after its turn stays until another
    // purge, so the order of ClassesAPurger matters.
    for (uint32_t n : LTable->ListeNumeros()) {
      // A deletion through the table's delegation may have taken others with it.
      if (!LTable->ArticleExiste(n) || LTable->NombreReferences(LTable, n) != 0)
        continue;
      try {
        (void)LTable->SupprimerAvecControle(std::span<const uint32_t>(&n, 1), 0);
      } catch (const std::exception&) {
        // A refused deletion leaves the article; the purge goes on.
      }
    }
  }
}
