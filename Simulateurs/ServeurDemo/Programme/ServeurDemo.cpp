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
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "Simulateurs/ServeurDemo/OptionsServeurDemo.h"
#include "Simulateurs/ServeurDemo/PlanificationServeurDemo.h"
#include "Simulateurs/ServeurDemo/RepondeurDecouverteUdp.h"
#include "Simulateurs/ServeurDemo/SauvegardesServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"
#include "Plateforme/Systeme/TraceDemarrage.h"

namespace
{
volatile std::sig_atomic_t GArret = 0;
void SurSignal(int) { GArret = 1; }

// The two keys the server shares with the consoles, the channels' shared cipher's and the
// automatic exchange's: the machine's (their key files, as the console reads them) unless the
// environment gives one in hexadecimal, as the tests do so that no key file is written. Never
// on the command line, which every user of the machine can read.
void DefinirCle(const char* AVariable, void (*ADefinir)(const TBytes&))
{
  const char* LHexa = std::getenv(AVariable);
  if (!LHexa || !*LHexa)
    return;
  std::vector<uint8_t> LCle;
  if (!TryHexaEnTableauOctets(LHexa, LCle) || LCle.size() != 32)
    throw Exception(std::string("La clé donnée par ") + AVariable + " doit compter 32 octets.");
  ADefinir(LCle);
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
    // The command line's settings go into the state before its first writing, which waits until
    // the sockets listen: a connection is taken while the disk syncs. A call that changes the
    // state before then writes the whole document itself.
    TServeurDemo LServeur(
      LOptions.Dossier, [&](TEtatServeurDemo& AEtat) { return AppliquerOptionsServeurDemo(LOptions, AEtat); }, true);
    AppliquerOptionsExecutionServeurDemo(LOptions, LServeur);
    TracerDemarrage("état du serveur lu");
    // Before the first channel: the login calls come under the shared cipher.
    DefinirCle("SERVEURDEMO_CLE_COMMUNICATION", DefinirClePartageeCommunication);
    DefinirCle("SERVEURDEMO_CLE_ECHANGE_AUTOMATIQUE", DefinirCleEchangeAutomatique);
    // Reachable until exit: destroying the console wait stops the idle trigger.
    IPtr<IAttente> LAttente(Creer<TAttenteApplicationConsole>());
    // The sockets listen first; the calls that come before the services are registered wait.
    TEcouteServeurDemo LEcoute(LServeur, LAttente);
    LEcoute.Demarrer();
    std::unique_ptr<TRepondeurDecouverteUdp> LRepondeur;
    // A discovery port that another program holds leaves the server serving, without discovery.
    auto OuvrirUdp = [&] {
      LRepondeur.reset();
      LServeur.ErreurEcouteUDP.clear();
      if (!LServeur.Etat().Communication.ActiverUDP)
        return;
      try {
        LRepondeur = std::make_unique<TRepondeurDecouverteUdp>(LServeur.Etat());
      } catch (const Exception& E) {
        LServeur.ErreurEcouteUDP = Format(EcouteServeurDemo_RS_DecouverteImpossible_DS, {LServeur.Etat().Communication.PortUDP, E.Message});
      }
    };
    OuvrirUdp();
    const std::string LErreurUdp = LServeur.ErreurEcouteUDP;
    std::signal(SIGINT, SurSignal);
    std::signal(SIGTERM, SurSignal);
    // The state document, the start's line of the journal and the folders without the leftovers
    // of a crash are on disk once the program says it is ready, as a reader of the folder expects.
    LServeur.FinirEcrituresDemarrage();
    LServeur.NoterDemarrage();
    TPlanificationServeurDemo LPlanification(LServeur, LOptions.PeriodePlanificationMs);
    // Ready once it listens: the calls are answered in their order once the services are
    // registered, which comes next, before the loop turns.
    std::cout << "Serveur de démonstration « " << LServeur.Etat().NomServeur << " » (" << LServeur.Dossier() << ")";
    if (LRepondeur)
      std::cout << ", découverte UDP sur le port " << LRepondeur->Port();
    else if (!LErreurUdp.empty())
      std::cout << ", découverte UDP inactive (" << LErreurUdp << ")";
    if (LEcoute.TcpActif())
      std::cout << ", TCP sur le port " << LEcoute.PortTCP();
    else
      std::cout << ", TCP inactif (" << LServeur.ErreurEcouteTCP << ")";
    std::cout << ", tube " << NomTubeServeurDemo(LServeur.Etat().TubeLocal) << std::endl;
    TracerDemarrage("serveur prêt");
    LEcoute.ServirServices();
    TracerDemarrage("services enregistrés");
    SignalerDemarrageServeurDemo(
      LOptions.Signalement.empty() ? TubeDeclarationConsoleParDefaut(VersionExecutableCourant()) : LOptions.Signalement, LAttente, 2000);
    // A change of the listening or discovery settings moves them, then the loop goes on.
    for (;;) {
      PomperServeurDemo(
        [&] {
          return GArret != 0 || LServeur.ArretDemande || LServeur.DeplacementEcouteDemande || LServeur.DeplacementUdpDemande ||
            LServeur.RedemarrageDemande || LServeur.DeplacementAdministrationDemande;
        },
        INT32_MAX);
      if (GArret != 0 || LServeur.ArretDemande)
        break;
      // Another base in service: every connection closes, as at a restart; the TCP end point
      // listens again at once, the local socket stays open.
      if (LServeur.RedemarrageDemande) {
        LServeur.RedemarrageDemande = false;
        LEcoute.DeplacerTcp();
        FermerCanauxSessions(LServeur, LEcoute.InterlocuteurTube());
      }
      if (LServeur.DeplacementUdpDemande) {
        LServeur.DeplacementUdpDemande = false;
        OuvrirUdp();
      }
      if (LServeur.DeplacementAdministrationDemande) {
        LServeur.DeplacementAdministrationDemande = false;
        LEcoute.DeplacerAdministration();
      }
      if (LServeur.DeplacementEcouteDemande) {
        LServeur.DeplacementEcouteDemande = false;
        LEcoute.DeplacerTcp();
        // The discovery answer tells the TCP port.
        OuvrirUdp();
      }
    }
    LEcoute.Arreter();
    LServeur.NoterArret();
  } catch (const std::exception& E) {
    std::cerr << "ServeurDemo : " << E.what() << std::endl;
    return 1;
  }
  return 0;
}
