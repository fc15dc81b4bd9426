/*
 * Runs TLS over memory buffers instead of a socket, for clients and servers. A credentials object
 * builds one SSL_CTX with its protocols, certificate and trust, and a connection creates its SSL
 * from it. Received bytes are queued, cut at whole records and written to the input BIO; one loop
 * then runs the handshake and, once it is done, reads the data. What OpenSSL writes is moved to an
 * outgoing queue that the caller must empty. Demarrer comes first; a failure while starting,
 * closing, enciphering or processing bytes abandons the connection before the exception leaves.
 */
#include "CommunProduits/Securite/ContexteSecuriteTLS.h"

#include <arpa/inet.h>

#include <openssl/err.h>
#include <openssl/x509v3.h>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"

namespace
{
// A record body never exceeds 2^14 bytes of plain text plus the expansion TLS 1.2 allows.
constexpr size_t CTailleMaxCorpsEnregistrement = 16384 + 2048;
// Content type in byte 0, version in bytes 1 and 2, body length in bytes 3 and 4.
constexpr size_t CTailleEnteteEnregistrement = 5;
// SEC_E_INVALID_HANDLE, for a description asked of a context that holds no connection.
constexpr uint32_t CCodeHandleInvalide = 0x80090301;
VN_RESOURCESTRING(ContexteSecuriteTLS_RS_HandleInvalide, "Le handle spécifié n'est pas valide");

// Raises the newest error of the thread's OpenSSL queue. When ASsl failed its certificate check,
// the reason is added, as the queue does not give it in detail. ASsl must still be alive, so
// callers raise first and free it in their catch block.
[[noreturn]] void LeverEchecOpenSsl(SSL* ASsl)
{
  uint32_t LCode = static_cast<uint32_t>(ERR_peek_last_error());
  std::string LDescription = DescriptionErreurOpenSsl(LCode);
  if (ASsl) {
    long LVerif = SSL_get_verify_result(ASsl);
    if (LVerif != X509_V_OK) {
      if (!LDescription.empty())
        LDescription += " : ";
      LDescription += X509_verify_cert_error_string(LVerif);
    }
  }
  // The queue outlives this call: entries left in it would be blamed on the thread's next SSL
  // operation.
  ERR_clear_error();
  throw ExceptionEchecTLS(LCode, LDescription);
}

// For the OpenSSL calls that answer 1 on success; 0 and negative results both raise.
void VerifierSsl(int AResultat)
{
  if (AResultat != 1)
    LeverEchecOpenSsl(nullptr);
}

// Each protocol has two neighbouring bits, one for the server and one for the client, and a mask
// tests both. The lowest protocol present wins: 0x2A80 contains 0x80 and gives TLS 1.0, while
// 0x2800 has nothing below 0x800 and gives TLS 1.2.
int VersionMinimale(uint32_t AProtocoles)
{
  if (AProtocoles & 0xC0)
    return TLS1_VERSION;
  if (AProtocoles & 0x300)
    return TLS1_1_VERSION;
  if (AProtocoles & 0xC00)
    return TLS1_2_VERSION;
  return TLS1_3_VERSION;
}

// Same bits, tested from the highest: 0x2800 and 0x1400 both give TLS 1.3.
int VersionMaximale(uint32_t AProtocoles)
{
  if (AProtocoles & 0x3000)
    return TLS1_3_VERSION;
  if (AProtocoles & 0xC00)
    return TLS1_2_VERSION;
  if (AProtocoles & 0x300)
    return TLS1_1_VERSION;
  return TLS1_VERSION;
}

bool EstAdresseIp(const std::string& ANom)
{
  // Sixteen bytes hold an IPv6 address, the larger of the two; the converted value is not used.
  unsigned char LTampon[16];
  return inet_pton(AF_INET, ANom.c_str(), LTampon) == 1 || inet_pton(AF_INET6, ANom.c_str(), LTampon) == 1;
}

// Owns one SSL_CTX, configured entirely by the constructor. Offering another certificate makes a
// new object instead of changing this one, so connections already using it are not disturbed.
class TInfoIdentificationTLS : public TObjetInterfacable, public IInfoIdentificationTLS
{
  VN_CLASSE(TInfoIdentificationTLS, TObjetInterfacable, IInfoIdentificationTLS)
public:
  TInfoIdentificationTLS(bool AClient, std::string ANomServeur, IPtr<ICertificat> ACertificat, uint32_t ADrapeaux, uint32_t AProtocoles)
      : FClient(AClient),
        FNomServeur(std::move(ANomServeur)),
        FCertificat(std::move(ACertificat)),
        FDrapeauxRequete(ADrapeaux),
        FProtocoles(AProtocoles)
  {
    FCtx = SSL_CTX_new(AClient ? TLS_client_method() : TLS_server_method());
    if (!FCtx)
      LeverEchecOpenSsl(nullptr);
    try {
      Preparer();
    } catch (...) {
      // The destructor does not run when the constructor throws, so the SSL_CTX is released here.
      SSL_CTX_free(FCtx);
      FCtx = nullptr;
      throw;
    }
  }
  ~TInfoIdentificationTLS() override { SSL_CTX_free(FCtx); }

  bool EstClient() override { return FClient; }
  SSL_CTX* ContexteSsl() override { return FCtx; }
  std::string NomServeur() override { return FNomServeur; }
  uint32_t DrapeauxRequete() override { return FDrapeauxRequete; }
  IPtr<ICertificat> Certificat() override { return FCertificat; }

  // Called while the handshake is suspended on the server's request. The result carries either a
  // matching certificate or the flag saying there is none; both make a second call raise instead
  // of searching again.
  IPtr<IInfoIdentificationTLS> IdentificationPourCertificatClient(SSL* AContexte) override
  {
    if (!FClient)
      throw Exception(ContexteSecuriteTLS_RS_CertificatClientServeur);
    STACK_OF(X509_NAME)* LAutorites = SSL_get_client_CA_list(AContexte);
    if (FCertificat || (FDrapeauxRequete & CDrapeauUtiliserIdentificationFournie)) {
      // The message names the first authority the server accepts or, when it listed none, the
      // issuer of the server's own certificate.
      std::string LAutorite;
      if (LAutorites && sk_X509_NAME_num(LAutorites) > 0) {
        char* LTexte = X509_NAME_oneline(sk_X509_NAME_value(LAutorites, 0), nullptr, 0);
        LAutorite = LTexte ? LTexte : "";
        OPENSSL_free(LTexte);
      } else if (X509* LPair = SSL_get0_peer_certificate(AContexte))
        LAutorite = CreerObjetCertificat(LPair, true)->NomEmetteur(CFormatNomSimple);
      throw Exception(std::string(ContexteSecuriteTLS_RS_CertificatClientIntrouvable) + " " + LAutorite);
    }
    if (LAutorites && sk_X509_NAME_num(LAutorites) > 0) {
      for (const IPtr<ICertificat>& C : OuvrirMagasinCertificats(CMagasinPersonnel, false)->Certificats()) {
        if (!C->APourClePrivee() || !C->EstValideLe(MaintenantUtcMs()))
          continue;
        // A certificate without extended usages is unrestricted; one that lists some must include
        // client authentication.
        TypeUsagesEtendus LUsages = C->UsagesEtendus();
        if (!LUsages.EstVide() && !LUsages.Contient(ueAuthentificationClient))
          continue;
        // Only the direct issuer is compared: a certificate issued by an intermediate matches when
        // the server lists that intermediate, not when it lists just the root.
        X509_NAME* LEmetteur = X509_get_issuer_name(C->Contexte(false));
        for (int i = 0; i < sk_X509_NAME_num(LAutorites); ++i)
          if (X509_NAME_cmp(LEmetteur, sk_X509_NAME_value(LAutorites, i)) == 0)
            return IPtr<IInfoIdentificationTLS>(Creer<TInfoIdentificationTLS>(true, FNomServeur, C, FDrapeauxRequete, FProtocoles));
      }
    }
    // No match, or no list to match against: the handshake goes on without a certificate, and the
    // server decides whether to accept that.
    return IPtr<IInfoIdentificationTLS>(Creer<TInfoIdentificationTLS>(
      true, FNomServeur, IPtr<ICertificat>(), FDrapeauxRequete | CDrapeauUtiliserIdentificationFournie, FProtocoles));
  }

private:
  // The certificate is set before its key, which OpenSSL checks against it, and before the chain,
  // which is built from it.
  void Preparer()
  {
    int LMin = VersionMinimale(FProtocoles);
    VerifierSsl(SSL_CTX_set_min_proto_version(FCtx, LMin));
    VerifierSsl(SSL_CTX_set_max_proto_version(FCtx, VersionMaximale(FProtocoles)));
    // OpenSSL's default security level refuses the handshakes of TLS 1.0 and 1.1 outright.
    if (LMin < TLS1_2_VERSION)
      SSL_CTX_set_security_level(FCtx, 0);
    if (FCertificat) {
      VerifierSsl(SSL_CTX_use_certificate(FCtx, FCertificat->Contexte(false)));
      if (!FCertificat->ClePrivee())
        throw EExceptionChiffrement(Certificats_RS_ClePriveeInaccessible);
      VerifierSsl(SSL_CTX_use_PrivateKey(FCtx, FCertificat->ClePrivee()));
      // The intermediates of the machine's stores go with the certificate.
      X509_STORE* LChaine = CreerMagasinConfianceX509(true);
      // This call takes its own reference, so ours is freed. SSL_CTX_set_cert_store below takes
      // over the reference it is given, which must not be freed.
      SSL_CTX_set1_chain_cert_store(FCtx, LChaine);
      X509_STORE_free(LChaine);
      // A chain that cannot be completed is not fatal; the errors it queued are dropped so that a
      // later failure does not report them.
      SSL_CTX_build_cert_chain(FCtx, SSL_BUILD_CHAIN_FLAG_IGNORE_ERROR | SSL_BUILD_CHAIN_FLAG_NO_ROOT);
      ERR_clear_error();
    }
    if (FClient) {
      SSL_CTX_set_cert_store(FCtx, CreerMagasinConfianceX509(true));
      SSL_CTX_set_verify(FCtx, SSL_VERIFY_PEER, nullptr);
      SSL_CTX_set_client_cert_cb(FCtx, &RappelCertificatClient);
    } else if (FDrapeauxRequete & CDrapeauAuthentificationMutuelle) {
      SSL_CTX_set_cert_store(FCtx, CreerMagasinConfianceX509(true));
      // On a server this requests a certificate without demanding one: a client that sends none
      // can still complete the handshake, and CertificatPair then answers nil.
      SSL_CTX_set_verify(FCtx, SSL_VERIFY_PEER, nullptr);
      // These names tell the client which authorities to choose a certificate from. The SSL_CTX
      // takes over the list and its copies.
      STACK_OF(X509_NAME)* LNoms = sk_X509_NAME_new_null();
      for (const IPtr<ICertificat>& C : RacinesAjoutees(true))
        sk_X509_NAME_push(LNoms, X509_NAME_dup(X509_get_subject_name(C->Contexte(false))));
      SSL_CTX_set_client_CA_list(FCtx, LNoms);
    }
  }

public:
  static int RappelCertificatClient(SSL* ASsl, X509** ACertificat, EVP_PKEY** ACle);

private:
  bool FClient;
  std::string FNomServeur;
  IPtr<ICertificat> FCertificat;
  uint32_t FDrapeauxRequete;
  uint32_t FProtocoles;
  SSL_CTX* FCtx = nullptr;
};
}  // namespace

Exception ExceptionEchecTLS(uint32_t ACode, const std::string& ADescription)
{
  return Exception(ContexteSecuriteTLS_RS_EchecTLS_XS, {ACode, ADescription});
}

// Walks from header to header. With 18 bytes whose first header announces 10, the position moves
// to 15; the 3 bytes left cannot hold a header, so the result is 15. Fewer than 5 bytes are
// incomplete, not invalid.
size_t LongueurEnregistrementsTLSComplets(const uint8_t* AOctets, size_t ALongueur, bool& AInvalide)
{
  AInvalide = false;
  size_t LPosition = 0;
  while (ALongueur - LPosition >= CTailleEnteteEnregistrement) {
    const uint8_t* LEntete = AOctets + LPosition;
    uint8_t LType = LEntete[0];
    // High byte first: 0x01 0x2C is 300.
    size_t LCorps = static_cast<size_t>(LEntete[3]) << 8 | LEntete[4];
    // Content types run from 20 (change cipher spec) to 24 (heartbeat). Only the major version, 3,
    // is tested, as TLS 1.0 to 1.3 share it.
    if (LType < 20 || LType > 24 || LEntete[1] != 3 || LCorps > CTailleMaxCorpsEnregistrement) {
      AInvalide = true;
      return LPosition;
    }
    // The loop condition guarantees at least a header's length here, so the subtraction cannot
    // wrap.
    if (ALongueur - LPosition - CTailleEnteteEnregistrement < LCorps)
      break;
    LPosition += CTailleEnteteEnregistrement + LCorps;
  }
  return LPosition;
}

namespace
{
// One connection. A closed context can start again, a failed one cannot. Nothing is locked, so
// calls must not overlap.
class TContexteSecuriteTLS : public TObjetInterfacable, public IContexteSecuriteTLS
{
  VN_CLASSE(TContexteSecuriteTLS, TObjetInterfacable, IContexteSecuriteTLS)
public:
  explicit TContexteSecuriteTLS(IPtr<IInfoIdentificationTLS> AIdentification) : FIdentification(std::move(AIdentification)) {}
  ~TContexteSecuriteTLS() override { LibererSsl(); }

  TypeEtatContexteTLS Etat() override { return FEtat; }

  void Demarrer() override
  {
    VerifierEtat({etlsInitial, etlsFerme});
    try {
      FEtat = etlsNegociation;
      LibererSsl();
      FSsl = SSL_new(FIdentification->ContexteSsl());
      if (!FSsl)
        LeverEchecOpenSsl(nullptr);
      // An empty memory BIO reports a retry rather than an end of stream, which lets OpenSSL ask
      // for more bytes.
      BIO* LEntree = BIO_new(BIO_s_mem());
      BIO* LSortie = BIO_new(BIO_s_mem());
      if (!LEntree || !LSortie) {
        BIO_free(LEntree);
        BIO_free(LSortie);
        LeverEchecOpenSsl(nullptr);
      }
      // The SSL owns both BIOs from here on; until then a failure has to free them by hand.
      SSL_set_bio(FSsl, LEntree, LSortie);
      FEntree = LEntree;
      FSortie = LSortie;
      // Lets the static certificate callback find this object, which frees the SSL and so outlives
      // it.
      SSL_set_app_data(FSsl, this);
      if (!FIdentification->EstClient()) {
        SSL_set_accept_state(FSsl);
        // A server waits for the client's first message: TraiterDonneesRecues starts its
        // handshake.
        return;
      }
      std::string LNom = FIdentification->NomServeur();
      if (LNom.empty())
        throw Exception(ContexteSecuriteTLS_RS_NomServeurManquant);
      // Server name indication carries host names only, so an address is set just for the
      // certificate check.
      if (EstAdresseIp(LNom))
        VerifierSsl(X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(FSsl), LNom.c_str()));
      else {
        VerifierSsl(static_cast<int>(SSL_set_tlsext_host_name(FSsl, LNom.c_str())));
        VerifierSsl(SSL_set1_host(FSsl, LNom.c_str()));
      }
      SSL_set_connect_state(FSsl);
      Avancer();
    } catch (...) {
      Abandonner();
      throw;
    }
  }

  // Does nothing on a context that is not open. During the negotiation the state check raises and
  // the context is abandoned.
  void Terminer() override
  {
    if (FEtat != etlsNegociation && FEtat != etlsEtabli)
      return;
    try {
      VerifierEtat({etlsEtabli});
      FEtat = etlsFermeture;
      ERR_clear_error();
      int r = SSL_shutdown(FSsl);
      Vidanger();
      // 1 means both close notifications have passed; 0 means only ours is out, and the state
      // stays etlsFermeture until the peer's is read. Vidanger runs first because FinFermeture
      // frees the BIO that holds ours.
      if (r == 1)
        FinFermeture();
      else if (r < 0)
        LeverEchecOpenSsl(FSsl);
    } catch (...) {
      Abandonner();
      throw;
    }
  }

  // Drops the bytes queued in both directions. FDechiffre is kept, so data already deciphered can
  // still be extracted.
  void Abandonner() override
  {
    FEtat = etlsEchec;
    LibererSsl();
    FRecu.clear();
    FAEnvoyer.clear();
  }

  void ChiffrerDonnees(const std::vector<uint8_t>& ADonnees) override
  {
    try {
      VerifierEtat({etlsEtabli});
      size_t LEcrit = 0;
      while (LEcrit < ADonnees.size()) {
        // SSL_write takes an int, and 2^30 fits in it: 2.5 GiB goes in three writes of 1, 1 and
        // 0.5 GiB.
        size_t LMorceau = std::min<size_t>(ADonnees.size() - LEcrit, 1 << 30);
        ERR_clear_error();
        int r = SSL_write(FSsl, ADonnees.data() + LEcrit, static_cast<int>(LMorceau));
        if (r <= 0)
          LeverEchecOpenSsl(FSsl);
        LEcrit += static_cast<size_t>(r);
      }
      Vidanger();
    } catch (...) {
      Abandonner();
      throw;
    }
  }

  std::vector<uint8_t> ExtraireDonneesRecues() override { return std::exchange(FDechiffre, {}); }
  std::vector<uint8_t> ExtraireDonneesAEnvoyer() override { return std::exchange(FAEnvoyer, {}); }

  // If 20 bytes arrive and the first record takes 15, OpenSSL gets 15, 5 stay in FRecu and the
  // result is False; the next call appends to them.
  bool TraiterDonneesRecues(const std::vector<uint8_t>& ADonnees) override
  {
    try {
      VerifierEtat({etlsNegociation, etlsEtabli, etlsFermeture});
      FRecu.insert(FRecu.end(), ADonnees.begin(), ADonnees.end());
      bool LInvalide = false;
      size_t n = LongueurEnregistrementsTLSComplets(FRecu.data(), FRecu.size(), LInvalide);
      // Bytes that are no record go to OpenSSL too, which answers them with its alert.
      if (LInvalide)
        n = FRecu.size();
      if (n > 0) {
        if (BIO_write(FEntree, FRecu.data(), static_cast<int>(n)) != static_cast<int>(n))
          LeverEchecOpenSsl(nullptr);
        FRecu.erase(FRecu.begin(), FRecu.begin() + static_cast<std::ptrdiff_t>(n));
      }
      Avancer();
      return FRecu.empty();
    } catch (...) {
      Abandonner();
      throw;
    }
  }

  std::string DescriptionConnexion(bool& AObsolete) override
  {
    // Set first, so a version other than 1.2 and 1.3, even an unknown one, counts as obsolete.
    AObsolete = true;
    if (!FSsl)
      throw ExceptionEchecTLS(CCodeHandleInvalide, ContexteSecuriteTLS_RS_HandleInvalide);
    std::string LRes;
    switch (SSL_version(FSsl)) {
      case TLS1_VERSION: LRes = "TLS 1.0"; break;
      case TLS1_1_VERSION: LRes = "TLS 1.1"; break;
      case TLS1_2_VERSION:
        LRes = "TLS 1.2";
        AObsolete = false;
        break;
      case TLS1_3_VERSION:
        LRes = "TLS 1.3";
        AObsolete = false;
        break;
      default: LRes = Format("0x%.8X", {static_cast<uint32_t>(SSL_version(FSsl))});
    }
    LRes += ", ";
    const SSL_CIPHER* LSuite = SSL_get_current_cipher(FSsl);
    if (!LSuite)
      return LRes + std::string(ContexteSecuriteTLS_RS_SuiteInaccessible);
    std::string LNom = SSL_CIPHER_standard_name(LSuite) ? SSL_CIPHER_standard_name(LSuite) : SSL_CIPHER_get_name(LSuite);
    if (LNom.size() > 64)
      LNom.resize(64);
    return LRes + LNom + " (0x" + Format("%.4X", {static_cast<uint32_t>(SSL_CIPHER_get_protocol_id(LSuite))}) + ")";
  }

  IPtr<ICertificat> CertificatPair() override
  {
    // Borrowed from the SSL: not to be freed here.
    X509* LPair = FSsl ? SSL_get0_peer_certificate(FSsl) : nullptr;
    return LPair ? CreerObjetCertificat(LPair, true) : IPtr<ICertificat>();
  }

  // The client certificate chosen for the handshake that waits on it, handed over once.
  int DonnerCertificatClient(X509** ACertificat, EVP_PKEY** ACle)
  {
    // No choice made yet: a negative answer suspends the handshake with
    // SSL_ERROR_WANT_X509_LOOKUP.
    if (FDecisionCertificat == TDecision::Attente)
      return -1;
    TDecision LDecision = std::exchange(FDecisionCertificat, TDecision::Attente);
    if (LDecision == TDecision::Sans || !FCertificatClient)
      return 0;
    // OpenSSL releases the certificate and key it is handed, so each needs a reference of its own.
    X509_up_ref(FCertificatClient->Contexte(false));
    EVP_PKEY_up_ref(FCertificatClient->ClePrivee());
    *ACertificat = FCertificatClient->Contexte(false);
    *ACle = FCertificatClient->ClePrivee();
    return 1;
  }

private:
  enum class TDecision { Attente, Avec, Sans };

  void VerifierEtat(std::initializer_list<TypeEtatContexteTLS> AEtats)
  {
    for (TypeEtatContexteTLS E : AEtats)
      if (E == FEtat)
        return;
    throw Exception(ContexteSecuriteTLS_RS_EtatInattendu_D, {static_cast<int>(FEtat)});
  }

  void LibererSsl()
  {
    if (FSsl)
      SSL_free(FSsl);
    FSsl = nullptr;
    FEntree = FSortie = nullptr;
  }

  // The pointer leads into the BIO's own buffer, so the bytes are copied before the reset.
  void Vidanger()
  {
    if (!FSortie)
      return;
    char* LDonnees = nullptr;
    long n = BIO_get_mem_data(FSortie, &LDonnees);
    if (n > 0)
      FAEnvoyer.insert(FAEnvoyer.end(), LDonnees, LDonnees + n);
    (void)BIO_reset(FSortie);
  }

  void FinFermeture()
  {
    FEtat = etlsFerme;
    LibererSsl();
  }

  void ChoisirCertificatClient()
  {
    // The SSL holds its own reference on the SSL_CTX it was made from, so the credentials can be
    // replaced mid-handshake; the new SSL_CTX serves from the next Demarrer.
    FIdentification = FIdentification->IdentificationPourCertificatClient(FSsl);
    FCertificatClient = FIdentification->Certificat();
    FDecisionCertificat = FCertificatClient ? TDecision::Avec : TDecision::Sans;
  }

  // Runs the handshake or reads the records until OpenSSL needs more bytes.
  void Avancer()
  {
    uint8_t LTampon[16384];
    while (FSsl) {
      // SSL_get_error also looks at the thread's error queue: an old entry would turn a simple
      // wait into a failure.
      ERR_clear_error();
      int r;
      if (FEtat == etlsNegociation) {
        r = SSL_do_handshake(FSsl);
        Vidanger();
        if (r == 1) {
          // Goes on to read at once, as application data may have come in the same bytes as the
          // end of the handshake.
          FEtat = etlsEtabli;
          continue;
        }
      } else {
        r = SSL_read(FSsl, LTampon, sizeof LTampon);
        Vidanger();
        if (r > 0) {
          FDechiffre.insert(FDechiffre.end(), LTampon, LTampon + r);
          continue;
        }
      }
      switch (SSL_get_error(FSsl, r)) {
        case SSL_ERROR_WANT_READ: return;
        // The handshake runs again at once, and the callback now finds the decision.
        case SSL_ERROR_WANT_X509_LOOKUP: ChoisirCertificatClient(); continue;
        case SSL_ERROR_ZERO_RETURN:
          // The peer's close notification: ours, when we started closing, was already sent.
          FRecu.clear();
          FinFermeture();
          return;
        default: LeverEchecOpenSsl(FSsl);
      }
    }
  }

  IPtr<IInfoIdentificationTLS> FIdentification;
  TypeEtatContexteTLS FEtat = etlsInitial;
  SSL* FSsl = nullptr;
  BIO* FEntree = nullptr;  // weak: owned by FSsl
  BIO* FSortie = nullptr;  // weak: owned by FSsl
  std::vector<uint8_t> FRecu;
  std::vector<uint8_t> FAEnvoyer;
  std::vector<uint8_t> FDechiffre;
  TDecision FDecisionCertificat = TDecision::Attente;
  IPtr<ICertificat> FCertificatClient;
};
}  // namespace

// Defined here because it needs the complete TContexteSecuriteTLS.
int TInfoIdentificationTLS::RappelCertificatClient(SSL* ASsl, X509** ACertificat, EVP_PKEY** ACle)
{
  auto* LContexte = static_cast<TContexteSecuriteTLS*>(SSL_get_app_data(ASsl));
  return LContexte ? LContexte->DonnerCertificatClient(ACertificat, ACle) : 0;
}

IPtr<IInfoIdentificationTLS> CreerIdentificationTLSClient(std::string_view ANomServeur, bool AAnciennesVersions,
                                                          const IPtr<ICertificat>& ACertificat, uint32_t ADrapeauxRequete)
{
  return IPtr<IInfoIdentificationTLS>(
    Creer<TInfoIdentificationTLS>(true, std::string(ANomServeur), ACertificat, ADrapeauxRequete,
                                  AAnciennesVersions ? CProtocolesTLSClientAnciens : CProtocolesTLSClient));
}

IPtr<IInfoIdentificationTLS> CreerIdentificationTLSServeur(const IPtr<ICertificat>& ACertificat, bool AAnciennesVersions,
                                                           uint32_t ADrapeauxRequete)
{
  return IPtr<IInfoIdentificationTLS>(Creer<TInfoIdentificationTLS>(
    false, std::string(), ACertificat, ADrapeauxRequete, AAnciennesVersions ? CProtocolesTLSServeurAnciens : CProtocolesTLSServeur));
}

IPtr<IContexteSecuriteTLS> CreerContexteSecuriteTLS(const IPtr<IInfoIdentificationTLS>& AIdentification)
{
  return IPtr<IContexteSecuriteTLS>(Creer<TContexteSecuriteTLS>(AIdentification));
}
