// The OpenID Connect settings form on the headless window back end with a provider double: the
// model list and the applying of a model, the record written back, the closing query on the
// service address, the web server's mode, and the help sheets of the family's form provider.
#include "AdminServeur/Delegation/FicheAS_ParametresClientOidc.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Delegation/DoublesFormeCas.h"
#include "tests/AdminServeur/Delegation/DoublesFormesMetadata.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// Each test starts from one record in the provider double, builds the form through Forme, acts on
// its controls, and reads back the record, the recorded messages or the help sheets. What the
// provider must hold is set before Forme is called, and the test frees the form itself.
class FormeParametresOidc : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // The record is named "OIDC" while the provider's own name is "Délégation de l'académie". The
    // difference shows which of the two a field was filled from. The new identifier likewise lets
    // a test see that applying a model keeps it.
    TypeParametresOidc& P = FFournisseur->Parametres;
    P.IdParametres = TGUID::Nouveau();
    P.Nom = "OIDC";
    P.UrlDeService = "https://brevane.exemple.fr/";
    P.UrlWellKnown = "https://idp.exemple.fr/.well-known/openid-configuration";
    P.IDModeleConfig = 2;
  }
  // The models are given in reverse alphabetical order, so a list shown as received would fail.
  // The record's model, 2, is first here and must come second on screen. Model 1 has neither
  // description nor documentation, which exercises the hiding of both labels.
  void AvecModeles()
  {
    FFournisseur->Modeles.Date = 45000;
    FFournisseur->Modeles.Modeles = {{2, "Zèbre IdP", "Le fournisseur de l'académie.", "https://doc.exemple.fr/", "z.fr"},
                                     {1, "Alpha IdP", "", "", "a.fr"}};
  }
  // The form is made by the family's form provider, as in the product, so the cast also checks
  // which class it creates. The product chooses the help sheets and the application kind chooses
  // between data server and web server. That provider is local and is gone on return, while the
  // form lives on until the test calls Free.
  TFicheParametresClientOidc* Forme(TypeProduitVarneth AProduit = PVN_BREVANE, bool AModeServeurHttp = false,
                                    const IPtr<ICertificat>& ACertificat = nullptr)
  {
    IPtr<IInformationApplication> LApplication(Creer<TInformationApplication>(
      "BREVANE", AProduit, AModeServeurHttp ? GAI_ServeurHttp : GAI_ServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
    TFournisseurFrameConfigOidcHlv LFormes(IPtr<IInterface>(static_cast<IMonsieurFiche*>(FFiches.get())), LApplication);
    auto* f = dynamic_cast<TFicheParametresClientOidc*>(
      LFormes.CreerFrame(IPtr<IFournisseurInformationDelegation>(static_cast<IFournisseurInformationOidc*>(FFournisseur.get()))));
    EXPECT_NE(f, nullptr);
    f->Initialiser("Paramètres OpenID Connect", ACertificat, "");
    return f;
  }
  // The texts of the message boxes in the order they were shown, which lets one comparison check
  // their number and content together.
  std::vector<std::string> Textes() const
  {
    std::vector<std::string> L;
    for (const TBoiteEnregistree& B : FMessages.Boites())
      L.push_back(B.Texte);
    return L;
  }
  IPtr<TFournisseurOidcEssai> FFournisseur = Creer<TFournisseurOidcEssai>();
  IPtr<TMonsieurFicheEssai> FFiches = Creer<TMonsieurFicheEssai>();
  TMessagesConsoleInstalles FMessages;
};
}  // namespace

TEST_F(FormeParametresOidc, SansModeleLeChoixEstCacheEtLAdresseEstCelleDeLEnregistrement)
{
  // The provider has no models here, so the selection panel is hidden even though the record names
  // model 2.
  TFicheParametresClientOidc* f = Forme();
  EXPECT_FALSE(f->pnlSelectModel()->GetVisible());
  EXPECT_EQ(f->EditUrlWellKnown()->GetText(), "https://idp.exemple.fr/.well-known/openid-configuration");
  EXPECT_TRUE(f->EditUrlWellKnown()->GetReadOnly());
  EXPECT_EQ(f->EditNomDelegation()->GetText(), "Délégation de l'académie");
  EXPECT_EQ(f->EditUrlService()->GetText(), "https://brevane.exemple.fr/");
  // With direct login off, the choice keeps its default value but cannot be changed.
  EXPECT_TRUE(f->rbToutLeTemps()->GetChecked());
  EXPECT_FALSE(f->rbToutLeTemps()->GetEnabled());
  // Validated with no certificate given: the page is told to clear it.
  PendantDialogueModal<TFicheParametresClientOidc>([](TFicheParametresClientOidc* d) {
    // This runs while Executer is showing the form, so it has to be registered before that call.
    // Direct login is ticked first, as the choice of response depends on it.
    d->EditNomDelegation()->SetText("IdP de l'académie");
    d->chkLoginDirect()->SetChecked(true);
    d->rbPasDeReponse()->SetChecked(true);
    d->BtnOK()->Click();
  });
  EXPECT_TRUE(f->Executer());
  EXPECT_TRUE(f->CertificatAReinitialiser());
  EXPECT_EQ(FFournisseur->Ecritures, 1);
  const TypeParametresOidc& R = FFournisseur->Parametres;
  EXPECT_EQ(R.Nom, "IdP de l'académie");
  EXPECT_TRUE(R.LoginDirect);
  EXPECT_TRUE(R.DirectPasDeReponse);
  EXPECT_FALSE(R.DirectToutLeTemps);
  // The model number comes back unchanged although no list could show it: saving must not detach
  // the record from its model.
  EXPECT_EQ(R.IDModeleConfig, 2u);
  f->Free();
}

TEST_F(FormeParametresOidc, ChoisirUnModeleLAppliqueSaufSiCEstDejaLeSien)
{
  AvecModeles();
  TFicheParametresClientOidc* f = Forme();
  EXPECT_TRUE(f->pnlSelectModel()->GetVisible());
  // The names are sorted and ValeursModeles follows the same order, so an index in one is an index
  // in the other. The record's model, 2, is therefore at index 1.
  EXPECT_EQ(f->cbModelesENT()->GetItems(), (std::vector<std::string>{"Alpha IdP", "Zèbre IdP"}));
  EXPECT_EQ(f->ValeursModeles(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(f->cbModelesENT()->GetItemIndex(), 1);
  EXPECT_EQ(f->LabelDescription()->GetCaption(), "Le fournisseur de l'académie.");
  EXPECT_TRUE(f->LabelDocumentation()->GetVisible());
  EXPECT_EQ(f->LabelDocumentation()->GetHint(), "https://doc.exemple.fr/");

  // The current model again: nothing asked, nothing changed.
  const TypeParametresOidc LAvant = f->CopieTravail();
  f->cbModelesENT()->SetItemIndex(1);
  // The handler is called directly after the index is set. An empty ModelesDemandes proves that
  // GetModele was not even called, so edits in progress cannot be overwritten by choosing the same
  // model again.
  f->cbModelesENTChange(nullptr);
  EXPECT_TRUE(FFournisseur->ModelesDemandes.empty());
  EXPECT_EQ(f->CopieTravail(), LAvant);

  // Another one: its record, with the delegation's identifier and name.
  f->cbModelesENT()->SetItemIndex(0);
  f->cbModelesENTChange(nullptr);
  // Index 0 is "Alpha IdP", whose value is 1: the number asked for is the model's, not its
  // position.
  EXPECT_EQ(FFournisseur->ModelesDemandes, std::vector<uint32_t>{1});
  EXPECT_EQ(f->CopieTravail().IDModeleConfig, 1u);
  EXPECT_EQ(f->CopieTravail().IdParametres, LAvant.IdParametres);
  // The model double calls its record "modèle" and gives it no identifier of its own, so these two
  // values can only have been carried over from the delegation's record.
  EXPECT_EQ(f->CopieTravail().Nom, "OIDC");
  EXPECT_EQ(f->EditUrlWellKnown()->GetText(), "https://idp1.exemple.fr/.well-known/openid-configuration");
  EXPECT_EQ(f->EditUrlService()->GetText(), "https://service1.exemple.fr/");
  EXPECT_TRUE(f->chkLoginDirect()->GetChecked());
  EXPECT_TRUE(f->rbPasDeReponse()->GetChecked());
  // Model 1 turns direct login on, and that is what enables the choice which was greyed out
  // without it.
  EXPECT_TRUE(f->rbPasDeReponse()->GetEnabled());
  EXPECT_FALSE(f->LabelDescription()->GetVisible()) << "model 1 has no description";
  EXPECT_FALSE(f->LabelDocumentation()->GetVisible());

  // The update is asked of the server; the list stays as it is.
  f->btnMettreAJourModelesClick(nullptr);
  // The single false says that one update was asked for, without progress display.
  EXPECT_EQ(FFournisseur->MisesAJour, std::vector<bool>{false});
  f->Free();
}

// Each case sets the service address, asks the form to close as validated, and checks the
// messages, the address left in the field and the fate of the certificate.
TEST_F(FormeParametresOidc, LAdresseDeServiceEstControleeALaFermeture)
{
  const std::string LQuestion =
    "L'url de service a été modifiée. Le certificat actuellement sélectionné ne pourra pas être utilisé.\r\n\r\nSouhaitez-vous continuer?";
  // Reponse is the answer prepared for a message box, used only if one is shown. The empty address
  // closes without a message although mrNo is ready, which proves that no question was put. The
  // upper and mixed case schemes reach the certificate question, so the prefix check ignores
  // letter case. Non keeps the form open and puts the record's address back; Oui closes it, keeps
  // the new address and gives up the certificate.
  struct
  {
    const char* Cas;
    const char* Url;
    int Reponse;
    bool Ferme;
    std::vector<std::string> Messages;
    const char* UrlApres;
    bool SansCertificat;
  } LCas[] = {
    {"ftp refused",
     "ftp://brevane.exemple.fr/",
     mrYes,
     false,
     {"Elle doit impérativement commencer par \"https://\" ou \"http://\""},
     "ftp://brevane.exemple.fr/",
     false},
    {"empty, no test", "", mrNo, true, {}, "", false},
    {"any letter case, Non", "hTTp://autre.exemple.fr/", mrNo, false, {LQuestion}, "https://brevane.exemple.fr/", false},
    {"certificate fails, Oui", "HTTPS://autre.exemple.fr/", mrYes, true, {LQuestion}, "HTTPS://autre.exemple.fr/", true},
  };
  for (const auto& c : LCas) {
    // The recorder serves the whole test, so the boxes of the previous case must go before the
    // next one is compared.
    FMessages->FBoites.clear();
    FMessages->FReponses = {c.Reponse};
    // A certificate is given here because the question is about whether it still suits the
    // address. CloseQuery is called without Executer, so nothing is saved and each new form starts
    // from the same record.
    TFicheParametresClientOidc* f = Forme(PVN_BREVANE, false, pki::Autorite());
    f->EditUrlService()->SetText(c.Url);
    f->SetModalResult(mrOk);
    EXPECT_EQ(f->CloseQuery(), c.Ferme) << c.Cas;
    EXPECT_EQ(Textes(), c.Messages) << c.Cas;
    EXPECT_EQ(f->EditUrlService()->GetText(), c.UrlApres) << c.Cas;
    EXPECT_EQ(f->CertificatAReinitialiser(), c.SansCertificat) << c.Cas;
    f->SetModalResult(mrNone);
    f->Free();
  }
}

TEST_F(FormeParametresOidc, LeServeurWebMontreSaPropreAdresseDeConnexionEtGardeCelleDuService)
{
  // The web server mode replaces the choice of response by a read-only login address. With no base
  // address given, it is the bare suffix "/?login=true".
  TFicheParametresClientOidc* f = Forme(PVN_BREVANE, true, pki::Autorite());
  EXPECT_TRUE(f->ModeServeurHttp());
  EXPECT_TRUE(f->EditUrlLoginDirect()->GetVisible());
  EXPECT_TRUE(f->EditUrlLoginDirect()->GetReadOnly());
  EXPECT_EQ(f->EditUrlLoginDirect()->GetText(), "/?login=true");
  EXPECT_FALSE(f->rbToutLeTemps()->GetVisible());
  EXPECT_FALSE(f->pnlUrlPublique()->GetVisible());
  EXPECT_NE(f->chkLoginDirect()->GetCaption().find("sans interroger le serveur OpenID Connect) à l'URL :"), std::string::npos);
  // A second Initialiser on the same form must rebuild the address from the new base, with the
  // suffix added once.
  f->Initialiser("Paramètres OpenID Connect", pki::Autorite(), "https://brevane.exemple.fr/web");
  EXPECT_EQ(f->EditUrlLoginDirect()->GetText(), "https://brevane.exemple.fr/web/?login=true");
  // Closing tests nothing there: the record's address goes back unchanged.
  PendantDialogueModal<TFicheParametresClientOidc>([](TFicheParametresClientOidc* d) { d->BtnOK()->Click(); });
  EXPECT_TRUE(f->Executer());
  EXPECT_TRUE(FMessages.Boites().empty());
  // The certificate given to Initialiser is kept. In the first test, where none was given, the
  // same validation reports true.
  EXPECT_FALSE(f->CertificatAReinitialiser());
  EXPECT_EQ(FFournisseur->Parametres.UrlDeService, "https://brevane.exemple.fr/");
  f->Free();
}

// Two products share one sheet, a third has its own, and PVN_QX has none: its button is hidden,
// and a click on it must still open nothing.
TEST_F(FormeParametresOidc, LesFichesDAideSontCellesDuProduit)
{
  struct
  {
    TypeProduitVarneth Produit;
    const char* Fiche;
  } LCas[] = {{PVN_BREVANE, "MFicheAuthentificationServeurOidcBV"},
              {PVN_BREVANEJNV, "MFicheAuthentificationServeurOidcBV"},
              {PVN_KLT, "MFicheAuthentificationServeurOidcKlt"},
              {PVN_QX, ""}};
  for (const auto& c : LCas) {
    // The help service is shared by all the cases, so its list is emptied for each product.
    FFiches->Fiches.clear();
    TFicheParametresClientOidc* f = Forme(c.Produit);
    EXPECT_EQ(f->BtnAideLoginDirect()->GetVisible(), *c.Fiche != 0) << c.Produit;
    EXPECT_FALSE(f->BtnAideUrlPublique()->GetVisible()) << c.Produit;
    f->BtnAideLoginDirect()->Click();
    // An empty sheet name in the table stands for an empty list of requests, not for a request
    // with an empty identifier.
    EXPECT_EQ(FFiches->Fiches, *c.Fiche ? std::vector<std::string>{c.Fiche} : std::vector<std::string>{}) << c.Produit;
    // This sheet does not depend on the product: the table can be read from a provider built with
    // neither a help service nor application information.
    EXPECT_EQ(TFournisseurFrameConfigOidcHlv(nullptr, nullptr).GetIdentifiantsAide()[CA_UrlServeurIdp], "MFicheUrlServeurOidc");
    f->Free();
  }
}
