#pragma once
// Enveloped XML signatures with a certificate's key, over xmlsec1: the signature of SAML and
// WS-Federation metadata. The signature goes first in the root element and designates it by
// its "ID" attribute ("#..."), or the whole document when the root has none; its KeyInfo
// carries the certificate.
//
//   SignerXml(*LCertificat, LDocument, msxRsaSha256, cxExclusive);
//   if (!VerifierSignatureXml(*LCertificatPair, LDocument)) ...

#include <cstdint>

#include <libxml/tree.h>

#include "CommunProduits/Securite/Certificats.h"

VN_ENUMERATION(TypeMethodeSignatureXml, msxRsaSha1, msxRsaSha256, msxRsaSha512);

VN_ENUMERATION(TypeCanonisationXml, cxExclusive, cxExclusiveAvecCommentaires, cxInclusive);

// Needs the certificate's private key (Certificats_RS_ClePriveeInaccessible); a failure of the
// signature raises ErreursChiffrement_RS_SignatureImpossible_DSS. The document is unchanged
// when it raises.
void SignerXml(ICertificat& ACertificat, xmlDocPtr ADocument, TypeMethodeSignatureXml AMethode, TypeCanonisationXml ACanonisation);
// True when the first signature of the document verifies with the certificate's public key.
[[nodiscard]] bool VerifierSignatureXml(ICertificat& ACertificat, xmlDocPtr ADocument);
