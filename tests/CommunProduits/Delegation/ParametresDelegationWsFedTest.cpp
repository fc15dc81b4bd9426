#include "CommunProduits/Delegation/ParametresDelegationWsFed.h"

#include <gtest/gtest.h>

#include "EssaisDelegation.h"

using namespace EssaisDelegation;

namespace
{
IPtr<IParametresDelegationAuthentificationWsFed> NouveauWsFed(IPtr<IGestionnaireMiseAjourFichiers> ACache = nullptr,
                                                              IPtr<IFournisseurUrlSecondaires> ASecondaires = nullptr)
{
  IPtr<IDossierSpecial> LDossier(ACache ? static_cast<IDossierSpecial*>(Creer<TDossierEssai>()) : nullptr);
  return IPtr<IParametresDelegationAuthentificationWsFed>(static_cast<IParametresDelegationAuthentificationWsFed*>(
    Creer<TParametresDelegationWsFed>(IdA, "ADFS lycée", SourceA, nullptr, LDossier, ACache, ASecondaires)));
}

TypeParamAuthWsFed AvecMetadata(const std::string& AUrl)
{
  TypeParamAuthWsFed LParam;
  LParam.URLMetadataServeur = AUrl;
  LParam.UrlLogin = "https://sts.test/adfs/ls/";
  LParam.Claims = {{"urn:upn", "UPN"}};
  return LParam;
}
}  // namespace

TEST(ParametresDelegationWsFed, EnregistrementEtMetadataApprises)
{
  struct TCas
  {
    const char* Nom;
    std::string Url;
    TypeStatutContactServeur Statut;
  } const LCas[] = {{"adresse", "https://sts.test/fm.xml", scs_Erreur}, {"sans adresse", "", scs_Inconnu}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Without a cache, the copy has nothing to read its metadata from.
    IPtr<IParametresDelegationAuthentificationWsFed> LSource = NouveauWsFed();
    LSource->SetParamAuthWsFed(AvecMetadata(C.Url));
    // An empty address empties what the metadata gave, whatever the record brought.
    EXPECT_EQ(LSource->GetParamAuthWsFed().UrlLogin, C.Url.empty() ? "" : "https://sts.test/adfs/ls/");
    EXPECT_EQ(LSource->GetParamAuthWsFed().Claims.size(), C.Url.empty() ? 0u : 1u);
    IPtr<IParametresDelegationAuthentificationWsFed> LCopie = NouveauWsFed();
    LCopie->CopierParametres(LSource.get());
    EXPECT_EQ(LCopie->GetParamAuthWsFed().URLMetadataServeur, C.Url);
    EXPECT_EQ(LCopie->GetParamAuthWsFed().UrlLogin, "");
    EXPECT_TRUE(LCopie->GetParamAuthWsFed().Claims.empty());
    EXPECT_EQ(LCopie->GetServeurContacte(), C.Statut);
  }
}

TEST(ParametresDelegationWsFed, FormesXmlEtBinaire)
{
  IPtr<IParametresDelegationAuthentificationWsFed> LWsFed = NouveauWsFed();
  LWsFed->SetParamAuthWsFed(AvecMetadata("https://sts.test/fm.xml"));
  LWsFed->SetNamespaceIdentifiantUnique("urn:upn");
  IPtr<IParametresDelegationAuthentificationWsFed> LBinaire = NouveauWsFed();
  DepuisBinaire(LBinaire.get(), EnBinaire(LWsFed.get()));
  EXPECT_EQ(LBinaire->GetParamAuthWsFed().UrlLogin, "");
  EXPECT_TRUE(LBinaire->GetParamAuthWsFed().Claims.empty());
  EXPECT_EQ(LBinaire->GetNamespaceIdentifiantUnique(), "urn:upn");
  EXPECT_EQ(EnBinaire(LBinaire.get()), EnBinaire(LWsFed.get()));

  std::string LXml = EnXml(LWsFed.get(), true);
  EXPECT_EQ(LXml.find("UrlLogin"), std::string::npos);
  IPtr<IParametresDelegationAuthentificationWsFed> LRelu = NouveauWsFed();
  TElement LElement(LXml);
  LRelu->LireXML(LElement.Racine, 3);
  EXPECT_EQ(EnXml(LRelu.get(), true), LXml);

  // A version-2 element carries the active flag as a child; an entity id becomes a decoration.
  IPtr<IParametresDelegationAuthentificationWsFed> LV2 = NouveauWsFed();
  TElement LAncien("<Delegation><Actif>true</Actif><EntityId>urn:brevane</EntityId></Delegation>");
  LV2->LireXML(LAncien.Racine, 2);
  EXPECT_TRUE(LV2->GetActif());
  IPtr<IDecorationParametresAvecEntityId> LDecoration;
  ASSERT_TRUE(Supports(IPtr<IInterface>(LV2), LDecoration));
  EXPECT_EQ(LDecoration->GetEntityId(), "urn:brevane");
}

TEST(ParametresDelegationWsFed, ComparaisonsEtLoginDirect)
{
  TypeParamAuthWsFed LParam;
  LParam.FiltresGroupes[puEleves] = {"a", "b"};
  IPtr<IParametresDelegationAuthentificationWsFed> LA = NouveauWsFed(), LB = NouveauWsFed();
  LA->SetParamAuthWsFed(LParam);
  LParam.FiltresGroupes[puEleves] = {"b", "a"};
  LB->SetParamAuthWsFed(LParam);
  EXPECT_TRUE(LA->EstIdentique(LB.get()));
  LParam.FiltresGroupes[puEleves] = {"b", "a", "a"};
  LB->SetParamAuthWsFed(LParam);
  EXPECT_FALSE(LA->EstIdentique(LB.get()));
  EXPECT_TRUE(LA->EstMemeServeur(LB.get()));

  LParam.LoginDirect = true;
  LA->SetParamAuthWsFed(LParam);
  EXPECT_FALSE(LA->AutoriseLoginDirect());
  LParam.DirectToutLeTemps = true;
  LA->SetParamAuthWsFed(LParam);
  EXPECT_TRUE(LA->AutoriseLoginDirect());
}

TEST(ParametresDelegationWsFed, CacheDesMetadata)
{
  IPtr<TCacheEssai> LCache(Creer<TCacheEssai>());
  IPtr<IParametresDelegationAuthentificationWsFed> LWsFed = NouveauWsFed(IPtr<IGestionnaireMiseAjourFichiers>(LCache.get()));
  EXPECT_EQ(LCache->Appels, (std::vector<std::string>{"AjouterEntree federationmetadata_" + IdA.Texte() + ".xml /cache/"}));
  LCache->Appels.clear();
  TypeParamAuthWsFed LParam = AvecMetadata("https://sts.test/fm.xml");
  LWsFed->SetParamAuthWsFed(LParam);
  EXPECT_EQ(LWsFed->GetServeurContacte(), scs_EnCours);
  EXPECT_EQ(LWsFed->GetParamAuthWsFed(), LParam);
  LCache->Chemin = "/absent.xml";
  LCache->Abonne->SurReponse(SourceA, true);  // another delegation's entry
  EXPECT_EQ(LWsFed->GetServeurContacte(), scs_EnCours);
  LCache->Abonne->SurReponse(IdA, true);
  EXPECT_EQ(LWsFed->GetServeurContacte(), scs_Erreur);
  LWsFed->Supprimer();
  EXPECT_EQ(LCache->Appels,
            (std::vector<std::string>{"SetUrlsSources https://sts.test/fm.xml", "MettreAJourMaintenant", "SupprimerEntree"}));
  EXPECT_TRUE(LWsFed->EstSupprime());
}

TEST(ParametresDelegationWsFed, RoleDeLaPartieDeConfiance)
{
  const std::string LRole =
    "<RoleDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" xsi:type=\"fed:ApplicationServiceType\""
    " protocolSupportEnumeration=\"http://docs.oasis-open.org/wsfed/federation/200706\">";
  IPtr<IAlimentationMetadata> LVide;
  ASSERT_TRUE(Supports(IPtr<IInterface>(NouveauWsFed()), LVide));
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("EntityDescriptor");
  LVide->AlimenterMetadata(LDocument.Racine(), nullptr);
  EXPECT_EQ(SerialiserNoeud(LDocument.Racine()),
            "<EntityDescriptor>" + LRole + "<fed:ClaimTypesRequested/></RoleDescriptor></EntityDescriptor>");

  IPtr<IFournisseurUrlSecondaires> LSecondaires(Creer<TSecondairesEssai>(std::vector<std::string>{"https://a.test/"}));
  IPtr<IParametresDelegationAuthentificationWsFed> LWsFed = NouveauWsFed(nullptr, LSecondaires);
  LWsFed->SetNamespaceIdentifiantUnique("urn:upn");
  IPtr<IAlimentationMetadata> LPlein;
  ASSERT_TRUE(Supports(IPtr<IInterface>(LWsFed), LPlein));
  TDocumentXml LPublie = TXMLUtils::NouveauDocumentAvecRacine("EntityDescriptor");
  LPlein->AlimenterMetadata(LPublie.Racine(), nullptr);
  EXPECT_EQ(SerialiserNoeud(LPublie.Racine()),
            "<EntityDescriptor>" + LRole +
              "<fed:PassiveRequestorEndpoint><a:EndpointReference xmlns:a=\"http://www.w3.org/2005/08/addressing\">"
              "<a:Address>https://a.test/</a:Address></a:EndpointReference></fed:PassiveRequestorEndpoint><fed:ClaimTypesRequested>"
              "<auth:ClaimType xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\" Uri=\"urn:upn\" Optional=\"true\"/>"
              "</fed:ClaimTypesRequested></RoleDescriptor></EntityDescriptor>");
}

TEST(ParametresDelegationWsFed, InstanciateurEtNomParDefaut)
{
  TInstanciateurParametresDelegationWsFed LInstanciateur(&TParametresDelegationWsFed::ClasseStatique());
  IPtr<IParametresDelegationAuthentification> LWsFed = LInstanciateur.Instancier(IdA, "", SourceA);
  EXPECT_EQ(LWsFed->GetNom(), "ADFS");
  EXPECT_EQ(LWsFed->GetProtocole(), daWsFed);
  EXPECT_EQ(LInstanciateur.Instancier(IdA, "STS", SourceA)->GetNom(), "STS");
}
