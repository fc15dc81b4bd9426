#pragma once
// The demonstration server and a family data server of the console connected to it, with a
// window and its "Fichier" menu for the banner, for the banner's end-to-end tests. The server's
// connection is carried by the services loop: run these in a child process.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

// The managed server with the family's put-into-service state, read from its adapters.
class TServeurBandeauDemo : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurBandeauDemo, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  TypeEtatMiseEnService GetEtatMiseEnService() override
  {
    TGestionASFichierBase* LBase = Get_<TGestionASFichierBase>();
    return EtatMiseEnServiceServeurHalvec(*this, LBase && LBase->BaseChargee());
  }
};

class TScenarioBandeauServeurDemo
{
public:
  TScenarioBandeauServeurDemo()
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    TypeVersion LVersion;
    EXPECT_TRUE(VersionServeurDemo(*Demo, LVersion));
    Serveur = Creer<TServeurBandeauDemo>(
      FabriqueVersServeurDemo(*Demo, true), false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(Verrouillage.get())),
      IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(LVersion),
      IPtr<IClientSvcMajSecondaire>(Client.get()), false, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr);
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(0, 0, 800, 600);
    FMenu = Creer<TMainMenu>(FFiche);
    FFichier = Creer<TMenuItem>(FMenu);
    FFichier->SetCaption("Fichier");
    FMenu->Items()->Add(FFichier);
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  ~TScenarioBandeauServeurDemo()
  {
    Application->SetMainForm(nullptr);
    FFiche->Free();
    Application->ProcessMessages();
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  std::string Base(const std::string& ANom) const { return (std::filesystem::path(Demo->Dossier()) / "Bases" / ANom).string(); }
  std::string CopieBaseDemo(const std::string& ANom)
  {
    std::filesystem::copy_file(Base("Demonstration.vnb"), Base(ANom), std::filesystem::copy_options::overwrite_existing);
    return Base(ANom);
  }
  // Waits for the connection (nil and a failure when it does not come), logs in and makes the adapters a family server has (owned by
  // the entity); the database one is returned.
  TGestionASFichierBase* ConnecterEtCreerAdaptateurs()
  {
    if (!PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) {
      ADD_FAILURE() << Serveur->GetDerniereErreur();
      return nullptr;
    }
    (void)SeLoguerSansCompte(*Serveur);
    auto* LFichiers =
      Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
    auto* LConf = Creer<TGestionASConfCommunication>(Serveur.get(), "Changement de port");
    auto* LPublication = Creer<TGestionASPublicationData>(Serveur.get());
    LFichiers->Actualiser();
    LConf->Actualiser();
    LPublication->Actualiser();
    return LFichiers;
  }

  THorlogeEssai Horloge;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurBandeauDemo> Serveur;
  TForm* FFiche = nullptr;
  TMainMenu* FMenu = nullptr;
  TMenuItem* FFichier = nullptr;
};
