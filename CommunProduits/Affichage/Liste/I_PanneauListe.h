#pragma once
// What the inner grid asks of its list panel and tells it. The grid owns no published event:
// every request, permission and notice goes to the panel that owns it, which turns it into its
// events, its scroll bars and its layout. The panel implements this contract and hands it to
// its grid when it creates it (TVarneListe::DefinirPanneauGrille); a grid without a panel
// answers as a panel without any handler would (requests granted, nothing shown beside it).
//
//   bool LAutorise = true;
//   if (IPanneauGrille* LPanneau = PanneauGrille())
//     LAutorise = LPanneau->RequeteSelection(ACellule);
//
// The grid holds the panel weakly: the panel owns the grid and outlives it.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Vcl/Controls.h"

class TAbstractInfoColonne;
class TDragControlVarne;
class TDrawControl;
class THtmlBlock;
class THtmlContent;
class THtmlInLine;

// How a cell takes part in a selection, and which selection look the grid is drawing.
VN_ENUMERATION(TypeCellSelectKind, ctkNoSelection, ctkRow, ctkCell, ctkCol);
VN_ENUMERATION(TypeSelectRectDrawing, srdLeftColFixedDraw, srdCellOverlay, srdLeftColOverlay);
// The pointer event an HTML node of a cell is told of.
VN_ENUMERATION(TypeEvenementNoeudHtml, enhRelachement, enhDeplacement);
// What a row's own text does to the cells while the row is indexed or exported: it goes
// before the cell, replaces the cell, or replaces the rest of the row.
VN_ENUMERATION(TypeIndexation, idxAjouter, idxRemplacerCellule, idxRemplacerLigne);

struct IPanneauGrille
{
  virtual ~IPanneauGrille() = default;

  // ---- Requests: each answers true when the panel has no handler for it
  virtual bool RequeteSelection(const TListCoord& ACellule) = 0;
  // False also while the panel's row search box is shown.
  virtual bool RequeteCreation(const TListCoord& ACellule) = 0;
  virtual bool RequeteModification(const TListCoord& ACellule) = 0;
  virtual bool RequeteSuppression(const TListCoord& ACellule) = 0;
  virtual bool RequeteDeplacement(const TListCoord& ACellule) = 0;
  // AAutorise comes in with the grid's own answer and is left as it is without a handler.
  virtual void AutoriserChangerTailleColonne(int32_t ACol, bool& AAutorise) = 0;

  // ---- Notifications of the data: DoCreation answers false when no handler is assigned
  virtual bool DoCreation() = 0;
  virtual void DoModification() = 0;
  virtual void DoSuppression() = 0;

  // ---- Columns and rows
  virtual void ColonneDeplacee(int32_t ADe, int32_t AVers) = 0;
  virtual void TailleColonneChangee(int32_t ANumero) = 0;
  // After the widths were taken into the descriptors: the bars, then OnColWidthsChanged.
  virtual void LargeursColonnesChangees() = 0;
  virtual void HauteursLignesChangees() = 0;
  // The row count: before the new count is taken in, then once the row tables follow it.
  virtual void DoRowCountChanging() {}
  virtual void DoRowCountChanged() {}
  // The first shown cell changed (the grid holds the new one), before the grid repaints; then
  // once it is told.
  virtual void DoPreTopLeftChanged(const TListCoord& AAncien, const TListCoord& ANouveau) {}
  virtual void DoTopLeftChanged() {}
  // The columns of the sort cursors are applied again (a column was asked to hide).
  virtual void ReappliquerCurseursTri() = 0;
  virtual int32_t NombreTris() = 0;
  // The panel keeps the heights of the title rows to itself.
  virtual bool TitresReservesAuPanneau() = 0;
  // The data row (from 1) is hidden by the panel's row search.
  virtual bool LigneMasqueeParRecherche(int32_t ALigneDonnees) = 0;

  // ---- The panel's fixed right columns and fixed bottom rows, beside the grid's own
  virtual int32_t NombreColonnesFixesDroite() = 0;
  virtual TAbstractInfoColonne* ColonneFixeDroite(int32_t AIndex) = 0;
  // The width of right column AIndex: the panel's, which it scales with the DPI and sums in its
  // sizes; the grid lays the column out, paints it and leaves room for it with this one.
  virtual int32_t LargeurColonneFixeDroite(int32_t AIndex) = 0;
  virtual int32_t NombreLignesFixesBas() = 0;
  virtual int32_t HauteurLigneFixeBas(int32_t AIndex) = 0;
  // The leading columns that the title of the bottom rows covers; the footer rows under the
  // right column AIndex.
  virtual int32_t NombreColonnesTitreBas() { return 0; }
  virtual int32_t NombreCellulesPied(int32_t AIndex) { return 0; }

  // ---- Modes, layout and bars
  virtual bool ModeTableur() = 0;
  // The panel's update block; DebutMiseAJour answers whether it opened it.
  virtual bool DebutMiseAJour() = 0;
  virtual void FinMiseAJour() = 0;
  virtual void Reorganiser() = 0;
  // No multi-list export handler, and the vertical bar shown.
  virtual bool ZoomPermis() = 0;
  virtual void ActiverBoutonsZoom(bool AZoomArriere, bool AZoomAvant) = 0;
  // The vertical bar accepts scrolling.
  virtual bool DefilementVerticalPermis() = 0;

  // ---- Painting. A screen without data interface follows the painted rows through the four
  // cursor events, called in row order during each paint; the others default to nothing.
  virtual void DoSauverPointeurs() {}
  virtual void DoAccederAuPremier(const TListCoord& ACellule) {}
  virtual void DoAvancer() {}
  virtual void DoRestaurerPointeurs() {}
  // Called after each painted cell (the panel's OnDrawCell).
  virtual void DessinerCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat) {}
  // The text of the row search box while it is shown, else empty.
  virtual std::string TexteRechercheLignes() { return {}; }
  // The grid's window was painted: the panel refreshes its captions.
  virtual void ApresPeinture() {}
  // The screen's own width for a column (0: none); AAccepte false refuses any width.
  virtual void DoCalcColWidth(int32_t ACol, int32_t& ALargeur, bool& AAccepte) {}
  // ---- Keyboard, typing search and grouping rows
  // Every key reaches the panel first (its OnKeyDown).
  virtual void DoToucheGrille(WPARAM& AKey, TShiftState AShift) {}
  // The panel's row search box is shown: nothing expands or collapses meanwhile.
  virtual bool RechercheLignesAffichee() { return false; }
  // The screen's own typing search (SurParseur): false when it has none, else its answer in
  // ALigne (the data row found, negative when none).
  virtual bool DoParseur(const std::string& ATexte, int32_t& ALigne) { return false; }
  // The name of the first sort cursor's column, empty without one.
  virtual std::string NomColonneTri() { return {}; }
  // What the grid writes of the panel when it saves its columns: the column of sort cursor
  // AIdx (1 or 2, empty without one), the pinned leading columns and the current level.
  virtual std::string NomColonneTriNumero(int32_t AIdx) { return {}; }
  virtual int32_t NombreColonnesFigees() { return 0; }
  virtual int32_t NiveauCourant() { return 0; }
  // A Shift range starts from the keyboard.
  virtual void DebutSelectionPlageClavier() {}
  // An expansion changed the rows shown (SurDeploiement, then the built-in buttons).
  virtual void DoDeploiement(bool ADeployer, uint32_t AArticle) {}
  // The screen may move or empty the rectangle of a selection look (an empty one draws nothing).
  virtual void DoSelectCustomRect(int32_t ACol, int32_t ARow, TypeCellSelectKind AGenre, TypeSelectRectDrawing AEtape, TRect& ARect) {}

  // ---- Selection and capture runs
  // The selection changed: the panel repaints the grid, its captions and fires its events.
  virtual void NotifierSelection() {}
  // A Shift range or a cell range was made.
  virtual void DoRequeteSelectionBloc() {}
  // How a cell takes part in a selection: AGenre comes in with the grid's proposal.
  virtual void DoSelectKind(int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre) {}
  // The data cursor moves to the next data row of a capture walk.
  virtual void DoAvancerSur(const TListCoord& ACellule) { DoAvancer(); }
  // The room the panel gives a column: its width less its vertical bar's.
  virtual int32_t LargeurDisponibleColonnes() { return 0; }
  // The records of the selected cells for the spreadsheet mode's statistics.
  virtual void TransmettreStatistiquesSelection(std::vector<TypeInfosCell>&& ACellules) {}

  // ---- The grid's mouse, handed over with the panel as sender
  virtual void GrilleAvantMouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {}
  virtual void GrilleMouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {}
  virtual void GrilleMouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {}
  virtual void GrilleMouseMove(TShiftState AShift, int32_t AX, int32_t AY) {}
  virtual void GrilleClick() {}
  virtual void GrilleDblClick() {}
  virtual void GrilleMouseEnter() {}
  virtual void GrilleMouseLeave() {}
  // A link of an HTML cell is about to open; AOuvrir false keeps it closed.
  virtual void DoHtmlBeforeBrowse(const TListCoord& ACellule, THtmlContent* ALien, bool& AOuvrir) {}
  // Moving column ADe to AVers: the panel's options and handler (true without either).
  virtual bool DoAutoriserDeplacementColonne(int32_t ADe, int32_t AVers) { return true; }
  // A row was moved by the mouse (the grid holds no row data: only told).
  virtual void DoRowMoved(int32_t ADe, int32_t AVers) {}
  // A grouping button was clicked; false when the panel has no handler for it.
  virtual bool DoBoutonCumulClick(uint32_t AArticle, TypeBoutonCumul AGenre, const TRect& ARect) { return false; }
  // A control of a cell was clicked, on data row ALigne (0 outside the data rows).
  virtual void DoDrawControlClick(TDrawControl* AControle, uint32_t ALigne, TAbstractInfoColonne* AColonne, TypeDrawCtrlKind AZone) {}
  // Whether the screen listens to the HTML nodes for that event: the grid looks for nodes only then.
  virtual bool EcouteNoeudHtml(TypeEvenementNoeudHtml AEvenement) { return false; }
  virtual void DoNoeudHtml(TypeEvenementNoeudHtml AEvenement, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                           const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AInlines)
  {}
  // A press closes the row search box when its text is empty: true when it did.
  virtual bool FermerRechercheVide() { return false; }
  // ---- Row search and export progress
  // The rows changed under the row search (size change without a data interface, reset of the
  // table's rows): the panel closes it, restoring the selection when ARestaurer.
  virtual void FermerRechercheLignes(bool ARestaurer) {}
  // The rows or the sizes changed: the statistics of the spreadsheet mode start afresh.
  virtual void ReinitialiserStatistiques() {}
  // A row-text collection starts, advances over rows AMin..AMax, ends.
  virtual void DebutCollecteTextes() {}
  virtual void ProgressionCollecteTextes(double AMin, double AMax, double APosition) {}
  virtual void FinCollecteTextes() {}

  // ---- Hints of the cells. Each answers false (nothing given) when the screen has no handler.
  // Hints over title cells are asked only when this answers true (ShowHintTitre).
  virtual bool HintsTitresAffiches() { return false; }
  // The screen's hint of a title cell (OnHintTitre).
  virtual bool DoHintTitre(int32_t ACol, int32_t ARow, std::string& AHint) { return false; }
  // The screen's hint of a data cell (SurAccederHint): column from 1, data row from 1; the
  // screen may add to the width the cell's content needs beside its text.
  virtual bool DoAccederHint(int32_t AColonne, int32_t ALigne, const std::string& ANomColonne, int32_t& ALargeurSup, std::string& AHint)
  {
    return false;
  }
  // The screen forces the hint of a data cell even when its text fits (SurForcerHint).
  virtual bool DoForcerHint(int32_t ALigne, const std::string& ANomColonne, bool& AForcer) { return false; }
  // The hint of a grouping row's button (OnBoutonCumulHint).
  virtual bool DoBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul AGenre, std::string& AHint) { return false; }

  // ---- In-place edition
  // The screen's offset to the next cell (false: it gives none), the edited
  // rectangle it may change, the end of an edition loop.
  virtual bool DoContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) { return false; }
  virtual void DoEditCustomRect(int32_t ACol, int32_t ARow, TRect& ARect) {}
  virtual void DoTerminerEdition() {}
  // After a creation by in-place entries: true starts another one.
  virtual bool DoTerminerCreation() { return false; }

  // ---- Export and shortcuts
  // The screen's text before a cell of an exported row (empty: none) and what it does.
  virtual void DoIndexationLigne(int32_t ACol, int32_t ARow, TypeIndexation& AType, std::string& ATexte) {}
  // A key released in the grid: the panel's shortcuts act then.
  virtual void DoToucheRelachee(WPARAM& AKey, TShiftState AShift) {}

  // ---- Dragging rows: the screen's title, start, look and drop of a drag (defaults: no title,
  // the drag may start, nothing said). GlisserCreation may hand back a drag object of its own
  // in ADrag (the grid then frees the one it proposed) and answers false to stop the drag.
  virtual std::string GlisserTitre(int32_t ACol, int32_t ARow) { return {}; }
  virtual bool GlisserCreation(const TListCoord& AOrigine, TDragControlVarne*& ADrag) { return true; }
  virtual void GlisserInfos(TDragControlVarne* ADrag, TDragState AEtat, const TListCoord& AOrigine, const TListCoord& ADestination) {}
  virtual void GlisserDepot(TDragControlVarne* ADrag, TDropTargetInfo AGenre, const TListCoord& AOrigine, const TListCoord& ADestination) {}
};
