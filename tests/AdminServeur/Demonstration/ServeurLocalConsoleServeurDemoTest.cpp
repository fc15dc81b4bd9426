// The console started as a user starts it on this machine, with no command line, on a server of
// the machine's list of installed servers (the machine folder of the run): the server is reached
// through its local socket, and so offers the remote administration page. The user allows the
// remote administration there; the server keeps it in its data folder, and the page made again
// shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AdminServeur/Fenetre/FrameAS_AdministrationADistance.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/InformationApplicationConsole.h"
#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
// The server in the machine's list of installed servers, as its installation writes it: its
// socket, its program, the console's version.
void InscrireServeur(const TServeurDemoLance& AServeur)
{
  IPtr<IInformationApplication> LInformation = InformationApplicationConsole();
  IPtr<IDossierSpecial> LDossiers(Creer<TDossierSpecial>(LInformation, nullptr, nullptr));
  TPersistanceInfosServeursAdministres LListe(LInformation, LDossiers, LInformation->GetCodeGenre());
  std::string LVersion;
  for (uint32_t n : LInformation->GetVersion().Numeros)
    LVersion += "<Numero>" + std::to_string(n) + "</Numero>";
  const std::string LProgramme =
    (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Simulateurs" / "ServeurDemo").string();
  // The pipe's full name, as the server serves its local socket.
  std::string LTube = AServeur.Tube();
  std::replace(LTube.begin(), LTube.end(), '/', '\\');
  const std::string LTexte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><SERVEURS><SERVEUR><NOMTUBENOMME>\\\\.\\pipe\\" + LTube +
    "</NOMTUBENOMME><NOM>Démonstration</NOM><DESCRIPTIF>Serveur de démonstration de la machine</DESCRIPTIF>"
    "<IDENTIFIANTSERVICEWINDOWS>ServeurDemonstration</IDENTIFIANTSERVICEWINDOWS><CHEMINCOMPLETEXE>" +
    LProgramme + "</CHEMINCOMPLETEXE><TypeVersion>" + LVersion +
    "</TypeVersion><PLATEFORME>linux</PLATEFORME><PAYSDISTRIBUTION>FRANCE</PAYSDISTRIBUTION><GUID>{0B7E1D55-6A3C-4F0E-9E63-2D1C5A7B8F10}"
    "</GUID></SERVEUR></SERVEURS><EXECUTABLES/></ROOT>";
  std::filesystem::create_directories(std::filesystem::path(LListe.GetNomFichier()).parent_path());
  EcrireFichierAtomique(LListe.GetNomFichier(), LTexte, 0600);
}

std::string ContenuFichier(const std::filesystem::path& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  std::ostringstream L;
  L << LFlux.rdbuf();
  return L.str();
}

TFrameAdministrationADistance* Page() { return dynamic_cast<TFrameAdministrationADistance*>(TUtilisateur::Fenetre()->FramePage()); }

void JouerServeurLocal(const TServeurDemoLance& AServeur)
{
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
  ASSERT_NE(OuvrirOnglet<TFrameAdministrationADistance>("Administration à distance"), nullptr);
  const std::filesystem::path LFichier = std::filesystem::path(AServeur.Dossier()) / "AdministrationDistance.json";
  ASSERT_TRUE(
    TUtilisateur::Attendre([] { return Page() && Page()->CaseAutoriser()->GetEnabled() && !Page()->CaseAutoriser()->GetChecked(); }, 10000))
    << TUtilisateur::Etat();
  TUtilisateur::Cliquer([]() -> TControl* { return Page() ? Page()->CaseAutoriser() : nullptr; });
  EXPECT_TRUE(TUtilisateur::Attendre([&] { return ContenuFichier(LFichier).find("\"activer\": true") != std::string::npos; }, 10000))
    << LFichier << " : " << ContenuFichier(LFichier);
  ASSERT_TRUE(OuvrirAutreOnglet("Utilisateurs connectés"));
  ASSERT_NE(OuvrirOnglet<TFrameAdministrationADistance>("Administration à distance"), nullptr);
  EXPECT_TRUE(TUtilisateur::Attendre([] { return Page() && Page()->CaseAutoriser()->GetChecked(); }, 10000))
    << "la page refaite ne montre pas l'administration à distance autorisée";
  LaisserVenirLesPairs(500);
  ComparerFenetre("Demonstration/PageAdministrationADistance");
}
}  // namespace

TEST(ServeurLocalConsoleServeurDemo, LeServeurDeLaMachineOffreLAdministrationADistance)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    TServeurDemoLance LServeur;
    InscrireServeur(LServeur);
    EXPECT_EQ(ExecuterConsole(std::vector<std::string>{}, [&LServeur] { JouerServeurLocal(LServeur); }), 0);
    std::fflush(stdout);
  });
}
