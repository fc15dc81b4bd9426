// The console's program: starts the modules, lets the chooser pick the mode of the command line,
// runs it and ends with its exit code (README.md lists them).
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "AdminServeur/ApplicationAdminServeurBrevane.h"
#include "AdminServeur/ChoixApplication.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
const char* const CAide = "Utilisation : adminserveur [options]\n"
                          "              adminserveur install|uninstall [--serveur | --admin] [--lang N] [--service]\n"
                          "              adminserveur -maj [-traces]\n"
                          "              adminserveur FERMETUREAPPSOEURS [-RechercherUniquement]\n"
                          "\n"
                          "Console d'administration des serveurs BREVANE. Sans premier paramètre de mode, la console\n"
                          "s'ouvre (il lui faut une session graphique : DISPLAY ou WAYLAND_DISPLAY).\n"
                          "\n"
                          "Options de la console :\n"
                          "  -AdminDistance            administre les serveurs distants\n"
                          "  -AdresseServeur ADRESSE   adresse du serveur distant à administrer\n"
                          "  -PortServeur PORT         port TCP de ce serveur (1 à 65535)\n"
                          "  -h, --help, --aide        affiche cette aide\n"
                          "\n"
                          "Modes sans fenêtre :\n"
                          "  install, uninstall        prépare ou nettoie la machine (dossier commun, entrée de bureau,\n"
                          "                            action polkit) ; code 64 si la ligne de commande n'est pas comprise,\n"
                          "                            70 si le dossier commun n'a pas pu être préparé\n"
                          "  -maj                      recherche et demande l'installation d'une mise à jour\n"
                          "  FERMETUREAPPSOEURS        ferme les autres exemplaires de la console en cours\n"
                          "\n"
                          "Codes de sortie de la console : 0 fin normale, 1 échec au démarrage, 2 échec en cours\n"
                          "d'exécution.\n";

// The help is asked by one of its switches before "--"; it needs no module and no display.
bool AideDemandee(int argc, char** argv)
{
  for (int i = 1; i < argc; ++i) {
    const std::string LArgument = argv[i];
    if (LArgument == "--")
      return false;
    if (LArgument == "-h" || LArgument == "--help" || LArgument == "--aide")
      return true;
  }
  return false;
}
}  // namespace

int main(int argc, char** argv)
{
  if (AideDemandee(argc, argv)) {
    std::fputs(CAide, stdout);
    return 0;
  }
  TLigneDeCommande::DefinirParametres(std::vector<std::string>(argv, argv + argc));
  // The modules stop after the application object is freed, in reverse order. A module that
  // cannot start (its resources missing beside the program, say) ends the start with its reason.
  std::optional<TModulesDemarres> LModules;
  try {
    LModules.emplace(ModulesPlateformeCommunProduitsEtAdminServeur());
  } catch (const std::exception& E) {
    std::fputs(("La console n'a pas pu démarrer : " + std::string(E.what()) + "\n").c_str(), stderr);
    return cCodeSortieEchecDemarrageConsole;
  }
  // The windows on the display; the modes without windows run headless when none can be opened.
  const TypeBackendFenetres LFenetres = InitialiserFenetres(bfSDL);
  {
    TObjetPossede<TApplicationVarne> LApplication(ChoisirApplication());
    if (LApplication && LFenetres != bfSDL && ModeAvecFenetres(LApplication.get())) {
      std::fputs((MessageSansAffichage() + "\n").c_str(), stderr);
      return cCodeSortieEchecDemarrageConsole;
    }
    if (LApplication)
      LApplication->Execute();
  }
  return CodeSortieApplication();
}
