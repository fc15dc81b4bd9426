// What the grid asks its data interface, its columns and its panel: the article of a row, the
// record of a cell, the grouping information of rows and cells, the permissions and requests,
// the notifications of changes and the click on the creation row.

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/XiIndex.h"

// ---- Rows, articles, records -------------------------------------------------------------------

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

// ---- Permissions and requests ------------------------------------------------------------------

// ---- Notifications -----------------------------------------------------------------------------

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
