/*
 * Derives a line's general equation from its point and direction vector, then solves that equation
 * for X.
 */
#include "CommunProduits/Fondation/Droite2D.h"

void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2)
{
  FVecteur.Assign(*AP2.Moins(AP1));
  FPoint.Assign(AP1);
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const
{
  if (FVecteur.EstVecteurNul()) {
    AA = AB = AC = 0;
    return false;
  }
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FPoint.X() * FVecteur.Y();
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const
{
  double A, B, C;
  if (!GetEquationForme(A, B, C) || A == 0)
    return false;
  // Through (0,0) and (2,4), A = 4, B = -2 and C = 0, so AY = 2 gives 1.
  AX = -(B * AY + C) / A;
  return true;
}
