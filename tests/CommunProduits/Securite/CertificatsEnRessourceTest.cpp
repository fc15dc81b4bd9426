/*
 * Tests the loading of certificates with private keys from PFX resources of the program, their
 * cache and the cipher check made at startup. The fixture replaces the resource reader with a map
 * in memory and counts the reads, which shows whether a load came from the cache. The reader, the
 * cache, the password and the key mode are shared beyond one test, so they have to be put back.
 */
#include "CommunProduits/Securite/CertificatsEnRessource.h"
#include "CommunProduits/Securite/CertificatsEnRessourceEssais.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PkiTests.h"

namespace
{
class CertificatsEnRessourceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    pki::TDemande D;
    D.UsagesCle = "keyEncipherment";
    FCertificat = pki::Certificat(D);
    FEmpreinte = FCertificat->Empreinte(HandleAlgoSha1);
    // The resource is made with the program's own password, read back from its obfuscated form.
    std::string LMotDePasse = MotDePasseCertificatsEnRessourceParDefaut().ValeurEnClair();
    FRessources[NomRessourceCertificat(FEmpreinte)] = pki::Pfx(*FCertificat, LMotDePasse.c_str(), "Embarque");
    // The lambda keeps a pointer to the fixture, so TearDown must remove it before the fixture is
    // destroyed. It counts requests for absent names too.
    DefinirLecteurRessources([this](std::string_view ANom, std::vector<uint8_t>& AOctets) {
      ++FLectures;
      auto L = FRessources.find(std::string(ANom));
      if (L == FRessources.end())
        return false;
      AOctets = L->second;
      return true;
    });
  }
  void TearDown() override
  {
    DefinirLecteurRessources(nullptr);
    ViderCacheCertificatsEnRessource();
    AffecterModeClesCertificats(0);
  }

  IPtr<ICertificat> FCertificat;
  std::vector<uint8_t> FEmpreinte;
  std::map<std::string, std::vector<uint8_t>> FRessources;
  int FLectures = 0;
};

TEST_F(CertificatsEnRessourceTest, CacheParThreadDesClesNonPersistees)
{
  // The name is "C" followed by the thumbprint in upper-case hexadecimal, with leading zeros kept:
  // 0x01 gives "01".
  EXPECT_EQ(NomRessourceCertificat({0xAB, 0x01}), "CAB01");
  IPtr<ICertificat> LPremier = ChargerCertificatPriveEnRessource(FEmpreinte, oscProcessus, false);
  ASSERT_TRUE(LPremier);
  EXPECT_TRUE(LPremier->APourClePrivee());
  // The comparison is of object identity: the second load returns the same certificate without
  // another read.
  EXPECT_TRUE(ChargerCertificatPriveEnRessource(FEmpreinte, oscProcessus, false) == LPremier);
  EXPECT_EQ(FLectures, 1);
  // Persisted or exportable keys are imported again each time.
  EXPECT_FALSE(ChargerCertificatPriveEnRessource(FEmpreinte, oscUtilisateur, false) == LPremier);
  ChargerCertificatPriveEnRessource(FEmpreinte, oscProcessus, true);
  // One read for the cached load, one for the user scope and one for the exportable key.
  EXPECT_EQ(FLectures, 3);
  ViderCacheCertificatsEnRessource();
  ChargerCertificatPriveEnRessource(FEmpreinte, oscProcessus, false);
  EXPECT_EQ(FLectures, 4);
}

TEST_F(CertificatsEnRessourceTest, RessourceAbsenteOuMotDePasseChange)
{
  std::vector<uint8_t> LAutre(20, 7);
  EXPECT_THROW(ChargerCertificatPriveEnRessource(LAutre, oscProcessus, false), Exception);
  // Nothing has been loaded in this test yet, so the load really has to open the PFX, and the
  // wrong password makes it fail.
  DefinirMotDePasseCertificatsEnRessource(TypeMotDePasseOffusque::Create("autre"));
  EXPECT_THROW(ChargerCertificatPriveEnRessource(FEmpreinte, oscProcessus, false), Exception);
  // Shows that a failed load is not remembered, and also restores the global password, which
  // TearDown does not do.
  DefinirMotDePasseCertificatsEnRessource(MotDePasseCertificatsEnRessourceParDefaut());
  EXPECT_TRUE(ChargerCertificatPriveEnRessource(FEmpreinte, oscProcessus, false));
}

TEST_F(CertificatsEnRessourceTest, SondeAuDemarrage)
{
  TestChiffreurCertificatAuDemarrage(FEmpreinte);
  EXPECT_EQ(ModeClesCertificats, 0);
  // A certificate that cannot encipher fails at the cipher's creation, which is not caught.
  pki::TDemande D;
  D.UsagesCle = "digitalSignature";
  IPtr<ICertificat> LSignature = pki::Certificat(D);
  std::vector<uint8_t> LEmpreinte = LSignature->Empreinte(HandleAlgoSha1);
  // The resource exists and has the right password, so the key usage is what makes the call fail.
  FRessources[NomRessourceCertificat(LEmpreinte)] =
    pki::Pfx(*LSignature, MotDePasseCertificatsEnRessourceParDefaut().ValeurEnClair().c_str(), "x");
  EXPECT_THROW(TestChiffreurCertificatAuDemarrage(LEmpreinte), Exception);
}
}  // namespace
