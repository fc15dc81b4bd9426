/*
 * Exercises the sorted indexes of a table: unique, non-unique, mixed and filtered ones, searches
 * on part of the key, ranks, iteration during changes, transactions and the repair of a refused
 * key. Each test creates an index on a table of stations, changes the table and compares the
 * article numbers the index returns with the expected order, which for equal keys is by ascending
 * number. Two tests replay random changes on a std::map that serves as the model. A refused
 * addition returns 0, which is why 0 also stands for "no article" in the searches.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <tuple>

#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "tests/CommunProduits/Xi/FixturesXi.h"

namespace
{
// Every check of the index order runs after each change.
struct TVerificationIndexes
{
  // Sets a global option for one scope. The tests declare it before the table, so it is still on
  // when the table is destroyed, and it is switched off even when an ASSERT leaves the test early.
  TVerificationIndexes() { GOptionsLibrairies.xi.verifindexes = true; }
  ~TVerificationIndexes() { GOptionsLibrairies.xi.verifindexes = false; }
};

// Turns article numbers into names in the same order, for checks where the names tell more than
// the numbers.
std::vector<std::string> Noms(TTableTest& AXi, const TTableauCardinaux& ANumeros)
{
  std::vector<std::string> LRes;
  for (uint32_t n : ANumeros)
    LRes.push_back(AXi->GetArticle(n, cModeArticleException)->Nom);
  return LRes;
}
}  // namespace

TEST(TIndexComparaison, CleUnique)
{
  TVerificationIndexes LVerif;
  TTableTest LXi;
  auto* LParNom = LXi->CreerIndex(true, {"Nom"}, "");
  EXPECT_TRUE(LParNom->EstToujoursIndexe());
  uint32_t a = LXi->AjouterArticle(Station("alpha"));
  EXPECT_EQ(LXi->AjouterArticle(Station("alpha")), 0u);
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiAjoutRefuse);
  EXPECT_EQ(LXi->HookRefus(), LParNom);
  // The refused addition used up no number: alpha has 1 and 2 is still free.
  EXPECT_EQ(LXi->NumeroLibre(), 2u);

  // Modified to its own key: accepted, nothing moves; to another's key: refused.
  uint32_t b = LXi->AjouterArticle(Station("beta"));
  uint32_t LCompteur = LParNom->ListeTriee().Compteur();
  EXPECT_TRUE(LXi->ModifierArticle(a, Station("alpha", 5)));
  // Only Poste changed, which is not part of the key, so the sorted list must not have been
  // touched.
  EXPECT_EQ(LParNom->ListeTriee().Compteur(), LCompteur);
  EXPECT_FALSE(LXi->ModifierArticle(b, Station("alpha")));
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiModificationRefusee);
  // Once the first one moved to another key, its former key is free.
  EXPECT_TRUE(LXi->ModifierArticle(a, Station("gamma")));
  uint32_t c = LXi->AjouterArticle(Station("alpha"));
  EXPECT_NE(c, 0u);
  EXPECT_EQ(Noms(LXi, LParNom->ListeNumeros()), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  // Level 0 compares the whole key; a key that is not in the index gives 0.
  EXPECT_EQ(LParNom->NumeroCorrespondant(Station("gamma"), 0), a);
  EXPECT_EQ(LParNom->NumeroCorrespondant(Station("delta"), 0), 0u);
  // Deleted, the key can be added again.
  EXPECT_TRUE(LXi->SupprimerArticle(b));
  EXPECT_NE(LXi->AjouterArticle(Station("beta")), 0u);
  EXPECT_EQ(LParNom->ToString(), "TIndexComparaison [Nom]");
}

TEST(TIndexComparaison, NonUniqueEtUniqueSurLaMemeCle)
{
  TVerificationIndexes LVerif;
  TTableTest LXi;
  // Active stations are unique by group, the others share theirs.
  auto LMode = +[](const TypeStationTest& s) { return s.Active ? modeUnique : modeNonUnique; };
  auto* LParGroupe = LXi->CreerIndex(TXiStationsTest::TModeIndexType(LMode), {"Groupe"});
  EXPECT_FALSE(LParGroupe->EstToujoursIndexe());
  uint32_t n1 = LXi->AjouterArticle(Station("a", 0, false, 1));
  uint32_t n2 = LXi->AjouterArticle(Station("b", 0, false, 1));
  uint32_t n3 = LXi->AjouterArticle(Station("c", 0, true, 1));
  // Refused because c is already the active station of group 1; the inactive a and b would not
  // have prevented it.
  EXPECT_EQ(LXi->AjouterArticle(Station("d", 0, true, 1)), 0u);
  uint32_t n4 = LXi->AjouterArticle(Station("e", 0, false, 1));
  // This article and e are non-unique and wait outside the sorted list until a query needs them.
  uint32_t n5 = LXi->AjouterArticle(Station("f", 0, false, 0));
  // The unique addition merged the two pending before it.
  EXPECT_EQ(LParGroupe->NombreEnAttente(), 2);
  // The unique one first, then the others by number.
  EXPECT_EQ(Vecteur(LParGroupe->NumerosCorrespondants(Station("", 0, false, 1), 0)), (std::vector<uint32_t>{n3, n1, n2, n4}));
  // The search above had to merge the waiting articles in order to answer, so none are left.
  EXPECT_EQ(LParGroupe->NombreEnAttente(), 0);
  EXPECT_EQ(Vecteur(LParGroupe->ListeNumeros()), (std::vector<uint32_t>{n5, n3, n1, n2, n4}));
  EXPECT_EQ(LParGroupe->NombreCorrespondants(Station("", 0, false, 1), 0), 4);
  // The unique one becomes non-unique and another one takes its place.
  EXPECT_TRUE(LXi->ModifierArticle(n3, Station("c", 0, false, 1)));
  EXPECT_TRUE(LXi->ModifierArticle(n4, Station("e", 0, true, 1)));
  EXPECT_EQ(Vecteur(LParGroupe->ListeNumeros()), (std::vector<uint32_t>{n5, n4, n1, n2, n3}));
  // 99 is not an article and drops out, and n4 comes only once in the result.
  EXPECT_EQ(Vecteur(LParGroupe->TrierNumeros(std::vector<uint32_t>{n3, n1, 99, n4, n4}, 4, true)), (std::vector<uint32_t>{n4, n1, n3}));
}

TEST(TIndexComparaison, IndexFiltres)
{
  TVerificationIndexes LVerif;
  TTableTest LXi;
  auto* LActives = LXi->CreerIndex(false, {"Nom"}, "Active");
  auto* LInactives = LXi->CreerIndex(false, {"Nom"}, "!Active");
  uint32_t a = LXi->AjouterArticle(Station("a", 0, true));
  uint32_t b = LXi->AjouterArticle(Station("b", 0, false));
  uint32_t c = LXi->AjouterArticle(Station("c", 0, true));
  EXPECT_EQ(Vecteur(LActives->ListeNumeros()), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(Vecteur(LInactives->ListeNumeros()), (std::vector<uint32_t>{b}));
  // An article that the filter leaves out has rank 0, since real ranks start at 1.
  EXPECT_EQ(LActives->RangDeNumero(b), 0);
  // Changing the field moves the article in or out.
  EXPECT_TRUE(LXi->ModifierArticle(a, Station("a", 0, false)));
  EXPECT_TRUE(LXi->ModifierArticle(b, Station("b", 0, true)));
  EXPECT_EQ(Vecteur(LActives->ListeNumeros()), (std::vector<uint32_t>{b, c}));
  EXPECT_EQ(Vecteur(LInactives->ListeNumeros()), (std::vector<uint32_t>{a}));
  EXPECT_EQ(LActives->NumeroCorrespondant(Station("a"), 0), 0u);
  EXPECT_EQ(LInactives->NumeroCorrespondant(Station("a"), 0), a);
  // A unique filtered index refuses only among the articles it keeps.
  auto* LUniquesActifs = LXi->CreerIndex(true, {"Nom"}, "Active");
  EXPECT_NE(LXi->AjouterArticle(Station("b", 0, false)), 0u);
  EXPECT_EQ(LXi->AjouterArticle(Station("b", 0, true)), 0u);
  EXPECT_EQ(LXi->HookRefus(), LUniquesActifs);
  // A filter that names no Boolean field is refused when the index is made.
  EXPECT_THROW(LXi->CreerIndex(false, {"Nom"}, "Inconnu"), EExceptionErreurCreationIndex);
  EXPECT_THROW(LXi->CreerIndex(false, {"Nom"}, "Groupe"), EExceptionErreurCreationIndex);
  // An unknown field in the key is refused in the same way as one in the filter.
  EXPECT_THROW(LXi->CreerIndex(false, {"Inconnu"}, ""), EExceptionErreurCreationIndex);
  // Only the three indexes that were created are attached; the failed creations left no hook
  // behind.
  EXPECT_EQ(LXi->Hooks().size(), 3u);
}

TEST(TIndexComparaison, RecherchesParNiveau)
{
  TVerificationIndexes LVerif;
  TTableTest LXi;
  auto* LIndex = LXi->CreerIndex(false, {"Groupe", "!Nom"}, "");
  // g % 100 takes each value from 0 to 99 twice, so each group has six stations: x, y and z, two
  // of each. Group 7 comes from g = 7 and g = 107.
  for (int g = 1; g <= 200; ++g)
    for (const char* LNom : {"x", "y", "z"})
      LXi->AjouterArticle(Station(LNom, 0, false, g % 100));
  // Level 1: the first part only; the second part is descending.
  std::vector<uint32_t> LGroupe7 = Vecteur(LIndex->NumerosCorrespondants(Station("", 0, false, 7), 1));
  EXPECT_EQ(Noms(LXi, TTableauCardinaux(LGroupe7)), (std::vector<std::string>{"z", "z", "y", "y", "x", "x"}));
  EXPECT_EQ(LIndex->NumeroCorrespondant(Station("", 0, false, 7), 1), LGroupe7.front());
  EXPECT_EQ(LIndex->NombreCorrespondants(Station("y", 0, false, 7), 0), 2);
  EXPECT_EQ(LIndex->NumeroCorrespondant(Station("w", 0, false, 7), 0), 0u);
  // Groups stop at 99, so nothing matches 100.
  EXPECT_EQ(LIndex->NombreCorrespondants(Station("", 0, false, 100), 1), 0);

  TIterateurXi it;
  EXPECT_TRUE(it.InitRecherche(LIndex, &LXi->GetArticle(LGroupe7.front(), cModeArticleException)[0], 1));
  std::vector<uint32_t> LTrouves;
  TypeStationTest LCle = Station("", 0, false, 7);
  // InitRecherche only sets the position; Suivant moves to the first match. Correspond at level 1
  // looks at the group alone, so the empty name in LCle plays no part and the loop ends at the
  // first station of group 8.
  while (it.Suivant() && it.Correspond(&LCle, 1))
    LTrouves.push_back(it.Numero());
  EXPECT_EQ(LTrouves, LGroupe7);
  // Not found: positioned on the next key.
  TypeStationTest LAbsente = Station("a", 0, false, 7);  // "!Nom": "a" comes after "x"
  EXPECT_FALSE(it.InitRecherche(LIndex, &LAbsente, 0));
  ASSERT_TRUE(it.Suivant());
  // In descending order "a" would come after the last "x" of group 7, so the next article belongs
  // to group 8.
  EXPECT_EQ(LXi->GetArticle(it.Numero(), cModeArticleException)->Groupe, 8);
  TypeStationTest LApresTout = Station("", 0, false, 1000);
  EXPECT_FALSE(it.InitRecherche(LIndex, &LApresTout, 1));
  EXPECT_FALSE(it.Suivant());
}

TEST(TIndexComparaison, RangsEtIterationPendantLesChangements)
{
  TTableTest LXi;
  auto* LIndex = LXi->CreerIndex(true, {"Poste"}, "");
  for (uint32_t p = 1; p <= 500; ++p)
    LXi->AjouterArticle(Station("s", 1000 - p));
  // Ranks asked in order come from the cache; the answers are those of a search.
  TTableauCardinaux LOrdre = LIndex->ListeNumeros();
  for (int32_t r = 1; r <= LOrdre.Length(); ++r) {
    EXPECT_EQ(LIndex->RangDeNumero(LOrdre[r - 1]), r);
    EXPECT_EQ(LIndex->NumeroAuRang(r), LOrdre[r - 1]);
  }
  // After the sweep up to rank 500, a jump back to an earlier article must not be answered from
  // the last position.
  EXPECT_EQ(LIndex->RangDeNumero(LOrdre[10]), 11);
  EXPECT_EQ(LIndex->RangDeNumero(0), 0);
  // Past the last rank, the answer is 0 and not an error.
  EXPECT_EQ(LIndex->NumeroAuRang(501), 0u);

  // Deleting what was just returned and adding before it: the iteration goes on after the last
  // number it returned, each remaining article once.
  TIterateurXi it;
  it.Init(LIndex);
  std::set<uint32_t> LVus;
  int i = 0;
  while (it.Suivant()) {
    // insert returns false for a number already seen, so an article returned twice fails here.
    EXPECT_TRUE(LVus.insert(it.Numero()).second);
    if (++i % 50 == 0) {
      uint32_t LCourant = it.Numero();
      LXi->AjouterArticle(Station("avant", static_cast<uint32_t>(i)));  // poste below all
      if (i % 100 == 0)
        (void)LXi->SupprimerArticle(LCourant);
    }
  }
  // The articles added on the way sort before the current position and are not visited. Those
  // deleted had already been returned, so the count is still the 500 first ones.
  EXPECT_EQ(LVus.size(), 500u);
}

TEST(TIndexComparaison, ComparaisonTypeeEtModificationsAleatoires)
{
  // The index against a multimap doing the same work.
  TVerificationIndexes LVerif;
  TTableTest LXi;
  // The third parameter, the level, is ignored because the key has a single part.
  auto LParPoste = +[](const TypeStationTest& a, const TypeStationTest& b, int32_t) -> int32_t {
    return a.Poste < b.Poste ? -1 : a.Poste > b.Poste ? 1 : 0;
  };
  auto* LIndex = LXi->CreerIndex(TXiStationsTest::TComparaisonTypee(LParPoste), false);
  std::map<uint32_t, uint32_t> LModele;  // number -> poste
  // The fixed seed makes each run replay the same operations, so a failure at step i can be
  // reproduced.
  std::mt19937 LAlea(42);
  for (int i = 0; i < 3000; ++i) {
    int LOp = static_cast<int>(LAlea() % 10);
    uint32_t LPoste = LAlea() % 50;
    // Of ten draws, 0 to 4 add, 5 to 7 modify, 8 and 9 delete. An empty model forces an addition,
    // as there is nothing to pick and the modulo by its size would divide by zero.
    if (LOp < 5 || LModele.empty()) {
      uint32_t n = LXi->AjouterArticle(Station("n", LPoste));
      LModele[n] = LPoste;
    } else {
      auto it = LModele.begin();
      std::advance(it, static_cast<long>(LAlea() % LModele.size()));
      if (LOp < 8) {
        EXPECT_TRUE(LXi->ModifierArticle(it->first, Station("m", LPoste)));
        it->second = LPoste;
      } else {
        EXPECT_TRUE(LXi->SupprimerArticle(it->first));
        LModele.erase(it);
      }
    }
    // Comparing only now and then lets many changes build up between two readings of the index.
    if (i % 97 == 0) {
      std::vector<std::pair<uint32_t, uint32_t>> LAttendu;
      for (auto [n, p] : LModele)
        LAttendu.push_back({p, n});
      // Sorting the pairs by poste, then number, gives the order expected of equal keys: with 50
      // postes for so many articles, ties are frequent.
      std::sort(LAttendu.begin(), LAttendu.end());
      std::vector<uint32_t> LNumeros;
      for (auto [p, n] : LAttendu)
        LNumeros.push_back(n);
      ASSERT_EQ(Vecteur(LIndex->ListeNumeros()), LNumeros) << i;
    }
  }
}

TEST(TIndexComparaison, TransactionsDesEnsembles)
{
  TTableTest LXi;
  auto* LIndex = LXi->CreerIndex(true, {"Nom"}, "");
  uint32_t a = LXi->AjouterArticle(Station("a"));
  uint32_t b = LXi->AjouterArticle(Station("b"));
  EXPECT_EQ(LIndex->DebutTransaction(), nullptr);
  EXPECT_TRUE(LXi->ModifierArticle(a, Station("c")));
  EXPECT_EQ(Vecteur(LIndex->ListeNumeros()), (std::vector<uint32_t>{b, a}));
  // The table's own undo puts the content back; the index answers as before.
  *LXi->GetArticle(a, cModeArticleException) = Station("a");
  LIndex->AnnulationTransaction(nullptr);
  EXPECT_EQ(Vecteur(LIndex->ListeNumeros()), (std::vector<uint32_t>{a, b}));
  // The key "a" is taken again, so the cancellation also restored what the uniqueness check relies
  // on.
  EXPECT_EQ(LXi->AjouterArticle(Station("a")), 0u);
  LIndex->DebutTransaction();
  uint32_t c = LXi->AjouterArticle(Station("0"));
  LIndex->ValidationTransaction(nullptr);
  // After validation the addition stays, and "0" sorts before "a" and "b".
  EXPECT_EQ(Vecteur(LIndex->ListeNumeros()), (std::vector<uint32_t>{c, a, b}));
}

TEST(TIndexComparaison, RendreAcceptable)
{
  TTableTest LXi;
  auto* LIndex = LXi->CreerIndex(true, {"Nom"}, "");
  for (const char* LNom : {"rapport.txt", "rapport_dupl.txt", "base"})
    LXi->AjouterArticle(Station(LNom));
  TypeStationTest LNouveau = Station("rapport.txt");
  ASSERT_EQ(LXi->AjouterArticle(LNouveau), 0u);
  EXPECT_TRUE(LXi->HookRefus()->RendreAcceptable(&LNouveau));
  // The first attempt, rapport_dupl.txt, is taken, so the suffix is added once more, before the
  // extension. Only the caller's record changes; the article still has to be added.
  EXPECT_EQ(LNouveau.Nom, "rapport_dupl_dupl.txt");
  EXPECT_NE(LXi->AjouterArticle(LNouveau), 0u);
  TypeStationTest LBase = Station("base");
  EXPECT_TRUE(LIndex->RendreAcceptable(&LBase));
  EXPECT_EQ(LBase.Nom, "base_dupl");
  // Five attempts at most.
  std::string LNom = "x";
  // Adds x and its five suffixed forms, so that each of the five attempts made for "x" finds its
  // name taken.
  for (int i = 0; i < 6; ++i, LNom = AjouterSuffixeDuplication(LNom))
    LXi->AjouterArticle(Station(LNom));
  TypeStationTest LX = Station("x");
  EXPECT_FALSE(LIndex->RendreAcceptable(&LX));
  // No text among the compared fields.
  auto* LParPoste = LXi->CreerIndex(true, {"Poste"}, "");
  TypeStationTest LPoste = Station("p");
  // The suffix needs a text field in the key; Poste is a number, so the record can't be repaired.
  EXPECT_FALSE(LParPoste->RendreAcceptable(&LPoste));
}

TEST(TIndexComparaison, IndexSurTableExistanteEtVidage)
{
  TVerificationIndexes LVerif;
  TTableTest LXi;
  for (uint32_t i = 0; i < 300; ++i)
    LXi->AjouterArticle(Station("s", (i * 37) % 300));
  auto* LIndex = LXi->CreerIndex(true, {"Poste"}, "");
  ASSERT_EQ(LIndex->Nombre(), 300);
  for (int32_t r = 1; r <= 300; ++r)
    EXPECT_EQ(LXi->GetArticle(LIndex->NumeroAuRang(r), cModeArticleException)->Poste, static_cast<uint32_t>(r - 1));
  LXi->Vider();
  EXPECT_EQ(LIndex->Nombre(), 0);
  // Vider also restarts the numbering, so the new article is number 1.
  EXPECT_EQ(LXi->AjouterArticle(Station("s", 5)), 1u);
  EXPECT_EQ(LIndex->NumeroCorrespondant(Station("", 5), 0), 1u);
}

TEST(TIndexComparaison, VerifierTriSignaleLeDesordre)
{
  TTableTest LXi;
  auto* LIndex = LXi->CreerIndex(true, {"Poste"}, "");
  uint32_t a = LXi->AjouterArticle(Station("a", 1));
  uint32_t b = LXi->AjouterArticle(Station("b", 2));
  LIndex->VerifierTri();
  // Written behind the index's back.
  LXi->GetArticle(a, cModeArticleException)->Poste = 3;
  try {
    LIndex->VerifierTri();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur de tri !");
  }
  // Equal keys are not out of order, but a unique index can't hold both, hence the other message.
  LXi->GetArticle(a, cModeArticleException)->Poste = 2;
  try {
    LIndex->VerifierTri();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur de tri (doublon) !");
  }
  (void)b;
}

TEST(TIndexComparaison, UniqueFiltreContreUnModele)
{
  // Unique postes among the active stations; the others are left out.
  TVerificationIndexes LVerif;
  TTableTest LXi;
  auto* LIndex = LXi->CreerIndex(true, {"Poste"}, "Active");
  // The same refusals, the inactive ones kept as non-unique.
  auto LMode = +[](const TypeStationTest& s) { return s.Active ? modeUnique : modeNonUnique; };
  auto* LMixte = LXi->CreerIndex(TXiStationsTest::TModeIndexType(LMode), {"Poste"});
  std::map<uint32_t, std::pair<uint32_t, bool>> LModele;  // number -> poste, active
  // Tells whether an active station other than ASauf holds the poste. Additions pass 0, which is
  // no article's number, so nobody is left out; modifications pass their own number, since an
  // article may keep its key.
  auto LPrise = [&](uint32_t APoste, uint32_t ASauf) {
    for (auto& [n, v] : LModele)
      if (n != ASauf && v.second && v.first == APoste)
        return true;
    return false;
  };
  std::mt19937 LAlea(7);
  for (int i = 0; i < 4000; ++i) {
    int LOp = static_cast<int>(LAlea() % 10);
    uint32_t LPoste = LAlea() % 200;
    bool LActive = LAlea() % 3 != 0;
    if (LOp < 5 || LModele.empty()) {
      uint32_t n = LXi->AjouterArticle(Station("n", LPoste, LActive));
      // The model still describes the table before the addition, so this works out what both
      // indexes had to decide. An inactive station is never refused.
      bool LRefus = LActive && LPrise(LPoste, 0);
      ASSERT_EQ(n == 0, LRefus) << i;
      if (n)
        LModele[n] = {LPoste, LActive};
    } else {
      auto it = LModele.begin();
      std::advance(it, static_cast<long>(LAlea() % LModele.size()));
      if (LOp < 8) {
        bool LRefus = LActive && LPrise(LPoste, it->first);
        ASSERT_EQ(LXi->ModifierArticle(it->first, Station("m", LPoste, LActive)), !LRefus) << i;
        // A refused modification leaves the article as it was, so the model must keep its former
        // values too.
        if (!LRefus)
          it->second = {LPoste, LActive};
      } else {
        ASSERT_TRUE(LXi->SupprimerArticle(it->first));
        LModele.erase(it);
      }
    }
    // Pending articles merged at varied moments.
    if (i % 13 == 0)
      LMixte->Nombre();
  }
  std::vector<std::tuple<uint32_t, bool, uint32_t>> LOrdreMixte;
  for (auto& [n, v] : LModele)
    LOrdreMixte.push_back({v.first, !v.second, n});
  std::sort(LOrdreMixte.begin(), LOrdreMixte.end());
  std::vector<uint32_t> LNumerosMixtes;
  for (auto& [p, nu, n] : LOrdreMixte)
    LNumerosMixtes.push_back(n);
  EXPECT_EQ(Vecteur(LMixte->ListeNumeros()), LNumerosMixtes);
  LMixte->VerifierTri();
  std::map<uint32_t, uint32_t> LAttendu;  // poste -> number
  for (auto& [n, v] : LModele)
    if (v.second)
      LAttendu[v.first] = n;
  std::vector<uint32_t> LNumeros;
  for (auto [p, n] : LAttendu)
    LNumeros.push_back(n);
  EXPECT_EQ(Vecteur(LIndex->ListeNumeros()), LNumeros);
  for (size_t r = 0; r < LNumeros.size(); ++r)
    ASSERT_EQ(LIndex->RangDeNumero(LNumeros[r]), static_cast<int32_t>(r + 1));
}
