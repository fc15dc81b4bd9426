/*
 * Wraps libxml2 so that the rest of the program can read, query, edit and write XML trees through
 * owning C++ objects and std::string values. Reading passes bytes through one guarded parse, which
 * checks their size, the presence of a document type and the nesting depth, then drops layout
 * whitespace unless the options keep it. Lookups return bare node pointers that belong to the
 * tree, while new or detached nodes travel in TNoeudXmlDetache until the tree takes them over.
 * Writing goes through one template that collects libxml2's output in a string and then sets the
 * line ends. Failures of names, XPath expressions and writing surface as EErreurXml.
 */
#include "Plateforme/Xml/Xml.h"

#include <climits>
#include <cstring>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/globals.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include "Plateforme/Systeme/Flux.h"

namespace
{

const xmlChar* X(const char* ATexte) { return reinterpret_cast<const xmlChar*>(ATexte); }
const xmlChar* X(const std::string& ATexte) { return reinterpret_cast<const xmlChar*>(ATexte.c_str()); }
const char* C(const xmlChar* ATexte) { return reinterpret_cast<const char*>(ATexte); }

// Takes over a string that libxml2 allocated: the bytes are copied, then released with xmlFree, so
// the caller must not use the pointer afterwards. Null gives an empty string.
std::string Prendre(xmlChar* ATexte)
{
  if (!ATexte)
    return {};
  std::string LResultat(C(ATexte));
  xmlFree(ATexte);
  return LResultat;
}

// libxml2's messages end with a line break.
std::string MessageSansFin(const char* AMessage)
{
  std::string LTexte = AMessage ? AMessage : "";
  while (!LTexte.empty() && (LTexte.back() == '\n' || LTexte.back() == '\r' || LTexte.back() == ' '))
    LTexte.pop_back();
  return LTexte;
}

// The state of one guarded parse, reached from the parser's hooks.
struct TEtatLecture
{
  bool DeclarationTypeRefusee = false;
};

// Replaces the parser's internal subset hook, which fires when a DOCTYPE is met. The flag lets
// EssayerLireXml tell this refusal from an ordinary syntax error, since both end without a
// document.
void RefuserDeclarationType(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*)
{
  auto* LContexte = static_cast<xmlParserCtxt*>(AContexte);
  // Relies on _private pointing to a live TEtatLecture, which EssayerLireXml sets before it starts
  // the parse.
  static_cast<TEtatLecture*>(LContexte->_private)->DeclarationTypeRefusee = true;
  xmlStopParser(LContexte);
}

// Nothing is ever loaded from outside: external entities and subsets resolve to nothing.
xmlParserInput* RefuserEntiteExterne(void*, const xmlChar*, const xmlChar*) { return nullptr; }
void IgnorerSousEnsembleExterne(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}

// An empty handler, because libxml2 would otherwise print XPath errors to its default output;
// SelectionnerXPath reports the failure by exception instead.
void ErreurSilencieuse(void*, xmlError*) {}

bool TexteBlanc(const xmlNode* ANoeud)
{
  // CDATA sections are not blank even when they hold only spaces. A text node with null or empty
  // content does count as blank.
  if (ANoeud->type != XML_TEXT_NODE)
    return false;
  for (const xmlChar* c = ANoeud->content; c && *c; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
      return false;
  return true;
}

// Whitespace is layout only in an element that holds elements and no other text: an element
// whose content is a single text, or any text besides whitespace, keeps its whitespace as part of
// its value. libxml2's own removal guesses from the bytes around each blank, so that a document
// written back and read again could lose a blank that the first reading kept; this rule depends
// only on the tree, and a document written with its layout reads back to the same tree.
void RetirerBlancsDeMiseEnPage(xmlNode* AElement)
{
  xmlNode* LPremier = AElement->children;
  if (!LPremier)
    return;
  // An only child that is text is kept whatever it holds. So "<a> </a>" keeps its space, "<a> <b/>
  // </a>" loses both blanks, and "<a>x <b/> </a>" keeps everything, because "x " is real text.
  bool LTexte = !LPremier->next && LPremier->type == XML_TEXT_NODE;
  for (xmlNode* LFils = LPremier; LFils && !LTexte; LFils = LFils->next)
    LTexte =
      LFils->type == XML_CDATA_SECTION_NODE || LFils->type == XML_ENTITY_REF_NODE || (LFils->type == XML_TEXT_NODE && !TexteBlanc(LFils));
  for (xmlNode* LFils = LPremier; LFils;) {
    // The next sibling is read first, because LFils may be freed below.
    xmlNode* LSuivant = LFils->next;
    if (LFils->type == XML_ELEMENT_NODE) {
      RetirerBlancsDeMiseEnPage(LFils);
    } else if (!LTexte && TexteBlanc(LFils)) {
      xmlUnlinkNode(LFils);
      xmlFreeNode(LFils);
    }
    LFils = LSuivant;
  }
}

// Counts nested elements by walking the tree with parent and sibling links instead of recursion,
// so a deep document costs no stack. A null root gives 0, and "<a><b/><c><d/></c></a>" gives 3.
int Profondeur(const xmlNode* ARacine)
{
  int LMax = 0;
  int LNiveau = 0;
  const xmlNode* LNoeud = ARacine;
  while (LNoeud) {
    if (LNoeud->type == XML_ELEMENT_NODE) {
      ++LNiveau;
      if (LNiveau > LMax)
        LMax = LNiveau;
      if (LNoeud->children) {
        LNoeud = LNoeud->children;
        continue;
      }
      // An element without children is left at once. One with children is left only when the climb
      // below comes back to it.
      --LNiveau;
    }
    // Climbs until a node with a next sibling is found. Each parent reached is an element whose
    // children are finished, hence the decrement; reaching the document node ends the walk.
    while (LNoeud && !LNoeud->next) {
      LNoeud = LNoeud->parent;
      if (!LNoeud || LNoeud->type != XML_ELEMENT_NODE)
        return LMax;
      --LNiveau;
    }
    if (LNoeud)
      LNoeud = LNoeud->next;
  }
  return LMax;
}

void VerifierNomQualifie(const std::string& ANom)
{
  // xmlValidateQName returns 0 for a valid name, and its second argument of 0 refuses surrounding
  // spaces. Checking here matters because libxml2's node creation functions do not validate the
  // names they are given.
  if (ANom.empty() || xmlValidateQName(X(ANom), 0) != 0)
    throw EErreurXml(Xml_RS_NomInvalide_S, {ANom});
}

// Splits at the first colon: "p:item" gives "p" and "item", while "item" gives an empty prefix and
// "item". Callers validate the name first, so at most one colon is present.
void SeparerNomQualifie(const std::string& ANom, std::string& APrefixe, std::string& ALocal)
{
  size_t LPos = ANom.find(':');
  if (LPos == std::string::npos) {
    APrefixe.clear();
    ALocal = ANom;
  } else {
    APrefixe = ANom.substr(0, LPos);
    ALocal = ANom.substr(LPos + 1);
  }
}

// The namespace of that URI and prefix in scope at ANoeud, declared on ANoeud when it is not.
xmlNs* EspaceNomsEnPortee(xmlNode* ANoeud, const std::string& AUri, const std::string& APrefixe)
{
  // The body runs at most once, as the search yields a single declaration. The prefix must match
  // too: if the URI is found under another prefix, a new declaration is added so that the name is
  // written with the prefix asked for.
  for (xmlNs* LNs = xmlSearchNsByHref(ANoeud->doc, ANoeud, X(AUri)); LNs; LNs = nullptr) {
    bool LMemePrefixe = APrefixe.empty() ? LNs->prefix == nullptr : (LNs->prefix && APrefixe == C(LNs->prefix));
    if (LMemePrefixe)
      return LNs;
  }
  return xmlNewNs(ANoeud, X(AUri), APrefixe.empty() ? nullptr : X(APrefixe));
}

// Rewrites every line feed, those inside text values included. An XML parser turns "\r\n" back
// into "\n" when it reads, so such values survive a round trip with that line end.
void RemplacerFinsDeLigne(std::string& ATexte, const std::string& AFinDeLigne)
{
  if (AFinDeLigne == "\n")
    return;
  std::string LResultat;
  // Leaves room for one extra byte per 16 bytes of text: 1600 bytes reserve 1700, enough for
  // "\r\n" when lines average 16 bytes or more. Shorter lines only cost a reallocation.
  LResultat.reserve(ATexte.size() + ATexte.size() / 16);
  for (char LCar : ATexte) {
    if (LCar == '\n')
      LResultat += AFinDeLigne;
    else
      LResultat += LCar;
  }
  ATexte.swap(LResultat);
}

// Output callback for xmlSaveToIO. Returning the full size tells libxml2 that everything was
// written; a negative value would signal an error.
int EcrireDansChaine(void* AContexte, const char* AOctets, int ATaille)
{
  static_cast<std::string*>(AContexte)->append(AOctets, static_cast<size_t>(ATaille));
  return ATaille;
}

// The string belongs to Serialiser, so closing has nothing to release and reports success.
int FermerChaine(void*) { return 0; }

// libxml2 takes the indentation of a save context from a per-thread global when the context is
// made; it is put back at once so that other users of the thread keep theirs.
class TIndentationTemporaire
{
public:
  explicit TIndentationTemporaire(const std::string& AIndentation) : FAncienne(xmlTreeIndentString)
  {
    // Only the pointer is stored, so AIndentation must outlive this object.
    xmlTreeIndentString = AIndentation.c_str();
  }
  ~TIndentationTemporaire() { xmlTreeIndentString = FAncienne; }

private:
  const char* FAncienne;
};

// AEcrire receives the save context and returns libxml2's result, negative on failure. ADocument
// says whether a whole document is written, the only case where the option to omit the XML
// declaration is applied.
template <typename Fonction>
std::string Serialiser(const TOptionsEcritureXml& AOptions, bool ADocument, Fonction AEcrire)
{
  InitialiserXml();
  std::string LTexte;
  int LOptions = 0;
  if (AOptions.Indenter)
    LOptions |= XML_SAVE_FORMAT;
  if (ADocument && !AOptions.AvecDeclaration)
    LOptions |= XML_SAVE_NO_DECL;
  xmlSaveCtxt* LContexte = nullptr;
  {
    TIndentationTemporaire LIndentation(AOptions.Indentation);
    LContexte = xmlSaveToIO(EcrireDansChaine, FermerChaine, &LTexte, "UTF-8", LOptions);
  }
  if (!LContexte)
    throw EErreurXml(Xml_RS_ErreurSerialisation.Texte());
  long LResultat = AEcrire(LContexte);
  // xmlSaveClose comes first in the test so that it runs even when AEcrire failed: it frees the
  // context. It also flushes the buffered output, so LTexte is complete only after this line.
  if (xmlSaveClose(LContexte) < 0 || LResultat < 0)
    throw EErreurXml(Xml_RS_ErreurSerialisation.Texte());
  RemplacerFinsDeLigne(LTexte, AOptions.FinDeLigne);
  return LTexte;
}

}  // namespace

void InitialiserXml()
{
  // Makes the call safe from several threads at once: one runs the initialisation and the others
  // wait for it to finish.
  static std::once_flag LUneFois;
  std::call_once(LUneFois, [] { xmlInitParser(); });
}

// ---------------------------------------------------------------------------------------------

TDocumentXml& TDocumentXml::operator=(TDocumentXml&& AAutre) noexcept
{
  // The other object gives up its document before this one frees its own, so the two never own the
  // same tree.
  if (this != &AAutre)
    Reinitialiser(AAutre.Rendre());
  return *this;
}

TDocumentXml::~TDocumentXml() { Reinitialiser(); }

TDocumentXml TDocumentXml::Nouveau()
{
  InitialiserXml();
  return TDocumentXml(xmlNewDoc(X("1.0")));
}

xmlNode* TDocumentXml::Racine() const { return FDocument ? xmlDocGetRootElement(FDocument) : nullptr; }

// Ownership passes to the caller, who must free the document or hand it to another owner; this
// object is left empty.
xmlDoc* TDocumentXml::Rendre() noexcept
{
  xmlDoc* LDocument = FDocument;
  FDocument = nullptr;
  return LDocument;
}

void TDocumentXml::Reinitialiser(xmlDoc* ADocument)
{
  // Passing the document already held keeps it instead of freeing it and then storing a dangling
  // pointer. Otherwise the old tree is freed, and all node pointers into it become invalid.
  if (FDocument && FDocument != ADocument)
    xmlFreeDoc(FDocument);
  FDocument = ADocument;
}

// The 1 asks for a deep copy, so the two trees can be changed and freed independently. An empty
// object gives an empty copy.
TDocumentXml TDocumentXml::Copier() const { return TDocumentXml(FDocument ? xmlCopyDoc(FDocument, 1) : nullptr); }

TNoeudXmlDetache& TNoeudXmlDetache::operator=(TNoeudXmlDetache&& AAutre) noexcept
{
  if (this != &AAutre) {
    xmlNode* LNoeud = AAutre.Rendre();
    if (FNoeud)
      xmlFreeNode(FNoeud);
    FNoeud = LNoeud;
  }
  return *this;
}

// Frees the node with its whole subtree. xmlFreeNode consults the node's document for shared
// strings, so a detached node must be destroyed before the document it came from.
TNoeudXmlDetache::~TNoeudXmlDetache()
{
  if (FNoeud)
    xmlFreeNode(FNoeud);
}

xmlNode* TNoeudXmlDetache::Rendre() noexcept
{
  xmlNode* LNoeud = FNoeud;
  FNoeud = nullptr;
  return LNoeud;
}

// ---------------------------------------------------------------------------------------------

TResultatLecture<TDocumentXml> EssayerLireXml(const void* AOctets, size_t ATaille, const TOptionsLectureXml& AOptions)
{
  using TResultat = TResultatLecture<TDocumentXml>;
  InitialiserXml();
  if (ATaille == 0)
    return TResultat::Echec(EErreurXml(Xml_RS_DocumentVide.Texte()));
  // xmlCtxtReadMemory takes the size as an int, so INT_MAX bounds the cast below however large
  // TailleMax is.
  if (ATaille > AOptions.TailleMax || ATaille > static_cast<size_t>(INT_MAX))
    return TResultat::Echec(EErreurXml(Xml_RS_TropGrand.Texte()));
  xmlParserCtxt* LContexte = xmlNewParserCtxt();
  if (!LContexte)
    return TResultat::Echec(EErreurXml(Xml_RS_ErreurInconnue.Texte()));
  TEtatLecture LEtat;
  // The hooks below find LEtat through this pointer. Being a local variable, it is valid only for
  // the parse made in this function.
  LContexte->_private = &LEtat;
  LContexte->sax->resolveEntity = RefuserEntiteExterne;
  LContexte->sax->externalSubset = IgnorerSousEnsembleExterne;
  if (!AOptions.AdmettreDeclarationType)
    LContexte->sax->internalSubset = RefuserDeclarationType;
  // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR or XML_PARSE_HUGE: entities stay
  // unexpanded, nothing outside the bytes is read, libxml2's own size and depth limits hold.
  int LOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOXINCNODE;
  // Without the recovery option, libxml2 returns null for a document that is not well formed, so
  // LDoc is either a complete tree or empty.
  TDocumentXml LDoc(xmlCtxtReadMemory(LContexte, static_cast<const char*>(AOctets), static_cast<int>(ATaille), AOptions.NomDocument.c_str(),
                                      nullptr, LOptions));
  bool LSucces = false;
  std::string LErreur;
  // Tested before the parser's own error, because stopping the parser also leaves no document and
  // the refusal is the more useful message.
  if (LEtat.DeclarationTypeRefusee) {
    LErreur = Xml_RS_DeclarationTypeRefusee.Texte();
  } else if (!LDoc) {
    // The error record belongs to the context, so its text is copied into LErreur before the
    // context is freed. For parser errors int2 holds the column.
    const xmlError* LErreurXml = xmlCtxtGetLastError(LContexte);
    if (LErreurXml && LErreurXml->message)
      LErreur = Format(Xml_RS_ErreurLecture_DDS, {LErreurXml->line, LErreurXml->int2, MessageSansFin(LErreurXml->message)});
    else
      LErreur = Xml_RS_ErreurInconnue.Texte();
  } else {
    // ProfondeurMax can lower the limit but not raise it above 256: 1000 gives 256, and 40 gives
    // 40.
    int LMax = AOptions.ProfondeurMax < 256 ? AOptions.ProfondeurMax : 256;
    if (Profondeur(LDoc.Racine()) > LMax)
      LErreur = Format(Xml_RS_TropProfond_D, {LMax});
    else
      LSucces = true;
    // Runs only after the depth check, since RetirerBlancsDeMiseEnPage recurses once per element
    // level and the check bounds that recursion.
    if (LSucces && !AOptions.GarderBlancs)
      RetirerBlancsDeMiseEnPage(LDoc.Racine());
  }
  xmlFreeParserCtxt(LContexte);
  if (!LSucces)
    return TResultat::Echec(EErreurXml(LErreur));
  return LDoc;
}

TDocumentXml LireXml(const void* AOctets, size_t ATaille, const TOptionsLectureXml& AOptions)
{
  return EssayerLireXml(AOctets, ATaille, AOptions).Valeur();
}

TDocumentXml LireXmlTexte(const std::string& ATexte, const TOptionsLectureXml& AOptions)
{
  return LireXml(ATexte.data(), ATexte.size(), AOptions);
}

TDocumentXml LireXmlFichier(const std::string& AChemin, const TOptionsLectureXml& AOptions)
{
  std::vector<uint8_t> LOctets = LireFichier(AChemin);
  // The options are copied so that the path can serve as the document name without changing the
  // caller's object.
  TOptionsLectureXml LOptions = AOptions;
  LOptions.NomDocument = AChemin;
  return LireXml(LOctets.data(), LOctets.size(), LOptions);
}

// ---------------------------------------------------------------------------------------------

bool EstElement(const xmlNode* ANoeud, const char* ANom)
{
  // A null ANom accepts any element. Otherwise the name is compared as NomNoeud writes it, prefix
  // included: "item" does not match "<p:item>", and the namespace URI plays no part.
  return ANoeud && ANoeud->type == XML_ELEMENT_NODE && (!ANom || NomNoeud(ANoeud) == ANom);
}

bool EstTexte(const xmlNode* ANoeud) { return ANoeud && ANoeud->type == XML_TEXT_NODE; }

std::string NomNoeud(const xmlNode* ANoeud)
{
  if (!ANoeud)
    return {};
  switch (ANoeud->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      // A node bound to a namespace stores only its local name, so the prefix is put back here. A
      // default namespace has no prefix, and the name is then returned alone.
      if (ANoeud->ns && ANoeud->ns->prefix)
        return std::string(C(ANoeud->ns->prefix)) + ":" + C(ANoeud->name);
      return ANoeud->name ? C(ANoeud->name) : "";
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE: return "#document";
    default: return ANoeud->name ? C(ANoeud->name) : "";
  }
}

std::string NomLocal(const xmlNode* ANoeud)
{
  // With a namespace bound, name is already the local part. An element made by CreerElement
  // without a namespace keeps its full name there, so "p:item" comes back with its prefix.
  if (ANoeud && (ANoeud->type == XML_ELEMENT_NODE || ANoeud->type == XML_ATTRIBUTE_NODE))
    return ANoeud->name ? C(ANoeud->name) : "";
  return NomNoeud(ANoeud);
}

std::string EspaceNomsNoeud(const xmlNode* ANoeud)
{
  if (ANoeud && (ANoeud->type == XML_ELEMENT_NODE || ANoeud->type == XML_ATTRIBUTE_NODE) && ANoeud->ns && ANoeud->ns->href)
    return C(ANoeud->ns->href);
  return {};
}

xmlNode* PremierElementFils(const xmlNode* AParent, const char* ANom)
{
  if (!AParent)
    return nullptr;
  for (xmlNode* LNoeud = AParent->children; LNoeud; LNoeud = LNoeud->next)
    if (EstElement(LNoeud, ANom))
      return LNoeud;
  return nullptr;
}

xmlNode* ElementSuivant(const xmlNode* ANoeud, const char* ANom)
{
  if (!ANoeud)
    return nullptr;
  for (xmlNode* LNoeud = ANoeud->next; LNoeud; LNoeud = LNoeud->next)
    if (EstElement(LNoeud, ANom))
      return LNoeud;
  return nullptr;
}

// Direct children only, in document order. The pointers still belong to the tree and die with
// their nodes.
std::vector<xmlNode*> ElementsFils(const xmlNode* AParent, const char* ANom)
{
  std::vector<xmlNode*> LResultat;
  for (xmlNode* LNoeud = PremierElementFils(AParent, ANom); LNoeud; LNoeud = ElementSuivant(LNoeud, ANom))
    LResultat.push_back(LNoeud);
  return LResultat;
}

xmlNode* PremierTexteFils(const xmlNode* AParent)
{
  if (!AParent)
    return nullptr;
  // CDATA sections are not counted as text here, because EstTexte accepts only plain text nodes.
  for (xmlNode* LNoeud = AParent->children; LNoeud; LNoeud = LNoeud->next)
    if (EstTexte(LNoeud))
      return LNoeud;
  return nullptr;
}

// For an element this joins the text of all its descendants: "<a>x<b>y</b></a>" gives "xy".
// xmlNodeGetContent allocates the result, which Prendre copies and frees.
std::string ContenuTexte(const xmlNode* ANoeud) { return ANoeud ? Prendre(xmlNodeGetContent(ANoeud)) : std::string(); }

// A missing child and an empty child both give an empty string; use PremierElementFils to tell
// them apart.
std::string TexteElementFils(const xmlNode* AParent, const char* ANom) { return ContenuTexte(PremierElementFils(AParent, ANom)); }

std::string ValeurNoeud(const xmlNode* ANoeud)
{
  if (!ANoeud)
    return {};
  switch (ANoeud->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return ANoeud->content ? C(ANoeud->content) : "";
    default: return ContenuTexte(ANoeud);
  }
}

xmlAttr* NoeudAttribut(const xmlNode* AElement, const char* ANom)
{
  if (!AElement || AElement->type != XML_ELEMENT_NODE || !ANom)
    return nullptr;
  // libxml2 lays out xmlAttr and xmlNode alike from the type through the namespace field, which is
  // as far as NomNoeud reads for an attribute, so the cast works. As with elements, the name must
  // carry its prefix.
  for (xmlAttr* LAttribut = AElement->properties; LAttribut; LAttribut = LAttribut->next)
    if (NomNoeud(reinterpret_cast<const xmlNode*>(LAttribut)) == ANom)
      return LAttribut;
  return nullptr;
}

bool AttributExiste(const xmlNode* AElement, const char* ANom) { return NoeudAttribut(AElement, ANom) != nullptr; }

// AValeur is left untouched when the attribute is missing, so the result separates an absent
// attribute from an empty one. ValeurAttribut gives an empty string for both.
bool LireAttribut(const xmlNode* AElement, const char* ANom, std::string& AValeur)
{
  xmlAttr* LAttribut = NoeudAttribut(AElement, ANom);
  if (!LAttribut)
    return false;
  AValeur = ContenuTexte(reinterpret_cast<const xmlNode*>(LAttribut));
  return true;
}

std::string ValeurAttribut(const xmlNode* AElement, const char* ANom)
{
  std::string LValeur;
  (void)LireAttribut(AElement, ANom, LValeur);
  return LValeur;
}

// ---------------------------------------------------------------------------------------------

TNoeudXmlDetache CreerElement(xmlDoc* ADocument, const std::string& ANomQualifie, const std::string& AEspaceNoms, xmlNode* AParentContexte)
{
  InitialiserXml();
  VerifierNomQualifie(ANomQualifie);
  // With no namespace the whole name, colon included, is stored as the node's name. NomNoeud still
  // returns the same text.
  if (AEspaceNoms.empty())
    return TNoeudXmlDetache(xmlNewDocNode(ADocument, nullptr, X(ANomQualifie), nullptr));
  std::string LPrefixe, LLocal;
  SeparerNomQualifie(ANomQualifie, LPrefixe, LLocal);
  TNoeudXmlDetache LElement(xmlNewDocNode(ADocument, nullptr, X(LLocal), nullptr));
  xmlNs* LNs = nullptr;
  // Reuses a declaration in scope at the future parent, which avoids repeating xmlns on each
  // child. The element then points to a declaration it does not own, so it has to be placed under
  // that parent.
  if (AParentContexte) {
    xmlNs* LTrouve = xmlSearchNsByHref(ADocument, AParentContexte, X(AEspaceNoms));
    if (LTrouve && (LPrefixe.empty() ? LTrouve->prefix == nullptr : (LTrouve->prefix && LPrefixe == C(LTrouve->prefix))))
      LNs = LTrouve;
  }
  // The new declaration is attached to the element itself, so it stays valid wherever the element
  // is moved.
  if (!LNs)
    LNs = xmlNewNs(LElement.Get(), X(AEspaceNoms), LPrefixe.empty() ? nullptr : X(LPrefixe));
  xmlSetNs(LElement.Get(), LNs);
  return LElement;
}

xmlNode* AjouterFils(xmlNode* AParent, xmlNode* AFils)
{
  // xmlAddChild expects a node without links; one still in a tree would leave its former siblings
  // pointing to it.
  if (AFils->parent || AFils->prev || AFils->next)
    xmlUnlinkNode(AFils);
  // xmlAddChild merges adjacent texts and frees the node it merged; the merged node is returned.
  return xmlAddChild(AParent, AFils);
}

xmlNode* AjouterFils(xmlNode* AParent, TNoeudXmlDetache AFils)
{
  // Ownership is released before the call because the tree owns the node on success. A null result
  // means it was not attached, and it is then freed here.
  xmlNode* LNoeud = AFils.Rendre();
  xmlNode* LResultat = xmlAddChild(AParent, LNoeud);
  if (!LResultat)
    xmlFreeNode(LNoeud);
  return LResultat;
}

xmlNode* AjouterElement(xmlNode* AParent, const std::string& ANom, const std::string& ATexte)
{
  xmlNode* LElement = AjouterFils(AParent, CreerElement(AParent->doc, ANom));
  // Empty text adds no node, so the element is written as "<n/>" and has no text child.
  if (!ATexte.empty())
    AjouterTexte(LElement, ATexte);
  return LElement;
}

xmlNode* AjouterElementNS(xmlNode* AParent, const std::string& AEspaceNoms, const std::string& ANomQualifie)
{
  return AjouterFils(AParent, CreerElement(AParent->doc, ANomQualifie, AEspaceNoms, AParent));
}

xmlNode* AjouterTexte(xmlNode* AParent, const std::string& ATexte)
{
  xmlNode* LTexte = xmlNewDocTextLen(AParent->doc, X(ATexte), static_cast<int>(ATexte.size()));
  // Appended without xmlAddChild, which would merge it into a preceding text node.
  LTexte->parent = AParent;
  // Both ends of the child list and both sibling links must be kept up by hand here. The returned
  // node is always the new one, whereas AjouterFils may return the text it was merged into.
  if (!AParent->children) {
    AParent->children = AParent->last = LTexte;
  } else {
    LTexte->prev = AParent->last;
    AParent->last->next = LTexte;
    AParent->last = LTexte;
  }
  return LTexte;
}

xmlNode* AjouterCData(xmlNode* AParent, const std::string& ATexte)
{
  return AjouterFils(AParent, TNoeudXmlDetache(xmlNewCDataBlock(AParent->doc, X(ATexte), static_cast<int>(ATexte.size()))));
}

void RemplacerTexte(xmlNode* ANoeud, const std::string& ATexte)
{
  xmlNodeSetContentLen(ANoeud, X(ATexte), static_cast<int>(ATexte.size()));
}

xmlNode* PoserRacine(xmlDoc* ADocument, const std::string& ANom)
{
  TNoeudXmlDetache LRacine = CreerElement(ADocument, ANom);
  // The guard keeps ownership until the document has taken the new root. The former root is freed
  // with its subtree, so pointers into it must not be used afterwards.
  xmlNode* LAncienne = xmlDocSetRootElement(ADocument, LRacine.Get());
  if (LAncienne) {
    xmlUnlinkNode(LAncienne);
    xmlFreeNode(LAncienne);
  }
  return LRacine.Rendre();
}

xmlNode* AjouterInstructionTraitement(xmlDoc* ADocument, const std::string& ACible, const std::string& AContenu)
{
  VerifierNomQualifie(ACible);
  xmlNode* LInstruction = xmlNewDocPI(ADocument, X(ACible), X(AContenu));
  xmlNode* LRacine = xmlDocGetRootElement(ADocument);
  // Each instruction goes directly before the root, so successive calls keep their order: "a" then
  // "b" gives a, b, root. Without a root it is appended to the document.
  if (LRacine)
    return xmlAddPrevSibling(LRacine, LInstruction);
  return xmlAddChild(reinterpret_cast<xmlNode*>(ADocument), LInstruction);
}

void PoserAttribut(xmlNode* AElement, const std::string& ANom, const std::string& AValeur)
{
  VerifierNomQualifie(ANom);
  std::string LPrefixe, LLocal;
  SeparerNomQualifie(ANom, LPrefixe, LLocal);
  // A declaration written as an attribute is made a declaration, so that the children created
  // in that namespace find it in scope instead of declaring it once more.
  if (ANom == "xmlns" || LPrefixe == "xmlns") {
    // "xmlns" declares the default namespace, which libxml2 represents by a null prefix; "xmlns:p"
    // declares the prefix "p".
    const xmlChar* LDeclare = LPrefixe.empty() ? nullptr : X(LLocal);
    // If this element already declares the prefix, that declaration stays with its URI, since
    // existing nodes may point to it.
    for (xmlNs* LNs = AElement->nsDef; LNs; LNs = LNs->next)
      if (xmlStrEqual(LNs->prefix, LDeclare))
        return;
    if (xmlNewNs(AElement, X(AValeur), LDeclare))
      return;
  }
  if (!LPrefixe.empty()) {
    // A prefix declared on the element or an ancestor binds the attribute to that namespace. An
    // undeclared one falls through, and the full name is stored as a plain attribute name.
    if (xmlNs* LNs = xmlSearchNs(AElement->doc, AElement, X(LPrefixe))) {
      xmlSetNsProp(AElement, LNs, X(LLocal), X(AValeur));
      return;
    }
  }
  xmlSetProp(AElement, X(ANom), X(AValeur));
}

void PoserAttributNS(xmlNode* AElement, const std::string& AEspaceNoms, const std::string& ANomQualifie, const std::string& AValeur)
{
  if (AEspaceNoms.empty()) {
    PoserAttribut(AElement, ANomQualifie, AValeur);
    return;
  }
  VerifierNomQualifie(ANomQualifie);
  std::string LPrefixe, LLocal;
  SeparerNomQualifie(ANomQualifie, LPrefixe, LLocal);
  xmlSetNsProp(AElement, EspaceNomsEnPortee(AElement, AEspaceNoms, LPrefixe), X(LLocal), X(AValeur));
}

bool RetirerAttribut(xmlNode* AElement, const std::string& ANom)
{
  xmlAttr* LAttribut = NoeudAttribut(AElement, ANom.c_str());
  if (!LAttribut)
    return false;
  // Unlinks the attribute and frees it, so a pointer obtained earlier from NoeudAttribut becomes
  // invalid.
  xmlRemoveProp(LAttribut);
  return true;
}

TNoeudXmlDetache DetacherNoeud(xmlNode* ANoeud)
{
  if (!ANoeud)
    return {};
  xmlUnlinkNode(ANoeud);
  return TNoeudXmlDetache(ANoeud);
}

void SupprimerNoeud(xmlNode* ANoeud)
{
  if (!ANoeud)
    return;
  if (ANoeud->type == XML_ATTRIBUTE_NODE) {
    xmlRemoveProp(reinterpret_cast<xmlAttr*>(ANoeud));
    return;
  }
  // The returned owner is a temporary that is destroyed at the end of this statement, which frees
  // the node and its subtree.
  DetacherNoeud(ANoeud);
}

// ---------------------------------------------------------------------------------------------

std::vector<xmlNode*> SelectionnerXPath(const xmlNode* ANoeud, const std::string& AXPath, const std::vector<TEspaceNomsXml>& AEspaces)
{
  std::vector<xmlNode*> LResultat;
  if (!ANoeud)
    return LResultat;
  InitialiserXml();
  xmlDoc* LDoc = ANoeud->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDoc*>(const_cast<xmlNode*>(ANoeud)) : ANoeud->doc;
  xmlXPathContext* LContexte = xmlXPathNewContext(LDoc);
  if (!LContexte)
    throw EErreurXml(Xml_RS_XPathInvalide_S, {AXPath});
  // Relative expressions start from ANoeud; those beginning with "/" start from the document.
  LContexte->node = const_cast<xmlNode*>(ANoeud);
  LContexte->error = ErreurSilencieuse;
  // Only prefixes given in AEspaces can be used in the expression; those declared in the document
  // are not picked up. An unprefixed element name matches only elements in no namespace, even when
  // the document has a default one.
  for (const TEspaceNomsXml& LEspace : AEspaces)
    xmlXPathRegisterNs(LContexte, X(LEspace.Prefixe), X(LEspace.Uri));
  xmlXPathObject* LObjet = xmlXPathEvalExpression(X(AXPath), LContexte);
  xmlXPathFreeContext(LContexte);
  if (!LObjet)
    throw EErreurXml(Xml_RS_XPathInvalide_S, {AXPath});
  // An expression that yields a number, string or boolean, such as "count(*)", is valid but gives
  // an empty list.
  if (LObjet->type == XPATH_NODESET && LObjet->nodesetval) {
    for (int I = 0; I < LObjet->nodesetval->nodeNr; ++I) {
      xmlNode* LNoeud = LObjet->nodesetval->nodeTab[I];
      // Namespace nodes of a node set are copies owned by the result; they are not tree nodes.
      if (LNoeud && LNoeud->type != XML_NAMESPACE_DECL)
        LResultat.push_back(LNoeud);
    }
  }
  // Frees the result and its node table but not the tree nodes, so the collected pointers stay
  // usable while the document lives.
  xmlXPathFreeObject(LObjet);
  return LResultat;
}

xmlNode* SelectionnerPremierXPath(const xmlNode* ANoeud, const std::string& AXPath, const std::vector<TEspaceNomsXml>& AEspaces)
{
  std::vector<xmlNode*> LNoeuds = SelectionnerXPath(ANoeud, AXPath, AEspaces);
  return LNoeuds.empty() ? nullptr : LNoeuds.front();
}

// ---------------------------------------------------------------------------------------------

std::string SerialiserXml(const xmlDoc* ADocument, const TOptionsEcritureXml& AOptions)
{
  if (!ADocument)
    return {};
  // The cast is needed because xmlSaveDoc takes a non-const pointer.
  return Serialiser(AOptions, true, [&](xmlSaveCtxt* AContexte) { return xmlSaveDoc(AContexte, const_cast<xmlDoc*>(ADocument)); });
}

std::string SerialiserNoeud(const xmlNode* ANoeud, const TOptionsEcritureXml& AOptions)
{
  if (!ANoeud)
    return {};
  // A document node is sent through SerialiserXml so that the choice about the XML declaration
  // applies to it; any other node is written without one.
  if (ANoeud->type == XML_DOCUMENT_NODE)
    return SerialiserXml(reinterpret_cast<const xmlDoc*>(ANoeud), AOptions);
  return Serialiser(AOptions, false, [&](xmlSaveCtxt* AContexte) { return xmlSaveTree(AContexte, const_cast<xmlNode*>(ANoeud)); });
}
