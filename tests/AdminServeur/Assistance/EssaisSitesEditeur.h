#pragma once
// The machine of the tests of the maker's sites: its own folders, the machine settings of the
// support subsystem written by the test, the development options put back after each test, and
// the HTTP sessions of a console (lazily: most cases post nothing).
//
// TMachineAvecServiceAssistance adds the stand-in service, trusted, its secret inscribed and its
// address in VN_URL_ASSISTANCE, so that every site's address reaches it. The fixtures below hold
// one; a test of windows holds one beside its form.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "AdminServeur/Assistance/SitesEditeur.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/LancementServiceAssistanceDemo.h"

class TMachineSitesEditeur
{
public:
  TMachineSitesEditeur()
  {
    char LModele[] = "/tmp/vn_sites_editeur_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (FDossier + "/donnees").c_str(), 1);
    ::unsetenv(VariableUrlAssistance);
    FOptions = GOptionsCommunProduits;
  }
  virtual ~TMachineSitesEditeur()
  {
    GOptionsCommunProduits = FOptions;
    ::unsetenv(VariableUrlAssistance);
    FSessions = nullptr;
    std::filesystem::remove_all(FDossier);
  }
  TMachineSitesEditeur(const TMachineSitesEditeur&) = delete;
  TMachineSitesEditeur& operator=(const TMachineSitesEditeur&) = delete;

  static void EcrireMachine(const std::string& ANom, const std::string& AValeur)
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ANom, AValeur), ERROR_SUCCESS);
  }
  IPtr<ISessionsClientsHttp> Sessions()
  {
    if (!FSessions) {
      std::filesystem::create_directories(FDossier + "/http/");
      FSessions = IPtr<ISessionsClientsHttp>(
        Creer<TSessionsClientsHttp>(FDossier + "/http/", "Test/1.0", nullptr, FDossier + "/http/ia.bin", FDossier + "/http/cle.bin"));
    }
    return FSessions;
  }
  // Runs the idle steps until the service has handled its thread's end.
  static bool AttendreFin(IServiceVarne& AService)
  {
    return AttendreQue([&] { return !AService.GetActif(); }, 20000, [] { (void)TServicesApplication::Invoquer(dsiIdle); });
  }
  const std::string& Dossier() const { return FDossier; }

private:
  std::string FDossier;
  TypeOptionsCommunProduits FOptions;
  IPtr<ISessionsClientsHttp> FSessions;
};

class TMachineAvecServiceAssistance : public TMachineSitesEditeur
{
public:
  TMachineAvecServiceAssistance()
  {
    const std::string LPem = TServiceAssistanceDemoLance::Lire(FService.CheminCertificat());
    OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
    EcrireMachine(NomSecretJetonSiteClient, FService.Secret());
    ::setenv(VariableUrlAssistance, FService.Url().c_str(), 1);
  }
  // The service's origin, "https://127.0.0.1:PORT".
  std::string Origine() const { return "https://127.0.0.1:" + std::to_string(FService.Port()); }

  TServiceAssistanceDemoLance FService;

private:
  pki::TDossiersMagasins FMagasins;
};

template <class M>
class SitesEditeurEssaiDe : public testing::Test
{
protected:
  static void EcrireMachine(const std::string& ANom, const std::string& AValeur) { M::EcrireMachine(ANom, AValeur); }
  IPtr<ISessionsClientsHttp> Sessions() { return FMachine->Sessions(); }
  static bool AttendreFin(IServiceVarne& AService) { return M::AttendreFin(AService); }
  // The boxes are the main thread's: the window back end says which one it is.
  void SetUp() override { InitialiserFenetres(bfHeadless); }
  void TearDown() override
  {
    FMachine.reset();
    FinaliserFenetres();
  }

  std::unique_ptr<M> FMachine = std::make_unique<M>();
};
using SitesEditeurEssai = SitesEditeurEssaiDe<TMachineSitesEditeur>;
using SitesEditeurServiceEssai = SitesEditeurEssaiDe<TMachineAvecServiceAssistance>;
