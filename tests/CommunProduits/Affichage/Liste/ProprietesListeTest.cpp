// The list panel as screens see it: its published properties with their defaults and setter
// rules, its forwarding operations, the select kind asked before a press, and the order in which
// its events fire in the common sequences (recorded by a spy).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// The grid of the spied panel: its paints are counted, so that "painted at once" can be told.
class TGrilleComptee : public TGrillePanneauEssai
{
  VN_CLASSE(TGrilleComptee, TGrillePanneauEssai)
public:
  using TGrillePanneauEssai::TGrillePanneauEssai;
  // The counter goes up before the inherited paint, so a handler fired from inside that paint
  // already sees it raised. TEspion::Infos depends on this order to report peint=1.
  void Paint() override
  {
    ++Peintures;
    TGrillePanneauEssai::Paint();
  }
  int Peintures = 0;
};

// A test panel whose grid is a TGrilleComptee. Everything else comes from TPanneauListeEssai, so
// the tests exercise the ordinary panel and gain only the paint counter.
class TPanneauEspionne : public TPanneauListeEssai
{
  VN_CLASSE(TPanneauEspionne, TPanneauListeEssai)
public:
  using TPanneauListeEssai::TPanneauListeEssai;
  // Replaces the grid the panel would otherwise make. The grid is created, set up with CreateListe
  // and tied to the panel before it is returned, and its concrete type is what the cast in GC()
  // relies on.
  TVarneListe* CreerGrille() override
  {
    auto* LGrille = Creer<TGrilleComptee>(this);
    LGrille->CreateListe(this);
    LGrille->DefinirPanneauGrille(this);
    return LGrille;
  }
  // The cast is unchecked. It holds because CreerGrille above makes nothing but a TGrilleComptee;
  // an override returning another grid type would break it.
  TGrilleComptee* GC() const { return static_cast<TGrilleComptee*>(Grille()); }
};

// Records each event of the panel with what the handler could see at that moment.
class TEspion : public TObject
{
public:
  // The spy keeps a plain pointer to the panel and does not own it. Its handlers read the panel
  // while an event fires, so the journal shows the state at that instant and not the state after
  // the sequence.
  explicit TEspion(TPanneauEspionne* AListe) : L(AListe) {}
  void Noter(const std::string& A) { Journal.push_back(A); }

  // The proposed kind is stored before GenreRendu overwrites it, so a test can check both what the
  // panel offered and what it did with the answer. A sender other than the panel adds " ?" to the
  // entry, which makes the exact comparisons fail.
  void GenreSelection(TVnCustomSkinListe* S, int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre)
  {
    Noter("SelectKind " + std::to_string(ACol) + "," + std::to_string(ARow) + (S == L ? "" : " ?"));
    GenresVus.push_back(AGenre);
    AGenre = GenreRendu;
  }
  // Writes down whether goCellSelect is set at this moment. Since the select kind is asked before
  // this event, the entry shows whether the answer has already been applied to the options.
  void AvantAppui(TObject* S, TMouseButton, TShiftState, int, int)
  {
    Noter(std::string("BeforeMouseDown") + (L->GetOptions().Contient(goCellSelect) ? " cellules" : " lignes"));
  }
  void Appui(TObject* S, TMouseButton, TShiftState, int, int) { Noter("MouseDown"); }
  // Notes the row asked for and returns true, so the selection goes ahead and the later
  // notifications can be recorded.
  bool RequeteSelection(TObject*, const TListCoord& C)
  {
    Noter("RequeteSelection " + std::to_string(C.Y));
    return true;
  }
  // Gives peint=1 once the grid has painted at least once since PeinturesAvant was taken. A test
  // that reads this entry must set that baseline just before the action it observes.
  void Infos(TObject*) { Noter("AfficherInfos peint=" + std::to_string(L->GC()->Peintures > PeinturesAvant)); }
  // The state of the down arrow serves as a witness: fleche=0 while a row is already selected
  // means the panel has not refreshed its buttons yet.
  void Selection(TObject*)
  {
    const bool LFleche = L->GetBoutonInterne(bFlecheBas)->GetEnabled();
    Noter(std::string("Selection fleche=") + (LFleche ? "1" : "0"));
  }
  // The row height table holds a count before its heights.
  void LignesChangent(TObject*) { Noter("RowCountChanging hauteurs=" + std::to_string(L->Grille()->RowHeights().size())); }
  // Adds the arrow state to the table size, so one entry proves two things: the row tables have
  // followed the new count, and so have the buttons.
  void LignesChangees(TObject*)
  {
    Noter("RowCountChanged hauteurs=" + std::to_string(L->Grille()->RowHeights().size()) +
          " fleche=" + (L->GetBoutonInterne(bFlecheBas)->GetEnabled() ? "1" : "0"));
  }
  // Records the old and new top rows as the event gives them, beside the top row the grid reports
  // at that time. With 1>6 and grille=6, the grid has moved before the event is told.
  void AvantHautGauche(TObject*, const TListCoord& AAncien, const TListCoord& ANouveau)
  {
    Noter("PreTopLeft " + std::to_string(AAncien.Y) + ">" + std::to_string(ANouveau.Y) + " grille=" + std::to_string(L->GetTopRow()) +
          " dispositions=" + std::to_string(L->Dispositions - DispositionsAvant));
  }
  // Layouts are counted from DispositionsAvant, so 0 means that no layout has run between the
  // baseline and this event.
  void HautGauche(TObject*) { Noter("TopLeft dispositions=" + std::to_string(L->Dispositions - DispositionsAvant)); }
  void Largeurs(TObject*) { Noter("ColWidths dispositions=" + std::to_string(L->Dispositions - DispositionsAvant)); }
  void TailleColonne(TObject*, int32_t ANumero) { Noter("TailleColonne " + std::to_string(ANumero)); }
  // The key comes by reference. Setting it to 0 when AnnulerTouche is on is how the handler
  // withholds it from the grid; the current row is noted first, as it stands before any move.
  void Touche(TObject*, WPARAM& AKey, TShiftState)
  {
    Noter("KeyDown courante=" + std::to_string(L->Grille()->GetCurrent().Y));
    if (AnnulerTouche)
      AKey = 0;
  }
  void Bouton(TObject* S) { Noter(std::string("bouton") + (S == L ? "" : " ?")); }

  TPanneauEspionne* L;
  std::vector<std::string> Journal;
  std::vector<TypeCellSelectKind> GenresVus;
  // The default answer asks for row selection, so a test that leaves it alone gets
  // "BeforeMouseDown lignes" after the question.
  TypeCellSelectKind GenreRendu = ctkRow;
  // Both baselines start at 0, which would count everything since the panel was created. Tests
  // that compare paints or layouts take them again after the form is shown.
  int PeinturesAvant = 0;
  int DispositionsAvant = 0;
  bool AnnulerTouche = false;
};

// P and L point to the same panel. L is the pointer most tests use, while P keeps the derived type
// and gives access to the counted grid through GC().
class ProprietesListe : public SkinListePanneauEssai
{
protected:
  // Starts from FicheEssai's SetUp and then makes the panel itself, so that the panel under test
  // is the spied one. The form is left hidden; tests that need windows or paints show it
  // themselves.
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    P = Creer<TPanneauEspionne>(FFiche);
    L = P;
    L->SetBounds(0, 0, 400, 300);
    L->SetParent(FFiche);
  }
  // Three columns over ten data rows of a bound table, on a shown form.
  void ListeAffichee()
  {
    // The row count includes the fixed title row: 11 rows give the ten data rows.
    Colonnes(3, 80, 11);
    (void)Lier();
    FFiche->Show();
  }
  // Returns the centre of a cell in the grid's own coordinates, as the MouseDown calls expect.
  // Aiming at the middle keeps the press away from column borders, where it would size a column
  // and not select.
  TPoint MilieuCellule(int32_t ACol, int32_t ARow)
  {
    const TRect r = Grille()->CellRect(ACol, ARow);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  TPanneauEspionne* P = nullptr;  // owned by the form
};
}  // namespace

// ---- Properties -----------------------------------------------------------------------------------

TEST_F(ProprietesListe, UnPanneauNeufALesValeursPubliees)
{
  EXPECT_EQ(L->GetCursor(), crDefault);
  EXPECT_EQ(L->GetDragCursor(), crDrag);
  EXPECT_EQ(L->GetDragMode(), dmManual);
  EXPECT_TRUE(L->GetEnabled());
  EXPECT_EQ(L->FixedCols(), 1);
  EXPECT_EQ(L->FixedRows(), 1);
  EXPECT_EQ(L->ColCount(), 5);
  EXPECT_EQ(L->RowCount(), 5);
  EXPECT_EQ(L->GetDefaultColWidth(), 64);
  EXPECT_EQ(L->DefaultRowHeight(), 22);
  EXPECT_TRUE(L->GetEditable());
  EXPECT_EQ(L->GetKltOptions(), TKltOptions{AvecMultiSelec});
  EXPECT_EQ(L->GetOptions(), OptionsListeParDefaut);
  EXPECT_EQ(L->GetListLineWidth(), 1);
  EXPECT_EQ(L->GetScrollBars(), ssBoth);
  EXPECT_EQ(L->GetNombreTris(), 0);
  EXPECT_FALSE(L->GetShowHintTitre());
  EXPECT_TRUE(L->GetShowHint());
  EXPECT_EQ(L->GetAlignment(), taCenter);
  EXPECT_EQ(L->GetNombreNiveaux(), 0);
  EXPECT_EQ(L->GetNiveauCourant(), 0);
  EXPECT_FALSE(L->GetAvecBoutonSansCumul());
  EXPECT_EQ(L->GetLibelleCreationCourt(), "");
  EXPECT_EQ(L->GetLibelleCreationLong(), "");
  EXPECT_TRUE(L->GetAvecBoutonExportCSV());
  // Export is the exception among these buttons, being shown from the start.
  // ScrollBarsMontreLesBarresInternesEtGardeUnPanneauQuiMontreUnBouton depends on that default to
  // keep the vertical bar panel visible.
  for (TypeBoutonInterne b : {bRecherche, bCle, bCrayon, bPlus, bPoubelle, bDeploiement, bStat, bCumulEnListe, bImport, bFlecheHaut})
    EXPECT_FALSE(L->GetAvecBouton(b)) << static_cast<int>(b);
}

TEST_F(ProprietesListe, LesProprietesDeLaGrilleSontCellesDeLaGrille)
{
  // Values are written through the panel and read back on the grid itself, which proves the
  // forwarding. Reading them back through the panel would also succeed if it merely kept a copy.
  TVarneListe* g = Grille();
  L->SetCursor(crHandPoint);
  L->SetHintCursor(crIBeam);
  L->SetNormalCursor(crArrow);
  L->SetDragCursor(crMultiDrag);
  L->SetEditable(false);
  L->SetListLineWidth(2);
  L->SetDefaultColWidth(70);
  L->SetDefaultMinColWidth(12);
  L->SetLibelleCreationCourt("Nouveau");
  L->SetLibelleCreationLong("Cliquer ici pour créer");
  EXPECT_EQ(g->GetCursor(), crHandPoint);
  // The cast selects TControl's getter, and so reads the cursor the panel has as a plain control,
  // apart from the one it passes to the grid.
  EXPECT_EQ(static_cast<TControl*>(L)->GetCursor(), crDefault) << "le curseur du panneau reste le sien";
  EXPECT_EQ(g->GetHintCursor(), crIBeam);
  EXPECT_EQ(g->GetNormalCursor(), crArrow);
  EXPECT_EQ(g->GetDragCursor(), crMultiDrag);
  EXPECT_EQ(static_cast<TControl*>(L)->GetDragCursor(), crMultiDrag) << "écrit aussi au panneau";
  EXPECT_FALSE(g->GetEditable());
  EXPECT_EQ(g->ListLineWidth(), 2);
  EXPECT_EQ(g->DefaultColWidth(), 70);
  EXPECT_EQ(g->DefaultMinColWidth(), 12);
  EXPECT_EQ(L->GetLibelleCreationCourt(), "Nouveau");
  EXPECT_EQ(L->GetLibelleCreationLong(), "Cliquer ici pour créer");

  // Enabled reads the grid's once the panel has a window, true before.
  auto* LSansFenetre = Creer<TPanneauListeEssai>(FFiche);
  // The write reaches the grid at once, even without a window. Only the panel's getter depends on
  // the window, so for now the two disagree: false on the grid, true on the panel.
  LSansFenetre->SetEnabled(false);
  EXPECT_FALSE(LSansFenetre->Grille()->GetEnabled());
  EXPECT_TRUE(LSansFenetre->GetEnabled()) << "pas encore de fenêtre";
  FFiche->Show();
  L->SetEnabled(false);
  // Without a window the getter would answer true whatever the grid holds, so the checks below
  // mean something only once the handle exists.
  ASSERT_TRUE(L->HandleAllocated());
  EXPECT_FALSE(g->GetEnabled());
  EXPECT_FALSE(L->GetEnabled());
  EXPECT_TRUE(static_cast<TControl*>(L)->GetEnabled()) << "seule la grille est désactivée";
}

TEST_F(ProprietesListe, NombreTrisEstBorneEtGardeLesCurseursAuDela)
{
  struct TCas
  {
    int32_t Ecrit, Lu;
  };
  // Values outside 0..2 are brought to the nearest bound: 5 becomes 2 and -1 becomes 0, while 0, 1
  // and 2 pass unchanged. The first case goes straight to 2, which sets up the cursors used below.
  for (const TCas& c : {TCas{5, 2}, TCas{-1, 0}, TCas{1, 1}, TCas{2, 2}, TCas{0, 0}}) {
    L->SetNombreTris(c.Ecrit);
    EXPECT_EQ(L->GetNombreTris(), c.Lu) << c.Ecrit;
    EXPECT_EQ(L->NombreTris(), c.Lu) << "ce que la grille lit";
  }
  // Two cursors were made at count 2: back at 0 and 1 they stay, with their columns.
  Colonnes(3, 60, 6);
  L->SetNombreTris(2);
  L->SetNomColonneTri(2, "C3");
  // Lowering the count leaves the second cursor in place, so its column name can still be read
  // although only one sort is in use.
  L->SetNombreTris(1);
  EXPECT_EQ(L->GetNomColonneTri(2), "C3");
}

TEST_F(ProprietesListe, NombreNiveauxEtNiveauCourantSuiventLeursRegles)
{
  TVnAscenseurVListe* V = L->AscenseurV();
  // Counts the visible level buttons in the slots before EmplacementSansCumul, so the no-grouping
  // button is left out. A slot may hold no button yet, hence the null test before GetVisible.
  auto LBoutonsNiveaux = [&] {
    int n = 0;
    for (int32_t i = 0; i < EmplacementSansCumul; ++i)
      n += V->BoutonNiveau(i) && V->BoutonNiveau(i)->GetVisible();
    return n;
  };
  L->SetNombreNiveaux(3);
  EXPECT_EQ(L->GetNombreNiveaux(), 3);
  EXPECT_EQ(LBoutonsNiveaux(), 3);
  // Going from no levels to three also moves the current level from 0 to 1, because 0 is not
  // allowed while the no-grouping button is absent.
  EXPECT_EQ(L->GetNiveauCourant(), 1);

  // Unlike SetNombreTris, an out-of-range count is not brought to a bound: both 10 and -1 leave
  // the three levels as they are.
  L->SetNombreNiveaux(10);
  L->SetNombreNiveaux(-1);
  EXPECT_EQ(L->GetNombreNiveaux(), 3) << "hors de 0..9 : ignoré";

  // NiveauCourant: 0..NombreNiveaux, 0 only with the no-grouping button.
  struct TCas
  {
    int32_t Ecrit, Lu;
  };
  // The order of the cases matters, since a refused write keeps the level from the case before.
  // After 3 is accepted, 4, -1 and 0 all leave 3 in place, and then 2 is taken.
  for (const TCas& c : {TCas{3, 3}, TCas{4, 3}, TCas{-1, 3}, TCas{0, 3}, TCas{2, 2}}) {
    L->SetNiveauCourant(c.Ecrit);
    EXPECT_EQ(L->GetNiveauCourant(), c.Lu) << c.Ecrit;
  }
  L->SetAvecBoutonSansCumul(true);
  EXPECT_TRUE(L->GetAvecBoutonSansCumul());
  L->SetNiveauCourant(0);
  EXPECT_EQ(L->GetNiveauCourant(), 0);

  // Another count keeps the no-grouping button; 0 takes it away and the level with it.
  L->SetNombreNiveaux(2);
  EXPECT_EQ(LBoutonsNiveaux(), 2);
  EXPECT_TRUE(L->GetAvecBoutonSansCumul());
  // The level was 0, still permitted because the no-grouping button is kept, yet the new count
  // puts it at 1.
  EXPECT_EQ(L->GetNiveauCourant(), 1);
  // Level 2 is chosen so that the fall to 0 after SetNombreNiveaux(0) is a visible change.
  L->SetNiveauCourant(2);
  L->SetNombreNiveaux(0);
  EXPECT_EQ(LBoutonsNiveaux(), 0);
  EXPECT_FALSE(L->GetAvecBoutonSansCumul());
  EXPECT_EQ(L->GetNiveauCourant(), 0);
  L->SetAvecBoutonSansCumul(true);
  EXPECT_FALSE(L->GetAvecBoutonSansCumul()) << "sans niveaux, jamais montré";
}

TEST_F(ProprietesListe, LesBoutonsParIndexEtLesFlechesEnsemble)
{
  // Each published name against the button it shows.
  using TListe = TVnCustomSkinListe;
  // Pairs a published setter and getter with the button they should drive. std::function lets the
  // member functions be called with the panel as an ordinary first argument.
  struct TCas
  {
    std::function<void(TListe*, bool)> Ecrire;
    std::function<bool(const TListe*)> Lire;
    TypeBoutonInterne Bouton;
  };
  const std::vector<TCas> LCas = {
    {&TListe::SetAvecBoutonRecherche, &TListe::GetAvecBoutonRecherche, bRecherche},
    {&TListe::SetAvecBoutonCle, &TListe::GetAvecBoutonCle, bCle},
    {&TListe::SetAvecBoutonCrayon, &TListe::GetAvecBoutonCrayon, bCrayon},
    {&TListe::SetAvecBoutonPlus, &TListe::GetAvecBoutonPlus, bPlus},
    {&TListe::SetAvecBoutonPoubelle, &TListe::GetAvecBoutonPoubelle, bPoubelle},
    {&TListe::SetAvecBoutonDeploiement, &TListe::GetAvecBoutonDeploiement, bDeploiement},
    {&TListe::SetAvecBoutonStat, &TListe::GetAvecBoutonStat, bStat},
    {&TListe::SetAvecBoutonFamilles, &TListe::GetAvecBoutonFamilles, bCumulEnListe},
    {&TListe::SetAvecBoutonExportCSV, &TListe::GetAvecBoutonExportCSV, bExport},
    {&TListe::SetAvecBoutonImportCSV, &TListe::GetAvecBoutonImportCSV, bImport},
  };
  TListe* LListe = L;
  // Each property is checked in both directions, through its getter and on the button. Both are
  // needed: export starts visible, so only writing false shows that its setter works, and the
  // other buttons start hidden, so only writing true does.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Bouton));
    c.Ecrire(LListe, true);
    EXPECT_TRUE(c.Lire(LListe));
    EXPECT_TRUE(LListe->GetBoutonInterne(c.Bouton)->GetVisible());
    c.Ecrire(LListe, false);
    EXPECT_FALSE(c.Lire(LListe));
    EXPECT_FALSE(LListe->GetBoutonInterne(c.Bouton)->GetVisible());
  }
  // One property drives two buttons, so both arrows are looked at after it is turned on.
  L->SetAvecBoutonsFleches(true);
  EXPECT_TRUE(L->GetAvecBoutonsFleches());
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheHaut)->GetVisible());
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheBas)->GetVisible());
  L->SetAvecBoutonsFleches(false);
  EXPECT_FALSE(L->GetBoutonInterne(bFlecheBas)->GetVisible());
}

TEST_F(ProprietesListe, ScrollBarsMontreLesBarresInternesEtGardeUnPanneauQuiMontreUnBouton)
{
  Colonnes(3, 60, 30);
  struct TCas
  {
    TScrollStyle Style;
    bool V, H;
  };
  // The visibility of each inner scroll bar must follow the style exactly. Every case sets the
  // whole style again, so none depends on the one before it.
  for (const TCas& c :
       {TCas{ssNone, false, false}, TCas{ssVertical, true, false}, TCas{ssHorizontal, false, true}, TCas{ssBoth, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    L->SetScrollBars(c.Style);
    EXPECT_EQ(L->GetScrollBars(), c.Style);
    EXPECT_EQ(L->AscenseurV()->ScrollBar()->GetVisible(), c.V);
    EXPECT_EQ(L->AscenseurH()->ScrollBar()->GetVisible(), c.H);
  }
  // The export button is on by default: the vertical bar panel stays, its scroll bar goes.
  L->LibelleExtraction()->SetVisible(false);
  L->LibelleSelection()->SetVisible(false);
  L->SetScrollBars(ssNone);
  EXPECT_TRUE(L->AscenseurV()->GetVisible()) << "il montre encore un bouton";
  EXPECT_FALSE(L->AscenseurV()->ScrollBar()->GetVisible());
  EXPECT_FALSE(L->AscenseurH()->GetVisible()) << "ni barre ni libellé";
  // With the scroll bar already gone, hiding the export button removes the last reason to show the
  // vertical panel.
  L->SetAvecBoutonExportCSV(false);
  EXPECT_FALSE(L->AscenseurV()->GetVisible());
}

// ---- Forwarding operations --------------------------------------------------------------------------

TEST_F(ProprietesListe, LesOperationsDesColonnesParNomEtParNumero)
{
  Colonnes(4, 60, 6);
  // The number found here is used by the later lookups, so the test stops if the column is
  // missing. An unknown name gives -1, and so do ranks outside the columns, such as 9 and 0.
  const int32_t n3 = L->NumeroColonne("C3");
  ASSERT_GT(n3, 0);
  EXPECT_EQ(L->NumeroColonne("Absente"), -1);
  EXPECT_EQ(L->RangColonne("C3"), 3);
  EXPECT_EQ(L->NomColonne(n3), "C3");
  EXPECT_EQ(L->NumeroColonneVisibleAuRang(3), n3);
  EXPECT_EQ(L->NumeroColonneVisibleAuRang(9), -1);
  EXPECT_EQ(L->NumeroColonneAuRang(0), -1);
  EXPECT_EQ(L->GetInfoColonneParNom("C3"), L->GetInfoColonne(n3));
  EXPECT_EQ(L->NombreColonnes(), 4);

  // Filling the panel: the width that makes the ideal width the panel's own; 0 by an unknown name.
  const int32_t LRemplir = L->GetWidth() - L->LargeurIdeale() + L->GetLargeurColonne(n3);
  EXPECT_EQ(L->LargeurColonnePourRemplirParNom("C3"), LRemplir);
  EXPECT_EQ(L->LargeurColonnePourRemplir(n3), LRemplir);
  EXPECT_EQ(L->LargeurColonnePourRemplirParNom("Absente"), 0);

  // Hiding C2 separates the two kinds of rank: C3 becomes second among the visible columns but
  // stays third in the full order.
  L->SetColonneVisible("C2", false);
  EXPECT_FALSE(L->EstColonneVisible("C2"));
  EXPECT_FALSE(L->EstColonneNumeroVisible(L->NumeroColonne("C2")));
  EXPECT_EQ(L->RangColonneVisible(n3), 2);
  EXPECT_EQ(L->RangColonneOrdonnee(n3), 3);
  L->DeplacerColonne("C4", 2);
  EXPECT_EQ(L->NomColonneAffichee(2), "C4");
  // An unknown name must move nothing, which is why C1 is still expected first.
  L->DeplacerColonne("Absente", 1);
  EXPECT_EQ(L->NomColonneAffichee(1), "C1");
}

TEST_F(ProprietesListe, NomColonneSousPointTopRowEtCaseACocher)
{
  Colonnes(3, 60, 30);
  TListKltDrawInfo LAxes;
  L->CalcDrawInfo(LAxes);
  // Grid columns count from 0, so grid column 1 is C2 while C1 is column 0.
  const TRect r2 = Grille()->CellRect(1, 1);
  // The columns' spans are those of the last paint.
  FFiche->Show();
  Grille()->Repaint();
  EXPECT_EQ(L->NomColonneSousPoint(r2.Left + 2), "C2");
  EXPECT_EQ(L->NomColonneSousPoint(LAxes.ListBoundaryX + 40), "") << "au-delà des colonnes, sans colonne fixe à droite";
  // The cell under a point from axes the caller holds is the one MouseCoord finds.
  TListKltDrawInfo LAxesSouris;
  Grille()->CalcDrawInfo(LAxesSouris, Grille()->GetWidth(), Grille()->GetHeight(), 0);
  // The three points cover a data cell, the top left corner among the titles, and the area beyond
  // the last column, where both functions must also agree.
  for (const TPoint p : {TPoint{r2.Left + 2, r2.Top + 2}, TPoint{5, 5}, TPoint{LAxes.ListBoundaryX + 40, 5}})
    EXPECT_EQ(L->CoordDepuisPoint(p.X, p.Y, LAxesSouris), L->MouseCoord(p.X, p.Y)) << p.X << "," << p.Y;

  // SetTopRow: nothing when the row is already the top one.
  int LChangements = 0;
  // Event handlers are member functions of a TObject, so a small local object is needed to count.
  // Its pointer has no initial value and must be set before the event is connected.
  struct TCompteur : TObject
  {
    int* n;
    void Changer(TObject*) { ++*n; }
  } LCompteur;
  LCompteur.n = &LChangements;
  L->OnTopLeftChanged = TNotifyEvent(&LCompteur, &TCompteur::Changer);
  L->SetTopRow(L->GetTopRow());
  EXPECT_EQ(LChangements, 0);
  L->SetTopRow(4);
  EXPECT_EQ(L->GetTopRow(), 4);
  EXPECT_EQ(LChangements, 1);
  // Disconnected before the fixed columns change, as the counter is a local object and has
  // finished its work.
  L->OnTopLeftChanged = nullptr;

  // The check column keeps a fixed column.
  L->SetFixedCols(0);
  L->SetPremiereColonneCoche(true);
  EXPECT_TRUE(L->GetPremiereColonneCoche());
  EXPECT_EQ(L->FixedCols(), 1);
  EXPECT_GT(L->LargeurColonneCoche(), 0);
}

TEST_F(ProprietesListe, NomColonneSousPointDansUneColonneFixeADroite)
{
  Colonnes(4, 60, 30);
  L->SetNombreFixedRightCols(1);
  // The fixed right column shows C4's own column object. C4 is then hidden among the ordinary
  // columns, so the rectangle read below is the one painted on the right.
  L->FixedRightCol(0)->SetInfoColonne(Grille()->InfoColonne(4));
  Grille()->SetColonneVisible(4, false);
  FFiche->Show();
  Grille()->Repaint();
  TListKltDrawInfo LAxes;
  L->CalcDrawInfo(LAxes);
  const TRect r = Grille()->InfoColonne(4)->GetDisplayRect();
  // Makes sure the rectangle really lies past the scrolling columns; otherwise the lookup below
  // could succeed through the ordinary path.
  ASSERT_GE(r.Left, LAxes.ListBoundaryX);
  EXPECT_EQ(L->NomColonneSousPoint((r.Left + r.Right) / 2), "C4");
  EXPECT_EQ(L->NomColonneSousPoint(2), "C1");
}

TEST_F(ProprietesListe, LeZoomInterditCacheLesBoutonsDeZoom)
{
  Colonnes(3, 60, 6);
  L->SetZoomAutorise(false);
  EXPECT_FALSE(Grille()->ZoomAutorise());
  EXPECT_FALSE(L->AscenseurH()->BoutonZoomPlus()->GetVisible());
  EXPECT_FALSE(L->AscenseurH()->BoutonZoomMoins()->GetVisible());
  L->SetZoomAutorise(true);
  // Allowing the zoom again must bring the button back, so the hiding is not final.
  EXPECT_TRUE(L->AscenseurH()->BoutonZoomPlus()->GetVisible());
}

// ---- Built-in buttons -------------------------------------------------------------------------------

TEST_F(ProprietesListe, LesBoutonsInternesVontAuxEvenementsDuPanneau)
{
  Colonnes(3, 60, 6);
  (void)Lier();
  TEspion e(P);
  struct TCas
  {
    TypeBoutonInterne Bouton;
    // A pointer to the event member lets a single loop connect, test and disconnect events that
    // are separate fields of the panel.
    TNotifyEvent TVnCustomSkinListe::*Evenement;
  };
  const TCas LCas[] = {
    {bCle, &TVnCustomSkinListe::OnBoutonCleClick},
    {bCrayon, &TVnCustomSkinListe::OnBoutonCrayonClick},
    {bPlus, &TVnCustomSkinListe::OnBoutonPlusClick},
    {bPoubelle, &TVnCustomSkinListe::OnBoutonPoubelleClick},
    {bDeploiement, &TVnCustomSkinListe::OnBoutonDeploiementClick},
    {bStat, &TVnCustomSkinListe::OnBoutonStatClick},
    {bCumulEnListe, &TVnCustomSkinListe::OnBoutonFamillesClick},
    {bImport, &TVnCustomSkinListe::OnBoutonImportClick},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Bouton));
    L->SetAvecBouton(c.Bouton, true);
    L->*c.Evenement = TNotifyEvent(&e, &TEspion::Bouton);
    e.Journal.clear();
    L->GetBoutonInterne(c.Bouton)->Click();
    // Exactly one plain "bouton" is expected: the handler ran once and received the panel as
    // sender, not the inner button, which would have added " ?".
    EXPECT_EQ(e.Journal, std::vector<std::string>{"bouton"});
    // Cleared so that a button goes back to its built-in action, which the deletion test below
    // needs.
    L->*c.Evenement = nullptr;
  }

  // The bin: its handler replaces the deletion; without it the selected rows are asked for.
  int LRequetes = 0;
  // Counts the deletion requests and answers false to each, so no row is removed and the request
  // itself is what is observed.
  struct TSuppression : TObject
  {
    int* n;
    bool Requete(TObject*, const TListCoord&)
    {
      ++*n;
      return false;
    }
  } LSuppression;
  LSuppression.n = &LRequetes;
  L->SurRequeteSuppression = TEvenementRequeteListe(&LSuppression, &TSuppression::Requete);
  // AvecSuppression is not in the default options, so it is added before the deletion is tried.
  // One selected row then makes one request.
  L->SetKltOptions(TKltOptions{AvecMultiSelec, AvecSuppression});
  P->G()->SelectionnerLignes({2});
  L->OnBoutonPoubelleClick = TNotifyEvent(&e, &TEspion::Bouton);
  L->GetBoutonInterne(bPoubelle)->Click();
  EXPECT_EQ(LRequetes, 0);
  L->OnBoutonPoubelleClick = nullptr;
  L->GetBoutonInterne(bPoubelle)->Click();
  EXPECT_EQ(LRequetes, 1);

  // A level button: the level is set first, then the handler instead of the expansion.
  L->SetNombreNiveaux(2);
  L->OnBoutonNiveauClick = TNotifyEvent(&e, &TEspion::Bouton);
  e.Journal.clear();
  // With two levels the button in slot 0 sets level 2, not level 1. The new count had put the
  // level at 1, so reading 2 afterwards shows that the click changed it.
  L->AscenseurV()->BoutonNiveau(0)->Click();
  EXPECT_EQ(e.Journal, std::vector<std::string>{"bouton"});
  EXPECT_EQ(L->GetNiveauCourant(), 2);
}

TEST_F(ProprietesListe, LeBoutonExportNePrepareRienQuandLEcranCopieLuiMeme)
{
  Colonnes(3, 60, 6);
  TEspion e(P);
  TVnSkinListeBoutonImage* LExport = L->GetBoutonInterne(bExport);
  TMenuItem* LSelection = L->AscenseurV()->ItemCopierSelectionCSV();
  ASSERT_NE(LSelection, nullptr);
  // The handler is called directly, with the button as sender. Nothing is selected yet, so the
  // preparation leaves the copy-selection item disabled, which is the starting point for the next
  // steps.
  LExport->OnClick(LExport);
  ASSERT_FALSE(LSelection->GetEnabled());
  P->G()->SelectionnerLignes({1});
  // A row is now selected, so the normal preparation would enable the item. It stays disabled
  // because the screen's handler takes the place of that preparation; removing the handler and
  // repeating the call enables it.
  L->OnBoutonCSVClick = TNotifyEvent(&e, &TEspion::Bouton);
  LExport->OnClick(LExport);
  EXPECT_FALSE(LSelection->GetEnabled()) << "le menu reste tel que l'écran l'a fait";
  L->OnBoutonCSVClick = nullptr;
  LExport->OnClick(LExport);
  EXPECT_TRUE(LSelection->GetEnabled());
}

// ---- The screen's hints and row texts ------------------------------------------------------------

namespace
{
// Plays the screen that answers the panel's hint and text events. Each answer repeats the
// arguments it received, so the expected strings prove that they arrive in the right order; L must
// be set first for the sender checks.
class TEcran : public TObject
{
public:
  std::string HintTitre(TObject* S, int32_t ACol, int32_t ARow)
  {
    return "titre " + std::to_string(ACol) + "," + std::to_string(ARow) + (S == L ? "" : " ?");
  }
  std::string AccederHint(TObject* S, int32_t AColonne, int32_t ALigne, const std::string& ANom, int32_t& ALargeurSup)
  {
    // Adds to the width and does not replace it, so 10 becoming 17 shows that the caller's value
    // reached the handler and came back changed.
    ALargeurSup += 7;
    return ANom + " " + std::to_string(AColonne) + "," + std::to_string(ALigne) + (S == L ? "" : " ?");
  }
  bool ForcerHint(TObject* S, int32_t ALigne, const std::string& ANom) { return S == L && ALigne == 4 && ANom == "C2"; }
  std::string BoutonCumulHint(uint32_t AArticle, TypeBoutonCumul) { return "bouton " + std::to_string(AArticle); }
  void Indexation(TObject* S, int32_t ACol, int32_t ARow, TypeIndexation& AType, std::string& ATexte)
  {
    AType = idxRemplacerLigne;
    ATexte = "ligne " + std::to_string(ARow) + (S == L ? "" : " ?");
  }
  TObject* L = nullptr;
};
}  // namespace

TEST_F(ProprietesListe, LesBullesEtLesTextesDeLignesViennentDeLEcranEtRienSansGestionnaire)
{
  TEcran e;
  e.L = L;
  // Recognisable starting values, different from anything the handlers write, so that an output
  // touched without a handler would show.
  std::string h = "avant";
  int32_t LLargeur = 10;
  bool LForcer = false;
  TypeIndexation LType = idxAjouter;
  // Without handlers: nothing given, nothing touched.
  EXPECT_FALSE(L->DoHintTitre(1, 0, h));
  EXPECT_FALSE(L->DoAccederHint(2, 4, "C2", LLargeur, h));
  EXPECT_FALSE(L->DoForcerHint(4, "C2", LForcer));
  EXPECT_FALSE(L->DoBoutonCumulHint(12, bcPlus, h));
  L->DoIndexationLigne(1, 3, LType, h);
  EXPECT_EQ(h, "avant");
  EXPECT_EQ(LLargeur, 10);
  EXPECT_FALSE(LForcer);
  EXPECT_EQ(LType, idxAjouter);
  EXPECT_FALSE(L->HintsTitresAffiches());
  L->SetShowHintTitre(true);
  EXPECT_TRUE(L->HintsTitresAffiches());

  L->OnHintTitre = TEvenementHintTitre(&e, &TEcran::HintTitre);
  L->SurAccederHint = TEvenementAccederHint(&e, &TEcran::AccederHint);
  L->SurForcerHint = TEvenementForcerHint(&e, &TEcran::ForcerHint);
  L->OnBoutonCumulHint = TEvenementBoutonCumulHint(&e, &TEcran::BoutonCumulHint);
  L->OnIndexationLigne = TEvenementIndexationLigne(&e, &TEcran::Indexation);
  EXPECT_TRUE(L->DoHintTitre(1, 0, h));
  EXPECT_EQ(h, "titre 1,0");
  EXPECT_TRUE(L->DoAccederHint(2, 4, "C2", LLargeur, h));
  EXPECT_EQ(h, "C2 2,4");
  EXPECT_EQ(LLargeur, 17);
  EXPECT_TRUE(L->DoForcerHint(4, "C2", LForcer));
  EXPECT_TRUE(LForcer);
  // The return value says that a handler answered, and LForcer holds its answer. Row 5 is not the
  // forced one, so the call still gives true while LForcer goes back to false.
  EXPECT_TRUE(L->DoForcerHint(5, "C2", LForcer));
  EXPECT_FALSE(LForcer);
  EXPECT_TRUE(L->DoBoutonCumulHint(12, bcPlus, h));
  EXPECT_EQ(h, "bouton 12");
  L->DoIndexationLigne(1, 3, LType, h);
  EXPECT_EQ(h, "ligne 3");
  EXPECT_EQ(LType, idxRemplacerLigne);
}

// ---- Select kind before a press ---------------------------------------------------------------------

TEST_F(ProprietesListe, OnSelectKindChoisitEntreLignesEtCellulesAvantLAppui)
{
  ListeAffichee();
  TEspion e(P);
  L->OnSelectKind = TEvenementGenreSelection(&e, &TEspion::GenreSelection);
  L->OnBeforeMouseDown = TMouseEvent(&e, &TEspion::AvantAppui);
  struct TCas
  {
    bool CellulesAvant;
    TypeCellSelectKind Rendu;
    TypeCellSelectKind Propose;
    bool CellulesApres;
  };
  // ctkCell turns goCellSelect on and ctkRow turns it off; ctkCol and ctkNoSelection leave it as
  // it was, shown once from off and once from on. The proposed kind reflects the option before the
  // press.
  const TCas LCas[] = {
    {false, ctkCell, ctkRow, true}, {true, ctkRow, ctkCell, false},        {true, ctkCell, ctkCell, true},
    {false, ctkCol, ctkRow, false}, {true, ctkNoSelection, ctkCell, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Rendu));
    TListOptions o = L->GetOptions();
    // The option is put in a known state for each case, since the previous press may have changed
    // it. The casts to void discard the results and give both branches the same type.
    c.CellulesAvant ? (void)o.Inclure(goCellSelect) : (void)o.Exclure(goCellSelect);
    L->SetOptions(o);
    e.Journal.clear();
    e.GenresVus.clear();
    e.GenreRendu = c.Rendu;
    const TPoint p = MilieuCellule(2, 4);
    Grille()->MouseDown(mbLeft, {}, p.X, p.Y);
    // The press is ended so that the next case starts a new one and is asked again.
    Grille()->MouseUp(mbLeft, {}, p.X, p.Y);
    ASSERT_EQ(e.GenresVus.size(), 1u);
    EXPECT_EQ(e.GenresVus[0], c.Propose);
    EXPECT_EQ(L->GetOptions().Contient(goCellSelect), c.CellulesApres);
    ASSERT_EQ(e.Journal.size(), 2u);
    EXPECT_EQ(e.Journal[0], "SelectKind 2,4");
    EXPECT_EQ(e.Journal[1], std::string("BeforeMouseDown") + (c.CellulesApres ? " cellules" : " lignes"));
  }
}

// ---- Firing orders ------------------------------------------------------------------------------

TEST_F(ProprietesListe, Sequence1UnAppuiSurUneCellule)
{
  ListeAffichee();
  TEspion e(P);
  L->OnSelectKind = TEvenementGenreSelection(&e, &TEspion::GenreSelection);
  L->OnBeforeMouseDown = TMouseEvent(&e, &TEspion::AvantAppui);
  L->OnMouseDown = TMouseEvent(&e, &TEspion::Appui);
  L->SurRequeteSelection = TEvenementRequeteListe(&e, &TEspion::RequeteSelection);
  L->SurAfficherInfos = TNotifyEvent(&e, &TEspion::Infos);
  L->SurSelection = TNotifyEvent(&e, &TEspion::Selection);
  const TPoint p = MilieuCellule(1, 3);
  Grille()->MouseDown(mbLeft, {}, p.X, p.Y);
  // At least five entries: the question, the event before the press, the request, a selection
  // notice and MouseDown. The number of AfficherInfos notices is left free.
  ASSERT_GE(e.Journal.size(), 5u);
  EXPECT_EQ(e.Journal.front(), "SelectKind 1,3");
  EXPECT_EQ(e.Journal[1], "BeforeMouseDown lignes");
  EXPECT_EQ(e.Journal.back(), "MouseDown");
  // Between them, the grid's own handling: the request first, then the notifications.
  const std::vector<std::string> LMilieu(e.Journal.begin() + 2, e.Journal.end() - 1);
  ASSERT_FALSE(LMilieu.empty());
  EXPECT_EQ(LMilieu.front(), "RequeteSelection 3");
  // Matching on the start of the text finds "Selection fleche=..." without accepting
  // "RequeteSelection 3", which only contains the word.
  EXPECT_NE(std::find_if(LMilieu.begin(), LMilieu.end(), [](const std::string& s) { return s.starts_with("Selection"); }), LMilieu.end());
  Grille()->MouseUp(mbLeft, {}, p.X, p.Y);

  // A press on a column border sizes: none of them.
  TListOptions o = L->GetOptions();
  L->SetOptions(o.Inclure(goColSizing));
  e.Journal.clear();
  const TRect t = Grille()->CellRect(1, 0);
  Grille()->MouseMove({}, t.Right, (t.Top + t.Bottom) / 2);
  Grille()->MouseDown(mbLeft, {}, t.Right, (t.Top + t.Bottom) / 2);
  // The journal must stay empty, so a sizing press also skips OnSelectKind, OnBeforeMouseDown and
  // OnMouseDown. The first entry is printed if there is one.
  EXPECT_TRUE(e.Journal.empty()) << (e.Journal.empty() ? "" : e.Journal.front());
  Grille()->MouseUp(mbLeft, {}, t.Right, (t.Top + t.Bottom) / 2);
}

TEST_F(ProprietesListe, Sequence2UnChangementDeSelection)
{
  ListeAffichee();
  L->SetAvecBoutonsFleches(true);
  TEspion e(P);
  L->SurAfficherInfos = TNotifyEvent(&e, &TEspion::Infos);
  L->SurSelection = TNotifyEvent(&e, &TEspion::Selection);
  // Taken after the form is shown, so the first paints do not count and peint=1 can only come from
  // the selection change.
  e.PeinturesAvant = P->GC()->Peintures;
  ASSERT_FALSE(L->GetBoutonInterne(bFlecheBas)->GetEnabled());
  TypeEnsemble<uint32_t> LLignes;
  (void)LLignes.Inclure(3);
  Grille()->DefinirSelectionLignes(LLignes);
  // Painted before the captions are told (the paint refreshes them too), the buttons refreshed
  // only after SurSelection.
  ASSERT_GE(e.Journal.size(), 2u);
  EXPECT_EQ(e.Journal.back(), "Selection fleche=0");
  // There may be one or several AfficherInfos notices, but each must come after a paint. Writing i
  // + 1 < size leaves out the last entry, already checked.
  for (size_t i = 0; i + 1 < e.Journal.size(); ++i)
    EXPECT_EQ(e.Journal[i], "AfficherInfos peint=1") << i;
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheBas)->GetEnabled());

  // The panel's ViderSelection refreshes the buttons too.
  L->ViderSelection();
  EXPECT_FALSE(L->GetBoutonInterne(bFlecheBas)->GetEnabled());
}

TEST_F(ProprietesListe, Sequence3UnChangementDuNombreDeLignes)
{
  // Three rows are one title row and two data rows. Row 1 is selected and the buttons refreshed,
  // so the down arrow starts enabled and its later disabling can be seen.
  Colonnes(3, 80, 3);
  L->SetAvecBoutonsFleches(true);
  P->G()->SelectionnerLignes({1});
  L->MettreAJourEtatBoutons();
  ASSERT_TRUE(L->GetBoutonInterne(bFlecheBas)->GetEnabled());
  TEspion e(P);
  L->OnRowCountChanging = TNotifyEvent(&e, &TEspion::LignesChangent);
  L->OnRowCountChanged = TNotifyEvent(&e, &TEspion::LignesChangees);
  // Gives its own height to the row that the new count removes. The table goes from 4 entries (a
  // count and three heights) to 3, and the height change itself adds nothing to the journal.
  L->SetRowHeights(2, 30);
  L->SetRowCount(2);
  // Told before the row tables follow, and after, once the buttons follow the single data row.
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"RowCountChanging hauteurs=4", "RowCountChanged hauteurs=3 fleche=0"}));
}

TEST_F(ProprietesListe, Sequence4LeDefilement)
{
  Colonnes(3, 80, 40);
  FFiche->Show();
  TEspion e(P);
  L->OnPreTopLeftChanged = TEvenementPreTopLeftListe(&e, &TEspion::AvantHautGauche);
  L->OnTopLeftChanged = TNotifyEvent(&e, &TEspion::HautGauche);
  e.DispositionsAvant = L->Dispositions;
  L->SetTopRow(6);
  // The grid holds the new cell when the first event fires; the panel lays out before the second.
  ASSERT_EQ(e.Journal.size(), 2u);
  EXPECT_EQ(e.Journal[0], "PreTopLeft 1>6 grille=6 dispositions=0");
  // Only the start of the text is compared, because the number of layouts is not fixed; the next
  // check merely requires that it is not 0.
  EXPECT_EQ(e.Journal[1].rfind("TopLeft dispositions=", 0), 0u);
  EXPECT_NE(e.Journal[1], "TopLeft dispositions=0");
}

TEST_F(ProprietesListe, Sequence5LesLargeursDeColonnes)
{
  Colonnes(3, 80, 6);
  FFiche->Show();
  TEspion e(P);
  L->OnColWidthsChanged = TNotifyEvent(&e, &TEspion::Largeurs);
  L->SurTailleColonneChangee = TEvenementNumeroListe(&e, &TEspion::TailleColonne);
  e.DispositionsAvant = L->Dispositions;
  const int32_t LPlageAvant = L->AscenseurH()->ScrollBar()->GetMax();
  // Grid column 2 is C3, so the notice carries creation number 3 and not the grid index.
  L->SetColWidths(2, 400);
  // The column whose width changed is told of, then OnColWidthsChanged before the layout; the
  // bar's range already follows the new width.
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"TailleColonne 3", "ColWidths dispositions=0"}));
  EXPECT_GT(L->Dispositions, e.DispositionsAvant);
  EXPECT_NE(L->AscenseurH()->ScrollBar()->GetMax(), LPlageAvant);

  // One column sized by the user: SurTailleColonneChangee with its column.
  TListOptions o = L->GetOptions();
  L->SetOptions(o.Inclure(goColSizing));
  e.Journal.clear();
  const TRect t = Grille()->CellRect(1, 0);
  const int y = (t.Top + t.Bottom) / 2;
  Grille()->MouseMove({}, t.Right, y);
  Grille()->MouseDown(mbLeft, {}, t.Right, y);
  // The drag widens the column by 30 pixels with the left button held. Moving to the border before
  // pressing follows the course of a real resize.
  Grille()->MouseMove(TShiftState{ssLeft}, t.Right + 30, y);
  Grille()->MouseUp(mbLeft, {}, t.Right + 30, y);
  // The border right of grid column 1 is column C2's (creation number 2).
  ASSERT_FALSE(e.Journal.empty());
  EXPECT_EQ(e.Journal.front(), "TailleColonne 2");
  // The press, the move and the release together must give one notice for the column, not one for
  // each step.
  EXPECT_EQ(std::count(e.Journal.begin(), e.Journal.end(), "TailleColonne 2"), 1) << ::testing::PrintToString(e.Journal);
}

TEST_F(ProprietesListe, Sequence6UneToucheDansLaGrille)
{
  ListeAffichee();
  TEspion e(P);
  L->OnKeyDown = TEvenementToucheListe(&e, &TEspion::Touche);
  L->SurSelection = TNotifyEvent(&e, &TEspion::Selection);
  Grille()->DefinirCourante(1, 2);
  // KeyDown takes the key by reference, so a variable is needed, and it is given its value again
  // before the second call in case it was changed.
  WPARAM k = VK_DOWN;
  Grille()->KeyDown(k, {});
  // OnKeyDown sees the former row; the grid moves after it.
  ASSERT_FALSE(e.Journal.empty());
  EXPECT_EQ(e.Journal.front(), "KeyDown courante=2");
  EXPECT_EQ(Grille()->GetCurrent().Y, 3);

  // A key the handler takes away moves nothing.
  e.Journal.clear();
  e.AnnulerTouche = true;
  k = VK_DOWN;
  Grille()->KeyDown(k, {});
  // Comparing the whole journal also shows that no selection notice follows: once the handler has
  // set the key to 0, the grid stays on row 3.
  EXPECT_EQ(e.Journal, std::vector<std::string>{"KeyDown courante=3"});
  EXPECT_EQ(Grille()->GetCurrent().Y, 3);
}
