/*
 * Runs the adapter that lists and changes a server's authentication delegations against a server
 * made of test doubles. The service double answers GetInfos from a list the test can edit, logs
 * the calls in order and can refuse the next change. The adapter turns each described
 * configuration into a provider through the instantiator of its protocol, and the provider doubles
 * hold the record that is sent back on a change. The tests then compare the log, the providers and
 * the message boxes shown. Waits move a test clock, so no real time passes.
 */
#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurEssai.h"

namespace
{
const TGUID IdA = TGUID::Depuis("{00000000-0000-0000-0000-00000000000A}");
const TGUID IdB = TGUID::Depuis("{00000000-0000-0000-0000-00000000000B}");

// The server's side: the descriptions it answers, the calls it receives (by name), and a
// refusal to raise on the next change.
class TDelegationsServeurEssai : public TObjetInterfacable, public IServiceASGestionDelegationsAuthentifications
{
  VN_CLASSE(TDelegationsServeurEssai, TObjetInterfacable, IServiceASGestionDelegationsAuthentifications)
public:
  void GetInfos(std::vector<uint8_t>& AEmpreinte, bool& AGere, TArrayDelegationAuthentification& ADescriptions) override
  {
    // Refreshes go into the same log as changes, which lets a test check their order and number.
    Appels.push_back("GetInfos");
    AEmpreinte = Empreinte;
    AGere = true;
    ADescriptions = Descriptions;
  }
  bool RecupererParametresCas(const TGUID&, TypeParamAuthCas&, TypePremiereReconnaissance&, std::string&) override { return false; }
  bool RecupererParametresWsFed(const TGUID&, TypeParamAuthWsFed&, std::string&, TypeStatutContactServeur&) override { return false; }
  bool RecupererParametresSaml(const TGUID&, TypeParametresSaml&) override { return false; }
  bool RecupererParametresEduConnect(const TGUID&, TypeParametresEduconnect&) override { return false; }
  bool RecupererParametresOidc(const TGUID&, TypeParametresOidc&) override { return false; }
  TGUID CreerParametresCas(const std::string& ANom, const std::string&, const TypeParamAuthCas&, const TypePremiereReconnaissance&) override
  {
    // Changer comes before the return: when it raises, the caller gets no identifier, as with a
    // creation that failed.
    Changer("CreerParametresCas " + ANom);
    return IdA;
  }
  void ModifierParametresCas(const TGUID&, const std::string& ANom, const std::string&, const TypeParamAuthCas&,
                             const TypePremiereReconnaissance&) override
  {
    Changer("ModifierParametresCas " + ANom);
  }
  TGUID CreerParametresWsFed(const std::string& ANom, const std::string&, const TypeParamAuthWsFed&) override
  {
    Changer("CreerParametresWsFed " + ANom);
    return IdB;
  }
  void ModifierParametresWsFed(const TGUID&, const std::string&, const std::string&, const TypeParamAuthWsFed&, bool) override {}
  TGUID CreerParametresSaml(const TypeParametresSaml& P) override
  {
    Changer("CreerParametresSaml " + P.Nom);
    return IdB;
  }
  void ModifierParametresSaml(const TypeParametresSaml& P) override { Changer("ModifierParametresSaml " + P.Nom); }
  TGUID CreerParametresOidc(const TypeParametresOidc&) override { return {}; }
  void ModifierParametresOidc(const TypeParametresOidc&) override {}
  void AffecterEmpreinteCertificat(const std::vector<uint8_t>& AEmpreinte) override
  {
    Changer("AffecterEmpreinteCertificat");
    EmpreinteRecue = AEmpreinte;
  }
  void AffecterActif(TypeDelegationAuthentification, const TGUID&, bool AActif) override
  {
    Changer(AActif ? "AffecterActif oui" : "AffecterActif non");
  }
  void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& A) override
  {
    Changer("AffecterModesDeLoginOuEspaces");
    Affectations = A;
  }
  void SupprimerConfiguration(TypeDelegationAuthentification, const TGUID&) override { Changer("SupprimerConfiguration"); }
  std::string GetFederationMetadata() override { return {}; }

  // The call is logged before the refusal is raised, so a refused change still appears in Appels.
  void Changer(const std::string& AAppel)
  {
    Appels.push_back(AAppel);
    if (!Refus.empty()) {
      // The text is copied out before Refus is cleared. A refusal serves once: the next change
      // goes through unless the test sets Refus again.
      std::string L = Refus;
      Refus.clear();
      throw Exception(L);
    }
  }

  TArrayDelegationAuthentification Descriptions;
  std::vector<uint8_t> Empreinte, EmpreinteRecue;
  TArrayAffectationProtocole Affectations;
  std::vector<std::string> Appels;
  std::string Refus;
};

template <class T>
IPtr<IDelegationAuthentificationAS> Description(bool APlusieurs, std::vector<TypeParametresASDelegation> AParametres)
{
  auto* L = Creer<T>();
  L->Indicateur1 = APlusieurs;
  // Each description carries this same mode, whatever the modes of its own configurations.
  L->ModesDeLogin = {ML_ModeEnseignant};
  L->Parametres = std::move(AParametres);
  return IPtr<IDelegationAuthentificationAS>(L);
}

// A provider that holds its record and its status as a form would have left them.
template <class I, class R, TypeDelegationAuthentification P>
class TFournisseurEssai : public TObjetInterfacable, public I
{
public:
  explicit TFournisseurEssai(TypeParametresASDelegation AConfiguration) : FConfiguration(std::move(AConfiguration))
  {
    // The record takes the name once, at construction. SetNom later changes FConfiguration and
    // leaves Record.Nom alone, so GetNom and the record can then differ.
    Record.Nom = FConfiguration.Nom;
  }
  TGUID GetIdParametres() override { return FConfiguration.IdParametres; }
  std::string GetNom() override { return FConfiguration.Nom; }
  void SetNom(const std::string& ANom) override { FConfiguration.Nom = ANom; }
  TypeModesDeLogin GetModesDeLogin() override { return FConfiguration.ModesDeLogin; }
  TypeOrdinauxEspaces GetEspaces() override { return FConfiguration.Espaces; }
  TypeDelegationAuthentification GetProtocole() override { return P; }
  bool EntityIdForcePossible() override { return false; }
  void VerifierCertificat(const IPtr<ICertificat>&) override {}
  TComponent* CreerFrameConfiguration() override { return nullptr; }
  void GetParametres(R& A) override
  {
    // Counts the reads of the record, from which a test can tell how often the adapter looked at
    // it.
    ++Lectures;
    A = Record;
  }
  void SetParametres(const R& A) override { Record = A; }
  TypeParametresASDelegation FConfiguration;
  R Record;
  int Lectures = 0;
};

class TFournisseurCasEssai : public TFournisseurEssai<IFournisseurInformationCas, TypeParametresCas, daCAS>
{
  VN_CLASSE(TFournisseurCasEssai, TObjetInterfacable, IFournisseurInformationCas, IFournisseurInformationDelegation)
public:
  using TFournisseurEssai::TFournisseurEssai;
  void GetInfosModeles(TypeInfosModelesConfiguration&) override {}
  TComponent* CreerFicheIdentification(TWinControl*) override { return nullptr; }
  void MettreAJourModeles(bool) override {}
  bool EstUnModelePersonnalise(const TypeParametresCas&, uint32_t) override { return false; }
  TypeParametresCas GetModele(uint32_t) override { return {}; }
};

class TFournisseurSamlEssai : public TFournisseurEssai<IFournisseurInformationSaml, TypeParametresSaml, daSAML>
{
  VN_CLASSE(TFournisseurSamlEssai, TObjetInterfacable, IFournisseurInformationSaml, IFournisseurInformationDelegation)
public:
  using TFournisseurEssai::TFournisseurEssai;
  std::string GetUrlLogin() override { return {}; }
  std::string GetMetadata() override { return {}; }
  void VerifierUrlMetadata(const TGUID&, const std::string&) override {}
};

template <class F>
class TInstanciateurEssai : public TObjetInterfacable, public IInstanciateurFournisseurInformationDelegation
{
  VN_CLASSE(TInstanciateurEssai, TObjetInterfacable, IInstanciateurFournisseurInformationDelegation)
public:
  IPtr<IFournisseurInformationDelegation> Instancier(const IPtr<IDelegationAuthentificationAS>&,
                                                     const TypeParametresASDelegation& AParametres) override
  {
    // A new object on each call. The tests rely on this to see that two configurations never share
    // a provider and that a refresh replaces them.
    return IPtr<IFournisseurInformationDelegation>(Creer<F>(AParametres));
  }
  IPtr<IFournisseurInformationDelegation> InstancierNouveau(const IPtr<IDelegationAuthentificationAS>& ADescription) override
  {
    // Without a description there is no provider. With one, the provider starts from empty
    // parameters, hence the null identifier and empty name seen in the tests.
    return ADescription ? Instancier(ADescription, {}) : nullptr;
  }
};

// The waits of the server, each one passing on the test clock until its condition is met.
class TAttenteEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAttente, IReveilThread)
public:
  explicit TAttenteEssai(THorlogeEssai& AHorloge) : FHorloge(AHorloge) {}
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    ++Attentes;
    // Time moves in steps of 100 until the condition reports its end. A condition that depends on
    // neither the clock nor its own calls would keep this loop running forever.
    while (!ACondition->EstFinie(false, false))
      FHorloge.Avancer(100);
  }
  bool AttenteEnCours() override { return false; }
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  int Attentes = 0;

private:
  // A reference, so the clock must outlive this object. The fixture declares its clock before the
  // wait for that reason.
  THorlogeEssai& FHorloge;
};

class GestionASDelegationsAuthentificationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, IPtr<IAttente>(FAttente.get()));
    // The cast picks the interface part of the object, which has several bases, before it is
    // stored under the interface's identifier.
    FServeur->FServices[IServiceASGestionDelegationsAuthentifications::IID] =
      IPtr<IInterface>(static_cast<IServiceASGestionDelegationsAuthentifications*>(FService.get()));
    TInstanciateursDelegation L;
    // Two protocols get an instantiator here. EduConnect is described by the server below but has
    // none, which is how the tests obtain a protocol that must be skipped.
    L[daCAS] = IPtr<IInstanciateurFournisseurInformationDelegation>(Creer<TInstanciateurEssai<TFournisseurCasEssai>>());
    L[daSAML] = IPtr<IInstanciateurFournisseurInformationDelegation>(Creer<TInstanciateurEssai<TFournisseurSamlEssai>>());
    FDelegations = Creer<TGestionASDelegationsAuthentification>(FServeur.get(), std::move(L));
    // CAS has two configurations, of which "ENT 2" is the active one. EduConnect has one that will
    // be left out, and SAML is described with no configuration at all. SAML stays last because a
    // test removes it with pop_back.
    FService->Descriptions = {
      Description<TDelegationCASAS>(
        true, {{IdA, "ENT 1", false, {ML_ModeEnseignant}, {}, false}, {IdB, "ENT 2", true, {ML_VieScolaire}, {}, true}}),
      Description<TDelegationEduConnectAS>(false, {{IdA, "Educ", true, {}, {}, false}}), Description<TDelegationSamlAS>(false, {})};
  }
  void TearDown() override
  {
    // The server goes first and the queue is emptied after it, so that work queued up to the end
    // of the release is dropped as well.
    FServeur = nullptr;
    FTraitements->Vider();
  }
  TMessagesConsoleInstalles FMessages;
  // Declared before FAttente, which receives it by reference; members are destroyed in reverse
  // order, so the clock goes after the wait's own pointer.
  THorlogeEssai FHorloge;
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>(FHorloge)};
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TDelegationsServeurEssai> FService{Creer<TDelegationsServeurEssai>()};
  IPtr<TServeurEssai> FServeur;
  // A plain pointer that does not keep the adapter alive: it is not to be used once FServeur has
  // been released.
  TGestionASDelegationsAuthentification* FDelegations = nullptr;
};
}  // namespace

// The server's order is kept, each configuration with its own new provider; the protocols that
// the product does not list are skipped whole.
TEST_F(GestionASDelegationsAuthentificationTest, LActualisationListeLesConfigurationsDesProtocolesInstancies)
{
  // Building the adapter with the server is enough to make it reachable through Get_; SetUp does
  // not register it separately.
  EXPECT_EQ(FServeur->Get_<TGestionASDelegationsAuthentification>(), FDelegations);
  FDelegations->Actualiser();
  // The server describes three configurations. "Educ" is dropped for want of an instantiator,
  // which leaves the two of CAS.
  ASSERT_EQ(FDelegations->Parametres.size(), 2u);
  EXPECT_EQ(FDelegations->Parametres[0].Nom, "ENT 1");
  EXPECT_EQ(FDelegations->Parametres[1].Nom, "ENT 2");
  EXPECT_EQ(FDelegations->Parametres[1].Protocole, daCAS);
  EXPECT_TRUE(FDelegations->Parametres[1].EstEntityIdForce);
  // Both are CAS configurations from the same instantiator, yet each has its own provider.
  EXPECT_NE(FDelegations->Parametres[0].FournisseurInformation, FDelegations->Parametres[1].FournisseurInformation);
  EXPECT_TRUE(FDelegations->GereEntityIdForce);
  EXPECT_EQ(FDelegations->Certificat, nullptr);  // no thumbprint: no store opened

  EXPECT_TRUE(FDelegations->PlusieursConfigurationsPossibles(daCAS));
  EXPECT_FALSE(FDelegations->PlusieursConfigurationsPossibles(daSAML));
  EXPECT_EQ(FDelegations->GetModesDeLoginPossibles(daCAS), TypeModesDeLogin{ML_ModeEnseignant});
  // The EduConnect description does carry a mode, but the whole protocol was skipped, so none is
  // reported.
  EXPECT_EQ(FDelegations->GetModesDeLoginPossibles(daEduConnect), TypeModesDeLogin{});
  EXPECT_EQ(FDelegations->GetModesDeLoginAffectes(daCAS), TypeModesDeLogin{ML_ModeEnseignant});
  EXPECT_EQ(FDelegations->GetModesDeLoginAffectes(daSAML), TypeModesDeLogin{});
  EXPECT_TRUE(FDelegations->AConfigurationActive(daCAS));
  // SAML is known but has no configuration: nothing is active, although a provider for a new one
  // can still be made below.
  EXPECT_FALSE(FDelegations->AConfigurationActive(daSAML));
  EXPECT_EQ(FDelegations->FournisseurConfigurationActive(daCAS), FDelegations->Parametres[1].FournisseurInformation);
  EXPECT_EQ(FDelegations->FournisseurConfigurationActive(daSAML), nullptr);
  ASSERT_TRUE(FDelegations->NouveauFournisseur(daSAML));
  EXPECT_EQ(FDelegations->NouveauFournisseur(daSAML)->GetIdParametres(), TGUID{});
  EXPECT_EQ(FDelegations->NouveauFournisseur(daEduConnect), nullptr);

  // Every refresh replaces every provider; a protocol no longer described keeps its values.
  IPtr<IFournisseurInformationDelegation> LAvant = FDelegations->Parametres[0].FournisseurInformation;
  // Takes away the SAML description, the last in the list, between two refreshes.
  FService->Descriptions.pop_back();
  FDelegations->Actualiser();
  EXPECT_NE(FDelegations->Parametres[0].FournisseurInformation, LAvant);
  EXPECT_FALSE(FDelegations->PlusieursConfigurationsPossibles(daSAML));
  ASSERT_TRUE(FDelegations->NouveauFournisseur(daSAML));

  // Without the service the adapter keeps everything; the changes raise.
  FServeur->FServices.clear();
  FDelegations->Actualiser();
  EXPECT_EQ(FDelegations->Parametres.size(), 2u);
  // These three changes let the exception out to the caller, in contrast to Modifier below, which
  // turns it into a message.
  EXPECT_THROW(FDelegations->Creer(FDelegations->NouveauFournisseur(daCAS)), EProxyNonRecense_GraveNePasIgnorer);
  EXPECT_THROW(FDelegations->AffecterActif(daCAS, IdA, true), EProxyNonRecense_GraveNePasIgnorer);
  EXPECT_THROW(FDelegations->AffecterCertificat(nullptr), EProxyNonRecense_GraveNePasIgnorer);
  // Modifier shows the missing service.
  FDelegations->Modifier(FDelegations->Parametres[0].FournisseurInformation);
  // The count is for the whole test: a single box means that the three changes above raised
  // without showing anything.
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "information");
}

// Each change is one call, then a refresh.
TEST_F(GestionASDelegationsAuthentificationTest, ChaqueChangementEstSuiviDUneActualisation)
{
  FDelegations->Actualiser();
  // Drops the GetInfos of the first refresh, so the log below begins with the first change.
  FService->Appels.clear();
  // No certificate is sent as an empty thumbprint, and the refresh that follows reads back an
  // empty one, so Certificat stays null.
  FDelegations->AffecterCertificat(nullptr);
  EXPECT_TRUE(FService->EmpreinteRecue.empty());
  EXPECT_EQ(FDelegations->Certificat, nullptr);
  FDelegations->AffecterActif(daCAS, IdA, false);
  FDelegations->SupprimerConfiguration(daCAS, IdB);
  TParProtocoleDelegation<TypeModesDeLogin> LModes;
  // CAS alone is given a mode; the other protocols keep their default value and are sent all the
  // same.
  LModes[daCAS] = {ML_VieScolaire};
  FDelegations->AffecterAffectations(LModes, {});
  EXPECT_EQ(FService->Appels,
            (std::vector<std::string>{"AffecterEmpreinteCertificat", "GetInfos", "AffecterActif non", "GetInfos", "SupprimerConfiguration",
                                      "GetInfos", "AffecterModesDeLoginOuEspaces", "GetInfos"}));
  // Five assignments always, EduConnect included.
  ASSERT_EQ(FService->Affectations.size(), 5u);
  // The order is fixed by the adapter and not by the server's descriptions. WsFed and Oidc have
  // neither a description nor an instantiator here, yet both have their place.
  const TypeDelegationAuthentification LOrdre[] = {daCAS, daWsFed, daEduConnect, daSAML, daOidc};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(FService->Affectations[i].Protocole, LOrdre[i]);
  EXPECT_EQ(FService->Affectations[0].ModesDeLogin, TypeModesDeLogin{ML_VieScolaire});

  // A refusal of these changes reaches the caller.
  FService->Refus = "Refusé.";
  // AffecterActif shows no box for a refusal: the exception goes through, and the check below
  // finds no message.
  EXPECT_THROW(FDelegations->AffecterActif(daCAS, IdA, true), Exception);
  EXPECT_TRUE(FMessages.Boites().empty());
}

// A server's refusal of a creation or a modification is shown, and the adapter refreshes still.
TEST_F(GestionASDelegationsAuthentificationTest, CreerEtModifierMontrentLeRefusPuisActualisent)
{
  FDelegations->Actualiser();
  IPtr<IFournisseurInformationDelegation> LNouveau = FDelegations->NouveauFournisseur(daCAS);
  // The name set on the provider is the one the server receives, as the log entry
  // "CreerParametresCas ENT 3" shows.
  LNouveau->SetNom("ENT 3");
  FService->Appels.clear();
  FDelegations->Creer(LNouveau);
  // An accepted creation leads to two refreshes, against one for the refused creation at the end
  // of this test.
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"CreerParametresCas ENT 3", "GetInfos", "GetInfos"}));

  FService->Appels.clear();
  FService->Refus = "La configuration « ENT 1 » n'existe plus.";
  FDelegations->Modifier(FDelegations->Parametres[0].FournisseurInformation);
  // A refused modification stops at the call itself: no GetInfos follows it, unlike a refused
  // creation.
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"ModifierParametresCas ENT 1"}));
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Texte, "La configuration « ENT 1 » n'existe plus.");
  EXPECT_EQ(FMessages.Boites()[0].Titre, "");

  FService->Appels.clear();
  FService->Refus = "Une seule configuration est possible.";
  FDelegations->Creer(FDelegations->NouveauFournisseur(daSAML));
  // The entry ends with a space because a new provider has an empty name. The refusal does not
  // prevent the one refresh after it.
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"CreerParametresSaml ", "GetInfos"}));
  // Two in all: the box of the refused modification above and the one of this creation.
  EXPECT_EQ(FMessages.Boites().size(), 2u);
}

// While the server fetches a new SAML provider's metadata the adapter waits, at most 16 passes.
TEST_F(GestionASDelegationsAuthentificationTest, LAttenteDesMetadataSArreteApresSeizePasses)
{
  FDelegations->Actualiser();
  IPtr<IFournisseurInformationDelegation> LNouveau = FDelegations->NouveauFournisseur(daSAML);
  // The record and its read counter belong to the test class and not to the interface, hence the
  // cast.
  auto* LSaml = dynamic_cast<TFournisseurSamlEssai*>(LNouveau.get());
  ASSERT_NE(LSaml, nullptr);
  // Nothing in the doubles changes this status, so the adapter can leave its wait only by reaching
  // the limit on passes.
  LSaml->Record.ServeurContacte = scs_EnCours;
  const int64_t LDebut = FHorloge.FTick;
  FDelegations->Creer(LNouveau);
  EXPECT_EQ(FAttente->Attentes, NombrePassesAttenteMetadata);
  // At least, and not exactly, because the clock moves by 100: a pass of 250 would end at 300.
  // Below, the reads are one for the creation and one for each pass, so 16 passes make 17.
  EXPECT_GE(FHorloge.FTick - LDebut, NombrePassesAttenteMetadata * DureePasseAttenteMetadata);
  // Creation, then one refresh per pass, then the last one.
  EXPECT_EQ(LSaml->Lectures, 1 + NombrePassesAttenteMetadata);

  // A status that leaves "in progress" ends the wait after that pass.
  FAttente->Attentes = 0;
  LNouveau = FDelegations->NouveauFournisseur(daSAML);
  dynamic_cast<TFournisseurSamlEssai*>(LNouveau.get())->Record.ServeurContacte = scs_Erreur;
  FDelegations->Creer(LNouveau);
  // The status is final from the start and one wait still takes place: the status is looked at
  // after a pass, not before the first.
  EXPECT_EQ(FAttente->Attentes, 1);
}

// The product's server asks the maker of the extension registry; without one no protocol lists.
TEST(ServeurBrevaneDelegations, SansFabriqueAucunInstanciateur)
{
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TGestionServeurAdministreServeurBrevane> LServeur(
    Creer<TGestionServeurAdministreServeurBrevane>(nullptr, "", nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                   ApplicationAdministrationEssai(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  // The server has its adapter even with no maker given. What is missing is the instantiators, so
  // the adapter exists but can make no provider.
  ASSERT_NE(LServeur->Get_<TGestionASDelegationsAuthentification>(), nullptr);
  for (TypeDelegationAuthentification P : {daCAS, daWsFed, daEduConnect, daSAML, daOidc})
    EXPECT_EQ(LServeur->GetInstanciateurFournisseurInformation(P), nullptr);
  EXPECT_EQ(LServeur->Get_<TGestionASDelegationsAuthentification>()->NouveauFournisseur(daCAS), nullptr);
  // The server is released while the queue still exists, then the queue is emptied.
  LServeur = nullptr;
  LTraitements->Vider();
}
