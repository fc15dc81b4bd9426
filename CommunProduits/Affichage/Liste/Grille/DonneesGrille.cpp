// The list grid's rows as data: articles, grouping records, the panel's permissions and the
// selections.

#include "CommunProduits/Affichage/Liste/Grille/DonneesGrille.h"

#include <algorithm>
#include <limits>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/XiIndex.h"

namespace
{
// Tells drawings that mark a group cell by cell (dcCellule, dcCustom) from those laid across the
// row. FCelluleCumul is worked out below for these two alone.
bool EstCumulParCellule(const TypeInfoCumul& ACumul) { return ACumul.DessinCumul == dcCellule || ACumul.DessinCumul == dcCustom; }
}  // namespace

// Cell X=5, Y=2 comes before X=0, Y=3, because the column counts just within the same row. Equal
// cells give 0, which operator() turns into false, as a strict order for sorting requires.
int32_t TDonneesGrille::TSelectCellByRowComparer::Compare(const TListCoord& ALeft, const TListCoord& ARight)
{
  if (ALeft.Y != ARight.Y)
    return ALeft.Y < ARight.Y ? -1 : 1;
  if (ALeft.X != ARight.X)
    return ALeft.X < ARight.X ? -1 : 1;
  return 0;
}

bool TDonneesGrille::ArticleDeLigne(int32_t ARow, uint32_t& AArticle, bool AExiger)
{
  // Zeroed before the tests, so a caller may ignore the result and compare the article with 0, as
  // InfosCumulLigne does.
  AArticle = 0;
  if (ARow < FFixedRows || !FInterfaceurListe)
    return false;
  TIndexComparaison_* LOrdre = FInterfaceurListe->GetClassementTri();
  if (!LOrdre)
    return false;
  // The display order follows the list's own (the tree display) only when the table says so.
  if (AExiger && !FInterfaceurListe->GetAffichageHierarchique())
    return false;
  // Ranks count from 1 and grid rows from 0: with FFixedRows at 2, row 2 asks for rank 1 and row 5
  // for rank 4. LigneDeArticle makes the opposite conversion.
  AArticle = LOrdre->NumeroAuRang(ARow - FFixedRows + 1);
  return AArticle > 0;
}

bool TDonneesGrille::ArticleAvecFils(uint32_t AArticle)
{
  // Without a tree display the question has no meaning and the answer is true; false therefore
  // means that the list was asked and found no children.
  if (FInterfaceurListe && FInterfaceurListe->GetAffichageHierarchique())
    return FInterfaceurListe->AFils(AArticle);
  return true;
}

bool TDonneesGrille::InfosCumulLigne(int32_t ARow, TypeInfoCumul& ACumul)
{
  ACumul = TypeInfoCumul{};
  uint32_t LArticle = 0;
  (void)ArticleDeLigne(ARow, LArticle, false);
  // The article goes in before the table is asked and again after it, since the table may fill the
  // whole record and replace the number.
  ACumul.NumeroArticle = LArticle;
  if (LArticle == 0)
    return false;
  const bool LReponse = FInterfaceurListe->GetInfoCumul(LArticle, ACumul);
  ACumul.NumeroArticle = LArticle;
  // The table answered for the row, as the paint marks it: a record it made afresh
  // (CreateLevel) comes back unmarked, and the mouse would then take the row for a plain one.
  ACumul.Initialized = ACumul.Initialized || LReponse;
  // The first column that answers completes the record and ends the search. LInfo is a scratch
  // record: the row query has no cell to describe and drops it.
  if (LReponse)
    for (TAbstractInfoColonne* LColonne : FColonnesVisibles) {
      TypeInfosCell LInfo;
      if (LColonne->CompleterInfosCumul(LArticle, ACumul, LInfo))
        break;
    }
  return LReponse;
}

// With AArticle at 0 the article is looked up from ARow; a caller that already knows it passes it,
// and the row is then not consulted. Both output records are reset first, so a false answer leaves
// nothing from an earlier cell in them.
bool TDonneesGrille::InfosCumulCellule(int32_t ACol, int32_t ARow, TypeInfoCumul& ACumul, TypeInfosCell& AInfo, uint32_t AArticle)
{
  ACumul = TypeInfoCumul{};
  AInfo.Reinitialiser();
  if (AArticle == 0)
    (void)ArticleDeLigne(ARow, AArticle, false);
  TAbstractInfoColonne* LColonne = ColonneAffichee(ACol);
  if (AArticle == 0 || !LColonne || !FInterfaceurListe)
    return false;
  ACumul.NumeroArticle = AArticle;
  if (!FInterfaceurListe->GetInfoCumul(AArticle, ACumul))
    return false;
  // The table fills the whole record: the article is the row's again.
  ACumul.NumeroArticle = AArticle;
  return CompleterCumulCellule(ACol, ACumul, AInfo);
}

// Wraps the column overload for callers that hold only an index. In a record drawn cell by cell,
// "first cell of a level" is then replaced by repetition or by nothing, so the mouse and selection
// paths don't see that value after a positive answer.
bool TDonneesGrille::CompleterCumulCellule(int32_t ACol, TypeInfoCumul& ACumul, TypeInfosCell& AInfo)
{
  TAbstractInfoColonne* LColonne = ColonneAffichee(ACol);
  if (!LColonne) {
    AInfo.Reinitialiser();
    return false;
  }
  const bool LReponse = CompleterCumulCellule(LColonne, ACol, ACumul, AInfo);
  // Only the paint, which has the column at hand, keeps the first cell of a level apart.
  if (LReponse && EstCumulParCellule(ACumul) && ACumul.FCelluleCumul == ccPremiereCelluleDeNiveau)
    ACumul.FCelluleCumul = LColonne->EstCelluleDeRepetition(ACumul.NumeroArticle, ACol, ACumul) ? ccRepetition : ccNonDefinie;
  return LReponse;
}

// Expects ACumul.NumeroArticle to be set already, since the article is read from the record and
// not from a row. The cell's place in the group is found first, then the column completes the
// record, then the check column and the place are adjusted.
bool TDonneesGrille::CompleterCumulCellule(TAbstractInfoColonne* AColonne, int32_t ACol, TypeInfoCumul& ACumul, TypeInfosCell& AInfo)
{
  AInfo.Reinitialiser();
  const uint32_t LArticle = ACumul.NumeroArticle;
  // Done before the column is asked, so that CompleterInfosCumul receives a record that already
  // says whether this is the first cell or a repetition.
  if (EstCumulParCellule(ACumul)) {
    if (AColonne->EstPremiereCelluleDeNiveau(LArticle, ACol, ACumul))
      ACumul.FCelluleCumul = ccPremiereCelluleDeNiveau;
    else if (AColonne->EstCelluleDeRepetition(LArticle, ACol, ACumul))
      ACumul.FCelluleCumul = ccRepetition;
  }
  const bool LReponse = AColonne->CompleterInfosCumul(LArticle, ACumul, AInfo);
  if (LReponse) {
    if (FPremiereColonneCoche) {
      // The check column takes the first place: grouping texts start after it.
      if (ACumul.DessinCumul == dcLigne || ACumul.DessinCumul == dcLigneCustom || ACumul.DessinCumul == dcTitre)
        ACumul.CustomColIndex = std::max(1, ACumul.CustomColIndex);
      else if (ACumul.CustomColIndex < 0) {
        // With CustomColIndex at -1 and FLevel at 2, both fields become 2. IndentationCumul then
        // skips the widths of columns 0 and 1, and its own level indent falls to 0 because
        // CustomIndentNegatif cancels the level.
        ACumul.CustomColIndex = ACumul.FLevel;
        ACumul.CustomIndentNegatif = ACumul.FLevel;
      }
    }
    if (EstCumulParCellule(ACumul)) {
      // Only the first-cell mark survives the column's answer. A repetition is cleared and asked
      // for again, so that it is judged on the completed record.
      if (ACumul.FCelluleCumul != ccPremiereCelluleDeNiveau)
        ACumul.FCelluleCumul = ccNonDefinie;
      if (ACumul.FCelluleCumul == ccNonDefinie && AColonne->EstCelluleDeRepetition(LArticle, ACol, ACumul))
        ACumul.FCelluleCumul = ccRepetition;
    }
  } else
    AInfo.Reinitialiser();
  // Outside the test on LReponse on purpose of effect: in spreadsheet mode the record is
  // selectable even when the column gave no answer.
  if (FPanneauGrille && FPanneauGrille->ModeTableur())
    ACumul.OptionsCumul.Inclure(ocSelectionnable);
  return LReponse;
}

bool TDonneesGrille::EstLigneCreation(const TListCoord& ACellule) const
{
  // The creation row is the last fixed row: with FFixedRows at 2 it is row 1, just above the first
  // data row.
  return FKltOptions.Contient(AvecCreation) && ACellule.Y == FFixedRows - 1;
}

bool TDonneesGrille::RequeteCreation(const TListCoord& ACellule)
{
  if (!EstLigneCreation(ACellule))
    return false;
  // The grid's option and the position are tested first and the panel has the last word; without a
  // panel they decide alone. The three requests below follow the same order.
  return !FPanneauGrille || FPanneauGrille->RequeteCreation(ACellule);
}

bool TDonneesGrille::RequeteModification(const TListCoord& ACellule)
{
  // No row or column limit is tested here: the cell goes to the panel as it was received.
  if (!FKltOptions.Contient(AvecModification))
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteModification(ACellule);
}

bool TDonneesGrille::RequeteSuppression(const TListCoord& ACellule)
{
  if (!FKltOptions.Contient(AvecSuppression) || ACellule.Y < FFixedRows ||
      (ACellule.X < FFixedCols && !FKltOptions.Contient(AvecSelectionFixedCol)))
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteSuppression(ACellule);
}

bool TDonneesGrille::RequeteDeplacement(const TListCoord& ACellule)
{
  // Fixed columns are refused outright, whereas a deletion accepts them under
  // AvecSelectionFixedCol.
  if (!FKltOptions.Contient(AvecDragDrop) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols)
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteDeplacement(ACellule);
}

// Common rule behind EstSelectionnable and EstSelectionnableRequete, which differ only in
// ARequete: whether the panel is asked at the end about a plain row.
bool TDonneesGrille::SelectionnableSelon(const TListCoord& ACellule, bool AColonnesFixesControlees, bool ARequete)
{
  const bool LLigneDansGrille = ACellule.Y >= 0 && ACellule.Y < FRowCount;
  // Spreadsheet mode answers before SansSelection and the fixed rows are looked at: a row of the
  // grid with some height is enough.
  if (FPanneauGrille && FPanneauGrille->ModeTableur())
    return LLigneDansGrille && GetRowHeights(ACellule.Y) > 0;
  if (FKltOptions.Contient(SansSelection))
    return false;
  // The row's range comes first in the test, so GetRowHeights is not called with a row outside the
  // grid.
  if (!LLigneDansGrille || ACellule.Y < FFixedRows || GetRowHeights(ACellule.Y) == 0)
    return false;
  if (AColonnesFixesControlees && ACellule.X < FFixedCols && !FKltOptions.Contient(AvecSelectionFixedCol))
    return false;
  TypeInfoCumul LCumul;
  TypeInfosCell LInfo;
  // On a grouping row the record's own option decides, and the panel is not asked even when
  // ARequete is true.
  if (InfosCumulCellule(ACellule.X, ACellule.Y, LCumul, LInfo))
    return LCumul.OptionsCumul.Contient(ocSelectionnable);
  return !ARequete || !FPanneauGrille || FPanneauGrille->RequeteSelection(ACellule);
}

bool TDonneesGrille::EstSelectionnable(const TListCoord& ACellule, bool AColonnesFixesControlees)
{
  return SelectionnableSelon(ACellule, AColonnesFixesControlees, false);
}

bool TDonneesGrille::EstSelectionnableRequete(const TListCoord& ACellule, bool AColonnesFixesControlees)
{
  return SelectionnableSelon(ACellule, AColonnesFixesControlees, true);
}

bool TDonneesGrille::SurCreation() { return FPanneauGrille && FPanneauGrille->DoCreation(); }

void TDonneesGrille::DelierInterfaceur()
{
  if (!FInterfaceurListe)
    return;
  // Taken out first: a handler run while the links are cleared finds the grid unbound.
  IPtr<IInterfaceurListe> LAncien = std::move(FInterfaceurListe);
  // Set explicitly, so that the unbound state doesn't depend on what the move leaves behind.
  // LAncien keeps its reference until the end of the method, while the four links are cleared.
  FInterfaceurListe = nullptr;
  LAncien->SetSelectionManager(nullptr);
  LAncien->SetDrawControlManager(nullptr);
  LAncien->SetSurModification(nullptr);
  LAncien->SetSurDestruction(nullptr);
}

bool TDonneesGrille::EstEditable() { return FKltOptions.Contient(AvecCreation) || FKltOptions.Contient(AvecModification); }

void TDonneesGrille::NotifierSelectionPanneau()
{
  if (FPanneauGrille)
    FPanneauGrille->NotifierSelection();
  else
    InvaliderGrille();
}

bool TDonneesGrille::LigneSelectionnable(uint32_t ALigne)
{
  // A row number beyond the grid would overflow the grid row.
  if (ALigne == 0 || ALigne > static_cast<uint32_t>(std::max(0, FRowCount)))
    return false;
  // Row 1 with two fixed rows is grid row 2. With FRowCount at 10, row 9 passes the test above but
  // becomes grid row 10, which SelectionnableSelon refuses. Column 0 merely stands for the row,
  // hence no check of fixed columns.
  return EstSelectionnableRequete(TListCoord::Create(0, static_cast<int32_t>(ALigne) + FFixedRows - 1), false);
}

uint32_t TDonneesGrille::LigneSelectionnee(int32_t ARang) const { return TGrilleSelection::LigneSelectionnee(FSelection, ARang); }

bool TDonneesGrille::SelectionnerLigne(uint32_t ALigne)
{
  if (!LigneSelectionnable(ALigne))
    return false;
  // The result says whether the row was new. The interface's own row memory is touched only then,
  // which keeps it in step with FSelection; the current row moves in both cases.
  const bool LAjoutee = FSelection.Inclure(ALigne);
  if (LAjoutee && FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->AjouterLigneMemorisee(ALigne);
  DefinirCourante(FCurrent.X, static_cast<int32_t>(ALigne) + FFixedRows - 1);
  return LAjoutee;
}

bool TDonneesGrille::DeselectionnerLigne(uint32_t ALigne)
{
  // No test of LigneSelectionnable here: a row that has stopped being selectable can still be
  // taken out.
  const bool LRetiree = FSelection.Exclure(ALigne);
  if (LRetiree && FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->RetirerLigneMemorisee(ALigne);
  return LRetiree;
}

void TDonneesGrille::ViderSelection()
{
  if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
    FInterfaceurListe->MemoriserSelection(TTableauCardinaux());
  FSelection.Vider();
}

void TDonneesGrille::MemoriserSelection()
{
  // Emptied in every case: a memory of an earlier table must not come back.
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  // When the table keeps row references itself, the article memory is not used: a null function is
  // passed, and RestaurerSelection returns early under the same condition.
  if (!LOrdre || FInterfaceurListe->AvecReferencesLignes()) {
    FSelectionGrille.Memoriser(FSelection, FFixedRows, nullptr);
    return;
  }
  FSelectionGrille.Memoriser(FSelection, FFixedRows, [LOrdre](int32_t ARang) { return LOrdre->NumeroAuRang(ARang); });
}

void TDonneesGrille::RestaurerSelection(std::span<const uint32_t> AArticles)
{
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  if (AArticles.empty() || !LOrdre || FInterfaceurListe->AvecReferencesLignes())
    return;
  const auto LRang = [LOrdre](uint32_t AArticle) { return LOrdre->RangDeNumero(AArticle); };
  // Remembered cells take priority. Without them the rows are rebuilt and FSelection is replaced
  // as a whole; with them only the cells are restored. In both cases what is no longer selectable
  // is filtered out.
  if (FSelectionGrille.Cellules().empty())
    FSelection = TGrilleSelection::RestaurerLignes(AArticles, LRang, [this](uint32_t ALigne) { return LigneSelectionnable(ALigne); });
  else
    FSelectionGrille.RestaurerCellules(AArticles, FFixedRows, LRang,
                                       [this](const TListCoord& ACellule) { return EstSelectionnableRequete(ACellule, false); });
}

void TDonneesGrille::ViderSelectionColonnes()
{
  // The cells are dropped only if a column was marked, so a selection made cell by cell survives
  // this call.
  for (int32_t i = 0; i < FColonnesVisibles.Count(); ++i)
    if (TAbstractInfoColonne* LColonne = ColonneAffichee(i); LColonne && LColonne->Selected) {
      FSelectionGrille.Cellules().clear();
      LColonne->Selected = false;
    }
}

void TDonneesGrille::SelectionnerColonne(int32_t ACol, bool ASelectionner)
{
  TAbstractInfoColonne* LColonne = ACol >= 0 && ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  // A column already in the wanted state is left alone, so its cells are not added twice. An index
  // outside the displayed columns is ignored.
  if (!LColonne || LColonne->Selected == ASelectionner)
    return;
  if (!ASelectionner)
    FSelectionGrille.RetirerColonne(ACol);
  else
    FSelectionGrille.AjouterColonne(ACol, FFixedRows, FRowCount - 1);
  LColonne->Selected = ASelectionner;
}

void TDonneesGrille::SelectionnerColonneSeule(int32_t ACol)
{
  // The column marks must be cleared before SelectionnerColonne: a column still marked would make
  // it return at once, leaving the column marked but without its cells.
  FSelectionGrille.Cellules().clear();
  ViderSelection();
  ViderSelectionColonnes();
  SelectionnerColonne(ACol, true);
  NotifierSelectionPanneau();
}

void TDonneesGrille::SelectionnerPlageColonnes(int32_t A, int32_t B)
{
  ViderSelection();
  // The bounds may come in either order: 5 and 2 select columns 2 to 5. The loop visits the other
  // columns too, to unmark them and remove their cells.
  const int32_t LMin = std::min(A, B), LMax = std::max(A, B);
  for (int32_t i = 0; i < FColonnesVisibles.Count(); ++i)
    SelectionnerColonne(i, i >= LMin && i <= LMax);
  NotifierSelectionPanneau();
}

std::vector<int32_t> TDonneesGrille::LignesAvecSelection(int32_t APremiere, int32_t ADerniere) const
{
  return FSelectionGrille.LignesAvecSelection(FSelection, FFixedRows, APremiere, ADerniere);
}

int32_t TDonneesGrille::LigneDeArticle(uint32_t AArticle)
{
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  if (!LOrdre)
    return -1;
  const int32_t LRang = LOrdre->RangDeNumero(AArticle);
  // Rank 4 with two fixed rows gives row 5. A rank of 0 or less means the article is not
  // displayed.
  return LRang > 0 ? LRang + FFixedRows - 1 : -1;
}

void TDonneesGrille::RetirerCellulesLigne(int32_t ARow)
{
  std::erase_if(FSelectionGrille.Cellules(), [ARow](const TListCoord& C) { return C.Y == ARow; });
}
