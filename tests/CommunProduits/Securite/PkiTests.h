/*
 * Issues certificates with OpenSSL for the tests. A caller fills a TDemande and Certificat turns
 * it into a signed certificate; the authority, TLS server and PKCS#12 helpers build on that. An
 * issuer must hold its private key, because it signs directly. Key pairs come from one table
 * shared by the whole program, so certificates asked for with the same index have the same key.
 * TDossiersMagasins is separate and must be alive while stores are being used.
 */
#pragma once
// A small certificate authority made at test time: RSA keys (made once per program, keys are
// slow to generate under the sanitizers), certificates with the extensions the tests need, and
// store folders of their own in a temporary folder.

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/MagasinsCertificatsEssais.h"

namespace pki
{
// The message of the exception the action raises.
inline std::string MessageDe(const std::function<void()>& AAction)
{
  // Only Exception and types derived from it become text; others pass through to the test
  // framework.
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message;
  }
  // Gives a readable mismatch when the action was expected to raise and did not.
  return "(aucune exception)";
}

// AIndex must be 0 to 3. The table keeps its reference until the program ends, so a caller must
// not free the result and must add a reference before handing it to an owner. The first use is not
// guarded by a lock.
inline EVP_PKEY* Cle(int AIndex)
{
  static EVP_PKEY* LCles[4] = {};
  if (!LCles[AIndex])
    LCles[AIndex] = EVP_RSA_gen(2048);
  return LCles[AIndex];
}

// The defaults describe a currently valid server certificate, so a test changes only what it is
// about. Emetteur is borrowed and must stay alive during the call to Certificat.
struct TDemande
{
  std::string Sujet = "CN=serveur.test";  // "CN=a,O=b" (most general last)
  ICertificat* Emetteur = nullptr;  // nil: self-signed
  int IndexCle = 1;
  long DebutSecondes = -3600;  // from now
  // Counted from now, like the start: -60 with the default start gives a certificate that expired
  // a minute ago.
  long FinSecondes = 86400;
  std::vector<uint8_t> Serie = {0x10, 0x01};  // big-endian, as written in the certificate
  bool Autorite = false;
  std::string UsagesCle = "digitalSignature,keyEncipherment";
  std::string UsagesEtendus = "serverAuth";
  std::string Noms = "DNS:serveur.test,DNS:localhost";
  std::string Aia;
  // When false, the certificate still carries the public key, but the object returned has no
  // private key.
  bool AvecCle = true;
};

inline void AjouterExtension(X509* ACertificat, X509* AEmetteur, int ANid, const std::string& AValeur)
{
  // An empty text means that the extension is left out; this is how the default Aia adds nothing.
  if (AValeur.empty())
    return;
  X509V3_CTX LCtx;
  X509V3_set_ctx_nodb(&LCtx);
  // Some values are computed from these two certificates: "hash" reads the subject's public key
  // and "keyid:always" the issuer's key identifier, so both must be in place before the call.
  X509V3_set_ctx(&LCtx, AEmetteur, ACertificat, nullptr, nullptr, 0);
  X509_EXTENSION* LExt = X509V3_EXT_conf_nid(nullptr, &LCtx, ANid, AValeur.c_str());
  EXPECT_NE(LExt, nullptr) << AValeur;
  // The certificate takes a copy and -1 appends it, so the extension is still ours to free.
  X509_add_ext(ACertificat, LExt, -1);
  X509_EXTENSION_free(LExt);
}

// Splits at commas, then at the first equals sign: "C=FR,O=Varneth" gives C with FR, then restarts
// at position 5 for O. Each part needs an equals sign, spaces are kept, and a comma cannot be
// escaped. The caller frees the result.
inline X509_NAME* Nom(const std::string& ATexte)
{
  X509_NAME* LNom = X509_NAME_new();
  size_t LDebut = 0;
  while (LDebut < ATexte.size()) {
    size_t LFin = ATexte.find(',', LDebut);
    std::string LPartie = ATexte.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    size_t LEgal = LPartie.find('=');
    X509_NAME_add_entry_by_txt(LNom, LPartie.substr(0, LEgal).c_str(), MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(LPartie.c_str() + LEgal + 1), -1, -1, 0);
    LDebut = LFin == std::string::npos ? ATexte.size() : LFin + 1;
  }
  return LNom;
}

// Parts written most general first in ASujet's order: "C=FR,O=Varneth,CN=x" is encoded so.
inline IPtr<ICertificat> Certificat(const TDemande& D)
{
  X509* LX = X509_new();
  // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(LX, 2);
  ASN1_INTEGER* LSerie = ASN1_INTEGER_new();
  BIGNUM* LBn = BN_bin2bn(D.Serie.data(), static_cast<int>(D.Serie.size()), nullptr);
  // The bytes are read as a positive big-endian number, so {0x10, 0x01} becomes 4097.
  BN_to_ASN1_INTEGER(LBn, LSerie);
  BN_free(LBn);
  X509_set_serialNumber(LX, LSerie);
  ASN1_INTEGER_free(LSerie);
  X509_NAME* LSujet = Nom(D.Sujet);
  X509_set_subject_name(LX, LSujet);
  X509* LEmetteur = D.Emetteur ? D.Emetteur->Contexte(false) : LX;
  // The name is copied into the certificate, which is why LSujet can be freed just after.
  X509_set_issuer_name(LX, D.Emetteur ? X509_get_subject_name(LEmetteur) : LSujet);
  X509_NAME_free(LSujet);
  X509_gmtime_adj(X509_getm_notBefore(LX), D.DebutSecondes);
  X509_gmtime_adj(X509_getm_notAfter(LX), D.FinSecondes);
  // Must come before the extensions, since the subject key identifier is a hash of this key.
  X509_set_pubkey(LX, Cle(D.IndexCle));
  AjouterExtension(LX, LEmetteur, NID_basic_constraints, D.Autorite ? "critical,CA:TRUE" : "CA:FALSE");
  AjouterExtension(LX, LEmetteur, NID_key_usage, D.UsagesCle);
  AjouterExtension(LX, LEmetteur, NID_ext_key_usage, D.UsagesEtendus);
  AjouterExtension(LX, LEmetteur, NID_subject_alt_name, D.Noms);
  AjouterExtension(LX, LEmetteur, NID_subject_key_identifier, "hash");
  if (D.Emetteur)
    AjouterExtension(LX, LEmetteur, NID_authority_key_identifier, "keyid:always");
  AjouterExtension(LX, LEmetteur, NID_info_access, D.Aia);
  EVP_PKEY* LCleEmetteur = D.Emetteur ? D.Emetteur->ClePrivee() : Cle(D.IndexCle);
  // Signing comes last because the signature covers every field and extension set above.
  EXPECT_GT(X509_sign(LX, LCleEmetteur, EVP_sha256()), 0);
  EVP_PKEY* LCle = nullptr;
  if (D.AvecCle) {
    LCle = Cle(D.IndexCle);
    // Adds a reference for the certificate object, so that the table's own stays valid.
    EVP_PKEY_up_ref(LCle);
  }
  return IPtr<ICertificat>(Creer<TCertificat>(LX, LCle));
}

inline IPtr<ICertificat> Autorite(const std::string& ASujet = "C=FR,O=Varneth,CN=Autorite de test", int AIndexCle = 0)
{
  // Replaces the server defaults: the empty texts drop the extended usages and the alternative
  // names, and the ten days outlast the one day of the certificates issued by default.
  TDemande D;
  D.Sujet = ASujet;
  D.IndexCle = AIndexCle;
  D.Autorite = true;
  D.UsagesCle = "keyCertSign,cRLSign";
  D.UsagesEtendus = "";
  D.Noms = "";
  D.Serie = {0x01};
  D.FinSecondes = 10 * 86400;
  return Certificat(D);
}

// A TLS server context presenting a certificate that AAutorite issues for ANoms
// ("DNS:localhost,IP:127.0.0.1"). The caller frees it (SSL_CTX_free).
inline SSL_CTX* ContexteServeurTls(ICertificat& AAutorite, const std::string& ANoms)
{
  TDemande D;
  D.Emetteur = &AAutorite;
  D.Noms = ANoms;
  IPtr<ICertificat> LCertServeur = Certificat(D);
  SSL_CTX* LTls = SSL_CTX_new(TLS_server_method());
  // The context takes its own references to the certificate and the key, so LCertServeur may go at
  // the end of the function.
  SSL_CTX_use_certificate(LTls, LCertServeur->Contexte(false));
  SSL_CTX_use_PrivateKey(LTls, LCertServeur->ClePrivee());
  return LTls;
}

inline std::vector<uint8_t> Pfx(ICertificat& ACertificat, const char* AMotDePasse, const char* ANom,
                                const std::vector<ICertificat*>& AAutres = {})
{
  // The stack only borrows the certificates, hence sk_X509_free below, which frees the stack and
  // not its elements.
  STACK_OF(X509)* LAutres = sk_X509_new_null();
  for (ICertificat* C : AAutres)
    sk_X509_push(LAutres, C->Contexte(false));
  PKCS12* LP12 = PKCS12_create(AMotDePasse, ANom, ACertificat.ClePrivee(), ACertificat.Contexte(false), LAutres, 0, 0, 0, 0, 0);
  sk_X509_free(LAutres);
  unsigned char* LDer = nullptr;
  // With a null pointer on entry, OpenSSL allocates the buffer itself, and it must be released
  // with OPENSSL_free.
  int n = i2d_PKCS12(LP12, &LDer);
  std::vector<uint8_t> LRes(LDer, LDer + n);
  OPENSSL_free(LDer);
  PKCS12_free(LP12);
  return LRes;
}

// Machine and user stores in a folder of the test's own; no system bundle, so that only the
// test's authorities are trusted.
class TDossiersMagasins
{
public:
  TDossiersMagasins()
  {
    // mkdtemp writes the folder's name over the six X, so this must be a writable array and not a
    // literal's pointer.
    char LModele[] = "/tmp/vn_magasinsXXXXXX";
    FRacine = mkdtemp(LModele);
    // These settings belong to the whole program, so two instances must not be alive at the same
    // time.
    DefinirDossiersMagasinsCertificats(FRacine + "/machine", FRacine + "/utilisateur");
    DefinirFichierRacinesSysteme("");
  }
  ~TDossiersMagasins()
  {
    (void)SupprimerDossier(FRacine, true);
    DefinirDossiersMagasinsCertificats("", "");
  }
  const std::string& Racine() const { return FRacine; }

private:
  std::string FRacine;
};
}  // namespace pki
