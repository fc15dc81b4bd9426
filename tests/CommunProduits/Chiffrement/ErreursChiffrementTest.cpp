/*
 * Checks how a failed OpenSSL call becomes an exception. The Verifier functions make the call and
 * throw when it fails, while the exception factories build the object and leave the throwing to
 * the caller. The call that failed decides both the class, EExceptionChiffrement or its base
 * Exception, and the message pattern, which takes the function name, the code and the reason.
 * OpenSSL keeps its codes in a queue per thread, so a code left there would turn up in a later
 * failure.
 */
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>
#include <openssl/err.h>

#include "Plateforme/Empreintes/Empreintes.h"

TEST(ErreursChiffrement, UnknownAlgorithmRaisesTheInternalErrorWithOpenSslCodeAndReason)
{
  try {
    VerifierEVP_CIPHER_fetch(nullptr, "ALGORITHME-INCONNU", nullptr);
    FAIL();
  } catch (const EExceptionChiffrement&) {
    // The derived class has to be caught first: a handler for the base class placed before it
    // would take both, and the test could not tell them apart.
    FAIL() << "the internal-error rows raise the base class";
  } catch (const Exception& e) {
    // The code holds OpenSSL's library number and its reason: 6, the EVP library, shifted left by
    // 23 bits is 0x03000000, and 0x8010C is "unsupported".
    EXPECT_EQ(e.Message, "Erreur interne (EVP_CIPHER_fetch, 0x0308010C) : unsupported");
  }
}

TEST(ErreursChiffrement, EncipherFailureRaisesTheCipherClassWithItsPattern)
{
  EVP_CIPHER_CTX* LCtx = EVP_CIPHER_CTX_new();
  unsigned char LCle[16] = {};
  ASSERT_EQ(EVP_CipherInit_ex2(LCtx, EVP_aes_128_cbc(), LCle, LCle, 1, nullptr), 1);
  // Without padding, an incomplete last block is an error instead of being filled up.
  EVP_CIPHER_CTX_set_padding(LCtx, 0);
  unsigned char LSortie[64];
  int LEcrit = 0;
  // The update accepts 15 bytes and keeps them waiting for a sixteenth, so it succeeds; the
  // failure comes in the final call.
  VerifierEVP_EncryptUpdate(LCtx, LSortie, &LEcrit, LCle, 15);
  try {
    VerifierEVP_EncryptFinal_ex(LCtx, LSortie, &LEcrit);
    FAIL();
  } catch (const EExceptionChiffrement& e) {
    EXPECT_EQ(e.Message.rfind("Chiffrement impossible (EVP_EncryptFinal_ex, 0x", 0), 0u) << e.Message;
    EXPECT_NE(e.Message.find(") : "), std::string::npos);
  }
  EVP_CIPHER_CTX_free(LCtx);
}

TEST(ErreursChiffrement, DigestFailureRaisesTheBaseClassWithTheDigestPattern)
{
  // The digest engine makes the call; the kernel's reporter gives the failure its pattern.
  try {
    // A null digest makes the initialisation fail. The second argument is the function that turns
    // this failure into an exception, hence the hashing message.
    TCalculEmpreinte LCalcul(nullptr, LeverEchecHachageOpenSsl);
    FAIL();
  } catch (const EExceptionChiffrement&) {
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message.rfind("Échec de l'opération de hachage (EVP_DigestInit_ex2, 0x", 0), 0u) << e.Message;
  }
  // Peeking leaves the queue as it is, so zero shows that building the exception had already
  // removed the code.
  EXPECT_EQ(ERR_peek_error(), 0u);
}

TEST(ErreursChiffrement, CodeIsReadOnceAndNeverReportedByALaterFailure)
{
  EXPECT_THROW(VerifierEVP_MD_fetch(nullptr, "INCONNU", nullptr), Exception);
  EXPECT_EQ(ERR_peek_error(), 0u);
  // Reading an empty queue gives 0, not the code of the failure before.
  EXPECT_EQ(DerniereErreurOpenSsl(), 0u);
}

TEST(ErreursChiffrement, FactoriesFormatThePatternsWithoutRaising)
{
  // A code without reason text gives an empty description; system errors give strerror.
  EExceptionChiffrement LSignature =
    ExceptionErreurChiffrementRes(ErreursChiffrement_RS_VerificationSignature_DSS, 0x1234ABCD, "EVP_DigestVerifyFinal");
  EXPECT_EQ(LSignature.Message, "La vérification de la signature a échoué (EVP_DigestVerifyFinal, 0x1234ABCD) : ");
  // The system flag is bit 31 and ENOENT is 2, hence 0x80000002 in the message below; the rest of
  // the code is an errno value, which has its text in strerror.
  Exception LNom = ExceptionErreurOpenSslRes(ErreursChiffrement_RS_NomCertificat_DSS, static_cast<uint32_t>(ERR_SYSTEM_FLAG) | ENOENT,
                                             "X509_NAME_add_entry");
  EXPECT_EQ(LNom.Message,
            std::string("Impossible d'obtenir le nom du certificat (X509_NAME_add_entry, 0x80000002) : ") + std::strerror(ENOENT));
  EXPECT_EQ(ExceptionEchecChiffrement().Message, "Échec de l'opération de chiffrement");
  EXPECT_TRUE(ExceptionEchecChiffrement().Est<EExceptionChiffrement>());
}

TEST(ErreursChiffrement, FailureTestFollowsOpenSslConvention)
{
  // OpenSSL calls may report failure by 0 or by a negative value, so a test against zero alone
  // would miss -1.
  EXPECT_TRUE(EchecOpenSsl(0));
  EXPECT_TRUE(EchecOpenSsl(-1));
  EXPECT_FALSE(EchecOpenSsl(1));
  // Success is not limited to 1: a positive result such as a length counts as well.
  EXPECT_FALSE(EchecOpenSsl(48));
}
