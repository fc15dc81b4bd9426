// The demonstration data server: a peer of the console for the demonstration and the tests.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "Simulateurs/ServeurDemo/OptionsServeurDemo.h"
#include "Simulateurs/ServeurDemo/RepondeurDecouverteUdp.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{
volatile std::sig_atomic_t GArret = 0;
void SurSignal(int) { GArret = 1; }

// The key of the channels' shared cipher: the console's (its key file) unless the environment
// gives one in hexadecimal, as the tests do so that no key file is written. Never on the
// command line, which every user of the machine can read.
void DefinirClePartagee()
{
  const char* LHexa = std::getenv("SERVEURDEMO_CLE_COMMUNICATION");
  if (!LHexa || !*LHexa)
    return;
  std::vector<uint8_t> LCle;
  if (!TryHexaEnTableauOctets(LHexa, LCle) || LCle.size() != 32)
    throw Exception("La clé de communication donnée par SERVEURDEMO_CLE_COMMUNICATION doit compter 32 octets.");
  DefinirClePartageeCommunication(LCle);
}
}  // namespace

int main(int argc, char** argv)
{
  TResultatLecture<TOptionsServeurDemo> LLues = LireOptionsServeurDemo(argc, argv);
  if (!LLues) {
    std::cerr << LLues.Message() << "\n" << TexteAideServeurDemo();
    return 2;
  }
  const TOptionsServeurDemo& LOptions = LLues.Valeur();
  if (LOptions.Aide) {
    std::cout << TexteAideServeurDemo();
    return 0;
  }
  try {
    TModulesDemarres LModules(ModulesCommunProduitsEtAdminServeurSansFenetres());
    // The command line's settings go into the state before its first writing.
    TServeurDemo LServeur(LOptions.Dossier, [&](TEtatServeurDemo& AEtat) { return AppliquerOptionsServeurDemo(LOptions, AEtat); });
    std::unique_ptr<TRepondeurDecouverteUdp> LRepondeur;
    if (LServeur.Etat().Communication.ActiverUDP)
      LRepondeur = std::make_unique<TRepondeurDecouverteUdp>(LServeur.Etat());
    DefinirClePartagee();
    // Reachable until exit: destroying the console wait stops the idle trigger.
    IPtr<IAttente> LAttente(Creer<TAttenteApplicationConsole>());
    TEcouteServeurDemo LEcoute(LServeur, LAttente);
    LEcoute.Demarrer();
    std::signal(SIGINT, SurSignal);
    std::signal(SIGTERM, SurSignal);
    std::cout << "Serveur de démonstration « " << LServeur.Etat().NomServeur << " » (" << LServeur.Dossier() << ")";
    if (LRepondeur)
      std::cout << ", découverte UDP sur le port " << LRepondeur->Port();
    if (LEcoute.TcpActif())
      std::cout << ", TCP sur le port " << LEcoute.PortTCP();
    else
      std::cout << ", TCP inactif (" << LServeur.ErreurEcouteTCP << ")";
    std::cout << ", tube " << NomTubeServeurDemo(LServeur.Etat().TubeLocal) << std::endl;
    SignalerDemarrageServeurDemo(
      LOptions.Signalement.empty() ? TubeDeclarationConsoleParDefaut(LServeur.Etat().Version) : LOptions.Signalement, LAttente, 2000);
    PomperServeurDemo([] { return GArret != 0; }, INT32_MAX);
    LEcoute.Arreter();
  } catch (const std::exception& E) {
    std::cerr << "ServeurDemo : " << E.what() << std::endl;
    return 1;
  }
  return 0;
}
