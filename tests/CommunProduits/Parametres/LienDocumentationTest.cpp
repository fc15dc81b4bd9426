/*
 * Checks the documentation links and contact details built from the machine's registry values and
 * an application identity. Each test writes the values it needs through the TestParametres
 * fixture, then compares whole URLs, so parameter order and spelling count. A missing value gives
 * an empty string rather than an error.
 */
#include "CommunProduits/Parametres/LienDocumentation.h"

#include "OutilsTestsParametres.h"

namespace
{
using LienDocumentationTest = TestParametres;

// The version has two parts, yet links made from an identity show four: {2024, 1} becomes
// "2024.1.0.0".
IPtr<IInformationApplication> Identite(TypePaysDistribution APays = FRANCE)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, APays, seAucune));
}

TEST_F(LienDocumentationTest, LiensDepuisLAdresseConfiguree)
{
  // Must run before the address is written: with no base address there is no link.
  EXPECT_EQ(LienDocumentationApplication(Identite(), "X", "fr", ""), "");
  EcrireValeurMachine(ClefContactsVarneth, NomAdresseDocumentation, "https://aide.example.org/");
  EXPECT_EQ(LienDocumentationApplication(Identite(), "X", "fr", ""),
            "https://aide.example.org/redirect.php?produit=bv&page=X&version=2024.1.0.0&distrib=FR&lg=fr");
  // A version passed directly is not padded, so {3} stays "3". The flag parameter appears because
  // the last argument is not empty.
  EXPECT_EQ(LienDocumentation(PVN_CONSOLEQX, {3}, SUISSE, "p", "it", "f1"),
            "https://aide.example.org/redirect.php?produit=consoleqx&page=p&version=3&distrib=CH&lg=it&flag=f1");
  EXPECT_EQ(LienRenforcerSecurite(Identite(ITALIE), "it", ""),
            "https://aide.example.org/"
            "redirect.php?produit=bv&page=comment-renforcer-securite&version=2024.1.0.0&distrib=IT&lg=it&type=LienDocProduit");
  EXPECT_EQ(LienTelechargementMiseAJour(Identite(), ""),
            "https://aide.example.org/redirect.php?produit=bv&page=TelechMAJ&version=2024.1.0.0&distrib=FR&lg=fr");
  // Without a registered identity there is no product link.
  EXPECT_EQ(LienDocProduit("X", "fr", ""), "");
  EXPECT_EQ(CodeProduitDocumentation(PVN_CONSOLEQX), CodeProduitDocumentation(PVN_CONSOLEEDITION));
  EXPECT_EQ(CodeProduitDocumentation(PVN_HALVEC), "inconnu");
}

TEST_F(LienDocumentationTest, ContactsParPays)
{
  // Contacts of one country live in a subkey named by its code; the web service address below is
  // stored in the parent key.
  EcrireValeurMachine(std::string(ClefContactsVarneth) + "\\IT", "Nom", "Partenaire Italie");
  EcrireValeurMachine(std::string(ClefContactsVarneth) + "\\IT", "AdresseMailSAV.PVN_BREVANE", "sav@example.it");
  EcrireValeurMachine(ClefContactsVarneth, NomAdresseServiceWebRGPD, "https://services.example.org/Rgpd");
  TypeInfosVarneth LItalie = InfosVarneth(Identite(ITALIE));
  EXPECT_EQ(LItalie.Nom, "Partenaire Italie");
  EXPECT_EQ(LItalie.AdresseMailSAV[PVN_BREVANE], "sav@example.it");
  EXPECT_EQ(LItalie.AdresseMailSAV[PVN_KLT], "");
  EXPECT_EQ(LItalie.UrlServiceWebRGPD, "https://services.example.org/Rgpd/IT/InterventionSAVClient.asmx");
  // The country picks the folder of the service: IT for Italy, while Morocco uses FR and Canada
  // has no address.
  EXPECT_EQ(InfosVarneth(Identite(MAROC)).UrlServiceWebRGPD, "https://services.example.org/Rgpd/FR/InterventionSAVClient.asmx");
  EXPECT_EQ(InfosVarneth(Identite(CANADA)).UrlServiceWebRGPD, "");
  // The name written under IT must not show up for France.
  EXPECT_EQ(InfosVarneth(Identite()).Nom, "");
}
}  // namespace
