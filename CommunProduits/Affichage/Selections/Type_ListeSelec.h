#pragma once
// The vocabulary shared by the selection list, its contents, its column and the display tables
// behind them, and by the windows that host a selection list: ordinals, the option set held in
// 32 bits (bit n for option n, as settings and screens store it), the cell coordinate, the cell
// buttons, the group-line look, and the two interfaces through which a list and its host talk.
//
//   TypeOptionsListeSelec LOptions{cSelecAvecCheck, cSelecLectureSeule};
//   int32_t LStocke = OptionsListeSelecEnEntier(LOptions);          // 0x80002
//   LOptions = OptionsListeSelecDepuisEntier(LStocke);
//
//   TypeOptionsAffichageCumul LCumul;
//   LCumul.InitCumulLigne(false, true, 2, 3);                        // a custom group line, level 2 of 3

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/TypesUtiles.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Classes.h"
#include "Plateforme/Vcl/Controls.h"

class TListeSelec;
class TPopupMenu;

// A multi-step operation (line edit, creation, validation of the list): started, waiting for its
// next step, abandoned, accepted.
VN_ENUMERATION(TypeEtatValidation, cValidationDebut, cValidationEnAttente, cValidationAbort, cValidationOk);

// Why a cell is edited: alone, as a step of a whole-line edit, as a step of the creation line.
VN_ENUMERATION(TypeModeEditionSelec, cEditSelecCellule, cEditSelecLigne, cEditSelecNouveau);

VN_ENUMERATION(TypeAffichageCellule, caa_Standard, caa_Shade, caa_Total, caa_Deactivated, caa_Cumul, caa_Couleur);

VN_ENUMERATION(TypeGenreBoutonCellule, GB_Action, GB_Parametre, GB_Popup, GB_Autre);

// The two pseudo states are shown but are not the line's own check.
VN_ENUMERATION(TypeEtatCoche, cEtatDecoche, cEtatCoche, cEtatMixte, cEtatPseudoCoche, cEtatPseudoMixte);
using TypeEtatsCoche = TEnsemble<TypeEtatCoche>;
static_assert(TypeEtatsCoche::TailleStockage == 1, "a set of check states is one byte");

// A line shown as checked in any way.
inline constexpr TypeEtatsCoche cEtatsCochesAffiches{cEtatCoche, cEtatMixte, cEtatPseudoCoche, cEtatPseudoMixte};

// cSelecCentrer is for the hosts only; the list never reads it.
VN_ENUMERATION(TypeOptionListeSelec, cSelecAvecMultiSelection, cSelecAvecCheck, cSelecAvecLigneNouveau, cSelecCentrer,
               cSelecSansSeparateurColonne, cSelecSansParseur, cSelecEditableDoubleClic, cSelecEditableCrayon, cSelecEditionPure,
               cSelecSupprPoubelle, cSelecSupprAvecInfoFantome, cSelecSupprSansInfoFantome, cSelecDropAvecInfoFantome,
               cSelecSansColorierSelection, cSelecSelectionCellule, cSelecToujoursValidable, cSelecSelectionVideNonValidable,
               cSelecItererCreation, cSansAjusterLargeurAuto, cSelecLectureSeule, cSelecSansScrollBars, cSelecAvecBoutonsFleches,
               cSelecSansBoutonRecherche, cSelecAvecColonnesManuelles, cSelecAdapterHauteurLignes, cSelecSansCocheGenerale,
               cSelecAvecDocumentHtml, cSelecParseurSurColonneDeTri);
using TypeOptionsListeSelec = TEnsemble<TypeOptionListeSelec>;
static_assert(TypeOptionsListeSelec::TailleStockage == 4, "the options of a selection list are held in 32 bits");

// The stored form of the options: bit n for option n.
int32_t OptionsListeSelecEnEntier(const TypeOptionsListeSelec& AOptions);
// Bits above the last option are dropped.
TypeOptionsListeSelec OptionsListeSelecDepuisEntier(int32_t AValeur);

// Lines of a content: from 0, -1 for the creation line (or the title row in check and hint
// questions).
using TypeLignesSelec = TTableau<int32_t>;
using TypeEnsembleLignesSelec = TypeEnsemble<int32_t>;

// A cell of the content: column -1 is the check column (or none); line -1 the creation line, below
// -1 the title rows.
struct TypeCoordListeSelec
{
  int32_t Colonne = 0;
  int32_t Rang = 0;

  static constexpr TypeCoordListeSelec Create(int32_t AColonne, int32_t ARang) { return TypeCoordListeSelec{AColonne, ARang}; }
  friend constexpr bool operator==(const TypeCoordListeSelec& A, const TypeCoordListeSelec& B) = default;
};
static_assert(sizeof(TypeCoordListeSelec) == 8, "a cell coordinate is two 32-bit integers");
VN_RECORD(TypeCoordListeSelec, VN_CHAMP(Colonne), VN_CHAMP(Rang));
using TypeCoordsListeSelec = std::vector<TypeCoordListeSelec>;

// One button drawn in a cell or a title; the content fills it through the display options.
struct TypeBoutonCellule
{
  std::string Nom;
  std::string Image5Etats;  // a five-state picture, by name
  TypeGenreBoutonCellule GenreBouton = GB_Action;
  TypeInfoChar InfoChar;
  TypeCodeChar GlyvoFont = 0;
  TPopupMenu* PopupMenu = nullptr;  // shown by a GB_Popup button; not owned
  bool Btn3Pts = false;
  std::string Hint;
  TNotifyEvent OnClick;
  TPicTextPosition Pos = ptpLeftPicCenterTxt;
};

// How a line shows as a group line.
struct TypeOptionsAffichageCumul
{
  bool FEstSelectionnable = false;
  bool FEstUnCumul = false;
  TypeDessinCumul FGenreCumul = dcLigne;
  bool FEstDeploye = false;
  int32_t FNiveau = 0;
  int32_t FNiveauMax = 0;
  int32_t FCustomIndentNegatif = 0;
  bool FAvecCouleurs = true;
  int32_t FCustomColIndex = -1;  // the column carrying the group drawing; -1: the default one
  bool FPropagerCoche = false;  // checking the group line checks its lines
  bool FEstCheckCumul = false;  // the group line has its own check box
  std::vector<TypeBoutonCumul> FBoutonsCumul;

  void Initialiser();
  void InitCumulLigne(bool AEstDeploye, bool AAvecDessinCustom, int32_t ANiveau, int32_t ANiveauMax);
};

// What a host and a content see of a selection list.
struct IListeSelec : IInterface
{
  VN_IID(IListeSelec, "{B3956FC4-6E94-41CB-AEAC-12AEC2F420EA}");
  // Lines shown as checked in any way.
  virtual TypeLignesSelec GetLignesCochees() = 0;
  // Exactly these lines end checked.
  virtual void SetLignesCochees(const TypeLignesSelec& ALignes) = 0;
  virtual TypeLignesSelec GetLignesSelectionnees() = 0;
  virtual bool EstSelectionNonVide() = 0;
  // In the current column.
  virtual TypeLignesSelec GetLignesSelectionnables() = 0;
  // Copies: the lines checked (or selected) and unchecked explicitly.
  virtual TypeEnsembleLignesSelec GetEnsembleCoches() = 0;
  virtual TypeEnsembleLignesSelec GetEnsembleDecoches() = 0;
  virtual TypeCoordsListeSelec GetCellulesSelectionnees() = 0;
  virtual void SetLignesSelectionnees(const TypeLignesSelec& ALignes) = 0;
  virtual bool EstValidable() = 0;
  virtual TListeSelec* GetListeSelec() = 0;
};

// The line a deletion or a move reports: no one line.
inline constexpr int32_t cLigneModificationSansLigne = INT32_MIN;
// Kinds of SurModification.
enum : int32_t { cModifSelecCreation = 0, cModifSelecModification = 1, cModifSelecSuppression = 2, cModifSelecDeplacement = 3 };

// What hosts a selection list (the pop-up choice form, screen frames); the list holds it from its
// construction.
struct IContainerListeSelec : IInterface
{
  VN_IID(IContainerListeSelec, "{2A5C2E56-5A7A-4A8D-9EF5-3946E80FCB84}");
  virtual void SurChangementSelection(IListeSelec* AListe) = 0;
  // cValidationDebut: the list stays open.
  virtual void SurValidation(IListeSelec* AListe, TypeEtatValidation AEtat) = 0;
  // Creation (line -1), modification (the line), deletion or move (cLigneModificationSansLigne).
  virtual void SurModification(IListeSelec* AListe, int32_t AGenre, int32_t ALigne) = 0;
  // True when an edit, a creation or a deletion starts, false when it ends.
  virtual void SurEdition(IListeSelec* AListe, bool AEnCours) = 0;
  // The size the list wants.
  virtual void Redimensionner(IListeSelec* AListe, int32_t ALargeur, int32_t AHauteur) = 0;
};

// Owner filters, kept as given and called as the list's input runs. AHorsCellule: the mouse is
// over no cell; ACurseur may be changed.
using TypeFiltreSurvolCellule =
  std::function<void(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, bool AHorsCellule, TCursor& ACurseur)>;
using TypeFiltreQuitteListe = std::function<void(TListeSelec* AListe)>;
using TPopupMenuProc = std::function<void(TPopupMenu* AMenu, TListeSelec* AListe, const TypeLignesSelec& ALignes)>;

// The plain owner events.
using TSurListeSelecEntier = TDelegue<void(TListeSelec* AListe, int32_t AValeur)>;
using TSurListeSelecCellulePoint = TDelegue<void(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, TPoint APoint)>;
using TSurListeSelec = TDelegue<void(TListeSelec* AListe)>;
using TSurListeSelecLignes = TDelegue<void(TListeSelec* AListe, const TypeLignesSelec& ALignes)>;
using TSurListeSelecTexte = TDelegue<void(TListeSelec* AListe, std::function<std::string()> ATexte)>;
