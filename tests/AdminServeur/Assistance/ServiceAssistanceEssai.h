#pragma once
// The support request tests that send: real HTTP sessions and a blocking wait, the stand-in
// assistance service trusted, its key given to the machine, and the connection check of the
// wizard pointed at it.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "CommunProduits/Securite/ConfigClientsHttpEssais.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/LancementServiceAssistanceDemo.h"

namespace courrier_essai
{
class CourrierAssistanceServiEssai : public CourrierAssistanceEssai
{
protected:
  void SetUp() override
  {
    CourrierAssistanceEssai::SetUp();
    FMagasins = std::make_unique<pki::TDossiersMagasins>();
    std::filesystem::create_directories(FDossier + "/http/");
    FSessions = IPtr<ISessionsClientsHttp>(
      Creer<TSessionsClientsHttp>(FDossier + "/http/", "Test/1.0", nullptr, FDossier + "/http/ia.bin", FDossier + "/http/cle.bin"));
    FAttente = IPtr<IAttente>(Creer<TAttenteBloquante>());
    FUrlIntegree = UrlTestIntegree();
    FUrlsParDefaut = UrlsTestParDefaut();
  }
  void TearDown() override
  {
    DefinirUrlTestIntegree(FUrlIntegree);
    DefinirUrlsTestParDefaut(FUrlsParDefaut);
    ::unsetenv(VariableUrlAssistance);
    FSessions = nullptr;
    FAttente = nullptr;
    FMagasins.reset();
    CourrierAssistanceEssai::TearDown();
  }
  // The stand-in service, its certificate trusted, its key given to the machine; the access
  // check reaches it alone.
  void Servir(TServiceAssistanceDemoLance& AService)
  {
    const std::string LPem = TServiceAssistanceDemoLance::Lire(AService.CheminCertificat());
    OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(NomCleApiServiceAssistance, AService.Cle()), ERROR_SUCCESS);
    ::setenv(VariableUrlAssistance, AService.Url().c_str(), 1);
    DefinirUrlTestIntegree(AService.Url());
    DefinirUrlsTestParDefaut({});
  }
  // The names of the attachments a request carried, in order.
  static std::vector<std::string> NomsRecus(const nlohmann::ordered_json& ACourrier)
  {
    std::vector<std::string> LNoms;
    if (ACourrier.contains("PiecesJointes"))
      for (const auto& P : ACourrier["PiecesJointes"])
        LNoms.push_back(P["Nom"]);
    return LNoms;
  }

  std::unique_ptr<pki::TDossiersMagasins> FMagasins;
  std::string FUrlIntegree;
  std::vector<std::string> FUrlsParDefaut;
};
}  // namespace courrier_essai
