/*
 * Checks the grouping rows of a tree grid: where their arrow, buttons and text lie, which x
 * positions touch them, and what expanding or collapsing does to rows and selection. The geometry
 * tests build a TypeInfoCumul by hand and compare offsets derived from character size, column
 * width and zoomed margins. The expansion tests go through DeployerLigne or DeployerNiveau, then
 * read the calls logged by the test table and test panel. A screen test draws varied grouping rows
 * on a form and compares the capture.
 */
#include "tests/Commun/ComparaisonCaptures.h"

#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"

namespace
{
// Builds a collapsed grouping row at level ANiveau of 3, without attaching it to a grid row. Tests
// that need another state, options or an article set them on the returned value.
TypeInfoCumul Cumul(TypeDessinCumul ADessin, int32_t ANiveau = 1, std::vector<TypeBoutonCumul> ABoutons = {})
{
  TypeInfoCumul c;
  c.CreateLevel(false, ANiveau, 3, ADessin);
  c.BoutonsCumul = std::move(ABoutons);
  c.Initialized = true;
  return c;
}

std::vector<uint32_t> Selection(TVarneListe& G)
{
  const TTableauCardinaux t = G.SelectionLignesEnTableau();
  return std::vector<uint32_t>(t.begin(), t.end());
}
}  // namespace

TEST(GroupesGrille, UnTitreNAPasDeFlecheEtSonTexteCommenceALIndentation)
{
  TArbreMonte A(6);
  // The character size is read just below, so it has to be measured first. A width of 0 would make
  // both levels expect the same indentation and the test would prove nothing.
  A.M->MesurerCaractere();
  const int32_t w = A.M->GetTailleCaractere().cx;
  const int32_t m = A.M->ValeurAuDPIZoomee(4);
  ASSERT_GT(w, 0);
  for (const int32_t LNiveau : {1, 2}) {
    SCOPED_TRACE(LNiveau);
    const TypeInfoCumul t = Cumul(dcTitre, LNiveau);
    // Level 1 starts at the margin and each deeper level adds two character widths. A title has no
    // arrow, so its text starts right there, while a dcLigne row first leaves room for the arrow
    // and one more margin.
    EXPECT_EQ(A.M->IndentationCumul(t, true), m + 2 * w * (LNiveau - 1));
    EXPECT_EQ(A.M->IndentationCumul(t, false), 0);
    EXPECT_EQ(A.M->DecalageTexteCumul(t), A.M->IndentationCumul(t, true));
    const TypeInfoCumul l = Cumul(dcLigne, LNiveau);
    EXPECT_EQ(A.M->DecalageTexteCumul(l), A.M->IndentationCumul(l, true) + A.M->TailleFlecheCumul(false) + m);
  }
  EXPECT_EQ(A.M->TailleFlecheCumul(true), A.M->TailleFlecheCumul(false) - 1);
  // The division is on integers and rounds down: a character 16 pixels high gives 32 / 3 = 10.
  EXPECT_EQ(A.M->TailleFlecheCumul(false), 2 * A.M->GetTailleCaractere().cy / 3);
}

TEST(GroupesGrille, LIndentationParCelluleSuitLesColonnesDessinees)
{
  TArbreMonte A(6, 8);
  const int32_t m = A.M->ValeurAuDPIZoomee(4);
  // The step from one column to the next includes the line between them.
  const int32_t c = 80 + A.M->ListLineWidth();
  struct TCas
  {
    TypeDessinCumul Dessin;
    int32_t Niveau, CustomColIndex, Attendue;
  };
  // A row drawn by cells is indented by whole columns: level 3 has two columns before it, hence m
  // + 2 * c. A CustomColIndex of -1 leaves the choice to the level; any index from 0 counts
  // columns itself, so 1 gives m + c even for a dcLigne row at level 1.
  const TCas LCas[] = {{dcCellule, 1, -1, m}, {dcCellule, 3, -1, m + 2 * c}, {dcCustom, 2, -1, m + c}, {dcLigne, 1, 1, m + c}};
  for (const TCas& k : LCas) {
    SCOPED_TRACE(testing::Message() << "niveau " << k.Niveau << " colonne " << k.CustomColIndex);
    TypeInfoCumul t = Cumul(k.Dessin, k.Niveau);
    t.CustomColIndex = k.CustomColIndex;
    EXPECT_EQ(A.M->IndentationCumul(t, true), k.Attendue);
  }
  // A column scrolled out of view takes no room.
  A.M->SetLeftCol(2);
  // Confirms that the scroll took effect. One of the two columns before level 3 is then hidden,
  // and m + 2 * c becomes m + c.
  ASSERT_EQ(A.M->LeftCol(), 2);
  EXPECT_EQ(A.M->IndentationCumul(Cumul(dcCellule, 3), true), m + c);
}

TEST(GroupesGrille, LaZoneDeLaFlecheComprendSesDeuxBords)
{
  TArbreMonte A(6);
  const TypeInfoCumul t = Cumul(dcLigne, 2);
  const int32_t g = A.M->IndentationCumul(t, true), d = A.M->DecalageTexteCumul(t);
  ASSERT_LT(g, d);
  // Both ends count as the arrow, including d, the very pixel where the text offset begins.
  const std::pair<int32_t, bool> LCas[] = {{g - 1, false}, {g, true}, {(g + d) / 2, true}, {d, true}, {d + 1, false}};
  for (const auto& [x, LAttendu] : LCas) {
    SCOPED_TRACE(x);
    EXPECT_EQ(A.M->EstSurFlecheCumul(t, x), LAttendu);
  }
}

TEST(GroupesGrille, UnBoutonEstTouchéJusquASonBordDroitEtLEcartNeToucheRien)
{
  TArbreMonte A(6);
  // Two buttons of the same kind show that BoutonCumulEn answers with the position in the list,
  // not the kind, and that GaucheBoutonCumul finds the first of that kind.
  const TypeInfoCumul t = Cumul(dcLigne, 1, {bcPlus, bcPlus});
  const int32_t b = A.M->TailleBoutonCumul(), e = A.M->ValeurAuDPIZoomee(3);
  const int32_t g = A.M->DecalageTexteCumul(t);
  ASSERT_GT(b, 0);
  EXPECT_EQ(A.M->GaucheBoutonCumul(t, bcPlus), g);
  EXPECT_EQ(A.M->DroiteBoutonCumul(t, bcPlus), g + b);
  EXPECT_EQ(A.M->FinBoutonsCumul(t), g + 2 * b + e);
  EXPECT_EQ(A.M->FinBoutonsCumul(Cumul(dcLigne)), A.M->DecalageTexteCumul(Cumul(dcLigne)));
  // With g = 20, b = 10 and e = 3, the first button takes 20 to 30, 31 and 32 are the gap, and the
  // second takes 33 to 43. The gap lies only between buttons, so 44 already gives -1.
  const std::pair<int32_t, int32_t> LCas[] = {
    {g - 1, -1}, {g, 0}, {g + b, 0}, {g + b + 1, -1}, {g + b + e, 1}, {g + 2 * b + e, 1}, {g + 2 * b + e + 1, -1}};
  for (const auto& [x, LAttendu] : LCas) {
    SCOPED_TRACE(x);
    TypeBoutonCumul LGenre = bcPlus;
    EXPECT_EQ(A.M->BoutonCumulEn(t, x, LGenre), LAttendu);
  }
}

TEST(GroupesGrille, UneLigneDejaDeployeeOuNonDeployableNeChangePas)
{
  TArbreMonte A(8);
  struct TCas
  {
    const char* Nom;
    bool Deploye, Demande;
    TypeOptionsCumul Options;
    bool Recherche;
  };
  // Each case has a single reason to refuse: the row is already in the requested state, it lacks
  // ocDeployable, or the panel is showing a search.
  const TCas LCas[] = {{"déjà déployée", true, true, {ocDeployable}, false},
                       {"déjà repliée", false, false, {ocDeployable}, false},
                       {"non déployable", false, true, {}, false},
                       {"recherche affichée", false, true, {ocDeployable}, true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeInfoCumul t = Cumul(dcLigne);
    t.FEstDeploye = c.Deploye;
    t.OptionsCumul = c.Options;
    t.NumeroArticle = A.Article(2);
    A.Panneau.RechercheAffichee = c.Recherche;
    EXPECT_FALSE(A.M->DeployerLigne(t, c.Demande));
  }
  // A refusal comes before any effect, so neither the table nor the panel has been called.
  EXPECT_TRUE(A.Interfaceur->Appels.empty());
  EXPECT_TRUE(A.Panneau.Deploiements.empty());
}

TEST(GroupesGrille, LeDeploiementPrevientLePanneauEtGardeLesLignesDonneesParLaTable)
{
  TArbreMonte A(8);
  TypeInfoCumul t = Cumul(dcLigne);
  t.FEstDeploye = true;
  t.NumeroArticle = A.Article(2);
  A.M->SelectionnerLigneSeule(TListCoord::Create(1, 3));
  A.Interfaceur->LignesGardees = true;
  // The table names row 2 as selected after the collapse. With LignesGardees set, it joins row 3,
  // selected before, instead of replacing it, which gives 2 and 3.
  A.Interfaceur->LignesApres = {2};
  EXPECT_TRUE(A.M->DeployerLigne(t, false));
  EXPECT_EQ(A.Interfaceur->Appels, std::vector<std::string>{"Replier " + std::to_string(A.Article(2))});
  EXPECT_EQ(A.Panneau.Deploiements, std::vector<std::string>{"-" + std::to_string(A.Article(2))});
  EXPECT_EQ(Selection(*A.M), (std::vector<uint32_t>{2, 3}));
  // A table that changes nothing: the panel hears nothing.
  A.Interfaceur->Change = false;
  // The row must count as collapsed again, or the request would be refused as already done and the
  // table's answer would not be tested.
  t.FEstDeploye = false;
  EXPECT_FALSE(A.M->DeployerLigne(t, true));
  EXPECT_EQ(A.Panneau.Deploiements.size(), 1u);
}

TEST(GroupesGrille, DeployerJusquAUnNiveau)
{
  TArbreMonte A(8);
  A.M->SetNombreNiveaux(3);
  A.Pere(2, 1);
  A.Pere(3, 2);
  for (int32_t r = 4; r <= 7; ++r)
    A.Pere(r, 1);
  struct TCas
  {
    int32_t Niveau;
    bool Resultat;
    std::vector<std::string> Appels;
  };
  const std::string a1 = std::to_string(A.Article(1));
  // The deepest level expands everything and level 1 collapses everything, which returns false.
  // Level 2 collapses first and then expands the level 1 rows, here only article 1; the collapse
  // closes deeper rows left open, such as row 2 over row 3.
  const TCas LCas[] = {{3, true, {"DeployerTout"}}, {1, false, {"ReplierTout"}}, {2, true, {"ReplierTout", "DeployerLignes " + a1}}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Niveau);
    A.Interfaceur->Appels.clear();
    EXPECT_EQ(A.M->DeployerNiveau(c.Niveau), c.Resultat);
    EXPECT_EQ(A.Interfaceur->Appels, c.Appels);
  }
}

// ---- On screen -----------------------------------------------------------------------------------

namespace
{
// Grouping rows of three levels: expanded with a button, collapsed, greyed without children, a
// title row, a deepest-level row and plain rows, one of them selected; then a grouping row drawn
// by cells, whose arrow is in its level's column, and one that names the column of its arrow.
HWND FicheDesGroupes()
{
  // The theme, the panel and the table reference are static because the form is still drawn after
  // this function has returned its handle.
  static TThemeEssai LTheme;
  LTheme.Sombre(false);
  static TPanneauArbreEssai LPanneau;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 520, 320);
  f->SetCaption("Groupes");
  auto* G = Creer<TGrilleDonneesEssai>(f);
  G->DefinirPanneauGrille(&LPanneau);
  G->SetDefaultRowHeight(22);
  G->SetHauteurTitre(30);
  G->SetBounds(0, 0, 520, 320);
  for (const char* LNom : {"Classe", "Nom", "Moyenne"}) {
    auto* c = Creer<TColonneTextesEssai>(LNom, 150);
    c->TitreLong = LNom;
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  G->SetRowCount(13);
  G->SetNombreNiveaux(3);
  auto* LInterfaceur = Creer<TInterfaceurArbreEssai>();
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  const std::vector<uint32_t> n = LInterfaceur->Remplir(12);
  // Row 0 is the fixed title row, so grid row ARow shows article n[ARow - 1]. The entry is
  // returned by reference, which lets the callers below add buttons or options to the stored one;
  // a copy would lose them.
  auto Groupe = [&](int32_t ARow, bool ADeploye, int32_t ANiveau, TypeDessinCumul ADessin, const char* ATexte) -> TypeInfoCumul& {
    TypeInfoCumul& c = LInterfaceur->Cumuls[n[static_cast<size_t>(ARow - 1)]];
    c.CreateLevel(ADeploye, ANiveau, 3, ADessin);
    c.Texte = ATexte;
    c.Initialized = true;
    return c;
  };
  Groupe(1, true, 1, dcLigne, "Sixième").BoutonsCumul = {bcPlus};
  Groupe(2, true, 2, dcLigne, "6e A");
  Groupe(5, false, 2, dcLigne, "6e B").BoutonsCumul = {bcPlus, bcPlus};
  Groupe(6, false, 2, dcLigne, "6e C (vide)").GestionFlecheSansFils = gfssGrisee;
  Groupe(7, false, 1, dcTitre, "Cinquième");
  Groupe(8, false, 1, dcLigne, "Quatrième");
  Groupe(10, true, 2, dcCellule, "4e A").BoutonsCumul = {bcPlus};
  // A row drawn by cells that names its own column: the arrow and the button move there.
  TypeInfoCumul& L4eB = Groupe(12, true, 2, dcCellule, "4e B");
  L4eB.CustomColIndex = 2;
  L4eB.BoutonsCumul = {bcPlus};
  L4eB.GestionFlecheSansFils = gfssGrisee;
  // Each pair is a child row and its parent row, both counted from 1: {3, 2} makes n[1] the parent
  // of n[2].
  for (const auto& [LFils, LPere] :
       std::initializer_list<std::pair<int, int>>{{2, 1}, {3, 2}, {4, 2}, {5, 1}, {9, 8}, {10, 8}, {11, 10}, {12, 8}})
    LInterfaceur->Peres[n[static_cast<size_t>(LFils - 1)]] = n[static_cast<size_t>(LPere - 1)];
  auto* LNoms = static_cast<TColonneTextesEssai*>(G->InfoColonne(2));
  LNoms->Textes = {{n[2], "Adèle Martin"}, {n[3], "Bruno Petit"}, {n[8], "Chloé Durand"}};
  G->SetInterfaceurListe(LGarde);
  G->SelectionnerLignes({4});
  G->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

// GoogleTest runs suites whose name ends in DeathTest before the others, so this capture is taken
// ahead of the GroupesGrille tests wherever it stands.
TEST(GroupesGrilleDeathTest, FlechesEtBoutonsDesLignesDeGroupe)
{
  VN_COMPARER_CAPTURE(
    "Liste/GroupesGrille", []() -> HWND { return FicheDesGroupes(); }, (TToleranceCapture{24, 0.01}));
}

TEST(GroupesGrille, LeTexteDUneCelluleCommenceApresLaFlecheEtLesBoutonsDuGroupe)
{
  TArbreMonte A(8);
  A.M->MesurerCaractere();
  A.Groupe(2, true);
  A.Groupe(4, false);
  A.Interfaceur->Cumuls[A.Article(4)].BoutonsCumul = {bcPlus};
  TListKltDrawInfo LAxes;
  A.M->CalculerAxes(LAxes);
  const int32_t m = A.M->MargeTexte();
  const int32_t LDebut = A.M->LargeurColonneCoche();
  const TypeInfoCumul& c2 = A.Interfaceur->Cumuls[A.Article(2)];
  const TypeInfoCumul& c4 = A.Interfaceur->Cumuls[A.Article(4)];
  struct TCas
  {
    const char* Nom;
    int32_t Col, Row, Gauche, Droite;
  };
  const TRect LPlain = A.M->CellRect(2, 3);
  // A plain cell insets its text within its own column. A grouping row ignores the column asked
  // for: its text runs from after the check column and the arrow to the right boundary of the
  // list. With buttons it starts after the last one plus a small gap.
  const TCas LCas[] = {
    {"cellule simple", 2, 3, LPlain.Left + m, LPlain.Right - m},
    {"ligne de groupe", 2, 2, LDebut + A.M->DecalageTexteCumul(c2) + m, LAxes.ListBoundaryX - m},
    {"groupe à bouton", 1, 4, LDebut + A.M->FinBoutonsCumul(c4) + A.M->ValeurAuDPIZoomee(2) + m, LAxes.ListBoundaryX - m},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const TRect R = A.M->RectTexteCellule(k.Col, k.Row, m);
    EXPECT_EQ(R.Left, k.Gauche);
    EXPECT_EQ(R.Right, k.Droite);
    EXPECT_LE(R.Height(), A.M->GetTailleCaractere().cy + 2 * m);
  }
  // At the centre of a cell, its text rectangle; outside the cells, the rectangle itself.
  EXPECT_EQ(A.M->RectTexteAuCentre(LPlain), A.M->RectTexteCellule(2, 3, m));
  const TRect LDehors{1000, 1000, 1010, 1010};
  EXPECT_EQ(A.M->RectTexteAuCentre(LDehors), LDehors);
}

TEST(GroupesGrille, LAideDuDeveloppeurDecritLaLigneDeGroupe)
{
  TArbreMonte A(8);
  A.Groupe(2, true, {ocDeployable}, 2);
  A.Interfaceur->Cumuls[A.Article(2)].Texte = "Classe";
  const TRect LGroupe = A.M->CellRect(1, 2), LSimple = A.M->CellRect(1, 3);
  const std::string LAvec = A.M->InfoCelluleDeveloppeur("", LGroupe.Left + 2, LGroupe.Top + 2);
  // The row was made at level 2 of 3, hence 2/3. A plain row must show no such section, which the
  // last check confirms.
  for (const char* LAttendu : {"Info cumuls", "2/3", "dcLigne", "Classe"}) {
    SCOPED_TRACE(LAttendu);
    EXPECT_NE(LAvec.find(LAttendu), std::string::npos);
  }
  EXPECT_EQ(A.M->InfoCelluleDeveloppeur("", LSimple.Left + 2, LSimple.Top + 2).find("Info cumuls"), std::string::npos);
}

TEST(GroupesGrille, LeDrapeauDesControlesEnfantsSuitLesRetraits)
{
  TArbreMonte A(4);
  auto* p1 = Creer<TPanel>(A.M.G.get());
  auto* p2 = Creer<TPanel>(A.M.G.get());
  p1->SetParent(A.M.G.get());
  p2->SetParent(A.M.G.get());
  // Without a drop-down list an inserted control changes nothing.
  EXPECT_FALSE(A.M->AvecControlesEnfants());
  // A null parent takes the panel out of the grid without destroying it. The removal makes the
  // grid look at its remaining children again: p2 is still there, so the flag turns true, and it
  // falls back once p2 has left too.
  p1->SetParent(nullptr);
  EXPECT_TRUE(A.M->AvecControlesEnfants());
  p2->SetParent(nullptr);
  EXPECT_FALSE(A.M->AvecControlesEnfants());
}

TEST(GroupesGrille, ApresUnRepliLaSelectionResteSurSesArticles)
{
  TArbreMonte A(8);
  A.Groupe(1, true, {ocDeployable, ocSelectionnable});
  A.Groupe(4, true, {ocDeployable, ocSelectionnable});
  A.Pere(2, 1);
  A.Pere(3, 1);
  A.Pere(5, 4);
  // The article is noted before the collapse, because row numbers shift afterwards while article
  // numbers do not.
  const uint32_t LGroupeB = A.Article(4);
  // Makes the test table really remove the children on collapse. Rows 2 and 3 go, so the 8 rows
  // become 6 and the group on row 4 moves to row 2, where the selection must follow it.
  A.Interfaceur->RetirerAuRepli = true;
  A.M->SelectionnerLignes({3, 4});
  TypeInfoCumul t;
  ASSERT_TRUE(A.M->InfosCumulLigne(1, t));
  EXPECT_TRUE(A.M->DeployerLigne(t, false));
  // The selected child left with its parent's collapse; the second group moved up to row 2.
  EXPECT_EQ(A.M->RowCount(), 6);
  uint32_t LArticle = 0;
  ASSERT_TRUE(A.M->ArticleDeLigne(2, LArticle, false));
  EXPECT_EQ(LArticle, LGroupeB);
  EXPECT_EQ(Selection(*A.M), std::vector<uint32_t>{2});
}
