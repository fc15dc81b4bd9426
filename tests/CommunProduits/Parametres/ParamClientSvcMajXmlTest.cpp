/*
 * Checks how the update-client settings are written to an XML element and read back. The first
 * test writes known records into a small document, compares the exact text and reads it into
 * another record. The second starts from literal XML and sorts the outcome into read, absent or
 * refused. Both rely on the record's equality operator, so a field left unread shows up as a
 * difference.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
TypeParamClientSvcMaj Param(std::initializer_list<TypeOptionSvcMaj> AOptions, int32_t AHeure, bool ADemarrage)
{
  TypeParamClientSvcMaj LParam;
  for (TypeOptionSvcMaj O : AOptions)
    LParam.OptionsMaj.Inclure(O);
  LParam.HeureMaj = AHeure;
  LParam.MajDemarrage = ADemarrage;
  return LParam;
}

std::string Texte(const TDocumentXml& ADocument) { return TXMLUtils::DocumentEnChaine(ADocument.Get(), false); }

enum TypeIssue { Lu, Absent, Erreur };

TDocumentXml Document(const std::string& ATexte)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(ATexte.data(), ATexte.size());
  EXPECT_TRUE(LLu) << ATexte;
  return std::move(LLu).Valeur();
}
}  // namespace

TEST(ParamClientSvcMajXml, EcritLesCinqAttributsEnOrdreEtRelitLeMeme)
{
  struct
  {
    TypeParamClientSvcMaj Param;
    // Expected text of the element, attribute order included; true is written as -1 and false as
    // 0.
    const char* Element;
  } const CCas[] = {
    {Param({osmMajAutomatique}, 0, true),
     R"(<TypeParamClientSvcMajV1 MajAutomatique="-1" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="0" MajDemarrage="-1"/>)"},
    {Param({osmMajHeureFixe, osmDerniereVersion}, 1320, false),
     R"(<TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="-1" MajDerniereVersion="-1" HeureMaj="1320" MajDemarrage="0"/>)"},
    {Param({}, -5, false),
     R"(<TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="-5" MajDemarrage="0"/>)"},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Element);
    TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("config");
    C.Param.SerialiserDansXml(LDocument.Racine());
    // A second write over another record keeps one element, with the last values.
    Param({osmDerniereVersion}, 7, true).SerialiserDansXml(LDocument.Racine());
    C.Param.SerialiserDansXml(LDocument.Racine());
    // Three writes went to the same parent, so a writer that appended would leave three elements
    // here.
    EXPECT_EQ(ElementsFils(LDocument.Racine(), "TypeParamClientSvcMajV1").size(), 1u);
    // The enclosing config tags are part of the searched text, so a stray sibling or added white
    // space also fails.
    EXPECT_NE(Texte(LDocument).find(std::string("<config>") + C.Element + "</config>"), std::string::npos) << Texte(LDocument);
    // The target starts with hour 99, which none of the cases holds, so an hour that was not read
    // cannot pass for a good one.
    TypeParamClientSvcMaj LLu = Param({osmMajHeureFixe}, 99, false);
    EXPECT_TRUE(LLu.DeserialiserDepuisXml(LDocument.Racine()));
    EXPECT_EQ(LLu, C.Param);
  }
}

TEST(ParamClientSvcMajXml, LectureDesFormesEtRefus)
{
  // The starting record differs from the defaults, so a read that clears or half fills the record
  // is noticed.
  const TypeParamClientSvcMaj CAvant = Param({osmMajHeureFixe}, 99, true);
  struct
  {
    const char* Texte;
    TypeIssue Issue;
    // Compared only for Lu; the other outcomes are compared with CAvant.
    TypeParamClientSvcMaj Attendu{};
  } const CCas[] = {
    // Any number other than 0 is true, and so are the names, whatever their case.
    {R"(<c><TypeParamClientSvcMajV1 MajAutomatique="1" MajHeureFixe="TRUE" MajDerniereVersion="false" HeureMaj="90" MajDemarrage="-1"/></c>)",
     Lu, Param({osmMajAutomatique, osmMajHeureFixe}, 90, true)},
    {R"(<c/>)", Absent},
    {R"(<c><Autre><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="0" MajDemarrage="0"/></Autre></c>)",
     Absent},
    {R"(<c><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="midi" MajDemarrage="0"/></c>)",
     Erreur},
    {R"(<c><TypeParamClientSvcMajV1 MajAutomatique="oui" MajHeureFixe="0" MajDerniereVersion="0" HeureMaj="1" MajDemarrage="0"/></c>)",
     Erreur},
    {R"(<c><TypeParamClientSvcMajV1 MajAutomatique="0" MajHeureFixe="0" MajDerniereVersion="0" MajDemarrage="0"/></c>)", Erreur},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Texte);
    TDocumentXml LDocument = Document(C.Texte);
    TypeParamClientSvcMaj LParam = CAvant;
    switch (C.Issue) {
      case Lu:
        EXPECT_TRUE(LParam.DeserialiserDepuisXml(LDocument.Racine()));
        EXPECT_EQ(LParam, C.Attendu);
        break;
      // Only a direct child of the given node counts: the element nested under Autre is reported
      // as absent, by false and not by an exception.
      case Absent:
        EXPECT_FALSE(LParam.DeserialiserDepuisXml(LDocument.Racine()));
        EXPECT_EQ(LParam, CAvant);
        break;
      // A failed read must leave the record whole. With HeureMaj="midi" the three options are
      // valid zeros, yet osmMajHeureFixe has to survive from CAvant. A missing HeureMaj is refused
      // too, not replaced by a default.
      case Erreur:
        EXPECT_THROW((void)LParam.DeserialiserDepuisXml(LDocument.Racine()), EConvertError);
        EXPECT_EQ(LParam, CAvant);
        break;
    }
  }
}
