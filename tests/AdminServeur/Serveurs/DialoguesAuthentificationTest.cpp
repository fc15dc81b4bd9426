// The first super-administrator and login dialogs on the headless window back end, driven as a
// user drives them: keys typed into the focused edit, clicks on the buttons, Enter and Escape.
#include "AdminServeur/Serveurs/DialoguesAuthentification.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisiesEssais.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/AdminServeur/Serveurs/LienPolitiqueEssai.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The four classes together ask for a letter, a digit, a special character and mixed case, so a
// password has to satisfy all of them as well as the minimum length.
const TypeOptionsGenerationMotDePasse CToutesClasses = {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                                                        OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule};
// Exactly eight characters, the minimum most creation tests ask for, with a capital, small
// letters, a digit and a special character. Shortening it or dropping one of its kinds makes the
// tests that expect an accepted password fail.
constexpr const char* CMotDePasseValable = "Secret1!";

std::string EnClair(const TypeValeurOffusquee& A) { return A.ValeurOffusquee.empty() ? std::string() : A.ValeurEnClair(); }

// Gives the dialogs a known screen and a visible main form to centre on. The message recorder and
// the link maker are members, so they are in place before SetUp runs and stay until after
// TearDown, which covers dialogs opened at any point of a test.
class DialoguesAuthentification : public FicheEssai
{
protected:
  void SetUp() override
  {
    // Kept before the simulated screen replaces them, so that TearDown can put them back for the
    // tests that follow.
    FMoniteurs = Moniteurs();
    const TRect LEcran = Rect(0, 0, 1280, 1024);
    // Set before the base SetUp, so that what it creates already sees one 1280 x 1024 screen at 96
    // dots per inch.
    DefinirMoniteursHeadless({{LEcran, LEcran, 96, true}});
    FicheEssai::SetUp();
    // At 900 x 700 from the origin, the centre of the main form is (450, 350), the point on which
    // the centring checks of the modal dialogs rely.
    FFiche->SetBounds(0, 0, 900, 700);
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    // Application stops referring to FFiche before the base class tears its fixture down.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }

  // Call it before the call that opens the modal dialog, which does not return until the dialog
  // closes. The action runs while the dialog of type F is up and has to end by closing it,
  // otherwise the modal call would keep waiting.
  template <class F>
  static void PendantDialogue(std::function<void(F*)> AAction)
  {
    PendantDialogueModal<F>(std::move(AAction));
  }
  // The focus to AEdit, then each character as the keyboard gives it.
  static void Taper(TWinControl* AEdit, const std::string& ATexte)
  {
    // The typed text goes to the focused control, so the focus has to be obtained first. A failed
    // assertion here leaves this helper alone: the calling test records the failure and goes on.
    ASSERT_TRUE(AEdit->ParentForm()->FocusControl(AEdit));
    InjecterTexte(ATexte);
    Application->ProcessMessages();
  }
  // Sends a full press and release to whatever holds the focus, so the caller chooses the target
  // beforehand. The messages are then processed, so effects such as a focus change can be checked
  // on return.
  static void Touche(WPARAM AKey)
  {
    InjecterTouche(WM_KEYDOWN, AKey);
    InjecterTouche(WM_KEYUP, AKey);
    Application->ProcessMessages();
  }

  // Records the message boxes instead of showing them, so a test can check that none appeared, or
  // read the kind and text of the one that did.
  TMessagesConsoleInstalles FMessages;
  // Registers the test maker of the policy link and counts its creations in FCreations.
  TLienPolitiqueInstalle FLien;
  std::vector<TMoniteur> FMoniteurs;
};

// The first super-administrator dialog shown without a modal loop, as a test looks at it.
class FicheCreationPremierSuperAdministrateur : public DialoguesAuthentification
{
protected:
  // Follows the order the form needs: create, prepare with the explanation and application, then
  // show. The messages are processed before returning because the layout and focus settled at show
  // are part of what is checked. FFiche is the owner, and the callers wrap the result in
  // TObjetPossede so that each form goes at the end of its scope.
  TFicheCreationNouvelUtilisateur* Fiche(const std::string& AExplication = "", int32_t ATailleMin = 8,
                                         TypeOptionsGenerationMotDePasse AOptions = CToutesClasses)
  {
    auto* f = Creer<TFicheCreationNouvelUtilisateur>(FFiche, AOptions, ATailleMin);
    f->Preparer(AExplication, ApplicationAdministrationEssai());
    f->Show();
    Application->ProcessMessages();
    return f;
  }
  // Reads the rules as the viewer currently holds them, so the result depends on whether a
  // validation has already been tried.
  static std::string Html(TFicheCreationNouvelUtilisateur* f) { return f->Viewer()->Document().HTMLString(); }
};
}  // namespace

// Runs with and without an explanation, since that label changes what is stacked above the name.
// The minimum of 12 differs from the default 8, which shows that the caption and the listed rules
// follow the parameter.
TEST_F(FicheCreationPremierSuperAdministrateur, TextesEtDisposition)
{
  for (const std::string LExplication : {"", "La mise en service de la base nécessite un superadministrateur."}) {
    SCOPED_TRACE(LExplication);
    TObjetPossede<TFicheCreationNouvelUtilisateur> f(Fiche(LExplication, 12));
    EXPECT_EQ("Nom :", f->LabelNom()->GetCaption());
    EXPECT_EQ("Prénom :", f->LabelPrenom()->GetCaption());
    EXPECT_EQ("Identifiant de connexion", f->LabelLogin()->GetCaption());
    EXPECT_EQ("Saisie du mot de passe (au moins 12 caractères ) :", f->LblMotDePasse()->GetCaption());
    EXPECT_EQ("Confirmation du mot de passe :", f->LblConfirmationMDP()->GetCaption());
    EXPECT_EQ("Valider", f->BtnOK()->GetCaption());
    EXPECT_EQ("Annuler", f->BtnCancel()->GetCaption());
    EXPECT_EQ(mrOk, f->BtnOK()->GetModalResult());
    EXPECT_EQ(mrCancel, f->BtnCancel()->GetModalResult());
    EXPECT_TRUE(f->BtnCancel()->GetCancel());
    // All the fields are still empty, so the form opens with OK disabled.
    EXPECT_FALSE(f->BtnOK()->GetEnabled());
    EXPECT_EQ(!LExplication.empty(), f->LabelExplication()->GetVisible());
    EXPECT_TRUE(f->GetKeyPreview());
    EXPECT_EQ(100, f->GetConstraints().MinWidth);
    EXPECT_EQ(100, f->GetConstraints().MinHeight);

    // The panels: the fields at the left, the rules beside them, the buttons under both.
    EXPECT_EQ(alLeft, f->PanelMotDePasse()->GetAlign());
    EXPECT_EQ(297, f->PanelMotDePasse()->GetWidth());
    EXPECT_EQ(alClient, f->PanelMessages()->GetAlign());
    EXPECT_EQ(10, f->PanelMessages()->Margins().GetLeft());
    EXPECT_EQ(alBottom, f->PanelBouton()->GetAlign());
    EXPECT_EQ(26, f->PanelBouton()->GetHeight());
    EXPECT_EQ(5, f->PanelBouton()->Margins().GetLeft());
    EXPECT_GT(f->BtnOK()->GetLeft(), f->BtnCancel()->GetLeft());
    // OK ends exactly at the right edge of its panel, with Cancel somewhere to its left.
    EXPECT_EQ(f->PanelBouton()->ClientWidth(), f->BtnOK()->GetLeft() + f->BtnOK()->GetWidth());
    // The width is made of the 297 wide field panel, the left margin of 10 of the rules panel, and
    // a rules area as wide as the confirmation label. With a label 160 wide, the client width
    // would be 467.
    EXPECT_EQ(f->LblConfirmationMDP()->GetWidth() + 297 + 10, f->ClientWidth());

    // The fields stacked in their order, labels and edits with their margins.
    const std::vector<TControl*> LPile = {f->LabelNom(),           f->EditNom(),           f->LabelPrenom(),   f->EditPrenom(),
                                          f->LabelLogin(),         f->EditLogin(),         f->LblMotDePasse(), f->EditMotDePasse(),
                                          f->LblConfirmationMDP(), f->EditMotDePasseConf()};
    // Checked apart from the stack because the label is hidden when there is no explanation, and
    // its position then means nothing.
    if (f->LabelExplication()->GetVisible()) {
      EXPECT_LT(f->LabelExplication()->GetTop(), f->LabelNom()->GetTop());
    }
    for (size_t i = 0; i < LPile.size(); ++i) {
      SCOPED_TRACE(LPile[i]->GetName());
      EXPECT_EQ(f->PanelMotDePasse(), LPile[i]->GetParent());
      EXPECT_EQ(10, LPile[i]->GetLeft());
      // Labels and edits alternate, so the odd indices are the edits. They start at 10 and are 272
      // wide, ending at 282, which leaves 15 free at the right of the 297 panel. The labels are
      // not held to a width.
      if (i % 2) {
        EXPECT_EQ(297 - 10 - 15, LPile[i]->GetWidth());
      }
      if (i > 0) {
        EXPECT_GT(LPile[i]->GetTop(), LPile[i - 1]->GetTop());
      }
    }

    // At show: the height down to the buttons, the policy link under the confirmation, the
    // rules listed without marks, the focus on the name.
    TVnEditPassword* c = f->EditMotDePasseConf();
    // Below the confirmation edit come the 26 of the button panel and four spacings of 3, so 38 in
    // all: an edit ending at 300 gives a client height of 338.
    EXPECT_EQ(c->GetTop() + c->GetHeight() + 3 + 3 + 26 + 3 + 3, f->ClientHeight());
    // The confirmation edit shows whole above the buttons.
    EXPECT_LE(c->GetTop() + c->GetHeight(), f->PanelMotDePasse()->ClientHeight());
    EXPECT_LE(f->PanelMotDePasse()->GetTop() + f->PanelMotDePasse()->GetHeight(), f->PanelBouton()->GetTop());
    ASSERT_NE(nullptr, f->LabelLienPolitique());
    // The link belongs to the form and not to the field panel, so its own coordinates have another
    // origin than those of the edit. The positions are therefore compared through
    // OrigineDansFiche.
    EXPECT_EQ(f.get(), f->LabelLienPolitique()->GetOwner());
    EXPECT_EQ(f.get(), f->LabelLienPolitique()->GetParent());
    EXPECT_EQ(c->OrigineDansFiche().X, f->LabelLienPolitique()->OrigineDansFiche().X);
    // The gap under the edit repeats the gap between the confirmation label and the edit. With a
    // label at 200 that is 13 high and an edit at 216 that is 21 high, the gap is 3 and the link
    // starts 24 below the top of the edit.
    EXPECT_EQ(c->OrigineDansFiche().Y + c->GetHeight() +
                (c->GetTop() - f->LblConfirmationMDP()->GetTop() - f->LblConfirmationMDP()->GetHeight()),
              f->LabelLienPolitique()->OrigineDansFiche().Y);
    ASSERT_NE(nullptr, f->Viewer());
    EXPECT_EQ(f->PanelMessages(), f->Viewer()->GetParent());
    EXPECT_EQ(alTop, f->Viewer()->GetAlign());
    // The expected text is built by the same function as the rules, so the check bears on the
    // minimum, the order of the five rules and their unmarked state, not on the markup itself.
    EXPECT_EQ(TViewerContraintesMDP::HTMLContraintes(12,
                                                     {{TLigneAAfficher::Taille, false},
                                                      {TLigneAAfficher::Chiffre, false},
                                                      {TLigneAAfficher::Lettre, false},
                                                      {TLigneAAfficher::Special, false},
                                                      {TLigneAAfficher::MajMin, false}},
                                                     false),
              Html(f.get()));
    EXPECT_EQ(f->EditNom(), f->GetActiveControl());
  }
}

// The inner scope ends the first form before the registration is replaced by an empty one, so the
// two forms meet different makers.
TEST_F(FicheCreationPremierSuperAdministrateur, LienPolitiqueParLInstanciateurInscrit)
{
  {
    TObjetPossede<TFicheCreationNouvelUtilisateur> f(Fiche());
    EXPECT_EQ(1, FLien->FCreations);
    // The link points into the documentation of the application given.
    EXPECT_NE(nullptr, FLien->FInformation.get());
  }
  // Without a maker the form shows no link and works as before.
  TInscriptionService<IInstanciateurLabelLienPolitiqueMdP> LAucun(nullptr);
  // Created while the empty registration is in force. Being declared after it, the form is also
  // destroyed before it.
  TObjetPossede<TFicheCreationNouvelUtilisateur> f(Fiche());
  EXPECT_EQ(nullptr, f->LabelLienPolitique());
  // Still 1: the second form did not reach the maker of the fixture.
  EXPECT_EQ(1, FLien->FCreations);
  Taper(f->EditNom(), "Dupont");
  Taper(f->EditPrenom(), "Jean");
  Taper(f->EditLogin(), "jd");
  Taper(f->EditMotDePasse(), "x");
  Taper(f->EditMotDePasseConf(), "x");
  // A one-character password is enough to enable OK, since the policy is checked at the click and
  // not while typing.
  EXPECT_TRUE(f->BtnOK()->GetEnabled());
}

// OK depends on the trimmed texts: a name and a first name that are not blank, an identifier of at
// least two characters, and two equal passwords that are not blank.
TEST_F(FicheCreationPremierSuperAdministrateur, ActivationDuBoutonOK)
{
  struct TCas
  {
    const char* Nom;
    const char* Prenom;
    const char* Login;
    const char* MotDePasse;
    const char* Confirmation;
    bool Active;
  };
  // Apart from the first and last rows, each row breaks one condition. For instance \" a \" trims
  // to a single character, one short of the two needed, and three spaces count as no password even
  // though both edits agree.
  const TCas LCas[] = {
    {"Dupont", "Jean", "ab", "x", "x", true},
    {"Dupont", "Jean", "a", "x", "x", false},
    {"Dupont", "Jean", " a ", "x", "x", false},
    {"Dupont", "Jean", "ab", "x", "y", false},
    {"Dupont", "Jean", "ab", "", "", false},
    {"Dupont", "Jean", "ab", "   ", "   ", false},
    {"", "Jean", "ab", "x", "x", false},
    {"Dupont", "  ", "ab", "x", "x", false},
    // Compared trimmed: OK enables, the click then tells them apart.
    {"Dupont", "Jean", "ab", "x ", "x", true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Login) + "|" + C.MotDePasse + "|" + C.Confirmation);
    // A new form for each case, so that no text or button state carries over from the previous
    // row.
    TObjetPossede<TFicheCreationNouvelUtilisateur> f(Fiche());
    Taper(f->EditNom(), C.Nom);
    Taper(f->EditPrenom(), C.Prenom);
    Taper(f->EditLogin(), C.Login);
    Taper(f->EditMotDePasse(), C.MotDePasse);
    Taper(f->EditMotDePasseConf(), C.Confirmation);
    EXPECT_EQ(C.Active, f->BtnOK()->GetEnabled());
  }
}

// Three clicks on OK in one modal run: the first two must be refused with the dialog still open,
// and the third closes it. The names come back trimmed while the password keeps its last space.
TEST_F(DialoguesAuthentification, CreationRendLeMotDePasseTelQueSaisi)
{
  std::string LNom = "  Dupont ", LPrenom = " Jean";
  TypeLoginOffusque LLogin = TypeLoginOffusque::Create("jdupont");
  TypeMotDePasseOffusque LMotDePasse;
  // Both flags start at true, the failing value, so the test cannot pass if the action stops
  // before setting them.
  bool LFermeApresEspace = true;
  bool LFermeApresPolitique = true;
  std::string LHtmlRefuse;
  PendantDialogue<TFicheCreationNouvelUtilisateur>([&](TFicheCreationNouvelUtilisateur* f) {
    EXPECT_EQ("Création d'un superadministrateur", f->GetCaption());
    // The values given come back typed.
    EXPECT_EQ("  Dupont ", f->EditNom()->GetText());
    EXPECT_EQ("jdupont", f->EditLogin()->GetText());
    EXPECT_EQ(f->EditNom(), f->GetActiveControl());
    // Centred on the main form at the height it took at show.
    EXPECT_NEAR(450, f->GetLeft() + f->GetWidth() / 2, 1);
    EXPECT_NEAR(350, f->GetTop() + f->GetHeight() / 2, 1);
    // The edits hold the password with and without a last space. Trimmed they are equal, so OK
    // enables; as typed they differ, so the click must not close the dialog.
    Taper(f->EditMotDePasse(), std::string(CMotDePasseValable) + " ");
    Taper(f->EditMotDePasseConf(), CMotDePasseValable);
    ASSERT_TRUE(f->BtnOK()->GetEnabled());
    Cliquer(f->BtnOK());
    LFermeApresEspace = !f->GetVisible() || f->GetModalResult() != mrNone;
    // Met only by the trimmed text: the policy is checked on the password as typed.
    f->EditMotDePasse()->SetText("abc     ");
    f->EditMotDePasseConf()->SetText("abc     ");
    Cliquer(f->BtnOK());
    LFermeApresPolitique = !f->GetVisible() || f->GetModalResult() != mrNone;
    // Copied while the refusal is displayed, because the dialog is corrected and closed before the
    // checks after the modal call are made.
    LHtmlRefuse = f->Viewer()->Document().HTMLString();
    f->EditMotDePasse()->SetText(std::string(CMotDePasseValable) + " ");
    f->EditMotDePasseConf()->SetText(std::string(CMotDePasseValable) + " ");
    Cliquer(f->BtnOK());
  });
  ASSERT_TRUE(ExecuterCreationNouvelUtilisateur("Création d'un superadministrateur", "Explication", CToutesClasses, 8,
                                                ApplicationAdministrationEssai(), LNom, LPrenom, LLogin, LMotDePasse));
  EXPECT_FALSE(LFermeApresEspace);
  EXPECT_FALSE(LFermeApresPolitique);
  // Both refusals happen inside the dialog, without a message box.
  EXPECT_TRUE(FMessages.Boites().empty());
  // "abc     " is long enough only with its spaces, which count; it lacks a digit and a capital.
  EXPECT_NE(std::string::npos, LHtmlRefuse.find("CocheCroixRouge"));
  EXPECT_NE(std::string::npos, LHtmlRefuse.find("CocheVerte"));
  EXPECT_EQ("Dupont", LNom);
  EXPECT_EQ("Jean", LPrenom);
  EXPECT_EQ("jdupont", EnClair(LLogin));
  EXPECT_EQ(std::string(CMotDePasseValable) + " ", EnClair(LMotDePasse));
}

// The values are passed by reference, so the test checks that a name typed before cancelling does
// not reach the caller, whether Escape or the button closes the dialog.
TEST_F(DialoguesAuthentification, CreationAnnuleeLaisseLesValeurs)
{
  for (const bool LParEchap : {true, false}) {
    SCOPED_TRACE(LParEchap);
    std::string LNom = "Dupont", LPrenom = "Jean";
    TypeLoginOffusque LLogin = TypeLoginOffusque::Create("jdupont");
    // The surrounding spaces show that the password is carried as typed, both into the edits and
    // back.
    TypeMotDePasseOffusque LMotDePasse = MotDePasseOffusqueTelQueSaisi(" ancien ");
    PendantDialogue<TFicheCreationNouvelUtilisateur>([&](TFicheCreationNouvelUtilisateur* f) {
      // The password given is proposed in both edits.
      EXPECT_EQ(" ancien ", f->EditMotDePasse()->GetText());
      EXPECT_EQ(" ancien ", f->EditMotDePasseConf()->GetText());
      // Nothing has been typed yet: the four values given already meet the conditions, and both
      // password edits hold the same text.
      EXPECT_TRUE(f->BtnOK()->GetEnabled());
      // An empty title gives this default caption.
      EXPECT_EQ("Création du premier superadministrateur", f->GetCaption());
      Taper(f->EditNom(), "Martin");
      if (LParEchap)
        Touche(VK_ESCAPE);
      else
        Cliquer(f->BtnCancel());
    });
    EXPECT_FALSE(
      ExecuterCreationNouvelUtilisateur("", "", CToutesClasses, 4, ApplicationAdministrationEssai(), LNom, LPrenom, LLogin, LMotDePasse));
    EXPECT_EQ("Dupont", LNom);
    EXPECT_EQ("Jean", LPrenom);
    EXPECT_EQ("jdupont", EnClair(LLogin));
    EXPECT_EQ(" ancien ", EnClair(LMotDePasse));
  }
}

// Shows the forms directly instead of through the Executer functions, so that they outlive their
// closing and their edits can be inspected afterwards.
TEST_F(DialoguesAuthentification, MotsDePasseEffacesALaFermeture)
{
  {
    TObjetPossede<TFicheCreationNouvelUtilisateur> f(Creer<TFicheCreationNouvelUtilisateur>(nullptr, CToutesClasses, 8));
    f->Preparer("", ApplicationAdministrationEssai());
    for (TVnEdit* e : {f->EditNom(), f->EditPrenom(), f->EditLogin()})
      e->SetText("Dupont");
    PendantDialogue<TFicheCreationNouvelUtilisateur>([&](TFicheCreationNouvelUtilisateur* d) {
      Taper(d->EditMotDePasse(), CMotDePasseValable);
      Taper(d->EditMotDePasseConf(), CMotDePasseValable);
      Cliquer(d->BtnOK());
    });
    ASSERT_EQ(mrOk, f->ShowModal());
    for (TVnEditPassword* e : {f->EditMotDePasse(), f->EditMotDePasseConf()}) {
      EXPECT_EQ("", e->GetText());
      // Emptying the edit is not enough: an undo left available could bring the password back.
      EXPECT_FALSE(e->CanUndo());
    }
    // The accepted password is read from MotDePasseValide, as the edits are already empty by the
    // time ShowModal returns.
    EXPECT_EQ(CMotDePasseValable, EnClair(f->MotDePasseValide()));
    // The other fields stay for the caller to read.
    EXPECT_EQ("Dupont", f->EditLogin()->GetText());
  }
  {
    TObjetPossede<TDlgVerificationMDP> f(Creer<TDlgVerificationMDP>(nullptr));
    PendantDialogue<TDlgVerificationMDP>([&](TDlgVerificationMDP* d) {
      Taper(d->PUserName(), "jdupont");
      Taper(d->EditMotDePasse(), "motdepasse");
      Touche(VK_ESCAPE);
    });
    ASSERT_EQ(mrCancel, f->ShowModal());
    EXPECT_EQ("", f->EditMotDePasse()->GetText());
    EXPECT_FALSE(f->EditMotDePasse()->CanUndo());
    // After a cancel, the typed password cannot be obtained from the form either.
    EXPECT_TRUE(f->GetMotDePasseSaisi().ValeurOffusquee.empty());
  }
}

// The checks run inside the modal loop because the dialog lives within ExecuterVerificationMDP.
// Escape then ends it, hence the false result expected at the end.
TEST_F(DialoguesAuthentification, ConnexionTextesEtDisposition)
{
  for (const std::string LTitre : {"", "Serveur de la vie scolaire"}) {
    SCOPED_TRACE(LTitre);
    std::string LSaisi;
    TypeMotDePasseOffusque LMotDePasse;
    PendantDialogue<TDlgVerificationMDP>([&](TDlgVerificationMDP* f) {
      // An empty title falls back to this caption.
      EXPECT_EQ(LTitre.empty() ? "Identification" : LTitre, f->GetCaption());
      EXPECT_EQ("Identifiant de connexion :", f->LUserName()->GetCaption());
      EXPECT_EQ("Mot de passe :", f->Label1()->GetCaption());
      EXPECT_EQ("Valider", f->BtnOK()->GetCaption());
      EXPECT_EQ("Annuler", f->BtnCancel()->GetCaption());
      EXPECT_TRUE(f->BtnOK()->GetDefault());
      EXPECT_TRUE(f->BtnCancel()->GetCancel());
      EXPECT_EQ(mrCancel, f->BtnCancel()->GetModalResult());
      EXPECT_EQ(128, f->PUserName()->GetMaxLength());
      EXPECT_EQ(216, f->ClientWidth());
      EXPECT_NEAR(450, f->GetLeft() + f->GetWidth() / 2, 1);
      EXPECT_NEAR(350, f->GetTop() + f->GetHeight() / 2, 1);
      EXPECT_FALSE(f->LabelExplication()->GetVisible());
      const std::vector<TControl*> LPile = {f->LUserName(), f->PUserName(), f->Label1(), f->EditMotDePasse(), f->PanelBouton()};
      for (size_t i = 1; i < LPile.size(); ++i)
        EXPECT_GT(LPile[i]->GetTop(), LPile[i - 1]->GetTop());
      EXPECT_EQ(6, f->Label1()->Margins().GetTop());
      EXPECT_EQ(28, f->PanelBouton()->GetHeight());
      // The form ends just under the button panel: its top, its height of 28 and its bottom
      // margin, with nothing left over.
      EXPECT_EQ(f->PanelBouton()->GetTop() + 28 + f->PanelBouton()->Margins().GetBottom(), f->ClientHeight());
      EXPECT_GT(f->BtnOK()->GetLeft(), f->BtnCancel()->GetLeft());
      Touche(VK_ESCAPE);
    });
    EXPECT_FALSE(ExecuterVerificationMDP(LTitre, "", "", LSaisi, LMotDePasse));
  }
}

// The focus goes to the first thing left to type: the identifier when none is given, the password
// otherwise.
TEST_F(DialoguesAuthentification, ConnexionFocusSelonIdentifiantDonne)
{
  for (const std::string LLogin : {"", "jdupont"}) {
    SCOPED_TRACE(LLogin);
    // Both results start with leftover text, so that their being emptied shows even though the
    // dialog is cancelled. This differs from the creation dialog, which leaves its values alone on
    // a cancel.
    std::string LSaisi = "reste";
    TypeMotDePasseOffusque LMotDePasse = MotDePasseOffusqueTelQueSaisi("reste");
    PendantDialogue<TDlgVerificationMDP>([&](TDlgVerificationMDP* f) {
      EXPECT_EQ(LLogin, f->PUserName()->GetText());
      EXPECT_TRUE(f->PUserName()->GetEnabled());
      // The cast gives both branches a common pointer type, which the conditional expression
      // needs.
      EXPECT_EQ(LLogin.empty() ? static_cast<TWinControl*>(f->PUserName()) : f->EditMotDePasse(), f->GetActiveControl());
      Touche(VK_ESCAPE);
    });
    EXPECT_FALSE(ExecuterVerificationMDP("", "", LLogin, LSaisi, LMotDePasse));
    // Emptied first, whatever the answer.
    EXPECT_EQ("", LSaisi);
    EXPECT_TRUE(LMotDePasse.ValeurOffusquee.empty());
  }
}

// Enter has two roles here: in the identifier it moves on to the password, and in the password it
// validates.
TEST_F(DialoguesAuthentification, ConnexionRendLesTextesAvecLeursEspaces)
{
  std::string LSaisi;
  TypeMotDePasseOffusque LMotDePasse;
  PendantDialogue<TDlgVerificationMDP>([&](TDlgVerificationMDP* f) {
    // Enter after the identifier moves to the password; it does not validate.
    ASSERT_TRUE(f->FocusControl(f->PUserName()));
    // Puts the caret after the identifier given, so that the typed character is added at its end
    // and \"  jdupont \" becomes \"  jdupont x\".
    Touche(VK_END);
    InjecterTexte("x");
    f->FocusControl(f->PUserName());
    Touche(VK_RETURN);
    EXPECT_EQ(f->EditMotDePasse(), f->GetActiveControl());
    EXPECT_EQ(mrNone, f->GetModalResult());
    // Sent without setting the focus, so the text reaches the password only because Enter moved
    // there.
    InjecterTexte(" mot de passe ");
    Application->ProcessMessages();
    Touche(VK_RETURN);
  });
  ASSERT_TRUE(ExecuterVerificationMDP("", "", "  jdupont ", LSaisi, LMotDePasse));
  EXPECT_TRUE(FMessages.Boites().empty());
  // Without a handler the identifier comes back with its spaces, unlike in
  // ConnexionAvecGestionnaire, where it arrives trimmed.
  EXPECT_EQ("  jdupont x", LSaisi);
  EXPECT_EQ(" mot de passe ", EnClair(LMotDePasse));
}

// A text made of spaces counts as missing. The click on OK then gives one warning, keeps the
// dialog open and usable, and puts the focus on the field to fill.
TEST_F(DialoguesAuthentification, ConnexionSaisiesObligatoires)
{
  struct TCas
  {
    const char* Login;
    const char* MotDePasse;
    const char* Avertissement;
    bool FocusSurIdentifiant;
  };
  const TCas LCas[] = {
    {"", "secret", "La saisie de votre idenfiant est obligatoire", true},
    {"   ", "secret", "La saisie de votre idenfiant est obligatoire", true},
    {"jdupont", "", "La saisie du mot de passe est obligatoire", false},
    {"jdupont", "  ", "La saisie du mot de passe est obligatoire", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Login) + "|" + C.MotDePasse);
    // The recorder lasts for the whole test, so it is emptied before each case for the count of
    // one box to hold.
    FMessages->FBoites.clear();
    std::string LSaisi;
    TypeMotDePasseOffusque LMotDePasse;
    PendantDialogue<TDlgVerificationMDP>([&](TDlgVerificationMDP* f) {
      Taper(f->PUserName(), C.Login);
      Taper(f->EditMotDePasse(), C.MotDePasse);
      Cliquer(f->BtnOK());
      EXPECT_EQ(mrNone, f->GetModalResult());
      EXPECT_TRUE(f->BtnOK()->GetEnabled());
      EXPECT_EQ(C.FocusSurIdentifiant ? static_cast<TWinControl*>(f->PUserName()) : f->EditMotDePasse(), f->GetActiveControl());
      // The refused validation leaves the dialog open, so it has to be cancelled for the modal
      // call to return.
      Cliquer(f->BtnCancel());
    });
    EXPECT_FALSE(ExecuterVerificationMDP("", "", "", LSaisi, LMotDePasse));
    ASSERT_EQ(1u, FMessages.Boites().size());
    EXPECT_EQ("avertissement", FMessages.Boites()[0].Genre);
    EXPECT_EQ(C.Avertissement, FMessages.Boites()[0].Texte);
  }
}

namespace
{
// Stands in for the caller of the login dialog: it supplies the title, the identifier and whether
// it may be changed, then records what the dialog reports. The test sets the fields before
// ShowModal and reads the records after it.
class TGestionnaireVerificationEssai : public TObjetInterfacable, public IGestionnaireVerificationMDP
{
  VN_CLASSE(TGestionnaireVerificationEssai, TObjetInterfacable, IGestionnaireVerificationMDP)
public:
  void DonnerPresentation(std::string& ATitre, TypeLoginOffusque& AIdentifiant, bool& AIdentifiantModifiable) override
  {
    ++FPresentations;
    ATitre = FTitre;
    // With no identifier to propose, the argument is left as the dialog passed it.
    if (!FIdentifiant.empty())
      AIdentifiant = TypeLoginOffusque::Create(FIdentifiant);
    AIdentifiantModifiable = FModifiable;
  }
  void SurValidation(const TypeLoginOffusque& AIdentifiant, const TypeMotDePasseOffusque& AMotDePasse) override
  {
    // Joined as \"identifier|password\", so that a single comparison covers both values and their
    // spaces.
    FValidations.push_back(EnClair(AIdentifiant) + "|" + EnClair(AMotDePasse));
  }
  // The sender is kept only to compare its address with the button or the form.
  void SurAnnulation(TObject* ASender) override { FAnnulations.push_back(ASender); }

  std::string FTitre;
  std::string FIdentifiant;
  bool FModifiable = true;
  int FPresentations = 0;
  std::vector<std::string> FValidations;
  std::vector<TObject*> FAnnulations;
};
}  // namespace

// Goes through one validation path with a fixed identifier, one with a typed identifier, and three
// ways of cancelling. In each the handler must be asked for its presentation once and told of the
// outcome once, by the matching method.
TEST_F(DialoguesAuthentification, ConnexionAvecGestionnaire)
{
  enum TFin { Validation, BoutonAnnuler, CaseFermeture, Echap };
  struct TCas
  {
    const char* Titre;
    const char* Identifiant;
    bool Modifiable;
    TFin Fin;
  };
  const TCas LCas[] = {
    {"Déverrouillage", "jdupont", false, Validation},
    {"", "", true, Validation},
    {"", "jdupont", true, BoutonAnnuler},
    {"", "jdupont", true, CaseFermeture},
    {"", "jdupont", true, Echap},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Titre) + "|" + C.Identifiant);
    IPtr<TGestionnaireVerificationEssai> LGestionnaire(Creer<TGestionnaireVerificationEssai>());
    LGestionnaire->FTitre = C.Titre;
    LGestionnaire->FIdentifiant = C.Identifiant;
    LGestionnaire->FModifiable = C.Modifiable;
    // Declared after the handler pointer, so the dialog is destroyed first.
    TObjetPossede<TDlgVerificationMDP> f(Creer<TDlgVerificationMDP>(nullptr));
    // Set before the handler is attached: an empty title from the handler must leave this caption
    // in place.
    f->SetCaption("Identification");
    f->PreparerAffichage(true, "");
    // The dialog receives the handler through its interface, while LGestionnaire keeps the
    // concrete type needed to read the records.
    f->SetGestionnaireVerification(IPtr<IGestionnaireVerificationMDP>(LGestionnaire.get()));
    TObject* LBoutonAnnuler = f->BtnCancel();
    PendantDialogue<TDlgVerificationMDP>([&](TDlgVerificationMDP* d) {
      EXPECT_EQ(*C.Titre ? C.Titre : "Identification", d->GetCaption());
      EXPECT_EQ(C.Identifiant, d->PUserName()->GetText());
      EXPECT_EQ(C.Modifiable, d->PUserName()->GetEnabled());
      EXPECT_EQ(*C.Identifiant ? static_cast<TWinControl*>(d->EditMotDePasse()) : d->PUserName(), d->GetActiveControl());
      // Typed only when the handler gives no identifier. In the first case the edit is disabled
      // and could not take the focus that Taper requires.
      if (*C.Identifiant == 0)
        Taper(d->PUserName(), " marie ");
      Taper(d->EditMotDePasse(), " secret ");
      switch (C.Fin) {
        case Validation:
          Cliquer(d->BtnOK());
          // Nothing more can be typed while the caller checks.
          EXPECT_FALSE(d->BtnOK()->GetEnabled());
          EXPECT_FALSE(d->EditMotDePasse()->GetEnabled());
          break;
        case BoutonAnnuler: Cliquer(d->BtnCancel()); break;
        case CaseFermeture: InjecterFermeture(d->Handle()); break;
        case Echap: Touche(VK_ESCAPE); break;
      }
      Application->ProcessMessages();
    });
    const TModalResult LResultat = f->ShowModal();
    EXPECT_EQ(1, LGestionnaire->FPresentations);
    if (C.Fin == Validation) {
      EXPECT_EQ(mrOk, LResultat);
      // The identifier arrives trimmed and the password as typed: \" marie \" and \" secret \"
      // give \"marie| secret \".
      EXPECT_EQ(std::vector<std::string>{std::string(*C.Identifiant ? C.Identifiant : "marie") + "| secret "}, LGestionnaire->FValidations);
      EXPECT_TRUE(LGestionnaire->FAnnulations.empty());
    } else {
      // The three ways of cancelling are not held to one result, only to not being an acceptance.
      EXPECT_NE(mrOk, LResultat);
      EXPECT_TRUE(LGestionnaire->FValidations.empty());
      // Told once, with what asked for it (Escape: the cancel button or the form, as it goes).
      ASSERT_EQ(1u, LGestionnaire->FAnnulations.size());
      if (C.Fin != Echap) {
        // The cancel button reports itself as the sender, while the close box reports the form.
        EXPECT_EQ(C.Fin == BoutonAnnuler ? LBoutonAnnuler : static_cast<TObject*>(f.get()), LGestionnaire->FAnnulations[0]);
      }
    }
  }
}

// PreparerAffichage is called twice on the same form, so the second call must undo the first: the
// explanation disappears again and the height shrinks with the hidden rows.
TEST_F(DialoguesAuthentification, ConnexionPreparationEtSaisie)
{
  TObjetPossede<TDlgVerificationMDP> f(Creer<TDlgVerificationMDP>(FFiche));
  // The reference height, taken before any preparation: an explanation must make the form taller
  // than this, and hiding the identifier must make it shorter.
  const int LHauteurSeule = f->ClientHeight();
  f->PreparerAffichage(true, "Votre session a expiré : identifiez-vous de nouveau.");
  EXPECT_TRUE(f->LabelExplication()->GetVisible());
  EXPECT_EQ("Votre session a expiré : identifiez-vous de nouveau.", f->LabelExplication()->GetCaption());
  EXPECT_GT(f->ClientHeight(), LHauteurSeule);
  f->PreparerAffichage(false, "");
  EXPECT_FALSE(f->LabelExplication()->GetVisible());
  EXPECT_FALSE(f->LUserName()->GetVisible());
  EXPECT_FALSE(f->PUserName()->GetVisible());
  EXPECT_LT(f->ClientHeight(), LHauteurSeule);
  // Disables the form itself as well as the buttons and the password; AutoriserSaisie has to
  // enable all four again.
  f->InterdireSaisie();
  for (TControl* c : std::vector<TControl*>{f->BtnOK(), f->BtnCancel(), f->EditMotDePasse(), f.get()})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  f->AutoriserSaisie();
  for (TControl* c : std::vector<TControl*>{f->BtnOK(), f->BtnCancel(), f->EditMotDePasse(), f.get()})
    EXPECT_TRUE(c->GetEnabled()) << c->GetName();
}

// Only the press of the button is examined. The release is made elsewhere, so the entry state seen
// comes from the press and not from a click.
TEST_F(DialoguesAuthentification, ConnexionBoutonEnfonceTermineLaSaisieEnCours)
{
  TObjetPossede<TDlgVerificationMDP> f(Creer<TDlgVerificationMDP>(FFiche));
  f->PreparerAffichage(true, "");
  f->Show();
  Application->ProcessMessages();
  for (TVnButton* b : {f->BtnOK(), f->BtnCancel()}) {
    SCOPED_TRACE(b->GetName());
    // Replaces the test for an entry in progress with one that answers yes, so the press finds
    // something to finish.
    DefinirTestSaisie([] { return true; });
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    // The middle of the button in screen coordinates, which is what the injected mouse messages
    // use here.
    const TPoint P = b->ClientToScreen({b->GetWidth() / 2, b->GetHeight() / 2});
    InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
    Application->ProcessMessages();
    // The entry was validated before the button acts.
    EXPECT_EQ(esValidationParSortirSiEnSaisie, TSingletonGestionSaisies::GetEtatSaisie());
    // Removed before the release, and the state reset with it, so that neither the release nor the
    // next button starts from this one.
    DefinirTestSaisie(nullptr);
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    // Released away from the button: no click.
    InjecterSouris(WM_LBUTTONUP, f->ClientToScreen({1, 1}));
    Application->ProcessMessages();
  }
  EXPECT_TRUE(FMessages.Boites().empty());
  // A click would have left a trace: OK with empty fields gives a warning box, and Cancel sets a
  // modal result.
  EXPECT_EQ(mrNone, f->GetModalResult());
}
