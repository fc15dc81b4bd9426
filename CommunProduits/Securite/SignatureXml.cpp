/*
 * Signs an XML document in place and verifies such signatures, with xmlsec running on OpenSSL
 * keys. Both entry points first run the one-time library setup, then register the root's ID so
 * that a "#..." reference can be resolved. Signing builds an empty signature template in the tree,
 * wraps the certificate's key for xmlsec and lets the library fill in the digest and signature
 * values. Each failure after the template is inserted removes it before raising, whereas
 * verification answers false.
 */
#include "CommunProduits/Securite/SignatureXml.h"

#include <mutex>

// xmlsec.h first: the others use its types; crypto.h names the OpenSSL transforms.
#include <xmlsec/xmlsec.h>

#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <openssl/err.h>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"

namespace
{
// xmlsec reports its errors on stderr; ours are raised with their French text.
void ErreurSilencieuse(const char*, int, const char*, const char*, const char*, int, const char*) {}

void InitialiserXmlSec()
{
  static std::once_flag LUneFois;
  // If the setup throws, the flag stays unset and the next call tries again.
  std::call_once(LUneFois, [] {
    xmlInitParser();
    xmlSecErrorsSetCallback(&ErreurSilencieuse);
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
      LeverErreurInterne("xmlSecInit");
  });
}

[[noreturn]] void LeverEchecSignature(const char* AApi)
{
  LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_SignatureImpossible_DSS, AApi);
}

// "#ID" of the root when it has an ID attribute, registered so that the reference resolves.
std::string ReferenceRacine(xmlDocPtr ADocument)
{
  // libxml2 does not treat a plain "ID" attribute as an identifier without a DTD, hence the
  // explicit registration. A root with ID="_a1" gives "#_a1"; a missing or empty ID gives "",
  // which designates the whole document.
  xmlNodePtr LRacine = xmlDocGetRootElement(ADocument);
  xmlAttrPtr LAttribut = LRacine ? xmlHasProp(LRacine, BAD_CAST "ID") : nullptr;
  if (!LAttribut)
    return {};
  xmlChar* LValeur = xmlNodeListGetString(ADocument, LAttribut->children, 1);
  std::string LRes = LValeur ? reinterpret_cast<const char*>(LValeur) : "";
  if (LValeur && !xmlGetID(ADocument, LValeur))
    xmlAddID(nullptr, ADocument, LValeur, LAttribut);
  xmlFree(LValeur);
  return LRes.empty() ? LRes : "#" + LRes;
}

xmlSecKeyPtr CleDe(EVP_PKEY* ACle, X509* ACertificat)
{
  // The adopting call takes over one reference, so one is added first and the caller's key stays
  // valid after the xmlsec key is destroyed.
  EVP_PKEY_up_ref(ACle);
  xmlSecKeyDataPtr LDonnees = xmlSecOpenSSLEvpKeyAdopt(ACle);
  if (!LDonnees) {
    EVP_PKEY_free(ACle);
    return nullptr;
  }
  xmlSecKeyPtr LCle = xmlSecKeyCreate();
  // LDonnees belongs to LCle only once the value is set; until then it must be destroyed
  // separately.
  if (!LCle || xmlSecKeySetValue(LCle, LDonnees) < 0) {
    xmlSecKeyDataDestroy(LDonnees);
    if (LCle)
      xmlSecKeyDestroy(LCle);
    return nullptr;
  }
  if (ACertificat) {
    xmlSecKeyDataPtr LX509 = xmlSecKeyEnsureData(LCle, xmlSecOpenSSLKeyDataX509Id);
    X509_up_ref(ACertificat);
    if (!LX509 || xmlSecOpenSSLKeyDataX509AdoptCert(LX509, ACertificat) < 0) {
      X509_free(ACertificat);
      xmlSecKeyDestroy(LCle);
      return nullptr;
    }
  }
  return LCle;
}
}  // namespace

void SignerXml(ICertificat& ACertificat, xmlDocPtr ADocument, TypeMethodeSignatureXml AMethode, TypeCanonisationXml ACanonisation)
{
  ACertificat.VerifierClePrivee();
  InitialiserXmlSec();
  xmlNodePtr LRacine = ADocument ? xmlDocGetRootElement(ADocument) : nullptr;
  if (!LRacine)
    LeverEchecSignature("xmlDocGetRootElement");
  xmlSecTransformId LCanonisation = ACanonisation == cxInclusive ? xmlSecTransformInclC14NId
    : ACanonisation == cxExclusiveAvecCommentaires               ? xmlSecTransformExclC14NWithCommentsId
                                                                 : xmlSecTransformExclC14NId;
  // AMethode sets both the signature and the digest algorithm: msxRsaSha512 gives RSA-SHA512 here
  // and SHA-512 below. Values not tested fall back to SHA-256.
  xmlSecTransformId LSignature = AMethode == msxRsaSha1 ? xmlSecTransformRsaSha1Id
    : AMethode == msxRsaSha512                          ? xmlSecTransformRsaSha512Id
                                                        : xmlSecTransformRsaSha256Id;
  xmlSecTransformId LCondensat = AMethode == msxRsaSha1 ? xmlSecTransformSha1Id
    : AMethode == msxRsaSha512                          ? xmlSecTransformSha512Id
                                                        : xmlSecTransformSha256Id;
  std::string LReference = ReferenceRacine(ADocument);
  xmlNodePtr LNoeud = xmlSecTmplSignatureCreate(ADocument, LCanonisation, LSignature, nullptr);
  if (!LNoeud)
    LeverEchecSignature("xmlSecTmplSignatureCreate");
  // Metadata schemas want the signature as the root's first child.
  if (LRacine->children)
    xmlAddPrevSibling(LRacine->children, LNoeud);
  else
    xmlAddChild(LRacine, LNoeud);
  auto LRetirer = [&] {
    xmlUnlinkNode(LNoeud);
    xmlFreeNode(LNoeud);
  };
  xmlNodePtr LRef = xmlSecTmplSignatureAddReference(LNoeud, LCondensat, nullptr, BAD_CAST LReference.c_str(), nullptr);
  xmlNodePtr LInfo = xmlSecTmplSignatureEnsureKeyInfo(LNoeud, nullptr);
  // Order matters: the enveloped transform first takes the signature itself out of the digested
  // content, then the rest is canonicalised. Without it, writing the signature would alter what
  // was digested.
  if (!LRef || !xmlSecTmplReferenceAddTransform(LRef, xmlSecTransformEnvelopedId) ||
      !xmlSecTmplReferenceAddTransform(LRef, LCanonisation) || !LInfo || !xmlSecTmplKeyInfoAddX509Data(LInfo)) {
    LRetirer();
    LeverEchecSignature("xmlSecTmplSignatureAddReference");
  }
  xmlSecDSigCtxPtr LCtx = xmlSecDSigCtxCreate(nullptr);
  xmlSecKeyPtr LCle = LCtx ? CleDe(ACertificat.ClePrivee(), ACertificat.Contexte(false)) : nullptr;
  if (!LCle) {
    if (LCtx)
      xmlSecDSigCtxDestroy(LCtx);
    LRetirer();
    LeverEchecSignature("xmlSecDSigCtxCreate");
  }
  // The context now owns the key, so destroying the context frees both.
  LCtx->signKey = LCle;
  int r = xmlSecDSigCtxSign(LCtx, LNoeud);
  xmlSecDSigCtxDestroy(LCtx);
  if (r < 0) {
    LRetirer();
    LeverEchecSignature("xmlSecDSigCtxSign");
  }
}

bool VerifierSignatureXml(ICertificat& ACertificat, xmlDocPtr ADocument)
{
  InitialiserXmlSec();
  xmlNodePtr LRacine = ADocument ? xmlDocGetRootElement(ADocument) : nullptr;
  if (!LRacine)
    return false;
  // Called only to register the ID; the returned reference is not needed.
  ReferenceRacine(ADocument);
  xmlNodePtr LNoeud = xmlSecFindNode(LRacine, xmlSecNodeSignature, xmlSecDSigNs);
  EVP_PKEY* LPublique = X509_get0_pubkey(ACertificat.Contexte(false));
  if (!LNoeud || !LPublique)
    return false;
  xmlSecDSigCtxPtr LCtx = xmlSecDSigCtxCreate(nullptr);
  if (!LCtx)
    return false;
  LCtx->signKey = CleDe(LPublique, nullptr);
  // A non-negative return only means that the processing ran; a signature that does not match
  // shows up in the status, so both are tested.
  bool LOk = LCtx->signKey && xmlSecDSigCtxVerify(LCtx, LNoeud) >= 0 && LCtx->status == xmlSecDSigStatusSucceeded;
  xmlSecDSigCtxDestroy(LCtx);
  // Empties the thread's OpenSSL error queue, so that a failed verification is not reported by a
  // later, unrelated call.
  ERR_clear_error();
  return LOk;
}
