#pragma once
// The search box: a skinned edit holding candidate strings (each with an optional object) that,
// after a short pause in the typing, ranks the candidates against the text (RechercheIntelligente)
// and shows the best ones in a drop-down under the edit, their matched letters highlighted;
// choosing one puts it into the edit and reports its object. Modules that do not link it reach
// it through IVnSmartSearch and the factory registered by this library's start-up.
//
//   auto* LRecherche = Creer<TVnSmartSearch>(LFiche);
//   LRecherche->DebutMiseAJour();
//   LRecherche->AjouterElement("École Jules Ferry", LEcole);
//   LRecherche->FinMiseAJour();
//   LRecherche->SetOnItemSelected(TNotifyEvent(this, &TMaFiche::SurChoix));
//
// Main thread only.

#include "CommunProduits/Affichage/Fiches/I_SmartSearch.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"

class TVnSmartSearch;

// The drop-down of the search box: a pop-up window that never takes the activation, filled by
// the owner-drawn list "ListBox" and a hidden panel "Preview".
class TVnListBoxForm : public TForm
{
  VN_CLASSE(TVnListBoxForm, TForm)
public:
  TVnListBoxForm(TComponent* AOwner, TVnSmartSearch* AEdit);
  TVnListBox* ListBox() const { return FListBox; }
  TPanel* Preview() const { return FPreview; }

private:
  TVnListBox* FListBox;
  TPanel* FPreview;
};

using TUpdateValueEvent = TDelegue<void(TObject*, const std::string&)>;
using TSearchDoneEvent = TDelegue<void(TObject*, const std::string&, const TSearchResults&)>;
using TDropDownChangeEvent = TDelegue<void(TObject*, const std::string&, TObject*, TControl*, int&)>;
using TAddNewEntryEvent = TDelegue<bool(TObject*, const std::string&)>;
// The row is drawn by the handler when it clears ADefaut.
using TDropDownDrawItemEvent = TDelegue<void(TObject*, TCanvas&, int, const std::string&, TObject*, const TRect&, uint32_t, bool&)>;

class TVnSmartSearch : public TVnEdit, public IVnSmartSearch
{
  VN_CLASSE(TVnSmartSearch, TVnEdit, IVnSmartSearch, IAccesSmartSearch)
public:
  using TypeSearchDepth = ::TypeSearchDepth;
  explicit TVnSmartSearch(TComponent* AOwner = nullptr);
  ~TVnSmartSearch() override;

  // IAccesSmartSearch
  void DebutMiseAJour() override {}
  void ViderElements() override { FCandidats.Vider(); }
  void FinMiseAJour() override {}
  void AjouterElement(const std::string& AElement, TObject* AObjet) override { FCandidats.Ajouter(AElement, AObjet); }
  void RelancerRecherche() override;
  // IVnSmartSearch
  TWinControl* Controle() override { return this; }
  void SetMinSearchLength(int AValeur) override { FMinSearchLength = AValeur; }
  void SetMaxResults(int AValeur) override { FMaxResults = std::max(1, AValeur); }
  void SetShowResetButton(bool AValeur) override;
  void SetOnItemSelected(TNotifyEvent AEvenement) override { OnItemSelected = AEvenement; }
  TObject* GetSelectedObject() override { return FObjetChoisi; }

  int GetMaxResults() const { return FMaxResults; }
  int GetMinSearchLength() const { return FMinSearchLength; }
  int GetDropDownItemHeight() const { return FDropDownItemHeight; }
  void SetDropDownItemHeight(int A) { FDropDownItemHeight = std::max(16, A); }
  TypeSearchDepth GetSearchDepth() const { return FSearchDepth; }
  void SetSearchDepth(TypeSearchDepth A) { FSearchDepth = A; }
  bool GetAutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool A) { FAutoComplete = A; }
  bool GetAcceptDropDown() const { return FAcceptDropDown; }
  void SetAcceptDropDown(bool A) { FAcceptDropDown = A; }
  bool GetAutosizeListWidth() const { return FAutosizeListWidth; }
  void SetAutosizeListWidth(bool A) { FAutosizeListWidth = A; }
  bool GetHighLightWords() const { return FHighLightWords; }
  void SetHighLightWords(bool A) { FHighLightWords = A; }
  bool GetAlwaysShowButton() const { return FAlwaysShowButton; }
  void SetAlwaysShowButton(bool A);
  const std::string& GetSelectedString() const { return FChaineChoisie; }
  const TSearchResults& Resultats() const { return FResultats; }
  // Off: the host ranks its rows itself from OnSearchDone; the drop-down is not filled.
  void SetRemplirListe(bool A) { FRemplirListe = A; }

  TVnListBoxForm* DropDown() const { return FDropDown; }
  bool DropDownOuvert() const { return FDropDown->GetVisible(); }
  // The pause timer's end (timer 300, 150 ms): the search runs.
  void FinPause(TObject* ASender = nullptr);
  bool PauseEnCours() const;
  void Fermer(bool AValider);
  // Applies row AIndex (-1: none): the text, the chosen string and object, OnItemSelected.
  void AppliquerRangee(int AIndex);
  // A click on row AIndex: chosen, then the drop-down closes with validation.
  void ChoisirRangee(int AIndex);
  // The background of the matched letters.
  static constexpr TColor CouleurSurlignage = TColor(0x00E6D8AD);
  static constexpr uint64_t IdMinuterieRecherche = 300;
  static constexpr uint32_t PauseRecherche = 150;

  TUpdateValueEvent OnUpdateValueNeeded;
  TNotifyEvent OnItemSelected;
  TDropDownChangeEvent OnDropDownChange;
  TDropDownDrawItemEvent OnDropDownDrawItem;
  // Declared for the hosts; no row offers a new entry.
  TAddNewEntryEvent OnAddNewEntry;
  TSearchDoneEvent OnSearchDone;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void BoutonZoneRelache() override;
  void WndProc(TMessage& AMessage) override;

protected:
  void Change() override;
  void DoExit() override;

private:
  friend class TListeResultatsRecherche;
  void Rechercher();
  void Afficher();
  void Placer();
  void MettreAJourBouton();
  void DessinerRangee(TCanvas& ACanvas, int AIndex, const TRect& ARect, uint32_t AEtat);
  void EcrireTexte(const std::string& ATexte);

  TCandidatsRecherche FCandidats;
  TSearchResults FResultats;
  TObjetPossede<TTimer> FPause;
  TVnListBoxForm* FDropDown = nullptr;  // owned
  std::vector<int> FRangsResultats;  // the result shown in each row
  std::string FDernierTexte, FChaineChoisie;
  TObject* FObjetChoisi = nullptr;  // weak
  int FDropDownItemHeight = 16, FMaxResults = 8, FMinSearchLength = 2;
  TypeSearchDepth FSearchDepth = sdPosIndependant;
  bool FAutosizeListWidth = true, FAcceptDropDown = true, FAutoComplete = false, FShowResetButton = true, FHighLightWords = true,
       FAlwaysShowButton = false, FRemplirListe = true, FEcritureInterne = false;
};
