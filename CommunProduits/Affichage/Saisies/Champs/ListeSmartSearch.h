#pragma once
// The row search edit of the list panel: a smart search edit whose reset button clears nothing
// (the panel closes the search on it and puts the selection back itself) and that the list
// reaches through IListeSmartSearch, created by the factory this library registers.
//
//   IListeSmartSearch* LEdit = TServiceInscrit<IInstanciateurListeSmartSearch>::Courant()->CreerListeSmartSearch(LPanneau);
//   LEdit->SetOnSearchDone(TRechercheTermineeEvent(this, &TMaListe::SurRecherche));
//
// Main thread only.

#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"

class TListeSmartSearch : public TVnSmartSearch, public IListeSmartSearch
{
  VN_CLASSE(TListeSmartSearch, TVnSmartSearch, IListeSmartSearch)
public:
  using TVnSmartSearch::TVnSmartSearch;

  // IAccesSmartSearch and IVnSmartSearch, answered by the edit itself.
  void DebutMiseAJour() override { TVnSmartSearch::DebutMiseAJour(); }
  void ViderElements() override { TVnSmartSearch::ViderElements(); }
  void FinMiseAJour() override { TVnSmartSearch::FinMiseAJour(); }
  void AjouterElement(const std::string& AElement, TObject* AObjet) override { TVnSmartSearch::AjouterElement(AElement, AObjet); }
  void RelancerRecherche() override { TVnSmartSearch::RelancerRecherche(); }
  TWinControl* Controle() override { return this; }
  void SetMinSearchLength(int AValeur) override { TVnSmartSearch::SetMinSearchLength(AValeur); }
  void SetMaxResults(int AValeur) override { TVnSmartSearch::SetMaxResults(AValeur); }
  void SetShowResetButton(bool AValeur) override { TVnSmartSearch::SetShowResetButton(AValeur); }
  void SetOnItemSelected(TNotifyEvent AEvenement) override { TVnSmartSearch::SetOnItemSelected(AEvenement); }
  TObject* GetSelectedObject() override { return TVnSmartSearch::GetSelectedObject(); }
  // IListeSmartSearch
  std::string GetTexte() override { return GetText(); }
  void SetTexte(const std::string& ATexte) override { SetText(ATexte); }
  int GetCurseur() override { return GetSelStart(); }
  void SetCurseur(int APosition) override { SetSelStart(APosition); }
  void SetTexteIndicatif(const std::string& ATexte) override { TVnSmartSearch::SetTexteIndicatif(ATexte); }
  void SetAcceptDropDown(bool AValeur) override { TVnSmartSearch::SetAcceptDropDown(AValeur); }
  void SetAlwaysShowButton(bool AValeur) override { TVnSmartSearch::SetAlwaysShowButton(AValeur); }
  int MargeTexte() override { return ZoneTexteVisible().Left; }
  void SetOnSearchDone(const TRechercheTermineeEvent& AEvenement) override { OnSearchDone = AEvenement; }
  void SetOnButtonUp(const TNotifyEvent& AEvenement) override { OnButtonUp = AEvenement; }
  void SetOnKeyPress(const TKeyPressEvent& AEvenement) override { OnKeyPress = AEvenement; }
  void SetOnKillFocus(const TNotifyEvent& AEvenement) override { OnKillFocus = AEvenement; }

  // The button only tells OnButtonUp: the text and the results stay as they are.
  void BoutonZoneRelache() override;
};

// The factory of the row search edit, registered by this library's start-up.
void InscrireListeSmartSearch();
void RetirerListeSmartSearch();
