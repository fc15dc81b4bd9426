// The selection list's input: what its list control reports (mouse, keys, the cell hints that
// depend on merged cells, expanding grouping rows, scrolling) turned into questions to the
// content, into the check and line-action rules, and into the owner's closures. The other hints,
// the captions and the type-ahead are TLibellesListeSelec's.

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ControleParesseux.h"
#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// The virtual-key codes of the function keys follow one another, so this is the code of F2.
constexpr WPARAM cToucheF2 = VK_F1 + 1;
}  // namespace

// ---- Wiring -------------------------------------------------------------------------------------

void TListeSelec::BrancherDefilement()
{
  // The hints, captions and type-ahead are answered by the part of the list that holds them.
  TLibellesListeSelec* LLibelles = this;
  FListeChoix->OnMouseDown = TMouseEvent(this, &TListeSelec::ListeChoixMouseDown);
  // The hover part receives the list control before the mouse events are routed to it.
  FSurvol.Brancher(FListeChoix);
  FListeChoix->OnMouseMove = TMouseMoveEvent(&FSurvol, &TSurvolListeSelec::SurMouvement);
  FListeChoix->OnMouseLeave = TNotifyEvent(&FSurvol, &TSurvolListeSelec::SurSortie);
  FListeChoix->OnMouseUp = TMouseEvent(this, &TListeSelec::ListeChoixMouseUp);
  FListeChoix->OnKeyDown = TEvenementToucheListe(this, &TListeSelec::ListeChoixKeyDown);
  FListeChoix->OnHintTitre = TEvenementHintTitre(LLibelles, &TListeSelec::ListeChoixHintTitre);
  FListeChoix->SurAccederHint = TEvenementAccederHint(this, &TListeSelec::ListeChoixSurAccederHint);
  FListeChoix->SurForcerHint = TEvenementForcerHint(LLibelles, &TListeSelec::ListeChoixSurForcerHint);
  FListeChoix->OnBoutonCumulHint = TEvenementBoutonCumulHint(LLibelles, &TListeSelec::ListeChoixBoutonCumulHint);
  FListeChoix->OnBoutonCumulClick = TEvenementClicBoutonCumul(LLibelles, &TListeSelec::ListeChoixBoutonCumulClick);
  FListeChoix->SurDeploiement = TEvenementDeploiementListe(this, &TListeSelec::ListeChoixSurDeploiement);
  FListeChoix->OnBoutonDeploiementClick = TNotifyEvent(LLibelles, &TListeSelec::ListeChoixBoutonDeploiementClick);
  FListeChoix->SurParseur = TEvenementParseurListe(LLibelles, &TListeSelec::ListeChoixSurParseur);
  FListeChoix->SurAfficherInfos = TNotifyEvent(LLibelles, &TListeSelec::ListeChoixSurAfficherInfos);

  FListeChoix->OnDebutDefilement = TNotifyEvent(&FDefilement, &TDefilementListeSelec::SurDebutDefilement);
  FListeChoix->OnFinDefilement = TNotifyEvent(&FDefilement, &TDefilementListeSelec::SurFinDefilement);
  FListeChoix->OnPreTopLeftChanged = TEvenementPreTopLeftListe(&FDefilement, &TDefilementListeSelec::SurPreTopLeft);
  FListeChoix->OnRowHeightsChanged = TNotifyEvent(&FDefilement, &TDefilementListeSelec::SurHauteursLignes);
  // Goes through the list rather than straight to FDefilement, because ListeChoixResizeControles
  // must also run the list's own resize handling.
  FListeChoix->OnResize = TNotifyEvent(this, &TListeSelec::ListeChoixResizeControles);
}

void TListeSelec::BrancherEvenementsHtml()
{
  TLibellesListeSelec* LLibelles = this;
  FListeChoix->OnHtmlBeforeBrowse = TEvenementAvantNavigationListe(LLibelles, &TListeSelec::ListeChoixHtmlBeforeBrowse);
  FListeChoix->OnHtmlNodeMouseUp = TListeHitTestEvent(LLibelles, &TListeSelec::ListeChoixHtmlNodeMouseUp);
  FListeChoix->SurRequeteSelectionBloc = TNotifyEvent(LLibelles, &TListeSelec::ListeChoixSurRequeteSelectionBloc);
}

// ---- Hit test and mouse -------------------------------------------------------------------------

bool TListeSelec::GetCelluleSousSouris(TPoint APoint, TypeCelluleSouris& ACellule)
{
  // A negative coordinate means the point lies on no cell; the function then returns false and
  // ACellule is left as it was.
  const TListCoord LCoord = FListeChoix->MouseCoord(APoint.X, APoint.Y);
  if (LCoord.X < 0 || LCoord.Y < 0)
    return false;
  ACellule.Ligne = GetRangListe(LCoord.Y);
  ACellule.Titre = 0;
  // Titles are numbered from -1 downwards whether or not there is a creation line, which takes up
  // one rank of its own. Example: with a creation line, a title at rank -2 gives -1; without one,
  // rank -1 gives -1. Titre stays 0 on data rows and on the creation line.
  if (ACellule.Ligne < 0 && !EstLigneNouveau(LCoord.Y))
    ACellule.Titre = FOptions.Contient(cSelecAvecLigneNouveau) ? ACellule.Ligne + 1 : ACellule.Ligne;
  ACellule.Colonne = GetColonneContenu(LCoord.X);
  return true;
}

void TListeSelec::ListeChoixMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  (void)ASender;
  TypeCelluleSouris LCellule;
  if (!FContenu || !GetCelluleSousSouris(TPoint{X, Y}, LCellule))
    return;
  const TPoint LPoint{X, Y};
  // A right click on a data row or the creation line belongs to the owner when it asks for it.
  if (AButton == mbRight && LCellule.Titre == 0 && FSurClicDroit) {
    // Returns before the anchor, the content and the checks are touched, so the owner's menu opens
    // on an unchanged selection. Without this closure a right click follows the same path as the
    // other buttons.
    FSurClicDroit(this, LCellule.Ligne, LCellule.Colonne, LPoint);
    return;
  }
  // The anchor is placed before the content hears of the click and before any check changes.
  PlacerAncre(LCellule.Ligne, LCellule.Titre != 0, AShift);
  if (LCellule.Titre != 0)
    FContenu->SurClicTitre(this, LCellule.Titre, LCellule.Colonne, LPoint);
  else
    FContenu->SurClicCellule(this, LCellule.Ligne, LCellule.Colonne, LPoint, AShift);

  if (!FOptions.Contient(cSelecAvecCheck)) {
    // A plain list selects through its list control; without coloured selection the content
    // alone hears of the click.
    if (FOptions.Contient(cSelecSansColorierSelection) && LCellule.Titre == 0 && LCellule.Ligne >= 0) {
      bool LAccepter = true;
      FContenu->SurRequeteSelection(this, LCellule.Ligne, LCellule.Colonne, LAccepter);
    }
    return;
  }
  if (LCellule.Titre == 0 && LCellule.Ligne < 0)
    return;  // the creation line edits, it does not check
  // A double click arrives as two presses and only the second carries ssDouble, so its first press
  // has already gone through ClicListeACocher.
  if (AShift.Contient(ssDouble))
    DoubleClicListeACocher(LCellule.Ligne, LCellule.Colonne);
  else
    ClicListeACocher(LCellule.Ligne, LCellule.Colonne, LCellule.Titre != 0, AShift);
}

void TListeSelec::ListeChoixMouseUp(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  (void)ASender;
  (void)AButton;
  (void)AShift;
  (void)X;
  (void)Y;
  // The list owns this object and frees it on the release of any button. Setting it to null makes
  // a second release harmless, as deleting a null pointer does nothing.
  delete FObjetPression;
  FObjetPression = nullptr;
}

// ---- Keys ---------------------------------------------------------------------------------------

void TListeSelec::ListeChoixKeyDown(TObject* ASender, WPARAM& ATouche, TShiftState AShift)
{
  (void)ASender;
  // Delete acts here only with this option. F2 needs no read-only test, since BoutonCrayonClick
  // makes its own, along with the tests on the selection and on a running edit.
  if (ATouche == VK_DELETE && FOptions.Contient(cSelecSupprSansInfoFantome) && !FOptions.Contient(cSelecLectureSeule))
    SupprimerSelection();
  else if (ATouche == cToucheF2 && FOptions.Contient(cSelecEditableCrayon))
    BoutonCrayonClick(this);
  if (FContenu) {
    // The content hears of the key even after a deletion or an edit it has just started. The key
    // passes through a 16-bit copy that is written back, so a change made by the content reaches
    // the list control.
    uint16_t LTouche = static_cast<uint16_t>(ATouche);
    FContenu->SurToucheEnfoncee(this, LTouche, AShift);
    ATouche = LTouche;
  }
}

// ---- Hints --------------------------------------------------------------------------------------

std::string TListeSelec::ListeChoixSurAccederHint(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANom,
                                                  int32_t& ALargeurSup)
{
  (void)ASender;
  (void)ANom;
  if (!FContenu)
    return {};
  int32_t LColonne = GetColonneContenu(ACol);
  if (LColonne < 0) {
    // The check column stands for the whole line; nothing lies further left.
    if (!(AvecColonneCoche() && ACol == 0))
      return {};
    LColonne = -1;
  }
  const int32_t LLigne = GetRangListe(ARow);
  bool LForcer = false;
  // An empty string returned from this function means no hint. The content's text is shown either
  // because LForcer asks for it or because it does not fit in the cell.
  std::string LHint = FContenu->GetHintCellule(this, LColonne, LLigne, LForcer);
  if (LHint.empty())
    return {};

  TypeOptionsAffichageCellule LOptions(FGrille, ARow, false);
  const TRect LCellule = FListeChoix->CellRect(ACol, ARow);
  int32_t LLargeur = LCellule.Width();
  // A merged cell offers more room than its own column. Example: a column 80 wide inside a merged
  // width of 200 gives ALargeurSup 120, and the fit is judged on 200.
  if (FContenu->GetOptionsAffichageCellule(this, LColonne, LLigne, LOptions)) {
    const TypeFusionCellule LFusion = GetFusionCellule(LOptions, LColonne, ARow, LCellule);
    LLargeur = LFusion.Largeur;
    ALargeurSup = LLargeur - FListeChoix->GetColWidths(ACol);
  }
  if (LForcer)
    return LHint;
  // Example: a width of 100 with margins of 4 and 4 leaves 92. Margins wider than the cell give 0
  // rather than a negative width.
  const int32_t LPlace = std::max(0, LLargeur - LOptions.MargeGauche - LOptions.MargeDroite);
  bool LTient = false;
  if (LOptions.FAfficherEnHtml) {
    // The width the HTML asks for rides on its marker; without one, a text that wraps at the
    // cell's width does not fit.
    if (!EstTexteHTML(LHint))
      LHint = FormaterTexteHTML(LHint, 0);
    int LLargeurHtml = 0;
    const std::string LHtml = ExtraireTexteHTML(LHint, LLargeurHtml, 0);
    // Without a requested width, the height at the cell's width is compared with the height at a
    // width so large that nothing needs to wrap. If the first is greater, the text wrapped and the
    // hint is needed.
    if (LLargeurHtml > 0)
      LTient = LLargeurHtml <= LPlace;
    else
      LTient = FGrille->HauteurHTML(LPlace, LHtml) <= FGrille->HauteurHTML(INT16_MAX, LHtml);
  } else {
    TCanvas& LCanvas = FGrille->GetCanvas();
    // The width is measured as a single line, so a text containing a line break is treated as not
    // fitting, however short it is.
    LTient = LHint.find('\n') == std::string::npos && LCanvas.TextWidth(LHint) <= LPlace;
  }
  return LTient ? std::string() : LHint;
}

// ---- Grouping rows ------------------------------------------------------------------------------

void TListeSelec::ListeChoixSurDeploiement(TObject* ASender, bool ADeploye)
{
  (void)ASender;
  if (!FContenu)
    return;
  // The top row is noted before the lines change and put back last, so that expanding or
  // collapsing a group does not make the view jump.
  const int32_t LHaut = FListeChoix->GetTopRow();
  FContenu->SurDeploiement(this, GetRangListe(FGrille->GetCurrent().Y), ADeploye);
  // Expanding changes how many lines the content has, so the count is read again before the row
  // heights and the display are brought up to date.
  FNombreLignes = FContenu->GetNombreLignes(this);
  AjusterHauteursLignes();
  MettreAJour();
  FListeChoix->SetTopRow(LHaut);
}

// ---- Scrolling and the deferred cell controls ---------------------------------------------------

void TListeSelec::ListeChoixResizeControles(TObject* ASender)
{
  // The deferred controls are refreshed only if there are some; the ordinary resize handling runs
  // in both cases.
  if (FDefilement.AvecControles()) {
    FGrille->Invalidate();
    FDefilement.Actualiser();
  }
  ListeChoixResize(ASender);
}

void TListeSelec::ReglerControlesDifferes() { ActualiserControlesDifferes(); }

// The list keeps nothing about deferred controls itself. It forwards to FDefilement, which also
// receives the scrolling events wired in BrancherDefilement and so can act when they start and
// end.
void TListeSelec::InscrireControleDiffere(TControleParesseuxBase* AControle, intptr_t AValeur) { FDefilement.Inscrire(AControle, AValeur); }

void TListeSelec::SignalerDefilementControle(TControleParesseuxBase* AControle) { FDefilement.Signaler(AControle); }

void TListeSelec::ActualiserControlesDifferes() { FDefilement.Actualiser(); }
