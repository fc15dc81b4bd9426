/*
 * Moves a WS-Federation delegation's settings to and from XML, and fills the same record from a
 * provider's federation metadata. The two serialisation methods must agree on element names and on
 * the ordinals they store, while Interpreter opens the metadata file and lets LireRole copy the
 * login address, certificates and claims into the result. A bad attribute type raises out of
 * DeserialiserDepuisXml, but a fault in the metadata ends as a status. Two small helpers convert
 * value lists to and from text separated by semicolons.
 */
#include "CommunProduits/Delegation/ParamAuthWsFed.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"
#include "CommunProduits/Fondation/ExtensionsMsxml.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Format.h"

// Indexed by profile, in step with FiltresGroupes. These names are stored in documents, so
// changing one would leave the filters already saved under it unread.
const std::array<const char*, NombreProfilsUtilisateur> NomsFiltresProfils = {"FiltresInconnu", "FiltresProfesseurs", "FiltresEleves",
                                                                              "FiltresParents", "FiltresMaitresDeStage",
                                                                              "FiltresInspecteurs", "FiltresPersonnelsAdministratifs",
                                                                              // The name the documents have always carried, misspelt.
                                                                              "FiltresPersonnelsTechinques"};

void TypeParamAuthWsFed::SerialiserDansXml(xmlNode* ANoeud, bool AAvecDonneesMetaDataServeur) const
{
  TXMLUtils::AjouterNoeudInt(ANoeud, "Version", 1);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "URLMetadataServeur", URLMetadataServeur);
  TXMLUtils::AjouterNoeudBool(ANoeud, "RechercheParIdentite", RechercheParIdentite);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirect", LoginDirect);
  TXMLUtils::AjouterNoeudBool(ANoeud, "AccesInvite", AccesInviteSansWsFed);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectToutLeTemps", DirectToutLeTemps);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectPasDeReponse", DirectPasDeReponse);
  xmlNode* LCorrespondances = TXMLUtils::AjouterNoeudFils(ANoeud, "Correspondances");
  // The attribute's ordinal is its stored identity: auwfNom is written with Type "1". Reordering
  // the enumeration would give saved documents another meaning, so new values belong at the end.
  for (size_t i = 0; i < NamespacesAttributs.size(); ++i)
    if (!NamespacesAttributs[i].empty()) {
      xmlNode* LAttribut = TXMLUtils::AjouterNoeudTexte(LCorrespondances, "Attribut", NamespacesAttributs[i]);
      TXMLUtils::AffecterAttribut(LAttribut, "Type", std::to_string(i));
    }
  // An empty list writes no element, and the reader clears each list before filling it, so it
  // comes back empty.
  for (size_t p = 0; p < FiltresGroupes.size(); ++p)
    if (!FiltresGroupes[p].empty()) {
      xmlNode* LFiltres = TXMLUtils::AjouterNoeudFils(ANoeud, NomsFiltresProfils[p]);
      for (const std::string& LValeur : FiltresGroupes[p])
        TXMLUtils::AjouterNoeudTexte(LFiltres, "Valeur", LValeur);
    }
  if (!AAvecDonneesMetaDataServeur)
    return;
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlLogin", UrlLogin);
  // The claims are written directly under the node, without a list element around them, which is
  // where the reader looks for them.
  for (const TypeClaim& LClaim : Claims) {
    xmlNode* LNoeud = TXMLUtils::AjouterNoeudFils(ANoeud, "Claim");
    TXMLUtils::AjouterNoeudTexte(LNoeud, "Uri", LClaim.Uri);
    TXMLUtils::AjouterNoeudTexte(LNoeud, "Description", LClaim.Description);
  }
}

void TypeParamAuthWsFed::DeserialiserDepuisXml(xmlNode* ANoeud, ICustomJournal* AJournal)
{
  URLMetadataServeur = TXMLUtils::ValeurTexte(ANoeud, "URLMetadataServeur", "");
  FEmpreinteSHA1Chiffrement = TXMLUtils::ValeurTexte(ANoeud, "EmpreinteSHA1", "");
  RechercheParIdentite = TXMLUtils::ValeurBool(ANoeud, "RechercheParIdentite", false);
  LoginDirect = TXMLUtils::ValeurBool(ANoeud, "LoginDirect", false);
  AccesInviteSansWsFed = TXMLUtils::ValeurBool(ANoeud, "AccesInvite", false);
  DirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, "LoginDirectToutLeTemps", false);
  DirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, "LoginDirectPasDeReponse", false);
  FEntityId = TXMLUtils::ValeurTexte(ANoeud, "EntityId", "");
  if (xmlNode* LCorrespondances = PremierElementFils(ANoeud, "Correspondances"))
    for (xmlNode* LAttribut : ElementsFils(LCorrespondances, "Attribut")) {
      const std::string LType = ValeurAttribut(LAttribut, "Type");
      int32_t LOrdinal = -1;
      auto [LFin, LErreur] = std::from_chars(LType.data(), LType.data() + LType.size(), LOrdinal);
      // The whole text must be one integer that fits: "3x" stops at the x and is refused, as are
      // an empty text, a leading space and an overflow. "-1" and "9" do parse, and the range test
      // below passes over them.
      if (LType.empty() || LErreur != std::errc() || LFin != LType.data() + LType.size())
        throw EConvertError(Format(Type_ParamAuthWsFed_RS_TypeIncorrect_S, {LType}));
      // A type this version does not know names no attribute of ours: the rest is still read.
      if (LOrdinal >= 0 && size_t(LOrdinal) < NamespacesAttributs.size())
        NamespacesAttributs[size_t(LOrdinal)] = ContenuTexte(LAttribut);
    }
  for (size_t p = 0; p < FiltresGroupes.size(); ++p) {
    // Replaces the filters instead of adding to them, so reading into a record already filled does
    // not mix two documents.
    FiltresGroupes[p].clear();
    for (xmlNode* LTexte : TXMLUtils::SelectionnerNoeuds(ANoeud, std::string(NomsFiltresProfils[p]) + "/Valeur/text()"))
      FiltresGroupes[p].push_back(ValeurNoeud(LTexte));
  }
  // A document written without the metadata part has no such element; the address already in the
  // record is then kept. The claims below follow the same rule.
  if (TXMLUtils::NoeudExiste(ANoeud, "UrlLogin"))
    UrlLogin = TXMLUtils::ValeurTexte(ANoeud, "UrlLogin", "");
  std::vector<xmlNode*> LClaims = ElementsFils(ANoeud, "Claim");
  if (LClaims.empty())
    return;
  Claims.clear();
  for (xmlNode* LClaim : LClaims)
    Claims.push_back({TXMLUtils::ValeurTexte(LClaim, "Uri", ""), TXMLUtils::ValeurTexte(LClaim, "Description", "")});
}

std::string TypeParamAuthWsFed::GetUrlFederationMetadata(const std::string& AUrlPublique) const
{
  return CombinerUrl(AUrlPublique, "/FederationMetadata/2007-06/FederationMetadata.xml", false, true);
}

std::string ValeursEnTexte(const std::vector<std::string>& AValeurs)
{
  std::string LTexte;
  // The separator goes before every value but the first, so "a" and "b" give "a;b" and an empty
  // list gives an empty text.
  for (size_t i = 0; i < AValeurs.size(); ++i)
    LTexte += (i ? ";" : "") + AValeurs[i];
  return LTexte;
}

std::vector<std::string> TexteEnValeurs(const std::string& ATexte)
{
  // The set does both the sorting, by byte value, and the removal of duplicates: " b; a;;b" gives
  // "a" then "b".
  std::set<std::string> LValeurs;
  size_t LDebut = 0;
  // The bound includes the end of the text, so a final piece after a semicolon is still handled;
  // LDebut then moves one past the end and stops the loop.
  while (LDebut <= ATexte.size()) {
    size_t LFin = ATexte.find(';', LDebut);
    if (LFin == std::string::npos)
      LFin = ATexte.size();
    size_t a = LDebut, b = LFin;
    // Without the unsigned cast, the bytes of an accented UTF-8 letter could be negative where
    // char is signed, count as below a space and be trimmed away.
    while (a < b && static_cast<unsigned char>(ATexte[a]) <= ' ')
      ++a;
    while (b > a && static_cast<unsigned char>(ATexte[b - 1]) <= ' ')
      --b;
    if (b > a)
      LValeurs.insert(ATexte.substr(a, b - a));
    LDebut = LFin + 1;
  }
  return {LValeurs.begin(), LValeurs.end()};
}

namespace
{
// Builds the xmlns declarations, separated by spaces, for the prefixes used in the XPath
// expressions below; a prefix used there must be listed here. They name the namespaces for the
// queries and need not be the prefixes the document uses.
std::string Declarations()
{
  const std::pair<const char*, const char*> LEspaces[] = {{"m", EspaceNomsMetadataSaml}, {"xsi", EspaceNomsInstanceSchema},
                                                          {"fed", EspaceNomsFederation}, {"dsig", EspaceNomsSignatureXml},
                                                          {"a", EspaceNomsAdressage},    {"auth", EspaceNomsAutorisationFederation}};
  std::string LTexte;
  for (const auto& [LPrefixe, LEspace] : LEspaces)
    LTexte += (LTexte.empty() ? "" : " ") + Format("xmlns:%0:s=\"%1:s\"", {LPrefixe, LEspace});
  return LTexte;
}

// Writes into AResultat as it goes, so whatever was read before an exception stays available to
// the caller.
void LireRole(const TDocumentDom& ADocument, xmlNode* ARole, TInterpreteurMetadataWsFed::TResultatInterpretation& AResultat)
{
  if (xmlNode* LAdresse =
        ADocument.SelectSingleNode(Format("%0:s:PassiveRequestorEndpoint/%1:s:EndpointReference/%1:s:Address/text()", {"fed", "a"}), ARole))
    AResultat.ParamAuthWsFed.UrlLogin = ValeurNoeud(LAdresse);
  // The use must be stated as "signing": a key descriptor for encryption, or one with no use,
  // gives no certificate here.
  for (xmlNode* LTexte : ADocument.SelectNodes(
         Format("%0:s:KeyDescriptor[@use=\"signing\"]/%1:s:KeyInfo/%1:s:X509Data/%1:s:X509Certificate/text()", {"m", "dsig"}), ARole)) {
    std::optional<std::vector<uint8_t>> LOctets = LireBase64(ValeurNoeud(LTexte));
    if (!LOctets)
      throw Exception(InterpreteurMetadataSaml_RS_ErreurLecture);
    AResultat.CertificatsSignature.push_back(ChargerCertificat(*LOctets));
  }
  xmlNode* LOfferts = ADocument.SelectSingleNode(Format("%0:s:ClaimTypesOffered", {"fed"}), ARole);
  if (!LOfferts)
    return;
  std::vector<TypeClaim>& LClaims = AResultat.ParamAuthWsFed.Claims;
  for (xmlNode* LType : ADocument.SelectNodes(Format("%0:s:ClaimType", {"auth"}), LOfferts)) {
    TypeClaim LClaim;
    // A claim must have its Uri, and one without it stops the reading; the description is
    // optional.
    if (!LireAttribut(LType, "Uri", LClaim.Uri))
      throw Exception(InterpreteurMetadataSaml_RS_ErreurLecture);
    if (xmlNode* LDescription = ADocument.SelectSingleNode(Format("%0:s:Description/text()", {"auth"}), LType))
      LClaim.Description = ValeurNoeud(LDescription);
    LClaims.push_back(std::move(LClaim));
  }
  // Sorted for display by description, byte by byte. Claims with equal descriptions, such as those
  // that have none and come first, keep the document's order.
  std::stable_sort(LClaims.begin(), LClaims.end(), [](const TypeClaim& A, const TypeClaim& B) { return A.Description < B.Description; });
}
}  // namespace

TInterpreteurMetadataWsFed::TResultatInterpretation TInterpreteurMetadataWsFed::Interpreter(const std::string& ANomFichier,
                                                                                            const std::string& AUrlMetadata)
{
  // Declared outside the try so that the values read before a fault survive it and are returned
  // with scs_Erreur.
  TResultatInterpretation LResultat;
  if (ANomFichier.empty() && AUrlMetadata.empty())
    return LResultat;
  if (ANomFichier.empty() || !FichierExiste(ANomFichier)) {
    LResultat.ServeurWsFedContacte = scs_Erreur;
    return LResultat;
  }
  try {
    TDocumentDom LDocument;
    // The prefixes must be known before the first query, as the expressions below cannot be
    // resolved without them.
    TExtensionsMsxml::SetSelectionNamespaces(LDocument, Declarations());
    LDocument.Document() = LireXmlFichier(ANomFichier);
    // Elements are matched by namespace, but the type attribute's value is compared as plain text,
    // prefix "fed:" included. The first matching role is the one read.
    if (xmlNode* LRole = LDocument.SelectSingleNode(
          Format("%0:s:EntityDescriptor/%0:s:RoleDescriptor[@%1:s:type=\"%2:s:SecurityTokenServiceType\"]", {"m", "xsi", "fed"})))
      LireRole(LDocument, LRole, LResultat);
    // Also reached when no role matches: the document was read, and the login address,
    // certificates and claims are simply empty.
    LResultat.ServeurWsFedContacte = scs_Contacte;
  } catch (...) {
    // The handler takes every exception, whether from the XML reader, the certificate loading or
    // LireRole, which is how the method keeps its promise not to raise for a faulty document.
    LResultat.ServeurWsFedContacte = scs_Erreur;
  }
  return LResultat;
}
