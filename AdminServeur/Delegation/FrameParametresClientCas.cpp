#include "AdminServeur/Delegation/FrameParametresClientCas.h"

#include "AdminServeur/Delegation/AdresseServiceDelegation.h"

#include <algorithm>
#include <cctype>

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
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
constexpr int LargeurClient = 640;
constexpr int M = 6;
constexpr int HauteurLigne = 26;
constexpr int HauteurEdit = 21;
constexpr int LargeurLibelle = 170;
constexpr int InsetGroupe = 18;
constexpr TypeCodeChar GlypheAide = 0xF128;
constexpr TypeCodeChar GlypheActualiser = 0xF021;
constexpr TColor CouleurDoubleAuthentification = 0xE6E6FF;
constexpr int CurseurClic = 25;

const char* const CheminLogin = "/login";
const char* const CheminValidation = "/samlValidate";

std::string Majuscules(std::string A)
{
  for (char& c : A)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return A;
}

bool FinitPar(const std::string& A, const std::string& ASuffixe)
{
  return A.size() >= ASuffixe.size() && A.compare(A.size() - ASuffixe.size(), ASuffixe.size(), ASuffixe) == 0;
}

TVnSkinPanel* Panneau(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  return CreerPanneauNu(AOwner, AParent, ANom, alNone);
}

TVnLabel* Libelle(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  auto* l = Creer<TVnLabel>(AOwner);
  l->SetName(ANom);
  l->SetParent(AParent);
  return l;
}

TVnEdit* Edit(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, bool ALectureSeule = false)
{
  auto* e = Creer<TVnEdit>(AOwner);
  e->SetName(ANom);
  e->SetParent(AParent);
  e->SetReadOnly(ALectureSeule);
  return e;
}

template <class C>
C* Bouton(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  auto* b = Creer<C>(AOwner);
  b->SetName(ANom);
  b->SetParent(AParent);
  return b;
}
}  // namespace

TFrameParametresClientCas::TFrameParametresClientCas(TComponent* AOwner, const IPtr<IInterface>& AMonsieurFiche,
                                                     const IPtr<IFournisseurInformationCas>& AFournisseur)
    : TVnSkinForm(AOwner ? AOwner : FicheProprietaireParDefaut(), 1), FFournisseur(AFournisseur)
{
  if (AMonsieurFiche)
    (void)Supports(AMonsieurFiche.get(), FMonsieurFiche);
}

void TFrameParametresClientCas::BeforeDestruction()
{
  FFournisseur = nullptr;
  FMonsieurFiche = nullptr;
  FCertificat = nullptr;
  TVnSkinForm::BeforeDestruction();
}

void TFrameParametresClientCas::ConstruireFiche()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  SetPosition(poMainFormCenter);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(480));
  OnCloseQuery = TCloseQueryEvent(this, &TFrameParametresClientCas::FormCloseQuery);

  FPanelEntete = Panneau(this, this, "PanelEntete");
  FLabelNomDelegation = Libelle(this, FPanelEntete, "LabelNomDelegation");
  FEditNomDelegation = Edit(this, FPanelEntete, "EditNomDelegation");
  FbtnParametresIdentification = Bouton<TVnButton>(this, FPanelEntete, "btnParametresIdentification");
  FbtnParametresIdentification->SetShowHint(true);
  FbtnParametresIdentification->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::OuvrirParametresIdentification);
  ConstruireModeles();
  ConstruireUrlCas();
  FpnlUrlPublique = Panneau(this, this, "pnlUrlPublique");
  FLabelUrlService = Libelle(this, FpnlUrlPublique, "LabelUrlService");
  FEditUrlService = Edit(this, FpnlUrlPublique, "EditUrlService");
  ConstruireLoginDirect();

  FPanelBoutons = CreerPanneauBoutons(this, this, D(32), D(M));
  FPanelBoutons->SetName("PanelBoutons");
  FBtnCancel = AjouterBoutonDialogue(this, FPanelBoutons, "BtnCancel", "", D(80), D(3));
  FBtnCancel->SetModalResult(mrCancel);
  FBtnCancel->SetCancel(true);
  FBtnOK = AjouterBoutonDialogue(this, FPanelBoutons, "BtnOK", "", D(80), D(3));
  FBtnOK->SetModalResult(mrOk);

  FLabelDoubleAuthentification->SetColor(CouleurDoubleAuthentification);
  FBtnAideLoginDirect->SetVisible(AvecAideLoginDirect());
  FBtnAideLoginDirect->AffecterGlyphe(GlypheAide, clNone);
  FbtnMettreAJourModeles->AffecterGlyphe(GlypheActualiser, clNone);
  FrbToutLeTemps->SetCaption(FrameParametresClientCas_RS_ToutLeTemps);
  FrbPasDeReponse->SetCaption(FrameParametresClientCas_RS_PasDeReponse);
  FLabelNomDelegation->SetCaption(FrameParametresClientCas_RS_NomDelegation);
  SetCheckedSansClic(FrbToutLeTemps, true);
  AffecterLibelles();
  AdapterModePremiereConnexion(mpcChercherParIdentite);
}

void TFrameParametresClientCas::ConstruireModeles()
{
  FpnlSelectModel = Panneau(this, this, "pnlSelectModel");
  FpnlSelectModel->SetVisible(false);
  FpnlSelection = Panneau(this, FpnlSelectModel, "pnlSelection");
  FLabelSelectModel = Libelle(this, FpnlSelection, "LabelSelectModel");
  FcbModelesENT = Creer<TVnComboBox>(this);
  FcbModelesENT->SetName("cbModelesENT");
  FcbModelesENT->SetStyle(csDropDownList);
  FcbModelesENT->SetParent(FpnlSelection);
  FcbModelesENT->OnChange = TNotifyEvent(this, &TFrameParametresClientCas::cbModelesENTChange);
  FbtnMettreAJourModeles = Bouton<TVnFlatBoutonImage>(this, FpnlSelection, "btnMettreAJourModeles");
  FbtnMettreAJourModeles->SetShowHint(true);
  FbtnMettreAJourModeles->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::btnMettreAJourModelesClick);
  FLabelDescription = Libelle(this, FpnlSelectModel, "LabelDescription");
  FLabelDescription->SetWordWrap(true);
  FLabelDescription->SetVisible(false);
  FLabelDocumentation = Libelle(this, FpnlSelectModel, "LabelDocumentation");
  FLabelDocumentation->SetLblStyle(lHyperText);
  FLabelDocumentation->SetCursor(CurseurClic);
  FLabelDocumentation->SetVisible(false);
  FLabelDocumentation->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::LabelDocumentationClick);
  FLabelDoubleAuthentification = Libelle(this, FpnlSelectModel, "LabelDoubleAuthentification");
  FLabelDoubleAuthentification->SetAlignment(taCenter);
  FLabelDoubleAuthentification->SetWordWrap(true);
  FLabelDoubleAuthentification->SetTransparent(false);
}

void TFrameParametresClientCas::ConstruireUrlCas()
{
  FgrpURLCas = Creer<TVnGroupBox>(this);
  FgrpURLCas->SetName("grpURLCas");
  FgrpURLCas->SetParent(this);
  FpnlAlertParametresPersonalise = Panneau(this, FgrpURLCas, "pnlAlertParametresPersonalise");
  FpnlAlertParametresPersonalise->SetVisible(false);
  FLabelAlertParametres = Libelle(this, FpnlAlertParametresPersonalise, "LabelAlertParametres");
  FLabelAlertParametres->SetAlignment(taCenter);
  FLabelAlertParametres->SetWordWrap(true);
  FbtnAppliquerModele = Bouton<TVnButton>(this, FpnlAlertParametresPersonalise, "btnAppliquerModele");
  FbtnAppliquerModele->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::btnAppliquerModeleClick);
  FpnlRadioConfig = Panneau(this, FgrpURLCas, "pnlRadioConfig");
  FrbConfigStd = Bouton<TVnRadioButton>(this, FpnlRadioConfig, "rbConfigStd");
  FrbConfigPerso = Bouton<TVnRadioButton>(this, FpnlRadioConfig, "rbConfigPerso");
  for (TVnRadioButton* r : {FrbConfigStd, FrbConfigPerso}) {
    r->SetShowHint(true);
    r->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::rbConfigClick);
  }
  FGridConfigPerso = Panneau(this, FgrpURLCas, "GridConfigPerso");
  FLabelUrlLoginCas = Libelle(this, FGridConfigPerso, "LabelUrlLoginCas");
  FEditUrlLoginCas = Edit(this, FGridConfigPerso, "EditUrlLoginCas");
  FEditUrlLoginCas->OnExit = TNotifyEvent(this, &TFrameParametresClientCas::EditUrlLoginCasExit);
  FLabelUrlLoginCasComplet = Libelle(this, FGridConfigPerso, "LabelUrlLoginCasComplet");
  FEditUrlLoginCasComplet = Edit(this, FGridConfigPerso, "EditUrlLoginCasComplet", true);
  FLabelUrlValidationCas = Libelle(this, FGridConfigPerso, "LabelUrlValidationCas");
  FEditUrlValidationCas = Edit(this, FGridConfigPerso, "EditUrlValidationCas");
  FEditUrlValidationCas->OnExit = TNotifyEvent(this, &TFrameParametresClientCas::EditUrlValidationCasExit);
  FLabelUrlValidationCasComplet = Libelle(this, FGridConfigPerso, "LabelUrlValidationCasComplet");
  FEditUrlValidationCasComplet = Edit(this, FGridConfigPerso, "EditUrlValidationCasComplet", true);
  FEditUrlServeurCas = Edit(this, FgrpURLCas, "EditUrlServeurCas");
  FEditUrlServeurCas->OnExit = TNotifyEvent(this, &TFrameParametresClientCas::EditUrlServeurCasExit);
  FGridConfigStd = Panneau(this, FgrpURLCas, "GridConfigStd");
  FLabelUrlAuthServeurCas = Libelle(this, FGridConfigStd, "LabelUrlAuthServeurCas");
  FEditUrlAuthServeurCas = Edit(this, FGridConfigStd, "EditUrlAuthServeurCas", true);
  FLabelUrlValidServeurCas = Libelle(this, FGridConfigStd, "LabelUrlValidServeurCas");
  FEditUrlValidServeurCas = Edit(this, FGridConfigStd, "EditUrlValidServeurCas", true);
}

void TFrameParametresClientCas::ConstruireLoginDirect()
{
  FpnlUrlDirect = Panneau(this, this, "pnlUrlDirect");
  FchkLoginDirect = Bouton<TVnCheckBox>(this, FpnlUrlDirect, "chkLoginDirect");
  FchkLoginDirect->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::SurModificationParametre);
  FBtnAideLoginDirect = Bouton<TVnFlatBoutonImage>(this, FpnlUrlDirect, "BtnAideLoginDirect");
  FBtnAideLoginDirect->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::AfficherAideLoginDirect);
  FrbToutLeTemps = Bouton<TVnRadioButton>(this, FpnlUrlDirect, "rbToutLeTemps");
  FrbPasDeReponse = Bouton<TVnRadioButton>(this, FpnlUrlDirect, "rbPasDeReponse");
  for (TVnRadioButton* r : {FrbToutLeTemps, FrbPasDeReponse})
    r->OnClick = TNotifyEvent(this, &TFrameParametresClientCas::SurModificationParametre);
}

void TFrameParametresClientCas::Libeller(TControl* AControle, const std::string& ACaption, const std::string& AHint)
{
  if (auto* l = dynamic_cast<TVnLabel*>(AControle))
    l->SetCaption(ACaption);
  else if (auto* b = dynamic_cast<TVnButton*>(AControle))
    b->SetCaption(ACaption);
  else if (auto* r = dynamic_cast<TVnRadioButton*>(AControle))
    r->SetCaption(ACaption);
  else if (auto* c = dynamic_cast<TVnCheckBox*>(AControle))
    c->SetCaption(ACaption);
  else if (auto* g = dynamic_cast<TVnGroupBox*>(AControle))
    g->SetCaption(ACaption);
  if (!AHint.empty())
    AControle->SetHint(AHint);
}

void TFrameParametresClientCas::Resize()
{
  TVnSkinForm::Resize();
  if (FPanelBoutons)
    Disposer();
}

void TFrameParametresClientCas::Disposer()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  const int m = D(M), h = D(HauteurLigne), e = D(HauteurEdit), l = D(LargeurLibelle), t = D(InsetGroupe);
  const int W = ClientWidth() - 2 * m;
  // A label and its edit on one row of a panel AW wide.
  auto Ligne = [&](TVnLabel* ALibelle, TControl* AEdit, int ATop, int AW) {
    ALibelle->SetBounds(0, ATop + D(3), l, D(16));
    AEdit->SetBounds(l + m, ATop, std::max(D(100), AW - l - m), e);
  };
  int y = m;
  FPanelEntete->SetBounds(m, y, W, h);
  const int LBouton = std::min(D(290), W / 2);
  FLabelNomDelegation->SetBounds(0, D(3), l, D(16));
  FEditNomDelegation->SetBounds(l + m, 0, std::max(D(100), W - l - 2 * m - LBouton), e);
  FbtnParametresIdentification->SetBounds(W - LBouton, 0, LBouton, D(23));
  y += h + m;

  if (FpnlSelectModel->GetVisible()) {
    int ym = 0;
    FpnlSelection->SetBounds(0, ym, W, h);
    FLabelSelectModel->SetBounds(0, D(3), l, D(16));
    FcbModelesENT->SetBounds(l + m, 0, std::max(D(100), W - l - 3 * m - e), e);
    FbtnMettreAJourModeles->SetBounds(W - e, 0, e, e);
    ym += h;
    for (TVnLabel* LTexte : {FLabelDescription, FLabelDoubleAuthentification}) {
      if (!LTexte->GetVisible())
        continue;
      // The wrapped text's height at the panel's width.
      LTexte->SetAutoSize(true);
      LTexte->SetBounds(0, ym, W, D(16));
      LTexte->AdjustBounds();
      ym += LTexte->GetHeight() + m;
      if (LTexte == FLabelDescription && FLabelDocumentation->GetVisible()) {
        FLabelDocumentation->SetBounds(0, ym, W, D(16));
        ym += D(16) + m;
      }
    }
    if (!FLabelDescription->GetVisible() && FLabelDocumentation->GetVisible()) {
      FLabelDocumentation->SetBounds(0, ym, W, D(16));
      ym += D(16) + m;
    }
    FpnlSelectModel->SetBounds(m, y, W, ym);
    y += ym + m;
  }

  const int g = W - 4 * m;
  int yg = t;
  if (FpnlAlertParametresPersonalise->GetVisible()) {
    FLabelAlertParametres->SetBounds(0, 0, g, 2 * D(16));
    FbtnAppliquerModele->SetBounds((g - D(300)) / 2, 2 * D(16) + m, D(300), D(23));
    FpnlAlertParametresPersonalise->SetBounds(2 * m, yg, g, 2 * D(16) + D(23) + 2 * m);
    yg += FpnlAlertParametresPersonalise->GetHeight();
  }
  FpnlRadioConfig->SetBounds(2 * m, yg, g, h);
  FrbConfigStd->SetBounds(0, 0, g / 2 - m, e);
  FrbConfigPerso->SetBounds(g / 2, 0, g / 2, e);
  yg += h;
  if (FGridConfigPerso->GetVisible()) {
    FGridConfigPerso->SetBounds(2 * m, yg, g, 4 * h);
    Ligne(FLabelUrlLoginCas, FEditUrlLoginCas, 0, g);
    Ligne(FLabelUrlLoginCasComplet, FEditUrlLoginCasComplet, h, g);
    Ligne(FLabelUrlValidationCas, FEditUrlValidationCas, 2 * h, g);
    Ligne(FLabelUrlValidationCasComplet, FEditUrlValidationCasComplet, 3 * h, g);
    yg += 4 * h;
  }
  if (FGridConfigStd->GetVisible()) {
    FEditUrlServeurCas->SetBounds(2 * m, yg, g, e);
    yg += h;
    FGridConfigStd->SetBounds(2 * m, yg, g, 2 * h);
    Ligne(FLabelUrlAuthServeurCas, FEditUrlAuthServeurCas, 0, g);
    Ligne(FLabelUrlValidServeurCas, FEditUrlValidServeurCas, h, g);
    yg += 2 * h;
  }
  FgrpURLCas->SetBounds(m, y, W, yg + m);
  y += FgrpURLCas->GetHeight() + m;

  FpnlUrlPublique->SetBounds(m, y, W, h);
  FLabelUrlService->SetBounds(0, D(3), D(250), D(16));
  FEditUrlService->SetBounds(D(250) + m, 0, std::max(D(100), W - D(250) - m), e);
  y += h + m;

  FchkLoginDirect->SetBounds(0, 0, W - e - m, e);
  FBtnAideLoginDirect->SetBounds(W - e, 0, e, e);
  FrbToutLeTemps->SetBounds(3 * m, h, W - 3 * m, e);
  FrbPasDeReponse->SetBounds(3 * m, 2 * h, W - 3 * m, e);
  FpnlUrlDirect->SetBounds(m, y, W, 3 * h);
  y += 3 * h + m;
  FPanelBoutons->SetTop(y);
  // The form holds what it shows, no more.
  const int LHauteur = y + FPanelBoutons->GetHeight() + 2 * m;
  if (ClientHeight() != LHauteur)
    SetClientSize(ClientWidth(), LHauteur);
}

void TFrameParametresClientCas::Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string&)
{
  SetCaption(ATitre);
  FBtnOK->SetCaption(FrameParametresClientCas_RS_Valider);
  FBtnCancel->SetCaption(FrameParametresClientCas_RS_Annuler);
  FModeles = {};
  FFournisseur->GetInfosModeles(FModeles);
  RemplirModeles();
  FEditNomDelegation->SetText(FFournisseur->GetNom());
  TypeParametresCas LParametres;
  FFournisseur->GetParametres(LParametres);
  Charger(LParametres, ACertificat, true);
  SelectionnerModele(FParametres.ParamAuthCas.IDModeleConfig);
  AfficherModele(FParametres.ParamAuthCas.IDModeleConfig);
  FpnlAlertParametresPersonalise->SetVisible(FParametres.ParamAuthCas.IDModeleConfig != 0 && FParametres.ParamAuthCas.ModelePersonnalisee);
  Actualiser();
}

bool TFrameParametresClientCas::Executer()
{
  if (ShowModal() != mrOk)
    return false;
  TypeParametresCas L = ValeursControles();
  L.ParamAuthCas.ModelePersonnalisee = FFournisseur->EstUnModelePersonnalise(L, L.ParamAuthCas.IDModeleConfig);
  L.UrlDeService = FEditUrlService->GetText();
  L.Nom = FEditNomDelegation->GetText();
  FFournisseur->SetNom(L.Nom);
  FFournisseur->SetParametres(L);
  return true;
}

TypeParametresCas TFrameParametresClientCas::ValeursControles() const
{
  TypeParametresCas L = FParametres;
  TypeParamAuthCas& C = L.ParamAuthCas;
  C.LoginDirect = FchkLoginDirect->GetChecked();
  C.DirectToutLeTemps = FrbToutLeTemps->GetChecked();
  C.DirectPasDeReponse = FrbPasDeReponse->GetChecked();
  C.ConfigStandard = FrbConfigStd->GetChecked();
  C.UrlServeurCas = FEditUrlServeurCas->GetText();
  C.UrlLoginCas = FEditUrlLoginCas->GetText();
  C.UrlValidationCas = FEditUrlValidationCas->GetText();
  (void)C.Corriger();
  return L;
}

void TFrameParametresClientCas::Charger(const TypeParametresCas& AParametres, const IPtr<ICertificat>& ACertificat, bool APremier)
{
  FReagir = false;
  FParametres = AParametres;
  FCertificat = ACertificat;
  const TypeParamAuthCas& C = FParametres.ParamAuthCas;
  SetCocheSansClic(FchkLoginDirect, C.LoginDirect);
  const bool LPasDeReponse = C.DirectPasDeReponse && !C.DirectToutLeTemps;
  SetCheckedSansClic(FrbToutLeTemps, !LPasDeReponse);
  SetCheckedSansClic(FrbPasDeReponse, LPasDeReponse);
  SetCheckedSansClic(FrbConfigStd, C.ConfigStandard);
  SetCheckedSansClic(FrbConfigPerso, !C.ConfigStandard);
  FEditUrlServeurCas->SetText(C.UrlServeurCas);
  FEditUrlLoginCas->SetText(C.UrlLoginCas.empty() ? std::string(CheminLogin) : C.UrlLoginCas);
  FEditUrlValidationCas->SetText(C.UrlValidationCas.empty() ? std::string(CheminValidation) : C.UrlValidationCas);
  AfficherUrlService();
  FReagir = true;
  if (APremier)
    ActualiserLiens();
  else
    SurModificationParametre(nullptr);
}

void TFrameParametresClientCas::AfficherUrlService() { FEditUrlService->SetText(FParametres.UrlDeService); }

void TFrameParametresClientCas::ActualiserLiens()
{
  const TypeParametresCas L = ValeursControles();
  const TypeParamAuthCas& C = L.ParamAuthCas;
  const std::string LAuth = C.GetUrlAuthServeurCas(FParametres.UrlDeService, "/");
  const std::string LValid = C.GetUrlValidServeurCas(FParametres.UrlDeService, "/", "/samlValidate?TARGET=", "");
  FEditUrlAuthServeurCas->SetText(LAuth);
  FEditUrlLoginCasComplet->SetText(LAuth);
  FEditUrlValidServeurCas->SetText(LValid);
  FEditUrlValidationCasComplet->SetText(LValid);
  FrbToutLeTemps->SetEnabled(FchkLoginDirect->GetChecked());
  FrbPasDeReponse->SetEnabled(FchkLoginDirect->GetChecked());
}

void TFrameParametresClientCas::SurModificationParametre(TObject*)
{
  if (!FReagir)
    return;
  const TypeParametresCas L = ValeursControles();
  ActualiserLiens();
  if (L.ParamAuthCas.IDModeleConfig != 0) {
    const bool LPersonnalise = FFournisseur->EstUnModelePersonnalise(L, L.ParamAuthCas.IDModeleConfig);
    AdapterModePremiereConnexion(L.PremierReconnaissance.ModePremiereConnexion);
    FpnlAlertParametresPersonalise->SetVisible(LPersonnalise);
  }
}

void TFrameParametresClientCas::AdapterModePremiereConnexion(TypeModePremiereConnexion) { FLabelDoubleAuthentification->SetVisible(false); }

void TFrameParametresClientCas::rbConfigClick(TObject*)
{
  SurModificationParametre(nullptr);
  Actualiser();
}

void TFrameParametresClientCas::Actualiser()
{
  FpnlSelectModel->SetVisible(!FModeles.Modeles.empty());
  AdapterModePremiereConnexion(ValeursControles().PremierReconnaissance.ModePremiereConnexion);
  const bool LStd = FrbConfigStd->GetChecked();
  FGridConfigStd->SetVisible(LStd);
  FGridConfigPerso->SetVisible(!LStd);
  FEditUrlServeurCas->SetVisible(LStd);
  FrbToutLeTemps->SetEnabled(FchkLoginDirect->GetChecked());
  FrbPasDeReponse->SetEnabled(FchkLoginDirect->GetChecked());
  Disposer();
}

bool TFrameParametresClientCas::ControlerUrl(TVnEdit* AEdit, bool AAccepte, const std::string& AMessage, const std::string& AParDefaut)
{
  if (!AAccepte) {
    (void)AfficherInformation(AMessage, FrameParametresClientCas_RS_UrlInvalide);
    (void)DonnerFocusSiPossible(AEdit);
    return false;
  }
  if (AEdit->GetText().empty() && !AParDefaut.empty())
    AEdit->SetText(AParDefaut);
  SurModificationParametre(nullptr);
  Actualiser();
  return true;
}

void TFrameParametresClientCas::EditUrlServeurCasExit(TObject*)
{
  const std::string U = Majuscules(FEditUrlServeurCas->GetText());
  (void)ControlerUrl(FEditUrlServeurCas, U.empty() || EstAdresseHttp(U), FrameParametresClientCas_RS_UrlCommencer, "");
}

void TFrameParametresClientCas::EditUrlLoginCasExit(TObject*)
{
  const std::string U = Majuscules(FEditUrlLoginCas->GetText());
  const bool LAccepte = U.empty() || U == "/LOGIN" || (EstAdresseHttp(U) && FinitPar(U, "LOGIN"));
  (void)ControlerUrl(FEditUrlLoginCas, LAccepte,
                     Format(FrameParametresClientCas_RS_UrlCommencerTerminer_S, {std::string("\"") + CheminLogin + "\""}), CheminLogin);
}

void TFrameParametresClientCas::EditUrlValidationCasExit(TObject*)
{
  const std::string U = Majuscules(FEditUrlValidationCas->GetText());
  const bool LAccepte = U.empty() || U == "/SAMLVALIDATE" ||
    (EstAdresseHttp(U) && (FinitPar(U, "SAMLVALIDATE") || FinitPar(U, "SERVICEVALIDATE") || FinitPar(U, "PROXYVALIDATE")));
  const std::string LOu = std::string(" ") + FrameParametresClientCas_RS_Ou.Texte() + " ";
  const std::string LFins = "\"/samlValidate\"" + LOu + "\"/serviceValidate\"" + LOu + "\"/proxyValidate\"";
  (void)ControlerUrl(FEditUrlValidationCas, LAccepte, Format(FrameParametresClientCas_RS_UrlCommencerTerminer_S, {LFins}),
                     CheminValidation);
}

void TFrameParametresClientCas::RemplirModeles()
{
  FcbModelesENT->SetItems({});
  FValeursModeles.clear();
  if (FModeles.Modeles.empty())
    return;
  std::vector<TypeModeleConfigENT> LTries = FModeles.Modeles;
  std::stable_sort(LTries.begin(), LTries.end(), [](const auto& A, const auto& B) { return A.Libelle < B.Libelle; });
  std::vector<std::string> LTextes{FrameParametresClientCas_RS_ConfigurationManuelle.Texte()};
  FValeursModeles.push_back(0);
  for (const TypeModeleConfigENT& LModele : LTries) {
    LTextes.push_back(LModele.Libelle);
    FValeursModeles.push_back(LModele.IDModeleConfig);
  }
  FcbModelesENT->SetItems(LTextes);
}

void TFrameParametresClientCas::SelectionnerModele(uint32_t ANumero)
{
  const auto i = std::find(FValeursModeles.begin(), FValeursModeles.end(), ANumero);
  FcbModelesENT->SetItemIndex(i == FValeursModeles.end() ? -1 : static_cast<int>(i - FValeursModeles.begin()));
}

void TFrameParametresClientCas::AfficherModele(uint32_t ANumero)
{
  FUrlDocumentation.clear();
  for (const TypeModeleConfigENT& LModele : FModeles.Modeles) {
    if (LModele.IDModeleConfig != ANumero)
      continue;
    if (FLabelDescription->GetCaption() != LModele.Description)
      FLabelDescription->SetCaption(LModele.Description);
    FLabelDescription->SetVisible(!LModele.Description.empty());
    FUrlDocumentation = LModele.URLDocumentation;
    break;
  }
  FLabelDocumentation->SetHint(FUrlDocumentation);
  FLabelDocumentation->SetShowHint(!FUrlDocumentation.empty());
  FLabelDocumentation->SetVisible(!FUrlDocumentation.empty());
}

void TFrameParametresClientCas::AppliquerModele(uint32_t ANumero)
{
  TypeParametresCas L = FFournisseur->GetModele(ANumero);
  L.UrlDeService = FParametres.UrlDeService;
  L.IdParametres = FParametres.IdParametres;
  L.Nom = FParametres.Nom;
  Charger(L, FCertificat, false);
  Actualiser();
  AfficherModele(ANumero);
}

void TFrameParametresClientCas::cbModelesENTChange(TObject*)
{
  const uint32_t LActuel = FModeles.Modeles.empty() ? 0 : FParametres.ParamAuthCas.IDModeleConfig;
  const int LIndex = FcbModelesENT->GetItemIndex();
  const uint32_t LChoisi = LIndex >= 0 && LIndex < static_cast<int>(FValeursModeles.size()) ? FValeursModeles[LIndex] : 0;
  if (LChoisi != 0 && FParametres.ParamAuthCas.UrlCasEstRenseignee()) {
    if (LChoisi != LActuel &&
        DemanderConfirmation(Format(FrameParametresClientCas_RS_ConfirmerModele_S, {FcbModelesENT->GetItems()[LIndex]}), "") == mrYes) {
      AppliquerModele(LChoisi);
      AdapterModePremiereConnexion(FParametres.PremierReconnaissance.ModePremiereConnexion);
      FpnlAlertParametresPersonalise->SetVisible(false);
    } else
      SelectionnerModele(LActuel);
  } else {
    AppliquerModele(LChoisi);
    AdapterModePremiereConnexion(FParametres.PremierReconnaissance.ModePremiereConnexion);
    FpnlAlertParametresPersonalise->SetVisible(false);
  }
  Disposer();
}

void TFrameParametresClientCas::btnAppliquerModeleClick(TObject*)
{
  const int LIndex = FcbModelesENT->GetItemIndex();
  AppliquerModele(LIndex >= 0 && LIndex < static_cast<int>(FValeursModeles.size()) ? FValeursModeles[LIndex] : 0);
  FpnlAlertParametresPersonalise->SetVisible(false);
  Actualiser();
}

void TFrameParametresClientCas::btnMettreAJourModelesClick(TObject*) { FFournisseur->MettreAJourModeles(false); }

void TFrameParametresClientCas::LabelDocumentationClick(TObject*)
{
  if (!FUrlDocumentation.empty())
    (void)LancerViaShell(FUrlDocumentation, {}, "", "open", false, SW_SHOWNORMAL, true);
}

void TFrameParametresClientCas::OuvrirParametresIdentification(TObject*)
{
  TObjetPossede<TComponent> LFiche(FFournisseur->CreerFicheIdentification(this));
  auto* LDialogue = dynamic_cast<TFicheAS_ConfigClientCas*>(LFiche.get());
  if (!LDialogue)
    return;
  LDialogue->Charger(ValeursControles());
  if (LDialogue->ShowModal() != mrOk)
    return;
  TypeParametresCas L;
  LDialogue->LireParametres(L);
  (void)L.ParamAuthCas.Corriger();
  Charger(L, FCertificat, false);
}

void TFrameParametresClientCas::FormCloseQuery(TObject*, bool& ACanClose)
{
  if (GetModalResult() != mrOk || FEditUrlService->GetReadOnly())
    return;
  if (!AccepterUrlServiceALaFermeture(
        FEditUrlService->GetText(), FCertificat,
        [] { (void)AfficherInformation(FrameParametresClientCas_RS_UrlCommencer, FrameParametresClientCas_RS_UrlInvalide); },
        [] { return DemanderConfirmation(FrameParametresClientCas_RS_UrlServiceModifiee, "") == mrYes; },
        [this] { FEditUrlService->SetText(FParametres.UrlDeService); }))
    ACanClose = false;
}

void TFrameParametresClientCasHlv::AffecterLibelles()
{
  const std::string LProduit = FApplication ? FApplication->GetNomProduit() : std::string();
  Libeller(btnParametresIdentification(), FrameParametresClientCasHlv_RS_ParametresIdentification,
           FrameParametresClientCasHlv_RS_HintParametresIdentification);
  Libeller(grpURLCas(), FrameParametresClientCasHlv_RS_UrlCas);
  Libeller(FLabelUrlService, Format(FrameParametresClientCasHlv_RS_UrlService_S, {LProduit}));
  Libeller(FLabelUrlAuthServeurCas, FrameParametresClientCasHlv_RS_LienAuthentification);
  Libeller(FLabelUrlValidServeurCas, FrameParametresClientCasHlv_RS_LienValidation);
  Libeller(FLabelUrlLoginCas, FrameParametresClientCasHlv_RS_UrlAuthentification);
  Libeller(FLabelUrlValidationCas, FrameParametresClientCasHlv_RS_UrlValidation);
  Libeller(FLabelUrlLoginCasComplet, FrameParametresClientCasHlv_RS_LienComplet);
  Libeller(FLabelUrlValidationCasComplet, FrameParametresClientCasHlv_RS_LienComplet);
  Libeller(rbConfigStd(), FrameParametresClientCasHlv_RS_ConfigStd, FrameParametresClientCasHlv_RS_HintConfigStd);
  Libeller(rbConfigPerso(), FrameParametresClientCasHlv_RS_ConfigPerso, FrameParametresClientCasHlv_RS_HintConfigPerso);
  Libeller(chkLoginDirect(), Format(FrameParametresClientCasHlv_RS_LoginDirect_S, {LProduit}));
  btnMettreAJourModeles()->SetHint(FrameParametresClientCasHlv_RS_HintMettreAJourModeles);
  Libeller(FLabelSelectModel, FrameParametresClientCasHlv_RS_MonEnt);
  Libeller(LabelDocumentation(), FrameParametresClientCasHlv_RS_Documentation);
  Libeller(btnAppliquerModele(), FrameParametresClientCasHlv_RS_AppliquerModele);
  Libeller(FLabelAlertParametres, FrameParametresClientCasHlv_RS_AlertParametres);
  Libeller(LabelDoubleAuthentification(), FrameParametresClientCasHlv_RS_DoubleAuthentification);
}

void TFrameParametresClientCasHlv::AdapterModePremiereConnexion(TypeModePremiereConnexion AMode)
{
  LabelDoubleAuthentification()->SetVisible(AMode == mpcDoubleAuth);
}

std::string TFrameParametresClientCasHlv::FicheAideLoginDirect() const
{
  switch (FApplication ? FApplication->GetProduit() : PVN_NONASSIGNE) {
    case PVN_KLT: return "MFicheAuthentificationServeurKlt";
    case PVN_BREVANE:
    case PVN_BREVANEJNV: return "MFicheAuthentificationServeurBV";
    default: return {};
  }
}

void TFrameParametresClientCasHlv::AfficherAideLoginDirect(TObject*)
{
  const std::string LFiche = FicheAideLoginDirect();
  if (!LFiche.empty() && MonsieurFiche())
    (void)MonsieurFiche()->AfficherFiche(LFiche);
}

TComponent* TFournisseurFrameParametresDelegationCasHlv::CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  IPtr<IFournisseurInformationCas> LCas;
  if (!AFournisseur || !Supports(AFournisseur.get(), LCas))
    return nullptr;
  IPtr<IInformationApplication> LApplication = FServeur ? FServeur->GetApplicationServeurAttendue() : nullptr;
  return Creer<TFrameParametresClientCasHlv>(nullptr, LApplication, FMonsieurFiche, LCas);
}
