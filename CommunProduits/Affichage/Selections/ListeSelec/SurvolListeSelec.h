#pragma once
// The pointer over a selection list and its leaving, handed to the owner's filters: the cell
// under the pointer (line and content column, "outside" off a data cell) and the cursor to show,
// which the filter may change. Without a filter the list control keeps its own cursor. The list
// answers where a point falls and is named to the filters as the list; nothing else is asked.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <utility>

#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "Plateforme/Vcl/Controls.h"

class TListeSelec;
class TVnSkinListe;

class TSurvolListeSelec
{
public:
  // The line and content column under a point of the list control; false outside any cell.
  using TypeCellule = std::function<bool(TPoint APoint, int32_t& ALigne, int32_t& AColonne)>;

  TSurvolListeSelec(TListeSelec* AListe, TypeCellule ACellule) : FListe(AListe), FCellule(std::move(ACellule)) {}
  // The list control whose cursor follows the filter (its own cursor, not the control's).
  void Brancher(TVnSkinListe* AControle) { FControle = AControle; }

  void SurMouvement(TObject* ASender, TShiftState AShift, int X, int Y);
  void SurSortie(TObject* ASender);

  TypeFiltreSurvolCellule Filtre;
  TypeFiltreQuitteListe Quitte;

private:
  TListeSelec* FListe;  // named to the filters only
  TypeCellule FCellule;
  TVnSkinListe* FControle = nullptr;  // weak: the list's
};
