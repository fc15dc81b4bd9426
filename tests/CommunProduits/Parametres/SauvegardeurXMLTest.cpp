#include <gtest/gtest.h>

#include <clocale>

#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{

std::string Enfants(xmlNode* ANoeud)
{
  std::string LTexte;
  for (xmlNode* N = ANoeud->children; N; N = N->next)
    LTexte += SerialiserNoeud(N);
  return LTexte;
}

std::string ErreurLecture(const std::string& AXml)
{
  TDocumentXml LDoc = LireXmlTexte(AXml);
  TProprietes LProps;
  try {
    TSauvegardeurXML::LireXML(LProps, LDoc.Racine());
  } catch (const Exception& E) {
    return E.Message;
  }
  return "(rien levé)";
}

}  // namespace

TEST(SauvegardeurXML, EcritureEtRelecture)
{
  TProprietes LProps;
  LProps.Affecter("Titre", std::string("ligne1\nligne2"));
  LProps.Affecter("Page.AvecPied", true);
  LProps.Affecter("Largeur", 12);
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("Options");
  TSauvegardeurXML::EcrireXML(LProps, LDoc.Racine());
  EXPECT_EQ(Enfants(LDoc.Racine()),
            "<Integer nom=\"Largeur\" val=\"12\"/>"
            "<Proprietes nom=\"Page\"><Boolean nom=\"AvecPied\" val=\"-1\"/></Proprietes>"
            "<String nom=\"Titre\">ligne1\nligne2</String>");

  TDocumentXml LRelu = LireXmlTexte(SerialiserXml(LDoc.Get()));
  TProprietes LLues;
  EXPECT_EQ(TSauvegardeurXML::LireXML(LLues, LRelu.Racine()), 0);
  EXPECT_EQ(static_cast<int32_t>(LLues.GetAvecException("Largeur")), 12);
  EXPECT_TRUE(static_cast<bool>(LLues.GetAvecException("Page.AvecPied")));
  EXPECT_EQ(static_cast<std::string>(LLues.GetAvecException("Titre")), "ligne1\r\nligne2");
}

TEST(SauvegardeurXML, FormesDesValeurs)
{
  ::setlocale(LC_NUMERIC, "fr_FR.UTF-8");  // a comma locale, where the system has one
  TProprietes LProps;
  LProps.Affecter("c", 4294967295u);
  LProps.Affecter("d", 0.1);
  LProps.Affecter("g", 1.5E300);
  LProps.Affecter("f", false);
  uint8_t LMembre0 = 1;
  LProps.AjouterSet("s", &LMembre0, 1);
  uint8_t LOctets[] = {0xAB, 0x01};
  LProps.Affecter("b", TypeValeurProp::DepuisBlob(LOctets, 2));
  LProps.Affecter("v", TypeValeurProp::DepuisBlob(nullptr, 0));
  LProps.Affecter("t", std::string());
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("O");
  TSauvegardeurXML::EcrireXML(LProps, LDoc.Racine());
  ::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(Enfants(LDoc.Racine()),
            "<Blob nom=\"b\">AB01</Blob>"
            "<Cardinal nom=\"c\" val=\"4294967295\"/>"
            "<Double nom=\"d\" val=\"0.1\"/>"
            "<Boolean nom=\"f\" val=\"0\"/>"
            "<Double nom=\"g\" val=\"1.5e+300\"/>"
            "<Set nom=\"s\">01" +
              std::string(62, '0') +
              "</Set>"
              "<String nom=\"t\"/>"
              "<Blob nom=\"v\"/>");

  TProprietes LLues;
  TSauvegardeurXML::LireXML(LLues, LDoc.Racine());
  for (const char* LNom : {"b", "c", "d", "f", "g", "s", "t", "v"})
    EXPECT_TRUE(LLues.GetAvecException(LNom) == LProps.GetAvecException(LNom)) << LNom;
}

TEST(SauvegardeurXML, LecturesParticulieres)
{
  TDocumentXml LDoc =
    LireXmlTexte("<O><Extended nom=\"e\" val=\"2.5\"/><Cardinal nom=\"c\" val=\"-1\"/><Boolean nom=\"b1\" val=\"1\"/>"
                 "<Boolean nom=\"b2\" val=\"FALSE\"/><Set nom=\"s\">0aZZ01</Set><Blob nom=\"o\">0102x</Blob><Integer val=\"3\"/></O>");
  TProprietes LProps;
  TSauvegardeurXML::LireXML(LProps, LDoc.Racine());
  EXPECT_EQ(LProps.GetAvecException("e").TypeProp, tvDouble);
  EXPECT_EQ(LProps.GetAvecException("e").EnDouble(), 2.5);
  EXPECT_EQ(LProps.GetAvecException("c").EnCardinal(), 4294967295u);
  EXPECT_TRUE(LProps.GetAvecException("b1").EnBoolean());
  EXPECT_FALSE(LProps.GetAvecException("b2").EnBoolean());
  TypeSetProp LSet = LProps.GetAvecException("s").EnSet();
  EXPECT_EQ(LSet[0], 0x0A);
  EXPECT_EQ(LSet[1], 0);  // conversion stopped at the first bad pair
  TypeValeurProp LBlob = LProps.GetAvecException("o");
  EXPECT_EQ(LBlob.VTaille, 2u);
  EXPECT_EQ((*LBlob.VBuffer)[1], 2);
  EXPECT_EQ(LProps.GetAvecException("").EnInteger(), 3);

  EXPECT_EQ(ErreurLecture("<O><Single nom=\"x\" val=\"1\"/></O>"), "Tag de type inconnu : Single");
  EXPECT_EQ(ErreurLecture("<O><Integer nom=\"x\" val=\"1.5\"/></O>"), "'1.5' n'est pas une valeur entière correcte");
  EXPECT_EQ(ErreurLecture("<O><Double nom=\"x\" val=\"1,5\"/></O>"), "'1,5' n'est pas une valeur en virgule flottante correcte");
  EXPECT_EQ(ErreurLecture("<O><Boolean nom=\"x\" val=\"oui\"/></O>"), "'oui' n'est pas une valeur booléenne correcte");
  EXPECT_EQ(ErreurLecture("<O><Integer nom=\"x\" val=\"1\"/><Integer nom=\"X\" val=\"2\"/></O>").rfind("Doublons", 0), 0u);
}
