/*
 * Lets the user choose an address or a server folder as export destination, and turns that choice
 * into one record per establishment. Initialiser reads the records into FExports and builds the
 * per-establishment tables; InitialiserSocle then fills the controls for one platform. Typing,
 * radio buttons and per-establishment boxes lead to Activer, which works out the enabled states
 * and calls the change callback. Finaliser copies the controls back into FExports and Enregistrer
 * sends the records on, so the calls go in that order. FRemplissage mutes the handlers while the
 * code itself changes a control.
 */
#include "AdminServeur/Bases/FrameCP_ExportParPartenaire.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
using F = TFrameExportParPartenaire;
// Unscaled layout measures. Sums are made on these raw values and the result goes through
// AdapterAuDPI, so a measure must not be scaled before it is added to another one here.
constexpr int Largeur = 520;
constexpr int HauteurLabelEtab = 24;
constexpr int HauteurURL1Etab = 50;
constexpr int HauteurDir1Etab = 30;
constexpr int HauteurCaseParEtab = 24;
constexpr int GaucheSaisie = 140;
constexpr int LargeurBouton = 28;

// InitialiserSocle shows no hint under the address for these two codes, whatever the state of
// their address.
bool EstKltOuBrevane(const std::string& ACode) { return ACode == "KLT" || ACode == "BREVANE"; }
}  // namespace

// The two facts add up like bits: 1 for a filled default address, 2 for an address that may be
// changed. A filled default that may be edited gives 1 + 2 = 3. InitialiserSocle uses the result
// as a column index into a table of four, so the range must stay 0 to 3.
int EtatURLSocle(const TypeInformationsSocleENT& AInfos) { return (AInfos.URLParDefaut.empty() ? 0 : 1) + (AInfos.URLModifiable ? 2 : 0); }

TFrameExportParPartenaire::TFrameExportParPartenaire(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameExportParPartenaire::~TFrameExportParPartenaire() = default;

void TFrameExportParPartenaire::BeforeDestruction()
{
  // The entries free their panels: before the frame frees its controls.
  FTableURL.reset();
  FTablePath.reset();
  TVnSkinFrame::BeforeDestruction();
}

// Creates the controls without texts or data; Initialiser gives the captions. Several controls
// share one place on purpose, and DisposerChoix and InitialiserSocle decide which of them shows.
void TFrameExportParPartenaire::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameExportParPartenaire");
  SetBounds(0, 0, D(Largeur), D(HauteurLabelEtab + HauteurURL1Etab + HauteurDir1Etab));
  FPanelEtablissements = CreerPanneauNu(this, this, "PanelEtablissements", alClient);
  const auto Panneau = [&](TWinControl* AParent, const char* ANom) {
    auto* p = CreerPanneauNu(this, AParent, ANom, alNone);
    p->SetWidth(D(Largeur));
    return p;
  };
  const auto Case = [&](TWinControl* AParent, const char* ANom, int ALeft) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(ANom);
    c->SetParent(AParent);
    c->SetBounds(D(ALeft), D(2), D(320), D(20));
    return c;
  };
  // The radio button starts at the same left edge as the label of the same line: the label takes
  // its place when there is nothing to choose between.
  const auto Radio = [&](TWinControl* AParent, const char* ANom, void (F::*AClic)(TObject*)) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetParent(AParent);
    r->SetBounds(D(8), D(4), D(GaucheSaisie - 12), D(22));
    r->OnClick = TNotifyEvent(this, AClic);
    return r;
  };
  const auto Libelle = [&](TWinControl* AParent, const char* ANom, int ALeft, int ATop, int AWidth) {
    // Free font: the missing-address notice turns red on a hosted server.
    auto* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetParent(AParent);
    l->SetBounds(D(ALeft), D(ATop), D(AWidth), D(18));
    return l;
  };
  const auto Edit = [&](TWinControl* AParent, const char* ANom, int AWidth, void (F::*AChange)(TObject*)) {
    auto* e = Creer<TVnEdit>(this);
    e->SetName(ANom);
    e->SetParent(AParent);
    e->SetBounds(D(GaucheSaisie), D(4), D(AWidth), D(22));
    e->OnChange = TNotifyEvent(this, AChange);
    return e;
  };

  FPanelLabelEtab = Panneau(FPanelEtablissements, "PanelLabelEtab");
  FPanelLabelEtab->SetHeight(D(HauteurLabelEtab));
  FCBKltALaSemaine = Case(FPanelLabelEtab, "CBKltALaSemaine", 8);
  FCBKltALaSemaine->OnClick = TNotifyEvent(this, &F::CBKltALaSemaineClick);

  FPanelURL = Panneau(FPanelEtablissements, "PanelURL");
  FPanelURL1Etab = Panneau(FPanelURL, "PanelURL1Etab");
  FPanelURL1Etab->SetHeight(D(HauteurURL1Etab));
  FRBVersURL = Radio(FPanelURL1Etab, "RBVersURL", &F::RBVersURLClick);
  FLabelVersURL = Libelle(FPanelURL1Etab, "LabelVersURL", 8, 7, GaucheSaisie - 12);
  FEditURL = Edit(FPanelURL1Etab, "EditURL", Largeur - GaucheSaisie - 8, &F::EditURLChange);
  // Lies over the left part of FEditURL. InitialiserSocle shows one or the other, depending on
  // whether the platform has an address to show or enter.
  FLabelPasURL = Libelle(FPanelURL1Etab, "LabelPasURL", GaucheSaisie, 7, Largeur - GaucheSaisie - 8);
  FLabelInfoUrl = Libelle(FPanelURL1Etab, "LabelInfoUrl", GaucheSaisie, 28, Largeur - GaucheSaisie - 8);
  FPanelURLParEtab = Panneau(FPanelURL, "PanelURLParEtab");
  FCBUneUrlParEtab = Case(FPanelURLParEtab, "CBUneUrlParEtab", 24);
  FCBUneUrlParEtab->OnClick = TNotifyEvent(this, &F::CBParEtabClick);

  FPanelDir = Panneau(FPanelEtablissements, "PanelDir");
  FPanelDir1Etab = Panneau(FPanelDir, "PanelDir1Etab");
  FPanelDir1Etab->SetHeight(D(HauteurDir1Etab));
  FRBVersUnDir = Radio(FPanelDir1Etab, "RBVersUnDir", &F::RBVersUnDirClick);
  FLabelVersUnDir = Libelle(FPanelDir1Etab, "LabelVersUnDir", 8, 7, GaucheSaisie - 12);
  // The width leaves room for the browse button: 520 - 140 - 8 - 28 - 5 = 339, so the field ends
  // at 479, the button runs from 484 to 512 and a margin of 8 remains.
  FEditPath = Edit(FPanelDir1Etab, "EditPath", Largeur - GaucheSaisie - 8 - LargeurBouton - 5, &F::EditPathChange);
  FBtnParcourir = Creer<TVnFlatBoutonImage>(this);
  FBtnParcourir->SetName("BtnParcourir");
  FBtnParcourir->AffecterSansImage();
  FBtnParcourir->SetCaption("...");
  FBtnParcourir->SetParent(FPanelDir1Etab);
  // The field's left and width are already scaled, so only the gap of 5 is scaled here.
  FBtnParcourir->SetBounds(FEditPath->GetLeft() + FEditPath->GetWidth() + D(5), D(4), D(LargeurBouton), D(22));
  FBtnParcourir->OnClick = TNotifyEvent(this, &F::BtnParcourirClick);
  FPanelDirParEtab = Panneau(FPanelDir, "PanelDirParEtab");
  FCBUnDirParEtab = Case(FPanelDirParEtab, "CBUnDirParEtab", 24);
  FCBUnDirParEtab->OnClick = TNotifyEvent(this, &F::CBParEtabClick);
}

// Reads FInfoExport, so it can be called only once Initialiser has stored it.
bool TFrameExportParPartenaire::EstHebergeAutomatique()
{
  const TypeModeProduitExport m = FInfoExport->GetModeProduit();
  return FAutomatique && (m == mpeBrevaneHeberge || m == mpeKltHeberge);
}

// Takes the services and reads the records afresh, so a second call starts again from what
// FInfoExport holds. Which tables are built depends on the visibility of FPanelURL and FPanelDir
// at this moment: a caller that wants a single destination hides the other panel before the call.
void TFrameExportParPartenaire::Initialiser(const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const IPtr<IExportKltVersENT>& AInfoExport,
                                            const std::string& ACode, std::function<void()> ASurChangement, bool AAutomatique,
                                            bool AEstSocleENT)
{
  FChoixRepertoire = AChoixRepertoire;
  FInfoExport = AInfoExport;
  FCode = ACode;
  FSurChangement = std::move(ASurChangement);
  FAutomatique = AAutomatique;
  FEstSocleENT = AEstSocleENT;
  FCBUneUrlParEtab->SetCaption(FrameCP_ExportParPartenaire_RS_UneUrlParEtab.Texte());
  FRBVersURL->SetCaption(FrameCP_ExportParPartenaire_RS_VersURL.Texte());
  FLabelVersURL->SetCaption(FrameCP_ExportParPartenaire_RS_VersURL.Texte());
  FCBUnDirParEtab->SetCaption(FrameCP_ExportParPartenaire_RS_UnDirParEtab.Texte());
  FRBVersUnDir->SetCaption(FrameCP_ExportParPartenaire_RS_VersUnDir.Texte());
  FLabelVersUnDir->SetCaption(FrameCP_ExportParPartenaire_RS_VersUnDir.Texte());
  FCBKltALaSemaine->SetCaption(FrameCP_ExportParPartenaire_RS_KltALaSemaine.Texte());

  const std::vector<uint32_t> LNumeros = FInfoExport->GetNumerosEtablissements();
  FPlusieursEtablissements = LNumeros.size() > 1;
  FExports.clear();
  for (uint32_t n : LNumeros)
    FExports[n] = FInfoExport->LireExportEtablissement(n, FCode);
  // A copy, not a reference: later changes to FExports do not reach it, which is why
  // InitialiserSocle takes it again.
  FPrincipal = FExports[FInfoExport->GetNumeroEtablissementPrincipal()];

  std::string LPasURL =
    FEstSocleENT ? FrameCP_ExportParPartenaire_RS_PasURLSocle.Texte() : FrameCP_ExportParPartenaire_RS_PasURLPartenaire.Texte();
  // A hosted server exports only to an address.
  if (EstHebergeAutomatique()) {
    LPasURL += " " + FrameCP_ExportParPartenaire_RS_ImpossibleExporter.Texte();
    // Must come before the tables are built and before DisposerChoix, since both read this
    // visibility.
    FPanelDir->SetVisible(false);
  }
  FLabelPasURL->SetCaption(LPasURL);
  // The old tables go first, so their panels are freed before new ones are built in the same
  // parents.
  FTableURL.reset();
  FTablePath.reset();
  if (FPlusieursEtablissements) {
    const int LHaut = ::AdapterAuDPI(HauteurCaseParEtab, GetCurrentPPI());
    // A destination whose panel is hidden gets no table, and neither does a single establishment.
    // The pointer then stays null and the other methods test it.
    if (FPanelURL->GetVisible())
      FTableURL = std::make_unique<TTableauSaisieURLPourLesEtablissements>(this, FPanelURLParEtab, LHaut, FInfoExport, FSurChangement);
    if (FPanelDir->GetVisible())
      FTablePath = std::make_unique<TTableauSaisiePathPourLesEtablissements>(this, FPanelDirParEtab, LHaut, FInfoExport, FChoixRepertoire,
                                                                             FSurChangement);
  }
  FPanelURLParEtab->SetVisible(FPlusieursEtablissements);
  FPanelDirParEtab->SetVisible(FPlusieursEtablissements);
  DisposerChoix();
  AjusterHauteurs();
}

// Chooses between radio buttons and plain labels. With exactly one destination visible, its label
// replaces its radio button; with both or none visible, the radio buttons show.
void TFrameExportParPartenaire::DisposerChoix()
{
  const bool LURL = FPanelURL->GetVisible(), LDir = FPanelDir->GetVisible();
  if (LURL != LDir) {
    FRBVersURL->SetVisible(!LURL);
    FLabelVersURL->SetVisible(LURL);
    FRBVersUnDir->SetVisible(!LDir);
    FLabelVersUnDir->SetVisible(LDir);
    // The hidden radio button still has to be checked, because URLChoisie and DossierChoisi read
    // it and not the panel alone.
    SelectionnerSansClic(LURL ? FRBVersURL : FRBVersUnDir, true);
  } else {
    FRBVersURL->SetVisible(true);
    FRBVersUnDir->SetVisible(true);
    FLabelVersURL->SetVisible(false);
    FLabelVersUnDir->SetVisible(false);
  }
}

// Stacks the address panel, the folder panel and the weekly box from top to bottom, then sets the
// height of the frame. It must run again after a change of visibility or table size, since nothing
// else moves the panels.
void TFrameExportParPartenaire::AjusterHauteurs()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  const int LCase = D(HauteurCaseParEtab);
  FPanelURLParEtab->SetTop(FPanelURL1Etab->GetHeight());
  FPanelURLParEtab->SetHeight(FTableURL ? FTableURL->Hauteur() : LCase);
  FPanelDirParEtab->SetTop(FPanelDir1Etab->GetHeight());
  FPanelDirParEtab->SetHeight(FTablePath ? FTablePath->Hauteur() : LCase);
  // The taller of the two per-establishment parts, zero for a hidden one. It serves for both
  // destinations in the wanted height below, not in the panels' own heights.
  const int LParEtab = std::max(FPanelURLParEtab->GetVisible() ? FPanelURLParEtab->GetHeight() : 0,
                                FPanelDirParEtab->GetVisible() ? FPanelDirParEtab->GetHeight() : 0);
  int y = 0;
  for (auto [LPanel, LUnEtab, LParEtabPanel] :
       {std::tuple{FPanelURL, FPanelURL1Etab, FPanelURLParEtab}, std::tuple{FPanelDir, FPanelDir1Etab, FPanelDirParEtab}}) {
    LPanel->SetTop(y);
    LPanel->SetHeight(LUnEtab->GetHeight() + (LParEtabPanel->GetVisible() ? LParEtabPanel->GetHeight() : 0));
    // A hidden panel takes no room: with the address panel hidden, the folder panel starts at 0.
    if (LPanel->GetVisible())
      y += LPanel->GetHeight();
  }
  FPanelLabelEtab->SetTop(y);
  // With no scaling, both destinations visible and parts of 72 and 48, this gives 24 + (50 + 72) +
  // (30 + 72) + 30 = 278, while the panels themselves fill 122 + 78 + 24 = 224. With a single
  // establishment the parts count for 0 and the result is 24 + 50 + 30 + 30 = 134.
  FHauteurSouhaitee = (FPanelLabelEtab->GetVisible() ? FPanelLabelEtab->GetHeight() : 0) +
    (FPanelURL->GetVisible() ? FPanelURL1Etab->GetHeight() + LParEtab : 0) +
    (FPanelDir->GetVisible() ? FPanelDir1Etab->GetHeight() + LParEtab : 0) + D(30);
  SetHeight(FHauteurSouhaitee);
}

// Changes a radio button without its handler taking it for a user's choice. The flag ends at false
// whatever it was before, so a call inside a longer filling would end that filling early.
void TFrameExportParPartenaire::SelectionnerSansClic(TVnRadioButton* ABouton, bool AChoisi)
{
  FRemplissage = true;
  ABouton->SetChecked(AChoisi);
  FRemplissage = false;
}

// Fills the controls for one platform, after Initialiser. A record takes the platform's default
// address unless it already belongs to this platform, has an address and that address may be
// changed. A record typed for another platform therefore loses its address here, in FExports only:
// nothing is saved yet.
void TFrameExportParPartenaire::InitialiserSocle(const std::string& ACode, const TypeInformationsSocleENT& AInfos)
{
  FCode = ACode;
  FInfosSocle = AInfos;
  for (auto& [n, E] : FExports) {
    // An address already typed for this platform stays when the platform lets it change.
    if (E.Partenaire == ACode && !E.URL.empty() && AInfos.URLModifiable)
      continue;
    E.URL = AInfos.URLParDefaut;
    E.Partenaire = ACode;
  }
  // Taken again because the loop may have changed the main establishment's address and platform.
  FPrincipal = FExports[FInfoExport->GetNumeroEtablissementPrincipal()];
  // From here to the reset below, the handlers return at once. Otherwise they would validate and
  // enable controls from a half-filled state.
  FRemplissage = true;
  FCBKltALaSemaine->SetVisible(FInfoExport->ProposerKltALaSemaine(ACode));
  FCBKltALaSemaine->SetChecked(FPrincipal.GenreFiltres.Contient(ExpStd_KltOperationnel));
  // Copied by hand because the click handler, which normally does it, is muted at this point.
  FKltALaSemaine = FCBKltALaSemaine->GetChecked();
  FPanelLabelEtab->SetVisible(FCBKltALaSemaine->GetVisible());
  if (FPanelURL->GetVisible()) {
    FRBVersURL->SetChecked(FPrincipal.Destination == ED_URL);
    FEditURL->SetText(FPrincipal.URL);
    if (FTableURL) {
      // The box means one destination each, the opposite of TousEtabsEnsembles, hence the
      // negation.
      FCBUneUrlParEtab->SetChecked(!FPrincipal.TousEtabsEnsembles);
      FTableURL->Initialiser(FExports);
    }
  }
  if (FPanelDir->GetVisible()) {
    FRBVersUnDir->SetChecked(FPrincipal.Destination == ED_Chemin);
    FEditPath->SetText(FPrincipal.Chemin);
    if (FTablePath) {
      FCBUnDirParEtab->SetChecked(!FPrincipal.TousEtabsEnsembles);
      FTablePath->Initialiser(FExports);
    }
  }
  FRemplissage = false;
  const int LEtat = EtatURLSocle(AInfos);
  // The row is partner or digital workspace, the column is the result of EtatURLSocle. A partner
  // with an address model to complete reads [0][3]; state 0 has no hint because FLabelPasURL
  // already tells the user.
  static const TChaineRessource* const CInfos[2][4] = {
    {nullptr, &FrameCP_ExportParPartenaire_RS_URLFixeePartenaire, &FrameCP_ExportParPartenaire_RS_RemplirPartenaire,
     &FrameCP_ExportParPartenaire_RS_CompleterPartenaire},
    {nullptr, &FrameCP_ExportParPartenaire_RS_URLFixeeSocle, &FrameCP_ExportParPartenaire_RS_RemplirSocle,
     &FrameCP_ExportParPartenaire_RS_CompleterSocle}};
  const TChaineRessource* LInfo = EstKltOuBrevane(ACode) ? nullptr : CInfos[FEstSocleENT ? 1 : 0][LEtat];
  FLabelInfoUrl->SetCaption(LInfo ? LInfo->Texte() : std::string());
  FLabelPasURL->SetVisible(LEtat == 0);
  FEditURL->SetVisible(LEtat != 0);
  // Without an address there is nothing to enter per establishment, so the whole part goes, even
  // with several establishments.
  FPanelURLParEtab->SetVisible(FPlusieursEtablissements && LEtat != 0);
  if (EstHebergeAutomatique()) {
    Colorer(FLabelPasURL, true, {});
    FLabelPasURL->SetLeft(FRBVersURL->GetLeft());
    // Run again because the filling above may have unchecked the hidden radio button when the
    // stored destination was not an address. The line after it then hides whichever heading
    // DisposerChoix left visible if there is no address.
    DisposerChoix();
    (FLabelVersURL->GetVisible() ? static_cast<TControl*>(FLabelVersURL) : FRBVersURL)->SetVisible(LEtat != 0);
  }
  // Needs FCode and FInfosSocle, both set above. It calls the change callback before the heights
  // are recomputed, so HauteurSouhaitee is up to date only when this method returns.
  Activer(true);
  AjusterHauteurs();
}

// The enabled state counts as well as the check mark: Activer disables the radio button when the
// platform has no address, and a button that stayed checked then no longer counts as a choice.
bool TFrameExportParPartenaire::URLChoisie() const
{
  return FPanelURL->GetVisible() && FRBVersURL->GetEnabled() && FRBVersURL->GetChecked();
}

bool TFrameExportParPartenaire::DossierChoisi() const
{
  return FPanelDir->GetVisible() && FRBVersUnDir->GetEnabled() && FRBVersUnDir->GetChecked();
}

// The table must exist for this to be true, so callers may use FTableURL without testing it again.
bool TFrameExportParPartenaire::URLParEtabChoisie() const
{
  return URLChoisie() && FTableURL && FPanelURLParEtab->GetVisible() && FCBUneUrlParEtab->GetChecked();
}

bool TFrameExportParPartenaire::DirParEtabChoisi() const
{
  return DossierChoisi() && FTablePath && FPanelDirParEtab->GetVisible() && FCBUnDirParEtab->GetChecked();
}

// Judges the destination in use only, so a bad folder does not matter while an address is chosen.
// With no usable choice, for instance after Activer(false), the answer is false.
bool TFrameExportParPartenaire::DestinationValide() const
{
  if (URLChoisie())
    return URLParEtabChoisie() ? FTableURL->EstOK()
                               : TSaisieURLPourUnEtablissement::EstUneURLValide(SansBlancsAuxBords(FEditURL->GetText()));
  if (DossierChoisi()) {
    if (DirParEtabChoisi())
      return FTablePath->EstOK();
    const std::string LDossier = SansBlancsAuxBords(FEditPath->GetText());
    return !LDossier.empty() && FChoixRepertoire && FChoixRepertoire->TesterAcces(LDossier, true);
  }
  return false;
}

// Works out the enabled states again from the current choices, and is the common end of the
// handlers that change the destination. Without a platform code everything is disabled, whatever
// AActif says.
void TFrameExportParPartenaire::Activer(bool AActif)
{
  const bool E = AActif && !FCode.empty();
  const int LEtat = EtatURLSocle(FInfosSocle);
  FCBKltALaSemaine->SetEnabled(E);
  FRBVersUnDir->SetEnabled(E);
  FRBVersURL->SetEnabled(E && LEtat != 0);
  // Read only now: DossierChoisi, and URLChoisie further down, depend on the enabled state of the
  // radio buttons set just above.
  const bool LDossier = DossierChoisi();
  FCBUnDirParEtab->SetEnabled(E && FPlusieursEtablissements && LDossier);
  const bool LDossierCommun = LDossier && (!FPanelDirParEtab->GetVisible() || !FCBUnDirParEtab->GetChecked());
  FEditPath->SetEnabled(E && LDossierCommun);
  FBtnParcourir->SetEnabled(E && LDossierCommun);
  // No test of E is needed: LDossier is true only when its radio button is enabled, and that
  // already required E.
  if (FTablePath)
    FTablePath->Activer(LDossier && FPanelDirParEtab->GetVisible() && FCBUnDirParEtab->GetChecked());
  const bool LURL = URLChoisie();
  FCBUneUrlParEtab->SetEnabled(E && FPlusieursEtablissements && LURL);
  // A fixed address, state 1, is shown but cannot be typed over. A shared address also closes as
  // soon as each establishment has its own.
  FEditURL->SetEnabled(E && LURL && (!FPanelURLParEtab->GetVisible() || !FCBUneUrlParEtab->GetChecked()) && FInfosSocle.URLModifiable);
  if (FTableURL)
    FTableURL->Activer(LURL && FPanelURLParEtab->GetVisible() && FCBUneUrlParEtab->GetChecked() && FInfosSocle.URLModifiable);
  // Called on every pass, even when no state changed, and more than once for some clicks. The
  // callback must bear repeated calls and must not call Activer itself, which would loop.
  if (FSurChangement)
    FSurChangement();
}

// Black is the neutral colour and an empty hint switches the hint off, so a call with false and an
// empty text clears an earlier error.
void TFrameExportParPartenaire::Colorer(TControl* AControle, bool ARouge, const std::string& AHint)
{
  TFont LPolice = AControle->GetFont();
  LPolice.SetColor(ARouge ? clRed : clBlack);
  AControle->SetFont(LPolice);
  AControle->SetHint(AHint);
  AControle->SetShowHint(!AHint.empty());
}

// Checks the shared address as it is typed, ignoring blanks at both ends. An empty text and a
// malformed one get different messages, shown as the hint of the red controls.
void TFrameExportParPartenaire::EditURLChange(TObject*)
{
  if (FRemplissage)
    return;
  const std::string LTexte = SansBlancsAuxBords(FEditURL->GetText());
  std::string LMessage;
  if (LTexte.empty())
    LMessage = Utilitaires_AffichageExportVersENT_RS_URLObligatoire.Texte();
  else if (!TSaisieURLPourUnEtablissement::EstUneURLValide(LTexte))
    LMessage = Utilitaires_AffichageExportVersENT_RS_URLMalFormee.Texte();
  // A wrong address is marked only while the address is the chosen destination. Otherwise the
  // colour is cleared, so a user who exports to a folder sees no error on the other line.
  const bool LRouge = !LMessage.empty() && FRBVersURL->GetChecked();
  Colorer(FRBVersURL, LRouge, LRouge ? LMessage : std::string());
  Colorer(FEditURL, LRouge, LRouge ? LMessage : std::string());
  Activer(true);
}

void TFrameExportParPartenaire::EditPathChange(TObject*)
{
  if (FRemplissage)
    return;
  // The folder is tested through FChoixRepertoire at each change, but only when one shared folder
  // is in use; the table judges its own entries.
  if (DossierChoisi() && !DirParEtabChoisi()) {
    const std::string LTexte = SansBlancsAuxBords(FEditPath->GetText());
    std::string LMessage;
    if (LTexte.empty())
      LMessage = FrameCP_ExportParPartenaire_RS_ExportAutoRepObligatoire.Texte();
    else if (!FChoixRepertoire || !FChoixRepertoire->TesterAcces(LTexte, true))
      LMessage = Format(FrameCP_ExportParPartenaire_RS_ExportAutoRepInexistant, {LTexte});
    Colorer(FRBVersUnDir, !LMessage.empty(), LMessage);
  }
  Activer(true);
}

void TFrameExportParPartenaire::RBVersURLClick(TObject*)
{
  if (FRemplissage)
    return;
  // The two radio buttons sit in different panels, so the handler clears the other one itself.
  // This must precede Activer, which would otherwise see both destinations chosen.
  SelectionnerSansClic(FRBVersUnDir, false);
  Activer(true);
  EditURLChange(nullptr);
}

void TFrameExportParPartenaire::RBVersUnDirClick(TObject*)
{
  if (FRemplissage)
    return;
  SelectionnerSansClic(FRBVersURL, false);
  Activer(true);
  EditPathChange(nullptr);
}

void TFrameExportParPartenaire::CBParEtabClick(TObject*)
{
  if (FRemplissage)
    return;
  // Settles the enabled states first, because the test below reads one of them.
  Activer(true);
  if (FCBUneUrlParEtab->GetEnabled() && FCBUneUrlParEtab->GetChecked())
    EditURLChange(nullptr);
  else
    EditPathChange(nullptr);
}

// Opens the folder choice on the folder already typed. The field changes only if the user
// confirms, and outside FRemplissage, so that the new path is validated like a typed one.
void TFrameExportParPartenaire::BtnParcourirClick(TObject*)
{
  if (!FChoixRepertoire)
    return;
  std::string LDossier = SansBlancsAuxBords(FEditPath->GetText());
  if (!LDossier.empty() && LDossier.back() != '/') {
    // For "/srv/exports/edt.xml" the last slash is at 12 and the text is cut to "/srv/exports/". A
    // path that passes the access test, or one without a slash, is left as it is.
    const size_t p = LDossier.find_last_of('/');
    // The folder part of a path that names a file.
    if (p != std::string::npos && !FChoixRepertoire->TesterAcces(LDossier, false))
      LDossier.erase(p + 1);
  }
  if (FChoixRepertoire->ChoisirRepertoire(LDossier, false, FrameCP_ExportParPartenaire_RS_ExporterDans.Texte(),
                                          FrameCP_ExportParPartenaire_RS_Valider.Texte()))
    FEditPath->SetText(LDossier);
}

void TFrameExportParPartenaire::CBKltALaSemaineClick(TObject*)
{
  if (!FRemplissage)
    FKltALaSemaine = FCBKltALaSemaine->GetChecked();
}

// Only adds filters and removes none, so unticking the weekly box does not take an earlier filter
// out of a record. Enregistrer replaces the whole set before calling this. Where the platform
// offers no choice of the weekly timetable, it is always added.
void TFrameExportParPartenaire::AjouterFiltresPartenaire(TypeExportationNewPourENT& AExport)
{
  if (FEstSocleENT)
    return;
  AExport.GenreFiltres.Inclure(Std_KltAnnuel);
  if (FKltALaSemaine || !FInfoExport->ProposerKltALaSemaine(FCode))
    AExport.GenreFiltres.Inclure(ExpStd_KltOperationnel);
}

// Writes the choice into FExports without validating or saving it; DestinationValide tells
// beforehand whether it can be used. SetActif must come first, since FActif goes into the records.
void TFrameExportParPartenaire::Finaliser()
{
  const uint32_t LPrincipal = FInfoExport->GetNumeroEtablissementPrincipal();
  const auto Commun = [&](bool AURL, const std::string& AValeur) {
    for (auto& [n, E] : FExports) {
      E.Partenaire = FCode;
      E.TousEtabsEnsembles = true;
      E.ExportActif = FActif;
      (AURL ? E.URL : E.Chemin) = AValeur;
      // Only the main establishment names the real destination; the others refer to it. With
      // establishments 1, 2 and 3 and 1 as main, 1 gets ED_URL and 2 and 3 get
      // ED_VoirEtabPrincipal, though the address is copied to all three.
      E.Destination = n == LPrincipal ? (AURL ? ED_URL : ED_Chemin) : ED_VoirEtabPrincipal;
      AjouterFiltresPartenaire(E);
    }
  };
  if (URLChoisie()) {
    if (URLParEtabChoisie())
      FTableURL->Finaliser(FCode, FActif, FExports);
    else
      Commun(true, SansBlancsAuxBords(FEditURL->GetText()));
  } else if (DossierChoisi()) {
    if (DirParEtabChoisi())
      FTablePath->Finaliser(FCode, FActif, FExports);
    else
      Commun(false, SansBlancsAuxBords(FEditPath->GetText()));
  } else {
    // No usable destination: the export is switched off whatever FActif says, and the stored
    // address, folder and destination are left untouched.
    for (auto& [n, E] : FExports) {
      E.Partenaire = FCode;
      E.ExportActif = false;
      AjouterFiltresPartenaire(E);
    }
  }
}

// Sends each record with the filters and date given. False means at least one refusal, not that
// nothing was written: the records accepted before or after it stay saved.
bool TFrameExportParPartenaire::Enregistrer(const TypeFiltresImportExport& AFiltres, TDateTime ADateModif)
{
  bool LTout = true;
  for (auto& [n, E] : FExports) {
    // The server finds the platform of its automated export by this mark.
    E.Automatique = FAutomatique;
    // The assignment must come before AjouterFiltresPartenaire, since it would wipe the partner's
    // filters.
    E.GenreFiltres = AFiltres;
    AjouterFiltresPartenaire(E);
    E.FiltreSurDateModif = ADateModif;
    // Every establishment is tried; one refusal is enough for the dialog to stay.
    LTout = FInfoExport->ModifierExportEtablissement(n, E) && LTout;
  }
  return LTout;
}
