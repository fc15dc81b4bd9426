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

#include <nlohmann/json.hpp>

#include "AdminServeur/Machine/ApplicationAdminServeurPourMaJ.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Horloge.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "tests/LancementServeurDemo.h"
#include "tests/LancementServiceMiseAJourDemo.h"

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
  TModeMiseAJourEssai(std::vector<TypeServeurAdministreADistance> AServeurs, int32_t ADelaiMaxSecondes)
      : TApplicationAdminServeurPourMaJ(Identite("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, {2024, 1, 2, 0}), GAI_ServeurDonnees),
        FServeurs(std::move(AServeurs)),
        FDelaiMaxSecondes(ADelaiMaxSecondes)
  {}

protected:
  void Initialiser() override
  {
    TApplicationAdminServeurPourMaJ::Initialiser();
    IPtr<IListeServeursAdministresADistance> LListe = GetExtension<IListeServeursAdministresADistance>();
    for (const TypeServeurAdministreADistance& LServeur : FServeurs)
      (void)LListe->AjouterServeur(LServeur);
  }
  int32_t DelaiMaxSecondes() override
  {
    return FDelaiMaxSecondes ? FDelaiMaxSecondes : TApplicationAdminServeurPourMaJ::DelaiMaxSecondes();
  }

private:
  std::vector<TypeServeurAdministreADistance> FServeurs;
  int32_t FDelaiMaxSecondes;
};

// A clock that a thread of the test moves on by a minute every few milliseconds of real time:
// a bound of minutes falls due at once, whatever the load of the machine.
class THorlogeRapide : public TObjetInterfacable, public IHorloge
{
  VN_CLASSE(THorlogeRapide, TObjetInterfacable, IHorloge)
public:
  int64_t TickMs() override
  {
    const int64_t LReel = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - FDebut).count();
    return 1000 + LReel * 6000;
  }

private:
  std::chrono::steady_clock::time_point FDebut = std::chrono::steady_clock::now();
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
  // The bound given to the mode (0: its setting); the clock then runs fast.
  int32_t DelaiMaxSecondes = 0;
};

// Runs the mode once in a child process (the application services stop for good with a mode) over
// folders of its own, and compares the trace file's lines (without their date).
class ModeMiseAJourDeathTest : public ::testing::Test
{
protected:
  static void ExecuterDansUnEnfant(const TCasMode& C, size_t AEnAttente = 0)
  {
    SCOPED_TRACE(C.Cas);
    EXPECT_EXIT(
      {
        std::fflush(stdout);
        std::_Exit(ExecuterEtVerifier(C, AEnAttente) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  }
  static bool ExecuterEtVerifier(const TCasMode& C, size_t AEnAttente)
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
    // The demonstration servers' channels are keyed with the tests' shared key.
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    std::optional<TInscriptionService<IHorloge>> LHorloge;
    if (C.DelaiMaxSecondes)
      LHorloge.emplace(IPtr<IHorloge>(Creer<THorlogeRapide>()));
    {
      TObjetPossede<TModeMiseAJourEssai> LMode(Creer<TModeMiseAJourEssai>(C.Serveurs, C.DelaiMaxSecondes));
      LMode->Execute();
      LEnAttente = LMode->NombreConnexionsEnAttente();
    }
    std::optional<std::vector<std::string>> LLignes;
    for (const auto& LEntree : std::filesystem::recursive_directory_iterator(LDossier))
      if (LEntree.path().filename() == "MisesAJour.traces" && LEntree.path().parent_path().filename() == "TracesMaj") {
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
    // "Réception version *": the servers answer in their own order, with or without a version.
    if (LLignes && LAttendues && LLignes->size() == LAttendues->size())
      for (size_t i = 0; i < LAttendues->size(); ++i)
        if ((*LAttendues)[i] == "Réception version *" && (*LLignes)[i].rfind("Réception version ", 0) == 0)
          (*LAttendues)[i] = (*LLignes)[i];
    if (LLignes != LAttendues || LEnAttente != AEnAttente) {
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
  for (const TCasMode& C : LCas)
    ExecuterDansUnEnfant(C);
}

// A peer that takes the connection and never says a word (the channel gives it up after 3
// minutes): the mode ends by its bound when that comes first.
class TEcouteMuette
{
public:
  TEcouteMuette()
  {
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in LAdresse{};
    LAdresse.sin_family = AF_INET;
    LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LLongueur = sizeof(LAdresse);
    (void)::bind(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
    (void)::listen(FSocket, 4);
    (void)::getsockname(FSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur);
    FPort = ntohs(LAdresse.sin_port);
  }
  ~TEcouteMuette() { ::close(FSocket); }
  uint16_t Port() const { return FPort; }

private:
  int FSocket = -1;
  uint16_t FPort = 0;
};

TEST_F(ModeMiseAJourDeathTest, UnServeurQuiNeRepondJamaisLaisseFinirLeModeASonDelaiMaximal)
{
  TEcouteMuette LMuet;
  const std::string LPort = std::to_string(LMuet.Port());
  ExecuterDansUnEnfant({"connecté sans réponse",
                        {"-maj", "-traces"},
                        {Serveur("127.0.0.1", LMuet.Port())},
                        std::vector<std::string>{"Demarrage connexion sur 127.0.0.1 (port " + LPort + ")", "Lancement de la mise à jour.",
                                                 "Délai maximal de 60 s écoulé (1 serveur(s) sans réponse) : fin de la mise à jour."},
                        60});
}

// A demonstration server whose state document gives AVersion.
std::unique_ptr<TServeurDemoLance> ServeurDemoDeVersion(const std::string& AVersion)
{
  auto LServeur = std::make_unique<TServeurDemoLance>();
  LServeur->Arreter();
  const std::string LChemin = LServeur->Dossier() + "/ServeurDemo.json";
  nlohmann::json LEtat = nlohmann::json::parse(std::ifstream(LChemin));
  LEtat["serveur"]["version"] = AVersion;
  EcrireFichierAtomique(LChemin, LEtat.dump(2), 0600);
  LServeur->Redemarrer();
  return LServeur;
}

// The death tests re-run the test program for their child, which goes through the test's body
// again: the demonstration servers and the update service are the parent's, named to the child
// through this variable (their ports), so that the child starts none of its own.
constexpr const char* CVariablePortsServeurs = "VN_ESSAI_PORTS_SERVEURS_MAJ";

TEST_F(ModeMiseAJourDeathTest, LaMeilleureVersionDesServeursDeDemonstrationEstDemandeeAuServiceDeMiseAJour)
{
  std::vector<std::unique_ptr<TServeurDemoLance>> LServeurs;
  uint16_t LPorts[3] = {};
  const char* LPortsParent = std::getenv(CVariablePortsServeurs);
  const bool LEnfant = LPortsParent != nullptr;
  if (LEnfant)
    std::sscanf(LPortsParent, "%hu,%hu,%hu", &LPorts[0], &LPorts[1], &LPorts[2]);
  else {
    for (const char* LVersion : {"2024.1.3.0", "2024.1.4.0", "2025.1.9.0"})
      LServeurs.push_back(ServeurDemoDeVersion(LVersion));
    for (size_t i = 0; i < 3; ++i)
      LPorts[i] = LServeurs[i]->PortTCP();
    ::setenv(CVariablePortsServeurs, Format("%d,%d,%d", {LPorts[0], LPorts[1], LPorts[2]}).c_str(), 1);
  }
  const uint16_t L3 = LPorts[0], L4 = LPorts[1], LAutre = LPorts[2];
  const uint16_t LFerme = PortFerme();
  auto LLignesServeur = [](uint16_t APort) {
    return std::vector<std::string>{"Demarrage connexion sur 127.0.0.1 (port " + std::to_string(APort) + ")",
                                    "Lancement de la mise à jour."};
  };
  struct TCasService
  {
    TCasMode Mode;
    // What the update service was asked to install.
    std::vector<std::string> Installations;
  };
  std::vector<TCasService> LCas;
  {
    // Both answered, in either order: the better one is asked for, in the form the service knows.
    std::vector<std::string> LLignes = LLignesServeur(L3);
    for (const std::string& L : LLignesServeur(L4))
      LLignes.push_back(L);
    LLignes.insert(LLignes.end(), {"Réception version *", "Réception version *", "Meilleure version 2024.1.4.0"});
    LCas.push_back({{"deux serveurs", {"-maj", "-traces"}, {Serveur("127.0.0.1", L3), Serveur("127.0.0.1", L4)}, LLignes}, {"2024.1.4.7"}});
  }
  {
    // Another version of the product counts as no answer; the server that cannot be reached is dropped.
    std::vector<std::string> LLignes = LLignesServeur(LAutre);
    for (uint16_t P : {LFerme, L3})
      for (const std::string& L : LLignesServeur(P))
        LLignes.push_back(L);
    LLignes.insert(LLignes.end(), {"Réception version *", "Réception version *", "Réception version *", "Meilleure version 2024.1.3.0"});
    LCas.push_back({{"incompatible et injoignable",
                     {"-maj", "-traces"},
                     {Serveur("127.0.0.1", LAutre), Serveur("127.0.0.1", LFerme), Serveur("127.0.0.1", L3)},
                     LLignes},
                    // The service is asked for the release (three numbers) that it has not announced.
                    {"2024.1.3"}});
  }
  // Only an incompatible server: nothing to install.
  LCas.push_back({{"rien de mieux", {"-maj"}, {Serveur("127.0.0.1", LAutre)}, std::nullopt}, {}});
  for (const TCasService& C : LCas) {
    SCOPED_TRACE(C.Mode.Cas);
    std::optional<TServiceMiseAJourDemoLance> LService;
    if (!LEnfant)
      LService.emplace(nlohmann::json{
        {"derniereVersion", "2024.1.4.7"}, {"disponibles", {"2024.1.3.0", "2024.1.4.7"}}, {"installations", nlohmann::json::array()}});
    ExecuterDansUnEnfant(C.Mode);
    if (LService) {
      EXPECT_EQ(LService->Etat().value("installations", nlohmann::json::array()), nlohmann::json(C.Installations));
    }
  }
  if (!LEnfant)
    ::unsetenv(CVariablePortsServeurs);
}

}  // namespace
