#pragma once
// Points, or vectors, of the plane in doubles.

#include <array>
#include <memory>

class TPoint2D
{
public:
  TPoint2D() = default;
  TPoint2D(double AX, double AY) : FCoord{AX, AY} {}
  TPoint2D(const TPoint2D& APoint) = default;
  TPoint2D& operator=(const TPoint2D& APoint) = default;

  double GetCoord(int AIndice) const { return FCoord[AIndice]; }
  void SetCoord(int AIndice, double AValeur) { FCoord[AIndice] = AValeur; }
  double X() const { return FCoord[0]; }
  double Y() const { return FCoord[1]; }
  void SetX(double AValeur) { FCoord[0] = AValeur; }
  void SetY(double AValeur) { FCoord[1] = AValeur; }

  void Assign(const TPoint2D& APoint) { FCoord = APoint.FCoord; }
  // A new point self - APoint, owned by the caller.
  std::unique_ptr<TPoint2D> Moins(const TPoint2D& APoint) const;
  void SetNull() { FCoord = {0, 0}; }
  // Both coordinates exactly 0 (a NaN coordinate is not null).
  bool EstVecteurNul() const { return FCoord[0] == 0 && FCoord[1] == 0; }

private:
  std::array<double, 2> FCoord{0, 0};
};
