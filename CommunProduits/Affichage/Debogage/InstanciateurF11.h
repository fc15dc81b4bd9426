#pragma once
// What F11 opens: the factory finds the control under the mouse and the focused one, opens the
// control-tree inspector modally on them, one at a time, and keeps its options from one opening
// to the next for as long as it lives (never saved). The graphic level makes one on the first
// F11 and keeps it to its end.
//
//   IPtr<IInstanciateurFicheEspionStructureF11> LF11(Creer<TInstanciateurF11>());
//   LF11->OuvrirFicheEspion();

#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"
#include "CommunProduits/Affichage/Debogage/I_EspionStructure.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TPoigneeControle;

class TInstanciateurF11 : public TObjetInterfacable, public IInstanciateurFicheEspionStructureF11
{
  VN_CLASSE(TInstanciateurF11, TObjetInterfacable, IInstanciateurFicheEspionStructureF11)
public:
  TInstanciateurF11();
  ~TInstanciateurF11() override;

  bool OuvrirFicheEspion() override;
  // The focused control (the screen's active one) and the control under the mouse: the deepest
  // one at the point in the form under it, disabled ones included, else that form, else the
  // active form.
  void ChercherControleSousCurseur();
  TControl* SousCurseur() const;
  TControl* Focus() const;
  const TypeOptionsEspionF11& Options() const { return FOptions; }
  // The inspector while one is open, nil otherwise.
  IFicheEspionStructureF11* FicheOuverte() const { return FFiche.get(); }

private:
  TypeOptionsEspionF11 FOptions;
  std::unique_ptr<TPoigneeControle> FSousCurseur, FFocus;
  IPtr<IFicheEspionStructureF11> FFiche;
};

// The structure-inspection flag of JSON-described dialogs ("[name] title"): the library option
// EspionStructureVarne, read at each question.
class TLecteurInspectionStructure : public TObjetInterfacable, public ILecteurInspectionStructure
{
  VN_CLASSE(TLecteurInspectionStructure, TObjetInterfacable, ILecteurInspectionStructure)
public:
  TLecteurInspectionStructure() : TObjetInterfacable(true) {}
  bool InspectionStructure() override;
};
