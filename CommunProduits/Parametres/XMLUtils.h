#pragma once
// Every ordinary use of XML by the program goes through this class, so that all the XML files it
// writes share one form: UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?>, one
// tab per level, CR LF line ends, "true"/"false" Booleans, and an empty value meaning removal.
//
//   TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("ROOT");
//   xmlNode* LSection = TXMLUtils::AjouterNoeudFils(LDoc.Racine(), "MESSAGERIE");
//   TXMLUtils::AjouterNoeudInt(LSection, "PORT", 25);
//   int32_t LPort = TXMLUtils::ValeurInt(LDoc.Racine(), "MESSAGERIE/PORT", 0);
//   TXMLUtils::SauverDocument(LDoc.Get(), LChemin);   // atomic: temporary beside it, renamed
//
// Documents read from outside come from the guarded reader of the XML layer (LireXml...).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(XMLUtils_RS_ValeurIncorrecteBooleenXml_S, "%s n'est pas une valeur correcte pour un type xsd:boolean.");

inline constexpr const char* DeclarationXmlUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// The largest XML text read from a peer, in bytes: far above a journal page (its files rotate at
// 500 KB), far below what would hold the console's memory.
inline constexpr size_t TailleMaxTexteXmlRecu = size_t(16) << 20;
inline constexpr const char* DonneesDeclarationXmlUtf8 = "version=\"1.0\" encoding=\"UTF-8\"";

class TXMLUtils
{
public:
  TXMLUtils() = delete;

  // Documents.
  static TDocumentXml NouveauDocument();
  static TDocumentXml NouveauDocumentAvecRacine(const std::string& ARacine);
  static std::string DocumentEnChaine(const xmlDoc* ADocument, bool AFormater);
  // Re-indented, UTF-8 with a byte-order mark, written beside the file, flushed and renamed.
  static void SauverDocument(const xmlDoc* ADocument, const std::string& AFichier);
  // The UTF-8 bytes (no byte-order mark) at the stream's position.
  static void SauverDocument(const xmlDoc* ADocument, TStream& AStream, bool AFormater);
  // The document's text with one tag per line, one tab per level, CR LF; nothing is inserted into
  // an element whose content holds text. Whitespace-only text between tags is dropped, any other
  // text is kept as it is. The text reads back as the same document and formats to itself.
  static std::string FormaterXML(const xmlDoc* ADocument);
  // The declaration of the text made to name UTF-8 (added when missing).
  static std::string ForcerDeclarationUtf8(std::string ATexte);
  // A document of XML text that a peer sent (a journal page, an extraction): nothing is fetched
  // from the network, no entity is expanded, a document type is refused, and a text longer than
  // TailleMaxTexteXmlRecu is not read. A text that does not parse gives a new empty document (no
  // root), as a page that holds nothing.
  static TDocumentXml ChargerTexteRecu(const std::string& ATexte);

  // Reading: a missing node gives the default.
  static std::string ValeurAttribut(const xmlNode* ANoeud, const std::string& AAttributName);
  static std::string ValeurTexte(const xmlNode* ANoeud, const std::string& AXPath, const std::string& ADefaut);
  static bool ValeurBool(const xmlNode* ANoeud, const std::string& AXPath, bool ADefaut);
  static bool ValeurAttributBool(const xmlNode* ANoeud, const std::string& AAttributName, bool ADefaut);
  static int32_t ValeurInt(const xmlNode* ANoeud, const std::string& AXPath, int32_t ADefaut);
  static int32_t ValeurTexteInt(const xmlNode* ANoeud, int32_t ADefaut);
  static int32_t ValeurAttributInt(const xmlNode* ANoeud, const std::string& AAttributName, int32_t ADefaut);
  static uint32_t ValeurCardinal(const xmlNode* ANoeud, const std::string& AXPath, uint32_t ADefaut);
  static uint32_t ValeurTexteCardinal(const xmlNode* ANoeud, uint32_t ADefaut);
  static int64_t ValeurInt64(const xmlNode* ANoeud, const std::string& AXPath, int64_t ADefaut);
  // The strict xsd:boolean reading; EConvertError on any other text.
  static bool BooleenDepuisXsd(const std::string& ATexte);

  // Writing.
  static void AffecterAttribut(xmlNode* ANoeud, const std::string& AAttributName, const std::string& AValeur);
  static void AffecterAttributNS(xmlNode* ANoeud, const std::string& ANamespace, const std::string& AAttributName,
                                 const std::string& AValeur);
  static void AffecterTexte(xmlNode* ANoeud, const std::string& AValeur);
  static void AffecterDateTime(xmlNode* ANoeud, TDateTime AValeur, bool AHeureLocale);
  // The XML Schema dateTime text of the value: 2024-03-05T14:07:09.250Z, or with the local offset.
  static std::string DateTimeEnXsd(TDateTime AValeur, bool AHeureLocale);
  // The local date-time of an XML Schema dateTime text with its offset or "Z"
  // ("2024-03-05T15:07:09.25+01:00", the fraction optional); EConvertError for any other text.
  static TDateTime XsdEnDateTime(std::string_view ATexte);
  static xmlNode* AjouterNoeudFils(xmlNode* ANoeudPere, xmlNode* ANoeudFils);
  static xmlNode* AjouterNoeudFils(xmlNode* ANoeudPere, TNoeudXmlDetache ANoeudFils);
  static xmlNode* AjouterNoeudFils(xmlNode* ANoeudPere, const std::string& ANomFils);
  static xmlNode* AjouterNoeudFilsNS(xmlNode* ANoeudPere, const std::string& ANamespace, const std::string& ANomFils);
  static xmlNode* AjouterNoeudTexte(xmlNode* ANoeudPere, const std::string& ANomFils, const std::string& AValeur);
  static xmlNode* AjouterNoeudInt(xmlNode* ANoeudPere, const std::string& ANomFils, int32_t AValeur);
  static xmlNode* AjouterNoeudCard(xmlNode* ANoeudPere, const std::string& ANomFils, uint32_t AValeur);
  static xmlNode* AjouterNoeudInt64(xmlNode* ANoeudPere, const std::string& ANomFils, int64_t AValeur);
  static xmlNode* AjouterNoeudBool(xmlNode* ANoeudPere, const std::string& ANomFils, bool AValeur);
  static xmlNode* AjouterNoeudDatetime(xmlNode* ANoeudPere, const std::string& ANomFils, TDateTime ADate, bool AHeureLocale);
  static void SupprimerNoeud(xmlNode* ANoeud);

  // Selection, XPath relative to the node.
  static xmlNode* SelectionnerNoeud(const xmlNode* ANoeud, const std::string& AXPath);
  static std::vector<xmlNode*> SelectionnerNoeuds(const xmlNode* ANoeud, const std::string& AXPath);
  static bool NoeudExiste(const xmlNode* ANoeud, const std::string& AXPath);
};
