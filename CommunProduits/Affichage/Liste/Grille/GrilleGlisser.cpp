#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"

bool TGrilleGlisser::NouvelleDestination(const TListCoord& ADestination, TDragState AEtat)
{
  if (ADestination == FDestination && AEtat == dsDragMove && !FPassageDiffere)
    return false;
  FDestination = ADestination;
  return true;
}

TListCoord TGrilleGlisser::DestinationAuPoint(const TListCoord& ACellule, const TPoint& APoint, const TListKltDrawInfo& AAxes,
                                              const TListCoord& ADerniere, int32_t AFixedCols, int32_t AFixedRows)
{
  TListCoord r = ACellule;
  if (APoint.X >= AAxes.ListBoundaryX && ADerniere.X >= AFixedCols)
    r.X = ADerniere.X;
  else if (APoint.X < AAxes.FixedBoundaryX || r.X < 0)
    r.X = AFixedCols;
  if (APoint.Y >= AAxes.ListBoundaryY && ADerniere.Y >= AFixedRows)
    r.Y = ADerniere.Y;
  else if (APoint.Y < AAxes.FixedBoundaryY || r.Y < 0)
    r.Y = AFixedRows;
  return r;
}
