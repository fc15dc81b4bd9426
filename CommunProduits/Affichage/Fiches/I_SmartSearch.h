#pragma once
// The smart search edit (TVnSmartSearch, a control of the entry module) as the modules that do
// not link it reach it: its candidates (IAccesSmartSearch, the control's own interface), the
// settings and the chosen candidate (IVnSmartSearch), and the factory that the entry module
// registers at its start-up (IInstanciateurSmartSearch). Without the factory, nothing that needs
// the edit is shown. The list panel's row search uses its own kind of edit (IListeSmartSearch,
// IInstanciateurListeSmartSearch): the panel turns every search into hidden rows itself.
//
//   if (IPtr<IInstanciateurSmartSearch> F = TServiceInscrit<IInstanciateurSmartSearch>::Courant()) {
//     IVnSmartSearch* LEdit = F->CreerSmartSearch(LFiche);   // owned by LFiche
//     LEdit->DebutMiseAJour();
//     LEdit->AjouterElement("Fichier > Ouvrir", LElement);
//     LEdit->FinMiseAJour();
//   }

#include <string>

#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Vcl/Controls.h"

struct IAccesSmartSearch : IInterface
{
  VN_IID(IAccesSmartSearch, "{8F9BB739-2136-4DB7-8A93-44B6DBDBB5B3}");
  virtual void DebutMiseAJour() = 0;
  virtual void ViderElements() = 0;
  virtual void FinMiseAJour() = 0;
  // Appends a candidate with its object (weak).
  virtual void AjouterElement(const std::string& AElement, TObject* AObjet) = 0;
  // Restarts the pause after which the search runs.
  virtual void RelancerRecherche() = 0;
};

struct IVnSmartSearch : IAccesSmartSearch
{
  VN_IID(IVnSmartSearch, "{BBEF5466-B519-4A23-8605-0FC222ACFEA5}");
  // The edit itself (parent, alignment, hint, tab order, focus are the control's).
  virtual TWinControl* Controle() = 0;
  // The shortest trimmed text that is searched.
  virtual void SetMinSearchLength(int AValeur) = 0;
  // The most rows shown in the drop-down.
  virtual void SetMaxResults(int AValeur) = 0;
  // The reset button inside the edit.
  virtual void SetShowResetButton(bool AValeur) = 0;
  // Fired when a result is chosen (and when the choice is cleared).
  virtual void SetOnItemSelected(TNotifyEvent AEvenement) = 0;
  // The object of the chosen candidate; nil when none is chosen.
  virtual TObject* GetSelectedObject() = 0;
};

struct IInstanciateurSmartSearch : IInterface
{
  VN_IID(IInstanciateurSmartSearch, "{F6D58250-14E0-45EA-AC3D-9540914CA088}");
  // A new edit owned by AOwner.
  virtual IVnSmartSearch* CreerSmartSearch(TComponent* AOwner) = 0;
};

// Every search the edit ran: its text and the candidates found (each with its object).
using TRechercheTermineeEvent = TDelegue<void(TObject*, const std::string&, const TSearchResults&)>;

// The search edit of a list panel: its reset button leaves the text alone (the panel closes the
// search on it), and the panel follows each search, the keys and the loss of the focus.
struct IListeSmartSearch : IVnSmartSearch
{
  VN_IID(IListeSmartSearch, "{5E0B7C2A-9D41-4F6B-B3A8-2C7E61D94F05}");
  virtual std::string GetTexte() = 0;
  // Writing the text runs the search again after the usual pause.
  virtual void SetTexte(const std::string& ATexte) = 0;
  virtual int GetCurseur() = 0;
  virtual void SetCurseur(int APosition) = 0;
  // The grey text shown while the edit is empty.
  virtual void SetTexteIndicatif(const std::string& ATexte) = 0;
  virtual void SetAcceptDropDown(bool AValeur) = 0;
  // The button shows even while the edit is empty.
  virtual void SetAlwaysShowButton(bool AValeur) = 0;
  // Space between the edit's left edge and its text.
  virtual int MargeTexte() = 0;
  virtual void SetOnSearchDone(const TRechercheTermineeEvent& AEvenement) = 0;
  // The edit's button was released.
  virtual void SetOnButtonUp(const TNotifyEvent& AEvenement) = 0;
  virtual void SetOnKeyPress(const TKeyPressEvent& AEvenement) = 0;
  virtual void SetOnKillFocus(const TNotifyEvent& AEvenement) = 0;
};

struct IInstanciateurListeSmartSearch : IInterface
{
  VN_IID(IInstanciateurListeSmartSearch, "{C93D4E18-72A6-4B0F-8E55-A1F0B6D3C729}");
  // A new edit owned by AOwner.
  virtual IListeSmartSearch* CreerListeSmartSearch(TComponent* AOwner) = 0;
};
