// The console's program: starts the modules, lets the chooser pick the mode of the command line,
// runs it and ends with its exit code (README.md lists them).
#include <cstdio>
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
  // The modules stop after the application object is freed, in reverse order.
  TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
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
