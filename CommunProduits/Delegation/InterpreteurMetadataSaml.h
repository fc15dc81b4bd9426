#pragma once
// What a SAML 2 delegation learns from its identity provider's metadata document: where users
// are sent to log in (the HTTP-Redirect single sign-on service), the provider's signing
// certificates and the attributes it offers.
//
//   TResultatInterpretation LResultat = TInterpreteurMetadataSaml::Interpreter(LFichier, LUrl);
//   if (LResultat.ServeurWsFedContacte == scs_Contacte) ... LResultat.UrlLogin ...
//
// The document comes from outside: it is read only by the guarded XML reader.

#include <string>
#include <vector>

#include "CommunProduits/Delegation/TypesDelegation.h"
#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Securite/Certificats.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(InterpreteurMetadataSaml_RS_ErreurLecture, "Erreur Lecture Fichier XML");

struct TResultatInterpretation
{
  std::string UrlLogin;
  std::vector<TypeClaim> Claims;
  TypeStatutContactServeur ServeurWsFedContacte = scs_Inconnu;
  std::vector<IPtr<ICertificat>> CertificatsSignature;
};

class TInterpreteurMetadataSaml : public TClasseNonInstanciable
{
  VN_CLASSE(TInterpreteurMetadataSaml, TClasseNonInstanciable)
public:
  // Never raises: a document that cannot be read or holds a faulty value gives scs_Erreur with
  // what was read before the fault. AUrlMetadata only says whether a document is expected.
  static TResultatInterpretation Interpreter(const std::string& ANomFichier, const std::string& AUrlMetadata);
};

// The XML Signature namespace, shared by the metadata readers and writers.
inline constexpr const char* EspaceNomsSignatureXml = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* EspaceNomsMetadataSaml = "urn:oasis:names:tc:SAML:2.0:metadata";
inline constexpr const char* ProtocoleSaml2 = "urn:oasis:names:tc:SAML:2.0:protocol";
