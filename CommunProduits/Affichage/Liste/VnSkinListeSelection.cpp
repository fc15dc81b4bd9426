// The grid's selections: the set of selected data rows (row mode), the list of selected cells and
// the whole-column flags (cell mode), and the memory by article numbers that keeps a selection
// on its records while the displayed rows change. Row and cell selections never both hold
// something after one of these operations.

#include <algorithm>
#include <limits>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/XiIndex.h"

// ---- Row selection -------------------------------------------------------------------------------

void TVarneListe::ReinitialiserSelection()
{
  // Passing an empty set through DefinirSelectionLignes also clears the column flags and the cell
  // list and notifies the panel, so the reset has no separate steps for them.
  DefinirSelectionLignes(TypeEnsemble<uint32_t>());
  // Row FFixedRows - 1 is the last fixed row, so no data row stays current: with 2 fixed rows the
  // current row becomes 1, while the data begin at 2.
  DefinirCourante(FCurrent.X, FFixedRows - 1);
}

void TVarneListe::SelectionnerTout()
{
  if (FKltOptions.Contient(SansSelection) || !FKltOptions.Contient(AvecMultiSelec))
    return;
  FSelection.Vider();
  FSelectionGrille.Cellules().clear();
  if (FOptions.Contient(goCellSelect)) {
    for (int32_t r = FFixedRows; r < FRowCount; ++r)
      for (int32_t c = 0; c < FColCount; ++c) {
        // Without a panel the kind stays ctkCell and the cell is taken. A cell whose kind is
        // neither ctkCol nor ctkCell after the panel's answer is left out.
        TypeCellSelectKind LGenre = ctkCell;
        if (FPanneauGrille)
          FPanneauGrille->DoSelectKind(c, r, LGenre);
        if (LGenre == ctkCol || LGenre == ctkCell)
          FSelectionGrille.Cellules().push_back(TListCoord::Create(c, r));
      }
  } else {
    // FSelection numbers data rows from 1, not grid rows: with FFixedRows at 2, grid row 2 is
    // stored as 1 and grid row 5 as 4.
    for (int32_t r = FFixedRows; r < FRowCount; ++r)
      if (EstSelectionnableRequete(TListCoord::Create(FFixedCols, r), true))
        (void)FSelection.Inclure(static_cast<uint32_t>(r - FFixedRows + 1));
  }
  // FSelection was filled directly, without DefinirSelectionLignes, so the article memory has to
  // be renewed here or it would still describe the earlier rows.
  if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->MemoriserSelection(SelectionLignesEnTableau());
  NotifierSelectionPanneau();
}

void TVarneListe::DefinirLignesSelectionnees(std::span<const int32_t> AValeurs, int32_t ADernier)
{
  const bool LReferences = FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes();
  FSelection.Vider();
  if (LReferences)
    FInterfaceurListe->MemoriserSelection(TTableauCardinaux());
  // ADernier is an inclusive index, cut to the span: 3 values with ADernier at 10 give LFin = 2,
  // and an empty span gives -1, so the loop does not run. Zero and negative values are skipped
  // before the cast to unsigned, which would turn -1 into a huge row number.
  const int32_t LFin = std::min(ADernier, static_cast<int32_t>(AValeurs.size()) - 1);
  for (int32_t i = 0; i <= LFin; ++i)
    if (AValeurs[static_cast<size_t>(i)] > 0)
      (void)SelectionnerLigne(static_cast<uint32_t>(AValeurs[static_cast<size_t>(i)]));
  if (LReferences)
    FInterfaceurListe->MemoriserSelection(SelectionLignesEnTableau());
  Invalidate();
}

void TVarneListe::DefinirSelectionLignes(const TypeEnsemble<uint32_t>& AEnsemble)
{
  TypeEnsemble<uint32_t> LNouvelle = AEnsemble;
  // The walk goes backwards because an exclusion shifts the elements after it: in {1, 5, 9},
  // removing index 1 brings 9 to that index, and 9 has been checked already.
  for (int32_t i = LNouvelle.Count() - 1; i >= 0; --i) {
    // The sum is made in 64 bits: a row number near the top of uint32_t then fails the comparison
    // with FRowCount instead of wrapping to a small or negative row.
    const int64_t LRow = static_cast<int64_t>(LNouvelle[i]) + FFixedRows - 1;
    // Hidden rows are never selected; a row outside the grid cannot be shown either.
    if (LNouvelle[i] == 0 || LRow >= FRowCount || GetRowHeights(static_cast<int32_t>(LRow)) == 0)
      (void)LNouvelle.Exclure(LNouvelle[i]);
  }
  // The memory is rewritten only for a set that differs. The clearing of columns and cells and the
  // notification below run even when the rows are unchanged, since a cell selection may have to
  // give way.
  if (!(LNouvelle == FSelection)) {
    FSelection = LNouvelle;
    if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
      FInterfaceurListe->MemoriserSelection(SelectionLignesEnTableau());
  }
  ViderSelectionColonnes();
  FSelectionGrille.Cellules().clear();
  NotifierSelectionPanneau();
}

void TVarneListe::SelectionnerLigneSeule(const TListCoord& ACellule)
{
  // A fixed or refused row returns before anything changes, so the earlier selection and the
  // current cell both stay.
  if (ACellule.Y < FFixedRows || !EstSelectionnableRequete(ACellule, false))
    return;
  DefinirSelectionLignes(TypeEnsemble<uint32_t>{static_cast<uint32_t>(ACellule.Y - FFixedRows + 1)});
  DefinirCourante(ACellule.X, ACellule.Y);
}

void TVarneListe::EtendreSelectionLignes(const TListCoord& ACellule)
{
  if (FSelection.Count() == 0)
    return;
  // PlageLignes works with data rows while the selectable test wants a grid cell, hence the
  // conversion each way: with 2 fixed rows, grid row 7 goes in as 6 and the lambda turns 6 back
  // into 7.
  const TypeEnsemble<uint32_t> LNouvelle =
    FSelectionGrille.PlageLignes(FSelection, static_cast<int64_t>(ACellule.Y) - FFixedRows + 1, FRowCount, [&](uint32_t ALigne) {
      return EstSelectionnableRequete(TListCoord::Create(ACellule.X, static_cast<int32_t>(ALigne) + FFixedRows - 1), false);
    });
  // A range that gives the same set ends here, so moving the mouse within one row neither notifies
  // the panel nor asks it about the block again.
  if (LNouvelle == FSelection)
    return;
  DefinirSelectionLignes(LNouvelle);
  if (FPanneauGrille)
    FPanneauGrille->DoRequeteSelectionBloc();
}

// ---- Keeping the selection on its records --------------------------------------------------------

void TVarneListe::CapturerSelection(TTableauCardinaux& AArticles, bool& ALignesGardees, TTableauCardinaux& ALignes)
{
  // The memory is refreshed before it is read, so the articles and the row numbers returned in
  // ALignes describe the same selection.
  MemoriserSelection();
  const std::vector<uint32_t> LArticles = FSelectionGrille.ArticlesMemorises();
  AArticles = TTableauCardinaux(std::span<const uint32_t>(LArticles));
  ALignesGardees = false;
  ALignes = SelectionLignesEnTableau();
}

// ---- Showing the selection and changing the row count ----------------------------------------------

void TVarneListe::AfficherSelection()
{
  if (FSelection.Count() == 0)
    return;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const int32_t LDerniere = LAxes.GetIndexRow(plTopFixedCenter, vComplete);
  // One selected row between the top row and LDerniere is enough to leave the view where it is.
  for (uint32_t n : FSelection) {
    const int64_t LRow = static_cast<int64_t>(n) + FFixedRows - 1;
    if (LRow >= TopRow() && LRow <= LDerniere)
      return;
  }
  // The set is in ascending order, so index 0 is the topmost selected row. Using the present left
  // column as the target keeps the horizontal position.
  AfficherCellule(TListCoord::Create(LeftCol(), static_cast<int32_t>(FSelection[0]) + FFixedRows - 1));
}

void TVarneListe::AfficherCelluleSelectionnee()
{
  if (FSelectionGrille.Cellules().empty())
    return;
  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  const int32_t LDerniereLigne = LAxes.GetIndexRow(plTopFixedCenter, vComplete);
  const int32_t LDerniereColonne = LAxes.GetIndexCol(pcLeftCenter, vComplete);
  for (const TListCoord& LCellule : FSelectionGrille.Cellules())
    if (LCellule.Y >= TopRow() && LCellule.Y <= LDerniereLigne && LCellule.X >= LeftCol() && LCellule.X <= LDerniereColonne)
      return;
  // front() is the first cell of the list, not always the topmost: Ctrl presses append cells in
  // the order they are taken.
  AfficherCellule(FSelectionGrille.Cellules().front());
}

void TVarneListe::DefinirNombreLignesEtLigneCourante(int32_t ANombre, int32_t AMode, int32_t ALigneHaut)
{
  // ANombre counts data rows, so 100 rows under 2 fixed ones make a grid of 102. The resize
  // precedes the scroll, whose target row is counted in the new grid.
  ChangerTaille(FColCount, ANombre + FFixedRows, true);
  if (ALigneHaut > 0)
    DeplacerTopLeft(LeftCol(), ALigneHaut + FFixedRows - 1);
  const TComponentState LEtat = GetComponentState();
  // A component being loaded or designed shows the selection only when its window already exists.
  if (AMode == 2 && ((!LEtat.Contient(csLoading) && !LEtat.Contient(csDesigning)) || HandleAllocated()))
    AfficherSelection();
}

void TVarneListe::DefinirNombreLignes(int32_t ANombre, bool AAfficherSelection)
{
  ChangerTaille(FColCount, ANombre + FFixedRows, AAfficherSelection);
  if (AAfficherSelection)
    AfficherSelection();
}

// ---- Cell and column selection -----------------------------------------------------------------

void TVarneListe::SelectionnerCelluleSeule(const TListCoord& ACellule)
{
  // These two calls precede the checks, so they take effect even when the cell is refused below.
  ViderSelection();
  ViderSelectionColonnes();
  const int32_t LPremiereColonne = FKltOptions.Contient(AvecSelectionFixedCol) ? 0 : FFixedCols;
  // A merged block is stored under its start cell. The checks, the comparison and the current cell
  // use C too, so a press anywhere in the block gives one and the same entry.
  const TListCoord C = DebutFusion(ACellule);
  if (C.X < LPremiereColonne || C.Y < FFixedRows || !EstSelectionnableRequete(C, true))
    return;
  if (FSelectionGrille.Cellules().size() != 1 || !(FSelectionGrille.Cellules().front() == C)) {
    FSelectionGrille.Cellules().clear();
    FSelectionGrille.Cellules().push_back(C);
  }
  DefinirCourante(C.X, C.Y);
  NotifierSelectionPanneau();
}

void TVarneListe::SelectionnerPlageCellules(const TListCoord& AAncre, const TListCoord& ACible)
{
  // A coordinate of -1 stands for no cell, and a range needs both of its ends.
  if (AAncre.X == -1 || AAncre.Y == -1 || ACible.X == -1 || ACible.Y == -1)
    return;
  ViderSelection();
  ViderSelectionColonnes();
  TGridCellsSelection LNouvelle = TGrilleSelection::PlageCellules(
    AAncre, ACible, [this](const TListCoord& ACellule) { return DebutFusion(ACellule); },
    [this](const TListCoord& ACellule) { return EstSelectionnableRequete(ACellule, true); });
  // During a drag the same range comes back often; stopping here spares the panel a repeated
  // notification and block request.
  if (LNouvelle == FSelectionGrille.Cellules())
    return;
  FSelectionGrille.Cellules() = std::move(LNouvelle);
  NotifierSelectionPanneau();
  if (FPanneauGrille)
    FPanneauGrille->DoRequeteSelectionBloc();
}

// ---- Statistics over the selection ---------------------------------------------------------------

int32_t TVarneListe::THoteStatistiques::PositionColonne(const TAbstractInfoColonneBase* AColonne)
{
  for (int32_t i = 0; i < G.FColonnesVisibles.Count(); ++i)
    if (G.ColonneAffichee(i) == AColonne)
      return i;
  return -1;
}

const std::vector<TypeInfosCell>& TVarneListe::THoteStatistiques::CollecterColonne(int32_t ACol)
{
  // The result is a reference to the grid's own FCellulesColonne, so a caller that needs these
  // cells after the next collection must copy them.
  G.CollecterInfosCellsColonne(ACol, iceStat);
  return G.FCellulesColonne;
}

int32_t TVarneListe::THoteStatistiques::LignesFixes() { return G.FFixedRows; }

int32_t TVarneListe::THoteStatistiques::NombreColonnes() { return G.FColCount; }

std::vector<int32_t> TVarneListe::THoteStatistiques::LignesSelectionnees()
{
  // The selection holds data rows in ascending order.
  std::vector<int32_t> LLignes;
  for (int32_t i = 0; i < G.FSelection.Count(); ++i)
    LLignes.push_back(static_cast<int32_t>(G.FSelection[i]) + G.FFixedRows - 1);
  return LLignes;
}

std::vector<TListCoord> TVarneListe::THoteStatistiques::CellulesSelectionnees()
{
  // In reading order, whatever order they were taken in.
  TGridCellsSelection LCellules = G.FSelectionGrille.Cellules();
  // The sort works on a copy: the grid's list must keep its order, because its front() is the
  // anchor from which a range is extended.
  std::sort(LCellules.begin(), LCellules.end(), TSelectCellByRowComparer());
  return LCellules;
}

std::vector<TypeInfosCell> TVarneListe::THoteStatistiques::InfosCellules(std::span<const TListCoord> ACellules)
{
  std::vector<TypeInfosCell> LRes;
  LRes.reserve(ACellules.size());
  TListKltDrawInfo LAxes;
  // The axes are computed once and shared by the whole batch, and the results follow the order of
  // ACellules.
  G.CalculerAxes(LAxes);
  for (const TListCoord& C : ACellules) {
    TypeInfosCell LInfo;
    G.InfosCellulePourExport(LInfo, LAxes, C, iceStat);
    LRes.push_back(std::move(LInfo));
  }
  return LRes;
}

bool TVarneListe::THoteStatistiques::ModeTableur() { return G.FPanneauGrille && G.FPanneauGrille->ModeTableur(); }

void TVarneListe::THoteStatistiques::TransmettreCellules(std::vector<TypeInfosCell>&& ACellules)
{
  // Precondition: the grid has a panel, which a true answer from ModeTableur() implies.
  G.FPanneauGrille->TransmettreStatistiquesSelection(std::move(ACellules));
}
