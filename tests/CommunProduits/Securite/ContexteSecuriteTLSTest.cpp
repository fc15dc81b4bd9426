/*
 * Runs a TLS client and a TLS server context against each other, mostly in memory, and checks
 * their states, data, certificates and error messages. The fixture creates an authority, trusts it
 * machine-wide and issues the default server certificate from it. A context turns plain data into
 * bytes to send and received bytes into plain data, but does no input or output itself:
 * EchangerDonneesTLS carries the bytes between the two, or a socket loop does so in one test. Both
 * sides must be started before bytes are exchanged, and a context that has failed is replaced, not
 * reused. The last test checks the splitting of records on hand-made headers.
 */
#include "CommunProduits/Securite/ContexteSecuriteTLS.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "CommunProduits/Securite/TestCertificatServeur.h"
#include "tests/CommunProduits/Chiffrement/OutilsTestsChiffrement.h"
#include "PkiTests.h"

namespace
{
using pki::MessageDe;

// "<prefix>NAME_OF_SUITE (0xHHHH)" with the suite number starting with ANumero.
bool EstDescription(const std::string& ATexte, const std::string& APrefixe, const std::string& ANumero)
{
  // Looks from the end, so the number is taken from the last parenthesis of the text.
  size_t LParenthese = ATexte.rfind(" (0x");
  // rfind with position 0 is a test of the beginning. The comparison with the prefix's size
  // demands at least one character of suite name after it.
  if (ATexte.rfind(APrefixe, 0) != 0 || LParenthese == std::string::npos || LParenthese <= APrefixe.size())
    return false;
  // Skips the four characters of " (0x". For "TLS 1.3, TLS_AES_256_GCM_SHA384 (0x1302)" this
  // leaves "1302)": five characters, the first that is not a hexadecimal digit at index 4.
  // Lower-case digits are refused.
  std::string LNumero = ATexte.substr(LParenthese + 4);
  return LNumero.size() == 5 && LNumero.back() == ')' && LNumero.rfind(ANumero, 0) == 0 &&
    LNumero.find_first_not_of("0123456789ABCDEF") == 4;
}

// Counts records one by one, giving the function under test a window that ends with the current
// record. The input must start on a record boundary and hold full headers, since the length is
// read from bytes 3 and 4 of each.
size_t NombreEnregistrements(const std::vector<uint8_t>& AOctets)
{
  size_t n = 0, p = 0;
  bool LInvalide = false;
  while (p < AOctets.size()) {
    // The length is big-endian and excludes the 5-byte header: a header ending in 0, 2 gives a
    // window of 7 bytes. The minimum keeps the window inside the buffer when the last record is
    // cut, in which case the result is 0 and the loop stops.
    size_t l = LongueurEnregistrementsTLSComplets(
      AOctets.data() + p, std::min<size_t>(AOctets.size() - p, 5 + ((size_t(AOctets[p + 3]) << 8) | AOctets[p + 4])), LInvalide);
    if (l == 0)
      break;
    p += l;
    ++n;
  }
  return n;
}

class ContexteSecuriteTLSTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FAutorite = pki::Autorite();
    // The second argument selects the machine's store; false selects the user's, as other tests
    // do. Without this entry the client would refuse FServeur.
    OuvrirMagasinCertificats("ROOT", true)->Ajouter(FAutorite, "");
    pki::TDemande D;
    D.Emetteur = FAutorite.get();
    FServeur = pki::Certificat(D);
  }

  IPtr<IContexteSecuriteTLS> Client(const char* ANom = "serveur.test", IPtr<ICertificat> ACertificat = nullptr)
  {
    return CreerContexteSecuriteTLS(CreerIdentificationTLSClient(ANom, false, ACertificat, CDrapeauxRequeteClientTLS));
  }
  // A null certificate selects FServeur, so a caller can change the flags alone by passing nullptr
  // first.
  IPtr<IContexteSecuriteTLS> Serveur(IPtr<ICertificat> ACertificat = nullptr, uint32_t ADrapeaux = CDrapeauxRequeteServeurTLS)
  {
    return CreerContexteSecuriteTLS(CreerIdentificationTLSServeur(ACertificat ? ACertificat : FServeur, false, ADrapeaux));
  }
  // Client and server started and their handshake run.
  void Etablir(IContexteSecuriteTLS& AClient, IContexteSecuriteTLS& AServeur)
  {
    AClient.Demarrer();
    AServeur.Demarrer();
    EchangerDonneesTLS(AClient, AServeur);
  }

  pki::TDossiersMagasins FDossiers;
  IPtr<ICertificat> FAutorite;
  IPtr<ICertificat> FServeur;
};

TEST_F(ContexteSecuriteTLSTest, EchangeCompletEnMemoire)
{
  IPtr<IContexteSecuriteTLS> LClient = Client();
  IPtr<IContexteSecuriteTLS> LServeur = Serveur();
  EXPECT_EQ(LClient->Etat(), etlsInitial);
  Etablir(*LClient, *LServeur);
  ASSERT_EQ(LClient->Etat(), etlsEtabli);
  ASSERT_EQ(LServeur->Etat(), etlsEtabli);
  // The client sees the server's certificate, but the server sees none, because the default flags
  // don't ask the client for one.
  EXPECT_EQ(LClient->CertificatPair()->Empreinte(HandleAlgoSha1), FServeur->Empreinte(HandleAlgoSha1));
  EXPECT_FALSE(LServeur->CertificatPair());

  LClient->ChiffrerDonnees(Octets("EHLO console"));
  EchangerDonneesTLS(*LClient, *LServeur);
  EXPECT_EQ(LServeur->ExtraireDonneesRecues(), Octets("EHLO console"));
  LServeur->ChiffrerDonnees(Octets("250 bienvenue"));
  EchangerDonneesTLS(*LClient, *LServeur);
  EXPECT_EQ(LClient->ExtraireDonneesRecues(), Octets("250 bienvenue"));
  // Extraction empties the buffer, so a second call without new data returns nothing.
  EXPECT_TRUE(LClient->ExtraireDonneesRecues().empty());

  // Set to true first, so that false can only come from the call.
  bool LObsolete = true;
  std::string LDescription = LClient->DescriptionConnexion(LObsolete);
  EXPECT_FALSE(LObsolete);
  EXPECT_TRUE(EstDescription(LDescription, "TLS 1.3, TLS_", "13")) << LDescription;

  // Closing takes two steps: the client is in etlsFermeture once it has asked, and the server
  // reaches etlsFerme only after the closing message has been carried over.
  LClient->Terminer();
  EXPECT_EQ(LClient->Etat(), etlsFermeture);
  EchangerDonneesTLS(*LClient, *LServeur);
  EXPECT_EQ(LServeur->Etat(), etlsFerme);
  LServeur->Terminer();  // already closed by the peer: nothing to do
  EXPECT_EQ(LServeur->Etat(), etlsFerme);
  // The connection can be described only while there is one; after closing, the call throws.
  EXPECT_THROW(LServeur->DescriptionConnexion(LObsolete), Exception);
}

TEST_F(ContexteSecuriteTLSTest, DescriptionEnTls12)
{
  IPtr<IInfoIdentificationTLS> LIdServeur = CreerIdentificationTLSServeur(FServeur, false, CDrapeauxRequeteServeurTLS);
  // OpenSSL copies the version limits from the SSL_CTX into a connection when it is created, so
  // the cap has to be set before the context is built.
  SSL_CTX_set_max_proto_version(LIdServeur->ContexteSsl(), TLS1_2_VERSION);
  IPtr<IContexteSecuriteTLS> LServeur = CreerContexteSecuriteTLS(LIdServeur);
  IPtr<IContexteSecuriteTLS> LClient = Client();
  Etablir(*LClient, *LServeur);
  bool LObsolete = true;
  std::string LDescription = LServeur->DescriptionConnexion(LObsolete);
  EXPECT_FALSE(LObsolete);
  // In TLS 1.2 the suite name also tells the key exchange and the kind of key, for example
  // TLS_ECDHE_RSA_WITH_AES_256_GCM_SHA384 with number C030.
  EXPECT_TRUE(EstDescription(LDescription, "TLS 1.2, TLS_ECDHE_RSA_WITH_", "C0")) << LDescription;
}

TEST_F(ContexteSecuriteTLSTest, AnciennesVersionsSeulementSurDemande)
{
  // The server allows the old versions and is capped at TLS 1.1, so it shares no version with a
  // default client.
  IPtr<IInfoIdentificationTLS> LIdServeur = CreerIdentificationTLSServeur(FServeur, true, CDrapeauxRequeteServeurTLS);
  SSL_CTX_set_max_proto_version(LIdServeur->ContexteSsl(), TLS1_1_VERSION);
  // A client without the old versions refuses the server.
  IPtr<IContexteSecuriteTLS> LClient = Client();
  IPtr<IContexteSecuriteTLS> LServeur = CreerContexteSecuriteTLS(LIdServeur);
  EXPECT_THROW(Etablir(*LClient, *LServeur), Exception);
  // Both contexts are made anew after the failure, but the server's identification serves again,
  // as it holds no state of one connection.
  LClient = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("serveur.test", true, nullptr, CDrapeauxRequeteClientTLS));
  LServeur = CreerContexteSecuriteTLS(LIdServeur);
  Etablir(*LClient, *LServeur);
  // Starts as false, the opposite of the other tests, so that true can only come from the call.
  bool LObsolete = false;
  std::string LDescription = LClient->DescriptionConnexion(LObsolete);
  EXPECT_TRUE(LObsolete);
  EXPECT_EQ(LDescription.rfind("TLS 1.1, ", 0), 0u) << LDescription;
}

TEST_F(ContexteSecuriteTLSTest, EnregistrementsPartielsEtGroupes)
{
  IPtr<IContexteSecuriteTLS> LClient = Client();
  IPtr<IContexteSecuriteTLS> LServeur = Serveur();
  Etablir(*LClient, *LServeur);
  LServeur->ChiffrerDonnees(Octets("premier"));
  LServeur->ChiffrerDonnees(Octets("second"));
  std::vector<uint8_t> LDeux = LServeur->ExtraireDonneesAEnvoyer();
  // The count of 2 also needs the handshake to have left nothing waiting to be sent; each
  // ChiffrerDonnees then gives one record.
  ASSERT_EQ(NombreEnregistrements(LDeux), 2u);

  // Half of the first record: nothing yet, the bytes are kept.
  std::vector<uint8_t> LDebut(LDeux.begin(), LDeux.begin() + 10);
  EXPECT_FALSE(LClient->TraiterDonneesRecues(LDebut));
  EXPECT_TRUE(LClient->ExtraireDonneesRecues().empty());
  // The rest completes it, and the second record comes in the same call.
  EXPECT_TRUE(LClient->TraiterDonneesRecues({LDeux.begin() + 10, LDeux.end()}));
  // The plain data comes out joined: record limits are not kept, and a caller that needs messages
  // must find their ends itself.
  EXPECT_EQ(LClient->ExtraireDonneesRecues(), Octets("premiersecond"));
}

TEST_F(ContexteSecuriteTLSTest, DecoupageEnEnregistrements)
{
  IPtr<IContexteSecuriteTLS> LClient = Client();
  IPtr<IContexteSecuriteTLS> LServeur = Serveur();
  Etablir(*LClient, *LServeur);
  // Empty input produces no record at all, not an empty one.
  LClient->ChiffrerDonnees({});
  EXPECT_TRUE(LClient->ExtraireDonneesAEnvoyer().empty());
  // A TLS record carries at most 16384 bytes of plain data, so 16385 needs a second record for the
  // last byte.
  std::vector<uint8_t> LGrand(16385, 'x');
  LClient->ChiffrerDonnees(LGrand);
  std::vector<uint8_t> LEnvoi = LClient->ExtraireDonneesAEnvoyer();
  EXPECT_EQ(NombreEnregistrements(LEnvoi), 2u);
  LServeur->TraiterDonneesRecues(LEnvoi);
  EXPECT_EQ(LServeur->ExtraireDonneesRecues(), LGrand);
}

TEST_F(ContexteSecuriteTLSTest, OperationsHorsEtat)
{
  IPtr<IContexteSecuriteTLS> LClient = Client();
  IPtr<IContexteSecuriteTLS> LServeur = Serveur();
  LClient->Demarrer();
  // The number in the message is the state found: 1 while the handshake is under way, 2 once
  // established. Encrypting too early also puts the context into etlsEchec, which is why a new
  // client is made below.
  EXPECT_EQ(MessageDe([&] { LClient->ChiffrerDonnees(Octets("trop tôt")); }),
            "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas dans "
            "l'état attendu (1).");
  EXPECT_EQ(LClient->Etat(), etlsEchec);

  LClient = Client();
  // The server made above serves here, since it has been neither started nor given any bytes until
  // now.
  Etablir(*LClient, *LServeur);
  EXPECT_EQ(MessageDe([&] { LClient->Demarrer(); }),
            "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas dans "
            "l'état attendu (2).");
}

TEST_F(ContexteSecuriteTLSTest, CertificatsRefusesParLeClient)
{
  pki::TDemande LExpire;
  LExpire.Emetteur = FAutorite.get();
  // Limits are in seconds from the present: this certificate was valid from two hours ago to one
  // hour ago.
  LExpire.DebutSecondes = -7200;
  LExpire.FinSecondes = -3600;
  // Copied to keep the same authority; only the period changes, so the date alone explains the
  // refusal.
  pki::TDemande LFutur = LExpire;
  LFutur.DebutSecondes = 3600;
  LFutur.FinSecondes = 7200;
  // Without an Emetteur the certificate is signed by its own key.
  pki::TDemande LAutoSigne;
  struct
  {
    const char* Nom;
    IPtr<ICertificat> Certificat;
    // The reasons are OpenSSL's own verification texts, so they depend on that library's wording.
    const char* Raison;
  } const CCas[] = {
    {"autre.test", FServeur, "hostname mismatch"},
    {"serveur.test", pki::Certificat(LExpire), "certificate has expired"},
    {"serveur.test", pki::Certificat(LFutur), "certificate is not yet valid"},
    {"serveur.test", pki::Certificat(LAutoSigne), "self-signed certificate"},
  };
  for (const auto& C : CCas) {
    IPtr<IContexteSecuriteTLS> LClient = Client(C.Nom);
    IPtr<IContexteSecuriteTLS> LServeur = Serveur(C.Certificat);
    std::string LMessage = MessageDe([&] { Etablir(*LClient, *LServeur); });
    // Only the beginning is compared, as the code after "0x" differs with the cause.
    EXPECT_EQ(LMessage.rfind("Impossible de sécuriser l'échange avec TLS (0x", 0), 0u) << LMessage;
    EXPECT_NE(LMessage.find(C.Raison), std::string::npos) << LMessage;
    EXPECT_EQ(LClient->Etat(), etlsEchec);
    // After a refusal, nothing is left waiting for the caller to send.
    EXPECT_TRUE(LClient->ExtraireDonneesAEnvoyer().empty());
  }
  // An empty name is refused in Demarrer, before any byte is exchanged, because there would be
  // nothing to compare the certificate with.
  EXPECT_EQ(MessageDe([&] { Client("")->Demarrer(); }), "Le nom du serveur distant est nécessaire pour vérifier son certificat.");
}

TEST_F(ContexteSecuriteTLSTest, RacinesDeLUtilisateur)
{
  IPtr<ICertificat> LAutorite = pki::Autorite("CN=Autorite de l'utilisateur", 3);
  pki::TDemande D;
  D.Emetteur = LAutorite.get();
  IPtr<ICertificat> LServeur = pki::Certificat(D);
  IPtr<IContexteSecuriteTLS> LClient = Client();
  IPtr<IContexteSecuriteTLS> LContexteServeur = Serveur(LServeur);
  // The authority is in no store yet, so its certificate is refused; adding it to the user's ROOT
  // store is the only change before the second attempt.
  EXPECT_THROW(Etablir(*LClient, *LContexteServeur), Exception);
  OuvrirMagasinCertificats("ROOT", false)->Ajouter(LAutorite, "");
  LClient = Client();
  LContexteServeur = Serveur(LServeur);
  Etablir(*LClient, *LContexteServeur);
  EXPECT_EQ(LClient->Etat(), etlsEtabli);
}

TEST_F(ContexteSecuriteTLSTest, CertificatClientDemandeParLeServeur)
{
  pki::TDemande D;
  D.Sujet = "CN=utilisateur";
  D.Emetteur = FAutorite.get();
  D.IndexCle = 2;
  D.UsagesEtendus = "clientAuth";
  D.Noms = "";
  IPtr<ICertificat> LCertificatClient = pki::Certificat(D);
  // With this flag the server asks for a certificate but does not require one. The case without
  // any has to run before the certificate is added to the user's store.
  uint32_t LMutuelle = CDrapeauxRequeteServeurTLS | CDrapeauAuthentificationMutuelle;

  // None in the user's store: the client goes on without one.
  {
    IPtr<IContexteSecuriteTLS> LClient = Client();
    IPtr<IContexteSecuriteTLS> LServeur = Serveur(nullptr, LMutuelle);
    Etablir(*LClient, *LServeur);
    EXPECT_EQ(LServeur->Etat(), etlsEtabli);
    EXPECT_FALSE(LServeur->CertificatPair());
  }
  // One of the authority the server names: offered.
  OuvrirMagasinCertificats("MY", false)->Ajouter(LCertificatClient, "");
  {
    IPtr<IContexteSecuriteTLS> LClient = Client();
    IPtr<IContexteSecuriteTLS> LServeur = Serveur(nullptr, LMutuelle);
    Etablir(*LClient, *LServeur);
    ASSERT_TRUE(LServeur->CertificatPair());
    EXPECT_EQ(LServeur->CertificatPair()->NomSujet(CFormatNomSimple), "utilisateur");
  }
  // Given with the credentials.
  {
    IPtr<IContexteSecuriteTLS> LClient = Client("serveur.test", LCertificatClient);
    IPtr<IContexteSecuriteTLS> LServeur = Serveur(nullptr, LMutuelle);
    Etablir(*LClient, *LServeur);
    ASSERT_TRUE(LServeur->CertificatPair());
  }
}

TEST_F(ContexteSecuriteTLSTest, DonneesQuiNeSontPasDuTls)
{
  IPtr<IContexteSecuriteTLS> LServeur = Serveur();
  LServeur->Demarrer();
  // The first byte, "G", is 71, outside the TLS record types 20 to 23, so the header is refused
  // without waiting for more data.
  EXPECT_THROW(LServeur->TraiterDonneesRecues(Octets("GET / HTTP/1.1\r\n\r\n")), Exception);
  EXPECT_EQ(LServeur->Etat(), etlsEchec);
}

TEST_F(ContexteSecuriteTLSTest, EchangeSurUneSocketLocale)
{
  int LEcoute = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one, and getsockname reads it back for the client
  // to connect to.
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(LEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof LAdresse), 0);
  // Listening starts before the thread does, so a connection made before accept is called simply
  // waits in the queue.
  ASSERT_EQ(listen(LEcoute, 1), 0);
  socklen_t LTaille = sizeof LAdresse;
  getsockname(LEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);

  // Sends what the context has to send, reads until the context has what it waits for.
  auto LPomper = [](int ASocket, IContexteSecuriteTLS& AContexte, const std::function<bool()>& AFini) {
    uint8_t LTampon[4096];
    for (;;) {
      std::vector<uint8_t> LEnvoi = AContexte.ExtraireDonneesAEnvoyer();
      // MSG_NOSIGNAL turns a connection closed by the peer into an error return; otherwise SIGPIPE
      // could end the whole process.
      if (!LEnvoi.empty() && send(ASocket, LEnvoi.data(), LEnvoi.size(), MSG_NOSIGNAL) != ssize_t(LEnvoi.size()))
        return false;
      if (AFini())
        return true;
      ssize_t n = recv(ASocket, LTampon, sizeof LTampon, 0);
      if (n <= 0)
        return false;
      AContexte.TraiterDonneesRecues({LTampon, LTampon + n});
    }
  };

  IPtr<IContexteSecuriteTLS> LServeur = Serveur();
  std::string LRecuParServeur;
  std::thread LFil([&] {
    int LSocket = accept(LEcoute, nullptr, nullptr);
    if (LSocket < 0)
      return;
    LServeur->Demarrer();
    std::vector<uint8_t> LDemande;
    // One loop covers both the handshake and the request. "demande" is 7 bytes and may come in
    // pieces, so they are added up until all are there.
    LPomper(LSocket, *LServeur, [&] {
      std::vector<uint8_t> L = LServeur->ExtraireDonneesRecues();
      LDemande.insert(LDemande.end(), L.begin(), L.end());
      return LDemande.size() >= 7;
    });
    LRecuParServeur.assign(LDemande.begin(), LDemande.end());
    LServeur->ChiffrerDonnees(Octets("réponse"));
    // The first turn sends the answer; the loop then reads until the client's closing message
    // arrives.
    LPomper(LSocket, *LServeur, [&] { return LServeur->Etat() == etlsFerme; });
    close(LSocket);
  });

  int LSocket = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof LAdresse) != 0) {
    shutdown(LEcoute, SHUT_RDWR);  // the server's accept returns
    // The thread must be joined before FAIL returns, since destroying a thread that is still
    // joinable ends the program.
    LFil.join();
    FAIL() << "connexion impossible";
  }
  IPtr<IContexteSecuriteTLS> LClient = Client();
  LClient->Demarrer();
  EXPECT_TRUE(LPomper(LSocket, *LClient, [&] { return LClient->Etat() == etlsEtabli; }));
  LClient->ChiffrerDonnees(Octets("demande"));
  std::vector<uint8_t> LReponse;
  EXPECT_TRUE(LPomper(LSocket, *LClient, [&] {
    std::vector<uint8_t> L = LClient->ExtraireDonneesRecues();
    LReponse.insert(LReponse.end(), L.begin(), L.end());
    // The length is taken from the bytes, not the letters: in UTF-8 "é" takes two, so "réponse" is
    // 8 bytes long.
    return LReponse.size() >= Octets("réponse").size();
  }));
  LClient->Terminer();
  // The condition is true at once, so this sends the closing message and reads nothing. The
  // server's second loop waits for it, so the join has to come after.
  LPomper(LSocket, *LClient, [] { return true; });
  LFil.join();
  close(LSocket);
  close(LEcoute);
  // Read only after the join, which ensures that the thread's writes are complete and visible
  // here.
  EXPECT_EQ(LRecuParServeur, "demande");
  EXPECT_EQ(LReponse, Octets("réponse"));
  EXPECT_EQ(LServeur->Etat(), etlsFerme);
}

TEST(EnregistrementsTLS, DecoupageDesEnTetes)
{
  bool LInvalide = false;
  // Two records: 5 + 2 bytes, then 5 + 1, which makes 13. With 12 bytes the second is cut and only
  // 7 count; with 4 there is not even a full header, which gives 0 without being invalid.
  std::vector<uint8_t> LDeux = {23, 3, 3, 0, 2, 'a', 'b', 21, 3, 3, 0, 1, 'c'};
  EXPECT_EQ(LongueurEnregistrementsTLSComplets(LDeux.data(), LDeux.size(), LInvalide), 13u);
  EXPECT_FALSE(LInvalide);
  EXPECT_EQ(LongueurEnregistrementsTLSComplets(LDeux.data(), 12, LInvalide), 7u);
  EXPECT_EQ(LongueurEnregistrementsTLSComplets(LDeux.data(), 4, LInvalide), 0u);
  EXPECT_FALSE(LInvalide);
  // Each header breaks one rule: type 19 is below the first record type, 20; major version 2 is
  // not 3; and length 0x4801 is 18433, one above 16384 + 2048.
  for (std::vector<uint8_t> LMauvais :
       {std::vector<uint8_t>{19, 3, 3, 0, 0}, std::vector<uint8_t>{23, 2, 0, 0, 0}, std::vector<uint8_t>{23, 3, 3, 0x48, 0x01}}) {
    EXPECT_EQ(LongueurEnregistrementsTLSComplets(LMauvais.data(), LMauvais.size(), LInvalide), 0u);
    EXPECT_TRUE(LInvalide);
  }
}
}  // namespace
