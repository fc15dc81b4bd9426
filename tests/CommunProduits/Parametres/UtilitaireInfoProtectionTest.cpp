#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"

#include <gtest/gtest.h>

namespace
{
IPtr<IInformationApplication> Console()
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, BELGIQUE, seAucune));
}

TEST(UtilitaireInfoProtection, DescripteurEtRelecture)
{
  nlohmann::ordered_json LInfo = TUtilitaireInfoProtection::ConstruireInfoStd(Console());
  std::vector<std::string> LCles;
  for (auto It = LInfo.begin(); It != LInfo.end(); ++It)
    LCles.push_back(It.key());
  EXPECT_EQ(LCles, (std::vector<std::string>{"IDProduit", "Produit", "Module", "Version", "Plateforme", "Pays", "InformationsOS"}));
  EXPECT_EQ(LInfo["Produit"], "PVN_BREVANE");
  EXPECT_EQ(LInfo["Module"], "GAI_AdminServeurDonnees");
  EXPECT_EQ(LInfo["Version"], "2024.1.0.7");
  EXPECT_EQ(LInfo["Plateforme"], "win64");
  EXPECT_EQ(LInfo["Pays"], "BELGIQUE");
  EXPECT_NE(LInfo["InformationsOS"].get<std::string>().find("Version="), std::string::npos);

  TypeOptionsLancementExecutable LOptions;
  IPtr<IInformationApplication> LRelue = TUtilitaireInfoProtection::LireInfoApp(&LInfo, LOptions);
  EXPECT_TRUE(LRelue->ApplicationsIdentiques(Console(), 4));
  EXPECT_EQ(LOptions, TypeOptionsLancementExecutable{});

  IPtr<IInformationApplication> LDefaut = TUtilitaireInfoProtection::LireInfoApp(nullptr, LOptions);
  EXPECT_EQ(LDefaut->GetGenre(), GAI_Indefini);
  EXPECT_EQ(LDefaut->GetIdentifiant(), "");
  EXPECT_FALSE(LDefaut->ApplicationsIdentiques(Console(), 2));
}

TEST(UtilitaireInfoProtection, ValeursInconnuesEtOptionsDeLancement)
{
  struct
  {
    const char* Ligne;
    TypeOptionsLancementExecutable Options;
  } LCas[] = {
    {"Serveur.exe -SAV jeton /maj", {OLE_AccesParTokenSAV, OLE_MiseAJour}},
    {"Serveur.exe /maj", {OLE_MiseAJour}},
    {"Serveur.exe -sav /MAJ", {}},
  };
  for (const auto& C : LCas) {
    nlohmann::ordered_json LInfo = {
      {"Module", "GAI_Inexistant"}, {"Version", "v12345678901"}, {"Pays", 3}, {"Plateforme", "osx64"}, {"LigneDeCommande", C.Ligne}};
    TypeOptionsLancementExecutable LOptions;
    IPtr<IInformationApplication> LPair = TUtilitaireInfoProtection::LireInfoApp(&LInfo, LOptions);
    EXPECT_EQ(LOptions, C.Options) << C.Ligne;
    EXPECT_EQ(LPair->GetGenre(), GAI_Indefini);
    EXPECT_TRUE(LPair->GetVersion().Numeros.empty());
    EXPECT_EQ(LPair->GetPaysDistribution(), FRANCE);
    EXPECT_EQ(LPair->GetPlateforme(), osx64);
  }
}
}  // namespace
