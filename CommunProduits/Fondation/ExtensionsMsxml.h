#pragma once
// The namespaces that XPath selections of a document may use, set as one text of xmlns
// declarations on the document, the way the readers of metadata and SOAP answers declare them
// once and then select by prefixed names.
//
//   TDocumentDom LDoc(LireXml(LOctets.data(), LOctets.size()));
//   TExtensionsMsxml::SetSelectionNamespaces(LDoc, "xmlns:md='urn:oasis:names:tc:SAML:2.0:metadata'");
//   for (xmlNode* LEntite : LDoc.SelectNodes("//md:EntityDescriptor")) ...
//
// Prefixes in the expressions are those of the declarations, whatever prefixes the document
// itself uses for the same URIs.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(ExtensionsMsxml_RS_DeclarationsIncorrectes_S, "Déclarations d'espaces de noms incorrectes : %s");

// A document with its selection namespaces (the document's "SelectionNamespaces" property).
class TDocumentDom
{
public:
  TDocumentDom() = default;
  explicit TDocumentDom(TDocumentXml ADocument) : FDocument(std::move(ADocument)) {}

  TDocumentXml& Document() { return FDocument; }
  xmlDoc* Get() const { return FDocument.Get(); }
  xmlNode* Racine() const { return FDocument.Racine(); }

  const std::string& GetSelectionNamespaces() const { return FTexteEspaces; }
  const std::vector<TEspaceNomsXml>& EspacesSelection() const { return FEspaces; }
  // Raises EErreurXml when the text is not a list of declarations; nothing changes then.
  void SetSelectionNamespaces(const std::string& AValeur);

  // Relative to ANoeud (a node of this document), or to the document itself.
  std::vector<xmlNode*> SelectNodes(const std::string& AXPath, const xmlNode* ANoeud = nullptr) const;
  xmlNode* SelectSingleNode(const std::string& AXPath, const xmlNode* ANoeud = nullptr) const;

private:
  TDocumentXml FDocument;
  std::string FTexteEspaces;
  std::vector<TEspaceNomsXml> FEspaces;
};

class TExtensionsMsxml : public TClasseNonInstanciable
{
  VN_CLASSE(TExtensionsMsxml, TClasseNonInstanciable)
public:
  // AValeur: declarations separated by white space, each xmlns:prefix='uri' (or "uri").
  static void SetSelectionNamespaces(TDocumentDom& ADocument, const std::string& AValeur);
};

// The declarations of such a text; a default declaration (xmlns='uri') is accepted and left
// out, since XPath 1.0 names without prefix never take a namespace. Raises EErreurXml.
std::vector<TEspaceNomsXml> LireDeclarationsEspacesNoms(const std::string& AValeur);
