#pragma once
// The state of an in-place edition's frame (the edited cell, its rectangle in the grid and on
// the screen, whether the entry asked for its rectangle inside the cell) and the rules of the
// edition loop that need no window: the step each validating key takes, the next row and the
// next editable column it reaches, the rectangle of a one-line entry, the elements of a split
// cell in the order they are edited.

#include <cstdint>
#include <functional>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

class TGrilleEdition
{
public:
  TListCoord Cellule() const { return FCellule; }
  const TRect& Rect() const { return FRect; }
  const TRect& RectEcran() const { return FRectEcran; }
  bool SaisieInterne() const { return FSaisieInterne; }
  void DefinirSaisieInterne(bool A) { FSaisieInterne = A; }
  // The frame around the edited cell (ARect in the grid, AEcran on the screen), or around the
  // element of a split cell being edited (the cell unchanged).
  void Encadrer(const TListCoord& ACellule, const TRect& ARect, const TRect& AEcran);
  void Suivre(const TRect& ARect, const TRect& AEcran);
  void Oublier();

  // The step from a cell a validating key asks for (columns, rows); a creation sequence only
  // goes forwards or stays.
  static TListCoord Pas(TypeToucheDeValidation ATouche, bool ASequenceCreation);
  // The row AAvance visible rows from ADepart, within APremiere..ADerniere; -1 when there is none.
  static int32_t LigneApres(int32_t ADepart, int32_t AAvance, int32_t APremiere, int32_t ADerniere,
                            const std::function<bool(int32_t ARow)>& AVisible);
  // From ADepart (excluded) by steps of APas (-1 or 1), the first column below ANombre that
  // AEditable takes; -1 when there is none.
  static int32_t ColonneEditableApres(int32_t ADepart, int32_t APas, int32_t ANombre, const std::function<bool(int32_t ACol)>& AEditable);
  // A one-line entry AHauteur high inside ARect, AMarge from its sides; ARect with no margin.
  static TRect RectangleSaisie(const TRect& ARect, int32_t AMarge, int32_t AHauteur);
  // The sub-cells of a split cell, those of a split sub-cell before it, depth first, then the
  // cell itself.
  static std::vector<TypeInfosCell*> ElementsScindes(TypeInfosCell& ACellule);

private:
  TListCoord FCellule{-1, -1};
  TRect FRect;
  TRect FRectEcran;
  bool FSaisieInterne = false;  // an entry asked for its rectangle inside the edited cell
};
