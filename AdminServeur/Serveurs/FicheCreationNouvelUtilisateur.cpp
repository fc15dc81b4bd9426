/*
 * Asks for the name, first name, login and password of a new user, and keeps the password only
 * once it meets the policy. ConstruireFiche creates the controls, so it must run before Preparer,
 * which fills in the captions and the width; DoShow then sets the height from the final layout.
 * While the user types, EditChange enables the OK button, and BtnOKClick makes the deciding check
 * and stores the result in FMotDePasseValide. The password edits are erased on closing and again
 * before destruction.
 */
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"

#include "AdminServeur/Serveurs/DialoguesAuthentification.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 DPI.
constexpr int LargeurPanelMotDePasse = 297;
constexpr int HauteurPanelBouton = 26;
constexpr int LargeurBouton = 75;
constexpr int HauteurEdit = 22;
constexpr int MargeGaucheChamps = 10;
constexpr int MargeDroiteEdits = 15;
constexpr int MargeGaucheMessages = 10;
constexpr int GauchePanelBouton = 5;
constexpr int TailleMinimaleFiche = 100;
// Preparer changes the captions of labels and buttons but not this title, which stays unless a
// caller sets another.
constexpr const char* CaptionConception = "Connexion";
// The identifier the server accepts is at least two characters long.
constexpr size_t LongueurMinIdentifiant = 2;

void EffacerEdit(TCustomEdit* AEdit)
{
  if (!AEdit)
    return;
  // Emptying the text is not enough: the undo buffer could bring the password back, so it is
  // cleared as well.
  AEdit->SetText("");
  AEdit->ClearUndo();
}
}  // namespace

// Stores the policy only. The same options and minimum length later serve the viewer and the final
// check, so what is displayed and what is enforced agree.
TFicheCreationNouvelUtilisateur::TFicheCreationNouvelUtilisateur(TComponent* AOwner, TypeOptionsGenerationMotDePasse AOptions,
                                                                 int32_t ATailleMin)
    : TVnSkinForm(AOwner, 1), FOptionsGenerationMotDePasse(AOptions), FTailleMinMotDePasse(ATailleMin)
{}

TFicheCreationNouvelUtilisateur::~TFicheCreationNouvelUtilisateur() = default;

// Covers a form destroyed without passing through DoClose. After DoClose the edits are already
// empty, and erasing them again changes nothing.
void TFicheCreationNouvelUtilisateur::BeforeDestruction()
{
  // Before the edits go with the form's components.
  EffacerMotsDePasse();
  TVnSkinForm::BeforeDestruction();
}

void TFicheCreationNouvelUtilisateur::ConstruireFiche()
{
  // Scales a 96 DPI measure to the form's current density: at 144 DPI an edit height of 22 becomes
  // 33.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheCreationNouvelUtilisateur");
  SetCaption(CaptionConception);
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetConstraints({D(TailleMinimaleFiche), D(TailleMinimaleFiche), 0, 0});

  const auto Panneau = [&](const char* ANom, TAlign AAlign, bool AAvecMarges) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlignWithMargins(AAvecMarges);
    p->SetAlign(AAlign);
    p->SetParent(this);
    return p;
  };
  // The bottom one first, so that the left one stops above it.
  FPanelBouton = Panneau("PanelBouton", alBottom, true);
  FPanelBouton->SetHeight(D(HauteurPanelBouton));
  FPanelBouton->Margins().SetLeft(D(GauchePanelBouton));
  // Against the form's edges: the form's height at show leaves room below the confirmation
  // edit for its bottom margin and this panel's, the panel's top margin is not counted.
  FPanelMotDePasse = Panneau("PanelMotDePasse", alLeft, false);
  FPanelMotDePasse->SetWidth(D(LargeurPanelMotDePasse));
  // Takes the width left over by FPanelMotDePasse; DoShow places the password viewer in it.
  FPanelMessages = Panneau("PanelMessages", alClient, true);
  FPanelMessages->Margins().SetLeft(D(MargeGaucheMessages));

  const auto Bouton = [&](const char* ANom, TModalResult AResultat) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetWidth(D(LargeurBouton));
    b->SetModalResult(AResultat);
    b->SetAlignWithMargins(true);
    b->Margins().Definir(D(3), 0, 0, 0);
    b->SetAlign(alRight);
    b->SetParent(FPanelBouton);
    return b;
  };
  // The first one aligned at the right is the rightmost.
  FBtnOK = Bouton("BtnOK", mrOk);
  FBtnOK->SetCaption("OK");
  FBtnOK->OnClick = TNotifyEvent(this, &TFicheCreationNouvelUtilisateur::BtnOKClick);
  FBtnCancel = Bouton("BtnCancel", mrCancel);
  FBtnCancel->SetCaption(Fiche_CreationNouvelUtilisateur_RS_Annuler.Texte());
  FBtnCancel->SetCancel(true);

  // Stacked from the top in the order made: each one starts below the previous one.
  int LRang = 0;
  const auto Empiler = [&](TControl* c, int AMargeDroite) {
    // Gives each control a provisional top well below the previous ones, because top alignment
    // stacks controls by their position. At 96 DPI the third one starts at 300 before the
    // alignment moves it up into place.
    c->SetTop(++LRang * D(100));
    c->SetAlignWithMargins(true);
    c->Margins().SetLeft(D(MargeGaucheChamps));
    // A negative margin means that the default right margin is kept, as for the labels.
    if (AMargeDroite >= 0)
      c->Margins().SetRight(D(AMargeDroite));
    c->SetAlign(alTop);
    c->SetParent(FPanelMotDePasse);
  };
  const auto Libelle = [&](const char* ANom) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    Empiler(l, -1);
    return l;
  };
  // The pointer argument only selects the class of edit to create; it is null and must not be
  // read.
  const auto Saisie = [&]<class E>(const char* ANom, E*) {
    auto* e = Creer<E>(this);
    e->SetName(ANom);
    e->SetHeight(D(HauteurEdit));
    Empiler(e, MargeDroiteEdits);
    // All the edits share this handler, since the state of the OK button depends on every one of
    // them.
    e->OnChange = TNotifyEvent(this, &TFicheCreationNouvelUtilisateur::EditChange);
    return e;
  };
  // Made first, so that it sits above the name. It stays hidden until Preparer receives an
  // explanation.
  FLabelExplication = Libelle("LabelExplication");
  FLabelExplication->SetWordWrap(true);
  FLabelExplication->SetVisible(false);
  FLabelNom = Libelle("LabelNom");
  FEditNom = Saisie("EditNom", static_cast<TVnEdit*>(nullptr));
  FLabelPrenom = Libelle("LabelPrenom");
  FEditPrenom = Saisie("EditPrenom", static_cast<TVnEdit*>(nullptr));
  FLabelLogin = Libelle("LabelLogin");
  FEditLogin = Saisie("EditLogin", static_cast<TVnEdit*>(nullptr));
  FLblMotDePasse = Libelle("LblMotDePasse");
  FEditMotDePasse = Saisie("EditMotDePasse", static_cast<TVnEditPassword*>(nullptr));
  FLblConfirmationMDP = Libelle("LblConfirmationMDP");
  FEditMotDePasseConf = Saisie("EditMotDePasseConf", static_cast<TVnEditPassword*>(nullptr));
}

void TFicheCreationNouvelUtilisateur::Preparer(const std::string& AExplication, const IPtr<IInformationApplication>& ALienPolitique)
{
  FLabelNom->SetCaption(Fiche_CreationNouvelUtilisateur_RS_Nom.Texte());
  FLabelPrenom->SetCaption(Fiche_CreationNouvelUtilisateur_RS_Prenom.Texte());
  FLabelLogin->SetCaption(Fiche_CreationNouvelUtilisateur_RS_Login.Texte());
  // The caption states the minimum length, the same value that BtnOKClick enforces.
  FLblMotDePasse->SetCaption(Format(Fiche_CreationNouvelUtilisateur_RS_SaisieDuMotDePasse, {FTailleMinMotDePasse}));
  FLblConfirmationMDP->SetCaption(Fiche_CreationNouvelUtilisateur_RS_ConfirmationDuMotDePasse.Texte());

  // The link is created once, even if Preparer runs again, and only when an instantiator is
  // registered. FLabelLienPolitique may therefore stay null, which DoShow checks before placing
  // it.
  if (!FLabelLienPolitique)
    if (IPtr<IInstanciateurLabelLienPolitiqueMdP> LInstanciateur = TServiceInscrit<IInstanciateurLabelLienPolitiqueMdP>::Courant()) {
      FLabelLienPolitique = LInstanciateur->CreerLabelLienPolitiqueMdP(this, ALienPolitique);
      if (FLabelLienPolitique)
        FLabelLienPolitique->SetParent(this);
    }

  FBtnOK->SetCaption(Fiche_CreationNouvelUtilisateur_RS_Valider.Texte());
  FBtnCancel->SetCaption(Fiche_CreationNouvelUtilisateur_RS_Annuler.Texte());
  // Provisional: DoShow moves the focus to FEditNom.
  SetActiveControl(FEditMotDePasse);
  FBtnOK->SetEnabled(false);

  // Only the width is settled here; DoShow computes the height. At 96 DPI, a confirmation label
  // 284 pixels wide gives 284 + 297 + 10 = 591.
  SetClientSize(FLblConfirmationMDP->GetWidth() + FPanelMotDePasse->GetWidth() + ::AdapterAuDPI(10, GetCurrentPPI()), ClientHeight());
  FPanelBouton->Margins().SetLeft(::AdapterAuDPI(GauchePanelBouton, GetCurrentPPI()));

  if (!AExplication.empty()) {
    FLabelExplication->SetCaption(AExplication);
    FLabelExplication->SetVisible(true);
  }
}

void TFicheCreationNouvelUtilisateur::DoShow()
{
  TVnEditPassword* c = FEditMotDePasseConf;
  // The height is measured from the last edit, whose top depends on whether the explanation is
  // visible, so Preparer must have run. With a top of 250, a height of 22 and all margins at 3, it
  // is 250 + 22 + 3 + 3 + 26 + 3 + 3 = 310.
  SetClientSize(ClientWidth(),
                c->GetTop() + c->GetHeight() + c->Margins().GetBottom() + FPanelMotDePasse->Margins().GetBottom() +
                  FPanelBouton->GetHeight() + FPanelBouton->Margins().GetTop() + FPanelBouton->Margins().GetBottom());
  if (FLabelLienPolitique) {
    // Below the confirmation, with the gap that separates that edit from its label.
    const TPoint LOrigine = c->OrigineDansFiche();
    // With the edit at 250 and its label at 230 with a height of 15, the gap is 5.
    const int LEcart = c->GetTop() - (FLblConfirmationMDP->GetTop() + FLblConfirmationMDP->GetHeight());
    FLabelLienPolitique->SetLeft(LOrigine.X);
    FLabelLienPolitique->SetTop(LOrigine.Y + c->GetHeight() + LEcart);
  }
  // Created at the first show and reused by later ones; BtnOKClick hands this same viewer to the
  // policy check.
  if (!FViewer) {
    FViewer = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(FPanelMessages, FTailleMinMotDePasse,
                                                                           FOptionsGenerationMotDePasse, false, false);
    FViewer->SetAlign(alTop);
  }
  SetActiveControl(FEditNom);
  TVnSkinForm::DoShow();
}

void TFicheCreationNouvelUtilisateur::DoClose(TCloseAction& AAction)
{
  // Erases whatever the outcome. An accepted password remains in FMotDePasseValide, and the name,
  // first name and login edits keep their text.
  EffacerMotsDePasse();
  TVnSkinForm::DoClose(AAction);
}

void TFicheCreationNouvelUtilisateur::EffacerMotsDePasse()
{
  EffacerEdit(FEditMotDePasse);
  EffacerEdit(FEditMotDePasseConf);
}

void TFicheCreationNouvelUtilisateur::EditChange(TObject*)
{
  if (!FBtnOK)
    return;
  // Blanks at the ends do not count here: a login of one letter and a space has length 1 and keeps
  // OK disabled. This is only a first filter, as BtnOKClick compares the password texts untrimmed.
  const std::string_view LMotDePasse = Trim(FEditMotDePasse->GetText());
  FBtnOK->SetEnabled(!Trim(FEditNom->GetText()).empty() && !Trim(FEditPrenom->GetText()).empty() && !LMotDePasse.empty() &&
                     Trim(FEditLogin->GetText()).size() >= LongueurMinIdentifiant && LMotDePasse == Trim(FEditMotDePasseConf->GetText()));
}

void TFicheCreationNouvelUtilisateur::BtnOKClick(TObject*)
{
  // The button gave Ok before this handler runs: only a password that may be kept leaves it.
  SetModalResult(mrNone);
  // From here on, each early return leaves the result at mrNone, which keeps the form open for
  // another try.
  const std::string& LMotDePasse = FEditMotDePasse->GetText();
  if (LMotDePasse != FEditMotDePasseConf->GetText())
    return;
  // The policy is checked on the very text the login will digest.
  if (!TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(FTailleMinMotDePasse, FOptionsGenerationMotDePasse, LMotDePasse, {}, true,
                                                               false, FViewer))
    return;
  // Built from the untrimmed text, the same one that passed the policy check.
  FMotDePasseValide = MotDePasseOffusqueTelQueSaisi(LMotDePasse);
  // Set last, so that the form closes with mrOk only once the password has been stored.
  SetModalResult(mrOk);
}
