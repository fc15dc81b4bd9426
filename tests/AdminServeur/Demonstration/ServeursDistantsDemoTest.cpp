// The console on its list of remote servers, as scripts/demarrer-demo.sh --deux-serveurs starts
// it: two demonstration servers, the console's list of remote servers (in this run's machine
// folder) naming both, and the console started without a server on its command line: it starts
// on the first server of the list, and the list's own entry in the server bar opens its page, which
// shows both servers with their addresses. The page is compared with its reference.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <sstream>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"
#include "AdminServeur/Fenetre/FrameASListeServeursADistance.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
constexpr const char* VariablePortDeux = "VN_ESSAI_DEMO_PORT_2";

std::string LireFichier(const std::filesystem::path& AChemin)
{
  std::ifstream L(AChemin);
  std::stringstream S;
  S << L.rdbuf();
  return S.str();
}

// The console's settings file of this version and country in the machine folder, where its list
// of remote servers is kept: the version of the build's project, the country of the console's
// distribution file.
std::filesystem::path FichierListeServeurs()
{
  const char* LSources = std::getenv("VN_SOURCES");
  const std::string LProjet = LSources ? LireFichier(std::filesystem::path(LSources) / "CMakeLists.txt") : "";
  const size_t LDebut = LProjet.find("project(");
  const size_t LMot = LDebut == std::string::npos ? LDebut : LProjet.find(" VERSION ", LDebut);
  if (LMot == std::string::npos)
    return {};
  int LMajeure = 0, LMineure = 0;
  if (std::sscanf(LProjet.c_str() + LMot + 9, "%d.%d", &LMajeure, &LMineure) != 2)
    return {};
  const std::filesystem::path LSoi = std::filesystem::read_symlink("/proc/self/exe");
  const std::string LDistribution = LireFichier((LSoi.parent_path().parent_path() / "AdminServeur" / "adminserveur.distrib"));
  if (LDistribution.find("PAYSDISTRIBUTION=FRANCE") == std::string::npos)
    return {};
  // The folder of a version keeps its major number and the high byte of its minor one.
  const std::string LVersion = "VERSION " + std::to_string(LMajeure) + "-" + std::to_string(LMineure >> 8);
  return std::filesystem::path(std::getenv(VariableDossierMachine)) / "Varneth" / "BREVANE" / "ADMINSERVEUR" / LVersion / "FR" /
    "adminserveur.xcfg";
}

void EcrireListeServeurs(const std::filesystem::path& AFichier, const std::vector<uint16_t>& APorts)
{
  std::filesystem::create_directories(AFichier.parent_path());
  std::ofstream L(AFichier, std::ios::binary);
  L << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"1\"><LISTESERVEURSADMINADISTANCE "
       "VERSION=\"1\"><ACTIVE>true</ACTIVE><SERVEURS>";
  for (size_t i = 0; i < APorts.size(); ++i)
    L << "<SERVEUR><NOMDOMAINE>127.0.0.1</NOMDOMAINE><PORTTCP>" << APorts[i] << "</PORTTCP><NOM>Démonstration " << i + 1
      << "</NOM><DESCRIPTION>Serveur de démonstration " << i + 1 << "</DESCRIPTION></SERVEUR>";
  L << "</SERVEURS></LISTESERVEURSADMINADISTANCE></ROOT>";
}

TFrameASListeServeursADistance* PageListe()
{
  return TUtilisateur::Fenetre() ? dynamic_cast<TFrameASListeServeursADistance*>(TUtilisateur::Fenetre()->FramePage()) : nullptr;
}

// The rows the page shows, in their order, with their lines.
std::vector<TypeAffServeurADistance> LignesPage(std::vector<int32_t>* ALignes = nullptr)
{
  std::vector<TypeAffServeurADistance> L;
  if (TFrameASListeServeursADistance* p = PageListe(); p && p->Contenu())
    for (int32_t i = 0; i < 16; ++i) {
      TypeAffServeurADistance r;
      if (p->Contenu()->LireLigneServeur(i, r) && !r.Nom.empty()) {
        L.push_back(r);
        if (ALignes)
          ALignes->push_back(i);
      }
    }
  return L;
}

// The servers' ports, free ports of this run, and what follows them on the rows.
std::vector<TRect> PortsDesServeurs()
{
  TVnSkinListe* L = ListeDans(PageListe());
  if (!L)
    return {};
  TVarneListe* G = L->Grille();
  TRect R = RectangleDansFenetre(TUtilisateur::Fenetre(), G);
  const TRect LPort = G->CellRect(2, G->FixedRows());
  R.Left += LPort.Left;
  R.Top += LPort.Top;
  return {R};
}

// The entry of the server bar whose entity is an E.
template <class E>
TCustomControleServeurAdministrable* EntreeBarre()
{
  TCustomControleServeurAdministrable* LEntree = nullptr;
  std::function<void(TWinControl*)> Chercher = [&](TWinControl* w) {
    for (int i = 0; i < w->ControlCount() && !LEntree; ++i) {
      auto* c = dynamic_cast<TCustomControleServeurAdministrable*>(w->Controls(i));
      if (c && c->GetVisible() && dynamic_cast<E*>(c->GetEntite()))
        LEntree = c;
      else if (auto* cw = dynamic_cast<TWinControl*>(w->Controls(i)))
        Chercher(cw);
    }
  };
  if (TUtilisateur::Fenetre() && TUtilisateur::Fenetre()->BarreServeurs())
    Chercher(TUtilisateur::Fenetre()->BarreServeurs());
  return LEntree;
}

void JouerServeursDistants()
{
  // The console starts on the first server of the list; the list has its own entry in the bar.
  ASSERT_TRUE(TUtilisateur::Attendre(
    [] { return TUtilisateur::PretePourSaisie(TUtilisateur::Fenetre()) && EntreeBarre<TEntiteAdministrableListeServeursADistance>(); }))
    << "la barre des serveurs n'a pas la liste des serveurs distants ; " << TUtilisateur::Etat();
  TUtilisateur::Cliquer([]() -> TControl* { return EntreeBarre<TEntiteAdministrableListeServeursADistance>(); });
  ASSERT_TRUE(TUtilisateur::Attendre(
    [] { return PageListe() && TUtilisateur::PretePourSaisie(TUtilisateur::Fenetre()) && LignesPage().size() >= 2; }))
    << "la console ne montre pas sa liste de serveurs ; " << TUtilisateur::Etat();
  LaisserVenirLesPairs(1000);
  Synchroniser([] {
    const std::vector<TypeAffServeurADistance> L = LignesPage();
    ASSERT_EQ(L.size(), 2u);
    EXPECT_EQ(L[0].Nom, "Démonstration 1");
    EXPECT_EQ(L[1].Nom, "Démonstration 2");
    EXPECT_EQ(L[1].Port, std::atoi(std::getenv(VariablePortDeux)));
  });
  ComparerFenetre("Demonstration/ServeursDistants", PortsDesServeurs);
}
}  // namespace

TEST(ConsoleDemoServeursDistants, LaListeDesDeuxServeursDepuisLaBarre)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  std::unique_ptr<TServeurDemoLance> LDeux;
  if (!EstEnfantDemo()) {
    LDeux = std::make_unique<TServeurDemoLance>(std::vector<std::string>{"--nom", "Démonstration 2"});
    const std::filesystem::path LFichier = FichierListeServeurs();
    ASSERT_FALSE(LFichier.empty()) << "la version du projet ou le pays de la console sont introuvables";
    EcrireListeServeurs(LFichier, {TConsoleDemoEssai::Port(), LDeux->PortTCP()});
    ::setenv(VariablePortDeux, std::to_string(LDeux->PortTCP()).c_str(), 1);
  }
  VN_DANS_UN_ENFANT(bfSDL, [] {
    EXPECT_EQ(ExecuterConsole(std::vector<std::string>{}, JouerServeursDistants), 0);
    std::fflush(stdout);
  });
}
