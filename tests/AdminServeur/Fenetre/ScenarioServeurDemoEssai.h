#pragma once
// The main window over the demonstration server started by the test, with the doubles of the
// console around it (deferred jobs, lock, set of managed servers, update client): the managed
// server, of the test's class S, is the real connection toward it. APreparer runs once the server
// exists and before the window is made (the console's state at start, a server's own fields).
// Run it in a child process: the services loop that carries the connection is stopped for the rest
// of a process by the application-loop tests.

#include <functional>
#include <memory>

#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

template <class S>
class TScenarioServeurDemoEssai
{
public:
  explicit TScenarioServeurDemoEssai(const std::function<void(TScenarioServeurDemoEssai&)>& APreparer = {})
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    TypeVersion LVersion;
    EXPECT_TRUE(VersionServeurDemo(*Demo, LVersion));
    IPtr<IVerrouillageAdministrationAuthentification> LVerrou(static_cast<IVerrouillageAdministrationAuthentification*>(Verrou.get()));
    Serveur = Creer<S>(FabriqueVersServeurDemo(*Demo, true), false, "", LVerrou, IPtr<IGestionTraitementDiffere>(Traitements.get()),
                       ApplicationAdministrationEssai(LVersion), IPtr<IClientSvcMajSecondaire>(Client.get()), false, "Icone", "Icone64",
                       GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
    Serveur->SetNom("Démonstration");
    Serveur->SetIdentifiantUnique("demo");
    Serveurs->FServeurs.push_back(Serveur.get());
    if (APreparer)
      APreparer(*this);
    Fenetre = Creer<TFormePrincipaleAdminServeur>(Application);
    Fenetre->InitialiserServices(nullptr, nullptr, IPtr<IGestionTraitementDiffere>(Traitements.get()), nullptr, LVerrou,
                                 IPtr<IGestionServeursAdministres>(Serveurs.get()), nullptr, ApplicationAdministrationEssai(LVersion),
                                 nullptr);
    TypePersonnalisationAffichage LPersonnalisation;
    LPersonnalisation.Init();
    Fenetre->InitialiserPersonnalisation(false, LPersonnalisation, nullptr, nullptr);
    Application->SetMainForm(Fenetre);
    Fenetre->Show();
  }
  ~TScenarioServeurDemoEssai()
  {
    Application->SetMainForm(nullptr);
    Fenetre->Free();
    Application->ProcessMessages();
    Traitements->Vider();
    Serveurs->FServeurs.clear();
    Serveur = nullptr;
    Demo.reset();
  }
  // The main loop's part of the console: the queues of the deferred jobs, and the server's state
  // read as the ten-second refresh reads it.
  bool PomperJusquaCe(const std::function<bool()>& ACondition, int ADelaiMs)
  {
    return PomperJusqua(
      [&] {
        (void)Serveur->GetEtat();
        Traitements->TraiterIdle();
        Traitements->Traiter();
        Application->ProcessMessages();
        return ACondition();
      },
      ADelaiMs);
  }

  THorlogeEssai Horloge;
  IPtr<TTraitementsFenetreEssai> Traitements{Creer<TTraitementsFenetreEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrou{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  IPtr<TServeursEssai> Serveurs{Creer<TServeursEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<S> Serveur;
  TFormePrincipaleAdminServeur* Fenetre = nullptr;
};
