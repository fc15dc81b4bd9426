#include "CommunProduits/Delegation/ParametresDelegationOidc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "EssaisDelegation.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

using namespace EssaisDelegation;

namespace
{
const std::string CUrl = "https://idp.test/.well-known/openid-configuration";

IPtr<IParametresDelegationAuthentificationOidc> NouvelOidc(IPtr<IGestionnaireMiseAjourFichiers> ACache = nullptr)
{
  IPtr<IDossierSpecial> LDossier(ACache ? static_cast<IDossierSpecial*>(Creer<TDossierEssai>()) : nullptr);
  return IPtr<IParametresDelegationAuthentificationOidc>(static_cast<IParametresDelegationAuthentificationOidc*>(
    Creer<TParametresDelegationOidc>(IdA, "OpenID lycée", SourceA, nullptr, ACache, LDossier)));
}

TParametresDelegationOidc* Objet(IParametresDelegationAuthentificationOidc* AOidc)
{
  return dynamic_cast<TParametresDelegationOidc*>(AOidc);
}

// The provider's two documents in files of the test's own, and a cache that hands them out by
// entry, the entries named "decouverte" and "jwks" in the calls.
class ParametresDelegationOidc : public testing::Test
{
protected:
  void SetUp() override
  {
    std::vector<uint8_t> LModule(256, 0xC3);
    std::ofstream(FDecouverte, std::ios::binary)
      << "{\"issuer\":\"https://idp.test\",\"jwks_uri\":\"https://idp.test/jwks\",\"end_session_endpoint\":\"https://idp.test/logout\","
         "\"userinfo_endpoint\":\"https://idp.test/userinfo\",\"claims_supported\":[\"sub\",\"email\"]}";
    std::ofstream(FJwks, std::ios::binary) << "{\"keys\":[{\"kid\":\"k1\",\"use\":\"sig\",\"alg\":\"RS256\",\"n\":\"" +
        Base64UrlDepuisOctets(LModule.data(), LModule.size()) + "\",\"e\":\"AQAB\"}]}";
  }
  void TearDown() override
  {
    std::remove(FDecouverte.c_str());
    std::remove(FJwks.c_str());
  }
  IPtr<IParametresDelegationAuthentificationOidc> AvecCache()
  {
    IPtr<IParametresDelegationAuthentificationOidc> LOidc = NouvelOidc(IPtr<IGestionnaireMiseAjourFichiers>(FCache.get()));
    FCache->Noms = {{IdA, "decouverte"}, {Objet(LOidc.get())->IdEntreeJwks(), "jwks"}};
    return LOidc;
  }
  // The cache answers with both files, as once it fetched them.
  void Recus(IParametresDelegationAuthentificationOidc* AOidc)
  {
    FCache->Chemins = {{IdA, FDecouverte}, {Objet(AOidc)->IdEntreeJwks(), FJwks}};
    FCache->Abonne->SurReponse(IdA, true);
    FCache->Abonne->SurReponse(Objet(AOidc)->IdEntreeJwks(), true);
  }

  const std::string FDecouverte = testing::TempDir() + "oidc_decouverte_" + std::to_string(::getpid()) + ".json";
  const std::string FJwks = testing::TempDir() + "oidc_jwks_" + std::to_string(::getpid()) + ".json";
  IPtr<TCacheEssai> FCache{Creer<TCacheEssai>()};
};
}  // namespace

TEST_F(ParametresDelegationOidc, InstanciationEtReponsesFixes)
{
  TInstanciateurParametresDelegationOidc LInstanciateur(&TParametresDelegationOidc::ClasseStatique());
  std::unique_ptr<TObject> LBlanc(LInstanciateur.Instancier());
  auto* LObjet = dynamic_cast<TParametresDelegationOidc*>(LBlanc.get());
  ASSERT_NE(LObjet, nullptr);
  EXPECT_NE(LObjet->IdEntreeJwks(), TGUID{});
  EXPECT_EQ(LObjet->GetId(), TGUID{});
  EXPECT_TRUE(LObjet->FichierDecouverte().empty());
  EXPECT_TRUE(LObjet->FichierJwks().empty());
  IPtr<IReconnaissancePremiereConnexion> LDefaut(Creer<TReconnaissancePremiereConnexion>());
  EXPECT_TRUE(LObjet->GetReconnaissancePremiereConnexion()->EstIdentique(LDefaut.get()));
  EXPECT_EQ(LObjet->GetServeurContacte(), scs_Inconnu);

  IPtr<IParametresDelegationAuthentification> LNouvelle = LInstanciateur.Instancier(IdA, "Idp", SourceA);
  EXPECT_EQ(LNouvelle->GetProtocole(), daOidc);
  EXPECT_EQ(LNouvelle->GetNom(), "Idp");
  // each object has a key-set entry of its own
  IPtr<IParametresDelegationAuthentificationOidc> LOidc;
  ASSERT_TRUE(Supports(LNouvelle, LOidc));
  EXPECT_NE(Objet(LOidc.get())->IdEntreeJwks(), LObjet->IdEntreeJwks());

  LOidc->SetLoginDirect(true);
  LOidc->SetLoginDirectToutLeTemps(true);
  EXPECT_FALSE(LOidc->AutoriseLoginDirect());
  EXPECT_FALSE(LOidc->GetAccesInvite());
  EXPECT_EQ(LOidc->GetClaimIdentifiant(), "sub");
  IPtr<IConfigurationServeurAutorisationsOIDC> LConfiguration;
  ASSERT_TRUE(Supports(LOidc, LConfiguration));
  LOidc->SetURLWellKnown(CUrl);
  EXPECT_EQ(LConfiguration->GetUrlWellKnown(), CUrl);
  EXPECT_TRUE(LConfiguration->GetParDecouverte());
  EXPECT_EQ(LConfiguration->GetUrlAutorisation() + LConfiguration->GetUrlJeton() + LConfiguration->GetIdClient(), "");
  EXPECT_TRUE(LConfiguration->GetSecretClient().ValeurOffusquee.empty());
  EXPECT_TRUE(LConfiguration->GetVerifierSignatures());
  EXPECT_EQ(LConfiguration->GetIdentifiant(), SourceA.Texte());
}

TEST_F(ParametresDelegationOidc, CacheDesDeuxDocuments)
{
  {
    IPtr<IParametresDelegationAuthentificationOidc> LOidc = AvecCache();
    ASSERT_TRUE(FCache->Abonne);
    EXPECT_EQ(FCache->Appels,
              (std::vector<std::string>{"AjouterEntree oidc_" + IdA.Texte() + ".json /cache/",
                                        "AjouterEntree oidc_jwks_" + IdA.Texte() + ".json /cache/"}));
    FCache->Appels.clear();
    LOidc->SetURLWellKnown(CUrl);
    LOidc->SetURLWellKnown(CUrl);
    EXPECT_EQ(FCache->Appels, (std::vector<std::string>{"decouverte: SetUrlsSources " + CUrl, "decouverte: MettreAJourMaintenant"}));
    EXPECT_EQ(LOidc->GetServeurContacte(), scs_EnCours);

    FCache->Appels.clear();
    FCache->Chemins = {{IdA, FDecouverte}};
    FCache->Abonne->SurErreur(IdA, "injoignable");
    EXPECT_EQ(LOidc->GetServeurContacte(), scs_EnCours);
    FCache->Abonne->SurReponse(IdA, false);  // first file: read even without a new version
    EXPECT_EQ(LOidc->GetServeurContacte(), scs_Contacte);
    EXPECT_EQ(LOidc->GetIssuer(), "https://idp.test");
    EXPECT_EQ(LOidc->GetUrlLogout(), "https://idp.test/logout");
    EXPECT_EQ(LOidc->GetUserInfoEndPoint(), "https://idp.test/userinfo");
    EXPECT_EQ(LOidc->GetClaims().size(), 2u);
    // the key set is fetched from the address the document gave
    EXPECT_EQ(FCache->Appels, (std::vector<std::string>{"jwks: SetUrlsSources https://idp.test/jwks", "jwks: MettreAJourMaintenant"}));
    EXPECT_TRUE(LOidc->GetCles().empty());
    Recus(LOidc.get());
    ASSERT_EQ(LOidc->GetCles().size(), 1u);
    EXPECT_EQ(LOidc->GetCles()[0]->GetKid(), "k1");

    FCache->Appels.clear();
    LOidc->SetURLWellKnown("");
    EXPECT_EQ(FCache->Appels, (std::vector<std::string>{"decouverte: SetUrlsSources", "jwks: SetUrlsSources"}));
    EXPECT_EQ(LOidc->GetServeurContacte(), scs_Inconnu);
    EXPECT_TRUE(LOidc->GetClaims().empty());
    EXPECT_TRUE(LOidc->GetCles().empty());
    EXPECT_EQ(LOidc->GetJwksUri(), "");
  }
  EXPECT_FALSE(FCache->Abonne);
}

TEST_F(ParametresDelegationOidc, FormesXmlEtBinaire)
{
  IPtr<IParametresDelegationAuthentificationOidc> LOidc = NouvelOidc();
  LOidc->SetURLWellKnown(CUrl);
  LOidc->SetIDModeleConfig(7);
  LOidc->SetLoginDirect(true);
  LOidc->SetLoginDirectPasDeReponse(true);
  std::string LReconnaissance = EnXml(LOidc->GetReconnaissancePremiereConnexion().get());
  LReconnaissance = LReconnaissance.substr(12, LReconnaissance.size() - 12 - 13);  // without <Delegation>, </Delegation>
  std::string LXml = EnXml(LOidc.get(), true);
  EXPECT_NE(LXml.find("<IDModeleConfig>7</IDModeleConfig><URLWellKnown>" + CUrl + "</URLWellKnown>" + LReconnaissance +
                      "<LoginDirect>true</LoginDirect><LoginDirectToutLeTemps>false</LoginDirectToutLeTemps>"
                      "<LoginDirectPasDeReponse>true</LoginDirectPasDeReponse></Delegation>"),
            std::string::npos)
    << LXml;
  EXPECT_EQ(EnXml(LOidc.get(), false).find("URLWellKnown"), std::string::npos);
  IPtr<IParametresDelegationAuthentificationOidc> LRelu = NouvelOidc();
  TElement LElement(LXml);
  LRelu->LireXML(LElement.Racine, 3);
  EXPECT_EQ(EnXml(LRelu.get(), true), LXml);
  TElement LIllisible("<Delegation><IDModeleConfig>sept</IDModeleConfig></Delegation>");
  LRelu->LireXML(LIllisible.Racine, 3);
  EXPECT_EQ(LRelu->GetIDModeleConfig(), 0u);

  // the recognition's part ends the binary form: mode ordinal 3 first, the integrator's text last
  TBytes LBinaire = EnBinaire(LOidc.get());
  std::string LPartie = Hex(EnBinaire(LOidc->GetReconnaissancePremiereConnexion().get()));
  EXPECT_EQ(LPartie.substr(0, 8), "03000000");
  EXPECT_EQ(LPartie.substr(LPartie.size() - 10), Hex(TBytes{'A', 'u', 'c', 'u', 'n'}));
  std::string LTout = Hex(LBinaire);
  EXPECT_EQ(LTout.substr(LTout.size() - LPartie.size() - 14),
            "07000000"
            "01"
            "00"
            "01" +
              LPartie);
  IPtr<IParametresDelegationAuthentificationOidc> LCopie = NouvelOidc();
  DepuisBinaire(LCopie.get(), LBinaire);
  EXPECT_EQ(EnBinaire(LCopie.get()), LBinaire);
  EXPECT_EQ(EnXml(LCopie.get(), true), LXml);
}

TEST_F(ParametresDelegationOidc, LectureXmlAvecCache)
{
  IPtr<IParametresDelegationAuthentificationOidc> LSource = NouvelOidc();
  LSource->SetURLWellKnown(CUrl);
  IPtr<IParametresDelegationAuthentificationOidc> LOidc = AvecCache();
  FCache->Chemins = {{IdA, FDecouverte}, {Objet(LOidc.get())->IdEntreeJwks(), FJwks}};
  FCache->Appels.clear();
  TElement LElement(EnXml(LSource.get(), true));
  LOidc->LireXML(LElement.Racine, 3);
  EXPECT_EQ(FCache->Appels,
            (std::vector<std::string>{"decouverte: SetUrlSource " + CUrl, "jwks: SetUrlsSources https://idp.test/jwks",
                                      "jwks: MettreAJourMaintenant"}));
  EXPECT_EQ(LOidc->GetServeurContacte(), scs_Contacte);
  EXPECT_EQ(LOidc->GetCles().size(), 1u);
}

TEST_F(ParametresDelegationOidc, ComparaisonSurLeModeleSeul)
{
  IPtr<IParametresDelegationAuthentificationOidc> A = NouvelOidc(), B = NouvelOidc();
  A->SetURLWellKnown("https://a.test/");
  B->SetURLWellKnown("https://b.test/");
  A->SetIDModeleConfig(4);
  B->SetIDModeleConfig(4);
  EXPECT_TRUE(A->EstIdentique(B.get()));
  B->SetIDModeleConfig(5);
  EXPECT_FALSE(A->EstIdentique(B.get()));
  EXPECT_EQ(pki::MessageDe([&] { A->EstIdentique(NouveauCas().get()); }).rfind("Protocole incorrect", 0), 0u);
}

TEST_F(ParametresDelegationOidc, Copie)
{
  IPtr<IParametresDelegationAuthentificationOidc> LSource = NouvelOidc();
  LSource->SetURLWellKnown(CUrl);
  LSource->SetIDModeleConfig(9);
  LSource->SetLoginDirectToutLeTemps(true);
  LSource->GetReconnaissancePremiereConnexion()->SetModePremiereConnexion(mpcDoubleAuth);

  IPtr<IParametresDelegationAuthentificationOidc> LCopie = NouvelOidc();
  LCopie->CopierParametres(LSource.get());
  EXPECT_EQ(LCopie->GetURLWellKnown(), CUrl);
  EXPECT_EQ(LCopie->GetIDModeleConfig(), 9u);
  EXPECT_TRUE(LCopie->GetLoginDirectToutLeTemps());
  // No cache: an address but no file, so the document counts as unreadable.
  EXPECT_EQ(LCopie->GetServeurContacte(), scs_Erreur);
  // The copy's recognition is its own.
  EXPECT_EQ(LCopie->GetReconnaissancePremiereConnexion()->GetModePremiereConnexion(), mpcDoubleAuth);
  LCopie->GetReconnaissancePremiereConnexion()->SetModePremiereConnexion(mpcChercherParIdProduit);
  EXPECT_EQ(LSource->GetReconnaissancePremiereConnexion()->GetModePremiereConnexion(), mpcDoubleAuth);

  IPtr<IParametresDelegationAuthentificationOidc> LAvecCache = AvecCache();
  FCache->Chemins = {{IdA, FDecouverte}, {Objet(LAvecCache.get())->IdEntreeJwks(), FJwks}};
  FCache->Appels.clear();
  LAvecCache->CopierParametres(LSource.get());
  EXPECT_EQ(FCache->Appels,
            (std::vector<std::string>{"decouverte: AjouterEntree oidc_" + IdA.Texte() + ".json /cache/",
                                      "jwks: AjouterEntree oidc_jwks_" + IdA.Texte() + ".json /cache/",
                                      "decouverte: SetUrlsSources " + CUrl, "decouverte: MettreAJourMaintenant",
                                      "jwks: SetUrlsSources https://idp.test/jwks", "jwks: MettreAJourMaintenant"}));
  EXPECT_EQ(LAvecCache->GetServeurContacte(), scs_Contacte);
  EXPECT_EQ(LAvecCache->GetCles().size(), 1u);
}
