/*
 * Checks how special folders are worked out from a base, a level, options and a suffix, then how
 * registry values, given overrides, execution contexts and the command line change them. The
 * fixture builds a new folder object on each call to Dossiers, so a test can change the registry
 * or environment and then ask again. Expected paths lie under the test's own FDossier. The last
 * test covers the list that keeps one settings document per level.
 */
#include "CommunProduits/Parametres/DossiersParticuliers.h"

#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"
#include "OutilsTestsParametres.h"

namespace
{
// Adds to TestParametres a builder for the object under test and the root expected for common
// data.
class DossierSpecialTest : public TestParametres
{
protected:
  // The application is always declared for ITALIE, which is why the country folder reads "IT"
  // throughout.
  IPtr<IDossierSpecial> Dossiers(const TypeVersion& AVersion = {2024, 1}, TypeProduitVarneth AProduit = PVN_BREVANE,
                                 IPtr<IContexteExecution> AContexte = nullptr, IPtr<ISurchargeRepertoiresWindows> ASurcharges = nullptr)
  {
    IPtr<IInformationApplication> LInfo(
      Creer<TInformationApplication>("BREVANE", AProduit, GAI_AdminServeurDonnees, AVersion, win64, ITALIE, seAucune));
    return IPtr<IDossierSpecial>(Creer<TDossierSpecial>(LInfo, AContexte, ASurcharges));
  }
  std::string Machine() const { return FDossier + "/machine"; }
};

TEST_F(DossierSpecialTest, ArbreSansSurcharge)
{
  IPtr<IDossierSpecial> LDossiers = Dossiers();
  // Each deeper level adds a folder, and "IT" appears only with odsPays. Version {2024, 1} gives
  // "2024-0", without the 1. A full path as suffix replaces the whole result and has its ".."
  // resolved: "/ailleurs/../autre" becomes "/autre/".
  struct
  {
    TypeBaseDossierSpecial Base;
    TypeNiveauDossierSpecial Niveau;
    TypeOptionsDossierSpecial Options;
    std::string Suffixe, Attendu;
  } LCas[] = {
    {bdsDonneesCommunes, NDS_Societe, 0, "", Machine() + "/Varneth/"},
    {bdsDonneesCommunes, NDS_Produit, 0, "", Machine() + "/Varneth/BREVANE/"},
    {bdsDonneesCommunes, NDS_Application, odsPays, "", Machine() + "/Varneth/BREVANE/ADMINSERVEUR/IT/"},
    {bdsDonneesCommunes, NDS_ApplicationCommun, 0, "Journaux", Machine() + "/Varneth/BREVANE/ADMINSERVEUR/TOUTES VERSIONS/Journaux/"},
    {bdsDonneesCommunes, NDS_AppliVersionnee, odsPays, "", Machine() + "/Varneth/BREVANE/ADMINSERVEUR/VERSION 2024-0/IT/"},
    {bdsDocuments, NDS_Produit, 0, "", FDossier + "/donnees/Varneth/BREVANE/"},
    {bdsDonneesCommunes, NDS_Produit, 0, FDossier + "/ailleurs/../autre", FDossier + "/autre/"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(LDossiers->Dossier(C.Base, C.Niveau, C.Options, C.Suffixe), C.Attendu);
  // The given name takes the place of ADMINSERVEUR; the rest of the tree is the same.
  EXPECT_EQ(LDossiers->DossierPourApplication("CLIENT", bdsDonneesCommunes, NDS_Application, 0, ""),
            Machine() + "/Varneth/BREVANE/CLIENT/");
  // None of the calls so far passed odsCreer, so asking for a path must leave the disk untouched.
  // This check has to stay ahead of the creating call below.
  EXPECT_FALSE(std::filesystem::exists(Machine() + "/Varneth"));
  std::string LCree = LDossiers->Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, odsCreer | odsPays, "");
  EXPECT_TRUE(std::filesystem::is_directory(LCree));
  EXPECT_EQ(LDossiers->GetDossierApplication(), LCree);

  // A year label unlike the major number goes in parentheses.
  EXPECT_EQ(Dossiers({26, 513})->Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, 0, ""),
            Machine() + "/Varneth/BREVANE/ADMINSERVEUR/VERSION 26-2 (2015)/");
  // The expected minor numbers fit a division by 256: 513 gives 2 above, while a version with no
  // second number gives 0 here.
  EXPECT_EQ(Dossiers({26})->GetDossierApplication(), Machine() + "/Varneth/BREVANE/ADMINSERVEUR/VERSION 26-0 (2015)/IT/");
  // For PVN_OUTILS in version 1 the default folder stops at the application, with neither version
  // nor country.
  EXPECT_EQ(Dossiers({1}, PVN_OUTILS)->GetDossierApplication(), Machine() + "/Varneth/BREVANE/ADMINSERVEUR/");

  // The instance stays one folder, whatever the command line holds.
  LigneDeCommande({"-instance", "Essai"});
  // LDossiers was created before the command line changed, so the instance is looked up at each
  // call and not kept from creation.
  EXPECT_EQ(LDossiers->Dossier(bdsDonneesCommunes, NDS_Produit, 0, ""), Machine() + "/Varneth/BREVANE/Essai/");
  LigneDeCommande({"-instance", "../../etc"});
  // Slashes become underscores, so "../../etc" ends up as the single folder ".._.._etc" below
  // BREVANE.
  EXPECT_EQ(LDossiers->Dossier(bdsDonneesCommunes, NDS_Produit, 0, ""), Machine() + "/Varneth/BREVANE/.._.._etc/");
}

// The steps build on each other: values written early stay in the registry and are the fallback
// for later checks.
TEST_F(DossierSpecialTest, SurchargesDuRegistre)
{
  EcrireValeurMachine(ClefSurchargeRepertoiresWindows, NomSurchargeDonneesCommunes, FDossier + "/commun");
  EcrireValeurMachine(ClefSurchargeRepertoiresWindows, NomSurchargeDocuments, FDossier + "/docs");
  EXPECT_EQ(Dossiers()->Dossier(bdsDonneesCommunes, NDS_Societe, 0, ""), FDossier + "/commun/Varneth/");
  EXPECT_EQ(Dossiers()->Dossier(bdsDocuments, NDS_Societe, 0, ""), FDossier + "/docs/Varneth/");
  // The value named after the program's folder wins.
  EcrireValeurMachine(ClefSurchargeRepertoiresWindows, DossierExecutableCourant(), FDossier + "/programme");
  EXPECT_EQ(Dossiers()->Dossier(bdsDonneesCommunes, NDS_Societe, 0, ""), FDossier + "/programme/Varneth/");
  // The internal folder is named after the program's full path, with the extension dropped and "/"
  // turned into "#". The path lies in the current program's folder, so the override named after
  // that folder applies.
  EXPECT_EQ(
    RepertoireInterneApplication(DossierExecutableCourant() + "/Console.bin"),
    FDossier + "/programme/Varneth/_Interne/Applications/" +
      [] {
        std::string L = DossierExecutableCourant() + "/Console";
        for (char& C : L)
          if (C == '/')
            C = '#';
        return L;
      }() +
      "/");
  // No value is named after /opt/Console, so the common data override is used instead.
  EXPECT_EQ(RepertoireInterneApplication("/opt/Console/Console.exe"),
            FDossier + "/commun/Varneth/_Interne/Applications/#opt#Console#Console/");

  // Overrides given at creation are kept in the machine's key for the programs to come.
  IPtr<ISurchargeRepertoiresWindows> LSurcharges(Creer<TSurchargeRepertoireWindows>());
  // The first value for a name is kept: the second call returns false, and docs2, not docs3, is
  // what the checks below find.
  EXPECT_TRUE(LSurcharges->Ajouter(NomSurchargeDocuments, FDossier + "/docs2"));
  EXPECT_FALSE(LSurcharges->Ajouter(NomSurchargeDocuments, FDossier + "/docs3"));
  EXPECT_THROW(LSurcharges->Dossier("absent"), EListError);
  EXPECT_EQ(Dossiers({2024}, PVN_BREVANE, nullptr, LSurcharges)->Dossier(bdsDocuments, NDS_Societe, 0, ""), FDossier + "/docs2/Varneth/");
  // This object is given no overrides, yet finds docs2 in place of the docs written at the start.
  // It relies on the line before having stored it.
  EXPECT_EQ(Dossiers()->Dossier(bdsDocuments, NDS_Societe, 0, ""), FDossier + "/docs2/Varneth/");
}

TEST_F(DossierSpecialTest, DossiersDesContextesEtErreurs)
{
  std::string LVersion = Machine() + "/Varneth/BREVANE/ADMINSERVEUR/VERSION 2024-0/";
  // A plain context goes under Serveurs, and two of the kinds have their own parent folder. With
  // gceSimple the result is the bare version folder, without country or context name.
  struct
  {
    IPtr<IContexteExecution> Contexte;
    std::string Attendu;
  } LCas[] = {
    {IPtr<IContexteExecution>(Creer<TContexteExecution>(false, "{A}")), LVersion + "IT/Serveurs/{A}/"},
    {IPtr<IContexteExecution>(Creer<TContexteExecutionAvecGenre>(false, "P", gcePlannings)), LVersion + "IT/Plannings/P/"},
    {IPtr<IContexteExecution>(Creer<TContexteExecutionAvecGenre>(false, "I", gceInstallations)), LVersion + "IT/Installations/I/"},
    {IPtr<IContexteExecution>(Creer<TContexteExecutionAvecGenre>(false, "S", gceSimple)), LVersion},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(Dossiers({2024, 1}, PVN_BREVANE, C.Contexte)->GetDossierApplication(), C.Attendu);

  IPtr<IDossierSpecial> LDossiers = Dossiers();
  EXPECT_TRUE(LDossiers->SetDossierApplication(FDossier + "/app/"));
  EXPECT_EQ(LDossiers->GetDossierApplication(), FDossier + "/app/");
  EcrireFichier(FDossier + "/fichier", "x");
  // A regular file stands where a parent folder is needed, so the folder cannot be made and the
  // setter returns false.
  EXPECT_FALSE(LDossiers->SetDossierApplication(FDossier + "/fichier/app/"));
  // A machine folder that cannot be created is a clear error, not a crash.
  ::setenv(VariableDossierMachine, (FDossier + "/fichier").c_str(), 1);
  try {
    // odsCreer is what triggers the failure; without it the path would only be computed. The
    // message must name the whole folder asked for, not just the part that blocked it.
    Dossiers()->Dossier(bdsDonneesCommunes, NDS_Produit, odsCreer, "");
    FAIL();
  } catch (const EOSError& E) {
    EXPECT_NE(E.Message.find("Impossible de créer le dossier « " + FDossier + "/fichier/Varneth/BREVANE/ »"), std::string::npos)
      << E.Message;
  }
}

// Minimal document for the list test: it carries a level, and the other methods return empty
// results or do nothing.
struct TDocumentTest : TObjetInterfacable, IPersistanceParametresApplicatif
{
  VN_CLASSE(TDocumentTest, TObjetInterfacable, IPersistanceParametresApplicatif)
public:
  explicit TDocumentTest(TypeNiveauDossierSpecial ANiveau) : FNiveau(ANiveau) {}
  TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }
  // The list only asks for the level.
  TPtrDocumentXml GetDocument() override { return nullptr; }
  TypeVersion GetVersion() override { return {}; }
  bool GetCorrompu() override { return false; }
  bool EcrireFichier() override { return false; }
  void LireFichier() override {}
  xmlNode* GetNodeRoot() override { return nullptr; }
  bool AtteindreNoeud(const std::string&, xmlNode*&, bool&, int32_t&) override { return false; }
  xmlNode* AjouterNoeud(const std::string&, int32_t, bool) override { return nullptr; }
  void ReInitialiserDocument(bool) override {}
  void EffacerCorruption() override {}
  TypeNiveauDossierSpecial FNiveau;
};

// The level acts as the key. A level never added gives an empty pointer, while a second document
// for a taken level throws instead of replacing the first.
TEST(ListePersistanceParametresApplicatif, UnDocumentParNiveau)
{
  IPtr<IListePersistanceParametresApplicatif> LListe(Creer<TListePersistanceParametresApplicatif>());
  IPtr<IPersistanceParametresApplicatif> LDocument(Creer<TDocumentTest>(NDS_Application));
  LListe->Ajouter(LDocument);
  EXPECT_EQ(LListe->Get(NDS_Application), LDocument);
  EXPECT_FALSE(LListe->Get(NDS_Produit));
  EXPECT_THROW(LListe->Ajouter(IPtr<IPersistanceParametresApplicatif>(Creer<TDocumentTest>(NDS_Application))), EListError);
}
}  // namespace
