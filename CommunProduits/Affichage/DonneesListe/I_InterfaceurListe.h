#pragma once
// The data interface through which a display table and the skinned list work together, and the
// two services the list offers in return. A screen hands the list its table's IInterfaceurListe;
// the list asks it for the sort settings, the grouping rows, the expansion and the display order,
// and gives it its row-change and table-destroyed handlers, its selection manager and its
// draw-control manager. Rows cross the interface as article numbers; positions are the 1-based
// places of rows in the display order.
//
//   AInterfaceur->SetSurModification(TSurModificationListe(this, &TGrille::SurModificationTable));
//   AInterfaceur->SetSelectionManager(IPtr<ISelectionManagerListe>(this));
//   ...
//   TTableauCardinaux LLignes;
//   bool LLignesGardees = false;
//   if (FInterfaceur->DeployerLigne(LArticle, true, LLignesGardees, LLignes)) ...
//
// The list counts no references (it is a component): before it goes it clears the links the
// table holds to it.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "CommunProduits/Fondation/TypesUtiles.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Interface.h"

class TIndexComparaison_;

// The two sort levels: their directions (1 ascending, -1 descending) and the list's sort columns
// (-1: none).
using TypeSensTri = std::array<int8_t, 2>;
using TypeColonnesTri = std::array<int32_t, 2>;

// Kinds of change a row-change handler hears of.
enum : uint8_t { cmlAjout = 0, cmlModification = 1, cmlSuppression = 2, cmlVidage = 3 };
// A row change: the article numbers ANumeros[0..AHigh] (AHigh -1: none) and the kind.
using TSurModificationListe = TDelegue<void(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre)>;
// The display table is being destroyed; nothing of it is freed yet.
using TSurDestructionListe = TDelegue<void(TObject* ATable)>;
// The list's set of visible columns changed; ADescription is built by the list.
using TSurChangementColonnes = TDelegue<void(const std::string& ADescription)>;

// The list's row selection, as the data layer reads and extends it (data rows, from 1).
struct ISelectionManagerListe : IInterface
{
  VN_IID(ISelectionManagerListe, "{E728FBA3-7FFB-4309-875B-95142F1CF0F3}");
  // Adds the rows to the selection without any notification.
  virtual void AjouterSelectionLignes(const TTableauCardinaux& ALignes) = 0;
  // The selected rows in ascending order.
  virtual TTableauCardinaux SelectionLignesEnTableau() = 0;
};

// Where a cell control lives: it decides the list that keeps it and the canvas it paints on
// (the two overlay kinds paint on the window over the copied image).
VN_ENUMERATION(TypeDrawCtrlKind, dckInnerCells, dckInnerCellsOverlay, dckFixedBottomCells, dckFixedRightCells, dckFixedCellsOverlay);

// The list's manager of cell controls: a declaration creates a hidden control of its kind, owned
// by the list, which a cell record then references. Width or height 0 takes the list's sizes.
struct IDrawControlManager : IInterface
{
  VN_IID(IDrawControlManager, "{C589938C-4C8A-4BE0-B0BC-2F3FE42716C0}");
  virtual TDrawButton* DeclarerBoutonImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                           const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawGroupButtons* DeclarerBoutonsGroupes(const std::string& ANom, const TEvenementClicBouton& AOnClicBouton,
                                                    TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawZoneRects* DeclarerZones(const TEvenementClicZone& AOnZoneClick, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawCombobox* DeclarerComboBox(const std::string& ANom, const std::string& AHint, const TEvenementChoixElement& AOnChoix,
                                          TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawButton* DeclarerBouton3Points(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                             TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawButton* DeclarerBoutonCode(const std::string& ANom, TypeCodeChar ACode, const std::string& AHint,
                                          const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawButton* DeclarerBoutonCodes(const std::string& ANom, TypeCodeChar ACode, TypeCodeChar ACodeEnfonce, const std::string& AHint,
                                           const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawButton* DeclarerBoutonGlyphes(const std::string& ANom, const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce,
                                             const std::string& AHint, const TNotifyEvent& AOnClick, int AHauteur, int ALargeur,
                                             TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawButton* DeclarerBoutonInfoChar(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint,
                                              const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawCheckbox* DeclarerCaseACocher(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                             const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawRadioButton* DeclarerBoutonRadio(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                                int32_t AGroupe, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawToggleSwitch* DeclarerInterrupteur(const std::string& ANom, const std::string& ALibelleAvant,
                                                  const std::string& ALibelleApres, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                  TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawImage* DeclarerImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                    TypeDrawCtrlKind AGenre) = 0;
  // ACote 0: the list's middle size.
  virtual TDrawImage* DeclarerImageGlyphe(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint, int ACote,
                                          TypeDrawCtrlKind AGenre) = 0;
  virtual TTransparentZoneClick* DeclarerZoneClick(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                   TypeDrawCtrlKind AGenre) = 0;
  virtual TDrawEdit* DeclarerEdit(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                  TypeDrawCtrlKind AGenre) = 0;
  // Frees every control of the list.
  virtual void RetirerDrawControls() = 0;
  // Frees the control; its former position in its list, -1 when the list did not hold it.
  virtual int32_t RetirerDrawControl(TDrawControl* AControle) = 0;
  // Frees every control of that class or of a class derived from it.
  virtual void RetirerDrawControlsDeClasse(const TClasse* AClasse) = 0;
};

struct IInterfaceurListe : IInterface
{
  VN_IID(IInterfaceurListe, "{B10AC100-D234-4C7A-B062-ACD54E7BFAFF}");

  virtual TypeSensTri GetSensTri() = 0;
  virtual void SetSensTri(const TypeSensTri& ASens) = 0;
  virtual TypeColonnesTri GetColonnesTri() = 0;
  // Stores the columns, then the table sorts its rows again.
  virtual void SetColonnesTri(const TypeColonnesTri& AColonnes) = 0;
  // True when the article's row is a grouping row; AInfo is then its grouping information.
  virtual bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) = 0;
  // Expansion of one article, of a list of articles or of all: true when anything changed.
  // AContexte tells whether the table kept the selected rows itself, and the rows returned are
  // the selected positions afterwards.
  virtual bool DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) = 0;
  virtual bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat) = 0;
  virtual bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) = 0;
  virtual bool EstToutDeploye() = 0;
  // The children of an article, or all its descendants, in the display order when ATrier.
  virtual TTableauCardinaux GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier) = 0;
  // 0 when the article has no parent.
  virtual uint32_t GetNumeroPere(uint32_t ANumero) = 0;
  virtual bool AFils(uint32_t ANumero) = 0;
  virtual bool ArticleExiste(uint32_t ANumero) = 0;
  // The display order (article at a position, position of an article, number of rows shown);
  // nil when the table has none. Weak: the table keeps it.
  virtual TIndexComparaison_* GetClassementTri() = 0;
  virtual void SetClassementTri(TIndexComparaison_* AClassement) = 0;
  virtual bool GetAffichageHierarchique() = 0;
  virtual void SetAffichageHierarchique(bool AValeur) = 0;
  virtual TSurModificationListe GetSurModification() = 0;
  virtual void SetSurModification(const TSurModificationListe& AHandler) = 0;
  virtual TSurDestructionListe GetSurDestruction() = 0;
  virtual void SetSurDestruction(const TSurDestructionListe& AHandler) = 0;
  virtual TSurChangementColonnes GetSurChangementColonnes() = 0;
  virtual void SetSurChangementColonnes(const TSurChangementColonnes& AHandler) = 0;
  virtual IPtr<IDrawControlManager> GetDrawControlManager() = 0;
  virtual void SetDrawControlManager(const IPtr<IDrawControlManager>& AManager) = 0;
  // The selection remembered by the table through its rows' references; an empty array forgets it.
  virtual void MemoriserSelection(const TTableauCardinaux& APositions) = 0;
  virtual void AjouterLigneMemorisee(uint32_t APosition) = 0;
  virtual void RetirerLigneMemorisee(uint32_t APosition) = 0;
  virtual void RestaurerSelection() = 0;
  virtual IPtr<ISelectionManagerListe> GetSelectionManager() = 0;
  virtual void SetSelectionManager(const IPtr<ISelectionManagerListe>& AManager) = 0;
  // The table keeps the selection itself, as references to its rows.
  virtual bool AvecReferencesLignes() = 0;
  virtual std::string GetNomClasseTable() = 0;
};
