#pragma once
// The group-by band of a selection list: a panel over the list with its caption ("Regrouper
// par :") and a combo of the groupings the owner offers. The band shows only when the combo has
// items; the combo keeps right of its caption and to the room the band leaves it. The list makes
// the band, hands over the change of the combo and hears nothing else from here.
//
//   FRegroupement.Construire(*this, TNotifyEvent(this, &TListeSelec::ComboBoxTriChange));
//   FRegroupement.Definir({"Classe", "Niveau"}, 0, AProc);
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Plateforme/Vcl/Classes.h"

class TListeSelec;
class TVnSkinPanel;
class TVnLabel;
class TVnComboBox;
class TWinControl;

// The owner's answer to a change of grouping: the list and the position chosen in the combo.
using TypeProcRegroupement = std::function<void(TListeSelec* AListe, int32_t APosition)>;

class TRegroupementListeSelec
{
public:
  // The band, aligned at the top of AFrame and hidden; its caption and an empty combo.
  void Construire(TWinControl& AFrame, TNotifyEvent ASurChangement);
  TVnSkinPanel* Panneau() const { return FPanneau; }
  TVnLabel* Libelle() const { return FLibelle; }
  TVnComboBox* Combo() const { return FCombo; }

  // The combo has groupings to offer: the band shows only then.
  bool AvecElements() const;
  void Definir(const std::vector<std::string>& ATextes, int32_t APosition, TypeProcRegroupement AProc);
  // A caption of the owner's, the combo AEcart pixels right of it.
  void SetLibelle(const std::string& ATexte, int32_t AEcart);
  void PlacerCombo(int32_t AEcart);
  // The combo as wide as its list.
  void AjusterLargeur();
  // The combo kept to the room right of it, up to its list's width.
  void AjusterALaPlace();
  // The owner hears of the position chosen.
  void Annoncer(TListeSelec* AListe) const;

private:
  TypeProcRegroupement FProc;
  TVnSkinPanel* FPanneau = nullptr;  // owned by the frame
  TVnLabel* FLibelle = nullptr;
  TVnComboBox* FCombo = nullptr;
};
