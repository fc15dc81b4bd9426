/*
 * Checks XPath selections that use prefixes declared by the caller instead of those of the
 * document. A small document gives the same namespaces other prefixes, and the tests set the
 * declarations, select nodes and compare what is found. The parser of the declarations is also
 * tested alone, on accepted and on refused strings.
 */
#include "CommunProduits/Fondation/ExtensionsMsxml.h"

#include <gtest/gtest.h>

namespace
{
// The same two namespaces under other prefixes than the ones the selections use, and a
// default namespace on the root.
const char* const MetadonneesEssai = R"(<?xml version="1.0"?>
<EntitiesDescriptor xmlns="urn:oasis:names:tc:SAML:2.0:metadata" xmlns:x="http://www.w3.org/2000/09/xmldsig#">
  <EntityDescriptor entityID="a"><x:Signature>s1</x:Signature></EntityDescriptor>
  <EntityDescriptor entityID="b"/>
  <Autre xmlns=""><EntityDescriptor entityID="sans espace"/></Autre>
</EntitiesDescriptor>)";

TDocumentDom DocumentEssai() { return TDocumentDom(LireXmlTexte(MetadonneesEssai)); }
}  // namespace

TEST(ExtensionsMsxml, SelectionParPrefixesDeclares)
{
  TDocumentDom LDoc = DocumentEssai();
  // Either kind of quote and several spaces between declarations are accepted.
  TExtensionsMsxml::SetSelectionNamespaces(
    LDoc, "xmlns:md='urn:oasis:names:tc:SAML:2.0:metadata'  xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"");
  std::vector<xmlNode*> LEntites = LDoc.SelectNodes("//md:EntityDescriptor");
  // Two, not three: the last EntityDescriptor sits under xmlns="" and has no namespace.
  ASSERT_EQ(LEntites.size(), 2u);
  EXPECT_EQ(ValeurAttribut(LEntites[1], "entityID"), "b");
  // The path has no leading slashes and is resolved from the node given.
  EXPECT_EQ(ContenuTexte(LDoc.SelectSingleNode("ds:Signature", LEntites[0])), "s1");
  // Without a prefix a name has no namespace, whatever the document's default.
  EXPECT_EQ(ValeurAttribut(LDoc.SelectSingleNode("//EntityDescriptor"), "entityID"), "sans espace");
  // The document's own prefix means nothing to a selection.
  EXPECT_THROW(LDoc.SelectNodes("//x:Signature"), EErreurXml);
  EXPECT_EQ(LDoc.GetSelectionNamespaces().substr(0, 9), "xmlns:md=");
}

TEST(ExtensionsMsxml, DeclarationsLues)
{
  struct TCas
  {
    const char* Valeur;
    std::vector<std::pair<std::string, std::string>> Attendu;
  };
  // The default declaration is skipped, references in a URI are decoded, and a repeated prefix
  // keeps its last URI in a single entry.
  const TCas LCas[] = {
    {"", {}},
    {" \n ", {}},
    {"xmlns:a='u1'", {{"a", "u1"}}},
    {"xmlns:a = \"u&amp;1\"\txmlns:b='u2'", {{"a", "u&1"}, {"b", "u2"}}},
    {"xmlns='defaut' xmlns:a='u1'", {{"a", "u1"}}},
    {"xmlns:a='u1' xmlns:a='u2'", {{"a", "u2"}}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Valeur);
    std::vector<std::pair<std::string, std::string>> LLu;
    for (const TEspaceNomsXml& E : LireDeclarationsEspacesNoms(C.Valeur))
      LLu.emplace_back(E.Prefixe, E.Uri);
    EXPECT_EQ(LLu, C.Attendu);
  }
}

TEST(ExtensionsMsxml, DeclarationsIncorrectesRefuseesSansRienChanger)
{
  TDocumentDom LDoc = DocumentEssai();
  LDoc.SetSelectionNamespaces("xmlns:md='urn:oasis:names:tc:SAML:2.0:metadata'");
  // Each string breaks one rule: the xmlns keyword, the quotes, their closing, a non-empty prefix,
  // a space between declarations, no colon in a prefix, a non-empty URI, the colon after xmlns.
  for (const char* LValeur :
       {"md='u'", "xmlns:a=u", "xmlns:a='u", "xmlns:='u'", "xmlns:a='u'xmlns:b='v'", "xmlns:a:b='u'", "xmlns:a=''", "xmlnsa='u'"}) {
    SCOPED_TRACE(LValeur);
    try {
      LDoc.SetSelectionNamespaces(LValeur);
      ADD_FAILURE() << "accepté";
    } catch (const EErreurXml& E) {
      EXPECT_NE(E.Message.find("espaces de noms incorrectes"), std::string::npos) << E.Message;
    }
  }
  // The declaration set before the loop still works, so a refused string replaces nothing.
  EXPECT_EQ(LDoc.SelectNodes("//md:EntityDescriptor").size(), 2u);
}
