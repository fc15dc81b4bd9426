// The workstation's mail settings dialog: the sender identity with and without a connected user,
// the refusals with the focus on their field, what reading the controls gives back (the first of
// the connected user's addresses, an empty reply once unticked, the confirmation), the server's
// word on sending, the SMTP settings dialog, the journal, and the test send against a scripted
// SMTP server with its token refresh and its private trace.
#include "AdminServeur/Messagerie/FicheParametresInternet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/ProtectionEnvoi.h"
#include "tests/AdminServeur/Messagerie/ParametresInternetEssais.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Messagerie/PairSmtpEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/ProgressionMuette.h"

namespace
{
using namespace essais_parametres_internet;

// The real dialog with its ways out replaced: the keys held down, the SMTP dialog, the journal,
// the progress window, the opening of the trace and the token refresh. Each replacement answers
// from a member the test sets or records what it was asked, so the dialog's own logic runs without
// a second modal loop or an outside program.
class TFicheEssai : public TFicheParametresInternet
{
  VN_CLASSE(TFicheEssai, TFicheParametresInternet)
public:
  using TFicheParametresInternet::TFicheParametresInternet;
  bool CtrlShift = false;
  // It receives the SMTP dialog already filled, may read and change its controls, and returns the
  // modal result. Left empty, the dialog counts as cancelled.
  std::function<int(TFicheConfigurationSmtp&)> ReponseSmtp;
  int Journaux = 0;
  std::vector<std::string> TracesOuvertes;
  // nil: the refresh fails
  std::function<bool(TypeConfigOAuthSmtp&)> Actualisation;
  int Actualisations = 0;
  // The same object is given out at each send, so the test can still read how often it was shown,
  // and whether it is visible, once the send is over.
  IPtr<TProgressionMuette> Progression{Creer<TProgressionMuette>()};

protected:
  bool CtrlEtShiftSeuls() const override { return CtrlShift; }
  int MontrerConfigurationSmtp(TFicheConfigurationSmtp& AFiche) override { return ReponseSmtp ? ReponseSmtp(AFiche) : mrCancel; }
  void OuvrirJournal() override { ++Journaux; }
  IPtr<IProgression> CreerProgression() override { return IPtr<IProgression>(Progression.get()); }
  void OuvrirFichierTrace(const std::string& ANom) override { TracesOuvertes.push_back(ANom); }
  bool ActualiserJetons(TypeConfigOAuthSmtp& AConfig) override
  {
    // The call is counted before its outcome is known, so a refresh that fails counts too.
    ++Actualisations;
    return Actualisation && Actualisation(AConfig);
  }
};

IPtr<IGestionnaireMethodeEnvoiEMail> Gestionnaire()
{
  IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(
    Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()),
                                          IPtr<IInstanciateurProtectionEnvoi>(Creer<TInstanciateurProtectionEnvoiCasParCas>())));
  // SMTP is the one sending method registered, so the test send has no other way to go.
  LGestionnaire->AjouterConstructeur(
    IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurMethodeSmtpAsync>(AttenteConsoleDeTestInterface())));
  return IPtr<IGestionnaireMethodeEnvoiEMail>(LGestionnaire.get());
}

class FicheParametresInternet : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
    // From here on the application's simple messages are recorded in FMessages and no box waits
    // for a click. The tests read each text as its kind, a bar, then the message.
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
  }
  void TearDown() override
  {
    // The registration is withdrawn before the main form is torn down, in the reverse order of
    // SetUp.
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Created, loaded and shown, as the editor does.
  TObjetPossede<TFicheEssai> Fiche(const TypeParametresSmtp& AParametres, IPtr<IFournisseurUtilisateurConnecteEMail> AUtilisateur = nullptr,
                                   TFicheParametresInternet::TypeOptions AOptions = {}, IPtr<IServiceEnvoiMailServeur> AEnvoi = nullptr,
                                   TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees)
  {
    // The dialog is handed back as an owned object: it is destroyed with the test's variable, or
    // earlier by reset() when a test wants it gone before opening the next one.
    TObjetPossede<TFicheEssai> f(Creer<TFicheEssai>(FFiche, nullptr, Identite(AGenre), AttenteConsoleDeTestInterface(), std::move(AEnvoi),
                                                    nullptr, std::move(AUtilisateur), AOptions, nullptr));
    // The settings are loaded before the form is shown. Show is not modal, so after a click on a
    // button the test can read the modal result and go on using the controls.
    f->ChargerParametres(AParametres);
    f->SetGestionnaireMethodeEnvoiEMail(Gestionnaire());
    f->Show();
    Application->ProcessMessages();
    return f;
  }
  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
};

// ---- Identity -----------------------------------------------------------------------------------

TEST_F(FicheParametresInternet, SansUtilisateurConnecteLesChampsPersonnelsSontObligatoires)
{
  // Three ways of having no connected identity to offer: no provider, a provider whose address is
  // empty, and a usable address hidden by the option. All three must lead to the same form, with
  // the personal fields enabled and the choice not shown.
  const struct
  {
    const char* Cas;
    IPtr<IFournisseurUtilisateurConnecteEMail> Utilisateur;
    bool MasquerIdentite;
  } LCas[] = {{"sans fournisseur", nullptr, false},
              {"sans adresse", UtilisateurConnecte("Jeanne Martin", ""), false},
              {"choix masqué", UtilisateurConnecte("Jeanne Martin", "j.martin@ecole.fr"), true}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    FMessages->Textes.clear();
    // the stored account asked for the connected identity: there is none to give
    TypeParametresSmtp P = ParametresCompte("", "");
    P.ComptesExpediteur.InfoExpediteurs[0].UtiliserIdentiteConnecte = true;
    TFicheParametresInternet::TypeOptions LOptions;
    LOptions.MasquerIdentiteConnectee = c.MasquerIdentite;
    TObjetPossede<TFicheEssai> f = Fiche(P, c.Utilisateur, LOptions);
    EXPECT_FALSE(f->rbUtiliserIdenteConnectee->GetVisible());
    EXPECT_FALSE(f->lblIdentiteConnectee->GetVisible());
    EXPECT_FALSE(f->rbIdentitePersonnalisee->GetVisible());
    EXPECT_TRUE(f->rbIdentitePersonnalisee->GetChecked());
    EXPECT_TRUE(f->EditName->GetEnabled());
    EXPECT_TRUE(f->EditEmail->GetEnabled());

    // name, then address: each refusal says why and focuses its field
    const struct
    {
      // The steps follow the order of the checks: with both fields empty it is the name that is
      // refused, and the address is looked at once the name is there. An address made of one space
      // counts as missing, not as badly formed.
      const char* Nom;
      const char* Adresse;
      const char* Message;
      TVnEdit* Champ;
    } LEtapes[] = {{"", "", "Vous devez spécifier le nom de l'expéditeur.", f->EditName},
                   {"Secrétariat", " ", "Vous devez spécifier l'adresse électronique de l'expéditeur.", f->EditEmail},
                   {"Secrétariat", "secr<etariat@ecole.fr", "L'adresse e-mail \"secr<etariat@ecole.fr\" est mal formée.", f->EditEmail}};
    for (const auto& e : LEtapes) {
      FMessages->Textes.clear();
      f->EditName->SetText(e.Nom);
      f->EditEmail->SetText(e.Adresse);
      // The focus is taken away first, so finding it on the field afterwards can only come from
      // the refusal.
      f->SetActiveControl(nullptr);
      f->BtnValider->Click();
      EXPECT_EQ(f->GetModalResult(), mrNone);
      ASSERT_EQ(FMessages->Textes.size(), 1u);
      EXPECT_EQ(FMessages->Textes[0], std::to_string(gmInformation) + "|" + e.Message);
      EXPECT_TRUE(e.Champ->Focused()) << e.Message;
    }
    // The spaces around the address are accepted and removed: the account read back holds it
    // without them.
    f->EditEmail->SetText(" secretariat@ecole.fr ");
    f->BtnValider->Click();
    EXPECT_EQ(f->GetModalResult(), mrOk);
    const TypeInfoExpediteurSmtp LCompte = f->LireParametres().GetInfoExpediteur();
    // The stored account had this set to true. Reading the controls has to correct it, or the
    // saved settings would ask for an identity that cannot be supplied.
    EXPECT_FALSE(LCompte.UtiliserIdentiteConnecte);
    EXPECT_EQ(LCompte.NomEtAdresse, (TypeNomEtAdresseEMail{"Secrétariat", "secretariat@ecole.fr"}));
  }
}

TEST_F(FicheParametresInternet, UtilisateurConnecteADeuxAdressesEnvoieDeLaPremiere)
{
  // The stored name and address differ from the connected user's, so each check shows which of the
  // two identities was read.
  TypeParametresSmtp P = ParametresCompte("Ancien nom", "ancien@ecole.fr");
  P.ComptesExpediteur.InfoExpediteurs[0].UtiliserIdentiteConnecte = true;
  // The user's addresses come as one text separated by semicolons. The first is taken and its
  // spaces removed, for the label as for the sender.
  TObjetPossede<TFicheEssai> f = Fiche(P, UtilisateurConnecte("Jeanne Martin", " j.martin@ecole.fr ; jeanne@perso.fr"));
  EXPECT_TRUE(f->rbUtiliserIdenteConnectee->GetVisible());
  EXPECT_TRUE(f->rbUtiliserIdenteConnectee->GetChecked());
  EXPECT_EQ(f->lblIdentiteConnectee->GetCaption(), "Jeanne Martin (j.martin@ecole.fr)");
  EXPECT_TRUE(f->lblIdentiteConnectee->GetEnabled());
  EXPECT_FALSE(f->EditName->GetEnabled());
  // the personal fields are not required with the connected identity
  f->EditName->SetText("");
  // The personal name has just been emptied, and validation still succeeds: the checks apply to
  // the identity chosen, not to fields that are disabled.
  f->BtnValider->Click();
  EXPECT_EQ(f->GetModalResult(), mrOk);
  TypeParametresSmtp LLus = f->LireParametres();
  EXPECT_EQ(LLus.GetInfoExpediteur().NomEtAdresse, (TypeNomEtAdresseEMail{"Jeanne Martin", "j.martin@ecole.fr"}));
  // The account in use is designated by its address, so it has to follow the new sender. The count
  // that follows shows that the stored account was replaced and that no second one was added.
  EXPECT_EQ(LLus.ComptesExpediteur.CompteUtilise, "j.martin@ecole.fr");
  EXPECT_EQ(LLus.ComptesExpediteur.InfoExpediteurs.size(), 1u);

  // the other choice enables the personal fields and reads them
  f->rbIdentitePersonnalisee->Click();
  EXPECT_FALSE(f->lblIdentiteConnectee->GetEnabled());
  EXPECT_TRUE(f->EditName->GetEnabled());
  f->EditName->SetText("Vie scolaire");
  // The name is the one just typed, while the address is still that of the stored account: showing
  // the connected identity did not overwrite the personal fields.
  EXPECT_EQ(f->LireParametres().GetInfoExpediteur().NomEtAdresse, (TypeNomEtAdresseEMail{"Vie scolaire", "ancien@ecole.fr"}));

  f.reset();
  // an address of the user's that no envelope can carry is refused before the dialog closes
  TObjetPossede<TFicheEssai> g = Fiche(P, UtilisateurConnecte("Jeanne Martin", "j.martin@ecole.fr>;jeanne@perso.fr"));
  g->BtnValider->Click();
  EXPECT_EQ(g->GetModalResult(), mrNone);
  ASSERT_FALSE(FMessages->Textes.empty());
  EXPECT_EQ(FMessages->Textes.back(), std::to_string(gmInformation) + "|L'adresse e-mail \"j.martin@ecole.fr>\" est mal formée.");
}

TEST_F(FicheParametresInternet, AdressesMarqueesEnQuittantLeurChamp)
{
  TObjetPossede<TFicheEssai> f = Fiche(ParametresCompte("Secrétariat", "secretariat@ecole.fr"));
  // The sender field holds one address, while the reply and copy fields accept several separated
  // by semicolons, where one bad entry is enough to mark the whole field. The hint differs
  // accordingly.
  const struct
  {
    TVnEdit* Champ;
    const char* Texte;
    const char* Conseil;
  } LCas[] = {{f->EditEmail, "secretariat@ecole.fr", ""},
              {f->EditEmail, "secretariat@", "Adresse e-mail est mal formée."},
              {f->EditReplyTo, "a@ecole.fr;b@", "Au moins une des adresses e-mail est mal formée."},
              {f->EditAdresseDesCopies, "archives@ecole.fr;copies@ecole.fr", ""}};
  for (const auto& c : LCas) {
    c.Champ->SetText(c.Texte);
    // The exit handler is called directly, so the check does not depend on moving the focus.
    c.Champ->OnExit(c.Champ);
    EXPECT_EQ(c.Champ->GetHint(), c.Conseil) << c.Texte;
    // The colour and the hint must agree: the error colour is there exactly when a hint is
    // expected, and an empty hint goes with the normal colour.
    EXPECT_EQ(c.Champ->GetFont().GetColor() == CouleurAdresseMailIncorrecte, *c.Conseil != 0) << c.Texte;
  }
}

// ---- Options and confirmation -------------------------------------------------------------------

TEST_F(FicheParametresInternet, ReponseEtCopieRelues)
{
  // Every option is stored with a value that shows: a reply address, a copy with its address, and
  // the hidden copy turned off.
  TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
  TypeInfoExpediteurSmtp& LCompte = P.ComptesExpediteur.InfoExpediteurs[0];
  LCompte.AdresseReponse = "reponses@ecole.fr";
  LCompte.ConserverUneCopie = true;
  LCompte.AdresseDesCopies = "archives@ecole.fr";
  LCompte.TousEnCopieCachee = false;
  TObjetPossede<TFicheEssai> f = Fiche(P);
  EXPECT_TRUE(f->chkCustomReply->GetChecked());
  EXPECT_TRUE(f->EditReplyTo->GetEnabled());
  EXPECT_EQ(f->EditReplyTo->GetText(), "reponses@ecole.fr");
  EXPECT_TRUE(f->EditAdresseDesCopies->GetEnabled());
  EXPECT_FALSE(f->CBEnCopieCachee->GetChecked());

  // unticked, the reply address is stored empty and the box comes back unticked
  f->chkCustomReply->Click();
  EXPECT_FALSE(f->EditReplyTo->GetEnabled());
  // The copy box is still ticked, so an address made of spaces is refused as missing.
  f->EditAdresseDesCopies->SetText("  ");
  f->BtnValider->Click();
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  EXPECT_EQ(FMessages->Textes[0],
            std::to_string(gmInformation) + "|Vous devez spécifier l'adresse électronique de destination des copies.");
  EXPECT_TRUE(f->EditAdresseDesCopies->Focused());
  // Unticking the box lifts the requirement: the field still holds its two spaces, yet the next
  // validation succeeds.
  f->CBConserverUneCopie->Click();
  EXPECT_FALSE(f->EditAdresseDesCopies->GetEnabled());
  f->BtnValider->Click();
  ASSERT_EQ(f->GetModalResult(), mrOk);
  const TypeParametresSmtp LLus = f->LireParametres();
  EXPECT_EQ(LLus.GetInfoExpediteur().AdresseReponse, "");
  EXPECT_FALSE(LLus.GetInfoExpediteur().ConserverUneCopie);
  f.reset();
  // Nothing but the settings read back is given to the new dialog. The reply box is therefore set
  // from the address alone, and an empty address means unticked.
  TObjetPossede<TFicheEssai> g = Fiche(LLus);
  EXPECT_FALSE(g->chkCustomReply->GetChecked());
  EXPECT_FALSE(g->EditReplyTo->GetEnabled());
  g.reset();

  // the copy option hidden
  TFicheParametresInternet::TypeOptions LOptions;
  // The stored account still asks for a copy; the option hides the controls whatever the account
  // says.
  LOptions.MasquerCopie = true;
  TObjetPossede<TFicheEssai> h = Fiche(P, nullptr, LOptions);
  EXPECT_FALSE(h->CBConserverUneCopie->GetVisible());
  EXPECT_FALSE(h->EditAdresseDesCopies->GetVisible());
}

TEST_F(FicheParametresInternet, PosteJamaisValideResteNonConfirme)
{
  // SMTP part, account: confirmed as stored
  const struct
  {
    // The two stored marks are read as one: with just the SMTP part or just the account confirmed,
    // both come back unconfirmed, and both must be set for either to stay so.
    bool Smtp, Compte, Confirmes;
  } LCas[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& c : LCas) {
    TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
    P.ConfigSmtp.Confirmes = c.Smtp;
    P.ComptesExpediteur.InfoExpediteurs[0].Confirmes = c.Compte;
    TObjetPossede<TFicheEssai> f = Fiche(P);
    // Read before any validation: opening the dialog and reading its controls must not confirm
    // settings that nobody has accepted. The click on the button below does, whatever was stored.
    TypeParametresSmtp LLus = f->LireParametres();
    EXPECT_EQ(LLus.ConfigSmtp.Confirmes, c.Confirmes) << c.Smtp << c.Compte;
    EXPECT_EQ(LLus.GetInfoExpediteur().Confirmes, c.Confirmes) << c.Smtp << c.Compte;
    f->BtnValider->Click();
    LLus = f->LireParametres();
    EXPECT_TRUE(LLus.ConfigSmtp.Confirmes && LLus.GetInfoExpediteur().Confirmes) << c.Smtp << c.Compte;
  }
}

// ---- The server's word, the SMTP settings and the journal --------------------------------------

TEST_F(FicheParametresInternet, ParoleDuServeurSurLEnvoi)
{
  // The server is asked once, and only when there is a service and the application is not
  // single-user. If it sends, the choice and the journal appear; if it does not, a label says that
  // the client sends; if it was not asked, the plain title remains with neither.
  const struct
  {
    const char* Cas;
    bool AvecService;
    TypeGenreApplicationVarne Genre;
    bool PermetEnvoi;
    int Questions;
    const char* Titre;
    bool Choix, PriseEnCharge;
  } LCas[] = {
    {"sans service", false, GAI_AdminServeurDonnees, true, 0, "Paramètres d'envoi", false, false},
    {"monoposte", true, GAI_Monoposte, true, 0, "Paramètres d'envoi", false, false},
    {"le serveur envoie", true, GAI_AdminServeurDonnees, true, 1,
     "Paramètres d'envoi : le serveur est configuré pour prendre en charge l'envoi", true, false},
    {"le serveur n'envoie pas", true, GAI_AdminServeurDonnees, false, 1,
     "Paramètres d'envoi : le serveur n'est pas configuré pour prendre en charge l'envoi", false, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    // The service is created even in the case that does not pass it to the dialog, so its count
    // can be read there as well and must be 0.
    IPtr<TServiceEnvoiEssai> LService(Creer<TServiceEnvoiEssai>());
    LService->Permet = c.PermetEnvoi;
    TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
    // Sending through the server is stored in all the cases, including those that cannot offer it;
    // reading back must then give false, or mail would be left to a server that does not send it.
    P.ComptesExpediteur.InfoExpediteurs[0].EnvoyerSurLeServeur = true;
    TObjetPossede<TFicheEssai> f = Fiche(P, nullptr, {}, c.AvecService ? IPtr<IServiceEnvoiMailServeur>(LService.get()) : nullptr, c.Genre);
    EXPECT_EQ(LService->Questions, c.Questions);
    EXPECT_EQ(f->PuceParametresServeurSMTP->GetCaption(), c.Titre);
    EXPECT_EQ(f->rbParamServeur->GetVisible() && f->pnlChoixParametres->GetVisible(), c.Choix);
    EXPECT_EQ(f->btnJournalEvt->GetVisible(), c.Choix);
    EXPECT_EQ(f->lblPriseEnCharge->GetVisible(), c.PriseEnCharge);
    if (c.PriseEnCharge) {
      EXPECT_EQ(f->lblPriseEnCharge->GetCaption(), "L'envoi se fait obligatoirement via le client.");
    }
    // the stored choice of the server holds only where it is offered
    EXPECT_EQ(f->LireParametres().ComptesExpediteur.EnvoyerSurLeServeur, c.Choix);
    if (!c.Choix)
      continue;
    // through the server: the journal, no SMTP summary; own settings: the other way round
    EXPECT_TRUE(f->btnJournalEvt->GetEnabled());
    EXPECT_FALSE(f->pnlSMTPServeurAvecApercu->GetVisible());
    f->btnJournalEvt->Click();
    EXPECT_EQ(f->Journaux, 1);
    f->rbParamPerso->Click();
    EXPECT_FALSE(f->btnJournalEvt->GetEnabled());
    EXPECT_TRUE(f->pnlSMTPServeurAvecApercu->GetVisible());
    EXPECT_FALSE(f->LireParametres().ComptesExpediteur.EnvoyerSurLeServeur);
    // Once the SMTP summary appears, the test panel has to be placed below it and not stay where
    // it was while the summary was hidden.
    EXPECT_GT(f->pnlTesterEnvoiMails->GetTop(), f->pnlSMTPServeurAvecApercu->GetTop());
  }
}

TEST_F(FicheParametresInternet, ParametresSmtpDuPoste)
{
  TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
  // Without a server name the SMTP settings count as undefined, which gives the label its warning
  // text and colour.
  P.ConfigSmtp.NomServeur.clear();
  TObjetPossede<TFicheEssai> f = Fiche(P);
  EXPECT_EQ(f->lblParamSMTPServeur->GetCaption(), "Les paramètres SMTP liés à ce poste ne sont pas définis");
  EXPECT_EQ(f->lblParamSMTPServeur->GetFont().GetColor(), 1966300);

  // cancelled: nothing changes; validated: the dialog's settings and the summary
  for (const int LReponse : {static_cast<int>(mrCancel), static_cast<int>(mrOk)}) {
    // Cancel comes first, while the edited settings are still empty. The name typed in the dialog
    // must then be dropped, and the second turn shows that the same entry is kept on OK.
    std::string LAdresseVue;
    // The answer is set again at each turn because it refers to that turn's variables; it runs
    // during the click below.
    f->ReponseSmtp = [&](TFicheConfigurationSmtp& AFiche) {
      LAdresseVue = AFiche.Frame()->EditNomCompteSMTP->GetText();
      AFiche.Frame()->EditSmtp->SetText("smtp.ecole.fr");
      return LReponse;
    };
    f->BtnParamSMTPServeur->Click();
    // the account's address stands for the login
    EXPECT_EQ(LAdresseVue, "secretariat@ecole.fr");
    EXPECT_EQ(f->ConfigSmtpEditee().NomServeur, LReponse == mrOk ? "smtp.ecole.fr" : "");
  }
  EXPECT_EQ(f->lblParamSMTPServeur->GetCaption(), "Les paramètres définis pour ce poste sont :");
  EXPECT_NE(f->lblParamSMTPServeur->GetFont().GetColor(), 1966300);
  // The summary is built from the server name and the port. The dialog handed to the answer had
  // just its server name changed, so the port is the one it was opened with.
  EXPECT_EQ(f->lblApercuParamSMTPServeur->GetCaption(), "smtp.ecole.fr:587");
  EXPECT_EQ(f->LireParametres().ConfigSmtp.NomServeur, "smtp.ecole.fr");
}

// ---- The test send ------------------------------------------------------------------------------

TEST_F(FicheParametresInternet, TestRefuseAvantDEnvoyer)
{
  // One obstacle per case, each stopping the send with a single message. A missing name or server
  // is refused before any refresh is attempted, hence the 0 in the last column; expired tokens
  // cost one attempt, which fails because no refresh is set.
  const struct
  {
    const char* Cas;
    bool SansNom, SansServeur, OAuthExpire, ActualisationReussie;
    std::vector<std::string> Messages;
    int Actualisations;
  } LCas[] = {
    {"nom manquant", true, false, false, false, {"0|Vous devez spécifier le nom de l'expéditeur."}, 0},
    {"sans serveur", false, true, false, false, {"0|Les paramètres d'envoi des e-mails sont incomplets."}, 0},
    {"jetons non actualisés", false, false, true, false, {"0|L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué."}, 1},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    FMessages->Textes.clear();
    TypeParametresSmtp P = ParametresCompte(c.SansNom ? "" : "Secrétariat", "secretariat@ecole.fr");
    if (c.SansServeur)
      P.ConfigSmtp.NomServeur.clear();
    if (c.OAuthExpire)
      AvecOAuthExpire(P.ConfigSmtp);
    TObjetPossede<TFicheEssai> f = Fiche(P);
    f->BtnTesterSmtp->Click();
    EXPECT_EQ(FMessages->Textes, c.Messages);
    EXPECT_EQ(f->Actualisations, c.Actualisations);
    // The progress window belongs to the send itself, so a refusal must come before it is shown.
    EXPECT_EQ(f->Progression->Affichages, 0);
  }
}

TEST_F(FicheParametresInternet, TestEnvoyeAuServeurSmtp)
{
  using namespace pair_smtp;
  // With exactly Ctrl and Shift, the session's dialogue goes to the private trace, opened after.
  for (const bool LCtrlShift : {false, true}) {
    SCOPED_TRACE(LCtrlShift);
    FMessages->Textes.clear();
    FMessages->Titres.clear();
    std::error_code LErreur;
    // A trace left by an earlier run is removed, so that a file found afterwards was written by
    // this one. With the error code, a file that does not exist raises nothing.
    std::filesystem::remove(CheminTraceTestParametresSmtp(), LErreur);
    // The script refuses the sender and then expects the client to close. Its MAIL FROM line
    // checks the envelope: it must carry the first address of the connected user, not the second
    // one nor that of the stored account.
    TPairSmtpEssai LPair({Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 ok\r\n"),
                          Attendre("MAIL FROM: <j.martin@ecole.fr>\r\n"), Envoyer("550 5.7.1 expediteur refuse pour l'essai\r\n"),
                          AttendreFermeture()});
    TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
    P.ConfigSmtp.NomServeur = "127.0.0.1";
    P.ConfigSmtp.PortTcpServeur = LPair.Port();
    // The scripted server speaks plain text and announces no extension, so encryption has to be
    // off for the dialogue to match.
    P.ConfigSmtp.SansChiffrement = true;
    P.ComptesExpediteur.InfoExpediteurs[0].UtiliserIdentiteConnecte = true;
    TObjetPossede<TFicheEssai> f = Fiche(P, UtilisateurConnecte("Jeanne Martin", "j.martin@ecole.fr;jeanne@perso.fr"));
    f->CtrlShift = LCtrlShift;
    f->BtnTesterSmtp->Click();
    // The peer is ended before its errors are read, so that the whole script, up to the awaited
    // closing, is covered by the check.
    LPair.Terminer();
    EXPECT_EQ(LPair.Erreurs(), "");
    EXPECT_EQ(f->Progression->Affichages, 1);
    // The window was shown once and must be hidden again although the send failed, or it would
    // stay over the error message.
    EXPECT_FALSE(f->Progression->Visible);
    ASSERT_EQ(FMessages->Textes.size(), 1u);
    EXPECT_EQ(FMessages->Titres[0], "La connexion avec le serveur SMTP a échoué");
    // The server's own words have to reach the user, since they say why the message was refused.
    EXPECT_NE(FMessages->Textes[0].find("expediteur refuse pour l'essai"), std::string::npos) << FMessages->Textes[0];
    if (!LCtrlShift) {
      EXPECT_TRUE(f->TracesOuvertes.empty());
      continue;
    }
    ASSERT_EQ(f->TracesOuvertes, std::vector<std::string>{CheminTraceTestParametresSmtp()});
    struct stat LEtat
    {};
    ASSERT_EQ(::stat(CheminTraceTestParametresSmtp().c_str(), &LEtat), 0);
    // The mask keeps the permission bits and drops the file type. 0600 means reading and writing
    // for the owner alone, as the trace holds the session's dialogue.
    EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
    std::ifstream LFichier(CheminTraceTestParametresSmtp());
    const std::string LTexte((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
    EXPECT_NE(LTexte.find("MAIL FROM: <j.martin@ecole.fr>"), std::string::npos) << LTexte;
    std::filesystem::remove(CheminTraceTestParametresSmtp(), LErreur);
  }
}

TEST_F(FicheParametresInternet, JetonsExpiresActualisesAvantLeTest)
{
  using namespace pair_smtp;
  // The server offers OAUTHBEARER and then cuts the connection. The send therefore fails after the
  // refresh, which is enough here: the test is about the tokens, not about a message delivered.
  TPairSmtpEssai LPair(
    {Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 AUTH OAUTHBEARER\r\n"), Couper()});
  TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
  P.ConfigSmtp.NomServeur = "127.0.0.1";
  P.ConfigSmtp.PortTcpServeur = LPair.Port();
  P.ConfigSmtp.SansChiffrement = true;
  AvecOAuthExpire(P.ConfigSmtp);
  TObjetPossede<TFicheEssai> f = Fiche(P);
  // This stands for a refresh that succeeds: it puts in a new token and an expiry 3,600,000 ms, or
  // one hour, ahead on the same monotonic clock.
  f->Actualisation = [](TypeConfigOAuthSmtp& AConfig) {
    AConfig.JetonAcces.AffecterValeur("jeton.neuf");
    AConfig.ExpirationJetonAcces = TickMonotoneMs() + 3600000;
    return true;
  };
  f->BtnTesterSmtp->Click();
  LPair.Terminer();
  EXPECT_EQ(f->Actualisations, 1);
  // Two messages in this order: the notice that the tokens were refreshed, then the failure of the
  // connection. The second shows that the test went on to the server after the refresh.
  ASSERT_EQ(FMessages->Textes.size(), 2u);
  EXPECT_EQ(FMessages->Textes[0], std::to_string(gmAvertissement) + "|Les jetons OAuth pour l'envoi des e-mails ont été actualisés.");
  EXPECT_EQ(FMessages->Titres[1], "La connexion avec le serveur SMTP a échoué");
  // the new tokens stay with the edited settings
  EXPECT_EQ(f->LireParametres().ConfigSmtp.ConfigOAuth.JetonAcces.ValeurEnClair(), "jeton.neuf");
}
}  // namespace
