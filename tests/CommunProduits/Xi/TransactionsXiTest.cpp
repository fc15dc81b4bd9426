#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/CommunProduits/Xi/FixturesXi.h"

namespace
{
// A table with a unique index on the name and a non-unique one on the group.
class TXiIndexee : public TXiStationsTest
{
public:
  TXiIndexee() : FParNom(CreerIndex(true, {"Nom"}, "")), FParGroupe(CreerIndex(false, {"Groupe"}, "")) {}
  TIndexComparaison<TypeStationTest>* FParNom;
  TIndexComparaison<TypeStationTest>* FParGroupe;
};

struct TTableIndexee
{
  TXiIndexee* Xi = Creer<TXiIndexee>();
  IPtr<IAvecConteneur> Garde{Xi};
  TXiIndexee* operator->() const { return Xi; }
};

// Everything a rollback must bring back: numbers, contents, the next number, both orders.
struct TEtat
{
  std::vector<uint32_t> Numeros;
  std::vector<std::string> Contenus;
  uint32_t Libre = 0;
  std::vector<uint32_t> ParNom;
  std::vector<uint32_t> ParGroupe;
  bool operator==(const TEtat&) const = default;
};

TEtat EtatDe(const TTableIndexee& AXi)
{
  TEtat LEtat;
  LEtat.Numeros = AXi->ListeNumeros().EnVecteur();
  for (uint32_t n : LEtat.Numeros) {
    TypeStationTest s;
    (void)AXi->LireArticle(n, s);
    LEtat.Contenus.push_back(s.Nom + "/" + std::to_string(s.Poste) + "/" + std::to_string(s.Groupe));
  }
  LEtat.Libre = AXi->NumeroLibre();
  LEtat.ParNom = AXi->FParNom->ListeNumeros().EnVecteur();
  LEtat.ParGroupe = AXi->FParGroupe->ListeNumeros().EnVecteur();
  AXi->FParNom->VerifierTri();
  AXi->FParGroupe->VerifierTri();
  return LEtat;
}

// Ten articles, numbers 3 and 7 freed, so that the free set takes part.
TTableIndexee TableDeDepart()
{
  TTableIndexee LXi;
  for (int i = 1; i <= 10; ++i)
    LXi->AjouterArticle(Station("s" + std::to_string(i), static_cast<uint32_t>(i), false, i % 3));
  (void)LXi->SupprimerArticles(std::vector<uint32_t>{3, 7});
  return LXi;
}

TypeStationTest Lu(TXiIndexee* AXi, uint32_t ANumero)
{
  TypeStationTest s;
  (void)AXi->LireArticle(ANumero, s);
  return s;
}
}  // namespace

TEST(TransactionsXi, AnnulerRestaureTablesEtIndex)
{
  using TChangement = std::function<void(TXiIndexee*)>;
  struct TCas
  {
    const char* Nom;
    TChangement Changer;
  };
  const TCas LCas[] = {
    {"ajouts",
     [](TXiIndexee* x) {
       for (int i = 0; i < 3; ++i)
         x->AjouterArticle(Station("n" + std::to_string(i), 0, false, 1));
     }},
    {"modifications",
     [](TXiIndexee* x) {
       (void)x->ModifierArticle(1, Station("z", 9, false, 2));
       (void)x->ModifierArticle(1, Station("y", 8, false, 0));
       (void)x->ModifierArticle(4, Station("a", 1, false, 2));
     }},
    {"suppressions",
     [](TXiIndexee* x) {
       (void)x->SupprimerArticles(std::vector<uint32_t>{10, 5, 1});
     }},
    {"vidage", [](TXiIndexee* x) { x->Vider(); }},
    {"melange",
     [](TXiIndexee* x) {
       uint32_t n = x->AjouterArticle(Station("neuf", 1, false, 1));
       (void)x->ModifierArticle(n, Station("neuf2", 1, false, 2));
       (void)x->ModifierArticle(2, Station("deux", 2, false, 2));
       (void)x->SupprimerArticle(2);
       (void)x->SupprimerArticle(n);
       x->AjouterArticle(Station("autre", 1, false, 0));
       x->Vider();
       x->AjouterArticle(Station("apres", 1, false, 0));
       (void)x->SupprimerArticle(x->AjouterArticle(Station("passe", 1, false, 0)));
     }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TTableIndexee LXi = TableDeDepart();
    TEtat LAvant = EtatDe(LXi);
    int32_t LAlloues = LXi->ArticlesAlloues();
    LXi->DebuterTransaction();
    c.Changer(LXi.Xi);
    EXPECT_NE(EtatDe(LXi), LAvant);
    LXi->Annuler();
    EXPECT_EQ(EtatDe(LXi), LAvant);
    EXPECT_FALSE(LXi->EnTransaction());
    // Every article made in the level went back; no backup is left.
    EXPECT_EQ(LXi->ArticlesAlloues(), LAlloues);
    EXPECT_EQ(LXi->BackupsAlloues(), 0);
    // The unique index again refuses the names that came back.
    EXPECT_EQ(LXi->AjouterArticle(Station("s1")), 0u);
    EXPECT_EQ(LXi->HookRefus(), LXi->FParNom);
    EXPECT_EQ(LXi->AjouterArticle(Station("s11")), 3u);
  }
}

TEST(TransactionsXi, ValiderGardeEtLibere)
{
  TTableIndexee LXi = TableDeDepart();
  LXi->DebuterTransaction();
  uint32_t n = LXi->AjouterArticle(Station("neuf", 1, false, 1));
  (void)LXi->ModifierArticle(1, Station("un", 1, false, 2));
  (void)LXi->SupprimerArticle(2);
  TEtat LApres = EtatDe(LXi);
  LXi->Valider();
  EXPECT_EQ(EtatDe(LXi), LApres);
  EXPECT_FALSE(LXi->EnTransaction());
  EXPECT_EQ(LXi->BackupsAlloues(), 0);
  // The deleted article is recycled only once the outermost level is kept.
  EXPECT_EQ(LXi->ArticlesAlloues(), LXi->NombreArticles());
  EXPECT_EQ(LXi->ArticleParNumero(n, cModeArticleAucun)->FEstampille, -2);
  EXPECT_EQ(LXi->ArticleParNumero(1, cModeArticleAucun)->FEstampille, 0);
}

TEST(TransactionsXi, NiveauxImbriques)
{
  // Two levels opened before the first change: it is absorbed into the outer one.
  {
    TTableIndexee LXi = TableDeDepart();
    LXi->DebuterTransaction();
    LXi->DebuterTransaction();
    (void)LXi->ModifierArticle(1, Station("m1"));
    LXi->Valider();
    EXPECT_TRUE(LXi->EnTransaction());
    (void)LXi->ModifierArticle(2, Station("m2"));
    LXi->Annuler();
    EXPECT_EQ(Lu(LXi.Xi, 1).Nom, "s1");
    EXPECT_EQ(Lu(LXi.Xi, 2).Nom, "s2");
    EXPECT_FALSE(LXi->EnTransaction());
  }
  // An inner level undone keeps the outer level's change.
  {
    TTableIndexee LXi = TableDeDepart();
    LXi->DebuterTransaction();
    (void)LXi->ModifierArticle(1, Station("premier"));
    LXi->DebuterTransaction();
    (void)LXi->ModifierArticle(1, Station("second"));
    LXi->AjouterArticle(Station("interne"));
    LXi->Annuler();
    EXPECT_EQ(Lu(LXi.Xi, 1).Nom, "premier");
    EXPECT_EQ(LXi->FParNom->NumeroCorrespondant(Station("interne"), 0), 0u);
    LXi->Valider();
    EXPECT_EQ(Lu(LXi.Xi, 1).Nom, "premier");
    EXPECT_FALSE(LXi->EnTransaction());
    EXPECT_EQ(LXi->BackupsAlloues(), 0);
  }
  // An inner level kept, then the outer one undone: everything goes.
  {
    TTableIndexee LXi = TableDeDepart();
    TEtat LAvant = EtatDe(LXi);
    int32_t LAlloues = LXi->ArticlesAlloues();
    LXi->DebuterTransaction();
    (void)LXi->SupprimerArticle(4);
    LXi->DebuterTransaction();
    uint32_t n = LXi->AjouterArticle(Station("interne", 0, false, 2));
    (void)LXi->ModifierArticle(5, Station("cinq", 5, false, 1));
    (void)LXi->SupprimerArticle(6);
    LXi->Vider();
    LXi->AjouterArticle(Station("apres vidage"));
    LXi->Valider();
    EXPECT_EQ(LXi->NombreArticles(), 1);
    EXPECT_FALSE(LXi->ArticleExiste(n + 1));
    LXi->Annuler();
    EXPECT_EQ(EtatDe(LXi), LAvant);
    EXPECT_EQ(LXi->ArticlesAlloues(), LAlloues);
    EXPECT_EQ(LXi->BackupsAlloues(), 0);
  }
  // Levels kept one inside the other: the changes stay and the memory goes back.
  {
    TTableIndexee LXi = TableDeDepart();
    LXi->DebuterTransaction();
    uint32_t n = LXi->AjouterArticle(Station("dehors"));
    LXi->DebuterTransaction();
    (void)LXi->ModifierArticle(n, Station("dedans"));
    (void)LXi->ModifierArticle(1, Station("un"));
    (void)LXi->SupprimerArticle(n);
    LXi->Valider();
    LXi->Valider();
    EXPECT_FALSE(LXi->ArticleExiste(n));
    EXPECT_EQ(Lu(LXi.Xi, 1).Nom, "un");
    EXPECT_EQ(LXi->ArticlesAlloues(), LXi->NombreArticles());
    EXPECT_EQ(LXi->BackupsAlloues(), 0);
  }
}

TEST(TransactionsXi, NiveauxSansChangement)
{
  TTableIndexee LXi = TableDeDepart();
  int32_t LAlloues = LXi->ArticlesAlloues();
  LXi->DebuterTransaction();
  LXi->DebuterTransaction();
  EXPECT_TRUE(LXi->EnTransaction());
  LXi->Valider();
  LXi->Valider();
  EXPECT_EQ(LXi->TransactionCourante(), nullptr);
  EXPECT_FALSE(LXi->EnTransaction());
  EXPECT_EQ(LXi->ArticlesAlloues(), LAlloues);
  // A refused change opens nothing either.
  LXi->DebuterTransaction();
  EXPECT_EQ(LXi->AjouterArticle(Station("s1")), 0u);
  EXPECT_EQ(LXi->TransactionCourante(), nullptr);
  LXi->Annuler();
}

TEST(TransactionsXi, SansNiveauOuvert)
{
  TTableIndexee LXi = TableDeDepart();
  EXPECT_THROW(LXi->Valider(), EInvalidOperation);
  EXPECT_THROW(LXi->Annuler(), EInvalidOperation);
  LXi->DebuterTransaction();
  (void)LXi->ModifierArticle(1, Station("m"));
  LXi->Valider();
  EXPECT_THROW(LXi->Valider(), EInvalidOperation);
  EXPECT_EQ(Lu(LXi.Xi, 1).Nom, "m");
}

TEST(TransactionsXi, DestructionAnnule)
{
  // The hook sees the rollback before the table frees it.
  struct THookAnnulation : THookXi
  {
    using THookXi::THookXi;
    int* Annulations;
    THookXi* DebutTransaction() override { return nullptr; }
    void AnnulationTransaction(THookXi*) override { ++*Annulations; }
    void ValidationTransaction(THookXi*) override {}
  };
  int LAnnulations = 0;
  {
    TTableIndexee LXi = TableDeDepart();
    auto* LHook = Creer<THookAnnulation>(LXi.Xi);
    LHook->Annulations = &LAnnulations;
    LXi->AjouterHook(LHook);
    LXi->DebuterTransaction();
    LXi->AjouterArticle(Station("a"));
    LXi->DebuterTransaction();
    (void)LXi->ModifierArticle(1, Station("b"));
    LXi->DebuterTransaction();
  }
  EXPECT_EQ(LAnnulations, 2);
}

TEST(TransactionsXi, SequencesAleatoiresContreEtatsSauves)
{
  // Random changes and levels: each Annuler must give back the state saved when its level was
  // opened, whatever was kept or undone inside it.
  for (uint32_t LGraine = 1; LGraine <= 60; ++LGraine) {
    SCOPED_TRACE(LGraine);
    std::mt19937 LAlea(LGraine);
    auto Tirer = [&](uint32_t n) { return static_cast<uint32_t>(LAlea() % n); };
    TTableIndexee LXi = TableDeDepart();
    std::vector<TEtat> LOuverts;
    for (int i = 0; i < 300; ++i) {
      uint32_t LChoix = Tirer(100);
      uint32_t n = Tirer(14) + 1;
      std::string LNom = "n" + std::to_string(Tirer(30));
      if (LChoix < 30)
        LXi->AjouterArticle(Station(LNom, n, false, static_cast<int32_t>(Tirer(4))));
      else if (LChoix < 55)
        (void)LXi->ModifierArticle(n, Station(LNom, n, false, static_cast<int32_t>(Tirer(4))));
      else if (LChoix < 75)
        (void)LXi->SupprimerArticle(n);
      else if (LChoix < 77)
        LXi->Vider();
      else if (LChoix < 87 && LOuverts.size() < 4) {
        LOuverts.push_back(EtatDe(LXi));
        LXi->DebuterTransaction();
      } else if (LChoix < 93 && !LOuverts.empty()) {
        LOuverts.pop_back();
        LXi->Valider();
      } else if (!LOuverts.empty()) {
        LXi->Annuler();
        ASSERT_EQ(EtatDe(LXi), LOuverts.back()) << "step " << i;
        LOuverts.pop_back();
      }
      if (LOuverts.empty()) {
        ASSERT_EQ(LXi->ArticlesAlloues(), LXi->NombreArticles());
        ASSERT_EQ(LXi->BackupsAlloues(), 0);
      }
    }
    while (!LOuverts.empty()) {
      LXi->Annuler();
      ASSERT_EQ(EtatDe(LXi), LOuverts.back());
      LOuverts.pop_back();
    }
  }
}

TEST(TransactionsXi, HookRetireEnCoursDeNiveau)
{
  // A hook removed and freed while a level is open is not called at the level's end (the
  // sanitizer would see the freed hook used).
  for (bool LAnnuler : {true, false}) {
    TTableIndexee LXi = TableDeDepart();
    auto* LRetire = Creer<THookTest>(LXi.Xi);
    LXi->AjouterHook(LRetire);
    LXi->DebuterTransaction();
    (void)LXi->ModifierArticle(1, Station("m"));
    LXi->RetirerHook(LRetire);
    LRetire->Free();
    auto* LAjoute = Creer<THookTest>(LXi.Xi);
    LXi->AjouterHook(LAjoute);
    if (LAnnuler)
      LXi->Annuler();
    else
      LXi->Valider();
    EXPECT_EQ(Lu(LXi.Xi, 1).Nom, LAnnuler ? "s1" : "m");
    EXPECT_FALSE(LXi->EnTransaction());
  }
}
