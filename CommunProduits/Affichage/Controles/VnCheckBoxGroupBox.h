#pragma once
// A group box whose caption is a check box: ticking it switches on the feature that the group's
// contents configure. Ticking does not grey or un-grey the children by itself: the screens do
// so from the box's state (the group box still passes its own enabled state on).
//
//   auto* LGroupe = Creer<TVnCheckBoxGroupBox>(LFiche);
//   LGroupe->SetCaption("Annoncer le serveur sur le réseau");
//   LGroupe->OnCBClick = TNotifyEvent(this, &TPage::AnnonceCliquee);
//   LGroupe->SetCBCheckedSansEvenement(LParametres.Annonce);

#include <string>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"

class TVnCustomCheckBoxGroupBox : public TVnCustomGroupBox
{
  VN_CLASSE(TVnCustomCheckBoxGroupBox, TVnCustomGroupBox)
public:
  explicit TVnCustomCheckBoxGroupBox(TComponent* AOwner = nullptr);
  ~TVnCustomCheckBoxGroupBox() override;

  TVnCheckBox* CheckBox() const { return FCheckBox; }
  bool GetCBChecked() const { return FCheckBox->GetChecked(); }
  // Fires OnCBClick like a click when the state changes.
  void SetCBChecked(bool A) { FCheckBox->SetChecked(A); }
  void SetCBCheckedSansEvenement(bool A);
  TCheckBoxState GetCBState() const { return FCheckBox->GetState(); }
  void SetCBState(TCheckBoxState A) { FCheckBox->SetState(A); }
  bool GetCBAllowGrayed() const { return FCheckBox->GetAllowGrayed(); }
  void SetCBAllowGrayed(bool A) { FCheckBox->SetAllowGrayed(A); }
  TNotifyEvent GetOnCBClick() const { return FCheckBox->OnClick; }
  void SetOnCBClick(TNotifyEvent A) { FCheckBox->OnClick = A; }
  // The check box's caption; the group box's own caption is blank room under it.
  const std::string& GetCaption() const { return FCheckBox->GetCaption(); }
  void SetCaption(const std::string& A);
  void SetTag(intptr_t A);

private:
  TVnCheckBox* FCheckBox = nullptr;  // owned
};

class TVnCheckBoxGroupBox : public TVnCustomCheckBoxGroupBox
{
  VN_CLASSE(TVnCheckBoxGroupBox, TVnCustomCheckBoxGroupBox)
public:
  using TVnCustomCheckBoxGroupBox::TVnCustomCheckBoxGroupBox;
};
