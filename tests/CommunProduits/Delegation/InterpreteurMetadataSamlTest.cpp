/*
 * Checks how a SAML 2 metadata document is turned into a login address, signing certificates and
 * claims. The fixture's small builders nest into each other, from Sso, Cle and Attribut through
 * Idp to Entite, and Lire writes the text to a file and interprets it. The tests cover the choice
 * of descriptor and binding, the filter on key usage, what survives a fault in the middle of the
 * document, the order of the claims, and the statuses given for absent files.
 */
#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// The metadata document in a file of the test's own, removed after the test.
class InterpreteurMetadataSaml : public testing::Test
{
protected:
  // Tests that wrote no file reach this too; remove then simply fails and its result is ignored.
  void TearDown() override { std::remove(FChemin.c_str()); }

  TResultatInterpretation Lire(const std::string& ATexte)
  {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the interpreter opens the file. Binary mode keeps the bytes as given.
    std::ofstream(FChemin, std::ios::binary) << ATexte;
    return TInterpreteurMetadataSaml::Interpreter(FChemin, "https://idp.test/metadata");
  }

  // ASerie goes into both the subject and the serial number, so Certificat(2) is recognisable
  // later as "idp2.test".
  static std::string Certificat(int ASerie)
  {
    pki::TDemande D;
    D.Sujet = "CN=idp" + std::to_string(ASerie) + ".test";
    D.Serie = {0x20, uint8_t(ASerie)};
    D.AvecCle = false;
    std::vector<uint8_t> LDer = pki::Certificat(D)->Encoder();
    return Base64DepuisOctets(LDer.data(), LDer.size(), 76);
  }

  // One entity, its descriptor's content given.
  static std::string Entite(const std::string& ADescripteurs)
  {
    return "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\""
           " xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\""
           " entityID=\"https://idp.test\">" +
      ADescripteurs + "</md:EntityDescriptor>";
  }
  // Passing another protocol makes a descriptor that the interpreter is expected to pass over.
  static std::string Idp(const std::string& AContenu, const std::string& AProtocole = "urn:oasis:names:tc:SAML:2.0:protocol")
  {
    return "<md:IDPSSODescriptor protocolSupportEnumeration=\"" + AProtocole + "\">" + AContenu + "</md:IDPSSODescriptor>";
  }
  static std::string Sso(const std::string& ALiaison, const std::string& AAdresse)
  {
    return "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:" + ALiaison + "\" Location=\"" + AAdresse + "\"/>";
  }
  static std::string Cle(const std::string& AUsage, const std::string& ABase64)
  {
    // AUsage is a whole attribute with its leading space, such as " use=\"signing\"", or empty for
    // a key that states no usage.
    return "<md:KeyDescriptor" + AUsage + "><ds:KeyInfo><ds:X509Data><ds:X509Certificate>" + ABase64 +
      "</ds:X509Certificate></ds:X509Data></ds:KeyInfo></md:KeyDescriptor>";
  }
  static std::string Attribut(const std::string& ANom, const std::string& ADescription)
  {
    return "<saml:Attribute Name=\"" + ANom + "\" FriendlyName=\"" + ADescription + "\"/>";
  }

  // The process number in the name keeps test processes running side by side from overwriting each
  // other's file.
  std::string FChemin = testing::TempDir() + "metadata_saml_" + std::to_string(::getpid()) + ".xml";
};

// Keeps the order of the result, so that comparing the lists also checks the sorting.
std::vector<std::string> Descriptions(const TResultatInterpretation& AResultat)
{
  std::vector<std::string> LTextes;
  for (const TypeClaim& C : AResultat.Claims)
    LTextes.push_back(C.Description);
  return LTextes;
}

// The simple name format leaves the bare common name: "CN=idp1.test" is compared as "idp1.test".
std::vector<std::string> Sujets(const TResultatInterpretation& AResultat)
{
  std::vector<std::string> LTextes;
  for (const IPtr<ICertificat>& C : AResultat.CertificatsSignature)
    LTextes.push_back(C->NomSujet(CFormatNomSimple));
  return LTextes;
}
}  // namespace

TEST_F(InterpreteurMetadataSaml, AdresseDeConnexionEtDescripteur)
{
  struct TCas
  {
    const char* Nom;
    std::string Document;
    TypeStatutContactServeur Statut;
    std::string UrlLogin;
  };
  // Only the HTTP-Redirect address counts as the login address: the first case finds it behind an
  // HTTP-POST one, and HTTP-POST alone gives an empty address. A readable document without a
  // usable descriptor is still a contact, as are an aggregate of entities and elements without the
  // namespace. Malformed text and a document type declaration are errors, the latter even though
  // the entity after it is the same as in good cases.
  const std::string LRedirect = Sso("HTTP-Redirect", "https://idp.test/sso");
  const TCas LCas[] = {
    {"une entité", Entite(Idp(Sso("HTTP-POST", "https://idp.test/post") + LRedirect)), scs_Contacte, "https://idp.test/sso"},
    {"seulement HTTP-POST", Entite(Idp(Sso("HTTP-POST", "https://idp.test/post"))), scs_Contacte, ""},
    {"le second descripteur, le premier d'un autre protocole",
     Entite(Idp(Sso("HTTP-Redirect", "https://idp.test/ancien"), "urn:oasis:names:tc:SAML:1.1:protocol") + Idp(LRedirect)), scs_Contacte,
     "https://idp.test/sso"},
    {"aucun descripteur SAML 2", Entite(Idp(LRedirect, "urn:oasis:names:tc:SAML:1.1:protocol")), scs_Contacte, ""},
    {"un agrégat d'entités",
     "<md:EntitiesDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\">" + Entite(Idp(LRedirect)) + "</md:EntitiesDescriptor>",
     scs_Contacte, ""},
    {"sans espace de noms",
     "<EntityDescriptor><IDPSSODescriptor protocolSupportEnumeration=\"urn:oasis:names:tc:SAML:2.0:protocol\">"
     "<SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" Location=\"x\"/>"
     "</IDPSSODescriptor></EntityDescriptor>",
     scs_Contacte, ""},
    {"un document mal formé", "<md:EntityDescriptor", scs_Erreur, ""},
    {"une déclaration de type", "<!DOCTYPE a [<!ENTITY e \"x\">]>" + Entite(Idp(LRedirect)), scs_Erreur, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TResultatInterpretation LResultat = Lire(C.Document);
    EXPECT_EQ(LResultat.ServeurWsFedContacte, C.Statut);
    EXPECT_EQ(LResultat.UrlLogin, C.UrlLogin);
    // Without a login address the result must carry nothing else either, whether the status is a
    // contact or an error.
    if (C.UrlLogin.empty()) {
      EXPECT_TRUE(LResultat.Claims.empty());
      EXPECT_TRUE(LResultat.CertificatsSignature.empty());
    }
  }
}

TEST_F(InterpreteurMetadataSaml, CertificatsDeSignature)
{
  // Of the four keys, the encryption one (3) and the one without a usage (4) are left out. The two
  // signing keys stay in document order, although they are not neighbours.
  TResultatInterpretation LResultat = Lire(Entite(Idp(Cle(" use=\"signing\"", Certificat(1)) + Cle(" use=\"encryption\"", Certificat(3)) +
                                                      Cle("", Certificat(4)) + Cle(" use=\"signing\"", Certificat(2)))));
  EXPECT_EQ(LResultat.ServeurWsFedContacte, scs_Contacte);
  EXPECT_EQ(Sujets(LResultat), (std::vector<std::string>{"idp1.test", "idp2.test"}));
}

// A fault keeps what was read before it, the claims as they came.
TEST_F(InterpreteurMetadataSaml, UneValeurFautiveGardeCeQuiPrecede)
{
  struct TCas
  {
    const char* Nom;
    std::string Contenu;
    size_t Certificats;
    std::vector<std::string> Claims;
  };
  // Each case begins with this good part, so the login address and one certificate must survive
  // whatever fault follows.
  const std::string LDebut = Sso("HTTP-Redirect", "https://idp.test/sso") + Cle(" use=\"signing\"", Certificat(1));
  // The faulty element comes last each time. In the third case the claims stay as "Prénom",
  // "Courriel": sorted, they would be the other way round, so the fault must end the reading
  // before the sort.
  const TCas LCas[] = {
    {"Base64 incorrect", LDebut + Cle(" use=\"signing\"", "#pas du base64#"), 1, {}},
    {"pas un certificat", LDebut + Cle(" use=\"signing\"", "AAECAwQF"), 1, {}},
    {"attribut sans FriendlyName",
     LDebut + Attribut("urn:p", "Prénom") + Attribut("urn:c", "Courriel") + "<saml:Attribute Name=\"urn:x\"/>",
     1,
     {"Prénom", "Courriel"}},
    {"attribut sans Name", LDebut + "<saml:Attribute FriendlyName=\"Nom\"/>", 1, {}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TResultatInterpretation LResultat = Lire(Entite(Idp(C.Contenu)));
    // The XML itself is well formed; a single bad value is enough to give the error status, next
    // to the partial result.
    EXPECT_EQ(LResultat.ServeurWsFedContacte, scs_Erreur);
    EXPECT_EQ(LResultat.UrlLogin, "https://idp.test/sso");
    EXPECT_EQ(LResultat.CertificatsSignature.size(), C.Certificats);
    EXPECT_EQ(Descriptions(LResultat), C.Claims);
  }
}

TEST_F(InterpreteurMetadataSaml, ClaimsTriesParDescription)
{
  TResultatInterpretation LResultat =
    Lire(Entite(Idp(Attribut("urn:p", "Prénom") + Attribut("urn:m", "mail") + Attribut("urn:n", "Nom") + Attribut("urn:c", "Courriel"))));
  EXPECT_EQ(LResultat.ServeurWsFedContacte, scs_Contacte);
  // The comparison is by character code, capitals before lowercase, so "mail" comes after "Prénom"
  // and not between "Courriel" and "Nom".
  EXPECT_EQ(Descriptions(LResultat), (std::vector<std::string>{"Courriel", "Nom", "Prénom", "mail"}));
  // The Uri must move with its description when the claims are sorted.
  EXPECT_EQ(LResultat.Claims[0], (TypeClaim{"urn:c", "Courriel"}));
}

TEST_F(InterpreteurMetadataSaml, FichierEtAdresse)
{
  // No file and no address means that nothing was configured, hence unknown. An address without a
  // file, or a path to a file this test never wrote, is an error.
  EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter("", "").ServeurWsFedContacte, scs_Inconnu);
  EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter(FChemin, "https://idp.test/metadata").ServeurWsFedContacte, scs_Erreur);
  EXPECT_EQ(TInterpreteurMetadataSaml::Interpreter("", "https://idp.test/metadata").ServeurWsFedContacte, scs_Erreur);
}
