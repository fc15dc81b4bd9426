#pragma once
// The smart search edit (TVnSmartSearch, a control of the entry module) as the modules that do
// not link it reach it: its candidates (IAccesSmartSearch, the control's own interface), the
// settings and the chosen candidate (IVnSmartSearch), and the factory that the entry module
// registers at its start-up (IInstanciateurSmartSearch). Without the factory, nothing that needs
// the edit is shown.
//
//   if (IPtr<IInstanciateurSmartSearch> F = TServiceInscrit<IInstanciateurSmartSearch>::Courant()) {
//     IVnSmartSearch* LEdit = F->CreerSmartSearch(LFiche);   // owned by LFiche
//     LEdit->DebutMiseAJour();
//     LEdit->AjouterElement("Fichier > Ouvrir", LElement);
//     LEdit->FinMiseAJour();
//   }

#include <string>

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
