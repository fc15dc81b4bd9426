// The console's program: starts the modules, lets the chooser pick the mode of the command line,
// runs it and ends with its exit code (README.md lists them).
#include <string>
#include <vector>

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
  // The windows on the display (headless when none can be opened).
  (void)InitialiserFenetres(bfSDL);
  {
    TObjetPossede<TApplicationVarne> LApplication(ChoisirApplication());
    if (LApplication)
      LApplication->Execute();
  }
  return CodeSortieApplication();
}
