/*
 * Checks the verdicts given on a TLS server certificate, from its role, key and dates up to its
 * chain, and then a local TLS exchange for a URL. A verdict is an exception whose text MessageDe
 * returns for comparison, while a bare call stands for success, since an exception would fail the
 * test. The fixture puts its own root in the "ROOT" store before each test, and the certificates
 * built by Serveur chain to the issuer they are given. The intermediate test depends on its order,
 * because each step relies on the store and the administrator state left by the previous one.
 */
#include "CommunProduits/Securite/TestCertificatServeur.h"
#include <gtest/gtest.h>

#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "PkiTests.h"
#include "tests/Commun/AdministrateurEssai.h"

namespace
{
using pki::MessageDe;

const std::string CManquant = "Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est manquant.";

class TestCertificatServeurTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FRacine = pki::Autorite();
    // Without this root in the store, a certificate issued by FRacine would be refused like the
    // one from the unknown authority below.
    OuvrirMagasinCertificats("ROOT", true)->Ajouter(FRacine, "");
  }

  // D is a copy, so setting the issuer leaves the caller's request unchanged and the same request
  // can serve for several certificates.
  IPtr<ICertificat> Serveur(ICertificat* AEmetteur, pki::TDemande D = {})
  {
    D.Emetteur = AEmetteur;
    return pki::Certificat(D);
  }

  pki::TDossiersMagasins FDossiers;
  IPtr<ICertificat> FRacine;
};

TEST_F(TestCertificatServeurTest, RefusDansLOrdreDesEtapes)
{
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(nullptr); }), "Le certificat est introuvable.");

  // No server role: refused before the key and the dates are looked at.
  pki::TDemande D;
  // Three defects are set together and then removed one by one. The message obtained each time
  // shows which check comes first: role, then private key, then dates.
  D.UsagesEtendus = "clientAuth";
  D.AvecCle = false;
  D.FinSecondes = -60;
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(Serveur(FRacine.get(), D)); }),
            "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant.");
  D.UsagesEtendus = "serverAuth";
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(Serveur(FRacine.get(), D)); }),
            "Le certificat ne convient pas car il n'y a pas de clé privée associée.");
  D.AvecCle = true;
  // The first period ended a minute ago after starting two hours ago; the second only starts in an
  // hour. Both must give the same message.
  for (auto [LDebut, LFin] : {std::pair{-7200L, -60L}, std::pair{3600L, 7200L}}) {
    D.DebutSecondes = LDebut;
    D.FinSecondes = LFin;
    std::string LMessage = MessageDe([&] { VerifierCertificatServeurTLS(Serveur(FRacine.get(), D)); });
    // With position 0, rfind can only match at the start, so this tests the prefix.
    EXPECT_EQ(LMessage.rfind("Le certificat n'est valide que du ", 0), 0u) << LMessage;
    // The dates depend on the clock, so only the length is compared: a day/month/year date takes
    // ten characters whatever its value.
    EXPECT_EQ(LMessage.size(), std::string("Le certificat n'est valide que du 01/01/2026 au 01/01/2026.").size());
  }
}

TEST_F(TestCertificatServeurTest, ChaineDeConfiance)
{
  VerifierCertificatServeurTLS(Serveur(FRacine.get()));

  // An authority the machine does not trust: the chain does not verify.
  IPtr<ICertificat> LInconnue = pki::Autorite("CN=Inconnue", 3);
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(Serveur(LInconnue.get())); }),
            "Le certificat ne convient pas (CertVerifyCertificateChainPolicy, 0x00000014) : unable to get local issuer "
            "certificate");
  // No issuer is set, so the certificate signs itself and the chain fails with another code than
  // for an unknown issuer.
  pki::TDemande LAutoSigne;
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(pki::Certificat(LAutoSigne)); }),
            "Le certificat ne convient pas (CertVerifyCertificateChainPolicy, 0x00000012) : self-signed certificate");
}

TEST_F(TestCertificatServeurTest, IntermediaireManquant)
{
  // The intermediate's key signs the server certificate: the test builds it with its key.
  pki::TDemande I;
  I.Sujet = "C=FR,O=Varneth,CN=Intermediaire de test";
  I.Emetteur = FRacine.get();
  I.IndexCle = 3;
  I.Autorite = true;
  I.UsagesCle = "keyCertSign";
  I.UsagesEtendus = "";
  I.Noms = "";
  IPtr<ICertificat> LIntermediaire = pki::Certificat(I);
  IPtr<ICertificat> LServeur = Serveur(LIntermediaire.get());
  // The candidate offered to the check is the intermediate reloaded from its encoding, without the
  // key that signed the server certificate.
  IPtr<ICertificat> LPublic = ChargerCertificat(LIntermediaire->Encoder());
  IPtr<IMagasinCertificats> LCa = OuvrirMagasinCertificats("CA", true);

  // Nowhere to be found: the chain cannot be built.
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(LServeur); }).rfind("Le certificat ne convient pas (", 0), 0u);

  // The first attempt runs as an ordinary user, which adds the advice to retry as administrator;
  // Definir(true) then switches the same object to an administrator.
  TAdministrateurEssai LUtilisateur(false);
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(LServeur, nullptr, {LPublic}); }),
            CManquant + " Veuillez retenter l'opération en exécutant l'application en tant qu'administrateur Windows.");
  LUtilisateur.Definir(true);
  // Never added silently: without confirmation, or refused.
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeurTLS(LServeur, nullptr, {LPublic}); }), CManquant);
  int LQuestions = 0;
  EXPECT_EQ(
    MessageDe([&] { VerifierCertificatServeurTLS(LServeur, [&](const IPtr<ICertificat>&) { return ++LQuestions, false; }, {LPublic}); }),
    CManquant);
  // Neither refusal may have written to the store, otherwise the confirmation below would prove
  // nothing.
  EXPECT_TRUE(LCa->Certificats().empty());
  // Confirmed: added to the machine's "CA" store, and not asked again.
  std::string LNomDemande;
  VerifierCertificatServeurTLS(LServeur,
                               [&](const IPtr<ICertificat>& C) {
                                 LNomDemande = C->NomSujet(CFormatNomSimple);
                                 return true;
                               },
                               {LPublic});
  // The simple name lists the subject's values from the last to the first: CN, O, then C.
  EXPECT_EQ(LNomDemande, "Intermediaire de test, Varneth, FR");
  EXPECT_TRUE(LCa->ChercherParEmpreinte(LPublic->Empreinte(HandleAlgoSha1)));
  // Neither a confirmation function nor a candidate is passed: this succeeds only because the
  // intermediate is now in the store.
  VerifierCertificatServeurTLS(LServeur);
  // The roots stay as they were.
  EXPECT_TRUE(RacinesAjoutees(true).size() == 1);
}

TEST_F(TestCertificatServeurTest, EchangesLocauxPourUneUrl)
{
  IPtr<ICertificat> LServeur = Serveur(FRacine.get());
  // The test starts no server for these URLs. Both host names are covered by the default request
  // of Serveur, and the port and path do not prevent success.
  TesterCertificatPourUrl("https://serveur.test:8443/brevane/", LServeur);
  TesterCertificatPourUrl("https://localhost/", LServeur);
  EXPECT_EQ(MessageDe([&] { TesterCertificatPourUrl("http://serveur.test/", LServeur); }), "L'URL doit commencer par https://");
  // Another host name passes the certificate check and fails the handshake.
  VerifierCertificatServeurTLS(LServeur);
  std::string LMessage = MessageDe([&] { TesterCertificatPourUrl("https://autre.test/", LServeur); });
  EXPECT_EQ(LMessage.rfind("Impossible de sécuriser l'échange avec TLS (0x", 0), 0u) << LMessage;
  EXPECT_NE(LMessage.find("hostname mismatch"), std::string::npos) << LMessage;
}
}  // namespace
