/*
 * Builds a borderless window whose content comes from a provider's action lists. ConstruireFiche
 * creates the header, three bands, footer and close button, copies the lists into the fields, then
 * runs RemplirBandes, RemplirFooter and AjusterHauteurs in that order, since button sizes are
 * derived from the provisional band heights and the final heights from the buttons. Each control
 * made for an action keeps a bare pointer into those lists, so the lists must not be changed while
 * the controls can be clicked. The free functions hold the layout arithmetic, and the header works
 * out its title and logo places anew on each paint.
 */
#include "AdminServeur/Assistance/FicheAssistance.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontImage.h"
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// Sizes at 96 DPI.
constexpr int LargeurFicheAssistance = 860;
constexpr int HauteurEntete = 64;
// Provisional height: RemplirBandes derives the question and answer button height from it, then
// AjusterHauteurs replaces it with the height the content needs.
constexpr int HauteurBandeInitiale = 170;
constexpr int HauteurTitreBande = 32;
constexpr int LargeurImageTitre = 32;
constexpr int CoteBtnClose = 24;
constexpr int MargeGaucheBouton = 8, MargeHautBouton = 0, MargeDroiteBouton = 8, MargeBasBouton = 6;
constexpr int MargeFooter = 3;
constexpr int MargeInterieureFooter = 6;
// Also serves as the footer's content height when there is no footer logo.
constexpr int LargeurBoutonFooter = 32;

constexpr TypeCodeChar GlypheFermer = 0xE98A;
constexpr TypeCodeChar GlypheQuestions = 0xF06A;
constexpr TypeCodeChar GlypheReponses = 0xE979;
constexpr TypeCodeChar GlypheServices = 0xF2BD;

constexpr TColor CouleurTitresBandes = 0x595451;
constexpr TColor CouleurFondFiche = PaletteGris[8];
constexpr TColor CouleurFondServices = PaletteGris[4];
constexpr TColor CouleurFaceBoutonsGris = PaletteGris[1];

// Gives null for an empty name or when no cache service is registered, so callers test the result
// before using it. The image stays the cache's property and must not be freed here.
TGraphic* ImageDuCache(const std::string& ANom)
{
  if (ANom.empty())
    return nullptr;
  IPtr<IGestionCacheImages> LCache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>(true);
  return LCache ? LCache->Image(ANom) : nullptr;
}

// Picks the colour set in three steps: the skin service's, else the one named neutral, else the
// first of the list. The last step needs ListeJeuxCouleurs to give at least one set, because
// front() on an empty vector is undefined.
TJeuxCouleurs JeuCourant(const IPtr<IGestionSkin>& ASkin)
{
  if (ASkin)
    return ASkin->GetJeuxCouleursApplication();
  const std::vector<TJeuxCouleurs> LJeux = ListeJeuxCouleurs();
  for (const TJeuxCouleurs& J : LJeux)
    if (J.Nom == NomJeuCouleursNeutre)
      return J;
  return LJeux.front();
}
}  // namespace

// Subtracts only when there are more questions than the maximum, which keeps the unsigned
// difference from wrapping around. With 8 questions and a maximum of 5 the result is 3, so
// positions 3 to 7 are considered; with 4 it is 0.
size_t PremiereQuestionAssistance(size_t ANombreQuestions)
{
  return ANombreQuestions > NombreMaxQuestionsAssistance ? ANombreQuestions - NombreMaxQuestionsAssistance : 0;
}

int ColonnesReponsesAssistance(size_t ANombreReponses) { return ANombreReponses == 7 ? 7 : 6; }

// Removes the side margins of all columns and one spare pixel before dividing, so a full row stays
// narrower than the band and does not wrap early. For a width of 858, 5 columns and margins of 8
// and 8: (858 - 80 - 1) / 5 = 155, and 5 * (155 + 16) = 855. The result is 0 when there are no
// columns or the margins take all the room.
int LargeurBoutonBandeAssistance(int ALargeurClient, int AColonnes, int AMargeGauche, int AMargeDroite)
{
  if (AColonnes <= 0)
    return 0;
  return std::max(0, (ALargeurClient - AColonnes * (AMargeGauche + AMargeDroite) - 1) / AColonnes);
}

// Pure geometry, with no drawing: ALargeurZero, the width of a "0" in the title font, serves as
// the gap around the logo. Example with a header 860 wide from 0, a title of 400, a gap of 10 and
// a logo of 100: 120 is reserved, the title is centred in 0 to 740 and ends at 570, and the logo's
// room runs from 580 to 850.
TDispositionEnteteAssistance DisposerEnteteAssistance(const TRect& AEntete, int ALargeurTitre, int ALargeurZero, int ALargeurLogo,
                                                      int AHauteurLogo)
{
  TDispositionEnteteAssistance D;
  // The logo's room comes off the right of the title's rectangle, never so much that the title
  // would no longer fit: a wider logo is shrunk instead.
  const int LReserve = ALargeurLogo > 0 ? ALargeurLogo + 2 * ALargeurZero : 0;
  // The most that can be reserved while the title and a gap on each side still fit. With the same
  // header and a logo of 600, the 620 wanted is cut to 860 - 400 - 20 = 440; the title then ends
  // at 410, and the logo gets 420 to 850, so it is scaled by 430 / 600.
  const int LReserveMax = std::max(0, AEntete.Width() - ALargeurTitre - 2 * ALargeurZero);
  D.Titre = AEntete;
  D.Titre.Right -= std::min(LReserve, LReserveMax);
  // The right end of the centred text: left edge plus half of the rectangle's width and the text's
  // width together. The text width is capped, so a title wider than its rectangle counts as ending
  // at the rectangle's right edge.
  const int LFinTitre = D.Titre.Left + (D.Titre.Width() + std::min(ALargeurTitre, D.Titre.Width())) / 2;
  D.ZoneLogo = Rect(LFinTitre + ALargeurZero, AEntete.Top, AEntete.Right - ALargeurZero, AEntete.Bottom);
  // Leaves before the divisions below, which need a logo with a real size; Logo then keeps its
  // initial value.
  if (ALargeurLogo <= 0 || AHauteurLogo <= 0 || D.ZoneLogo.Width() <= 0 || D.ZoneLogo.Height() <= 0)
    return D;
  // Shrunk to fit, proportions kept, centred in its room; never enlarged.
  double LEchelle =
    std::min({1.0, static_cast<double>(D.ZoneLogo.Width()) / ALargeurLogo, static_cast<double>(D.ZoneLogo.Height()) / AHauteurLogo});
  // The casts truncate, so a very flat logo could lose a side entirely: a height of 2 at a scale
  // of 0.1 gives 0, raised here to 1.
  const int w = std::max(1, static_cast<int>(ALargeurLogo * LEchelle)), h = std::max(1, static_cast<int>(AHauteurLogo * LEchelle));
  D.Logo = AlignerRectDansRect(w, h, D.ZoneLogo, 2, 2);
  return D;
}

// ---- Controls bound to an action ------------------------------------------------------------

TFlatBoutonAssistance::TFlatBoutonAssistance(TComponent* AOwner, TActionAssistance* AAction)
    : TVnFlatBoutonImage(AOwner), FActionAssistance(AAction)
{}

void TFlatBoutonAssistance::Click()
{
  // The inherited click runs first, so the enabled state tested below is the one its handlers
  // leave behind. Without an action the control is just an ordinary button.
  TVnFlatBoutonImage::Click();
  if (FActionAssistance && GetEnabled())
    FActionAssistance->Execute();
}

TLabelLienAssistance::TLabelLienAssistance(TComponent* AOwner, TActionAssistance* AAction) : TVnLabel(AOwner), FActionAssistance(AAction) {}

void TLabelLienAssistance::Click()
{
  // Same order as TFlatBoutonAssistance::Click: inherited handling, then the action if the link is
  // still enabled.
  TVnLabel::Click();
  if (FActionAssistance && GetEnabled())
    FActionAssistance->Execute();
}

// ---- The window ------------------------------------------------------------------------------

TFicheAssistance::TFicheAssistance(TComponent* AOwner, const IPtr<IGestionSkin>& ASkin,
                                   const IPtr<IFournisseurActionsAssistance>& AFournisseur)
    : TVnSkinForm(AOwner, 1), FGestionSkin(ASkin), FFournisseur(AFournisseur)
{}

// The actions go with the window; their controls, freed after them by the window's base, never
// reach them while they are freed.
TFicheAssistance::~TFicheAssistance() = default;

// Creates a coloured band holding a title row with a glyph and a label, and returns the band. The
// panel, image and label come back through the reference parameters, which ConstruireFiche binds
// to the window's fields. ANom is the suffix of the four component names, so it must differ from
// band to band.
TVnFlowPanel* TFicheAssistance::CreerBande(const char* ANom, TColor ACouleur, TVnSkinPanel*& APanelTitre, TVnGlyvoFontImage*& AImage,
                                           TVnLabelPoliceLibre*& ALabel, const std::string& ATitre, TypeCodeChar AGlyphe,
                                           TColor ACouleurGlyphe)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  auto* LBande = Creer<TVnFlowPanel>(this);
  LBande->SetName(std::string("Flow") + ANom);
  LBande->SetAlign(alTop);
  LBande->SetHeight(D(HauteurBandeInitiale));
  LBande->SetTop(100000);  // after the bands made before it
  LBande->SetParent(this);
  LBande->SetParentColor(false);
  LBande->SetColor(ACouleur);

  APanelTitre = Creer<TVnSkinPanel>(this);
  APanelTitre->SetName(std::string("PanelTitre") + ANom);
  APanelTitre->SetCaption("");
  // As wide as the band, so the title takes the first row for itself and the buttons flow below
  // it.
  APanelTitre->SetBounds(0, 0, LBande->ClientWidth(), D(HauteurTitreBande));
  APanelTitre->SetParent(LBande);
  APanelTitre->SetParentColor(true);

  AImage = Creer<TVnGlyvoFontImage>(this);
  AImage->SetName(std::string("Img") + ANom);
  AImage->SetAlign(alLeft);
  AImage->SetAlignWithMargins(true);
  AImage->Margins().Definir(D(MargeGaucheBouton), D(4), D(4), D(4));
  // At 96 DPI this is 32 - 8 = 24, the same as the title row's 32 less the image's top and bottom
  // margins of 4, which gives the glyph a square cell.
  AImage->SetWidth(D(LargeurImageTitre) - D(8));
  AImage->AffecterGlyphe(AGlyphe, ACouleurGlyphe);
  AImage->SetParent(APanelTitre);
  AImage->SetColor(ACouleur);

  ALabel = Creer<TVnLabelPoliceLibre>(this);
  ALabel->SetName(std::string("Lbl") + ANom);
  ALabel->SetAlign(alClient);
  ALabel->SetLayout(tlCenter);
  ALabel->SetTransparent(true);
  // The font is changed in a local variable, so nothing shows on the label until SetFont hands it
  // back.
  TFont LPolice = ALabel->GetFont();
  LPolice.SetSize(12);
  LPolice.SetStyle({fsBold});
  LPolice.SetColor(CouleurTitresBandes);
  ALabel->SetFont(LPolice);
  ALabel->SetCaption(ATitre);
  ALabel->SetParent(APanelTitre);
  return LBande;
}

// Makes one button of a band from an action. Glyph and caption are read here once, so a later
// change in the action does not reach the button. The caller filters out invisible actions
// beforehand.
TFlatBoutonAssistance* TFicheAssistance::CreerBoutonAction(TVnFlowPanel* ABande, TActionAssistance* AAction, int AColonnes, int AHauteur,
                                                           TColor ACouleurFace, TypeFaceStyle AStyleFace, TypeFlatTextLayout ADisposition)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  auto* LBouton = Creer<TFlatBoutonAssistance>(this, AAction);
  LBouton->SetAlignWithMargins(true);
  LBouton->Margins().Definir(D(MargeGaucheBouton), D(MargeHautBouton), D(MargeDroiteBouton), D(MargeBasBouton));
  LBouton->AffecterGlyphe(AAction->GetImgAssistance(), clNone);
  LBouton->SetCaptionLayout(ADisposition);
  LBouton->SetCaptionLineCount(2);
  LBouton->SetAutosize(false);
  LBouton->SetTabStop(false);
  LBouton->SetFaceColor(ACouleurFace);
  LBouton->SetFaceStyle(AStyleFace);
  TFont LPolice = LBouton->GetFont();
  LPolice.SetSize(10);
  LPolice.SetStyle({fsBold});
  LBouton->SetFont(LPolice);
  LBouton->SetCaption(AAction->GetCaption());
  // The width depends on the band's current client width, so the window must already have its
  // final width when the bands are filled. AColonnes has no other effect: the flow itself wraps
  // once a row is full.
  LBouton->SetBounds(0, 0, LargeurBoutonBandeAssistance(ABande->ClientWidth(), AColonnes, D(MargeGaucheBouton), D(MargeDroiteBouton)),
                     AHauteur);
  LBouton->SetParent(ABande);
  return LBouton;
}

void TFicheAssistance::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheAssistance");
  SetCaption(FicheAssistance_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetSansBordure(true);
  Encadrer(true);
  SetColor(CouleurFondFiche);
  Padding().Definir(1, 1, 1, 1);
  // The width is final and the button widths rest on it; the height of 600 is only a start,
  // replaced by AjusterHauteurs.
  SetClientSize(D(LargeurFicheAssistance), D(600));
  // Without a provider FLogo stays null, and the header then gives its whole width to the title.
  if (FFournisseur)
    FLogo = ImageDuCache(FFournisseur->GetNomImageLogo());
  FLogoFooter = ImageDuCache(NomImageLogoVarneAssistance);

  FDZHeader = Creer<TVnDrawingZone>(this);
  FDZHeader->SetName("DZHeader");
  FDZHeader->SetAlign(alTop);
  FDZHeader->SetHeight(D(HauteurEntete));
  FDZHeader->SetColor(CouleurFondFiche);
  FDZHeader->OnCustomDraw = TVnCustomDrawEvent(this, &TFicheAssistance::DZHeaderCustomDraw);
  FDZHeader->OnMouseDown = TMouseEvent(this, &TFicheAssistance::DZHeaderMouseDown);
  FDZHeader->SetParent(this);

  const TJeuxCouleurs LJeu = JeuCourant(FGestionSkin);
  FFlowQuestions = CreerBande("Questions", LJeu.CouleurMoyen, FPanelTitreQuestions, FImgQuestions, FLblQuestions,
                              FicheAssistance_RS_EnCeMoment.Texte(), GlypheQuestions, clNone);
  FFlowReponses = CreerBande("Reponses", clWhite, FPanelTitreReponses, FImgReponses, FLblReponses, FicheAssistance_RS_Reponses.Texte(),
                             GlypheReponses, CouleurGlyvo(fcBlack, efsNormal));
  // The suffix "Service" yields ImgService and LblService; the two renamings below put the plural
  // form in their place.
  FFlowService = CreerBande("Service", CouleurFondServices, FPanelTitreService, FImgServices, FLblServices,
                            FicheAssistance_RS_ServicePersonnalise.Texte(), GlypheServices, clNone);
  // The names of the designed form.
  FImgServices->SetName("ImgServices");
  FLblServices->SetName("LblServices");

  FPanelFooter = Creer<TVnSkinPanel>(this);
  FPanelFooter->SetName("PanelFooter");
  FPanelFooter->SetCaption("");
  FPanelFooter->SetAlign(alBottom);
  FPanelFooter->Padding().Definir(D(12), D(MargeInterieureFooter), D(12), D(MargeInterieureFooter));
  FPanelFooter->SetParent(this);
  FPanelFooter->SetParentColor(true);

  FImgFooter = Creer<TVnDrawingZone>(this);
  FImgFooter->SetName("ImgFooter");
  FImgFooter->SetAlign(alLeft);
  // Without a logo the zone has no width, and the paint handler also checks for null.
  FImgFooter->SetWidth(FLogoFooter ? FLogoFooter->Width() : 0);
  FImgFooter->SetColor(CouleurFondFiche);
  FImgFooter->OnCustomDraw = TVnCustomDrawEvent(this, &TFicheAssistance::ImgFooterCustomDraw);
  FImgFooter->SetParent(FPanelFooter);
  // The footer follows its logo's height plus the inner padding; without one it is 32 + 2 * 6 = 44
  // at 96 DPI.
  FPanelFooter->SetHeight((FLogoFooter ? FLogoFooter->Height() : D(LargeurBoutonFooter)) + 2 * D(MargeInterieureFooter));

  FBtnClose = Creer<TVnFlatBoutonImage>(this);
  FBtnClose->SetName("BtnClose");
  FBtnClose->AffecterGlyphe(GlypheFermer, clWhite);
  FBtnClose->SetFaceColor(CouleurFondFiche);
  FBtnClose->SetAutosize(false);
  FBtnClose->SetTabStop(false);
  FBtnClose->SetBounds(0, 0, D(CoteBtnClose), D(CoteBtnClose));
  FBtnClose->SetAnchors({akTop, akRight});
  FBtnClose->OnClick = TNotifyEvent(this, &TFicheAssistance::BtnCloseClick);
  FBtnClose->SetParent(this);

  // The only request for the lists. Without a provider they stay empty: the questions band is
  // hidden, and the other two show just their titles.
  if (FFournisseur) {
    FQuestions = FFournisseur->GetQuestions();
    FReponses = FFournisseur->GetReponses();
    FServices = FFournisseur->GetServices();
    FFooter = FFournisseur->GetActionsFooter();
  }
  RemplirBandes();
  RemplirFooter();
  AjusterHauteurs();
  // Placed once the layout is settled: one button width from the right edge and one button height
  // from the top. At 96 DPI and a client width of 860 that is left 860 - 48 = 812 and top 24,
  // inside the header's 64.
  FBtnClose->SetBounds(ClientWidth() - 2 * FBtnClose->GetWidth(), FBtnClose->GetHeight(), FBtnClose->GetWidth(), FBtnClose->GetHeight());
  // The button lies over the header zone, a sibling control, so it has to be above it to be seen
  // and clicked.
  FBtnClose->BringToFront();
}

void TFicheAssistance::RemplirBandes()
{
  // Must run before AjusterHauteurs, while the band still has its provisional height: 170 - 2 * 32
  // = 106 at 96 DPI. The answers use the same height.
  const int LHauteurBouton = FFlowQuestions->GetHeight() - 2 * FPanelTitreQuestions->GetHeight();
  FFlowQuestions->SetVisible(!FQuestions.empty());
  // The limit applies before visibility is looked at, so an invisible question among the last five
  // is not replaced by an older one.
  if (!FQuestions.empty())
    for (size_t i = PremiereQuestionAssistance(FQuestions.size()); i < FQuestions.size(); ++i)
      if (FQuestions[i]->Visibilite() != GVAA_Invisible)
        (void)CreerBoutonAction(FFlowQuestions, FQuestions[i].get(), ColonnesQuestionsAssistance, LHauteurBouton, CouleurFaceBoutonsGris,
                                fsRoundRect, ftlBottom);
  const TColor LFaceReponses = JeuCourant(FGestionSkin).CouleurMoyen;
  // The count covers the whole list, invisible answers included.
  const int LColonnesReponses = ColonnesReponsesAssistance(FReponses.size());
  for (const TObjetPossede<TActionReponse>& A : FReponses)
    if (A->Visibilite() != GVAA_Invisible)
      (void)CreerBoutonAction(FFlowReponses, A.get(), LColonnesReponses, LHauteurBouton, LFaceReponses, fsRoundRect, ftlBottom);
  // Service buttons are sized from the window's font, three text lines high, as their caption of
  // up to two lines sits beside the glyph and not under it.
  const int LHauteurService = 3 * Canvas().TextHeight("0");
  for (const TObjetPossede<TActionService>& A : FServices)
    if (A->Visibilite() != GVAA_Invisible)
      (void)CreerBoutonAction(FFlowService, A.get(), ColonnesServicesAssistance, LHauteurService, CouleurFaceBoutonsGris, fsRounded,
                              ftlRight);
}

// Makes an icon button or a text link for each action that is not invisible, collecting the two
// kinds apart so that they can be ordered by kind whatever their order in the list.
void TFicheAssistance::RemplirFooter()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  std::vector<TControl*> LBoutons, LLiens;
  for (const TObjetPossede<TActionFooter>& A : FFooter) {
    // Read once, so that skipping the action and greying its control rest on the same answer.
    const TypeGenreVisibiliteActionAssistance LVisibilite = A->Visibilite();
    if (LVisibilite == GVAA_Invisible)
      continue;
    if (A->GetCtrlFooter() == TActionFooter::cfFlat) {
      auto* LBouton = Creer<TFlatBoutonAssistance>(this, A.get());
      LBouton->SetAlign(alRight);
      LBouton->SetAlignWithMargins(true);
      LBouton->Margins().Definir(D(MargeFooter), 0, 0, 0);
      // The toolkit's default glyph colour is black: white reads on the footer's dark grey.
      LBouton->AffecterGlyphe(A->GetImgAssistance(), clWhite);
      // The icon button shows no caption, so the action's caption is given as its hint.
      LBouton->SetHint(A->GetCaption());
      LBouton->SetShowHint(true);
      LBouton->SetDrawButtonFace(false);
      LBouton->SetFaceColor(CouleurFondFiche);
      LBouton->SetAutosize(false);
      LBouton->SetTabStop(false);
      LBouton->SetWidth(D(LargeurBoutonFooter));
      LBouton->SetEnabled(LVisibilite != GVAA_VisibleDisabled);
      LBouton->SetParent(FPanelFooter);
      LBoutons.push_back(LBouton);
    } else {
      auto* LLien = Creer<TLabelLienAssistance>(this, A.get());
      LLien->SetAlign(alRight);
      LLien->SetAlignWithMargins(true);
      LLien->Margins().Definir(D(MargeFooter), 0, D(MargeFooter), 0);
      LLien->SetLblStyle(lHyperText);
      LLien->SetLayout(tlCenter);
      TFont LPolice = LLien->GetFont();
      LPolice.SetSize(9);
      LPolice.SetColor(clWhite);
      LLien->SetFont(LPolice);
      LLien->SetCaption(A->GetCaption());
      LLien->SetEnabled(LVisibilite != GVAA_VisibleDisabled);
      LLien->SetParent(FPanelFooter);
      LLiens.push_back(LLien);
    }
  }
  // The links go after the icon buttons, each kind keeping its list order. Actions given as link
  // A, icon B, link C, icon D end up as B, D, A, C, counted from the footer's right edge.
  LBoutons.insert(LBoutons.end(), LLiens.begin(), LLiens.end());
  (void)OrdonnerControlesAlignes(LBoutons);
}

// Fits each band to its content, then the window to its bands. The bands must come first, as the
// window's height is the result of theirs.
void TFicheAssistance::AjusterHauteurs()
{
  for (auto [LBande, LLabel] : {std::pair{FFlowQuestions, FLblQuestions}, {FFlowReponses, FLblReponses}, {FFlowService, FLblServices}}) {
    LBande->Realign();
    // Half the title label's height is added as free space under the last row.
    LBande->SetHeight(CalculerTailleMinimale(LBande, false).Hauteur + LLabel->GetHeight() / 2);
  }
  // The bands have just changed height, so the window's controls are laid out again before they
  // are measured.
  Realign();
  // The width is kept; the top and bottom padding are added to the measured height.
  SetClientSize(ClientWidth(), CalculerTailleMinimale(this, false).Hauteur + Padding().GetTop() + Padding().GetBottom());
}

std::vector<TFlatBoutonAssistance*> TFicheAssistance::BoutonsBande(TVnFlowPanel* ABande) const
{
  std::vector<TFlatBoutonAssistance*> L;
  // A null band gives an empty list. The title panel is also a child of the band, and the cast
  // leaves it out.
  for (int i = 0; ABande && i < ABande->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TFlatBoutonAssistance*>(ABande->Controls(i)))
      L.push_back(b);
  return L;
}

std::vector<TControl*> TFicheAssistance::ControlesFooter() const
{
  std::vector<TControl*> L;
  for (int i = 0; i < FPanelFooter->ControlCount(); ++i)
    if (FPanelFooter->Controls(i) != FImgFooter)
      L.push_back(FPanelFooter->Controls(i));
  // Sorted by actual position, rightmost first, so the result is meaningful only after the footer
  // has been laid out.
  std::sort(L.begin(), L.end(), [](TControl* a, TControl* b) { return a->GetLeft() > b->GetLeft(); });
  return L;
}

void TFicheAssistance::DZHeaderCustomDraw(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts)
{
  const TRect R = AZone->GetClientRect();
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(CouleurFondFiche);
  ACanvas.FillRect(R);
  // The font is set before the title and the "0" are measured, because both widths depend on it.
  ACanvas.Font().Assign(GetFont());
  ACanvas.Font().SetSize(16);
  ACanvas.Font().SetStyle({fsBold});
  ACanvas.Font().SetColor(clWhite);
  const std::string LTitre = FicheAssistance_RS_Titre.Texte();
  // Kept in a field so that DispositionEntete can report it; until the first paint it holds its
  // initial value.
  FDispositionEntete =
    DisposerEnteteAssistance(R, ACanvas.TextWidth(LTitre), ACanvas.TextWidth("0"), FLogo ? FLogo->Width() : 0, FLogo ? FLogo->Height() : 0);
  // A clear brush keeps the text from painting a background of its own over the header.
  ACanvas.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(ACanvas, FDispositionEntete.Titre, LTitre, atCentre, {odtUneLigne}, clNone);
  if (FLogo && !FDispositionEntete.Logo.IsEmpty())
    FLogo->Draw(ACanvas, FDispositionEntete.Logo);
}

void TFicheAssistance::DZHeaderMouseDown(TObject*, TMouseButton AButton, TShiftState, int, int)
{
  // Only the left button drags. The move works on the window's handle, so nothing is done while
  // there is none.
  if (AButton == mbLeft && HandleAllocated())
    CommencerDeplacementFenetre(Handle());
}

void TFicheAssistance::ImgFooterCustomDraw(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts)
{
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(CouleurFondFiche);
  // The zone is painted whole first, so the area around the logo, or all of it without one, has
  // the window's colour.
  ACanvas.FillRect(AZone->GetClientRect());
  if (FLogoFooter)
    (void)DessinerImageDansRect(ACanvas, AZone->GetClientRect(), FLogoFooter, 0, 2);
}

void TFicheAssistance::BtnCloseClick(TObject*) { Close(); }
