/*
 * Checks fields that a table computes for itself: a position taken from a sort by name, the same
 * position with children placed under their parents, and a Boolean worked out by a callback.
 * TArbre holds the table and a hook that counts modifications; the tests fill it, call MettreAJour
 * and read the stored fields back. A second MettreAJour on an unchanged table must write nothing,
 * and parent links that loop must not keep it running.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Xi/Xi.h"

struct TypeNoeudTest
{
  std::string Nom;
  uint32_t Rang = 0;
  uint32_t Parent = 0;
  bool Ouvert = false;
  bool Visible = false;
};
// The tests ask for fields by text ("Rang", "Parent", "Visible"), so a field renamed here must be
// renamed in those strings too.
VN_RECORD(TypeNoeudTest, VN_CHAMP(Nom), VN_CHAMP(Rang), VN_CHAMP(Parent), VN_CHAMP(Ouvert), VN_CHAMP(Visible));

namespace
{
using TXiNoeuds = TXi<TypeNoeudTest>;

// Counts the modifications that reach the table.
class THookCompteur : public THookXi
{
public:
  using THookXi::THookXi;
  int Modifications = 0;
  void ApresModification(uint32_t) override { ++Modifications; }
  // The transaction calls keep no state, so a cancelled transaction would leave its modifications
  // in the count.
  THookXi* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(THookXi*) override {}
  void ValidationTransaction(THookXi*) override {}
};

struct TArbre
{
  TXiNoeuds* Xi = Creer<TXiNoeuds>();
  // Keeps a counted reference to the table for the life of the test. It must stay declared after
  // Xi, since members are initialised in declaration order and this one reads Xi.
  IPtr<IAvecConteneur> Garde{Xi};
  THookCompteur* Compteur = nullptr;

  TArbre()
  {
    Compteur = Creer<THookCompteur>(Xi);
    Xi->AjouterHook(Compteur);
  }
  uint32_t Ajouter(std::string ANom, uint32_t AParent = 0, bool AOuvert = true)
  {
    // Rang starts at 0 and Visible at false, so a computed field that should hold these values
    // needs no write.
    return Xi->AjouterArticle(TypeNoeudTest{std::move(ANom), 0, AParent, AOuvert, false});
  }
  void Parent(uint32_t ANumero, uint32_t AParent)
  {
    // Works on a copy and hands it to ModifierArticle, so the hooks see the change; Compteur goes
    // up as well.
    TypeNoeudTest n = *Xi->GetArticle(ANumero, cModeArticleException);
    n.Parent = AParent;
    (void)Xi->ModifierArticle(ANumero, n);
  }
  // The names in the order of their positions.
  std::string Ordre() const
  {
    std::vector<std::pair<uint32_t, std::string>> LRangs;
    for (auto it = Xi->Iterateur(); it.Suivant();)
      LRangs.emplace_back(it.Courant->Rang, it.Courant->Nom);
    // Equal positions fall back to the name, so the text alone can't show which of two articles
    // with the same name came first.
    std::sort(LRangs.begin(), LRangs.end());
    std::string LTexte;
    for (auto& [r, n] : LRangs)
      LTexte += (LTexte.empty() ? "" : " ") + n;
    return LTexte;
  }
  std::string Visibles() const
  {
    std::string LTexte;
    for (auto it = Xi->Iterateur(); it.Suivant();)
      if (it.Courant->Visible)
        LTexte += (LTexte.empty() ? "" : " ") + it.Courant->Nom;
    return LTexte;
  }
};

// Plain character order: "0" comes before "a", and "a1" before "a1x" before "a2".
int32_t ParNom(const TypeNoeudTest& A, const TypeNoeudTest& B, int32_t) { return A.Nom < B.Nom ? -1 : A.Nom > B.Nom ? 1 : 0; }

// A row is shown when it is a root, or when its parent is shown and open.
struct TVisibilite
{
  TXiNoeuds* Xi;
  bool Calculer(uint32_t, const void* AContenu)
  {
    auto* n = static_cast<const TypeNoeudTest*>(AContenu);
    // A parent number with no article counts as no parent; the test comes first so that GetArticle
    // is asked only for an article that exists.
    if (n->Parent == 0 || !Xi->ArticleExiste(n->Parent))
      return true;
    const TypeNoeudTest* p = Xi->GetArticle(n->Parent, cModeArticleException);
    // Reads the parent's stored Visible, so the result is right only if the parent was computed
    // before its children.
    return p->Visible && p->Ouvert;
  }
};
}  // namespace

TEST(TChampTri, PositionsDansLOrdre)
{
  TArbre LArbre;
  LArbre.Ajouter("c");
  LArbre.Ajouter("a");
  LArbre.Ajouter("b");
  LArbre.Ajouter("a");
  IPtr<IChampTri> LTri = LArbre.Xi->CreerChampTri("Rang", TXiNoeuds::TComparaisonTypee(&ParNom));
  LTri->MettreAJour();
  EXPECT_EQ(LArbre.Ordre(), "a a b c");
  // Equal keys: ascending numbers.
  EXPECT_EQ(LArbre.Xi->GetArticle(2, cModeArticleException)->Rang, 1u);
  EXPECT_EQ(LArbre.Xi->GetArticle(4, cModeArticleException)->Rang, 2u);
  int LEcrits = LArbre.Compteur->Modifications;
  LTri->MettreAJour();
  // Every position is already right, so the second update writes nothing.
  EXPECT_EQ(LArbre.Compteur->Modifications, LEcrits);
  // A change of the table is seen at the next update.
  (void)LArbre.Xi->SupprimerArticle(2);
  LArbre.Ajouter("0");
  LTri->MettreAJour();
  EXPECT_EQ(LArbre.Ordre(), "0 a b c");
  EXPECT_THROW(LArbre.Xi->CreerChampTri("Absent", TXiNoeuds::TComparaisonTypee(&ParNom)), EArgumentException);
}

TEST(TChampTri, UnSeulArticleNEstPasEcrit)
{
  TArbre LArbre;
  LArbre.Ajouter("seul");
  LArbre.Xi->CreerChampTri("Rang", TXiNoeuds::TComparaisonTypee(&ParNom))->MettreAJour();
  EXPECT_EQ(LArbre.Compteur->Modifications, 0);
  // The only article keeps its initial 0, where the first of several gets 1.
  EXPECT_EQ(LArbre.Xi->GetArticle(1, cModeArticleException)->Rang, 0u);
}

TEST(TChampTriAvecParente, OrdreDArbre)
{
  // Parents numbered after their children, so that the numbers give no help.
  TArbre LArbre;
  uint32_t b1 = LArbre.Ajouter("b1");
  uint32_t a2 = LArbre.Ajouter("a2");
  uint32_t a1 = LArbre.Ajouter("a1");
  uint32_t a = LArbre.Ajouter("a");
  uint32_t b = LArbre.Ajouter("b");
  uint32_t a1x = LArbre.Ajouter("a1x", a1);
  LArbre.Parent(b1, b);
  LArbre.Parent(a2, a);
  LArbre.Parent(a1, a);
  IPtr<IChampTri> LTri = LArbre.Xi->CreerChampTriAvecParente("Rang", "Parent", TXiNoeuds::TComparaisonTypee(&ParNom));
  LTri->MettreAJour();
  EXPECT_EQ(LArbre.Ordre(), "a a1 a1x a2 b b1");
  (void)a1x;
  // A cycle (a -> b1 -> b -> a) and a self-parent: no endless walk, the cycle's members are
  // taken as roots and what hangs below them stays below.
  LArbre.Parent(a, b1);
  LArbre.Parent(b, a);
  uint32_t s = LArbre.Ajouter("s");
  LArbre.Parent(s, s);
  LTri->MettreAJour();
  // The roots are now a, b, b1 and s; a1 and a2 still follow a, and a1x follows a1.
  EXPECT_EQ(LArbre.Ordre(), "a a1 a1x a2 b b1 s");
  // A parent that does not exist: a root.
  LArbre.Parent(a2, 999);
  LTri->MettreAJour();
  // The text stays the same although a2 is now a root: by name it falls between a, with all below
  // it, and b.
  EXPECT_EQ(LArbre.Ordre(), "a a1 a1x a2 b b1 s");
}

TEST(TCalculChampBool, SeulsLesChangementsSontEcrits)
{
  TArbre LArbre;
  LArbre.Ajouter("long nom");
  LArbre.Ajouter("court");
  // "long nom" has 8 characters and becomes true; "court" has exactly 5, stays false and isn't
  // written. Hence one modification.
  IPtr<IMajChampBool> LCalcul =
    CreerCalculChampBool(LArbre.Xi, ChampDeTable(LArbre.Xi, "Visible"),
                         TCalculChampBool_([](uint32_t, const void* c) { return static_cast<const TypeNoeudTest*>(c)->Nom.size() > 5; }));
  LCalcul->MettreAJour();
  EXPECT_EQ(LArbre.Visibles(), "long nom");
  EXPECT_EQ(LArbre.Compteur->Modifications, 1);
  LCalcul->MettreAJour();
  EXPECT_EQ(LArbre.Compteur->Modifications, 1);
}

TEST(TCalculChampBoolAvecParente, AncetresDAbord)
{
  // Children numbered before their parents; one closed branch.
  TArbre LArbre;
  uint32_t LFeuille = LArbre.Ajouter("feuille");
  uint32_t LFermeEnfant = LArbre.Ajouter("sous-ferme");
  uint32_t LMilieu = LArbre.Ajouter("milieu");
  uint32_t LFerme = LArbre.Ajouter("ferme", 0, false);
  uint32_t LRacine = LArbre.Ajouter("racine");
  LArbre.Parent(LFeuille, LMilieu);
  LArbre.Parent(LMilieu, LRacine);
  LArbre.Parent(LFermeEnfant, LFerme);
  // The callback keeps this object's address, so it must outlive LCalcul; being declared first, it
  // is destroyed last.
  TVisibilite LVisibilite{LArbre.Xi};
  IPtr<IMajChampBool> LCalcul =
    CreerCalculChampBoolAvecParente(LArbre.Xi, ChampDeTable(LArbre.Xi, "Visible"), ChampDeTable(LArbre.Xi, "Parent"),
                                    TCalculChampBool_(&LVisibilite, &TVisibilite::Calculer));
  LCalcul->MettreAJour();
  // By ascending number, feuille would be computed while milieu is still hidden, and would stay
  // hidden itself. From the root down, racine shows milieu, which shows feuille. The closed ferme
  // is a root and shown, but sous-ferme below it is not.
  EXPECT_EQ(LArbre.Visibles(), "feuille milieu ferme racine");
  // A cycle ends too.
  LArbre.Parent(LRacine, LFeuille);
  // racine, feuille and milieu now form a loop; the test asks only that the call returns.
  LCalcul->MettreAJour();
}
