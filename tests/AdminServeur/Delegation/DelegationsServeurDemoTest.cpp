// The delegations adapter and its providers against the demonstration server in a process of its
// own, over TCP: configurations created, listed, switched, assigned, changed and deleted, kept
// across a restart, and the server's refusals and faults as the adapter shows them.
#include <gtest/gtest.h>

#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"

namespace
{
class DelegationsServeurDemo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    TInstanciateursDelegation L;
    for (TypeDelegationAuthentification P : {daCAS, daWsFed, daSAML, daOidc})
      L[P] = TFabriqueInstanciateursDelegation().CreerInstanciateur(P, Serveur.get(), nullptr);
    Delegations = Creer<TGestionASDelegationsAuthentification>(Serveur.get(), std::move(L));
    ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
    (void)SeLoguerSansCompte(*Serveur);
  }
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
    ASSERT_TRUE(Supports(Delegations->NouveauFournisseur(daCAS), LCas));
    LCas->SetNom(ANom);
    TypeParametresCas P;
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
    P.Nom = ANom;
    P.UrlWellKnown = "https://idp.exemple.fr/.well-known/openid-configuration";
    LOidc->SetParametres(P);
    Delegations->Creer(IPtr<IFournisseurInformationDelegation>(LOidc));
  }
  std::vector<std::string> Noms() const
  {
    std::vector<std::string> L;
    for (const TypeGestionParametreDelegationAuth& P : Delegations->Parametres)
      L.push_back(NomValeurDelegation(P.Protocole) + " " + P.Nom + (P.Actif ? " actif" : ""));
    return L;
  }

  THorlogeEssai Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  TGestionASDelegationsAuthentification* Delegations = nullptr;  // owned by the entity
};
}  // namespace

TEST_F(DelegationsServeurDemo, LesConfigurationsSurviventAuRedemarrage)
{
  Delegations->Actualiser();
  EXPECT_TRUE(Delegations->Parametres.empty());
  EXPECT_TRUE(Delegations->PlusieursConfigurationsPossibles(daCAS));
  EXPECT_FALSE(Delegations->PlusieursConfigurationsPossibles(daOidc));

  ASSERT_NO_FATAL_FAILURE(CreerCas("ENT lycées", "https://brevane.exemple.fr/"));
  ASSERT_NO_FATAL_FAILURE(CreerCas("ENT collèges", "https://brevane.exemple.fr/colleges/"));
  ASSERT_NO_FATAL_FAILURE(CreerOidc("OpenID région"));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"daCAS ENT lycées", "daCAS ENT collèges", "daOidc OpenID région"}));
  EXPECT_TRUE(Messages.Boites().empty());
  // Only one OpenID Connect configuration: the refusal is shown, nothing is added.
  ASSERT_NO_FATAL_FAILURE(CreerOidc("Autre"));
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
  P.ParamAuthCas.UrlServeurCas = "https://cas.exemple.fr/cas";
  LCas->SetParametres(P);
  Delegations->Modifier(IPtr<IFournisseurInformationDelegation>(LCas));

  const TGUID LLycees = Delegations->Parametres[0].IdParametres;
  Delegations->AffecterActif(daCAS, LLycees, true);
  Delegations->AffecterActif(daOidc, Delegations->Parametres[2].IdParametres, true);
  Delegations->AffecterActif(daOidc, Delegations->Parametres[2].IdParametres, false);
  TParProtocoleDelegation<TypeModesDeLogin> LModes;
  LModes[daCAS] = {ML_ModeEnseignant};
  Delegations->AffecterAffectations(LModes, {});
  Delegations->SupprimerConfiguration(daOidc, Delegations->Parametres[2].IdParametres);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"daCAS ENT lycées actif", "daCAS ENT collèges"}));
  EXPECT_EQ(Delegations->GetModesDeLoginAffectes(daCAS), TypeModesDeLogin{ML_ModeEnseignant});
  EXPECT_TRUE(Delegations->AConfigurationActive(daCAS));
  // An unknown configuration is refused with the server's message.
  try {
    Delegations->SupprimerConfiguration(daOidc, LLycees);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "La configuration de délégation " + LLycees.Texte() + " n'existe pas.");
  }

  // Restarted, the server still has them.
  Demo->Redemarrer();
  ASSERT_TRUE(PomperJusqua([&] { return !Serveur->EstConnecteAuServeur(); }, 10000));
  // The server listens again an instant later: the console tries at each of its cycles.
  IPtr<IServiceVarne> LReconnexion = Serveur->GetServiceReconnexion();
  for (int I = 0; I < 20 && !Serveur->EstConnecteAuServeur(); ++I) {
    Horloge.Avancer(CDelaiReconnexionServeurAdministre);
    LReconnexion->Executer();
    (void)PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 500);
  }
  ASSERT_TRUE(Serveur->EstConnecteAuServeur()) << Serveur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*Serveur);
  Delegations->Actualiser();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"daCAS ENT lycées actif", "daCAS ENT collèges"}));
  ASSERT_TRUE(Supports(Delegations->Parametres[1].FournisseurInformation, LCas));
  LCas->GetParametres(P);
  EXPECT_EQ(P.ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");

  // The workspace models, one of them customised.
  TypeInfosModelesConfiguration LModeles;
  LCas->GetInfosModeles(LModeles);
  EXPECT_EQ(LModeles.Modeles.size(), 3u);
  EXPECT_EQ(Messages.Boites().size(), 1u);
  EXPECT_TRUE(LCas->EstUnModelePersonnalise(P, 2));
  EXPECT_FALSE(LCas->EstUnModelePersonnalise(P, 1));

  // A fault on the reading leaves the adapter as it was.
  Demo->DefinirPanne("IServiceASGestionDelegationsAuthentifications", "GetInfos", "refus");
  EXPECT_THROW(Delegations->Actualiser(), Exception);
  EXPECT_EQ(Delegations->Parametres.size(), 2u);
  Demo->RetirerPannes();
}
