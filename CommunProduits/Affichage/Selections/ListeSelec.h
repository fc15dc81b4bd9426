#pragma once
// The selection list as its contents see it. The frame that shows the list fills these
// operations; a content's default answers rest on them alone, so that a content is written and
// tested against this face of the list.

#include <cstdint>

#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"

class TListeSelec : public IListeSelec
{
public:
  virtual TypeOptionsListeSelec GetOptions() const = 0;
  virtual int32_t GetNombreLignes() const = 0;
  // The list control's default row height.
  virtual int32_t GetHauteurLigneDefaut() const = 0;
  // Sets one line's check, and tells the host.
  virtual void SetEtatCocheLigne(int32_t ALigne, TypeEtatCoche AEtat) = 0;
  // The lines, in order, that show a check box; whose initial state is AEtat; whose check is
  // editable; checked but not editable.
  virtual TypeLignesSelec GetLignesAvecCoche() = 0;
  virtual TypeLignesSelec GetLignesDEtatCocheInitial(TypeEtatCoche AEtat) = 0;
  virtual TypeLignesSelec GetLignesCochesEditables() = 0;
  virtual TypeLignesSelec GetLignesCocheesNonEditables() = 0;
  // ALignes without the lines the row search hides, in their order.
  virtual TypeLignesSelec FiltrerLignesVisibles(const TypeLignesSelec& ALignes) = 0;
  // Forgets the selected cells and empties the list control's cell selection.
  virtual void OublierCellulesSelectionnees() = 0;

protected:
  ~TListeSelec() = default;
};
