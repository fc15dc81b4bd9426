#pragma once
// The choice a selection list holds, as its surface reads it: each line's check (the state kept
// by TCochesListeSelec, the content's initial state for an untouched line), the cells the user
// selected, the anchor of Shift ranges and the current cell. The list derives from it and keeps
// the clicks, the list control's selection and the validation.
//
//   LListe->GetEtatCoche(3);                         // what line 3 shows
//   LListe->GetLignesDEtatsCoches({cEtatMixte});     // the mixed lines
//
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Selections/ListeSelec/CochesListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec/ModeleListeSelec.h"
#include "Plateforme/Vcl/Controls.h"

class TChoixListeSelec : public TModeleListeSelec
{
public:
  // The line's check as shown: the title's check box below line 0, the user's change, else the
  // content's initial state.
  TypeEtatCoche GetEtatCoche(int32_t ALigne);
  // The line's check as shown: explicit first, else its initial state.
  virtual TypeEtatCoche GetEtatCocheLigne(int32_t ALigne);
  // Checked by the user, or, in a check list, checked from the start and not unchecked since.
  bool EstCochee(int32_t ALigne);
  // An edited line that the content moved takes its check along.
  void DeplacerCoche(int32_t ADe, int32_t AVers);

  // The lines, in order, that show a check box; whose initial state is AEtat; whose check is
  // editable; checked but not editable.
  virtual TypeLignesSelec GetLignesAvecCoche();
  virtual TypeLignesSelec GetLignesDEtatCocheInitial(TypeEtatCoche AEtat);
  virtual TypeLignesSelec GetLignesCochesEditables();
  virtual TypeLignesSelec GetLignesCocheesNonEditables();
  // Lines with a check box whose shown state is one of AEtats.
  TypeLignesSelec GetLignesDEtatsCoches(const TypeEtatsCoche& AEtats);
  // The count of checked lines as the selection caption shows it.
  std::string GetLibelleSelectionAvecCheck();
  // Lines whose check the user may change.
  virtual int32_t GetNbChoix();
  // Forgets the selected cells and empties the list control's cell selection.
  virtual void OublierCellulesSelectionnees();

  // The anchor of Shift ranges takes the line unless Shift is held, or when Shift is held, no
  // anchor exists and the row is a data row. ALigne is the grid row less the fixed rows.
  void PlacerAncre(int32_t ALigne, bool ATitre, TShiftState AShift);
  int32_t GetAncre() const { return FAncre; }

protected:
  using TModeleListeSelec::TModeleListeSelec;
  ~TChoixListeSelec() = default;

  TypeEtatCoche GetEtatInitial(int32_t ALigne);
  // The content's initial state of a line, for the check state; empty without a content.
  TCochesListeSelec::TypeEtatContenu EtatCocheContenu();
  bool EstColonneEditableDoubleClic(int32_t AColonne) const;

  TCochesListeSelec FEtatCoches;
  // The user's checks and unchecks, named as the derived lists know them.
  TypeEnsembleLignesSelec& FCoches = FEtatCoches.Coches();
  TypeEnsembleLignesSelec& FDecoches = FEtatCoches.Decoches();
  TypeCoordsListeSelec FCellulesSelectionnees;
  int32_t FLigneCourante = -1;
  int32_t FColonneCourante = -1;
  int32_t FAncre = -1;
  bool FAncreNouvelle = false;  // the anchor was set by the click being handled
};
