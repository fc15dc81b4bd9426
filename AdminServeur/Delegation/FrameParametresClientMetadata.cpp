#include "AdminServeur/Delegation/FrameParametresClientMetadata.h"

#include "AdminServeur/Delegation/AdresseServiceDelegation.h"

#include <algorithm>
#include <cctype>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/TestCertificatServeur.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 dpi.
constexpr int LargeurClient = 640;
constexpr int M = 6;
constexpr int HauteurLigne = 26;
constexpr int HauteurEdit = 21;
constexpr int HauteurTexte = 16;
constexpr int LargeurLibelle = 170;
constexpr TypeCodeChar GlypheAide = 0xF128;
constexpr TColor CouleurErreur = 0x0000FF;


// Every invalid-address message of these forms: HTML, information, a closing button.
void AfficherUrlInvalide()
{
  (void)AfficherMessageSimple(true, FrameParametresClientMetadata_RS_UrlCommencer, FrameParametresClientMetadata_RS_UrlInvalide,
                              gmInformation, BoutonsMessageDepuisValeur(8), nullptr, true, true, emDefaut, {omHtml});
}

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

TFrameParametresClientMetadata::TFrameParametresClientMetadata(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication,
                                                               const IPtr<IInterface>& AMonsieurFiche,
                                                               const IPtr<TObjInvocateurMultipleInterface>& AInvocateur,
                                                               const TypeIdentifiantsAideDelegation& AAide, TTextes ATextes)
    : TVnSkinForm(AOwner ? AOwner : FicheProprietaireParDefaut(), 1),
      FTextes(std::move(ATextes)),
      FInvocateur(AInvocateur),
      FApplication(AApplication),
      FAide(AAide)
{
  if (AMonsieurFiche)
    (void)Supports(AMonsieurFiche.get(), FMonsieurFiche);
}

void TFrameParametresClientMetadata::BeforeDestruction()
{
  // A late answer must find nothing of this form.
  Desabonner();
  FInvocateur = nullptr;
  FMonsieurFiche = nullptr;
  FCertificat = nullptr;
  TVnSkinForm::BeforeDestruction();
}

std::string TFrameParametresClientMetadata::NomApplication() const { return FApplication ? FApplication->GetNomComplet() : std::string(); }

TVnFlatBoutonImage* TFrameParametresClientMetadata::BoutonAide(TWinControl* AParent, const std::string& ANom, TypeContexteAide AContexte)
{
  auto* b = Controle<TVnFlatBoutonImage>(this, AParent, ANom);
  b->AffecterGlyphe(GlypheAide, clNone);
  b->SetVisible(!FAide[AContexte].empty());
  b->SetTag(AContexte);
  b->OnClick = TNotifyEvent(this, &TFrameParametresClientMetadata::AfficherAide);
  return b;
}

void TFrameParametresClientMetadata::ConstruireFiche()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  SetPosition(poMainFormCenter);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(400));
  OnCloseQuery = TCloseQueryEvent(this, &TFrameParametresClientMetadata::FormCloseQuery);
  const std::string LApplication = NomApplication();
  const std::string& P = FTextes.Protocole;

  FPanelEntete = Panneau(this, this, "PanelEntete");
  FLabelNomDelegation = Controle<TVnLabel>(this, FPanelEntete, "LabelNomDelegation");
  FLabelNomDelegation->SetCaption(FrameParametresClientMetadata_RS_NomDelegation);
  FEditNomDelegation = Controle<TVnEdit>(this, FPanelEntete, "EditNomDelegation");
  FbtnParametresIdentification = Controle<TVnButton>(this, FPanelEntete, "btnParametresIdentification");
  FbtnParametresIdentification->SetCaption(FrameParametresClientMetadata_RS_ParametresIdentification);
  FbtnParametresIdentification->SetHint(FTextes.HintIdentification);
  FbtnParametresIdentification->SetShowHint(true);
  FbtnParametresIdentification->OnClick = TNotifyEvent(this, &TFrameParametresClientMetadata::btnParametresIdentificationClick);

  FpnlUrlServeur = Panneau(this, this, "pnlUrlServeur" + P);
  FpnlTitreUrlServeur = Panneau(this, FpnlUrlServeur, "pnlTitreUrlServeur" + P);
  FlblTitreUrlServeur = Controle<TVnLabel>(this, FpnlTitreUrlServeur, "lblTitreUrlServeur" + P);
  FlblTitreUrlServeur->SetCaption(FTextes.TitreUrlServeur);
  FBtnAideUrlServeur = BoutonAide(FpnlTitreUrlServeur, "BtnAideUrlServeur" + P, CA_UrlServeurIdp);
  FEditUrlServeur = Controle<TVnEdit>(this, FpnlUrlServeur, "EditUrlServeur" + P);
  FEditUrlServeur->OnExit = TNotifyEvent(this, &TFrameParametresClientMetadata::EditUrlServeurExit);
  FpnlUrlLogin = Panneau(this, FpnlUrlServeur, "pnlUrlLogin");
  FlblUrlLogin = Controle<TVnLabel>(this, FpnlUrlLogin, "lblUrlLogin");
  FlblUrlLogin->SetCaption(FrameParametresClientMetadata_RS_UrlLogin);
  FedtUrlLogin = Controle<TVnEdit>(this, FpnlUrlLogin, "edtUrlLogin");
  FedtUrlLogin->SetReadOnly(true);
  FgaugeContactServeur = Creer<TVnGaugeInfinie>(this);
  FgaugeContactServeur->SetName("gaugeContactServeur");
  FgaugeContactServeur->SetStartAuto(true);
  FgaugeContactServeur->SetVisible(false);
  FgaugeContactServeur->SetParent(FpnlUrlServeur);
  FlblErreurContactServeur = Controle<TVnLabel>(this, FpnlUrlServeur, "lblErreurContactServeur");
  FlblErreurContactServeur->SetAlignment(taCenter);
  FlblErreurContactServeur->SetWordWrap(true);
  FlblErreurContactServeur->SetCaption(FTextes.ErreurContact);
  DefinirStylePolice(FlblErreurContactServeur, {}, CouleurErreur);

  FpnlUrlPublique = Panneau(this, this, "pnlUrlPublique");
  FlblTitrelUrlPublique = Controle<TVnLabel>(this, FpnlUrlPublique, "lblTitrelUrlPublique");
  FlblTitrelUrlPublique->SetCaption(Format(FTextes.TitreUrlPublique_S, {LApplication}));
  FBtnAideUrlPublique = BoutonAide(FpnlUrlPublique, "BtnAideUrlPublique", CA_UrlPublique);
  FEditUrlService = Controle<TVnEdit>(this, FpnlUrlPublique, "EditUrlService");

  FpnlTelechargerMetadata = Panneau(this, this, "pnlTelechargerMetadata");
  FlblTelechargerMetadata = Controle<TVnLabel>(this, FpnlTelechargerMetadata, "lblTelechargerMetadata");
  FlblTelechargerMetadata->SetCaption(FTextes.TelechargerMetadata);
  FBtnTelechargerMetadata = Controle<TVnButton>(this, FpnlTelechargerMetadata, "BtnTelechargerMetadata");
  FBtnTelechargerMetadata->SetCaption(FrameParametresClientMetadata_RS_Telecharger);
  FBtnTelechargerMetadata->OnClick = TNotifyEvent(this, &TFrameParametresClientMetadata::BtnTelechargerMetadataClick);
  FBtnAideTelechargerMetadata = BoutonAide(FpnlTelechargerMetadata, "BtnAideTelechargerMetadata", CA_TelechargerMetadata);

  FpnlUrlDirect = Panneau(this, this, "pnlUrlDirect");
  FchkLoginDirect = Controle<TVnCheckBox>(this, FpnlUrlDirect, "chkLoginDirect");
  FchkLoginDirect->SetCaption(Format(FTextes.LoginDirect_S, {LApplication}));
  FchkLoginDirect->OnClick = TNotifyEvent(this, &TFrameParametresClientMetadata::chkLoginDirectClick);
  FBtnAideLoginDirect = BoutonAide(FpnlUrlDirect, "BtnAideLoginDirect", CA_LoginDirect);
  FEditLoginDirect = Controle<TVnEdit>(this, FpnlUrlDirect, "EditLoginDirect");
  FEditLoginDirect->SetVisible(false);
  FrbToutLeTemps = Controle<TVnRadioButton>(this, FpnlUrlDirect, "rbToutLeTemps");
  FrbToutLeTemps->SetCaption(FrameParametresClientMetadata_RS_ToutLeTemps);
  FrbPasDeReponse = Controle<TVnRadioButton>(this, FpnlUrlDirect, "rbPasDeReponse");
  FrbPasDeReponse->SetCaption(FTextes.PasDeReponse);
  SetCheckedSansClic(FrbToutLeTemps, true);

  FPanelBoutons = CreerPanneauBoutons(this, this, D(32), D(M));
  FPanelBoutons->SetName("PanelBoutons");
  FBtnCancel = AjouterBoutonDialogue(this, FPanelBoutons, "BtnCancel", "", D(80), D(3));
  FBtnCancel->SetModalResult(mrCancel);
  FBtnCancel->SetCancel(true);
  FBtnOK = AjouterBoutonDialogue(this, FPanelBoutons, "BtnOK", "", D(80), D(3));
  FBtnOK->SetModalResult(mrOk);
}

void TFrameParametresClientMetadata::Resize()
{
  TVnSkinForm::Resize();
  if (FPanelBoutons)
    Disposer();
}

void TFrameParametresClientMetadata::Disposer()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  const int m = D(M), h = D(HauteurLigne), e = D(HauteurEdit), t = D(HauteurTexte), l = D(LargeurLibelle);
  const int W = ClientWidth() - 2 * m;
  int y = m;
  FPanelEntete->SetBounds(m, y, W, h);
  const int LBouton = std::min(D(260), W / 2), LNom = D(140);
  FLabelNomDelegation->SetBounds(0, D(3), LNom, t);
  FEditNomDelegation->SetBounds(LNom + m, 0, std::max(D(100), W - LNom - 2 * m - LBouton), e);
  FbtnParametresIdentification->SetBounds(W - LBouton, 0, LBouton, D(23));
  y += h + m;

  // A title with its help button at the right.
  const auto Titre = [&](TVnLabel* ALibelle, TVnFlatBoutonImage* AAide, int ATop) {
    ALibelle->SetBounds(0, ATop + D(3), W - e - m, t);
    AAide->SetBounds(W - e, ATop, e, e);
  };
  int yu = 0;
  FpnlTitreUrlServeur->SetBounds(0, yu, W, h);
  Titre(FlblTitreUrlServeur, FBtnAideUrlServeur, 0);
  yu += h;
  FEditUrlServeur->SetBounds(0, yu, W, e);
  yu += h;
  if (FpnlUrlLogin->GetVisible()) {
    FpnlUrlLogin->SetBounds(0, yu, W, h);
    FlblUrlLogin->SetBounds(0, D(3), l, t);
    FedtUrlLogin->SetBounds(l + m, 0, W - l - m, e);
    yu += h;
  }
  if (FgaugeContactServeur->GetVisible()) {
    FgaugeContactServeur->SetBounds((W - D(240)) / 2, yu, D(240), e);
    yu += h;
  }
  if (FlblErreurContactServeur->GetVisible()) {
    FlblErreurContactServeur->SetAutoSize(true);
    FlblErreurContactServeur->SetBounds(0, yu, W, t);
    FlblErreurContactServeur->AdjustBounds();
    yu += FlblErreurContactServeur->GetHeight() + m;
  }
  FpnlUrlServeur->SetBounds(m, y, W, yu);
  y += yu + m;

  FpnlUrlPublique->SetBounds(m, y, W, h + e);
  Titre(FlblTitrelUrlPublique, FBtnAideUrlPublique, 0);
  FEditUrlService->SetBounds(0, h, W, e);
  y += h + e + 2 * m;

  // The text on its own line, the button under it: the protocols' texts differ in length.
  FpnlTelechargerMetadata->SetBounds(m, y, W, 2 * h);
  FlblTelechargerMetadata->SetBounds(0, D(3), W - e - m, t);
  FBtnAideTelechargerMetadata->SetBounds(W - e, 0, e, e);
  FBtnTelechargerMetadata->SetBounds(3 * m, h, D(220), D(23));
  y += 2 * h + m;

  // Restacked in their order: the check box, the address of direct login when shown, the two
  // radio buttons.
  int yd = 0;
  FchkLoginDirect->SetBounds(0, yd, W - e - m, e);
  FBtnAideLoginDirect->SetBounds(W - e, yd, e, e);
  yd += h;
  if (FEditLoginDirect->GetVisible()) {
    FEditLoginDirect->SetBounds(3 * m, yd, W - 3 * m, e);
    yd += h;
  }
  FrbToutLeTemps->SetBounds(3 * m, yd, W - 3 * m, e);
  yd += h;
  FrbPasDeReponse->SetBounds(3 * m, yd, W - 3 * m, e);
  yd += h;
  FpnlUrlDirect->SetBounds(m, y, W, yd);
  y += yd + m;

  if (TVnSkinPanel* LPlus = PanneauSupplementaire(); LPlus && LPlus->GetVisible()) {
    LPlus->SetBounds(m, y, W, h);
    if (LPlus->ControlCount() > 0)
      LPlus->Controls(0)->SetBounds(0, 0, W, e);
    y += h + m;
  }
  FPanelBoutons->SetTop(y);
  // The form holds what it shows, no more.
  const int LHauteur = y + FPanelBoutons->GetHeight() + 2 * m;
  if (ClientHeight() != LHauteur)
    SetClientSize(ClientWidth(), LHauteur);
}

void TFrameParametresClientMetadata::DebuterInitialisation(const std::string& ATitre, const IPtr<ICertificat>& ACertificat)
{
  SetCaption(ATitre);
  FBtnOK->SetCaption(FrameParametresClientMetadata_RS_Valider);
  FBtnCancel->SetCaption(FrameParametresClientMetadata_RS_Annuler);
  FCertificat = ACertificat;
}

void TFrameParametresClientMetadata::ChargerLoginDirect(bool ALoginDirect, bool AToutLeTemps, bool APasDeReponse)
{
  SetCocheSansClic(FchkLoginDirect, ALoginDirect);
  const bool LPasDeReponse = APasDeReponse && !AToutLeTemps;
  SetCheckedSansClic(FrbToutLeTemps, !LPasDeReponse);
  SetCheckedSansClic(FrbPasDeReponse, LPasDeReponse);
  chkLoginDirectClick(nullptr);
}

void TFrameParametresClientMetadata::chkLoginDirectClick(TObject*)
{
  FrbToutLeTemps->SetEnabled(FchkLoginDirect->GetChecked());
  FrbPasDeReponse->SetEnabled(FchkLoginDirect->GetChecked());
}

void TFrameParametresClientMetadata::SetStatut(TypeStatutContactServeur AStatut)
{
  FStatut = AStatut;
  AfficherSelonStatut();
}

void TFrameParametresClientMetadata::AfficherSelonStatut()
{
  const bool LContacte = FStatut == scs_Contacte;
  FlblErreurContactServeur->SetVisible(FStatut == scs_Erreur);
  FgaugeContactServeur->SetVisible(FStatut == scs_EnCours);
  FpnlUrlLogin->SetVisible(LContacte);
  for (TControl* c : std::initializer_list<TControl*>{FbtnParametresIdentification, FpnlTelechargerMetadata, FlblTelechargerMetadata,
                                                      FBtnTelechargerMetadata, FBtnAideTelechargerMetadata, FBtnOK})
    c->SetEnabled(LContacte);
  Disposer();
}

void TFrameParametresClientMetadata::Desabonner()
{
  if (!FAbonne)
    return;
  FAbonne->Oublier();
  if (FInvocateur)
    (void)FInvocateur->Desabonner(FAbonneInscrit);
  FAbonne = nullptr;
  FAbonneInscrit = nullptr;
}

bool TFrameParametresClientMetadata::TerminerVerification(const TGUID& AIdAppel)
{
  if (!FAbonne || FAbonne->IdAppel() != AIdAppel)
    return false;
  Desabonner();
  return true;
}

void TFrameParametresClientMetadata::EditUrlServeurExit(TObject*)
{
  const std::string LUrl = FEditUrlServeur->GetText();
  // Only the four letters: a check of the address itself is the server's.
  if (!LUrl.empty() && !CommenceParHttp(LUrl)) {
    AfficherUrlInvalide();
    return;
  }
  Desabonner();
  const TGUID LIdAppel = TGUID::Nouveau();
  FAbonne = CreerAbonne(LIdAppel);
  FAbonneInscrit = FAbonne->CommeNotification();
  if (FInvocateur)
    (void)FInvocateur->Abonner(FAbonneInscrit, false);
  if (LUrl.empty())
    SetStatut(scs_Inconnu);
  else {
    // Running before the call: the server's answer can reach the form while the call waits.
    SetStatut(scs_EnCours);
    try {
      DemanderVerification(LIdAppel, LUrl);
    } catch (...) {
      if (Statut() == scs_EnCours)
        SetStatut(scs_Erreur);
      throw;
    }
  }
}

void TFrameParametresClientMetadata::AfficherAide(TObject* ABouton)
{
  auto* b = dynamic_cast<TComponent*>(ABouton);
  if (!b || b->GetTag() < 0 || b->GetTag() > CA_TelechargerMetadata)
    return;
  const std::string& LFiche = FAide[static_cast<size_t>(b->GetTag())];
  if (!LFiche.empty() && FMonsieurFiche)
    (void)FMonsieurFiche->AfficherFiche(LFiche);
}

std::string TFrameParametresClientMetadata::UrlServiceSaisie() const { return FEditUrlService->GetText(); }

void TFrameParametresClientMetadata::BtnTelechargerMetadataClick(TObject*)
{
  const std::string LXml = Metadata();
  if (LXml.empty()) {
    (void)AfficherAvertissement(FrameParametresClientMetadata_RS_TelechargementImpossible);
    return;
  }
  std::string LFichier;
  if (!TVnDialogueFichiers::ChoisirFichierPourSauvegarde(LFichier, "|*.xml", "xml", "", "", "",
                                                         {ofOverwritePrompt, ofHideReadOnly, ofEnableSizing}, this))
    return;
  // The text as the server wrote it, read without fetching anything it names.
  TDocumentXml LDocument = TXMLUtils::ChargerTexteRecu(LXml);
  if (!LDocument || !LDocument.Racine()) {
    (void)AfficherInformation(FrameParametresClientMetadata_RS_DocumentIllisible, "");
    return;
  }
  try {
    TXMLUtils::SauverDocument(LDocument.Get(), LFichier);
  } catch (const std::exception& E) {
    (void)AfficherInformation(Format(FrameParametresClientMetadata_RS_EnregistrementImpossible_S, {std::string(E.what())}), "");
  }
}

void TFrameParametresClientMetadata::FormCloseQuery(TObject*, bool& ACanClose)
{
  if (GetModalResult() != mrOk || FEditUrlService->GetReadOnly())
    return;
  if (!AccepterUrlServiceALaFermeture(
        FEditUrlService->GetText(), FCertificat, [] { AfficherUrlInvalide(); },
        [] {
          return AfficherMessageSimple(true, FrameParametresClientMetadata_RS_UrlServiceModifiee, "", gmConfirmation, {bmOui, bmNon},
                                       nullptr, true, true, emDefaut, {omHtml}) == mrYes;
        },
        [this] { FEditUrlService->SetText(UrlServiceEnregistree()); }))
    ACanClose = false;
}

TGestionnaireInvocateursMultiplesCS* TFournisseurFrameParametresDelegationMetadata_::GestionnaireServeur() const
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(FServeur);
  IPtr<TInterlocuteurServiceCommunication> LInterlocuteur = LServeur ? LServeur->GetInterlocuteur() : nullptr;
  return LInterlocuteur ? &LInterlocuteur->GetGestionnaireInvocateursCS() : nullptr;
}

IPtr<IInformationApplication> TFournisseurFrameParametresDelegationMetadata_::ApplicationServeur() const
{
  return FServeur ? FServeur->GetApplicationServeurAttendue() : nullptr;
}
