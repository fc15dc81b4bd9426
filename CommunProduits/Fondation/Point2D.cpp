#include "CommunProduits/Fondation/Point2D.h"

std::unique_ptr<TPoint2D> TPoint2D::Moins(const TPoint2D& APoint) const
{
  return std::make_unique<TPoint2D>(FCoord[0] - APoint.X(), FCoord[1] - APoint.Y());
}
