/*
 * Wraps an OpenSSL X509 certificate, with an optional private key, behind ICertificat: reading its
 * fields, signing, verifying, and encrypting with RSA-OAEP. ChargerCertificat turns raw bytes into
 * a TCertificat without a private key, and CreerObjetCertificat does the same for an existing
 * X509. The object owns one reference on each OpenSSL structure it holds and drops it when
 * destroyed. Names travel both ways as text: NomEnTexte writes them, TexteEnNomX509 parses them
 * back, and EstEmisPar uses both to compare issuers. Failures mostly raise, while paths that
 * return false, null or an empty value clear the OpenSSL error queue in several places so that
 * stale errors do not surface later.
 */
#include "CommunProduits/Securite/Certificats.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs7.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Chiffrement/Hachage.h"

namespace
{
// Seconds between 1601-01-01 and 1970-01-01.
constexpr int64_t CSecondes1601A1970 = 11644473600LL;

// The freeing function is a template argument, so the deleter has no state and the unique_ptr
// stays the size of a plain pointer.
template <class T, void (*F)(T*)>
struct TLiberer
{
  void operator()(T* A) const { F(A); }
};
using TBio = std::unique_ptr<BIO, TLiberer<BIO, BIO_free_all>>;
using TPkeyCtx = std::unique_ptr<EVP_PKEY_CTX, TLiberer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using TNomX509 = std::unique_ptr<X509_NAME, TLiberer<X509_NAME, X509_NAME_free>>;

// ASN1_STRING_to_UTF8 converts from whatever string type the encoding used and allocates the
// result, which must be freed here. A string that cannot be converted gives an empty text, the
// same as an empty string.
std::string TexteAsn1(const ASN1_STRING* AChaine)
{
  unsigned char* LUtf8 = nullptr;
  int n = ASN1_STRING_to_UTF8(&LUtf8, AChaine);
  if (n < 0)
    return {};
  std::string LRes(reinterpret_cast<char*>(LUtf8), static_cast<size_t>(n));
  OPENSSL_free(LUtf8);
  return LRes;
}

std::string TexteOid(const ASN1_OBJECT* AObjet, bool ANumerique)
{
  char LTampon[128];
  int n = OBJ_obj2txt(LTampon, sizeof LTampon, AObjet, ANumerique ? 1 : 0);
  if (n <= 0)
    return {};
  // OBJ_obj2txt returns the length the full text needs, not what it wrote. An OID of 200
  // characters returns 200 while the buffer holds 127 and the final zero, so the length is capped
  // to avoid reading past the buffer.
  return std::string(LTampon, std::min<size_t>(static_cast<size_t>(n), sizeof LTampon - 1));
}

// The platform's forms: parts from the most specific to the most general, ", " between them;
// a multi-valued part joins its values with " + ".
std::string NomEnTexte(const X509_NAME* ANom, uint32_t AFormat)
{
  std::string LRes;
  int LNombre = X509_NAME_entry_count(ANom);
  int LEnsemblePrecedent = -1;
  // The encoding stores the most general part first, so the walk goes backwards: an encoded C=FR,
  // O=Brevane, CN=www comes out as "CN=www, O=Brevane, C=FR" in X.500 format.
  for (int i = LNombre - 1; i >= 0; --i) {
    const X509_NAME_ENTRY* LEntree = X509_NAME_get_entry(ANom, i);
    // Entries of one multi-valued part share the same set number. The starting value -1 matches no
    // real set.
    int LEnsemble = X509_NAME_ENTRY_set(LEntree);
    if (!LRes.empty())
      LRes += LEnsemble == LEnsemblePrecedent ? " + " : ", ";
    LEnsemblePrecedent = LEnsemble;
    const ASN1_OBJECT* LObjet = X509_NAME_ENTRY_get_object(LEntree);
    std::string LValeur = TexteAsn1(X509_NAME_ENTRY_get_data(LEntree));
    // The simple format has values only, without keys or quotes, so TexteEnNomX509 cannot read it
    // back.
    if (AFormat == CFormatNomSimple) {
      LRes += LValeur;
      continue;
    }
    std::string LCle;
    if (AFormat == CFormatNomX500) {
      int LNid = OBJ_obj2nid(LObjet);
      const char* LCourt = LNid == NID_undef ? nullptr : OBJ_nid2sn(LNid);
      // The short names the platform writes; others keep their OID.
      static const char* const CCourts[] = {"CN",           "O",     "OU", "C",  "L",        "ST", "STREET", "DC", "emailAddress",
                                            "serialNumber", "title", "SN", "GN", "initials", "UID"};
      bool LConnu =
        LCourt && std::any_of(std::begin(CCourts), std::end(CCourts), [&](const char* c) { return std::strcmp(c, LCourt) == 0; });
      // The email key is written "E"; TexteEnNomX509 turns it back into "emailAddress", so the two
      // places must change together.
      LCle = LConnu ? (std::strcmp(LCourt, "emailAddress") == 0 ? std::string("E") : std::string(LCourt)) : TexteOid(LObjet, true);
    } else
      LCle = TexteOid(LObjet, true);
    // A value holding a separator or a quote, or with a space at either end, would be cut or
    // trimmed by LirePartieNom if it were not quoted.
    bool LGuillemets =
      LValeur.find_first_of(",+=\"\n<>#;") != std::string::npos || (!LValeur.empty() && (LValeur.front() == ' ' || LValeur.back() == ' '));
    if (LGuillemets) {
      std::string LCite = "\"";
      for (char c : LValeur) {
        // An inner quote is doubled: the value a"b is written "a""b", and LirePartieNom folds the
        // pair back into one.
        if (c == '"')
          LCite += '"';
        LCite += c;
      }
      LValeur = LCite + "\"";
    }
    LRes += LCle + "=" + LValeur;
  }
  return LRes;
}

// One "key=value" part of a name text; AReste starts at the key and is moved past the part
// and its separator. False when the text is not a name part.
bool LirePartieNom(std::string_view& AReste, std::string& ACle, std::string& AValeur, bool& AMultiple)
{
  auto LSauterBlancs = [&] {
    while (!AReste.empty() && (AReste.front() == ' ' || AReste.front() == '\t'))
      AReste.remove_prefix(1);
  };
  LSauterBlancs();
  // Refuses a text without "=" and one that starts with it, since the key would be empty. On a
  // false return AReste may already have moved, so the caller must give up on the whole text.
  size_t LEgal = AReste.find('=');
  if (LEgal == std::string_view::npos || LEgal == 0)
    return false;
  ACle = std::string(AReste.substr(0, LEgal));
  while (!ACle.empty() && ACle.back() == ' ')
    ACle.pop_back();
  AReste.remove_prefix(LEgal + 1);
  LSauterBlancs();
  AValeur.clear();
  if (!AReste.empty() && AReste.front() == '"') {
    AReste.remove_prefix(1);
    for (;;) {
      // The text ended before the closing quote.
      if (AReste.empty())
        return false;
      char c = AReste.front();
      AReste.remove_prefix(1);
      if (c == '"') {
        if (!AReste.empty() && AReste.front() == '"') {
          AValeur += '"';
          AReste.remove_prefix(1);
          continue;
        }
        break;
      }
      AValeur += c;
    }
    LSauterBlancs();
  } else {
    // An unquoted value runs to the next separator. With "CN=a+OU=b, O=c" the first call gives key
    // CN, value a, AMultiple true, and leaves "OU=b, O=c" for the next call.
    size_t LFin = AReste.find_first_of(",;+");
    AValeur = std::string(AReste.substr(0, LFin));
    while (!AValeur.empty() && AValeur.back() == ' ')
      AValeur.pop_back();
    AReste.remove_prefix(LFin == std::string_view::npos ? AReste.size() : LFin);
  }
  AMultiple = false;
  // After a quoted value only a separator or the end may follow, so "CN="a"b" is refused. One
  // separator is consumed here, and a text that ends right after it is still accepted.
  if (!AReste.empty()) {
    if (AReste.front() == '+')
      AMultiple = true;
    else if (AReste.front() != ',' && AReste.front() != ';')
      return false;
    AReste.remove_prefix(1);
  }
  return true;
}

// Times are counted in milliseconds since 1601-01-01 UTC: Unix second 0 gives 11644473600000.
int64_t SecondesUnixEnUtcMs(int64_t ASecondes) { return (ASecondes + CSecondes1601A1970) * 1000; }

// Gives the OpenSSL digest behind an algorithm handle, and raises when the handle names something
// other than a hash.
const EVP_MD* HachageDe(TypeHandleAlgorithme AAlgo)
{
  const TAlgorithmeCrypto& LAlgo = SubstituerPseudoHandleBCrypt(AAlgo);
  if (!LAlgo.EstHachage())
    throw Exception(Certificats_RS_FonctionnaliteNonImplementee);
  return LAlgo.Hachage();
}

// Callers also pass 0 by hand to report a null pointer through the same error path.
void VerifierOpenSsl(int AResultat, const char* AApi)
{
  if (EchecOpenSsl(AResultat))
    LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_ChiffrementImpossible_DSS, AApi);
}

// The padding comes first because OpenSSL expects OAEP mode before its digests are set. The same
// hash serves for OAEP and for MGF1; TryDechiffrerAvecClePrivee sets the same pair, and a mismatch
// between the two sides makes decryption fail.
void ParametrerOaep(EVP_PKEY_CTX* ACtx, TypeHandleAlgorithme AAlgo)
{
  VerifierOpenSsl(EVP_PKEY_CTX_set_rsa_padding(ACtx, RSA_PKCS1_OAEP_PADDING), "EVP_PKEY_CTX_set_rsa_padding");
  VerifierOpenSsl(EVP_PKEY_CTX_set_rsa_oaep_md(ACtx, HachageDe(AAlgo)), "EVP_PKEY_CTX_set_rsa_oaep_md");
  VerifierOpenSsl(EVP_PKEY_CTX_set_rsa_mgf1_md(ACtx, HachageDe(AAlgo)), "EVP_PKEY_CTX_set_rsa_mgf1_md");
}
}  // namespace

// A missing or unreadable time gives 0, which is 1601-01-01 on this scale. timegm reads the fields
// as UTC, so the machine's time zone has no effect.
int64_t TempsAsn1EnUtcMs(const ASN1_TIME* ATemps)
{
  std::tm LTm{};
  if (!ATemps || ASN1_TIME_to_tm(ATemps, &LTm) != 1)
    return 0;
  return SecondesUnixEnUtcMs(static_cast<int64_t>(timegm(&LTm)));
}

// Builds a name that the caller must free, or returns null when the text is empty, malformed or
// uses an unknown key. AOrdreInverse true means that the text already lists the most general part
// first and is kept in that order.
X509_NAME* TexteEnNomX509(std::string_view ATexte, bool AOrdreInverse)
{
  struct TPartie
  {
    std::string Cle, Valeur;
    bool AvecSuivante;
  };
  std::vector<TPartie> LParties;
  std::string_view LReste = ATexte;
  while (!LReste.empty()) {
    TPartie P;
    if (!LirePartieNom(LReste, P.Cle, P.Valeur, P.AvecSuivante))
      return nullptr;
    LParties.push_back(std::move(P));
  }
  if (LParties.empty())
    return nullptr;
  // The text lists the most specific part first, the encoding the most general first.
  if (!AOrdreInverse)
    std::reverse(LParties.begin(), LParties.end());
  TNomX509 LNom(X509_NAME_new());
  for (size_t i = 0; i < LParties.size(); ++i) {
    std::string LCle = LParties[i].Cle == "E" ? std::string("emailAddress") : LParties[i].Cle;
    ASN1_OBJECT* LObjet = OBJ_txt2obj(LCle.c_str(), 0);
    if (!LObjet) {
      ERR_clear_error();
      return nullptr;
    }
    // Parts joined by "+" share one set; after reversal the link points backwards.
    bool LLieeAvant = AOrdreInverse ? (i > 0 && LParties[i - 1].AvecSuivante) : LParties[i].AvecSuivante;
    // -1 adds the entry to the set of the previous one, 0 opens a new set. "CN=a+OU=b, O=c" is
    // reversed to O, OU, CN; CN carries the link flag and joins OU. The first entry has nothing
    // before it, so a lone "CN=a+" still opens a set.
    int LNouvelEnsemble = LLieeAvant && i > 0 ? -1 : 0;
    int r = X509_NAME_add_entry_by_OBJ(LNom.get(), LObjet, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(LParties[i].Valeur.data()),
                                       static_cast<int>(LParties[i].Valeur.size()), -1, LNouvelEnsemble);
    ASN1_OBJECT_free(LObjet);
    if (r != 1) {
      ERR_clear_error();
      return nullptr;
    }
  }
  return LNom.release();
}

std::vector<uint8_t> NumeroSerieInverse(X509* ACertificat)
{
  // The content octets of the DER integer, sign byte included, as the platform keeps them.
  unsigned char* LDer = nullptr;
  int n = i2d_ASN1_INTEGER(X509_get0_serialNumber(ACertificat), &LDer);
  std::vector<uint8_t> LRes;
  if (n >= 2) {
    // The DER starts with a tag byte and a length byte. When the length byte has its high bit set,
    // its low seven bits count the further length bytes to skip. The DER 02 03 00 80 01 leaves 00
    // 80 01, returned reversed as 01 80 00.
    size_t LEntete = 2;
    if (LDer[1] & 0x80)
      LEntete += LDer[1] & 0x7F;
    if (LEntete <= static_cast<size_t>(n))
      LRes.assign(LDer + LEntete, LDer + n);
  }
  OPENSSL_free(LDer);
  std::reverse(LRes.begin(), LRes.end());
  return LRes;
}

// Both numbers are least significant byte first, so zeros added at the end do not change the
// value. A given 01 80 is padded to 01 80 00 and matches a certificate whose serial keeps its sign
// byte. A number longer than the certificate's own never matches.
bool NumeroSerieCorrespond(X509* ACertificat, const std::vector<uint8_t>& ANumeroSerie)
{
  std::vector<uint8_t> LSerie = NumeroSerieInverse(ACertificat);
  if (ANumeroSerie.size() > LSerie.size())
    return false;
  std::vector<uint8_t> LDonne = ANumeroSerie;
  LDonne.resize(LSerie.size(), 0);
  return LDonne == LSerie;
}

void AffecterModeClesCertificats(int AMode) { ModeClesCertificats = AMode; }

// Takes over the caller's references without adding any; a caller that wants to keep its own must
// raise the count first, as Dupliquer does.
TCertificat::TCertificat(X509* ACertificat, EVP_PKEY* AClePrivee) : FCertificat(ACertificat), FClePrivee(AClePrivee) {}

TCertificat::~TCertificat()
{
  EVP_PKEY_free(FClePrivee);
  X509_free(FCertificat);
}

// Guards access to the certificate, which is null once Contexte(true) has handed it over.
X509* TCertificat::Certificat()
{
  if (!FCertificat)
    LeverErreurInterne("certificat vide");
  return FCertificat;
}

std::string TCertificat::NomEmetteur(uint32_t AFormat) { return NomEnTexte(X509_get_issuer_name(Certificat()), AFormat); }

std::string TCertificat::NomSujet(uint32_t AFormat) { return NomEnTexte(X509_get_subject_name(Certificat()), AFormat); }

// The set is empty when the extension is absent or unreadable, and OIDs other than the three
// tested are skipped. An empty set therefore does not tell a certificate without restriction from
// one limited to other usages.
TypeUsagesEtendus TCertificat::UsagesEtendus()
{
  TypeUsagesEtendus LRes;
  auto* LUsages = static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(Certificat(), NID_ext_key_usage, nullptr, nullptr));
  if (!LUsages) {
    ERR_clear_error();
    return LRes;
  }
  for (int i = 0; i < sk_ASN1_OBJECT_num(LUsages); ++i) {
    std::string LOid = TexteOid(sk_ASN1_OBJECT_value(LUsages, i), true);
    if (LOid == COidAuthentificationClient)
      LRes.Inclure(ueAuthentificationClient);
    else if (LOid == COidAuthentificationServeur)
      LRes.Inclure(ueAuthentificationServeur);
    else if (LOid == COidOuvertureSessionCarteAPuce)
      LRes.Inclure(ueOuvertureSessionCarteAPuce);
  }
  EXTENDED_KEY_USAGE_free(LUsages);
  return LRes;
}

TypeUsagesCle TCertificat::UsagesCle()
{
  TypeUsagesCle LRes;
  uint32_t LOctet = X509_get_key_usage(Certificat());
  // OpenSSL returns UINT32_MAX when the extension is absent. Without this test every bit would
  // look set and every usage would be reported.
  if (LOctet == UINT32_MAX)
    return LRes;
  // Bit 0x02 stands twice because it yields both CRL usages. A value of 0xA0 is 0x80 plus 0x20 and
  // gives ucSignatureNumerique and ucChiffrementCle.
  struct
  {
    uint32_t Bit;
    TypeUsageCle Usage;
  } static const CTable[] = {
    {0x01, ucChiffrementSeul},    {0x02, ucSignatureCrlHorsLigne}, {0x02, ucSignatureCrl},   {0x04, ucSignatureCertificat},
    {0x08, ucAccordCle},          {0x10, ucChiffrementDonnees},    {0x20, ucChiffrementCle}, {0x40, ucNonRepudiation},
    {0x80, ucSignatureNumerique},
  };
  for (const auto& L : CTable)
    if (LOctet & L.Bit)
      LRes.Inclure(L.Usage);
  return LRes;
}

int64_t TCertificat::DebutValidite() { return TempsAsn1EnUtcMs(X509_get0_notBefore(Certificat())); }

int64_t TCertificat::FinValidite() { return TempsAsn1EnUtcMs(X509_get0_notAfter(Certificat())); }

// Only SHA-1, SHA-256 and MD5 are accepted. The digest is written into a buffer of the largest
// size OpenSSL can produce, checked against the expected length, then cut to it.
std::vector<uint8_t> TCertificat::Empreinte(TypeHandleAlgorithme AAlgo)
{
  uint32_t LAttendue;
  switch (AAlgo) {
    case HandleAlgoSha1: LAttendue = 20; break;
    case HandleAlgoSha256: LAttendue = 32; break;
    case HandleAlgoMd5: LAttendue = 16; break;
    default: throw Exception(Certificats_RS_FonctionnaliteNonImplementee);
  }
  std::vector<uint8_t> LRes(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  if (X509_digest(Certificat(), SubstituerPseudoHandleBCrypt(AAlgo).Hachage(), LRes.data(), &n) != 1) {
    uint32_t LCode = DerniereErreurOpenSsl();
    throw Exception(Certificats_RS_ErreurEmpreinte_XS, {LCode, DescriptionErreurOpenSsl(LCode)});
  }
  if (n != LAttendue)
    throw ExceptionTailleHachage();
  LRes.resize(n);
  return LRes;
}

// The alias is not part of the signed certificate but of the extra data OpenSSL keeps beside it,
// which the PEM branch of ChargerCertificat can read. It is empty when there is none.
std::string TCertificat::NomConvivial()
{
  int n = 0;
  const unsigned char* LAlias = X509_alias_get0(Certificat(), &n);
  return LAlias ? std::string(reinterpret_cast<const char*>(LAlias), static_cast<size_t>(n)) : std::string();
}

// Reads the alternative names and the issuer's address in one pass and keeps both, so later calls
// do not parse again. Only DNS entries are kept; addresses and other name types are skipped.
std::vector<std::string> TCertificat::NomsDns()
{
  if (FExtensionsLues)
    return FNomsDns;
  FExtensionsLues = true;
  if (auto* LNoms = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(Certificat(), NID_subject_alt_name, nullptr, nullptr))) {
    for (int i = 0; i < sk_GENERAL_NAME_num(LNoms); ++i) {
      const GENERAL_NAME* LNom = sk_GENERAL_NAME_value(LNoms, i);
      if (LNom->type == GEN_DNS)
        FNomsDns.push_back(TexteAsn1(LNom->d.dNSName));
    }
    GENERAL_NAMES_free(LNoms);
  }
  if (auto* LAcces = static_cast<AUTHORITY_INFO_ACCESS*>(X509_get_ext_d2i(Certificat(), NID_info_access, nullptr, nullptr))) {
    for (int i = 0; i < sk_ACCESS_DESCRIPTION_num(LAcces); ++i) {
      const ACCESS_DESCRIPTION* LDesc = sk_ACCESS_DESCRIPTION_value(LAcces, i);
      // Keeps the first "CA issuers" entry that is a URI, passing over OCSP entries.
      if (OBJ_obj2nid(LDesc->method) == NID_ad_ca_issuers && LDesc->location->type == GEN_URI) {
        FUrlEmetteurAutorite = TexteAsn1(LDesc->location->d.uniformResourceIdentifier);
        break;
      }
    }
    AUTHORITY_INFO_ACCESS_free(LAcces);
  }
  ERR_clear_error();
  return FNomsDns;
}

std::vector<uint8_t> TCertificat::IdentifiantCleSujet()
{
  const ASN1_OCTET_STRING* LId = X509_get0_subject_key_id(Certificat());
  if (!LId)
    return {};
  return {ASN1_STRING_get0_data(LId), ASN1_STRING_get0_data(LId) + ASN1_STRING_length(LId)};
}

std::vector<uint8_t> TCertificat::IdentifiantCleAutorite()
{
  const ASN1_OCTET_STRING* LId = X509_get0_authority_key_id(Certificat());
  if (!LId)
    return {};
  return {ASN1_STRING_get0_data(LId), ASN1_STRING_get0_data(LId) + ASN1_STRING_length(LId)};
}

std::string TCertificat::UrlEmetteurAutorite()
{
  // Called for its side effect: it fills FUrlEmetteurAutorite on first use.
  NomsDns();
  return FUrlEmetteurAutorite;
}

// With ACeder true the caller becomes the owner and must free the X509, and later calls that go
// through Certificat() raise. With false the pointer is only borrowed and lives as long as this
// object. Unlike Certificat(), this may return null.
X509* TCertificat::Contexte(bool ACeder)
{
  X509* LRes = FCertificat;
  if (ACeder)
    FCertificat = nullptr;
  return LRes;
}

void TCertificat::VerifierClePrivee()
{
  if (!FClePrivee)
    throw EExceptionChiffrement(Certificats_RS_ClePriveeInaccessible);
}

// Hashes the data, then signs the digest. RSA keys use PKCS#1 v1.5 padding, which other key types
// do not have. VerifierSignature must keep the same padding and digest settings, or signatures
// made here stop verifying.
std::vector<uint8_t> TCertificat::Signer(const std::vector<uint8_t>& ADonnees, TypeHandleAlgorithme AAlgo)
{
  VerifierClePrivee();
  std::vector<uint8_t> LHachage = HacherOctets(AAlgo, ADonnees);
  TPkeyCtx LCtx(EVP_PKEY_CTX_new_from_pkey(nullptr, FClePrivee, nullptr));
  if (!LCtx)
    LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_SignatureImpossible_DSS, "EVP_PKEY_CTX_new_from_pkey");
  auto LVerifier = [](int r, const char* AApi) {
    if (EchecOpenSsl(r))
      LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_SignatureImpossible_DSS, AApi);
  };
  LVerifier(EVP_PKEY_sign_init(LCtx.get()), "EVP_PKEY_sign_init");
  if (EVP_PKEY_is_a(FClePrivee, "RSA"))
    LVerifier(EVP_PKEY_CTX_set_rsa_padding(LCtx.get(), RSA_PKCS1_PADDING), "EVP_PKEY_CTX_set_rsa_padding");
  LVerifier(EVP_PKEY_CTX_set_signature_md(LCtx.get(), HachageDe(AAlgo)), "EVP_PKEY_CTX_set_signature_md");
  size_t LTaille = 0;
  // With a null output this call only reports the largest possible size, for instance 256 bytes
  // for a 2048-bit RSA key; the second call signs.
  LVerifier(EVP_PKEY_sign(LCtx.get(), nullptr, &LTaille, LHachage.data(), LHachage.size()), "EVP_PKEY_sign");
  std::vector<uint8_t> LRes(LTaille);
  size_t LEcrit = LTaille;
  LVerifier(EVP_PKEY_sign(LCtx.get(), LRes.data(), &LEcrit, LHachage.data(), LHachage.size()), "EVP_PKEY_sign");
  // RSA signatures have the modulus' length; EC ones may be shorter than announced.
  if (LEcrit > LTaille)
    throw ExceptionEchecChiffrement();
  LRes.resize(LEcrit);
  return LRes;
}

// Returns nothing: a normal return means that the signature matches, and a mismatch raises just as
// a technical error does.
void TCertificat::VerifierSignature(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature,
                                    TypeHandleAlgorithme AAlgo)
{
  EVP_PKEY* LCle = X509_get0_pubkey(Certificat());
  if (!LCle)
    throw EExceptionChiffrement(Certificats_RS_ClePubliqueInaccessible);
  std::vector<uint8_t> LHachage = HacherOctets(AAlgo, ADonnees);
  TPkeyCtx LCtx(EVP_PKEY_CTX_new_from_pkey(nullptr, LCle, nullptr));
  auto LVerifier = [](int r, const char* AApi) {
    if (EchecOpenSsl(r))
      LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_VerificationSignature_DSS, AApi);
  };
  if (!LCtx)
    LVerifier(0, "EVP_PKEY_CTX_new_from_pkey");
  LVerifier(EVP_PKEY_verify_init(LCtx.get()), "EVP_PKEY_verify_init");
  if (EVP_PKEY_is_a(LCle, "RSA"))
    LVerifier(EVP_PKEY_CTX_set_rsa_padding(LCtx.get(), RSA_PKCS1_PADDING), "EVP_PKEY_CTX_set_rsa_padding");
  LVerifier(EVP_PKEY_CTX_set_signature_md(LCtx.get(), HachageDe(AAlgo)), "EVP_PKEY_CTX_set_signature_md");
  LVerifier(EVP_PKEY_verify(LCtx.get(), ASignature.data(), ASignature.size(), LHachage.data(), LHachage.size()), "EVP_PKEY_verify");
}

// OAEP limits the input to the key size less twice the hash size less 2: with a 2048-bit key, 256
// - 40 - 2 = 214 bytes for SHA-1 and 190 for SHA-256. Longer input raises.
std::vector<uint8_t> TCertificat::ChiffrerAvecClePublique(const void* AAdresse, size_t ALongueur, TypeHandleAlgorithme AAlgoOaep)
{
  EVP_PKEY* LCle = X509_get0_pubkey(Certificat());
  if (!LCle)
    throw EExceptionChiffrement(Certificats_RS_ClePubliqueInaccessible);
  TPkeyCtx LCtx(EVP_PKEY_CTX_new_from_pkey(nullptr, LCle, nullptr));
  if (!LCtx)
    VerifierOpenSsl(0, "EVP_PKEY_CTX_new_from_pkey");
  VerifierOpenSsl(EVP_PKEY_encrypt_init(LCtx.get()), "EVP_PKEY_encrypt_init");
  ParametrerOaep(LCtx.get(), AAlgoOaep);
  // Gives OpenSSL a valid address for empty input, whose AAdresse may be null.
  static const unsigned char CVide = 0;
  const auto* LEntree = ALongueur ? static_cast<const unsigned char*>(AAdresse) : &CVide;
  size_t LTaille = 0;
  VerifierOpenSsl(EVP_PKEY_encrypt(LCtx.get(), nullptr, &LTaille, LEntree, ALongueur), "EVP_PKEY_encrypt");
  std::vector<uint8_t> LRes(LTaille);
  size_t LEcrit = LTaille;
  VerifierOpenSsl(EVP_PKEY_encrypt(LCtx.get(), LRes.data(), &LEcrit, LEntree, ALongueur), "EVP_PKEY_encrypt");
  if (LEcrit != LTaille)
    throw ExceptionEchecChiffrement();
  return LRes;
}

// Returns false, with AClair empty, when decryption fails, but still raises when there is no
// private key or when AAlgoOaep is not a hash.
bool TCertificat::TryDechiffrerAvecClePrivee(const void* AAdresse, size_t ALongueur, TypeHandleAlgorithme AAlgoOaep,
                                             std::vector<uint8_t>& AClair)
{
  VerifierClePrivee();
  AClair.clear();
  TPkeyCtx LCtx(EVP_PKEY_CTX_new_from_pkey(nullptr, FClePrivee, nullptr));
  if (!LCtx || EVP_PKEY_decrypt_init(LCtx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(LCtx.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
      EVP_PKEY_CTX_set_rsa_oaep_md(LCtx.get(), HachageDe(AAlgoOaep)) <= 0 ||
      EVP_PKEY_CTX_set_rsa_mgf1_md(LCtx.get(), HachageDe(AAlgoOaep)) <= 0) {
    ERR_clear_error();
    return false;
  }
  static const unsigned char CVide = 0;
  const auto* LEntree = ALongueur ? static_cast<const unsigned char*>(AAdresse) : &CVide;
  size_t LTaille = ALongueur;
  // The clear text is never longer than the encrypted one. At least one byte is kept because an
  // empty vector may give a null address, which OpenSSL would take as a request for the size.
  AClair.resize(std::max<size_t>(ALongueur, 1));
  if (EVP_PKEY_decrypt(LCtx.get(), AClair.data(), &LTaille, LEntree, ALongueur) <= 0) {
    ERR_clear_error();
    AClair.clear();
    return false;
  }
  AClair.resize(LTaille);
  return true;
}

// The serial is compared first, before any name is parsed. An issuer text that cannot be parsed
// counts as no match.
bool TCertificat::EstEmisPar(std::string_view AEmetteur, const std::vector<uint8_t>& ANumeroSerie)
{
  if (!NumeroSerieCorrespond(Certificat(), ANumeroSerie))
    return false;
  TNomX509 LDonne(TexteEnNomX509(AEmetteur, false));
  if (!LDonne)
    return false;
  // Both sides go through the same text form, so that string types of the encoding never
  // make two equal names differ.
  TNomX509 LPropre(TexteEnNomX509(NomEmetteur(CFormatNomOid), false));
  return LPropre && X509_NAME_cmp(LDonne.get(), LPropre.get()) == 0;
}

// The copy shares the same OpenSSL structures; one more reference on each lets both objects free
// theirs independently.
IPtr<ICertificat> TCertificat::Dupliquer()
{
  X509_up_ref(Certificat());
  if (FClePrivee)
    EVP_PKEY_up_ref(FClePrivee);
  return IPtr<ICertificat>(Creer<TCertificat>(FCertificat, FClePrivee));
}

// The start is included and the end excluded. An unreadable end date reads as 0, so no present
// date is then valid.
bool TCertificat::EstValideLe(int64_t AUtcMs) { return DebutValidite() <= AUtcMs && AUtcMs < FinValidite(); }

void TCertificat::VerifierValidite()
{
  if (!EstValideLe(MaintenantUtcMs()))
    throw Exception(Certificats_RS_HorsPeriodeValidite);
}

std::vector<uint8_t> TCertificat::Encoder()
{
  unsigned char* LDer = nullptr;
  int n = i2d_X509(Certificat(), &LDer);
  if (n <= 0)
    LeverErreurOpenSsl(Systeme_RS_ErreurSysteme_DSS, "i2d_X509");
  std::vector<uint8_t> LRes(LDer, LDer + n);
  OPENSSL_free(LDer);
  return LRes;
}

// Tries DER, then PEM, then a PKCS#7 bundle, and raises when none yields a certificate. The size
// limit keeps the casts to int and long in range.
IPtr<ICertificat> ChargerCertificat(const std::vector<uint8_t>& AOctets)
{
  X509* LX509 = nullptr;
  if (!AOctets.empty() && AOctets.size() < static_cast<size_t>(INT32_MAX)) {
    const unsigned char* p = AOctets.data();
    LX509 = d2i_X509(nullptr, &p, static_cast<long>(AOctets.size()));
    if (!LX509) {
      TBio LBio(BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size())));
      LX509 = PEM_read_bio_X509_AUX(LBio.get(), nullptr, nullptr, nullptr);
    }
    if (!LX509) {
      p = AOctets.data();
      if (PKCS7* LP7 = d2i_PKCS7(nullptr, &p, static_cast<long>(AOctets.size()))) {
        STACK_OF(X509)* LCerts = nullptr;
        if (PKCS7_type_is_signed(LP7) && LP7->d.sign)
          LCerts = LP7->d.sign->cert;
        if (LCerts && sk_X509_num(LCerts) > 0) {
          // Takes the first certificate of the bundle, whichever it is. The extra reference is
          // needed because PKCS7_free releases the bundle's own.
          LX509 = sk_X509_value(LCerts, 0);
          X509_up_ref(LX509);
        }
        PKCS7_free(LP7);
      }
    }
  }
  if (!LX509) {
    uint32_t LCode = DerniereErreurOpenSsl();
    throw Exception(Certificats_RS_ChargementImpossible_XS, {LCode, DescriptionErreurOpenSsl(LCode)});
  }
  // Drops the errors left by the formats that were tried before the one that worked.
  ERR_clear_error();
  return IPtr<ICertificat>(Creer<TCertificat>(LX509, nullptr));
}

// With ADupliquer true the caller keeps its own reference; with false the new object takes it over
// and the caller must not free it.
IPtr<ICertificat> CreerObjetCertificat(X509* ACertificat, bool ADupliquer)
{
  if (ADupliquer)
    X509_up_ref(ACertificat);
  return IPtr<ICertificat>(Creer<TCertificat>(ACertificat, nullptr));
}

std::vector<uint8_t> TChiffreurCertificat::Chiffrer(const void* AClair, size_t ALongueur)
{
  return FCertificat->ChiffrerAvecClePublique(AClair, ALongueur, FBourrage->AlgoHachageOaep());
}

bool TChiffreurCertificat::TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair)
{
  return FCertificat->TryDechiffrerAvecClePrivee(AChiffre, ALongueur, FBourrage->AlgoHachageOaep(), AClair);
}

IPtr<IChiffreur> CreerChiffreurCertificat(IPtr<ICertificat> ACertificat, IPtr<IGestionBourrageChiffrementCertificat> ABourrage)
{
  // The usages are read before ACertificat is moved away. One encryption usage is enough; a
  // certificate that only signs (0x80), or has no key usage extension, is refused.
  TypeUsagesCle LUsages = ACertificat->UsagesCle();
  if (!LUsages.Contient(ucChiffrementSeul) && !LUsages.Contient(ucChiffrementDonnees) && !LUsages.Contient(ucChiffrementCle))
    throw Exception(Certificats_RS_PasCertificatChiffrement);
  return IPtr<IChiffreur>(Creer<TChiffreurCertificat>(std::move(ACertificat), std::move(ABourrage)));
}

// The hash must be the same on both sides: changing SHA-1 here would make data already encrypted
// through this function unreadable.
IPtr<IChiffreur> CreerChiffreurCertificatOaep(IPtr<ICertificat> ACertificat)
{
  return CreerChiffreurCertificat(std::move(ACertificat),
                                  IPtr<IGestionBourrageChiffrementCertificat>(Creer<TGestionBourrageOaep>(HandleAlgoSha1)));
}
