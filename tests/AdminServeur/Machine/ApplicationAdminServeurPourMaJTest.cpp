// The command-line update mode: which servers count, which version wins, and the mode run whole
// over a temporary machine and user folder (no window, ends by itself).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AdminServeur/Machine/ApplicationAdminServeurPourMaJ.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/InformationApplication.h"

namespace
{
IPtr<IInformationApplication> Identite(const std::string& ANom, TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                       const TypeVersion& AVersion)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>(ANom, AProduit, AGenre, AVersion, TypePlateforme{}, FRANCE, seAucune));
}

TEST(ApplicationAdminServeurPourMaJ, ServeursCompatibles)
{
  const IPtr<IInformationApplication> LAttendu = Identite("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, {2024, 1, 2, 0});
  const struct
  {
    const char* Cas;
    IPtr<IInformationApplication> Serveur;
    bool Compatible;
  } LCas[] = {
    {"même version", Identite("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, {2024, 1, 2, 0}), true},
    {"autre révision", Identite("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, {2024, 1, 9, 3}), true},
    {"deux numéros seulement", Identite("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, {2024, 1}), true},
    {"autre mineure", Identite("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, {2024, 2, 0, 0}), false},
    {"autre majeure", Identite("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, {2025, 1, 2, 0}), false},
    {"autre genre", Identite("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, {2024, 1, 2, 0}), false},
    {"autre nom", Identite("AUTRE", PVN_BREVANE, GAI_ServeurDonnees, {2024, 1, 2, 0}), false},
    {"sans identité", nullptr, false},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(ServeurCompatiblePourMaJ(LAttendu, C.Serveur), C.Compatible) << C.Cas;
}

TEST(ApplicationAdminServeurPourMaJ, MeilleureVersion)
{
  const TypeVersion LConsole{2024, 1, 2, 0};
  const TypeVersion LSpeciale{2024, 1, 2, 200};
  const struct
  {
    TypeVersion Meilleure, Recue, Console, Attendue;
  } LCas[] = {
    {{}, {2024, 1, 3, 0}, LConsole, {2024, 1, 3, 0}},
    {{2024, 1, 3, 0}, {2024, 1, 4, 0}, LConsole, {2024, 1, 4, 0}},
    {{2024, 1, 4, 0}, {2024, 1, 3, 0}, LConsole, {2024, 1, 4, 0}},
    // No answer never wins.
    {{2024, 1, 4, 0}, {}, LConsole, {2024, 1, 4, 0}},
    // A special build is taken only by a special build.
    {{2024, 1, 3, 0}, {2024, 1, 3, 128}, LConsole, {2024, 1, 3, 0}},
    {{2024, 1, 3, 0}, {2024, 1, 3, 127}, LConsole, {2024, 1, 3, 127}},
    {{2024, 1, 3, 0}, {2024, 1, 3, 128}, LSpeciale, {2024, 1, 3, 128}},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(MeilleureVersionApres(C.Meilleure, C.Recue, C.Console), C.Attendue) << C.Recue.EnChaine(".");
  EXPECT_TRUE(EstVersionSpeciale({2024, 1, 0, 128}));
  EXPECT_FALSE(EstVersionSpeciale({2024, 1, 128}));
}

// The mode with the servers of the case in its list.
class TModeMiseAJourEssai : public TApplicationAdminServeurPourMaJ
{
  VN_CLASSE(TModeMiseAJourEssai, TApplicationAdminServeurPourMaJ)
public:
  TModeMiseAJourEssai(std::vector<TypeServeurAdministreADistance> AServeurs)
      : TApplicationAdminServeurPourMaJ(Identite("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, {2024, 1, 2, 0}), GAI_ServeurDonnees),
        FServeurs(std::move(AServeurs))
  {}

protected:
  void Initialiser() override
  {
    TApplicationAdminServeurPourMaJ::Initialiser();
    IPtr<IListeServeursAdministresADistance> LListe = GetExtension<IListeServeursAdministresADistance>();
    for (const TypeServeurAdministreADistance& LServeur : FServeurs)
      (void)LListe->AjouterServeur(LServeur);
  }

private:
  std::vector<TypeServeurAdministreADistance> FServeurs;
};

TypeServeurAdministreADistance Serveur(const std::string& AAdresse, uint16_t APort)
{
  TypeServeurAdministreADistance LServeur;
  LServeur.AdresseServeur = AAdresse;
  LServeur.PortServeur = APort;
  LServeur.Nom = AAdresse;
  return LServeur;
}

// A port of this machine where nobody listens.
uint16_t PortFerme()
{
  const int LSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LLongueur = sizeof(LAdresse);
  (void)::bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
  (void)::getsockname(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur);
  ::close(LSocket);
  return ntohs(LAdresse.sin_port);
}

struct TCasMode
{
  const char* Cas;
  std::vector<std::string> Parametres;
  std::vector<TypeServeurAdministreADistance> Serveurs;
  // The lines between the first two ("Trace activée", "Lancement ...") and the closing one; none:
  // no file at all.
  std::optional<std::vector<std::string>> Lignes;
};

// Runs the mode once in a child process (the application services stop for good with a mode) over
// folders of its own, and compares the trace file's lines (without their date).
class ModeMiseAJourDeathTest : public ::testing::Test
{
protected:
  static bool ExecuterEtVerifier(const TCasMode& C)
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "modemaj-XXXXXX").string();
    const std::string LDossier = mkdtemp(LModele.data());
    for (const char* LNom : {"VN_DOSSIER_MACHINE", "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      std::filesystem::create_directories(LDossier + "/" + LNom);
      ::setenv(LNom, (LDossier + "/" + LNom).c_str(), 1);
    }
    std::vector<std::string> LParametres = C.Parametres;
    LParametres.insert(LParametres.begin(), "/opt/brevane/bin/adminserveur");
    TLigneDeCommande::DefinirParametres(LParametres);
    std::string LContexte;
    size_t LEnAttente = 0;
    {
      TObjetPossede<TModeMiseAJourEssai> LMode(Creer<TModeMiseAJourEssai>(C.Serveurs));
      LMode->Execute();
      LEnAttente = LMode->NombreConnexionsEnAttente();
    }
    std::optional<std::vector<std::string>> LLignes;
    for (const auto& LEntree : std::filesystem::recursive_directory_iterator(LDossier))
      if (LEntree.path().filename() == "MisesAJour.traces") {
        LContexte = LEntree.path().parent_path().parent_path().parent_path().string() + "/";
        LLignes.emplace();
        std::ifstream LFichier(LEntree.path());
        for (std::string LLigne; std::getline(LFichier, LLigne);) {
          if (!LLigne.empty() && LLigne.back() == '\r')
            LLigne.pop_back();
          LLignes->push_back(LLigne.substr(LLigne.find(" : ") == std::string::npos ? 0 : LLigne.find(" : ") + 3));
        }
      }
    std::optional<std::vector<std::string>> LAttendues = C.Lignes;
    if (LAttendues)
      LAttendues->insert(
        LAttendues->begin(),
        {"Trace activée (1).", "Lancement de la mise à jour de BREVANE 2024.1.2.0 dans le contexte \"" + LContexte + "\""});
    if (LAttendues)
      LAttendues->push_back("Trace désactivée.");
    std::filesystem::remove_all(LDossier);
    if (LLignes != LAttendues || LEnAttente != 0) {
      std::fprintf(stderr, "%s: %zu en attente, lignes %s\n", C.Cas, LEnAttente,
                   LLignes ? ::testing::PrintToString(*LLignes).c_str() : "(aucun fichier)");
      return false;
    }
    return true;
  }
};

TEST_F(ModeMiseAJourDeathTest, ServeursInjoignablesOuAbsents)
{
  const uint16_t LPort = PortFerme();
  const std::string LPortTexte = std::to_string(LPort);
  const TCasMode LCas[] = {
    {"liste vide sans traces", {"-maj"}, {}, std::nullopt},
    {"liste vide", {"-maj", "-traces"}, {}, std::vector<std::string>{}},
    {"serveur injoignable sans traces", {"-maj"}, {Serveur("127.0.0.1", LPort)}, std::nullopt},
    {"serveur injoignable",
     {"-maj", "-traces"},
     {Serveur("127.0.0.1", LPort)},
     std::vector<std::string>{"Demarrage connexion sur 127.0.0.1 (port " + LPortTexte + ")", "Lancement de la mise à jour.",
                              "Réception version "}},
    {"nom introuvable",
     {"-maj", "-traces"},
     {Serveur("serveur.invalid", 49300)},
     std::vector<std::string>{"Demarrage connexion sur serveur.invalid (port 49300)", "Lancement de la mise à jour."}},
  };
  for (const TCasMode& C : LCas) {
    SCOPED_TRACE(C.Cas);
    EXPECT_EXIT(
      {
        std::fflush(stdout);
        std::_Exit(ExecuterEtVerifier(C) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
