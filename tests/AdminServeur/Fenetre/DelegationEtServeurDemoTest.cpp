// The delegation page in the main window over the demonstration server, in a process of its own:
// the server's configurations listed under their protocol, one switched off and on, a login mode
// given to a protocol, one configuration deleted after the question; each change is what the
// page reads back at the next refresh pass, and again once the server has restarted on its data
// folder; the settings forms of the four protocols adding configurations, the SAML and
// WS-Federation ones with the server's metadata checks. Run in a child process: the services loop that carries the connection is stopped for
// the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"
#include "AdminServeur/Delegation/FicheAS_ParametresClientOidc.h"
#include "AdminServeur/Delegation/FrameParametresClientCas.h"
#include "AdminServeur/Delegation/FrameParametresClientSaml.h"
#include "AdminServeur/Delegation/FrameParametresClientWsFed.h"
#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Xml/Xml.h"
#include "tests/AdminServeur/Delegation/DoublesFormesMetadata.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/Commun/DialogueModalEssai.h"

namespace
{
// The console's managed server toward the demonstration server with the delegation tab and the
// delegations adapter over the product's providers, as the product's server has them.
class TServeurDemoDelegation : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoDelegation, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  void AfterConstruction() override
  {
    TServeurSignaleEssai::AfterConstruction();
    TInstanciateursDelegation L;
    for (TypeDelegationAuthentification P : {daCAS, daWsFed, daSAML, daOidc})
      L[P] = TFabriqueInstanciateursDelegation().CreerInstanciateur(P, this, nullptr);
    Creer<TGestionASDelegationsAuthentification>(this, std::move(L));
  }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    Page = Creer<TOngletAS>(L.get(), "DELEGUERAUTHENTIFICATION", this);
    Page->Libelle = "Délégation d'authentification";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameASDelegationAuthentificationHalvec>(
      this, GetAttente(), nullptr, IPtr<IGestionCacheImages>(Creer<TGestionCacheImages>()),
      std::vector<TypeModeDeLogin>{ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire}, "Texte partagé", "Texte d'activation"));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Page = nullptr;  // weak
};

// The protocols without configuration, in the list's order (by caption).
const std::string AutresProtocoles = " [Protocole OpenID Connect] [Protocole SAML2] [Protocole Ws-Federation]";

class TScenarioDelegationServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoDelegation>
{
public:
  void Jouer();
  void JouerFormeCas();
  void JouerFormesMetadata();
  void JouerFormeOidc();

private:
  void Connecter();
  TMessagesConsoleInstalles Messages;
  TFrameASDelegationAuthentification* PageDelegation() const
  {
    return dynamic_cast<TFrameASDelegationAuthentification*>(Fenetre->FramePage());
  }
  TGestionASDelegationsAuthentification* Delegations() const { return Serveur->Get_<TGestionASDelegationsAuthentification>(); }
  void OuvrirPage()
  {
    (void)SeLoguerSansCompte(*Serveur);
    Serveur->DefinirVerrouille(false);
    Fenetre->ChangementPage(nullptr, Serveur->Page);
    ASSERT_TRUE(PomperJusquaCe([&] { return PageDelegation() != nullptr; }, 10000));
  }
  // A refresh pass of the entity: the adapter and the page.
  void Actualiser()
  {
    Serveur->ForcerActualisation(true, 0, 0);
    (void)PomperJusquaCe([] { return false; }, 300);
  }
  void CreerCas(const std::string& ANom)
  {
    IPtr<IFournisseurInformationCas> LCas;
    ASSERT_TRUE(Supports(Delegations()->NouveauFournisseur(daCAS), LCas));
    LCas->SetNom(ANom);
    TypeParametresCas P;
    P.ParamAuthCas.Initialiser();
    P.UrlDeService = "https://brevane.college.fr/";
    LCas->SetParametres(P);
    Delegations()->Creer(IPtr<IFournisseurInformationDelegation>(LCas));
  }
  // The page's rows in display order: protocol rows between brackets, active ones marked.
  std::string Lignes() const
  {
    TFrameASDelegationAuthentification* p = PageDelegation();
    if (!p)
      return "pas de page";
    std::string L;
    TTableAffParametreDelegation* T = p->Table();
    for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
      TypeAffParametreDelegation R;
      (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
      const TypeGestionParametreDelegationAuth* C = p->ConfigurationDeLigne(R);
      L += (L.empty() ? "" : " ") + (R.EstProtocole() ? "[" + R.FNom + "]" : R.FNom + (C && C->Actif ? "*" : ""));
    }
    return L;
  }
  uint32_t ArticleDe(const std::string& ANom) const
  {
    TTableAffParametreDelegation* T = PageDelegation()->Table();
    for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
      TypeAffParametreDelegation R;
      (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
      if (R.FNom == ANom)
        return T->GetNumeroArticleAuRang(i);
    }
    return 0;
  }
  TypeDelegationAuthentification ProtocoleDuMode(TypeModeDeLogin AMode) const
  {
    for (const TypeAffDelegationParEspace& A : PageDelegation()->Affectations())
      if (!A.EstUnEspace && A.ModeDeLogin == AMode)
        return A.TypeDelegation;
    return daAucune;
  }
  void VerifierEtat(const std::string& ALignes, TypeDelegationAuthentification AEnseignant)
  {
    Actualiser();
    EXPECT_EQ(Lignes(), ALignes);
    ASSERT_NE(PageDelegation(), nullptr);
    EXPECT_EQ(ProtocoleDuMode(ML_ModeEnseignant), AEnseignant);
  }
};

void TScenarioDelegationServeurDemo::Connecter()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
  ASSERT_NO_FATAL_FAILURE(OuvrirPage());
}

void TScenarioDelegationServeurDemo::Jouer()
{
  ASSERT_NO_FATAL_FAILURE(Connecter());
  Actualiser();
  EXPECT_EQ(Lignes(), "[Protocole CAS]" + AutresProtocoles);
  // Created through the adapter.
  ASSERT_NO_FATAL_FAILURE(CreerCas("ENT Nord"));
  ASSERT_NO_FATAL_FAILURE(CreerCas("ENT Sud"));
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Nord ENT Sud" + AutresProtocoles, daAucune));
  EXPECT_EQ(Messages.Boites().size(), 0u) << (Messages.Boites().empty() ? "" : Messages.Boites()[0].Texte);

  // Off, then on again; then on, the teaching mode goes to CAS.
  TFrameASDelegationAuthentification* p = PageDelegation();
  p->BasculerActif(ArticleDe("ENT Nord"));
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Nord* ENT Sud" + AutresProtocoles, daAucune));
  p = PageDelegation();
  p->BasculerActif(ArticleDe("ENT Nord"));
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Nord ENT Sud" + AutresProtocoles, daAucune));
  p = PageDelegation();
  p->BasculerActif(ArticleDe("ENT Sud"));
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Nord ENT Sud*" + AutresProtocoles, daAucune));
  p = PageDelegation();
  ASSERT_TRUE(p->EstCelluleAffectationEditable(1, daCAS));
  p->AffecterCellule(1, daCAS);
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Nord ENT Sud*" + AutresProtocoles, daCAS));

  // Deleted after the question.
  p = PageDelegation();
  Messages->FReponses = {CResultatModalOui};
  TVarneListe* G = p->ListeParametresDelegations()->Grille();
  G->ViderSelection();
  ASSERT_TRUE(G->SelectionnerLigne(static_cast<uint32_t>(p->Table()->GetRangArticle(ArticleDe("ENT Nord")))));
  p->ListeParametresDelegationsSurSuppression(nullptr);
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_EQ(Messages.Boites()[0].Texte, "Texte partagé\r\n\r\nConfirmez-vous la suppression des paramètres de délégation \"ENT Nord\"?");
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Sud*" + AutresProtocoles, daCAS));

  // The server stopped, then started again on its folder: the same state once the console is back.
  (void)Demo->Arreter();
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->VnHtmlViewer()->GetVisible(); }, 20000));
  Demo->Redemarrer();
  Horloge.Avancer(CDelaiReconnexionServeurAdministre);
  (void)Serveur->GetServiceReconnexion()->Executer();
  ASSERT_TRUE(PomperJusquaCe([&] { return Serveur->EstConnecteAuServeur() && Fenetre->ControleCollection()->GetEnabled(); }, 20000))
    << Serveur->GetDerniereErreur();
  ASSERT_NO_FATAL_FAILURE(OuvrirPage());
  ASSERT_NO_FATAL_FAILURE(VerifierEtat("[Protocole CAS] ENT Sud*" + AutresProtocoles, daCAS));
}

// From the CAS protocol row's add button, through the settings form with the server's customised
// model; listed after a refresh, and read back by reopening the form from the row's configure
// button, with the "customised" alert.
void TScenarioDelegationServeurDemo::JouerFormeCas()
{
  ASSERT_NO_FATAL_FAILURE(Connecter());
  Actualiser();
  TFrameASDelegationAuthentification* p = PageDelegation();
  const uint32_t LProtocole = ArticleDe("Protocole CAS");
  ASSERT_NE(LProtocole, 0u);
  bool LOuverte = false;
  PendantDialogueModal<TFrameParametresClientCasHlv>([&](TFrameParametresClientCasHlv* f) {
    LOuverte = true;
    // The server's three models after "Configuration manuelle", by their captions.
    EXPECT_EQ(f->cbModelesENT()->GetItems(),
              (std::vector<std::string>{"Configuration manuelle", "ENT agricole", "ENT des collèges (personnalisé)", "ENT des lycées"}));
    // No CAS address yet: the model applies without a question.
    f->cbModelesENT()->SetItemIndex(2);
    f->cbModelesENTChange(nullptr);
    EXPECT_EQ(f->EditUrlServeurCas()->GetText(), "https://ent-colleges.exemple.fr/cas");
    f->EditNomDelegation()->SetText("ENT des collèges");
    f->EditUrlService()->SetText("https://brevane.college.fr/");
    f->BtnOK()->Click();
  });
  p->ListeParametresDelegationsBoutonCumulClick(nullptr, LProtocole, bcPlus, TRect{});
  ASSERT_TRUE(LOuverte) << "the add button opens the CAS form";
  EXPECT_EQ(Messages.Boites().size(), 0u) << (Messages.Boites().empty() ? "" : Messages.Boites()[0].Texte);
  Actualiser();
  EXPECT_EQ(Lignes(), "[Protocole CAS] ENT des collèges" + AutresProtocoles);

  p = PageDelegation();
  LOuverte = false;
  PendantDialogueModal<TFrameParametresClientCasHlv>([&](TFrameParametresClientCasHlv* f) {
    LOuverte = true;
    EXPECT_EQ(f->EditNomDelegation()->GetText(), "ENT des collèges");
    EXPECT_EQ(f->EditUrlServeurCas()->GetText(), "https://ent-colleges.exemple.fr/cas");
    EXPECT_EQ(f->EditUrlService()->GetText(), "https://brevane.college.fr/");
    EXPECT_EQ(f->cbModelesENT()->GetItemIndex(), 2);
    EXPECT_TRUE(f->pnlAlertParametresPersonalise()->GetVisible()) << "the customised model's alert";
    f->BtnCancel()->Click();
  });
  p->ModifierConfiguration(ArticleDe("ENT des collèges"));
  ASSERT_TRUE(LOuverte) << "the configure button opens the CAS form";
}

// An identity provider's metadata: its redirect login address and one attribute; and a security
// token service's federation metadata with its passive login address.
const char* const CMetadataIdp =
  "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\""
  " entityID=\"https://idp.test\"><md:IDPSSODescriptor protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\">"
  "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" Location=\"https://idp.test/sso\"/>"
  "<saml:Attribute Name=\"uid\" FriendlyName=\"Identifiant\"/></md:IDPSSODescriptor></md:EntityDescriptor>";
const char* const CMetadataSts =
  "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
  " xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" entityID=\"https://sts.test\">"
  "<RoleDescriptor xsi:type=\"fed:SecurityTokenServiceType\" "
  "protocolSupportEnumeration=\"http://docs.oasis-open.org/wsfed/federation/200706\">"
  "<fed:PassiveRequestorEndpoint><a:EndpointReference xmlns:a=\"http://www.w3.org/2005/08/addressing\">"
  "<a:Address>https://sts.test/adfs/ls/</a:Address></a:EndpointReference></fed:PassiveRequestorEndpoint></RoleDescriptor></"
  "EntityDescriptor>";

// Moves the test clock on at each idle step, while the adapter waits on the console's clock for
// the server's reading of a new SAML or WS-Federation configuration.
class THorlogeQuiAvance : public TServiceVarneNonReentrant
{
  VN_CLASSE(THorlogeQuiAvance, TServiceVarneNonReentrant)
public:
  explicit THorlogeQuiAvance(THorlogeEssai& AHorloge) : FHorloge(AHorloge) {}
  bool Executer() override
  {
    FHorloge.Avancer(1100);
    return true;
  }

private:
  THorlogeEssai& FHorloge;
};

// From the SAML row's add button: an address the server cannot reach ends in the error label,
// the provider's address in the server's reading with its attribute and login address; listed
// after a refresh; once SAML serves a login mode, the service-provider document that the server
// writes is saved from the reopened form and read back. The WS-Federation form's check answers
// the same way, and the OpenID Connect form adds a configuration from the server's model.
void TScenarioDelegationServeurDemo::JouerFormesMetadata()
{
  httptest::TServeurHttp LIdp([](const httptest::TRequeteRecue& R) {
    if (R.Cible == "/metadata")
      return httptest::Reponse(200, CMetadataIdp, "Content-Type: application/xml\r\n");
    if (R.Cible == "/federation")
      return httptest::Reponse(200, CMetadataSts, "Content-Type: application/xml\r\n");
    return httptest::Reponse(404, "", "", "Not Found");
  });
  const std::string LRacine = "http://127.0.0.1:" + std::to_string(LIdp.Port());
  ASSERT_NO_FATAL_FAILURE(Connecter());
  Actualiser();
  TFrameASDelegationAuthentification* p = PageDelegation();
  // The server's answer to a check, waited for inside the form.
  const auto Verifier = [&](TFrameParametresClientMetadata* f, const std::string& AUrl) {
    f->EditUrlServeur()->SetText(AUrl);
    f->EditUrlServeurExit(nullptr);
    // Running, or already answered when the server's notice came while the call waited.
    EXPECT_TRUE(PomperJusquaCe([&] { return f->Statut() != scs_EnCours; }, 20000)) << AUrl;
  };
  bool LOuverte = false;
  PendantDialogueModal<TFrameParametresClientSaml>([&](TFrameParametresClientSaml* f) {
    LOuverte = true;
    Verifier(f, "http://127.0.0.1:1/metadata");
    EXPECT_EQ(f->Statut(), scs_Erreur);
    EXPECT_TRUE(f->lblErreurContactServeur()->GetVisible());
    EXPECT_FALSE(f->BtnOK()->GetEnabled());
    Verifier(f, LRacine + "/metadata");
    EXPECT_EQ(f->Statut(), scs_Contacte);
    EXPECT_EQ(f->edtUrlLogin()->GetText(), "https://idp.test/sso");
    EXPECT_EQ(f->CopieTravail().Claims, (std::vector<TypeClaim>{{"uid", "Identifiant"}}));
    f->EditNomDelegation()->SetText("IdP de l'académie");
    f->EditUrlService()->SetText("https://brevane.college.fr/saml/");
    f->BtnOK()->Click();
  });
  IPtr<IServiceVarne> LHorloge(Creer<THorlogeQuiAvance>(Horloge));
  TServicesApplication::Ajouter(LHorloge, dsiIdle, psiIndifferent, true);
  p->ListeParametresDelegationsBoutonCumulClick(nullptr, ArticleDe("Protocole SAML2"), bcPlus, TRect{});
  TServicesApplication::Enlever(LHorloge);
  ASSERT_TRUE(LOuverte) << "the add button opens the SAML form";
  EXPECT_EQ(Messages.Boites().size(), 0u) << (Messages.Boites().empty() ? "" : Messages.Boites()[0].Texte);
  Actualiser();
  EXPECT_EQ(Lignes(), "[Protocole CAS] [Protocole OpenID Connect] [Protocole SAML2] IdP de l'académie [Protocole Ws-Federation]");

  // The teaching mode to SAML, through the adapter.
  TParProtocoleDelegation<TypeModesDeLogin> LModes;
  LModes[daSAML] = {ML_ModeEnseignant};
  Delegations()->AffecterAffectations(LModes, {});
  Actualiser();
  const std::string LFichier = ::testing::TempDir() + "sp-brevane.xml";
  std::filesystem::remove(LFichier);
  TDialoguesFichiersInstalles LDialogues;
  LDialogues->Reponse = LFichier;
  p = PageDelegation();
  LOuverte = false;
  PendantDialogueModal<TFrameParametresClientSaml>([&](TFrameParametresClientSaml* f) {
    LOuverte = true;
    EXPECT_EQ(f->Statut(), scs_Contacte) << "as the server stored it";
    EXPECT_EQ(f->EditUrlServeurSaml()->GetText(), LRacine + "/metadata");
    f->BtnTelechargerMetadata()->Click();
    f->BtnCancel()->Click();
  });
  p->ModifierConfiguration(ArticleDe("IdP de l'académie"));
  ASSERT_TRUE(LOuverte) << "the configure button opens the SAML form";
  EXPECT_EQ(Messages.Boites().size(), 0u) << (Messages.Boites().empty() ? "" : Messages.Boites()[0].Texte);
  ASSERT_TRUE(std::filesystem::exists(LFichier));
  EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter(LFichier, "x").ServeurWsFedContacte, scs_Contacte);
  TDocumentXml LDocument = LireXmlFichier(LFichier);
  // A new SAML configuration goes to the server without a service address: the server publishes
  // it at its own.
  EXPECT_EQ(ValeurAttribut(LDocument.Racine(), "entityID").rfind("https://", 0), 0u);
  std::filesystem::remove(LFichier);

  p = PageDelegation();
  LOuverte = false;
  PendantDialogueModal<TFrameParametresClientWsFed>([&](TFrameParametresClientWsFed* f) {
    LOuverte = true;
    Verifier(f, LRacine + "/federation");
    EXPECT_EQ(f->Statut(), scs_Contacte);
    EXPECT_EQ(f->edtUrlLogin()->GetText(), "https://sts.test/adfs/ls/");
    f->BtnCancel()->Click();
  });
  p->ListeParametresDelegationsBoutonCumulClick(nullptr, ArticleDe("Protocole Ws-Federation"), bcPlus, TRect{});
  ASSERT_TRUE(LOuverte) << "the add button opens the WS-Federation form";

  ASSERT_NO_FATAL_FAILURE(JouerFormeOidc());
}

// OpenID Connect: the server's model fills the record; listed after a refresh.
void TScenarioDelegationServeurDemo::JouerFormeOidc()
{
  TFrameASDelegationAuthentification* p = PageDelegation();
  bool LOuverte = false;
  PendantDialogueModal<TFicheParametresClientOidc>([&](TFicheParametresClientOidc* f) {
    LOuverte = true;
    EXPECT_EQ(f->cbModelesENT()->GetItems(), std::vector<std::string>{"ENT OpenID des lycées"});
    f->cbModelesENT()->SetItemIndex(0);
    f->cbModelesENTChange(nullptr);
    EXPECT_EQ(f->EditUrlWellKnown()->GetText(), "https://ent-lycees.exemple.fr/.well-known/openid-configuration");
    EXPECT_EQ(f->LabelDescription()->GetCaption(), "Fournisseur OpenID Connect de la région");
    f->EditNomDelegation()->SetText("ENT OpenID");
    f->BtnOK()->Click();
  });
  p->ListeParametresDelegationsBoutonCumulClick(nullptr, ArticleDe("Protocole OpenID Connect"), bcPlus, TRect{});
  ASSERT_TRUE(LOuverte) << "the add button opens the OpenID Connect form";
  Actualiser();
  EXPECT_EQ(Lignes(),
            "[Protocole CAS] [Protocole OpenID Connect] ENT OpenID [Protocole SAML2] IdP de l'académie [Protocole Ws-Federation]");
  EXPECT_EQ(Messages.Boites().size(), 0u) << (Messages.Boites().empty() ? "" : Messages.Boites()[0].Texte);
}

TEST(DelegationEtServeurDemoDeathTest, LesFormesSamlWsFedEtOidcTravaillentAvecLeServeur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioDelegationServeurDemo LScenario;
    LScenario.JouerFormesMetadata();
  });
}

TEST(DelegationEtServeurDemoDeathTest, UneConfigurationCasAjouteeParLaFormeEstListeeEtRelue)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioDelegationServeurDemo LScenario;
    LScenario.JouerFormeCas();
  });
}

TEST(DelegationEtServeurDemoDeathTest, LesChangementsDeLaPageSontRelusApresActualisationEtRedemarrage)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioDelegationServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
