#pragma once
// The line actions of a selection list as its surface reads them: which cells the content lets
// the user edit, whether the creation line may start and where it ends, the state of a creation
// under way and the text a drag shows, the creation line's captions, and what the host hears of
// edits, changes and validation. The list derives from it and keeps the edits themselves, the
// deletion, the moves and the buttons.
//
//   if (LListe->EstCelluleEditable(2, LLigne))
//     (void)LListe->EditerCellule(2, LLigne);
//
// Main thread only.

#include <cstdint>
#include <exception>
#include <string>

#include "CommunProduits/Affichage/Selections/ListeSelec/LibellesListeSelec.h"

class TEditionListeSelec : public TLibellesListeSelec
{
public:
  std::string FLibelleNouveauCourt;
  std::string FLibelleNouveauLong;
  bool FValidationParDoubleClic = true;
  // Set once an edit ends in the grid's editing state without going on.
  bool FRestaurerCouleurSelection = false;

  // Not when the list is disabled or read only, nor in a cell the content locks; else a column
  // declared editable, with double-click or pencil editing.
  virtual bool EstCelluleEditable(int32_t AColonne, int32_t ALigne);
  // The creation line's entry ends in its last creation column (else the last shown one).
  virtual bool EstDerniereColonneCreation(int32_t AColonne);
  TypeEtatValidation GetEtatCreation() const { return FEtatCreation; }
  const std::string& GetTexteFantome() const { return FTexteFantome; }

  // The host hears that an action starts or ends, what changed, and the validation's outcome
  // (not in a list made for editing only).
  void SignalerEdition(bool AEnCours);
  void SignalerModification(int32_t AGenre, int32_t ALigne = cLigneModificationSansLigne);

  // The list control asks whether a cell may be edited, and whether the creation line may start.
  bool ListeChoixSurRequeteModification(TObject* ASender, const TListCoord& ACellule);
  bool ListeChoixSurRequeteCreation(TObject* ASender, const TListCoord& ACellule);

protected:
  using TLibellesListeSelec::TLibellesListeSelec;
  ~TEditionListeSelec() = default;

  // A column that a click in a check list edits rather than toggles; none unless a screen says.
  virtual bool EstColonneEditeeParClic(int32_t AColonne) { return false; }
  void SignalerValidation(TypeEtatValidation AEtat);
  // Whether the content handled an exception of the action; the host hears of the end first
  // when it heard of the start and the exception goes on.
  bool ExceptionTraitee(int32_t AOperation, const std::exception& AException);

  std::string FTexteFantome;
  TypeEtatValidation FEtatCreation = cValidationDebut;
};
