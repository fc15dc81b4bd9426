// Display tables: filling and sorting 100,000 rows (adding them, computing the sort values and
// the visible fields) against std::stable_sort of the same records by the same key; and the
// renumbering of a tree of 50,000 nodes against a plain pre-order walk over vectors of children.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TableAffTreeList.h"
#include "bench/MainBanc.h"

// The names ValeurTri and Visible are also passed as strings to DefinirChamps in TTableBanc, so
// renaming a field here means changing that call and the VN_RECORD list with it.
struct TypeLigneBanc
{
  uint32_t ValeurTri = 0;
  bool Visible = false;
  int32_t Cle = 0;
  std::string Nom;
};
VN_RECORD(TypeLigneBanc, VN_CHAMP(ValeurTri), VN_CHAMP(Visible), VN_CHAMP(Cle), VN_CHAMP(Nom));

namespace
{
constexpr int32_t Lignes = 100000;
constexpr int32_t Noeuds = 50000;
constexpr int32_t FilsParNoeud = 8;

// A key with many repeats, so that the ties by article number count too.
int32_t Cle(int32_t I) { return static_cast<int32_t>((static_cast<uint32_t>(I) * 2654435761u) % 5000u); }

class TTableBanc : public TXiTableAffListe<TypeLigneBanc>
{
  VN_CLASSE(TTableBanc, TXiTableAffListe<TypeLigneBanc>)
public:
  TTableBanc() { DefinirChamps("", "", "", "", "ValeurTri", "Visible"); }
  bool ComparerSurColonneT(const TypeLigneBanc& A, const TypeLigneBanc& B, int32_t AColonne, int32_t& AResultat) override
  {
    // Compared rather than subtracted, and the same for whichever column is asked for. Equal keys
    // give 0, which leaves the order of the tie to the table.
    AResultat = A.Cle < B.Cle ? -1 : (A.Cle > B.Cle ? 1 : 0);
    return true;
  }
};

std::vector<TypeLigneBanc> Enregistrements()
{
  std::vector<TypeLigneBanc> L(Lignes);
  for (int32_t I = 0; I < Lignes; ++I) {
    // Cle multiplies in uint32_t, so a large product wraps modulo 2^32 without undefined
    // behaviour: row 1 gets 2654435761 % 5000 = 761, row 2 gets 1013904226 % 5000 = 4226. With
    // keys from 0 to 4999, about twenty rows share each one.
    L[I].Cle = Cle(I);
    L[I].Nom = "Ligne " + std::to_string(I);
  }
  return L;
}

void RemplirEtTrierTable(benchmark::State& AEtat)
{
  const std::vector<TypeLigneBanc> LEnregistrements = Enregistrements();
  for (auto _ : AEtat) {
    TTableBanc* LTable = Creer<TTableBanc>();
    IPtr<IAvecConteneur> LGarde(LTable);
    for (const TypeLigneBanc& L : LEnregistrements)
      LTable->Ajouter(L);
    LTable->Retrier();
    LTable->RafraichirClassementAffichage();
    benchmark::DoNotOptimize(LTable->GetNumeroArticleAuRang(Lignes / 2));
    // LGarde holds the table, and letting it go here, with the clock stopped, keeps the release
    // out of the measure. LTable must not be used past this point.
    AEtat.PauseTiming();
    LGarde = nullptr;
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes);
}
BENCHMARK(RemplirEtTrierTable)->Unit(benchmark::kMillisecond);

void TrierEnregistrementsStable(benchmark::State& AEtat)
{
  const std::vector<TypeLigneBanc> LEnregistrements = Enregistrements();
  for (auto _ : AEtat) {
    // The sort works in place, so each iteration needs a fresh copy in the original order;
    // otherwise the later ones would sort sorted data.
    std::vector<TypeLigneBanc> L = LEnregistrements;
    std::stable_sort(L.begin(), L.end(), [](const TypeLigneBanc& A, const TypeLigneBanc& B) { return A.Cle < B.Cle; });
    for (int32_t I = 0; I < Lignes; ++I)
      L[I].ValeurTri = static_cast<uint32_t>(I + 1);
    benchmark::DoNotOptimize(L[Lignes / 2].ValeurTri);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes);
}
BENCHMARK(TrierEnregistrementsStable)->Unit(benchmark::kMillisecond);

// Node I hangs from node I / FilsParNoeud (0 the root), as in the two forms below.
void RenumeroterArbre(benchmark::State& AEtat)
{
  TTableAffTreeList* LTable = Creer<TTableAffTreeList>();
  IPtr<IAvecConteneur> LGarde(LTable);
  // Entry 0 stays 0 and serves as the parent number of nodes 1 to 7. Since I / 8 is less than I, a
  // parent's number is already stored when its children are added: nodes 8 to 15 read entry 1.
  std::vector<uint32_t> LNumeros(Noeuds + 1, 0);
  LTable->DebutMiseAJour();
  for (int32_t I = 1; I <= Noeuds; ++I)
    LNumeros[I] = LTable->AjouterFils(LNumeros[I / FilsParNoeud], 3, DefaultTreeNode("n", nullptr));
  LTable->FinMiseAJour();
  for (auto _ : AEtat) {
    LTable->Rafraichir(rafRenumeroter);
    benchmark::DoNotOptimize(LTable->NiveauMax());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Noeuds);
}
BENCHMARK(RenumeroterArbre)->Unit(benchmark::kMillisecond);

void ParcoursPrefixeVecteurs(benchmark::State& AEtat)
{
  std::vector<std::vector<int32_t>> LFils(Noeuds + 1);
  for (int32_t I = 1; I <= Noeuds; ++I)
    LFils[I / FilsParNoeud].push_back(I);
  std::vector<int32_t> LRang(Noeuds + 1);
  std::vector<int32_t> LNiveau(Noeuds + 1);
  std::vector<std::pair<int32_t, int32_t>> LPile;
  for (auto _ : AEtat) {
    int32_t LCompteur = 1;
    LPile.clear();
    // Children are pushed last to first so that the first is popped first. Node 1 gets rank 1,
    // then its child 8 rank 2 at level 2, then 64 rank 3 at level 3.
    for (auto it = LFils[0].rbegin(); it != LFils[0].rend(); ++it)
      if (*it != 0)
        LPile.emplace_back(*it, 1);
    while (!LPile.empty()) {
      // A copy, not a reference: pop_back destroys the element, and the pushes below may move the
      // stack's storage.
      auto [n, p] = LPile.back();
      LPile.pop_back();
      LRang[n] = LCompteur++;
      LNiveau[n] = p;
      for (auto it = LFils[n].rbegin(); it != LFils[n].rend(); ++it)
        LPile.emplace_back(*it, p + 1);
    }
    benchmark::DoNotOptimize(LRang.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Noeuds);
}
BENCHMARK(ParcoursPrefixeVecteurs)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN();
