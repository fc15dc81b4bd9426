#pragma once
// Straight lines of the plane: the charts find on them the abscissa of a given ordinate.

#include <cstdint>

#include "CommunProduits/Fondation/Point2D.h"
#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeSensRotation, srHoraire, srTrigonometrique, srAucun);

class TDroite2D
{
public:
  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }
  // Copies the coordinates; nil is ignored.
  void SetVecteur(const TPoint2D* AVecteur)
  {
    if (AVecteur)
      FVecteur.Assign(*AVecteur);
  }
  void SetPoint(const TPoint2D* APoint)
  {
    if (APoint)
      FPoint.Assign(*APoint);
  }

  // Vector AP2 - AP1 through AP1.
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  // aX + bY + c = 0; false, coefficients 0, for a null vector.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  // False for a null vector or a line parallel to the X axis.
  bool CalcXFromY(double AY, double& AX) const;

private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};
