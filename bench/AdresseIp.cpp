// Reading address texts (the allowed-address lists hold thousands of them) against the C
// library's inet_pton that the sockets stand on.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"

// Times address parsing and formatting, mostly in pairs: the project's function, then its C
// library counterpart on the same address, so the two figures compare directly. Inputs and output
// buffers are set up before the loops, which leaves only the conversion in the timing.
static void BM_TexteVersAdresseIP_IPv4(benchmark::State& AEtat)
{
  TOctetsIp LOctets;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EssayerTexteVersAdresseIP("192.168.100.254", LOctets));
}
BENCHMARK(BM_TexteVersAdresseIP_IPv4);

static void BM_inet_pton_IPv4(benchmark::State& AEtat)
{
  in_addr LAdresse;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(inet_pton(AF_INET, "192.168.100.254", &LAdresse));
}
BENCHMARK(BM_inet_pton_IPv4);

static void BM_TexteVersAdresseIP_IPv6(benchmark::State& AEtat)
{
  TOctetsIp LOctets;
  // Six of the eight groups are written, so the :: stands for two zero groups and its expansion is
  // part of the cost.
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EssayerTexteVersAdresseIP("2001:db8:85a3::8a2e:370:7334", LOctets));
}
BENCHMARK(BM_TexteVersAdresseIP_IPv6);

static void BM_inet_pton_IPv6(benchmark::State& AEtat)
{
  in6_addr LAdresse;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(inet_pton(AF_INET6, "2001:db8:85a3::8a2e:370:7334", &LAdresse));
}
BENCHMARK(BM_inet_pton_IPv6);

// Has no C library twin, as inet_pton refuses a text that carries a port.
static void BM_TexteVersSockAddr_IPv4Port(benchmark::State& AEtat)
{
  sockaddr_storage LAdresse;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EssayerTexteVersSockAddr(AF_INET, "192.168.100.254:49300", LAdresse));
}
BENCHMARK(BM_TexteVersSockAddr_IPv4Port);

static void BM_AdresseIPVersTexte_IPv6(benchmark::State& AEtat)
{
  TOctetsIp LOctets = TexteVersAdresseIP("2001:db8:85a3::8a2e:370:7334");
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(AdresseIPVersTexte(LOctets));
}
BENCHMARK(BM_AdresseIPVersTexte_IPv6);

static void BM_inet_ntop_IPv6(benchmark::State& AEtat)
{
  in6_addr LAdresse;
  inet_pton(AF_INET6, "2001:db8:85a3::8a2e:370:7334", &LAdresse);
  // INET6_ADDRSTRLEN counts the terminating zero, so the longest IPv6 text fits; inet_ntop writes
  // here and returns this address.
  char LTampon[INET6_ADDRSTRLEN];
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(inet_ntop(AF_INET6, &LAdresse, LTampon, sizeof(LTampon)));
}
BENCHMARK(BM_inet_ntop_IPv6);

BENCHMARK_MAIN();
