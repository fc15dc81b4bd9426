/*
 * Exercises the symmetric ciphers in their two forms, the general one (TChiffreurSymetriqueCng)
 * and the plain one (TChiffreurSymetriqueCapi), against published answers, against each other and
 * against OpenSSL called directly. The helpers Cng and Capi build the classes without the factory,
 * so the global flag has no say in them; the factory has a test of its own, which saves and
 * restores that flag. Failures are compared by message text, since the message shows whether the
 * class refused the input itself or OpenSSL did.
 */
#include "CommunProduits/Chiffrement/Chiffreurs.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "OutilsTestsChiffrement.h"

namespace
{
// NIST SP 800-38A, F.2: the four plaintext blocks and the vector of every CBC example.
const std::vector<uint8_t> CClairNist = Hexa("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                                             "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
const std::vector<uint8_t> CVecteurNist = Hexa("000102030405060708090a0b0c0d0e0f");

// ATailleVecteur is separate from AVecteur because an empty vector has two meanings: with size 16
// the cipher starts from a zero vector and pads, with size 0 it has no vector and no padding.
// APrefixe and ASuffixe are the bytes placed before and after the cipher text, 12 and 16 for a
// nonce and a tag.
IPtr<IChiffreur> Cng(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle, const std::vector<uint8_t>& AVecteur,
                     uint32_t ATailleVecteur, uint32_t APrefixe = 0, uint32_t ASuffixe = 0)
{
  return IPtr<IChiffreur>(Creer<TChiffreurSymetriqueCng>(AAlgo, ACle, AVecteur, ATailleVecteur, APrefixe, ASuffixe));
}

// The plain form takes no vector, since it starts from zero bytes; it needs the block size to size
// its output.
IPtr<IChiffreur> Capi(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& ACle, uint32_t ATailleBloc)
{
  return IPtr<IChiffreur>(Creer<TChiffreurSymetriqueCapi>(AAlgo, ACle, ATailleBloc));
}

// Turns a throw into its text. "(rien)" stands for no throw at all, so a call that should have
// failed shows up as a plain mismatch.
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "(rien)";
}

// A cipher that cannot decipher, to reach the base class's refusal.
class TChiffreurSensUnique : public TChiffreur
{
  VN_CLASSE(TChiffreurSensUnique, TChiffreur)
public:
  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  // Overriding one overload hides the others of the same name in C++; the using lines above keep
  // the base class's overloads callable.
  std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) override { return {}; }
  bool PeutDechiffrer() override { return false; }
  bool TryDechiffrer(const void*, size_t, std::vector<uint8_t>& AClair) override { return false; }
};
}  // namespace

TEST(Chiffreurs, AesCbcKnownAnswersFollowedByOneBlockOfPadding)
{
  struct TCas
  {
    const char* Cle;
    const char* Chiffre;
  };
  // One row per key length, 16, 24 and 32 bytes: the same algorithm handle must lead to the three
  // AES variants.
  const TCas CCas[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  for (const TCas& c : CCas) {
    IPtr<IChiffreur> LChiffreur = Cng(HandleAlgoAesCbc, Hexa(c.Cle), CVecteurNist, 16);
    std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(CClairNist);
    // 64 bytes fill four blocks exactly, so padding adds a whole fifth one: 64 + 16 = 80.
    ASSERT_EQ(LChiffre.size(), 80u);
    // The published answers stop at the fourth block, so the padding block is left out here and is
    // checked by the round trip below. Passing the expected text through Hexa and EnHexa removes
    // its spaces.
    EXPECT_EQ(EnHexa({LChiffre.begin(), LChiffre.begin() + 64}), EnHexa(Hexa(c.Chiffre))) << c.Cle;
    EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), CClairNist);
  }
}

TEST(Chiffreurs, TripleDesCbcKnownAnswer)
{
  // NIST SP 800-67 example ("The qufck brown fox jump"); from a zero vector the first CBC block
  // is the single-block answer, the next ones chain on it.
  const std::vector<uint8_t> LCle = Hexa("0123456789ABCDEF 23456789ABCDEF01 456789ABCDEF0123");
  const std::vector<uint8_t> LClair = Octets("The qufck brown fox jump");
  for (IPtr<IChiffreur> LChiffreur : {Capi(HandleAlgo3DesCbc, LCle, 8), Cng(HandleAlgo3DesCbc, LCle, {}, 8)}) {
    std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(LClair);
    // The text is 24 bytes, three full blocks of 8, and padding adds a fourth: 24 + 8 = 32.
    ASSERT_EQ(LChiffre.size(), 32u);
    EXPECT_EQ(EnHexa({LChiffre.begin(), LChiffre.begin() + 8}), "a826fd8ce53b855f");
    EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair);
  }
}

TEST(Chiffreurs, PaddingLengthsAndBothFormsAgreeOnAZeroVector)
{
  const std::vector<uint8_t> LCle(32, 0x5A);
  IPtr<IChiffreur> LCapi = Capi(HandleAlgoAesCbc, LCle, 16);
  IPtr<IChiffreur> LCng = Cng(HandleAlgoAesCbc, LCle, {}, 16);
  // Clear length, then cipher length: (n / 16 + 1) * 16. So 15 gives 16, 16 gives 32 because a
  // full block still gets padding, and 1000 gives 63 * 16 = 1008.
  const std::pair<size_t, size_t> CLongueurs[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {1000, 1008}};
  for (auto [LClair, LChiffre] : CLongueurs) {
    std::vector<uint8_t> LMessage(LClair, 0x33);
    std::vector<uint8_t> LParCapi = LCapi->Chiffrer(LMessage);
    std::vector<uint8_t> LParCng = LCng->Chiffrer(LMessage);
    EXPECT_EQ(LParCapi.size(), LChiffre) << LClair;
    EXPECT_EQ(LParCapi, LParCng) << LClair;
    // Each form checks the other's output, so data written by one can be verified by the other.
    EXPECT_TRUE(LCapi->EstChiffrementDe(LMessage, LParCng)) << LClair;
    EXPECT_TRUE(LCng->EstChiffrementDe(LMessage, LParCapi)) << LClair;
  }
}

TEST(Chiffreurs, CallsDoNotChain)
{
  IPtr<IChiffreur> LChiffreur = Cng(HandleAlgoAesCbc, std::vector<uint8_t>(16, 1), CVecteurNist, 16);
  std::vector<uint8_t> LPremier = LChiffreur->Chiffrer(CClairNist);
  // CBC uses the last cipher block as the vector of the next block. If that were kept from one
  // call to the next, this second result would differ from the first.
  EXPECT_EQ(LChiffreur->Chiffrer(CClairNist), LPremier);
  // A failed decipher in between leaves no state behind either.
  std::vector<uint8_t> LClair;
  // 17 bytes is not a whole number of 16-byte blocks, so deciphering has to fail.
  EXPECT_FALSE(LChiffreur->TryDechiffrer(std::vector<uint8_t>(17, 0), LClair));
  EXPECT_EQ(LChiffreur->Dechiffrer(LPremier), CClairNist);
  EXPECT_EQ(LChiffreur->Chiffrer(CClairNist), LPremier);
}

TEST(Chiffreurs, KeyAndVectorChecks)
{
  const std::string CEchec = "Échec de l'opération de chiffrement";
  // The plain form checks the key itself: AES takes 16, 24 or 32 bytes, not 20, and the triple DES
  // below takes 24, not 16.
  EXPECT_EQ(MessageDe([] { Capi(HandleAlgoAesCbc, std::vector<uint8_t>(20), 16); }), CEchec);
  EXPECT_EQ(MessageDe([] { Capi(HandleAlgo3DesCbc, std::vector<uint8_t>(16), 8); }), CEchec);
  // The key has a valid AES length, but the handle names a digest, which has no cipher to offer.
  EXPECT_EQ(MessageDe([] { Capi(HandleAlgoSha256, std::vector<uint8_t>(16), 16); }), CEchec);
  EXPECT_EQ(MessageDe([] { Cng(HandleAlgoAesCbc, std::vector<uint8_t>(16), std::vector<uint8_t>(15), 16); }), CEchec);
  // The general form leaves the key length to OpenSSL.
  EXPECT_EQ(MessageDe([] { Cng(HandleAlgoAesCbc, std::vector<uint8_t>(20), {}, 16); }),
            "Erreur interne (EVP_CIPHER_CTX_set_key_length, 0x03000082) : invalid key length");
  // A nonce shorter than its 8 bytes of time, a vector length the mode does not have.
  EXPECT_EQ(MessageDe([] { Cng(HandleAlgoChacha20Poly1305, std::vector<uint8_t>(32), {}, 0, 4, 16); }), CEchec);
  // The vector does match the announced 8 bytes, but AES-CBC takes 16: agreement between the two
  // arguments is not enough.
  EXPECT_EQ(MessageDe([] { Cng(HandleAlgoAesCbc, std::vector<uint8_t>(16), std::vector<uint8_t>(8), 8); }), CEchec);
  // A prefix serves as the vector of the message, and CBC cannot start from 12 bytes.
  EXPECT_EQ(MessageDe([] { Cng(HandleAlgoAesCbc, std::vector<uint8_t>(16), {}, 0, 12, 16); }), CEchec);
  // The plain form sizes its output on the announced block.
  EXPECT_EQ(MessageDe([] { Capi(HandleAlgoAesCbc, std::vector<uint8_t>(16), 8); }), CEchec);
}

TEST(Chiffreurs, CorruptCipherTextIsRefused)
{
  IPtr<IChiffreur> LChiffreur = Cng(HandleAlgoAesCbc, std::vector<uint8_t>(16, 7), CVecteurNist, 16);
  std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(Octets("message"));
  // "message" is 7 bytes, padded to a single block, so the cut form has 15 bytes and no complete
  // block left.
  std::vector<uint8_t> LTronque(LChiffre.begin(), LChiffre.end() - 1);
  std::vector<uint8_t> LAltere = LChiffre;
  // One changed bit scrambles the whole deciphered block, padding included. Key, vector and text
  // are fixed, so the outcome is the same on each run.
  LAltere.back() ^= 0x01;
  for (const std::vector<uint8_t>& LMauvais : {LTronque, LAltere, std::vector<uint8_t>{}}) {
    std::vector<uint8_t> LClair{1, 2, 3};
    EXPECT_FALSE(LChiffreur->TryDechiffrer(LMauvais, LClair));
    EXPECT_FALSE(LChiffreur->EstChiffrementDe(Octets("message"), LMauvais));
    EXPECT_EQ(MessageDe([&] { LChiffreur->Dechiffrer(LMauvais); }), "Échec de l'opération de chiffrement");
  }
  // The cipher text is well formed here but belongs to another message. The error text is the same
  // as for corrupt data, so a caller cannot tell the two cases apart by it.
  EXPECT_EQ(MessageDe([&] { LChiffreur->VerifierChiffrementDe(Octets("autre"), LChiffre); }), "Échec de l'opération de chiffrement");
  EXPECT_NO_THROW(LChiffreur->VerifierChiffrementDe(Octets("message"), LChiffre));
}

TEST(Chiffreurs, ModeWithoutVectorHasNoPadding)
{
  // A vector size of 0 turns padding off: 32 bytes in, 32 bytes out, and the caller must supply
  // whole blocks.
  IPtr<IChiffreur> LChiffreur = Cng(HandleAlgoAesCbc, std::vector<uint8_t>(16, 2), {}, 0);
  EXPECT_EQ(LChiffreur->Chiffrer(std::vector<uint8_t>(32, 9)).size(), 32u);
  try {
    // 15 bytes leave an incomplete block that nothing pads, which OpenSSL reports in the final
    // call.
    LChiffreur->Chiffrer(std::vector<uint8_t>(15, 9));
    FAIL();
  } catch (const EExceptionChiffrement& e) {
    // rfind with position 0 is a "starts with" test; the code and the reason after "0x" are left
    // open.
    EXPECT_EQ(e.Message.rfind("Chiffrement impossible (EVP_EncryptFinal_ex, 0x", 0), 0u) << e.Message;
  }
}

TEST(Chiffreurs, AuthenticatedLayoutIsNonceCipherTextTag)
{
  const std::vector<uint8_t> LCle(32, 0x42);
  IPtr<IChiffreur> LChiffreur = Cng(HandleAlgoChacha20Poly1305, LCle, {}, 0, 12, 16);
  const std::vector<uint8_t> LClair = Octets("Bonjour tout le monde");
  // The nonce starts with a time in milliseconds counted from 1601, and 11644473600000 is the
  // distance from 1601 to 1970, where time() starts. The bound is set one second early because
  // time() drops the fraction; the window then runs to two seconds after the reading.
  int64_t LAvant = (static_cast<int64_t>(time(nullptr)) - 1) * 1000 + 11644473600000;
  std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(LClair);
  ASSERT_EQ(LChiffre.size(), 12 + LClair.size() + 16);
  int64_t LHeure = 0;
  // The time is stored with its lowest byte first, so the loop starts at byte 7 and shifts each
  // lower byte in behind it.
  for (int i = 7; i >= 0; --i)
    LHeure = LHeure << 8 | LChiffre[static_cast<size_t>(i)];
  EXPECT_GE(LHeure, LAvant);
  EXPECT_LE(LHeure, LAvant + 3000);

  // Read back by OpenSSL directly: nonce = prefix, tag = suffix.
  EVP_CIPHER_CTX* LCtx = EVP_CIPHER_CTX_new();
  ASSERT_EQ(EVP_DecryptInit_ex2(LCtx, EVP_chacha20_poly1305(), LCle.data(), LChiffre.data(), nullptr), 1);
  std::vector<uint8_t> LRetour(LClair.size());
  int LEcrit = 0;
  ASSERT_EQ(EVP_DecryptUpdate(LCtx, LRetour.data(), &LEcrit, LChiffre.data() + 12, static_cast<int>(LClair.size())), 1);
  // The tag has to be given before the final call, which compares it. With 21 bytes of text it
  // starts at 12 + 21 = 33, and the whole message takes 49 bytes.
  ASSERT_EQ(EVP_CIPHER_CTX_ctrl(LCtx, EVP_CTRL_AEAD_SET_TAG, 16, LChiffre.data() + 12 + LClair.size()), 1);
  // The text is already written by now; this result is what tells whether the tag matched.
  EXPECT_EQ(EVP_DecryptFinal_ex(LCtx, LRetour.data() + LEcrit, &LEcrit), 1);
  EVP_CIPHER_CTX_free(LCtx);
  EXPECT_EQ(LRetour, LClair);

  EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair);
  std::vector<uint8_t> LAltere = LChiffre;
  // Byte 12 is the first one after the nonce, so the change hits the cipher text and the tag no
  // longer matches.
  LAltere[12] ^= 0x80;
  std::vector<uint8_t> LSortie;
  EXPECT_FALSE(LChiffreur->TryDechiffrer(LAltere, LSortie));
  // Nonce and tag alone take 12 + 16 = 28 bytes, so 27 is one short of the smallest valid message.
  EXPECT_FALSE(LChiffreur->TryDechiffrer(std::vector<uint8_t>(27, 0), LSortie));
  // Two calls draw two nonces.
  EXPECT_NE(LChiffreur->Chiffrer(LClair), LChiffre);
}

TEST(Chiffreurs, FactoryTakesThePlainFormOnlyForVectorLessCiphersWhenAsked)
{
  const std::string CEchec = "Échec de l'opération de chiffrement";
  // Once the self-test has run, which would overwrite the flag set.
  VerifierFormeGeneraleAes();
  const bool LAvant = AesSansVecteurParCapi;
  AesSansVecteurParCapi = true;
  // The plain form refuses a 20-byte key itself, the general form through OpenSSL.
  EXPECT_EQ(MessageDe([] { CreerChiffreurSymetrique(HandleAlgoAesCbc, std::vector<uint8_t>(20), {}, 16, 0, 0); }), CEchec);
  // A vector was given, which the plain form cannot take, so the general form is used although the
  // flag is true.
  EXPECT_NE(MessageDe([] { CreerChiffreurSymetrique(HandleAlgoAesCbc, std::vector<uint8_t>(20), std::vector<uint8_t>(16), 16, 0, 0); }),
            CEchec);
  AesSansVecteurParCapi = false;
  // With the flag off, a vector-less cipher goes to the general form as well.
  EXPECT_NE(MessageDe([] { CreerChiffreurSymetrique(HandleAlgoAesCbc, std::vector<uint8_t>(20), {}, 16, 0, 0); }), CEchec);
  AesSansVecteurParCapi = LAvant;
}

TEST(Chiffreurs, ACipherThatCannotDecipherSaysSo)
{
  IPtr<IChiffreur> LChiffreur(Creer<TChiffreurSensUnique>());
  EXPECT_EQ(MessageDe([&] { LChiffreur->Dechiffrer(std::vector<uint8_t>(16)); }), "Ce chiffreur ne permet pas le déchiffrement.");
  std::vector<uint8_t> LClair{1};
  EXPECT_FALSE(LChiffreur->TryDechiffrer(std::vector<uint8_t>(16), LClair));
  // TChiffreurSensUnique returns false without touching its output, so emptying LClair on failure
  // is the work of the base class.
  EXPECT_TRUE(LClair.empty());
}

TEST(Chiffreurs, CiphersOutliveTheAlgorithmCache)
{
  const std::vector<uint8_t> LCle(16, 3);
  IPtr<IChiffreur> LCapi = Capi(HandleAlgoAesCbc, LCle, 16);
  IPtr<IChiffreur> LCng = Cng(HandleAlgoAesCbc, LCle, {}, 16);
  std::vector<uint8_t> LAvant = LCng->Chiffrer(CClairNist);
  // Both ciphers were built before this call and must keep what they need from the algorithm once
  // the cache has let go of it.
  TSingletonCacheHandlesBCrypt::Vider();
  // LCapi has not enciphered yet, so this covers a first use after the cache is emptied, and the
  // next line a renewed one.
  EXPECT_EQ(LCapi->Chiffrer(CClairNist), LAvant);
  EXPECT_EQ(LCng->Chiffrer(CClairNist), LAvant);
  EXPECT_EQ(LCapi->Dechiffrer(LAvant), CClairNist);
}
