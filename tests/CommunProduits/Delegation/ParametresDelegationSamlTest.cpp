#include "CommunProduits/Delegation/ParametresDelegationSaml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "EssaisDelegation.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

using namespace EssaisDelegation;

namespace
{
IPtr<IParametresDelegationAuthentificationSaml> NouveauSaml(IPtr<IGestionnaireMiseAjourFichiers> ACache = nullptr,
                                                            IPtr<IFournisseurUrlSecondaires> ASecondaires = nullptr)
{
  IPtr<IDossierSpecial> LDossier(ACache ? static_cast<IDossierSpecial*>(Creer<TDossierEssai>()) : nullptr);
  return IPtr<IParametresDelegationAuthentificationSaml>(static_cast<IParametresDelegationAuthentificationSaml*>(
    Creer<TParametresDelegationSaml>(IdA, "SAML lycée", SourceA, nullptr, LDossier, ACache, ASecondaires)));
}

std::string Metadata(IParametresDelegationAuthentificationSaml* ASaml, ICertificat* ACertificat)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("EntityDescriptor");
  IPtr<IAlimentationMetadata> LAlimentation;
  EXPECT_TRUE(Supports(ASaml, LAlimentation));
  LAlimentation->AlimenterMetadata(LDocument.Racine(), ACertificat);
  return SerialiserNoeud(LDocument.Racine());
}

const std::string CFichier = testing::TempDir() + "saml_essai_" + std::to_string(::getpid()) + ".xml";
const char* const CDocumentIdp =
  "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\">"
  "<md:IDPSSODescriptor protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\">"
  "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" Location=\"https://idp.test/sso\"/>"
  "<saml:Attribute Name=\"urn:mail\" FriendlyName=\"Mail\"/></md:IDPSSODescriptor></md:EntityDescriptor>";
}  // namespace

TEST(ParametresDelegationSaml, MetadataDuFournisseurDeService)
{
  const std::string LAttributs = "<SPSSODescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
                                 "protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\" WantAssertionsSigned=\"true\"";
  auto Service = [](const char* ALiaison, const char* AUrl, int AIndex) {
    return std::string("<AssertionConsumerService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:") + ALiaison + "\" Location=\"" + AUrl +
      "\" index=\"" + std::to_string(AIndex) + "\" isDefault=\"" + (AIndex == 0 ? "true" : "false") + "\"/>";
  };
  EXPECT_EQ(Metadata(NouveauSaml().get(), nullptr), "<EntityDescriptor>" + LAttributs + "/></EntityDescriptor>");
  IPtr<IFournisseurUrlSecondaires> LSecondaires(Creer<TSecondairesEssai>(std::vector<std::string>{"https://a.test/", "https://b.test/"}));
  EXPECT_EQ(Metadata(NouveauSaml(nullptr, LSecondaires).get(), nullptr),
            "<EntityDescriptor>" + LAttributs + ">" + Service("HTTP-Redirect", "https://a.test/", 0) +
              Service("HTTP-POST", "https://a.test/", 1) + Service("HTTP-Redirect", "https://b.test/", 2) +
              Service("HTTP-POST", "https://b.test/", 3) + "</SPSSODescriptor></EntityDescriptor>");
}

TEST(ParametresDelegationSaml, CleDeChiffrementPubliee)
{
  pki::TDemande D;
  D.AvecCle = false;
  IPtr<ICertificat> LCertificat = pki::Certificat(D);
  std::vector<uint8_t> LDer = LCertificat->Encoder();
  std::string LTexte = Metadata(NouveauSaml().get(), LCertificat.get());
  EXPECT_NE(LTexte.find("WantAssertionsSigned=\"true\"><KeyDescriptor use=\"encryption\">"
                        "<KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><X509Data><X509Certificate>"),
            std::string::npos)
    << LTexte;
  // The text read back: lines of 76 characters joined by CR LF, the DER bytes.
  TElement LRelu(LTexte);
  xmlNode* LTexteCertificat =
    PremierTexteFils(PremierElementFils(PremierElementFils(PremierElementFils(PremierElementFils(PremierElementFils(LRelu.Racine))))));
  const std::string LBase64 = ValeurNoeud(LTexteCertificat);
  EXPECT_EQ(LBase64, Base64DepuisOctets(LDer.data(), LDer.size(), 76));
  EXPECT_EQ(LBase64.substr(76, 2), "\r\n");
}

TEST(ParametresDelegationSaml, FormesXmlEtBinaire)
{
  IPtr<IParametresDelegationAuthentificationSaml> LSaml = NouveauSaml();
  LSaml->SetURLMetadataServeur("https://idp.test/metadata");
  LSaml->SetIdentifiantUnique("urn:uid");
  LSaml->SetLoginDirect(true);
  LSaml->SetLoginDirectPasDeReponse(true);
  LSaml->SetAccesInvite(true);
  std::string LXml = EnXml(LSaml.get(), true);
  EXPECT_NE(LXml.find("<URLMetadataServeur>https://idp.test/metadata</URLMetadataServeur><LoginDirect>true</LoginDirect>"
                      "<LoginDirectToutLeTemps>false</LoginDirectToutLeTemps><LoginDirectPasDeReponse>true</LoginDirectPasDeReponse>"
                      "<IdentifiantUnique>urn:uid</IdentifiantUnique><AccesInvite>true</AccesInvite>"),
            std::string::npos)
    << LXml;
  EXPECT_EQ(EnXml(LSaml.get(), false).find("URLMetadataServeur"), std::string::npos);
  IPtr<IParametresDelegationAuthentificationSaml> LRelu = NouveauSaml();
  TElement LElement(LXml);
  LRelu->LireXML(LElement.Racine, 3);
  EXPECT_EQ(EnXml(LRelu.get(), true), LXml);
  EXPECT_TRUE(LRelu->GetAccesInvite());

  IPtr<IParametresDelegationAuthentificationSaml> LBinaire = NouveauSaml();
  DepuisBinaire(LBinaire.get(), EnBinaire(LSaml.get()));
  EXPECT_EQ(EnBinaire(LBinaire.get()), EnBinaire(LSaml.get()));
  EXPECT_EQ(EnXml(LBinaire.get(), true), LXml);
}

// What the metadata gave travels in the binary form as the login address only.
TEST(ParametresDelegationSaml, LeBinairePorteLAdresseDeConnexionSeule)
{
  std::ofstream(CFichier, std::ios::binary) << CDocumentIdp;
  IPtr<TCacheEssai> LCache(Creer<TCacheEssai>());
  IPtr<IParametresDelegationAuthentificationSaml> LSaml = NouveauSaml(IPtr<IGestionnaireMiseAjourFichiers>(LCache.get()));
  LSaml->SetURLMetadataServeur("https://idp.test/metadata");
  LCache->Chemin = CFichier;
  LCache->Abonne->SurReponse(IdA, true);
  ASSERT_EQ(LSaml->GetClaims().size(), 1u);
  IPtr<IParametresDelegationAuthentificationSaml> LCopie = NouveauSaml();
  DepuisBinaire(LCopie.get(), EnBinaire(LSaml.get()));
  EXPECT_EQ(LCopie->GetUrlLogin(), "https://idp.test/sso");
  EXPECT_TRUE(LCopie->GetClaims().empty());
  EXPECT_TRUE(LCopie->GetCertificatsSignature().empty());
  std::remove(CFichier.c_str());
}

TEST(ParametresDelegationSaml, CacheDesMetadata)
{
  std::ofstream(CFichier, std::ios::binary) << CDocumentIdp;
  IPtr<TCacheEssai> LCache(Creer<TCacheEssai>());
  {
    IPtr<IParametresDelegationAuthentificationSaml> LSaml = NouveauSaml(IPtr<IGestionnaireMiseAjourFichiers>(LCache.get()));
    ASSERT_TRUE(LCache->Abonne);
    EXPECT_EQ(LCache->Appels, (std::vector<std::string>{"AjouterEntree saml_" + IdA.Texte() + ".xml /cache/"}));
    LCache->Appels.clear();
    LSaml->SetURLMetadataServeur("https://idp.test/metadata");
    LSaml->SetURLMetadataServeur("https://idp.test/metadata");
    EXPECT_EQ(LCache->Appels, (std::vector<std::string>{"SetUrlsSources https://idp.test/metadata", "MettreAJourMaintenant"}));
    EXPECT_EQ(LSaml->GetServeurContacte(), scs_EnCours);

    LCache->Chemin = CFichier;
    LCache->Abonne->SurReponse(SourceA, true);  // another delegation's entry
    EXPECT_EQ(LSaml->GetServeurContacte(), scs_EnCours);
    LCache->Abonne->SurErreur(IdA, "injoignable");
    EXPECT_EQ(LSaml->GetServeurContacte(), scs_EnCours);
    LCache->Abonne->SurReponse(IdA, false);  // first file: read even without a new version
    EXPECT_EQ(LSaml->GetServeurContacte(), scs_Contacte);
    EXPECT_EQ(LSaml->GetUrlLogin(), "https://idp.test/sso");

    LCache->Appels.clear();
    LSaml->SetURLMetadataServeur("");
    EXPECT_EQ(LCache->Appels, (std::vector<std::string>{"SetUrlsSources"}));
    EXPECT_EQ(LSaml->GetServeurContacte(), scs_Inconnu);
    EXPECT_EQ(LSaml->GetUrlLogin(), "");
    EXPECT_TRUE(LSaml->GetClaims().empty());
  }
  EXPECT_FALSE(LCache->Abonne);
  std::remove(CFichier.c_str());
}

TEST(ParametresDelegationSaml, CopieEtInstanciation)
{
  IPtr<IParametresDelegationAuthentificationSaml> LSource = NouveauSaml();
  LSource->SetURLMetadataServeur("https://idp.test/metadata");
  LSource->SetLoginDirectToutLeTemps(true);
  LSource->SetAccesInvite(true);
  IPtr<IParametresDelegationAuthentificationSaml> LCopie = NouveauSaml();
  LCopie->CopierParametres(LSource.get());
  EXPECT_EQ(LCopie->GetURLMetadataServeur(), "https://idp.test/metadata");
  EXPECT_TRUE(LCopie->GetLoginDirectToutLeTemps());
  EXPECT_TRUE(LCopie->GetAccesInvite());
  // No cache: no file, so the metadata counts as unreadable.
  EXPECT_EQ(LCopie->GetServeurContacte(), scs_Erreur);
  EXPECT_FALSE(LCopie->AutoriseLoginDirect());

  TInstanciateurParametresDelegationSaml LInstanciateur(&TParametresDelegationSaml::ClasseStatique());
  IPtr<IParametresDelegationAuthentification> LNouvelle = LInstanciateur.Instancier(IdA, "Idp", SourceA);
  EXPECT_EQ(LNouvelle->GetProtocole(), daSAML);
  EXPECT_EQ(LNouvelle->GetNom(), "Idp");
}
