/*
 * Turns a provider's two cached JSON documents into values and key objects, and checks RSA
 * signatures with the imported keys. InterpreterWellKnown fills a record and reports most trouble
 * through its status, while InterpreterJwks hands the file's text to InterpreterCles, which
 * filters the elements and has CreerJwk build a key from a certificate or from a modulus and
 * exponent. That second path packs the decoded numbers with BlobRsaPublique, and TCleRsaPublique
 * checks the blob before OpenSSL reads it. A key of a kind not handled is left out quietly,
 * whereas a malformed element or certificate raises.
 */
#include "CommunProduits/Delegation/InterpreteurOidc.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/FluxTexte.h"
#include "Plateforme/Systeme/Base64.h"

namespace
{
// Binds an OpenSSL release function to unique_ptr at compile time, so the handles below are freed
// on every exit, including when a check raises halfway.
template <class T, void (*F)(T*)>
struct TLiberer
{
  void operator()(T* A) const { F(A); }
};
using TBignum = std::unique_ptr<BIGNUM, TLiberer<BIGNUM, BN_free>>;
using TParamBld = std::unique_ptr<OSSL_PARAM_BLD, TLiberer<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using TParams = std::unique_ptr<OSSL_PARAM, TLiberer<OSSL_PARAM, OSSL_PARAM_free>>;
using TPkeyCtx = std::unique_ptr<EVP_PKEY_CTX, TLiberer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using TMdCtx = std::unique_ptr<EVP_MD_CTX, TLiberer<EVP_MD_CTX, EVP_MD_CTX_free>>;

// The name the platform's key API gives the import, kept in the failure's text.
const char* const CApiImportCle = "BCryptImportKeyPair";

// Appends the low byte first whatever the host's byte order: 24 becomes 18 00 00 00 in
// hexadecimal.
void EcrireMot(std::vector<uint8_t>& ABlob, uint32_t AValeur)
{
  for (int i = 0; i < 4; ++i)
    ABlob.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

// Reads back what EcrireMot wrote, from the highest byte down. The position is not checked here:
// the caller must first know that four bytes follow it.
uint32_t LireMot(const std::vector<uint8_t>& ABlob, size_t APosition)
{
  uint32_t LValeur = 0;
  for (int i = 3; i >= 0; --i)
    LValeur = (LValeur << 8) | ABlob[APosition + i];
  return LValeur;
}

[[noreturn]] void LeverImportImpossible() { LeverErreurOpenSsl(Systeme_RS_ErreurSysteme_DSS, CApiImportCle); }

// A whole text file; raises the file error when it cannot be opened, false when it cannot be read.
bool LireFichier(const std::string& ANomFichier, std::string& ATexte)
{
  // Opened outside the try, so a failure to open reaches the caller while a failure to read or
  // decode becomes false.
  TFichierTexte LFichier(ANomFichier, fmOpenRead);
  try {
    LFichier.LireContenu(ATexte, &TEncoding::UTF8());
  } catch (const Exception&) {
    return false;
  }
  return true;
}
}  // namespace

// The word order fixes the offsets that TCleRsaPublique reads: bit length at 4, exponent size at
// 8, modulus size at 12. A 3-byte exponent and a 256-byte modulus give 2048 bits and a blob of 24
// + 3 + 256 = 283 bytes.
std::vector<uint8_t> BlobRsaPublique(const std::vector<uint8_t>& AExposant, const std::vector<uint8_t>& AModule)
{
  std::vector<uint8_t> LBlob;
  LBlob.reserve(TailleEnteteBlobRsa + AExposant.size() + AModule.size());
  EcrireMot(LBlob, MagicBlobRsaPublique);
  EcrireMot(LBlob, static_cast<uint32_t>(AModule.size() * 8));
  EcrireMot(LBlob, static_cast<uint32_t>(AExposant.size()));
  EcrireMot(LBlob, static_cast<uint32_t>(AModule.size()));
  EcrireMot(LBlob, 0);
  EcrireMot(LBlob, 0);
  LBlob.insert(LBlob.end(), AExposant.begin(), AExposant.end());
  LBlob.insert(LBlob.end(), AModule.begin(), AModule.end());
  return LBlob;
}

TCleRsaPublique::TCleRsaPublique(std::vector<uint8_t> ABlob) : FBlob(std::move(ABlob))
{
  // The checks of the platform's import: the magic, the counts against what the blob holds.
  if (FBlob.size() < TailleEnteteBlobRsa || LireMot(FBlob, 0) != MagicBlobRsaPublique)
    LeverImportImpossible();
  // Held in 64 bits so that neither the product by 8 nor the sum below can wrap around and make
  // false counts look right.
  uint64_t LExposant = LireMot(FBlob, 8);
  uint64_t LModule = LireMot(FBlob, 12);
  // The counts must fill the blob exactly, with no byte missing or left over; this is what keeps
  // the two BN_bin2bn reads below inside the buffer.
  if (LExposant == 0 || LModule == 0 || LireMot(FBlob, 4) != LModule * 8 || TailleEnteteBlobRsa + LExposant + LModule != FBlob.size())
    LeverImportImpossible();
  const uint8_t* LDebut = FBlob.data() + TailleEnteteBlobRsa;
  TBignum e(BN_bin2bn(LDebut, static_cast<int>(LExposant), nullptr));
  TBignum n(BN_bin2bn(LDebut + LExposant, static_cast<int>(LModule), nullptr));
  // The builder keeps pointers to e and n until OSSL_PARAM_BLD_to_param has run, so both numbers
  // must outlive that call.
  TParamBld LBld(OSSL_PARAM_BLD_new());
  if (!e || !n || !LBld || !OSSL_PARAM_BLD_push_BN(LBld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
      !OSSL_PARAM_BLD_push_BN(LBld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()))
    LeverImportImpossible();
  TParams LParams(OSSL_PARAM_BLD_to_param(LBld.get()));
  TPkeyCtx LCtx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  if (!LParams || !LCtx || EchecOpenSsl(EVP_PKEY_fromdata_init(LCtx.get())) ||
      EchecOpenSsl(EVP_PKEY_fromdata(LCtx.get(), &FCle, EVP_PKEY_PUBLIC_KEY, LParams.get())))
    LeverImportImpossible();
}

// FCle is owned here alone; the copy operations are deleted so that it is not freed twice.
TCleRsaPublique::~TCleRsaPublique() { EVP_PKEY_free(FCle); }

void VerifierSignatureCleRsa(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature, const TCleRsaPublique& ACle,
                             TypeHandleAlgorithme AAlgo)
{
  // The algorithm may be a pseudo-handle, so it is resolved first; one that is not a digest is
  // refused before any OpenSSL object is made.
  const TAlgorithmeCrypto& LAlgo = SubstituerPseudoHandleBCrypt(AAlgo);
  if (!LAlgo.EstHachage())
    throw Exception(Certificats_RS_FonctionnaliteNonImplementee);
  // Gives a signature that does not match and a failed set-up call the same message, told apart by
  // the name of the OpenSSL call.
  auto LVerifier = [](int r, const char* AApi) {
    if (EchecOpenSsl(r))
      LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_VerificationSignature_DSS, AApi);
  };
  TMdCtx LCtx(EVP_MD_CTX_new());
  if (!LCtx)
    LVerifier(0, "EVP_MD_CTX_new");
  EVP_PKEY_CTX* LCtxCle = nullptr;  // held by LCtx
  // The initialisation creates the key context that LCtxCle receives, so the padding can only be
  // set after it.
  LVerifier(EVP_DigestVerifyInit(LCtx.get(), &LCtxCle, LAlgo.Hachage(), nullptr, ACle.Cle()), "EVP_DigestVerifyInit");
  LVerifier(EVP_PKEY_CTX_set_rsa_padding(LCtxCle, RSA_PKCS1_PADDING), "EVP_PKEY_CTX_set_rsa_padding");
  // An empty vector may have no storage; OpenSSL wants an address even for no byte.
  static const uint8_t LRien = 0;
  LVerifier(EVP_DigestVerify(LCtx.get(), ASignature.empty() ? &LRien : ASignature.data(), ASignature.size(),
                             ADonnees.empty() ? &LRien : ADonnees.data(), ADonnees.size()),
            "EVP_DigestVerify");
}

// With neither name nor address the status stays scs_Inconnu, as no document is expected. An
// address without a file is an error, since the document should have been cached by then.
TypeResultatInterpretationWellKnown TInterpreteurOidc::InterpreterWellKnown(const std::string& ANomFichier,
                                                                            const std::string& AUrlWellKnown)
{
  TypeResultatInterpretationWellKnown LResultat;
  if (ANomFichier.empty() && AUrlWellKnown.empty())
    return LResultat;
  std::string LTexte;
  if (ANomFichier.empty() || !FichierExiste(ANomFichier) || !LireFichier(ANomFichier, LTexte)) {
    LResultat.ServeurContacte = scs_Erreur;
    return LResultat;
  }
  std::unique_ptr<TJsonObject> LDocument = TJSONUtilitaire::Parse(LTexte);
  // A text that is no JSON object was not read: it is no contact with the provider.
  if (!LDocument) {
    LResultat.ServeurContacte = scs_Erreur;
    return LResultat;
  }
  (void)TJSONUtilitaire::GetString(LDocument.get(), "issuer", LResultat.Issuer, -1);
  (void)TJSONUtilitaire::GetString(LDocument.get(), "jwks_uri", LResultat.JwksUri, -1);
  (void)TJSONUtilitaire::GetString(LDocument.get(), "end_session_endpoint", LResultat.UrlLogout, -1);
  (void)TJSONUtilitaire::GetString(LDocument.get(), "userinfo_endpoint", LResultat.UserInfoEndPoint, -1);
  const TJsonObject* LClaims = nullptr;
  // The claims are optional: without an array of that name the list stays empty and the contact
  // still counts. A single element that is not text raises, and the caller then gets no result at
  // all.
  if (TJSONUtilitaire::GetTableau(LDocument.get(), "claims_supported", LClaims)) {
    LResultat.Claims.reserve(LClaims->size());
    for (const TJsonObject& LClaim : *LClaims) {
      if (!LClaim.is_string())
        throw Exception(InterpreteurOidc_RS_ClaimNonTexte);
      LResultat.Claims.push_back(TypeClaim{LClaim.get_ref<const std::string&>(), std::string()});
    }
  }
  // Says that a JSON object was read, not that it was complete: a missing issuer or jwks_uri does
  // not change the status.
  LResultat.ServeurContacte = scs_Contacte;
  return LResultat;
}

std::vector<IPtr<IJwk>> TInterpreteurOidc::InterpreterJwks(const std::string& ANomFichier, const std::string& AUrlJwks)
{
  // Without a file there is nothing to read, whether a key set is expected or not.
  if (ANomFichier.empty() || !FichierExiste(ANomFichier))
    return {};
  std::string LTexte;
  // Unlike InterpreterWellKnown, nothing is caught here: both an open and a read failure reach the
  // caller.
  TFichierTexte(ANomFichier, fmOpenRead).LireContenu(LTexte, &TEncoding::UTF8());
  return InterpreterCles(LTexte, std::string(), ujSignature);
}

// With the filter "k2" and the keys k1, k2, k3, the first is passed over, the second is examined
// and the loop ends before the third. Text that is not a JSON object, or has no "keys" array,
// gives an empty list.
std::vector<IPtr<IJwk>> TInterpreteurOidc::InterpreterCles(std::string_view ATexte, const std::string& AKid, TypeUsageJwk AUsage)
{
  std::vector<IPtr<IJwk>> LCles;
  std::unique_ptr<TJsonObject> LDocument = TJSONUtilitaire::Parse(ATexte);
  const TJsonObject* LElements = nullptr;
  if (!LDocument || !TJSONUtilitaire::GetTableau(LDocument.get(), "keys", LElements))
    return LCles;
  LCles.reserve(LElements->size());
  for (const TJsonObject& LElement : *LElements) {
    if (!LElement.is_object())
      throw Exception(InterpreteurOidc_RS_CleNonObjet);
    std::string LKid;
    (void)TJSONUtilitaire::GetString(&LElement, "kid", LKid, -1);
    if (!AKid.empty() && LKid != AKid)
      continue;
    // With an empty filter, a key without kid matches: the first such key ends the reading.
    bool LCorrespond = LKid == AKid;
    std::string LTexteUsage;
    TypeUsageJwk LUsage;
    // A key whose use is absent or unknown is passed over before the test that ends the loop, so a
    // later element with the same kid can still be taken.
    if (!TJSONUtilitaire::GetString(&LElement, "use", LTexteUsage, -1) || !LireUsage(LTexteUsage, LUsage))
      continue;
    if (LCorrespond && LUsage != AUsage)
      break;
    // A null key means one that cannot be used here; it is dropped and the others are still read.
    if (IPtr<IJwk> LCle = CreerJwk(LElement, LKid, LUsage))
      LCles.push_back(std::move(LCle));
    if (LCorrespond)
      break;
  }
  LCles.shrink_to_fit();
  return LCles;
}

// A certificate takes precedence: when "x5c" has an element, "alg", "n" and "e" are not looked at.
// The first element is the one used, because the standard puts the key's own certificate there and
// its issuers after it.
IPtr<IJwk> TInterpreteurOidc::CreerJwk(const TJsonObject& ACle, const std::string& AKid, TypeUsageJwk AUsage)
{
  const TJsonObject* LChaine = nullptr;
  if (TJSONUtilitaire::GetTableau(&ACle, "x5c", LChaine) && !LChaine->empty())
    return IPtr<IJwk>(Creer<TJwkCertificat>(AKid, AUsage, CertificatDepuisX5c(LChaine->front())));
  std::string LAlgorithme;
  // Without a certificate the algorithm must be stated and be exactly RS256; a key that omits it
  // is dropped.
  if (!TJSONUtilitaire::GetString(&ACle, "alg", LAlgorithme, -1) || LAlgorithme != "RS256")
    return nullptr;
  std::unique_ptr<TCleRsaPublique> LCleRsa = ImporterCleRsa(ACle);
  if (!LCleRsa)
    return nullptr;
  return IPtr<IJwk>(Creer<TJwkKeyHandle>(AKid, AUsage, std::move(LCleRsa)));
}

std::unique_ptr<TCleRsaPublique> TInterpreteurOidc::ImporterCleRsa(const TJsonObject& ACle)
{
  std::string e, n;
  if (!TJSONUtilitaire::GetString(&ACle, "e", e, -1) || !TJSONUtilitaire::GetString(&ACle, "n", n, -1))
    return nullptr;
  // Both numbers are big-endian bytes in the URL alphabet of Base64: the usual exponent "AQAB"
  // gives 01 00 01, that is 65537.
  std::optional<std::vector<uint8_t>> LExposant = LireBase64Url(e);
  std::optional<std::vector<uint8_t>> LModule = LireBase64Url(n);
  if (!LExposant || !LModule)
    return nullptr;
  // The import raises on an empty or refused number; turning that into null keeps one bad key from
  // losing the whole set.
  try {
    return std::make_unique<TCleRsaPublique>(BlobRsaPublique(*LExposant, *LModule));
  } catch (const Exception&) {
    return nullptr;
  }
}

// The comparison is case-sensitive. AUsage is left untouched on false, so the caller must not read
// it then.
bool TInterpreteurOidc::LireUsage(const std::string& ATexte, TypeUsageJwk& AUsage)
{
  if (ATexte == "sig")
    AUsage = ujSignature;
  else if (ATexte == "enc")
    AUsage = ujChiffrement;
  else
    return false;
  return true;
}

IPtr<ICertificat> TInterpreteurOidc::CertificatDepuisX5c(const TJsonObject& AValeur)
{
  // Stays without a value for an element that is not text, so that case and faulty Base64 end in
  // the same error. This is plain Base64, not the URL alphabet used for "n" and "e".
  std::optional<std::vector<uint8_t>> LOctets;
  if (AValeur.is_string())
    LOctets = LireBase64(AValeur.get_ref<const std::string&>());
  if (!LOctets)
    throw Exception(Certificats_RS_ChargementImpossible_XS, {uint32_t(0), InterpreteurOidc_RS_X5cNonBase64.Texte()});
  return ChargerCertificat(*LOctets);
}
