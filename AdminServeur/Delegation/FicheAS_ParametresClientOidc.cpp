#include "AdminServeur/Delegation/FicheAS_ParametresClientOidc.h"

#include "AdminServeur/Delegation/AdresseServiceDelegation.h"

#include <algorithm>
#include <cctype>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Securite/TestCertificatServeur.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 dpi.
constexpr int LargeurClient = 600;
constexpr int M = 6;
constexpr int HauteurLigne = 26;
constexpr int HauteurEdit = 21;
constexpr int HauteurTexte = 16;
constexpr int LargeurLibelle = 170;
constexpr TypeCodeChar GlypheAide = 0xF128;
constexpr TypeCodeChar GlypheActualiser = 0xF021;
constexpr int CurseurClic = 25;


template <class C>
C* Controle(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  auto* c = Creer<C>(AOwner);
  c->SetName(ANom);
  c->SetParent(AParent);
  return c;
}

TVnSkinPanel* Panneau(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  return CreerPanneauNu(AOwner, AParent, ANom, alNone);
}
}  // namespace

TFicheParametresClientOidc::TFicheParametresClientOidc(TComponent* AOwner, const IPtr<IInterface>& AFournisseur,
                                                       const IPtr<IInterface>& AMonsieurFiche, const TypeIdentifiantsAideDelegation& AAide,
                                                       const IPtr<IInformationApplication>& AApplication, bool AModeServeurHttp)
    : TVnSkinForm(AOwner ? AOwner : FicheProprietaireParDefaut(), 1),
      FAide(AAide),
      FModeServeurHttp(AModeServeurHttp),
      FApplication(AApplication)
{
  if (AFournisseur)
    (void)Supports(AFournisseur.get(), FFournisseur);
  if (AMonsieurFiche)
    (void)Supports(AMonsieurFiche.get(), FMonsieurFiche);
}

void TFicheParametresClientOidc::BeforeDestruction()
{
  FFournisseur = nullptr;
  FMonsieurFiche = nullptr;
  FCertificat = nullptr;
  TVnSkinForm::BeforeDestruction();
}

void TFicheParametresClientOidc::ConstruireFiche()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsSizeable);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(360));
  OnCloseQuery = TCloseQueryEvent(this, &TFicheParametresClientOidc::VnSkinFormCloseQuery);
  const std::string LApplication = FApplication ? FApplication->GetNomComplet() : std::string();
  const auto Aide = [&](TWinControl* AParent, const std::string& ANom, TypeContexteAide AContexte) {
    auto* b = Controle<TVnFlatBoutonImage>(this, AParent, ANom);
    b->AffecterGlyphe(GlypheAide, clNone);
    b->SetVisible(!FAide[AContexte].empty());
    b->OnClick = TNotifyEvent(this, &TFicheParametresClientOidc::BtnAideClick);
    return b;
  };

  FPanelEntete = Panneau(this, this, "PanelEntete");
  FLabelNomDelegation = Controle<TVnLabel>(this, FPanelEntete, "LabelNomDelegation");
  FLabelNomDelegation->SetCaption(Glossaire_CP_DelegationAuthentification_RS_NomDeLaDelegation);
  FEditNomDelegation = Controle<TVnEdit>(this, FPanelEntete, "EditNomDelegation");

  ConstruireModeles();

  FpnlUrlServeurOidc = Panneau(this, this, "pnlUrlServeurOidc");
  FpnlTitreUrlWellKnown = Panneau(this, FpnlUrlServeurOidc, "pnlTitreUrlWellKnown");
  FlblTitreUrlWellKnown = Controle<TVnLabel>(this, FpnlTitreUrlWellKnown, "lblTitreUrlWellKnown");
  FlblTitreUrlWellKnown->SetCaption(Glossaire_CP_DelegationAuthentification_RS_Oidc_UrlWellKnown);
  FEditUrlWellKnown = Controle<TVnEdit>(this, FpnlUrlServeurOidc, "EditUrlWellKnown");
  FEditUrlWellKnown->SetReadOnly(true);

  FpnlUrlDirect = Panneau(this, this, "pnlUrlDirect");
  FrbToutLeTemps = Controle<TVnRadioButton>(this, FpnlUrlDirect, "rbToutLeTemps");
  FrbToutLeTemps->SetCaption(Glossaire_CP_DelegationAuthentification_RS_DirectToutLeTemps);
  FrbPasDeReponse = Controle<TVnRadioButton>(this, FpnlUrlDirect, "rbPasDeReponse");
  FrbPasDeReponse->SetCaption(Glossaire_CP_DelegationAuthentification_RS_Oidc_DirectPasDeReponse);
  SetCheckedSansClic(FrbToutLeTemps, true);
  FPanelLoginDirect = Panneau(this, FpnlUrlDirect, "PanelLoginDirect");
  FchkLoginDirect = Controle<TVnCheckBox>(this, FPanelLoginDirect, "chkLoginDirect");
  FchkLoginDirect->SetCaption(Format(FModeServeurHttp ? Glossaire_CP_DelegationAuthentification_RS_Oidc_LoginDirectServeurHttp_S
                                                      : Glossaire_CP_DelegationAuthentification_RS_Oidc_LoginDirectClientLourd_S,
                                     {LApplication}));
  FchkLoginDirect->OnClick = TNotifyEvent(this, &TFicheParametresClientOidc::chkLoginDirectClick);
  FBtnAideLoginDirect = Aide(FPanelLoginDirect, "BtnAideLoginDirect", CA_LoginDirect);
  FEditUrlLoginDirect = Controle<TVnEdit>(this, FpnlUrlDirect, "EditUrlLoginDirect");
  FEditUrlLoginDirect->SetVisible(false);

  FpnlUrlPublique = Panneau(this, this, "pnlUrlPublique");
  FpnlTitreUrlPublique = Panneau(this, FpnlUrlPublique, "pnlTitreUrlPublique");
  FlblTitrelUrlPublique = Controle<TVnLabel>(this, FpnlTitreUrlPublique, "lblTitrelUrlPublique");
  FlblTitrelUrlPublique->SetCaption(Format(Glossaire_CP_DelegationAuthentification_RS_Oidc_Serveur_UrlPublique_S, {LApplication}));
  FBtnAideUrlPublique = Aide(FpnlTitreUrlPublique, "BtnAideUrlPublique", CA_UrlPublique);
  FEditUrlService = Controle<TVnEdit>(this, FpnlUrlPublique, "EditUrlService");

  if (FModeServeurHttp) {
    FrbToutLeTemps->SetVisible(false);
    FrbPasDeReponse->SetVisible(false);
    FpnlUrlPublique->SetVisible(false);
    // The record's address, kept as it is: nothing to check on closing.
    FEditUrlService->SetReadOnly(true);
    FEditUrlLoginDirect->SetVisible(true);
    FEditUrlLoginDirect->SetReadOnly(true);
  }

  FPanelBoutons = CreerPanneauBoutons(this, this, D(32), D(M));
  FPanelBoutons->SetName("PanelBoutons");
  FBtnCancel = AjouterBoutonDialogue(this, FPanelBoutons, "BtnCancel", "", D(80), D(3));
  FBtnCancel->SetModalResult(mrCancel);
  FBtnCancel->SetCancel(true);
  FBtnOK = AjouterBoutonDialogue(this, FPanelBoutons, "BtnOK", "", D(80), D(3));
  FBtnOK->SetModalResult(mrOk);
}

void TFicheParametresClientOidc::ConstruireModeles()
{
  FpnlSelectModel = Panneau(this, this, "pnlSelectModel");
  FpnlSelectModel->SetVisible(false);
  FpnlSelection = Panneau(this, FpnlSelectModel, "pnlSelection");
  FLabelSelectModel = Controle<TVnLabel>(this, FpnlSelection, "LabelSelectModel");
  FLabelSelectModel->SetCaption(Glossaire_CP_DelegationAuthentification_RS_SSO_ChoisissezModele);
  FcbModelesENT = Creer<TVnComboBox>(this);
  FcbModelesENT->SetName("cbModelesENT");
  FcbModelesENT->SetStyle(csDropDownList);
  FcbModelesENT->SetParent(FpnlSelection);
  // No placeholder text in the toolkit's combo box: the prompt is its hint.
  FcbModelesENT->SetHint(Glossaire_CP_DelegationAuthentification_RS_SSO_ChoixModele);
  FcbModelesENT->SetShowHint(true);
  FcbModelesENT->OnChange = TNotifyEvent(this, &TFicheParametresClientOidc::cbModelesENTChange);
  FbtnMettreAJourModeles = Controle<TVnFlatBoutonImage>(this, FpnlSelection, "btnMettreAJourModeles");
  FbtnMettreAJourModeles->AffecterGlyphe(GlypheActualiser, clNone);
  FbtnMettreAJourModeles->SetHint(Glossaire_CP_DelegationAuthentification_RS_SSO_ActualiserListeModeles);
  FbtnMettreAJourModeles->SetShowHint(true);
  FbtnMettreAJourModeles->OnClick = TNotifyEvent(this, &TFicheParametresClientOidc::btnMettreAJourModelesClick);
  FLabelDescription = Controle<TVnLabel>(this, FpnlSelectModel, "LabelDescription");
  FLabelDescription->SetWordWrap(true);
  FLabelDescription->SetVisible(false);
  FLabelDocumentation = Controle<TVnLabel>(this, FpnlSelectModel, "LabelDocumentation");
  FLabelDocumentation->SetCaption(Glossaire_CP_DelegationAuthentification_RS_SSO_Documentation);
  FLabelDocumentation->SetLblStyle(lHyperText);
  FLabelDocumentation->SetCursor(CurseurClic);
  FLabelDocumentation->SetVisible(false);
  FLabelDocumentation->OnClick = TNotifyEvent(this, &TFicheParametresClientOidc::LabelDocumentationClick);
}

void TFicheParametresClientOidc::Resize()
{
  TVnSkinForm::Resize();
  if (FPanelBoutons)
    Disposer();
}

void TFicheParametresClientOidc::Disposer()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  const int m = D(M), h = D(HauteurLigne), e = D(HauteurEdit), t = D(HauteurTexte), l = D(LargeurLibelle);
  const int W = ClientWidth() - 2 * m;
  FpnlSelectModel->SetVisible(!FModeles.Modeles.empty());
  chkLoginDirectClick(nullptr);
  int y = m;
  FPanelEntete->SetBounds(m, y, W, h);
  FLabelNomDelegation->SetBounds(0, D(3), l, t);
  FEditNomDelegation->SetBounds(l + m, 0, W - l - m, e);
  y += h + m;

  if (FpnlSelectModel->GetVisible()) {
    int ym = 0;
    FpnlSelection->SetBounds(0, ym, W, h);
    FLabelSelectModel->SetBounds(0, D(3), l, t);
    FcbModelesENT->SetBounds(l + m, 0, std::max(D(100), W - l - 3 * m - e), e);
    FbtnMettreAJourModeles->SetBounds(W - e, 0, e, e);
    ym += h;
    if (FLabelDescription->GetVisible()) {
      // The wrapped text's height at the panel's width.
      FLabelDescription->SetAutoSize(true);
      FLabelDescription->SetBounds(0, ym, W, t);
      FLabelDescription->AdjustBounds();
      ym += FLabelDescription->GetHeight() + m;
    }
    if (FLabelDocumentation->GetVisible()) {
      FLabelDocumentation->SetBounds(0, ym, W, t);
      ym += t + m;
    }
    FpnlSelectModel->SetBounds(m, y, W, ym);
    y += ym + m;
  }

  FpnlUrlServeurOidc->SetBounds(m, y, W, h + e);
  FpnlTitreUrlWellKnown->SetBounds(0, 0, W, h);
  FlblTitreUrlWellKnown->SetBounds(0, D(3), W, t);
  FEditUrlWellKnown->SetBounds(0, h, W, e);
  y += h + e + 2 * m;

  if (FpnlUrlPublique->GetVisible()) {
    FpnlUrlPublique->SetBounds(m, y, W, h + e);
    FpnlTitreUrlPublique->SetBounds(0, 0, W, h);
    FlblTitrelUrlPublique->SetBounds(0, D(3), W - e - m, t);
    FBtnAideUrlPublique->SetBounds(W - e, 0, e, e);
    FEditUrlService->SetBounds(0, h, W, e);
    y += h + e + 2 * m;
  }

  // Restacked in their order: the check box, the login address, the two radio buttons.
  int yd = 0;
  FPanelLoginDirect->SetBounds(0, yd, W, h);
  FchkLoginDirect->SetBounds(0, 0, W - e - m, e);
  FBtnAideLoginDirect->SetBounds(W - e, 0, e, e);
  yd += h;
  for (TControl* c : std::initializer_list<TControl*>{FEditUrlLoginDirect, FrbToutLeTemps, FrbPasDeReponse}) {
    if (!c->GetVisible())
      continue;
    c->SetBounds(3 * m, yd, W - 3 * m, e);
    yd += h;
  }
  FpnlUrlDirect->SetBounds(m, y, W, yd);
  y += yd + m;
  FPanelBoutons->SetTop(y);
  // The form holds what it shows, no more.
  const int LHauteur = y + FPanelBoutons->GetHeight() + 2 * m;
  if (ClientHeight() != LHauteur)
    SetClientSize(ClientWidth(), LHauteur);
}

void TFicheParametresClientOidc::Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat,
                                             const std::string& AUrlPublique)
{
  SetCaption(ATitre);
  FBtnOK->SetCaption(FicheAS_ParametresClientOidc_RS_Valider);
  FBtnCancel->SetCaption(FicheAS_ParametresClientOidc_RS_Annuler);
  FUrlPublique = AUrlPublique;
  TypeParametresOidc L;
  if (FFournisseur) {
    FModeles = {};
    FFournisseur->GetInfosModeles(FModeles);
    RemplirModeles();
    FEditNomDelegation->SetText(FFournisseur->GetNom());
    FFournisseur->GetParametres(L);
  }
  Afficher(L, ACertificat);
  SelectionnerModele(FParametres.IDModeleConfig);
  AfficherModele(FParametres.IDModeleConfig);
  Disposer();
}

void TFicheParametresClientOidc::RemplirModeles()
{
  if (FModeles.Date == FDateModeles)
    return;
  FDateModeles = FModeles.Date;
  FUrlDocumentation.clear();
  FValeursModeles.clear();
  std::vector<TypeModeleConfigENT> LTries = FModeles.Modeles;
  std::stable_sort(LTries.begin(), LTries.end(), [](const auto& A, const auto& B) { return A.Libelle < B.Libelle; });
  std::vector<std::string> LTextes;
  for (const TypeModeleConfigENT& LModele : LTries) {
    LTextes.push_back(LModele.Libelle);
    FValeursModeles.push_back(LModele.IDModeleConfig);
  }
  FcbModelesENT->SetItems(LTextes);
}

void TFicheParametresClientOidc::SelectionnerModele(uint32_t ANumero)
{
  const auto i = std::find(FValeursModeles.begin(), FValeursModeles.end(), ANumero);
  FcbModelesENT->SetItemIndex(i == FValeursModeles.end() ? -1 : static_cast<int>(i - FValeursModeles.begin()));
}

void TFicheParametresClientOidc::Afficher(const TypeParametresOidc& AParametres, const IPtr<ICertificat>& ACertificat)
{
  FParametres = AParametres;
  FCertificat = ACertificat;
  SetCocheSansClic(FchkLoginDirect, FParametres.LoginDirect);
  const bool LPasDeReponse = FParametres.DirectPasDeReponse && !FParametres.DirectToutLeTemps;
  SetCheckedSansClic(FrbToutLeTemps, !LPasDeReponse);
  SetCheckedSansClic(FrbPasDeReponse, LPasDeReponse);
  FEditUrlWellKnown->SetText(FParametres.UrlWellKnown);
  chkLoginDirectClick(nullptr);
  // In the web server's mode the field is hidden and holds the record's address unchanged.
  FEditUrlService->SetText(FParametres.UrlDeService);
  if (FModeServeurHttp) {
    std::string LUrl = FUrlPublique;
    if (LUrl.empty() || LUrl.back() != '/')
      LUrl += "/";
    FEditUrlLoginDirect->SetText(LUrl + "?" + "login" + "=true");
  }
}

void TFicheParametresClientOidc::AfficherModele(uint32_t ANumero)
{
  for (const TypeModeleConfigENT& LModele : FModeles.Modeles) {
    if (LModele.IDModeleConfig != ANumero)
      continue;
    FLabelDescription->SetCaption(LModele.Description);
    FLabelDescription->SetVisible(!LModele.Description.empty());
    FUrlDocumentation = LModele.URLDocumentation;
    break;
  }
  FLabelDocumentation->SetHint(FUrlDocumentation);
  FLabelDocumentation->SetShowHint(!FUrlDocumentation.empty());
  FLabelDocumentation->SetVisible(!FUrlDocumentation.empty());
}

void TFicheParametresClientOidc::cbModelesENTChange(TObject*)
{
  const uint32_t LActuel = FModeles.Modeles.empty() ? 0 : FParametres.IDModeleConfig;
  const int LIndex = FcbModelesENT->GetItemIndex();
  const uint32_t LChoisi = LIndex >= 0 && LIndex < static_cast<int>(FValeursModeles.size()) ? FValeursModeles[LIndex] : 0;
  if (LChoisi != 0 && LChoisi == LActuel)
    SelectionnerModele(LActuel);
  else {
    TypeParametresOidc L = FFournisseur ? FFournisseur->GetModele(LChoisi) : TypeParametresOidc{};
    L.IdParametres = FParametres.IdParametres;
    L.Nom = FParametres.Nom;
    Afficher(L, FCertificat);
    AfficherModele(LChoisi);
  }
  Disposer();
}

void TFicheParametresClientOidc::btnMettreAJourModelesClick(TObject*)
{
  if (FFournisseur)
    FFournisseur->MettreAJourModeles(false);
}

void TFicheParametresClientOidc::chkLoginDirectClick(TObject*)
{
  FrbToutLeTemps->SetEnabled(FchkLoginDirect->GetChecked());
  FrbPasDeReponse->SetEnabled(FchkLoginDirect->GetChecked());
}

void TFicheParametresClientOidc::LabelDocumentationClick(TObject*)
{
  if (!FUrlDocumentation.empty())
    (void)LancerViaShell(FUrlDocumentation, {}, "", "open", false, SW_SHOWNORMAL, true);
}

void TFicheParametresClientOidc::BtnAideClick(TObject* ASender)
{
  const TypeContexteAide LContexte = ASender == FBtnAideUrlPublique ? CA_UrlPublique : CA_LoginDirect;
  const std::string& LFiche = FAide[LContexte];
  if (!LFiche.empty() && FMonsieurFiche)
    (void)FMonsieurFiche->AfficherFiche(LFiche);
}

void TFicheParametresClientOidc::VnSkinFormCloseQuery(TObject*, bool& ACanClose)
{
  if (GetModalResult() != mrOk || FEditUrlService->GetReadOnly())
    return;
  if (!AccepterUrlServiceALaFermeture(
        FEditUrlService->GetText(), FCertificat,
        [] {
          (void)AfficherInformation(FicheAS_ParametresClientOidc_RS_URLCommencerparHttps, FicheAS_ParametresClientOidc_RS_ErreurFormat);
        },
        [] { return DemanderConfirmation(FicheAS_ParametresClientOidc_RS_UrlServiceIncoherent, "") == mrYes; },
        [this] { FEditUrlService->SetText(FParametres.UrlDeService); }))
    ACanClose = false;
}

bool TFicheParametresClientOidc::Executer()
{
  if (ShowModal() != mrOk)
    return false;
  TypeParametresOidc L = FParametres;
  L.LoginDirect = FchkLoginDirect->GetChecked();
  L.DirectToutLeTemps = FrbToutLeTemps->GetChecked();
  L.DirectPasDeReponse = FrbPasDeReponse->GetChecked();
  L.Nom = FEditNomDelegation->GetText();
  L.UrlDeService = FEditUrlService->GetText();
  if (FFournisseur) {
    FFournisseur->SetNom(L.Nom);
    FFournisseur->SetParametres(L);
  }
  return true;
}

TComponent* TFournisseurFrameConfigOidc::CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  IPtr<IFournisseurInformationOidc> LOidc;
  if (!AFournisseur || !Supports(AFournisseur.get(), LOidc))
    return nullptr;
  const bool LModeServeurHttp = FApplication && FApplication->GetGenre() == GAI_ServeurHttp;
  return Creer<TFicheParametresClientOidc>(nullptr, IPtr<IInterface>(LOidc), FMonsieurFiche, GetIdentifiantsAide(), FApplication,
                                           LModeServeurHttp);
}

TypeIdentifiantsAideDelegation TFournisseurFrameConfigOidcHlv::GetIdentifiantsAide()
{
  TypeIdentifiantsAideDelegation L;
  switch (FProduit) {
    case PVN_KLT: L[CA_LoginDirect] = "MFicheAuthentificationServeurOidcKlt"; break;
    case PVN_BREVANE:
    case PVN_BREVANEJNV: L[CA_LoginDirect] = "MFicheAuthentificationServeurOidcBV"; break;
    default: break;
  }
  L[CA_UrlServeurIdp] = "MFicheUrlServeurOidc";
  return L;
}
