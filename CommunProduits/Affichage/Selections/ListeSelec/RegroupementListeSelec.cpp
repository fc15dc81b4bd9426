/*
 * Builds a caption and a combo in a panel, fills the combo with groupings and passes the chosen
 * position to the owner's callback. Construire comes first, as the other methods use its controls;
 * only AvecElements copes without them. Definir replaces the callback and the items together, and
 * Annoncer does nothing while no callback is set.
 */
#include "CommunProduits/Affichage/Selections/ListeSelec/RegroupementListeSelec.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"

void TRegroupementListeSelec::Construire(TWinControl& AFrame, TNotifyEvent ASurChangement)
{
  FPanneau = Creer<TVnSkinPanel>(&AFrame);
  FPanneau->SetParent(&AFrame);
  FPanneau->SetAlign(alTop);
  FPanneau->SetHeight(21);
  // No method of this class shows the band again; that is left to the code that holds it.
  FPanneau->SetVisible(false);
  FLibelle = Creer<TVnLabel>(&AFrame);
  FLibelle->SetParent(FPanneau);
  FLibelle->SetBounds(0, 3, 41, 13);
  FLibelle->SetAutoSize(true);
  FCombo = Creer<TVnComboBox>(&AFrame);
  FCombo->SetParent(FPanneau);
  FCombo->SetBounds(51, 0, 60, FCombo->GetHeight());
  FCombo->OnChange = ASurChangement;
}

bool TRegroupementListeSelec::AvecElements() const { return FCombo && !FCombo->GetItems().empty(); }

void TRegroupementListeSelec::Definir(const std::vector<std::string>& ATextes, int32_t APosition, TypeProcRegroupement AProc)
{
  FProc = std::move(AProc);
  FCombo->SetItems({});
  FCombo->SetItemIndex(0);
  for (const std::string& LTexte : ATextes)
    (void)FCombo->AddItem(LTexte);
  // The position refers to the new items, so it is set once they are all in.
  FCombo->SetItemIndex(APosition);
  AjusterLargeur();
}

void TRegroupementListeSelec::SetLibelle(const std::string& ATexte, int32_t AEcart)
{
  // The caption sizes itself to its text, so it must change before the combo is placed: a caption
  // at 0, 70 wide, with a gap of 10 puts the combo at 80.
  FLibelle->SetCaption(ATexte);
  PlacerCombo(AEcart);
}

void TRegroupementListeSelec::PlacerCombo(int32_t AEcart) { FCombo->SetLeft(FLibelle->GetLeft() + FLibelle->GetWidth() + AEcart); }

void TRegroupementListeSelec::AjusterLargeur() { FCombo->SetWidth(FCombo->CalculerLargeurListe()); }

void TRegroupementListeSelec::AjusterALaPlace()
{
  if (!AvecElements())
    return;
  // In a band 200 wide with the combo at 80, 120 remain: a list needing 150 is cut to 120, one
  // needing 90 keeps 90. With no room left the former width stays.
  const int32_t LPlace = FPanneau->ClientWidth() - FCombo->GetLeft();
  if (LPlace > 0)
    FCombo->SetWidth(std::min(FCombo->CalculerLargeurListe(), LPlace));
}

void TRegroupementListeSelec::Annoncer(TListeSelec* AListe) const
{
  if (FProc)
    FProc(AListe, FCombo->GetItemIndex());
}
