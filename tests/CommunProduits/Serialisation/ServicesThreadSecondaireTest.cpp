#include "CommunProduits/Serialisation/ServicesThreadSecondaire.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// ---- The HTTP client's double ------------------------------------------------------------

struct TEtatHttp
{
  std::string Methode, Chemin, Version, Entetes, Serveur;
  uint16_t Port = 0;
  bool Https = false;
  bool SessionPrivee = false;
  std::vector<int32_t> TimeOuts;
  std::vector<uint8_t> Corps;
  // The answer to give.
  std::string Statut = "200", TexteStatut = "OK";
  bool Bloquer = false;  // waits until cancelled
  std::atomic<bool> EnAttente{false};
  std::atomic<bool> Annulee{false};
};
TEtatHttp* GEtat = nullptr;

class TConditionJamais : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionJamais, TObjetInterfacable, IConditionFinDAttente)
public:
  bool EstFinie(bool AArret, bool) override { return AArret; }
};

class TRequete : public TObjetInterfacable, public IRequeteHttp
{
  VN_CLASSE(TRequete, TObjetInterfacable, IRequeteHttp)
public:
  explicit TRequete(IPtr<IAttente> AAttente) : FAttente(std::move(AAttente)) {}
  void AffecterTimeOuts(int32_t A, int32_t B, int32_t C, int32_t D) override { GEtat->TimeOuts = {A, B, C, D}; }
  void Executer(const std::vector<uint8_t>& ADonnees, const std::string& AEntetes, bool, int32_t) override
  {
    GEtat->Corps = ADonnees;
    GEtat->Entetes = AEntetes;
    if (GEtat->Bloquer) {
      GEtat->EnAttente = true;
      // As the client waits for its callbacks: only a stop ends this.
      FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionJamais>()), 0);
      GEtat->Annulee = true;
      throw CreerExceptionArretApplication();
    }
  }
  std::vector<uint8_t> GetReponse() override { return {'{', '}'}; }
  std::string GetEnteteHttp(uint32_t ANiveau) override
  {
    switch (ANiveau) {
      case WINHTTP_QUERY_STATUS_CODE: return GEtat->Statut;
      case WINHTTP_QUERY_STATUS_TEXT: return GEtat->TexteStatut;
      case WINHTTP_QUERY_CONTENT_TYPE: return "application/json";
      default: return "";
    }
  }
  std::string GetEnteteHttpParNom(const std::string& ANom) override { return ANom == "X-Jeton" ? "abc" : ""; }
  IPtr<IAttente> FAttente;
};

class TClient : public TObjetInterfacable, public IClientHttp
{
  VN_CLASSE(TClient, TObjetInterfacable, IClientHttp)
public:
  IPtr<IRequeteHttp> CreerRequete(const IPtr<IAttente>& AAttente, const std::string& AMethode, const std::string& AChemin, bool AHttps,
                                  bool, const std::string& AVersion) override
  {
    GEtat->Methode = AMethode;
    GEtat->Chemin = AChemin;
    GEtat->Https = AHttps;
    GEtat->Version = AVersion;
    return IPtr<IRequeteHttp>(Creer<TRequete>(AAttente));
  }
};

class TSession : public TObjetInterfacable, public ISessionClientsHttp
{
  VN_CLASSE(TSession, TObjetInterfacable, ISessionClientsHttp)
public:
  IPtr<IClientHttp> CreerClient(const std::string& AServeur, uint16_t APort) override
  {
    GEtat->Serveur = AServeur;
    GEtat->Port = APort;
    return IPtr<IClientHttp>(Creer<TClient>());
  }
};

class TSessions : public TObjetInterfacable, public ISessionsClientsHttp
{
  VN_CLASSE(TSessions, TObjetInterfacable, ISessionsClientsHttp)
public:
  explicit TSessions(bool APrivee = false) : FPrivee(APrivee) {}
  IPtr<ISessionsClientsHttp> CreerSessionsClientsPrivees() override { return IPtr<ISessionsClientsHttp>(Creer<TSessions>(true)); }
  IPtr<ISessionClientsHttp> GetSessionAvecProxy() override
  {
    GEtat->SessionPrivee = FPrivee;
    return IPtr<ISessionClientsHttp>(Creer<TSession>());
  }
  TypeUrlRequeteHttp DecomposerUrl(const std::string& AUrl) override
  {
    if (AUrl == "pas une adresse")
      throw EOSError("Erreur interne (WinHttpCrackUrl, 0x00002EE5) : L'URL n'est pas valide", 12005);
    const bool LAvecUtilisateur = AUrl.find('@') != std::string::npos;
    return {true, "jetons.exemple", 8443, "/oauth/token", "?v=2", LAvecUtilisateur ? "Authorization: Basic bW9pOnNlY3JldA==" : ""};
  }
  bool FPrivee;
};

struct TReponse
{
  bool Recue = false;
  std::vector<uint8_t> Corps;
  std::string TypeMime;
  std::vector<TypeEnteteReponse> Entetes;
  std::string Erreur;  // the exception's message, empty without one
};

class TServiceJeton : public TServiceRequeteHttpThreadSecondaire
{
  VN_CLASSE(TServiceJeton, TServiceRequeteHttpThreadSecondaire)
public:
  TReponse FReponse;

protected:
  void SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime, const std::vector<TypeEnteteReponse>& AEntetes,
                      std::exception_ptr AException) override
  {
    FReponse = {true, AReponse, ATypeMime, AEntetes, ""};
    if (AException) {
      try {
        std::rethrow_exception(AException);
      } catch (const Exception& E) {
        FReponse.Erreur = E.Message;
      }
    }
  }
};

// Runs idle steps until APret or 10 s.
bool Boucler(const std::function<bool()>& APret)
{
  return AttendreQue(APret, 10000, [] { TServicesApplication::Invoquer(dsiIdle); });
}

class RequeteHttpThreadSecondaire : public testing::Test
{
protected:
  void SetUp() override { GEtat = &FEtat; }
  void TearDown() override { GEtat = nullptr; }
  IPtr<TServiceJeton> Lancer(const std::string& AUrl, const std::string& AEntetes = "")
  {
    IPtr<TServiceJeton> LService(Creer<TServiceJeton>());
    LService->Lancer(CreerPossede<TThreadRequeteHttp>(FSessions, AUrl, "POST", AEntetes, std::vector<uint8_t>{'a', '=', '1'},
                                                      std::vector<std::string>{"X-Jeton", "X-Absent"}, 0, 60000, 30000, 30000));
    return LService;
  }
  TEtatHttp FEtat;
  IPtr<ISessionsClientsHttp> FSessions{Creer<TSessions>()};
};
}  // namespace

TEST_F(RequeteHttpThreadSecondaire, LaRequeteEtSaReponseParviennentAuThreadPrincipal)
{
  IPtr<TServiceJeton> LService =
    Lancer("https://moi:secret@jetons.exemple:8443/oauth/token?v=2", "Content-Type: application/x-www-form-urlencoded");
  ASSERT_TRUE(Boucler([&] { return LService->FReponse.Recue; }));
  EXPECT_EQ(FEtat.Methode, "POST");
  EXPECT_EQ(FEtat.Chemin, "/oauth/token?v=2");
  EXPECT_EQ(FEtat.Version, "HTTP/1.1");
  EXPECT_TRUE(FEtat.Https);
  EXPECT_EQ(FEtat.Serveur, "jetons.exemple");
  EXPECT_EQ(FEtat.Port, 8443);
  EXPECT_TRUE(FEtat.SessionPrivee);
  EXPECT_EQ(FEtat.Entetes, "Content-Type: application/x-www-form-urlencoded\r\nAuthorization: Basic bW9pOnNlY3JldA==");
  // An unlimited time-out is bounded.
  EXPECT_EQ(FEtat.TimeOuts, (std::vector<int32_t>{DelaiMaxRequeteHttpMs, 60000, 30000, 30000}));
  EXPECT_EQ(FEtat.Corps, (std::vector<uint8_t>{'a', '=', '1'}));

  EXPECT_EQ(LService->FReponse.Erreur, "");
  EXPECT_EQ(LService->FReponse.Corps, (std::vector<uint8_t>{'{', '}'}));
  EXPECT_EQ(LService->FReponse.TypeMime, "application/json");
  ASSERT_EQ(LService->FReponse.Entetes.size(), 2u);
  EXPECT_EQ(LService->FReponse.Entetes[0].Valeur, "abc");
  EXPECT_EQ(LService->FReponse.Entetes[1].Valeur, "");
  // Handled: the service left the idle steps and holds no thread.
  EXPECT_FALSE(LService->GetActif());
  EXPECT_FALSE(TServicesApplication::Enlever(IPtr<IServiceVarne>(LService.get())));
}

TEST_F(RequeteHttpThreadSecondaire, UnStatutQuiNEstPasUnSuccesDevientUneErreur)
{
  const struct
  {
    const char* Statut;
    bool Succes;
  } LCas[] = {{"200", true}, {"204", true}, {"404", false}, {"2", false}, {"2000", false}, {"500", false}, {"", false}};
  for (const auto& LUnCas : LCas) {
    FEtat.Statut = LUnCas.Statut;
    FEtat.TexteStatut = std::string("texte ") + LUnCas.Statut;
    IPtr<TServiceJeton> LService = Lancer("https://jetons.exemple/");
    ASSERT_TRUE(Boucler([&] { return LService->FReponse.Recue; }));
    EXPECT_EQ(FEtat.Entetes, "");
    EXPECT_EQ(LService->FReponse.Erreur, LUnCas.Succes ? "" : FEtat.TexteStatut) << LUnCas.Statut;
    // The body is given in both cases.
    EXPECT_EQ(LService->FReponse.Corps.size(), 2u);
  }
}

TEST_F(RequeteHttpThreadSecondaire, UneErreurDuThreadParvientAvecLaReponse)
{
  IPtr<TServiceJeton> LService = Lancer("pas une adresse");
  ASSERT_TRUE(Boucler([&] { return LService->FReponse.Recue; }));
  EXPECT_EQ(LService->FReponse.Erreur, "Erreur interne (WinHttpCrackUrl, 0x00002EE5) : L'URL n'est pas valide");
  EXPECT_TRUE(LService->FReponse.Corps.empty());
}

TEST_F(RequeteHttpThreadSecondaire, ArreterLeServiceAnnuleLaRequete)
{
  FEtat.Bloquer = true;
  IPtr<TServiceJeton> LService = Lancer("https://jetons.exemple/");
  // Not finished: the idle step does not wait for it.
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(LService->GetActif());
  ASSERT_TRUE(AttendreQue([&] { return FEtat.EnAttente.load(); }));
  // A request left running would leave the stop on its bound, not cancelled.
  LService->SetActif(false);
  EXPECT_TRUE(FEtat.Annulee);
  EXPECT_FALSE(LService->GetActif());
  EXPECT_FALSE(LService->FReponse.Recue);
  TServicesApplication::Enlever(IPtr<IServiceVarne>(LService.get()));
}

namespace
{
std::atomic<bool> GThreadLibere{false};
std::atomic<bool> GThreadAuTravail{false};
std::atomic<bool> GThreadRelache{false};

// A thread deaf to the stop request, as a call that cannot be cancelled would be: it returns
// when the test lets it (or after a while, so that a faulty stop fails instead of hanging).
class TThreadSourd : public TThread
{
  VN_CLASSE(TThreadSourd, TThread)
public:
  ~TThreadSourd() override { GThreadLibere = true; }

protected:
  void Execute() override
  {
    GThreadAuTravail = true;
    (void)AttendreQue([] { return GThreadRelache.load(); });
  }
};

size_t NombreThreads() { return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {})); }
}  // namespace

TEST(ThreadSecondaire, UnArretNAttendPasSansLimiteUnThreadSourd)
{
  GThreadLibere = false;
  GThreadAuTravail = false;
  GThreadRelache = false;
  const size_t LThreadsAvant = NombreThreads();
  TObjetPossede<TThread> LThread(Creer<TThreadSourd>());
  LThread->Start();
  // Stopped before it ran, it would do no work at all.
  ASSERT_TRUE(AttendreQue([] { return GThreadAuTravail.load(); }));
  {
    THorlogeEssai LHorloge;
    THorlogeEnMarche LMarche(LHorloge);
    ArreterThreadSansAttenteIllimitee(std::move(LThread), 50);
  }
  EXPECT_FALSE(GThreadLibere) << "the stop waited for the deaf thread";
  // Freed where it ends.
  GThreadRelache = true;
  EXPECT_TRUE(AttendreQue([] { return GThreadLibere.load(); }));
  // The freeing thread is detached: it is gone when the process has no more threads than before.
  EXPECT_TRUE(AttendreQue([&] { return NombreThreads() <= LThreadsAvant; }));
}
