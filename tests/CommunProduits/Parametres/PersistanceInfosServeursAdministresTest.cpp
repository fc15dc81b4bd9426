/*
 * Checks the XML list of administered servers: where it is stored, how it is read and how one
 * server is removed. The fixture builds the application data and folders on top of the temporary
 * environment, then creates the list object that the tests share. Tests write the list file
 * directly, call the object and compare both its answer and the file's content. Reading filters
 * what it returns but leaves the file alone; only a successful removal changes it.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"
#include "Plateforme/Systeme/Flux.h"
#include "OutilsTestsParametres.h"

namespace
{

class InfosServeursTest : public TestParametres
{
protected:
  void SetUp() override
  {
    // Has to come first: it creates FDossier and sets the environment under which the folders
    // below are worked out.
    TestParametres::SetUp();
    FInfo = IPtr<IInformationApplication>(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 513, 7}, win64, ITALIE, seAucune));
    FDossiers = IPtr<IDossierSpecial>(Creer<TDossierSpecial>(FInfo, nullptr, nullptr));
    FListe = std::make_unique<TPersistanceInfosServeursAdministres>(FInfo, FDossiers, "SRV");
    FExe = FDossier + "/serveur.exe";
    // An empty file is enough, as the executable only has to exist for its entry to be returned.
    EcrireFichier(FExe, "");
  }
  // Builds one server entry with no description. The arguments go into the XML unescaped, so they
  // must not hold "<" or "&"; quotes are allowed in element text.
  std::string Serveur(const std::string& AIdentifiant, const std::string& AExe, const std::string& APlateforme = "win64")
  {
    return "<SERVEUR><NOMTUBENOMME>tube</NOMTUBENOMME><NOM>Serveur " + AIdentifiant +
      "</NOM>"
      "<IDENTIFIANTSERVICEWINDOWS>" +
      AIdentifiant +
      "</IDENTIFIANTSERVICEWINDOWS>"
      "<CHEMINCOMPLETEXE>" +
      AExe +
      "</CHEMINCOMPLETEXE><TypeVersion><Numero>2024</Numero><Numero>2</Numero></TypeVersion>"
      "<PLATEFORME>" +
      APlateforme + "</PLATEFORME><PAYSDISTRIBUTION>ITALIE</PAYSDISTRIBUTION><GUID>{G}</GUID></SERVEUR>";
  }
  void EcrireListe(const std::string& AServeurs, const std::string& AExecutables = "")
  {
    EcrireFichier(FListe->GetNomFichier(),
                  "<ROOT><SERVEURS>" + AServeurs + "</SERVEURS><EXECUTABLES>" + AExecutables + "</EXECUTABLES></ROOT>");
  }
  // Raw bytes of the list, so that a comparison also catches a rewrite that changes only the
  // layout.
  std::string Contenu() const
  {
    std::vector<uint8_t> LOctets = LireFichier(FListe->GetNomFichier());
    return std::string(LOctets.begin(), LOctets.end());
  }

  IPtr<IInformationApplication> FInfo;
  IPtr<IDossierSpecial> FDossiers;
  std::unique_ptr<TPersistanceInfosServeursAdministres> FListe;
  std::string FExe;
};

}  // namespace

TEST_F(InfosServeursTest, EmplacementEtMutex)
{
  EXPECT_EQ(FListe->GetNomFichier(),
            FDossiers->DossierPourApplication("SRV", bdsDonneesCommunes, NDS_AppliVersionnee, odsPays, "") +
              "ListeServeursAdministrables.xml");
  // Programs that share the list must arrive at the same name. Here 2024.513.7 contributes 2024
  // and 2, and ITALIE contributes IT.
  EXPECT_EQ(TPersistanceInfosServeursAdministres::NomMutexListe(FInfo, "SRV"), "Global\\BREVANESRV20242IT");
}

TEST_F(InfosServeursTest, FichierAbsent)
{
  // A missing file reads as two empty lists. Neither the read nor the failed removal may create
  // it.
  TypeInfosServeurs LInfos = FListe->GetInfosServeursAdministres();
  EXPECT_TRUE(LInfos.InfosServeursSignales.empty());
  EXPECT_TRUE(LInfos.InfosExecutables.empty());
  EXPECT_FALSE(std::filesystem::exists(FListe->GetNomFichier()));
  EXPECT_FALSE(FListe->SupprimerServeur("X"));
  EXPECT_FALSE(std::filesystem::exists(FListe->GetNomFichier()));
}

TEST_F(InfosServeursTest, LectureFiltreeSansSuppression)
{
  // S1 is complete, S2 names an executable that does not exist, and S3 has a platform name that is
  // not recognised. S2 is left out of the result, while S3 stays without a platform, hence two
  // servers.
  EcrireListe(Serveur("S1", FExe) + Serveur("S2", FDossier + "/disparu.exe") + Serveur("S3", FExe, "linux"),
              "<EXECUTABLE><CHEMINCOMPLETEXE>" + FExe +
                "</CHEMINCOMPLETEXE><PLATEFORME>win32</PLATEFORME></EXECUTABLE>"
                "<EXECUTABLE><CHEMINCOMPLETEXE>/absent.exe</CHEMINCOMPLETEXE></EXECUTABLE>");
  std::string LAvant = Contenu();
  TypeInfosServeurs LInfos = FListe->GetInfosServeursAdministres();
  ASSERT_EQ(LInfos.InfosServeursSignales.size(), 2u);
  const TypeInfosServeurAdministre& L1 = LInfos.InfosServeursSignales[0];
  EXPECT_EQ(L1.IdentifiantServiceWindows, "S1");
  EXPECT_EQ(L1.Nom, "Serveur S1");
  EXPECT_EQ(L1.NomTubeNomme, "tube");
  EXPECT_EQ(L1.Descriptif, "");
  // The Numero elements give the version parts in document order.
  EXPECT_EQ(L1.Version, (TypeVersion{2024, 2}));
  EXPECT_EQ(L1.Plateforme, win64);
  EXPECT_EQ(L1.PaysDistribution, ITALIE);
  EXPECT_EQ(L1.GUID, "{G}");
  EXPECT_FALSE(LInfos.InfosServeursSignales[1].Plateforme.has_value());  // unknown name
  ASSERT_EQ(LInfos.InfosExecutables.size(), 1u);
  EXPECT_EQ(LInfos.InfosExecutables[0].Plateforme, win32);
  // The entry has no country element, which leaves the field without a value instead of a default
  // country.
  EXPECT_FALSE(LInfos.InfosExecutables[0].PaysDistribution.has_value());
  // An executable out of sight for a moment does not lose its entry.
  EXPECT_EQ(Contenu(), LAvant);
}

TEST_F(InfosServeursTest, Suppression)
{
  // The middle identifier mixes both kinds of quotes with text that reads like a condition. It
  // must be compared as plain data.
  EcrireListe(Serveur("S1", FExe) + Serveur("a\"b' or '1'='1", FExe) + Serveur("S3", FExe));
  std::string LAvant = Contenu();
  EXPECT_FALSE(FListe->SupprimerServeur("S2"));
  // Used inside a query, this text could match every server; as an identifier it matches none, so
  // the file must stay byte for byte the same.
  EXPECT_FALSE(FListe->SupprimerServeur("' or '1'='1"));
  EXPECT_EQ(Contenu(), LAvant);
  EXPECT_TRUE(FListe->SupprimerServeur("a\"b' or '1'='1"));
  TypeInfosServeurs LInfos = FListe->GetInfosServeursAdministres();
  ASSERT_EQ(LInfos.InfosServeursSignales.size(), 2u);
  // The remaining servers keep their order.
  EXPECT_EQ(LInfos.InfosServeursSignales[0].IdentifiantServiceWindows, "S1");
  EXPECT_EQ(LInfos.InfosServeursSignales[1].IdentifiantServiceWindows, "S3");
}
