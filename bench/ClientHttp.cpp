// Our HTTP client (every transfer driven by the process's one worker, the caller woken once at
// its end) against libcurl's easy interface used directly, one handle used again for every
// request, over loopback on the same local server: 1,000 small GET requests on one kept-alive
// connection, and one 100 MB download.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "bench/MainBanc.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

namespace
{
constexpr size_t CTailleGrosCorps = 100u * 1024 * 1024;

httptest::TServeurHttp& Serveur()
{
  static const httptest::TReponse LPetite = httptest::Reponse(200, "bonjour");
  static const httptest::TReponse LGrosse = httptest::Reponse(200, std::string(CTailleGrosCorps, 'g'));
  static httptest::TServeurHttp LServeur([](const httptest::TRequeteRecue& R) { return R.Cible == "/gros" ? LGrosse : LPetite; });
  return LServeur;
}

size_t Compter(char*, size_t ATaille, size_t ANombre, void* AContexte)
{
  *static_cast<size_t*>(AContexte) += ATaille * ANombre;
  return ATaille * ANombre;
}

struct TClientBanc
{
  IPtr<TAttenteBloquante> Attente{Creer<TAttenteBloquante>()};
  IPtr<TSessionClientsHttp> Session;
  IPtr<TClientHttp> Client;
  TClientBanc()
  {
    TypeInfoCreationSessionClientsHttp LInfo;
    LInfo.InfoProxy.GenreConfig = CAccesSansProxy;
    Session = IPtr<TSessionClientsHttp>(Creer<TSessionClientsHttp>(LInfo));
    Client = IPtr<TClientHttp>(Creer<TClientHttp>(Session, "127.0.0.1", Serveur().Port()));
  }
  size_t Get(const std::string& AChemin)
  {
    IPtr<TRequeteHttp> R(Creer<TRequeteHttp>(Client, IPtr<IAttente>(Attente.get()), "GET", AChemin, false, false, "HTTP/1.1"));
    R->Executer({}, "", false, 0);
    return R->Reponse().size();
  }
};
}  // namespace

static void BM_ClientHttp_1000Get(benchmark::State& AEtat)
{
  TClientBanc LClient;
  for (auto _ : AEtat)
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(LClient.Get("/petit"));
}
BENCHMARK(BM_ClientHttp_1000Get)->Unit(benchmark::kMillisecond);

static void BM_CurlEasy_1000Get(benchmark::State& AEtat)
{
  CURL* H = curl_easy_init();
  std::string LUrl = "http://127.0.0.1:" + std::to_string(Serveur().Port()) + "/petit";
  size_t LTaille = 0;
  curl_easy_setopt(H, CURLOPT_URL, LUrl.c_str());
  curl_easy_setopt(H, CURLOPT_WRITEFUNCTION, &Compter);
  curl_easy_setopt(H, CURLOPT_WRITEDATA, &LTaille);
  curl_easy_setopt(H, CURLOPT_PROXY, "");
  for (auto _ : AEtat)
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(curl_easy_perform(H));
  curl_easy_cleanup(H);
}
BENCHMARK(BM_CurlEasy_1000Get)->Unit(benchmark::kMillisecond);

static void BM_ClientHttp_100Mo(benchmark::State& AEtat)
{
  TClientBanc LClient;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(LClient.Get("/gros"));
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * CTailleGrosCorps));
}
BENCHMARK(BM_ClientHttp_100Mo)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CurlEasy_100Mo(benchmark::State& AEtat)
{
  CURL* H = curl_easy_init();
  std::string LUrl = "http://127.0.0.1:" + std::to_string(Serveur().Port()) + "/gros";
  std::vector<uint8_t> LCorps;
  curl_easy_setopt(H, CURLOPT_URL, LUrl.c_str());
  // The same work as the client's: the body kept in memory.
  curl_easy_setopt(
    H, CURLOPT_WRITEFUNCTION, +[](char* P, size_t T, size_t N, void* C) {
      auto* V = static_cast<std::vector<uint8_t>*>(C);
      V->insert(V->end(), P, P + T * N);
      return T * N;
    });
  curl_easy_setopt(H, CURLOPT_WRITEDATA, &LCorps);
  curl_easy_setopt(H, CURLOPT_PROXY, "");
  for (auto _ : AEtat) {
    LCorps.clear();
    benchmark::DoNotOptimize(curl_easy_perform(H));
  }
  curl_easy_cleanup(H);
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * CTailleGrosCorps));
}
BENCHMARK(BM_CurlEasy_100Mo)->Unit(benchmark::kMillisecond)->Iterations(5);

// The modules run as in a program: their shut-down stops the client's worker.
VN_BANC_MAIN()
