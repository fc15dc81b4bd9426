/*
 * Builds, fills and reads back the modal dialog that settles the sender's identity, the reply and
 * copy options and whether the server or this station sends the mail. ConstruireFiche stacks the
 * controls, FormCreate gives them their texts and the connected identity, ChargerParametres pours
 * stored settings into them, and FormShow then settles what depends on the mail service. The SMTP
 * settings are not held in controls but in FConfigSmtp, which the settings sub-dialog replaces as
 * a whole. LireParametres joins both halves, and it also feeds the sub-dialog and the test, so
 * these two work on what is on screen rather than on what was loaded.
 */
#include "AdminServeur/Messagerie/FicheParametresInternet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "AdminServeur/Messagerie/DemandeParametresInternet.h"
#include "AdminServeur/Messagerie/FrameConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "AdminServeur/Messagerie/JournalEnvoiCourrier.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/HauteurAuContenu.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Messagerie/ActualisationJetonsOAuthSmtp.h"
#include "CommunProduits/Messagerie/AffichageResultat.h"
#include "CommunProduits/Messagerie/TestParametresSMTP.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurDialogue = 600;
constexpr int Marge = 8;
constexpr int Retrait = 24;
constexpr int HauteurLigne = 24;
constexpr int HauteurBouton = 28;
constexpr int LargeurLibelle = 110;
constexpr TypeCodeChar GlypheReglages = 0xF013;

// The font is copied, changed and set back. The style set is replaced as a whole, so bold becomes
// the only style whatever was there before.
void MettreEnGras(TControl* AControle)
{
  TFont LPolice = AControle->GetFont();
  LPolice.SetStyle({fsBold});
  AControle->SetFont(LPolice);
}

// Changes the colour only: the weight and size already on the control's font are kept.
void Colorer(TControl* AControle, TColor ACouleur)
{
  TFont LPolice = AControle->GetFont();
  LPolice.SetColor(ACouleur);
  AControle->SetFont(LPolice);
}
}  // namespace

// The name is fixed, so every traced test goes to the same file.
std::string CheminTraceTestParametresSmtp() { return DossierExecutionUtilisateur() + "/TestParametresSmtp.log"; }

std::string PremiereAdresseEMail(const std::string& AAdresses)
{
  // Without a semicolon, find returns npos and substr takes the whole text. "A ; B" gives "A",
  // while "" and "; B" both give an empty string, which callers must expect.
  const size_t LFin = AAdresses.find(';');
  return std::string(Trim(std::string_view(AAdresses).substr(0, LFin)));
}

// Only stores what it is given; the controls do not exist until ConstruireFiche has run.
// AUtilisateur, AServiceEnvoi and AInformationApplication may be null, since they are tested
// before use. ATraceur is a plain pointer that is not owned: it must outlive any test run from the
// dialog.
TFicheParametresInternet::TFicheParametresInternet(TComponent* AOwner, IPtr<ISessionsClientsHttp> ASessionsClientsHttp,
                                                   IPtr<IInformationApplication> AInformationApplication, IPtr<IAttente> AAttente,
                                                   IPtr<IServiceEnvoiMailServeur> AServiceEnvoi,
                                                   IPtr<IServiceProfilsMessagerie> AServiceProfils,
                                                   IPtr<IFournisseurUtilisateurConnecteEMail> AUtilisateur, const TypeOptions& AOptions,
                                                   TCustomTraceur* ATraceur)
    : TVnSkinForm(AOwner, 1),
      FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FInformationApplication(std::move(AInformationApplication)),
      FAttente(std::move(AAttente)),
      FServiceEnvoi(std::move(AServiceEnvoi)),
      FServiceProfils(std::move(AServiceProfils)),
      FUtilisateur(std::move(AUtilisateur)),
      FOptions(AOptions),
      FTraceur(ATraceur)
{}

namespace
{
// Places the dialog's controls one below the other: each control is placed below the previous ones
// before it aligns on top, so the order of creation is the order on screen.
class TEmpileur
{
public:
  explicit TEmpileur(TFicheParametresInternet& AFiche) : F(AFiche) {}
  // Scales a length given at 96 DPI to the form's current density: 8 becomes 12 at 144 DPI. The
  // constants above must pass through here exactly once.
  int D(int v) const { return ::AdapterAuDPI(v, F.GetCurrentPPI()); }
  // A height of 0 leaves the control's own height alone, for labels that size themselves and for
  // containers that AjusterHauteurs fits later.
  void Empiler(TControl* c, TWinControl* AParent, int AHauteur, int AGauche = Marge)
  {
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(AGauche), D(4), D(Marge), 0);
    if (AHauteur > 0)
      c->SetHeight(D(AHauteur));
    // Far below any real position, and growing with each call: 100100, then 100200, and so on. A
    // control aligned on top is ordered by its Top, so the newest one lands under its elder
    // siblings. The counter is shared by all parents and never goes back, which keeps the order
    // right inside each container.
    c->SetTop(100000 + 100 * ++FOrdre);
    c->SetAlign(alTop);
    // The parent comes last, so that the first alignment already finds the margins, the height and
    // the Top in place.
    c->SetParent(AParent);
  }
  TVnSkinPanel* Panneau(const char* ANom, TWinControl* AParent, int AGauche, int AHauteur = 0)
  {
    auto* p = Creer<TVnSkinPanel>(&F);
    p->SetName(ANom);
    // Comes after SetName, which in the VCL model can also fill in the caption.
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    Empiler(p, AParent, AHauteur, AGauche);
    return p;
  }
  TVnPanelTitre* Titre(const char* ANom, TWinControl* AParent)
  {
    auto* t = Creer<TVnPanelTitre>(&F);
    t->SetName(ANom);
    t->SetNiveauTitre(TT_Secondaire);
    Empiler(t, AParent, 26);
    return t;
  }
  // C is the kind of button, a check box or a radio button. Radio buttons exclude each other
  // within one parent, so each pair needs a panel of its own.
  template <class C>
  C* Case(const char* ANom, TWinControl* AParent, TNotifyEvent AClic, int AGauche = Marge)
  {
    auto* c = Creer<C>(&F);
    c->SetName(ANom);
    Empiler(c, AParent, 20, AGauche);
    c->OnClick = AClic;
    return c;
  }
  TVnLabel* Libelle(const char* ANom, TWinControl* AParent, int AGauche)
  {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(&F);
    l->SetName(ANom);
    l->SetAutoSize(true);
    Empiler(l, AParent, 0, AGauche);
    return l;
  }
  // For edits that hold addresses: leaving one sends its text through EditEmailExit. Ligne
  // attaches no such handler, as it also makes the edit for the name.
  TVnEdit* Edition(const char* ANom, TWinControl* AParent, int AGauche)
  {
    auto* e = Creer<TVnEdit>(&F);
    e->SetName(ANom);
    Empiler(e, AParent, HauteurLigne, AGauche);
    e->OnExit = TNotifyEvent(&F, &TFicheParametresInternet::EditEmailExit);
    return e;
  }
  // A label and its edit side by side.
  TVnSkinPanel* Ligne(const char* ANom, TWinControl* AParent, const char* ANomLibelle, TVnLabel*& ALibelle, const char* ANomEdit,
                      TVnEdit*& AEdit)
  {
    TVnSkinPanel* p = Panneau(ANom, AParent, 0, HauteurLigne);
    ALibelle = Creer<TVnLabel>(&F);
    ALibelle->SetName(ANomLibelle);
    ALibelle->SetBounds(0, D(4), D(LargeurLibelle), D(20));
    ALibelle->SetParent(p);
    AEdit = Creer<TVnEdit>(&F);
    AEdit->SetName(ANomEdit);
    // At 96 DPI the edit starts at 114 and is 600 - 110 - 24 - 64 = 402 wide, so it ends at 516.
    // What is taken off leaves room for the indents and margins of the containers around it.
    AEdit->SetBounds(D(LargeurLibelle + 4), 0, D(LargeurDialogue - LargeurLibelle - Retrait - 8 * Marge), D(HauteurLigne));
    AEdit->SetParent(p);
    return p;
  }
  // Placed by coordinates rather than stacked, because buttons share a row. The caller passes
  // values at 96 DPI and sets OnClick itself.
  TVnButton* Bouton(const char* ANom, TWinControl* AParent, int X, int Y, int ALargeur)
  {
    auto* b = Creer<TVnButton>(&F);
    b->SetName(ANom);
    b->SetBounds(D(X), D(Y), D(ALargeur), D(HauteurBouton));
    b->SetParent(AParent);
    return b;
  }

private:
  TFicheParametresInternet& F;
  int FOrdre = 0;
};

using T = TFicheParametresInternet;

void ConstruireIdentite(T& f, TEmpileur& E)
{
  f.PuceParametresUtilisateurs = E.Titre("PuceParametresUtilisateurs", f.GroupBoxSmtp);
  // The two identity buttons answer each other only: a panel of their own.
  f.pnlIdentite = E.Panneau("pnlIdentite", f.GroupBoxSmtp, 0);
  const TNotifyEvent LChoix(&f, &T::OnChoixIdentite);
  f.rbUtiliserIdenteConnectee = E.Case<TVnRadioButton>("rbUtiliserIdenteConnectee", f.pnlIdentite, LChoix);
  // Indented by 8 + 24 = 32, so that the connected identity reads as a detail of the radio button
  // above it.
  f.lblIdentiteConnectee = E.Libelle("lblIdentiteConnectee", f.pnlIdentite, Marge + Retrait);
  f.rbIdentitePersonnalisee = E.Case<TVnRadioButton>("rbIdentitePersonnalisee", f.pnlIdentite, LChoix);
  f.pnlInformationsExpediteur = E.Panneau("pnlInformationsExpediteur", f.GroupBoxSmtp, Marge + Retrait);
  (void)E.Ligne("pnlLigneNom", f.pnlInformationsExpediteur, "LabelNom", f.LabelNom, "EditName", f.EditName);
  (void)E.Ligne("pnlLigneEmail", f.pnlInformationsExpediteur, "LabelEmail", f.LabelEmail, "EditEmail", f.EditEmail);
  // Ligne sets no exit handler, and of the two edits it made here only this one holds an address.
  f.EditEmail->OnExit = TNotifyEvent(&f, &T::EditEmailExit);
}

void ConstruireOptions(T& f, TEmpileur& E)
{
  f.PuceOptions = E.Titre("PuceOptions", f.GroupBoxSmtp);
  f.chkCustomReply = E.Case<TVnCheckBox>("chkCustomReply", f.GroupBoxSmtp, TNotifyEvent(&f, &T::chkCustomReplyClick));
  f.EditReplyTo = E.Edition("EditReplyTo", f.GroupBoxSmtp, Marge + Retrait);
  f.CBConserverUneCopie = E.Case<TVnCheckBox>("CBConserverUneCopie", f.GroupBoxSmtp, TNotifyEvent(&f, &T::CBConserverUneCopieClick));
  f.EditAdresseDesCopies = E.Edition("EditAdresseDesCopies", f.GroupBoxSmtp, Marge + Retrait);
  // Without a handler: this box governs no other control, it is only filled by ChargerParametres
  // and read by LireParametres.
  f.CBEnCopieCachee = E.Case<TVnCheckBox>("CBEnCopieCachee", f.GroupBoxSmtp, TNotifyEvent());
}

void ConstruireEnvoi(T& f, TEmpileur& E)
{
  f.PuceParametresServeurSMTP = E.Titre("PuceParametresServeurSMTP", f.GroupBoxSmtp);
  // The pair gets its own panel for a second reason: FormShow reveals the whole choice at once
  // when the server can send.
  f.pnlChoixParametres = E.Panneau("pnlChoixParametres", f.GroupBoxSmtp, 0);
  const TNotifyEvent LChoix(&f, &T::chkIgnorerServeurClick);
  f.rbParamServeur = E.Case<TVnRadioButton>("rbParamServeur", f.pnlChoixParametres, LChoix);
  f.rbParamPerso = E.Case<TVnRadioButton>("rbParamPerso", f.pnlChoixParametres, LChoix);
  f.lblPriseEnCharge = E.Libelle("lblPriseEnCharge", f.GroupBoxSmtp, Marge);
  f.pnlSMTPServeurAvecApercu = E.Panneau("pnlSMTPServeurAvecApercu", f.GroupBoxSmtp, Marge, HauteurLigne);
  f.BtnParamSMTPServeur = Creer<TVnFlatBoutonImage>(&f);
  f.BtnParamSMTPServeur->SetName("BtnParamSMTPServeur");
  f.BtnParamSMTPServeur->SetBounds(0, 0, E.D(HauteurLigne), E.D(HauteurLigne));
  f.BtnParamSMTPServeur->SetParent(f.pnlSMTPServeurAvecApercu);
  f.BtnParamSMTPServeur->OnClick = TNotifyEvent(&f, &T::BtnParamSMTPServeurClick);
  // The state's label and the summary keep the colour and weight they are given.
  const auto Libelle = [&](const char* ANom, int X) {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(&f);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetBounds(E.D(X), E.D(4), E.D(200), E.D(20));
    l->SetParent(f.pnlSMTPServeurAvecApercu);
    return l;
  };
  f.lblParamSMTPServeur = Libelle("lblParamSMTPServeur", HauteurLigne + 6);
  // 340 is only a starting place. AfficherEtatSmtp moves this label next to the state's label,
  // whose width follows its text.
  f.lblApercuParamSMTPServeur = Libelle("lblApercuParamSMTPServeur", 340);
  f.pnlTesterEnvoiMails = E.Panneau("pnlTesterEnvoiMails", f.GroupBoxSmtp, Marge, HauteurBouton);
  f.BtnTesterSmtp = E.Bouton("BtnTesterSmtp", f.pnlTesterEnvoiMails, 0, 0, 220);
  f.BtnTesterSmtp->OnClick = TNotifyEvent(&f, &T::BtnTesterSmtpClick);
  // 228 is the 220 of the test button plus a gap of 8.
  f.btnJournalEvt = E.Bouton("btnJournalEvt", f.pnlTesterEnvoiMails, 228, 0, 280);
  f.btnJournalEvt->OnClick = TNotifyEvent(&f, &T::btnJournalEvtClick);
}

void ConstruireBoutons(T& f, TEmpileur& E)
{
  // Made by hand instead of through the stacker, since this panel sticks to the bottom of the
  // form. It belongs to the form and not to the group box, so its height is added separately in
  // AjusterHauteurs.
  f.pnlBoutons = Creer<TVnSkinPanel>(&f);
  f.pnlBoutons->SetName("pnlBoutons");
  f.pnlBoutons->SetCaption("");
  f.pnlBoutons->SetBevelOuter(bvNone);
  f.pnlBoutons->SetHeight(E.D(HauteurBouton + 2 * Marge));
  f.pnlBoutons->SetAlign(alBottom);
  f.pnlBoutons->SetParent(&f);
  // At 96 DPI this button starts at 600 - 100 - 8 = 492 and the validation button at 600 - 216 =
  // 384, which leaves 8 between them. The right anchor keeps both at the edge if the width
  // changes.
  f.BtnAnnuler = E.Bouton("BtnAnnuler", f.pnlBoutons, LargeurDialogue - 100 - Marge, Marge, 100);
  f.BtnAnnuler->SetAnchors({akTop, akRight});
  // Cancelling needs no check, so the modal result alone closes the dialog.
  f.BtnAnnuler->SetModalResult(mrCancel);
  f.BtnAnnuler->SetCancel(true);
  f.BtnValider = E.Bouton("BtnValider", f.pnlBoutons, LargeurDialogue - 2 * (100 + Marge), Marge, 100);
  f.BtnValider->SetAnchors({akTop, akRight});
  f.BtnValider->SetDefault(true);
  // No modal result is given to this button: it would close the dialog before the input is
  // checked. BtnValiderClick sets the result once Valider has agreed.
  f.BtnValider->OnClick = TNotifyEvent(&f, &T::BtnValiderClick);
}
}  // namespace

void TFicheParametresInternet::ConstruireFiche()
{
  TEmpileur E(*this);
  SetName("FicheParametresInternet");
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  // The height of 400 is provisional; AjusterHauteurs replaces it as soon as the contents are
  // known. The width stays.
  SetClientSize(E.D(LargeurDialogue), E.D(400));
  GroupBoxSmtp = Creer<TVnGroupBox>(this);
  GroupBoxSmtp->SetName("GroupBoxSmtp");
  GroupBoxSmtp->Padding().Definir(0, E.D(12), 0, E.D(Marge));
  E.Empiler(GroupBoxSmtp, this, 0);
  // The order of these three calls is the order of the sections on screen. Every control must
  // exist once they are done, because the later steps use them without testing for null.
  ConstruireIdentite(*this, E);
  ConstruireOptions(*this, E);
  ConstruireEnvoi(*this, E);
  ConstruireBoutons(*this, E);
  OnShow = TNotifyEvent(this, &TFicheParametresInternet::FormShow);
}


// The texts and the first visibilities are set only here, once the controls are built.
void TFicheParametresInternet::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  FormCreate();
}

// Must run before ChargerParametres, which looks at whether the connected identity is still
// visible to decide if it may be selected.
void TFicheParametresInternet::FormCreate()
{
  SetCaption(FicheParametresInternet_RS_Caption.Texte());
  GroupBoxSmtp->SetCaption(FicheParametresInternet_RS_EnvoiEmails.Texte());
  PuceParametresUtilisateurs->SetCaption(FicheParametresInternet_RS_Identite.Texte());
  rbUtiliserIdenteConnectee->SetCaption(FicheParametresInternet_RS_IdentiteConnectee.Texte());
  rbIdentitePersonnalisee->SetCaption(FicheParametresInternet_RS_IdentitePersonnalisee.Texte());
  LabelNom->SetCaption(FicheParametresInternet_RS_Nom.Texte());
  LabelEmail->SetCaption(FicheParametresInternet_RS_AdresseEmail.Texte());
  PuceOptions->SetCaption(FicheParametresInternet_RS_Options.Texte());
  chkCustomReply->SetCaption(FicheParametresInternet_RS_AdresseReponse.Texte());
  CBConserverUneCopie->SetCaption(FicheParametresInternet_RS_ConserverCopie.Texte());
  CBEnCopieCachee->SetCaption(FicheParametresInternet_RS_CopieCachee.Texte());
  // Kept apart from the caption: FormShow writes title and state together into the caption, and
  // starting again from the caption would add the state once more at each showing.
  FTitreParametresEnvoi = FicheParametresInternet_RS_ParametresEnvoi.Texte();
  PuceParametresServeurSMTP->SetCaption(FTitreParametresEnvoi);
  rbParamServeur->SetCaption(FicheParametresInternet_RS_ParamServeur.Texte());
  rbParamPerso->SetCaption(FicheParametresInternet_RS_ParamPerso.Texte());
  BtnTesterSmtp->SetCaption(FicheParametresInternet_RS_Tester.Texte());
  btnJournalEvt->SetCaption(FicheParametresInternet_RS_Journal.Texte());
  BtnValider->SetCaption(FicheParametresInternet_RS_Valider.Texte());
  BtnAnnuler->SetCaption(FicheParametresInternet_RS_Annuler.Texte());
  lblPriseEnCharge->SetVisible(false);
  BtnParamSMTPServeur->AffecterGlyphe(GlypheReglages, clNone);
  MettreEnGras(lblApercuParamSMTPServeur);
  MettreEnGras(lblIdentiteConnectee);
  // Without the server's word, this station sends with its own settings.
  pnlChoixParametres->SetVisible(false);
  btnJournalEvt->SetVisible(false);

  // Without a provider the name and addresses stay empty, and the test below then hides the
  // choice.
  if (FUtilisateur) {
    FNomConnecte = FUtilisateur->GetNomUtilisateurConnecte();
    FAdressesConnecte = FUtilisateur->GetAdressesEMailUtilisateurConnecte();
  }
  const std::string LPremiere = PremiereAdresseEMail(FAdressesConnecte);
  // With the connected identity ruled out there is nothing left to choose, so the custom button
  // goes too. It remains the selected one though hidden, and the name and address edits stay in
  // use.
  if (FOptions.MasquerIdentiteConnectee || LPremiere.empty()) {
    rbUtiliserIdenteConnectee->SetVisible(false);
    lblIdentiteConnectee->SetVisible(false);
    rbIdentitePersonnalisee->SetVisible(false);
  } else
    lblIdentiteConnectee->SetCaption(Format(FicheParametresInternet_RS_NomEtAdresse_SS.Texte(), {FNomConnecte, LPremiere}));
}

// An equality, not an inclusion: any further key in the reported state, Alt for instance, makes it
// false.
bool TFicheParametresInternet::CtrlEtShiftSeuls() const { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }

// ---- Loading and showing ------------------------------------------------------------------------

void TFicheParametresInternet::ChargerParametres(const TypeParametresSmtp& AParametres)
{
  FConfigSmtp = AParametres.ConfigSmtp.Dupliquer();
  const TypeInfoExpediteurSmtp LCompte = AParametres.GetInfoExpediteur();
  // One flag stands for both halves. If either the SMTP settings or the account was not confirmed,
  // LireParametres writes both back as unconfirmed until the user validates.
  FConfirmes = AParametres.ConfigSmtp.Confirmes && LCompte.Confirmes;

  EditName->SetText(LCompte.NomEtAdresse.Nom);
  TUtilitaireAdresseEmail::EditerDesAdresses(LCompte.NomEtAdresse.Adresse, EditEmail);
  TUtilitaireAdresseEmail::EditerDesAdresses(LCompte.AdresseDesCopies, EditAdresseDesCopies);
  TUtilitaireAdresseEmail::EditerDesAdresses(LCompte.AdresseReponse, EditReplyTo);
  SetCocheSansClic(CBConserverUneCopie, LCompte.ConserverUneCopie);
  // Set by hand, since the box is ticked without its click handler. The same goes for the reply
  // address below.
  EditAdresseDesCopies->SetEnabled(LCompte.ConserverUneCopie);
  SetCocheSansClic(CBEnCopieCachee, LCompte.TousEnCopieCachee);
  // Whether a reply address is wanted is not stored separately: a non-empty address means yes.
  // LireParametres keeps to this by writing an empty address when the box is not ticked.
  SetCocheSansClic(chkCustomReply, !LCompte.AdresseReponse.empty());
  EditReplyTo->SetEnabled(!LCompte.AdresseReponse.empty());

  // The stored wish is remembered because the radio buttons may have to depart from it: only
  // FormShow learns whether the server sends.
  FEnvoiSurLeServeurCharge = LCompte.EnvoyerSurLeServeur;
  SetCheckedSansClic(LCompte.EnvoyerSurLeServeur ? rbParamServeur : rbParamPerso, true);
  SetCheckedSansClic(LCompte.EnvoyerSurLeServeur ? rbParamPerso : rbParamServeur, false);

  // A stored choice of the connected identity falls back to the custom one when FormCreate has
  // hidden it; otherwise the selection would be invisible and could not be changed.
  const bool LConnectee = LCompte.UtiliserIdentiteConnecte && rbUtiliserIdenteConnectee->GetVisible();
  SetCheckedSansClic(rbUtiliserIdenteConnectee, LConnectee);
  SetCheckedSansClic(rbIdentitePersonnalisee, !LConnectee);
  MajIdentite();
  AfficherEtatSmtp();
}

// Called after loading and after the settings sub-dialog, so both branches set every caption and
// colour anew.
void TFicheParametresInternet::AfficherEtatSmtp()
{
  if (FConfigSmtp.ParametresIncomplets()) {
    lblParamSMTPServeur->SetCaption(FicheParametresInternet_RS_SmtpNonDefini.Texte());
    Colorer(lblParamSMTPServeur, CouleurAvertissementEnvoiEmail);
    lblApercuParamSMTPServeur->SetCaption("");
  } else {
    lblParamSMTPServeur->SetCaption(FicheParametresInternet_RS_SmtpDefini.Texte());
    // Puts back the normal colour, as an earlier pass may have left the warning one.
    Colorer(lblParamSMTPServeur, clWindowText);
    lblApercuParamSMTPServeur->SetCaption(FConfigSmtp.Adresse());
  }
  // Comes after the captions, because the state's label resizes with its text. If that label ends
  // at 150, the summary starts at 156 at 96 DPI.
  lblApercuParamSMTPServeur->SetLeft(lblParamSMTPServeur->BoundsRect().Right + ::AdapterAuDPI(6, GetCurrentPPI()));
  AjusterHauteurs();
}

// Expects ChargerParametres to have run, since it starts from the sending choice stored there.
void TFicheParametresInternet::FormShow(TObject*)
{
  CBConserverUneCopie->SetVisible(!FOptions.MasquerCopie);
  EditAdresseDesCopies->SetVisible(!FOptions.MasquerCopie);
  bool LServeurEnvoie = false;
  // When a service is missing or the application runs on a single station, no server is asked: the
  // choice stays hidden, the title stays bare and this station sends.
  if (FServiceEnvoi && FInformationApplication && FInformationApplication->GetGenre() != GAI_Monoposte) {
    LServeurEnvoie = FServiceEnvoi->PermetEnvoi();
    std::string LEtat;
    if (LServeurEnvoie) {
      LEtat = FicheParametresInternet_RS_ServeurPrendEnCharge.Texte();
      pnlChoixParametres->SetVisible(true);
      btnJournalEvt->SetVisible(true);
    } else {
      LEtat = FicheParametresInternet_RS_ServeurNePrendPasEnCharge.Texte();
      lblPriseEnCharge->SetCaption(FicheParametresInternet_RS_EnvoiParLeClient.Texte());
      lblPriseEnCharge->SetVisible(true);
    }
    PuceParametresServeurSMTP->SetCaption(Format(FicheParametresInternet_RS_TitreEtat_SS.Texte(), {FTitreParametresEnvoi, LEtat}));
  }
  // Where the server's settings are not offered this station sends itself: a stored choice of
  // the server cannot stay selected out of sight.
  const bool LParServeur = LServeurEnvoie && FEnvoiSurLeServeurCharge;
  SetCheckedSansClic(LParServeur ? rbParamServeur : rbParamPerso, true);
  SetCheckedSansClic(LParServeur ? rbParamPerso : rbParamServeur, false);
  // Called directly, as the buttons were just set without their click handler. The heights follow,
  // because this shows or hides a whole row.
  MajChoixParametres();
  AjusterHauteurs();
}

void TFicheParametresInternet::AjusterHauteurs()
{
  // Inner containers first: each takes the height of what it shows.
  for (TWinControl* c : std::initializer_list<TWinControl*>{pnlIdentite, pnlInformationsExpediteur, pnlChoixParametres, GroupBoxSmtp}) {
    AjusterHauteurAuContenu(c);
  }
  // The group box must have its final place before its lower edge is read on the next line.
  Realign();
  // The form is as high as its contents: with a group box ending at 420, 420 + 8 + 44 = 472 at 96
  // DPI, 44 being the button panel (28 + 2 * 8). The width is left as it is.
  SetClientSize(ClientWidth(), GroupBoxSmtp->BoundsRect().Bottom + ::AdapterAuDPI(Marge, GetCurrentPPI()) + pnlBoutons->GetHeight());
}

// ---- Switches -----------------------------------------------------------------------------------

void TFicheParametresInternet::MajIdentite()
{
  const bool LPersonnalisee = rbIdentitePersonnalisee->GetChecked();
  lblIdentiteConnectee->SetEnabled(rbUtiliserIdenteConnectee->GetChecked());
  // The labels and edits are switched one by one along with their panel: disabling a parent blocks
  // its children's input but does not draw them as disabled.
  for (TControl* c : std::initializer_list<TControl*>{pnlInformationsExpediteur, LabelNom, EditName, LabelEmail, EditEmail})
    c->SetEnabled(LPersonnalisee);
}

void TFicheParametresInternet::OnChoixIdentite(TObject*) { MajIdentite(); }

void TFicheParametresInternet::MajChoixParametres()
{
  // The SMTP row matters only when this station sends, the journal only when the server does. The
  // row appears or disappears, so callers must follow with AjusterHauteurs; the journal button is
  // merely disabled and keeps its place.
  pnlSMTPServeurAvecApercu->SetVisible(rbParamPerso->GetChecked());
  btnJournalEvt->SetEnabled(rbParamServeur->GetChecked());
}

void TFicheParametresInternet::chkIgnorerServeurClick(TObject*)
{
  MajChoixParametres();
  AjusterHauteurs();
}

void TFicheParametresInternet::CBConserverUneCopieClick(TObject*) { EditAdresseDesCopies->SetEnabled(CBConserverUneCopie->GetChecked()); }

void TFicheParametresInternet::chkCustomReplyClick(TObject*) { EditReplyTo->SetEnabled(chkCustomReply->GetChecked()); }

void TFicheParametresInternet::EditEmailExit(TObject* ASender)
{
  // Shared by several edits: the sender tells which text to rewrite, and any other kind of sender
  // is ignored.
  if (auto* LEdit = dynamic_cast<TVnEdit*>(ASender))
    TUtilitaireAdresseEmail::EditerDesAdresses(LEdit->GetText(), LEdit);
}

// ---- Validation and reading ---------------------------------------------------------------------

bool TFicheParametresInternet::Valider()
{
  // Returns false so that a check can refuse in one statement. The focus moves first, so the user
  // is back on the faulty control when the message closes. CanFocus is asked because focusing a
  // hidden or disabled control raises in the VCL model.
  const auto Refuser = [](TWinControl* AEdit, const std::string& AMessage) {
    if (AEdit->CanFocus())
      AEdit->SetFocus();
    AfficherInformation(AMessage, "");
    return false;
  };
  // A custom name and address are checked only when they will be used; disabled edits may hold
  // anything.
  if (rbIdentitePersonnalisee->GetChecked()) {
    if (Trim(EditName->GetText()).empty())
      return Refuser(EditName, FicheParametresInternet_RS_NomManquant.Texte());
    const std::string LAdresse(Trim(EditEmail->GetText()));
    if (LAdresse.empty())
      return Refuser(EditEmail, FicheParametresInternet_RS_AdresseManquante.Texte());
    // Read back, the address goes onto the envelope as it stands: it must be one that can.
    if (!TypeNomEtAdresseEMail::EstAdresseAdmissible(LAdresse))
      return Refuser(EditEmail, Format(Type_NomEtAdresseEMail_RS_AdresseMalFormee_S.Texte(), {LAdresse}));
  }
  // The connected address cannot be corrected in this dialog, so a refusal points to the other
  // choice, the custom identity.
  if (rbUtiliserIdenteConnectee->GetChecked()) {
    const std::string LAdresse = PremiereAdresseEMail(FAdressesConnecte);
    if (!TypeNomEtAdresseEMail::EstAdresseAdmissible(LAdresse))
      return Refuser(rbIdentitePersonnalisee, Format(Type_NomEtAdresseEMail_RS_AdresseMalFormee_S.Texte(), {LAdresse}));
  }
  if (CBConserverUneCopie->GetChecked() && Trim(EditAdresseDesCopies->GetText()).empty())
    return Refuser(EditAdresseDesCopies, FicheParametresInternet_RS_AdresseCopiesManquante.Texte());
  return true;
}

void TFicheParametresInternet::BtnValiderClick(TObject*)
{
  if (!Valider())
    return;
  // Set only after the checks and before closing, so that the caller's LireParametres returns both
  // halves as confirmed.
  FConfirmes = true;
  SetModalResult(mrOk);
}

TypeParametresSmtp TFicheParametresInternet::LireParametres() const
{
  // Starts from the defaults, so a field that is neither shown here nor part of FConfigSmtp gets
  // its default value, not the loaded one.
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  P.ConfigSmtp = FConfigSmtp.Dupliquer();
  P.ConfigSmtp.Confirmes = FConfirmes;
  TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
  LCompte.AdresseReponse = chkCustomReply->GetChecked() ? std::string(Trim(EditReplyTo->GetText())) : std::string();
  LCompte.ConserverUneCopie = CBConserverUneCopie->GetChecked();
  // Kept even when no copy is wanted, unlike the reply address: ConserverUneCopie alone says
  // whether it counts, and the address is there again if the box is ticked later.
  LCompte.AdresseDesCopies = std::string(Trim(EditAdresseDesCopies->GetText()));
  LCompte.TousEnCopieCachee = CBEnCopieCachee->GetChecked();
  LCompte.EnvoyerSurLeServeur = rbParamServeur->GetChecked();
  LCompte.UtiliserIdentiteConnecte = rbUtiliserIdenteConnectee->GetChecked();
  LCompte.Confirmes = FConfirmes;
  // The connected user's list would make one envelope of several addresses: the sender is the
  // first one, the one the identity's label shows.
  if (LCompte.UtiliserIdentiteConnecte)
    LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create(FNomConnecte, PremiereAdresseEMail(FAdressesConnecte));
  else
    LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create(EditName->GetText(), Trim(EditEmail->GetText()));
  // The list is reduced to this single account, and CompteUtilise refers to it by its address.
  // Both must come from the same LCompte, otherwise the account in use could not be found.
  P.ComptesExpediteur.InfoExpediteurs = {LCompte};
  P.ComptesExpediteur.CompteUtilise = LCompte.NomEtAdresse.Adresse;
  // The sending choice is held twice, in the account and here, and both are read from the same
  // button so that they agree.
  P.ComptesExpediteur.EnvoyerSurLeServeur = rbParamServeur->GetChecked();
  return P;
}

// ---- SMTP settings, test and journal ------------------------------------------------------------

int TFicheParametresInternet::MontrerConfigurationSmtp(TFicheConfigurationSmtp& AFiche) { return AFiche.ShowModal(); }

void TFicheParametresInternet::BtnParamSMTPServeurClick(TObject*)
{
  // The sub-dialog receives the current state of this one, unsaved input included. It is owned
  // here and freed on return, so its validated settings are taken before that; on cancel
  // FConfigSmtp is not touched.
  TObjetPossede<TFicheConfigurationSmtp> LFiche(Creer<TFicheConfigurationSmtp>(
    this, FInformationApplication, FSessionsClientsHttp, FAttente, FServiceProfils, LireParametres(), FOptions.AvecAnciennesVersionsTLS));
  if (MontrerConfigurationSmtp(*LFiche) != mrOk)
    return;
  FConfigSmtp = LFiche->ConfigSmtpValidee();
  AfficherEtatSmtp();
}

void TFicheParametresInternet::OuvrirJournal()
{
  AfficherJournalEnvoiCourrier(this, FInformationApplication, FSessionsClientsHttp, FAttente);
}

void TFicheParametresInternet::btnJournalEvtClick(TObject*) { OuvrirJournal(); }

IPtr<IProgression> TFicheParametresInternet::CreerProgression() { return CreerProgressionPatience({}, ""); }

void TFicheParametresInternet::OuvrirFichierTrace(const std::string& ANomFichier)
{
  // a desktop without a viewer leaves the file where it is
  (void)LancerViaShell(ANomFichier, {}, "", "open", false, SW_SHOWNORMAL, false);
}

bool TFicheParametresInternet::ActualiserJetons(TypeConfigOAuthSmtp& AConfig)
{
  // The refresh works on a copy, so a failure halfway leaves the caller's tokens as they were.
  TypeConfigOAuthSmtp LCopie = AConfig;
  if (!ActualiserJetonsOAuth(FSessionsClientsHttp, FAttente, LCopie))
    return false;
  AConfig = LCopie;
  return true;
}

IPtr<IResultat> TFicheParametresInternet::Tester(TCustomTraceur* ATraceur)
{
  // An exception is turned into an error result: the click handler then goes on to hide the
  // progress window and shows this failure like any other.
  try {
    TTestParametresSMTP LTest(FInformationApplication);
    // Reads the dialog as it stands, so settings can be tried before they are validated.
    LTest.FParametresSmtp = LireParametres();
    LTest.FTraceur = ATraceur;
    LTest.FGestionnaireMethodeEnvoiEMail = FGestionnaire;
    return LTest.Tester(nullptr);
  } catch (const Exception& E) {
    return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(E.Message)));
  }
}

void TFicheParametresInternet::BtnTesterSmtpClick(TObject*)
{
  if (!Valider())
    return;
  // The test confirms the settings it sends with: only what they hold counts here.
  TypeConfigSmtp LConfirmee = FConfigSmtp;
  LConfirmee.Confirmes = true;
  if (LConfirmee.ParametresIncomplets()) {
    AfficherInformation(ParametresInternet_RS_ParametresIncomplets.Texte(), "");
    return;
  }
  // Expired tokens are renewed before the test. They are written into FConfigSmtp itself, so this
  // test and a later validation both use the new ones.
  if (FConfigSmtp.JetonsOAuthAMettreAJour()) {
    if (!ActualiserJetons(FConfigSmtp.ConfigOAuth)) {
      AfficherInformation(DemandeParametresInternet_RS_EchecActualisationJetons.Texte(), "");
      return;
    }
    AfficherAvertissement(FicheParametresInternet_RS_JetonsActualises.Texte());
  }
  // With Ctrl and Shift held, the test writes to its own file in place of FTraceur, and that file
  // is opened at the end.
  const bool LTrace = CtrlEtShiftSeuls();
  const std::string LChemin = LTrace ? CheminTraceTestParametresSmtp() : std::string();
  TCustomTraceur* LTraceurFichier = nullptr;
  if (LTrace) {
    // the SMTP dialogue names the account: the user's eyes only
    const int LDescripteur = ::open(LChemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    // The mode given to open counts only when the file is created, so fchmod also sets 0600 on one
    // left by an earlier test. This happens before anything is written, and the descriptor is
    // closed because the tracer opens the file by its path.
    if (LDescripteur >= 0) {
      (void)::fchmod(LDescripteur, 0600);
      ::close(LDescripteur);
    }
    LTraceurFichier = Creer<TTraceurTexte>(LChemin);
    LTraceurFichier->Effacer();
  }
  // Owns the file tracer only, and holds null when there is none; FTraceur belongs to the caller
  // and must not end up here.
  TObjetPossede<TCustomTraceur> LPossede(LTraceurFichier);
  IPtr<IProgression> LProgression = CreerProgression();
  LProgression->Afficher();
  const IPtr<IResultat> LResultat = Tester(LTrace ? LTraceurFichier : FTraceur);
  const std::string LTitre =
    LResultat && LResultat->EstErreur() ? EnvoiEmailServeur_RS_EchecConnexion.Texte() : EnvoiEmailServeur_RS_ConnexionEtablie.Texte();
  // Hidden before the result is shown, so that the two windows do not overlap.
  LProgression->Masquer();
  if (LResultat)
    (void)AfficherResultat(LResultat, LTitre, false, true, emDefaut);
  if (LTrace) {
    // The tracer is destroyed before the file is opened, so that it has finished with the file
    // when the viewer reads it.
    LPossede.reset();
    OuvrirFichierTrace(LChemin);
  }
}
