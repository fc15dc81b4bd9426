/*
 * Narrows each input to a key and a vector before building an AES-CBC cipher: a text becomes a
 * secret, a secret is digested and cut in two, and the parts go to CreerChiffreurSymetrique. The
 * local copies of secret and key are wiped on success and on failure. The self-test shares its
 * state with later callers: GVerrouTest serialises its runs, AesSansVecteurParCapi holds its
 * verdict, and GTestFait says that the verdict is there.
 */
#include "CommunProduits/Chiffrement/ChiffreursAES.h"

#include <atomic>
#include <climits>
#include <mutex>

#include <openssl/crypto.h>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Chiffrement/Hachage.h"

namespace
{
constexpr uint32_t CTailleBlocAes = 16;
constexpr size_t CTailleCleDerivee = 32;
constexpr size_t CTailleSha384 = 48;

// Any values serve: the self-test only checks a round trip.
const std::vector<uint8_t> CCleTest = {0x3C, 0x91, 0x07, 0xE4, 0x5A, 0xB2, 0x68, 0x1F, 0xD3, 0x2E, 0x84, 0x76, 0xC9, 0x10, 0x5B, 0xAF};
const std::vector<uint8_t> CMessageTest = {'E', 's', 's', 'a', 'i', ' ', 'd', 'u', ' ', 'c', 'h', 'i',
                                           'f', 'f', 'r', 'e', 'm', 'e', 'n', 't', ' ', 'A', 'E', 'S'};

std::mutex GVerrouTest;
std::atomic<bool> GTestFait{false};
}  // namespace

IPtr<IChiffreur> CreerChiffreurAesCbc(const std::vector<uint8_t>& ACle, const std::vector<uint8_t>& AVecteur)
{
  return CreerChiffreurSymetrique(HandleAlgoAesCbc, ACle, AVecteur, CTailleBlocAes, 0, 0);
}

IPtr<IChiffreur> CreerChiffreurAesDepuisSecret(const std::vector<uint8_t>& ASecret)
{
  std::vector<uint8_t> LHachage = HacherOctets(HandleAlgoSha384, ASecret);
  // The cuts below need exactly 32 + 16 bytes: in a shorter digest the iterators would pass its
  // end.
  if (LHachage.size() != CTailleSha384) {
    OPENSSL_cleanse(LHachage.data(), LHachage.size());
    throw ExceptionTailleHachage();
  }
  std::vector<uint8_t> LCle(LHachage.begin(), LHachage.begin() + CTailleCleDerivee);
  std::vector<uint8_t> LVecteur(LHachage.begin() + CTailleCleDerivee, LHachage.end());
  // The key and the digest are wiped however the cipher's creation ends.
  struct TEffaceur
  {
    std::vector<uint8_t>& Cle;
    std::vector<uint8_t>& Hachage;
    ~TEffaceur()
    {
      OPENSSL_cleanse(Cle.data(), Cle.size());
      // Bytes 32 to 47 are the vector, which CBC does not need kept secret, so the wipe stops
      // after the key.
      OPENSSL_cleanse(Hachage.data(), CTailleCleDerivee);
    }
  } LEffaceur{LCle, LHachage};
  return CreerChiffreurAesCbc(LCle, LVecteur);
}

IPtr<IChiffreur> CreerChiffreurAesDepuisTexte(std::string_view ATexte)
{
  std::vector<uint8_t> LSecret(ATexte.begin(), ATexte.end());
  try {
    IPtr<IChiffreur> LRes = CreerChiffreurAesDepuisSecret(LSecret);
    OPENSSL_cleanse(LSecret.data(), LSecret.size());
    return LRes;
  } catch (...) {
    OPENSSL_cleanse(LSecret.data(), LSecret.size());
    throw;
  }
}

void GenererOctetsAleatoires(void* ATampon, size_t ALongueur)
{
  auto* LOctets = static_cast<unsigned char*>(ATampon);
  while (ALongueur > 0) {
    // RAND_bytes counts in int, so a longer request goes in parts: 3221225472 bytes become
    // 2147483647, then 1073741825.
    size_t LPart = ALongueur > static_cast<size_t>(INT_MAX) ? static_cast<size_t>(INT_MAX) : ALongueur;
    VerifierRAND_bytes(LOctets, static_cast<int>(LPart));
    LOctets += LPart;
    ALongueur -= LPart;
  }
}

namespace
{
// Under GVerrouTest.
void ExecuterTestFormeGenerale()
{
  // The general form itself: the factory would wait for this very test.
  IPtr<IChiffreur> LChiffreur(Creer<TChiffreurSymetriqueCng>(HandleAlgoAesCbc, CCleTest, std::vector<uint8_t>{}, CTailleBlocAes, 0, 0));
  std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(CMessageTest);
  // The second check is the one that matters: a context still chained from the first would spoil
  // the first block.
  bool LCorrect = LChiffreur->EstChiffrementDe(CMessageTest, LChiffre) && LChiffreur->EstChiffrementDe(CMessageTest, LChiffre);
  AesSansVecteurParCapi = !LCorrect;
  // Stored last: the release publishes the verdict written above, and an exception during the
  // first run leaves the flag False, so the next caller retries.
  GTestFait.store(true, std::memory_order_release);
}
}  // namespace

void TestChiffrementCngAuDemarrage()
{
  std::lock_guard LVerrou(GVerrouTest);
  ExecuterTestFormeGenerale();
}

void VerifierFormeGeneraleAes()
{
  // OpenSSL's start (its configuration, the providers' ciphers) is paid here, at the first
  // vector-less cipher, not at the program's start.
  if (GTestFait.load(std::memory_order_acquire))
    return;
  std::lock_guard LVerrou(GVerrouTest);
  // Another thread may have finished the test while this one waited; the mutex already orders this
  // read, so relaxed is enough.
  if (!GTestFait.load(std::memory_order_relaxed))
    ExecuterTestFormeGenerale();
}
