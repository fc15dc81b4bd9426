#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

TypeCellBorders& BorduresCellulesParDefaut()
{
  static TypeCellBorders LBordures = TypeCellBorders::Tout();
  return LBordures;
}

void TypeInfosCell::Reinitialiser()
{
  TypeCellBorders LBordures = Borders;
  *this = TypeInfosCell();
  Borders = LBordures;
}

void TypeInfosCell::DefaultInfoCell(const TRect& ARect, const TPoint& APos)
{
  Reinitialiser();
  DefaultsProps(ARect, APos);
}

void TypeInfosCell::DefaultsProps(const TRect& ARect, const TPoint& APos)
{
  FCellRect = ARect;
  FCellPos = APos;
}

void TypeInfosCell::Invalider()
{
  FDrawCell = dwDefault;
  CustomIdEditionSplitted = -1;
  Borders = BorduresCellulesParDefaut();
  FTxtHAlign = taLeftJustify;
  FVAlign = taVerticalCenter;
  FFontColor = 0;
  FLeftElementInfos.clear();
  FRightElementInfos.clear();
  FCenterElementInfos.clear();
  FSplittedCells.clear();
  FInfosSplit.clear();
  FLookCell = lcStd;
  NonEditable = false;
}

void TListKltDrawInfo::ReinitialiserColonnes()
{
  for (auto& LParVisibilite : FTabIndexCol.Valeurs)
    LParVisibilite.Valeurs.fill(-1);
}

void TListKltDrawInfo::ReinitialiserRows()
{
  for (auto& LParVisibilite : FTabIndexRow.Valeurs)
    LParVisibilite.Valeurs.fill(-1);
}

void TypeDelimiteurCadranMatrix::Reinitialiser()
{
  for (auto& LLimites : FTabLimitesCadransMatrix.Valeurs)
    LLimites.Valeurs.fill(-1);
}

void TypeDelimiteurCadranMatrix::SetLimites(TypeCadranMatrix ACadran, int32_t ADebut, int32_t AFin)
{
  FTabLimitesCadransMatrix[ACadran][lDebut] = ADebut;
  FTabLimitesCadransMatrix[ACadran][lFin] = AFin;
}
