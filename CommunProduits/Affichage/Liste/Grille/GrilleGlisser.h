#pragma once
// The state of a drag of rows over a grid, and its rules that need no window: the cell a drag
// started from and the destination it last reached, whether the pointer brought anything new,
// and the destination of a point, kept inside the scrollable cells.

#include <cstdint>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "Plateforme/Vcl/Controls.h"

class TGrilleGlisser
{
public:
  // (-1, -1) when none.
  TListCoord Destination() const { return FDestination; }
  TListCoord Origine() const { return FOrigine; }
  void Demarrer(const TListCoord& AOrigine)
  {
    FDestination = TListCoord::Create(-1, -1);
    FOrigine = AOrigine;
  }
  void Reinitialiser()
  {
    FDestination = TListCoord::Create(-1, -1);
    FOrigine = TListCoord::Create(-1, -1);
  }
  // The pass over the grid that a drag started outside it gets once it runs.
  bool PassageDiffere() const { return FPassageDiffere; }
  void DefinirPassageDiffere(bool A) { FPassageDiffere = A; }

  // A move over the same destination, outside the deferred pass, changes nothing; otherwise
  // the destination is kept and the drag's look computed again (true).
  bool NouvelleDestination(const TListCoord& ADestination, TDragState AEtat);

  // The cell under a point for a drop: past the last partly shown column or row the last one,
  // over the fixed ones or outside the cells the first scrollable one. ACellule is the cell under
  // the point ((-1, -1) outside), ADerniere the last partly shown column (X) and row (Y).
  static TListCoord DestinationAuPoint(const TListCoord& ACellule, const TPoint& APoint, const TListKltDrawInfo& AAxes,
                                       const TListCoord& ADerniere, int32_t AFixedCols, int32_t AFixedRows);

private:
  TListCoord FDestination{-1, -1};
  TListCoord FOrigine{-1, -1};
  bool FPassageDiffere = false;
};
