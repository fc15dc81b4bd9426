// The delegations adapter and its providers against the demonstration server in a process of its
// own, over TCP: configurations created, listed, switched, assigned, changed and deleted, kept
// across a restart, the server's refusals and faults as the adapter shows them, and the SAML
// metadata that the server downloads from a provider and writes for it.
#include <gtest/gtest.h>

#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"
#include "Plateforme/Xml/Xml.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"

namespace
{
// What the console hears of its metadata checks: the call, the login address or the message, the
// status.
class TNotifMetadataEssai : public TObjetInterfacable, public INotifASIntegrationSaml, public INotifASIntegrationWsFed
{
  VN_CLASSE(TNotifMetadataEssai, TObjetInterfacable, INotifASIntegrationSaml, INotifASIntegrationWsFed)
public:
  // Successes and failures share this one record, so a test can wait for any answer first and look
  // at its status afterwards.
  struct TRecue
  {
    TGUID IdAppel;
    std::string Texte;
    TypeStatutContactServeur Statut = scs_Inconnu;
  };
  // One function serves both interfaces, as their error notifications have the same signature. The
  // SAML and WS-Federation tests therefore read failures in the same way.
  void SurErreurVerificationMetadata(const TGUID& AIdAppel, const std::string& AMessage, TypeStatutContactServeur AStatut) override
  {
    Recues.push_back({AIdAppel, AMessage, AStatut});
  }
  void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const std::string& AUrlLogin, const std::vector<TypeClaim>& AClaims,
                                       TypeStatutContactServeur AStatut) override
  {
    Recues.push_back({AIdAppel, AUrlLogin + " (" + std::to_string(AClaims.size()) + " attribut)", AStatut});
  }
  // This overload is told from the SAML one by its second parameter. It keeps only the login
  // address out of the settings received.
  void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const TypeParamAuthWsFed& AParam, TypeStatutContactServeur AStatut) override
  {
    Recues.push_back({AIdAppel, AParam.UrlLogin, AStatut});
  }
  // Answers are appended in the order they arrive. The tests clear the list before each check, so
  // that its size counts the answers to that check alone.
  std::vector<TRecue> Recues;
};

// The console's subscription of one notification interface, for the test's length.
template <class I>
class TAbonnementEssai
{
public:
  TAbonnementEssai(TGestionServeurAdministreSignale& AServeur, TNotifMetadataEssai* ANotif)
      : FInvocateur(AServeur.GetInterlocuteur()->GetGestionnaireInvocateursCS().GetInvocateur<I>()), FAbonne(static_cast<I*>(ANotif))
  {
    FInvocateur->Abonner(FAbonne, false);
  }
  // As a local of the test body, the subscription ends here before TearDown releases the server it
  // was taken from.
  ~TAbonnementEssai() { FInvocateur->Desabonner(FAbonne); }

private:
  IPtr<TObjInvocateurMultipleInterface> FInvocateur;
  IPtr<IInterface> FAbonne;
};

// An identity provider's metadata: its redirect login address and one attribute.
const char* const CMetadataIdp =
  "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\""
  " entityID=\"https://idp.test\"><md:IDPSSODescriptor protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\">"
  "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" Location=\"https://idp.test/sso\"/>"
  "<saml:Attribute Name=\"uid\" FriendlyName=\"Identifiant\"/></md:IDPSSODescriptor></md:EntityDescriptor>";
// A security token service's federation metadata: its passive login address.
const char* const CMetadataSts =
  "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
  " xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" entityID=\"https://sts.test\">"
  "<RoleDescriptor xsi:type=\"fed:SecurityTokenServiceType\" "
  "protocolSupportEnumeration=\"http://docs.oasis-open.org/wsfed/federation/200706\">"
  "<fed:PassiveRequestorEndpoint><a:EndpointReference xmlns:a=\"http://www.w3.org/2005/08/addressing\">"
  "<a:Address>https://sts.test/adfs/ls/</a:Address></a:EndpointReference></fed:PassiveRequestorEndpoint></RoleDescriptor></"
  "EntityDescriptor>";
// XPath matches on namespace addresses, not on the prefixes written in the document. These
// prefixes therefore only have to agree with the expressions used in the tests below.
const std::vector<TEspaceNomsXml> CEspacesMetadata = {{"md", "urn:oasis:names:tc:SAML:2.0:metadata"},
                                                      {"fed", "http://docs.oasis-open.org/wsfed/federation/200706"},
                                                      {"a", "http://www.w3.org/2005/08/addressing"}};

class DelegationsServeurDemo : public ::testing::Test
{
protected:
  // The order matters: the keys are set first, then the server process is launched, then the
  // console's side is created with that process as its target, and the adapter is attached to it
  // before the wait for the connection.
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    TInstanciateursDelegation L;
    // Each of the four protocols gets its factory, so that the adapter can make providers for any
    // configuration the server lists.
    for (TypeDelegationAuthentification P : {daCAS, daWsFed, daSAML, daOidc})
      L[P] = TFabriqueInstanciateursDelegation().CreerInstanciateur(P, Serveur.get(), nullptr);
    Delegations = Creer<TGestionASDelegationsAuthentification>(Serveur.get(), std::move(L));
    // The connection comes in while messages are pumped, hence a wait and not a plain check. A
    // fatal failure in SetUp keeps the test body from running, and the message then carries the
    // server's last error.
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    (void)SeLoguerSansCompte(*Serveur);
  }
  // The console's side goes first, then the deferred work still queued, and the server process
  // last, so that no client object is left facing a stopped server. Delegations dangles from the
  // first line on.
  void TearDown() override
  {
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  // A new configuration of the protocol, named, with its service address.
  void CreerCas(const std::string& ANom, const std::string& AUrl)
  {
    IPtr<IFournisseurInformationCas> LCas;
    // A fatal assertion leaves only this helper, not the test that called it. That is why the
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Supports(Delegations->NouveauFournisseur(daCAS), LCas));
    // The CAS name goes through SetNom while P.Nom is left alone. The first test reads "ENT
    // collèges" back from the server, so the name must survive the SetParametres call below.
    LCas->SetNom(ANom);
    TypeParametresCas P;
    // The authentication settings get their starting values here, before the only field this
    // helper cares about is filled.
    P.ParamAuthCas.Initialiser();
    P.UrlDeService = AUrl;
    LCas->SetParametres(P);
    Delegations->Creer(IPtr<IFournisseurInformationDelegation>(LCas));
  }
  void CreerOidc(const std::string& ANom)
  {
    IPtr<IFournisseurInformationOidc> LOidc;
    ASSERT_TRUE(Supports(Delegations->NouveauFournisseur(daOidc), LOidc));
    TypeParametresOidc P;
    // Unlike CreerCas, this helper passes the name inside the settings.
    P.Nom = ANom;
    P.UrlWellKnown = "https://idp.exemple.fr/.well-known/openid-configuration";
    LOidc->SetParametres(P);
    Delegations->Creer(IPtr<IFournisseurInformationDelegation>(LOidc));
  }
  // One line per configuration, for comparison in a single expectation: protocol, name, and "
  // actif" when it is switched on, as in "daCAS ENT lycées actif". The order is that of the
  // adapter's list.
  std::vector<std::string> Noms() const
  {
    std::vector<std::string> L;
    for (const TypeGestionParametreDelegationAuth& P : Delegations->Parametres)
      L.push_back(NomValeurDelegation(P.Protocole) + " " + P.Nom + (P.Actif ? " actif" : ""));
    return L;
  }

  // Members are destroyed in reverse order, so the clock and the message recorder, declared first,
  // outlive everything that may still use them.
  THorlogeEssai Horloge;
  // It records the boxes the console would show. The list grows over the whole test, so an
  // expected count includes the earlier boxes.
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  // Creer gives a plain pointer, and the entity is Serveur: this member must not be used once
  // Serveur is released.
  TGestionASDelegationsAuthentification* Delegations = nullptr;  // owned by the entity
};
}  // namespace

TEST_F(DelegationsServeurDemo, LesConfigurationsSurviventAuRedemarrage)
{
  // The server starts without any configuration, so the exact lists expected below hold only what
  // this test creates.
  Delegations->Actualiser();
  EXPECT_TRUE(Delegations->Parametres.empty());
  // CAS accepts several configurations and OpenID Connect a single one. The second OpenID Connect
  // creation further down meets that limit.
  EXPECT_TRUE(Delegations->PlusieursConfigurationsPossibles(daCAS));
  EXPECT_FALSE(Delegations->PlusieursConfigurationsPossibles(daOidc));

  ASSERT_NO_FATAL_FAILURE(CreerCas("ENT lycées", "https://brevane.exemple.fr/"));
  ASSERT_NO_FATAL_FAILURE(CreerCas("ENT collèges", "https://brevane.exemple.fr/colleges/"));
  ASSERT_NO_FATAL_FAILURE(CreerOidc("OpenID région"));
  // The position of each entry matters from here on, as the test refers to the configurations by
  // index: 0 and 1 for CAS, 2 for OpenID Connect.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"daCAS ENT lycées", "daCAS ENT collèges", "daOidc OpenID région"}));
  EXPECT_TRUE(Messages.Boites().empty());
  // Only one OpenID Connect configuration: the refusal is shown, nothing is added.
  ASSERT_NO_FATAL_FAILURE(CreerOidc("Autre"));
  // This first box stays in the record. The count is still expected to be 1 after the restart,
  // which proves that nothing in between displayed another.
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_EQ(Messages.Boites()[0].Texte, "Une seule configuration de délégation Oidc est possible sur ce serveur.");
  EXPECT_EQ(Delegations->Parametres.size(), 3u);

  // The settings come back from the server through a provider of the refresh; a change is kept.
  IPtr<IFournisseurInformationCas> LCas;
  ASSERT_TRUE(Supports(Delegations->Parametres[1].FournisseurInformation, LCas));
  TypeParametresCas P;
  LCas->GetParametres(P);
  EXPECT_EQ(P.UrlDeService, "https://brevane.exemple.fr/colleges/");
  EXPECT_EQ(P.Nom, "ENT collèges");
  // Only this field changes, in settings just read from the server, so the others are sent back as
  // they were. The new address is looked for again after the restart.
  P.ParamAuthCas.UrlServeurCas = "https://cas.exemple.fr/cas";
  LCas->SetParametres(P);
  Delegations->Modifier(IPtr<IFournisseurInformationDelegation>(LCas));

  // The identifier is copied, because the adapter's list changes under the calls that follow.
  const TGUID LLycees = Delegations->Parametres[0].IdParametres;
  Delegations->AffecterActif(daCAS, LLycees, true);
  // The OpenID Connect configuration is switched on and off again, so both directions are
  // exercised before it is deleted.
  Delegations->AffecterActif(daOidc, Delegations->Parametres[2].IdParametres, true);
  Delegations->AffecterActif(daOidc, Delegations->Parametres[2].IdParametres, false);
  TParProtocoleDelegation<TypeModesDeLogin> LModes;
  // Only the entry for CAS is filled; the other protocols are sent with no mode at all.
  LModes[daCAS] = {ML_ModeEnseignant};
  Delegations->AffecterAffectations(LModes, {});
  Delegations->SupprimerConfiguration(daOidc, Delegations->Parametres[2].IdParametres);
  // Two effects are checked at once: the deleted OpenID Connect entry has gone, and the activation
  // touched only the first CAS configuration.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"daCAS ENT lycées actif", "daCAS ENT collèges"}));
  EXPECT_EQ(Delegations->GetModesDeLoginAffectes(daCAS), TypeModesDeLogin{ML_ModeEnseignant});
  EXPECT_TRUE(Delegations->AConfigurationActive(daCAS));
  // An unknown configuration is refused with the server's message.
  try {
    // LLycees does exist, but as a CAS configuration. Asked for under daOidc it is unknown, which
    // shows that the server looks an identifier up within its protocol.
    Delegations->SupprimerConfiguration(daOidc, LLycees);
    // Reached only if the deletion raised nothing, which would otherwise let the test pass without
    // checking the message.
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "La configuration de délégation " + LLycees.Texte() + " n'existe pas.");
  }

  // Restarted, the server still has them.
  Demo->Redemarrer();
  // The console must first notice the loss. Otherwise the loop below would find the old connection
  // still marked as open and stop before trying to reconnect.
  ASSERT_TRUE(PomperJusqua([&] { return !Serveur->EstConnecteAuServeur(); }, 10000));
  // The server listens again an instant later: the console tries at each of its cycles.
  IPtr<IServiceVarne> LReconnexion = Serveur->GetServiceReconnexion();
  // At most 20 tries. The test clock moves only when told to, so each turn advances it by the
  // reconnection delay, runs the service by hand, then pumps messages for a short while to let the
  // connection complete.
  for (int I = 0; I < 20 && !Serveur->EstConnecteAuServeur(); ++I) {
    Horloge.Avancer(CDelaiReconnexionServeurAdministre);
    LReconnexion->Executer();
    (void)PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 500);
  }
  ASSERT_TRUE(Serveur->EstConnecteAuServeur()) << Serveur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*Serveur);
  // The list is read afresh over the new connection, so what follows comes from what the server
  // kept and not from the adapter's memory.
  Delegations->Actualiser();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"daCAS ENT lycées actif", "daCAS ENT collèges"}));
  // The provider is taken again from the refreshed list; the one held in LCas until now dates from
  // before the restart.
  ASSERT_TRUE(Supports(Delegations->Parametres[1].FournisseurInformation, LCas));
  LCas->GetParametres(P);
  EXPECT_EQ(P.ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");

  // The workspace models, one of them customised.
  TypeInfosModelesConfiguration LModeles;
  LCas->GetInfosModeles(LModeles);
  // The three models come from the demonstration server itself, as the test creates none.
  EXPECT_EQ(LModeles.Modeles.size(), 3u);
  EXPECT_EQ(Messages.Boites().size(), 1u);
  // The second argument is a model's identifier: model 2 counts as customised and model 1 does
  // not, so both answers are covered.
  EXPECT_TRUE(LCas->EstUnModelePersonnalise(P, 2));
  EXPECT_FALSE(LCas->EstUnModelePersonnalise(P, 1));

  // A fault on the reading leaves the adapter as it was.
  Demo->DefinirPanne("IServiceASGestionDelegationsAuthentifications", "GetInfos", "refus");
  // The fault set on GetInfos reaches the caller as an exception. The two entries read earlier
  // must still be there afterwards, so a failed refresh does not empty the list.
  EXPECT_THROW(Delegations->Actualiser(), Exception);
  EXPECT_EQ(Delegations->Parametres.size(), 2u);
  Demo->RetirerPannes();
}

TEST_F(DelegationsServeurDemo, UneConfigurationSamlLitLesMetadataDuFournisseurEtPublieLesSiennes)
{
  // This small HTTP server runs in the test's process and plays the identity provider. Its paths
  // give the three kinds of answer needed: a metadata document, a page that is not one, and 404
  // for anything else.
  httptest::TServeurHttp LIdp([](const httptest::TRequeteRecue& R) {
    if (R.Cible == "/metadata")
      return httptest::Reponse(200, CMetadataIdp, "Content-Type: application/xml\r\n");
    if (R.Cible == "/page")
      return httptest::Reponse(200, "<html><body>Portail</body></html>", "Content-Type: text/html\r\n");
    return httptest::Reponse(404, "", "", "Not Found");
  });
  // The port is known only once the server listens, so the addresses are put together at run time,
  // expected messages included.
  const std::string LRacine = "http://127.0.0.1:" + std::to_string(LIdp.Port());
  // The double is held by the subscription below, whose reference keeps this plain pointer good
  // until the end of the test.
  auto* LNotif = Creer<TNotifMetadataEssai>();
  TAbonnementEssai<INotifASIntegrationSaml> LAbonnement(*Serveur, LNotif);

  // Made through the service: the adapter's own creation waits on the console's clock, which
  // this test holds still.
  TypeParametresSaml P;
  P.Nom = "SAML académie";
  P.UrlDeService = "https://brevane.exemple.fr/saml/";
  P.URLMetadataServeur = LRacine + "/metadata";
  IPtr<IServiceASGestionDelegationsAuthentifications> LService;
  ASSERT_TRUE(Serveur->TryGetServiceType(LService));
  (void)LService->CreerParametresSaml(P);
  // The adapter took no part in the creation, so it learns of the configuration only through this
  // refresh.
  Delegations->Actualiser();
  ASSERT_EQ(Noms(), (std::vector<std::string>{"daSAML SAML académie"}));
  // The server read the provider's document as it kept the settings.
  IPtr<IFournisseurInformationSaml> LSaml;
  ASSERT_TRUE(Supports(Delegations->Parametres[0].FournisseurInformation, LSaml));
  TypeParametresSaml LLu;
  LSaml->GetParametres(LLu);
  EXPECT_EQ(LLu.URLMetadataServeur, LRacine + "/metadata");
  // The status was never set in P: it comes from the server, which had to reach LIdp to give it.
  EXPECT_EQ(LLu.ServeurContacte, scs_Contacte);

  // No connection mode uses SAML yet: nothing is published. Then the document names the service.
  EXPECT_EQ(LSaml->GetMetadata(), "");
  TParProtocoleDelegation<TypeModesDeLogin> LModes;
  // One connection mode given to SAML is enough for the server to publish its document, which was
  // empty a moment ago.
  LModes[daSAML] = {ML_ModeEnseignant};
  Delegations->AffecterAffectations(LModes, {});
  const std::string LTexte = LSaml->GetMetadata();
  // The nodes found below belong to this document, so it has to stay in scope for as long as they
  // are read.
  TDocumentXml LDocument = LireXmlTexte(LTexte);
  std::string LEntite, LConsommateur;
  ASSERT_TRUE(LireAttribut(LDocument.Racine(), "entityID", LEntite)) << LTexte;
  xmlNode* LConsommation =
    SelectionnerPremierXPath(LDocument.Racine(), "/md:EntityDescriptor/md:SPSSODescriptor/md:AssertionConsumerService", CEspacesMetadata);
  ASSERT_NE(LConsommation, nullptr) << LTexte;
  ASSERT_TRUE(LireAttribut(LConsommation, "Location", LConsommateur));
  EXPECT_EQ(LEntite, "https://brevane.exemple.fr/saml/");
  // The service address given at creation serves twice, as the entity's identifier and as the
  // address that receives the assertions.
  EXPECT_EQ(LConsommateur, LEntite);

  // Each check ends in one notification to this console, with its own call identifier.
  const struct
  {
    // Texte is only the beginning of the expected text. The failed download ends in " : " followed
    // by a reason that the test leaves open.
    std::string Url, Texte;
    TypeStatutContactServeur Statut;
  } CCas[] = {
    {LRacine + "/metadata", "https://idp.test/sso (1 attribut)", scs_Contacte},
    {"http://127.0.0.1:1/metadata", "Les métadonnées n'ont pas pu être téléchargées depuis « http://127.0.0.1:1/metadata » : ", scs_Erreur},
    {LRacine + "/absent", "L'adresse des métadonnées « " + LRacine + "/absent » a répondu « 404 Not Found ».", scs_Erreur},
    {LRacine + "/page", "Le document téléchargé depuis « " + LRacine + "/page » n'est pas un document de métadonnées lisible.", scs_Erreur},
    {"ftp://127.0.0.1/metadata", "L'adresse des métadonnées « ftp://127.0.0.1/metadata » n'est pas une adresse http ou https.", scs_Erreur},
  };
  for (const auto& C : CCas) {
    // The list is emptied before the request goes out; cleared later, it could lose the answer or
    // keep one from the previous case.
    LNotif->Recues.clear();
    // A new identifier for each case ties the notification to its request: an answer to an earlier
    // check would carry another one.
    const TGUID LAppel = TGUID::Nouveau();
    LSaml->VerifierUrlMetadata(LAppel, C.Url);
    // The answer comes back asynchronously from the other process, so messages are pumped until it
    // is there.
    ASSERT_TRUE(PomperJusqua([&] { return !LNotif->Recues.empty(); }, 20000)) << C.Url;
    ASSERT_EQ(LNotif->Recues.size(), 1u) << C.Url;
    EXPECT_EQ(LNotif->Recues[0].IdAppel, LAppel) << C.Url;
    // The received text is cut to the expected length before the comparison, so it may be longer
    // but not different or shorter.
    EXPECT_EQ(LNotif->Recues[0].Texte.substr(0, C.Texte.size()), C.Texte) << C.Url;
    EXPECT_EQ(LNotif->Recues[0].Statut, C.Statut) << C.Url;
  }
  EXPECT_TRUE(Messages.Boites().empty());

  // The check of a configuration deleted meanwhile is refused, and the console shows why.
  const TGUID LId = Delegations->Parametres[0].IdParametres;
  // LSaml still holds the provider after the deletion, and that makes it possible to ask for a
  // check on a configuration the server no longer knows.
  Delegations->SupprimerConfiguration(daSAML, LId);
  LNotif->Recues.clear();
  LSaml->VerifierUrlMetadata(TGUID::Nouveau(), LRacine + "/metadata");
  // This refusal takes another road than the failed downloads above: it appears in a box, and no
  // notification reaches the subscriber.
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_EQ(Messages.Boites()[0].Texte, "La configuration de délégation " + LId.Texte() + " n'existe pas.");
  EXPECT_TRUE(LNotif->Recues.empty());
}

TEST_F(DelegationsServeurDemo, UneConfigurationWsFedLitLesMetadataDuFournisseurEtPublieLesSiennes)
{
  // The security token service is played the same way, with a single valid path and 404 for the
  // rest.
  httptest::TServeurHttp LSts([](const httptest::TRequeteRecue& R) {
    return R.Cible == "/fm.xml" ? httptest::Reponse(200, CMetadataSts, "Content-Type: application/xml\r\n")
                                : httptest::Reponse(404, "", "", "Not Found");
  });
  const std::string LUrl = "http://127.0.0.1:" + std::to_string(LSts.Port()) + "/fm.xml";
  auto* LNotif = Creer<TNotifMetadataEssai>();
  TAbonnementEssai<INotifASIntegrationWsFed> LAbonnement(*Serveur, LNotif);

  TypeParamAuthWsFed LParam;
  LParam.URLMetadataServeur = LUrl;
  IPtr<IServiceASGestionDelegationsAuthentifications> LService;
  IPtr<IServiceASIntegrationWsFed> LIntegration;
  ASSERT_TRUE(Serveur->TryGetServiceType(LService));
  ASSERT_TRUE(Serveur->TryGetServiceType(LIntegration));
  // The service returns the new identifier, used below to ask for the document directly. The name
  // and service address are passed apart from the authentication settings.
  const TGUID LId = LService->CreerParametresWsFed("ADFS rectorat", "https://brevane.exemple.fr/wsfed/", LParam);
  Delegations->Actualiser();
  ASSERT_EQ(Noms(), (std::vector<std::string>{"daWsFed ADFS rectorat"}));
  IPtr<IFournisseurInformationWsFed> LWsFed;
  ASSERT_TRUE(Supports(Delegations->Parametres[0].FournisseurInformation, LWsFed));
  TypeParametresWsFed P;
  LWsFed->GetParametres(P);
  // LParam carried only the metadata address, so this status shows that the server read the
  // document while creating the configuration.
  EXPECT_EQ(P.ServeurContacte, scs_Contacte);

  // The configuration's own document, once a connection mode uses WS-Federation.
  EXPECT_EQ(LIntegration->GetFederationMetadata(LId, "ADFS rectorat"), "");
  TParProtocoleDelegation<TypeModesDeLogin> LModes;
  // As with SAML, the document stays empty until a connection mode is assigned to the protocol, so
  // the assignment must come before the second request.
  LModes[daWsFed] = {ML_ModeEnseignant};
  Delegations->AffecterAffectations(LModes, {});
  const std::string LTexte = LIntegration->GetFederationMetadata(LId, "ADFS rectorat");
  TDocumentXml LDocument = LireXmlTexte(LTexte);
  // The path starts at the root and uses the prefixes of CEspacesMetadata. A missing element gives
  // a null node, and the failure then prints the whole document.
  xmlNode* LAdresse = SelectionnerPremierXPath(
    LDocument.Racine(), "/md:EntityDescriptor/md:RoleDescriptor/fed:PassiveRequestorEndpoint/a:EndpointReference/a:Address",
    CEspacesMetadata);
  ASSERT_NE(LAdresse, nullptr) << LTexte;
  EXPECT_EQ(ContenuTexte(LAdresse), "https://brevane.exemple.fr/wsfed/");
  // A freshly drawn identifier belongs to no configuration, so the call must be refused rather
  // than answer with an empty document, as it does for a known configuration without a mode.
  const TGUID LInconnu = TGUID::Nouveau();
  try {
    (void)LIntegration->GetFederationMetadata(LInconnu, "Autre");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "La configuration de délégation " + LInconnu.Texte() + " n'existe pas.");
  }

  const struct
  {
    // For WS-Federation the recorded text is the bare login address, with no attribute count, and
    // a failure is again compared by its beginning only.
    std::string Url, Texte;
    TypeStatutContactServeur Statut;
  } CCas[] = {
    {LUrl, "https://sts.test/adfs/ls/", scs_Contacte},
    {"http://127.0.0.1:1/fm.xml", "Les métadonnées n'ont pas pu être téléchargées depuis « http://127.0.0.1:1/fm.xml » : ", scs_Erreur},
  };
  // Same sequence as for SAML: empty the list, send the check under a new identifier, wait, then
  // expect exactly one answer carrying that identifier.
  for (const auto& C : CCas) {
    LNotif->Recues.clear();
    const TGUID LAppel = TGUID::Nouveau();
    LWsFed->VerifierUrlMetadata(LAppel, C.Url);
    ASSERT_TRUE(PomperJusqua([&] { return !LNotif->Recues.empty(); }, 20000)) << C.Url;
    ASSERT_EQ(LNotif->Recues.size(), 1u) << C.Url;
    EXPECT_EQ(LNotif->Recues[0].IdAppel, LAppel) << C.Url;
    EXPECT_EQ(LNotif->Recues[0].Texte.substr(0, C.Texte.size()), C.Texte) << C.Url;
    EXPECT_EQ(LNotif->Recues[0].Statut, C.Statut) << C.Url;
  }
  // The failed check was reported by notification alone, so no box may have been recorded since
  // the start of the test.
  EXPECT_TRUE(Messages.Boites().empty());
}
