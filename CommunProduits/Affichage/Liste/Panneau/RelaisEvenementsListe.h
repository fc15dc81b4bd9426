#pragma once
// The events of the list panel that the grid's notifications reach untouched: the requests, the
// hints, the row texts, the cell painting, the keys and the edition frame. The panel inherits
// them so that screens keep assigning its events as they always did; what a notification does
// beyond firing its event (buttons, layout, the row search) stays with the panel. The sender of
// every event is the panel, given once it stands.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

class TDragControlVarne;
class TVnCustomSkinListe;

// ---- Events of the panel -----------------------------------------------------------------------

using TEvenementRequeteListe = TDelegue<bool(TObject*, const TListCoord&)>;
using TEvenementBooleenListe = TDelegue<bool(TObject*)>;
using TEvenementDeplacementListe = TDelegue<void(TObject*, int32_t, int32_t)>;
using TEvenementNumeroListe = TDelegue<void(TObject*, int32_t)>;
using TEvenementCalculLargeurColonne = TDelegue<void(TObject*, int32_t, int32_t&, bool&)>;
using TEvenementGenreSelection = TDelegue<void(TVnCustomSkinListe*, int32_t, int32_t, TypeCellSelectKind&)>;
using TEvenementRectSelection = TDelegue<void(TVnCustomSkinListe*, int32_t, int32_t, TypeCellSelectKind, TypeSelectRectDrawing, TRect&)>;
using TEvenementDessinCelluleListe = TDelegue<void(TObject*, int32_t, int32_t, TRect&, TListKltDrawState)>;
using TEvenementPreTopLeftListe = TDelegue<void(TObject*, const TListCoord&, const TListCoord&)>;
using TEvenementDeploiementListe = TDelegue<void(TObject*, bool)>;
using TEvenementBoutonFleche = TDelegue<void(TObject*, intptr_t)>;
// (Sender, out ABasEnabled, out AHautEnabled)
using TEvenementEtatBoutonsFleches = TDelegue<void(TObject*, bool&, bool&)>;
using TEvenementTitreDrag = TDelegue<std::string(TObject*, int32_t, int32_t)>;
using TEvenementAutoriserDeplacementColonne = TDelegue<bool(TObject*, int32_t, int32_t)>;
using TEvenementAutoriserTailleColonne = TDelegue<void(TObject*, int32_t, bool&)>;
using TEvenementGrilleListe = TDelegue<void(TVarneListe*)>;
// (Sender the grid, the edited cell, the key that ended it, var the offset of the next cell)
using TEdTContinuerEditionProc = TDelegue<void(TVarneListe*, const TListCoord&, TypeToucheDeValidation, TListCoord&)>;
// (Sender, column, row, var the rectangle of the edition frame)
using TEvenementRectEditionListe = TDelegue<void(TObject*, int32_t, int32_t, TRect&)>;
using TEvenementGrilleBooleenListe = TDelegue<bool(TVarneListe*)>;
using TEvenementDragCreate = TDelegue<bool(TControl*, const TListCoord&, TDragControlVarne*)>;
using TEvenementDragInfos = TDelegue<void(TObject*, TDragControlVarne*, TDragState, const TListCoord&, const TListCoord&)>;
using TEvenementDropInfos = TDelegue<void(TObject*, TDragControlVarne*, TDropTargetInfo, const TListCoord&, const TListCoord&)>;
// (Sender, APos, ACol, ARow, var ADragRect): the drop rectangle of a shell file drag.
using TEvenementFichierGlisseListe = TDelegue<void(TObject*, const TPoint&, int32_t, int32_t, TRect&)>;
using TEvenementToucheListe = TDelegue<void(TObject*, WPARAM&, TShiftState)>;
// (Sender, typed text): the data row found, negative for none.
using TEvenementParseurListe = TDelegue<int32_t(TObject*, const std::string&)>;
// A control of a cell was clicked: the control, the data row (0 outside them), the column, the zone.
using TEvenementClicDrawControl = TDelegue<void(TDrawControl*, uint32_t, TAbstractInfoColonne*, TypeDrawCtrlKind)>;
// A button of a grouping row: its article, its kind, its rectangle in the grid.
using TEvenementClicBoutonCumul = TDelegue<void(TObject*, uint32_t, TypeBoutonCumul, const TRect&)>;
// A link of an HTML cell about to open (column, row, link); AExecute false keeps it closed.
using TEvenementAvantNavigationListe = TDelegue<void(TObject*, int32_t, int32_t, THtmlContent*, bool&)>;
// The nodes of an HTML cell under the pointer: column, row, the column's descriptor, blocks, inlines.
using TListeHitTestEvent =
  TDelegue<void(TObject*, int32_t, int32_t, TAbstractInfoColonne*, const std::vector<THtmlBlock*>&, const std::vector<THtmlInLine*>&)>;
// The hint of a grouping row's button: its article, its kind.
using TEvenementBoutonCumulHint = TDelegue<std::string(uint32_t, TypeBoutonCumul)>;
// The sort cursors that changed: bit 1 the first, bit 2 the second.
using TypeTrisChanges = uint8_t;
inline constexpr TypeTrisChanges TriChange1 = 1, TriChange2 = 2;
using TEvenementTrierColonnes = TDelegue<void(TObject*, TypeTrisChanges)>;
// (Sender, AX, AY, the column's name, var AAccept) before a title click or the menu sorts.
using TEvenementAutoriserTri = TDelegue<void(TObject*, int32_t, int32_t, const std::string&, bool&)>;
// (Sender, ACol, ARow): the hint of a title cell.
using TEvenementHintTitre = TDelegue<std::string(TObject*, int32_t, int32_t)>;
// (Sender, column, row, the column's name, var the extra width): the hint of a data cell.
using TEvenementAccederHint = TDelegue<std::string(TObject*, int32_t, int32_t, const std::string&, int32_t&)>;
// (Sender, data row, the column's name): true shows the cell's hint even when its text fits.
using TEvenementForcerHint = TDelegue<bool(TObject*, int32_t, const std::string&)>;
// (Sender, ACol, ARow, var the kind, var the text) while a row's text is built for the search
// and the export.
using TEvenementIndexationLigne = TDelegue<void(TObject*, int32_t, int32_t, TypeIndexation&, std::string&)>;

class TRelaisEvenementsListe : public virtual IPanneauGrille
{
public:
  // ---- Events (Sender the panel)
  TEvenementParseurListe SurParseur;
  TEvenementDeplacementListe OnRowMoved;
  TEvenementRectSelection OnSelectCustomRect;
  TEvenementGenreSelection OnSelectKind;
  TEvenementDessinCelluleListe OnDrawCell;
  TEvenementPreTopLeftListe OnPreTopLeftChanged;
  TNotifyEvent OnRowCountChanging;
  TEvenementRequeteListe SurRequeteSelection;
  TEvenementRequeteListe SurRequeteSuppression;
  TEvenementRequeteListe SurRequeteDeplacement;
  TEvenementRequeteListe SurRequeteModification;
  TEvenementRequeteListe SurRequeteCreation;
  TEvenementRequeteListe SurAccederAuPremier;
  TEvenementRequeteListe SurAvancer;
  TEvenementBooleenListe SurCreation;
  TNotifyEvent SurModification;
  TEvenementRectEditionListe OnEditCustomRect;
  TNotifyEvent SurSauverPointeurs;
  TNotifyEvent SurRestaurerPointeurs;
  TEvenementTitreDrag OnDragTitle;
  TEvenementAutoriserTailleColonne SurAutoriserChangerTailleColonne;
  TEvenementBoutonCumulHint OnBoutonCumulHint;
  // Hints of the columns.
  TEvenementHintTitre OnHintTitre;
  TEvenementAccederHint SurAccederHint;
  TEvenementForcerHint SurForcerHint;
  // Unassigned: no text of its own for the row.
  TEvenementIndexationLigne OnIndexationLigne;

  // ---- What the grid tells, turned into the events above; each does nothing, or answers its
  // default, without a handler.
  bool RequeteSelection(const TListCoord& ACellule) override;
  bool RequeteModification(const TListCoord& ACellule) override;
  bool RequeteSuppression(const TListCoord& ACellule) override;
  bool RequeteDeplacement(const TListCoord& ACellule) override;
  void AutoriserChangerTailleColonne(int32_t ACol, bool& AAutorise) override;
  bool DoCreation() override;
  void DoModification() override;
  void DoSauverPointeurs() override;
  void DoAccederAuPremier(const TListCoord& ACellule) override;
  void DoRestaurerPointeurs() override;
  void DessinerCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat) override;
  void DoRowCountChanging() override;
  void DoPreTopLeftChanged(const TListCoord& AAncien, const TListCoord& ANouveau) override;
  void DoSelectCustomRect(int32_t ACol, int32_t ARow, TypeCellSelectKind AGenre, TypeSelectRectDrawing AEtape, TRect& ARect) override;
  void DoSelectKind(int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre) override;
  void DoAvancerSur(const TListCoord& ACellule) override;
  bool DoParseur(const std::string& ATexte, int32_t& ALigne) override;
  void DoEditCustomRect(int32_t ACol, int32_t ARow, TRect& ARect) override;
  // What the grid asks the screen for its hints and for the texts of its exported rows; each
  // answers false without a handler.
  bool DoHintTitre(int32_t ACol, int32_t ARow, std::string& AHint) override;
  bool DoAccederHint(int32_t AColonne, int32_t ALigne, const std::string& ANomColonne, int32_t& ALargeurSup, std::string& AHint) override;
  bool DoForcerHint(int32_t ALigne, const std::string& ANomColonne, bool& AForcer) override;
  bool DoBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul AGenre, std::string& AHint) override;
  void DoIndexationLigne(int32_t ACol, int32_t ARow, TypeIndexation& AType, std::string& ATexte) override;
  // Notifications of the grid's later services (row moves, titles dragged).
  void DoRowMoved(int32_t ADe, int32_t AVers);
  std::string DoDragTitle(int32_t ACol, int32_t ARow);

protected:
  // The panel, as the events name it (weak: it is the object itself).
  void LierEmetteur(TObject* AEmetteur, TVnCustomSkinListe* AListe)
  {
    FEmetteur = AEmetteur;
    FEmetteurListe = AListe;
  }

private:
  TObject* FEmetteur = nullptr;  // weak
  TVnCustomSkinListe* FEmetteurListe = nullptr;  // weak
};
