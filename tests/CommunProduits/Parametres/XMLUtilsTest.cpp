/*
 * Checks the XML helpers of TXMLUtils: formatting a document as text, forcing a UTF-8 declaration,
 * saving, and reading or writing typed values. Formate reads a text and writes it back indented,
 * and the formatting tests compare its output byte for byte. Empreinte reduces a parsed tree to a
 * string without layout, so two documents can be compared after a round trip. The tests share no
 * document; those that need a tree build or parse their own.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{

// Indented output puts CR LF after the declaration, so the expected texts in the tables give just
// what follows that line end.
const std::string Declaration = std::string(DeclarationXmlUtf8) + "\r\n";

// A text that cannot be read gives a message in parentheses instead of an exception, so a table
// test reports why the case failed and goes on to the next one.
std::string Formate(const std::string& ATexte)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(ATexte.data(), ATexte.size());
  if (!LLu)
    return "(illisible : " + LLu.Message() + ")";
  return TXMLUtils::DocumentEnChaine(LLu.Valeur().Get(), true);
}

// Names, namespace URIs and values of an element and of what it holds; layout left out.
std::string Empreinte(const xmlNode* ANoeud)
{
  // Text and CDATA nodes get the same quoted form, so the string does not tell them apart.
  if (ANoeud->type == XML_TEXT_NODE || ANoeud->type == XML_CDATA_SECTION_NODE) {
    std::string LTexte = ANoeud->content ? reinterpret_cast<const char*>(ANoeud->content) : "";
    // Whitespace-only text is dropped when the node has a sibling, because it is then taken for
    // indentation. Alone in its element it is the value and stays: the space in <c> </c> gives ' '
    // in quotes, while a line end between two elements gives nothing.
    return LTexte.find_first_not_of(" \t\r\n") == std::string::npos && (ANoeud->prev || ANoeud->next) ? "" : "'" + LTexte + "'";
  }
  // Comments and processing instructions add nothing, so a difference in them alone does not show.
  if (ANoeud->type != XML_ELEMENT_NODE)
    return "";
  // The namespace URI goes in the name itself, so an element that kept its prefix but became bound
  // to another URI gives a different string.
  std::string LResultat = "<{" + EspaceNomsNoeud(ANoeud) + "}" + NomNoeud(ANoeud);
  // A default namespace has a null prefix in libxml2, which must not reach std::string; it is
  // written as "ns:=" and the URI.
  for (const xmlNs* LEspace = ANoeud->nsDef; LEspace; LEspace = LEspace->next)
    LResultat += std::string(" ns:") + (LEspace->prefix ? reinterpret_cast<const char*>(LEspace->prefix) : "") + "=" +
      reinterpret_cast<const char*>(LEspace->href);
  for (const xmlAttr* LAttribut = ANoeud->properties; LAttribut; LAttribut = LAttribut->next)
    LResultat += std::string(" ") + reinterpret_cast<const char*>(LAttribut->name) + "=" +
      TXMLUtils::ValeurAttribut(ANoeud, reinterpret_cast<const char*>(LAttribut->name));
  LResultat += ">";
  // Children are added in document order and the element is closed by a bare "</>", which keeps
  // nesting visible: siblings and nested elements cannot give the same string.
  for (const xmlNode* LFils = ANoeud->children; LFils; LFils = LFils->next)
    LResultat += Empreinte(LFils);
  return LResultat + "</>";
}

}  // namespace

TEST(XMLUtils, Reindentation)
{
  struct TCas
  {
    const char* Entree;
    const char* Sortie;
  };
  // Layout is CR LF and one tab per level, with no line end after the root, and the indentation of
  // the input is replaced. Depth goes on counting inside mixed content: in
  // <r><a>x<b/><c><d/></c></a></r> nothing is inserted directly in a, which holds text, but c
  // holds none, so d, three levels below the root, goes on its own line after three tabs.
  const TCas LCas[] = {
    {"<a><b>x</b><c/></a>", "<a>\r\n\t<b>x</b>\r\n\t<c/>\r\n</a>"},
    {"<?xml version=\"1.0\"?>\n<a>\n  <b>x</b>\n</a>\n", "<a>\r\n\t<b>x</b>\r\n</a>"},
    // Values keep their spaces; whitespace-only text is kept only as an element's whole value.
    {"<a><b>  deux espaces  </b><c> </c></a>", "<a>\r\n\t<b>  deux espaces  </b>\r\n\t<c> </c>\r\n</a>"},
    {"<a><![CDATA[<x>]]></a>", "<a><![CDATA[<x>]]></a>"},
    {"<a><!-- c --><b/></a>", "<a>\r\n\t<!-- c -->\r\n\t<b/>\r\n</a>"},
    {"<a><!-- x -> y --><?pi </a> ?><b/></a>", "<a>\r\n\t<!-- x -> y -->\r\n\t<?pi </a> ?>\r\n\t<b/>\r\n</a>"},
    {"<!-- avant --><a/>", "<!-- avant -->\r\n<a/>"},
    // Nothing is inserted into an element whose content holds text, wherever the text lies.
    {"<a>x<b/>y</a>", "<a>x<b/>y</a>"},
    {"<a><b/>y</a>", "<a><b/>y</a>"},
    {"<a>x<b/> </a>", "<a>x<b/> </a>"},
    {"<a>\r\n <b/>y\r\n</a>", "<a>\n <b/>y\n</a>"},
    {"<r><a>x<b/><c><d/></c></a></r>", "<r>\r\n\t<a>x<b/><c>\r\n\t\t\t<d/>\r\n\t\t</c></a>\r\n</r>"},
    // A quoted value may hold any of "<", ">", "/>" and "-->"; namespace URIs are escaped.
    {"<a v=\"1 &gt; 0 /&gt;\"><b/></a>", "<a v=\"1 &gt; 0 /&gt;\">\r\n\t<b/>\r\n</a>"},
    {"<p:a xmlns:p=\"u-->x\"/>", "<p:a xmlns:p=\"u--&gt;x\"/>"},
    {"<a xmlns:p=\"a&lt;b\"><p:b/></a>", "<a xmlns:p=\"a&lt;b\">\r\n\t<p:b/>\r\n</a>"},
    {"<a xmlns=\"u&amp;&quot;v\"><b/></a>", "<a xmlns=\"u&#38;&quot;v\">\r\n\t<b/>\r\n</a>"},
  };
  for (const TCas& L : LCas)
    EXPECT_EQ(Formate(L.Entree), Declaration + L.Sortie) << L.Entree;
}

// What reads is written as text that reads again as the same document, and formats to itself.
TEST(XMLUtils, AllerRetour)
{
  // The cases hold characters that are easily lost or changed in writing: quotes in namespace
  // URIs, tabs and line ends given as character references, and "]]>" split over two CDATA
  // sections, since one section cannot contain it.
  const char* LCas[] = {
    "<p:a xmlns:p=\"u-->x\"></p:a>",
    "<a xmlns:p=\"a&lt;b\"><p:b p:v=\"&quot;\"/></a>",
    "<a xmlns:p='\"' xmlns:q=\"'\"><p:b/><q:c/></a>",
    "<a xmlns=\"&#x9;&#xA;&#xD;\"><b> \r\n<c/>\n</b></a>",
    "<a xmlns:p=\"&amp;&#38;&#x26;#38;\"><p:b/></a>",
    "<a><b>&#13;</b><c>x<d>\n</d>y</c><e><![CDATA[]]]]><![CDATA[>]]></e></a>",
    "<a v=\"&lt;/a&gt;\" w=\"&#10;\"><!--->--><?p ?>?><b/></a>",
    "<a>\xC3\xA9t\xC3\xA9<b xmlns:p=\"\xC3\xA9\"/></a>",
    "<a v=\"\xCB\x9A\"><b/></a>",
    // Text after an element among laid-out elements, with CR LF ends of line.
    "<r>\r\n\t<m v=\"2\">\r\n\t\t<s>smtp</s>PPPP\r\n\t\t<p>25</p>\r\n\t</m>\r\n</r>",
  };
  for (const char* LEntree : LCas) {
    std::string LEcrit = Formate(LEntree);
    // Formatting the output again must give the same bytes; a layout that added whitespace at each
    // pass would fail here.
    std::string LRelu = Formate(LEcrit);
    EXPECT_EQ(LRelu, LEcrit) << LEntree;
    TResultatLecture<TDocumentXml> LPremier = EssayerLireXml(LEntree, std::strlen(LEntree));
    TResultatLecture<TDocumentXml> LSecond = EssayerLireXml(LEcrit.data(), LEcrit.size());
    // Formate returns a message for unreadable input, so two failures could look like a match
    // above. This stops the test before Valeur is called on a failed read.
    ASSERT_TRUE(LPremier && LSecond) << LEntree;
    // The trees are compared by Empreinte because the written text has indentation that the input
    // may not have. The comparison starts at the root, so what stands before it is not covered.
    EXPECT_EQ(Empreinte(LSecond.Valeur().Racine()), Empreinte(LPremier.Valeur().Racine())) << LEntree;
  }
}

// The formatter writes a text itself: the same bytes as libxml2's writer gives for that text.
TEST(XMLUtils, LesTextesSontEchappesCommeParLibxml2)
{
  // These are raw characters, not XML source: "&#38;" is a text of five characters whose ampersand
  // must itself be escaped.
  const char* LCas[] = {"simple",
                        "<b>&amp;</b>",
                        "a > b & c < d",
                        "fin\r\nde ligne",
                        "]]>",
                        "\"guillemets\" et 'apostrophes'",
                        "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC",
                        "\ttab",
                        "&#38;",
                        "\xF0\x9F\x98\x80"};
  for (const char* LTexte : LCas) {
    TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("a");
    // Building the node directly avoids the parser, which would turn CR LF into LF and resolve
    // references before the writer saw them.
    xmlNode* LNoeud = xmlNewDocText(LDoc.Get(), reinterpret_cast<const xmlChar*>(LTexte));
    // The node now belongs to the tree. xmlAddChild merges a text into a preceding text node and
    // frees the one it was given; the root has no child yet, so LNoeud stays valid for the
    // comparison below.
    xmlAddChild(LDoc.Racine(), LNoeud);
    // The text is the sole content of the root, so no indentation is inserted around it and the
    // expected value is a plain concatenation.
    EXPECT_EQ(TXMLUtils::DocumentEnChaine(LDoc.Get(), true), Declaration + "<a>" + SerialiserNoeud(LNoeud) + "</a>") << LTexte;
  }
}

TEST(XMLUtils, DeclarationUtf8)
{
  struct TCas
  {
    const char* Entree;
    const char* Sortie;
  };
  // A missing declaration is added with CR LF, but an existing one is edited in place with no line
  // end added. Another encoding is replaced, "utf-8" keeps its case, and an absent encoding goes
  // after the last attribute, leaving the other quotes as they are. The last input lacks the
  // version that XML requires, so the edit does not depend on a valid declaration.
  const TCas LCas[] = {
    {"<a/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a/>"},
    {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"},
    {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>"},
    {"<?xml version='1.0'?><a/>", "<?xml version='1.0' encoding=\"UTF-8\"?><a/>"},
    {"<?xml standalone=\"yes\"?><a/>", "<?xml standalone=\"yes\" encoding=\"UTF-8\"?><a/>"},
  };
  for (const TCas& L : LCas)
    EXPECT_EQ(TXMLUtils::ForcerDeclarationUtf8(L.Entree), L.Sortie) << L.Entree;
}

TEST(XMLUtils, DocumentEnChaineEtSauvegarde)
{
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("ROOT");
  xmlNode* LSection = TXMLUtils::AjouterNoeudFils(LDoc.Racine(), "S");
  TXMLUtils::AjouterNoeudTexte(LSection, "T", " espace ");
  TXMLUtils::AjouterNoeudTexte(LSection, "V", "");
  // The spaces around "espace" are part of the value and survive indentation, while the empty
  // value of V leaves a self-closed element.
  EXPECT_EQ(TXMLUtils::DocumentEnChaine(LDoc.Get(), true),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT>\r\n\t<S>\r\n\t\t<T> espace </T>\r\n\t\t<V/>\r\n\t</S>\r\n</ROOT>");

  TMemoryStream LFlux;
  TXMLUtils::SauverDocument(LDoc.Get(), LFlux, false);
  // The length comes from the stream, so the buffer needs no terminating zero.
  std::string LTexte(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize()));
  EXPECT_EQ(LTexte.rfind("<?xml", 0), 0u);  // no byte-order mark on a stream

  std::string LFichier = testing::TempDir() + "/xmlutils_sauvegarde.xml";
  TXMLUtils::SauverDocument(LDoc.Get(), LFichier);
  std::vector<uint8_t> LOctets = LireFichier(LFichier);
  // An assertion that ends the test, because the next line indexes the bytes.
  ASSERT_GE(LOctets.size(), 3u);
  // 0xEF begins the UTF-8 byte-order mark EF BB BF: a save to a file name writes it, unlike the
  // save to a stream above. LireXml then gets the bytes with the mark and has to accept it.
  EXPECT_EQ(LOctets[0], 0xEF);
  TDocumentXml LRelu = LireXml(LOctets.data(), LOctets.size());
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRelu.Racine(), "S/T", "?"), " espace ");
  std::remove(LFichier.c_str());
}

TEST(XMLUtils, LecturesTypees)
{
  // The numbers sit on the limits: N2 is 2^32 - 1, the largest 32-bit unsigned value, N3 is one
  // more, and N5 is the smallest 64-bit signed value.
  TDocumentXml LDoc = LireXmlTexte("<R a=\"1\" b=\"TRUE\" c=\"\" n=\"-12\"><T>texte</T><V/><C><![CDATA[x]]></C>"
                                   "<B1>TRUE</B1><B2>1</B2><B3>oui</B3><B4/>"
                                   "<N1>-1</N1><N2>4294967295</N2><N3>4294967296</N3><N4>abc</N4><N5>-9223372036854775808</N5></R>");
  xmlNode* R = LDoc.Racine();
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "T", "d"), "texte");
  // An element without text gives the default, exactly as an absent one does, so a caller cannot
  // tell the two apart by the value.
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "V", "d"), "d");
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "C", "d"), "d");  // CDATA is not text here
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "Absent", "d"), "d");
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "@c", "d"), "");  // an attribute's value, even empty
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "T/text()", "d"), "texte");
  EXPECT_EQ(TXMLUtils::ValeurAttribut(R, "a"), "1");
  EXPECT_EQ(TXMLUtils::ValeurAttribut(nullptr, "a"), "");

  EXPECT_TRUE(TXMLUtils::ValeurBool(R, "B1", false));
  EXPECT_TRUE(TXMLUtils::ValeurBool(R, "B2", false));
  // Text that is present but not recognised reads as false, not as the default; the default of
  // true is returned just for the empty B4 below.
  EXPECT_FALSE(TXMLUtils::ValeurBool(R, "B3", true));
  EXPECT_TRUE(TXMLUtils::ValeurBool(R, "B4", true));
  EXPECT_TRUE(TXMLUtils::ValeurAttributBool(R, "b", false));
  EXPECT_TRUE(TXMLUtils::ValeurAttributBool(R, "c", true));

  EXPECT_EQ(TXMLUtils::ValeurInt(R, "N1", 5), -1);
  EXPECT_EQ(TXMLUtils::ValeurInt(R, "N4", 5), 5);
  EXPECT_EQ(TXMLUtils::ValeurAttributInt(R, "n", 0), -12);
  // Values outside the unsigned range give the default and do not wrap: -1 would become
  // 4294967295, and 4294967296 in N3 would become 0.
  EXPECT_EQ(TXMLUtils::ValeurCardinal(R, "N1", 5), 5u);
  EXPECT_EQ(TXMLUtils::ValeurCardinal(R, "N2", 5), 4294967295u);
  EXPECT_EQ(TXMLUtils::ValeurCardinal(R, "N3", 5), 5u);
  EXPECT_EQ(TXMLUtils::ValeurInt64(R, "N5", 0), INT64_MIN);
  EXPECT_EQ(TXMLUtils::ValeurTexteInt(PremierElementFils(R, "N1"), 0), -1);

  // This conversion is strict where ValeurBool is lenient: "True" raises EConvertError here, while
  // "TRUE" was accepted above.
  EXPECT_TRUE(TXMLUtils::BooleenDepuisXsd("1"));
  EXPECT_FALSE(TXMLUtils::BooleenDepuisXsd("false"));
  try {
    TXMLUtils::BooleenDepuisXsd("True");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message, "True n'est pas une valeur correcte pour un type xsd:boolean.");
  }
}

TEST(XMLUtils, Ecritures)
{
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("R");
  xmlNode* R = LDoc.Racine();
  TXMLUtils::AffecterAttribut(R, "a", "1");
  EXPECT_EQ(TXMLUtils::ValeurAttribut(R, "a"), "1");
  // Assigning an empty value removes the attribute instead of leaving a="".
  TXMLUtils::AffecterAttribut(R, "a", "");
  EXPECT_FALSE(AttributExiste(R, "a"));

  xmlNode* T = TXMLUtils::AjouterNoeudFils(R, "T");
  TXMLUtils::AffecterTexte(T, "");
  // Empty text creates no child node, and further down it also removes the text already there.
  EXPECT_EQ(T->children, nullptr);
  TXMLUtils::AffecterTexte(T, "un");
  TXMLUtils::AffecterTexte(T, "deux");
  // A second assignment replaces the first; appending would give "undeux".
  EXPECT_EQ(ContenuTexte(T), "deux");
  TXMLUtils::AffecterTexte(T, "");
  EXPECT_EQ(T->children, nullptr);

  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudCard(R, "C", 4294967295u)), "4294967295");
  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudInt64(R, "I", INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudBool(R, "B", false)), "false");
  xmlNode* LDate0 = TXMLUtils::AjouterNoeudDatetime(R, "D0", 0, false);
  // The date 0 stands for no date: the element is created but left empty.
  EXPECT_EQ(LDate0->children, nullptr);
  // 2024-03-05 14:07:09.250
  TDateTime LDate = 45356.0 + (14 * 3600 + 7 * 60 + 9.25) / 86400.0;
  // Day 45356 counts from 1899-12-30, and 50829.25 seconds give 14:07:09.250. The fraction of a
  // day is not exact in a double, so the writer has to come back to the right millisecond.
  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudDatetime(R, "D", LDate, false)), "2024-03-05T14:07:09.250Z");

  xmlNode* LNs = TXMLUtils::AjouterNoeudFilsNS(R, "urn:x", "p:E");
  EXPECT_EQ(EspaceNomsNoeud(LNs), "urn:x");
  // The seven elements are T, C, I, B, D0, D and E; "*" also matches E although it is in a
  // namespace.
  EXPECT_EQ(TXMLUtils::SelectionnerNoeuds(R, "*").size(), 7u);
  EXPECT_TRUE(TXMLUtils::NoeudExiste(R, "B"));
  TXMLUtils::SupprimerNoeud(TXMLUtils::SelectionnerNoeud(R, "B"));
  EXPECT_FALSE(TXMLUtils::NoeudExiste(R, "B"));
}

// A dateTime with its offset or "Z" is read to local time; what DateTimeEnXsd writes reads back.
TEST(XMLUtils, LesDatesXsdSeLisentAvecLeurDecalage)
{
  struct TCas
  {
    const char* Texte;
    const char* Utc;  // the same instant in UTC
  };
  // The offset is subtracted to reach UTC: 00:30 at -05:30 is 06:00. Digits beyond the millisecond
  // are cut, not rounded, so .9999 becomes .999, and .5 means 500 ms.
  const TCas LCas[] = {
    {"2024-03-05T14:07:09.250Z", "2024-03-05T14:07:09.250Z"},  {"2024-03-05T14:07:09.250+01:00", "2024-03-05T13:07:09.250Z"},
    {"2024-03-05T00:30:00-05:30", "2024-03-05T06:00:00.000Z"}, {"2024-12-31T23:59:59.9999+14:00", "2024-12-31T09:59:59.999Z"},
    {"2024-02-29T12:00:00.5Z", "2024-02-29T12:00:00.500Z"},
  };
  // XsdEnDateTime returns local time, so both sides are brought to UTC milliseconds and the result
  // does not depend on the time zone of the machine.
  for (const TCas& C : LCas)
    EXPECT_EQ(DateTimeEnUtcMs(TXMLUtils::XsdEnDateTime(C.Texte), false), ChaineIso8601EnUtcMs(C.Utc)) << C.Texte;
  // Refused are a missing time or offset, a point without digits, impossible dates and hours,
  // offsets beyond 14:00 or badly written, and extra characters at either end. The last two are
  // well formed, but in UTC they fall in the year 1600 and in the year 10000.
  for (const char* LRefuse : {"", "2024-03-05", "2024-03-05T14:07:09", "2024-03-05T14:07:09.Z", "2024-03-05 14:07:09Z",
                              "2024-13-05T14:07:09Z", "2023-02-29T14:07:09Z", "2024-03-05T24:00:00Z", "2024-03-05T14:07:09+15:00",
                              "2024-03-05T14:07:09+01:60", "2024-03-05T14:07:09+0100", "2024-03-05T14:07:09Zx", "x2024-03-05T14:07:09Z",
                              "1601-01-01T00:30:00+01:00", "9999-12-31T23:30:00-01:00"}) {
    try {
      (void)TXMLUtils::XsdEnDateTime(LRefuse);
      // ADD_FAILURE does not leave the loop, so the remaining texts are still tried.
      ADD_FAILURE() << LRefuse;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message, "'" + std::string(LRefuse) + "' ne correspond pas à une date et une heure correctes");
    }
  }
  // The value is UTC for "Z" (AHeureLocale false), local time otherwise.
  const int64_t LInstant = ChaineIso8601EnUtcMs("2026-07-14T08:09:10.123Z");
  // The flags are opposite because one asks for UTC and the other for local time. The value must
  // be made in the same kind of time as it is written, or the result would be wrong by the offset
  // of the zone.
  for (bool LLocale : {false, true})
    EXPECT_EQ(DateTimeEnUtcMs(TXMLUtils::XsdEnDateTime(TXMLUtils::DateTimeEnXsd(UtcMsEnDateTime(LInstant, !LLocale), LLocale)), false),
              LInstant);
}
