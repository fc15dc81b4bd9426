/*
 * Runs the grid's cell-editing loop against scripted columns instead of real input controls. An
 * entry notes itself in a journal and hands back the next key of a queue, from which the grid
 * works out the following cell, so the journal is the path the loop took. EditerCellule runs the
 * whole loop before it returns: keys, hooks and refusals must be in place beforehand. Tests then
 * check the path and that the grid has left its editing state, first on a bare grid with a stub
 * panel, then through the real list panel and its events.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// A column whose entry "writes" the cell (noted in the journal) and ends with the next key of the
// script (Enter once the script is empty); an entry may raise.
class TColonneEditionEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneEditionEssai, TColonneDonneesEssai)
public:
  // The journal and the key queue are held by reference and shared by the columns of a test, so
  // entries in different columns fall into one sequence and draw on one script.
  TColonneEditionEssai(const std::string& ANom, std::vector<std::string>& AJournal, std::deque<TypeToucheDeValidation>& ATouches)
      : TColonneDonneesEssai(ANom), FJournal(AJournal), FTouches(ATouches)
  {}
  // The base class fills the cell first, and its refusal is passed on. With identifiers set, the
  // cell then becomes a horizontal split with one text sub-cell for each, in the order of
  // IdsScindes.
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    if (!TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfosCell))
      return false;
    if (!IdsScindes.empty()) {
      AInfosCell.FDrawCell = dwSplittedCell;
      AInfosCell.FSens = sHorizontal;
      for (int32_t LId : IdsScindes) {
        TypeInfosCell LSous;
        LSous.FDrawCell = dwTexte;
        LSous.CustomIdEditionSplitted = LId;
        AInfosCell.FSplittedCells.push_back(LSous);
      }
    }
    return true;
  }
  // The order matters: the journal line comes first, so a failing entry is still recorded; the
  // hook runs before the throw, so it can disturb the grid ahead of the failure; the key is taken
  // last, so a failing entry uses none up.
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override
  {
    FJournal.push_back(Nom + " " + std::to_string(ARow));
    if (PendantEntree)
      PendantEntree();
    if (Echec)
      throw EInvalidListOperation("échec de l'entrée");
    Finir(AToucheFinale);
  }
  // Returning false for a plain cell leaves it to AppliquerProcedureEdition. For a split cell the
  // journal gets the sub-cell's identifier, such as "id 7", instead of the column name and row.
  bool AppliquerProcedureEditionInfosCell(uint32_t ANumero, const TypeInfosCell& AInfosCell, TypeToucheDeValidation& AToucheFinale,
                                          bool& AContinuerEdition) override
  {
    if (IdsScindes.empty())
      return false;
    FJournal.push_back("id " + std::to_string(AInfosCell.CustomIdEditionSplitted));
    Finir(AToucheFinale);
    return true;
  }
  bool EditableAvecProcedureEdition() override { return Editable; }

  bool Editable = true;
  bool Echec = false;
  std::function<void()> PendantEntree;
  std::vector<int32_t> IdsScindes;  // the identifiers of the sub-cells, none: a plain cell

private:
  // Takes one key for each entry. With {tvFlecheBas, tvAucune} the first entry ends on the arrow
  // and the second on tvAucune, which stops the loop; a third would get tvRetour. Scripts
  // therefore close with tvAucune unless the edge of the grid is to stop the loop.
  void Finir(TypeToucheDeValidation& AToucheFinale)
  {
    AToucheFinale = tvRetour;
    if (!FTouches.empty()) {
      AToucheFinale = FTouches.front();
      FTouches.pop_front();
    }
  }
  std::vector<std::string>& FJournal;
  std::deque<TypeToucheDeValidation>& FTouches;
};

class TPanneauEditionEssai : public TPanneauGrilleEssai
{
public:
  // Counts the ends of edition. One call to EditerCellule should add exactly 1, however many cells
  // it visits.
  void DoTerminerEdition() override { ++Fins; }
  int Fins = 0;
};

// A grid of a fixed column and the edited columns "E1".."E4", rows 1 to ALignes - 1 of data.
struct TEditionMontee
{
  explicit TEditionMontee(int32_t ALignes = 6)
  {
    G->DefinirPanneauGrille(&Panneau);
    G->SetDefaultRowHeight(20);
    G->SetHauteurTitre(30);
    G->SetBounds(0, 0, 500, 200);
    // The index in Colonnes is also the grid column: 0 is "F" and 3 is "E3".
    for (int32_t i = 0; i <= 4; ++i) {
      Colonnes.push_back(Creer<TColonneEditionEssai>(i == 0 ? std::string("F") : "E" + std::to_string(i), Journal, Touches));
      (void)G->AjouterColonne(Colonnes.back());
    }
    G->SetFixedCols(1);
    // Must come before Remplir below, which takes the number of data rows from the grid's row
    // count.
    G->SetRowCount(ALignes);
    G->SetKltOptions(TKltOptions{AvecModification});
    Interfaceur = Creer<TInterfaceurDonneesEssai>();
    Garde = IPtr<IInterfaceurListe>(Interfaceur);
    (void)Interfaceur->Remplir(G->RowCount() - G->FixedRows());
    G->SetInterfaceurListe(Garde);
    // Drops what the panel noted during the setup, so that counts such as
    // Nombre("SurModification") start from zero.
    Panneau.Journal.clear();
  }
  TPanneauEditionEssai Panneau;
  std::vector<std::string> Journal;
  std::deque<TypeToucheDeValidation> Touches;
  std::vector<TColonneEditionEssai*> Colonnes;  // weak: the grid owns them
  IPtr<IInterfaceurListe> Garde;
  TInterfaceurDonneesEssai* Interfaceur = nullptr;
  // Declared last, so destroyed first: the panel, the journal and the key queue that the grid and
  // its columns refer to are still alive at that moment.
  TObjetPossede<TGrilleDonneesEssai> G = CreerPossede<TGrilleDonneesEssai>();
};
}  // namespace

TEST(EditionGrille, LaBoucleSuitLesTouchesJusquAuBordDeLaGrille)
{
  struct TCas
  {
    const char* Nom;
    TListCoord Depart;
    std::vector<TypeToucheDeValidation> Touches;
    std::vector<int32_t> NonEditables;  // columns
    std::vector<int32_t> Cachees;  // data rows hidden by the row search
    std::vector<std::string> Attendu;
    bool Resultat;
  };
  // The result is true only where Enter runs off the last row; leaving by Tab or an arrow, or
  // ending on tvAucune, gives false. Tab steps over a non-editable column but does not wrap to the
  // next row. Hidden rows are stepped over too: Down from row 1 with 2 and 3 hidden lands on 4.
  const TCas LCas[] = {
    {"Entrée sur la dernière ligne", {1, 4}, {tvRetour, tvRetour}, {}, {}, {"E1 4", "E1 5"}, true},
    {"Tab sur la dernière colonne éditable", {3, 2}, {tvTabulationAvant}, {4}, {}, {"E3 2"}, false},
    {"Tab passe une colonne non éditable", {1, 2}, {tvTabulationAvant, tvAucune}, {2}, {}, {"E1 2", "E3 2"}, false},
    {"Maj+Tab s'arrête à la colonne fixe non éditable",
     {2, 1},
     {tvTabulationArriere, tvTabulationArriere},
     {0},
     {},
     {"E2 1", "E1 1"},
     false},
    {"lignes cachées sautées vers le bas", {1, 1}, {tvFlecheBas, tvAucune}, {}, {2, 3}, {"E1 1", "E1 4"}, false},
    {"lignes cachées sautées vers le haut", {1, 5}, {tvFlecheHaut, tvAucune}, {}, {4}, {"E1 5", "E1 3"}, false},
    {"Haut sur la première ligne", {1, 1}, {tvFlecheHaut}, {}, {}, {"E1 1"}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TEditionMontee M;
    for (int32_t n : c.NonEditables)
      M.Colonnes[static_cast<size_t>(n)]->Editable = false;
    for (int32_t l : c.Cachees)
      M.Panneau.LignesMasquees.insert(l);
    M.Touches.assign(c.Touches.begin(), c.Touches.end());
    EXPECT_EQ(M.G->EditerCellule(c.Depart), c.Resultat);
    EXPECT_EQ(M.Journal, c.Attendu);
    // One end for the whole loop, not one for each cell visited.
    EXPECT_EQ(M.Panneau.Fins, 1);
    EXPECT_EQ(M.G->GetEtatCreation(), 0);
    EXPECT_FALSE(M.G->GetEditionEnCours());
  }
}

TEST(EditionGrille, UnPasDeDeuxColonnesTombeDeuxColonnesPlusLoinOuFinit)
{
  class TPanneauPas : public TPanneauEditionEssai
  {
  public:
    // The offset given here replaces the step of the key. The script is empty, so entries end with
    // Enter, which would otherwise go down a row; here column 1 leads to 3, and 3 to 5, past the
    // last column.
    bool DoContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) override
    {
      AOffset = TListCoord::Create(2, 0);
      return true;
    }
  };
  for (const bool LCibleEditable : {true, false}) {
    SCOPED_TRACE(LCibleEditable ? "cible éditable" : "cible non éditable");
    TEditionMontee M;
    TPanneauPas LPanneau;
    M.G->DefinirPanneauGrille(&LPanneau);
    // With a step set by the panel, a non-editable target ends the loop; it is not stepped over as
    // it is with Tab.
    M.Colonnes[3]->Editable = LCibleEditable;
    (void)M.G->EditerCellule(TListCoord::Create(1, 1));
    // From E3 two columns further is beyond the grid.
    EXPECT_EQ(M.Journal, LCibleEditable ? (std::vector<std::string>{"E1 1", "E3 1"}) : (std::vector<std::string>{"E1 1"}));
    EXPECT_EQ(LPanneau.Fins, 1);
  }
}

TEST(EditionGrille, UnDepartNonEditableNeLanceAucuneEntreeMaisPrevientLEcran)
{
  TEditionMontee M;
  M.Colonnes[2]->Editable = false;
  // True although no entry was opened, so the result cannot be read as "something was edited".
  EXPECT_TRUE(M.G->EditerCellule(TListCoord::Create(2, 1)));
  EXPECT_TRUE(M.Journal.empty());
  EXPECT_EQ(M.Panneau.Nombre("SurModification"), 1);
  EXPECT_EQ(M.Panneau.Fins, 1);
}

TEST(EditionGrille, SansPermissionRienNeSePasse)
{
  for (const bool LOption : {false, true}) {
    TEditionMontee M;
    if (!LOption)
      M.G->SetKltOptions(TKltOptions{});
    // The panel refuses in both passes. In the second the option is on, so the refusal alone must
    // stop the call, before SurModification or DoTerminerEdition is reached.
    M.Panneau.AccordModification = false;
    EXPECT_FALSE(M.G->EditerCellule(TListCoord::Create(1, 1)));
    EXPECT_TRUE(M.Journal.empty());
    EXPECT_EQ(M.Panneau.Nombre("SurModification"), 0);
    EXPECT_EQ(M.Panneau.Fins, 0);
  }
}

TEST(EditionGrille, LaColonneDeGaucheRevientEtLaLigneSuitLaSelection)
{
  TEditionMontee M;
  M.Touches = {tvRetour, tvAucune};
  // Narrower than the columns need, so that the grid can scroll sideways. The left column is read
  // after this, since the loop must restore the value that holds at its start.
  M.G->SetBounds(0, 0, 200, 200);
  const int32_t LGauche = M.G->LeftCol();
  // The entry scrolls the grid sideways; the loop puts it back.
  M.Colonnes[1]->PendantEntree = [&] {
    M.G->DeplacerTopLeft(3, M.G->TopRow());
    EXPECT_NE(M.G->LeftCol(), LGauche);
  };
  (void)M.G->EditerCellule(TListCoord::Create(1, 1));
  EXPECT_EQ(M.G->LeftCol(), LGauche);
  // Enter moved the entry from row 1 to row 2. The selection holds that one row, so row 1 was
  // released on the way.
  EXPECT_EQ(M.G->GetCurrent().Y, 2);
  EXPECT_EQ(M.G->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(M.G->LigneSelectionnee(1), 2u);
}

TEST(EditionGrille, UneEntreeQuiEchoueRemetLaGrilleEnEtat)
{
  TEditionMontee M;
  M.Colonnes[1]->Echec = true;
  M.G->SetBounds(0, 0, 200, 200);
  const int32_t LGauche = M.G->LeftCol();
  // Both values are read from inside the entry because they are back to rest once the call has
  // returned or thrown. The scroll happens here too, before the column raises, so the grid has
  // something to restore.
  M.Colonnes[1]->PendantEntree = [&] {
    M.G->DeplacerTopLeft(3, M.G->TopRow());
    EXPECT_TRUE(M.G->GetEditionEnCours());
    EXPECT_EQ(M.G->GetEtatCreation(), 16);
  };
  EXPECT_THROW((void)M.G->EditerCellule(TListCoord::Create(1, 1)), EInvalidListOperation);
  EXPECT_EQ(M.G->GetEtatCreation(), 0);
  EXPECT_FALSE(M.G->GetEditionEnCours());
  EXPECT_EQ(M.G->LeftCol(), LGauche);
  // The end of edition is also signalled when the entry throws.
  EXPECT_EQ(M.Panneau.Fins, 1);
}

TEST(EditionGrille, LesSousCellulesSontEditeesSelonLeMode)
{
  TEditionMontee M;
  // The middle identifier, -1, marks a sub-cell without an entry of its own, and no "id -1"
  // appears in the expected journals.
  M.Colonnes[1]->IdsScindes = {7, -1, 9};
  // Mode 0: every sub-cell with an identifier, then the whole cell (identifier -1 itself).
  M.Touches = {tvAucune, tvAucune, tvAucune};
  (void)M.G->EditerCellule(TListCoord::Create(1, 1));
  EXPECT_EQ(M.Journal, (std::vector<std::string>{"id 7", "id 9"}));

  // Mode 1 on the third sub-cell, then Enter: the next row replays that sub-cell only.
  M.Journal.clear();
  M.Touches = {tvRetour, tvAucune};
  const TRect LCellule = M.G->CellRect(1, 1);
  // Three pixels inside the right edge, so the point falls in the last of the three side-by-side
  // sub-cells, the one with identifier 9.
  const int32_t x = LCellule.Right - 3;
  (void)M.G->EditerCelluleDepuis(TListCoord::Create(1, 1), 1, x, (LCellule.Top + LCellule.Bottom) / 2);
  EXPECT_EQ(M.Journal, (std::vector<std::string>{"id 9", "id 9"}));
}

TEST(EditionGrille, RectangleDeSaisieDUneLigne)
{
  TEditionMontee M;
  // The character height read on the next line depends on this measurement.
  M.G->MesurerCaractere();
  const int32_t E = M.G->GetTailleCaractere().cy;
  ASSERT_GT(E, 0);
  const int32_t m = 4;
  struct TCas
  {
    int32_t Hauteur;
    int32_t Haut;  // from the cell's top
  };
  // The text keeps the full margin above it as long as both margins fit, and is centred once they
  // do not. With E = 16 and m = 4, heights 30, 24, 23 and 16 give offsets 4, 4, 3 and 0; at 30 the
  // offset stays 4, where centring would give 7.
  const TCas LCas[] = {{E + 2 * m + 6, m}, {E + 2 * m, m}, {E + 2 * m - 1, (2 * m - 1) / 2}, {E, 0}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Hauteur);
    const TRect r = M.G->RectangleSaisie(TRect{10, 100, 90, 100 + c.Hauteur}, m);
    EXPECT_EQ(r, (TRect{10 + m, 100 + c.Haut, 90 - m, 100 + c.Haut + E}));
  }
  // A margin of 0 returns the rectangle unchanged, without cutting it to the character height.
  EXPECT_EQ(M.G->RectangleSaisie(TRect{1, 2, 3, 4}, 0), (TRect{1, 2, 3, 4}));
}

TEST(EditionGrille, LaGrilleDonneAuxEntreesLeRectangleDeLaCelluleEditee)
{
  TEditionMontee M;
  M.G->MesurerCaractere();
  const TRect LCellule = M.G->CellRect(2, 3);
  // Outside an edition: the cell under the centre, or the proposal off the cells.
  EXPECT_EQ(M.G->RectangleEdition(TRect{LCellule.Left + 2, LCellule.Top + 2, LCellule.Left + 8, LCellule.Top + 8}), LCellule);
  EXPECT_EQ(M.G->RectangleEdition(TRect{900, 900, 910, 910}), (TRect{900, 900, 910, 910}));
  // From here until the frame is hidden, the proposed rectangle no longer counts: the answer comes
  // from the edited cell, reduced by the text margin.
  M.G->AfficherCadreEdition(TListCoord::Create(2, 3));
  EXPECT_EQ(M.G->RectangleEdition(TRect{0, 0, 5, 5}), M.G->RectangleSaisie(LCellule, M.G->MargeTexte()));
  EXPECT_TRUE(M.G->GetSaisieInterne());
  M.G->MasquerCadreEdition();
}

TEST(EditionGrille, LeCadreEntoureLaCelluleSansMonterSurLesTitres)
{
  struct TCas
  {
    int32_t Ligne;
    bool CadreAuDessus;
  };
  // Row 1 touches the title row, so the frame's upper line is left out there; row 3 has it.
  for (const TCas c : {TCas{1, false}, TCas{3, true}}) {
    SCOPED_TRACE(c.Ligne);
    TEditionMontee M;
    M.G->AfficherCadreEdition(TListCoord::Create(2, c.Ligne));
    // The frame is read from the off-screen image, which has to be painted after the frame is
    // shown.
    M.G->PeindreImage();
    const TBitmap& I = M.G->ImageHorsEcran();
    const TRect r = M.G->GetRectEdition();
    const int32_t n = AdapterAuDPICourant(2);
    const int32_t x = (r.Left + r.Right) / 2;
    const TColor LCadre = M.G->CouleurTraitsTitre();
    // The frame lies outside the cell, n pixels thick. Bottom is exclusive, so with n = 2 the
    // lower line covers Bottom and Bottom + 1, and the samples here and on the next lines take the
    // outermost pixel of each side.
    EXPECT_EQ(I.CouleurPixel(x, r.Bottom + n - 1), LCadre);
    EXPECT_EQ(I.CouleurPixel(r.Left - n, (r.Top + r.Bottom) / 2), LCadre);
    EXPECT_EQ(I.CouleurPixel(x, r.Top - n) == LCadre, c.CadreAuDessus);
    M.G->MasquerCadreEdition();
  }
}

namespace
{
// A global because the handler that increments it is a lambda turned into a plain function
// pointer, which cannot capture. The test resets it before use.
int GFinsEdition = 0;
class EditionGrillePanneau : public SkinListePanneauEssai
{};
}  // namespace

TEST_F(EditionGrillePanneau, LeMenuDuPanneauEstRetireLeTempsDeLEntreeEtRemisMemeSurEchec)
{
  std::vector<std::string> LJournal;
  // One key serves both passes, since the failing entry throws before taking any.
  std::deque<TypeToucheDeValidation> LTouches{tvAucune};
  auto* LColonne = Creer<TColonneEditionEssai>("E", LJournal, LTouches);
  (void)L->AjouterColonne(Creer<TColonneDonneesEssai>("F"));
  (void)L->AjouterColonne(LColonne);
  L->SetFixedCols(1);
  L->SetRowCount(5);
  (void)Lier();
  Grille()->SetKltOptions(TKltOptions{AvecModification});
  TVnPopupMenu* LMenu = L->GetPopupListe();
  ASSERT_EQ(L->GetPopupMenu(), LMenu);
  GFinsEdition = 0;
  L->SurTerminerEdition = TEvenementGrilleListe(+[](TVarneListe*) { ++GFinsEdition; });
  for (const bool LEchec : {false, true}) {
    SCOPED_TRACE(LEchec ? "échec" : "réussite");
    LColonne->Echec = LEchec;
    // Starts as the menu, not null, so the check for null below fails if the hook never ran.
    TPopupMenu* LPendant = LMenu;
    LColonne->PendantEntree = [&] { LPendant = L->GetPopupMenu(); };
    if (LEchec)
      EXPECT_THROW((void)Grille()->EditerCellule(TListCoord::Create(1, 2)), EInvalidListOperation);
    else
      (void)Grille()->EditerCellule(TListCoord::Create(1, 2));
    EXPECT_EQ(LPendant, nullptr);
    EXPECT_EQ(L->GetPopupMenu(), LMenu);
  }
  EXPECT_EQ(GFinsEdition, 2);
}

TEST_F(EditionGrillePanneau, LEcranChoisitLaCelluleSuivanteEtLeCadre)
{
  std::vector<std::string> LJournal;
  // Both Enters are used up: the first leads from E1 to E3, the second would lead past the last
  // column and ends the loop.
  std::deque<TypeToucheDeValidation> LTouches{tvRetour, tvRetour};
  (void)L->AjouterColonne(Creer<TColonneDonneesEssai>("F"));
  for (const char* LNom : {"E1", "E2", "E3"})
    (void)L->AjouterColonne(Creer<TColonneEditionEssai>(LNom, LJournal, LTouches));
  L->SetFixedCols(1);
  L->SetRowCount(5);
  (void)Lier();
  Grille()->SetKltOptions(TKltOptions{AvecModification});
  // Enter goes two columns right instead of down; the frame is one pixel narrower each side.
  L->SurContinuerEdition = TEdTContinuerEditionProc(
    +[](TVarneListe*, const TListCoord&, TypeToucheDeValidation, TListCoord& AOffset) { AOffset = TListCoord::Create(2, 0); });
  L->OnEditCustomRect = TEvenementRectEditionListe(+[](TObject*, int32_t, int32_t, TRect& ARect) {
    ARect.Left += 1;
    ARect.Right -= 1;
  });
  TRect LCadre;
  TRect* LVu = &LCadre;
  auto* LE1 = static_cast<TColonneEditionEssai*>(Grille()->ColonneAffichee(1));
  // The rectangle is read while E1 is being edited, so it describes cell (1, 2), with the event's
  // one-pixel change already applied to its left and right sides.
  LE1->PendantEntree = [&] { *LVu = Grille()->GetRectEdition(); };
  (void)Grille()->EditerCellule(TListCoord::Create(1, 2));
  EXPECT_EQ(LJournal, (std::vector<std::string>{"E1 2", "E3 2"}));
  const TRect LCellule = Grille()->CellRect(1, 2);
  EXPECT_EQ(LCadre, (TRect{LCellule.Left + 1, LCellule.Top, LCellule.Right - 1, LCellule.Bottom}));
}

TEST(EditionGrille, LaSequenceDeCreationSuitSesColonnesEtSArreteAuNumeroZero)
{
  struct TCas
  {
    const char* Nom;
    int32_t PremierNumero;  // -1: the sequence as the columns were added
    std::vector<TypeToucheDeValidation> Touches;
    std::vector<std::string> Attendu;
  };
  // In the creation row, Enter goes to the next column, not down, and the entries receive row 0.
  // The fourth Tab has no column left and ends the sequence. When the first column's number is 0
  // no entry opens, yet the end of edition is still signalled once.
  const TCas LCas[] = {
    {"premier numéro 0", 0, {}, {}},
    {"Tab jusqu'au bout",
     -1,
     {tvTabulationAvant, tvTabulationAvant, tvTabulationAvant, tvTabulationAvant},
     {"E1 0", "E2 0", "E3 0", "E4 0"}},
    {"Entrée puis une touche sans pas", -1, {tvRetour, tvAucune}, {"E1 0", "E2 0"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TEditionMontee M;
    M.G->SetKltOptions(TKltOptions{AvecCreation, AvecModification});
    // Taken out so that the sequence starts at E1 and not at the fixed column.
    M.Colonnes[0]->Editable = false;
    if (c.PremierNumero >= 0)
      M.G->DefinirRangCreation(c.PremierNumero, 1);
    M.Touches.assign(c.Touches.begin(), c.Touches.end());
    M.G->ClicLigneCreation(1);
    EXPECT_EQ(M.Journal, c.Attendu);
    EXPECT_EQ(M.Panneau.Fins, 1);
    EXPECT_EQ(M.G->GetEtatCreation(), 0);
    EXPECT_FALSE(M.G->GetEditionEnCours());
    // The click on the creation row starts the sequence and does not count as an ordinary cell
    // click.
    EXPECT_EQ(M.G->Clics, 0);
  }
}
