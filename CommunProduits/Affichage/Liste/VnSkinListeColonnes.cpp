// The grid's column operations, its dimension properties, the effective row heights and the
// update block that batches width, height and column changes.

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Liste/Grille/DimensionsVarne.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// ---- Dimension properties ----------------------------------------------------------------------

void TVarneListe::LargeursChangees()
{
  // Inside an update block the work is only noted. A hundred width changes set the same bit and
  // cost one synchronisation in FinMiseAJourGrille.
  if (FInvalidationBloquee) {
    FMisesAJourEnAttente |= MajLargeursColonnes;
    return;
  }
  SynchroniserLargeurs();
  Invalidate();
}

void TVarneListe::HauteursChangees()
{
  if (FInvalidationBloquee) {
    FMisesAJourEnAttente |= MajHauteursLignes;
    return;
  }
  RowHeightsChanged();
  Invalidate();
}

void TVarneListe::SetColCount(int32_t AValeur)
{
  if (AValeur == FColCount)
    return;
  // Zero columns is a valid state and takes the fixed columns with it; a negative count becomes 1.
  // Otherwise one column stays free: 3 fixed columns with a count of 3 become 2.
  if (AValeur != 0) {
    AValeur = std::max(1, AValeur);
    if (FFixedCols >= AValeur)
      FFixedCols = AValeur - 1;
  } else
    FFixedCols = 0;
  ChangerTaille(AValeur, FRowCount, true);
}

void TVarneListe::SetRowCount(int32_t AValeur)
{
  if (AValeur == FRowCount)
    return;
  AValeur = std::max(1, AValeur);
  // Unlike columns, all the rows may be fixed. That is the grid without data, which KeyDown and
  // KeyPress test with FFixedRows >= FRowCount.
  if (FFixedRows > AValeur)
    FFixedRows = AValeur;
  ChangerTaille(FColCount, AValeur, true);
}

void TVarneListe::SetFixedCols(int32_t AValeur)
{
  if (AValeur == FFixedCols)
    return;
  if (FColCount < AValeur)
    SetColCount(AValeur);
  // Written after SetColCount, which may lower it. Set to 4 beforehand, it would be cut to 3 by
  // SetColCount(4).
  FFixedCols = AValeur;
  InitialiserTopLeft();
  Invalidate();
}

void TVarneListe::SetFixedRows(int32_t AValeur)
{
  if (AValeur == FFixedRows)
    return;
  // The rows are added first, so that the fixed rows do not outnumber the rows.
  if (FRowCount < AValeur)
    SetRowCount(AValeur);
  FFixedRows = AValeur;
  InitialiserTopLeft();
  Invalidate();
}

void TVarneListe::SetColWidths(int32_t AIndex, int32_t AValeur)
{
  LargeurBrute(AIndex, AValeur);
  LargeursChangees();
}

void TVarneListe::SetRowHeights(int32_t AIndex, int32_t AValeur)
{
  // An empty array means that every row has the default height; the first individual height
  // creates the entries.
  if (FRowHeights.empty())
    AjusterDimensions(FRowHeights, FRowCount, FDefaultRowHeight);
  if (AIndex < 0 || AIndex >= FRowCount)
    throw EInvalidListOperation(VnSkinListe_RS_IndiceGrilleHorsLimites, {});
  // Rows start at slot 1 of the array: row 0 is in slot 1 and the last row in slot FRowCount.
  FRowHeights[static_cast<size_t>(AIndex) + 1] = AValeur;
  HauteursChangees();
}

void TVarneListe::SetDefaultColWidth(int32_t AValeur)
{
  // The individual widths are dropped, so that all columns return to the default. The swap also
  // gives the memory back, which clear() need not do.
  TTableauDimensions().swap(FColWidths);
  // The minimum wins: a default of 20 with a minimum of 30 is kept as 30.
  FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
  LargeursChangees();
}

void TVarneListe::SetDefaultRowHeight(int32_t AValeur)
{
  TTableauDimensions().swap(FRowHeights);
  FDefaultRowHeight = AValeur;
  HauteursChangees();
}

void TVarneListe::SetDefaultMinColWidth(int32_t AValeur)
{
  if (AValeur == FDefaultMinColWidth)
    return;
  // The array starts from a default that honours the former minimum.
  FDefaultColWidth = std::max(FDefaultColWidth, FDefaultMinColWidth);
  if (FColWidths.empty())
    AjusterDimensions(FColWidths, FColCount, FDefaultColWidth);
  FDefaultMinColWidth = AValeur;
  // Raising the minimum from 10 to 40 widens a column of 25 to 40. Lowering it again does not
  // bring the 25 back.
  for (size_t i = 1; i < FColWidths.size(); ++i)
    FColWidths[i] = std::max(FColWidths[i], AValeur);
  SynchroniserLargeurs();
  Invalidate();
}

void TVarneListe::SetListLineWidth(int32_t AValeur)
{
  if (AValeur == FListLineWidth)
    return;
  FListLineWidth = AValeur;
  Invalidate();
}

void TVarneListe::SetOptions(TListOptions AValeur)
{
  // The two selection modes keep apart: a row selection means nothing to cell selection.
  if (AValeur.Contient(goCellSelect) && !FOptions.Contient(goCellSelect))
    ViderSelection();
  else if (!AValeur.Contient(goCellSelect) && FOptions.Contient(goCellSelect))
    FSelectionGrille.Cellules().clear();
  FOptions = AValeur;
  Invalidate();
}

void TVarneListe::SetKltOptions(TKltOptions AValeur)
{
  // When both options come together, SansSelection wins and the multiple selection is removed
  // before the value is stored.
  if (AValeur.Contient(SansSelection))
    AValeur.Exclure(AvecMultiSelec);
  // The creation row is the last fixed row: there must be one.
  if (AValeur.Contient(AvecCreation) && !FKltOptions.Contient(AvecCreation) && FFixedRows == 0)
    SetFixedRows(1);
  FKltOptions = AValeur;
}

void TVarneListe::SetCouleurCreation(TColor AValeur)
{
  if (AValeur == FCouleurCreation)
    return;
  FCouleurCreation = AValeur;
  Invalidate();
}

// ---- Widths and heights as the grid reads them ------------------------------------------------------

// ---- The update block --------------------------------------------------------------------------

void TVarneListe::FinMiseAJourGrille()
{
  // The pending work is taken and cleared at once, so a failure below does not leave it to be run
  // again by the next block. Without an open block the call ends here.
  const uint8_t LEnAttente = std::exchange(FMisesAJourEnAttente, 0);
  if (!FInvalidationBloquee)
    return;
  // Unlocked before the steps below, otherwise their own changes would be deferred again instead
  // of applied.
  FInvalidationBloquee = false;
  try {
    if (LEnAttente & MajLargeursColonnes)
      SynchroniserLargeurs();
    if (LEnAttente & MajHauteursLignes)
      RowHeightsChanged();
    if (LEnAttente & MajColonnes) {
      // The lock is off, so AppliquerColonnes opens and closes a block of its own. That inner end
      // finds the width bit but not MajColonnes, so the nesting stops there.
      AppliquerColonnes();
      InitialiserTopLeft();
    }
  } catch (...) {
    // The steps already done may have changed the layout, so the grid is repainted on failure too.
    Invalidate();
    throw;
  }
  Invalidate();
}

void TVarneListe::RowHeightsChanged()
{
  if (FPanneauGrille)
    FPanneauGrille->HauteursLignesChangees();
}

// ---- Columns -----------------------------------------------------------------------------------

int32_t TVarneListe::AjouterColonne(TAbstractInfoColonne* AColonne)
{
  FColonnesOrdreCreation.Ajouter(AColonne);
  // Count() is read after the column was added: the first column gets 1. Its number is then read
  // for the creation sequence, so this call must come before that.
  RattacherColonne(AColonne, FColonnesOrdreCreation.Count());
  FColonnesOrdonnees.Ajouter(AColonne);
  FColonnesVisibles.Ajouter(AColonne);
  FSequenceCreation.push_back(AColonne->Numero);
  AppliquerColonnes();
  return FColonnesOrdreCreation.Count();
}

void TVarneListe::SupprimerColonnes()
{
  // The displayed and ordered lists point to the same columns, so they are emptied before the
  // resources are released; the creation list goes last because the loop walks it.
  FColonnesVisibles.Vider();
  FColonnesOrdonnees.Vider();
  for (TAbstractInfoColonne* LColonne : FColonnesOrdreCreation)
    if (LColonne)
      LColonne->LibererRessources();
  FColonnesOrdreCreation.Vider();
  // The numbers of the creation sequence named the columns just freed; columns added next
  // are numbered from 1 again.
  FSequenceCreation.clear();
  FColCount = 0;
  InitialiserTopLeft();
  ViderGroupesColonnes(false);
}

void TVarneListe::SetColonneVisible(int32_t ANumero, bool AVisible)
{
  if (TAbstractInfoColonne* LColonne = InfoColonne(ANumero)) {
    const bool LAffichee = FColonnesVisibles.IndexOf(LColonne) >= 0;
    if (LAffichee != AVisible) {
      if (AVisible) {
        // A column that is not Autorisee stays hidden, and one that is ToujoursVisible stays
        // shown: the request is then ignored without an error.
        if (LColonne->Autorisee) {
          FColonnesVisibles.Ajouter(LColonne);
          TrierColonnesVisibles();
          AppliquerColonnes();
        }
      } else if (!LColonne->ToujoursVisible) {
        (void)FColonnesVisibles.Extraire(LColonne);
        AppliquerColonnes();
      }
    }
  }
  // A sort cursor may have sat on the column, hidden or not.
  if (!AVisible && FPanneauGrille)
    FPanneauGrille->ReappliquerCurseursTri();
}

void TVarneListe::SetColonneVisibleParNom(const std::string& ANom, bool AVisible)
{
  const TAbstractInfoColonne* LColonne = FColonnesOrdreCreation.ColonneParNom(ANom);
  // An unknown name goes on as -1. Hiding it still reaches the last step of SetColonneVisible,
  // which reapplies the sort cursors.
  SetColonneVisible(LColonne ? LColonne->Numero : -1, AVisible);
}

void TVarneListe::DeplacerColonne(int32_t ANumero, int32_t APosition)
{
  TAbstractInfoColonne* LColonne = InfoColonne(ANumero);
  if (APosition <= 0 || !LColonne)
    return;
  // Positions count from 1 and go no further than the end: among 5 columns, position 9 gives index
  // 4.
  const int32_t LCible = std::min(APosition - 1, FColonnesOrdonnees.Count() - 1);
  const int32_t LActuelle = FColonnesOrdonnees.IndexOf(LColonne);
  if (LActuelle < 0 || LActuelle == LCible)
    return;
  (void)FColonnesOrdonnees.Extraire(LColonne);
  // The index is the final place, once the column is out of the list. Moving A to position 3 in A
  // B C D leaves B C D, and inserting at index 2 gives B C A D.
  FColonnesOrdonnees.Inserer(LCible, LColonne);
  TrierColonnesVisibles();
  AppliquerColonnes();
}

void TVarneListe::DeplacerColonneParNom(const std::string& ANom, int32_t APosition)
{
  const int32_t LNumero = NumeroColonne(ANom);
  if (LNumero > 0)
    DeplacerColonne(LNumero, APosition);
}

void TVarneListe::SetLargeurColonne(int32_t ANumero, int32_t ALargeur)
{
  TAbstractInfoColonne* LColonne = InfoColonne(ANumero);
  if (!LColonne)
    return;
  // Kept in the column even while it is hidden: AppliquerColonnes reads it from there when the
  // column is shown.
  LColonne->Largeur = ALargeur;
  const int32_t c = FColonnesVisibles.IndexOf(LColonne);
  if (c >= 0 && c < FColCount)
    SetColWidths(c, ALargeur);
}

void TVarneListe::SetLargeurColonneParNom(const std::string& ANom, int32_t ALargeur)
{
  if (const TAbstractInfoColonne* LColonne = FColonnesOrdreCreation.ColonneParNom(ANom))
    SetLargeurColonne(LColonne->Numero, ALargeur);
}

void TVarneListe::LargeursParDefaut()
{
  // Whoever opened the block closes it. Inside a caller's block, both ends below are skipped and
  // the caller's end does the synchronisation.
  const bool LOuvert = !FInvalidationBloquee;
  DebutMiseAJourGrille();
  try {
    for (int32_t i = 0; i < std::min(FColCount, FColonnesVisibles.Count()); ++i)
      SetColWidths(i, FColonnesVisibles[i]->GetLargeurDefaultAuDPI());
  } catch (...) {
    if (LOuvert)
      FinMiseAJourGrille();
    throw;
  }
  if (LOuvert)
    FinMiseAJourGrille();
}

void TVarneListe::DefinirColonnes(std::span<const int32_t> ANumeros, std::span<const bool> AVisibles)
{
  // The two lists go in pairs; with different sizes nothing is changed.
  if (ANumeros.size() != AVisibles.size())
    return;
  FColonnesOrdonnees.Vider();
  FColonnesVisibles.Vider();
  // Unknown numbers are skipped. A column missing from the list leaves the order and the display,
  // but stays in FColonnesOrdreCreation.
  for (size_t i = 0; i < ANumeros.size(); ++i)
    if (TAbstractInfoColonne* LColonne = InfoColonne(ANumeros[i])) {
      FColonnesOrdonnees.Ajouter(LColonne);
      if (AVisibles[i])
        FColonnesVisibles.Ajouter(LColonne);
    }
  SetColCount(FColonnesVisibles.Count());
}

void TVarneListe::AppliquerColonnes()
{
  // The count comes first, because the loop gives widths by displayed index up to FColCount.
  SetColCount(FColonnesVisibles.Count());
  // Inside an outer block the MajColonnes bit makes FinMiseAJourGrille run this method again, once
  // the block is closed.
  const bool LOuvert = !FInvalidationBloquee;
  if (LOuvert)
    DebutMiseAJourGrille();
  else
    FMisesAJourEnAttente |= MajColonnes;
  for (int32_t i = 0; i < FColCount && i < FColonnesVisibles.Count(); ++i) {
    // One column that refuses its width leaves the others theirs.
    try {
      SetColWidths(i, FColonnesVisibles[i]->Largeur);
    } catch (const std::exception&) {}
  }
  if (LOuvert)
    FinMiseAJourGrille();
}

// ---- A saved column configuration --------------------------------------------------------------

void TVarneListe::AppliquerConfigurationColonnes(const TListePairesColonnes& APaires)
{
  // A copy, because the next step may turn pairs visible and the caller's list must not change.
  TListePairesColonnes LPaires = APaires;
  // The fixed columns are never hidden: the first pairs are shown until there are enough.
  if (FFixedCols > 0) {
    int32_t LVisibles =
      static_cast<int32_t>(std::count_if(LPaires.begin(), LPaires.end(), [](const TypePaireColonne& p) { return p.Visible; }));
    // With 2 fixed columns and pairs hidden, hidden, shown, the count starts at 1: the first pair
    // is turned on, the count reaches 2 and the second stays hidden.
    for (TypePaireColonne& LPaire : LPaires) {
      if (LVisibles >= FFixedCols)
        break;
      if (!LPaire.Visible) {
        LPaire.Visible = true;
        ++LVisibles;
      }
    }
  }
  if (FPanneauGrille)
    (void)FPanneauGrille->DebutMiseAJour();
  bool LVisibiliteChangee = false;
  try {
    IPtr<IPersistanceColonnes> LPersistance;
    if (FSourcePersistance)
      (void)Supports(FSourcePersistance, LPersistance);
    // Pairs are placed from left to right, so moving a later column to its position does not
    // disturb those already placed.
    for (size_t i = 0; i < LPaires.size(); ++i) {
      const TypePaireColonne& LPaire = LPaires[i];
      const int32_t LPosition = static_cast<int32_t>(i) + 1;
      // Compared before the visibility is applied just below; afterwards the difference would be
      // gone.
      if (const TAbstractInfoColonne* LColonne = FColonnesOrdreCreation.ColonneParNom(LPaire.Nom))
        LVisibiliteChangee = LVisibiliteChangee || EstColonneVisible(LColonne->Numero) != LPaire.Visible;
      SetColonneVisibleParNom(LPaire.Nom, LPaire.Visible);
      const int32_t LRang = RangColonne(LPaire.Nom);
      if (LRang > 0) {
        if (LRang != LPosition) {
          DeplacerColonne(NumeroColonne(LPaire.Nom), LPosition);
          // The panel gets indexes from 0: a column of rank 4 that belongs to the second pair is
          // announced as 3 to 1.
          if (FPanneauGrille)
            FPanneauGrille->ColonneDeplacee(LRang - 1, static_cast<int32_t>(i));
        }
        continue;
      }
      if (!FInstanciateurColonne)
        continue;
      TAbstractInfoColonne* LNouvelle = FInstanciateurColonne->CreerInfoColonne(LPaire.Nom, FSourcePersistance, this);
      if (!LNouvelle)
        continue;
      // A column that is not editable by itself stays so, whatever was saved. Otherwise the saved
      // value decides, and without one the column is editable.
      bool LEditable = false;
      if (LNouvelle->GetEditable()) {
        if (!LPersistance || !LPersistance->LireEditable(LPaire.Nom, LEditable))
          LEditable = true;
      }
      LNouvelle->SetEditable(LEditable);
      int32_t LLargeurMM = 0;
      if (LPersistance && LPersistance->LireLargeurMM(LPaire.Nom, LLargeurMM))
        LNouvelle->LargeurMM = LLargeurMM;
      // Number 0 marks a column not yet in the grid; one that already has a number must not be
      // added twice.
      if (LNouvelle->Numero == 0)
        (void)AjouterColonne(LNouvelle);
      // A new column is shown: the shown set changes unless the pair hides it again.
      LVisibiliteChangee = LVisibiliteChangee || LPaire.Visible;
      SetColonneVisible(LNouvelle->Numero, LPaire.Visible);
      DeplacerColonne(LNouvelle->Numero, LPosition);
    }
  } catch (...) {
    if (FPanneauGrille)
      FPanneauGrille->FinMiseAJour();
    throw;
  }
  if (FPanneauGrille)
    FPanneauGrille->FinMiseAJour();
  if (!LVisibiliteChangee || !FInterfaceurListe)
    return;
  // Raised after the panel's update has ended, with the final list: the names of the shown columns
  // in display order, such as "A;B;C".
  if (TSurChangementColonnes LEvenement = FInterfaceurListe->GetSurChangementColonnes()) {
    std::string LNoms;
    for (const TAbstractInfoColonne* LColonne : FColonnesVisibles)
      LNoms += (LNoms.empty() ? "" : ";") + LColonne->Nom;
    LEvenement(LNoms);
  }
}
