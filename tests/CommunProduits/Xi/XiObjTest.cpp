/*
 * Exercises a table of numbered records through its public calls: which number an addition
 * receives, what deletion, reading, modification, sorting and iteration answer for missing
 * numbers, and how hooks can veto a change. A successful call is checked by its result and the
 * table's content, and refusals also by the state and the refusing hook that the table remembers
 * from its last operation. Two tests switch process-wide options in GOptionsLibrairies and put
 * them back, since later tests in the same process read the same object. The slot list under a
 * transaction and the validation of enumeration fields are tested separately at the end.
 */
#include <gtest/gtest.h>

#include "tests/CommunProduits/Xi/FixturesXi.h"

namespace
{
// Builds the common starting point: records "s1" to "sN" whose numbers equal their rank. The
// returned numbers are checked here, so a numbering fault shows up before the test that relies on
// it.
TTableTest TableDe(int ANombre)
{
  TTableTest LXi;
  for (int i = 1; i <= ANombre; ++i)
    EXPECT_EQ(LXi->AjouterArticle(Station("s" + std::to_string(i), static_cast<uint32_t>(i))), static_cast<uint32_t>(i));
  return LXi;
}
}  // namespace

TEST(TCustomXi, NumerosReprisApresSuppressions)
{
  TTableTest LXi = TableDe(3);
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiAjoute);
  EXPECT_TRUE(LXi->SupprimerArticle(2));
  // Asking for the free number does not reserve it: the addition that follows still receives 2.
  EXPECT_EQ(LXi->NumeroLibre(), 2u);
  EXPECT_EQ(LXi->AjouterArticle(Station("x")), 2u);
  // The highest number deleted is handed out again.
  EXPECT_TRUE(LXi->SupprimerArticle(3));
  EXPECT_EQ(LXi->AjouterArticle(Station("y")), 3u);
  EXPECT_EQ(LXi.Numeros(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(TCustomXi, SuppressionDansLesDeuxOrdres)
{
  // One number inside the range and the last one are deleted together. Whatever the order given,
  // additions then take 2, 5 and finally 6, the first number never used.
  for (std::vector<uint32_t> LOrdre : {std::vector<uint32_t>{2, 5}, std::vector<uint32_t>{5, 2}}) {
    TTableTest LXi = TableDe(5);
    EXPECT_TRUE(LXi->SupprimerArticles(LOrdre));
    EXPECT_EQ(LXi.Numeros(), (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_EQ(LXi->NombreArticles(), 3);
    EXPECT_EQ(LXi->AjouterArticle(Station("a")), 2u);
    EXPECT_EQ(LXi->AjouterArticle(Station("b")), 5u);
    EXPECT_EQ(LXi->AjouterArticle(Station("c")), 6u);
  }
}

TEST(TCustomXi, SuppressionsEnTousSens)
{
  // Deleting everything in any order, then refilling, gives 1..n again.
  for (std::vector<uint32_t> LOrdre : {std::vector<uint32_t>{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 4, 1, 3}}) {
    TTableTest LXi = TableDe(4);
    for (uint32_t n : LOrdre)
      EXPECT_TRUE(LXi->SupprimerArticle(n));
    EXPECT_EQ(LXi->NombreArticles(), 0);
    for (uint32_t n : LOrdre)
      EXPECT_FALSE(LXi->ArticleExiste(n));
    // Runs one past the four freed numbers: 1 to 4 are reused in ascending order, even after
    // deletions in the order 2, 4, 1, 3, and 5 extends the table.
    for (uint32_t i = 1; i <= 5; ++i)
      EXPECT_EQ(LXi->AjouterArticle(Station("n")), i);
  }
}

TEST(TCustomXi, SuppressionAvecUnNumeroManquant)
{
  TTableTest LXi = TableDe(3);
  EXPECT_TRUE(LXi->SupprimerArticle(2));
  // One missing number: nothing deleted, even the existing ones.
  for (std::vector<uint32_t> LNumeros : {std::vector<uint32_t>{1, 2}, {3, 9}, {0}}) {
    // The three lists cover a number already deleted (2), one never given (9) and zero. Records 1
    // and 3 must survive although each appears in a rejected list.
    EXPECT_FALSE(LXi->SupprimerArticles(LNumeros));
    EXPECT_EQ(LXi->DernierEtat(), cEtatXiSuppressionInexistant);
    EXPECT_EQ(LXi.Numeros(), (std::vector<uint32_t>{1, 3}));
  }
  // A number given twice is deleted once.
  EXPECT_TRUE(LXi->SupprimerArticles(std::vector<uint32_t>{3, 3}));
  EXPECT_EQ(LXi.Numeros(), (std::vector<uint32_t>{1}));
  EXPECT_EQ(LXi->AjouterArticle(Station("a")), 2u);
  EXPECT_EQ(LXi->AjouterArticle(Station("b")), 3u);
  // An index of the last beyond the array is refused before anything is read.
  uint32_t LUn = 1;
  EXPECT_THROW(LXi->SupprimerArticles(std::span<const uint32_t>(&LUn, 1), 3), ERangeError);
  // The second argument is the index of the last element, not a count, so -1 denotes an empty
  // list, which succeeds without deleting anything.
  EXPECT_TRUE(LXi->SupprimerArticles(std::span<const uint32_t>(), -1));
  EXPECT_EQ(LXi->NombreArticles(), 3);
}

TEST(TCustomXi, LectureEtModesDAcces)
{
  TTableTest LXi = TableDe(3);
  EXPECT_TRUE(LXi->SupprimerArticle(2));
  TypeStationTest LLu = Station("reste");
  EXPECT_TRUE(LXi->LireArticle(3, LLu));
  EXPECT_EQ(LLu.Nom, "s3");
  for (uint32_t n : {0u, 2u, 4u, 100u}) {
    // The record is refilled before each failed read, so the empty name and zero below prove that
    // the read cleared it and did not merely leave it alone.
    LLu = Station("reste", 7);
    EXPECT_FALSE(LXi->LireArticle(n, LLu)) << n;
    EXPECT_EQ(LLu.Nom, "");
    EXPECT_EQ(LLu.Poste, 0u);
  }
  // The mode decides what a missing number yields: a null pointer, an exception carrying the
  // number and the table, or, further down, a default record whose FNumero is 0.
  EXPECT_EQ(LXi->ArticleParNumero(2, cModeArticleAucun), nullptr);
  try {
    LXi->ArticleParNumero(2, cModeArticleException);
    ADD_FAILURE();
  } catch (const EExceptionArticleInexistant& E) {
    EXPECT_EQ(E.Message, "Article inexistant");
    EXPECT_EQ(E.Numero, 2u);
    EXPECT_EQ(E.Xi, LXi.Xi);
  }
  // With the debug option the message names the table's class.
  GOptionsLibrairies.debug = true;
  // The inner handler checks the message, then rethrows so that EXPECT_THROW still sees the
  // exception.
  EXPECT_THROW(
    {
      try {
        LXi->ArticleParNumero(7, cModeArticleException);
      } catch (const EExceptionArticleInexistant& E) {
        EXPECT_EQ(E.Message, "TXi Article inexistant");
        throw;
      }
    },
    EExceptionArticleInexistant);
  GOptionsLibrairies.debug = false;
  for (int32_t LMode : {cModeArticleDefaut, cModeArticleDefautLecture})
    EXPECT_EQ(LXi->ArticleParNumero(2, LMode)->FNumero, 0u);
  EXPECT_EQ(LXi->GetArticle(3, cModeArticleAucun)->Nom, "s3");
  EXPECT_EQ(LXi->NumeroDuContenu(LXi->GetArticle(3, cModeArticleAucun)), 3u);
}

TEST(TCustomXi, RefusDesHooks)
{
  TTableTest LXi = TableDe(2);
  auto* LHook = Creer<THookTest>(LXi.Xi);
  LXi->AjouterHook(LHook);

  LHook->RefuserAjout = true;
  EXPECT_EQ(LXi->AjouterArticle(Station("refusé")), 0u);
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiAjoutRefuse);
  EXPECT_EQ(LXi->HookRefus(), LHook);
  EXPECT_EQ(LXi->NombreArticles(), 2);
  // A refused addition uses up no number: 3 is still the next one.
  EXPECT_EQ(LXi->NumeroLibre(), 3u);

  LHook->RefuserModification = true;
  EXPECT_FALSE(LXi->ModifierArticle(1, Station("autre")));
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiModificationRefusee);
  EXPECT_EQ(LXi->GetArticle(1, cModeArticleAucun)->Nom, "s1");
  // The hook still refuses modifications, yet a missing record is reported as missing and no
  // refusing hook is named; the one remembered from the previous refusal is gone.
  EXPECT_FALSE(LXi->ModifierArticle(9, Station("autre")));
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiModificationInexistant);
  EXPECT_EQ(LXi->HookRefus(), nullptr);

  // A refused deletion is a failure, with its own state and the refusing hook.
  LHook->RefuserSuppression = true;
  EXPECT_FALSE(LXi->SupprimerArticle(1));
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiSuppressionRefusee);
  EXPECT_EQ(LXi->HookRefus(), LHook);
  EXPECT_TRUE(LXi->ArticleExiste(1));

  LHook->RefuserAjout = LHook->RefuserModification = LHook->RefuserSuppression = false;
  // Drops the entries of the refused attempts, so the journal compared below holds accepted
  // operations only.
  LHook->Journal.clear();
  uint32_t n = LXi->AjouterArticle(Station("c"));
  EXPECT_TRUE(LXi->ModifierArticle(n, Station("d")));
  EXPECT_EQ(LXi->DernierEtat(), cEtatXiModifie);
  EXPECT_TRUE(LXi->SupprimerArticles(std::vector<uint32_t>{1, n}));
  EXPECT_EQ(LXi->HookRefus(), nullptr);
  LXi->Vider();
  // Deleting 1 and 3 in one call produces a single group of deletion entries, not one per record.
  // Emptying the table announces itself once, with no deletion entry for record 2, which was still
  // there.
  EXPECT_EQ(LHook->Journal,
            (std::vector<std::string>{"PeutAjouter 3", "ApresAjout 3", "PeutModifier 3", "ApresModification 3", "PeutSupprimer 2 2",
                                      "AvantSuppression 2", "ApresSuppression 2", "AvantVidage"}));
  LXi->RetirerHook(LHook);
  LHook->Free();
}

TEST(TCustomXi, ViderRemetLaNumerotation)
{
  TTableTest LXi = TableDe(4);
  EXPECT_TRUE(LXi->SupprimerArticle(2));
  LXi->Vider();
  EXPECT_EQ(LXi->NombreArticles(), 0);
  EXPECT_FALSE(LXi->ArticleExiste(1));
  // Emptying also forgets the freed number 2; otherwise the numbering would not restart at 1, 2.
  EXPECT_EQ(LXi->NumeroLibre(), 1u);
  EXPECT_EQ(LXi->AjouterArticle(Station("a")), 1u);
  EXPECT_EQ(LXi->AjouterArticle(Station("b")), 2u);
}

TEST(TCustomXi, ListesParcoursEtIndexDeCreation)
{
  // Enough free numbers for the rank conversions to search instead of scanning.
  TTableTest LXi = TableDe(30);
  std::vector<uint32_t> LVivants;
  for (uint32_t n = 1; n <= 30; ++n)
    if (n % 3 == 0 || n == 30)
      LVivants.push_back(n);
    else
      EXPECT_TRUE(LXi->SupprimerArticle(n));
  EXPECT_EQ(LXi.Numeros(), LVivants);
  std::vector<uint32_t> LParcourus;
  for (TParcoursXi p = LXi->Parcourir(); p.Suivant();)
    LParcourus.push_back(p.Numero());
  EXPECT_EQ(LParcourus, LVivants);

  TIndexCreation_* LIndex = LXi->IndexCreation();
  ASSERT_EQ(LIndex->Nombre(), static_cast<int32_t>(LVivants.size()));
  // Ranks start at 1 and skip deleted numbers: with 3, 6, ... 30 alive, rank 1 is number 3 and
  // rank 10 is number 30. Zero is the answer for "none" in both directions.
  for (size_t r = 0; r < LVivants.size(); ++r) {
    EXPECT_EQ(LIndex->NumeroAuRang(static_cast<int32_t>(r + 1)), LVivants[r]);
    EXPECT_EQ(LIndex->RangDeNumero(LVivants[r]), static_cast<int32_t>(r + 1));
  }
  EXPECT_EQ(LIndex->NumeroAuRang(0), 0u);
  EXPECT_EQ(LIndex->NumeroAuRang(LIndex->Nombre() + 1), 0u);
  for (uint32_t n : {0u, 1u, 2u, 31u})
    EXPECT_EQ(LIndex->RangDeNumero(n), 0) << n;

  std::vector<uint32_t> LIteres;
  std::vector<std::string> LNoms;
  auto it = LXi->Iterateur();
  while (it.Suivant()) {
    LIteres.push_back(it.Numero());
    LNoms.push_back(it.Courant->Nom);
  }
  EXPECT_EQ(LIteres, LVivants);
  EXPECT_EQ(LNoms.front(), "s3");
  EXPECT_EQ(it.Courant->Nom, "");  // ended: the default record
  EXPECT_FALSE(it.Suivant());
}

TEST(TCustomXi, BasesDecalees)
{
  // The option matters when a table is created: both tables keep their base after it is reset, and
  // the one created later has base 0.
  GOptionsLibrairies.xi.decalagenumeros = cDecalageFixe;
  TTableTest LPremiere, LSeconde;
  GOptionsLibrairies.xi.decalagenumeros = cDecalageAucun;
  // The process-wide counter: 11000 for the first table of the process, then 1000 more each.
  EXPECT_EQ(LPremiere->Base() % 1000, 0u);
  EXPECT_GE(LPremiere->Base(), 11000u);
  EXPECT_EQ(LSeconde->Base(), LPremiere->Base() + 1000);
  uint32_t b = LSeconde->Base();
  EXPECT_EQ(LSeconde->AjouterArticle(Station("a")), b + 1);
  EXPECT_EQ(LSeconde->AjouterArticle(Station("b")), b + 2);
  EXPECT_TRUE(LSeconde->SupprimerArticle(b + 1));
  EXPECT_FALSE(LSeconde->ArticleExiste(b + 1));
  EXPECT_FALSE(LSeconde->ArticleExiste(1));
  // Ranks ignore the base: once b + 1 is deleted, b + 2 is the first record.
  EXPECT_EQ(LSeconde->IndexCreation()->RangDeNumero(b + 2), 1);
  EXPECT_EQ(LSeconde->AjouterArticle(Station("c")), b + 1);
  TTableTest LSansDecalage;
  EXPECT_EQ(LSansDecalage->Base(), 0u);
}

TEST(TCustomXi, TamponsEtTriDeNumeros)
{
  TTableTest LXi;
  for (const char* LNom : {"c", "a", "b", "a"})
    LXi->AjouterArticle(Station(LNom));
  auto* LTampon = static_cast<TypeStationTest*>(LXi->AllouerBufferTmp(true));
  EXPECT_EQ(LTampon->Nom, "");
  LTampon->Nom = std::string(100, 'x');  // freed with the buffer
  LXi->LibererBufferTmp(LTampon, true);
  LXi->LibererBufferTmp(nullptr, true);

  auto LParNom = +[](const void* a, const void* b, int32_t) {
    return static_cast<const TypeStationTest*>(a)->Nom.compare(static_cast<const TypeStationTest*>(b)->Nom);
  };
  std::vector<uint32_t> LNumeros{3, 9, 1, 2, 4, 2};
  // 5 is the index of the last number, so all six are considered. The missing 9 is dropped and the
  // repeated 2 kept once, as the last argument is true. Records 2 and 4 share the name "a" and
  // come out in number order; with false, the input order 2, 4, 2 becomes 2, 2, 4.
  EXPECT_EQ(Vecteur(LXi->TrierNumeros(LNumeros, 5, TComparateurContenu_(LParNom), nullptr, true)), (std::vector<uint32_t>{2, 4, 3, 1}));
  auto LSaufC = +[](uint32_t, const void* c) { return static_cast<const TypeStationTest*>(c)->Nom != "c"; };
  EXPECT_EQ(Vecteur(LXi->TrierNumeros(LNumeros, 5, TComparateurContenu_(LParNom), TFiltreArticleXi(LSaufC), false)),
            (std::vector<uint32_t>{2, 2, 4, 3}));
}

TEST(TListeArticlesXi, AffectationAnnulee)
{
  // Slot assignments are undone by a rollback, as the table's transactions will need.
  TArticleXi_ a{}, b{}, c{};
  TListeArticlesXi LSlots;
  LSlots.Inserer(0, &a);
  LSlots.Inserer(1, &b);
  // The two insertions above precede the transaction, so they form the state that the rollback
  // restores; the later insertion disappears and both replaced slots get their pointers back.
  LSlots.InitTrans();
  LSlots.Affecter(0, nullptr);
  LSlots.Affecter(1, &c);
  LSlots.Inserer(2, &a);
  EXPECT_EQ(LSlots.EnVecteur(), (std::vector<TArticleXi_*>{nullptr, &c, &a}));
  LSlots.Rollback();
  EXPECT_EQ(LSlots.EnVecteur(), (std::vector<TArticleXi_*>{&a, &b}));
  EXPECT_FALSE(LSlots.EnTransaction());
}

VN_ENUMERATION(TypeEtatPosteTest, epLibre, epOccupe);
struct TypePosteTest
{
  TypeEtatPosteTest Etat = epLibre;
  TypeEtatPosteTest Ancien = epLibre;
};
VN_RECORD(TypePosteTest, VN_CHAMP(Etat), VN_CHAMP(Ancien));

TEST(TCustomXi, ContenuValide)
{
  TXi<TypePosteTest>* LXi = Creer<TXi<TypePosteTest>>();
  IPtr<IAvecConteneur> LGarde(LXi);
  const TInfosChamps* LInfos = LXi->InfosChamps();
  std::vector<const TInfoChamp*> LChamps{LInfos->GetInfoChamp("Etat"), LInfos->GetInfoChamp("Ancien")};
  TypePosteTest LPoste;
  EXPECT_TRUE(LXi->ContenuValide(&LPoste, LChamps, 1, 0));
  // Only the second field gets a value outside the enumeration, so each result tells whether the
  // check reached it. A maximum of 0 sets no limit and the check fails; a maximum of 1, or a last
  // index of 0, stops after Etat and passes.
  LPoste.Ancien = static_cast<TypeEtatPosteTest>(7);
  EXPECT_FALSE(LXi->ContenuValide(&LPoste, LChamps, 1, 0));
  // At most AMaximum fields are checked; the index of the last bounds them too.
  EXPECT_TRUE(LXi->ContenuValide(&LPoste, LChamps, 1, 1));
  EXPECT_TRUE(LXi->ContenuValide(&LPoste, LChamps, 0, 0));
}
