// The list's sort cursors over 100,000 rows bound to a display table with two keys (5,000
// distinct first keys, so that the second one decides often) and 1,000 selected rows: a second
// sort column applied by the cursor (the table sorted again by both keys, the selection kept on
// its articles), and a change of direction of the first sort; against std::stable_sort of the
// same records by the same keys, and the table sorted again without the list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "bench/MainBanc.h"

struct TypeLigneTriBanc
{
  uint32_t ValeurTri = 0;
  bool Visible = false;
  int32_t A = 0;
  int32_t B = 0;
};
VN_RECORD(TypeLigneTriBanc, VN_CHAMP(ValeurTri), VN_CHAMP(Visible), VN_CHAMP(A), VN_CHAMP(B));

namespace
{
constexpr int32_t Lignes = 100000;

int32_t CleA(int32_t I) { return static_cast<int32_t>((static_cast<uint32_t>(I) * 2654435761u) % 5000u); }
int32_t CleB(int32_t I) { return static_cast<int32_t>((static_cast<uint32_t>(I) * 40503u + 17u) % 100003u); }

int32_t Comparer(int32_t X, int32_t Y) { return X < Y ? -1 : (X > Y ? 1 : 0); }

// Column 1 sorts on A, 2 on B, 3 on B backwards.
class TTableTriBanc : public TXiTableAffListe<TypeLigneTriBanc>
{
  VN_CLASSE(TTableTriBanc, TXiTableAffListe<TypeLigneTriBanc>)
public:
  TTableTriBanc() { DefinirChamps("", "", "", "", "ValeurTri", "Visible"); }
  bool ComparerSurColonneT(const TypeLigneTriBanc& X, const TypeLigneTriBanc& Y, int32_t AColonne, int32_t& AResultat) override
  {
    switch (AColonne) {
      case 1: AResultat = Comparer(X.A, Y.A); return AResultat != 0;
      case 2: AResultat = Comparer(X.B, Y.B); return AResultat != 0;
      case 3: AResultat = Comparer(Y.B, X.B); return AResultat != 0;
      default: return false;
    }
  }
};

std::vector<TypeLigneTriBanc> Enregistrements()
{
  std::vector<TypeLigneTriBanc> L(Lignes);
  for (int32_t I = 0; I < Lignes; ++I) {
    L[I].A = CleA(I);
    L[I].B = CleB(I);
  }
  return L;
}

// A list panel on a headless form, bound to the filled table, with two cursors: 1 on column 1.
struct TListeTriBanc
{
  TListeTriBanc()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    Fiche = Creer<TForm>(Application);
    Fiche->SetBounds(0, 0, 800, 600);
    Liste = Creer<TVnSkinListe>(Fiche);
    Liste->SetBounds(0, 0, 800, 600);
    Liste->SetParent(Fiche);
    for (const char* LNom : {"A", "B", "C"})
      (void)Liste->AjouterColonne(Creer<TInfoColonne>(LNom, 80, ""));
    Table = Creer<TTableTriBanc>();
    Garde = IPtr<IAvecConteneur>(Table);
    for (const TypeLigneTriBanc& L : Enregistrements())
      (void)Table->Ajouter(L);
    Table->Retrier();
    Table->RafraichirClassementAffichage();
    Liste->SetInterfaceurListe(Table->Interfaceur());
    Liste->SetRowCount(Lignes + 1);
    Liste->SetNombreTris(2);
    for (uint32_t r = 1; r <= static_cast<uint32_t>(Lignes); r += 100)
      (void)Liste->SelectionnerLigne(r);
    Liste->TrierSurCurseur(Liste->GetCurseurTri(1), 1, 1);
  }
  ~TListeTriBanc()
  {
    Liste->SetInterfaceurListe(nullptr);
    Garde = nullptr;
    Fiche->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  TForm* Fiche = nullptr;
  TVnSkinListe* Liste = nullptr;  // owned by the form
  TTableTriBanc* Table = nullptr;  // weak: Garde holds it
  IPtr<IAvecConteneur> Garde;
};

void TrierSurCurseurSecondeColonne(benchmark::State& AEtat)
{
  TListeTriBanc B;
  TCurseurTri* c2 = B.Liste->GetCurseurTri(2);
  int32_t LColonne = 2;
  for (auto _ : AEtat) {
    // Columns 2 and 3 in turn, so that every application changes the order.
    B.Liste->TrierSurCurseur(c2, LColonne, 1);
    LColonne = LColonne == 2 ? 3 : 2;
    benchmark::DoNotOptimize(B.Table->GetNumeroArticleAuRang(Lignes / 2));
  }
  AEtat.counters["selection"] = B.Liste->NombreLignesSelectionnees();
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes);
}
BENCHMARK(TrierSurCurseurSecondeColonne)->Unit(benchmark::kMillisecond);

void TrierSurCurseurChangementDeSens(benchmark::State& AEtat)
{
  TListeTriBanc B;
  TCurseurTri* c1 = B.Liste->GetCurseurTri(1);
  B.Liste->TrierSurCurseur(B.Liste->GetCurseurTri(2), 2, 1);
  int8_t LSens = -1;
  for (auto _ : AEtat) {
    B.Liste->TrierSurCurseur(c1, 1, LSens);
    LSens = static_cast<int8_t>(-LSens);
    benchmark::DoNotOptimize(B.Table->GetNumeroArticleAuRang(Lignes / 2));
  }
  AEtat.counters["selection"] = B.Liste->NombreLignesSelectionnees();
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes);
}
BENCHMARK(TrierSurCurseurChangementDeSens)->Unit(benchmark::kMillisecond);

// The table alone sorted again by the same columns: what the list adds is the rest.
void RetrierTableSeule(benchmark::State& AEtat)
{
  TListeTriBanc B;
  const IPtr<IInterfaceurListe> LInterface = B.Table->Interfaceur();
  int32_t LColonne = 2;
  for (auto _ : AEtat) {
    LInterface->SetColonnesTri({1, LColonne});
    LColonne = LColonne == 2 ? 3 : 2;
    benchmark::DoNotOptimize(B.Table->GetNumeroArticleAuRang(Lignes / 2));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes);
}
BENCHMARK(RetrierTableSeule)->Unit(benchmark::kMillisecond);

// The same records sorted by the same two keys, ties kept in their order.
void TrierEnregistrementsDeuxClesStable(benchmark::State& AEtat)
{
  const std::vector<TypeLigneTriBanc> LEnregistrements = Enregistrements();
  int8_t LSens = 1;
  for (auto _ : AEtat) {
    std::vector<TypeLigneTriBanc> L = LEnregistrements;
    std::stable_sort(L.begin(), L.end(), [LSens](const TypeLigneTriBanc& X, const TypeLigneTriBanc& Y) {
      if (X.A != Y.A)
        return LSens > 0 ? X.A < Y.A : X.A > Y.A;
      return X.B < Y.B;
    });
    LSens = static_cast<int8_t>(-LSens);
    benchmark::DoNotOptimize(L[Lignes / 2].B);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * Lignes);
}
BENCHMARK(TrierEnregistrementsDeuxClesStable)->Unit(benchmark::kMillisecond);
}  // namespace

VN_BANC_MAIN();
