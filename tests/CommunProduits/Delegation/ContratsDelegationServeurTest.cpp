/*
 * Checks the remote contracts for authentication delegation: method names and numbering, the bytes
 * of the arguments, and the passage of whole records. Two paths are used. Appels records the index
 * and bytes of a call and returns a prepared answer, while VersServeur links a generic proxy to
 * TDelegationsRecues, so that a call is encoded, decoded, executed and answered within the
 * process. Both rely on the declarations made in SetUp.
 */
#include "CommunProduits/Delegation/ContratsDelegationServeur.h"

#include <gtest/gtest.h>

#include "tests/CommunProduits/Parametres/AppelsEnregistres.h"

namespace
{
// Its sixteen bytes all differ, so a wrong byte order shows up in the expected hexadecimal
// strings.
const TGUID IdConfiguration = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");

// The server's side of the configurations: what the console sends arrives here, and its answers
// are those the console reads.
class TDelegationsRecues : public TObjetInterfacable, public IServiceASGestionDelegationsAuthentifications, public INotifASIntegrationSaml
{
  VN_CLASSE(TDelegationsRecues, TObjetInterfacable, IServiceASGestionDelegationsAuthentifications, INotifASIntegrationSaml)
public:
  TDelegationsRecues() : TObjetInterfacable(true) {}
  // Gives a fixed answer with one CAS description, whose values are compared on the console's side
  // after crossing.
  void GetInfos(std::vector<uint8_t>& AEmpreinte, bool& AGere, TArrayDelegationAuthentification& ADelegations) override
  {
    AEmpreinte = {0xAB, 0xCD};
    AGere = true;
    auto* LCas = Creer<TDelegationCASAS>();
    LCas->Indicateur1 = true;
    LCas->Parametres.push_back({IdConfiguration, "ENT", true, {}, {}, false});
    LCas->TexteProtocole = "CAS 3";
    // The description passes to a counted pointer here, once filled, and is returned under its
    // interface; the caller will receive another object built from the transmitted data.
    ADelegations = {IPtr<IDelegationAuthentificationAS>(LCas)};
  }
  // Calls that these tests do not make answer false, an empty value or nothing.
  bool RecupererParametresCas(const TGUID&, TypeParamAuthCas&, TypePremiereReconnaissance&, std::string&) override { return false; }
  bool RecupererParametresWsFed(const TGUID&, TypeParamAuthWsFed&, std::string&, TypeStatutContactServeur&) override { return false; }
  bool RecupererParametresSaml(const TGUID&, TypeParametresSaml& AParametres) override
  {
    // Answers with whatever the test has put in Saml beforehand.
    AParametres = Saml;
    return true;
  }
  bool RecupererParametresEduConnect(const TGUID&, TypeParametresEduconnect&) override { return false; }
  bool RecupererParametresOidc(const TGUID&, TypeParametresOidc&) override { return false; }
  // Keeps the name and both records for comparison and drops the second string. The identifier
  // returned lets the test check that the answer travels back too.
  TGUID CreerParametresCas(const std::string& ANom, const std::string&, const TypeParamAuthCas& AParametres,
                           const TypePremiereReconnaissance& AReconnaissance) override
  {
    Nom = ANom;
    Cas = AParametres;
    Reconnaissance = AReconnaissance;
    return IdConfiguration;
  }
  void ModifierParametresCas(const TGUID&, const std::string&, const std::string&, const TypeParamAuthCas&,
                             const TypePremiereReconnaissance&) override
  {}
  TGUID CreerParametresWsFed(const std::string&, const std::string&, const TypeParamAuthWsFed&) override { return {}; }
  // Keeps the record alone; the identifier, the strings and the flag are not checked.
  void ModifierParametresWsFed(const TGUID&, const std::string&, const std::string&, const TypeParamAuthWsFed& A, bool) override
  {
    WsFed = A;
  }
  TGUID CreerParametresSaml(const TypeParametresSaml&) override { return {}; }
  void ModifierParametresSaml(const TypeParametresSaml&) override {}
  TGUID CreerParametresOidc(const TypeParametresOidc&) override { return {}; }
  void ModifierParametresOidc(const TypeParametresOidc&) override {}
  void AffecterEmpreinteCertificat(const std::vector<uint8_t>&) override {}
  void AffecterActif(TypeDelegationAuthentification, const TGUID&, bool) override {}
  void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& A) override { Affectations = A; }
  void SupprimerConfiguration(TypeDelegationAuthentification, const TGUID&) override {}
  std::string GetFederationMetadata() override { return ""; }
  void SurErreurVerificationMetadata(const TGUID&, const std::string&, TypeStatutContactServeur) override {}
  // Keeps its four arguments, so that the test can compare them one by one.
  void SurReussiteVerificationMetadata(const TGUID& AIdAppel, const std::string& AUrlLogin, const std::vector<TypeClaim>& AClaims,
                                       TypeStatutContactServeur AStatut) override
  {
    IdAppel = AIdAppel;
    UrlLogin = AUrlLogin;
    Claims = AClaims;
    Statut = AStatut;
  }

  // Saml is an answer prepared by the test; the fields after it hold what the last matching call
  // received.
  TypeParametresSaml Saml;
  std::string Nom, UrlLogin;
  TypeParamAuthCas Cas;
  TypePremiereReconnaissance Reconnaissance;
  TypeParamAuthWsFed WsFed;
  TArrayAffectationProtocole Affectations;
  TGUID IdAppel;
  std::vector<TypeClaim> Claims;
  // Starts at a value other than the one sent, so finding scs_Contacte proves that the status
  // arrived.
  TypeStatutContactServeur Statut = scs_Inconnu;
};

// Carries each call of a proxy to the server's side and brings its answer back, as a peer would.
template <class I>
class TInvocateurVersServeur : public TObjetInterfacable, public IInvocateurService
{
  VN_CLASSE(TInvocateurVersServeur, TObjetInterfacable, IInvocateurService)
public:
  explicit TInvocateurVersServeur(I* AServeur) : TObjetInterfacable(true), FServeur(AServeur) {}
  // The same value as the one given to the proxy in VersServeur.
  int32_t GetTypeDeClient() override { return 128; }
  bool EstSansReponse() override { return false; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  // Runs synchronously: ExecuterSur decodes the parameters, calls the method with that index on
  // the server object and returns the encoded answer. The parameters are cleared only after they
  // have been read.
  void Invoquer(TBytes& AReponse, const TGUID&, int32_t AIndiceMethode, TBytes& AParametres, int32_t, bool) override
  {
    AReponse = ExecuterSur<I>(FServeur, AIndiceMethode, AParametres);
    AParametres.clear();
  }

private:
  // Borrowed, without a reference count: the server object must outlive the invoker.
  I* FServeur;
};

class ContratsDelegationServeurTest : public ::testing::Test
{
protected:
  // Run before each test, so these declarations are made again in the same process and have to
  // bear repetition.
  void SetUp() override
  {
    DeclarerTableauxContratsDelegation();
    DeclarerServicesContratsDelegationServeur();
    DeclarerClassesDelegationAuthentificationAS();
  }
  // The invokers behind the proxies hold a bare pointer to Serveur, so the list is emptied while
  // Serveur still exists.
  void TearDown() override { FProxies.Vider(); }
  // Builds a proxy from the description of the contract, plugs the in-process invoker into it and
  // returns it as the typed interface. The list keeps the proxy until TearDown, so the service is
  // to be used within the test.
  IPtr<IServiceASGestionDelegationsAuthentifications> VersServeur()
  {
    using I = IServiceASGestionDelegationsAuthentifications;
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<I>(), 128, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurVersServeur<I>>(static_cast<I*>(Serveur.get()))));
    FProxies.AjouterProxy(LProxy);
    return FProxies.GetService<I>();
  }
  // Used where the bytes themselves matter; Serveur is used where the decoded values do.
  TAppelsEnregistres Appels;
  IPtr<TDelegationsRecues> Serveur{Creer<TDelegationsRecues>()};

private:
  TListeProxiesServicesInvocables FProxies;
};
}  // namespace

// The servers number the methods in declaration order; the notifications are the servers' own.
TEST_F(ContratsDelegationServeurTest, IdentitesEtNumerotation)
{
  // Names are listed in declaration order, since that order gives the methods their index:
  // inserting or moving one would shift the numbers of those after it, and peers would call the
  // wrong method.
  struct
  {
    IPtr<IInfoServiceInvocable> Info;
    TGUID Iid;
    std::vector<std::string> Noms;
  } const CCas[] = {
    {DecrireService<IServiceASGestionDelegationsAuthentifications>(),
     TGUID::Depuis("{05EECDF0-2C02-4F37-8679-E54776E8E939}"),
     {"GetInfos", "RecupererParametresCas", "RecupererParametresWsFed", "RecupererParametresSaml", "RecupererParametresEduConnect",
      "RecupererParametresOidc", "CreerParametresCas", "ModifierParametresCas", "CreerParametresWsFed", "ModifierParametresWsFed",
      "CreerParametresSaml", "ModifierParametresSaml", "CreerParametresOidc", "ModifierParametresOidc", "AffecterEmpreinteCertificat",
      "AffecterActif", "AffecterModesDeLoginOuEspaces", "SupprimerConfiguration", "GetFederationMetadata"}},
    {DecrireService<IServiceASModelesDelegations>(),
     TGUID::Depuis("{3A451FB5-3BC2-4BD4-8CE4-A628DD1F3B69}"),
     {"GetTypeInfosModelesConfiguration", "MettreAJourModelesConfiguration", "GetModeleConfigurationCas", "GetModeleConfigurationOidc",
      "EstUnModeleCasPersonnalise"}},
    {DecrireService<IServiceASIntegrationSaml>(), TGUID::Depuis("{30A40CC5-79B2-40B8-AA1F-7B1CDA013B4E}"), {"VerifierUrlMetadata"}},
    {DecrireService<IServiceASIntegrationWsFed>(),
     TGUID::Depuis("{5D3D87BC-58DA-4A94-8CBB-1E0ACED864A0}"),
     {"GetFederationMetadata", "VerifierUrlMetadata"}},
    {DecrireService<INotifASIntegrationSaml>(),
     TGUID::Depuis("{89FE3FE9-8FFB-4803-A301-9E22C220FE29}"),
     {"SurErreurVerificationMetadata", "SurReussiteVerificationMetadata"}},
    {DecrireService<INotifASIntegrationWsFed>(),
     TGUID::Depuis("{61D1EE21-CB38-4689-A431-11E093D66C9B}"),
     {"SurErreurVerificationMetadata", "SurReussiteVerificationMetadata"}},
  };
  for (const auto& C : CCas) {
    // Compares the whole list, so a missing, additional or displaced method fails; the service
    // name tells which contract is at fault.
    EXPECT_EQ(NomsMethodes(C.Info), C.Noms) << C.Info->GetNomService();
    EXPECT_EQ(C.Info->GetGuidService(), C.Iid) << C.Info->GetNomService();
  }
}

// Simple arguments in their order: the protocol as one byte, the identifier, the flag.
TEST_F(ContratsDelegationServeurTest, FormesSurLeFil)
{
  IPtr<IServiceASGestionDelegationsAuthentifications> LService = Appels.Service<IServiceASGestionDelegationsAuthentifications>();
  LService->AffecterActif(daSAML, IdConfiguration, true);
  // Numbering starts at 3: AffecterActif is the sixteenth method of the contract, hence 3 + 15 =
  // 18.
  EXPECT_EQ(Appels.Invocateur->Indice, 18);
  // 04 is the protocol and the final 01 the flag. In between, the first three groups of the
  // identifier are little-endian (00112233 gives 33221100, 4455 gives 5544, 6677 gives 7766) and
  // the last eight bytes keep their order.
  EXPECT_EQ(Hexa(Appels.Invocateur->Parametres), "0433221100554477668899AABBCCDDEEFF01");
  LService->SupprimerConfiguration(daOidc, IdConfiguration);
  EXPECT_EQ(Appels.Invocateur->Indice, 20);
  EXPECT_EQ(Hexa(Appels.Invocateur->Parametres), "0533221100554477668899AABBCCDDEEFF");
  LService->AffecterEmpreinteCertificat({});
  EXPECT_EQ(Appels.Invocateur->Indice, 17);
  // An empty array is still sent, as a count of zero on four bytes.
  EXPECT_EQ(Hexa(Appels.Invocateur->Parametres), "00000000");

  // The answer must be in place before the call: the length 3 on four little-endian bytes, then
  // the three characters of "xml".
  Appels.Invocateur->Reponse = OctetsDeHexa("03000000786D6C");
  EXPECT_EQ(LService->GetFederationMetadata(), "xml");
  EXPECT_EQ(Appels.Invocateur->Indice, 21);
}

// The records cross whole, field by field, in both directions; the protocol descriptions are
// objects recreated by their class.
TEST_F(ContratsDelegationServeurTest, LesEnregistrementsTraversentEntiers)
{
  IPtr<IServiceASGestionDelegationsAuthentifications> LService = VersServeur();

  TypeParamAuthCas LCas;
  LCas.Initialiser();
  LCas.UrlServeurCas = "https://cas.exemple.fr/cas";
  // Two values rather than one, so that the number of elements and their order are both put to the
  // test.
  LCas.ErreursAEnvoyer = {eCAS_ErreurFormatDateNaissance, eCAS_Conf_RNE};
  TypePremiereReconnaissance LReconnaissance;
  LReconnaissance.ModePremiereConnexion = mpcDoubleAuth;
  LReconnaissance.NomsAttributs[auNom] = "sn";
  // The accented value checks that text outside ASCII comes through unchanged.
  LReconnaissance.FiltresCategories[puEleves].Valeurs = {"eleve", "Élève"};
  // The identifier is chosen by the server's side, so this equality covers the return path, and
  // the three that follow cover the outward one.
  EXPECT_EQ(LService->CreerParametresCas("ENT", "https://brevane.exemple.fr/", LCas, LReconnaissance), IdConfiguration);
  EXPECT_EQ(Serveur->Nom, "ENT");
  EXPECT_EQ(Serveur->Cas, LCas);
  EXPECT_EQ(Serveur->Reconnaissance, LReconnaissance);

  TypeParamAuthWsFed LWsFed;
  LWsFed.FEntityId = "urn:brevane";
  LWsFed.Claims = {{"urn:a", "A"}};
  // A single entry of the array indexed by profile is filled; comparing the whole record also
  // shows that the other entries did not receive it.
  LWsFed.FiltresGroupes[puParents] = {"g1", "g2"};
  LWsFed.NamespacesAttributs[auwfGroupe] = "urn:groupe";
  LService->ModifierParametresWsFed(IdConfiguration, "ADFS", "", LWsFed, true);
  EXPECT_EQ(Serveur->WsFed, LWsFed);

  LService->AffecterModesDeLoginOuEspaces({{daCAS, {}, {}}, {daOidc, {}, {}}});
  ASSERT_EQ(Serveur->Affectations.size(), 2u);
  // Looking at the second element shows that the array keeps its order.
  EXPECT_EQ(Serveur->Affectations[1].Protocole, daOidc);

  // The flags are true, false, true, so exchanging two neighbouring ones would break the
  // comparison below.
  Serveur->Saml = {"Idp", IdConfiguration, "https://b.fr/", scs_Contacte, true, false, true, "https://idp/meta", "uid", {{"u", "d"}}};
  TypeParametresSaml LSaml;
  EXPECT_TRUE(LService->RecupererParametresSaml(IdConfiguration, LSaml));
  EXPECT_EQ(LSaml, Serveur->Saml);

  std::vector<uint8_t> LEmpreinte;
  // Starts false, so the true read afterwards can only come from the server's answer.
  bool LGere = false;
  TArrayDelegationAuthentification LDelegations;
  LService->GetInfos(LEmpreinte, LGere, LDelegations);
  EXPECT_EQ(LEmpreinte, (std::vector<uint8_t>{0xAB, 0xCD}));
  EXPECT_TRUE(LGere);
  ASSERT_EQ(LDelegations.size(), 1u);
  IPtr<IDelegationCASAS> LDescription;
  // The array carries the general interface; the CAS details are reached by asking the recreated
  // object for its own interface.
  ASSERT_TRUE(Supports(LDelegations[0], LDescription));
  EXPECT_TRUE(LDescription->GetIndicateur1());
  EXPECT_EQ(LDescription->GetTexteProtocole(), "CAS 3");
  ASSERT_EQ(LDescription->GetParametres().size(), 1u);
  EXPECT_EQ(LDescription->GetParametres()[0].Nom, "ENT");
}

TEST_F(ContratsDelegationServeurTest, LaNotificationPorteLIdentifiantDAppel)
{
  // Differs from IdConfiguration, so the two identifiers cannot be confused.
  const TGUID LAppel = TGUID::Depuis("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  Appels.Service<INotifASIntegrationSaml>()->SurReussiteVerificationMetadata(LAppel, "https://idp/login", {{"urn:mail", "Courriel"}},
                                                                             scs_Contacte);
  // Second method of the notification contract, with the same numbering from 3 as the service.
  EXPECT_EQ(Appels.Invocateur->Indice, 4);
  // Replays the recorded bytes on the receiving object: encoding and decoding are checked in two
  // separate steps, without the proxy and invoker pair of VersServeur.
  ExecuterSur<INotifASIntegrationSaml>(Serveur.get(), 4, Appels.Invocateur->Parametres);
  EXPECT_EQ(Serveur->IdAppel, LAppel);
  EXPECT_EQ(Serveur->UrlLogin, "https://idp/login");
  EXPECT_EQ(Serveur->Claims, (std::vector<TypeClaim>{{"urn:mail", "Courriel"}}));
  EXPECT_EQ(Serveur->Statut, scs_Contacte);
}
