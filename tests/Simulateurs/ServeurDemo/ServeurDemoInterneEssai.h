#pragma once
// The demonstration server's services in the test's process, reached by a console of the tests
// whose caller counts as logged in: the data folder, the server, its interlocutor and the console.
// A test fixture derives from it and calls Demarrer in its SetUp; Arreter then Demarrer is a
// restart on the same folder.

#include <memory>

#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"

class TServeurDemoInterneEssai
{
protected:
  void Demarrer()
  {
    Serveur = std::make_unique<TServeurDemo>(Dossier.Chemin);
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    Serveur->Servir(Interlocuteur.get());
    Console = std::make_unique<TConsoleEssai>(Interlocuteur.get());
    Serveur->NoterConnexion(Console->Interlocuteur->GetIdentifiant(), false);
  }
  void Arreter()
  {
    Console.reset();
    Interlocuteur->Fermer();
    Serveur.reset();
  }
  TDossierEssai Dossier;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TConsoleEssai> Console;
};
