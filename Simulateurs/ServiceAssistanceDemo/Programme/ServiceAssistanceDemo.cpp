// The stand-in of the maker's assistance web service, on the loopback, for the tests and the
// demonstration (Simulateurs/ServiceAssistanceDemo/ServiceAssistanceDemo.h).
//
//   ServiceAssistanceDemo --dossier DOSSIER [--port PORT] [--reponse normal|refus|erreur500|proxy|silence]
//                         [--inscrire-machine]
//
// It says it is ready in one line once it listens, and stops on SIGTERM or SIGINT. --reponse
// writes how the posted requests are answered into the folder's state, which the tests and the
// user may change at any time. --inscrire-machine gives the consoles of the machine folder
// (VN_DOSSIER_MACHINE) its key and trusts its certificate there (scripts/demarrer-demo.sh).
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "AdminServeur/ModulesAdminServeur.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Simulateurs/ServiceAssistanceDemo/ServiceAssistanceDemo.h"

namespace
{
std::atomic<bool> GArret{false};
void SurSignal(int) { GArret = true; }

const char* const CAide = "ServiceAssistanceDemo --dossier DOSSIER [--port PORT] [--reponse normal|refus|erreur500|proxy|silence]\n"
                          "                      [--inscrire-machine]\n";
const char* const CAideDetaillee = "\n"
                                   "Service d'assistance de démonstration : reçoit en HTTPS, sur la boucle locale, les demandes\n"
                                   "d'assistance de la console et les range dans le dossier donné (courriers/, televersements/).\n"
                                   "\n"
                                   "  --dossier DOSSIER     dossier de l'état du service (obligatoire)\n"
                                   "  --port PORT           port d'écoute (par défaut : un port libre, annoncé au démarrage)\n"
                                   "  --reponse MODE        réponse faite aux demandes : normal, refus, erreur500, proxy ou silence\n"
                                   "  --inscrire-machine    donne sa clé et son certificat aux consoles du dossier machine\n"
                                   "                        (VN_DOSSIER_MACHINE)\n"
                                   "  -h, --help, --aide    affiche cette aide\n"
                                   "\n"
                                   "Le service s'arrête sur SIGTERM ou SIGINT.\n";
}  // namespace

int main(int argc, char** argv)
{
  std::string LDossier, LReponse;
  long LPort = 0;
  bool LInscrire = false;
  for (int i = 1; i < argc; ++i) {
    const std::string LOption = argv[i];
    if (LOption == "-h" || LOption == "--help" || LOption == "--aide") {
      std::cout << "Utilisation : " << CAide << CAideDetaillee;
      return 0;
    }
    if (LOption == "--inscrire-machine")
      LInscrire = true;
    else if ((LOption == "--dossier" || LOption == "--port" || LOption == "--reponse") && i + 1 < argc) {
      const std::string LValeur = argv[++i];
      if (LOption == "--dossier")
        LDossier = LValeur;
      else if (LOption == "--reponse")
        LReponse = LValeur;
      else {
        char* LFin = nullptr;
        LPort = std::strtol(LValeur.c_str(), &LFin, 10);
        if (*LFin || LPort < 0 || LPort > 65535) {
          std::cerr << "ServiceAssistanceDemo : port invalide « " << LValeur << " ».\n" << CAide;
          return 2;
        }
      }
    } else {
      std::cerr << "ServiceAssistanceDemo : option inconnue ou incomplète « " << LOption << " ».\n" << CAide;
      return 2;
    }
  }
  if (LDossier.empty()) {
    std::cerr << "ServiceAssistanceDemo : --dossier est obligatoire.\n" << CAide;
    return 2;
  }
  try {
    TServiceAssistanceDemo LService(LDossier);
    if (!LReponse.empty()) {
      std::ifstream LLu(LDossier + "/Etat.json");
      std::stringstream LTexte;
      LTexte << LLu.rdbuf();
      nlohmann::json LEtat = nlohmann::json::parse(LTexte.str(), nullptr, false);
      if (!LEtat.is_object())
        LEtat = nlohmann::json::object();
      LEtat["courrier"] = LReponse;
      EcrireFichierAtomique(LDossier + "/Etat.json", LEtat.dump(2), 0600);
    }
    if (LInscrire) {
      TModulesDemarres LModules(ModulesCommunProduitsEtAdminServeurSansFenetres());
      InscrireServiceAssistanceDemoSurMachine(LDossier);
    }
    TEcouteServiceAssistanceDemo LEcoute(LService, static_cast<uint16_t>(LPort));
    std::signal(SIGINT, SurSignal);
    std::signal(SIGTERM, SurSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::cout << "Service d'assistance de démonstration (" << LDossier << "), HTTPS sur le port " << LEcoute.Port() << std::endl;
    LEcoute.Servir(GArret);
  } catch (const std::exception& E) {
    std::cerr << "ServiceAssistanceDemo : " << E.what() << std::endl;
    return 1;
  }
  return 0;
}
