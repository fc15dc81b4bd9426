// What the grid asks its data interface, its columns and its panel: the article of a row, the
// record of a cell, the grouping information of rows and cells, the permissions and requests,
// the notifications of changes and the click on the creation row.

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/XiIndex.h"

// ---- Rows, articles, records -------------------------------------------------------------------

bool TVarneListe::ArticleDeLigne(int32_t ARow, uint32_t& AArticle, bool AExiger)
{
  AArticle = 0;
  if (ARow < FFixedRows || !FInterfaceurListe)
    return false;
  TIndexComparaison_* LOrdre = FInterfaceurListe->GetClassementTri();
  if (!LOrdre)
    return false;
  // The display order follows the list's own (the tree display) only when the table says so.
  if (AExiger && !FInterfaceurListe->GetAffichageHierarchique())
    return false;
  AArticle = LOrdre->NumeroAuRang(ARow - FFixedRows + 1);
  return AArticle > 0;
}

bool TVarneListe::ArticleAvecFils(uint32_t AArticle)
{
  if (FInterfaceurListe && FInterfaceurListe->GetAffichageHierarchique())
    return FInterfaceurListe->AFils(AArticle);
  return true;
}

bool TVarneListe::InfosCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TypeInfosCell& AInfo)
{
  const TPoint LPosition{ACol, ARow};
  AInfo.DefaultInfoCell(ARect, LPosition);
  uint32_t LArticle = 0;
  if (!ArticleDeLigne(ARow, LArticle, false))
    return false;
  TAbstractInfoColonne* LColonne = ColonneAffichee(ACol);
  FDansGetInfosCell = true;
  try {
    TListKltDrawState LEtat;
    const bool LReponse = LColonne && LColonne->GetInfosCell(LArticle, LEtat, AInfo);
    if (LReponse) {
      AInfo.DefaultsProps(ARect, LPosition);
      if (!AInfo.NonEditable)
        AInfo.NonEditable = LEtat.Contient(gdNotEditable);
    }
    FDansGetInfosCell = false;
    return LReponse;
  } catch (...) {
    FDansGetInfosCell = false;
    AInfo.DefaultInfoCell(ARect, LPosition);
    throw;
  }
}

bool TVarneListe::InfosCumulLigne(int32_t ARow, TypeInfoCumul& ACumul)
{
  ACumul = TypeInfoCumul{};
  uint32_t LArticle = 0;
  (void)ArticleDeLigne(ARow, LArticle, false);
  ACumul.NumeroArticle = LArticle;
  if (LArticle == 0)
    return false;
  const bool LReponse = FInterfaceurListe->GetInfoCumul(LArticle, ACumul);
  ACumul.NumeroArticle = LArticle;
  if (LReponse)
    for (TAbstractInfoColonne* LColonne : FColonnesVisibles) {
      TypeInfosCell LInfo;
      if (LColonne->CompleterInfosCumul(LArticle, ACumul, LInfo))
        break;
    }
  return LReponse;
}

bool TVarneListe::InfosCumulCellule(int32_t ACol, int32_t ARow, TypeInfoCumul& ACumul, TypeInfosCell& AInfo, uint32_t AArticle)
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

namespace
{
bool EstCumulParCellule(const TypeInfoCumul& ACumul) { return ACumul.DessinCumul == dcCellule || ACumul.DessinCumul == dcCustom; }
}  // namespace

bool TVarneListe::CompleterCumulCellule(int32_t ACol, TypeInfoCumul& ACumul, TypeInfosCell& AInfo)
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

bool TVarneListe::CompleterCumulCellule(TAbstractInfoColonne* AColonne, int32_t ACol, TypeInfoCumul& ACumul, TypeInfosCell& AInfo)
{
  AInfo.Reinitialiser();
  const uint32_t LArticle = ACumul.NumeroArticle;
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
        ACumul.CustomColIndex = ACumul.FLevel;
        ACumul.CustomIndentNegatif = ACumul.FLevel;
      }
    }
    if (EstCumulParCellule(ACumul)) {
      if (ACumul.FCelluleCumul != ccPremiereCelluleDeNiveau)
        ACumul.FCelluleCumul = ccNonDefinie;
      if (ACumul.FCelluleCumul == ccNonDefinie && AColonne->EstCelluleDeRepetition(LArticle, ACol, ACumul))
        ACumul.FCelluleCumul = ccRepetition;
    }
  } else
    AInfo.Reinitialiser();
  if (FPanneauGrille && FPanneauGrille->ModeTableur())
    ACumul.OptionsCumul.Inclure(ocSelectionnable);
  return LReponse;
}

TListKltDrawState TVarneListe::AppliquerAlternance(const TypeInfosCell& AInfo, TKltDrawState AAlternance)
{
  TListKltDrawState LEtat;
  if (AInfo.Alterne)
    LEtat.Inclure(AAlternance);
  if (AInfo.NonEditable)
    LEtat.Inclure(gdNotEditable);
  return LEtat;
}

void TVarneListe::MarquerAlternance(const TypeInfosCell& AInfo, TListKltDrawState& AState)
{
  if (AInfo.NonEditable)
    AState.Inclure(gdNotEditable);
}

// ---- Permissions and requests ------------------------------------------------------------------

bool TVarneListe::EstLigneCreation(const TListCoord& ACellule) const
{
  return FKltOptions.Contient(AvecCreation) && ACellule.Y == FFixedRows - 1;
}

bool TVarneListe::RequeteCreation(const TListCoord& ACellule)
{
  if (!EstLigneCreation(ACellule))
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteCreation(ACellule);
}

bool TVarneListe::RequeteModification(const TListCoord& ACellule)
{
  if (!FKltOptions.Contient(AvecModification))
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteModification(ACellule);
}

bool TVarneListe::RequeteSuppression(const TListCoord& ACellule)
{
  if (!FKltOptions.Contient(AvecSuppression) || ACellule.Y < FFixedRows ||
      (ACellule.X < FFixedCols && !FKltOptions.Contient(AvecSelectionFixedCol)))
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteSuppression(ACellule);
}

bool TVarneListe::RequeteDeplacement(const TListCoord& ACellule)
{
  if (!FKltOptions.Contient(AvecDragDrop) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols)
    return false;
  return !FPanneauGrille || FPanneauGrille->RequeteDeplacement(ACellule);
}

bool TVarneListe::SelectionnableSelon(const TListCoord& ACellule, bool AColonnesFixesControlees, bool ARequete)
{
  const bool LLigneDansGrille = ACellule.Y >= 0 && ACellule.Y < FRowCount;
  if (FPanneauGrille && FPanneauGrille->ModeTableur())
    return LLigneDansGrille && GetRowHeights(ACellule.Y) > 0;
  if (FKltOptions.Contient(SansSelection))
    return false;
  if (!LLigneDansGrille || ACellule.Y < FFixedRows || GetRowHeights(ACellule.Y) == 0)
    return false;
  if (AColonnesFixesControlees && ACellule.X < FFixedCols && !FKltOptions.Contient(AvecSelectionFixedCol))
    return false;
  TypeInfoCumul LCumul;
  TypeInfosCell LInfo;
  if (InfosCumulCellule(ACellule.X, ACellule.Y, LCumul, LInfo))
    return LCumul.OptionsCumul.Contient(ocSelectionnable);
  return !ARequete || !FPanneauGrille || FPanneauGrille->RequeteSelection(ACellule);
}

bool TVarneListe::EstSelectionnable(const TListCoord& ACellule, bool AColonnesFixesControlees)
{
  return SelectionnableSelon(ACellule, AColonnesFixesControlees, false);
}

bool TVarneListe::EstSelectionnableRequete(const TListCoord& ACellule, bool AColonnesFixesControlees)
{
  return SelectionnableSelon(ACellule, AColonnesFixesControlees, true);
}

// ---- Notifications -----------------------------------------------------------------------------

bool TVarneListe::SurCreation() { return FPanneauGrille && FPanneauGrille->DoCreation(); }

void TVarneListe::NotifierSansPeinture(void (IPanneauGrille::*ANotification)())
{
  // The handler changes the rows under the paint: nothing is painted until it returns.
  FPeintureSuspendue = true;
  try {
    if (FPanneauGrille)
      (FPanneauGrille->*ANotification)();
  } catch (...) {
    FPeintureSuspendue = false;
    Invalidate();
    throw;
  }
  FPeintureSuspendue = false;
  Invalidate();
}

void TVarneListe::SurModification() { NotifierSansPeinture(&IPanneauGrille::DoModification); }

void TVarneListe::SurSuppression()
{
  NotifierSansPeinture(&IPanneauGrille::DoSuppression);
  if (CanFocus())
    SetFocus();
}

void TVarneListe::DemanderSuppressionSelection()
{
  if (FSelection.Count() == 0)
    return;
  // The selection holds data rows; the request names the grid row that shows the first one.
  const int32_t LLigne = static_cast<int32_t>(FSelection[0]) + FFixedRows - 1;
  if (RequeteSuppression(TListCoord::Create(FFixedCols, LLigne)))
    SurSuppression();
}

// ---- The creation row --------------------------------------------------------------------------

void TVarneListe::ClicLigneCreation(int32_t ACol)
{
  const TListCoord LCellule = TListCoord::Create(ACol, FFixedRows - 1);
  if (!RequeteCreation(LCellule)) {
    Click();
    return;
  }
  if (!FSequenceCreation.empty()) {
    EditerSequenceCreation(LCellule);
    return;
  }
  ViderSelection();
  FEtatCreation = 4;
  DefinirCourante(LCellule.X, LCellule.Y);
  Click();
}

void TVarneListe::AfficherCelluleEdition(const TListCoord& ACellule)
{
  if (ACellule.X == FColCount - 1 || !FOptions.Contient(goColSizing))
    return;
  AfficherCellule(ACellule);
  if (FPanneauGrille)
    FPanneauGrille->Reorganiser();
}

void TVarneListe::AfficherCadreEdition(const TListCoord& ACellule)
{
  TRect LRect = CellRect(ACellule.X, ACellule.Y);
  if (FPanneauGrille)
    FPanneauGrille->DoEditCustomRect(ACellule.X, ACellule.Y, LRect);
  AfficherCadreEditionRect(ACellule, LRect);
}
