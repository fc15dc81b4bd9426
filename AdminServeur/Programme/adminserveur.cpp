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

int main(int argc, char** argv)
{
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
