#include <gtest/gtest.h>

#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{

std::string ExceptionDe(const std::string& ATexte)
{
  try {
    TXMLUtils::FormaterXML(ATexte);
  } catch (const Exception& E) {
    return E.Message;
  }
  return "(rien levé)";
}

}  // namespace

TEST(XMLUtils, Reindentation)
{
  struct TCas
  {
    const char* Entree;
    const char* Sortie;
  };
  const TCas LCas[] = {
    {"<a><b>x</b><c/></a>", "<a>\r\n\t<b>x</b>\r\n\t<c/>\r\n</a>"},
    {"<?xml version=\"1.0\"?>\n<a>\n  <b>x</b>\n</a>\n", "<?xml version=\"1.0\"?>\r\n<a>\r\n\t<b>x</b>\r\n</a>"},
    // Values keep their spaces; whitespace-only text is kept only as an element's whole value.
    {"<a><b>  deux espaces  </b><c> </c></a>", "<a>\r\n\t<b>  deux espaces  </b>\r\n\t<c> </c>\r\n</a>"},
    {"<a><![CDATA[<x>]]></a>", "<a><![CDATA[<x>]]></a>"},
    {"<a><!-- c --><b/></a>", "<a>\r\n\t<!-- c -->\r\n\t<b/>\r\n</a>"},
    // Comments and processing instructions may hold ">".
    {"<a><!-- x -> y --><?pi </a> ?><b/></a>", "<a>\r\n\t<!-- x -> y -->\r\n\t<?pi </a> ?>\r\n\t<b/>\r\n</a>"},
    // Nothing is inserted into an element whose content holds text.
    {"<a>x<b/>y</a>", "<a>x<b/>y</a>"},
    {"<r><a>x<b/><c><d/></c></a></r>", "<r>\r\n\t<a>x<b/><c>\r\n\t\t\t<d/>\r\n\t\t</c></a>\r\n</r>"},
  };
  for (const TCas& L : LCas)
    EXPECT_EQ(TXMLUtils::FormaterXML(L.Entree), L.Sortie) << L.Entree;
  EXPECT_EQ(ExceptionDe("</a>"), "Trop de balises fermantes");
  EXPECT_EQ(ExceptionDe("<a><b"), "Balise non fermée");
  EXPECT_EQ(ExceptionDe("<a><![CDATA[x</a>"), "Balise non fermée");
  EXPECT_EQ(ExceptionDe("<a><!-- x </a>"), "Commentaire non fermé");
}

TEST(XMLUtils, DeclarationUtf8)
{
  struct TCas
  {
    const char* Entree;
    const char* Sortie;
  };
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
  EXPECT_EQ(TXMLUtils::DocumentEnChaine(LDoc.Get(), true),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT>\r\n\t<S>\r\n\t\t<T> espace </T>\r\n\t\t<V/>\r\n\t</S>\r\n</ROOT>");

  TMemoryStream LFlux;
  TXMLUtils::SauverDocument(LDoc.Get(), LFlux, false);
  std::string LTexte(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize()));
  EXPECT_EQ(LTexte.rfind("<?xml", 0), 0u);  // no byte-order mark on a stream

  std::string LFichier = testing::TempDir() + "/xmlutils_sauvegarde.xml";
  TXMLUtils::SauverDocument(LDoc.Get(), LFichier);
  std::vector<uint8_t> LOctets = LireFichier(LFichier);
  ASSERT_GE(LOctets.size(), 3u);
  EXPECT_EQ(LOctets[0], 0xEF);
  TDocumentXml LRelu = LireXml(LOctets.data(), LOctets.size());
  EXPECT_EQ(TXMLUtils::ValeurTexte(LRelu.Racine(), "S/T", "?"), " espace ");
  std::remove(LFichier.c_str());
}

TEST(XMLUtils, LecturesTypees)
{
  TDocumentXml LDoc = LireXmlTexte("<R a=\"1\" b=\"TRUE\" c=\"\" n=\"-12\"><T>texte</T><V/><C><![CDATA[x]]></C>"
                                   "<B1>TRUE</B1><B2>1</B2><B3>oui</B3><B4/>"
                                   "<N1>-1</N1><N2>4294967295</N2><N3>4294967296</N3><N4>abc</N4><N5>-9223372036854775808</N5></R>");
  xmlNode* R = LDoc.Racine();
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "T", "d"), "texte");
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "V", "d"), "d");
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "C", "d"), "d");  // CDATA is not text here
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "Absent", "d"), "d");
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "@c", "d"), "");  // an attribute's value, even empty
  EXPECT_EQ(TXMLUtils::ValeurTexte(R, "T/text()", "d"), "texte");
  EXPECT_EQ(TXMLUtils::ValeurAttribut(R, "a"), "1");
  EXPECT_EQ(TXMLUtils::ValeurAttribut(nullptr, "a"), "");

  EXPECT_TRUE(TXMLUtils::ValeurBool(R, "B1", false));
  EXPECT_TRUE(TXMLUtils::ValeurBool(R, "B2", false));
  EXPECT_FALSE(TXMLUtils::ValeurBool(R, "B3", true));
  EXPECT_TRUE(TXMLUtils::ValeurBool(R, "B4", true));
  EXPECT_TRUE(TXMLUtils::ValeurAttributBool(R, "b", false));
  EXPECT_TRUE(TXMLUtils::ValeurAttributBool(R, "c", true));

  EXPECT_EQ(TXMLUtils::ValeurInt(R, "N1", 5), -1);
  EXPECT_EQ(TXMLUtils::ValeurInt(R, "N4", 5), 5);
  EXPECT_EQ(TXMLUtils::ValeurAttributInt(R, "n", 0), -12);
  EXPECT_EQ(TXMLUtils::ValeurCardinal(R, "N1", 5), 5u);
  EXPECT_EQ(TXMLUtils::ValeurCardinal(R, "N2", 5), 4294967295u);
  EXPECT_EQ(TXMLUtils::ValeurCardinal(R, "N3", 5), 5u);
  EXPECT_EQ(TXMLUtils::ValeurInt64(R, "N5", 0), INT64_MIN);
  EXPECT_EQ(TXMLUtils::ValeurTexteInt(PremierElementFils(R, "N1"), 0), -1);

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
  TXMLUtils::AffecterAttribut(R, "a", "");
  EXPECT_FALSE(AttributExiste(R, "a"));

  xmlNode* T = TXMLUtils::AjouterNoeudFils(R, "T");
  TXMLUtils::AffecterTexte(T, "");
  EXPECT_EQ(T->children, nullptr);
  TXMLUtils::AffecterTexte(T, "un");
  TXMLUtils::AffecterTexte(T, "deux");
  EXPECT_EQ(ContenuTexte(T), "deux");
  TXMLUtils::AffecterTexte(T, "");
  EXPECT_EQ(T->children, nullptr);

  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudCard(R, "C", 4294967295u)), "4294967295");
  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudInt64(R, "I", INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudBool(R, "B", false)), "false");
  xmlNode* LDate0 = TXMLUtils::AjouterNoeudDatetime(R, "D0", 0, false);
  EXPECT_EQ(LDate0->children, nullptr);
  // 2024-03-05 14:07:09.250
  TDateTime LDate = 45356.0 + (14 * 3600 + 7 * 60 + 9.25) / 86400.0;
  EXPECT_EQ(ContenuTexte(TXMLUtils::AjouterNoeudDatetime(R, "D", LDate, false)), "2024-03-05T14:07:09.250Z");

  xmlNode* LNs = TXMLUtils::AjouterNoeudFilsNS(R, "urn:x", "p:E");
  EXPECT_EQ(EspaceNomsNoeud(LNs), "urn:x");
  EXPECT_EQ(TXMLUtils::SelectionnerNoeuds(R, "*").size(), 7u);
  EXPECT_TRUE(TXMLUtils::NoeudExiste(R, "B"));
  TXMLUtils::SupprimerNoeud(TXMLUtils::SelectionnerNoeud(R, "B"));
  EXPECT_FALSE(TXMLUtils::NoeudExiste(R, "B"));
}
