// The demonstration data server: a peer of the console for the demonstration and the tests.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

#include "AdminServeur/ModulesAdminServeur.h"
#include "Simulateurs/ServeurDemo/OptionsServeurDemo.h"
#include "Simulateurs/ServeurDemo/RepondeurDecouverteUdp.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{
volatile std::sig_atomic_t GArret = 0;
void SurSignal(int) { GArret = 1; }
}  // namespace

int main(int argc, char** argv)
{
  TOptionsServeurDemo LOptions;
  std::string LErreur;
  if (!LireOptionsServeurDemo(argc, argv, LOptions, LErreur)) {
    std::cerr << LErreur << "\n" << TexteAideServeurDemo();
    return 2;
  }
  if (LOptions.Aide) {
    std::cout << TexteAideServeurDemo();
    return 0;
  }
  try {
    TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
    TServeurDemo LServeur(LOptions.Dossier);
    AppliquerOptionsServeurDemo(LOptions, LServeur);
    std::unique_ptr<TRepondeurDecouverteUdp> LRepondeur;
    if (LServeur.Etat().Communication.ActiverUDP)
      LRepondeur = std::make_unique<TRepondeurDecouverteUdp>(LServeur.Etat());
    std::signal(SIGINT, SurSignal);
    std::signal(SIGTERM, SurSignal);
    std::cout << "Serveur de démonstration « " << LServeur.Etat().NomServeur << " » (" << LServeur.Dossier() << ")";
    if (LRepondeur)
      std::cout << ", découverte UDP sur le port " << LRepondeur->Port();
    std::cout << std::endl;
    while (!GArret)
      pause();
  } catch (const std::exception& E) {
    std::cerr << "ServeurDemo : " << E.what() << std::endl;
    return 1;
  }
  return 0;
}
