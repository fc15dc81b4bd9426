#include <gtest/gtest.h>

#include "AdminServeur/Delegation/FournisseursFramesParametresClientsHalvec.h"
#include "AdminServeur/Delegation/FrameParametresClientCas.h"
#include "AdminServeur/Delegation/ImplFournisseursInformationProtocoleDelegation.h"
#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
const TGUID IdA = TGUID::Depuis("{00000000-0000-0000-0000-00000000000A}");
const TGUID IdAppel = TGUID::Depuis("{00000000-0000-0000-0000-0000000000C1}");

// The server's side: what it knows of each configuration (by protocol), how many readings it
// answered, and a refusal that its model and metadata calls raise.
class TServicesDelegationEssai : public TObjetInterfacable,
                                 public IServiceASGestionDelegationsAuthentifications,
                                 public IServiceASModelesDelegations,
                                 public IServiceASIntegrationSaml
{
  VN_CLASSE(TServicesDelegationEssai, TObjetInterfacable, IServiceASGestionDelegationsAuthentifications, IServiceASModelesDelegations,
            IServiceASIntegrationSaml)
public:
  void GetInfos(std::vector<uint8_t>&, bool&, TArrayDelegationAuthentification&) override {}
  bool RecupererParametresCas(const TGUID& AId, TypeParamAuthCas& P, TypePremiereReconnaissance& R, std::string& AUrl) override
  {
    ++Lectures;
    if (AId != Connue)
      return false;
    P.UrlServeurCas = "https://cas.exemple.fr/cas";
    R.ModePremiereConnexion = mpcDoubleAuth;
    AUrl = "http://brevane.exemple.fr/";
    return true;
  }
  bool RecupererParametresWsFed(const TGUID& AId, TypeParamAuthWsFed& P, std::string& AUrl, TypeStatutContactServeur& AStatut) override
  {
    ++Lectures;
    if (AId != Connue)
      return false;
    P.FEntityId = "urn:idp";
    AUrl = "https://brevane.exemple.fr/";
    AStatut = scs_Contacte;
    return true;
  }
  bool RecupererParametresSaml(const TGUID& AId, TypeParametresSaml& P) override
  {
    ++Lectures;
    if (AId != Connue)
      return false;
    P.Nom = "Idp du serveur";
    P.UrlDeService = "https://brevane.exemple.fr/";
    return true;
  }
  bool RecupererParametresEduConnect(const TGUID&, TypeParametresEduconnect&) override { return false; }
  bool RecupererParametresOidc(const TGUID& AId, TypeParametresOidc& P) override
  {
    ++Lectures;
    if (AId != Connue)
      return false;
    P.UrlWellKnown = "https://idp/.well-known/openid-configuration";
    return true;
  }
  TGUID CreerParametresCas(const std::string&, const std::string&, const TypeParamAuthCas&, const TypePremiereReconnaissance&) override
  {
    return {};
  }
  void ModifierParametresCas(const TGUID&, const std::string&, const std::string&, const TypeParamAuthCas&,
                             const TypePremiereReconnaissance&) override
  {}
  TGUID CreerParametresWsFed(const std::string&, const std::string&, const TypeParamAuthWsFed&) override { return {}; }
  void ModifierParametresWsFed(const TGUID&, const std::string&, const std::string&, const TypeParamAuthWsFed&, bool) override {}
  TGUID CreerParametresSaml(const TypeParametresSaml&) override { return {}; }
  void ModifierParametresSaml(const TypeParametresSaml&) override {}
  TGUID CreerParametresOidc(const TypeParametresOidc&) override { return {}; }
  void ModifierParametresOidc(const TypeParametresOidc&) override {}
  void AffecterEmpreinteCertificat(const std::vector<uint8_t>&) override {}
  void AffecterActif(TypeDelegationAuthentification, const TGUID&, bool) override {}
  void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole&) override {}
  void SupprimerConfiguration(TypeDelegationAuthentification, const TGUID&) override {}
  std::string GetFederationMetadata() override
  {
    Refuser();
    return "<EntityDescriptor/>";
  }

  TypeInfosModelesConfiguration GetTypeInfosModelesConfiguration(TypeDelegationAuthentification AProtocole) override
  {
    Refuser();
    TypeInfosModelesConfiguration L;
    L.Modeles.push_back({7, AProtocole == daCAS ? "ENT CAS" : "ENT OIDC", "", "", "ent.fr"});
    L.EstAJour = true;
    return L;
  }
  void MettreAJourModelesConfiguration(bool) override { Refuser(); }
  TypeParametresCas GetModeleConfigurationCas(uint32_t ANumero) override
  {
    Refuser();
    TypeParametresCas L;
    L.ParamAuthCas.IDModeleConfig = ANumero;
    return L;
  }
  TypeParametresOidc GetModeleConfigurationOidc(uint32_t ANumero) override
  {
    Refuser();
    TypeParametresOidc L;
    L.IDModeleConfig = ANumero;
    return L;
  }
  bool EstUnModeleCasPersonnalise(const TypeParametresCas&, uint32_t) override
  {
    Refuser();
    return true;
  }
  void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AIdentifiant, const std::string& ANom, const std::string& AUrl) override
  {
    Verifications.push_back({AIdAppel, AIdentifiant, ANom, AUrl});
  }

  void Refuser()
  {
    if (!Refus.empty())
      throw Exception(Refus);
  }
  struct TVerification
  {
    TGUID IdAppel, Identifiant;
    std::string Nom, Url;
  };
  TGUID Connue = IdA;
  int Lectures = 0;
  std::string Refus;
  std::vector<TVerification> Verifications;
};

IPtr<IDelegationAuthentificationAS> DescriptionSaml(bool AEntityIdForce)
{
  auto* L = Creer<TDelegationSamlAS>();
  L->Indicateur2 = AEntityIdForce;
  return IPtr<IDelegationAuthentificationAS>(L);
}

class FournisseursInformationsDelegationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    Connecter();
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
  }
  void Connecter()
  {
    FServeur->FServices[IServiceASGestionDelegationsAuthentifications::IID] =
      IPtr<IInterface>(static_cast<IServiceASGestionDelegationsAuthentifications*>(FServices.get()));
    FServeur->FServices[IServiceASModelesDelegations::IID] = IPtr<IInterface>(static_cast<IServiceASModelesDelegations*>(FServices.get()));
    FServeur->FServices[IServiceASIntegrationSaml::IID] = IPtr<IInterface>(static_cast<IServiceASIntegrationSaml*>(FServices.get()));
  }
  // The provider that the product's maker gives for a protocol.
  template <class I>
  IPtr<I> Fournisseur(TypeDelegationAuthentification AProtocole, const TypeParametresASDelegation& AConfiguration)
  {
    IPtr<IInstanciateurFournisseurInformationDelegation> LInstanciateur =
      TFabriqueInstanciateursDelegation().CreerInstanciateur(AProtocole, FServeur.get(), nullptr);
    IPtr<I> L;
    EXPECT_TRUE(Supports(LInstanciateur->Instancier(DescriptionSaml(true), AConfiguration), L));
    return L;
  }

  TMessagesConsoleInstalles FMessages;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServicesDelegationEssai> FServices{Creer<TServicesDelegationEssai>()};
  IPtr<TServeurEssai> FServeur;
};
}  // namespace

// The record is read once for the life of the provider, each protocol building it its own way.
TEST_F(FournisseursInformationsDelegationTest, LesReglagesSontLusUneFois)
{
  const TypeParametresASDelegation LConfiguration{IdA, "ENT", true, {ML_ModeEnseignant}, {}, false};
  IPtr<IFournisseurInformationCas> LCas = Fournisseur<IFournisseurInformationCas>(daCAS, LConfiguration);
  TypeParametresCas LLuCas;
  LCas->GetParametres(LLuCas);
  LCas->GetParametres(LLuCas);
  EXPECT_EQ(FServices->Lectures, 1);
  EXPECT_EQ(LLuCas.Nom, "ENT");
  EXPECT_EQ(LLuCas.IdParametres, IdA);
  EXPECT_EQ(LLuCas.UrlDeService, "http://brevane.exemple.fr/");
  EXPECT_EQ(LLuCas.ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");
  EXPECT_EQ(LLuCas.PremierReconnaissance.ModePremiereConnexion, mpcDoubleAuth);
  EXPECT_EQ(LCas->GetModesDeLogin(), TypeModesDeLogin{ML_ModeEnseignant});
  EXPECT_TRUE(LCas->EntityIdForcePossible());
  {
    TObjetPossede<TComponent> LForme(LCas->CreerFrameConfiguration());
    EXPECT_NE(dynamic_cast<TFrameParametresClientCasHlv*>(LForme.get()), nullptr);
  }
  // The CAS service address is checked before any TLS exchange.
  try {
    LCas->VerifierCertificat(nullptr);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "L'URL doit commencer par https://");
  }

  IPtr<IFournisseurInformationWsFed> LWsFed = Fournisseur<IFournisseurInformationWsFed>(daWsFed, LConfiguration);
  TypeParametresWsFed LLuWsFed;
  LWsFed->GetParametres(LLuWsFed);
  EXPECT_EQ(LLuWsFed.ParamAuthWsFed.FEntityId, "urn:idp");
  EXPECT_EQ(LLuWsFed.ServeurContacte, scs_Contacte);
  EXPECT_EQ(LLuWsFed.Nom, "ENT");
  EXPECT_FALSE(LLuWsFed.EstEntityIdForce);

  IPtr<IFournisseurInformationOidc> LOidc = Fournisseur<IFournisseurInformationOidc>(daOidc, LConfiguration);
  TypeParametresOidc LLuOidc;
  LOidc->GetParametres(LLuOidc);
  EXPECT_EQ(LLuOidc.UrlWellKnown, "https://idp/.well-known/openid-configuration");
  EXPECT_NO_THROW(LOidc->VerifierCertificat(nullptr));  // any certificate suits

  IPtr<IFournisseurInformationSaml> LSaml = Fournisseur<IFournisseurInformationSaml>(daSAML, LConfiguration);
  TypeParametresSaml LLuSaml;
  LSaml->GetParametres(LLuSaml);
  EXPECT_EQ(LLuSaml.Nom, "Idp du serveur");  // taken as received
  EXPECT_EQ(LSaml->GetUrlLogin(), "");
  EXPECT_EQ(FServices->Lectures, 4);
  EXPECT_TRUE(FMessages.Boites().empty());
}

// A configuration not created yet: the server is asked each time and answers false; the record
// set by a form comes back, SAML's without its service address.
TEST_F(FournisseursInformationsDelegationTest, UnNouveauFournisseurRendLeReglageDonne)
{
  IPtr<IInstanciateurFournisseurInformationDelegation> LInstanciateur(
    Creer<TInstanciateurFournisseurInformationsSaml>(FServeur.get(), nullptr));
  EXPECT_EQ(LInstanciateur->InstancierNouveau(nullptr), nullptr);
  IPtr<IFournisseurInformationSaml> LSaml;
  ASSERT_TRUE(Supports(LInstanciateur->InstancierNouveau(DescriptionSaml(false)), LSaml));
  EXPECT_EQ(LSaml->GetIdParametres(), TGUID{});
  EXPECT_FALSE(LSaml->EntityIdForcePossible());
  TypeParametresSaml LLu;
  LSaml->GetParametres(LLu);
  EXPECT_EQ(LLu, TypeParametresSaml{});
  TypeParametresSaml LSaisi;
  LSaisi.Nom = "Idp";
  LSaisi.UrlDeService = "https://brevane.exemple.fr/";
  LSaisi.URLMetadataServeur = "https://idp/metadata";
  LSaml->SetParametres(LSaisi);
  LSaml->GetParametres(LLu);
  EXPECT_EQ(FServices->Lectures, 2);
  EXPECT_EQ(LLu.URLMetadataServeur, "https://idp/metadata");
  EXPECT_EQ(LLu.UrlDeService, "");

  IPtr<IFournisseurInformationCas> LCas = Fournisseur<IFournisseurInformationCas>(daCAS, {});
  TypeParametresCas LCasSaisi;
  LCasSaisi.UrlDeService = "https://brevane.exemple.fr/";
  LCas->SetParametres(LCasSaisi);
  TypeParametresCas LCasLu;
  LCas->GetParametres(LCasLu);
  EXPECT_EQ(LCasLu.UrlDeService, "https://brevane.exemple.fr/");
}

// A disconnected server: empty answers and no message.
TEST_F(FournisseursInformationsDelegationTest, UnServeurDeconnecteDonneDesReponsesVides)
{
  FServeur->FServices.clear();
  IPtr<IFournisseurInformationCas> LCas = Fournisseur<IFournisseurInformationCas>(daCAS, {IdA, "ENT", true, {}, {}, false});
  TypeParametresCas LLu;
  LCas->GetParametres(LLu);
  EXPECT_EQ(LLu, TypeParametresCas{});
  TypeInfosModelesConfiguration LInfos;
  LCas->GetInfosModeles(LInfos);
  EXPECT_EQ(LInfos, TypeInfosModelesConfiguration{});
  EXPECT_FALSE(LCas->EstUnModelePersonnalise({}, 7));
  IPtr<IFournisseurInformationSaml> LSaml = Fournisseur<IFournisseurInformationSaml>(daSAML, {});
  EXPECT_EQ(LSaml->GetMetadata(), "");
  LSaml->VerifierUrlMetadata(IdAppel, "https://idp/metadata");
  EXPECT_EQ(FServices->Lectures, 0);
  EXPECT_TRUE(FServices->Verifications.empty());
  EXPECT_TRUE(FMessages.Boites().empty());

  // Reconnected, the same provider reads the server.
  Connecter();
  LCas->GetParametres(LLu);
  EXPECT_EQ(LLu.Nom, "ENT");
}

// Model and metadata calls: the server's answer, or its refusal shown once and an empty result.
TEST_F(FournisseursInformationsDelegationTest, LesAppelsDeModelesMontrentLeurEchec)
{
  IPtr<IFournisseurInformationCas> LCas = Fournisseur<IFournisseurInformationCas>(daCAS, {IdA, "ENT", true, {}, {}, false});
  IPtr<IFournisseurInformationOidc> LOidc = Fournisseur<IFournisseurInformationOidc>(daOidc, {});
  IPtr<IFournisseurInformationSaml> LSaml = Fournisseur<IFournisseurInformationSaml>(daSAML, {IdA, "Idp", true, {}, {}, false});
  TypeInfosModelesConfiguration LInfos;
  LCas->GetInfosModeles(LInfos);
  ASSERT_EQ(LInfos.Modeles.size(), 1u);
  EXPECT_EQ(LInfos.Modeles[0].Libelle, "ENT CAS");
  LOidc->GetInfosModeles(LInfos);
  EXPECT_EQ(LInfos.Modeles[0].Libelle, "ENT OIDC");
  EXPECT_EQ(LCas->GetModele(7).ParamAuthCas.IDModeleConfig, 7u);
  EXPECT_EQ(LOidc->GetModele(8).IDModeleConfig, 8u);
  EXPECT_TRUE(LCas->EstUnModelePersonnalise({}, 7));
  EXPECT_EQ(LSaml->GetMetadata(), "<EntityDescriptor/>");
  LSaml->VerifierUrlMetadata(IdAppel, "https://idp/metadata");
  ASSERT_EQ(FServices->Verifications.size(), 1u);
  EXPECT_EQ(FServices->Verifications[0].IdAppel, IdAppel);
  EXPECT_EQ(FServices->Verifications[0].Identifiant, IdA);
  EXPECT_EQ(FServices->Verifications[0].Nom, "Idp");
  EXPECT_TRUE(FMessages.Boites().empty());

  FServices->Refus = "Le serveur ne joint pas le catalogue des ENT.";
  LCas->GetInfosModeles(LInfos);
  EXPECT_EQ(LInfos, TypeInfosModelesConfiguration{});
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "information");
  EXPECT_EQ(FMessages.Boites()[0].Texte, "Le serveur ne joint pas le catalogue des ENT.");
  EXPECT_EQ(LOidc->GetModele(8), TypeParametresOidc{});
  EXPECT_EQ(LSaml->GetMetadata(), "");
  EXPECT_EQ(FMessages.Boites().size(), 3u);
}

// The product's maker gives the adapter of a product server its four instanciators.
TEST_F(FournisseursInformationsDelegationTest, LaFabriqueInscriteDonneLesQuatreProtocoles)
{
  InscrireFabriqueInstanciateursDelegation();
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TGestionServeurAdministreServeurBrevane> LServeur(
    Creer<TGestionServeurAdministreServeurBrevane>(nullptr, "", nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                   ApplicationAdministrationEssai(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  for (TypeDelegationAuthentification P : {daCAS, daWsFed, daSAML, daOidc})
    EXPECT_NE(LServeur->GetInstanciateurFournisseurInformation(P), nullptr) << NomValeurDelegation(P);
  EXPECT_EQ(LServeur->GetInstanciateurFournisseurInformation(daEduConnect), nullptr);
  DesinscrireFabriqueInstanciateursDelegation();
  EXPECT_EQ(LServeur->GetInstanciateurFournisseurInformation(daCAS), nullptr);
  EXPECT_EQ(TFabriqueInstanciateursDelegation().CreerInstanciateur(daEduConnect, LServeur.get(), nullptr), nullptr);
  LServeur = nullptr;
  LTraitements->Vider();
}

TEST(TablesFormulairesDelegationHalvec, AidesEtProfils)
{
  struct
  {
    TypeProduitVarneth Produit;
    TypeIdentifiantsAideDelegation Saml, WsFed;
  } const CCas[] = {
    {PVN_KLT,
     {"MFicheAuthentificationServeurSamlKlt", "MFicheUrlServeurSaml", "MFicheUrlPubliqueSamlKlt", "MFicheTelechargerMetadataSaml"},
     {"MFicheAuthentificationServeurAdfsKlt", "MFicheUrlServeurAdfs", "MFicheUrlPubliqueAdfsKlt", "MFicheTelechargerMetadataAdfs"}},
    {PVN_BREVANEJNV,
     {"MFicheAuthentificationServeurSamlBV", "MFicheUrlServeurSaml", "MFicheUrlPubliqueSamlBV", "MFicheTelechargerMetadataSaml"},
     {"MFicheAuthentificationServeurAdfsBV", "MFicheUrlServeurAdfs", "MFicheUrlPubliqueAdfsBV", "MFicheTelechargerMetadataAdfs"}},
    {PVN_QX,
     {"", "MFicheUrlServeurSaml", "", "MFicheTelechargerMetadataSaml"},
     {"", "MFicheUrlServeurAdfs", "", "MFicheTelechargerMetadataAdfs"}},
  };
  for (const auto& C : CCas) {
    EXPECT_EQ(IdentifiantsAideSamlHalvec(C.Produit), C.Saml) << NomValeurDelegation(C.Produit);
    EXPECT_EQ(IdentifiantsAideWsFedHalvec(C.Produit), C.WsFed) << NomValeurDelegation(C.Produit);
  }
  EXPECT_EQ(IdentifiantsAideSamlHalvec(PVN_BREVANE), CCas[1].Saml);
  std::vector<TypeProfilGroupeDelegation> LProfils = ProfilsGroupesWsFedHalvec();
  ASSERT_EQ(LProfils.size(), 6u);
  EXPECT_EQ(LProfils[3].Profil, puMaitresDeStage);
  EXPECT_EQ(LProfils[3].Libelle, "Entreprise (Maîtres de stage)");
  EXPECT_EQ(LProfils[5].Libelle, "Vie Scolaire ou Direction (Personnels)");
}
