// The SAML settings form on the headless window back end, with a provider double and a real
// multicast invoker playing the server's notifications: the display by contact status, the check
// of the metadata address on leaving its edit, the answers of the current check and of older
// ones, the identification dialog, the saving of the service-provider metadata, the closing query
// on the service address, and the form providers handed with the product's instanciators.
#include "AdminServeur/Delegation/FrameParametresClientSaml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Delegation/FicheAS_ParametresClientOidc.h"
#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Delegation/FrameParametresClientWsFed.h"
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"
#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Xml/Xml.h"
#include "tests/AdminServeur/Delegation/DoublesFormeCas.h"
#include "tests/AdminServeur/Delegation/DoublesFormesMetadata.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// Both address checks share this wording: the tests on the metadata edit and on the closing query
// compare the recorded box with it letter for letter, so a change of text in the form has to be
// made here too.
const char* const CUrlInvalide = "Elle doit impérativement commencer par \"https://\" ou \"http://\"";

// The record starts as that of a contacted server with two claims and no certificate. A test that
// needs another starting state changes FFournisseur->Parametres before calling Forme(), because
// the form takes its values from the record while it is being initialised.
class FormeParametresSaml : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FFournisseur->Parametres.UrlDeService = "https://brevane.exemple.fr/";
    FFournisseur->Parametres.URLMetadataServeur = "https://idp.exemple.fr/metadata";
    FFournisseur->Parametres.ServeurContacte = scs_Contacte;
    FFournisseur->Parametres.Claims = {{"urn:uid", "Identifiant"}, {"urn:mail", "Courriel"}};
    // This must stay one of the two claims above: the identification dialog shows it as the stored
    // choice, and the other one, urn:mail, is what the dialog test switches to.
    FFournisseur->Parametres.IdentifiantUnique = "urn:uid";
  }
  // Each call builds and initialises a new form on the same provider and the same invoker, and the
  // test frees it itself. The default null certificate gives the case where the closing query has
  // nothing to compare the service address with.
  TFrameParametresClientSaml* Forme(const IPtr<ICertificat>& ACertificat = nullptr)
  {
    IPtr<IInformationApplication> LApplication(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
    // The doubles are cast to one named interface before being wrapped as IInterface, so the
    // pointer handed over is that of the interface the form needs and not of another base of the
    // double.
    auto* f = Creer<TFrameParametresClientSaml>(FFiche, LApplication, IPtr<IInterface>(static_cast<IMonsieurFiche*>(FFiches.get())),
                                                IPtr<IInterface>(static_cast<IFournisseurInformationSaml*>(FFournisseur.get())),
                                                FInvocateur, false, IdentifiantsAideSamlHalvec(PVN_BREVANE));
    f->Initialiser("Paramètres SAML", ACertificat, "");
    return f;
  }
  // A call on the returned interface is multicast to whoever is subscribed at that moment, which
  // is how a test plays the server. The call identifier passed as first argument is what lets a
  // form tell the answer to its own check from the others.
  INotifASIntegrationSaml* Serveur() { return FInvocateur->Invocateur<INotifASIntegrationSaml>().get(); }
  // The metadata address typed and the edit left.
  void Quitter(TFrameParametresClientSaml* f, const std::string& AUrl)
  {
    // Setting the text does not move the focus, so the exit handler has to be called by hand for
    // the check to start.
    f->EditUrlServeurSaml()->SetText(AUrl);
    f->EditUrlServeurSamlExit(nullptr);
  }
  // Keeps the texts alone, in the order the boxes appeared, so that one comparison covers the
  // number of messages, their order and their wording. An empty list means that no box was shown.
  std::vector<std::string> Textes() const
  {
    std::vector<std::string> L;
    for (const TBoiteEnregistree& B : FMessages.Boites())
      L.push_back(B.Texte);
    return L;
  }
  IPtr<TFournisseurSamlEssai> FFournisseur = Creer<TFournisseurSamlEssai>();
  IPtr<TMonsieurFicheEssai> FFiches = Creer<TMonsieurFicheEssai>();
  // FInvocateur is obtained from this manager in its own initialiser, so the manager has to stay
  // declared before it. Members are destroyed in reverse order, hence the invoker reference goes
  // first.
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
  IPtr<TObjInvocateurMultipleInterface> FInvocateur = FGestionnaire.GetInvocateur<INotifASIntegrationSaml>();
  // Message boxes are recorded here and answered from FReponses, so a test never waits for a user.
  TMessagesConsoleInstalles FMessages;
};
}  // namespace

TEST_F(FormeParametresSaml, LAffichageSuitLeStatutDeContactEnregistre)
{
  // One row for each status. Valider is the state expected of four controls at once, OK,
  // identification, the download button and its panel: of the four statuses, only scs_Contacte
  // enables them. A check still running shows the gauge alone, a failed one the error label alone.
  struct
  {
    TypeStatutContactServeur Statut;
    bool Erreur, Jauge, UrlLogin, Valider;
  } LCas[] = {{scs_Inconnu, false, false, false, false},
              {scs_Contacte, false, false, true, true},
              {scs_EnCours, false, true, false, false},
              {scs_Erreur, true, false, false, false}};
  for (const auto& c : LCas) {
    FFournisseur->Parametres.ServeurContacte = c.Statut;
    TFrameParametresClientSaml* f = Forme();
    EXPECT_EQ(f->lblErreurContactServeur()->GetVisible(), c.Erreur) << c.Statut;
    EXPECT_EQ(f->gaugeContactServeur()->GetVisible(), c.Jauge) << c.Statut;
    EXPECT_EQ(f->pnlUrlLogin()->GetVisible(), c.UrlLogin) << c.Statut;
    // The list type is written out because the controls are of different classes: from the bare
    // braces the compiler could not deduce a common TControl pointer.
    for (TControl* LControle : std::initializer_list<TControl*>{f->BtnOK(), f->btnParametresIdentification(), f->BtnTelechargerMetadata(),
                                                                f->pnlTelechargerMetadata()})
      EXPECT_EQ(LControle->GetEnabled(), c.Valider) << c.Statut << " " << LControle->GetName();
    f->Free();
  }
  // The record as shown, and both radio buttons off in the record: "Tout le temps" selected.
  TFrameParametresClientSaml* f = Forme();
  EXPECT_EQ(f->GetCaption(), "Paramètres SAML");
  EXPECT_EQ(f->BtnOK()->GetCaption(), "&Valider");
  EXPECT_EQ(f->EditNomDelegation()->GetText(), "Délégation de l'académie");
  EXPECT_EQ(f->EditUrlServeurSaml()->GetText(), "https://idp.exemple.fr/metadata");
  EXPECT_EQ(f->EditUrlService()->GetText(), "https://brevane.exemple.fr/");
  EXPECT_EQ(f->EditUrlServeurSaml()->GetName(), "EditUrlServeurSaml");
  EXPECT_TRUE(f->rbToutLeTemps()->GetChecked());
  // Checked and disabled together is the expected state here: the choice is prepared for the user,
  // but it opens only with direct login, as the test of the current check's answer shows after
  // ticking chkLoginDirect.
  EXPECT_FALSE(f->rbToutLeTemps()->GetEnabled()) << "direct login off";
  EXPECT_EQ(f->lblTitrelUrlPublique()->GetCaption(), "URL de Serveur BREVANE pour le serveur Saml :");
  EXPECT_EQ(f->lblErreurContactServeur()->GetCaption(), "Impossible de contacter le serveur Saml");
  f->Free();
}

TEST_F(FormeParametresSaml, LAdresseDesMetadataEstVerifieeParLeServeurEnQuittantSonEdit)
{
  // Statut is the form's status once the edit has been left. The record starts at scs_Contacte, so
  // the ftp row expects that status to be kept, the refusal having changed nothing, while the
  // empty address falls back to scs_Inconnu without any message. The two accepted addresses go to
  // scs_EnCours and wait for an answer.
  struct
  {
    const char* Saisie;
    bool Envoye;
    TypeStatutContactServeur Statut;
    bool Message;
  } LCas[] = {
    {"", false, scs_Inconnu, false},
    {"ftp://idp.exemple.fr/metadata", false, scs_Contacte, true},
    // Only the four letters are asked for here: the server judges the rest.
    {"HTTPfoo", true, scs_EnCours, false},
    {"https://idp.exemple.fr/autre", true, scs_EnCours, false},
  };
  for (const auto& c : LCas) {
    // The recorder and the provider double outlive the form of each row, so both lists are emptied
    // for the counts below to concern this row alone.
    FMessages->FBoites.clear();
    FFournisseur->Verifications.clear();
    TFrameParametresClientSaml* f = Forme();
    Quitter(f, c.Saisie);
    EXPECT_EQ(f->Statut(), c.Statut) << c.Saisie;
    // OK therefore stays enabled after the refused ftp address, since the earlier contact still
    // stands, and is disabled by the empty address as well as by a running check.
    EXPECT_EQ(f->BtnOK()->GetEnabled(), c.Statut == scs_Contacte) << c.Saisie;
    EXPECT_EQ(f->gaugeContactServeur()->GetVisible(), c.Statut == scs_EnCours) << c.Saisie;
    // An assertion that stops the test, because the lines below read element 0, which does not
    // exist if nothing was sent.
    ASSERT_EQ(FFournisseur->Verifications.size(), c.Envoye ? 1u : 0u) << c.Saisie;
    if (c.Envoye) {
      EXPECT_EQ(FFournisseur->Verifications[0].Url, c.Saisie);
      // The identifier sent to the server has to be the one the subscriber holds: with two
      // different values the answer would never be recognised and the gauge would run on.
      EXPECT_EQ(FFournisseur->Verifications[0].IdAppel, f->Abonne()->IdAppel());
    }
    // A refused address subscribes nothing; an empty one does, and sends nothing.
    EXPECT_EQ(FInvocateur->NombreAbonnes(), c.Message ? 0 : 1) << c.Saisie;
    EXPECT_EQ(Textes(), c.Message ? std::vector<std::string>{CUrlInvalide} : std::vector<std::string>{}) << c.Saisie;
    if (c.Message) {
      EXPECT_EQ(FMessages.Boites()[0].Titre, "L'URL saisie n'est pas valide");
    }
    f->Free();
    EXPECT_EQ(FInvocateur->NombreAbonnes(), 0) << c.Saisie << ": the freed form leaves no subscriber";
  }
}

// The server's answer dispatched while the check's call still waits: the form ends contacted,
// not running for ever.
TEST_F(FormeParametresSaml, UneReponseArriveePendantLAppelTermineLaVerification)
{
  // Starting from an unknown status, the scs_Contacte expected at the end can come only from the
  // answer, not from the record.
  FFournisseur->Parametres.ServeurContacte = scs_Inconnu;
  TFrameParametresClientSaml* f = Forme();
  // This runs inside the provider's check call, before control is back in the exit handler. It
  // holds the form to an order: subscriber registered and status set to running first, call sent
  // last. A status set after the call would overwrite the result, and a later subscription would
  // miss the answer altogether.
  FFournisseur->PendantVerification = [&](const TGUID& AIdAppel) {
    Serveur()->SurReussiteVerificationMetadata(AIdAppel, "https://idp.exemple.fr/sso", {}, scs_Contacte);
  };
  Quitter(f, "https://idp.exemple.fr/metadata");
  EXPECT_EQ(f->Statut(), scs_Contacte);
  EXPECT_TRUE(f->BtnOK()->GetEnabled());
  f->Free();
}

TEST_F(FormeParametresSaml, SeuleLaReponseDeLaDerniereVerificationCompte)
{
  FFournisseur->Parametres.ServeurContacte = scs_Inconnu;
  TFrameParametresClientSaml* f = Forme();
  Quitter(f, "https://idp.exemple.fr/premier");
  // Copied by value, because the next check replaces the subscriber that holds it.
  const TGUID LPremier = f->Abonne()->IdAppel();
  Quitter(f, "https://idp.exemple.fr/metadata");
  const TGUID LSecond = f->Abonne()->IdAppel();
  EXPECT_NE(LPremier, LSecond);
  EXPECT_EQ(FInvocateur->NombreAbonnes(), 1) << "the second check dropped the first subscriber";

  // The first check's answer, and one of another call: the gauge keeps running.
  Serveur()->SurReussiteVerificationMetadata(LPremier, "https://idp.exemple.fr/ancien", {{"urn:x", "X"}}, scs_Contacte);
  // A failure carrying a foreign identifier has to be ignored just as an outdated success is,
  // otherwise another call's error would stop this form's check.
  Serveur()->SurErreurVerificationMetadata(TGUID::Nouveau(), "injoignable", scs_Erreur);
  EXPECT_EQ(f->Statut(), scs_EnCours);
  EXPECT_TRUE(f->gaugeContactServeur()->GetVisible());
  EXPECT_FALSE(f->BtnOK()->GetEnabled());

  // The current check's success: claims and login address, the edits as typed.
  f->EditUrlService()->SetText("https://autre.exemple.fr/");
  // Ticked before the answer arrives. The checks below then show that the success first collects
  // the controls into the working copy, where LoginDirect becomes true, and that the display is
  // refreshed afterwards, which enables rbToutLeTemps.
  SetCocheSansClic(f->chkLoginDirect(), true);
  Serveur()->SurReussiteVerificationMetadata(LSecond, "https://idp.exemple.fr/sso", {{"urn:uid", "Identifiant"}, {"urn:sn", "Nom"}},
                                             scs_Contacte);
  // The accepted answer ends the subscription, so a repeat of the same notification would find no
  // one listening.
  EXPECT_EQ(FInvocateur->NombreAbonnes(), 0);
  EXPECT_EQ(f->Abonne(), nullptr);
  EXPECT_EQ(f->Statut(), scs_Contacte);
  EXPECT_FALSE(f->gaugeContactServeur()->GetVisible());
  EXPECT_TRUE(f->pnlUrlLogin()->GetVisible());
  EXPECT_EQ(f->edtUrlLogin()->GetText(), "https://idp.exemple.fr/sso");
  EXPECT_EQ(f->EditUrlService()->GetText(), "https://autre.exemple.fr/");
  EXPECT_TRUE(f->BtnOK()->GetEnabled());
  // The record held two claims as well, so this count does not prove the replacement by itself.
  // The comparison of R.Claims after the validation does, with urn:sn in the place of urn:mail.
  EXPECT_EQ(f->CopieTravail().Claims.size(), 2u);
  EXPECT_EQ(f->CopieTravail().ServeurContacte, scs_Contacte);
  EXPECT_TRUE(f->CopieTravail().LoginDirect);
  EXPECT_TRUE(f->rbToutLeTemps()->GetEnabled());

  // Validated: the record with the check's claims and the controls' values.
  PendantDialogueModal<TFrameParametresClientSaml>([](TFrameParametresClientSaml* d) { d->BtnOK()->Click(); });
  // The action registered just above runs while Executer shows the form modally, so it has to be
  // given before this call. OK makes Executer return true after one single write to the provider.
  EXPECT_TRUE(f->Executer());
  EXPECT_EQ(FFournisseur->Ecritures, 1);
  // Bound to the provider's stored record and not to the form's working copy, so the comparisons
  // below concern what was really written.
  const TypeParametresSaml& R = FFournisseur->Parametres;
  EXPECT_EQ(R.URLMetadataServeur, "https://idp.exemple.fr/metadata");
  EXPECT_EQ(R.UrlDeService, "https://autre.exemple.fr/");
  EXPECT_EQ(R.Nom, "Délégation de l'académie");
  EXPECT_EQ(R.Claims, (std::vector<TypeClaim>{{"urn:uid", "Identifiant"}, {"urn:sn", "Nom"}}));
  EXPECT_EQ(R.ServeurContacte, scs_Contacte);

  // A failure of a later check: the fixed text, not the server's message.
  Quitter(f, "https://idp.exemple.fr/panne");
  // The same form is used again after its validation. The new check has its own subscriber, so the
  // identifier is read afresh: neither LPremier nor LSecond would be accepted here.
  Serveur()->SurErreurVerificationMetadata(f->Abonne()->IdAppel(), "Le serveur ne répond pas", scs_Erreur);
  EXPECT_TRUE(f->lblErreurContactServeur()->GetVisible());
  EXPECT_EQ(f->lblErreurContactServeur()->GetCaption(), "Impossible de contacter le serveur Saml");
  EXPECT_FALSE(f->BtnOK()->GetEnabled());
  f->Free();
}

TEST_F(FormeParametresSaml, LaFormeFermeeOuLibereeAvecUneVerificationEnCoursNeLaisseAucunAbonne)
{
  TFrameParametresClientSaml* f = Forme();
  Quitter(f, "https://idp.exemple.fr/metadata");
  // Taken while the form is alive, because the late answer is sent after its release.
  const TGUID LAppel = f->Abonne()->IdAppel();
  EXPECT_EQ(FInvocateur->NombreAbonnes(), 1);
  f->Free();
  EXPECT_EQ(FInvocateur->NombreAbonnes(), 0);
  // The late answer reaches nothing.
  Serveur()->SurReussiteVerificationMetadata(LAppel, "https://idp.exemple.fr/sso", {}, scs_Contacte);

  // Closed while the check runs: the subscriber leaves with the closing.
  f = Forme();
  Quitter(f, "https://idp.exemple.fr/metadata");
  PendantDialogueModal<TFrameParametresClientSaml>([](TFrameParametresClientSaml* d) { d->BtnCancel()->Click(); });
  EXPECT_FALSE(f->Executer());
  EXPECT_EQ(FInvocateur->NombreAbonnes(), 0);
  // Here the form still exists after closing, unlike in the first half where its destruction
  // removed the subscriber. The closing itself has to release it, otherwise an answer could still
  // change a form that is no longer shown.
  EXPECT_EQ(f->Abonne(), nullptr);
  f->Free();
}

TEST_F(FormeParametresSaml, LeDialogueDIdentificationChoisitLIdentifiantUnique)
{
  TFrameParametresClientSaml* f = Forme();
  // The cancelled pass comes first on purpose: it leaves urn:uid in place, so the second dialog
  // opens on the same identifier and the check inside the action holds for both passes. The
  // reverse order would show urn:mail the second time.
  for (bool LValider : {false, true}) {
    PendantDialogueModal<TFicheAS_ConfigClientSaml>([&](TFicheAS_ConfigClientSaml* d) {
      auto* LFrame = dynamic_cast<TFrameASConfigClientSaml*>(d->Frame());
      ASSERT_NE(LFrame, nullptr);
      EXPECT_EQ(LFrame->Resultat(), "urn:uid") << "the stored identifier shown";
      // Stands in for the user's choice: the claim is looked up in the dialog's own list, filled
      // from the record, and put into the edit.
      TClaimsDelegation::Afficher(LFrame->edtClaimIdentifiantUnique(), LFrame->Claims().Trouver("urn:mail"));
      if (LValider)
        d->btnValider()->Click();
      else
        d->btnAnnuler()->Click();
    });
    f->btnParametresIdentification()->Click();
    EXPECT_EQ(f->CopieTravail().IdentifiantUnique, LValider ? "urn:mail" : "urn:uid") << LValider;
  }
  f->Free();
}

TEST_F(FormeParametresSaml, LaConfigurationDuFournisseurDeServiceEstEnregistreeSurDemande)
{
  const std::string LDossier = ::testing::TempDir() + "metadata-saml";
  std::filesystem::create_directories(LDossier);
  const std::string LFichier = LDossier + "/sp.xml";
  // A file left by an interrupted run would make the check after the cancelled dialog fail
  // although nothing had been written.
  std::filesystem::remove(LFichier);
  // Save dialogs are recorded in Demandes and answered with Reponse. As long as Reponse is not
  // set, a dialog ends as cancelled.
  TDialoguesFichiersInstalles LDialogues;
  TFrameParametresClientSaml* f = Forme();

  // No connection mode uses the delegation: the server writes nothing, no file is asked for.
  f->BtnTelechargerMetadata()->Click();
  // Metadata has not been given to the provider double yet, which is how it plays a server with no
  // configuration to hand out. The form has to stop at this message, before any file dialog.
  EXPECT_EQ(Textes(),
            std::vector<std::string>{"Le téléchargement de la configuration n'est possible que si vous avez choisi cette "
                                     "délégation pour au moins un mode de connexion."});
  EXPECT_TRUE(LDialogues->Demandes.empty());

  FFournisseur->Metadata = "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" entityID=\"https://brevane/\"/>";
  // Cancelled: nothing written.
  f->BtnTelechargerMetadata()->Click();
  // One request after two clicks: the first click stopped at the message. The test ends here
  // otherwise, since element 0 is read next.
  ASSERT_EQ(LDialogues->Demandes.size(), 1u);
  // The reference is read only before the next click, which adds a request and could move the
  // elements.
  const TypeDemandeDialogueFichiers& LDemande = LDialogues->Demandes[0];
  EXPECT_EQ(LDemande.Genre, gdfEnregistrer);
  EXPECT_EQ(LDemande.ExtensionDefaut, "xml");
  ASSERT_EQ(LDemande.TypesFichier.size(), 1u);
  EXPECT_EQ(LDemande.TypesFichier[0].Masque, "*.xml");
  EXPECT_FALSE(std::filesystem::exists(LFichier));

  LDialogues->Reponse = LFichier;
  f->BtnTelechargerMetadata()->Click();
  ASSERT_TRUE(std::filesystem::exists(LFichier));
  // The file is parsed again instead of being compared as text, so a declaration or a layout added
  // on writing does not matter: only the root and its entityID do.
  TDocumentXml LLu = LireXmlFichier(LFichier);
  ASSERT_TRUE(LLu.Racine());
  EXPECT_EQ(ValeurAttribut(LLu.Racine(), "entityID"), "https://brevane/");
  f->Free();
  std::filesystem::remove_all(LDossier);
}

TEST_F(FormeParametresSaml, LAdresseDeServiceEstControleeALaFermeture)
{
  const std::string LQuestion =
    "L'url de service a été modifiée. Le certificat actuellement sélectionné ne pourra pas être utilisé.\r\n\r\nSouhaitez-vous continuer?";
  struct
  {
    const char* Cas;
    const char* Url;
    bool AvecCertificat;
    int Reponse;
    bool Ferme;
    std::vector<std::string> Messages;
    const char* UrlApres;
    bool SansCertificat;
  } LCas[] = {
    {"ftp refused", "ftp://brevane.exemple.fr/", false, mrYes, false, {CUrlInvalide}, "ftp://brevane.exemple.fr/", true},
    {"empty, no test", "", true, mrNo, true, {}, "", false},
    {"certificate fails, Non", "http://autre.exemple.fr/", true, mrNo, false, {LQuestion}, "https://brevane.exemple.fr/", false},
    {"certificate fails, Oui", "http://autre.exemple.fr/", true, mrYes, true, {LQuestion}, "http://autre.exemple.fr/", true},
    {"no certificate", "https://autre.exemple.fr/", false, mrNo, true, {}, "https://autre.exemple.fr/", true},
  };
  for (const auto& c : LCas) {
    FMessages->FBoites.clear();
    // Replaced for each row and not added to: the rows that show no box leave their answer unused,
    // and it would otherwise serve the next question.
    FMessages->FReponses = {c.Reponse};
    // The three rows with a certificate use the same one, so only the address typed decides
    // between no question and a question.
    TFrameParametresClientSaml* f = Forme(c.AvecCertificat ? pki::Autorite() : nullptr);
    f->EditUrlService()->SetText(c.Url);
    // Gives the form the result a validation would have left, so that CloseQuery can be called
    // directly, without a modal loop.
    f->SetModalResult(mrOk);
    EXPECT_EQ(f->CloseQuery(), c.Ferme) << c.Cas;
    EXPECT_EQ(Textes(), c.Messages) << c.Cas;
    EXPECT_EQ(f->EditUrlService()->GetText(), c.UrlApres) << c.Cas;
    EXPECT_EQ(f->CertificatAReinitialiser(), c.SansCertificat) << c.Cas;
    f->SetModalResult(mrNone);
    f->Free();
  }
}

TEST_F(FormeParametresSaml, LesBoutonsDAideMontrentLesFichesDuProduit)
{
  TFrameParametresClientSaml* f = Forme();
  // The order of this list counts: the sheets are recorded as they are opened and compared below
  // in the same sequence.
  for (TVnFlatBoutonImage* b :
       {f->BtnAideLoginDirect(), f->BtnAideUrlServeur(), f->BtnAideUrlPublique(), f->BtnAideTelechargerMetadata()}) {
    EXPECT_TRUE(b->GetVisible()) << b->GetName();
    b->Click();
  }
  EXPECT_EQ(FFiches->Fiches,
            (std::vector<std::string>{"MFicheAuthentificationServeurSamlBV", "MFicheUrlServeurSaml", "MFicheUrlPubliqueSamlBV",
                                      "MFicheTelechargerMetadataSaml"}));
  f->Free();
}

TEST_F(FormeParametresSaml, LesInstanciateursDuProduitOuvrentLesFormesDeLeurProtocole)
{
  TFabriqueInstanciateursDelegation LFabrique;
  for (TypeDelegationAuthentification P : {daSAML, daWsFed, daOidc}) {
    IPtr<IInstanciateurFournisseurInformationDelegation> LInstanciateur = LFabrique.CreerInstanciateur(P, nullptr, nullptr);
    ASSERT_TRUE(LInstanciateur) << P;
    IPtr<IFournisseurInformationDelegation> LFournisseur = LInstanciateur->Instancier(nullptr, TypeParametresASDelegation{});
    TObjetPossede<TComponent> LForme(LFournisseur->CreerFrameConfiguration());
    // The provider returns a plain TComponent, so the concrete class can only be found by a cast.
    // A provider that returned no form would fail here too, since casting a null pointer gives
    // null.
    const bool LAttendue = P == daSAML ? dynamic_cast<TFrameParametresClientSaml*>(LForme.get()) != nullptr
      : P == daWsFed                   ? dynamic_cast<TFrameParametresClientWsFed*>(LForme.get()) != nullptr
                                       : dynamic_cast<TFicheParametresClientOidc*>(LForme.get()) != nullptr;
    EXPECT_TRUE(LAttendue) << P;
    // Without a connected server the form subscribes nowhere.
    if (auto* m = dynamic_cast<TFrameParametresClientMetadata*>(LForme.get())) {
      // Reached only by forms built on the common metadata base; for another form the cast gives
      // null and the check is skipped.
      EXPECT_EQ(m->Invocateur(), nullptr);
    }
  }
  // A provider of another protocol gets no form.
  EXPECT_EQ(TFournisseurFrameParametresDelegationSamlHlv(nullptr, nullptr).CreerFrame(nullptr), nullptr);
  EXPECT_EQ(TFournisseurFrameParametresDelegationWsFedHlv(nullptr, nullptr).CreerFrame(nullptr), nullptr);
  EXPECT_EQ(TFournisseurFrameConfigOidcHlv(nullptr, nullptr).CreerFrame(nullptr), nullptr);
}
