#pragma once
// What the grid tells the list panel about its columns, its rows, its edition, its keys, its
// cell controls, its HTML nodes and its row drags, turned into the panel's events; with each,
// the little the panel does around it (the bars follow, the layout, the built-in buttons' states),
// which it reaches through IHoteNotificationsListe. Also the three switches the grid reads of the
// panel: title hints, pinned leading columns, title heights kept to the panel.
// The panel inherits it so that screens keep assigning its events as they always did. The sender
// of the events is the panel unless said.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/RelaisEvenementsListe.h"

class TDragControlVarne;
class TVarneListe;
class TVnAscenseurHListe;
class TVnAscenseurVListe;

// What the notifications need of the panel around them.
struct IHoteNotificationsListe
{
  virtual TVarneListe* Grille() const = 0;
  virtual TVnAscenseurVListe* AscenseurV() const = 0;
  virtual TVnAscenseurHListe* AscenseurH() const = 0;
  virtual void MettreAJourEtatBoutons() = 0;

protected:
  ~IHoteNotificationsListe() = default;
};

class TNotificationsGrilleListe : public virtual IPanneauGrille
{
public:
  // ---- Switches the grid reads
  bool GetShowHintTitre() const { return FShowHintTitre; }
  void SetShowHintTitre(bool A) { FShowHintTitre = A; }
  int32_t GetNombreColonnesFigees() const { return FNombreColonnesFigees; }
  void SetNombreColonnesFigees(int32_t A) { FNombreColonnesFigees = A; }
  bool GetCalculHauteursTitreDesactive() const { return FCalculHauteursTitreDesactive; }
  void SetCalculHauteursTitreDesactive(bool A) { FCalculHauteursTitreDesactive = A; }
  bool HintsTitresAffiches() override { return FShowHintTitre; }
  int32_t NombreColonnesFigees() override { return FNombreColonnesFigees; }
  bool TitresReservesAuPanneau() override { return FCalculHauteursTitreDesactive; }

  // ---- Arrow buttons of the vertical bar: the screen's handler, then the buttons' states
  virtual void ClicBoutonFleche(intptr_t ATag);
  // False without SurUpdateEtatBoutonsFleches; else the handler's states.
  virtual bool SurUpdateEtatBoutonsFlechesHandled(bool& ABas, bool& AHaut);

  // ---- Columns, rows and scrolling
  void DoSuppression() override;
  void ColonneDeplacee(int32_t ADe, int32_t AVers) override;
  void TailleColonneChangee(int32_t ANumero) override;
  void LargeursColonnesChangees() override;
  void ActiverBoutonsZoom(bool AZoomArriere, bool AZoomAvant) override;
  bool DefilementVerticalPermis() override;
  void DoTopLeftChanged() override;
  bool DoAutoriserDeplacementColonne(int32_t ACol, int32_t APosColDest) override;
  void DoCalcColWidth(int32_t ACol, int32_t& ALargeur, bool& AAccepte) override;
  void DoRequeteSelectionBloc() override;
  virtual void NotifierDeploiement(bool ADeployer);
  void DoDeploiement(bool ADeployer, uint32_t AArticle) override { NotifierDeploiement(ADeployer); }

  // ---- Edition and keys
  void DoTerminerEdition() override;
  bool DoContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) override;
  bool DoTerminerCreation() override;
  void DoKeyDown(WPARAM& AKey, TShiftState AShift);

  // ---- The grid's controls, grouping buttons and HTML nodes
  void DoDrawControlClick(TDrawControl* AControle, uint32_t ALigne, TAbstractInfoColonne* AColonne, TypeDrawCtrlKind AZone) override;
  bool DoBoutonCumulClick(uint32_t AArticle, TypeBoutonCumul AGenre, const TRect& ARect) override;
  void DoHtmlBeforeBrowse(const TListCoord& ACellule, THtmlContent* ALien, bool& AOuvrir) override;
  bool EcouteNoeudHtml(TypeEvenementNoeudHtml AEvenement) override;
  void DoNoeudHtml(TypeEvenementNoeudHtml AEvenement, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                   const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AInlines) override;

  // ---- Dragging rows: the grid's drag reaches the events below through these
  virtual bool DoDragCreate(const TListCoord& AOrigin, TDragControlVarne* ACustomDragCtrl);
  virtual void DoDragInfos(TDragControlVarne* ADragInfos, TDragState AState, const TListCoord& AOrigin, const TListCoord& ADestination);
  virtual void DoDropInfos(TDragControlVarne* ADragInfos, TDropTargetInfo ATargetInfo, const TListCoord& AOrigin,
                           const TListCoord& ADestination);
  bool GlisserCreation(const TListCoord& AOrigine, TDragControlVarne*& ADrag) override;
  void GlisserInfos(TDragControlVarne* ADrag, TDragState AEtat, const TListCoord& AOrigine, const TListCoord& ADestination) override
  {
    DoDragInfos(ADrag, AEtat, AOrigine, ADestination);
  }
  void GlisserDepot(TDragControlVarne* ADrag, TDropTargetInfo AGenre, const TListCoord& AOrigine, const TListCoord& ADestination) override
  {
    DoDropInfos(ADrag, AGenre, AOrigine, ADestination);
  }
  // A drag object that DoDragCreate made for itself, handed over to the grid's drag (nil: none).
  virtual TDragControlVarne* PrendreDragPropre() { return nullptr; }

  // ---- Events
  TEvenementToucheListe OnKeyDown;
  TEvenementDeplacementListe OnColumnMoved;
  TNotifyEvent OnColWidthsChanged;
  TEvenementNumeroListe SurTailleColonneChangee;
  TEvenementCalculLargeurColonne OnCalcColWidth;  // Sender the grid
  TNotifyEvent OnTopLeftChanged;
  TEvenementDeploiementListe SurDeploiement;
  TNotifyEvent SurRequeteSelectionBloc;
  TNotifyEvent SurSuppression;
  TEvenementGrilleListe SurTerminerEdition;  // Sender the grid
  TEdTContinuerEditionProc SurContinuerEdition;  // unassigned: the grid's own rule
  TEvenementGrilleBooleenListe SurTerminerCreation;  // Sender the grid
  TEvenementDragCreate OnDragCreate;
  TEvenementDragInfos OnDragInfos;
  TEvenementDropInfos OnDropInfos;
  TEvenementAutoriserDeplacementColonne SurAutoriserDeplacementColonne;
  TEvenementBoutonFleche OnBoutonFlecheClick;
  TEvenementEtatBoutonsFleches SurUpdateEtatBoutonsFleches;
  TEvenementClicDrawControl OnDrawControlClick;
  TEvenementClicBoutonCumul OnBoutonCumulClick;
  TEvenementAvantNavigationListe OnHtmlBeforeBrowse;  // Sender the grid
  TListeHitTestEvent OnHtmlNodeMouseUp;  // Sender the grid
  TListeHitTestEvent OnHtmlNodeMouseMove;  // Sender the grid

protected:
  // The panel, as the events name it, and as the host (weak: both are the object itself).
  void LierHoteNotifications(TControl* AEmetteur, IHoteNotificationsListe* AHote)
  {
    FEmetteur = AEmetteur;
    FHote = AHote;
  }

private:
  TControl* FEmetteur = nullptr;  // weak
  IHoteNotificationsListe* FHote = nullptr;  // weak
  int32_t FNombreColonnesFigees = 0;
  bool FCalculHauteursTitreDesactive = false;
  bool FShowHintTitre = false;
};
