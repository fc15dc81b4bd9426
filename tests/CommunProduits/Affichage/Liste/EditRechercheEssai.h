/*
 * Gives panel tests a search edit they can inspect and drive by hand. The panel obtains the edit
 * from the registered factory, then fills its candidates and sets its options and events, which
 * land in public fields. A test reaches the same edit through the factory's Dernier, calls Taper,
 * and the matches go straight to the OnSearchDone handler the panel installed.
 */
#pragma once
// The row search edit as the list sees it, played by a plain edit that records what the panel
// gives it; its factory is registered for the life of the object that installs it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Fiches/I_SmartSearch.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/StdCtrls.h"

class TEditRechercheEssai : public TCustomEdit, public IListeSmartSearch
{
  VN_CLASSE(TEditRechercheEssai, TCustomEdit, IListeSmartSearch, TVia<IVnSmartSearch, IListeSmartSearch>,
            TVia<IAccesSmartSearch, IListeSmartSearch>)
public:
  using TCustomEdit::TCustomEdit;
  void DebutMiseAJour() override {}
  void ViderElements() override { Candidats.clear(); }
  void FinMiseAJour() override {}
  // The object is kept as a bare pointer beside its text, so it must outlive the searches that
  // hand it back.
  void AjouterElement(const std::string& AElement, TObject* AObjet) override { Candidats.emplace_back(AElement, AObjet); }
  // Refilling the candidates does not search again by itself: the test calls Rechercher when it
  // wants new results.
  void RelancerRecherche() override {}
  TWinControl* Controle() override { return this; }
  void SetMinSearchLength(int AValeur) override { MinSearchLength = AValeur; }
  void SetMaxResults(int AValeur) override { MaxResults = AValeur; }
  void SetShowResetButton(bool) override {}
  void SetOnItemSelected(TNotifyEvent AEvenement) override { OnItemSelected = AEvenement; }
  // Nothing in this class sets Choisi; the test assigns it before firing OnItemSelected.
  TObject* GetSelectedObject() override { return Choisi; }
  std::string GetTexte() override { return GetText(); }
  void SetTexte(const std::string& ATexte) override { SetText(ATexte); }
  int GetCurseur() override { return GetSelStart(); }
  void SetCurseur(int APosition) override { SetSelStart(APosition); }
  void SetTexteIndicatif(const std::string& ATexte) override { TexteIndicatif = ATexte; }
  void SetAcceptDropDown(bool AValeur) override { AcceptDropDown = AValeur; }
  void SetAlwaysShowButton(bool AValeur) override { AlwaysShowButton = AValeur; }
  int MargeTexte() override { return 3; }
  void SetOnSearchDone(const TRechercheTermineeEvent& AEvenement) override { OnSearchDone = AEvenement; }
  void SetOnButtonUp(const TNotifyEvent& AEvenement) override { OnButtonUp = AEvenement; }
  void SetOnKeyPress(const TKeyPressEvent& AEvenement) override { OnKeyPress = AEvenement; }
  void SetOnKillFocus(const TNotifyEvent& AEvenement) override { OnKillFocus = AEvenement; }

  // Types ATexte and runs the search: the candidates holding it, as the smart search gives them.
  void Taper(const std::string& ATexte)
  {
    SetText(ATexte);
    Rechercher();
  }
  // Matching is by substring and case-sensitive: with "Alpha" and "alpin" as candidates, the text
  // "al" finds only "alpin". The handler runs before this method returns, so a test can check its
  // effect on the next line.
  void Rechercher()
  {
    TSearchResults r(TSearchResults::ComparaisonParDefaut);
    // std::string::find locates an empty string at position 0 of any text, so without this test an
    // empty edit would return every candidate. As it is, the handler still gets called, with no
    // results.
    if (!GetText().empty())
      for (const auto& [LTexte, LObjet] : Candidats)
        if (LTexte.find(GetText()) != std::string::npos)
          r.Add(TResultInfo{LObjet, LTexte, 0, mtLow, {}});
    if (OnSearchDone)
      OnSearchDone(this, GetText(), r);
  }

  std::vector<std::pair<std::string, TObject*>> Candidats;
  std::string TexteIndicatif;
  int MinSearchLength = 0, MaxResults = 0;
  bool AcceptDropDown = true, AlwaysShowButton = false;
  TObject* Choisi = nullptr;
  TNotifyEvent OnItemSelected, OnButtonUp, OnKillFocus;
  TRechercheTermineeEvent OnSearchDone;
  TKeyPressEvent OnKeyPress;
};

class TFabriqueEditRechercheEssai : public TObjetInterfacable, public IInstanciateurListeSmartSearch
{
  VN_CLASSE(TFabriqueEditRechercheEssai, TObjetInterfacable, IInstanciateurListeSmartSearch)
public:
  // Each call overwrites Dernier, so with several panels it points at the edit created last. It is
  // null until the first call and usable only while that edit's owner lives.
  IListeSmartSearch* CreerListeSmartSearch(TComponent* AOwner) override
  {
    Dernier = Creer<TEditRechercheEssai>(AOwner);
    return Dernier;
  }
  TEditRechercheEssai* Dernier = nullptr;  // owned by its owner
};

// Installs the factory; the previous one comes back when it goes.
struct TInscriptionEditRechercheEssai
{
  // Declared before Inscription because members are initialised in declaration order and the
  // registration reads this pointer.
  TFabriqueEditRechercheEssai* Fabrique = Creer<TFabriqueEditRechercheEssai>();
  TInscriptionService<IInstanciateurListeSmartSearch> Inscription{IPtr<IInstanciateurListeSmartSearch>(Fabrique)};
};
