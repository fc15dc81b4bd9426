/*
 * Exercises the certificate stores on real folders: adding, searching, removing, and importing
 * PKCS#12 and PEM data. The fixture redirects the machine and user stores to a temporary folder
 * and issues a server certificate from a test authority. Tests then open stores by name, often
 * twice, to show that what one object wrote another can read. Refusals are checked through the
 * exception's message.
 */
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/MagasinsCertificatsEssais.h"

#include <sys/stat.h>

#include <fstream>

#include <openssl/pem.h>

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "tests/CommunProduits/Chiffrement/OutilsTestsChiffrement.h"
#include "PkiTests.h"

namespace
{
using pki::MessageDe;

// FDossiers is built with the fixture, before SetUp, and destroyed after the test body, so every
// store opened by a test lands in the temporary folder. The certificates are made anew for each
// test.
class MagasinsCertificatsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FAutorite = pki::Autorite();
    pki::TDemande D;
    D.Emetteur = FAutorite.get();
    // A serial number whose high bit is set: its DER encoding needs a leading zero byte, which the
    // search by serial number relies on below.
    D.Serie = {0x80};
    FServeur = pki::Certificat(D);
  }

  pki::TDossiersMagasins FDossiers;
  IPtr<ICertificat> FAutorite;
  IPtr<ICertificat> FServeur;
};

TEST_F(MagasinsCertificatsTest, AjoutRechercheEtRetrait)
{
  IPtr<IMagasinCertificats> LMy = OuvrirMagasinCertificats("MY", true);
  EXPECT_EQ(LMy->Dossier(), FDossiers.Racine() + "/machine/MY");
  // The second argument is a Windows security descriptor string; whatever it grants, the file mode
  // checked below must stay 0600.
  IPtr<ICertificat> LStocke = LMy->Ajouter(FServeur, "D:(A;;GA;;;SY)");
  EXPECT_TRUE(LStocke->APourClePrivee());
  LMy->Ajouter(FAutorite, "");

  // A private key is written for the store's owner alone.
  std::string LFichier = LMy->Dossier() + "/" + TableauOctetsEnHexa(FServeur->Empreinte(HandleAlgoSha1), true) + ".pem";
  // The file is named after the SHA-1 thumbprint in hexadecimal, so the path can be worked out
  // from the certificate alone.
  struct stat LEtat
  {};
  ASSERT_EQ(stat(LFichier.c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);

  // Read back by another opening, with its key.
  IPtr<IMagasinCertificats> LRelu = OuvrirMagasinCertificats("my", true);
  // The store was filled as "MY" and is reopened as "my": the case of the name must not lead to
  // another folder.
  EXPECT_EQ(LRelu->Certificats().size(), 2u);
  // Only the bytes are passed, not the algorithm; the three lengths are 16, 20 and 32 bytes.
  for (TypeHandleAlgorithme LAlgo : {HandleAlgoMd5, HandleAlgoSha1, HandleAlgoSha256}) {
    IPtr<ICertificat> LTrouve = LRelu->ChercherParEmpreinte(FServeur->Empreinte(LAlgo));
    ASSERT_TRUE(LTrouve);
    EXPECT_TRUE(LTrouve->APourClePrivee());
  }
  // Twenty bytes is a valid SHA-1 length, so an unknown thumbprint gives a null result; 24 bytes
  // matches no supported length and raises instead.
  EXPECT_FALSE(LRelu->ChercherParEmpreinte(std::vector<uint8_t>(20, 0)));
  EXPECT_EQ(MessageDe([&] { LRelu->ChercherParEmpreinte(std::vector<uint8_t>(24, 0)); }),
            "La valeur de hachage n'a pas la taille attendue");
  // The subject search ignores case. It also accepts part of the name, as the search for "serveur"
  // in the PKCS#12 test shows.
  EXPECT_EQ(LRelu->ChercherParSujet("SERVEUR.TEST")->Empreinte(HandleAlgoSha1), FServeur->Empreinte(HandleAlgoSha1));
  EXPECT_FALSE(LRelu->ChercherParSujet("absent"));

  IPtr<ICertificat> LARetirer = LRelu->ChercherParSujet("serveur.test");
  LRelu->Retirer(LARetirer);
  // Removal also empties the object passed in, so a caller must not use its context afterwards.
  EXPECT_EQ(LARetirer->Contexte(false), nullptr);
  EXPECT_EQ(LRelu->Certificats().size(), 1u);
  // The certificate is already gone, so a second removal raises. Searching with rfind from
  // position 0 and expecting 0 is a prefix test, which leaves the rest of the message free.
  EXPECT_EQ(MessageDe([&] { LRelu->Retirer(FServeur->Dupliquer()); }).rfind("Échec de la suppression d'un certificat", 0), 0u);

  // The user's stores are others.
  EXPECT_TRUE(OuvrirMagasinCertificats("MY", false)->Certificats().empty());
}

TEST_F(MagasinsCertificatsTest, EmetteurEtNumeroSerieDansLesDeuxOrdres)
{
  IPtr<IMagasinCertificats> LCa = OuvrirMagasinCertificats("CA", true);
  LCa->Ajouter(FServeur, "");
  std::vector<uint8_t> LEmpreinte = FServeur->Empreinte(HandleAlgoSha1);
  // The null test comes first because a failed search gives no object to ask for a thumbprint.
  auto LTrouve = [&](const char* AEmetteur, std::vector<uint8_t> ASerie) {
    IPtr<ICertificat> C = LCa->ChercherParEmetteurEtNumeroSerie(AEmetteur, ASerie);
    return C && C->Empreinte(HandleAlgoSha1) == LEmpreinte;
  };
  EXPECT_TRUE(LTrouve("CN=Autorite de test, O=Varneth, C=FR", {0x80}));
  // Both the name and the serial number are accepted reversed: DER stores 0x80 as 00 80, since a
  // lone 80 would be negative, and reading that backwards gives 80 00.
  EXPECT_TRUE(LTrouve("C=FR, O=Varneth, CN=Autorite de test", {0x80, 0x00}));
  // One sign byte is accepted, but a further zero makes it another serial number.
  EXPECT_FALSE(LTrouve("CN=Autorite de test, O=Varneth, C=FR", {0x80, 0x00, 0x00}));
  EXPECT_FALSE(LTrouve("CN=Autre, O=Varneth, C=FR", {0x80}));
}

TEST_F(MagasinsCertificatsTest, NomsDeMagasinQuiSortentDuDossier)
{
  // The name becomes a folder name, so an empty one, one with a slash or ".." must be refused
  // before it designates a place outside the store's own folder.
  for (const char* LNom : {"", "../MY", "a/b", ".."})
    EXPECT_EQ(MessageDe([&] { OuvrirMagasinCertificats(LNom, true); }).rfind("Impossible d'ouvrir le magasin de certificats \"", 0), 0u)
      << LNom;
}

TEST_F(MagasinsCertificatsTest, RacinesDuSystemeEnLectureDansRoot)
{
  std::string LFaisceau = FDossiers.Racine() + "/faisceau.pem";
  {
    // The inner block closes the stream, so the file is complete before its path is handed over.
    std::ofstream LFlux(LFaisceau);
    BIO* LBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(LBio, FAutorite->Contexte(false));
    char* p = nullptr;
    // The BIO only lends this memory: the bytes must be written out before BIO_free.
    long n = BIO_get_mem_data(LBio, &p);
    LFlux.write(p, n);
    BIO_free(LBio);
  }
  DefinirFichierRacinesSysteme(LFaisceau);
  IPtr<IMagasinCertificats> LRoot = OuvrirMagasinCertificats("ROOT", true);
  EXPECT_TRUE(LRoot->ChercherParEmpreinte(FAutorite->Empreinte(HandleAlgoSha1)));
  // The system's roots can be found through ROOT, but they do not count as added ones and do not
  // appear in CA.
  EXPECT_TRUE(RacinesAjoutees(true).empty());
  EXPECT_TRUE(OuvrirMagasinCertificats("CA", true)->Certificats().empty());
  // The path is a setting of the whole program and its file goes away with the fixture's folder,
  // so it is cleared here.
  DefinirFichierRacinesSysteme("");
}

TEST_F(MagasinsCertificatsTest, ImportPkcs12)
{
  std::vector<uint8_t> LPfx = pki::Pfx(*FServeur, "mot de passe", "Serveur de test", {FAutorite.get()});
  IPtr<IMagasinCertificats> LMagasin = OuvrirPfx(LPfx, TypeMotDePasseOffusque::Create("mot de passe"), oscProcessus, false);
  // A store opened from PKCS#12 bytes has no folder behind it.
  EXPECT_EQ(LMagasin->Dossier(), "");
  std::vector<IPtr<ICertificat>> LCertificats = LMagasin->Certificats();
  ASSERT_EQ(LCertificats.size(), 2u);
  // The certificate that owns the private key comes first; the accompanying authority follows
  // without a key.
  EXPECT_TRUE(LCertificats[0]->APourClePrivee());
  EXPECT_EQ(LCertificats[0]->NomConvivial(), "Serveur de test");
  EXPECT_FALSE(LCertificats[1]->APourClePrivee());

  // The friendly name survives a folder store.
  IPtr<IMagasinCertificats> LMy = OuvrirMagasinCertificats("MY", false);
  LMy->Ajouter(LCertificats[0], "");
  EXPECT_EQ(LMy->ChercherParSujet("serveur")->NomConvivial(), "Serveur de test");

  // A wrong password, bytes that are not PKCS#12 and empty input must all end in the same kind of
  // message.
  for (const auto& [LOctets, LMotDePasse] :
       {std::pair{LPfx, "autre"}, std::pair{Octets("pas un pkcs12"), "mot de passe"}, std::pair{std::vector<uint8_t>{}, ""}})
    EXPECT_EQ(MessageDe([&] {
                OuvrirPfx(LOctets, TypeMotDePasseOffusque::Create(LMotDePasse), oscProcessus, false);
              }).rfind("Impossible d'ouvrir le magasin de certificats [0x", 0),
              0u);
}

TEST_F(MagasinsCertificatsTest, ImportDeFichiers)
{
  IPtr<IMagasinCertificats> LCa = OuvrirMagasinCertificats("CA", false);
  // The same function takes a bare DER certificate, with no password, and PKCS#12 data; it returns
  // the certificates it imported.
  EXPECT_EQ(ImporterFichierCertificats(FAutorite->Encoder(), {}, LCa).size(), 1u);
  std::vector<uint8_t> LPfx = pki::Pfx(*FServeur, "secret", "x");
  EXPECT_EQ(ImporterFichierCertificats(LPfx, TypeMotDePasseOffusque::Create("secret"), LCa).size(), 1u);
  EXPECT_EQ(LCa->Certificats().size(), 2u);
  EXPECT_THROW(ImporterFichierCertificats(Octets("rien"), {}, LCa), Exception);
}

// A PEM file whose key is under a passphrase: imported with its key, or not at all.
TEST_F(MagasinsCertificatsTest, ImportPemAvecCleChiffree)
{
  std::string LPem;
  {
    BIO* LBio = BIO_new(BIO_s_mem());
    ASSERT_EQ(PEM_write_bio_X509(LBio, FServeur->Contexte(false)), 1);
    // With no key buffer and no callback, OpenSSL takes the last argument as a null-terminated
    // passphrase; the cast is needed because that parameter is not const.
    ASSERT_EQ(
      PEM_write_bio_PKCS8PrivateKey(LBio, FServeur->ClePrivee(), EVP_aes_256_cbc(), nullptr, 0, nullptr, const_cast<char*>("secret")), 1);
    char* LDonnees = nullptr;
    const long n = BIO_get_mem_data(LBio, &LDonnees);
    LPem.assign(LDonnees, static_cast<size_t>(n));
    BIO_free(LBio);
  }
  const std::vector<uint8_t> LOctets(LPem.begin(), LPem.end());
  IPtr<IMagasinCertificats> LMy = OuvrirMagasinCertificats("MY", true);
  // The certificate itself is readable without the passphrase, so this guards against storing it
  // alone when its key cannot be deciphered.
  for (const char* LFaux : {"", "autre"}) {
    EXPECT_EQ(MessageDe([&] { ImporterFichierCertificats(LOctets, TypeMotDePasseOffusque::Create(LFaux), LMy); }),
              "La clé privée du fichier est protégée par un mot de passe qui ne permet pas de la déchiffrer : rien n'a été importé.")
      << LFaux;
    EXPECT_TRUE(LMy->Certificats().empty()) << LFaux;
  }
  const std::vector<IPtr<ICertificat>> LImportes = ImporterFichierCertificats(LOctets, TypeMotDePasseOffusque::Create("secret"), LMy);
  // Asserted rather than expected, since the next line reads the first element.
  ASSERT_EQ(LImportes.size(), 1u);
  EXPECT_TRUE(LImportes[0]->APourClePrivee());
  ASSERT_EQ(LMy->Certificats().size(), 1u);
  EXPECT_TRUE(LMy->Certificats()[0]->APourClePrivee());
}

TEST_F(MagasinsCertificatsTest, AidesSurCertificatAbsent)
{
  // An empty thumbprint gives a null result here, and the helpers below likewise answer for an
  // absent certificate instead of raising.
  EXPECT_FALSE(THlpCertificat::CertificatParEmpreinte({}));
  EXPECT_TRUE(THlpCertificat::EmpreinteDeCertificat(nullptr, HandleAlgoSha1).empty());
  EXPECT_EQ(THlpCertificat::ObjetDeCertificat(nullptr), "");
  EXPECT_EQ(THlpCertificat::ObjetDeCertificat(FServeur), "serveur.test");
  OuvrirMagasinCertificats("MY", true)->Ajouter(FServeur, "");
  // No store is named in the call; the certificate is found in the machine's MY store, where it
  // was just added.
  EXPECT_TRUE(THlpCertificat::CertificatParEmpreinte(FServeur->Empreinte(HandleAlgoSha1)));
}
}  // namespace
