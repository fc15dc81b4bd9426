#include <gtest/gtest.h>

#include "EssaisDelegation.h"

using namespace EssaisDelegation;

TEST(ParametresDelegationEduConnect, AdresseDuHub)
{
  TypeOptionsHubEduConnect LTests;
  LTests.UrlTestsActives = true;
  LTests.UrlTestHub = "https://essai/EduConnect/cas";
  struct TCas
  {
    const char* Nom;
    TypeEnvironnementDeploiement Environnement;
    TypeOptionsHubEduConnect Options;
    std::string Attendue;
  };
  const TCas LCas[] = {
    {"production", ED_Production, {}, HubsEduConnectParDefaut.Production},
    {"pré-production", ED_PreProduction, {}, HubsEduConnectParDefaut.PreProduction},
    {"développement", ED_Developpement, {}, HubsEduConnectParDefaut.Developpement},
    {"option de test, quel que soit l'environnement", ED_PreProduction, LTests, "https://essai/EduConnect/cas"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IParametresDelegationAuthentificationCAS> LCas = NouveauCas();
    TypeParamAuthCas LAvant = LCas->GetParamAuthCas();
    AppliquerHubEduConnect(LCas.get(), C.Environnement, C.Options);
    TypeParamAuthCas LApres = LCas->GetParamAuthCas();
    EXPECT_EQ(LApres.UrlServeurCas, C.Attendue);
    EXPECT_TRUE(LApres.LoginDirect);
    LApres.UrlServeurCas = LAvant.UrlServeurCas;
    LApres.LoginDirect = LAvant.LoginDirect;
    EXPECT_EQ(LApres, LAvant);  // nothing else changes
  }
  // Three hosts, each with the hub's path.
  EXPECT_NE(HubsEduConnectParDefaut.Production, HubsEduConnectParDefaut.PreProduction);
  EXPECT_NE(HubsEduConnectParDefaut.PreProduction, HubsEduConnectParDefaut.Developpement);
  EXPECT_TRUE(HubsEduConnectParDefaut.Developpement.ends_with("/EduConnect/cas"));
  AppliquerHubEduConnect(nullptr, ED_Production, {});
}

TEST(ParametresDelegationEduConnect, FormesXmlEtBinaire)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LEdu = NouvelEduConnect("", ED_PreProduction);
  EXPECT_EQ(LEdu->GetNom(), "");
  EXPECT_FALSE(LEdu->GetParametresCas());
  std::string LSansPilote = EnXml(LEdu.get(), false);
  EXPECT_EQ(LSansPilote.find("Pilote"), std::string::npos);

  LEdu->SetPilote(true);
  std::vector<std::string> LUrls{"https://a/", "https://b/"};
  LEdu->SetUrlsServicesDeclarees(LUrls);
  LUrls.push_back("https://c/");
  EXPECT_EQ(LEdu->GetUrlsServicesDeclarees().size(), 2u);
  LEdu->AjouterUrlServiceDeclaree("https://d/");
  // In the short form as in the complete one; an empty name writes no attribute.
  const std::string LAttendu =
    "<Delegation Protocole=\"daEduConnect\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\">"
    "<Pilote>true</Pilote><UrlServiceDeclaree>https://a/</UrlServiceDeclaree>"
    "<UrlServiceDeclaree>https://b/</UrlServiceDeclaree><UrlServiceDeclaree>https://d/</UrlServiceDeclaree></Delegation>";
  EXPECT_EQ(EnXml(LEdu.get(), false), LAttendu);

  IPtr<IParametresDelegationAuthentificationEduConnect> LRelu = NouvelEduConnect("autre");
  TElement LElement(LAttendu);
  EXPECT_FALSE(LRelu->LireXML(LElement.Racine, 3));
  EXPECT_TRUE(LRelu->GetPilote());
  EXPECT_EQ(LRelu->GetUrlsServicesDeclarees(), (std::vector<std::string>{"https://a/", "https://b/", "https://d/"}));
  TElement LSans(LSansPilote);
  EXPECT_FALSE(LRelu->LireXML(LSans.Racine, 3));
  EXPECT_FALSE(LRelu->GetPilote());
  EXPECT_TRUE(LRelu->GetUrlsServicesDeclarees().empty());

  // The binary form keeps the environment, not the pilot flag nor the addresses.
  IPtr<IParametresDelegationAuthentificationEduConnect> LBinaire = NouvelEduConnect("x");
  DepuisBinaire(LBinaire.get(), EnBinaire(LEdu.get()));
  EXPECT_EQ(static_cast<TParametresDelegationEduConnect*>(LBinaire.get())->GetEnvironnement(), ED_PreProduction);
  EXPECT_FALSE(LBinaire->GetPilote());
  EXPECT_TRUE(LBinaire->GetUrlsServicesDeclarees().empty());
  EXPECT_EQ(LBinaire->GetNom(), "");
}
