/*
 * Checks the grid control itself through TGrilleEssai, a test grid that exposes its inner state
 * and counts its notifications. The cases cover the starting values, resizing with its rollback,
 * the current and top left cells, blocked invalidation, and the edit frame. They also cover
 * ownership: the grid holds one reference on the bound table and must clear each link when
 * unbound, rebound or destroyed, and it frees its columns and the drawn controls it has been
 * given. The table double keeps a journal, which lets the order of these links be checked.
 */
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"
#include "CommunProduits/Affichage/Saisies/VnDrawGroupButtons.h"
#include "tests/CommunProduits/Affichage/DonneesListe/InterfaceurListeEssai.h"
#include "tests/CommunProduits/Affichage/Liste/GrilleEssai.h"
#include "tests/CommunProduits/Affichage/Saisies/DrawControlEssai.h"

namespace
{
// The fixture owns a new grid for each test, and that grid is destroyed with it.
class Grille : public ::testing::Test
{
protected:
  TObjetPossede<TGrilleEssai> FGrille = CreerPossede<TGrilleEssai>();
};

TEST_F(Grille, UneGrilleNeuveACinqColonnesEtCinqLignesDontUneFixeChacune)
{
  TGrilleEssai& G = *FGrille;
  EXPECT_EQ(G.ColCount(), 5);
  EXPECT_EQ(G.RowCount(), 5);
  EXPECT_EQ(G.FixedCols(), 1);
  EXPECT_EQ(G.FixedRows(), 1);
  EXPECT_EQ(G.GetOptions(), OptionsListeParDefaut);
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goThumbTracking})
    EXPECT_TRUE(G.GetOptions().Contient(o));
  // With the five options above all present, a count of five proves that there is no other.
  EXPECT_EQ(G.GetOptions().Nombre(), 5u);
  EXPECT_EQ(G.GetKltOptions(), TKltOptions({AvecMultiSelec}));
  EXPECT_EQ(G.DefaultColWidth(), 64);
  EXPECT_EQ(G.DefaultMinColWidth(), 5);
  EXPECT_EQ(G.ListLineWidth(), 1);
  EXPECT_TRUE(G.GetTabStop());
  EXPECT_TRUE(G.GetEditable());
  EXPECT_TRUE(G.GetZoomAutorise());
  EXPECT_TRUE(G.GetSelectionParClicDroit());
  EXPECT_FALSE(G.GetDoubleBuffered());
  EXPECT_EQ(G.GetHintCursor(), 2);
  EXPECT_EQ(G.GetNormalCursor(), crDefault);
  EXPECT_EQ(G.GetColor(), CouleurFondPanneau());
  EXPECT_EQ(G.GetCouleurFixe(), CouleurFondPanneau());
  EXPECT_EQ(G.GetCouleurFond(), CouleurFondPanneau());
  EXPECT_EQ(G.GetCouleurLignes(), CouleurSeparateur());
  EXPECT_EQ(G.GetCouleurLignesFixes(), CouleurSeparateur());
  // Five columns at the default width of 64, that is 320.
  EXPECT_EQ(G.GetWidth(), 5 * 64);
  // No size array exists until a column or a row gets a size of its own; until then the defaults
  // apply.
  EXPECT_TRUE(G.ColWidths().empty());
  EXPECT_TRUE(G.RowHeights().empty());
  // The first scrollable cell is the current one.
  EXPECT_EQ(G.GetTopLeft(), TListCoord::Create(1, 1));
  EXPECT_EQ(G.GetCurrent(), TListCoord::Create(1, 1));
  EXPECT_EQ(G.GetDestinationDrag(), TListCoord::Create(-1, -1));
  EXPECT_EQ(G.GetOrigineDrag(), TListCoord::Create(-1, -1));
  EXPECT_FALSE(G.PointAppuiConnu());
  EXPECT_FALSE(G.GetEditionEnCours());
  EXPECT_EQ(G.GetCelluleEditee(), TListCoord::Create(-1, -1));
  EXPECT_EQ(G.GetInterfaceurListe(), nullptr);
  EXPECT_TRUE(G.SelectionLignesEnTableau().EstVide());
  EXPECT_EQ(G.ColonnesOrdreCreation().Count(), 0);
  // The creation-order list owns the columns and the visible list only refers to them. If both
  // owned them, a visible column would be freed twice.
  EXPECT_TRUE(G.ColonnesOrdreCreation().Possede());
  EXPECT_FALSE(G.ColonnesVisibles().Possede());
}

TEST_F(Grille, ChangerTailleReduitLesFixesEtSuitLesTableaux)
{
  struct TCas
  {
    int32_t Colonnes, Lignes;
    int32_t FixedCols, FixedRows;
    // Expected number of notices of a row change: 0 when the row count stays at 5, as in the 8 by
    // 5 case, otherwise 1.
    int AvantChangements;
  };
  const TCas LCas[] = {
    {2, 0, 1, 0, 1},
    {0, 0, 0, 0, 1},
    {8, 5, 1, 1, 0},
    {5, 12, 1, 1, 1},
  };
  for (const TCas& c : LCas) {
    auto G = CreerPossede<TGrilleEssai>();
    // Unlike the 18 given to the existing rows, so that an added row can be recognised by its
    // height.
    G->SetDefaultRowHeight(22);
    // Item 0 of a size array is the count and the sizes follow, so this one becomes {5, 30, 30,
    // 30, 30, 30}.
    AjusterDimensions(G->Largeurs(), 5, 30);
    AjusterDimensions(G->Hauteurs(), 5, 18);
    // Index 1 is the first column, because of the count in front; the odd width shows later that
    // kept items were not reset.
    G->Largeurs()[1] = 11;
    G->ChangerTaille(c.Colonnes, c.Lignes, false);
    SCOPED_TRACE(std::to_string(c.Colonnes) + "x" + std::to_string(c.Lignes));
    EXPECT_EQ(G->ColCount(), c.Colonnes);
    EXPECT_EQ(G->RowCount(), c.Lignes);
    // The fixed counts shrink with the grid: 2 columns and 0 rows keep one fixed column but no
    // fixed row.
    EXPECT_EQ(G->FixedCols(), c.FixedCols);
    EXPECT_EQ(G->FixedRows(), c.FixedRows);
    EXPECT_EQ(G->AvantChangements, c.AvantChangements);
    EXPECT_EQ(G->ChangementsLignes, c.AvantChangements);
    // The arrays hold the new counts; kept items keep their sizes, new ones take the defaults.
    EXPECT_EQ(G->ColWidths().empty() ? 0 : G->ColWidths()[0], c.Colonnes);
    // An empty array is read as a count of 0, so a size of zero passes with or without an array.
    EXPECT_EQ(G->RowHeights().empty() ? 0 : G->RowHeights()[0], c.Lignes);
    // Without columns there is no item 1 to read.
    if (c.Colonnes > 0) {
      EXPECT_EQ(G->ColWidths()[1], 11);
    }
    if (c.Colonnes > 5) {
      // Growing from 5 to 8 columns gives the added ones the default width of 64, not the 30 of
      // their neighbours.
      EXPECT_EQ(G->ColWidths().back(), 64);
    }
    if (c.Lignes > 5) {
      // Row 12 was added, so it has the default height set above.
      EXPECT_EQ(G->RowHeights().back(), 22);
    }
  }
  // Arrays never allocated stay so.
  FGrille->ChangerTaille(9, 9, false);
  EXPECT_TRUE(FGrille->ColWidths().empty());
  EXPECT_TRUE(FGrille->RowHeights().empty());
}

TEST_F(Grille, UneNotificationQuiEchoueRendLesAnciennesTailles)
{
  TGrilleEssai& G = *FGrille;
  AjusterDimensions(G.Largeurs(), 5, 30);
  AjusterDimensions(G.Hauteurs(), 5, 18);
  // Makes the notice of a row change throw in the test grid.
  G.EchecChangementLignes = true;
  // A resize to zero would change everything at once: both counts, both fixed counts and both
  // arrays. That makes it the fullest test of the rollback.
  EXPECT_THROW(G.ChangerTaille(0, 0, true), EInvalidListOperation);
  EXPECT_EQ(G.ColCount(), 5);
  EXPECT_EQ(G.RowCount(), 5);
  // The fixed counts come back with the counts.
  EXPECT_EQ(G.FixedCols(), 1);
  EXPECT_EQ(G.FixedRows(), 1);
  EXPECT_EQ(G.ColWidths(), (TTableauDimensions{5, 30, 30, 30, 30, 30}));
  EXPECT_EQ(G.RowHeights(), (TTableauDimensions{5, 18, 18, 18, 18, 18}));
  // Without a row change nothing is told, so nothing fails.
  G.ChangerTaille(3, 5, false);
  // The failure is still armed here, but 5 rows stay 5 rows, so only the columns change.
  EXPECT_EQ(G.ColCount(), 3);
  EXPECT_EQ(G.ColWidths(), (TTableauDimensions{3, 30, 30, 30}));
}

TEST_F(Grille, LaCelluleCouranteResteDansLaGrille)
{
  struct TCas
  {
    int32_t Col, Row;
    // One bad coordinate is enough to lose the pair: (5, 2) ends at (4, 4), the last cell, and not
    // at (4, 2). The cases share one grid and run in order.
    TListCoord Attendue;
  };
  const TCas LCas[] = {
    {0, 0, TListCoord::Create(0, 0)}, {4, 4, TListCoord::Create(4, 4)},  {5, 2, TListCoord::Create(4, 4)},
    {2, 5, TListCoord::Create(4, 4)}, {-1, 2, TListCoord::Create(4, 4)}, {2, -1, TListCoord::Create(4, 4)},
    {2, 3, TListCoord::Create(2, 3)},
  };
  for (const TCas& c : LCas) {
    FGrille->DefinirCourante(c.Col, c.Row);
    EXPECT_EQ(FGrille->GetCurrent(), c.Attendue) << c.Col << "," << c.Row;
  }
}

TEST_F(Grille, DeplacerLeHautGaucheAnnonceLAncienneEtLaNouvellePosition)
{
  TGrilleEssai& G = *FGrille;
  // Taken as a baseline, because building the grid may already have counted some changes.
  const int LAvant = G.TopLeftChanges;
  // Moving to the position already held announces nothing and counts nothing.
  G.DeplacerTopLeft(1, 1);
  EXPECT_TRUE(G.Deplacements.empty());
  EXPECT_EQ(G.TopLeftChanges, LAvant);
  G.DeplacerTopLeft(2, 3);
  // Must stop the test on failure, since the next lines read item 0.
  ASSERT_EQ(G.Deplacements.size(), 1u);
  EXPECT_EQ(G.Deplacements[0].first, TListCoord::Create(1, 1));
  EXPECT_EQ(G.Deplacements[0].second, TListCoord::Create(2, 3));
  EXPECT_EQ(G.GetTopLeft(), TListCoord::Create(2, 3));
  EXPECT_EQ(G.TopLeftChanges, LAvant + 1);
  // Back to the start: the current cell follows.
  G.DefinirCourante(4, 4);
  // Both the top left and the current cell return to (1, 1), the first cell after the fixed column
  // and row.
  G.InitialiserTopLeft();
  EXPECT_EQ(G.GetTopLeft(), TListCoord::Create(1, 1));
  EXPECT_EQ(G.GetCurrent(), TListCoord::Create(1, 1));
  EXPECT_EQ(G.TopLeftChanges, LAvant + 2);
  // Already at the start, so the count must not move.
  G.InitialiserTopLeft();
  EXPECT_EQ(G.TopLeftChanges, LAvant + 2);
}

// A windowed child that counts the invalidations it receives.
class TEnfantCompteur : public TCustomControl
{
  VN_CLASSE(TEnfantCompteur, TCustomControl)
public:
  using TCustomControl::TCustomControl;
  // Counts the call and then hands it to the base class, so the control still behaves as usual
  // towards its own children.
  void Invalidate() override
  {
    ++Invalidations;
    TCustomControl::Invalidate();
  }
  int Invalidations = 0;
};

TEST_F(Grille, LInvalidationBloqueeNeToucheNiLaGrilleNiSesEnfants)
{
  auto* LEnfant = Creer<TEnfantCompteur>(FGrille.get());
  LEnfant->SetParent(FGrille.get());
  auto* LPetitEnfant = Creer<TEnfantCompteur>(FGrille.get());
  // The parent here is the child, not the grid, so an invalidation has to go down two levels to be
  // counted.
  LPetitEnfant->SetParent(LEnfant);
  // Read after the parents are set, so that whatever attaching them caused is left out.
  const int LEnfantAvant = LEnfant->Invalidations, LPetitEnfantAvant = LPetitEnfant->Invalidations;
  FGrille->Invalidate();
  EXPECT_EQ(LEnfant->Invalidations, LEnfantAvant + 1);
  EXPECT_EQ(LPetitEnfant->Invalidations, LPetitEnfantAvant + 1);
  FGrille->SetInvalidationBloquee(true);
  FGrille->Invalidate();
  // Resizing also invalidates, and the block must hold back that path as well as the direct call.
  FGrille->ChangerTaille(3, 3, false);
  EXPECT_EQ(LEnfant->Invalidations, LEnfantAvant + 1);
  EXPECT_EQ(LPetitEnfant->Invalidations, LPetitEnfantAvant + 1);
  FGrille->SetInvalidationBloquee(false);
  // Just one more than before the block: the invalidations held back are not replayed when it is
  // lifted.
  FGrille->MasquerCadreEditionEtInvalider();
  EXPECT_EQ(LEnfant->Invalidations, LEnfantAvant + 2);
  EXPECT_EQ(LPetitEnfant->Invalidations, LPetitEnfantAvant + 2);
}

TEST_F(Grille, LaGrilleEstEditableAvecCreationOuModification)
{
  struct TCas
  {
    TKltOptions Options;
    bool Editable;
  };
  // Creation or modification is enough on its own; multiple selection, deletion and drag and drop
  // do not make the grid editable, even two together.
  const TCas LCas[] = {
    {{AvecMultiSelec}, false},   {{AvecCreation}, true},
    {{AvecModification}, true},  {{AvecSuppression, AvecDragDrop}, false},
    {TKltOptions::Tout(), true}, {{}, false},
  };
  for (const TCas& c : LCas) {
    FGrille->SetKltOptions(c.Options);
    // The first byte of the option set is printed to tell which case failed.
    EXPECT_EQ(FGrille->EstEditable(), c.Editable) << int(c.Options.Octets()[0]);
  }
}

TEST_F(Grille, LaTableLieeConnaitLaGrilleCommeGestionnaireDeSelection)
{
  auto* LTable = Creer<TInterfaceurListeEssai>();
  IPtr<IInterfaceurListe> LInterfaceur(LTable);
  // Read with the test's own pointer already counted, so the difference below is the grid's share
  // alone.
  const int32_t LReferences = LTable->CompteurReferences();
  FGrille->SetInterfaceurListe(LInterfaceur);
  EXPECT_EQ(FGrille->GetInterfaceurListe(), LInterfaceur);
  EXPECT_EQ(LTable->CompteurReferences(), LReferences + 1);
  EXPECT_TRUE(LTable->SurModification);
  EXPECT_TRUE(LTable->SurDestruction);
  ASSERT_TRUE(LTable->SelectionManager);
  // The callbacks are set before the selection manager, and unbinding goes the other way round.
  EXPECT_EQ(LTable->Journal, (std::vector<std::string>{"SetSurModification", "SetSurDestruction", "SetSelectionManager"}));

  // The table reads and extends the row selection through it.
  LTable->SelectionManager->AjouterSelectionLignes(TTableauCardinaux{7, 2, 7, 4});
  EXPECT_EQ(FGrille->SelectionLignesEnTableau(), (TTableauCardinaux{2, 4, 7}));
  EXPECT_EQ(LTable->SelectionManager->SelectionLignesEnTableau(), (TTableauCardinaux{2, 4, 7}));
  // A change of the table reaches the grid's handler.
  const uint32_t LNumeros[] = {3};
  LTable->SurModification(LNumeros, 0, cmlModification);
}

TEST_F(Grille, RelierPuisDelierEffaceChaqueLienDeLAncienneTable)
{
  auto* LPremiere = Creer<TInterfaceurListeEssai>();
  auto* LSeconde = Creer<TInterfaceurListeEssai>();
  // These pointers keep both tables alive, so the first can still be inspected after the grid has
  // let it go.
  IPtr<IInterfaceurListe> LI1(LPremiere), LI2(LSeconde);
  FGrille->SetInterfaceurListe(LI1);
  LPremiere->Journal.clear();
  const int32_t LReferences = LPremiere->CompteurReferences();

  FGrille->SetInterfaceurListe(LI2);
  // The managers go first and the callbacks last. The draw control manager is cleared as well,
  // although binding did not set it.
  EXPECT_EQ(LPremiere->Journal,
            (std::vector<std::string>{"SetSelectionManager(nil)", "SetDrawControlManager(nil)", "SetSurModification(nil)",
                                      "SetSurDestruction(nil)"}));
  EXPECT_FALSE(LPremiere->SurModification);
  EXPECT_FALSE(LPremiere->SurDestruction);
  EXPECT_FALSE(LPremiere->SelectionManager);
  // The grid gives back the one reference it took; keeping it would stop the old table from ever
  // being freed.
  EXPECT_EQ(LPremiere->CompteurReferences(), LReferences - 1);
  EXPECT_EQ(FGrille->GetInterfaceurListe(), LI2);
  ASSERT_TRUE(LSeconde->SelectionManager);

  // Binding the same table again keeps it bound.
  FGrille->SetInterfaceurListe(LI2);
  EXPECT_EQ(FGrille->GetInterfaceurListe(), LI2);
  EXPECT_TRUE(LSeconde->SurDestruction);

  LSeconde->Journal.clear();
  FGrille->SetInterfaceurListe(nullptr);
  // Unbinding with null clears the same four links as changing tables.
  EXPECT_EQ(LSeconde->Journal.size(), 4u);
  EXPECT_EQ(FGrille->GetInterfaceurListe(), nullptr);
  // Unbinding again, or a grid never bound, does nothing.
  LSeconde->Journal.clear();
  FGrille->SetInterfaceurListe(nullptr);
  EXPECT_TRUE(LSeconde->Journal.empty());
}

TEST_F(Grille, LaDestructionDeLaTableDelieUneSeuleFois)
{
  auto* LTable = Creer<TInterfaceurListeEssai>();
  IPtr<IInterfaceurListe> LInterfaceur(LTable);
  FGrille->SetInterfaceurListe(LInterfaceur);
  LTable->Journal.clear();
  // The table's handler, as the table calls it when it goes.
  TSurDestructionListe LGestionnaire = LTable->SurDestruction;
  LTable->JouerDestruction();
  EXPECT_EQ(FGrille->GetInterfaceurListe(), nullptr);
  EXPECT_EQ(LTable->Journal,
            (std::vector<std::string>{"SetSelectionManager(nil)", "SetDrawControlManager(nil)", "SetSurModification(nil)",
                                      "SetSurDestruction(nil)"}));
  LTable->Journal.clear();
  // A late second notice for a table that the grid no longer holds must change nothing; the
  // journal cleared just before would show any repeated unbinding.
  LGestionnaire(LTable);
  FGrille->SetInterfaceurListe(nullptr);
  EXPECT_TRUE(LTable->Journal.empty());
}

TEST(GrilleDestruction, LaGrilleDelieSaTableEtLibereSesColonnesEtSesControles)
{
  auto* LTable = Creer<TInterfaceurListeEssai>();
  IPtr<IInterfaceurListe> LInterfaceur(LTable);
  int LColonnesDetruites = 0, LColonnesLiberees = 0, LControlesDetruits = 0;
  {
    // The inner block ends the life of the grid before the checks, while the table and the
    // counters outlive it.
    auto G = CreerPossede<TGrilleEssai>();
    G->SetInterfaceurListe(LInterfaceur);
    for (const char* LNom : {"A", "B", "C"})
      G->AjouterColonneEssai(Creer<TColonneEssai>(LNom, &LColonnesDetruites, &LColonnesLiberees));
    // One control in each of the three lists, so a list forgotten by the destructor would leave
    // the count below 3.
    for (int32_t LListe : {0, 1, 2})
      G->AjouterControleEssai(LListe, Creer<TDrawControlEssai>("c", &LControlesDetruits));
    // Drops the entries made by binding, so that the four counted at the end come from the
    // destruction alone.
    LTable->Journal.clear();
  }
  EXPECT_EQ(LColonnesDetruites, 3);
  EXPECT_EQ(LColonnesLiberees, 3);
  EXPECT_EQ(LControlesDetruits, 3);
  EXPECT_FALSE(LTable->SelectionManager);
  EXPECT_FALSE(LTable->SurDestruction);
  EXPECT_EQ(LTable->Journal.size(), 4u);
}

TEST_F(Grille, LesControlesSeRetirentUnParUnOuParClasse)
{
  int LDetruits = 0;
  auto* A = Creer<TDrawControlEssai>("a", &LDetruits);
  auto* B = Creer<TDrawControlEssaiDerive>("b", &LDetruits);
  auto* C = Creer<TDrawControlEssai>("c", &LDetruits);
  auto* D = Creer<TDrawControlEssaiDerive>("d", &LDetruits);
  FGrille->AjouterControleEssai(0, A);
  FGrille->AjouterControleEssai(0, B);
  FGrille->AjouterControleEssai(2, C);
  FGrille->AjouterControleEssai(1, D);

  // C is found in list 2 without the caller naming the list; it gives 0 and is freed.
  EXPECT_EQ(FGrille->RetirerDrawControl(C), 0);
  EXPECT_EQ(LDetruits, 1);
  int LAutres = 0;
  auto* LEtranger = Creer<TDrawControlEssai>("x", &LAutres);
  // A control the grid does not hold gives -1 and is not freed, so the test has to free it itself.
  EXPECT_EQ(FGrille->RetirerDrawControl(LEtranger), -1);
  EXPECT_EQ(LAutres, 0);
  LEtranger->Free();

  // Takes B from list 0 and D from list 1, which brings the count from 1 to 3. A is in the same
  // list as B but of another class, and stays.
  FGrille->RetirerDrawControlsDeClasse(&TDrawControlEssaiDerive::ClasseStatique());
  EXPECT_EQ(LDetruits, 3);
  EXPECT_EQ(FGrille->DrawControls(0), (std::vector<TDrawControl*>{A}));
  EXPECT_TRUE(FGrille->DrawControls(1).empty());
  FGrille->RetirerDrawControls();
  EXPECT_EQ(LDetruits, 4);
  EXPECT_TRUE(FGrille->DrawControls(0).empty());
}

// The kinds the cells hold: removing a class frees its kinds and theirs (the pictures and the
// buttons share theirs), and each control tells its destruction.
TEST_F(Grille, LesGenresDeControlesSeRetirentParLeurClasse)
{
  // Records the address of each control that announces its destruction. The pointers are compared
  // afterwards but must not be followed, as the objects are gone.
  struct TTemoin
  {
    void Detruit(TObject* AControle) { Detruits.push_back(AControle); }
    std::vector<TObject*> Detruits;
  } LTemoin;
  // Attaches the witness and returns the control, so that creating and watching fit in one
  // expression.
  auto Suivre = [&](TDrawControl* AControle) {
    AControle->SetNotificationDestruction(TNotificationDestructionCmd(&LTemoin, &TTemoin::Detruit));
    return AControle;
  };
  TDrawControl* LBouton = Suivre(Creer<TDrawButton>(FGrille.get(), nullptr, nullptr, false, crHandPoint));
  TDrawControl* LImage = Suivre(Creer<TDrawImage>(FGrille.get(), nullptr, nullptr, false, crHandPoint));
  TDrawControl* LCase = Suivre(Creer<TDrawCheckbox>(FGrille.get(), nullptr, nullptr, false, crHandPoint));
  TDrawControl* LGroupe = Suivre(Creer<TDrawGroupButtons>(FGrille.get(), nullptr, nullptr, false, crHandPoint));
  FGrille->AjouterControleEssai(0, LBouton);
  FGrille->AjouterControleEssai(0, LCase);
  FGrille->AjouterControleEssai(1, LImage);
  FGrille->AjouterControleEssai(2, LGroupe);

  FGrille->RetirerDrawControlsDeClasse(&TDrawPictoClass::ClasseStatique());
  // The lists are walked in order, so the button of list 0 goes before the picture of list 1;
  // neither is of the class asked for, both derive from it.
  EXPECT_EQ(LTemoin.Detruits, (std::vector<TObject*>{LBouton, LImage}));
  EXPECT_EQ(FGrille->DrawControls(0), (std::vector<TDrawControl*>{LCase}));
  EXPECT_TRUE(FGrille->DrawControls(1).empty());
  FGrille->RetirerDrawControlsDeClasse(&TDrawCBRB::ClasseStatique());
  EXPECT_EQ(LTemoin.Detruits.size(), 3u);
  // The group of buttons belongs to neither class removed so far, so it was still there to be
  // taken out singly.
  EXPECT_EQ(FGrille->RetirerDrawControl(LGroupe), 0);
  EXPECT_EQ(LTemoin.Detruits.back(), LGroupe);
}

TEST_F(Grille, LeCadreDEditionSeMontreEtSeCache)
{
  // A position other than the origin keeps the grid's client coordinates apart from those of its
  // parent.
  FGrille->SetBounds(10, 20, 300, 200);
  FGrille->AfficherCadreEditionRect(TListCoord::Create(2, 3), Rect(40, 22, 104, 44));
  EXPECT_TRUE(FGrille->GetEditionEnCours());
  EXPECT_EQ(FGrille->GetCelluleEditee(), TListCoord::Create(2, 3));
  EXPECT_EQ(FGrille->GetRectEdition(), Rect(40, 22, 104, 44));
  const TPoint LEcran = FGrille->ClientToScreen(TPoint{40, 22});
  // The screen rectangle keeps the size of the client one, 104 - 40 = 64 by 44 - 22 = 22, and only
  // its corner is converted.
  EXPECT_EQ(FGrille->GetRectEditionEcran(), Bounds(LEcran.X, LEcran.Y, 64, 22));
  FGrille->MasquerCadreEdition();
  EXPECT_FALSE(FGrille->GetEditionEnCours());
  // Hiding resets the cell to (-1, -1) and empties both rectangles, so no stale position is left
  // for the next edit.
  EXPECT_EQ(FGrille->GetCelluleEditee(), TListCoord::Create(-1, -1));
  EXPECT_TRUE(FGrille->GetRectEdition().IsEmpty());
  EXPECT_TRUE(FGrille->GetRectEditionEcran().IsEmpty());
  FGrille->OublierPointAppui();
  EXPECT_FALSE(FGrille->PointAppuiConnu());
}
}  // namespace
