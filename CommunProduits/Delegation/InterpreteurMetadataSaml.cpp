#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"

#include <algorithm>

#include "CommunProduits/Fondation/ExtensionsMsxml.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
const char* const CLiaisonRedirect = "urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect";

std::string Declaration(const std::string& APrefixe, const std::string& AEspace)
{
  return Format("xmlns:%0:s=\"%1:s\"", {APrefixe, AEspace});
}

// The first identity-provider descriptor that speaks SAML 2; another protocol's is passed over.
xmlNode* DescripteurIdp(const TDocumentDom& ADocument)
{
  for (xmlNode* LNoeud : ADocument.SelectNodes(Format("%0:s:EntityDescriptor/%0:s:IDPSSODescriptor", {"m"})))
    if (ValeurAttribut(LNoeud, "protocolSupportEnumeration").find(ProtocoleSaml2) != std::string::npos)
      return LNoeud;
  return nullptr;
}

void LireDescripteur(const TDocumentDom& ADocument, xmlNode* ADescripteur, TResultatInterpretation& AResultat)
{
  if (xmlNode* LLocation =
        ADocument.SelectSingleNode(Format("%0:s:SingleSignOnService[@Binding=\"%1:s\"]/@Location", {"m", CLiaisonRedirect}), ADescripteur))
    AResultat.UrlLogin = ValeurNoeud(LLocation);
  for (xmlNode* LTexte : ADocument.SelectNodes(
         Format("%0:s:KeyDescriptor[@use=\"signing\"]/%1:s:KeyInfo/%1:s:X509Data/%1:s:X509Certificate/text()", {"m", "dsig"}),
         ADescripteur)) {
    std::optional<std::vector<uint8_t>> LOctets = LireBase64(ValeurNoeud(LTexte));
    if (!LOctets)
      throw Exception(InterpreteurMetadataSaml_RS_ErreurLecture);
    AResultat.CertificatsSignature.push_back(ChargerCertificat(*LOctets));
  }
  for (xmlNode* LAttribut : ADocument.SelectNodes(Format("%0:s:Attribute", {"s2"}), ADescripteur)) {
    TypeClaim LClaim;
    if (!LireAttribut(LAttribut, "Name", LClaim.Uri) || !LireAttribut(LAttribut, "FriendlyName", LClaim.Description))
      throw Exception(InterpreteurMetadataSaml_RS_ErreurLecture);
    AResultat.Claims.push_back(std::move(LClaim));
  }
}
}  // namespace

TResultatInterpretation TInterpreteurMetadataSaml::Interpreter(const std::string& ANomFichier, const std::string& AUrlMetadata)
{
  TResultatInterpretation LResultat;
  if (ANomFichier.empty() && AUrlMetadata.empty())
    return LResultat;
  if (ANomFichier.empty() || !FichierExiste(ANomFichier)) {
    LResultat.ServeurWsFedContacte = scs_Erreur;
    return LResultat;
  }
  try {
    TDocumentDom LDocument;
    TExtensionsMsxml::SetSelectionNamespaces(LDocument,
                                             Declaration("m", EspaceNomsMetadataSaml) + " " + Declaration("dsig", EspaceNomsSignatureXml) +
                                               " " + Declaration("s2", "urn:oasis:names:tc:SAML:2.0:assertion"));
    try {
      LDocument.Document() = LireXmlFichier(ANomFichier);
    } catch (...) {
      throw Exception(InterpreteurMetadataSaml_RS_ErreurLecture);
    }
    if (xmlNode* LDescripteur = DescripteurIdp(LDocument)) {
      LireDescripteur(LDocument, LDescripteur, LResultat);
      // Ordinal order of the UTF-16 code units: UTF-8 bytes compare in the same order but for
      // the characters beyond the basic plane, which no provider's names carry.
      std::stable_sort(LResultat.Claims.begin(), LResultat.Claims.end(),
                       [](const TypeClaim& A, const TypeClaim& B) { return A.Description < B.Description; });
    }
    LResultat.ServeurWsFedContacte = scs_Contacte;
  } catch (...) {
    LResultat.ServeurWsFedContacte = scs_Erreur;
  }
  return LResultat;
}
