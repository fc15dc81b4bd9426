/*
 * Checks the AES-CBC factories against OpenSSL called directly, and the flag
 * AesSansVecteurParCapi, which picks the class of a cipher made without a vector. That flag is a
 * global shared by the tests, so those that set it hold a guard object that puts it back. The
 * self-test writes the flag too: a test that needs its own value lets the self-test run first, and
 * the test of that first run must not trigger it early.
 */
#include "CommunProduits/Chiffrement/ChiffreursAES.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "OutilsTestsChiffrement.h"

namespace
{
// AES-256-CBC keyed by the SHA-384 of a secret, computed with OpenSSL directly.
std::vector<uint8_t> ChiffrerDepuisSecretDirect(const std::vector<uint8_t>& ASecret, const std::vector<uint8_t>& AClair)
{
  // The 48 bytes of a SHA-384 split exactly into the two inputs of AES-256-CBC: bytes 0 to 31 are
  // the key, bytes 32 to 47 the vector.
  uint8_t LHachage[48];
  unsigned int LTaille = 0;
  EVP_Digest(ASecret.data(), ASecret.size(), LHachage, &LTaille, EVP_sha384(), nullptr);
  EVP_CIPHER_CTX* LCtx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex2(LCtx, EVP_aes_256_cbc(), LHachage, LHachage + 32, nullptr);
  // Padding adds 1 to 16 bytes, so this is the largest output possible. The 16 bytes of "Message
  // du canal" reach it: 16 from the update, 16 of padding from the final call.
  std::vector<uint8_t> LRes(AClair.size() + 16);
  int n = 0, f = 0;
  EVP_EncryptUpdate(LCtx, LRes.data(), &n, AClair.data(), static_cast<int>(AClair.size()));
  EVP_EncryptFinal_ex(LCtx, LRes.data() + n, &f);
  EVP_CIPHER_CTX_free(LCtx);
  LRes.resize(static_cast<size_t>(n + f));
  return LRes;
}

// Restores the flag in its destructor, so that an exception or a failed ASSERT cannot carry a
// test's value into the next one. The comma expression runs the self-test, then reads the flag, so
// the value saved is the one the self-test left.
class TDrapeauGarde
{
public:
  // The self-test, which runs before the first vector-less cipher, would overwrite the flag set.
  TDrapeauGarde() : FAvant((VerifierFormeGeneraleAes(), AesSansVecteurParCapi)) {}
  ~TDrapeauGarde() { AesSansVecteurParCapi = FAvant; }

private:
  bool FAvant;
};

// The flag put back, without running the self-test first.
class TDrapeauGardeSansTest
{
public:
  TDrapeauGardeSansTest() : FAvant(AesSansVecteurParCapi) {}
  ~TDrapeauGardeSansTest() { AesSansVecteurParCapi = FAvant; }

private:
  bool FAvant;
};
}  // namespace

TEST(ChiffreursAES, SecretAndTextGiveTheSha384DerivedCipher)
{
  const std::vector<uint8_t> LClair = Octets("Message du canal");
  // The accented text checks that the text factory hashes the same bytes as Octets gives. The
  // empty one checks that a secret of no bytes is still accepted.
  for (const std::string LTexte : {"", "secret de session", "clé accentuée"}) {
    std::vector<uint8_t> LSecret = Octets(LTexte);
    std::vector<uint8_t> LAttendu = ChiffrerDepuisSecretDirect(LSecret, LClair);
    EXPECT_EQ(CreerChiffreurAesDepuisSecret(LSecret)->Chiffrer(LClair), LAttendu) << LTexte;
    EXPECT_EQ(CreerChiffreurAesDepuisTexte(LTexte)->Chiffrer(LClair), LAttendu) << LTexte;
  }
  EXPECT_EQ(CreerChiffreurAesDepuisTexte("x")->Chiffrer(LClair), CreerChiffreurAesDepuisTexte("x")->Chiffrer(LClair));
}

TEST(ChiffreursAES, AesCbcAcceptsOnlySixteenByteVectors)
{
  EXPECT_NO_THROW(CreerChiffreurAesCbc(std::vector<uint8_t>(16), std::vector<uint8_t>(16)));
  // An empty vector passes beside the 16-byte one: it asks for the vector-less cipher.
  EXPECT_NO_THROW(CreerChiffreurAesCbc(std::vector<uint8_t>(24), {}));
  try {
    // A 32-byte key is valid, so the failure can come from the 8-byte vector alone.
    CreerChiffreurAesCbc(std::vector<uint8_t>(32), std::vector<uint8_t>(8));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Échec de l'opération de chiffrement");
  }
}

TEST(ChiffreursAES, SelfTestKeepsTheGeneralFormOnASoundLibrary)
{
  TDrapeauGarde LGarde;
  // Set to the opposite of the expected result, so that the false read below can come from the
  // self-test alone.
  AesSansVecteurParCapi = true;
  TestChiffrementCngAuDemarrage();
  EXPECT_FALSE(AesSansVecteurParCapi);
}

TEST(ChiffreursAES, PlainFormFallbackGivesTheSameBytes)
{
  TDrapeauGarde LGarde;
  const std::vector<uint8_t> LCle = Hexa("000102030405060708090a0b0c0d0e0f");
  // 24 bytes make one and a half blocks, so both the chaining and the padding are compared; the
  // result takes 32 bytes.
  const std::vector<uint8_t> LClair = Octets("vingt-quatre octets ici!");
  AesSansVecteurParCapi = false;
  std::vector<uint8_t> LGeneral = CreerChiffreurAesCbc(LCle, {})->Chiffrer(LClair);
  AesSansVecteurParCapi = true;
  // The class is chosen when the cipher is created, so the flag has to be set before this line.
  IPtr<IChiffreur> LSimple = CreerChiffreurAesCbc(LCle, {});
  EXPECT_EQ(LSimple->Chiffrer(LClair), LGeneral);
  EXPECT_TRUE(LSimple->EstChiffrementDe(LClair, LGeneral));
}

TEST(ChiffreursAES, RandomBytesFillTheBuffer)
{
  std::vector<uint8_t> A(32, 0), B(32, 0);
  GenererOctetsAleatoires(A.data(), A.size());
  GenererOctetsAleatoires(B.data(), B.size());
  // A buffer left untouched would still be all zeros. Random bytes fail this check, or the next
  // one, about once in 2^256 runs.
  EXPECT_NE(A, std::vector<uint8_t>(32, 0));
  EXPECT_NE(A, B);
  GenererOctetsAleatoires(nullptr, 0);
}

// In a process of its own: no cipher made before. The self-test runs at the first vector-less
// cipher, over whatever the flag held, and only then.
TEST(ChiffreursAESProcessusNeuf, FirstVectorLessCipherRunsTheSelfTestOnce)
{
  TDrapeauGardeSansTest LGarde;
  const std::vector<uint8_t> LCle(16, 0x5A);
  // With true here, the false read after the first creation proves that the self-test wrote over
  // the flag.
  AesSansVecteurParCapi = true;
  IPtr<IChiffreur> LPremier = CreerChiffreurAesCbc(LCle, {});
  EXPECT_FALSE(AesSansVecteurParCapi);
  EXPECT_NE(dynamic_cast<TChiffreurSymetriqueCng*>(LPremier.get()), nullptr);
  AesSansVecteurParCapi = true;
  IPtr<IChiffreur> LSecond = CreerChiffreurAesCbc(LCle, {});
  EXPECT_TRUE(AesSansVecteurParCapi);
  // The flag kept its true, so the factory returned the other class and the cast gives null.
  EXPECT_EQ(dynamic_cast<TChiffreurSymetriqueCng*>(LSecond.get()), nullptr);
}
