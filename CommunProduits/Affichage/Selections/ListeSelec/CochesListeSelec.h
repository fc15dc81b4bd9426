#pragma once
// The check state of a selection list's lines: the state each line had when the lines were
// loaded, and the user's changes kept apart from it (lines checked, lines unchecked). A line the
// user did not touch shows its initial state, which the content gives for a line loaded without
// one. No window here: the list asks it what a line shows and tells it what the user did.
//
//   TCochesListeSelec LCoches;
//   LCoches.EtatsInitiaux()[2] = cEtatCoche;
//   (void)LCoches.Changer(2, cEtatDecoche, cEtatCoche);   // an explicit uncheck is kept
//   LCoches.Etat(2, LContenu);                             // cEtatDecoche
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>

#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"

class TCochesListeSelec
{
public:
  // The content's initial state of a line without a recorded one.
  using TypeEtatContenu = std::function<TypeEtatCoche(int32_t)>;

  TypeEnsembleLignesSelec& Coches() { return FCoches; }
  TypeEnsembleLignesSelec& Decoches() { return FDecoches; }
  const TypeEnsembleLignesSelec& Coches() const { return FCoches; }
  const TypeEnsembleLignesSelec& Decoches() const { return FDecoches; }
  // Rebuilt each time a check list is shown, for the lines that have a check box.
  std::map<int32_t, TypeEtatCoche>& EtatsInitiaux() { return FEtatsInitiaux; }
  const std::map<int32_t, TypeEtatCoche>& EtatsInitiaux() const { return FEtatsInitiaux; }

  TypeEtatCoche EtatInitial(int32_t ALigne, const TypeEtatContenu& AContenu) const;
  // The state shown by a line (0 or more): the user's change, else the initial state.
  TypeEtatCoche Etat(int32_t ALigne, const TypeEtatContenu& AContenu) const;
  // Checked by the user, or, in a check list, checked from the start and not unchecked since.
  bool EstCochee(int32_t ALigne, bool AListeACocher, const TypeEtatContenu& AContenu) const;
  // The checked lines: the user's, and in a check list the lines checked from the start and not
  // unchecked since.
  TypeEnsembleLignesSelec LignesCochees(bool AListeACocher) const;
  // The user's checks, or in a check list a line checked or mixed from the start and kept.
  bool NonVide(bool AListeACocher) const;
  // The lines shown with a check of any kind among the recorded ones, and the user's checks.
  int32_t NombreAvecCoche() const;
  TypeLignesSelec LignesDEtatInitial(TypeEtatCoche AEtat) const;

  // The sets take the line to AEtat (checked, unchecked or mixed) against its initial state;
  // false for another state, which changes nothing.
  bool Changer(int32_t ALigne, TypeEtatCoche AEtat, TypeEtatCoche AInitial);
  // A click on a line and its linked lines (ALiees, the line among them) of initial state
  // AInitial. ADecocherIncompatibles, when given, unchecks the lines that cannot stay checked
  // with a line becoming checked. True when the line became checked.
  bool Basculer(int32_t ALigne, const TypeLignesSelec& ALiees, TypeEtatCoche AInitial,
                const std::function<void(int32_t)>& ADecocherIncompatibles);
  // A line moved by an edit takes its change along (AVers's own is lost).
  void Deplacer(int32_t ADe, int32_t AVers);
  // A moved line and the line it lands on swap their changes when only one of them has one.
  void Echanger(int32_t A, int32_t B);

private:
  TypeEnsembleLignesSelec FCoches;
  TypeEnsembleLignesSelec FDecoches;
  std::map<int32_t, TypeEtatCoche> FEtatsInitiaux;
};
