/*
 * Writes sections and values as XML, reads them back, and builds developer traces on top of the
 * formatters. Writing keeps a stack of open element names, from which the end tags are made. The
 * first read loads the whole stream, parses it and flattens the tree into a list of elements and
 * texts; a single position then moves along that list, so sections and values must be read in the
 * order they were written. The trace functions write into a memory stream and return its text.
 */
#include "CommunProduits/Serialisation/FormateurXml.h"

#include <functional>

#include "CommunProduits/Fondation/FluxTexte.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/FormateurTexte.h"

TFormateurXml::TFormateurXml(TStream* AFlux, bool APossedeFlux, std::string ANom)
    : TCustomFormateurTexte(&TEncoding::UTF8(), AFlux, APossedeFlux, EnteteFormateurXml), FNom(std::move(ANom))
{}

TFormateurXml::~TFormateurXml() = default;

void TFormateurXml::EcrireChaine(const std::string& AValeur)
{
  // Carriage returns are replaced after the escaping; done before, the ampersand of their
  // reference would itself be escaped.
  std::string LEchappe = EchapperXml(AValeur, false);
  if (LEchappe.find('\r') != std::string::npos) {
    std::string LAvecRetours;
    // Each carriage return grows from one character to five, so the 16 spare characters cover four
    // of them before the string has to grow.
    LAvecRetours.reserve(LEchappe.size() + 16);
    for (char c : LEchappe)
      if (c == '\r')
        LAvecRetours += "&#13;";
      else
        LAvecRetours += c;
    LEchappe = std::move(LAvecRetours);
  }
  EcrireTexte(LEchappe);
}

void TFormateurXml::EcrireDebutSection(const std::string& ANom)
{
  EcrireTexte("<" + ANom + ">");
  FElementsOuverts.push_back(ANom);
}

void TFormateurXml::EcrireFinSection()
{
  if (FElementsOuverts.empty())
    throw Exception(FormateurXml_RS_ErreurBalancementXml.Texte());
  // The name is moved out before pop_back destroys its string.
  std::string LNom = std::move(FElementsOuverts.back());
  FElementsOuverts.pop_back();
  EcrireTexte("</" + LNom + ">");
}

namespace
{
// Every element and text under the root, in document order (what "//*|//text()" selects: the
// union in libxml2's XPath merges its two sets in quadratic time).
std::vector<xmlNode*> ElementsEtTextes(xmlNode* ARacine)
{
  std::vector<xmlNode*> LNoeuds;
  xmlNode* n = ARacine;
  while (n) {
    const bool LElement = n->type == XML_ELEMENT_NODE;
    if (LElement || n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE)
      LNoeuds.push_back(n);
    if (LElement && n->children) {
      n = n->children;
      continue;
    }
    // At a node without children to visit, climbs to the nearest ancestor that has a next sibling;
    // stopping at the root keeps the walk inside its subtree.
    while (n && n != ARacine && !n->next)
      n = n->parent;
    n = (n && n != ARacine) ? n->next : nullptr;
  }
  return LNoeuds;
}
}  // namespace

void TFormateurXml::Charger()
{
  if (FCharge)
    return;
  // Set before the work, so a load that throws is not tried again: later reads find an empty node
  // list.
  FCharge = true;
  TBytes LOctets;
  TStream* LFlux = GetFlux();
  constexpr int64_t TailleBloc = 64 * 1024;
  // The buffer grows by a block, then is cut back to what was really read. With full reads, 100000
  // bytes arrive as 65536, then 34464, and a read of 0 ends the loop.
  for (;;) {
    size_t LAvant = LOctets.size();
    LOctets.resize(LAvant + TailleBloc);
    int64_t n = LFlux->Read(LOctets.data() + LAvant, TailleBloc);
    LOctets.resize(LAvant + static_cast<size_t>(n > 0 ? n : 0));
    if (n <= 0)
      break;
  }
  // Blanks are kept: the writer adds none, so a text of spaces is a value.
  TOptionsLectureXml LOptions;
  LOptions.GarderBlancs = true;
  TResultatLecture<TDocumentXml> LDocument = EssayerLireXml(LOctets.data(), LOctets.size(), LOptions);
  if (!LDocument)
    throw Exception(FormateurXml_RS_XmlMalForme.Texte());
  FDocument = std::move(LDocument).Valeur();
  // Taken once the document is in its member, since the list points into that tree.
  FNoeuds = ElementsEtTextes(FDocument.Racine());
  FPositionLecture = 0;
}

void TFormateurXml::LireDebutSection(const std::string& ANom)
{
  Charger();
  if (FPositionLecture < 0 || static_cast<size_t>(FPositionLecture) >= FNoeuds.size())
    throw Exception(FormateurXml_RS_TypeNoeudInattendu.Texte());
  const xmlNode* LNoeud = FNoeuds[static_cast<size_t>(FPositionLecture)];
  if (!EstElement(LNoeud) || NomNoeud(LNoeud) != ANom)
    throw Exception(FormateurXml_RS_TypeNoeudInattendu.Texte());
  // Moves only after a match, so a refused name leaves the position on the same node. For an
  // element Nom holding a text, this goes from 0 to 1 and LireTexte then goes to 2.
  ++FPositionLecture;
}

std::string TFormateurXml::LireTexte()
{
  Charger();
  if (FPositionLecture < 0 || static_cast<size_t>(FPositionLecture) >= FNoeuds.size())
    return {};
  const xmlNode* LNoeud = FNoeuds[static_cast<size_t>(FPositionLecture)];
  // An empty element has no text node, so the next node is already another element. Giving an
  // empty text without moving reads the empty value back and leaves that element for the next
  // call.
  if (LNoeud->type != XML_TEXT_NODE && LNoeud->type != XML_CDATA_SECTION_NODE)
    return {};
  ++FPositionLecture;
  return ValeurNoeud(LNoeud);
}

namespace
{
std::string Tracer(bool AEnXml, const std::function<void(IFormatter*)>& AEcrire)
{
  // Owned here and declared outside the try block, so it outlives the formatters, which are told
  // not to own it.
  TFluxMemoireTexte LFlux;
  try {
    if (AEnXml) {
      TFormateurXml LFormateur(&LFlux, false, "Trace");
      AEcrire(LFormateur.CommeFormatter());
    } else {
      TFormateurTexte LFormateur(&TEncoding::UTF8(), &LFlux, false, "", "  ");
      AEcrire(LFormateur.CommeFormatter());
    }
  } catch (const Exception& E) {
    // What was written before the failure is dropped. Only Exception and its subclasses are turned
    // into text; other exceptions go through to the caller.
    return E.Message;
  }
  // Writing left the position at the end, so the stream is rewound before its content is read.
  LFlux.Seek(0, soBeginning);
  std::string LTexte;
  LFlux.LireContenu(LTexte, &TEncoding::UTF8());
  return LTexte;
}
}  // namespace

std::string TexteTraceInterface(IInterface* AInterface)
{
  return Tracer(false, [&](IFormatter* F) { F->EcrireObjetInterface(AInterface, FormatSerialisation<TFSPourTrace>()); });
}

std::string TexteTraceObjet(TObject* AObjet)
{
  return Tracer(false, [&](IFormatter* F) { F->EcrireObjet(AObjet, FormatSerialisation<TFSPourTrace>()); });
}

std::string XmlTraceInterface(IInterface* AInterface)
{
  return Tracer(true, [&](IFormatter* F) { F->EcrireObjetInterface(AInterface, FormatSerialisation<TFSPourTrace>()); });
}

std::string XmlTraceObjet(TObject* AObjet)
{
  return Tracer(true, [&](IFormatter* F) { F->EcrireObjet(AObjet, FormatSerialisation<TFSPourTrace>()); });
}
