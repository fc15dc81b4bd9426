/*
 * Checks the WS-Federation settings in their XML form and the reading of a federation metadata
 * document. The first tests write settings to text, read them back over existing settings, and
 * look at what is kept, replaced or refused. The fixture further down wraps a role descriptor in
 * an entity, writes it to a file and compares the login address, claims and certificates found,
 * including the partial results left by a fault.
 */
#include "CommunProduits/Delegation/ParamAuthWsFed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "EssaisDelegation.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

using namespace EssaisDelegation;

namespace
{
// Stands beside the EnXml overloads of EssaisDelegation; the type of the first argument selects
// this one.
std::string EnXml(const TypeParamAuthWsFed& AParam, bool AAvecMetadata)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("WsFed");
  AParam.SerialiserDansXml(LDocument.Racine(), AAvecMetadata);
  return SerialiserNoeud(LDocument.Racine());
}

// AParam is a copy that serves as the state before reading: what the text does not mention keeps
// its value there, and the caller's object is untouched.
TypeParamAuthWsFed DepuisXml(const std::string& ATexte, TypeParamAuthWsFed AParam = {})
{
  TElement LElement(ATexte);
  AParam.DeserialiserDepuisXml(LElement.Racine, nullptr);
  return AParam;
}

// The common start of the expected texts, in the exact order of writing. It fits only settings
// with this address, LoginDirect and DirectPasDeReponse set, and the other flags off.
const std::string CEntete = "<WsFed><Version>1</Version><URLMetadataServeur>https://sts.test/fm.xml</URLMetadataServeur>"
                            "<RechercheParIdentite>false</RechercheParIdentite><LoginDirect>true</LoginDirect>"
                            "<AccesInvite>false</AccesInvite><LoginDirectToutLeTemps>false</LoginDirectToutLeTemps>"
                            "<LoginDirectPasDeReponse>true</LoginDirectPasDeReponse>";
}  // namespace

TEST(TypeParamAuthWsFed, FormeXml)
{
  TypeParamAuthWsFed LParam;
  LParam.URLMetadataServeur = "https://sts.test/fm.xml";
  LParam.LoginDirect = true;
  LParam.DirectPasDeReponse = true;
  // This value and the entity id below are set on purpose: the expected text contains neither.
  LParam.FEmpreinteSHA1Chiffrement = "AB12";
  LParam.FEntityId = "urn:brevane";
  // The Correspondances element is written even when empty, whereas the filters appear only for a
  // population that has values.
  EXPECT_EQ(EnXml(LParam, false), CEntete + "<Correspondances/></WsFed>");

  // The attribute is written by its number: auwfGroupe becomes Type="5".
  LParam.NamespacesAttributs[auwfGroupe] = "urn:groupe";
  LParam.FiltresGroupes[puPersonnelsTechniques] = {"tech", "appariteurs"};
  LParam.UrlLogin = "https://sts.test/login";
  LParam.Claims = {{"urn:mail", "Mail"}};
  const std::string LSans = CEntete +
    "<Correspondances><Attribut Type=\"5\">urn:groupe</Attribut></Correspondances>"
    "<FiltresPersonnelsTechinques><Valeur>tech</Valeur><Valeur>appariteurs</Valeur>"
    "</FiltresPersonnelsTechinques>";
  EXPECT_EQ(EnXml(LParam, false), LSans + "</WsFed>");
  // The flag only appends the login address and the claims at the end; the text before them is the
  // same as without it.
  EXPECT_EQ(EnXml(LParam, true),
            LSans +
              "<UrlLogin>https://sts.test/login</UrlLogin><Claim><Uri>urn:mail</Uri>"
              "<Description>Mail</Description></Claim></WsFed>");

  // The thumbprint and the entity id are read, never written; the metadata data stays unless read.
  TypeParamAuthWsFed LAvant;
  // Values unlike those of LParam, so that a kept value and a read one can be told apart.
  LAvant.UrlLogin = "https://avant.test/";
  LAvant.Claims = {{"urn:a", "A"}};
  TypeParamAuthWsFed LRelu = DepuisXml(EnXml(LParam, false), LAvant);
  EXPECT_EQ(LRelu.UrlLogin, "https://avant.test/");
  EXPECT_EQ(LRelu.Claims, LAvant.Claims);
  EXPECT_EQ(LRelu.FiltresGroupes, LParam.FiltresGroupes);
  EXPECT_EQ(LRelu.NamespacesAttributs, LParam.NamespacesAttributs);
  // Here the text carries the metadata data, so the previous address and claims must be replaced,
  // not added to.
  TypeParamAuthWsFed LComplet = DepuisXml(EnXml(LParam, true), LAvant);
  // The written text lacks these two, so they are cleared before the whole structures are
  // compared.
  LParam.FEmpreinteSHA1Chiffrement.clear();
  LParam.FEntityId.clear();
  EXPECT_EQ(LComplet, LParam);
  TypeParamAuthWsFed LIdentite = DepuisXml("<WsFed><EmpreinteSHA1>AB12</EmpreinteSHA1><EntityId>urn:e</EntityId></WsFed>");
  EXPECT_EQ(LIdentite.FEmpreinteSHA1Chiffrement, "AB12");
  EXPECT_EQ(LIdentite.FEntityId, "urn:e");
}

TEST(TypeParamAuthWsFed, TypesDesCorrespondances)
{
  // Numbers with no matching attribute, here 7 and -1, are ignored without an error. The entry for
  // auwfNom is absent from the text and stays as it was.
  TypeParamAuthWsFed LAvant;
  LAvant.NamespacesAttributs[auwfNom] = "urn:nom";
  TypeParamAuthWsFed LLu = DepuisXml("<WsFed><Correspondances><Attribut Type=\"7\">urn:x</Attribut><Attribut Type=\"-1\">urn:y</Attribut>"
                                     "<Attribut Type=\"0\">urn:uid</Attribut></Correspondances></WsFed>",
                                     LAvant);
  TypeNamespacesAttributs LAttendus;
  LAttendus[auwfIdentifiantUnique] = "urn:uid";
  LAttendus[auwfNom] = "urn:nom";
  EXPECT_EQ(LLu.NamespacesAttributs, LAttendus);
  // A type that is no whole number raises, an empty one included, unlike a number that is merely
  // unknown.
  for (const char* LType : {"deux", "", "1.5"}) {
    SCOPED_TRACE(LType);
    EXPECT_THROW(DepuisXml(std::string("<WsFed><Correspondances><Attribut Type=\"") + LType + "\">u</Attribut></Correspondances></WsFed>"),
                 EConvertError);
  }
}

TEST(TypeParamAuthWsFed, TextesDesFiltres)
{
  // The first text splits into " b ", " a", an empty piece and "\tb ". Trimming, dropping the
  // empty piece, removing the second "b" and sorting leave "a", "b".
  struct TCas
  {
    std::string Texte;
    std::vector<std::string> Valeurs;
  } const LCas[] = {
    {" b ; a;;\tb ", {"a", "b"}},
    {"", {}},
    {"profs", {"profs"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    EXPECT_EQ(TexteEnValeurs(C.Texte), C.Valeurs);
  }
  // Joined without spaces and without a final separator, so TexteEnValeurs reads it back to the
  // same values.
  EXPECT_EQ(ValeursEnTexte({"a", "b"}), "a;b");
  EXPECT_EQ(ValeursEnTexte({}), "");
  // The base address already ends with a slash, and the result must not double it.
  EXPECT_EQ(TypeParamAuthWsFed().GetUrlFederationMetadata("https://brevane.lycee.fr/"),
            "https://brevane.lycee.fr/FederationMetadata/2007-06/FederationMetadata.xml");
}

namespace
{
class InterpreteurMetadataWsFed : public testing::Test
{
protected:
  void TearDown() override { std::remove(FChemin.c_str()); }
  // ARole is inserted as raw text, so a broken fragment makes the whole document malformed. The
  // temporary stream closes the file before the interpreter reads it.
  TInterpreteurMetadataWsFed::TResultatInterpretation Lire(const std::string& ARole)
  {
    std::ofstream(FChemin, std::ios::binary)
      << "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
         " xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" "
         "xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\""
         " entityID=\"https://sts.test\">"
      << ARole << "</EntityDescriptor>";
    return TInterpreteurMetadataWsFed::Interpreter(FChemin, "https://sts.test/fm.xml");
  }
  // Any type but the default one describes a role that is not the token service; such a descriptor
  // is expected to yield nothing.
  static std::string Role(const std::string& AContenu, const std::string& AType = "fed:SecurityTokenServiceType")
  {
    return "<RoleDescriptor xsi:type=\"" + AType + "\" protocolSupportEnumeration=\"http://docs.oasis-open.org/wsfed/federation/200706\">" +
      AContenu + "</RoleDescriptor>";
  }
  // AUri is the whole attribute with its leading space; an empty text makes a claim type without
  // Uri.
  static std::string Claim(const std::string& AUri, const std::string& ADescription)
  {
    return "<auth:ClaimType" + AUri + "><auth:Description>" + ADescription + "</auth:Description></auth:ClaimType>";
  }
  static std::string Certificat()
  {
    pki::TDemande D;
    D.AvecCle = false;
    std::vector<uint8_t> LDer = pki::Certificat(D)->Encoder();
    return "<KeyDescriptor use=\"signing\"><KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><X509Data><X509Certificate>" +
      Base64DepuisOctets(LDer.data(), LDer.size(), 76) + "</X509Certificate></X509Data></KeyInfo></KeyDescriptor>";
  }
  std::string FChemin = testing::TempDir() + "metadata_wsfed_" + std::to_string(::getpid()) + ".xml";
};

// The address inside this endpoint is the one expected as UrlLogin.
const std::string CPassif = "<fed:PassiveRequestorEndpoint><a:EndpointReference xmlns:a=\"http://www.w3.org/2005/08/addressing\">"
                            "<a:Address>https://sts.test/adfs/ls/</a:Address></a:EndpointReference></fed:PassiveRequestorEndpoint>";

std::vector<std::string> Descriptions(const std::vector<TypeClaim>& AClaims)
{
  std::vector<std::string> L;
  for (const TypeClaim& C : AClaims)
    L.push_back(C.Description);
  return L;
}
}  // namespace

TEST_F(InterpreteurMetadataWsFed, RoleDuServiceDeJetons)
{
  struct TCas
  {
    const char* Nom;
    std::string Role;
    TypeStatutContactServeur Statut;
    std::string UrlLogin;
    std::vector<std::string> Claims;
    size_t Certificats;
  };
  // Given in the order b, A, a so that the expected A, a, b can come only from sorting.
  const std::string LOfferts = "<fed:ClaimTypesOffered>" + Claim(" Uri=\"urn:b\"", "b") + Claim(" Uri=\"urn:A\"", "A") +
    Claim(" Uri=\"urn:a\"", "a") + "</fed:ClaimTypesOffered>";
  // A role of another type leaves the status as a contact with nothing found. A claim without Uri
  // or an unreadable certificate gives an error but keeps what was read: the login address, and
  // claim "b" in the first of the two. Malformed XML gives an error and nothing else.
  const TCas LCas[] = {
    {"complet", Role(Certificat() + CPassif + LOfferts), scs_Contacte, "https://sts.test/adfs/ls/", {"A", "a", "b"}, 1},
    {"sans claims", Role(CPassif), scs_Contacte, "https://sts.test/adfs/ls/", {}, 0},
    {"pas de rôle de service de jetons", Role(CPassif, "fed:ApplicationServiceType"), scs_Contacte, "", {}, 0},
    {"ClaimType sans Uri",
     Role(CPassif + "<fed:ClaimTypesOffered>" + Claim(" Uri=\"urn:b\"", "b") + Claim("", "x") + "</fed:ClaimTypesOffered>"),
     scs_Erreur,
     "https://sts.test/adfs/ls/",
     {"b"},
     0},
    {"certificat illisible",
     Role(CPassif +
          "<KeyDescriptor use=\"signing\"><KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
          "<X509Data><X509Certificate>@@</X509Certificate></X509Data></KeyInfo></KeyDescriptor>"),
     scs_Erreur,
     "https://sts.test/adfs/ls/",
     {},
     0},
    {"document mal formé", "<RoleDescriptor", scs_Erreur, "", {}, 0},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TInterpreteurMetadataWsFed::TResultatInterpretation LResultat = Lire(C.Role);
    EXPECT_EQ(LResultat.ServeurWsFedContacte, C.Statut);
    EXPECT_EQ(LResultat.ParamAuthWsFed.UrlLogin, C.UrlLogin);
    EXPECT_EQ(Descriptions(LResultat.ParamAuthWsFed.Claims), C.Claims);
    EXPECT_EQ(LResultat.CertificatsSignature.size(), C.Certificats);
  }
}

TEST_F(InterpreteurMetadataWsFed, FichierEtAdresse)
{
  // Without file and address the status is unknown; once an address is given, a missing path or a
  // file never written is an error.
  EXPECT_EQ(TInterpreteurMetadataWsFed::Interpreter("", "").ServeurWsFedContacte, scs_Inconnu);
  EXPECT_EQ(TInterpreteurMetadataWsFed::Interpreter("", "https://sts.test/fm.xml").ServeurWsFedContacte, scs_Erreur);
  EXPECT_EQ(TInterpreteurMetadataWsFed::Interpreter(FChemin, "https://sts.test/fm.xml").ServeurWsFedContacte, scs_Erreur);
}
