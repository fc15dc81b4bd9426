#pragma once
// The in-place entry in progress, process-wide: the editor that lists and forms show over a cell
// or a field, the state its entry is in, and the filter of mouse clicks that turns a click
// elsewhere into a validation. Lists, forms, page changes and the console lock end or abandon the
// entry through it before they act.
//
//   TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(LEditeur);   // entry starts: esInit
//   while (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
//     Application->HandleMessage();
//   TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
//   ...
//   TSingletonGestionSaisies::SortirSiEnSaisie(false);   // elsewhere: validate what is being typed
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Vcl/Controls.h"

VN_ENUMERATION(TEtatSaisie, esInit, esAnnulation, esError, esValidationParClavier, esValidationParClickAilleurs,
               esValidationParSortirSiEnSaisie);

// The key that ended an in-place entry; the list moves from cell to cell by it.
VN_ENUMERATION(TypeToucheDeValidation, tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut,
               tvFin, tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite);

// The editor of an in-place entry. The object implementing it is the editor control itself.
struct IControleDynamiqueSaisie : IInterface
{
  VN_IID(IControleDynamiqueSaisie, "{58366D2B-98DB-4F02-993B-22A3F5383FA0}");
  // The editor is showing: an entry is in progress.
  virtual bool EstEnSaisie() = 0;
  // The window the editor is shown in.
  virtual HWND GetHandleSaisie() = 0;
  virtual bool EstSaisieVide() = 0;
};

// Offered by a host control that wants the in-place editor elsewhere than proposed, or with
// another setting (the list imposes its rectangle and its font size).
struct ISaisieCustomEdition : IInterface
{
  VN_IID(ISaisieCustomEdition, "{41E52FF7-B0B9-4F26-8C85-4F2ED0BA151D}");
  virtual TRect RectangleEdition(const TRect& APropose) = 0;
  virtual int ValeurEdition(int ADefaut) = 0;
};

// The host's rectangle when it offers ISaisieCustomEdition, else ARect.
TRect RectangleEditionSaisie(TControl* AControle, const TRect& ARect);
// The host's setting when it offers ISaisieCustomEdition, else ADefaut.
int ValeurSaisieCustomEdition(TControl* AControle, int ADefaut);

class TSingletonGestionSaisies : public TClasseFinalisable
{
  VN_CLASSE(TSingletonGestionSaisies, TClasseFinalisable)
public:
  static TEtatSaisie GetEtatSaisie();
  // esInit also clears the keyboard-validation flag, esValidationParClavier sets it.
  static void SetEtatSaisie(TEtatSaisie AEtat);
  static bool ValidationParClavier();
  // An editor registered and showing, unless a test says otherwise (GestionSaisiesEssais.h).
  static bool EstEnSaisie();
  // Ends the entry in progress: cancelled with AAbandon, else validated; the editor reacts to
  // the state. Answers whether an entry was in progress.
  static bool SortirSiEnSaisie(bool AAbandon);
  // An editor starts its entry (state esInit, the keyboard flag left) and the click filter is
  // installed; nil forgets the editor and removes the filter.
  static void AffecterControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle);
  static IControleDynamiqueSaisie* ControleDynamiqueSaisie();
  // What the click filter decides for a mouse message: true when it reaches its window.
  static bool ClicAutorise(const TMsg& AMsg);
  static void Finaliser();
};

// Classes of the windows in which a click leaves the entry alone: the platform's drop-down list
// and menu, and the toolkit's pop-up menu and drop-down list that stand for them.
inline constexpr const char* NomClasseListeDeroulante = "ComboLBox";
inline constexpr const char* NomClasseMenuSysteme = "#32768";
inline constexpr const char* NomClasseMenuSurgissant = "TFenetreMenuSurgissant";
inline constexpr const char* NomClasseListeDeroulanteBoite = "TVnListeDeroulante";

// ---- The modal one-line entry over a rectangle, as this module reaches it --------------------

// True when the key validates the entry; AToucheFinale is then written.
using TypeFiltreToucheValidation = bool (*)(uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                                            TypeToucheDeValidation& AToucheFinale);
// May replace a typed character, or drop it by setting it to 0.
using TypeProcKeyOverride = std::function<void(char16_t&)>;

// The in-place entry of the data-entry controls, registered by their module.
struct ISaisiesSurPlace : IInterface
{
  VN_IID(ISaisiesSurPlace, "{C7D3A0E5-2B61-4F0C-9A3E-8D54B1F27C60}");
  // Runs the entry over ARect (client coordinates of AControle) until it ends; true with the new
  // text in ATexte when validated.
  virtual bool SaisirTexteDansRect(TControl* AControle, const TRect& ARect, int ALongueurMax, bool ASelectionnerTout, bool ARefuserVide,
                                   TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte,
                                   const TypeProcKeyOverride& ASurchargeTouche, bool AInchangeEstAnnulation) = 0;
};

inline IPtr<ISaisiesSurPlace> SaisiesSurPlace() { return TServiceInscrit<ISaisiesSurPlace>::Courant(); }

// The list option under which Enter, Tab both ways and the right arrow all validate as tvRetour.
inline constexpr uint32_t OptionValidationParFlecheDroite = 4;

// Edits the text of a list cell over its edit rectangle (client coordinates of the list) with
// the registered in-place entry; false when cancelled or when no entry is registered. The
// maximum length and the option flags are the list's.
bool EditerTexteCelluleSurPlace(TControl* AListe, const TRect& ARectEdition, int ALongueurMax, uint32_t AOptions,
                                TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte);
