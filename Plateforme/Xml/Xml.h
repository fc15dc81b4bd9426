#pragma once
// The XML layer of the platform, over libxml2: owners of documents and of detached nodes, one
// guarded reader for every document that comes from outside (files, the wire, other programs),
// navigation and building helpers, XPath selection with namespaces, and the serialisation to
// bytes with a chosen indentation and line ending.
//
// The reader never touches the network, never loads an external DTD and never expands
// entities; by default it refuses any document type declaration, so an entity bomb or an
// external entity never reaches the parser's expansion code.
//
//   TDocumentXml LDoc = LireXml(LOctets.data(), LOctets.size());
//   for (xmlNode* LServeur : SelectionnerXPath(LDoc.Racine(), "SERVEURS/SERVEUR"))
//     LNoms.push_back(TexteElementFils(LServeur, "NOM"));
//   std::string LTexte = SerialiserXml(LDoc.Get(), {.Indenter = true});
//
// Nodes are plain borrowed pointers into their document: they live as long as the document
// that holds them (or the TNoeudXmlDetache that owns a node taken out of its tree).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/ResultatLecture.h"

VN_DECLARER_EXCEPTION(EErreurXml, Exception);

VN_RESOURCESTRING(Xml_RS_ErreurLecture_DDS, "Document XML illisible (ligne %d, colonne %d) : %s");
VN_RESOURCESTRING(Xml_RS_DocumentVide, "Document XML illisible : le document est vide");
VN_RESOURCESTRING(Xml_RS_TropGrand, "Document XML illisible : le document est trop grand");
VN_RESOURCESTRING(Xml_RS_DeclarationTypeRefusee,
                  "Document XML refusé : les déclarations de type de document (DOCTYPE) ne sont pas admises");
VN_RESOURCESTRING(Xml_RS_TropProfond_D, "Document XML refusé : imbrication des éléments plus profonde que %d niveaux");
VN_RESOURCESTRING(Xml_RS_XPathInvalide_S, "Expression XPath invalide : %s");
VN_RESOURCESTRING(Xml_RS_NomInvalide_S, "Nom XML invalide : \"%s\"");
VN_RESOURCESTRING(Xml_RS_ErreurSerialisation, "Impossible de produire le texte du document XML");
VN_RESOURCESTRING(Xml_RS_ErreurInconnue, "erreur inconnue");

// Starts libxml2 once for the process; every entry point of this module calls it, callers that
// use libxml2 directly call it first.
void InitialiserXml();

// The owner of a document.
class TDocumentXml
{
public:
  TDocumentXml() = default;
  explicit TDocumentXml(xmlDoc* ADocument) : FDocument(ADocument) {}
  TDocumentXml(TDocumentXml&& AAutre) noexcept : FDocument(AAutre.Rendre()) {}
  TDocumentXml& operator=(TDocumentXml&& AAutre) noexcept;
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;
  ~TDocumentXml();

  // A new document with no root, no declaration and no document type.
  static TDocumentXml Nouveau();

  xmlDoc* Get() const { return FDocument; }
  explicit operator bool() const { return FDocument != nullptr; }
  // The root element, or nullptr.
  xmlNode* Racine() const;
  // Gives up ownership.
  xmlDoc* Rendre() noexcept;
  void Reinitialiser(xmlDoc* ADocument = nullptr);
  // A deep copy (nullptr stays nullptr).
  TDocumentXml Copier() const;

private:
  xmlDoc* FDocument = nullptr;
};

// The owner of a node taken out of its tree (or never put in one); freed with its subtree
// unless it is handed back to a tree with Rendre.
class TNoeudXmlDetache
{
public:
  TNoeudXmlDetache() = default;
  explicit TNoeudXmlDetache(xmlNode* ANoeud) : FNoeud(ANoeud) {}
  TNoeudXmlDetache(TNoeudXmlDetache&& AAutre) noexcept : FNoeud(AAutre.Rendre()) {}
  TNoeudXmlDetache& operator=(TNoeudXmlDetache&& AAutre) noexcept;
  TNoeudXmlDetache(const TNoeudXmlDetache&) = delete;
  TNoeudXmlDetache& operator=(const TNoeudXmlDetache&) = delete;
  ~TNoeudXmlDetache();

  xmlNode* Get() const { return FNoeud; }
  explicit operator bool() const { return FNoeud != nullptr; }
  xmlNode* Rendre() noexcept;

private:
  xmlNode* FNoeud = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Reading.

struct TOptionsLectureXml
{
  // Whitespace-only text of an element that holds only elements is layout, dropped unless this
  // is set; an element that holds other text keeps its whitespace.
  bool GarderBlancs = false;
  // A document type declaration (internal subset included) is refused unless this is set; even
  // then nothing is loaded from outside and no entity is expanded.
  bool AdmettreDeclarationType = false;
  // Deepest element nesting accepted (the root is level 1); never above 256.
  int ProfondeurMax = 256;
  // Largest document accepted, in bytes.
  size_t TailleMax = size_t(1) << 30;
  // Name shown in libxml2's own error positions; any text.
  std::string NomDocument = "document.xml";
};

// Parses a document; a byte-order mark and the declared encoding are honoured. Raises EErreurXml
// with a French text naming the line, the column and the parser's reason.
TDocumentXml LireXml(const void* AOctets, size_t ATaille, const TOptionsLectureXml& AOptions = {});
TDocumentXml LireXmlTexte(const std::string& ATexte, const TOptionsLectureXml& AOptions = {});
// Reads the whole file first (EFOpenError when it cannot be opened), then parses it.
TDocumentXml LireXmlFichier(const std::string& AChemin, const TOptionsLectureXml& AOptions = {});
// Same as LireXml, the failure (EErreurXml and its text) handed back instead of raised.
TResultatLecture<TDocumentXml> EssayerLireXml(const void* AOctets, size_t ATaille, const TOptionsLectureXml& AOptions = {});

// ---------------------------------------------------------------------------------------------
// Navigation. Names compared here are qualified names as written (prefix included) unless the
// function says local name; a null node gives an empty or null answer everywhere.

bool EstElement(const xmlNode* ANoeud, const char* ANom = nullptr);
bool EstTexte(const xmlNode* ANoeud);  // a text node, not a CDATA section
// The qualified name (prefix:local) of an element or attribute; the node name otherwise
// ("#text", "#cdata-section", "#comment", "#document").
std::string NomNoeud(const xmlNode* ANoeud);
std::string NomLocal(const xmlNode* ANoeud);
// The namespace URI of an element or attribute; empty when it has none.
std::string EspaceNomsNoeud(const xmlNode* ANoeud);

xmlNode* PremierElementFils(const xmlNode* AParent, const char* ANom = nullptr);
xmlNode* ElementSuivant(const xmlNode* ANoeud, const char* ANom = nullptr);
std::vector<xmlNode*> ElementsFils(const xmlNode* AParent, const char* ANom = nullptr);
xmlNode* PremierTexteFils(const xmlNode* AParent);

// The whole text content of a node (all descendant texts joined).
std::string ContenuTexte(const xmlNode* ANoeud);
// The text content of the first child element of that name; empty when there is none.
std::string TexteElementFils(const xmlNode* AParent, const char* ANom);
// The value of a text, CDATA, comment or attribute node; the text content otherwise.
std::string ValeurNoeud(const xmlNode* ANoeud);

bool AttributExiste(const xmlNode* AElement, const char* ANom);
// False (and AValeur unchanged) when the element has no such attribute.
[[nodiscard]] bool LireAttribut(const xmlNode* AElement, const char* ANom, std::string& AValeur);
std::string ValeurAttribut(const xmlNode* AElement, const char* ANom);
xmlAttr* NoeudAttribut(const xmlNode* AElement, const char* ANom);

// ---------------------------------------------------------------------------------------------
// Building. Names are checked (EErreurXml on an invalid one).

// A new element of ADocument, not yet in the tree. ANomQualifie may carry a prefix; with an
// AEspaceNoms, the namespace is declared on the element unless AParentContexte already has it
// in scope.
TNoeudXmlDetache CreerElement(xmlDoc* ADocument, const std::string& ANomQualifie, const std::string& AEspaceNoms = {},
                              xmlNode* AParentContexte = nullptr);
// Appends a new element (and its text when ATexte is not empty); returns it.
xmlNode* AjouterElement(xmlNode* AParent, const std::string& ANom, const std::string& ATexte = {});
xmlNode* AjouterElementNS(xmlNode* AParent, const std::string& AEspaceNoms, const std::string& ANomQualifie);
// Appends a node (taken out of its former place, or a detached one); returns it.
xmlNode* AjouterFils(xmlNode* AParent, xmlNode* AFils);
xmlNode* AjouterFils(xmlNode* AParent, TNoeudXmlDetache AFils);
xmlNode* AjouterTexte(xmlNode* AParent, const std::string& ATexte);
xmlNode* AjouterCData(xmlNode* AParent, const std::string& ATexte);
// Replaces the content of a text, CDATA or comment node.
void RemplacerTexte(xmlNode* ANoeud, const std::string& ATexte);
// Puts the document's root element in place (the old one is freed); returns it.
xmlNode* PoserRacine(xmlDoc* ADocument, const std::string& ANom);
// Adds the processing instruction ACible with AContenu before the root (or at the end).
xmlNode* AjouterInstructionTraitement(xmlDoc* ADocument, const std::string& ACible, const std::string& AContenu);

void PoserAttribut(xmlNode* AElement, const std::string& ANom, const std::string& AValeur);
void PoserAttributNS(xmlNode* AElement, const std::string& AEspaceNoms, const std::string& ANomQualifie, const std::string& AValeur);
// Removes the attribute of that qualified name; false when there was none.
[[nodiscard]] bool RetirerAttribut(xmlNode* AElement, const std::string& ANom);

// Takes the node out of its tree; the caller owns it.
TNoeudXmlDetache DetacherNoeud(xmlNode* ANoeud);
// Takes the node out of its tree and frees it.
void SupprimerNoeud(xmlNode* ANoeud);

// ---------------------------------------------------------------------------------------------
// XPath 1.0, relative to ANoeud (a document node or any node of a document).

struct TEspaceNomsXml
{
  std::string Prefixe;
  std::string Uri;
};

// The selected nodes in document order; an expression that does not give a node set gives an
// empty list. An invalid expression raises EErreurXml.
std::vector<xmlNode*> SelectionnerXPath(const xmlNode* ANoeud, const std::string& AXPath, const std::vector<TEspaceNomsXml>& AEspaces = {});
xmlNode* SelectionnerPremierXPath(const xmlNode* ANoeud, const std::string& AXPath, const std::vector<TEspaceNomsXml>& AEspaces = {});

// ---------------------------------------------------------------------------------------------
// Serialisation. The text is UTF-8; libxml2 writes "\n" everywhere, FinDeLigne replaces it
// (an XML reader turns CR LF back into LF, so text content reads back unchanged).

struct TOptionsEcritureXml
{
  bool Indenter = false;
  std::string Indentation = "\t";
  std::string FinDeLigne = "\n";
  // The "<?xml version="1.0" encoding="UTF-8"?>" line of a whole document.
  bool AvecDeclaration = true;
};

std::string SerialiserXml(const xmlDoc* ADocument, const TOptionsEcritureXml& AOptions = {});
std::string SerialiserNoeud(const xmlNode* ANoeud, const TOptionsEcritureXml& AOptions = {});
