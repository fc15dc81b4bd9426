/*
 * Parses a text of xmlns declarations into prefix and URI pairs and keeps them on a document,
 * whose XPath selections then resolve their prefixes with them. SetSelectionNamespaces therefore
 * has to come before a selection that uses prefixed names. A selection starts from the given node
 * or else from the document, and finds nothing when there is neither.
 */
#include "CommunProduits/Fondation/ExtensionsMsxml.h"

#include "CommunProduits/Fondation/FragmentSgml.h"

namespace
{
bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void LeverDeclarationsIncorrectes(const std::string& AValeur)
{
  throw EErreurXml(ExtensionsMsxml_RS_DeclarationsIncorrectes_S, {AValeur});
}
}  // namespace

std::vector<TEspaceNomsXml> LireDeclarationsEspacesNoms(const std::string& AValeur)
{
  std::vector<TEspaceNomsXml> LEspaces;
  size_t i = 0;
  const size_t n = AValeur.size();
  for (;;) {
    while (i < n && EstBlanc(AValeur[i]))
      ++i;
    if (i == n)
      break;
    // With fewer than five characters left, compare sees just those, so a cut word such as "xml"
    // is refused too.
    if (AValeur.compare(i, 5, "xmlns") != 0)
      LeverDeclarationsIncorrectes(AValeur);
    i += 5;
    std::string LPrefixe;
    if (i < n && AValeur[i] == ':') {
      size_t LDebut = ++i;
      while (i < n && AValeur[i] != '=' && !EstBlanc(AValeur[i]))
        ++i;
      LPrefixe = AValeur.substr(LDebut, i - LDebut);
      // Since "xmlns:='u'" is refused here, an empty prefix further down can only mean a default
      // declaration.
      if (LPrefixe.empty() || LPrefixe.find(':') != std::string::npos)
        LeverDeclarationsIncorrectes(AValeur);
    }
    while (i < n && EstBlanc(AValeur[i]))
      ++i;
    if (i == n || AValeur[i] != '=')
      LeverDeclarationsIncorrectes(AValeur);
    ++i;
    while (i < n && EstBlanc(AValeur[i]))
      ++i;
    if (i == n || (AValeur[i] != '\'' && AValeur[i] != '"'))
      LeverDeclarationsIncorrectes(AValeur);
    const char LGuillemet = AValeur[i++];
    // The closing quote must be of the same kind as the opening one, so the URI may contain the
    // other kind.
    size_t LFin = AValeur.find(LGuillemet, i);
    if (LFin == std::string::npos)
      LeverDeclarationsIncorrectes(AValeur);
    std::string LUri = DesechapperXmlSimple(AValeur.substr(i, LFin - i), true);
    i = LFin + 1;
    // Declarations need white space between them: "xmlns:a='u'xmlns:b='v'" is refused.
    if (i < n && !EstBlanc(AValeur[i]))
      LeverDeclarationsIncorrectes(AValeur);
    if (LPrefixe.empty())
      continue;
    // A prefix bound to nothing cannot select anything: the declaration is refused, as it is
    // in a document.
    if (LUri.empty())
      LeverDeclarationsIncorrectes(AValeur);
    // The last declaration of a prefix wins but keeps the first one's place: a='u' b='v' a='w'
    // gives a=w, b=v.
    bool LRemplace = false;
    for (TEspaceNomsXml& E : LEspaces)
      if (E.Prefixe == LPrefixe) {
        E.Uri = LUri;
        LRemplace = true;
      }
    if (!LRemplace)
      LEspaces.push_back({std::move(LPrefixe), std::move(LUri)});
  }
  return LEspaces;
}

void TDocumentDom::SetSelectionNamespaces(const std::string& AValeur)
{
  // Parsed into a local first: if this raises, the old list and the old text are both still in
  // place and still agree.
  std::vector<TEspaceNomsXml> LEspaces = LireDeclarationsEspacesNoms(AValeur);
  FEspaces = std::move(LEspaces);
  FTexteEspaces = AValeur;
}

std::vector<xmlNode*> TDocumentDom::SelectNodes(const std::string& AXPath, const xmlNode* ANoeud) const
{
  // In libxml2 a document begins with the same fields as a node, which lets it serve as the
  // starting node.
  const xmlNode* LDepart = ANoeud ? ANoeud : reinterpret_cast<const xmlNode*>(FDocument.Get());
  if (!LDepart)
    return {};
  return SelectionnerXPath(LDepart, AXPath, FEspaces);
}

xmlNode* TDocumentDom::SelectSingleNode(const std::string& AXPath, const xmlNode* ANoeud) const
{
  const xmlNode* LDepart = ANoeud ? ANoeud : reinterpret_cast<const xmlNode*>(FDocument.Get());
  if (!LDepart)
    return nullptr;
  return SelectionnerPremierXPath(LDepart, AXPath, FEspaces);
}

void TExtensionsMsxml::SetSelectionNamespaces(TDocumentDom& ADocument, const std::string& AValeur)
{
  ADocument.SetSelectionNamespaces(AValeur);
}
