/*
 * Tests the protection of a user's secrets with a key kept in a file, and the credentials file
 * that relies on it. Two local functions encipher and decipher the stored layout directly with
 * OpenSSL, independently of the code under test, so a change of layout is noticed even if writing
 * and reading still agree with each other. Each test works in a temporary folder that is removed
 * afterwards.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CommunProduits/Securite/ConfigClientsHttp.h"
#include "CommunProduits/Securite/ProtectionUtilisateur.h"

namespace
{
namespace fs = std::filesystem;

class ProtectionUtilisateur : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_protectionXXXXXX";
    FDossier = mkdtemp(LModele);
    // The subfolder "u" does not exist yet, so the first protection has to create it along with
    // the key.
    FCle = (FDossier / "u/Cle.bin").string();
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier;
  std::string FCle;
};

std::string Lire(const std::string& AFichier)
{
  // Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
  std::ifstream F(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

// AES-256-GCM as the stored layout has it: the nonce, the tag, then the enciphered bytes.
std::string DechiffrerDisposition(const std::string& ACle, const std::string& AProtege)
{
  const auto* p = reinterpret_cast<const unsigned char*>(AProtege.data());
  // 28 is 12 bytes of nonce plus 16 of tag, so 40 stored bytes give 12 clear ones. The input must
  // hold at least 28 bytes, or the subtraction wraps round.
  std::string LClair(AProtege.size() - 28, '\0');
  EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
  int n = 0, m = 0;
  // The order counts: the tag must be set before the final call, which is the one that compares
  // it. The key is read as 32 raw bytes.
  bool LOk = EVP_DecryptInit_ex(C, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(ACle.data()), p) == 1 &&
    EVP_DecryptUpdate(C, reinterpret_cast<unsigned char*>(LClair.data()), &n, p + 28, static_cast<int>(LClair.size())) == 1 &&
    EVP_CIPHER_CTX_ctrl(C, EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char*>(p + 12)) == 1 &&
    EVP_DecryptFinal_ex(C, reinterpret_cast<unsigned char*>(LClair.data()) + n, &m) == 1;
  EVP_CIPHER_CTX_free(C);
  return LOk ? LClair : "<indéchiffrable>";
}

std::string ChiffrerDisposition(const std::string& ACle, const std::string& AClair)
{
  std::string LSortie(28 + AClair.size(), '\0');
  auto* p = reinterpret_cast<unsigned char*>(LSortie.data());
  // The reader takes the nonce from these first 12 bytes, so a fixed series (0, 7, 14 up to 77) is
  // enough for a test.
  for (int i = 0; i < 12; ++i)
    p[i] = static_cast<unsigned char>(i * 7);
  EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
  int n = 0, m = 0;
  // The tag exists only once the final call is done, so it is fetched last and written into the
  // gap left at bytes 12 to 27.
  EXPECT_TRUE(EVP_EncryptInit_ex(C, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(ACle.data()), p) == 1 &&
              EVP_EncryptUpdate(C, p + 28, &n, reinterpret_cast<const unsigned char*>(AClair.data()), static_cast<int>(AClair.size())) ==
                1 &&
              EVP_EncryptFinal_ex(C, p + 28 + n, &m) == 1 && EVP_CIPHER_CTX_ctrl(C, EVP_CTRL_GCM_GET_TAG, 16, p + 12) == 1);
  EVP_CIPHER_CTX_free(C);
  return LSortie;
}
}  // namespace

TEST_F(ProtectionUtilisateur, LAllerRetourEtLesRefus)
{
  // With no key file there is nothing to decipher with, and the answer is nullopt, not an
  // exception.
  EXPECT_EQ(DeprotegerPourUtilisateur(std::vector<uint8_t>(40, 1), FCle), std::nullopt);
  EXPECT_FALSE(fs::exists(FCle)) << "lire ne crée pas de clé";

  std::vector<uint8_t> LProtege = ProtegerPourUtilisateur("mot de passe", FCle);
  struct stat S
  {};
  ASSERT_EQ(0, stat(FCle.c_str(), &S));
  // The key file was created by the first protection, readable and writable by its owner alone.
  EXPECT_EQ(0600u, S.st_mode & 0777);
  EXPECT_EQ(std::string(LProtege.begin(), LProtege.end()).find("mot de passe"), std::string::npos);
  EXPECT_EQ(DeprotegerPourUtilisateur(LProtege, FCle), "mot de passe");
  // The same text under the same key must give other bytes each time.
  EXPECT_NE(ProtegerPourUtilisateur("mot de passe", FCle), LProtege) << "un nonce neuf à chaque fois";

  std::vector<uint8_t> LAbime = LProtege;
  // One flipped bit in the enciphered part is enough for the GCM tag to reject the whole.
  LAbime.back() ^= 1;
  EXPECT_EQ(DeprotegerPourUtilisateur(LAbime, FCle), std::nullopt);
  // 20 bytes cannot even hold the nonce and the tag, which take 28.
  EXPECT_EQ(DeprotegerPourUtilisateur(std::vector<uint8_t>(LProtege.begin(), LProtege.begin() + 20), FCle), std::nullopt);
  // Another user's key, or one made afresh.
  const std::string LAutre = (FDossier / "v/Cle.bin").string();
  (void)ProtegerPourUtilisateur("", LAutre);
  // A wrong key looks the same to the caller as damaged data: nullopt in both cases.
  EXPECT_EQ(DeprotegerPourUtilisateur(LProtege, LAutre), std::nullopt);
  // A key others can read is refused.
  chmod(FCle.c_str(), 0644);
  // This one raises, because the fault lies in the key file and not in the data.
  EXPECT_THROW((void)DeprotegerPourUtilisateur(LProtege, FCle), Exception);
}

// The credentials file keeps its layout: one written before the protection was shared reads.
TEST_F(ProtectionUtilisateur, UnFichierDIdentifiantsExistantSeLitEncore)
{
  const std::string LFichier = (FDossier / "u/InfoAuth.bin").string();
  TypeConfigClientsHttp C;
  TypeInfoAuthHttp LInfo;
  LInfo.Schema = 1;
  LInfo.Identifiant.AffecterValeur("util");
  LInfo.MotDePasse.AffecterValeur("secret");
  C.SetInfoAuthProxy("p:3128", LInfo);
  C.EcrireInfoAuthUtilisateur(LFichier, FCle);
  const std::string LCle = Lire(FCle), LEcrit = Lire(LFichier);
  // The marker is five characters long, which is why the next line skips five before deciphering.
  ASSERT_EQ(LEcrit.rfind("VNIA1", 0), 0u);
  const std::string LClair = DechiffrerDisposition(LCle, LEcrit.substr(5));
  ASSERT_NE(LClair.find("InfoAuthProxy"), std::string::npos) << LClair;

  // The temporary stream is destroyed at the end of the statement, so the file is closed before it
  // is read back.
  std::ofstream(LFichier, std::ios::binary | std::ios::trunc) << "VNIA1" << ChiffrerDisposition(LCle, LClair);
  TypeConfigClientsHttp L;
  // A new object, so that the values checked below can only come from the file.
  L.LireInfoAuthUtilisateur(LFichier, FCle);
  // The proxies and their credentials are parallel lists: index 0 of one goes with index 0 of the
  // other.
  ASSERT_EQ(L.FTabProxiesAvecInfoAuth, std::vector<std::string>{"p:3128"});
  EXPECT_EQ(L.FTabInfoAuth[0].MotDePasse.ValeurEnClair(), "secret");
}
