// What the grid tells the list panel, turned into the panel's events.

#include "CommunProduits/Affichage/Liste/Panneau/NotificationsGrilleListe.h"

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"

// The handler runs first, so the button states computed next take in what it changed. The refresh
// and the repaint happen even when no handler is assigned.
void TNotificationsGrilleListe::ClicBoutonFleche(intptr_t ATag)
{
  if (OnBoutonFlecheClick)
    OnBoutonFlecheClick(FEmetteur, ATag);
  FHote->MettreAJourEtatBoutons();
  FHote->Grille()->Invalidate();
}

bool TNotificationsGrilleListe::SurUpdateEtatBoutonsFlechesHandled(bool& ABas, bool& AHaut)
{
  // False leaves ABas and AHaut as the caller set them.
  if (!SurUpdateEtatBoutonsFleches)
    return false;
  SurUpdateEtatBoutonsFleches(FEmetteur, ABas, AHaut);
  return true;
}

void TNotificationsGrilleListe::NotifierDeploiement(bool ADeployer)
{
  if (SurDeploiement)
    SurDeploiement(FEmetteur, ADeployer);
  FHote->MettreAJourEtatBoutons();
}

// Raises the event and deletes nothing itself; the button states are refreshed afterwards, with or
// without a handler.
void TNotificationsGrilleListe::DoSuppression()
{
  if (SurSuppression)
    SurSuppression(FEmetteur);
  FHote->MettreAJourEtatBoutons();
}

void TNotificationsGrilleListe::ColonneDeplacee(int32_t ADe, int32_t AVers)
{
  // The layout is redone before the event, so the handler finds the columns already in their new
  // places.
  Reorganiser();
  if (OnColumnMoved)
    OnColumnMoved(FEmetteur, ADe, AVers);
}

void TNotificationsGrilleListe::TailleColonneChangee(int32_t ANumero)
{
  // The horizontal bar takes its range from the axes, so they are recalculated with the new width
  // before the bar and then the handler are told.
  TListKltDrawInfo LAxes;
  FHote->Grille()->CalculerAxes(LAxes);
  FHote->AscenseurH()->MettreAJourPlage(LAxes);
  if (SurTailleColonneChangee)
    SurTailleColonneChangee(FEmetteur, ANumero);
}

void TNotificationsGrilleListe::LargeursColonnesChangees()
{
  TListKltDrawInfo LAxes;
  FHote->Grille()->CalculerAxes(LAxes);
  FHote->AscenseurH()->MettreAJourPlage(LAxes);
  if (OnColWidthsChanged)
    OnColWidthsChanged(FEmetteur);
  // Last here, unlike after a column move: widths the handler changes in turn are included in the
  // layout.
  Reorganiser();
}

void TNotificationsGrilleListe::ActiverBoutonsZoom(bool AZoomArriere, bool AZoomAvant)
{
  TVnAscenseurHListe* LBarre = FHote->AscenseurH();
  // Without a horizontal bar the two states are dropped, not kept for later.
  if (!LBarre)
    return;
  LBarre->BoutonZoomMoins()->SetEnabled(AZoomArriere);
  LBarre->BoutonZoomPlus()->SetEnabled(AZoomAvant);
}

bool TNotificationsGrilleListe::DefilementVerticalPermis()
{
  TVnAscenseurVListe* LBarre = FHote->AscenseurV();
  // A missing bar and a hidden one both forbid vertical scrolling.
  return LBarre && LBarre->GetVisible();
}

void TNotificationsGrilleListe::DoTopLeftChanged()
{
  Reorganiser();
  FHote->AscenseurV()->PositionnerControles();
  FHote->AscenseurH()->PositionnerControles();
  if (OnTopLeftChanged)
    OnTopLeftChanged(FEmetteur);
}

bool TNotificationsGrilleListe::DoAutoriserDeplacementColonne(int32_t ACol, int32_t APosColDest)
{
  // Each test can only narrow the permission: without goColMoving the handler is not asked at all.
  // With a check column, moving column 3 to 0 is refused here, while 3 to 1 goes on to the
  // handler, which has the last word.
  bool LAutorise = FHote->Grille()->GetOptions().Contient(goColMoving);
  // A fixed check column stays first.
  if (LAutorise && FHote->Grille()->GetPremiereColonneCoche())
    LAutorise = ACol > 0 && APosColDest > 0;
  if (LAutorise && SurAutoriserDeplacementColonne)
    LAutorise = SurAutoriserDeplacementColonne(FEmetteur, ACol, APosColDest);
  return LAutorise;
}

void TNotificationsGrilleListe::DoCalcColWidth(int32_t ACol, int32_t& ALargeur, bool& AAccepte)
{
  // Unhandled, ALargeur and AAccepte keep the caller's values.
  if (OnCalcColWidth)
    OnCalcColWidth(FHote->Grille(), ACol, ALargeur, AAccepte);
}

void TNotificationsGrilleListe::DoRequeteSelectionBloc()
{
  // In the sheet mode the request is swallowed, even with a handler assigned.
  if (!ModeTableur() && SurRequeteSelectionBloc)
    SurRequeteSelectionBloc(FEmetteur);
}

void TNotificationsGrilleListe::DoTerminerEdition()
{
  if (SurTerminerEdition)
    SurTerminerEdition(FHote->Grille());
  FHote->MettreAJourEtatBoutons();
}

bool TNotificationsGrilleListe::DoContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset)
{
  if (!SurContinuerEdition)
    return false;
  // The handler answers through AOffset; the true that follows says only that it was called.
  SurContinuerEdition(FHote->Grille(), ACellule, ATouche, AOffset);
  return true;
}

bool TNotificationsGrilleListe::DoTerminerCreation()
{
  // No handler counts as acceptance. The answer is held so that the button states are refreshed
  // even after a refusal.
  const bool LResultat = !SurTerminerCreation || SurTerminerCreation(FHote->Grille());
  FHote->MettreAJourEtatBoutons();
  return LResultat;
}

void TNotificationsGrilleListe::DoKeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (OnKeyDown)
    OnKeyDown(FEmetteur, AKey, AShift);
}

void TNotificationsGrilleListe::DoDrawControlClick(TDrawControl* AControle, uint32_t ALigne, TAbstractInfoColonne* AColonne,
                                                   TypeDrawCtrlKind AZone)
{
  // The first argument is the clicked control, not the panel.
  if (OnDrawControlClick)
    OnDrawControlClick(AControle, ALigne, AColonne, AZone);
}

bool TNotificationsGrilleListe::DoBoutonCumulClick(uint32_t AArticle, TypeBoutonCumul AGenre, const TRect& ARect)
{
  // False means that nobody handled the click; true is returned whatever the handler did.
  if (!OnBoutonCumulClick)
    return false;
  OnBoutonCumulClick(FEmetteur, AArticle, AGenre, ARect);
  return true;
}

void TNotificationsGrilleListe::DoHtmlBeforeBrowse(const TListCoord& ACellule, THtmlContent* ALien, bool& AOuvrir)
{
  if (OnHtmlBeforeBrowse)
    OnHtmlBeforeBrowse(FHote->Grille(), ACellule.X, ACellule.Y, ALien, AOuvrir);
}

bool TNotificationsGrilleListe::EcouteNoeudHtml(TypeEvenementNoeudHtml AEvenement)
{
  // Any value other than enhRelachement counts as a mouse move. DoNoeudHtml picks its event by the
  // same test, and the two must stay in step.
  return static_cast<bool>(AEvenement == enhRelachement ? OnHtmlNodeMouseUp : OnHtmlNodeMouseMove);
}

void TNotificationsGrilleListe::DoNoeudHtml(TypeEvenementNoeudHtml AEvenement, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                                            const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AInlines)
{
  // Bound by reference, so the event is not copied on each mouse move.
  const TListeHitTestEvent& LEvenement = AEvenement == enhRelachement ? OnHtmlNodeMouseUp : OnHtmlNodeMouseMove;
  if (LEvenement)
    LEvenement(FHote->Grille(), ACol, ARow, AColonne, ABlocs, AInlines);
}

bool TNotificationsGrilleListe::DoDragCreate(const TListCoord& AOrigin, TDragControlVarne* ACustomDragCtrl)
{
  // Without a handler the drag is allowed.
  return !OnDragCreate || OnDragCreate(FEmetteur, AOrigin, ACustomDragCtrl);
}

bool TNotificationsGrilleListe::GlisserCreation(const TListCoord& AOrigine, TDragControlVarne*& ADrag)
{
  // Must come before PrendreDragPropre, which hands over an object made during this call. ADrag is
  // passed by value here, so the caller's pointer changes only through that handover, and it does
  // so even when the answer is false.
  const bool LDemarre = DoDragCreate(AOrigine, ADrag);
  if (TDragControlVarne* LPropre = PrendreDragPropre())
    ADrag = LPropre;
  return LDemarre;
}

void TNotificationsGrilleListe::DoDragInfos(TDragControlVarne* ADragInfos, TDragState AState, const TListCoord& AOrigin,
                                            const TListCoord& ADestination)
{
  if (OnDragInfos)
    OnDragInfos(FEmetteur, ADragInfos, AState, AOrigin, ADestination);
}

void TNotificationsGrilleListe::DoDropInfos(TDragControlVarne* ADragInfos, TDropTargetInfo ATargetInfo, const TListCoord& AOrigin,
                                            const TListCoord& ADestination)
{
  // Without a handler a drop changes nothing here, so the button states are left alone too.
  if (!OnDropInfos)
    return;
  OnDropInfos(FEmetteur, ADragInfos, ATargetInfo, AOrigin, ADestination);
  FHote->MettreAJourEtatBoutons();
}
