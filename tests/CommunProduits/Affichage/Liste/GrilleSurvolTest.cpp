// The hover's steps without a window: a grid of 4 columns of 50 pixels and rows of 20, one title
// row, whose answers each case sets, and a journal of what the hover asked to draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/SurvolGrille.h"

namespace
{
// Plays all three interfaces through which TSurvolGrille sees the grid, so one object can be
// passed for each face. A case sets the answers before a move, then reads what the hover asked for
// from the journal, the veils, the drawing count and the cursor.
class TGrilleFactice final : public IOverlaySurvol, public IControlesSurvol, public ICellulesSurvol
{
public:
  // Holds just the presentations and the frame calls, in order; veils and drawings are recorded
  // apart and leave no entry here.
  std::vector<std::string> Journal;
  std::vector<TRect> Voiles;
  int32_t Dessins = 0;
  // True while something may lie over the grid's image. Drawing, veiling and watching for the exit
  // raise it, and presenting lowers it.
  bool FSurimpression = false;
  TCursor Curseur = 0;
  // The answers.
  TTitreSurvol Titre;
  TypeCellSelectKind Genre = ctkRow;
  bool Selectionnable = true;
  bool Creation = false;
  bool Modification = false;
  TypeInfoCumul Cumul;
  bool AvecCumul = false;
  int32_t BoutonCumul = -1;

  // IOverlaySurvol
  void Dessiner(std::function<void(TCanvas&)>) override
  {
    // The drawing function is counted but not run, so no canvas is needed.
    ++Dessins;
    FSurimpression = true;
  }
  void Voiler(const TRect& ARect) override
  {
    Voiles.push_back(ARect);
    FSurimpression = true;
  }
  void Effacer() override
  {
    // Presents only if something was laid over the image, so a "Presenter" coming from here proves
    // that there were marks to erase.
    if (FSurimpression)
      Presenter();
  }
  void Presenter() override
  {
    Journal.push_back("Presenter");
    FSurimpression = false;
  }
  void Recopier() override {}
  void SurveillerSortie() override { FSurimpression = true; }
  bool Surimpression() const override { return FSurimpression; }
  void AnnulerDernierDessin(bool ASurimpression) override
  {
    // Takes the last drawing off the count and puts back the state the caller gives, so Dessins is
    // a net count.
    --Dessins;
    FSurimpression = ASurimpression;
  }
  void DiffererCopies() override {}
  void TerminerCopiesDifferees() override {}

  // IControlesSurvol: no control in these cases.
  TDrawControl* ControleAuPoint(int32_t, int32_t, TypeCadran, int32_t) override { return nullptr; }
  bool EstControleDeGrille(const TDrawControl*) const override { return false; }
  std::vector<TDrawControl*> ControlesOverlay() const override { return {}; }
  void SurvolerControlesOverlay(const TPoint&) override {}
  TSize TailleCaractere() const override { return TSize{7, 14}; }
  void DefinirCurseur(TCursor ACurseur) override { Curseur = ACurseur; }
  TCursor CurseurNormal() const override { return 0; }

  // ICellulesSurvol
  TListCoord CelluleAuPoint(int32_t AX, int32_t AY) override
  {
    // Four columns of 50 and ten rows of 20 make 200 by 200; anything beyond has no cell and
    // answers (-1, -1).
    if (AX >= 200 || AY >= 200)
      return TListCoord{-1, -1};
    // Integer division places a point: (60, 45) is in column 1, row 2.
    return TListCoord{AX / 50, AY / 20};
  }
  void Axes(TListKltDrawInfo& AAxes) override
  {
    // The title row ends at y = 20 and the fixed column at x = 50, in agreement with
    // CelluleAuPoint and FixedRows; the cases rely on these agreeing.
    AAxes.FixedBoundaryX = 50;
    AAxes.FixedBoundaryY = 20;
    AAxes.ListBoundaryX = 200;
    AAxes.ListBoundaryY = 200;
  }
  TRect RectCellule(int32_t ACol, int32_t ARow, const TListKltDrawInfo&) override
  {
    // One pixel short on the right and at the bottom, where the line of width 1 runs: cell (1, 2)
    // is 50, 40, 99, 59.
    return TRect{ACol * 50, ARow * 20, ACol * 50 + 49, ARow * 20 + 19};
  }
  bool DebutFusion(TListCoord&) override { return false; }
  THtmlInLine* SaisieHtmlAuPoint(int32_t, int32_t) override { return nullptr; }
  int32_t FixedRows() const override { return 1; }
  int32_t LargeurTraits() const override { return 1; }
  TColor CouleurSelection() const override { return clBlue; }
  TColor CouleurFoncee() const override { return clNavy; }
  bool ModificationAutorisee() const override { return Modification; }
  bool InfosCumulLigne(int32_t, TypeInfoCumul& ACumul) override
  {
    ACumul = Cumul;
    return AvecCumul;
  }
  bool ArticleAvecFils(uint32_t) override { return true; }
  // The arrow takes x from 0 to 9, which matches the text offset of 10 given below.
  bool EstSurFlecheCumul(const TypeInfoCumul&, int32_t AX) override { return AX < 10; }
  int32_t IndentationCumul(const TypeInfoCumul&, bool) override { return 0; }
  int32_t DecalageTexteCumul(const TypeInfoCumul&) override { return 10; }
  // The button takes x from 20 to 29, and then the answer is whatever the case put in BoutonCumul;
  // elsewhere it is -1, for no button.
  int32_t BoutonCumulEn(const TypeInfoCumul&, int32_t AX, TypeBoutonCumul&) override { return AX >= 20 && AX < 30 ? BoutonCumul : -1; }
  int32_t TailleBoutonCumul() override { return 10; }
  std::function<void(TCanvas&)> DessinFlecheCumul(uint32_t, const TRect&, const TypeInfoCumul&) override
  {
    return [](TCanvas&) {};
  }
  std::function<void(TCanvas&)> DessinBoutonCumul(const TRect&, const TypeInfoCumul&, TypeBoutonCumul) override
  {
    return [](TCanvas&) {};
  }
  TTitreSurvol InfosTitre(int32_t) override { return Titre; }
  int32_t TailleMarqueur(const TRect&, int32_t& ATop) override
  {
    ATop = 12;
    return 7;
  }
  // The creation row is row 0, which is otherwise the title row, so the Creation flag alone
  // decides how a move there is treated.
  bool EstLigneCreation(const TListCoord& ACellule) const override { return Creation && ACellule.Y == 0; }
  bool EstSelectionnable(const TListCoord&) override { return Selectionnable; }
  TypeCellSelectKind GenreSelection(const TListCoord&) override { return Genre; }
  void RectPersonnalise(const TListCoord&, TypeCellSelectKind, TypeSelectRectDrawing, TRect&) override {}
  // The band of the row mark is 6 pixels wide at the left edge; it shows up as the second veil
  // when the first one does not start at x = 0.
  TRect RectMarqueLigne(int32_t ARow) override { return TRect{0, ARow * 20, 6, ARow * 20 + 19}; }
  TRect RectClicCreation() const override { return TRect{50, 0, 200, 19}; }
  TAbstractInfoColonne* ColonneAffichee(int32_t) const override { return nullptr; }
  std::function<void(TCanvas&)> DessinOverlayColonne(TAbstractInfoColonne*, const TListCoord&, const TRect&, bool,
                                                     std::shared_ptr<bool>) override
  {
    return [](TCanvas&) {};
  }
  void AfficherCadre() override { Journal.push_back("AfficherCadre"); }
  void ReinitialiserCadre() override { Journal.push_back("ReinitialiserCadre"); }
};

TMouvementSurvol Mouvement(int32_t AX, int32_t AY, TShiftState AShift = {})
{
  TMouvementSurvol m;
  m.X = AX;
  m.Y = AY;
  m.Shift = AShift;
  // The client area is 20 pixels larger than the grid each way, so a point at x = 230 lies outside
  // both.
  m.Client = TRect{0, 0, 220, 220};
  return m;
}

// The hover keeps the cell and its flags from one move to the next, so a test that makes several
// moves shares G and S. The tests driven by a table build their own pair for each case instead, so
// that no mark passes from one case to the next.
class GrilleSurvol : public ::testing::Test
{
protected:
  TGrilleFactice G;
  TSurvolGrille S;
  void Bouger(const TMouvementSurvol& AMouvement) { S.Suivre(AMouvement, TSurvolGrille::TFaces{G, G, G}); }
};
}  // namespace

// ---- Data cells --------------------------------------------------------------------------------------

TEST_F(GrilleSurvol, LeVoileCouvreCeQuUnClicSelectionneraitEtLaMarqueDeLaLigne)
{
  struct Cas
  {
    const char* Nom;
    TypeCellSelectKind Genre;
    std::vector<TRect> Voiles;
  };
  // The cell (1, 2): 50..99 x 40..59 with its lines; the mark's band left of a veil that does
  // not start at the left edge.
  const Cas LCas[] = {
    {"ligne", ctkRow, {TRect{0, 40, 199, 60}}},
    {"cellule", ctkCell, {TRect{50, 40, 100, 60}, TRect{0, 40, 6, 60}}},
    {"colonne", ctkCol, {TRect{50, 0, 100, 199}}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TGrilleFactice LGrille;
    LGrille.Genre = c.Genre;
    TSurvolGrille LSurvol;
    LSurvol.Suivre(Mouvement(60, 45), TSurvolGrille::TFaces{LGrille, LGrille, LGrille});
    // The row veil stops at x = 199 and the column veil at y = 199, one pixel inside the boundary
    // of 200, while the cell veil grows by one pixel to 100 and 60 to take in its lines.
    EXPECT_EQ(LGrille.Voiles, c.Voiles);
    // Equality, not a bit test: no other flag may be raised along with the veil.
    EXPECT_EQ(LSurvol.Drapeaux(), TSurvolGrille::Voile);
    EXPECT_EQ(LSurvol.CelluleSurvolee(), (TListCoord{1, 2}));
  }
}

TEST_F(GrilleSurvol, UneCelluleSansSelectionNeMontreRienEtEffaceLeVoilePrecedent)
{
  Bouger(Mouvement(60, 45));
  // The rest means something only if a first veil is there to be erased.
  ASSERT_EQ(S.Drapeaux(), TSurvolGrille::Voile);
  G.Selectionnable = false;
  // Column 2 of the same row: the cell must change, because a move inside the same cell is not
  // worked out again.
  Bouger(Mouvement(110, 45));
  EXPECT_EQ(S.Drapeaux(), 0);
  EXPECT_EQ(G.Journal, (std::vector<std::string>{"Presenter"}));
  // No selection kind at all: nothing either.
  G.Selectionnable = true;
  G.Genre = ctkNoSelection;
  Bouger(Mouvement(160, 45));
  EXPECT_EQ(S.Drapeaux(), 0);
  // Still the veil of the first move: neither of the two later cells added one.
  EXPECT_EQ(G.Voiles.size(), 1u);
}

TEST_F(GrilleSurvol, LaMemeCelluleNeRedessineRienEtUneAutreEffaceAvantDeVoiler)
{
  Bouger(Mouvement(60, 45));
  const size_t LVoiles = G.Voiles.size();
  // Since 70 / 50 = 1 and 50 / 20 = 2, the pointer is still in cell (1, 2).
  Bouger(Mouvement(70, 50));
  EXPECT_EQ(G.Voiles.size(), LVoiles);
  EXPECT_TRUE(G.Journal.empty());
  // Row 3 now, as 65 / 20 = 3.
  Bouger(Mouvement(60, 65));
  EXPECT_EQ(G.Journal, (std::vector<std::string>{"Presenter"}));
  // The new row receives as many veils as the first, after the single presentation that removed
  // the old ones.
  EXPECT_EQ(G.Voiles.size(), 2 * LVoiles);
}

TEST_F(GrilleSurvol, LaLigneDeCreationPrendSaZoneEtSaBandeQuandLaModificationEstPermise)
{
  G.Creation = true;
  G.Modification = true;
  Bouger(Mouvement(60, 5));
  // The first veil is the zone from RectClicCreation, not the rectangle of the cell under the
  // pointer; the second is the mark band of row 0.
  EXPECT_EQ(G.Voiles, (std::vector<TRect>{TRect{50, 0, 200, 19}, TRect{0, 0, 6, 19}}));
  EXPECT_EQ(G.Dessins, 1);
  EXPECT_EQ(S.Drapeaux(), TSurvolGrille::Voile);
}

// ---- Titles ------------------------------------------------------------------------------------------

TEST_F(GrilleSurvol, UnTitreMontreLeVoileDuTriOuLaZoneDuDeplacement)
{
  struct Cas
  {
    const char* Nom;
    // The first three values are told by the case names: sortable, movable, and whether sorting
    // would change anything.
    TTitreSurvol Titre;
    size_t Voiles;
    int32_t Dessins;
    uint8_t Drapeaux;
    TListCoord Survolee;
  };
  const Cas LCas[] = {
    {"triable", {true, false, true, 2}, 1, 1, TSurvolGrille::TitreTri, {1, 0}},
    {"déplaçable", {false, true, false, 2}, 0, 1, 0, {1, 0}},
    {"triable et déplaçable", {true, true, true, 3}, 0, 2, TSurvolGrille::TitreTri, {1, 0}},
    // Sorting again would change nothing: the cell is forgotten so that the next move tries again.
    {"tri inutile", {true, false, false, 2}, 0, 0, TSurvolGrille::TitreTri, {-1, -1}},
    {"ni l'un ni l'autre", {false, false, false, 2}, 0, 0, 0, {1, 0}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TGrilleFactice LGrille;
    LGrille.Titre = c.Titre;
    TSurvolGrille LSurvol;
    // The point (60, 5) falls on the title of column 1, cell (1, 0).
    LSurvol.Suivre(Mouvement(60, 5), TSurvolGrille::TFaces{LGrille, LGrille, LGrille});
    EXPECT_EQ(LGrille.Voiles.size(), c.Voiles);
    // A title that is both sortable and movable gets two drawings and no veil, while one that is
    // only sortable gets one of each.
    EXPECT_EQ(LGrille.Dessins, c.Dessins);
    EXPECT_EQ(LSurvol.Drapeaux(), c.Drapeaux);
    // The useless sort keeps its flag but not its cell. If (1, 0) were remembered, the next move
    // over the title would count as the same cell and stop there.
    EXPECT_EQ(LSurvol.CelluleSurvolee(), c.Survolee);
  }
}

// ---- Where the marks go ------------------------------------------------------------------------------

TEST_F(GrilleSurvol, HorsDeLaGrilleBoutonTenuOuBordureQuitteeLesMarquesS_Effacent)
{
  struct Cas
  {
    const char* Nom;
    TMouvementSurvol Mouvement;
    // Whether the second move must take away the veil laid by the first.
    bool Efface;
  };
  TMouvementSurvol LDehors = Mouvement(230, 45);
  TMouvementSurvol LDehorsGeste = LDehors;
  // During a gesture the marks are left alone, even outside the grid.
  LDehorsGeste.Geste = true;
  TMouvementSurvol LBouton = Mouvement(60, 45, TShiftState{ssLeft});
  TMouvementSurvol LBoutonGeste = LBouton;
  LBoutonGeste.Geste = true;
  TMouvementSurvol LBordure = Mouvement(60, 45);
  // The point is the same as in the first move, and staying in a cell erases nothing by itself, so
  // the erasure can come only from this flag.
  LBordure.BordureQuittee = true;
  const Cas LCas[] = {
    {"hors de la grille", LDehors, true},
    {"hors de la grille pendant un geste", LDehorsGeste, false},
    {"bouton tenu", LBouton, true},
    {"bouton tenu pendant un geste", LBoutonGeste, false},
    {"bordure de taille quittée", LBordure, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TGrilleFactice LGrille;
    TSurvolGrille LSurvol;
    const TSurvolGrille::TFaces LFaces{LGrille, LGrille, LGrille};
    // This move lays the veil on row 2 that the second move erases or keeps.
    LSurvol.Suivre(Mouvement(60, 45), LFaces);
    LSurvol.Suivre(c.Mouvement, LFaces);
    EXPECT_EQ(LGrille.Journal, c.Efface ? std::vector<std::string>{"Presenter"} : std::vector<std::string>{});
    // The count stays at the first veil: none of these second moves lays a new one.
    EXPECT_EQ(LGrille.Voiles.size(), 1u);
  }
}

TEST_F(GrilleSurvol, CtrlMontreLeCadreSaufPendantUnGesteEtUnGesteTermineLeCadre)
{
  Bouger(Mouvement(60, 45, TShiftState{ssCtrl}));
  EXPECT_EQ(G.Journal, (std::vector<std::string>{"AfficherCadre"}));
  TMouvementSurvol LGeste = Mouvement(110, 45, TShiftState{ssCtrl});
  // Ctrl is still held and the cell changes, but a gesture under way must not ask for the frame
  // again.
  LGeste.Geste = true;
  Bouger(LGeste);
  EXPECT_EQ(G.Journal.size(), 1u);
  TMouvementSurvol LTaille = Mouvement(160, 45);
  // A gesture that has its own mark puts the frame away, unlike the plain gesture just before,
  // which left the journal as it was.
  LTaille.Geste = LTaille.GesteAvecMarque = true;
  Bouger(LTaille);
  EXPECT_EQ(G.Journal, (std::vector<std::string>{"AfficherCadre", "ReinitialiserCadre"}));
  // Ctrl also replaces the veil: the first move was over a selectable cell and still laid none.
  EXPECT_TRUE(G.Voiles.empty());
}

// ---- Grouping rows -----------------------------------------------------------------------------------

TEST_F(GrilleSurvol, LaFlecheEtLesBoutonsDUneLigneDeGroupeMontrentLaMainEtSeQuittentEnRepresentantL_Image)
{
  // Makes the row a grouping row. The level of 1 under a maximum of 2 and the expandable option
  // are the conditions set for its arrow, and button 0 is what the grid answers from x = 20.
  G.AvecCumul = true;
  G.Cumul.Initialized = true;
  G.Cumul.FLevel = 1;
  G.Cumul.FLevelMax = 2;
  G.Cumul.OptionsCumul.Inclure(ocDeployable);
  G.BoutonCumul = 0;
  // The arrow at 0..9, then the button at 20..29 of row 2.
  Bouger(Mouvement(5, 45));
  EXPECT_EQ(S.Drapeaux(), TSurvolGrille::BoutonCumul);
  // The zone of the arrow runs from x = 0 to the text offset of 10, over the height of row 2.
  EXPECT_EQ(S.RectBoutonSurvole(), (TRect{0, 40, 10, 59}));
  EXPECT_EQ(G.Curseur, TSurvolGrille::CurseurMain);
  // Still on the arrow, two pixels away.
  Bouger(Mouvement(7, 47));
  EXPECT_EQ(G.Journal, (std::vector<std::string>{"Presenter"}));
  Bouger(Mouvement(25, 45));
  EXPECT_EQ(S.RectBoutonSurvole(), (TRect{20, 40, 30, 59}));
  // Three moves leave a count of two, one for the arrow and one for the button; staying on the
  // arrow does not add another.
  EXPECT_EQ(G.Dessins, 2);
  // Past the buttons: the marks go and this move goes no further.
  Bouger(Mouvement(40, 45));
  EXPECT_EQ(G.Journal, (std::vector<std::string>{"Presenter", "Presenter", "ReinitialiserCadre", "Presenter"}));
  EXPECT_EQ(S.Drapeaux(), 0);
  // The cursor is back to the value of CurseurNormal.
  EXPECT_EQ(G.Curseur, 0);
  // The row is selectable and of kind ctkRow, so an ordinary row would have been veiled at x = 40;
  // the move that leaves the buttons stops before that.
  EXPECT_TRUE(G.Voiles.empty());
}
