// The CAS settings form on the headless window back end, driven through its controls with a
// provider double: the record shown and written back, the address checks on leaving each edit,
// the workspace models and their questions, the family's warnings and help, the identification
// dialog, and the form provider handed with the CAS instanciator.
#include "AdminServeur/Delegation/FrameParametresClientCas.h"

#include <gtest/gtest.h>

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Delegation/DoublesFormeCas.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// Fixture that gives the form a provider double holding the record, and a help double that notes
// the sheets asked for. A test adjusts FFournisseur first, then calls Forme(), since the form
// reads the record and the models when it is initialised. Each form belongs to the test that made
// it, which frees it.
class FormeParametresCas : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FFournisseur = IPtr<TFournisseurCasEssai>(Creer<TFournisseurCasEssai>());
    // An accepted address, so that a test which does not touch it can validate the form.
    FFournisseur->Parametres.UrlDeService = "https://brevane.exemple.fr/";
    // Standard configuration: one root address, from which the login and validation links are
    // derived. The tests of the separate addresses turn it off.
    FFournisseur->Parametres.ParamAuthCas.ConfigStandard = true;
    FFournisseur->Parametres.ParamAuthCas.UrlServeurCas = "https://cas.exemple.fr/cas";
    FFiches = IPtr<TMonsieurFicheEssai>(Creer<TMonsieurFicheEssai>());
  }
  // Three workspace models, deliberately out of order by identifier and by name, so that a sorted
  // list can be told from a copied one. The first model's documentation points to a file that does
  // not exist. Must be called before Forme().
  void AvecModeles()
  {
    FFournisseur->Modeles.Modeles = {{2, "Zèbre ENT", "Le second.", "", "z.fr"},
                                     {1, "Alpha ENT", "Le premier ENT.", "/inexistant/documentation-ent.pdf", "a.fr"},
                                     {3, "Double ENT", "", "", "d.fr"}};
  }
  // Creates and initialises a new form over the current content of FFournisseur, without showing
  // it. The product changes the help sheet; the other tests take the default.
  TFrameParametresClientCasHlv* Forme(TypeProduitVarneth AProduit = PVN_BREVANE)
  {
    IPtr<IInformationApplication> LApplication(
      Creer<TInformationApplication>("BREVANE", AProduit, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
    auto* f = Creer<TFrameParametresClientCasHlv>(FFiche, LApplication, IPtr<IInterface>(static_cast<IMonsieurFiche*>(FFiches.get())),
                                                  IPtr<IFournisseurInformationCas>(FFournisseur.get()));
    // The null stands for the current certificate: a form made here starts without one. The test
    // on certificates calls Initialiser again to give it one.
    f->Initialiser("Paramètres CAS", nullptr, "");
    return f;
  }
  // Texts of the recorded boxes, in order; an empty list means that no question or warning
  // appeared.
  std::vector<std::string> Textes() const
  {
    std::vector<std::string> L;
    for (const TBoiteEnregistree& B : FMessages.Boites())
      L.push_back(B.Texte);
    return L;
  }
  IPtr<TFournisseurCasEssai> FFournisseur;
  IPtr<TMonsieurFicheEssai> FFiches;
  TMessagesConsoleInstalles FMessages;
};
}  // namespace

// Closes the form in three ways over the same stored record. Whatever was typed, the provider must
// be written to when the form is validated and at no other time.
TEST_F(FormeParametresCas, LEnregistrementEstAfficheEtRecritSeulementSurValider)
{
  // Separate addresses, both left empty in the record, to see the defaults appear in the edits.
  FFournisseur->Parametres.ParamAuthCas.ConfigStandard = false;
  FFournisseur->Parametres.ParamAuthCas.LoginDirect = true;
  FFournisseur->Parametres.ParamAuthCas.DirectPasDeReponse = true;
  enum TAction { Valider, Annuler, CaseFermeture };
  // Validation has to come last: the provider is shared by the three turns, and the two others
  // must find the stored name "CAS de l'ENT" again. That second and third reading also shows that
  // the closings before them wrote nothing.
  for (TAction LAction : {Annuler, CaseFermeture, Valider}) {
    TFrameParametresClientCasHlv* f = Forme();
    EXPECT_EQ(f->GetCaption(), "Paramètres CAS");
    EXPECT_EQ(f->BtnOK()->GetCaption(), "&Valider");
    EXPECT_EQ(f->EditNomDelegation()->GetText(), "CAS de l'ENT");
    // Empty addresses of a stored record show the protocol's paths.
    EXPECT_EQ(f->EditUrlLoginCas()->GetText(), "/login");
    EXPECT_EQ(f->EditUrlValidationCas()->GetText(), "/samlValidate");
    // The two grids exclude each other: with separate addresses, the standard one and its root
    // address are hidden.
    EXPECT_TRUE(f->GridConfigPerso()->GetVisible());
    EXPECT_FALSE(f->GridConfigStd()->GetVisible());
    EXPECT_FALSE(f->EditUrlServeurCas()->GetVisible());
    // Checked from DirectPasDeReponse, and open to change since the record allows the direct
    // login.
    EXPECT_TRUE(f->rbPasDeReponse()->GetChecked());
    EXPECT_TRUE(f->rbPasDeReponse()->GetEnabled());
    EXPECT_FALSE(f->pnlSelectModel()->GetVisible()) << "no model, no model panel";
    // Prepares what will be done once the modal form is open. It must come before Executer, which
    // returns only when the form is closed.
    PendantDialogueModal<TFrameParametresClientCasHlv>([&](TFrameParametresClientCasHlv* d) {
      d->EditNomDelegation()->SetText("Mon ENT");
      d->EditUrlService()->SetText("https://autre.exemple.fr/");
      if (LAction == Valider)
        d->BtnOK()->Click();
      else if (LAction == Annuler)
        d->BtnCancel()->Click();
      else
        d->Close();
    });
    // True for the OK button alone; the cancel button and the closing box both count as giving up.
    EXPECT_EQ(f->Executer(), LAction == Valider);
    // True whatever the way out, even cancelled, because Forme() gave no certificate; a form that
    // received one starts at false.
    EXPECT_TRUE(f->CertificatAReinitialiser());
    f->Free();
  }
  // One write for three closings.
  EXPECT_EQ(FFournisseur->Ecritures, 1);
  EXPECT_EQ(FFournisseur->Nom, "Mon ENT");
  const TypeParametresCas& R = FFournisseur->Parametres;
  EXPECT_EQ(R.Nom, "Mon ENT");
  EXPECT_EQ(R.UrlDeService, "https://autre.exemple.fr/");
  // The paths shown in place of the empty addresses are now stored, although nobody typed them.
  EXPECT_EQ(R.ParamAuthCas.UrlLoginCas, "/login");
  EXPECT_EQ(R.ParamAuthCas.UrlValidationCas, "/samlValidate");
  EXPECT_TRUE(R.ParamAuthCas.DirectPasDeReponse);
  EXPECT_FALSE(R.ParamAuthCas.DirectToutLeTemps);
  EXPECT_FALSE(R.ParamAuthCas.ConfigStandard);
}

// Drives the three address edits through their exit handlers, with accepted and refused values,
// and checks the text left, the message and the focus.
TEST_F(FormeParametresCas, LesAdressesSontControleesEnQuittantChaqueEdit)
{
  // The table below keeps pointers into these strings, so they must stay alive and unchanged until
  // the loop ends.
  const std::string LDebut = "Elle doit impérativement commencer par \"https://\" ou \"http://\"";
  const std::string LLogin = "Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n - se terminer par \"/login\"";
  const std::string LValidation = "Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n - se terminer par "
                                  "\"/samlValidate\" ou \"/serviceValidate\" ou \"/proxyValidate\"";
  enum TEdit { Serveur, Login, Validation };
  // The scheme and the endings are compared without regard to case. An empty root stays empty,
  // while an empty login or validation address takes its default path. The bare default is
  // accepted, any other relative path is not: "/login" passes but "/cas/login" is refused for want
  // of a scheme, and so is "/serviceValidate", which is a valid ending but not the default. A
  // refused value remains in the edit for correction.
  struct
  {
    TEdit Edit;
    const char* Saisie;
    const char* Apres;  // the edit's text after leaving it
    const char* Message;  // empty when accepted
  } LCas[] = {
    {Serveur, "https://cas.ent.fr/cas", "https://cas.ent.fr/cas", ""},
    {Serveur, "HTTP://cas.ent.fr", "HTTP://cas.ent.fr", ""},
    {Serveur, "", "", ""},
    {Serveur, "ftp://x", "ftp://x", LDebut.c_str()},
    {Serveur, "cas.ent.fr", "cas.ent.fr", LDebut.c_str()},
    {Login, "", "/login", ""},
    {Login, "/LOGIN", "/LOGIN", ""},
    {Login, "https://cas.ent.fr/cas/login", "https://cas.ent.fr/cas/login", ""},
    {Login, "https://cas.ent.fr/cas/connexion", "https://cas.ent.fr/cas/connexion", LLogin.c_str()},
    {Login, "/cas/login", "/cas/login", LLogin.c_str()},
    {Validation, "", "/samlValidate", ""},
    {Validation, "/SAMLVALIDATE", "/SAMLVALIDATE", ""},
    {Validation, "https://cas.ent.fr/cas/serviceValidate", "https://cas.ent.fr/cas/serviceValidate", ""},
    {Validation, "http://cas.ent.fr/cas/PROXYVALIDATE", "http://cas.ent.fr/cas/PROXYVALIDATE", ""},
    {Validation, "/serviceValidate", "/serviceValidate", LValidation.c_str()},
    {Validation, "ftp://x/samlValidate", "ftp://x/samlValidate", LValidation.c_str()},
  };
  FFournisseur->Parametres.ParamAuthCas.ConfigStandard = false;
  TFrameParametresClientCasHlv* f = Forme();
  // Shown without a modal loop, because a hidden edit cannot take the focus.
  f->Show();
  for (const auto& c : LCas) {
    FMessages->FBoites.clear();
    // Every edit shown for the focus test.
    SetCheckedSansClic(c.Edit == Serveur ? f->rbConfigStd() : f->rbConfigPerso(), true);
    // The radio button was checked without its click event, so the handler that swaps the grids is
    // called by hand.
    f->rbConfigClick(nullptr);
    TVnEdit* e = c.Edit == Serveur ? f->EditUrlServeurCas() : c.Edit == Login ? f->EditUrlLoginCas() : f->EditUrlValidationCas();
    // The exit handler is called directly below, while the edit still has the focus; a refusal
    // must leave it there.
    e->SetFocus();
    e->SetText(c.Saisie);
    if (c.Edit == Serveur)
      f->EditUrlServeurCasExit(e);
    else if (c.Edit == Login)
      f->EditUrlLoginCasExit(e);
    else
      f->EditUrlValidationCasExit(e);
    EXPECT_EQ(e->GetText(), c.Apres) << c.Saisie;
    // The first character tells the cases apart: an accepted value has an empty message.
    if (*c.Message) {
      // Fatal, since the next lines read the first box.
      ASSERT_EQ(FMessages.Boites().size(), 1u) << c.Saisie;
      EXPECT_EQ(FMessages.Boites()[0].Texte, c.Message) << c.Saisie;
      EXPECT_EQ(FMessages.Boites()[0].Titre, "L'URL saisie n'est pas valide");
      EXPECT_TRUE(e->Focused()) << c.Saisie << ": the focus stays in the edit";
    } else
      EXPECT_EQ(Textes(), std::vector<std::string>{}) << c.Saisie;
    // Back to an accepted value before the next line.
    e->SetText("");
  }
  // The links follow an accepted root address.
  SetCheckedSansClic(f->rbConfigStd(), true);
  f->rbConfigClick(nullptr);
  f->EditUrlServeurCas()->SetText("https://cas.ent.fr/cas");
  // The handler works from the form's own edit and does not need the sender.
  f->EditUrlServeurCasExit(nullptr);
  EXPECT_NE(f->EditUrlAuthServeurCas()->GetText().find("https://cas.ent.fr/cas"), std::string::npos);
  EXPECT_NE(f->EditUrlValidServeurCas()->GetText().find("samlValidate"), std::string::npos);
  f->Free();
}

// Checks the list of models, then three choices in a row: one refused, one confirmed, and the
// return to manual settings.
TEST_F(FormeParametresCas, LesModelesSontProposesTriesEtAppliquesSelonLaReponse)
{
  AvecModeles();
  FFournisseur->Parametres.ParamAuthCas.IDModeleConfig = 1;
  TFrameParametresClientCasHlv* f = Forme();
  EXPECT_TRUE(f->pnlSelectModel()->GetVisible());
  // The manual entry stays at the top and the models follow by name, whatever order the provider
  // gave.
  EXPECT_EQ(f->cbModelesENT()->GetItems(), (std::vector<std::string>{"Configuration manuelle", "Alpha ENT", "Double ENT", "Zèbre ENT"}));
  // Runs parallel to the entries and gives their identifiers: entry 3, "Zèbre ENT", is model 2. An
  // entry's position must not be taken for a model's identifier.
  EXPECT_EQ(f->ValeursModeles(), (std::vector<uint32_t>{0, 1, 3, 2}));
  // The stored model 1 is found at entry 1.
  EXPECT_EQ(f->cbModelesENT()->GetItemIndex(), 1);
  EXPECT_EQ(f->LabelDescription()->GetCaption(), "Le premier ENT.");
  EXPECT_TRUE(f->LabelDocumentation()->GetVisible());
  EXPECT_EQ(f->LabelDocumentation()->GetHint(), "/inexistant/documentation-ent.pdf");
  EXPECT_FALSE(f->LabelDoubleAuthentification()->GetVisible());

  struct
  {
    const char* Cas;
    // Position in the drop-down list, to be translated through ValeursModeles: entry 2 gives model
    // 3.
    int Entree;
    int Reponse;
    uint32_t Modele;  // the working copy's model after the choice
    std::vector<std::string> Questions;
    // Whether the double authentication warning must be visible once the choice is settled.
    bool DoubleAuth;
  } LCas[] = {
    {"another ENT, Non",
     3,
     mrNo,
     1,
     {"Le choix d'une nouvelle configuration va supprimer les paramètres renseignés. \r\nConfirmez-vous l'application de la "
      "configuration \"Zèbre ENT\""},
     false},
    {"another ENT, Oui",
     2,
     mrYes,
     3,
     {"Le choix d'une nouvelle configuration va supprimer les paramètres renseignés. \r\nConfirmez-vous l'application de la "
      "configuration \"Double ENT\""},
     true},
    {"Configuration manuelle", 0, mrYes, 0, {}, false},
  };
  // The cases follow one another on the same form: the refusal leaves model 1, the confirmation
  // brings model 3, and the manual choice starts from there. Their order matters.
  for (const auto& c : LCas) {
    FMessages->FBoites.clear();
    FMessages->FReponses = {c.Reponse};
    // Kept to check that a refusal leaves the typed values alone.
    const std::string LAvant = f->EditUrlServeurCas()->GetText();
    // Setting the entry in code raises no question by itself, so the change handler is called
    // next, as a user's choice would do.
    f->cbModelesENT()->SetItemIndex(c.Entree);
    f->cbModelesENTChange(nullptr);
    EXPECT_EQ(Textes(), c.Questions) << c.Cas;
    EXPECT_EQ(f->CopieTravail().ParamAuthCas.IDModeleConfig, c.Modele) << c.Cas;
    // The list must agree with the model kept. After the refusal of entry 3, model 1 is found at
    // position 1 of the values, so the list has to return to entry 1.
    EXPECT_EQ(f->cbModelesENT()->GetItemIndex(),
              static_cast<int>(std::find(f->ValeursModeles().begin(), f->ValeursModeles().end(), c.Modele) - f->ValeursModeles().begin()))
      << c.Cas;
    if (c.Reponse == mrNo)
      EXPECT_EQ(f->EditUrlServeurCas()->GetText(), LAvant) << c.Cas << ": the values are kept";
    else
      EXPECT_EQ(f->EditUrlServeurCas()->GetText(), FFournisseur->GetModele(c.Modele).ParamAuthCas.UrlServeurCas) << c.Cas;
    // The server address, the name and the identifier stay the configuration's.
    EXPECT_EQ(f->CopieTravail().UrlDeService, "https://brevane.exemple.fr/") << c.Cas;
    EXPECT_EQ(f->LabelDoubleAuthentification()->GetVisible(), c.DoubleAuth) << c.Cas;
    // A model that has just been applied is not a customised one, and neither is the manual
    // configuration.
    EXPECT_FALSE(f->pnlAlertParametresPersonalise()->GetVisible()) << c.Cas;
  }
  f->btnMettreAJourModelesClick(nullptr);
  // A single request for an update, passed with false.
  EXPECT_EQ(FFournisseur->MisesAJour, std::vector<bool>{false});
  f->Free();
}

// The warning about customised settings first comes from the record, goes when the model is
// applied again, and comes back when an edit departs from the model.
TEST_F(FormeParametresCas, LAlerteDeModelePersonnaliseSuitLeFournisseur)
{
  AvecModeles();
  FFournisseur->Parametres.ParamAuthCas.IDModeleConfig = 2;
  FFournisseur->Parametres.ParamAuthCas.ModelePersonnalisee = true;
  TFrameParametresClientCasHlv* f = Forme();
  EXPECT_TRUE(f->pnlAlertParametresPersonalise()->GetVisible()) << "stored as customised";
  // Puts the model's own values back over the edited ones, here the root address of model 2.
  f->btnAppliquerModeleClick(nullptr);
  EXPECT_FALSE(f->pnlAlertParametresPersonalise()->GetVisible());
  EXPECT_EQ(f->EditUrlServeurCas()->GetText(), "https://ent2.exemple.fr/cas");
  // An edit that departs from the model: the provider says customised.
  f->EditUrlServeurCas()->SetText("https://autre.exemple.fr/cas");
  // The comparison with the model takes place on leaving the edit, not while the text changes.
  f->EditUrlServeurCasExit(nullptr);
  EXPECT_TRUE(f->pnlAlertParametresPersonalise()->GetVisible());
  PendantDialogueModal<TFrameParametresClientCasHlv>([](TFrameParametresClientCasHlv* d) { d->BtnOK()->Click(); });
  EXPECT_TRUE(f->Executer());
  // The state shown by the warning is written to the record with the rest.
  EXPECT_TRUE(FFournisseur->Parametres.ParamAuthCas.ModelePersonnalisee);
  f->Free();
}

// Checks the double authentication warning and the help button for four products.
TEST_F(FormeParametresCas, LaFormeDeLaFamilleAvertitDeLaDoubleAuthentificationEtDonneSonAide)
{
  // Set in the record without choosing a model, so the warning here comes from the stored mode.
  FFournisseur->Parametres.PremierReconnaissance.ModePremiereConnexion = mpcDoubleAuth;
  AvecModeles();
  struct
  {
    TypeProduitVarneth Produit;
    // Sheets the help button must ask for. The first two products share one, the third has its
    // own, and the last has none: its button is visible but opens nothing.
    std::vector<std::string> Fiches;
  } LCas[] = {{PVN_BREVANE, {"MFicheAuthentificationServeurBV"}},
              {PVN_BREVANEJNV, {"MFicheAuthentificationServeurBV"}},
              {PVN_KLT, {"MFicheAuthentificationServeurKlt"}},
              {PVN_QX, {}}};
  for (const auto& c : LCas) {
    // The help double lives through the four turns, so its list is emptied for each product.
    FFiches->Fiches.clear();
    TFrameParametresClientCasHlv* f = Forme(c.Produit);
    EXPECT_TRUE(f->LabelDoubleAuthentification()->GetVisible()) << "as stored";
    EXPECT_NE(f->LabelDoubleAuthentification()->GetCaption().find("double authentification"), std::string::npos);
    EXPECT_TRUE(f->BtnAideLoginDirect()->GetVisible());
    f->BtnAideLoginDirect()->Click();
    EXPECT_EQ(FFiches->Fiches, c.Fiches) << c.Produit;
    // The caption is checked in two pieces, leaving out the server's name between them.
    EXPECT_NE(f->chkLoginDirect()->GetCaption().find("Autoriser l'authentification par le serveur "), std::string::npos);
    EXPECT_NE(f->chkLoginDirect()->GetCaption().find(", sans interroger le serveur CAS"), std::string::npos);
    f->Free();
  }
}

// The failure to open the document must reach the caller as an exception, not be swallowed by the
// click handler.
TEST_F(FormeParametresCas, UnLienDeDocumentationQuiNePeutSOuvrirLeveLErreurDuLancement)
{
  AvecModeles();
  FFournisseur->Parametres.ParamAuthCas.IDModeleConfig = 1;
  TFrameParametresClientCasHlv* f = Forme();
  try {
    f->LabelDocumentationClick(nullptr);
    // Records the failure without leaving the test, so the form is still freed below.
    ADD_FAILURE() << "no error";
  } catch (const Exception& E) {
    // A search limited to position 0 amounts to a test of the beginning. What follows the bracket
    // is not compared.
    EXPECT_EQ(std::string(E.what()).rfind("Impossible de lancer /inexistant/documentation-ent.pdf (", 0), 0u) << E.what();
  }
  f->Free();
}

// Opens the identification dialog twice from the same form: what is typed there must enter the
// working copy only when the dialog is validated.
TEST_F(FormeParametresCas, LesParametresDIdentificationValidesSontRecharges)
{
  TFrameParametresClientCasHlv* f = Forme();
  // Cancelled first: in the other order, the "sn" kept by the validation would hide a cancelled
  // dialog that wrote it.
  for (bool LValider : {false, true}) {
    PendantDialogueModal<TFicheAS_ConfigClientCas>([&](TFicheAS_ConfigClientCas* d) {
      dynamic_cast<TFrameASConfigClientCasBV*>(d->Frame())->EditAttribut(auNom)->SetText("sn");
      if (LValider)
        d->btnValider()->Click();
      else
        d->btnAnnuler()->Click();
    });
    // Blocks until the prepared action has closed the dialog, so the working copy can be read
    // straight after.
    f->btnParametresIdentification()->Click();
    EXPECT_EQ(f->CopieTravail().PremierReconnaissance.NomsAttributs[auNom], LValider ? "sn" : "") << LValider;
    // The addresses typed in the form go through the dialog unchanged.
    EXPECT_EQ(f->CopieTravail().ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");
  }
  f->Free();
}

// Follows the product's chain from the factory to the form: the CAS instanciator gives a provider,
// and the provider creates this class of form.
TEST_F(FormeParametresCas, LInstanciateurCasDuProduitOuvreCetteForme)
{
  // Used directly, without registering it, so there is nothing to undo.
  TFabriqueInstanciateursDelegation LFabrique;
  IPtr<IInstanciateurFournisseurInformationDelegation> LInstanciateur = LFabrique.CreerInstanciateur(daCAS, nullptr, nullptr);
  ASSERT_TRUE(LInstanciateur);
  IPtr<IFournisseurInformationDelegation> LFournisseur = LInstanciateur->Instancier(nullptr, TypeParametresASDelegation{});
  ASSERT_TRUE(LFournisseur);
  // Owns the form until the end of the test; declared after the provider, it is destroyed before
  // it.
  TObjetPossede<TComponent> LForme(LFournisseur->CreerFrameConfiguration());
  EXPECT_NE(dynamic_cast<TFrameParametresClientCasHlv*>(LForme.get()), nullptr);
  // A provider of another protocol gets no CAS form.
  TFournisseurFrameParametresDelegationCasHlv LFormes(nullptr, nullptr);
  // The provider passed here is null, and the answer is a null form rather than an exception.
  EXPECT_EQ(LFormes.CreerFrame(nullptr), nullptr);
}

// A wrong service address must keep the form open when it is validated, and the corrected one must
// let it close.
TEST_F(FormeParametresCas, UneAdresseDeServiceQuiNEstPasHttpEmpecheDeValider)
{
  TFrameParametresClientCasHlv* f = Forme();
  bool LOuverte = false;
  PendantDialogueModal<TFrameParametresClientCasHlv>([&](TFrameParametresClientCasHlv* d) {
    d->EditUrlService()->SetText("brevane.exemple.fr");
    // CloseQuery is asked as if OK had been pressed, which is when the address is checked.
    d->SetModalResult(mrOk);
    LOuverte = !d->CloseQuery();
    // The result is withdrawn at once, otherwise the modal loop would take the form for validated
    // before the address is corrected.
    d->SetModalResult(mrNone);
    d->EditUrlService()->SetText("https://brevane.exemple.fr/");
    d->BtnOK()->Click();
  });
  EXPECT_TRUE(f->Executer());
  EXPECT_TRUE(LOuverte);
  // One box for two attempts: the corrected address raised none.
  EXPECT_EQ(Textes(), std::vector<std::string>{"Elle doit impérativement commencer par \"https://\" ou \"http://\""});
  EXPECT_EQ(FFournisseur->Parametres.UrlDeService, "https://brevane.exemple.fr/");
  f->Free();
}

// Changes the service address to one that the current certificate cannot serve, and answers the
// question both ways. No keeps the form open and the certificate, yes closes it and marks the
// certificate for removal.
TEST_F(FormeParametresCas, UnCertificatQuiNeConvientPlusEstAbandonneSeulementSurOui)
{
  const std::string LQuestion =
    "L'url de service a été modifiée. Le certificat actuellement sélectionné ne pourra pas être utilisé.\r\n\r\nSouhaitez-vous continuer?";
  // A new form for each answer. CloseQuery is called directly and the provider is not written to,
  // so both start from the stored address.
  for (int LReponse : {mrNo, mrYes}) {
    FMessages->FBoites.clear();
    FMessages->FReponses = {LReponse};
    TFrameParametresClientCasHlv* f = Forme();
    // Initialised again, this time with a certificate: Forme() gives none, and the question needs
    // one to lose.
    f->Initialiser("Paramètres CAS", pki::Autorite(), "");
    EXPECT_FALSE(f->CertificatAReinitialiser());
    // A plain-HTTP address cannot be secured by any certificate.
    f->EditUrlService()->SetText("http://autre.exemple.fr/");
    // Stands for the OK button, so that CloseQuery treats the closing as a validation.
    f->SetModalResult(mrOk);
    EXPECT_EQ(f->CloseQuery(), LReponse == mrYes) << LReponse;
    EXPECT_EQ(Textes(), std::vector<std::string>{LQuestion}) << LReponse;
    EXPECT_EQ(f->CertificatAReinitialiser(), LReponse == mrYes) << LReponse;
    // On no, the edit returns to the stored address, which the certificate still fits; on yes, the
    // typed one stays.
    EXPECT_EQ(f->EditUrlService()->GetText(), LReponse == mrYes ? "http://autre.exemple.fr/" : "https://brevane.exemple.fr/") << LReponse;
    f->SetModalResult(mrNone);
    f->Free();
  }
}
