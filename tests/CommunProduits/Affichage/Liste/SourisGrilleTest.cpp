/*
 * Plays mouse gestures on a list grid by calling its MouseDown, MouseMove and MouseUp directly,
 * then checks selection, sizing, moves, links, cell controls and entries. The SourisGrille fixture
 * joins a grid to a spy panel, spy columns and a table of ten articles; two derived fixtures swap
 * in a tree table or lay a control over a cell. The spies write short strings into journals, so
 * tests compare the order of events as well as their number. Work the grid postpones runs when a
 * test drains the synchronisation queue. The SourisPanneau tests use a panel in a shown form, and
 * the last three tests compare window captures.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/DrawControlEssai.h"

namespace
{
// The panel that notes the mouse it is handed and may refuse column moves.
class TPanneauSourisEssai : public TPanneauGrilleEssai
{
public:
  // The overrides append a word to the inherited Journal, so one vector comparison proves both
  // which events came and in what order. The word is written on entry, before anything the handler
  // may do.
  void GrilleAvantMouseDown(TMouseButton, TShiftState, int32_t, int32_t) override { Journal.push_back("AvantMouseDown"); }
  void GrilleMouseDown(TMouseButton, TShiftState, int32_t, int32_t) override
  {
    Journal.push_back("MouseDown");
    // The note comes before the throw, so a failing handler still leaves its MouseDown in the
    // journal.
    if (EchecMouseDown)
      throw EInvalidListOperation("échec du gestionnaire");
  }
  void GrilleMouseUp(TMouseButton, TShiftState, int32_t, int32_t) override { Journal.push_back("MouseUp"); }
  // Moves are counted apart from Journal: a gesture may contain several of them, and their number
  // would otherwise disturb the exact comparisons of press and release events.
  void GrilleMouseMove(TShiftState, int32_t, int32_t) override { ++Deplacements; }
  void GrilleDblClick() override { Journal.push_back("DblClick"); }
  void GrilleClick() override { Journal.push_back("Click"); }
  void GrilleMouseEnter() override { Journal.push_back("MouseEnter"); }
  void GrilleMouseLeave() override { Journal.push_back("MouseLeave"); }
  void DoRowMoved(int32_t ADe, int32_t AVers) override
  {
    // Written as origin>target in grid rows: a row taken from 2 to 5 gives "LigneDeplacee 2>5".
    Journal.push_back("LigneDeplacee " + std::to_string(ADe) + ">" + std::to_string(AVers));
  }
  void NotifierSelection() override { ++NoticesSelection; }
  void DoHtmlBeforeBrowse(const TListCoord& ACellule, THtmlContent* ALien, bool& AOuvrir) override
  {
    Journal.push_back("AvantNavigation " + std::to_string(ACellule.X) + "," + std::to_string(ACellule.Y));
    // AOuvrir carries the panel's answer back to the grid. The journal entry above is written
    // whatever the answer, so a refused link is still counted as proposed.
    AOuvrir = Navigation;
  }

  void DoDrawControlClick(TDrawControl* AControle, uint32_t ALigne, TAbstractInfoColonne* AColonne, TypeDrawCtrlKind AZone) override
  {
    // Gives for instance "ClicControle bouton 3 C3 0": control name, grid row, column name, then
    // the zone as an integer. AColonne may be null, in which case "-" stands for the name.
    Journal.push_back("ClicControle " + AControle->GetNom() + " " + std::to_string(ALigne) + " " + (AColonne ? AColonne->Nom : "-") + " " +
                      std::to_string(static_cast<int>(AZone)));
  }
  // One answer serves both kinds of node event. The grid asks before it calls DoNoeudHtml: with
  // Ecoute false, a release over a node leaves no "NoeudRelache" in the journal.
  bool EcouteNoeudHtml(TypeEvenementNoeudHtml AEvenement) override { return Ecoute; }
  void DoNoeudHtml(TypeEvenementNoeudHtml AEvenement, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                   const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AInlines) override
  {
    // Any event other than enhRelachement is noted as a hover. Grid columns count from 0 and names
    // from 1, so a node of cell (2, 4) gives "NoeudRelache 2,4 C3".
    Journal.push_back(std::string(AEvenement == enhRelachement ? "NoeudRelache " : "NoeudSurvole ") + std::to_string(ACol) + "," +
                      std::to_string(ARow) + " " + (AColonne ? AColonne->Nom : "-"));
  }
  bool FermerRechercheVide() override
  {
    // Written only when the answer is true, so presses in the other tests add nothing to the
    // journal here. True tells the grid that the press closed the search and must go no further.
    if (RechercheVide)
      Journal.push_back("FermerRecherche");
    return RechercheVide;
  }

  bool EchecMouseDown = false;
  bool Ecoute = false;
  bool RechercheVide = false;
  // True by default so that links open unless a test refuses them; the other switches start false,
  // leaving an ordinary panel that neither throws nor listens to nodes.
  bool Navigation = true;
  int Deplacements = 0;
  int NoticesSelection = 0;
};

// Column "C2" (grid column 1) may show a mail or link cell on chosen articles.
class TColonneSourisEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneSourisEssai, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  // The base fills the descriptor first and its result is dropped; an entry in Cellules then
  // replaces kind, text and link procedure. The answer is true for any article, so the cell counts
  // as described even where the base said otherwise.
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    (void)TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfosCell);
    // The key is an article number, not a grid row. Row 0 is the title, so Articles[3] is the
    // article shown on row 4, the row the link tests click.
    if (auto it = Cellules.find(ANumero); it != Cellules.end()) {
      AInfosCell.FDrawCell = it->second.first;
      AInfosCell.FTexte = it->second.second;
      // Copied even when empty. With an empty procedure the grid hands the text to OuvrirAdresse;
      // with a procedure it calls that and opens nothing itself.
      AInfosCell.FLinkProc = Procedure;
    }
    return true;
  }
  // The entry writes its value into the cell and ends the loop at once.
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override
  {
    // Recorded before anything else, so the number of entries started is right even when the
    // column has no grid.
    Saisies.push_back(TListCoord::Create(ACol, ARow));
    // Must be read during the call: the grid is in edition only while the entry runs and has left
    // that state by the time MouseDown returns to the test.
    CadreAffiche = Grille && Grille->GetEditionEnCours();
    // The grid gives a row while Cellules is keyed by article, hence the conversion. A row without
    // an article writes nothing. The next GetInfosCell for that article then returns the plain
    // text "saisie".
    if (uint32_t LArticle = 0; Grille && Grille->ArticleDeLigne(ARow, LArticle, false))
      Cellules[LArticle] = {dwTexte, "saisie"};
    AToucheFinale = tvAucune;
    AContinuerEdition = false;
  }
  bool EditableAvecProcedureEdition() override { return Editable; }
  // One action for the whole column, whatever the article and the second argument, so a test
  // changes the behaviour of every cell by setting Action.
  TypeActionEdition GetActionEdition(uint32_t, int32_t) override { return Action; }

  std::map<uint32_t, std::pair<TypeDrawCell, std::string>> Cellules;
  TLinkProc Procedure;
  TVarneListe* Grille = nullptr;  // weak: the grid showing the column
  bool Editable = false;
  TypeActionEdition Action = aeDblClick;
  std::vector<TListCoord> Saisies;
  bool CadreAffiche = false;
};

// The grid with the focus a form would give it, and a spy in place of the desktop opener.
class TGrilleSourisEssai : public TVarneListe
{
  VN_CLASSE(TGrilleSourisEssai, TVarneListe)
public:
  using TVarneListe::AdresseCourriel;
  using TVarneListe::DoExit;
  using TVarneListe::TVarneListe;
  // The grid of SourisGrille has no form around it, so this answer alone stands for taking the
  // focus. When it is false, PreparerAppui returns false and the press neither selects a row nor
  // reaches the panel's MouseDown.
  bool PrendreFocusAppui() override { return Focalisable; }
  // Keeps the address exactly as the grid passed it and starts nothing. What the desktop would
  // receive is a later step, checked separately through AdresseAOuvrir.
  void OuvrirAdresse(const std::string& AAdresse) override { Ouvertes.push_back(AAdresse); }
  // These setters assign an inherited field and do nothing else: no recalculation and no repaint.
  // The fixture therefore sets the row height at the very start, before the grid has columns or
  // rows.
  void SetDefaultRowHeight(int32_t A) { FDefaultRowHeight = A; }
  void SetEditionEnCours(bool A) { FEditionEnCours = A; }
  void SetSelectionParClicDroit(bool A) { FSelectionParClicDroit = A; }
  void SetKltOptions(TKltOptions A) { FKltOptions = A; }
  void SetPremiereColonneCoche(bool A) { FPremiereColonneCoche = A; }
  TPoint PointAppui() const { return FPointMouseDown; }

  bool Focalisable = true;
  std::vector<std::string> Ouvertes;
};

// 4 columns of 80 (one fixed), 10 data rows of 20 under a title row of 30, on 400 × 300.
class SourisGrille : public testing::Test
{
protected:
  // The panel is attached first, then come sizes, columns, fixed column and row count, and last
  // the filled table. Eleven rows are one title and ten articles, which matches Remplir(10), so
  // rows 1 to 10 show Articles[0] to Articles[9].
  SourisGrille()
  {
    G->DefinirPanneauGrille(&Panneau);
    G->SetDefaultRowHeight(20);
    G->SetHauteurTitre(30);
    G->SetBounds(0, 0, 400, 300);
    // Names run from 1 and grid columns from 0: "C1" is the fixed column 0, "C2" is column 1 and
    // "C4" is column 3. C2 is kept apart because the link and entry tests give their special cells
    // to it.
    for (int32_t i = 1; i <= 4; ++i) {
      TColonneSouris* c = Creer<TColonneSouris>("C" + std::to_string(i), 80);
      c->Grille = G.get();
      Colonnes.push_back(c);
      if (i == 2)
        C2 = c;
      (void)G->AjouterColonne(c);
    }
    G->SetFixedCols(1);
    G->SetRowCount(11);
    Interfaceur = Creer<TInterfaceurDonneesEssai>();
    // Holds the table for as long as the fixture lives. SourisGroupes puts another table into
    // Garde, and from then on Arbre, not Interfaceur, is the pointer it keeps alive.
    Garde = IPtr<IInterfaceurListe>(Interfaceur);
    Articles = Interfaceur->Remplir(10);
    G->SetInterfaceurListe(Garde);
    // Drops whatever the set-up has noted, so that a test can compare the whole journal with what
    // its own gestures produce.
    Panneau.Journal.clear();
  }
  // The body runs before the members are destroyed, so calls still queued find the panel there,
  // and the grid too unless the test has freed it. Looping until the answer is false also runs
  // work that a queued call has queued in turn.
  ~SourisGrille() override
  {
    while (ExecuterSynchronisations()) {}
  }
  using TColonneSouris = TColonneSourisEssai;

  // The centre of a cell.
  TPoint Centre(int32_t ACol, int32_t ARow)
  {
    const TRect r = G->CellRect(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Press and release fall on the same point with the same shift state. Two calls in a row do not
  // make a double click: a test has to pass ssDouble to the press, and call DblClick itself where
  // that event matters.
  void Clic(TPoint P, TShiftState AShift = {}, TMouseButton AButton = mbLeft)
  {
    G->MouseDown(AButton, AShift, P.X, P.Y);
    G->MouseUp(AButton, AShift, P.X, P.Y);
  }
  // Adds to the options already set, so an earlier choice stays. Klt below works the other way
  // round.
  void Options(std::initializer_list<TListOption> AOptions)
  {
    TListOptions o = G->GetOptions();
    for (TListOption x : AOptions)
      o.Inclure(x);
    G->SetOptions(o);
  }
  // Replaces the whole set: Klt({AvecModification}) also takes multiple selection away if it was
  // on.
  void Klt(std::initializer_list<TKltOption> AOptions)
  {
    TKltOptions o;
    for (TKltOption x : AOptions)
      o.Inclure(x);
    G->SetKltOptions(o);
  }
  // Selected rows are numbered from 1 by the grid, unlike its columns. The result holds grid rows,
  // not articles, in the order the grid gives them.
  std::vector<uint32_t> Lignes()
  {
    std::vector<uint32_t> v;
    for (int32_t i = 1; i <= G->NombreLignesSelectionnees(); ++i)
      v.push_back(G->LigneSelectionnee(i));
    return v;
  }
  int Nombre(const std::string& e) const { return Panneau.Nombre(e); }
  // The border right of column ACol in the title row.
  TPoint Bordure(int32_t ACol) { return {G->CellRect(ACol, 0).Right, 10}; }

  // Declared before G and so destroyed after it: the grid keeps calling this panel, which has to
  // outlive it.
  TPanneauSourisEssai Panneau;
  TObjetPossede<TGrilleSourisEssai> G = CreerPossede<TGrilleSourisEssai>();
  TInterfaceurDonneesEssai* Interfaceur = nullptr;  // weak: held by Garde
  IPtr<IInterfaceurListe> Garde;
  std::vector<uint32_t> Articles;
  TColonneSouris* C2 = nullptr;  // weak: the grid's
  std::vector<TColonneSouris*> Colonnes;  // weak: the grid's
};
}  // namespace

// ---- The press prelude --------------------------------------------------------------------------------

TEST_F(SourisGrille, LaZoneDeDoubleClicSArreteALaMesureDuSysteme)
{
  // The limits come from the system, so the cases are built from them rather than from fixed
  // numbers. A point is inside when |dx| < w and |dy| < h: if w is 4, a shift of 3 is inside and a
  // shift of 4 is outside, on either side of the press.
  const int w = GetSystemMetrics(SM_CXDOUBLECLK), h = GetSystemMetrics(SM_CYDOUBLECLK);
  EXPECT_FALSE(G->DansZoneDoubleClic(100, 100)) << "sans appui";
  ASSERT_TRUE(G->PreparerAppui(100, 100));
  const struct
  {
    int dx, dy;
    bool dedans;
  } LCas[] = {{0, 0, true}, {w - 1, 0, true}, {w, 0, false}, {-(w - 1), h - 1, true}, {0, -h, false}, {-w, 0, false}};
  for (auto c : LCas)
    EXPECT_EQ(G->DansZoneDoubleClic(100 + c.dx, 100 + c.dy), c.dedans) << c.dx << "," << c.dy;
  // Forgetting the press is a state of its own, not a move to some far point: PointAppuiConnu
  // turns false, as before any press.
  G->OublierPointAppui();
  EXPECT_FALSE(G->PointAppuiConnu());
}

TEST_F(SourisGrille, UnAppuiSansFocusOuPendantUneEditionNeVaPasPlusLoin)
{
  // Two separate refusals. During an edition the press is not even retained; without the focus
  // PreparerAppui also answers false, and the full click that follows shows that MouseDown stops
  // on that answer before selecting or telling the panel.
  G->SetEditionEnCours(true);
  EXPECT_FALSE(G->PreparerAppui(50, 60));
  EXPECT_FALSE(G->PointAppuiConnu()) << "pendant une édition, l'appui n'est pas retenu";
  G->SetEditionEnCours(false);
  G->Focalisable = false;
  EXPECT_FALSE(G->PreparerAppui(50, 60));
  Clic(Centre(2, 3));
  EXPECT_TRUE(Lignes().empty());
  EXPECT_EQ(Nombre("MouseDown"), 0);
}

// ---- Selection by the press ---------------------------------------------------------------------------

TEST_F(SourisGrille, UnClicSelectionneLaLigneEtRemetLeGesteAuPanneau)
{
  Clic(Centre(2, 3));
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{3}));
  // The selection falls between the two press events: a handler of AvantMouseDown still sees the
  // old selection, one of MouseDown the new one. "Selection 2,3" is column then row.
  EXPECT_EQ(Panneau.Journal, (std::vector<std::string>{"AvantMouseDown", "Selection 2,3", "MouseDown", "MouseUp"}));
  EXPECT_FALSE(G->PointAppuiConnu());
  // A raising handler of the press does not fail the press.
  Panneau.EchecMouseDown = true;
  // The exception stays inside the grid. Row 5 is selected all the same because the selection is
  // made before the handler is called.
  EXPECT_NO_THROW(Clic(Centre(2, 5)));
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{5}));
}

TEST_F(SourisGrille, EnModeTableurLeRelachementNeVaPasAuPanneau)
{
  // The link on row 4 would open on release. In this mode the release reaches neither the panel
  // nor the link, yet it still has to forget the press, or the next gesture would start from an
  // old point.
  Panneau.Tableur = true;
  C2->Cellules[Articles[3]] = {dwLink, "https://ecole.fr"};
  Clic(Centre(1, 4));
  EXPECT_EQ(Nombre("MouseUp"), 0);
  EXPECT_TRUE(G->Ouvertes.empty());
  EXPECT_FALSE(G->PointAppuiConnu());
}

TEST_F(SourisGrille, CtrlClicRetireUneLigneSelectionneeMemeSansMultiSelection)
{
  // From row 3, Ctrl+click on row 4 gives {4} without multiple selection, since the new row
  // replaces the old, and {3, 4} with it. The second Ctrl+click takes row 4 out, leaving nothing
  // or {3}.
  const struct
  {
    TKltOptions options;
    std::vector<uint32_t> apresCtrlAutre;
  } LCas[] = {{TKltOptions{}, {4}}, {TKltOptions{AvecMultiSelec}, {3, 4}}};
  for (const auto& c : LCas) {
    G->SetKltOptions(c.options);
    Clic(Centre(2, 3));
    Clic(Centre(2, 4), TShiftState{ssCtrl});
    EXPECT_EQ(Lignes(), c.apresCtrlAutre) << c.options.Contient(AvecMultiSelec);
    Clic(Centre(2, 4), TShiftState{ssCtrl});
    EXPECT_EQ(Lignes(), c.options.Contient(AvecMultiSelec) ? std::vector<uint32_t>{3} : std::vector<uint32_t>{})
      << "Ctrl+clic sur une ligne sélectionnée la retire";
  }
}

TEST_F(SourisGrille, UneMultiSelectionGardeePourGlisserSeResserreAuRelachement)
{
  // Rows 2 to 5 are selected and the press falls on row 4, inside the block. Reducing the
  // selection at once would leave a single row to drag, so the grid waits for the release to learn
  // whether this was a click.
  Klt({AvecMultiSelec, AvecDragMulti});
  Clic(Centre(2, 2));
  Clic(Centre(2, 5), TShiftState{ssShift});
  ASSERT_EQ(Lignes(), (std::vector<uint32_t>{2, 3, 4, 5}));
  const TPoint p = Centre(2, 4);
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{2, 3, 4, 5})) << "l'appui garde la sélection pour un glisser";
  EXPECT_EQ(G->GetEtatCreation(), 0);
  // The 10 pixels have to lie beyond what the grid takes as released in place. Within that
  // distance the same release reduces the selection to row 4, as the next click shows.
  G->MouseUp(mbLeft, {}, p.X + 10, p.Y);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{2, 3, 4, 5})) << "relâché loin de l'appui";
  Clic(p);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{4})) << "relâché sur place";
}

TEST_F(SourisGrille, LeClicDroitSelectionneAvantLeMenuEtPasHorsDesLignes)
{
  Clic(Centre(2, 3));
  Clic(Centre(2, 3), {}, mbRight);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{3})) << "une ligne sélectionnée le reste";
  Clic(Centre(2, 6), {}, mbRight);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{6}));
  // Past the last cell both ways: four columns of 80 end near 320 and the title with ten rows near
  // 230, on a grid of 400 by 300. The selection stays on row 6 rather than being emptied.
  Clic(TPoint{390, 290}, {}, mbRight);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{6})) << "hors des cellules";
  // With this switch off, a right click on an unselected row leaves the selection alone; row 8 is
  // never taken.
  G->SetSelectionParClicDroit(false);
  Clic(Centre(2, 8), {}, mbRight);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{6}));
}

TEST_F(SourisGrille, LesCellulesSuiventCtrlEtShiftEnModeCellules)
{
  // Shift extends from (1, 2) to (2, 3) as a rectangle: 2 columns by 2 rows, 4 cells. Ctrl on a
  // cell already in it removes that one and leaves 3. A plain click then starts again with its own
  // cell.
  Options({goCellSelect});
  Klt({AvecMultiSelec});
  Clic(Centre(1, 2));
  Clic(Centre(2, 3), TShiftState{ssShift});
  EXPECT_EQ(G->CellsSelection().size(), 4u);
  Clic(Centre(1, 2), TShiftState{ssCtrl});
  EXPECT_EQ(G->CellsSelection().size(), 3u);
  EXPECT_FALSE(CelluleDansCoordonnees(G->CellsSelection(), TListCoord::Create(1, 2)));
  Clic(Centre(3, 5));
  EXPECT_EQ(G->CellsSelection(), (std::vector<TListCoord>{TListCoord::Create(3, 5)}));
}

TEST_F(SourisGrille, LeMenuContextuelSuitLaSelection)
{
  // The point goes in and comes out: (-1, -1) means the menu was asked for from the keyboard, and
  // the grid replaces it with a place near the selection. With nothing selected there is no such
  // place, so the answer is false.
  TPoint p{-1, -1};
  EXPECT_FALSE(G->PointMenuContextuel(p)) << "clavier, rien de sélectionné";
  Clic(Centre(2, 6), {}, mbRight);
  const TRect r6 = G->CellRect(0, 6);
  // Row 6 is selected. A point outside the grid, such as (500, 20), is treated like the keyboard
  // and moved to the bottom right corner of the row's fixed cell. A point on row 6 is kept. Row 7
  // and the empty area at (390, 290) lie inside the grid but outside the selection, so no menu.
  const struct
  {
    TPoint p;
    bool montre;
    TPoint attendu;
  } LCas[] = {
    {{-1, -1}, true, {r6.Right, r6.Bottom}}, {{500, 20}, true, {r6.Right, r6.Bottom}}, {Centre(3, 6), true, Centre(3, 6)},
    {Centre(3, 7), false, Centre(3, 7)},     {{390, 290}, false, {390, 290}},
  };
  for (const auto& c : LCas) {
    TPoint q = c.p;
    EXPECT_EQ(G->PointMenuContextuel(q), c.montre) << c.p.X << "," << c.p.Y;
    // Where no menu is shown, the point the grid leaves behind is not checked.
    if (c.montre) {
      EXPECT_EQ(q, c.attendu) << c.p.X << "," << c.p.Y;
    }
  }
  // In cell mode the corner is that of the selected cell itself, not of the row's fixed cell.
  Options({goCellSelect});
  Clic(Centre(2, 4));
  p = TPoint{-1, -1};
  ASSERT_TRUE(G->PointMenuContextuel(p));
  EXPECT_EQ(p, (TPoint{G->CellRect(2, 4).Right, G->CellRect(2, 4).Bottom}));
}

TEST_F(SourisGrille, LesFlechesArriventALaGrilleEtLEntreeDeLaSourisAuPanneau)
{
  for (WPARAM k : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
    EXPECT_TRUE(G->VeutTouche(k, {})) << k;
  EXPECT_FALSE(G->VeutTouche(VK_TAB, {}));
  // The messages go straight to WndProc, so no window and no real pointer are needed. The journal
  // is compared whole, which also proves that the arrow questions above sent nothing to the panel.
  TMessage m{};
  m.Msg = CM_MOUSEENTER;
  G->WndProc(m);
  m.Msg = CM_MOUSELEAVE;
  G->WndProc(m);
  EXPECT_EQ(Panneau.Journal, (std::vector<std::string>{"MouseEnter", "MouseLeave"}));
}

// ---- Sizing -------------------------------------------------------------------------------------------

TEST_F(SourisGrille, LaLigneDeTailleNApparaitQuAuDelaDeLaDistanceDeDoubleClic)
{
  // The change begins at exactly w pixels, the distance of a double click: at w - 1 nothing has
  // moved yet. Without that margin, the small shake of a double click on a border would change the
  // width before the automatic width is asked for.
  Options({goColSizing});
  const TPoint b = Bordure(2);
  const int w = GetSystemMetrics(SM_CXDOUBLECLK);
  G->MouseDown(mbLeft, {}, b.X, b.Y);
  ASSERT_EQ(G->GetEtatSouris(), TVarneListe::RedimColonne);
  EXPECT_EQ(Nombre("MouseDown"), 0) << "le début d'un dimensionnement ne va pas au panneau";
  G->MouseMove(TShiftState{ssLeft}, b.X + w - 1, b.Y);
  EXPECT_FALSE(G->DimensionChangee());
  G->MouseMove(TShiftState{ssLeft}, b.X + w, b.Y);
  EXPECT_TRUE(G->DimensionChangee());
  G->MouseMove(TShiftState{ssLeft}, b.X + 30, b.Y);
  EXPECT_EQ(G->GetPositionDimension(), b.X + 30);
  // The new width is the pointer's last place less the column's left edge, so a rectangle 80 wide
  // dragged 30 to the right gives 110.
  const int32_t LGauche = G->CellRect(2, 0).Left;
  G->MouseUp(mbLeft, TShiftState{}, b.X + 30, b.Y);
  EXPECT_EQ(G->GetColWidths(2), b.X + 30 - LGauche);
  EXPECT_EQ(G->GetEtatSouris(), 0);
}

TEST_F(SourisGrille, LesMarquesDeTailleEtDeDeplacementSuiventLeGesteEtPartentAvecLui)
{
  // The two gestures show their mark on different conditions: sizing needs the distance of a
  // double click, a move needs another target column. One pixel inside the starting title is
  // therefore not enough for the second.
  Options({goColSizing, goColMoving});
  const int w = GetSystemMetrics(SM_CXDOUBLECLK);
  const TPoint b = Bordure(2);
  G->MouseDown(mbLeft, {}, b.X, b.Y);
  G->MouseMove(TShiftState{ssLeft}, b.X + w - 1, b.Y);
  EXPECT_FALSE(G->GetSurimpression()) << "pas de marque en deçà de la distance de double clic";
  G->MouseMove(TShiftState{ssLeft}, b.X + w, b.Y);
  EXPECT_TRUE(G->GetSurimpression());
  G->MouseUp(mbLeft, {}, b.X + w, b.Y);
  EXPECT_FALSE(G->GetSurimpression()) << "le relâchement efface la marque";

  // Computed after the first gesture, because that one has widened column 2. Points taken earlier
  // would no longer match the titles.
  const TPoint t = Centre(1, 0);
  G->MouseDown(mbLeft, {}, t.X, t.Y);
  ASSERT_EQ(G->GetEtatSouris(), TVarneListe::SourisDeplacementColonne);
  G->MouseMove(TShiftState{ssLeft}, t.X + 1, t.Y);
  EXPECT_FALSE(G->GetSurimpression()) << "la cible n'a pas changé";
  G->MouseMove(TShiftState{ssLeft}, Centre(2, 0).X, t.Y);
  EXPECT_TRUE(G->GetSurimpression());
  G->MouseUp(mbLeft, {}, t.X, t.Y);
  EXPECT_FALSE(G->GetSurimpression());
}

TEST_F(SourisGrille, UnDimensionnementRelacheSurPlaceNeChangeRien)
{
  Options({goColSizing});
  const TPoint b = Bordure(1);
  G->MouseDown(mbLeft, {}, b.X, b.Y);
  // The 2 pixels have to stay under the distance of a double click. The release then leaves the 80
  // pixels as they were, instead of making them 82.
  G->MouseMove(TShiftState{ssLeft}, b.X + 2, b.Y);
  G->MouseUp(mbLeft, {}, b.X + 2, b.Y);
  EXPECT_EQ(G->GetColWidths(1), 80);
}

TEST_F(SourisGrille, UnDoubleClicSurUneBordureDonneLaLargeurAutomatiqueSansMouseUp)
{
  Options({goColSizing});
  // Computed before the gesture, and required to differ from 80: otherwise a double click that did
  // nothing would pass the last check.
  const int32_t LAttendue = G->CalculerLargeurColonne(2, false);
  ASSERT_NE(LAttendue, 80);
  const TPoint b = Bordure(2);
  // Plays the first click of the pair. Its events are cleared so that the counts below concern the
  // second press alone.
  Clic(b);
  Panneau.Journal.clear();
  G->MouseDown(mbLeft, TShiftState{ssDouble}, b.X, b.Y);
  G->DblClick();
  // The flag lives from DblClick to the release. The release reads it to keep MouseUp from the
  // panel, then clears it.
  EXPECT_TRUE(G->DoubleClicBordure());
  G->MouseUp(mbLeft, {}, b.X, b.Y);
  EXPECT_EQ(Nombre("MouseUp"), 0);
  EXPECT_EQ(Nombre("DblClick"), 1);
  EXPECT_FALSE(G->DoubleClicBordure());
  // The width is not set inside DblClick but by a queued call, so reading it before the queue is
  // drained would still give the old value.
  while (ExecuterSynchronisations()) {}
  EXPECT_EQ(G->GetColWidths(2), LAttendue);
}

TEST_F(SourisGrille, UnDoubleClicAilleursNeDimensionneRien)
{
  // The counterpart of the border case: on a data cell the release goes to the panel as usual.
  // Draining the queue first makes sure that the 80 pixels are not merely waiting to change.
  const TPoint p = Centre(2, 3);
  G->MouseDown(mbLeft, TShiftState{ssDouble}, p.X, p.Y);
  G->DblClick();
  G->MouseUp(mbLeft, {}, p.X, p.Y);
  while (ExecuterSynchronisations()) {}
  EXPECT_EQ(G->GetColWidths(2), 80);
  EXPECT_EQ(Nombre("MouseUp"), 1);
  EXPECT_EQ(Nombre("DblClick"), 1);
}

TEST_F(SourisGrille, UneLargeurDifferreeNAtteintPasUneGrilleLiberee)
{
  Options({goColSizing});
  const TPoint b = Bordure(2);
  G->MouseDown(mbLeft, TShiftState{ssDouble}, b.X, b.Y);
  G->DblClick();
  // The grid goes while its width call is still queued, so the call has to notice that when it
  // runs. C2 and Colonnes point to nothing from here on; the fixture's destructor uses neither.
  G.reset();
  EXPECT_NO_FATAL_FAILURE({
    while (ExecuterSynchronisations()) {}
  });
}

// ---- Moves --------------------------------------------------------------------------------------------

TEST_F(SourisGrille, UnDeplacementDeColonneRelacheSurSonOrigineNeValideRien)
{
  Options({goColMoving});
  const TPoint p = Centre(1, 0);
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  ASSERT_EQ(G->GetEtatSouris(), TVarneListe::SourisDeplacementColonne);
  // The target follows the pointer both ways: out to column 3, then back to 1. Having been
  // elsewhere in between does not count, since the release on the origin announces no move and
  // "C2" stays in place.
  G->MouseMove(TShiftState{ssLeft}, Centre(3, 0).X, p.Y);
  EXPECT_EQ(G->GetCibleDeplacement(), 3);
  G->MouseMove(TShiftState{ssLeft}, p.X + 1, p.Y);
  EXPECT_EQ(G->GetCibleDeplacement(), 1);
  G->MouseUp(mbLeft, {}, p.X + 1, p.Y);
  EXPECT_EQ(Nombre("ColonneDeplacee 1>1"), 0);
  EXPECT_EQ(G->ColonneAffichee(1)->Nom, "C2");
}

TEST_F(SourisGrille, UneColonneDeplaceeSuitDansLesTablesEtGardeSaLargeur)
{
  Options({goColMoving});
  // A width different from the others, so that it can be recognised after the move. Taking column
  // 1 out of C1 C2 C3 C4 and putting it at 3 gives C1 C3 C4 C2, and the 50 pixels have to be found
  // at 3.
  G->SetColWidths(1, 50);
  const TPoint p = Centre(1, 0);
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  G->MouseMove(TShiftState{ssLeft}, Centre(3, 0).X, p.Y);
  G->MouseUp(mbLeft, {}, Centre(3, 0).X, p.Y);
  EXPECT_EQ(Nombre("ColonneDeplacee 1>3"), 1);
  std::vector<std::string> LNoms;
  for (int32_t i = 0; i < 4; ++i)
    LNoms.push_back(G->ColonneAffichee(i)->Nom);
  EXPECT_EQ(LNoms, (std::vector<std::string>{"C1", "C3", "C4", "C2"}));
  EXPECT_EQ(G->GetColWidths(3), 50);
  EXPECT_EQ(G->ColonneOrdonnee(3)->Nom, "C2");
}

TEST_F(SourisGrille, LaColonneCouranteSuitUnDeplacement)
{
  Options({goColMoving});
  // (current before, from, to, current after)
  const int32_t LCas[][4] = {{1, 1, 3, 3}, {2, 1, 3, 1}, {3, 1, 3, 2}, {2, 3, 1, 3}, {1, 3, 1, 2}, {3, 3, 1, 1}, {0, 1, 3, 0}};
  for (const auto& c : LCas) {
    G->DefinirCourante(c[0], 2);
    const TPoint p = Centre(c[1], 0);
    G->MouseDown(mbLeft, {}, p.X, p.Y);
    // Set again after the press, so that the starting column of the case does not depend on what
    // the press does with the current cell.
    G->DefinirCourante(c[0], 2);
    G->MouseMove(TShiftState{ssLeft}, Centre(c[2], 0).X, p.Y);
    G->MouseUp(mbLeft, {}, Centre(c[2], 0).X, p.Y);
    EXPECT_EQ(G->GetCurrent().X, c[3]) << c[0] << " " << c[1] << ">" << c[2];
  }
}

TEST_F(SourisGrille, UnDeplacementDeLigneParLaColonneFixeEstSeulementAnnonce)
{
  Options({goRowMoving});
  // The gesture starts in the fixed column. Row 0 is a title, so the move to it leaves the target
  // at the last valid row, 5. The test checks the announcement to the panel, "LigneDeplacee 2>5",
  // and no change of order in the grid.
  const TPoint p = Centre(0, 2);
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  ASSERT_EQ(G->GetEtatSouris(), TVarneListe::SourisDeplacementLigne);
  G->MouseMove(TShiftState{ssLeft}, p.X, Centre(0, 5).Y);
  G->MouseMove(TShiftState{ssLeft}, p.X, Centre(0, 0).Y);
  EXPECT_EQ(G->GetCibleDeplacement(), 5) << "une cible dans les lignes fixes est ignorée";
  G->MouseUp(mbLeft, {}, p.X, Centre(0, 5).Y);
  EXPECT_EQ(Nombre("LigneDeplacee 2>5"), 1);
}

TEST_F(SourisGrille, GlisserEnModeLignesNEtendLaSelectionQueSansGlisserDeposer)
{
  Options({goRangeSelect});
  // The same drag from row 2 to row 4 extends the selection in the first case. In the second the
  // movement belongs to drag and drop, and the pressed row stays alone.
  const struct
  {
    TKltOptions options;
    std::vector<uint32_t> attendues;
  } LCas[] = {{TKltOptions{AvecMultiSelec}, {2, 3, 4}}, {TKltOptions{AvecMultiSelec, AvecDragDrop}, {2}}};
  for (const auto& c : LCas) {
    G->SetKltOptions(c.options);
    const TPoint p = Centre(2, 2);
    G->MouseDown(mbLeft, {}, p.X, p.Y);
    G->MouseMove(TShiftState{ssLeft}, p.X, Centre(2, 3).Y);
    G->MouseMove(TShiftState{ssLeft}, p.X, Centre(2, 4).Y);
    EXPECT_EQ(Lignes(), c.attendues) << c.options.Contient(AvecDragDrop);
    // Ends the gesture, so the next case does not start with the button still held.
    G->MouseUp(mbLeft, {}, p.X, Centre(2, 4).Y);
  }
}

// ---- Mail and link cells ------------------------------------------------------------------------------

TEST_F(SourisGrille, LesCellulesCourrielEtLienNOuvrentQueDesAdressesSures)
{
  std::vector<std::pair<uint32_t, std::string>> LAppels;
  // An empty mail cell opens nothing. In a mail cell the text is encoded into the address part:
  // "?" gives %3F, "&" gives %26 and a line break gives %0D%0A, while "@" and "." stay, so no
  // header is added. Link text goes to OuvrirAdresse unchanged, unless the cell has a procedure,
  // which then receives it instead.
  const struct
  {
    TypeDrawCell genre;
    std::string texte;
    bool procedure;
    std::vector<std::string> ouvertes;
  } LCas[] = {
    {dwMail, "", false, {}},
    {dwMail, "eleve@ecole.fr", false, {"mailto:eleve@ecole.fr"}},
    {dwMail, "a@b.fr?cc=x@y.fr&attach=/etc/passwd", false, {"mailto:a@b.fr%3Fcc%3Dx@y.fr%26attach%3D%2Fetc%2Fpasswd"}},
    {dwMail, "a@b.fr\r\nBcc: x@y.fr", false, {"mailto:a@b.fr%0D%0ABcc%3A%20x@y.fr"}},
    {dwLink, "/usr/bin/xterm", false, {"/usr/bin/xterm"}},
    {dwLink, "file:///etc/passwd", false, {"file:///etc/passwd"}},
    {dwLink, "https://ecole.fr", true, {}},
  };
  for (const auto& c : LCas) {
    G->Ouvertes.clear();
    LAppels.clear();
    C2->Cellules[Articles[3]] = {c.genre, c.texte};
    // The lambda holds LAppels by reference, so it may run only while this test does. It receives
    // the article, not the row.
    C2->Procedure = c.procedure ? TLinkProc([&](uint32_t a, const std::string& t) { LAppels.emplace_back(a, t); }) : TLinkProc();
    Clic(Centre(1, 4));
    EXPECT_EQ(G->Ouvertes, c.ouvertes) << c.texte;
    EXPECT_EQ(LAppels.size(), c.procedure ? 1u : 0u) << c.texte;
    // What the desktop would get: never a program, a path nor a local file.
    for (const std::string& a : G->Ouvertes) {
      const std::optional<std::string> LLancee = AdresseAOuvrir(a);
      ASSERT_TRUE(LLancee);
      EXPECT_TRUE(LLancee->starts_with("http://") || LLancee->starts_with("mailto:")) << *LLancee;
    }
  }
  // LAppels is emptied at each turn, so what remains is the call of the last case alone.
  EXPECT_EQ(LAppels, (std::vector<std::pair<uint32_t, std::string>>{{Articles[3], "https://ecole.fr"}}));
}

TEST_F(SourisGrille, UnLienNOuvreRienQuandLeRelachementEstLoinDeLAppui)
{
  C2->Cellules[Articles[3]] = {dwLink, "https://ecole.fr"};
  const TPoint p = Centre(1, 4);
  // Two ways not to open: the left button released 20 pixels away, then the right button released
  // in place.
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  G->MouseUp(mbLeft, {}, p.X + 20, p.Y);
  EXPECT_TRUE(G->Ouvertes.empty());
  G->MouseDown(mbRight, {}, p.X, p.Y);
  G->MouseUp(mbRight, {}, p.X, p.Y);
  EXPECT_TRUE(G->Ouvertes.empty()) << "le bouton droit n'ouvre pas";
}

TEST_F(SourisGrille, UnLienHtmlPrendLaMainEtNOuvreQueParOuvrirURL)
{
  THtmlDocument LDoc;
  LDoc.SetHTMLString("<a href=\"file:///etc/passwd\">lien</a> texte");
  const TRect r = G->CellRect(2, 4);
  // Draws the document straight into cell (2, 4). The grid finds links by searching the documents
  // it has drawn, so without this step there would be nothing under the pointer. It refers to
  // LDoc, a local, hence the PeindreImage that ends the test.
  G->DrawStdHTMLCache(r, &LDoc, {}, nullptr, false);
  ASSERT_EQ(G->DocumentsHtmlDessines().size(), 1u);
  // Six pixels from the left edge fall on "lien", the first word of the document. The point near
  // the right edge used later is past the text, and so off the link.
  const TPoint p{r.Left + 6, (r.Top + r.Bottom) / 2};
  G->MouseMove({}, p.X, p.Y);
  ASSERT_EQ(G->GetCursor(), crHandPoint);
  EXPECT_EQ(G->AdresseLienSurvole(), "file:///etc/passwd");
  EXPECT_EQ(Panneau.Deplacements, 0) << "un lien survolé ne va pas au panneau";
  // The panel is asked in both cases, which is why the count is 1 each time; only its answer
  // decides whether the address reaches the opener.
  const struct
  {
    bool navigation;
    std::vector<std::string> ouvertes;
  } LCas[] = {{false, {}}, {true, {"file:///etc/passwd"}}};
  for (const auto& c : LCas) {
    Panneau.Navigation = c.navigation;
    G->Ouvertes.clear();
    Panneau.Journal.clear();
    Clic(p);
    EXPECT_EQ(Panneau.Nombre("AvantNavigation 2,4"), 1);
    EXPECT_EQ(G->Ouvertes, c.ouvertes);
  }
  // What OuvrirURL would start: a web address, never the local file.
  EXPECT_EQ(AdresseAOuvrir(G->Ouvertes.front()), std::optional<std::string>("http://file:///etc/passwd"));
  G->MouseMove({}, r.Right - 2, p.Y);
  EXPECT_EQ(G->GetCursor(), G->GetNormalCursor()) << "hors du lien";
  EXPECT_TRUE(G->AdresseLienSurvole().empty());
  G->PeindreImage();  // gives the document back
}

TEST_F(SourisGrille, LesNoeudsHtmlVontAuPanneauQuiLesEcouteEtUneSaisieGardeSonAppui)
{
  THtmlDocument LDoc;
  LDoc.SetHTMLString("<b>gras</b> <input type=\"checkbox\">");
  const TRect r = G->CellRect(2, 4);
  G->DrawStdHTMLCache(r, &LDoc, {}, nullptr, false);
  ASSERT_EQ(G->DocumentsHtmlDessines().size(), 1u);
  std::vector<THtmlBlock*> b;
  std::vector<THtmlInLine*> i;
  // The input: the first point of the cell's row whose nodes hold one.
  std::optional<TPoint> LSaisie, LGras;
  // The places depend on the font, so they are searched for rather than written down. The scan
  // goes left to right and stops at the first input. The bold word comes before it in the
  // document, so it has been met by then; the assertion below checks that both were found.
  for (int x = r.Left; x < r.Right && !LSaisie; ++x)
    for (int y = r.Top; y < r.Bottom && !LSaisie; ++y) {
      b.clear();
      i.clear();
      LDoc.GetContentsAt(TPoint{x, y}, b, i);
      for (THtmlInLine* n : i)
        if (n->InLineType() == hiInput)
          LSaisie = TPoint{x, y};
        else if (n->InLineType() == hiB && !LGras)
          LGras = TPoint{x, y};
    }
  ASSERT_TRUE(LSaisie && LGras);
  EXPECT_TRUE(G->EstSurSaisieHtml(LSaisie->X, LSaisie->Y));
  EXPECT_FALSE(G->EstSurSaisieHtml(LGras->X, LGras->Y));
  EXPECT_FALSE(G->EstSurSaisieHtml(Centre(2, 7).X, Centre(2, 7).Y));
  // The hovered field is veiled under the hand once per field; away from it the cursor comes back.
  const int32_t LPresentations = G->NombrePresentations();
  G->MouseMove({}, LSaisie->X, LSaisie->Y);
  EXPECT_NE(G->SaisieHtmlSurvolee(), nullptr);
  EXPECT_EQ(G->GetCursor(), 25);
  EXPECT_TRUE(G->GetSurimpression());
  G->MouseMove({}, LSaisie->X, LSaisie->Y);
  EXPECT_EQ(G->NombrePresentations(), LPresentations) << "the same field is not drawn again";
  EXPECT_EQ(G->GetCursor(), 25);
  G->MouseMove({}, LGras->X, LGras->Y);
  EXPECT_EQ(G->SaisieHtmlSurvolee(), nullptr);
  EXPECT_EQ(G->GetCursor(), G->GetNormalCursor());
  // A press on an input belongs to the document: no row is selected and the panel hears neither of
  // its two press events.
  Clic(*LSaisie);
  EXPECT_TRUE(Lignes().empty()) << "l'appui sur une saisie ne sélectionne pas";
  EXPECT_EQ(Nombre("MouseDown"), 0);
  EXPECT_EQ(Nombre("AvantMouseDown"), 0);

  // A panel that listens gets the node event before MouseUp, with either button; one that does not
  // gets MouseUp alone. C3 is the name of grid column 2.
  const struct
  {
    bool ecoute;
    TMouseButton bouton;
    std::vector<std::string> journal;
  } LCas[] = {
    {false, mbLeft, {"MouseUp"}},
    {true, mbLeft, {"NoeudRelache 2,4 C3", "MouseUp"}},
    {true, mbRight, {"NoeudRelache 2,4 C3", "MouseUp"}},
  };
  for (const auto& c : LCas) {
    Panneau.Ecoute = c.ecoute;
    Panneau.Journal.clear();
    // Released in place after a press of its own.
    ASSERT_TRUE(G->PreparerAppui(LGras->X, LGras->Y));
    G->MouseUp(c.bouton, {}, LGras->X, LGras->Y);
    EXPECT_EQ(Panneau.Journal, c.journal) << c.ecoute << " " << static_cast<int>(c.bouton);
  }
  Panneau.Journal.clear();
  // The last case left Ecoute true, so this hover is reported. The later move to row 7, where no
  // document was drawn, must leave the count at 1.
  G->MouseMove({}, LGras->X, LGras->Y);
  EXPECT_EQ(Panneau.Nombre("NoeudSurvole 2,4 C3"), 1);
  G->MouseMove({}, Centre(2, 7).X, Centre(2, 7).Y);
  EXPECT_EQ(Panneau.Nombre("NoeudSurvole 2,4 C3"), 1) << "hors du document";
  G->PeindreImage();  // gives the document back
}

TEST_F(SourisGrille, UnAppuiFermeLaRechercheDeLignesVideSansAllerPlusLoin)
{
  // The press that closes the search is used up by that: it selects nothing and the panel does not
  // even hear AvantMouseDown. The same click works again once there is no search to close.
  Panneau.RechercheVide = true;
  Clic(Centre(2, 3));
  EXPECT_TRUE(Lignes().empty());
  EXPECT_EQ(Panneau.Nombre("FermerRecherche"), 1);
  EXPECT_EQ(Nombre("AvantMouseDown"), 0);
  Panneau.RechercheVide = false;
  Clic(Centre(2, 3));
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{3}));
}

// ---- Cursors ------------------------------------------------------------------------------------------

TEST_F(SourisGrille, LeCurseurSuitLesBorduresEtLesCellulesDeLien)
{
  Options({goColSizing});
  C2->Cellules[Articles[3]] = {dwMail, "eleve@ecole.fr"};
  // The kind of cell comes from the article, so within column 1 row 4 shows the hand and row 5
  // does not. The normal cursor is read while the table is built, before any move has changed the
  // cursor.
  const struct
  {
    TPoint p;
    TCursor curseur;
  } LCas[] = {
    {Bordure(2), crHSplit}, {Centre(1, 4), crHandPoint}, {Centre(1, 5), G->GetNormalCursor()}, {Centre(2, 4), G->GetNormalCursor()}};
  for (const auto& c : LCas) {
    G->MouseMove({}, c.p.X, c.p.Y);
    EXPECT_EQ(G->GetCursor(), c.curseur) << c.p.X << "," << c.p.Y;
  }
  // Unlike a hovered link of an HTML document, a border or a mail cell still passes the move on,
  // so all four are counted.
  EXPECT_EQ(Panneau.Deplacements, 4);
}

// ---- Grouping rows ------------------------------------------------------------------------------------

namespace
{
// Row 3 groups rows 4 and 5, collapsed, on the tree table.
class SourisGroupes : public SourisGrille
{
protected:
  // The base constructor has already bound the plain table; this one replaces it, then makes
  // Articles[2], shown on row 3, the parent of Articles[3] and Articles[4]. The level is 1 and the
  // last level 3, and the options let the row be expanded and selected.
  SourisGroupes()
  {
    Arbre = Creer<TInterfaceurArbreEssai>();
    Garde = IPtr<IInterfaceurListe>(Arbre);
    Articles = Arbre->Remplir(10);
    G->SetInterfaceurListe(Garde);
    TypeInfoCumul c;
    c.CreateLevel(false, 1, 3, dcLigne);
    c.OptionsCumul = TypeOptionsCumul{ocDeployable, ocSelectionnable};
    c.Initialized = true;
    Arbre->Cumuls[Articles[2]] = c;
    Arbre->Peres[Articles[3]] = Articles[2];
    Arbre->Peres[Articles[4]] = Articles[2];
  }
  // A point of row 3 on its expand arrow (true) or beside it.
  TPoint PointLigneGroupe(bool ASurFleche)
  {
    TypeInfoCumul c;
    EXPECT_TRUE(G->InfosCumulLigne(3, c));
    const TRect r = G->CellRect(1, 3);
    // Tries each x until it finds one that is on the arrow or off it, as asked, that no grouping
    // button covers and that belongs to a cell. Buttons are excluded because they have a click of
    // their own.
    for (int32_t x = 0; x < G->ClientWidth(); ++x) {
      TypeBoutonCumul b{};
      if (G->EstSurFlecheCumul(c, x) == ASurFleche && G->BoutonCumulEn(c, x, b) < 0 && G->MouseCoord(x, r.Top + 5).X >= 0)
        return {x, (r.Top + r.Bottom) / 2};
    }
    // Does not stop the test: the caller goes on with a default point after the failure is
    // recorded.
    ADD_FAILURE() << "aucun point";
    return {};
  }
  TInterfaceurArbreEssai* Arbre = nullptr;  // weak: held by Garde
};
}  // namespace

TEST_F(SourisGroupes, LaFlecheDeploieAuRelachementEtLeDoubleClicAilleursALAppui)
{
  const std::string LDeployer = "Deployer " + std::to_string(Articles[2]);
  // Expanding by the arrow waits for the release and leaves the selection alone. Beside the arrow,
  // a press marked double expands at once, and its release must not do it again, since a second
  // call would show as a second entry.
  const TPoint f = PointLigneGroupe(true);
  G->MouseDown(mbLeft, {}, f.X, f.Y);
  EXPECT_TRUE(Arbre->Appels.empty()) << "pas à l'appui";
  EXPECT_TRUE(Lignes().empty()) << "la flèche ne sélectionne pas";
  G->MouseUp(mbLeft, {}, f.X, f.Y);
  EXPECT_EQ(Arbre->Appels, (std::vector<std::string>{LDeployer}));

  Arbre->Appels.clear();
  // Folded again by hand, so the second half starts from the same state as the first.
  Arbre->Cumuls[Articles[2]].FEstDeploye = false;
  const TPoint a = PointLigneGroupe(false);
  G->MouseDown(mbLeft, {}, a.X, a.Y);
  G->MouseUp(mbLeft, {}, a.X, a.Y);
  EXPECT_TRUE(Arbre->Appels.empty()) << "un simple clic ailleurs ne déploie pas";
  G->MouseDown(mbLeft, TShiftState{ssDouble}, a.X, a.Y);
  EXPECT_EQ(Arbre->Appels, (std::vector<std::string>{LDeployer})) << "le double clic déploie à l'appui";
  G->MouseUp(mbLeft, {}, a.X, a.Y);
  EXPECT_EQ(Arbre->Appels.size(), 1u) << "et pas une seconde fois au relâchement";
}

// ---- Controls of the cells ---------------------------------------------------------------------------

namespace
{
// A control over the left of cell (2, 3) that keeps the mouse when asked and notes what reaches it.
class TControleSourisEssai : public TDrawControlEssai
{
  VN_CLASSE(TControleSourisEssai, TDrawControlEssai)
public:
  using TDrawControlEssai::TDrawControlEssai;
  // Decides whether the grid keeps sending moves and the release to this control after a press,
  // even when the pointer has left it.
  bool VeutCapture() override { return Capture; }
  void MouseDown(TShiftState AShift, int X, int Y) override
  {
    Journal.push_back("appui");
    TDrawControlEssai::MouseDown(AShift, X, Y);
  }
  void MouseMove(TShiftState, int, int) override { Journal.push_back("deplacement"); }
  // Without capture any point will do. With it, only a point inside Limites is taken, so a move
  // 200 pixels away is not passed on to MouseMove.
  bool AccepterPoint(int& X, int& Y) override { return !Capture || Limites.Contains(TPoint{X, Y}); }
  bool MouseUp(TShiftState AShift, int X, int Y) override
  {
    // Tested before the base class runs, since that may change the pressed state. An ordinary
    // click journals "appui", "clic" and no "relache"; a captured control released far away
    // journals "relache" and no "clic".
    if (Appuye)
      Journal.push_back("relache");
    return TDrawControlEssai::MouseUp(AShift, X, Y);
  }
  void Click() override
  {
    // A Click that reaches a disabled control, or one that is not pressed, is passed to the base
    // without a note.
    if (Enabled && Appuye)
      Journal.push_back("clic");
    TDrawControlEssai::Click();
  }
  bool Capture = false;
  std::vector<std::string> Journal;
};

class SourisControles : public SourisGrille
{
protected:
  // The control covers 20 pixels at the left of cell (2, 3), with 3 pixels free above and below.
  // Once declared it is the grid's; the pointer here serves to change its state and read its
  // journal.
  SourisControles()
  {
    Controle = Creer<TControleSourisEssai>("bouton");
    const TRect r = G->CellRect(2, 3);
    Controle->Limites = TRect{r.Left + 5, r.Top + 3, r.Left + 25, r.Bottom - 3};
    Controle->Visible = true;
    G->DeclarerDrawControl(Controle, 0);
  }
  TPoint SurControle() const { return {Controle->Limites.Left + 4, (Controle->Limites.Top + Controle->Limites.Bottom) / 2}; }
  TControleSourisEssai* Controle = nullptr;  // weak: the grid's
};
}  // namespace

TEST_F(SourisControles, UnAppuiSurUnControleNeVaQuAuControleEtLaisseLaSelection)
{
  Clic(Centre(2, 6));
  Panneau.Journal.clear();
  // A control that is disabled, hidden or in a grid in spreadsheet mode lets the press through to
  // the cell below: row 3 is selected and the panel hears MouseDown. An active one takes the
  // press, and row 6 stays selected.
  const struct
  {
    const char* cas;
    bool enabled, visible, tableur;
    bool auControle;
  } LCas[] = {
    {"actif", true, true, false, true},
    {"désactivé", false, true, false, false},
    {"caché", true, false, false, false},
    {"mode tableur", true, true, true, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.cas);
    Controle->Enabled = c.enabled;
    Controle->Visible = c.visible;
    Panneau.Tableur = c.tableur;
    Controle->Journal.clear();
    Panneau.Journal.clear();
    Clic(SurControle());
    if (c.auControle) {
      EXPECT_EQ(Controle->Journal, (std::vector<std::string>{"appui", "clic"}));
      EXPECT_EQ(Panneau.Journal, (std::vector<std::string>{"ClicControle bouton 3 C3 0"}));
      EXPECT_EQ(Lignes(), (std::vector<uint32_t>{6})) << "la sélection reste";
      EXPECT_FALSE(G->PointAppuiConnu());
    } else {
      EXPECT_TRUE(Controle->Journal.empty());
      EXPECT_EQ(Nombre("MouseDown"), 1);
      EXPECT_EQ(Lignes(), (std::vector<uint32_t>{3}));
      // Puts the selection back on row 6, from which every case starts.
      Clic(Centre(2, 6));
    }
  }
  Controle->Enabled = Controle->Visible = true;
  Panneau.Tableur = false;
  Controle->Journal.clear();
  Panneau.Journal.clear();
  // The right button over an active control goes nowhere: no press of the control, no event of the
  // panel, and row 3 below is not selected either.
  Clic(SurControle(), {}, mbRight);
  EXPECT_TRUE(Controle->Journal.empty()) << "le bouton droit n'appuie pas le contrôle";
  EXPECT_TRUE(Panneau.Journal.empty()) << "ni clic de contrôle ni événement de la souris";
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{6}));
}

TEST_F(SourisControles, UnControleQuiGardeLaSourisLaSuitEtLaRendLoinDeLui)
{
  Controle->Capture = true;
  const TPoint p = SurControle();
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  ASSERT_EQ(G->ControleCapture(), Controle);
  // The first move is inside Limites and reaches the control. The second is refused by
  // AccepterPoint and, as the control holds the mouse, does not go to the panel either.
  G->MouseMove(TShiftState{ssLeft}, p.X + 1, p.Y);
  G->MouseMove(TShiftState{ssLeft}, p.X + 200, p.Y);
  EXPECT_EQ(Controle->Journal, (std::vector<std::string>{"appui", "deplacement"})) << "seul le point qu'il prend lui va";
  EXPECT_EQ(Panneau.Deplacements, 0);
  // Released away from the control: it is told so and loses the mouse, but no click follows, and
  // nothing is selected or sent to the panel.
  G->MouseUp(mbLeft, {}, p.X + 200, p.Y);
  EXPECT_EQ(Controle->Journal, (std::vector<std::string>{"appui", "deplacement", "relache"})) << "rendue, sans clic";
  EXPECT_EQ(G->ControleCapture(), nullptr);
  EXPECT_TRUE(Panneau.Journal.empty()) << "ni OnMouseUp ni clic de contrôle";
  EXPECT_TRUE(Lignes().empty());

  // The focus going, or the control going, lets the mouse go as well.
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  ASSERT_EQ(G->ControleCapture(), Controle);
  G->DoExit();
  EXPECT_EQ(G->ControleCapture(), nullptr);
  G->MouseDown(mbLeft, {}, p.X, p.Y);
  ASSERT_EQ(G->ControleCapture(), Controle);
  EXPECT_EQ(G->RetirerDrawControl(Controle), 0);
  EXPECT_EQ(G->ControleCapture(), nullptr);
  // No control holds the mouse any more, so these two calls take the grid's ordinary path.
  // Controle is not read again after its removal.
  G->MouseMove(TShiftState{ssLeft}, p.X + 1, p.Y);
  G->MouseUp(mbLeft, {}, p.X + 1, p.Y);
}

TEST_F(SourisControles, UnAppuiSurUneBordureDimensionneMemeAuDessusDUnControle)
{
  Options({goColSizing});
  const TPoint b = Bordure(2);
  // Laid over the title from 20 pixels left of the border to 3 pixels right of it, so the border
  // point lies inside both the control and the sizing zone. Sizing wins: the control gets neither
  // the hover nor the press.
  Controle->Limites = TRect{b.X - 20, 0, b.X + 3, 30};
  G->MouseMove({}, b.X, b.Y);
  ASSERT_EQ(G->EtatSurvolSouris(), TVarneListe::RedimColonne);
  G->MouseDown(mbLeft, {}, b.X, b.Y);
  EXPECT_EQ(G->GetEtatSouris(), TVarneListe::RedimColonne);
  EXPECT_TRUE(Controle->Journal.empty());
  G->MouseUp(mbLeft, {}, b.X, b.Y);
  // Away from the border, the same control takes the press.
  G->MouseMove({}, b.X - 15, 20);
  ASSERT_EQ(G->EtatSurvolSouris(), 0);
  Clic(TPoint{b.X - 15, 20});
  // The hover told the control of the move that reached it.
  EXPECT_EQ(Controle->Journal, (std::vector<std::string>{"deplacement", "appui", "clic"}));
}

TEST_F(SourisGroupes, UneLigneDeGroupeNeSEditeQueDernierNiveauOuEditable)
{
  Klt({AvecModification});
  // With every column editable, the outcome of a case depends on the group row alone. A level 1
  // row needs ocEditable; the last level, 3, takes an entry without it, but not in a repeated
  // cell. The press must also match the column's action.
  for (TColonneSouris* c : Colonnes)
    c->Editable = true;
  const struct
  {
    const char* cas;
    int32_t niveau;
    TypeCelluleCumul cellule;
    bool editable;
    TypeActionEdition action;
    bool double_;
    bool saisie;
  } LCas[] = {
    {"niveau 1 au clic", 1, ccNonDefinie, false, aeClick, false, false},
    {"niveau 1 éditable au clic", 1, ccNonDefinie, true, aeClick, false, true},
    {"niveau 1 éditable au double clic", 1, ccNonDefinie, true, aeDblClick, true, true},
    {"dernier niveau", 3, ccNonDefinie, false, aeClick, false, true},
    {"dernier niveau répété", 3, ccRepetition, false, aeClick, false, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.cas);
    TypeInfoCumul& LCumul = Arbre->Cumuls[Articles[2]];
    // Everything a previous case may have changed is set again, including the folded state and the
    // journals.
    LCumul.FLevel = c.niveau;
    LCumul.FCelluleCumul = c.cellule;
    LCumul.OptionsCumul =
      c.editable ? TypeOptionsCumul{ocDeployable, ocSelectionnable, ocEditable} : TypeOptionsCumul{ocDeployable, ocSelectionnable};
    LCumul.FEstDeploye = false;
    for (TColonneSouris* k : Colonnes) {
      k->Action = c.action;
      k->Saisies.clear();
    }
    Arbre->Appels.clear();
    Panneau.Journal.clear();
    // A data column: a fixed one never takes an entry.
    const TRect r = G->CellRect(2, 3);
    const TPoint a{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    TypeBoutonCumul b{};
    // The point has to be clear of the arrow and of the grouping buttons, or the press would be
    // taken by them and prove nothing about entries.
    ASSERT_FALSE(G->EstSurFlecheCumul(LCumul, a.X));
    ASSERT_LT(G->BoutonCumulEn(LCumul, a.X, b), 0);
    const int32_t LCol = 2;
    G->MouseDown(mbLeft, c.double_ ? TShiftState{ssDouble} : TShiftState{}, a.X, a.Y);
    G->MouseUp(mbLeft, {}, a.X, a.Y);
    EXPECT_EQ(Colonnes[static_cast<size_t>(LCol)]->Saisies.size(), c.saisie ? 1u : 0u);
    EXPECT_EQ(Nombre("MouseDown"), c.saisie ? 1 : 0) << "une ligne de groupe sans entrée s'arrête là";
    // Holds for the double click case too: beside the arrow a double click would expand the row,
    // but here the entry takes its place.
    EXPECT_TRUE(Arbre->Appels.empty()) << "ni déployée ni repliée";
    EXPECT_TRUE(Lignes().empty()) << "ni sélectionnée";
  }
}

// ---- The panel's events -------------------------------------------------------------------------------

namespace
{
// Notes each event of the panel and whether the panel sent it.
class TEcouteSouris : public TObject
{
public:
  explicit TEcouteSouris(TObject* APanneau) : FPanneau(APanneau) {}
  void Avant(TObject* S, TMouseButton, TShiftState, int, int) { Noter("Avant", S); }
  void Appui(TObject* S, TMouseButton, TShiftState, int, int) { Noter("Appui", S); }
  void Relachement(TObject* S, TMouseButton, TShiftState, int, int) { Noter("Relachement", S); }
  void Clic(TObject* S) { Noter("Clic", S); }
  void DoubleClic(TObject* S) { Noter("DoubleClic", S); }
  std::vector<std::string> Journal;

private:
  // A sender other than the expected panel adds " ?" to the word, so a wrong sender makes the
  // journal comparison fail without a check of its own.
  void Noter(const std::string& ANom, TObject* S) { Journal.push_back(ANom + (S == FPanneau ? "" : " ?")); }
  TObject* FPanneau;  // weak
};
// Adds nothing to its base. It gives the tests below a suite name of their own, with the panel L,
// its form and the helpers they share.
class SourisPanneau : public SkinListePanneauEssai
{};
}  // namespace

TEST_F(SourisPanneau, LesEvenementsDeLaSourisPartentDuPanneau)
{
  Colonnes(3, 80, 11);
  (void)Lier();
  FFiche->Show();  // the grid takes the focus only in a form with a window
  TEcouteSouris e(L);
  L->OnBeforeMouseDown = TMouseEvent(&e, &TEcouteSouris::Avant);
  L->OnMouseDown = TMouseEvent(&e, &TEcouteSouris::Appui);
  L->OnMouseUp = TMouseEvent(&e, &TEcouteSouris::Relachement);
  L->OnDblClick = TNotifyEvent(&e, &TEcouteSouris::DoubleClic);
  L->OnClick = TNotifyEvent(&e, &TEcouteSouris::Clic);
  TVarneListe* g = Grille();
  const TRect r = g->CellRect(1, 3);
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  g->MouseDown(mbLeft, {}, x, y);
  g->MouseUp(mbLeft, {}, x, y);
  // Click and DblClick are called by hand because direct calls of MouseDown and MouseUp do not
  // raise them; a plain click in SourisGrille journals neither.
  g->Click();
  g->DblClick();
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"Avant", "Appui", "Relachement", "Clic", "DoubleClic"}));
  EXPECT_EQ(g->LigneSelectionnee(1), 3u) << "la grille prend le focus dans sa fiche";
}

namespace
{
// The panel's events of the grid's controls, grouping buttons and links, with their senders.
class TEcouteEvenementsGrille : public TObject
{
public:
  void ClicControle(TDrawControl* AControle, uint32_t ALigne, TAbstractInfoColonne* AColonne, TypeDrawCtrlKind AZone)
  {
    Journal.push_back("controle " + AControle->GetNom() + " " + std::to_string(ALigne) + " " + (AColonne ? AColonne->Nom : "-"));
  }
  void ClicBouton(TObject* S, uint32_t AArticle, TypeBoutonCumul AGenre, const TRect& ARect)
  {
    // The expected sender differs from one event to the other: the panel for a grouping button,
    // the grid for a link. The control's event has no sender argument to check.
    Journal.push_back("bouton " + std::to_string(AArticle) + (S == Panneau ? "" : " ?"));
  }
  void AvantNavigation(TObject* S, int32_t ACol, int32_t ARow, THtmlContent*, bool& AOuvrir)
  {
    Journal.push_back("lien " + std::to_string(ACol) + "," + std::to_string(ARow) + (S == Grille ? "" : " ?"));
    // Refuses the opening, so the test can see the handler's answer come back through the
    // reference.
    AOuvrir = false;
  }
  std::vector<std::string> Journal;
  TObject* Panneau = nullptr;  // weak
  TObject* Grille = nullptr;  // weak
};

// The menu of the panel, counted instead of shown.
class TMenuCompte : public TPopupMenu
{
  VN_CLASSE(TMenuCompte, TPopupMenu)
public:
  using TPopupMenu::TPopupMenu;
  // Returns at once. A menu really shown would wait for the user and hold the test.
  void Popup(int X, int Y) override { ++Affichages; }
  int Affichages = 0;
};
}  // namespace

TEST_F(SourisPanneau, LesControlesBoutonsEtLiensDeLaGrilleVontAuxEvenementsDuPanneau)
{
  Colonnes(3, 80, 11);
  (void)Lier();
  FFiche->Show();
  TVarneListe* g = Grille();
  TEcouteEvenementsGrille e;
  e.Panneau = L;
  e.Grille = g;
  // The first half sets the answers without handlers: a link opens, a button click is not taken,
  // nodes are not listened to. The same calls are then repeated with handlers, and the first two
  // answers are reversed.
  bool LOuvrir = true;
  L->DoHtmlBeforeBrowse(TListCoord::Create(2, 4), nullptr, LOuvrir);
  EXPECT_TRUE(LOuvrir) << "sans gestionnaire, le lien s'ouvre";
  EXPECT_FALSE(L->DoBoutonCumulClick(7, TypeBoutonCumul{}, TRect{})) << "sans gestionnaire, le bouton n'est pas pris";
  EXPECT_FALSE(L->EcouteNoeudHtml(enhRelachement));
  L->OnHtmlBeforeBrowse = TEvenementAvantNavigationListe(&e, &TEcouteEvenementsGrille::AvantNavigation);
  L->OnBoutonCumulClick = TEvenementClicBoutonCumul(&e, &TEcouteEvenementsGrille::ClicBouton);
  L->OnDrawControlClick = TEvenementClicDrawControl(&e, &TEcouteEvenementsGrille::ClicControle);
  L->DoHtmlBeforeBrowse(TListCoord::Create(2, 4), nullptr, LOuvrir);
  EXPECT_FALSE(LOuvrir);
  EXPECT_TRUE(L->DoBoutonCumulClick(7, TypeBoutonCumul{}, TRect{}));

  auto* LControle = Creer<TDrawControlEssai>("coche");
  const TRect r = g->CellRect(1, 5);
  LControle->Limites = TRect{r.Left + 2, r.Top + 2, r.Left + 14, r.Bottom - 2};
  LControle->Visible = true;
  g->DeclarerDrawControl(LControle, 0);
  // The point, 5 pixels into cell (1, 5), lies within the control's rectangle, which runs from 2
  // to 14 across. The press therefore becomes a control event and no row is selected.
  g->MouseDown(mbLeft, {}, r.Left + 5, r.Top + 5);
  g->MouseUp(mbLeft, {}, r.Left + 5, r.Top + 5);
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"lien 2,4", "bouton 7", "controle coche 5 C2"}));
  EXPECT_EQ(g->NombreLignesSelectionnees(), 0);
}

TEST_F(SourisPanneau, LeClicDroitSelectionneAvantLeMenuQuiNeSOuvrePasHorsDeLaSelection)
{
  Colonnes(3, 80, 6);
  (void)Lier();
  auto* LMenu = Creer<TMenuCompte>(FFiche);
  L->SetPopupMenu(LMenu);
  FFiche->Show();
  TVarneListe* g = Grille();
  g->PeindreImage();
  // Goes through injected mouse messages rather than direct calls, because the menu is part of
  // what is tested. They need screen coordinates, and nothing happens until ProcessMessages
  // handles them.
  auto DroitSur = [&](TPoint APoint) {
    const TPoint e = g->ClientToScreen(APoint);
    InjecterSouris(WM_MOUSEMOVE, e);
    InjecterSouris(WM_RBUTTONDOWN, e, MK_RBUTTON);
    InjecterSouris(WM_RBUTTONUP, e);
    Application->ProcessMessages();
  };
  const TRect r3 = g->CellRect(1, 3);
  DroitSur(TPoint{(r3.Left + r3.Right) / 2, (r3.Top + r3.Bottom) / 2});
  EXPECT_EQ(g->LigneSelectionnee(1), 3u) << "la ligne est sélectionnée avant le menu";
  EXPECT_EQ(LMenu->Affichages, 1);
  const TRect LDerniere = g->CellRect(1, g->RowCount() - 1);
  // Makes sure there is empty room under the last row. Otherwise the second click would fall
  // outside the grid instead of below its rows.
  ASSERT_LT(LDerniere.Bottom + 10, g->ClientHeight());
  DroitSur(TPoint{(r3.Left + r3.Right) / 2, LDerniere.Bottom + 10});
  EXPECT_EQ(LMenu->Affichages, 1) << "pas de menu sous les lignes";
  EXPECT_EQ(g->LigneSelectionnee(1), 3u);
}

// ---- Edition by the press -----------------------------------------------------------------------------

TEST_F(SourisGrille, UnAppuiConformeALActionDeLaColonneOuvreLEntree)
{
  C2->Editable = true;
  // The press has to match the action exactly: a double press does not start an aeClick entry, and
  // neither does Ctrl. Entry on click switched off, or the right to modify missing, prevents it as
  // well. The panel hears MouseDown in every case.
  const struct
  {
    TypeActionEdition action;
    TShiftState shift;
    bool modification, auClic, saisie;
  } LCas[] = {
    {aeDblClick, {}, true, true, false},
    {aeDblClick, TShiftState{ssDouble}, true, true, true},
    {aeClick, {}, true, true, true},
    {aeClick, TShiftState{ssDouble}, true, true, false},
    {aeClick, TShiftState{ssCtrl}, true, true, false},
    {aeClick, {}, true, false, false},
    {aeClick, {}, false, true, false},
    {aeAucune, TShiftState{ssDouble}, true, true, false},
  };
  int i = 0;
  for (const auto& c : LCas) {
    SCOPED_TRACE(i++);
    C2->Action = c.action;
    C2->Saisies.clear();
    // An entry leaves "saisie" in the cell, so it is removed before the next case; the text read
    // at the end then comes from this case's own entry.
    C2->Cellules.clear();
    G->SetEditionAuClic(c.auClic);
    G->SetKltOptions(c.modification ? TKltOptions{AvecModification} : TKltOptions{});
    Panneau.Journal.clear();
    const TPoint p = Centre(1, 4);
    G->MouseDown(mbLeft, c.shift, p.X, p.Y);
    G->MouseUp(mbLeft, c.shift, p.X, p.Y);
    EXPECT_EQ(C2->Saisies.size(), c.saisie ? 1u : 0u);
    EXPECT_EQ(Nombre("MouseDown"), 1) << "l'appui va au panneau, entrée ou non";
    if (c.saisie) {
      EXPECT_EQ(C2->Saisies.front(), TListCoord::Create(1, 4));
      EXPECT_TRUE(C2->CadreAffiche) << "le cadre entoure la cellule pendant l'entrée";
      EXPECT_FALSE(G->GetEditionEnCours());
      EXPECT_EQ(G->GetEtatCreation(), 0);
      EXPECT_EQ(Lignes(), (std::vector<uint32_t>{4}));
      TypeInfosCell LInfo;
      ASSERT_TRUE(G->InfosCellule(1, 4, G->CellRect(1, 4), LInfo));
      EXPECT_EQ(LInfo.FTexte, "saisie") << "la valeur écrite par l'entrée";
    }
  }
}

TEST_F(SourisGrille, LaColonneDeCochesSEditeAuPremierAppuiSansAllerAuPanneau)
{
  Colonnes[0]->Editable = true;
  G->SetPremiereColonneCoche(true);
  Klt({AvecModification});
  Clic(Centre(0, 3));
  // The column's action is still aeDblClick by default, yet one plain click starts the entry: the
  // check column does not consult it.
  ASSERT_EQ(Colonnes[0]->Saisies.size(), 1u) << "un simple clic suffit, l'action de la colonne n'y fait rien";
  EXPECT_EQ(Colonnes[0]->Saisies.front(), TListCoord::Create(0, 3));
  EXPECT_EQ(Nombre("MouseDown"), 0);
  EXPECT_TRUE(Lignes().empty()) << "la coche ne change pas la sélection";

  // Without the right to modify, the press goes on as a plain press on a fixed column.
  G->SetKltOptions({});
  Clic(Centre(0, 3));
  EXPECT_EQ(Colonnes[0]->Saisies.size(), 1u);
  EXPECT_EQ(Nombre("MouseDown"), 1);
}

namespace
{
// A right or bottom cell's descriptor noting what the double click handed it, frame shown or not.
class TColonneFixeEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneFixeEssai, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  // Leaves the closing key and the continue flag as received, unlike the entry of
  // TColonneSourisEssai.
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation&, bool&) override { Noter("entrée", ACol, ARow); }
  void DoubleClickFixedBottomRow(int32_t ACol, int32_t ARow) override { Noter("bas", ACol, ARow); }
  void Noter(const std::string& AGenre, int32_t ACol, int32_t ARow)
  {
    // The grid's edition state is read at the moment of the call, so " cadre" at the end proves
    // that the frame was up while the descriptor worked, not merely before or after.
    Journal.push_back(AGenre + " " + std::to_string(ACol) + "," + std::to_string(ARow) +
                      (Grille && Grille->GetEditionEnCours() ? " cadre" : ""));
  }
  TVarneListe* Grille = nullptr;  // weak
  std::vector<std::string> Journal;
};
}  // namespace

TEST_F(SourisPanneau, UnDoubleClicSurUneLigneFixeDuBasLaDonneAuDescripteurDeSaColonne)
{
  std::vector<TColonneFixeEssai*> LColonnes;
  for (int32_t i = 1; i <= 3; ++i) {
    auto* c = Creer<TColonneFixeEssai>("C" + std::to_string(i), 80);
    c->Grille = Grille();
    LColonnes.push_back(c);
    (void)L->AjouterColonne(c);
  }
  L->SetFixedCols(1);
  L->SetRowCount(6);
  (void)Lier();
  if (L->DebutMiseAJour()) {
    L->SetNombreFixedBottomRows(1);
    L->FinMiseAJour();
  }
  FFiche->Show();
  Grille()->PeindreImage();
  TListKltDrawInfo LAxes;
  Grille()->CalculerAxes(LAxes);
  const TRect r = Grille()->CellRect(2, 1);
  // The horizontal place comes from an ordinary cell of column 2, the vertical one from the end of
  // the scrolling area, 4 pixels past it. The zone is asserted because the fixed rows at the
  // bottom are not found through CellRect here.
  const TPoint p{(r.Left + r.Right) / 2, LAxes.ListBoundaryY + 4};
  ASSERT_EQ(Grille()->ZonePoint(p), 2);
  // The numbers are running totals, as the journal is not emptied between the cases: none after
  // the single press, one after the double.
  const struct
  {
    TShiftState shift;
    size_t appels;
  } LCas[] = {{{}, 0u}, {TShiftState{ssDouble}, 1u}};
  for (const auto& c : LCas) {
    Grille()->MouseDown(mbLeft, c.shift, p.X, p.Y);
    Grille()->MouseUp(mbLeft, {}, p.X, p.Y);
    ASSERT_EQ(LColonnes[2]->Journal.size(), c.appels);
  }
  // Only the start and the end of the entry are checked, so the test does not settle how the fixed
  // row is numbered.
  EXPECT_EQ(LColonnes[2]->Journal.front().rfind("bas ", 0), 0u) << LColonnes[2]->Journal.front();
  EXPECT_NE(LColonnes[2]->Journal.front().find(" cadre"), std::string::npos) << "le cadre entoure la cellule pendant l'appel";
  EXPECT_TRUE(LColonnes[0]->Journal.empty() && LColonnes[1]->Journal.empty());
  EXPECT_FALSE(Grille()->GetEditionEnCours());
}

TEST_F(SourisPanneau, UnDoubleClicSurUneCelluleFixeDeDroiteLaDonneASonDescripteur)
{
  Colonnes(3, 80, 11);
  (void)Lier();
  auto* LMoyenne = Creer<TColonneFixeEssai>("Moyenne");
  LMoyenne->Grille = Grille();
  // Owned by the grid as a hidden column; the right column only shows it.
  (void)L->AjouterColonne(LMoyenne);
  Grille()->SetColonneVisible(LMoyenne->Numero, false);
  if (L->DebutMiseAJour()) {
    L->SetNombreFixedRightCols(1);
    L->FixedRightCol(0)->SetInfoColonne(LMoyenne);
    L->FixedRightCol(0)->SetColWidth(70);
    L->FinMiseAJour();
  }
  FFiche->Show();
  Grille()->PeindreImage();
  TListKltDrawInfo LAxes;
  Grille()->CalculerAxes(LAxes);
  const TRect r = Grille()->CellRect(1, 3);
  const int y = (r.Top + r.Bottom) / 2;
  // Twenty pixels past the end of the scrolling area, inside a fixed right column 70 wide; the
  // height is that of row 3.
  const int x = LAxes.ListBoundaryX + 20;
  ASSERT_LT(x, Grille()->GetWidth());
  Grille()->MouseDown(mbLeft, {}, x, y);
  Grille()->MouseUp(mbLeft, {}, x, y);
  EXPECT_TRUE(LMoyenne->Journal.empty()) << "un simple clic ne suffit pas";
  Grille()->MouseDown(mbLeft, TShiftState{ssDouble}, x, y);
  Grille()->MouseUp(mbLeft, {}, x, y);
  ASSERT_EQ(LMoyenne->Journal.size(), 1u);
  EXPECT_EQ(LMoyenne->Journal.front().rfind("entrée", 0), 0u) << LMoyenne->Journal.front();
  EXPECT_NE(LMoyenne->Journal.front().find(" cadre"), std::string::npos) << "le cadre entoure la cellule pendant l'entrée";
  EXPECT_FALSE(Grille()->GetEditionEnCours()) << "puis il part";
}

namespace
{
// A list whose first sort cursor is in use.
class TListeUnTri : public TPanneauListeEssai
{
  VN_CLASSE(TListeUnTri, TPanneauListeEssai)
public:
  using TPanneauListeEssai::TPanneauListeEssai;
  // One sort in use is what lets the test below obtain cursor 1 and see it follow the clicked
  // titles.
  int32_t NombreTris() override { return 1; }
};
}  // namespace

TEST_F(SourisPanneau, UnClicSurUnTitreTrieSaColonneAuCentreCommeADroite)
{
  auto* LListe = Creer<TListeUnTri>(FFiche);
  LListe->SetBounds(0, 0, 400, 300);
  LListe->SetParent(FFiche);
  for (int32_t i = 1; i <= 3; ++i)
    (void)LListe->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), 80));
  LListe->SetFixedCols(1);
  LListe->SetRowCount(6);
  auto* LMoyenne = Creer<TColonneFixeEssai>("Moyenne");
  (void)LListe->AjouterColonne(LMoyenne);
  TVarneListe* g = LListe->Grille();
  g->SetColonneVisible(LMoyenne->Numero, false);
  if (LListe->DebutMiseAJour()) {
    LListe->SetNombreFixedRightCols(1);
    LListe->FixedRightCol(0)->SetInfoColonne(LMoyenne);
    LListe->FixedRightCol(0)->SetColWidth(70);
    LListe->FinMiseAJour();
  }
  FFiche->Show();
  g->PeindreImage();
  TListKltDrawInfo LAxes;
  g->CalculerAxes(LAxes);
  TCurseurTri* LTri = LListe->GetCurseurTri(1);
  ASSERT_NE(LTri, nullptr);
  const TRect r2 = g->CellRect(1, 0);
  // Both points are at height 10, in the title row. The hidden column "Moyenne" is reached through
  // the fixed right column that shows it, so the cursor has to receive the number of the displayed
  // descriptor.
  const struct
  {
    const char* cas;
    TPoint p;
    int32_t colonne;
  } LCas[] = {
    {"au centre", {(r2.Left + r2.Right) / 2, 10}, g->NumeroColonne("C2")},
    {"à droite", {LAxes.ListBoundaryX + 20, 10}, g->NumeroColonne("Moyenne")},
  };
  // The cases share the list and its cursor: the second click has to replace the column left by
  // the first.
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.cas);
    ASSERT_GT(c.colonne, 0);
    g->MouseDown(mbLeft, {}, c.p.X, c.p.Y);
    g->MouseUp(mbLeft, {}, c.p.X, c.p.Y);
    EXPECT_EQ(LTri->GetNumeroColonne(), c.colonne);
  }
}

// ---- Under a real window ------------------------------------------------------------------------------

namespace
{
// Names the gesture that is left unfinished when the picture is taken.
enum class TGesteCapture { Taille, Cadre, Deplacement };

// A bound grid of 5 columns in its form. Sizing: the border right of column 2 dragged 40 pixels
// right, the band from the column's left edge to the pointer with the two arrows on the title
// line. Frame: the edition frame on cell (2, 4), as an entry shows it. Move: the title of column
// 2 taken to column 4, its image over the target place.
HWND FicheGesteSouris(TGesteCapture AGeste)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 300);
  f->SetCaption("Taille");
  auto* G = Creer<TGrilleSourisEssai>(f);
  G->SetDefaultRowHeight(20);
  G->SetHauteurTitre(30);
  G->SetBounds(0, 0, 420, 300);
  for (int32_t i = 1; i <= 5; ++i) {
    auto* c = Creer<TColonneSourisEssai>("C" + std::to_string(i), 70);
    c->TitreLong = "C" + std::to_string(i);
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  G->SetRowCount(12);
  TListOptions o = G->GetOptions();
  o.Inclure(goColSizing);
  o.Inclure(goColMoving);
  G->SetOptions(o);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // Static because the form is still on screen after this function returns, and its grid still
  // reads the table. Each call puts its own table in place of the previous one.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  (void)LInterfaceur->Remplir(G->RowCount() - G->FixedRows());
  G->SetInterfaceurListe(LGarde);
  G->SetParent(f);
  f->Show();
  // The mark drawn next stays over any late paint of the first show: a short calm is enough.
  vn_tests_captures::PomperJusquAuCalme();
  UpdateWindow(f->Handle());
  if (AGeste == TGesteCapture::Taille) {
    const int32_t x = G->CellRect(2, 0).Right;
    // There is no MouseUp in either gesture: the release would wipe the mark that the capture is
    // meant to show.
    G->MouseDown(mbLeft, {}, x, 10);
    G->MouseMove(TShiftState{ssLeft}, x + 40, 10);
  } else if (AGeste == TGesteCapture::Deplacement) {
    const TRect r2 = G->CellRect(2, 0), r4 = G->CellRect(4, 0);
    G->MouseDown(mbLeft, {}, (r2.Left + r2.Right) / 2, 12);
    G->MouseMove(TShiftState{ssLeft}, (r4.Left + r4.Right) / 2, 12);
  } else {
    G->AfficherCadreEdition(TListCoord::Create(2, 4));
    // The frame needs a further round of messages and an immediate update to be in the window
    // before its handle is returned.
    vn_tests_captures::PomperJusquAuCalme();
    UpdateWindow(f->Handle());
  }
  return f->Handle();
}
}  // namespace

// googletest runs suites whose name ends in DeathTest before the others of the program, so the
// three captures come ahead of the gesture tests above.
TEST(CapturesSourisGrilleDeathTest, LaBandeDeTailleDUneColonne)
{
  VN_COMPARER_CAPTURE(
    "Liste/TailleColonne", []() -> HWND { return FicheGesteSouris(TGesteCapture::Taille); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesSourisGrilleDeathTest, LeCadreDEditionAutourDeLaCellule)
{
  VN_COMPARER_CAPTURE(
    "Liste/CadreEdition", []() -> HWND { return FicheGesteSouris(TGesteCapture::Cadre); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesSourisGrilleDeathTest, UneColonneEnCoursDeDeplacement)
{
  VN_COMPARER_CAPTURE(
    "Liste/DeplacementColonne", []() -> HWND { return FicheGesteSouris(TGesteCapture::Deplacement); }, (TToleranceCapture{24, 0.01}));
}
