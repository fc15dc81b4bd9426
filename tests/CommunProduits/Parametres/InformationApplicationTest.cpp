/*
 * Checks how an application identity obtains its distribution country, its deployment environment,
 * its version labels and its comparison with another identity. The tests that touch files, the
 * registry or the command line use the TestParametres fixture, while the others build identities
 * in memory. Order matters in the fixture tests: the source (file, key, variable or argument) is
 * prepared first, the identity is built next, and its getters are read last. Most identities come
 * from one helper whose defaults let a test name just the part it varies.
 */
#include "CommunProduits/Parametres/InformationApplication.h"

#include "CommunProduits/Fondation/DictionnaireExtensions.h"
#include "OutilsTestsParametres.h"

#include <unistd.h>

namespace
{
// Produces UTF-16 little-endian bytes: the FF FE mark, then a zero byte after each character. That
// is right for ASCII input alone; "USA" becomes FF FE 55 00 53 00 41 00.
std::string Utf16Le(const std::string& AAscii)
{
  std::string LRes = "\xFF\xFE";
  for (char C : AAscii) {
    LRes += C;
    LRes += '\0';
  }
  return LRes;
}

// The argument order differs from the constructor's: the version comes first here and the country
// last, while TInformationApplication takes the name first and the environment source last.
IPtr<IInformationApplication> Identite(const TypeVersion& AVersion, TypeProduitVarneth AProduit = PVN_BREVANE,
                                       TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees,
                                       TypeSourceEnvironnement ASource = seAucune, TypePaysDistribution APays = FRANCE)
{
  return IPtr<IInformationApplication>(Creer<TInformationApplication>("BREVANE", AProduit, AGenre, AVersion, win64, APays, ASource));
}

using InformationApplicationTest = TestParametres;

TEST_F(InformationApplicationTest, FichierDistrib)
{
  // Case and surrounding blanks do not matter, and a UTF-8 or UTF-16 mark is accepted. Blanks
  // around the equals sign, or a name that is not a known country (ITALY instead of ITALIE), make
  // the read fail. The last row has a correct line after 5000 blanks and still expects a refusal.
  struct
  {
    std::string Contenu;
    bool Lu;
    TypePaysDistribution Pays;
  } LCas[] = {
    {"PAYSDISTRIBUTION=BELGIQUE", true, BELGIQUE},
    {"  paysdistribution=italie \r\n", true, ITALIE},
    {"\xEF\xBB\xBFPAYSDISTRIBUTION=SUISSE", true, SUISSE},
    {Utf16Le("PAYSDISTRIBUTION=USA"), true, USA},
    {"PAYSDISTRIBUTION=ITALY", false, FRANCE},
    {"PAYSDISTRIBUTION = ITALIE", false, FRANCE},
    {"", false, FRANCE},
    {std::string(5000, ' ') + "PAYSDISTRIBUTION=MAROC", false, FRANCE},
  };
  for (const auto& C : LCas) {
    EcrireFichier(FDossier + "/prog.distrib", C.Contenu);
    // Set again for each row, so a refused file must leave the caller's value as it was: FRANCE
    // in, FRANCE out.
    TypePaysDistribution LPays = FRANCE;
    EXPECT_EQ(LirePaysFichierDistrib(FDossier + "/prog.distrib", LPays), C.Lu) << C.Contenu;
    EXPECT_EQ(LPays, C.Pays) << C.Contenu;
  }
  TypePaysDistribution LPays;
  EXPECT_FALSE(LirePaysFichierDistrib(FDossier + "/absent.distrib", LPays));
  // The extension is looked for in the file name alone. The dot in the folder "a.b" must not be
  // cut, even when the program has no extension.
  EXPECT_EQ(FichierDistribDe("/opt/a.b/prog.exe"), "/opt/a.b/prog.distrib");
  EXPECT_EQ(FichierDistribDe("/opt/a.b/prog"), "/opt/a.b/prog.distrib");

  // Beside the running program: the test program has none, so the default country is kept.
  IPtr<IInformationApplication> LInfo(Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, true, CANADA, 0));
  EXPECT_EQ(LInfo->GetPaysDistribution(), CANADA);
  EXPECT_TRUE(LInfo->GetPaysParDefaut());
  EXPECT_EQ(LInfo->GetIdentifiant(), "BREVANE");
  // The next step writes beside the running program. Where that folder is read-only the test is
  // skipped here, after the default country has already been checked.
  if (::access(DossierExecutableCourant().c_str(), W_OK) != 0)
    GTEST_SKIP() << "dossier du programme non modifiable";
  EcrireFichier(FichierDistribExecutableCourant(), "PAYSDISTRIBUTION=MAROC");
  LInfo = Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, true, FRANCE, 0);
  // Removed before the expectations: the country was read while the identity was being built, and
  // a file left behind would change the country of identities built by later tests.
  std::filesystem::remove(FichierDistribExecutableCourant());
  EXPECT_EQ(LInfo->GetPaysDistribution(), MAROC);
  EXPECT_FALSE(LInfo->GetPaysParDefaut());
}

TEST_F(InformationApplicationTest, PrioriteDesSourcesDEnvironnement)
{
  ::setenv(VariableEnvironnementDeploiement, "development", 1);
  // The variable is set, yet it counts only when the identity names it as its source; with
  // seAucune the result stays production.
  EXPECT_EQ(Identite({2024})->GetEnvironnement(), ED_Production);
  EXPECT_FALSE(Identite({2024})->EnvironnementModifiable());
  EXPECT_EQ(Identite({2024}, PVN_BREVANE, GAI_AdminServeurDonnees, seVariableEnvironnement)->GetEnvironnement(), ED_Developpement);

  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_CURRENT_USER, ClefEnvironnementDeploiement, LClef), ERROR_SUCCESS);
  // The value is named after the full path of the executable, so programs sharing this key keep
  // separate environments.
  ASSERT_EQ(LClef.EcrireChaine(CheminExecutableCourant(), "STAGING"), ERROR_SUCCESS);
  EXPECT_EQ(Identite({2024}, PVN_BREVANE, GAI_AdminServeurDonnees, seRegistreUtilisateur)->GetEnvironnement(), ED_PreProduction);

  struct
  {
    std::vector<std::string> Ligne;
    TypeEnvironnementDeploiement Attendu;
  } LCas[] = {
    {{"-env", "Staging"}, ED_PreProduction},
    {{"/env", "development"}, ED_Developpement},
    {{"-env", "test"}, ED_Production},
    {{"-env"}, ED_Production},
  };
  // The command line wins over the three sources. The registry still says STAGING and the variable
  // development, so production for "test" or for a lone "-env" shows that a bad argument does not
  // fall back to them.
  for (const auto& C : LCas) {
    LigneDeCommande(C.Ligne);
    for (TypeSourceEnvironnement LSource : {seAucune, seRegistreUtilisateur, seVariableEnvironnement})
      EXPECT_EQ(Identite({2024}, PVN_BREVANE, GAI_AdminServeurDonnees, LSource)->GetEnvironnement(), C.Attendu);
  }
  // Emptied so that the source, and not a leftover argument, decides the environment below.
  LigneDeCommande({});

  // Written back only with the registry source.
  IPtr<IInformationApplication> LInfo = Identite({2024}, PVN_BREVANE, GAI_AdminServeurDonnees, seRegistreUtilisateur);
  LInfo->SetEnvironnement(ED_Developpement);
  std::string LTexte;
  ASSERT_EQ(LClef.LireChaine(CheminExecutableCourant(), LTexte), ERROR_SUCCESS);
  EXPECT_EQ(LTexte, "development");
  // The registry must still hold "development" after this call: a change made under the variable
  // source is not written to the key.
  Identite({2024}, PVN_BREVANE, GAI_AdminServeurDonnees, seVariableEnvironnement)->SetEnvironnement(ED_Production);
  ASSERT_EQ(LClef.LireChaine(CheminExecutableCourant(), LTexte), ERROR_SUCCESS);
  EXPECT_EQ(LTexte, "development");
}

TEST(InformationApplication, MillesimesEtLibellesDeVersion)
{
  // Old version numbers map to a year (12 gives 2010, 26 gives 2015) and newer ones are the year
  // itself. Number 20 has no year, so it is shown as is and the two-part label gains a dash:
  // "BREVANE - 20.3". An empty version leaves the dash with nothing after it.
  struct
  {
    TypeVersion Version;
    std::string Millesime, Affichage, Libelle2;
  } LCas[] = {
    {{2024, 1}, "2024", "BREVANE 2024", "BREVANE 2024.1"},
    {{12}, "2010", "BREVANE 2010", "BREVANE 2010"},
    {{26}, "2015", "BREVANE 2015", "BREVANE 2015"},
    {{20, 3}, "20", "BREVANE 20", "BREVANE - 20.3"},
    {{}, "", "BREVANE", "BREVANE - "},
  };
  for (const auto& C : LCas) {
    IPtr<IInformationApplication> LInfo = Identite(C.Version);
    EXPECT_EQ(LInfo->GetMillesime(), C.Millesime);
    EXPECT_EQ(LInfo->GetNomAffichage(), C.Affichage);
    EXPECT_EQ(LInfo->LibelleVersion(2, 0), C.Libelle2);
  }
  IPtr<IInformationApplication> LInfo = Identite({2024, 1, 5});
  EXPECT_EQ(LInfo->GetNomComplet(), "Administration Serveur BREVANE");
  EXPECT_EQ(LInfo->GetCodeGenre(), "ADMINSERVEUR");
  EXPECT_EQ(LInfo->LibelleVersion(3, olvNomComplet | olvPlateforme), "Administration Serveur BREVANE 2024.1.5 (64bit)");
  // Leaving out the name keeps the separator, hence the leading space.
  EXPECT_EQ(LInfo->LibelleVersion(1, olvSansNom), " 2024");
  // The year depends on the product as well as the number: for PVN_HALVEC both 22 and 23 give
  // 2012, and 25 gives 2014.
  EXPECT_EQ(LInfo->LibelleVersionProduit({23, 1}, 2, 0, PVN_HALVEC, GAI_Client), "BREVANE 2012.1");
  EXPECT_EQ(LInfo->LibelleVersionProduit({22, 1}, 2, olvNomComplet, PVN_HALVEC, GAI_Client), "Client KLT 2012.1");
  EXPECT_EQ(LInfo->LibelleVersionProduit({5}, 1, olvNomComplet, PVN_QX, GAI_ServeurHttp), "BREVANE Sorvel.net 2007");
  EXPECT_EQ(LInfo->LibelleVersionDe({2025}, 0, olvNomComplet), "Administration Serveur BREVANE");
  EXPECT_EQ(LInfo->AnneeVersionProduit(PVN_KLT, 11, 1), 2006u);
  EXPECT_EQ(AnneeVersionDe(PVN_HALVEC, 25), 2014u);
  EXPECT_EQ(LInfo->AnneeVersionEnChaine(1), "1999");

  // With no assigned product or kind, the names fall back to the text given to the constructor and
  // the kind's code is empty.
  IPtr<IInformationApplication> LIndefini(
    Creer<TInformationApplication>("OUTIL", PVN_NONASSIGNE, GAI_Indefini, TypeVersion{}, win64, FRANCE, seAucune));
  EXPECT_EQ(LIndefini->GetNomProduit(), "OUTIL");
  EXPECT_EQ(LIndefini->GetNomComplet(), "OUTIL");
  EXPECT_EQ(LIndefini->GetCodeGenre(), "");
  EXPECT_EQ(NomComplet("BREVANE", GAI_AdminServiceWeb), "Administration Service web BREVANE");
  EXPECT_EQ(NomComplet("BREVANE", GAI_AdminClientEchangeData), "Administration BREVANE.data");
  EXPECT_EQ(NomRessourceDrapeau(ANGLETERRE), "flagGB");
  EXPECT_EQ(CodeProduit(static_cast<TypeProduitVarneth>(200)), "");
}

TEST(InformationApplication, ApplicationsIdentiques)
{
  IPtr<IInformationApplication> LInfo = Identite({2024, 1, 5});
  // The second argument is how many version parts are compared: 2024.1.5 and 2024.1.9 agree on two
  // parts and differ on three.
  EXPECT_TRUE(LInfo->ApplicationsIdentiques(Identite({2024, 1, 9}), 2));
  EXPECT_FALSE(LInfo->ApplicationsIdentiques(Identite({2024, 1, 9}), 3));
  EXPECT_FALSE(LInfo->ApplicationsIdentiques(Identite({2024, 1, 5}, PVN_BREVANE, GAI_AdminServeurDonnees, seAucune, ITALIE), 2));
  EXPECT_FALSE(LInfo->ApplicationsIdentiques(Identite({2024, 1, 5}, PVN_BREVANE, GAI_Client), 2));
  EXPECT_FALSE(LInfo->ApplicationsIdentiques(nullptr, 2));
}

TEST(InformationApplication, IdentiteDuProcessus)
{
  // True asks for a null result when no identity is registered, false for an exception. The test
  // relies on nothing in this process having registered one.
  EXPECT_FALSE(InformationApplication(true));
  EXPECT_THROW(InformationApplication(false), EExtensionNonSupportee_GraveNePasIgnorer);
  IPtr<IInformationApplication> LInfo;
  EXPECT_FALSE(TryGetInformationApplication(LInfo));
}
}  // namespace
