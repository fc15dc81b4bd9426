// The selection list's input: what its list control reports (mouse, keys, hints, type-ahead,
// grouping rows, HTML cells, captions, scrolling) turned into questions to the content, into the
// check and line-action rules, and into the owner's closures.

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
constexpr WPARAM cToucheF2 = VK_F1 + 1;

// The first ACodes code points of a UTF-8 text.
std::string_view Debut(std::string_view ATexte, size_t ACodes)
{
  size_t i = 0;
  for (size_t n = 0; i < ATexte.size() && n < ACodes; ++n) {
    ++i;
    while (i < ATexte.size() && (static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80)
      ++i;
  }
  return ATexte.substr(0, i);
}

size_t NombreCodes(std::string_view ATexte)
{
  return static_cast<size_t>(
    std::count_if(ATexte.begin(), ATexte.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int32_t Comparer(std::string_view A, std::string_view B)
{
  int32_t LResultat = 0;
  (void)ComparerTexteSansCasse(A, B, LResultat);
  return LResultat;
}
}  // namespace

// ---- Wiring -------------------------------------------------------------------------------------

void TListeSelec::BrancherDefilement()
{
  FListeChoix->OnMouseDown = TMouseEvent(this, &TListeSelec::ListeChoixMouseDown);
  FSurvol.Brancher(FListeChoix);
  FListeChoix->OnMouseMove = TMouseMoveEvent(&FSurvol, &TSurvolListeSelec::SurMouvement);
  FListeChoix->OnMouseLeave = TNotifyEvent(&FSurvol, &TSurvolListeSelec::SurSortie);
  FListeChoix->OnMouseUp = TMouseEvent(this, &TListeSelec::ListeChoixMouseUp);
  FListeChoix->OnKeyDown = TEvenementToucheListe(this, &TListeSelec::ListeChoixKeyDown);
  FListeChoix->OnHintTitre = TEvenementHintTitre(this, &TListeSelec::ListeChoixHintTitre);
  FListeChoix->SurAccederHint = TEvenementAccederHint(this, &TListeSelec::ListeChoixSurAccederHint);
  FListeChoix->SurForcerHint = TEvenementForcerHint(this, &TListeSelec::ListeChoixSurForcerHint);
  FListeChoix->OnBoutonCumulHint = TEvenementBoutonCumulHint(this, &TListeSelec::ListeChoixBoutonCumulHint);
  FListeChoix->OnBoutonCumulClick = TEvenementClicBoutonCumul(this, &TListeSelec::ListeChoixBoutonCumulClick);
  FListeChoix->SurDeploiement = TEvenementDeploiementListe(this, &TListeSelec::ListeChoixSurDeploiement);
  FListeChoix->OnBoutonDeploiementClick = TNotifyEvent(this, &TListeSelec::ListeChoixBoutonDeploiementClick);
  FListeChoix->SurParseur = TEvenementParseurListe(this, &TListeSelec::ListeChoixSurParseur);
  FListeChoix->SurAfficherInfos = TNotifyEvent(this, &TListeSelec::ListeChoixSurAfficherInfos);

  FListeChoix->OnDebutDefilement = TNotifyEvent(&FDefilement, &TDefilementListeSelec::SurDebutDefilement);
  FListeChoix->OnFinDefilement = TNotifyEvent(&FDefilement, &TDefilementListeSelec::SurFinDefilement);
  FListeChoix->OnPreTopLeftChanged = TEvenementPreTopLeftListe(&FDefilement, &TDefilementListeSelec::SurPreTopLeft);
  FListeChoix->OnRowHeightsChanged = TNotifyEvent(&FDefilement, &TDefilementListeSelec::SurHauteursLignes);
  FListeChoix->OnResize = TNotifyEvent(this, &TListeSelec::ListeChoixResizeControles);
}

void TListeSelec::BrancherEvenementsHtml()
{
  FListeChoix->OnHtmlBeforeBrowse = TEvenementAvantNavigationListe(this, &TListeSelec::ListeChoixHtmlBeforeBrowse);
  FListeChoix->OnHtmlNodeMouseUp = TListeHitTestEvent(this, &TListeSelec::ListeChoixHtmlNodeMouseUp);
  FListeChoix->SurRequeteSelectionBloc = TNotifyEvent(this, &TListeSelec::ListeChoixSurRequeteSelectionBloc);
}

// ---- Hit test and mouse -------------------------------------------------------------------------

bool TListeSelec::GetCelluleSousSouris(TPoint APoint, TypeCelluleSouris& ACellule)
{
  const TListCoord LCoord = FListeChoix->MouseCoord(APoint.X, APoint.Y);
  if (LCoord.X < 0 || LCoord.Y < 0)
    return false;
  ACellule.Ligne = GetRangListe(LCoord.Y);
  ACellule.Titre = 0;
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
    FSurClicDroit(this, LCellule.Ligne, LCellule.Colonne, LPoint);
    return;
  }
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
  delete FObjetPression;
  FObjetPression = nullptr;
}

// ---- Keys and the context menu ------------------------------------------------------------------

void TListeSelec::ListeChoixKeyDown(TObject* ASender, WPARAM& ATouche, TShiftState AShift)
{
  (void)ASender;
  if (ATouche == VK_DELETE && FOptions.Contient(cSelecSupprSansInfoFantome) && !FOptions.Contient(cSelecLectureSeule))
    SupprimerSelection();
  else if (ATouche == cToucheF2 && FOptions.Contient(cSelecEditableCrayon))
    BoutonCrayonClick(this);
  if (FContenu) {
    uint16_t LTouche = static_cast<uint16_t>(ATouche);
    FContenu->SurToucheEnfoncee(this, LTouche, AShift);
    ATouche = LTouche;
  }
}

void TListeSelec::SetProcMenuContextuel(TPopupMenuProc AProc)
{
  FProcMenuContextuel = std::move(AProc);
  if (!FMenuContextuelBranche) {
    FListeChoix->GetMenuContextuel()->SurPreparation = TNotifyEvent(this, &TListeSelec::ConstruireMenuContextuel);
    FMenuContextuelBranche = true;
  }
}

void TListeSelec::ConstruireMenuContextuel(TObject* ASender)
{
  (void)ASender;
  if (FProcMenuContextuel)
    FProcMenuContextuel(FListeChoix->GetPopupListe(), this, GetLignesSelectionnees());
}

// ---- Hints --------------------------------------------------------------------------------------

std::string TListeSelec::ListeChoixHintTitre(TObject* ASender, int32_t ACol, int32_t ARow)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  if (!FContenu || LColonne < 0)
    return {};
  return FContenu->GetHintTitre(this, LColonne, ARow);
}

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
  std::string LHint = FContenu->GetHintCellule(this, LColonne, LLigne, LForcer);
  if (LHint.empty())
    return {};

  TypeOptionsAffichageCellule LOptions(FGrille, ARow, false);
  const TRect LCellule = FListeChoix->CellRect(ACol, ARow);
  int32_t LLargeur = LCellule.Width();
  if (FContenu->GetOptionsAffichageCellule(this, LColonne, LLigne, LOptions)) {
    const TypeFusionCellule LFusion = GetFusionCellule(LOptions, LColonne, ARow, LCellule);
    LLargeur = LFusion.Largeur;
    ALargeurSup = LLargeur - FListeChoix->GetColWidths(ACol);
  }
  if (LForcer)
    return LHint;
  const int32_t LPlace = std::max(0, LLargeur - LOptions.MargeGauche - LOptions.MargeDroite);
  bool LTient = false;
  if (LOptions.FAfficherEnHtml) {
    // The width the HTML asks for rides on its marker; without one, a text that wraps at the
    // cell's width does not fit.
    if (!EstTexteHTML(LHint))
      LHint = FormaterTexteHTML(LHint, 0);
    int LLargeurHtml = 0;
    const std::string LHtml = ExtraireTexteHTML(LHint, LLargeurHtml, 0);
    if (LLargeurHtml > 0)
      LTient = LLargeurHtml <= LPlace;
    else
      LTient = FGrille->HauteurHTML(LPlace, LHtml) <= FGrille->HauteurHTML(INT16_MAX, LHtml);
  } else {
    TCanvas& LCanvas = FGrille->GetCanvas();
    LTient = LHint.find('\n') == std::string::npos && LCanvas.TextWidth(LHint) <= LPlace;
  }
  return LTient ? std::string() : LHint;
}

bool TListeSelec::ListeChoixSurForcerHint(TObject* ASender, int32_t ARow, const std::string& ANom)
{
  (void)ASender;
  if (!FContenu)
    return false;
  int32_t LColonne = -1;
  if (ANom != cNomColonneCoche) {
    LColonne = GetColonneDeNom(ANom);
    if (LColonne < 0)
      return false;
  }
  bool LForcer = false;
  (void)FContenu->GetHintCellule(this, LColonne, ARow - 1, LForcer);
  return LForcer;
}

std::string TListeSelec::ListeChoixBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul ABouton)
{
  int32_t LLigne = -1;
  if (!FContenu || !FContenu->GetLigneDeNumeroArticle(AArticle, LLigne))
    return {};
  return FContenu->GetHintBoutonCumul(this, LLigne, ABouton);
}

// ---- Grouping rows ------------------------------------------------------------------------------

void TListeSelec::ListeChoixBoutonCumulClick(TObject* ASender, uint32_t AArticle, TypeBoutonCumul ABouton, const TRect& ARect)
{
  (void)ASender;
  int32_t LLigne = -1;
  if (FContenu && FContenu->GetLigneDeNumeroArticle(AArticle, LLigne))
    FContenu->SurClicBoutonCumul(this, LLigne, ABouton, ARect);
}

void TListeSelec::ListeChoixSurDeploiement(TObject* ASender, bool ADeploye)
{
  (void)ASender;
  if (!FContenu)
    return;
  const int32_t LHaut = FListeChoix->GetTopRow();
  FContenu->SurDeploiement(this, GetRangListe(FGrille->GetCurrent().Y), ADeploye);
  FNombreLignes = FContenu->GetNombreLignes(this);
  AjusterHauteursLignes();
  MettreAJour();
  FListeChoix->SetTopRow(LHaut);
}

void TListeSelec::ListeChoixBoutonDeploiementClick(TObject* ASender)
{
  (void)ASender;
  if (!FContenu)
    return;
  const TVnSkinListeBoutonImage* LBouton = FListeChoix->GetBoutonInterne(bDeploiement);
  FContenu->SurClicBoutonDeploiement(this, LBouton && LBouton->EstEnfonce());
}

// ---- Type-ahead ---------------------------------------------------------------------------------

int32_t TListeSelec::ListeChoixSurParseur(TObject* ASender, const std::string& ATexte)
{
  (void)ASender;
  if (!FContenu || FOptions.Contient(cSelecSansParseur) || FNombreLignes <= 0 || ATexte.empty())
    return -1;
  int32_t LLigne = FContenu->GetRangInsertion(this, ATexte);
  if (LLigne == -2)
    LLigne = RechercherLigne(ATexte);
  if (LLigne < 0)
    return LLigne;
  if (!FOptions.Contient(cSelecAvecCheck))
    return LLigne + 1;
  FContenu->SurLigneTrouvee(this, LLigne);
  return LLigne;
}

int32_t TListeSelec::RechercherLigne(const std::string& ATexte)
{
  if (!FContenu)
    return -1;
  int32_t LColonne = FColonneRecherche;
  if (LColonne < 0)
    LColonne = FModeleColonnes.Tri1() >= 0 ? FModeleColonnes.Tri1()
                                           : (FModeleColonnes.Affichees().empty() ? 0 : FModeleColonnes.Affichees().front());
  const size_t LCodes = NombreCodes(ATexte);
  int32_t LDerniere = -1;
  for (int32_t l = std::max(0, FLigneDepartRecherche); l < FNombreLignes; ++l) {
    if (!FContenu->EstLigneRecherchable(this, l))
      continue;
    LDerniere = l;
    const std::string LTexte = FContenu->GetTexteRecherche(this, LColonne, l);
    if (FRechercheParOrdre ? Comparer(ATexte, LTexte) <= 0 : Comparer(ATexte, Debut(LTexte, LCodes)) == 0)
      return l;
  }
  return FRechercheParOrdre ? LDerniere : -1;
}

// ---- HTML cells and the selection kind ----------------------------------------------------------

void TListeSelec::ListeChoixHtmlBeforeBrowse(TObject* ASender, int32_t ACol, int32_t ARow, THtmlContent* ALien, bool& AExecuter)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  if (!FContenu || LColonne < 0)
    return;
  bool LVerifier = true;
  FContenu->AvantNavigationHtml(this, LColonne, GetRangListe(ARow), ALien ? ALien->URL() : std::string(), AExecuter, LVerifier);
}

void TListeSelec::ListeChoixHtmlNodeMouseUp(TObject* ASender, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                                            const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AEnLigne)
{
  (void)ASender;
  (void)AColonne;
  const int32_t LColonne = GetColonneContenu(ACol);
  if (FContenu && LColonne >= 0)
    FContenu->SurClicNoeudHtml(this, LColonne, GetRangListe(ARow), ABlocs, AEnLigne);
}

void TListeSelec::GenreSelectionCellule(TVnCustomSkinListe* ASender, int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre)
{
  (void)ASender;
  const int32_t LColonne = GetColonneContenu(ACol);
  const int32_t LLigne = GetRangListe(ARow);
  // Every data line is the content's, line 0 included; title rows keep the list's kind.
  if (!FContenu || LColonne < 0 || LLigne < 0)
    return;
  uint8_t LGenre = static_cast<uint8_t>(AGenre);
  FContenu->GetGenreSelection(this, LColonne, LLigne, LGenre);
  AGenre = static_cast<TypeCellSelectKind>(LGenre);
}

void TListeSelec::ApresDessinCellule(int32_t ALigneTitre, int32_t AColonne, TCanvas* ACanvas, const TRect& ARect)
{
  if (FContenu)
    FContenu->ApresDessinCellule(this, ALigneTitre, AColonne, ACanvas, ARect);
}

// ---- Captions -----------------------------------------------------------------------------------

void TListeSelec::ListeChoixSurAfficherInfos(TObject* ASender)
{
  (void)ASender;
  TInfosLibelle* LExtraction = FListeChoix->LibelleExtraction();
  TInfosLibelle* LSelection = FListeChoix->LibelleSelection();
  if (FContenu && LExtraction->GetVisible() && LExtraction->GetAutomatique()) {
    FLibelleExtraction = FContenu->LibelleExtraction;
    if (FLibelleExtraction)
      LExtraction->SetAutomatique(false);
  }
  if (FContenu && LSelection->GetVisible() && LSelection->GetAutomatique()) {
    FLibelleSelection = FContenu->LibelleSelection;
    if (FLibelleSelection)
      LSelection->SetAutomatique(false);
    else if (FOptions.Contient(cSelecAvecCheck)) {
      FLibelleSelection = [this] { return GetLibelleSelectionAvecCheck(); };
      LSelection->SetAutomatique(false);
    }
  }
  if (FLibelleExtraction) {
    LExtraction->SetCaption(FLibelleExtraction());
    if (FHintExtraction)
      LExtraction->SetHint(FHintExtraction());
  }
  if (FLibelleZoneLibre)
    FListeChoix->ZoneLibre()->SetCaption(FLibelleZoneLibre());
  if (FLibelleSelection)
    LSelection->SetCaption(FLibelleSelection());
  if (FOptions.Contient(cSelecAvecCheck)) {
    const bool LCochee = GetLignesDEtatsCoches(cEtatsCochesAffiches).Length() > 0;
    LSelection->SetFontColor(LCochee ? CouleurFocus() : clGray);
  }
}

void TListeSelec::SetLibelleExtraction(std::function<std::string()> ATexte, std::function<std::string()> AHint)
{
  TInfosLibelle* LLibelle = FListeChoix->LibelleExtraction();
  LLibelle->SetVisible(static_cast<bool>(ATexte));
  if (ATexte && !ATexte().empty()) {
    FLibelleExtraction = ATexte;
    LLibelle->SetAutomatique(false);
  } else {
    FLibelleExtraction = {};
    LLibelle->SetAutomatique(true);
  }
  if (AHint) {
    LLibelle->SetHint(AHint());
    FHintExtraction = std::move(AHint);
  }
}

void TListeSelec::SetLibelleSelection(std::function<std::string()> ATexte)
{
  TInfosLibelle* LLibelle = FListeChoix->LibelleSelection();
  LLibelle->SetVisible(static_cast<bool>(ATexte));
  if (ATexte && !ATexte().empty()) {
    FLibelleSelection = std::move(ATexte);
    LLibelle->SetAutomatique(false);
  } else {
    FLibelleSelection = {};
    LLibelle->SetAutomatique(true);
  }
}

void TListeSelec::OublierFournisseursLibelles()
{
  FLibelleExtraction = {};
  FHintExtraction = {};
  FLibelleSelection = {};
}

// ---- Scrolling and the deferred cell controls ---------------------------------------------------

void TListeSelec::ListeChoixResizeControles(TObject* ASender)
{
  if (FDefilement.AvecControles()) {
    FGrille->Invalidate();
    FDefilement.Actualiser();
  }
  ListeChoixResize(ASender);
}

void TListeSelec::ReglerControlesDifferes() { ActualiserControlesDifferes(); }

void TListeSelec::InscrireControleDiffere(TControleParesseuxBase* AControle, intptr_t AValeur) { FDefilement.Inscrire(AControle, AValeur); }

void TListeSelec::SignalerDefilementControle(TControleParesseuxBase* AControle) { FDefilement.Signaler(AControle); }

void TListeSelec::ActualiserControlesDifferes() { FDefilement.Actualiser(); }
