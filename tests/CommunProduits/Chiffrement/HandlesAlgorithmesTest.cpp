/*
 * Checks the table that turns a pseudo-handle number into a TAlgorithmeCrypto, which knows its
 * name, whether it is a digest, and which OpenSSL cipher suits a given key length. The lookup
 * returns a reference to a shared object, so two lookups can be compared by address, even from two
 * threads.
 */
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"

#include <thread>

#include <gtest/gtest.h>

#include "Plateforme/Systeme/Exception.h"

TEST(HandlesAlgorithmes, EveryHandleOfTheTableResolves)
{
  struct TCas
  {
    TypeHandleAlgorithme Handle;
    const char* Nom;
    bool Hachage;
    // In bytes. Zero marks the digests, for which the cipher checks below are skipped.
    int LongueurCle;
  };
  const TCas CCas[] = {
    {HandleAlgoMd5, "MD5", true, 0},
    {HandleAlgoSha1, "SHA1", true, 0},
    {HandleAlgoSha256, "SHA256", true, 0},
    {HandleAlgoSha384, "SHA384", true, 0},
    {HandleAlgo3DesCbc, "3DES", false, 24},
    {HandleAlgoAesCbc, "AES", false, 32},
    {HandleAlgoChacha20Poly1305, "CHACHA20_POLY1305", false, 32},
  };
  for (const TCas& c : CCas) {
    const TAlgorithmeCrypto& LAlgo = SubstituerPseudoHandleBCrypt(c.Handle);
    EXPECT_STREQ(LAlgo.Nom(), c.Nom);
    EXPECT_EQ(LAlgo.EstHachage(), c.Hachage) << c.Nom;
    if (!c.Hachage) {
      // ASSERT stops the test here on a null cipher, before the next line hands it to OpenSSL.
      ASSERT_NE(LAlgo.ChiffrePourCle(static_cast<size_t>(c.LongueurCle)), nullptr);
      EXPECT_EQ(EVP_CIPHER_get_key_length(LAlgo.ChiffrePourCle(static_cast<size_t>(c.LongueurCle))), c.LongueurCle);
    }
  }
}

TEST(HandlesAlgorithmes, AesKeyLengthChoosesTheCipher)
{
  const TAlgorithmeCrypto& LAes = SubstituerPseudoHandleBCrypt(HandleAlgoAesCbc);
  EXPECT_STREQ(EVP_CIPHER_get0_name(LAes.ChiffrePourCle(16)), "AES-128-CBC");
  EXPECT_STREQ(EVP_CIPHER_get0_name(LAes.ChiffrePourCle(24)), "AES-192-CBC");
  EXPECT_STREQ(EVP_CIPHER_get0_name(LAes.ChiffrePourCle(32)), "AES-256-CBC");
  // No member takes 20 bytes: the first one, whose key set-up will refuse the key.
  EXPECT_EQ(LAes.ChiffrePourCle(20), LAes.ChiffrePourCle(16));
}

TEST(HandlesAlgorithmes, UnknownPseudoHandleIsRefusedWithItsHexadecimalValue)
{
  try {
    SubstituerPseudoHandleBCrypt(0x61);  // SHA-512, not in the table
    FAIL();
  } catch (const Exception& e) {
    // The number is written in hexadecimal without a prefix: 0x61 appears as 61, not as 97.
    EXPECT_EQ(e.Message, "Le pseudo-handle cryptographique 61 n'est pas géré sur ce système");
  }
}

TEST(HandlesAlgorithmes, ThreadsShareTheFetchedAlgorithm)
{
  const TAlgorithmeCrypto* LAutre = nullptr;
  // Both threads look the handle up at about the same time, so either of them may be the first to
  // need the algorithm.
  std::thread LThread([&] { LAutre = &SubstituerPseudoHandleBCrypt(HandleAlgoSha256); });
  const TAlgorithmeCrypto* LIci = &SubstituerPseudoHandleBCrypt(HandleAlgoSha256);
  // LAutre is written by the other thread without a lock; the join is what makes reading it below
  // valid.
  LThread.join();
  // Equal addresses show that both threads got one and the same object, not two equal ones.
  EXPECT_EQ(LIci, LAutre);
  EXPECT_NE(LIci->Hachage(), nullptr);
}
