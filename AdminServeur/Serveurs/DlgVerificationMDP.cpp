#include "AdminServeur/Serveurs/DlgVerificationMDP.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Fondation/Chaine.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 216;
constexpr int HauteurPanelBouton = 28;
constexpr int LargeurBouton = 75;
constexpr int HauteurEdit = 22;
constexpr int MargeHautLabelMotDePasse = 6;
constexpr int LongueurMaxIdentifiant = 128;
constexpr const char* CaptionConception = "Connexion";
}  // namespace

TDlgVerificationMDP::TDlgVerificationMDP(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

TDlgVerificationMDP::~TDlgVerificationMDP() = default;

void TDlgVerificationMDP::BeforeDestruction()
{
  // Before the edit goes with the form's components.
  EffacerMotDePasse();
  TVnSkinForm::BeforeDestruction();
}

void TDlgVerificationMDP::EffacerMotDePasse()
{
  if (!FEditMotDePasse)
    return;
  FEditMotDePasse->SetText("");
  FEditMotDePasse->ClearUndo();
}

void TDlgVerificationMDP::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("DlgVerificationMDP");
  SetCaption(CaptionConception);
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetBorderStyle(bsDialog);
  SetClientSize(D(LargeurClient), D(160));

  // Stacked from the top in the order made: each one starts below the previous one.
  int LRang = 0;
  const auto Empiler = [&](TControl* c) {
    c->SetTop(++LRang * D(100));
    c->SetAlignWithMargins(true);
    c->SetAlign(alTop);
    c->SetParent(this);
  };
  const auto Libelle = [&](const char* ANom) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    Empiler(l);
    return l;
  };
  FLabelExplication = Libelle("LabelExplication");
  FLabelExplication->SetWordWrap(true);
  FLabelExplication->SetVisible(false);
  FLUserName = Libelle("LUserName");
  FPUserName = Creer<TVnEdit>(this);
  FPUserName->SetName("PUserName");
  FPUserName->SetHeight(D(HauteurEdit));
  Empiler(FPUserName);
  FPUserName->OnKeyDown = TKeyEvent(this, &TDlgVerificationMDP::PUserNameKeyDown);
  FLabel1 = Libelle("Label1");
  FLabel1->Margins().SetTop(D(MargeHautLabelMotDePasse));
  FEditMotDePasse = Creer<TVnEditPassword>(this);
  FEditMotDePasse->SetName("EditMotDePasse");
  FEditMotDePasse->SetHeight(D(HauteurEdit));
  Empiler(FEditMotDePasse);

  FPanelBouton = Creer<TVnSkinPanel>(this);
  FPanelBouton->SetName("PanelBouton");
  FPanelBouton->SetCaption("");
  FPanelBouton->SetBevelOuter(bvNone);
  FPanelBouton->SetHeight(D(HauteurPanelBouton));
  Empiler(FPanelBouton);
  const auto Bouton = [&](const char* ANom, TNotifyEvent AClic) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetWidth(D(LargeurBouton));
    b->SetAlignWithMargins(true);
    b->Margins().Definir(D(3), 0, 0, 0);
    b->SetAlign(alRight);
    b->SetParent(FPanelBouton);
    b->OnClick = AClic;
    b->OnMouseDown = TMouseEvent(this, &TDlgVerificationMDP::SurMouseDown);
    return b;
  };
  // The first one aligned at the right is the rightmost.
  FBtnOK = Bouton("BtnOK", TNotifyEvent(this, &TDlgVerificationMDP::BtnOKClick));
  FBtnOK->SetCaption("OK");
  FBtnOK->SetDefault(true);
  FBtnCancel = Bouton("BtnCancel", TNotifyEvent(this, &TDlgVerificationMDP::BtnCancelClick));
  FBtnCancel->SetCaption(UtilitairesFicheVerificationMDP_RS_Annuler.Texte());
  FBtnCancel->SetCancel(true);
  FBtnCancel->SetModalResult(mrCancel);

  // What the form does at its creation.
  FPUserName->SetMaxLength(LongueurMaxIdentifiant);
  SetCaption(UtilitairesFicheVerificationMDP_RS_Connexion.Texte());
  AjusterHauteur();
}

void TDlgVerificationMDP::AjusterHauteur()
{
  SetClientSize(ClientWidth(), FPanelBouton->GetTop() + FPanelBouton->GetHeight() + FPanelBouton->Margins().GetBottom());
}

void TDlgVerificationMDP::PreparerAffichage(bool AAvecIdentifiant, const std::string& AExplication)
{
  FLabelExplication->SetCaption(AExplication);
  FLabelExplication->SetVisible(!AExplication.empty());
  FLUserName->SetVisible(AAvecIdentifiant);
  FPUserName->SetVisible(AAvecIdentifiant);
  AjusterHauteur();
}

void TDlgVerificationMDP::ChangerSaisie(bool AAutorisee)
{
  for (TControl* c : std::initializer_list<TControl*>{FBtnOK, FBtnCancel, FEditMotDePasse, this})
    c->SetEnabled(AAutorisee);
}

std::string TDlgVerificationMDP::GetLoginSaisi() const { return FPUserName->GetText(); }

void TDlgVerificationMDP::DoShow()
{
  FLabel1->SetCaption(UtilitairesFicheVerificationMDP_RS_MotDePasse.Texte() + " :");
  FBtnOK->SetCaption(UtilitairesFicheVerificationMDP_RS_Valider.Texte());
  FBtnCancel->SetCaption(UtilitairesFicheVerificationMDP_RS_Annuler.Texte());
  FLUserName->SetCaption(UtilitairesFicheVerificationMDP_RS_IdentifiantDeConnexion.Texte() + " :");
  if (FGestionnaire) {
    std::string LTitre;
    TypeLoginOffusque LIdentifiant;
    bool LModifiable = true;
    FGestionnaire->DonnerPresentation(LTitre, LIdentifiant, LModifiable);
    if (!LTitre.empty())
      SetCaption(LTitre);
    FPUserName->SetText(LIdentifiant.ValeurOffusquee.empty() ? std::string() : LIdentifiant.ValeurEnClair());
    EffacerMotDePasse();
    FPUserName->SetEnabled(LModifiable);
    SetActiveControl(FPUserName->GetText().empty() ? static_cast<TWinControl*>(FPUserName) : FEditMotDePasse);
  }
  AjusterHauteur();
  AutoriserSaisie();
  if (FEditInitial) {
    if (FEditInitial->CanFocus())
      FocusControl(FEditInitial);
    else
      SetActiveControl(FEditInitial);
    FEditInitial = nullptr;
  }
  TVnSkinForm::DoShow();
}

void TDlgVerificationMDP::DoClose(TCloseAction& AAction)
{
  if (GetModalResult() != mrOk)
    SignalerAnnulation(this);
  EffacerMotDePasse();
  TVnSkinForm::DoClose(AAction);
}

void TDlgVerificationMDP::PUserNameKeyDown(TObject*, WPARAM& AKey, TShiftState)
{
  if (AKey != VK_RETURN)
    return;
  // Enter after the identifier goes on to the password; it does not validate a form that
  // still lacks it.
  AKey = 0;
  if (FEditMotDePasse->CanFocus())
    FocusControl(FEditMotDePasse);
}

void TDlgVerificationMDP::BtnOKClick(TObject*)
{
  if (FPUserName->GetEnabled() && Trim(FPUserName->GetText()).empty()) {
    (void)AfficherAvertissement(UtilitairesFicheVerificationMDP_RS_IdentifiantObligatoire.Texte());
    if (FPUserName->CanFocus())
      FocusControl(FPUserName);
    return;
  }
  if (Trim(FEditMotDePasse->GetText()).empty()) {
    (void)AfficherAvertissement(UtilitairesFicheVerificationMDP_RS_MotDePasseObligatoire.Texte());
    if (FEditMotDePasse->CanFocus())
      FocusControl(FEditMotDePasse);
    return;
  }
  FMotDePasseSaisi = MotDePasseOffusqueTelQueSaisi(FEditMotDePasse->GetText());
  SetModalResult(mrOk);
  InterdireSaisie();
  if (FGestionnaire)
    FGestionnaire->SurValidation(TypeLoginOffusque::Create(FPUserName->GetText()), FMotDePasseSaisi);
}

void TDlgVerificationMDP::BtnCancelClick(TObject* ASender) { SignalerAnnulation(ASender); }

void TDlgVerificationMDP::SignalerAnnulation(TObject* ASender)
{
  if (!FGestionnaire || FAnnulationSignalee)
    return;
  FAnnulationSignalee = true;
  FGestionnaire->SurAnnulation(ASender);
}

void TDlgVerificationMDP::SurMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
  // A field being edited leaves edit mode before the click acts.
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(false);
}
