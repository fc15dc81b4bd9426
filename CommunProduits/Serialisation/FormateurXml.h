#pragma once
// A formatter that writes sections as XML elements and values as their texts, and reads such a
// document back by walking its elements and texts in document order; values keep the text
// formatter's forms (shortest doubles, ISO 8601 times, Base64).
//
//   TFormateurXml LXml(&LFlux, false, "Journal");
//   LXml.EcrireDebutSection("Nom"); LXml.EcrireChaine("a<b"); LXml.EcrireFinSection();
//   // BOM, <?xml version="1.0" encoding="UTF-8"?><Nom>a&lt;b</Nom>
//
// Values are written without separators: two values in one section become one text and cannot
// be read apart, so every value goes into a section of its own (objects do: their name is in
// NomMetaInfo). End tags are not checked on reading.
//
// Beside it, the traces of objects for a developer (evaluated in the debugger): indented text
// or XML, in the trace format.

#include <memory>
#include <vector>

#include "CommunProduits/Serialisation/CustomFormateurTexte.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(FormateurXml_RS_ErreurBalancementXml, "Des balises XML ouvrantes et fermantes ne concordent pas.");
VN_RESOURCESTRING(FormateurXml_RS_XmlMalForme, "XML mal formé");
VN_RESOURCESTRING(FormateurXml_RS_TypeNoeudInattendu, "Type de noeud inattendu");

// The byte-order mark and the declaration, in front of the first element.
inline constexpr const char* EnteteFormateurXml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

class TFormateurXml : public TCustomFormateurTexte
{
  VN_CLASSE(TFormateurXml, TCustomFormateurTexte)
public:
  TFormateurXml(TStream* AFlux, bool APossedeFlux, std::string ANom = {});
  ~TFormateurXml() override;

  const std::string& Nom() const { return FNom; }

  // "&", "<", ">" escaped, and CR as a character reference so that the parser's line-end
  // normalisation gives it back.
  void EcrireChaine(const std::string& AValeur) override;
  std::string LireChaine() override { return LireTexte(); }
  void EcrireDebutSection(const std::string& ANom) override;
  // "Type de noeud inattendu" unless the next node is an element of exactly that name.
  void LireDebutSection(const std::string& ANom) override;
  // "Des balises XML ouvrantes et fermantes ne concordent pas." with no section open.
  void EcrireFinSection() override;
  void LireFinSection() override {}
  // The next node's text when it is a text; empty otherwise, without moving.
  std::string LireTexte() override;

private:
  // Reads the document (from the stream's current position to its end) at the first read;
  // "XML mal formé" when it is not one.
  void Charger();

  std::string FNom;
  std::vector<std::string> FElementsOuverts;
  int32_t FPositionLecture = 0;
  bool FCharge = false;
  TDocumentXml FDocument;
  std::vector<xmlNode*> FNoeuds;  // weak: nodes of FDocument
};

// Traces of an object in the trace format; the message of an Exception raised while writing
// gives the result instead. Text: UTF-8, no header, two spaces a level.
std::string TexteTraceInterface(IInterface* AInterface);
std::string TexteTraceObjet(TObject* AObjet);
std::string XmlTraceInterface(IInterface* AInterface);
std::string XmlTraceObjet(TObject* AObjet);
