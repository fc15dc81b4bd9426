#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
struct TypeLigneTriee
{
  int32_t Rang = 0;
  int32_t Valeur = 0;
};
}  // namespace
VN_RECORD(TypeLigneTriee, VN_CHAMP(Rang), VN_CHAMP(Valeur));

namespace
{
using TXiLignesTriees = TXi<TypeLigneTriee>;

// A display table that really sorts: each new direction of the first sort puts its articles in
// the order of their values, and every call is noted with what the list's cursor 1 held then.
class TInterfaceurTriEssai : public TInterfaceurListeEssai
{
  VN_CLASSE(TInterfaceurTriEssai, TInterfaceurListeEssai)
public:
  TInterfaceurTriEssai() : FXi(Creer<TXiLignesTriees>()), FGarde(FXi) { FOrdre = FXi->CreerIndex(true, {"Rang"}, ""); }

  // Articles shown in the order given, with these values; their numbers in that order.
  std::vector<uint32_t> Remplir(std::initializer_list<int32_t> AValeurs)
  {
    std::vector<uint32_t> LNumeros;
    int32_t r = 0;
    for (int32_t v : AValeurs)
      LNumeros.push_back(FXi->AjouterArticle(TypeLigneTriee{++r, v}));
    return LNumeros;
  }
  TIndexComparaison_* GetClassementTri() override { return FOrdre; }
  void SetSensTri(const TypeSensTri& ASens) override
  {
    Journal.push_back("SetSensTri " + std::to_string(ASens[0]) + " " + std::to_string(ASens[1]) + Curseur());
    TInterfaceurListeEssai::SetSensTri(ASens);
    Retrier();
  }
  void SetColonnesTri(const TypeColonnesTri& AColonnes) override
  {
    Journal.push_back("SetColonnesTri " + std::to_string(AColonnes[0]) + " " + std::to_string(AColonnes[1]));
    TInterfaceurListeEssai::SetColonnesTri(AColonnes);
  }
  void Retrier()
  {
    std::vector<std::pair<int32_t, uint32_t>> LValeurs;
    for (int32_t r = 1; r <= FOrdre->Nombre(); ++r) {
      const uint32_t n = FOrdre->NumeroAuRang(r);
      TypeLigneTriee t;
      if (FXi->LireArticle(n, t))
        LValeurs.emplace_back(t.Valeur * SensTri[0], n);
    }
    std::sort(LValeurs.begin(), LValeurs.end());
    // Ranks are unique: every article leaves the shown ranks first.
    for (int32_t LDecalage : {1000, 0}) {
      int32_t r = LDecalage;
      for (const auto& [v, n] : LValeurs) {
        TypeLigneTriee t;
        EXPECT_TRUE(FXi->LireArticle(n, t));
        t.Rang = ++r;
        EXPECT_TRUE(FXi->ModifierArticle(n, t));
      }
    }
  }
  std::string Curseur() const
  {
    TCurseurTri* c = Liste ? Liste->GetCurseurTri(1) : nullptr;
    return c ? " (curseur " + std::to_string(c->GetNumeroColonne()) + " " + std::to_string(c->GetSensTri()) + ")" : "";
  }

  TVnCustomSkinListe* Liste = nullptr;  // weak
  std::vector<std::string> Journal;

private:
  TXiLignesTriees* FXi;
  IPtr<IAvecConteneur> FGarde;
  TIndexComparaison_* FOrdre = nullptr;  // weak: the table keeps it
};

// The screen's sort handler: the sorts it was told of, noted in the table's journal with the
// first selected row at that moment.
class TRecepteurTris : public TObject
{
  VN_CLASSE(TRecepteurTris, TObject)
public:
  void Trier(TObject*, TypeTrisChanges ATris)
  {
    Tris.push_back(ATris);
    Table->Journal.push_back("SurTrierColonnes " + std::to_string(ATris) + " selection " +
                             std::to_string(Table->Liste->LigneSelectionnee(1)));
  }
  std::vector<TypeTrisChanges> Tris;
  TInterfaceurTriEssai* Table = nullptr;  // weak
};

// Three columns over five articles of values 30, 10, 50, 20 and 40, shown in that order.
class TriListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(3, 60, 6);
    Table = Creer<TInterfaceurTriEssai>();
    Table->Liste = L;
    GardeTable = IPtr<IInterfaceurListe>(Table);
    Articles = Table->Remplir({30, 10, 50, 20, 40});
    L->SetInterfaceurListe(GardeTable);
    // The sort menu is shown by name only: no menu loop waits for a choice.
    TPopupMenu::DefinirAfficheur(MenuSansBoucle);
  }
  void TearDown() override
  {
    TPopupMenu::DefinirAfficheur(nullptr);
    SkinListePanneauEssai::TearDown();
  }
  static void MenuSansBoucle(TPopupMenu*, TPoint) {}
  uint32_t ArticleDeLigne(int32_t ALigne)
  {
    uint32_t a = 0;
    (void)Grille()->ArticleDeLigne(ALigne, a, false);
    return a;
  }
  int32_t LigneDeArticle(uint32_t AArticle) { return Table->GetClassementTri()->RangDeNumero(AArticle) + L->FixedRows() - 1; }
  void NoterTris()
  {
    Recepteur.Table = Table;
    L->SurTrierColonnes = TEvenementTrierColonnes(&Recepteur, &TRecepteurTris::Trier);
  }

  TInterfaceurTriEssai* Table = nullptr;  // weak: GardeTable holds it
  IPtr<IInterfaceurListe> GardeTable;
  std::vector<uint32_t> Articles;
  TRecepteurTris Recepteur;
  std::vector<TypeTrisChanges>& Tris = Recepteur.Tris;
};

// ---- The sort menu ---------------------------------------------------------------------------------

TEST_F(TriListe, LeMenuADeuxCurseursOffreQuatreChoixOuDeuxSansDonnees)
{
  L->SetNombreTris(1);
  EXPECT_EQ(L->MenuTri(), nullptr) << "one cursor: a title click sorts at once";
  L->SetNombreTris(2);
  ASSERT_NE(L->MenuTri(), nullptr);
  struct TCas
  {
    const char* Nom;
    bool AvecDonnees;
    std::vector<std::string> Libelles;
    std::vector<intptr_t> Tags;
  };
  const TCas LCas[] = {
    {"lié", true, {"Tri 1 croissant", "Tri 1 décroissant", "Tri 2 croissant", "Tri 2 décroissant"}, {1, -1, 2, -2}},
    {"sans interface", false, {"Tri 1", "Tri 2"}, {1, 2}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    L->SetInterfaceurListe(c.AvecDonnees ? GardeTable : IPtr<IInterfaceurListe>());
    L->ConstruireMenuTri();
    TMenuItem* LRacine = L->MenuTri()->Items();
    ASSERT_EQ(LRacine->Count(), static_cast<int>(c.Libelles.size()));
    for (int i = 0; i < LRacine->Count(); ++i) {
      EXPECT_EQ(LRacine->Items(i)->GetCaption(), c.Libelles[static_cast<size_t>(i)]);
      EXPECT_EQ(LRacine->Items(i)->GetTag(), c.Tags[static_cast<size_t>(i)]);
      EXPECT_EQ(LRacine->Items(i)->GetImageIndex(), i) << "each item has its arrow picture";
    }
  }
  // Each picture is an arrow on a transparent square: up for ascending, down for descending.
  const TCustomImageList* LImages = L->MenuTri()->GetImages();
  ASSERT_NE(LImages, nullptr);
  EXPECT_EQ(LImages->GetWidth(), GetSystemMetricsForDpi(SM_CYMENUCHECK, L->GetCurrentPPI()));
  const TBitmap& LFleche = LImages->Image(0);
  EXPECT_EQ(LFleche.AlphaPixel(0, 0), 0) << "the menu colour is transparent";
  const int32_t s = LImages->GetWidth();
  EXPECT_EQ(LFleche.AlphaPixel(s / 2, s / 2), 255) << "the arrow is opaque";
}

TEST_F(TriListe, UnClicDeTitreADeuxCurseursOuvreLeMenuPourSaColonne)
{
  static TPopupMenu* GOuvert = nullptr;
  static TPoint GPoint;
  TPopupMenu::DefinirAfficheur([](TPopupMenu* AMenu, TPoint AEcran) {
    GOuvert = AMenu;
    GPoint = AEcran;
  });
  L->SetNombreTris(2);
  Grille()->ClicTitreTri("C3", 12, 4);
  TPopupMenu::DefinirAfficheur(MenuSansBoucle);
  EXPECT_EQ(GOuvert, L->MenuTri());
  EXPECT_EQ(L->ColonneMenuTri(), 3);
  EXPECT_EQ(GPoint.X, Grille()->ClientToScreen(TPoint{12, 4}).X);
  EXPECT_EQ(GPoint.Y, Grille()->ClientToScreen(TPoint{12, 4}).Y);
}

TEST_F(TriListe, LeTriCroissant1SurLaColonneDuCurseur2EchangeLesColonnesEtSignaleLesDeuxTris)
{
  L->SetNombreTris(2);
  TCurseurTri* c1 = L->GetCurseurTri(1);
  TCurseurTri* c2 = L->GetCurseurTri(2);
  c1->SetNumeroColonne(1);
  c2->SetNumeroColonne(2);
  ASSERT_EQ(Table->GetColonnesTri(), (TypeColonnesTri{1, 2}));
  NoterTris();
  L->AfficherMenuTri(2, TPoint{0, 0});
  L->MenuTri()->Items()->Items(0)->Click();  // "Tri 1 croissant"
  EXPECT_EQ(c1->GetNumeroColonne(), 2);
  EXPECT_EQ(c2->GetNumeroColonne(), 1);
  EXPECT_TRUE(c2->GetInversionPopup());
  EXPECT_EQ(Tris, (std::vector<TypeTrisChanges>{TriChange1 | TriChange2}));

  // The same choice again changes nothing; the exchange stays reported while the flag holds.
  L->MenuTri()->Items()->Items(0)->Click();
  EXPECT_EQ(Tris.size(), 1u);
  L->MenuTri()->Items()->Items(1)->Click();  // "Tri 1 décroissant"
  EXPECT_EQ(c1->GetSensTri(), -1);
  EXPECT_EQ(Tris.back(), TriChange1 | TriChange2);
}

TEST_F(TriListe, SansGestionnaireLEchangeDonneAuxDeuxTrisDesColonnesDistinctes)
{
  // Only cursor 1's column would be written: both sorts would name column 2.
  L->SetNombreTris(2);
  L->GetCurseurTri(1)->SetNumeroColonne(1);
  L->GetCurseurTri(2)->SetNumeroColonne(2);
  L->AfficherMenuTri(2, TPoint{0, 0});
  L->MenuTri()->Items()->Items(0)->Click();
  EXPECT_EQ(Table->GetColonnesTri(), (TypeColonnesTri{2, 1}));
}

TEST_F(TriListe, LeDeuxiemeTriSeulSignaleSonNumero)
{
  L->SetNombreTris(2);
  L->GetCurseurTri(1)->SetNumeroColonne(1);
  L->GetCurseurTri(2)->SetNumeroColonne(2);
  NoterTris();
  L->AfficherMenuTri(3, TPoint{0, 0});
  L->MenuTri()->Items()->Items(3)->Click();  // "Tri 2 décroissant"
  EXPECT_EQ(L->GetCurseurTri(2)->GetNumeroColonne(), 3);
  EXPECT_EQ(L->GetCurseurTri(2)->GetSensTri(), -1);
  EXPECT_EQ(Tris, (std::vector<TypeTrisChanges>{TriChange2}));
  // A screen that sorts by itself keeps the interface's columns; the direction is still told.
  EXPECT_EQ(Table->GetColonnesTri(), (TypeColonnesTri{1, 2}));
  EXPECT_EQ(Table->GetSensTri()[1], -1);
}

// ---- Applying a cursor -------------------------------------------------------------------------------

TEST_F(TriListe, UnChangementDeTriSuitLOrdreDesEtapes)
{
  L->SetNombreTris(1);
  ASSERT_TRUE(L->SelectionnerLigne(1));  // the article of value 30
  const uint32_t LSelectionne = ArticleDeLigne(1);
  // The interface sorted already when the screen hears of it; the selection follows its article
  // only afterwards.
  NoterTris();
  L->TrierSurCurseur(L->GetCurseurTri(1), 2, -1);
  EXPECT_EQ(Table->Journal, (std::vector<std::string>{"SetSensTri -1 1 (curseur 2 -1)", "SurTrierColonnes 1 selection 1"}));
  EXPECT_EQ(L->LigneSelectionnee(1), static_cast<uint32_t>(LigneDeArticle(LSelectionne)));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1);

  // Without a handler the interface also takes the column, after the direction.
  L->SurTrierColonnes = nullptr;
  Table->Journal.clear();
  L->TrierSurCurseur(L->GetCurseurTri(1), 3, 1);
  EXPECT_EQ(Table->Journal, (std::vector<std::string>{"SetSensTri 1 1 (curseur 3 1)", "SetColonnesTri 3 -1"}));
  EXPECT_EQ(L->LigneSelectionnee(1), static_cast<uint32_t>(LigneDeArticle(LSelectionne)));
}

TEST_F(TriListe, UnTriGardeLesLignesMasqueesEtLesHauteursAvecLeursArticles)
{
  L->SetNombreTris(1);
  // The search keeps grid rows 2 and 4 (values 10 and 20); rows 1 and 3 get their own heights.
  TSearchResults LResultats(TSearchResults::ComparaisonParDefaut);
  for (int32_t l : {2, 4})
    LResultats.Add(TResultInfo{TVnCustomSkinListe::ObjetLigneRecherche(l), "", 0, mtLow, {}});
  L->FiltrerLignes(nullptr, "x", LResultats);
  L->SetRowHeights(1, 31);
  L->SetRowHeights(3, 37);
  std::vector<uint32_t> LMasques;
  for (int32_t l = 1; l < L->RowCount(); ++l)
    if (L->LignesFiltrees().Contient(l))
      LMasques.push_back(ArticleDeLigne(l));
  const uint32_t LHaut31 = ArticleDeLigne(1), LHaut37 = ArticleDeLigne(3);
  const TypeEnsemble<int32_t> LFixesAvant = [&] {
    TypeEnsemble<int32_t> e;
    for (int32_t l : L->LignesFiltrees())
      if (l < L->FixedRows())
        (void)e.Inclure(l);
    return e;
  }();

  L->TrierSurCurseur(L->GetCurseurTri(1), 1, -1);
  ASSERT_NE(ArticleDeLigne(1), LHaut31) << "the table sorted again";
  std::vector<uint32_t> LMasquesApres;
  for (int32_t l = 1; l < L->RowCount(); ++l)
    if (L->LignesFiltrees().Contient(l))
      LMasquesApres.push_back(ArticleDeLigne(l));
  std::sort(LMasques.begin(), LMasques.end());
  std::sort(LMasquesApres.begin(), LMasquesApres.end());
  EXPECT_EQ(LMasquesApres, LMasques);
  for (int32_t l : LFixesAvant)
    EXPECT_TRUE(L->LignesFiltrees().Contient(l)) << l;
  EXPECT_EQ(Grille()->RowHeights()[static_cast<size_t>(LigneDeArticle(LHaut31)) + 1], 31);
  EXPECT_EQ(Grille()->RowHeights()[static_cast<size_t>(LigneDeArticle(LHaut37)) + 1], 37);
}

TEST_F(TriListe, DansLaFeuilleLesCellulesSuiventLeurArticle)
{
  L->SetNombreTris(1);
  L->ActiverModeTableur();
  const uint32_t LArticle = ArticleDeLigne(2);
  Grille()->SelectionnerCelluleSeule(TListCoord::Create(1, 2));
  L->TrierSurCurseur(L->GetCurseurTri(1), 1, -1);
  ASSERT_NE(ArticleDeLigne(2), LArticle) << "the table sorted again";
  ASSERT_EQ(Grille()->CellsSelection().size(), 1u);
  EXPECT_EQ(Grille()->CellsSelection()[0].X, 1);
  EXPECT_EQ(Grille()->CellsSelection()[0].Y, LigneDeArticle(LArticle));
}

TEST_F(TriListe, UnChoixDuMenuSansColonneNeTrieRien)
{
  L->SetNombreTris(2);
  L->GetCurseurTri(1)->SetNumeroColonne(1);
  NoterTris();
  L->AfficherMenuTri(-1, TPoint{0, 0});
  L->MenuTri()->Items()->Items(1)->Click();
  EXPECT_EQ(L->GetCurseurTri(1)->GetNumeroColonne(), 1);
  EXPECT_TRUE(Tris.empty());
}

TEST_F(TriListe, SansCurseurLeTriNeDemandeRienALInterface)
{
  L->SetNombreTris(0);
  TCurseurTri* c = L->GetCurseurTri(1);
  L->TrierSurCurseur(c, 2, -1);
  EXPECT_EQ(c->GetNumeroColonne(), 2);
  EXPECT_EQ(c->GetSensTri(), -1);
  EXPECT_TRUE(Table->Journal.empty());
}

TEST_F(TriListe, MontrerOuMasquerUneColonneNeReplaceQueLesCurseursEnService)
{
  L->SetNombreTris(2);
  L->GetCurseurTri(1)->SetNumeroColonne(1);
  L->GetCurseurTri(2)->SetNumeroColonne(3);
  L->SetNombreTris(1);
  L->SetColonneVisible("C3", false);
  // Cursor 2 sorts nothing any more: it is left where it was.
  EXPECT_EQ(L->GetCurseurTri(2)->GetNumeroColonne(), 3);
  L->SetColonneVisible("C1", false);
  EXPECT_EQ(L->GetCurseurTri(1)->GetNumeroColonne(), 2);
}
}  // namespace
