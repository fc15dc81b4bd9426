#pragma once
// The modal in-place entry: a borderless one-line editor shown over a rectangle of a host
// control (a list cell, an edit-look panel), registered with the entry manager, and the
// application's loop run until the entry ends. The routines answer whether a new value was
// validated and give the key that ended the entry, so that the host moves on to the next cell.
//
//   TypeToucheDeValidation LTouche;
//   std::string LTexte = LCellule;
//   if (SaisirTexteDansRect(LListe, LRect, 40, true, false, FiltreToucheRetourTabulation, LTouche, LTexte, nullptr, true))
//     LCellule = LTexte;
//
// Main thread only; one entry at a time.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "CommunProduits/Affichage/Fiches/I_ControleFacadeEdition.h"
#include "CommunProduits/Affichage/Fiches/VnEditEntier.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

VN_RESOURCESTRING(SaisiesSurPlace_RS_TitreSaisieIncorrecte, "Saisie incorrecte");
VN_RESOURCESTRING(SaisiesSurPlace_RS_HorsBornes_DD, "Le nombre saisi doit être compris entre %d et %d.");

// A host that wants the in-place editor elsewhere than its whole client area (the edit-look
// panel) implements IControleFacadeEdition.

// True when AKey, one of ATouches, validates: see the table in the .cpp. AToucheFinale is
// written only then.
bool FiltrerToucheDeValidation(std::initializer_list<uint16_t> ATouches, uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut,
                               bool ACurseurALaFin, TypeToucheDeValidation& AToucheFinale);
// Enter alone; the filter of a routine given none.
bool FiltreToucheRetour(uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                        TypeToucheDeValidation& AToucheFinale);
// Enter and Tab both ways.
bool FiltreToucheRetourTabulation(uint16_t AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                                  TypeToucheDeValidation& AToucheFinale);

// The warning box of a refused entry, close button alone; returns when the user closed it.
void AfficherErreurSaisie(const std::string& ATitre, const std::string& ATexte);

// The text editor of the entry.
class TChampsSaisieSimple : public TVnEdit, public IControleDynamiqueSaisie
{
  VN_CLASSE(TChampsSaisieSimple, TVnEdit, IControleDynamiqueSaisie)
public:
  explicit TChampsSaisieSimple(TComponent* AOwner);
  ~TChampsSaisieSimple() override;

  bool EstEnSaisie() override { return GetVisible(); }
  HWND GetHandleSaisie() override { return Handle(); }
  bool EstSaisieVide() override { return GetText().empty(); }

  bool FRefuserVide = false;
  TypeFiltreToucheValidation FFiltreTouches = &FiltreToucheRetour;
  TypeProcKeyOverride FSurchargeTouche;
  TypeToucheDeValidation FToucheFinale = tvAucune;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;

protected:
  void DoExit() override;
  void Change() override;
  // The skin's face and style, at the size the host imposes.
  void CMFontChanged(TMessage& AMessage) override;

private:
  bool FPoliceEnCours = false;
  // Every character of the text through FSurchargeTouche (a paste, a change by code).
  void SurchargerTexte();
  bool FSurchargeEnCours = false;
};

// The integer editor of the entry.
class TChampsSaisieEntier : public TVnEditEntier, public IControleDynamiqueSaisie
{
  VN_CLASSE(TChampsSaisieEntier, TVnEditEntier, IControleDynamiqueSaisie)
public:
  explicit TChampsSaisieEntier(TComponent* AOwner);
  ~TChampsSaisieEntier() override;

  bool EstEnSaisie() override { return GetVisible(); }
  HWND GetHandleSaisie() override { return Handle(); }
  bool EstSaisieVide() override { return EstVide(); }
  bool EstIndefini() const;

  bool FRefuserVide = false;
  TypeFiltreToucheValidation FFiltreTouches = &FiltreToucheRetour;
  TypeToucheDeValidation FToucheFinale = tvAucune;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;

protected:
  void DoExit() override;
  void CMFontChanged(TMessage& AMessage) override;

private:
  bool FPoliceEnCours = false;
};

// Key down in an editor, before its own handling: Escape cancels, a key the filter accepts
// validates (unless the text is empty and ARefuserVide). True when the key was consumed.
bool TraiterToucheDeSaisie(TCustomEdit* AEditeur, WPARAM& AKey, TShiftState AShift, TypeFiltreToucheValidation AFiltre, bool ARefuserVide,
                           TypeToucheDeValidation& AToucheFinale);

bool SaisirTexteDansRect(TControl* AControle, const TRect& ARect, int ALongueurMax, bool ASelectionnerTout, bool ARefuserVide,
                         TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte,
                         const TypeProcKeyOverride& ASurchargeTouche, bool AInchangeEstAnnulation);
// Over the host's edit rectangle; an entry already running is ended as validated and this one
// does not start (false).
bool SaisirTexteCellule(TControl* AControle, int ALongueurMax, bool ASelectionnerTout, bool ARefuserVide,
                        TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte,
                        const TypeProcKeyOverride& ASurchargeTouche);
bool SaisirEntierDansCellule(TControl* AControle, const TRect& ARect, bool AAutoriserNegatif, int AMin, int AMax, bool ASelectionnerTout,
                             bool ARefuserVide, TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, int& AValeur,
                             bool& AEstVide, bool AAutoriserVide, bool ACommencerIndefini, const std::string& AMessageErreur,
                             bool AInchangeEstAnnulation);
bool SaisirEntierDansRect(TControl* AControle, const TRect& ARect, bool AAutoriserNegatif, int AMin, int AMax, bool ASelectionnerTout,
                          bool ARefuserVide, TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, int& AValeur,
                          bool ACommencerIndefini, const std::string& AMessageErreur, bool AInchangeEstAnnulation);

// Registers the entry above as ISaisiesSurPlace (module list of this folder).
void InscrireSaisiesSurPlace();
void RetirerSaisiesSurPlace();

// ---- Durations and times of day ---------------------------------------------------------------

#include <bit>

#include "CommunProduits/Fondation/SaisieHoraire.h"

VN_RESOURCESTRING(SaisiesSurPlace_RS_FormatDuree, "La valeur saisie n'a pas le format attendu");
VN_RESOURCESTRING(SaisiesSurPlace_RS_HeureHorsBornes_SS, "L'heure doit être comprise entre %s et %s");
VN_RESOURCESTRING(SaisiesSurPlace_RS_DureeHorsBornes_SS, "La durée doit être comprise entre %s et %s.");

// The undefined duration: a quiet NaN, told apart bit for bit.
inline constexpr uint64_t MotifDureeIndefinie = 0xFFF8000000000000;
inline TypeDuree DureeIndefinie() { return std::bit_cast<TypeDuree>(MotifDureeIndefinie); }
inline bool EstDureeIndefinie(TypeDuree ADuree) { return std::bit_cast<uint64_t>(ADuree) == MotifDureeIndefinie; }
inline constexpr TypeDuree DureeNulle = 0.0;

// The duration editor of the entry.
class TChampsSaisieDuree : public TVnEdit, public IControleDynamiqueSaisie
{
  VN_CLASSE(TChampsSaisieDuree, TVnEdit, IControleDynamiqueSaisie)
public:
  TChampsSaisieDuree(TComponent* AOwner, const TRect& ARect, TypeDuree ADureeMin, TypeDuree ADureeMax, TypeDuree ADureeSequence,
                     TypeOptionsSaisieDuree AOptions);
  ~TChampsSaisieDuree() override;

  bool EstEnSaisie() override { return GetVisible(); }
  HWND GetHandleSaisie() override { return Handle(); }
  bool EstSaisieVide() override { return GetText().empty(); }

  // 0 valid (ADuree written unless the text is an accepted empty one), 1 wrong format, 2 out of range.
  int ValiderTexte(TypeDuree& ADuree) const;
  void AfficherErreurDuree(int AResultat) const;

  bool FEstHeure = false;
  bool FVideAutorise = false;
  TypeDuree FDureeMax = 0, FDureeMin = 0, FDureeSequence = 0;
  TypeToucheDeValidation FToucheFinale = tvAucune;
  TypeOptionsSaisieDuree FOptions;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;

protected:
  void DoExit() override;
  void CMFontChanged(TMessage& AMessage) override;

private:
  std::string TexteBorne(TypeDuree ABorne) const;
  bool FPoliceEnCours = false;
};

// False when cancelled, or when another entry was running (it is ended as validated): ADuree is
// then left as it was. An accepted empty text gives DureeIndefinie (that option) or DureeNulle.
bool SaisirDureeDansRect(TControl* AControle, const TRect& ARect, TypeDuree ADureeMin, TypeDuree ADureeMax, TypeDuree ADureeSequence,
                         TypeToucheDeValidation& AToucheFinale, TypeDuree& ADuree, TypeOptionsSaisieDuree AOptions);
// A time of day in [0h00, 24h00); ATexte is the time written back. AOption and AFiltre are the
// callers' and change nothing: Enter and Tab validate.
bool SaisirHeureDansRect(TControl* AControle, const TRect& ARect, bool AOption, TypeFiltreToucheValidation AFiltre,
                         TypeToucheDeValidation& AToucheFinale, TypeDuree& AHeure, std::string& ATexte);
bool SaisirDureeCellule(TControl* AControle, bool AOption, TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale,
                        TypeDuree& AHeure, std::string& ATexte);
