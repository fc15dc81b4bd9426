/*
 * Signs a small SAML metadata document with test certificates and checks what verification accepts
 * and refuses. Each TDocument owns one libxml2 tree, and signing writes into that tree. The same
 * tree can thus be verified directly, dumped to text, parsed again or altered in its text form.
 * The last test covers a certificate without its private key and a document without a signature.
 */
#include "CommunProduits/Securite/SignatureXml.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"

#include "PkiTests.h"

namespace
{
// The destructor frees the tree, so Doc must not be used once the TDocument is gone.
struct TDocument
{
  explicit TDocument(const char* ATexte) : Doc(xmlReadMemory(ATexte, static_cast<int>(strlen(ATexte)), "x.xml", nullptr, 0)) {}
  ~TDocument() { xmlFreeDoc(Doc); }
  std::string Texte() const
  {
    // libxml2 allocates this buffer: its content is copied using the returned length, then the
    // buffer is given back with xmlFree.
    xmlChar* LTexte = nullptr;
    int n = 0;
    xmlDocDumpMemory(Doc, &LTexte, &n);
    std::string LRes(reinterpret_cast<char*>(LTexte), static_cast<size_t>(n));
    xmlFree(LTexte);
    return LRes;
  }
  xmlDocPtr Doc;
};

const char* const CMetadonnees =
  "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" ID=\"_e1\" entityID=\"https://sp.test\">"
  "<md:SPSSODescriptor protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\"/></md:EntityDescriptor>";

TEST(SignatureXml, SigneeVerifieeEtAlteree)
{
  pki::TDemande D;
  IPtr<ICertificat> LCertificat = pki::Certificat(D);
  pki::TDemande LAutreDemande;
  // Another key index makes the second certificate unable to verify what the first one signed.
  LAutreDemande.IndexCle = 2;
  IPtr<ICertificat> LAutre = pki::Certificat(LAutreDemande);
  for (auto [LMethode, LCanonisation] :
       {std::pair{msxRsaSha256, cxExclusive}, std::pair{msxRsaSha1, cxInclusive}, std::pair{msxRsaSha512, cxExclusiveAvecCommentaires}}) {
    TDocument LDoc(CMetadonnees);
    SignerXml(*LCertificat, LDoc.Doc, LMethode, LCanonisation);
    std::string LTexte = LDoc.Texte();
    // First child of the root, naming it by its ID, with the certificate.
    EXPECT_NE(LTexte.find("entityID=\"https://sp.test\"><Signature"), std::string::npos) << LTexte;
    EXPECT_NE(LTexte.find("URI=\"#_e1\""), std::string::npos);
    EXPECT_NE(LTexte.find("<X509Certificate>"), std::string::npos);
    EXPECT_TRUE(VerifierSignatureXml(*LCertificat, LDoc.Doc));
    EXPECT_FALSE(VerifierSignatureXml(*LAutre, LDoc.Doc));

    // Read back from its text, then altered.
    TDocument LRelu(LTexte.c_str());
    EXPECT_TRUE(VerifierSignatureXml(*ChargerCertificat(LCertificat->Encoder()), LRelu.Doc));
    std::string LAltere = LTexte;
    // Both addresses have 15 characters, and the first match is the signed entityID attribute, so
    // the text stays well-formed and only the signed content changes.
    LAltere.replace(LAltere.find("https://sp.test"), 15, "https://xx.test");
    TDocument LDocAltere(LAltere.c_str());
    EXPECT_FALSE(VerifierSignatureXml(*LCertificat, LDocAltere.Doc));
  }
}

TEST(SignatureXml, SansClePriveeNiRacine)
{
  pki::TDemande D;
  // The certificate reloaded from its encoding has no private key: it can verify but not sign.
  IPtr<ICertificat> LPublic = ChargerCertificat(pki::Certificat(D)->Encoder());
  TDocument LDoc(CMetadonnees);
  // The text is kept from before the call, to show that a refused signature leaves the tree
  // untouched.
  std::string LAvant = LDoc.Texte();
  EXPECT_THROW(SignerXml(*LPublic, LDoc.Doc, msxRsaSha256, cxExclusive), EExceptionChiffrement);
  EXPECT_EQ(LDoc.Texte(), LAvant);
  TDocument LSansSignature("<a/>");
  EXPECT_FALSE(VerifierSignatureXml(*LPublic, LSansSignature.Doc));
}
}  // namespace
