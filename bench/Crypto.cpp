// AES-CBC and SHA-256 through the console's wrappers against OpenSSL called directly on the same
// buffers. The wrappers add a table look-up, a checked call per step and a fresh output array.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <vector>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Chiffrement/ModulesChiffrement.h"

namespace
{
// 32 bytes make this an AES-256 key, which must agree with the cipher named in AesCbcDirect; the
// vector below is one 16-byte AES block.
const std::vector<uint8_t> CCle(32, 0x4B);
const std::vector<uint8_t> CVecteur(16, 0x17);

std::vector<uint8_t> Donnees(benchmark::State& AEtat)
{
  std::vector<uint8_t> LRes(static_cast<size_t>(AEtat.range(0)));
  // The multiplication wraps at the cast to a byte: index 9 gives 279, stored as 23. The pattern
  // repeats every 256 bytes and is the same on each run.
  for (size_t i = 0; i < LRes.size(); ++i)
    LRes[i] = static_cast<uint8_t>(i * 31);
  return LRes;
}

void AesCbcWrapper(benchmark::State& AEtat)
{
  std::vector<uint8_t> LClair = Donnees(AEtat);
  // One cipher object serves all the iterations, so its creation is not timed.
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAesCbc(CCle, CVecteur);
  for (auto _ : AEtat) {
    std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(LClair);
    benchmark::DoNotOptimize(LChiffre.data());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

void AesCbcDirect(benchmark::State& AEtat)
{
  std::vector<uint8_t> LClair = Donnees(AEtat);
  // CBC padding adds 1 to 16 bytes. The sizes used are multiples of 16 and get a whole extra
  // block: 1024 bytes become 1040.
  std::vector<uint8_t> LChiffre(LClair.size() + 16);
  EVP_CIPHER* LAes = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  EVP_CIPHER_CTX* LCtx = EVP_CIPHER_CTX_new();
  // Sets the cipher and key once, outside the loop; the initialisation vector is left to each
  // message.
  EVP_EncryptInit_ex2(LCtx, LAes, CCle.data(), nullptr, nullptr);
  for (auto _ : AEtat) {
    int n = 0, f = 0;
    // Null cipher and key keep those already set and only restart the chaining from CVecteur.
    // Without this call a finished context could not take the next message.
    EVP_EncryptInit_ex2(LCtx, nullptr, nullptr, CVecteur.data(), nullptr);
    EVP_EncryptUpdate(LCtx, LChiffre.data(), &n, LClair.data(), static_cast<int>(LClair.size()));
    // The last block goes right after the n bytes already written, at offset 1024 for a 1024-byte
    // message.
    EVP_EncryptFinal_ex(LCtx, LChiffre.data() + n, &f);
    benchmark::DoNotOptimize(LChiffre.data());
  }
  EVP_CIPHER_CTX_free(LCtx);
  EVP_CIPHER_free(LAes);
  AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

void Sha256Wrapper(benchmark::State& AEtat)
{
  std::vector<uint8_t> LDonnees = Donnees(AEtat);
  for (auto _ : AEtat) {
    std::vector<uint8_t> LHachage = HacheSha256(LDonnees);
    benchmark::DoNotOptimize(LHachage.data());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

void Sha256Direct(benchmark::State& AEtat)
{
  std::vector<uint8_t> LDonnees = Donnees(AEtat);
  // Fetched once and passed to each EVP_Digest, so the loop does not pay for looking the algorithm
  // up.
  EVP_MD* LSha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  // A SHA-256 digest is 32 bytes; this buffer is reused, where the wrapper's result is a new
  // vector each time.
  unsigned char LHachage[32];
  for (auto _ : AEtat) {
    unsigned int n = 0;
    EVP_Digest(LDonnees.data(), LDonnees.size(), LHachage, &n, LSha256, nullptr);
    benchmark::DoNotOptimize(LHachage);
  }
  EVP_MD_free(LSha256);
  AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}
}  // namespace

BENCHMARK(AesCbcWrapper)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(AesCbcDirect)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(Sha256Wrapper)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(Sha256Direct)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

int main(int argc, char** argv)
{
  // Constructed before any benchmark runs and alive until main returns, which BENCHMARK_MAIN would
  // leave no place for.
  TModulesDemarres LModules({ModulesChiffrement()});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
