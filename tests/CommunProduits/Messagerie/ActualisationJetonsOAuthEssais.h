#pragma once
// What the refresh of the OAuth tokens and the mail settings store are tested over: a test clock,
// settings kept in memory, a wait that runs the idle services, the HTTP sessions of a temporary
// folder and a token end point on the loopback.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "CommunProduits/Messagerie/StockageParametresInternet.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

namespace essais_jetons
{
struct THorlogeEssai
{
  std::atomic<int64_t> Maintenant{1000000000};
  THorlogeJetonsOAuth Fonction()
  {
    return [this] { return Maintenant.load(); };
  }
};

// The settings of a store, kept in memory and shared by its two strategies.
struct TReglagesMemoire
{
  TypeConfigSmtp Config = ConfigSmtpParDefaut;
  TypeComptesExpediteur Comptes = ComptesExpediteurParDefaut;
  int EcrituresConfig = 0;
};

class TStrategieConfigMemoire : public TObjetInterfacable, public IStrategieConfigSmtp
{
  VN_CLASSE(TStrategieConfigMemoire, TObjetInterfacable, IStrategieConfigSmtp)
public:
  explicit TStrategieConfigMemoire(TReglagesMemoire& AReglages) : FReglages(AReglages) {}
  TypeConfigSmtp Lire() override { return FReglages.Config; }
  void Ecrire(const TypeConfigSmtp& AConfig) override
  {
    FReglages.Config = AConfig;
    ++FReglages.EcrituresConfig;
  }

private:
  TReglagesMemoire& FReglages;
};

class TStrategieComptesMemoire : public TObjetInterfacable, public IStrategieComptesExpediteur
{
  VN_CLASSE(TStrategieComptesMemoire, TObjetInterfacable, IStrategieComptesExpediteur)
public:
  explicit TStrategieComptesMemoire(TReglagesMemoire& AReglages) : FReglages(AReglages) {}
  TypeComptesExpediteur Lire() override { return FReglages.Comptes; }
  void Ecrire(const TypeComptesExpediteur& AComptes) override { FReglages.Comptes = AComptes; }

private:
  TReglagesMemoire& FReglages;
};

// Runs the idle services until the condition is over, as the console's wait does.
class TAttenteEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAttente, IReveilThread)
public:
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    ++Attentes;
    ++FEnCours;
    while (!ACondition->EstFinie(false, true)) {
      TServicesApplication::Invoquer(dsiIdle);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    --FEnCours;
  }
  bool AttenteEnCours() override { return FEnCours > 0; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  int Attentes = 0;

private:
  int FEnCours = 0;
};

// An end point whose answers the test gives, and that can hold a request until released.
class TPointTermJeton
{
public:
  TPointTermJeton()
      : FServeur([this](const httptest::TRequeteRecue& ARequete) {
          std::unique_lock LVerrou(FVerrou);
          Requetes.push_back(ARequete);
          FReveil.wait(LVerrou, [this] { return !FRetenir; });
          return FReponse;
        })
  {}
  ~TPointTermJeton() { Relacher(); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(FServeur.Port()) + "/oauth2/token?tenant=ecole"; }
  void Repondre(httptest::TReponse AReponse)
  {
    std::lock_guard LVerrou(FVerrou);
    FReponse = std::move(AReponse);
  }
  void RepondreJetons(const std::string& AJson)
  {
    Repondre(httptest::Reponse(200, AJson, "Content-Type: application/json; charset=utf-8\r\n"));
  }
  void Retenir()
  {
    std::lock_guard LVerrou(FVerrou);
    FRetenir = true;
  }
  void Relacher()
  {
    {
      std::lock_guard LVerrou(FVerrou);
      FRetenir = false;
    }
    FReveil.notify_all();
  }
  size_t NombreRequetes()
  {
    std::lock_guard LVerrou(FVerrou);
    return Requetes.size();
  }
  httptest::TRequeteRecue Derniere()
  {
    std::lock_guard LVerrou(FVerrou);
    return Requetes.back();
  }

  std::vector<httptest::TRequeteRecue> Requetes;

private:
  std::mutex FVerrou;
  std::condition_variable FReveil;
  bool FRetenir = false;
  httptest::TReponse FReponse =
    httptest::Reponse(400, "{\"error\":\"invalid_grant\"}", "Content-Type: application/json\r\n", "Bad Request");
  httptest::TServeurHttp FServeur;
};

inline IPtr<ISessionsClientsHttp> SessionsEssai(const std::string& ADossier)
{
  std::filesystem::create_directories(ADossier);
  return IPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttp>(ADossier, "Test/1.0", nullptr, ADossier + "ia.bin", ADossier + "cle.bin"));
}
}  // namespace essais_jetons
