/*
 * Keeps two kinds of computed fields up to date in a table, a sort position and a Boolean, each
 * with a variant that follows parent links between articles. Changes are written through
 * ModifierArticle from a temporary buffer that a guard gives back even when an update throws. The
 * parent-aware variants first get cycle-free parents from ParentsEffectifs; the sort then places
 * parents before their descendants, and the Boolean pass computes ancestors first.
 */
#include "CommunProduits/Xi/XiChampTri.h"

#include <algorithm>

namespace
{
// Article numbers start at Base() + 1: with base 100, article 101 has slot 0.
int32_t Slot(const TCustomXi* AXi, uint32_t ANumero) { return static_cast<int32_t>(ANumero - AXi->Base() - 1); }

// Free numbers count too, since live ones can lie beyond them: with base 0, articles 1, 2 and 5
// live and 3 and 4 free, 5 slots are needed.
int32_t NombreSlots(const TCustomXi* AXi) { return AXi->NombreArticles() + AXi->NumerosLibres().Count(); }

// Gives back the temporary buffer whatever happens to the update.
struct TGardeBuffer
{
  // Buffer refers to the caller's pointer, so a buffer allocated after the guard was built, as
  // Calculer does with FBuffer, is released too. The reset to null makes the next update allocate
  // a new one.
  TCustomXi* Xi;
  void*& Buffer;
  ~TGardeBuffer()
  {
    Xi->LibererBufferTmp(Buffer, true);
    Buffer = nullptr;
  }
};
}  // namespace

// Returns one parent per slot, 0 for a root or a free number. A link to a missing article counts
// as no link.
std::vector<uint32_t> ParentsEffectifs(const TCustomXi* AXi, int32_t AOffsetParent)
{
  std::vector<uint32_t> LParents(static_cast<size_t>(NombreSlots(AXi)), 0);
  for (TParcoursXi p = AXi->Parcourir(); p.Suivant();) {
    uint32_t LParent = LireCardinalContenu(AXi->ContenuVivant(p.Numero()), AOffsetParent);
    if (LParent != 0 && AXi->ArticleExiste(LParent))
      LParents[static_cast<size_t>(Slot(AXi, p.Numero()))] = LParent;
  }
  // Each walk up the links stops at a root or at an article already seen; meeting an article
  // of the walk itself closes a cycle, whose members become roots.
  enum : uint8_t { eNouveau, eSurChemin, eFait };
  std::vector<uint8_t> LEtats(LParents.size(), eNouveau);
  std::vector<uint32_t> LChemin;
  for (TParcoursXi p = AXi->Parcourir(); p.Suivant();) {
    LChemin.clear();
    uint32_t x = p.Numero();
    while (x != 0 && LEtats[static_cast<size_t>(Slot(AXi, x))] == eNouveau) {
      LEtats[static_cast<size_t>(Slot(AXi, x))] = eSurChemin;
      LChemin.push_back(x);
      x = LParents[static_cast<size_t>(Slot(AXi, x))];
    }
    // With links 1 to 2, 2 to 3 and 3 to 2, the walk from 1 collects 1, 2, 3 and stops at 2: 2 and
    // 3 become roots while 1 keeps its parent 2.
    if (x != 0 && LEtats[static_cast<size_t>(Slot(AXi, x))] == eSurChemin)
      for (auto it = std::find(LChemin.begin(), LChemin.end(), x); it != LChemin.end(); ++it)
        LParents[static_cast<size_t>(Slot(AXi, *it))] = 0;
    for (uint32_t n : LChemin)
      LEtats[static_cast<size_t>(Slot(AXi, n))] = eFait;
  }
  return LParents;
}

const TInfoChamp* ChampDeTable(TCustomXi* AXi, const std::string& ANom)
{
  const TInfoChamp* LChamp = AXi->InfosChamps()->GetInfoChamp(ANom);
  if (!LChamp)
    throw EArgumentException(XiChampTri_RS_ChampInexistant_S, {ANom});
  return LChamp;
}

// ---- Sort-position field ----

TChampTri::TChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TComparateurContenu_ AComparaison, TObject* AObjetPossede)
    : TObjetInterfacable(true), FXi(AXi), FChamp(AChamp), FComparaison(AComparaison), FObjetPossede(AObjetPossede)
{}

// Positions need only rise strictly, so 1, 3, 4 after a deletion is still in order. Articles the
// comparator finds equal must follow their numbers.
bool TChampTri::DansLOrdre() const
{
  int32_t LOffset = FChamp->Offset();
  for (size_t i = 1; i < FNumeros.size(); ++i) {
    uint32_t p = FNumeros[i - 1], q = FNumeros[i];
    const void* a = FXi->ContenuVivant(p);
    const void* b = FXi->ContenuVivant(q);
    if (static_cast<int32_t>(LireCardinalContenu(a, LOffset)) >= static_cast<int32_t>(LireCardinalContenu(b, LOffset)))
      return false;
    int32_t r = FComparaison(a, b, 0);
    if (r > 0 || (r == 0 && p > q))
      return false;
  }
  return true;
}

void TChampTri::MettreAJour()
{
  if (FXi->NombreArticles() < 2)
    return;
  // The order of the last run is reused only if it names exactly the current articles. The count
  // alone would miss one deletion plus one addition, hence the existence test.
  bool LAJour = static_cast<int32_t>(FNumeros.size()) == FXi->NombreArticles() &&
    std::all_of(FNumeros.begin(), FNumeros.end(), [this](uint32_t n) { return FXi->ArticleExiste(n); });
  if (!LAJour)
    FNumeros = FXi->ListeNumeros().EnVecteur();
  if (DansLOrdre())
    return;
  FNumeros = FXi->TrierNumeros(FNumeros, static_cast<int32_t>(FNumeros.size()) - 1, FComparaison, TFiltreArticleXi(), false).EnVecteur();
  void* LBuffer = FXi->AllouerBufferTmp(true);
  TGardeBuffer LGarde{FXi, LBuffer};
  for (size_t i = 0; i < FNumeros.size(); ++i) {
    (void)FXi->LireArticle(FNumeros[i], LBuffer);
    EcrireCardinalContenu(LBuffer, FChamp->Offset(), static_cast<uint32_t>(i + 1));
    (void)FXi->ModifierArticle(FNumeros[i], LBuffer);
  }
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                           TComparateurContenu_ AComparaison, TObject* AObjetPossede)
    : TChampTri(AXi, AChamp, TComparateurContenu_(), AObjetPossede),
      FComparaisonUtilisateur(AComparaison),
      FOffsetParent(AChampParent->Offset())
{
  // Replaces the empty comparator given to the base constructor; the user's comparator is then
  // called only on articles with the same effective parent.
  SetComparaison(TComparateurContenu_(this, &TChampTriAvecParente::ComparerHierarchie));
}

// FParents is filled only while MettreAJour runs, so the hierarchical comparator cannot be used
// outside it.
uint32_t TChampTriAvecParente::Parent(uint32_t ANumero) const { return FParents[static_cast<size_t>(Slot(FXi, ANumero))]; }

// Fills AChaine from the article up to its root and returns false; if AChercher is met on the way,
// returns true with the chain unfinished. The walk ends because ParentsEffectifs has removed
// cycles.
bool TChampTriAvecParente::Chaine(uint32_t ANumero, uint32_t AChercher, std::vector<uint32_t>& AChaine) const
{
  AChaine.clear();
  AChaine.push_back(ANumero);
  for (uint32_t p = Parent(ANumero); p != 0; p = Parent(p)) {
    if (p == AChercher)
      return true;
    AChaine.push_back(p);
  }
  return false;
}

int32_t TChampTriAvecParente::ComparerHierarchie(const void* A, const void* B, int32_t)
{
  uint32_t a = FXi->NumeroDuContenu(A), b = FXi->NumeroDuContenu(B);
  if (Parent(a) == Parent(b))
    return FComparaisonUtilisateur(A, B, 0);
  if (Chaine(a, b, FChaineA))
    return 1;
  if (Chaine(b, a, FChaineB))
    return -1;
  // Chains end with the root, so they are read backwards to the first difference. Chains 5, 2, 1
  // and 7, 3, 1 share 1, then 2 is compared with 3 on behalf of 5 and 7.
  auto i = FChaineA.rbegin(), j = FChaineB.rbegin();
  while (i != FChaineA.rend() && j != FChaineB.rend() && *i == *j)
    ++i, ++j;
  if (i == FChaineA.rend() || j == FChaineB.rend())
    return 0;
  if (int32_t r = FComparaisonUtilisateur(FXi->ContenuVivant(*i), FXi->ContenuVivant(*j), 0))
    return r;
  // A tie must be settled here: returning 0 would let the descendants of two equal branches mix.
  return *i < *j ? -1 : 1;
}

void TChampTriAvecParente::MettreAJour()
{
  FParents = ParentsEffectifs(FXi, FOffsetParent);
  try {
    TChampTri::MettreAJour();
  } catch (...) {
    FParents.clear();
    throw;
  }
  FParents.clear();
  FChaineA.clear();
  FChaineB.clear();
}

// ---- Computed Boolean field ----

TCalculChampBool::TCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, TCalculChampBool_ ACalcul, TObject* AObjetPossede)
    : TObjetInterfacable(true), FXi(AXi), FChamp(AChamp), FCalcul(ACalcul), FObjetPossede(AObjetPossede)
{}

void TCalculChampBool::Calculer(uint32_t ANumero)
{
  const void* LContenu = FXi->ContenuVivant(ANumero);
  bool LValeur = FCalcul(ANumero, LContenu);
  // Any non-zero byte counts as true, and an unchanged value causes no ModifierArticle call.
  if (LValeur == (LireOctetContenu(LContenu, FChamp->Offset()) != 0))
    return;
  if (!FBuffer)
    FBuffer = FXi->AllouerBufferTmp(true);
  FXi->CopierContenu(LContenu, FBuffer);
  EcrireOctetContenu(FBuffer, FChamp->Offset(), LValeur ? 1 : 0);
  (void)FXi->ModifierArticle(ANumero, FBuffer);
}

void TCalculChampBool::MettreAJour()
{
  TGardeBuffer LGarde{FXi, FBuffer};
  for (TParcoursXi p = FXi->Parcourir(); p.Suivant();)
    Calculer(p.Numero());
}

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                                         TCalculChampBool_ ACalcul, TObject* AObjetPossede)
    : TCalculChampBool(AXi, AChamp, ACalcul, AObjetPossede), FChampParent(AChampParent)
{}

void TCalculChampBoolAvecParente::MettreAJour()
{
  TGardeBuffer LGarde{FXi, FBuffer};
  std::vector<uint32_t> LParents = ParentsEffectifs(FXi, FChampParent->Offset());
  std::vector<bool> LFaits(LParents.size(), false);
  // Ancestors first, without recursion: deep trees must not exhaust the stack.
  std::vector<uint32_t> LPile;
  for (TParcoursXi p = FXi->Parcourir(); p.Suivant();) {
    LPile.push_back(p.Numero());
    while (!LPile.empty()) {
      uint32_t x = LPile.back();
      size_t s = static_cast<size_t>(Slot(FXi, x));
      if (LFaits[s]) {
        LPile.pop_back();
        continue;
      }
      uint32_t LParent = LParents[s];
      // The parent goes on top and x stays below to be examined again. If 5 has parent 2, 2 is
      // computed before 5, so the calculation for 5 can read the updated field of 2.
      if (LParent != 0 && !LFaits[static_cast<size_t>(Slot(FXi, LParent))]) {
        LPile.push_back(LParent);
        continue;
      }
      Calculer(x);
      LFaits[s] = true;
      LPile.pop_back();
    }
  }
}

IPtr<IChampTri> CreerChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TComparateurContenu_ AComparaison)
{
  return IPtr<IChampTri>(Creer<TChampTri>(AXi, AChamp, AComparaison));
}

// The parent field must hold article numbers of the same table, not identifiers: ParentsEffectifs
// tests the raw value with ArticleExiste.
IPtr<IChampTri> CreerChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                         TComparateurContenu_ AComparaison)
{
  return IPtr<IChampTri>(Creer<TChampTriAvecParente>(AXi, AChamp, AChampParent, AComparaison));
}

IPtr<IMajChampBool> CreerCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, TCalculChampBool_ ACalcul)
{
  return IPtr<IMajChampBool>(Creer<TCalculChampBool>(AXi, AChamp, ACalcul));
}

IPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                                    TCalculChampBool_ ACalcul)
{
  return IPtr<IMajChampBool>(Creer<TCalculChampBoolAvecParente>(AXi, AChamp, AChampParent, ACalcul));
}
