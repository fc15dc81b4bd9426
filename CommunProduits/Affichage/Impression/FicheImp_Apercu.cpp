/*
 * Shows a report page by page before it is printed, sent or generated, with a zoom, a list of
 * thumbnails and the button that launches the output. Changes of page, zoom or window size meet in
 * AfficherPage, which replays the recorded page at the current zoom into a cache, composes the
 * sheet in one bitmap and refreshes the commands; the paint box merely copies that bitmap. The
 * controls must be built before the client gives the report and the target, and Executer then
 * opens the window. The first display restores the placement and zoom kept for the page
 * orientation, and closing saves them. The modal result tells the caller whether the output was
 * launched.
 */
#include "CommunProduits/Affichage/Impression/FicheImp_Apercu.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Impression/FicheImp_ApercuConfiguration.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEva.h"
#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"
#include "CommunProduits/Affichage/Impression/ImpressionUtil.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Messagerie/I_VerificationParametresSmtp.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Surfaces.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 1090;
constexpr int HauteurClient = 712;
constexpr int HauteurPaletteOutil = 26;
constexpr int HauteurPaletteBouton = 30;
constexpr int LargeurListe = 185;
constexpr int LargeurColonneMiniature = 167;
constexpr int HauteurLigneMiniature = 160;
constexpr int LargeurBoutonOutil = 24;
constexpr int LargeurEditPage = 50;
constexpr int LargeurEditZoom = 60;
// The fifth grey of the skin's ramp, around the sheet.
constexpr TColor CouleurFondApercu = PaletteGris[4];
// The grey strips are a literal 10 pixels, whatever the DPI.
constexpr int LargeurBandes = 10;
// The postal service's envelope window, in millimetres of the sheet.
constexpr double CadreGaucheMm = 105, CadreHautMm = 39, CadreDroiteMm = 209, CadreBasMm = 82;
// Counted in sheets, not pages; beyond it the preview shows no envelope frame.
constexpr int FeuillesMaxEnveloppe = 5;
// The numeric pad's plus and minus keys.
constexpr WPARAM ToucheAjouter = 107, ToucheSoustraire = 109;

// The one column of the thumbnails: each cell is painted by the window.
class TColonneMiniature : public TInfoColonne
{
  VN_CLASSE(TColonneMiniature, TInfoColonne)
public:
  explicit TColonneMiniature(int32_t ALargeur) : TInfoColonne("Miniature", ALargeur, "") {}
  bool GetInfosCell(uint32_t, TListKltDrawState&, TypeInfosCell&) override { return false; }
};

// The amounts apply to each side, so the width grows by twice DX.
TRect Agrandi(const TRect& R, int DX, int DY) { return {R.Left - DX, R.Top - DY, R.Right + DX, R.Bottom + DY}; }

// Leaves the brush solid and coloured; code that draws next sets its own brush.
void RemplirRect(TCanvas& ACanvas, const TRect& R, TColor ACouleur)
{
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(ACouleur);
  ACanvas.FillRect(R);
}

void EncadrerEn(TCanvas& ACanvas, const TRect& R, TColor ACouleur)
{
  ACanvas.Pen().SetColor(ACouleur);
  ACanvas.Pen().SetStyle(psSolid);
  ACanvas.Pen().SetWidth(1);
  TDessinImp::EncadrerRect(ACanvas, R, {impTraitCadre});
}
}  // namespace

// Bitmaps are sized through a replaceable function. An exception from it is how AfficherPage
// learns that a page is too large for the current zoom.
TFicheApercuImp::TFicheApercuImp(TComponent* AOwner)
    : TVnSkinForm(AOwner, 1), FDimensionnement([](TBitmap& ABitmap, int W, int H) { ABitmap.SetSize(W, H); })
{}

TFicheApercuImp::~TFicheApercuImp() = default;

void TFicheApercuImp::ConstruireFiche()
{
  // The constants are given at 96 DPI and scaled to the window's current resolution.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheApercuImp");
  SetCaption(ChainesImpression_RS_ApercuAvantImpression.Texte());
  SetResizeable(true);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetConstraints(TSizeConstraints{100, 100, 0, 0});
  SetPosition(poDesigned);
  // The form sees the keys before the focused control, which lets KeyDown catch the zoom keys from
  // an edit box too.
  SetKeyPreview(true);
  SetMaximiser(true);
  OnClose = TCloseEvent(this, &TFicheApercuImp::FormClose);
  OnMouseWheel = TMouseWheelEvent(this, &TFicheApercuImp::VnSkinFormArrondieMouseWheel);

  ConstruirePaletteOutil();
  ConstruirePaletteBouton();
  ConstruireMiniatures();

  FSBApercu = Creer<TVnScrollBox>(this);
  FSBApercu->SetName("SBApercu");
  FSBApercu->SetAlign(alClient);
  // The scroll box does not manage its bars: AfficherPage sets their ranges and shows them
  // according to the size of the page bitmap.
  FSBApercu->SetAutoScroll(false);
  FSBApercu->HorzScrollBar().Visible = false;
  FSBApercu->VertScrollBar().Visible = false;
  FSBApercu->SetDefilementMolette(false);
  FSBApercu->OnMouseWheel = TMouseWheelEvent(this, &TFicheApercuImp::SBApercuMouseWheel);
  FSBApercu->SetParent(this);
  FImage1 = Creer<TPaintBox>(this);
  FImage1->SetName("Image1");
  // Has no size until AfficherPage gives it that of the bitmap.
  FImage1->SetBounds(0, 0, 0, 0);
  FImage1->SetCursor(crSizeAll);
  FImage1->OnPaint = TNotifyEvent(this, &TFicheApercuImp::Image1Paint);
  FImage1->OnMouseDown = TMouseEvent(this, &TFicheApercuImp::Image1MouseDown);
  FImage1->OnMouseMove = TMouseMoveEvent(this, &TFicheApercuImp::Image1MouseMove);
  FImage1->OnMouseUp = TMouseEvent(this, &TFicheApercuImp::Image1MouseUp);
  FImage1->SetParent(FSBApercu);
}

// The button gets no parent here: the caller places it on its strip.
TVnFlatBoutonImage* TFicheApercuImp::NouveauBouton(const char* ANom, uint16_t AGlyphe, const std::string& AHint,
                                                   void (TFicheApercuImp::*AClic)(TObject*))
{
  auto* b = Creer<TVnFlatBoutonImage>(this);
  b->SetName(ANom);
  b->AffecterGlyphe(AGlyphe, clNone);
  b->SetHint(AHint);
  b->SetShowHint(true);
  b->SetBounds(0, 0, ::AdapterAuDPI(LargeurBoutonOutil, GetCurrentPPI()), ::AdapterAuDPI(LargeurBoutonOutil, GetCurrentPPI()));
  b->OnClick = TNotifyEvent(this, AClic);
  return b;
}

void TFicheApercuImp::ConstruirePaletteOutil()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPaletteOutil = Creer<TVnPanelTitre>(this);
  FPaletteOutil->SetName("PaletteOutil");
  FPaletteOutil->SetAlign(alTop);
  FPaletteOutil->SetHeight(D(HauteurPaletteOutil));
  FPaletteOutil->SetShowHint(true);
  FPaletteOutil->SetCaption("");
  FPaletteOutil->SetParent(this);

  FLblPage = Creer<TVnLabel>(this);
  FLblPage->SetName("LblPage");
  FLblPage->SetLblStyle(LMainInformation);
  FLblPage->SetCaption(ChainesImpression_RS_Page.Texte());
  FBoutonZoomAjuste =
    NouveauBouton("BoutonZoomAjuste", C_icon_fullscreen, ChainesImpression_RS_Ajuster.Texte(), &TFicheApercuImp::BoutonZoomAjusteClick);
  FBoutonZoom100 =
    NouveauBouton("BoutonZoom100", C_icon_cent_pourcent, ChainesImpression_RS_TailleReelle.Texte(), &TFicheApercuImp::BoutonZoom100Click);
  FBoutonZoomMoins =
    NouveauBouton("BoutonZoomMoins", C_icon_zoom_out, ChainesImpression_RS_ZoomMoins.Texte(), &TFicheApercuImp::BoutonZoomMoinsClick);
  FBoutonZoomPlus =
    NouveauBouton("BoutonZoomPlus", C_icon_zoom_in, ChainesImpression_RS_ZoomPlus.Texte(), &TFicheApercuImp::BoutonZoomPlusClick);
  FBoutonPremierePage = NouveauBouton("BoutonPremierePage", C_icon_fleche_precedent, ChainesImpression_RS_PremierePage.Texte(),
                                      &TFicheApercuImp::BoutonPremierePageClick);
  FBoutonPagePrec = NouveauBouton("BoutonPagePrec", C_icon_chevron_left, ChainesImpression_RS_PagePrecedente.Texte(),
                                  &TFicheApercuImp::BoutonPagePrecClick);
  FBoutonPageSuiv =
    NouveauBouton("BoutonPageSuiv", C_icon_chevron_right, ChainesImpression_RS_PageSuivante.Texte(), &TFicheApercuImp::BoutonPageSuivClick);
  FBoutonDernierePage = NouveauBouton("BoutonDernierePage", C_icon_fleche_suivant, ChainesImpression_RS_DernierePage.Texte(),
                                      &TFicheApercuImp::BoutonDernierePageClick);
  FBoutonZoomLargeur = NouveauBouton("BoutonZoomLargeur", C_icon_align_justify, ChainesImpression_RS_AjusterLargeur.Texte(),
                                     &TFicheApercuImp::BoutonZoomLargeurClick);
  // The three fitting modes exclude one another, and none is pressed when the zoom was chosen in
  // another way.
  for (TVnFlatBoutonImage* b : {FBoutonZoomAjuste, FBoutonZoom100, FBoutonZoomLargeur}) {
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
  }

  FEditZoom = Creer<TVnNumericEdit>(this);
  FEditZoom->SetName("EditZoom");
  FEditZoom->SetWidth(D(LargeurEditZoom));
  FEditZoom->SetMinValue(ZoomApercuMin);
  FEditZoom->SetMaxValue(ZoomApercuMax);
  FEditZoom->SetIncrement(5);
  FEditZoom->SetLargeIncrement(10);
  FEditZoom->SetUnitText("%");
  FEditZoom->SetValueSansOnChange(FZoom);
  FEditZoom->OnChange = TNotifyEvent(this, &TFicheApercuImp::EditZoomChange);
  FEditPage = Creer<TVnNumericEdit>(this);
  FEditPage->SetName("EditPage");
  FEditPage->SetWidth(D(LargeurEditPage));
  FEditPage->SetMinValue(1);
  // One page until SetRapport knows the last page of the report.
  FEditPage->SetMaxValue(1);
  FEditPage->SetIncrement(1);
  FEditPage->SetLargeIncrement(10);
  FEditPage->SetValueSansOnChange(1);
  FEditPage->OnChange = TNotifyEvent(this, &TFicheApercuImp::EditPageChange);

  // The order of the list is the order of the controls on the strip.
  for (TControl* c :
       std::initializer_list<TControl*>{FBoutonPremierePage, FBoutonPagePrec, FLblPage, FEditPage, FBoutonPageSuiv, FBoutonDernierePage})
    (void)FPaletteOutil->AjouterControle(c, 0, 5);
  (void)FPaletteOutil->AjouterSeparateur(0);
  for (TControl* c : std::initializer_list<TControl*>{FBoutonZoomAjuste, FBoutonZoom100, FBoutonZoomLargeur})
    (void)FPaletteOutil->AjouterControle(c, 0, 5);
  (void)FPaletteOutil->AjouterControle(FBoutonZoomMoins, 0, 10);
  (void)FPaletteOutil->AjouterControle(FEditZoom, 0, 5);
  (void)FPaletteOutil->AjouterControle(FBoutonZoomPlus, 0, 5);
}

void TFicheApercuImp::ConstruirePaletteBouton()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPaletteBouton = Creer<TVnSkinPanel>(this);
  FPaletteBouton->SetName("PaletteBouton");
  FPaletteBouton->SetCaption("");
  FPaletteBouton->SetAlign(alBottom);
  FPaletteBouton->SetHeight(D(HauteurPaletteBouton));
  FPaletteBouton->SetParent(this);
  FBoutonImprimer = Creer<TVnButton>(this);
  FBoutonImprimer->SetName("BoutonImprimer");
  FBoutonImprimer->SetCaption(ChainesImpression_RS_Imprimer.Texte());
  FBoutonImprimer->SetHint(ChainesImpression_RS_Imprimer.Texte());
  // The click sets mrOk on the window before its handler runs; the handler replaces it when the
  // output is refused or fails.
  FBoutonImprimer->SetModalResult(mrOk);
  FBoutonImprimer->SetAlign(alRight);
  FBoutonImprimer->OnClick = TNotifyEvent(this, &TFicheApercuImp::BoutonApercuOuImprimerClick);
  FBoutonImprimer->SetParent(FPaletteBouton);
  FBoutonOutilImpression = NouveauBouton("BoutonOutilImpression", C_icon_wrench, ChainesImpression_RS_Configurer.Texte(),
                                         &TFicheApercuImp::BoutonOutilImpressionClick);
  // Three controls are aligned to the right; their final order is fixed in AvantAffichage.
  FBoutonOutilImpression->SetAlign(alRight);
  FBoutonOutilImpression->SetWidth(D(HauteurPaletteBouton));
  FBoutonOutilImpression->SetParent(FPaletteBouton);
  FBoutonFermer = Creer<TVnButton>(this);
  FBoutonFermer->SetName("BoutonFermer");
  FBoutonFermer->SetCaption(ChainesImpression_RS_Fermer.Texte());
  // The Escape key also triggers this button.
  FBoutonFermer->SetCancel(true);
  FBoutonFermer->SetAlign(alRight);
  FBoutonFermer->OnClick = TNotifyEvent(this, &TFicheApercuImp::BoutonFermerClick);
  FBoutonFermer->SetParent(FPaletteBouton);
}

void TFicheApercuImp::ConstruireMiniatures()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FListeMiniatures = Creer<TVnSkinListe>(this);
  FListeMiniatures->SetName("ListeMiniatures");
  FListeMiniatures->SetAlign(alLeft);
  FListeMiniatures->SetWidth(D(LargeurListe));
  FListeMiniatures->SetParent(this);
  FListeMiniatures->SetZoomAutorise(false);
  FListeMiniatures->SetAvecBoutonExportCSV(false);
  FListeMiniatures->SetScrollBars(ssVertical);
  // The captions show the zoom and the page, not the list's counts.
  FListeMiniatures->LibelleExtraction()->SetAutomatique(false);
  FListeMiniatures->LibelleSelection()->SetAutomatique(false);
  (void)FListeMiniatures->AjouterColonne(Creer<TColonneMiniature>(D(LargeurColonneMiniature)));
  FListeMiniatures->SetFixedCols(0);
  // Without fixed rows, grid row 0 is page 1, which the drawing of the cells relies on.
  FListeMiniatures->SetFixedRows(0);
  FListeMiniatures->Grille()->SetOptions(TListOptions{goFixedVertLine, goFixedHorzLine});
  FListeMiniatures->Grille()->SetColWidths(0, D(LargeurColonneMiniature));
  // A first value: ActualiserMiniatures replaces it with the width of the column.
  FListeMiniatures->Grille()->SetDefaultRowHeight(D(HauteurLigneMiniature));
  FListeMiniatures->OnDrawCell = TEvenementDessinCelluleListe(this, &TFicheApercuImp::ListeMiniaturesDrawCell);
  FListeMiniatures->SurSelection = TNotifyEvent(this, &TFicheApercuImp::ListeMiniaturesSurSelection);
  // The thumbnails take the wheel to turn pages (the form's rule) before the list scrolls.
  FListeMiniatures->Grille()->OnMouseWheel = TMouseWheelEvent(this, &TFicheApercuImp::VnSkinFormArrondieMouseWheel);
}

// ---- Client calls -----------------------------------------------------------------------------------

void TFicheApercuImp::SetRapport(TRapport* ARapport)
{
  FEditPage->SetMinValue(1);
  // A null or empty report is not taken. FRapport is then left as it was, and Executer refuses to
  // open the window if there is none.
  if (ARapport && ARapport->NumeroDernierePage() > 0) {
    FRapport = ARapport;
    // The output covers the pages up to the last one unless the configuration window narrows the
    // range.
    FPageFin = ARapport->NumeroDernierePage();
    FEditPage->SetMaxValue(FPageFin);
  } else
    FEditPage->SetMaxValue(1);
}

void TFicheApercuImp::SetTypeCible(TypeCibleRapport AType)
{
  FTypeCible = AType;
  // A target not listed here keeps the current caption, while the button falls back to the print
  // label.
  switch (AType) {
    case impCibleImprimante:
    case impCibleMail: SetCaption(ChainesImpression_RS_ApercuAvantImpression.Texte()); break;
    case impCiblePDF:
    case impCiblePublication:
    case impCibleMaileva: SetCaption(ChainesImpression_RS_ApercuAvantGeneration.Texte()); break;
    default: break;
  }
  std::string LLibelle = ChainesImpression_RS_Imprimer.Texte();
  if (AType == impCibleMail)
    LLibelle = ChainesImpression_RS_ImprimerMailer.Texte();
  else if (AType == impCiblePDF || AType == impCiblePublication)
    LLibelle = ChainesImpression_RS_Generer.Texte();
  else if (AType == impCibleMaileva)
    LLibelle = ChainesImpression_RS_Envoyer.Texte();
  FBoutonImprimer->SetCaption(LLibelle);
  FBoutonImprimer->SetHint(LLibelle);
}

bool TFicheApercuImp::Executer()
{
  if (!FRapport) {
    AfficherInformation(ChainesImpression_RS_ApercuImpossible.Texte(), ChainesImpression_RS_TitreApercuImpossible.Texte());
    return false;
  }
  // True only when the window ends with mrOk, which the launch withdraws when it does not succeed.
  return ShowModal() == mrOk;
}

TPrinterOrientation TFicheApercuImp::Orientation() const { return FRapport ? FRapport->Options()->Orientation : poPortrait; }

// Part of the name under which the placement is kept. Another text here would lose the placements
// already saved.
std::string TFicheApercuImp::SuffixeOrientation() const { return Orientation() == poLandscape ? "poLandscape" : "poPortrait"; }

void TFicheApercuImp::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  // The rest runs once, at the first display with a report. Without a report the test stops before
  // the exchange, so the flag stays set.
  if (!FRapport || !std::exchange(FPremierAffichage, false))
    return;
  const bool LPortrait = Orientation() == poPortrait;
  if (TCustomForm* LPrincipale = Application->GetMainForm(); LPrincipale && LPrincipale != this) {
    // A share of the main window with an upper bound: a portrait page in a main window 1000 wide
    // would ask for 950 and gets 839.
    const double LPart = LPortrait ? 0.95 : 0.85;
    const int LLargeur = std::min(static_cast<int>(std::floor(LPrincipale->GetWidth() * LPart)), LPortrait ? 839 : 1098);
    const int LHauteur = std::min(static_cast<int>(std::floor(LPrincipale->GetHeight() * LPart)), LPortrait ? 889 : 739);
    SetBounds(GetLeft(), GetTop(), LLargeur, LHauteur);
  }
  // Comes after the default size, so a saved placement takes precedence over it.
  RestaurerPlacementFiche(this, "Print", SuffixeOrientation(), 1);
  const bool LSortie = !FRapport->Options()->InterdireSortie;
  FBoutonImprimer->SetEnabled(LSortie);
  FBoutonOutilImpression->SetEnabled(LSortie);
  TCibleRapport* LCible = FRapport->GetCibleRapport();
  // The configuration serves the printer alone, and not when the target makes one document per
  // resource.
  FBoutonOutilImpression->SetVisible(FTypeCible == impCibleImprimante && !(LCible && LCible->Options()->GetUnDocumentParRessource()));
  (void)OrdonnerControlesAlignes({FBoutonOutilImpression, FBoutonImprimer, FBoutonFermer});
  // The stored zoom is brought back into the allowed range. It must be set before the first page
  // is shown on the next line.
  FZoom = std::clamp<int>(FRapport->Options()->GetZoomApercu(Orientation()), ZoomApercuMin, ZoomApercuMax);
  BoutonPremierePageClick(FBoutonPremierePage);
}

void TFicheApercuImp::FormClose(TObject*, TCloseAction&)
{
  // Without a report nothing was restored at opening, so nothing is saved.
  if (!FRapport)
    return;
  FRapport->Options()->SetZoomApercu(Orientation(), static_cast<TypeZoom>(FZoom));
  SauverPlacementFiche(this, "Print", SuffixeOrientation());
}

void TFicheApercuImp::Resize()
{
  TVnSkinForm::Resize();
  // The current page is 0 until the first display, so a resize during construction draws nothing.
  if (FPageCourante > 0)
    AfficherPage(FPageCourante, false);
}

// ---- Units ------------------------------------------------------------------------------------------

TFicheApercuImp::TTailleMm TFicheApercuImp::TailleMillimetres(const TSurfaceEnregistrement& APage) const
{
  const TConvertisseurUnitesImp* c = ConvertisseurCourant();
  const TSize LTaille = APage.Taille();
  if (!c)
    return {};
  // The converter answers in tenths of a millimetre: 2970 becomes 297.0.
  return {c->PixelsEn10eMillimetresX(LTaille.cx) / 10.0, c->PixelsEn10eMillimetresY(LTaille.cy) / 10.0};
}

TPoint TFicheApercuImp::MargesNonImprimablesImprimante() const
{
  TCibleRapport* LCible = FRapport ? FRapport->GetCibleRapport() : nullptr;
  // Without a target or a converter the page is laid out as if the printer had no unprintable
  // margin.
  if (!LCible || !ConvertisseurCourant())
    return {0, 0};
  return {LCible->Options()->MargesNonImprimable.GaucheEnPixels(), LCible->Options()->MargesNonImprimable.HautEnPixels()};
}

TPoint TFicheApercuImp::MargesNonImprimablesEcran() const
{
  const TConvertisseurUnitesImp* c = ConvertisseurCourant();
  const TPoint LMarges = MargesNonImprimablesImprimante();
  if (!c)
    return {0, 0};
  // The margins are stored in printer pixels, and the window needs them in screen pixels.
  return {c->PixelsEnPixelsEcranX(LMarges.X), c->PixelsEnPixelsEcranY(LMarges.Y)};
}

const TBitmap& TFicheApercuImp::PageRejouee(std::map<int, TBitmap>& ACache, int ANumPage, const TSurfaceEnregistrement& APage,
                                            TSize ATaille)
{
  // An entry serves only if it has the size asked for; otherwise the same entry is sized and drawn
  // again.
  if (auto i = ACache.find(ANumPage); i != ACache.end() && i->second.Width() == ATaille.cx && i->second.Height() == ATaille.cy)
    return i->second;
  // The entry exists before it is drawn. If the sizing throws, it stays in the cache and the
  // caller removes it. The reference returned holds until the entry is erased or the cache is
  // cleared.
  TBitmap& LBitmap = ACache[ANumPage];
  FDimensionnement(LBitmap, ATaille.cx, ATaille.cy);
  const TSize LPage = APage.Taille();
  // An empty page or target would make the scale below meaningless; the bitmap is returned
  // undrawn.
  if (LPage.cx <= 0 || LPage.cy <= 0 || ATaille.cx <= 0 || ATaille.cy <= 0)
    return LBitmap;
  // The canvas resets its transformation for each drawing: the page is replayed through a
  // context of its own, scaled to the bitmap.
  cairo_surface_t* LEnregistrement = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  {
    // The inner block ends the canvas before its recording is used as a source.
    TCanvasCairo LCanvas(LEnregistrement);
    APage.Rejouer(LCanvas, 0, 0);
  }
  cairo_t* c = cairo_create(LBitmap.Surface());
  // Maps page pixels to bitmap pixels: a page 2480 wide on 620 gives 0.25. What follows is
  // expressed in page coordinates, the clip included.
  cairo_scale(c, static_cast<double>(ATaille.cx) / LPage.cx, static_cast<double>(ATaille.cy) / LPage.cy);
  // The recording has no bounds of its own, so the clip drops what was drawn outside the page.
  cairo_rectangle(c, 0, 0, LPage.cx, LPage.cy);
  cairo_clip(c);
  cairo_set_source_surface(c, LEnregistrement, 0, 0);
  cairo_paint(c);
  cairo_destroy(c);
  cairo_surface_destroy(LEnregistrement);
  cairo_surface_mark_dirty(LBitmap.Surface());
  return LBitmap;
}

// ---- Display of a page ------------------------------------------------------------------------------

void TFicheApercuImp::AfficherPage(int ANumPage, bool AActualiserMiniatures)
{
  // A number outside the report is ignored, including 0. The zoom commands may therefore pass
  // FPageCourante before a page has been shown.
  if (!FRapport || ANumPage < 1 || ANumPage > FRapport->NumeroDernierePage())
    return;
  const TSurfaceEnregistrement* LPage = FRapport->GetPageApercu(ANumPage);
  const TConvertisseurUnitesImp* c = ConvertisseurCourant();
  if (!LPage || !c)
    return;
  const int s = AdapterAuDPICourant(10);
  const TTailleMm LMm = TailleMillimetres(*LPage);
  TRect R{s, s, c->MillimetresEnPixelsEcranX(LMm.Largeur * FZoom / 100.0), c->MillimetresEnPixelsEcranY(LMm.Hauteur * FZoom / 100.0)};
  int mg = 0, mh = 0;
  // The postal target shows the sheet without the printer's unprintable margins. For the others
  // the page is shifted by them, and they are in screen pixels whatever the zoom.
  if (FRapport->GetTypeCibleRapport() != impCibleMaileva) {
    const TPoint LMarges = MargesNonImprimablesEcran();
    mg = LMarges.X;
    mh = LMarges.Y;
    R = {R.Left + mg, R.Top + mh, R.Right + mg, R.Bottom + mh};
  }
  RemplirRect(FBitmapApercu.Canvas(), {0, 0, FBitmapApercu.Width(), FBitmapApercu.Height()}, ColorToRGB(FSBApercu->GetColor()));
  FPageCourante = ANumPage;
  // PeindrePage reads this rectangle, so it is set before the painting.
  FRectPage = R;
  // The sheet is the printable page with the margins added back on its four sides.
  const TRect LFeuille = Agrandi(R, mg, mh);
  // Sizing and replaying both allocate memory in proportion to the zoom, so both are covered by
  // the same fallback.
  try {
    FDimensionnement(FBitmapApercu, LFeuille.Right + s, LFeuille.Bottom + s);
    // The cache holds pages of one zoom; dropping the others when it changes keeps old sizes from
    // piling up in memory.
    if (FZoomCache != FZoom) {
      FCachePages.clear();
      FZoomCache = FZoom;
    }
    (void)PageRejouee(FCachePages, ANumPage, *LPage, {R.Width(), R.Height()});
  } catch (const std::exception& E) {
    // Each step down shows the page again; at the smallest zoom the user hears why once.
    FCachePages.clear();
    if (FZoom > ZoomApercuMin) {
      // Calls itself with a smaller zoom. The zoom drops at each call and stops at the minimum, so
      // the recursion ends, and the inner call completes the display.
      FZoom = std::max(ZoomApercuMin, FZoom - PasZoomApercu);
      AfficherPage(ANumPage, false);
    } else
      AfficherInformation(Format(ChainesImpression_RS_PageTropGrande_S.Texte(), {std::string(E.what())}),
                          ChainesImpression_RS_TitreApercuImpossible.Texte());
    return;
  }
  const TSize LBoite{FSBApercu->GetWidth(), FSBApercu->GetHeight()};
  const int LHauteur = FBitmapApercu.Height(), LLargeur = FBitmapApercu.Width();
  // A bitmap smaller than the box is centred: 600 in 800 starts at 100. A larger one keeps its
  // scroll position but cannot leave a gap at the start: 100 becomes 0 while -50 stays.
  FImage1->SetBounds(LLargeur < LBoite.cx ? (LBoite.cx - LLargeur) / 2 : std::min(FImage1->GetLeft(), 0),
                     LHauteur < LBoite.cy ? (LBoite.cy - LHauteur) / 2 : std::min(FImage1->GetTop(), 0), LLargeur, LHauteur);
  // Comes after the replay, since it takes the page from the cache.
  PeindrePage(ANumPage, s, mg, mh);
  // A change of zoom or a click on a thumbnail does not need the list rebuilt; a move to another
  // page does, so that the selection follows.
  if (AActualiserMiniatures)
    ActualiserMiniatures();
  ActualiserCommandes();
  TControlScrollBar& LV = FSBApercu->VertScrollBar();
  TControlScrollBar& LH = FSBApercu->HorzScrollBar();
  // The ranges are set first because the visibility tests below read them.
  LV.Range = LHauteur;
  LH.Range = LLargeur;
  LV.Visible = FSBApercu->GetHeight() < LV.Range;
  LH.Visible = FSBApercu->GetWidth() < LH.Range;
  FImage1->Invalidate();
}

void TFicheApercuImp::PeindrePage(int ANumPage, int AOmbre, int AMargeG, int AMargeH)
{
  TCanvas& LCanvas = FBitmapApercu.Canvas();
  const TRect LTout{0, 0, FBitmapApercu.Width(), FBitmapApercu.Height()};
  const bool LDebug = FRapport->Options()->DebugTrace;
  // Paints from back to front: grey background, white sheet, page, envelope frame, debug frames,
  // then the grey strips that hide what overflows the sheet.
  RemplirRect(LCanvas, LTout, CouleurFondApercu);
  if (LDebug)
    EncadrerEn(LCanvas, LTout, clSilver);
  const TRect R = FRectPage;
  const TRect LFeuille = Agrandi(R, AMargeG, AMargeH);
  RemplirRect(LCanvas, LFeuille, ColorToRGB(clWindow));
  // A page missing from the cache or left empty shows as a blank sheet.
  if (const auto i = FCachePages.find(ANumPage); i != FCachePages.end() && !i->second.Empty())
    LCanvas.Draw(R.Left, R.Top, i->second);
  if (AvecCadreEnveloppe(ANumPage))
    DessinerCadreMaileva(LCanvas);
  if (LDebug) {
    // In debug mode black marks the printable page and red the sheet.
    EncadrerEn(LCanvas, R, clBlack);
    EncadrerEn(LCanvas, LFeuille, clRed);
  }
  RemplirRect(LCanvas, {0, 0, R.Right, LargeurBandes}, CouleurFondApercu);
  // Starts one pixel after the edge because the frames are drawn on Right and Bottom themselves;
  // without the gap the strip would cover them.
  RemplirRect(LCanvas, {LFeuille.Right + 1, 0, LFeuille.Right + LargeurBandes + 1, LTout.Bottom}, CouleurFondApercu);
  RemplirRect(LCanvas, {0, LFeuille.Bottom + 1, LTout.Right, LFeuille.Bottom + LargeurBandes + 1}, CouleurFondApercu);
  if (LDebug)
    EncadrerEn(LCanvas, LTout, clSilver);
  (void)AOmbre;
}

bool TFicheApercuImp::AvecCadreEnveloppe(int ANumPage) const
{
  TCibleRapport* LCible = FRapport->GetCibleRapport();
  if (!LCible || !LCible->EstEnvoiMaileva())
    return false;
  // A target that is not of this class counts as single-sided and with its frame.
  auto* LPostale = dynamic_cast<TCibleRapportMailEva*>(LCible);
  const bool LRectoVerso = LPostale && LPostale->FRectoVerso;
  const bool LSansCadre = LPostale && LPostale->FSansCadreApercu;
  const TListeDocuments& LDocuments = LCible->Documents();
  // Looks for the document that starts on this page; the early exit below relies on documents
  // listed by increasing page number.
  for (int32_t i = 0; i < LDocuments.Count(); ++i) {
    const TDocument* LDocument = LDocuments.GetValeur(i);
    if (!LDocument || LDocument->Pages().Count() == 0)
      continue;
    const int LPremiere = LDocument->Pages().GetElement(0).FNumeroPage;
    // The frame belongs on the first page of a document, the one that carries the address.
    if (LPremiere == ANumPage) {
      const int LPages = LDocument->Pages().Count();
      // Two pages share a sheet in duplex, rounded up: 10 pages make 5 sheets and keep the frame,
      // 11 make 6 and lose it.
      const int LFeuilles = LRectoVerso ? (LPages + 1) / 2 : LPages;
      return Orientation() == poPortrait && !LSansCadre && LFeuilles <= FeuillesMaxEnveloppe;
    }
    // The page lies inside this document without being its first, so the following ones need no
    // look.
    if (LDocument->Pages().GetElement(-1).FNumeroPage > ANumPage)
      return false;
  }
  return false;
}

void TFicheApercuImp::DessinerCadreMaileva(TCanvas& ACanvas)
{
  const TConvertisseurUnitesImp* c = ConvertisseurCourant();
  const double z = FZoom / 100.0;
  // Millimetres of the sheet are scaled by the zoom before the conversion: at 50 %, 105 becomes
  // 52.5.
  const TRect LCadre{c->MillimetresEnPixelsEcranX(CadreGaucheMm * z), c->MillimetresEnPixelsEcranY(CadreHautMm * z),
                     c->MillimetresEnPixelsEcranX(CadreDroiteMm * z), c->MillimetresEnPixelsEcranY(CadreBasMm * z)};
  ACanvas.Pen().SetColor(clSilver);
  ACanvas.Pen().SetWidth(1);
  ACanvas.Pen().SetStyle(psDot);
  // The clear brush leaves the page visible under the dotted rectangle and its diagonals.
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Rectangle(LCadre);
  ACanvas.MoveTo(LCadre.Left, LCadre.Top);
  ACanvas.LineTo(LCadre.Right, LCadre.Bottom);
  ACanvas.MoveTo(LCadre.Right, LCadre.Top);
  ACanvas.LineTo(LCadre.Left, LCadre.Bottom);
  // The margins go off both sides, so the inner box keeps 80 % of the width and 30 % of the
  // height: 200 by 100 gives 160 by 30.
  const int LDx = static_cast<int>(LCadre.Width() * 0.10), LDy = static_cast<int>(LCadre.Height() * 0.35);
  const TRect LInterieur{LCadre.Left + LDx, LCadre.Top + LDy, LCadre.Right - LDx, LCadre.Bottom - LDy};
  ACanvas.Pen().SetStyle(psSolid);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(ColorToRGB(clWindow));
  // The filled box hides the crossing of the diagonals, so the text is written on a plain
  // background.
  ACanvas.Rectangle(LInterieur);
  ACanvas.Font().SetColor(clSilver);
  ACanvas.Font().SetSize(10);
  ACanvas.Brush().SetStyle(bsClear);
  (void)TDessinImp::EcrireTexteMultiligne(ACanvas, TDessinImp::ReduireRect(LInterieur, 0.875),
                                          ChainesImpression_RS_CadreEnveloppe.Texte() + "\r\n" + ChainesImpression_RS_AdresseSuivi.Texte(),
                                          taCenter, taCenter, 0, " ", ".", true);
  // The canvas serves for later paintings, so the grey and the dotted pen are not left on it.
  ACanvas.Font().SetColor(clBlack);
  ACanvas.Pen().SetColor(clBlack);
  ACanvas.Pen().SetStyle(psSolid);
}

void TFicheApercuImp::ActualiserMiniatures()
{
  TVnSkinListe* L = FListeMiniatures;
  const TNotifyEvent LSurSelection = L->SurSelection;
  // The handler is taken off while the list is rebuilt. Otherwise clearing the selection or
  // selecting the row could call AfficherPage again from within itself.
  L->SurSelection = TNotifyEvent();
  L->ViderSelection();
  L->DefinirNombreLignes(FRapport->NumeroDernierePage(), false);
  // Square cells hold portrait and landscape pages equally well.
  L->Grille()->SetDefaultRowHeight(L->Grille()->GetColWidths(0));
  (void)L->Grille()->SelectionnerLigne(static_cast<uint32_t>(FPageCourante));
  L->Grille()->AfficherSelection();
  L->Grille()->Invalidate();
  // Put back last, once the selection is in place.
  L->SurSelection = LSurSelection;
}

void TFicheApercuImp::ActualiserCommandes()
{
  // Runs from AfficherPage, which has already checked that there is a report.
  const int LDerniere = FRapport->NumeroDernierePage();
  ActualiserCurseurGlissement();
  FBoutonPageSuiv->SetEnabled(FPageCourante < LDerniere);
  FBoutonDernierePage->SetEnabled(FPageCourante < LDerniere);
  FBoutonPagePrec->SetEnabled(FPageCourante > 1);
  FBoutonPremierePage->SetEnabled(FPageCourante > 1);
  // The edits are filled without their change event, which would display the page again and
  // release the fitting buttons.
  FEditZoom->SetValueSansOnChange(FZoom);
  FEditPage->SetValueSansOnChange(FPageCourante);
  FListeMiniatures->LibelleExtraction()->SetCaption(std::to_string(FZoom) + "%");
  FListeMiniatures->LibelleSelection()->SetCaption(
    Format("%s %d %s %d", {ChainesImpression_RS_Page.Texte(), FPageCourante, ChainesImpression_RS_Sur.Texte(), LDerniere}));
  // Plus and minus are commands, not states, so they do not stay pressed.
  FBoutonZoomPlus->SetEnfonceSansClic(false);
  FBoutonZoomMoins->SetEnfonceSansClic(false);
  // Enabled while a full step remains. The smaller remainder can still be reached with the
  // keyboard or the zoom edit.
  FBoutonZoomPlus->SetEnabled(FZoom <= ZoomApercuMax - PasZoomApercu);
  FBoutonZoomMoins->SetEnabled(FZoom >= ZoomApercuMin + PasZoomApercu);
}

void TFicheApercuImp::ActualiserCurseurGlissement()
{
  // The move cursor appears only when part of the page lies outside the box and dragging has a
  // use.
  FImage1->SetCursor(FSBApercu->VertScrollBar().Visible || FSBApercu->HorzScrollBar().Visible ? crSizeAll : crDefault);
}

void TFicheApercuImp::Image1Paint(TObject*)
{
  // The bitmap is empty until a first page has been shown.
  if (!FBitmapApercu.Empty())
    FImage1->Canvas().Draw(0, 0, FBitmapApercu);
}

// ---- Zoom -------------------------------------------------------------------------------------------

void TFicheApercuImp::RelacherBoutonsAjustement()
{
  // Released without a click, so that no zoom command runs in turn.
  for (TVnFlatBoutonImage* b : {FBoutonZoomAjuste, FBoutonZoom100, FBoutonZoomLargeur})
    b->SetEnfonceSansClic(false);
}

void TFicheApercuImp::ChangerZoom(int AZoom)
{
  // The zoom commands all pass here, so the limits are applied in one place whatever the edit or
  // the fitting asks for.
  FZoom = std::clamp(AZoom, ZoomApercuMin, ZoomApercuMax);
  AfficherPage(FPageCourante, false);
}

void TFicheApercuImp::BoutonZoomMoinsClick(TObject*)
{
  RelacherBoutonsAjustement();
  // Less than one step from the minimum, the zoom goes to the minimum itself.
  ChangerZoom(FZoom < ZoomApercuMin + PasZoomApercu ? ZoomApercuMin : FZoom - PasZoomApercu);
}

void TFicheApercuImp::BoutonZoomPlusClick(TObject*)
{
  RelacherBoutonsAjustement();
  ChangerZoom(FZoom > ZoomApercuMax - PasZoomApercu ? ZoomApercuMax : FZoom + PasZoomApercu);
}

void TFicheApercuImp::BoutonZoom100Click(TObject*)
{
  RelacherBoutonsAjustement();
  // Pressed after the three buttons were released, so it is the one left down.
  FBoutonZoom100->SetEnfonceSansClic(true);
  ChangerZoom(100);
}

void TFicheApercuImp::BoutonZoomAjusteClick(TObject*)
{
  RelacherBoutonsAjustement();
  FBoutonZoomAjuste->SetEnfonceSansClic(true);
  // The fit is computed at the click; a later resize of the window keeps this zoom and does not
  // fit the page again.
  ChangerZoom(CalculerZoomPage());
}

void TFicheApercuImp::BoutonZoomLargeurClick(TObject*)
{
  RelacherBoutonsAjustement();
  FBoutonZoomLargeur->SetEnfonceSansClic(true);
  ChangerZoom(CalculerZoomLargeur());
}

void TFicheApercuImp::EditZoomChange(TObject*)
{
  RelacherBoutonsAjustement();
  // Decimals typed by the user are dropped: 87.6 gives 87.
  ChangerZoom(static_cast<int>(std::trunc(FEditZoom->GetValue())));
}

namespace
{
// The fitting ratio as a zoom: one less than the whole percentage, so the page never quite fills.
int ZoomAjuste(double ARatio)
{
  // A ratio of 0.853 gives 85, then 84, and the result is kept within the zoom limits.
  return std::clamp(TMethodesMathematique::DoubleEnEntier(ARatio * 100, rmDown) - 1, ZoomApercuMin, ZoomApercuMax);
}
}  // namespace

int TFicheApercuImp::CalculerZoomPage()
{
  // Before the first display the first page is used as the reference.
  const TSurfaceEnregistrement* LPage = FRapport ? FRapport->GetPageApercu(std::max(1, FPageCourante)) : nullptr;
  const TConvertisseurUnitesImp* c = ConvertisseurCourant();
  // When nothing can be measured, the current zoom is returned and the display does not change.
  if (!LPage || !c)
    return FZoom;
  const TTailleMm LMm = TailleMillimetres(*LPage);
  // These sizes are divisors below.
  if (LMm.Largeur <= 0 || LMm.Hauteur <= 0)
    return FZoom;
  const TPoint LMarges = MargesNonImprimablesEcran();
  // The margins on both sides and one pixel are taken off before the conversion to millimetres, as
  // the page has to fit in what remains.
  const double LHauteur = c->PixelsEcranYEnMillimetres(FSBApercu->GetHeight() - 2 * LMarges.Y - 1);
  const double LLargeur = c->PixelsEcranXEnMillimetres(FSBApercu->GetWidth() - 2 * LMarges.X - 1);
  // The smaller ratio makes both the height and the width fit.
  return ZoomAjuste(std::min(LHauteur / LMm.Hauteur, LLargeur / LMm.Largeur));
}

int TFicheApercuImp::CalculerZoomLargeur()
{
  const TSurfaceEnregistrement* LPage = FRapport ? FRapport->GetPageApercu(std::max(1, FPageCourante)) : nullptr;
  const TConvertisseurUnitesImp* c = ConvertisseurCourant();
  if (!LPage || !c)
    return FZoom;
  const TTailleMm LMm = TailleMillimetres(*LPage);
  if (LMm.Largeur <= 0)
    return FZoom;
  const TPoint LMarges = MargesNonImprimablesEcran();
  // Only the width has to fit; a page taller than the box is then scrolled.
  return ZoomAjuste(c->PixelsEcranXEnMillimetres(FSBApercu->GetWidth() - 2 * LMarges.X - 1) / LMm.Largeur);
}

// ---- Pages ------------------------------------------------------------------------------------------

void TFicheApercuImp::BoutonPremierePageClick(TObject*) { AfficherPage(1, true); }

void TFicheApercuImp::BoutonPagePrecClick(TObject*)
{
  // The wheel and the buttons come here, and nothing happens on the first page.
  if (FPageCourante > 1)
    AfficherPage(FPageCourante - 1, true);
}

void TFicheApercuImp::BoutonPageSuivClick(TObject*)
{
  if (FRapport && FPageCourante < FRapport->NumeroDernierePage())
    AfficherPage(FPageCourante + 1, true);
}

void TFicheApercuImp::BoutonDernierePageClick(TObject*)
{
  if (FRapport)
    AfficherPage(FRapport->NumeroDernierePage(), true);
}

void TFicheApercuImp::EditPageChange(TObject*) { AfficherPage(static_cast<int>(std::trunc(FEditPage->GetValue())), true); }

void TFicheApercuImp::ListeMiniaturesSurSelection(TObject*)
{
  // Rows count from 1 here and 0 means no selection. The thumbnails are not refreshed, since the
  // list has just made this selection itself.
  if (const uint32_t LLigne = FListeMiniatures->Grille()->LigneSelectionnee(1); LLigne > 0)
    AfficherPage(static_cast<int>(LLigne), false);
}

// ---- Keyboard, wheel and dragging -------------------------------------------------------------------

void TFicheApercuImp::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AShift.Contient(ssCtrl) && AKey == ToucheAjouter) {
    // Calls the handler directly, so the key also works when the button is greyed for lack of a
    // full step.
    BoutonZoomPlusClick(FBoutonZoomPlus);
    // A zero key marks it as handled, so the base class and the focused control do not act on it.
    AKey = 0;
  } else if (AShift.Contient(ssCtrl) && AKey == ToucheSoustraire) {
    BoutonZoomMoinsClick(FBoutonZoomMoins);
    AKey = 0;
  }
  TVnSkinForm::KeyDown(AKey, AShift);
}

void TFicheApercuImp::SBApercuMouseWheel(TObject*, TShiftState AShift, int ADelta, TPoint, bool& AHandled)
{
  if (AShift.Contient(ssCtrl)) {
    // Goes through the button's own click instead of calling the handler as the keyboard does.
    if (ADelta > 0)
      FBoutonZoomPlus->Click();
    else
      FBoutonZoomMoins->Click();
  }
  // Also without Ctrl: the wheel alone over the page is absorbed and scrolls nothing.
  AHandled = true;
}

void TFicheApercuImp::VnSkinFormArrondieMouseWheel(TObject*, TShiftState AShift, int ADelta, TPoint APos, bool& AHandled)
{
  if (AShift.Contient(ssCtrl)) {
    SBApercuMouseWheel(this, AShift, ADelta, APos, AHandled);
    return;
  }
  // The wheel gives a screen position. The control found there may be a child of the list, so its
  // parents are climbed until the list is met or none is left.
  TControl* LSous = ControlAtPos(ScreenToClient(APos), true, true);
  for (; LSous && LSous != FListeMiniatures; LSous = LSous->GetParent())
    ;
  // Elsewhere than over the thumbnails the event is left to the others.
  if (!LSous)
    return;
  // Turning the wheel up goes back a page. Marking the event as handled keeps the list from
  // scrolling as well.
  if (ADelta > 0)
    FBoutonPagePrec->Click();
  else
    FBoutonPageSuiv->Click();
  AHandled = true;
}

void TFicheApercuImp::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
  FGlissementEnCours = true;
  // Kept in screen coordinates because the image moves under the mouse while it is dragged, which
  // would distort client coordinates.
  FPointGlissement = FImage1->ClientToScreen({X, Y});
}

void TFicheApercuImp::Image1MouseMove(TObject*, TShiftState, int X, int Y)
{
  ActualiserCurseurGlissement();
  if (!FGlissementEnCours)
    return;
  const TPoint P = FImage1->ClientToScreen({X, Y});
  // Distance since the previous move, not since the button was pressed; the reference point
  // therefore advances just below.
  const int LDx = P.X - FPointGlissement.X, LDy = P.Y - FPointGlissement.Y;
  FPointGlissement = P;
  // Kept between 0 and the range that AfficherPage gave the bars.
  FSBApercu->SetHorzPosition(std::clamp(FSBApercu->GetHorzPosition() + LDx, 0, FSBApercu->HorzScrollBar().Range));
  FSBApercu->SetVertPosition(std::clamp(FSBApercu->GetVertPosition() + LDy, 0, FSBApercu->VertScrollBar().Range));
}

void TFicheApercuImp::Image1MouseUp(TObject*, TMouseButton, TShiftState, int, int) { FGlissementEnCours = false; }

// ---- Thumbnails -------------------------------------------------------------------------------------

void TFicheApercuImp::ListeMiniaturesDrawCell(TObject*, int32_t, int32_t ARow, TRect& ARect, TListKltDrawState)
{
  if (!FRapport || ARow < 0)
    return;
  // Grid rows start at 0 and pages at 1.
  const int LNumero = ARow + 1;
  const TSurfaceEnregistrement* LPage = FRapport->GetPageApercu(LNumero);
  const TSize LTaillePage = LPage ? LPage->Taille() : TSize{};
  // A page without a size cannot be scaled and leaves its cell undrawn; a page that is missing
  // still shows its number.
  if (LPage && (LTaillePage.cx <= 0 || LTaillePage.cy <= 0))
    return;
  TCanvas& LCanvas = FListeMiniatures->Grille()->GetCanvas();
  TRect LMiniature = ARect;
  RemplirRect(LCanvas, ARect, CouleurFondPanneau());
  if (LPage) {
    // The top keeps room for the page number, and 5 pixels stay free on the other sides.
    const TRect LInterieur{ARect.Left + 5, ARect.Top + LCanvas.TextHeight("X"), ARect.Right - 5, ARect.Bottom - 5};
    // The smaller ratio keeps the proportions: a page of 400 by 800 in 300 by 200 gives 0.25, so
    // 100 by 200, centred with 100 free on each side.
    const double f =
      std::min(static_cast<double>(LInterieur.Height()) / LTaillePage.cy, static_cast<double>(LInterieur.Width()) / LTaillePage.cx);
    const int w = static_cast<int>(LTaillePage.cx * f), h = static_cast<int>(LTaillePage.cy * f);
    const int x = LInterieur.Left + (LInterieur.Width() - w) / 2, y = LInterieur.Top + (LInterieur.Height() - h) / 2;
    const TPoint LMarges = MargesNonImprimablesImprimante();
    // Multiplied before dividing because these are integers: a margin of 100 on a page 2000 wide
    // drawn at 50 gives 2, while dividing first would give 0.
    const int LDx = LMarges.X * w / LTaillePage.cx, LDy = LMarges.Y * h / LTaillePage.cy;
    LMiniature = {x + LDx, y + LDy, x + w - LDx, y + h - LDy};
    // The cache holds thumbnails of one size; another column width or page format empties it.
    if (FTailleMiniatures != TSize{w, h}) {
      FCacheMiniatures.clear();
      FTailleMiniatures = {w, h};
    }
    // The page is drawn over white, which also remains visible if the replay fails.
    RemplirRect(LCanvas, LMiniature, clWhite);
    // A failed entry is taken out of the cache, so the next painting of the cell tries again and
    // the other thumbnails are not affected.
    try {
      LCanvas.StretchDraw(LMiniature, PageRejouee(FCacheMiniatures, LNumero, *LPage, {w, h}));
    } catch (const std::exception&) {
      // A thumbnail that cannot be made stays white.
      FCacheMiniatures.erase(LNumero);
    }
  }
  const std::string LTexte = std::to_string(LNumero);
  if (LNumero == FPageCourante) {
    const int LEpaisseur = AdapterAuDPICourant(4);
    LCanvas.Pen().SetWidth(LEpaisseur);
    LCanvas.Pen().SetColor(CouleurFocus());
    LCanvas.Pen().SetStyle(psSolid);
    LCanvas.Brush().SetStyle(bsClear);
    // The frame is pushed outwards by its own thickness, so the thick stroke surrounds the
    // thumbnail and does not cover it.
    LCanvas.Rectangle(Agrandi(LMiniature, LEpaisseur, LEpaisseur));
    // The next cells use the same canvas and should not inherit the thick pen.
    LCanvas.Pen().SetWidth(1);
    LCanvas.Font().SetColor(CouleurTexteSelection());
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(CouleurFocus());
  } else {
    LCanvas.Font().SetColor(CouleurPolice(true));
    // The solid brush fills the background of the number; for the current page it has the focus
    // colour instead.
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(CouleurFondPanneau());
  }
  LCanvas.TextOut(ARect.Left + 2, ARect.Top, LTexte);
}

// ---- Output -----------------------------------------------------------------------------------------

void TFicheApercuImp::BoutonApercuOuImprimerClick(TObject*)
{
  if (!FRapport)
    return;
  if (FTypeCible == impCibleMail) {
    // Without the mail screens' check nothing can complete the settings: nothing is sent.
    IPtr<IVerificationParametresSmtp> LVerification = TSingletonDictionnaireExtensions::Get<IVerificationParametresSmtp>(true);
    if (!LVerification || !LVerification->VerifierParametresSmtp()) {
      // Cancels the mrOk set by the button, so the window stays open.
      SetModalResult(mrNone);
      return;
    }
  }
  try {
    // The target is prepared before the report is launched on it.
    if (TCibleRapport* LCible = FRapport->GetCibleRapport())
      LCible->PreparerGeneration();
    FRapport->AfficherProgression();
    // A mailing or a publication drops the preview pages and ignores the page range; the other
    // targets output the chosen pages only.
    if (FTypeCible == impCibleMail || FTypeCible == impCiblePublication)
      FRapport->LibererApercu();
    else
      FRapport->SetRangePage(FPageDebut, FPageFin);
    FRapport->SetEstApercu(false);
    // A launch that is refused turns the result into a cancel, so Executer answers false.
    if (!FRapport->Lancer())
      SetModalResult(mrCancel);
  } catch (const std::exception& E) {
    // Set before the exception may leave this method, so the result no longer says OK in either
    // case.
    SetModalResult(mrCancel);
    // The progress display is taken away on the failure path as well as after a normal launch.
    FRapport->MasquerProgression();
    // An error the printing layer handles ends here; another one goes on to the caller.
    if (!TExceptionImpression::Traiter(E))
      throw;
    return;
  }
  FRapport->MasquerProgression();
}

void TFicheApercuImp::BoutonOutilImpressionClick(TObject*)
{
  auto* LCible = FRapport ? dynamic_cast<TCibleRapportImprimante*>(FRapport->GetCibleRapport()) : nullptr;
  // The settings concern a printer; with another kind of target nothing opens.
  if (!LCible)
    return;
  bool LImprimer = false;
  {
    // The configuration window is owned by this block and is destroyed at its end, before the
    // printing starts.
    TObjetPossede<TFicheApercuImpConfiguration> LFiche(Creer<TFicheApercuImpConfiguration>(nullptr));
    TDocumentImprime& LDocument = LFiche->DocumentImprime();
    LDocument.NombrePage = FRapport->NumeroDernierePage();
    LDocument.PageCourante = FPageCourante;
    LDocument.NombreCopie = LCible->OptionsImprimante()->NbCopies;
    (void)LFiche->ShowModal();
    // The range is kept even when the user does not print from that window; the print button will
    // use it later.
    FPageDebut = LDocument.PremierePage();
    FPageFin = LDocument.DernierePage();
    // A new number of copies changes the target's options, so the target has to be prepared again.
    if (LDocument.NombreCopie != LCible->OptionsImprimante()->NbCopies) {
      LCible->OptionsImprimante()->NbCopies = LDocument.NombreCopie;
      LCible->PreparerGeneration();
    }
    // Copied out because the document belongs to the window about to be destroyed.
    LImprimer = LDocument.ImprimerDepuisConfig;
  }
  if (!LImprimer)
    return;
  // The print command leaves OK when the launch succeeded: the caller hears the print was done.
  SetModalResult(mrOk);
  BoutonApercuOuImprimerClick(FBoutonImprimer);
}

// Closing passes through FormClose, which saves the zoom and the placement.
void TFicheApercuImp::BoutonFermerClick(TObject*) { Close(); }
