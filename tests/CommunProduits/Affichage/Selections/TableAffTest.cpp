/*
 * Checks the typed binder between a record type and its display table, through the sample record
 * and binder of TableAffEssai.h. The tests add rows with Ligne, call Rafraichir when they need
 * display lines, then compare article numbers, line positions or record contents. Article numbers
 * identify records, while lines are positions that change with sorting and expansion; the number
 * 999 serves throughout as an absent article. The flat binder covers keys, sorting and filtering,
 * and the one from CreerArbre covers parents and cumul rows. The counters Colonnes and Recalculs
 * show which virtual operations were reached.
 */
#include "tests/CommunProduits/Affichage/Selections/TableAffEssai.h"

#include <gtest/gtest.h>

namespace
{
// Copies the numbers to a vector so that EXPECT_EQ can compare and print them.
std::vector<uint32_t> Vecteur(const TTableauCardinaux& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

TEST(TTableAffTypeTest, UneCleADeuxChampsLaisseLaReferenceNonLiee)
{
  TTableAffLignesEssai LUneCle;
  TTableAffLignesEssai LDeuxCles({"Groupe", "Identifiant"});
  // The explicit identifiers 41 and 42 keep the reference distinct from the article number that
  // Ligne returns.
  uint32_t A = LUneCle.Ligne("a", 0, 0, false, 41);
  uint32_t B = LDeuxCles.Ligne("b", 0, 0, false, 42, 7);
  EXPECT_NE(LUneCle.ChampRef(), nullptr);
  EXPECT_EQ(LUneCle.GetReference(LUneCle.Contenu(A)), 41u);
  EXPECT_EQ(LDeuxCles.ChampRef(), nullptr);
  // With two key fields no single field can be the reference: it reads as 0, and SetReference
  // leaves the record as it was.
  EXPECT_EQ(LDeuxCles.GetReference(LDeuxCles.Contenu(B)), 0u);
  TypeLigneAffEssai L = LDeuxCles.Contenu(B);
  LDeuxCles.SetReference(L, 5);
  EXPECT_EQ(L.Identifiant, 42u) << "an unbound reference ignores writes";
}

TEST(TTableAffTypeTest, UnChampDeCleInconnuLeveLErreurDeCreationDIndex)
{
  // Key names are resolved while the binder is constructed, so the constructor itself throws. One
  // unknown name is enough, even after a valid one.
  EXPECT_THROW(TTableAffLignesEssai({"Inconnu"}), EExceptionErreurCreationIndex);
  EXPECT_THROW(TTableAffLignesEssai({"Identifiant", "Absent"}), EExceptionErreurCreationIndex);
}

TEST(TTableAffTypeTest, LesArticlesDeMemeCleSeRetrouvent)
{
  TTableAffLignesEssai LBinder({"Identifiant"});
  uint32_t A = LBinder.Ligne("a", 0, 0, false, 7);
  uint32_t B = LBinder.Ligne("b", 0, 0, false, 7);
  uint32_t C = LBinder.Ligne("c", 0, 0, false, 8);
  // The article asked about belongs to its own result.
  EXPECT_EQ(Vecteur(LBinder.NumerosMemeCle(LBinder.Contenu(A))), (std::vector<uint32_t>{A, B}));
  // Each given article brings those that share its key: A adds B, C stands alone, and the absent
  // 999 is skipped without an error.
  EXPECT_EQ(Vecteur(LBinder.NumerosMemeCleQue(std::vector<uint32_t>{C, A, 999})), (std::vector<uint32_t>{A, B, C}));

  // A key of two fields: both must match.
  TTableAffLignesEssai LDeuxCles({"Groupe", "Identifiant"});
  uint32_t D = LDeuxCles.Ligne("d", 0, 0, false, 7, 1);
  uint32_t E = LDeuxCles.Ligne("e", 0, 0, false, 7, 1);
  (void)LDeuxCles.Ligne("f", 0, 0, false, 7, 2);
  // "f" has the same identifier, 7, but group 2 instead of 1, so it stays out.
  EXPECT_EQ(Vecteur(LDeuxCles.NumerosMemeCle(LDeuxCles.Contenu(E))), (std::vector<uint32_t>{D, E}));
}

// Sort levels: the first differing column decides with its level's direction; column -1 breaks
// the ties and answers alone when no column is set.
TEST(TTableAffTypeTest, LaComparaisonSuitLesNiveauxEtLeursSens)
{
  // The two records are built so that the columns disagree: column 0 is equal, column 1 gives -1
  // (1 before 2) and column -1 gives 1 (9 after 3). The sign of a result thus tells which column
  // decided.
  TypeLigneAffEssai A, B;
  A.Nom = B.Nom = "x";
  A.CleMontant = 1;
  B.CleMontant = 2;
  A.Identifiant = 9;
  B.Identifiant = 3;
  struct Cas
  {
    const char* Nom;
    std::vector<int32_t> Colonnes;
    // One direction per sort level, by position and not by column number: 1 ascending, -1
    // descending.
    TypeSensTri Sens;
    int32_t Attendu;
    // The columns that ComparerSurColonne must be asked for, in order; a level after the deciding
    // one must not appear. With {1, 0} and a descending first level, column 1 gives -1, negated to
    // 1, and column 0 is never asked. With {0, 2}, both columns give 0 and column -1 answers 1,
    // which the descending levels do not negate.
    std::vector<int32_t> Comparees;
  } LCas[] = {
    {"no column: default order", {}, {1, 1}, 1, {-1}},
    {"-1 columns are dropped", {-1, -1}, {1, 1}, 1, {-1}},
    {"equal first level falls through", {0, 1}, {1, 1}, -1, {0, 1}},
    {"descending second level negated", {0, 1}, {1, -1}, 1, {0, 1}},
    {"descending first level, equal: second ascending", {0, 1}, {-1, 1}, -1, {0, 1}},
    {"first level decides", {1, 0}, {-1, 1}, 1, {1}},
    {"both equal: tie-break undirected", {0, 2}, {-1, -1}, 1, {0, 2, -1}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TTableAffLignesEssai LBinder;
    LBinder.XiT()->Interfaceur()->SetSensTri(C.Sens);
    LBinder.DefinirColonnesTri(C.Colonnes, false);
    // Drops whatever was compared during the setup, so that the log holds the next comparison
    // alone.
    LBinder.Colonnes.clear();
    EXPECT_EQ(LBinder.ComparerContenus(A, B), C.Attendu);
    // Must come before the check through XiT, whose comparison adds its own columns to the same
    // log.
    EXPECT_EQ(LBinder.Colonnes, C.Comparees);
    EXPECT_EQ(LBinder.XiT()->ComparerContenus(&A, &B), C.Attendu) << "the display table asks the typed comparison";
  }
}

// The display order follows the sort columns once they are set and the table re-sorted.
TEST(TTableAffTypeTest, LesColonnesDeTriRecalculentEtRetrient)
{
  TTableAffLignesEssai LBinder;
  // CalculerValeurTri adds 1000000 to the amount: 30, -5 and 12 become 1000030, 999995 and
  // 1000012, hence the order B, C, A.
  uint32_t A = LBinder.Ligne("a", 30);
  uint32_t B = LBinder.Ligne("b", -5);
  uint32_t C = LBinder.Ligne("c", 12);
  LBinder.Rafraichir();
  LBinder.DefinirColonnesTri(std::vector<int32_t>{1, -1}, true);
  // The -1 is not kept as a sort column.
  EXPECT_EQ(LBinder.ColonnesTri(), std::vector<int32_t>{1});
  EXPECT_EQ(LBinder.Contenu(B).CleMontant, 999995u) << "the sort value was recomputed and stored";
  ASSERT_EQ(LBinder.XiT()->GetNombreLignes(), 3);
  EXPECT_EQ((std::vector<uint32_t>{LBinder.NumeroDeLigne(0), LBinder.NumeroDeLigne(1), LBinder.NumeroDeLigne(2)}),
            (std::vector<uint32_t>{B, C, A}));
  EXPECT_EQ(LBinder.LigneDeNumero(A), 2);
  EXPECT_EQ(LBinder.LigneDeNumero(999), -1);

  // An edit holds the order: the refresh waits for its end.
  LBinder.FEditionEnCours = true;
  TypeLigneAffEssai L = LBinder.Contenu(A);
  L.Montant = -100;
  ASSERT_TRUE(LBinder.XiT()->Modifier(A, L));
  LBinder.DefinirColonnesTri(std::vector<int32_t>{1}, true);
  LBinder.Rafraichir();
  EXPECT_EQ(LBinder.NumeroDeLigne(2), A);
  LBinder.FEditionEnCours = false;
  LBinder.Rafraichir();
  EXPECT_EQ(LBinder.NumeroDeLigne(0), A);
}

TEST(TTableAffTypeTest, LireEtRecalculerRendLeDefautSansColonneOuSansArticle)
{
  TTableAffLignesEssai LBinder;
  LBinder.FContenuDefaut.Nom = "defaut";
  uint32_t A = LBinder.Ligne("a", 4);
  TypeLigneAffEssai L;
  // Article A exists, but with no column to recalculate the record receives FContenuDefaut instead
  // of A's contents.
  LBinder.LireEtRecalculer(L, A, {});
  EXPECT_EQ(L.Nom, "defaut");
  LBinder.LireEtRecalculer(L, 999, std::vector<int32_t>{1});
  EXPECT_EQ(L.Nom, "defaut");
  // Column 0 has no computed value; column 1 turns the amount 4 into 1000004. That change is what
  // causes the record to be stored again.
  LBinder.LireEtRecalculer(L, A, std::vector<int32_t>{0, 1});
  EXPECT_EQ(L.Nom, "a");
  EXPECT_EQ(L.CleMontant, 1000004u);
  EXPECT_EQ(LBinder.Contenu(A).CleMontant, 1000004u) << "a changed record is written back";

  TypeLigneAffEssai M = LBinder.Contenu(A);
  M.Montant = 5;
  // The result tells whether a value changed. The amount 5 needs 1000005 where M still holds
  // 1000004, so the first call returns true; the second finds M up to date, whichever position
  // holds column 1. M is a copy, so the stored article is not touched here.
  EXPECT_TRUE(LBinder.RecalculerValeursTriColonnes(-1, 1, M));
  EXPECT_FALSE(LBinder.RecalculerValeursTriColonnes(1, -1, M));
  LBinder.Recalculs = 0;
  // -1 stands for no column: CalculerValeurTri is not even called.
  EXPECT_FALSE(LBinder.RecalculerValeursTriColonnes(-1, -1, M));
  EXPECT_EQ(LBinder.Recalculs, 0);
}

// Rows under a collapsed parent have no line: the lines of several articles skip them.
TEST(TTableAffTypeTest, LesLignesDesNumerosSautentLesLignesCachees)
{
  // CreerArbre returns an object made with new, which the caller owns.
  std::unique_ptr<TTableAffLignesEssai> LBinder(TTableAffLignesEssai::CreerArbre());
  uint32_t P = LBinder->Ligne("p");
  uint32_t F1 = LBinder->Ligne("f1", 0, P);
  uint32_t Q = LBinder->Ligne("q", 0, 0, true);
  uint32_t F2 = LBinder->Ligne("f2", 0, Q);
  LBinder->Rafraichir();
  EXPECT_TRUE(LBinder->EstHierarchique());
  // "p" is collapsed and hides "f1", while "q" is expanded and shows "f2": four articles, three
  // lines.
  ASSERT_EQ(LBinder->XiT()->GetNombreLignes(), 3);
  TypeLignesSelec LLignes = LBinder->LignesDeNumeros(std::vector<uint32_t>{F2, F1, P, Q});
  // Lines are expected in the order of the request, F2, P, Q, with the hidden F1 left out and not
  // given as -1.
  std::vector<int32_t> LAttendu{LBinder->LigneDeNumero(F2), LBinder->LigneDeNumero(P), LBinder->LigneDeNumero(Q)};
  EXPECT_EQ(std::vector<int32_t>(LLignes.begin(), LLignes.end()), LAttendu);
  EXPECT_EQ(LBinder->LigneDeNumero(F1), -1);
  TypeEnsemble<uint32_t> LNumeros = LBinder->NumerosDeLignes(std::vector<int32_t>{0, 1, 2, 7});
  EXPECT_EQ(std::vector<uint32_t>(LNumeros.begin(), LNumeros.end()), (std::vector<uint32_t>{P, Q, F2}));

  EXPECT_FALSE(LBinder->EstDeploye(P));
  EXPECT_TRUE(LBinder->EstDeploye(Q));
  EXPECT_FALSE(LBinder->EstDeploye(999));
  EXPECT_EQ(LBinder->NumeroParent(LBinder->Contenu(F2)), Q);
  EXPECT_EQ(Vecteur(LBinder->GetListeFils(Q, true)), std::vector<uint32_t>{F2});
}

// An expandable row is a cumul row with its check spread, at level 1 of 2.
TEST(TTableAffTypeTest, UneLigneDeployableEstUnCumul)
{
  std::unique_ptr<TTableAffLignesEssai> LBinder(TTableAffLignesEssai::CreerArbre());
  // Ligne sets both the expanded and the expandable field from its fourth argument, so this row is
  // a cumul row from the start.
  uint32_t P = LBinder->Ligne("p", 0, 0, true);
  uint32_t F = LBinder->Ligne("f", 0, P);
  LBinder->Rafraichir();
  TypeOptionsAffichageCumul LOptions;
  LOptions.Initialiser();
  LBinder->GetOptionsCumul(P, LBinder->Contenu(P), LOptions);
  EXPECT_TRUE(LOptions.FEstUnCumul);
  EXPECT_TRUE(LOptions.FEstDeploye);
  EXPECT_TRUE(LOptions.FPropagerCoche);
  EXPECT_TRUE(LOptions.FEstCheckCumul);
  EXPECT_EQ(LOptions.FGenreCumul, dcLigne);
  EXPECT_EQ(LOptions.FNiveau, 1);
  EXPECT_EQ(LOptions.FNiveauMax, 2);

  TypeInfoCumul LInfo;
  EXPECT_TRUE(LBinder->GetInfoCumul(P, LInfo));
  EXPECT_TRUE(LInfo.OptionsCumul.Contient(ocDeployable));
  // GetInfoCumul returns true for a cumul row that cannot be selected; being selectable is a
  // separate option, which depends on the filter.
  EXPECT_FALSE(LInfo.OptionsCumul.Contient(ocSelectionnable)) << "no filter accepts it";
  EXPECT_FALSE(LBinder->GetInfoCumul(999, LInfo));

  // Expandability is the display table's own rule, its expandable field.
  LOptions.Initialiser();
  LBinder->GetOptionsCumul(F, LBinder->Contenu(F), LOptions);
  EXPECT_FALSE(LOptions.FEstUnCumul);
  EXPECT_FALSE(LBinder->GetInfoCumul(F, LInfo));
  // Being a cumul row follows the record's expandable field, whereas ocDeployable also needs
  // children: F becomes the first without gaining the second.
  LBinder->RendreDeployable(F);
  EXPECT_TRUE(LBinder->GetInfoCumul(F, LInfo));
  EXPECT_FALSE(LInfo.OptionsCumul.Contient(ocDeployable)) << "a row without children does not expand";
}

TEST(TTableAffTypeTest, LeFiltreDitCeQuiSeCoche)
{
  TTableAffLignesEssai LSansFiltre;
  uint32_t A = LSansFiltre.Ligne("a");
  // Without a filter no row is accepted, yet none is listed as refused. The two answers are
  // therefore not opposites, and the refused numbers carry meaning only when a filter is set.
  EXPECT_FALSE(LSansFiltre.EstAccepteParFiltre(LSansFiltre.Contenu(A)));
  EXPECT_EQ(LSansFiltre.NumerosRefusesParFiltre().Count(), 0);

  TTableAffLignesEssai LFiltre({"Identifiant"}, [](const TypeLigneAffEssai& L) { return L.Montant > 0; });
  uint32_t B = LFiltre.Ligne("b", 1);
  uint32_t C = LFiltre.Ligne("c", -1);
  EXPECT_TRUE(LFiltre.EstAccepteParFiltre(LFiltre.Contenu(B)));
  EXPECT_FALSE(LFiltre.EstAccepteParFiltre(LFiltre.Contenu(C)));
  TypeEnsemble<uint32_t> LRefuses = LFiltre.NumerosRefusesParFiltre();
  EXPECT_EQ(std::vector<uint32_t>(LRefuses.begin(), LRefuses.end()), std::vector<uint32_t>{C});
}

TEST(TTableAffTypeTest, LaTableTypeeLitEtLeveSurUnArticleAbsent)
{
  TTableAffLignesEssai LBinder;
  uint32_t A = LBinder.Ligne("a", 2);
  EXPECT_EQ(LBinder.XiT()->LireOuErreur(A).Nom, "a");
  EXPECT_THROW((void)LBinder.XiT()->LireOuErreur(999), EExceptionArticleInexistant);
  // Two ways to handle an absent article: LireOuErreur throws, while TrouverArticle returns false.
  // On success the latter sets the pointer to the article's contents.
  TypeLigneAffEssai* LPointeur = nullptr;
  EXPECT_TRUE(LBinder.XiT()->TrouverArticle(A, LPointeur));
  EXPECT_EQ(LPointeur->Montant, 2);
  EXPECT_FALSE(LBinder.XiT()->TrouverArticle(999, LPointeur));
  TypeLigneAffEssai L;
  L.Nom = "x";
  LBinder.XiT()->InitialiserContenu(L);
  EXPECT_TRUE(L.Nom.empty());
  EXPECT_EQ(LBinder.XiT()->GetTableAff(), &LBinder);
  EXPECT_FALSE(LBinder.XiT()->Videe);
  LBinder.XiT()->Vider();
  EXPECT_TRUE(LBinder.XiT()->Videe);
}

// The display table's untyped questions reach the typed operations through the record.
class TTableAffRelaisEssai : public TTableAffLignesEssai
{
public:
  // Refuses a single name, so that the answer of LigneFiltree shows whether this override was
  // reached with the right record.
  bool EstContenuSelectionnable(const TypeLigneAffEssai& A) override { return A.Nom != "cache"; }
  void SurArticleContenu(uint32_t ANumero) override { Articles.push_back(ANumero); }
  std::vector<uint32_t> Articles;
};

TEST(TTableAffTypeTest, LesQuestionsDeLaTableVontAuxOperationsTypees)
{
  TTableAffRelaisEssai LBinder;
  // Both rows share the identifier 5 and thus the key, which is why GetListeArticles returns A as
  // well when it is given the record of B.
  uint32_t A = LBinder.Ligne("a", 0, 0, true, 5);
  uint32_t B = LBinder.Ligne("cache", 0, 0, false, 5);
  TXiTableAffListeSelec_* LXi = LBinder.XiT();
  const void* LA = LBinder.XiT()->GetArticle(A, cModeArticleAucun);
  const void* LB = LBinder.XiT()->GetArticle(B, cModeArticleAucun);
  EXPECT_TRUE(LXi->LigneFiltree(LA));
  EXPECT_FALSE(LXi->LigneFiltree(LB));
  LXi->SurDeploiement(A, LA, true);
  EXPECT_EQ(LBinder.Articles, std::vector<uint32_t>{A});
  EXPECT_EQ(Vecteur(LBinder.GetListeArticles(LB)), (std::vector<uint32_t>{A, B}));
  EXPECT_FALSE(LBinder.EstCumulSelectionnable(LA)) << "no filter";
  EXPECT_TRUE(LBinder.EstLigneVisible(B)) << "without a visible field the table is bound to no list";
  // The record of A does have Deployable set, but this binder was built with an empty name for
  // that field, so the table does not look at it.
  EXPECT_FALSE(LXi->EstDeployable(A, LA)) << "no expandable field bound";
  TypeInfoCumul LInfo;
  // A value other than the default, to prove that CalculerInfoCumul resets the structure even for
  // a row that is not a cumul row.
  LInfo.FLevel = 7;
  LXi->CalculerInfoCumul(LInfo, A, LA);
  EXPECT_EQ(LInfo.FLevel, TypeInfoCumul{}.FLevel) << "not a cumul row: empty figures";
}
}  // namespace
