// The stand-in of the machine's update service, for the tests and the demonstration
// (Simulateurs/ServiceMiseAJourDemo/ServiceMiseAJourDemo.h).
//
//   ServiceMiseAJourDemo --dossier DOSSIER [--inscrire-machine]
//
// It serves the update pipe (VN_TUBE_SERVICE_MAJ, else the machine setting), says it is ready in
// one line once it listens, and stops on SIGTERM or SIGINT. The channels' shared key is the
// machine's unless SERVEURDEMO_CLE_COMMUNICATION gives one in hexadecimal, as the tests do.
// --inscrire-machine names its own account as the update service's in the machine settings of
// VN_DOSSIER_MACHINE, so that the consoles of that folder accept it (scripts/demarrer-demo.sh).
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "Simulateurs/ServiceMiseAJourDemo/ServiceMiseAJourDemo.h"

namespace
{
volatile std::sig_atomic_t GArret = 0;
void SurSignal(int) { GArret = 1; }

const char* const CAide = "ServiceMiseAJourDemo --dossier DOSSIER [--inscrire-machine]\n";
const char* const CAideDetaillee = "\n"
                                   "Service de mise à jour de démonstration : sert le tube du service de mise à jour de la machine\n"
                                   "(VN_TUBE_SERVICE_MAJ, sinon celui des paramètres de la machine) et garde son état dans le\n"
                                   "dossier donné.\n"
                                   "\n"
                                   "  --dossier DOSSIER     dossier de l'état du service (obligatoire)\n"
                                   "  --inscrire-machine    inscrit son compte comme celui du service de mise à jour dans les\n"
                                   "                        paramètres de la machine (VN_DOSSIER_MACHINE)\n"
                                   "  -h, --help, --aide    affiche cette aide\n"
                                   "\n"
                                   "Clé des canaux : celle de la machine, sauf si SERVEURDEMO_CLE_COMMUNICATION en donne une\n"
                                   "(64 chiffres hexadécimaux). Le service s'arrête sur SIGTERM ou SIGINT.\n";

void InscrireCompte()
{
  TClefRegistre LClef;
  if (TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, LClef) != ERROR_SUCCESS ||
      LClef.EcrireChaine("Compte", std::to_string(geteuid())) != ERROR_SUCCESS)
    throw Exception("Impossible d'inscrire le compte du service de mise à jour dans les paramètres de la machine.");
}
}  // namespace

int main(int argc, char** argv)
{
  std::string LDossier;
  bool LInscrire = false;
  for (int i = 1; i < argc; ++i) {
    const std::string LOption = argv[i];
    if (LOption == "-h" || LOption == "--help" || LOption == "--aide") {
      std::cout << "Utilisation : " << CAide << CAideDetaillee;
      return 0;
    }
    if (LOption == "--inscrire-machine")
      LInscrire = true;
    else if (LOption == "--dossier" && i + 1 < argc)
      LDossier = argv[++i];
    else {
      std::cerr << "ServiceMiseAJourDemo : option inconnue ou incomplète « " << LOption << " ».\n" << CAide;
      return 2;
    }
  }
  if (LDossier.empty()) {
    std::cerr << "ServiceMiseAJourDemo : --dossier est obligatoire.\n" << CAide;
    return 2;
  }
  try {
    TModulesDemarres LModules(ModulesCommunProduitsEtAdminServeurSansFenetres());
    if (const char* LHexa = std::getenv("SERVEURDEMO_CLE_COMMUNICATION"); LHexa && *LHexa) {
      std::vector<uint8_t> LCle;
      if (!TryHexaEnTableauOctets(LHexa, LCle) || LCle.size() != 32)
        throw Exception("La clé donnée par SERVEURDEMO_CLE_COMMUNICATION doit compter 32 octets.");
      DefinirClePartageeCommunication(LCle);
    }
    if (LInscrire)
      InscrireCompte();
    // Reachable until exit: destroying the console wait stops the idle trigger.
    IPtr<IAttente> LAttente(Creer<TAttenteApplicationConsole>());
    TServiceMiseAJourDemo LService(LDossier, LAttente);
    LService.Demarrer();
    std::signal(SIGINT, SurSignal);
    std::signal(SIGTERM, SurSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::string LChemin;
    (void)CheminTubeNomme(NomTubeServiceMiseAJour, LChemin);
    std::cout << "Service de mise à jour de démonstration (" << LDossier << "), tube " << LChemin << std::endl;
    while (GArret == 0)
      PomperServeurDemo([] { return GArret != 0; }, 1000);
    LService.Arreter();
  } catch (const std::exception& E) {
    std::cerr << "ServiceMiseAJourDemo : " << E.what() << std::endl;
    return 1;
  }
  return 0;
}
