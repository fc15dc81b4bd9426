/*
 * Tests the certificate class: names, extensions, thumbprints, validity, issuer matching, signing,
 * OAEP encryption, loading and ownership of the OpenSSL object. The fixture makes an authority and
 * a server certificate signed by it, with chosen extensions and serial number, and the tests
 * compare what the class reads with that request. Certificates with other usages or dates are made
 * inside the tests that need them. Encoding a certificate and loading it back gives one without
 * its private key, which is how the public-only cases are made.
 */
#include "CommunProduits/Securite/Certificats.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "tests/CommunProduits/Chiffrement/OutilsTestsChiffrement.h"
#include "PkiTests.h"

namespace
{
using pki::MessageDe;

class CertificatsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FAutorite = pki::Autorite();
    pki::TDemande D;
    D.Sujet = "C=FR,O=Varneth,OU=Console,CN=serveur.test";
    D.Emetteur = FAutorite.get();
    D.Serie = {0x80};  // DER writes 00 80: stored least significant byte first as 80 00
    // The IP entry stands between two DNS names so that a test can check it is skipped without
    // disturbing their order.
    D.Noms = "DNS:serveur.test,IP:127.0.0.1,DNS:autre.test";
    D.Aia = "caIssuers;URI:http://ca.test/autorite.crt,OCSP;URI:http://ocsp.test";
    D.UsagesEtendus = "serverAuth,clientAuth,1.3.6.1.4.1.311.20.2.2";
    FServeur = pki::Certificat(D);
  }

  IPtr<ICertificat> FAutorite;
  IPtr<ICertificat> FServeur;
};

TEST_F(CertificatsTest, NomsDansLesTroisFormes)
{
  // The request lists the parts from C to CN; the names are returned in the opposite order, CN
  // first.
  EXPECT_EQ(FServeur->NomSujet(CFormatNomX500), "CN=serveur.test, OU=Console, O=Varneth, C=FR");
  EXPECT_EQ(FServeur->NomSujet(CFormatNomSimple), "serveur.test, Console, Varneth, FR");
  EXPECT_EQ(FServeur->NomSujet(CFormatNomOid), "2.5.4.3=serveur.test, 2.5.4.11=Console, 2.5.4.10=Varneth, 2.5.4.6=FR");
  EXPECT_EQ(FServeur->NomEmetteur(CFormatNomX500), "CN=Autorite de test, O=Varneth, C=FR");
}

TEST_F(CertificatsTest, UsagesEtExtensions)
{
  EXPECT_EQ(FServeur->UsagesEtendus(),
            (TypeUsagesEtendus{ueAuthentificationClient, ueAuthentificationServeur, ueOuvertureSessionCarteAPuce}));
  EXPECT_EQ(FServeur->UsagesCle(), (TypeUsagesCle{ucSignatureNumerique, ucChiffrementCle}));
  EXPECT_EQ(FAutorite->UsagesCle(), (TypeUsagesCle{ucSignatureCertificat, ucSignatureCrl, ucSignatureCrlHorsLigne}));
  // IP entries are not DNS names; the order of the extension is kept.
  EXPECT_EQ(FServeur->NomsDns(), (std::vector<std::string>{"serveur.test", "autre.test"}));
  // The extension also holds an OCSP address; the caIssuers one is returned.
  EXPECT_EQ(FServeur->UrlEmetteurAutorite(), "http://ca.test/autorite.crt");
  EXPECT_EQ(FServeur->IdentifiantCleAutorite(), FAutorite->IdentifiantCleSujet());
  EXPECT_EQ(FServeur->IdentifiantCleSujet().size(), 20u);

  pki::TDemande D;
  D.UsagesCle = "";
  D.UsagesEtendus = "";
  D.Noms = "";
  IPtr<ICertificat> LNu = pki::Certificat(D);
  // Absent extensions read as empty sets, lists or text, not as errors.
  EXPECT_TRUE(LNu->UsagesEtendus().EstVide());
  EXPECT_TRUE(LNu->UsagesCle().EstVide());
  EXPECT_TRUE(LNu->NomsDns().empty());
  EXPECT_EQ(LNu->UrlEmetteurAutorite(), "");
  EXPECT_TRUE(LNu->IdentifiantCleAutorite().empty());
}

TEST_F(CertificatsTest, EmpreintesDesOctetsDer)
{
  std::vector<uint8_t> LDer = FServeur->Encoder();
  // The thumbprint is the hash of the whole DER encoding, so it can be recomputed from Encoder
  // alone.
  EXPECT_EQ(FServeur->Empreinte(HandleAlgoSha256), HacheSha256(LDer));
  EXPECT_EQ(FServeur->Empreinte(HandleAlgoSha1), HacherOctets(HandleAlgoSha1, LDer));
  EXPECT_EQ(FServeur->Empreinte(HandleAlgoMd5).size(), 16u);
  // SHA-384 is refused for thumbprints although Signer accepts it further down.
  EXPECT_EQ(MessageDe([&] { FServeur->Empreinte(HandleAlgoSha384); }), "Fonctionnalité non implémentée");
}

TEST_F(CertificatsTest, PeriodeDeValidite)
{
  int64_t LDebut = FServeur->DebutValidite();
  int64_t LFin = FServeur->FinValidite();
  // The certificate starts one hour before it is made; the margin of 5000 ms covers the time that
  // passes before this line.
  EXPECT_NEAR(static_cast<double>(LDebut), static_cast<double>(MaintenantUtcMs() - 3600 * 1000), 5000.0);
  EXPECT_TRUE(FServeur->EstValideLe(LDebut));
  EXPECT_FALSE(FServeur->EstValideLe(LDebut - 1));
  EXPECT_TRUE(FServeur->EstValideLe(LFin - 1));
  // The period includes its start and excludes its end, to the millisecond.
  EXPECT_FALSE(FServeur->EstValideLe(LFin));
  FServeur->VerifierValidite();

  // One certificate has expired and the other is not yet valid; both give the same message.
  for (auto [LDebutS, LFinS] : {std::pair{-7200L, -3600L}, std::pair{3600L, 7200L}}) {
    pki::TDemande D;
    D.DebutSecondes = LDebutS;
    D.FinSecondes = LFinS;
    IPtr<ICertificat> LHors = pki::Certificat(D);
    EXPECT_EQ(MessageDe([&] { LHors->VerifierValidite(); }), "Le certificat ne peut pas être utilisé hors de sa période de validité.");
  }
}

TEST_F(CertificatsTest, EmisParAvecNumeroDeSerieComplete)
{
  std::string LEmetteur = FServeur->NomEmetteur(CFormatNomX500);
  EXPECT_TRUE(FServeur->EstEmisPar(LEmetteur, {0x80}));
  // The stored serial is 80 00, least significant byte first. A shorter one is completed with
  // zeros, so 80 matches, but a longer one is not cut, so 80 00 00 does not.
  EXPECT_TRUE(FServeur->EstEmisPar(LEmetteur, {0x80, 0x00}));
  EXPECT_FALSE(FServeur->EstEmisPar(LEmetteur, {0x80, 0x00, 0x00}));
  EXPECT_FALSE(FServeur->EstEmisPar(LEmetteur, {0x81}));
  // Names are compared after parsing, so the missing spaces do not matter; a text that cannot be
  // parsed gives false, not an exception.
  EXPECT_TRUE(FServeur->EstEmisPar("CN=Autorite de test,O=Varneth,C=FR", {0x80}));
  EXPECT_FALSE(FServeur->EstEmisPar("CN=Autre, O=Varneth, C=FR", {0x80}));
  EXPECT_FALSE(FServeur->EstEmisPar("pas un nom", {0x80}));
}

TEST_F(CertificatsTest, SignatureEtVerification)
{
  std::vector<uint8_t> LDonnees = Octets("Métadonnées à signer");
  for (TypeHandleAlgorithme LAlgo : {HandleAlgoSha1, HandleAlgoSha256, HandleAlgoSha384}) {
    std::vector<uint8_t> LSignature = FServeur->Signer(LDonnees, LAlgo);
    // An RSA signature is as long as the modulus: 256 bytes for a 2048-bit key.
    EXPECT_EQ(LSignature.size(), 256u);
    // The public half alone (a certificate read back without key) checks it.
    IPtr<ICertificat> LPublic = ChargerCertificat(FServeur->Encoder());
    LPublic->VerifierSignature(LDonnees, LSignature, LAlgo);
    // A single changed bit must be enough for the check to throw.
    LSignature[10] ^= 1;
    EXPECT_THROW(LPublic->VerifierSignature(LDonnees, LSignature, LAlgo), EExceptionChiffrement);
  }
  IPtr<ICertificat> LSansCle = ChargerCertificat(FServeur->Encoder());
  EXPECT_FALSE(LSansCle->APourClePrivee());
  EXPECT_EQ(MessageDe([&] { LSansCle->Signer(LDonnees, HandleAlgoSha256); }), "Impossible d'accéder à la clé privée du certificat.");
}

TEST_F(CertificatsTest, ChiffreurOaep)
{
  IPtr<IChiffreur> LChiffreur = CreerChiffreurCertificatOaep(FServeur);
  std::vector<uint8_t> LClair = Octets("clé de session");
  std::vector<uint8_t> LChiffre = LChiffreur->Chiffrer(LClair);
  EXPECT_EQ(LChiffre.size(), 256u);
  EXPECT_NE(LChiffreur->Chiffrer(LClair), LChiffre);  // OAEP is randomised
  EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair);
  // Encrypting the clear text again would give other bytes, so this check cannot be a plain
  // comparison of two encryptions.
  LChiffreur->VerifierChiffrementDe(LClair, LChiffre);
  std::vector<uint8_t> LRetour;
  LChiffre[0] ^= 1;
  // The Try form reports altered input by returning false.
  EXPECT_FALSE(LChiffreur->TryDechiffrer(LChiffre, LRetour));

  IPtr<IChiffreur> LPublic = CreerChiffreurCertificatOaep(ChargerCertificat(FServeur->Encoder()));
  EXPECT_FALSE(LPublic->PeutDechiffrer());

  pki::TDemande D;
  D.UsagesCle = "digitalSignature";
  EXPECT_EQ(MessageDe([&] { CreerChiffreurCertificatOaep(pki::Certificat(D)); }), "Ce certificat n'est pas un certificat de chiffrement.");
  // A certificate without the key usage extension is refused like one that allows signing alone.
  D.UsagesCle = "";
  EXPECT_EQ(MessageDe([&] { CreerChiffreurCertificatOaep(pki::Certificat(D)); }), "Ce certificat n'est pas un certificat de chiffrement.");
}

TEST_F(CertificatsTest, ChargementDerPemEtRefus)
{
  std::vector<uint8_t> LDer = FServeur->Encoder();
  EXPECT_EQ(ChargerCertificat(LDer)->Empreinte(HandleAlgoSha1), FServeur->Empreinte(HandleAlgoSha1));
  BIO* LBio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(LBio, FServeur->Contexte(false));
  char* p = nullptr;
  long n = BIO_get_mem_data(LBio, &p);
  // p points into the memory of the BIO, so the bytes are copied before BIO_free releases them.
  std::vector<uint8_t> LPem(p, p + n);
  BIO_free(LBio);
  EXPECT_EQ(ChargerCertificat(LPem)->Empreinte(HandleAlgoSha1), FServeur->Empreinte(HandleAlgoSha1));

  // Empty input, text that is no certificate and a DER cut after 40 bytes. The messages are
  // compared up to the error code, which may differ between them.
  for (const std::vector<uint8_t>& LMauvais :
       {std::vector<uint8_t>{}, Octets("pas un certificat"), std::vector<uint8_t>(LDer.begin(), LDer.begin() + 40)})
    EXPECT_EQ(MessageDe([&] { ChargerCertificat(LMauvais); }).rfind("Impossible de charger le certificat [0x", 0), 0u);
}

TEST_F(CertificatsTest, DuplicationEtCession)
{
  IPtr<ICertificat> LCopie = FServeur->Dupliquer();
  EXPECT_TRUE(LCopie->APourClePrivee());
  // With true the OpenSSL object is handed over: FServeur no longer holds it, and the caller has
  // to free it.
  X509* LCede = FServeur->Contexte(true);
  EXPECT_EQ(FServeur->Contexte(false), nullptr);
  // The duplicate shares the same X509 object instead of copying it. It has its own reference, so
  // its name can still be read after X509_free below.
  EXPECT_EQ(LCopie->Contexte(false), LCede);
  X509_free(LCede);
  EXPECT_EQ(LCopie->NomSujet(CFormatNomSimple), "serveur.test, Console, Varneth, FR");
}

TEST(NomsX509, TexteEnNomDansLesDeuxOrdres)
{
  X509_NAME* LDirect = TexteEnNomX509("CN=a, O=\"Varneth, SA\", C=FR", false);
  // The flag says that the text runs in the opposite order, so both calls must build the same
  // name. The comma inside the quotes does not separate parts, which leaves three entries.
  X509_NAME* LInverse = TexteEnNomX509("C=FR, O=\"Varneth, SA\", CN=a", true);
  ASSERT_NE(LDirect, nullptr);
  ASSERT_NE(LInverse, nullptr);
  EXPECT_EQ(X509_NAME_cmp(LDirect, LInverse), 0);
  EXPECT_EQ(X509_NAME_entry_count(LDirect), 3);
  X509_NAME_free(LDirect);
  X509_NAME_free(LInverse);
  // Empty text, a part without "=", a missing attribute name, an unclosed quote and an unknown
  // attribute all give null, so there is nothing to free.
  for (const char* LMauvais : {"", "CN", "=x", "CN=\"non fermé", "INCONNU=x"})
    EXPECT_EQ(TexteEnNomX509(LMauvais, false), nullptr) << LMauvais;
}
}  // namespace
