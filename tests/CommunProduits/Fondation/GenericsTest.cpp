/*
 * Checks the generic containers (list, sorted set, hash set, hash map and the cardinal-to-string
 * mapping) by driving them through their public calls and comparing contents, order, capacities
 * and error messages with fixed values, or with a standard container fed the same operations.
 * Comparers are static per element type, and the collation service is registered globally. Tests
 * that touch either must therefore respect an order: assign before use, and restore or unregister
 * before the next comparison. Helpers in the anonymous namespaces build lists, capture messages
 * and supply element types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <unordered_map>

#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "CommunProduits/Fondation/Generics.HashSet.h"
#include "CommunProduits/Fondation/Generics.Liste.h"
#include "CommunProduits/Fondation/MappingCardinalString.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace
{
template <class E, class F>
std::string MessageDe(F AAction)
{
  // Only E is caught. An exception of another type leaves the helper and fails the test by itself,
  // while an action that throws nothing gives the fixed text below, which then shows up in the
  // failed comparison.
  try {
    AAction();
  } catch (const E& e) {
    return e.Message;
  }
  return "(rien levé)";
}

TypeListe<int32_t> ListeDe(std::initializer_list<int32_t> AValeurs)
{
  // The span only views the initializer list's storage, which ends with the caller's full
  // expression, so the list returned here must not depend on it.
  return TypeListe<int32_t>::CreateDepuisTableau(std::span<const int32_t>(AValeurs.begin(), AValeurs.size()));
}
}  // namespace

TEST(TypeListe, IndexNegatifsCommeLeSystemeLesCompte)
{
  TypeListe<int32_t> LListe = ListeDe({10, 20, 30, 40, 50});
  struct
  {
    int32_t Index;
    int32_t Attendu;
  } LCas[] = {{0, 10}, {4, 50}, {-1, 50}, {-5, 10}, {-6, 50}, {-10, 10}};
  for (auto c : LCas)
    EXPECT_EQ(LListe.GetElement(c.Index), c.Attendu) << c.Index;
  // One step beyond each end: 5 equals the count, and -11 is still -1 after 5 has been added
  // twice.
  for (int32_t LIndex : {5, -11, 100})
    EXPECT_EQ(MessageDe<ERangeError>([&] { (void)LListe.GetElement(LIndex); }), "Erreur de vérification d'étendue") << LIndex;

  // A set adds the count once only.
  auto LEnsemble = TypeEnsemble<int32_t>::CreateDepuisTableau({10, 20, 30, 40, 50});
  // Here -1 + 5 = 4 is valid, but -6 + 5 = -1 stays out of range.
  EXPECT_EQ(LEnsemble.GetElement(-1), 50);
  EXPECT_THROW((void)LEnsemble.GetElement(-6), ERangeError);
}

TEST(TypeListe, OrdreCroissantEtRecherche)
{
  TypeListe<int32_t> LListe = ListeDe({1, 2, 2, 3});
  // Equal neighbours do not break the order: 2, 2 still counts as sorted.
  EXPECT_TRUE(LListe.EstTrie());
  EXPECT_EQ(LListe.Rechercher(7), ~4);  // the complement of count, not an insertion point
  LListe.Ajouter(1);
  EXPECT_FALSE(LListe.EstTrie());
  // The value 1 now stands at indexes 0 and 4. The search must give the first even though the list
  // is no longer sorted.
  EXPECT_EQ(LListe.Rechercher(1), 0);

  // Sorted and long enough: binary, the first of equal elements.
  TypeListe<int32_t> LLongue = ListeDe({1, 2, 2, 2, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(LLongue.EstTrie());
  // The value 2 fills indexes 1 to 4, so a binary search that stopped at its first hit could land
  // inside the run.
  EXPECT_EQ(LLongue.Rechercher(2), 1);
  EXPECT_EQ(LLongue.Rechercher(7), 9);
  // An insertion point would give ~0, that is -1, because 0 belongs before everything. The
  // expected value is ~10, that is -11, as in the short list.
  EXPECT_EQ(LLongue.Rechercher(0), ~10);
  EXPECT_TRUE(LLongue.Contient(5));

  LLongue.SetElement(9, 0);  // before its predecessor
  EXPECT_FALSE(LLongue.EstTrie());
  // Writing through SetElement has to invalidate the known order. A binary search that still
  // trusted it would go left from the middle and miss the 0 at index 9.
  EXPECT_EQ(LLongue.Rechercher(0), 9);
}

TEST(TypeListe, CroissanceDuStockage)
{
  TypeListe<int32_t> LListe;
  // Expected capacity after each append: 8 from the first element, then half as much again
  // whenever it is full, so 8 + 4 = 12 at the ninth and 12 + 6 = 18 at the thirteenth.
  int32_t LAttendues[] = {8, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 12, 18};
  for (int32_t i = 0; i < 13; ++i) {
    LListe.Ajouter(i);
    EXPECT_EQ(LListe.Capacite(), LAttendues[i]) << i;
  }
  TTableau<int32_t> LTableau = LListe.EnTableau();
  EXPECT_EQ(LTableau.Length(), 13);
  // EnTableau has also trimmed the list itself, from a capacity of 18 to its 13 elements.
  EXPECT_EQ(LListe.Capacite(), 13);
  EXPECT_EQ(LListe.CopieEnTableau().Length(), 13);
}

TEST(TypeListe, LesCopiesNePartagentPasLeursChangements)
{
  TypeListe<std::string> LSource;
  LSource.Ajouter("a");
  LSource.Ajouter("b");
  TypeListe<std::string> LCopie = LSource;
  LCopie.Ajouter("c");
  LCopie.SetElement(0, "z");
  TypeListe<std::string> LAutre = LSource;
  LAutre.Supprimer(0);
  // All three lists are read only after every change has been made, so a change leaking through
  // common storage would show in one of the others.
  EXPECT_EQ(LSource.EnVecteur(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(LCopie.EnVecteur(), (std::vector<std::string>{"z", "b", "c"}));
  EXPECT_EQ(LAutre.EnVecteur(), (std::vector<std::string>{"b"}));

  auto LEns = TypeEnsemble<int32_t>::CreateDepuisTableau({1, 2, 3});
  auto LEnsCopie = LEns;
  LEnsCopie.Inclure(0);
  LEnsCopie.Exclure(3);
  EXPECT_EQ(LEns.EnVecteur(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(LEnsCopie.EnVecteur(), (std::vector<int32_t>{0, 1, 2}));
}

TEST(TypeListe, SuppressionEtSesErreurs)
{
  TypeListe<int32_t> LListe = ListeDe({1, 2, 3, 4, 5});
  // The arguments are a start index and a number of elements: this takes out indexes 1 and 2, the
  // values 2 and 3.
  LListe.Supprimer(1, 2);
  EXPECT_EQ(LListe.EnVecteur(), (std::vector<int32_t>{1, 4, 5}));
  EXPECT_EQ(MessageDe<EArgumentException>([&] { LListe.Supprimer(0, 0); }), "Argument non valide");
  EXPECT_THROW(LListe.Supprimer(3), ERangeError);
  // Unlike GetElement, Supprimer does not count negative indexes from the end.
  EXPECT_THROW(LListe.Supprimer(-1), ERangeError);
  EXPECT_THROW(LListe.Supprimer(1, 3), ERangeError);  // past the end
  EXPECT_EQ(LListe.EnVecteur(), (std::vector<int32_t>{1, 4, 5}));  // unchanged by the errors
  LListe.Ajouter(2);
  TypeListe<int32_t>::TIterateurFwd LIt = LListe.Parcourir();
  std::vector<int32_t> LVus;
  // Suivant both returns an element and advances, so Encore has to be asked before each call. The
  // walk follows insertion order, with the late 2 at the end.
  while (LIt.Encore())
    LVus.push_back(LIt.Suivant());
  EXPECT_EQ(LVus, (std::vector<int32_t>{1, 4, 5, 2}));
}

namespace
{
struct TPoint
{
  int32_t X = 0;
  // Ascending order, the opposite of the comparer below, so the test can tell which of the two the
  // list uses.
  bool operator<(const TPoint& A) const { return X < A.X; }
};
// Negative when A has the larger X: for 3 and 1 it gives 1 - 3 = -2, so 3 comes first. The
// difference has to fit in int32_t.
int32_t ComparerPointsDecroissants(const TPoint& A, const TPoint& B) { return B.X - A.X; }
}  // namespace

TEST(TypeListe, ComparateurAffecteUneSeuleFois)
{
  // The comparer belongs to the element type, not to one list, and can be set once per process.
  // This must stay the first assignment for TPoint; the type is private to this file, so lists
  // elsewhere are not affected.
  TypeListe<TPoint>::AffecterComparateur(&ComparerPointsDecroissants);
  TypeListe<TPoint> LListe;
  LListe.Ajouter({3});
  LListe.Ajouter({1});
  EXPECT_TRUE(LListe.EstTrie());  // descending is ascending for this comparer
  // Even the same function is refused a second time.
  EXPECT_EQ(MessageDe<ENotSupportedException>([] { TypeListe<TPoint>::AffecterComparateur(&ComparerPointsDecroissants); }),
            "Réaffectation double non autorisée");
  // Texts were ordered by the container modules already.
  EXPECT_THROW(TypeEnsemble<std::string>::AffecterComparateur(nullptr), ENotSupportedException);
}

TEST(TypeEnsemble, TextesDansLOrdreDeLaLangue)
{
  auto LMots = TypeEnsemble<std::string>::CreateDepuisTableau({"zèbre", "Zoé", "abc", "été", "Été", "abc", "b"});
  // Seven texts give six elements, as "abc" comes twice. Byte order would put "Zoé" first and the
  // words starting with an accented letter last; here accents and case only separate words that
  // are otherwise equal, lower case first.
  EXPECT_EQ(LMots.EnVecteur(), (std::vector<std::string>{"abc", "b", "été", "Été", "zèbre", "Zoé"}));
  EXPECT_TRUE(LMots.Contient("Été"));
  EXPECT_FALSE(LMots.Contient("ete"));
}

namespace
{
// A collation service that orders texts backwards.
class TComparateurInverse : public TObjetInterfacable, public IComparateurChaines
{
  VN_CLASSE(TComparateurInverse, TObjetInterfacable, IComparateurChaines)
public:
  // Swapping the operands reverses the order: for "a" and "b" it compares "b" with "a" and returns
  // a positive value. Only the sign matters.
  int32_t Compare(std::string_view A, std::string_view B) override { return B.compare(A); }
  int32_t ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) override
  {
    // The lengths are byte counts and must not be negative, since the cast would turn a negative
    // one into a huge size. The buffers need no terminating null.
    return Compare(std::string_view(A, static_cast<size_t>(ALongueurA)), std::string_view(B, static_cast<size_t>(ALongueurB)));
  }
};
}  // namespace

TEST(TypeEnsemble, LeServiceDeCollationPrendLaComparaison)
{
  // The registration lasts as long as this object; holding it in an optional lets the test end it
  // midway.
  std::optional<TInscriptionService<IComparateurChaines>> LInverse(std::in_place, Creer<TComparateurInverse>());
  auto LMots = TypeEnsemble<std::string>::CreateDepuisTableau({"a", "c", "b"});
  // The set was ordered while the service was registered and keeps that order when read below. The
  // direct comparisons that follow need the service gone, or "a" against "b" would come out
  // positive.
  LInverse.reset();
  EXPECT_EQ(LMots.EnVecteur(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(CompareStringUtilisateur("a", "b"), -1);
  EXPECT_EQ(CompareStringUtilisateur("", "b"), -1);
}

TEST(TypeEnsemble, DoublesDansLOrdreTotal)
{
  const double LInf = std::numeric_limits<double>::infinity();
  // The NaNs are built from their bits so that sign and payload are exact and can be recognised in
  // the result.
  const double LNaN = std::bit_cast<double>(uint64_t(0x7FF8000000000001));
  const double LNaNGrand = std::bit_cast<double>(uint64_t(0x7FF8000000000002));
  const double LNaNNegatif = std::bit_cast<double>(uint64_t(0xFFF8000000000001));
  const double LNaNNegatifGrand = std::bit_cast<double>(uint64_t(0xFFF8000000000002));
  auto LEns =
    TypeEnsemble<double>::CreateDepuisTableau({LNaNGrand, 1.0, -LInf, 0.0, LNaN, LNaNNegatif, LInf, -1.0, LNaNNegatifGrand, -0.0});
  std::vector<uint64_t> LBits;
  // Elements are compared as bits because a NaN is never equal to itself with ==, and == cannot
  // tell 0.0 from -0.0.
  for (double d : LEns)
    LBits.push_back(std::bit_cast<uint64_t>(d));
  // Negative NaNs come first, larger payload before smaller, then the numbers, then positive NaNs
  // by rising payload. Ten inputs leave nine elements, and the zero kept is 0.0, the one given
  // first.
  std::vector<uint64_t> LAttendus = {0xFFF8000000000002,
                                     0xFFF8000000000001,
                                     std::bit_cast<uint64_t>(-LInf),
                                     std::bit_cast<uint64_t>(-1.0),
                                     std::bit_cast<uint64_t>(0.0),
                                     std::bit_cast<uint64_t>(1.0),
                                     std::bit_cast<uint64_t>(LInf),
                                     0x7FF8000000000001,
                                     0x7FF8000000000002};
  EXPECT_EQ(LBits, LAttendus);  // +0 and -0 are one element
  EXPECT_TRUE(LEns.Contient(-0.0));
  EXPECT_FALSE(LEns.Inclure(LNaN));
}

TEST(TypeEnsemble, InclusionEtConstruction)
{
  TypeEnsemble<int32_t> LEns;
  EXPECT_TRUE(LEns.Inclure(5));
  EXPECT_TRUE(LEns.Inclure(9));  // past the last: appended
  EXPECT_TRUE(LEns.Inclure(1));
  EXPECT_FALSE(LEns.Inclure(5));
  EXPECT_EQ(LEns.Count(), 3);
  EXPECT_EQ(LEns.EnVecteur(), (std::vector<int32_t>{1, 5, 9}));

  // Below and at the bulk threshold, the same set.
  for (int32_t n : {59, 60, 200}) {
    std::vector<int32_t> LValeurs;
    // 37 leaves 14 modulo 23, which shares no factor with 23, so any 23 consecutive values of i
    // produce each number from 0 to 22 once, unsorted: 0, 14, 5 and so on. Each n is above 23, so
    // the set is the same and the input has duplicates.
    for (int32_t i = 0; i < n; ++i)
      LValeurs.push_back((i * 37) % 23);
    auto LConstruit = TypeEnsemble<int32_t>::CreateDepuisTableau(std::span<const int32_t>(LValeurs));
    std::vector<int32_t> LAttendu(23);
    for (int32_t i = 0; i < 23; ++i)
      LAttendu[i] = i;
    EXPECT_EQ(LConstruit.EnVecteur(), LAttendu) << n;
  }
}

TEST(TypeEnsemble, FusionsEtDifferences)
{
  using E = TypeEnsemble<int32_t>;
  E LA = E::CreateDepuisTableau({1, 2, 3}), LB = E::CreateDepuisTableau({2, 4});
  E LUnion, LSymetrique;
  // The last argument decides what happens to elements found in both sets: true keeps the common
  // 2, false drops it.
  LUnion.Fusionner(LA, LB, true);
  LSymetrique.Fusionner(LA, LB, false);
  EXPECT_EQ(LUnion.EnVecteur(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(LSymetrique.EnVecteur(), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(E::CreateDifference(LA, E::CreateDepuisTableau({2})).EnVecteur(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(E::CreateDifference(LA, E()).EnVecteur(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(E::CreateUnion(E(), LB).EnVecteur(), (std::vector<int32_t>{2, 4}));
  LA.Fusionner(LA, LB, true);  // into one of its own operands
  EXPECT_EQ(LA.EnVecteur(), (std::vector<int32_t>{1, 2, 3, 4}));
  // Neither sorted nor free of duplicates, and InclureTableau must cope with both.
  int32_t LAjout[] = {7, 0, 7};
  LA.InclureTableau(LAjout);
  EXPECT_EQ(LA.EnVecteur(), (std::vector<int32_t>{0, 1, 2, 3, 4, 7}));
  // The 8 is not in the set, and its removal is ignored.
  int32_t LRetrait[] = {0, 3, 8};
  LA.RetirerTableau(LRetrait);
  EXPECT_EQ(LA.EnVecteur(), (std::vector<int32_t>{1, 2, 4, 7}));
}

TEST(TypeHashSet, CroissanceEtReservation)
{
  TypeHashSet<uint32_t> LEns;
  EXPECT_FALSE(LEns.Contient(1));
  struct
  {
    uint32_t Valeur;
    bool Ajoute;
    int32_t Slots;
  } LCas[] = {{1, true, 4}, {2, true, 4}, {2, false, 4}, {3, true, 4}, {4, true, 8}, {5, true, 8}, {6, true, 8}, {7, true, 16}};
  for (auto c : LCas) {
    EXPECT_EQ(LEns.Inclure(c.Valeur), c.Ajoute) << c.Valeur;
    EXPECT_EQ(LEns.NombreSlots(), c.Slots) << c.Valeur;
  }
  EXPECT_EQ(LEns.Count(), 7);
  for (uint32_t v = 1; v <= 7; ++v)
    EXPECT_TRUE(LEns.Contient(v));
  EXPECT_FALSE(LEns.Contient(8));
  // A reservation below the seven values already held is refused, not treated as a request to
  // shrink.
  EXPECT_EQ(MessageDe<EArgumentOutOfRangeException>([&] { LEns.Reserver(6); }), "Argument hors limites");
  LEns.Reserver(100);
  EXPECT_EQ(LEns.NombreSlots(), 128);
  for (uint32_t v = 1; v <= 7; ++v)
    EXPECT_TRUE(LEns.Contient(v));

  // Room for exactly the values held still leaves an empty slot, so a probe for an absent
  // value ends.
  TypeHashSet<uint32_t> LPlein = TypeHashSet<uint32_t>::CreateDepuisTableau({1, 2, 3});
  LPlein.Inclure(4);
  LPlein.Reserver(4);
  EXPECT_EQ(LPlein.NombreSlots(), 8);
  EXPECT_FALSE(LPlein.Contient(5));

  TypeHashSet<uint32_t> LCopie = LEns;
  LCopie.Inclure(99);
  EXPECT_FALSE(LEns.Contient(99));

  auto LDepuis = TypeHashSet<uint32_t>::CreateDepuisTableau({5, 5, 6, 0xFFFFFFFF});
  // The repeated 5 counts once, and the largest uint32_t is an ordinary value, not a marker for an
  // empty slot.
  EXPECT_EQ(LDepuis.Count(), 3);
  EXPECT_TRUE(LDepuis.Contient(0xFFFFFFFF));
  LDepuis.Vider();
  EXPECT_EQ(LDepuis.Count(), 0);
  EXPECT_EQ(LDepuis.NombreSlots(), 0);
}

TEST(THashMap, CroissanceEtLecture)
{
  THashMap<int32_t, std::string> LTable;
  // Starts non-empty to show that a failed lookup overwrites the output with the default value.
  std::string LValeur = "x";
  EXPECT_FALSE(LTable.TryGetValue(1, LValeur));
  EXPECT_EQ(LValeur, "");
  LTable.SetItem(1, "un");
  EXPECT_EQ(LTable.NombreSlots(), 4);
  LTable.SetItem(2, "deux");
  LTable.SetItem(3, "trois");
  EXPECT_EQ(LTable.NombreSlots(), 4);
  LTable.SetItem(4, "quatre");
  EXPECT_EQ(LTable.NombreSlots(), 8);
  LTable.SetItem(2, "DEUX");
  EXPECT_EQ(LTable.Count(), 4);
  EXPECT_EQ(LTable.GetItem(2), "DEUX");
  // GetItem answers a missing key with the default value, while Valeur raises an error for the
  // same key.
  EXPECT_EQ(LTable.GetItem(9), "");
  EXPECT_EQ(MessageDe<EListError>([&] { (void)LTable.Valeur(9); }), "Élément introuvable");

  THashMap<const TClasse*, TObject*> LObjets;
  EXPECT_EQ(LObjets.GetItem(&TObject::ClasseStatique()), nullptr);
}

TEST(THashMap, RetraitsMelesAuxAjouts)
{
  // Against the standard table, with removals that must keep every probe run whole.
  THashMap<int32_t, int32_t> LTable;
  std::unordered_map<int32_t, int32_t> LReference;
  // The fixed seed gives the same sequence at each run, so a failure can be reproduced.
  std::mt19937 LAlea(42);
  for (int i = 0; i < 20000; ++i) {
    // Only 300 keys for 20000 steps, so replacements and successful removals are frequent.
    int32_t k = static_cast<int32_t>(LAlea() % 300);
    if (LAlea() % 3 == 0) {
      EXPECT_EQ(LTable.Remove(k), LReference.erase(k) == 1);
    } else {
      LTable.SetItem(k, i);
      LReference[k] = i;
    }
    if (i % 1000 == 0) {
      THashMap<int32_t, int32_t> LCopie = LTable;  // copies stay apart
      // Drawn keys are never negative, so -1 can reach the original table only through storage
      // shared with the copy.
      LCopie.SetItem(-1, 0);
      EXPECT_FALSE(LTable.ContainsKey(-1));
    }
  }
  EXPECT_EQ(LTable.Count(), static_cast<int32_t>(LReference.size()));
  for (int32_t k = 0; k < 300; ++k) {
    int32_t v;
    bool LPresent = LTable.TryGetValue(k, v);
    ASSERT_EQ(LPresent, LReference.contains(k)) << k;
    if (LPresent) {
      EXPECT_EQ(v, LReference[k]);
    }
  }
}

namespace
{
std::vector<uint32_t> Cles(TMappingCardinalString::TIterateurMappingClef AIt)
{
  std::vector<uint32_t> LRes;
  for (uint32_t c : AIt)
    LRes.push_back(c);
  return LRes;
}
}  // namespace

TEST(TMappingCardinalString, OrdreDesClesEtDesValeurs)
{
  TMappingCardinalString LNoms(true);
  LNoms.SetValue(30, "Bernard");
  LNoms.SetValue(10, "Durand");
  LNoms.SetValue(20, "Arnaud");
  EXPECT_EQ(LNoms.Count(), 3);
  EXPECT_EQ(Cles(LNoms.Keys()), (std::vector<uint32_t>{10, 20, 30}));
  // The first argument of Keys selects the order of the values, the second reverses the order.
  EXPECT_EQ(Cles(LNoms.Keys(false, true)), (std::vector<uint32_t>{30, 20, 10}));
  EXPECT_EQ(Cles(LNoms.Keys(true, false)), (std::vector<uint32_t>{20, 30, 10}));

  LNoms.SetValue(20, "Zola");  // replaced: same count, new place in the value order
  EXPECT_EQ(LNoms.Count(), 3);
  EXPECT_EQ(LNoms.GetValue(20), "Zola");
  EXPECT_EQ(Cles(LNoms.Keys(true, false)), (std::vector<uint32_t>{30, 10, 20}));
  EXPECT_EQ(Cles(LNoms.Keys(true, true)), (std::vector<uint32_t>{20, 10, 30}));
  EXPECT_EQ(LNoms.GetValue(99), "");

  std::vector<std::string> LValeurs;
  for (const std::string& v : LNoms.Values(true))
    LValeurs.push_back(v);
  EXPECT_EQ(LValeurs, (std::vector<std::string>{"Bernard", "Durand", "Zola"}));

  // Removal leaves a hole that the next pair takes; a copy keeps its pairs.
  TMappingCardinalString LCopie = LNoms;
  EXPECT_TRUE(LNoms.Remove(10));
  EXPECT_FALSE(LNoms.Remove(10));
  LNoms.SetValue(5, "Abel");
  // One pair removed and one added: the count covers live pairs, not the hole.
  EXPECT_EQ(LNoms.NbAssocs, 3);
  EXPECT_EQ(Cles(LNoms.Keys(true)), (std::vector<uint32_t>{5, 30, 20}));
  EXPECT_EQ(Cles(LCopie.Keys()), (std::vector<uint32_t>{10, 20, 30}));
  EXPECT_EQ(LCopie.GetValue(10), "Durand");

  TMappingCardinalString LVide;
  EXPECT_TRUE(Cles(LVide.Keys()).empty());
  EXPECT_TRUE(Cles(LVide.Keys(false, true)).empty());
}

TEST(TMappingCardinalString, BeaucoupDePaires)
{
  TMappingCardinalString LTable(true);
  std::map<uint32_t, std::string> LReference;
  std::mt19937 LAlea(7);
  for (int i = 0; i < 3000; ++i) {
    uint32_t k = LAlea() % 500;
    if (LAlea() % 4 == 0) {
      EXPECT_EQ(LTable.Remove(k), LReference.erase(k) == 1);
    } else {
      // At most 50 different texts for up to 500 keys, so many pairs share a value and the order
      // among equals gets tested.
      std::string v = std::to_string(LAlea() % 50);
      LTable.SetValue(k, v);
      LReference[k] = v;
    }
  }
  std::vector<uint32_t> LAttendues;
  std::vector<std::pair<std::string, uint32_t>> LParValeur;
  for (auto& [k, v] : LReference) {
    LAttendues.push_back(k);
    LParValeur.emplace_back(v, k);
  }
  // Pairs sort by text, then by key, so the mapping must list keys with equal values in ascending
  // order. The texts are digits compared as text: "10" comes before "2".
  std::sort(LParValeur.begin(), LParValeur.end());
  std::vector<uint32_t> LAttenduesParValeur;
  for (auto& p : LParValeur)
    LAttenduesParValeur.push_back(p.second);
  EXPECT_EQ(Cles(LTable.Keys()), LAttendues);
  EXPECT_EQ(Cles(LTable.Keys(true)), LAttenduesParValeur);
}

namespace
{
class TObjetEssai : public TObjetInterfacable
{
  VN_CLASSE(TObjetEssai, TObjetInterfacable)
};
struct TCoordonnees  // no ordering of its own
{
  int32_t Ligne;
  int32_t Colonne;
};
}  // namespace

TEST(TypeEnsemble, ReferencesEtEnregistrementsSansOrdre)
{
  IPtr<IInterface> a(InterfaceDeBase(Creer<TObjetEssai>())), b(InterfaceDeBase(Creer<TObjetEssai>()));
  TypeEnsemble<IPtr<IInterface>> LInterlocuteurs;
  EXPECT_TRUE(LInterlocuteurs.Inclure(a));
  EXPECT_TRUE(LInterlocuteurs.Inclure(b));
  EXPECT_FALSE(LInterlocuteurs.Inclure(a));
  EXPECT_TRUE(LInterlocuteurs.Contient(b));
  // Which object has the lower address is up to the allocator, so the test checks the relation
  // between the elements and not which one comes first.
  EXPECT_LT(LInterlocuteurs[0].get(), LInterlocuteurs[1].get());  // ordered by address

  TypeListe<TCoordonnees> LCases;
  LCases.Ajouter({1, 2});
  LCases.Ajouter({3, 4});
  EXPECT_EQ(LCases.Rechercher({3, 4}), 1);
  // {3, 5} shares its first field with a stored element, so a match on Ligne alone would wrongly
  // find it. Absent gives ~2, that is -3.
  EXPECT_EQ(LCases.Rechercher({3, 5}), ~2);
}

TEST(TypeHashSet, SansComparateurDEgalite)
{
  TypeHashSet<int64_t> LEns;
  // An empty comparer replaces the equality for the whole type, not just for LEns, so it has to be
  // restored before any other TypeHashSet<int64_t> is used.
  TypeHashSet<int64_t>::AffecterComparateurEgalite({});
  EXPECT_EQ(MessageDe<EListError>([&] { (void)LEns.Contient(1); }), "Initialisation manquante");
  EXPECT_THROW(LEns.Inclure(1), EListError);
  LEns.Vider();  // puts the default equality back
  EXPECT_TRUE(LEns.Inclure(1));
  EXPECT_TRUE(LEns.Contient(1));
}
